// The byte buffer and the string builder.
#include <gtest/gtest.h>

#include <climits>

#include "foundation/buffers.h"

// Drives both buffer types from zeroed structs through appends, edits and reads, then releases
// their storage with a clear call whose second argument is 1. Text reads a builder through
// StrBufCStr, which puts a terminator behind the counted characters, so even a read can make the
// storage grow. Armed allocation failures check that an append or reserve that cannot grow leaves
// count and contents as they were.
static std::u16string Text(StrBuf* s) { return std::u16string(StrBufCStr(s)); }

TEST(StrBuf, CStrTerminatesOutsideTheCount) {
    StrBuf s{};
    EXPECT_EQ(Text(&s), u"");
    EXPECT_EQ(s.count, 0);
    // Reading the empty builder needed one slot for the terminator, so capacity rose from 0 to 1
    // while count stayed 0.
    EXPECT_EQ(s.capacity, 1);
    StrBufAppend(&s, u"abc");
    EXPECT_EQ(Text(&s), u"abc");
    EXPECT_EQ(s.count, 3);
    StrBufAppendChar(&s, u'd'); // overwrites the terminator
    EXPECT_EQ(Text(&s), u"abcd");
    StrBufClear(&s, 1);
}

TEST(StrBuf, EditOperations) {
    StrBuf s{};
    StrBufAppend(&s, nullptr);
    StrBufAppend(&s, u"");
    EXPECT_EQ(s.count, 0);
    StrBufAppend(&s, u"held");
    // Append returns the index of the new character: "held" fills 0 to 3, so the mark lands at 4.
    // StrBufInsertChar below returns the new count instead, 7 + 1 = 8.
    EXPECT_EQ(StrBufAppendChar(&s, u'!'), 4);
    StrBufInsert(&s, 0, u"up");
    StrBufInsert(&s, 2, nullptr);
    EXPECT_EQ(Text(&s), u"upheld!");
    EXPECT_EQ(StrBufInsertChar(&s, 2, u'-'), 8);
    EXPECT_EQ(StrBufRemoveChar(&s, 0), u'u');
    EXPECT_EQ(StrBufPopChar(&s), u'!');
    EXPECT_EQ(Text(&s), u"p-held");
    // Truncating past the end does nothing; it neither pads nor raises count to 10.
    StrBufTruncate(&s, 10);
    EXPECT_EQ(s.count, 6);
    StrBufTruncate(&s, 1);
    EXPECT_EQ(Text(&s), u"p");
    StrBufClear(&s, 1);
}

TEST(StrBuf, AppendInt) {
    // INT_MIN is the edge case: its magnitude, 2147483648, does not fit an i32, so digits cannot
    // be taken from a plain negation.
    struct Case {
        i32 v;
        const char16_t* text;
    } cases[] = {{0, u"0"}, {7, u"7"}, {-42, u"-42"}, {INT_MAX, u"2147483647"}, {INT_MIN, u"-2147483648"}};
    for (const Case& c : cases) {
        StrBuf s{};
        StrBufAppendInt(&s, c.v);
        EXPECT_EQ(Text(&s), c.text);
        StrBufClear(&s, 1);
    }
}

// Escapes are made from the UTF-8 bytes of the text, not from its UTF-16 units: U+00E9 becomes C3
// A9 and so %C3%A9. A surrogate pair has to be joined into one code point first, or it would come
// out as two three-byte groups.
TEST(StrBuf, UrlEncoding) {
    struct Case {
        const char16_t* text;
        const char16_t* encoded;
    } cases[] = {
        {u"a b~", u"a%20b~"},
        {u"\u00e9", u"%C3%A9"},
        {u"\u20ac", u"%E2%82%AC"},
        {u"A-Z.a_z09", u"A-Z.a_z09"},
        // One character outside the Basic Multilingual Plane: four bytes.
        {u"\U0001F600", u"%F0%9F%98%80"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        StrBuf s{};
        StrBufAppendUrl(&s, c.text);
        EXPECT_EQ(Text(&s), c.encoded);
        StrBufClear(&s, 1);
    }
}

TEST(StrBuf, FailedGrowthChangesNothing) {
    StrBuf s{};
    StrBufAppend(&s, u"ab");
    StrBufReserve(&s, 2);
    // The builder must be exactly full. With a spare slot the append could get by without an
    // allocation, and the armed failure would hit some later request.
    ASSERT_EQ(s.capacity, 2);
    SetAllocFailureCountdown(1);
    StrBufAppend(&s, u"cd");
    // Neither character of "cd" was added: a failed append is not a partial one.
    EXPECT_EQ(s.count, 2);
    SetAllocFailureCountdown(1);
    EXPECT_EQ(StrBufReserve(&s, 100), 0);
    EXPECT_EQ(s.capacity, 2);
    StrBufClear(&s, 1);
}

TEST(ByteBuf, LittleEndianAndPatching) {
    ByteBuf b{};
    ByteBufAppendU32(&b, 0x01020304);
    ByteBufAppendU16(&b, 0xA1B2);
    ByteBufAppendByte(&b, 0xFF);
    ASSERT_EQ(b.count, 7);
    const u8 want[] = {4, 3, 2, 1, 0xB2, 0xA1, 0xFF};
    EXPECT_EQ(memcmp(b.data, want, 7), 0);
    ByteBufPutU32(&b, 0, 0xDEADBEEF);
    ByteBufPutU16(&b, 4, 0x1234);
    EXPECT_EQ(b.data[0], 0xEF);
    EXPECT_EQ(b.data[3], 0xDE);
    EXPECT_EQ(b.data[4], 0x34);
    EXPECT_EQ(b.count, 7); // puts never grow
    // The byte at index 6 is the 0xFF appended above; it comes back as -1, its bits read as a
    // signed byte. That leaves six bytes, so the insert below returns the new count, 7.
    EXPECT_EQ(ByteBufRemoveByte(&b, 6), -1);
    EXPECT_EQ(ByteBufInsertByte(&b, 0, 9), 7);
    EXPECT_EQ(b.data[0], 9);
    ByteBufClear(&b, 1);
}

TEST(ByteBuf, AppendCopyEqual) {
    ByteBuf a{}, b{};
    EXPECT_EQ(ByteBufEqual(&a, &b), 1);
    // A null source counts as success and adds nothing, even with a length of 50.
    EXPECT_EQ(ByteBufAppendBytes(&a, nullptr, 50), 1);
    EXPECT_EQ(a.count, 0);
    ByteBufAppendCStr(&a, "PK");
    ByteBufAppendBytes(&a, "\x03\x04", 2);
    EXPECT_EQ(a.count, 4);
    // One byte goes into b first, to show that the copy replaces the old contents instead of
    // adding to them.
    ByteBufAppendByte(&b, 1);
    ByteBufCopy(&b, &a);
    EXPECT_EQ(ByteBufEqual(&a, &b), 1);
    ByteBufAppendBuf(&b, &a);
    EXPECT_EQ(b.count, 8);
    EXPECT_EQ(ByteBufEqual(&a, &b), 0);
    // A null source leaves the four bytes at offset 0 alone, so the 'P' survives.
    ByteBufPutBytes(&b, 0, nullptr, 4);
    EXPECT_EQ(b.data[0], 'P');
    SetAllocFailureCountdown(1);
    EXPECT_EQ(ByteBufAppendBytes(&a, "xxxxxxxxxxxxxxxx", 16), 0);
    EXPECT_EQ(a.count, 4);
    ByteBufClear(&a, 1);
    ByteBufClear(&b, 1);
}
