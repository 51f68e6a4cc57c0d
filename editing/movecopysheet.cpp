// Move or Copy Sheet.  The copy of a worksheet or macro sheet is a deep
// copy of its grid; its shapes take a drawing id of their own, the names
// local to the source get namesakes local to the copy, and the copy's
// formulas that named the source name the copy.
#include "editing/movecopysheet.h"

#include "editing/bookcarry.h"
#include "editing/sheetops.h"
#include "editing/snapshot.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/externref.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Whether extern-sheet entry index of the book names the book itself and
// sheets first to last.
i32 SelfSpan(i32 book, i32 index, i32 first, i32 last) {
    SheetSpan span{book, -1, 0, 0};
    return ResolveExternSheet(index, &span) && span.book == book && span.firstSheet == first && span.lastSheet == last;
}

i32 IndexFor(i32 book, i32 first, i32 last, i32* index) {
    const SheetSpan span{book, book, first, last};
    return GetExternSheetForSpan(&span, index);
}

void Renumber(u32* id, i32 drawingId) {
    if (*id != 0) *id = (*id & 0x3FFu) | (u32(drawingId) << 10);
}

// The index of the name local to sheet to whose text is that of name
// number (from 1) when that name is local to sheet from; else -1.
i32 NamesakeOnSheet(const Workbook* b, i32 number, i32 from, i32 to) {
    if (number < 1 || number > b->names.count || b->names.data[number - 1]->scope != from + 1) return -1;
    const DefinedName* n = b->names.data[number - 1];
    for (i32 k = 0; k < b->names.count; ++k) {
        const DefinedName* m = b->names.data[k];
        if (m->scope == to + 1 && m->name != nullptr && n->name != nullptr && _wcsicmp(m->name, n->name) == 0) return k;
    }
    return -1;
}

} // namespace

i32 RetargetSheetReferences(i32 book, TokenArray* tokens, i32 from, i32 to) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || tokens == nullptr) return 0;
    i32 changed = 0;
    for (i32 off = 0; off < tokens->tokenBytes;) {
        const u8 id = tokens->bytes.data[off];
        const u8 base = (id & TokClassBits) != 0 ? u8((id & TokBaseBits) | TokClassRef) : id;
        const i32 end = TokenEnd(&tokens->bytes, off);
        if ((base == tRef3d || base == tArea3d) && off + 2 < tokens->tokenBytes) {
            const i32 index = i32(TokGetU16(&tokens->bytes, off + 1));
            i32 replacement = -1;
            if (SelfSpan(book, index, from, from) && IndexFor(book, to, to, &replacement) && replacement != index) {
                TokPutU16(&tokens->bytes, off + 1, u32(replacement));
                changed = 1;
            }
        } else if (base == 0x39 && off + 4 < tokens->tokenBytes) {
            const i32 index = i32(TokGetU16(&tokens->bytes, off + 1));
            const i32 number = i32(TokGetU16(&tokens->bytes, off + 3));
            if (index >= 0 && index < b->externSheets.count && b->externSheets.data[index]->firstSheet == -2) {
                const i32 k = NamesakeOnSheet(b, number, from, to);
                if (k >= 0) {
                    TokPutU16(&tokens->bytes, off + 3, u32(k + 1));
                    changed = 1;
                }
            }
        } else if (base == 0x23 && off + 4 < tokens->tokenBytes) {
            // A name of the source sheet used without its sheet's name.
            const i32 k = NamesakeOnSheet(b, i32(TokGetU32(&tokens->bytes, off + 1)), from, to);
            if (k >= 0) {
                TokPutU32(&tokens->bytes, off + 1, u32(k + 1));
                changed = 1;
            }
        }
        off = end + 1;
    }
    return changed;
}

void MoveActiveSheet(i32 target) {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    const i32 a = b->activeSheet;
    if (target < 0 || target > b->sheets.count || target == a || target == a + 1) return;
    if (!PushSheetUndo(CurrentBook, a, UndoMoveSheet)) return;
    UndoStack.data[UndoStack.count - 1]->sheetPosition = target > a ? target - 1 : target;
    Host.EnableUndoButton();
    MoveSheet(CurrentBook, a, target);
    MarkBookChanged(CurrentBook);
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
}

