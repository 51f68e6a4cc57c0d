// Applying a FormatChange to cells, row records and column runs.
#include "editing/rangeformat.h"

#include "editing/entryrules.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/celldisplay.h"
#include "model/columnruns.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "resources/platform_texts.h"

namespace {

// A range that is neither whole rows nor whole columns ends with a cell at
// every position (some 32 bytes each), whole rows get cells under the
// columns of a format of their own, whole columns in the rows of a format
// of their own.  A change that would make more cells than this takes more
// memory and time than a change of format may (a range of nearly the whole
// sheet has billions of places) and is refused whole.
constexpr i64 kMakeCellsLimit = 1 << 22;
// The undo of a format change keeps the cells with their lists; merging
// removes the hyperlinks of the merged cells, so they are kept too.
constexpr u32 kUndoFormatWhat = SnapCellUndo;

bool Set(const FormatChange* c, i32 pair) { return c->pairs[pair].set != 0; }
u32 Value(const FormatChange* c, i32 pair) { return u32(c->pairs[pair].value); }

bool AnyFontPair(const FormatChange* c) {
    for (i32 p = FmtFaceName; p <= FmtFontColour; ++p)
        if (Set(c, p)) return true;
    return false;
}

// The runs of a rich text take the font change within the character range;
// returns the new base font (the font of the text outside any run).
i32 ChangeTextRuns(Workbook* b, Cell* cell, i32 baseFont, const FormatChange* c) {
    const i32 length = i32(wcslen(cell->value.text));
    i32 first = c->pairs[FmtCharRange].set ? i32(c->pairs[FmtCharRange].set) : 0;
    i32 count = c->pairs[FmtCharRange].value;
    const bool whole = first == 0 && count == 0;
    if (whole) count = length;
    if (first > length) first = length;
    const i32 end = first + count > length ? length : first + count;
    TextRunArray runs{};
    UnpackTextRuns(CellTextRuns(cell), &runs);
    SplitTextRunsAround(&runs, baseFont, length, first, end);
    for (i32 i = 0; i < runs.count; ++i) {
        TextRun* r = runs.data[i];
        if (r->position >= first && r->position < end) r->font = ChangedFontIndex(b, r->font, c);
    }
    const i32 newBase = whole ? ChangedFontIndex(b, baseFont, c) : baseFont;
    TextRunArrayNormalize(&runs, length);
    if (runs.count > 0 && runs.data[0]->position == 0 && runs.data[0]->font == newBase) TextRunArrayDelete(&runs, 0);
    SetCellTextRuns(cell, PackTextRuns(&runs));
    TextRunArrayClear(&runs, 1);
    return newBase;
}

} // namespace

i32 ChangedFontIndex(Workbook* b, i32 font, const FormatChange* c) {
    if (b->fonts.count == 0) return font;
    if (font < 0 || font >= b->fonts.count) font = 0;
    Font f{};
    CopyFont(&f, b->fonts.data[font]);
    f.cachedZoom = 0;
    f.screenFont = f.scriptFont = f.resolutionFont = nullptr;
    if (Set(c, FmtFaceName) && c->faceName != nullptr) SetFontFaceName(&f, c->faceName);
    if (Set(c, FmtBold)) f.weight = Value(c, FmtBold) ? 700 : 400;
    if (Set(c, FmtItalic)) SetFontItalic(&f, i32(Value(c, FmtItalic)));
    if (Set(c, FmtUnderline)) f.underline = Value(c, FmtUnderline);
    if (Set(c, FmtStrikeout)) SetFontStrikeout(&f, i32(Value(c, FmtStrikeout)));
    if (Set(c, FmtScript)) f.script = i32(Value(c, FmtScript));
    if (Set(c, FmtFontHeight)) f.height = i32(Value(c, FmtFontHeight));
    if (Set(c, FmtFontColour)) f.colour = Value(c, FmtFontColour);
    const i32 index = FontArrayIntern(&b->fonts, &f);
    FreeBlock(&f.faceName);
    return index >= 0 ? index : font;
}

