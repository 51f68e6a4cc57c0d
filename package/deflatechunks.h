// Raw deflate of a large buffer on several threads.
//
// The input is cut into fixed slices of 1 MiB; each slice is compressed on
// its own with the 32 KiB before it as the preset dictionary and ends on a
// byte boundary with an empty stored block, except the last, which ends the
// stream.  The slices joined in order are one valid deflate stream, and the
// result does not depend on how many threads took part.
#pragma once

#include "platform/wintypes.h"

// Inputs below this size are not worth the threads.
constexpr u32 kDeflateChunkThreshold = 4u << 20;

// Compresses n bytes at the effort of 128 probes per match search into a
// new heap block (*out, freed by the caller with FreeBlock) of *outSize
// bytes.  0 when memory runs out or the compressor fails; *out is then null.
i32 DeflateInChunks(const u8* bytes, u32 n, u8** out, u32* outSize);
