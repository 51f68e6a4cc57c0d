// The chart part: one DrawingML chart document ("chartSpace") read into a
// Chart in one pass.  Each element reader knows the children it handles by
// a sorted table; a child it handles goes to its reader, one it skips is
// skipped whole, and every other child is passed over, so that its content
// is met by the same reader.  What the Chart cannot hold is not read.
//
// Colours become palette indexes of the workbook read, line widths the
// four line-weight codes, fonts entries of the workbook's font list.
// Series data is kept only as formulas: references are compiled, literal
// points become array constants, the cached values are never used.
#include <cmath>
#include <span>

#include "formats/ooxml/xlsxchart.h"
#include "formula/compiler.h"
#include "foundation/colour.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// What the readers below share for one chart part. The pointers are borrowed and nothing here is
// freed; although the struct is passed as const, the reader advances and the chart fills through
// it. The theme may be null, in which case scheme colours come out black.
struct ChartRead {
    XmlReader* r;
    const StrArray* books;
    const ThemeColourArray* theme;
    Chart* chart;
};

using Table = std::span<const char16_t* const>;

// The element walk of the element named self, standing on its start tag:
// onChild(index) for each child start tag in the sorted table.  1 at the
// element's own end tag, 0 when the input ended first.
template <typename F> i32 Walk(XmlReader* r, const char16_t* self, Table table, F&& onChild) {
    // There is no depth count: a child's reader must leave the input on the child's own end tag,
    // or on its start tag when only attributes were wanted. The end tag of such a leaf then
    // arrives here, does not match self and is ignored. An empty element has to yield an end tag
    // as well, or its walk would run on into what follows.
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) return 0;
        // The first end tag of this name that no child reader has consumed closes the walk. That
        // is one reason to skip extension lists whole: their content may repeat names that mean
        // something here.
        if (kind == XmlKindEndTag && XlsxNameIs(XmlNodeName(r), self)) return 1;
        if (kind != XmlKindStartTag) continue;
        // The search needs the table in sorted order, and the callbacks switch on the position
        // found. Adding a name therefore shifts the case numbers of the names after it.
        i32 i = FindSortedName(table.data(), i32(table.size()), XmlNodeName(r));
        if (i >= 0) onChild(i);
    }
}

// Null means that the attribute is absent, which the callers keep apart from an empty value: for
// most settings, absent leaves the default in place.
const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (XlsxNameIs(XmlAttrName(r, i), name)) return XmlAttrValue(r, i);
    return nullptr;
}

const char16_t* Val(const XmlReader* r) { return Attr(r, u"val"); }

// Null counts as unequal, so optional attributes can be tested without a check of their own.
i32 Is(const char16_t* a, const char16_t* b) { return a != nullptr && XlsxNameIs(a, b); }

// One value of a name table {name, code}, or fallback.
struct NameCode {
    const char16_t* name;
    i32 code;
};
// A linear scan, so these tables, unlike those of Walk, need no order. Callers often pass the
// present setting as the fallback, so that a missing or unknown name changes nothing.
i32 CodeOf(std::span<const NameCode> table, const char16_t* name, i32 fallback) {
    if (name == nullptr) return fallback;
    for (const NameCode& e : table)
        if (XlsxNameIs(e.name, name)) return e.code;
    return fallback;
}

// --- colours, lines and dashes ----------------------------------------------

u32 HexRgb(const char16_t* text) {
    // Takes at most six digits, each shifting the value left by four bits: "4F81BD" gives
    // 0x4F81BD. Null gives 0, a character that is no hex digit counts as 0, and a short text fills
    // only the low digits, so "FF" gives 0x0000FF.
    u32 v = 0;
    for (i32 i = 0; text != nullptr && text[i] != 0 && i < 6; ++i) {
        char16_t c = text[i];
        u32 d = c >= u'0' && c <= u'9'   ? c - u'0'
                : c >= u'a' && c <= u'f' ? c - u'a' + 10
                : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                         : 0;
        v = (v << 4) | d;
    }
    return v;
}

u32 SchemeRgb(const char16_t* name, const ThemeColourArray* theme) {
    // The text and background names stand for the theme's dark and light
    // colours.
    static constexpr NameCode kAliases[] = {{u"bg1", 0}, {u"tx1", 1}, {u"bg2", 2}, {u"tx2", 3}};
    // Subscripted by the alias codes, so the order must match kAliases: "tx1" has code 1 and
    // becomes "dk1". A name without an alias, such as "accent1", is looked up in the theme as it
    // stands.
    static const char16_t* const kNames[] = {u"lt1", u"dk1", u"lt2", u"dk2"};
    i32 alias = CodeOf(kAliases, name, -1);
    const char16_t* want = alias >= 0 ? kNames[alias] : name;
    for (i32 i = 0; theme != nullptr && want != nullptr && i < theme->count; ++i)
        if (theme->data[i] != nullptr && Is(theme->data[i]->name, want)) return theme->data[i]->colour;
    // Black when the theme is missing or has no colour of that name.
    return 0;
}

