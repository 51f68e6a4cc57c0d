// What the chart substream's writer and reader share: the ids of the
// chart records and of the literal cells that follow them, the sections of
// those cells, and the small tests both sides make of a chart's colours and
// types.  Relies on the model's Chart and Workbook only.
#pragma once

#include "model/chart.h"
#include "model/workbook.h"
#include "platform/wintypes.h"

namespace biff8chart {

enum : u32 {
    CrUnits = 0x1001,
    CrChart = 0x1002,
    CrSeries = 0x1003,
    CrDataFormat = 0x1006,
    CrLineFormat = 0x1007,
    CrMarkerFormat = 0x1009,
    CrAreaFormat = 0x100A,
    CrPieFormat = 0x100B,
    CrAttachedLabel = 0x100C,
    CrSeriesText = 0x100D,
    CrChartFormat = 0x1014,
    CrLegend = 0x1015,
    CrBar = 0x1017,
    CrLine = 0x1018,
    CrPie = 0x1019,
    CrArea = 0x101A,
    CrScatter = 0x101B,
    CrAxis = 0x101D,
    CrTick = 0x101E,
    CrValueRange = 0x101F,
    CrCatSerRange = 0x1020,
    CrAxisLineFormat = 0x1021,
    CrChartFormatLink = 0x1022,
    CrDefaultText = 0x1024,
    CrText = 0x1025,
    CrFontX = 0x1026,
    CrObjectLink = 0x1027,
    CrFrame = 0x1032,
    CrBegin = 0x1033,
    CrEnd = 0x1034,
    CrPlotArea = 0x1035,
    CrRadar = 0x103E,
    CrSurface = 0x103F,
    CrRadarArea = 0x1040,
    CrAxisParent = 0x1041,
    CrShtProps = 0x1044,
    CrSerToCrt = 0x1045,
    CrAxesUsed = 0x1046,
    CrSerParent = 0x104A,
    CrSerAuxTrend = 0x104B,
    CrPos = 0x104F,
    CrAlRuns = 0x1050,
    CrAi = 0x1051,
    CrBarShape = 0x105F,
    CrAxcExt = 0x1062,
    CrDat = 0x1063,
    CrPlotGrowth = 0x1064,
    CrSiIndex = 0x1065,
    BiffPrintSize = 0x0033,
    BiffCellBlank = 0x0201,
    BiffCellNumber = 0x0203,
    BiffCellLabel = 0x0204,
    BiffCellBoolErr = 0x0205,
    BiffCellDimensions = 0x0200,
};

// Bits of a TEXT record's options (bits 8 to 10 hold the rotation; 2 turns
// the text 90 degrees counterclockwise).
enum : u32 {
    CrTextAutoColour = 0x0001,
    CrTextShowValue = 0x0004,
    CrTextAutoText = 0x0010,
    CrTextGenerated = 0x0020,
    CrTextAutoMode = 0x0080,
    CrTextRotated90 = 0x0200,
    CrTextShowLabelAndPercent = 0x0800,
    CrTextShowPercent = 0x1000,
    CrTextShowBubbleSize = 0x2000,
    CrTextShowLabel = 0x4000,
};

// What an OBJECTLINK ties a text to, and the point number that stands for
// every point of a series.
enum : u32 {
    LinkChartTitle = 1,
    LinkValueAxisTitle = 2,
    LinkCategoryAxisTitle = 3,
    LinkSeriesLabels = 4,
};
constexpr u32 kLinkAllPoints = 0xFFFF;

constexpr u32 kLiteralCategories = 1, kLiteralValues = 2, kLiteralSizes = 4;

// The bits of a VALUERANGE record's flags that say something of the axis
// (the automatic and logarithmic bits of the model, reversed order and
// crossing at the maximum), and the unused bit that writers set on every
// value axis: it is no property of the axis, so the reader drops it and
// the writer sets it, as the files of other programs have it.
constexpr u32 kValueRangeAxisFlags = 0x00FF;
constexpr u32 kValueRangeWriterBit = 0x0100;

// The stacking bits of BAR (after its bar-direction bit), LINE and AREA.
constexpr u32 kGroupStacked = 1, kGroupPercent = 2;
inline u32 StackingFlags(i32 grouping) {
    return grouping == GroupingStacked          ? kGroupStacked
           : grouping == GroupingPercentStacked ? kGroupStacked | kGroupPercent
                                                : 0;
}
inline i32 GroupingFromStacking(u32 flags, i32 type) {
    return (flags & kGroupPercent)   ? GroupingPercentStacked
           : (flags & kGroupStacked) ? GroupingStacked
                                     : ChartUnstackedGrouping(type);
}

// The CHARTFORMAT bit of a chart group whose points vary in colour.
constexpr u32 kChartFormatVaried = 1;
// The point number of a DATAFORMAT that formats the whole series.
constexpr u32 kWholeSeries = 0xFFFF;

inline i32 Automatic(i32 colour) { return colour == ChartAutoColour; }

inline COLORREF PaletteRgb(const Workbook* b, i32 index) {
    if (index < 0 || index >= PaletteSize) return 0;
    return b != nullptr ? b->palette[index] : DefaultPalette[index];
}

inline i32 Length(const char16_t* t) {
    i32 n = 0;
    while (t != nullptr && t[n] != 0) ++n;
    return n;
}

inline i32 IsRoundType(i32 type) { return type == ChartPie || type == ChartDoughnut; }
inline i32 IsXyType(i32 type) { return type == ChartScatter || type == ChartBubble; }

} // namespace biff8chart
