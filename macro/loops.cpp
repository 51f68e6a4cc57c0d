// For ... Next and For Each ... Next.
//
// A loop keeps a six-word entry on the run's block stack while its body
// runs:
//   For       loop variable, end temporary, step temporary, body position,
//             temporaries count, OpFor
//   For Each  loop variable, collection, item index, body position,
//             temporaries count, OpForEach
// The end and the step are evaluated once, into two Double temporaries that
// the entry keeps alive; the body position is the word after the opcode.
//
// The loop variable is stored in its type's width.  A count that would
// leave the type's range raises 6 ("Overflow") while the loop would go on,
// and ends the loop quietly when it was about to end anyway, so that a loop
// up to the largest Integer ends; a Variant loop variable widens instead
// (Integer, then Long, then Double).  A Byte counts 0 to 255.
//
// An entry of a loop that a jump left (GoTo, Exit Do) stays on the block
// stack; the Next of an enclosing loop drops it with whatever else lies
// above its own entry, and running the same For statement again replaces
// the entry it left.
#include <cmath>

#include "macro/blockstack.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/operators.h"
#include "macro/runtime/ops_internal.h"
#include "model/appoptions.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/sheetlists.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

using namespace macro_ops;

namespace {

// ---- For ------------------------------------------------------------------------

struct TypeRange {
    double low, high;
};

i32 IntegerRange(MacroToken type, TypeRange* r) {
    switch (type) {
        case MacroTypeByte: *r = {0, 255}; return 1;
        case MacroTypeInteger: *r = {-32768.0, 32767.0}; return 1;
        case MacroTypeLong: *r = {-2147483648.0, 2147483647.0}; return 1;
        case MacroTypeLongLong: *r = {-9223372036854775808.0, 9223372036854775807.0}; return 1;
        default: return 0;
    }
}

// Stores x (already truncated for the integer types) in the current type.
void StoreCounter(MacroVariable* v, double x) {
    SetMacroScalarU64(v, 0);
    switch (v->currentType) {
        case MacroTypeByte: SetMacroByte(v, u8(i32(x))); break;
        case MacroTypeInteger: SetMacroInt16(v, i16(i32(x))); break;
        case MacroTypeLong: SetMacroInt32(v, i32(x)); break;
        case MacroTypeLongLong: SetMacroInt64(v, TruncToI64(x)); break;
        default: SetMacroDouble(v, x); break;
    }
}

// The counter by its current type; 0 for a type a For loop does not count.
i32 ReadCounter(const MacroVariable* v, double* x) {
    switch (v->currentType) {
        case MacroTypeByte: *x = GetMacroByte(v); return 1;
        case MacroTypeInteger: *x = GetMacroInt16(v); return 1;
        case MacroTypeLong: *x = GetMacroInt32(v); return 1;
        case MacroTypeLongLong: *x = double(GetMacroInt64(v)); return 1;
        case MacroTypeDouble: *x = GetMacroDouble(v); return 1;
        default: return 0;
    }
}

// The narrowest of Integer, Long and Double that holds x, for a Variant.
MacroToken VariantCounterType(double x) {
    if (x >= -32768.0 && x <= 32767.0) return MacroTypeInteger;
    if (x >= -2147483648.0 && x <= 2147483647.0) return MacroTypeLong;
    return MacroTypeDouble;
}

// Gives the loop variable its first value; 0 with the error set.
i32 StartCounter(MacroContext* c, MacroVariable* v, double start) {
    MacroToken type = v->declaredType;
    if (GetArrayState(v) != 0) {
        Raise(c, ErrTypeMismatch);
        return 0;
    }
    if (type == MacroTypeVariant) {
        double x = std::trunc(start);
        ClearMacroVariable(v);
        v->currentType = VariantCounterType(x);
        StoreCounter(v, x);
        return 1;
    }
    if (type == MacroTypeDouble) {
        v->currentType = type;
        StoreCounter(v, start);
        return 1;
    }
    TypeRange r;
    if (!IntegerRange(type, &r)) {
        Raise(c, ErrTypeMismatch);
        return 0;
    }
    double x = std::trunc(start);
    if (!(x >= r.low && x <= r.high)) {
        Raise(c, ErrOverflow);
        return 0;
    }
    v->currentType = type;
    StoreCounter(v, x);
    return 1;
}

i32 GoesOn(double value, double end, double step) { return step >= 0 ? value <= end : value >= end; }

// The index of the opcode word of the innermost entry of opcode whose loop
// variable is handle, or -1.
i32 FindLoopEntry(const MacroBlockStack* blockStack, u32 opcode, MacroToken handle) {
    MacroBlockStack view = *blockStack;
    for (;;) {
        i32 at = FindBlockEntry(&view, opcode);
        if (at < 5) return -1;
        if (view.data[at - 5] == handle) return at;
        view.count = at - 5;
    }
}

// A loop statement run again while the entry it left is still there (a
// jump left the loop): the stale entry goes with everything above it.
void DropStaleLoop(MacroRun* run, u32 opcode, MacroToken bodyPosition) {
    MacroBlockStack view = run->blockStack;
    for (;;) {
        i32 at = FindBlockEntry(&view, opcode);
        if (at < 5) return;
        if (view.data[at - 2] == bodyPosition) {
            run->blockStack.count = at - 5;
            return;
        }
        view.count = at - 5;
    }
}

// A new Double temporary holding x, its handle; 0 when memory ran out.
MacroToken DoubleTemporary(MacroContext* c, double x) {
    if (PushDouble(c, MacroTypeDouble, MacroTypeDouble, x) == nullptr) return 0;
    return MacroTokenArrayPop(&c->stack);
}

// ---- For Each ---------------------------------------------------------------------

// What a collection yields: the number of items and the class of each.
struct Collection {
    i32 count;
    MacroToken itemClass;
    i32 isArray;
};

constexpr i32 PaletteEntries = 56;
constexpr i32 DocumentPropertyCount = 30;

// The whole palette of a workbook, turned in place into a Variant array of
// 56 Longs with bounds 1 to 56.
i32 PaletteToArray(MacroContext* c, MacroVariable* v) {
    Workbook* book = nullptr;
    ResolveWorkbook(v, &book, nullptr);
    ClearMacroVariable(v);
    v->declaredType = v->currentType = MacroTypeVariant;
    SetArrayState(v, MacroFixedArray);
    SetDimensionCount(v, 1);
    v->lowerBounds.count = v->upperBounds.count = 0;
    MacroVariableArrayClear(&v->elements, 0);
    if (!IntArrayAppend(&v->lowerBounds, 1) || !IntArrayAppend(&v->upperBounds, PaletteEntries) ||
        !MacroVariableArrayReserve(&v->elements, PaletteEntries)) {
        Raise(c, ErrInvalidCall);
        return 0;
    }
    for (i32 i = 0; i < PaletteEntries; ++i) {
        MacroVariable* e = NewMacroVariable();
        if (e == nullptr) {
            Raise(c, ErrInvalidCall);
            return 0;
        }
        e->declaredType = MacroTypeVariant;
        e->currentType = MacroTypeLong;
        SetMacroInt32(e, book ? i32(book->palette[i]) : 0);
        MacroVariableArrayAppend(&v->elements, e);
    }
    return 1;
}

// The number of items and their class, as the collection is now; 0 (error
// 13) for a value that For Each does not walk.
i32 DescribeCollection(MacroContext* c, MacroVariable* coll, Collection* out) {
    *out = {0, 0, 0};
    if (GetArrayState(coll) != 0) {
        if (coll->currentType != MacroTypeInteger && coll->currentType != MacroTypeVariant &&
            coll->currentType != MacroTypeString) {
            Raise(c, ErrTypeMismatch);
            return 0;
        }
        i64 n = MacroArrayElementCount(coll, coll->elements.count);
        out->count = n < 0 ? coll->elements.count : i32(n);
        out->itemClass = coll->currentType;
        out->isArray = 1;
        return 1;
    }
    switch (coll->currentType) {
        case MacroClassWorkbooks: out->itemClass = MacroClassWorkbook; break;
        case MacroClassWorksheets: out->itemClass = MacroClassWorksheet; break;
        case MacroClassSheets: out->itemClass = MacroClassWorksheet; break;
        case MacroClassCharts: out->itemClass = MacroClassChart; break;
        case MacroClassWindows: out->itemClass = MacroClassWindow; break;
        case MacroClassNames: out->itemClass = MacroClassName; break;
        case MacroClassChartObjects: out->itemClass = MacroClassChartObject; break;
        case MacroClassShapes: out->itemClass = MacroClassShape; break;
        case MacroClassComments: out->itemClass = MacroClassComment; break;
        case MacroClassHyperlinks: out->itemClass = MacroClassHyperlink; break;
        case MacroClassFormatConditions: out->itemClass = MacroClassFormatCondition; break;
        case MacroClassSortFields: {
            i32 n = 0;
            ResolveSortFields(coll, nullptr, nullptr, nullptr, nullptr, &n);
            *out = {n, MacroClassSortField, 0};
            return 1;
        }
        case MacroClassFilters: {
            i32 n = 0;
            ResolveFilters(coll, nullptr, nullptr, nullptr, nullptr, &n);
            *out = {n, MacroClassFilter, 0};
            return 1;
        }
        case MacroClassRecentFiles: *out = {AppUiState.recentFiles.count, MacroClassRecentFile, 0}; return 1;
        case MacroClassDocumentProperties: *out = {DocumentPropertyCount, MacroClassDocumentProperty, 0}; return 1;
        case MacroClassAxes: *out = {2, MacroClassAxis, 0}; return 1;
        case KindRangeBorders: *out = {6, MacroClassBorder, 0}; return 1;
        case MacroClassRange: {
            Area a;
            GetVariableArea(coll, &a);
            i64 n = i64(a.lastRow - a.firstRow + 1) * i64(a.lastColumn - a.firstColumn + 1);
            // A whole sheet has more cells than an item index can count.
            *out = {n > INT32_MAX ? INT32_MAX : i32(n), MacroClassRange, 0};
            return 1;
        }
        default: Raise(c, ErrTypeMismatch); return 0;
    }
    out->count = GetMacroItemCount(coll);
    return 1;
}

// Whether a loop variable of declared type may receive the items.
i32 AcceptsItems(const MacroVariable* var, const Collection* what, MacroToken collectionType) {
    MacroToken t = var->declaredType;
    if (t == MacroTypeVariant) return 1;
    if (what->isArray) return what->itemClass == MacroTypeString ? t == MacroTypeString : t == MacroTypeInteger;
    if (collectionType == MacroClassSheets) return t == MacroClassWorksheet || t == MacroClassChart;
    return t == what->itemClass;
}

// Gives the loop variable a copy of an array element.
void GiveElement(MacroContext* c, MacroVariable* var, MacroVariable* element) {
    if (var->declaredType == MacroTypeVariant || element->currentType == var->declaredType) {
        if (var == element) return;
        ClearMacroVariable(var);
        AssignMacroVariable(var, element);
        return;
    }
    // A typed loop variable converts what a Variant array holds.
    MacroVariable* alias = PushTempVariable(c);
    if (alias == nullptr) {
        Raise(c, ErrInvalidCall);
        return;
    }
    MacroToken handle = MacroTokenArrayPop(&c->stack);
    alias->declaredType = alias->currentType = MacroTypeByRefAlias;
    SetByRefTarget(alias, element);
    StoreMacroValue(c, var, handle);
}

// Whether an item of a collection snapshot is still in the model: a
// workbook still open, a sheet still in its workbook, a drawing object, a
// hyperlink or a conditional-format rule still on its sheet, a name still
// in its workbook.
i32 ItemStillThere(MacroToken collectionType, Workbook* book, Sheet* sheet, void* item) {
    auto holds = [item](const auto& list) {
        for (i32 i = 0; i < list.count; ++i)
            if (list.data[i] == item) return 1;
        return 0;
    };
    switch (collectionType) {
        case MacroClassWorkbooks:
        case MacroClassWindows: return holds(OpenWorkbooks);
        case MacroClassWorksheets:
        case MacroClassSheets:
        case MacroClassCharts: return book != nullptr && holds(book->sheets);
        case MacroClassNames: return book != nullptr && holds(book->names);
        case MacroClassChartObjects:
        case MacroClassShapes:
        case MacroClassComments:
        case MacroClassHyperlinks:
        case MacroClassFormatConditions: {
            SheetGrid* grid = book != nullptr && sheet != nullptr ? SheetGridOf(sheet) : nullptr;
            if (grid == nullptr) return 0;
            if (collectionType == MacroClassHyperlinks) return holds(grid->hyperlinks);
            if (collectionType != MacroClassFormatConditions) return holds(grid->drawingObjects);
            for (i32 i = 0; i < grid->condFormats.count; ++i)
                if (holds(grid->condFormats.data[i]->rules)) return 1;
            return 0;
        }
        default: return 1;
    }
}

// Makes the loop variable refer to item index of the collection; an item
// that has gone since the collection was taken gives Nothing.
void GiveItem(MacroContext* c, MacroVariable* var, MacroVariable* coll, const Collection* what, i32 index) {
    if (what->isArray) {
        if (index < coll->elements.count) GiveElement(c, var, coll->elements.data[index]);
        return;
    }
    MacroToken collectionType = coll->currentType;
    PayloadRecords p;
    void** items = nullptr;
    i32 count = 0;
    i32 isCollection = IsMacroCollectionClass(collectionType);
    if (isCollection) ResolveCollection(coll, &p, &items, &count);
    Workbook* book = p.book;
    Sheet* sheet = p.sheet;
    void* item = isCollection && items != nullptr && index < count ? items[index] : nullptr;
    if (isCollection && (item == nullptr || !ItemStillThere(collectionType, book, sheet, item))) {
        ClearMacroVariable(var);
        var->currentType = MacroTypeNothing;
        return;
    }
    MacroToken itemClass = what->itemClass;
    if (collectionType == MacroClassSheets) {
        Sheet* s = static_cast<Sheet*>(item);
        itemClass = IsChartSheet(s) ? MacroClassChart : MacroClassWorksheet;
        if (IsMacroSheet(s) || (var->declaredType != MacroTypeVariant && var->declaredType != itemClass)) {
            Raise(c, ErrTypeMismatch);
            return;
        }
    }
    ClearMacroVariable(var);
    var->currentType = itemClass;
    switch (collectionType) {
        case MacroClassWorkbooks:
        case MacroClassWindows: SetVariableWorkbook(var, static_cast<Workbook*>(item)); break;
        case MacroClassWorksheets:
        case MacroClassSheets:
        case MacroClassCharts: SetVariableSheet(var, book, static_cast<Sheet*>(item)); break;
        case MacroClassNames:
            SetVariableWorkbook(var, book);
            SetVariableRecord(var, static_cast<DefinedName*>(item));
            break;
        case MacroClassChartObjects:
        case MacroClassShapes:
        case MacroClassComments: SetVariableDrawing(var, book, sheet, static_cast<DrawingObject*>(item)); break;
        case MacroClassHyperlinks:
            SetVariableSheet(var, book, sheet);
            SetVariableRecord(var, static_cast<Hyperlink*>(item));
            break;
        case MacroClassFormatConditions: {
            Area a;
            GetVariableArea(coll, &a);
            SetVariableSheet(var, book, sheet);
            SetVariableArea(var, &a);
            SetVariableRecord(var, static_cast<CondFormatRule*>(item));
            break;
        }
        case MacroClassSortFields:
        case MacroClassFilters:
            var->words[0] = coll->words[0];
            var->words[1] = coll->words[1];
            SetVariableSmallIndex(var, index);
            break;
        case MacroClassRecentFiles: SetVariableSmallIndex(var, index); break;
        case MacroClassDocumentProperties: {
            var->words[0] = coll->words[0];
            SetMacroInt32(var, index);
            break;
        }
        case MacroClassAxes:
            var->words[0] = coll->words[0];
            var->words[1] = coll->words[1];
            var->words[2] = coll->words[2];
            SetVariableAxis(var, index + 1, 1);
            break;
        case KindRangeBorders:
            // The range payload of the collection, with the border index.
            AssignMacroVariable(var, coll);
            var->currentType = KindRangeBorder;
            SetVariableBorderIndex(var, index + 1);
            break;
        case MacroClassRange: {
            Area a;
            GetVariableArea(coll, &a);
            i32 columns = a.lastColumn - a.firstColumn + 1;
            Area cell;
            cell.firstRow = cell.lastRow = a.firstRow + index / columns;
            cell.firstColumn = cell.lastColumn = a.firstColumn + index % columns;
            var->words[0] = coll->words[0];
            var->words[1] = coll->words[1];
            SetVariableArea(var, &cell);
            break;
        }
        default: break;
    }
}

// The loop variable and the collection as variables; 0 with the error set.
i32 ResolveLoopHandles(MacroContext* c, MacroToken varHandle, MacroToken collHandle, i32 error, MacroVariable** var,
                       MacroVariable** coll) {
    *var = IsMacroVariableHandle(varHandle) ? ResolveMacroHandle(c, varHandle) : nullptr;
    *coll = IsMacroVariableHandle(collHandle) ? ResolveMacroHandle(c, collHandle) : nullptr;
    if (*var == nullptr || *coll == nullptr || *var == *coll) {
        Raise(c, error);
        return 0;
    }
    return 1;
}

} // namespace

