// Values and variables: creation, emptying, copying and comparison.
//
// Emptying and copying depend on what payload word 2 holds for the current
// type: an owned text (String), an owned item array (the collections), a
// shared reference to a model record or another variable, or nothing that
// outlives the value.  The two tables below say it per type.
#include "macro/language/values.h"

#include "foundation/memory.h"

// ---- What emptying does per type ---------------------------------------------

namespace {

// How ClearMacroVariable treats payload word 2 and the current type.
enum ClearAction : u8 {
    ClearKeepBoth,      // word 2 and type unchanged
    ClearFreeText,      // String: text freed; stays String
    ClearFreeItems,     // collection: items freed; becomes Nothing
    ClearNullToNothing, // word 2 null; becomes Nothing
    ClearKeepToNothing, // word 2 unchanged; becomes Nothing
    ClearNullKeepType,  // word 2 null; type unchanged
    ClearNullToNone,    // word 2 null; type 0
    ClearKeepToNone,    // word 2 unchanged; type 0
};

struct KindRange {
    u32 first;
    u32 last;
    ClearAction action;
};

// Property kinds 0x100001-0x100158 (and the alias 0x10001C) in ascending,
// gap-free ranges.
constexpr KindRange kKindClear[] = {
    {0x100001, 0x10001B, ClearKeepBoth},      {0x10001C, 0x10001F, ClearNullToNone},
    {0x100020, 0x10002E, ClearNullKeepType},  {0x10002F, 0x10002F, ClearNullToNone},
    {0x100030, 0x10003D, ClearNullKeepType},  {0x10003E, 0x10003E, ClearNullToNone},
    {0x10003F, 0x10004A, ClearNullKeepType},  {0x10004B, 0x100055, ClearNullToNone},
    {0x100056, 0x100056, ClearNullKeepType},  {0x100057, 0x100057, ClearNullToNone},
    {0x100058, 0x100065, ClearNullKeepType},  {0x100066, 0x100066, ClearNullToNone},
    {0x100067, 0x100072, ClearNullKeepType},  {0x100073, 0x100089, ClearNullToNone},
    {0x10008A, 0x10008A, ClearKeepToNone},    {0x10008B, 0x100094, ClearNullToNone},
    {0x100095, 0x1000F0, ClearKeepBoth},      {0x1000F1, 0x1000F2, ClearNullToNone},
    {0x1000F3, 0x1000F5, ClearNullToNothing}, {0x1000F6, 0x1000F6, ClearNullToNone},
    {0x1000F7, 0x1000F7, ClearNullToNothing}, {0x1000F8, 0x1000FA, ClearNullToNone},
    {0x1000FB, 0x1000FB, ClearNullToNothing}, {0x1000FC, 0x100108, ClearNullToNone},
    {0x100109, 0x10010A, ClearKeepToNone},    {0x10010B, 0x10010B, ClearNullToNone},
    {0x10010C, 0x10010D, ClearNullToNothing}, {0x10010E, 0x100110, ClearNullToNone},
    {0x100111, 0x100111, ClearNullToNothing}, {0x100112, 0x100114, ClearNullToNone},
    {0x100115, 0x100115, ClearNullToNothing}, {0x100116, 0x10011E, ClearNullToNone},
    {0x10011F, 0x100127, ClearKeepBoth},      {0x100128, 0x100128, ClearNullToNone},
    {0x100129, 0x100136, ClearNullKeepType},  {0x100137, 0x100158, ClearKeepBoth},
};

ClearAction KindClearAction(u32 kind) {
    for (const KindRange& r : kKindClear)
        if (kind >= r.first && kind <= r.last) return r.action;
    return ClearKeepToNone;
}

ClearAction ClearActionOf(MacroToken type) {
    if (type >= MacroPropertyKindFirst && type <= MacroPropertyKindLast) return KindClearAction(type);
    if (IsMacroCollectionClass(type)) return ClearFreeItems;
    switch (type) {
        case MacroTypeString: return ClearFreeText;
        case MacroClassFilter:
        case MacroClassAutoFilter:
        case MacroClassAxes:
        case MacroClassAxis:
        case MacroClassAxisTitle:
        case MacroClassBorder:
        case MacroClassBorders:
        case MacroClassChart:
        case MacroClassChartFormat:
        case MacroClassChartObject:
        case MacroClassChartTitle:
        case MacroClassColorFormat:
        case MacroClassComment:
        case MacroClassConnectorFormat:
        case MacroClassFillFormat:
        case MacroClassFilters:
        case MacroClassFormatCondition:
        case MacroClassHyperlink:
        case MacroClassLineFormat:
        case MacroClassName:
        case MacroClassRecentFile:
        case MacroClassRecentFiles:
        case MacroClassSeries:
        case MacroClassSeriesCollection:
        case MacroClassShape:
        case MacroClassSort:
        case MacroClassSortField:
        case MacroClassSortFields:
        case MacroClassTextFrame: return ClearNullToNothing;
        case MacroClassCharacters:
        case MacroClassRange:
        case MacroClassWindow:
        case MacroClassWorkbook:
        case MacroClassWorksheet:
        case MacroClassDocumentProperties:
        case MacroClassDocumentProperty: return ClearKeepToNothing;
        case MacroTypeNone:
        case MacroTypeBoolean:
        case MacroTypeDate:
        case MacroTypeDouble:
        case MacroTypeEmpty:
        case MacroTypeError:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
        case MacroTypeNothing:
        case MacroTypeNull:
        case MacroTypeSingle:
        case MacroTypeVariant:
        case MacroClassTab:
        case MacroClassApplication:
        case MacroClassPageSetup:
        case MacroClassValidation:
        case MacroClassWorksheetFunction:
        case MacroTypeNamedArg: return ClearKeepBoth;
        default: return ClearKeepToNone;
    }
}

// ---- What copying does with payload word 2 -------------------------------------

enum CopyAction : u8 { CopyNull, CopyText, CopyItems, CopyShared };

struct KindSpan {
    u32 first;
    u32 last;
};

// Property kinds whose word 2 (a chart object, a shape, a rule, the alias
// target) is passed on to a copy.
constexpr KindSpan kKindShared[] = {
    {0x10001C, 0x10001F}, {0x100022, 0x100022}, {0x100024, 0x100024}, {0x100026, 0x100026},
    {0x100029, 0x100029}, {0x10002F, 0x10002F}, {0x10003E, 0x10003E}, {0x10004B, 0x100055},
    {0x100057, 0x100057}, {0x100066, 0x100066}, {0x100073, 0x100089}, {0x10008B, 0x100094},
    {0x1000F1, 0x1000FF}, {0x100101, 0x100101}, {0x100109, 0x10011E}, {0x100128, 0x100128},
};

CopyAction CopyActionOf(MacroToken type) {
    if (type >= MacroPropertyKindFirst && type <= MacroPropertyKindLast) {
        for (const KindSpan& r : kKindShared)
            if (type >= r.first && type <= r.last) return CopyShared;
        return CopyNull;
    }
    if (IsMacroCollectionClass(type)) return CopyItems;
    switch (type) {
        case MacroTypeString: return CopyText;
        case MacroClassFilter:
        case MacroClassTab:
        case MacroClassApplication:
        case MacroClassAutoFilter:
        case MacroClassAxes:
        case MacroClassAxis:
        case MacroClassAxisTitle:
        case MacroClassBorder:
        case MacroClassBorders:
        case MacroClassCharacters:
        case MacroClassChart:
        case MacroClassChartFormat:
        case MacroClassChartObject:
        case MacroClassChartTitle:
        case MacroClassColorFormat:
        case MacroClassComment:
        case MacroClassConnectorFormat:
        case MacroClassFillFormat:
        case MacroClassFilters:
        case MacroClassFont:
        case MacroClassFormatCondition:
        case MacroClassHyperlink:
        case MacroClassInterior:
        case MacroClassLineFormat:
        case MacroClassName:
        case MacroClassPageSetup:
        case MacroClassRange:
        case MacroClassRecentFile:
        case MacroClassRecentFiles:
        case MacroClassSeries:
        case MacroClassSeriesCollection:
        case MacroClassShape:
        case MacroClassSort:
        case MacroClassSortField:
        case MacroClassSortFields:
        case MacroClassTextFrame:
        case MacroClassValidation:
        case MacroClassWindow:
        case MacroClassWorkbook:
        case MacroClassWorksheet:
        case MacroClassWorksheetFunction:
        case MacroClassDocumentProperty: return CopyShared;
        default: return CopyNull;
    }
}

} // namespace

