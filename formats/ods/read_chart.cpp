// The chart of an embedded chart object: its content part (for example
// "Object 1/content.xml") read into the Chart of the frame's object.  The
// chart's data stay in the cells: the series name the cells of the sheet,
// and the object's own table is not read.
#include "formats/ods/odsread.h"

#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <cmath>
#include <cstring>

namespace {

// Turns a chart's content part into the caller's Chart in one forward pass of the shared XML
// reader. OdsReadChartObject gives the automatic styles to ReadStyles and the chart element to
// ReadChartElement, which goes down through the plot area to axes, series and data points. These
// readers consume the tokens up to their own end tag, so the caller can carry on from there.
// Styles are found by name in ChartRead, so they have to be read before the elements that name
// them. The chart's type has to be settled before axes and series, which branch on it, and the x
// axis leaves its categories in ChartRead for series that bring none.
enum : i32 {
    CsName = 0,
    CsFill,
    CsFillColour,
    CsStroke,
    CsStrokeColour,
    CsStrokeWidth,
    CsVertical,
    CsLogarithmic,
    CsMinimum,
    CsMaximum,
    CsIntervalMajor,
    CsSymbolType,
    CsSymbolName,
    CsDataLabelNumber,
    CsDataLabelText,
    CsLabelPosition,
    CsIntervalMinor,
    CsSymbolHeight,
    CsTickMajorInner,
    CsTickMajorOuter,
    CsTickMinorInner,
    CsTickMinorOuter,
    CsColour,
    CsFontFamily,
    CsFontName,
    CsFontSize,
    CsFontStyle,
    CsLineThrough,
    CsFontWeight,
    CsUnderline,
    CsStacked,
    CsPercentage,
    // Sizes both kStyleAttrs and ChartStyle::fields. A new field goes before it, with its
    // attribute name at the same position in kStyleAttrs; otherwise values land under the wrong
    // key.
    CsFieldCount
};
// clang-format off
constexpr const char16_t* kStyleAttrs[CsFieldCount] = {
    nullptr, u"fill", u"fill-color", u"stroke", u"stroke-color", u"stroke-width", u"vertical", u"logarithmic",
    u"minimum", u"maximum", u"interval-major", u"symbol-type", u"symbol-name", u"data-label-number",
    u"data-label-text", u"label-position", u"interval-minor-divisor", u"symbol-height",
    u"tick-marks-major-inner", u"tick-marks-major-outer", u"tick-marks-minor-inner", u"tick-marks-minor-outer",
    u"color", u"font-family", u"font-name", u"font-size", u"font-style", u"text-line-through-style",
    u"font-weight", u"text-underline-style", u"stacked", u"percentage",
};
// clang-format on

struct ChartStyle {
    // Indexed by the Cs constants. Null means the style does not give the value, which the code
    // below tells apart from a value given as "none" or "false". The strings belong to the record
    // and are freed at the end of OdsReadChartObject.
    char16_t* fields[CsFieldCount];
};

// The state of one chart's read, handed down to the element readers. The chart and the OdsRead
// belong to the caller; the styles and the categories are released when the read ends.
struct ChartRead {
    OdsRead* rd;
    Chart* chart;
    GrowArray<ChartStyle> styles;
    TokenArray categories; // of the plot area's x axis
};

// A linear search in which the first of two styles with one name wins. A null name gives null, so
// callers pass an attribute straight in. The result points into the growable array, so it must not
// be held across an append; the element readers keep it in locals while no style is being added.
const ChartStyle* FindStyle(const ChartRead* c, const char16_t* name) {
    if (name == nullptr) return nullptr;
    for (i32 i = 0; i < c->styles.count; ++i)
        if (c->styles.data[i].fields[CsName] != nullptr && wcscmp(c->styles.data[i].fields[CsName], name) == 0)
            return &c->styles.data[i];
    return nullptr;
}

// A missing style and a missing field both give null, so one test covers the two cases.
const char16_t* Field(const ChartStyle* s, i32 k) { return s != nullptr ? s->fields[k] : nullptr; }

// Gathers the attributes of all the property elements inside a style into one flat record,
// whichever element they stand on. Later code therefore cannot tell a text property from a graphic
// one except by its key.
void ReadStyles(ChartRead* c) {
    XmlReader* r = c->rd->xml;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"automatic-styles")) return;
        if (kind != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"style")) continue;
        ChartStyle s{};
        // Has to be read here, while the reader still stands on the style's start tag; the inner
        // loop moves it on.
        SetWideString(&s.fields[CsName], OdsAttr(r, u"name"));
        for (;;) {
            i32 k = XmlNextToken(r);
            if (OdsIsEndOf(r, k, u"style")) break;
            if (k != XmlKindStartTag) continue;
            // A later property element's value takes the place of an
            // earlier one's.
            for (i32 f = 1; f < CsFieldCount; ++f) {
                // The loop starts at 1 because the entry for CsName is null: the name comes from
                // the style element itself.
                const char16_t* v = OdsAttr(r, kStyleAttrs[f]);
                if (v == nullptr) continue;
                // Without this the block of the earlier value would be lost when the slot is set
                // again.
                FreeBlock(&s.fields[f]);
                SetWideString(&s.fields[f], v);
            }
        }
        // The record is appended by value, so on success the array's copy owns the strings and s
        // must not free them. On failure they still belong to s and are released here.
        if (!GrowArrayAppend(&c->styles, s))
            for (char16_t*& f : s.fields) FreeBlock(&f);
    }
}

