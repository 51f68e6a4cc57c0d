// Property reads: macro values as worksheet values, and the accessor table
// of the property kinds.
#include "macro/runtime/propread.h"

#include "macro/language/errors.h"
#include "foundation/memory.h"
#include "macro/runtime/objectmodel.h"
#include "model/cellvalue.h"
#include "model/qualifiedref.h"
#include "model/workbook.h"

namespace {

// Application's accessors take no object.
bool IsApplicationKind(MacroToken kind) { return kind >= FirstPropertyKind && kind <= KindApplicationWindowState; }

// Whether a kind is in one of the groups.
bool InGroup(MacroToken kind, MacroKindGroup a, MacroKindGroup b) {
    // A caller that wants a single group passes it twice.
    MacroKindGroup g = MacroKindGroupOf(kind);
    return g == a || g == b;
}

// An accessor of the table, or null after raising 438 when the object model
// does not provide it.
template <class F> F Present(MacroContext* context, F f) {
    // Raising only sets the pending error and control carries on, so every caller must still test
    // the returned pointer before calling through it. It is a template because each accessor table
    // holds a different function pointer type.
    if (f == nullptr) context->pendingError = ErrNoMember;
    return f;
}

// Turns the number held by an Error value into a worksheet error. Numbers outside the list become
// ErrNA, so this conversion always gives an error value and cannot fail.
u32 ErrorIndexOfNumber(i32 number) {
    switch (number) {
        case 2000: return ErrNull;
        case 2007: return ErrDivZero;
        case 2015: return ErrValue;
        case 2023: return ErrRef;
        case 2029: return ErrName;
        case 2036: return ErrNum;
        default: return ErrNA;
    }
}

// A one- or two-dimensional Variant array as an array value; 0 for any
// other shape or when an element's reading raised an error.
i32 ReadVariantArray(MacroContext* context, MacroVariable* v, CellValue* out) {
    // A rejected shape returns 0 without raising, while failed memory or a failed element read
    // also leaves the pending error set. In each of these cases out keeps its former value,
    // because the array is built in a local first.
    i32 dims = GetDimensionCount(v);
    if (GetArrayState(v) == MacroScalar || (dims != 1 && dims != 2)) return 0;
    // The bounds are indexed by dimension below, so lists shorter than the dimension count must be
    // turned away first.
    if (v->lowerBounds.count < dims || v->upperBounds.count < dims) return 0;
    i64 rows = 1;
    // One dimension gives a single row: bounds 0 to 4 become 1 row of 5 columns. The subtraction
    // is done in 64 bits, since the distance between two 32-bit bounds may not fit in 32.
    i64 columns = i64(v->upperBounds.data[0]) - v->lowerBounds.data[0] + 1;
    if (dims == 2) {
        // With two dimensions the first counts the rows and the second the columns, so (1 To 2, 1
        // To 3) becomes 2 rows of 3 columns and must come with exactly 6 elements to pass the next
        // test.
        rows = columns;
        columns = i64(v->upperBounds.data[1]) - v->lowerBounds.data[1] + 1;
    }
    if (rows <= 0 || columns <= 0 || rows * columns != v->elements.count) return 0;
    CellValue result{};
    SetEmptyArray(&result, u32(rows), u32(columns));
    for (i32 i = 0; i < v->elements.count; ++i) {
        CellValue* element = NewCellValue();
        // The element joins the array before it is filled, so that clearing the result also
        // releases it if its reading fails. Only an element that could not be appended has to be
        // freed on its own.
        if (element == nullptr || !CellValueArrayAppend(&result.array->elements, element)) {
            FreeCellValue(&element);
            ClearValue(&result);
            context->pendingError = ErrOutOfMemory;
            return 0;
        }
        // Each element is read by its own current type, so an element that is itself an array
        // comes back into this routine. The reader returns nothing, which leaves the pending error
        // as the only sign of failure.
        ReadPropertyRef(context, v->elements.data[i], element);
        if (context->pendingError != 0) {
            ClearValue(&result);
            return 0;
        }
    }
    // The swap hands the finished array to out and leaves the former contents of out in result,
    // where the next line releases them.
    SwapValues(out, &result);
    ClearValue(&result);
    return 1;
}

// The top-left cell of a range value; a range whose workbook or sheet is
// gone raises 91.
void ReadRangeCell(MacroContext* context, MacroVariable* v, CellValue* out) {
    // Both indexes start at -1 so that a workbook or sheet that is not found can be told from
    // index 0, which passes the test below as valid.
    i32 book = -1;
    i32 sheet = -1;
    Area area;
    ResolveRange(v, nullptr, &book, nullptr, &sheet, &area);
    if (book < 0 || sheet < 0) {
        context->pendingError = ErrObjectGone;
        return;
    }
    GetCellValue(book, sheet, area.firstRow, area.firstColumn, out);
}

} // namespace

