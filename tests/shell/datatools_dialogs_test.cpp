// The data form and the filter dialogs driven through scripted actions in
// the running program, with the sheet checked after each, and undone.
#include <gtest/gtest.h>

#include <vector>

#include "../editing/insertdelete_fixture.h"
#include "foundation/arealist.h"
#include "model/filterstate.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "platform/dialog.h"
#include "platform/testhooks.h"
#include "resources/dataform_dialog.h"
#include "shell/commands.h"
#include "shell/undo.h"

#include "entry_fixture.h"

namespace {

struct DialogRun {
    DialogScript script;
    std::vector<std::pair<int, INT_PTR>> probes = std::vector<std::pair<int, INT_PTR>>(64);
    size_t probeCount = 0;
    DialogRun& Do(i32 kind, int id, INT_PTR value = 0, const char16_t* text = u"") {
        DialogAction a{};
        a.kind = kind;
        a.id = id;
        a.value = value;
        a.text = text;
        script.actions.push_back(a);
        return *this;
    }
    DialogRun& SetText(int id, const char16_t* text) { return Do(kDlgSetText, id, 0, text); }
    DialogRun& Check(int id, INT_PTR state) { return Do(kDlgSetCheck, id, state); }
    DialogRun& Select(int id, INT_PTR index) { return Do(kDlgSelect, id, index); }
    DialogRun& Click(int id) { return Do(kDlgClick, id); }
    DialogRun& Ok() { return Do(kDlgClick, IDOK); }
    DialogRun& Cancel() { return Do(kDlgClick, IDCANCEL); }
    DialogRun& Text(int id) { return Do(kDlgGetText, id); }
    DialogRun& Enabled(int id) { return Do(kDlgGetEnabled, id); }
    DialogRun& Checked(int id) { return Do(kDlgGetCheck, id); }
    DialogRun& Selection(int id) { return Do(kDlgGetSelection, id); }
    // Whether the control is shown, read into the action's probe.
    DialogRun& Visible(int id) {
        probes[probeCount] = {id, -1};
        DialogAction a{};
        a.kind = kDlgCall;
        a.context = &probes[probeCount++];
        a.callback = [](HWND dialog, void* context) {
            auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND c = DialogScriptItem(dialog, p->first);
            p->second = c != nullptr && IsWindowVisible(c) ? 1 : 0;
        };
        script.actions.push_back(a);
        return *this;
    }
    // A scroll-bar message from the record scroller.
    DialogRun& Scroll(WORD code) {
        probes[probeCount] = {code, 0};
        DialogAction a{};
        a.kind = kDlgCall;
        a.context = &probes[probeCount++];
        a.callback = [](HWND dialog, void* context) {
            auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
            SendMessageW(dialog, WM_VSCROLL, WPARAM(p->first),
                         reinterpret_cast<LPARAM>(DialogScriptItem(dialog, kDfScroll)));
        };
        script.actions.push_back(a);
        return *this;
    }
    DialogRun& Shift(bool down) {
        probes[probeCount] = {down ? 1 : 0, 0};
        DialogAction a{};
        a.kind = kDlgCall;
        a.context = &probes[probeCount++];
        a.callback = [](HWND, void* context) {
            TestSetKeyState(VK_SHIFT, static_cast<std::pair<int, INT_PTR>*>(context)->first != 0);
        };
        script.actions.push_back(a);
        return *this;
    }
    size_t Next() const { return script.actions.size(); }
    INT_PTR Value(size_t i) const {
        const DialogAction& a = script.actions[i];
        if (a.kind == kDlgCall) return static_cast<const std::pair<int, INT_PTR>*>(a.context)->second;
        return a.outValue;
    }
    std::string TextOf(size_t i) const { return Narrow(script.actions[i].outText); }
    void Push() {
        ScriptedAnswer a{};
        a.kind = kModalDialog;
        a.actions = &script;
        TestPushAnswerFull(a);
    }
};

struct DataTools : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    bool Shown(const char* text) {
        for (size_t i = 0; i < TestLogCount(); ++i)
            if (TestLogEntry(i)->kind == kModalMessageBox && Narrow(TestLogEntry(i)->text) == text) return true;
        return false;
    }
    SheetText Sheet() { return DumpSheet(CurrentBook, 0); }
    void Run(u16 command) {
        RunCommand(command);
        Pump();
    }
    void UndoAll(size_t records) {
        ASSERT_EQ(size_t(UndoStack.count), records);
        for (size_t i = 0; i < records; ++i) Run(130);
    }
};

