// Moving the active sheet to another place in its workbook, or inserting a
// copy of it there, each with its undo record; and the rewrite that points
// a copied sheet's formulas at the copy.
#pragma once

#include "model/tokens.h"

// target: the index the sheet goes before (0 .. sheet count).  Moving a
// sheet before itself or before its neighbour changes nothing.
void MoveActiveSheet(i32 target);
// 1 when the copy was made.
i32 CopyActiveSheet(i32 target);
// In the tokens of workbook book: 3-D references to sheet from alone are
// made to refer to sheet to, and names local to from to the name of the
// same text local to to.  1 when a token changed.
i32 RetargetSheetReferences(i32 book, TokenArray* tokens, i32 from, i32 to);