// One DrawingML colour modifier (value in 1/100000) applied to an
// RRGGBB colour through the colour modifiers of the workbook's colours,
// which take the RGB layout: shade scales the channels, tint moves the
// lightness towards white, lumMod and lumOff scale and move the lightness.
u32 ApplyDrawingModifier(u32 rrggbb, i32 which, i32 v) {
    // Exchanges the red and blue bytes and is its own inverse, so it serves on the way in and on
    // the way out: 0x112233 becomes 0x332211 and back again.
    auto swap = [](u32 c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    COLORREF c = swap(rrggbb);
    switch (which) {
        case 0: c = ApplyColourLumMod(c, v); break;
        case 1: c = ApplyColourLumOff(c, v); break;
        case 2: c = ScaleColourChannels(c, v); break;
        // The file gives the share of the colour that is kept, while the call takes the share of
        // the way to white: a value of 40000 is passed as 0.6, and 100000 as 0.
        case 3: c = ApplyColourTint(c, 1.0 - double(v) / 100000.0); break;
        default: break;
    }
    return swap(c);
}

// The colour child of the current element (a "solidFill" or a line's
// fill) as RRGGBB; black when no colour child is understood.  An RGB colour
// that names the legacy palette entry it stands for leaves that index in
// *legacy; the window's own colours leave -2; others -1.
u32 ReadRgb(XmlReader* r, const char16_t* self, const ThemeColourArray* theme, i32* legacy) {
    // The modifiers sit inside the colour element, yet they share its table: the colour's start
    // tag sets rgb without a walk of its own, so its children arrive in this same loop right after
    // it and change the value just set.
    static constexpr const char16_t* kTable[] = {u"lumMod", u"lumOff",  u"prstClr", u"schemeClr",
                                                 u"shade",  u"srgbClr", u"sysClr",  u"tint"};
    static constexpr NameCode kPresets[] = {{u"black", 0x000000}, {u"blue", 0x0000FF}, {u"gray", 0x808080},
                                            {u"green", 0x008000}, {u"red", 0xFF0000},  {u"white", 0xFFFFFF},
                                            {u"yellow", 0xFFFF00}};
    u32 rgb = 0;
    // The modifiers (children of the colour element) apply in their order.
    Walk(r, self, kTable, [&](i32 i) {
        const char16_t* v = Val(r);
        switch (i) {
            case 0:
            case 1:
                // The positions of lumMod and lumOff, 0 and 1, are also the modifier numbers;
                // shade and tint stand at 4 and 7 and need 2 and 3 spelled out.
                if (v != nullptr) rgb = ApplyDrawingModifier(rgb, i, i32(XmlParseNumber(v)));
                break;
            case 4:
                if (v != nullptr) rgb = ApplyDrawingModifier(rgb, 2, i32(XmlParseNumber(v)));
                break;
            case 7:
                if (v != nullptr) rgb = ApplyDrawingModifier(rgb, 3, i32(XmlParseNumber(v)));
                break;
            // A preset name outside the short table reads as black, the same value as when no
            // colour is found.
            case 2: rgb = u32(CodeOf(kPresets, v, 0)); break;
            case 3: rgb = SchemeRgb(v, theme); break;
            case 5: rgb = HexRgb(v); break;
            // A system colour is taken by the value its writer last saw, not by asking the running
            // system; without lastClr it is black.
            case 6: rgb = HexRgb(Attr(r, u"lastClr")); break;
        }
        // Worked out anew for each child met, modifiers included. An RGB colour with legacy index
        // 12 followed by lumMod ends with -1, because the changed colour no longer equals that
        // palette entry. With no child at all *legacy is not written, so callers must set it
        // beforehand.
        const char16_t* k = i == 5 ? Attr(r, u"legacySpreadsheetColorIndex") : nullptr;
        const i32 index = k != nullptr ? XmlParseInt(k) : -1;
        *legacy = index >= 0 && index <= 0xFF ? index : -1;
        // Tested after the general rule so that -2 replaces the -1 just stored. A modifier that
        // follows puts -1 back, since the colour is then no longer the window's own.
        if (i == 6 && v != nullptr && (XlsxNameIs(v, u"window") || XlsxNameIs(v, u"windowText"))) *legacy = -2;
    });
    return rgb;
}

// The same colour as a palette index.
i32 ReadColour(XmlReader* r, const char16_t* self, const ThemeColourArray* theme) {
    // The legacy index is asked for but not used: charts take the palette entry nearest to the
    // computed colour.
    i32 legacy = -1;
    return i32(NearestIndexOfRgb(ReadRgb(r, self, theme, &legacy)));
}

// A DrawingML preset dash as a line style; 5 (none) for a name not known.
i32 LineDashFromName(const char16_t* name) {
    // Several names fall on one code, so detail is lost: "lgDashDot", "dashDot" and "sysDashDot"
    // all read as 3.
    static constexpr NameCode kDashes[] = {
        {u"solid", 0},   {u"lgDash", 1},     {u"dash", 2},         {u"lgDashDot", 3},
        {u"dashDot", 3}, {u"sysDashDot", 3}, {u"lgDashDotDot", 4}, {u"sysDashDotDot", 4},
        {u"sysDot", 6},  {u"sysDash", 7},    {u"dot", 8},
    };
    return CodeOf(kDashes, name, ChartLineNone);
}

// The "ln" of an area: meeting it makes the line solid.
void ReadAreaBorder(XmlReader* r, const ThemeColourArray* theme, ChartLineFormat* line) {
    static constexpr const char16_t* kTable[] = {u"noFill", u"prstDash", u"solidFill"};
    // Set before the children are read, so that a noFill or a dash among them can still replace
    // it.
    line->style = 0;
    // Without a width attribute the weight keeps the value the chart was set up with.
    if (const char16_t* w = Attr(r, u"w")) line->weight = ChartLineWeightFromEmu(w);
    Walk(r, u"ln", kTable, [&](i32 i) {
        switch (i) {
            case 0: line->style = ChartLineNone; break;
            case 1:
                if (const char16_t* v = Val(r)) line->style = LineDashFromName(v);
                break;
            case 2: line->colour = ReadColour(r, u"solidFill", theme); break;
        }
    });
}

// The "ln" of an axis or a series: the style is what the element says.
void ReadPlainLine(XmlReader* r, const ThemeColourArray* theme, i32* style, i32* colour, i32* weight) {
    // Unlike ReadAreaBorder this sets no style at the start: an element with only a colour changes
    // only the colour. The three outputs are separate pointers because axes and series keep them
    // in different structures.
    static constexpr const char16_t* kTable[] = {u"noFill", u"prstDash", u"solidFill"};
    if (const char16_t* w = Attr(r, u"w")) *weight = ChartLineWeightFromEmu(w);
    Walk(r, u"ln", kTable, [&](i32 i) {
        switch (i) {
            case 0: *style = ChartLineNone; break;
            case 1:
                if (const char16_t* v = Val(r)) *style = LineDashFromName(v);
                break;
            case 2: *colour = ReadColour(r, u"solidFill", theme); break;
        }
    });
}

// An "spPr" of the chart area, the plot area or the legend.
void ReadAreaShape(XmlReader* r, const char16_t* self, const ThemeColourArray* theme, ChartLineFormat* line,
                   i32* fill) {
    static constexpr const char16_t* kTable[] = {u"ln", u"noFill", u"solidFill"};
    Walk(r, self, kTable, [&](i32 i) {
        switch (i) {
            // The line needs its own reader for the fill's sake too: if "ln" were passed over, the
            // solidFill inside it would be met by this walk and taken as the fill of the area.
            case 0: ReadAreaBorder(r, theme, line); break;
            // Explicitly no fill, which differs from an spPr that names no fill at all: then *fill
            // keeps its earlier value.
            case 1: *fill = ChartNoColour; break;
            case 2: *fill = ReadColour(r, u"solidFill", theme); break;
        }
    });
}

// --- fonts ------------------------------------------------------------------

constexpr i32 kFaceLimit = 31;

// A missing typeface leaves the face as it was, while an empty one clears it. Names are cut after
// kFaceLimit characters.
void SetFace(StrBuf* face, const char16_t* typeface) {
    if (typeface == nullptr) return;
    StrBufClear(face, 0);
    for (i32 i = 0; typeface[i] != 0 && i < kFaceLimit; ++i) StrBufAppendChar(face, typeface[i]);
}

i32 StrikeFromName(const char16_t* v) { return Is(v, u"sngStrike") || Is(v, u"dblStrike") ? 1 : 0; }
// Everything but "none" is an underline, so "dbl" gives 1 as well. Null would also give 1, which
// is why callers ask only when the attribute is present.
u32 UnderlineFromName(const char16_t* v) { return Is(v, u"none") ? 0 : 1; }

// A "defRPr": the font of axis labels, data labels, the legend and a
// title's paragraph; -1 when the input ends inside it.
i32 ReadDefaultRunFont(XmlReader* r, const ThemeColourArray* theme) {
    // The starting values for attributes the element leaves out: bold, and 240 twips, which is 12
    // points. ReadRunFont starts from plain text and the height of the workbook's first font
    // instead.
    i32 bold = 1, italic = 0, strike = 0, height = 240;
    u32 underline = 0, colour = FontColourAuto;
    if (const char16_t* v = Attr(r, u"b")) bold = XmlParseBool(v);
    if (const char16_t* v = Attr(r, u"i")) italic = XmlParseBool(v);
    if (const char16_t* v = Attr(r, u"strike")) strike = StrikeFromName(v);
    if (const char16_t* v = Attr(r, u"u")) underline = UnderlineFromName(v);
    // The size is in hundredths of a point: "1000" is 10 points and becomes 200 twips.
    if (const char16_t* v = Attr(r, u"sz")) height = PointsToTwips(XmlParseNumber(v) * 0.01);
    StrBuf face{};
    static constexpr const char16_t* kTable[] = {u"latin", u"solidFill"};
    // The walk comes before any look at the workbook, so the element is consumed even when no font
    // can be made from it.
    i32 ended = Walk(r, u"defRPr", kTable, [&](i32 i) {
        if (i == 0)
            SetFace(&face, Attr(r, u"typeface"));
        else
            colour = u32(ReadColour(r, u"solidFill", theme));
    });
    i32 index = -1;
    Workbook* book = BookAt(CurrentBook);
    if (ended && book != nullptr && book->fonts.count > 0) {
        // The first font of the workbook is the pattern, and it is copied so that the entry itself
        // stays unchanged. The attributes read here replace those of the copy; its face remains
        // unless the element gave one that is not empty.
        Font copy{};
        CopyFont(&copy, book->fonts.data[0]);
        SetFontHeight(&copy, height);
        SetFontColour(&copy, colour);
        SetFontBold(&copy, bold);
        SetFontItalic(&copy, italic);
        SetFontStrikeout(&copy, strike);
        SetFontUnderline(&copy, underline);
        if (face.count > 0) SetFontFaceName(&copy, StrBufCStr(&face));
        // The index is what callers keep; the copy is cleared afterwards, as it has served only as
        // the key for the font list.
        index = InternFont(CurrentBook, &copy);
        ClearFont(&copy);
    }
    StrBufClear(&face, 1);
    return index;
}

// An "rPr" of a title run; underlineFillColours is 0 for value-axis titles,
// whose runs skip the underline fill.  -1 when the input ends inside it.
i32 ReadRunFont(XmlReader* r, const ThemeColourArray* theme, i32 underlineFillColours) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || book->fonts.count == 0) {
        // The element still has to be consumed, so that the caller's walk goes on behind it just
        // as after a full read.
        XmlSkipElement(r, u"rPr");
        return -1;
    }
    const Font* base = book->fonts.data[0];
    // Only the height and, further down, the face come from the workbook's first font; bold,
    // italic and strikeout are off unless the run says otherwise.
    i32 bold = 0, italic = 0, strike = 0, height = base->height;
    // A run without a fill has the automatic colour.
    u32 underline = 0, colour = FontColourAuto;
    if (const char16_t* v = Attr(r, u"b")) bold = XmlParseBool(v);
    if (const char16_t* v = Attr(r, u"i")) italic = XmlParseBool(v);
    if (const char16_t* v = Attr(r, u"strike")) strike = StrikeFromName(v);
    if (const char16_t* v = Attr(r, u"u")) underline = UnderlineFromName(v);
    // Hundredths of a point to twips in one integer step: "1050" gives 210 twips, which is 10.5
    // points.
    if (const char16_t* v = Attr(r, u"sz")) height = XmlParseInt(v) / 5;
    StrBuf face{};
    // Filled beforehand, so that a run without a "latin" child keeps the face of the workbook's
    // first font.
    SetFace(&face, base->faceName != nullptr ? base->faceName : u"");
    static constexpr const char16_t* kTable[] = {u"extLst", u"latin", u"solidFill", u"uFill"};
    i32 ended = Walk(r, u"rPr", kTable, [&](i32 i) {
        switch (i) {
            case 0: XmlSkipElement(r, u"extLst"); break;
            case 1: SetFace(&face, Attr(r, u"typeface")); break;
            case 2: colour = u32(ReadColour(r, u"solidFill", theme)); break;
            case 3:
                // When the underline fill is not skipped, this walk goes on into it and meets its
                // solidFill as case 2. That fill then becomes the colour of the run, replacing one
                // read before it.
                if (!underlineFillColours) XmlSkipElement(r, u"uFill");
                break;
        }
    });
    i32 index = -1;
    // Added only after a complete read; otherwise index stays -1 and the caller keeps the font it
    // had.
    if (ended)
        index = FontArrayAddFace(&book->fonts, {.face = StrBufCStr(&face),
                                                .bold = bold,
                                                .italic = italic,
                                                .underline = underline,
                                                .strikeout = strike,
                                                .height = height,
                                                .colour = colour});
    StrBufClear(&face, 1);
    return index;
}