namespace {

// Gives the copy the shapes' drawing ids of its own.
void RenumberCopiedShapes(i32 book, SheetGrid* to, const SheetGrid* from) {
    if (from->drawingId == 0) return;
    to->drawingId = 0;
    EnsureSheetDrawingId(book, to);
    for (i32 i = 0; i < to->drawingObjects.count; ++i) Renumber(&to->drawingObjects.data[i]->shapeId, to->drawingId);
    for (i32 i = 0; i < to->connectorRules.count; ++i) {
        ConnectorRule* r = to->connectorRules.data[i];
        Renumber(&r->beginShape, to->drawingId);
        Renumber(&r->endShape, to->drawingId);
        Renumber(&r->connectorShape, to->drawingId);
    }
}

// The source's local names get namesakes local to the copy, and every
// formula of the copy that named the source names the copy.
void RetargetCopy(i32 book, i32 s, i32 target) {
    Workbook* b = BookAt(book);
    Sheet* copy = b->sheets.data[target];
    SheetGrid* to = SheetGridOf(copy);
    const i32 names = b->names.count;
    for (i32 i = 0; i < names; ++i) {
        const DefinedName* n = b->names.data[i];
        if (n->scope != s + 1) continue;
        DefinedName* m = NewDefinedName();
        if (m == nullptr) break;
        CopyDefinedName(m, n);
        m->scope = target + 1;
        if (!DefinedNameArrayAppend(&b->names, m)) {
            FreeDefinedName(&m);
            break;
        }
    }
    for (i32 i = names; i < b->names.count; ++i) RetargetSheetReferences(book, &b->names.data[i]->formula, s, target);
    if (IsWorksheet(copy))
        for (i32 i = 0; i < to->cells.count; ++i) {
            Cell* c = to->cells.data[i];
            const TokenArray* t = CellTokens(c);
            if (t == nullptr) continue;
            TokenArray moved{};
            InitTokenArray(&moved);
            CopyTokenArray(&moved, t);
            if (RetargetSheetReferences(book, &moved, s, target) && SetCellFormula(c, &moved))
                Engine.ScanFormulaPrecedents(c);
            GrowArrayRelease(&moved.bytes);
        }
    for (i32 i = 0; i < to->drawingObjects.count; ++i) {
        DrawingObject* o = to->drawingObjects.data[i];
        for (TokenArray& f : o->formulas) RetargetSheetReferences(book, &f, s, target);
        if (o->chart == nullptr) continue;
        for (i32 k = 0; k < o->chart->series.count; ++k) {
            ChartSeries* series = o->chart->series.data[k];
            RetargetSheetReferences(book, &series->nameFormula, s, target);
            RetargetSheetReferences(book, &series->categoriesFormula, s, target);
            RetargetSheetReferences(book, &series->valuesFormula, s, target);
            RetargetSheetReferences(book, &series->sizesFormula, s, target);
        }
    }
}

// Into another workbook the grid goes as a paste of the whole sheet, which
// gives the cells that workbook's formats and its references.
i32 PasteWholeSheet(const SheetCopy& c) {
    RangeSnapshot snap{};
    Area whole;
    SetWholeSheet(&whole);
    i32 ok = CaptureRangeSnapshot(&snap, c.book, c.source, &whole, 0, SnapAll);
    if (ok) {
        constexpr u32 kLists = ListValidations | ListCondFormats | ListComments | SnapObjects | ListHyperlinks;
        PasteSnapshot(&snap, c.targetBook, c.target, &whole, {.wholeHyperlinks = 1, .lists = kLists});
    }
    ReleaseRangeSnapshot(&snap);
    return ok;
}

} // namespace

i32 CopySheetContent(const SheetCopy& c) {
    Sheet* source = SheetAt(c.book, c.source);
    Sheet* copy = SheetAt(c.targetBook, c.target);
    if (source == nullptr || copy == nullptr || source == copy) return 0;
    CopySheetSettings(copy, source);
    if (IsChartSheet(source)) {
        if (!IsChartSheet(copy) || source->content == nullptr || copy->content == nullptr) return 0;
        Chart* chart = static_cast<Chart*>(copy->content);
        ClearChart(chart);
        CopyChart(chart, static_cast<const Chart*>(source->content));
        CarryChartIntoBook(chart, c.book, c.targetBook);
        return 1;
    }
    SheetGrid* to = SheetGridOf(copy);
    const SheetGrid* from = SheetGridOf(source);
    if (to == nullptr || from == nullptr) return 0;
    const i32 showFormulas = GetShowFormulas(to);
    if (c.targetBook != c.book) {
        to->options = from->options;
        to->ownDefaultColumnWidth = from->ownDefaultColumnWidth;
        CopySheetGridHead(to, from);
        if (!PasteWholeSheet(c)) return 0;
    } else {
        CopySheetGrid(to, from);
        // The words CopySheetGrid leaves to the sheet it makes, but for the
        // selected object, which is the source's.
        to->filterMode = from->filterMode;
        to->lastObjectNumber = from->lastObjectNumber;
        to->calcByColumns = from->calcByColumns;
        RenumberCopiedShapes(c.book, to, from);
        RetargetCopy(c.book, c.source, c.target);
    }
    // A macro sheet copied as a worksheet shows values, as worksheets do.
    if (copy->type != source->type) SetShowFormulas(to, showFormulas);
    return 1;
}

i32 CopyActiveSheet(i32 target) {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr || target < 0 || target > b->sheets.count) return 0;
    const i32 a = b->activeSheet;
    const u32 type = b->sheets.data[a]->type;
    if (!PushSheetUndo(CurrentBook, a, UndoCopySheet)) return 0;
    if (!InsertSheetInCurrentBook(target, nullptr, type, 0, 0)) {
        DropTopUndoRecord();
        return 0;
    }
    UndoStack.data[UndoStack.count - 1]->sheetPosition = target;
    Host.EnableUndoButton();
    CopySheetContent({CurrentBook, target > a ? a : a + 1, CurrentBook, target});
    Host.RefreshMainWindow();
    MarkBookChanged(CurrentBook);
    Host.InvalidateSheetTabs();
    Host.UpdateFormulaBar();
    return 1;
}
