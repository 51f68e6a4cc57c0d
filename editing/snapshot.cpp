// Range snapshots: capture, and pasting back with the paste modes and
// operations.
#include "editing/snapshot.h"

#include <algorithm>

#include "editing/cellhelpers.h"
#include "editing/shiftcells.h"
#include "editing/snapshotobjects.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "model/textrecognition.h"
#include "model/tokens.h"
#include "model/appoptions.h"
#include "model/cellinput.h"
#include "model/host.h"
#include "model/refoffset.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

i32 Meets(const Area* a, const Area* b) {
    return a->firstRow <= b->lastRow && a->lastRow >= b->firstRow && a->firstColumn <= b->lastColumn &&
           a->lastColumn >= b->firstColumn;
}

// How a capture places what it copies: a visible-only capture moves every
// position up and left by the hidden rows and columns before it.
struct CaptureFrame {
    const Workbook* book;
    const SheetGrid* grid;
    Area area;
    i32 visibleOnly;
};

i32 HiddenRowsBefore(const CaptureFrame* f, i32 row) {
    return row > f->area.firstRow ? CountHiddenRows(f->grid, f->area.firstRow, row - 1) : 0;
}
i32 HiddenColumnsBefore(const CaptureFrame* f, i32 col) {
    return col > f->area.firstColumn ? CountHiddenColumns(f->grid, f->area.firstColumn, col - 1) : 0;
}
i32 RowHiddenIn(const CaptureFrame* f, i32 row) { return IsRowHidden(f->grid, row); }
i32 ColumnHiddenIn(const CaptureFrame* f, i32 col) { return IsColumnHiddenOrZero(f->book, f->grid, col); }

// Cuts an Area to the captured area and, visible-only, moves it; 0 when it
// does not meet the area or, visible-only, all its rows or columns are
// hidden.
i32 PlaceArea(const CaptureFrame* f, Area* a) {
    if (!IntersectAreas(a, &f->area, a)) return 0;
    if (!f->visibleOnly) return 1;
    const i32 rows = AreaRowCount(a), cols = AreaColumnCount(a);
    if (CountHiddenRows(f->grid, a->firstRow, a->lastRow) >= rows) return 0;
    if (CountHiddenColumns(f->grid, a->firstColumn, a->lastColumn) >= cols) return 0;
    const i32 lastRowShift = HiddenRowsBefore(f, a->lastRow) + RowHiddenIn(f, a->lastRow);
    const i32 lastColShift = HiddenColumnsBefore(f, a->lastColumn) + ColumnHiddenIn(f, a->lastColumn);
    a->firstRow -= HiddenRowsBefore(f, a->firstRow);
    a->firstColumn -= HiddenColumnsBefore(f, a->firstColumn);
    a->lastRow -= lastRowShift;
    a->lastColumn -= lastColShift;
    return 1;
}

// The placed copies of the Areas of one list entry; 0 when none is left.
i32 PlaceAreaList(const CaptureFrame* f, const AreaArray* src, AreaArray* out) {
    for (i32 i = 0; i < src->count; ++i) {
        Area a = *src->data[i];
        if (PlaceArea(f, &a) && !AreaArrayAppendCopy(out, &a)) return -1;
    }
    return out->count;
}

i32 CaptureCells(const CaptureFrame* f, i32 sheetProtected, RangeSnapshot* snap) {
    const SheetGrid* g = f->grid;
    const Area* area = &f->area;
    // The copies go into no sheet: no formula of a sheet changes.
    FormulaChangeScope unchanged(-1, -1, nullptr);
    i32 i = 0;
    FindCellIndex(&g->cells, area->firstRow, area->firstColumn, &i);
    for (; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->row > area->lastRow) break;
        if (c->column < area->firstColumn || c->column > area->lastColumn) continue;
        if (f->visibleOnly && (RowHiddenIn(f, c->row) || ColumnHiddenIn(f, c->column))) continue;
        Cell* copy = NewCell();
        if (copy == nullptr) return 0;
        CopyCell(copy, c);
        if (PrecedentRefArray* p = CellPrecedents(copy)) PrecedentRefArrayClear(p, 1);
        const CellFormat* fmt =
            c->format < u32(f->book->cellFormats.count) ? f->book->cellFormats.data[c->format] : nullptr;
        if (sheetProtected && fmt != nullptr && IsCellFormatFormulaHidden(fmt)) ClearCellFormulaGroup(copy);
        if (f->visibleOnly) {
            const i32 dRow = -HiddenRowsBefore(f, c->row), dCol = -HiddenColumnsBefore(f, c->column);
            copy->row += dRow;
            copy->column = u16(copy->column + dCol);
            if ((dRow != 0 || dCol != 0) && CellHasFormula(copy)) {
                CellFormula* part = CellFormulaPart(copy);
                OffsetFormulaReferences(&part->tokens,
                                        {.sourceBook = snap->book, .targetBook = snap->book, .dRow = dRow, .dCol = dCol});
            }
        }
        if (!CellArrayAppend(&snap->cells, copy)) {
            FreeCell(&copy);
            return 0;
        }
    }
    return 1;
}

