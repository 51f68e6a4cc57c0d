// The data of a chart's series: building a chart from a selection of cells,
// evaluating every series' references into SeriesData records before each
// drawing, and the series names.
//
// A chart holds no numbers of its own; every drawing evaluates the series
// formulas again, and the list is freed when the drawing ends.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/chart.h"

GM_ARRAY_OF_RECORDS(SeriesValueList, SeriesData)

// A new chart in the current workbook from the selection of sheet
// sheetIndex: a single cell grows to its current region, a larger selection
// shrinks to its used cells; the value axis shows major gridlines.
void InitChartFromSelection(Chart* chart, i32 sheetIndex);
// Appends the series of an area of a sheet to the chart.
void BuildSeriesFromRange(i32 book, Chart* chart, i32 sheetIndex, const Area* area);
// One SeriesData per series, in series order, appended to the list.
void EvaluateChartData(const Chart* chart, i32 book, SeriesValueList* list);
// A new heap text: the name the series' name reference gives, or the
// default name of series index + 1.  The caller frees it.
char16_t* GetSeriesName(i32 book, const ChartSeries* series, i32 index);
char16_t* GetChartSeriesName(i32 book, const Chart* chart, i32 index);
// The three-dimensional area token of the series' references built here.
i32 MakeAreaReference(TokenArray* t, i32 externSheet, const Area* area);
i32 MakeCellReference(TokenArray* t, i32 externSheet, i32 row, i32 column);
