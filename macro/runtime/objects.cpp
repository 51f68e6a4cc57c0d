// Object values: temporaries, payload fields, the push routines and the
// resolvers that find a payload's records again in the model.
#include "macro/runtime/objects.h"

#include "macro/language/errors.h"
#include "model/drawingobject.h"
#include "model/appoptions.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

static_assert(sizeof(uintptr_t) == 8, "record words keep the generation above a 48-bit pointer");

namespace {

// Record words: the pointer in the low 48 bits, the low 16 bits of the
// record's generation above it.
constexpr uintptr_t PointerMask = (uintptr_t(1) << 48) - 1;

uintptr_t RecordWord(const void* record, u32 generation) {
    if (record == nullptr) return 0;
    return (reinterpret_cast<uintptr_t>(record) & PointerMask) | (uintptr_t(generation & 0xFFFFu) << 48);
}

u32 WordGeneration(uintptr_t word) { return u32(word >> 48); }

// The position of a word's record in a list (compared by pointer and, when
// the word carries one, by generation), else -1.
template <class R> i32 FindRecordFromEnd(const GrowArray<R*>* list, uintptr_t word) {
    void* p = MacroWordRecord(word);
    if (p == nullptr || list == nullptr) return -1;
    u32 tag = WordGeneration(word);
    for (i32 i = list->count - 1; i >= 0; --i) {
        R* r = list->data[i];
        if (r == p) return tag == 0 || (r->generation & 0xFFFFu) == tag ? i : -1;
    }
    return -1;
}

template <class R> i32 FindPlainFromEnd(const GrowArray<R*>* list, const void* p) {
    if (p == nullptr || list == nullptr) return -1;
    for (i32 i = list->count - 1; i >= 0; --i)
        if (list->data[i] == p) return i;
    return -1;
}

template <class T> void Put(T* out, T value) {
    if (out != nullptr) *out = value;
}

// Workbook and sheet of the payload; the sheet only when the book is found.
i32 ResolveBookSheet(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex) {
    i32 b = FindRecordFromEnd(&OpenWorkbooks, v->words[0]);
    Workbook* w = b >= 0 ? OpenWorkbooks.data[b] : nullptr;
    i32 s = w != nullptr ? FindRecordFromEnd(&w->sheets, v->words[1]) : -1;
    Put(book, w);
    Put(bookIndex, b);
    Put(sheet, s >= 0 ? w->sheets.data[s] : static_cast<Sheet*>(nullptr));
    Put(sheetIndex, s);
    return w != nullptr;
}

Chart* ChartOf(Sheet* sheet, DrawingObject* object, uintptr_t objectWord) {
    if (objectWord != 0) return object != nullptr ? object->chart : nullptr;
    if (sheet != nullptr && IsChartSheet(sheet)) return static_cast<Chart*>(sheet->content);
    return nullptr;
}

MacroVariable* PushTyped(MacroContext* context, MacroToken declared, MacroToken current) {
    MacroVariable* v = PushTempVariable(context);
    if (v == nullptr) return nullptr;
    v->declaredType = declared;
    v->currentType = current;
    return v;
}

MacroVariable* PushSheetShape(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                              Sheet* sheet) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v != nullptr) SetVariableSheet(v, book, sheet);
    return v;
}

// The payload of parent copied as it stands.  Owned parts are never copied
// this way: only object shapes and property kinds come here.
MacroVariable* PushPayloadCopy(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                               MacroToken current) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v == nullptr || parent == nullptr) return v;
    for (i32 i = 0; i < 8; ++i) v->scalar[i] = parent->scalar[i];
    for (i32 i = 0; i < 4; ++i) v->words[i] = parent->words[i];
    for (i32 i = 0; i < 4; ++i) v->halves[i] = parent->halves[i];
    return v;
}

MacroVariable* PushCollection(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet, i32 count,
                              void** items) {
    MacroVariable* v = PushTyped(context, type, type);
    if (v == nullptr) {
        FreeBlock(&items);
        return nullptr;
    }
    SetVariableSheet(v, book, sheet);
    SetMacroItems(v, items, count);
    return v;
}

// The group of each property kind, by number.
struct KindRow {
    MacroKindGroup group;
    MacroToken objectClass; // the dispatcher class of an object kind
};

