// Page division: strips of columns and rows filled while the next one still
// fits in the room the paper leaves after margins and titles.  Hidden rows
// and columns measure 0 and take no room.
#include "grid/pagedivision.h"

#include <algorithm>
#include <cstring>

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

// The columns or rows a sheet is divided along: their size in points.
struct StripAxis {
    i32 book, sheet;
    double (*size)(i32 book, i32 sheet, i32 index);
};

// Starts a strip wherever the next column (row) would overflow room.
void SplitStrips(IntArray* starts, i32 first, i32 last, double room, const StripAxis& axis) {
    const i32 book = axis.book, sheet = axis.sheet;
    double (*size)(i32, i32, i32) = axis.size;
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
                p->printableWidth / scale - p->titleWidth - p->headingWidth, {book, sheet, ColumnWidthPoints});
    SplitStrips(&p->rowStarts, p->range.firstRow, p->range.lastRow,
                p->printableHeight / scale - p->titleHeight - p->headingHeight, {book, sheet, RowPoints});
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

void SheetPageStrips(const SheetPages* p, i64 k, i32* rowStrip, i32* columnStrip) {
    const i64 columns = p->columnStarts.count - 1, rows = p->rowStarts.count - 1;
    if (p->downThenAcross) {
        *rowStrip = rows > 0 ? i32(k % rows) : 0;
        *columnStrip = rows > 0 ? i32(k / rows) : 0;
    } else {
        *rowStrip = columns > 0 ? i32(k / columns) : 0;
        *columnStrip = columns > 0 ? i32(k % columns) : 0;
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

// Page numbers (0-based, in page order) of a division, in 64 bits.
GM_ARRAY_OF_VALUES(PageIndexArray, i64)

i64 PageIndex(const SheetPages* p, i32 rowStrip, i32 columnStrip) {
    const i64 columns = p->columnStarts.count - 1, rows = p->rowStarts.count - 1;
    return p->downThenAcross ? columnStrip * rows + rowStrip : rowStrip * columns + columnStrip;
}

// What the pages of a division hold.  A strip is whole when every page of
// it holds something (a row format, or a column run, that fills or borders
// it); the other pages that hold something are listed once each, ascending.
struct PageContent {
    ByteBuf wholeRow, wholeColumn; // one flag a strip
    i32 wholeRows, wholeColumns;   // flags set
    PageIndexArray others;
};

void ClearPageContent(PageContent* c) {
    ByteBufClear(&c->wholeRow, 1);
    ByteBufClear(&c->wholeColumn, 1);
    PageIndexArrayClear(&c->others, 1);
}

void MarkStrip(ByteBuf* flags, i32 strip, i32* count) {
    if (strip < 0 || flags->data[strip]) return;
    flags->data[strip] = 1;
    ++*count;
}

// The strips that the rows (columns) first to last meet, clamped to the
// division; false when they meet none.
bool StripsMet(const IntArray* starts, i32 first, i32 last, i32* s0, i32* s1) {
    const i32 lo = starts->data[0], hi = starts->data[starts->count - 1] - 1;
    if (last < lo || first > hi) return false;
    *s0 = StripOf(starts, first < lo ? lo : first);
    *s1 = StripOf(starts, last > hi ? hi : last);
    return true;
}

// Fills c; 0 when memory ran out.  The cells come in row order, so a run of
// them on one page is listed once before the list is sorted.
i32 FindPageContent(const Workbook* b, const SheetGrid* g, const SheetPages* p, i32 objects, PageContent* c) {
    const i32 rows = p->rowStarts.count - 1, columns = p->columnStarts.count - 1;
    if (!ByteBufReserve(&c->wholeRow, rows) || !ByteBufReserve(&c->wholeColumn, columns)) return 0;
    c->wholeRow.count = rows;
    c->wholeColumn.count = columns;
    memset(c->wholeRow.data, 0, size_t(rows));
    memset(c->wholeColumn.data, 0, size_t(columns));
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        if (r->props.customFormat && FormatDraws(b, i32(r->props.format)))
            MarkStrip(&c->wholeRow, StripOf(&p->rowStarts, r->row), &c->wholeRows);
    }
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* run = g->columnRuns.data[i];
        if (!FormatDraws(b, run->props.format)) continue;
        const i32 first = run->first > p->range.firstColumn ? run->first : p->range.firstColumn;
        const i32 last = run->last < p->range.lastColumn ? run->last : p->range.lastColumn;
        for (i32 s = first <= last ? StripOf(&p->columnStarts, first) : -1;
             s >= 0 && s < columns && p->columnStarts.data[s] <= last; ++s)
            MarkStrip(&c->wholeColumn, s, &c->wholeColumns);
    }
    i64 last = -1;
    auto add = [&](i32 rowStrip, i32 columnStrip) {
        if (rowStrip < 0 || columnStrip < 0 || c->wholeRow.data[rowStrip] || c->wholeColumn.data[columnStrip]) return 1;
        const i64 k = PageIndex(p, rowStrip, columnStrip);
        if (k == last) return 1;
        last = k;
        return PageIndexArrayAppend(&c->others, k);
    };
    // Cells with a value or a formula, or whose format fills or borders
    // them; merged areas show at their first cell.
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* cell = g->cells.data[i];
        const bool shows =
            CellHasFormula(cell) ||
            (cell->value.tag != ValEmpty &&
             !(cell->value.tag == ValString && (cell->value.text == nullptr || cell->value.text[0] == 0)));
        if ((shows || FormatDraws(b, i32(cell->format))) &&
            !add(StripOf(&p->rowStarts, cell->row), StripOf(&p->columnStarts, cell->column)))
            return 0;
    }
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        const Area* a = g->mergedAreas.data[i];
        if (!add(StripOf(&p->rowStarts, a->firstRow), StripOf(&p->columnStarts, a->firstColumn))) return 0;
    }
    // Printed objects show on the page of their top-left corner, or on
    // every page they meet.
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsPrintedObject(o)) continue;
        const AnchorCorner* a = o->anchor;
        if (objects == ObjectsAtTheirCorner) {
            if (!add(StripOf(&p->rowStarts, a[0].row.index), StripOf(&p->columnStarts, a[0].column.index))) return 0;
            continue;
        }
        i32 r0 = 0, r1 = -1, c0 = 0, c1 = -1;
        if (!StripsMet(&p->rowStarts, std::min(a[0].row.index, a[1].row.index),
                       std::max(a[0].row.index, a[1].row.index), &r0, &r1) ||
            !StripsMet(&p->columnStarts, std::min(a[0].column.index, a[1].column.index),
                       std::max(a[0].column.index, a[1].column.index), &c0, &c1))
            continue;
        for (i32 rs = r0; rs <= r1; ++rs)
            for (i32 cs = c0; cs <= c1; ++cs)
                if (!add(rs, cs)) return 0;
    }
    PageIndexArray* o = &c->others;
    std::sort(o->data, o->data + o->count);
    o->count = i32(std::unique(o->data, o->data + o->count) - o->data);
    return 1;
}

} // namespace

