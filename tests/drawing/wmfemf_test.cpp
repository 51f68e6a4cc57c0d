// WMF pictures converted to EMF for saving: the header, the comment that
// carries the WMF, the translated records and their bounds.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/wmfemf.h"
#include "foundation/muldiv.h"
#include "tests/drawing/picture_fixture.h"

namespace {

u32 U32At(const std::vector<u8>& v, size_t at) {
    return u32(v[at]) | u32(v[at + 1]) << 8 | u32(v[at + 2]) << 16 | u32(v[at + 3]) << 24;
}

// The uncompressed EMF of a converted WMF.
std::vector<u8> Convert(std::vector<u8> wmf, i32 widthMm100 = 1000, i32 heightMm100 = 500) {
    wmf[2] = u8(widthMm100), wmf[3] = u8(widthMm100 >> 8);
    wmf[4] = u8(heightMm100), wmf[5] = u8(heightMm100 >> 8);
    Picture* src = PictureOf(PictureWmf, wmf);
    Picture* dst = NewPicture();
    std::vector<u8> emf;
    if (ConvertWmfToEmf(dst, src)) {
        u32 length = 0;
        u8* bytes = InflateCompressedEmf(dst->bytes, dst->size, &length);
        emf.assign(bytes, bytes + length);
        FreeBlock(&bytes);
        u8 digest[16];
        ComputeMd4(emf.data(), u32(emf.size()), digest);
        EXPECT_TRUE(PictureDigestsEqual(digest, dst->digest)); // of the EMF, not the blob
    }
    FreePicture(&src);
    FreePicture(&dst);
    return emf;
}

// The EMF's records after the header and comment: {type, offset}.
std::vector<std::pair<u32, size_t>> RecordsOf(const std::vector<u8>& emf) {
    std::vector<std::pair<u32, size_t>> out;
    for (size_t at = 0; at + 8 <= emf.size();) {
        out.push_back({U32At(emf, at), at});
        const u32 size = U32At(emf, at + 4);
        if (size == 0) break;
        at += size;
    }
    return out;
}

} // namespace

TEST(WmfToEmf, ExtentPolylineAndEndGiveNineRecords) {
    WmfBuilder w(0);
    w.Record(0x020C, {300, 400}).Record(0x0325, {2, 10, 20, 30, 5}).Record(0, {});
    const std::vector<u8> emf = Convert(w.Done());
    ASSERT_GT(emf.size(), 108u);
    EXPECT_EQ(U32At(emf, 0), 1u);
    EXPECT_EQ(U32At(emf, 40), 0x464D4520u);
    EXPECT_EQ(U32At(emf, 48), emf.size());
    EXPECT_EQ(U32At(emf, 52), 9u);
    EXPECT_EQ(emf[56] | emf[57] << 8, 1); // no objects: one handle
    // Frame from the window extent.
    EXPECT_EQ(U32At(emf, 32), u32(MulDivRound(400 * 100, 320, 1366)));
    EXPECT_EQ(U32At(emf, 36), u32(MulDivRound(300 * 100, 240, 673)));
    const auto records = RecordsOf(emf);
    std::vector<u32> types;
    for (auto& r : records) types.push_back(r.first);
    EXPECT_EQ(types, (std::vector<u32>{1, 70, 9, 87, 37, 37, 48, 75, 14}));
    // The comment carries the WMF as it stands.
    EXPECT_EQ(U32At(emf, 108 + 12), 0x43494447u);
    EXPECT_EQ(U32At(emf, 108 + 32), w.bytes.size() - 8);
}

TEST(WmfToEmf, PolylineBoundsWidenByAThickPen) {
    WmfBuilder w(1);
    w.Record(0x02FA, {0, 3, 0, 0, 0}).Record(0x0325, {2, 10, 20, 30, 5}).Record(0, {});
    const std::vector<u8> emf = Convert(w.Done());
    ASSERT_FALSE(emf.empty());
    for (auto& r : RecordsOf(emf))
        if (r.first == 87) {
            EXPECT_EQ(i32(U32At(emf, r.second + 8)), 7);
            EXPECT_EQ(i32(U32At(emf, r.second + 12)), 2);
            EXPECT_EQ(i32(U32At(emf, r.second + 16)), 33);
            EXPECT_EQ(i32(U32At(emf, r.second + 20)), 23);
        }
    // The header takes the drawing's bounds.
    EXPECT_EQ(U32At(emf, 8), 7u);
    EXPECT_EQ(U32At(emf, 20), 23u);
}

