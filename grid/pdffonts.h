// The fonts of a PDF export: every face that draws some text becomes one
// composite font (Identity-H, two-byte glyph numbers) whose face file is
// embedded as a subset of the glyphs shown, with the widths of those glyphs
// and a map from glyphs back to characters, so that the text can be
// searched and copied.
//
// Fonts are numbered in the order their faces are first met; a font's five
// objects (font, descendant font, descriptor, face file, character map) are
// numbered from the base the writer gives, five per font.
#pragma once

#include <vector>

#include "foundation/buffers.h"
#include "platform/gdi.h"

struct PdfFontFace {
    i32 face;                 // the platform's face number
    std::vector<bool> used;   // by glyph number
    std::vector<u32> unicode; // the character each used glyph stands for
    std::vector<i32> advance; // font units, by glyph number
};

struct PdfFontSet {
    std::vector<PdfFontFace> fonts;
    std::vector<i32> byFace; // platform face number -> font index, or -1
};

// One run of glyphs of one font, in text order.
struct PdfGlyphRun {
    i32 font;
    bool embolden;
    bool oblique;
    ByteBuf hex; // four hex digits a glyph
};

// Splits text into runs by the face that draws each character of the GDI
// font, registering the glyphs; control characters draw nothing.  Returns
// the number of runs filled in runs (cleared first).
i32 PdfShapeText(PdfFontSet* set, HFONT font, const char16_t* text, i32 length, std::vector<PdfGlyphRun>* runs);
// Writes the five objects of every font, numbered from base; offsets[n]
// receives the byte offset of object n.  0 when a write failed.
struct PdfOut;
i32 PdfWriteFonts(PdfOut* out, const PdfFontSet* set, i32 base, std::vector<i64>* offsets);
