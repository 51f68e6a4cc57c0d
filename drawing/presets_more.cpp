// The builders of the preset families beyond the basic shapes.
#include "drawing/presets.h"

ShapePathBuilder FindMorePresetBuilder(i32 preset) {
    if (ShapePathBuilder b = FindSymbolPresetBuilder(preset)) return b;
    if (ShapePathBuilder b = FindArrowPresetBuilder(preset)) return b;
    if (ShapePathBuilder b = FindFlowchartPresetBuilder(preset)) return b;
    return FindExtraPresetBuilder(preset);
}
