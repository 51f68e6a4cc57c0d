// Chart objects of OpenDocument files: the embedded chart parts read into
// the chart of their frame, and the chart parts a save writes.
#include <string>
#include <vector>

#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "formats/ooxml/write_package.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "package/ziparchive.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

std::string PartOf(const std::u16string& path, const char16_t* part) {
    ZipArchive a{};
    a.file = INVALID_HANDLE_VALUE;
    a.openIndex = -1;
    std::string text;
    if (ZipOpenArchive(&a, path.c_str()) && ZipOpenPart(&a, part))
        text.assign(reinterpret_cast<const char*>(a.data), a.size);
    ZipCloseArchive(&a);
    return text;
}

// The element of the style of that name in a chart part ("" when none).
std::string StyleElement(const std::string& xml, const std::string& name) {
    const size_t at = xml.find("<style:style style:name=\"" + name + "\"");
    if (at == std::string::npos) return "";
    const size_t end = xml.find("</style:style>", at);
    return end == std::string::npos ? "" : xml.substr(at, end - at);
}

std::string Hex(COLORREF c) {
    char b[8];
    snprintf(b, sizeof b, "#%02X%02X%02X", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF), unsigned((c >> 16) & 0xFF));
    return b;
}

// The number of cells of a series' values area.
i32 AreaCells(const ChartSeries* s) {
    const TokenArray* t = &s->valuesFormula;
    if (t->tokenBytes != 15) return 1;
    const i32 rows = TokGetRow(&t->bytes, 7) - TokGetRow(&t->bytes, 3) + 1;
    return rows * (TokGetCol(&t->bytes, 13) - TokGetCol(&t->bytes, 11) + 1);
}

} // namespace

class OdsChartTest : public OdsObjectTest {
  public:
    // A package whose one table holds a chart frame on the given chart
    // part (its automatic styles and its chart:chart element), read into a
    // new workbook; the chart of the frame.
    const Chart* ReadChart(const std::string& styles, const std::string& chart) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        if (bigFirstFont) {
            SetFontHeight(book->fonts.data[0], 360);
            SetFontBold(book->fonts.data[0], 1);
        }
        const std::string content = Content(
            "<table:table-row><table:table-cell table:value-type=\"float\" office:value=\"1\"/><table:table-cell>"
            "<draw:frame svg:width=\"4cm\" svg:height=\"3cm\"><draw:object xlink:href=\"./Object 1\"/></draw:frame>"
            "</table:table-cell></table:table-row>");
        const std::string object = "<office:document-content><office:automatic-styles>" + styles +
                                   "</office:automatic-styles><office:body><office:chart>" + chart +
                                   "</office:chart></office:body></office:document-content>";
        ZipWriter w{};
        InitZipWriter(&w);
        if (!ZipCreateArchive(&w, u"\\chart.ods")) return nullptr;
        for (const auto& [name, text] :
             {std::pair<const char16_t*, const std::string*>{u"content.xml", &content},
              std::pair<const char16_t*, const std::string*>{u"Object 1/content.xml", &object}}) {
            ZipBeginPart(&w, name, 8);
            PartWriteBytes(&w, text->data(), i32(text->size()));
            ZipEndPart(&w);
        }
        ZipFinishArchive(&w);
        ByteBufClear(&w.part, 1);
        if (ReadOdsFile(u"\\chart.ods") != 1 || Grid(0) == nullptr || Grid(0)->drawingObjects.count != 1)
            return nullptr;
        return Grid(0)->drawingObjects.data[0]->chart;
    }

    i32 bigFirstFont = 0;
};

