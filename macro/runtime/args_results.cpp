// Typed results of macro routines, and worksheet values in and out.
#include "foundation/memory.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "model/cellvalue.h"
#include "model/externsheets.h"
#include "model/workbook.h"

namespace {

// Carries values between macro routines and the worksheet. Results leave through the Push
// functions, which take a temporary variable from PushTyped, stamped with its types, and then fill
// in the payload. PushCellValue picks one of them by the tag of a cell value, and
// HandleToCellValue goes the other way, from a macro token to a cell value. Failures are reported
// in context->pendingError, sometimes along with a non-null result, so a caller has to look at
// both.
constexpr i32 kErrOutOfMemory = 7;
// Must stay equal to what MacroErrorNumberOfCellError gives for ErrRef.
constexpr i32 kErrorNumberRef = 2023;

// The declared type is what the variable may hold, the current type what it holds now: an error
// result is a Variant currently holding an Error. The payload is left for the caller to set.
MacroVariable* PushTyped(MacroContext* context, MacroToken declared, MacroToken current) {
    MacroVariable* v = PushTempVariable(context);
    if (v == nullptr) {
        context->pendingError = kErrOutOfMemory;
        return nullptr;
    }
    v->declaredType = declared;
    v->currentType = current;
    return v;
}

} // namespace

MacroVariable* PushBoolean(MacroContext* context, MacroToken declared, i32 value) {
    MacroVariable* v = PushTyped(context, declared, MacroTypeBoolean);
    // True is stored as -1, all 16 bits set, so any nonzero input gives the same True.
    if (v) SetMacroInt16(v, value != 0 ? -1 : 0);
    return v;
}

MacroVariable* PushByte(MacroContext* context, i32 value) {
    MacroVariable* v = PushTyped(context, MacroTypeByte, MacroTypeByte);
    // Keeps the low eight bits without a range check: 256 becomes 0 and -1 becomes 255.
    if (v) SetMacroByte(v, u8(value));
    return v;
}

MacroVariable* PushInteger(MacroContext* context, i32 value) {
    MacroVariable* v = PushTyped(context, MacroTypeInteger, MacroTypeInteger);
    // Wraps to 16 bits instead of raising an overflow: 40000 is stored as -25536.
    if (v) SetMacroInt16(v, i16(u16(u32(value))));
    return v;
}

MacroVariable* PushLong(MacroContext* context, MacroToken declared, MacroToken current, i32 value) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v) SetMacroInt32(v, value);
    return v;
}

MacroVariable* PushLongLong(MacroContext* context, i64 value) {
    MacroVariable* v = PushTyped(context, MacroTypeLongLong, MacroTypeLongLong);
    if (v) SetMacroInt64(v, value);
    return v;
}

// The integer is stored as given, so any scaling has to be done before the call.
MacroVariable* PushCurrency(MacroContext* context, i64 value) {
    MacroVariable* v = PushTyped(context, MacroTypeCurrency, MacroTypeCurrency);
    if (v) SetMacroInt64(v, value);
    return v;
}

MacroVariable* PushSingle(MacroContext* context, double value) {
    MacroVariable* v = PushTyped(context, MacroTypeSingle, MacroTypeSingle);
    if (v) SetMacroSingle(v, float(value));
    return v;
}

MacroVariable* PushDouble(MacroContext* context, MacroToken declared, MacroToken current, double value) {
    MacroVariable* v = PushTyped(context, declared, current);
    if (v) SetMacroDouble(v, value);
    return v;
}

MacroVariable* PushString(MacroContext* context, MacroToken declared, const char16_t* text) {
    MacroVariable* v = PushTyped(context, declared, MacroTypeString);
    // A null text is no error: the result is a String variable with no text set.
    if (v == nullptr || text == nullptr) return v;
    char16_t* copy = nullptr;
    // When the copy fails the variable is still returned, with the error pending.
    if (!SetWideString(&copy, text)) context->pendingError = kErrOutOfMemory;
    SetMacroStringText(v, copy);
    return v;
}

