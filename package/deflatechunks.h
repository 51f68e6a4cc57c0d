// Raw deflate of a large buffer on several threads.
//
// The input is cut into fixed slices of 1 MiB; each slice is compressed on
// its own with the 32 KiB before it as the preset dictionary and ends on a
// byte boundary with an empty stored block, except the last, which ends the
// stream.  The slices joined in order are one valid deflate stream, and the
// result does not depend on how many threads took part nor on when the
// slices were handed over.
//
// A DeflateStream takes the slices one by one while the caller is still
// producing the input: helper threads compress them in the background, so a
// writer that hands over its part as it grows finds most of it compressed
// when it ends.  DeflateInChunks is the same for an input held whole.
#pragma once

#include "foundation/growarray.h"
#include "platform/handle.h"
#include "platform/sync.h"

// Inputs below this size are not worth the threads.
constexpr u32 kDeflateChunkThreshold = 4u << 20;
// The slice every stream is cut into, and the dictionary before each one.
constexpr u32 kDeflateSlice = 1u << 20;
constexpr u32 kDeflateWindow = 32768;
constexpr u32 kDeflateMaxThreads = 16;

struct DeflateSlice;

// Invariants: slices are compressed in any order but joined in the order
// they were added; next <= slices.count; once `finishing` is set no slice
// is added.  `lock` guards slices, next and spare; each queued slice and
// each quit request releases `work` once.
struct DeflateStream {
    GrowArray<DeflateSlice*> slices;
    GrowArray<u8*> spare; // copy blocks of compressed slices, for reuse
    i32 next;             // the next slice a thread takes
    i32 finishing;
    i32 failed; // a slice could not be queued
    i32 started;
    CRITICAL_SECTION lock;
    HANDLE work; // a semaphore
    HANDLE helpers[kDeflateMaxThreads];
    u32 helperCount;
};

// The bytes of one slice: n bytes at bytes, with the dict bytes before them
// as the dictionary.
struct DeflateInput {
    const u8* bytes;
    u32 n;
    u32 dict;
};

// 0 when the stream's lock or semaphore cannot be made.
i32 BeginDeflateStream(DeflateStream* s);
// Queues one slice: the n bytes at in.bytes, with the dict bytes before
// them as the dictionary (at most kDeflateWindow; 0 for the first slice).  With
// copy the bytes are copied at once and the caller may reuse its buffer;
// without it they must stay in place until the stream ends.  Every slice
// but the last is kDeflateSlice bytes long.  0 when memory runs out.
i32 DeflateStreamAdd(DeflateStream* s, DeflateInput in, i32 copy);
// The size of the blocks a stream keeps for reuse.
constexpr u32 kDeflateBlock = 2u << 20;
// A block of kDeflateBlock bytes for the caller to fill, one the stream
// kept when it can; null when memory runs out.
u8* DeflateStreamBlock(DeflateStream* s);
// Queues one whole slice that lies in a block the stream takes over: the
// kDeflateSlice bytes at block + at, after dict bytes of dictionary.  A
// block of capacity kDeflateBlock is kept for DeflateStreamBlock once the
// slice is compressed, any other is freed.  The block is the stream's even
// when the call fails (0, memory ran out).
i32 DeflateStreamAddBlock(DeflateStream* s, u8* block, u32 capacity, u32 at, u32 dict);
// Queues the last slice (left in place), waits for all of them and joins
// them into a new heap block (*out, freed with FreeBlock) of *outSize
// bytes; *crc is the CRC-32 of all the slices' bytes.  The stream is ended
// either way; 0 when any slice failed, *out is then null.
i32 FinishDeflateStream(DeflateStream* s, DeflateInput in, u8** out, u32* outSize, u32* crc);
// Ends a stream without a result (a writer that gives up on its part).
void AbortDeflateStream(DeflateStream* s);

// Compresses n bytes at the effort of 128 probes per match search into a
// new heap block (*out, freed by the caller with FreeBlock) of *outSize
// bytes.  0 when memory runs out or the compressor fails; *out is then null.
i32 DeflateInChunks(const u8* bytes, u32 n, u8** out, u32* outSize);
