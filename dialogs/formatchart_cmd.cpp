// The Format Chart command: the active chart (of the chart sheet, or the
// selected chart object) is copied into a ChartEditState with the label
// fonts of its axes (carrying each axis's label colour) and its legend
// font; after OK the fonts are interned, and when anything differs the
// live chart is replaced by the working chart with one undo record that
// keeps the chart as it was.  Cancel, or OK with nothing changed, leaves
// the chart and the undo stack alone.
#include "dialogs/formatchart.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "grid/objectview.h"
#include "grid/sheetview.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"

namespace {

const DrawingObject* SelectedChartObject(const Workbook* b) {
    const Sheet* s = ActiveSheetOf(b);
    const SheetGrid* g = s != nullptr && IsGridSheet(s) ? SheetGridOf(s) : nullptr;
    if (g == nullptr || g->selectedObject < 0 || g->selectedObject >= g->drawingObjects.count) return nullptr;
    const DrawingObject* o = g->drawingObjects.data[g->selectedObject];
    return o->objectType == ObjChart && o->chart != nullptr ? o : nullptr;
}

void CopyBookFont(Font* dst, const Workbook* b, i32 index) {
    if (b->fonts.count == 0) return;
    CopyFont(dst, b->fonts.data[index >= 0 && index < b->fonts.count ? index : 0]);
}

// Records the chart as it is before the change: the undo exchanges it
// back.  The chart object is named by its shape id.
i32 PushChartUndo(const Workbook* b, const Chart* live, const DrawingObject* object) {
    if (!PushSheetUndo(CurrentBook, b->activeSheet, UndoChartFormat)) return 0;
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    if (!AllocZeroed(&r->chart, sizeof(Chart)) ||
        (object != nullptr && !IntArrayAppend(&r->integers, i32(object->shapeId)))) {
        DropTopUndoRecord();
        return 0;
    }
    CopyChart(r->chart, live);
    return 1;
}

} // namespace

Chart* ActiveChart() {
    Workbook* b = ActiveBook();
    if (b == nullptr) return nullptr;
    Sheet* s = ActiveSheetOf(b);
    if (s != nullptr && s->type == SheetChart) return static_cast<Chart*>(s->content);
    const DrawingObject* o = SelectedChartObject(b);
    return o != nullptr ? o->chart : nullptr;
}

void FormatActiveChart() {
    Workbook* b = ActiveBook();
    Chart* live = ActiveChart();
    if (b == nullptr || live == nullptr) return;
    const DrawingObject* object = SelectedChartObject(b);
    ChartEditState st{};
    CopyChart(&st.chart, live);
    Font before[4] = {};
    for (i32 i = 0; i < 3; ++i) {
        CopyBookFont(&st.axisFonts[i], b, live->axes[i].labelFont);
        const i32 colour = live->axes[i].labelColour;
        st.axisFonts[i].colour = colour == ChartAutoColour || colour < 0 ? FontColourAuto : u32(colour);
        CopyFont(&before[i], &st.axisFonts[i]);
    }
    CopyBookFont(&st.legendFont, b, live->legendFont);
    CopyFont(&before[3], &st.legendFont);
    if (ShowFormatChartSheet(&st) == 1) {
        i32 changed = !ChartsEqual(&st.chart, live) || !FontsEqual(&before[3], &st.legendFont);
        for (i32 i = 0; i < 3; ++i) changed = changed || !FontsEqual(&before[i], &st.axisFonts[i]);
        if (changed && PushChartUndo(b, live, object)) {
            for (i32 i = 0; i < 3; ++i) {
                ChartAxis& a = st.chart.axes[i];
                const u32 colour = st.axisFonts[i].colour;
                a.labelColour = colour == FontColourAuto || colour >= PaletteSize ? ChartAutoColour : i32(colour);
                a.labelFont = InternFont(CurrentBook, &st.axisFonts[i]);
            }
            st.chart.legendFont = InternFont(CurrentBook, &st.legendFont);
            ClearChart(live);
            CopyChart(live, &st.chart);
            b->dirty = 1;
            if (object != nullptr)
                InvalidateDrawingObject(SheetGridOf(ActiveSheetOf(b))->selectedObject);
            else
                InvalidateGridRect();
        }
    }
    for (Font& f : before) ClearFont(&f);
    ClearChartEditState(&st);
}
