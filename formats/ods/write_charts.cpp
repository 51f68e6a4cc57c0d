// Embedded chart objects: each chart of a sheet becomes the sub-document
// "Object N" of the package (its content.xml and styles.xml).  The chart
// holds no data of its own: its series name the cells they show.
#include "formats/ods/odswrite.h"

#include "foundation/colour.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/workbook.h"

#include <cmath>
#include <string>

namespace {

// clang-format off
constexpr const char* kNamespaces[][2] = {
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    {"xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"xmlns:number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {"xmlns:chart", "urn:oasis:names:tc:opendocument:xmlns:chart:1.0"},
    {"xmlns:dr3d", "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0"},
    {"xmlns:chartooo", "http://openoffice.org/2010/chart"},
    {"xmlns:loext", "urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0"},
};
// Indexed by the chart's type. Column and bar charts share chart:bar, so the chart:vertical
// property is what tells them apart.
constexpr const char* kClassNames[] = {
    "chart:bar", "chart:bar", "chart:line", "chart:circle", "chart:scatter",
    "chart:area", "chart:ring", "chart:radar", "chart:surface", "chart:bubble",
};
// Marker types 1 to 9 in order, so the index is the marker type less one.
constexpr const char* kSymbolNames[] = {
    "square", "diamond", "hourglass", "x", "star", "bow-tie", "horizontal-bar", "circle", "plus",
};
// Indexed by line style, 0 to 7. The dashed styles all become "dash", so their differences are not
// kept.
constexpr const char* kStrokeNames[] = {"solid", "dash", "dash", "dash", "dash", "none", "dash", "dash"};
// clang-format on

void WriteClass(ZipWriter* z, const Chart* c) {
    PartWriteAttr(z, "chart:class", c->type >= 0 && c->type < 10 ? kClassNames[c->type] : "chart:bar");
}

// Opens a chart style named "ch" and its number; the caller writes the closing tag. The numbers
// are a fixed plan that the styles and the body both count on: 1 chart area, 2 title, 3 legend, 4
// plot area, 5 to 8 the x axis, 9 to 12 the y axis, 13 onwards one per series. With n series, 13 +
// n is the wall, 14 + n the floor, and the point fills start at 15 + n.
void StyleOpen(ZipWriter* z, i32 n) {
    PartWriteAscii(z, "<style:style style:name=\"ch");
    PartWriteInt(z, n);
    PartWriteAscii(z, "\" style:family=\"chart\">");
}

void WriteStrokeWidth(ZipWriter* z, i32 weight) {
    static const char* const kWidths[] = {"0.25pt", "1pt", "2pt", "3pt"};
    // Weights run from -1 to 2, hence the shift by one: -1 gives 0.25pt and 2 gives 3pt. Another
    // weight writes no width.
    if (weight >= -1 && weight <= 2) PartWriteAttr(z, "svg:stroke-width", kWidths[weight + 1]);
}

// A line's stroke; the automatic colour is not written, which the readers
// of the format take as their automatic colour, so that it stays automatic.
void WriteStroke(OdsWrite* w, const ChartLineFormat& line) {
    ZipWriter* z = &w->zip;
    // A line that is off needs no width or colour, so nothing follows the "none".
    if (line.style == ChartLineNone) {
        PartWriteAttr(z, "draw:stroke", "none");
        return;
    }
    PartWriteAttr(z, "draw:stroke", line.style >= 0 && line.style < 8 ? kStrokeNames[line.style] : "solid");
    WriteStrokeWidth(z, line.weight);
    if (line.colour >= 0 && line.colour < PaletteSize) OdsWriteColourAttr(w, "svg:stroke-color", u32(line.colour));
}

// A fill: none, or a colour; the automatic fill writes nothing, which the
// readers of the format take as their automatic fill, so that it stays
// automatic.
void WriteAreaFill(OdsWrite* w, i32 fill) {
    if (fill == ChartNoColour) {
        PartWriteAttr(&w->zip, "draw:fill", "none");
    } else if (fill >= 0 && fill < PaletteSize) {
        PartWriteAttr(&w->zip, "draw:fill", "solid");
        OdsWriteColourAttr(w, "draw:fill-color", u32(fill));
    }
}

void WriteFont(OdsWrite* w, i32 font) {
    // An index outside the workbook's font list writes no text properties, and the style stays
    // valid without them.
    if (font >= 0 && font < w->wb->fonts.count) OdsWriteTextProperties(w, font);
}

// Writes four styles in a row: the axis itself at first, its title at first + 1, the major
// gridlines at first + 2 and the minor ones at first + 3. WriteAxis names them by the same
// offsets, so both must be given the same first, and a fifth style here would run into the numbers
// that follow.
void WriteAxisStyle(OdsWrite* w, const Chart* c, i32 axis, i32 first) {
    ZipWriter* z = &w->zip;
    const ChartAxis& a = c->axes[axis];
    StyleOpen(z, first);
    PartWriteAscii(z, "<style:chart-properties chart:display-label=\"true\"");
    // Tick marks are two bits: 1 is inside and 2 is outside, so 3 draws both and 0 none.
    PartWriteAttrBool(z, "chart:tick-marks-major-inner", (a.majorTick & 1) != 0);
    PartWriteAttrBool(z, "chart:tick-marks-major-outer", (a.majorTick & 2) != 0);
    PartWriteAttrBool(z, "chart:tick-marks-minor-inner", (a.minorTick & 1) != 0);
    PartWriteAttrBool(z, "chart:tick-marks-minor-outer", (a.minorTick & 2) != 0);
    const i32 log = (a.flags & LogScale) != 0;
    PartWriteAttrBool(z, "chart:logarithmic", log);
    // Except in a scatter chart, the x axis carries categories: its interval counts labels and it
    // has no minimum or maximum. The y axis, and a scatter chart's x axis, take the numeric scale
    // in the other branch.
    if (axis == ChartAxisX && c->type != ChartScatter) {
        const i32 labels = a.labelInterval > 0 ? a.labelInterval : 1;
        PartWriteAttrInt(z, "chart:interval-major", labels);
        if (a.tickInterval > 0 && a.tickInterval != 1)
            PartWriteAttrInt(z, "chart:interval-minor-divisor", labels / a.tickInterval);
    } else {
        // On a logarithmic axis the model keeps the bounds as powers of ten while the file wants
        // the values: a minimum of 2 is written as 100. An automatic bound is left out, which
        // leaves its choice to the reader.
        if (!(a.flags & AutoMin)) PartWriteAttrNumber(z, "chart:minimum", log ? std::pow(10.0, a.minimum) : a.minimum);
        if (!(a.flags & AutoMax)) PartWriteAttrNumber(z, "chart:maximum", log ? std::pow(10.0, a.maximum) : a.maximum);
        if (!(a.flags & AutoMajor)) PartWriteAttrNumber(z, "chart:interval-major", a.majorUnit);
    }
    // The axis runs from its start, its labels on one line, crossing the
    // other axis at 0 with its tick marks there.
    PartWriteAscii(z, " chart:reverse-direction=\"false\" text:line-break=\"false\" chart:axis-position=\"0\" "
                      "chart:tick-mark-position=\"at-axis\"/><style:graphic-properties");
    WriteStroke(w, a.axisLine);
    PartWriteAscii(z, "/>");
    WriteFont(w, a.labelFont);
    PartWriteAscii(z, "</style:style>");
    StyleOpen(z, first + 1);
    PartWriteAscii(z, "<style:chart-properties");
    // The y axis title is turned by 90 degrees to run along its axis.
    PartWriteAttr(z, "style:rotation-angle", axis == ChartAxisX ? "0" : "90");
    PartWriteAscii(z, "/>");
    WriteFont(w, a.titleFont);
    PartWriteAscii(z, "</style:style>");
    for (const ChartLineFormat* line : {&a.majorGridline, &a.minorGridline}) {
        // The address tells which of the two gridlines this is. A gridline that is off still gets
        // its style, only empty; WriteAxis then writes no grid element for it.
        StyleOpen(z, line == &a.majorGridline ? first + 2 : first + 3);
        if (line->style != ChartLineNone) {
            PartWriteAscii(z, "<style:graphic-properties");
            WriteStroke(w, *line);
            PartWriteAscii(z, "/>");
        }
        PartWriteAscii(z, "</style:style>");
    }
}

// A title, a paragraph per line: a line break inside a paragraph is only a
// blank to the readers of the format.
void WriteTitle(OdsWrite* w, const char16_t* text, i32 style) {
    ZipWriter* z = &w->zip;
    // A missing or empty title writes no element at all, so callers need not test the text first.
    if (text == nullptr || text[0] == 0) return;
    PartWriteAscii(z, "<chart:title chart:style-name=\"ch");
    PartWriteInt(z, style);
    PartWriteAscii(z, "\">");
    OdsWriteParagraphs(w, text);
    PartWriteAscii(z, "</chart:title>");
}

// Writes the axis element into the plot area. It must get the same first as WriteAxisStyle did for
// this axis, 5 for x and 9 for y, or its title and grids would name the styles of something else.
void WriteAxis(OdsWrite* w, const ChartAxis& a, i32 axis, i32 first) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, axis == ChartAxisX ? "<chart:axis chart:dimension=\"x\" chart:name=\"primary-x\""
                                         : "<chart:axis chart:dimension=\"y\" chart:name=\"primary-y\"");
    PartWriteAscii(z, " chart:style-name=\"ch");
    PartWriteInt(z, first);
    PartWriteAscii(z, "\">");
    WriteTitle(w, a.titleText, first + 1);
    if (a.majorGridline.style != ChartLineNone) {
        PartWriteAscii(z, "<chart:grid chart:style-name=\"ch");
        PartWriteInt(z, first + 2);
        PartWriteAscii(z, "\" chart:class=\"major\"/>");
    }
    if (a.minorGridline.style != ChartLineNone) {
        PartWriteAscii(z, "<chart:grid chart:style-name=\"ch");
        PartWriteInt(z, first + 3);
        PartWriteAscii(z, "\" chart:class=\"minor\"/>");
    }
    PartWriteAscii(z, "</chart:axis>");
}

