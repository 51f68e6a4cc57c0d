#include "model/textarena.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "foundation/memory.h"
#include "platform/largepages.h"

namespace {

// A chunk's count starts at Carving while its thread carves from it: the
// thread counts what it carves on its own and settles when it moves on, so
// that the count meets zero only after that.
constexpr u32 Carving = 1u << 30;

struct Chunk {
    std::atomic<u32> live;
};
constexpr u32 FirstBlock = 16; // the header, rounded up to the blocks' alignment
static_assert(sizeof(Chunk) <= FirstBlock, "a chunk's header outgrew its room");

std::atomic<i64> ChunksHeld{0};

// The chunks are mapped apart from the heap (a heap block aligned to its
// own size leaves a gap beside it that little else fills), on huge pages
// where the kernel gives them, as the cells' records are.
void* MapChunk() { return MapAlignedBlock(PackedChunkBytes, 1); }

void Drop(Chunk* c, u32 n) {
    if (c->live.fetch_sub(n, std::memory_order_acq_rel) == n) {
        c->~Chunk();
        UnmapAlignedBlock(c, PackedChunkBytes);
        ChunksHeld.fetch_sub(1, std::memory_order_relaxed);
    }
}

struct Carver {
    Chunk* chunk = nullptr;
    u32 used = 0;
    u32 carved = 0;
    // Moves on: the blocks carved stay counted, the carving ends.
    void Leave() {
        if (chunk == nullptr) return;
        Drop(chunk, Carving - carved);
        chunk = nullptr;
    }
    ~Carver() { Leave(); }
};
thread_local Carver Current;

} // namespace

void* TakePackedBlock(u32 bytes) {
    bytes = PackedBlockBytes(bytes);
    if (bytes == 0 || bytes > PackedBlockMost) return nullptr;
    if (TakeInjectedAllocFailure()) return nullptr;
    Carver& k = Current;
    if (k.chunk == nullptr || k.used + bytes > PackedChunkBytes) {
        void* m = MapChunk();
        if (m == nullptr) {
            ReportOutOfMemory();
            return nullptr;
        }
        k.Leave();
        Chunk* c = new (m) Chunk{};
        c->live.store(Carving, std::memory_order_relaxed);
        ChunksHeld.fetch_add(1, std::memory_order_relaxed);
        k.chunk = c;
        k.used = FirstBlock;
        k.carved = 0;
    }
    void* p = reinterpret_cast<u8*>(k.chunk) + k.used;
    k.used += bytes;
    ++k.carved;
    return p;
}

void GiveBackPackedBlock(void* block) {
    Drop(reinterpret_cast<Chunk*>(uintptr_t(block) & ~uintptr_t(PackedChunkBytes - 1)), 1);
}

i64 PackedChunksHeld() { return ChunksHeld.load(std::memory_order_relaxed); }
