// Charts from macros: chart objects and chart sheets made, typed, given
// data, titled and scaled, checked in the chart records afterwards.
#include <cstring>

#include "formula/evaluator.h"
#include "macro/objmodel/objmodel.h"
#include "platform/clipboard.h"
#include "foundation/font.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Runs short macro bodies against chart objects and chart sheets, compares the text left in s and
// the error number with the expected ones, then reads the chart records behind them. The rows of a
// case table share one workbook and run top to bottom, so a later row works on the chart that an
// earlier one made. The base fixture puts letters in A1:A3 and numbers in B1:B3, so a chart over
// A1:B3 gets one series with text categories. Derived fixtures add a chart and series of their
// own, and one of them swaps a global hook that it must put back.
class Charts : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        const char16_t* rows[3][2] = {{u"a", u"1"}, {u"b", u"4"}, {u"c", u"9"}};
        for (i32 r = 0; r < 3; ++r)
            for (i32 c = 0; c < 2; ++c) Put(0, r, c, rows[r][c]);
    }
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
    // Walks the drawing objects in order and returns the chart of the first that carries one, or
    // null. The search runs afresh on each call, so a result taken before a macro deletes the
    // object must not be used afterwards.
    Chart* FirstChart() {
        for (i32 i = 0; i < Grid()->drawingObjects.count; ++i)
            if (Grid()->drawingObjects.data[i]->chart != nullptr) return Grid()->drawingObjects.data[i]->chart;
        return nullptr;
    }
};

// The first row makes the object "Sales" and the last deletes it; the rows between share its
// chart. NewSeries raises the count from 1 to 2, which is why SeriesCollection(3) then fails with
// 9, and PlotOrder = 1 moves "Extra" in front of the series that came from the range. Lookup by
// "sales" shows that names ignore case. In the last row ch still refers to the deleted chart, so
// reading it gives 91.
TEST_F(Charts, AChartObjectMadeTypedAndScaled) {
    const MacroCase cases[] = {
        {u"Set co = ActiveSheet.ChartObjects.Add(10, 10, 200, 100): co.Name = \"Sales\": "
         u"s = ActiveSheet.ChartObjects.Count & co.Name & TypeName(co.Chart)",
         "1SalesChart", 0},
        {u"With ActiveSheet.ChartObjects(\"sales\").Chart: .SetSourceData Range(\"A1:B3\"): .ChartType = 4: "
         u".HasTitle = True: .ChartTitle.Text = \"Squares\": "
         u"s = .SeriesCollection.Count & .ChartType & .ChartTitle.Text: End With",
         "14Squares", 0},
        {u"With ActiveSheet.ChartObjects(1).Chart.Axes(2): .MaximumScale = 12: .MinimumScale = 0: "
         u".HasMajorGridlines = False: s = .MaximumScale & .MaximumScaleIsAuto & .HasMajorGridlines: End With",
         "12FALSEFALSE", 0},
        {u"s = ActiveSheet.ChartObjects(1).Chart.Axes(2).MajorTickMark", "3", 0},
        {u"ActiveSheet.ChartObjects(1).Chart.Axes(2).MajorTickMark = 99", "", 5},
        {u"s = ActiveSheet.ChartObjects(1).Chart.Axes(3).MaximumScale", "", 5},
        {u"ActiveSheet.ChartObjects(1).Chart.ChartType = 88", "", 5},
        {u"With ActiveSheet.ChartObjects(1).Chart.SeriesCollection.NewSeries: .Name = \"Extra\": "
         u".Values = Array(2, 3, 5): s = .Name & TypeName(.Values) & "
         u"ActiveSheet.ChartObjects(1).Chart.SeriesCollection.Count: End With",
         "ExtraVariant()2", 0},
        {u"s = TypeName(ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).XValues)", "Variant()", 0},
        {u"s = ActiveSheet.ChartObjects(1).Chart.SeriesCollection(3).Name", "", 9},
        {u"ActiveSheet.ChartObjects(1).Chart.SeriesCollection(2).PlotOrder = 1: "
         u"s = ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).Name",
         "Extra", 0},
        {u"ActiveSheet.ChartObjects(1).Chart.HasLegend = True: s = ActiveSheet.ChartObjects(1).Chart.HasLegend", "TRUE",
         0},
        {u"Set ch = ActiveSheet.ChartObjects(1).Chart: ActiveSheet.ChartObjects(1).Delete: s = ch.ChartType", "", 91},
    };
    for (const MacroCase& c : cases) Check(c);
    // The last row deleted the sheet's one chart object, so no drawing object with a chart may
    // remain.
    EXPECT_EQ(FirstChart(), nullptr);
}