void ApplyCharFormat(Workbook* b, const TextRunTarget* t, const FormatChange* change) {
    const i32 length = t->text != nullptr ? i32(wcslen(t->text)) : 0;
    const i32 first = t->first > 0 ? t->first : 0;
    const i32 end = t->count <= 0 || first + t->count > length ? length : first + t->count;
    const bool whole = first == 0 && end >= length;
    if ((*t->runs == nullptr && whole) || length == 0) {
        *t->baseFont = ChangedFontIndex(b, *t->baseFont, change);
        return;
    }
    if (first >= length) return;
    TextRunArray runs{};
    UnpackTextRuns(*t->runs, &runs);
    SplitTextRunsAround(&runs, *t->baseFont, length, first, end);
    for (i32 i = 0; i < runs.count; ++i)
        if (runs.data[i]->position >= first && runs.data[i]->position < end)
            runs.data[i]->font = ChangedFontIndex(b, runs.data[i]->font, change);
    TextRunArrayNormalize(&runs, length);
    if (runs.count > 0 && runs.data[0]->position == 0) {
        *t->baseFont = runs.data[0]->font;
        TextRunArrayDelete(&runs, 0);
    }
    FreeBlock(t->runs);
    *t->runs = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
}

namespace {

// The pair of the border on one side of a position: its outline pair on the
// Area's edge, else the inner pair.
struct BorderPairs {
    i32 top, bottom, left, right; // style pairs; the colour pair follows each
};
BorderPairs PairsAt(const Area* a, i32 row, i32 col) {
    return BorderPairs{row == a->firstRow ? FmtTopStyle : FmtInnerHorizontalStyle,
                       row == a->lastRow ? FmtBottomStyle : FmtInnerHorizontalStyle,
                       col == a->firstColumn ? FmtLeftStyle : FmtInnerVerticalStyle,
                       col == a->lastColumn ? FmtRightStyle : FmtInnerVerticalStyle};
}

void SetBorder(const FormatChange* c, i32 pair, u32* style, u32* colour) {
    if (Set(c, pair)) *style = Value(c, pair);
    if (Set(c, pair + 1)) *colour = Value(c, pair + 1);
}

Cell* NewEmptyCellAt(i32 book, i32 sheet, i32 row, i32 col, i32 format) {
    Cell* scratch = NewCell();
    if (scratch == nullptr) return nullptr;
    scratch->row = row;
    scratch->column = u16(col);
    scratch->format = u32(format);
    StoreCell(book, sheet, scratch, 0, 0);
    FreeCell(&scratch);
    return FindCell(SheetGridOf(SheetAt(book, sheet)), row, col);
}

void SetCellFormatIndex(Cell* c, i32 format) {
    if (c->format != u32(format) && c->calcState == CalcDisplayed) c->calcState = CalcDone;
    c->format = u32(format);
}

// The neighbour across one edge takes the new border on its facing side
// when it already has a border there.
enum Side { Top, Bottom, Left, Right };
void FollowNeighbour(i32 book, i32 sheet, CellPos pos, Side facing, const FormatChange* c, i32 pair) {
    const i32 row = pos.row, col = pos.column;
    Workbook* b = BookAt(book);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (row < 0 || row > MaxRow || col < 0 || col > MaxColumn) return;
    Cell* cell = FindCell(g, row, col);
    const i32 index = cell != nullptr ? i32(cell->format) : GetCellFormatIndex(g, row, col);
    const CellFormat* now = EntryCellFormat(b, u32(index));
    if (now == nullptr) return;
    CellFormat f = *now;
    u32* style = facing == Top      ? &f.topStyle
                 : facing == Bottom ? &f.bottomStyle
                 : facing == Left   ? &f.leftStyle
                                    : &f.rightStyle;
    u32* colour = facing == Top      ? &f.topColour
                  : facing == Bottom ? &f.bottomColour
                  : facing == Left   ? &f.leftColour
                                     : &f.rightColour;
    if (*style == 0) return;
    SetBorder(c, pair, style, colour);
    const i32 at = CellFormatArrayIntern(&b->cellFormats, &f);
    if (at < 0 || at == index) return;
    if (cell != nullptr)
        SetCellFormatIndex(cell, at);
    else
        NewEmptyCellAt(book, sheet, row, col, at);
}

bool Flagged(const FormatChange* c, i32 pair) { return Set(c, pair) || Set(c, pair + 1); }

// The outside neighbours of a position on the Area's edges.
void FollowNeighbours(i32 book, i32 sheet, const Area* a, i32 row, i32 col, const FormatChange* c) {
    if (row == a->firstRow && row > 0 && Flagged(c, FmtTopStyle))
        FollowNeighbour(book, sheet, {row - 1, col}, Bottom, c, FmtTopStyle);
    if (row == a->lastRow && row < MaxRow && Flagged(c, FmtBottomStyle))
        FollowNeighbour(book, sheet, {row + 1, col}, Top, c, FmtBottomStyle);
    if (col == a->firstColumn && col > 0 && Flagged(c, FmtLeftStyle))
        FollowNeighbour(book, sheet, {row, col - 1}, Right, c, FmtLeftStyle);
    if (col == a->lastColumn && col < MaxColumn && Flagged(c, FmtRightStyle))
        FollowNeighbour(book, sheet, {row, col + 1}, Left, c, FmtRightStyle);
}

// Merging: the first cell with contents (in row-then-column order) moves
// to the top-left corner, the rest of the Area is emptied.
void MergeArea(i32 book, i32 sheet, const Area* a) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Cell* kept = nullptr;
    i32 i = 0;
    FindCellIndex(&g->cells, a->firstRow, a->firstColumn, &i);
    for (; i < g->cells.count && kept == nullptr; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->row > a->lastRow) break;
        if (c->column < a->firstColumn || c->column > a->lastColumn) continue;
        if (!CellHasFormula(c) && c->value.tag == ValEmpty) continue;
        kept = NewCell();
        if (kept != nullptr) CopyCell(kept, c);
    }
    ClearRangeContents(book, sheet, a, 1);
    ClearSheetListsInArea(g, a, ListHyperlinks | ListMergedAreas | ListArrayFormulas, 1);
    if (kept != nullptr) {
        kept->row = a->firstRow;
        kept->column = u16(a->firstColumn);
        StoreCell(book, sheet, kept, 1, 1);
        FreeCell(&kept);
    }
    AddMergedArea(g, a);
}