// The number of cells a formula covers when it is exactly one tArea3d token of 15 bytes: rows at
// offsets 3 and 7, columns at 11 and 13. Rows 1 to 4 of a single column give 4 * 1 = 4, with the
// corners in either order. Another formula counts as 1, and so does an area of 2^30 cells or more,
// so the result is at least 1.
i32 AreaCells(const TokenArray* t) {
    if (t->tokenBytes != 15 || TokenBaseId(t->bytes.data[0]) != tArea3d) return 1;
    const i32 r1 = TokGetRow(&t->bytes, 3), r2 = TokGetRow(&t->bytes, 7);
    const i32 c1 = TokGetCol(&t->bytes, 11), c2 = TokGetCol(&t->bytes, 13);
    // The row count is widened before the multiplication, so a large area cannot overflow before
    // the bound below is tested.
    const i64 n = i64(r2 >= r1 ? r2 - r1 + 1 : r1 - r2 + 1) * (c2 >= c1 ? c2 - c1 + 1 : c1 - c2 + 1);
    return n > 0 && n < (i64(1) << 30) ? i32(n) : 1;
}

// A series name that is a text rather than a cell, as the attribute that
// carries it says it: in quotes, each quote inside doubled.
i32 LiteralName(const TokenArray* name, StrBuf* out) {
    const u8* t = name->bytes.data;
    // The length test comes first because the token's id and its two length bytes are read next.
    if (name->tokenBytes < 3 || TokenBaseId(t[0]) != tStr) return 0;
    // After the id come the character count, low byte first, and two bytes for each character. A
    // two-character name therefore takes 3 + 2 * 2 = 7 bytes; any other total means the formula is
    // not this one text, and it is refused before anything is appended.
    const i32 n = i32(t[1] | t[2] << 8);
    if (name->tokenBytes != 3 + 2 * n) return 0;
    StrBufAppendChar(out, u'"');
    for (i32 i = 0; i < n; ++i) {
        const char16_t ch = char16_t(t[3 + 2 * i] | t[4 + 2 * i] << 8);
        StrBufAppendChar(out, ch);
        if (ch == u'"') StrBufAppendChar(out, ch);
    }
    StrBufAppendChar(out, u'"');
    return 1;
}

