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
#include "dialogs/filterdialogs.h"
#include "editing/advancedfilter.h"
#include "editing/builtinnames.h"
#include "model/definedname.h"
#include "resources/dataform_dialog.h"
#include "resources/filter_dialogs.h"
#include "shell/datacmds.h"
#include "shell/commands.h"
#include "shell/undo.h"

#include "dialog_run.h"
#include "entry_fixture.h"

namespace {

// Base of the dialog tests here. The undo stack is emptied after the base set-up, so that the
// counts given to UndoAll hold nothing but what the test itself did.
struct DataTools : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    SheetText Sheet() { return DumpSheet(CurrentBook, 0); }
    // A dialog runs to its end inside RunCommand, so its script and the answers to its message
    // boxes must be queued before this call; what the script recorded can be read after it.
    void Run(u16 command) {
        RunCommand(command);
        Pump();
    }
    // The exact count is checked first, so one action that leaves two records fails here even if
    // undoing would restore the sheet. Command 130 undoes one record and takes it off the stack.
    // The ASSERT returns from this helper only; the calling test goes on.
    void UndoAll(size_t records) {
        ASSERT_EQ(size_t(UndoStack.count), records);
        for (size_t i = 0; i < records; ++i) Run(130);
    }
};

// A list with a computed column: names, quantities and =Bn*2 totals.
const SheetText kFruit = {{"A1", "Name"},  {"B1", "Qty"},   {"C1", "Total"}, {"A2", "apple"}, {"B2", "3"},
                          {"C2", "=B2*2"}, {"A3", "pear"},  {"B3", "5"},     {"C3", "=B3*2"}, {"A4", "plum"},
                          {"B4", "7"},     {"C4", "=B4*2"}, {"A7", "below"}};

// The list is A1:C4 and the active cell B2. The script makes two changes: the quantity of record
// 1, then a whole new record in row 5.
TEST_F(DataTools, DataFormEditsARecordAndAppendsOneWithTheCarriedFormula) {
    PutCells(CurrentBook, 0, kFruit);
    const SheetText before = Sheet();
    Select(1, 1);
    DialogRun d;
    // Next gives the index the coming query's answer will have, and each query after it takes one
    // more. Here Text(kDfPosition) answers at first, Text(kDfName + 2) at first + 1 and
    // Visible(kDfEdit + 2) at first + 2. A query put into the chain moves the indexes of those
    // behind it.
    const size_t first = d.Next();
    d.Text(kDfPosition).Text(kDfName + 2).Visible(kDfEdit + 2).Text(kDfValue + 2).Text(kDfEdit).Focused(kDfEdit);
    d.SetText(kDfEdit + 1, u"4").Ok(); // stored, on to record 2
    const size_t second = d.Next();
    d.Text(kDfPosition).Enabled(kDfRestore);
    d.Click(kDfNext).Ok(); // record 3, then the new record (row 5 is free)
    const size_t fresh = d.Next();
    d.Text(kDfPosition).Text(kDfValue + 2).Enabled(kDfDelete);
    // Close stores the new record as well: fig goes to A5 and =A1 to B5. C5 has no edit; it gets
    // the formula of the record above moved down a row, =B4*2 becoming =B5*2.
    d.SetText(kDfEdit, u"fig").SetText(kDfEdit + 1, u"=A1").Click(kDfClose);
    d.Push();
    Run(467);
    EXPECT_EQ(d.NarrowText(first), "1 of 3");
    EXPECT_EQ(d.NarrowText(first + 1), "Total");
    EXPECT_EQ(d.Value(first + 2), 0); // a formula field shows no edit
    EXPECT_EQ(d.NarrowText(first + 3), "6");
    EXPECT_EQ(d.NarrowText(first + 4), "apple");
    EXPECT_EQ(d.Value(first + 5), 1);
    EXPECT_EQ(d.NarrowText(second), "2 of 3");
    EXPECT_EQ(d.Value(second + 1), 0);
    EXPECT_EQ(d.NarrowText(fresh), "New record");
    EXPECT_EQ(d.NarrowText(fresh + 1), "=B5*2");
    EXPECT_EQ(d.Value(fresh + 2), 0);
    // The 4 typed for record 1 is in B2, and C2 was calculated again from it: 4 * 2 = 8.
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
    // Two records: one for the changed quantity, one for the new row with its three cells
    // together.
    UndoAll(2);
    EXPECT_EQ(Sheet(), before);
}

