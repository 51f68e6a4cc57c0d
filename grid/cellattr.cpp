// Effective display attributes of a cell and its display text.
#include "grid/cellattr.h"

#include "grid/pointing.h"

#include "foundation/buffers.h"
#include "foundation/shellservices.h"
#include "formula/recalc.h"
#include "grid/condformat.h"
#include "grid/geometry.h"
#include "grid/mergedcells.h"
#include "model/celldisplay.h"
#include "model/columnruns.h"
#include "model/numfmt.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"

u32 EffectiveCellFormat(const SheetGrid* grid, i32 row, i32 col) {
    return grid == nullptr ? 0 : u32(GetCellFormatIndex(grid, row, col));
}

const CellFormat* CellFormatAt(const Workbook* book, u32 index) {
    if (book == nullptr) return nullptr;
    if (index < u32(book->cellFormats.count)) return book->cellFormats.data[index];
    return book->cellFormats.count > 0 ? book->cellFormats.data[0] : nullptr;
}

COLORREF ResolveColourIndex(const Workbook* book, u32 index) {
    if (index == PaletteWindowBackground) return RGB(255, 255, 255);
    if (index < PaletteSize && book != nullptr) return book->palette[index];
    return RGB(0, 0, 0);
}

namespace {

constexpr u32 kTextNumberFormat = 49; // "@"

enum Edge { kTop, kLeft, kBottom, kRight };

void EdgeOf(const CellFormat* f, Edge e, u32* style, u32* colour) {
    *style = 0, *colour = 0;
    if (f == nullptr) return;
    switch (e) {
        case kTop: *style = f->topStyle, *colour = f->topColour; break;
        case kLeft: *style = f->leftStyle, *colour = f->leftColour; break;
        case kBottom: *style = f->bottomStyle, *colour = f->bottomColour; break;
        case kRight: *style = f->rightStyle, *colour = f->rightColour; break;
    }
}

Edge Opposite(Edge e) { return e == kTop ? kBottom : e == kBottom ? kTop : e == kLeft ? kRight : kLeft; }

const CellFormat* StoredFormat(const Workbook* b, const SheetGrid* g, i32 row, i32 col) {
    i32 index = 0;
    if (row < 0 || col < 0 || row > MaxRow || col > MaxColumn) return nullptr;
    if (!FindCellIndex(&g->cells, row, col, &index)) return nullptr;
    return CellFormatAt(b, g->cells.data[index]->format);
}

bool IsStored(const SheetGrid* g, i32 row, i32 col) {
    i32 index = 0;
    return row >= 0 && col >= 0 && row <= MaxRow && col <= MaxColumn && FindCellIndex(&g->cells, row, col, &index);
}

const CellFormat* RowFormat(const Workbook* b, const SheetGrid* g, i32 row) {
    if (row < 0 || row > MaxRow) return nullptr;
    const RowProps* r = RowInfoArrayGet(&g->rows, row);
    return r != nullptr && r->customFormat ? CellFormatAt(b, r->format) : nullptr;
}

const CellFormat* ColumnFormat(const Workbook* b, const SheetGrid* g, i32 col) {
    if (col < 0 || col > MaxColumn) return nullptr;
    const ColumnProps* p = ColumnRunArrayGetOrNull(&g->columnRuns, col);
    return p != nullptr ? CellFormatAt(b, u32(p->format)) : nullptr;
}

// The edge a conditional rule sets, when it sets it.
bool RuleEdge(const CondFormatRule* r, Edge e, u32* style, u32* colour) {
    if (r == nullptr || !r->format.borderPresent) return false;
    const CondDiffFormat& d = r->format;
    switch (e) {
        case kTop:
            if (!d.topPresent) return false;
            *style = d.topStyle, *colour = d.topColour;
            return true;
        case kLeft:
            if (!d.leftPresent) return false;
            *style = d.leftStyle, *colour = d.leftColour;
            return true;
        case kBottom:
            if (!d.bottomPresent) return false;
            *style = d.bottomStyle, *colour = d.bottomColour;
            return true;
        case kRight:
            if (!d.rightPresent) return false;
            *style = d.rightStyle, *colour = d.rightColour;
            return true;
    }
    return false;
}

// The rule that holds for a position, its cell calculated first.
const CondFormatRule* RuleAt(i32 book, i32 sheet, const SheetGrid* g, i32 row, i32 col) {
    if (g->condFormats.count == 0 || row < 0 || col < 0 || row > MaxRow || col > MaxColumn) return nullptr;
    i32 index = 0;
    Cell* c = FindCellIndex(&g->cells, row, col, &index) ? g->cells.data[index] : nullptr;
    if (c != nullptr && c->calcState == CalcNeeded) EnsureCellCalculated(book, sheet, c);
    return FindCondFormatRule(g, row, col, c != nullptr ? &c->value : nullptr);
}

// The cell whose edges are resolved: its sheet, its place and the
// conditional rule that holds for it.
struct EdgeCell {
    i32 book, sheet;
    const Workbook* b;
    const SheetGrid* g;
    i32 row, col;
    const CondFormatRule* rule;
};

// The line of one edge, shared with the neighbour across it: the rules of
// both cells first, then the stored cells' own formats, then the row and
// column formats an empty side shows (a stored cell without a border beside
// an empty one of a bordered column leaves that column's border standing).
void ResolveEdge(const EdgeCell& cell, Edge e, u32* style, u32* colour) {
    const i32 book = cell.book, sheet = cell.sheet, row = cell.row, col = cell.col;
    const Workbook* b = cell.b;
    const SheetGrid* g = cell.g;
    const CondFormatRule* rule = cell.rule;
    const i32 nr = e == kTop ? row - 1 : e == kBottom ? row + 1 : row;
    const i32 nc = e == kLeft ? col - 1 : e == kRight ? col + 1 : col;
    const Edge o = Opposite(e);
    if (RuleEdge(rule, e, style, colour)) return;
    if (RuleEdge(RuleAt(book, sheet, g, nr, nc), o, style, colour)) return;
    const bool selfStored = IsStored(g, row, col), otherStored = IsStored(g, nr, nc);
    if (selfStored) {
        EdgeOf(StoredFormat(b, g, row, col), e, style, colour);
        if (*style != 0) return;
    }
    if (otherStored) {
        EdgeOf(StoredFormat(b, g, nr, nc), o, style, colour);
        if (*style != 0) return;
    }
    *style = 0;
    if (selfStored && otherStored) return;
    const bool vertical = e == kTop || e == kBottom;
    const CellFormat* first = vertical ? RowFormat(b, g, row) : ColumnFormat(b, g, col);
    const CellFormat* second = vertical ? RowFormat(b, g, nr) : ColumnFormat(b, g, nc);
    // The column of a top or bottom edge, the row of a left or right one,
    // is both sides'.
    const CellFormat* shared = vertical ? ColumnFormat(b, g, col) : RowFormat(b, g, row);
    if (!selfStored) {
        EdgeOf(first, e, style, colour);
        if (*style != 0) return;
    }
    if (!otherStored && second != nullptr &&
        ((vertical && nr >= 0 && nr <= MaxRow) || (!vertical && nc >= 0 && nc <= MaxColumn))) {
        EdgeOf(second, o, style, colour);
        if (*style != 0) return;
    }
    EdgeOf(shared, selfStored ? o : e, style, colour);
}

// A rule's fill over the format's (pattern, foreground, background).
void ApplyRuleFill(const CondDiffFormat* d, CellDrawAttributes* out) {
    u32& p = out->fillPattern;
    u32& fg = out->patternColour;
    u32& bg = out->backgroundColour;
    const bool setP = d->patternPresent, setF = d->patternColourPresent, setB = d->backgroundPresent;
    if (p == 1 && bg == PaletteWindowText && fg < PaletteSize && setP && d->pattern > 1 && setF &&
        d->patternColour < PaletteSize && !setB) {
        const u32 old = fg;
        p = d->pattern, fg = d->patternColour, bg = old;
    } else if (p == 1 && (bg == PaletteWindowText || bg == PaletteWindowBackground || bg < PaletteSize) &&
               fg < PaletteSize && !setP && !setF && setB && d->background < PaletteSize) {
        p = 1, fg = d->background, bg = PaletteWindowText;
    } else if (p == 0 && fg == PaletteWindowText && bg == PaletteWindowBackground && (!setP || d->pattern == 1) &&
               setB && d->background < PaletteSize && (!setF || d->patternColour <= PaletteWindowText)) {
        p = 1, fg = d->background, bg = PaletteWindowText;
    } else if (p == 0 && fg == PaletteWindowText && bg == PaletteWindowBackground && setP && d->pattern == 1 && !setB &&
               (!setF || d->patternColour <= PaletteWindowText)) {
        p = 1, fg = PaletteWindowBackground, bg = PaletteWindowText;
    } else {
        if (setP) p = d->pattern;
        if (setF) fg = d->patternColour >= PaletteSize ? PaletteWindowText : d->patternColour;
        if (setB) bg = d->background >= PaletteSize ? PaletteWindowBackground : d->background;
    }
}

} // namespace

