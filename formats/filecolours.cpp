// The colours of a file being read, kept exactly in the workbook's palette
// (formats/filecolours.h).
#include "formats/filecolours.h"

#include "foundation/colour.h"
#include "model/booktable.h"
#include "model/workbook.h"

namespace {

// The palette entries the read has handed out, bit n for entry n.
u64 gTaken = 0;

} // namespace

void BeginFileColours() { gTaken = 0; }

void NoteFileColour(i32 index) {
    if (index >= 0 && index < PaletteSize) gTaken |= u64(1) << index;
}

i32 FileColourIndex(i32 book, COLORREF rgb) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return PaletteNearestIndex(book, rgb);
    for (i32 i = 8; i < PaletteSize; ++i) {
        if (b->palette[i] == rgb) {
            NoteFileColour(i);
            return i;
        }
    }
    for (i32 i = PaletteSize - 1; i >= 8; --i) {
        if (!(gTaken & (u64(1) << i))) {
            b->palette[i] = rgb;
            NoteFileColour(i);
            return i;
        }
    }
    return PaletteNearestIndex(book, rgb);
}
