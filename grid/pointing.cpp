// Point mode: references written into a formula by tapping and by keys.
#include "grid/pointing.h"

#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "grid/incelledit.h"
#include "grid/navigation.h"
#include "grid/selection.h"
#include "model/reftext.h"
#include "model/selection.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/window.h"

// Keeps one span of the formula bar, PointMode.start to PointMode.end, in step with one Area of
// the active sheet. Taps (PointAtArea), stylus moves (PointDragMove) and keys (PointWithKey) work
// out a new Area, grow it to whole merged cells and let WritePointReference replace the span with
// its text. CanStartPointMode decides whether a first tap or key may start this. The old Area must
// be invalidated before it is overwritten, or kept aside, because IsPointOutlineEdge knows only
// the current one.
PointModeState PointMode = {};

namespace {

HWND Bar() { return FormulaBarEdit; }

// The Area one row and one column wider up and left, where the marker of
// the pointed Area is drawn.
Area MarkerArea(const Area* a) {
    Area m = *a;
    // The outline's top and left edges belong to the cells above and left of the Area (see
    // IsPointOutlineEdge), so those must be repainted too. Row 0 and column 0 have no such
    // neighbour.
    if (m.firstRow > 0) --m.firstRow;
    if (m.firstColumn > 0) --m.firstColumn;
    return m;
}

Area Union(const Area* a, const Area* b) {
    return Area{a->firstRow < b->firstRow ? a->firstRow : b->firstRow,
                a->lastRow > b->lastRow ? a->lastRow : b->lastRow,
                a->firstColumn < b->firstColumn ? a->firstColumn : b->firstColumn,
                a->lastColumn > b->lastColumn ? a->lastColumn : b->lastColumn};
}

// The corners may come in any order: (5, 3) and (2, 4) give rows 2 to 5 and columns 3 to 4.
Area Span(CellPos a, CellPos b) {
    return Area{a.row < b.row ? a.row : b.row, a.row < b.row ? b.row : a.row, a.column < b.column ? a.column : b.column,
                a.column < b.column ? b.column : a.column};
}

} // namespace

i32 IsFormulaStartChar(char16_t c) {
    // Full-width forms count as well, and so does 0x30FC, the Japanese long vowel mark, which
    // looks like a minus.
    return c == u'=' || c == 0xFF1D || c == u'+' || c == 0xFF0B || c == u'-' || c == 0xFF0D || c == 0x30FC;
}

i32 IsReferenceLeadChar(char16_t c) {
    switch (c) {
        case u'&':
        case 0xFF06:
        case u'*':
        case 0xFF0A:
        case u'^':
        case 0xFF3E:
        case u':':
        case 0xFF1A:
        case u'.':
        case 0xFF0E:
        case u'=':
        case 0xFF1D:
        case u'!':
        case 0xFF01:
        case u'>':
        case 0xFF1E:
        case u'<':
        case 0xFF1C:
        case u'-':
        case 0xFF0D:
        case 0x30FC:
        case u'(':
        case 0xFF08:
        case u'+':
        case 0xFF0B:
        case u'/':
        case u' ':
        case 0x3000: return 1;
        default:
            // The list separator, and its full-width form.
            return c == ListSeparator ||
                   (ListSeparator >= 0x21 && ListSeparator <= 0x7E && c == ListSeparator + 0xFEE0);
    }
}

i32 CanStartPointMode(i32* start, i32* end) {
    const HWND bar = Bar();
    if (bar == nullptr) return 0;
    const i32 length = GetWindowTextLengthW(bar);
    if (length <= 0) return 0;
    char16_t* text = nullptr;
    if (!AllocBlock(&text, sizeof(char16_t) * size_t(length + 1))) return 0;
    GetWindowTextW(bar, text, length + 1);
    const DWORD sel = DWORD(SendMessageW(bar, EM_GETSEL, 0, 0));
    const i32 s = i32(sel & 0xFFFF), e = i32(sel >> 16);
    // With the caret at 4 in "=A1+" the character before it is the plus, so a reference may
    // follow; at 3 it is the digit 1 and pointing is refused. The test s > 0 also guards the read
    // of text[s - 1].
    const i32 ok = IsFormulaStartChar(text[0]) && s > 0 && s <= length && IsReferenceLeadChar(text[s - 1]);
    FreeBlock(&text);
    if (!ok) return 0;
    *start = s;
    *end = e;
    return 1;
}

void InvalidatePointArea() {
    const Area m = MarkerArea(&PointMode.area);
    InvalidateArea(&m, 0);
}

