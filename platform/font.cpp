// Fonts: the device's face names resolved through fontconfig with fixed
// substitutes, faces opened once with FreeType, instances per size and
// rotation with their glyph caches, and font enumeration.
//
// Glyphs are rendered in one mode only (light hinting, 8-bit coverage) so
// that pictures repeat; advances are the unhinted advances rounded to whole
// pixels, so text extents are sums of integers: the empty text measures 0
// and a longer text never measures less.  A character the face lacks comes
// from the first fallback face that has it (DejaVu Sans, WenQuanYi Micro Hei,
// Loma), else the face's missing-glyph box.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/font.h"
#include "platform/fontfile.h"
#include "platform/utf8.h"

namespace {

// The device's faces and what stands for them here.
struct Substitute {
    // Compared with the result of Lower, so the names in the table must be in lower case to be
    // found.
    const char* device;
    const char* family;
    BYTE charset;
};
const Substitute kSubstitutes[] = {
    {"tahoma", "DejaVu Sans", ANSI_CHARSET},
    {"ms sans serif", "DejaVu Sans", ANSI_CHARSET},
    {"arial", "Liberation Sans", ANSI_CHARSET},
    {"helvetica", "Liberation Sans", ANSI_CHARSET},
    {"times new roman", "Liberation Serif", ANSI_CHARSET},
    {"times", "Liberation Serif", ANSI_CHARSET},
    {"courier new", "Liberation Mono", ANSI_CHARSET},
    {"courier", "Liberation Mono", ANSI_CHARSET},
    {"calibri", "Carlito", ANSI_CHARSET},
    {"cambria", "Caladea", ANSI_CHARSET},
};
const char* const kFallbackFamilies[] = {"DejaVu Sans", "WenQuanYi Micro Hei", "Loma"};

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

const Substitute* FindSubstitute(const std::string& lowerName) {
    for (const Substitute& s : kSubstitutes)
        if (lowerName == s.device) return &s;
    return nullptr;
}

// Starts FreeType and fontconfig together on the first call. A failed FreeType start yields null,
// which OpenFace checks.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) l = nullptr;
        FcInit();
        // Release fontconfig's configuration at exit so that leak checks
        // see only this program's own memory.
        std::atexit([] { FcFini(); });
        return l;
    }();
    return lib;
}

// One opened face of a font file, shared by the instances made from it. Entries stay in Faces
// until the program ends, which lets instances, match results and FaceNumbers keep plain pointers
// to them.
struct FaceEntry {
    FT_Face face = nullptr;
    i32 id = 0; // its number for FontFaceFileOf
    std::string file;
    std::unique_ptr<FontFaceFile> data; // read on first use
    BYTE family = FF_SWISS;
    bool fixed = false;
    int winAscent = 0; // font units
    int winDescent = 0;
    int avgWidth = 0;
    int strikePos = 0;
};

std::map<std::pair<std::string, int>, std::unique_ptr<FaceEntry>>& Faces() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FaceEntry>> faces;
    return faces;
}

// The open faces by number.
std::vector<FaceEntry*>& FaceNumbers() {
    static std::vector<FaceEntry*> numbers;
    return numbers;
}

