// Area arithmetic and area lists.
#include "foundation/area.h"
#include "foundation/arealist.h"

#include <gtest/gtest.h>

#include <vector>

static bool operator==(const Area& a, const Area& b) { return AreasEqual(&a, &b); }

namespace {

Area A(i32 r1, i32 r2, i32 c1, i32 c2) { return Area{r1, r2, c1, c2}; }

std::vector<Area> Contents(const AreaArray* list) {
    std::vector<Area> out;
    for (i32 i = 0; i < list->count; ++i) out.push_back(*list->data[i]);
    return out;
}

void Fill(AreaArray* list, std::initializer_list<Area> areas) {
    for (const Area& a : areas) ASSERT_GT(AreaArrayAppendCopy(list, &a), 0);
}

TEST(AreaTest, IntersectTable) {
    struct Case {
        Area a, b;
        i32 result;
        Area out;
    } cases[] = {
        {A(0, 1, 0, 1), A(2, 3, 2, 3), 0, A(2, 1, 2, 1)}, // A1:B2 and C3:D4 do not meet
        {A(0, 2, 0, 2), A(1, 3, 1, 3), 1, A(1, 2, 1, 2)}, // A1:C3 and B2:D4 meet in B2:C3
        {A(0, 0, 0, 0), A(0, 0, 0, 0), 1, A(0, 0, 0, 0)},
        {A(0, MaxRow, 3, 3), A(5, 5, 0, MaxColumn), 1, A(5, 5, 3, 3)},
    };
    for (const Case& c : cases) {
        Area out;
        EXPECT_EQ(IntersectAreas(&c.a, &c.b, &out), c.result);
        EXPECT_TRUE(out == c.out);
    }
}

TEST(AreaTest, SubtractTable) {
    const Area row = A(0, 0, 0, 3); // A1:D1
    struct Case {
        Area a, b;
        i32 result;
        Area out;
    } cases[] = {
        {row, A(0, 0, 0, 1), 1, A(0, 0, 2, 3)},           // minus A1:B1 gives C1:D1
        {row, A(0, 0, 2, 3), 1, A(0, 0, 0, 1)},           // minus C1:D1 gives A1:B1
        {row, A(0, 0, 1, 2), 1, row},                     // a hole in the middle keeps A1:D1
        {row, A(0, 0, 0, 3), 0, row},                     // nothing left
        {row, A(5, 6, 5, 6), 1, row},                     // no overlap
        {A(0, 5, 0, 0), A(0, 1, 0, 9), 1, A(2, 5, 0, 0)}, // top rows cut from a column
        {A(0, 5, 0, 0), A(4, 9, 0, 0), 1, A(0, 3, 0, 0)}, // bottom rows cut
        {A(0, 5, 0, 5), A(0, 1, 0, 1), 1, A(0, 5, 0, 5)}, // a corner stays
    };
    for (const Case& c : cases) {
        Area out;
        EXPECT_EQ(SubtractArea(&c.a, &c.b, &out), c.result);
        EXPECT_TRUE(out == c.out) << out.firstRow << " " << out.lastRow << " " << out.firstColumn << " "
                                  << out.lastColumn;
    }
}

TEST(AreaTest, NormaliseTransposeAndPredicates) {
    Area a = A(5, 2, 7, 3);
    NormalizeArea(&a);
    EXPECT_TRUE(a == A(2, 5, 3, 7));

    Area b = A(0, 0, 1, 3); // B1:D1
    TransposeMoveArea(&b, 0, 0, 0, 0);
    EXPECT_TRUE(b == A(1, 3, 0, 0)); // A2:A4

    Area whole;
    SetWholeSheet(&whole);
    EXPECT_TRUE(IsWholeColumnArea(&whole));
    EXPECT_TRUE(IsWholeRowArea(&whole));
    EXPECT_EQ(AreaRowCount(&whole), SheetRows);
    EXPECT_EQ(AreaColumnCount(&whole), SheetColumns);
    Area one = A(3, 3, 4, 4);
    EXPECT_TRUE(IsSingleCellArea(&one));
    EXPECT_FALSE(IsMultiCellArea(&one));
    EXPECT_TRUE(AreaContainsCell(&whole, MaxRow, MaxColumn));
    EXPECT_FALSE(AreaContainsCell(&one, 3, 5));
}

TEST(AreaListTest, MergeJoinsFullEdgesOnly) {
    AreaArray list{};
    Fill(&list, {A(0, 0, 0, 3), A(1, 1, 0, 3)});
    AreaArrayMerge(&list);
    EXPECT_EQ(Contents(&list), (std::vector<Area>{A(0, 1, 0, 3)}));
    Fill(&list, {A(0, 1, 4, 5)});
    AreaArrayMerge(&list);
    EXPECT_EQ(Contents(&list), (std::vector<Area>{A(0, 1, 0, 5)}));
    AreaArrayClear(&list, 1);

    Fill(&list, {A(0, 5, 0, 0), A(3, 9, 0, 0), A(0, 0, 2, 3), A(1, 1, 2, 2)});
    AreaArrayMerge(&list); // overlapping and part-edge areas stay apart
    EXPECT_EQ(list.count, 4);
    AreaArrayClear(&list, 1);
}

// The join of touching areas as a walk over pairs: the first area that has
// a partner after it takes the first such partner, and the walk starts
// again.  The merge must make the same joins in the same order.
std::vector<Area> MergedByWalk(std::vector<Area> v) {
    auto join = [](Area* a, const Area& b) {
        if (a->firstColumn == b.firstColumn && a->lastColumn == b.lastColumn) {
            if (b.lastRow + 1 == a->firstRow) return a->firstRow = b.firstRow, true;
            if (b.firstRow == a->lastRow + 1) return a->lastRow = b.lastRow, true;
        } else if (a->firstRow == b.firstRow && a->lastRow == b.lastRow) {
            if (b.lastColumn + 1 == a->firstColumn) return a->firstColumn = b.firstColumn, true;
            if (b.firstColumn == a->lastColumn + 1) return a->lastColumn = b.lastColumn, true;
        }
        return false;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < v.size() && !joined; ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (join(&v[i], v[j])) {
                    v.erase(v.begin() + std::ptrdiff_t(j));
                    joined = true;
                    break;
                }
    }
    return v;
}

TEST(AreaListTest, MergeMakesTheJoinsOfTheWalkOverPairs) {
    // Lists of small areas on a 6 x 6 grid, with repeats and overlaps, in
    // many orders: cells, strips and blocks meet in every way.
    u32 seed = 12345;
    auto next = [&](u32 n) {
        seed = seed * 1103515245u + 12345u;
        return i32((seed >> 16) % n);
    };
    for (i32 k = 0; k < 3000; ++k) {
        std::vector<Area> areas;
        // Short lists are walked as they stand; longer ones go through the
        // index of edges.
        const i32 n = 1 + next(k % 2 == 0 ? 24 : 90);
        for (i32 i = 0; i < n; ++i) {
            const i32 r = next(6), c = next(6);
            areas.push_back(A(r, r + (next(3) == 0 ? next(3) : 0), c, c + (next(3) == 0 ? next(3) : 0)));
        }
        AreaArray list{};
        for (const Area& a : areas) ASSERT_GT(AreaArrayAppendCopy(&list, &a), 0);
        AreaArrayMerge(&list);
        EXPECT_EQ(Contents(&list), MergedByWalk(areas)) << "case " << k;
        AreaArrayClear(&list, 1);
    }
}

// A long list of single cells in blocks, as an OpenDocument file gives the
// cells of a rule one by one: each block becomes one area.
TEST(AreaListTest, MergeJoinsLongListsOfCellsIntoTheirBlocks) {
    AreaArray list{};
    for (i32 block = 0; block < 100; ++block)
        for (i32 r = 0; r < 150; ++r) {
            const Area cell = A(block * 300 + r, block * 300 + r, 0, 0);
            ASSERT_GT(AreaArrayAppendCopy(&list, &cell), 0);
        }
    AreaArrayMerge(&list);
    ASSERT_EQ(list.count, 100);
    for (i32 block = 0; block < 100; ++block)
        EXPECT_EQ(*list.data[block], A(block * 300, block * 300 + 149, 0, 0)) << block;
    AreaArrayClear(&list, 1);
}

// Rows of a cell and a strip beside it, as a rule over a column of values
// and the empty places next to them comes from a file: the rows join into
// one area.
TEST(AreaListTest, MergeJoinsRowsOfTwoPiecesIntoOneArea) {
    AreaArray list{};
    for (i32 r = 0; r < 2000; ++r) {
        const Area cell = A(r, r, 0, 0), strip = A(r, r, 1, 2);
        ASSERT_GT(AreaArrayAppendCopy(&list, &cell), 0);
        ASSERT_GT(AreaArrayAppendCopy(&list, &strip), 0);
    }
    AreaArrayMerge(&list);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(*list.data[0], A(0, 1999, 0, 2));
    AreaArrayClear(&list, 1);
}

TEST(AreaListTest, CutTo) {
    AreaArray list{};
    Fill(&list, {A(0, 9, 0, 9)});
    Area bound = A(3, 5, 3, 5);
    AreaArrayCutTo(&list, 0, &bound);
    EXPECT_EQ(Contents(&list),
              (std::vector<Area>{A(3, 5, 3, 5), A(0, 9, 0, 2), A(0, 9, 6, 9), A(0, 2, 3, 5), A(6, 9, 3, 5)}));
    Area b;
    AreaArrayBounds(&list, &b);
    EXPECT_TRUE(b == A(0, 9, 0, 9));
    AreaArrayClear(&list, 1);
}

TEST(AreaListTest, SortAndFind) {
    AreaArray list{};
    Fill(&list, {A(5, 6, 0, 0), A(0, 1, 3, 3), A(0, 0, 1, 1)});
    AreaArraySort(&list);
    EXPECT_EQ(Contents(&list), (std::vector<Area>{A(0, 0, 1, 1), A(0, 1, 3, 3), A(5, 6, 0, 0)}));
    EXPECT_EQ(AreaArrayFindSorted(&list, 1, 3), list.data[1]);
    EXPECT_EQ(AreaArrayFindSorted(&list, 2, 0), nullptr); // stops at the area starting at row 5
    EXPECT_EQ(AreaArrayFindCell(&list, 6, 0), list.data[2]);
    EXPECT_EQ(AreaArrayFindCell(&list, 7, 0), nullptr);

    AreaArray copy{};
    AreaArrayCopy(&copy, &list);
    EXPECT_EQ(Contents(&copy), Contents(&list));
    EXPECT_NE(copy.data[0], list.data[0]);
    AreaArrayClear(&copy, 1);
    AreaArrayClear(&list, 1);
}

} // namespace
