// Converters shared by the part readers: cell references to areas, colour
// attributes to palette indexes, style names to numbers, and the colour and
// string fields of binary records; the element conventions every part
// reader walks by, and the record ids and sizes of binary parts.
#include "formats/ooxml/xlsxread.h"

#include "formats/filecolours.h"
#include "foundation/colour.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Takes the full-width digits U+FF10 to U+FF19 as well as ASCII ones; DigitValue relies on this
// test having passed.
i32 IsDigitUnit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }
i32 DigitValue(char16_t c) { return c <= u'9' ? i32(c) - u'0' : i32(c) - 0xFF10; }

i32 TextLength(const char16_t* t) { return t == nullptr ? 0 : i32(wcslen(t)); }

// OOXML colours are red-high, the palette's are red-low.
COLORREF SwapRedBlue(u32 c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

i32 HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

} // namespace

// The new string is made before the old block is freed, so a failed copy returns 0 and leaves the
// slot as it was. Null text empties the slot and counts as success.
i32 XlsxSetText(char16_t** slot, const char16_t* text) {
    char16_t* copy = nullptr;
    if (text != nullptr && !SetWideString(&copy, text)) return 0;
    FreeBlock(slot);
    *slot = copy;
    return 1;
}

// The row and column of a cell reference such as "AB12" in text[start,
// end): the letters are any units before the first digit, the row the
// digits after whatever else comes first; -1 for a part that is missing.
// The same for the reader's text and for the raw bytes of the row scanner.
template <class Unit> void CellRefParts(const Unit* text, i32 start, i32 end, i32* row, i32* column) {
    *row = *column = -1;
    if (text == nullptr) return;
    i32 i = start, c = 0;
    for (; i < end && !IsDigitUnit(char16_t(text[i])); ++i) {
        // Base 26 with A as 1: "AB" gives 1, then 1 * 26 + 2 = 28, which is stored as the
        // zero-based column 27.
        c = c * 26 + (i32(text[i]) - 64);
        // nonsense, above or (units below 'A') below any column: stop before
        // the sum overflows
        if (c > 1 << 20 || c < -(1 << 20)) break;
    }
    // With no letters c is still 0, so "12" gives column -1 here as well.
    if (start < end) *column = c - 1;
    while (i < end && !IsDigitUnit(char16_t(text[i]))) ++i;
    i32 r = 0;
    for (; i < end && IsDigitUnit(char16_t(text[i])); ++i) {
        r = r * 10 + DigitValue(char16_t(text[i]));
        // Stopping just above 2^24 keeps the next multiplication by ten well inside an i32. With
        // no digits r stays 0 and the row becomes -1.
        if (r > 1 << 24) break;
    }
    *row = r - 1;
}

i32 ColumnFromCellRef(const char16_t* text, i32 start, i32 end) {
    i32 row, column;
    CellRefParts(text, start, end, &row, &column);
    return column;
}

i32 RowFromCellRef(const char16_t* text, i32 start, i32 end) {
    i32 row, column;
    CellRefParts(text, start, end, &row, &column);
    return row;
}

// Each byte is widened to one unit, so only the ASCII digits can match here.
void CellRefFromBytes(const u8* text, i32 start, i32 end, i32* row, i32* column) {
    CellRefParts(text, start, end, row, column);
}

// Reads the first area of a space-separated list: "A1:B3 D5" gives rows 0 to 2 and columns 0 to 1.
// A missing row or column is stored as -1, which XlsxAreaInGrid later turns down.
void ParseAreaRef(Area* target, const char16_t* text, i32 start, i32 end) {
    *target = Area{};
    if (text == nullptr) return;
    i32 cut = start;
    while (cut < end && text[cut] != u' ') ++cut;
    // The search ends at the cut, so a colon in a later area of the list is not taken for this
    // one's.
    i32 colon = start;
    while (colon < cut && text[colon] != u':') ++colon;
    target->firstRow = RowFromCellRef(text, start, colon);
    target->firstColumn = ColumnFromCellRef(text, start, colon);
    // A reference without a colon is a single cell, so its last corner repeats the first.
    if (colon < cut) {
        target->lastRow = RowFromCellRef(text, colon + 1, cut);
        target->lastColumn = ColumnFromCellRef(text, colon + 1, cut);
    } else {
        target->lastRow = target->firstRow;
        target->lastColumn = target->firstColumn;
    }
}

