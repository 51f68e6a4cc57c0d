// Insert > Name > Create: workbook-level names from the labels in the
// outer rows and columns of the selection, each naming the cells beside it
// inside the selection.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

struct LabelSides {
    i32 top;
    i32 left;
    i32 bottom;
    i32 right;
};

// Whether a text may name a range: a defined-name text that is not a cell
// reference.
i32 NameCandidateText(const char16_t* text);
// The sides of the area whose cells hold name candidates.
LabelSides GuessLabelSides(i32 book, i32 sheet, const Area* area);
void CreateNamesFromLabels(i32 book, i32 sheet, const Area* area, LabelSides sides);
// args: top, left, bottom, right as "1" or "0"; null entries are guessed.
// On the active sheet's selection: 1 done, -1 the selection is too small
// for the sides (after "This selection is not valid").
i32 CreateNamesCommand(const char16_t* const args[4]);
