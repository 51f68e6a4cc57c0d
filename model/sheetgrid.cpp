// The cell store of a worksheet or macro sheet: life cycle, option bits,
// cell look-up and insertion, formats of positions, used range, current
// region, and row and column visibility.
#include "model/sheetgrid.h"

#include <atomic>
#include <cassert>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/cellblocks.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/hyperlink.h"
#include "model/validation.h"
#include "model/tokenscan.h"
#include "model/workbookrecord.h"

// Keeps the content of a grid: sorted cells, row records, column runs and the lists of attached
// records, all reached through one SheetGrid. Cell access rests on a sorted search that, when it
// finds nothing, still gives the place where the cell belongs. A position without a record falls
// back, for its format to column and then row, for height and visibility to the grid's defaults.
// The used-range and region functions only read these stores, while bulk edits of cells and rows
// build a merged array first and then put it in place of the old one.
template <class R> static void ClearForeignList(GrowArray<R*>* list, void (*freeR)(R**)) {
    GrowArrayClearRecords(list, 1, freeR);
}

// The copier has a template type of its own, unlike newR and freeR, so that a lambda can be passed
// for it, as CopySheetGrid does for drawing objects.
template <class R, class CopyR>
static void CopyForeignList(GrowArray<R*>* dst, const GrowArray<R*>* src, R* (*newR)(), CopyR copyR,
                            void (*freeR)(R**)) {
    GrowArrayCopyRecords(dst, src, newR, copyR, freeR);
}

void ClearGridSubRecord(InputTip* t) {
    if (t != nullptr) *t = InputTip{};
}

// A null source leaves dst as it was; it does not clear it.
void CopyGridSubRecord(InputTip* dst, const InputTip* src) {
    if (src != nullptr) *dst = *src;
}

namespace {
// The counter is atomic, so grids made on different threads get different serials. The first
// serial given is 1, which keeps 0 apart as the value of a zero-filled record.
u64 NextGridSerial() {
    static std::atomic<u64> last{0};
    return ++last;
}
} // namespace

SheetGrid* NewSheetGrid() {
    SheetGrid* g = nullptr;
    if (!AllocZeroed(&g, sizeof(SheetGrid))) return nullptr;
    g->serial = NextGridSerial();
    // A new grid takes its column width from the workbook: ownDefaultColumnWidth stays 0 and is
    // not read until ClearUseBookColumnWidth drops the bit.
    g->options = GridUseBookColumnWidth | GridShowGridlines | GridShowHeaders | GridShowZeros;
    g->defaultRowHeight = DefaultRowHeightOfFont(FontName, FontSize);
    // Zero-filling leaves 0 here, so -1 has to be stored by hand, both here and after the reset in
    // ClearSheetGrid.
    g->selectedObject = -1;
    return g;
}

void FreeSheetGrid(SheetGrid** slot) {
    if (*slot == nullptr) return;
    // The lists must go first, because they are reached only through the record that FreeBlock
    // then releases.
    ClearSheetGrid(*slot);
    FreeBlock(slot);
}

void ClearSheetGrid(SheetGrid* g) {
    if (g == nullptr) return;
    // The size has to be read before the cells are cleared, since the count no longer tells it
    // afterwards.
    const i32 large = g->cells.count >= CellsPerBlock();
    CellArrayClear(&g->cells, 1);
    // The records of a large sheet leave empty blocks behind, which the
    // pool would keep for the next records: once the sheet is gone they
    // only hold memory.
    if (large) ReleaseSpareCellBlocks();
    ColumnRunArrayClear(&g->columnRuns, 1);
    RowInfoArrayClear(&g->rows, 1);
    ArrayFormulaArrayClear(&g->arrayFormulas, 1);
    ClearAutoFilterState(g);
    ClearForeignList(&g->drawingObjects, FreeDrawingObject);
    ClearForeignList(&g->validations, FreeDataValidation);
    AreaArrayClear(&g->mergedAreas, 1);
    ClearForeignList(&g->hyperlinks, FreeHyperlink);
    ClearForeignList(&g->condFormats, FreeCondFormat);
    ClearForeignList(&g->connectorRules, FreeConnectorRule);
    ClearSortSpec(&g->sortRequest);
    *g = SheetGrid{};
    // The record is usable again from here on, but the view options and default row height that
    // NewSheetGrid sets are not set again.
    g->selectedObject = -1;
    // An emptied grid gets a new serial, so that anything remembered under the old one does not
    // match it.
    g->serial = NextGridSerial();
}

