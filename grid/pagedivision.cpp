// Page division: strips of columns and rows filled while the next one still
// fits in the room the paper leaves after margins and titles.  Hidden rows
// and columns measure 0 and take no room.
#include "grid/pagedivision.h"

#include <algorithm>

#include "foundation/buffers.h"
#include "foundation/cellformat.h"
#include "foundation/pagesetup.h"
#include "grid/geometry.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/tokens.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

constexpr double kPointsPerInch = 72.0;

// An area of a reference token of a name's formula; the walk understands
// the forms names hold (references, 3-D references, their unions).
i32 NextNameArea(const TokenArray* f, i32* at, Area* out) {
    const ByteBuf* b = &f->bytes;
    const i32 end = f->tokenBytes < b->count ? f->tokenBytes : b->count;
    while (*at < end) {
        const u8 base = TokenBaseId(b->data[*at]);
        const i32 p = *at;
        switch (base) {
            case tMemFunc: *at += 3; break;
            case tUnion: *at += 1; break;
            case tRef3d:
                if (p + 9 > end) return 0;
                out->firstRow = out->lastRow = TokGetRow(b, p + 3);
                out->firstColumn = out->lastColumn = TokGetCol(b, p + 7);
                *at += 9;
                return 1;
            case tArea3d:
                if (p + 15 > end) return 0;
                out->firstRow = TokGetRow(b, p + 3);
                out->lastRow = TokGetRow(b, p + 7);
                out->firstColumn = TokGetCol(b, p + 11);
                out->lastColumn = TokGetCol(b, p + 13);
                *at += 15;
                return 1;
            default: return 0;
        }
    }
    return 0;
}

void SplitStrips(IntArray* starts, i32 first, i32 last, double room, double (*size)(i32, i32, i32), i32 book,
                 i32 sheet) {
    IntArrayAppend(starts, first);
    double used = size(book, sheet, first);
    for (i32 i = first + 1; i <= last; ++i) {
        const double s = size(book, sheet, i);
        if (used + s > room) {
            IntArrayAppend(starts, i);
            used = s;
        } else {
            used += s;
        }
    }
    IntArrayAppend(starts, last + 1);
}

double RowPoints(i32 book, i32 sheet, i32 row) { return RowHeightPoints(book, sheet, row); }

bool IsPrintedObject(const DrawingObject* o) {
    return o != nullptr && !IsDrawingObjectHidden(o) && (o->objectFlags & ObjectPrintable) != 0 &&
           o->placement != PlaceCellButton && o->objectType != ObjComment;
}

// A sheet with no stored cell and no printed object has nothing to print.
bool HasSomethingToPrint(const SheetGrid* g) {
    if (g->cells.count > 0) return true;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (IsPrintedObject(g->drawingObjects.data[i])) return true;
    return false;
}

} // namespace

void ClearSheetPages(SheetPages* p) {
    IntArrayClear(&p->rowStarts, 1);
    IntArrayClear(&p->columnStarts, 1);
    *p = SheetPages{};
}

double ColumnWidthPoints(i32 book, i32 sheet, i32 col) {
    return ColumnWidthPixels100(book, sheet, col) * kPointsPerInch / (ScreenDpiX > 0 ? ScreenDpiX : 96);
}

CellPos SheetPrintExtent(i32 book, i32 sheet) {
    CellPos last{};
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return last;
    CellArrayUsedExtent(&g->cells, &last);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsPrintedObject(o)) continue;
        if (o->anchor[1].row.index > last.row) last.row = o->anchor[1].row.index;
        if (o->anchor[1].column.index > i32(last.column)) last.column = u16(o->anchor[1].column.index);
    }
    return last;
}

void GetPrintTitles(i32 book, i32 sheet, Area* rows, Area* columns) {
    *rows = {-1, -1, -1, -1};
    *columns = {-1, -1, -1, -1};
    const Workbook* b = BookAt(book);
    if (b == nullptr) return;
    const DefinedName* n = FindPrintTitlesName(&b->names, sheet);
    if (n == nullptr) return;
    i32 at = 0;
    Area a{};
    while (NextNameArea(&n->formula, &at, &a)) {
        if (a.firstColumn == 0 && a.lastColumn >= MaxColumn)
            *rows = a;
        else if (a.firstRow == 0 && a.lastRow >= MaxRow)
            *columns = a;
    }
}

