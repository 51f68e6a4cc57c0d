// The styles part: number formats, fonts, fills, borders, cell formats and
// differential formats.  The fonts and cell formats replace the workbook's;
// fills and borders live only to complete the cell formats, differential
// formats until the sheets' conditional formats have named them.
#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsbrecords.h"

#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The state shared by the XML readers and the binary record readers; XlsxReadStyles fills it in
// once a workbook is known to exist. The XML readers work on one cursor, r: each is entered on its
// element's start tag and consumes tokens up to the matching end tag, so attributes must be taken
// before the next XmlNextToken. The binary readers leave r alone. Fills and borders are gathered
// first and copied by index into the cell formats, while fonts and cell formats go straight into
// the book.
struct StylesRead {
    XmlReader* r;
    Workbook* book;
    const ThemeColourArray* theme;
    StyleFillArray* fills;
    StyleBorderArray* borders;
    DiffFormatArray* diffFormats;
};

// Looks the name up among the attributes of the tag the reader stands on. A null result means the
// attribute is absent, which callers treat differently from an attribute that holds a value such
// as "0".
const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), name) == 0) return XmlAttrValue(r, i);
    return nullptr;
}

// An absent or unknown value gives back current. Both callers pass 1, so a bare u element means a
// single underline. The accounting kinds are the plain ones plus 32: 1 becomes 33 and 2 becomes
// 34. ReadBinaryFont and ReadBinaryDxf store the record's number in the same fields without
// mapping it, so these codes must stay equal to the binary ones.
u32 UnderlineKind(const char16_t* v, u32 current) {
    if (v == nullptr) return current;
    if (wcscmp(v, u"double") == 0) return 2;
    if (wcscmp(v, u"doubleAccounting") == 0) return 34;
    if (wcscmp(v, u"none") == 0) return 0;
    if (wcscmp(v, u"single") == 0) return 1;
    if (wcscmp(v, u"singleAccounting") == 0) return 33;
    return current;
}

// numFmts: each numFmt sets the code of its id.
void ReadNumFmts(StylesRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"numFmts")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"numFmt") != 0) continue;
        const char16_t* code = Attr(s->r, u"formatCode");
        const char16_t* id = Attr(s->r, u"numFmtId");
        // A missing id counts as 0. Negative ids are dropped below, before the cast to u32 could
        // turn them into huge indexes.
        i32 n = id != nullptr ? XmlParseInt(id) : 0;
        if (code != nullptr && n >= 0) NumberFormatArraySet(&s->book->numberFormats, u32(n), code);
    }
}

// The values a font keeps for whatever its element leaves out. Height is in twips, so 200 is 10
// points. ReadFont passes over the charset and family children, so every font read from XML keeps
// the charSet and pitchAndFamily set here.
void InitFileFont(Font* f) {
    f->height = 200;
    f->style = 0;
    f->colour = FontColourAuto;
    f->weight = 400;
    f->script = 0;
    f->underline = 0;
    f->pitchAndFamily = 34;
    f->charSet = 1;
    SetFontFaceName(f, u"Arial");
}