// A bar chart of another producer names its direction in the plot area's
// style; the chart's own style says it as well.
TEST_F(OdsChartTest, BarChartsReadTheirDirectionFromTheChartOrThePlotArea) {
    const std::string styles = "<style:style style:name=\"v\" style:family=\"chart\"><style:chart-properties "
                               "chart:vertical=\"true\"/></style:style><style:style style:name=\"twice\" "
                               "style:family=\"chart\"><style:chart-properties chart:vertical=\"true\"/>"
                               "<style:chart-properties chart:vertical=\"false\"/></style:style>";
    struct Case {
        const char* chart;
        i32 type;
    };
    const Case cases[] = {
        {"<chart:chart chart:class=\"chart:bar\"><chart:plot-area chart:style-name=\"v\"/></chart:chart>", ChartBar},
        {"<chart:chart chart:class=\"chart:bar\" chart:style-name=\"v\"><chart:plot-area/></chart:chart>", ChartBar},
        {"<chart:chart chart:class=\"chart:bar\"><chart:plot-area/></chart:chart>", ChartColumn},
        {"<chart:chart chart:class=\"chart:line\"><chart:plot-area chart:style-name=\"v\"/></chart:chart>", ChartLine},
        // A style of two property elements: the later one holds.
        {"<chart:chart chart:class=\"chart:bar\" chart:style-name=\"twice\"/>", ChartColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const Chart* chart = ReadChart(styles, c.chart);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->type, c.type);
    }
}

// Series start with a 10-point regular label font and automatic markers;
// their style changes them.
TEST_F(OdsChartTest, SeriesMarkersAndLabelFontsFromTheirStyles) {
    struct Case {
        const char* properties; // of the series style
        i32 marker;
    };
    const Case cases[] = {
        {"chart:symbol-type=\"named-symbol\" chart:symbol-name=\"hourglass\"", 3},
        {"chart:symbol-type=\"named-symbol\" chart:symbol-name=\"arrow-up\"", -1},
        // A name not known here keeps the automatic marker.
        {"chart:symbol-type=\"named-symbol\" chart:symbol-name=\"a-shape-of-the-future\"", -1},
        {"chart:symbol-type=\"named-symbol\"", 0},
        {"chart:symbol-type=\"automatic\"", -1},
        {"chart:symbol-type=\"none\"", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        const Chart* chart =
            ReadChart(std::string("<style:style style:name=\"s\" style:family=\"chart\"><style:chart-properties ") +
                          c.properties + "/></style:style>",
                      "<chart:chart chart:class=\"chart:line\"><chart:plot-area><chart:series chart:style-name=\"s\" "
                      "chart:values-cell-range-address=\"S.A1:S.A1\"/></chart:plot-area></chart:chart>");
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->series.count, 1);
        EXPECT_EQ(chart->series.data[0]->markerType, c.marker);
    }

    // Without a style a series keeps what it starts with.  The workbook's
    // first font is made larger and bold, so that it is not the label font.
    bigFirstFont = 1;
    const Chart* chart =
        ReadChart("", "<chart:chart chart:class=\"chart:line\"><chart:plot-area><chart:series "
                      "chart:values-cell-range-address=\"S.A1:S.A1\"/></chart:plot-area></chart:chart>");
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->series.count, 1);
    const ChartSeries* s = chart->series.data[0];
    EXPECT_EQ(s->markerType, -1);
    ASSERT_LT(i32(s->labelFont), book->fonts.count);
    const Font* font = book->fonts.data[s->labelFont];
    EXPECT_EQ(font->height, 200);
    EXPECT_LE(font->weight, 400);
    EXPECT_NE(s->labelFont, 0u);
}

