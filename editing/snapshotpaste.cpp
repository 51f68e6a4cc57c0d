// Pasting a range snapshot back into a sheet (editing/snapshot.h): the
// paste modes and operations, tiles of the snapshot's size over the
// destination, and the one-pass merge of a plain paste's cells into the
// sorted store.  It stores cells through editing/storecell.h and
// recalculates what they feed.
#include "editing/snapshot.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "drawing/controlsync.h"
#include "editing/bookcarry.h"
#include "editing/cellhelpers.h"
#include "editing/shiftcells.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "foundation/richtext.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "model/textrecognition.h"
#include "model/tokens.h"
#include "model/appoptions.h"
#include "model/cellinput.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/refoffset.h"
#include "formula/names.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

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
void TakeSourceContent(Cell* scratch, const Cell* src, const RangeSnapshot* snap, CellPos at, const SheetCell& to,
                       const PasteOptions& opts) {
    const i32 sr = at.row, sc = at.column, book = to.book, sheet = to.sheet, dr = to.row, dc = to.column;
    const i32 transpose = opts.transpose, cut = opts.cut;
    if (!CellHasFormula(src)) {
        CopyCell(scratch, src);
        ClearCellFormulaGroup(scratch);
        SetCellDisplayText(scratch, nullptr);
        if (book != snap->book && CellTextRuns(scratch) != nullptr) {
            u8* runs = CopyPackedRuns(CellTextRuns(scratch));
            TranslateTextRuns(&runs, snap->book, book);
            SetCellTextRuns(scratch, runs);
        }
        return;
    }
    const Sheet* from = SheetAt(snap->book, snap->sheet);
    if (from != nullptr && IsMacroSheet(from) && IsWorksheet(SheetAt(book, sheet))) {
        // A macro sheet's formula may use what a worksheet cannot hold: it
        // arrives as its text when that text reads as plain text.
        const char16_t* text = FormulaToText(CellTokens(src), {.language = CurrentLanguage,
                                                               .book = snap->book,
                                                               .baseRow = sr,
                                                               .baseCol = sc,
                                                               .r1c1Row = sr,
                                                               .r1c1Col = sc});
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
    // A name written without a sheet binds as if typed in the new place.
    if (book == snap->book && sheet != snap->sheet) RebindBareNames(book, &tokens, sheet);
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
// The rows' cells are walked once, the kept ones moved down over the
// deleted, so that a tile of many rows costs one pass over the store.
void DeleteCellsOfTile(SheetGrid* g, const Area* T, const RangeSnapshot* snap, i32 skipBlanks) {
    const i32 stored = g->cells.count > 0 ? CellArrayLast(&g->cells)->row : -1;
    const i32 last = T->lastRow < stored ? T->lastRow : stored;
    if (last < T->firstRow) return;
    i32 begin = 0, end = 0;
    FindCellIndex(&g->cells, T->firstRow, 0, &begin);
    FindCellIndex(&g->cells, last + 1, 0, &end);
    Cell** cells = g->cells.data;
    i32 kept = begin;
    for (i32 i = begin; i < end; ++i) {
        Cell* c = cells[i];
        const bool inTile = c->column >= T->firstColumn && c->column <= T->lastColumn &&
                            (!skipBlanks || SnapshotCellAt(snap, snap->area.firstRow + (c->row - T->firstRow),
                                                           snap->area.firstColumn + (c->column - T->firstColumn)) !=
                                                nullptr);
        if (inTile)
            FreeCell(&c);
        else
            cells[kept++] = c;
    }
    if (kept == end) return;
    std::memmove(cells + kept, cells + end, size_t(g->cells.count - end) * sizeof(Cell*));
    g->cells.count -= end - kept;
}

// Whether a form control of the workbook follows a linked cell.
bool BookHasLinkedControls(i32 book) {
    const Workbook* b = BookAt(book);
    for (i32 s = 0; b != nullptr && s < b->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
            if (g->drawingObjects.data[i]->formulas[1].tokenBytes > 0) return true;
    }
    return false;
}

// The snapshot's own objects: those before the entries that stand for
// objects an operation added (an undo record's).
i32 OwnObjectCount(const RangeSnapshot* snap) {
    const i32 n = snap->drawingObjects.count;
    return snap->firstAddedObject >= 0 && snap->firstAddedObject < n ? snap->firstAddedObject : n;
}

bool HasShapeId(const SheetGrid* g, u32 id) {
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->shapeId == id) return true;
    return false;
}

// A copy of a snapshot comment given to the cell to.  Put back at its own
// cell of its own sheet (an undo, or a paste over the copied cells) it
// keeps its box and its shape id; anywhere else it gets a new box beside
// its new cell.
void PasteComment(const RangeSnapshot* snap, const DrawingObject* note, const SheetCell& to) {
    SheetGrid* g = SheetGridOf(SheetAt(to.book, to.sheet));
    if (g == nullptr) return;
    DrawingObject* copy = NewDrawingObject();
    if (copy == nullptr) return;
    if (!CopyDrawingObject(copy, note)) {
        FreeDrawingObject(&copy);
        return;
    }
    CarryObjectIntoBook(copy, snap->book, to.book);
    const bool home = snap->book == to.book && snap->sheet == to.sheet && note->noteRow == to.row &&
                      note->noteColumn == to.column && !HasShapeId(g, note->shapeId);
    copy->noteRow = to.row;
    copy->noteColumn = to.column;
    if (home)
        AddDrawingObject(to.book, to.sheet, copy, 1);
    else
        CreateCommentShape(to.book, to.sheet, copy);
}

// The comment of the snapshot anchored at (row, col), if any.
const DrawingObject* SnapshotCommentAt(const RangeSnapshot* snap, i32 row, i32 col) {
    for (i32 i = 0; i < OwnObjectCount(snap); ++i) {
        const DrawingObject* o = snap->drawingObjects.data[i];
        if (o->objectType == ObjComment && o->noteRow == row && o->noteColumn == col) return o;
    }
    return nullptr;
}

// The comments of a plain tile: each snapshot comment of a cell in the
// snapshot's area goes to its place in the tile.
void PasteTileComments(const RangeSnapshot* snap, i32 book, i32 sheet, i32 dRows, i32 dCols) {
    for (i32 i = 0; i < OwnObjectCount(snap); ++i) {
        const DrawingObject* o = snap->drawingObjects.data[i];
        if (o->objectType != ObjComment || !AreaContainsCell(&snap->area, o->noteRow, o->noteColumn)) continue;
        const i32 row = o->noteRow + dRows, col = o->noteColumn + dCols;
        if (row < 0 || row > MaxRow || col < 0 || col > MaxColumn) continue;
        PasteComment(snap, o, {book, sheet, row, col});
    }
}

void MoveAnchor(GridPos* p, i32 by, i32 last) {
    p->index += by;
    if (p->index < 0) p->index = 0, p->fraction = 0;
    if (p->index > last) p->index = last, p->fraction = 0;
}

// The snapshot's drawing objects other than comments, moved by the tile's
// offset and added with new numbers; a connector gets a rule of its own
// between the copies of the objects it joined (an end outside the snapshot
// is left unattached).
void PasteTileObjects(const RangeSnapshot* snap, i32 book, i32 sheet, i32 dRows, i32 dCols) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    const i32 own = OwnObjectCount(snap);
    // The new shape id of each snapshot object, 0 for comments and objects
    // not added.
    GrowArray<u32> newIds{};
    for (i32 i = 0; i < own; ++i) {
        const DrawingObject* o = snap->drawingObjects.data[i];
        u32 id = 0;
        if (o->objectType != ObjComment) {
            DrawingObject* copy = NewDrawingObject();
            if (copy != nullptr && CopyDrawingObject(copy, o)) {
                CarryObjectIntoBook(copy, snap->book, book);
                for (AnchorCorner& a : copy->anchor) {
                    MoveAnchor(&a.row, dRows, MaxRow);
                    MoveAnchor(&a.column, dCols, MaxColumn);
                }
                // A number whose shape id no object of the sheet has (objects
                // read from a file may carry ids the counter does not know).
                EnsureSheetDrawingId(book, g);
                i32 number = NextObjectNumber(g);
                while (HasShapeId(g, ShapeIdFor(g->drawingId, number))) number = NextObjectNumber(g);
                copy->objectId = number;
                copy->shapeId = ShapeIdFor(g->drawingId, number);
                const i32 at = AddDrawingObject(book, sheet, copy, 1);
                if (at >= 0) id = g->drawingObjects.data[at]->shapeId;
            } else if (copy != nullptr) {
                FreeDrawingObject(&copy);
            }
        }
        if (!GrowArrayAppend(&newIds, id)) {
            GrowArrayClearPlain(&newIds, 1);
            return;
        }
    }
    auto newIdOf = [&](u32 oldId) -> u32 {
        for (i32 i = 0; i < own; ++i)
            if (snap->drawingObjects.data[i]->shapeId == oldId && oldId != 0) return newIds.data[i];
        return 0;
    };
    for (i32 i = 0; i < own; ++i) {
        const DrawingObject* o = snap->drawingObjects.data[i];
        if (newIds.data[i] == 0 || !IsConnectorShape(o)) continue;
        const ConnectorRule* old = ConnectorRuleArrayFind(&snap->connectorRules, o->shapeId);
        ConnectorRule* rule = NewConnectorRule();
        if (rule == nullptr) break;
        rule->ruleId = u32(2 * (g->connectorRules.count + 1));
        rule->connectorShape = newIds.data[i];
        rule->beginShape = old != nullptr ? newIdOf(old->beginShape) : 0;
        rule->endShape = old != nullptr ? newIdOf(old->endShape) : 0;
        rule->beginSite = rule->beginShape != 0 ? old->beginSite : -1;
        rule->endSite = rule->endShape != 0 ? old->endSite : -1;
        if (!GrowArrayAppend(&g->connectorRules, rule)) {
            FreeConnectorRule(&rule);
            break;
        }
    }
    GrowArrayClearPlain(&newIds, 1);
}

} // namespace

