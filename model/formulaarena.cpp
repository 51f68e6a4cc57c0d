// The blocks of packed formula parts (the rules are in the header).
//
// A block's count is the parts carved from it and not given back, plus one
// while its thread still carves from it; whoever takes the count to 0
// releases the block.
#include "model/formulaarena.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "platform/largepages.h"

namespace {

struct ArenaBlock {
    std::atomic<i64> count;
};

constexpr u32 FirstPart = 64;
static_assert(sizeof(ArenaBlock) <= FirstPart, "the block header outgrew its room");

std::atomic<i64> BlocksHeld{0};

void Drop(ArenaBlock* b) {
    if (b->count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    b->~ArenaBlock();
    UnmapAlignedBlock(b, FormulaArenaBytes);
    BlocksHeld.fetch_sub(1, std::memory_order_relaxed);
}

struct ArenaCursor {
    ArenaBlock* block = nullptr;
    u32 used = 0;
    u32 blocks = 0;
    ~ArenaCursor() {
        if (block != nullptr) Drop(block);
        block = nullptr;
    }
};
thread_local ArenaCursor Cursor;

} // namespace

void* TakeFormulaArenaPart(u32 size) {
    const u64 need = (u64(size) + 7) & ~u64(7);
    if (need == 0 || need > FormulaArenaBytes - FirstPart) return nullptr;
    ArenaCursor* c = &Cursor;
    if (c->block == nullptr || c->used + need > FormulaArenaBytes) {
        // The first block of a thread stays on small pages, as a small
        // workbook needs only a few of them.
        void* m = MapAlignedBlock(FormulaArenaBytes, c->blocks > 0);
        if (m == nullptr) return nullptr;
        if (c->block != nullptr) Drop(c->block);
        c->block = new (m) ArenaBlock{};
        c->block->count.store(1, std::memory_order_relaxed);
        c->used = FirstPart;
        ++c->blocks;
        BlocksHeld.fetch_add(1, std::memory_order_relaxed);
    }
    void* part = reinterpret_cast<char*>(c->block) + c->used;
    c->used += u32(need);
    c->block->count.fetch_add(1, std::memory_order_relaxed);
    return part;
}

void GiveBackFormulaArenaPart(void* part) {
    if (part == nullptr) return;
    Drop(reinterpret_cast<ArenaBlock*>(uintptr_t(part) & ~uintptr_t(FormulaArenaBytes - 1)));
}

i64 FormulaArenaBlocks() { return BlocksHeld.load(std::memory_order_relaxed); }
