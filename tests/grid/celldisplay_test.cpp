// Display texts of cells on a device context: each value type, fill
// characters and hash marks in the column's width, the cache marks, the
// fonts, and row heights fitted to the texts.
#include <gtest/gtest.h>

#include "foundation/font.h"
#include "foundation/numberformatlist.h"
#include "foundation/shellservices.h"
#include "grid/celldisplay.h"
#include "grid/geometry.h"
#include "model/cell.h"
#include "model/celldisplay.h"
#include "model/condformat.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/gdi.h"
#include "platform/testhooks.h"
#include "platform/window.h"

#include <string>
#include <vector>

namespace {

// A workbook with one worksheet (font 0 the default font, format 0 plain)
// and a main window to measure on, with columns of 64 pixels.
class CellDisplayFixture : public ::testing::Test {
  protected:
    // SetUp hands the book to OpenWorkbooks and the grid to its sheet, so these pointers only
    // borrow. TearDown frees the book through the list.
    Workbook* book = nullptr;
    SheetGrid* grid = nullptr;
    HWND hwnd = nullptr;

    // The font and the plain format go in before any cell, so index 0 is valid in both lists. Put
    // and AddFormat rely on that through their default arguments.
    void SetUp() override {
        TestResetWindowSystem(400, 300);
        ReadScreenDpi();
        book = NewWorkbookRecord();
        FontArrayAddFace(&book->fonts, {.face = FontName, .height = FontSize});
        CellFormat f;
        InitCellFormat(&f);
        CellFormatArrayIntern(&book->cellFormats, &f);
        Sheet* s = NewSheet();
        s->zoom = 100;
        s->type = SheetWorksheet;
        grid = NewSheetGrid();
        s->content = grid;
        SheetArrayAppend(&book->sheets, s);
        WorkbookArrayAppend(&OpenWorkbooks, book);
        // The calls under test take a workbook's index, not its pointer. The book just appended is
        // the last one, hence count - 1.
        CurrentBook = OpenWorkbooks.count - 1;
        book->activeSheet = 0;
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"CellDisplayTest";
        RegisterClassW(&wc);
        hwnd = CreateWindowExW(0, u"CellDisplayTest", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                               nullptr, nullptr);
        MainWindow = hwnd;
        // Columns of 64 pixels: 7-pixel digits, the default width.
        book->digitWidth = 7;
        book->defaultColumnWidth = 2340;
        // The tests below compare text widths with a literal 64, so a change in the default width
        // or digit width stops them here instead of failing them one by one.
        ASSERT_EQ(ColumnWidthPixels(CurrentBook, 0, 0), 64);
    }
    // The current book index and the main window are globals. They are reset so that the next test
    // can't reach the freed book or the old window.
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        MainWindow = nullptr;
        TestResetWindowSystem(400, 300);
    }

    // The flags replace the format's whole set rather than adding to it, so a caller asking for
    // wrapped text has to pass the locked flag as well.
    u32 AddFormat(u32 numberFormat, u32 align = 0, u32 font = 0, u32 flags = CellFormatLocked) {
        CellFormat f;
        InitCellFormat(&f);
        f.numberFormat = numberFormat;
        f.horizontalAlign = align;
        f.font = font;
        f.flags = flags;
        return u32(CellFormatArrayIntern(&book->cellFormats, &f));
    }
    // Stores the code under id, the number AddFormat then takes as its numberFormat.
    u32 AddCode(u32 id, const char16_t* code) {
        NumberFormatArraySet(&book->numberFormats, id, code);
        return id;
    }
    // CalcDone marks a value that is ready but has no display text yet. The tests watch it turn
    // into CalcDisplayed once the text has been made.
    Cell* Put(i32 row, i32 col, const CellValue& v, u32 format = 0) {
        Cell* c = GetOrInsertCell(grid, row, col);
        CopyValue(&c->value, &v);
        c->format = format;
        c->calcState = CalcDone;
        return c;
    }
    Cell* PutNumber(i32 row, i32 col, double x, u32 format = 0) {
        CellValue v{};
        SetNumber(&v, x);
        return Put(row, col, v, format);
    }
    Cell* PutText(i32 row, i32 col, const char16_t* text, u32 format = 0) {
        CellValue v{};
        SetString(&v, text);
        Cell* c = Put(row, col, v, format);
        // Put has copied the value into the cell, so the local string can go.
        ClearValue(&v);
        return c;
    }
    static std::u16string Shown(const Cell* c) {
        return CellDisplayText(c) != nullptr ? std::u16string(CellDisplayText(c)) : std::u16string(u"<null>");
    }
};

