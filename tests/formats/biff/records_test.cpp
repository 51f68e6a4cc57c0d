// The shared record layer: RK numbers, index mappings, the URL test, string
// and field reads that never leave their body, continued reads, and the
// shared-formula rewrite.
#include <gtest/gtest.h>

#include <cstring>

#include "formats/biff/biffrecords.h"

namespace {

TEST(BiffRk, FormsAreChosenInOrderAndDecodeBack) {
    struct Case {
        double x;
        i32 form;
        u32 word; // 0: not checked
    };
    const Case cases[] = {
        {1.0, 0, 0x3FF00000u},
        {123.0, 0, 0},
        {-1.0, 0, 0xBFF00000u},
        {-5.25, 0, 0},
        {12345678.0, 2, 12345678u * 4 + 2},
        {123456789.0, 2, 123456789u * 4 + 2},
        {536870911.0, 2, 0},
        {536870912.0, 0, 0},
        {1.23, 1, 0},
        {0.1, 1, 0},
        {99.99, 1, 0},
        {123456.78, 3, 12345678u * 4 + 3},
        {0.07, -1, 0},
        {3.0 + 1.0 / 1099511627776.0, -1, 0},
        {1e300, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ChooseRkForm(c.x), c.form);
        if (c.word != 0) {
            EXPECT_EQ(EncodeRkNumber(c.x), c.word);
        }
        // The exact forms give the number back bit for bit.
        if (c.form == 0 || c.form == 2) {
            EXPECT_EQ(DecodeRkNumber(EncodeRkNumber(c.x)), c.x);
        }
    }
    // The scaled forms multiply by 0.01 rather than divide by 100.
    EXPECT_EQ(DecodeRkNumber(EncodeRkNumber(1.23)), 123.0 * 0.01);
    EXPECT_EQ(DecodeRkNumber(EncodeRkNumber(123456.78)), 12345678.0 * 0.01);
    EXPECT_EQ(DecodeRkNumber(u32(-3) * 4 + 2), -3.0);
}

TEST(BiffIndexes, FontAndXfNumberingSkipTheMissingFontFour) {
    EXPECT_EQ(BiffXfIndexFromInternal(0), 15);
    EXPECT_EQ(BiffXfIndexFromInternal(1), 21);
    // FONT record k is file font k below 4 and k + 1 from 4 on; the list
    // holds every record.
    for (auto [file, list] : {std::pair{0, 0}, {1, 1}, {3, 3}, {5, 4}, {6, 5}, {300, 299}}) {
        EXPECT_EQ(BiffFontIndexToInternal(file), list) << file;
        EXPECT_EQ(BiffFontIndexFromInternal(list), file) << list;
    }
    EXPECT_EQ(BiffFontIndexToInternal(4), 0);
}

TEST(BiffText, UrlAndUnicodeTests) {
    EXPECT_TRUE(IsUrlText(u"a:/b"));
    EXPECT_TRUE(IsUrlText(u"C:/x"));
    EXPECT_TRUE(IsUrlText(u"http://x"));
    EXPECT_FALSE(IsUrlText(u":/x"));
    EXPECT_FALSE(IsUrlText(u"ab:"));
    EXPECT_FALSE(IsUrlText(u"ab"));
    EXPECT_FALSE(IsUrlText(nullptr));
    EXPECT_FALSE(TextNeedsUnicode(u"caf\u00e9"));
    EXPECT_TRUE(TextNeedsUnicode(u"\u0416"));
    EXPECT_FALSE(TextNeedsUnicode(nullptr));
}

TEST(BiffFields, ReadsPastTheBodyGiveZeroAndStayBad) {
    const u8 body[] = {0x34, 0x12, 0x03, 0x00, 'a', 'b'};
    BiffField f = BiffFieldOf(body, sizeof body);
    EXPECT_EQ(BiffU16(&f), 0x1234u);
    // A count of 3 characters with a flag byte of 0 needs 4 more bytes.
    BiffField g = f;
    EXPECT_EQ(BiffReadString16Count(&g), nullptr);
    EXPECT_TRUE(g.bad);
    EXPECT_EQ(BiffU32(&f), 0x62610003u);
    EXPECT_EQ(BiffU32(&f), 0u);
    EXPECT_TRUE(f.bad);
    EXPECT_EQ(BiffU8(&f), 0u);
}

TEST(BiffStreams, CutRecordEndsTheWalkAndContinuedReadsCrossRecords) {
    // A record of 2 bytes, one of 6 bytes, then a header promising more
    // than the stream holds.
    const u8 data[] = {0x01, 0x00, 0x02, 0x00, 'a', 'b',  0x3C, 0x00, 0x06, 0x00, 'c',
                       'd',  'e',  'f',  'g',  'h', 0x09, 0x00, 0x10, 0x00, 1};
    BiffStream s;
    InitBiffStream(&s, data, sizeof data);
    ASSERT_TRUE(BiffNextRecord(&s));
    EXPECT_EQ(s.id, 1u);
    BiffContinued c{&s, 0};
    u8 out[6] = {};
    ASSERT_TRUE(BiffReadContinued(&c, out, 5));
    EXPECT_EQ(memcmp(out, "abcde", 5), 0);
    EXPECT_EQ(s.id, 0x3Cu);
    EXPECT_FALSE(BiffReadContinued(&c, out, 6));
    EXPECT_TRUE(s.truncated);
    EXPECT_FALSE(BiffNextRecord(&s));
}

TEST(BiffSharedFormulas, RelativeReferencesBecomePlainAtTheCell) {
    // tRefN row offset -1 (20 bits), column offset +2, both relative; then
    // tAreaN with an absolute first row.
    u8 t[] = {0x2C, 0xFF, 0xFF, 0x0F, 0x00, 0x02, 0xC0, 0x2D, 0x05, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0x40, 0x01, 0xC0};
    MakeSharedFormulaAbsolute(t, sizeof t, 10, 3);
    EXPECT_EQ(t[0], 0x24);
    EXPECT_EQ(t[1] | (t[2] << 8) | (t[3] << 16), 9);
    EXPECT_EQ((t[5] | (t[6] << 8)) & 0x3FFF, 5);
    EXPECT_EQ(t[7], 0x25);
    EXPECT_EQ(t[8], 5);         // absolute first row kept
    EXPECT_EQ(t[12], 11);       // relative last row: 1 + 10
    EXPECT_EQ(t[16] & 0x3F, 3); // column 0 + 3
    EXPECT_EQ(t[18] & 0x3F, 4); // column 1 + 3
}

TEST(BiffWriterRecords, LengthsArePatchedAndOversizedBodiesFail) {
    BiffWriter w;
    InitBiffWriter(&w);
    WriteRecordU16(&w, 0x0042, 1252);
    WriteBiff8StringRecord(&w, 0x0014, u"ab");
    WriteBiff8StringRecord(&w, 0x0015, nullptr);
    const u8 expected[] = {0x42, 0, 2, 0, 0xE4, 0x04, 0x14, 0, 5, 0, 2, 0, 0, 'a', 'b', 0x15, 0, 0, 0};
    ASSERT_EQ(w.out.count, i32(sizeof expected));
    EXPECT_EQ(memcmp(w.out.data, expected, sizeof expected), 0);
    EXPECT_FALSE(w.failed);
    BiffBeginRecord(&w, 0x00FC);
    BiffPutZeros(&w, i32(kBiffMaxBody) + 1);
    BiffEndRecord(&w);
    EXPECT_TRUE(w.failed);
    FreeBiffWriter(&w);
}

} // namespace
