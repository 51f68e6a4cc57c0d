// In-memory raw deflate, and Adler-32.
#include "package/deflatebuf.h"

#include "foundation/memory.h"
#include "package/zipwriter.h"

namespace {

// The largest block over which the two sums cannot overflow 32 bits
// before they are reduced.
constexpr i32 kAdlerBlock = 5552;
constexpr u32 kAdlerModulus = 65521;

} // namespace

u8* DeflateToHeap(const u8* source, u32 length, u8** out, u32* outLength) {
    *out = nullptr;
    *outLength = 0;
    if (source == nullptr && length > 0) return nullptr;
    // The zip writer's compressor serves: one deflate for the whole program.
    if (!ZipDeflate(source, length, out, outLength)) {
        *out = nullptr;
        *outLength = 0;
    }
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
