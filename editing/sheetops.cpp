// Sheet removal and moves with the renumbering of every sheet index: name
// scopes (sheet index + 1), the own-book extern-sheet entries of 3-D
// references, the running macros' frames and the active sheet.
#include "editing/sheetops.h"

#include <cstring>
#include <vector>

#include "editing/refadjust.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "model/celldisplay.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/eventsink.h"
#include "model/externref.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

i32 OwnBookEntry(const Workbook* b) {
    for (i32 i = 0; i < b->externBooks.count; ++i)
        if (b->externBooks.data[i]->bookNumber == 1) return i;
    return -1;
}

// The three series formulas and the name of every series of a chart.
template <class F> i32 ForEachSeriesFormula(Chart* chart, F f) {
    i32 any = 0;
    for (i32 k = 0; chart != nullptr && k < chart->series.count; ++k) {
        ChartSeries* cs = chart->series.data[k];
        TokenArray* fs[] = {&cs->nameFormula, &cs->categoriesFormula, &cs->valuesFormula, &cs->sizesFormula};
        for (TokenArray* t : fs)
            if (t->tokenBytes > 0) any |= f(t);
    }
    return any;
}

// A formula cell whose tokens changed while the lists it names (sheets,
// names, extern sheets) were being renumbered.  It is calculated once they
// all stand, so that it never reads a name or a sheet at a place that is
// about to change.
struct ChangedCell {
    i32 sheet;
    Cell* cell;
};
using ChangedCells = std::vector<ChangedCell>;

void RecalcChangedCells(i32 book, const ChangedCells& changed) {
    for (const ChangedCell& c : changed) {
        SetCellCalcNeeded(book, c.sheet, c.cell);
        RecalcAfterCellStore(book, c.sheet, c.cell);
    }
}

// Every 3-D reference through extern sheet x becomes an error reference.
void MarkRefsThroughDeleted(i32 book, i32 x, ChangedCells* changed) {
    Workbook* b = BookAt(book);
    for (i32 i = 0; i < b->names.count; ++i) {
        DefinedName* n = b->names.data[i];
        if (n->formula.tokenBytes > 0 && MarkExternSheetRefsDeleted(x, &n->formula)) n->dirty = 1;
    }
    auto mark = [x](TokenArray* t) { return MarkExternSheetRefsDeleted(x, t); };
    for (i32 s = 0; s < b->sheets.count; ++s) {
        Sheet* sheet = b->sheets.data[s];
        if (IsChartSheet(sheet)) {
            ForEachSeriesFormula(static_cast<Chart*>(sheet->content), mark);
            continue;
        }
        SheetGrid* g = SheetGridOf(sheet);
        if (g == nullptr) continue;
        for (i32 c = 0; c < g->cells.count; ++c) {
            Cell* cell = g->cells.data[c];
            if (!CellHasFormula(cell) || !MarkExternSheetRefsDeleted(x, &CellFormulaPart(cell)->tokens)) continue;
            if (IsWorksheet(sheet)) {
                ScanFormulaPrecedents(cell);
                changed->push_back({s, cell});
            }
        }
        for (i32 k = 0; k < g->drawingObjects.count; ++k) {
            DrawingObject* o = g->drawingObjects.data[k];
            for (TokenArray& t : o->formulas)
                if (t.tokenBytes > 0) MarkExternSheetRefsDeleted(x, &t);
            ForEachSeriesFormula(o->chart, mark);
        }
    }
}

} // namespace

i32 MoveIndex(i32 from, i32 to, i32 index) {
    if (index == from) return to > from ? to - 1 : to;
    if (from < index && index < to) return index - 1;
    if (to <= index && index < from) return index + 1;
    return index;
}

void MarkBookChanged(i32 book) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    b->dirty = 1;
    Host.EnableSaveButton();
}

void MarkNamesChanged(i32 book) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    for (i32 i = 0; i < b->names.count; ++i) b->names.data[i]->dirty = 1;
    MarkWorkbookDirty(book);
    RepaintConditionalFormatAreas();
}