i32 GetPrintRange(i32 book, i32 sheet, i32 scope, Area* out) {
    const Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (b == nullptr || g == nullptr) return 0;
    Area range{};
    const DefinedName* area = FindPrintAreaName(&b->names, sheet);
    i32 at = 0;
    if (scope == PrintScopeSelection) {
        // A selection of whole rows or columns prints as far as the sheet
        // has something to print, not to the sheet's end.
        range = g->selection;
        const CellPos last = SheetPrintExtent(book, sheet);
        if (range.lastRow > last.row) range.lastRow = last.row;
        if (range.lastColumn > i32(last.column)) range.lastColumn = i32(last.column);
    } else if (area == nullptr || !NextNameArea(&area->formula, &at, &range)) {
        if (!HasSomethingToPrint(g)) return 0;
        const CellPos last = SheetPrintExtent(book, sheet);
        range = {0, last.row, 0, i32(last.column)};
    }
    Area rows{}, columns{};
    GetPrintTitles(book, sheet, &rows, &columns);
    if (rows.firstRow >= 0 && range.firstRow <= rows.lastRow) range.firstRow = rows.lastRow + 1;
    if (columns.firstColumn >= 0 && range.firstColumn <= columns.lastColumn) range.firstColumn = columns.lastColumn + 1;
    if (range.lastRow < range.firstRow) range.lastRow = range.firstRow;
    if (range.lastColumn < range.firstColumn) range.lastColumn = range.firstColumn;
    if (range.lastRow > MaxRow) range.firstRow = range.lastRow = MaxRow;
    if (range.lastColumn > MaxColumn) range.firstColumn = range.lastColumn = MaxColumn;
    *out = range;
    return 1;
}

namespace {

i32 StripCount(const IntArray* starts) { return starts->count - 1; }

void SplitAtScale(i32 book, i32 sheet, SheetPages* p, double scale) {
    IntArrayClear(&p->rowStarts, 1);
    IntArrayClear(&p->columnStarts, 1);
    p->scale = scale;
    SplitStrips(&p->columnStarts, p->range.firstColumn, p->range.lastColumn,
                p->printableWidth / scale - p->titleWidth - p->headingWidth, ColumnWidthPoints, book, sheet);
    SplitStrips(&p->rowStarts, p->range.firstRow, p->range.lastRow,
                p->printableHeight / scale - p->titleHeight - p->headingHeight, RowPoints, book, sheet);
}

bool FitsPages(const SheetPages* p, u32 wide, u32 tall) {
    return (wide == 0 || StripCount(&p->columnStarts) <= i32(wide)) &&
           (tall == 0 || StripCount(&p->rowStarts) <= i32(tall));
}

} // namespace

i32 DivideSheetIntoPagesOn(i32 book, i32 sheet, i32 scope, const PrintPaper* paperGiven, SheetPages* p) {
    ClearSheetPages(p);
    const Sheet* s = SheetAt(book, sheet);
    if (s == nullptr || SheetGridOf(s) == nullptr || !GetPrintRange(book, sheet, scope, &p->range)) return 0;
    const SheetPageSetup& setup = s->pageSetup;
    if (paperGiven != nullptr) {
        p->paperWidth = paperGiven->width;
        p->paperHeight = paperGiven->height;
    } else {
        i32 paper = FindPaperSize(setup.paper);
        if (paper < 0) paper = FindPaperSize(1);
        const double width = paper >= 0 ? PaperSidePoints(PaperSizes[paper].width) : 612.0;
        const double height = paper >= 0 ? PaperSidePoints(PaperSizes[paper].height) : 792.0;
        p->paperWidth = setup.landscape ? height : width;
        p->paperHeight = setup.landscape ? width : height;
    }
    const auto atLeast = [](double v, double least) { return v > least ? v : least; };
    const PrintPaper none{};
    const PrintPaper& least = paperGiven != nullptr ? *paperGiven : none;
    p->leftMargin = atLeast(setup.leftMargin * kPointsPerInch, least.leastLeft);
    p->rightMargin = atLeast(setup.rightMargin * kPointsPerInch, least.leastRight);
    p->topMargin = atLeast(setup.topMargin * kPointsPerInch, least.leastTop);
    p->bottomMargin = atLeast(setup.bottomMargin * kPointsPerInch, least.leastBottom);
    p->printableWidth = p->paperWidth - p->leftMargin - p->rightMargin;
    p->printableHeight = p->paperHeight - p->topMargin - p->bottomMargin;
    // Margins that leave no room still print a point of each page.
    if (p->printableWidth < 1) p->printableWidth = 1;
    if (p->printableHeight < 1) p->printableHeight = 1;
    p->downThenAcross = setup.pageOrder != 0;
    p->centreHorizontally = setup.centreHorizontally;
    p->centreVertically = setup.centreVertically;
    p->printGridlines = setup.printGridlines;
    GetPrintTitles(book, sheet, &p->titleRows, &p->titleColumns);
    if (p->titleRows.firstRow >= 0)
        for (i32 r = p->titleRows.firstRow; r <= p->titleRows.lastRow; ++r) p->titleHeight += RowPoints(book, sheet, r);
    if (p->titleColumns.firstColumn >= 0)
        for (i32 c = p->titleColumns.firstColumn; c <= p->titleColumns.lastColumn; ++c)
            p->titleWidth += ColumnWidthPoints(book, sheet, c);
    if (setup.printHeadings) {
        // A band as high as a default row, and as wide as the largest row
        // number printed needs.
        const SheetGrid* g = SheetGridOf(s);
        p->headingHeight = g->defaultRowHeight > 0 ? g->defaultRowHeight / 20.0 : 15.0;
        i32 digits = 1;
        for (i32 n = p->range.lastRow + 1; n >= 10; n /= 10) ++digits;
        p->headingWidth = 6.0 * digits + 8.0;
    }
    if (!setup.fitToPages || (setup.fitWidth == 0 && setup.fitHeight == 0)) {
        const u32 percent = setup.scale < 10 ? (setup.scale == 0 ? 100 : 10) : setup.scale > 400 ? 400 : setup.scale;
        SplitAtScale(book, sheet, p, percent / 100.0);
        return 1;
    }
    // The largest whole per cent that fits; at 10 per cent the range is
    // printed however many pages it takes.
    SplitAtScale(book, sheet, p, 1.0);
    if (FitsPages(p, setup.fitWidth, setup.fitHeight)) return 1;
    i32 lo = 10, hi = 99;
    while (lo < hi) {
        const i32 mid = (lo + hi + 1) / 2;
        SplitAtScale(book, sheet, p, mid / 100.0);
        if (FitsPages(p, setup.fitWidth, setup.fitHeight))
            lo = mid;
        else
            hi = mid - 1;
    }
    SplitAtScale(book, sheet, p, lo / 100.0);
    return 1;
}

