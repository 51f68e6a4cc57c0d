// The dialog forms ACTIVATE? and CLEAR? run from a macro sheet in the
// program: the dialog opens preset from the arguments, OK acts as chosen
// and gives TRUE, Cancel changes nothing and gives FALSE, and arguments
// that the plain command refuses are macro errors before any dialog.
#include <gtest/gtest.h>

#include <string>

#include "../editing/insertdelete_fixture.h"
#include "formula/compiler.h"
#include "macro/xlmrunner.h"
#include "model/booklifecycle.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "platform/dialog.h"
#include "resources/clear_dialog.h"
#include "resources/menus_dialogs.h"
#include "shell/commands.h"
#include "tests/shell/program_fixture.h"

#include "dialog_run.h"

namespace {

struct XlmDialogForms : ProgramWithFiles {
    i32 macroBook = 0;
    // One command in Macro1!A1 of the macro's workbook, then RETURN; the
    // value the command gave, as text.
    std::string RunOne(const char16_t* formula) {
        SheetGrid* g = SheetGridOf(SheetAt(macroBook, 1));
        TokenArray t{};
        CompileFormula({0, macroBook, 1, 0, 0, 1}, formula, 'V', &t);
        EXPECT_GT(t.tokenBytes, 0);
        SetCellFormula(GetOrInsertCell(g, 0, 0), &t);
        InitTokenArray(&t);
        CompileFormula({0, macroBook, 1, 1, 0, 1}, u"=RETURN()", 'V', &t);
        SetCellFormula(GetOrInsertCell(g, 1, 0), &t);
        InitTokenArray(&t);
        CellValue result{};
        RunXlmMacro({.at = {macroBook, 1, 0, 0}}, &result);
        ClearValue(&result);
        Pump();
        const Cell* c = FindCell(g, 0, 0);
        if (c == nullptr) return "(none)";
        if (c->value.tag == ValBoolean) return c->value.boolean ? "TRUE" : "FALSE";
        if (c->value.tag == ValError) return "error";
        return "other";
    }
    void AddMacroSheet() {
        ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
        ActiveBook()->activeSheet = 0;
        macroBook = CurrentBook;
    }
};

TEST_F(XlmDialogForms, ClearQuestionShowsTheClearDialogWithTheTypeChosen) {
    AddMacroSheet();
    PutCells(CurrentBook, 0, {{"A1", "1"}, {"B1", "2"}});
    SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, 0));
    g->selection = ParseArea("A1:B1");
    g->activeCell = {0, 0};
    ClearUndoStack();
    // Cancel: FALSE, nothing cleared; the default choice is Contents.
    DialogRun cancel;
    const size_t preset = cancel.Next();
    cancel.Checked(kClearFirstChoice + 2).Cancel();
    cancel.Push();
    EXPECT_EQ(RunOne(u"=CLEAR?()"), "FALSE");
    EXPECT_EQ(cancel.Value(preset), 1);
    EXPECT_EQ(ShowSheet(DumpSheet(CurrentBook, 0)), "A1=1 B1=2 ");
    // OK with the option the argument chose: TRUE, cleared with undo.
    DialogRun ok;
    const size_t all = ok.Next();
    ok.Checked(kClearFirstChoice).Ok();
    ok.Push();
    EXPECT_EQ(RunOne(u"=CLEAR?(1)"), "TRUE");
    EXPECT_EQ(ok.Value(all), 1);
    EXPECT_EQ(ShowSheet(DumpSheet(CurrentBook, 0)), "");
    EXPECT_EQ(UndoStack.count, 1);
    // No dialog for a type that CLEAR refuses.
    for (const char16_t* refused : {u"=CLEAR?(5)", u"=CLEAR?(\"x\")"}) {
        TestPushAnswer(kModalMessageBox, IDCANCEL); // "Macro error at cell ... Continue?"
        EXPECT_EQ(RunOne(refused), "error");
        EXPECT_EQ(TestPendingAnswers(), 0u);
    }
}

TEST_F(XlmDialogForms, ActivateQuestionPreselectsTheNamedWorkbook) {
    AddMacroSheet();
    ASSERT_TRUE(CreateWorkbook(u"\\other.xlsx", 1));
    const i32 other = CurrentBook;
    ActivateWorkbook(macroBook);
    ASSERT_EQ(CurrentBook, macroBook);
    // The list holds the open workbooks sorted; OK goes to the chosen one.
    DialogRun named;
    const size_t chosen = named.Next();
    named.Selection(kUnhideList).Enabled(IDOK).Ok();
    named.Push();
    EXPECT_EQ(RunOne(u"=ACTIVATE?(\"[OTHER.xlsx]Sheet1\")"), "TRUE");
    EXPECT_EQ(CurrentBook, other);
    const std::u16string first = PathFileName(BookAt(macroBook)->fileName);
    EXPECT_EQ(named.Value(chosen), first < u"other.xlsx" ? 1 : 0);
    EXPECT_EQ(named.Value(chosen + 1), 1);
    // A sheet of the active workbook preselects none: OK stays greyed.
    ActivateWorkbook(macroBook);
    DialogRun sheet;
    const size_t none = sheet.Next();
    sheet.Selection(kUnhideList).Enabled(IDOK).Cancel();
    sheet.Push();
    EXPECT_EQ(RunOne(u"=ACTIVATE?(\"Sheet1\")"), "FALSE");
    EXPECT_EQ(sheet.Value(none), -1);
    EXPECT_EQ(sheet.Value(none + 1), 0);
    EXPECT_EQ(CurrentBook, macroBook);
    // Names ACTIVATE could not go to are macro errors, without a dialog.
    for (const char16_t* refused : {u"=ACTIVATE?(\"NoSuchSheet\")", u"=ACTIVATE?(\"[other.xlsx\")",
                                    u"=ACTIVATE?(\"[nobook.xlsx]Sheet1\")", u"=ACTIVATE?(\"[other.xlsx]Nope\")"}) {
        TestPushAnswer(kModalMessageBox, IDCANCEL);
        EXPECT_EQ(RunOne(refused), "error");
        EXPECT_EQ(TestPendingAnswers(), 0u);
    }
}

} // namespace