// A missing stroke counts as solid (0) and "dash" gives 1. "none" and words not listed here both
// give ChartLineNone.
i32 LineStyleOf(const char16_t* stroke) {
    if (stroke == nullptr) return 0;
    if (wcscmp(stroke, u"solid") == 0) return 0;
    if (wcscmp(stroke, u"dash") == 0) return 1;
    return ChartLineNone;
}

// Converts to EMU (914400 to the inch) and picks the nearest of four weights. The limits lie
// midway between 0.25, 1, 2 and 3 points: a 1 pt line is 12700 EMU and gives 0, 2 pt is 25400 and
// gives 1, 3 pt is 38100 and gives 2, and 0.5 pt is 6350 and gives -1.
i32 LineWeightOf(const char16_t* width) {
    const double emu = OdsParseLength(width) * 914400 + 0.5;
    return emu < 7937 ? -1 : emu < 19050 ? 0 : emu < 31750 ? 1 : 2;
}

// Overwrites just the parts the style gives, so whatever the caller's line held before stays as
// the default.
void ApplyLine(const ChartRead* c, const ChartStyle* s, ChartLineFormat* line) {
    if (s == nullptr) return;
    if (s->fields[CsStroke] != nullptr) line->style = LineStyleOf(s->fields[CsStroke]);
    if (s->fields[CsStrokeWidth] != nullptr) line->weight = LineWeightOf(s->fields[CsStrokeWidth]);
    if (s->fields[CsStrokeColour] != nullptr) line->colour = OdsExactColour(c->rd->book, s->fields[CsStrokeColour]);
}

// "none" wins even when a colour is given beside it. A style without either, or no style at all,
// gives ChartAutoFill, so callers that want to keep an existing fill test the style first.
i32 FillOf(const ChartRead* c, const ChartStyle* s) {
    if (Field(s, CsFill) != nullptr && wcscmp(Field(s, CsFill), u"none") == 0) return ChartNoColour;
    if (Field(s, CsFillColour) != nullptr) return OdsExactColour(c->rd->book, Field(s, CsFillColour));
    return ChartAutoFill;
}

// Whether a style says a fill of its own: none, or a colour.
i32 GivesFill(const ChartStyle* s) {
    // Asked before FillOf where the fallback is a fill the caller already has and not
    // ChartAutoFill. The two conditions have to stay in step with the ones in FillOf.
    return Field(s, CsFillColour) != nullptr || (Field(s, CsFill) != nullptr && wcscmp(Field(s, CsFill), u"none") == 0);
}