// ---- Typed readers -------------------------------------------------------------

double GetPropertyNumber(MacroContext* context, MacroVariable* v) {
    // Plain numeric types are read straight from the variable, and only property kinds go through
    // the accessor tables. A returned 0 may be a real value, a type that is not numeric or a
    // missing accessor; only the last of these raises an error here.
    MacroToken t = v->currentType;
    switch (t) {
        case MacroTypeByte:
            // A Byte holds 0 to 255.
            return double(GetMacroByte(v));
        case MacroTypeInteger: return double(GetMacroInt16(v));
        case MacroTypeLong: return double(GetMacroInt32(v));
        // Whole numbers beyond 2^53 lose their last digits in a double: 9007199254740993 reads as
        // 9007199254740992.
        case MacroTypeLongLong: return double(GetMacroInt64(v));
        case MacroTypeSingle: return double(GetMacroSingle(v));
        case MacroTypeDouble: return GetMacroDouble(v);
        default: break;
    }
    if (!InGroup(t, KindGroupNumber, KindGroupNumberD)) return 0;
    // The slot is an index that means something only together with the kind's group and whether it
    // belongs to Application; those two choose the table it is used in.
    const i32 slot = MacroPropertySlot(t);
    const bool isDouble = MacroKindGroupOf(t) == KindGroupNumberD;
    if (IsApplicationKind(t)) {
        if (isDouble) {
            MacroAppDoubleGetter f = Present(context, MacroObjects.appDoubleGet[slot]);
            return f != nullptr ? f() : 0;
        }
        MacroAppIntGetter f = Present(context, MacroObjects.appIntGet[slot]);
        return f != nullptr ? double(f()) : 0;
    }
    if (isDouble) {
        MacroDoubleGetter f = Present(context, MacroObjects.doubleGet[slot]);
        return f != nullptr ? f(context, v) : 0;
    }
    MacroIntGetter f = Present(context, MacroObjects.intGet[slot]);
    return f != nullptr ? double(f(context, v)) : 0;
}

// Reads both mixed groups through the double table, although SetPropertyNumber writes
// KindGroupMixed through the integer one. The accessor's -1 is passed on unchanged, and
// ReadPropertyRef turns it into Null.
double GetPropertyDouble(MacroContext* context, MacroVariable* v) {
    MacroToken t = v->currentType;
    if (!InGroup(t, KindGroupMixed, KindGroupMixedD)) return 0.0;
    MacroDoubleGetter f = Present(context, MacroObjects.doubleGet[MacroPropertySlot(t)]);
    return f != nullptr ? f(context, v) : 0.0;
}

// The returned text is not the caller's to free; ReadPropertyRef passes it to SetString and keeps
// no hold on it. Null comes back for a missing accessor and for types outside the group too, so
// check the pending error before treating it as empty text.
const char16_t* GetPropertyStringCopy(MacroContext* context, MacroVariable* v) {
    MacroToken t = v->currentType;
    if (t == MacroTypeString) return GetMacroStringText(v);
    if (!InGroup(t, KindGroupBorrowed, KindGroupBorrowed)) return nullptr;
    const i32 slot = MacroPropertySlot(t);
    if (IsApplicationKind(t)) {
        MacroAppBorrowedGetter f = Present(context, MacroObjects.appBorrowedGet[slot]);
        return f != nullptr ? f() : nullptr;
    }
    MacroBorrowedGetter f = Present(context, MacroObjects.borrowedGet[slot]);
    return f != nullptr ? f(context, v) : nullptr;
}

