// Preset shape numbers the program names, and the builder tables of the
// preset families beyond the basic shapes.
#pragma once

#include "drawing/shapepath.h"

enum : i32 {
    PresetFreeform = 0,
    PresetRectangle = 1,
    PresetRoundedRectangle = 2,
    PresetOval = 3,
    PresetRightArrow = 13,
    PresetArc = 19,
    PresetLine = 20,
    PresetStraightConnector = 32,
    PresetBentConnector2 = 33,
    PresetBentConnector3 = 34,
    PresetBentConnector4 = 35,
    PresetBentConnector5 = 36,
    PresetCurvedConnector2 = 37,
    PresetCurvedConnector5 = 40,
    PresetTextBox = 202,
};

// The builders of the presets that the basic table does not hold; null
// for a preset without an outline.
ShapePathBuilder FindMorePresetBuilder(i32 preset);
// The symbols, stars and pointer callouts; the block arrows, brackets and
// braces.
ShapePathBuilder FindSymbolPresetBuilder(i32 preset);
ShapePathBuilder FindArrowPresetBuilder(i32 preset);
// The flowchart symbols and the last basic shapes.
ShapePathBuilder FindFlowchartPresetBuilder(i32 preset);
// The rounded callout, the left-up and bent-up arrows, the sun, the double
// brace and the double wave.
ShapePathBuilder FindExtraPresetBuilder(i32 preset);