// A cell-range address: two cells of one sheet become one 3-D area.
void ParseRange(ChartRead* c, const char16_t* text, TokenArray* tokens) {
    // Null or empty text leaves the array as initialised here, with no tokens; ReadSeries takes a
    // length of 0 to mean that no range was given.
    InitTokenArray(tokens);
    if (text == nullptr || text[0] == 0) return;
    OdsCompileAddress(c->rd, text, tokens);
    const u8* t = tokens->bytes.data;
    const u8 ref3d = tRef3d & TokBaseBits;
    // The expected form is 19 bytes: a 9-byte 3-D reference at 0, another at 9 and the range
    // operator at 18. Within a reference the token is followed by two bytes of sheet, four of row
    // and two of column. The length is tested first so that the other bytes exist when they are
    // read. Other formulas stay as they were compiled.
    if (tokens->tokenBytes != 19 || (t[0] & TokBaseBits) != ref3d || (t[9] & TokBaseBits) != ref3d || t[18] != tRange)
        return;
    // An area token has room for one sheet reference, so cells of two different sheets stay joined
    // by the range operator.
    if (t[1] != t[10] || t[2] != t[11]) return;
    auto u32At = [](const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; };
    auto u16At = [](const u8* p) { return u32(p[0]) | u32(p[1]) << 8; };
    // The masks keep the row and column numbers alone; other bits stored in those fields do not
    // reach the area.
    const u32 r1 = u32At(t + 3) & TokRowField, r2 = u32At(t + 12) & TokRowField;
    const u32 c1 = u16At(t + 7) & TokColumnField, c2 = u16At(t + 16) & TokColumnField;
    // The 15 bytes are the token, which takes the class bits of the first cell, the two sheet
    // bytes, then first row, last row, first column and last column.
    u8 area[15] = {u8(tArea3d | (t[0] & TokClassBits)), t[1], t[2]};
    // An address may name its corners in either order, while the area holds the smaller first:
    // rows 9 and 2 are stored as 2 and 9.
    const u32 rows[2] = {r1 < r2 ? r1 : r2, r1 < r2 ? r2 : r1};
    const u32 cols[2] = {c1 < c2 ? c1 : c2, c1 < c2 ? c2 : c1};
    // Rows go low byte first into bytes 3 to 6 and 7 to 10.
    for (i32 k = 0; k < 2; ++k)
        for (i32 b = 0; b < 4; ++b) area[3 + 4 * k + b] = u8(rows[k] >> (8 * b));
    // Columns go into bytes 11 to 12 and 13 to 14, so a last column of 258 puts 2 in byte 13 and 1
    // in byte 14.
    for (i32 k = 0; k < 2; ++k) {
        area[11 + 2 * k] = u8(cols[k]);
        area[12 + 2 * k] = u8(cols[k] >> 8);
    }
    TokenArray out{};
    // If the bytes cannot be stored, the tokens keep the two-cell form.
    if (SetTokenArrayBytes(&out, area, 15, nullptr, 0)) {
        SwapTokenArrays(tokens, &out);
    }
    InitTokenArray(&out);
}

// A series' name cell: a range of that one cell, as some writers give it,
// is the cell.
void ParseNameCell(ChartRead* c, const char16_t* text, TokenArray* tokens) {
    ParseRange(c, text, tokens);
    const u8* t = tokens->bytes.data;
    // 15 bytes is the area that ParseRange builds. A reference to a single cell is 9 bytes long
    // and passes through unchanged.
    if (tokens->tokenBytes != 15 || (t[0] & TokBaseBits) != (tArea3d & TokBaseBits)) return;
    // Compares the first row with the last and the first column with the last; a range of more
    // than one cell is kept as an area.
    if (memcmp(t + 3, t + 7, 4) != 0 || memcmp(t + 11, t + 13, 2) != 0) return;
    // Takes the sheet, the first row (bytes 3 to 6) and the first column (bytes 11 and 12),
    // leaving out the repeated last row and column.
    const u8 cell[9] = {u8(tRef3d | (t[0] & TokClassBits)), t[1], t[2], t[3], t[4], t[5], t[6], t[11], t[12]};
    TokenArray out{};
    if (SetTokenArrayBytes(&out, cell, 9, nullptr, 0)) SwapTokenArrays(tokens, &out);
    InitTokenArray(&out);
}

// A name given as text: a string in quotes, each quote inside doubled.
void ReadLiteralName(const char16_t* text, TokenArray* tokens) {
    // With no text the name formula stays as the series was created with it.
    if (text == nullptr || text[0] == 0) return;
    const i32 n = i32(wcslen(text));
    StrBuf name{};
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (n >= 2 && text[0] == u'"' && text[n - 1] == u'"') {
        for (i32 i = 1; i < n - 1; ++i) {
            StrBufAppendChar(&name, text[i]);
            // Keeps the first quote of a pair and steps over the second: "5"" pipe" becomes 5"
            // pipe. Since i is at most n - 2, the look ahead reaches the closing quote at the
            // furthest.
            if (text[i] == u'"' && text[i + 1] == u'"') ++i;
        }
    } else {
        StrBufAppend(&name, text);
    }
    OdsStringFormula(StrBufCStr(&name), tokens);
    StrBufClear(&name, 1);
}

