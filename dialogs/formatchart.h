// The Format Chart property sheet over a ChartEditState (General, Series,
// X axis, Y axis, Options, Legend), the nested New Series / Edit Series
// sheet over a SeriesEditState (Data, Patterns, Labels), the reading of a
// typed series range into the token forms the series evaluation and the
// file writers handle, and the Format Chart command.
//
// The pages change only the working copies.  A page that was shown writes
// all its fields back when it is left or when OK is pressed.  The command
// replaces the live chart by the working chart once, after OK, with one
// undo record that holds the chart as it was; Cancel discards the copy.
#pragma once

#include "model/chart.h"
#include "platform/dialog.h"
#include "platform/wintypes.h"

// Page positions of the Format Chart sheet, as FormatSheetStartPage holds
// them.
enum : i32 {
    kChartPageGeneral = 0,
    kChartPageSeries = 1,
    kChartPageXAxis = 2,
    kChartPageYAxis = 3,
    kChartPageOptions = 4,
    kChartPageLegend = 5,
};

// The working record of the series sheet: the series being edited, whether
// it is new, the working chart (whose type the pages read) and the working
// data-label font.
struct SeriesEditState {
    ChartSeries workingSeries;
    i32 isNew;
    Chart* chart;
    Font workingLabelFont;
};
void ClearSeriesEditState(SeriesEditState* state);

INT_PTR FormatChartGeneralPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FormatChartSeriesPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FormatChartXAxisPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FormatChartYAxisPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FormatChartOptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FormatChartLegendPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR SeriesDataPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR SeriesPatternsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR SeriesLabelsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the chart pages' templates once.
void RegisterChartDialogTemplates();
// "Format Chart" over the state, owned by the main window: 1 after OK.
INT_PTR ShowFormatChartSheet(ChartEditState* state);
// "New Series" or "Edit Series" over the state, owned by the Series page.
INT_PTR ShowSeriesSheet(HWND owner, SeriesEditState* state);

// A typed series range in the current language, on the active workbook:
// into target (cleared first) as absolute 3-D references on one sheet (a
// union in parentheses), one defined name, or an array constant whose
// elements are numbers (numericOnly, or no text among them) or, for
// category labels, all texts.  1 when the text is a valid range; an empty
// text is one only when numericOnly is 0.
i32 ParseSeriesRange(const char16_t* text, i32 numericOnly, TokenArray* target);
// The same for the text of a page's control.
i32 ParseSeriesRangeText(HWND page, i32 numericOnly, int control, TokenArray* target);
// The series name as typed: empty clears it, text without "=" becomes a
// string constant, a formula must be one cell reference with a sheet (made
// absolute) or one string.  0 when the formula is of another form.
i32 ParseSeriesName(const char16_t* text, TokenArray* target);


// The chart of the active chart sheet, or of the selected chart object of
// the active worksheet; null otherwise.
Chart* ActiveChart();
// Format > Chart: the sheet over a copy of the active chart; after OK the
// fonts are interned, the live chart becomes the copy (one undo record)
// and repaints.
void FormatActiveChart();
