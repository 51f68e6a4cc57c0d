// Finding the array formula that holds a cell in a long list: the answer
// of the list's index is the first formula in list order whose area holds
// the cell, as a look at every entry gives, while entries are appended,
// deleted, cleared, copied and moved in place.
#include <gtest/gtest.h>

#include <random>

#include "model/formularecords.h"

namespace {

ArrayFormula* EveryEntry(const ArrayFormulaArray* list, i32 row, i32 col) {
    for (i32 i = 0; i < list->count; ++i)
        if (AreaContainsCell(&list->data[i]->area, row, col)) return list->data[i];
    return nullptr;
}

void Add(ArrayFormulaArray* list, const Area& a) {
    ArrayFormula* f = NewArrayFormula();
    f->area = a;
    ASSERT_TRUE(ArrayFormulaArrayAppend(list, f));
}

// Every cell of a window around the areas, and random cells, give the
// answer of a look at every entry.
void ExpectSameAnswers(const ArrayFormulaArray* list, std::mt19937* random, const char* step) {
    for (i32 r = 0; r < 80; ++r)
        for (i32 c = 0; c < 40; ++c) ASSERT_EQ(EveryEntry(list, r, c), ArrayFormulaArrayFindCell(list, r, c)) << step;
    std::uniform_int_distribution<i32> row(0, 1048575), col(0, 16383);
    for (i32 k = 0; k < 2000; ++k) {
        const i32 r = row(*random), c = col(*random);
        ASSERT_EQ(EveryEntry(list, r, c), ArrayFormulaArrayFindCell(list, r, c)) << step;
    }
}

TEST(ArrayFormulaLookup, TheIndexAnswersAsALookAtEveryEntry) {
    std::mt19937 random(7);
    std::uniform_int_distribution<i32> row(0, 70), col(0, 30), size(0, 3);
    ArrayFormulaArray list{};
    // Small areas, some overlapping (the first in the list is the answer),
    // an area over whole columns and one over many blocks.
    for (i32 i = 0; i < 300; ++i) {
        const i32 r = row(random), c = col(random);
        Add(&list, Area{r, r + size(random), c, c + size(random)});
    }
    Add(&list, Area{0, 1048575, 35, 36});
    Add(&list, Area{40, 200, 0, 60});
    ExpectSameAnswers(&list, &random, "made");

    // Appended one by one between look-ups, as a reader does.
    for (i32 i = 0; i < 50; ++i) {
        Add(&list, Area{75 + i % 5, 76 + i % 5, i % 40, i % 40});
        ASSERT_EQ(EveryEntry(&list, 76, i % 40), ArrayFormulaArrayFindCell(&list, 76, i % 40));
    }
    ExpectSameAnswers(&list, &random, "appended");

    for (i32 i = 0; i < 40; ++i) ArrayFormulaArrayDelete(&list, (i * 37) % list.count);
    ExpectSameAnswers(&list, &random, "deleted");

    // Deleted and appended again: as many entries as before.
    const i32 count = list.count;
    ArrayFormulaArrayDelete(&list, 3);
    Add(&list, Area{5, 6, 5, 6});
    ASSERT_EQ(count, list.count);
    ExpectSameAnswers(&list, &random, "replaced");

    // Areas moved in place, as inserting cells moves them.
    for (i32 i = 0; i < list.count; i += 3) OffsetArea(&list.data[i]->area, 2, 1);
    NoteArrayFormulaAreasMoved();
    ExpectSameAnswers(&list, &random, "moved");

    ArrayFormulaArray copy{};
    ASSERT_TRUE(ArrayFormulaArrayCopy(&copy, &list));
    ExpectSameAnswers(&copy, &random, "copied");
    ArrayFormulaArrayClear(&copy, 1);

    ArrayFormulaArrayClear(&list, 0);
    EXPECT_EQ(nullptr, ArrayFormulaArrayFindCell(&list, 5, 5));
    for (i32 i = 0; i < 40; ++i) Add(&list, Area{i, i, 0, 0});
    ExpectSameAnswers(&list, &random, "cleared and filled");
    ArrayFormulaArrayClear(&list, 1);
}

} // namespace