void WritePointReference() {
    const HWND bar = Bar();
    if (bar == nullptr) return;
    const Workbook* b = ActiveBook();
    if (b == nullptr) return;
    const i32 relative = RefFirstRowRelative | RefFirstColRelative | RefLastRowRelative | RefLastColRelative;
    const char16_t* text =
        FormatReferenceText(CurrentBook, b->activeSheet, &PointMode.area, RefTextA1 | relative, 0, 0);
    if (text == nullptr) return;
    SendMessageW(bar, EM_SETSEL, WPARAM(PointMode.start), LPARAM(PointMode.end));
    SendMessageW(bar, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text));
    i32 length = 0;
    while (text[length] != 0) ++length;
    // The span now covers exactly the new text, so the next call replaces it: after "=", B3 goes
    // in at 1 and end becomes 3, and a later reference overwrites characters 1 and 2.
    PointMode.end = PointMode.start + length;
    SendMessageW(bar, EM_SETSEL, WPARAM(PointMode.end), LPARAM(PointMode.end));
    InvalidateActiveCellSpan();
}

void ApplyPointArea() {
    // Growing comes first, so that the text and the repainted cells both use the final Area.
    if (const SheetGrid* g = ActiveGrid()) ExpandAreaToMergedCells(g, &PointMode.area);
    WritePointReference();
    InvalidatePointArea();
}

void BeginPointDrag(i32 mode, i32 anchorRow, i32 anchorColumn) {
    PointMode.drag = PointDragState{1, mode, anchorRow, anchorColumn};
    // Capture keeps the stylus moves coming to the main window when they leave it.
    if (MainWindow != nullptr) SetCapture(MainWindow);
}

void EndPointDrag() {
    // Without this test, ending a drag that never began would release a capture taken for
    // something else.
    if (!PointMode.drag.active) return;
    PointMode.drag.active = 0;
    ReleaseCapture();
}

void PointAtArea(const Area* area) {
    if (!PointMode.active) {
        i32 start = 0, end = 0;
        if (!CanStartPointMode(&start, &end)) return;
        PointMode.active = 1;
        PointMode.start = start;
        PointMode.end = end;
    } else {
        InvalidatePointArea();
    }
    PointMode.area = *area;
    ApplyPointArea();
    // Every row means whole columns were tapped, hence drag mode 2; every column means whole rows,
    // mode 1. The anchor coordinate that the mode does not use is 0.
    const bool allRows = area->firstRow == 0 && area->lastRow == MaxRow;
    const bool allColumns = area->firstColumn == 0 && area->lastColumn == MaxColumn;
    if (allRows && allColumns) return; // the whole sheet: nothing to drag
    if (allRows)
        BeginPointDrag(2, 0, area->firstColumn);
    else if (allColumns)
        BeginPointDrag(1, area->firstRow, 0);
    else
        BeginPointDrag(0, area->firstRow, area->firstColumn);
}

void EndPointMode() {
    if (!PointMode.active) return;
    // Cleared before the repaint is requested, so that IsPointOutlineEdge answers 0 and the
    // outline disappears. The reference stays in the formula.
    PointMode.active = 0;
    InvalidatePointArea();
    EndPointDrag();
}

void PointDragMove(i32 x, i32 y) {
    const SheetGrid* g = ActiveGrid();
    if (!PointMode.active || !PointMode.drag.active || g == nullptr) return;
    i32 row = RowAtY(y), col = ColumnAtX(x);
    if (row > MaxRow) row = MaxRow;
    if (col > MaxColumn) col = MaxColumn;
    if (row < 0) row = 0;
    if (col < 0) col = 0;
    const PointDragState& d = PointMode.drag;
    Area a = Span(CellPos{d.anchorRow, d.anchorColumn}, CellPos{row, col});
    // A drag of whole rows or columns ignores the other coordinate: in mode 1, anchor row 4 and
    // stylus row 1 give rows 1 to 4 across every column.
    if (d.mode == 1) a.firstColumn = 0, a.lastColumn = MaxColumn;
    if (d.mode == 2) a.firstRow = 0, a.lastRow = MaxRow;
    ExpandAreaToMergedCells(g, &a);
    // Compared after merged cells are included, so moves that stay within the same Area do not
    // rewrite the formula.
    if (AreasEqual(&a, &PointMode.area)) return;
    const Area old = PointMode.area;
    PointMode.area = a;
    WritePointReference();
    // One repaint covers both the outline to erase and the one to draw.
    const Area both = Union(&old, &a);
    const Area m = MarkerArea(&both);
    InvalidateArea(&m, 0);
}