// Moving through the form writes nothing by itself. The checks are an unchanged sheet and an empty
// undo stack, since a rewrite of equal text would show in the second only.
TEST_F(DataTools, DataFormWritesNothingWhenNothingChanged) {
    PutCells(CurrentBook, 0, kFruit);
    const SheetText before = Sheet();
    // The active cell is A3, in record 2, yet the form opens at record 1.
    Select(2, 0);
    DialogRun d;
    const size_t at = d.Next();
    d.Text(kDfPosition);
    d.SetText(kDfEdit, u"apple"); // the same text typed again
    // Next and Previous lead back to record 1; the three line-downs then pass records 2 and 3 and
    // stop at the new record, so the scroll bar reaches one place past the last record.
    d.Click(kDfNext)
        .Click(kDfPrevious)
        .Scroll(kDfScroll, SB_LINEDOWN)
        .Scroll(kDfScroll, SB_LINEDOWN)
        .Scroll(kDfScroll, SB_LINEDOWN);
    const size_t fresh = d.Next();
    d.Text(kDfPosition).Enabled(kDfNew);
    d.Click(kDfNew).Click(kDfClose); // an empty new record adds nothing
    d.Push();
    Run(467);
    EXPECT_EQ(d.NarrowText(at), "1 of 3"); // the list of the current region
    EXPECT_EQ(d.NarrowText(fresh), "New record");
    EXPECT_EQ(d.Value(fresh + 1), 1); // row 6 is free too
    EXPECT_EQ(Sheet(), before);
    EXPECT_EQ(UndoStack.count, 0);
}

// Deleting pear moves plum up within the list's columns, while A7 below the list keeps its place:
// whole sheet rows are not removed.
TEST_F(DataTools, DataFormDeletesARecordAndLeavesTheCellsBelowTheList) {
    PutCells(CurrentBook, 0, kFruit);
    const SheetText before = Sheet();
    Select(1, 0);
    DialogRun d;
    d.Click(kDfNext).Click(kDfDelete);
    const size_t after = d.Next();
    d.Text(kDfPosition).Text(kDfEdit);
    // Cancel closes the form but does not take the deletion back; only undo does.
    d.Cancel();
    d.Push();
    Run(467);
    EXPECT_EQ(d.NarrowText(after), "2 of 2");
    EXPECT_EQ(d.NarrowText(after + 1), "plum");
    // Row 4 is empty now, and plum's formula follows its cell from =B4*2 to =B3*2, giving 7 * 2 =
    // 14.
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
    // The search starts at record 1, passes pear and stops at plum, the one name that fits pl*.
    d.SetText(kDfEdit, u"pl*").Click(kDfNext);
    const size_t found = d.Next();
    d.Text(kDfPosition).Text(kDfEdit);
    d.Click(kDfPrevious); // nothing before plum matches: it stays
    const size_t stays = d.Next();
    d.Text(kDfPosition);
    // The name criterion pl* is still set, so both must hold: plum with 7 > 4 fits and the form
    // stays at record 3. Had pl* been dropped, this step would show the same, which is why the
    // next one clears it.
    d.Click(kDfCriteria).SetText(kDfEdit + 1, u">4").Ok(); // Enter finds from the current record on
    const size_t none = d.Next();
    d.Text(kDfPosition);
    // While the criteria are shown, the Delete button reads Clear, so this click empties the
    // criteria and removes no record; the empty undo stack at the end confirms it. Going back from
    // plum, pear with 5 > 4 is the first to fit.
    d.Click(kDfCriteria).Click(kDfDelete).SetText(kDfEdit + 1, u">4").Click(kDfPrevious);
    const size_t back = d.Next();
    d.Text(kDfPosition);
    d.Cancel();
    d.Push();
    Run(467);
    EXPECT_EQ(d.NarrowText(crit), "Criteria");
    EXPECT_EQ(d.NarrowText(crit + 1), "C&lear");
    EXPECT_EQ(d.Value(crit + 2), 0);
    EXPECT_EQ(d.NarrowText(found), "3 of 3");
    EXPECT_EQ(d.NarrowText(found + 1), "plum");
    EXPECT_EQ(d.NarrowText(stays), "3 of 3");
    EXPECT_EQ(d.NarrowText(none), "3 of 3");
    EXPECT_EQ(d.NarrowText(back), "2 of 3"); // pear, 5 > 4; Clear dropped "pl*"
    EXPECT_EQ(UndoStack.count, 0);
}