// The workbook's first font changed by a style's text properties.
i32 FontOf(const ChartRead* c, const ChartStyle* s) {
    const Workbook* book = BookAt(c->rd->book);
    // Without a style the result is index 0, the workbook's first font, the same one the changes
    // below start from.
    if (s == nullptr || book == nullptr || book->fonts.count == 0) return 0;
    Font f{};
    // Works on a copy, so the first font itself, which other cells and objects may use, is not
    // altered.
    CopyFont(&f, book->fonts.data[0]);
    const char16_t* const* v = s->fields;
    if (v[CsFontSize] != nullptr) {
        const double twips = OdsParseLength(v[CsFontSize]) * 1440 + 0.5;
        // Twips are 1440 to the inch, so 10 pt is 200. Sizes from 1 pt (20) to 409 pt (8180) are
        // taken; outside that the first font's height stays.
        if (twips >= 20 && twips <= 8180) SetFontHeight(&f, i32(twips));
    }
    if (v[CsColour] != nullptr) f.colour = u32(OdsExactColour(c->rd->book, v[CsColour]));
    SetFontBold(&f, OdsIsBold(v[CsFontWeight]));
    SetFontItalic(&f, OdsIsItalic(v[CsFontStyle]));
    SetFontStrikeout(&f, OdsIsSolid(v[CsLineThrough]));
    // A style silent about underlining gives 0, so an underline of the first font is not carried
    // over, unlike its size and colour.
    f.underline = v[CsUnderline] != nullptr && OdsIsUnderlined(v[CsUnderline]) ? 1 : 0;
    // The font name takes precedence; the family is a fallback for when the name is absent or
    // empty.
    if (v[CsFontName] != nullptr && v[CsFontName][0] != 0) {
        SetFontFaceName(&f, v[CsFontName]);
    } else if (v[CsFontFamily] != nullptr && v[CsFontFamily][0] != 0) {
        // One pair of enclosing apostrophes is not part of the name.
        const char16_t* name = v[CsFontFamily];
        const size_t n = wcslen(name);
        // More than two characters are required, so a name of nothing but two apostrophes is not
        // cut down to an empty one.
        if (n > 2 && name[0] == u'\'' && name[n - 1] == u'\'') {
            StrBuf inner{};
            StrBufAppendN(&inner, name + 1, i32(n - 2));
            SetFontFaceName(&f, StrBufCStr(&inner));
            StrBufClear(&inner, 1);
        } else {
            SetFontFaceName(&f, name);
        }
    }
    const i32 index = InternFont(c->rd->book, &f);
    ClearFont(&f);
    return index;
}

// A missing attribute counts as false, so a style that mentions no tick marks gives TickNone. The
// style must not be null.
i32 TickKind(const ChartStyle* s, i32 inner, i32 outer) {
    const i32 in = s->fields[inner] != nullptr && XmlParseBool(s->fields[inner]);
    const i32 out = s->fields[outer] != nullptr && XmlParseBool(s->fields[outer]);
    return in && out ? TickAcross : in ? TickInside : out ? TickOutside : TickNone;
}

// Reads the paragraphs of the title element the reader stands on. An empty title leaves the string
// already in the slot alone. The slot must hold null or a block it owns, as that block is freed on
// replacement.
void ReadTitle(ChartRead* c, char16_t** title) {
    StrBuf text{};
    OdsReadParagraphs(c->rd->xml, u"title", &text);
    if (text.count > 0) {
        // A second title of the same element takes the place of the first.
        FreeBlock(title);
        SetWideString(title, StrBufCStr(&text));
    }
    StrBufClear(&text, 1);
}