constexpr MacroKindGroup GroupOfToken(const char* g) {
    // The group names of the kind table; App... shares the group of its value.
    auto is = [](const char* a, const char* b) {
        while (*a != 0 && *a == *b) ++a, ++b;
        return *a == *b;
    };
    if (g[0] == 'A' && g[1] == 'p' && g[2] == 'p') g += 3;
    if (is(g, "Number") || is(g, "NumberGetOnly")) return KindGroupNumber;
    if (is(g, "NumberD")) return KindGroupNumberD;
    if (is(g, "Mixed")) return KindGroupMixed;
    if (is(g, "MixedD")) return KindGroupMixedD;
    if (is(g, "Bool")) return KindGroupBool;
    if (is(g, "Tri")) return KindGroupTri;
    if (is(g, "Borrowed")) return KindGroupBorrowed;
    if (is(g, "NewText")) return KindGroupNewText;
    if (is(g, "Special")) return KindGroupSpecial;
    if (is(g, "Object")) return KindGroupObject;
    return KindGroupNone;
}

constexpr MacroToken ObjectKindClass(MacroToken kind) {
    switch (kind) {
        case KindAxisTitleCharacters:
        case KindChartTitleCharacters:
        case KindRangeCharacters:
        case KindTextFrameCharacters: return MacroClassCharacters;
        case KindAxisTitleCharactersFont:
        case KindAxisTitleFont:
        case KindChartTitleCharactersFont:
        case KindChartTitleFont:
        case KindFormatConditionFont:
        case KindRangeCharactersFont:
        case KindRangeFont:
        case KindTextFrameCharactersFont: return MacroClassFont;
        case KindFormatConditionInterior:
        case KindRangeInterior: return MacroClassInterior;
        case KindRangeBorder: return MacroClassBorder;
        case KindRangeBorders: return MacroClassBorders;
        case KindRangeColumns:
        case KindRangeRows: return MacroClassRange;
        case KindSeriesFormat: return MacroClassChartFormat;
        case KindSeriesFormatFill:
        case KindShapeFill: return MacroClassFillFormat;
        case KindSeriesFormatFillForeColor:
        case KindSeriesFormatLineForeColor:
        case KindShapeFillForeColor:
        case KindShapeLineForeColor: return MacroClassColorFormat;
        case KindSeriesFormatLine:
        case KindShapeLine: return MacroClassLineFormat;
        default: return 0;
    }
}

struct KindTable {
    KindRow rows[LastPropertyKind - FirstPropertyKind + 1];
    constexpr KindTable() : rows{} {
#define GM_KIND_ROW(name, kind, group) rows[kind - FirstPropertyKind] = {GroupOfToken(#group), ObjectKindClass(kind)};
        GM_MACRO_PROPERTY_KINDS(GM_KIND_ROW)
#undef GM_KIND_ROW
    }
};
constexpr KindTable Kinds;

} // namespace

MacroVariable* PushDrawingShape(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                                Sheet* sheet, DrawingObject* object) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v != nullptr) SetVariableDrawing(v, book, sheet, object);
    return v;
}

// ---- Temporaries -------------------------------------------------------------

MacroVariable* PushTempVariable(MacroContext* context) {
    if (context->temporaries.count >= 0xFFFF) {
        // A handle has 16 bits for the index.
        context->pendingError = ErrOutOfMemory;
        return nullptr;
    }
    MacroVariable* v = NewMacroVariable();
    if (v == nullptr) {
        context->pendingError = ErrOutOfMemory;
        return nullptr;
    }
    if (!MacroVariableArrayAppend(&context->temporaries, v)) {
        FreeMacroVariable(&v);
        context->pendingError = ErrOutOfMemory;
        return nullptr;
    }
    if (!MacroTokenArrayAppend(&context->stack, MacroTempVarHandle(u32(context->temporaries.count - 1)))) {
        MacroVariableArrayDelete(&context->temporaries, context->temporaries.count - 1);
        context->pendingError = ErrOutOfMemory;
        return nullptr;
    }
    return v;
}

// ---- Kinds -------------------------------------------------------------------

MacroKindGroup MacroKindGroupOf(MacroToken type) {
    if (!IsMacroPropertyKind(type)) return KindGroupNone;
    return Kinds.rows[type - FirstPropertyKind].group;
}

i32 IsMacroValueKind(MacroToken type) {
    MacroKindGroup g = MacroKindGroupOf(type);
    return g != KindGroupNone && g != KindGroupObject;
}