// Twelve fields, F0 to F11, with the values 0 to 11, are more than the form's edits can show at
// once, so the labels and values tell which field stands at the top.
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
    // The top field is F2 here. With nine edits, F3 is the last that can stand at the top, the
    // ninth then showing F11. The first click gets there, the Down button goes, and the second
    // click changes nothing.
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
    EXPECT_EQ(d.NarrowText(moved + 1), "F2");
    EXPECT_EQ(d.NarrowText(moved + 2), "2");
    EXPECT_EQ(d.Value(end), 0);
    EXPECT_EQ(d.NarrowText(end + 1), "11");

    // An Area is first row, last row, first column, last column, counted from 0: this one is
    // D2:E3, which reaches from the list's record into the row below. No form script is queued,
    // just the answer to the message, because the command is to refuse before the form opens.
    const Area merged{1, 2, 3, 4};
    AreaArrayAppendCopy(&ActiveGrid()->mergedAreas, &merged);
    TestPushAnswer(kModalMessageBox, IDOK);
    Run(467);
    EXPECT_TRUE(Shown("You cannot change part of a merged cell"));
}

// A list of six fruit with quantities, for the filters.
const SheetText kStock = {{"A1", "Name"}, {"B1", "Qty"}, {"A2", "apple"}, {"B2", "3"}, {"A3", "pear"}, {"B3", "8"},
                          {"A4", "plum"}, {"B4", "5"},   {"A5", "fig"},   {"B5", "1"}, {"A6", "pear"}, {"B6", "8"}};

// Adds the stock list and a view of its hidden rows. The quantities in rows 2 to 6 are 3, 8, 5, 1
// and 8; the expected texts of hidden rows follow from these.
struct Filters : DataTools {
    // The hidden rows among rows 2 to 8 (1-based), as a text "2 5".
    std::string Hidden() {
        std::string out;
        // The list ends at row 6. Rows 7 and 8 are looked at too, so that a filter hiding rows
        // below its list is noticed.
        for (i32 r = 1; r < 8; ++r) {
            RowProps p{};
            GetRowRecord(ActiveGrid(), r, &p);
            if (p.hidden) out += (out.empty() ? "" : " ") + std::to_string(r + 1);
        }
        return out;
    }
    // Neither filling the cells nor turning the filter on leaves an undo record, so the tests
    // count the dialogs' OKs alone.
    void FilterOn() {
        PutCells(CurrentBook, 0, kStock);
        Select(0, 0);
        Run(464);
        ASSERT_TRUE(IsAutoFilterMode(ActiveGrid()));
    }
};

