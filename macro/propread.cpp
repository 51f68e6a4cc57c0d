// Property reads: macro values as worksheet values, and the accessor table
// of the property kinds.
#include "macro/propread.h"

#include "foundation/memory.h"
#include "macro/objects_access.h"
#include "model/cellvalue.h"
#include "model/qualifiedref.h"
#include "model/workbook.h"

namespace {

// Accessors are kept type-erased in one table by kind and called back with
// the signature their group declares.
using AnyFn = void (*)();
// The language lets a function pointer be cast to another function pointer type and back, but it
// may only be called through its real type. Erase does the first half and Call the second.
template <class F> AnyFn Erase(F* f) { return reinterpret_cast<AnyFn>(f); }
// The signature is rebuilt from R and the types of the arguments as passed, with nothing to check
// it. Passing an i32 to a setter that takes a double would call it through the wrong type, so
// callers must hold each value in a variable of the exact type.
template <class R, class... A> R Call(AnyFn f, A... a) { return reinterpret_cast<R (*)(A...)>(f)(a...); }

struct Access {
    // Null for the groups that name no functions; GetterIn answers that with error 438.
    AnyFn get;
    // Null as well for a property that can only be read; SetterOf then raises 438.
    AnyFn let;
};

// Pastes Get and Let onto the property's name, so a kind in a paired group must have both
// functions declared under exactly those names, or the table does not compile.
#define GM_ACCESS_PAIR(n) Access{Erase(&n##Get), Erase(&n##Let)}
#define GM_ACCESS_Number(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_NumberD(n) GM_ACCESS_PAIR(n)
// Names no Let function, so none has to exist for such a property.
#define GM_ACCESS_NumberGetOnly(n) Access{Erase(&n##Get), nullptr}
#define GM_ACCESS_Mixed(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_MixedD(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_Bool(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_Tri(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_Borrowed(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_NewText(n) GM_ACCESS_PAIR(n)
// The App groups are stored like the others. The table does not record that their functions take
// neither context nor object; callers find that out with IsApplicationKind.
#define GM_ACCESS_AppNumber(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_AppNumberD(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_AppBool(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_AppBorrowed(n) GM_ACCESS_PAIR(n)
#define GM_ACCESS_AppNewText(n) GM_ACCESS_PAIR(n)
// These three groups name no functions at all, so a kind in them can be listed without accessors.
#define GM_ACCESS_Special(n) Access{nullptr, nullptr}
#define GM_ACCESS_Object(n) Access{nullptr, nullptr}
#define GM_ACCESS_None(n) Access{nullptr, nullptr}

// Both ends belong to the range, hence the added one.
constexpr i32 KindCount = i32(LastPropertyKind - FirstPropertyKind + 1);

struct AccessTable {
    Access rows[KindCount];
};

// The table is built on the first call and kept. As a function-local static it is initialised
// once, even when several threads arrive together.
const AccessTable& Accessors() {
    static const AccessTable table = [] {
        AccessTable t{};
// Each row is stored at its kind's distance from the first kind, so the order of the list does not
// matter, and a kind missing from it keeps two null pointers.
#define GM_ACCESS_ROW(name, kind, group) t.rows[kind - FirstPropertyKind] = GM_ACCESS_##group(name);
        GM_MACRO_PROPERTY_KINDS(GM_ACCESS_ROW)
#undef GM_ACCESS_ROW
        return t;
    }();
    return table;
}

// The index is not checked here. Callers first make sure the kind is a property kind, by its group
// or by IsMacroPropertyKind; a plain variable type would index outside the table.
const Access& AccessOf(MacroToken kind) { return Accessors().rows[kind - FirstPropertyKind]; }

// Application's accessors take no object.
bool IsApplicationKind(MacroToken kind) { return kind >= FirstPropertyKind && kind <= KindApplicationWindowState; }

// The getter of a kind in one of the groups, or null after raising 438.
AnyFn GetterIn(MacroContext* context, MacroToken kind, MacroKindGroup a, MacroKindGroup b) {
    MacroKindGroup g = MacroKindGroupOf(kind);
    // A kind of another group gives null with pendingError unchanged; 438 is set only for a kind
    // of the right group that has no getter.
    if (g != a && g != b) return nullptr;
    AnyFn f = AccessOf(kind).get;
    if (f == nullptr) context->pendingError = 438;
    return f;
}

u32 ErrorIndexOfNumber(i32 number) {
    switch (number) {
    case 2000: return ErrNull;
    case 2007: return ErrDivZero;
    case 2015: return ErrValue;
    case 2023: return ErrRef;
    case 2029: return ErrName;
    case 2036: return ErrNum;
    // 2042, the number of #N/A, needs no case of its own: it lands here together with every number
    // that is not listed.
    default: return ErrNA;
    }
}

// A one- or two-dimensional Variant array as an array value; 0 for any
// other shape or when an element's reading raised an error.
i32 ReadVariantArray(MacroContext* context, MacroVariable* v, CellValue* out) {
    i32 dims = GetDimensionCount(v);
    if (GetArrayState(v) == MacroScalar || (dims != 1 && dims != 2)) return 0;
    // The lists are checked before the bounds are indexed below.
    if (v->lowerBounds.count < dims || v->upperBounds.count < dims) return 0;
    i64 rows = 1;
    // Widened before subtracting so that extreme bounds cannot overflow. With bounds 1 to 3 and 1
    // to 2 this first gives 3, which the two-dimensional case moves to rows before it computes 2
    // columns.
    i64 columns = i64(v->upperBounds.data[0]) - v->lowerBounds.data[0] + 1;
    if (dims == 2) {
        rows = columns;
        columns = i64(v->upperBounds.data[1]) - v->lowerBounds.data[1] + 1;
    }
    // The element count must match the shape exactly: 3 rows by 2 columns need 6 elements.
    if (rows <= 0 || columns <= 0 || rows * columns != v->elements.count) return 0;
    // Built aside, so that a failure part way leaves out as it was.
    CellValue result{};
    SetEmptyArray(&result, u32(rows), u32(columns));
    for (i32 i = 0; i < v->elements.count; ++i) {
        CellValue* element = NewCellValue();
        if (element == nullptr || !CellValueArrayAppend(&result.array->elements, element)) {
            FreeCellValue(&element);
            ClearValue(&result);
            // Run-time error 7 is out of memory.
            context->pendingError = 7;
            return 0;
        }
        // Reads each element by the general rules, so a nested Variant array comes back to this
        // function and a range element gives its top-left cell.
        ReadPropertyRef(context, v->elements.data[i], element);
        if (context->pendingError != 0) {
            ClearValue(&result);
            return 0;
        }
    }
    // The swap hands the finished array over without copying it; result then holds the former
    // content of out, which the next line releases.
    SwapValues(out, &result);
    ClearValue(&result);
    return 1;
}

// The top-left cell of a range value; a range whose workbook or sheet is
// gone raises 91.
void ReadRangeCell(MacroContext* context, MacroVariable* v, CellValue* out) {
    // Preset to -1 so that the test below also catches a range that was never resolved.
    i32 book = -1;
    i32 sheet = -1;
    Area area;
    ResolveRange(v, nullptr, &book, nullptr, &sheet, &area);
    if (book < 0 || sheet < 0) {
        context->pendingError = 91;
        return;
    }
    GetCellValue(book, sheet, area.firstRow, area.firstColumn, out);
}

}  // namespace

