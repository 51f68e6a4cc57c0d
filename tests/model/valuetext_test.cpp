// Value texts and the edit text of numbers.
#include <gtest/gtest.h>

#include <string>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/cell.h"
#include "model/numfmt.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/utf8.h"

namespace {

// Turns the texts made from numbers, booleans, errors and cells into UTF-8 so that they can be
// compared and printed, with a null pointer shown as a word of its own. The fixture supplies a
// workbook and one string buffer; its helpers register number formats and hand back cell format
// indexes, which the tests pass to the functions that make edit texts or classify formats. Locale
// settings are global and are put back after each test.
std::string Text(const char16_t* t) { return t ? Utf16ToUtf8(t) : "(null)"; }

class ValueText : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
        book = NewWorkbookRecord();
        ASSERT_NE(book, nullptr);
    }
    void TearDown() override {
        StrBufClear(&buf, 1);
        FreeWorkbook(&book);
        SetEnglishLocaleDefaults();
    }
    // A cell format with that number-format id; returns its index.
    u32 FormatWithId(u32 id) {
        CellFormat* f = NewCellFormat();
        f->numberFormat = id;
        CellFormatArrayAppend(&book->cellFormats, f);
        // The index is that of the cell format just appended, not the number-format id; the
        // functions under test take the index.
        return u32(book->cellFormats.count - 1);
    }
    u32 FormatWithCode(u32 id, const char16_t* code) {
        // The code is stored under its id first, so that the cell format made next refers to a
        // known code.
        NumberFormatArraySet(&book->numberFormats, id, code);
        return FormatWithId(id);
    }
    std::string Appended(double x) {
        // Emptied first, so that each call returns the text of its own number only.
        StrBufClear(&buf, 0);
        StrBufAppendNumber(&buf, x);
        return Text(StrBufCStr(&buf));
    }
    Workbook* book = nullptr;
    StrBuf buf{};
};

TEST_F(ValueText, Numbers) {
    // Numbers are written with at most 15 significant digits, which hides the binary remainder of
    // 0.1 + 0.2.
    EXPECT_EQ(Appended(0.1 + 0.2), "0.3");
    EXPECT_EQ(Appended(1e20), "1E+20");
    EXPECT_EQ(Appended(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_EQ(Appended(-0.0), "0");
    DecimalSeparator = u',';
    EXPECT_EQ(Appended(2.5), "2,5");
    StrBufClear(&buf, 0);
    StrBufAppendNumberDot(&buf, 2.5);
    EXPECT_EQ(Text(StrBufCStr(&buf)), "2.5");
    // Writing with a fixed dot must leave the locale's separator as it was.
    EXPECT_EQ(DecimalSeparator, u',');
}

TEST_F(ValueText, WordsAndValues) {
    StrBufAppendBool(&buf, 1);
    StrBufAppendBool(&buf, 0);
    StrBufAppendError(&buf, ErrNA);
    CellValue v{};
    SetString(&v, u"x");
    StrBufAppendValue(&buf, &v);
    // An array with an empty element adds nothing: in the expected text the error follows x
    // directly.
    SetEmptyArray(&v, 1, 1);
    StrBufAppendValue(&buf, &v);
    SetError(&v, ErrDivZero);
    StrBufAppendValue(&buf, &v);
    ClearValue(&v);
    EXPECT_EQ(Text(StrBufCStr(&buf)), "TRUEFALSE#N/Ax#DIV/0!");
}

TEST_F(ValueText, EditTextOfNumbers) {
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(9), 0.25)), "25%");
    // The edit text keeps the digits of the value, not those of the display format: 0.255 stays
    // 25.5%, and 1.25 under the code 0.0 below stays 1.25.
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(10), 0.255)), "25.5%");
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(16), 36526)), "01/01/2000");
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(20), 0.5)), "12:00:00");
    // A time format gains the date when the serial has whole days, and a date format gains the
    // time when it has a fraction. Serial 0 has the date 12/31/1899.
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(20), 36526.5)), "01/01/2000 12:00:00");
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(14), 0.5)), "12/31/1899 12:00:00");
    EXPECT_EQ(Text(NumberEditText(book, FormatWithCode(50, u"dd/mm/yyyy"), 36526.25)), "01/01/2000 06:00:00");
    EXPECT_EQ(Text(NumberEditText(book, FormatWithId(2), 1.5)), "1.5");
    EXPECT_EQ(Text(NumberEditText(book, FormatWithCode(51, u"0.0"), 1.25)), "1.25");
}

