// The macro storage: the compressed containers, the "dir" stream read into a
// project and written back, module texts in the project's code page and the
// three small project streams.
#include "macro/storage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<u8> Compress(const std::vector<u8>& in) {
    ByteBuf out{};
    EXPECT_EQ(CompressOvba(in.data(), i32(in.size()), &out), 1);
    std::vector<u8> bytes(out.data, out.data + out.count);
    ByteBufClear(&out, 1);
    return bytes;
}

std::vector<u8> Decompress(const std::vector<u8>& in, i32 expectResult = 1) {
    ByteBuf out{};
    EXPECT_EQ(DecompressOvba(in.data(), i32(in.size()), &out), expectResult);
    std::vector<u8> bytes(out.data, out.data + out.count);
    ByteBufClear(&out, 1);
    return bytes;
}

std::vector<u8> Bytes(const char* text) { return std::vector<u8>(text, text + strlen(text)); }

// Bytes in which no three-byte run repeats within a chunk.
std::vector<u8> Incompressible(size_t n, u32 seed) {
    std::mt19937 rng(seed);
    std::vector<u8> v(n);
    for (auto& b : v) b = u8(rng());
    return v;
}

TEST(OvbaCompression, EmptyInputAndSignatureOnly) {
    ByteBuf out{};
    const u8 one = 1;
    EXPECT_EQ(CompressOvba(&one, 0, &out), 0);
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(DecompressOvba(&one, 0, &out), 0);
    EXPECT_EQ(DecompressOvba(&one, 1, &out), 1);
    EXPECT_EQ(out.count, 0);
    const u8 bad[] = {2, 0x00, 0xB0, 0x00, 0x61};
    EXPECT_EQ(DecompressOvba(bad, 5, &out), 0);
    EXPECT_EQ(out.count, 0);
    ByteBufClear(&out, 1);
}

TEST(OvbaCompression, EightLettersBecomeOneLiteralAndOneCopy) {
    const std::vector<u8> expected = {0x01, 0x03, 0xB0, 0x02, 0x61, 0x04, 0x00};
    EXPECT_EQ(Compress(Bytes("aaaaaaaa")), expected);
    EXPECT_EQ(Decompress(expected), Bytes("aaaaaaaa"));
}

TEST(OvbaCompression, IncompressibleChunkIsStoredRaw) {
    const std::vector<u8> in = Incompressible(4096, 7);
    const std::vector<u8> packed = Compress(in);
    ASSERT_EQ(packed.size(), 1u + 2u + 4096u);
    EXPECT_EQ(packed[1], 0xFF);
    EXPECT_EQ(packed[2], 0x3F);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), packed.begin() + 3));
    EXPECT_EQ(Decompress(packed), in);
}

TEST(OvbaCompression, RoundTripsAcrossChunkEdges) {
    // Text whose repeats lie within and across the 4096-byte chunk edge: the
    // second chunk's copies must measure from its own start.
    std::vector<u8> text;
    const char* line = "Sub Macro1()\r\n    Range(\"A1\").Value = 42\r\nEnd Sub\r\n";
    while (text.size() < 4097) text.insert(text.end(), line, line + strlen(line));
    text.resize(4097);
    for (size_t n : {size_t(1), size_t(3), size_t(17), size_t(4095), size_t(4096), size_t(4097), size_t(9000)}) {
        std::vector<u8> in(text.begin(), text.begin() + std::min(n, text.size()));
        while (in.size() < n) in.push_back(u8('x' + in.size() % 3));
        const std::vector<u8> packed = Compress(in);
        EXPECT_EQ(Decompress(packed), in) << n;
    }
    const std::vector<u8> packed = Compress(std::vector<u8>(text.begin(), text.end()));
    // The second chunk of a 4097-byte input holds one literal.
    ASSERT_GE(packed.size(), 4u);
    const u8* last = packed.data() + packed.size() - 4;
    EXPECT_EQ(last[0] | (last[1] << 8), 0xB001);
    EXPECT_EQ(last[2], 0x00);
    EXPECT_EQ(last[3], text[4096]);
}

TEST(OvbaCompression, CopyTokenSplitFollowsBytesProduced) {
    // 16 distinct bytes, then a run: the copy at 16 bytes uses 4 offset bits
    // (lengths up to 4098); 17 distinct bytes push it to 5 bits (up to 2050).
    for (i32 lead : {16, 17}) {
        std::vector<u8> in;
        for (i32 i = 0; i < lead; ++i) in.push_back(u8('A' + i));
        in.insert(in.end(), 3000, u8('A' + lead - 1));
        const std::vector<u8> packed = Compress(in);
        EXPECT_EQ(Decompress(packed), in) << lead;
        // Literals and one flag byte per eight tokens, then the copies.
        const i32 flagBytes = (lead + 8) / 8;
        const i32 firstCopy = 3 + flagBytes + lead;
        const u32 token = packed[size_t(firstCopy)] | (packed[size_t(firstCopy) + 1] << 8);
        const i32 bitCount = lead == 16 ? 4 : 5;
        EXPECT_EQ(token >> (16 - bitCount), 0u) << lead;  // distance 1
        const u32 maxLength = (0xFFFFu >> bitCount) + 3;
        EXPECT_EQ((token & (0xFFFFu >> bitCount)) + 3, lead == 16 ? 3000u : maxLength) << lead;
    }
}

TEST(OvbaCompression, DamagedContainersStayInsideTheBuffers) {
    // A copy before anything was produced, a copy reaching past the chunk's
    // start, a header cut off, a raw chunk shorter than 4096 bytes and a
    // size field running past the end.
    const std::vector<std::vector<u8>> cases = {
        {0x01, 0x02, 0xB0, 0x01, 0x00, 0x00},
        {0x01, 0x04, 0xB0, 0x02, 0x61, 0x00, 0x10},
        {0x01, 0x03},
        {0x01, 0xFF, 0x3F, 0x61, 0x62},
        {0x01, 0xFF, 0xBF, 0x00, 0x61, 0x62},
    };
    for (const auto& c : cases) {
        ByteBuf out{};
        DecompressOvba(c.data(), i32(c.size()), &out);
        EXPECT_LE(out.count, 8) << c.size();
        ByteBufClear(&out, 1);
    }
    EXPECT_EQ(Decompress({0x01, 0xFF, 0x3F, 0x61, 0x62}), Bytes("ab"));
    Decompress({0x01, 0x02, 0xB0, 0x01, 0x00, 0x00}, 0);
}

TEST(OvbaCompression, RandomTextsRoundTrip) {
    std::mt19937 rng(11);
    for (i32 round = 0; round < 12; ++round) {
        const size_t n = 1 + rng() % 9000;
        std::vector<u8> in(n);
        const u32 alphabet = 2 + rng() % 60;
        for (auto& b : in) b = u8('0' + rng() % alphabet);
        const std::vector<u8> out = Decompress(Compress(in));
        // A final chunk stored raw is padded to 4096 bytes with zeros.
        ASSERT_GE(out.size(), in.size());
        EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin())) << round;
        for (size_t i = in.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0);
    }
}

}  // namespace