MacroVariable* PushErrorValue(MacroContext* context, i32 number) {
    return PushLong(context, MacroTypeVariant, MacroTypeError, number);
}

i32 MacroErrorNumberOfCellError(u32 errorIndex) {
    switch (errorIndex) {
        case ErrNull: return 2000;
        case ErrDivZero: return 2007;
        case ErrValue: return 2015;
        case ErrRef: return 2023;
        case ErrName: return 2029;
        case ErrNum: return 2036;
        // ErrNA and any index not listed above both end up as 2042.
        default: return 2042;
    }
}

i32 CellErrorOfMacroErrorNumber(i32 number) {
    switch (number) {
        case 2000: return ErrNull;
        case 2007: return ErrDivZero;
        case 2015: return ErrValue;
        case 2023: return ErrRef;
        case 2029: return ErrName;
        case 2036: return ErrNum;
        case 2042: return ErrNA;
        // -1 marks a number that stands for no cell error, so test for it before using the result
        // as an error index.
        default: return -1;
    }
}

// ---- Worksheet values ----------------------------------------------------------

namespace {

// One array element as an element variable.
MacroVariable* ElementOfValue(const CellValue* value) {
    // The element is a free-standing variable, not a temporary on the context; PushArrayValue
    // hands it to the array's element list.
    MacroVariable* e = NewMacroVariable();
    if (e == nullptr) return nullptr;
    e->declaredType = MacroTypeVariant;
    switch (value->tag) {
        case ValEmpty: e->currentType = MacroTypeEmpty; break;
        case ValNumber:
            e->currentType = MacroTypeDouble;
            SetMacroDouble(e, value->number);
            break;
        case ValString: {
            e->currentType = MacroTypeString;
            char16_t* copy = nullptr;
            SetWideString(&copy, value->text);
            SetMacroStringText(e, copy);
            break;
        }
        case ValBoolean:
            e->currentType = MacroTypeBoolean;
            SetMacroInt16(e, value->boolean ? -1 : 0);
            break;
        case ValError:
            // Unlike the other elements, an error is declared as Error too, not as Variant.
            e->declaredType = e->currentType = MacroTypeError;
            SetMacroInt32(e, MacroErrorNumberOfCellError(value->error));
            break;
        // References and nested arrays are not expanded inside an array; such an element gets no
        // declared type.
        default: e->declaredType = 0; break;
    }
    return e;
}

MacroVariable* PushArrayValue(MacroContext* context, const ValueMatrix* m) {
    MacroVariable* v = PushTyped(context, MacroTypeVariant, MacroTypeVariant);
    if (v == nullptr) return nullptr;
    SetArrayState(v, MacroDynamicArray);
    SetDimensionCount(v, 2);
    const i32 count = m->elements.count;
    // Bounds count from 0 here, while arrays that assign.cpp builds count from 1. A matrix of 2
    // rows and 3 columns gets upper bounds 1 and 2 and six elements, copied in the matrix's own
    // order. Room for all of them is reserved before the loop appends any.
    if (!IntArrayAppend(&v->lowerBounds, 0) || !IntArrayAppend(&v->lowerBounds, 0) ||
        !IntArrayAppend(&v->upperBounds, i32(m->rows) - 1) || !IntArrayAppend(&v->upperBounds, i32(m->columns) - 1) ||
        !MacroVariableArrayReserve(&v->elements, count)) {
        context->pendingError = kErrOutOfMemory;
        return v;
    }
    for (i32 i = 0; i < count; ++i) {
        MacroVariable* e = ElementOfValue(m->elements.data[i]);
        if (e == nullptr) {
            context->pendingError = kErrOutOfMemory;
            break;
        }
        MacroVariableArrayAppend(&v->elements, e);
    }
    return v;
}

MacroVariable* PushRefListValue(MacroContext* context, const ValueRefList* refs) {
    SheetSpan span{};
    span.referringBook = CurrentBook;
    Sheet* sheet = nullptr;
    // Only the first area on the first sheet of the span is used. An empty list or a sheet that
    // does not resolve leaves sheet null, which gives the #REF! error value below instead of a
    // pending error.
    if (refs->areas.count > 0 && ResolveExternSheet(i32(refs->externSheet), &span))
        sheet = SheetAt(span.book, span.firstSheet);
    if (sheet == nullptr) return PushErrorValue(context, kErrorNumberRef);
    return PushRange(context, MacroClassRange, MacroClassRange, BookAt(span.book), sheet, refs->areas.data[0]);
}

// An Area carries no sheet of its own, so it is taken to lie on the active sheet of the active
// workbook at the time of the call.
MacroVariable* PushAreaValue(MacroContext* context, const Area* area) {
    Workbook* book = ActiveBook();
    Sheet* sheet = book != nullptr ? ActiveSheetOf(book) : nullptr;
    // Without an active sheet the area names no cells.
    if (sheet == nullptr) return PushErrorValue(context, kErrorNumberRef);
    return PushRange(context, MacroClassRange, MacroClassRange, book, sheet, area);
}

} // namespace

