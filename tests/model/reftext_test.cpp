// Reference text: the A1 and R1C1 readers, the qualifier reader and the
// writers, with the cases that decide ranges, bounds and quoting.
#include "model/reftext.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/locale.h"
#include "model/qualifiedref.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// Feeds reference text to the readers and compares the index they return and the fields they fill,
// then formats areas and extern sheet entries back to text. SetUp appends one workbook with three
// worksheets to the global OpenWorkbooks and keeps its index in book, which the tests pass on. The
// two readers run from tables, one row for each text. TearDown frees that shared list and resets
// CurrentBook, so a test does not see the workbook of the one before.
class RefTextTest : public ::testing::Test {
  protected:
    i32 book = -1;
    void SetUp() override {
        SetEnglishLocaleDefaults();
        Workbook* wb = NewWorkbookRecord();
        SetWideString(&wb->fileName, u"\\My Documents\\a.xls");
        for (const char16_t* name : {u"Sheet1", u"Sheet2", u"Sheet 1"}) {
            Sheet* s = NewSheet();
            SetSheetName(s, name);
            s->type = SheetWorksheet;
            SheetArrayAppend(&wb->sheets, s);
        }
        WorkbookArrayAppend(&OpenWorkbooks, wb);
        book = OpenWorkbooks.count - 1;
        CurrentBook = book;
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static std::string U8(const char16_t* s) { return Utf16ToUtf8(s); }
};

struct ParseCase {
    const char16_t* text;
    i32 a1;
    i32 result; // index after the reference; -1 none
    Area area;
    // Mask of the relative parts: 5 for the columns, 10 for the rows, 15 for both, 0 when all are
    // absolute. A$1 gives 5; $3:5 gives 2, since only its last row is relative.
    i32 flags;
    i32 isRange;
};

TEST_F(RefTextTest, ParseCellReference) {
    const i32 R = MaxRow, C = MaxColumn;
    // Bounds are zero-based, and corners given in reverse come out ordered. In A1:B the part after
    // the colon is no cell, so A1 alone is taken and the index stops at the colon, at 2.
    static const ParseCase cases[] = {
        {u"B2:C3", 1, 5, {1, 2, 1, 2}, 15, 1},
        {u"C3:B2", 1, 5, {1, 2, 1, 2}, 15, 1},
        {u"$A$1", 1, 4, {0, 0, 0, 0}, 0, 0},
        {u"A$1", 1, 3, {0, 0, 0, 0}, 5, 0},
        {u"XFD1048576", 1, 10, {R, R, C, C}, 15, 0},
        {u"XFE1", 1, -1, {}, 0, 0},
        {u"A0", 1, -1, {}, 0, 0},
        {u"A1048577", 1, -1, {}, 0, 0},
        {u"A1..B2", 1, 6, {0, 1, 0, 1}, 15, 1},
        {u"A:C", 1, 3, {0, R, 0, 2}, 5, 1},
        {u"$3:5", 1, 4, {2, 4, 0, C}, 2, 1},
        {u"A1:B", 1, 2, {0, 0, 0, 0}, 15, 0},
        {u"A1;", 1, -1, {}, 0, 0},
        {u"A1(", 1, 2, {0, 0, 0, 0}, 15, 0},
        {u"A1:B2(", 1, 2, {0, 0, 0, 0}, 15, 0},
        {u"ABC", 1, -1, {}, 0, 0},
        {u"3", 1, -1, {}, 0, 0},
        {u"\uFF21\uFF11", 1, 2, {0, 0, 0, 0}, 15, 0},
        {u"R[1]C[-1]", 0, 9, {5, 5, 1, 1}, 15, 0},
        {u"R[-5]C", 0, 6, {R, R, 2, 2}, 15, 0},
        {u"RC[16383]", 0, 9, {4, 4, 1, 1}, 15, 0},
        {u"RC[16384]", 0, -1, {}, 0, 0},
        {u"R", 0, 1, {4, 4, 0, C}, 10, 1},
        {u"C", 0, 1, {0, R, 2, 2}, 5, 1},
        {u"R[]C", 0, 4, {4, 4, 2, 2}, 15, 0},
        {u"R1C1..R2C2", 0, -1, {}, 0, 0},
        {u"RC)", 0, 2, {4, 4, 2, 2}, 15, 0},
        {u"RC ", 0, 2, {4, 4, 2, 2}, 15, 0},
        {u"R1:", 0, -1, {}, 0, 0},
        {u"C1:", 0, 2, {0, R, 0, 0}, 0, 1},
        {u"R1:R3", 0, 5, {0, 2, 0, C}, 0, 1},
        {u"R1C1:R2C2", 0, 9, {0, 1, 0, 1}, 0, 1},
        {u"R1:C1", 0, 2, {0, 0, 0, C}, 0, 1},
        {u"R1048577C1", 0, -1, {}, 0, 0},
    };
    for (const ParseCase& c : cases) {
        // Starting at -1 makes a field that the reader leaves unset fail the comparison, as no
        // expected value is negative.
        ParsedReference found{.relFlags = -1, .isRange = -1};
        i32 n = i32(wcslen(c.text));
        // The base is row 4, column 2, so R[1]C[-1] reads as row 5, column 1. Offsets wrap at the
        // sheet's edges: R[-5] gives 4 - 5 = -1, which becomes MaxRow, and C[16383] gives 16385 -
        // 16384 = 1.
        i32 r = ParseCellReference(c.text, 0, n, {.a1Style = c.a1, .baseRow = 4, .baseColumn = 2}, &found);
        EXPECT_EQ(r, c.result) << U8(c.text);
        if (r < 0 || c.result < 0) continue;
        const Area& a = found.area;
        EXPECT_TRUE(AreasEqual(&a, &c.area))
            << U8(c.text) << " " << a.firstRow << "," << a.lastRow << "," << a.firstColumn << "," << a.lastColumn;
        EXPECT_EQ(found.relFlags, c.flags) << U8(c.text);
        EXPECT_EQ(found.isRange, c.isRange) << U8(c.text);
    }
}

// A positive result is the index after the exclamation mark, 0 means the text has no qualifier,
// and -1 refuses it. An unknown sheet is refused when no book is named (Nope) but accepted behind
// a book name (Data).
TEST_F(RefTextTest, ParseReferenceQualifier) {
    struct Q {
        const char16_t* text;
        i32 result;
        const char* path;
        const char* bookName;
        const char* sheet1;
        const char* sheet2;
    };
    static const Q cases[] = {
        {u"'C:\\dir\\[Book.xls]Sheet 1'!A1", 27, "C:\\dir\\", "Book.xls", "Sheet 1", ""},
        {u"Sheet1:Sheet2!A1", 14, "", "", "Sheet1", "Sheet2"},
        // Other programs quote the last sheet of a span alone.
        {u"Sheet1:'Sheet 1'!A1", 17, "", "", "Sheet1", "Sheet 1"},
        {u"Sheet1:'Sheet2'!A1", 16, "", "", "Sheet1", "Sheet2"},
        {u"Sheet1:'Nope'!A1", -1, "", "", "", ""},
        {u"Sheet1:'Sheet2!A1", -1, "", "", "", ""},
        {u"'Sheet1'", -1, "", "", "", ""},
        {u"Sheet 1!A1", 0, "", "", "", ""},
        {u"[B*.xls]S!A1", -1, "", "", "", ""},
        {u"[Book2.xlsx]Data!A1", 17, "", "Book2.xlsx", "Data", ""},
        {u"Nope!A1", -1, "", "", "", ""},
        {u"'Sheet 1'!A1", 10, "", "", "Sheet 1", ""},
        {u"A1", 0, "", "", "", ""},
        {u"''!A1", -1, "", "", "", ""},
    };
    for (const Q& c : cases) {
        RefQualifier q;
        q.activeSheet = -1;
        i32 n = i32(wcslen(c.text));
        i32 r = ParseReferenceQualifier(c.text, 0, n, book, &q);
        EXPECT_EQ(r, c.result) << U8(c.text);
        if (r <= 0) continue;
        EXPECT_EQ(U8(q.path), c.path);
        EXPECT_EQ(U8(q.bookName), c.bookName);
        EXPECT_EQ(U8(q.sheet1), c.sheet1);
        EXPECT_EQ(U8(q.sheet2), c.sheet2);
    }
    RefQualifier q;
    // Starts at 0 so that the 1 expected below can only come from the reader.
    q.activeSheet = 0;
    EXPECT_EQ(ParseReferenceQualifier(u"!A1", 0, 3, book, &q), 1);
    EXPECT_EQ(q.activeSheet, 1);
}

TEST_F(RefTextTest, Writers) {
    Area a{0, MaxRow, 0, 2};
    EXPECT_EQ(U8(FormatReferenceText(book, 0, &a, RefTextA1 | 15, 0, 0)), "A:C");
    Area all{0, MaxRow, 0, MaxColumn};
    // The whole sheet could be written as columns or as rows; the rows form is expected. Mask 10
    // marks both rows relative, and without it each gets a dollar sign.
    EXPECT_EQ(U8(FormatReferenceText(book, 0, &all, RefTextA1 | 10, 0, 0)), "1:1048576");
    EXPECT_EQ(U8(FormatReferenceText(book, 0, &all, RefTextA1, 0, 0)), "$1:$1048576");
    Area one{3, 3, 2, 2};
    // Without RefTextA1 the text is R1C1, relative to the base in the last two arguments. Here the
    // base is the cell itself, so both offsets are 0 and no brackets appear.
    EXPECT_EQ(U8(FormatReferenceText(book, 0, &one, 15, 3, 2)), "RC");
    EXPECT_EQ(U8(FormatReferenceText(book, 0, &one, RefTextA1 | RefTextRange | 15, 0, 0)), "C4:C4");
    EXPECT_EQ(U8(FormatReferenceText(book, 2, &one, RefTextA1 | RefTextSheet | RefTextEquals, 0, 0)),
              "='Sheet 1'!$C$4");
    EXPECT_EQ(U8(FormatReferenceText(book, 0, &one, RefTextA1 | RefTextBookAndSheet, 0, 0)), "[a.xls]Sheet1!$C$4");
    EXPECT_EQ(U8(FormatA1CellRef(0, 0, 1, 1)), "$A$1");
    EXPECT_EQ(U8(FormatA1CellRef(MaxRow, MaxColumn, 1, 1)), "$XFD$1048576");
    // The two ones mean relative here, while in FormatA1CellRef they mean dollar signs. Row 5 - 4
    // gives R[1] and column 1 - 2 gives C[-1].
    EXPECT_EQ(U8(FormatR1C1CellRef(5, 1, 1, 1, 4, 2)), "R[1]C[-1]");
    EXPECT_EQ(U8(FormatR1C1CellRef(0, 0, 0, 0, 4, 2)), "R1C1");
    EXPECT_TRUE(NameNeedsQuotes(u"My Sheet"));
    EXPECT_TRUE(NameNeedsQuotes(u"1abc"));
    EXPECT_TRUE(NameNeedsQuotes(u".x"));
    EXPECT_FALSE(NameNeedsQuotes(u"Sheet_1.a"));
    EXPECT_FALSE(NameNeedsQuotes(u""));
}

TEST_F(RefTextTest, PathHelpers) {
    EXPECT_EQ(U8(ResolvePathAgainstWorkbook(u"x.xls", book)), "\\My Documents\\x.xls");
    EXPECT_EQ(U8(ResolvePathAgainstWorkbook(u"\\a\\.\\b.xls", book)), "\\a\\b.xls");
    // The first \x01 marks an encoded path, the second with C gives the drive, and \x03 becomes a
    // backslash. The literal is split because a hex escape takes in every hex digit that follows,
    // so C and b would become part of the number.
    EXPECT_EQ(U8(DecodeBiffPath(u"\x01\x01"
                                u"CData\x03"
                                u"b.xls",
                                book)),
              "C:\\Data\\b.xls");
    EXPECT_EQ(U8(DecodeBiffPath(u"plain", book)), "plain");
    EXPECT_EQ(U8(FileNamePart(u"C:\\a\\b.xls")), "b.xls");
    EXPECT_EQ(ColumnLetterValue(u'z'), 25);
    EXPECT_EQ(ColumnLetterValue(0xFF21), 0);
    EXPECT_EQ(ColumnLetterValue(u'1'), -1);
    EXPECT_TRUE(IsWorksheetIndex(book, 0));
    EXPECT_FALSE(IsWorksheetIndex(book, 9));
}

TEST_F(RefTextTest, ExternSheetPrefix) {
    Workbook* wb = BookAt(book);
    i32 es = -1;
    ParsedReference found;
    const char16_t* t = u"'C:\\Data\\[Book 2.xls]Sheet1'!A1";
    ASSERT_GT(ParseQualifiedReference(t, 0, i32(wcslen(t)), {.book = book}, &es, &found), 0);
    EXPECT_EQ(U8(ExternSheetPrefix(0, book, es, {})), "'C:\\Data\\[Book 2.xls]Sheet1'!");
    // The number replaces both path and book name, and with the space gone the quotes go too.
    EXPECT_EQ(U8(ExternSheetPrefix(0, book, es, {.numbered = 1})), "[1]Sheet1!");
    t = u"Sheet1:Sheet2!A1";
    ASSERT_GT(ParseQualifiedReference(t, 0, i32(wcslen(t)), {.book = book}, &es, &found), 0);
    EXPECT_EQ(U8(ExternSheetPrefix(0, book, es, {})), "Sheet1:Sheet2!");
    // Changes the stored entry in place: a first sheet of -1 turns the whole prefix into #REF!,
    // though the span's other end is untouched.
    wb->externSheets.data[es]->firstSheet = -1;
    EXPECT_EQ(U8(ExternSheetPrefix(0, book, es, {})), "#REF!");
    t = u"!A1";
    ASSERT_GT(ParseQualifiedReference(t, 0, 3, {.book = book}, &es, &found), 0);
    EXPECT_EQ(U8(ExternSheetPrefix(0, book, es, {})), "!");
}

} // namespace
