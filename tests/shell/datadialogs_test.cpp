// The dialogs of the sheet, find, sort and data commands driven through
// scripted actions in the running program, with the sheet checked after.
#include <gtest/gtest.h>

#include <vector>

#include "../editing/insertdelete_fixture.h"
#include "editing/findreplace.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "dialogs/insertfunction.h"
#include "foundation/memory.h"
#include "grid/geometry.h"
#include "model/appoptions.h"
#include "model/lexer_number.h"
#include "platform/dialog.h"
#include "platform/testhooks.h"
#include "shell/commands.h"
#include "shell/undo.h"

#include "dialog_run.h"
#include "entry_fixture.h"

namespace {

// Plays recorded scripts against the real dialogs and checks the sheet, the settings and the undo
// stack afterwards. A DialogRun collects steps, Push queues it, and RunCommand then opens the
// dialog that plays it, so a script and any message box answer must be queued before the command.
// Next gives the index the next reading will have, and Value or TextOf fetches that reading once
// the command has run. The find options outlive a dialog, so they are cleared before and after
// each test, and the undo stack is cleared at the start.
struct DataDialogs : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
        ClearFindOptions();
    }
    void TearDown() override {
        ClearFindOptions();
        ProgramFixture::TearDown();
    }
};

TEST_F(DataDialogs, FindStepsThroughTheMatchesAndWraps) {
    PutCells(CurrentBook, 0, {{"A1", "alpha"}, {"C2", "beta"}, {"B4", "alphabet"}});
    Select(0, 0);
    DialogRun d;
    // The two readings of OK, before and after typing, show that it is enabled only once there is
    // something to search for.
    d.SetText(682, u"");
    const size_t emptyOk = d.Next();
    d.Enabled(IDOK).SetText(682, u"alph");
    const size_t typedOk = d.Next();
    d.Enabled(IDOK);
    // A1 also matches but is the active cell, so the search starts behind it: C2 "beta" does not
    // contain the text and B4 is the first hit.
    d.Ok(); // B4, then the palette
    const size_t palette = d.Next();
    d.Enabled(695);
    d.Click(695); // wraps around to A1
    d.Click(697); // the full form again, with the text typed before
    const size_t typed = d.Next();
    d.Text(682);
    d.Cancel();
    d.Push();
    RunCommand(150);
    Pump();
    EXPECT_EQ(d.Value(emptyOk), 0);
    EXPECT_EQ(d.Value(typedOk), 1);
    EXPECT_EQ(d.Value(palette), 1);
    EXPECT_EQ(d.TextOf(typed), u"alph");
    EXPECT_EQ(Active().row, 0);
    EXPECT_EQ(Active().column, 0);
    EXPECT_EQ(Narrow(FindSettings.searchText), "alph");

    // Backwards from A1 with Shift held wraps to the last match.
    DialogRun back;
    // Shift must be down while OK is handled and is released by the next step, so that later steps
    // and tests do not run with it held. No text is typed here: the search uses the text
    // remembered from the previous run.
    back.Call([](HWND, void*) { TestSetKeyState(VK_SHIFT, true); });
    back.Ok();
    back.Call([](HWND, void*) { TestSetKeyState(VK_SHIFT, false); });
    back.Click(698);
    back.Push();
    RunCommand(150);
    Pump();
    EXPECT_EQ(Active().row, 3);
    EXPECT_EQ(Active().column, 1);

    // Nothing found: the message, and the dialog stays in its full form.
    DialogRun none;
    // A failed search must not switch to the palette, so the script can still read OK and cancel
    // the same dialog. The reading is 1 because "zzz" is still in the field.
    none.SetText(682, u"zzz").Ok();
    const size_t still = none.Next();
    none.Enabled(IDOK).Cancel();
    none.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(150);
    Pump();
    EXPECT_TRUE(Shown("Not found"));
    EXPECT_EQ(none.Value(still), 1);
}