void ExecFor(MacroContext* c, MacroRun* run, u32) {
    MacroToken stepH, endH, startH, targetH, varH;
    if (!PopHandle(c, &stepH) || !PopHandle(c, &endH) || !PopHandle(c, &startH) || !PopHandle(c, &targetH) ||
        !PopHandle(c, &varH))
        return;
    double start, end, step;
    if (!MacroValueToDouble(c, startH, &start) || !MacroValueToDouble(c, endH, &end) ||
        !MacroValueToDouble(c, stepH, &step))
        return;
    MacroVariable* v = IsMacroVariableHandle(varH) ? ResolveMacroHandle(c, varH) : nullptr;
    if (v == nullptr || MacroTokenClassOf(targetH) != TokCodePos) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    MacroToken body = MacroCodePosWord(u32(run->position + 1));
    DropStaleLoop(run, OpFor, body);
    if (!StartCounter(c, v, start)) return;
    if (!GoesOn(start, end, step)) {
        MacroJumpTo(run, i32(MacroTokenOperand(targetH)));
        return;
    }
    MacroToken endT = DoubleTemporary(c, end);
    MacroToken stepT = DoubleTemporary(c, step);
    if (endT == 0 || stepT == 0) {
        Raise(c, ErrInvalidCall);
        return;
    }
    const u32 operands[4] = {varH, endT, stepT, body};
    if (!PushBlockEntry(run, OpFor, operands, 4)) Raise(c, ErrInvalidCall);
}

