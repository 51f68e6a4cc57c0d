// The series of a chart: the formulas that name it and select its
// categories, values and bubble sizes, with its formatting; and the data
// the formulas give before the chart is drawn.
#pragma once

#include "foundation/font.h"
#include "foundation/growarray.h"
#include "model/tokens.h"
#include "model/cellvalue.h"

struct ChartSeries {
    TokenArray nameFormula;
    TokenArray categoriesFormula; // empty: 1, 2, 3, ...
    TokenArray valuesFormula;
    TokenArray sizesFormula;
    u32 words[3];
    u32 literalData; // 1 literal categories, 2 literal values
    u32 linePattern;
    i32 lineColour; // palette index, 77 automatic, -1 none
    i32 lineWeight;
    i32 fillColour;
    i32 markerType; // -1 automatic
    i32 markerForeground;
    i32 markerBackground;
    i32 markerSize; // twips
    u32 labelShowsValue;
    u32 labelShowsCategory;
    u32 labelShowsPercentage;
    u32 labelShowsBubbleSize;
    u32 labelFont;
    u32 labelPosition;
    i32 parentSeries;
    u32 trendlineType;
    u32 trendlineOrder;
    double trendlineIntercept;
    u32 showEquation;
    u32 showRSquared;
    double forecastForward;
    double forecastBackward;
    // The fill of each point in turn where points differ (a pie's slices):
    // palette indexes, 77 automatic, -1 none; empty when the series' fill
    // holds for every point.
    GrowArray<i32> pointFills;
};
ChartSeries* NewChartSeries();
void FreeChartSeries(ChartSeries** slot);
void ClearChartSeries(ChartSeries* s);
void CopyChartSeries(ChartSeries* dst, const ChartSeries* src);
void ClearSeriesTrendline(ChartSeries* s);
void CopySeriesTrendline(ChartSeries* dst, const ChartSeries* src);
// The fill of one point: its own, else the series'.
i32 SeriesPointFill(const ChartSeries* s, i32 point);
// The points a series keeps fills for, past which its points take the
// series' fill.
constexpr i32 MaxPointFills = 32000;
// Gives a point its own fill, the points before it without one taking the
// series' fill; a point past MaxPointFills is passed over.  0 when memory
// ran out.
i32 SetSeriesPointFill(ChartSeries* s, i32 point, i32 fill);

// The working copy of the series dialog.
struct SeriesEditor {
    ChartSeries series;
    u32 words[2];
    Font font;
};
void ClearSeriesEditor(SeriesEditor* e);

enum : i32 { SeriesCategories = 0, SeriesValues = 1, SeriesSizes = 2 };
struct SeriesData {
    CellValue slots[3];
    u32 formats[3]; // the cell format of the first referenced cell
};
SeriesData* NewSeriesData();
void FreeSeriesData(SeriesData** slot);
void ClearSeriesData(SeriesData* d);
