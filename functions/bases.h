// Digit-text readers and renderers of the engineering base conversions,
// shared by every X2Y body.
#pragma once

#include "formula/dispatch.h"

// Sets result to the number a ten-digit two's-complement text stands for,
// or to an error.
void BinaryTextToNumber(CellValue* slot, CellValue* result, const EvalContext* ctx);
void OctalTextToNumber(CellValue* slot, CellValue* result, const EvalContext* ctx);
void HexTextToNumber(CellValue* slot, CellValue* result, const EvalContext* ctx);
// Converts the value in value (the body's result) in place into its digit
// text; places is the call's second argument, present when argc >= 2 and
// not empty.
void DecimalToBinaryText(CellValue* places, i32 argc, CellValue* value, const EvalContext* ctx);
void DecimalToOctalText(CellValue* places, i32 argc, CellValue* value, const EvalContext* ctx);
void DecimalToHexText(CellValue* places, i32 argc, CellValue* value, const EvalContext* ctx);
// Digits of a non-negative number, most significant first, "0" for 0, into
// out (room for 65 units); returns the length.
i32 BinaryDigits(u64 n, char16_t* out);
i32 OctalDigits(u64 n, char16_t* out);
i32 HexDigits(u64 n, char16_t* out);