MacroVariable* PushCellValue(MacroContext* context, const CellValue* value) {
    // Null without a pending error means there was no value to convert, as for an unknown tag
    // below; null after running out of memory comes with the error set.
    if (value == nullptr) return nullptr;
    switch (value->tag) {
        // An empty cell returned on its own reads as the number 0, whereas an empty array element
        // stays Empty.
        case ValEmpty: return PushDouble(context, MacroTypeDouble, MacroTypeDouble, 0.0);
        case ValNumber: return PushDouble(context, MacroTypeDouble, MacroTypeDouble, value->number);
        case ValString: return PushString(context, MacroTypeString, value->text);
        case ValBoolean: return PushBoolean(context, MacroTypeBoolean, i32(value->boolean));
        case ValError: return PushErrorValue(context, MacroErrorNumberOfCellError(value->error));
        case ValRefList: return PushRefListValue(context, value->refs);
        case ValArea: return PushAreaValue(context, value->area);
        case ValArray: return PushArrayValue(context, value->array);
        default: return nullptr;
    }
}

// Returns 1 when the token stands for a value and 0 when it does not, raising no type error
// itself; SourceValue in assign.cpp turns the 0 into a type mismatch.
i32 HandleToCellValue(MacroContext* context, MacroToken handle, CellValue* out) {
    i32 found = 0;
    switch (MacroTokenClassOf(handle)) {
        // A missing argument counts as success but leaves out untouched, so the caller must have
        // initialised it.
        case TokKeyword: return handle == MacroTypeMissing;
        case TokString: {
            const char16_t* text = MacroPoolString(context->module, handle);
            if (text == nullptr) return 0;
            SetString(out, text);
            return 1;
        }
        case TokInteger: {
            const i32 n = MacroPoolInteger(context->module, handle, &found);
            // The found flag is needed because 0 is also a valid pool number.
            if (!found) return 0;
            SetNumber(out, n);
            return 1;
        }
        case TokDouble: {
            const double x = MacroPoolDouble(context->module, handle, &found);
            if (!found) return 0;
            SetNumber(out, x);
            return 1;
        }
        case TokTempVar:
        case TokLocalVar:
        case TokModuleVar: {
            MacroVariable* v = ResolveMacroHandle(context, handle);
            if (v == nullptr || !IsMacroCellValueType(v->currentType)) return 0;
            // The read can fail with an error pending and 1 is still returned, which is why
            // MacroNumberSource and SourceValue test pendingError as well.
            ReadPropertyRef(context, v, out);
            return 1;
        }
        default: return 0;
    }
}