// Replaces the content of dst list by list; a null source changes nothing, while dst must not be
// null. The serial and selectedObject are not copied, so dst keeps its own and the two grids stay
// distinguishable.
void CopySheetGrid(SheetGrid* dst, const SheetGrid* src) {
    if (src == nullptr) return;
    dst->options = src->options;
    dst->ownDefaultColumnWidth = src->ownDefaultColumnWidth;
    CopySheetGridHead(dst, src);
    CellArrayCopy(&dst->cells, &src->cells);
    ColumnRunArrayCopy(&dst->columnRuns, &src->columnRuns);
    RowInfoArrayCopy(&dst->rows, &src->rows);
    CopyCellPosPair(dst->paneOrigins, src->paneOrigins);
    dst->visibleArea = src->visibleArea;
    dst->activeCell = src->activeCell;
    dst->selection = src->selection;
    ArrayFormulaArrayCopy(&dst->arrayFormulas, &src->arrayFormulas);
    CopyAutoFilterState(dst, src);
    // Every object is copied even when one of them runs out of memory; the
    // caller tells a failed copy by the out-of-memory notice.
    CopyForeignList(
        &dst->drawingObjects, &src->drawingObjects, NewDrawingObject,
        [](DrawingObject* d, const DrawingObject* o) { CopyDrawingObject(d, o); }, FreeDrawingObject);
    CopyForeignList(&dst->validations, &src->validations, NewDataValidation, CopyDataValidation, FreeDataValidation);
    dst->dropDownObject = src->dropDownObject;
    dst->reservedDropDownId = src->reservedDropDownId;
    CopyGridSubRecord(&dst->inputTip, &src->inputTip);
    AreaArrayCopy(&dst->mergedAreas, &src->mergedAreas);
    CopyForeignList(&dst->hyperlinks, &src->hyperlinks, NewHyperlink, CopyHyperlink, FreeHyperlink);
    CopyForeignList(&dst->condFormats, &src->condFormats, NewCondFormat, CopyCondFormat, FreeCondFormat);
    dst->drawingId = src->drawingId;
    CopyForeignList(&dst->connectorRules, &src->connectorRules, NewConnectorRule, CopyConnectorRule, FreeConnectorRule);
    CopySortSpec(&dst->sortRequest, &src->sortRequest);
}

// These three fields are what DefaultRowRecord gives for a row without a record, so changing them
// changes the height and visibility of every such row at once.
void ClearSheetGridHead(SheetGrid* g) {
    g->defaultRowHeight = 0;
    g->defaultRowCustomHeight = 0;
    g->rowsHiddenByDefault = 0;
}

void CopySheetGridHead(SheetGrid* dst, const SheetGrid* src) {
    dst->defaultRowHeight = src->defaultRowHeight;
    dst->defaultRowCustomHeight = src->defaultRowCustomHeight;
    dst->rowsHiddenByDefault = src->rowsHiddenByDefault;
}

// Each use defines one option's accessors over its bit in options; the Get and IsNot names are
// built from Name, so it must match the spelling declared in the header.
#define GM_GRID_OPTION(Name, Bit) GM_FLAG_ACCESSORS(SheetGrid, options, Name, Get##Name, IsNot##Name, Bit)

GM_GRID_OPTION(ShowFormulas, GridShowFormulas)
GM_GRID_OPTION(ShowGridlines, GridShowGridlines)
GM_GRID_OPTION(ShowHeaders, GridShowHeaders)
GM_GRID_OPTION(FrozenPanes, GridFrozenPanes)
GM_GRID_OPTION(ShowZeros, GridShowZeros)

void SetUseBookColumnWidth(SheetGrid* g) { g->options |= GridUseBookColumnWidth; }
// The bit means "use the workbook's width", so clearing it makes SheetDefaultColumnWidth return
// ownDefaultColumnWidth. That width is not set here and has to be given separately.
void ClearUseBookColumnWidth(SheetGrid* g) { g->options &= ~GridUseBookColumnWidth; }
i32 HasOwnDefaultColumnWidth(const SheetGrid* g) { return (g->options & GridUseBookColumnWidth) == 0; }

// A missing grid gives 0, and so does a missing workbook when the grid relies on the workbook's
// width.
i32 SheetDefaultColumnWidth(const Workbook* book, const SheetGrid* g) {
    if (g == nullptr) return 0;
    if ((g->options & GridUseBookColumnWidth) != 0) return book != nullptr ? book->defaultColumnWidth : 0;
    return g->ownDefaultColumnWidth;
}

i32 ColumnRunFileWidth(const Workbook* book, const SheetGrid* g, const ColumnProps* p) {
    // A hidden column also keeps its stored width, even without the custom-width flag, so the
    // default does not overwrite it in the file.
    if ((p->flags & ColumnCustomWidth) != 0 || (p->flags & ColumnHidden) != 0) return p->width;
    return SheetDefaultColumnWidth(book, g);
}

// The modes are the bits 1 and 2, but the setters assign the whole field, so setting one mode ends
// the other. The tests mask single bits, and IsAnyFilterMode masks both with 3.
void SetAutoFilterMode(SheetGrid* g) { g->filterMode = 1; }
void SetAdvancedFilterMode(SheetGrid* g) { g->filterMode = 2; }
void ClearFilterMode(SheetGrid* g) { g->filterMode = 0; }
i32 IsAutoFilterMode(const SheetGrid* g) { return (g->filterMode & 1) != 0; }
i32 IsAdvancedFilterMode(const SheetGrid* g) { return (g->filterMode & 2) != 0; }
i32 IsAnyFilterMode(const SheetGrid* g) { return (g->filterMode & 3) != 0; }

i32 AnyFilterColumnActive(const SheetGrid* g) {
    for (i32 i = 0; i < g->filterColumns.count; ++i)
        if (IsFilterColumnActive(g->filterColumns.data[i])) return 1;
    return 0;
}