// The font of a "txPr": txPr / p / pPr / defRPr; -1 when none was read.
i32 ReadTextPropsFont(XmlReader* r, const ThemeColourArray* theme) {
    static constexpr const char16_t* kBody[] = {u"p"};
    static constexpr const char16_t* kPara[] = {u"pPr"};
    static constexpr const char16_t* kProps[] = {u"defRPr"};
    i32 font = -1;
    // One walk for each level, so a defRPr counts only inside pPr; run properties and text in the
    // paragraph are passed over. With several paragraphs the last font read wins, and a failed
    // read does not displace an earlier one.
    Walk(r, u"txPr", kBody, [&](i32) {
        Walk(r, u"p", kPara, [&](i32) {
            Walk(r, u"pPr", kProps, [&](i32) {
                i32 f = ReadDefaultRunFont(r, theme);
                if (f >= 0) font = f;
            });
        });
    });
    return font;
}

// --- titles -----------------------------------------------------------------

struct TitleTarget {
    // The three pointers lead to the title fields of either the chart or an axis, so one set of
    // readers serves them all. What they point at is replaced, so it must already hold valid or
    // null blocks on entry.
    char16_t** text;
    i32* font;
    // Packed runs for the text after its first font; the first run itself is kept only as *font.
    u8** runs;
};

// The readers here tell only value-axis titles from the rest, through the underline fill of their
// runs; the other two kinds are read alike.
enum TitleKind { TitleChart, TitleCategoryAxis, TitleValueAxis };

// Where a paragraph's text goes: its runs, counted from textBefore (the
// text of the paragraphs before it and their line breaks), and its text.
struct ParagraphRead {
    TextRunArray* runs;
    // Run positions count from the start of the whole title, not of the paragraph, so this offset
    // is added to each of them.
    i32 textBefore;
    StrBuf* paragraph;
};

void ReadParagraph(XmlReader* r, const ThemeColourArray* theme, TitleKind kind, const TitleTarget& t,
                   const ParagraphRead& out) {
    TextRunArray* runs = out.runs;
    const i32 textBefore = out.textBefore;
    StrBuf* paragraph = out.paragraph;
    static constexpr const char16_t* kTable[] = {u"pPr", u"r"};
    static constexpr const char16_t* kProps[] = {u"defRPr"};
    static constexpr const char16_t* kRun[] = {u"rPr", u"t"};
    // Starts afresh with each paragraph: a run without properties takes nothing from the paragraph
    // before it.
    i32 lastFont = -1;
    Walk(r, u"p", kTable, [&](i32 i) {
        if (i == 0) {
            Walk(r, u"pPr", kProps, [&](i32) {
                i32 f = ReadDefaultRunFont(r, theme);
                // Written to the title at once and not held back, so that runs following in this
                // paragraph, and in later ones, start from it.
                if (f >= 0) *t.font = f;
            });
            return;
        }
        // A run without properties keeps the font of the run before it, the
        // first one the title's font as it stands.
        i32 font = lastFont >= 0 ? lastFont : *t.font;
        StrBuf text{};
        i32 ended = Walk(r, u"r", kRun, [&](i32 k) {
            if (k == 0) {
                i32 f = ReadRunFont(r, theme, kind != TitleValueAxis);
                if (f >= 0) font = f;
            } else {
                // Cleared first, so that of several "t" children the last one is the text of the
                // run.
                StrBufClear(&text, 0);
                XlsxReadElementText(r, u"t", &text);
            }
        });
        if (ended) {
            // Must come before the append, while the count still is the start of this run: with 7
            // characters before the paragraph and "ab" already in it, the run starts at 9. A run
            // cut off by the end of the input is left out altogether.
            TextRunArrayAppendRun(runs, textBefore + paragraph->count, font);
            StrBufAppend(paragraph, StrBufCStr(&text));
            lastFont = font;
        }
        StrBufClear(&text, 1);
    });
}

