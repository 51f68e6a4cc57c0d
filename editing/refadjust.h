// Rewriting the references of compiled formulas in place: after cells of a
// sheet moved (an insert or a delete), after a sheet was deleted or a
// defined name removed, when the relative parts of a formula move to
// another cell, and when a cut block is pasted elsewhere.
//
// A shift is a region R of one sheet moved by (dRow, dCol), exactly one of
// them non-zero; D is R moved.  Cells of D outside R are the dropped strip
// (deleted, or pushed off the end of the sheet).  The core rule for one
// Area:
//   1. a reference wholly inside R moves with it;
//   2. one with an end inside R grows or shrinks with that end;
//   3. one that loses cells to the strip shrinks to the rest;
//   4. one wholly inside the strip becomes an error reference (#REF!);
//   5. one that straddles the edge of the moved columns (rows) stays.
// Areas that span all rows never move by rows, all columns never by
// columns.  Relative parts of names, and of validation and conditional
// format rules (offsets from a base cell), keep pointing where they
// pointed.  Nothing here fails: a reference that cannot be kept becomes an
// error token; tRefN and tAreaN have no error form and keep their values.
#pragma once

#include <span>

#include "foundation/area.h"
#include "model/tokens.h"

struct Chart;

struct CellShift {
    Area region; // R
    i32 dRow;
    i32 dCol;
};

// The relative-part mask of an Area: which of its four parts are relative.
enum : u32 { PartFirstRow = 8, PartFirstColumn = 4, PartLastRow = 2, PartLastColumn = 1 };

// The core rules for one Area.  changed and deleted are outputs (set, never
// cleared).
void AdjustArea(const CellShift& s, Area* x, i32* changed, i32* deleted);
void AdjustBasedArea(const CellShift& s, Area* x, i32* changed, i32* deleted, u32 mask, CellPos base);
void AdjustNameArea(const CellShift& s, Area* x, i32* changed, i32* deleted, u32 mask);

// Whether a 3-D reference of a defined name of book points to exactly the
// edited sheet.
i32 IsNameExternSheetEdited(i32 book, i32 editedSheet, i32 externSheet);

// A cell or drawing-object formula living on formulaSheet; 1 when a token
// changed.
i32 AdjustFormulaRefs(i32 book, i32 editedSheet, i32 formulaSheet, TokenArray* tokens, const CellShift& s);
// A validation or conditional-format formula whose relative parts are
// offsets from the base cell (already moved by the shift); 1 when a token
// changed.
i32 AdjustBasedFormulaRefs(i32 book, i32 editedSheet, i32 formulaSheet, TokenArray* tokens, const CellShift& s,
                           CellPos base);
// A defined name's formula; 1 when a token changed.
i32 AdjustNameRefs(i32 book, i32 editedSheet, TokenArray* tokens, const CellShift& s);
// The series formulas of a chart (3-D references into the workbook).
void AdjustChartSeriesRefs(i32 book, i32 editedSheet, Chart* chart, const CellShift& s);

// Every tRef3d and tArea3d through the extern-sheet index becomes its error
// form; 1 when one did.
i32 MarkExternSheetRefsDeleted(i32 externSheet, TokenArray* tokens);
// Name references after the name at index removed left the list, with
// replacement the index (counted before the removal) that its users now
// name; 1 when a reference to the removed name was redirected.
i32 RenumberNameRefs(i32 book, TokenArray* tokens, i32 removed, i32 replacement);
// Name references through a table of new places: index i becomes
// places[i], and an index past the table (a name that was missing) keeps
// its distance past the table's end, counted from pastEnd.  1 when one
// changed.
i32 RemapNameRefs(i32 book, TokenArray* tokens, std::span<const i32> places, i32 pastEnd);
// Whether the tokens refer to a name of the book at index first or after.
i32 RefersToNamesFrom(i32 book, const TokenArray* tokens, i32 first);

// Moves the relative parts of every reference by the offset (all-rows
// areas keep their rows, all-columns areas their columns).
void OffsetTokenRefs(TokenArray* tokens, i32 dRow, i32 dCol);
i32 OffsetRefArea(Area* a, u32 mask, i32 dRow, i32 dCol);
// The relative parts of an Area moved, each wrapped into the grid by the
// remainder of 1,048,575 rows or 16,383 columns (keeping the sign); 1 when
// a part moved.
i32 OffsetRelativeArea(i32 dRow, i32 dCol, Area* a, u32 mask);

// A cut block pasted elsewhere: every reference of the workbook that lies
// wholly inside the cut block of (book, sheet) follows it to (destSheet,
// cut moved by dRow, dCol).  References on another sheet become (or stay)
// 3-D references to the destination.  Formulas inside the cut block itself
// are the paste's (its cut mode moves them): call this before the paste
// moves the cells.  1 when a formula changed.
i32 MoveCutReferences(i32 book, i32 sheet, const Area* cut, i32 destSheet, i32 dRow, i32 dCol);