// The fills a chart's points are written with, each a style of its own
// after the floor's: a point's own fill, or for a pie's and a doughnut's
// automatic fill the colour its slice shows.
struct PointFills {
    GrowArray<i32> distinct; // palette indexes, -1 none
};

// Whether a chart's automatic fills vary by point: a pie's and a
// doughnut's slices, and the points of a chart that says so.
i32 VariesByPoint(const Chart* c) { return c->type == ChartPie || c->type == ChartDoughnut || c->varyColors; }

// The palette index a point is written with, or -1 for no fill. A colour set for the point wins.
// An automatic fill takes its colour by the point's position where the chart varies by point, and
// by the series' position otherwise, so that all points of the series look alike.
i32 PointFill(const Chart* c, const ChartSeries* s, i32 series, i32 point) {
    const i32 varies = VariesByPoint(c);
    const i32 fill = SeriesPointFill(s, point);
    if (fill >= 0 && fill < PaletteSize) return fill;
    if (fill == ChartNoColour) return -1;
    return varies ? AutoSeriesColourIndex(point) : AutoSeriesColourIndex(series);
}

// The number of points written with fills of their own.
i32 PointsWithFills(const Chart* c, const ChartSeries* s) {
    // Fills stored for the points decide the count by themselves. Without them, a chart that
    // varies by point needs one for each cell of its values, and other charts need none.
    if (s->pointFills.count > 0) return s->pointFills.count;
    return VariesByPoint(c) && s->fillColour >= ChartAutoColour ? AreaCells(&s->valuesFormula) : 0;
}

