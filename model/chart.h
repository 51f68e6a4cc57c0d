// Chart: the record of a chart sheet's chart and of an embedded chart
// object's chart: its type, title, series in drawing order, three axes,
// legend, the borders and fills of the chart and plot areas and the bubble
// options.  Every file format, the object model, undo and the renderer
// share this one record.
//
// Colours are palette indexes 0..63 or 77 automatic line or text colour,
// 78 automatic fill, -1 none (fills only).  Fonts are indexes into the
// workbook's font list, which only grows, so they never dangle.
//
// Ownership: a chart sheet owns its Chart through Sheet::content, an
// embedded chart object (type 5) through DrawingObject::chart, a deleted
// chart sheet's undo record through its chart; a Chart owns its title text
// and runs, its series and its axes' titles.
//
// Invariants:
//   1. InitChart leaves a record at its defaults; ClearChart leaves it all
//      zero (owning nothing), ready to be freed or copied into.
//   2. On a logarithmic axis (LogScale) minimum, maximum, majorUnit and
//      minorUnit hold decimal exponents.
#pragma once

#include "foundation/growarray.h"
#include "model/chartseries.h"

GM_ARRAY_OF_RECORDS(ChartSeriesArray, ChartSeries)
GM_ARRAY_RECORD_COPY(ChartSeriesArray, ChartSeries)

enum : i32 {
    ChartColumn = 0,
    ChartBar = 1,
    ChartLine = 2,
    ChartPie = 3,
    ChartScatter = 4,
    ChartArea = 5,
    ChartDoughnut = 6,
    ChartRadar = 7,
    ChartSurface = 8, // listed, refused, never drawn or written
    ChartBubble = 9,
};
constexpr i32 ChartTypeCount = 10;

constexpr i32 ChartAutoColour = 77;
constexpr i32 ChartAutoFill = 78;
constexpr i32 ChartNoColour = -1;

// Line styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none,
// 6 alternate pixels, 7 three of four, 8 one of four.
constexpr i32 ChartLineNone = 5;
// Weights: -1 hairline, 0 narrow, 1 medium, 2 wide.
constexpr i32 ChartLineHairline = -1;

struct ChartLineFormat {
    i32 style;
    i32 colour;
    i32 weight;
};

enum : i32 { LegendBottom = 0, LegendCorner = 1, LegendTop = 2, LegendRight = 3, LegendLeft = 4 };
enum : i32 { TickNone = 0, TickInside = 1, TickOutside = 2, TickAcross = 3 };
enum : i32 { TickLabelNone = 0, TickLabelLow = 1, TickLabelHigh = 2, TickLabelNextToAxis = 3 };

enum : u32 {
    AutoMin = 1,
    AutoMax = 2,
    AutoMajor = 4,
    AutoMinor = 8,
    AutoCross = 16,
    LogScale = 32,
};

enum : i32 { ChartAxisX = 0, ChartAxisY = 1, ChartAxisSize = 2 };

struct ChartAxis {
    char16_t* titleText;
    i32 titleFont;
    u8* titleRuns;
    ChartLineFormat axisLine;
    ChartLineFormat majorGridline;
    ChartLineFormat minorGridline;
    i32 majorTick;
    i32 minorTick;
    i32 labelPosition;
    i32 labelBackground; // 1 transparent, 2 opaque
    i32 labelColour;
    i32 labelFont;
    u32 flags;
    double minimum;
    double maximum;
    double majorUnit;
    double minorUnit;
    double crossValue;
    i32 labelInterval;
    i32 tickInterval;
};

// The kinds of a chart's selection (selectionKind); selectionIndex and
// selectionPoint say which one: an axis, axis title or gridline by its
// number (axes 1 value, 2 category; gridlines 1 and 2 the value axis's
// major and minor, 3 and 4 the category axis's), a series from 1 with its
// point (0 the whole series) or trendline.
enum : i32 {
    ChartSelChartArea = 0,
    ChartSelPlotArea = 1,
    ChartSelLegend = 2,
    ChartSelAxis = 3,
    ChartSelTitle = 4,
    ChartSelAxisTitle = 5,
    ChartSelText = 6,
    ChartSelArrow = 7,
    ChartSelGridline = 8,
    ChartSelDropLines = 9,
    ChartSelHiLoLines = 10,
    ChartSelUpBars = 11,
    ChartSelDownBars = 12,
    ChartSelSeriesLines = 13,
    ChartSelSeries = 14,
    ChartSelDataLabel = 15,
    ChartSelFloor = 16,
    ChartSelWalls = 17,
    ChartSelCorners = 18,
    ChartSelTrendline = 19,
    ChartSelErrorBars = 20,
    ChartSelLegendMarker = 21,
    ChartSelLegendEntry = 22,
};