i32 IsMacroObjectKind(MacroToken type) { return MacroKindGroupOf(type) == KindGroupObject; }

MacroToken MacroObjectKindClass(MacroToken type) {
    if (!IsMacroPropertyKind(type)) return 0;
    return Kinds.rows[type - FirstPropertyKind].objectClass;
}

i32 IsRangeType(MacroToken type) {
    return type == MacroClassRange || type == KindRangeColumns || type == KindRangeRows;
}

i32 IsMacroCellValueType(MacroToken type) {
    switch (type) {
        case MacroTypeBoolean:
        case MacroTypeByte:
        case MacroTypeDate:
        case MacroTypeDouble:
        case MacroTypeEmpty:
        case MacroTypeError:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
        case MacroTypeSingle:
        case MacroTypeString:
        case MacroTypeVariant:
        case MacroClassDocumentProperty: return 1;
        default: return IsRangeType(type) || IsMacroValueKind(type);
    }
}

// ---- Payload words -------------------------------------------------------------

void* MacroWordRecord(uintptr_t word) { return reinterpret_cast<void*>(word & PointerMask); }

void SetVariableWorkbook(MacroVariable* v, Workbook* book) {
    v->words[0] = RecordWord(book, book != nullptr ? book->generation : 0);
}

void SetVariableSheet(MacroVariable* v, Workbook* book, Sheet* sheet) {
    SetVariableWorkbook(v, book);
    v->words[1] = RecordWord(sheet, sheet != nullptr ? sheet->generation : 0);
}

void SetVariableDrawing(MacroVariable* v, Workbook* book, Sheet* sheet, DrawingObject* object) {
    SetVariableSheet(v, book, sheet);
    v->words[2] = RecordWord(object, object != nullptr ? object->generation : 0);
}

void SetVariableArea(MacroVariable* v, const Area* area) {
    SetMacroInt32(v, area->firstRow);
    SetMacroInt32High(v, area->lastRow);
    v->halves[0] = i16(area->firstColumn);
    v->halves[1] = i16(area->lastColumn);
}

void SetVariableRange(MacroVariable* v, Workbook* book, Sheet* sheet, const Area* area) {
    SetVariableSheet(v, book, sheet);
    SetVariableArea(v, area);
}

void SetVariableRecord(MacroVariable* v, CondFormatRule* rule) {
    v->words[2] = RecordWord(rule, rule != nullptr ? rule->generation : 0);
}

void SetVariableRecord(MacroVariable* v, Hyperlink* link) {
    v->words[2] = RecordWord(link, link != nullptr ? link->generation : 0);
}

void SetVariableRecord(MacroVariable* v, DefinedName* name) {
    v->words[2] = RecordWord(name, name != nullptr ? name->generation : 0);
}

void SetVariableRecord(MacroVariable* v, void* record) { v->words[2] = RecordWord(record, 0); }

void SetVariableSmallIndex(MacroVariable* v, i32 index) {
    v->scalar[0] = u8(u32(index));
    v->scalar[1] = u8(u32(index) >> 8);
}

void SetVariableAxis(MacroVariable* v, i32 axisType, i32 axisGroup) {
    v->scalar[0] = u8(axisType);
    v->scalar[1] = u8(axisGroup);
}

void SetVariableCharacters(MacroVariable* v, i32 start, i32 length) {
    v->halves[2] = i16(start);
    v->halves[3] = i16(length);
}

void SetVariableBorderIndex(MacroVariable* v, i32 index) {
    u32 row = u32(GetMacroInt32(v)) & 0xFFFFFFu;
    SetMacroInt32(v, i32(row | (u32(index & 0xFF) << 24)));
}

void SetVariableDocumentProperty(MacroVariable* v, Workbook* book, i32 property) {
    SetVariableWorkbook(v, book);
    SetMacroInt32(v, property);
}

void GetVariableArea(const MacroVariable* v, Area* area) {
    i32 first = GetMacroInt32(v);
    // A Border keeps its index in the top byte; rows never reach it.
    if (first < 0 || first > 0xFFFFFF) first = i32(u32(first) & 0xFFFFFFu);
    area->firstRow = first;
    area->lastRow = GetMacroInt32High(v);
    area->firstColumn = v->halves[0];
    area->lastColumn = v->halves[1];
}

