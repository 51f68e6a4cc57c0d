// The painted sheet, checked at the pixel level where positions are fixed.
#include "grid/cellpaint.h"
#include "foundation/colour.h"
#include "grid_fixture.h"
#include "model/columnruns.h"
#include "foundation/shellservices.h"

namespace {

struct SheetPaint : GridFixture {
    u32 Grey22() {
        const COLORREF c = book->palette[kGridlineColour];
        return (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c);
    }
    RECT Cell(i32 row, i32 col) { return CellClientRect(row, col); }
    // Dark (text) pixels inside [left, right) x [top, bottom).
    int DarkPixels(int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((Pixel(x, y) & 0xFF) < 0x60 && ((Pixel(x, y) >> 8) & 0xFF) < 0x60) ++n;
        return n;
    }
    int FirstDarkColumn(const RECT& r) {
        for (int x = r.left; x < r.right; ++x)
            if (DarkPixels(x, r.top, x + 1, r.bottom - 1) > 0) return x;
        return -1;
    }
    int LastDarkColumn(const RECT& r) {
        for (int x = r.right - 1; x >= r.left; --x)
            if (DarkPixels(x, r.top, x + 1, r.bottom - 1) > 0) return x;
        return -1;
    }
    void SelectCell(i32 row, i32 col) {
        Grid()->activeCell = CellPos{row, col};
        Grid()->selection = Area{row, row, col, col};
    }
};

// The focus option shades the active cell's row and column half way
// towards the focus colour; the selection and other cells stay white.
TEST_F(SheetPaint, TheFocusOptionShadesTheActiveRowAndColumn) {
    FocusActiveCell = 1;
    FocusCellColour = RGB(0, 176, 80);
    SelectCell(2, 2);
    Paint();
    const u32 shaded = (128u << 16) | (216u << 8) | 168u; // white and the colour, each half rounded
    const auto inside = [this](i32 row, i32 col) {
        const RECT c = Cell(row, col);
        return Pixel(c.left + 3, c.top + 3);
    };
    EXPECT_EQ(inside(2, 4), shaded); // the active row
    EXPECT_EQ(inside(5, 2), shaded); // the active column
    EXPECT_EQ(inside(2, 2), kWhite); // the active cell itself
    EXPECT_EQ(inside(4, 3), kWhite);
    FocusActiveCell = 0;
    Paint();
    EXPECT_EQ(inside(2, 4), kWhite);
}

TEST_F(SheetPaint, GridlinesLieOnTheLastPixelOfEachCell) {
    SelectCell(10, 10);
    Paint();
    const RECT c = Cell(2, 2);
    EXPECT_EQ(Pixel(c.right - 1, c.top + 4), Grey22());
    EXPECT_EQ(Pixel(c.left + 4, c.bottom - 1), Grey22());
    EXPECT_EQ(Pixel(c.left + 4, c.top + 4), kWhite);
    EXPECT_EQ(Pixel(c.right - 2, c.bottom - 2), kWhite);
    Grid()->options &= ~GridShowGridlines;
    Paint();
    EXPECT_EQ(Pixel(c.right - 1, c.top + 4), kWhite);
}

TEST_F(SheetPaint, HeadersHighlightTheActiveColumnAndRow) {
    SelectCell(1, 1);
    Paint();
    EXPECT_GT(Layout.cellsTop, 0);
    EXPECT_GT(Layout.cellsLeft, 0);
    const RECT b = Cell(1, 1), a = Cell(0, 0);
    // Black right and bottom edges for B and 2, dark grey for the others.
    EXPECT_EQ(Pixel(b.right - 1, Layout.headerTop + 3), kBlack);
    EXPECT_EQ(Pixel(a.right - 1, Layout.headerTop + 3), 0x808080u);
    EXPECT_EQ(Pixel(Layout.cellsLeft - 1, b.top + 3), kBlack);
    EXPECT_EQ(Pixel(Layout.cellsLeft - 1, a.top + 3), 0x808080u);
    // White on the left column and top row of a header box, grey inside.
    EXPECT_EQ(Pixel(a.left, Layout.headerTop + 3), kWhite);
    EXPECT_EQ(Pixel(Layout.left, a.top + 3), kWhite);
    EXPECT_EQ(Pixel(2, Layout.cellsTop - 2), 0xC0C0C0u);
}

TEST_F(SheetPaint, SelectionRingIsThreePixelsStraddlingTheEdges) {
    SelectCell(2, 2);
    Paint();
    const RECT c = Cell(2, 2);
    const u32 g = Grey22() ^ 0xFFFFFF;
    // The selected cell's own gridlines are darkened like its borders.
    const COLORREF shaded = ShadeColour(book->palette[kGridlineColour]);
    const u32 gs = ((u32(GetRValue(shaded)) << 16) | (u32(GetGValue(shaded)) << 8) | GetBValue(shaded)) ^ 0xFFFFFF;
    const int my = (c.top + c.bottom) / 2, mx = (c.left + c.right) / 2;
    // Left boundary X = c.left: columns X-2 (white), X-1 (gridline), X (white), inverted.
    EXPECT_EQ(Pixel(c.left - 3, my), kWhite);
    EXPECT_EQ(Pixel(c.left - 2, my), kBlack);
    EXPECT_EQ(Pixel(c.left - 1, my), g);
    EXPECT_EQ(Pixel(c.left, my), kBlack);
    EXPECT_EQ(Pixel(c.left + 1, my), kWhite);
    // Right boundary X = c.right.
    EXPECT_EQ(Pixel(c.right - 3, my), kWhite);
    EXPECT_EQ(Pixel(c.right - 2, my), kBlack);
    EXPECT_EQ(Pixel(c.right - 1, my), gs);
    EXPECT_EQ(Pixel(c.right, my), kBlack);
    EXPECT_EQ(Pixel(c.right + 1, my), kWhite);
    // Top and bottom likewise.
    EXPECT_EQ(Pixel(mx, c.top - 3), kWhite);
    EXPECT_EQ(Pixel(mx, c.top - 2), kBlack);
    EXPECT_EQ(Pixel(mx, c.top - 1), g);
    EXPECT_EQ(Pixel(mx, c.top), kBlack);
    EXPECT_EQ(Pixel(mx, c.top + 1), kWhite);
    EXPECT_EQ(Pixel(mx, c.bottom - 2), kBlack);
    EXPECT_EQ(Pixel(mx, c.bottom - 1), gs);
    EXPECT_EQ(Pixel(mx, c.bottom), kBlack);
    EXPECT_EQ(Pixel(mx, c.bottom + 1), kWhite);
    // Corners inverted exactly once.
    EXPECT_EQ(Pixel(c.left - 2, c.top - 2), kBlack);
    EXPECT_EQ(Pixel(c.right, c.bottom), kBlack);
    // The fill handle, a black square of five pixels on the bottom-right
    // corner.
    EXPECT_EQ(Pixel(c.right - 1, c.bottom - 1), kBlack);
    EXPECT_EQ(Pixel(c.right + 2, c.bottom + 2), kBlack);
    EXPECT_EQ(Pixel(c.right + 3, c.bottom + 3), kWhite);
    // A drawing object selected hides the frame.
    Grid()->selectedObject = 0;
    Paint();
    EXPECT_EQ(Pixel(c.left, my), kWhite);
}

TEST_F(SheetPaint, NumbersAlignRightTextsLeftAndOthersCentre) {
    SelectCell(20, 20);
    PutNumber(1, 1, 42);
    PutText(2, 1, u"ab");
    CellValue t{};
    t.tag = ValBoolean;
    t.boolean = 1;
    Insert(3, 1, 0, &t);
    Paint();
    const RECT n = Cell(1, 1), s = Cell(2, 1), bo = Cell(3, 1);
    EXPECT_LE(LastDarkColumn(n), n.right - 4);
    EXPECT_GE(LastDarkColumn(n), n.right - 6);
    EXPECT_GE(FirstDarkColumn(s), s.left + 3);
    EXPECT_LE(FirstDarkColumn(s), s.left + 4);
    const int mid = (bo.left + bo.right) / 2;
    EXPECT_LT(FirstDarkColumn(bo), mid);
    EXPECT_GT(LastDarkColumn(bo), mid);
}

TEST_F(SheetPaint, NumberTooWideShowsHashMarksTextRunsOn) {
    SelectCell(20, 20);
    ColumnProps narrow{CharsToColumnUnits(0, 2.0), 0, 2};
    ColumnRunArraySet(&Grid()->columnRuns, 1, &narrow);
    PutNumber(1, 1, 123456789);
    PutText(2, 1, u"abcdefghijklmnopqrstu");
    Paint();
    const RECT n = Cell(1, 1), next = Cell(1, 2);
    EXPECT_GT(DarkPixels(n.left, n.top, n.right - 1, n.bottom - 1), 0);
    EXPECT_EQ(DarkPixels(next.left, next.top, next.right, next.bottom - 1), 0); // the number stays inside
    EXPECT_GE(FirstDarkColumn(n), n.left + 3);
    // The text runs on into C3 and its gridline between B3 and C3 is blanked,
    // its bottom gridline kept.
    const RECT t = Cell(2, 1), t2 = Cell(2, 2);
    EXPECT_GT(DarkPixels(t2.left, t2.top, t2.right, t2.bottom - 1), 0);
    EXPECT_EQ(Pixel(t.right - 1, t.top + 1), kWhite);
    EXPECT_EQ(Pixel(t.right - 1, t.bottom - 1), Grey22());
}

TEST_F(SheetPaint, FillsAndBorders) {
    SelectCell(20, 20);
    CellFormat red = Plain();
    red.fillPattern = 1;
    red.patternColour = 2; // palette red
    const u32 fRed = AddFormat(red);
    CellFormat border = Plain();
    border.bottomStyle = 2; // medium
    border.bottomColour = 64;
    const u32 fBorder = AddFormat(border);
    CellFormat half = Plain();
    half.fillPattern = 2;
    half.patternColour = 64;
    half.backgroundColour = 65;
    const u32 fHalf = AddFormat(half);
    CellValue empty{};
    Insert(1, 1, fRed, &empty);
    Insert(3, 1, fBorder, &empty);
    Insert(5, 1, fHalf, &empty);
    Paint();
    const RECT r = Cell(1, 1);
    const COLORREF pr = book->palette[2];
    const u32 rgb = (u32(GetRValue(pr)) << 16) | (u32(GetGValue(pr)) << 8) | GetBValue(pr);
    EXPECT_EQ(Pixel(r.left + 3, r.top + 3), rgb);
    EXPECT_EQ(Pixel(r.right - 1, r.top + 3), rgb); // a filled cell has no gridline
    const RECT b = Cell(3, 1);
    EXPECT_EQ(Pixel(b.left + 3, b.bottom - 1), kBlack);
    EXPECT_EQ(Pixel(b.left + 3, b.bottom - 2), kBlack);
    EXPECT_EQ(Pixel(b.left + 3, b.bottom - 3), kWhite);
    const RECT h = Cell(5, 1);
    const u32 p1 = Pixel(h.left + 2, h.top + 2), p2 = Pixel(h.left + 3, h.top + 2);
    EXPECT_NE(p1, p2);
    EXPECT_TRUE((p1 == kBlack && p2 == kWhite) || (p1 == kWhite && p2 == kBlack));
    EXPECT_EQ(Pixel(h.left + 2, h.top + 3), p2);
}

TEST_F(SheetPaint, DashedBordersContinueAcrossCells) {
    SelectCell(20, 20);
    CellFormat dashed = Plain();
    dashed.bottomStyle = 3;
    dashed.bottomColour = 64;
    const u32 f = AddFormat(dashed);
    CellValue empty{};
    Insert(1, 1, f, &empty);
    Insert(1, 2, f, &empty);
    Paint();
    const RECT a = Cell(1, 1);
    const RECT b = Cell(1, 2);
    // The pattern tests the absolute x, so the dashes run on across B2|C2.
    for (int x = a.left; x < b.right; ++x)
        if (x != a.right - 1 && x != b.right - 1) {
            EXPECT_EQ(Pixel(x, a.bottom - 1), x % 4 < 3 ? kBlack : kWhite) << x;
        }
}

TEST_F(SheetPaint, MergedCellsShowOneTextAndNoInnerGridlines) {
    SelectCell(20, 20);
    Area m{1, 2, 1, 2}; // B2:C3
    AreaArrayAppend(&Grid()->mergedAreas, [] {
        Area* a = NewArea();
        *a = Area{1, 2, 1, 2};
        return a;
    }());
    CellFormat centre = Plain();
    centre.horizontalAlign = 2;
    centre.verticalAlign = 1;
    PutText(1, 1, u"M", AddFormat(centre));
    Paint();
    const RECT tl = Cell(1, 1), br = Cell(2, 2);
    EXPECT_EQ(Pixel(tl.right - 1, tl.top + 3), kWhite);   // inner vertical edge
    EXPECT_EQ(Pixel(tl.left + 3, tl.bottom - 1), kWhite); // inner horizontal edge
    EXPECT_EQ(Pixel(br.right - 1, br.top + 3), Grey22()); // outline kept
    // The text sits around the middle of the whole area.
    const RECT all{tl.left, tl.top, br.right, br.bottom};
    const int first = FirstDarkColumn(all), last = LastDarkColumn(all);
    ASSERT_GE(first, 0);
    EXPECT_NEAR((first + last) / 2, (all.left + all.right) / 2, 3);
    (void)m;
}

TEST_F(SheetPaint, NoWorkbookPaintsGrey) {
    CurrentBook = -1;
    RECT client;
    GetClientRect(hwnd, &client);
    LayoutSheetView(&client, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
    bool quit = false;
    int code = 0;
    TestPumpUntilIdle(&quit, &code);
    EXPECT_EQ(Pixel(100, 100), 0x808080u);
    CurrentBook = 0;
}

} // namespace

namespace {

TEST_F(SheetPaint, RotatedAndStackedTextsStandUpright) {
    SelectCell(20, 20);
    RowProps tall{};
    tall.height = 1110; // 74 pixels: three rows fit on the test screen
    tall.customHeight = 1;
    RowInfoArraySet(&Grid()->rows, 1, &tall);
    RowInfoArraySet(&Grid()->rows, 2, &tall);
    RowInfoArraySet(&Grid()->rows, 3, &tall);
    for (u32 rotation : {90u, 180u, 255u}) {
        CellFormat up = Plain();
        up.rotation = rotation;
        const i32 row = rotation == 90 ? 1 : rotation == 180 ? 2 : 3;
        PutText(row, 1, u"WWW", AddFormat(up));
    }
    Paint();
    for (i32 row = 1; row <= 3; ++row) {
        const RECT c = Cell(row, 1);
        int minX = 10000, maxX = -1, minY = 10000, maxY = -1;
        for (int y = c.top; y < c.bottom - 1; ++y)
            for (int x = c.left; x < c.right - 1; ++x)
                if ((Pixel(x, y) & 0xFF) < 0x60) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, 0) << row;
        EXPECT_GT(maxY - minY, maxX - minX) << row; // taller than wide
    }
}

} // namespace

