// Every chart type and its variants drawn into a memory bitmap and compared
// with the committed reference images (no texts in them: tick labels are
// hidden, titles and legends are tested by their layout).
#include <cmath>

#include "chart_fixture.h"

namespace {

// Draws one chart for each row of a table and compares the picture with the reference image of the
// row's name. The parameterised test sets the chart type, lets the row's setup function fill cells
// and add series, then hides the labels and draws. Setup functions are free functions or
// captureless lambdas, so they reach the fixture only through the pointer they are given.
struct ImageCase {
    const char* name;
    i32 type;
    void (*setup)(ChartFixture* f, Chart* c);
};

// The using declarations make these helpers public here, so setup functions outside the class can
// call them.
class ChartImages : public ChartFixture, public ::testing::WithParamInterface<ImageCase> {
  public:
    using ChartFixture::AddSeries;
    using ChartFixture::PutColumn;
    using ChartFixture::PutNumber;
    using ChartFixture::PutText;
};

// The cast is unchecked. It holds because the test passes its own this, which is a ChartImages;
// another kind of ChartFixture would be undefined behaviour.
ChartImages* F(ChartFixture* f) { return static_cast<ChartImages*>(f); }

// Three series over four categories in A1:D4 (categories 1..4 in A).
void ThreeSeries(ChartFixture* f, Chart*) {
    F(f)->PutColumn(0, 0, {1, 2, 3, 4});
    F(f)->PutColumn(0, 1, {3, 5, 2, 6});
    F(f)->PutColumn(0, 2, {4, 1, 5, 2});
    F(f)->PutColumn(0, 3, {2, 3, 4, 5});
    F(f)->AddSeries(u"=Sheet1!$B$1:$B$4", u"=Sheet1!$A$1:$A$4");
    F(f)->AddSeries(u"=Sheet1!$C$1:$C$4", u"=Sheet1!$A$1:$A$4");
    F(f)->AddSeries(u"=Sheet1!$D$1:$D$4", u"=Sheet1!$A$1:$A$4");
}

// Style 0 is a drawn, solid line; ChartLineNone is what switches a line off.
void Gridlines(Chart* c) { c->axes[ChartAxisY].majorGridline.style = 0; }

void MixedSigns(ChartFixture* f, Chart*) {
    F(f)->PutColumn(0, 0, {4, -3, 6, -1, 2});
    F(f)->PutColumn(0, 1, {-2, 5, 1, 3, -4});
    F(f)->AddSeries(u"=Sheet1!$A$1:$A$5");
    F(f)->AddSeries(u"=Sheet1!$B$1:$B$5");
}

const ImageCase kCases[] = {
    {"column_clustered", ChartColumn, [](ChartFixture* f, Chart* c) { ThreeSeries(f, c), Gridlines(c); }},
    {"column_negative", ChartColumn, MixedSigns},
    {"column_outline_only", ChartColumn,
     [](ChartFixture* f, Chart* c) {
         ThreeSeries(f, c);
         for (i32 i = 0; i < c->series.count; ++i) c->series.data[i]->fillColour = -1;
     }},
    {"column_log", ChartColumn,
     [](ChartFixture* f, Chart* c) {
         // From 0.5 to 2000 is about 3.6 decades, and 0.5 has a negative logarithm, so the scale
         // has to reach below 1.
         F(f)->PutColumn(0, 0, {5, 100, 2000, 0.5, 30});
         F(f)->AddSeries(u"=Sheet1!$A$1:$A$5");
         ChartAxisEnableLogScale(&c->axes[ChartAxisY]);
         Gridlines(c);
     }},
    {"bar_clustered", ChartBar, [](ChartFixture* f, Chart* c) { ThreeSeries(f, c), Gridlines(c); }},
    {"bar_negative", ChartBar, MixedSigns},
    {"line_markers", ChartLine, [](ChartFixture* f, Chart* c) { ThreeSeries(f, c), Gridlines(c); }},
    {"line_gaps", ChartLine,
     [](ChartFixture* f, Chart* c) {
         F(f)->PutColumn(0, 0, {1, NAN, 3, 4, 2});
         F(f)->AddSeries(u"=Sheet1!$A$1:$A$5");
         F(f)->AddSeries(u"={2,#N/A,4,1,3}");
         c->series.data[1]->linePattern = 1;
         c->series.data[1]->lineWeight = 1;
     }},
    {"line_no_line_markers_only", ChartLine,
     [](ChartFixture* f, Chart* c) {
         ThreeSeries(f, c);
         for (i32 i = 0; i < c->series.count; ++i) c->series.data[i]->linePattern = 5;
     }},
    {"line_every_marker", ChartLine,
     [](ChartFixture* f, Chart* c) {
         const char16_t* rows[] = {u"={1,1,1}", u"={2,2,2}", u"={3,3,3}", u"={4,4,4}", u"={5,5,5}",
                                   u"={6,6,6}", u"={7,7,7}", u"={8,8,8}", u"={9,9,9}"};
         // Series m is level at height m, which gives each marker type a row to itself.
         for (i32 m = 1; m <= 9; ++m) {
             F(f)->AddSeries(rows[m - 1]);
             ChartSeries* s = c->series.data[m - 1];
             // Pattern 5 draws no line, so nothing but the marker shows.
             s->linePattern = 5;
             s->markerType = m;
             // Sizes are in twentieths of a point: 160 is 8 points.
             s->markerSize = 160;
         }
     }},
    {"line_every_style", ChartLine,
     [](ChartFixture* f, Chart* c) {
         const char16_t* rows[] = {u"={1,2,1}", u"={2,3,2}", u"={3,4,3}", u"={4,5,4}",
                                   u"={5,6,5}", u"={6,7,6}", u"={7,8,7}", u"={8,9,8}"};
         // Style 5 is left out because it draws nothing.
         const i32 styles[] = {0, 1, 2, 3, 4, 6, 7, 8};
         for (i32 i = 0; i < 8; ++i) {
             F(f)->AddSeries(rows[i]);
             c->series.data[i]->linePattern = u32(styles[i]);
             // The weights cycle through -1, 0 and 1: series 2 gets 2 % 3 - 1 = 1 and series 3
             // starts again at -1.
             c->series.data[i]->lineWeight = i % 3 - 1;
             c->series.data[i]->markerType = 0;
         }
     }},
    {"radar_gap_not_closed", ChartRadar,
     [](ChartFixture* f, Chart*) {
         // One gap lies inside the ring and one at its end: the first series lacks its second
         // point, the second has three values against five.
         F(f)->AddSeries(u"={3,#N/A,4,2,5}");
         F(f)->AddSeries(u"={1,2,3}");
     }},
    {"area_stacked", ChartArea, [](ChartFixture* f, Chart* c) { ThreeSeries(f, c), Gridlines(c); }},
    {"area_negative", ChartArea, MixedSigns},
    {"pie", ChartPie, [](ChartFixture* f, Chart*) { F(f)->AddSeries(u"={1,1,2,3,1}"); }},
    {"pie_fixed_fill_dashed", ChartPie,
     [](ChartFixture* f, Chart* c) {
         F(f)->AddSeries(u"={1,2,3}");
         c->series.data[0]->fillColour = 44;
         c->series.data[0]->linePattern = 1;
         c->series.data[0]->lineColour = 8;
     }},
    // Slices of colours of their own, the third of the series' fill.
    {"pie_point_fills", ChartPie,
     [](ChartFixture* f, Chart* c) {
         F(f)->AddSeries(u"={1,2,3}");
         ChartSeries* s = c->series.data[0];
         s->fillColour = 44;
         // Fills go by point index: slices 0 and 1 take 10 and 13, and slice 2, past the end of
         // the list, falls back to 44.
         for (i32 fill : {10, 13}) GrowArrayAppend(&s->pointFills, fill);
     }},
    {"pie_negative", ChartPie, [](ChartFixture* f, Chart*) { F(f)->AddSeries(u"={-1,3}"); }},
    {"doughnut", ChartDoughnut, [](ChartFixture* f, Chart* c) { ThreeSeries(f, c); }},
    {"scatter_lines", ChartScatter,
     [](ChartFixture* f, Chart* c) {
         // X runs 3, 1, 2, 5, 4, so joining the points in data order and in X order would give
         // different pictures.
         F(f)->AddSeries(u"={3,1,4,1,5}", u"={3,1,2,5,4}");
         F(f)->AddSeries(u"={-2,2,-1,3,0}", u"={-1,0,1,2,3}");
         Gridlines(c);
         c->axes[ChartAxisX].majorGridline.style = 2;
     }},
    {"scatter_markers_only", ChartScatter,
     [](ChartFixture* f, Chart* c) {
         F(f)->AddSeries(u"={1,4,9,16,25}", u"={1,2,3,4,5}");
         c->series.data[0]->linePattern = 5;
         c->series.data[0]->markerType = 8;
     }},
    {"radar", ChartRadar,
     [](ChartFixture* f, Chart* c) {
         F(f)->AddSeries(u"={4,3,5,2,4,3}");
         F(f)->AddSeries(u"={2,5,1,4,3,5}");
         Gridlines(c);
     }},
    {"bubble", ChartBubble,
     [](ChartFixture* f, Chart*) {
         F(f)->AddSeries(u"={2,5,3,8}", u"={1,2,3,4}", u"={1,4,2,9}");
         F(f)->AddSeries(u"={6,2,7}", u"={1.5,3,3.5}", u"={3,1,5}");
     }},
    {"bubble_negative_widths", ChartBubble,
     [](ChartFixture* f, Chart* c) {
         // The second size is the first with its sign turned, which sets a negative bubble beside
         // a positive one of equal magnitude.
         F(f)->AddSeries(u"={2,5,3}", u"={1,2,3}", u"={2,-2,1}");
         c->bubbleShowNegative = 1;
         c->bubbleSizeRepresents = 2;
     }},
};

// GoogleTest builds a new fixture object for each row, so there is no ClearChart here as in tests
// that loop over types.
TEST_P(ChartImages, MatchesItsReference) {
    const ImageCase& k = GetParam();
    chart->type = k.type;
    k.setup(this, chart);
    HideLabels();
    Draw();
    ExpectImage(k.name);
}

// The row's name also becomes the test's suffix, so it must be unique and hold only letters,
// digits and underscores. Without this function the rows would be numbered.
INSTANTIATE_TEST_SUITE_P(AllTypes, ChartImages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ImageCase>& i) { return std::string(i.param.name); });

} // namespace