template <class R>
i32 CaptureAreaRecords(const CaptureFrame* f, const GrowArray<R*>* src, GrowArray<R*>* out, R* (*make)(),
                       void (*copy)(R*, const R*), void (*release)(R**)) {
    for (i32 i = 0; i < src->count; ++i) {
        R* entry = make();
        if (entry == nullptr) return 0;
        copy(entry, src->data[i]);
        AreaArrayClear(&entry->areas, 1);
        const i32 placed = PlaceAreaList(f, &src->data[i]->areas, &entry->areas);
        if (placed == 0) {
            release(&entry);
            continue;
        }
        if (placed < 0 || !GrowArrayAppend(out, entry)) {
            release(&entry);
            return 0;
        }
    }
    return 1;
}

i32 CaptureLists(const CaptureFrame* f, u32 what, RangeSnapshot* snap) {
    const SheetGrid* g = f->grid;
    if (what & SnapArrayFormulas) {
        for (i32 i = 0; i < g->arrayFormulas.count; ++i) {
            Area a = g->arrayFormulas.data[i]->area;
            if (!PlaceArea(f, &a)) continue;
            ArrayFormula* af = NewArrayFormula();
            if (af == nullptr) return 0;
            af->area = a;
            if (!ArrayFormulaArrayAppend(&snap->arrayFormulas, af)) {
                FreeArrayFormula(&af);
                return 0;
            }
        }
    }
    if ((what & SnapValidations) && !CaptureAreaRecords(f, &g->validations, &snap->validations, NewDataValidation,
                                                        CopyDataValidation, FreeDataValidation))
        return 0;
    if ((what & SnapCondFormats) &&
        !CaptureAreaRecords(f, &g->condFormats, &snap->condFormats, NewCondFormat, CopyCondFormat, FreeCondFormat))
        return 0;
    if (what & SnapMergedAreas) {
        for (i32 i = 0; i < g->mergedAreas.count; ++i) {
            Area a = *g->mergedAreas.data[i];
            if (PlaceArea(f, &a) && !AreaArrayAppendCopy(&snap->mergedAreas, &a)) return 0;
        }
    }
    if ((what & SnapRowRecords) && !CopyRowRecordsInArea(&snap->rowRecords, g, &f->area)) return 0;
    if (what & SnapColumnRuns) {
        // Only columns with a run of their own; the others have the defaults.
        for (i32 i = 0; i < g->columnRuns.count; ++i) {
            const ColumnRun* r = g->columnRuns.data[i];
            const i32 first = r->first > f->area.firstColumn ? r->first : f->area.firstColumn;
            const i32 last = r->last < f->area.lastColumn ? r->last : f->area.lastColumn;
            if (first <= last && !ColumnRunArrayAddRun(&snap->columnRuns, first, last, &r->props)) return 0;
        }
        ColumnRunArrayMerge(&snap->columnRuns);
    }
    if (what & SnapHyperlinks) {
        for (i32 i = 0; i < g->hyperlinks.count; ++i) {
            const Hyperlink* h = g->hyperlinks.data[i];
            if (h->kind != 1 || !Meets(&h->area, &f->area)) continue;
            Hyperlink* copy = NewHyperlink();
            if (copy == nullptr) return 0;
            CopyHyperlink(copy, h);
            if (!GrowArrayAppend(&snap->hyperlinks, copy)) {
                FreeHyperlink(&copy);
                return 0;
            }
        }
    }
    return 1;
}

} // namespace