TEST_F(Charts, TheChartRecordHoldsWhatTheMacroSet) {
    Check({u"With ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart: .SetSourceData Range(\"A1:B3\"): .ChartType = "
           u"-4169: "
           u".Axes(1).HasTitle = True: .Axes(1).AxisTitle.Text = \"Letters\": .Axes(2).MaximumScale = 10: End With",
           "", 0});
    Chart* chart = FirstChart();
    ASSERT_NE(chart, nullptr);
    // The macro's type number -4169 is held in the record as ChartScatter, so the record is
    // compared with the model's own constant.
    EXPECT_EQ(chart->type, ChartScatter);
    ASSERT_EQ(chart->series.count, 1);
    // Token bytes above zero mean that a formula was stored: column A became the categories and
    // column B the values of the single series.
    EXPECT_GT(chart->series.data[0]->categoriesFormula.tokenBytes, 0);
    EXPECT_GT(chart->series.data[0]->valuesFormula.tokenBytes, 0);
    EXPECT_EQ(Narrow(chart->axes[ChartAxisX].titleText), "Letters");
    EXPECT_EQ(chart->axes[ChartAxisY].maximum, 10);
    // Giving a maximum must also clear the automatic bit; checking the number alone would miss an
    // axis that holds 10 but is still marked automatic.
    EXPECT_EQ(chart->axes[ChartAxisY].flags & AutoMax, 0u);
    EXPECT_TRUE(Book()->dirty);
}

TEST_F(Charts, SeriesDataFromArraysAndRanges) {
    Check({u"With ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart.SeriesCollection.NewSeries: .Values = Array(2, 3, "
           u"5): "
           u".XValues = Range(\"A1:A3\"): End With",
           "", 0});
    // A lone number is neither an array nor a range and is refused with 13. The series made above
    // stays, so the count checked below is still 1 and its values are still 2, 3, 5.
    Check({u"ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).Values = 7", "", 13});
    Chart* chart = FirstChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->series.count, 1);
    // The values are an array constant, the categories a reference.
    const ChartSeries* s = chart->series.data[0];
    ASSERT_GT(s->valuesFormula.tokenBytes, 0);
    ASSERT_GT(s->categoriesFormula.tokenBytes, 0);
    CellValue v{};
    const EvalContext ctx{0, 0, 0, 0, 1};
    CheckEvalStackThenEvaluate(&s->valuesFormula, &v, &ctx);
    // A fatal check, because the element reads below make sense only for an array value.
    ASSERT_EQ(v.tag, u32(ValArray));
    EXPECT_EQ(ArrayElementCount(&v), 3u);
    // Array(2, 3, 5) is stored as one row of three, so the element at (0, 2) is the last one, 5.
    EXPECT_EQ(ArrayElement(&v, 0, 2)->number, 5);
    // Cleared after the last read of v, since the elements belong to the evaluated value.
    ClearValue(&v);
}