void ReadAxis(ChartRead* c) {
    XmlReader* r = c->rd->xml;
    Chart* chart = c->chart;
    const char16_t* name = OdsAttr(r, u"name");
    const char16_t* dimension = OdsAttr(r, u"dimension");
    // The name decides when there is one, and the dimension is looked at when there is none. Thus
    // "secondary-y" stays -1 even if its dimension is "y", and cannot overwrite the primary axis.
    i32 axis = -1;
    if (name != nullptr)
        axis = wcscmp(name, u"primary-x") == 0 ? ChartAxisX : wcscmp(name, u"primary-y") == 0 ? ChartAxisY : -1;
    else if (dimension != nullptr)
        axis = wcscmp(dimension, u"x") == 0 ? ChartAxisX : wcscmp(dimension, u"y") == 0 ? ChartAxisY : -1;
    if (axis < 0) {
        XmlSkipElement(r, u"axis");
        return;
    }
    ChartAxis* a = &chart->axes[axis];
    const ChartStyle* s = FindStyle(c, OdsAttr(r, u"style-name"));
    if (s != nullptr) {
        // The scale is settled before the bounds, because on a logarithmic axis these are stored
        // as powers of ten.
        if (s->fields[CsLogarithmic] != nullptr) {
            if (XmlParseBool(s->fields[CsLogarithmic]))
                a->flags |= LogScale;
            else
                a->flags &= ~LogScale;
        }
        const i32 log = (a->flags & LogScale) != 0;
        if (s->fields[CsMinimum] != nullptr) {
            const double v = XmlParseNumber(s->fields[CsMinimum]);
            // Zero and negative bounds have no logarithm and leave the bound as it was. On a
            // logarithmic axis a minimum of 100 is stored as 2.
            if (!log || v > 0) {
                a->minimum = log ? std::log10(v) : v;
                a->flags &= ~AutoMin;
            }
        }
        if (s->fields[CsMaximum] != nullptr) {
            const double v = XmlParseNumber(s->fields[CsMaximum]);
            if (!log || v > 0) {
                a->maximum = log ? std::log10(v) : v;
                a->flags &= ~AutoMax;
            }
        }
        if (s->fields[CsIntervalMajor] != nullptr) {
            const double v = XmlParseNumber(s->fields[CsIntervalMajor]);
            // On a value axis, which includes the x axis of a scatter chart, the interval is a
            // step in values. On any other x axis it counts categories between labels, cut to a
            // whole number: 2.5 becomes 2.
            if (axis == ChartAxisY || chart->type == ChartScatter) {
                if (v > 0) {
                    a->majorUnit = v;
                    a->flags &= ~AutoMajor;
                }
            } else if (v >= 1 && v <= 31999) {
                a->labelInterval = i32(v);
            }
        }
        if (s->fields[CsIntervalMinor] != nullptr) {
            const i32 divisor = XmlParseInt(s->fields[CsIntervalMinor]);
            if (divisor > 0 && axis == ChartAxisX && chart->type != ChartScatter) {
                const i32 labels = a->labelInterval > 0 ? a->labelInterval : 1;
                // The file gives the minor interval as a divisor of the major one. Six categories
                // per label divided by 2 gives a tick every 3; 2 divided by 4 would be 0, so it
                // becomes 1.
                a->tickInterval = labels / divisor > 0 ? labels / divisor : 1;
            } else if (divisor > 0 && !(a->flags & AutoMajor)) {
                // Needs a fixed major unit, read just above: 10 with a divisor of 5 gives 2. While
                // the major unit is automatic there is no value to divide.
                a->minorUnit = a->majorUnit / divisor;
                a->flags &= ~AutoMinor;
            }
        }
        a->majorTick = TickKind(s, CsTickMajorInner, CsTickMajorOuter);
        a->minorTick = TickKind(s, CsTickMinorInner, CsTickMinorOuter);
        ApplyLine(c, s, &a->axisLine);
        a->labelFont = FontOf(c, s);
        a->labelColour =
            s->fields[CsColour] != nullptr ? OdsExactColour(c->rd->book, s->fields[CsColour]) : ChartAutoColour;
    }
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"axis")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* child = XmlNodeName(r);
        if (OdsNameIs(child, u"categories") && axis == ChartAxisX) {
            // Kept in ChartRead and not on the axis: the end of ReadSeries copies it into a first
            // series that has no range of its own.
            ParseRange(c, OdsAttr(r, u"cell-range-address"), &c->categories);
        } else if (OdsNameIs(child, u"grid")) {
            const char16_t* cls = OdsAttr(r, u"class");
            ChartLineFormat* line = cls != nullptr && wcscmp(cls, u"minor") == 0   ? &a->minorGridline
                                    : cls != nullptr && wcscmp(cls, u"major") == 0 ? &a->majorGridline
                                                                                   : nullptr;
            // A grid with no class, or with one other than major or minor, changes nothing.
            if (line != nullptr) {
                // The element's presence is what turns the gridline on, as a solid line; its style
                // adds the width and the colour.
                line->style = 0;
                const ChartStyle* g = FindStyle(c, OdsAttr(r, u"style-name"));
                if (g != nullptr && g->fields[CsStrokeWidth] != nullptr)
                    line->weight = LineWeightOf(g->fields[CsStrokeWidth]);
                if (g != nullptr && g->fields[CsStrokeColour] != nullptr)
                    line->colour = OdsExactColour(c->rd->book, g->fields[CsStrokeColour]);
            }
        } else if (OdsNameIs(child, u"title")) {
            if (const ChartStyle* t = FindStyle(c, OdsAttr(r, u"style-name"))) a->titleFont = FontOf(c, t);
            ReadTitle(c, &a->titleText);
        }
    }
}

// A chart:data-point: the fill of its style for each point it repeats, the
// series' fill where its style gives none.
void ReadDataPoint(ChartRead* c, ChartSeries* s) {
    const ChartStyle* st = FindStyle(c, OdsAttr(c->rd->xml, u"style-name"));
    // GivesFill also answers for a missing style, so a point without one takes the series' fill.
    const i32 fill = GivesFill(st) ? FillOf(c, st) : s->fillColour;
    // Caps the total over all data-point elements of the series, so a large repeat count cannot
    // grow the array past MaxPointFills.
    const i32 room = MaxPointFills - s->pointFills.count;
    i32 repeat = OdsCountAttr(OdsAttr(c->rd->xml, u"repeated"), 1);
    if (repeat > room) repeat = room;
    // Reserving first means the whole run of repeats fits, or none of it is added and the later
    // points do not shift.
    if (repeat <= 0 || !GrowArrayReserve(&s->pointFills, s->pointFills.count + repeat)) return;
    for (i32 k = 0; k < repeat; ++k) GrowArrayAppend(&s->pointFills, fill);
}