i32 CaptureRangeSnapshot(RangeSnapshot* snap, i32 book, i32 sheet, const Area* area, u32 visibleOnly, u32 what) {
    ReleaseRangeSnapshot(snap);
    snap->book = book;
    snap->sheet = sheet;
    snap->area = *area;
    snap->visibleOnly = visibleOnly;
    snap->firstAddedObject = -1;
    const Sheet* s = SheetAt(book, sheet);
    const SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return 1;
    const CaptureFrame frame{BookAt(book), g, *area, visibleOnly != 0};
    if ((what & SnapCells) && !CaptureCells(&frame, s->isProtected != 0, snap)) return 0;
    if (!CaptureLists(&frame, what, snap)) return 0;
    if (!CaptureSnapshotObjects(snap, g, area, visibleOnly, what)) return 0;
    if (visibleOnly) {
        snap->area.lastRow -= CountHiddenRows(g, area->firstRow, area->lastRow);
        snap->area.lastColumn -= CountHiddenColumns(g, area->firstColumn, area->lastColumn);
    }
    return 1;
}

i32 PushRangeUndo(i32 code, i32 book, i32 sheet, const Area* area, u32 what) {
    if (!PushSheetUndo(book, sheet, code)) return 0;
    return CaptureRangeSnapshot(&UndoRecordArrayLast(&UndoStack)->snapshot, book, sheet, area, 0, what);
}

i32 MergeConnectorRules(ConnectorRuleArray* dst, const ConnectorRuleArray* src) {
    for (i32 i = 0; i < src->count; ++i) {
        const ConnectorRule* rule = src->data[i];
        ConnectorRule* same = ConnectorRuleArrayFind(dst, rule->connectorShape);
        if (same != nullptr) {
            CopyConnectorRule(same, rule);
            continue;
        }
        ConnectorRule* copy = NewConnectorRule();
        if (copy == nullptr) return 0;
        CopyConnectorRule(copy, rule);
        if (!GrowArrayAppend(dst, copy)) {
            FreeConnectorRule(&copy);
            return 0;
        }
    }
    return 1;
}

i32 CellFormatIndexAt(i32 book, i32 sheet, i32 row, i32 col) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    return g != nullptr ? GetCellFormatIndex(g, row, col) : 0;
}

