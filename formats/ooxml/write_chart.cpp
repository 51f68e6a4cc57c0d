// The chart part writer: one Chart as a DrawingML chart document, a fixed
// skeleton filled from the model.  Series data is written as the formulas
// with caches of the values they give now (so that a reader that does not
// calculate shows the chart); nothing of the on-screen layout is written, so
// a reading program lays the chart out itself.
#include <cmath>

#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxchart.h"
#include "formula/formulatext.h"
#include "foundation/colour.h"
#include "foundation/memory.h"
#include "foundation/numberformatlist.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/numfmt.h"
#include "model/reftext.h"
#include "model/seriesfill.h"
#include "model/valuetext.h"
#include "platform/wcrt.h"

namespace {

constexpr const char* NsChart = "http://schemas.openxmlformats.org/drawingml/2006/chart";
constexpr const char* NsC14 = "http://schemas.microsoft.com/office/drawing/2007/8/2/chart";
constexpr u32 kFormulaFlags =
    FormulaTextA1 | FormulaTextBookNumbers | FormulaTextXlnm | FormulaTextNoEquals | FormulaTextExactNumbers;

struct ChartWrite {
    ZipWriter* w;
    i32 book;
    const Workbook* wb;
    const Chart* chart;
    i32 axisX, axisY;
};

void A(ZipWriter* w, const char* text) { PartWriteAscii(w, text); }

// An element with one val attribute, as an empty element.
void Val(ZipWriter* w, const char* element, const char* value) {
    PartWriteAscii(w, "<");
    PartWriteAscii(w, element);
    PartWriteAttr(w, "val", value);
    PartWriteAscii(w, "/>");
}
void ValInt(ZipWriter* w, const char* element, i32 value) {
    PartWriteAscii(w, "<");
    PartWriteAscii(w, element);
    PartWriteAttrInt(w, "val", value);
    PartWriteAscii(w, "/>");
}
void NumElem(ZipWriter* w, const char* element, double value) {
    PartWriteAscii(w, "<");
    PartWriteAscii(w, element);
    PartWriteAttrNumber(w, "val", value);
    PartWriteAscii(w, "/>");
}

// A palette colour as srgbClr; an index outside the palette as black.
void SolidFill(const ChartWrite& c, i32 index) {
    A(c.w, "<a:solidFill><a:srgbClr val=\"");
    PartWriteRgbHex(c.w, index >= 0 && index < PaletteSize ? c.wb->palette[index] : 0);
    A(c.w, "\"/></a:solidFill>");
}

void LineWidthAttr(ZipWriter* w, i32 weight) {
    static constexpr const char* kWidths[] = {"3175", "12700", "25400", "38100"};
    if (weight >= -1 && weight <= 2) PartWriteAttr(w, "w", kWidths[weight + 1]);
}

void PresetDash(ZipWriter* w, i32 style) {
    static constexpr const char* kDashes[] = {"solid", "lgDash", "dash",    "lgDashDot", "lgDashDotDot",
                                              "solid", "sysDot", "sysDash", "dot"};
    Val(w, "a:prstDash", style >= 0 && style <= 8 ? kDashes[style] : "solid");
}

// The fill of the chart area, the plot area or the legend.  An automatic
// fill writes none, which the readers of the format take as the automatic
// one (the chart's style), so that it stays automatic.
void AreaFill(const ChartWrite& c, i32 fill) {
    if (fill == ChartNoColour)
        A(c.w, "<a:noFill/>");
    else if (fill >= 0 && fill < ChartAutoColour)
        SolidFill(c, fill);
}

// A line with the palette index that stands for its automatic colour.
void Line(const ChartWrite& c, const ChartLineFormat& line, i32 autoColour) {
    A(c.w, "<a:ln");
    LineWidthAttr(c.w, line.weight);
    A(c.w, ">");
    if (line.style == ChartLineNone) {
        A(c.w, "<a:noFill/>");
    } else {
        // An automatic colour with no stand-in is left to the reading
        // program, so that it stays automatic.
        if (line.colour < ChartAutoColour)
            SolidFill(c, line.colour);
        else if (autoColour >= 0)
            SolidFill(c, autoColour);
        PresetDash(c.w, line.style);
    }
    A(c.w, "</a:ln>");
}

const Font* FontAt(const ChartWrite& c, i32 index) {
    if (index >= 0 && index < c.wb->fonts.count) return c.wb->fonts.data[index];
    return c.wb->fonts.count > 0 ? c.wb->fonts.data[0] : nullptr;
}

void FontAttrs(ZipWriter* w, const Font* f) {
    PartWriteAttrInt(w, "sz", i32(std::lround(f->height * 5.0)));
    // Written as 1 and 0, which every reader of the schema's booleans takes.
    PartWriteAttr(w, "b", IsFontBold(f) ? "1" : "0");
    PartWriteAttr(w, "i", IsFontItalic(f) ? "1" : "0");
    PartWriteAttr(w, "u", IsFontUnderlined(f) ? "sng" : "none");
    PartWriteAttr(w, "strike", IsFontStrikeout(f) ? "sngStrike" : "noStrike");
    PartWriteAttr(w, "baseline", IsFontSuperscript(f) ? "30000" : IsFontSubscript(f) ? "-25000" : "0");
}

void FontFaces(ZipWriter* w, const Font* f) {
    if (f->faceName == nullptr || f->faceName[0] == 0) return;
    for (const char* e : {"<a:latin", "<a:ea", "<a:cs"}) {
        A(w, e);
        PartWriteAttrText(w, "typeface", f->faceName);
        A(w, "/>");
    }
}

// The automatic colour has no fill: the reading program's own text colour,
// as automatic stays automatic.
void FontColour(const ChartWrite& c, u32 colour) {
    if (colour != FontColourAuto) SolidFill(c, i32(colour));
}

void DefRunProps(const ChartWrite& c, i32 font) {
    const Font* f = FontAt(c, font);
    if (f == nullptr) return;
    A(c.w, "<a:defRPr");
    FontAttrs(c.w, f);
    A(c.w, ">");
    FontColour(c, f->colour);
    FontFaces(c.w, f);
    A(c.w, "</a:defRPr>");
}

void RunProps(const ChartWrite& c, i32 font) {
    const Font* f = FontAt(c, font);
    if (f == nullptr) return;
    A(c.w, "<a:rPr lang=\"en-GB\"");
    FontAttrs(c.w, f);
    A(c.w, ">");
    FontColour(c, f->colour);
    FontFaces(c.w, f);
    A(c.w, "</a:rPr>");
}

void RichTextRuns(const ChartWrite& c, const char16_t* text, i32 baseFont, const u8* packed) {
    TextRunArray runs{};
    UnpackTextRuns(packed, &runs);
    if (runs.count == 0 || runs.data[0]->position != 0) {
        TextRun* first = NewTextRun();
        if (first != nullptr) {
            first->position = 0;
            first->font = baseFont;
            if (!TextRunArrayInsert(&runs, 0, first)) FreeTextRun(&first);
        }
    }
    const i32 n = text != nullptr ? i32(wcslen(text)) : 0;
    for (i32 k = 0; k < runs.count; ++k) {
        i32 start = runs.data[k]->position;
        i32 end = k + 1 < runs.count ? runs.data[k + 1]->position : n;
        if (start > n) start = n;
        if (end > n) end = n;
        A(c.w, "<a:r>");
        RunProps(c, runs.data[k]->font);
        A(c.w, "<a:t>");
        if (end > start) PartWriteEscapedTextN(c.w, text + start, end - start);
        A(c.w, "</a:t></a:r>");
    }
    TextRunArrayClear(&runs, 1);
}

void Title(const ChartWrite& c, const char16_t* text, i32 font, const u8* runs, const char* bodyPr) {
    A(c.w, "<c:title><c:tx><c:rich>");
    A(c.w, bodyPr);
    A(c.w, "<a:lstStyle/><a:p><a:pPr>");
    DefRunProps(c, font);
    A(c.w, "</a:pPr>");
    RichTextRuns(c, text, font, runs);
    A(c.w, "</a:p></c:rich></c:tx><c:layout/>");
    Val(c.w, "c:overlay", "0");
    A(c.w, "<c:spPr><a:noFill/><a:ln w=\"25400\"><a:noFill/></a:ln></c:spPr></c:title>");
}

void DefaultTextBlock(const ChartWrite& c, i32 font) {
    A(c.w, "<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>");
    DefRunProps(c, font);
    A(c.w, "</a:pPr><a:endParaRPr lang=\"en-US\"/></a:p></c:txPr>");
}

// --- series -------------------------------------------------------------------

i32 IsXY(i32 type) { return type == ChartScatter || type == ChartBubble; }
i32 HasSeriesFill(i32 type) {
    return type == ChartColumn || type == ChartBar || type == ChartArea || type == ChartBubble;
}
i32 HasSeriesLine(i32 type) { return type != ChartPie && type != ChartDoughnut; }
// Kinds whose points may each have a fill of their own (a pie's slices).
i32 HasPointFills(i32 type) { return HasSeriesFill(type) || !HasSeriesLine(type); }
i32 HasMarker(i32 type) { return type == ChartLine || type == ChartScatter || type == ChartRadar; }

// The "$" of a formula that is one reference token, as FormatReferenceText
// takes them; a formula of another form (a range of two references) names
// its area absolutely.
i32 LoneReferenceFlags(const TokenArray* t) {
    const ByteBuf* b = &t->bytes;
    if (t->tokenBytes == 0) return 0;
    const u8 base = TokenBaseId(b->data[0]);
    if ((base != tRef3d && base != tArea3d) || t->tokenBytes != i32(TokenSizes[base]) + 1) return 0;
    const u32 first = TokGetRelFlags(b, base == tRef3d ? 8 : 12), last = base == tRef3d ? first : TokGetRelFlags(b, 14);
    return ((first & TokRelFlagRow) ? RefFirstRowRelative : 0) | ((first & TokRelFlagColumn) ? RefFirstColRelative : 0) |
           ((last & TokRelFlagRow) ? RefLastRowRelative : 0) | ((last & TokRelFlagColumn) ? RefLastColRelative : 0);
}

// The text of a chart formula that names one area of one sheet of the
// saved workbook, as peers expect chart references: Data!$B$1 or
// Data!$A$2:$A$5, one cell as one cell, however the tokens spell it (a
// file may give "Data!B1:Data!B1").  0 for anything else (several areas, a
// span of sheets, another workbook, a value), which keeps the formula's own
// text.
i32 PlainReferenceText(const ChartWrite& c, const TokenArray* t, StrBuf* out) {
    const EvalContext ctx = {c.book, c.wb->activeSheet, 0, 0, 0};
    CellValue v = {};
    i32 plain = 0;
    if (Engine.EvaluateFormula(t, &v, &ctx) && v.tag == ValRefList && v.refs->areas.count == 1) {
        SheetSpan span{c.book, -1, -1, -1};
        const Sheet* sheet = nullptr;
        if (ResolveExternSheet(i32(v.refs->externSheet), &span) && span.book == c.book &&
            span.firstSheet == span.lastSheet && span.firstSheet >= 0 && span.firstSheet < c.wb->sheets.count)
            sheet = c.wb->sheets.data[span.firstSheet];
        if (sheet != nullptr) {
            if (NameNeedsQuotes(sheet->name)) {
                StrBufAppendChar(out, u'\'');
                AppendWithinQuotes(out, sheet->name);
                StrBufAppendChar(out, u'\'');
            } else {
                StrBufAppend(out, sheet->name);
            }
            StrBufAppendChar(out, u'!');
            StrBufAppend(out, FormatReferenceText(c.book, span.firstSheet, v.refs->areas.data[0],
                                                  RefTextA1 | LoneReferenceFlags(t), 0, 0));
            plain = 1;
        }
    }
    ClearValue(&v);
    return plain;
}

void FormulaElement(const ChartWrite& c, const TokenArray* t) {
    A(c.w, "<c:f>");
    StrBuf plain{};
    if (PlainReferenceText(c, t, &plain))
        PartWriteEscapedText(c.w, StrBufCStr(&plain));
    else
        PartWriteEscapedText(c.w, FormulaToText(t, {.book = c.book, .flags = kFormulaFlags}));
    StrBufClear(&plain, 1);
    A(c.w, "</c:f>");
}

const CellValueArray* ElementsOf(const CellValue* v) { return v->tag == ValArray ? &v->array->elements : nullptr; }

i32 HasText(const CellValueArray* e) {
    for (i32 i = 0; e != nullptr && i < e->count; ++i)
        if (e->data[i]->tag == ValString) return 1;
    return 0;
}

// A category point as the cell shows it: a number through the number
// format of the first category cell, in the workbook being saved (which
// need not be the current one).
void PointText(const ChartWrite& c, const CellValue* v, u32 format) {
    if (v->tag == ValNumber) {
        const CellFormat* f = i32(format) < c.wb->cellFormats.count ? c.wb->cellFormats.data[format] : nullptr;
        const char16_t* code = f != nullptr ? NumberFormatText(&c.wb->numberFormats, f->numberFormat) : nullptr;
        if (code != nullptr)
            PartWriteEscapedText(c.w, FormatNumber(nullptr, v->number, code, 0x7FFF, nullptr));
        else
            A(c.w, FormatXmlNumber(v->number));
    } else if (v->tag == ValString)
        PartWriteEscapedText(c.w, v->text);
}

void StrCache(const ChartWrite& c, const CellValueArray* e, u32 format) {
    A(c.w, "<c:strCache>");
    ValInt(c.w, "c:ptCount", e->count);
    for (i32 i = 0; i < e->count; ++i) {
        A(c.w, "<c:pt");
        PartWriteAttrInt(c.w, "idx", i);
        A(c.w, "><c:v>");
        PointText(c, e->data[i], format);
        A(c.w, "</c:v></c:pt>");
    }
    A(c.w, "</c:strCache>");
}

// Numbers as they are; anything else in a number cache as 0.
void NumCache(const ChartWrite& c, const CellValueArray* e) {
    A(c.w, "<c:numCache><c:formatCode>General</c:formatCode>");
    ValInt(c.w, "c:ptCount", e->count);
    for (i32 i = 0; i < e->count; ++i) {
        A(c.w, "<c:pt");
        PartWriteAttrInt(c.w, "idx", i);
        A(c.w, "><c:v>");
        if (e->data[i]->tag == ValNumber)
            PartWriteExactNumber(c.w, e->data[i]->number);
        else
            A(c.w, "0");
        A(c.w, "</c:v></c:pt>");
    }
    A(c.w, "</c:numCache>");
}

void SeriesName(const ChartWrite& c, const ChartSeries* s) {
    if (s->nameFormula.tokenBytes == 0) return;
    const EvalContext ctx = {c.book, c.wb->activeSheet, 0, 0, 0};
    CellValue v = {};
    if (Engine.EvaluateFormula(&s->nameFormula, &v, &ctx)) CoerceValue(&v, ValString, &ctx);
    const char16_t* text = v.tag == ValString && v.text != nullptr ? v.text : u"";
    A(c.w, "<c:tx>");
    if (s->nameFormula.bytes.data[0] == tStr) {
        A(c.w, "<c:v>");
        PartWriteEscapedText(c.w, text);
        A(c.w, "</c:v>");
    } else {
        A(c.w, "<c:strRef>");
        FormulaElement(c, &s->nameFormula);
        A(c.w, "<c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>");
        PartWriteEscapedText(c.w, text);
        A(c.w, "</c:v></c:pt></c:strCache></c:strRef>");
    }
    A(c.w, "</c:tx>");
    ClearValue(&v);
}

void SeriesShape(const ChartWrite& c, const ChartSeries* s) {
    const i32 type = c.chart->type;
    A(c.w, "<c:spPr>");
    if (HasSeriesFill(type)) {
        if (s->fillColour == ChartNoColour)
            A(c.w, "<a:noFill/>");
        else if (s->fillColour < ChartAutoColour)
            SolidFill(c, s->fillColour);
    }
    if (HasSeriesLine(type)) {
        const ChartLineFormat line{i32(s->linePattern), s->lineColour, s->lineWeight};
        Line(c, line, -1);
    }
    A(c.w, "</c:spPr>");
}

// The points of their own fill (a pie's slices), each a c:dPt; a point of
// the automatic fill keeps the colour its place gives it.
void PointFills(const ChartWrite& c, const ChartSeries* s) {
    if (!HasPointFills(c.chart->type)) return;
    for (i32 i = 0; i < s->pointFills.count; ++i) {
        const i32 fill = s->pointFills.data[i];
        if (fill == ChartAutoColour || (fill == s->fillColour && fill != ChartNoColour)) continue;
        A(c.w, "<c:dPt>");
        ValInt(c.w, "c:idx", i);
        if (c.chart->type == ChartBubble) Val(c.w, "c:bubble3D", "0");
        A(c.w, "<c:spPr>");
        if (fill == ChartNoColour)
            A(c.w, "<a:noFill/>");
        else
            SolidFill(c, fill);
        A(c.w, "</c:spPr></c:dPt>");
    }
}

void Marker(const ChartWrite& c, const ChartSeries* s, i32 index) {
    static constexpr i32 kDefaultMarkers[9] = {2, 1, 3, 4, 5, 8, 9, 6, 7};
    static constexpr const char* kSymbols[] = {"none", "square", "diamond", "triangle", "x",
                                               "star", "dot",    "dash",    "circle",   "plus"};
    if (s->markerType == -1 && s->markerForeground == ChartAutoColour && s->markerBackground == ChartAutoColour) return;
    A(c.w, "<c:marker>");
    const i32 style = s->markerType < 0 ? kDefaultMarkers[index % 9] : s->markerType;
    Val(c.w, "c:symbol", style >= 0 && style <= 9 ? kSymbols[style] : "square");
    if (style != 0) ValInt(c.w, "c:size", i32(s->markerSize * 0.05 + 0.5));
    if (style != 0 || s->markerBackground != ChartAutoColour || s->markerForeground != ChartAutoColour) {
        A(c.w, "<c:spPr>");
        if (s->markerBackground == ChartNoColour)
            A(c.w, "<a:noFill/>");
        else if (s->markerBackground < ChartAutoColour)
            SolidFill(c, s->markerBackground);
        if (s->markerForeground == ChartNoColour) {
            A(c.w, "<a:ln><a:noFill/></a:ln>");
        } else if (s->markerForeground < ChartAutoColour) {
            A(c.w, "<a:ln>");
            SolidFill(c, s->markerForeground);
            Val(c.w, "a:prstDash", "solid");
            A(c.w, "</a:ln>");
        }
        A(c.w, "</c:spPr>");
    }
    A(c.w, "</c:marker>");
}

void DataLabels(const ChartWrite& c, const ChartSeries* s) {
    static constexpr const char* kPositions[] = {"", "outEnd", "inEnd", "ctr", "inBase", "t", "b", "l", "r", "bestFit"};
    if (!s->labelShowsValue && !s->labelShowsCategory && !s->labelShowsPercentage && !s->labelShowsBubbleSize) return;
    A(c.w, "<c:dLbls><c:spPr><a:noFill/><a:ln w=\"25400\"><a:noFill/></a:ln></c:spPr>");
    A(c.w, "<c:txPr><a:bodyPr wrap=\"square\" lIns=\"38100\" tIns=\"19050\" rIns=\"38100\" bIns=\"19050\" "
           "anchor=\"ctr\"><a:spAutoFit/></a:bodyPr><a:lstStyle/><a:p>");
    // Labels read left to right: a right-to-left paragraph would reorder
    // the signs and units of the numbers they show.
    A(c.w, c.chart->type == ChartBubble ? "<a:pPr>" : "<a:pPr algn=\"ctr\" rtl=\"0\">");
    DefRunProps(c, i32(s->labelFont));
    A(c.w, "</a:pPr><a:endParaRPr lang=\"en-US\"/></a:p></c:txPr>");
    if (s->labelPosition >= 1 && s->labelPosition <= 9) Val(c.w, "c:dLblPos", kPositions[s->labelPosition]);
    Val(c.w, "c:showLegendKey", "0");
    ValInt(c.w, "c:showVal", s->labelShowsValue ? 1 : 0);
    ValInt(c.w, "c:showCatName", s->labelShowsCategory ? 1 : 0);
    Val(c.w, "c:showSerName", "0");
    ValInt(c.w, "c:showPercent", s->labelShowsPercentage ? 1 : 0);
    ValInt(c.w, "c:showBubbleSize", s->labelShowsBubbleSize ? 1 : 0);
    Val(c.w, "c:showLeaderLines", "0");
    A(c.w, "</c:dLbls>");
}

void NumberSource(const ChartWrite& c, const char* element, const TokenArray* t, const CellValue* v) {
    if (t->tokenBytes == 0) return;
    A(c.w, "<");
    A(c.w, element);
    A(c.w, "><c:numRef>");
    FormulaElement(c, t);
    if (const CellValueArray* e = ElementsOf(v)) NumCache(c, e);
    A(c.w, "</c:numRef></");
    A(c.w, element);
    A(c.w, ">");
}

void Series(const ChartWrite& c, const ChartSeries* s, const SeriesData* d, i32 index) {
    const i32 type = c.chart->type;
    A(c.w, "<c:ser>");
    ValInt(c.w, "c:idx", index);
    ValInt(c.w, "c:order", index);
    SeriesName(c, s);
    SeriesShape(c, s);
    if (type == ChartColumn || type == ChartBar || type == ChartBubble) Val(c.w, "c:invertIfNegative", "0");
    if (HasMarker(type)) Marker(c, s, index);
    PointFills(c, s);
    DataLabels(c, s);
    const CellValueArray* cats = ElementsOf(&d->slots[SeriesCategories]);
    if (s->categoriesFormula.tokenBytes > 0) {
        if (!IsXY(type)) {
            A(c.w, "<c:cat><c:strRef>");
            FormulaElement(c, &s->categoriesFormula);
            if (cats != nullptr) StrCache(c, cats, d->formats[SeriesCategories]);
            A(c.w, "</c:strRef></c:cat>");
        } else if (HasText(cats)) {
            A(c.w, "<c:xVal><c:strRef>");
            FormulaElement(c, &s->categoriesFormula);
            StrCache(c, cats, d->formats[SeriesCategories]);
            A(c.w, "</c:strRef></c:xVal>");
        } else {
            NumberSource(c, "c:xVal", &s->categoriesFormula, &d->slots[SeriesCategories]);
        }
    }
    NumberSource(c, IsXY(type) ? "c:yVal" : "c:val", &s->valuesFormula, &d->slots[SeriesValues]);
    if (type == ChartBubble) {
        NumberSource(c, "c:bubbleSize", &s->sizesFormula, &d->slots[SeriesSizes]);
        Val(c.w, "c:bubble3D", "0");
    }
    if (type == ChartLine || type == ChartScatter) Val(c.w, "c:smooth", "0");
    A(c.w, "</c:ser>");
}

// --- plot area ------------------------------------------------------------------

const char* GroupElement(i32 type) {
    switch (type) {
        case ChartColumn:
        case ChartBar: return "c:barChart";
        case ChartLine: return "c:lineChart";
        case ChartPie: return "c:pieChart";
        case ChartScatter: return "c:scatterChart";
        case ChartArea: return "c:areaChart";
        case ChartDoughnut: return "c:doughnutChart";
        case ChartRadar: return "c:radarChart";
        case ChartBubble: return "c:bubbleChart";
        default: return nullptr;
    }
}

// The grouping a file gave is kept: stacked charts stay stacked in the
// programs that draw them so.
void GroupStart(const ChartWrite& c) {
    const Chart* ch = c.chart;
    const char* group = GroupElement(ch->type);
    A(c.w, "<");
    A(c.w, group);
    A(c.w, ">");
    switch (ch->type) {
        case ChartColumn:
        case ChartBar:
            Val(c.w, "c:barDir", ch->type == ChartBar ? "bar" : "col");
            Val(c.w, "c:grouping", ch->grouping == 1 ? "stacked" : ch->grouping == 2 ? "percentStacked" : "clustered");
            ValInt(c.w, "c:varyColors", ch->varyColors ? 1 : 0);
            break;
        case ChartLine:
        case ChartArea:
            Val(c.w, "c:grouping", ch->grouping == 1 ? "stacked" : ch->grouping == 2 ? "percentStacked" : "standard");
            ValInt(c.w, "c:varyColors", ch->varyColors ? 1 : 0);
            break;
        case ChartPie:
        case ChartDoughnut: Val(c.w, "c:varyColors", "1"); break;
        case ChartScatter:
            Val(c.w, "c:scatterStyle", "lineMarker");
            ValInt(c.w, "c:varyColors", ch->varyColors ? 1 : 0);
            break;
        case ChartRadar:
            Val(c.w, "c:radarStyle", "marker");
            ValInt(c.w, "c:varyColors", ch->varyColors ? 1 : 0);
            break;
        case ChartBubble: ValInt(c.w, "c:varyColors", ch->varyColors ? 1 : 0); break;
        default: break;
    }
}

void GroupEnd(const ChartWrite& c) {
    const Chart* ch = c.chart;
    const i32 type = ch->type;
    A(c.w, "<c:dLbls>");
    for (const char* e : {"c:showLegendKey", "c:showVal", "c:showCatName", "c:showSerName", "c:showPercent"})
        Val(c.w, e, "0");
    Val(c.w, "c:showBubbleSize", type == ChartBubble ? "1" : "0");
    if (type == ChartPie || type == ChartDoughnut) Val(c.w, "c:showLeaderLines", "1");
    A(c.w, "</c:dLbls>");
    switch (type) {
        case ChartColumn:
        case ChartBar:
            Val(c.w, "c:gapWidth", "150");
            if (ch->grouping == 1 || ch->grouping == 2) Val(c.w, "c:overlap", "100");
            break;
        case ChartLine:
            Val(c.w, "c:marker", "1");
            Val(c.w, "c:smooth", "0");
            break;
        case ChartPie: Val(c.w, "c:firstSliceAng", "0"); break;
        case ChartDoughnut:
            Val(c.w, "c:firstSliceAng", "0");
            Val(c.w, "c:holeSize", "50");
            break;
        case ChartBubble:
            ValInt(c.w, "c:bubbleScale", ch->bubbleScale);
            ValInt(c.w, "c:showNegBubbles", ch->bubbleShowNegative ? 1 : 0);
            Val(c.w, "c:sizeRepresents", ch->bubbleSizeRepresents == 2 ? "w" : "area");
            break;
        default: break;
    }
    if (type != ChartPie && type != ChartDoughnut) {
        ValInt(c.w, "c:axId", c.axisX);
        ValInt(c.w, "c:axId", c.axisY);
    }
    A(c.w, "</");
    A(c.w, GroupElement(type));
    A(c.w, ">");
}

void Gridline(const ChartWrite& c, const char* element, const ChartLineFormat& g) {
    if (g.style == ChartLineNone) return;
    A(c.w, "<");
    A(c.w, element);
    A(c.w, "><c:spPr>");
    Line(c, g, -1);
    A(c.w, "</c:spPr></");
    A(c.w, element);
    A(c.w, ">");
}

void TickMark(ZipWriter* w, const char* element, i32 kind) {
    static constexpr const char* kTicks[] = {"none", "in", "out", "cross"};
    Val(w, element, kind >= 0 && kind <= 3 ? kTicks[kind] : "out");
}

double LimitValue(const ChartAxis* a, double v) { return ChartAxisIsLogScale(a) ? std::pow(10.0, v) : v; }

void Scaling(const ChartWrite& c, const ChartAxis* a, i32 writeLimits) {
    A(c.w, "<c:scaling>");
    if (writeLimits && ChartAxisIsLogScale(a)) Val(c.w, "c:logBase", "10");
    Val(c.w, "c:orientation", "minMax");
    if (writeLimits && ChartAxisHasFixedMax(a)) NumElem(c.w, "c:max", LimitValue(a, a->maximum));
    if (writeLimits && ChartAxisHasFixedMin(a)) NumElem(c.w, "c:min", LimitValue(a, a->minimum));
    A(c.w, "</c:scaling>");
}

void Units(const ChartWrite& c, const ChartAxis* a) {
    if (ChartAxisHasFixedMajor(a)) NumElem(c.w, "c:majorUnit", a->majorUnit);
    if (ChartAxisHasFixedMinor(a)) NumElem(c.w, "c:minorUnit", a->minorUnit);
}

void AxisText(const ChartWrite& c, const ChartAxis* a) {
    A(c.w, "<c:txPr><a:bodyPr rot=\"0\" vert=\"horz\"/><a:lstStyle/><a:p><a:pPr>");
    const Font* f = FontAt(c, a->labelFont);
    if (f != nullptr) {
        A(c.w, "<a:defRPr");
        FontAttrs(c.w, f);
        A(c.w, ">");
        if (a->labelColour < ChartAutoColour) SolidFill(c, a->labelColour);
        FontFaces(c.w, f);
        A(c.w, "</a:defRPr>");
    }
    A(c.w, "</a:pPr><a:endParaRPr lang=\"en-US\"/></a:p></c:txPr>");
}

// The first axis (category, or X of scatter and bubble charts) or the
// value axis.
void Axis(const ChartWrite& c, i32 second) {
    const i32 type = c.chart->type;
    const ChartAxis* a = &c.chart->axes[second ? ChartAxisY : ChartAxisX];
    const i32 value = second || IsXY(type);
    const char* element = value ? "c:valAx" : "c:catAx";
    A(c.w, "<");
    A(c.w, element);
    A(c.w, ">");
    ValInt(c.w, "c:axId", second ? c.axisY : c.axisX);
    Scaling(c, a, value);
    Val(c.w, "c:delete", "0");
    Val(c.w, "c:axPos", (type == ChartBar) != (second != 0) ? "l" : "b");
    Gridline(c, "c:majorGridlines", a->majorGridline);
    Gridline(c, "c:minorGridlines", a->minorGridline);
    if (a->titleText != nullptr && a->titleText[0] != 0)
        Title(c, a->titleText, a->titleFont, a->titleRuns,
              type == ChartBar
                  ? (second ? "<a:bodyPr rot=\"-5400000\" vert=\"horz\"/>" : "<a:bodyPr rot=\"0\" vert=\"horz\"/>")
                  : "<a:bodyPr/>");
    if (second || type != ChartLine)
        A(c.w, value || type == ChartColumn || type == ChartBar
                   ? "<c:numFmt formatCode=\"General\" sourceLinked=\"1\"/>"
                   : "<c:numFmt formatCode=\"General\" sourceLinked=\"0\"/>");
    TickMark(c.w, "c:majorTickMark", a->majorTick);
    TickMark(c.w, "c:minorTickMark", a->minorTick);
    static constexpr const char* kLabelPos[] = {"none", "low", "high", "nextTo"};
    Val(c.w, "c:tickLblPos", a->labelPosition >= 0 && a->labelPosition <= 3 ? kLabelPos[a->labelPosition] : "nextTo");
    A(c.w, "<c:spPr>");
    Line(c, a->axisLine, -1);
    A(c.w, "</c:spPr>");
    AxisText(c, a);
    ValInt(c.w, "c:crossAx", second ? c.axisX : c.axisY);
    Val(c.w, "c:crosses", "autoZero");
    if (!value) {
        Val(c.w, "c:auto", "1");
        Val(c.w, "c:lblAlgn", "ctr");
        Val(c.w, "c:lblOffset", "100");
        ValInt(c.w, "c:tickLblSkip", a->labelInterval >= 1 ? a->labelInterval : 1);
        ValInt(c.w, "c:tickMarkSkip", a->tickInterval >= 1 ? a->tickInterval : 1);
        Val(c.w, "c:noMultiLvlLbl", "0");
    } else {
        const i32 between =
            second && (type == ChartColumn || type == ChartBar || type == ChartLine || type == ChartRadar);
        Val(c.w, "c:crossBetween", between ? "between" : "midCat");
        Units(c, a);
    }
    A(c.w, "</");
    A(c.w, element);
    A(c.w, ">");
}

void Legend(const ChartWrite& c) {
    static constexpr const char* kPlaces[] = {"b", "tr", "t", "r", "l"};
    const Chart* ch = c.chart;
    if (!ch->legendShown || ch->legendPlacement < 0 || ch->legendPlacement > 4) return;
    A(c.w, "<c:legend>");
    Val(c.w, "c:legendPos", kPlaces[ch->legendPlacement]);
    A(c.w, "<c:layout></c:layout>");
    Val(c.w, "c:overlay", "0");
    A(c.w, "<c:spPr>");
    AreaFill(c, ch->legendFill);
    Line(c, ch->legendLine, -1);
    A(c.w, "</c:spPr>");
    DefaultTextBlock(c, ch->legendFont);
    A(c.w, "</c:legend>");
}

void PlotArea(const ChartWrite& c) {
    const Chart* ch = c.chart;
    A(c.w, "<c:plotArea><c:layout/>");
    if (GroupElement(ch->type) != nullptr) {
        GroupStart(c);
        for (i32 i = 0; i < ch->series.count; ++i) {
            SeriesData d{};
            FillSeriesData(c.book, ch->series.data[i], &d);
            Series(c, ch->series.data[i], &d, i);
            ClearSeriesData(&d);
        }
        GroupEnd(c);
        if (ch->type != ChartPie && ch->type != ChartDoughnut) {
            Axis(c, 0);
            Axis(c, 1);
        }
    }
    A(c.w, "<c:spPr>");
    AreaFill(c, ch->innerFill);
    Line(c, ch->innerLine, -1);
    A(c.w, "</c:spPr></c:plotArea>");
}

} // namespace