i32 GetVariableSmallIndex(const MacroVariable* v) { return i32(u32(v->scalar[0]) | (u32(v->scalar[1]) << 8)); }

void GetVariableAxis(const MacroVariable* v, i32* axisType, i32* axisGroup) {
    Put(axisType, i32(v->scalar[0]));
    Put(axisGroup, i32(v->scalar[1]));
}

void GetVariableCharacters(const MacroVariable* v, i32* start, i32* length) {
    Put(start, i32(v->halves[2]));
    Put(length, i32(v->halves[3]));
}

i32 GetVariableBorderIndex(const MacroVariable* v) { return i32(u32(GetMacroInt32(v)) >> 24); }

i32 GetVariableDocumentProperty(const MacroVariable* v) { return GetMacroInt32(v); }

void GetNamedArg(const MacroVariable* v, MacroToken* name, MacroToken* value) {
    Put(name, MacroToken(GetMacroInt32(v)));
    Put(value, MacroToken(GetMacroInt32High(v)));
}

void SetNamedArg(MacroVariable* v, MacroToken name, MacroToken value) {
    SetMacroInt32(v, i32(name));
    SetMacroInt32High(v, i32(value));
}

// ---- Pushing -------------------------------------------------------------------

MacroVariable* PushObjectType(MacroContext* context, MacroToken declared, MacroToken current) {
    return PushTyped(context, declared, current);
}

void PushApplicationObject(MacroContext* context) { PushTyped(context, MacroClassApplication, MacroClassApplication); }

MacroVariable* PushRange(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book, Sheet* sheet,
                         const Area* area) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v != nullptr) SetVariableRange(v, book, sheet, area);
    return v;
}

MacroVariable* PushBorder(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                          i32 index) {
    if (index < 1 || index > 12) {
        context->pendingError = ErrSubscript;
        return nullptr;
    }
    MacroVariable* v = PushRange(context, declared, current, at.book, at.sheet, &at.area);
    if (v != nullptr) SetVariableBorderIndex(v, index);
    return v;
}

MacroVariable* PushRangeCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                   const PayloadRecords& at, i32 start, i32 length) {
    MacroVariable* v = PushRange(context, declared, current, at.book, at.sheet, &at.area);
    if (v != nullptr) SetVariableCharacters(v, start, length);
    return v;
}

MacroVariable* PushFormatCondition(MacroContext* context, MacroToken declared, MacroToken current,
                                   const PayloadRecords& at, CondFormatRule* rule) {
    MacroVariable* v = PushRange(context, declared, current, at.book, at.sheet, &at.area);
    if (v != nullptr) SetVariableRecord(v, rule);
    return v;
}

MacroVariable* PushValidation(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet, const Area* area) {
    return PushRange(context, type, type, book, sheet, area);
}

MacroVariable* PushAutoFilter(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                              Sheet* sheet) {
    return PushSheetShape(context, declared, current, book, sheet);
}

MacroVariable* PushFilters(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                           Sheet* sheet) {
    return PushSheetShape(context, declared, current, book, sheet);
}

MacroVariable* PushSort(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book, Sheet* sheet) {
    return PushSheetShape(context, declared, current, book, sheet);
}

MacroVariable* PushSortFields(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                              Sheet* sheet) {
    return PushSheetShape(context, declared, current, book, sheet);
}

MacroVariable* PushWorksheet(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                             Sheet* sheet) {
    return PushSheetShape(context, declared, current, book, sheet);
}

MacroVariable* PushSheet(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet) {
    return PushSheetShape(context, type, type, book, sheet);
}

MacroVariable* PushPageSetup(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet) {
    return PushSheetShape(context, type, type, book, sheet);
}

MacroVariable* PushTab(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet) {
    return PushSheetShape(context, type, type, book, sheet);
}

MacroVariable* PushFilter(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book, Sheet* sheet,
                          i32 column) {
    MacroVariable* v = PushSheetShape(context, declared, current, book, sheet);
    if (v != nullptr) SetVariableSmallIndex(v, column);
    return v;
}

MacroVariable* PushSortField(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                             Sheet* sheet, i32 index) {
    MacroVariable* v = PushSheetShape(context, declared, current, book, sheet);
    if (v != nullptr) SetVariableSmallIndex(v, index);
    return v;
}

