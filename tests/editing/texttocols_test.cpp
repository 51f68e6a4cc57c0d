// Text to Columns: fields at delimiters with qualifiers and runs, fixed
// widths, skipped and text columns, the question before overwriting, and
// the refusals of the selection.
#include "editing/paste.h"
#include "editing/texttocols.h"
#include "insertdelete_fixture.h"
#include "model/undo.h"

namespace {

struct TextToColumns : SheetFixture {
    SheetText Split(const SheetText& cells, const char* column, TextToColumnsState s) {
        Put(cells);
        const Area a = ParseArea(column);
        if (s.delimited)
            MeasureDelimitedColumns(&s, CurrentBook, 0, &a);
        else if (s.widths.empty())
            MeasureFixedWidthColumn(&s, CurrentBook, 0, &a);
        EXPECT_EQ(ParseTextToColumns(&s, CurrentBook, 0, &a), 1);
        return Dump();
    }
};

TEST_F(TextToColumns, DelimitedSplits) {
    struct Case {
        const char* what;
        SheetText cells;
        u32 flags;
        std::vector<i32> formats;
        SheetText after;
    };
    const Case cases[] = {
        {"commas, a shorter second row",
         {{"A1", "a,b,c"}, {"A2", "d"}},
         SplitAtComma,
         {},
         {{"A1", "a"}, {"B1", "b"}, {"C1", "c"}, {"A2", "d"}}},
        {"a quoted field keeps its comma and a doubled quote",
         {{"A1", "\"Smith, \"\"J\"\"\",42"}},
         SplitAtComma | SplitQuoteDouble,
         {},
         {{"A1", "Smith, \"J\""}, {"B1", "42"}}},
        {"a run of delimiters as one", {{"A1", "x,,y"}}, SplitAtComma | SplitRunsAsOne, {}, {{"A1", "x"}, {"B1", "y"}}},
        {"an empty field without it", {{"A1", "x,,y"}}, SplitAtComma, {}, {{"A1", "x"}, {"C1", "y"}}},
        {"a skipped column leaves no gap", {{"A1", "1;2;3"}}, SplitAtSemicolon, {0, 3, 0}, {{"A1", "1"}, {"B1", "3"}}},
        {"a text column keeps leading zeros", {{"A1", "007 008"}}, SplitAtSpace, {1, 0}, {{"A1", "007"}, {"B1", "8"}}},
    };
    for (const Case& c : cases) {
        SetUp();
        TextToColumnsState s{};
        s.flags = c.flags;
        s.delimited = 1;
        s.formats = c.formats;
        EXPECT_EQ(ShowSheet(Split(c.cells, "A1:A2", s)), ShowSheet(c.after)) << c.what;
        TearDown();
    }
}

// The fields of a plain text, split into columns or pasted, keep every
// digit of their numbers; typed, the same texts keep 15.
TEST_F(TextToColumns, PlainTextNumbersKeepEveryDigit) {
    const auto numberAt = [](i32 row, i32 column) {
        const Cell* c = FindCell(SheetGridOf(SheetAt(CurrentBook, 0)), row, column);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -1.0;
    };
    TextToColumnsState s{};
    s.flags = SplitAtSemicolon;
    s.delimited = 1;
    Split({{"A1", "1.4142135623730951;0.30000000000000004;1,234.5678901234567;7%"}}, "A1:A1", s);
    EXPECT_EQ(numberAt(0, 0), 1.4142135623730951);
    EXPECT_EQ(numberAt(0, 1), 0.30000000000000004);
    EXPECT_EQ(numberAt(0, 2), 1234.5678901234567);
    EXPECT_EQ(numberAt(0, 3), 0.07);
    ASSERT_EQ(PasteText(u"1.4142135623730951\t0.30000000000000004\r\nx\t0.14285714285714285\r\n", CurrentBook,
                        0, Rng("A3"), 0),
              1);
    EXPECT_EQ(numberAt(2, 0), 1.4142135623730951);
    EXPECT_EQ(numberAt(2, 1), 0.30000000000000004);
    EXPECT_EQ(numberAt(3, 1), 1.0 / 7);
    Put({{"A6", "1.4142135623730951"}});
    EXPECT_EQ(numberAt(5, 0), 1.41421356237309);
}

TEST_F(TextToColumns, FixedWidthDropsWhatIsBeyondTheLastColumn) {
    TextToColumnsState s{};
    s.columns = 2;
    s.widths = {2, 3};
    EXPECT_EQ(ShowSheet(Split({{"A1", "abcdefg"}, {"A2", "xy"}}, "A1:A2", s)),
              ShowSheet({{"A1", "ab"}, {"B1", "cde"}, {"A2", "xy"}}));
}

TEST_F(TextToColumns, FieldsAreAtLeastFourWide) {
    Put({{"A1", "ab,abcdef"}});
    TextToColumnsState s{};
    s.flags = SplitAtComma;
    s.delimited = 1;
    const Area a = ParseArea("A1");
    MeasureDelimitedColumns(&s, CurrentBook, 0, &a);
    EXPECT_EQ(s.widths, (std::vector<i32>{4, 6}));
    EXPECT_EQ(s.totalWidth, 10);
}

TEST_F(TextToColumns, ReplacingCellsAsksFirstAndUndoKeepsThem) {
    Put({{"A1", "a,b"}, {"B1", "keep"}});
    TextToColumnsState s{};
    s.flags = SplitAtComma;
    s.delimited = 1;
    const Area a = ParseArea("A1");
    MeasureDelimitedColumns(&s, CurrentBook, 0, &a);
    // The fixture's host answers OK.
    EXPECT_EQ(ParseTextToColumns(&s, CurrentBook, 0, &a), 1);
    ASSERT_EQ(ShownMessages.size(), 1u);
    EXPECT_EQ(Narrow(ShownMessages[0]), "Do you want to replace the contents of the destination cells?");
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "a"}, {"B1", "b"}}));
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(ShowSheet(DumpCells(CurrentBook, &UndoStack.data[0]->snapshot.cells)),
              ShowSheet({{"A1", "a,b"}, {"B1", "keep"}}));
}

TEST_F(TextToColumns, TheSelectionMustBeOneColumnWithData) {
    EXPECT_EQ(CheckTextToColumnsSelection(CurrentBook, 0, Rng("A1:B2")), 1);
    EXPECT_EQ(CheckTextToColumnsSelection(CurrentBook, 0, Rng("A1:A2")), 2);
    ASSERT_EQ(ShownMessages.size(), 2u);
    EXPECT_EQ(Narrow(ShownMessages[0]), "Selection must be a single column");
    EXPECT_EQ(Narrow(ShownMessages[1]), "No data was selected to parse");
}

} // namespace