// The position of a fill in the list, added at the end when it is new. Positions never change once
// given, so style numbers made from them stay valid. The search is linear, over distinct fills
// rather than points.
i32 PointStyle(PointFills* p, i32 fill) {
    for (i32 i = 0; i < p->distinct.count; ++i)
        if (p->distinct.data[i] == fill) return i;
    GrowArrayAppend(&p->distinct, fill);
    return p->distinct.count - 1;
}

// Gathers the fills before any style is written. It asks PointsWithFills and PointFill just as
// WriteDataPoints does later; if the two differed, a data point could name a style that was never
// written.
void CollectPointFills(const Chart* c, PointFills* p) {
    for (i32 i = 0; i < c->series.count; ++i) {
        const ChartSeries* s = c->series.data[i];
        const i32 n = PointsWithFills(c, s);
        for (i32 k = 0; k < n; ++k) PointStyle(p, PointFill(c, s, i, k));
    }
}

// Writes one style per distinct fill, numbered from first in list order, so that first plus the
// position from PointStyle names it.
void WritePointStyles(OdsWrite* w, const PointFills* p, i32 first) {
    for (i32 i = 0; i < p->distinct.count; ++i) {
        StyleOpen(&w->zip, first + i);
        PartWriteAscii(&w->zip, "<style:graphic-properties");
        // The list keeps "no fill" as -1, which is turned back into the constant that
        // WriteAreaFill tests for.
        WriteAreaFill(w, p->distinct.data[i] < 0 ? ChartNoColour : p->distinct.data[i]);
        PartWriteAscii(&w->zip, "/></style:style>");
    }
}

