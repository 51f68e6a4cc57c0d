// Preset outlines beyond the basic shapes.
#include "drawing/presets.h"

ShapePathBuilder FindMorePresetBuilder(i32) { return nullptr; }