// Returns the face for a file and index, opening it on the first request. A face that FreeType
// cannot open, or one without scalable outlines, is remembered as null so that it is not tried
// again.
FaceEntry* OpenFace(const std::string& file, int index) {
    auto key = std::make_pair(file, index);
    auto it = Faces().find(key);
    if (it != Faces().end()) return it->second.get();
    FT_Library lib = Library();
    FT_Face face = nullptr;
    if (!lib || FT_New_Face(lib, file.c_str(), index, &face) || !FT_IS_SCALABLE(face)) {
        if (face) FT_Done_Face(face);
        Faces()[key] = nullptr;
        return nullptr;
    }
    auto e = std::make_unique<FaceEntry>();
    e->face = face;
    e->file = file;
    // The number is the position in FaceNumbers, so entries must be appended in step and never
    // removed. The entry's address survives the later move of the unique_ptr into Faces.
    e->id = i32(FaceNumbers().size());
    FaceNumbers().push_back(e.get());
    e->fixed = FT_IS_FIXED_WIDTH(face);
    e->winAscent = face->ascender;
    e->winDescent = -face->descender;
    e->avgWidth = 0;
    e->strikePos = face->units_per_EM / 4;
    if (TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            e->winAscent = os2->usWinAscent;
            e->winDescent = os2->usWinDescent;
        }
        e->avgWidth = os2->xAvgCharWidth;
        if (os2->yStrikeoutPosition > 0) e->strikePos = os2->yStrikeoutPosition;
        // Latin text faces give their serif style in the PANOSE digits.
        if (os2->panose[0] == 2) {
            int serif = os2->panose[1];
            e->family = (serif >= 11 && serif <= 13) ? FF_SWISS : (serif >= 2 ? FF_ROMAN : FF_SWISS);
        }
    }
    // The family name can override the PANOSE result: "Liberation Serif" becomes FF_ROMAN, while a
    // name holding both words, such as "MS Sans Serif", is left alone. Fixed pitch is tested last
    // and so wins over both.
    std::string fam = Lower(face->family_name ? face->family_name : "");
    if (fam.find("serif") != std::string::npos && fam.find("sans") == std::string::npos) e->family = FF_ROMAN;
    if (e->fixed) e->family = FF_MODERN;
    // FontInstanceOf divides by the sum of the two, so it has to be positive. An em of 1000 units
    // gets 800 above the baseline and 200 below.
    if (e->winAscent + e->winDescent <= 0) {
        e->winAscent = face->units_per_EM * 4 / 5;
        e->winDescent = face->units_per_EM / 5;
    }
    FaceEntry* raw = e.get();
    Faces()[key] = std::move(e);
    return raw;
}

// What fontconfig chose for a request.
struct Resolved {
    FaceEntry* face = nullptr;
    bool embolden = false;
    bool oblique = false;
};

// What fontconfig chose, asked once for each request: the cell painter
// makes and deletes a font for every cell it paints, and a match costs far
// more than the painting.  Faces live as long as the program, so the
// choices stay valid.
std::map<std::tuple<std::string, int, bool>, Resolved>& Matches() {
    static std::map<std::tuple<std::string, int, bool>, Resolved> matches;
    return matches;
}

Resolved MatchFamilyUncached(const std::string& family, int weight, bool italic);

// A failed match is kept too, with its null face, so fontconfig is not asked again for a request
// that cannot be met.
Resolved MatchFamily(const std::string& family, int weight, bool italic) {
    const auto key = std::make_tuple(family, weight, italic);
    auto it = Matches().find(key);
    if (it != Matches().end()) return it->second;
    const Resolved r = MatchFamilyUncached(family, weight, italic);
    Matches()[key] = r;
    return r;
}

// Asks fontconfig for the nearest font and notes which traits it lacks, so that Render can imitate
// them. fontconfig normally answers with some font even when the family is not installed, so the
// face may belong to another family.
Resolved MatchFamilyUncached(const std::string& family, int weight, bool italic) {
    Resolved r;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return r;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(std::clamp(weight > 0 ? weight : 400, 1, 1000)));
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Both substitution steps must come before FcFontMatch: the first applies the configured rules
    // and aliases, the second fills in properties left unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!m) return r;
    FcChar8* file = nullptr;
    int index = 0, gotWeight = FC_WEIGHT_REGULAR, gotSlant = FC_SLANT_ROMAN;
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(m, FC_INDEX, 0, &index);
        FcPatternGetInteger(m, FC_WEIGHT, 0, &gotWeight);
        FcPatternGetInteger(m, FC_SLANT, 0, &gotSlant);
        // The file string belongs to m, so the face has to be opened before m is destroyed.
        r.face = OpenFace(reinterpret_cast<const char*>(file), index);
        // A request of 700 answered by a regular face is emboldened; a request of 500 never is.
        // Likewise, a face that is already italic or oblique is not slanted a second time.
        r.embolden = weight >= 600 && gotWeight < FC_WEIGHT_DEMIBOLD;
        r.oblique = italic && gotSlant == FC_SLANT_ROMAN;
    }
    FcPatternDestroy(m);
    return r;
}

