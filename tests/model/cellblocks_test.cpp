// The blocks of cell records: slots reused, blocks released when their last
// record comes back, records given back on other threads than the one that
// took them, a thread that ends before its records do, and running out;
// the blocks of packed formula parts; the spare blocks given back when a
// large sheet or workbook closes.
#include "model/cellblocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "foundation/memory.h"
#include "model/cell.h"
#include "model/formulaarena.h"
#include "model/workbook.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

CellBlockCounts Counts() {
    CellBlockCounts c{};
    GetCellBlockCounts(&c);
    return c;
}

std::vector<Cell*> TakeMany(i32 n) {
    std::vector<Cell*> cells;
    for (i32 i = 0; i < n; ++i) {
        Cell* c = TakeCellRecord();
        if (c == nullptr) break;
        c->row = i;
        cells.push_back(c);
    }
    return cells;
}

void GiveAllBack(std::vector<Cell*>* cells) {
    for (Cell* c : *cells) GiveBackCellRecord(c);
    cells->clear();
}

TEST(CellBlocks, RecordsAreZeroedAndAFreedSlotIsTakenAgain) {
    Cell* a = TakeCellRecord();
    ASSERT_NE(a, nullptr);
    a->row = 7;
    a->format = 3;
    a->detailWords = 1;
    a->column = 9;
    GiveBackCellRecord(a);
    Cell* b = TakeCellRecord();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->row, 0);
    EXPECT_EQ(b->format, 0u);
    EXPECT_EQ(CellDetailOf(b), nullptr);
    EXPECT_EQ(b->column, 0);
    Cell* c = TakeCellRecord();
    EXPECT_NE(c, b);
    GiveBackCellRecord(b);
    GiveBackCellRecord(c);
    GiveBackCellRecord(nullptr);
}

TEST(CellBlocks, BlocksGoWhenTheirLastRecordComesBack) {
    const CellBlockCounts before = Counts();
    std::vector<Cell*> cells = TakeMany(3 * CellsPerBlock());
    ASSERT_EQ(i32(cells.size()), 3 * CellsPerBlock());
    const CellBlockCounts full = Counts();
    EXPECT_GE(full.blocks, before.blocks + 2);
    EXPECT_EQ(full.liveCells, before.liveCells + 3 * CellsPerBlock());
    GiveAllBack(&cells);
    // The emptied blocks are kept for reuse, and not counted as in use.
    const CellBlockCounts emptied = Counts();
    EXPECT_GE(emptied.spareBlocks, 2);
    EXPECT_LE(emptied.blockBytes, before.blockBytes + i64(CellBlockBytes));
    ReleaseSpareCellBlocks();
    const CellBlockCounts after = Counts();
    EXPECT_EQ(after.liveCells, before.liveCells);
    EXPECT_EQ(after.spareBlocks, 0);
    // The current block stays: one more than before at most.
    EXPECT_LE(after.blocks, before.blocks + 1);
}

TEST(CellBlocks, RecordsComeBackOnOtherThreads) {
    const CellBlockCounts before = Counts();
    constexpr i32 N = 70000;
    // Taken here, given back on a helper.
    std::vector<Cell*> mine = TakeMany(N);
    ASSERT_EQ(i32(mine.size()), N);
    std::thread back([&] { GiveAllBack(&mine); });
    back.join();
    // Taken on helpers that keep going and on one that ends first, given
    // back here.
    std::vector<Cell*> theirs;
    std::thread take([&] { theirs = TakeMany(N); });
    take.join();
    ASSERT_EQ(i32(theirs.size()), N);
    for (i32 i = 0; i < N; ++i) EXPECT_EQ(theirs[size_t(i)]->row, i);
    GiveAllBack(&theirs);
    // Two helpers give records back to each other while both take more.
    std::vector<Cell*> left, right;
    std::thread one([&] { left = TakeMany(N); });
    std::thread two([&] { right = TakeMany(N); });
    one.join();
    two.join();
    std::thread three([&] {
        GiveAllBack(&right);
        std::vector<Cell*> more = TakeMany(1000);
        GiveAllBack(&more);
    });
    std::thread four([&] {
        GiveAllBack(&left);
        std::vector<Cell*> more = TakeMany(1000);
        GiveAllBack(&more);
    });
    three.join();
    four.join();
    // The slots given back to the main thread's pool from elsewhere are
    // taken in when its current block runs out.
    std::vector<Cell*> again = TakeMany(2 * CellsPerBlock());
    GiveAllBack(&again);
    ReleaseSpareCellBlocks();
    const CellBlockCounts after = Counts();
    EXPECT_EQ(after.liveCells, before.liveCells);
    // The pools of the ended threads keep no block; this thread's keeps its
    // current one.
    EXPECT_LE(after.blocks, before.blocks + 1);
}

