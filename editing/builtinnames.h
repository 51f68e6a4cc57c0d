// The sheet-local built-in names that the data and print commands keep:
// _FilterDatabase, Criteria, Extract, Print_Area, Print_Titles.  Each is
// stored as a one-character text (the built-in code + 1) local to its sheet.
#pragma once

#include <span>

#include "foundation/area.h"
#include "platform/wintypes.h"

struct TokenArray;

// The tokens of an absolute 3-D reference to the areas of a sheet (a union
// of them when there are several); 0 when it cannot be made.
i32 CompileAreaReference(i32 book, i32 refSheet, std::span<const Area> areas, TokenArray* out);
// Defines (or redefines) the built-in name local to sheet as an absolute
// reference to areas of refSheet (a single cell when an area is one cell),
// joined by the union operator; 1 done, 0 out of memory or no such sheet.
i32 DefineBuiltinNameForAreas(i32 book, i32 sheet, i32 builtin, i32 refSheet, std::span<const Area> areas);
i32 DefineBuiltinNameForArea(i32 book, i32 sheet, i32 builtin, i32 refSheet, const Area* area);
// Takes the formula out of the sheet's built-in name; the entry stays so
// that name tokens keep their indexes.
void RemoveBuiltinName(i32 book, i32 sheet, i32 builtin);

// The sheet's print titles: rows repeated at the top of every page and
// columns repeated at the left (either may be null), stored as the
// Print_Titles name of the sheet: one absolute 3-D area over whole rows,
// one over whole columns, joined by the union operator when both are
// there.  With neither, the name's formula is taken out.  1 done, 0 when
// the extern sheet or the name cannot be made.
i32 SetPrintTitleAreas(i32 book, i32 sheet, const Area* rows, const Area* columns);
