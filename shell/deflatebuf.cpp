// In-memory raw deflate through libdeflate, and Adler-32.
#include "shell/deflatebuf.h"

#include <libdeflate.h>

#include "foundation/memory.h"

namespace {

// The level whose matcher tries about as many candidates per position as
// the lazy matching with 128 probes that the streams are meant to get.
constexpr int kDeflateLevel = 6;

// The largest block over which the two sums cannot overflow 32 bits
// before they are reduced.
constexpr i32 kAdlerBlock = 5552;
constexpr u32 kAdlerModulus = 65521;

}  // namespace

u8* DeflateToHeap(const u8* source, u32 length, u8** out, u32* outLength) {
    *out = nullptr;
    *outLength = 0;
    if (source == nullptr && length > 0) return nullptr;
    libdeflate_compressor* c = libdeflate_alloc_compressor(kDeflateLevel);
    if (c == nullptr) {
        ReportOutOfMemory();
        return nullptr;
    }
    const size_t bound = libdeflate_deflate_compress_bound(c, length);
    u8* buffer = nullptr;
    if (bound <= 0xFFFFFFFFu && AllocBlock(&buffer, u32(bound))) {
        const size_t got = libdeflate_deflate_compress(c, source, length, buffer, bound);
        if (got > 0) {
            *out = buffer;
            *outLength = u32(got);
        } else {
            FreeBlock(&buffer);
        }
    }
    libdeflate_free_compressor(c);
    return *out;
}

u32 Adler32(u32 start, const u8* buffer, i32 length) {
    if (buffer == nullptr) return 1;
    if (length < 1) return start;
    u32 s1 = start & 0xFFFF, s2 = start >> 16;
    while (length > 0) {
        i32 block = length < kAdlerBlock ? length : kAdlerBlock;
        length -= block;
        while (block >= 16) {
            for (i32 k = 0; k < 16; ++k) {
                s1 += buffer[k];
                s2 += s1;
            }
            buffer += 16;
            block -= 16;
        }
        while (block-- > 0) {
            s1 += *buffer++;
            s2 += s1;
        }
        s1 %= kAdlerModulus;
        s2 %= kAdlerModulus;
    }
    return s1 | (s2 << 16);
}
