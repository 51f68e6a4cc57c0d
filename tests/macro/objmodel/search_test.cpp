// Range.Find, Replace, Sort, AutoFilter and AdvancedFilter from macros,
// checked through the cells found and what the sheet holds afterwards.
#include "editing/findreplace.h"
#include "foundation/memory.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Each test starts from a five-row list in A1:B5 of the first sheet plus one cell outside it.
// Macro bodies then run through Check, which compares the text left in s and the error number. The
// cases of a test share one sheet and one set of find options, so a case can depend on what an
// earlier one left behind, and reordering them changes the expected results.
class RangeSearch : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        // A list with a header: name, amount.
        const char16_t* rows[5][2] = {
            {u"Name", u"Amount"}, {u"pear", u"3"}, {u"Apple", u"10"}, {u"fig", u"7"}, {u"apple pie", u"1"}};
        for (i32 r = 0; r < 5; ++r)
            for (i32 c = 0; c < 2; ++c) Put(0, r, c, rows[r][c]);
        // E10 holds the same word as A3 but lies apart from the list, so a result of $E$10 tells a
        // search of the sheet from one kept to A1:B5.
        Put(0, 9, 4, u"Apple");
        // Columns as wide as the program makes them (a column of width 0 is hidden).
        Book()->defaultColumnWidth = 8 * 256;
        Grid()->ownDefaultColumnWidth = 8 * 256;
        // FindSettings outlives a macro, so known values are set here; the expected order A3, A5,
        // E10 needs a search by rows over partial matches.
        ClearFindOptions();
        FindSettings.lookIn = FindInValues;
        FindSettings.searchOrder = FindByRows;
    }
    // A test can leave LookAt or MatchCase set, and the next user of the options would inherit
    // them.
    void TearDown() override {
        ClearFindOptions();
        ObjectModelFixture::TearDown();
    }
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
};

