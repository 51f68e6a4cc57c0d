// Qualified references and the text helpers: registration of external
// books and sheets, the cell-reference look-alike test, column and row
// texts, and the UTF-8 codec behind WideToUtf8 and Utf8ToWide.
#include "model/qualifiedref.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/locale.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// Checks how references that name a book or sheet are parsed and registered, then the look-alike
// test, column and row texts, character tests, text conversions and a byte-buffer shift. Parse
// passes the whole text and the fixture's book index; the result is the position where reading
// ended, or -1. Through es it gives an index into the book's externSheets, whose entry leads on to
// externBooks.
class QualifiedRefTest : public ::testing::Test {
  protected:
    i32 book = -1;
    void SetUp() override {
        SetEnglishLocaleDefaults();
        Workbook* wb = NewWorkbookRecord();
        for (const char16_t* name : {u"Sheet1", u"Sheet2"}) {
            Sheet* s = NewSheet();
            SetSheetName(s, name);
            s->type = SheetWorksheet;
            SheetArrayAppend(&wb->sheets, s);
        }
        WorkbookArrayAppend(&OpenWorkbooks, wb);
        book = OpenWorkbooks.count - 1;
    }
    void TearDown() override { WorkbookArrayFree(&OpenWorkbooks, 1); }
    i32 Parse(const char16_t* t, i32* es) {
        ParsedReference found;
        return ParseQualifiedReference(t, 0, i32(wcslen(t)), {.book = book}, es, &found);
    }
    static std::string U8(const char16_t* s) { return Utf16ToUtf8(s); }
};

TEST_F(QualifiedRefTest, RegistersBooksAndSheetsOnce) {
    Workbook* wb = BookAt(book);
    i32 es = -9;
    // An unqualified reference is read to its end, position 2, and registers nothing, so es
    // becomes -1.
    EXPECT_EQ(Parse(u"A1", &es), 2);
    EXPECT_EQ(es, -1);
    EXPECT_EQ(Parse(u"Sheet1!A1", &es), 9);
    EXPECT_EQ(wb->externBooks.data[wb->externSheets.data[es]->book]->bookNumber, 1u);
    // A sheet name without a book must exist in this workbook, which has Sheet1 and Sheet2; the
    // range ending in Sheet3 below fails for the same reason.
    EXPECT_EQ(Parse(u"Data!A1", &es), -1);
    i32 first = -1, second = -1;
    EXPECT_GT(Parse(u"[Book2.xlsx]Sheet1!A1", &first), 0);
    EXPECT_GT(Parse(u"[book2.XLSX]sheet1!B2", &second), 0);
    // Names are matched without regard to case, so the second spelling finds the first entry. The
    // count below confirms that one external book, number 0, was added and not two.
    EXPECT_EQ(first, second);
    i32 kind0 = 0;
    for (i32 i = 0; i < wb->externBooks.count; ++i) kind0 += wb->externBooks.data[i]->bookNumber == 0;
    EXPECT_EQ(kind0, 1);
    EXPECT_EQ(Parse(u"Sheet1:Sheet3!A1", &es), -1);
    EXPECT_EQ(Parse(u"!A1", &es), 3);
    EXPECT_EQ(wb->externBooks.data[wb->externSheets.data[es]->book]->bookNumber, 3u);
    // Without a pointer only the syntax is read.
    i32 before = wb->externBooks.count;
    EXPECT_GT(Parse(u"[Third.xls]S!A1", nullptr), 0);
    EXPECT_EQ(wb->externBooks.count, before);
}

TEST_F(QualifiedRefTest, LooksLikeCellReference) {
    // The limits are column XFD (16384) and row 1048576, so XFE1 and A1048577 fail. The R1C1 form
    // may be followed by other characters, as in R10abc, and a bare R or C is enough, while the
    // letter form must match the whole text, so A1B fails.
    for (const char16_t* yes : {u"R1C1", u"RC", u"R10abc", u"C5", u"XFD1048576", u"R", u"C", u"rc16384"})
        EXPECT_TRUE(LooksLikeCellReference(yes, i32(wcslen(yes)))) << U8(yes);
    for (const char16_t* no : {u"XFE1", u"A0", u"A1048577", u"AB", u"RC16385", u"Total", u"A1B"})
        EXPECT_FALSE(LooksLikeCellReference(no, i32(wcslen(no)))) << U8(no);
}

