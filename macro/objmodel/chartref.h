// What the chart files of the object model share: a resolved chart
// reference, the member call on a chart, the change mark and the pushes
// every chart class makes.  A Chart reference names a chart sheet (no
// drawing object) or a chart object's chart; every member resolves it
// again, so a deleted sheet or object raises 91.  The chart files
// (charts.cpp, chartaxes.cpp, chartseries.cpp) use these; this file uses
// none of them.
#pragma once

#include "macro/objmodel/internal.h"

struct Chart;
struct TokenArray;

// A resolved chart reference.
struct ChartRef {
    RangeTarget t;
    DrawingObject* obj = nullptr;
    i32 objIndex = -1;
    Chart* chart = nullptr;
};

// Resolves the chart of v; 0 with error 91 when it is gone.
i32 ResolveChartRef(MacroContext* c, const MacroVariable* v, ChartRef* r);
// The reference to the chart records a resolver found.
ChartRef ChartRefOf(const PayloadRecords& p);
// The records the pushers of the chart's parts take.
PayloadRecords ChartRecords(const ChartRef& r);

struct ChartCall {
    MacroToken args[12];
    MacroVariable* self = nullptr;
    ChartRef r;
};

// Fetches the arguments and resolves the chart (argument 1).
i32 BeginChart(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ChartCall* call);

// The chart's workbook is marked modified and what shows it repainted.
void MarkChartChanged(const ChartRef& r);

void PushChartOf(MacroContext* c, const ChartRef& r);
// The chart's payload pushed as a property kind.
void PushChartKind(MacroContext* c, MacroToken kind);

// The chart's selected element, as its editing commands number them; True.
constexpr i32 SelectedAxis = 3;
constexpr i32 SelectedChartTitle = 4;
constexpr i32 SelectedAxisTitle = 5;
constexpr i32 SelectedSeries = 14;
void SelectChartElement(MacroContext* c, Chart* chart, i32 kind, i32 index);

// An area as an absolute reference of its sheet (and workbook, when it is
// not the chart's), compiled in the chart's workbook as a series part.
void CompileAreaReference(const ChartRef& r, const RangeTarget& source, const Area& area, TokenArray* out);

// The members of Chart kept with the classes they reach, and the classes
// of the chart's titles, axes and series.
void ChartAxes(MacroContext* c);
void ChartSeriesCollection(MacroContext* c);
void InstallChartAxisClasses(MacroObjectModel* model);
void InstallChartSeriesClasses(MacroObjectModel* model);