MacroVariable* PushAxis(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                        i32 axisType, i32 axisGroup) {
    MacroVariable* v = PushDrawingShape(context, declared, current, at.book, at.sheet, at.object);
    if (v != nullptr) SetVariableAxis(v, axisType, axisGroup);
    return v;
}

MacroVariable* PushAxisTitle(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                             i32 axisType, i32 axisGroup) {
    return PushAxis(context, declared, current, at, axisType, axisGroup);
}

static MacroVariable* PushCharactersOf(MacroContext* context, MacroToken declared, MacroToken current,
                                       const MacroVariable* parent, i32 start, i32 length) {
    MacroVariable* v = PushPayloadCopy(context, parent, declared, current);
    if (v != nullptr) SetVariableCharacters(v, start, length);
    return v;
}

MacroVariable* PushAxisTitleCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                       const MacroVariable* parent, i32 start, i32 length) {
    return PushCharactersOf(context, declared, current, parent, start, length);
}

MacroVariable* PushChartTitleCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                        const MacroVariable* parent, i32 start, i32 length) {
    return PushCharactersOf(context, declared, current, parent, start, length);
}

MacroVariable* PushTextFrameCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                       const MacroVariable* parent, i32 start, i32 length) {
    return PushCharactersOf(context, declared, current, parent, start, length);
}

MacroVariable* PushSeries(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                          i32 index) {
    MacroVariable* v = PushDrawingShape(context, declared, current, at.book, at.sheet, at.object);
    if (v != nullptr) SetVariableSmallIndex(v, index);
    return v;
}

MacroVariable* PushHyperlink(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet, Hyperlink* link) {
    MacroVariable* v = PushSheetShape(context, type, type, book, sheet);
    if (v != nullptr) SetVariableRecord(v, link);
    return v;
}

MacroVariable* PushName(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                        DefinedName* name) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v == nullptr) return nullptr;
    SetVariableWorkbook(v, book);
    SetVariableRecord(v, name);
    return v;
}

MacroVariable* PushWorkbook(MacroContext* context, MacroToken type, Workbook* book) {
    MacroVariable* v = PushTyped(context, type, type);
    if (v != nullptr) SetVariableWorkbook(v, book);
    return v;
}

MacroVariable* PushWorkbookColor(MacroContext* context, MacroToken type, Workbook* book, i32 paletteIndex) {
    if (paletteIndex < 0 || paletteIndex >= PaletteSize - 8) {
        context->pendingError = ErrTypeMismatch;
        return nullptr;
    }
    MacroVariable* v = PushWorkbook(context, type, book);
    if (v != nullptr) SetVariableSmallIndex(v, paletteIndex);
    return v;
}

MacroVariable* PushWindow(MacroContext* context, MacroToken type, Workbook* book) {
    return PushWorkbook(context, type, book);
}

MacroVariable* PushRecentFile(MacroContext* context, MacroToken declared, MacroToken current, i32 index) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v != nullptr) SetVariableSmallIndex(v, index);
    return v;
}

MacroVariable* PushRecentFiles(MacroContext* context, MacroToken declared, MacroToken current) {
    return PushTyped(context, declared, current);
}

MacroVariable* PushDocumentProperties(MacroContext* context, Workbook* book) {
    return PushWorkbook(context, MacroClassDocumentProperties, book);
}

MacroVariable* PushDocumentProperty(MacroContext* context, MacroToken type, Workbook* book, i32 property) {
    MacroVariable* v = PushTyped(context, type, type);
    if (v != nullptr) SetVariableDocumentProperty(v, book, property);
    return v;
}

MacroVariable* PushCharts(MacroContext* context, Workbook* book, i32 count, void** items) {
    return PushCollection(context, MacroClassCharts, book, nullptr, count, items);
}

MacroVariable* PushSheets(MacroContext* context, Workbook* book, i32 count, void** items) {
    return PushCollection(context, MacroClassSheets, book, nullptr, count, items);
}

MacroVariable* PushNames(MacroContext* context, Workbook* book, i32 count, void** items) {
    return PushCollection(context, MacroClassNames, book, nullptr, count, items);
}

MacroVariable* PushWindows(MacroContext* context, Workbook* book, i32 count, void** items) {
    return PushCollection(context, MacroClassWindows, book, nullptr, count, items);
}

MacroVariable* PushWorkbooks(MacroContext* context, i32 count, void** items) {
    return PushCollection(context, MacroClassWorkbooks, nullptr, nullptr, count, items);
}

