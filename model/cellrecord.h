// The Cell record: one stored cell of a worksheet or macro sheet, with its
// detail block (formula, cached display text and colour, rich-text runs)
// and the calculation states.  Their meaning and the invariants of a cell
// array are stated in model/cell.h, which gives the functions over them;
// this header holds only the records, for the parts that place or size
// them (the record blocks of model/cellblocks.h) without using a cell.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/cellformat.h"
#include "foundation/growarray.h"
#include "model/cellvalue.h"
#include "model/formularecords.h"

enum : u8 { CalcNeeded = 0, CalcRunning = 1, CalcDone = 2, CalcDisplayed = 3 };

struct CellDetail {
    CellFormula formula;
    char16_t* displayText;
    u8* textRuns; // packed: u16 count, then (u16 position, u16 font) pairs
    // The colour of the display text (a palette index), kept beside it.
    u32 displayColour;
};

// 24 bytes.  The column and the row stand in the value's tail, after its
// tag (model/cellvalue.h says why a value's copy leaves them alone).  The
// detail block's address is kept in eight-byte units in 44 bits beside the
// format and the calculation state: blocks are at least 8-byte aligned and
// user addresses take 47 bits, and a block at an address that does not fit
// is refused as if memory ran out.  Reach the block with CellDetailOf.  The
// format index has CellFormatIndexBits: a workbook holds at most
// MaxCellFormats formats (foundation/cellformat.h).
struct Cell {
    [[no_unique_address]] CellValue value;
    u16 column;
    i32 row;
    u64 format : CellFormatIndexBits;
    u64 calcState : 2;
    u64 detailInArena : 1; // 1 when the detail is a packed part of model/formulaarena.h
    u64 detailWords : 44;
};
static_assert(sizeof(Cell) == 24, "a cell record outgrew its 24 bytes");
static_assert(offsetof(Cell, column) == 10 && offsetof(Cell, row) == 12, "the column and row fill the value's tail");

// The detail block: null for a cell without formula, text cache or runs.
inline CellDetail* CellDetailOf(const Cell* cell) {
    return reinterpret_cast<CellDetail*>(uintptr_t(cell->detailWords) << 3);
}

// A sheet's cells (model/cell.h gives the list's functions).
using CellArray = GrowArray<Cell*>;