struct Chart {
    i32 type;
    char16_t* titleText;
    i32 titleFont;
    u8* titleRuns;
    ChartSeriesArray series;
    ChartAxis axes[3];
    i32 legendShown;
    i32 legendPlacement;
    i32 legendFont;
    ChartLineFormat legendLine;
    i32 legendFill;
    i32 selectionKind;
    i32 selectionIndex;
    i32 selectionPoint;
    i32 grouping;   // 0 standard, 1 stacked, 2 percent stacked, 3 clustered
    i32 varyColors; // 0 or 1
    ChartLineFormat outerLine;
    i32 outerFill;
    ChartLineFormat innerLine;
    i32 innerFill;
    i32 bubbleScale;          // per cent, 0..300
    i32 bubbleSizeRepresents; // 1 area, 2 width
    i32 bubbleShowNegative;
};

// The Format Chart command's working copy: the chart and the label fonts of
// its three axes (carrying each axis's label colour) and the legend font.
struct ChartEditState {
    Chart chart;
    Font axisFonts[3];
    Font legendFont;
};

// A zero-filled record at its defaults in the current workbook; null when
// memory runs out.
Chart* NewChart();
void InitChart(Chart* chart);
void InitChartAxis(ChartAxis* axis);
void ClearChart(Chart* chart);
void ClearChartAxis(ChartAxis* axis);
void FreeChart(Chart** slot);
// Into a destination whose own members are released first.
void CopyChart(Chart* dst, const Chart* src);
void CopyChartAxis(ChartAxis* dst, const ChartAxis* src);
i32 ChartsEqual(const Chart* a, const Chart* b);
void SwapCharts(Chart* a, Chart* b);
void ClearChartEditState(ChartEditState* state);

// The font of a workbook with the weight and height asked for, interned in
// its font list (0 without the workbook); InternFont clears the copy's
// cached handles and interns it.
i32 InternFont(i32 book, Font* font);
i32 InternFontVariant(i32 book, i32 bold, i32 heightTwips);

// The marker style an automatic marker takes in series i.
i32 GetDefaultMarkerStyle(i32 i);

// Chart groupings: how the series of one category stand to each other.
// Every chart draws unstacked; the grouping is kept for the files, whose
// readers draw stacked charts stacked.
enum : i32 { GroupingStandard = 0, GroupingStacked = 1, GroupingPercentStacked = 2, GroupingClustered = 3 };
// The grouping of an unstacked chart of a type: clustered for columns and
// bars, standard for every other type.
i32 ChartUnstackedGrouping(i32 type);
// A chart as a reader leaves it: where two values of a field draw the same
// chart, the one the model keeps, so that every file type reads back what
// another one wrote.  An unstacked grouping becomes its type's (standard
// and clustered columns draw alike), and the slices of a pie or doughnut
// vary, as they are drawn and written.
void SettleReadChart(Chart* chart);

// The automatic-scale and logarithmic flags of an axis.
void ChartAxisSetAutoMin(ChartAxis* a, i32 on);
void ChartAxisEnableAutoMin(ChartAxis* a);
void ChartAxisDisableAutoMin(ChartAxis* a);
i32 ChartAxisIsAutoMin(const ChartAxis* a);
i32 ChartAxisHasFixedMin(const ChartAxis* a);
void ChartAxisSetAutoMax(ChartAxis* a, i32 on);
void ChartAxisEnableAutoMax(ChartAxis* a);
void ChartAxisDisableAutoMax(ChartAxis* a);
i32 ChartAxisIsAutoMax(const ChartAxis* a);
i32 ChartAxisHasFixedMax(const ChartAxis* a);
void ChartAxisSetAutoMajor(ChartAxis* a, i32 on);
void ChartAxisEnableAutoMajor(ChartAxis* a);
void ChartAxisDisableAutoMajor(ChartAxis* a);
i32 ChartAxisIsAutoMajor(const ChartAxis* a);
i32 ChartAxisHasFixedMajor(const ChartAxis* a);
void ChartAxisSetAutoMinor(ChartAxis* a, i32 on);
void ChartAxisEnableAutoMinor(ChartAxis* a);
void ChartAxisDisableAutoMinor(ChartAxis* a);
i32 ChartAxisIsAutoMinor(const ChartAxis* a);
i32 ChartAxisHasFixedMinor(const ChartAxis* a);
void ChartAxisDisableAutoCross(ChartAxis* a);
i32 ChartAxisHasFixedCross(const ChartAxis* a);
// The three return the flags as they were before the change.
u32 ChartAxisSetLogScale(ChartAxis* a, i32 on);
u32 ChartAxisEnableLogScale(ChartAxis* a);
u32 ChartAxisDisableLogScale(ChartAxis* a);
i32 ChartAxisIsLogScale(const ChartAxis* a);
i32 ChartAxisIsLinearScale(const ChartAxis* a);
