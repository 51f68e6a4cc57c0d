// Hit testing of window points on the active sheet.
#include "grid/hittest.h"

#include "grid/gridlayout.h"
#include "grid/selection.h"
#include "grid/sheettabs.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

i32 HitTestSheetPoint(i32 x, i32 y, i32* row, i32* col, i32* tab) {
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    if (s != nullptr && IsChartSheet(s)) {
        if (y >= Layout.cellsBottom && x >= Layout.tabsLeft && x < Layout.tabsRight) return HitTestSheetTab(x, y, tab);
        return HitNothing;
    }
    if (s == nullptr || !IsGridSheet(s) || ActiveGrid() == nullptr) return HitNothing;
    if (y < Layout.headerTop) return HitNothing;
    if (y < Layout.cellsTop) {
        if (x < Layout.left) return HitNothing;
        if (x < Layout.cellsLeft) return HitSelectAll;
        if (x >= Layout.cellsRight) return HitRightOfCells;
        const i32 c = ColumnAtX(x);
        if (c > MaxColumn) return HitNothing;
        if (col != nullptr) *col = c;
        return HitColumnHeader;
    }
    if (y >= Layout.cellsBottom) {
        if (x >= Layout.tabsLeft && x < Layout.tabsRight) return HitTestSheetTab(x, y, tab);
        return x >= Layout.cellsRight ? HitBelowRight : HitBelowCells;
    }
    const i32 r = RowAtY(y);
    if (x >= Layout.cellsRight) return HitRightOfCells;
    if (r > MaxRow) return HitNothing;
    if (row != nullptr) *row = r;
    if (x < Layout.cellsLeft) return HitRowHeader;
    const i32 c = ColumnAtX(x);
    if (c > MaxColumn) return HitNothing;
    if (col != nullptr) *col = c;
    return HitCell;
}