void ExecNext(MacroContext* c, MacroRun* run, u32) {
    MacroToken varH;
    if (!PopHandle(c, &varH)) return;
    MacroVariable* v = IsMacroVariableHandle(varH) ? ResolveMacroHandle(c, varH) : nullptr;
    i32 at = v ? FindLoopEntry(&run->blockStack, OpFor, varH) : -1;
    if (at < 0) {
        Raise(c, ErrInvalidCall);
        return;
    }
    const u32* entry = run->blockStack.data + at - 5;
    MacroVariable* endV = MacroTokenClassOf(entry[1]) == TokTempVar ? ResolveMacroHandle(c, entry[1]) : nullptr;
    MacroVariable* stepV = MacroTokenClassOf(entry[2]) == TokTempVar ? ResolveMacroHandle(c, entry[2]) : nullptr;
    double value;
    if (endV == nullptr || stepV == nullptr || endV->currentType != MacroTypeDouble ||
        stepV->currentType != MacroTypeDouble || !ReadCounter(v, &value)) {
        Raise(c, ErrInvalidCall);
        return;
    }
    double end = GetMacroDouble(endV), step = GetMacroDouble(stepV);
    MacroToken body = entry[3];
    double next = value + step;
    if (v->currentType != MacroTypeDouble) next = std::trunc(next);
    i32 goesOn = GoesOn(next, end, step);
    TypeRange r;
    if (IntegerRange(v->currentType, &r) && !(next >= r.low && next <= r.high)) {
        if (v->declaredType == MacroTypeVariant) {
            v->currentType = VariantCounterType(next);
        } else if (goesOn) {
            Raise(c, ErrOverflow);
            return;
        } else {
            // The loop ends here; the variable keeps the last value it held.
            run->blockStack.count = at - 5;
            return;
        }
    }
    StoreCounter(v, next);
    run->blockStack.count = at + 1; // entries of blocks left by a jump go
    if (goesOn) {
        MacroJumpTo(run, i32(MacroTokenOperand(body)));
        return;
    }
    run->blockStack.count = at - 5;
}

