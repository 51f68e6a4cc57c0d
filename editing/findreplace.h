// Find and replace in the cells of a sheet or a workbook.  One option
// record serves the dialog, the Edit commands and the macro functions; the
// search starts after a position, walks by rows or by columns, forwards or
// backwards, and wraps around once.  Replace rewrites the matched parts of
// a cell's edit text and stores the result as if it had been typed.
#pragma once

#include "foundation/area.h"
#include "model/cell.h"

enum : u32 { FindInFormulas = 1, FindInValues = 2, FindInComments = 3 };
enum : u32 { FindByRows = 1, FindByColumns = 2 };
enum : u32 { FindNext = 1, FindPrevious = 2 };

struct FindOptions {
    char16_t* searchText; // '*', '?' and '~' are wildcards
    char16_t* pattern;    // made by PrepareFindPattern
    char16_t* replaceText;
    u32 matchCase;
    u32 wholeCell;
    u32 lookIn;
    u32 replaceMode;
    u32 within; // 0 the sheet, 1 the workbook
    u32 searchOrder;
    u32 direction;
};
// Kept while the program runs: formulas, the sheet, by rows.
extern FindOptions FindSettings;
void ClearFindOptions();
// Sets the search text (copied) and makes the pattern.
void SetFindText(const char16_t* searchText, const char16_t* replaceText);
// The pattern: the search text between two '*' unless whole cell is set.
void PrepareFindPattern();

struct FindResult {
    i32 sheet;
    i32 row;
    i32 column;
};
// Searches from the position after (startRow, startColumn); inside the
// selection unless the search is over the workbook or the selection is one
// cell or one merged area.  1 found.
i32 FindMatchingCell(i32 book, i32 sheet, const Area* selection, i32 startRow, i32 startColumn, FindResult* out);
// Whether the cell's text (by the look-in setting) matches.
i32 CellMatchesFind(i32 book, i32 sheet, Cell* cell);
// The cell's edit text with the matched parts replaced, stored as typed.
// 1 stored; 0 refused (an invalid formula, after its message).
i32 ReplaceInCell(i32 book, i32 sheet, const Cell* cell);
// Every matching cell of the selection (the whole sheet for one cell or
// one merged area) under one undo record.  1 done (or nothing to do
// without the message); 0 not found (after "Not found" when asked) or
// stopped at an array formula or an invalid formula.  count, when given,
// receives the number of cells replaced.
i32 ReplaceAllInSheet(i32 book, i32 sheet, const Area* selection, i32 showNotFound, i32* count);