TEST_F(QualifiedRefTest, ColumnAndRowTexts) {
    // Indexes count from 0, the texts from 1. Column letters have no zero digit, so 25 is Z and 26
    // goes on to AA.
    EXPECT_EQ(U8(ColumnLetters(0)), "A");
    EXPECT_EQ(U8(ColumnLetters(25)), "Z");
    EXPECT_EQ(U8(ColumnLetters(26)), "AA");
    EXPECT_EQ(U8(ColumnLetters(16383)), "XFD");
    EXPECT_EQ(U8(RowNumberText(0)), "1");
    EXPECT_EQ(U8(RowNumberText(1048575)), "1048576");
}

TEST_F(QualifiedRefTest, CharacterTests) {
    EXPECT_TRUE(IsNameStartChar(u'a'));
    EXPECT_TRUE(IsNameStartChar(u'_'));
    EXPECT_TRUE(IsNameStartChar(0x00C9));
    EXPECT_TRUE(IsNameStartChar(0x0421));
    EXPECT_TRUE(IsNameStartChar(0x4E00));
    EXPECT_FALSE(IsNameStartChar(u'1'));
    EXPECT_FALSE(IsNameStartChar(u'.'));
    EXPECT_TRUE(IsSheetNameQuoteChar(u'-'));
    EXPECT_FALSE(IsSheetNameQuoteChar(u':'));
    EXPECT_TRUE(IsAbsolutePath(u"\\a"));
    EXPECT_TRUE(IsAbsolutePath(u"C:\\a"));
    EXPECT_FALSE(IsAbsolutePath(u"a\\b"));
}

TEST_F(QualifiedRefTest, Utf8Conversions) {
    EXPECT_EQ(U8(Utf8ToWide("\xE2\x82\xAC")), "\xE2\x82\xAC");
    // An invalid lead byte is one replacement character; the next byte
    // stays itself.
    const char16_t* w = Utf8ToWide("\xC3"
                                   "A");
    // The input literal is written in two parts because "\xC3A" would be read as a single hex
    // escape.
    EXPECT_EQ(w[0], 0xFFFD);
    EXPECT_EQ(w[1], u'A');
    // A surrogate pair is one four-byte sequence, both ways.
    const char16_t pair[] = {0xD83D, 0xDE00, 0};
    // The pair stands for U+1F600, which takes four bytes in UTF-8; encoding each half on its own
    // would give two three-byte sequences.
    EXPECT_EQ(std::string(WideToUtf8(pair)), "\xF0\x9F\x98\x80");
    w = Utf8ToWide("\xF0\x9F\x98\x80");
    EXPECT_EQ(w[0], 0xD83D);
    EXPECT_EQ(w[1], 0xDE00);
    EXPECT_EQ(std::string(WideToAnsi(-1, u"abc")), "abc");
    EXPECT_EQ(U8(AnsiToWide(-1, "abc")), "abc");
}

TEST_F(QualifiedRefTest, ShiftMappedValues) {
    ByteBuf b{};
    // The bytes hold the values 5 and 9, low byte first, at offsets 2 and 6. Key 1 is not above
    // the limit 2, so 5 stays; key 5 is, so 9 + 3 gives 12.
    for (u8 v : {0x19, 0x08, 0x05, 0x00, 0x19, 0x08, 0x09, 0x00}) ByteBufAppendByte(&b, v);
    const i32 keys[] = {1, 5}, offsets[] = {2, 6};
    ShiftMappedValuesAfter(&b, keys, offsets, 2, 2, 3);
    EXPECT_EQ(b.data[2], 5);
    EXPECT_EQ(b.data[6], 12);
    ByteBufClear(&b, 1);
}

} // namespace