void ParseAreaRefText(Area* target, const char16_t* text) { ParseAreaRef(target, text, 0, TextLength(text)); }

i32 HexToInt(const char16_t* text) {
    if (text == nullptr) return 0;
    return i32(wcstol(text, nullptr, 16));
}

// Skips the two alpha digits and reads up to the first unit that is not a hex digit: "FF5B9BD5"
// gives 0x5B9BD5. Null or text shorter than two units gives 0.
u32 ArgbTextToRgb(const char16_t* text) {
    if (TextLength(text) < 2) return 0;
    u32 v = 0;
    for (const char16_t* p = text + 2; *p != 0; ++p) {
        i32 d = HexDigit(*p);
        if (d < 0) break;
        v = (v << 4) | u32(d);
    }
    return v & 0xFFFFFF;
}

// The index order puts each light colour before its dark one, unlike DefaultSchemeColours, which
// starts with dk1. Looking up by name therefore makes the order of the theme array irrelevant:
// index 1 finds "dk1" wherever it stands. An index out of range or a name not found gives 0, which
// is black.
u32 ThemeColourByIndex(i32 index, const ThemeColourArray* theme) {
    static const char16_t* const names[12] = {u"lt1",     u"dk1",     u"lt2",     u"dk2",     u"accent1", u"accent2",
                                              u"accent3", u"accent4", u"accent5", u"accent6", u"hlink",   u"folHlink"};
    if (index < 0 || index >= 12 || theme == nullptr) return 0;
    for (i32 i = 0; i < theme->count; ++i) {
        const ThemeColour* c = theme->data[i];
        if (c != nullptr && c->name != nullptr && wcscmp(c->name, names[index]) == 0) return c->colour;
    }
    return 0;
}

void XlsxBeginColourRead() { BeginFileColours(); }

void XlsxNoteNotKept(ContentKinds what) {
    if (Workbook* b = BookAt(CurrentBook)) b->contentNotKept |= what;
}

// Takes red-high colour and swaps it first, because the palette side works with red-low values.
u32 NearestIndexOfRgb(u32 rrggbb) { return u32(FileColourIndex(CurrentBook, SwapRedBlue(rrggbb))); }

namespace {

// Does no range check: callers must pass 0 to PaletteSize - 1. Without a current workbook the
// default palette answers.
COLORREF PaletteColourOf(i32 index) {
    const Workbook* b = BookAt(CurrentBook);
    return b != nullptr ? b->palette[index] : DefaultPalette[index];
}

u32 TintRgb(u32 rrggbb, double tint) { return SwapRedBlue(ApplyColourTint(SwapRedBlue(rrggbb), tint)); }

} // namespace

// Leaves a red-high RGB value in *colour. Attributes are applied in the order they are met, and a
// tint works on what *colour holds at that moment, including the caller's initial value. An index
// outside the palette leaves the colour unchanged.
void XlsxReadPaletteColour(const XmlReader* r, u32* colour, const ThemeColourArray* theme) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* value = XmlAttrValue(r, i);
        if (wcscmp(name, u"indexed") == 0) {
            i32 n = XmlParseInt(value);
            NoteFileColour(n);
            if (n >= 0 && n < PaletteSize) *colour = SwapRedBlue(PaletteColourOf(n));
        } else if (wcscmp(name, u"rgb") == 0) {
            *colour = ArgbTextToRgb(value);
        } else if (wcscmp(name, u"theme") == 0) {
            *colour = ThemeColourByIndex(XmlParseInt(value), theme);
        } else if (wcscmp(name, u"tint") == 0) {
            *colour = TintRgb(*colour, XmlParseNumber(value));
        }
    }
}