void ReadFont(StylesRead* s, Font* f) {
    // The switch below uses positions in this sorted table as its case numbers: "sz" stands at 12,
    // for instance. A name added in the middle shifts every case after it, and the count of 15
    // passed to XlsxFindChild must follow.
    static const char16_t* const children[] = {u"b",      u"charset", u"color", u"condense", u"extend",
                                               u"family", u"i",       u"name",  u"outline",  u"scheme",
                                               u"shadow", u"strike",  u"sz",    u"u",        u"vertAlign"};
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"font")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* v = Attr(s->r, u"val");
        switch (XlsxFindChild(s->r, children, 15)) {
            // Presence alone switches a toggle on: a bare b element gives 700, and so does a true
            // val, while val="0" gives 400. Italic and strikeout below follow the same rule.
            case 0: f->weight = v == nullptr || XmlParseBool(v) ? 700 : 400; break;
            case 2: {
                // Starts at 0 so that NearestIndexOfRgb gets a defined value even if no colour is
                // stored. The font keeps a palette index rather than the RGB value.
                u32 c = 0;
                XlsxReadPaletteColour(s->r, &c, s->theme);
                f->colour = NearestIndexOfRgb(c);
                break;
            }
            case 6:
                if (v == nullptr || XmlParseBool(v))
                    f->style |= FontStyleItalic;
                else
                    f->style &= ~FontStyleItalic;
                break;
            case 7:
                if (v != nullptr) SetFontFaceName(f, v);
                break;
            case 11:
                if (v == nullptr || XmlParseBool(v))
                    f->style |= FontStyleStrikeout;
                else
                    f->style &= ~FontStyleStrikeout;
                break;
            case 12:
                // The file gives points and the font holds twips, so a val of 11 becomes 220.
                // Without a val the 10 points of InitFileFont stay.
                if (v != nullptr) f->height = PointsToTwips(XmlParseNumber(v));
                break;
            case 13: f->underline = UnderlineKind(v, 1); break;
            case 14:
                if (v == nullptr) break;
                // A negative result means the name was not recognised, and the script set earlier
                // stays.
                if (const i32 script = XlsxScriptOfVertAlign(v); script >= 0) f->script = script;
                break;
            default: break;
        }
    }
}

void ReadFonts(StylesRead* s) {
    // Cell formats name fonts by their position in the file's list, so the workbook's own fonts
    // must go before the first append. This runs only when a fonts element is met; a file without
    // one leaves the existing list in place.
    FontArrayClear(&s->book->fonts, 0);
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"fonts")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"font") != 0) continue;
        Font* f = NewFont();
        if (f == nullptr) continue;
        InitFileFont(f);
        ReadFont(s, f);
        // A successful append hands the font over to the array. After a failed one it still
        // belongs to this function and is freed here. The fill, border, cell format and dxf
        // readers follow the same pattern.
        if (!FontArrayAppend(&s->book->fonts, f)) FreeFont(&f);
    }
}

void ReadFill(StylesRead* s, StyleFill* fill) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"fill")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (wcscmp(name, u"patternFill") == 0)
            fill->pattern = PatternFromName(Attr(s->r, u"patternType"));
        else if (wcscmp(name, u"fgColor") == 0)
            XlsxReadFillColour(s->r, &fill->foreground, s->theme);
        else if (wcscmp(name, u"bgColor") == 0)
            XlsxReadFillColour(s->r, &fill->background, s->theme);
        else if (wcscmp(name, u"gradientFill") == 0) {
            // Only the fact of a gradient is kept, so that a cell format using this fill can
            // report the loss. The contents are skipped as a whole, which leaves the pattern and
            // both colours as they were.
            fill->gradient = 1;
            XmlSkipElement(s->r, u"gradientFill");
        }
    }
}

void ReadFills(StylesRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"fills")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"fill") != 0) continue;
        StyleFill* f = NewStyleFill();
        if (f == nullptr) continue;
        ReadFill(s, f);
        if (!PushStyleFill(s->fills, f)) FreeStyleFill(&f);
    }
}

// One side of a border: its style and the colour of its color child.
void ReadBorderSide(StylesRead* s, const char16_t* side, u32* style, u32* colour) {
    *style = BorderStyleFromName(Attr(s->r, u"style"));
    // Reads to the side's end tag even when no color child turns up; *colour then keeps the value
    // the caller put there.
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, side)) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"color") == 0) {
            u32 c = 0;
            XlsxReadPaletteColour(s->r, &c, s->theme);
            *colour = NearestIndexOfRgb(c);
        }
    }
}

