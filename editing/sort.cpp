// The sort of a range.  Lines are the rows of a row sort and the columns of
// a column sort; a key picks a column (row) by its offset in the range.
//
// The comparison reads the key cells through a table of cell pointers made
// once per sort (one per line and key, null for an empty cell), so a sort
// of a million lines does not search the cell store at every comparison.
// Cells are moved by changing their position and re-sorting only the
// stretch of the store that the range's rows cover.
#include "editing/sort.h"

#include <algorithm>
#include <vector>

#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/refoffset.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/locale.h"
#include "platform/wcrt.h"

i32 SortBook = -1;
i32 SortSheet = -1;

namespace {

constexpr u32 SortUndoWhat = 839;

i32 Rank(const CellValue& v) {
    switch (v.tag) {
        case ValEmpty: return 0;
        case ValNumber: return 1;
        case ValString: return 2;
        case ValBoolean: return 3;
        case ValError: return 4;
        default: return -1;
    }
}

i32 Sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

i32 CompareTexts(const char16_t* a, const char16_t* b, i32 matchCase) {
    a = a != nullptr ? a : u"";
    b = b != nullptr ? b : u"";
    const DWORD flags = SORT_STRINGSORT | (matchCase ? 0 : NORM_IGNORECASE);
    const int r = CompareStringW(LOCALE_USER_DEFAULT, flags, a, -1, b, -1);
    if (r != 0) return r - 2;
    return Sign(matchCase ? wcscmp(a, b) : _wcsicmp(a, b));
}

// A cell that counts for the sort: not empty.
const Cell* Present(const Cell* c) { return c != nullptr && !CellIsEmpty(c) ? c : nullptr; }

struct SortJob {
    const SortSpec* spec;
    i32 lines;
    std::vector<const Cell*> keyCells; // lines × keys
    i32 keyCount;
};

i32 CompareLines(const SortJob& job, i32 a, i32 b) {
    for (i32 k = 0; k < job.keyCount; ++k) {
        const Cell* A = job.keyCells[size_t(a) * job.keyCount + k];
        const Cell* B = job.keyCells[size_t(b) * job.keyCount + k];
        if (A != nullptr && B == nullptr) return -1;
        if (A == nullptr && B != nullptr) return 1;
        if (A == nullptr) continue;
        const i32 r = CompareCellValues(A, B, job.spec->matchCase);
        if (r != 0) return job.spec->keys.data[k]->descending ? -r : r;
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

// The lines' range with the header left out.
Area Body(const SortSpec* spec) {
    Area a = spec->range;
    if (spec->hasHeader) {
        if (spec->byColumns)
            ++a.firstColumn;
        else
            ++a.firstRow;
    }
    return a;
}

// The cell of line (offset) and key position (offset) of a row or column
// sort.
Cell* CellOf(const SheetGrid* g, const SortSpec* spec, const Area& body, i32 line, i32 key) {
    return spec->byColumns ? FindCell(g, body.firstRow + key, body.firstColumn + line)
                           : FindCell(g, body.firstRow + line, body.firstColumn + key);
}

void BringKeysUpToDate(i32 book, i32 sheet, SheetGrid* g, const SortSpec* spec, const Area& body, i32 lines) {
    for (i32 k = 0; k < spec->keys.count; ++k)
        for (i32 l = 0; l < lines; ++l) {
            Cell* c = CellOf(g, spec, body, l, spec->keys.data[k]->offset);
            if (c != nullptr && CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(book, sheet, c);
        }
}

void MoveComments(i32 book, i32 sheet, SheetGrid* g, const SortSpec* spec, const Area& body,
                  const std::vector<i32>& newOffset) {
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType != ObjComment || !AreaContainsCell(&body, o->noteRow, o->noteColumn)) continue;
        const i32 off = spec->byColumns ? o->noteColumn - body.firstColumn : o->noteRow - body.firstRow;
        if (newOffset[size_t(off)] == off) continue;
        if (spec->byColumns)
            o->noteColumn = body.firstColumn + newOffset[size_t(off)];
        else
            o->noteRow = body.firstRow + newOffset[size_t(off)];
        Host.AnchorBesideCell(book, sheet, o, o->rect.right - o->rect.left - 1, o->rect.bottom - o->rect.top - 1);
        Host.LayoutObjectRect(book, sheet, o);
    }
}

// Gives every cell of the body its new line and re-sorts the touched
// stretch of the store.
void MoveCells(i32 book, i32 sheet, SheetGrid* g, const SortSpec* spec, const Area& body,
               const std::vector<i32>& newOffset) {
    i32 begin = 0, end = 0;
    FindCellIndex(&g->cells, body.firstRow, body.firstColumn, &begin);
    FindCellIndex(&g->cells, body.lastRow + 1, 0, &end);
    i32 first = -1, last = -1;
    for (i32 i = begin; i < end; ++i) {
        Cell* c = g->cells.data[i];
        if (c->column < body.firstColumn || c->column > body.lastColumn) continue;
        const i32 off = spec->byColumns ? c->column - body.firstColumn : c->row - body.firstRow;
        const i32 to = newOffset[size_t(off)];
        if (to == off) continue;
        const i32 d = to - off;
        if (spec->byColumns)
            c->column = u16(c->column + d);
        else
            c->row += d;
        if (first < 0) first = i;
        last = i;
        if (!CellHasFormula(c)) continue;
        const PrecedentRefArray* prec = CellPrecedents(c);
        if (prec == nullptr || prec->count == 0) continue;
        OffsetFormulaReferences(OffsetSort, &CellFormulaPart(c)->tokens, book, book, spec->byColumns ? 0 : d,
                                spec->byColumns ? d : 0, nullptr, 0, 0);
        if (IsWorksheet(SheetAt(book, sheet))) ScanFormulaPrecedents(c);
        c->calcState = CalcNeeded;
    }
    if (first < 0) return;
    std::sort(g->cells.data + first, g->cells.data + last + 1,
              [](const Cell* a, const Cell* b) { return CompareCells(a, b) < 0; });
}

// The key cells of every line: one walk over the body's cells for a row
// sort, a search per cell for a column sort.
void FillKeyCells(const SheetGrid* g, const SortSpec* spec, const Area& body, SortJob* job) {
    const i32 keys = job->keyCount;
    if (spec->byColumns) {
        for (i32 k = 0; k < keys; ++k)
            for (i32 l = 0; l < job->lines; ++l)
                job->keyCells[size_t(l) * keys + k] = Present(CellOf(g, spec, body, l, spec->keys.data[k]->offset));
        return;
    }
    i32 begin = 0, end = 0;
    FindCellIndex(&g->cells, body.firstRow, body.firstColumn, &begin);
    FindCellIndex(&g->cells, body.lastRow + 1, 0, &end);
    for (i32 i = begin; i < end; ++i) {
        const Cell* c = g->cells.data[i];
        const i32 offset = c->column - body.firstColumn;
        for (i32 k = 0; k < keys; ++k)
            if (spec->keys.data[k]->offset == offset)
                job->keyCells[size_t(c->row - body.firstRow) * keys + k] = Present(c);
    }
}

i32 LineKind(const SheetGrid* g, i32 book, i32 sheet, const Area& r, i32 byColumns, i32 line) {
    const i32 n = byColumns ? AreaRowCount(&r) : AreaColumnCount(&r);
    i32 kind = -1;
    for (i32 i = 0; i < n; ++i) {
        Cell* c = byColumns ? FindCell(g, r.firstRow + i, r.firstColumn + line)
                            : FindCell(g, r.firstRow + line, r.firstColumn + i);
        if (c != nullptr && CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(book, sheet, c);
        const i32 k = c == nullptr ? 0 : c->value.tag == ValNumber ? 1 : c->value.tag == ValString ? 2 : 0;
        if (kind < 0)
            kind = k;
        else if (k != kind)
            return 0;
    }
    return kind < 0 ? 0 : kind;
}

} // namespace

i32 CompareCellValues(const Cell* a, const Cell* b, i32 matchCase) {
    const i32 ra = Rank(a->value), rb = Rank(b->value);
    if (ra < 0 || rb < 0) return 0;
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
        case 1: return a->value.number < b->value.number ? -1 : a->value.number > b->value.number ? 1 : 0;
        case 2: return CompareTexts(a->value.text, b->value.text, matchCase);
        case 3: return i32(a->value.boolean != 0) - i32(b->value.boolean != 0);
        default: return 0;
    }
}

void InitSortRange(i32 book, i32 sheet) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    Area a = g->selection;
    Area region{};
    if (IsSingleCellArea(&a) && ExpandToCurrentRegion(g, a.firstRow, a.firstColumn, &region)) a = region;
    ClipAreaToUsedCells(g, &a);
    g->sortRequest.range = a;
}

