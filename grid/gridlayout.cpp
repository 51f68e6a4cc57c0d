// The main window's layout and the repaint of its cells.
#include "grid/gridlayout.h"

#include "foundation/shellservices.h"
#include "platform/window.h"

GridLayout Layout;
i32 VScrollRangeDirty = 1;
i32 HScrollRangeDirty = 1;

void InvalidateGridRect() {
    if (MainWindow == nullptr) return;
    const RECT r = {Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom};
    InvalidateRect(MainWindow, &r, FALSE);
}

void InvalidateSheetTabs() {
    if (MainWindow == nullptr) return;
    const RECT r = {Layout.tabsLeft, Layout.cellsBottom, Layout.tabsRight, Layout.stripBottom};
    InvalidateRect(MainWindow, &r, FALSE);
}
