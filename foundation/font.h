// Fonts: the attributes the file formats carry, and the GDI fonts made from
// them and cached in the record.
//
// The first eight fields and the face name are the font's identity; the
// four cache fields are never copied or compared, and each Font makes its
// own GDI fonts.  A workbook's fonts are a FontArray whose entry 0 is the
// default font; cell formats and text runs refer to fonts by index.  Fonts
// are interned: FontArrayIntern finds an equal entry before it appends, and
// an entry shared by cells is never changed in place.
#pragma once

#include "foundation/growarray.h"
#include "platform/gdi.h"

constexpr u32 FontStyleItalic = 2;
constexpr u32 FontStyleStrikeout = 8;
constexpr u32 FontColourAuto = 32767;

struct Font {
    i32 height; // twips
    u32 style;
    u32 colour;    // palette index; 32767 automatic
    i32 weight;    // 400 normal, 700 bold
    i32 script;    // 0 normal, 1 superscript, 2 subscript
    u32 underline; // 0 none, 1 single, 2 double, 33/34 accounting
    u32 pitchAndFamily;
    u32 charSet;
    char16_t* faceName;
    i32 cachedZoom; // 0 before the first screen font
    HFONT screenFont;
    HFONT scriptFont;
    HFONT resolutionFont;
};

Font* NewFont();
void FreeFont(Font** slot);
// Zeroes the attributes, releases the face name and empties the cache fields.
void ClearFont(Font* f);
void CopyFont(Font* dst, const Font* src);
i32 FontsEqual(const Font* a, const Font* b);
GM_ARRAY_OF_RECORDS(FontArray, Font)

void SetFontFaceName(Font* f, const char16_t* face);
void SetFontHeight(Font* f, i32 twips);
void SetFontSizePoints(Font* f, double points);
void SetFontColour(Font* f, u32 colour);
void SetFontBold(Font* f, i32 on);
i32 IsFontBold(const Font* f);
void SetFontItalic(Font* f, i32 on);
i32 IsFontItalic(const Font* f);
void SetFontStrikeout(Font* f, i32 on);
i32 IsFontStrikeout(const Font* f);
void SetFontUnderline(Font* f, u32 kind);
u32 GetFontUnderline(const Font* f);
i32 IsFontUnderlined(const Font* f);
i32 IsFontSuperscript(const Font* f);
i32 IsFontSubscript(const Font* f);

// The index of the first equal font, appending a copy when there is none
// (-1 when memory runs out).  The given Font stays the caller's.
i32 FontArrayIntern(FontArray* fonts, const Font* f);
// What FontArrayAddFace builds a font from: the face, the style, the height
// in twips and the palette colour (the fields of Font above).
struct FontLook {
    const char16_t* face = nullptr;
    i32 bold = 0;
    i32 italic = 0;
    u32 underline = 0;
    i32 strikeout = 0;
    i32 script = 0;
    i32 height = 0;
    u32 colour = FontColourAuto;
};
// Builds a font of that look, with the pitch, family and character set of
// the face when the platform knows it (else those of font 0), and interns
// it.
i32 FontArrayAddFace(FontArray* fonts, const FontLook& look);

// The screen font at a zoom percentage, made or renewed when the cached zoom
// differs; the two-thirds script font goes with it when script is set.
HFONT FontScreenHandle(Font* f, i32 zoom);
// The resolution font, made on the first call and kept afterwards.
HFONT FontHandleAtDpi(Font* f, i32 dpi);
// Font-enumeration callback: copies the first enumerated LOGFONT into the
// LOGFONTW that data points to and stops the enumeration.
int FirstEnumeratedFont(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM data);
