// Subsets of TrueType faces: a standalone face file that keeps only the
// outlines of the glyphs a document uses, for embedding.
//
// Guarantees:
//   1. Glyph numbers stay as they were: a kept glyph has its own outline at
//      its own number, every other glyph is empty.  So a document can name
//      glyphs by their numbers in the original face.
//   2. Glyphs that a kept composite glyph is built from are kept too.
//   3. The input is read only within its bounds; a face that is not a
//      TrueType face with glyph outlines, or that is damaged, gives 0.
#pragma once

#include <vector>

#include "platform/wintypes.h"

// The face (index within a collection, 0 for a single face) of the file
// bytes, subset to the used glyphs (used[g] set for glyph g; glyph 0 is
// always kept), as a new face file in out.  0 on failure.
i32 SubsetTrueTypeFace(const std::vector<u8>& file, i32 index, const std::vector<bool>& used, std::vector<u8>* out);