// Unlike the text of GetPropertyStringCopy, this one belongs to the caller, who must free it or
// hand it over to a value, even when an error is pending.
char16_t* GetPropertyString(MacroContext* context, MacroVariable* v) {
    MacroToken t = v->currentType;
    if (!InGroup(t, KindGroupNewText, KindGroupNewText)) return nullptr;
    const i32 slot = MacroPropertySlot(t);
    if (IsApplicationKind(t)) {
        MacroAppNewTextGetter f = Present(context, MacroObjects.appNewTextGet[slot]);
        return f != nullptr ? f() : nullptr;
    }
    MacroNewTextGetter f = Present(context, MacroObjects.newTextGet[slot]);
    return f != nullptr ? f(context, v) : nullptr;
}

// Any nonzero answer of the accessor becomes 1. A 0 can also mean failure, which only the pending
// error shows.
i32 GetPropertyBool(MacroContext* context, MacroVariable* v) {
    MacroToken t = v->currentType;
    if (!InGroup(t, KindGroupBool, KindGroupBool)) return 0;
    const i32 slot = MacroPropertySlot(t);
    i32 b = 0;
    if (IsApplicationKind(t)) {
        MacroAppIntGetter f = Present(context, MacroObjects.appIntGet[slot]);
        if (f == nullptr) return 0;
        b = f();
    } else {
        MacroIntGetter f = Present(context, MacroObjects.intGet[slot]);
        if (f == nullptr) return 0;
        b = f(context, v);
    }
    return b != 0;
}

i32 GetPropertyTriState(MacroContext* context, MacroVariable* v) {
    MacroToken t = v->currentType;
    if (!InGroup(t, KindGroupTri, KindGroupTri)) return 0;
    MacroIntGetter f = Present(context, MacroObjects.intGet[MacroPropertySlot(t)]);
    if (f == nullptr) return 0;
    i32 b = f(context, v);
    // Everything other than 0 and 1 is folded into -1, the single mark for a mixed state that
    // ReadPropertyRef tests for.
    return b == 0 || b == 1 ? b : -1;
}

// ---- Setters -------------------------------------------------------------------

i32 SetPropertyNumber(MacroContext* context, MacroVariable* v, double number) {
    // Returns 1 once a setter has been found and called, which says nothing about an error the
    // setter itself may have raised. A kind outside the four numeric groups is a type mismatch,
    // and no setter is called.
    MacroToken t = v->currentType;
    MacroKindGroup g = MacroKindGroupOf(t);
    if (g != KindGroupNumber && g != KindGroupNumberD && g != KindGroupMixed && g != KindGroupMixedD) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    const i32 slot = MacroPropertySlot(t);
    const bool isDouble = g == KindGroupNumberD || g == KindGroupMixedD;
    // Counts, indexes, enumerations and colours are whole numbers: truncated
    // toward zero, and kept inside 32 bits.
    double x = number;
    // The limits come before the cast because converting an out-of-range double or a NaN to an
    // integer is undefined. So 3000000000 becomes 2147483647, -2.7 becomes -2 in the cast, and NaN
    // becomes 0.
    if (!isDouble) x = x != x ? 0.0 : x > 2147483647.0 ? 2147483647.0 : x < -2147483648.0 ? -2147483648.0 : x;
    i32 n = isDouble ? 0 : i32(x);
    if (IsApplicationKind(t)) {
        // The check sees the value that will really be stored: for a whole-number setting 2.9 is
        // tested as 2. It runs before the setter so that a refused value changes nothing, and
        // without a check installed every value goes on to the setter.
        if (MacroObjects.ApplicationSettingAccepts != nullptr &&
            !MacroObjects.ApplicationSettingAccepts(t, isDouble ? number : double(n))) {
            context->pendingError = ErrObjectDefined;
            return 0;
        }
        if (isDouble) {
            MacroAppDoubleSetter f = Present(context, MacroObjects.appDoubleLet[slot]);
            if (f == nullptr) return 0;
            f(number);
        } else {
            MacroAppIntSetter f = Present(context, MacroObjects.appIntLet[slot]);
            if (f == nullptr) return 0;
            f(n);
        }
    } else if (isDouble) {
        MacroDoubleSetter f = Present(context, MacroObjects.doubleLet[slot]);
        if (f == nullptr) return 0;
        f(context, v, number);
    } else {
        MacroIntSetter f = Present(context, MacroObjects.intLet[slot]);
        if (f == nullptr) return 0;
        f(context, v, n);
    }
    return 1;
}

