// Stylus presses, moves and releases on the sheet.
#include "grid/mouse.h"

#include "grid/drawtools.h"
#include "grid/panegeometry.h"

#include "foundation/area.h"
#include "foundation/records.h"
#include "foundation/shellservices.h"
#include "grid/celldisplay.h"
#include "grid/celldrag.h"
#include "grid/commentwindow.h"
#include "grid/cellentry.h"
#include "grid/dropdownlist.h"
#include "grid/formcontrols.h"
#include "grid/headerresize.h"
#include "grid/incelledit.h"
#include "grid/navigation.h"
#include "grid/objselect.h"
#include "grid/pointing.h"
#include "grid/selection.h"
#include "grid/sheettabs.h"
#include "grid/gridlayout.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "model/appoptions.h"
#include "model/cell.h"
#include "model/lexer_number.h"
#include "model/numfmt.h"
#include "model/undo.h"
#include "platform/timeclock.h"
#include "model/drawinghelpers.h"
#include "model/workbookopen.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "model/selection.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/message.h"

namespace {

i32 X(LPARAM point) { return GET_X_LPARAM(point); }
i32 Y(LPARAM point) { return GET_Y_LPARAM(point); }

// An open edit is committed before the press acts; 0 when it stays open.
bool CommitOpenEdit() {
    if (AppUiState.cellEditMode == 0) return true;
    if (ActiveCellInMultiCellArray()) {
        ShowArrayPartError();
        return false;
    }
    return CommitCellEdit(0, 0) != 0;
}

// The comment window of the held cell: at the cell's right edge and top, 15
// by 5 widths of "0" in the workbook's first font.
void ShowCommentPopup(HWND hwnd) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || CommentPopup != nullptr) return;
    const Area cell{CommentHold.row, CommentHold.row, CommentHold.column, CommentHold.column};
    const RECT r = AreaClientRect(&cell);
    if (IsRectEmpty(&r)) return;
    const SIZE unit = CommentWindowUnit(hwnd, b->activeSheet);
    CommentPopup = CreateWindowExW(0, u"Comment", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, r.right, r.top, 15 * unit.cx,
                                   5 * unit.cy, hwnd, nullptr, nullptr, reinterpret_cast<void*>(1));
}