TEST(WmfToEmf, ObjectsTakeIndexesFromOneAndAreDeletedAtTheEnd) {
    WmfBuilder w(3);
    w.Record(0x02FC, {0, 0xFF, 0, 0}).Record(0x012D, {0}).Record(0, {});
    const std::vector<u8> emf = Convert(w.Done());
    ASSERT_FALSE(emf.empty());
    EXPECT_EQ(emf[56] | emf[57] << 8, 4);
    const auto records = RecordsOf(emf);
    bool sawBrush = false, sawDelete = false;
    for (auto& r : records) {
        if (r.first == 39) sawBrush = U32At(emf, r.second + 8) == 1;
        if (r.first == 40) sawDelete = U32At(emf, r.second + 8) == 1;
    }
    EXPECT_TRUE(sawBrush);
    EXPECT_TRUE(sawDelete);
}

TEST(WmfToEmf, CommentPadsAndHeaderBoundsFollowThePictureSize) {
    // A WMF of 102 bytes (header 18, three records of 10, six of 8, the
    // end 6): the comment pads 2 bytes.
    WmfBuilder w(0);
    for (int i = 0; i < 3; ++i) w.Record(0x0201, {0, 0});
    for (int i = 0; i < 6; ++i) w.Record(0x0102, {1});
    w.Record(0, {});
    std::vector<u8> wmf = w.Done();
    ASSERT_EQ(wmf.size() - 8, 102u);
    const std::vector<u8> emf = Convert(wmf, 3200, 2400);
    ASSERT_FALSE(emf.empty());
    EXPECT_EQ(U32At(emf, 108 + 4), 36u + 102 + 2);
    // No drawing: bounds from the size in 0.01 mm on the reference device.
    EXPECT_EQ(U32At(emf, 16), u32(MulDivRound(3200, 1366, 32000) - 1));
    EXPECT_EQ(U32At(emf, 20), u32(MulDivRound(2400, 673, 24000) - 1));
}

TEST(WmfToEmf, ChecksumMakesTheWordsSumToZero) {
    const std::vector<u8> file = ReadFixture("sample.wmf");
    std::vector<u8> stored{8, 0, 0, 0, 0, 0, 0, 0};
    stored.insert(stored.end(), file.begin() + 22, file.end());
    std::vector<u8> emf = Convert(stored);
    ASSERT_FALSE(emf.empty());
    // As it stood when summed: nBytes and nRecords still zero (a WMF
    // without polylines or blits keeps the header's first bounds).
    for (size_t at : {48, 52}) emf[at] = emf[at + 1] = emf[at + 2] = emf[at + 3] = 0;
    u32 sum = 0;
    for (size_t at = 0; at < emf.size(); at += 4) {
        u8 word[4] = {};
        for (size_t i = 0; i < 4 && at + i < emf.size(); ++i) word[i] = emf[at + i];
        sum += u32(word[0]) | u32(word[1]) << 8 | u32(word[2]) << 16 | u32(word[3]) << 24;
    }
    EXPECT_EQ(sum, 0u);
}

TEST(WmfToEmf, DamagedWmfsConvertWithoutReadingPastThem) {
    WmfBuilder w(0);
    w.Record(0x0325, {900, 1, 2}).Record(0x0B41, {0, 0, 0}).Record(0x00F7, {0, 5000});
    std::vector<u8> wmf = w.Done();
    wmf[14] = 0xFF; // a declared size past the data
    EXPECT_FALSE(Convert(wmf).empty());
    Picture* tiny = PictureOf(PictureWmf, std::vector<u8>(10, 0));
    Picture* dst = NewPicture();
    EXPECT_EQ(ConvertWmfToEmf(dst, tiny), 0);
    FreePicture(&tiny);
    FreePicture(&dst);
}