// The sides of a border element (also of a dxf border): table order
// bottom, left, right, top.
void ReadBorderSides(StylesRead* s, u32* styles[4], u32* colours[4], u32* setFlags[4], u32* diagonal) {
    static const char16_t* const children[] = {u"bottom", u"diagonal", u"horizontal", u"left",
                                               u"right",  u"top",      u"vertical"};
    // Maps a position in children to a position in the caller's arrays, with -1 for sides that are
    // not stored. For example, "right" is found at 4 and sides[4] is 2, so its style goes to
    // styles[2].
    static const i32 sides[] = {0, -1, -1, 1, 2, 3, -1};
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"border")) return;
        if (kind != XmlKindStartTag) continue;
        i32 i = XlsxFindChild(s->r, children, 7);
        if (i < 0) continue;
        if (sides[i] < 0) {
            // The style must be read before XmlSkipElement moves the reader off the tag. A
            // diagonal whose style is none does not count.
            if (i == 1 && diagonal != nullptr && BorderStyleFromName(Attr(s->r, u"style")) != BorderNone) *diagonal = 1;
            XmlSkipElement(s->r, children[i]);
            continue;
        }
        i32 k = sides[i];
        if (setFlags != nullptr) *setFlags[k] = 1;
        ReadBorderSide(s, children[i], styles[k], colours[k]);
    }
}

void ReadBorders(StylesRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"borders")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"border") != 0) continue;
        StyleBorder* b = NewStyleBorder();
        if (b == nullptr) continue;
        u32* styles[4] = {&b->bottomStyle, &b->leftStyle, &b->rightStyle, &b->topStyle};
        u32* colours[4] = {&b->bottomColour, &b->leftColour, &b->rightColour, &b->topColour};
        // A diagonal side draws only where an up or down flag asks for it.
        const char16_t* up = Attr(s->r, u"diagonalUp");
        const char16_t* down = Attr(s->r, u"diagonalDown");
        // Taken while the reader still stands on the border tag, since ReadBorderSides moves past
        // it.
        const i32 drawn = (up != nullptr && XmlParseBool(up)) || (down != nullptr && XmlParseBool(down));
        u32 diagonal = 0;
        ReadBorderSides(s, styles, colours, nullptr, &diagonal);
        // Both operands are 0 or 1, so the flag is set only when a direction is asked for and the
        // diagonal side has a style. With diagonalUp="1" but no style, the result is 0. It serves
        // only to report the loss when a cell format uses this border.
        b->diagonal = u32(drawn) & diagonal;
        if (!PushStyleBorder(s->borders, b)) FreeStyleBorder(&b);
    }
}

// Each names table is sorted for FindSortedName and runs parallel to its values table: "left" is
// found at 6 and hValues[6] is 1. The values are the same numbers that ReadBinaryXf takes straight
// from the record's bits, so the two must stay in step. An unknown name leaves the format's
// alignment unchanged.
void ReadAlignment(const XmlReader* r, CellFormat* f) {
    static const char16_t* const horizontal[] = {u"center",  u"centerContinuous", u"distributed", u"fill",
                                                 u"general", u"justify",          u"left",        u"right"};
    static const u32 hValues[] = {2, 6, 7, 4, 0, 5, 1, 3};
    static const char16_t* const vertical[] = {u"bottom", u"center", u"distributed", u"justify", u"top"};
    static const u32 vValues[] = {2, 1, 4, 3, 0};
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* v = XmlAttrValue(r, i);
        if (wcscmp(name, u"horizontal") == 0) {
            i32 k = FindSortedName(horizontal, 8, v);
            if (k >= 0) f->horizontalAlign = hValues[k];
        } else if (wcscmp(name, u"vertical") == 0) {
            i32 k = FindSortedName(vertical, 5, v);
            if (k >= 0) f->verticalAlign = vValues[k];
        } else if (wcscmp(name, u"textRotation") == 0) {
            f->rotation = u32(XmlParseInt(v));
        } else if (wcscmp(name, u"wrapText") == 0) {
            SetCellFormatWrapText(f, XmlParseBool(v));
        } else if ((wcscmp(name, u"indent") == 0 && XmlParseInt(v) > 0) ||
                   (wcscmp(name, u"shrinkToFit") == 0 && XmlParseBool(v))) {
            XlsxNoteNotKept(ContentNotKeptCellLooks);
        }
    }
}