namespace {

// Calls change(tokens) for every formula of the workbook that can name a
// defined name by its place in the list: the names' own, the cells' and
// the array formulas', the drawing objects' and their charts' series, the
// chart sheets' series, the validations' and the conditional formats'.
// A formula cell for which change says 1 is listed in changed; such a
// name is marked for calculation.
template <class Change> void ForEachNameTokenStore(i32 book, Change change, ChangedCells* changed) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    // The name a token names changes in place: what is kept of the names
    // each formula names is made again.
    NoteDefinedNamesEdited();
    const auto series = [&](Chart* chart) {
        for (i32 k = 0; chart != nullptr && k < chart->series.count; ++k) {
            ChartSeries* cs = chart->series.data[k];
            for (TokenArray* t : {&cs->nameFormula, &cs->categoriesFormula, &cs->valuesFormula, &cs->sizesFormula})
                if (t->tokenBytes > 0) change(t);
        }
    };
    for (i32 i = 0; i < b->names.count; ++i) {
        DefinedName* n = b->names.data[i];
        if (n->formula.tokenBytes > 0 && change(&n->formula)) n->dirty = 1;
    }
    for (i32 s = 0; s < b->sheets.count; ++s) {
        Sheet* sheet = b->sheets.data[s];
        if (IsChartSheet(sheet)) series(static_cast<Chart*>(sheet->content));
        SheetGrid* g = SheetGridOf(sheet);
        if (g == nullptr) continue;
        for (i32 o = 0; o < g->drawingObjects.count; ++o) {
            DrawingObject* obj = g->drawingObjects.data[o];
            for (TokenArray& t : obj->formulas)
                if (t.tokenBytes > 0) change(&t);
            if (obj->objectType == ObjChart) series(obj->chart);
        }
        for (i32 v = 0; v < g->validations.count; ++v) {
            ValidationRule* rule = &g->validations.data[v]->rule;
            for (TokenArray* t : {&rule->formula1, &rule->formula2})
                if (t->tokenBytes > 0) change(t);
        }
        for (i32 f = 0; f < g->condFormats.count; ++f) {
            CondFormatRuleArray* rules = &g->condFormats.data[f]->rules;
            for (i32 c = 0; c < rules->count; ++c)
                for (TokenArray* t : {&rules->data[c]->formula1, &rules->data[c]->formula2})
                    if (t->tokenBytes > 0) change(t);
        }
        const auto recalc = [&](Cell* cell) {
            if (cell != nullptr && IsWorksheet(sheet)) changed->push_back({s, cell});
        };
        for (i32 a = 0; a < g->arrayFormulas.count; ++a) {
            ArrayFormula* f = g->arrayFormulas.data[a];
            if (f->formula.tokenBytes > 0 && change(&f->formula))
                recalc(FindCell(g, f->area.firstRow, f->area.firstColumn));
        }
        for (i32 c = 0; c < g->cells.count; ++c) {
            Cell* cell = g->cells.data[c];
            if (CellHasFormula(cell) && change(&CellFormulaPart(cell)->tokens)) recalc(cell);
        }
    }
    RepaintConditionalFormatAreas();
}

// The name at index leaves the list, its users naming replacement (see
// DeleteDefinedName); the cells whose tokens changed are listed.
void TakeOutName(i32 book, i32 index, i32 replacement, ChangedCells* changed) {
    Workbook* b = BookAt(book);
    if (b == nullptr || index < 0 || index >= b->names.count) return;
    ForEachNameTokenStore(
        book, [&](TokenArray* t) { return RenumberNameRefs(book, t, index, replacement); }, changed);
    DefinedNameArrayDelete(&b->names, index);
    b->dirty = 1;
}

} // namespace

void RenumberNameRefsInBook(i32 book, i32 removed, i32 replacement) {
    ChangedCells changed;
    ForEachNameTokenStore(
        book, [&](TokenArray* t) { return RenumberNameRefs(book, t, removed, replacement); }, &changed);
    RecalcChangedCells(book, changed);
}

