// Small blocks packed in chunks, for the texts of cells read from a file.
//
// A sheet of a million distinct short texts made a million heap blocks,
// each with the allocator's word in front of it and rounded up to its
// size class: a text of ten units took 48 bytes.  Here the texts a reader
// stores are carved one after the other from chunks of PackedChunkBytes at
// addresses that are multiples of that size (a block's chunk is its
// address masked), behind a header of four bytes (model/cellvalue.cpp), so
// that the same text takes 28.
//
// Threads.  Each thread carves from a chunk of its own, without locks.  A
// chunk counts the blocks carved from it and not given back; a block is
// given back on any thread (one atomic step), and the chunk is freed with
// its last block once its thread has moved on to another chunk (or ended).
// A block is never carved again: a chunk whose blocks are mostly given back
// waits for the rest, so that only texts that live as long as each other
// (the cells of one open) should be packed.
#pragma once

#include <cstddef>

#include "platform/wintypes.h"

struct CellValue;

constexpr size_t PackedChunkBytes = size_t(2) << 20;
// Larger blocks are the heap's.
constexpr u32 PackedBlockMost = 512;

// A block of bytes (at most PackedBlockMost), 4-byte aligned, or null when
// memory runs out (reported, and counted as a failed allocation as every
// heap block is).
void* TakePackedBlock(u32 bytes);
// The room a block of that many bytes takes in its chunk.
constexpr u32 PackedBlockBytes(u32 bytes) { return (bytes + 3) & ~3u; }
// Gives a block back, on any thread.
void GiveBackPackedBlock(void* block);
// The chunks held now (for the memory counts and the tests).
i64 PackedChunksHeld();

// The first n units of text stored in v as SetStringN stores them, the
// block packed when it is small: for the texts a reader stores in its
// cells, which live as long as each other (model/cellvalue.h has the
// counted texts).
void SetStringPacked(CellValue* v, const char16_t* text, u32 n);
// The bytes a counted text takes: a heap block with the allocator's word in
// front of it, or its room in a chunk.
u32 ValueTextBytes(const char16_t* text);