// Automatic series colours are saved as no colour, which the readers of
// the format take as their automatic colours, and come back automatic; a
// pie's slices show their colours as points of their own and stay
// automatic too.
TEST_F(OdsChartTest, AutomaticSeriesColoursStayAutomatic) {
    ASSERT_EQ(Read("drawings.ods"), 1);
    Chart* chart = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->series.count, 2);
    chart->type = ChartLine;
    for (i32 i = 0; i < 2; ++i) {
        ASSERT_EQ(chart->series.data[i]->lineColour, ChartAutoColour);
        ASSERT_GE(chart->series.data[i]->fillColour, ChartAutoColour);
    }
    chart->series.data[1]->lineColour = 10; // one of the palette's own
    ASSERT_EQ(Save("line.ods"), 1);
    const std::string xml = PartOf(DevicePath("line.ods"), u"Object 1/content.xml");
    for (const char* series : {"ch13", "ch14"}) {
        EXPECT_NE(StyleElement(xml, series), "") << series;
        EXPECT_EQ(StyleElement(xml, series).find("draw:fill-color"), std::string::npos) << xml;
    }
    EXPECT_EQ(StyleElement(xml, "ch13").find("svg:stroke-color"), std::string::npos) << xml;
    EXPECT_NE(StyleElement(xml, "ch14").find("svg:stroke-color=\"" + Hex(book->palette[10]) + "\""), std::string::npos);
    // Both axes cross the other at 0, from their start.
    for (const char* axis : {"ch5", "ch9"})
        EXPECT_NE(StyleElement(xml, axis).find("chart:reverse-direction=\"false\" text:line-break=\"false\" "
                                               "chart:axis-position=\"0\" chart:tick-mark-position=\"at-axis\""),
                  std::string::npos)
            << axis;
    ASSERT_EQ(Reopen("line.ods"), 1);
    const Chart* back = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->series.count, 2);
    EXPECT_EQ(back->series.data[0]->lineColour, ChartAutoColour);
    EXPECT_EQ(back->series.data[0]->fillColour, ChartAutoColour);
    const i32 line = back->series.data[1]->lineColour;
    ASSERT_TRUE(line >= 0 && line < PaletteSize) << line;
    EXPECT_EQ(book->palette[line], book->palette[10]);

    ASSERT_EQ(Read("drawings.ods"), 1);
    chart = Grid(1)->drawingObjects.data[0]->chart;
    chart->type = ChartPie;
    ASSERT_EQ(Save("pie.ods"), 1);
    const std::string pie = PartOf(DevicePath("pie.ods"), u"Object 1/content.xml");
    for (const char* series : {"ch13", "ch14"}) {
        const std::string style = StyleElement(pie, series);
        ASSERT_NE(style, "") << series;
        EXPECT_EQ(style.find("svg:stroke-color"), std::string::npos) << style;
        EXPECT_EQ(style.find("draw:fill-color"), std::string::npos) << style;
    }
    ASSERT_EQ(Reopen("pie.ods"), 1);
    back = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->series.count, 2);
    EXPECT_EQ(back->series.data[0]->lineColour, ChartAutoColour);
    EXPECT_EQ(back->series.data[0]->fillColour, ChartAutoColour);
    // Each slice is written in the colour it shows, and reads back as the
    // automatic colour it was.
    const i32 points = AreaCells(chart->series.data[0]);
    ASSERT_GT(points, 1);
    for (i32 k = 0; k < points; ++k)
        EXPECT_NE(pie.find("draw:fill-color=\"" + Hex(book->palette[AutoSeriesColourIndex(k)]) + "\""),
                  std::string::npos)
            << k;
    EXPECT_EQ(back->series.data[0]->pointFills.count, 0);
}

// A title of two lines is saved as two paragraphs, which other programs
// show as two lines, and comes back with its line break.
TEST_F(OdsChartTest, TitlesKeepTheirLines) {
    ASSERT_EQ(Read("drawings.ods"), 1);
    Chart* chart = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(chart, nullptr);
    FreeBlock(&chart->titleText);
    SetWideString(&chart->titleText, u"Sales\r\nby year");
    FreeBlock(&chart->axes[ChartAxisY].titleText);
    SetWideString(&chart->axes[ChartAxisY].titleText, u"Units\rsold");
    ASSERT_EQ(Save("titles.ods"), 1);
    const std::string xml = PartOf(DevicePath("titles.ods"), u"Object 1/content.xml");
    EXPECT_NE(xml.find("<text:p>Sales</text:p><text:p>by year</text:p>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<text:p>Units</text:p><text:p>sold</text:p>"), std::string::npos) << xml;
    ASSERT_EQ(Reopen("titles.ods"), 1);
    const Chart* back = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Utf8(back->titleText), "Sales\r\nby year");
    EXPECT_EQ(Utf8(back->axes[ChartAxisY].titleText), "Units\r\nsold");
}

// A damaged chart part with two titles shows the second.
TEST_F(OdsChartTest, ASecondTitleTakesThePlaceOfTheFirst) {
    const Chart* chart = ReadChart("", "<chart:chart chart:class=\"chart:line\"><chart:title><text:p>One</text:p>"
                                       "</chart:title><chart:title><text:p>Two</text:p></chart:title></chart:chart>");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(Utf8(chart->titleText), "Two");
}