// A position without a cell gets a new empty one in the batch.
void FormatPosition(i32 book, i32 sheet, const Area* a, CellPos at, const FormatChange* c, CellArray* batch) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (Cell* cell = FindCell(g, at.row, at.column)) {
        SetCellFormatIndex(cell, ApplyChangeToFormat(book, i32(cell->format), c, at, a, cell));
        return;
    }
    AppendEmptyCell(batch, at, ApplyChangeToFormat(book, GetCellFormatIndex(g, at.row, at.column), c, at, a, nullptr));
}

// Whole rows: the row records take the change.  Under a column of a format
// of its own the row's format would not show, so a position there without
// a cell gets one: the column's format with the change, as the place
// showed it.  Columns of width alone let the row's format through.  The
// batch is built in row-then-column order, as the store keeps it.
void FormatWholeRows(i32 book, i32 sheet, const Area* a, const FormatChange* c) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    CellArray batch{};
    for (i32 r = a->firstRow; r <= a->lastRow; ++r) {
        for (i32 k = 0; k < g->columnRuns.count; ++k) {
            const ColumnRun* run = g->columnRuns.data[k];
            if (run->props.format == 0) continue;
            for (i32 col = run->first; col <= run->last; ++col)
                if (FindCell(g, r, col) == nullptr)
                    AppendEmptyCell(&batch, {r, col}, ApplyChangeToFormat(book, run->props.format, c, {r, col}, a, nullptr));
        }
        i32 begin = 0, end = 0;
        RowCellRange(g, r, 0, MaxColumn, &begin, &end);
        for (i32 i = begin; i < end; ++i) {
            Cell* cell = g->cells.data[i];
            SetCellFormatIndex(cell, ApplyChangeToFormat(book, i32(cell->format), c, {r, cell->column}, a, cell));
        }
    }
    for (i32 r = a->firstRow; r <= a->lastRow; ++r) {
        RowProps p{};
        GetRowRecord(g, r, &p);
        const i32 old = p.customFormat ? i32(p.format) : 0;
        p.format = u32(ApplyChangeToFormat(book, old, c, {r, -1}, a, nullptr));
        p.customFormat = 1;
        RowInfoArraySet(&g->rows, r, &p);
    }
    MergeCellsIntoStore(g, &batch);
    CellArrayClear(&batch, 1);
}

