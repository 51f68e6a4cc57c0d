// Macro sheets in the running program: a macro sheet with an Auto_Open
// macro and a shortcut-key macro goes through .xlsm and .xls files; opened
// with its macros allowed, Auto_Open runs and the key runs its macro;
// declined, neither runs.
#include <gtest/gtest.h>

#include <string>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "functions/names.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "shell/openflow.h"
#include "shell/shortcuts.h"
#include "tests/shell/program_fixture.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

struct XlmProgram : ProgramSession {
    void SetUp() override {
        ProgramSession::SetUp();
        PlatformSetFileRoot(regDir.c_str());
        StartProgram();
        TestClearLog();
    }
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        ProgramSession::TearDown();
        PlatformSetFileRoot("/");
    }
    static void Put(i32 sheet, i32 row, i32 col, const char16_t* formula) {
        TokenArray t{};
        CompileFormula({0, CurrentBook, sheet, row, col, 1}, formula, 'V', &t);
        ASSERT_GT(t.tokenBytes, 0);
        SetCellFormula(GetOrInsertCell(SheetGridOf(SheetAt(CurrentBook, sheet)), row, col), &t);
        InitTokenArray(&t);
    }
    static void Name(const char16_t* name, const char16_t* refersTo, u16 shortcut) {
        TokenArray t{};
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, refersTo, 'R', &t);
        const i32 i = DefineName(CurrentBook, -1, name, &t, shortcut, -1, 0);
        ASSERT_GE(i, 0);
        if (shortcut != 0) ActiveBook()->names.data[i]->flags |= NameCommand;
        InitTokenArray(&t);
    }
    static std::string NameValue(const char16_t* name) {
        const DefinedName* n = FindDefinedName(&ActiveBook()->names, -1, name);
        if (n == nullptr || n->formula.tokenBytes == 0) return "(undefined)";
        const char16_t* t = FormulaToText(0, CurrentBook, &n->formula, 0, 0, 0, 0, 0x01);
        return std::string(t, t + std::char_traits<char16_t>::length(t));
    }
    static std::string FormulaAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(SheetAt(CurrentBook, sheet)), row, col);
        if (c == nullptr || !CellHasFormula(c)) return "(none)";
        const char16_t* t = FormulaToText(0, CurrentBook, CellTokens(c), row, col, 0, 0, 0x01);
        return std::string(t, t + std::char_traits<char16_t>::length(t));
    }
};

struct FileCase {
    const char16_t* path;
    u32 fileType;
};

TEST_F(XlmProgram, AMacroSheetGoesThroughItsFileAndRunsOnlyWhenAllowed) {
    for (const FileCase& file : {FileCase{u"\\macros.xlsm", 21}, FileCase{u"\\macros.xls", 17}}) {
        SCOPED_TRACE(std::string(file.path, file.path + std::char_traits<char16_t>::length(file.path)));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(CreateWorkbook(u"\\new.xlsx", 1));
        ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
        ActiveBook()->activeSheet = 0;
        Put(1, 0, 0, u"=SET.NAME(\"opened\",CALLER())");
        Put(1, 1, 0, u"=RETURN()");
        Put(1, 0, 1, u"=SET.NAME(\"keyed\",GET.WORKBOOK(4))");
        Put(1, 1, 1, u"=RETURN()");
        const char16_t autoOpen[] = {char16_t(BuiltinAutoOpen + 1), 0};
        Name(autoOpen, u"=Macro1!$A$1", 0);
        Name(u"OnKey", u"=Macro1!$B$1", u'q');
        ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, file.path, file.fileType, 1, 1, 0));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;

        // Allowed: Auto_Open runs with the file name, the key runs its macro.
        TestClearLog();
        TestPushAnswer(kModalMessageBox, IDYES);
        ASSERT_TRUE(OpenWorkbookFile(file.path, 0, 1, 1, 0, nullptr));
        Pump();
        ASSERT_EQ(TestLogCount(), 1u);
        EXPECT_EQ(TestLogEntry(0)->text, u"This workbook contains macros.\nEnable macros?");
        EXPECT_EQ(FormulaAt(1, 0, 0), "=SET.NAME(\"opened\",CALLER())");
        EXPECT_EQ(FormulaAt(1, 0, 1), "=SET.NAME(\"keyed\",GET.WORKBOOK(4))");
        const std::u16string fileName(file.path + 1);
        EXPECT_EQ(NameValue(u"opened"), "=\"" + std::string(fileName.begin(), fileName.end()) + "\"");
        EXPECT_EQ(NameValue(u"keyed"), "(undefined)");
        EXPECT_EQ(RunMacroShortcutKey(u'Q'), 1);
        EXPECT_EQ(NameValue(u"keyed"), "=2");
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;

        // Declined: nothing runs, neither on opening nor from the key.
        TestClearLog();
        TestPushAnswer(kModalMessageBox, IDNO);
        ASSERT_TRUE(OpenWorkbookFile(file.path, 0, 1, 1, 0, nullptr));
        Pump();
        EXPECT_EQ(NameValue(u"opened"), "(undefined)");
        RunMacroShortcutKey(u'q');
        EXPECT_EQ(NameValue(u"keyed"), "(undefined)");
    }
}

} // namespace
