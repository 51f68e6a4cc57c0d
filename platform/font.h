// Fonts inside the GDI: faces found through fontconfig with the device's
// substitutes, opened once with FreeType, sized per instance, and glyphs
// cached per instance (one face, size, weight, slant and rotation).
//
// Instances are shared: every font object with the same resolved face and
// the same size and rotation uses one instance and one glyph cache.  The
// GDI is called from the interface thread only.
#pragma once

#include "platform/gdi_objects.h"

struct Glyph {
    int advance; // whole pixels along the baseline
    int left;    // bitmap offset from the pen position, pixels right
    int top;     // bitmap offset from the baseline, pixels up
    int width;
    int height;
    const u8* coverage; // width * height bytes, 0-255
};

struct FontMetrics {
    int ascent;
    int descent;
    int height;
    int internalLeading;
    int aveCharWidth;
    int maxCharWidth;
    int underlinePos; // pixels below the baseline
    int underlineThickness;
    int strikePos; // pixels above the baseline
    bool fixedPitch;
    BYTE family; // FF_ bits
};

// The instance of a font object, made on first use; NULL only when no face
// at all can be opened.
FontInstance* FontInstanceOf(GdiObject* font);
void FontRelease(FontInstance* instance);
const FontMetrics& FontGetMetrics(FontInstance* instance);
// The glyph of a code point (a fallback face's, or the missing-glyph box).
const Glyph& FontGetGlyph(FontInstance* instance, u32 codepoint);
// Escapement in tenths of a degree.
int FontEscapement(FontInstance* instance);

// Decodes the next code point of UTF-16 text (a lone surrogate is itself).
u32 NextCodepoint(LPCWSTR text, int count, int* i);