namespace {

// The format a position has without a cell: its column run's, else its row
// record's when that carries one, else 0.
i32 PositionDefaultFormat(const ColumnRunArray* runs, const RowInfoArray* rows, i32 row, i32 col) {
    if (const ColumnProps* p = ColumnRunArrayGetOrNull(runs, col)) return p->format;
    if (const RowProps* r = RowInfoArrayGet(rows, row); r != nullptr && r->customFormat) return i32(r->format);
    return 0;
}

const Cell* SnapshotCellAt(const RangeSnapshot* snap, i32 row, i32 col) {
    i32 index = 0;
    return FindCellIndex(&snap->cells, row, col, &index) ? snap->cells.data[index] : nullptr;
}

// A cell format of the source workbook as an index of the destination's
// list (the same index within one workbook).
i32 TranslateFormat(i32 fromBook, i32 toBook, i32 index) { return TranslateCellFormat(fromBook, index, toBook); }

const CellFormat* FormatOf(const Workbook* b, i32 index) {
    return index >= 0 && index < b->cellFormats.count ? b->cellFormats.data[index] : nullptr;
}

// The number a value stands for in a paste operation: empty is 0, a text
// counts when it reads as a number; 0 for anything else.
i32 OperandNumber(const CellValue* v, double* out) {
    *out = 0;
    if (v == nullptr || v->tag == ValEmpty) return 1;
    if (v->tag == ValNumber) return *out = v->number, 1;
    if (v->tag == ValString) return ParseNumberText(v->text, out) != 0;
    return 0;
}

u8 OperatorToken(i32 operation) {
    switch (operation) {
        case PasteOpAdd: return tAdd;
        case PasteOpSubtract: return tSub;
        case PasteOpMultiply: return tMul;
        default: return tDiv;
    }
}

void AppendTokens(ByteBuf* out, const TokenArray* t) { ByteBufAppendBytes(out, t->bytes.data, t->tokenBytes); }
void AppendExtra(ByteBuf* out, const TokenArray* t) {
    ByteBufAppendBytes(out, t->bytes.data + t->tokenBytes, t->extraBytes);
}
void AppendNumberToken(ByteBuf* out, double x) {
    ByteBufAppendByte(out, tNum);
    ByteBufAppendBytes(out, &x, 8);
}

// Replaces the scratch cell's formula by tokens assembled in parts.
void SetAssembledFormula(Cell* scratch, ByteBuf* bytes, i32 tokenBytes) {
    TokenArray t{};
    t.tokenBytes = tokenBytes;
    t.extraBytes = bytes->count - tokenBytes;
    t.bytes = *bytes;
    SetCellFormula(scratch, &t);
    ByteBufClear(bytes, 1);
}

// The arithmetic of a paste operation on the scratch cell (which holds the
// pasted content), against D, the cell stored at the destination.
void ApplyOperation(Cell* scratch, const Cell* D, i32 what, i32 operation) {
    const u8 op = OperatorToken(operation);
    const bool dFormula = D != nullptr && CellHasFormula(D);
    const bool sFormula = CellHasFormula(scratch) && what != PasteValues && what != PasteValuesAndFormats;
    double d = 0;
    const bool dNumber = OperandNumber(D != nullptr ? &D->value : nullptr, &d) != 0;
    auto keepD = [&] {
        ClearCellFormulaGroup(scratch);
        CopyValue(&scratch->value, D != nullptr ? &D->value : nullptr);
    };
    ByteBuf bytes{};
    if (!sFormula) {
        double s = 0;
        if (!OperandNumber(&scratch->value, &s)) return keepD();
        if (dFormula) {
            const TokenArray* dt = CellTokens(D);
            AppendTokens(&bytes, dt);
            ByteBufAppendByte(&bytes, tParen);
            AppendNumberToken(&bytes, s);
            ByteBufAppendByte(&bytes, op);
            const i32 tokenBytes = bytes.count;
            AppendExtra(&bytes, dt);
            SetAssembledFormula(scratch, &bytes, tokenBytes);
            CopyValue(&scratch->value, &D->value);
            return;
        }
        if (!dNumber) return keepD();
        ClearCellFormulaGroup(scratch);
        double r = 0;
        switch (operation) {
            case PasteOpAdd: r = d + s; break;
            case PasteOpSubtract: r = d - s; break;
            case PasteOpMultiply: r = d * s; break;
            default:
                if (s == 0) return SetErrDivZero(&scratch->value);
                r = d / s;
                break;
        }
        SetNumber(&scratch->value, r);
        return;
    }
    TokenArray source{};
    CopyTokenArray(&source, CellTokens(scratch));
    if (dFormula) {
        const TokenArray* dt = CellTokens(D);
        AppendTokens(&bytes, dt);
        ByteBufAppendByte(&bytes, tParen);
        AppendTokens(&bytes, &source);
        ByteBufAppendByte(&bytes, tParen);
        ByteBufAppendByte(&bytes, op);
        const i32 tokenBytes = bytes.count;
        AppendExtra(&bytes, dt);
        AppendExtra(&bytes, &source);
        SetAssembledFormula(scratch, &bytes, tokenBytes);
    } else if (!dNumber) {
        keepD();
    } else {
        AppendNumberToken(&bytes, d);
        AppendTokens(&bytes, &source);
        ByteBufAppendByte(&bytes, tParen);
        ByteBufAppendByte(&bytes, op);
        const i32 tokenBytes = bytes.count;
        AppendExtra(&bytes, &source);
        SetAssembledFormula(scratch, &bytes, tokenBytes);
    }
    InitTokenArray(&source);
}

// Step 3 of a cell paste for the modes that take the source's content.
void TakeSourceContent(Cell* scratch, const Cell* src, const RangeSnapshot* snap, i32 book, i32 sheet, i32 sr, i32 sc,
                       i32 dr, i32 dc, i32 transpose, i32 cut) {
    if (!CellHasFormula(src)) {
        CopyCell(scratch, src);
        ClearCellFormulaGroup(scratch);
        SetCellDisplayText(scratch, nullptr);
        return;
    }
    const Sheet* from = SheetAt(snap->book, snap->sheet);
    if (from != nullptr && IsMacroSheet(from) && IsWorksheet(SheetAt(book, sheet))) {
        // A macro sheet's formula may use what a worksheet cannot hold: it
        // arrives as its text when that text reads as plain text.
        const char16_t* text = FormulaToText(CurrentLanguage, snap->book, CellTokens(src), sr, sc, sr, sc, 0);
        if (text != nullptr && ParseCellInput({CurrentLanguage, book, sheet, dr, dc, 1}, text) == CellInputText) {
            SetString(&scratch->value, text);
            return;
        }
    }
    CopyValue(&scratch->value, &src->value);
    TokenArray tokens{};
    CopyTokenArray(&tokens, CellTokens(src));
    if (dr != sr || dc != sc || book != snap->book || transpose) {
        const Area* region = &snap->area;
        if (transpose) {
            // The block's pasted corner, and its offset from the copied one.
            const i32 anchorRow = dr - (sc - region->firstColumn), anchorColumn = dc - (sr - region->firstRow);
            OffsetFormulaReferences(&tokens, {.mode = OffsetTranspose,
                                              .sourceBook = snap->book,
                                              .targetBook = book,
                                              .dRow = anchorRow - region->firstRow,
                                              .dCol = anchorColumn - region->firstColumn,
                                              .region = region,
                                              .anchorRow = anchorRow,
                                              .anchorColumn = anchorColumn});
        } else
            OffsetFormulaReferences(&tokens, {.mode = cut ? OffsetCut : OffsetCopy,
                                              .sourceBook = snap->book,
                                              .targetBook = book,
                                              .dRow = dr - sr,
                                              .dCol = dc - sc,
                                              .region = region});
    }
    SetCellFormula(scratch, &tokens);
    InitTokenArray(&tokens);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (const ArrayFormula* af = ArrayFormulaArrayFindAnchor(&snap->arrayFormulas, sr, sc)) {
        i32 rows = AreaRowCount(&af->area), cols = AreaColumnCount(&af->area);
        if (transpose) {
            const i32 t = rows;
            rows = cols;
            cols = t;
        }
        ArrayFormula* copy = NewArrayFormula();
        if (copy != nullptr) {
            copy->area = Area{dr, dr + rows - 1, dc, dc + cols - 1};
            if (!ArrayFormulaArrayAppend(&g->arrayFormulas, copy)) FreeArrayFormula(&copy);
        }
    }
}

void MarkChangedAndRepaint(i32 book, i32 sheet, i32 sizesPasted) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    b->dirty = 1;
    if (book != CurrentBook || b->activeSheet != sheet) return;
    if (sizesPasted) {
        Host.RefreshMainWindow();
    } else {
        Host.InvalidateGridRect();
        Host.MarkScrollRangesDirty();
    }
    if (AppUiState.cellEditMode != 0) Host.CancelCellEdit();
}