// The data points of a series: runs of points of one fill, then the rest
// of its values with the series' own style.
void WriteDataPoints(OdsWrite* w, const Chart* c, PointFills* p, i32 series, i32 first) {
    ZipWriter* z = &w->zip;
    const ChartSeries* s = c->series.data[series];
    // All the values of the series, against the count below of those with fills of their own; the
    // difference is what the last run covers.
    const i32 total = AreaCells(&s->valuesFormula);
    const i32 own = PointsWithFills(c, s);
    auto run = [&](i32 style, i32 count) {
        PartWriteAscii(z, "<chart:data-point chart:style-name=\"ch");
        PartWriteInt(z, style);
        PartWriteAscii(z, "\"");
        PartWriteAttrInt(z, "chart:repeated", count);
        PartWriteAscii(z, "/>");
    };
    i32 k = 0;
    while (k < own) {
        const i32 fill = PointFill(c, s, series, k);
        i32 end = k + 1;
        while (end < own && PointFill(c, s, series, end) == fill) ++end;
        // CollectPointFills has already listed this fill, so the call only looks up its position
        // here.
        run(first + PointStyle(p, fill), end - k);
        k = end;
    }
    // With five values whose first three have fills A, A and B, the loop writes runs of 2 and 1,
    // and this writes the last 2 in the series' own style. A series without point fills gets one
    // run over all its values, and one whose fills reach the end gets no extra run.
    if (k == 0 || k < total) run(13 + series, k == 0 ? total : total - k);
}