void XlsxWriteChart(ZipWriter* w, i32 n, i32 book, const Chart* chart) {
    const Workbook* wb = BookAt(book);
    if (wb == nullptr || chart == nullptr) return;
    StrBuf name{};
    StrBufAppend(&name, u"xl/charts/chart");
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, u".xml");
    ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    const ChartWrite c{w, book, wb, chart, (n << 10) + 1, (n << 10) + 2};
    A(w, "<c:chartSpace");
    PartWriteAttr(w, "xmlns:c", NsChart);
    PartWriteAttr(w, "xmlns:a", NsDrawingMain);
    PartWriteAttr(w, "xmlns:r", NsDocRelationships);
    A(w, ">");
    Val(w, "c:date1904", "0");
    Val(w, "c:lang", "en-US");
    Val(w, "c:roundedCorners", "0");
    A(w, "<mc:AlternateContent");
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    A(w, "><mc:Choice Requires=\"c14\"");
    PartWriteAttr(w, "xmlns:c14", NsC14);
    A(w, "><c14:style val=\"102\"/></mc:Choice><mc:Fallback><c:style val=\"2\"/></mc:Fallback></mc:AlternateContent>");
    A(w, "<c:chart>");
    if (chart->titleText == nullptr || chart->titleText[0] == 0) {
        Val(w, "c:autoTitleDeleted", chart->type == ChartBubble ? "0" : "1");
    } else {
        Title(c, chart->titleText, chart->titleFont, chart->titleRuns, "<a:bodyPr/>");
        Val(w, "c:autoTitleDeleted", "0");
    }
    PlotArea(c);
    Legend(c);
    Val(w, "c:plotVisOnly", "1");
    if (GroupElement(chart->type) != nullptr) Val(w, "c:dispBlanksAs", chart->type == ChartArea ? "zero" : "gap");
    Val(w, "c:showDLblsOverMax", "0");
    A(w, "</c:chart><c:spPr>");
    AreaFill(c, chart->outerFill);
    Line(c, chart->outerLine, -1);
    A(w, "</c:spPr>");
    DefaultTextBlock(c, 0);
    A(w, "<c:printSettings><c:headerFooter alignWithMargins=\"0\"/><c:pageMargins b=\"0.75\" l=\"0.7\" r=\"0.7\" "
         "t=\"0.75\" header=\"0.3\" footer=\"0.3\"/><c:pageSetup/></c:printSettings></c:chartSpace>");
    ZipEndPart(w);
}
