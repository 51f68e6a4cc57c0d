// Taking a defined name away, by every way the program has, leaves the
// formulas that use the names after it naming the same names: the print
// area or print titles emptied in Page Setup, a name deleted in the Define
// Name dialog, by a procedure's Names(..).Delete and by a macro sheet's
// DELETE.NAME, and the names of a deleted sheet.  Saved as .xlsx, another
// program reads the same formulas and names (from a macro-enabled
// workbook, which keeps the procedure and the macro sheet).  Print_Area and the other
// built-in names of a sheet, defined without a sheet by any of the ways,
// belong to the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/definename.h"
#include "editing/sheetlist.h"
#include "editing/storecell.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "macro/run.h"
#include "macro/xlmrunner.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "shell/commands.h"
#include "shell/openflow.h"
#include "grid/selection.h"
#include "tests/package/run_command.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/sheet_script.h"
#include "tests/shell/vba_module.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

enum : int { kSheetPage = 2, kPrintAreaField = 1462, kTitleRowsField = 1464 };

struct NameRemoval : ProgramWithFiles {
    void SetUp() override {
        ProgramWithFiles::SetUp();
        if (HasFatalFailure()) return;
        SetFocus(MainWindow);
    }
    void PageSetupSheet(int field, const char16_t* text) {
        SheetScript s;
        s.Page(kSheetPage).SetText(field, text).Ok();
        s.Push();
        RunCommand(415);
        Pump();
    }
    // Runs the one-line macro (then RETURN) from A1 of the macro sheet, the
    // third sheet.
    void RunMacroSheet(const char16_t* line) {
        for (const auto& [row, text] : {std::pair{0, line}, std::pair{1, u"=RETURN()"}}) {
            TokenArray tokens{};
            CompileFormula({0, CurrentBook, 2, row, 0, 1}, text, 'V', &tokens);
            SetCellFormula(GetOrInsertCell(SheetGridOf(SheetAt(CurrentBook, 2)), row, 0), &tokens);
            InitTokenArray(&tokens);
        }
        CellValue result{};
        RunXlmMacro({.at = {CurrentBook, 2, 0, 0}}, &result);
        ClearValue(&result);
        Pump();
    }
    static void Define(const char16_t* name, const char16_t* formula, i32 sheet = 0) {
        ASSERT_GE(DefineNameFromTexts(nullptr, name, formula, u""), 0) << Utf16ToUtf8(name) << sheet;
    }
    static void Store(i32 sheet, i32 row, const char16_t* text) {
        StoreCellText({CurrentBook, sheet, row, 0}, text, 0, 0);
    }
    static std::string FormulaAt(i32 sheet, i32 row) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, 0);
        if (c == nullptr || !CellHasFormula(c)) return "<no formula>";
        return Utf16ToUtf8(FormulaToText(CellTokens(c), {.book = CurrentBook, .baseRow = row, .flags = FormulaTextA1}));
    }
    static double ValueAt(i32 sheet, i32 row) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, 0);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -1;
    }
    static std::string NameFormula(const char16_t* text) {
        const DefinedName* n = FindDefinedName(&ActiveBook()->names, -1, text);
        return n != nullptr ? Utf16ToUtf8(FormulaToText(&n->formula, {.book = CurrentBook, .flags = FormulaTextA1}))
                            : "<none>";
    }
    std::string SavedByPeer() {
        EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\removed.xlsm", 21, 1, 1, 0), 1);
        const std::string script = regDir + "/peer.py";
        FILE* f = fopen(script.c_str(), "w");
        fputs("import openpyxl,sys\n"
              "wb=openpyxl.load_workbook(sys.argv[1])\n"
              "print(sorted((d.name,d.attr_text) for d in wb.defined_names.definedName))\n"
              "s=wb['Sheet1']\n"
              "print(s['A1'].value,s['A2'].value,s['A3'].value)\n",
              f);
        fclose(f);
        std::string out;
        RunCommand("/usr/bin/python3 '" + script + "' '" + regDir + "/removed.xlsm' 2>&1", &out);
        return out;
    }
};