// Going by rows from A1, "apple" is met in A3, A5 (apple pie) and E10. With whole cells asked for,
// A5 drops out, so the search after A3 goes on to E10. Matching case leaves only A5 in lower case.
// Backwards from A3 there is no match in rows 1 and 2, so the search wraps round to E10.
TEST_F(RangeSearch, Find) {
    const MacroCase cases[] = {
        // One cell searches the whole sheet; a block only itself.
        {u"s = Range(\"A1\").Find(\"apple\").Address", "$A$3", 0},
        {u"s = Range(\"A1\").Find(\"apple\", After:=Range(\"A3\")).Address", "$A$5", 0},
        {u"s = Range(\"D1:F20\").Find(\"apple\").Address", "$E$10", 0},
        {u"s = Range(\"A1:B5\").Find(\"zzz\") Is Nothing", "TRUE", 0},
        {u"s = Range(\"A1\").Find(\"apple\", LookAt:=1).Address", "$A$3", 0},
        // Whole-cell matching stays for a later Find without LookAt.
        {u"s = Range(\"A1\").Find(\"apple\", After:=Range(\"A3\")).Address", "$E$10", 0},
        {u"s = Range(\"A1\").Find(\"apple\", LookAt:=2, MatchCase:=True).Address", "$A$5", 0},
        // MatchCase is off again when left out.
        {u"s = Range(\"A1\").Find(\"APPLE\").Address", "$A$3", 0},
        {u"s = Range(\"A1\").Find(\"apple\", SearchDirection:=3).Address", "", 5},
        {u"s = Range(\"A1\").Find(\"apple\", LookIn:=7).Address", "", 5},
        {u"s = Range(\"A1\").Find(\"apple\", After:=5).Address", "", 13},
        {u"s = Range(\"A3:A3\").Find(\"Apple\", SearchDirection:=2).Address", "$E$10", 0},
        {u"s = Range(\"B1:B5\").Find(7, LookIn:=-4163).Address", "$B$4", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

// The replacement ignores case and works inside a cell: Apple becomes plum and apple pie becomes
// plum pie. E10 keeps its text because it is outside the block.
TEST_F(RangeSearch, Replace) {
    const MacroCase cases[] = {
        {u"Range(\"A1:A5\").Replace \"apple\", \"plum\": s = Range(\"A3\").Value & \"|\" & Range(\"A5\").Value & "
         u"\"|\" & Range(\"E10\").Value",
         "plum|plum pie|Apple", 0},
        {u"Range(\"A1:A5\").Replace \"p\", \"q\", LookAt:=3", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeSearch, SortByKeysAndOrders) {
    const MacroCase cases[] = {
        {u"s = Range(\"A1:B5\").Sort(Key1:=Range(\"B1\"), Order1:=2, Header:=1)", "TRUE", 0},
        {u"s = Range(\"A2\").Value & Range(\"A3\").Value & Range(\"A1\").Value", "AppleFigName", 0},
    };
    // Compare case-insensitively written texts: the engine keeps the cells.
    const auto o1 = RunBody(cases[0].body);
    EXPECT_EQ(o1.text, "TRUE");
    EXPECT_EQ(o1.error, 0);
    // Descending amounts 10, 7, 3, 1 give Apple, fig, pear, apple pie, while the header row stays
    // on top.
    EXPECT_EQ(CellText(0, 1, 0), "Apple");
    EXPECT_EQ(CellText(0, 2, 0), "fig");
    EXPECT_EQ(CellText(0, 4, 0), "apple pie");
    EXPECT_EQ(CellText(0, 0, 0), "Name");
    // These sorts leave out the header row. A key outside the block or on another sheet gives
    // error 5, and a key that is no range gives error 13.
    const MacroCase more[] = {
        {u"s = Range(\"A2:B5\").Sort(Key1:=Range(\"A2\"), Orientation:=1)", "TRUE", 0},
        {u"s = Range(\"A2:B5\").Sort(Key1:=Range(\"C2\"))", "", 5},
        {u"s = Range(\"A2:B5\").Sort(Key1:=Worksheets(2).Range(\"A2\"))", "", 5},
        {u"s = Range(\"A2:B5\").Sort(Key1:=3)", "", 13},
        {u"s = Range(\"A2:B5\").Sort(Header:=5)", "", 5},
        {u"s = Range(\"A2:B5\").Sort(Order1:=2)", "TRUE", 0},
    };
    for (const MacroCase& c : more) Check(c);
    // The last case gives an order but no key. The names are still ascending here, so that call
    // returned TRUE without reversing them.
    EXPECT_EQ(CellText(0, 1, 0), "Apple");
    EXPECT_EQ(CellText(0, 2, 0), "apple pie");
    EXPECT_EQ(CellText(0, 3, 0), "fig");
    EXPECT_EQ(CellText(0, 4, 0), "pear");
    EXPECT_EQ(Grid()->sortRequest.keys.count, 0);
    EXPECT_EQ(Grid()->sortRequest.byColumns, 0);
}

// AutoFilter is a switch, and the operands of & are read from left to right, so AutoFilterMode
// shows the state after the call. From A1 the range grows to the whole list, A1:B5. The second
// call turns the filter off even though it passes a criterion.
TEST_F(RangeSearch, AutoFilterTurnsOnAndOff) {
    const MacroCase cases[] = {
        {u"s = Range(\"A1\").AutoFilter & ActiveSheet.AutoFilterMode & ActiveSheet.AutoFilter.Range.Address",
         "TRUETRUE$A$1:$B$5", 0},
        {u"s = Range(\"A1\").AutoFilter(1, \">5\") & ActiveSheet.AutoFilterMode", "TRUEFALSE", 0},
        {u"s = Range(\"E10\").AutoFilter & ActiveSheet.AutoFilterMode", "TRUEFALSE", 0},
        {u"s = Range(\"A1\").AdvancedFilter(3)", "", 5},
        {u"Range(\"A1:B5\").AdvancedFilter 1, Range(\"E9:E10\")", "", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeSearch, AutoFilterObjectsReadCriteriaAndHideRows) {
    Check({u"s = Range(\"A1\").AutoFilter & ActiveSheet.AutoFilter.Filters.Count", "TRUE2", 0});
    // Amount > 5, as the drop-down list would set it.
    ASSERT_EQ(Grid()->filterColumns.count, 2);
    // Index 1 here is Filters(2) in a macro, the Amount column.
    AutoFilterColumn* amount = Grid()->filterColumns.data[1];
    amount->condition1.kind = 6;
    amount->condition1.op = 4;
    SetWideString(&amount->condition1.text, u"5");
    // Writing the condition hides nothing until ApplyFilter runs. Of the amounts 3, 10, 7, 1 in
    // rows 2 to 5, only 10 and 7 pass, so rows 2 and 5 are hidden. The text ">57" is the criterion
    // ">5" followed by operator 7. An index is cut to a whole number: 1.9 finds filter 1, and 0.9
    // becomes 0 and fails with error 9.
    const MacroCase cases[] = {
        {u"ActiveSheet.AutoFilter.ApplyFilter: s = ActiveSheet.FilterMode & ActiveSheet.AutoFilter.FilterMode",
         "TRUETRUE", 0},
        {u"s = Rows(2).Hidden & Rows(3).Hidden & Rows(4).Hidden & Rows(5).Hidden", "TRUEFALSEFALSETRUE", 0},
        {u"s = ActiveSheet.AutoFilter.Filters(2).Criteria1 & ActiveSheet.AutoFilter.Filters(2).Operator", ">57", 0},
        {u"s = ActiveSheet.AutoFilter.Filters(1.9).On & ActiveSheet.AutoFilter.Filters(1).Criteria1", "FALSE", 0},
        {u"s = ActiveSheet.AutoFilter.Filters(0.9).On", "", 9},
        {u"s = ActiveSheet.AutoFilter.Filters(1).Count", "", 1004},
        {u"s = ActiveSheet.AutoFilter.Filters(2).Count & ActiveSheet.AutoFilter.Range.Address", "1$A$1:$B$5", 0},
        {u"ActiveSheet.ShowAllData: s = Rows(2).Hidden & ActiveSheet.AutoFilter.Filters(2).On", "FALSEFALSE", 0},
        {u"ActiveSheet.AutoFilterMode = False: s = ActiveSheet.AutoFilter Is Nothing", "TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeSearch, SortObjectBuildsAndRunsTheRequest) {
    // Key B1 reads back as B2:B5 because the header row is taken off; the final 1 in that text is
    // the orientation. Setting Priority to 1 moves the second field to the front, so the first key
    // is then in column 1. A field held in a variable fails with 1004 once the list is cleared.
    const MacroCase cases[] = {
        {u"ActiveSheet.Sort.SortFields.Add Range(\"B2\")", "", 5},
        {u"With ActiveSheet.Sort: .SetRange Range(\"A1:B5\"): .Header = 1: .SortFields.Clear: "
         u".SortFields.Add Key:=Range(\"B1\"), Order:=2: .Apply: s = .SortFields.Count & .Rng.Address: End With",
         "1$A$1:$B$5", 0},
        {u"s = ActiveSheet.Sort.SortFields(1).Key.Address & ActiveSheet.Sort.Orientation", "$B$2:$B$51", 0},
        {u"ActiveSheet.Sort.SortFields.Add Range(\"A1\"), Order:=3", "", 5},
        {u"s = ActiveSheet.Sort.SortFields.Count", "2", 0},
        {u"ActiveSheet.Sort.SortFields(2).Priority = 1: s = ActiveSheet.Sort.SortFields(1).Key.Column", "1", 0},
        {u"ActiveSheet.Sort.SortFields(2).Priority = 4", "", 5},
        {u"ActiveSheet.Sort.SortFields(3).Order = 2", "", 9},
        {u"ActiveSheet.Sort.Header = 7", "", 5},
        {u"Set f = ActiveSheet.Sort.SortFields(2): ActiveSheet.Sort.SortFields.Clear: s = f.Order", "", 1004},
    };
    for (const MacroCase& c : cases) Check(c);
    // The rows still stand in the order of the one Apply, by descending amount; changing fields
    // afterwards does not sort again.
    EXPECT_EQ(CellText(0, 1, 0), "Apple");
    EXPECT_EQ(CellText(0, 4, 0), "apple pie");
}

} // namespace