void ReadRichText(XmlReader* r, const ThemeColourArray* theme, TitleKind kind, const TitleTarget& t) {
    static constexpr const char16_t* kTable[] = {u"p"};
    StrBuf text{};
    TextRunArray runs{};
    i32 ended = Walk(r, u"rich", kTable, [&](i32) {
        StrBuf paragraph{};
        // Allows for the line break that is appended only after the paragraph is read: after
        // "Sales", 5 characters, the next paragraph starts at 7. Empty paragraphs at the start add
        // no text and no break, so the offset stays 0.
        i32 before = text.count > 0 ? text.count + 2 : 0;
        ReadParagraph(r, theme, kind, t, {&runs, before, &paragraph});
        if (text.count > 0) StrBufAppend(&text, u"\r\n");
        StrBufAppend(&text, StrBufCStr(&paragraph));
        StrBufClear(&paragraph, 1);
    });
    // A text whose end tag was not reached leaves the title's text and runs as they were.
    if (ended) {
        XlsxSetText(t.text, StrBufCStr(&text) != nullptr ? StrBufCStr(&text) : u"");
        // The first run's font becomes the font of the title as a whole, and its entry is dropped,
        // so that only changes after it remain. The text is stored before this, because the
        // trimming compares the runs with it.
        if (runs.count > 0) {
            *t.font = runs.data[0]->font;
            TextRunArrayDelete(&runs, 0);
            TrimTextRuns(&runs, *t.text);
            // The old packed block goes first, because the next statement overwrites the pointer
            // to it.
            FreeBlock(t.runs);
            *t.runs = PackTextRuns(&runs);
        }
    }
    TextRunArrayClear(&runs, 1);
    StrBufClear(&text, 1);
}

// The cached points of a title's "strRef": the last one is the text.
void ReadTitleStrRef(XmlReader* r, const TitleTarget& t) {
    static constexpr const char16_t* kRef[] = {u"extLst", u"strCache"};
    static constexpr const char16_t* kCache[] = {u"extLst", u"pt"};
    static constexpr const char16_t* kPoint[] = {u"v"};
    // The reference's formula is not in the table: a linked title keeps its last shown text and
    // loses the link. Its font and runs are not touched.
    Walk(r, u"strRef", kRef, [&](i32 i) {
        if (i == 0) {
            XmlSkipElement(r, u"extLst");
            return;
        }
        Walk(r, u"strCache", kCache, [&](i32 k) {
            if (k == 0) {
                XmlSkipElement(r, u"extLst");
                return;
            }
            Walk(r, u"pt", kPoint, [&](i32) {
                StrBuf v{};
                XlsxReadElementText(r, u"v", &v);
                XlsxSetText(t.text, StrBufCStr(&v) != nullptr ? StrBufCStr(&v) : u"");
                StrBufClear(&v, 1);
            });
        });
    });
}

void ReadTitle(XmlReader* r, const ThemeColourArray* theme, TitleKind kind, const TitleTarget& t) {
    // Only the text is taken. The title's own shape and text properties are passed over, and
    // nothing inside them matches this table.
    static constexpr const char16_t* kTable[] = {u"extLst", u"tx"};
    static constexpr const char16_t* kText[] = {u"rich", u"strRef"};
    Walk(r, u"title", kTable, [&](i32 i) {
        if (i == 0) {
            XmlSkipElement(r, u"extLst");
            return;
        }
        Walk(r, u"tx", kText, [&](i32 k) {
            if (k == 0)
                ReadRichText(r, theme, kind, t);
            else
                ReadTitleStrRef(r, t);
        });
    });
}

// --- legend -----------------------------------------------------------------

void ReadLegend(const ChartRead& c) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"legendPos", u"spPr", u"txPr"};
    static constexpr NameCode kPlaces[] = {
        {u"b", LegendBottom}, {u"l", LegendLeft}, {u"r", LegendRight}, {u"t", LegendTop}, {u"tr", LegendCorner}};
    Chart* chart = c.chart;
    // Being present is enough: even an empty legend element shows the legend, with the placement,
    // line and fill the chart already had.
    chart->legendShown = 1;
    Walk(c.r, u"legend", kTable, [&](i32 i) {
        switch (i) {
            case 0: XmlSkipElement(c.r, u"extLst"); break;
            // An unknown or missing position keeps the present placement; "tr" is the corner.
            case 1: chart->legendPlacement = CodeOf(kPlaces, Val(c.r), chart->legendPlacement); break;
            case 2: ReadAreaShape(c.r, u"spPr", c.theme, &chart->legendLine, &chart->legendFill); break;
            case 3: {
                i32 f = ReadTextPropsFont(c.r, c.theme);
                if (f >= 0) chart->legendFont = f;
                break;
            }
        }
    });
}

// --- axes -------------------------------------------------------------------

void ReadGridline(XmlReader* r, const char16_t* self, const ThemeColourArray* theme, ChartLineFormat* line) {
    static constexpr const char16_t* kTable[] = {u"ln"};
    static constexpr const char16_t* kLine[] = {u"prstDash", u"solidFill"};
    // The element itself turns the gridline on, as a solid line, even when it has no content.
    line->style = 0;
    // The spPr around the line is not listed and so is passed over, and "ln" is met here directly
    // although it lies one level deeper.
    Walk(r, self, kTable, [&](i32) {
        if (const char16_t* w = Attr(r, u"w")) line->weight = ChartLineWeightFromEmu(w);
        Walk(r, u"ln", kLine, [&](i32 i) {
            if (i == 0) {
                if (const char16_t* v = Val(r)) line->style = LineDashFromName(v);
            } else {
                line->colour = ReadColour(r, u"solidFill", theme);
            }
        });
    });
}

// A limit of a logarithmic axis is kept as its decimal exponent; one that
// has no logarithm leaves the limit automatic.
void SetLimit(ChartAxis* a, double value, i32 isMax) {
    // The scale must be known by now, because it decides what is stored: a limit of 1000 is kept
    // as 3 on a logarithmic axis and as 1000 on a linear one.
    if (ChartAxisIsLogScale(a)) {
        if (!(value > 0) || !std::isfinite(value)) return;
        value = std::log10(value);
    } else if (!std::isfinite(value)) {
        return;
    }
    // The automatic flag is cleared only after the value has passed the tests, so a refused limit
    // leaves both the flag and the old number alone.
    if (isMax) {
        ChartAxisDisableAutoMax(a);
        a->maximum = value;
    } else {
        ChartAxisDisableAutoMin(a);
        a->minimum = value;
    }
}

void ReadScaling(XmlReader* r, ChartAxis* a) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"logBase", u"max", u"min"};
    Walk(r, u"scaling", kTable, [&](i32 i) {
        const char16_t* v = Val(r);
        switch (i) {
            case 0: XmlSkipElement(r, u"extLst"); break;
            case 1:
                // Only base 10 makes the axis logarithmic; another base leaves it linear. The
                // schema puts logBase before max and min, so SetLimit finds the scale already set.
                if (Is(v, u"10")) ChartAxisEnableLogScale(a);
                break;
            case 2:
                if (v != nullptr) SetLimit(a, XmlParseNumber(v), 1);
                break;
            case 3:
                if (v != nullptr) SetLimit(a, XmlParseNumber(v), 0);
                break;
        }
    });
}

i32 TickFromName(const char16_t* v, i32 fallback) {
    static constexpr NameCode kTicks[] = {
        {u"cross", TickAcross}, {u"in", TickInside}, {u"none", TickNone}, {u"out", TickOutside}};
    return CodeOf(kTicks, v, fallback);
}