void GuessSortHeader(i32 book, i32 sheet) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    SortSpec* spec = &g->sortRequest;
    const Area& r = spec->range;
    const i32 lines = spec->byColumns ? AreaColumnCount(&r) : AreaRowCount(&r);
    if (lines < 2) {
        spec->hasHeader = 0;
        return;
    }
    spec->hasHeader =
        LineKind(g, book, sheet, r, spec->byColumns, 0) != LineKind(g, book, sheet, r, spec->byColumns, 1);
}

void GuessSortHeaderActive() {
    if (const Workbook* b = ActiveBook()) GuessSortHeader(CurrentBook, b->activeSheet);
}

i32 SortRange(i32 book, i32 sheet) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    const SortSpec* spec = &g->sortRequest;
    if (AreaMeetsMergedCells(g, &spec->range, 1) || WarnIfAreaMeetsArray(g, &spec->range)) return 0;
    const Area body = Body(spec);
    const i32 count = spec->byColumns ? AreaColumnCount(&body) : AreaRowCount(&body);
    const i32 lines = count > 0 ? count : 0;
    // The tables are made before anything changes, so that running out of
    // memory leaves the sheet as it was and pushes nothing.
    SortJob job{spec, lines, {}, spec->keys.count};
    std::vector<i32> index, newOffset;
    try {
        job.keyCells.resize(size_t(lines) * size_t(job.keyCount));
        index.resize(size_t(lines));
        newOffset.resize(size_t(lines));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!PushRangeUndo(UndoSort, book, sheet, &spec->range, SortUndoWhat)) return 0;
    Host.EnableUndoButton();
    if (lines >= 2) {
        BringKeysUpToDate(book, sheet, g, spec, body, lines);
        FillKeyCells(g, spec, body, &job);
        SortBook = book;
        SortSheet = sheet;
        for (i32 i = 0; i < lines; ++i) index[size_t(i)] = i;
        std::sort(index.begin(), index.end(), [&job](i32 a, i32 b) { return CompareLines(job, a, b) < 0; });
        for (i32 p = 0; p < lines; ++p) newOffset[size_t(index[size_t(p)])] = p;
        MoveCells(book, sheet, g, spec, body, newOffset);
        MoveComments(book, sheet, g, spec, body, newOffset);
        SortBook = SortSheet = -1;
    }
    DeleteHyperlinksInArea(g, &spec->range, 0);
    RecalcAfterRangeChange(book, sheet, &spec->range);
    const Workbook* b = BookAt(book);
    if (book == CurrentBook && b != nullptr && b->activeSheet == sheet) {
        Host.InvalidateGridRect();
        Host.UpdateFormulaBar();
    }
    MarkWorkbookDirty(book);
    return 1;
}

i32 SortActiveSheet() {
    const Workbook* b = ActiveBook();
    return b != nullptr ? SortRange(CurrentBook, b->activeSheet) : 0;
}