i32 IsFilterApplied(const SheetGrid* g) {
    return IsAdvancedFilterMode(g) || (IsAutoFilterMode(g) && AnyFilterColumnActive(g));
}

// Mode and column criteria are dropped together, so that no criterion is left to become active
// when a filter mode is set again.
void ClearAutoFilterState(SheetGrid* g) {
    g->filterMode = 0;
    AutoFilterColumnArrayClear(&g->filterColumns, 1);
}

void CopyAutoFilterState(SheetGrid* dst, const SheetGrid* src) {
    dst->filterMode = src->filterMode;
    AutoFilterColumnArrayCopy(&dst->filterColumns, &src->filterColumns);
}

// Cells.

Cell* FindCell(const SheetGrid* g, i32 row, i32 col) {
    i32 i;
    // The index is needed only for a hit; a miss leaves the insertion place in i, which is of no
    // use here.
    return FindCellIndex(&g->cells, row, col, &i) ? g->cells.data[i] : nullptr;
}

Cell* GetOrInsertCell(SheetGrid* g, i32 row, i32 col) {
    i32 i;
    if (FindCellIndex(&g->cells, row, col, &i)) return g->cells.data[i];
    // The generation moves on only when the store is about to change, not when an existing cell is
    // returned. It is raised before the allocation, so a failed insertion raises it too.
    ++CellStoreGeneration;
    Cell* c = NewCell();
    if (c == nullptr) return nullptr;
    c->row = row;
    c->column = u16(col);
    // The failed search left the sorted place in i, so no second search is needed. Until the
    // insertion succeeds the new cell belongs to this function, which must free it on failure.
    if (!CellArrayInsert(&g->cells, i, c)) {
        FreeCell(&c);
        return nullptr;
    }
    // Strict order against both neighbours proves two things at once: the store is still sorted,
    // and no position is held twice.
    assert(i == 0 || CompareCells(g->cells.data[i - 1], c) < 0);
    assert(i + 1 == g->cells.count || CompareCells(c, g->cells.data[i + 1]) < 0);
    return c;
}

i32 DeleteCellAt(SheetGrid* g, i32 row, i32 col) {
    i32 i;
    // Deleting from an empty position is no change, so it returns before the generation is raised.
    if (!FindCellIndex(&g->cells, row, col, &i)) return 0;
    ++CellStoreGeneration;
    CellArrayDelete(&g->cells, i);
    return 1;
}

// The results of both searches are ignored, because the insertion places alone bound the range.
// With row 4 holding columns 1, 3 and 7, asking for 2 to 6 gives begin at column 3 and end at
// column 7, so one cell. When nothing is stored in between, begin equals end.
void RowCellRange(const SheetGrid* g, i32 row, i32 c1, i32 c2, i32* begin, i32* end) {
    FindCellIndex(&g->cells, row, c1, begin);
    FindCellIndex(&g->cells, row, c2 + 1, end);
}

// Builds the properties of a row without a record from the grid head; the format fields stay zero,
// so such a row has no format of its own.
static RowProps DefaultRowRecord(const SheetGrid* g) {
    RowProps p{};
    p.height = g->defaultRowHeight;
    p.customHeight = g->defaultRowCustomHeight;
    p.hidden = g->rowsHiddenByDefault;
    return p;
}

// Gives a copy in both cases and adds no record, so a caller that changes *out has to store it
// itself.
void GetRowRecord(const SheetGrid* g, i32 row, RowProps* out) {
    const RowProps* p = RowInfoArrayGet(&g->rows, row);
    *out = p != nullptr ? *p : DefaultRowRecord(g);
}

i32 AppendEmptyCell(CellArray* batch, CellPos at, i32 format) {
    Cell* made = NewCell();
    if (made == nullptr) return 0;
    made->row = at.row;
    made->column = u16(at.column);
    made->format = u32(format);
    made->calcState = CalcDisplayed;
    // Once appended, the cell belongs to the batch; until then it must be freed here.
    if (CellArrayAppend(batch, made)) return 1;
    FreeCell(&made);
    return 0;
}

void MergeCellsIntoStore(SheetGrid* g, CellArray* batch) {
    if (batch->count == 0) return;
    CellArray merged{};
    // Room for both lists is reserved up front, so the merge below can write straight into
    // merged.data without checking for growth.
    if (!CellArrayReserve(&merged, g->cells.count + batch->count)) {
        // Out of memory: the slow path still keeps the store sorted.
        for (i32 i = 0; i < batch->count; ++i) {
            i32 at = 0;
            FindCellIndex(&g->cells, batch->data[i]->row, batch->data[i]->column, &at);
            // A cell that cannot be inserted is freed, so that each batch cell ends either in the
            // store or released, and setting the count to 0 afterwards loses none.
            if (!CellArrayInsert(&g->cells, at, batch->data[i])) FreeCell(&batch->data[i]);
        }
        batch->count = 0;
        return;
    }
    i32 a = 0, b = 0;
    while (a < g->cells.count || b < batch->count) {
        // The smaller head is taken, or the one left when the other list has run out. In one row,
        // store columns 1 and 5 with batch column 3 give 1, 3, 5. Equal positions would both be
        // kept, which is why the batch must share none with the store.
        const bool takeStore =
            b >= batch->count || (a < g->cells.count && CompareCells(g->cells.data[a], batch->data[b]) < 0);
        merged.data[merged.count++] = takeStore ? g->cells.data[a++] : batch->data[b++];
    }
    // Both counts go to 0 first, because the pointers now live in merged and must have one owner.
    // After the swap merged holds the store's old array, and only that array is released, not the
    // cells.
    g->cells.count = 0;
    batch->count = 0;
    CellArraySwap(&g->cells, &merged);
    GrowArrayClearPlain(&merged, 1);
}

