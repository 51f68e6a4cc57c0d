// OCT2DEC, OCT2BIN and OCT2HEX over the shared base conversions.
#include "functions/bases.h"
#include "functions/bodies.h"

void FnOCT2DEC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    OctalTextToNumber(&args[0], result, ctx);
}

void FnOCT2BIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The number is left in result, which the next step takes as its input.
    OctalTextToNumber(&args[0], result, ctx);
    if (result->tag == ValNumber) DecimalToBinaryText(&args[1], argc, result, ctx);
}

void FnOCT2HEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    OctalTextToNumber(&args[0], result, ctx);
    // An error from the first step fails this test and stays in result as the answer, so the
    // second conversion sees nothing but numbers.
    if (result->tag == ValNumber) DecimalToHexText(&args[1], argc, result, ctx);
}