// Values and XValues read as the chart draws them; a deleted series leaves
// its variable empty.
TEST_F(Charts, SeriesValuesAsDrawnAndDelete) {
    // These cells replace the letters of the fixture and run on to A5, giving the series a number,
    // a logical, a text and two kinds of error.
    Put(0, 0, 0, u"4");
    Put(0, 1, 0, u"TRUE");
    Put(0, 2, 0, u"word");
    Put(0, 3, 0, u"=1/0");
    Put(0, 4, 0, u"#N/A");
    // Values read 4, TRUE as 1, the text and the division error as 0, and #N/A as 2042. With no
    // XValues set the categories count 1 to 5, hence "12345". Once the same cells are the
    // categories, the text stays "word" while TRUE is still 1. In the last row Delete is evaluated
    // before TypeName(sr), so the variable is already Empty there.
    const MacroCase cases[] = {
        {u"Set sr = ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart.SeriesCollection.NewSeries\n"
         u" sr.Values = Range(\"A1:A5\"): v = sr.Values: x = sr.XValues\n"
         u" For i = 1 To 5: s = s & v(i) & \",\": Next: For i = 1 To 5: s = s & x(i): Next",
         "4,1,0,0,2042,12345", 0},
        {u"Set sr = ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1): sr.XValues = Range(\"A1:A5\"): "
         u"x = sr.XValues: s = x(1) & x(2) & x(3) & x(5)",
         "41word2042", 0},
        {u"Set sr = ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1): s = sr.Delete & TypeName(sr) & "
         u"ActiveSheet.ChartObjects(1).Chart.SeriesCollection.Count",
         "TRUEEmpty0", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(Charts, FontsOfTitles) {
    // HasTitle = True alone gives the text "Chart Title". In the Characters row, positions count
    // from 1: (3, 2) makes "cd" of "abcdef" italic, then replacing (1, 1) gives "Xbcdef". The
    // italic stays on "c", the first character stays upright, and (2, 3) reads "bcd".
    const MacroCase cases[] = {
        {u"With ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart: .HasTitle = True: .ChartTitle.Font.Bold = True: "
         u".ChartTitle.Font.Size = 14: s = .ChartTitle.Font.Bold & .ChartTitle.Font.Size & .ChartTitle.Text: End With",
         "TRUE14Chart Title", 0},
        {u"With ActiveSheet.ChartObjects(1).Chart.Axes(2): .HasTitle = True: .AxisTitle.Font.Italic = True: "
         u"s = .AxisTitle.Font.Italic & TypeName(.AxisTitle.Font.Parent): End With",
         "TRUEAxisTitle", 0},
        {u"s = ActiveSheet.ChartObjects(1).Chart.Axes(3).AxisTitle.Font.Bold", "", 5},
        {u"With ActiveSheet.ChartObjects(1).Chart.ChartTitle: .Text = \"abcdef\": .Characters(3, 2).Font.Italic = "
         u"True: "
         u".Characters(1, 1).Text = \"X\": s = .Text & .Characters(3).Font.Italic & .Characters(1).Font.Italic & "
         u".Characters.Count & .Characters(2, 3).Text: End With",
         "XbcdefTRUEFALSE6bcd", 0},
        {u"With ActiveSheet.ChartObjects(1).Chart.Axes(2).AxisTitle: .Characters.Text = \"Amount\": s = .Text: End "
         u"With",
         "Amount", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    Chart* chart = FirstChart();
    ASSERT_NE(chart, nullptr);
    // titleFont is an index into the workbook's font table, not a font itself. The italic given to
    // two characters earlier leaves this font of the whole title bold, which is weight 700.
    EXPECT_EQ(Book()->fonts.data[chart->titleFont]->weight, 700);
    // Heights are kept in twentieths of a point: 14 points is 14 * 20 = 280.
    EXPECT_EQ(Book()->fonts.data[chart->titleFont]->height, 280);
    EXPECT_TRUE(Book()->fonts.data[chart->axes[ChartAxisY].titleFont]->style & FontStyleItalic);
}

TEST_F(Charts, SeriesFormats) {
    // The first row joins five readings: weight 1.49 reads back as 1, style as 1 and the arrowhead
    // as -2; after Visible = False the dash style reads -2. Setting DashStyle = 4 then makes the
    // line visible again, hence the closing TRUE.
    const MacroCase cases[] = {
        {u"With ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart.SeriesCollection.NewSeries.Format.Line: "
         u".Weight = 1.49: s = .Weight & .Style & .BeginArrowheadStyle: .Visible = False: s = s & .DashStyle: "
         u".DashStyle = 4: s = s & .Visible: End With",
         "11-2-2TRUE", 0},
        {u"With ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).Format: .Fill.ForeColor.RGB = 255: "
         u".Line.ForeColor.RGB = 0: s = .Fill.ForeColor.RGB & \"/\" & .Line.ForeColor.RGB & TypeName(.Parent): End "
         u"With",
         "255/0Series", 0},
        {u"s = TypeName(ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).Format.Fill.ForeColor.Parent)",
         "FillFormat", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    Chart* chart = FirstChart();
    ASSERT_NE(chart, nullptr);
    // The record keeps a weight code, not points: the line that reads back as weight 1 is stored
    // as 0.
    EXPECT_EQ(chart->series.data[0]->lineWeight, 0);
    EXPECT_EQ(chart->series.data[0]->linePattern, 1u);
    // Colours are kept as palette entries. RGB 255 is pure red and lands on entry 10, the one that
    // ColorIndex 3 also names.
    EXPECT_EQ(chart->series.data[0]->fillColour, 10);
}

TEST_F(Charts, ChartSheets) {
    // "Chart31Chart1" is the type name, three sheets, one chart sheet and the name Chart1. The two
    // refused Add calls leave nothing behind, as the later Charts.Count of 1 shows. The new sheet
    // stands before Sheet1, so its Next is Sheet1 and its Previous is Nothing. Activating a
    // worksheet takes ActiveChart back to Nothing, and a chart embedded in a sheet has no tab to
    // ask for, hence the last 1004.
    const MacroCase cases[] = {
        {u"Set ch = Charts.Add: s = TypeName(ch) & Sheets.Count & Charts.Count & ch.Name", "Chart31Chart1", 0},
        {u"Charts.Add Count:=300", "", 1004},
        {u"Charts.Add Type:=2", "", 1004},
        {u"Charts(1).ChartType = -4120: s = Charts(\"chart1\").ChartType", "-4120", 0},
        {u"s = TypeName(Charts(1).Parent) & ThisWorkbook.Charts.Count & ThisWorkbook.Charts(1).Name", "Workbook1Chart1",
         0},
        {u"Charts(1).Activate: s = ActiveChart.Name & ActiveWorkbook.ActiveChart.ChartType", "Chart1-4120", 0},
        {u"Worksheets(1).Activate: s = ActiveChart Is Nothing", "TRUE", 0},
        {u"s = Charts(1).Next.Name & (Charts(1).Previous Is Nothing)", "Sheet1TRUE", 0},
        {u"s = Charts(1).Protect(\"pw\") & Charts(1).Unprotect(\"pw\") & Charts(1).Tab.ColorIndex", "TRUETRUE-4142", 0},
        {u"s = ActiveSheet.ChartObjects.Add(0, 0, 10, 10).Chart.Tab.ColorIndex", "", 1004},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace

namespace {

// Fills A1:C3 with numbers and adds a chart object with one new series, so the macros can reach it
// as ChartObjects(1), SeriesCollection(1).
class SeriesMarkers : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        const char16_t* rows[3][3] = {{u"1", u"2", u"5"}, {u"2", u"4", u"6"}, {u"3", u"9", u"7"}};
        for (i32 r = 0; r < 3; ++r)
            for (i32 c = 0; c < 3; ++c) Put(0, r, c, rows[r][c]);
        // A fatal failure in SetUp makes the test framework skip the test body, which reads
        // data[0] of both lists without checking their counts.
        ASSERT_EQ(RunBody(u"ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart.SeriesCollection.NewSeries").error, 0);
    }
};

TEST_F(SeriesMarkers, MarkerColoursAndBubbleSizes) {
    const char16_t* s1 = u"Set sr = ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1): ";
    // Index 99 raises no error and leaves the -4105 of the row before. RGB(0, 0, 254) reads back
    // as 16711680, which is 255 * 65536, because the colour snaps to the nearest palette entry. A
    // bubble size text with "=" is read as a reference and comes back without the sign, while
    // "big" is kept as a text constant and comes back in quotes.
    const MacroCase cases[] = {
        {u"sr.MarkerBackgroundColorIndex = 3: s = sr.MarkerBackgroundColorIndex", "3", 0},
        {u"sr.MarkerForegroundColorIndex = -4142: s = sr.MarkerForegroundColorIndex", "-4142", 0},
        {u"sr.MarkerForegroundColorIndex = -4105: s = sr.MarkerForegroundColorIndex", "-4105", 0},
        {u"sr.MarkerForegroundColorIndex = 99: s = sr.MarkerForegroundColorIndex", "-4105", 0},
        {u"sr.MarkerForegroundColor = RGB(255, 0, 0): s = sr.MarkerForegroundColor = RGB(255, 0, 0)", "TRUE", 0},
        {u"sr.MarkerBackgroundColor = RGB(0, 0, 254): s = sr.MarkerBackgroundColor", "16711680", 0},
        {u"sr.MarkerBackgroundColor = \"red\"", "", 13},
        {u"sr.BubbleSizes = \"=Sheet1!$C$1:$C$3\": s = sr.BubbleSizes", "Sheet1!$C$1:$C$3", 0},
        {u"sr.BubbleSizes = \"4\": s = sr.BubbleSizes", "4", 0},
        {u"sr.BubbleSizes = \"big\": s = sr.BubbleSizes", "\"big\"", 0},
    };
    // The joined string is a temporary that lives until the end of the full expression, so the
    // pointer from c_str() stays good while Check runs but must not be stored beyond it.
    for (const MacroCase& c : cases) Check({(std::u16string(s1) + c.body).c_str(), c.text, c.error});
    // ColorIndex n is palette entry n + 7; a colour the nearest entry.
    const ChartSeries* s = SheetGridOf(SheetAt(0, 0))->drawingObjects.data[0]->chart->series.data[0];
    // Blue is the high byte of a palette colour, so 0xFF0000 is the blue set above; the refused
    // "red" did not change it.
    EXPECT_EQ(BookAt(0)->palette[s->markerBackground], 0xFF0000u);
    Check({(std::u16string(s1) + u"sr.MarkerBackgroundColorIndex = 3").c_str(), "", 0});
    // 3 + 7 = 10. The pointer s is still good here, because the macro changed a field of the
    // series and did not replace it.
    EXPECT_EQ(s->markerBackground, 10);
}

} // namespace

namespace {

// Extends the chart fixture with a chart object holding two series, one from A1:B3 and one added
// empty, and with a replacement for the hook that builds series from a range.
class ChartWizardAndPictures : public Charts {
  protected:
    void SetUp() override {
        Charts::SetUp();
        // ObjectFlows is shared by the whole process, so the hook goes in before the macro below
        // uses a range. A range A1:C3 spans columns 0 to 2 and yields series for columns 1 and 2;
        // a single column yields none.
        ObjectFlows.BuildSeriesFromRange = [](i32, Chart* chart, i32, const Area* area) {
            // One series per column after the first, as a stand-in builder.
            for (i32 c = area->firstColumn + 1; c <= area->lastColumn; ++c) {
                ChartSeries* s = NewChartSeries();
                ChartSeriesArrayAppend(&chart->series, s);
            }
        };
        ASSERT_EQ(RunBody(u"Set co = ActiveSheet.ChartObjects.Add(0, 0, 150, 75): co.Chart.SetSourceData "
                          u"Range(\"A1:B3\"): co.Chart.SeriesCollection.NewSeries")
                      .error,
                  0);
    }
    // Puts default hooks back before the base fixture closes down; otherwise the replacement
    // builder would stay in force for later tests in the same process.
    void TearDown() override {
        ObjectFlows = ObjectModelFlows{};
        Charts::TearDown();
    }
};

TEST_F(ChartWizardAndPictures, ChartWizardAppliesEachArgument) {
    // No Source is given here, so the two series of SetUp are left alone and the count stays 2.
    Check({u"With ActiveSheet.ChartObjects(1).Chart: .ChartWizard Gallery:=-4169, HasLegend:=False, Title:=\"T\", "
           u"CategoryTitle:=\"X\", ValueTitle:=\"Y\": s = .ChartType & .HasLegend & .SeriesCollection.Count: End With",
           "-4169FALSE2", 0});
    EXPECT_EQ(Narrow(FirstChart()->titleText), "T");
    EXPECT_EQ(Narrow(FirstChart()->axes[0].titleText), "X");
    EXPECT_EQ(Narrow(FirstChart()->axes[1].titleText), "Y");
    // The source builds the series anew.
    Check({u"ActiveSheet.ChartObjects(1).Chart.ChartWizard Range(\"A1:C3\"): "
           u"s = ActiveSheet.ChartObjects(1).Chart.SeriesCollection.Count",
           "2", 0});
    // A bad argument leaves its error; the ones after it still apply.
    Check({u"ActiveSheet.ChartObjects(1).Chart.ChartWizard Source:=5, Gallery:=88, Title:=\"After\"", "", 13});
    // Source:=5 fails with 13 and Gallery:=88 would fail with 5, as the last check shows on its
    // own; the first error is the one reported, yet Title is still applied.
    EXPECT_EQ(Narrow(FirstChart()->titleText), "After");
    // The refused source did not clear the series: the two built from A1:C3 are still there.
    EXPECT_EQ(FirstChart()->series.count, 2);
    Check({u"ActiveSheet.ChartObjects(1).Chart.ChartWizard Gallery:=88", "", 5});
}

TEST_F(ChartWizardAndPictures, CopyPicturePutsABitmapOnTheClipboard) {
    // The object's place on screen, as the grid lays it out.
    Grid()->drawingObjects.data[0]->rect = RECT{10, 20, 210, 120};
    Check({u"s = ActiveSheet.ChartObjects(1).Chart.CopyPicture", "TRUE", 0});
    ASSERT_TRUE(OpenClipboard(nullptr));
    const u8* dib = static_cast<const u8*>(GetClipboardData(CF_DIB));
    // Zero sizes make the expectations below fail plainly when no bitmap was found, with no read
    // through a null pointer.
    i32 width = 0, height = 0;
    if (dib != nullptr) {
        // In the bitmap header the width is the four bytes at offset 4 and the height the four at
        // offset 8, after the header's own size. Copying the bytes makes no demand on alignment.
        memcpy(&width, dib + 4, 4);
        memcpy(&height, dib + 8, 4);
    }
    // Emptying comes after the sizes are copied out, since it frees the clipboard's data. It also
    // means that the second CopyPicture has to supply its own bitmap to pass.
    EmptyClipboard();
    CloseClipboard();
    // The size comes from the object's rectangle: 210 - 10 = 200 across and 120 - 20 = 100 down.
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
    Check({u"s = ActiveSheet.ChartObjects(1).CopyPicture", "TRUE", 0});
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    EmptyClipboard();
    CloseClipboard();
}

} // namespace

namespace {

TEST_F(Charts, SelectingChartObjectsAndTheirParts) {
    Check({u"ActiveSheet.ChartObjects.Add 10, 10, 200, 100: ActiveSheet.ChartObjects.Add 300, 10, 200, 100\n"
           u" s = IsNull(ActiveSheet.ChartObjects(2).Activate)",
           "TRUE", 0});
    // Macro indexes start at 1 and selectedObject at 0, so ChartObjects(2) is 1 here. Activate
    // returns Null, whereas Select returns TRUE.
    EXPECT_EQ(Grid()->selectedObject, 1);
    Check({u"s = ActiveSheet.ChartObjects(1).Select & TypeName(ActiveChart)", "TRUEChart", 0});
    EXPECT_EQ(Grid()->selectedObject, 0);
    Chart* chart = FirstChart();
    ASSERT_NE(chart, nullptr);
    // Pairs a Select call with the kind and index that it must leave in the chart. Axes(2) records
    // index 1 but Axes(1) records 2, so the axis number is not simply copied. The first row also
    // supplies the series that makes NewSeries in the last row number 2.
    struct Part {
        const char16_t* body;
        i32 kind, index;
    } parts[] = {
        {u"With ActiveSheet.ChartObjects(1).Chart: .SetSourceData Range(\"A1:B3\"): s = .Axes(2).Select: End With", 3,
         1},
        {u"s = ActiveSheet.ChartObjects(1).Chart.Axes(1).Select", 3, 2},
        {u"With ActiveSheet.ChartObjects(1).Chart: .HasTitle = True: s = .ChartTitle.Select: End With", 4, 0},
        {u"With ActiveSheet.ChartObjects(1).Chart.Axes(2): .HasTitle = True: s = .AxisTitle.Select: End With", 5, 1},
        {u"With ActiveSheet.ChartObjects(1).Chart.SeriesCollection: .NewSeries: s = .Item(2).Select: End With", 14,
         2},
    };
    for (const Part& p : parts) {
        Check({p.body, "TRUE", 0});
        // Printing the macro body tells which part failed, as the checks share one loop.
        EXPECT_EQ(chart->selectionKind, p.kind) << runtest::Narrow(p.body);
        EXPECT_EQ(chart->selectionIndex, p.index) << runtest::Narrow(p.body);
    }
    Check({u"s = ActiveSheet.ChartObjects(1).Chart.Axes(3).Select", "", 5});
}

TEST_F(Charts, ADuplicatedChartObjectSitsOverItsSource) {
    Check({u"Set co = ActiveSheet.ChartObjects.Add(10, 20, 200, 100): co.Chart.SetSourceData Range(\"A1:B3\")\n"
           u" Set d = co.Duplicate\n"
           u" s = ActiveSheet.ChartObjects.Count & \"|\" & (d.Left = co.Left) & (d.Top = co.Top) & "
           u"(d.Width = co.Width) & \"|\" & d.Chart.SeriesCollection.Count & \"|\" & (d.Name <> co.Name)",
           "2|TRUETRUETRUE|1|TRUE", 0});
    ASSERT_EQ(Grid()->drawingObjects.count, 2);
    // The copy must own a separate chart record; with a shared one, a change to the duplicate
    // would show in its source.
    EXPECT_NE(Grid()->drawingObjects.data[0]->chart, Grid()->drawingObjects.data[1]->chart);
    EXPECT_EQ(Book()->dirty, 1u);
}

} // namespace
