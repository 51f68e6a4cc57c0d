// Names and cells from values: the routines by which the macro-sheet
// functions store a computed value somewhere other than their own cell.
#pragma once

#include "model/evaluator_context.h"
#include "model/tokens.h"
#include "foundation/area.h"
#include "model/cellvalue.h"

// How a name is defined: its scope (-1 the workbook, else that sheet), the
// shortcut key and hidden word it keeps, and, for a definition made from a
// value, whether a text that reads as a formula is compiled instead.
struct NameOptions {
    i32 scope = -1;
    u16 shortcut = 0;
    i32 hidden = 0;
    i32 parseAsFormula = 0;
};

// Adds or replaces the definition of a name; null tokens remove the
// definition, leaving the entry as a placeholder.  A built-in name that
// belongs to a sheet (Print_Area, Print_Titles, Criteria, Database,
// Extract) defined without a scope is made local to the sheet its
// reference is on, else to lookupSheet.  Records undo unless a
// macro runs, and calculates the formulas that use the name
// (MarkNameChanged).  The index of the name; -1 when it could not be added, -2 when
// a removal found no name.
i32 DefineName(i32 book, i32 lookupSheet, const char16_t* text, const TokenArray* tokens, const NameOptions& options);

// The formula tokens that yield the value (a number, text, boolean, error,
// area, reference list or array constant); with parseAsFormula a text that
// reads as a formula is compiled instead.  0 when nothing can be defined
// (an unresolvable reference, memory).
i32 TokensFromValue(i32 book, const CellValue* value, const EvalContext* ctx, i32 parseAsFormula, TokenArray* out);
// Defines (or, for an empty value, removes) the name as a formula that
// yields the value (TokensFromValue).
void DefineNameFromValue(i32 book, i32 sheet, const char16_t* name, const CellValue* value, const EvalContext* ctx,
                         const NameOptions& options);
// Writes the value into every cell of the area: a shorter array repeats its
// only row or column, elsewhere #N/A; formula cells keep their formulas and
// show the value until they are next calculated.  0 when the area holds
// more cells than an array may (nothing written) or memory ran out.
i32 SetValuesInArea(i32 book, i32 sheet, const Area* area, const CellValue* value, const EvalContext* ctx);
// Stores the value's elements as constants from the area's top-left cell,
// as many as fit, and trims the area to them; 0 (nothing stored, the area
// as it was) for a value that is no array and does not convert to one.
i32 StoreArgumentValues(i32 book, i32 sheet, Area* area, const CellValue* value, const EvalContext* ctx);
