// Cell records carved from large blocks.
//
// A sheet of a million cells made a million heap blocks of 40 bytes, each
// with the allocator's word in front of it, and the open spent much of its
// time handing them out.  Here the records come from blocks of
// CellBlockBytes at addresses that are multiples of that size: the block
// of a record is its address masked, and its header says which pool the
// block belongs to.
//
// Threads.  Every thread that makes cells has a pool of its own, made on
// its first record; the blocks of a pool are carved and counted by its
// thread alone, without locks.
//   1. A record is taken from the pool of the calling thread: from its
//      current block (a freed slot first, else the next uncarved one), else,
//      on the slow path, from another block of the pool with room, a spare
//      empty block, or a new block.
//   2. A record given back on the thread of its block's pool goes to that
//      block's free slots.  Given back on another thread, it is pushed on
//      the block's list of returned slots (one atomic exchange loop); the
//      owner takes those in on its slow path.
//   3. A block whose records have all come back is released, or kept as a
//      spare while the pool has fewer than a few dozen empty blocks.
//   4. When a thread ends, its pool is left to whichever thread next needs
//      a pool; meanwhile a record of a left pool is given back under the
//      lock of the list of pools.
// A block's pool changes only while that pool is left, under the lock, so
// a thread that reads its own pool in a block's header owns the block.
//
// Out of memory: a block that cannot be had is reported as every failed
// allocation is, and the taker gets null.
//
// Under the address sanitizer the freed and the uncarved slots are
// poisoned, so that a record used after it was given back is caught.
#pragma once

#include <cstddef>

#include "platform/wintypes.h"

struct Cell;

constexpr size_t CellBlockBytes = size_t(2) << 20;

// A zeroed record, or null when memory runs out (reported).
Cell* TakeCellRecord();
// Gives a record back, on any thread.
void GiveBackCellRecord(Cell* cell);

// The figures of all the pools together (read without stopping the
// threads: each figure is one that held at some moment).
struct CellBlockCounts {
    i64 blocks;      // blocks held, spares included
    i64 spareBlocks; // empty blocks kept for reuse
    i64 liveCells;   // records taken and not given back (returned slots not
                     // yet taken in by their owner count as live)
    i64 blockBytes;  // the address space of the blocks in use (not spare)
};
void GetCellBlockCounts(CellBlockCounts* out);
// The records of one block.
i32 CellsPerBlock();

// Test hook: at most this many blocks exist at once (a new one beyond them
// fails as if memory ran out); a negative limit turns the bound off.
void SetCellBlockLimit(i64 blocks);
// The calling thread's pool gives up its spare blocks.
void ReleaseSpareCellBlocks();