i32 SheetPagesWithContent(i32 book, i32 sheet, const SheetPages* p, i32 objects, PagePlaceArray* pages) {
    pages->count = 0;
    const Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const i32 rows = p->rowStarts.count - 1, columns = p->columnStarts.count - 1;
    if (b == nullptr || g == nullptr || rows <= 0 || columns <= 0) return 1;
    PageContent c{};
    IntArray wholeColumns{};
    i32 ok = FindPageContent(b, g, p, objects, &c);
    for (i32 cs = 0; cs < columns && ok; ++cs)
        if (c.wholeColumn.data[cs]) ok = IntArrayAppend(&wholeColumns, cs);
    // Every page of a whole strip, then the others: the work goes with the
    // pages listed.
    for (i32 rs = 0; rs < rows && ok; ++rs) {
        if (c.wholeRow.data[rs]) {
            for (i32 cs = 0; cs < columns && ok; ++cs) ok = PagePlaceArrayAppend(pages, PagePlace{rs, cs});
        } else {
            for (i32 i = 0; i < wholeColumns.count && ok; ++i)
                ok = PagePlaceArrayAppend(pages, PagePlace{rs, wholeColumns.data[i]});
        }
    }
    for (i32 i = 0; i < c.others.count && ok; ++i) {
        PagePlace place{};
        SheetPageStrips(p, c.others.data[i], &place.rowStrip, &place.columnStrip);
        ok = PagePlaceArrayAppend(pages, place);
    }
    IntArrayClear(&wholeColumns, 1);
    ClearPageContent(&c);
    if (!ok) {
        pages->count = 0;
        return 0;
    }
    std::sort(pages->data, pages->data + pages->count, [p](PagePlace a, PagePlace b) {
        return PageIndex(p, a.rowStrip, a.columnStrip) < PageIndex(p, b.rowStrip, b.columnStrip);
    });
    // A range that holds nothing at all (empty cells, a print area over
    // nothing) still prints as its first page.
    return pages->count > 0 || PagePlaceArrayAppend(pages, PagePlace{0, 0});
}

i64 CountSheetPagesWithContent(i32 book, i32 sheet, const SheetPages* p, i32 objects) {
    const Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const i64 rows = p->rowStarts.count - 1, columns = p->columnStarts.count - 1;
    if (b == nullptr || g == nullptr || rows <= 0 || columns <= 0) return 1;
    PageContent c{};
    const i32 ok = FindPageContent(b, g, p, objects, &c);
    const i64 n = c.wholeRows * columns + c.wholeColumns * (rows - c.wholeRows) + c.others.count;
    ClearPageContent(&c);
    return !ok ? -1 : n > 0 ? n : 1;
}

i32 CountSheetPages(i32 book, i32 sheet, i32 scope) {
    SheetPages p{};
    i64 count = 0;
    if (DivideSheetIntoPages(book, sheet, scope, &p)) {
        count = CountSheetPagesWithContent(book, sheet, &p, ObjectsOnEveryPageMet);
        // Without the memory to tell, every page of the division counts.
        if (count < 0) count = SheetPageCount(&p);
    }
    ClearSheetPages(&p);
    return count > INT32_MAX ? INT32_MAX : i32(count);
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
