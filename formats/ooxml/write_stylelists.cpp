// The fills and borders of cell formats as the styles parts list them: the
// fill and the border a format has, and the index of an equal one in a
// list.  The styles part of either kind (XML or binary) numbers a format's
// fill and border by these.
#include "formats/ooxml/write_package.h"

#include <cstring>

namespace {

i32 FillsEqual(const StyleFill& a, const StyleFill& b) {
    return a.pattern == b.pattern && a.foreground == b.foreground && a.background == b.background;
}

i32 BordersEqual(const StyleBorder& a, const StyleBorder& b) { return memcmp(&a, &b, sizeof a) == 0; }

} // namespace

StyleFill FillOf(const CellFormat* f) { return {f->fillPattern, f->patternColour, f->backgroundColour}; }

StyleBorder BorderOf(const CellFormat* f) {
    return {f->topStyle,  f->topColour,  f->bottomStyle, f->bottomColour,
            f->leftStyle, f->leftColour, f->rightStyle,  f->rightColour};
}

// Searched from the last entry to the first; -1 when none matches.
i32 FindFill(const GrowArray<StyleFill>* l, const StyleFill& f) {
    for (i32 i = l->count - 1; i >= 0; --i)
        if (FillsEqual(l->data[i], f)) return i;
    return -1;
}

i32 FindBorder(const GrowArray<StyleBorder>* l, const StyleBorder& b) {
    for (i32 i = l->count - 1; i >= 0; --i)
        if (BordersEqual(l->data[i], b)) return i;
    return -1;
}
