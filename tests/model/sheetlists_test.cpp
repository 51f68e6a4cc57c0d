// Per-sheet lists over areas: trimming, hyperlink modes, pasting from a
// snapshot, merging, and the array and merged-cell checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/memory.h"
#include "model/sheetlists.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "tests/model/message_host.h"

namespace {

// Checks how validations, hyperlinks, array formulas and merged areas react when an area is
// cleared, pasted or merged. Each test appends entries straight to the lists of a new grid, calls
// one operation and reads the lists back. Checks that warn the user open a message box, which the
// test host answers from a queue, so an answer must be pushed before the call that needs it.
struct ListsTest : ::testing::Test {
    SheetGrid* g = nullptr;
    void SetUp() override {
        TestResetWindowSystem(0, 0);
        InstallMessageBoxHost();
        g = NewSheetGrid();
    }
    void TearDown() override {
        FreeSheetGrid(&g);
        ResetAppHost();
        // Must come before the answers are cleared. An answer still waiting means that a box the
        // test expected never opened.
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        TestClearLog();
    }
    static DataValidation* MakeValidation(u32 op, std::vector<Area> areas) {
        DataValidation* v = NewDataValidation();
        v->rule.type = ValidateWhole;
        v->rule.op = op;
        for (const Area& a : areas) AreaArrayAppendCopy(&v->areas, &a);
        return v;
    }
    // Overlapping areas are counted twice, so an exact total together with Covers shows that the
    // pieces do not overlap. The cast comes before the product because a whole sheet has 1048576 *
    // 16384 cells, too many for 32 bits.
    static i64 CellCount(const AreaArray* list) {
        i64 n = 0;
        for (i32 i = 0; i < list->count; ++i) n += i64(AreaRowCount(list->data[i])) * AreaColumnCount(list->data[i]);
        return n;
    }
    static i32 Covers(const AreaArray* list, i32 r, i32 c) { return AreaArrayFindCell(list, r, c) != nullptr; }
    Hyperlink* AddLink(u32 kind, Area a) {
        Hyperlink* h = NewHyperlink();
        h->kind = kind;
        h->area = a;
        SetWideString(&h->target, u"http://example.invalid/");
        GrowArrayAppend(&g->hyperlinks, h);
        return h;
    }
};

TEST_F(ListsTest, ClearingCutsTheAreaOutOfAValidation) {
    GrowArrayAppend(&g->validations, MakeValidation(ValidateEqual, {Area{0, 3, 0, 3}}));
    const Area hole = {1, 2, 1, 2};
    ClearSheetListsInArea(g, &hole, ListValidations, 0);
    ASSERT_EQ(g->validations.count, 1);
    const AreaArray* areas = &g->validations.data[0]->areas;
    // 16 cells less the 4 of the hole; the loop below checks that the right ones are left.
    EXPECT_EQ(CellCount(areas), 12);
    for (i32 r = 0; r < 4; ++r)
        for (i32 c = 0; c < 4; ++c) EXPECT_EQ(Covers(areas, r, c), !(r >= 1 && r <= 2 && c >= 1 && c <= 2));
    const Area all = {0, 3, 0, 3};
    ClearSheetListsInArea(g, &all, ListValidations, 0);
    // A validation whose last area is cut away is removed itself, not kept with an empty list.
    EXPECT_EQ(g->validations.count, 0);
}

TEST_F(ListsTest, HyperlinkModesDecideWhatAClearDeletes) {
    AddLink(1, Area{0, 0, 0, 1}); // stored on A1:B1
    const Area a1 = {0, 0, 0, 0};
    const Area a1c1 = {0, 0, 0, 2};
    // A link of kind 1 goes only in mode 1, and only when the cleared area covers all of it: A1
    // alone does not cover A1:B1, A1:C1 does. Mode 0 leaves it even then. The loop below shows
    // that kind 0 goes in modes 0 to 2.
    DeleteHyperlinksInArea(g, &a1, 1);
    EXPECT_EQ(g->hyperlinks.count, 1);
    DeleteHyperlinksInArea(g, &a1c1, 0);
    EXPECT_EQ(g->hyperlinks.count, 1);
    DeleteHyperlinksInArea(g, &a1c1, 1);
    EXPECT_EQ(g->hyperlinks.count, 0);
    for (i32 mode = 0; mode < 3; ++mode) {
        AddLink(0, a1);
        DeleteHyperlinksInArea(g, &a1, mode);
        EXPECT_EQ(g->hyperlinks.count, 0) << mode;
    }
}

TEST_F(ListsTest, ATransposedPasteMergesIntoAnEqualRule) {
    GrowArrayAppend(&g->validations, MakeValidation(ValidateEqual, {Area{0, 0, 4, 4}})); // E1
    RangeSnapshot snap = {};
    snap.area = Area{0, 1, 0, 1};                                                          // A1:B2
    GrowArrayAppend(&snap.validations, MakeValidation(ValidateEqual, {Area{0, 1, 0, 0}})); // A1:A2
    // Transposing turns A1:A2 into A1:B1, and the shift by two columns makes it C1:D1. It touches
    // E1 of an equal rule, so both join into the one area C1:E1.
    PasteSnapshotLists(g, &snap, {.dCols = 2, .transposed = 1}, 0, ListValidations);
    ASSERT_EQ(g->validations.count, 1);
    const AreaArray* areas = &g->validations.data[0]->areas;
    ASSERT_EQ(areas->count, 1);
    const Area expected = {0, 0, 2, 4};
    EXPECT_TRUE(AreasEqual(areas->data[0], &expected));
    ReleaseRangeSnapshot(&snap);
}

TEST_F(ListsTest, EqualRulesAreMergedAndDifferentOnesKept) {
    GrowArrayAppend(&g->validations, MakeValidation(ValidateEqual, {Area{0, 0, 0, 0}}));
    GrowArrayAppend(&g->validations, MakeValidation(ValidateLess, {Area{5, 5, 5, 5}}));
    GrowArrayAppend(&g->validations, MakeValidation(ValidateEqual, {Area{1, 1, 0, 0}}));
    MergeEqualValidations(g);
    ASSERT_EQ(g->validations.count, 2);
    // The third rule is folded into the first, and A1 and A2 become one area. The rule that
    // differs keeps its place after it, at index 1.
    ASSERT_EQ(g->validations.data[0]->areas.count, 1);
    EXPECT_EQ(g->validations.data[0]->areas.data[0]->lastRow, 1);
    EXPECT_EQ(FindValidationAt(g, 1, 0), 0);
    EXPECT_EQ(FindValidationAt(g, 5, 5), 1);
    EXPECT_EQ(FindValidationAt(g, 9, 9), -1);
}

TEST_F(ListsTest, ArraysAndMergedCellsRefuseToBeSplit) {
    ArrayFormula* f = NewArrayFormula();
    f->area = Area{0, 1, 0, 1};
    ArrayFormulaArrayAppend(&g->arrayFormulas, f);
    const Area whole = {0, 3, 0, 3};
    const Area half = {0, 0, 0, 3};
    // The array lies wholly inside, so no box opens and no answer is pushed.
    EXPECT_EQ(WarnIfAreaSplitsArray(g, &whole), 0);
    TestPushAnswer(kModalMessageBox, IDOK);
    // Row 0 alone cuts through the array, which covers rows 0 and 1.
    EXPECT_EQ(WarnIfAreaSplitsArray(g, &half), 1);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->text, u"You cannot change part of an array");
    TestPushAnswer(kModalMessageBox, IDOK);
    // This check is stricter: touching the array is enough, even when the area holds all of it.
    EXPECT_EQ(WarnIfAreaMeetsArray(g, &whole), 1);

    const Area merged = {4, 4, 0, 2};
    ASSERT_TRUE(AddMergedArea(g, &merged));
    EXPECT_TRUE(IsSingleCellOrMergedArea(g, &merged));
    const Area part = {4, 4, 0, 0};
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(WarnIfAreaSplitsMerged(g, &part), 1);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->text, u"You cannot change part of a merged cell");
    EXPECT_EQ(AreaMeetsMergedCells(g, &part, 0), 1);
    ClearSheetListsInArea(g, &whole, ListArrayFormulas | ListMergedAreas, 0);
    EXPECT_EQ(g->arrayFormulas.count, 0);
    EXPECT_EQ(g->mergedAreas.count, 1); // not wholly inside A1:D4
}

} // namespace