i32 GetCellFormatIndex(const SheetGrid* g, i32 row, i32 col) {
    const Cell* c = FindCell(g, row, col);
    // A stored cell decides even when its format is 0; column and row are asked only where no cell
    // exists.
    if (c != nullptr) return i32(c->format);
    return PositionFormatIndex(&g->columnRuns, &g->rows, row, col);
}

i32 PositionFormatIndex(const ColumnRunArray* runs, const RowInfoArray* rows, i32 row, i32 col) {
    const ColumnProps* run = ColumnRunArrayGetOrNull(runs, col);
    // The column wins over the row: column format 7 with row format 9 gives 7, while a column run
    // of format 0 lets the row's 9 through.
    if (run != nullptr && run->format != 0) return run->format;
    const RowProps* r = RowInfoArrayGet(rows, row);
    if (r != nullptr && r->customFormat) return i32(r->format);
    return 0;
}

void GetActiveCell(const SheetGrid* g, i32* row, i32* col) {
    *row = g->activeCell.row;
    *col = g->activeCell.column;
    // Inside a merged area the top left cell stands for the whole, so its position is reported;
    // the stored activeCell is not changed.
    const Area* merged = AreaArrayFindCell(&g->mergedAreas, *row, *col);
    if (merged != nullptr) {
        *row = merged->firstRow;
        *col = merged->firstColumn;
    }
}

i32 IsInArrayFormula(const SheetGrid* g, i32 row, i32 col) {
    return ArrayFormulaArrayFindCell(&g->arrayFormulas, row, col) != nullptr;
}

// A cell that carries only a format is not filled, whereas one with a formula is, even when its
// value is empty.
static i32 CellIsFilled(const Cell* c) { return c != nullptr && (CellHasFormula(c) || c->value.tag != ValEmpty); }

i32 IsCellEmpty(const SheetGrid* g, i32 row, i32 col) { return !CellIsFilled(FindCell(g, row, col)); }

// Goes by the hidden flag alone, so a row of zero height is not counted. With rows hidden by
// default, the rows without a record are hidden too: for rows 0 to 9 with n = 3 records, h = 1 of
// them hidden, the result is 10 - (3 - 1) = 8.
i32 CountHiddenRows(const SheetGrid* g, i32 from, i32 to) {
    i32 i;
    RowInfoArrayFind(&g->rows, from, &i);
    i32 n = 0, h = 0;
    for (; i < g->rows.count && g->rows.data[i]->row <= to; ++i) {
        ++n;
        if (g->rows.data[i]->props.hidden) ++h;
    }
    if (!g->rowsHiddenByDefault) return h;
    return (to - from + 1) - (n - h);
}

i32 CountHiddenColumns(const SheetGrid* g, i32 from, i32 to) {
    i32 hidden = 0;
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* r = g->columnRuns.data[i];
        if (!(r->props.flags & ColumnHidden)) continue;
        // The run is cut to the asked span: a hidden run 3 to 8 within 5 to 20 counts as 5 to 8,
        // so 4 columns. As runs are disjoint, no column is counted twice.
        i32 a = r->first > from ? r->first : from;
        i32 b = r->last < to ? r->last : to;
        if (a <= b) hidden += b - a + 1;
    }
    return hidden;
}

// Starts from the last row record, raises it by the merged areas, and then lets the cells below
// raise it further. An empty sheet gives 0, the same as one with content in row 0 alone.
i32 LastUsedRow(const SheetGrid* g) {
    i32 last = g->rows.count > 0 ? RowInfoArrayLast(&g->rows)->row : 0;
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (g->mergedAreas.data[i]->lastRow > last) last = g->mergedAreas.data[i]->lastRow;
    // The cells below that row from the end: those of the sheet's outside
    // edges alone are passed over.
    for (i32 i = g->cells.count - 1; i >= 0 && g->cells.data[i]->row > last; --i)
        if (CellMakesUsedArea(g->cells.data[i])) return g->cells.data[i]->row;
    return last;
}

static i32 LastUsedColumnOf(const SheetGrid* g, i32 forMove) {
    i32 last = 0;
    Area used{};
    if (CellArrayUsedArea(&g->cells, &used)) last = used.lastColumn;
    if (g->columnRuns.count > 0) {
        const ColumnRun* r = ColumnRunArrayLast(&g->columnRuns);
        // A run over all columns would make every column count as used. For a move it is taken as
        // 0, so that only cells and merged areas can raise the result.
        i32 runLast = forMove && r->first == 0 && r->last == MaxColumn ? 0 : r->last;
        if (runLast > last) last = runLast;
    }
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (g->mergedAreas.data[i]->lastColumn > last) last = g->mergedAreas.data[i]->lastColumn;
    return last;
}

