// The alignments of a cell format (horizontalAlign, verticalAlign) and its
// stacked-text rotation, as the cell painter, the text layout, the printer
// and the PDF export place text by them.  Relies on nothing but the
// integer types.
#pragma once

#include "platform/wintypes.h"

enum : u32 {
    AlignGeneral = 0, // numbers right, texts left, the rest centred
    AlignLeft = 1,
    AlignCentre = 2,
    AlignRight = 3,
    AlignFill = 4, // the text repeated across the cell
    AlignJustify = 5,
    AlignCentreAcross = 6, // centred across the empty cells to the right
    AlignDistributed = 7,
};
enum : u32 {
    AlignTop = 0,
    AlignMiddle = 1,
    AlignBottom = 2,
    AlignVerticalJustify = 3,
    AlignVerticalDistributed = 4,
};
// The rotation of text stacked one character under the other.
constexpr u32 RotationStacked = 255;