LRESULT PressOnSheet(HWND hwnd, WPARAM keys, LPARAM point) {
    if (OpenDropDown.objectIndex >= 0) return DropDownListPress(POINT{X(point), Y(point)}), 0;
    // A press on the sheet ends typing in the comment editor, which keeps
    // the text.
    if (CommentEditor != nullptr && IsWindow(CommentEditor)) SetFocus(hwnd);
    i32 row = 0, col = 0, tab = -1;
    const i32 zone = HitTestSheetPoint(X(point), Y(point), &row, &col, &tab);
    const Workbook* book = ActiveBook();
    const Sheet* sheet = book != nullptr ? ActiveSheetOf(book) : nullptr;
    if (sheet == nullptr) return 0;
    // A tap on a tab activates its sheet; an open entry is committed first,
    // and while a reference is being pointed at the tap does nothing.
    if (zone == HitSheetTab) {
        if (PointMode.active || !CommitOpenEdit()) return 0;
        ActivateSheet(CurrentBook, tab);
        return 0;
    }
    if (IsChartSheet(sheet)) {
        if (zone == HitNothing) Host.FormatActiveChart();
        return 0;
    }
    // An armed drawing tool takes every press; one outside the cells ends
    // a curve or freeform.
    if (DrawTool.active) return DrawToolPress(POINT{X(point), Y(point)}), 0;
    if (zone < HitSelectAll || zone > HitCell) return 0;
    // A tap on the text being edited in the cell places the caret there.
    if (zone == HitCell && AppUiState.cellEditMode != 0 && PlaceEditCaretAtPoint(X(point), Y(point))) {
        SetCapture(hwnd);
        return 0;
    }
    if (AppUiState.cellEditMode != 0) {
        // While a formula is typed the tapped Area may go into it.
        const Area tapped = zone == HitSelectAll      ? Area{0, MaxRow, 0, MaxColumn}
                            : zone == HitColumnHeader ? Area{0, MaxRow, col, col}
                            : zone == HitRowHeader    ? Area{row, row, 0, MaxColumn}
                                                      : Area{row, row, col, col};
        PointAtArea(&tapped);
        if (PointMode.active) return 0;
    } else if ((zone == HitColumnHeader && BeginColumnResizeAt(col, X(point))) ||
               (zone == HitRowHeader && BeginRowResizeAt(row, Y(point)))) {
        return 0;
    }
    if (!CommitOpenEdit()) return 0;
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    ClearEndKeyMode();
    const bool shift = (keys & MK_SHIFT) != 0;
    if (zone == HitCell && ObjectLButtonDown(X(point), Y(point), u32(keys))) return 0;
    switch (zone) {
        case HitSelectAll: {
            // The whole sheet, the first shown cell (of the frozen pane
            // when there is one) active; with Shift the active cell stays.
            if (shift) return SelectWholeSheet(), 0;
            PaneView panes[4];
            const Area all{0, MaxRow, 0, MaxColumn};
            if (GetPaneViews(panes) > 0)
                SetSelection(&all, 1, panes[0].firstRow, panes[0].firstColumn, 0);
            else
                SelectWholeSheet();
            return 0;
        }
        case HitCell:
            // The fill handle and the border of the selection drag cells.
            if (!shift && BeginCellDragAt(X(point), Y(point), row, col)) return 0;
            if (shift) {
                Area a = g->selection;
                ExtendSelectionToCell(row, col, 0, &g->activeCell, &a);
                SetSelection(&a, 0, 0, 0, 0);
            } else {
                SelectCell(row, col, 0);
                // Held for a moment, a commented cell shows its comment.
                if (FindCommentShapeIndex(g, row, col) >= 0) {
                    CommentHold = CommentHoldState{1, row, col};
                    SetTimer(MainWindow, kCommentHoldTimer, 500, nullptr);
                }
                // A tap on a linked cell follows the link instead of dragging.
                if (Host.FollowHyperlinkAt(CurrentBook, ActiveBook()->activeSheet, row, col)) return 0;
            }
            BeginDragSelection(0);
            return 0;
        case HitRowHeader: {
            Area a{row, row, 0, MaxColumn};
            if (shift) ExtendSelectionToCell(row, 0, 1, &g->activeCell, &a);
            SetSelection(&a, !shift, row, VisibleColumnAtOrRight(g->visibleArea.firstColumn), 0);
            BeginDragSelection(1);
            return 0;
        }
        case HitColumnHeader: {
            Area a{0, MaxRow, col, col};
            if (shift) ExtendSelectionToCell(0, col, 2, &g->activeCell, &a);
            SetSelection(&a, !shift, VisibleRowAtOrBelow(g->visibleArea.firstRow), col, 0);
            BeginDragSelection(2);
            return 0;
        }
        default: return 0;
    }
}

} // namespace

// A press that changes the selection raises the selection change at once,
// or, when it starts a drag, when the drag ends (from the selection before
// the press).
LRESULT MainWndLButtonDown(HWND hwnd, UINT, WPARAM keys, LPARAM point) {
    const SelectionMark before = MarkSelection();
    const LRESULT result = PressOnSheet(hwnd, keys, point);
    if (DragSelection.dragging) {
        const Workbook* b = ActiveBook();
        if (CurrentBook == before.book && b != nullptr && b->activeSheet == before.sheet)
            DragSelection.startSelection = before.area;
        DropSelectionMark();
    } else {
        FireIfSelectionChanged(before);
    }
    return result;
}

