// The element of an array formula that one cell of its area shows, made
// alone.  Each cell of an array formula evaluates the formula as its own
// and keeps the element at its offset from the area's top-left corner.
// Where the formula is built of parts that work element by element (the
// arithmetic, comparison and joining operators, signs and percent, and
// the functions lifted over the arrays they are given), that element
// depends only on the element at the same offset of each operand and on
// the operands' shapes: a range gives the one cell at that offset, an
// array of one row or column its repeated element, and a position past an
// operand's edge #N/A.  The cell then reads those cells and no others, so
// an area costs in proportion to its cells, not to its cells times its
// operands'.
//
// Guarantees:
//  1. The element is the one the evaluation of the whole formula for the
//     cell gives at the cell's offset: the same cells are read at the same
//     point of the calculation (a cell of the area that reads the area sees
//     the others as they stand then), the same operators and function
//     bodies make each element, and the parts that are not element by
//     element (a sum, a lookup, a name) are evaluated whole as before.
//  2. A formula with a part that cannot be taken element by element reads
//     nothing here: the caller evaluates it whole.  So does one whose shape
//     is only known from its values (an IF handing back an array larger
//     than its condition), after the cells it read.
#pragma once

#include "model/cellvalue.h"
#include "model/evaluator_context.h"
#include "model/formularecords.h"
#include "model/tokens.h"

struct SheetGrid;

enum : i32 { ElementNotTaken = 0, ElementTaken = 1, ElementAborted = 2 };

// The cell's element of the array formula f (the cell of ctx lies in its
// area, holding tokens t) into out: ElementTaken; ElementNotTaken when it
// must be evaluated whole; ElementAborted when a close signal ended an
// evaluation on the way.
i32 EvaluateArrayElement(const TokenArray* t, const ArrayFormula* f, const EvalContext* ctx, SheetGrid* g,
                         CellValue* out);

// Whether a part of an array formula, the tokens t, gives the same value in
// every cell of the area of f on (book, sheet), as the recalculation judges
// a whole formula it evaluates once for its area.
i32 ArrayPartSameInEveryCell(const TokenArray* t, i32 book, i32 sheet, const ArrayFormula* f);

// 0 makes every cell evaluate its whole formula (the tests compare both).
extern u32 ArrayElementsAlone;
// Cells whose element was made alone, since the start.
extern u64 ArrayElementEvaluations;