TEST_F(CellDisplayFixture, EachValueTypeGetsItsTextAndTheCacheMark) {
    const u32 twoDecimals = AddFormat(2);
    Cell* n = PutNumber(0, 0, 3.14159, twoDecimals);
    Cell* t = PutText(1, 0, u"ab");
    CellValue b{};
    b.tag = ValBoolean;
    b.boolean = 1;
    Cell* bo = Put(2, 0, b);
    CellValue e{};
    e.tag = ValError;
    e.error = 2;
    Cell* er = Put(3, 0, e);
    Cell* empty = Put(4, 0, CellValue{});
    // No device context is passed, so column width plays no part in these texts.
    for (Cell* c : {n, t, bo, er, empty}) CellDisplayText(nullptr, CurrentBook, 0, c);
    EXPECT_EQ(Shown(n), u"3.14");
    EXPECT_EQ(Shown(t), u"ab");
    EXPECT_EQ(Shown(bo), u"TRUE");
    EXPECT_EQ(Shown(er), std::u16string(ErrorTexts[2]));
    // An empty cell gets no text at all, yet it is marked displayed below like the others, so it
    // counts as done.
    EXPECT_EQ(Shown(empty), u"<null>");
    for (Cell* c : {n, t, bo, er, empty}) EXPECT_EQ(c->calcState, CalcDisplayed);
}

TEST_F(CellDisplayFixture, ZeroIsBlankWhenTheSheetHidesZerosAndColourComesFromTheFormat) {
    // The part after the semicolon formats negative numbers: -5 takes "[Red]-0" and shows as a
    // coloured "-5", while 0 takes the first part, which names no colour.
    AddCode(164, u"0;[Red]-0");
    const u32 f = AddFormat(164);
    Cell* zero = PutNumber(0, 0, 0, f);
    Cell* minus = PutNumber(1, 0, -5, f);
    DisableShowZeros(grid);
    CellDisplayText(nullptr, CurrentBook, 0, zero);
    CellDisplayText(nullptr, CurrentBook, 0, minus);
    EXPECT_EQ(Shown(zero), u"");
    EXPECT_EQ(zero->calcState, CalcDisplayed);
    EXPECT_EQ(Shown(minus), u"-5");
    EXPECT_NE(CellDisplayColour(minus), FontColourAuto);
    EnableShowZeros(grid);
    // The zero is already marked displayed, but this call builds its text again regardless of the
    // mark. That is how "" turns into "0" once zeros are shown.
    CellDisplayText(nullptr, CurrentBook, 0, zero);
    EXPECT_EQ(Shown(zero), u"0");
    EXPECT_EQ(CellDisplayColour(zero), FontColourAuto);
}

TEST_F(CellDisplayFixture, TheColourIsKeptBesideTheTextAndAnEmptyCellGetsNoBlockForIt) {
    // Number format 0 names no colour, so the colour kept for the number comes from this font.
    const i32 red = FontArrayAddFace(&book->fonts, {.face = FontName, .height = FontSize, .colour = 10});
    ASSERT_GT(red, 0);
    const u32 f = AddFormat(0, 0, u32(red));
    Cell* number = PutNumber(0, 0, 4, f);
    Cell* empty = Put(1, 0, CellValue{}, f);
    for (Cell* c : {number, empty}) CellDisplayText(nullptr, CurrentBook, 0, c);
    EXPECT_EQ(CellDisplayColour(number), 10u);
    EXPECT_EQ(empty->calcState, CalcDisplayed);
    // With neither a text nor a value to show, the cell is given no detail block, and its colour
    // reads as automatic although its font has colour 10.
    EXPECT_EQ(CellDetailOf(empty), nullptr);
    EXPECT_EQ(CellDisplayColour(empty), FontColourAuto);
    // The text made afresh for another use leaves the cached colour.
    char16_t* copy = GetCellDisplayText(CurrentBook, 0, number);
    // The caller owns the text GetCellDisplayText returns and has to free it.
    FreeBlock(&copy);
    EXPECT_EQ(CellDisplayColour(number), 10u);
}