TEST_F(DataDialogs, ReplaceAllIsOneUndoStepAndReplaceGoesOneAtATime) {
    PutCells(CurrentBook, 0, {{"A1", "alpha"}, {"C2", "beta"}, {"B4", "alphabet"}});
    const SheetText before = DumpSheet(CurrentBook, 0);
    Select(0, 0);
    DialogRun all;
    // Four letters change in three cells: "alpha" and "alphabet" have two each and "beta" has one.
    // One undo has to bring all of them back, so the whole replacement is a single record.
    all.SetText(682, u"a").SetText(684, u"A").Click(694);
    all.Push();
    RunCommand(151);
    Pump();
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A1", "AlphA"}, {"C2", "betA"}, {"B4", "AlphAbet"}}));
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(DumpSheet(CurrentBook, 0), before);

    // Find switched to Replace: the active cell's match, then the next.
    Select(0, 0);
    DialogRun one;
    // The dialog is opened by the Find command and changes mode with the text kept. The reading of
    // 694 afterwards shows that replacing all is available in the new mode.
    one.SetText(682, u"beta").Click(693); // Replace...: into Replace mode
    const size_t all2 = one.Next();
    one.Enabled(694);
    // OK only moves to the match in C2; the text changes with the click that follows. A1 is
    // checked at the end to show that a cell without a match is left alone.
    one.SetText(684, u"gamma").Ok(); // to C2
    one.Click(699);                  // C2 replaced
    one.Click(698);
    one.Push();
    TestPushAnswer(kModalMessageBox, IDOK); // no further match
    RunCommand(150);
    Pump();
    EXPECT_EQ(one.Value(all2), 1);
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["C2"], "gamma");
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["A1"], "alpha");

    // On a protected sheet the replace buttons stay off.
    ActiveSheetOf(ActiveBook())->isProtected = 1;
    DialogRun locked;
    locked.SetText(682, u"a");
    // One index serves two readings: r1 is button 693 and r1 + 1 is button 694, in the order the
    // script asks for them.
    const size_t r1 = locked.Next();
    locked.Enabled(693).Enabled(694).Cancel();
    locked.Push();
    RunCommand(150);
    Pump();
    EXPECT_EQ(locked.Value(r1), 0);
    EXPECT_EQ(locked.Value(r1 + 1), 0);
    ActiveSheetOf(ActiveBook())->isProtected = 0;
}

TEST_F(DataDialogs, ReplaceWithinTheWorkbookWithoutAMatchClosesSilently) {
    InsertSheetInCurrentBook(1, u"Data", SheetWorksheet, 0, 0);
    ActiveBook()->activeSheet = 0;
    PutCells(CurrentBook, 0, {{"A1", "x"}});
    DialogRun d;
    // Entry 1 of the list widens the search to the whole workbook, which the stored setting
    // confirms afterwards.
    d.SetText(682, u"nothing").Select(688, 1).Click(694);
    d.Push();
    // The dialog itself adds one log entry, so a "not found" message would make the difference two
    // and fail the check.
    const size_t logged = TestLogCount();
    RunCommand(151);
    Pump();
    EXPECT_EQ(TestLogCount(), logged + 1); // the dialog only
    EXPECT_EQ(FindSettings.within, 1u);
}

TEST_F(DataDialogs, GoToShowsWhereItCameFromAndZoomKeepsToItsRange) {
    InsertSheetInCurrentBook(1, u"Data 2", SheetWorksheet, 0, 0);
    ActiveBook()->activeSheet = 0;
    Select(2, 2);
    DialogRun go;
    // A refused OK leaves the dialog open, so the same script goes on and types a valid target.
    // The quotes are needed because the sheet name contains a space.
    go.SetText(712, u"nonsense!!").Ok(); // refused without a message
    go.SetText(712, u"='Data 2'!B5:C6").Ok();
    go.Push();
    RunCommand(152);
    Pump();
    EXPECT_EQ(ActiveBook()->activeSheet, 1);
    EXPECT_EQ(Active().row, 4);
    DialogRun back;
    // The second run reads the field before touching it. It holds the cell left by the first jump,
    // row 2 and column 2 on Sheet1, written as $C$3; cancelling then leaves the sheet reached by
    // that jump active.
    const size_t preset = back.Next();
    back.Text(712).Cancel();
    back.Push();
    RunCommand(152);
    Pump();
    EXPECT_EQ(back.TextOf(preset), u"Sheet1!$C$3");
    EXPECT_EQ(ActiveBook()->activeSheet, 1);

    DialogRun zoom;
    const size_t shown = zoom.Next();
    // 9.99 is below the minimum and is refused with the one message answered here. 400.9 is
    // accepted and stored as 400, so the fraction is dropped instead of counting as above the
    // maximum.
    zoom.Text(742).SetText(742, u"9.99").Ok().SetText(742, u"400.9").Ok();
    zoom.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(411);
    Pump();
    EXPECT_EQ(zoom.TextOf(shown), u"100");
    EXPECT_TRUE(Shown("Zoom percent must be between 10 and 400"));
    EXPECT_EQ(ActiveSheetOf(ActiveBook())->zoom, 400);
    // One undo returns straight to 100, so the refused attempt left no record in between.
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ActiveSheetOf(ActiveBook())->zoom, 100);
}