// A "catAx" (isValue 0) or "valAx" (isValue 1).  Units and intervals that
// are not positive are not taken: the axis keeps its automatic unit.
void ReadAxis(const ChartRead& c, ChartAxis* a, i32 isValue) {
    static constexpr const char16_t* kTable[] = {
        u"extLst",        u"majorGridlines", u"majorTickMark", u"majorUnit", u"minorGridlines",
        u"minorTickMark", u"minorUnit",      u"scaling",       u"spPr",      u"tickLblPos",
        u"tickLblSkip",   u"tickMarkSkip",   u"title",         u"txPr"};
    static constexpr const char16_t* kShape[] = {u"ln"};
    static constexpr NameCode kLabelPositions[] = {
        {u"high", TickLabelHigh}, {u"low", TickLabelLow}, {u"nextTo", TickLabelNextToAxis}, {u"none", TickLabelNone}};
    XmlReader* r = c.r;
    // Must be the name of the element just entered, since the walk ends only at that end tag; the
    // wrong one would run on past the axis.
    const char16_t* self = isValue ? u"valAx" : u"catAx";
    Walk(r, self, kTable, [&](i32 i) {
        const char16_t* v = Val(r);
        switch (i) {
            case 0: XmlSkipElement(r, u"extLst"); break;
            // Gridlines have an spPr of their own. Were they not handed to their reader, that spPr
            // would be met below as case 8 and change the axis line.
            case 1: ReadGridline(r, u"majorGridlines", c.theme, &a->majorGridline); break;
            case 2: a->majorTick = TickFromName(v, a->majorTick); break;
            case 3:
                // Only a value axis has a numeric unit. The automatic unit is switched off
                // together with storing the new one, so a zero or negative unit leaves both
                // untouched.
                if (isValue && v != nullptr && XmlParseNumber(v) > 0) {
                    ChartAxisDisableAutoMajor(a);
                    a->majorUnit = XmlParseNumber(v);
                }
                break;
            case 4: ReadGridline(r, u"minorGridlines", c.theme, &a->minorGridline); break;
            case 5: a->minorTick = TickFromName(v, a->minorTick); break;
            case 6:
                if (isValue && v != nullptr && XmlParseNumber(v) > 0) {
                    ChartAxisDisableAutoMinor(a);
                    a->minorUnit = XmlParseNumber(v);
                }
                break;
            case 7:
                // Limits and logarithmic scale are taken for value axes only; for a category axis
                // the scaling has no effect.
                if (isValue) ReadScaling(r, a);
                break;
            case 8:
                // Only the line is of use here; a fill given directly in the axis shape is
                // ignored.
                Walk(r, u"spPr", kShape, [&](i32) {
                    ReadPlainLine(r, c.theme, &a->axisLine.style, &a->axisLine.colour, &a->axisLine.weight);
                });
                break;
            case 9:
                // The label position is kept, so that labels a file hides
                // stay hidden.
                a->labelPosition = CodeOf(kLabelPositions, v, a->labelPosition);
                break;
            case 10:
                // The interval counts categories, so values below 1 are refused and the axis keeps
                // what it had.
                if (!isValue && v != nullptr && XmlParseInt(v) >= 1) a->labelInterval = XmlParseInt(v);
                break;
            case 11:
                if (!isValue && v != nullptr && XmlParseInt(v) >= 1) a->tickInterval = XmlParseInt(v);
                break;
            case 12:
                ReadTitle(r, c.theme, isValue ? TitleValueAxis : TitleCategoryAxis,
                          {&a->titleText, &a->titleFont, &a->titleRuns});
                break;
            case 13: {
                i32 f = ReadTextPropsFont(r, c.theme);
                // The label colour is kept apart from the font, so it has to follow it: the font's
                // automatic colour becomes the chart's automatic colour, and any other is copied
                // as a palette index. The index is checked against the font list before use.
                if (f >= 0) {
                    a->labelFont = f;
                    const Workbook* b = BookAt(CurrentBook);
                    u32 colour = b != nullptr && f < b->fonts.count ? b->fonts.data[f]->colour : FontColourAuto;
                    a->labelColour = colour == FontColourAuto ? ChartAutoColour : i32(colour);
                }
                break;
            }
        }
    });
}

// --- series -----------------------------------------------------------------

enum SeriesKind { SerArea, SerBar, SerBubble, SerDoughnut, SerLine, SerPie, SerRadar, SerScatter };

// Gives back the token bytes and resets the counts as well, so that a zero tokenBytes reliably
// means "no formula" to SetNameText.
void ClearTokens(TokenArray* t) {
    ByteBufClear(&t->bytes, 1);
    *t = TokenArray{};
}

// A reference formula of the package.  A text that is not a formula would
// come back as a text constant; for a series that is no data, so it is
// dropped.
void ReadRefFormula(XmlReader* r, TokenArray* target, const StrArray* books) {
    StrBuf text{};
    XlsxReadElementText(r, u"f", &text);
    const char16_t* f = StrBufCStr(&text);
    // Emptied even if the element turns out to be blank, so a formula from an earlier element does
    // not survive.
    ClearTokens(target);
    if (f != nullptr && f[0] != 0) {
        XlsxCompileFormula(f, target, {.externBooks = books});
        // Tells an intended string from a fallen-back one: "Sales" written in quotes, with or
        // without the equals sign, may compile to a text constant, while the same word without
        // quotes is dropped.
        i32 quoted = f[0] == u'"' || (f[0] == u'=' && f[1] == u'"');
        // The length is tested first because an empty result has no first token to look at.
        if (target->tokenBytes > 0 && target->bytes.data[0] == tStr && !quoted) ClearTokens(target);
    }
    StrBufClear(&text, 1);
}

// A "numRef" or "strRef" of series data: its formula; the cache is not read.
void ReadDataRef(XmlReader* r, const char16_t* self, TokenArray* target, const StrArray* books) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"f", u"numCache", u"strCache"};
    Walk(r, self, kTable, [&](i32 i) {
        switch (i) {
            case 1: ReadRefFormula(r, target, books); break;
            case 0: XmlSkipElement(r, u"extLst"); break;
            // Serves both caches; the first letter of the name decides which of the two end tags
            // the skip has to find.
            default: XmlSkipElement(r, XmlNodeName(r)[0] == u'n' ? u"numCache" : u"strCache"); break;
        }
    });
}

// The right double quotation mark is treated like the plain one and doubled inside string
// constants.
i32 IsQuoteChar(char16_t c) { return c == u'"' || c == 0x201D; }

