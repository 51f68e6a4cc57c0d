// AutoFilter conditions and the filters built on them: which rows each
// kind of condition leaves shown, custom filters with AND and OR, top and
// bottom thresholds, the advanced filter in place and by copying, and the
// row records that showing rows again leaves.
#include "editing/autofilter.h"
#include "editing/criteria.h"
#include "insertdelete_fixture.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/undo.h"

namespace {

// Checks filter conditions at two levels. The criteria tests parse a condition text and match it
// against single cell values without a workbook; the fixture tests run whole filters over a small
// list and read the outcome back as the rows still visible. Both levels share this helper, which
// zeroes a criterion, parses into it and hands it over by value, so whoever receives it also has
// to release its text. In the sheet tests the filter state lives in the grid, and a filter column
// edited by hand takes effect only at the next ApplyAutoFilter.
FilterCriterion Crit(const char16_t* text) {
    FilterCriterion c{};
    ParseFilterCriterion(&c, text);
    return c;
}

TEST(FilterCriteria, OperatorsAndTheirTexts) {
    struct Case {
        const char16_t* text;
        u32 op;
        const char* value;
    };
    // The last text starts with the full-width greater-than sign, which has to be read like the
    // plain one.
    const Case cases[] = {{u">=10", FilterGreaterEqual, "10"}, {u"<>x", FilterNotEqual, "x"},
                          {u"<=a", FilterLessEqual, "a"},      {u"<b", FilterLess, "b"},
                          {u">b", FilterGreater, "b"},         {u"=", FilterEqual, ""},
                          {u"abc", FilterEqual, "abc"},        {u"\uFF1E5", FilterGreater, "5"}};
    for (const Case& c : cases) {
        FilterCriterion f = Crit(c.text);
        EXPECT_EQ(f.kind, FilterCompare);
        EXPECT_EQ(f.op, c.op) << Narrow(c.text);
        EXPECT_EQ(Narrow(f.text), c.value);
        char16_t* back = FormatFilterCriterion(&f);
        // Formatting writes the operator out, so "abc" comes back as "=abc" while "=" stays "=".
        // The full-width case needs its own literal because it comes back as plain ">5".
        EXPECT_EQ(Narrow(back), (c.op == FilterEqual && c.text[0] != u'=' ? "=" : "") +
                                    std::string(c.text[0] == 0xFF1E ? ">5" : Narrow(c.text)));
        // The formatted text is a block of its own, separate from the criterion, so both are freed
        // in each round.
        FreeBlock(&back);
        ClearFilterCriterion(&f);
    }
}

TEST(FilterCriteria, CellsAgainstConditions) {
    struct Case {
        const char16_t* criterion;
        const char16_t* text; // null: an empty cell
        i32 isNumber;
        double number;
        i32 pass;
    };
    // Equality goes by the number and inequality by the shown text: a cell showing 5.00 passes
    // both "=5" and "<>5", and only one showing 5 fails "<>5". An empty cell passes "=" and "<>x"
    // but not ">=x", and a text never passes ">4".
    const Case cases[] = {
        {u"=", nullptr, 0, 0, 1},    {u"=", u"a", 0, 0, 0},      {u"<>", u"a", 0, 0, 1},     {u"<>", nullptr, 0, 0, 0},
        {u"<>x", nullptr, 0, 0, 1},  {u"=5", u"5.00", 1, 5, 1},  {u"<>5", u"5.00", 1, 5, 1}, {u"<>5", u"5", 1, 5, 0},
        {u">4", u"5", 1, 5, 1},      {u">4", u"x", 0, 0, 0},     {u">b", u"C", 0, 0, 1},     {u">b", u"a", 0, 0, 0},
        {u"=a*", u"Apple", 0, 0, 1}, {u"<=10", u"10", 1, 10, 1}, {u"<10", u"10", 1, 10, 0},  {u">=x", nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FilterCriterion f = Crit(c.criterion);
        EXPECT_EQ(MatchFilterCriterion(&f, c.text, c.text == nullptr, c.isNumber, c.number), c.pass)
            << Narrow(c.criterion) << " on " << (c.text ? Narrow(c.text) : "(empty)");
        ClearFilterCriterion(&f);
    }
    // These two kinds carry no operator or text, so they are built directly and need no clearing.
    FilterCriterion blanks{FilterBlanks, 0, nullptr}, nonBlanks{FilterNonBlanks, 0, nullptr};
    EXPECT_EQ(MatchFilterCriterion(&blanks, nullptr, 1, 0, 0), 1);
    EXPECT_EQ(MatchFilterCriterion(&nonBlanks, nullptr, 1, 0, 0), 0);
}

struct Filters : SheetFixture {
    void SetUp() override {
        SheetFixture::SetUp();
        // A header and five rows: name, quantity (row 5 without one).
        Put({{"A1", "Name"},
             {"B1", "Qty"},
             {"A2", "apple"},
             {"B2", "5"},
             {"A3", "pear"},
             {"B3", "12"},
             {"A4", "Apricot"},
             {"B4", "7"},
             {"A5", "plum"},
             {"A6", "kiwi"},
             {"B6", "x"}});
        // Custom passes no range. With only A1 selected, the filter still comes to cover the whole
        // list A1:B6.
        Grid()->selection = ParseArea("A1");
    }
    // Lists the visible data rows by their sheet numbers, one digit each: index 1 is row 2, so
    // "24" means that rows 2 and 4 are shown. The header row is not looked at.
    std::string Shown() {
        std::string s;
        for (i32 r = 1; r <= 5; ++r)
            if (!IsRowHidden(Grid(), r)) s += std::to_string(r + 1);
        return s;
    }
    // Takes the arguments by value because the command wants a pointer to a vector it may change.
    // They are the field counted from 1, a condition, then optionally 1 for AND or 2 for OR and a
    // second condition.
    i32 Custom(std::vector<std::u16string> args) { return RunCustomAutoFilter(&args); }
};

TEST_F(Filters, CustomConditionsShowTheRowsThatPass) {
    struct Case {
        std::vector<std::u16string> args;
        const char* shown; // the data rows left visible
    };
    // The quantities are 5, 12, 7, none and x. ">5" AND "<10" leaves only the 7 in row 4, while
    // ">5" OR "<6" leaves all three numbers, rows 2 to 4.
    const Case cases[] = {
        {{u"1", u"=a*"}, "24"},
        {{u"1", u"=a*", u"2", u"=p*"}, "2345"},
        {{u"2", u">5", u"1", u"<10"}, "4"},
        {{u"2", u">5", u"2", u"<6"}, "234"},
        {{u"2", u"="}, "5"},
        {{u"2", u"<>"}, "2346"},
        {{u"1", u"<>apple"}, "3456"},
        {{u"1", u">b"}, "356"},
    };
    for (const Case& c : cases) {
        // Every case gets a freshly built sheet, so no filter or hidden row of one case can reach
        // the next.
        SetUp();
        ASSERT_EQ(Custom(c.args), 1);
        EXPECT_TRUE(IsAutoFilterMode(Grid()));
        EXPECT_EQ(Shown(), c.shown) << Narrow(c.args[1]);
        TearDown();
    }
}

TEST_F(Filters, ReapplyingStartsFromEveryRow) {
    ASSERT_EQ(Custom({u"2", u">6"}), 1);
    EXPECT_EQ(Shown(), "34");
    // Row 2 was hidden by the first filter. It can only appear here if the second run tests all
    // rows again and not just those still visible.
    ASSERT_EQ(Custom({u"2", u"<6"}), 1);
    EXPECT_EQ(Shown(), "2");
    Area f{};
    // The area is zero-based and inclusive, so 5 and 1 mean row 6 and column B: hidden rows do not
    // shrink it.
    ASSERT_TRUE(GetFilterDatabaseArea(CurrentBook, 0, &f));
    EXPECT_EQ(f.lastRow, 5);
    EXPECT_EQ(f.lastColumn, 1);
}

TEST_F(Filters, AFieldOrOperationOutOfRangeChangesNothing) {
    // The list has two columns, so fields 0 and 3 are both outside it; an empty or non-numeric
    // field and an operation other than 1 or 2 are refused as well.
    for (const auto& args : std::vector<std::vector<std::u16string>>{
             {u"0", u">1"}, {u"3", u">1"}, {u"", u">1"}, {u"1", u">1", u"3"}, {u"x", u"1"}}) {
        EXPECT_EQ(Custom(args), -1);
        EXPECT_EQ(Shown(), "23456");
    }
}

TEST_F(Filters, TopModeHidesEveryCellThatIsNotANumber) {
    // An empty condition turns the filter on without hiding anything, which creates the column
    // records that are edited below.
    ASSERT_EQ(Custom({u"2", u""}), 1);
    AutoFilterColumn* col = Grid()->filterColumns.data[1];
    col->topMode = 1;
    col->top = 1;
    // The threshold itself passes in both directions: top keeps 12 and 7 (rows 3 and 4), bottom
    // keeps 5 and 7 (rows 2 and 4). The empty cell and the x are hidden both times.
    col->threshold = 7;
    ApplyAutoFilter(CurrentBook, 0);
    EXPECT_EQ(Shown(), "34");
    col->top = 0;
    ApplyAutoFilter(CurrentBook, 0);
    EXPECT_EQ(Shown(), "24");
}

TEST_F(Filters, AHeaderOnlyRangeHidesNothing) {
    ASSERT_TRUE(TurnOnAutoFilter(CurrentBook, 0, Rng("A1:B1")));
    // No row holds zzz, so if the filter reached past its header the rows below would disappear.
    Grid()->filterColumns.data[0]->condition1 = Crit(u"=zzz");
    ApplyAutoFilter(CurrentBook, 0);
    EXPECT_EQ(Shown(), "23456");
}

TEST_F(Filters, AdvancedFilterInPlaceAndByCopying) {
    Put({{"D1", "Qty"}, {"D2", ">6"}});
    // The leading 1 filters in place and the 2 further down copies. The flag before the criteria
    // and the target area is 1 when that area is given and 0 when it is left empty.
    AdvancedFilterSpec request{1, {CurrentBook, 0, ParseArea("A1:B6")}, 1, {CurrentBook, 0, ParseArea("D1:D2")}, 0, {},
                               0};
    RunAdvancedFilter(&request);
    EXPECT_EQ(Shown(), "34");
    EXPECT_TRUE(IsAdvancedFilterMode(Grid()));
    // The criteria range is remembered as a built-in name after the run.
    EXPECT_NE(FindBuiltinName(&book->names, 0, BuiltinCriteria), nullptr);

    // An empty criteria row selects every row, and the mode stays off.
    Put({{"D2", ""}});
    // The same request is used again; the criteria cells are read anew on each run.
    RunAdvancedFilter(&request);
    EXPECT_EQ(Shown(), "23456");
    EXPECT_FALSE(IsAnyFilterMode(Grid()));

    // This row repeats row 2 except for case, and the last 1 of the new request keeps such repeats
    // out of the copy.
    Put({{"A7", "APPLE"}, {"B7", "5"}});
    request =
        AdvancedFilterSpec{2, {CurrentBook, 0, ParseArea("A1:B7")}, 0, {}, 1, {CurrentBook, 0, ParseArea("F1")}, 1};
    RunAdvancedFilter(&request);
    SheetText d = Dump();
    std::string copied;
    // Reads F1:F7. The seventh cell is missing from the dump and reads as an empty text, which
    // gives the double comma at the end and shows that APPLE was not copied.
    for (i32 r = 1; r <= 7; ++r) copied += d[CellName(r - 1, 5)] + ",";
    EXPECT_EQ(copied, "Name,apple,pear,Apricot,plum,kiwi,,");
    // Each filter is one undo step: the two in place and the copy.
    EXPECT_EQ(UndoStack.count, 3);
}

TEST_F(Filters, ShowingRowsAgainDropsThePlainRecords) {
    RowProps tall{};
    // Reading the row's current properties first means that only the fields set below differ from
    // the defaults.
    GetRowRecord(Grid(), 2, &tall);
    tall.height = 600;
    tall.customHeight = 1;
    tall.hidden = 1;
    RowInfoArraySet(&Grid()->rows, 2, &tall);
    RowProps plain{};
    GetRowRecord(Grid(), 3, &plain);
    plain.hidden = 1;
    RowInfoArraySet(&Grid()->rows, 3, &plain);
    // The last argument asks for an undo record. Row 3 keeps its record because of its own height,
    // while row 4 had nothing but the hidden flag and loses it.
    UnhideRows(CurrentBook, 0, Rng("1:10"), 1);
    ASSERT_EQ(Grid()->rows.count, 1);
    EXPECT_EQ(Grid()->rows.data[0]->row, 2);
    EXPECT_EQ(Grid()->rows.data[0]->props.hidden, 0u);
    EXPECT_EQ(UndoStack.data[0]->code, UndoUnhideRows);

    // Over a hidden default every row of the area gets a visible record.
    Grid()->rowsHiddenByDefault = 1;
    UnhideRows(CurrentBook, 0, Rng("5:6"), 0);
    EXPECT_FALSE(IsRowHidden(Grid(), 4));
    EXPECT_FALSE(IsRowHidden(Grid(), 5));
    // Row 7 lies outside the area and has no record, so it still follows the hidden default.
    EXPECT_TRUE(IsRowHidden(Grid(), 6));
}

} // namespace