void RemapNameRefsInBook(i32 book, std::span<const i32> places, i32 pastEnd) {
    ChangedCells changed;
    ForEachNameTokenStore(book, [&](TokenArray* t) { return RemapNameRefs(book, t, places, pastEnd); }, &changed);
    RecalcChangedCells(book, changed);
}

void DeleteDefinedName(i32 book, i32 index, i32 replacement) {
    ChangedCells changed;
    TakeOutName(book, index, replacement, &changed);
    RecalcChangedCells(book, changed);
}

namespace {

i32 IndexOfGeneration(const DefinedNameArray* names, u32 generation) {
    for (i32 i = 0; i < names->count; ++i)
        if (names->data[i] != nullptr && names->data[i]->generation == generation) return i;
    return -1;
}

// Whether the name is still as the delete left it.
i32 SameAsLeft(const DefinedName* now, const DefinedNameArray* left) {
    const i32 at = IndexOfGeneration(left, now->generation);
    if (at < 0) return 0;
    const DefinedName* then = left->data[at];
    const ByteBuf &a = now->formula.bytes, &b = then->formula.bytes;
    return now->flags == then->flags && now->shortcut == then->shortcut &&
           now->formula.tokenBytes == then->formula.tokenBytes && a.count == b.count &&
           (a.count == 0 || std::memcmp(a.data, b.data, size_t(a.count)) == 0);
}

} // namespace

i32 PutBackNamesOfDeletedSheet(i32 book, i32 sheet, DefinedNameArray* before, const DefinedNameArray* left) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    DefinedNameArray* now = &b->names;
    const i32 own = sheet + 1;
    // Where each name of the list now goes: a name that was there before the
    // delete to its old place, a stand-in the delete made for one of the
    // sheet's own names (and left unchanged) to that name, any other name
    // after the names of before.
    std::vector<i32> places(size_t(now->count), -1);
    std::vector<u8> fromBefore(size_t(before->count), 1);
    i32 after = before->count;
    for (i32 c = 0; c < now->count; ++c) {
        const DefinedName* n = now->data[c];
        const i32 i = IndexOfGeneration(before, n->generation);
        if (i >= 0 && before->data[i]->scope != own) {
            places[size_t(c)] = i;
            fromBefore[size_t(i)] = SameAsLeft(n, left);
            continue;
        }
        if (i < 0 && n->scope == 0 && n->formula.bytes.count == 0 && n->name != nullptr && SameAsLeft(n, left))
            for (i32 k = 0; k < before->count && places[size_t(c)] < 0; ++k) {
                const DefinedName* o = before->data[k];
                if (o->scope == own && o->name != nullptr && _wcsicmp(o->name, n->name) == 0) places[size_t(c)] = k;
            }
        if (places[size_t(c)] < 0) places[size_t(c)] = after++;
    }
    DefinedNameArray merged{};
    if (!DefinedNameArrayReserve(&merged, after)) return 0;
    for (i32 i = 0; i < after; ++i) DefinedNameArrayAppend(&merged, nullptr);
    // The formulas of now name the names of now: they name them again at
    // their places.  The names taken from before name them there already.
    ChangedCells changed;
    ForEachNameTokenStore(book, [&](TokenArray* t) { return RemapNameRefs(book, t, places, after); }, &changed);
    for (i32 c = 0; c < now->count; ++c) {
        const i32 at = places[size_t(c)];
        const i32 i = IndexOfGeneration(before, now->data[c]->generation);
        const i32 kept = at >= before->count || (i >= 0 && i == at && !fromBefore[size_t(i)]);
        if (kept) std::swap(merged.data[at], now->data[c]);
    }
    for (i32 i = 0; i < before->count; ++i)
        if (merged.data[i] == nullptr) std::swap(merged.data[i], before->data[i]);
    DefinedNameArraySwap(now, &merged);
    DefinedNameArrayFree(&merged, 1);
    NoteDefinedNamesEdited();
    b->dirty = 1;
    RecalcChangedCells(book, changed);
    return 1;
}

