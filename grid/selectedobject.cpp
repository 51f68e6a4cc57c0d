// Which drawing object of a sheet is selected, and the repaint a change
// of it needs.
#include "grid/selectedobject.h"

#include "foundation/shellservices.h"
#include "grid/objectview.h"
#include "grid/selection.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

void SetSelectedObject(i32 book, i32 sheet, i32 index) {
    Workbook* b = BookAt(book);
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return;
    const bool active = book == CurrentBook && b->activeSheet == sheet;
    if (active) {
        if (g->selectedObject >= 0)
            InvalidateDrawingObject(g->selectedObject);
        else
            InvalidateSelection();
    }
    g->selectedObject = index;
    if (active && index >= 0) InvalidateDrawingObject(index);
    Host.UpdatePasteButton();
}

void SelectSheetObject(i32 index) {
    const Workbook* b = ActiveBook();
    if (b != nullptr) SetSelectedObject(CurrentBook, b->activeSheet, index);
}

void DeselectObject() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr || g->selectedObject < 0) return;
    InvalidateDrawingObject(g->selectedObject);
    g->selectedObject = -1;
    InvalidateSelection();
    Host.UpdatePasteButton();
}