// Works in two passes: first the attributes of the xf tag, then its children. The order is forced,
// because the first XmlNextToken leaves the tag and its attributes behind.
void ReadXf(StylesRead* s, CellFormat* f) {
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"fontId") == 0) {
            // Stored without a range check, because the number of fonts is final only after the
            // whole part is read. XlsxReadStyles then resets indexes beyond the list to 0; a
            // negative id becomes a very large u32 and is caught by the same test.
            f->font = u32(XmlParseInt(v));
        } else if (wcscmp(name, u"numFmtId") == 0) {
            f->numberFormat = u32(XmlParseInt(v));
        } else if (wcscmp(name, u"fillId") == 0) {
            i32 k = XmlParseInt(v);
            // The lookup sees only fills read so far, so the fills element must come before
            // cellXfs, and borders likewise. An index out of range leaves the format's initial
            // fill.
            if (k >= 0 && k < s->fills->count) {
                const StyleFill* fill = s->fills->data[k];
                f->fillPattern = fill->pattern;
                f->patternColour = fill->foreground;
                f->backgroundColour = fill->background;
                if (fill->gradient) XlsxNoteNotKept(ContentNotKeptCellLooks);
            }
        } else if (wcscmp(name, u"borderId") == 0) {
            i32 k = XmlParseInt(v);
            if (k >= 0 && k < s->borders->count) {
                const StyleBorder* b = s->borders->data[k];
                f->topStyle = b->topStyle, f->topColour = b->topColour;
                f->bottomStyle = b->bottomStyle, f->bottomColour = b->bottomColour;
                f->leftStyle = b->leftStyle, f->leftColour = b->leftColour;
                f->rightStyle = b->rightStyle, f->rightColour = b->rightColour;
                if (b->diagonal) XlsxNoteNotKept(ContentNotKeptCellLooks);
            }
        } else if (wcscmp(name, u"quotePrefix") == 0) {
            SetCellFormatQuotePrefix(f, XmlParseBool(v));
        }
    }
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"xf")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (wcscmp(name, u"alignment") == 0) {
            ReadAlignment(s->r, f);
        } else if (wcscmp(name, u"protection") == 0) {
            const char16_t* locked = Attr(s->r, u"locked");
            const char16_t* hidden = Attr(s->r, u"hidden");
            // An absent attribute must not be read as false: it leaves the locked or hidden state
            // that NewCellFormat gave.
            if (locked != nullptr) SetCellFormatLocked(f, XmlParseBool(locked));
            if (hidden != nullptr) SetCellFormatFormulaHidden(f, XmlParseBool(hidden));
        } else if (wcscmp(name, u"extLst") == 0) {
            XmlSkipElement(s->r, u"extLst");
        }
    }
}

void ReadCellXfs(StylesRead* s) {
    // The file's cell formats are numbered from 0, so the workbook's own have to go first or the
    // indexes would be off.
    CellFormatArrayClear(&s->book->cellFormats, 0);
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"cellXfs")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"xf") != 0) continue;
        CellFormat* f = NewCellFormat();
        if (f == nullptr) continue;
        ReadXf(s, f);
        if (!CellFormatTableAppend(&s->book->cellFormats, f)) FreeCellFormat(&f);
    }
}

// The words of a DiffFormat pair a set flag with a value, so "switched off" differs from "not
// mentioned": a b element with val="0" gives words[5] = 1 and words[6] = 0. Word 0 marks the font
// part. Then come strikeout at 1 and 2, italic at 3 and 4, bold at 5 and 6, underline at 7 and 8,
// and colour at 9 and 10. ReadBinaryDxf fills the same layout.
void ReadDxfFont(StylesRead* s, DiffFormat* d) {
    d->words[0] = 1;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"font")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        const char16_t* v = Attr(s->r, u"val");
        u32 on = v == nullptr ? 1u : u32(XmlParseBool(v) != 0);
        if (wcscmp(name, u"b") == 0)
            d->words[5] = 1, d->words[6] = on;
        else if (wcscmp(name, u"i") == 0)
            d->words[3] = 1, d->words[4] = on;
        else if (wcscmp(name, u"strike") == 0)
            d->words[1] = 1, d->words[2] = on;
        else if (wcscmp(name, u"u") == 0)
            d->words[7] = 1, d->words[8] = UnderlineKind(v, 1);
        else if (wcscmp(name, u"color") == 0) {
            u32 c = 0;
            XlsxReadPaletteColour(s->r, &c, s->theme);
            d->words[9] = 1;
            d->words[10] = NearestIndexOfRgb(c);
        }
    }
}

