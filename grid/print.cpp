// Printing one page of cells.  The page is painted by the cell painter of
// the screen with the sheet's geometry scaled to the printer: for the
// length of a page the sheet's zoom becomes the ratio of the printer's
// resolution to the screen's, so that column widths, row heights and
// fonts come out in printer pixels at their printed size.
#include "grid/print.h"

#include "grid/objectprint.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "foundation/muldiv.h"
#include "grid/cellattr.h"
#include "grid/cellpaint.h"
#include "grid/condformat.h"
#include "grid/geometry.h"
#include "grid/objectprint.h"
#include "grid/celldisplay.h"
#include "model/celldisplay.h"
#include "model/host.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/print.h"

namespace {

// The sheet's zoom for the printer, within the zoom range.
i32 PrintZoom(const PrintUnits* u) {
    const i32 zoom = u->screenY > 0 ? MulDivRound(100, u->printerY, u->screenY) : 100;
    return zoom < 10 ? 10 : zoom > 400 ? 400 : zoom;
}

struct ZoomForPrinting {
    Sheet* sheet;
    i32 saved;
    ZoomForPrinting(Sheet* s, i32 zoom) : sheet(s), saved(s != nullptr ? s->zoom : 0) {
        if (sheet != nullptr) sheet->zoom = zoom;
    }
    ~ZoomForPrinting() {
        if (sheet != nullptr) sheet->zoom = saved;
    }
};

const Area* MergedAt(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (AreaContainsCell(g->mergedAreas.data[i], row, col)) return g->mergedAreas.data[i];
    return nullptr;
}

u32 KindOf(const Workbook* b, const Cell* c) {
    if (c->value.tag == ValNumber) {
        const CellFormat* f = CellFormatAt(b, c->format);
        if (f != nullptr && f->numberFormat == 49) return ValString;
    }
    return c->value.tag;
}

const char16_t* DisplayTextOf(HDC dc, i32 book, i32 sheet, Cell* c) {
    if (c->calcState < CalcDisplayed || CellDisplayText(c) == nullptr) CellDisplayText(dc, book, sheet, c);
    return CellDisplayText(c);
}

void Line(HDC dc, const Workbook* b, i32 left, i32 top, i32 right, i32 bottom, u32 colour) {
    const RECT r{left, top, right, bottom};
    SetDCBrushColor(dc, ResolveColourIndex(b, colour));
    FillRect(dc, &r, HBRUSH(GetStockObject(DC_BRUSH)));
}

struct PageCell {
    HDC dc;
    i32 book, sheet;
    Workbook* b;
    SheetGrid* g;
    i32 row, col;
    RECT rect;
    i32 rowStart, rowEnd; // the stored cells of the row
};

// The text part of one cell of the page: its own text, text running over
// from a neighbour, or its merged area's text.
void PrintCellText(const PageCell& p, const CellDrawAttributes& at, i32 formulas, i32 lastColumn) {
    SheetGrid* g = p.g;
    i32 index = -1;
    for (i32 i = p.rowStart; i < p.rowEnd; ++i)
        if (g->cells.data[i]->column == p.col) index = i;
    const Area* merged = MergedAt(g, p.row, p.col);
    if (index >= 0 && merged == nullptr) {
        Cell* c = g->cells.data[index];
        if (!formulas) {
            const char16_t* text = DisplayTextOf(p.dc, p.book, p.sheet, c);
            if (text != nullptr && c->value.tag != ValEmpty)
                PaintCell(p.dc, &p.rect, text, nullptr, nullptr, KindOf(p.b, c), p.col, p.row, index, 1, 0, at.rule);
            return;
        }
        const Sheet* s = SheetAt(p.book, p.sheet);
        const CellFormat* f = CellFormatAt(p.b, c->format);
        const bool hidden = s->isProtected && f != nullptr && (f->flags & CellFormatFormulaHidden) != 0;
        const char16_t* text = hidden ? u"" : CellTextInLanguage(p.book, c, CurrentLanguage);
        if (text != nullptr)
            PaintCell(p.dc, &p.rect, text, nullptr, nullptr, ValString, p.col, p.row, index, 1, 0, nullptr);
        return;
    }
    if (merged != nullptr) {
        i32 tl = 0;
        if (!FindCellIndex(&g->cells, merged->firstRow, merged->firstColumn, &tl)) return;
        Cell* c = g->cells.data[tl];
        if (c->value.tag == ValEmpty && !formulas) return;
        const char16_t* text =
            formulas ? CellTextInLanguage(p.book, c, CurrentLanguage) : DisplayTextOf(p.dc, p.book, p.sheet, c);
        if (text != nullptr)
            PaintCell(p.dc, &p.rect, text, nullptr, merged, formulas ? u32(ValString) : KindOf(p.b, c), p.col, p.row,
                      tl, 1, 0, FindCondFormatRule(g, merged->firstRow, merged->firstColumn, &c->value));
        return;
    }
    if (formulas) return;
    // Text running over from the nearest stored, non-empty cell of a shown
    // column to the left, then to the right.
    i32 blanked = 0;
    for (i32 i = p.rowEnd - 1; i >= p.rowStart; --i) {
        Cell* c = g->cells.data[i];
        if (c->column >= p.col || c->value.tag == ValEmpty) continue;
        if (ColumnWidthPixels(p.book, p.sheet, c->column) == 0) continue;
        const CellFormat* f = CellFormatAt(p.b, c->format);
        const char16_t* text = DisplayTextOf(p.dc, p.book, p.sheet, c);
        const u32 kind = KindOf(p.b, c);
        if (f != nullptr && MergedAt(g, p.row, c->column) == nullptr && text != nullptr &&
            (f->flags & CellFormatWrapText) == 0 &&
            ((kind == ValString && f->horizontalAlign <= 2) || f->horizontalAlign == 6))
            blanked = PaintCell(p.dc, &p.rect, text, nullptr, nullptr, kind, p.col, p.row, i, 1, 0,
                                FindCondFormatRule(g, c->row, c->column, &c->value));
        break;
    }
    if (p.col >= lastColumn) return;
    for (i32 i = p.rowStart; i < p.rowEnd; ++i) {
        Cell* c = g->cells.data[i];
        if (c->column <= p.col || c->value.tag == ValEmpty) continue;
        if (ColumnWidthPixels(p.book, p.sheet, c->column) == 0) continue;
        const CellFormat* f = CellFormatAt(p.b, c->format);
        const char16_t* text = DisplayTextOf(p.dc, p.book, p.sheet, c);
        const u32 kind = KindOf(p.b, c);
        if (f != nullptr && MergedAt(g, p.row, c->column) == nullptr && text != nullptr &&
            (f->flags & CellFormatWrapText) == 0 &&
            ((kind == ValString && (f->horizontalAlign == 2 || f->horizontalAlign == 3)) || f->horizontalAlign == 6))
            PaintCell(p.dc, &p.rect, text, nullptr, nullptr, kind, p.col, p.row, i, blanked ? 0 : 1, 0,
                      FindCondFormatRule(g, c->row, c->column, &c->value));
        break;
    }
}

} // namespace

