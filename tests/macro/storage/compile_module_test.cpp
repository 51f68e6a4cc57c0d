// Module and workbook compilation: compile states, the procedures as
// defined names of the workbook, and the error box.
#include <gtest/gtest.h>

#include <string>

#include "formula/lexer_builtinnames.h"
#include "foundation/memory.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "model/definedname.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "tests/macro/language/compile_fixture.h"

namespace {

// Gives each test one open workbook with an empty project. Modules are added uncompiled, so a test
// decides whether the whole workbook or a single module is compiled.
class MacroModuleCompile : public ::testing::Test {
  protected:
    void SetUp() override {
        book = NewWorkbookRecord();
        WorkbookArrayAppend(&OpenWorkbooks, book);
        index = OpenWorkbooks.count - 1;
        AttachVbaProject(book, NewVbaProject());
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }

    // The source may be null, which leaves the module without text. The project must be attached
    // first, as its module list takes the new record.
    MacroModule* AddModule(const char16_t* name, const char16_t* source) {
        MacroModule* m = NewMacroModule();
        SetWideString(&m->name, name);
        SetWideString(&m->source, source);
        m->moduleType = MacroProceduralModule;
        MacroModuleArrayAppend(&book->macroProject->modules, m);
        return m;
    }

    // Searches with scope -1 and ignores case: "s" finds the name made for S. The record found
    // this way stores 0 as its scope.
    const DefinedName* Name(const char16_t* text) { return FindDefinedName(&book->names, -1, text); }

    Workbook* book = nullptr;
    i32 index = -1;
};

TEST_F(MacroModuleCompile, ProceduresOfACompiledModuleBecomeNames) {
    MacroModule* good = AddModule(u"Good", u"Function F()\r\nEnd Function\r\nSub S()\r\nEnd Sub\r\n");
    // Next without For makes this module fail. Its procedure must leave no name behind, and the
    // good module beside it must compile all the same.
    MacroModule* bad = AddModule(u"Bad", u"Sub Broken()\nNext\nEnd Sub");
    CompileWorkbookMacros(index);
    EXPECT_EQ(good->compileState, MacroCompiled);
    EXPECT_EQ(bad->compileState, MacroCompileFailed);
    ASSERT_NE(Name(u"F"), nullptr);
    ASSERT_NE(Name(u"s"), nullptr);
    // A Function and a Sub differ by one bit: 14 is 12 plus 2.
    EXPECT_EQ(Name(u"F")->flags, 14u);
    EXPECT_EQ(Name(u"S")->flags, 12u);
    EXPECT_EQ(Name(u"F")->scope, 0);
    EXPECT_EQ(Name(u"Broken"), nullptr);
    EXPECT_EQ(book->names.count, 2);

    // Compiling again reuses the names.
    i32 line = 0;
    const char16_t* error = nullptr;
    ASSERT_TRUE(CompileMacroModule(index, good, &line, &error));
    EXPECT_EQ(book->names.count, 2);
    EXPECT_EQ(line, -1);
    EXPECT_EQ(error, nullptr);
}

TEST_F(MacroModuleCompile, AWorkbookWithoutMacroStorageGetsNoProject) {
    // This workbook has no macro storage and no project, and compiling it must not create one.
    Workbook* plain = NewWorkbookRecord();
    WorkbookArrayAppend(&OpenWorkbooks, plain);
    CompileWorkbookMacros(OpenWorkbooks.count - 1);
    EXPECT_EQ(plain->macroProject, nullptr);
}

TEST_F(MacroModuleCompile, AnAutoOpenSubIsStoredAsTheBuiltinName) {
    MacroModule* m = AddModule(u"M", u"Sub Auto_Open()\nEnd Sub");
    i32 line = 0;
    const char16_t* error = nullptr;
    ASSERT_TRUE(CompileMacroModule(index, m, &line, &error));
    StrBuf code{};
    // The builtin name is stored as a code, one character of BuiltinAutoOpen + 1, so a search for
    // the plain words would be the wrong test. The lookup comes before StrBufClear because the
    // code's text can lie in that buffer.
    const char16_t* text = BuiltinNameToCode(u"Auto_Open", &code);
    ASSERT_EQ(text[0], char16_t(BuiltinAutoOpen + 1));
    const DefinedName* n = Name(text);
    StrBufClear(&code, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->flags, 12u);
}

TEST_F(MacroModuleCompile, AFailedModuleReportsItsFirstErrorAndLine) {
    MacroModule* m = AddModule(u"M", u"Sub A()\r\n\r\nx = 1\rNext\nEnd Sub");
    i32 line = 0;
    const char16_t* error = nullptr;
    EXPECT_FALSE(CompileMacroModule(index, m, &line, &error));
    EXPECT_EQ(compiletest::Narrow(error), "Next without For");
    EXPECT_EQ(line, 3); // CR LF, CR and LF each end one line; the empty line counts
    EXPECT_EQ(m->compileState, MacroCompileFailed);
    EXPECT_EQ(book->names.count, 0);
}

TEST_F(MacroModuleCompile, AModuleWithoutTextCompilesEmpty) {
    // Null source is a success with no procedures, not an error.
    MacroModule* m = AddModule(u"M", nullptr);
    i32 line = 0;
    const char16_t* error = nullptr;
    EXPECT_TRUE(CompileMacroModule(index, m, &line, &error));
    EXPECT_EQ(m->procedures.count, 0);
}

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(MacroErrorBox, ShowsModuleLineNumberAndText) {
    TestResetWindowSystem(320, 240);
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = u"MacroErrorOwner";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND owner = CreateWindowExW(0, u"MacroErrorOwner", u"owner", WS_VISIBLE, 0, 0, 320, 240, nullptr, nullptr, nullptr,
                                 nullptr);
    ASSERT_NE(owner, nullptr);
    TestClearLog();
    // The answer must be queued before the call, because the message box is modal and is answered
    // from this queue. Each box shown gets one.
    TestPushAnswer(kModalMessageBox, IDOK);
    ShowMacroErrorBox(owner, u"Module1", 12, 0, u"Next without For");
    TestPushAnswer(kModalMessageBox, IDOK);
    // A nonzero number is put before the text, as in "9 Subscript out of range"; the 0 of the
    // first call is left out.
    ShowMacroErrorBox(owner, u"Module1", 3, 9, u"Subscript out of range");
    // Without an owner no box appears, so no answer is queued for it and the log stays at two
    // entries.
    ShowMacroErrorBox(nullptr, u"Module1", 3, 9, u"not shown");
    ASSERT_EQ(TestLogCount(), 2u);
    const ModalLogEntry* e = TestLogEntry(0);
    EXPECT_EQ(e->text, u"VBA Error\r\nModule: Module1\r\nLine: 12\r\n\r\nError: Next without For");
    EXPECT_EQ(e->caption, u"Gridmoor");
    // The low four bits of a message box's flags select its buttons; the mask leaves icon and
    // other flags out of the comparison.
    EXPECT_EQ(e->flags & 0xF, MB_OK);
    EXPECT_EQ(e->owner, owner);
    EXPECT_EQ(TestLogEntry(1)->text, u"VBA Error\r\nModule: Module1\r\nLine: 3\r\n\r\nError: 9 Subscript out of range");
    // Clears the window, the class and the log away for later tests.
    TestResetWindowSystem(320, 240);
}

} // namespace
