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
#include "grid/alignment.h"
#include "grid/cellattr.h"
#include "grid/cellpaint.h"
#include "grid/condformat.h"
#include "grid/geometry.h"
#include "grid/mergedcells.h"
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
    // With 288 printer and 96 screen pixels per inch this gives 300. A screen resolution of zero
    // or less gives 100, so nothing is divided by zero.
    const i32 zoom = u->screenY > 0 ? MulDivRound(100, u->printerY, u->screenY) : 100;
    return zoom < 10 ? 10 : zoom > 400 ? 400 : zoom;
}

// Swaps the zoom in on construction and puts the old one back on destruction, so every way out of
// the enclosing block restores it. The geometry functions take the zoom from the sheet itself,
// which is why it is changed in place. A null sheet makes both steps do nothing.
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

// The four-argument CellDisplayText formats the value, and the one-argument form reads the stored
// text. Formatting runs only if the cell has not reached CalcDisplayed or has no text yet. The
// result can still be null, so callers test it.
const char16_t* DisplayTextOf(HDC dc, i32 book, i32 sheet, Cell* c) {
    if (c->calcState < CalcDisplayed || CellDisplayText(c) == nullptr) CellDisplayText(dc, book, sheet, c);
    return CellDisplayText(c);
}

// The colour is a palette index that the workbook resolves. DC_BRUSH is a stock object, so only
// its colour is set and nothing has to be deleted.
void Line(HDC dc, const Workbook* b, const RECT& r, u32 colour) {
    SetDCBrushColor(dc, ResolveColourIndex(b, colour));
    FillRect(dc, &r, HBRUSH(GetStockObject(DC_BRUSH)));
}

