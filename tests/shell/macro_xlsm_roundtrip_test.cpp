// A macro project made in memory goes through a real .xlsm file: a standard
// module with a Function procedure is saved with the workbook, the workbook
// is closed and opened again, and the opened workbook's formulas call the
// Function and its module text is as it was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "formats/ooxml/write_package.h"
#include "formats/registry.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/events.h"
#include "macro/storage/projectops.h"
#include "macro/language/records.h"
#include "macro/run_formula.h"
#include "macro/storage/storage.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/sheetgrid.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/testhooks.h"
#include "shell/fileformats.h"
#include "shell/openflow.h"
#include "tests/macro/formula_eval.h"

using formulaeval::Eval;
using formulaeval::Show;

namespace {

// The opener and the formula engine reach these through weak references,
// which alone do not link them into this program.
const void* volatile kLinked[] = {
    reinterpret_cast<const void*>(&CompileWorkbookMacros),
    reinterpret_cast<const void*>(&FindFunctionProcedure),
    reinterpret_cast<const void*>(&CallFunctionProcedure),
};

constexpr char16_t kModuleText[] = u"Attribute VB_Name = \"Module1\"\r\n"
                                   u"Function Twice(x)\r\n"
                                   u"    Twice = x * 2\r\n"
                                   u"End Function\r\n";

class MacroXlsmRoundTrip : public ::testing::Test {
  protected:
    std::string folder;

    void SetUp() override {
        TestResetWindowSystem(0, 0);
        SetEnglishLocaleDefaults();
        char pattern[] = "/tmp/gm_xlsm_macro_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
        // The setting this test writes stays in memory, also when run by hand.
        PlatformSetRegistryFile("");
        RegisterProgramFileFormats();
    }
    void TearDown() override {
        ClearFileFormats();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        TestResetWindowSystem(0, 0);
        PlatformSetFileRoot("/");
        std::system(("rm -rf '" + folder + "'").c_str());
    }
};

TEST_F(MacroXlsmRoundTrip, FunctionProcedureSurvivesSaveAndOpen) {
    ASSERT_NE(kLinked[0], nullptr);
    ASSERT_TRUE(CreateWorkbook(u"\\Book.xlsm", 1));
    const i32 first = CurrentBook;
    ASSERT_EQ(CreateVbaProject(), 1);
    NameDocumentModules();
    ASSERT_EQ(NewStandardModule(nullptr), 1);
    Workbook* book = BookAt(first);
    MacroModule* module = FindMacroModule(&book->macroProject->modules, u"Module1");
    ASSERT_NE(module, nullptr);
    FreeBlock(&module->source);
    SetWideString(&module->source, kModuleText);
    SaveVbaModule(u"Module1");
    i32 line = -1;
    const char16_t* error = nullptr;
    ASSERT_EQ(CompileMacroModule(first, module, &line, &error), 1) << line << " " << Narrow(error);
    ASSERT_EQ(Eval(first, u"=Twice(21)"), "42");

    // A cell of the saved sheet calls the Function too.
    TokenArray t{};
    CompileFormula({0, first, 0, 0, 0, 1}, u"=Twice(21)", 'V', &t);
    Cell* a1 = GetOrInsertCell(SheetGridOf(book->sheets.data[0]), 0, 0);
    ASSERT_EQ(SetCellFormula(a1, &t), 1);
    InitTokenArray(&t);

    ASSERT_EQ(WriteXlsxFile(first, u"\\Book.xlsm", FileTypeXlsm), 1);
    RemoveWorkbookAt(first);
    ASSERT_EQ(OpenWorkbooks.count, 0);

    // Opened as the user opens it, allowing its macros: the Function serves
    // the formulas, also the stored cell, recalculated on opening.
    TestPushAnswer(kModalMessageBox, IDYES);
    ASSERT_EQ(OpenWorkbookFile(u"\\Book.xlsm", 0, 1, 1, 0, nullptr), 1);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    // The project's copies went through the temporary folder and are gone:
    // nothing but the package is left beside it.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) {
            EXPECT_EQ(e.path().filename(), "Book.xlsm") << e.path();
        }
    ASSERT_EQ(OpenWorkbooks.count, 1);
    const i32 again = 0;
    CurrentBook = again;
    Workbook* opened = BookAt(again);
    ASSERT_NE(opened->macroProject, nullptr);
    const MacroModule* back = FindMacroModule(&opened->macroProject->modules, u"Module1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->moduleType, MacroProceduralModule);
    EXPECT_EQ(Narrow(back->source), Narrow(kModuleText));
    EXPECT_EQ(back->compileState, MacroCompiled);
    EXPECT_EQ(Eval(again, u"=Twice(21)"), "42");
    const Cell* cell = FindCell(SheetGridOf(opened->sheets.data[0]), 0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Show(&cell->value), "42");
    RemoveWorkbookAt(again);

    // Declined: none of its macros runs, not even for its own formulas; the
    // project is still kept (and saved back).
    TestPushAnswer(kModalMessageBox, IDNO);
    ASSERT_EQ(OpenWorkbookFile(u"\\Book.xlsm", 0, 1, 1, 0, nullptr), 1);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    // The project's copies went through the temporary folder and are gone:
    // nothing but the package is left beside it.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) {
            EXPECT_EQ(e.path().filename(), "Book.xlsm") << e.path();
        }
    CurrentBook = 0;
    opened = BookAt(0);
    ASSERT_NE(opened->macroProject, nullptr);
    EXPECT_EQ(Eval(0, u"=Twice(21)"), "#" + std::to_string(ErrName));
    cell = FindCell(SheetGridOf(opened->sheets.data[0]), 0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Show(&cell->value), "#" + std::to_string(ErrName));
    RemoveWorkbookAt(0);

    // The setting decides without asking: 2 never, 1 always.
    for (DWORD setting : {DWORD(MacroSecurityNever), DWORD(MacroSecurityAlways)}) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, u"MacroSecurity", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&setting), sizeof setting);
        RegCloseKey(key);
        ASSERT_EQ(OpenWorkbookFile(u"\\Book.xlsm", 0, 1, 1, 0, nullptr), 1);
        CurrentBook = 0;
        EXPECT_EQ(Eval(0, u"=Twice(21)"), setting == MacroSecurityAlways ? "42" : "#" + std::to_string(ErrName));
        RemoveWorkbookAt(0);
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options", 0, KEY_ALL_ACCESS, &key),
                  ERROR_SUCCESS);
        RegDeleteValueW(key, u"MacroSecurity");
        RegCloseKey(key);
    }
}

} // namespace