// The first name of the list goes; Rate and Other stand after it, and
// Both uses them in its own formula.
TEST_F(NameRemoval, EveryWayOfTakingANameAwayKeepsTheOtherNamesUsers) {
    struct Way {
        const char* name;
        void (*make)(NameRemoval*); // defines the first name of the list
        void (*remove)(NameRemoval*);
    } ways[] = {
        {"page setup print area",
         [](NameRemoval* t) { t->PageSetupSheet(kPrintAreaField, u"B2:C4"); },
         [](NameRemoval* t) { t->PageSetupSheet(kPrintAreaField, u""); }},
        {"page setup print titles",
         [](NameRemoval* t) { t->PageSetupSheet(kTitleRowsField, u"$1:$2"); },
         [](NameRemoval* t) { t->PageSetupSheet(kTitleRowsField, u""); }},
        {"define name dialog", [](NameRemoval*) { Define(u"Gone", u"=3"); },
         [](NameRemoval*) { ASSERT_GE(DefineNameFromTexts(nullptr, u"Gone", u"", u""), 0); }},
        {"procedure", [](NameRemoval*) { Define(u"Gone", u"=3"); },
         [](NameRemoval*) {
             ASSERT_EQ(CreateVbaProject(), 1);
             ASSERT_NO_FATAL_FAILURE(AddStandardModule(u"Module1", u"Sub Go()\r\nNames(\"Gone\").Delete\r\nEnd Sub\r\n"));
             ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, u"Module1.Go", 1, nullptr));
         }},
        {"macro sheet", [](NameRemoval*) { Define(u"Gone", u"=3"); },
         [](NameRemoval* t) {
             ASSERT_TRUE(InsertSheet(CurrentBook, 2, u"Macro1", SheetMacro, 0, 0));
             ActivateSheet(CurrentBook, 0);
             t->RunMacroSheet(u"=DELETE.NAME(\"Gone\")");
         }},
        {"sheet delete",
         [](NameRemoval*) {
             ActivateSheet(CurrentBook, 1);
             Define(u"Sheet2!Gone", u"=3");
             ActivateSheet(CurrentBook, 0);
         },
         [](NameRemoval*) {
             ActivateSheet(CurrentBook, 1);
             ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
             ActivateSheet(CurrentBook, 0);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_GE(NewWorkbook(), 0);
        while (ActiveBook()->sheets.count < 2)
            ASSERT_TRUE(InsertSheet(CurrentBook, ActiveBook()->sheets.count, nullptr, SheetWorksheet, 0, 0));
        ActivateSheet(CurrentBook, 0);
        ASSERT_NO_FATAL_FAILURE(way.make(this));
        ASSERT_EQ(ActiveBook()->names.count, 1);
        ASSERT_NO_FATAL_FAILURE(Define(u"Rate", u"=10"));
        ASSERT_NO_FATAL_FAILURE(Define(u"Other", u"=5"));
        ASSERT_NO_FATAL_FAILURE(Define(u"Both", u"=Rate+Other"));
        Store(0, 0, u"=Rate*2");
        Store(0, 1, u"=Other+1");
        Store(0, 2, u"=Both");
        ASSERT_NO_FATAL_FAILURE(way.remove(this));
        RecalcAll(1);
        EXPECT_EQ(FormulaAt(0, 0), "=Rate*2");
        EXPECT_EQ(FormulaAt(0, 1), "=Other+1");
        EXPECT_EQ(FormulaAt(0, 2), "=Both");
        EXPECT_EQ(NameFormula(u"Both"), "=Rate+Other");
        EXPECT_EQ(ValueAt(0, 0), 20);
        EXPECT_EQ(ValueAt(0, 1), 6);
        EXPECT_EQ(ValueAt(0, 2), 15);
        EXPECT_EQ(SavedByPeer(), "[('Both', 'Rate+Other'), ('Other', '5'), ('Rate', '10')]\n"
                                 "=Rate*2 =Other+1 =Both\n");
    }
}

// Print_Area and Criteria typed without a sheet belong to a sheet: the one
// their reference is on, else the active one.  Auto_Open and user names
// stay the workbook's.
TEST_F(NameRemoval, BuiltinNamesOfASheetDefinedWithoutASheetBelongToIt) {
    ASSERT_GE(NewWorkbook(), 0);
    while (ActiveBook()->sheets.count < 2)
        ASSERT_TRUE(InsertSheet(CurrentBook, ActiveBook()->sheets.count, nullptr, SheetWorksheet, 0, 0));
    ASSERT_TRUE(InsertSheet(CurrentBook, 2, u"Macro1", SheetMacro, 0, 0));
    struct Way {
        const char* name;
        void (*define)(NameRemoval*, const char16_t* name, const char16_t* refersTo);
    } ways[] = {
        {"define name dialog",
         [](NameRemoval*, const char16_t* name, const char16_t* refersTo) { Define(name, refersTo); }},
        {"procedure",
         [](NameRemoval*, const char16_t* name, const char16_t* refersTo) {
             const std::u16string source = u"Sub Go()\r\nNames.Add \"" + std::u16string(name) + u"\", \"" + refersTo +
                                           u"\"\r\nEnd Sub\r\n";
             if (ActiveBook()->macroProject == nullptr) {
                 ASSERT_EQ(CreateVbaProject(), 1);
             }
             static int module = 0;
             const std::u16string moduleName = u"M" + Utf8ToUtf16(std::to_string(++module));
             ASSERT_NO_FATAL_FAILURE(AddStandardModule(moduleName.c_str(), source.c_str()));
             ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, (moduleName + u".Go").c_str(), 1, nullptr));
         }},
        {"macro sheet",
         [](NameRemoval* t, const char16_t* name, const char16_t* refersTo) {
             const std::u16string call = u"=DEFINE.NAME(\"" + std::u16string(name) + u"\",\"" + refersTo + u"\")";
             const i32 active = ActiveBook()->activeSheet;
             t->RunMacroSheet(call.c_str());
             ActivateSheet(CurrentBook, active);
         }},
    };
    const struct Case {
        const char16_t* name;
        const char16_t* refersTo;
        i32 scope; // 0 the workbook, else the sheet + 1
    } cases[] = {
        {u"Print_Area", u"=Sheet2!$A$1:$B$2", 2},
        {u"print_titles", u"=Sheet2!$1:$2", 2},
        {u"Criteria", u"=Sheet2!$A$1:$A$3", 2},
        {u"Print_Area", u"=10", 1},
        {u"Auto_Open", u"=Sheet1!$A$1", 0},
        {u"Rate", u"=Sheet2!$A$1", 0},
    };
    for (const Way& way : ways)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + " " + Utf16ToUtf8(c.name) + " " + Utf16ToUtf8(c.refersTo));
            DefinedNameArrayFree(&ActiveBook()->names, 0);
            ActivateSheet(CurrentBook, 0);
            ASSERT_NO_FATAL_FAILURE(way.define(this, c.name, c.refersTo));
            // The procedure's own name aside.
            std::vector<const DefinedName*> defined;
            const DefinedNameArray* names = &ActiveBook()->names;
            for (i32 i = 0; i < names->count; ++i)
                if (!IsMacroProcedureName(names->data[i])) defined.push_back(names->data[i]);
            ASSERT_EQ(defined.size(), 1u);
            EXPECT_EQ(defined[0]->scope, c.scope);
            EXPECT_GT(defined[0]->formula.tokenBytes, 0);
        }
}

} // namespace
