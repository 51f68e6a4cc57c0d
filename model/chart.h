// Chart: the record of a chart sheet's chart and of an embedded chart
// object's chart, its series in drawing order.
//
// Ownership: a chart sheet owns its Chart through Sheet::content, an
// embedded chart object (type 5) through DrawingObject::chart, a deleted
// chart sheet's undo record through its chart; a Chart owns its series.
#pragma once

#include "foundation/growarray.h"
#include "model/chartseries.h"

GM_ARRAY_OF_RECORDS(ChartSeriesArray, ChartSeries)
GM_ARRAY_RECORD_COPY(ChartSeriesArray, ChartSeries)

struct Chart {
    ChartSeriesArray series;
};
Chart* NewChart();
void ClearChart(Chart* chart);
void FreeChart(Chart** slot);
// Into a destination whose own series are released first.
void CopyChart(Chart* dst, const Chart* src);
i32 ChartsEqual(const Chart* a, const Chart* b);
void SwapCharts(Chart* a, Chart* b);