// While a tile of a plain paste is pasted, its cells are collected here
// (in row-then-column order) and merged into the store in one pass, so
// that a large paste does not insert cell by cell into the sorted store.
CellArray* PasteBatch = nullptr;
// The snapshot cell being pasted in such a tile (no search for it).
const Cell* PasteSource = nullptr;

// Deletes the stored cells of T; with skipBlanks only those whose snapshot
// position holds a cell.
void DeleteCellsOfTile(SheetGrid* g, const Area* T, const RangeSnapshot* snap, i32 skipBlanks) {
    const i32 last = T->lastRow < LastUsedRow(g) ? T->lastRow : LastUsedRow(g);
    for (i32 r = T->firstRow; r <= last; ++r) {
        i32 begin = 0, end = 0;
        RowCellRange(g, r, T->firstColumn, T->lastColumn, &begin, &end);
        for (i32 i = end - 1; i >= begin; --i) {
            const Cell* c = g->cells.data[i];
            if (skipBlanks && SnapshotCellAt(snap, snap->area.firstRow + (c->row - T->firstRow),
                                             snap->area.firstColumn + (c->column - T->firstColumn)) == nullptr)
                continue;
            CellArrayDelete(&g->cells, i);
        }
    }
}

} // namespace

void PasteSnapshotCell(const RangeSnapshot* snap, i32 what, i32 sr, i32 sc, i32 book, i32 sheet, i32 dr, i32 dc,
                       i32 recalc, i32 operation, i32 skipBlanks, i32 transpose, i32 cut, u32 mask) {
    (void)mask; // comments are pasted once the sheet holds drawing objects
    if (what == PasteComments || what == PasteValidation) return;
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr || dr < 0 || dr > MaxRow || dc < 0 || dc > MaxColumn) return;
    const i32 snapDefault = PositionDefaultFormat(&snap->columnRuns, &snap->rowRecords, sr, sc);
    const Cell* src = PasteSource != nullptr ? PasteSource : SnapshotCellAt(snap, sr, sc);
    // A batched tile was emptied first: nothing is stored at the position.
    const Cell* D = PasteBatch != nullptr ? nullptr : FindCell(g, dr, dc);
    Cell* scratch = NewCell();
    if (scratch == nullptr) return;
    switch (what) {
        case PasteValues:
        case PasteValuesAndFormats:
            if (src != nullptr) CopyValue(&scratch->value, &src->value);
            break;
        case PasteFormats:
            if (D != nullptr) {
                SetCellFormula(scratch, CellTokens(D));
                CopyValue(&scratch->value, &D->value);
            }
            break;
        default:
            if (src != nullptr) TakeSourceContent(scratch, src, snap, book, sheet, sr, sc, dr, dc, transpose, cut);
            break;
    }
    scratch->row = dr;
    scratch->column = u16(dc);
    if (PrecedentRefArray* p = CellPrecedents(scratch)) PrecedentRefArrayClear(p, 1);

    i32 format = 0;
    if (what == PasteFormulas || what == PasteValues) {
        format = GetCellFormatIndex(g, dr, dc);
    } else {
        format = TranslateFormat(snap->book, book, src != nullptr ? i32(src->format) : snapDefault);
        CellFormat look = {};
        const CellFormat* f = FormatOf(b, format);
        if (f != nullptr) look = *f;
        bool changed = false;
        if (what == PasteAllButBorders) {
            if (const CellFormat* here = FormatOf(b, GetCellFormatIndex(g, dr, dc))) {
                look.topStyle = here->topStyle, look.topColour = here->topColour;
                look.bottomStyle = here->bottomStyle, look.bottomColour = here->bottomColour;
                look.leftStyle = here->leftStyle, look.leftColour = here->leftColour;
                look.rightStyle = here->rightStyle, look.rightColour = here->rightColour;
                changed = true;
            }
        }
        // On a protected sheet the pasted cells stay editable.
        if (s->isProtected && f != nullptr && IsCellFormatLocked(&look)) {
            DisableCellFormatLocked(&look);
            changed = true;
        }
        if (changed && f != nullptr) {
            const i32 at = CellFormatArrayIntern(&b->cellFormats, &look);
            if (at >= 0) format = at;
        }
    }
    scratch->format = u32(format);

    const bool empty = !CellHasFormula(scratch) && scratch->value.tag == ValEmpty;
    if (!(empty && skipBlanks)) {
        if (operation != PasteOpNone && what != PasteFormats) ApplyOperation(scratch, D, what, operation);
        const bool nowEmpty = !CellHasFormula(scratch) && scratch->value.tag == ValEmpty;
        if (nowEmpty && format == PositionDefaultFormat(&g->columnRuns, &g->rows, dr, dc)) {
            const Area one{dr, dr, dc, dc};
            BeginFormulaChange(book, sheet, &one);
            const i32 deleted = DeleteCellAt(g, dr, dc);
            EndFormulaChange();
            if (deleted && recalc) RecalcAfterCellChange(book, sheet, dr, dc);
        } else {
            if (PasteBatch != nullptr) {
                // StoreCell's bookkeeping, without the search and insert.
                if (CellHasFormula(scratch)) {
                    if (IsWorksheet(s)) ScanFormulaPrecedents(scratch);
                    // Not in the store yet: listed by the next look at it.
                    scratch->calcState = CalcNeeded;
                } else {
                    scratch->calcState = scratch->value.tag != ValEmpty ? CalcDone : CalcDisplayed;
                }
                if (CellArrayAppend(PasteBatch, scratch)) scratch = nullptr;
            } else {
                StoreCell(book, sheet, scratch, recalc, 0);
            }
        }
    }
    if (src != nullptr &&
        (what == PasteAll || what == PasteFormats || what == PasteAllButBorders || what == PasteValuesAndFormats)) {
        for (i32 i = 0; i < snap->mergedAreas.count; ++i) {
            const Area* m = snap->mergedAreas.data[i];
            if (m->firstRow != sr || m->firstColumn != sc) continue;
            i32 rows = AreaRowCount(m), cols = AreaColumnCount(m);
            if (transpose) {
                const i32 t = rows;
                rows = cols;
                cols = t;
            }
            const Area placed{dr, dr + rows - 1, dc, dc + cols - 1};
            AddMergedArea(g, &placed);
        }
    }
    FreeCell(&scratch);
}