LRESULT MainWndMouseMove(HWND hwnd, UINT, WPARAM keys, LPARAM point) {
    (void)keys; // the capture, not the button word, says a drag goes on
    if (OpenDropDown.objectIndex >= 0) return DropDownListMove(POINT{X(point), Y(point)}, (keys & MK_LBUTTON) != 0), 0;
    if (CommentHold.timer || CommentPopup != nullptr) {
        i32 row = -1, col = -1;
        if (HitTestSheetPoint(X(point), Y(point), &row, &col) != HitCell || row != CommentHold.row ||
            col != CommentHold.column)
            EndCommentHold(hwnd);
    }
    if (InCellDragging) return ExtendInCellSelection(X(point), Y(point)), 0;
    if (ObjectMouseMove(X(point), Y(point))) return 0;
    if (ColumnResize.active) return ColumnResizeMove(X(point)), 0;
    if (RowResize.active) return RowResizeMove(Y(point)), 0;
    if (PointMode.drag.active) return PointDragMove(X(point), Y(point)), 0;
    if (CellDrag.kind != CellDragNone) return CellDragMove(X(point), Y(point)), 0;
    if (!DragSelection.dragging) return 0;
    // Beyond the cells the drag scrolls the view and keeps scrolling on a
    // timer for as long as the stylus stays out there.
    DragSelectionMove(X(point), Y(point));
    return 0;
}

LRESULT MainWndLButtonUp(HWND hwnd, UINT, WPARAM keys, LPARAM point) {
    if (OpenDropDown.objectIndex >= 0) return DropDownListRelease(POINT{X(point), Y(point)}), 0;
    EndCommentHold(hwnd);
    for (UINT_PTR id = 1; id <= 7; ++id) KillTimer(hwnd, id);
    DragSelection.timer = 0;
    if (InCellDragging) {
        ExtendInCellSelection(X(point), Y(point));
        InCellDragging = 0;
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    }
    if (ObjectLButtonUp(X(point), Y(point))) return 0;
    if (ColumnResize.active) return ColumnResizeEnd(), 0;
    if (RowResize.active) return RowResizeEnd(), 0;
    if (PointMode.drag.active) {
        PointDragMove(X(point), Y(point));
        EndPointDrag();
        return 0;
    }
    if (CellDrag.kind != CellDragNone) return EndCellDrag(X(point), Y(point), (keys & MK_CONTROL) != 0), 0;
    if (!DragSelection.dragging) return 0;
    DragSelectionMove(X(point), Y(point));
    EndDragSelection();
    return 0;
}

LRESULT MainWndTimer(HWND hwnd, UINT, WPARAM id, LPARAM) {
    if (id == kCommentHoldTimer) {
        KillTimer(hwnd, id);
        if (CommentHold.timer) ShowCommentPopup(hwnd);
        CommentHold.timer = 0;
        return 0;
    }
    if (id == kSpinnerTimer || id == kScrollBarTimer || id == kListBoxTimer) {
        ControlTimer(id);
        return 0;
    }
    if (id == kDropDownScrollTimer || id == kDropDownStepTimer) {
        DropDownTimer(id);
        return 0;
    }
    if (id == kDragScrollTimer && DragSelection.dragging) {
        const u32 p = DragSelection.lastPoint;
        SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, LPARAM(MAKELONG(WORD(p & 0xFFFF), WORD(p >> 16))));
    }
    return 0;
}

namespace {

// A double tap on an editable date cell without a formula picks its date
// in the Select Date dialog; the chosen date is stored as typed, with undo.
i32 PickDateForCell(i32 row, i32 col) {
    Workbook* b = ActiveBook();
    Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return 0;
    const u32 format = u32(GetCellFormatIndex(g, row, col));
    if (!FormatHasDateCode(b, format)) return 0;
    if (IsSheetProtected(s) && format < u32(b->cellFormats.count) && IsCellFormatLocked(b->cellFormats.data[format]))
        return 0;
    const Cell* cell = FindCell(g, row, col);
    if (cell != nullptr && CellHasFormula(cell)) return 0;
    const i32 shift = ActiveBookUses1904() ? 1462 : 0;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    double serial = cell != nullptr && cell->value.tag == ValNumber ? cell->value.number
                                                                    : DateToSerial(now.wYear, now.wMonth, now.wDay);
    serial += shift;
    if (!Host.ShowSelectDateDialog(&serial)) return 1;
    serial -= shift;
    const Area area{row, row, col, col};
    if (!PushRangeUndo(UndoCellEntry, CurrentBook, b->activeSheet, &area, SnapCells)) return 1;
    Host.EnableUndoButton();
    StoreCellText({CurrentBook, b->activeSheet, row, col}, NumberToText(serial, 15), CurrentLanguage, 0);
    AutoFitColumns(CurrentBook, b->activeSheet, &area, 0, 1);
    RecalcAfterRangeChange(CurrentBook, b->activeSheet, &area);
    MacroEvents.FireSheetChange(b, s, &area);
    Host.UpdateFormulaBar();
    b->dirty = 1;
    Host.InvalidateGridRect();
    return 1;
}

} // namespace