i32 SetPropertyBool(MacroContext* context, MacroVariable* v, i32 flag) {
    MacroToken t = v->currentType;
    MacroKindGroup g = MacroKindGroupOf(t);
    if (g != KindGroupBool && g != KindGroupTri) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    const i32 slot = MacroPropertySlot(t);
    // Setters receive exactly 0 or 1, so the language's True, which is -1 as a number, arrives as
    // 1.
    i32 b = flag != 0;
    if (IsApplicationKind(t)) {
        MacroAppIntSetter f = Present(context, MacroObjects.appIntLet[slot]);
        if (f == nullptr) return 0;
        f(b);
    } else {
        MacroIntSetter f = Present(context, MacroObjects.intLet[slot]);
        if (f == nullptr) return 0;
        f(context, v, b);
    }
    return 1;
}

i32 SetPropertyText(MacroContext* context, MacroVariable* v, const char16_t* text) {
    MacroToken t = v->currentType;
    MacroKindGroup g = MacroKindGroupOf(t);
    if (g != KindGroupBorrowed && g != KindGroupNewText) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    const i32 slot = MacroPropertySlot(t);
    // Null text is written as empty text, so a setter always receives a valid pointer.
    const char16_t* s = text != nullptr ? text : u"";
    if (IsApplicationKind(t)) {
        MacroAppTextSetter f = Present(context, MacroObjects.appTextLet[slot]);
        if (f == nullptr) return 0;
        f(s);
    } else {
        MacroTextSetter f = Present(context, MacroObjects.textLet[slot]);
        if (f == nullptr) return 0;
        f(context, v, s);
    }
    return 1;
}

// ---- ReadPropertyRef ------------------------------------------------------------

i32 ReadWorkbookColors(const MacroVariable* v, CellValue* value) {
    // Builds one row holding the palette from entry 8 on, so the first element is palette[8]. On a
    // 0 return value is left as it was.
    Workbook* book = nullptr;
    ResolveWorkbook(v, &book, nullptr);
    if (book == nullptr) return 0;
    CellValue result{};
    SetEmptyArray(&result, 1, PaletteSize - 8);
    for (i32 i = 8; i < PaletteSize; ++i) {
        CellValue* element = NewCellValue();
        if (element == nullptr || !CellValueArrayAppend(&result.array->elements, element)) {
            FreeCellValue(&element);
            ClearValue(&result);
            return 0;
        }
        SetNumber(element, double(book->palette[i]));
    }
    SwapValues(value, &result);
    ClearValue(&result);
    return 1;
}

