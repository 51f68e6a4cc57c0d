// The Advanced Filter and Extract commands: their argument texts (as a
// macro call or the dialog gives them), the ranges proposed from the
// sheet's names and selection, the checks, and the filter or the copy.
// Both share the calling shape of the dialog-backed commands: 1 done, 0
// cancelled, -1 an invalid argument.
#pragma once

#include <string>
#include <vector>

#include "editing/autofilter.h"
#include "platform/wintypes.h"

// An argument list of texts; an empty text is an absent argument.
using FilterArgs = std::vector<std::u16string>;

// What ParseAdvancedFilterArgs found wrong (0 nothing).
enum : i32 {
    FilterArgsValid = 0,
    FilterBadAction = 101,     // not a number
    FilterActionRange = 102,   // not 1 or 2
    FilterBadList = 201,       // "Reference is not valid"
    FilterBadCriteria = 301,   // "Reference is not valid"
    FilterBadCopyTo = 401,     // "Reference is not valid"
    FilterBadUniqueFlag = 501, // not a boolean word
};

// args: action ("1" in place, "2" copy), list range, criteria range,
// copy-to range, unique records (a TRUE or FALSE word of the interface
// language).  References are read relative to the active sheet; messages
// are owned by owner (the main window when null).
i32 ParseAdvancedFilterArgs(HWND owner, const FilterArgs& args, AdvancedFilterSpec* request);
// The list around the active sheet's selection: a single cell (or one
// merged area) grows to its current region, which becomes the selection;
// the result is the selection clipped to the used cells.
void CurrentListRange(Area* out);
// The absolute A1 text of the area, with its sheet's name when it is not
// the active sheet.
std::u16string RangeRefText(i32 book, i32 sheet, const Area* area);

// The dialog of a command: shows the texts and, on OK, rewrites them (and
// for Advanced Filter fills the request by the parser); 1 OK, 0 cancelled.
using AdvancedFilterDialogFn = i32 (*)(FilterArgs* args, AdvancedFilterSpec* request);
using ExtractDialogFn = i32 (*)(FilterArgs* args);

// Without a dialog (null) the arguments are checked directly.
i32 AdvancedFilterCommand(FilterArgs* args, AdvancedFilterDialogFn dialog);
// args: unique records.  Copies the rows of the Database range that the
// Criteria range selects to the Extract range (or the selection's first
// cell) with one undo record.
i32 ExtractCommand(FilterArgs* args, ExtractDialogFn dialog);
// The TRUE word sets the flag; anything else leaves it off.
void ParseExtractArgs(const FilterArgs& args, i32* unique);