// Like XlsxReadPaletteColour, but the result is a palette index. The RGB value is tracked beside
// it because a tint needs the colour itself, and the tinted result is then matched to an index
// again. With none of the four attributes present, *index keeps the caller's value.
void XlsxReadFillColour(const XmlReader* r, u32* index, const ThemeColourArray* theme) {
    u32 colour = 0;
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* value = XmlAttrValue(r, i);
        if (wcscmp(name, u"indexed") == 0) {
            i32 n = XmlParseInt(value);
            if (n < 0) continue;
            NoteFileColour(n);
            *index = u32(n);
            // An index past the palette is still stored as given, but has no entry to read, so the
            // tracked colour stays as it was.
            if (n < PaletteSize) colour = SwapRedBlue(PaletteColourOf(n));
        } else if (wcscmp(name, u"rgb") == 0) {
            colour = ArgbTextToRgb(value);
            *index = NearestIndexOfRgb(colour);
        } else if (wcscmp(name, u"theme") == 0) {
            colour = ThemeColourByIndex(XmlParseInt(value), theme);
            *index = NearestIndexOfRgb(colour);
        } else if (wcscmp(name, u"tint") == 0) {
            colour = TintRgb(colour, XmlParseNumber(value));
            *index = NearestIndexOfRgb(colour);
        }
    }
}

u32 BorderStyleFromName(const char16_t* name) {
    // Sorted by code unit for the binary search.
    static const char16_t* const names[] = {
        u"dashDot",       u"dashDotDot",       u"dashed",       u"dotted", u"double",       u"hair",  u"medium",
        u"mediumDashDot", u"mediumDashDotDot", u"mediumDashed", u"none",   u"slantDashDot", u"thick", u"thin"};
    // Runs parallel to names: a new style needs an entry at the same position in both arrays and a
    // higher count in the search below.
    static const u32 styles[] = {BorderDashDot,      BorderDashDotDot,    BorderDashed,
                                 BorderDotted,       BorderDouble,        BorderHair,
                                 BorderMedium,       BorderMediumDashDot, BorderMediumDashDotDot,
                                 BorderMediumDashed, BorderNone,          BorderSlantDashDot,
                                 BorderThick,        BorderThin};
    if (name == nullptr) return BorderNone;
    i32 i = FindSortedName(names, 14, name);
    return i < 0 ? BorderNone : styles[i];
}

u32 PatternFromName(const char16_t* name) {
    static const char16_t* const names[] = {u"darkDown",        u"darkGray",     u"darkGrid",     u"darkHorizontal",
                                            u"darkTrellis",     u"darkUp",       u"darkVertical", u"gray0625",
                                            u"gray125",         u"lightDown",    u"lightGray",    u"lightGrid",
                                            u"lightHorizontal", u"lightTrellis", u"lightUp",      u"lightVertical",
                                            u"mediumGray",      u"none",         u"solid"};
    // Parallel to names, entry by entry: "gray125" is found at position 8 and gives 17, "solid" at
    // position 18 gives 1.
    static const u32 patterns[] = {7, 3, 9, 5, 10, 8, 6, 18, 17, 13, 4, 15, 11, 16, 14, 12, 2, 0, 1};
    if (name == nullptr) return 0;
    i32 i = FindSortedName(names, 19, name);
    return i < 0 ? 0 : patterns[i];
}

// Decodes a colour field of which seven bytes are read: the kind in bits 1 and 2 of the first
// byte, an index, a signed 16-bit tint with its low byte first, then red, green and blue. A field
// that does not fit in the buffer gives defaultIndex.
u32 XlsbColourToIndex(const u8* buffer, u32 size, u32 offset, const ThemeColourArray* theme, u32 defaultIndex) {
    if (buffer == nullptr || offset > size || size - offset < 7) return defaultIndex;
    const u8* p = buffer + offset;
    switch ((p[0] >> 1) & 3) {
        case 0: return defaultIndex;
        case 1: NoteFileColour(p[1]); return p[1];
        case 2: return NearestIndexOfRgb((u32(p[4]) << 16) | (u32(p[5]) << 8) | p[6]);
        default: {
            // The cast to i16 restores the sign. The factor below is 1/32767, so 0x4000 (16384)
            // becomes a tint of about 0.5 and -32767 becomes -1.
            i16 tint = i16(u16(p[2] | (p[3] << 8)));
            u32 c = ThemeColourByIndex(p[1], theme);
            return NearestIndexOfRgb(TintRgb(c, tint * 3.051850947599719e-5));
        }
    }
}

