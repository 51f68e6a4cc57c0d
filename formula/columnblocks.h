// The stored values of a worksheet column as one contiguous block, taken
// during the recalculation walk and shared by the aggregates over areas of
// the column (sliding windows, running totals, whole columns).
//
// A block holds the column's non-empty cells in row order: each value's
// kind and number, the counts of numbers before each cell, and, when every
// partial sum of the column's numbers is exact (all numbers multiples of one
// power of two, their magnitudes together small enough that no sum rounds),
// the running sums, from which the sum over any rows is one subtraction and
// the very number the walk over the cells gives; when they are not, the
// runs of cells whose partial sums are, inside which a sum is one
// subtraction too.  Otherwise a sum goes over the block's numbers in row
// order, as the walk does.  A block stands on
// the rules of the functions' range indexes: only while the walk runs, and
// while neither the cell store's generation, nor the sheet's cell count,
// nor the count of results stored in the column moved since it was taken.
// Cells of formulas not yet calculated are not read: an area holding one is
// walked (which calculates it).  A block is taken only once the walks over
// the column's areas have read as many rows as the column has (twice as
// many for each block of the column in a row that went stale before it
// served a request), so that an area summed once costs one walk, as before,
// and blocks that a calculation on the way keeps ending cost no more than
// the walks.
#pragma once

#include "foundation/area.h"
#include "model/cellvalue.h"

#include <string>
#include <vector>

enum : u8 { BlockNumber = 0, BlockText = 1, BlockFalse = 2, BlockError = 3, BlockTrue = 4 };

// The values of one column's rows, in row order: values[i] is the number of
// a number (0 for text and booleans, which count for nothing), kinds[i] its
// kind, rows[i] its row and cells[i] the value stored in its cell (the
// value itself, good while the block is); count entries, errors among
// them.  first is the index of the view's first entry in its block, total
// the count of the block's entries (values - first to values - first +
// total are the whole block), exact whether every partial sum of any of
// the block's numbers is exact (so that sums over them do not depend on
// the order), and stamp names the taking of the block (no two takings
// share one), so that work done over a block can be kept beside it.
struct ColumnBlockView {
    const double* values;
    const u8* kinds;
    const i32* rows;
    const CellValue* const* cells;
    i32 count;
    i32 first;
    i32 total;
    i32 exact;
    u64 stamp;
};

// The values of rows [firstRow, lastRow] of column col of (book, sheet), cut
// to the sheet's last used row, when a block serves them: 1 and the view,
// else 0 (the caller walks the cells).
i32 ColumnBlockEntries(i32 book, i32 sheet, i32 col, i32 firstRow, i32 lastRow, ColumnBlockView* out);

// ColumnBlockEntries of a block already taken: asking does not count toward
// the taking of a block, for a way that serves only once blocks stand.
i32 ColumnBlockHeldEntries(i32 book, i32 sheet, i32 col, i32 firstRow, i32 lastRow, ColumnBlockView* out);

// Areas wider than this are walked.
constexpr i32 WidestBlockArea = 64;

// The views of every column of area (normalised, at most WidestBlockArea
// columns) of (book, sheet), each as ColumnBlockEntries gives it, when
// blocks serve every column: 1, else 0 (every column is asked, so that
// each counts the rows the walk reads).
i32 ColumnBlockAreaEntries(i32 book, i32 sheet, const Area& a, ColumnBlockView* views);

// Calls each(column, entry) for the entries of the views of an area's
// columns (in column order) in the walk's order: row by row, each row's
// columns from the left.  Stops when each returns 0 (and returns 0).
template <class Each> i32 ForEntriesInWalkOrder(const ColumnBlockView* views, i32 columns, Each each) {
    if (columns == 1) {
        for (i32 i = 0; i < views[0].count; ++i)
            if (!each(0, i)) return 0;
        return 1;
    }
    i32 at[WidestBlockArea] = {};
    i32 row = 0x7fffffff;
    for (i32 c = 0; c < columns; ++c)
        if (views[c].count > 0 && views[c].rows[0] < row) row = views[c].rows[0];
    while (row != 0x7fffffff) {
        i32 next = 0x7fffffff;
        for (i32 c = 0; c < columns; ++c) {
            i32 i = at[c];
            if (i < views[c].count && views[c].rows[i] == row) {
                if (!each(c, i)) return 0;
                at[c] = ++i;
            }
            if (i < views[c].count && views[c].rows[i] < next) next = views[c].rows[i];
        }
        row = next;
    }
    return 1;
}

// Adds the numbers of area (normalised) of (book, sheet) to *total in the
// walk's order (row by row), when blocks serve every column of it: 1 with
// *total the sum, 2 with *error set to the first error of the area in the
// walk's order, 0 when the caller walks the cells.
i32 ColumnBlockSum(i32 book, i32 sheet, const Area& a, double* total, CellValue* error);

// Windows of one column of (book, sheet) taken side by side: the rows
// [firstRow + k * step, lastRow + k * step] for k below count.
struct ColumnWindows {
    i32 book;
    i32 sheet;
    i32 column;
    i32 firstRow;
    i32 lastRow;
    i32 step;
    i32 count;
};

// Sums of the windows (at most MostWindows of them), each summed from 0 in row order as the walk sums it, each
// cut to the sheet's last used row.  1 with sums[k], and errors[k] the
// window's first error (its index plus one) or 0; 0 when the caller sums
// (no block serves them, or the first window's sum is exact and is one
// subtraction away).
constexpr i32 MostWindows = 8;
i32 ColumnBlockWindowSums(const ColumnWindows& windows, double* sums, u32* errors);

// The count of the numbers (all 0) or of the non-empty values (all 1) of
// area (normalised) of (book, sheet), when blocks serve every column of it:
// 1 and *count, else 0.
i32 ColumnBlockCount(i32 book, i32 sheet, const Area& a, i32 all, i64* count);

// Work kept beside a block under a key of its maker's (the matches of one
// criterion, their counts and sums before each entry), dropped with the
// block.  requested and built are the maker's, to decide when the work
// pays.
struct ColumnBlockTally {
    i64 requested = 0;
    i64 held = 0; // bytes reserved
    i32 built = 0;
    std::vector<u8> accepted;
    std::vector<i32> before;
    std::vector<double> sums;
    std::vector<i32> numbers;
};
// The tally kept under key beside the block of column col of (book, sheet)
// taken as stamp, made empty when missing; null when that block is gone
// (or memory runs out).  Good until the next call.
ColumnBlockTally* ColumnBlockTallyFor(i32 book, i32 sheet, i32 col, u64 stamp, const std::u16string& key);
// Reserves bytes for a tally's vectors within the tallies' budget: 1, or 0
// when they do not fit (the tally is not filled).
i32 ColumnBlockTallyReserve(ColumnBlockTally* t, i64 bytes);

// How many blocks were taken (for the tests).
extern i64 ColumnBlockBuilds;

// Drops every block (the walk ended; the blocks' memory is given back).
void ReleaseColumnBlocks();