void RemoveSheetAndRenumber(i32 book, i32 s) {
    Workbook* b = BookAt(book);
    if (b == nullptr || s < 0 || s >= b->sheets.count) return;
    SheetArrayDelete(&b->sheets, s);
    ChangedCells changed;
    for (i32 r = b->names.count - 1; r >= 0; --r) {
        DefinedName* n = b->names.data[r];
        if (n->scope == s + 1) {
            i32 q = -1;
            for (i32 i = 0; i < b->names.count && q < 0; ++i) {
                const DefinedName* other = b->names.data[i];
                if (other->scope == 0 && other->name != nullptr && n->name != nullptr &&
                    _wcsicmp(other->name, n->name) == 0)
                    q = i;
            }
            if (q < 0 && !IsSheetFilterDatabaseName(n, s)) {
                DefinedName* global = NewDefinedName();
                if (global != nullptr && SetWideString(&global->name, n->name) &&
                    DefinedNameArrayAppend(&b->names, global))
                    q = b->names.count - 1;
                else
                    FreeDefinedName(&global);
            }
            // Users of a removed filter name without a namesake name no
            // name at all, which reads as #NAME? whatever names are added
            // later.
            TakeOutName(book, r, q, &changed);
        } else if (n->scope > s + 1) {
            --n->scope;
            NoteDefinedNamesEdited();
        }
    }
    MacroEvents.XlmStackSheetRemoved(book, s);
    const i32 own = OwnBookEntry(b);
    SheetListChanged();
    for (i32 x = 0; own >= 0 && x < b->externSheets.count; ++x) {
        ExternSheet* xs = b->externSheets.data[x];
        if (xs->book != own) continue;
        if (xs->firstSheet != s && xs->lastSheet != s) {
            if (xs->firstSheet > s) --xs->firstSheet;
            if (xs->lastSheet > s) --xs->lastSheet;
        } else {
            MarkRefsThroughDeleted(book, x, &changed);
        }
    }
    if (b->activeSheet > s) --b->activeSheet;
    if (b->activeSheet >= b->sheets.count) b->activeSheet = b->sheets.count - 1;
    b->dirty = 1;
    RecalcChangedCells(book, changed);
}

void MoveSheet(i32 book, i32 from, i32 to) {
    Workbook* b = BookAt(book);
    if (b == nullptr || from < 0 || from >= b->sheets.count || to < 0 || to > b->sheets.count) return;
    const i32 at = MoveIndex(from, to, from);
    if (at != from) {
        Sheet* moved = SheetArrayRemoveAt(&b->sheets, from);
        SheetArrayInsert(&b->sheets, at, moved);
    }
    for (i32 i = 0; i < b->names.count; ++i) {
        DefinedName* n = b->names.data[i];
        if (n->scope > 0) n->scope = MoveIndex(from, to, n->scope - 1) + 1;
    }
    NoteDefinedNamesEdited();
    const i32 own = OwnBookEntry(b);
    SheetListChanged();
    for (i32 x = 0; own >= 0 && x < b->externSheets.count; ++x) {
        ExternSheet* xs = b->externSheets.data[x];
        if (xs->book != own || xs->firstSheet < 0) continue;
        xs->firstSheet = MoveIndex(from, to, xs->firstSheet);
        xs->lastSheet = MoveIndex(from, to, xs->lastSheet);
        if (xs->firstSheet > xs->lastSheet) {
            const i32 t = xs->firstSheet;
            xs->firstSheet = xs->lastSheet;
            xs->lastSheet = t;
        }
    }
    MacroEvents.XlmStackSheetMoved(book, from, to);
    b->activeSheet = at;
    if (at != from) b->dirty = 1;
    Host.ScrollSheetTabsToActive();
    Host.InvalidateSheetTabs();
}