TEST(CellBlocks, NoBlockLeftIsOutOfMemory) {
    ReleaseSpareCellBlocks();
    const CellBlockCounts before = Counts();
    const i32 reports = OutOfMemoryReports();
    SetCellBlockLimit(before.blocks);
    constexpr i32 Many = 1 << 24;
    std::vector<Cell*> cells = TakeMany(Many);
    EXPECT_LT(i32(cells.size()), Many);
    EXPECT_EQ(OutOfMemoryReports(), reports + 1);
    // The cell store's record: NewCell is null too, and the readers' append
    // gives null without storing anything.
    if constexpr (CellRecordsInBlocks) {
        EXPECT_EQ(NewCell(), nullptr);
        CellArray list{};
        CellValue v{};
        EXPECT_EQ(CellArrayAppendNew(&list, {0, 0}, 0, &v, nullptr, nullptr), nullptr);
        EXPECT_EQ(list.count, 0);
        CellArrayClear(&list, 1);
    }
    SetCellBlockLimit(-1);
    Cell* more = TakeCellRecord();
    EXPECT_NE(more, nullptr);
    GiveBackCellRecord(more);
    GiveAllBack(&cells);
    ReleaseSpareCellBlocks();
    EXPECT_EQ(Counts().liveCells, before.liveCells);
}

// The parts of a block outlive the thread that carved them; the block goes
// with the last of them.  A part too large for a block is left to the heap.
TEST(FormulaArena, ABlockGoesWithItsLastPartAndItsThread) {
    const i64 before = FormulaArenaBlocks();
    EXPECT_EQ(TakeFormulaArenaPart(u32(FormulaArenaBytes)), nullptr);
    EXPECT_EQ(TakeFormulaArenaPart(0), nullptr);
    std::vector<void*> parts;
    std::thread carve([&] {
        for (i32 i = 0; i < 40000; ++i) {
            void* p = TakeFormulaArenaPart(u32(40 + i % 90));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(uintptr_t(p) % 8, 0u);
            memset(p, i & 0xFF, 40);
            parts.push_back(p);
        }
    });
    carve.join();
    EXPECT_GE(FormulaArenaBlocks(), before + 2);
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(*static_cast<u8*>(parts[i]), u8(i & 0xFF)) << i;
    std::thread back([&] {
        for (size_t i = 0; i < parts.size(); i += 2) GiveBackFormulaArenaPart(parts[i]);
    });
    for (size_t i = 1; i < parts.size(); i += 2) GiveBackFormulaArenaPart(parts[i]);
    back.join();
    GiveBackFormulaArenaPart(nullptr);
    EXPECT_EQ(FormulaArenaBlocks(), before);
}

// A grid of n number cells in one column.
SheetGrid* GridOf(i32 n) {
    SheetGrid* g = NewSheetGrid();
    CellValue v{};
    for (i32 r = 0; r < n; ++r) {
        SetNumber(&v, r);
        if (CellArrayAppendNew(&g->cells, {r, 0}, 0, &v, nullptr, nullptr) == nullptr) break;
    }
    return g;
}

Workbook* BookOf(std::initializer_list<i32> sheetCells) {
    Workbook* b = NewWorkbookRecord();
    for (i32 n : sheetCells) {
        Sheet* s = NewSheet();
        s->type = SheetWorksheet;
        s->content = GridOf(n);
        SheetArrayAppend(&b->sheets, s);
    }
    return b;
}

TEST(CellBlocks, ALargeSheetOrWorkbookClosedGivesItsSpareBlocksBack) {
    if (!CellRecordsInBlocks) GTEST_SKIP() << "each record is a heap block of its own here";
    const i32 perBlock = CellsPerBlock();
    ReleaseSpareCellBlocks();
    // Records freed outside a sheet's close (an undo copy, a sort) leave
    // spares, which the close of a small sheet keeps.
    std::vector<Cell*> loose = TakeMany(3 * perBlock);
    ASSERT_EQ(loose.size(), size_t(3 * perBlock));
    GiveAllBack(&loose);
    const i64 spares = Counts().spareBlocks;
    EXPECT_GE(spares, 2);
    SheetGrid* small = GridOf(100);
    FreeSheetGrid(&small);
    EXPECT_EQ(Counts().spareBlocks, spares);

    SheetGrid* large = GridOf(2 * perBlock);
    ASSERT_EQ(large->cells.count, 2 * perBlock);
    FreeSheetGrid(&large);
    EXPECT_EQ(Counts().spareBlocks, 0);

    // Sheets each below a block's records, together above it.
    const i64 held = Counts().blocks;
    Workbook* book = BookOf({perBlock / 2, perBlock / 2, perBlock / 2});
    EXPECT_GT(Counts().blocks, held);
    FreeWorkbook(&book);
    EXPECT_EQ(Counts().spareBlocks, 0);
    EXPECT_LE(Counts().blocks, held);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(CellBlocks, GivenBackAndUncarvedSlotsArePoisoned) {
    Cell* a = TakeCellRecord();
    Cell* b = TakeCellRecord();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(__asan_address_is_poisoned(&a->value));
    if (b == a + 1) {
        EXPECT_TRUE(__asan_address_is_poisoned(b + 1));
    }
    GiveBackCellRecord(a);
    EXPECT_TRUE(__asan_address_is_poisoned(&a->row));
    EXPECT_TRUE(__asan_address_is_poisoned(&a->column));
    Cell* c = TakeCellRecord();
    EXPECT_FALSE(__asan_address_is_poisoned(&c->column));
    GiveBackCellRecord(c);
    GiveBackCellRecord(b);
}
#endif

} // namespace
