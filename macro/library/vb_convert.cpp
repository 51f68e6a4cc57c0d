// The conversion built-ins (CBool ... CVErr, Str, Hex, Oct, Val), the type
// tests (IsArray ... IsObject, TypeName, VarType), the choices (IIf,
// Choose, Switch), the array helpers (Array, LBound, UBound), Partition,
// the constants True, False and Nothing, and Count without a collection.
//
// Several of them tell literals from variables: a literal is a pool word of
// the running module, a variable a slot or a temporary (the results of
// expressions are temporaries, so they count as variables).
#include <cmath>

#include <string>

#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "model/textrecognition.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "macro/language/records.h"
#include "macro/language/vocab.h"
#include "model/cellvalue.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "platform/wcrt.h"

namespace {

const char16_t* const NoName[] = {nullptr};
const char16_t* const ArgName[] = {u"Arg"};

// The argument-count marker's count, before FetchMacroArgs takes it.
i32 PendingArgCount(const MacroContext* context) {
    if (!context->stack.count) return 0;
    MacroToken top = context->stack.data[context->stack.count - 1];
    return MacroTokenClassOf(top) == TokCount ? i32(MacroCountOf(top)) : 0;
}

i32 FetchOne(MacroContext* context, const char16_t* const* names, MacroToken* handle) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 1, 1, names, slots) || context->pendingError) return 0;
    *handle = slots[0];
    return 1;
}

i32 FetchOneNumber(MacroContext* context, double* x) {
    MacroToken handle = 0;
    return FetchOne(context, NoName, &handle) && MacroValueToDouble(context, handle, x);
}

// The variable of a handle, or null for any other handle.
MacroVariable* VariableOf(MacroContext* context, MacroToken handle) {
    return IsMacroVariableHandle(handle) ? ResolveMacroHandle(context, handle) : nullptr;
}

// Pushes a Variant temporary holding a worksheet value: empty, number,
// text, boolean or error; 0 for any other value.
i32 PushVariantOfValue(MacroContext* context, const CellValue* value) {
    switch (value->tag) {
        case ValEmpty: return PushObjectType(context, MacroTypeVariant, MacroTypeEmpty) != nullptr;
        case ValNumber: return PushDouble(context, MacroTypeVariant, MacroTypeDouble, value->number) != nullptr;
        case ValString: return PushString(context, MacroTypeVariant, value->text) != nullptr;
        case ValBoolean: return PushBoolean(context, MacroTypeVariant, value->boolean) != nullptr;
        case ValError:
            return PushLong(context, MacroTypeVariant, MacroTypeError, MacroErrorNumberOfCellError(value->error)) !=
                   nullptr;
        default: return 0;
    }
}

void PushNullVariant(MacroContext* context) { PushObjectType(context, MacroTypeVariant, MacroTypeNull); }

// Hexadecimal (shift 4) or octal (shift 3) digits of v: without leading
// zeros for v >= 0, else the two's complement in 16, 32 or 64 bits.
void AppendRadixDigits(StrBuf* out, i64 v, i32 shift) {
    u64 bits = u64(v);
    i32 width = 64;
    if (v < 0) {
        width = v >= -32767 ? 16 : v >= -2147483648LL ? 32 : 64;
        if (width < 64) bits &= (u64(1) << width) - 1;
    }
    char16_t digits[24];
    i32 n = 0;
    do {
        digits[n++] = u"0123456789ABCDEF"[bits & ((1u << shift) - 1)];
        bits >>= shift;
    } while (bits);
    // Negative values show every digit of their width.
    i32 full = v < 0 ? (width + shift - 1) / shift : 0;
    while (n < full) digits[n++] = u'0';
    while (n) StrBufAppendChar(out, digits[--n]);
}

void Radix(MacroContext* context, MacroToken word, i32 shift) {
    static const char16_t* const names[] = {u"Number"};
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOne(context, names, &handle) || !MacroValueToDouble(context, handle, &x)) return;
    StrBuf text{};
    AppendRadixDigits(&text, MacroTruncToInt64(x), shift);
    PushString(context, MacroTextResultType(word), StrBufCStr(&text));
    StrBufClear(&text, 1);
}

