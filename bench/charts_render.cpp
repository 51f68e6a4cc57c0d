// Drawing a line chart of 100,000 points from the cells of a worksheet into
// an 800 x 600 bitmap: every drawing evaluates the series again.  The
// second case is the screen's repaint of the same chart with its data
// unchanged, which copies the kept image; the third the evaluation alone;
// the last the same series drawn as each of the other chart types.
#include <benchmark/benchmark.h>

#include "charts/drawchart.h"
#include "charts/seriesdata.h"
#include "formula/compiler.h"
#include "formula/formulaengine.h"
#include "foundation/locale.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/gdi.h"

namespace {

struct LineChart100k {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    Chart* chart = nullptr;
    static constexpr int kW = 800, kH = 600;
    LineChart100k() {
        InstallFormulaEngine(FormulaEngineEntries());
        SetEnglishLocaleDefaults();
        ReadScreenDpi();
        CreateWorkbook(u"\\bench.xlsx", 1);
        SheetGrid* g = SheetGridOf(SheetAt(0, 0));
        for (i32 r = 0; r < 100000; ++r) {
            Cell* c = GetOrInsertCell(g, r, 0);
            SetNumber(&c->value, 50 + 40 * __builtin_sin(r / 500.0) + (r * 7919 % 13));
            c->calcState = CalcDone;
        }
        chart = NewChart();
        chart->type = ChartLine;
        chart->axes[ChartAxisY].majorGridline.style = 0;
        ChartSeries* s = NewChartSeries();
        s->markerType = 0;
        CompileFormula({0, 0, 0, 0, 0, 1}, u"=Sheet1!$A$1:$A$100000", 'R', &s->valuesFormula);
        ChartSeriesArrayAppend(&chart->series, s);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kW;
        info.bmiHeader.biHeight = -kH;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        SelectObject(dc, bitmap);
    }
};

LineChart100k& Fixture() {
    static LineChart100k f;
    return f;
}

void BM_LineChart100kDraw(benchmark::State& state) {
    LineChart100k& f = Fixture();
    const RECT r{0, 0, LineChart100k::kW, LineChart100k::kH};
    for (auto _ : state) DrawChart(f.chart, f.dc, &r);
}
BENCHMARK(BM_LineChart100kDraw)->Unit(benchmark::kMillisecond);

// The same chart with the automatic markers a chart made from a selection
// has.
void BM_LineChart100kDrawWithMarkers(benchmark::State& state) {
    LineChart100k& f = Fixture();
    const RECT r{0, 0, LineChart100k::kW, LineChart100k::kH};
    f.chart->series.data[0]->markerType = -1;
    for (auto _ : state) DrawChart(f.chart, f.dc, &r);
    f.chart->series.data[0]->markerType = 0;
}
BENCHMARK(BM_LineChart100kDrawWithMarkers)->Unit(benchmark::kMillisecond);

void BM_LineChart100kScreenRepaintUnchanged(benchmark::State& state) {
    LineChart100k& f = Fixture();
    const RECT r{0, 0, LineChart100k::kW, LineChart100k::kH};
    DrawChartOnScreen(f.chart, f.dc, &r);
    for (auto _ : state) DrawChartOnScreen(f.chart, f.dc, &r);
}
BENCHMARK(BM_LineChart100kScreenRepaintUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The evaluation of the series alone: what every drawing pays first.
void BM_LineChart100kEvaluate(benchmark::State& state) {
    LineChart100k& f = Fixture();
    for (auto _ : state) {
        SeriesValueList list = {};
        EvaluateChartData(f.chart, 0, &list);
        SeriesValueListClear(&list, 1);
    }
}
BENCHMARK(BM_LineChart100kEvaluate)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The series as a column, area, bar, scatter, radar and pie chart: each
// type has its own walk over the points.
void BM_Chart100kDrawByType(benchmark::State& state) {
    LineChart100k& f = Fixture();
    const RECT r{0, 0, LineChart100k::kW, LineChart100k::kH};
    const i32 type = f.chart->type;
    f.chart->type = i32(state.range(0));
    for (auto _ : state) DrawChart(f.chart, f.dc, &r);
    f.chart->type = type;
}
BENCHMARK(BM_Chart100kDrawByType)
    ->Arg(ChartColumn)
    ->Arg(ChartArea)
    ->Arg(ChartBar)
    ->Arg(ChartScatter)
    ->Arg(ChartRadar)
    ->Arg(ChartPie)
    ->Unit(benchmark::kMillisecond);

} // namespace