// ---- Records -------------------------------------------------------------------

MacroVariable* NewMacroVariable() {
    MacroVariable* v = nullptr;
    AllocZeroed(&v, sizeof(MacroVariable));
    return v;
}

void FreeMacroVariable(MacroVariable** variable) {
    if (variable == nullptr || *variable == nullptr) return;
    ReleaseMacroVariable(*variable);
    FreeBlock(variable);
}

void ReleaseMacroVariable(MacroVariable* variable) {
    if (variable == nullptr) return;
    variable->name = 0;
    variable->declaredType = 0;
    variable->flags = 0;
    IntArrayClear(&variable->lowerBounds, 1);
    IntArrayClear(&variable->upperBounds, 1);
    ClearMacroVariable(variable);
    variable->currentType = 0;
    MacroVariableArrayClear(&variable->elements, 1);
}

void ClearMacroVariable(MacroVariable* variable) {
    if (variable == nullptr) return;
    memset(variable->scalar, 0, sizeof variable->scalar);
    variable->words[0] = variable->words[1] = variable->words[3] = 0;
    memset(variable->halves, 0, sizeof variable->halves);
    switch (ClearActionOf(variable->currentType)) {
        case ClearKeepBoth: break;
        case ClearFreeText: {
            char16_t* text = GetMacroStringText(variable);
            FreeBlock(&text);
            variable->words[2] = 0;
            break;
        }
        case ClearFreeItems: {
            void** items = GetMacroItems(variable);
            FreeBlock(&items);
            variable->words[2] = 0;
            variable->currentType = MacroTypeNothing;
            break;
        }
        case ClearNullToNothing:
            variable->words[2] = 0;
            variable->currentType = MacroTypeNothing;
            break;
        case ClearKeepToNothing: variable->currentType = MacroTypeNothing; break;
        case ClearNullKeepType: variable->words[2] = 0; break;
        case ClearNullToNone:
            variable->words[2] = 0;
            variable->currentType = 0;
            break;
        case ClearKeepToNone: variable->currentType = 0; break;
    }
    MacroVariableArrayClearValues(&variable->elements);
}