void FormatWholeColumns(i32 book, i32 sheet, const Area* a, const FormatChange* c) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    // A row of a format of its own shows it where the column has none; there
    // a position without a cell gets one, of the format it showed with the
    // change, made before the columns change.  The batch is in
    // row-then-column order, as the store keeps it.
    CellArray batch{};
    for (i32 k = 0; k < g->rows.count; ++k) {
        const RowInfo* rec = g->rows.data[k];
        if (!rec->props.customFormat) continue;
        for (i32 col = a->firstColumn; col <= a->lastColumn; ++col)
            if (FindCell(g, rec->row, col) == nullptr) {
                const i32 shown = PositionFormatIndex(&g->columnRuns, &g->rows, rec->row, col);
                AppendEmptyCell(&batch, {rec->row, col}, ApplyChangeToFormat(book, shown, c, {rec->row, col}, a, nullptr));
            }
    }
    for (i32 col = a->firstColumn; col <= a->lastColumn; ++col) {
        const ColumnProps* now = ColumnRunArrayGetOrNull(&g->columnRuns, col);
        ColumnProps p = now != nullptr ? *now : ColumnProps{};
        p.format = ApplyChangeToFormat(book, now != nullptr ? now->format : 0, c, {-1, col}, a, nullptr);
        ColumnRunArraySet(&g->columnRuns, col, &p);
    }
    // The runs beside the formatted columns follow their facing borders.
    Workbook* b = BookAt(book);
    auto followRun = [&](i32 col, Side facing, i32 pair) {
        if (col < 0 || col > MaxColumn || !Flagged(c, pair)) return;
        const ColumnProps* now = ColumnRunArrayGetOrNull(&g->columnRuns, col);
        if (now == nullptr) return;
        const CellFormat* f0 = EntryCellFormat(b, u32(now->format));
        if (f0 == nullptr) return;
        CellFormat f = *f0;
        u32* style = facing == Left ? &f.leftStyle : &f.rightStyle;
        if (*style == 0) return;
        SetBorder(c, pair, style, facing == Left ? &f.leftColour : &f.rightColour);
        ColumnProps p = *now;
        const i32 at = CellFormatArrayIntern(&b->cellFormats, &f);
        if (at >= 0) p.format = at;
        ColumnRunArraySet(&g->columnRuns, col, &p);
    };
    followRun(a->firstColumn - 1, Right, FmtLeftStyle);
    followRun(a->lastColumn + 1, Left, FmtRightStyle);
    // Stored cells take the change.
    for (i32 i = 0; i < g->cells.count; ++i) {
        Cell* cell = g->cells.data[i];
        if (cell->column < a->firstColumn || cell->column > a->lastColumn) continue;
        SetCellFormatIndex(cell, ApplyChangeToFormat(book, i32(cell->format), c, {cell->row, cell->column}, a, cell));
    }
    MergeCellsIntoStore(g, &batch);
    CellArrayClear(&batch, 1);
    // The stored cells beside the formatted columns follow their facing
    // borders as their runs did (the others show their run's format).
    for (i32 i = 0; i < g->cells.count; ++i) {
        Cell* cell = g->cells.data[i];
        if (cell->column == a->firstColumn - 1 && Flagged(c, FmtLeftStyle))
            FollowNeighbour(book, sheet, {cell->row, cell->column}, Right, c, FmtLeftStyle);
        else if (cell->column == a->lastColumn + 1 && Flagged(c, FmtRightStyle))
            FollowNeighbour(book, sheet, {cell->row, cell->column}, Left, c, FmtRightStyle);
    }
}

// The most cells a change of format over the area can make.
i64 CellsTheChangeMakes(const SheetGrid* g, const Area* a) {
    if (IsWholeRowArea(a)) {
        i64 ownColumns = 0;
        for (i32 k = 0; k < g->columnRuns.count; ++k)
            if (g->columnRuns.data[k]->props.format != 0)
                ownColumns += g->columnRuns.data[k]->last - g->columnRuns.data[k]->first + 1;
        return i64(AreaRowCount(a)) * ownColumns;
    }
    if (IsWholeColumnArea(a)) {
        i64 ownRows = 0;
        for (i32 k = 0; k < g->rows.count; ++k) ownRows += g->rows.data[k]->props.customFormat ? 1 : 0;
        return ownRows * AreaColumnCount(a);
    }
    return i64(AreaRowCount(a)) * AreaColumnCount(a);
}

