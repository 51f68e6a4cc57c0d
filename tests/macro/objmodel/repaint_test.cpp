// What a macro's change of a shape or a chart leaves on the screen: the
// grid of the sheet shown, or the places of a moved object, are painted
// again; a chart's new titles are in the interface language.
#include "foundation/locale.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "resources/fontstyle_texts.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

i32 GridRepaints = 0;

class Repaint : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        AppHost h = Host;
        h.InvalidateGridRect = [] { ++GridRepaints; };
        h.InvalidateDrawingObject = [](i32) { ++GridRepaints; };
        InstallAppHost(h);
        Put(0, 0, 0, u"1");
        Put(0, 1, 0, u"4");
        Check({u"ActiveSheet.Shapes.AddLabel 1, 10, 10, 80, 40: "
               u"ActiveSheet.Shapes.AddConnector 1, 0, 0, 50, 50: "
               u"ActiveSheet.ChartObjects.Add(100, 100, 200, 120).Chart.SetSourceData Range(\"A1:A2\")",
               "", 0});
    }
};

TEST_F(Repaint, EveryChangeOfAnObjectIsPaintedAgain) {
    const char16_t* bodies[] = {
        u"ActiveSheet.Shapes(1).Top = 300",
        u"ActiveSheet.Shapes(1).Left = 120",
        u"ActiveSheet.Shapes(1).IncrementLeft 5",
        u"ActiveSheet.Shapes(1).IncrementTop 5",
        u"ActiveSheet.Shapes(1).Visible = False",
        u"ActiveSheet.Shapes(1).Fill.ForeColor.RGB = 255",
        u"ActiveSheet.Shapes(1).TextFrame.HorizontalAlignment = -4108",
        u"ActiveSheet.Shapes(2).ConnectorFormat.Type = 2",
        u"ActiveSheet.Shapes(1).Flip 0",
        u"ActiveSheet.Shapes(1).ZOrder 0",
        u"ActiveSheet.Shapes(1).Duplicate",
        u"ActiveSheet.ChartObjects(1).Top = 200",
        u"ActiveSheet.ChartObjects(1).Chart.ChartType = 4",
        u"ActiveSheet.ChartObjects(1).Chart.HasTitle = True",
        u"ActiveSheet.ChartObjects(1).Chart.ChartTitle.Text = \"Sums\"",
        u"ActiveSheet.ChartObjects(1).Chart.Axes(2).MaximumScale = 10",
        u"ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).Values = Range(\"A1:A2\")",
        u"ActiveSheet.ChartObjects.Add 0, 0, 50, 50",
        u"ActiveSheet.ChartObjects(2).Delete",
        u"ActiveSheet.Shapes(1).Delete",
    };
    for (const char16_t* body : bodies) {
        GridRepaints = 0;
        Check({body, "", 0});
        EXPECT_GT(GridRepaints, 0) << Narrow(body);
    }
}

TEST_F(Repaint, NewTitlesSpeakTheInterfaceLanguage) {
    const i32 saved = CurrentLanguage;
    CurrentLanguage = 1;
    Check({u"With ActiveSheet.ChartObjects(1).Chart: .HasTitle = True: .Axes(2).HasTitle = True: End With", "", 0});
    CurrentLanguage = saved;
    const SheetGrid* g = SheetGridOf(SheetAt(0, 0));
    const Chart* chart = nullptr;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->chart != nullptr) chart = g->drawingObjects.data[i]->chart;
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->titleText, nullptr);
    ASSERT_NE(chart->axes[ChartAxisY].titleText, nullptr);
    EXPECT_EQ(std::u16string(chart->titleText), kFontStyleTexts.At(1, kFsChartTitle));
    EXPECT_EQ(std::u16string(chart->axes[ChartAxisY].titleText), kFontStyleTexts.At(1, kFsAxisTitle));
}

} // namespace
