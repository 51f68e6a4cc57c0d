// TrueType subsets: glyph numbers kept, composite parts kept, unused
// outlines emptied, a valid face checksum, collections, and damaged or
// unsuitable input refused.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/sfntsubset.h"
#include "platform/fontfile.h"
#include "platform/gdi.h"

namespace {

// Font files store numbers high byte first, so the bytes are put together by hand whatever the
// machine's own order. The index is not checked; callers must stay within the file.
u32 U32(const std::vector<u8>& b, size_t at) {
    return u32(b[at]) << 24 | u32(b[at + 1]) << 16 | u32(b[at + 2]) << 8 | b[at + 3];
}
u16 U16(const std::vector<u8>& b, size_t at) { return u16(b[at] << 8 | b[at + 1]); }

// The outlines of a single face file by glyph number, from its glyf and
// loca tables.
struct Outlines {
    std::vector<std::vector<u8>> glyphs;
    size_t base = 0;
    explicit Outlines(const std::vector<u8>& f, size_t faceAt = 0) {
        size_t glyf = 0, loca = 0, head = 0, maxp = 0;
        const u16 tables = U16(f, faceAt + 4);
        for (u16 i = 0; i < tables; ++i) {
            // The table directory begins 12 bytes into the face, with 16 bytes per record: the tag
            // first, the table's offset at byte 8. That offset counts from the start of the file,
            // not of the face.
            const size_t at = faceAt + 12 + size_t(i) * 16;
            const u32 tag = U32(f, at), offset = U32(f, at + 8);
            if (tag == 0x676C7966) glyf = offset;
            if (tag == 0x6C6F6361) loca = offset;
            if (tag == 0x68656164) head = offset;
            if (tag == 0x6D617870) maxp = offset;
        }
        // The flag at byte 50 of head selects 32-bit loca entries. The 16-bit form stores half the
        // offset, hence the doubling below.
        const bool longLoca = U16(f, head + 50) != 0;
        const u16 count = U16(f, maxp + 4);
        for (u16 g = 0; g < count; ++g) {
            const size_t from = longLoca ? U32(f, loca + 4 * g) : size_t(U16(f, loca + 2 * g)) * 2;
            // A glyph ends where the next one begins, so loca has one entry more than there are
            // glyphs. Two equal entries mean an empty outline.
            const size_t to = longLoca ? U32(f, loca + 4 * g + 4) : size_t(U16(f, loca + 2 * g + 2)) * 2;
            glyphs.emplace_back(f.begin() + ptrdiff_t(glyf + from), f.begin() + ptrdiff_t(glyf + to));
        }
    }
};

const FontFaceFile* FaceOf(const char16_t* family, u32 codepoint) {
    HFONT font = CreateFontW(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, family);
    FontGlyphRef g{};
    const BOOL found = FontGlyphForCodepoint(font, codepoint, &g);
    DeleteObject(font);
    return found ? FontFaceFileOf(g.face) : nullptr;
}

TEST(SfntSubset, KeepsNumbersAndCompositePartsAndEmptiesTheRest) {
    const FontFaceFile* face = FaceOf(u"DejaVu Sans", 'A');
    ASSERT_NE(face, nullptr);
    ASSERT_FALSE(face->cff);
    const Outlines original(face->bytes);
    // The first composite glyph of the face and one simple glyph.
    u32 composite = 0, simple = 0;
    for (u32 g = 1; g < original.glyphs.size() && (composite == 0 || simple == 0); ++g) {
        const std::vector<u8>& o = original.glyphs[g];
        // The glyph header takes 10 bytes, so anything shorter, such as an empty outline, has no
        // contour count worth reading.
        if (o.size() < 10) continue;
        // A negative contour count marks a glyph composed of others.
        if (i16(U16(o, 0)) < 0 && composite == 0) composite = g;
        if (i16(U16(o, 0)) > 0 && simple == 0 && g > 3) simple = g;
    }
    ASSERT_NE(composite, 0u);
    // The first component record follows the 10-byte header: its flags are at byte 10 and its
    // glyph number at byte 12.
    const u32 part = U16(original.glyphs[composite], 12); // the first component
    std::vector<bool> used(original.glyphs.size(), false);
    // Neither the component nor glyph 0 is marked, yet both are expected below: the subsetter has
    // to add them itself.
    used[composite] = used[simple] = true;
    std::vector<u8> subset;
    ASSERT_TRUE(SubsetTrueTypeFace(face->bytes, 0, used, &subset));
    const Outlines kept(subset);
    ASSERT_EQ(kept.glyphs.size(), original.glyphs.size());
    for (const u32 g : {0u, composite, simple, part}) {
        // Kept outlines are padded with zeros to a multiple of four bytes, so the original is
        // padded the same way before comparing.
        std::vector<u8> padded = original.glyphs[g];
        while (padded.size() % 4 != 0) padded.push_back(0);
        EXPECT_EQ(kept.glyphs[g], padded) << "glyph " << g;
    }
    size_t emptied = 0;
    for (u32 g = 1; g < kept.glyphs.size(); ++g) emptied += kept.glyphs[g].empty() && !original.glyphs[g].empty();
    EXPECT_GT(emptied, kept.glyphs.size() / 2);
    EXPECT_LT(subset.size(), face->bytes.size() / 2);
    // The whole file sums to the face's magic number.
    u32 sum = 0;
    // The sum wraps at 32 bits as the checksum requires. Reading four bytes at a time relies on
    // the file's length being a multiple of four.
    for (size_t i = 0; i < subset.size(); i += 4) sum += U32(subset, i);
    EXPECT_EQ(sum, 0xB1B0AFBAu);
}

TEST(SfntSubset, AFaceOfACollectionBecomesASingleFace) {
    const FontFaceFile* face = FaceOf(u"WenQuanYi Micro Hei", 0x4E2D);
    ASSERT_NE(face, nullptr);
    if (U32(face->bytes, 0) != 0x74746366) GTEST_SKIP() << "the CJK face is not a collection here";
    // The list may be shorter than the face's glyph count; here it speaks only for the first 100
    // numbers.
    std::vector<bool> used(100, true);
    std::vector<u8> subset;
    ASSERT_TRUE(SubsetTrueTypeFace(face->bytes, face->index, used, &subset));
    EXPECT_EQ(U32(subset, 0), 0x00010000u);
    const u32 faces = U32(face->bytes, 8);
    // Valid face indexes run from 0 to faces - 1, so the count itself is the first one to be
    // refused.
    EXPECT_FALSE(SubsetTrueTypeFace(face->bytes, i32(faces), used, &subset));
}

TEST(SfntSubset, DamagedOrUnsuitableInputIsRefused) {
    const FontFaceFile* face = FaceOf(u"DejaVu Sans", 'A');
    ASSERT_NE(face, nullptr);
    const std::vector<bool> used(10, true);
    std::vector<u8> out;
    std::vector<u8> cases[] = {
        {},
        std::vector<u8>(face->bytes.begin(), face->bytes.begin() + 100),
        std::vector<u8>(face->bytes.begin(), face->bytes.begin() + ptrdiff_t(face->bytes.size() / 2)),
        std::vector<u8>(64, 0xFF),
    };
    for (const std::vector<u8>& bytes : cases) EXPECT_FALSE(SubsetTrueTypeFace(bytes, 0, used, &out)) << bytes.size();
    // A table said to lie past the end of the file.
    std::vector<u8> lying = face->bytes;
    // The first table record starts at byte 12 and its offset field 8 bytes further on. Setting
    // the high byte to 0x7F places the table more than 2 GB into the file.
    lying[12 + 8] = 0x7F;
    EXPECT_FALSE(SubsetTrueTypeFace(lying, 0, used, &out));
    // Outlines in CFF have no glyf table to subset.
    const FontFaceFile* cff = FaceOf(u"Loma", 0x0E01);
    // Which font answers depends on the machine, so this check runs only if a CFF face was really
    // found.
    if (cff != nullptr && cff->cff) {
        EXPECT_FALSE(SubsetTrueTypeFace(cff->bytes, 0, used, &out));
    }
}

} // namespace