TEST_F(DataDialogs, APasswordIsNeitherShownNorLogged) {
    DialogRun protect;
    protect.SetText(1252, u"s3cret").Ok();
    protect.Push();
    RunCommand(412);
    Pump();
    const Sheet* s = ActiveSheetOf(ActiveBook());
    EXPECT_EQ(s->isProtected, 1u);
    EXPECT_NE(s->protectionHash, 0u);
    // The template is checked as well as the log: the edit field must carry the password style, or
    // the typed text would be readable on screen.
    const DlgTemplate* t = FindDialogTemplate(1250);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->items[1].style & ES_PASSWORD, 0u);
    DialogRun wrong;
    // A wrong password must leave the sheet protected. It is also a second text to look for in the
    // log, since a failed attempt could leak just as a successful one could.
    wrong.SetText(1262, u"guess").Ok();
    wrong.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(412);
    Pump();
    EXPECT_TRUE(Shown("The password you supplied is not correct"));
    EXPECT_EQ(s->isProtected, 1u);
    // Goes through the whole log, captions included, because the text could surface in an entry of
    // the dialogs or of the message box.
    for (size_t i = 0; i < TestLogCount(); ++i) {
        const std::string text = Narrow(TestLogEntry(i)->text) + Narrow(TestLogEntry(i)->caption);
        EXPECT_EQ(text.find("s3cret"), std::string::npos);
        EXPECT_EQ(text.find("guess"), std::string::npos);
    }
}

TEST_F(DataDialogs, PasteSpecialAddsTheCopiedValues) {
    PutCells(CurrentBook, 0, {{"A1", "2"}, {"A2", "3"}, {"B1", "10"}, {"B2", "=A1*0"}});
    // Area takes first row, last row, first column, last column, so this is A1:A2. The target
    // below is the single cell C1, and the paste still fills C1 and C2 from it.
    SelectArea(Area{0, 1, 0, 0});
    RunCommand(132); // Copy
    Pump();
    SelectArea(Area{0, 0, 2, 2});
    DialogRun d;
    // The arithmetic choice 901 depends on what is pasted: it is off for formats and comes on with
    // values. Both states are read before the script settles on values with an operation.
    d.Check(895, 1); // formats: no operation
    const size_t off = d.Next();
    d.Enabled(901).Check(894, 1); // values
    const size_t on = d.Next();
    d.Enabled(901).Check(901, 1).Check(905, 1).Ok();
    d.Push();
    RunCommand(134);
    Pump();
    EXPECT_EQ(d.Value(off), 0);
    EXPECT_EQ(d.Value(on), 1);
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["C1"], "2");
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["C2"], "3");

    // Added onto a value and a formula, the formulas becoming values.
    SelectArea(Area{0, 0, 1, 1});
    DialogRun add;
    // B1 holds 10 and receives the 2 copied from A1, giving 12. The clipboard contents are still
    // those of the first copy, so nothing is copied again.
    add.Check(894, 1).Check(901, 1).Ok();
    add.Push();
    RunCommand(134);
    Pump();
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["B1"], "12");
    // Takes back only the second paste, so B1 returns to 10.
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["B1"], "10");

    // Cancel pastes nothing.
    DialogRun cancel;
    cancel.Cancel();
    cancel.Push();
    // Taken just before the command, with the results of the first paste still in column C, so the
    // comparison covers the sheet as it stands at that moment.
    const SheetText now = DumpSheet(CurrentBook, 0);
    RunCommand(134);
    Pump();
    EXPECT_EQ(DumpSheet(CurrentBook, 0), now);
}