// A numeric conversion: the argument read as a number.
template <class Push> void Convert(MacroContext* context, Push push) {
    double x = 0;
    if (!FetchOneNumber(context, &x)) return;
    push(x);
}

void PushBoundOf(MacroContext* context, i32 upper) {
    MacroToken slots[2];
    static const char16_t* const names[] = {nullptr, nullptr};
    if (!FetchMacroArgs(context, 1, 2, names, slots) || context->pendingError) return;
    MacroVariable* v = VariableOf(context, slots[0]);
    if (!v || GetArrayState(v) == MacroScalar) {
        context->pendingError = ErrTypeMismatch;
        return;
    }
    i32 dimension = 1;
    if (!IsMissingArg(slots[1]) && !MacroArgToInt(context, slots[1], &dimension)) return;
    const IntArray* bounds = upper ? &v->upperBounds : &v->lowerBounds;
    if (dimension < 1 || dimension > GetDimensionCount(v) || dimension > bounds->count) {
        context->pendingError = ErrSubscript;
        return;
    }
    PushLong(context, MacroTypeLong, MacroTypeLong, bounds->data[dimension - 1]);
}

// The VarType code of a current type.
i32 VarTypeCode(MacroToken type) {
    switch (type) {
        case MacroTypeBoolean: return 11;
        case MacroTypeByte: return 17;
        case MacroTypeCurrency: return 6;
        case MacroTypeDate: return 7;
        case MacroTypeDouble: return 5;
        case MacroTypeEmpty: return 0;
        case MacroTypeError: return 10;
        case MacroTypeInteger: return 2;
        case MacroTypeLong: return 3;
        case MacroTypeLongLong: return 20;
        case MacroTypeMissing: return 10;
        case MacroTypeNull: return 1;
        case MacroTypeSingle: return 4;
        case MacroTypeString: return 8;
        case MacroTypeVariant: return 12;
        default: break;
    }
    // Decimal has no type value of its own: it is the keyword word.
    if (type == MakeMacroToken(TokKeyword, 75)) return 14;
    if (IsMacroClassId(type) || IsMacroObjectKind(type)) return 9;
    return 0;
}

i32 IsObjectType(MacroToken type) { return IsMacroClassId(type) || IsMacroObjectKind(type); }

// The TypeName of a property kind; null when it has none.
const char16_t* KindTypeName(MacroContext* context, MacroVariable* v) {
    MacroToken kind = v->currentType;
    if (IsMacroObjectKind(kind)) {
        switch (MacroObjectKindClass(kind)) {
            case MacroClassCharacters: return u"Characters";
            case MacroClassFont: return u"Font";
            case MacroClassInterior: return u"Interior";
            case MacroClassBorder: return u"Border";
            case MacroClassBorders: return u"Borders";
            case MacroClassRange: return u"Range";
            default: return nullptr;
        }
    }
    if (kind == KindFormatConditionFontName) return u"Null";
    if (kind == KindSeriesValues || kind == KindSeriesXValues || kind == KindWorkbookColors) return u"Variant()";
    MacroKindGroup group = MacroKindGroupOf(kind);
    // The kinds that can be mixed are read to see whether they are.
    CellValue value{};
    if (group == KindGroupTri || group == KindGroupMixed || group == KindGroupMixedD || kind == KindDocumentPropertyValue)
        ReadPropertyRef(context, v, &value);
    if (context->pendingError) {
        ClearValue(&value);
        return nullptr;
    }
    const char16_t* name = nullptr;
    i32 mixed = value.tag == ValError && value.error == ErrNull;
    switch (group) {
        case KindGroupBool: name = u"Boolean"; break;
        case KindGroupTri: name = mixed ? u"Null" : u"Boolean"; break;
        case KindGroupNumber: name = u"Long"; break;
        case KindGroupNumberD: name = u"Double"; break;
        case KindGroupMixed: name = mixed ? u"Null" : kind == KindFormatConditionFontColor ? u"Double" : u"Long"; break;
        case KindGroupMixedD: name = mixed ? u"Null" : u"Double"; break;
        case KindGroupBorrowed:
        case KindGroupNewText: name = u"String"; break;
        case KindGroupSpecial:
            // A range's Value and Value2 are named by RangeValueType.
            if (kind == KindDocumentPropertyValue)
                name = value.tag == ValString ? u"String" : value.tag == ValNumber ? u"Long" : u"Nothing";
            break;
        default: break;
    }
    ClearValue(&value);
    return name;
}

