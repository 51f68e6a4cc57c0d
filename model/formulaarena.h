// The packed formula parts of cells read from a file, carved one after
// another from large blocks.
//
// A file's formulas arrive by the hundred thousand, and each cell's packed
// part (model/cell.cpp) was a heap block of its own.  Here the parts come
// from blocks of FormulaArenaBytes at addresses that are multiples of that
// size; a part is never moved or grown, and its space is not reused: a
// block is released when the last part carved from it goes and its thread
// has moved on to another block (or ended).  Each thread carves from a
// block of its own; a part may be given back on any thread.
#pragma once

#include <cstddef>

#include "platform/wintypes.h"

constexpr size_t FormulaArenaBytes = size_t(2) << 20;

// Room for `size` bytes, 8-byte aligned (as the records of a part need);
// null when the part is too large for a block or no block could be had:
// the caller then takes a heap block.
void* TakeFormulaArenaPart(u32 size);
// Gives back a part that TakeFormulaArenaPart handed out.
void GiveBackFormulaArenaPart(void* part);

// The blocks held by all threads.
i64 FormulaArenaBlocks();
