// The pools and blocks of cell records (the rules are in the header).
#include "model/cellblocks.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#include "foundation/memory.h"
#include "model/cellrecord.h"
#include "platform/largepages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct CellPool;

// The header at the start of every block; the slots follow it.
struct CellBlock {
    CellPool* pool;              // set when the block is made, never changed
    std::atomic<Cell*> returned; // slots given back on other threads
    CellBlock* prev;             // the pool's blocks in use
    CellBlock* next;
    // The pool's blocks with free slots, the current one not among them.
    CellBlock* roomPrev;
    CellBlock* roomNext;
    Cell* freeSlots;
    i32 used;   // slots taken and not taken in again
    i32 carved; // slots [0, carved) have been handed out
    i32 onRoomList;
};

constexpr size_t FirstSlot = 128;
static_assert(sizeof(CellBlock) <= FirstSlot, "the block header outgrew its room");
constexpr i32 SlotsPerBlock = i32((CellBlockBytes - FirstSlot) / sizeof(Cell));
// A pool's first blocks stay on small pages, so that a small workbook
// holds only the pages its cells touched.
constexpr i64 SmallPageBlocks = 2;
// Empty blocks a pool keeps for its next records: a sheet closed, sorted
// or copied for undo gives back many records that are soon taken again,
// and a block mapped afresh has its pages faulted and cleared again.
constexpr i32 SpareBlocks = 64;

struct CellPool {
    CellBlock* current;
    CellBlock* blocks; // in use, current included
    CellBlock* room;
    CellBlock* spare; // empty blocks kept for the next need, linked by next
    std::atomic<i32> spares;
    std::atomic<i64> held;
    std::atomic<i64> live;
    std::atomic<i32> left; // its thread ended
    CellPool* nextPool;
};

std::mutex PoolsLock;
CellPool* Pools = nullptr; // every pool made; pools are never freed
std::atomic<i64> BlocksHeld{0};
std::atomic<i64> BlockLimit{-1};

thread_local CellPool* ThreadPool = nullptr;

void LeavePool(CellPool* p);
struct PoolHolder {
    CellPool* pool = nullptr;
    ~PoolHolder() {
        if (pool != nullptr) LeavePool(pool);
        pool = nullptr;
        ThreadPool = nullptr;
    }
};
thread_local PoolHolder ThisThread;

inline void PoisonSlots([[maybe_unused]] void* at, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(at, bytes);
#endif
}
inline void UnpoisonSlots([[maybe_unused]] void* at, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#endif
}

inline CellBlock* BlockOf(const Cell* c) {
    return reinterpret_cast<CellBlock*>(uintptr_t(c) & ~uintptr_t(CellBlockBytes - 1));
}
inline Cell* SlotAt(CellBlock* b, i32 i) {
    return reinterpret_cast<Cell*>(reinterpret_cast<char*>(b) + FirstSlot + size_t(i) * sizeof(Cell));
}
// A free slot holds the link to the next in its first bytes.
inline Cell* NextSlot(const Cell* c) {
    Cell* n;
    memcpy(static_cast<void*>(&n), static_cast<const void*>(c), sizeof n);
    return n;
}
inline void SetNextSlot(Cell* c, Cell* n) { memcpy(static_cast<void*>(c), static_cast<const void*>(&n), sizeof n); }

