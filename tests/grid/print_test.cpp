// The page painter on a printer context: where pages break down and
// across, rows too tall for a page, hidden rows, and what a page shows.
#include "tests/grid/grid_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "grid/geometry.h"
#include "grid/print.h"
#include "foundation/muldiv.h"
#include "foundation/records.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "platform/file.h"
#include "platform/print.h"

namespace {

class PrintPage : public GridFixture {
  protected:
    std::string folder;
    HDC dc = nullptr;
    PrintUnits units{300, 300, 96, 96, 0};

    void SetUp() override {
        GridFixture::SetUp();
        char pattern[] = "/tmp/gm_print_XXXXXX";
        folder = mkdtemp(pattern);
        PlatformSetFileRoot(folder.c_str());
        dc = PlatformCreatePrinter(DMPAPER_LETTER, u"\\page.pdf");
        ASSERT_NE(dc, nullptr);
        DOCINFOW doc{sizeof(DOCINFOW), u"Gridmoor", nullptr, nullptr, 0};
        ASSERT_GT(StartDocW(dc, &doc), 0);
    }
    void TearDown() override {
        if (dc != nullptr) {
            EndDoc(dc);
            DeleteDC(dc);
        }
        PlatformSetFileRoot("/");
        (void)!system(("rm -rf '" + folder + "'").c_str());
        GridFixture::TearDown();
    }
    CellPos Page(CellPos start, i32 lastRow, i32 lastCol, const RECT& rect, i32 wholeWidth) {
        CellPos next{};
        PrintSheetPage(dc, {start, lastRow, lastCol, wholeWidth}, &next, &rect, &units);
        return next;
    }
    // Row records are added in row order.
    void RowRecord(i32 row, i32 height, u32 hidden) {
        RowInfo* r = NewRowInfo();
        r->row = row;
        r->props.height = height;
        r->props.customHeight = height != 0;
        r->props.hidden = hidden;
        RowInfoArrayAppend(&Grid()->rows, r);
    }
    // Printer pixels of a row or column: the screen size scaled to 300 dpi.
    i32 RowPixels(i32 row) { return MulDivRound(RowHeightPixels(CurrentBook, 0, row), 300, 96); }
    i32 ColumnPixels(i32 col) { return MulDivRound(ColumnWidthPixels(CurrentBook, 0, col), 300, 96); }
};

TEST_F(PrintPage, RowsBreakWhereThePageIsFull) {
    for (i32 r = 0; r < 200; ++r) PutNumber(r, 0, r);
    const RECT rect{75, 75, 2475, 3225};
    const CellPos first = Page({0, 0}, 199, 0, rect, 0);
    // The rows that fit in the height, whole.
    i32 fit = 0, used = 0;
    while (used + RowPixels(fit) <= rect.bottom - rect.top) used += RowPixels(fit++);
    EXPECT_NEAR(first.row, fit, 1);
    EXPECT_EQ(first.column, 1); // the range's one column
    const CellPos second = Page({first.row, 0}, 199, 0, rect, 0);
    EXPECT_GT(second.row, first.row);
    EXPECT_EQ(ActiveSheetOf(book)->zoom, 100); // the sheet's zoom is given back
    // Hidden rows take no room.
    for (i32 r = 0; r < 100; ++r) RowRecord(r, 0, 1);
    EXPECT_GT(Page({0, 0}, 199, 0, rect, 0).row, 100 + first.row - 2);
}

TEST_F(PrintPage, ColumnsMakeStripsAndARowTallerThanThePageStandsAlone) {
    for (i32 c = 0; c < 30; ++c) PutText(0, c, u"wide text");
    const RECT rect{0, 0, 1000, 400};
    const CellPos strip = Page({0, 0}, 0, 29, rect, 0);
    i32 fit = 0, x = 0;
    while (x < rect.right) x += ColumnPixels(fit++);
    EXPECT_EQ(strip.column, fit);                       // the last column is printed whole though it passes the edge
    EXPECT_EQ(Page({0, 0}, 0, 2, rect, 0).column, 3);   // the range ends first
    EXPECT_EQ(Page({0, 0}, 0, 2, rect, 1).column, fit); // every column that fits
    RowRecord(1, 8000, 0);                              // far taller than 400 pixels
    PutText(1, 0, u"tall");
    EXPECT_EQ(Page({1, 0}, 5, 0, rect, 0).row, 2);
}

} // namespace

namespace {

DrawingObject* AddFilledRectangle(SheetGrid* g, u32 flags) {
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjRectangle;
    o->objectFlags = flags;
    o->anchor[0].row.index = 1;
    o->anchor[0].column.index = 1;
    o->anchor[1].row.index = 4;
    o->anchor[1].column.index = 3;
    o->rect = RECT{60, 20, 200, 80};
    SetShapeProp(o, PropFillColor, 0x0800000A);
    GrowArrayAppend(&g->drawingObjects, o);
    return o;
}

// A page painted into a bitmap at screen resolution: the colour at the
// middle of the object's anchored cells, with and without its print flag.
COLORREF PrintedMiddle(SheetGrid* g, u32 flags) {
    AddFilledRectangle(g, flags);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 600);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, bitmap);
    const RECT rect{0, 0, 800, 600};
    FillRect(mem, &rect, HBRUSH(GetStockObject(WHITE_BRUSH)));
    PrintUnits same{96, 96, 96, 96, 0};
    CellPos next{};
    PrintSheetPage(mem, {{0, 0}, 10, 5}, &next, &rect, &same);
    const i32 x = ColumnWidthPixels(CurrentBook, 0, 0) + ColumnWidthPixels(CurrentBook, 0, 1) - 5;
    const i32 y = RowHeightPixels(CurrentBook, 0, 0) + RowHeightPixels(CurrentBook, 0, 1) + 5;
    const COLORREF c = GetPixel(mem, x, y);
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
    return c;
}

} // namespace

TEST_F(PrintPage, PrintableObjectsArePaintedOntoThePage) {
    PutNumber(0, 0, 1);
    EXPECT_EQ(PrintedMiddle(Grid(), ObjectPrintable), book->palette[10]);
}

TEST_F(PrintPage, ObjectsNotMarkedToPrintStayOffThePage) {
    PutNumber(0, 0, 1);
    EXPECT_EQ(PrintedMiddle(Grid(), 0), RGB(255, 255, 255));
}
