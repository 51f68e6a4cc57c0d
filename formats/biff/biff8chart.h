// Charts in BIFF5/7 and BIFF8 workbooks: the chart substream of a chart sheet (after
// its BOF of type 0x20) and of an embedded chart object (after its OBJ
// record).  Only what the chart record holds is carried: type, title,
// series with their formulas and formats, the two axes, legend, chart and
// plot area frames and the bubble options.
#pragma once

#include "platform/wintypes.h"

struct Biff8Read;
struct Biff8Write;
struct Chart;
struct Sheet;

// Reads from the record after BOF up to and including EOF into chart;
// chartSheet, when the stream is a chart sheet's, takes its protection,
// tab colour and code name.  0 when the stream ends before EOF.
i32 Biff8ReadChartStream(Biff8Read* r, Chart* chart, Sheet* chartSheet);
// The records from HEADER to the last literal cell; the caller writes BOF
// before and EOF after.  chartSheet is the sheet of a chart sheet's chart
// (for its protection), null for an embedded chart.
void Biff8WriteChart(Biff8Write* s, const Chart* chart, const Sheet* chartSheet);

// The same for a BIFF5/7 stream (the reader's or writer's version says
// which): 8-bit texts, colours by RGB, no bubble sizes, and EXTERNSHEET
// records of the chart's own before its UNITS.  sheet is the sheet the
// chart's formulas belong to (the chart sheet, or the sheet of the chart
// object).  The sheet's own EXTERNSHEET list is left as it was.
i32 Biff5ReadChartStream(Biff8Read* r, Chart* chart, Sheet* chartSheet);
void Biff5WriteChart(Biff8Write* s, i32 sheet, const Chart* chart, const Sheet* chartSheet);