// The family that stands for a LOGFONT's face, charset, pitch and family.
std::string FamilyFor(const LOGFONTW& lf) {
    std::string name =
        Utf16ToUtf8(lf.lfFaceName, std::find(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, u'\0') - lf.lfFaceName);
    std::string lower = Lower(name);
    if (const Substitute* s = FindSubstitute(lower)) return s->family;
    // An unknown name goes to fontconfig as it stands, so the charset and pitch below count only
    // when the face name is empty.
    if (!name.empty()) return name;
    switch (lf.lfCharSet) {
        case SHIFTJIS_CHARSET:
        case HANGUL_CHARSET:
        case GB2312_CHARSET:
        case CHINESEBIG5_CHARSET: return "WenQuanYi Micro Hei";
        case THAI_CHARSET: return "Loma";
        default: break;
    }
    if ((lf.lfPitchAndFamily & 3) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN) return "Liberation Mono";
    if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) return "Liberation Serif";
    return "DejaVu Sans";
}

} // namespace

// ---------------------------------------------------------------------------
// Instances.

struct CachedGlyph {
    Glyph g{};
    // FontGetGlyph points g.coverage into this buffer, so it must not be resized afterwards.
    std::vector<u8> bits;
};

struct FallbackSize {
    FaceEntry* face;
    FT_Size size;
};

// A face at one size, rotation and synthetic style, with its glyph cache, shared by the font
// objects that resolve to the same key. refs counts those objects; the last FontRelease takes the
// instance out of the map and frees its sizes, but leaves the face open.
struct FontInstance {
    int refs = 0;
    FaceEntry* face = nullptr;
    FT_Size size = nullptr;
    int ppemX = 0;
    int ppemY = 0;
    bool embolden = false;
    bool oblique = false;
    int escapement = 0;
    FontMetrics metrics{};
    std::unordered_map<u32, CachedGlyph> glyphs;
    CachedGlyph* ascii[128]{};
    std::vector<FallbackSize> fallbacks;
    bool fallbacksOpened = false;
    std::string key;
};

namespace {

std::unordered_map<std::string, FontInstance*>& Instances() {
    static std::unordered_map<std::string, FontInstance*> instances;
    return instances;
}

// Computes units * ppem / upem to the nearest integer, with halves going away from zero: 250 units
// at 10 pixels and 1000 units per em are 2.5 and give 3, and -250 gives -3. The product is 64-bit
// so that it cannot overflow, and an upem of 0 or less gives 0 instead of a division by zero.
int Scale(int units, int ppem, int upem) {
    if (upem <= 0) return 0;
    i64 v = i64(units) * ppem;
    return int(v >= 0 ? (v + upem / 2) / upem : -((-v + upem / 2) / upem));
}

FT_Size NewSize(FaceEntry* f, int ppemX, int ppemY) {
    FT_Size size = nullptr;
    if (FT_New_Size(f->face, &size)) return nullptr;
    // FT_Set_Pixel_Sizes changes the face's active size, so the new one is activated first;
    // otherwise the call would alter another instance's size.
    FT_Activate_Size(size);
    if (FT_Set_Pixel_Sizes(f->face, FT_UInt(ppemX), FT_UInt(ppemY))) {
        FT_Done_Size(size);
        return nullptr;
    }
    return size;
}

void ComputeMetrics(FontInstance* fi) {
    FaceEntry* f = fi->face;
    int upem = f->face->units_per_EM;
    FontMetrics& m = fi->metrics;
    m.ascent = Scale(f->winAscent, fi->ppemY, upem);
    m.descent = Scale(f->winDescent, fi->ppemY, upem);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - fi->ppemY);
    m.aveCharWidth = f->avgWidth > 0 ? Scale(f->avgWidth, fi->ppemX, upem) : 0;
    m.maxCharWidth = Scale(f->face->max_advance_width, fi->ppemX, upem);
    // FreeType gives an underline below the baseline as a negative position; turning the sign
    // makes it a distance downwards. The minimum of 1 pixel keeps the line off the baseline at
    // small sizes.
    m.underlinePos = std::max(1, Scale(-f->face->underline_position, fi->ppemY, upem));
    m.underlineThickness = std::max(1, Scale(f->face->underline_thickness, fi->ppemY, upem));
    m.strikePos = std::max(1, Scale(f->strikePos, fi->ppemY, upem));
    m.fixedPitch = f->fixed;
    m.family = f->family;
}

