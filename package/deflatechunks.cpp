// Raw deflate of a large buffer on several threads (see the header).
//
// The helpers start with the first slice queued, as many as there are
// processors less one (the caller's thread produces the input, and at the
// end takes slices too).  Without helpers a slice is compressed as it is
// queued, so memory never holds more than one uncompressed copy of it.
//
// Each thread compresses into a scratch block of its own and keeps only
// the packed bytes; the blocks that held copies of compressed slices are
// kept for the next copies.  So a long stream touches the same memory over
// and over instead of asking the system for fresh pages for every slice.
#include "package/deflatechunks.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cstring>

#include "foundation/memory.h"
#include "platform/sysinfo.h"
#include "platform/thread.h"

struct DeflateSlice {
    const u8* input; // the dictionary, then the slice's own bytes
    u32 dict;
    u32 length;
    i32 last;
    u8* owned; // a block holding input, when the caller's buffer moves on
    u32 ownedCapacity;
    u8* packed;
    u32 packedSize;
    u32 crc; // of the slice's own bytes
    i32 ok;
};

namespace {

// zlib's level 6 searches at most 128 positions of each hash chain.
constexpr int kLevel = 6;
constexpr LONG kMaxWork = 0x7FFFFFFF;
static_assert(kDeflateBlock >= kDeflateWindow + kDeflateSlice, "a block holds a slice and its dictionary");
// Room for any whole slice compressed: deflate's worst case is a few bytes
// per 16 KiB stored block, plus the empty block of the flush.
constexpr u32 kScratch = kDeflateSlice + (kDeflateSlice >> 8) + 256;
// Spare copy blocks kept beyond those in use.
constexpr i32 kMaxSpare = i32(kDeflateMaxThreads);

// The output scratch of one thread.
struct Scratch {
    u8* block;
    u32 size;
};

i32 Reserve(Scratch* scratch, u32 size) {
    if (scratch->size >= size) return 1;
    FreeBlock(&scratch->block);
    scratch->size = 0;
    if (!AllocBlock(&scratch->block, size)) return 0;
    scratch->size = size;
    return 1;
}

void GiveBack(DeflateStream* s, u8** block, u32 capacity) {
    if (*block == nullptr) return;
    if (capacity == kDeflateBlock) {
        CriticalSectionLock hold(&s->lock);
        if (s->spare.count < kMaxSpare && GrowArrayAppend(&s->spare, *block)) {
            *block = nullptr;
            return;
        }
    }
    FreeBlock(block);
}

void CompressSlice(DeflateStream* s, DeflateSlice* slice, Scratch* scratch) {
    slice->crc = slice->length > 0 ? u32(libdeflate_crc32(0, slice->input + slice->dict, slice->length)) : 0;
    z_stream z;
    memset(&z, 0, sizeof z);
    slice->ok = 0;
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    i32 ok = 1;
    if (slice->dict > 0 && deflateSetDictionary(&z, slice->input, slice->dict) != Z_OK) ok = 0;
    // The bound of one stream plus the empty stored block of the flush.
    uLong bound = deflateBound(&z, slice->length) + 16;
    if (ok && (bound > 0xFFFFFFFFu || !Reserve(scratch, u32(bound > kScratch ? bound : kScratch)))) ok = 0;
    if (ok) {
        z.next_in = const_cast<Bytef*>(slice->input + slice->dict);
        z.avail_in = slice->length;
        z.next_out = scratch->block;
        z.avail_out = uInt(bound);
        int r = deflate(&z, slice->last ? Z_FINISH : Z_SYNC_FLUSH);
        if (slice->last ? r != Z_STREAM_END : (r != Z_OK || z.avail_in != 0)) ok = 0;
        slice->packedSize = u32(bound - z.avail_out);
    }
    deflateEnd(&z);
    if (ok && !AllocBlock(&slice->packed, slice->packedSize == 0 ? 1 : slice->packedSize)) ok = 0;
    if (ok) memcpy(slice->packed, scratch->block, slice->packedSize);
    GiveBack(s, &slice->owned, slice->ownedCapacity);
    slice->ok = ok;
}

// The next queued slice, or null.
DeflateSlice* TakeSlice(DeflateStream* s) {
    CriticalSectionLock hold(&s->lock);
    return s->next < s->slices.count ? s->slices.data[s->next++] : nullptr;
}

DWORD Helper(void* parameter) {
    DeflateStream* s = static_cast<DeflateStream*>(parameter);
    Scratch scratch{};
    for (;;) {
        WaitForSingleObject(s->work, INFINITE);
        DeflateSlice* slice = TakeSlice(s);
        if (slice == nullptr) {
            // Counts are released only for slices and for the end; a count
            // whose slice another thread took, before the end, is spent.
            CriticalSectionLock hold(&s->lock);
            if (s->finishing) break;
            continue;
        }
        CompressSlice(s, slice, &scratch);
    }
    FreeBlock(&scratch.block);
    return 0;
}

void StartHelpers(DeflateStream* s) {
    s->started = 1;
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    u32 threads = info.dwNumberOfProcessors;
    if (threads > kDeflateMaxThreads) threads = kDeflateMaxThreads;
    for (u32 i = 1; i < threads; ++i) {
        HANDLE h = CreateThread(nullptr, 0, Helper, s, 0, nullptr);
        if (h == nullptr) break;
        s->helpers[s->helperCount++] = h;
    }
}

// Waits for the helpers and closes the stream's objects.
void EndHelpers(DeflateStream* s) {
    {
        CriticalSectionLock hold(&s->lock);
        s->finishing = 1;
    }
    if (s->helperCount > 0) ReleaseSemaphore(s->work, LONG(s->helperCount), nullptr);
    for (u32 i = 0; i < s->helperCount; ++i) {
        WaitForSingleObject(s->helpers[i], INFINITE);
        CloseHandle(s->helpers[i]);
    }
    s->helperCount = 0;
    ShowDeferredOutOfMemory();
    CloseHandle(s->work);
    s->work = nullptr;
    DeleteCriticalSection(&s->lock);
}

void FreeStreamBlocks(DeflateStream* s) {
    for (i32 i = 0; i < s->slices.count; ++i) {
        DeflateSlice* slice = s->slices.data[i];
        FreeBlock(&slice->owned);
        FreeBlock(&slice->packed);
        FreeBlock(&slice);
    }
    GrowArrayClearPlain(&s->slices, 1);
    for (i32 i = 0; i < s->spare.count; ++i) FreeBlock(&s->spare.data[i]);
    GrowArrayClearPlain(&s->spare, 1);
}

// A block for a copy of a slice: a spare one, or a new one.
u8* CopyBlock(DeflateStream* s) {
    {
        CriticalSectionLock hold(&s->lock);
        if (s->spare.count > 0) return s->spare.data[--s->spare.count];
    }
    u8* block = nullptr;
    AllocBlock(&block, kDeflateBlock);
    return block;
}

// Queues a slice; with a block, the slice's bytes lie in it and the
// stream owns it from here on, whatever the outcome.
i32 Queue(DeflateStream* s, DeflateInput in, i32 copy, i32 last, u8* block = nullptr, u32 capacity = 0) {
    const u8* bytes = in.bytes;
    const u32 n = in.n, dict = in.dict;
    DeflateSlice* slice = nullptr;
    if (s->work == nullptr || s->finishing || (copy && dict + n > kDeflateBlock) ||
        !AllocZeroed(&slice, u32(sizeof(DeflateSlice)))) {
        FreeBlock(&block);
        return 0;
    }
    slice->input = bytes - dict;
    slice->dict = dict;
    slice->length = n;
    slice->last = last;
    slice->owned = block;
    slice->ownedCapacity = capacity;
    if (copy) {
        slice->owned = CopyBlock(s);
        slice->ownedCapacity = kDeflateBlock;
        if (slice->owned == nullptr) {
            FreeBlock(&slice);
            return 0;
        }
        if (dict + n > 0) memcpy(slice->owned, bytes - dict, dict + n);
        slice->input = slice->owned;
    }
    {
        CriticalSectionLock hold(&s->lock);
        if (!GrowArrayAppend(&s->slices, slice)) {
            FreeBlock(&slice->owned);
            FreeBlock(&slice);
            return 0;
        }
    }
    if (last) return 1;
    if (!s->started) StartHelpers(s);
    if (s->helperCount == 0) {
        // Nobody else works: compressed here and now.
        Scratch scratch{};
        TakeSlice(s);
        CompressSlice(s, slice, &scratch);
        FreeBlock(&scratch.block);
    } else {
        ReleaseSemaphore(s->work, 1, nullptr);
    }
    return 1;
}

} // namespace