TEST_F(Filters, CustomAutoFilterShowsAndWritesTheColumnsConditions) {
    FilterOn();
    // With no column named in AutoFilterDialogColumn, the dialog takes the active cell's column:
    // B3 gives Qty.
    Select(2, 1);
    DialogRun d;
    const size_t open = d.Next();
    d.Text(kCafShowRows).Selection(kCafOperator1).Checked(kCafAnd);
    d.Select(kCafOperator1, 4).SetText(kCafValue1, u"5").Ok();
    d.Push();
    Run(kCmdCustomAutoFilter);
    EXPECT_EQ(d.NarrowText(open), "Show rows where Qty");
    EXPECT_EQ(d.Value(open + 1), 1); // no condition yet: "equals" nothing
    EXPECT_EQ(d.Value(open + 2), BST_CHECKED);
    // Entry 4 is "at least": 3 in row 2 and 1 in row 5 are below 5 and go, while the 5 in row 4
    // stays.
    EXPECT_EQ(Hidden(), "2 5");
    const AutoFilterColumn* qty = ActiveGrid()->filterColumns.data[1];
    // The stored operator has its own numbering: list entry 4 is kept as 6.
    EXPECT_EQ(qty->condition1.op, u32(6));
    EXPECT_EQ(Narrow(qty->condition1.text), "5");

    // Reopened from the drop-down of the first column (the active cell
    // elsewhere): "ends with" written and read back, Or with a second
    // condition.
    Select(0, 3);
    // Names the column for the next dialog, counted from 0, over the active cell D1 outside the
    // list. The dialog sets it back to -1, after Cancel too, so it must be set again before every
    // opening that needs it.
    AutoFilterDialogColumn = 0;
    DialogRun e;
    e.Select(kCafOperator1, 9).SetText(kCafValue1, u"m").Check(kCafOr, 1);
    e.Select(kCafOperator2, 11).SetText(kCafValue2, u"ig").Ok();
    e.Push();
    Run(kCmdCustomAutoFilter);
    // The conditions of both columns must hold. The name condition lets plum and fig through, but
    // fig has a quantity of 1 and stays hidden by the Qty filter, so row 4 alone is shown.
    EXPECT_EQ(Hidden(), "2 3 5 6");
    const AutoFilterColumn* name = ActiveGrid()->filterColumns.data[0];
    EXPECT_EQ(Narrow(name->condition1.text), "*m");
    EXPECT_EQ(Narrow(name->condition2.text), "*ig*");
    EXPECT_EQ(name->orJoin, 1u);
    AutoFilterDialogColumn = 0;
    DialogRun again;
    const size_t shown = again.Next();
    again.Selection(kCafOperator1).Text(kCafValue1).Selection(kCafOperator2).Text(kCafValue2).Checked(kCafOr);
    again.Cancel();
    again.Push();
    Run(kCmdCustomAutoFilter);
    // The stars are taken off again on reading: "*m" comes back as entry 9 with "m", and "*ig*" as
    // entry 11 with "ig".
    EXPECT_EQ(again.Value(shown), 9);
    EXPECT_EQ(again.NarrowText(shown + 1), "m");
    EXPECT_EQ(again.Value(shown + 2), 11);
    EXPECT_EQ(again.NarrowText(shown + 3), "ig");
    EXPECT_EQ(again.Value(shown + 4), BST_CHECKED);
    EXPECT_EQ(Hidden(), "2 3 5 6"); // Cancel changed nothing
    EXPECT_EQ(AutoFilterDialogColumn, -1);
    // Each OK is one undo step: the first column's conditions go, then the
    // second's, with the rows they hid.
    Run(130);
    EXPECT_EQ(Hidden(), "2 5");
    EXPECT_EQ(ActiveGrid()->filterColumns.data[0]->condition1.kind, 0u);
    EXPECT_EQ(Narrow(ActiveGrid()->filterColumns.data[1]->condition1.text), "5");
    UndoAll(1);
    EXPECT_EQ(Hidden(), "");
    EXPECT_EQ(ActiveGrid()->filterColumns.data[1]->condition1.kind, 0u);
    EXPECT_TRUE(IsAutoFilterMode(ActiveGrid()));
}

TEST_F(Filters, CustomAutoFilterReadsStarsAsTheTextOperators) {
    FilterOn();
    // A stored condition, and the list entry and value the dialog must show for it. "=**" reads as
    // "begins with" a star, not as "contains" nothing, and a text without an operator reads as
    // "equals".
    struct Case {
        const char16_t* stored;
        INT_PTR entry;
        const char* value;
    } const kCases[] = {{u"=*x*", 11, "x"}, {u"<>*x*", 12, "x"}, {u"=x*", 7, "x"}, {u"<>*x", 10, "x"},
                        {u"=**", 7, "*"},   {u">=4", 4, "4"},    {u"x", 1, "x"}};
    for (const Case& c : kCases) {
        // The dialog is called directly with argument texts, so conditions can be tried that no
        // column of the sheet holds. Cancel returns 0.
        std::vector<std::u16string> args = {u"1", c.stored, u"1", u""};
        DialogRun d;
        const size_t at = d.Next();
        d.Selection(kCafOperator1).Text(kCafValue1).Cancel();
        d.Push();
        EXPECT_EQ(ShowCustomAutoFilterDialog(&args), 0);
        EXPECT_EQ(d.Value(at), c.entry) << Narrow(c.stored);
        EXPECT_EQ(d.NarrowText(at + 1), c.value) << Narrow(c.stored);
    }
}