// The outside edges of whole columns lie on the sheet's first and last rows,
// and those of whole rows on its first and last columns.  Where the column
// run or row record now gives an edge position the format the edge takes
// (a border set on every side alike, as the inner lines are), the run or
// record carries the edge and the position stays empty.  The other edge
// positions without a cell get one; those on the sheet's last row or column
// do not stretch its used area to the sheet's end (CellMakesUsedArea).
void FormatOuterEdges(i32 book, i32 sheet, const Area* a, const FormatChange* c) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    CellArray batch{};
    // The batch is built in row-then-column order, as the store keeps it.
    const auto at = [&](i32 r, i32 col) {
        if (FindCell(g, r, col) != nullptr) return;
        const i32 shown = GetCellFormatIndex(g, r, col);
        const i32 edge = ApplyChangeToFormat(book, shown, c, {r, col}, a, nullptr);
        if (edge != shown) AppendEmptyCell(&batch, {r, col}, edge);
    };
    if (IsWholeColumnArea(a)) {
        for (const i32 r : {Flagged(c, FmtTopStyle) ? a->firstRow : -1, Flagged(c, FmtBottomStyle) ? a->lastRow : -1})
            for (i32 col = a->firstColumn; r >= 0 && col <= a->lastColumn; ++col) at(r, col);
    } else if (IsWholeRowArea(a)) {
        const bool left = Flagged(c, FmtLeftStyle), right = Flagged(c, FmtRightStyle);
        for (i32 r = a->firstRow; (left || right) && r <= a->lastRow; ++r) {
            if (left) at(r, a->firstColumn);
            if (right) at(r, a->lastColumn);
        }
    }
    MergeCellsIntoStore(g, &batch);
    CellArrayClear(&batch, 1);
}

} // namespace

void SetFormatChange(FormatChange* change, i32 pair, i32 value) {
    if (pair < 0 || pair >= FmtPairCount) return;
    change->pairs[pair].set = 1;
    change->pairs[pair].value = value;
}

void SetFormatChangeFaceName(FormatChange* change, const char16_t* face) {
    SetWideString(&change->faceName, face);
    change->pairs[FmtFaceName].set = 1;
}

void ClearFormatChange(FormatChange* change) {
    FreeBlock(&change->faceName);
    *change = FormatChange{};
}

i32 ApplyChangeToFormat(i32 book, i32 index, const FormatChange* c, CellPos pos, const Area* area, Cell* cell) {
    const i32 row = pos.row, col = pos.column;
    Workbook* b = BookAt(book);
    if (b == nullptr) return index;
    const CellFormat* from = EntryCellFormat(b, u32(index));
    CellFormat f;
    if (from != nullptr)
        f = *from;
    else
        InitCellFormat(&f);
    if (Set(c, FmtNumberFormat)) f.numberFormat = Value(c, FmtNumberFormat);
    if (Set(c, FmtHorizontalAlign)) f.horizontalAlign = Value(c, FmtHorizontalAlign);
    if (Set(c, FmtVerticalAlign)) f.verticalAlign = Value(c, FmtVerticalAlign);
    if (Set(c, FmtWrap)) f.flags = Value(c, FmtWrap) ? (f.flags | CellFormatWrapText) : (f.flags & ~CellFormatWrapText);
    if (Set(c, FmtRotation)) f.rotation = Value(c, FmtRotation);
    if (AnyFontPair(c)) {
        const bool ranged = c->pairs[FmtCharRange].set != 0 || c->pairs[FmtCharRange].value != 0;
        if (cell != nullptr && !CellHasFormula(cell) && cell->value.tag == ValString && cell->value.text != nullptr &&
            cell->value.text[0] != 0 && (CellTextRuns(cell) != nullptr || ranged))
            f.font = u32(ChangeTextRuns(b, cell, i32(f.font), c));
        else
            f.font = u32(ChangedFontIndex(b, i32(f.font), c));
    }
    const BorderPairs p = PairsAt(area, row, col);
    SetBorder(c, p.top, &f.topStyle, &f.topColour);
    SetBorder(c, p.bottom, &f.bottomStyle, &f.bottomColour);
    SetBorder(c, p.left, &f.leftStyle, &f.leftColour);
    SetBorder(c, p.right, &f.rightStyle, &f.rightColour);
    if (Set(c, FmtPattern) || Set(c, FmtPatternForeground) || Set(c, FmtPatternBackground)) {
        if (Set(c, FmtPattern)) f.fillPattern = Value(c, FmtPattern);
        if (Set(c, FmtPatternForeground))
            f.patternColour =
                c->pairs[FmtPatternForeground].value < 0 ? u32(PaletteWindowText) : Value(c, FmtPatternForeground);
        if (Set(c, FmtPatternBackground))
            f.backgroundColour = c->pairs[FmtPatternBackground].value < 0 ? u32(PaletteWindowBackground)
                                                                          : Value(c, FmtPatternBackground);
        if (f.fillPattern == 0) {
            f.backgroundColour = PaletteWindowBackground;
            if (Set(c, FmtPattern))
                f.patternColour = PaletteWindowText;
            else if (Set(c, FmtPatternForeground))
                f.fillPattern = 1;
        }
    }
    if (Set(c, FmtLocked)) f.flags = Value(c, FmtLocked) ? (f.flags | CellFormatLocked) : (f.flags & ~CellFormatLocked);
    if (Set(c, FmtFormulaHidden))
        f.flags =
            Value(c, FmtFormulaHidden) ? (f.flags | CellFormatFormulaHidden) : (f.flags & ~CellFormatFormulaHidden);
    const i32 at = CellFormatArrayIntern(&b->cellFormats, &f);
    return at >= 0 ? at : index;
}