// The page loops fill this once per row and then overwrite col and rect for each shown column.
// rowStart and rowEnd are positions in g->cells, with rowEnd one past the last cell of the row.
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
    // The merged area is looked up before the cell's own text is used, because a cell inside an
    // area shows the text of the area's top-left cell even if it is stored itself.
    const Area* merged = CellMergedArea(g, p.row, p.col);
    if (index >= 0 && merged == nullptr) {
        Cell* c = g->cells.data[index];
        if (!formulas) {
            const char16_t* text = DisplayTextOf(p.dc, p.book, p.sheet, c);
            if (text != nullptr && c->value.tag != ValEmpty)
                PaintCell(p.dc, &p.rect,
                          {.text = text,
                           .kind = CellPaintKind(p.b, c),
                           .col = p.col,
                           .row = p.row,
                           .cellIndex = index,
                           .rule = at.rule});
            return;
        }
        const Sheet* s = SheetAt(p.book, p.sheet);
        const CellFormat* f = CellFormatAt(p.b, c->format);
        // A formula is withheld only when the sheet is protected and the cell's format carries the
        // flag. Either one alone leaves it visible, and a cell without a format counts as not
        // hidden.
        const bool hidden = s->isProtected && f != nullptr && (f->flags & CellFormatFormulaHidden) != 0;
        const char16_t* text = hidden ? u"" : CellTextInLanguage(p.book, c, CurrentLanguage);
        if (text != nullptr)
            PaintCell(p.dc, &p.rect, {.text = text, .kind = ValString, .col = p.col, .row = p.row, .cellIndex = index});
        return;
    }
    // Every cell of the area comes through here with its own rectangle, and each passes the same
    // text together with the whole area. The text therefore builds up piece by piece as the page
    // loop crosses the area.
    if (merged != nullptr) {
        i32 tl = 0;
        // The area's text lives in its top-left cell. If that cell is not stored there is nothing
        // to show.
        if (!FindCellIndex(&g->cells, merged->firstRow, merged->firstColumn, &tl)) return;
        Cell* c = g->cells.data[tl];
        if (c->value.tag == ValEmpty && !formulas) return;
        const char16_t* text =
            formulas ? CellTextInLanguage(p.book, c, CurrentLanguage) : DisplayTextOf(p.dc, p.book, p.sheet, c);
        if (text != nullptr)
            PaintCell(p.dc, &p.rect,
                      {.text = text,
                       .merged = merged,
                       .kind = formulas ? u32(ValString) : CellPaintKind(p.b, c),
                       .col = p.col,
                       .row = p.row,
                       .cellIndex = tl,
                       .rule = FindCondFormatRule(g, merged->firstRow, merged->firstColumn, &c->value)});
        return;
    }
    // Formula texts stay within their own cells, so an unstored cell takes nothing from its
    // neighbours in this mode.
    if (formulas) return;
    // Text running over from the nearest stored, non-empty cell of a shown
    // column to the left, then to the right.
    i32 blanked = 0;
    // Going backwards makes the first cell that passes the two tests the nearest one on the left.
    // The loop then stops whether or not that cell's text was painted, since it blocks anything
    // further away: with cells in columns 0 and 2, column 4 looks only at column 2.
    for (i32 i = p.rowEnd - 1; i >= p.rowStart; --i) {
        Cell* c = g->cells.data[i];
        if (c->column >= p.col || c->value.tag == ValEmpty) continue;
        if (ColumnWidthPixels(p.book, p.sheet, c->column) == 0) continue;
        const CellFormat* f = CellFormatAt(p.b, c->format);
        const char16_t* text = DisplayTextOf(p.dc, p.book, p.sheet, c);
        const u32 kind = CellPaintKind(p.b, c);
        // Text comes in from the left only for strings aligned no further than AlignCentre, or for
        // any kind of value centred across columns. Wrapped text and merged cells stay inside
        // their own bounds.
        if (f != nullptr && CellMergedArea(g, p.row, c->column) == nullptr && text != nullptr &&
            (f->flags & CellFormatWrapText) == 0 &&
            ((kind == ValString && f->horizontalAlign <= AlignCentre) || f->horizontalAlign == AlignCentreAcross))
            blanked = PaintCell(p.dc, &p.rect,
                                {.text = text,
                                 .kind = kind,
                                 .col = p.col,
                                 .row = p.row,
                                 .cellIndex = i,
                                 .rule = FindCondFormatRule(g, c->row, c->column, &c->value)});
        break;
    }
    // The last column considered takes nothing from its right. Without this test, text from a
    // column that is not on this page could run back into it.
    if (p.col >= lastColumn) return;
    for (i32 i = p.rowStart; i < p.rowEnd; ++i) {
        Cell* c = g->cells.data[i];
        if (c->column <= p.col || c->value.tag == ValEmpty) continue;
        if (ColumnWidthPixels(p.book, p.sheet, c->column) == 0) continue;
        const CellFormat* f = CellFormatAt(p.b, c->format);
        const char16_t* text = DisplayTextOf(p.dc, p.book, p.sheet, c);
        const u32 kind = CellPaintKind(p.b, c);
        // From the right, only centred or right-aligned strings qualify, besides values centred
        // across columns, because other strings do not extend to the left. A nonzero result from
        // the left-hand pass turns paint off for this call.
        if (f != nullptr && CellMergedArea(g, p.row, c->column) == nullptr && text != nullptr &&
            (f->flags & CellFormatWrapText) == 0 &&
            ((kind == ValString && (f->horizontalAlign == AlignCentre || f->horizontalAlign == AlignRight)) ||
             f->horizontalAlign == AlignCentreAcross))
            PaintCell(p.dc, &p.rect,
                      {.text = text,
                       .kind = kind,
                       .col = p.col,
                       .row = p.row,
                       .cellIndex = i,
                       .paint = blanked ? 0 : 1,
                       .rule = FindCondFormatRule(g, c->row, c->column, &c->value)});
        break;
    }
}

} // namespace

// Builds a thick line from several calls that differ only in the edge, moving up from the given
// one. With an edge of 100 and a lineUnit of 6 the lines lie at 100 down to 95. A lineUnit of zero
// or less still draws one line.
void PrintBottomBorder(HDC dc, const BorderRun& run, i32 lineUnit) {
    BorderRun line = run;
    for (i32 k = 0; k < (lineUnit > 0 ? lineUnit : 1); ++k) {
        line.edge = run.edge - k;
        DrawBottomBorder(dc, line, 0, 0);
    }
}