// The output goes straight into the package in call order, so the styles are written in full
// before the body that names them. The part must be ended before the next one begins, as
// WriteStylesPart does right after.
void WriteContent(OdsWrite* w, i32 number, const Chart* c) {
    ZipWriter* z = &w->zip;
    const std::string name = "Object " + std::to_string(number) + "/content.xml";
    StrBuf wide{};
    for (char ch : name) StrBufAppendChar(&wide, char16_t(ch));
    ZipBeginXmlPart(z, StrBufCStr(&wide), 8);
    StrBufClear(&wide, 1);
    PartWriteAscii(z, "<office:document-content");
    for (const auto& ns : kNamespaces) PartWriteAttr(z, ns[0], ns[1]);
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, "><office:automatic-styles>");
    // Null for charts other than column and bar, which then carry no chart:vertical at all.
    const char* vertical = c->type == ChartColumn ? "false" : c->type == ChartBar ? "true" : nullptr;
    StyleOpen(z, 1);
    if (vertical != nullptr) {
        PartWriteAscii(z, "<style:chart-properties");
        PartWriteAttr(z, "chart:vertical", vertical);
        PartWriteAscii(z, "/>");
    }
    PartWriteAscii(z, "<style:graphic-properties");
    WriteStroke(w, c->outerLine);
    WriteAreaFill(w, c->outerFill);
    PartWriteAscii(z, "/></style:style>");
    StyleOpen(z, 2);
    WriteFont(w, c->titleFont);
    PartWriteAscii(z, "</style:style>");
    StyleOpen(z, 3);
    // The legend's own border and fill, as the chart area's.
    PartWriteAscii(z, "<style:graphic-properties");
    WriteStroke(w, c->legendLine);
    WriteAreaFill(w, c->legendFill);
    PartWriteAscii(z, "/>");
    WriteFont(w, c->legendFont);
    PartWriteAscii(z, "</style:style>");
    StyleOpen(z, 4);
    PartWriteAscii(z, "<style:chart-properties");
    if (c->type == ChartBar) PartWriteAttr(z, "chart:vertical", "true");
    // Percent stacking is a form of stacking, so it sets both chart:stacked and chart:percentage.
    if (c->grouping == GroupingStacked || c->grouping == GroupingPercentStacked)
        PartWriteAttr(z, "chart:stacked", "true");
    if (c->grouping == GroupingPercentStacked) PartWriteAttr(z, "chart:percentage", "true");
    PartWriteAscii(z, " chart:symbol-type=\"automatic\" chart:include-hidden-cells=\"false\" "
                      "chart:treat-empty-cells=\"leave-gap\"/><style:graphic-properties");
    WriteStroke(w, c->innerLine);
    WriteAreaFill(w, c->innerFill);
    PartWriteAscii(z, "/></style:style>");
    WriteAxisStyle(w, c, ChartAxisX, 5);
    WriteAxisStyle(w, c, ChartAxisY, 9);
    const i32 n = c->series.count;
    for (i32 i = 0; i < n; ++i) {
        const ChartSeries* s = c->series.data[i];
        // The series' position decides its style number; the chart:series element and the trailing
        // run of WriteDataPoints use the same 13 + i.
        StyleOpen(z, 13 + i);
        PartWriteAscii(z, "<style:chart-properties");
        if (vertical != nullptr) PartWriteAttr(z, "chart:vertical", vertical);
        // A negative marker type is automatic, 0 or one above 9 means no marker, and 1 to 9 pick a
        // name. The range test is what keeps the index into kSymbolNames valid.
        if (s->markerType < 0) {
            PartWriteAttr(z, "chart:symbol-type", "automatic");
        } else if (s->markerType == 0 || s->markerType > 9) {
            PartWriteAttr(z, "chart:symbol-type", "none");
        } else {
            PartWriteAttr(z, "chart:symbol-type", "named-symbol");
            PartWriteAttr(z, "chart:symbol-name", kSymbolNames[s->markerType - 1]);
            // The marker size is in twentieths of a point: 100 is written as 5pt.
            PartWriteAttrNumberUnit(z, "chart:symbol-width", s->markerSize / 20.0, "pt");
            PartWriteAttrNumberUnit(z, "chart:symbol-height", s->markerSize / 20.0, "pt");
        }
        // One attribute holds the number a label shows, so the value goes before the percentage.
        // "none" is written when the label shows only the category or the bubble size; the
        // category has its own attribute below.
        if (s->labelShowsValue || s->labelShowsPercentage || s->labelShowsCategory || s->labelShowsBubbleSize)
            PartWriteAttr(z, "chart:data-label-number",
                          s->labelShowsValue        ? "value"
                          : s->labelShowsPercentage ? "percentage"
                                                    : "none");
        PartWriteAttrBool(z, "chart:data-label-text", s->labelShowsCategory != 0);
        // The empty first entry only makes the positions 1 to 9 usable as indexes; position 0
        // writes no attribute.
        static const char* const kPositions[] = {"",    "outside", "inside", "center", "near-origin",
                                                 "top", "bottom",  "left",   "right",  "avoid-overlap"};
        if (s->labelPosition >= 1 && s->labelPosition <= 9)
            PartWriteAttr(z, "chart:label-position", kPositions[s->labelPosition]);
        PartWriteAscii(z, "/><style:graphic-properties");
        // A series keeps its line in separate fields; they are put together here so that
        // WriteStroke can treat it like the other lines.
        const ChartLineFormat line{i32(s->linePattern), s->lineColour, s->lineWeight};
        WriteStroke(w, line);
        WriteAreaFill(w, s->fillColour);
        PartWriteAscii(z, "/>");
        WriteFont(w, i32(s->labelFont));
        PartWriteAscii(z, "</style:style>");
    }
    // The wall repeats the line and fill of the plot area's style 4.
    StyleOpen(z, 13 + n);
    PartWriteAscii(z, "<style:graphic-properties");
    WriteStroke(w, c->innerLine);
    WriteAreaFill(w, c->innerFill);
    PartWriteAscii(z, "/></style:style>");
    StyleOpen(z, 14 + n);
    PartWriteAscii(z, "<style:graphic-properties draw:fill-color=\"#d9d9d9\"/></style:style>");
    // The list is filled here and lives until the last series is written, because the data points
    // look their styles up in it. These styles come last since their number is known only after
    // every series has been gone through.
    PointFills points{};
    CollectPointFills(c, &points);
    WritePointStyles(w, &points, 15 + n);
    PartWriteAscii(z, "</office:automatic-styles><office:body><office:chart><chart:chart");
    WriteClass(z, c);
    PartWriteAscii(z, " svg:width=\"15.146cm\" svg:height=\"8.628cm\" xlink:href=\"..\" xlink:type=\"simple\" "
                      "chart:style-name=\"ch1\">");
    WriteTitle(w, c->titleText, 2);
    if (c->legendShown) {
        static const char* const kPlaces[] = {"bottom", "top-end", "top", "end", "start"};
        PartWriteAscii(z, "<chart:legend");
        // A placement outside 0 to 4 leaves the position out, and the legend is still written.
        if (c->legendPlacement >= 0 && c->legendPlacement <= 4)
            PartWriteAttr(z, "chart:legend-position", kPlaces[c->legendPlacement]);
        if (c->legendPlacement == 0) PartWriteAttr(z, "chart:legend-align", "center");
        PartWriteAscii(z, " style:legend-expansion=\"high\" chart:style-name=\"ch3\"/>");
    }
    PartWriteAscii(z, "<chart:plot-area chart:style-name=\"ch4\">");
    WriteAxis(w, c->axes[ChartAxisX], ChartAxisX, 5);
    WriteAxis(w, c->axes[ChartAxisY], ChartAxisY, 9);
    StrBuf address{};
    for (i32 i = 0; i < n; ++i) {
        const ChartSeries* s = c->series.data[i];
        PartWriteAscii(z, "<chart:series");
        StrBufClear(&address, 0);
        // The name is tried as a cell address first, then as a literal text. A name that is
        // neither gives the series no label attribute.
        if (OdsAddressText(w, &s->nameFormula, 0, &address))
            PartWriteAttrText(z, "chart:label-cell-address", StrBufCStr(&address));
        else if (LiteralName(&s->nameFormula, &address))
            PartWriteAttrText(z, "loext:label-string", StrBufCStr(&address));
        StrBufClear(&address, 0);
        OdsAddressText(w, &s->valuesFormula, 1, &address);
        PartWriteAttrText(z, "chart:values-cell-range-address", StrBufCStr(&address));
        WriteClass(z, c);
        PartWriteAscii(z, " chart:style-name=\"ch");
        PartWriteInt(z, 13 + i);
        PartWriteAscii(z, "\">");
        StrBufClear(&address, 0);
        // The first series writes its categories whenever they have an address. A later one writes
        // them only where they differ from the first one's, so shared categories appear once.
        if (s->categoriesFormula.tokenBytes > 0 &&
            (i == 0 || !TokenArraysEqual(&s->categoriesFormula, &c->series.data[0]->categoriesFormula)) &&
            OdsAddressText(w, &s->categoriesFormula, 1, &address)) {
            PartWriteAscii(z, "<chart:domain");
            PartWriteAttrText(z, "table:cell-range-address", StrBufCStr(&address));
            PartWriteAscii(z, "/>");
        }
        // The base must be the 15 + n given to WritePointStyles.
        WriteDataPoints(w, c, &points, i, 15 + n);
        PartWriteAscii(z, "</chart:series>");
    }
    StrBufClear(&address, 1);
    // The list is released only now, after the last series has used it.
    GrowArrayClearPlain(&points.distinct, 1);
    PartWriteAscii(z, "<chart:wall chart:style-name=\"ch");
    PartWriteInt(z, 13 + n);
    PartWriteAscii(z, "\"/><chart:floor chart:style-name=\"ch");
    PartWriteInt(z, 14 + n);
    PartWriteAscii(z, "\"/></chart:plot-area></chart:chart></office:chart></office:body></office:document-content>");
    ZipEndPart(z);
}

// The second part of the object. Its style list is empty because the chart's styles all stand as
// automatic styles in content.xml.
void WriteStylesPart(OdsWrite* w, i32 number) {
    ZipWriter* z = &w->zip;
    const std::string name = "Object " + std::to_string(number) + "/styles.xml";
    StrBuf wide{};
    for (char ch : name) StrBufAppendChar(&wide, char16_t(ch));
    ZipBeginXmlPart(z, StrBufCStr(&wide), 8);
    StrBufClear(&wide, 1);
    PartWriteAscii(z, "<office:document-styles");
    for (const auto& ns : kNamespaces) PartWriteAttr(z, ns[0], ns[1]);
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, "><office:styles/></office:document-styles>");
    ZipEndPart(z);
}

} // namespace

// An object without a chart writes nothing. The number becomes the "Object N" folder of both
// parts, so it has to differ for each chart in the package.
void OdsWriteChartObject(OdsWrite* w, i32 number, const DrawingObject* obj) {
    if (obj == nullptr || obj->chart == nullptr) return;
    WriteContent(w, number, obj->chart);
    WriteStylesPart(w, number);
}