bool FormatChangeFits(i32 book, i32 sheet, const Area* area) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    return g == nullptr || area == nullptr || CellsTheChangeMakes(g, area) <= kMakeCellsLimit;
}

i32 ApplyFormatToRange(i32 book, i32 sheet, const Area* area, const FormatChange* c) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr || area == nullptr) return 0;
    if (!FormatChangeFits(book, sheet, area)) return 0;
    if (Set(c, FmtMerge)) {
        if (Value(c, FmtMerge) == 1) {
            if (!IsSingleCellOrMergedArea(g, area)) MergeArea(book, sheet, area);
        } else {
            for (i32 i = g->mergedAreas.count - 1; i >= 0; --i) {
                const Area* m = g->mergedAreas.data[i];
                if (m->firstRow >= area->firstRow && m->lastRow <= area->lastRow &&
                    m->firstColumn >= area->firstColumn && m->lastColumn <= area->lastColumn)
                    AreaArrayDelete(&g->mergedAreas, i);
            }
        }
    }
    if (IsWholeColumnArea(area)) {
        FormatWholeColumns(book, sheet, area, c);
        FormatOuterEdges(book, sheet, area, c);
    } else if (IsWholeRowArea(area)) {
        FormatWholeRows(book, sheet, area, c);
        FormatOuterEdges(book, sheet, area, c);
    } else {
        CellArray batch{};
        for (i32 r = area->firstRow; r <= area->lastRow; ++r)
            for (i32 col = area->firstColumn; col <= area->lastColumn; ++col) {
                FormatPosition(book, sheet, area, {r, col}, c, &batch);
                FollowNeighbours(book, sheet, area, r, col, c);
            }
        MergeCellsIntoStore(g, &batch);
        CellArrayClear(&batch, 1);
    }
    RecalcAfterRangeChange(book, sheet, area);
    b->dirty = 1;
    if (Set(c, FmtFaceName) || Set(c, FmtBold) || Set(c, FmtItalic) || Set(c, FmtFontHeight) || Set(c, FmtWrap))
        AutoFitEnteredRows(book, sheet, area);
    if (book == CurrentBook && b->activeSheet == sheet) {
        if (Set(c, FmtNumberFormat) || Set(c, FmtFontColour)) MarkActiveAreaCellsCalculated(area);
        if (Set(c, FmtNumberFormat) || Set(c, FmtMerge) || Set(c, FmtFormulaHidden)) Host.UpdateFormulaBar();
        Host.InvalidateGridRect();
    }
    return 1;
}

i32 ApplyFormatToSelection(const FormatChange* change) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 0;
    const Area area = g->selection;
    return ApplyFormatToRange(CurrentBook, b->activeSheet, &area, change);
}

i32 ApplyFormatToSelectionWithUndo(const FormatChange* change) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 0;
    const Area area = g->selection;
    if (!FormatChangeFits(CurrentBook, b->activeSheet, &area)) {
        Host.ShowMessage(kPlatformDialogTexts.At(0, kPtOutOfMemory), u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // An outside border also changes the facing border of the neighbour
    // across it: the record reaches one line further on that side.
    Area kept = area;
    if (Flagged(change, FmtTopStyle) && kept.firstRow > 0) --kept.firstRow;
    if (Flagged(change, FmtBottomStyle) && kept.lastRow < MaxRow) ++kept.lastRow;
    if (Flagged(change, FmtLeftStyle) && kept.firstColumn > 0) --kept.firstColumn;
    if (Flagged(change, FmtRightStyle) && kept.lastColumn < MaxColumn) ++kept.lastColumn;
    if (!PushRangeUndo(UndoFormatCells, CurrentBook, b->activeSheet, &kept, kUndoFormatWhat)) return 0;
    return ApplyFormatToSelection(change);
}
