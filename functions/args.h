// Small argument helpers shared by the function bodies.
#pragma once

#include "formula/dispatch.h"
#include "functions/frame.h"
#include "model/coercion.h"

// Converts args[i] to the target type; an error argument is passed on as
// it stands, before coercion could turn it into text or #VALUE!.  A
// reference or an array is read as its one value first, so that an error
// in the cell or the element passes on too.  0 with the error in result.
inline i32 TypedArgument(CellValue* args, i32 i, u32 target, CellValue* result, const EvalContext* ctx) {
    u32 tag = args[i].tag;
    if (tag == ValArea || tag == ValRefList || tag == ValArray) DerefToValueOrArray(&args[i], ctx);
    if (args[i].tag == ValError) {
        CopyValue(result, &args[i]);
        return 0;
    }
    CoerceValue(&args[i], target, ctx);
    if (args[i].tag != target) {
        if (args[i].tag == ValError)
            CopyValue(result, &args[i]);
        else
            SetErrValue(result);
        return 0;
    }
    return 1;
}

// Converts args[i] to a number; 1 with the number in *x, else 0 with the
// argument's error copied into result.
inline i32 NumberArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx, double* x) {
    if (!TypedArgument(args, i, ValNumber, result, ctx)) return 0;
    *x = args[i].number;
    return 1;
}

// An optional number: the default when omitted.
inline i32 OptionalNumberArgument(const BodyCall& call, i32 i, double fallback, double* x) {
    if (ArgumentOmitted(call.args, call.argc, i)) {
        *x = fallback;
        return 1;
    }
    return NumberArgument(call.args, i, call.result, call.ctx, x);
}

// Converts args[i] to text, passing an error argument on first.
inline i32 TextArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx) {
    return TypedArgument(args, i, ValString, result, ctx);
}

// The text of args[i] by TextArgument; null with the error in result.
inline const char16_t* ArgumentText(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx) {
    return TextArgument(args, i, result, ctx) ? args[i].text : nullptr;
}

// Converts args[i] to a boolean, passing an error argument on first.
inline i32 BooleanArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx) {
    return TypedArgument(args, i, ValBoolean, result, ctx);
}

// Truncation toward zero into 32 bits, saturating outside the range.
inline i32 TruncToI32(double x) {
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return i32(x);
}
// The same, saturating at -2147483647 below, so that the range is
// symmetric about zero.
inline i32 TruncToI32Symmetric(double x) {
    if (x > 2147483647.0) return 2147483647;
    if (x < -2147483647.0) return -2147483647;
    return i32(x);
}
inline i64 TruncToI64(double x) {
    if (x >= 9.2e18) return i64(9200000000000000000ll);
    if (x <= -9.2e18) return -i64(9200000000000000000ll);
    return i64(x);
}