// A list with a computed column: names, quantities and =Bn*2 totals.
const SheetText kFruit = {{"A1", "Name"},  {"B1", "Qty"},   {"C1", "Total"}, {"A2", "apple"}, {"B2", "3"},
                          {"C2", "=B2*2"}, {"A3", "pear"},  {"B3", "5"},     {"C3", "=B3*2"}, {"A4", "plum"},
                          {"B4", "7"},     {"C4", "=B4*2"}, {"A7", "below"}};

TEST_F(DataTools, DataFormEditsARecordAndAppendsOneWithTheCarriedFormula) {
    PutCells(CurrentBook, 0, kFruit);
    const SheetText before = Sheet();
    Select(1, 1);
    DialogRun d;
    const size_t first = d.Next();
    d.Text(kDfPosition).Text(kDfName + 2).Visible(kDfEdit + 2).Text(kDfValue + 2).Text(kDfEdit);
    d.SetText(kDfEdit + 1, u"4").Ok(); // stored, on to record 2
    const size_t second = d.Next();
    d.Text(kDfPosition).Enabled(kDfRestore);
    d.Click(kDfNext).Ok(); // record 3, then the new record (row 5 is free)
    const size_t fresh = d.Next();
    d.Text(kDfPosition).Text(kDfValue + 2).Enabled(kDfDelete);
    d.SetText(kDfEdit, u"fig").SetText(kDfEdit + 1, u"=A1").Click(kDfClose);
    d.Push();
    Run(467);
    EXPECT_EQ(d.TextOf(first), "1 of 3");
    EXPECT_EQ(d.TextOf(first + 1), "Total");
    EXPECT_EQ(d.Value(first + 2), 0); // a formula field shows no edit
    EXPECT_EQ(d.TextOf(first + 3), "6");
    EXPECT_EQ(d.TextOf(first + 4), "apple");
    EXPECT_EQ(d.TextOf(second), "2 of 3");
    EXPECT_EQ(d.Value(second + 1), 0);
    EXPECT_EQ(d.TextOf(fresh), "New record");
    EXPECT_EQ(d.TextOf(fresh + 1), "=B5*2");
    EXPECT_EQ(d.Value(fresh + 2), 0);
    EXPECT_EQ(Number(1, 1), 4);
    EXPECT_EQ(Number(1, 2), 8);
    EXPECT_EQ(Text(4, 0), u"fig");
    // A field that reads as a formula is kept as its text.
    ASSERT_NE(At(4, 1), nullptr);
    EXPECT_FALSE(CellHasFormula(At(4, 1)));
    EXPECT_EQ(Text(4, 1), u"=A1");
    ASSERT_NE(At(4, 2), nullptr);
    EXPECT_TRUE(CellHasFormula(At(4, 2)));
    EXPECT_EQ(Sheet()["C5"], "=B5*2");
    UndoAll(2);
    EXPECT_EQ(Sheet(), before);
}

TEST_F(DataTools, DataFormWritesNothingWhenNothingChanged) {
    PutCells(CurrentBook, 0, kFruit);
    const SheetText before = Sheet();
    Select(2, 0);
    DialogRun d;
    const size_t at = d.Next();
    d.Text(kDfPosition);
    d.SetText(kDfEdit, u"apple"); // the same text typed again
    d.Click(kDfNext).Click(kDfPrevious).Scroll(SB_LINEDOWN).Scroll(SB_LINEDOWN).Scroll(SB_LINEDOWN);
    const size_t fresh = d.Next();
    d.Text(kDfPosition).Enabled(kDfNew);
    d.Click(kDfNew).Click(kDfClose); // an empty new record adds nothing
    d.Push();
    Run(467);
    EXPECT_EQ(d.TextOf(at), "1 of 3"); // the list of the current region
    EXPECT_EQ(d.TextOf(fresh), "New record");
    EXPECT_EQ(d.Value(fresh + 1), 1); // row 6 is free too
    EXPECT_EQ(Sheet(), before);
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(DataTools, DataFormDeletesARecordAndLeavesTheCellsBelowTheList) {
    PutCells(CurrentBook, 0, kFruit);
    const SheetText before = Sheet();
    Select(1, 0);
    DialogRun d;
    d.Click(kDfNext).Click(kDfDelete);
    const size_t after = d.Next();
    d.Text(kDfPosition).Text(kDfEdit);
    d.Cancel();
    d.Push();
    Run(467);
    EXPECT_EQ(d.TextOf(after), "2 of 2");
    EXPECT_EQ(d.TextOf(after + 1), "plum");
    SheetText expected = {{"A1", "Name"},  {"B1", "Qty"},  {"C1", "Total"}, {"A2", "apple"}, {"B2", "3"},
                          {"C2", "=B2*2"}, {"A3", "plum"}, {"B3", "7"},     {"C3", "=B3*2"}, {"A7", "below"}};
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(expected));
    EXPECT_EQ(Number(2, 2), 14);
    UndoAll(1);
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));
}