// The text of a type value naming a keyword type or an object class.
const char16_t* TypeWordText(MacroToken type) {
    switch (MacroTokenClassOf(type)) {
        case TokKeyword:
            return MacroTokenOperand(type) < u32(MacroKeywordCount) ? MacroKeywordTable[MacroTokenOperand(type)]
                                                                    : nullptr;
        case TokMember: return IsMacroClassId(type) ? MacroIdentifierTable[MacroTokenOperand(type)] : nullptr;
        case TokDocProp:
            return type == MacroClassDocumentProperties ? u"DocumentProperties"
                   : type == MacroClassDocumentProperty ? u"DocumentProperty"
                                                        : nullptr;
        default: return nullptr;
    }
}

// Partition's parts: a number right-aligned in width characters.
void AppendPadded(StrBuf* out, i64 n, i32 width) {
    char16_t digits[24];
    i32 count = 0;
    u64 magnitude = n < 0 ? u64(0) - u64(n) : u64(n);
    do {
        digits[count++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (n < 0) digits[count++] = u'-';
    for (i32 i = count; i < width; ++i) StrBufAppendChar(out, u' ');
    while (count) StrBufAppendChar(out, digits[--count]);
}

void AppendSpaces(StrBuf* out, i32 n) {
    for (i32 i = 0; i < n; ++i) StrBufAppendChar(out, u' ');
}

} // namespace

void VbCBool(MacroContext* context) {
    Convert(context, [&](double x) { PushBoolean(context, MacroTypeBoolean, x != 0); });
}
void VbCByte(MacroContext* context) {
    Convert(context, [&](double x) { PushByte(context, u8(u64(MacroTruncToInt64(x)))); });
}
void VbCInt(MacroContext* context) {
    Convert(context, [&](double x) { PushInteger(context, i16(u16(u64(MacroTruncToInt64(x))))); });
}
void VbCLng(MacroContext* context) {
    Convert(context, [&](double x) { PushLong(context, MacroTypeLong, MacroTypeLong, MacroTruncToInt(x)); });
}
void VbCLngPtr(MacroContext* context) {
    Convert(context, [&](double x) { PushLong(context, MacroTypeLongPtr, MacroTypeLongPtr, MacroTruncToInt(x)); });
}
void VbCLngLng(MacroContext* context) {
    Convert(context, [&](double x) { PushLongLong(context, MacroTruncToInt64(x)); });
}
void VbCCur(MacroContext* context) {
    Convert(context, [&](double x) { PushCurrency(context, MacroTruncToInt64(x)); });
}
void VbCSng(MacroContext* context) {
    Convert(context, [&](double x) { PushSingle(context, x); });
}
void VbCDbl(MacroContext* context) {
    Convert(context, [&](double x) { PushDouble(context, MacroTypeDouble, MacroTypeDouble, x); });
}
void VbCVErr(MacroContext* context) {
    Convert(context, [&](double x) { PushLong(context, MacroTypeVariant, MacroTypeError, MacroTruncToInt(x)); });
}

void VbCDate(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"Expression"};
    MacroToken handle = 0;
    if (!FetchOne(context, names, &handle)) return;
    CellValue value{};
    i32 taken = HandleToCellValue(context, handle, &value);
    if (context->pendingError) {
        ClearValue(&value);
        return;
    }
    double serial = 0;
    i32 timeFormat = 0;
    i32 ok = taken && (value.tag == ValNumber   ? (serial = value.number, 1)
                       : value.tag == ValString ? ParseDateText(value.text, &serial, &timeFormat)
                                                : 0);
    ClearValue(&value);
    if (!ok) {
        context->pendingError = ErrTypeMismatch;
        return;
    }
    // CVDate is the Variant form.
    MacroToken declared = MacroTokenOperand(word) == 63 ? MacroTypeVariant : MacroTypeDate;
    PushDouble(context, declared, MacroTypeDate, serial);
}