// Literal points into an array constant, in document order.
void ReadLiteral(XmlReader* r, const char16_t* self, TokenArray* target, i32 strings) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"pt"};
    static constexpr const char16_t* kPoint[] = {u"v"};
    StrArray points{};
    // Point indexes and the point count are not read, so a gap in the numbering closes up: points
    // 0 and 5 become the first and second elements.
    i32 ended = Walk(r, self, kTable, [&](i32 i) {
        if (i == 0) {
            XmlSkipElement(r, u"extLst");
            return;
        }
        StrBuf v{};
        // A point without a "v" leaves the buffer empty and still adds an empty text, so it keeps
        // its place in the list.
        Walk(r, u"pt", kPoint, [&](i32) { XlsxReadElementText(r, u"v", &v); });
        char16_t* copy = nullptr;
        XlsxSetText(&copy, StrBufCStr(&v) != nullptr ? StrBufCStr(&v) : u"");
        // On success the list owns the copy and frees it at the end; on failure it has to be freed
        // here.
        if (copy != nullptr && !StrArrayAppend(&points, copy)) FreeBlock(&copy);
        StrBufClear(&v, 1);
    });
    // Points of an unfinished element are thrown away and target keeps what it had.
    if (ended) {
        StrBuf text{};
        // The points go back through the formula compiler as text. With a comma as the list
        // separator, 1, 2 and 3 make ={1,2,3}.
        StrBufAppend(&text, u"={");
        for (i32 i = 0; i < points.count; ++i) {
            if (i > 0) StrBufAppendChar(&text, ListSeparator);
            const char16_t* p = points.data[i];
            if (!strings) {
                StrBufAppend(&text, p);
                continue;
            }
            StrBufAppendChar(&text, u'"');
            for (; *p != 0; ++p) {
                StrBufAppendChar(&text, *p);
                // A quote inside the text is doubled so that it does not close the constant: a"b
                // is written as "a""b".
                if (IsQuoteChar(*p)) StrBufAppendChar(&text, *p);
            }
            StrBufAppendChar(&text, u'"');
        }
        StrBufAppendChar(&text, u'}');
        const Workbook* b = BookAt(CurrentBook);
        ClearTokens(target);
        CompileFormula({0, CurrentBook, b != nullptr ? b->activeSheet : 0, 0, 0, 1}, StrBufCStr(&text), 'R', target,
                       {.arrayFormula = 0, .addinForm = 0, .exactNumbers = 1});
        StrBufClear(&text, 1);
    }
    StrArrayFree(&points, 1);
}

// "cat", "xVal" (both read string literals too), "val", "yVal", "bubbleSize".
void ReadDataSource(XmlReader* r, const char16_t* self, TokenArray* target, const StrArray* books, i32 numbersOnly) {
    static constexpr const char16_t* kTable[] = {u"numLit", u"numRef", u"strLit", u"strRef"};
    // A multi-level category reference is not in the table and nothing inside it matches, so it
    // leaves target unchanged.
    Walk(r, self, kTable, [&](i32 i) {
        switch (i) {
            case 0: ReadLiteral(r, u"numLit", target, 0); break;
            case 1: ReadDataRef(r, u"numRef", target, books); break;
            case 2:
                if (!numbersOnly) ReadLiteral(r, u"strLit", target, 1);
                break;
            case 3:
                if (!numbersOnly) ReadDataRef(r, u"strRef", target, books);
                break;
        }
    });
}

void SetNameText(TokenArray* name, const char16_t* text) {
    // Text is taken only while there is no formula, so a compiled reference wins over its cached
    // text, and an earlier text over a later one.
    if (name->tokenBytes == 0) BuildStringFormula(text != nullptr ? text : u"", name);
}

void ReadSeriesName(XmlReader* r, ChartSeries* s, const StrArray* books) {
    static constexpr const char16_t* kTable[] = {u"strRef", u"v"};
    static constexpr const char16_t* kRef[] = {u"extLst", u"f", u"strCache"};
    static constexpr const char16_t* kCache[] = {u"extLst", u"pt"};
    static constexpr const char16_t* kPoint[] = {u"v"};
    Walk(r, u"tx", kTable, [&](i32 i) {
        if (i == 1) {
            StrBuf v{};
            XlsxReadElementText(r, u"v", &v);
            SetNameText(&s->nameFormula, StrBufCStr(&v));
            StrBufClear(&v, 1);
            return;
        }
        // The schema puts the formula before the cache. The cached points therefore matter only
        // when the formula was empty or was dropped; the series then keeps its visible name as
        // constant text.
        Walk(r, u"strRef", kRef, [&](i32 k) {
            if (k == 0) {
                XmlSkipElement(r, u"extLst");
            } else if (k == 1) {
                ReadRefFormula(r, &s->nameFormula, books);
            } else {
                Walk(r, u"strCache", kCache, [&](i32 m) {
                    if (m == 0) {
                        XmlSkipElement(r, u"extLst");
                        return;
                    }
                    Walk(r, u"pt", kPoint, [&](i32) {
                        StrBuf v{};
                        XlsxReadElementText(r, u"v", &v);
                        SetNameText(&s->nameFormula, StrBufCStr(&v));
                        StrBufClear(&v, 1);
                    });
                });
            }
        });
    });
}

void ReadSeriesLine(XmlReader* r, ChartSeries* s, const ThemeColourArray* theme) {
    // The field's type differs from the one ReadPlainLine writes through, hence the detour by a
    // local. It starts with the present value so that a line without a dash or noFill keeps its
    // pattern.
    i32 style = i32(s->linePattern);
    ReadPlainLine(r, theme, &style, &s->lineColour, &s->lineWeight);
    s->linePattern = u32(style);
}

// A series "spPr": its line, and for the kinds with a fill its fill.
void ReadSeriesShape(XmlReader* r, ChartSeries* s, const ThemeColourArray* theme, i32 hasFill) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"ln", u"solidFill"};
    // The line's solidFill is consumed by its own reader, so case 2 sees only the fill of the
    // shape.
    Walk(r, u"spPr", kTable, [&](i32 i) {
        switch (i) {
            case 0: XmlSkipElement(r, u"extLst"); break;
            case 1: ReadSeriesLine(r, s, theme); break;
            case 2:
                if (hasFill) s->fillColour = ReadColour(r, u"solidFill", theme);
                break;
        }
    });
}

// A c:dPt: the point's own fill, the points before it taking the series'
// (read before it, as c:spPr comes first).  A point that names no index
// gives its fill to the whole series.
void ReadDataPoint(XmlReader* r, ChartSeries* s, const ThemeColourArray* theme, i32 hasFill) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"idx", u"spPr"};
    static constexpr const char16_t* kShape[] = {u"extLst", u"noFill", u"solidFill"};
    // The automatic colour doubles as the mark for "no fill was given": a point that ends with it
    // changes nothing.
    i32 index = -1, fill = ChartAutoColour;
    Walk(r, u"dPt", kTable, [&](i32 i) {
        if (i == 0) {
            XmlSkipElement(r, u"extLst");
        } else if (i == 1) {
            if (const char16_t* v = Val(r)) index = XmlParseInt(v);
        } else {
            Walk(r, u"spPr", kShape, [&](i32 k) {
                if (k == 0)
                    XmlSkipElement(r, u"extLst");
                else if (k == 1)
                    fill = ChartNoColour;
                else
                    fill = ReadColour(r, u"solidFill", theme);
            });
        }
    });
    // Decided only after the walk, so the element is consumed for every kind of series, including
    // those whose points take no fill.
    if (!hasFill || fill == ChartAutoColour) return;
    if (index < 0)
        s->fillColour = fill;
    else
        SetSeriesPointFill(s, index, fill);
}

void ReadMarker(XmlReader* r, ChartSeries* s, const ThemeColourArray* theme) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"size", u"spPr", u"symbol"};
    static constexpr const char16_t* kShape[] = {u"extLst", u"ln", u"solidFill"};
    static constexpr const char16_t* kLine[] = {u"noFill", u"solidFill"};
    // "none" and "picture" both mean no marker here. A name that is not listed, such as "auto",
    // keeps the type the series already had.
    static constexpr NameCode kSymbols[] = {{u"circle", 8}, {u"dash", 7},     {u"diamond", 2}, {u"dot", 6},
                                            {u"none", 0},   {u"picture", 0},  {u"plus", 9},    {u"square", 1},
                                            {u"star", 5},   {u"triangle", 3}, {u"x", 4}};
    Walk(r, u"marker", kTable, [&](i32 i) {
        const char16_t* v = Val(r);
        switch (i) {
            case 0: XmlSkipElement(r, u"extLst"); break;
            case 1:
                // The size is in whole points: "5" becomes 100 twips.
                if (v != nullptr) s->markerSize = PointsToTwips(XmlParseInt(v));
                break;
            case 2:
                Walk(r, u"spPr", kShape, [&](i32 k) {
                    if (k == 0) {
                        XmlSkipElement(r, u"extLst");
                    } else if (k == 1) {
                        // A marker line without a fill gets the palette entry nearest to black,
                        // not the earlier colour; only noFill leaves the foreground as it was.
                        i32 noFill = 0, colour = i32(NearestIndexOfRgb(0)), seen = 0;
                        Walk(r, u"ln", kLine, [&](i32 m) {
                            if (m == 0)
                                noFill = 1;
                            else {
                                colour = ReadColour(r, u"solidFill", theme);
                                seen = 1;
                            }
                        });
                        (void)seen;
                        if (!noFill) s->markerForeground = colour;
                    } else {
                        s->markerBackground = ReadColour(r, u"solidFill", theme);
                    }
                });
                break;
            case 3: s->markerType = CodeOf(kSymbols, v, s->markerType); break;
        }
    });
}

