// Sorting ranges: the order of mixed kinds, stability, headers, case,
// descending keys, column sorts, formulas and comments that move with
// their rows, and the refusals that change nothing.
#include "editing/sort.h"
#include "insertdelete_fixture.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/undo.h"

namespace {

struct KeySpec {
    i32 offset;
    u32 descending;
};

struct SortCase {
    const char* what;
    SheetText before;
    const char* range;
    std::vector<KeySpec> keys;
    i32 byColumns;
    i32 hasHeader;
    i32 matchCase;
    SheetText after;
};

struct Sorting : SheetFixture {
    void SetSpec(const SortCase& c) {
        SortSpec* s = &Grid()->sortRequest;
        ClearSortSpec(s);
        s->range = ParseArea(c.range);
        s->byColumns = c.byColumns;
        s->hasHeader = c.hasHeader;
        s->matchCase = c.matchCase;
        for (const KeySpec& k : c.keys) {
            SortKey* key = NewSortKey();
            key->offset = k.offset;
            key->descending = k.descending;
            SortKeyArrayAppend(&s->keys, key);
        }
    }
};

// clang-format off
const SortCase kCases[] = {
    {"mixed kinds ascending: number, text, boolean, error, blank",
     {{"A1", "#N/A"}, {"A2", "TRUE"}, {"A3", "apple"}, {"A5", "5"}, {"B4", "blank"}},
     "A1:B5", {{0, 0}}, 0, 0, 0,
     {{"A1", "5"}, {"A2", "apple"}, {"A3", "TRUE"}, {"A4", "#N/A"}, {"B5", "blank"}}},
    {"mixed kinds descending: blanks stay last",
     {{"A1", "5"}, {"A2", "TRUE"}, {"A3", "apple"}, {"A5", "#N/A"}, {"B4", "blank"}},
     "A1:B5", {{0, 1}}, 0, 0, 0,
     {{"A1", "#N/A"}, {"A2", "TRUE"}, {"A3", "apple"}, {"A4", "5"}, {"B5", "blank"}}},
    {"equal keys keep their order",
     {{"A1", "2"}, {"B1", "x"}, {"A2", "1"}, {"B2", "y"}, {"A3", "2"}, {"B3", "z"}, {"A4", "1"}, {"B4", "w"}},
     "A1:B4", {{0, 0}}, 0, 0, 0,
     {{"A1", "1"}, {"B1", "y"}, {"A2", "1"}, {"B2", "w"}, {"A3", "2"}, {"B3", "x"}, {"A4", "2"}, {"B4", "z"}}},
    {"a header row stays in place",
     {{"A1", "Qty"}, {"A2", "3"}, {"A3", "1"}, {"A4", "2"}},
     "A1:A4", {{0, 0}}, 0, 1, 0,
     {{"A1", "Qty"}, {"A2", "1"}, {"A3", "2"}, {"A4", "3"}}},
    {"a and A are equal without case: order kept",
     {{"A1", "b"}, {"B1", "1"}, {"A2", "a"}, {"B2", "2"}, {"A3", "A"}, {"B3", "3"}},
     "A1:B3", {{0, 0}}, 0, 0, 0,
     {{"A1", "a"}, {"B1", "2"}, {"A2", "A"}, {"B2", "3"}, {"A3", "b"}, {"B3", "1"}}},
    {"case sensitive: a before A",
     {{"A1", "A"}, {"A2", "b"}, {"A3", "a"}},
     "A1:A3", {{0, 0}}, 0, 0, 1,
     {{"A1", "A"}, {"A2", "a"}, {"A3", "b"}}},
    {"second key breaks ties, descending",
     {{"A1", "1"}, {"B1", "5"}, {"A2", "1"}, {"B2", "9"}, {"A3", "0"}, {"B3", "7"}},
     "A1:B3", {{0, 0}, {1, 1}}, 0, 0, 0,
     {{"A1", "0"}, {"B1", "7"}, {"A2", "1"}, {"B2", "9"}, {"A3", "1"}, {"B3", "5"}}},
    {"a column sort by a key row; cells outside the range stay",
     {{"A1", "3"}, {"B1", "1"}, {"C1", "2"}, {"A2", "c"}, {"B2", "a"}, {"C2", "b"}, {"D1", "0"}},
     "A1:C2", {{0, 0}}, 1, 0, 0,
     {{"A1", "1"}, {"B1", "2"}, {"C1", "3"}, {"A2", "a"}, {"B2", "b"}, {"C2", "c"}, {"D1", "0"}}},
    {"relative references move with their row, absolute ones stay",
     {{"A2", "3"}, {"B2", "=C2*2+$C$1"}, {"A3", "1"}, {"A4", "2"}, {"C1", "10"}},
     "A2:B4", {{0, 0}}, 0, 0, 0,
     {{"A2", "1"}, {"A3", "2"}, {"A4", "3"}, {"B4", "=C4*2+$C$1"}, {"C1", "10"}}},
};
// clang-format on

TEST_F(Sorting, RangesSortByTheirKeys) {
    for (const SortCase& c : kCases) {
        SetUp();
        Put(c.before);
        SetSpec(c);
        ASSERT_EQ(SortRange(CurrentBook, 0), 1) << c.what;
        EXPECT_EQ(ShowSheet(Dump()), ShowSheet(c.after)) << c.what;
        ASSERT_EQ(UndoStack.count, 1);
        EXPECT_EQ(UndoStack.data[0]->code, UndoSort);
        // The record holds the permutation, and replaying it puts every cell back.
        ASSERT_TRUE(IsPermutationSortUndo(UndoStack.data[0])) << c.what;
        UndoSortPermutation(UndoStack.data[0]);
        EXPECT_EQ(ShowSheet(Dump()), ShowSheet(c.before)) << c.what;
        TearDown();
    }
}

TEST_F(Sorting, TheNearlyEqualNumbersKeepTheirExactOrder) {
    Put({{"A1", "=1+2^-52"}, {"A2", "1"}});
    SetSpec({"", {}, "A1:A2", {{0, 0}}, 0, 0, 0, {}});
    ASSERT_EQ(SortRange(CurrentBook, 0), 1);
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "1"}, {"A2", "=1+2^-52"}}));
}

