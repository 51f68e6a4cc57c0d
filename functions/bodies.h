// The declarations of the worksheet function bodies, one per body named in
// the function list (formula/functionlist.inc).
#pragma once

#include "formula/dispatch.h"

#define GM_BUILTIN(id, name, classes, word, body)                                                                      \
    void body(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
#define GM_ADDIN(id, name, classes, word, body)                                                                        \
    void body(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
#define GM_NEWER(id, name, classes, word, body)                                                                        \
    void body(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
#include "formula/functionlist.inc"