TEST_F(DataDialogs, FillSeriesProposesTheStepAndStopsAtTheStopValue) {
    PutCells(CurrentBook, 0, {{"A1", "2"}, {"A2", "5"}});
    // A1:A6, of which only the first two cells are filled. The proposed step is their difference,
    // 5 - 2 = 3.
    SelectArea(Area{0, 5, 0, 0});
    DialogRun d;
    const size_t step = d.Next();
    // Three readings follow from one index: the step text, the direction and the state of the date
    // units. The units are off until the date type is chosen, and the script then returns to the
    // linear type before confirming.
    d.Text(943).Selection(932).Enabled(938).Check(936, 1);
    const size_t dateUnits = d.Next();
    // With a stop value of 12 the series runs 2, 5, 8, 11; the next value would be 14, so A5 stays
    // empty although the selection reaches A6.
    d.Enabled(938).Check(934, 1).SetText(945, u"12").Ok();
    d.Push();
    RunCommand(140);
    Pump();
    EXPECT_EQ(d.TextOf(step), u"3");
    EXPECT_EQ(d.Value(step + 1), 1); // columns: the selection is taller than wide
    EXPECT_EQ(d.Value(step + 2), 0);
    EXPECT_EQ(d.Value(dateUnits), 1);
    const SheetText after = DumpSheet(CurrentBook, 0);
    EXPECT_EQ(after.at("A3"), "8");
    EXPECT_EQ(after.at("A4"), "11");
    EXPECT_EQ(after.count("A5"), 0u);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A1", "2"}, {"A2", "5"}}));
}