TEST_F(Filters, Top10KeepsTheLargestValuesAndClampsItsCount) {
    FilterOn();
    // The typed count, the two list choices, the rows hidden and the count kept, which is held to
    // 1 to 500. One top item still keeps both pears, as they tie at 8. Fifty percent of the five
    // values keeps three: 8, 8 and 5.
    struct Case {
        const char16_t* count;
        INT_PTR which, unit;
        const char* hidden;
        i32 stored;
    } const kCases[] = {{u"2", 0, 0, "2 4 5", 2},
                        {u"1", 1, 0, "2 3 4 6", 1},
                        {u"900", 0, 0, "", 500},
                        {u"0", 0, 0, "2 4 5", 1},
                        {u"50", 0, 1, "2 5", 50}};
    for (const Case& c : kCases) {
        // The active cell is A1, in the Name column, so Qty has to be named here. Each pass
        // replaces the column's filter: the third hides nothing although the second hid four rows.
        AutoFilterDialogColumn = 1;
        DialogRun d;
        d.Select(kT10Which, c.which).SetText(kT10Count, c.count).Select(kT10Unit, c.unit).Ok();
        d.Push();
        Run(kCmdTop10AutoFilter);
        const AutoFilterColumn* qty = ActiveGrid()->filterColumns.data[1];
        // This is 1 for the smallest values as well; it tells that the column has such a filter,
        // not which end it keeps.
        EXPECT_EQ(qty->topMode, 1u);
        EXPECT_EQ(qty->count, c.stored) << Narrow(c.count);
        EXPECT_EQ(Hidden(), c.hidden) << Narrow(c.count);
    }
    AutoFilterDialogColumn = 1;
    DialogRun shown;
    const size_t at = shown.Next();
    shown.Selection(kT10Which).Text(kT10Count).Selection(kT10Unit).Cancel();
    shown.Push();
    Run(kCmdTop10AutoFilter);
    EXPECT_EQ(shown.Value(at), 0);
    EXPECT_EQ(shown.NarrowText(at + 1), "50");
    EXPECT_EQ(shown.Value(at + 2), 1);
    EXPECT_EQ(Hidden(), "2 5");
    Run(130); // back to the top item (the count of 0 became 1)
    EXPECT_EQ(Hidden(), "2 4 5");
    EXPECT_EQ(ActiveGrid()->filterColumns.data[1]->count, 1);
    // Five OKs less the one just undone; the cancelled dialog left no record.
    UndoAll(4);
    EXPECT_EQ(Hidden(), "");
    EXPECT_EQ(ActiveGrid()->filterColumns.data[1]->topMode, 0u);
}