void PasteSnapshotCell(const RangeSnapshot* snap, CellPos from, const SheetCell& to, const PasteOptions& opts) {
    const i32 sr = from.row, sc = from.column, book = to.book, sheet = to.sheet, dr = to.row, dc = to.column;
    const i32 what = opts.what, recalc = opts.recalc, operation = opts.operation, skipBlanks = opts.skipBlanks,
              transpose = opts.transpose;
    // With the comments' bit a snapshot comment anchored at the source
    // position goes to the destination cell.
    const DrawingObject* note = (opts.lists & ListComments) ? SnapshotCommentAt(snap, sr, sc) : nullptr;
    if (what == PasteComments || what == PasteValidation) {
        if (note != nullptr) PasteComment(snap, note, to);
        return;
    }
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr || dr < 0 || dr > MaxRow || dc < 0 || dc > MaxColumn) return;
    const i32 snapDefault = PositionFormatIndex(&snap->columnRuns, &snap->rowRecords, sr, sc);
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
            if (src != nullptr) TakeSourceContent(scratch, src, snap, from, to, opts);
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
        if (nowEmpty && format == PositionFormatIndex(&g->columnRuns, &g->rows, dr, dc)) {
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
    if (note != nullptr) PasteComment(snap, note, to);
}

void PasteSnapshot(const RangeSnapshot* snap, i32 book, i32 sheet, const Area* dest, const PasteOptions& opts) {
    const i32 what = opts.what, recalc = opts.recalc, operation = opts.operation, skipBlanks = opts.skipBlanks,
              transpose = opts.transpose, cut = opts.cut, wholeHyperlinks = opts.wholeHyperlinks;
    const u32 mask = opts.lists;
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
    // Where no object follows a cell and the snapshot brings none, the
    // cells stored one by one need not look for linked controls.
    bool snapshotLinks = false;
    for (i32 i = 0; i < snap->drawingObjects.count && !snapshotLinks; ++i)
        snapshotLinks = snap->drawingObjects.data[i]->formulas[1].tokenBytes > 0;
    // Into another workbook the validations and conditional formats come
    // from copies whose formulas name that workbook's sheets and names.
    const u32 rules = mask & (ListValidations | ListCondFormats);
    RangeSnapshot carried{};
    const RangeSnapshot* ruleSource = snap;
    if (rules != 0 && book != snap->book) {
        CarrySnapshotRulesIntoBook(&carried, snap, book);
        ruleSource = &carried;
    }
    std::optional<PassOverControlSync> passOver;
    passOver.emplace(!snapshotLinks && !BookHasLinkedControls(book));
    for (i32 r0 = dest->firstRow; r0 <= dest->lastRow; r0 += height) {
        for (i32 c0 = dest->firstColumn; c0 <= dest->lastColumn; c0 += width) {
            if (mask & SnapOwnPositions) {
                for (i32 i = 0; i < snap->cells.count; ++i) {
                    const Cell* c = snap->cells.data[i];
                    PasteSnapshotCell(snap, {c->row, c->column}, {snap->book, snap->sheet, c->row, c->column},
                                      {.recalc = 1});
                }
            } else if (!plain) {
                for (i32 i = 0; i < height && r0 + i <= dest->lastRow; ++i)
                    for (i32 j = 0; j < width && c0 + j <= dest->lastColumn; ++j)
                        PasteSnapshotCell(snap,
                                          {from.firstRow + (transpose ? j : i), from.firstColumn + (transpose ? i : j)},
                                          {book, sheet, r0 + i, c0 + j}, opts);
            } else {
                Area T{r0, r0 + height - 1, c0, c0 + width - 1};
                if (T.lastRow > MaxRow) T.lastRow = MaxRow;
                if (T.lastColumn > MaxColumn) T.lastColumn = MaxColumn;
                const u32 others = ListValidations | ListCondFormats | ListComments | ListHyperlinks;
                const u32 cleared =
                    ListArrayFormulas | ListMergedAreas | (opts.keepOtherLists ? mask & others : others);
                ClearSheetListsInArea(g, &T, cleared, 1);
                DeleteCellsOfTile(g, &T, snap, skipBlanks);
                PasteBatch = &batch;
                for (i32 i = 0; i < snap->cells.count; ++i) {
                    const Cell* c = snap->cells.data[i];
                    PasteSource = c;
                    const SheetCell to{book, sheet, r0 + c->row - from.firstRow, c0 + c->column - from.firstColumn};
                    PasteSnapshotCell(snap, {c->row, c->column}, to, {});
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
                if (mask & ListComments) PasteTileComments(snap, book, sheet, r0 - from.firstRow, c0 - from.firstColumn);
                recalcTiles = recalc != 0;
            }
            if ((mask & SnapObjects) && !(mask & SnapOwnPositions))
                PasteTileObjects(snap, book, sheet, r0 - from.firstRow, c0 - from.firstColumn);
            const ListMove move{.dRows = r0 - from.firstRow, .dCols = c0 - from.firstColumn, .transposed = transpose};
            PasteSnapshotLists(g, ruleSource, move, wholeHyperlinks, rules);
            PasteSnapshotLists(g, snap, move, wholeHyperlinks, mask & ListHyperlinks);
            if (mask & SnapOwnPositions) break;
        }
        if (mask & SnapOwnPositions) break;
    }
    passOver.reset();
    ReleaseRangeSnapshot(&carried);
    // The batched tiles bypass StoreCell: the form controls linked to their
    // cells are told the new values here (the emptied positions first).
    const bool syncControls = plain && logged && IsWorksheet(SheetAt(book, sheet)) && BookHasLinkedControls(book);
    if (syncControls) {
        const CellValue empty{};
        if (!skipBlanks) SyncControlsWithLinkedCell(book, sheet, &reached, &empty);
        for (i32 i = 0; i < batch.count; ++i) {
            const Area one{batch.data[i]->row, batch.data[i]->row, batch.data[i]->column, batch.data[i]->column};
            SyncControlsWithLinkedCell(book, sheet, &one, &batch.data[i]->value);
        }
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

i32 ShiftCellsOnActiveSheet(const Area* area, i32 dRow, i32 dCol, i32 flag) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    return ShiftCells(CurrentBook, b->activeSheet, area, dRow, dCol, flag);
}