MacroVariable* PushChartObjects(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items) {
    return PushCollection(context, MacroClassChartObjects, book, sheet, count, items);
}

MacroVariable* PushComments(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items) {
    return PushCollection(context, MacroClassComments, book, sheet, count, items);
}

MacroVariable* PushHyperlinks(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items) {
    return PushCollection(context, MacroClassHyperlinks, book, sheet, count, items);
}

MacroVariable* PushShapes(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items) {
    return PushCollection(context, MacroClassShapes, book, sheet, count, items);
}

MacroVariable* PushFormatConditions(MacroContext* context, Workbook* book, Sheet* sheet, const Area* area, i32 count,
                                    void** items) {
    MacroVariable* v = PushCollection(context, MacroClassFormatConditions, book, sheet, count, items);
    if (v != nullptr) SetVariableArea(v, area);
    return v;
}

MacroVariable* PushAxisTitleProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                     MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushAxisTitleCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                               MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushChartTitleProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                      MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushChartTitleCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                                MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushFormatConditionProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                           MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushRangeProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                 MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushBorderProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                  MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushRangeCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                           MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushSeriesProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                  MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushShapeProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                 MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

MacroVariable* PushTextFrameCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                               MacroToken current) {
    return PushPayloadCopy(context, parent, declared, current);
}

// ---- Resolving -------------------------------------------------------------------

i32 WorkbookIndexOf(const Workbook* book) { return FindPlainFromEnd(&OpenWorkbooks, book); }

i32 ResolveMacroPayload(const MacroVariable* v, PayloadRecords* out) {
    i32 found = ResolveBookSheet(v, &out->book, &out->bookIndex, &out->sheet, &out->sheetIndex);
    SheetGrid* grid = out->sheet != nullptr ? SheetGridOf(out->sheet) : nullptr;
    out->objectIndex = grid != nullptr ? FindRecordFromEnd(&grid->drawingObjects, v->words[2]) : -1;
    out->object = out->objectIndex >= 0 ? grid->drawingObjects.data[out->objectIndex] : nullptr;
    return found;
}

i32 ResolveWorkbook(const MacroVariable* v, Workbook** book, i32* bookIndex) {
    return ResolveBookSheet(v, book, bookIndex, nullptr, nullptr);
}

i32 ResolveWindow(const MacroVariable* v, Workbook** book, i32* bookIndex) {
    return ResolveWorkbook(v, book, bookIndex);
}

i32 ResolveWorkbookColor(const MacroVariable* v, Workbook** book, i32* bookIndex, i32* paletteIndex) {
    Put(paletteIndex, GetVariableSmallIndex(v));
    return ResolveWorkbook(v, book, bookIndex);
}

i32 ResolveDocumentProperty(const MacroVariable* v, Workbook** book, i32* bookIndex, i32* property) {
    Put(property, GetVariableDocumentProperty(v));
    return ResolveWorkbook(v, book, bookIndex);
}

i32 ResolveSheet(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex) {
    return ResolveBookSheet(v, book, bookIndex, sheet, sheetIndex);
}

i32 ResolveFilters(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex,
                   i32* count) {
    Sheet* s = nullptr;
    i32 found = ResolveBookSheet(v, book, bookIndex, &s, sheetIndex);
    Put(sheet, s);
    SheetGrid* grid = s != nullptr ? SheetGridOf(s) : nullptr;
    Put(count, grid != nullptr ? grid->filterColumns.count : 0);
    return found;
}

i32 ResolveFilter(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex,
                  i32* column) {
    Put(column, GetVariableSmallIndex(v));
    return ResolveBookSheet(v, book, bookIndex, sheet, sheetIndex);
}

i32 ResolveSortFields(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex,
                      i32* count) {
    Sheet* s = nullptr;
    i32 found = ResolveBookSheet(v, book, bookIndex, &s, sheetIndex);
    Put(sheet, s);
    SheetGrid* grid = s != nullptr ? SheetGridOf(s) : nullptr;
    Put(count, grid != nullptr ? grid->sortRequest.keys.count : 0);
    return found;
}

i32 ResolveSortField(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex,
                     i32* index) {
    Put(index, GetVariableSmallIndex(v));
    return ResolveBookSheet(v, book, bookIndex, sheet, sheetIndex);
}