// The fill part: word 11 marks it and 12 marks a pattern fill. The pattern follows at 13 and 14,
// the foreground at 15 and 16, and the background at 17 and 18, again as flag and value. A
// patternFill without a patternType sets 12 but leaves 13 clear.
void ReadDxfFill(StylesRead* s, DiffFormat* d) {
    d->words[11] = 1;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"fill")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (wcscmp(name, u"patternFill") == 0) {
            d->words[12] = 1;
            const char16_t* t = Attr(s->r, u"patternType");
            if (t != nullptr) d->words[13] = 1, d->words[14] = PatternFromName(t);
        } else if (wcscmp(name, u"fgColor") == 0) {
            d->words[15] = 1;
            // Stored before the call as the colour that remains if XlsxReadFillColour stores
            // nothing. The background below has its own default.
            d->words[16] = PaletteWindowText;
            XlsxReadFillColour(s->r, &d->words[16], s->theme);
        } else if (wcscmp(name, u"bgColor") == 0) {
            d->words[17] = 1;
            d->words[18] = PaletteWindowBackground;
            XlsxReadFillColour(s->r, &d->words[18], s->theme);
        }
    }
}

void ReadDxf(StylesRead* s, DiffFormat* d) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"dxf")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (wcscmp(name, u"font") == 0) {
            ReadDxfFont(s, d);
        } else if (wcscmp(name, u"fill") == 0) {
            ReadDxfFill(s, d);
        } else if (wcscmp(name, u"border") == 0) {
            d->words[19] = 1;
            // Triples {set, style, colour}: bottom 20, left 23, right 26, top 29.
            for (i32 k = 0; k < 4; ++k) d->words[22 + 3 * k] = PaletteWindowText;
            // These three arrays follow the side order of ReadBorderSides: bottom, left, right,
            // top.
            u32* styles[4] = {&d->words[21], &d->words[24], &d->words[27], &d->words[30]};
            u32* colours[4] = {&d->words[22], &d->words[25], &d->words[28], &d->words[31]};
            u32* sets[4] = {&d->words[20], &d->words[23], &d->words[26], &d->words[29]};
            ReadBorderSides(s, styles, colours, sets, nullptr);
        } else if (wcscmp(name, u"extLst") == 0) {
            XmlSkipElement(s->r, u"extLst");
        }
    }
}

void ReadDxfs(StylesRead* s) {
    const char16_t* count = Attr(s->r, u"count");
    if (count != nullptr) {
        i32 n = XmlParseInt(count);
        // The count only reserves room ahead; the dxf elements actually met decide the length. The
        // limit keeps a wrong count from asking for a huge block.
        if (n > 0 && n < 65536) GrowArrayReserve(s->diffFormats, n);
    }
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"dxfs")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"dxf") != 0) continue;
        DiffFormat* d = NewDiffFormat();
        if (d == nullptr) continue;
        ReadDxf(s, d);
        if (!PushDiffFormat(s->diffFormats, d)) FreeDiffFormat(&d);
    }
}

// Handles the sections in the order the file gives them. The case numbers are positions in the
// sorted table, and sections without a case of their own are walked through, because none of their
// tags match here.
void ReadStyleSheet(StylesRead* s) {
    static const char16_t* const children[] = {u"borders", u"cellStyleXfs", u"cellStyles", u"cellXfs",
                                               u"colors",  u"dxfs",         u"extLst",     u"fills",
                                               u"fonts",   u"numFmts",      u"tableStyles"};
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"styleSheet")) return;
        if (kind != XmlKindStartTag) continue;
        switch (XlsxFindChild(s->r, children, 11)) {
            case 0: ReadBorders(s); break;
            case 1: XmlSkipElement(s->r, u"cellStyleXfs"); break; // cell formats do not inherit from styles
            case 3: ReadCellXfs(s); break;
            case 5: ReadDxfs(s); break;
            case 6: XmlSkipElement(s->r, u"extLst"); break;
            case 7: ReadFills(s); break;
            case 8: ReadFonts(s); break;
            case 9: ReadNumFmts(s); break;
            default: break;
        }
    }
}

