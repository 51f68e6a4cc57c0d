// The face files behind the GDI's fonts, for documents that carry their
// fonts with them (PDF export): which face and glyph draw a character of a
// font object, the glyph's unhinted advance, and the face's file bytes with
// the design metrics a font descriptor needs.
//
// A face keeps its number for the life of the process; the same face reached
// through two font objects (two sizes, a fallback) has one number.  The file
// bytes are read on first use and kept.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi.h"

struct FontFaceFile {
    std::vector<u8> bytes; // the whole file; a collection stays whole
    i32 index;             // the face's place in a collection, else 0
    std::string postscriptName;
    i32 unitsPerEm;
    i32 ascender; // font units, descender below 0
    i32 descender;
    i32 capHeight;
    i32 bbox[4]; // xMin, yMin, xMax, yMax
    double italicAngle;
    i32 weight;
    bool fixedPitch;
    bool serif;
    bool cff;        // outlines in a CFF table rather than glyf
    bool embeddable; // the face's licence bits allow embedding it
};

struct FontGlyphRef {
    i32 face;      // FontFaceFileOf's number
    u32 glyph;     // glyph index in that face
    i32 advance;   // font units of that face
    bool embolden; // the face is lighter than asked: drawn thicker
    bool oblique;  // the face is upright where italic was asked: slanted
};

// The face and glyph that draw the code point in the font; 0 when the font
// cannot be opened.  A character no face has gives glyph 0 of the font's own
// face.
BOOL FontGlyphForCodepoint(HFONT font, u32 codepoint, FontGlyphRef* out);
// The face's file and metrics; null for an unknown number or an unreadable
// file.
const FontFaceFile* FontFaceFileOf(i32 face);