void OpenFallbacks(FontInstance* fi) {
    // Set whatever the loop finds, so that an instance for which no fallback opens does not search
    // again for each missing character.
    fi->fallbacksOpened = true;
    for (const char* fam : kFallbackFamilies) {
        Resolved r = MatchFamily(fam, 400, false);
        if (!r.face || r.face == fi->face) continue;
        FT_Size s = NewSize(r.face, fi->ppemX, fi->ppemY);
        if (s) fi->fallbacks.push_back({r.face, s});
    }
}

// Renders glyph index gi of face at size into cg.
void Render(FontInstance* fi, FaceEntry* face, FT_Size size, FT_UInt gi, CachedGlyph* cg) {
    FT_Face ft = face->face;
    // Faces are shared between instances of different sizes, so the size wanted has to be made
    // active before each load.
    FT_Activate_Size(size);
    // Escapement is in tenths of a degree, counter-clockwise. For an unslanted face 900 is a
    // quarter turn: xx and yy come to 0, yx to 65536 and xy to -65536 in 16.16 fixed point. A
    // slant of 0.2 moves a point 10 pixels above the baseline 2 pixels along it.
    double a = fi->escapement / 10.0 * 3.14159265358979323846 / 180.0;
    double c = std::cos(a), s = std::sin(a), sh = fi->oblique ? 0.2 : 0.0;
    // Rotation times the slant of a synthetic italic, y up.
    FT_Matrix mx;
    mx.xx = FT_Fixed(std::lround(c * 65536.0));
    mx.xy = FT_Fixed(std::lround((c * sh - s) * 65536.0));
    mx.yx = FT_Fixed(std::lround(s * 65536.0));
    mx.yy = FT_Fixed(std::lround((s * sh + c) * 65536.0));
    // The transform is set on the shared face, not on the size, so both ways out of the function
    // reset it and other users find the face unturned.
    FT_Set_Transform(ft, &mx, nullptr);
    cg->g = Glyph{0, 0, 0, 0, 0, nullptr};
    if (FT_Load_Glyph(ft, gi, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        FT_Set_Transform(ft, nullptr, nullptr);
        return;
    }
    FT_GlyphSlot slot = ft->glyph;
    // linearHoriAdvance is the unhinted advance in 16.16 pixels and is not turned by the
    // transform, so it stays the step along the baseline. Adding 0x8000 rounds it: 7.5 pixels
    // become 8.
    int advance = int((slot->linearHoriAdvance + 0x8000) >> 16);
    if (fi->embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The strength is in 1/64 pixel, one 24th of the em but at least half a pixel: 24 pixels
        // per em give 64, which is one pixel, and 8 give the minimum of 32. The advance grows by
        // the same amount, rounded, to make room for the heavier strokes.
        FT_Pos strength = std::max<FT_Pos>(32, FT_Pos(fi->ppemY) * 64 / 24);
        FT_Outline_Embolden(&slot->outline, strength);
        advance += int((strength + 32) >> 6);
    }
    cg->g.advance = advance;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = slot->bitmap;
        cg->g.left = slot->bitmap_left;
        cg->g.top = slot->bitmap_top;
        cg->g.width = int(bm.width);
        cg->g.height = int(bm.rows);
        cg->bits.resize(size_t(bm.width) * bm.rows);
        // FreeType may pad its rows, so pitch can exceed width; the copy packs them to width bytes
        // each. One-bit rows, whose leftmost pixel is the high bit, are widened to 0 or 255.
        for (unsigned y = 0; y < bm.rows; y++) {
            const u8* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
            u8* dst = cg->bits.data() + size_t(y) * bm.width;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                for (unsigned x = 0; x < bm.width; x++) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else {
                std::memcpy(dst, src, bm.width);
            }
        }
    }
    FT_Set_Transform(ft, nullptr, nullptr);
}

} // namespace

