// PDF fonts: glyph runs from text through the platform's faces, and the
// objects of each font written once at the end of the document, when every
// glyph it shows is known.
#include "grid/pdffonts.h"

#include <cstdio>

#include "foundation/sfntsubset.h"
#include "grid/pdfout.h"
#include "platform/font.h"
#include "platform/fontfile.h"

namespace {

// Collects glyphs while pages are being written and turns them into PDF font objects afterwards.
// Shaping maps each drawn character to a face and glyph, gives the face a font index on first use,
// and marks the glyph used in the shared font set with its character and advance. The writer later
// reads those marks to choose the subset, the width array and the glyph-to-character map. All
// shaping must therefore come before the fonts are written, since a glyph registered later would
// be in none of them.
constexpr char kHex[] = "0123456789ABCDEF";

// Writes the low 16 bits, high digit first, so glyph 42 becomes 002A. The fixed width matters
// because Identity-H text is read as two-byte codes without separators.
void AppendHex4(ByteBuf* b, u32 v) {
    const char digits[4] = {kHex[(v >> 12) & 15], kHex[(v >> 8) & 15], kHex[(v >> 4) & 15], kHex[v & 15]};
    ByteBufAppendBytes(b, digits, 4);
}

// Gives a face its font index on first sight and the same one ever after. With faces 5 and then 2,
// byFace grows to six entries, where entry 5 holds 0, entry 2 holds 1 and the rest stay -1. A
// negative face gets -1 and registers nothing.
i32 FontOf(PdfFontSet* set, i32 face) {
    if (face < 0) return -1;
    if (size_t(face) >= set->byFace.size()) set->byFace.resize(size_t(face) + 1, -1);
    if (set->byFace[size_t(face)] < 0) {
        set->byFace[size_t(face)] = i32(set->fonts.size());
        set->fonts.push_back(PdfFontFace{face, {}, {}, {}});
    }
    return set->byFace[size_t(face)];
}

// The subset tag: six capitals, different for every font of the document.
void WriteSubsetTag(PdfOut* out, size_t font) {
    char tag[8] = {'G', 'M', 'A', 'A', 'A', 'A', '+', 0};
    // Counts in base 26 from the last letter leftwards through four places: font 0 gives GMAAAA+,
    // font 27 gives GMAABB+. Tags stay distinct for 26^4 = 456976 fonts.
    for (i32 i = 5; i >= 2 && font > 0; --i, font /= 26) tag[i] = char('A' + font % 26);
    PdfWriteText(out, tag);
}

// Converts font units to the thousandths of an em that PDF font metrics use, rounding halves away
// from zero. The half added takes the sign of the value because integer division truncates towards
// zero: -434 at 2048 units per em is (-434000 - 1024) / 2048 = -212. The 64-bit product keeps
// large units from overflowing.
i32 Scaled(i32 units, i32 unitsPerEm) {
    return i32((i64(units) * 1000 + (units >= 0 ? 1 : -1) * unitsPerEm / 2) / unitsPerEm);
}

// Groups consecutive used glyphs under their first number: used glyphs 3, 4 and 7 give /W[3[w3
// w4]7[w7]]. Glyphs left out fall back to the /DW value that the caller writes.
void WriteWidths(PdfOut* out, const PdfFontFace& f, i32 unitsPerEm) {
    PdfWriteText(out, "/W[");
    for (size_t g = 0; g < f.used.size(); ++g) {
        if (!f.used[g]) continue;
        size_t end = g;
        while (end + 1 < f.used.size() && f.used[end + 1]) ++end;
        PdfWriteInt(out, i64(g));
        PdfWriteText(out, "[");
        for (size_t k = g; k <= end; ++k) {
            if (k > g) PdfWriteText(out, " ");
            PdfWriteInt(out, Scaled(f.advance[k], unitsPerEm));
        }
        PdfWriteText(out, "]");
        g = end;
    }
    PdfWriteText(out, "]");
}

void WriteCharacterMap(PdfOut* out, const PdfFontFace& f) {
    ByteBuf cmap{};
    ByteBufAppendCStr(&cmap, "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                             "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                             "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                             "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n");
    std::vector<u32> glyphs;
    // Glyphs whose recorded character is 0 are left out, as there is nothing to map them to.
    for (size_t g = 0; g < f.used.size(); ++g)
        if (f.used[g] && f.unicode[g] != 0) glyphs.push_back(u32(g));
    // A bfchar block may hold at most 100 entries, so 150 glyphs become one block of 100 and one
    // of 50. Each block must announce its exact count.
    for (size_t i = 0; i < glyphs.size(); i += 100) {
        const size_t n = glyphs.size() - i < 100 ? glyphs.size() - i : 100;
        char line[32];
        std::snprintf(line, sizeof line, "%zu beginbfchar\n", n);
        ByteBufAppendCStr(&cmap, line);
        for (size_t k = i; k < i + n; ++k) {
            ByteBufAppendByte(&cmap, '<');
            AppendHex4(&cmap, glyphs[k]);
            ByteBufAppendCStr(&cmap, "><");
            u32 cp = f.unicode[glyphs[k]];
            // The map's targets are UTF-16BE, so characters above U+FFFF need a surrogate pair.
            // U+1F600 leaves 0xF600 after the subtraction, which gives D83D and DE00.
            if (cp >= 0x10000) {
                cp -= 0x10000;
                AppendHex4(&cmap, 0xD800 + (cp >> 10));
                AppendHex4(&cmap, 0xDC00 + (cp & 0x3FF));
            } else {
                AppendHex4(&cmap, cp);
            }
            ByteBufAppendCStr(&cmap, ">\n");
        }
        ByteBufAppendCStr(&cmap, "endbfchar\n");
    }
    ByteBufAppendCStr(&cmap, "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n");
    if (!PdfWriteDeflatedStream(out, "", cmap.data, u32(cmap.count))) out->failed = 1;
    ByteBufClear(&cmap, 1);
}

} // namespace

// The result is 0 both when nothing is drawn and when a glyph lookup fails. After a failure, runs
// may still hold the runs built so far, and glyphs already registered stay in the set.
i32 PdfShapeText(PdfFontSet* set, HFONT font, const char16_t* text, i32 length, std::vector<PdfGlyphRun>* runs) {
    for (PdfGlyphRun& r : *runs) ByteBufClear(&r.hex, 1);
    runs->clear();
    // The loop has no step of its own; NextCodepoint moves i past the character it reads, so
    // skipped characters advance too.
    for (i32 i = 0; i < length;) {
        const u32 cp = NextCodepoint(text, length, &i);
        // Tabs, line breaks, the byte order mark and the zero-width and direction marks U+200B to
        // U+200F are dropped before the lookup, so they neither register a glyph nor split a run.
        if (cp < 0x20 || cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200F)) continue;
        FontGlyphRef g{};
        if (!FontGlyphForCodepoint(font, cp, &g)) return 0;
        const i32 index = FontOf(set, g.face);
        PdfFontFace& f = set->fonts[size_t(index)];
        // The three arrays are indexed by glyph number and must grow together, since the width and
        // map writers index advance and unicode by positions found in used.
        if (g.glyph >= f.used.size()) {
            f.used.resize(g.glyph + 1, false);
            f.unicode.resize(g.glyph + 1, 0);
            f.advance.resize(g.glyph + 1, 0);
        }
        // The first character to use a glyph keeps it. If two characters share one glyph, copied
        // text shows the first one met in the document.
        if (!f.used[g.glyph]) {
            f.used[g.glyph] = true;
            f.unicode[g.glyph] = cp;
            f.advance[g.glyph] = g.advance;
        }
        // A run ends when the font or either synthetic style changes, so each run can be drawn
        // with one font and one set of drawing settings.
        if (runs->empty() || runs->back().font != index || runs->back().embolden != g.embolden ||
            runs->back().oblique != g.oblique)
            runs->push_back(PdfGlyphRun{index, g.embolden, g.oblique, {}});
        AppendHex4(&runs->back().hex, g.glyph);
    }
    return i32(runs->size());
}