i32 LabelPositionFromName(const char16_t* v) {
    static constexpr NameCode kPositions[] = {{u"b", 6}, {u"bestFit", 9}, {u"ctr", 3}, {u"inBase", 4}, {u"inEnd", 2},
                                              {u"l", 7}, {u"outEnd", 1},  {u"r", 8},   {u"t", 5}};
    // -1 lets the caller keep the earlier position for a missing or unknown name.
    return CodeOf(kPositions, v, -1);
}

// "dLbls" of a series, or plot-wide (series null): nothing is stored then.
void ReadDataLabels(XmlReader* r, const ThemeColourArray* theme, ChartSeries* s) {
    static constexpr const char16_t* kTable[] = {
        u"dLblPos", u"extLst", u"showBubbleSize", u"showCatName", u"showPercent", u"showVal", u"txPr"};
    // All start as off, so a label element that omits a flag turns that part off for the series.
    i32 flags[4] = {0, 0, 0, 0}; // value, category, percentage, bubble size
    i32 position = -1, font = -1;
    // Labels of single points are not in the table, so their settings are met by this same walk.
    // The schema puts them before the group's own settings, which then overwrite the same
    // variables.
    i32 ended = Walk(r, u"dLbls", kTable, [&](i32 i) {
        const char16_t* v = Val(r);
        switch (i) {
            case 0: {
                i32 p = LabelPositionFromName(v);
                if (p >= 0) position = p;
                break;
            }
            case 1: XmlSkipElement(r, u"extLst"); break;
            case 2:
                if (v != nullptr) flags[3] = XmlParseBool(v);
                break;
            case 3:
                if (v != nullptr) flags[1] = XmlParseBool(v);
                break;
            case 4:
                if (v != nullptr) flags[2] = XmlParseBool(v);
                break;
            case 5:
                if (v != nullptr) flags[0] = XmlParseBool(v);
                break;
            case 6: {
                i32 f = ReadTextPropsFont(r, theme);
                if (f >= 0) font = f;
                break;
            }
        }
    });
    // The results are gathered in locals and stored only after a complete read, so a cut-off
    // element leaves the series as it was.
    if (!ended || s == nullptr) return;
    s->labelShowsValue = u32(flags[0]);
    s->labelShowsCategory = u32(flags[1]);
    s->labelShowsPercentage = u32(flags[2]);
    s->labelShowsBubbleSize = u32(flags[3]);
    // The field is unsigned, so -1 must not reach it; the same holds for the font below.
    if (position >= 0) s->labelPosition = u32(position);
    if (font >= 0) s->labelFont = u32(font);
}

void ReadSeries(const ChartRead& c, SeriesKind kind) {
    static constexpr const char16_t* kTable[] = {u"bubbleSize", u"cat", u"dLbls", u"dPt", u"extLst", u"marker",
                                                 u"spPr",       u"trendline", u"tx", u"val", u"xVal", u"yVal"};
    XmlReader* r = c.r;
    ChartSeries* s = NewChartSeries();
    // From the append on, the chart's list owns the series. If it cannot be added, the element is
    // skipped and the chart is read on without it.
    if (s == nullptr || !ChartSeriesArrayAppend(&c.chart->series, s)) {
        FreeChartSeries(&s);
        XmlSkipElement(r, u"ser");
        return;
    }
    // Set before the element is read, so that a series without label text properties still refers
    // to a font; ReadDataLabels replaces it when it finds one.
    s->labelFont = u32(InternFontVariant(CurrentBook, 0, 200));
    // Scatter and bubble series name their data xVal and yVal, the others cat and val; both pairs
    // end in the same two formulas, categories and values.
    const i32 xy = kind == SerBubble || kind == SerScatter;
    const i32 hasFill = kind == SerArea || kind == SerBar || kind == SerBubble;
    const i32 hasLine = kind != SerPie && kind != SerDoughnut;
    const i32 hasMarker = kind == SerLine || kind == SerRadar || kind == SerScatter;
    Walk(r, u"ser", kTable, [&](i32 i) {
        switch (i) {
            case 0:
                if (kind == SerBubble) ReadDataSource(r, u"bubbleSize", &s->sizesFormula, c.books, 1);
                break;
            case 1:
                if (!xy) ReadDataSource(r, u"cat", &s->categoriesFormula, c.books, 0);
                break;
            case 2: ReadDataLabels(r, c.theme, s); break;
            // Wider than hasFill: pie and doughnut series have neither a series fill nor a line
            // here, but their points do take fills. For a line series both parts are 0 and the
            // point's fill is ignored.
            case 3: ReadDataPoint(r, s, c.theme, hasFill || !hasLine); break;
            case 4: XmlSkipElement(r, u"extLst"); break;
            case 5:
                if (hasMarker) ReadMarker(r, s, c.theme);
                break;
            case 6:
                // For pie and doughnut the series' own shape is not read at all.
                if (hasLine) ReadSeriesShape(r, s, c.theme, hasFill);
                break;
            case 7:
                // A trend line's own lines are not the series' lines.
                if (kind == SerLine) XmlSkipElement(r, u"trendline");
                break;
            case 8: ReadSeriesName(r, s, c.books); break;
            case 9:
                if (!xy) ReadDataSource(r, u"val", &s->valuesFormula, c.books, 1);
                break;
            case 10:
                if (xy) ReadDataSource(r, u"xVal", &s->categoriesFormula, c.books, 0);
                break;
            case 11:
                if (xy) ReadDataSource(r, u"yVal", &s->valuesFormula, c.books, 1);
                break;
        }
    });
}

// --- plot kinds -------------------------------------------------------------

struct PlotKind {
    const char16_t* name;
    // The starting type; for bars, the barDir element may still change it.
    i32 type;
    SeriesKind series;
};