// The largest character size drawn: 409 points at 300 dots per inch fits.
constexpr int kMaxPpem = 2048;

// Resolves a font object on first use and stores the instance in it, so an object takes one
// reference however often it is asked. Returns null for anything but a font, and when no face or
// size can be had.
FontInstance* FontInstanceOf(GdiObject* font) {
    if (!font || font->kind != kGdiFont) return nullptr;
    if (font->font) return font->font;
    const LOGFONTW& lf = font->logfont;
    int weight = lf.lfWeight > 0 ? int(lf.lfWeight) : 400;
    Resolved r = MatchFamily(FamilyFor(lf), weight, lf.lfItalic != 0);
    if (!r.face) r = MatchFamily("DejaVu Sans", weight, lf.lfItalic != 0);
    if (!r.face) return nullptr;
    int upem = r.face->face->units_per_EM;
    // A negative lfHeight gives the em size and a positive one the full cell, ascent plus descent.
    // With 1000 units per em and a cell of 1200, a height of 24 gives 24 * 1000 / 1200 = 20 pixels
    // per em; a height of 0 gives 12.
    int ppemY;
    if (lf.lfHeight < 0)
        ppemY = lf.lfHeight < -kMaxPpem ? kMaxPpem : -int(lf.lfHeight);
    else if (lf.lfHeight > 0)
        ppemY = Scale(std::min<int>(lf.lfHeight, kMaxPpem), upem, r.face->winAscent + r.face->winDescent);
    else
        ppemY = 12;
    ppemY = std::clamp(ppemY, 1, kMaxPpem);
    int ppemX = ppemY;
    // lfWidth asks for an average character width: 10, with an average of 500 in 1000 units per
    // em, gives 20 pixels per em across. Without it, or without an average in the face, the glyphs
    // keep their proportions.
    if (lf.lfWidth > 0 && r.face->avgWidth > 0)
        ppemX = std::clamp(Scale(std::min<int>(lf.lfWidth, kMaxPpem), upem, r.face->avgWidth), 1, kMaxPpem);
    // The remainder keeps its sign, so -900 stays -900 and then becomes 2700; equal angles thus
    // share one key.
    int esc = int(lf.lfEscapement % 3600);
    if (esc < 0) esc += 3600;
    // Holds everything that shapes the glyphs. The face's address can identify it because face
    // entries are never freed.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(r.face)) + "/" + std::to_string(ppemX) + "/" +
                      std::to_string(ppemY) + "/" + (r.embolden ? "b" : "") + (r.oblique ? "i" : "") + "/" +
                      std::to_string(esc);
    auto it = Instances().find(key);
    FontInstance* fi;
    if (it != Instances().end()) {
        fi = it->second;
    } else {
        FT_Size size = NewSize(r.face, ppemX, ppemY);
        if (!size) return nullptr;
        fi = new FontInstance;
        fi->face = r.face;
        fi->size = size;
        fi->ppemX = ppemX;
        fi->ppemY = ppemY;
        fi->embolden = r.embolden;
        fi->oblique = r.oblique;
        fi->escapement = esc;
        fi->key = key;
        ComputeMetrics(fi);
        // Must follow the setting of the fields above, since FontGetGlyph renders with them.
        if (fi->metrics.aveCharWidth <= 0) fi->metrics.aveCharWidth = FontGetGlyph(fi, 'x').advance;
        Instances()[key] = fi;
    }
    fi->refs++;
    font->font = fi;
    return fi;
}