void PrintBottomBorder(HDC dc, i32 left, i32 right, i32 bottom, u32 style, u32 colour, i32 lineUnit) {
    for (i32 k = 0; k < (lineUnit > 0 ? lineUnit : 1); ++k)
        DrawBottomBorder(dc, left, right, bottom - k, style, colour, 0, 0);
}

void PrintRightBorder(HDC dc, i32 right, i32 top, i32 bottom, u32 style, u32 colour, i32 lineUnit) {
    for (i32 k = 0; k < (lineUnit > 0 ? lineUnit : 1); ++k)
        DrawRightBorder(dc, right - k, top, bottom, style, colour, 0, 0);
}

void PrintSheetPage(HDC dc, CellPos start, i32 lastRow, i32 lastCol, CellPos* next, const RECT* rect,
                    const PrintUnits* units, i32 wholeWidth) {
    StartPage(dc);
    const i32 oldMode = SetBkMode(dc, TRANSPARENT);
    Workbook* b = ActiveBook();
    const i32 book = CurrentBook;
    const i32 sheet = b != nullptr ? b->activeSheet : -1;
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    *next = {lastRow + 1, lastCol + 1};
    if (g == nullptr) {
        SetBkMode(dc, oldMode);
        EndPage(dc);
        return;
    }
    const ZoomForPrinting zoom(s, PrintZoom(units));
    const i32 U = units->screenY > 0 ? MulDivRound(1, units->printerY, units->screenY) : 1;
    const i32 V = units->screenX > 0 ? MulDivRound(1, units->printerX, units->screenX) : 1;
    const i32 lastConsidered = wholeWidth ? MaxColumn : lastCol;
    const i32 screenGridlines = GetShowGridlines(g);
    const i32 paperGridlines = s->pageSetup.printGridlines != 0;
    const i32 formulas = GetShowFormulas(g);

    i32 y = rect->top;
    i32 row = start.row;
    i32 endColumn = start.column;
    for (; row <= lastRow; ++row) {
        const i32 h = RowHeightPixels(book, sheet, row);
        if (h <= 0) continue;
        if (y + h > rect->bottom && row != start.row) break;
        PageCell p{dc, book, sheet, b, g, row, 0, {}, 0, 0};
        FindCellIndex(&g->cells, row, 0, &p.rowStart);
        FindCellIndex(&g->cells, row + 1, 0, &p.rowEnd);
        i32 x = rect->left;
        i32 col = start.column;
        for (; col <= lastConsidered; ++col) {
            const i32 w = ColumnWidthPixels(book, sheet, col);
            if (w <= 0) continue;
            if (x >= rect->right) break;
            p.col = col;
            p.rect = {x, y, x + w, y + h};
            CellDrawAttributes at;
            GetCellDrawAttributes(book, sheet, row, col, paperGridlines, &at);
            const u32 fore = at.patternColour > 63 ? kColourBlack : at.patternColour;
            const u32 back = at.backgroundColour > 63 ? kColourWhite : at.backgroundColour;
            FillPattern(dc, at.fillPattern, &p.rect, ResolveColourIndex(b, fore), ResolveColourIndex(b, back));
            const bool inRange = col <= lastCol;
            // The page's first row and column get the lines above and left
            // of them that the neighbours would have drawn.
            if (row == start.row) {
                u32 style = at.topStyle, colour = at.topColour;
                if (style == 0 && screenGridlines && inRange) style = 1, colour = kGridlineColour;
                if (style != 0) PrintBottomBorder(dc, x, x + w, y, style, colour, U);
            }
            if (at.topStyle == 5 || at.topStyle == 6) Line(dc, b, x, y, x + w + 1, y + U, at.topColour);
            if (col == start.column) {
                u32 style = at.leftStyle, colour = at.leftColour;
                if (style == 0 && screenGridlines && inRange) style = 1, colour = kGridlineColour;
                if (style != 0) PrintRightBorder(dc, x, y, y + h, style, colour, V);
            }
            if (at.leftStyle == 5 || at.leftStyle == 6) Line(dc, b, x, y, x + V, y + h + 1, at.leftColour);
            u32 bottomStyle = at.bottomStyle, bottomColour = at.bottomColour;
            if (bottomStyle == 0 && screenGridlines && at.fillPattern == 0 && inRange)
                bottomStyle = 1, bottomColour = kGridlineColour;
            if (bottomStyle != 0) PrintBottomBorder(dc, x, x + w, y + h, bottomStyle, bottomColour, U);
            if (at.rightStyle != 0) PrintRightBorder(dc, x + w, y, y + h, at.rightStyle, at.rightColour, V);
            PrintCellText(p, at, formulas, lastConsidered);
            x += w;
        }
        endColumn = col;
        y += h;
    }
    next->row = row;
    next->column = endColumn;
    PrintDrawingObjects(dc, start, *next, rect, zoom.saved);
    SetBkMode(dc, oldMode);
    EndPage(dc);
}

// The chart subsystem draws the chart at the printer's resolution.
void PrintChartSheetPage(HDC dc, const RECT* rect, const PrintUnits* units) {
    const Workbook* b = ActiveBook();
    Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    if (s == nullptr || !IsChartSheet(s) || s->content == nullptr || rect == nullptr || units == nullptr) return;
    Host.DrawChartOnDevice(static_cast<Chart*>(s->content), dc, rect, units->printerX, units->printerY);
}