LRESULT MainWndLButtonDblClk(HWND hwnd, UINT message, WPARAM keys, LPARAM point) {
    if (OpenDropDown.objectIndex >= 0) return DropDownListPress(POINT{X(point), Y(point)}), 0;
    // A double tap finishes a curve or freeform at its last vertex.
    if (IsDrawingByTaps()) return EndDrawTool(), 0;
    // Any other armed tool takes the press as the start of its rectangle.
    if (DrawTool.active) return MainWndLButtonDown(hwnd, message, keys, point);
    i32 row = 0, col = 0;
    const i32 zone = HitTestSheetPoint(X(point), Y(point), &row, &col);
    // A double tap on the tabs lists the visible sheets to choose from.
    if (zone == HitSheetTab) {
        POINT at{X(point), Y(point)};
        ClientToScreen(hwnd, &at);
        Host.ShowSheetListMenu(at);
        return 0;
    }
    // A double tap on a header border fits the columns (rows) to their
    // contents: the selected whole columns (rows) that hold it, else it alone.
    if (AppUiState.cellEditMode == 0 && (zone == HitColumnHeader || zone == HitRowHeader)) {
        const SheetGrid* g = ActiveGrid();
        const Workbook* b = ActiveBook();
        if (zone == HitColumnHeader) {
            const i32 target = ColumnBorderAt(col, X(point), nullptr);
            if (target >= 0 && g != nullptr) {
                Area a{0, MaxRow, target, target};
                if (IsWholeColumnArea(&g->selection) && target >= g->selection.firstColumn &&
                    target <= g->selection.lastColumn)
                    a = g->selection;
                AutoFitColumns(CurrentBook, b->activeSheet, &a, 0, 0);
                return 0;
            }
        } else {
            const i32 target = RowBorderAt(row, Y(point), nullptr);
            if (target >= 0 && g != nullptr) {
                Area a{target, target, 0, MaxColumn};
                if (IsWholeRowArea(&g->selection) && target >= g->selection.firstRow && target <= g->selection.lastRow)
                    a = g->selection;
                Host.AutoFitRange(CurrentBook, b->activeSheet, &a, 0, 0);
                return 0;
            }
        }
    }
    if (zone != HitCell) return MainWndLButtonDown(hwnd, message, keys, point);
    // A double tap on the selected object opens its Format sheet (its text
    // is edited there), not an edit of the cell under it; on a control not
    // selected it is a second press of the control (a check box ticks again).
    if (AppUiState.cellEditMode == 0) {
        const SheetGrid* g = ActiveGrid();
        const i32 object = FindObjectAtPoint(POINT{X(point), Y(point)});
        if (object >= 0) {
            if (g != nullptr && g->selectedObject == object)
                Host.ShowFormatObjectSheet();
            else if (const Workbook* b = ActiveBook())
                ControlPress(CurrentBook, b->activeSheet, object, POINT{X(point), Y(point)});
            return 0;
        }
    }
    // The sheet's event procedures may take the double tap.
    if (Workbook* b = ActiveBook();
        b != nullptr && MacroEvents.FireSheetBeforeDoubleClick(b, SheetAt(CurrentBook, b->activeSheet), row, col))
        return 0;
    // So may an ON.DOUBLECLICK macro.
    if (AppUiState.cellEditMode == 0 && RunSheetMacroHook(&AppUiState.onDoubleClickHooks)) return 0;
    // While editing, the word under the stylus is selected.
    if (AppUiState.cellEditMode != 0) return SelectWordAtPoint(X(point), Y(point)), 0;
    if (PickDateForCell(row, col)) return 0;
    if (IsEditDirectlyInCell()) {
        BeginCellEdit();
        if (PlaceEditCaretAtPoint(X(point), Y(point))) InCellDragging = 0;
    }
    return 0;
}