namespace {

TEST_F(SheetPaint, SuperscriptRisesAndSubscriptSinks) {
    SelectCell(20, 20);
    u32 formats[3];
    for (i32 script = 0; script < 3; ++script) {
        CellFormat f = Plain();
        f.font = u32(FontArrayAddFace(&book->fonts, {.face = FontName, .script = script, .height = FontSize}));
        formats[script] = AddFormat(f);
        CellValue v{};
        SetString(&v, u"Hg");
        Insert(1 + 2 * script, 1, formats[script], &v);
        ClearValue(&v);
    }
    Paint();
    // The rows holding ink, per cell: top and bottom.
    auto ink = [&](i32 row, int* top, int* bottom) {
        const RECT r = Cell(row, 1);
        *top = -1;
        *bottom = -1;
        for (int y = r.top; y < r.bottom - 1; ++y)
            if (DarkPixels(r.left, y, r.right - 1, y + 1) > 0) {
                if (*top < 0) *top = y - r.top;
                *bottom = y - r.top;
            }
    };
    int nt, nb, pt, pb, bt, bb;
    ink(1, &nt, &nb);
    ink(3, &pt, &pb);
    ink(5, &bt, &bb);
    ASSERT_GE(nt, 0);
    ASSERT_GE(pt, 0);
    ASSERT_GE(bt, 0);
    EXPECT_LT(pb - pt, nb - nt); // the smaller font
    EXPECT_LT(pb, nb);           // superscript ends above the full-size text
    EXPECT_GT(bt, nt);           // subscript starts below it
}

TEST_F(SheetPaint, RichTextRunsKeepTheirOwnFontAndColour) {
    SelectCell(20, 20);
    const i32 redFont =
        FontArrayAddFace(&book->fonts, {.face = FontName, .bold = 1, .height = FontSize, .colour = 10}); // palette red
    ::Cell* c = PutText(1, 1, u"plain red");
    u8* packed = nullptr;
    ASSERT_TRUE(AllocBlock(&packed, 6));
    packed[0] = 1, packed[1] = 0; // one run
    packed[2] = 6, packed[3] = 0; // from "red"
    packed[4] = u8(redFont), packed[5] = 0;
    SetCellTextRuns(c, packed);
    Paint();
    const RECT r = Cell(1, 1);
    const COLORREF red = book->palette[10];
    int redPixels = 0, blackPixels = 0, firstRed = 10000, lastBlack = -1;
    for (int y = r.top; y < r.bottom - 1; ++y)
        for (int x = r.left; x < r.right + 80; ++x) {
            const u32 p = Pixel(x, y);
            const int pr = int(p >> 16), pg = int((p >> 8) & 0xFF), pb = int(p & 0xFF);
            if (pr > 0xA0 && pg < 0x60 && pb < 0x60 && GetRValue(red) > 0xA0)
                ++redPixels, firstRed = std::min(firstRed, x);
            if (pr < 0x60 && pg < 0x60 && pb < 0x60) ++blackPixels, lastBlack = std::max(lastBlack, x);
        }
    EXPECT_GT(redPixels, 5);
    EXPECT_GT(blackPixels, 5);
    EXPECT_LT(lastBlack, firstRed); // "plain" in black, then "red" in red
}

} // namespace

namespace {

TEST_F(SheetPaint, DistributedTextReachesBothEdges) {
    SelectCell(20, 20);
    ColumnProps wide{CharsToColumnUnits(0, 20.0), 0, 2};
    ColumnRunArraySet(&Grid()->columnRuns, 1, &wide);
    CellFormat spread = Plain();
    spread.horizontalAlign = 7;
    PutText(1, 1, u"a b", AddFormat(spread));
    PutText(2, 1, u"word", AddFormat(spread));
    Paint();
    const RECT r = Cell(1, 1);
    EXPECT_LE(FirstDarkColumn(r), r.left + 3); // "a" at the left edge + 1
    EXPECT_GE(LastDarkColumn(r), r.right - 4); // "b" flush against the right edge
    const RECT one = Cell(2, 1);
    EXPECT_LE(FirstDarkColumn(one), one.left + 5); // a single word is left-aligned
    EXPECT_LT(LastDarkColumn(one), (one.left + one.right) / 2);
}

} // namespace
