// The Border page's sample box ("BorderExemplar", control 642).  Window
// long 0 holds the page's FormatDialogState, set before the first paint.
#pragma once

#include "dialogs/formatstate.h"
#include "platform/wintypes.h"

constexpr i32 kBorderExemplarId = 642;

enum BorderLayout : i32 { kLayoutSingle = 0, kLayoutRow = 1, kLayoutColumn = 2, kLayoutBlock = 3 };

// One cell, a row, a column or a block, from the state and the active
// sheet's selection.
BorderLayout BorderSampleLayout(const FormatDialogState* state);
// The edge code (FormatBorderEdge) of a point of a width x height sample.
i32 BorderEdgeAt(BorderLayout layout, i32 width, i32 height, i32 x, i32 y);