i32 PdfWriteFonts(PdfOut* out, const PdfFontSet* set, i32 base, std::vector<i64>* offsets) {
    for (size_t i = 0; i < set->fonts.size(); ++i) {
        const PdfFontFace& f = set->fonts[i];
        const FontFaceFile* file = FontFaceFileOf(f.face);
        // With base 20, the third font (i = 2) takes objects 30 to 34: font, descendant,
        // descriptor, face file and character map. The references below rely on this order.
        const i32 a = base + 5 * i32(i);
        const i32 unitsPerEm = file != nullptr ? file->unitsPerEm : 1000;
        std::vector<u8> subset;
        const bool truetype = file != nullptr && !file->cff;
        // A face whose licence forbids embedding is named only.
        const bool embedded =
            file != nullptr && file->embeddable &&
            (truetype ? SubsetTrueTypeFace(file->bytes, file->index, f.used, &subset) != 0 : file->index == 0);
        const char* name = file != nullptr ? file->postscriptName.c_str() : "Font";

        PdfBeginObject(out, a, offsets);
        PdfWriteText(out, "<</Type/Font/Subtype/Type0/BaseFont/");
        if (embedded && truetype) WriteSubsetTag(out, i);
        PdfWriteText(out, name);
        PdfWriteText(out, "/Encoding/Identity-H/DescendantFonts[");
        PdfWriteInt(out, a + 1);
        PdfWriteText(out, " 0 R]/ToUnicode ");
        PdfWriteInt(out, a + 4);
        PdfWriteText(out, " 0 R>>");
        PdfEndObject(out);

        PdfBeginObject(out, a + 1, offsets);
        PdfWriteText(out, truetype || file == nullptr ? "<</Type/Font/Subtype/CIDFontType2/BaseFont/"
                                                      : "<</Type/Font/Subtype/CIDFontType0/BaseFont/");
        if (embedded && truetype) WriteSubsetTag(out, i);
        PdfWriteText(out, name);
        PdfWriteText(out, "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ");
        PdfWriteInt(out, a + 2);
        PdfWriteText(out, " 0 R");
        // TrueType descendants need this entry to say that character codes are the glyph numbers
        // themselves; the CFF kind does not take it.
        if (truetype || file == nullptr) PdfWriteText(out, "/CIDToGIDMap/Identity");
        PdfWriteText(out, "/DW 1000");
        WriteWidths(out, f, unitsPerEm);
        PdfWriteText(out, ">>");
        PdfEndObject(out);

        PdfBeginObject(out, a + 2, offsets);
        PdfWriteText(out, "<</Type/FontDescriptor/FontName/");
        if (embedded && truetype) WriteSubsetTag(out, i);
        PdfWriteText(out, name);
        if (file != nullptr) {
            // 32 marks a nonsymbolic font, 1 fixed pitch, 2 serif and 64 italic; a fixed-pitch
            // italic face gets 32 + 1 + 64 = 97.
            i32 flags = 32;
            if (file->fixedPitch) flags |= 1;
            if (file->serif) flags |= 2;
            if (file->italicAngle != 0) flags |= 64;
            PdfWriteText(out, "/Flags ");
            PdfWriteInt(out, flags);
            PdfWriteText(out, "/FontBBox[");
            for (i32 k = 0; k < 4; ++k) {
                if (k > 0) PdfWriteText(out, " ");
                PdfWriteInt(out, Scaled(file->bbox[k], unitsPerEm));
            }
            char angle[32];
            std::snprintf(angle, sizeof angle, "]/ItalicAngle %.2f", file->italicAngle);
            PdfWriteText(out, angle);
            PdfWriteText(out, "/Ascent ");
            PdfWriteInt(out, Scaled(file->ascender, unitsPerEm));
            PdfWriteText(out, "/Descent ");
            PdfWriteInt(out, Scaled(file->descender, unitsPerEm));
            PdfWriteText(out, "/CapHeight ");
            PdfWriteInt(out, Scaled(file->capHeight, unitsPerEm));
            PdfWriteText(out, "/FontWeight ");
            PdfWriteInt(out, file->weight);
            PdfWriteText(out, file->weight >= 600 ? "/StemV 120" : "/StemV 80");
        } else {
            PdfWriteText(out, "/Flags 32/FontBBox[0 -200 1000 900]/ItalicAngle 0/Ascent 900/Descent -200"
                              "/CapHeight 700/StemV 80");
        }
        if (embedded) {
            PdfWriteText(out, truetype ? "/FontFile2 " : "/FontFile3 ");
            PdfWriteInt(out, a + 3);
            PdfWriteText(out, " 0 R");
        }
        PdfWriteText(out, ">>");
        PdfEndObject(out);

        // The face file; an empty stream stands in for one that cannot be
        // embedded, so that the numbering stays the same.
        PdfBeginObject(out, a + 3, offsets);
        i32 streamed = 0;
        if (embedded && truetype) {
            char dictionary[32];
            // Length1 is the size of the font program before compression, unlike the stream's own
            // Length.
            std::snprintf(dictionary, sizeof dictionary, "/Length1 %zu", subset.size());
            streamed = PdfWriteDeflatedStream(out, dictionary, subset.data(), u32(subset.size()));
        } else if (embedded) {
            streamed = PdfWriteDeflatedStream(out, "/Subtype/OpenType", file->bytes.data(), u32(file->bytes.size()));
        } else {
            streamed = PdfWriteDeflatedStream(out, "", nullptr, 0);
        }
        if (!streamed) out->failed = 1;
        PdfEndObject(out);

        PdfBeginObject(out, a + 4, offsets);
        WriteCharacterMap(out, f);
        PdfEndObject(out);
    }
    // Success here still allows bytes to be waiting in the buffer, so the final flush decides
    // whether they reached the file.
    return !out->failed;
}