// ---- Typed readers -------------------------------------------------------------

double GetPropertyNumber(MacroContext* context, MacroVariable* v) {
    MacroToken t = v->currentType;
    // Plain numeric variables are answered here, before the accessor table is consulted, because
    // their types lie outside its range.
    switch (t) {
    case MacroTypeByte:
        // A Byte holds 0 to 255.
        return double(GetMacroByte(v));
    case MacroTypeInteger: return double(GetMacroInt16(v));
    case MacroTypeLong: return double(GetMacroInt32(v));
    // A double holds whole numbers exactly only up to 9007199254740992, so a larger LongLong is
    // rounded.
    case MacroTypeLongLong: return double(GetMacroInt64(v));
    case MacroTypeSingle: return double(GetMacroSingle(v));
    case MacroTypeDouble: return GetMacroDouble(v);
    default: break;
    }
    AnyFn f = GetterIn(context, t, KindGroupNumber, KindGroupNumberD);
    if (f == nullptr) return 0;
    // The group fixes the getter's return type, double for NumberD and i32 for Number. Calling
    // through the other type would be undefined.
    bool isDouble = MacroKindGroupOf(t) == KindGroupNumberD;
    if (IsApplicationKind(t)) return isDouble ? Call<double>(f) : double(Call<i32>(f));
    return isDouble ? Call<double>(f, context, v) : double(Call<i32>(f, context, v));
}

