// In-memory raw deflate and the Adler-32 checksum, for the writers that
// frame a deflated stream themselves with the two zlib header bytes and the
// big-endian checksum behind it (PDF streams, compressed pictures).
#pragma once

#include "platform/wintypes.h"

// Compresses the bytes into a new block (raw deflate, no header or
// checksum) that the caller frees with FreeBlock; stores it and its length
// and returns it.  Null, with *out null, when the compression or the
// allocation failed.
u8* DeflateToHeap(const u8* source, u32 length, u8** out, u32* outLength);

// The running checksum continued over the bytes; start 1 begins a fresh
// one.  A null buffer gives 1; a length below 1 gives start.
u32 Adler32(u32 start, const u8* buffer, i32 length);