// Works as PrintBottomBorder does, but the extra lines go to the left of the edge, back into the
// cell that owns the border.
void PrintRightBorder(HDC dc, const BorderRun& run, i32 lineUnit) {
    BorderRun line = run;
    for (i32 k = 0; k < (lineUnit > 0 ? lineUnit : 1); ++k) {
        line.edge = run.edge - k;
        DrawRightBorder(dc, line, 0, 0);
    }
}

namespace {

// What every cell of a page shares.
struct PageContext {
    HDC dc;
    i32 book, sheet;
    Workbook* b;
    Sheet* s;
    SheetGrid* g;
    // Printer pixels to one screen pixel: U down the page, used for horizontal lines, and V across
    // it, used for vertical ones. They differ on a printer with unequal resolutions.
    i32 U, V;
    // screenGridlines decides the bottom lines, edgeGridlines the lines above the first row and
    // left of the first column, and paperGridlines is handed to GetCellDrawAttributes.
    i32 screenGridlines, paperGridlines, edgeGridlines, formulas;
};

// Works on the active sheet of the active book, whatever the caller had in mind. g is null when
// there is no cell grid, and the settings below then stay zero, so callers must test g before
// painting.
PageContext MakePageContext(HDC dc, const PrintUnits* units) {
    PageContext c{};
    c.dc = dc;
    c.b = ActiveBook();
    c.book = CurrentBook;
    c.sheet = c.b != nullptr ? c.b->activeSheet : -1;
    c.s = SheetAt(c.book, c.sheet);
    c.g = SheetGridOf(c.s);
    // For 600 over 96 the ratio 6.25 becomes 6. A ratio that rounds to zero still yields a line,
    // since the border functions draw at least one.
    c.U = units->screenY > 0 ? MulDivRound(1, units->printerY, units->screenY) : 1;
    c.V = units->screenX > 0 ? MulDivRound(1, units->printerX, units->screenX) : 1;
    if (c.g != nullptr) {
        c.screenGridlines = GetShowGridlines(c.g);
        c.paperGridlines = c.s->pageSetup.printGridlines != 0;
        c.edgeGridlines = c.screenGridlines;
        c.formulas = GetShowFormulas(c.g);
    }
    return c;
}

// One cell: its fill, its borders (with the lines above and left of the
// page's first row and column that the neighbours would have drawn) and
// its text.
void PrintOneCell(const PageContext& c, PageCell& p, bool firstRow, bool firstColumn, bool inRange,
                  i32 lastConsidered) {
    const i32 x = p.rect.left, y = p.rect.top, w = p.rect.right - p.rect.left, h = p.rect.bottom - p.rect.top;
    CellDrawAttributes at;
    GetCellDrawAttributes(c.book, c.sheet, p.row, p.col, c.paperGridlines, &at);
    // Indexes outside the palette stand for no particular colour here and fall back to the
    // window's text and background colours.
    const u32 fore = at.patternColour >= PaletteSize ? PaletteWindowText : at.patternColour;
    const u32 back = at.backgroundColour >= PaletteSize ? PaletteWindowBackground : at.backgroundColour;
    // The fill comes first because it covers the whole rectangle. Borders and text drawn before it
    // would be lost.
    FillPattern(c.dc, at.fillPattern, &p.rect, ResolveColourIndex(c.b, fore), ResolveColourIndex(c.b, back));
    // Elsewhere the line above a cell is the bottom border of the row before. The first row has no
    // such neighbour on the page, so it draws its own at the top edge.
    if (firstRow) {
        u32 style = at.topStyle, colour = at.topColour;
        // A gridline stands in only where there is no real border and the cell is in range.
        // Columns painted past the last one of the range get no gridlines.
        if (style == BorderNone && c.edgeGridlines && inRange) style = BorderThin, colour = kGridlineColour;
        if (style != 0)
            PrintBottomBorder(c.dc, {.from = x, .to = x + w, .edge = y, .style = style, .colour = colour}, c.U);
    }
    // A thick or double border also reaches into the cell below the line, so this cell adds its
    // share, U pixels deep, on every row. The extra pixel of width closes the corner.
    if (at.topStyle == BorderThick || at.topStyle == BorderDouble)
        Line(c.dc, c.b, {x, y, x + w + 1, y + c.U}, at.topColour);
    if (firstColumn) {
        u32 style = at.leftStyle, colour = at.leftColour;
        if (style == BorderNone && c.edgeGridlines && inRange) style = BorderThin, colour = kGridlineColour;
        if (style != 0)
            PrintRightBorder(c.dc, {.from = y, .to = y + h, .edge = x, .style = style, .colour = colour}, c.V);
    }
    // The same share for the left side, V pixels wide and one pixel longer than the cell is high.
    if (at.leftStyle == BorderThick || at.leftStyle == BorderDouble)
        Line(c.dc, c.b, {x, y, x + c.V, y + h + 1}, at.leftColour);
    u32 bottomStyle = at.bottomStyle, bottomColour = at.bottomColour;
    // A cell with a fill pattern shows no bottom gridline, but its real bottom border is still
    // drawn.
    if (bottomStyle == BorderNone && c.screenGridlines && at.fillPattern == 0 && inRange)
        bottomStyle = BorderThin, bottomColour = kGridlineColour;
    if (bottomStyle != 0)
        PrintBottomBorder(c.dc, {.from = x, .to = x + w, .edge = y + h, .style = bottomStyle, .colour = bottomColour},
                          c.U);
    if (at.rightStyle != 0)
        PrintRightBorder(
            c.dc, {.from = y, .to = y + h, .edge = x + w, .style = at.rightStyle, .colour = at.rightColour}, c.V);
    // The text goes last so that this cell's fill and lines do not cover it.
    PrintCellText(p, at, c.formulas, lastConsidered);
}

} // namespace

