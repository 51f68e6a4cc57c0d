// Filling a chart series' data: its formulas evaluated, or its references
// read straight from the cell store, with the cut of hidden rows and
// columns.  Relies on the series records (model/chartseries.h), the cell
// store and the formula evaluation.
#pragma once

#include "model/chartseries.h"

// Evaluates the series' formulas on the workbook's active sheet: sizes,
// then values, then categories.
void FillSeriesData(i32 book, const ChartSeries* series, SeriesData* data);
