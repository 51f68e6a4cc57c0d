// The picture store: MD4 digests, de-duplication by digest, and the
// compressed form of EMF pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/picture.h"
#include "package/deflatebuf.h"
#include "tests/drawing/picture_fixture.h"

namespace {

std::string Hex(const u8* d) {
    std::string s;
    char b[3];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(b, sizeof b, "%02x", d[i]);
        s += b;
    }
    return s;
}

u32 U32At(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

// The picture's compressed blob inflates to the EMF it was made from.
void ExpectInflatesTo(const Picture* p, const std::vector<u8>& emf) {
    u32 length = 0;
    u8* back = InflateCompressedEmf(p->bytes, p->size, &length);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(length, emf.size());
    EXPECT_EQ(std::memcmp(back, emf.data(), emf.size()), 0);
    FreeBlock(&back);
}

} // namespace

TEST(PictureStore, Md4GivesTheDigestsOfRfc1320) {
    struct Case {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
        {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
        {"message digest", "d9130a8164549fe818874806e1c7014b"},
        {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "e33b4ddc9c38f2199c3e7b164fcc0536"},
    };
    for (const Case& c : cases) {
        u8 d[16];
        ComputeMd4(reinterpret_cast<const u8*>(c.text), u32(std::strlen(c.text)), d);
        EXPECT_EQ(Hex(d), c.digest) << '"' << c.text << '"';
    }
}

TEST_F(PictureBookFixture, EqualDigestsAreStoredOnceWhateverTheKind) {
    const std::vector<u8> a{1, 2, 3, 4}, b{5, 6, 7};
    EXPECT_EQ(AddWorkbookPicture(PictureOf(PicturePng, a)), 0);
    EXPECT_EQ(AddWorkbookPicture(PictureOf(PictureJpeg, b)), 1);
    // Same bytes as the first, another kind: treated as the first.
    EXPECT_EQ(AddWorkbookPicture(PictureOf(PictureDib, a)), 0);
    ASSERT_EQ(Book()->pictures.count, 2);
    EXPECT_EQ(Book()->pictures.data[0]->format, PicturePng);
}

TEST(PictureStore, CompressedEmfBlobCarriesHeaderStreamAndChecksum) {
    std::vector<u8> emf = ReadFixture("sample.emf");
    ASSERT_GT(emf.size(), 108u);
    Picture* p = NewPicture();
    ASSERT_TRUE(BuildCompressedEmfBlob(p, emf.data(), u32(emf.size())));
    const u8* b = p->bytes;
    EXPECT_EQ(U32At(b), emf.size());
    EXPECT_EQ(U32At(b + 12), 41u); // 40 pixels + 1
    EXPECT_EQ(U32At(b + 16), 31u);
    EXPECT_EQ(U32At(b + 20), 40u * 9525);
    EXPECT_EQ(U32At(b + 24), 30u * 9525);
    EXPECT_EQ(U32At(b + 28) + 34, p->size);
    EXPECT_EQ(b[32], 0);
    EXPECT_EQ(b[33], 0xFE);
    EXPECT_EQ(b[34], 0x78);
    EXPECT_EQ(b[35], 0x01);
    const u32 adler = Adler32(1, emf.data(), i32(emf.size()));
    const u8* tail = b + p->size - 4;
    EXPECT_EQ(u32(tail[0]) << 24 | u32(tail[1]) << 16 | u32(tail[2]) << 8 | tail[3], adler);
    u8 d[16];
    ComputeMd4(emf.data(), u32(emf.size()), d);
    EXPECT_EQ(Hex(p->digest), Hex(d)); // of the uncompressed EMF until recomputed
    ExpectInflatesTo(p, emf);
    FreePicture(&p);
}

// An EMF whose frame and device give the largest pixel size is kept: its
// header's bounds, one past the size, wrap in their unsigned words, and the
// stream comes back whole.
TEST(PictureStore, AnEmfOfTheLargestPixelSizeIsKeptWhole) {
    std::vector<u8> emf = ReadFixture("sample.emf");
    ASSERT_GT(emf.size(), 108u);
    auto put = [&emf](size_t at, u32 v) {
        for (int i = 0; i < 4; ++i) emf[at + i] = u8(v >> (8 * i));
    };
    put(32, 0x7FFFFFFFu); // frame right and bottom
    put(36, 0x7FFFFFFFu);
    put(72, 100); // device size in pixels
    put(76, 100);
    put(80, 1); // device size in millimetres
    put(84, 1);
    Picture* p = NewPicture();
    ASSERT_TRUE(BuildCompressedEmfBlob(p, emf.data(), u32(emf.size())));
    EXPECT_EQ(U32At(p->bytes + 12), 0x80000000u);
    EXPECT_EQ(U32At(p->bytes + 16), 0x80000000u);
    ExpectInflatesTo(p, emf);
    FreePicture(&p);
}

TEST(PictureStore, DamagedCompressedEmfBlobsGiveNothing) {
    std::vector<u8> emf = ReadFixture("sample.emf");
    Picture* p = NewPicture();
    ASSERT_TRUE(BuildCompressedEmfBlob(p, emf.data(), u32(emf.size())));
    std::vector<u8> blob(p->bytes, p->bytes + p->size);
    FreePicture(&p);
    u32 length = 7;
    // Cut inside its header.
    EXPECT_EQ(InflateCompressedEmf(blob.data(), 30, &length), nullptr);
    EXPECT_EQ(length, 0u);
    // A claimed size no deflate stream of this length can reach.
    std::vector<u8> huge = blob;
    huge[3] = 0x7F;
    EXPECT_EQ(InflateCompressedEmf(huge.data(), u32(huge.size()), &length), nullptr);
    // A stream that is no deflate.
    std::vector<u8> noise = blob;
    for (size_t i = 36; i < noise.size(); ++i) noise[i] = 0xFF;
    EXPECT_EQ(InflateCompressedEmf(noise.data(), u32(noise.size()), &length), nullptr);
    // An EMF shorter than its header is not stored.
    Picture* q = NewPicture();
    EXPECT_FALSE(BuildCompressedEmfBlob(q, emf.data(), 60));
    EXPECT_EQ(q->size, 0u);
    FreePicture(&q);
}