void ReadSeries(ChartRead* c) {
    XmlReader* r = c->rd->xml;
    Chart* chart = c->chart;
    ChartSeries* s = NewChartSeries();
    // Once appended, the series belongs to the chart, which the later steps rely on: s is already
    // counted in chart->series. A series that could not be appended is freed.
    if (s != nullptr && !ChartSeriesArrayAppend(&chart->series, s)) FreeChartSeries(&s);
    if (s == nullptr) {
        XmlSkipElement(r, u"series");
        return;
    }
    s->labelFont = u32(InternFontVariant(c->rd->book, 0, 200));
    const ChartStyle* st = FindStyle(c, OdsAttr(r, u"style-name"));
    if (st != nullptr) {
        // A temporary line seeded with the series' current values, so that what the style leaves
        // out is written back unchanged.
        ChartLineFormat line{i32(s->linePattern), s->lineColour, s->lineWeight};
        ApplyLine(c, st, &line);
        s->linePattern = u32(line.style);
        s->lineColour = line.colour;
        s->lineWeight = line.weight;
        if (GivesFill(st)) s->fillColour = FillOf(c, st);
        const char16_t* symbol = st->fields[CsSymbolType];
        const i32 named = symbol != nullptr && wcscmp(symbol, u"named-symbol") == 0;
        const char16_t* symbolName = st->fields[CsSymbolName];
        // A named symbol of a name not known here keeps the automatic
        // marker the series starts with, and so does a series of a kind
        // that draws no markers when its style says nothing of them.
        const i32 marks = chart->type == ChartLine || chart->type == ChartScatter || chart->type == ChartRadar;
        // On a line chart, a style without a symbol type therefore gives 0, "automatic" gives -1
        // and "none" gives 0. On a column chart a missing type changes nothing.
        if ((!named || symbolName == nullptr) && (symbol != nullptr || marks))
            s->markerType = symbol != nullptr && wcscmp(symbol, u"automatic") == 0 ? -1 : 0;
        if (named) {
            // clang-format off
            static constexpr struct { const char16_t* name; i32 marker; } kMarkers[] = {
                {u"arrow-down", -1}, {u"arrow-left", -1}, {u"arrow-right", -1}, {u"arrow-up", -1},
                {u"asterisk", 5}, {u"bow-tie", 6}, {u"circle", 8}, {u"diamond", 2}, {u"horizontal-bar", 7},
                {u"hourglass", 3}, {u"plus", 9}, {u"square", 1}, {u"star", 5}, {u"vertical-bar", -1}, {u"x", 4},
            };
            // clang-format on
            for (const auto& m : kMarkers)
                if (symbolName != nullptr && wcscmp(symbolName, m.name) == 0) s->markerType = m.marker;
        }
        if (st->fields[CsSymbolHeight] != nullptr) {
            const double twips = OdsParseLength(st->fields[CsSymbolHeight]) * 1440 + 0.5;
            // The size is kept in twips: 7 pt becomes 140. Sizes of ten inches or more are
            // ignored.
            if (twips >= 0 && twips < 1440 * 10) s->markerSize = i32(twips);
        }
        if (st->fields[CsDataLabelText] != nullptr && wcscmp(st->fields[CsDataLabelText], u"true") == 0)
            s->labelShowsCategory = 1;
        // clang-format off
        static constexpr struct { const char16_t* name; u32 position; } kPositions[] = {
            {u"avoid-overlap", 0}, {u"bottom", 6}, {u"bottom-left", 6}, {u"bottom-right", 6}, {u"center", 3},
            {u"inside", 2}, {u"left", 7}, {u"near-origin", 4}, {u"outside", 1}, {u"right", 8}, {u"top", 5},
            {u"top-left", 5}, {u"top-right", 5},
        };
        // clang-format on
        for (const auto& p : kPositions)
            if (st->fields[CsLabelPosition] != nullptr && wcscmp(st->fields[CsLabelPosition], p.name) == 0)
                s->labelPosition = p.position;
        // Replaces the font set before the style was looked up, which stays for a series without a
        // style.
        s->labelFont = u32(FontOf(c, st));
        const char16_t* number = st->fields[CsDataLabelNumber];
        if (number != nullptr) {
            // "value-and-percentage" turns on both, and a word such as "none" turns off both.
            // Without the attribute the two flags are not touched.
            s->labelShowsValue = wcscmp(number, u"value") == 0 || wcscmp(number, u"value-and-percentage") == 0;
            s->labelShowsPercentage =
                wcscmp(number, u"percentage") == 0 || wcscmp(number, u"value-and-percentage") == 0;
        }
    }
    // A cell address takes precedence over a literal name; the literal is read when the address is
    // absent or empty.
    const char16_t* label = OdsAttr(r, u"label-cell-address");
    if (label != nullptr && label[0] != 0)
        ParseNameCell(c, label, &s->nameFormula);
    else
        ReadLiteralName(OdsAttr(r, u"label-string"), &s->nameFormula);
    ParseRange(c, OdsAttr(r, u"values-cell-range-address"), &s->valuesFormula);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"series")) break;
        if (kind != XmlKindStartTag) continue;
        if (OdsNameIs(XmlNodeName(r), u"domain"))
            ParseRange(c, OdsAttr(r, u"cell-range-address"), &s->categoriesFormula);
        else if (OdsNameIs(XmlNodeName(r), u"data-point"))
            ReadDataPoint(c, s);
    }
    // Points all of the series' fill need no fills of their own, nor do
    // points of an automatic fill in the colours it gives them when it
    // varies by point: a pie's slices, and the points of another kind,
    // which then vary so.
    const Workbook* book = BookAt(c->rd->book);
    const i32 round = chart->type == ChartPie || chart->type == ChartDoughnut;
    // Varying by point is considered when the series' own fill is automatic. Outside pies and
    // rings it also takes more than one point, since a single fill cannot show that colours vary.
    i32 own = 0, automatic = s->fillColour >= ChartAutoColour && book != nullptr && (round || s->pointFills.count > 1);
    for (i32 i = 0; i < s->pointFills.count; ++i) {
        const i32 f = s->pointFills.data[i];
        own |= f != s->fillColour;
        // Compares palette colours and not indices, because two entries may hold the same colour.
        // The range test comes first, as special fills are not indices into the palette.
        automatic = automatic && f >= 0 && f < PaletteSize &&
                    book->palette[f] == book->palette[AutoSeriesColourIndex(i)];
    }
    // Three columns whose fills match the automatic colours of points 0 to 2 set this flag and
    // then lose their stored fills. If one of them differs, automatic is 0 and all three fills
    // stay.
    if (own && automatic && !round) chart->varyColors = 1;
    if (!own || automatic) GrowArrayClearPlain(&s->pointFills, 1);
    if (s->categoriesFormula.tokenBytes == 0) {
        // The series is already in the array, so a count of 1 means that it is the first and takes
        // the x axis's categories. Later ones copy from the first series, which may have had a
        // range of its own. An x axis that came after the first series would be too late for it.
        const TokenArray* from = chart->series.count == 1 ? &c->categories : &chart->series.data[0]->categoriesFormula;
        CopyTokenArray(&s->categoriesFormula, from);
    }
}

