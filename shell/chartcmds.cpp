// Insert > Chart.  A chart sheet is appended after the last sheet and
// shows the chart of the source worksheet's selection; a chart object is
// drawn on the active worksheet with the drawing tool.
#include "shell/chartcmds.h"

#include "charts/seriesdata.h"
#include "grid/drawtools.h"
#include "grid/objectview.h"
#include "grid/selection.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "shell/shell.h"

namespace {

// The active sheet when it is a worksheet, else the first visible one; the
// sheet count when there is none.
i32 SourceWorksheet(const Workbook* b) {
    const Sheet* active = SheetAt(CurrentBook, b->activeSheet);
    if (active != nullptr && active->type == SheetWorksheet) return b->activeSheet;
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (b->sheets.data[i]->type == SheetWorksheet && IsSheetVisible(b->sheets.data[i])) return i;
    return b->sheets.count;
}

} // namespace

void CmdInsertChartSheet(u16, const CommandEntry*) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    const i32 source = SourceWorksheet(b);
    const i32 at = b->sheets.count;
    if (!InsertSheet(CurrentBook, at, nullptr, SheetChart, 1, 1)) return;
    Sheet* s = SheetAt(CurrentBook, at);
    if (s == nullptr || s->content == nullptr) return;
    InitChartFromSelection(static_cast<Chart*>(s->content), source);
    b->dirty = 1;
    ActivateSheet(CurrentBook, at);
    RefreshMainWindow();
}

// The chart object is drawn: the tool is armed, the user drags its
// rectangle, and the release makes the chart of the selection (with an
// undo record that takes it away).
void CmdInsertChartObject(u16, const CommandEntry*) {
    if (ActiveGrid() == nullptr) return;
    ArmDrawTool(ObjChart);
}