// The slices of a pie keep the colours their data points give them, both
// ways; a pie of automatic colours is written with the colours it shows.
TEST_F(OdsChartTest, SliceColoursComeFromTheirDataPoints) {
    auto fillStyle = [](const char* name, const char* colour) {
        return std::string("<style:style style:name=\"") + name + "\" style:family=\"chart\">"
               "<style:graphic-properties draw:fill=\"solid\" draw:fill-color=\"" + colour +
               "\"/></style:style>";
    };
    const std::string styles = fillStyle("s", "#003366") + fillStyle("p1", "#ff6600") + fillStyle("p2", "#ffcc00");
    const std::string chart =
        "<chart:chart chart:class=\"chart:circle\"><chart:plot-area><chart:series chart:style-name=\"s\" "
        "chart:values-cell-range-address=\"S.A1:S.A4\"><chart:data-point chart:style-name=\"p1\"/>"
        "<chart:data-point chart:style-name=\"p2\" chart:repeated=\"2\"/><chart:data-point/></chart:series>"
        "</chart:plot-area></chart:chart>";
    auto colours = [&](const ChartSeries* s) {
        std::string out;
        for (i32 i = 0; i < 4; ++i) {
            const i32 f = SeriesPointFill(s, i);
            out += f >= 0 && f < PaletteSize ? Hex(book->palette[f]) + " " : std::to_string(f) + " ";
        }
        return out;
    };
    const Chart* read = ReadChart(styles, chart);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->series.count, 1);
    const std::string expected = "#FF6600 #FFCC00 #FFCC00 #003366 ";
    EXPECT_EQ(colours(read->series.data[0]), expected);
    ASSERT_EQ(Save("slices.ods"), 1);
    // Another reader finds each point's colour in the style it names.
    const std::string dump = RunCommand(
        "/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import chart, style\n"
        "d = load(sys.argv[1]).childobjects[0]\nfor p in d.getElementsByType(chart.DataPoint):\n"
        "  s = d.getStyleByName(p.getAttribute('stylename'))\n"
        "  g = s.getElementsByType(style.GraphicProperties)[0]\n"
        "  print(g.getAttribute('fillcolor'), p.getAttribute('repeated'))\" '" +
        HostPath("slices.ods") + "' 2>&1");
    EXPECT_EQ(dump, "#FF6600 1\n#FFCC00 2\n#003366 1\n");
    const std::string xml = PartOf(DevicePath("slices.ods"), u"Object 1/content.xml");
    ASSERT_EQ(Reopen("slices.ods"), 1);
    const Chart* back = Grid(0)->drawingObjects.data[0]->chart;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(colours(back->series.data[0]), expected) << xml;
}