void FontRelease(FontInstance* fi) {
    if (!fi || --fi->refs > 0) return;
    Instances().erase(fi->key);
    for (FallbackSize& f : fi->fallbacks) FT_Done_Size(f.size);
    FT_Done_Size(fi->size);
    delete fi;
}

const FontMetrics& FontGetMetrics(FontInstance* fi) { return fi->metrics; }

int FontEscapement(FontInstance* fi) { return fi->escapement; }

// Returns the glyph for a character, rendering it on first use. The reference, like the pointers
// in ascii, stays good until the instance is deleted, because an unordered_map does not move its
// elements when it grows.
const Glyph& FontGetGlyph(FontInstance* fi, u32 cp) {
    if (cp < 128 && fi->ascii[cp]) return fi->ascii[cp]->g;
    auto it = fi->glyphs.find(cp);
    if (it != fi->glyphs.end()) return it->second.g;
    // The entry is created before rendering, so a glyph that fails to load is cached as an empty
    // one and not tried again.
    CachedGlyph& cg = fi->glyphs[cp];
    FaceEntry* face = fi->face;
    FT_Size size = fi->size;
    FT_UInt gi = FT_Get_Char_Index(face->face, cp);
    if (gi == 0 && cp >= 0x20) {
        if (!fi->fallbacksOpened) OpenFallbacks(fi);
        for (const FallbackSize& f : fi->fallbacks) {
            FT_UInt g = FT_Get_Char_Index(f.face->face, cp);
            if (g) {
                face = f.face;
                size = f.size;
                gi = g;
                break;
            }
        }
    }
    if (cp < 0x20 || cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200F)) {
        cg.g = Glyph{0, 0, 0, 0, 0, nullptr}; // controls and zero-width marks take no room
    } else {
        Render(fi, face, size, gi, &cg);
    }
    // Set only after Render has sized bits, since a resize could move the buffer. A blank such as
    // a space has null here but keeps its advance.
    cg.g.coverage = cg.bits.empty() ? nullptr : cg.bits.data();
    if (cp < 128) fi->ascii[cp] = &cg;
    return cg.g;
}

u32 NextCodepoint(LPCWSTR text, int count, int* i) {
    size_t k = size_t(*i);
    u32 cp = Utf16NextCodePoint(text, size_t(count), &k);
    *i = int(k);
    return cp;
}

// ---------------------------------------------------------------------------
// Creation and enumeration.

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) return nullptr;
    GdiObject* o = GdiNewObject(kGdiFont);
    if (!o) return nullptr;
    // Only the request is stored; no face is looked up until FontInstanceOf needs one.
    o->logfont = *font;
    o->logfont.lfFaceName[LF_FACESIZE - 1] = 0;
    return o;
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR face) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    // lf starts zeroed and its last unit is not written, so the name is terminated. A null face
    // leaves it empty, and FamilyFor then goes by charset and pitch.
    for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; i++) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

void GdiFillTextMetrics(GdiObject* font, FontInstance* fi, TEXTMETRICW* tm);