TEST_F(DataDialogs, UnhideOffersTheHiddenSheetsOnly) {
    InsertSheetInCurrentBook(1, u"Zeta", SheetWorksheet, 0, 0);
    InsertSheetInCurrentBook(2, u"Alpha", SheetWorksheet, 0, 0);
    InsertSheetInCurrentBook(3, u"Secret", SheetWorksheet, 0, 0);
    ActiveBook()->sheets.data[1]->hidden = 1;
    ActiveBook()->sheets.data[2]->hidden = 1;
    ActiveBook()->sheets.data[3]->hidden = 2; // very hidden: never offered
    ActiveBook()->activeSheet = 0;
    // Static because the step below is a lambda without captures and can reach nothing local. It
    // keeps its contents between runs, hence the clear.
    static std::vector<std::u16string> listed;
    listed.clear();
    DialogRun d;
    d.Call([](HWND dialog, void*) {
        const int n = int(SendDlgItemMessageW(dialog, 1202, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char16_t text[64] = {};
            SendDlgItemMessageW(dialog, 1202, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
            listed.push_back(text);
        }
    });
    // The list position is not the sheet index: Zeta is second in the sorted list but is sheet 1
    // in the book. Unhiding it also makes it the active sheet, while Alpha stays hidden.
    d.Select(1202, 1).Ok(); // the second in sorted order: Zeta
    d.Push();
    RunCommand(402);
    Pump();
    EXPECT_EQ(listed, (std::vector<std::u16string>{u"Alpha", u"Zeta"}));
    EXPECT_EQ(ActiveBook()->sheets.data[1]->hidden, 0u);
    EXPECT_EQ(ActiveBook()->activeSheet, 1);
    EXPECT_EQ(ActiveBook()->sheets.data[2]->hidden, 1u);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ActiveBook()->sheets.data[1]->hidden, 1u);
}

// Chooses the function named by the context in the Insert Function list.
void PickFunction(HWND dialog, void* name) {
    HWND list = GetDlgItem(dialog, 734);
    const LRESULT at = SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(name));
    SendMessageW(list, LB_SETCURSEL, WPARAM(at), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(734, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

TEST_F(DataDialogs, InsertFunctionPutsTheCallIntoTheFormulaBar) {
    Select(0, 0);
    DialogRun d;
    // The category is set before the function is picked, so that the list already holds the
    // functions of that category when the name is looked up.
    d.Select(733, 3); // Math & Trig
    d.Call(PickFunction, const_cast<char16_t*>(u"SUM"));
    const size_t hint = d.Next();
    d.Text(735).Ok();
    d.Push();
    RunCommand(168);
    Pump();
    EXPECT_EQ(d.TextOf(hint), u"SUM(number1, [number2, ...])");
    char16_t text[128] = {};
    GetWindowTextW(FormulaBarEdit, text, 128);
    // The inserted text is the hint without its spaces and dots.
    EXPECT_EQ(std::u16string(text), u"=SUM(number1,[number2,])");
    DWORD start = 0, end = 0;
    SendMessageW(FormulaBarEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // "=SUM(" takes five characters and "number1" seven, so the selection runs from 5 to 12.
    // Typing then replaces the first placeholder directly.
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 12u);
    EXPECT_NE(AppUiState.cellEditMode, 0u);
    // Leaves edit mode without entering the formula, whose placeholders are not a usable call. The
    // next run would otherwise begin in the middle of an edit.
    Key(VK_ESCAPE);
    EXPECT_EQ(LastFunctionCategory, 3);

    // The category is remembered; a function without arguments.
    DialogRun now;
    const size_t category = now.Next();
    now.Selection(733).Select(733, 2).Call(PickFunction, const_cast<char16_t*>(u"NOW")).Ok();
    now.Push();
    RunCommand(168);
    Pump();
    EXPECT_EQ(now.Value(category), 3);
    GetWindowTextW(FormulaBarEdit, text, 128);
    EXPECT_EQ(std::u16string(text), u"=NOW()");
    // "=NOW()" is complete as inserted, so Return can enter it, and the cell must exist
    // afterwards.
    Key(VK_RETURN);
    ASSERT_NE(At(0, 0), nullptr);

    // Cancel leaves the cell alone.
    DialogRun cancel;
    cancel.Cancel();
    cancel.Push();
    RunCommand(168);
    Pump();
    EXPECT_EQ(AppUiState.cellEditMode, 0u);
}

TEST_F(DataDialogs, MoveOrCopyTheActiveSheet) {
    InsertSheetInCurrentBook(1, u"Data", SheetWorksheet, 0, 0);
    InsertSheetInCurrentBook(2, u"Gone", SheetWorksheet, 0, 0);
    // A hidden sheet is left out of the list, so list positions and sheet indexes differ from here
    // on: entry 2 is the end of the book, not the sheet at index 2.
    ActiveBook()->sheets.data[2]->hidden = 1;
    ActiveBook()->activeSheet = 0;
    PutCells(CurrentBook, 0, {{"A1", "5"}, {"B1", "=Sheet1!A1*2"}, {"C1", "=Data!A1"}});
    static std::vector<std::u16string> listed;
    listed.clear();
    DialogRun copy;
    copy.Call([](HWND dialog, void*) {
        const int n = int(SendDlgItemMessageW(dialog, 1183, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char16_t text[64] = {};
            SendDlgItemMessageW(dialog, 1183, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
            listed.push_back(text);
        }
    });
    // The copy lands at index 3, behind the hidden sheet as well, and the book then has four
    // sheets.
    copy.Select(1183, 2).Check(1184, 1).Ok(); // a copy at the end
    copy.Push();
    RunCommand(149);
    Pump();
    EXPECT_EQ(listed, (std::vector<std::u16string>{u"Sheet1", u"Data", u"(move to end)"}));
    ASSERT_EQ(ActiveBook()->sheets.count, 4);
    const std::u16string copyName = ActiveBook()->sheets.data[3]->name;
    const SheetText copied = DumpSheet(CurrentBook, 3);
    EXPECT_EQ(copied.at("A1"), "5");
    // A reference to the copied sheet itself now names the copy, while the one to Data keeps its
    // target. The original formula must not change.
    EXPECT_EQ(copied.at("B1"), "=" + Narrow(copyName) + "!A1*2");
    EXPECT_EQ(copied.at("C1"), "=Data!A1");
    EXPECT_EQ(DumpSheet(CurrentBook, 0).at("B1"), "=Sheet1!A1*2");
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ActiveBook()->sheets.count, 3);

    // Moved behind Data; before its own neighbour it stays where it is.
    ActiveBook()->activeSheet = 0;
    DialogRun move;
    // Moves instead of copying, as the copy box is left alone. The order becomes Data, Gone,
    // Sheet1, and the formula still names Sheet1 because the name has not changed.
    move.Select(1183, 2).Ok();
    move.Push();
    RunCommand(149);
    Pump();
    EXPECT_EQ(Narrow(ActiveBook()->sheets.data[0]->name), "Data");
    EXPECT_EQ(Narrow(ActiveBook()->sheets.data[2]->name), "Sheet1");
    EXPECT_EQ(DumpSheet(CurrentBook, 2).at("B1"), "=Sheet1!A1*2");
    // Data is now first and becomes the active sheet, so list entry 0 means a place before itself.
    // Such a move must leave the order alone and push no record, which is why the next undo takes
    // back the earlier move.
    const i32 records = UndoStack.count;
    DialogRun stay;
    stay.Select(1183, 0).Ok(); // before itself
    stay.Push();
    ActiveBook()->activeSheet = 0;
    RunCommand(149);
    Pump();
    EXPECT_EQ(UndoStack.count, records);
    EXPECT_EQ(Narrow(ActiveBook()->sheets.data[0]->name), "Data");
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(Narrow(ActiveBook()->sheets.data[0]->name), "Sheet1");
    EXPECT_EQ(Narrow(ActiveBook()->sheets.data[1]->name), "Data");
}

TEST_F(DataDialogs, GoalSeekFindsTheValueAndItsStatusCanTakeItBack) {
    PutCells(CurrentBook, 0, {{"A1", "2"}, {"B1", "=A1*3"}});
    Select(0, 1);
    // One command opens two dialogs in turn, so the scripts are pushed in that order: the input
    // first, then the status. The first field already names the active cell, B1.
    DialogRun seek;
    const size_t preset = seek.Next();
    seek.Text(1232).SetText(1234, u"12").SetText(1236, u"A1").Ok();
    seek.Push();
    DialogRun status;
    const size_t line = status.Next();
    status.Text(1242).Text(1246).Ok();
    status.Push();
    RunCommand(470);
    Pump();
    EXPECT_EQ(seek.TextOf(preset), u"B1");
    EXPECT_EQ(status.TextOf(line), u"found a solution");
    EXPECT_EQ(status.TextOf(line + 1), u"12");
    // B1 is A1*3, so reaching 12 takes A1 = 4. This value is also what the cancelled run below has
    // to restore.
    EXPECT_EQ(DumpSheet(CurrentBook, 0).at("A1"), "4");

    // A set cell without a formula keeps the dialog open on its field;
    // Cancel in the status puts the changing cell back, also when the undo
    // stack is full (its count stays the same).
    while (UndoStack.count < UndoStackLimit) ASSERT_TRUE(PushSheetUndo(CurrentBook, 0, UndoZoom));
    DialogRun bad;
    // A1 holds a plain number and is refused as the set cell. Only that field is corrected
    // afterwards; the goal of 30 and the changing cell are still in the dialog. Reaching 30 would
    // need A1 = 10, so the final 4 shows that Cancel undid the result.
    bad.SetText(1232, u"A1").SetText(1234, u"30").SetText(1236, u"A1").Ok();
    bad.SetText(1232, u"B1").Ok();
    bad.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    DialogRun back;
    back.Cancel();
    back.Push();
    RunCommand(470);
    Pump();
    EXPECT_TRUE(Shown("Cell must contain a formula"));
    EXPECT_EQ(DumpSheet(CurrentBook, 0).at("A1"), "4");
}

TEST_F(DataDialogs, CreateNamesThenPasteOneAndTheList) {
    PutCells(CurrentBook, 0, {{"A1", "Price"}, {"A2", "10"}, {"B1", "Tax"}, {"B2", "2"}});
    SelectArea(Area{0, 1, 0, 1});
    DialogRun create;
    // Reads the top row box before it is touched: with text above the numbers it is already
    // ticked. The other box is cleared so that only the labels in row 1 become names, two in all.
    const size_t top = create.Next();
    create.Do(kDlgGetCheck, 1392).Check(1393, 0).Ok(); // the top row only
    create.Push();
    RunCommand(172);
    Pump();
    EXPECT_EQ(create.Value(top), 1);
    ASSERT_EQ(ActiveBook()->names.count, 2);

    Select(3, 0);
    DialogRun paste;
    paste.Select(1362, 1).Ok(); // sorted: Price, Tax
    paste.Push();
    RunCommand(171);
    Pump();
    char16_t text[64] = {};
    GetWindowTextW(FormulaBarEdit, text, 64);
    // Pasting a name only starts a formula in the bar; the cell A4 is written when Return is
    // pressed.
    EXPECT_EQ(std::u16string(text), u"=Tax");
    Key(VK_RETURN);
    EXPECT_EQ(DumpSheet(CurrentBook, 0).at("A4"), "=Tax");

    Select(5, 0);
    DialogRun list;
    // The list is written from the active cell downwards, so its two names end up in A6 and A7, in
    // sorted order.
    list.Click(1363);
    list.Push();
    RunCommand(171);
    Pump();
    const SheetText after = DumpSheet(CurrentBook, 0);
    EXPECT_EQ(after.at("A6"), "Price");
    EXPECT_EQ(after.at("A7"), "Tax");
}

TEST_F(DataDialogs, PropertiesAreShownAndStored) {
    SetWideString(&ActiveBook()->properties[0], u"Budget");
    DialogRun d;
    const size_t title = d.Next();
    // Emptying a field stores a null pointer and not an empty string, which the check on entry 0
    // relies on. Field 1558 goes to entry 6 and field 1564 to entry 3, so the field order is not
    // the storage order.
    d.Text(1552).SetText(1552, u"").SetText(1558, u"Ann").SetText(1564, u"plan, money").Ok();
    d.Push();
    RunCommand(421);
    Pump();
    EXPECT_EQ(d.TextOf(title), u"Budget");
    EXPECT_EQ(ActiveBook()->properties[0], nullptr);
    EXPECT_EQ(std::u16string(ActiveBook()->properties[6]), u"Ann");
    EXPECT_EQ(std::u16string(ActiveBook()->properties[3]), u"plan, money");
    DialogRun cancel;
    // A changed field followed by Cancel must not reach the workbook, so the value from the first
    // run is still there.
    cancel.SetText(1558, u"Bob").Cancel();
    cancel.Push();
    RunCommand(421);
    Pump();
    EXPECT_EQ(std::u16string(ActiveBook()->properties[6]), u"Ann");
}

TEST_F(DataDialogs, ColumnWidthSetsTheSelectedColumnsWithUndo) {
    // Columns B and C. Both must take the new width, and column D is checked as the neighbour that
    // must keep its own.
    SelectArea(Area{0, 0, 1, 2});
    const i32 before = ColumnWidthUnits(CurrentBook, 0, 1);
    DialogRun d;
    const size_t shown = d.Next();
    // 300 is above the limit and is refused with a message, and the dialog stays open for the 20
    // that follows.
    d.Text(572).SetText(572, u"300").Ok().SetText(572, u"20").Ok();
    d.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(395);
    Pump();
    EXPECT_EQ(d.TextOf(shown), std::u16string(NumberToText(ColumnUnitsToChars(CurrentBook, before), 3)));
    EXPECT_TRUE(Shown("Column width must be between 0 and 255"));
    // Widths are kept in units and converted to characters here, so the comparison allows a small
    // difference.
    EXPECT_NEAR(ColumnWidthChars(CurrentBook, 0, 1), 20, 0.01);
    EXPECT_NEAR(ColumnWidthChars(CurrentBook, 0, 2), 20, 0.01);
    EXPECT_EQ(ColumnWidthUnits(CurrentBook, 0, 3), before);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ColumnWidthUnits(CurrentBook, 0, 1), before);

    // An empty field changes nothing.
    DialogRun empty;
    // OK with an empty field is not an error and must not be taken as a width of 0, which would
    // hide the columns.
    empty.SetText(572, u"").Ok();
    empty.Push();
    RunCommand(395);
    Pump();
    EXPECT_EQ(ColumnWidthUnits(CurrentBook, 0, 2), before);
}

TEST_F(DataDialogs, TabColorStoresThePickedEntryAndEntryZeroAsNone) {
    static INT_PTR shown = 0;
    DialogRun d;
    d.Call([](HWND dialog, void*) { shown = SendDlgItemMessageW(dialog, 1222, CB_GETCURSEL, 0, 0); });
    // CB_SETCURSEL does not notify the dialog, so the stored 10 shows that the selection is read
    // when OK is pressed.
    d.Call([](HWND dialog, void*) { SendDlgItemMessageW(dialog, 1222, CB_SETCURSEL, 10, 0); }).Ok();
    d.Push();
    RunCommand(414);
    Pump();
    EXPECT_EQ(shown, -1); // Automatic: no tab colour yet
    EXPECT_EQ(ActiveSheetOf(ActiveBook())->tabColour, 10u);
    DialogRun zero;
    zero.Call([](HWND dialog, void*) { shown = SendDlgItemMessageW(dialog, 1222, CB_GETCURSEL, 0, 0); });
    // The dialog now opens on the stored entry 10. Picking entry 0 stores 0, so the first list
    // entry cannot be kept as a colour of its own.
    zero.Call([](HWND dialog, void*) { SendDlgItemMessageW(dialog, 1222, CB_SETCURSEL, 0, 0); }).Ok();
    zero.Push();
    RunCommand(414);
    Pump();
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(ActiveSheetOf(ActiveBook())->tabColour, 0u);
}

// The first line of the Sort dialog's key list, read by a script step.
std::u16string FirstKeyLine;
// LB_GETTEXT takes no length, so the line must fit the 128 characters with its terminator. The
// result goes to a variable outside the test because a step has no return value; a later call
// overwrites it.
void ReadFirstKeyLine(HWND dialog, void*) {
    char16_t text[128] = {};
    SendDlgItemMessageW(dialog, 1604, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    FirstKeyLine = text;
}

TEST_F(DataDialogs, SortByAChosenKeyWithItsUndo) {
    PutCells(CurrentBook, 0,
             {{"A1", "Name"},
              {"B1", "Qty"},
              {"A2", "pear"},
              {"B2", "3"},
              {"A3", "apple"},
              {"B3", "1"},
              {"A4", "fig"},
              {"B4", "2"},
              {"C2", "=B2*2"}});
    const SheetText before = DumpSheet(CurrentBook, 0);
    Select(1, 0);
    DialogRun d; // one key at the active column, named by its letter
    d.Call(ReadFirstKeyLine).Check(1602, 1);
    // Changing the direction drops the keys, since they name columns in one direction and rows in
    // the other. With none left OK is off, so the script changes back and adds a key before
    // confirming.
    d.Select(1601, 1); // columns: every key goes, OK with it
    const size_t noKeys = d.Next();
    d.Enabled(IDOK).Select(1601, 0);
    // Entry 1 of the column list is Qty and entry 1 of the order list is descending. The
    // quantities 3, 1, 2 become 3, 2, 1: pear stays in row 2 and the other two change places, with
    // the header left on top.
    d.Select(1609, 1).Select(1610, 1).Click(1611).Call(ReadFirstKeyLine);
    d.Ok();
    d.Push();
    FirstKeyLine.clear();
    RunCommand(463);
    Pump();
    EXPECT_EQ(d.Value(noKeys), 0);
    EXPECT_EQ(FirstKeyLine, u"Qty, Descending");
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A1", "Name"},
                                                    {"B1", "Qty"},
                                                    {"A2", "pear"},
                                                    {"B2", "3"},
                                                    {"A3", "fig"},
                                                    {"B3", "2"},
                                                    {"A4", "apple"},
                                                    {"B4", "1"},
                                                    {"C2", "=B2*2"}}));
    ASSERT_EQ(ActiveGrid()->sortRequest.keys.count, 1);
    // The key is kept as an offset from the start of the sorted range, so 1 means its second
    // column, B.
    EXPECT_EQ(ActiveGrid()->sortRequest.keys.data[0]->offset, 1);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(DumpSheet(CurrentBook, 0), before);

    // Opened again on the same range: the confirmed key first; moving,
    // deleting and adding keys, then Cancel, leave the request as it was.
    DialogRun again;
    // Undo put the cells back but not the sort request, so the dialog still opens with the
    // confirmed key.
    again.Call(ReadFirstKeyLine);
    again.Check(1602, 0).Click(1611).Click(1605).Click(1606).Check(1603, 1);
    again.Cancel();
    again.Push();
    RunCommand(463);
    Pump();
    EXPECT_EQ(FirstKeyLine, u"Qty, Descending");
    EXPECT_EQ(DumpSheet(CurrentBook, 0), before);
    // The cancelled script changed both boxes and the key list, so the dialog must have worked on
    // its own copy: the key, its order and both flags are still those confirmed in the first run.
    const SortSpec& request = ActiveGrid()->sortRequest;
    ASSERT_EQ(request.keys.count, 1);
    EXPECT_EQ(request.keys.data[0]->offset, 1);
    EXPECT_EQ(request.keys.data[0]->descending, 1u);
    EXPECT_EQ(request.hasHeader, 1);
    EXPECT_EQ(request.matchCase, 0);
}

} // namespace