double GetPropertyDouble(MacroContext* context, MacroVariable* v) {
    // Getters of both Mixed groups return a double, although their setters differ. There is no
    // Application branch because no App group of the mixed kind exists.
    AnyFn f = GetterIn(context, v->currentType, KindGroupMixed, KindGroupMixedD);
    return f != nullptr ? Call<double>(f, context, v) : 0.0;
}

const char16_t* GetPropertyStringCopy(MacroContext* context, MacroVariable* v) {
    // Despite the name no copy is made: the pointer belongs to the variable or the property, and
    // the caller must not free it.
    if (v->currentType == MacroTypeString) return GetMacroStringText(v);
    AnyFn f = GetterIn(context, v->currentType, KindGroupBorrowed, KindGroupBorrowed);
    // Null can mean an error or simply no text, so callers look at pendingError to tell them
    // apart.
    if (f == nullptr) return nullptr;
    if (IsApplicationKind(v->currentType)) return Call<const char16_t*>(f);
    return Call<const char16_t*>(f, context, v);
}

char16_t* GetPropertyString(MacroContext* context, MacroVariable* v) {
    // The text returned is a new block that the caller owns and must free or hand on.
    AnyFn f = GetterIn(context, v->currentType, KindGroupNewText, KindGroupNewText);
    if (f == nullptr) return nullptr;
    if (IsApplicationKind(v->currentType)) return Call<char16_t*>(f);
    return Call<char16_t*>(f, context, v);
}

i32 GetPropertyBool(MacroContext* context, MacroVariable* v) {
    AnyFn f = GetterIn(context, v->currentType, KindGroupBool, KindGroupBool);
    if (f == nullptr) return 0;
    i32 b = IsApplicationKind(v->currentType) ? Call<i32>(f) : Call<i32>(f, context, v);
    // Any non-zero answer becomes 1. A missing getter also gives 0, so the result counts only when
    // pendingError is clear.
    return b != 0;
}

i32 GetPropertyTriState(MacroContext* context, MacroVariable* v) {
    AnyFn f = GetterIn(context, v->currentType, KindGroupTri, KindGroupTri);
    if (f == nullptr) return 0;
    i32 t = Call<i32>(f, context, v);
    // Everything but 0 and 1 folds into -1, the single mark for a mixed state: a getter answering
    // 2 is reported as -1.
    return t == 0 || t == 1 ? t : -1;
}

// ---- Setters -------------------------------------------------------------------

static AnyFn SetterOf(MacroContext* context, MacroToken kind) {
    // The kind is tested first because AccessOf does not check its index, and a variable of a
    // plain type can arrive here.
    AnyFn f = IsMacroPropertyKind(kind) ? AccessOf(kind).let : nullptr;
    if (f == nullptr) context->pendingError = 438;
    return f;
}

