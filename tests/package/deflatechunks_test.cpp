// Sliced parallel deflate: the joined slices inflate to the input, whatever
// the size relative to the slice, and the output does not depend on timing.
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <vector>

#include "foundation/memory.h"
#include "package/deflatechunks.h"

namespace {

std::vector<u8> SampleBytes(size_t n) {
    std::vector<u8> v(n);
    u32 x = 12345;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        // Mostly repetitive XML-like text with some noise, so matches cross
        // the slice boundaries and use the preset dictionary.
        v[i] = (i % 97 < 80) ? u8("<c r=\"A1\"><v>12</v></c>"[i % 23]) : u8(x >> 24);
    }
    return v;
}

std::vector<u8> Inflate(const u8* data, size_t size, size_t expected) {
    std::vector<u8> out(expected + 1);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    size_t got = 0;
    libdeflate_result r = libdeflate_deflate_decompress(d, data, size, out.data(), out.size(), &got);
    libdeflate_free_decompressor(d);
    EXPECT_EQ(r, LIBDEFLATE_SUCCESS);
    out.resize(r == LIBDEFLATE_SUCCESS ? got : 0);
    return out;
}

TEST(DeflateInChunks, RoundTripsAtSliceEdges) {
    const size_t sizes[] = {0, 1, 1u << 20, (1u << 20) + 1, (3u << 20) - 1, 5u << 20, (9u << 20) + 777};
    for (size_t n : sizes) {
        std::vector<u8> in = SampleBytes(n);
        u8* packed = nullptr;
        u32 packedSize = 0;
        ASSERT_EQ(DeflateInChunks(in.data(), u32(n), &packed, &packedSize), 1) << n;
        std::vector<u8> back = Inflate(packed, packedSize, n);
        EXPECT_EQ(back, in) << n;
        if (n > 1000) {
            EXPECT_LT(packedSize, n / 2) << n;
        }
        FreeBlock(&packed);
    }
}

TEST(DeflateInChunks, SameOutputEveryRun) {
    std::vector<u8> in = SampleBytes(6u << 20);
    u8* a = nullptr;
    u8* b = nullptr;
    u32 na = 0, nb = 0;
    ASSERT_EQ(DeflateInChunks(in.data(), u32(in.size()), &a, &na), 1);
    ASSERT_EQ(DeflateInChunks(in.data(), u32(in.size()), &b, &nb), 1);
    ASSERT_EQ(na, nb);
    EXPECT_EQ(memcmp(a, b, na), 0);
    FreeBlock(&a);
    FreeBlock(&b);
}

} // namespace
