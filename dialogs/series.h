// The Series dialog of Fill Series (template 930): direction, type, date
// unit, step and stop into a series request.
#pragma once

#include "platform/wintypes.h"

struct SeriesRequest;

INT_PTR SeriesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 and the request filled on OK, 0 on Cancel; the step is proposed from
// the first two cells of the selection of the sheet.
i32 ShowSeriesDialog(HWND owner, i32 book, i32 sheet, SeriesRequest* request);