TEST_F(Filters, AdvancedFilterInPlaceAndCopyWithTheirChecksAndUndo) {
    PutCells(CurrentBook, 0, kStock);
    // Column C stays empty to keep the criteria out of the region around the active cell, which
    // the dialog proposes as the list.
    PutCells(CurrentBook, 0, {{"D1", "Qty"}, {"D2", ">4"}});
    Select(2, 0);
    DialogRun d;
    const size_t open = d.Next();
    d.Text(kAfList).Checked(kAfInPlace).Enabled(kAfCopyTo).Focused(kAfList);
    d.SetText(kAfCriteria, u"D1:D2").Ok();
    d.Push();
    Run(466);
    EXPECT_EQ(d.NarrowText(open), "$A$1:$B$6");
    EXPECT_EQ(d.Value(open + 1), BST_CHECKED);
    EXPECT_EQ(d.Value(open + 2), 0);
    EXPECT_EQ(d.Value(open + 3), 1);
    // The condition is >4, so the 5 in row 4 passes and just 3 and 1 are hidden.
    EXPECT_EQ(Hidden(), "2 5");
    EXPECT_TRUE(IsAdvancedFilterMode(ActiveGrid()));
    EXPECT_EQ(ActiveGrid()->selection.lastRow, 5); // the list became the selection
    UndoAll(1);
    EXPECT_EQ(Hidden(), "");

    // Copying: without a copy-to range the dialog stays with the message;
    // unique records drop the second pear.
    const SheetText before = Sheet();
    DialogRun c;
    const size_t proposed = c.Next();
    c.Text(kAfCriteria);
    c.Check(kAfCopy, 1);
    const size_t enabled = c.Next();
    // The first OK fails on the empty copy-to range and the script goes on in the same dialog, so
    // one script holds both tries and one message answer is enough.
    c.Enabled(kAfCopyTo).Ok().Text(kAfCopyTo);
    c.SetText(kAfCopyTo, u"F1").Check(kAfUnique, 1).Ok();
    c.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    Run(466);
    // The filter has been undone by now, but the name it gave the criteria range outlives the
    // undo.
    EXPECT_EQ(c.NarrowText(proposed), "$D$1:$D$2"); // the Criteria name made by the first filter
    EXPECT_EQ(c.Value(enabled), 1);
    EXPECT_TRUE(Shown("Reference is not valid"));
    // F1 alone is given as the target, and the copy spreads from there over the list's two
    // columns, headings first.
    const SheetText copied = {{"F1", "Name"}, {"G1", "Qty"}, {"F2", "pear"}, {"G2", "8"}, {"F3", "plum"}, {"G3", "5"}};
    SheetText expected = before;
    expected.insert(copied.begin(), copied.end());
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(expected));
    EXPECT_EQ(Hidden(), "");
    UndoAll(1);
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));

    // In place, a list on another sheet is refused.
    DialogRun other;
    other.SetText(kAfList, u"Sheet2!A1:B6").Ok();
    const size_t stays = other.Next();
    // The refused reference is still in its field for the user to correct, and Cancel is needed to
    // leave the dialog.
    other.Text(kAfList).Cancel();
    other.Push();
    TestPushAnswer(kModalMessageBox, IDOK);
    Run(466);
    EXPECT_EQ(other.NarrowText(stays), "Sheet2!A1:B6");
}

TEST_F(Filters, ExtractCopiesTheSelectedRowsOfTheDatabaseToTheActiveCell) {
    PutCells(CurrentBook, 0, kStock);
    // A plain text criterion matches names that begin with it: p finds pear, plum and the second
    // pear.
    PutCells(CurrentBook, 0, {{"D1", "Name"}, {"D2", "p"}});
    const Area database{0, 5, 0, 1}, single{0, 0, 3, 3};
    // Extract takes its list and criteria from these built-in names, so they must be defined
    // before the call. The criteria start as D1 alone, a heading with no condition under it, which
    // is refused with -1 and a message before any dialog.
    ASSERT_TRUE(DefineBuiltinNameForArea(CurrentBook, 0, BuiltinDatabase, 0, &database));
    ASSERT_TRUE(DefineBuiltinNameForArea(CurrentBook, 0, BuiltinCriteria, 0, &single));
    FilterArgs args;
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(ExtractCommand(&args, ShowExtractDialog), -1);
    EXPECT_TRUE(Shown("Criteria range is not valid."));

    const Area criteria{0, 1, 3, 3};
    ASSERT_TRUE(DefineBuiltinNameForArea(CurrentBook, 0, BuiltinCriteria, 0, &criteria));
    const SheetText before = Sheet();
    // The copy starts at the active cell, A10, clear of the list and of the criteria.
    Select(9, 0);
    DialogRun d;
    const size_t at = d.Next();
    d.Checked(kExUnique).Check(kExUnique, 1).Ok();
    d.Push();
    args.clear();
    // The results are 1 for done, 0 for cancelled and -1 for refused. The dialog's choice of
    // unique records comes back as the text TRUE in the first argument.
    EXPECT_EQ(ExtractCommand(&args, ShowExtractDialog), 1);
    EXPECT_EQ(d.Value(at), BST_UNCHECKED);
    EXPECT_EQ(Narrow(args[0]), "TRUE");
    SheetText expected = before;
    for (const auto& [k, v] :
         SheetText{{"A10", "Name"}, {"B10", "Qty"}, {"A11", "pear"}, {"B11", "8"}, {"A12", "plum"}, {"B12", "5"}})
        expected[k] = v;
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(expected));
    UndoAll(1);
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));

    // Cancel copies nothing.
    DialogRun cancel;
    cancel.Cancel();
    cancel.Push();
    EXPECT_EQ(ExtractCommand(&args, ShowExtractDialog), 0);
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));
}