void ReadPlotArea(ChartRead* c) {
    XmlReader* r = c->rd->xml;
    // Starts without categories, so that a plot area whose x axis names none does not use those of
    // an earlier one.
    InitTokenArray(&c->categories);
    // Other producers give a bar chart's horizontal bars in the plot area's
    // style rather than the chart's.
    const ChartStyle* own = FindStyle(c, OdsAttr(r, u"style-name"));
    // Applies to a column chart alone, so a chart already made ChartBar, or one of another type,
    // is left as it is.
    if (Field(own, CsVertical) != nullptr && wcscmp(Field(own, CsVertical), u"true") == 0 &&
        c->chart->type == ChartColumn)
        c->chart->type = ChartBar;
    // The grouping: percentages are stacked too.
    if (XmlParseBool(Field(own, CsPercentage)))
        c->chart->grouping = GroupingPercentStacked;
    else if (XmlParseBool(Field(own, CsStacked)))
        c->chart->grouping = GroupingStacked;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"plot-area")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"axis")) {
            ReadAxis(c);
        } else if (OdsNameIs(name, u"series")) {
            ReadSeries(c);
        } else if (OdsNameIs(name, u"wall")) {
            const ChartStyle* s = FindStyle(c, OdsAttr(r, u"style-name"));
            ApplyLine(c, s, &c->chart->innerLine);
            // FillOf would return ChartAutoFill for a missing style and so replace the fill the
            // chart has; ApplyLine does its own null test.
            if (s != nullptr) c->chart->innerFill = FillOf(c, s);
        }
    }
}