inline void CountLive(CellPool* p, i64 change) {
    p->live.store(p->live.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}
inline void CountHeld(CellPool* p, i64 change) {
    p->held.store(p->held.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
    BlocksHeld.fetch_add(change, std::memory_order_relaxed);
}

void LinkBlock(CellPool* p, CellBlock* b) {
    b->prev = nullptr;
    b->next = p->blocks;
    if (p->blocks != nullptr) p->blocks->prev = b;
    p->blocks = b;
}
void UnlinkBlock(CellPool* p, CellBlock* b) {
    if (b->prev != nullptr)
        b->prev->next = b->next;
    else
        p->blocks = b->next;
    if (b->next != nullptr) b->next->prev = b->prev;
    b->prev = b->next = nullptr;
}
void ListRoom(CellPool* p, CellBlock* b) {
    b->roomPrev = nullptr;
    b->roomNext = p->room;
    if (p->room != nullptr) p->room->roomPrev = b;
    p->room = b;
    b->onRoomList = 1;
}
void UnlistRoom(CellPool* p, CellBlock* b) {
    if (!b->onRoomList) return;
    if (b->roomPrev != nullptr)
        b->roomPrev->roomNext = b->roomNext;
    else
        p->room = b->roomNext;
    if (b->roomNext != nullptr) b->roomNext->roomPrev = b->roomPrev;
    b->roomPrev = b->roomNext = nullptr;
    b->onRoomList = 0;
}

void UnmapBlock(CellPool* p, CellBlock* b) {
    UnpoisonSlots(SlotAt(b, 0), size_t(SlotsPerBlock) * sizeof(Cell));
    b->~CellBlock();
    UnmapAlignedBlock(b, CellBlockBytes);
    CountHeld(p, -1);
}

// A block all of whose records came back: a spare while the pool has fewer
// than SpareBlocks, else released.  The current block stays while the pool's thread
// runs; a left pool keeps no empty block.
void RetireBlock(CellPool* p, CellBlock* b) {
    const i32 left = p->left.load(std::memory_order_relaxed);
    if (b == p->current) {
        if (!left) return;
        p->current = nullptr;
    }
    UnlistRoom(p, b);
    UnlinkBlock(p, b);
    if (p->spares.load(std::memory_order_relaxed) >= SpareBlocks || left) {
        UnmapBlock(p, b);
        return;
    }
    b->freeSlots = nullptr;
    b->carved = 0;
    PoisonSlots(SlotAt(b, 0), size_t(SlotsPerBlock) * sizeof(Cell));
    b->next = p->spare;
    p->spare = b;
    p->spares.store(p->spares.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// A slot back in its block, by the pool's owner (or under the lock when
// the pool is left).
void FreeInBlock(CellPool* p, CellBlock* b, Cell* c) {
    // A record given back twice, or one that no block handed out.
    assert(b->used > 0 && c >= SlotAt(b, 0) && c < SlotAt(b, b->carved));
    SetNextSlot(c, b->freeSlots);
    b->freeSlots = c;
    PoisonSlots(c, sizeof(Cell));
    --b->used;
    CountLive(p, -1);
    if (b->used == 0) {
        RetireBlock(p, b);
        return;
    }
    if (b != p->current && !b->onRoomList) ListRoom(p, b);
}

void TakeInReturned(CellPool* p, CellBlock* b) {
    Cell* c = b->returned.exchange(nullptr);
    while (c != nullptr) {
        Cell* next = NextSlot(c);
        FreeInBlock(p, b, c);
        c = next;
    }
}

void TakeInAllReturned(CellPool* p) {
    for (CellBlock* b = p->blocks; b != nullptr;) {
        CellBlock* next = b->next;
        TakeInReturned(p, b);
        b = next;
    }
}

CellBlock* MapBlock(CellPool* p) {
    const i64 limit = BlockLimit.load(std::memory_order_relaxed);
    void* m = nullptr;
    if (limit < 0 || BlocksHeld.load(std::memory_order_relaxed) < limit)
        m = MapAlignedBlock(CellBlockBytes, p->held.load(std::memory_order_relaxed) >= SmallPageBlocks);
    if (m == nullptr) {
        ReportOutOfMemory();
        return nullptr;
    }
    CellBlock* b = new (m) CellBlock{};
    b->pool = p;
    CountHeld(p, 1);
    PoisonSlots(SlotAt(b, 0), size_t(SlotsPerBlock) * sizeof(Cell));
    return b;
}

// The records ahead of the one carved whose line is fetched.
constexpr i32 CarveAhead = 24;

inline Cell* CarveFrom(CellBlock* b) {
    Cell* c = b->freeSlots;
    if (c != nullptr) {
        UnpoisonSlots(c, sizeof(Cell));
        b->freeSlots = NextSlot(c);
    } else if (b->carved < SlotsPerBlock) {
        c = SlotAt(b, b->carved++);
        UnpoisonSlots(c, sizeof(Cell));
        // Records are carved in turn and written at once: the lines a few
        // records on are fetched for writing now, so that a record's first
        // writes do not wait for its line.  A fetch ahead never faults.
        if (b->carved + CarveAhead < SlotsPerBlock) __builtin_prefetch(SlotAt(b, b->carved + CarveAhead), 1);
    }
    return c;
}

// The current block is full: the slots given back elsewhere are taken in,
// then another block with room, the spare or a new block becomes current.
CellBlock* NextCurrentBlock(CellPool* p) {
    TakeInAllReturned(p);
    CellBlock* b = p->current;
    if (b != nullptr && (b->freeSlots != nullptr || b->carved < SlotsPerBlock)) return b;
    CellBlock* next = p->room;
    if (next != nullptr) {
        UnlistRoom(p, next);
    } else if (p->spare != nullptr) {
        next = p->spare;
        p->spare = next->next;
        p->spares.store(p->spares.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
        LinkBlock(p, next);
    } else {
        next = MapBlock(p);
        if (next == nullptr) return nullptr;
        LinkBlock(p, next);
    }
    // The old current block is full: it joins the room list when a slot of
    // it comes back, and is released when the last one does.
    p->current = next;
    if (b != nullptr && b->used == 0) RetireBlock(p, b);
    return next;
}

void ReleaseSpares(CellPool* p) {
    while (p->spare != nullptr) {
        CellBlock* b = p->spare;
        p->spare = b->next;
        UnmapBlock(p, b);
    }
    p->spares.store(0, std::memory_order_relaxed);
}

CellPool* AttachPool() {
    std::lock_guard<std::mutex> hold(PoolsLock);
    CellPool* p = nullptr;
    for (CellPool* q = Pools; q != nullptr && p == nullptr; q = q->nextPool)
        if (q->left.load(std::memory_order_relaxed)) p = q;
    if (p != nullptr) {
        // Cleared before the returned slots are taken in, as LeavePool sets it.
        p->left.store(0);
        TakeInAllReturned(p);
    } else {
        if (!AllocZeroed(&p, sizeof(CellPool))) return nullptr;
        new (p) CellPool{};
        p->nextPool = Pools;
        Pools = p;
    }
    ThisThread.pool = p;
    ThreadPool = p;
    return p;
}

// The flag is set before the returned slots are taken in: a thread that
// pushed one after that looks at the flag again and takes it in itself
// (GiveBackCellRecord), so none stays behind in a left pool.
void LeavePool(CellPool* p) {
    std::lock_guard<std::mutex> hold(PoolsLock);
    p->left.store(1);
    TakeInAllReturned(p);
    ReleaseSpares(p);
    if (p->current != nullptr && p->current->used == 0) RetireBlock(p, p->current);
}

} // namespace

Cell* TakeCellRecord() {
    if (TakeInjectedAllocFailure()) return nullptr;
    CellPool* p = ThreadPool;
    if (p == nullptr && (p = AttachPool()) == nullptr) return nullptr;
    CellBlock* b = p->current;
    Cell* c = b != nullptr ? CarveFrom(b) : nullptr;
    if (c == nullptr) {
        b = NextCurrentBlock(p);
        if (b == nullptr) return nullptr;
        c = CarveFrom(b);
    }
    ++b->used;
    CountLive(p, 1);
    memset(static_cast<void*>(c), 0, sizeof(Cell));
    return c;
}

void GiveBackCellRecord(Cell* cell) {
    if (cell == nullptr) return;
    CellBlock* b = BlockOf(cell);
    CellPool* p = b->pool;
    if (p == ThreadPool) {
        FreeInBlock(p, b, cell);
        return;
    }
    if (!p->left.load()) {
        Cell* head = b->returned.load(std::memory_order_relaxed);
        do {
            SetNextSlot(cell, head);
        } while (!b->returned.compare_exchange_weak(head, cell));
        // A pool left meanwhile may have taken in its returned slots before
        // this one came: it is taken in here.  The record may be taken in
        // and its block released by now: only the pool is looked at.
        if (!p->left.load()) return;
        cell = nullptr;
    }
    std::lock_guard<std::mutex> hold(PoolsLock);
    if (p->left.load(std::memory_order_relaxed)) {
        if (cell == nullptr) {
            TakeInAllReturned(p);
            return;
        }
        TakeInReturned(p, b);
        FreeInBlock(p, b, cell);
        return;
    }
    // Taken over by a thread meanwhile, which took in the returned slots.
    if (cell == nullptr) return;
    Cell* head = b->returned.load(std::memory_order_relaxed);
    do {
        SetNextSlot(cell, head);
    } while (!b->returned.compare_exchange_weak(head, cell));
}

void GetCellBlockCounts(CellBlockCounts* out) {
    *out = CellBlockCounts{};
    std::lock_guard<std::mutex> hold(PoolsLock);
    for (CellPool* p = Pools; p != nullptr; p = p->nextPool) {
        out->blocks += p->held.load(std::memory_order_relaxed);
        out->spareBlocks += p->spares.load(std::memory_order_relaxed);
        out->liveCells += p->live.load(std::memory_order_relaxed);
    }
    out->blockBytes = (out->blocks - out->spareBlocks) * i64(CellBlockBytes);
}

i32 CellsPerBlock() { return SlotsPerBlock; }

void SetCellBlockLimit(i64 blocks) { BlockLimit.store(blocks, std::memory_order_relaxed); }

void ReleaseSpareCellBlocks() {
    if (ThreadPool != nullptr) ReleaseSpares(ThreadPool);
}
