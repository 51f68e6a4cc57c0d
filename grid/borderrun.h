// One line of a cell border as the painters of the screen, the printer and
// the PDF export draw it: a run along one side of a cell in one of the 13
// border styles.  Relies on nothing but the integer types.
#pragma once

#include "platform/wintypes.h"

// The run goes from `from` to `to` along the side, at the fixed coordinate
// `edge` across it (y for horizontal sides, x for vertical ones).  colour
// is a palette index until a painter resolves it to a device colour.
template <typename Coord> struct BorderRunOf {
    Coord from{}, to{};
    Coord edge{};
    u32 style = 0;
    u32 colour = 0;
};
using BorderRun = BorderRunOf<i32>;       // device pixels
using PdfBorderRun = BorderRunOf<double>; // points on the page