void ExecForEach(MacroContext* c, MacroRun* run, u32) {
    MacroToken collH, targetH, varH;
    if (!PopHandle(c, &collH) || !PopHandle(c, &targetH) || !PopHandle(c, &varH)) return;
    MacroVariable *var, *coll;
    if (!ResolveLoopHandles(c, varH, collH, ErrTypeMismatch, &var, &coll)) return;
    if (MacroTokenClassOf(targetH) != TokCodePos) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    MacroToken body = MacroCodePosWord(u32(run->position + 1));
    DropStaleLoop(run, OpForEach, body);
    if (coll->currentType == KindWorkbookColors && GetArrayState(coll) == 0 && !PaletteToArray(c, coll)) return;
    Collection what;
    if (!DescribeCollection(c, coll, &what)) return;
    if (!AcceptsItems(var, &what, coll->currentType)) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    if (what.count <= 0) {
        MacroJumpTo(run, i32(MacroTokenOperand(targetH)));
        return;
    }
    GiveItem(c, var, coll, &what, 0);
    if (c->pendingError != 0) return;
    const u32 operands[4] = {varH, collH, 0, body};
    if (!PushBlockEntry(run, OpForEach, operands, 4)) Raise(c, ErrInvalidCall);
}

void ExecNextEach(MacroContext* c, MacroRun* run, u32) {
    MacroToken varH;
    if (!PopHandle(c, &varH)) return;
    i32 at = IsMacroVariableHandle(varH) ? FindLoopEntry(&run->blockStack, OpForEach, varH) : -1;
    if (at < 0) {
        Raise(c, ErrInvalidCall);
        return;
    }
    u32* entry = run->blockStack.data + at - 5;
    MacroVariable *var, *coll;
    if (!ResolveLoopHandles(c, varH, entry[1], ErrInvalidCall, &var, &coll)) return;
    Collection what;
    if (!DescribeCollection(c, coll, &what)) return;
    run->blockStack.count = at + 1; // entries of blocks left by a jump go
    i32 index = i32(entry[2]) + 1;
    if (index < what.count) {
        entry[2] = u32(index);
        GiveItem(c, var, coll, &what, index);
        if (c->pendingError == 0) MacroJumpTo(run, i32(MacroTokenOperand(entry[3])));
        return;
    }
    run->blockStack.count = at - 5;
}