i32 SetPropertyNumber(MacroContext* context, MacroVariable* v, double number) {
    MacroToken t = v->currentType;
    MacroKindGroup g = MacroKindGroupOf(t);
    // A property that does not hold a number is refused with 13, type mismatch. A numeric property
    // that cannot be written gets 438 from SetterOf instead.
    if (g != KindGroupNumber && g != KindGroupNumberD && g != KindGroupMixed && g != KindGroupMixedD) {
        context->pendingError = 13;
        return 0;
    }
    AnyFn f = SetterOf(context, t);
    if (f == nullptr) return 0;
    bool isDouble = g == KindGroupNumberD || g == KindGroupMixedD;
    // Counts, indexes, enumerations and colours are whole numbers: truncated
    // toward zero, and kept inside 32 bits.
    double x = number;
    // Converting an out-of-range double or a NaN to an integer is undefined, so the limits are
    // applied before the cast: 3000000000 becomes 2147483647, NaN becomes 0, and -2.7 is cut to -2
    // by the cast.
    if (!isDouble) x = x != x ? 0.0 : x > 2147483647.0 ? 2147483647.0 : x < -2147483648.0 ? -2147483648.0 : x;
    i32 n = isDouble ? 0 : i32(x);
    if (IsApplicationKind(t)) {
        // The branches differ only in the type of the last argument, from which Call derives the
        // setter's signature; they cannot be merged into one.
        if (isDouble)
            Call<void>(f, number);
        else
            Call<void>(f, n);
    } else if (isDouble) {
        Call<void>(f, context, v, number);
    } else {
        Call<void>(f, context, v, n);
    }
    return 1;
}

i32 SetPropertyBool(MacroContext* context, MacroVariable* v, i32 flag) {
    MacroToken t = v->currentType;
    MacroKindGroup g = MacroKindGroupOf(t);
    // A three-state property can be written too, but only to 0 or 1, since the flag is folded to
    // those below.
    if (g != KindGroupBool && g != KindGroupTri) {
        context->pendingError = 13;
        return 0;
    }
    AnyFn f = SetterOf(context, t);
    if (f == nullptr) return 0;
    i32 b = flag != 0;
    if (IsApplicationKind(t))
        Call<void>(f, b);
    else
        Call<void>(f, context, v, b);
    return 1;
}

i32 SetPropertyText(MacroContext* context, MacroVariable* v, const char16_t* text) {
    MacroToken t = v->currentType;
    MacroKindGroup g = MacroKindGroupOf(t);
    if (g != KindGroupBorrowed && g != KindGroupNewText) {
        context->pendingError = 13;
        return 0;
    }
    AnyFn f = SetterOf(context, t);
    if (f == nullptr) return 0;
    // Setters receive an empty text in place of null. The variable also gives Call the exact
    // pointer type.
    const char16_t* s = text != nullptr ? text : u"";
    if (IsApplicationKind(t))
        Call<void>(f, s);
    else
        Call<void>(f, context, v, s);
    return 1;
}

// ---- ReadPropertyRef ------------------------------------------------------------

i32 ReadWorkbookColors(const MacroVariable* v, CellValue* value) {
    Workbook* book = nullptr;
    ResolveWorkbook(v, &book, nullptr);
    if (book == nullptr) return 0;
    CellValue result{};
    // One row that starts at palette entry 8: the first column holds entry 8, and entries 0 to 7
    // are left out.
    SetEmptyArray(&result, 1, PaletteSize - 8);
    for (i32 i = 8; i < PaletteSize; ++i) {
        CellValue* element = NewCellValue();
        if (element == nullptr || !CellValueArrayAppend(&result.array->elements, element)) {
            FreeCellValue(&element);
            ClearValue(&result);
            // Running out of memory gives the same 0 as a missing workbook, and ReadPropertyRef
            // raises 91 for both.
            return 0;
        }
        SetNumber(element, double(book->palette[i]));
    }
    SwapValues(value, &result);
    ClearValue(&result);
    return 1;
}