i32 LastUsedColumn(const SheetGrid* g) { return LastUsedColumnOf(g, 0); }
i32 LastUsedColumnForMove(const SheetGrid* g) { return LastUsedColumnOf(g, 1); }

// Joins the area of the used cells with the positions of comments, then may extend it upwards for
// rows with settings. A sheet with neither cells nor comments gives an all-zero area, which looks
// like one holding only the first cell.
void GetUsedRange(const SheetGrid* g, Area* out) {
    *out = Area{};
    // A comment is part of the sheet's content at its cell.
    i32 found = CellArrayUsedArea(&g->cells, out);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType != ObjComment) continue;
        // With no used cells the first comment has to start the area; widening the zero-filled one
        // would wrongly take in row 0 and column 0.
        if (!found) {
            *out = Area{o->noteRow, o->noteRow, o->noteColumn, o->noteColumn};
            found = 1;
            continue;
        }
        if (o->noteRow < out->firstRow) out->firstRow = o->noteRow;
        if (o->noteRow > out->lastRow) out->lastRow = o->noteRow;
        if (o->noteColumn < out->firstColumn) out->firstColumn = o->noteColumn;
        if (o->noteColumn > out->lastColumn) out->lastColumn = o->noteColumn;
    }
    // A row above the content counts when it is hidden or its height differs from the default. If
    // content starts at row 6 and row 2 has a height of its own, the area starts at 2. Records are
    // sorted, so the first match is the topmost.
    if (out->firstRow > 0) {
        for (i32 i = 0; i < g->rows.count && g->rows.data[i]->row < out->firstRow; ++i) {
            const RowInfo* r = g->rows.data[i];
            if (r->props.height != g->defaultRowHeight || r->props.customHeight != g->defaultRowCustomHeight ||
                r->props.hidden) {
                out->firstRow = r->row;
                break;
            }
        }
    }
}

// The span never becomes empty or reversed: {5, 100} with last used row 40 becomes {5, 40}, and
// with last used row 3 it becomes {5, 5}.
void ClipSpanToLastUsedRow(const SheetGrid* g, i32 span[2]) {
    i32 last = LastUsedRow(g);
    if (last < span[0])
        span[1] = span[0];
    else if (last < span[1])
        span[1] = last;
}

// Rows and columns are cut separately, each only when it spans more than one and reaches past the
// used cells. The first row and column stay, so at least one cell is left.
void ClipAreaToUsedCells(const SheetGrid* g, Area* area) {
    CellPos extent;
    CellArrayUsedExtent(&g->cells, &extent);
    if (area->lastRow > area->firstRow && area->lastRow > extent.row)
        area->lastRow = extent.row < area->firstRow ? area->firstRow : extent.row;
    if (area->lastColumn > area->firstColumn && area->lastColumn > extent.column)
        area->lastColumn = extent.column < area->firstColumn ? area->firstColumn : extent.column;
}

static i32 RowHasFilled(const SheetGrid* g, i32 row, i32 c1, i32 c2) {
    i32 b, e;
    RowCellRange(g, row, c1, c2, &b, &e);
    for (i32 i = b; i < e; ++i)
        if (CellIsFilled(g->cells.data[i])) return 1;
    return 0;
}

// The store is sorted by row, so a column has no contiguous range in it and each row needs a
// search of its own.
static i32 ColumnHasFilled(const SheetGrid* g, i32 col, i32 r1, i32 r2) {
    for (i32 r = r1; r <= r2; ++r)
        if (!IsCellEmpty(g, r, col)) return 1;
    return 0;
}