u32 CellPaintKind(const Workbook* b, const Cell* c) {
    if (c->value.tag == ValNumber) {
        const CellFormat* f = CellFormatAt(b, c->format);
        if (f != nullptr && f->numberFormat == kTextNumberFormat) return ValString;
    }
    return c->value.tag;
}

i32 IsInsideCentreAcrossSpan(i32 book, i32 sheet, i32 row, i32 col) {
    const Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || col >= MaxColumn) return 0;
    i32 index = 0;
    if (FindCellIndex(&g->cells, row, col + 1, &index) && g->cells.data[index]->value.tag != ValEmpty) return 0;
    const auto centredAcross = [&](i32 c) {
        const CellFormat* f = CellFormatAt(b, EffectiveCellFormat(g, row, c));
        return f != nullptr && f->horizontalAlign == 6;
    };
    if (!centredAcross(col + 1)) return 0;
    // Leftwards to the nearest cell with a value, every cell on the way
    // centred across: the walk ends at the first that is not, so a cell far
    // right costs no walk to the sheet's first column.
    for (i32 c = col; c >= 0; --c) {
        if (!centredAcross(c)) return 0;
        if (FindCellIndex(&g->cells, row, c, &index) && g->cells.data[index]->value.tag != ValEmpty) return 1;
    }
    return 0;
}