void ReadPropertyRef(MacroContext* context, MacroVariable* v, CellValue* value) {
    MacroToken t = v->currentType;
    // Plain types and the kinds with a reading of their own are settled here and return; only what
    // is left goes on to the choice by group below.
    switch (t) {
    case MacroTypeByte:
    case MacroTypeInteger:
    case MacroTypeLong:
    case MacroTypeLongLong:
    case MacroTypeSingle:
    case MacroTypeDouble:
        SetNumber(value, GetPropertyNumber(context, v));
        return;
    // The Boolean is read as a 16-bit integer, and any non-zero value counts as true.
    case MacroTypeBoolean: SetBoolean(value, GetMacroInt16(v) != 0); return;
    // The date passes as its serial number, a plain number without a date format.
    case MacroTypeDate: SetNumber(value, GetMacroDouble(v)); return;
    case MacroTypeEmpty: SetEmpty(value); return;
    case MacroTypeString: SetString(value, GetMacroStringText(v) != nullptr ? GetMacroStringText(v) : u""); return;
    case MacroTypeError: SetError(value, ErrorIndexOfNumber(GetMacroInt32(v))); return;
    // The result is not looked at: a Variant that is no array of one or two dimensions leaves
    // value unchanged without an error.
    case MacroTypeVariant: ReadVariantArray(context, v, value); return;
    case MacroClassRange:
    case KindRangeColumns:
    case KindRangeRows:
    case KindRangeValue:
    // A range of several cells yields only its top-left one here.
    case KindRangeValue2: ReadRangeCell(context, v, value); return;
    case MacroClassDocumentProperty:
    case KindDocumentPropertyValue: {
        // The reader is a function pointer that may be unset; the property then counts as
        // unsupported.
        if (DocumentPropertyValueGet == nullptr) {
            context->pendingError = 438;
            return;
        }
        CellValue result{};
        // The reading goes into a temporary first, so value keeps its old content when the reader
        // fails or raises an error.
        if (DocumentPropertyValueGet(v, &result) && context->pendingError == 0) SwapValues(value, &result);
        ClearValue(&result);
        return;
    }
    case KindSeriesValues:
    case KindSeriesXValues: {
        if (SeriesValuesGet == nullptr) {
            context->pendingError = 438;
            return;
        }
        CellValue result{};
        // The last argument chooses between the two kinds that share this case: true for the
        // values, false for the X values.
        if (SeriesValuesGet(v, &result, t == KindSeriesValues) && context->pendingError == 0)
            SwapValues(value, &result);
        ClearValue(&result);
        return;
    }
    case KindWorkbookColors:
        if (!ReadWorkbookColors(v, value)) context->pendingError = 91;
        return;
    case KindApplicationStatusBar: {
        if (ApplicationStatusBarGet == nullptr) {
            context->pendingError = 438;
            return;
        }
        const char16_t* text = ApplicationStatusBarGet();
        // Without a text of its own the status bar reads as FALSE, not as an empty string.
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
        // An error leaves value untouched. The test also covers an error that was already pending
        // before the read.
        if (context->pendingError == 0) SetNumber(value, x);
        return;
    }
    case KindGroupMixed:
    case KindGroupMixedD: {
        double x = GetPropertyDouble(context, v);
        if (context->pendingError != 0) return;
        // The getters of these groups use -1 to say that the parts of the object differ, and that
        // is passed on as #NULL!.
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
            // The block is ours even when an error is pending, so it is freed before leaving.
            FreeBlock(&text);
            return;
        }
        // SetStringOwned takes the block over, which is why it is not freed on this path.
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
        // The mixed state has no Boolean form and becomes #NULL!, like the mixed numbers above.
        if (b == -1)
            SetErrNull(value);
        else
            SetBoolean(value, b);
        return;
    }
    // Kinds of the remaining groups leave value as it was and raise nothing.
    default: return;
    }
}