// Returns a new zero-terminated block that the caller must free. Null stands for a null string, an
// empty one, a truncated field or a failed allocation alike. *next stays at offset if the count
// itself cannot be read.
char16_t* XlsbReadWideString(const u8* buffer, u32 size, u32 offset, u32* next) {
    if (next != nullptr) *next = offset;
    if (buffer == nullptr || offset > size || size - offset < 4) return nullptr;
    u32 count = u32(buffer[offset]) | (u32(buffer[offset + 1]) << 8) | (u32(buffer[offset + 2]) << 16) |
                (u32(buffer[offset + 3]) << 24);
    u32 start = offset + 4;
    // A nullable string's null is the count 0xFFFFFFFF with no characters:
    // the fields after it start right behind the count.
    if (count == 0xFFFFFFFFu) {
        if (next != nullptr) *next = start;
        return nullptr;
    }
    // Halving the bytes left avoids doubling count, which could wrap in 32 bits. With 10 bytes
    // left, a count of 6 is refused and *next moves to the end of the buffer.
    if (count > (size - start) / 2) {
        if (next != nullptr) *next = size;
        return nullptr;
    }
    // Set before the allocation, so the caller can go on to the following field even if that
    // fails.
    if (next != nullptr) *next = start + count * 2;
    if (count < 1) return nullptr;
    char16_t* out = nullptr;
    if (!AllocBlock(&out, size_t(count + 1) * sizeof(char16_t))) return nullptr;
    for (u32 i = 0; i < count; ++i) out[i] = char16_t(buffer[start + 2 * i] | (buffer[start + 2 * i + 1] << 8));
    out[count] = 0;
    return out;
}

// The lower bounds turn down the -1 of missing parts, and the comparisons of first with last turn
// down reversed areas.
i32 XlsxAreaInGrid(const Area* a) {
    return a->firstRow >= 0 && a->firstRow <= a->lastRow && a->lastRow < SheetRows && a->firstColumn >= 0 &&
           a->firstColumn <= a->lastColumn && a->lastColumn < SheetColumns;
}

// Seven bits per byte, lowest group first, with the high bit announcing another byte, for at most
// four bytes: 0x94 0x01 gives 0x14 + 0x80 = 148. If the data runs out, *value is untouched but
// *position has moved past the bytes read.
i32 XlsbReadVarUInt(const u8* buffer, u32 size, u32* position, u32* value) {
    u32 v = 0;
    for (i32 k = 0; k < 4; ++k) {
        if (*position >= size) return 0;
        u8 b = buffer[(*position)++];
        v |= u32(b & 0x7F) << (7 * k);
        if ((b & 0x80) == 0) break;
    }
    *value = v;
    return 1;
}

// Reads the id and the size, then leaves *pos at the start of the body; the caller adds *n to
// reach the next record. Null means a cut-off header or a body longer than the data left.
const u8* XlsbRecordBody(const u8* data, u32 size, u32* pos, u32* id, u32* n) {
    if (!XlsbReadVarUInt(data, size, pos, id) || !XlsbReadVarUInt(data, size, pos, n)) return nullptr;
    // A successful read leaves *pos at most equal to size, so the subtraction cannot wrap.
    if (*n > size - *pos) return nullptr;
    return data + *pos;
}

// Element convention helpers.

i32 XlsxFindChild(const XmlReader* r, const char16_t* const* table, i32 n) {
    // The table must be sorted by code unit, as the search is binary.
    return FindSortedName(table, n, XmlNodeName(r));
}

// The end of the input counts as the end of any element, so loops that wait for an end tag also
// stop on a truncated part.
i32 XlsxIsEndOf(const XmlReader* r, i32 kind, const char16_t* name) {
    return kind == XmlKindEnd || (kind == XmlKindEndTag && XlsxNameIs(XmlNodeName(r), name));
}

// Appends every text token up to the end tag, those inside nested elements included, to what out
// already holds. Returns 0 if the input ends first; the text gathered so far stays in out.
i32 XlsxReadElementText(XmlReader* r, const char16_t* name, StrBuf* out) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, name)) return kind != XmlKindEnd;
        if (kind == XmlKindText) StrBufAppend(out, XmlNodeText(r));
    }
}

// The comparison is exact and v must not be null; -1 marks an unknown value, distinct from 0 for
// the baseline.
i32 XlsxScriptOfVertAlign(const char16_t* v) {
    if (wcscmp(v, u"baseline") == 0) return 0;
    if (wcscmp(v, u"superscript") == 0) return 1;
    if (wcscmp(v, u"subscript") == 0) return 2;
    return -1;
}
