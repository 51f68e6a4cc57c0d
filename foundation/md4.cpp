// MD4 as RFC 1320 gives it: 64-byte blocks of little-endian words, three
// rounds of sixteen steps, the padding of one 0x80 byte, zeros to 56 bytes
// modulo 64 and the bit length as a 64-bit little-endian number.
#include "foundation/md4.h"

#include <cstring>

namespace {

u32 Rotate(u32 x, i32 s) { return (x << s) | (x >> (32 - s)); }

void Block(u32 state[4], const u8* p) {
    u32 x[16];
    for (i32 i = 0; i < 16; ++i)
        x[i] = u32(p[4 * i]) | (u32(p[4 * i + 1]) << 8) | (u32(p[4 * i + 2]) << 16) | (u32(p[4 * i + 3]) << 24);
    u32 a = state[0], b = state[1], c = state[2], d = state[3];
    auto f = [](u32 x1, u32 y, u32 z) { return (x1 & y) | (~x1 & z); };
    auto g = [](u32 x1, u32 y, u32 z) { return (x1 & y) | (x1 & z) | (y & z); };
    auto h = [](u32 x1, u32 y, u32 z) { return x1 ^ y ^ z; };
    static constexpr i32 s1[4] = {3, 7, 11, 19}, s2[4] = {3, 5, 9, 13}, s3[4] = {3, 9, 11, 15};
    static constexpr i32 order3[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    for (i32 i = 0; i < 16; ++i) {
        const u32 t = Rotate(a + f(b, c, d) + x[i], s1[i % 4]);
        a = d, d = c, c = b, b = t;
    }
    for (i32 i = 0; i < 16; ++i) {
        const i32 k = (i % 4) * 4 + i / 4;
        const u32 t = Rotate(a + g(b, c, d) + x[k] + 0x5A827999u, s2[i % 4]);
        a = d, d = c, c = b, b = t;
    }
    for (i32 i = 0; i < 16; ++i) {
        const u32 t = Rotate(a + h(b, c, d) + x[order3[i]] + 0x6ED9EBA1u, s3[i % 4]);
        a = d, d = c, c = b, b = t;
    }
    state[0] += a, state[1] += b, state[2] += c, state[3] += d;
}

} // namespace

void ComputeMd4(const u8* bytes, u32 length, u8 out[16]) {
    u32 state[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
    u32 at = 0;
    for (; length - at >= 64; at += 64) Block(state, bytes + at);
    u8 tail[128] = {};
    const u32 rest = length - at;
    if (rest > 0) memcpy(tail, bytes + at, rest);
    tail[rest] = 0x80;
    const u32 tailBlocks = rest < 56 ? 1 : 2;
    const u64 bits = u64(length) * 8;
    for (i32 i = 0; i < 8; ++i) tail[tailBlocks * 64 - 8 + u32(i)] = u8(bits >> (8 * i));
    for (u32 i = 0; i < tailBlocks; ++i) Block(state, tail + 64 * i);
    for (i32 i = 0; i < 4; ++i)
        for (i32 k = 0; k < 4; ++k) out[4 * i + k] = u8(state[i] >> (8 * k));
}