// A series named by a text keeps it through the file, in the attribute
// peer A gives it; a name cell given as a range of that one cell is the
// cell, for every type the chart is saved in.
TEST_F(OdsChartTest, SeriesNamesOfTextOrOneCell) {
    auto nameOf = [this](const ChartSeries* s) -> std::string {
        const TokenArray* t = &s->nameFormula;
        if (t->tokenBytes == 0) return "none";
        if (TokenBaseId(t->bytes.data[0]) == tStr) {
            std::u16string text;
            for (i32 i = 0; i < (t->bytes.data[1] | t->bytes.data[2] << 8); ++i)
                text += char16_t(t->bytes.data[3 + 2 * i] | t->bytes.data[4 + 2 * i] << 8);
            return "text " + Utf16ToUtf8(text.c_str());
        }
        return std::to_string(t->tokenBytes) + " " +
               Utf8(FormulaToText(t, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
    };
    struct Case {
        const char* attribute;
        const char* name;
    };
    const Case cases[] = {
        {"loext:label-string=\"&quot;Vals&quot;\"", "text Vals"},
        {"loext:label-string=\"&quot;say &quot;&quot;hi&quot;&quot;&quot;\"", "text say \"hi\""},
        {"chart:label-cell-address=\"S.B1\"", "9 S!B1"},
        {"chart:label-cell-address=\"S.$B$1:S.$B$1\"", "9 S!$B$1"},
        {"chart:label-cell-address=\"S.B1:.B1\"", "9 S!B1"},
        {"chart:label-cell-address=\"S.B1:S.B2\"", "15 S!$B$1:$B$2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        const Chart* chart = ReadChart("", std::string("<chart:chart chart:class=\"chart:line\"><chart:plot-area>"
                                                       "<chart:series chart:values-cell-range-address=\"S.A1:S.A3\" ") +
                                               c.attribute + "/></chart:plot-area></chart:chart>");
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->series.count, 1);
        EXPECT_EQ(nameOf(chart->series.data[0]), c.name);
        ASSERT_EQ(Save("named.ods"), 1);
        ASSERT_EQ(Reopen("named.ods"), 1);
        const Chart* back = Grid(0)->drawingObjects.data[0]->chart;
        ASSERT_NE(back, nullptr);
        // A name of two cells is no name the file holds.
        const bool twoCells = std::string(c.name).rfind("15 ", 0) == 0;
        EXPECT_EQ(nameOf(back->series.data[0]), twoCells ? "none" : c.name);
        if (std::string(c.name).rfind("9 ", 0) != 0) continue;
        // The other type names the one cell.
        ASSERT_TRUE(WriteXlsxFile(CurrentBook, DevicePath("named.xlsx").c_str(), FileTypeXlsx));
        const std::string part = RunCommand("unzip -p '" + HostPath("named.xlsx") + "' xl/charts/chart1.xml");
        const size_t tx = part.find("<c:tx><c:strRef><c:f>");
        ASSERT_NE(tx, std::string::npos) << part;
        EXPECT_EQ(part.substr(tx + 21, part.find("</c:f>", tx) - tx - 21).find(':'), std::string::npos);
    }
    // The text is in the chart's part as peer A writes it.
    ASSERT_NE(ReadChart("", "<chart:chart chart:class=\"chart:line\"><chart:plot-area><chart:series "
                            "chart:values-cell-range-address=\"S.A1:S.A3\" loext:label-string=\"&quot;Vals&quot;\"/>"
                            "</chart:plot-area></chart:chart>"),
              nullptr);
    ASSERT_EQ(Save("vals.ods"), 1);
    EXPECT_NE(PartOf(DevicePath("vals.ods"), u"Object 1/content.xml").find("loext:label-string=\"&quot;Vals&quot;\""),
              std::string::npos);
}

// A legend keeps its own border and fill through a save, and a legend
// style of another producer without a border or a fill reads without them
// (a new chart's legend has a thin automatic border).
TEST_F(OdsChartTest, LegendsKeepTheirBorderAndFill) {
    const Chart* read = ReadChart("<style:style style:name=\"ch3\" style:family=\"chart\"><style:graphic-properties "
                                  "draw:stroke=\"none\" draw:fill=\"none\"/></style:style>",
                                  "<chart:chart chart:class=\"chart:bar\"><chart:legend chart:legend-position=\"end\" "
                                  "chart:style-name=\"ch3\"/></chart:chart>");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->legendLine.style, ChartLineNone);
    EXPECT_EQ(read->legendFill, ChartNoColour);
    struct Case {
        i32 lineStyle, lineColour, fill;
    };
    // No border and no fill; a dashed red border on a yellow fill; the
    // automatic border and fill.
    const Case cases[] = {
        {ChartLineNone, ChartAutoColour, ChartNoColour}, {1, 10, 13}, {0, ChartAutoColour, ChartAutoFill}};
    for (const Case& k : cases) {
        ASSERT_EQ(Read("drawings.ods"), 1);
        Chart* chart = Grid(1)->drawingObjects.data[0]->chart;
        ASSERT_NE(chart, nullptr);
        chart->legendShown = 1;
        chart->legendLine.style = k.lineStyle;
        chart->legendLine.colour = k.lineColour;
        chart->legendFill = k.fill;
        const ChartLineFormat line = chart->legendLine;
        ASSERT_EQ(Save("legend.ods"), 1);
        ASSERT_EQ(Reopen("legend.ods"), 1);
        const Chart* back = Grid(1)->drawingObjects.data[0]->chart;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->legendLine.style, line.style) << k.lineStyle;
        if (k.lineStyle != ChartLineNone) {
            EXPECT_EQ(back->legendLine.colour, line.colour) << k.lineStyle;
        }
        EXPECT_EQ(back->legendFill, k.fill) << k.lineStyle;
    }
}
