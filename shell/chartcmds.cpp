// Insert > Chart.  A chart sheet is appended after the last sheet and
// shows the chart of the source worksheet's selection; a chart object is
// placed on the active worksheet beside the selection, six columns wide and
// fifteen rows high, and selected.
#include "shell/chartcmds.h"

#include "charts/seriesdata.h"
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

// The shape properties every new chart object carries.
// clang-format off
constexpr u32 kChartProps[][2] = {
    {PropProtection, 0x1040104}, {PropTextBooleans, 0x80008}, {PropFillColor, 0x800004E},
    {PropFillBackColor, 0x800004D}, {PropFillBooleans, 0x110010}, {PropLineColor, 0x800004D},
    {PropLineBooleans, 0x80008}, {PropShadowBooleans, 0x20000}, {PropGroupBooleans, 0x80000},
};
// clang-format on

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

void CmdInsertChartObject(u16, const CommandEntry*) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    const i32 sheet = b->activeSheet;
    SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, sheet));
    if (g == nullptr) return;
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return;
    o->objectType = ObjChart;
    o->placement = PlaceMoveAndSize;
    o->objectFlags = NewObjectFlags;
    const Area sel = g->selection;
    i32 column = sel.lastColumn + 1;
    if (column > SheetColumns - 6) column = SheetColumns - 6;
    i32 row = sel.firstRow;
    if (row > SheetRows - 15) row = SheetRows - 15;
    o->anchor[0] = AnchorCorner{{column, 0}, {row, 0}};
    o->anchor[1] = AnchorCorner{{column + 6, 0}, {row + 15, 0}};
    for (const auto& p : kChartProps) SetShapeProp(o, p[0], p[1]);
    o->chart = NewChart();
    if (o->chart == nullptr) {
        FreeDrawingObject(&o);
        return;
    }
    InitChartFromSelection(o->chart, sheet);
    const i32 index = AddDrawingObject(CurrentBook, sheet, o, 1);
    if (index < 0) return;
    g->selectedObject = index;
    b->dirty = 1;
    InvalidateDrawingObject(index);
}