TEST_F(CellDisplayFixture, RepeatedBlankPadsTextToTheWidthAndCentreAcrossWidens) {
    // "@" stands for the cell's text and "* " repeats a blank until the column is full.
    AddCode(165, u"@* ");
    const u32 fill = AddFormat(165);
    Cell* t = PutText(0, 0, u"ab", fill);
    HDC dc = GetDC(hwnd);
    CellDisplayText(dc, CurrentBook, 0, t);
    const std::u16string shown = Shown(t);
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown.substr(0, 2), u"ab");
    EXPECT_EQ(shown.find_first_not_of(u' ', 2), std::u16string::npos);
    // The text is measured in the cell's own font. Any other font selected in the context would
    // give a different width.
    SelectObject(dc, StyleFontHandle(CurrentBook, 0, fill));
    SIZE size{};
    GetTextExtentPoint32W(dc, shown.c_str(), int(shown.size()), &size);
    // A text may take 61 of the column's 64 pixels. The padding must stop at or before that, and
    // so must the hash marks below.
    EXPECT_LE(size.cx, 64 - 3);

    // A text wider than the column becomes hash marks that fit.
    Cell* longText = PutText(1, 0, u"a text much wider than one column", fill);
    CellDisplayText(dc, CurrentBook, 0, longText);
    const std::u16string hashes = Shown(longText);
    ASSERT_FALSE(hashes.empty());
    EXPECT_EQ(hashes.find_first_not_of(u'#'), std::u16string::npos);
    GetTextExtentPoint32W(dc, hashes.c_str(), int(hashes.size()), &size);
    EXPECT_LE(size.cx, 64 - 3);

    // Without a device context the fill is not expanded.
    CellDisplayText(nullptr, CurrentBook, 0, t);
    EXPECT_EQ(Shown(t), u"ab");

    // A long number in General: one column shows hash marks or a shortened
    // form, three centred-across columns give it room.
    const u32 across = AddFormat(0, 6);
    Cell* wide = PutNumber(5, 0, 1234567890.123, across);
    // The empty neighbour has the same alignment, so its width counts as room for the number. At 7
    // pixels a digit the 13 digits need 91 pixels, more than one column's 64 but less than the 128
    // of two.
    Put(5, 1, CellValue{}, across);
    CellDisplayText(dc, CurrentBook, 0, wide);
    const std::u16string acrossText = Shown(wide);
    // The same number in a plain cell has one column only, so its text must differ from the full
    // form.
    Cell* narrow = PutNumber(6, 0, 1234567890.123);
    CellDisplayText(dc, CurrentBook, 0, narrow);
    EXPECT_NE(acrossText, Shown(narrow));
    EXPECT_EQ(acrossText, u"1234567890.123");
    ReleaseDC(hwnd, dc);
}

TEST_F(CellDisplayFixture, FreshTextLeavesTheCacheAlone) {
    Cell* n = PutNumber(0, 0, 2.5);
    // The cache gets a text that 2.5 could never produce, so a rewrite of the cache would be
    // noticed.
    SetCellDisplayText(n, u"cached");
    n->calcState = CalcDisplayed;
    char16_t* text = GetCellDisplayText(CurrentBook, 0, n);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"2.5");
    FreeBlock(&text);
    EXPECT_EQ(Shown(n), u"cached");
    EXPECT_EQ(n->calcState, CalcDisplayed);

    // On a sheet that is not a worksheet no text is made: the result is null and the cache stays
    // as it was.
    book->sheets.data[0]->type = SheetChart;
    EXPECT_EQ(GetCellDisplayText(CurrentBook, 0, n), nullptr);
    EXPECT_EQ(Shown(n), u"cached");
    // The content is still a grid, so the type is put back before TearDown frees the sheet.
    book->sheets.data[0]->type = SheetWorksheet;
}