void PrintSheetPage(HDC dc, const SheetPageCells& cells, CellPos* next, const RECT* rect, const PrintUnits* units) {
    const CellPos start = cells.start;
    const i32 lastRow = cells.lastRow, lastCol = cells.lastCol, wholeWidth = cells.wholeWidth;
    StartPage(dc);
    const i32 oldMode = SetBkMode(dc, TRANSPARENT);
    const PageContext c = MakePageContext(dc, units);
    *next = {lastRow + 1, lastCol + 1};
    // Without a grid the page still starts and ends, giving a blank sheet of paper, and next
    // already points past the range so that the caller's loop can finish.
    if (c.g == nullptr) {
        SetBkMode(dc, oldMode);
        EndPage(dc);
        return;
    }
    // This has to stand before the first row height or column width is asked for, and it lasts
    // until the function returns.
    const ZoomForPrinting zoom(c.s, PrintZoom(units));
    const i32 lastConsidered = wholeWidth ? MaxColumn : lastCol;

    i32 y = rect->top;
    i32 row = start.row;
    i32 endColumn = start.column;
    for (; row <= lastRow; ++row) {
        const i32 h = RowHeightPixels(c.book, c.sheet, row);
        if (h <= 0) continue;
        // A row that does not fit whole is left for the next page, except the starting row, which
        // is painted even if it is taller than the page. Otherwise next would equal start and
        // printing would not advance. In a height of 1000, rows of 300 stop after the third.
        if (y + h > rect->bottom && row != start.row) break;
        PageCell p{dc, c.book, c.sheet, c.b, c.g, row, 0, {}, 0, 0};
        // The two searches give the bounds of the row's stored cells. Their results are ignored
        // because a cell in column 0 need not exist.
        FindCellIndex(&c.g->cells, row, 0, &p.rowStart);
        FindCellIndex(&c.g->cells, row + 1, 0, &p.rowEnd);
        i32 x = rect->left;
        i32 col = start.column;
        for (; col <= lastConsidered; ++col) {
            const i32 w = ColumnWidthPixels(c.book, c.sheet, col);
            if (w <= 0) continue;
            if (x >= rect->right) break;
            p.col = col;
            p.rect = {x, y, x + w, y + h};
            PrintOneCell(c, p, row == start.row, col == start.column, col <= lastCol, lastConsidered);
            x += w;
        }
        endColumn = col;
        y += h;
    }
    next->row = row;
    next->column = endColumn;
    // Objects are painted after the cells and so lie over them. They need the finished next as the
    // end of the page's cells, and the sheet's own zoom alongside the printing one still in force.
    PrintDrawingObjects(dc, start, *next, rect, zoom.saved);
    SetBkMode(dc, oldMode);
    EndPage(dc);
}

