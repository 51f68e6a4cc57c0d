// Taking a call's arguments off the evaluation stack.
#include "macro/runtime/args.h"

#include <cmath>

#include "macro/runtime/convert.h"
#include "platform/wcrt.h"

namespace {

// The named-argument temporary a handle stands for, or null.
const MacroVariable* NamedArgTemporary(const MacroContext* context, MacroToken handle) {
    // Any handle that is not a temporary of the named-argument type yields null, and
    // FetchMacroArgs then takes it as positional.
    if (MacroTokenClassOf(handle) != TokTempVar) return nullptr;
    const u32 index = MacroTokenOperand(handle);
    if (index >= u32(context->temporaries.count)) return nullptr;
    const MacroVariable* v = context->temporaries.data[index];
    return v->declaredType == MacroTypeNamedArg ? v : nullptr;
}

i32 FindParameterName(const char16_t* const* names, i32 maximum, const char16_t* name) {
    for (i32 i = 0; i < maximum; ++i)
        if (names[i] != nullptr && _wcsicmp(names[i], name) == 0) return i;
    return -1;
}

} // namespace

i32 FetchMacroArgs(MacroContext* context, i32 minimum, i32 maximum, const char16_t* const* names, MacroToken* slots) {
    MacroTokenArray* stack = &context->stack;
    // The marker is popped first, so stack->count below covers only what lies under it. An empty
    // stack reads as no arguments.
    const i32 n = stack->count > 0 ? i32(MacroCountOf(MacroTokenArrayPop(stack))) : 0;
    // A count beyond what the stack holds cannot come from compiled code; it
    // is refused like a wrong count rather than read below the stack.
    if (n < minimum || n > maximum || n > stack->count) {
        context->pendingError = ErrWrongArgumentCount;
        return 0;
    }
    // Filled before the early return, so optional slots read as Missing even for a call without
    // arguments.
    for (i32 i = 0; i < maximum; ++i) slots[i] = MacroTypeMissing;
    if (n == 0) return 1;

    // With 5 handles on the stack and n = 3, first is 2, and entries 2, 3 and 4 are arguments 0, 1
    // and 2.
    const i32 first = stack->count - n;
    i32 named = 0;
    for (i32 p = 0; p < n; ++p) {
        const MacroToken h = stack->data[first + p];
        const MacroVariable* arg = names != nullptr ? NamedArgTemporary(context, h) : nullptr;
        const char16_t* name =
            arg != nullptr ? MacroPoolIdentifier(context->module, MacroToken(GetMacroInt32(arg))) : nullptr;
        if (name != nullptr) {
            const i32 slot = FindParameterName(names, maximum, name);
            if (slot < 0 || slots[slot] != MacroTypeMissing) {
                context->pendingError = ErrNamedArgNotFound;
                break;
            }
            // A named argument packs two tokens into one 64-bit value: the name's identifier in
            // the low half, the value's handle in the high half.
            slots[slot] = MacroToken(GetMacroInt32High(arg));
            named = 1;
        } else if (named) {
            context->pendingError = ErrNamedArgNotFound;
            break;
        } else {
            slots[p] = h;
        }
    }
    // Also reached after a naming error, so callers must check pendingError as well as the result.
    MacroTokenArrayTruncate(stack, first);
    return 1;
}

i64 MacroTruncToInt64(double x) {
    if (std::isnan(x)) return 0;
    x = std::trunc(x);
    // As a double this limit is 2 to the power 63, one past INT64_MAX, so equality must saturate
    // too; converting it would be undefined.
    if (x >= 9223372036854775807.0) return INT64_MAX;
    if (x <= -9223372036854775808.0) return INT64_MIN;
    return i64(x);
}

// Wraps instead of saturating: 4294967297.0 gives 1, and 1e300 gives -1, the low half of
// INT64_MAX.
i32 MacroTruncToInt(double x) { return i32(u32(u64(MacroTruncToInt64(x)))); }

i32 MacroArgToInt(MacroContext* context, MacroToken handle, i32* value) {
    double x = 0;
    if (!MacroValueToDouble(context, handle, &x)) return 0;
    *value = MacroTruncToInt(x);
    return 1;
}
