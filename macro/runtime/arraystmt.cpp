// ReDim, ReDim Preserve, Erase and the Mid statement.
//
// An array keeps its bounds in two lists (one pair per dimension) and its
// elements in one flat list, row-major.  ReDim computes every pair of
// bounds before it touches the variable, so a ReDim that fails (reversed
// bounds, a bound that does not convert, more elements than memory allows)
// leaves the array exactly as it was: the dimension count always equals the
// number of bound pairs, and the element count the product of the extents.
// Preserve keeps the elements at their places in the flat list; nothing
// moves when a dimension other than the last one changes.
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/operators.h"
#include "macro/runtime/ops_internal.h"
#include "platform/wcrt.h"

using namespace macro_ops;

namespace {

constexpr i32 MaxReDimDimensions = 60;
// More elements than this would take the device's memory: such bounds are
// out of range.
constexpr i64 MaxMacroArrayElements = 1 << 22;

// A new element typed as the array's elements are.
MacroVariable* NewElement(const MacroVariable* array) {
    MacroVariable* e = NewMacroVariable();
    if (e == nullptr) return nullptr;
    e->declaredType = array->declaredType;
    e->currentType = array->declaredType == MacroTypeVariant ? MacroTypeEmpty : array->declaredType;
    SetFixedStringLength(e, GetFixedStringLength(array));
    return e;
}

i32 AppendElements(MacroVariable* array, i64 n) {
    if (!MacroVariableArrayReserve(&array->elements, i32(array->elements.count + n))) return 0;
    for (i64 i = 0; i < n; ++i) {
        MacroVariable* e = NewElement(array);
        if (e == nullptr) return 0;
        MacroVariableArrayAppend(&array->elements, e);
    }
    return 1;
}

// Out of memory part way: an array without dimensions or elements, as the
// invariant asks, rather than bounds that promise missing elements.
void LoseShape(MacroVariable* array) {
    MacroVariableArrayClear(&array->elements, 1);
    array->lowerBounds.count = array->upperBounds.count = 0;
    SetDimensionCount(array, 0);
}

} // namespace

void ExecReDim(MacroContext* c, MacroRun*, u32 opcode) {
    MacroToken countWord;
    if (!PopHandle(c, &countWord)) return;
    i32 d = i32(MacroTokenOperand(countWord));
    MacroTokenArray* stack = &c->stack;
    if (stack->count < 2 * d + 1) {
        Raise(c, ErrWrongArgumentCount);
        return;
    }
    i32 first = stack->count - 2 * d;
    MacroToken handle = stack->data[first - 1];
    MacroVariable* v = IsMacroVariableHandle(handle) ? ResolveMacroHandle(c, handle) : nullptr;
    if (v == nullptr) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    if (d < 1 || d > MaxReDimDimensions) {
        Raise(c, ErrSubscript);
        return;
    }
    i32 lower[MaxReDimDimensions], upper[MaxReDimDimensions];
    i64 count = 1;
    for (i32 k = 0; k < d; ++k) {
        double lo, hi;
        if (!MacroValueToDouble(c, stack->data[first + 2 * k], &lo) ||
            !MacroValueToDouble(c, stack->data[first + 2 * k + 1], &hi))
            return;
        lower[k] = TruncToI32(lo);
        upper[k] = TruncToI32(hi);
        if (lower[k] > upper[k]) {
            Raise(c, ErrSubscript);
            return;
        }
        count *= i64(upper[k]) - lower[k] + 1;
        if (count > MaxMacroArrayElements) {
            Raise(c, ErrSubscript);
            return;
        }
    }
    stack->count = first - 1;

    if (GetArrayState(v) == 0) ClearMacroVariable(v); // a Variant becomes an array
    if (v->declaredType == MacroTypeVariant) v->currentType = MacroTypeVariant;
    i32 oldCount = v->elements.count;
    v->lowerBounds.count = v->upperBounds.count = 0;
    if (!IntArrayReserve(&v->lowerBounds, d) || !IntArrayReserve(&v->upperBounds, d)) {
        LoseShape(v);
        Raise(c, ErrSubscript);
        return;
    }
    for (i32 k = 0; k < d; ++k) {
        IntArrayAppend(&v->lowerBounds, lower[k]);
        IntArrayAppend(&v->upperBounds, upper[k]);
    }
    SetDimensionCount(v, d);
    SetArrayState(v, MacroDynamicArray);
    i32 ok;
    if (opcode == OpReDimPreserve) {
        if (count <= oldCount) {
            MacroVariableArrayTruncate(&v->elements, i32(count));
            ok = 1;
        } else {
            ok = AppendElements(v, count - oldCount);
        }
    } else {
        MacroVariableArrayClear(&v->elements, 0);
        ok = AppendElements(v, count);
    }
    if (!ok) {
        LoseShape(v);
        Raise(c, ErrSubscript);
    }
}

void ExecErase(MacroContext* c, MacroRun*, u32) {
    MacroToken countWord;
    double n;
    if (!PopHandle(c, &countWord) || !MacroValueToDouble(c, countWord, &n)) return;
    i32 count = TruncToI32(n);
    MacroTokenArray* stack = &c->stack;
    if (count < 0 || stack->count < count) {
        Raise(c, ErrWrongArgumentCount);
        return;
    }
    i32 first = stack->count - count;
    for (i32 i = 0; i < count; ++i) {
        MacroToken h = stack->data[first + i];
        MacroVariable* v = IsMacroVariableHandle(h) ? ResolveMacroHandle(c, h) : nullptr;
        if (v == nullptr || GetArrayState(v) == 0) {
            Raise(c, ErrTypeMismatch);
            break;
        }
        if (GetArrayState(v) == MacroDynamicArray) {
            SetDimensionCount(v, 0);
            IntArrayClear(&v->lowerBounds, 1);
            IntArrayClear(&v->upperBounds, 1);
            MacroVariableArrayClear(&v->elements, 1);
        } else {
            MacroVariableArrayClearValues(&v->elements);
        }
    }
    stack->count = first;
}

void ExecMid(MacroContext* c, MacroRun*, u32) {
    MacroToken valueH, lengthH, startH, targetH;
    if (!PopHandle(c, &valueH) || !PopHandle(c, &lengthH) || !PopHandle(c, &startH) || !PopHandle(c, &targetH)) return;
    MacroVariable* target = IsMacroVariableHandle(targetH) ? ResolveMacroHandle(c, targetH) : nullptr;
    if (target == nullptr || target->currentType != MacroTypeString) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    char16_t* text = nullptr;
    double startD;
    if (!MacroValueToString(c, valueH, &text)) return;
    if (!MacroValueToDouble(c, startH, &startD)) {
        FreeBlock(&text);
        return;
    }
    char16_t* dest = GetMacroStringText(target);
    i32 have = dest ? i32(wcslen(dest)) : 0;
    i32 start = TruncToI32(startD);
    if (start < 1 || start > have) {
        FreeBlock(&text);
        Raise(c, ErrInvalidCall);
        return;
    }
    i32 room = have - start + 1;
    i32 length = room;
    if (lengthH != MacroTypeMissing) {
        double given;
        if (!MacroValueToDouble(c, lengthH, &given)) {
            FreeBlock(&text);
            return;
        }
        i32 g = TruncToI32(given);
        if (g < length) length = g;
    }
    i32 given = text ? i32(wcslen(text)) : 0;
    i32 n = length < given ? length : given;
    for (i32 i = 0; i < n; ++i) dest[start - 1 + i] = text[i];
    FreeBlock(&text);
}
