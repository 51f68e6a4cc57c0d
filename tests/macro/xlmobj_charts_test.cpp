// Macro commands on the active chart (the gallery, axes, gridlines, titles,
// legend, data labels, series, scale and selection commands) and PATTERNS
// on cells, lines and chart elements.
#include "tests/macro/xlmobj_fixture.h"

namespace {

struct XlmCharts : XlmObjectBook {
    void SetUp() override {
        XlmObjectBook::SetUp();
        ObjLog.chart = NewChart();
        for (i32 i = 0; i < 2; ++i) ChartSeriesArrayAppend(&ObjLog.chart->series, NewChartSeries());
    }
    static Chart* C() { return ObjLog.chart; }
    static ChartSeries* S(i32 i) { return ObjLog.chart->series.data[i]; }
    static void SelectElement(i32 kind, i32 index) {
        C()->selectionKind = kind;
        C()->selectionIndex = index;
    }
};

TEST_F(XlmCharts, GalleryCommandsSetTypeLabelsGridlinesAndScale) {
    EXPECT_EQ(Steps({u"=GALLERY.COLUMN(7)"}), u"TRUE");
    EXPECT_EQ(C()->type, ChartColumn);
    for (i32 i = 0; i < 2; ++i) {
        EXPECT_EQ(S(i)->labelShowsValue, 1u);
        EXPECT_EQ(S(i)->labelShowsPercentage, 0u);
        EXPECT_EQ(S(i)->markerType, 0);
    }
    EXPECT_EQ(C()->axes[ChartAxisY].majorGridline.style, ChartLineNone);
    EXPECT_EQ(Steps({u"=GALLERY.BAR(6)", u"=GALLERY.COLUMN(11)", u"=GALLERY.BAR(#N/A)"}), u"TRUE|#VALUE!|#N/A");
    EXPECT_EQ(C()->type, ChartBar); // the refused format left the chart alone
    EXPECT_EQ(C()->axes[ChartAxisY].majorGridline.style, 0);

    EXPECT_EQ(Steps({u"=GALLERY.LINE(6)"}), u"TRUE");
    EXPECT_TRUE(ChartAxisIsLogScale(&C()->axes[ChartAxisY]));
    EXPECT_EQ(S(0)->markerType, -1);
    EXPECT_EQ(Steps({u"=GALLERY.LINE(3)"}), u"TRUE");
    EXPECT_FALSE(ChartAxisIsLogScale(&C()->axes[ChartAxisY]));
    EXPECT_EQ(S(1)->linePattern, u32(ChartLineNone));

    EXPECT_EQ(Steps({u"=GALLERY.PIE(7)", u"=GALLERY.PIE(8)"}), u"TRUE|#VALUE!");
    EXPECT_EQ(S(1)->labelShowsPercentage, 1u);
    EXPECT_EQ(S(1)->labelShowsCategory, 1u);
    EXPECT_EQ(S(1)->labelShowsValue, 0u);

    EXPECT_EQ(Steps({u"=GALLERY.RADAR(3)"}), u"TRUE");
    EXPECT_EQ(C()->type, ChartRadar);
    EXPECT_EQ(C()->axes[ChartAxisY].axisLine.style, ChartLineNone);
    EXPECT_EQ(C()->axes[ChartAxisY].labelPosition, TickLabelNone);
    EXPECT_EQ(C()->axes[ChartAxisX].axisLine.style, 0);

    EXPECT_EQ(Steps({u"=GALLERY.SCATTER(5)", u"=GALLERY.AREA(4)", u"=GALLERY.DOUGHNUT(2)"}), u"TRUE|TRUE|TRUE");
    EXPECT_EQ(C()->type, ChartDoughnut);
    EXPECT_EQ(C()->axes[ChartAxisX].majorGridline.style, ChartLineNone);
    EXPECT_NE(ObjLog.calls.find("chart;"), std::string::npos);
    EXPECT_TRUE(OpenWorkbooks.data[0]->dirty);
}

TEST_F(XlmCharts, AxesGridlinesTitlesAndLegend) {
    EXPECT_EQ(Steps({u"=AXES(FALSE)", u"=AXES(FALSE)"}), u"TRUE|TRUE");
    EXPECT_EQ(C()->axes[ChartAxisX].axisLine.style, ChartLineNone);
    C()->axes[ChartAxisX].axisLine.colour = 12;
    EXPECT_EQ(Steps({u"=AXES(TRUE,FALSE)"}), u"TRUE");
    EXPECT_EQ(C()->axes[ChartAxisX].axisLine.style, 0);
    EXPECT_EQ(C()->axes[ChartAxisX].axisLine.colour, ChartAutoColour);
    EXPECT_EQ(C()->axes[ChartAxisY].axisLine.style, ChartLineNone);

    EXPECT_EQ(Steps({u"=GRIDLINES(TRUE,,FALSE,TRUE)"}), u"TRUE");
    EXPECT_EQ(C()->axes[ChartAxisX].majorGridline.style, 0);
    EXPECT_EQ(C()->axes[ChartAxisY].majorGridline.style, ChartLineNone);
    EXPECT_EQ(C()->axes[ChartAxisY].minorGridline.style, 0);
    EXPECT_EQ(C()->axes[ChartAxisY].minorGridline.weight, ChartLineHairline);

    EXPECT_EQ(Steps({u"=ATTACH.TEXT(1)"}), u"TRUE");
    EXPECT_EQ(std::u16string(C()->titleText), u"Chart Title");
    EXPECT_EQ(C()->selectionKind, 4);
    EXPECT_EQ(Steps({u"=ATTACH.TEXT(2)"}), u"TRUE");
    EXPECT_EQ(std::u16string(C()->axes[ChartAxisY].titleText), u"Axis Title");
    // The texts of the interface language.
    CurrentLanguage = 9;
    EXPECT_EQ(Steps({u"=ATTACH.TEXT(1)", u"=ATTACH.TEXT(3)"}), u"TRUE|TRUE");
    CurrentLanguage = 0;
    EXPECT_EQ(std::u16string(C()->titleText), u"Diagrammtitel");
    EXPECT_EQ(std::u16string(C()->axes[ChartAxisX].titleText), u"Achsentitel");
    FreeBlock(&C()->axes[ChartAxisX].titleText);
    EXPECT_EQ(Steps({u"=ATTACH.TEXT(2)"}), u"TRUE");
    EXPECT_EQ(C()->selectionKind, 3);
    EXPECT_EQ(C()->selectionIndex, 1);

    SetWideString(&C()->axes[ChartAxisX].titleText, u"Months");
    EXPECT_EQ(Steps({u"=INSERT.TITLE(FALSE,TRUE,TRUE)"}), u"TRUE");
    EXPECT_EQ(C()->titleText, nullptr);
    EXPECT_EQ(std::u16string(C()->axes[ChartAxisX].titleText), u"Months");
    EXPECT_EQ(C()->selectionKind, 0);

    EXPECT_EQ(
        Steps({u"=SELECT.PLOT.AREA()", u"=FORMAT.LEGEND(3)", u"=LEGEND()", u"=FORMAT.LEGEND(3)", u"=FORMAT.LEGEND(6)"}),
        u"TRUE|FALSE|TRUE|TRUE|FALSE");
    EXPECT_EQ(C()->legendPlacement, LegendTop);
    EXPECT_EQ(Steps({u"=LEGEND(FALSE)"}), u"TRUE");
    EXPECT_EQ(C()->legendShown, 0);
    EXPECT_EQ(C()->selectionKind, 0);
}

TEST_F(XlmCharts, DataLabelsAndSeries) {
    EXPECT_EQ(Steps({u"=DATA.LABEL(4)", u"=DATA.LABEL(6)", u"=DATA.LABEL()"}), u"TRUE|FALSE|FALSE");
    EXPECT_EQ(S(0)->labelShowsPercentage, 1u);
    EXPECT_EQ(S(1)->labelShowsPercentage, 1u);
    SelectElement(14, 2);
    EXPECT_EQ(Steps({u"=DATA.LABEL(2)"}), u"TRUE");
    EXPECT_EQ(S(0)->labelShowsValue, 0u);
    EXPECT_EQ(S(1)->labelShowsValue, 1u);

    EXPECT_EQ(Steps({u"=EDIT.SERIES()", u"=EDIT.SERIES(0,Sheet1!A1,5)", u"=EDIT.SERIES(9)",
                     u"=EDIT.SERIES(1,\"Sales\",Sheet1!A2:A5,Sheet1!B2:B5)", u"=EDIT.SERIES(1,TRUE)"}),
              u"TRUE|FALSE|FALSE|TRUE|#VALUE!");
    ASSERT_EQ(C()->series.count, 4);
    EXPECT_GT(S(3)->nameFormula.tokenBytes, 0); // named by A1 before the refused x_ref
    EXPECT_EQ(S(3)->nameFormula.bytes.data[0], tRef3d);
    EXPECT_EQ(S(0)->nameFormula.bytes.data[0], tStr);
    ASSERT_EQ(S(0)->valuesFormula.tokenBytes, 15);
    EXPECT_EQ(S(0)->valuesFormula.bytes.data[0], tArea3d);
    EXPECT_EQ(TokGetU32(&S(0)->valuesFormula.bytes, 3), 1u);  // first row
    EXPECT_EQ(TokGetU32(&S(0)->valuesFormula.bytes, 7), 4u);  // last row
    EXPECT_EQ(TokGetU16(&S(0)->valuesFormula.bytes, 11), 1u); // first column
}

TEST_F(XlmCharts, ScaleActsOnTheSelectedAxis) {
    EXPECT_EQ(Steps({u"=SCALE(1)"}), u"FALSE");
    SelectElement(3, 1);
    EXPECT_EQ(Steps({u"=SCALE(1,1000,,,,TRUE)"}), u"TRUE");
    const ChartAxis& y = C()->axes[ChartAxisY];
    EXPECT_TRUE(ChartAxisIsLogScale(&y));
    EXPECT_EQ(y.minimum, 0);
    EXPECT_EQ(y.maximum, 3);
    EXPECT_FALSE(ChartAxisIsAutoMin(&y));
    EXPECT_EQ(Steps({u"=SCALE(0)"}), u"TRUE");
    EXPECT_EQ(y.minimum, 1.0);
    // The category axis of a column chart holds no numbers; a scatter
    // chart's does.
    SelectElement(3, 2);
    EXPECT_EQ(Steps({u"=SCALE(5)", u"=SCALE(,,,,,#N/A)"}), u"TRUE|#N/A");
    EXPECT_TRUE(ChartAxisIsAutoMin(&C()->axes[ChartAxisX]));
    C()->type = ChartScatter;
    EXPECT_EQ(Steps({u"=SCALE(5)"}), u"TRUE");
    EXPECT_EQ(C()->axes[ChartAxisX].minimum, 5);
    SelectElement(3, 7);
    EXPECT_EQ(Steps({u"=SCALE(5)"}), u"FALSE");
}

TEST_F(XlmCharts, SelectionAndCopyAndNoChart) {
    SelectElement(2, 0);
    EXPECT_EQ(Steps({u"=SELECT.CHART()", u"=COPY.CHART(3)", u"=COPY.CHART(2)"}), u"TRUE|#VALUE!|TRUE");
    EXPECT_EQ(C()->selectionKind, 0);
    EXPECT_EQ(ObjLog.calls, "copychart;");
    FreeChart(&ObjLog.chart);
    EXPECT_EQ(Steps({u"=GALLERY.BAR(1)", u"=AXES(TRUE)", u"=LEGEND()", u"=SCALE()", u"=SELECT.CHART()",
                     u"=SELECT.PLOT.AREA()", u"=COPY.CHART()", u"=EDIT.SERIES()"}),
              u"#VALUE!|#VALUE!|#VALUE!|#VALUE!|FALSE|FALSE|#VALUE!|#VALUE!");
}

TEST_F(XlmCharts, PatternsOnChartElements) {
    SelectElement(1, 0);
    EXPECT_EQ(Steps({u"=PATTERNS(2,,,,,2)"}), u"TRUE");
    EXPECT_EQ(C()->innerLine.style, ChartLineNone);
    EXPECT_EQ(C()->innerFill, ChartNoColour);
    EXPECT_EQ(Steps({u"=PATTERNS(1,,,4,,,,3)"}), u"TRUE");
    EXPECT_EQ(C()->innerLine.style, 0);
    EXPECT_EQ(C()->innerLine.colour, ChartAutoColour);
    EXPECT_EQ(C()->innerLine.weight, 2);
    EXPECT_EQ(C()->innerFill, 10);

    // A column chart's series is filled; a line chart's gets markers.
    SelectElement(14, 1);
    EXPECT_EQ(Steps({u"=PATTERNS(,,,,,1)"}), u"TRUE");
    EXPECT_EQ(S(0)->fillColour, ChartAutoColour);
    C()->type = ChartLine;
    EXPECT_EQ(Steps({u"=PATTERNS(,3,,,2,,,5)"}), u"TRUE");
    EXPECT_EQ(S(0)->linePattern, 2u);
    EXPECT_EQ(S(0)->markerType, 0);
    EXPECT_EQ(S(0)->markerBackground, 12);
    SelectElement(14, 3);
    EXPECT_EQ(Steps({u"=PATTERNS(1)"}), u"FALSE");

    SelectElement(3, 2);
    EXPECT_EQ(Steps({u"=PATTERNS(,,,,1,4,3)"}), u"TRUE");
    EXPECT_EQ(C()->axes[ChartAxisX].majorTick, 0);
    EXPECT_EQ(C()->axes[ChartAxisX].minorTick, 3);
    EXPECT_EQ(C()->axes[ChartAxisX].labelPosition, 2);
    SelectElement(8, 3);
    EXPECT_EQ(Steps({u"=PATTERNS(1,,7)"}), u"TRUE");
    EXPECT_EQ(C()->axes[ChartAxisX].majorGridline.colour, 14);

    SelectElement(2, 0);
    ObjLog.calls.clear();
    EXPECT_EQ(Steps({u"=PATTERNS(1)"}), u"FALSE");
    EXPECT_EQ(ObjLog.calls, "");
}

struct XlmPatterns : XlmObjectBook {
    static inline std::string Applied;
    void SetUp() override {
        XlmObjectBook::SetUp();
        Applied.clear();
        XlmCommandTable t;
        t.FormatSelection = [](const XlmFormatRequest* r) {
            for (i32 i = 0; i < 32; ++i)
                if (r->set[i]) Applied += std::to_string(i) + "=" + std::to_string(r->value[i]) + ";";
            Applied += "|";
            return 1;
        };
        InstallXlmCommandTable(t);
    }
    void TearDown() override {
        ResetXlmCommandTable();
        XlmObjectBook::TearDown();
    }
};

TEST_F(XlmPatterns, CellsTakeThePatternAndItsColours) {
    EXPECT_EQ(Steps({u"=PATTERNS(1,3)", u"=PATTERNS(19)", u"=PATTERNS(2,99,56)", u"=PATTERNS(1,2,#DIV/0!)"}),
              u"TRUE|TRUE|TRUE|#DIV/0!");
    EXPECT_EQ(Applied, "27=1;28=10;||27=2;29=63;|");
}

TEST_F(XlmPatterns, LinesAndShapesTakeTheirProperties) {
    const i32 line = AddObject(ObjLine);
    Select(line);
    EXPECT_EQ(Steps({u"=PATTERNS(,,5,,,,2)"}), u"TRUE");
    u32 v = 0;
    ASSERT_TRUE(GetShapeProp(Obj(line), PropLineColor, &v));
    EXPECT_EQ(v, 0x0800000Cu);
    EXPECT_FALSE(GetShapeProp(Obj(line), PropLineStartArrow, &v));
    ASSERT_TRUE(GetShapeProp(Obj(line), PropLineEndArrow, &v));
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(Steps({u"=PATTERNS(2,,,,,,6)", u"=PATTERNS(,,,,,,5)"}), u"TRUE|TRUE");
    ASSERT_TRUE(GetShapeProp(Obj(line), PropLineBooleans, &v));
    EXPECT_EQ(v, 0x80000u);
    ASSERT_TRUE(GetShapeProp(Obj(line), PropLineStartArrow, &v));
    EXPECT_EQ(v, 1u);

    const i32 oval = AddObject(ObjOval);
    Select(oval);
    EXPECT_EQ(Steps({u"=PATTERNS(1,,,,,1,,9)", u"=PATTERNS(,,,,#N/A,2)"}), u"TRUE|#N/A");
    ASSERT_TRUE(GetShapeProp(Obj(oval), PropFillBooleans, &v));
    EXPECT_EQ(v, 0x110010u);
    ASSERT_TRUE(GetShapeProp(Obj(oval), PropFillColor, &v));
    EXPECT_EQ(v, 0x08000010u);
    Select(AddObject(ObjCheckBox));
    EXPECT_EQ(Steps({u"=PATTERNS(1)"}), u"FALSE");
    EXPECT_EQ(Applied, "");
}

} // namespace
