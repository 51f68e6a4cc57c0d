// The summing family: SUM, SUMSQ, PRODUCT, SUMX2MY2, SUMX2PY2, SUMXMY2,
// SUMPRODUCT.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"

// Declares the worksheet function bodies that total, square or multiply their arguments; all seven
// share one signature, in which args points to argc writable values, result takes the outcome and
// ctx is the evaluation context, passed as const.
void FnSUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnSUMSQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnSUMX2MY2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnSUMX2PY2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnSUMXMY2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnSUMPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