i32 DivideSheetIntoPages(i32 book, i32 sheet, i32 scope, SheetPages* p) {
    return DivideSheetIntoPagesOn(book, sheet, scope, nullptr, p);
}

void SheetPageStrips(const SheetPages* p, i32 k, i32* rowStrip, i32* columnStrip) {
    const i32 columns = p->columnStarts.count - 1, rows = p->rowStarts.count - 1;
    if (p->downThenAcross) {
        *rowStrip = rows > 0 ? k % rows : 0;
        *columnStrip = rows > 0 ? k / rows : 0;
    } else {
        *rowStrip = columns > 0 ? k / columns : 0;
        *columnStrip = columns > 0 ? k % columns : 0;
    }
}

namespace {

// The strip of starts holding x, or -1 outside them.
i32 StripOf(const IntArray* starts, i32 x) {
    if (starts->count < 2 || x < starts->data[0] || x >= starts->data[starts->count - 1]) return -1;
    i32 lo = 0, hi = starts->count - 2;
    while (lo < hi) {
        const i32 mid = (lo + hi + 1) / 2;
        if (starts->data[mid] <= x)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Whether a cell of this format shows a fill or a border.
bool FormatDraws(const Workbook* b, i32 index) {
    if (b == nullptr || index < 0 || index >= b->cellFormats.count) return false;
    const CellFormat* f = b->cellFormats.data[index];
    return f != nullptr &&
           (f->fillPattern != 0 || f->topStyle != 0 || f->bottomStyle != 0 || f->leftStyle != 0 || f->rightStyle != 0);
}

// The page's place in page order, in 64 bits: a division may have more
// pages than an i32 counts.
i64 PageOrder(const SheetPages* p, const PagePlace& place) {
    const i64 columns = p->columnStarts.count - 1, rows = p->rowStarts.count - 1;
    return p->downThenAcross ? place.columnStrip * rows + place.rowStrip : place.rowStrip * columns + place.columnStrip;
}

} // namespace

i32 SheetPagesWithContent(i32 book, i32 sheet, const SheetPages* p, PagePlaceArray* pages) {
    pages->count = 0;
    const Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const i32 rows = p->rowStarts.count - 1, columns = p->columnStarts.count - 1;
    if (b == nullptr || g == nullptr || rows <= 0 || columns <= 0) return 1;
    // Strips whose every page holds something: a row format or a column
    // run that fills or borders all of them.
    ByteBuf wholeRow{}, wholeColumn{};
    if (!ByteBufReserve(&wholeRow, rows) || !ByteBufReserve(&wholeColumn, columns)) {
        ByteBufClear(&wholeRow, 1);
        ByteBufClear(&wholeColumn, 1);
        return 0;
    }
    wholeRow.count = rows;
    wholeColumn.count = columns;
    for (i32 i = 0; i < rows; ++i) wholeRow.data[i] = 0;
    for (i32 i = 0; i < columns; ++i) wholeColumn.data[i] = 0;
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        if (!r->props.customFormat || !FormatDraws(b, i32(r->props.format))) continue;
        const i32 strip = StripOf(&p->rowStarts, r->row);
        if (strip >= 0) wholeRow.data[strip] = 1;
    }
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* run = g->columnRuns.data[i];
        if (!FormatDraws(b, run->props.format)) continue;
        const i32 first = run->first > p->range.firstColumn ? run->first : p->range.firstColumn;
        const i32 last = run->last < p->range.lastColumn ? run->last : p->range.lastColumn;
        for (i32 s = first <= last ? StripOf(&p->columnStarts, first) : -1;
             s >= 0 && s < columns && p->columnStarts.data[s] <= last; ++s)
            wholeColumn.data[s] = 1;
    }
    i32 ok = 1;
    auto add = [&](i32 rowStrip, i32 columnStrip) {
        if (rowStrip < 0 || columnStrip < 0 || wholeRow.data[rowStrip] || wholeColumn.data[columnStrip]) return;
        if (!PagePlaceArrayAppend(pages, PagePlace{rowStrip, columnStrip})) ok = 0;
    };
    // The pages of the whole strips, each once: a division of millions of
    // pages with no whole strip costs no walk over all of them.
    for (i32 rs = 0; rs < rows && ok; ++rs)
        for (i32 cs = 0; wholeRow.data[rs] && cs < columns && ok; ++cs)
            if (!PagePlaceArrayAppend(pages, PagePlace{rs, cs})) ok = 0;
    for (i32 cs = 0; cs < columns && ok; ++cs)
        for (i32 rs = 0; wholeColumn.data[cs] && rs < rows && ok; ++rs)
            if (!wholeRow.data[rs] && !PagePlaceArrayAppend(pages, PagePlace{rs, cs})) ok = 0;
    // Cells with a value or a formula, or whose format fills or borders
    // them; merged areas show at their first cell.
    for (i32 i = 0; i < g->cells.count && ok; ++i) {
        const Cell* c = g->cells.data[i];
        const bool shows =
            CellHasFormula(c) || (c->value.tag != ValEmpty &&
                                  !(c->value.tag == ValString && (c->value.text == nullptr || c->value.text[0] == 0)));
        if (shows || FormatDraws(b, i32(c->format)))
            add(StripOf(&p->rowStarts, c->row), StripOf(&p->columnStarts, c->column));
    }
    for (i32 i = 0; i < g->mergedAreas.count && ok; ++i) {
        const Area* a = g->mergedAreas.data[i];
        add(StripOf(&p->rowStarts, a->firstRow), StripOf(&p->columnStarts, a->firstColumn));
    }
    // Printed objects show on the page of their top-left corner.
    for (i32 i = 0; i < g->drawingObjects.count && ok; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (IsPrintedObject(o))
            add(StripOf(&p->rowStarts, o->anchor[0].row.index), StripOf(&p->columnStarts, o->anchor[0].column.index));
    }
    ByteBufClear(&wholeRow, 1);
    ByteBufClear(&wholeColumn, 1);
    if (!ok) return 0;
    const auto before = [p](const PagePlace& a, const PagePlace& b) { return PageOrder(p, a) < PageOrder(p, b); };
    const auto same = [](const PagePlace& a, const PagePlace& b) {
        return a.rowStrip == b.rowStrip && a.columnStrip == b.columnStrip;
    };
    std::sort(pages->data, pages->data + pages->count, before);
    pages->count = i32(std::unique(pages->data, pages->data + pages->count, same) - pages->data);
    // A range that holds nothing at all (empty cells, a print area over
    // nothing) still prints as its first page.
    return pages->count > 0 || PagePlaceArrayAppend(pages, PagePlace{0, 0});
}

i32 CountSheetPages(i32 book, i32 sheet, i32 scope) {
    SheetPages p{};
    const i32 count = DivideSheetIntoPages(book, sheet, scope, &p) ? SheetPageCount(&p) : 0;
    ClearSheetPages(&p);
    return count;
}

i32 CountPrintPages(i32 book, i32 sheet, i32 printSheet) {
    const Sheet* s = SheetAt(book, sheet);
    if (s == nullptr || SheetGridOf(s) == nullptr) return 1;
    const i32 n = CountSheetPages(book, sheet, printSheet ? PrintScopeActiveSheet : PrintScopeSelection);
    return n > 0 ? n : 1;
}

namespace {
double MarginUnitFactor(u32 unit) {
    switch (unit) {
        case 0: return 2.54;
        case 2: return 25.4;
        case 3: return 72.0;
        default: return 1.0;
    }
}
} // namespace

double InchesToMarginUnit(double inches, u32 unit) { return inches * MarginUnitFactor(unit); }
double MarginUnitToInches(double value, u32 unit) { return value / MarginUnitFactor(unit); }