// Reads the low byte first: the bytes 0x90 0x01 give 0x0190, or 400. Going byte by byte also works
// at odd addresses. Neither function checks bounds, so callers must compare the record length
// first.
u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }

// The fill pattern number of a gradient fill in a BrtFill record.
constexpr u32 XlsbGradientFill = 0x28;

// Fixed fields fill the first 21 bytes, with the colour at 12 and the face name from 21. A shorter
// record is dropped, which makes the unchecked reads below valid.
void ReadBinaryFont(StylesRead* s, const u8* p, u32 n) {
    if (n < 21) return;
    Font* f = NewFont();
    if (f == nullptr) return;
    f->height = i32(Get16(p));
    f->style = Get16(p + 2);
    f->weight = i32(Get16(p + 4));
    f->script = i32(Get16(p + 6));
    f->underline = p[8];
    f->pitchAndFamily = p[9];
    f->charSet = p[10];
    f->colour = XlsbColourToIndex(p, n, 12, s->theme, FontColourAuto);
    char16_t* face = XlsbReadWideString(p, n, 21, nullptr);
    SetFontFaceName(f, face != nullptr ? face : u"Arial");
    FreeBlock(&face);
    if (!FontArrayAppend(&s->book->fonts, f)) FreeFont(&f);
}

void ReadBinaryXf(StylesRead* s, const u8* p, u32 n) {
    // A first word of 0xFFFF marks a format that belongs to a cell style rather than to cells.
    // Leaving those out matches the skipped cellStyleXfs of the XML form. The minimum of 14 bytes
    // covers the flags at 12 and 13.
    if (n < 14 || Get16(p) == 0xFFFF) return;
    CellFormat* f = NewCellFormat();
    if (f == nullptr) return;
    f->numberFormat = Get16(p + 2);
    f->font = Get16(p + 4);
    u32 fill = Get16(p + 6), border = Get16(p + 8);
    if (fill < u32(s->fills->count)) {
        f->fillPattern = s->fills->data[fill]->pattern;
        f->patternColour = s->fills->data[fill]->foreground;
        f->backgroundColour = s->fills->data[fill]->background;
        if (s->fills->data[fill]->gradient) XlsxNoteNotKept(ContentNotKeptCellLooks);
    }
    if (border < u32(s->borders->count)) {
        const StyleBorder* b = s->borders->data[border];
        f->topStyle = b->topStyle, f->topColour = b->topColour;
        f->bottomStyle = b->bottomStyle, f->bottomColour = b->bottomColour;
        f->leftStyle = b->leftStyle, f->leftColour = b->leftColour;
        f->rightStyle = b->rightStyle, f->rightColour = b->rightColour;
        if (b->diagonal) XlsxNoteNotKept(ContentNotKeptCellLooks);
    }
    f->rotation = p[10];
    // Bits 0 to 2 hold the horizontal alignment, 3 to 5 the vertical one and 6 the wrapping. For
    // flags 0x1052 the horizontal value is 2 (center), the vertical value is 2 (bottom), and both
    // wrapping and locking are on.
    u32 flags = Get16(p + 12);
    // The indent (byte 11) and shrink to fit (flag 0x100), as the XML
    // reader names them.
    if (p[11] != 0 || (flags & 0x100) != 0) XlsxNoteNotKept(ContentNotKeptCellLooks);
    f->horizontalAlign = flags & 7;
    f->verticalAlign = (flags >> 3) & 7;
    SetCellFormatWrapText(f, (flags & 0x40) != 0);
    SetCellFormatLocked(f, (flags & 0x1000) != 0);
    SetCellFormatFormulaHidden(f, (flags & 0x2000) != 0);
    SetCellFormatQuotePrefix(f, (flags & 0x8000) != 0);
    if (!CellFormatTableAppend(&s->book->cellFormats, f)) FreeCellFormat(&f);
}