void ReadPlotKind(const ChartRead& c, const PlotKind& k) {
    static constexpr const char16_t* kTable[] = {u"barDir",         u"bubbleScale",    u"dLbls",
                                                 u"extLst",         u"grouping",       u"ser",
                                                 u"showNegBubbles", u"sizeRepresents", u"varyColors"};
    static constexpr NameCode kBarGrouping[] = {
        {u"clustered", 3}, {u"percentStacked", 2}, {u"stacked", 1}, {u"standard", 0}};
    static constexpr NameCode kGrouping[] = {{u"percentStacked", 2}, {u"stacked", 1}, {u"standard", 0}};
    XmlReader* r = c.r;
    Chart* chart = c.chart;
    // Set before the walk so that barDir can refine it. When a plot area holds several kinds,
    // their series gather in one list and the type of the last kind stays for the whole chart.
    chart->type = k.type;
    const i32 bar = k.series == SerBar, bubble = k.series == SerBubble;
    Walk(r, k.name, kTable, [&](i32 i) {
        const char16_t* v = Val(r);
        switch (i) {
            case 0:
                // A missing or unknown direction leaves the column type that the bar row of the
                // kinds table gives.
                if (bar && Is(v, u"bar")) chart->type = ChartBar;
                if (bar && Is(v, u"col")) chart->type = ChartColumn;
                break;
            case 1:
                if (bubble && v != nullptr) chart->bubbleScale = XmlParseInt(v);
                break;
            // Plot-wide labels have no place in the chart; the null series makes the reader
            // consume them and store nothing.
            case 2: ReadDataLabels(r, c.theme, nullptr); break;
            case 3: XmlSkipElement(r, u"extLst"); break;
            case 4:
                // "clustered" is known for bars only; areas and lines take the other three names,
                // and the remaining kinds ignore the element.
                if (bar)
                    chart->grouping = CodeOf(kBarGrouping, v, chart->grouping);
                else if (k.series == SerArea || k.series == SerLine)
                    chart->grouping = CodeOf(kGrouping, v, chart->grouping);
                break;
            case 5: ReadSeries(c, k.series); break;
            case 6:
                if (bubble && v != nullptr) chart->bubbleShowNegative = XmlParseBool(v);
                break;
            case 7:
                // The value "w" stands for the width of the bubble and gives 2; any other text is
                // taken as the area and gives 1.
                if (bubble && v != nullptr) chart->bubbleSizeRepresents = _wcsicmp(v, u"w") == 0 ? 2 : 1;
                break;
            case 8:
                if (v != nullptr) chart->varyColors = XmlParseBool(v);
                break;
        }
    });
}

void ReadPlotArea(const ChartRead& c) {
    static constexpr const char16_t* kTable[] = {u"areaChart",     u"barChart",     u"bubbleChart", u"catAx",
                                                 u"doughnutChart", u"extLst",       u"lineChart",   u"pieChart",
                                                 u"radarChart",    u"scatterChart", u"spPr",        u"valAx"};
    // Subscripted by the position in kTable, so both must keep the same order. The empty rows 3
    // and 5 hold the places of catAx and extLst, which have cases of their own; the table ends
    // before spPr and valAx for the same reason.
    static constexpr PlotKind kKinds[] = {{u"areaChart", ChartArea, SerArea},
                                          {u"barChart", ChartColumn, SerBar},
                                          {u"bubbleChart", ChartBubble, SerBubble},
                                          {},
                                          {u"doughnutChart", ChartDoughnut, SerDoughnut},
                                          {},
                                          {u"lineChart", ChartLine, SerLine},
                                          {u"pieChart", ChartPie, SerPie},
                                          {u"radarChart", ChartRadar, SerRadar},
                                          {u"scatterChart", ChartScatter, SerScatter}};
    i32 axes = 0;
    Walk(c.r, u"plotArea", kTable, [&](i32 i) {
        switch (i) {
            case 3:
            case 11: {
                // Axes fill the three slots in document order; a fourth one
                // (a secondary pair) is read and dropped.
                const i32 isValue = i == 11;
                if (axes < 3) {
                    ReadAxis(c, &c.chart->axes[axes], isValue);
                } else {
                    // A dropped axis still has to be read by an axis reader: passed over, its spPr
                    // would be met by this walk and taken for that of the plot area. It is cleared
                    // afterwards because the reading may have given it a title text and runs.
                    ChartAxis spare{};
                    InitChartAxis(&spare);
                    ReadAxis(c, &spare, isValue);
                    ClearChartAxis(&spare);
                }
                ++axes;
                break;
            }
            case 5: XmlSkipElement(c.r, u"extLst"); break;
            case 10: ReadAreaShape(c.r, u"spPr", c.theme, &c.chart->innerLine, &c.chart->innerFill); break;
            default: ReadPlotKind(c, kKinds[i]); break;
        }
    });
}

void ReadChartElement(const ChartRead& c) {
    static constexpr const char16_t* kTable[] = {u"extLst", u"legend", u"plotArea", u"title"};
    Walk(c.r, u"chart", kTable, [&](i32 i) {
        switch (i) {
            case 0: XmlSkipElement(c.r, u"extLst"); break;
            case 1: ReadLegend(c); break;
            // Consumes the axes with their titles, so the "title" met in this walk is the chart's
            // own.
            case 2: ReadPlotArea(c); break;
            case 3:
                ReadTitle(c.r, c.theme, TitleChart, {&c.chart->titleText, &c.chart->titleFont, &c.chart->titleRuns});
                break;
        }
    });
}

// 1 when the element was read to its end tag.
i32 ReadChartSpace(const ChartRead& c) {
    // Chart-wide text properties are not listed, so a font given there has no effect on the chart.
    static constexpr const char16_t* kTable[] = {u"chart", u"externalData", u"spPr"};
    return Walk(c.r, u"chartSpace", kTable, [&](i32 i) {
        switch (i) {
            case 0: ReadChartElement(c); break;
            case 1: XmlSkipElement(c.r, u"externalData"); break;
            case 2: ReadAreaShape(c.r, u"spPr", c.theme, &c.chart->outerLine, &c.chart->outerFill); break;
        }
    });
}

} // namespace

i32 ChartLineWeightFromEmu(const char16_t* value) {
    // A point is 12700 units, so the limits are 2.5, 1.5 and about 0.625 points. A 0.75-point line
    // (9525) gives 0, a 2-point line (25400) gives 1, a 3-point line (38100) gives 2, and a
    // thinner one such as 3175 gives -1.
    i32 w = XmlParseInt(value);
    return w >= 31750 ? 2 : w >= 19050 ? 1 : w >= 7937 ? 0 : -1;
}

i32 XlsxReadChartPart(ZipArchive* a, XmlReader* r, const char16_t* target, Chart* chart, const StrArray* books,
                      const ThemeColourArray* theme) {
    if (chart == nullptr || target == nullptr) return 0;
    // Nothing has been opened when this fails, so there is no part to close.
    if (!XlsxOpenTargetPart(a, r, target)) return 0;
    const ChartRead c{r, books, theme, chart};
    i32 complete = 0;
    // Runs to the end of the input even after the chart has been read, so an error behind the root
    // element still makes the read fail.
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind == XmlKindStartTag && XlsxNameIs(XmlNodeName(r), u"chartSpace")) complete = ReadChartSpace(c);
    }
    // Done for a partly read chart too, so the caller gets a settled chart even when the result is
    // 0.
    SettleReadChart(chart);
    // Taken while the part is still open, before the close that follows.
    i32 ok = complete && !r->error;
    ZipClosePart(a);
    return ok;
}

// Makes the chart's colour rule available to other readers: the input must stand on the start tag
// of self, and is on its end tag afterwards.
i32 XlsxReadColourIndex(XmlReader* r, const char16_t* self, const ThemeColourArray* theme) {
    return ReadColour(r, self, theme);
}

u32 XlsxReadShapeColour(XmlReader* r, const char16_t* self, const ThemeColourArray* theme) {
    // Must start as -1, because an element without a colour child leaves it unwritten; such an
    // element then gives plain black.
    i32 legacy = -1;
    const u32 rgb = ReadRgb(r, self, theme, &legacy);
    if (legacy == -2) return ShapeColourAutomatic;
    // An exact palette entry is kept as an index and not as a colour: index 12 gives 0x0800000C.
    if (legacy >= 0) return 0x08000000u + u32(legacy);
    // Exchanges red and blue to reach the COLORREF layout: 0xFF8000 becomes 0x0080FF.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