i32 ResolveRange(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex, Area* area) {
    if (area != nullptr) GetVariableArea(v, area);
    return ResolveBookSheet(v, book, bookIndex, sheet, sheetIndex);
}

// The book, sheet and area of a range payload.
static i32 ResolveRangeRecords(const MacroVariable* v, PayloadRecords* out) {
    return ResolveRange(v, &out->book, &out->bookIndex, &out->sheet, &out->sheetIndex, &out->area);
}

i32 ResolveBorder(const MacroVariable* v, PayloadRecords* out, i32* borderIndex) {
    Put(borderIndex, GetVariableBorderIndex(v));
    return ResolveRangeRecords(v, out);
}

i32 ResolveRangeCharacters(const MacroVariable* v, PayloadRecords* out, i32* start, i32* length) {
    GetVariableCharacters(v, start, length);
    return ResolveRangeRecords(v, out);
}

static i32 AreaHolds(const Area* a, i32 row, i32 column) {
    return row >= a->firstRow && row <= a->lastRow && column >= a->firstColumn && column <= a->lastColumn;
}

i32 ResolveValidation(const MacroVariable* v, PayloadRecords* out, DataValidation** validation) {
    i32 found = ResolveRangeRecords(v, out);
    const Area a = out->area;
    DataValidation* hit = nullptr;
    SheetGrid* grid = out->sheet != nullptr ? SheetGridOf(out->sheet) : nullptr;
    for (i32 i = 0; grid != nullptr && hit == nullptr && i < grid->validations.count; ++i) {
        DataValidation* dv = grid->validations.data[i];
        for (i32 j = 0; j < dv->areas.count; ++j) {
            const Area* x = dv->areas.data[j];
            if (AreaHolds(x, a.firstRow, a.firstColumn) && AreaHolds(x, a.lastRow, a.lastColumn)) {
                hit = dv;
                break;
            }
        }
    }
    Put(validation, hit);
    return found;
}

i32 ResolveFormatCondition(const MacroVariable* v, PayloadRecords* out, CondFormatRule** rule) {
    i32 found = ResolveRangeRecords(v, out);
    CondFormatRule* hit = nullptr;
    SheetGrid* grid = out->sheet != nullptr ? SheetGridOf(out->sheet) : nullptr;
    for (i32 i = 0; grid != nullptr && hit == nullptr && i < grid->condFormats.count; ++i) {
        const CondFormatRuleArray* rules = &grid->condFormats.data[i]->rules;
        i32 at = FindRecordFromEnd(rules, v->words[2]);
        if (at >= 0) hit = rules->data[at];
    }
    Put(rule, hit);
    return found;
}

i32 ResolveHyperlink(const MacroVariable* v, PayloadRecords* out, Hyperlink** link, i32* linkIndex) {
    i32 found = ResolveBookSheet(v, &out->book, &out->bookIndex, &out->sheet, &out->sheetIndex);
    SheetGrid* grid = out->sheet != nullptr ? SheetGridOf(out->sheet) : nullptr;
    i32 i = grid != nullptr ? FindRecordFromEnd(&grid->hyperlinks, v->words[2]) : -1;
    Put(link, i >= 0 ? grid->hyperlinks.data[i] : static_cast<Hyperlink*>(nullptr));
    Put(linkIndex, i);
    return found;
}

i32 ResolveName(const MacroVariable* v, Workbook** book, i32* bookIndex, DefinedName** name, i32* nameIndex) {
    Workbook* w = nullptr;
    i32 found = ResolveWorkbook(v, &w, bookIndex);
    Put(book, w);
    i32 i = w != nullptr ? FindRecordFromEnd(&w->names, v->words[2]) : -1;
    Put(name, i >= 0 ? w->names.data[i] : static_cast<DefinedName*>(nullptr));
    Put(nameIndex, i);
    return found;
}

i32 ResolveShape(const MacroVariable* v, PayloadRecords* out) { return ResolveMacroPayload(v, out); }

i32 ResolveChart(const MacroVariable* v, PayloadRecords* out) {
    i32 found = ResolveMacroPayload(v, out);
    out->chart = ChartOf(out->sheet, out->object, v->words[2]);
    return found;
}