MacroVariable* AssignMacroVariable(MacroVariable* target, const MacroVariable* source) {
    if (source == nullptr || target == nullptr || source == target) return target;
    target->currentType = source->currentType;
    constexpr u32 shape = MacroFlagArrayStateMask | MacroFlagDimensionMask;
    target->flags = (target->flags & ~shape) | (source->flags & shape);
    IntArrayCopy(&target->lowerBounds, &source->lowerBounds);
    IntArrayCopy(&target->upperBounds, &source->upperBounds);
    memcpy(target->scalar, source->scalar, sizeof target->scalar);
    target->words[0] = source->words[0];
    target->words[1] = source->words[1];
    target->words[2] = 0;
    switch (CopyActionOf(source->currentType)) {
        case CopyNull: break;
        case CopyText: {
            char16_t* text = nullptr;
            SetWideString(&text, GetMacroStringText(source));
            SetMacroStringText(target, text);
            break;
        }
        case CopyItems: {
            // The item array is a snapshot: the copy gets its own.
            const i32 count = GetMacroItemCount(source);
            void** items = nullptr;
            if (count > 0 && GetMacroItems(source) != nullptr && AllocBlock(&items, u32(u64(count) * sizeof(void*))))
                memcpy(static_cast<void*>(items), GetMacroItems(source), size_t(count) * sizeof(void*));
            target->words[2] = reinterpret_cast<uintptr_t>(items);
            break;
        }
        case CopyShared: target->words[2] = source->words[2]; break;
    }
    target->words[3] = source->words[3];
    // An item array that could not be copied counts no items.
    if (CopyActionOf(source->currentType) == CopyItems && target->words[2] == 0) target->words[3] = 0;
    memcpy(target->halves, source->halves, sizeof target->halves);
    MacroVariableArrayCopy(&target->elements, &source->elements);
    return target;
}

void CopyMacroVariable(MacroVariable* target, const MacroVariable* source) {
    if (source == nullptr || target == nullptr || source == target) return;
    target->name = source->name;
    target->declaredType = source->declaredType;
    target->flags = source->flags;
    AssignMacroVariable(target, source);
}

i32 MacroPayloadsEqual(const MacroVariable* a, const MacroVariable* b) {
    return memcmp(a->scalar, b->scalar, sizeof a->scalar) == 0 && memcmp(a->words, b->words, sizeof a->words) == 0 &&
           memcmp(a->halves, b->halves, sizeof a->halves) == 0;
}

i32 MacroVariablesSame(const MacroVariable* a, const MacroVariable* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->declaredType == b->declaredType && a->currentType == b->currentType && MacroPayloadsEqual(a, b);
}

void MacroVariableArrayClearValues(MacroVariableArray* list) {
    for (i32 i = 0; i < list->count; ++i) ClearMacroVariable(list->data[i]);
}

void MacroVariableArrayTruncate(MacroVariableArray* list, i32 n) {
    if (n < 0) n = 0;
    while (list->count > n) MacroVariableArrayDelete(list, list->count - 1);
}

// ---- Arrays --------------------------------------------------------------------

i32 MacroArrayElementIndex(const MacroVariable* array, const i32* subscripts, i32 count) {
    if (array == nullptr || count != array->lowerBounds.count || count != array->upperBounds.count) return -1;
    i64 index = 0;
    for (i32 d = 0; d < count; ++d) {
        const i64 lo = array->lowerBounds.data[d];
        const i64 hi = array->upperBounds.data[d];
        const i64 s = subscripts[d];
        if (s < lo || s > hi) return -1;
        index = index * (hi - lo + 1) + (s - lo);
        if (index > INT32_MAX) return -1;
    }
    return i32(index);
}

MacroVariable* MacroArrayElement(const MacroVariable* array, const i32* subscripts, i32 count) {
    const i32 index = MacroArrayElementIndex(array, subscripts, count);
    if (index < 0 || index >= array->elements.count) return nullptr;
    return array->elements.data[index];
}

i64 MacroArrayElementCount(const MacroVariable* array, i64 limit) {
    const i32 n = array->lowerBounds.count;
    if (n == 0 || n != array->upperBounds.count) return 0;
    i64 total = 1;
    for (i32 d = 0; d < n; ++d) {
        const i64 extent = i64(array->upperBounds.data[d]) - array->lowerBounds.data[d] + 1;
        if (extent <= 0) return 0;
        if (total > limit / extent) return -1;
        total *= extent;
    }
    return total > limit ? -1 : total;
}