// The Advanced Filter command as a macro calls it, without the dialog:
// each argument list, its result, the message it shows and the hidden or
// copied rows; each done filter is undone.
TEST_F(Filters, AdvancedFilterArgumentsWithoutTheDialog) {
    // The arguments are the mode (1 in place, 2 copy), list, criteria, copy-to range and unique
    // flag. The order of the cases matters: the second fails because no Extract name exists yet,
    // while the seventh leaves the same range empty and uses the name made by the fifth. In place,
    // unique records also hide row 6, the second pear.
    struct Case {
        std::vector<std::u16string> args;
        i32 result;
        const char* message; // "" none
        const char* hidden;
        const char* copied; // the cells written at F1 and below
    } const kCases[] = {
        // Before any filter: no Criteria or Extract name to fill in.
        {{u"1", u"A1:B6", u"", u"", u""}, 1, "", "", ""},
        {{u"2", u"A1:B6", u"D1:D2", u"", u"FALSE"}, -1, "Reference is not valid", "", ""},
        {{u"1", u"A1:B6", u"D1:D2", u"", u"FALSE"}, 1, "", "2 5", ""},
        {{u"1", u"A1:B6", u"D1:D2", u"", u"TRUE"}, 1, "", "2 5 6", ""},
        {{u"2", u"A1:B6", u"D1:D2", u"F1", u"TRUE"}, 1, "", "", "F1=Name F2=pear F3=plum G1=Qty G2=8 G3=5 "},
        // The names the filters made fill the missing ranges.
        {{u"1", u"A1:B6", u"", u"", u"FALSE"}, 1, "", "2 5", ""},
        {{u"2", u"A1:B6", u"", u"", u"FALSE"}, 1, "", "", "F1=Name F2=pear F3=plum F4=pear G1=Qty G2=8 G3=5 G4=8 "},
        {{u"x", u"A1:B6", u"", u"", u"FALSE"}, -1, "", "", ""},
        {{u"3", u"A1:B6", u"", u"", u"FALSE"}, -1, "", "", ""},
        {{u"1", u"nowhere", u"", u"", u"FALSE"}, -1, "Reference is not valid", "", ""},
        {{u"1", u"A1:B6", u"D1:??", u"", u"FALSE"}, -1, "Reference is not valid", "", ""},
        {{u"1", u"A1:B6", u"D1:D2", u"", u"maybe"}, -1, "", "", ""},
        {{u"", u"A1:B6", u"D1:D2", u"", u"FALSE"}, -1, "", "", ""},
    };
    PutCells(CurrentBook, 0, kStock);
    PutCells(CurrentBook, 0, {{"D1", "Qty"}, {"D2", ">4"}});
    const SheetText before = Sheet();
    for (const Case& c : kCases) {
        // Stack and log start empty for each case, so UndoAll(1) and Shown see this case's record
        // and message and not those of an earlier one.
        ClearUndoStack();
        TestClearLog();
        if (c.message[0] != 0) TestPushAnswer(kModalMessageBox, IDOK);
        // The command takes a list it may change, so it gets a copy and the table keeps the
        // arguments for the failure texts.
        FilterArgs args = c.args;
        EXPECT_EQ(AdvancedFilterCommand(&args, nullptr), c.result) << Narrow(c.args[0] + c.args[1]);
        if (c.message[0] != 0) {
            EXPECT_TRUE(Shown(c.message)) << c.message;
        }
        EXPECT_EQ(Hidden(), c.hidden) << Narrow(c.args[1] + c.args[2]);
        // Gathers the cells that were not there before, in the order of their names as text, so
        // column F comes before G. Changes to older cells do not show here.
        std::string copied;
        for (const auto& [k, v] : Sheet())
            if (before.find(k) == before.end()) copied += k + "=" + v + " ";
        EXPECT_EQ(copied, c.copied);
        if (c.result == 1) UndoAll(1);
        // Checked after refused commands too, which must leave cells and rows as they were without
        // any undo.
        EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));
        EXPECT_EQ(Hidden(), "");
    }
}

} // namespace
