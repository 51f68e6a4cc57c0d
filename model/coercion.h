// Value coercion: converting a CellValue in place to the tag an operator or
// a function body wants, by one fixed table, for the cell being calculated.
//
// References are reduced to one cell by implicit intersection with the
// context cell (or become the array of their cells in an array formula);
// arrays are reduced to the element that belongs to the context cell.
// Every failure is an error value in the converted value.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"
#include "model/arraybound.h"
#include "model/gridrecord.h"

void CoerceValue(CellValue* v, u32 target, const EvalContext* ctx);
void DerefReference(CellValue* v, const EvalContext* ctx);
void DerefToValueOrArray(CellValue* v, const EvalContext* ctx);
void ArrayElementForContext(CellValue* v, const EvalContext* ctx);
// The element of v that ArrayElementForContext would leave, copied into out
// (a copy of v itself when v is no array); v stays as it is.
void CopyArrayElementForContext(const CellValue* v, const EvalContext* ctx, CellValue* out);
void TextToReference(CellValue* v, const EvalContext* ctx, i32 a1);

// The grid of (book, sheet) of the open workbooks, or null when the
// workbook or the sheet does not exist or has no grid.
SheetGrid* GridOfSheet(i32 book, i32 sheet);
// FindCellIndex that first looks near the cell it found last: recalculation
// and the walks read neighbouring cells one after the other.
i32 FindCellNear(const CellArray* cells, i32 row, i32 col, i32* index);
// Whether a cell has a formula, without a call.
inline i32 CellHasFormulaFast(const Cell* c) {
    const CellDetail* d = CellDetailOf(c);
    return d != nullptr && d->formula.tokens.tokenBytes != 0;
}
// Copies the value at (row, col) of a sheet into out, calculating a formula
// cell that is not yet calculated first; empty without a cell.
void ReadCellValue(i32 book, i32 sheet, i32 row, i32 col, CellValue* out);
// The one sheet a reference value lies on: the context sheet for a ValArea;
// the resolved span for a ValRefList, which must be one existing sheet.
// 1 and the workbook and sheet, else 0.
i32 ReferenceSheet(const CellValue* v, const EvalContext* ctx, i32* book, i32* sheet);
// Replaces v by the array of the values of area on (book, sheet): empty
// elements where nothing is stored, formula cells calculated first.
void AreaToArray(CellValue* v, i32 book, i32 sheet, const Area* area);
// CoerceValue to ValArray for the evaluator's operands: a reference of more
// places than ArrayTailFrom that reaches past the last stored row of its
// sheet becomes an array with a tail (model/cellvalue.h), which holds only
// the stored rows and one row for the places below them.
void ReferenceToArrayWithTail(CellValue* v, const EvalContext* ctx);
// DerefReference, with the array of an array formula made by
// ReferenceToArrayWithTail.
void DerefReferenceWithTail(CellValue* v, const EvalContext* ctx);
// References of more places than ArrayTailFrom keep a tail: smaller ones
// cost little made whole.  Tests move it to run the tail's code on small
// sheets or to make every array whole.
constexpr i64 ArrayTailFromDefault = i64(1) << 16;
extern i64 ArrayTailFrom;