i32 BeginDeflateStream(DeflateStream* s) {
    *s = DeflateStream{};
    s->work = CreateSemaphoreW(nullptr, 0, kMaxWork, nullptr);
    if (s->work == nullptr) return 0;
    InitializeCriticalSection(&s->lock);
    return 1;
}

i32 DeflateStreamAdd(DeflateStream* s, DeflateInput in, i32 copy) {
    if (in.dict > kDeflateWindow) in.dict = kDeflateWindow;
    if (Queue(s, in, copy, 0)) return 1;
    s->failed = 1;
    return 0;
}

u8* DeflateStreamBlock(DeflateStream* s) { return s->work == nullptr ? nullptr : CopyBlock(s); }

i32 DeflateStreamAddBlock(DeflateStream* s, u8* block, u32 capacity, u32 at, u32 dict) {
    if (dict > at) dict = at;
    if (dict > kDeflateWindow) dict = kDeflateWindow;
    if (Queue(s, {block + at, kDeflateSlice, dict}, 0, 0, block, capacity)) return 1;
    s->failed = 1;
    return 0;
}

i32 FinishDeflateStream(DeflateStream* s, DeflateInput in, u8** out, u32* outSize, u32* crc) {
    *out = nullptr;
    *outSize = 0;
    *crc = 0;
    if (s->work == nullptr) return 0;
    if (in.dict > kDeflateWindow) in.dict = kDeflateWindow;
    i32 ok = !s->failed && Queue(s, in, 0, 1);
    // The caller's thread takes its share: the last slice and whatever the
    // helpers have not begun.
    Scratch scratch{};
    while (DeflateSlice* slice = TakeSlice(s)) CompressSlice(s, slice, &scratch);
    FreeBlock(&scratch.block);
    EndHelpers(s);
    u64 total = 0;
    uLong sum = 0;
    for (i32 i = 0; i < s->slices.count; ++i) {
        const DeflateSlice* slice = s->slices.data[i];
        if (!slice->ok) ok = 0;
        total += slice->packedSize;
        sum = i == 0 ? slice->crc : crc32_combine(sum, slice->crc, z_off_t(slice->length));
    }
    if (ok && (total > 0xFFFFFFFFull || !AllocBlock(out, u32(total == 0 ? 1 : total)))) ok = 0;
    if (ok) {
        u8* at = *out;
        for (i32 i = 0; i < s->slices.count; ++i) {
            memcpy(at, s->slices.data[i]->packed, s->slices.data[i]->packedSize);
            at += s->slices.data[i]->packedSize;
        }
        *outSize = u32(total);
        *crc = u32(sum);
    }
    FreeStreamBlocks(s);
    *s = DeflateStream{};
    return ok;
}

void AbortDeflateStream(DeflateStream* s) {
    if (s->work == nullptr) return;
    {
        // Slices not begun are not compressed any more.
        CriticalSectionLock hold(&s->lock);
        s->next = s->slices.count;
    }
    EndHelpers(s);
    FreeStreamBlocks(s);
    *s = DeflateStream{};
}

i32 DeflateInChunks(const u8* bytes, u32 n, u8** out, u32* outSize) {
    *out = nullptr;
    *outSize = 0;
    DeflateStream s;
    if (!BeginDeflateStream(&s)) return 0;
    u32 at = 0;
    // Every slice but the last is whole; the last may be whole too.
    while (n - at > kDeflateSlice) {
        if (!DeflateStreamAdd(&s, {bytes + at, kDeflateSlice, at < kDeflateWindow ? at : kDeflateWindow}, 0)) break;
        at += kDeflateSlice;
    }
    u32 crc = 0;
    return FinishDeflateStream(&s, {bytes + at, n - at, at < kDeflateWindow ? at : kDeflateWindow}, out, outSize, &crc);
}