// The text a cell shows on the screen: a number, boolean or error wider
// than its column becomes hash marks across it, as the sheet paints it; a
// General number that fits is the fitted form; texts and the cache stay.
TEST_F(CellDisplayFixture, ShownTextIsHashMarksForANumberTooWide) {
    HDC dc = GetDC(hwnd);
    Cell* fits = PutNumber(0, 0, 42);
    // Format 1 shows whole numbers in full. Fifteen digits of 7 pixels come to 105, well over the
    // 61 available.
    Cell* tooWide = PutNumber(1, 0, 123456789012345.0, AddFormat(1));
    Cell* text = PutText(2, 0, u"a text much wider than one column");
    SetCellDisplayText(fits, u"cached");
    fits->calcState = CalcDisplayed;
    // A null text goes with hashes: how many marks fit depends on the font, so the loop checks
    // only that there are marks alone and that they fit.
    struct Case {
        Cell* cell;
        bool hashes;
        const char16_t* text;
    } cases[] = {{fits, false, u"42"}, {tooWide, true, nullptr}, {text, false, u"a text much wider than one column"}};
    for (const Case& c : cases) {
        char16_t* shown = GetCellShownText(dc, CurrentBook, 0, c.cell);
        ASSERT_NE(shown, nullptr);
        const std::u16string got = shown;
        FreeBlock(&shown);
        if (c.hashes) {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.find_first_not_of(u'#'), std::u16string::npos);
            SIZE size{};
            SelectObject(dc, StyleFontHandle(CurrentBook, 0, c.cell->format));
            GetTextExtentPoint32W(dc, got.c_str(), int(got.size()), &size);
            EXPECT_LE(size.cx, 64 - 3);
        } else {
            EXPECT_EQ(got, c.text);
        }
    }
    // The shown text was "42", made from the value, while the cached text beside it is untouched.
    EXPECT_EQ(Shown(fits), u"cached");
    EXPECT_EQ(fits->calcState, CalcDisplayed);
    ReleaseDC(hwnd, dc);
}

// Returns -1 for a row without a record, which is a row at the sheet's default height.
i32 RowHeightOf(const SheetGrid* g, i32 row) {
    const RowProps* r = RowInfoArrayGet(&g->rows, row);
    return r != nullptr ? r->height : -1;
}

TEST_F(CellDisplayFixture, AutoFitFollowsTheFontsAndClearsCustomHeights) {
    const u32 big = u32(FontArrayAddFace(&book->fonts, {.face = FontName, .height = 400}));
    const u32 tiny = u32(FontArrayAddFace(&book->fonts, {.face = FontName, .height = 120}));
    const u32 huge = u32(FontArrayAddFace(&book->fonts, {.face = FontName, .height = 8000}));
    PutText(0, 0, u"x", AddFormat(0, 0, big));
    PutText(1, 0, u"x", AddFormat(0, 0, tiny));
    PutText(2, 0, u"x", AddFormat(0, 0, huge));
    RowProps custom{};
    ClearRowProps(&custom);
    custom.height = 2000;
    custom.customHeight = 1;
    // Rows 3 and 9 get the same custom height, but only row 3 lies in the fitted area. Row 9 shows
    // that the fit stops at the area's edge.
    RowInfoArraySet(&grid->rows, 3, &custom);
    RowInfoArraySet(&grid->rows, 9, &custom);
    // An Area lists first row, last row, first column and last column, so this is rows 0 to 3 in
    // full.
    Area rows{0, 3, 0, MaxColumn};
    ASSERT_EQ(AutoFitRange(CurrentBook, 0, &rows, 0, 0), 1);

    HDC dc = GetDC(hwnd);
    // The first stored cell is the one in row 0, with the 400-high font. The expected height is
    // measured in that font because it depends on the font installed.
    SelectObject(dc, StyleFontHandle(CurrentBook, 0, grid->cells.data[0]->format));
    SIZE one{};
    GetTextExtentPoint32W(dc, u"1", 1, &one);
    ReleaseDC(hwnd, dc);
    // A fitted row is one pixel higher than its text, converted to twips.
    EXPECT_EQ(RowHeightOf(grid, 0), PixelsYToTwips(one.cy + 1));
    EXPECT_GT(RowHeightOf(grid, 0), grid->defaultRowHeight);
    // A small font leaves the row at the default height: no record.
    EXPECT_EQ(RowHeightOf(grid, 1), -1);
    EXPECT_EQ(RowHeightOf(grid, 2), 8180);
    EXPECT_EQ(RowHeightOf(grid, 3), grid->defaultRowHeight);
    EXPECT_EQ(RowInfoArrayGet(&grid->rows, 3)->customHeight, 0u);
    // Outside the area nothing changes.
    EXPECT_EQ(RowHeightOf(grid, 9), 2000);
    EXPECT_EQ(book->dirty, 1u);
}