void GetCellDrawAttributes(i32 book, i32 sheet, i32 row, i32 col, i32 gridlines, CellDrawAttributes* out) {
    *out = CellDrawAttributes{};
    const Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    out->patternColour = PaletteWindowText;
    out->backgroundColour = PaletteWindowBackground;
    out->verticalAlign = 2;
    if (g == nullptr) return;
    const Area* merged = CellMergedArea(g, row, col);
    out->merged = merged;
    out->cellFormat = EffectiveCellFormat(g, row, col);
    const CellFormat* f = CellFormatAt(b, out->cellFormat);
    if (f != nullptr) {
        out->font = f->font;
        out->horizontalAlign = f->horizontalAlign;
        out->verticalAlign = f->verticalAlign;
        out->rotation = f->rotation;
        out->wrap = (f->flags & CellFormatWrapText) != 0;
    }
    // A merged area is filled as its top-left cell.
    const CellFormat* fill =
        merged != nullptr ? CellFormatAt(b, EffectiveCellFormat(g, merged->firstRow, merged->firstColumn)) : f;
    if (fill != nullptr && fill->fillPattern != 0) {
        out->fillPattern = fill->fillPattern;
        out->patternColour = fill->patternColour;
        out->backgroundColour = fill->backgroundColour;
    }
    const CondFormatRule* rule = RuleAt(book, sheet, g, row, col);
    out->rule = rule;
    if (rule != nullptr && rule->format.fillPresent) ApplyRuleFill(&rule->format, out);
    const Edge edges[4] = {kTop, kLeft, kBottom, kRight};
    u32* styles[4] = {&out->topStyle, &out->leftStyle, &out->bottomStyle, &out->rightStyle};
    u32* colours[4] = {&out->topColour, &out->leftColour, &out->bottomColour, &out->rightColour};
    const EdgeCell cell{book, sheet, b, g, row, col, rule};
    for (i32 i = 0; i < 4; ++i) {
        const Edge e = edges[i];
        bool none = false;
        if (merged != nullptr)
            none = (e == kTop && row != merged->firstRow) || (e == kLeft && col != merged->firstColumn) ||
                   (e == kBottom && row != merged->lastRow) || (e == kRight && col != merged->lastColumn);
        if (!none && e == kRight && IsInsideCentreAcrossSpan(book, sheet, row, col)) none = true;
        if (none) continue;
        if ((e == kBottom || e == kRight) && IsPointOutlineEdge(book, sheet, row, col, e == kBottom)) {
            *styles[i] = 4, *colours[i] = 0; // dotted, around the Area pointed at
            continue;
        }
        ResolveEdge(cell, e, styles[i], colours[i]);
        if (*styles[i] == 0 && (e == kBottom || e == kRight) && gridlines && out->fillPattern == 0)
            *styles[i] = 1, *colours[i] = kGridlineColour;
    }
}
