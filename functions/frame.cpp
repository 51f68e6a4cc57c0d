/*
 * Tests for an omitted argument, checking the count before reading args[i], and converts slots in
 * place.
 */
#include "functions/frame.h"

#include "model/coercion.h"

i32 ArgumentOmitted(const CellValue* args, i32 argc, i32 i) { return i >= argc || args[i].tag == ValEmpty; }

i32 ArgumentToNumber(CellValue* slot, const EvalContext* ctx) {
    CoerceValue(slot, ValNumber, ctx);
    return slot->tag == ValNumber;
}