void PasteSnapshot(const RangeSnapshot* snap, i32 book, i32 sheet, const Area* dest, i32 what, i32 recalc,
                   i32 operation, i32 skipBlanks, i32 transpose, i32 cut, i32 wholeHyperlinks, u32 mask) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    const Area& from = snap->area;
    i32 height = AreaRowCount(&from), width = AreaColumnCount(&from);
    if (transpose) {
        const i32 t = height;
        height = width;
        width = t;
    }
    const bool formatsToo =
        what == PasteAll || what == PasteFormats || what == PasteAllButBorders || what == PasteValuesAndFormats;
    i32 sizesPasted = 0;
    if (formatsToo && IsWholeColumnArea(dest)) {
        DeleteColumnRunsInArea(g, dest);
        for (i32 c0 = dest->firstColumn; c0 <= dest->lastColumn; c0 += width) {
            for (i32 i = 0; i < snap->columnRuns.count; ++i) {
                const ColumnRun* run = snap->columnRuns.data[i];
                ColumnProps props = run->props;
                props.format = TranslateFormat(snap->book, book, props.format);
                for (i32 c = run->first; c <= run->last; ++c) {
                    const i32 at = c0 + c - from.firstColumn;
                    if (at <= dest->lastColumn && at <= MaxColumn) ColumnRunArraySet(&g->columnRuns, at, &props);
                }
            }
        }
        sizesPasted = 1;
    }
    if (formatsToo && IsWholeRowArea(dest)) {
        DeleteRowRecordsInArea(g, dest);
        for (i32 r0 = dest->firstRow; r0 <= dest->lastRow; r0 += height) {
            for (i32 i = 0; i < snap->rowRecords.count; ++i) {
                const RowInfo* rec = snap->rowRecords.data[i];
                RowProps props = rec->props;
                props.format = u32(TranslateFormat(snap->book, book, i32(props.format)));
                const i32 at = r0 + rec->row - from.firstRow;
                if (at <= dest->lastRow && at <= MaxRow) RowInfoArraySet(&g->rows, at, &props);
            }
        }
        sizesPasted = 1;
    }
    const bool plain = what == PasteAll && operation == PasteOpNone && !transpose && !cut;
    // The cells of every plain tile, merged into the store once at the end.
    CellArray batch{};
    bool recalcTiles = false;
    // Whole tiles may reach past the destination.  The cells of a paste at
    // the snapshot's own positions are stored (and recalculated) one by one.
    const bool logged = !(mask & SnapOwnPositions);
    Area reached = *dest;
    if (plain && height > 0 && width > 0) {
        reached.lastRow = std::min(MaxRow, dest->firstRow + ((AreaRowCount(dest) + height - 1) / height) * height - 1);
        reached.lastColumn =
            std::min(MaxColumn, dest->firstColumn + ((AreaColumnCount(dest) + width - 1) / width) * width - 1);
    }
    if (logged) BeginFormulaChange(book, sheet, &reached);
    for (i32 r0 = dest->firstRow; r0 <= dest->lastRow; r0 += height) {
        for (i32 c0 = dest->firstColumn; c0 <= dest->lastColumn; c0 += width) {
            if (mask & SnapOwnPositions) {
                for (i32 i = 0; i < snap->cells.count; ++i) {
                    const Cell* c = snap->cells.data[i];
                    PasteSnapshotCell(snap, PasteAll, c->row, c->column, snap->book, snap->sheet, c->row, c->column, 1,
                                      PasteOpNone, 0, 0, 0, 0);
                }
            } else if (!plain) {
                for (i32 i = 0; i < height && r0 + i <= dest->lastRow; ++i)
                    for (i32 j = 0; j < width && c0 + j <= dest->lastColumn; ++j)
                        PasteSnapshotCell(snap, what, from.firstRow + (transpose ? j : i),
                                          from.firstColumn + (transpose ? i : j), book, sheet, r0 + i, c0 + j, recalc,
                                          operation, skipBlanks, transpose, cut, mask);
            } else {
                Area T{r0, r0 + height - 1, c0, c0 + width - 1};
                if (T.lastRow > MaxRow) T.lastRow = MaxRow;
                if (T.lastColumn > MaxColumn) T.lastColumn = MaxColumn;
                ClearSheetListsInArea(g, &T,
                                      ListArrayFormulas | ListMergedAreas | ListValidations | ListCondFormats |
                                          ListComments | ListHyperlinks,
                                      1);
                DeleteCellsOfTile(g, &T, snap, skipBlanks);
                PasteBatch = &batch;
                for (i32 i = 0; i < snap->cells.count; ++i) {
                    const Cell* c = snap->cells.data[i];
                    PasteSource = c;
                    PasteSnapshotCell(snap, PasteAll, c->row, c->column, book, sheet, r0 + c->row - from.firstRow,
                                      c0 + c->column - from.firstColumn, 0, PasteOpNone, 0, 0, 0, 0);
                }
                PasteSource = nullptr;
                PasteBatch = nullptr;
                // A merged area whose first cell held nothing comes back too.
                for (i32 i = 0; i < snap->mergedAreas.count; ++i) {
                    Area m = *snap->mergedAreas.data[i];
                    if (SnapshotCellAt(snap, m.firstRow, m.firstColumn) != nullptr) continue;
                    OffsetArea(&m, r0 - from.firstRow, c0 - from.firstColumn);
                    AddMergedArea(g, &m);
                }
                recalcTiles = recalc != 0;
            }
            PasteSnapshotLists(g, snap,
                               {.dRows = r0 - from.firstRow, .dCols = c0 - from.firstColumn, .transposed = transpose},
                               wholeHyperlinks, mask & (ListValidations | ListCondFormats | ListHyperlinks));
            if (mask & SnapOwnPositions) break;
        }
        if (mask & SnapOwnPositions) break;
    }
    if (batch.count > 0) {
        // Tiles side by side interleave by row: the batch is sorted first.
        if (!CellArrayIsSorted(&batch))
            std::sort(batch.data, batch.data + batch.count,
                      [](const Cell* a, const Cell* b) { return CompareCells(a, b) < 0; });
        MergeCellsIntoStore(g, &batch);
    }
    CellArrayClear(&batch, 1);
    if (logged) EndFormulaChange();
    if (recalcTiles) RecalcAfterRangeChange(book, sheet, dest);
    MarkChangedAndRepaint(book, sheet, sizesPasted);
}