namespace {

// The families installed, as fontconfig lists them, sorted and unique;
// listed once per run.
const std::vector<std::string>& InstalledFamilies() {
    static const std::vector<std::string> families = [] {
        std::vector<std::string> out;
        // Called for its side effect: fontconfig has to be initialised before it is asked for the
        // list.
        Library();
        FcPattern* pat = FcPatternCreate();
        FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fs = pat && os ? FcFontList(nullptr, pat, os) : nullptr;
        if (fs) {
            for (int i = 0; i < fs->nfont; i++) {
                FcChar8* fam = nullptr;
                if (FcPatternGetString(fs->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch)
                    out.push_back(reinterpret_cast<const char*>(fam));
            }
            FcFontSetDestroy(fs);
        }
        if (os) FcObjectSetDestroy(os);
        if (pat) FcPatternDestroy(pat);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return families;
}

// Reports one face: its LOGFONT carries the face's own pitch, family and
// character set.
int ReportFace(const std::string& name, BYTE charset, FONTENUMPROCW callback, LPARAM data) {
    LOGFONTW lf{};
    std::u16string w = Utf8ToUtf16(name);
    for (size_t i = 0; i < w.size() && i < LF_FACESIZE - 1; i++) lf.lfFaceName[i] = w[i];
    lf.lfHeight = 16;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = charset;
    HFONT font = CreateFontIndirectW(&lf);
    if (!font) return 0;
    FontInstance* fi = FontInstanceOf(font);
    TEXTMETRICW tm{};
    if (fi) {
        const FontMetrics& m = FontGetMetrics(fi);
        lf.lfPitchAndFamily = BYTE((m.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH) | m.family);
        GdiFillTextMetrics(font, fi, &tm);
        // In a TEXTMETRIC this bit has the reverse sense of its name: it is set for a variable
        // pitch face.
        tm.tmPitchAndFamily = BYTE((m.fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE | m.family);
    }
    DeleteObject(font);
    return callback(&lf, &tm, TRUETYPE_FONTTYPE, data);
}

} // namespace

// With no face name, reports the installed families and the device names in sorted order until the
// callback returns 0. With a name, reports that one face, or returns 1 without a call when it is
// unknown. Otherwise the result is the callback's last value.
int EnumFontsW(HDC, LPCWSTR face, FONTENUMPROCW callback, LPARAM data) {
    if (!callback) return 0;
    const std::vector<std::string>& families = InstalledFamilies();
    if (!face || !face[0]) {
        std::vector<std::pair<std::string, BYTE>> all;
        for (const std::string& f : families) {
            BYTE cs = ANSI_CHARSET;
            if (f == "WenQuanYi Micro Hei") cs = GB2312_CHARSET;
            if (f == "Loma") cs = THAI_CHARSET;
            all.push_back({f, cs});
        }
        static const char* const kDeviceNames[] = {"Tahoma",      "Arial",   "Times New Roman",
                                                   "Courier New", "Calibri", "Cambria"};
        for (const char* n : kDeviceNames) all.push_back({n, ANSI_CHARSET});
        std::sort(all.begin(), all.end());
        // Whole pairs are compared, so an installed Arial and the device's Arial, both with
        // ANSI_CHARSET, are reported once.
        all.erase(std::unique(all.begin(), all.end()), all.end());
        int result = 1;
        for (const auto& f : all) {
            result = ReportFace(f.first, f.second, callback, data);
            if (!result) break;
        }
        return result;
    }
    std::string name = Utf16ToUtf8(face);
    std::string lower = Lower(name);
    if (const Substitute* s = FindSubstitute(lower)) {
        // Report the device's own spelling of the face.
        std::string shown = name;
        return ReportFace(shown, s->charset, callback, data);
    }
    for (const std::string& f : families) {
        if (Lower(f) == lower) {
            BYTE cs = f == "WenQuanYi Micro Hei" ? GB2312_CHARSET : (f == "Loma" ? THAI_CHARSET : ANSI_CHARSET);
            return ReportFace(f, cs, callback, data);
        }
    }
    return 1;
}

int EnumFontFamiliesW(HDC dc, LPCWSTR face, FONTENUMPROCW callback, LPARAM data) {
    return EnumFontsW(dc, face, callback, data);
}

// ---------------------------------------------------------------------------
// Face files.

BOOL FontGlyphForCodepoint(HFONT font, u32 codepoint, FontGlyphRef* out) {
    FontInstance* fi = FontInstanceOf(font);
    if (fi == nullptr || out == nullptr) return FALSE;
    FaceEntry* face = fi->face;
    // Searches the face and then its fallbacks in the same order as FontGetGlyph, so that for a
    // visible character the result names the glyph that is drawn.
    FT_UInt gi = FT_Get_Char_Index(face->face, codepoint);
    if (gi == 0 && codepoint >= 0x20) {
        if (!fi->fallbacksOpened) OpenFallbacks(fi);
        for (const FallbackSize& f : fi->fallbacks) {
            const FT_UInt g = FT_Get_Char_Index(f.face->face, codepoint);
            if (g != 0) {
                face = f.face;
                gi = g;
                break;
            }
        }
    }
    i32 advance = 0;
    FT_Fixed units = 0;
    // FT_LOAD_NO_SCALE gives the advance in font units, without the widening Render adds for
    // synthetic bold; a failure leaves 0.
    if (FT_Get_Advance(face->face, gi, FT_LOAD_NO_SCALE, &units) == 0) advance = i32(units);
    *out = FontGlyphRef{face->id, gi, advance, fi->embolden, fi->oblique};
    return TRUE;
}

// Reads a face's file whole on the first request and keeps it in the entry, so later calls return
// the same pointer. A file that cannot be opened or is empty gives null and is tried again on the
// next call.
const FontFaceFile* FontFaceFileOf(i32 number) {
    if (number < 0 || size_t(number) >= FaceNumbers().size()) return nullptr;
    FaceEntry* e = FaceNumbers()[size_t(number)];
    if (e->data) return e->data.get();
    std::ifstream in(e->file, std::ios::binary);
    if (!in) return nullptr;
    auto d = std::make_unique<FontFaceFile>();
    d->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (d->bytes.empty()) return nullptr;
    FT_Face ft = e->face;
    // The low 16 bits are the face's place in its file; FreeType keeps the number of a named
    // variation instance in the bits above.
    d->index = i32(ft->face_index & 0xFFFF);
    const char* ps = FT_Get_Postscript_Name(ft);
    d->postscriptName = ps != nullptr ? ps : "Font";
    d->unitsPerEm = ft->units_per_EM > 0 ? ft->units_per_EM : 1000;
    d->ascender = e->winAscent;
    d->descender = -e->winDescent;
    // The ascent serves when the OS/2 table gives no cap height, a field that exists only from
    // version 2 of the table.
    d->capHeight = e->winAscent;
    d->bbox[0] = i32(ft->bbox.xMin);
    d->bbox[1] = i32(ft->bbox.yMin);
    d->bbox[2] = i32(ft->bbox.xMax);
    d->bbox[3] = i32(ft->bbox.yMax);
    d->italicAngle = 0;
    d->weight = (ft->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
    d->embeddable = true;
    if (TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2))) {
        if (os2->version >= 2 && os2->sCapHeight > 0) d->capHeight = os2->sCapHeight;
        if (os2->usWeightClass > 0) d->weight = os2->usWeightClass;
        // Restricted licence: bits 0-3 equal to 2.
        d->embeddable = (os2->fsType & 0x000F) != 0x0002;
    }
    if (TT_Postscript* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(ft, FT_SFNT_POST)))
        d->italicAngle = double(post->italicAngle) / 65536.0;
    d->fixedPitch = e->fixed;
    d->serif = e->family == FF_ROMAN;
    FT_ULong cffLength = 0;
    // With a null buffer and a length of 0, FreeType returns only the table's size, so this test
    // for a CFF table copies no data.
    d->cff = FT_Load_Sfnt_Table(ft, FT_MAKE_TAG('C', 'F', 'F', ' '), 0, nullptr, &cffLength) == 0 && cffLength > 0;
    e->data = std::move(d);
    return e->data.get();
}