// Grows an area from one cell until a full pass finds no filled cell touching it, corners
// included, and then trims it. From empty (4, 2) above a block in rows 5 to 8, columns 2 to 3, it
// grows to rows 4 to 8 and drops row 4 again. Returns 0, with *out untouched, when nothing but
// empty cells surrounds an empty start.
i32 ExpandToCurrentRegion(const SheetGrid* g, i32 r, i32 c, Area* out) {
    Area a{r, r, c, c};
    for (i32 changed = 1; changed;) {
        changed = 0;
        if (a.firstRow >= 1) {
            if (a.firstColumn > 0 && !IsCellEmpty(g, a.firstRow - 1, a.firstColumn - 1)) {
                --a.firstRow;
                --a.firstColumn;
                changed = 1;
            }
            // The corner step above may already have reached row 0, so the limit is tested again
            // before looking at the row above.
            if (a.firstRow >= 1 && RowHasFilled(g, a.firstRow - 1, a.firstColumn, a.lastColumn)) {
                --a.firstRow;
                changed = 1;
            }
            if (a.firstRow > 0 && a.lastColumn < MaxColumn && !IsCellEmpty(g, a.firstRow - 1, a.lastColumn + 1)) {
                --a.firstRow;
                ++a.lastColumn;
                changed = 1;
            }
        }
        if (a.firstColumn >= 1 && ColumnHasFilled(g, a.firstColumn - 1, a.firstRow, a.lastRow)) {
            --a.firstColumn;
            changed = 1;
        }
        if (a.lastColumn < MaxColumn && ColumnHasFilled(g, a.lastColumn + 1, a.firstRow, a.lastRow)) {
            ++a.lastColumn;
            changed = 1;
        }
        if (a.lastRow < MaxRow) {
            if (a.firstColumn > 0 && !IsCellEmpty(g, a.lastRow + 1, a.firstColumn - 1)) {
                ++a.lastRow;
                --a.firstColumn;
                changed = 1;
            }
            if (a.lastRow < MaxRow && RowHasFilled(g, a.lastRow + 1, a.firstColumn, a.lastColumn)) {
                ++a.lastRow;
                changed = 1;
            }
            if (a.lastRow < MaxRow && a.lastColumn < MaxColumn && !IsCellEmpty(g, a.lastRow + 1, a.lastColumn + 1)) {
                ++a.lastRow;
                ++a.lastColumn;
                changed = 1;
            }
        }
    }
    // The start was taken in without a test, so its row and column may be empty. Such an edge is
    // dropped, and if it is also the opposite edge, no region is left.
    if (r == a.firstRow && !RowHasFilled(g, r, a.firstColumn, a.lastColumn)) {
        if (r == a.lastRow) return 0;
        ++a.firstRow;
    }
    if (r == a.lastRow && !RowHasFilled(g, r, a.firstColumn, a.lastColumn)) {
        if (r == a.firstRow) return 0;
        --a.lastRow;
    }
    if (c == a.firstColumn && !ColumnHasFilled(g, c, a.firstRow, a.lastRow)) {
        if (c == a.lastColumn) return 0;
        ++a.firstColumn;
    }
    if (c == a.lastColumn && !ColumnHasFilled(g, c, a.firstRow, a.lastRow)) {
        if (c == a.firstColumn) return 0;
        --a.lastColumn;
    }
    i32 b, e;
    RowCellRange(g, a.lastRow, a.firstColumn, a.lastColumn, &b, &e);
    for (i32 i = b; i < e; ++i) {
        // A last row with a subtotal formula is taken as a total, not as data, and left out; a
        // region of a single row keeps it.
        if (CellHasFormula(g->cells.data[i]) && TokensCallSubtotal(CellTokens(g->cells.data[i]))) {
            if (a.lastRow > a.firstRow) --a.lastRow;
            break;
        }
    }
    *out = a;
    return 1;
}

// Visibility.

i32 RowHeightStored(const SheetGrid* g, i32 row) {
    const RowProps* p = RowInfoArrayGet(&g->rows, row);
    if (p != nullptr) {
        if (p->hidden) return 0;
        // A record of height 0 that is not hidden means "no height of its own" and gets the
        // default, so a result of 0 comes from a hidden row or a zero default.
        return p->height != 0 ? p->height : g->defaultRowHeight;
    }
    return g->rowsHiddenByDefault ? 0 : g->defaultRowHeight;
}

i32 IsRowShown(const SheetGrid* g, i32 row) { return RowHeightStored(g, row) != 0; }
i32 IsRowHidden(const SheetGrid* g, i32 row) { return RowHeightStored(g, row) == 0; }

i32 IsColumnHiddenOrZero(const Workbook* book, const SheetGrid* g, i32 col) {
    const ColumnProps* p = ColumnRunArrayGetOrNull(&g->columnRuns, col);
    if (p != nullptr) {
        // The hidden flag is decisive, then a custom width; a run with neither flag falls through
        // to the default width, just like a column without a run.
        if (p->flags & ColumnHidden) return 1;
        if (p->flags & ColumnCustomWidth) return p->width == 0;
    }
    i32 width =
        HasOwnDefaultColumnWidth(g) ? g->ownDefaultColumnWidth : (book != nullptr ? book->defaultColumnWidth : 0);
    return width == 0;
}

i32 IsColumnShown(const Workbook* book, const SheetGrid* g, i32 col) { return !IsColumnHiddenOrZero(book, g, col); }

// Looks strictly below row and leaves *out untouched when it returns 0.
i32 NextShownRow(const SheetGrid* g, i32 row, i32* out) {
    if (g->rowsHiddenByDefault) {
        // Only rows with a record can be shown: walk the records.
        i32 i;
        RowInfoArrayFind(&g->rows, row + 1, &i);
        for (; i < g->rows.count; ++i) {
            if (IsRowShown(g, g->rows.data[i]->row)) {
                *out = g->rows.data[i]->row;
                return 1;
            }
        }
        return 0;
    }
    // Here rows without a record are shown unless the default height is 0, so each row is asked in
    // turn and the search usually ends soon.
    for (i32 r = row + 1; r <= MaxRow; ++r) {
        if (IsRowShown(g, r)) {
            *out = r;
            return 1;
        }
    }
    return 0;
}

i32 PrevShownRow(const SheetGrid* g, i32 row, i32* out) {
    if (g->rowsHiddenByDefault) {
        i32 i;
        RowInfoArrayFind(&g->rows, row, &i);
        // The search gave the record of row itself or the first one after it; stepping back once
        // leads in both cases to the nearest record above.
        for (--i; i >= 0; --i) {
            if (g->rows.data[i]->row < row && IsRowShown(g, g->rows.data[i]->row)) {
                *out = g->rows.data[i]->row;
                return 1;
            }
        }
        return 0;
    }
    for (i32 r = row - 1; r >= 0; --r) {
        if (IsRowShown(g, r)) {
            *out = r;
            return 1;
        }
    }
    return 0;
}

