// Small argument helpers shared by the A-H bodies.
#pragma once

#include "formula/dispatch.h"
#include "functions/frame.h"
#include "model/coercion.h"

// Converts args[i] to a number; 1 with the number in *x, else 0 with the
// argument's error copied into result.
inline i32 NumberArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx, double* x) {
    CoerceValue(&args[i], ValNumber, ctx);
    if (args[i].tag != ValNumber) {
        if (args[i].tag == ValError) CopyValue(result, &args[i]);
        else SetErrValue(result);
        return 0;
    }
    *x = args[i].number;
    return 1;
}

// An optional number: the default when omitted.
inline i32 OptionalNumberArgument(CellValue* args, i32 argc, i32 i, CellValue* result, const EvalContext* ctx,
                                  double fallback, double* x) {
    if (ArgumentOmitted(args, argc, i)) {
        *x = fallback;
        return 1;
    }
    return NumberArgument(args, i, result, ctx, x);
}

// Converts args[i] to text, passing an error argument on first.
inline i32 TextArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx) {
    if (args[i].tag == ValError) {
        CopyValue(result, &args[i]);
        return 0;
    }
    CoerceValue(&args[i], ValString, ctx);
    if (args[i].tag != ValString) {
        if (args[i].tag == ValError) CopyValue(result, &args[i]);
        else SetErrValue(result);
        return 0;
    }
    return 1;
}

// Converts args[i] to a boolean, passing an error argument on first.
inline i32 BooleanArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx) {
    if (args[i].tag == ValError) {
        CopyValue(result, &args[i]);
        return 0;
    }
    CoerceValue(&args[i], ValBoolean, ctx);
    if (args[i].tag != ValBoolean) {
        if (args[i].tag == ValError) CopyValue(result, &args[i]);
        else SetErrValue(result);
        return 0;
    }
    return 1;
}

// Truncation toward zero into 32 bits, saturating outside the range.
inline i32 TruncToI32(double x) {
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return i32(x);
}
inline i64 TruncToI64(double x) {
    if (x >= 9.2e18) return i64(9200000000000000000ll);
    if (x <= -9.2e18) return -i64(9200000000000000000ll);
    return i64(x);
}