// The record holds a property count at byte 4 and then, from byte 6, a run of properties: type,
// size and data. They fill the same words as the XML readers.
void ReadBinaryDxf(StylesRead* s, const u8* p, u32 n) {
    DiffFormat* d = NewDiffFormat();
    if (d == nullptr) return;
    u32* w = d->words;
    // A record too short for a count is taken as having no properties. It still yields an empty
    // format, so the formats after it keep their positions.
    u32 count = n >= 6 ? Get16(p + 4) : 0;
    u32 at = 6;
    for (u32 k = 0; k < count && at + 4 <= n; ++k) {
        u32 type = Get16(p + at), size = Get16(p + at + 2);
        // The size includes the 4 header bytes. A smaller one would make dn wrap around, and a
        // size of 0 would also stop at from advancing; a larger one than the rest would run past
        // the record. The loop ends there, and the properties read so far are kept.
        if (size < 4 || size > n - at) break;
        const u8* data = p + at + 4;
        u32 dn = size - 4;
        switch (type) {
            case 0:
                if (dn >= 1) w[11] = w[12] = w[13] = 1, w[14] = data[0];
                break;
            case 1:
                w[11] = w[12] = w[15] = 1, w[16] = XlsbColourToIndex(data, dn, 0, s->theme, PaletteWindowText);
                break;
            case 2:
                w[11] = w[12] = w[17] = 1, w[18] = XlsbColourToIndex(data, dn, 0, s->theme, PaletteWindowBackground);
                break;
            case 5: w[0] = w[9] = 1, w[10] = XlsbColourToIndex(data, dn, 0, s->theme, FontColourAuto); break;
            case 6:
            case 7:
            case 8:
            case 9: {
                // top 29, bottom 20, left 23, right 26
                static const i32 base[] = {29, 20, 23, 26};
                i32 b = base[type - 6];
                w[19] = 1;
                w[b] = 1;
                w[b + 2] = XlsbColourToIndex(data, dn, 0, s->theme, PaletteWindowText);
                // The data holds 8 bytes of colour followed by a 16-bit style, so the style needs
                // at least 10 bytes; without them it is 0.
                w[b + 1] = dn >= 10 ? Get16(data + 8) : 0;
                break;
            }
            case 25:
                // Bold arrives as a weight, and only exactly 700 counts as on. Any other weight
                // sets the flag with the value off.
                if (dn >= 2) w[0] = w[5] = 1, w[6] = Get16(data) == 700;
                break;
            case 26:
                if (dn >= 2) w[0] = w[7] = 1, w[8] = Get16(data);
                break;
            case 28:
                if (dn >= 1) w[0] = w[3] = 1, w[4] = data[0] == 1;
                break;
            case 29:
                if (dn >= 1) w[0] = w[1] = 1, w[2] = data[0] == 1;
                break;
            default: break;
        }
        at += size;
    }
    if (!PushDiffFormat(s->diffFormats, d)) FreeDiffFormat(&d);
}