i32 ResolveAxis(const MacroVariable* v, PayloadRecords* out, i32* axisType, i32* axisGroup) {
    GetVariableAxis(v, axisType, axisGroup);
    return ResolveChart(v, out);
}

i32 ResolveSeries(const MacroVariable* v, PayloadRecords* out, i32* seriesIndex) {
    Put(seriesIndex, GetVariableSmallIndex(v));
    return ResolveChart(v, out);
}

i32 ResolveCharacters(const MacroVariable* v, PayloadRecords* out, i32* start, i32* length) {
    GetVariableCharacters(v, start, length);
    i32 found = ResolveMacroPayload(v, out);
    // The titles of a chart sheet belong to the sheet's own chart.
    if (out->sheet != nullptr && IsChartSheet(out->sheet))
        out->chart = static_cast<Chart*>(out->sheet->content);
    else
        out->chart = out->object != nullptr ? out->object->chart : nullptr;
    return found;
}

i32 ResolveCollection(const MacroVariable* v, PayloadRecords* out, void*** items, i32* count) {
    Put(items, GetMacroItems(v));
    Put(count, GetMacroItemCount(v));
    return ResolveBookSheet(v, &out->book, &out->bookIndex, &out->sheet, &out->sheetIndex);
}

i32 ResolveRecentFile(const MacroVariable* v, i32* index) {
    i32 i = GetVariableSmallIndex(v);
    Put(index, i);
    return i < AppUiState.recentFiles.count;
}

i32 ResolveRecentFiles(const MacroVariable*, i32* count) {
    Put(count, AppUiState.recentFiles.count);
    return 1;
}

// The records of a handle that names no variable: none (the area is left
// as it was).
static void ClearPayloadRecords(PayloadRecords* out) {
    out->book = nullptr;
    out->bookIndex = -1;
    out->sheet = nullptr;
    out->sheetIndex = -1;
    out->object = nullptr;
    out->objectIndex = -1;
    out->chart = nullptr;
}

i32 ResolveRangeHandle(MacroContext* context, MacroToken handle, PayloadRecords* out) {
    MacroVariable* v = ResolveMacroHandle(context, handle);
    if (v == nullptr) {
        ClearPayloadRecords(out);
        return 0;
    }
    return ResolveRangeRecords(v, out);
}

i32 ResolveShapeHandle(MacroContext* context, MacroToken handle, PayloadRecords* out) {
    MacroVariable* v = ResolveMacroHandle(context, handle);
    if (v == nullptr) {
        ClearPayloadRecords(out);
        return 0;
    }
    return ResolveShape(v, out);
}

i32 ResolveSheetHandle(MacroContext* context, MacroToken handle, Workbook** book, i32* bookIndex, Sheet** sheet,
                       i32* sheetIndex) {
    MacroVariable* v = ResolveMacroHandle(context, handle);
    if (v == nullptr) {
        Put(book, static_cast<Workbook*>(nullptr));
        Put(bookIndex, -1);
        Put(sheet, static_cast<Sheet*>(nullptr));
        Put(sheetIndex, -1);
        return 0;
    }
    return ResolveSheet(v, book, bookIndex, sheet, sheetIndex);
}

i32 ResolveWorkbookHandle(MacroContext* context, MacroToken handle, Workbook** book, i32* bookIndex) {
    MacroVariable* v = ResolveMacroHandle(context, handle);
    if (v == nullptr) {
        Put(book, static_cast<Workbook*>(nullptr));
        Put(bookIndex, -1);
        return 0;
    }
    return ResolveWorkbook(v, book, bookIndex);
}

i32 IsRangeHandle(MacroContext* context, MacroToken handle) {
    if (!IsMacroVariableHandle(handle)) return 0;
    MacroVariable* v = ResolveMacroHandle(context, handle);
    return v != nullptr && IsRangeType(v->currentType);
}

i32 ResolveRangeHandleChecked(MacroContext* context, MacroToken handle, PayloadRecords* out) {
    if (!IsRangeHandle(context, handle)) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    ResolveRangeHandle(context, handle, out);
    return 1;
}

i32 ResolveShapeHandleChecked(MacroContext* context, MacroToken handle, PayloadRecords* out) {
    MacroVariable* v = IsMacroVariableHandle(handle) ? ResolveMacroHandle(context, handle) : nullptr;
    if (v == nullptr || v->currentType != MacroClassShape) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    ResolveShape(v, out);
    return 1;
}