i32 PointWithKey(UINT key, i32 shift, i32 ctrl) {
    if (key == VK_SPACE && !shift && !ctrl) return 0;
    if ((key == VK_PRIOR || key == VK_NEXT) && ctrl) return 0;
    SheetGrid* g = ActiveGrid();
    const Workbook* b = ActiveBook();
    if (g == nullptr || b == nullptr) return 0;
    if (!PointMode.active) {
        i32 start = 0, end = 0;
        if (!CanStartPointMode(&start, &end)) return 0;
        PointMode.active = 1;
        PointMode.start = start;
        PointMode.end = end;
        // The first key moves from the active cell, as if it had just been pointed at.
        PointMode.area = Area{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
        PointMode.anchor = PointMode.corner = g->activeCell;
    } else {
        InvalidatePointArea();
    }
    CellPos pos = PointMode.corner;
    const i32 sheet = b->activeSheet;
    // A page is one row less than is visible, but at least one: 12 visible rows give 11 steps.
    const i32 page = AreaRowCount(&g->visibleArea) > 1 ? AreaRowCount(&g->visibleArea) - 1 : 1;
    Area area{};
    bool scroll = true;
    switch (key) {
        case VK_LEFT:
            // With Ctrl the pointer jumps to a data edge; if none is found it takes a single step.
            if (!ctrl || !FindDataEdgeLeft(CurrentBook, sheet, &pos)) StepLeft(&pos);
            break;
        case VK_RIGHT:
            if (!ctrl || !FindDataEdgeRight(CurrentBook, sheet, &pos)) StepRight(&pos);
            break;
        case VK_UP:
            if (!ctrl || !FindDataEdgeUp(CurrentBook, sheet, &pos)) StepUp(&pos);
            break;
        case VK_DOWN:
            if (!ctrl || !FindDataEdgeDown(CurrentBook, sheet, &pos)) StepDown(&pos);
            break;
        case VK_HOME:
        case VK_END: {
            // The pointer goes where the keys take the active cell.
            const Area at{pos.row, pos.row, pos.column, pos.column};
            // Only the target cell is wanted; the Area is built below from the anchor and that
            // cell.
            Area ignored;
            if (key == VK_HOME)
                NavTargetHome(&at, pos, &ignored, &pos, 0, ctrl);
            else
                NavTargetCtrlEnd(&at, pos, &ignored, &pos, 0);
            break;
        }
        case VK_PRIOR:
            for (i32 i = 0; i < page; ++i) StepUp(&pos);
            scroll = false;
            break;
        case VK_NEXT:
            for (i32 i = 0; i < page; ++i) StepDown(&pos);
            scroll = shift == 0;
            break;
        case VK_SPACE: scroll = false; break;
        default: return 0;
    }
    if (key == VK_SPACE) {
        area = PointMode.area;
        // Shift widens to whole rows, Ctrl to whole columns, and both together to the whole sheet.
        // Anchor and corner stay where they were.
        if (shift) area.firstColumn = 0, area.lastColumn = MaxColumn;
        if (ctrl) area.firstRow = 0, area.lastRow = MaxRow;
    } else if (!shift) {
        // A key without Shift collapses the Area to one cell and restarts the anchor there; with
        // Shift the anchor stays, so two Shift+Down from row 2 give rows 2 to 4.
        PointMode.anchor = pos;
        area = Area{pos.row, pos.row, pos.column, pos.column};
    } else {
        area = Span(PointMode.anchor, pos);
    }
    PointMode.corner = pos;
    PointMode.area = area;
    ApplyPointArea();
    // Stops a running stylus drag, whose next move would otherwise replace the Area chosen by the
    // key.
    EndPointDrag();
    if (scroll) ScrollCellIntoView(pos.row, pos.column);
    return 1;
}

i32 IsPointOutlineEdge(i32 book, i32 sheet, i32 row, i32 col, i32 bottom) {
    const Workbook* b = ActiveBook();
    if (!PointMode.active || b == nullptr || book != CurrentBook || sheet != b->activeSheet) return 0;
    const Area& a = PointMode.area;
    // A top edge is the bottom edge of the row above: for rows 3 to 5 the bottom edges of rows 5
    // and 2 match. Left edges work the same way through the column before.
    if (bottom) return col >= a.firstColumn && col <= a.lastColumn && (row == a.lastRow || row == a.firstRow - 1);
    return row >= a.firstRow && row <= a.lastRow && (col == a.lastColumn || col == a.firstColumn - 1);
}