// Kinds that need special handling are caught in this first switch and return there; the rest fall
// through to the second, which goes by group. On failure the pending error is set, and most paths
// then leave value untouched, so callers must look at the error before using value.
void ReadPropertyRef(MacroContext* context, MacroVariable* v, CellValue* value) {
    MacroToken t = v->currentType;
    switch (t) {
        case MacroTypeByte:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
        case MacroTypeSingle:
        case MacroTypeDouble: SetNumber(value, GetPropertyNumber(context, v)); return;
        case MacroTypeBoolean: SetBoolean(value, GetMacroInt16(v) != 0); return;
        // A date arrives as its bare serial number; nothing in the value marks it as a date.
        case MacroTypeDate: SetNumber(value, GetMacroDouble(v)); return;
        case MacroTypeEmpty: SetEmpty(value); return;
        case MacroTypeString: SetString(value, GetMacroStringText(v) != nullptr ? GetMacroStringText(v) : u""); return;
        case MacroTypeError: SetError(value, ErrorIndexOfNumber(GetMacroInt32(v))); return;
        case MacroTypeVariant: ReadVariantArray(context, v, value); return;
        case MacroClassRange:
        case KindRangeColumns:
        case KindRangeRows:
        case KindRangeValue:
        // An object used as a value and its Columns, Rows, Value and Value2 all read the same way,
        // giving one cell and not an array.
        case KindRangeValue2: ReadRangeCell(context, v, value); return;
        case MacroClassDocumentProperty:
        case KindDocumentPropertyValue: {
            if (MacroObjects.DocumentPropertyValueGet == nullptr) {
                context->pendingError = ErrNoMember;
                return;
            }
            CellValue result{};
            // The getter fills a local value, so a failed read cannot leave value half written.
            // The clear that follows releases either the former contents of value or whatever a
            // failed getter left behind.
            if (MacroObjects.DocumentPropertyValueGet(v, &result) && context->pendingError == 0)
                SwapValues(value, &result);
            ClearValue(&result);
            return;
        }
        case KindSeriesValues:
        case KindSeriesXValues: {
            if (MacroObjects.SeriesValuesGet == nullptr) {
                context->pendingError = ErrNoMember;
                return;
            }
            CellValue result{};
            // One accessor serves both kinds; the last argument is 1 for the values and 0 for the
            // X values.
            if (MacroObjects.SeriesValuesGet(v, &result, t == KindSeriesValues) && context->pendingError == 0)
                SwapValues(value, &result);
            ClearValue(&result);
            return;
        }
        case KindWorkbookColors:
            if (!ReadWorkbookColors(v, value)) context->pendingError = ErrObjectGone;
            return;
        case KindApplicationStatusBar: {
            if (MacroObjects.ApplicationStatusBarGet == nullptr) {
                context->pendingError = ErrNoMember;
                return;
            }
            const char16_t* text = MacroObjects.ApplicationStatusBarGet();
            // Null and empty text differ here: null reads as the Boolean FALSE, while an empty
            // text stays a string.
            if (text != nullptr)
                SetString(value, text);
            else
                SetFalse(value);
            return;
        }
        default: break;
    }
    switch (MacroKindGroupOf(t)) {
        case KindGroupNumber:
        case KindGroupNumberD: {
            double x = GetPropertyNumber(context, v);
            if (context->pendingError == 0) SetNumber(value, x);
            return;
        }
        case KindGroupMixed:
        case KindGroupMixedD: {
            double x = GetPropertyDouble(context, v);
            if (context->pendingError != 0) return;
            // -1 is the accessors' mark for cells or parts that disagree, and it reads as Null.
            // The exact comparison is sound because a double holds -1 without rounding.
            if (x == -1.0)
                SetErrNull(value);
            else
                SetNumber(value, x);
            return;
        }
        case KindGroupBorrowed: {
            const char16_t* text = GetPropertyStringCopy(context, v);
            if (context->pendingError == 0) SetString(value, text != nullptr ? text : u"");
            return;
        }
        case KindGroupNewText: {
            char16_t* text = GetPropertyString(context, v);
            if (context->pendingError != 0) {
                // The accessor may have returned text and raised an error as well; no value takes
                // that text over, so it is freed here.
                FreeBlock(&text);
                return;
            }
            if (text != nullptr)
                SetStringOwned(value, text);
            else
                SetEmptyString(value);
            return;
        }
        case KindGroupBool: {
            i32 b = GetPropertyBool(context, v);
            if (context->pendingError == 0) SetBoolean(value, b);
            return;
        }
        case KindGroupTri: {
            i32 b = GetPropertyTriState(context, v);
            if (context->pendingError != 0) return;
            if (b == -1)
                SetErrNull(value);
            else
                SetBoolean(value, b);
            return;
        }
        // Kinds that belong to no readable group leave value as it was and raise nothing.
        default: return;
    }
}