void MergeCellsIntoStore(SheetGrid* g, CellArray* batch) {
    if (batch->count == 0) return;
    CellArray merged{};
    if (!CellArrayReserve(&merged, g->cells.count + batch->count)) {
        // Out of memory: the slow path still keeps the store sorted.
        for (i32 i = 0; i < batch->count; ++i) {
            i32 at = 0;
            FindCellIndex(&g->cells, batch->data[i]->row, batch->data[i]->column, &at);
            if (!CellArrayInsert(&g->cells, at, batch->data[i])) FreeCell(&batch->data[i]);
        }
        batch->count = 0;
        return;
    }
    i32 a = 0, b = 0;
    while (a < g->cells.count || b < batch->count) {
        const bool takeStore =
            b >= batch->count || (a < g->cells.count && CompareCells(g->cells.data[a], batch->data[b]) < 0);
        merged.data[merged.count++] = takeStore ? g->cells.data[a++] : batch->data[b++];
    }
    g->cells.count = 0;
    batch->count = 0;
    CellArraySwap(&g->cells, &merged);
    GrowArrayClearPlain(&merged, 1);
}

i32 ShiftCellsOnActiveSheet(const Area* area, i32 dRow, i32 dCol, i32 flag) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    return ShiftCells(CurrentBook, b->activeSheet, area, dRow, dCol, flag);
}