TEST_F(DataTools, DataFormCriteriaStopOnlyAtMatchingRecords) {
    PutCells(CurrentBook, 0, kFruit);
    Select(1, 0);
    DialogRun d;
    d.Click(kDfCriteria);
    const size_t crit = d.Next();
    d.Text(kDfPosition).Text(kDfDelete).Enabled(kDfNew);
    d.SetText(kDfEdit, u"pl*").Click(kDfNext);
    const size_t found = d.Next();
    d.Text(kDfPosition).Text(kDfEdit);
    d.Click(kDfPrevious); // nothing before plum matches: it stays
    const size_t stays = d.Next();
    d.Text(kDfPosition);
    d.Click(kDfCriteria).SetText(kDfEdit + 1, u">4").Ok(); // Enter finds from the current record on
    const size_t none = d.Next();
    d.Text(kDfPosition);
    d.Click(kDfCriteria).Click(kDfDelete).SetText(kDfEdit + 1, u">4").Click(kDfPrevious);
    const size_t back = d.Next();
    d.Text(kDfPosition);
    d.Cancel();
    d.Push();
    Run(467);
    EXPECT_EQ(d.TextOf(crit), "Criteria");
    EXPECT_EQ(d.TextOf(crit + 1), "C&lear");
    EXPECT_EQ(d.Value(crit + 2), 0);
    EXPECT_EQ(d.TextOf(found), "3 of 3");
    EXPECT_EQ(d.TextOf(found + 1), "plum");
    EXPECT_EQ(d.TextOf(stays), "3 of 3");
    EXPECT_EQ(d.TextOf(none), "3 of 3");
    EXPECT_EQ(d.TextOf(back), "2 of 3"); // pear, 5 > 4; Clear dropped "pl*"
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(DataTools, DataFormScrollsItsFieldsAndRefusesAListThroughAMergedCell) {
    SheetText wide;
    for (i32 c = 0; c < 12; ++c) {
        wide[CellName(0, c)] = "F" + std::to_string(c);
        wide[CellName(1, c)] = std::to_string(c);
    }
    PutCells(CurrentBook, 0, wide);
    Select(1, 0);
    DialogRun d;
    const size_t start = d.Next();
    d.Visible(kDfUp).Visible(kDfDown).Visible(kDfEdit + 8);
    d.Click(kDfDown).Click(kDfDown);
    const size_t moved = d.Next();
    d.Visible(kDfUp).Text(kDfFirstShort).Text(kDfEdit);
    d.Click(kDfDown).Click(kDfDown);
    const size_t end = d.Next();
    d.Visible(kDfDown).Text(kDfEdit + 8);
    d.Cancel();
    d.Push();
    Run(467);
    EXPECT_EQ(d.Value(start), 0);
    EXPECT_EQ(d.Value(start + 1), 1);
    EXPECT_EQ(d.Value(start + 2), 1);
    EXPECT_EQ(d.Value(moved), 1);
    EXPECT_EQ(d.TextOf(moved + 1), "F2");
    EXPECT_EQ(d.TextOf(moved + 2), "2");
    EXPECT_EQ(d.Value(end), 0);
    EXPECT_EQ(d.TextOf(end + 1), "11");

    const Area merged{1, 2, 3, 4};
    AreaArrayAppendCopy(&ActiveGrid()->mergedAreas, &merged);
    TestPushAnswer(kModalMessageBox, IDOK);
    Run(467);
    EXPECT_TRUE(Shown("You cannot change part of a merged cell"));
}

} // namespace
