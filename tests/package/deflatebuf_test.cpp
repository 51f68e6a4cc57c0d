// The in-memory deflate and Adler-32 against zlib's own.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "foundation/memory.h"
#include "package/deflatebuf.h"

namespace {

// The inner call with a null buffer returns zlib's starting sum, 1, so an empty vector gives 1 as
// well.
u32 ZlibAdler(const std::vector<u8>& bytes) {
    return u32(adler32(adler32(0, nullptr, 0), bytes.data(), uInt(bytes.size())));
}

TEST(Adler32, MatchesTheStandardChecksum) {
    std::vector<u8> mixed(70000);
    // The product alone repeats every 256 bytes; the shifted index changes every 128 bytes and
    // breaks that cycle.
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = u8((i * 131) ^ (i >> 7));
    const std::vector<std::vector<u8>> cases = {
        {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'},
        std::vector<u8>(5553, 255), // one full block and one byte more, every byte high
        std::vector<u8>(5552 * 3 + 17, 0xFE),
        mixed,
    };
    // This fixed value ties the checksum to a known answer without going through zlib, so the
    // nine-letter case must stay first.
    EXPECT_EQ(Adler32(1, cases[0].data(), i32(cases[0].size())), 0x11E60398u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size());
        EXPECT_EQ(Adler32(1, c.data(), i32(c.size())), ZlibAdler(c));
        // In two pieces, the second continued from the first.
        const i32 half = i32(c.size() / 3);
        const u32 first = Adler32(1, c.data(), half);
        EXPECT_EQ(Adler32(first, c.data() + half, i32(c.size()) - half), ZlibAdler(c));
    }
    // A length of zero or less hands back the running sum, while a null buffer restarts it at 1
    // whatever sum was passed in.
    const u8 one = 7;
    EXPECT_EQ(Adler32(1, &one, 0), 1u);
    EXPECT_EQ(Adler32(0x12345, &one, -3), 0x12345u);
    EXPECT_EQ(Adler32(0x12345, nullptr, 10), 1u);
}

TEST(DeflateToHeap, RawDeflateInflatesBack) {
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "row " + std::to_string(i % 97) + " of the sheet\n";
    for (const std::string& source : {text, std::string(), std::string("x")}) {
        SCOPED_TRACE(source.size());
        u8* packed = nullptr;
        u32 packedLength = 0;
        u8* result =
            DeflateToHeap(reinterpret_cast<const u8*>(source.data()), u32(source.size()), &packed, &packedLength);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result, packed);
        // Only 97 different rows recur in the long text, so it must shrink below a quarter; the
        // empty and one-byte sources have nothing to gain.
        if (source.size() > 1000) {
            EXPECT_LT(packedLength, source.size() / 4);
        }
        // Raw inflate: no zlib header is expected.
        z_stream z{};
        ASSERT_EQ(inflateInit2(&z, -15), Z_OK);
        // The 16 spare bytes give the empty source a real buffer and let surplus output show up in
        // total_out.
        std::vector<u8> back(source.size() + 16);
        z.next_in = packed;
        z.avail_in = packedLength;
        z.next_out = back.data();
        z.avail_out = uInt(back.size());
        EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
        EXPECT_EQ(z.total_out, source.size());
        inflateEnd(&z);
        EXPECT_EQ(std::string(back.begin(), back.begin() + long(source.size())), source);
        // result holds the same pointer as packed, so the block is freed once, through packed.
        FreeBlock(&packed);
    }
}

} // namespace
