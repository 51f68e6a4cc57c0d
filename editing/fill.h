// Fill Down, Right, Up and Left copy the first (last) row or column of a
// range over the rest of it, formulas moving like a copy; Fill Series
// extends number and date series line by line.  Both refuse a range that
// meets a merged cell; fills refuse locked cells of a protected sheet.
#pragma once

#include "foundation/area.h"

// The kinds and date units of a series.
enum : i32 {
    SeriesLinear = 1,
    SeriesGrowth = 2,
    SeriesDate = 3, // any other type repeats the start value
    SeriesDays = 1,
    SeriesWeekdays = 2,
    SeriesMonths = 3,
    SeriesYears = 4,
};

struct SeriesRequest {
    i32 inRows = 1; // 1: each row is a series, else each column
    i32 type = SeriesLinear;
    i32 unit = SeriesDays;
    i32 stepGiven = 0;
    double step = 1;
    i32 stopGiven = 0;
    double stop = 0;
};

void FillDown(i32 book, i32 sheet, const Area* area, i32 undo);
void FillRight(i32 book, i32 sheet, const Area* area, i32 undo);
void FillUp(i32 book, i32 sheet, const Area* area, i32 undo);
void FillLeft(i32 book, i32 sheet, const Area* area, i32 undo);
// On the selection of the active sheet of the current workbook.
void FillDownOnActiveSheet(i32 undo);
void FillRightOnActiveSheet(i32 undo);
void FillUpOnActiveSheet(i32 undo);
void FillLeftOnActiveSheet(i32 undo);
// Repeats the source over the target, in tiles of the source's size.
void FillFromSource(i32 book, i32 sheet, const Area* source, const Area* target, i32 undo, i32 undoCode);

void FillSeries(i32 book, i32 sheet, const Area* area, const SeriesRequest* request, i32 undo);
// On the selection of the active sheet, with undo.
void FillSeriesOnSelection(const SeriesRequest* request);
// The next value of a series from x (dates in the workbook's date system).
double NextSeriesValue(double x, const SeriesRequest* request, i32 uses1904);