// Unlike IsColumnHiddenOrZero it takes no workbook and ignores the default width, so a default of
// 0 does not hide a column for the column walks below.
static i32 ColumnFlaggedHidden(const SheetGrid* g, i32 col) {
    const ColumnProps* p = ColumnRunArrayGetOrNull(&g->columnRuns, col);
    return p != nullptr && ((p->flags & ColumnHidden) || ((p->flags & ColumnCustomWidth) && p->width == 0));
}

i32 NextShownColumn(const SheetGrid* g, i32 col, i32* out) {
    for (i32 c = col + 1; c <= MaxColumn; ++c) {
        if (!ColumnFlaggedHidden(g, c)) {
            *out = c;
            return 1;
        }
    }
    return 0;
}

i32 PrevShownColumn(const SheetGrid* g, i32 col, i32* out) {
    for (i32 c = col - 1; c >= 0; --c) {
        if (!ColumnFlaggedHidden(g, c)) {
            *out = c;
            return 1;
        }
    }
    return 0;
}

// Counts the shown rows from the top of the visible area up to, but not including, row. With the
// area at 10 to 30 and row 11 hidden, row 13 gives 2, for rows 10 and 12. The top row, and rows
// outside the area, give 0.
i32 ShownRowsFromTop(const SheetGrid* g, i32 row) {
    const Area* v = &g->visibleArea;
    if (row <= v->firstRow || row > v->lastRow) return 0;
    i32 n = 0;
    for (i32 r = v->firstRow; r < row; ++r)
        if (IsRowShown(g, r)) ++n;
    return n;
}

i32 ShownColumnsFromLeft(const SheetGrid* g, i32 col) {
    const Area* v = &g->visibleArea;
    if (col <= v->firstColumn || col > v->lastColumn) return 0;
    i32 n = 0;
    for (i32 c = v->firstColumn; c < col; ++c)
        if (!ColumnFlaggedHidden(g, c)) ++n;
    return n;
}

// Stops early when the visible area's last row is reached or no shown row follows, and then
// returns the last row it got to. Since the limit is tested before each step, skipping hidden rows
// can carry the result past it.
i32 AdvanceShownRows(const SheetGrid* g, i32 n, i32 row) {
    for (i32 k = 0; k < n && row < g->visibleArea.lastRow; ++k) {
        i32 next;
        if (!NextShownRow(g, row, &next)) break;
        row = next;
    }
    return row;
}

i32 AdvanceShownColumns(const SheetGrid* g, i32 n, i32 col) {
    for (i32 k = 0; k < n && col < g->visibleArea.lastColumn; ++k) {
        i32 next;
        if (!NextShownColumn(g, col, &next)) break;
        col = next;
    }
    return col;
}

// Row and column edits.

void DeleteRowRecordsInArea(SheetGrid* g, const Area* area) {
    i32 b, e;
    RowInfoArrayFind(&g->rows, area->firstRow, &b);
    // At the sheet's end the range runs to the last record, so no search is made for a row beyond
    // MaxRow.
    if (area->lastRow >= MaxRow)
        e = g->rows.count;
    else
        RowInfoArrayFind(&g->rows, area->lastRow + 1, &e);
    // Going backwards keeps the indexes still to be deleted valid.
    for (i32 i = e - 1; i >= b; --i) RowInfoArrayDelete(&g->rows, i);
}

// Takes the column properties off the span without shifting other columns. A run 2 to 10 with the
// span 4 to 6 is split into 2 to 3 and 7 to 10. The walk goes backwards, so insertions and
// deletions do not move the runs still to come.
void DeleteColumnRunsInArea(SheetGrid* g, const Area* area) {
    i32 c1 = area->firstColumn, c2 = area->lastColumn;
    for (i32 i = g->columnRuns.count - 1; i >= 0; --i) {
        ColumnRun* r = g->columnRuns.data[i];
        if (r->last < c1 || r->first > c2) continue;
        if (r->first < c1 && r->last > c2) {
            ColumnRun* right = NewColumnRun();
            if (right == nullptr) return;
            *right = *r;
            right->first = c2 + 1;
            // The right part is inserted before the left one is shortened, so when memory runs out
            // the run is still whole.
            if (!ColumnRunArrayInsert(&g->columnRuns, i + 1, right)) {
                FreeColumnRun(&right);
                return;
            }
            r->last = c1 - 1;
        } else if (r->first < c1) {
            r->last = c1 - 1;
        } else if (r->last > c2) {
            r->first = c2 + 1;
        } else {
            ColumnRunArrayDelete(&g->columnRuns, i);
        }
    }
}

