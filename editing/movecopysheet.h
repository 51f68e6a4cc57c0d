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
// Sheet source of workbook book, copied into the sheet at target of
// targetBook, which has just been inserted, empty.  Every command that
// copies a sheet goes through here, so that the copy owns everything it
// has: the sheet's settings with a page setup of its own, the chart of a
// chart sheet, or the grid with all its lists.  Within the workbook the
// grid is copied whole (shapes with drawing ids of their own, the source's
// local names with namesakes local to the copy, formulas that named the
// source naming the copy); into another workbook it is pasted whole,
// which translates formats and references.  0 when nothing or only part
// could be copied.
struct SheetCopy {
    i32 book;
    i32 source;
    i32 targetBook;
    i32 target;
};
i32 CopySheetContent(const SheetCopy& copy);
// In the tokens of workbook book: 3-D references to sheet from alone are
// made to refer to sheet to, and names local to from to the name of the
// same text local to to.  1 when a token changed.
i32 RetargetSheetReferences(i32 book, TokenArray* tokens, i32 from, i32 to);