// Unlike PrintZoom this has no upper bound, only a least value of 1. At 600 over 96 and a scale of
// 0.5 it computes 312.5 and rounds to 313.
i32 PrintZoomForScale(const PrintUnits* units, double scale) {
    const double zoom = units->screenY > 0 ? 100.0 * scale * units->printerY / units->screenY : 100.0 * scale;
    const i32 z = i32(zoom + 0.5);
    return z < 1 ? 1 : z;
}

// The parameter sheet, an index, hides the member of the same name, a pointer, so the body has to
// write this->sheet.
PrintZoomScope::PrintZoomScope(i32 book, i32 sheet, i32 zoom) : sheet(SheetAt(book, sheet)) {
    saved = this->sheet != nullptr ? this->sheet->zoom : 0;
    if (this->sheet != nullptr) this->sheet->zoom = zoom;
}

PrintZoomScope::~PrintZoomScope() {
    if (sheet != nullptr) sheet->zoom = saved;
}

// Neither starts a page nor sets the zoom; both belong to the caller. All shown rows and columns
// of the block are painted, even if they pass the edge of the paper.
void PrintCellBlock(HDC dc, const PrintBlock* block, const PrintUnits* units) {
    PageContext c = MakePageContext(dc, units);
    if (c.g == nullptr) return;
    c.edgeGridlines = c.screenGridlines || c.paperGridlines;
    const i32 oldMode = SetBkMode(dc, TRANSPARENT);
    i32 y = block->y;
    // The flag is cleared only after a row has been painted, so hidden rows at the start of the
    // block do not swallow the top line. firstColumn works the same way within each row.
    bool firstRow = block->topEdge != 0;
    for (i32 row = block->firstRow; row <= block->lastRow; ++row) {
        const i32 h = RowHeightPixels(c.book, c.sheet, row);
        if (h <= 0) continue;
        PageCell p{dc, c.book, c.sheet, c.b, c.g, row, 0, {}, 0, 0};
        FindCellIndex(&c.g->cells, row, 0, &p.rowStart);
        FindCellIndex(&c.g->cells, row + 1, 0, &p.rowEnd);
        i32 x = block->x;
        bool firstColumn = block->leftEdge != 0;
        for (i32 col = block->firstColumn; col <= block->lastColumn; ++col) {
            const i32 w = ColumnWidthPixels(c.book, c.sheet, col);
            if (w <= 0) continue;
            p.col = col;
            p.rect = {x, y, x + w, y + h};
            // Every cell of a block is in range. Passing the block's last column keeps text of
            // columns beyond it from running back into the block.
            PrintOneCell(c, p, firstRow, firstColumn, true, block->lastColumn);
            firstColumn = false;
            x += w;
        }
        firstRow = false;
        y += h;
    }
    SetBkMode(dc, oldMode);
}

// The chart subsystem draws the chart at the printer's resolution.
void PrintChartSheetPage(HDC dc, const RECT* rect, const PrintUnits* units) {
    const Workbook* b = ActiveBook();
    Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    // The content pointer may be treated as a chart only once IsChartSheet has confirmed the kind
    // of sheet, so this test must stay ahead of the cast.
    if (s == nullptr || !IsChartSheet(s) || s->content == nullptr || rect == nullptr || units == nullptr) return;
    Host.DrawChartOnDevice(static_cast<Chart*>(s->content), dc, rect, units->printerX, units->printerY);
}