// Walks the records one after another. XlsbRecordBody gives the body, its id and its length n, and
// adding n at the bottom moves on to the next record, including for ids not handled here. A null
// body ends the walk, and what was read up to then stays.
void XlsbReadStylesRecords(StylesRead* s, const u8* data, u32 size) {
    u32 pos = 0;
    while (pos < size) {
        u32 id = 0, n = 0;
        const u8* p = XlsbRecordBody(data, size, &pos, &id, &n);
        if (p == nullptr) return;
        switch (id) {
            case BrtFont: ReadBinaryFont(s, p, n); break;
            case BrtFmt:
                if (n >= 2) {
                    char16_t* code = XlsbReadWideString(p, n, 2, nullptr);
                    if (code != nullptr) NumberFormatArraySet(&s->book->numberFormats, Get16(p), code);
                    FreeBlock(&code);
                }
                break;
            case BrtFill:
                if (n >= 4) {
                    StyleFill* f = NewStyleFill();
                    if (f == nullptr) break;
                    f->pattern = Get32(p);
                    // The pattern of a gradient fill: the cells keep no gradient.
                    if (f->pattern == XlsbGradientFill) {
                        f->pattern = 0;
                        f->gradient = 1;
                    }
                    f->foreground = XlsbColourToIndex(p, n, 4, s->theme, PaletteWindowText);
                    f->background = XlsbColourToIndex(p, n, 12, s->theme, PaletteWindowBackground);
                    if (!PushStyleFill(s->fills, f)) FreeStyleFill(&f);
                }
                break;
            case BrtBorder: {
                StyleBorder* b = NewStyleBorder();
                if (b == nullptr) break;
                // The record's side order is top, bottom, left, right, unlike that of
                // ReadBorderSides.
                u32* styles[4] = {&b->topStyle, &b->bottomStyle, &b->leftStyle, &b->rightStyle};
                u32* colours[4] = {&b->topColour, &b->bottomColour, &b->leftColour, &b->rightColour};
                // After the flag byte, each side takes 10 bytes: the style at its start and the
                // colour 2 bytes further on. For the left side, k = 2, these are at 21 and 23.
                for (u32 k = 0; k < 4; ++k) {
                    if (1 + 10 * k < n) *styles[k] = p[1 + 10 * k];
                    *colours[k] = XlsbColourToIndex(p, n, 3 + 10 * k, s->theme, PaletteWindowText);
                }
                // The diagonal lines: down and up in bits 0 and 1, their side at 41.
                b->diagonal = n > 41 && (p[0] & 3) != 0 && p[41] != 0;
                if (!PushStyleBorder(s->borders, b)) FreeStyleBorder(&b);
                break;
            }
            case BrtXF: ReadBinaryXf(s, p, n); break;
            case BrtBeginDXFs:
                if (n >= 4 && Get32(p) < 65536) GrowArrayReserve(s->diffFormats, i32(Get32(p)));
                break;
            case BrtDXF: ReadBinaryDxf(s, p, n); break;
            case BrtBeginFonts: FontArrayClear(&s->book->fonts, 0); break;
            case BrtBeginCellXFs: CellFormatArrayClear(&s->book->cellFormats, 0); break;
            default: break;
        }
        pos += n;
    }
}

} // namespace

// Returns 0 when there is no current workbook or the part cannot be opened, and 1 otherwise, even
// if the part held nothing usable. Colours are turned into palette indexes during reading, so the
// theme must be complete before this call.
i32 XlsxReadStyles(ZipArchive* a, XmlReader* r, u32 fileType, const ThemeColourArray* theme,
                   const XlsxStyleTables& out) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr) return 0;
    if (!ZipOpenPart(a, fileType == FileTypeXlsb ? u"xl/styles.bin" : u"xl/styles.xml")) return 0;
    StylesRead s{r, book, theme, out.fills, out.borders, out.diffFormats};
    if (fileType == FileTypeXlsb) {
        XlsbReadStylesRecords(&s, a->data, a->size);
    } else {
        XmlReaderInit(r, a->data, i32(a->size), 0);
        i32 done = 0;
        for (;;) {
            i32 kind = XmlNextToken(r);
            if (kind == XmlKindEnd) break;
            // Only the first styleSheet element is read; the loop then runs on to the end of the
            // document.
            if (!done && kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"styleSheet") == 0) {
                ReadStyleSheet(&s);
                done = 1;
            }
        }
    }
    // Both readers work directly on a->data, so the part may be closed only after they are done.
    ZipClosePart(a);
    // Cells refer to fonts by index: a file without fonts keeps a default one,
    // and a font index beyond the list is taken as the first font.
    if (book->fonts.count == 0) {
        Font* f = NewFont();
        if (f != nullptr) {
            InitFileFont(f);
            if (!FontArrayAppend(&book->fonts, f)) FreeFont(&f);
        }
    }
    // Runs after the default font is added, so index 0 normally has a font behind it. With 3
    // fonts, a format asking for font 5 gets font 0.
    for (i32 i = 0; i < book->cellFormats.count; ++i)
        if (book->cellFormats.data[i]->font >= u32(book->fonts.count)) book->cellFormats.data[i]->font = 0;
    // Keeps a format at index 0 when neither the file nor the workbook supplied one.
    if (book->cellFormats.count == 0) {
        CellFormat* f = NewCellFormat();
        if (f != nullptr && !CellFormatTableAppend(&book->cellFormats, f)) FreeCellFormat(&f);
    }
    return 1;
}
