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