void ReadChartElement(ChartRead* c) {
    XmlReader* r = c->rd->xml;
    Chart* chart = c->chart;
    // clang-format off
    static constexpr struct { const char16_t* name; i32 type; } kTypes[] = {
        {u"chart:area", ChartArea}, {u"chart:bar", ChartColumn}, {u"chart:bubble", ChartBubble},
        {u"chart:circle", ChartPie}, {u"chart:filled-radar", ChartRadar}, {u"chart:gantt", ChartBar},
        {u"chart:line", ChartLine}, {u"chart:radar", ChartRadar}, {u"chart:ring", ChartDoughnut},
        {u"chart:scatter", ChartScatter}, {u"chart:stock", ChartColumn}, {u"chart:surface", ChartSurface},
    };
    // clang-format on
    const char16_t* cls = OdsAttr(r, u"class");
    // A class not listed leaves the type the chart came with. This runs before the children are
    // read, since axes and series depend on the type.
    for (const auto& t : kTypes)
        if (cls != nullptr && wcscmp(cls, t.name) == 0) chart->type = t.type;
    const ChartStyle* s = FindStyle(c, OdsAttr(r, u"style-name"));
    if (s != nullptr) {
        ApplyLine(c, s, &chart->outerLine);
        chart->outerFill = FillOf(c, s);
        // Stands after the class lookup because it refines that result: "chart:bar" gives
        // ChartColumn, and a vertical style then makes it ChartBar.
        if (s->fields[CsVertical] != nullptr && wcscmp(s->fields[CsVertical], u"true") == 0 &&
            chart->type == ChartColumn)
            chart->type = ChartBar;
    }
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"chart")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"legend")) {
            chart->legendShown = 1;
            // The place used when the position is absent or not in the table below.
            chart->legendPlacement = LegendRight;
            const char16_t* pos = OdsAttr(r, u"legend-position");
            // clang-format off
            static constexpr struct { const char16_t* name; i32 placement; } kPlaces[] = {
                {u"bottom", 0}, {u"bottom-end", 0}, {u"bottom-start", 0}, {u"end", 3}, {u"start", 4},
                {u"top", 2}, {u"top-end", 1}, {u"top-start", 2},
            };
            // clang-format on
            for (const auto& p : kPlaces)
                if (pos != nullptr && wcscmp(pos, p.name) == 0) chart->legendPlacement = p.placement;
            if (const ChartStyle* l = FindStyle(c, OdsAttr(r, u"style-name"))) {
                chart->legendFont = FontOf(c, l);
                ApplyLine(c, l, &chart->legendLine);
                chart->legendFill = FillOf(c, l);
            }
        } else if (OdsNameIs(name, u"plot-area")) {
            ReadPlotArea(c);
        } else if (OdsNameIs(name, u"title")) {
            if (const ChartStyle* t = FindStyle(c, OdsAttr(r, u"style-name"))) chart->titleFont = FontOf(c, t);
            ReadTitle(c, &chart->titleText);
        } else if (OdsNameIs(name, u"table")) {
            XmlSkipElement(r, u"table");
        }
    }
}

} // namespace

// Gives 0, with the chart untouched, when there is no chart or the part does not open. Otherwise
// it gives 1, even if the part held no chart element. It takes over the shared reader and the
// archive's open part, so the caller must be done with both, and it must have set rd->sheet to the
// frame's sheet, against which addresses are resolved.
i32 OdsReadChartObject(OdsRead* rd, const char16_t* partName, Chart* chart) {
    if (chart == nullptr || !ZipOpenPart(rd->zip, partName)) return 0;
    XmlReader* r = rd->xml;
    XmlReaderInit(r, rd->zip->data, i32(rd->zip->size), 0);
    ChartRead c{rd, chart, {}, {}};
    // Cleared here and set again by a legend element, so a part without one gives a chart without
    // a legend.
    chart->legendShown = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"automatic-styles"))
            ReadStyles(&c);
        else if (OdsNameIs(name, u"chart") && OdsAttr(r, u"class") != nullptr)
            // chart:chart, not the office:chart around it.
            ReadChartElement(&c);
    }
    // The strings have to go before the array, whose clearing knows nothing of the pointers inside
    // its records.
    for (i32 i = 0; i < c.styles.count; ++i)
        for (char16_t*& f : c.styles.data[i].fields) FreeBlock(&f);
    GrowArrayClearPlain(&c.styles, 1);
    InitTokenArray(&c.categories);
    // Closed after the last token is read, because the reader was started on the part's bytes in
    // rd->zip.
    ZipClosePart(rd->zip);
    // Left to the end, when the type, the axes and the full list of series are in place.
    SettleReadChart(chart);
    return 1;
}