TEST_F(CellDisplayFixture, AutoFitCountsWrappedLinesAndSkipsTallMergedCells) {
    const u32 wrap = AddFormat(0, 0, 0, CellFormatLocked | CellFormatWrapText);
    PutText(0, 0, u"one two three four five six seven eight", wrap);
    PutText(1, 0, u"short", wrap);
    Cell* merged =
        PutText(2, 0, u"x", AddFormat(0, 0, u32(FontArrayAddFace(&book->fonts, {.face = FontName, .height = 600}))));
    (void)merged;
    // The merge covers rows 2 and 3. Its 600-high font must not stretch row 2, as the text has
    // both rows to stand in.
    Area m{2, 3, 0, 0};
    AddMergedArea(grid, &m);
    grid->defaultRowHeight = 300;
    Area rows{0, 2, 0, MaxColumn};
    ASSERT_EQ(AutoFitRange(CurrentBook, 0, &rows, 0, 0), 1);
    // One line stays within 300, as the next check shows, so a height above 510 is reached only by
    // counting the wrapped lines.
    EXPECT_GT(RowHeightOf(grid, 0), 2 * 255);
    // Either outcome is right for a single line: no record, or a record no higher than the
    // default.
    const i32 single = RowHeightOf(grid, 1) == -1 ? grid->defaultRowHeight : RowHeightOf(grid, 1);
    EXPECT_LE(single, 300);
    EXPECT_EQ(RowHeightOf(grid, 2), -1); // measured nothing: no record, height not custom
}

TEST_F(CellDisplayFixture, WholeColumnsResetTheDefaultHeightAndUnhideWithUndo) {
    grid->defaultRowHeight = 600;
    grid->defaultRowCustomHeight = 1;
    grid->rowsHiddenByDefault = 1;
    RowProps hidden{};
    ClearRowProps(&hidden);
    hidden.height = 900;
    hidden.customHeight = 1;
    hidden.hidden = 1;
    RowInfoArraySet(&grid->rows, 4, &hidden);
    Cell* c = PutNumber(2, 3, 7);
    c->calcState = CalcDisplayed;
    // Emptied first, so that the single entry counted below comes from the fit.
    ClearUndoStack();
    // Rows 0 to MaxRow make this a whole column, so the sheet's default height and hidden state
    // are reset along with the row records.
    Area columns{0, MaxRow, 3, 3};
    ASSERT_EQ(AutoFitRange(CurrentBook, 0, &columns, 1, 1), 1);
    // The new default is worked out from the book's font 0, not from the cells.
    EXPECT_EQ(grid->defaultRowHeight, DefaultRowHeightOfFont(FontName, FontSize));
    EXPECT_EQ(grid->defaultRowCustomHeight, 0u);
    EXPECT_EQ(grid->rowsHiddenByDefault, 0u);
    const RowProps* r = RowInfoArrayGet(&grid->rows, 4);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->height, grid->defaultRowHeight);
    EXPECT_EQ(r->hidden, 0u);
    EXPECT_EQ(r->customHeight, 0u);
    EXPECT_EQ(c->calcState, CalcDone); // rebuilt at the next paint
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoRowHeight);
    // The stack is global and would otherwise carry this entry past the end of the test.
    ClearUndoStack();
}

TEST_F(CellDisplayFixture, AFormatThatDoesNotExistHasNoFont) {
    // The book holds format 0 alone, so index 999 is out of range and yields a null handle, not a
    // fallback font.
    EXPECT_EQ(StyleFontHandle(CurrentBook, 0, 999), nullptr);
}

} // namespace