TEST_F(ValueText, EditClassOfUserCodes) {
    // The class adds 1 for a date part and 2 for a time part, so both give 3. The letters mm count
    // as minutes beside seconds and as months beside days, and quoted letters do not count.
    EXPECT_EQ(FormatCodeEditClass(u"mm:ss"), 2);
    EXPECT_EQ(FormatCodeEditClass(u"mmm"), 1);
    EXPECT_EQ(FormatCodeEditClass(u"[h]"), 2);
    EXPECT_EQ(FormatCodeEditClass(u"\"d\"0"), 0);
    EXPECT_EQ(FormatCodeEditClass(u"d/m/yyyy h:mm"), 3);
    EXPECT_EQ(FormatCodeEditClass(u"mm/dd"), 1);
    EXPECT_EQ(FormatCodeEditClass(u"h:mm AM/PM"), 2);
    EXPECT_EQ(FormatCodeEditClass(u"0.00"), 0);
}

TEST_F(ValueText, CellTexts) {
    // The cell functions take a workbook index, so the fixture's workbook has to stand in the open
    // list for this test.
    WorkbookArrayAppend(&OpenWorkbooks, book);
    i32 index = OpenWorkbooks.count - 1;
    Cell* cell = NewCell();
    ASSERT_NE(cell, nullptr);
    // A cell without a value has no edit text at all: null, not an empty text.
    EXPECT_EQ(CellEditText(index, cell), nullptr);
    SetNumber(&cell->value, 0.25);
    cell->format = FormatWithId(9);
    EXPECT_EQ(Text(CellEditText(index, cell)), "25%");
    // This text ignores the percent format that the edit text follows.
    EXPECT_EQ(Text(CellTextInLanguage(index, cell, 0)), "0.25");
    SetBoolean(&cell->value, 1);
    EXPECT_EQ(Text(CellEditText(index, cell)), "TRUE");
    SetError(&cell->value, ErrRef);
    EXPECT_EQ(Text(CellTextInLanguage(index, cell, 0)), "#REF!");
    SetString(&cell->value, u"abc");
    EXPECT_EQ(Text(CellEditText(index, cell)), "abc");
    FreeCell(&cell);
    OpenWorkbooks.count = index; // the fixture frees the workbook
}

TEST_F(ValueText, CategoriesAndDateCodesOfCellFormats) {
    u32 user = FormatWithCode(50, u"[Red]0.0;General");
    u32 fixed = FormatWithCode(51, u"0.000");
    u32 date = FormatWithCode(52, u"dd/mm");
    i32 category = -1, option = -1;
    char16_t* custom = nullptr;
    FormatCategoryOf(book, fixed, &category, &option, &custom);
    EXPECT_EQ(category, FormatCategoryFixed);
    // For a fixed format the option is the number of decimals, three in 0.000.
    EXPECT_EQ(option, 3);
    EXPECT_EQ(custom, nullptr);
    CurrentLanguage = 9;
    FormatCategoryOf(book, user, &category, &option, &custom);
    EXPECT_EQ(category, FormatCategoryCustom);
    // The custom code comes back with its colour name and General in the current language. The
    // caller owns this text and frees it.
    EXPECT_EQ(Text(custom), "[Rot]0.0;Standard");
    FreeBlock(&custom);
    EXPECT_TRUE(FormatHasDateCode(book, date));
    EXPECT_FALSE(FormatHasDateCode(book, fixed));
    // An index beyond the cell formats is answered with false.
    EXPECT_FALSE(FormatHasDateCode(book, 999));
}

} // namespace
