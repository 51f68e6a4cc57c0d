// The operators of formulas.  Each routine works on the evaluator's value
// stack: a binary operator takes its left operand from below the top and
// its right operand from the top, leaves its result in the left operand's
// slot and removes the top; a unary operator changes the top in place.
// Operators never fail: every problem becomes an error value, and of two
// operand errors the left one wins.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"
#include "model/tokens.h"

// Whether a token (its base id) is a binary operator, tAdd to tRange: it
// takes two operands and leaves one.  Formula text and the file readers
// that copy tokens tell them apart by this.
constexpr bool IsBinaryOperatorToken(u8 base) { return base >= tAdd && base <= tRange; }
static_assert(tRange - tAdd == 14, "the binary operators are the ids tAdd to tRange");

void EvalOpAdd(CellValueArray* stack, const EvalContext* ctx);
void EvalOpSubtract(CellValueArray* stack, const EvalContext* ctx);
void EvalOpMultiply(CellValueArray* stack, const EvalContext* ctx);
void EvalOpDivide(CellValueArray* stack, const EvalContext* ctx);
void EvalOpPower(CellValueArray* stack, const EvalContext* ctx);
void EvalOpConcat(CellValueArray* stack, const EvalContext* ctx);

void EvalOpLess(CellValueArray* stack, const EvalContext* ctx);
void EvalOpLessEqual(CellValueArray* stack, const EvalContext* ctx);
void EvalOpEqual(CellValueArray* stack, const EvalContext* ctx);
void EvalOpGreaterEqual(CellValueArray* stack, const EvalContext* ctx);
void EvalOpGreater(CellValueArray* stack, const EvalContext* ctx);
void EvalOpNotEqual(CellValueArray* stack, const EvalContext* ctx);

// One element of an element-by-element operation: the operator token base
// (tAdd to tNE) on the elements x and y of its operands, which it converts
// in place, into out.  An operation on two arrays makes each element so.
void OperateOnElements(u8 base, CellValue* x, CellValue* y, CellValue* out, const EvalContext* ctx);
// A sign or percent (percent 1) on one element of an array, in place.
void NegateOrPercentElement(CellValue* v, i32 percent, const EvalContext* ctx);

void EvalOpNegate(CellValueArray* stack, const EvalContext* ctx);
void EvalOpPercent(CellValueArray* stack, const EvalContext* ctx);
void EvalOpIntersect(CellValueArray* stack, const EvalContext* ctx);
void EvalOpUnion(CellValueArray* stack, const EvalContext* ctx);
void EvalOpRange(CellValueArray* stack, const EvalContext* ctx);

// The value stack of the evaluator: values come from and go back to a
// cache of cleared records, so that pushing and popping allocate nothing
// once the cache is warm.  Push gives null when memory runs out.
CellValue* EvalStackPush(CellValueArray* stack);
void EvalStackPop(CellValueArray* stack);
// Pops every value.
void EvalStackFree(CellValueArray* stack);