void VbCStr(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, NoName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    if (v && v->currentType == MacroTypeError) {
        StrBuf text{};
        StrBufAppend(&text, u"Error ");
        StrBufAppendInt(&text, GetMacroInt32(v));
        PushString(context, MacroTypeString, StrBufCStr(&text));
        StrBufClear(&text, 1);
        return;
    }
    char16_t* text = nullptr;
    if (!MacroValueToString(context, handle, &text)) return;
    PushString(context, MacroTypeString, text ? text : u"");
    FreeBlock(&text);
}

void VbCVar(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, NoName, &handle)) return;
    if (MacroVariable* v = VariableOf(context, handle)) {
        MacroVariable* copy = PushTempVariable(context);
        if (!copy) {
            context->pendingError = ErrOutOfMemory;
            return;
        }
        copy->declaredType = MacroTypeVariant;
        AssignMacroVariable(copy, v);
        return;
    }
    CellValue value{};
    i32 taken = HandleToCellValue(context, handle, &value);
    if (!context->pendingError && !(taken && PushVariantOfValue(context, &value)))
        context->pendingError = ErrTypeMismatch;
    ClearValue(&value);
}

void VbStr(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"Number"};
    MacroToken handle = 0;
    if (!FetchOne(context, names, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    StrBuf text{};
    if (v && v->currentType == MacroTypeError) {
        StrBufAppend(&text, u"Error ");
        StrBufAppendInt(&text, GetMacroInt32(v));
    } else {
        double x = 0;
        if (!MacroValueToDouble(context, handle, &x)) return;
        // A variable's positive number leaves room for a sign.
        if (v && x >= 0) StrBufAppendChar(&text, u' ');
        StrBufAppendNumber(&text, x);
    }
    PushString(context, MacroTextResultType(word), StrBufCStr(&text));
    StrBufClear(&text, 1);
}

void VbHex(MacroContext* context, MacroToken word) { Radix(context, word, 4); }
void VbOct(MacroContext* context, MacroToken word) { Radix(context, word, 3); }

void VbVal(MacroContext* context) {
    static const char16_t* const names[] = {u"String"};
    MacroToken handle = 0;
    if (!FetchOne(context, names, &handle)) return;
    char16_t* text = nullptr;
    if (!MacroValueToString(context, handle, &text)) return;
    // Digits, one '.', and blanks anywhere; no sign, exponent or radix.
    double value = 0, scale = 1;
    i32 inFraction = 0;
    for (const char16_t* p = text ? text : u""; *p; ++p) {
        char16_t c = *p;
        if (c == u'\t' || c == u'\n' || c == u' ') continue;
        if (c >= u'0' && c <= u'9') {
            if (inFraction) {
                scale *= 10;
                value += (c - u'0') / scale;
            } else {
                value = value * 10 + (c - u'0');
            }
            continue;
        }
        if (c == u'.' && !inFraction) {
            inFraction = 1;
            continue;
        }
        break;
    }
    FreeBlock(&text);
    PushDouble(context, MacroTypeDouble, MacroTypeDouble, value);
}

void VbIsArray(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    if (!v) {
        context->pendingError = ErrTypeMismatch;
        return;
    }
    PushBoolean(context, MacroTypeBoolean, GetArrayState(v) != MacroScalar);
}

void VbIsDate(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    const char16_t* text = nullptr;
    if (MacroTokenClassOf(handle) == TokString)
        text = MacroPoolString(context->module, handle);
    else if (v && v->currentType == MacroTypeString)
        text = GetMacroStringText(v);
    i32 isDate = v && v->currentType == MacroTypeDate;
    if (text && text[0]) {
        double serial = 0;
        i32 format = 0;
        isDate = ParseDateText(text, &serial, &format) || ParseTimeText(text, &serial, &format);
    }
    PushBoolean(context, MacroTypeBoolean, isDate);
}

void VbIsEmpty(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    i32 empty = 0;
    if (v && v->currentType == MacroTypeEmpty) {
        empty = 1;
    } else if (v &&
               (IsRangeType(v->currentType) || v->currentType == KindRangeValue || v->currentType == KindRangeValue2)) {
        // Only the range's top-left cell counts.
        CellValue value{};
        ReadPropertyRef(context, v, &value);
        empty = !context->pendingError && value.tag == ValEmpty;
        ClearValue(&value);
        if (context->pendingError) return;
    }
    PushBoolean(context, MacroTypeBoolean, empty);
}

void VbIsError(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    CellValue value{};
    i32 taken = HandleToCellValue(context, handle, &value);
    i32 isError = value.tag == ValError;
    ClearValue(&value);
    if (context->pendingError) return;
    if (!taken) {
        context->pendingError = ErrTypeMismatch;
        return;
    }
    PushBoolean(context, MacroTypeBoolean, isError);
}

void VbIsMissing(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    // An Optional Variant parameter that no argument reached keeps its
    // compiled Empty value: that is what the test is asked about.
    MacroVariable* v = VariableOf(context, handle);
    i32 missing = IsMissingArg(handle) || (v && v->currentType == MacroTypeMissing) ||
                  (v && IsOptionalParam(v) && v->declaredType == MacroTypeVariant && v->currentType == MacroTypeEmpty);
    PushBoolean(context, MacroTypeBoolean, missing);
}

void VbIsNull(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    PushBoolean(context, MacroTypeBoolean, v && v->currentType == MacroTypeNull);
}

void VbIsNumeric(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    double x = 0;
    i32 numeric = MacroValueToDouble(context, handle, &x);
    context->pendingError = 0;
    PushBoolean(context, MacroTypeBoolean, numeric);
}

void VbIsObject(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    // A variable declared with the generic Object type is an object variable too.
    PushBoolean(context, MacroTypeBoolean, v && (IsObjectType(v->declaredType) || v->declaredType == MacroTypeObject));
}

// A range reaches VarType and TypeName through its default member, its
// value: one cell's value by its type, several cells as a Variant array (no
// cell is read for that).  1 when v is such a range (a Range, its Rows or
// Columns, its Value or Value2), with the type code and name; 0 otherwise.
// A range whose sheet is gone raises 91.
i32 RangeValueType(MacroContext* context, MacroVariable* v, i32* code, const char16_t** name) {
    const MacroToken t = v->currentType;
    if (!IsRangeType(t) && t != KindRangeValue && t != KindRangeValue2) return 0;
    *code = 0;
    *name = nullptr;
    i32 bookIndex = -1, sheetIndex = -1;
    Area area{};
    ResolveRange(v, nullptr, &bookIndex, nullptr, &sheetIndex, &area);
    if (bookIndex < 0 || sheetIndex < 0) {
        context->pendingError = ErrObjectGone;
        return 1;
    }
    if (area.lastRow != area.firstRow || area.lastColumn != area.firstColumn) {
        *code = 8192 + 12;
        *name = u"Variant()";
        return 1;
    }
    CellValue value{};
    GetCellValue(bookIndex, sheetIndex, area.firstRow, area.firstColumn, &value);
    switch (value.tag) {
        case ValEmpty: *code = 0, *name = u"Empty"; break;
        case ValNumber: *code = 5, *name = u"Double"; break;
        case ValString: *code = 8, *name = u"String"; break;
        case ValBoolean: *code = 11, *name = u"Boolean"; break;
        case ValError: *code = 10, *name = u"Error"; break;
        default: context->pendingError = ErrTypeMismatch; break;
    }
    ClearValue(&value);
    return 1;
}

// The type code of a property value by the name TypeName gives its type.
i32 KindVarTypeCode(const char16_t* name) {
    static const struct {
        const char16_t* name;
        i32 code;
    } codes[] = {{u"Boolean", 11}, {u"Long", 3},  {u"Double", 5},    {u"Single", 4},      {u"String", 8},
                 {u"Date", 7},     {u"Null", 1},  {u"Empty", 0},     {u"Error", 10},      {u"Nothing", 9},
                 {u"Variant()", 8204}};
    for (const auto& c : codes)
        if (_wcsicmp(c.name, name) == 0) return c.code;
    return 9; // an object: Font, Interior, Characters ...
}

void VbTypeName(MacroContext* context) {
    MacroToken handle = 0;
    if (!FetchOne(context, ArgName, &handle)) return;
    MacroVariable* v = VariableOf(context, handle);
    if (!v) {
        context->pendingError = ErrTypeMismatch;
        return;
    }
    i32 code = 0;
    const char16_t* rangeName = nullptr;
    if (v->currentType != MacroClassRange && v->currentType != KindRangeColumns &&
        v->currentType != KindRangeRows && RangeValueType(context, v, &code, &rangeName)) {
        // Range.Value and Range.Value2 are named by what they read.
        if (rangeName != nullptr && !context->pendingError) PushString(context, MacroTypeString, rangeName);
        return;
    }
    // A Variant, or an Object variable, is named by what it holds.
    MacroToken type = v->declaredType;
    if (type == MacroTypeVariant || type == MacroTypeObject) type = v->currentType;
    const char16_t* name = IsMacroPropertyKind(type) ? KindTypeName(context, v) : TypeWordText(type);
    if (context->pendingError) return;
    if (!name) {
        context->pendingError = ErrTypeMismatch;
        return;
    }
    if (GetArrayState(v) != MacroScalar && !IsMacroPropertyKind(type)) {
        // An array is named by its element type: Variant(), Long().
        const std::u16string array = std::u16string(name) + u"()";
        PushString(context, MacroTypeString, array.c_str());
        return;
    }
    PushString(context, MacroTypeString, name);
}

void VbVarType(MacroContext* context) {
    static const char16_t* const names[] = {u"VarName"};
    MacroToken handle = 0;
    if (!FetchOne(context, names, &handle)) return;
    i32 code = 0;
    switch (MacroTokenClassOf(handle)) {
        case TokString: code = 8; break;
        case TokInteger: {
            i32 found = 0;
            i32 n = MacroPoolInteger(context->module, handle, &found);
            code = n == INT32_MIN ? 5 : (n < -32767 || n > 32767) ? 3 : 2;
            break;
        }
        case TokDouble: code = 5; break;
        default:
            if (MacroVariable* v = VariableOf(context, handle)) {
                const char16_t* name = nullptr;
                if (RangeValueType(context, v, &code, &name)) break;
                if (IsMacroValueKind(v->currentType)) {
                    // A property is typed by the value it reads.
                    name = KindTypeName(context, v);
                    code = name != nullptr ? KindVarTypeCode(name) : 0;
                    break;
                }
                code = VarTypeCode(v->currentType);
                if (GetArrayState(v) != MacroScalar) code += 8192;
            }
            break;
    }
    if (context->pendingError) return;
    PushInteger(context, i16(code));
}

void VbIIf(MacroContext* context) {
    static const char16_t* const names[] = {u"Expression", u"TruePart", u"FalsePart"};
    MacroToken slots[3];
    if (!FetchMacroArgs(context, 3, 3, names, slots) || context->pendingError) return;
    i32 condition = 0;
    if (!MacroValueToBool(context, slots[0], &condition)) return;
    PushArgumentCopy(context, condition ? slots[1] : slots[2]);
}

void VbChoose(MacroContext* context) {
    MacroToken slots[30];
    i32 n = PendingArgCount(context);
    if (!FetchMacroArgs(context, 2, 30, nullptr, slots) || context->pendingError) return;
    i32 index = 0;
    if (!MacroArgToInt(context, slots[0], &index)) return;
    if (index >= 1 && index <= n - 1)
        PushArgumentCopy(context, slots[index]);
    else
        PushNullVariant(context);
}

void VbSwitch(MacroContext* context) {
    MacroToken slots[30];
    i32 n = PendingArgCount(context);
    if (!FetchMacroArgs(context, 2, 30, nullptr, slots) || context->pendingError) return;
    for (i32 i = 0; i < n; i += 2) {
        i32 condition = 0;
        if (!MacroValueToBool(context, slots[i], &condition)) return;
        if (!condition) continue;
        if (i + 1 < n)
            PushArgumentCopy(context, slots[i + 1]);
        else
            PushNullVariant(context);
        return;
    }
    PushNullVariant(context);
}

void VbArray(MacroContext* context) {
    MacroToken slots[30];
    i32 n = PendingArgCount(context);
    if (!FetchMacroArgs(context, 1, 30, nullptr, slots) || context->pendingError) return;
    i32 lower = context->module && (context->module->optionFlags & MacroOptionBase1) ? 1 : 0;
    MacroVariable* array = PushTempVariable(context);
    if (!array || !IntArrayAppend(&array->lowerBounds, lower) || !IntArrayAppend(&array->upperBounds, lower + n - 1)) {
        context->pendingError = ErrOutOfMemory;
        return;
    }
    array->declaredType = MacroTypeVariant;
    array->currentType = MacroTypeVariant;
    SetArrayState(array, MacroDynamicArray);
    SetDimensionCount(array, 1);
    i32 error = 0;
    for (i32 i = 0; i < n; ++i) {
        MacroVariable* e = NewMacroVariable();
        if (!e || !MacroVariableArrayAppend(&array->elements, e)) {
            FreeMacroVariable(&e);
            context->pendingError = ErrOutOfMemory;
            return;
        }
        e->declaredType = MacroTypeVariant;
        CellValue value{};
        i32 taken = HandleToCellValue(context, slots[i], &value);
        if (context->pendingError) {
            error = context->pendingError;
            context->pendingError = 0;
            taken = 0;
        }
        // A value no element can hold leaves the element without one; the
        // rest are still made.
        if (!taken) {
            if (!error) error = 13;
        } else if (value.tag == ValEmpty) {
            e->currentType = MacroTypeEmpty;
        } else if (value.tag == ValNumber) {
            e->currentType = MacroTypeDouble;
            SetMacroDouble(e, value.number);
        } else if (value.tag == ValString) {
            char16_t* copy = nullptr;
            if (value.text[0] && !SetWideString(&copy, value.text)) error = ErrOutOfMemory;
            e->currentType = MacroTypeString;
            SetMacroStringText(e, copy);
        } else if (value.tag == ValBoolean) {
            e->currentType = MacroTypeBoolean;
            SetMacroInt16(e, value.boolean ? -1 : 0);
        } else if (!error) {
            error = 13;
        }
        ClearValue(&value);
    }
    context->pendingError = error;
}

void VbLBound(MacroContext* context) { PushBoundOf(context, 0); }
void VbUBound(MacroContext* context) { PushBoundOf(context, 1); }

void VbPartition(MacroContext* context) {
    static const char16_t* const names[] = {u"Number", u"Start", u"Stop", u"Interval"};
    MacroToken slots[4];
    if (!FetchMacroArgs(context, 4, 4, names, slots) || context->pendingError) return;
    i32 part[4];
    for (i32 i = 0; i < 4; ++i)
        if (!MacroArgToInt(context, slots[i], &part[i])) return;
    i64 number = part[0], start = part[1], stop = part[2], interval = part[3];
    // The ranges are interval wide: an interval below 1 has none.
    if (interval < 1) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    i32 width = 1;
    for (u64 m = stop < 0 ? u64(-stop) : u64(stop); m >= 10; m /= 10) ++width;
    width += 1;
    StrBuf text{};
    if (number < start) {
        AppendSpaces(&text, width);
        StrBufAppendChar(&text, u':');
        AppendPadded(&text, start - 1, width);
    } else if (number <= stop) {
        i64 lower = start + ((number - start) / interval) * interval;
        i64 upper = lower + interval - 1 < stop ? lower + interval - 1 : stop;
        AppendPadded(&text, lower, width);
        StrBufAppendChar(&text, u':');
        AppendPadded(&text, upper, width);
    } else {
        AppendPadded(&text, stop + 1, width);
        StrBufAppendChar(&text, u':');
        AppendSpaces(&text, width);
    }
    PushString(context, MacroTypeVariant, StrBufCStr(&text));
    StrBufClear(&text, 1);
}

void VbTrue(MacroContext* context) {
    if (MacroFetchNoArgs(context)) PushBoolean(context, MacroTypeBoolean, 1);
}

void VbFalse(MacroContext* context) {
    if (MacroFetchNoArgs(context)) PushBoolean(context, MacroTypeBoolean, 0);
}

void VbNothing(MacroContext* context) {
    if (MacroFetchNoArgs(context)) MacroTokenArrayAppend(&context->stack, MacroTypeNothing);
}

void VbCount(MacroContext* context) { context->pendingError = ErrTypeMismatch; }
