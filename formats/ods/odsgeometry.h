// Shape geometry in OpenDocument: what a draw:custom-shape carries for each
// preset shape when it is written, and how a draw:enhanced-geometry is
// recognised again when it is read.
//
// A few presets have hand-written rows (their paths use equations and
// modifiers as other programs expect them); every other preset with an
// outline is written as the outline the drawing model draws for it at its
// default adjust values, in a 21600 by 21600 view box.  Reading compares a
// path with the rows by its beginning, so that what this program writes
// comes back as the same preset.
#pragma once
#include <string>

#include "foundation/records.h"

struct DrawingObject;

struct OdsPresetGeometry {
    const char* stretchPoint; // null: none
    const char* viewBox;
    std::string path;
    const char* textAreas; // null: none
    const char* modifiers; // null: none
    const char* const* equations;
    i32 equationCount;
    const char* const (*handle)[2];
    i32 handleCount;
};

// 1 when an earlier preset writes the same whole geometry as this one, so
// that the geometry cannot tell them apart: the shape is written with the
// preset's numbered type name ("mso-spt" and the number).
i32 OdsPresetSharesGeometry(i32 preset);
// 1 when a preset of that type is written as a custom shape.
i32 OdsPresetHasGeometry(i32 preset);
// The geometry written for a preset (or, with objectType 2, 3 or 4, for the
// rectangle, oval and arc objects); 0 when none is written.
i32 OdsPresetGeometryOf(i32 objectType, i32 preset, OdsPresetGeometry* out);