// Every row of the span gets a record in rows with its hidden flag set to
// hidden, its other properties those GetRowRecord gives.  One merge walk
// over the records, so that records past the span are moved once, not once
// for every row given a record; without the room for it, row by row.
static void SetRowsHiddenInSpan(SheetGrid* g, RowInfoArray* rows, const i32 span[2], u32 hidden) {
    if (span[0] > span[1]) return;
    RowInfoArray out{};
    // The reserved size covers the worst case, where no row of the span has a record yet, so the
    // appends below need no check.
    if (!RowInfoArrayReserve(&out, rows->count + (span[1] - span[0] + 1))) {
        for (i32 r = span[0]; r <= span[1]; ++r) {
            RowProps p;
            GetRowRecord(g, r, &p);
            p.hidden = hidden;
            if (!RowInfoArraySet(rows, r, &p)) return;
        }
        return;
    }
    i32 i = 0;
    for (; i < rows->count && rows->data[i]->row < span[0]; ++i) RowInfoArrayAppend(&out, rows->data[i]);
    bool failed = false;
    for (i32 r = span[0]; r <= span[1]; ++r) {
        if (i < rows->count && rows->data[i]->row == r) {
            RowInfo* rec = rows->data[i++];
            // When rows is a separate list, its record is refreshed from the grid first, so height
            // and format follow the grid and only the hidden flag is set here.
            if (rows != &g->rows) {
                // The properties come from the grid's own record of the row.
                RowProps p;
                GetRowRecord(g, r, &p);
                rec->props = p;
            }
            rec->props.hidden = hidden;
            RowInfoArrayAppend(&out, rec);
            continue;
        }
        RowInfo* rec = failed ? nullptr : NewRowInfo();
        if (rec == nullptr) {
            failed = true; // the rows left keep their records as they were
            continue;
        }
        rec->row = r;
        GetRowRecord(g, r, &rec->props);
        rec->props.hidden = hidden;
        RowInfoArrayAppend(&out, rec);
    }
    for (; i < rows->count; ++i) RowInfoArrayAppend(&out, rows->data[i]);
    // Releases only the old pointer array, because its records now belong to out. It must wait
    // until here: while rows is the grid's own list, GetRowRecord still searches it during the
    // walk.
    GrowArrayClearPlain(rows, 1);
    *rows = out;
}

void ShowRowsInSpan(SheetGrid* g, RowInfoArray* rows, const i32 span[2]) { SetRowsHiddenInSpan(g, rows, span, 0); }

void HideRowsInSpan(SheetGrid* g, const i32 span[2]) { SetRowsHiddenInSpan(g, &g->rows, span, 1); }

// Rewrites the records of rows from..to in one merge walk: records that the
// new default makes redundant go, rows without a record get one that keeps
// their old visibility.  toHidden is the new default.
static void RebaseRows(SheetGrid* g, i32 from, i32 to, u32 toHidden) {
    // An empty range is allowed and does nothing, which the calls for the rows outside a span rely
    // on. The flag rowsHiddenByDefault is not changed here, so the caller has to set it to match
    // toHidden.
    if (from > to) return;
    // Reserved in full first, so that no append below can fail and lose a
    // record; without the room nothing changes.
    RowInfoArray out{};
    if (!RowInfoArrayReserve(&out, g->rows.count + (to - from + 1))) return;
    RowInfoArray* in = &g->rows;
    i32 i = 0;
    for (; i < in->count && in->data[i]->row < from; ++i) RowInfoArrayAppend(&out, in->data[i]);
    for (i32 r = from; r <= to; ++r) {
        if (i < in->count && in->data[i]->row == r) {
            RowInfo* rec = in->data[i++];
            const RowProps* p = &rec->props;
            // A record goes only when it says nothing beyond the default: standard height, no
            // format, and the visibility of the new default. Going to hidden for rows 0 to 4, a
            // plain hidden record at row 2 is freed, and rows 0, 1, 3 and 4 get shown records.
            if (p->height == g->defaultRowHeight && p->customHeight == g->defaultRowCustomHeight &&
                p->customFormat == 0 && p->format == 0 && (p->hidden != 0) == (toHidden != 0)) {
                FreeRowInfo(&rec);
                continue;
            }
            RowInfoArrayAppend(&out, rec);
            continue;
        }
        RowInfo* rec = NewRowInfo();
        if (rec == nullptr) continue;
        rec->row = r;
        rec->props.height = g->defaultRowHeight;
        rec->props.customHeight = g->defaultRowCustomHeight;
        rec->props.hidden = toHidden ? 0 : 1;
        RowInfoArrayAppend(&out, rec);
    }
    for (; i < in->count; ++i) RowInfoArrayAppend(&out, in->data[i]);
    GrowArrayClearPlain(in, 1);
    *in = out;
}

void RebaseRowsToHiddenDefault(SheetGrid* g, i32 from, i32 to) { RebaseRows(g, from, to, 1); }
void RebaseRowsToShownDefault(SheetGrid* g, i32 from, i32 to) { RebaseRows(g, from, to, 0); }

// Rows within the span keep their records untouched. A span that starts at row 0 or ends at MaxRow
// leaves one side empty, such as 0 to -1, and RebaseRows passes over it.
void RebaseRowsOutsideToHiddenDefault(SheetGrid* g, const i32 span[2]) {
    RebaseRows(g, span[1] + 1, MaxRow, 1);
    RebaseRows(g, 0, span[0] - 1, 1);
}

void RebaseRowsOutsideToShownDefault(SheetGrid* g, const i32 span[2]) {
    RebaseRows(g, span[1] + 1, MaxRow, 0);
    RebaseRows(g, 0, span[0] - 1, 0);
}