// A key formula that is not calculated yet sorts by its calculated value,
// not by the stale one it holds (its relative reference moves with it).
TEST_F(Sorting, KeyFormulasAreCalculatedBeforeTheyAreCompared) {
    Put({{"A1", "=C1"}, {"A2", "=C2"}, {"B1", "one"}, {"B2", "two"}, {"C1", "5"}, {"C2", "1"}});
    for (const char* name : {"A1", "A2"}) {
        i32 r, col;
        ParseCellName(name, &r, &col);
        Cell* c = FindCell(Grid(), r, col);
        ASSERT_NE(c, nullptr);
        SetCellCalcNeeded(CurrentBook, 0, c);
        SetNumber(&c->value, name[1] == '1' ? 0 : 9); // the wrong order
    }
    SetSpec({"", {}, "A1:B2", {{0, 0}}, 0, 0, 0, {}});
    ASSERT_EQ(SortRange(CurrentBook, 0), 1);
    EXPECT_EQ(ShowSheet(Dump()),
              ShowSheet({{"A1", "=C1"}, {"A2", "=C2"}, {"B1", "two"}, {"B2", "one"}, {"C1", "5"}, {"C2", "1"}}));
}

TEST_F(Sorting, ASortWithoutKeysChangesNothing) {
    Put({{"A1", "2"}, {"A2", "1"}});
    SetSpec({"", {}, "A1:A2", {}, 0, 0, 0, {}});
    EXPECT_EQ(SortRange(CurrentBook, 0), 0);
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "2"}, {"A2", "1"}}));
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(Sorting, AMergedAreaOrArrayFormulaRefusesTheSort) {
    Put({{"A1", "2"}, {"A2", "1"}});
    Area* m = NewArea();
    *m = ParseArea("A1:B1");
    AreaArrayAppend(&Grid()->mergedAreas, m);
    SetSpec({"", {}, "A1:A2", {{0, 0}}, 0, 0, 0, {}});
    EXPECT_EQ(SortRange(CurrentBook, 0), 0);
    ASSERT_EQ(ShownMessages.size(), 1u);
    EXPECT_EQ(Narrow(ShownMessages[0]), "You cannot change part of a merged cell");
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "2"}, {"A2", "1"}}));
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(Sorting, AOneRowRangeMovesNothingButIsUndoable) {
    Put({{"A1", "2"}, {"B1", "1"}});
    SetSpec({"", {}, "A1:B1", {{0, 0}}, 0, 0, 0, {}});
    EXPECT_EQ(SortRange(CurrentBook, 0), 1);
    EXPECT_EQ(UndoStack.count, 1);
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "2"}, {"B1", "1"}}));
}

TEST_F(Sorting, ACommentMovesWithItsRow) {
    Put({{"A1", "2"}, {"A2", "1"}});
    DrawingObject* note = NewDrawingObject();
    note->objectType = ObjComment;
    note->noteRow = 0;
    note->noteColumn = 0;
    GrowArrayAppend(&Grid()->drawingObjects, note);
    SetSpec({"", {}, "A1:A2", {{0, 0}}, 0, 0, 0, {}});
    ASSERT_EQ(SortRange(CurrentBook, 0), 1);
    EXPECT_EQ(note->noteRow, 1);
}

TEST_F(Sorting, TheHeaderIsGuessedFromTheFirstTwoRows) {
    struct Case {
        SheetText cells;
        i32 header;
    };
    const Case cases[] = {
        {{{"A1", "Name"}, {"B1", "Qty"}, {"A2", "1"}, {"B2", "2"}}, 1},
        {{{"A1", "Name"}, {"B1", "Qty"}, {"A2", "x"}, {"B2", "y"}}, 0},
        {{{"A1", "Name"}, {"B1", "3"}, {"A2", "x"}, {"B2", "y"}}, 1},
        {{{"A1", "1"}}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Put(c.cells);
        Grid()->sortRequest.range = ParseArea("A1:B2");
        if (c.cells.size() == 1) Grid()->sortRequest.range = ParseArea("A1:B1");
        GuessSortHeader(CurrentBook, 0);
        EXPECT_EQ(Grid()->sortRequest.hasHeader, c.header) << ShowSheet(c.cells);
        TearDown();
    }
}

TEST_F(Sorting, TheRangeIsTheCurrentRegionAroundOneCell) {
    Put({{"B2", "1"}, {"B3", "2"}, {"C3", "3"}, {"E9", "x"}});
    Grid()->selection = ParseArea("B2");
    InitSortRange(CurrentBook, 0);
    const Area& r = Grid()->sortRequest.range;
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 2);
    EXPECT_EQ(r.firstColumn, 1);
    EXPECT_EQ(r.lastColumn, 2);
}

} // namespace
