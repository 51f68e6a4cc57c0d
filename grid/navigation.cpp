// Keyboard movement on the active sheet.
#include "grid/navigation.h"

#include "grid/panegeometry.h"
#include "grid/selection.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

// Keyboard movement comes down to a few direction-driven helpers, with the public functions mostly
// thin wrappers that fix the direction. A position goes through Step, to the next shown cell past
// a merged area, or through Jump, to an edge of the data; Navigate then turns the result into a
// new active cell or, with Shift, a resized selection. Home and Ctrl+End first work out a target
// and then apply it, while paging moves the view as well as the cell. The END mode in AppUiState
// is shared state: it turns the next plain arrow into a jump, so it must be read before
// ClearEndKeyMode resets it.
enum Direction { Up, Down, Left, Right };

// The range test comes first, so IsRowHidden is asked only about rows that exist on the sheet; a
// position off the sheet counts as not shown.
bool RowShown(const SheetGrid* g, i32 row) { return row >= 0 && row <= MaxRow && !IsRowHidden(g, row); }
bool ColumnShown(const SheetGrid* g, i32 col) {
    return col >= 0 && col <= MaxColumn && IsColumnShown(ActiveBook(), g, col);
}

// The nearest shown row or column beyond p in the direction; -1 when none.
i32 NextShown(const SheetGrid* g, Direction d, i32 p) {
    i32 out = -1;
    switch (d) {
        // The edge test spares the search at row 0, where nothing lies above; a failed search also
        // gives -1 rather than whatever is in out.
        case Up: return p > 0 && PrevShownRow(g, p, &out) ? out : -1;
        case Down: return p < MaxRow && NextShownRow(g, p, &out) ? out : -1;
        case Left:
            for (i32 c = p - 1; c >= 0; --c)
                if (ColumnShown(g, c)) return c;
            return -1;
        case Right:
            for (i32 c = p + 1; c <= MaxColumn; ++c)
                if (ColumnShown(g, c)) return c;
            return -1;
    }
    return -1;
}

bool Vertical(Direction d) { return d == Up || d == Down; }
// Returns a reference, so callers both read and move the position through it; the other coordinate
// is left alone.
i32& Axis(CellPos* pos, Direction d) { return Vertical(d) ? pos->row : pos->column; }

// To the far edge of the merged area that holds the position, in the
// direction of the step.
void LeaveMergedArea(const SheetGrid* g, CellPos* pos, Direction d) {
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        const Area& a = *g->mergedAreas.data[i];
        // Only the coordinate along the direction changes, and the first area that holds the cell
        // ends the search. The other coordinate stays, so a move down through a wide merged area
        // comes out in the column it went in by.
        if (!AreaContainsCell(&a, pos->row, pos->column)) continue;
        switch (d) {
            case Up: pos->row = a.firstRow; break;
            case Down: pos->row = a.lastRow; break;
            case Left: pos->column = a.firstColumn; break;
            case Right: pos->column = a.lastColumn; break;
        }
        return;
    }
}

void Step(CellPos* pos, Direction d) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    // Must come before the search, or the step would land inside the same merged area. With rows 3
    // to 5 merged, a step down from row 3 first goes to row 5 and then to row 6.
    LeaveMergedArea(g, pos, d);
    const i32 next = NextShown(g, d, Axis(pos, d));
    // With no shown line beyond, the position keeps the value it has after leaving the merged
    // area.
    if (next >= 0) Axis(pos, d) = next;
}

// Finds where Ctrl+arrow stops. It writes to *pos only on success, so a return of 0 leaves the
// position as it was.
i32 DataEdge(i32 book, i32 sheet, CellPos* pos, Direction d) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    i32 p = NextShown(g, d, Axis(pos, d));
    if (p < 0) return 0;
    auto empty = [&](i32 at) { return Vertical(d) ? IsCellEmpty(g, at, pos->column) : IsCellEmpty(g, pos->row, at); };
    // Two cases: inside a run of filled cells the search stops at the last one before a gap; from
    // an empty cell, or with an empty neighbour, it stops at the next filled cell. With rows 0 to
    // 4 and 9 filled, going down from row 2 gives 4, and from row 4 gives 9.
    const bool block = !empty(Axis(pos, d)) && !empty(p);
    for (;;) {
        if (!block && !empty(p)) break;
        const i32 next = NextShown(g, d, p);
        // Running out of shown lines is also an answer: p stays on the last one reached, so a jump
        // over empty cells ends at the last shown row or column.
        if (next < 0) break;
        if (block && empty(next)) break;
        p = next;
    }
    Axis(pos, d) = p;
    return 1;
}

void Jump(CellPos* pos, Direction d) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    // The result can be ignored: a failed search leaves the position unchanged, and Navigate
    // detects that by comparing cells.
    DataEdge(CurrentBook, b->activeSheet, pos, d);
}

// The row (column) of the active cell carried over the merged areas that
// touch the selection, toward the direction.
i32 ExtendOverMerged(const SheetGrid* g, const Area* sel, i32 p, Direction d) {
    // Repeats until a whole pass moves nothing, because one area can carry p into another that was
    // already passed in the list. Going down from row 2 with areas of rows 4 to 6 and then 2 to 4,
    // the first pass reaches 4 and the second 6. It ends because p moves one way only, and never
    // beyond an area's edge.
    for (bool moved = true; moved;) {
        moved = false;
        for (i32 i = 0; i < g->mergedAreas.count; ++i) {
            const Area& a = *g->mergedAreas.data[i];
            if (Vertical(d)) {
                // Areas outside the columns of the selection are skipped; those that merely
                // overlap it count in full.
                if (a.lastColumn < sel->firstColumn || a.firstColumn > sel->lastColumn) continue;
                if (p < a.firstRow || p > a.lastRow) continue;
                if (d == Down && a.lastRow > p) p = a.lastRow, moved = true;
                if (d == Up && a.firstRow < p) p = a.firstRow, moved = true;
            } else {
                if (a.lastRow < sel->firstRow || a.firstRow > sel->lastRow) continue;
                if (p < a.firstColumn || p > a.lastColumn) continue;
                if (d == Right && a.lastColumn > p) p = a.lastColumn, moved = true;
                if (d == Left && a.firstColumn < p) p = a.firstColumn, moved = true;
            }
        }
    }
    return p;
}

Direction Opposite(Direction d) {
    switch (d) {
        case Up: return Down;
        case Down: return Up;
        case Left: return Right;
        case Right: return Left;
    }
    return Up;
}

i32 Min(i32 a, i32 b) { return a < b ? a : b; }
i32 Max(i32 a, i32 b) { return a > b ? a : b; }

// The first row and column after the frozen panes (0 and 0 without them).
CellPos ScrollOrigin(const SheetGrid* g) {
    PaneLayout p;
    GetPaneLayout(g, &p);
    return CellPos{p.splitRow, p.splitColumn};
}

// The corner of the selection on the far side of the active cell, along
// one axis: the other edge when the active cell is on one, else its own.
i32 Corner(i32 first, i32 last, i32 active) { return active == first ? last : active == last ? first : active; }

// Home and Ctrl+End carried out: with Shift the new selection (when it
// changed) and its far corner scrolled into view; without, the new active
// cell, unless it is where the active cell already is (a selection of
// several cells then stays).
void ApplyHomeEndTarget(const Area& out, CellPos cell, i32 shift) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    // A copy, since the scroll below needs the active cell as it was before SetSelection is
    // called.
    const CellPos active = g->activeCell;
    if (shift) {
        if (!AreasEqual(&out, &g->selection)) SetSelection(&out, 0, 0, 0, 0);
        // With the active row 5 and a new selection of rows 0 to 5, Corner gives row 0, the end
        // the user has just reached, not the cell they started from.
        ScrollCellIntoView(Corner(out.firstRow, out.lastRow, active.row),
                           Corner(out.firstColumn, out.lastColumn, active.column));
        return;
    }
    if (cell.row == active.row && cell.column == active.column) return;
    SelectCell(cell.row, cell.column, 1);
}

void Navigate(Direction d, i32 shift, i32 ctrl) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    // Fixed here, before the END mode is cleared further down, so that the mode still governs this
    // movement.
    const bool jump = ctrl || AppUiState.endKeyMode == 1;
    const CellPos active = g->activeCell;
    const Area sel = g->selection;
    auto move = [&](CellPos* pos) { jump ? Jump(pos, d) : Step(pos, d); };
    if (!shift) {
        CellPos cursor = active;
        move(&cursor);
        // The END mode lasts for one arrow key; a Ctrl+arrow jumps anyway and leaves the mode on.
        if (!ctrl) ClearEndKeyMode();
        // Nothing to do only when a lone cell cannot move. With several cells selected the call
        // below is made even if the cursor stayed, so a plain arrow at the sheet's edge still acts
        // on the selection.
        if (cursor.row == active.row && cursor.column == active.column && IsSingleCellArea(&sel)) return;
        SelectCell(cursor.row, cursor.column, 1);
        return;
    }
    Area out = sel;
    const bool vertical = Vertical(d);
    const bool backward = d == Up || d == Left;
    // References into out: assigning to first or last below edits the new selection directly, on
    // whichever axis the key moves.
    i32& first = vertical ? out.firstRow : out.firstColumn;
    i32& last = vertical ? out.lastRow : out.lastColumn;
    const i32 activeAxis = vertical ? active.row : active.column;
    // The active cell may sit in a merged area, so its far side decides whether it is at the edge.
    // With rows 5 and 6 merged and selected and row 5 active, Shift+Up extends to 6, which equals
    // last, and the selection grows upward.
    const i32 extended = ExtendOverMerged(g, &sel, activeAxis, Opposite(d));
    // Which edge moves: the one away from the active cell.
    const bool nearEdgeMoves = backward ? extended >= last : extended <= first;
    CellPos cursor = active;
    i32& c = Axis(&cursor, d);
    // True means the selection grows: the edge on the side of the movement goes further out.
    // Otherwise the opposite edge is drawn back toward the active cell. With row 5 active in rows
    // 5 to 8, Shift+Down gives 5 to 9 and Shift+Up gives 5 to 7.
    if (nearEdgeMoves) {
        c = backward ? first : last;
        move(&cursor);
        (backward ? first : last) = c;
    } else {
        c = backward ? last : first;
        // Step looks for merged areas only at the active cell's own column or row. This also
        // covers areas elsewhere in the selection, so that the edge does not stop halfway through
        // one.
        if (!jump) c = ExtendOverMerged(g, &sel, c, d);
        move(&cursor);
        (backward ? last : first) = c;
        // The moving edge has passed the active cell, so the selection turns over around it. With
        // row 5 active in rows 5 to 8, a Ctrl+Shift+Up that lands on row 2 gives rows 2 to 5.
        if (backward ? c < activeAxis : c > activeAxis) {
            first = backward ? c : activeAxis;
            last = backward ? activeAxis : c;
        }
    }
    if (!ctrl) ClearEndKeyMode();
    if (!AreasEqual(&out, &sel)) SetSelection(&out, 0, 0, 0, 0);
    // The corner on the far side of the active cell comes into view.
    if (vertical) {
        const i32 col = active.row == out.firstRow ? out.lastColumn : active.column;
        // For whole rows the column passed is the first one in view, so that resizing the
        // selection does not scroll the sheet sideways.
        ScrollCellIntoView(cursor.row, IsWholeRowArea(&out) ? g->visibleArea.firstColumn : col);
    } else {
        const i32 row = active.column == out.firstColumn ? out.lastRow : active.row;
        ScrollCellIntoView(IsWholeColumnArea(&out) ? g->visibleArea.firstRow : row, cursor.column);
    }
}

i32 VisibleRows(const SheetGrid* g) {
    // The difference, not the count: rows 10 to 30 in view give 20, so a page keeps one row of
    // overlap. The minimum of 1 keeps paging moving when a single row fills the view.
    const i32 n = g->visibleArea.lastRow - g->visibleArea.firstRow;
    return n > 0 ? n : 1;
}

void Page(i32 down, i32 shift) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const i32 n = VisibleRows(g);
    const i32 row = down ? AdvanceShownRows(g, n, g->activeCell.row)
                         : VisibleRowAtOrBelow(g->activeCell.row - n < 0 ? 0 : g->activeCell.row - n);
    // Worked out, like the row above, before SetSheetTopRow is called, since both start from the
    // current position and view. Going up, the subtraction is held at 0.
    const i32 top = down ? AdvanceShownRows(g, n, g->visibleArea.firstRow)
                         : (g->visibleArea.firstRow - n < 0 ? 0 : g->visibleArea.firstRow - n);
    ClearEndKeyMode();
    Workbook* b = ActiveBook();
    if (b != nullptr) SetSheetTopRow(CurrentBook, b->activeSheet, top < 0 ? 0 : top);
    if (shift) {
        Area out = g->selection;
        if (down)
            out.lastRow = row > out.lastRow ? row : out.lastRow;
        else
            out.firstRow = row < out.firstRow ? row : out.firstRow;
        SetSelection(&out, 0, 0, 0, 0);
        return;
    }
    SelectCell(row, g->activeCell.column, 1);
}

// A page left or right: the view moves by its own width of columns and the
// active cell keeps its place in the view.
void PageSideways(i32 right, i32 shift) {
    SheetGrid* g = ActiveGrid();
    Workbook* b = ActiveBook();
    if (g == nullptr || b == nullptr) return;
    const i32 span = g->visibleArea.lastColumn - g->visibleArea.firstColumn;
    const i32 n = span > 0 ? span : 1;
    // At either end of the sheet the key does nothing at all: the active cell stays and the END
    // mode is not cleared.
    if (!right && g->visibleArea.firstColumn <= 0) return;
    if (right && g->visibleArea.firstColumn >= MaxColumn) return;
    const i32 col = right ? AdvanceShownColumns(g, n, g->activeCell.column)
                          : VisibleColumnAtOrRight(g->activeCell.column - n < 0 ? 0 : g->activeCell.column - n);
    const i32 left = right ? AdvanceShownColumns(g, n, g->visibleArea.firstColumn)
                           : (g->visibleArea.firstColumn - n < 0 ? 0 : g->visibleArea.firstColumn - n);
    ClearEndKeyMode();
    SetSheetLeftColumn(CurrentBook, b->activeSheet, left < 0 ? 0 : left > MaxColumn ? MaxColumn : left);
    if (shift) {
        Area out = g->selection;
        if (right)
            out.lastColumn = col > out.lastColumn ? col : out.lastColumn;
        else
            out.firstColumn = col < out.firstColumn ? col : out.firstColumn;
        SetSelection(&out, 0, 0, 0, 0);
        return;
    }
    SelectCell(g->activeCell.row, col > MaxColumn ? MaxColumn : col, 1);
}

// The active cell moves one cell inside the selection, wrapping to the next
// line and from the end back to the start.
void CycleInSelection(Direction d) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const Area s = g->selection;
    CellPos p = g->activeCell;
    const bool byRow = d == Left || d == Right;
    const bool forward = d == Down || d == Right;
    const i32 cells = AreaRowCount(&s) * AreaColumnCount(&s);
    for (i32 tries = 0; tries < cells; ++tries) {
        if (byRow) {
            p.column += forward ? 1 : -1;
            // Passing the end of a line moves on to the next, and the row tests below then wrap
            // the other axis. In rows 2 to 3 and columns 1 to 2, going right from row 3, column 2
            // gives column 1 of row 4, which becomes row 2.
            if (p.column > s.lastColumn) p.column = s.firstColumn, ++p.row;
            if (p.column < s.firstColumn) p.column = s.lastColumn, --p.row;
            if (p.row > s.lastRow) p.row = s.firstRow;
            if (p.row < s.firstRow) p.row = s.lastRow;
        } else {
            p.row += forward ? 1 : -1;
            if (p.row > s.lastRow) p.row = s.firstRow, ++p.column;
            if (p.row < s.firstRow) p.row = s.lastRow, --p.column;
            if (p.column > s.lastColumn) p.column = s.firstColumn;
            if (p.column < s.firstColumn) p.column = s.lastColumn;
        }
        // A cell in a hidden row or column is passed over by going round again from it.
        if (RowShown(g, p.row) && ColumnShown(g, p.column)) break;
    }
    // The selected range goes back as it was read; only the active cell's position is new.
    SetSelection(&s, 1, p.row, p.column, 1);
}

} // namespace

void ClearEndKeyMode() {
    // Callers need not check the mode first; the indicator is updated only when the mode was
    // really on.
    if (AppUiState.endKeyMode == 0) return;
    AppUiState.endKeyMode = 0;
    Host.UpdateEndModeIndicator();
}

void StepUp(CellPos* pos) { Step(pos, Up); }
void StepDown(CellPos* pos) { Step(pos, Down); }
void StepLeft(CellPos* pos) { Step(pos, Left); }
void StepRight(CellPos* pos) { Step(pos, Right); }
i32 FindDataEdgeUp(i32 book, i32 sheet, CellPos* pos) { return DataEdge(book, sheet, pos, Up); }
i32 FindDataEdgeDown(i32 book, i32 sheet, CellPos* pos) { return DataEdge(book, sheet, pos, Down); }
i32 FindDataEdgeLeft(i32 book, i32 sheet, CellPos* pos) { return DataEdge(book, sheet, pos, Left); }
i32 FindDataEdgeRight(i32 book, i32 sheet, CellPos* pos) { return DataEdge(book, sheet, pos, Right); }

// Prefers the nearest shown row above, then below, and gives MaxRow when there is neither. With
// rows 0 to 2 hidden, row 1 gives row 3.
i32 VisibleRowAtOrAbove(i32 row) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return row;
    if (RowShown(g, row)) return row;
    i32 p = NextShown(g, Up, row);
    if (p >= 0) return p;
    p = NextShown(g, Down, row);
    return p >= 0 ? p : MaxRow;
}

// Searches downward only, unlike VisibleRowAtOrAbove; a row past the sheet's end, or one with no
// shown row from it on, gives 0.
i32 VisibleRowAtOrBelow(i32 row) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || row > MaxRow) return 0;
    if (RowShown(g, row)) return row;
    const i32 p = NextShown(g, Down, row);
    return p >= 0 ? p : 0;
}

i32 VisibleColumnAtOrLeft(i32 col) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return col;
    if (ColumnShown(g, col)) return col;
    i32 p = NextShown(g, Left, col);
    if (p >= 0) return p;
    p = NextShown(g, Right, col);
    return p >= 0 ? p : MaxColumn;
}

// Searches to the right only and gives 0 when it finds nothing, where VisibleColumnAtOrLeft would
// try the other side.
i32 VisibleColumnAtOrRight(i32 col) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || col > MaxColumn) return 0;
    if (ColumnShown(g, col)) return col;
    const i32 p = NextShown(g, Right, col);
    return p >= 0 ? p : 0;
}

void NavigateLeft(i32 shift, i32 ctrl) { Navigate(Left, shift, ctrl); }
void NavigateRight(i32 shift, i32 ctrl) { Navigate(Right, shift, ctrl); }
void NavigateUp(i32 shift, i32 ctrl) { Navigate(Up, shift, ctrl); }
void NavigateDown(i32 shift, i32 ctrl) { Navigate(Down, shift, ctrl); }

// Both outputs are filled before anything can return, so the caller may pass them uninitialised
// and always gets usable values.
void NavTargetHome(const Area* selection, CellPos active, Area* out, CellPos* cell, i32 shift, i32 ctrl) {
    *out = *selection;
    *cell = active;
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    // Ctrl takes precedence: Ctrl+Home goes to the origin even in END mode, and leaves the mode
    // on.
    if (!ctrl && AppUiState.endKeyMode == 1) {
        NavTargetCtrlEnd(selection, active, out, cell, shift);
    } else {
        const CellPos origin = ScrollOrigin(g);
        if (!shift) {
            cell->row = ctrl ? VisibleRowAtOrBelow(origin.row) : active.row;
            cell->column = VisibleColumnAtOrRight(origin.column);
        } else if (ctrl) {
            *out = Area{Min(active.row, origin.row), Max(selection->lastRow, origin.row),
                        Min(active.column, origin.column), Max(selection->lastColumn, origin.column)};
        } else {
            // The edge the active cell anchors stays; the other goes to the origin.
            const bool anchoredLeft = ExtendOverMerged(g, selection, active.column, Left) == selection->firstColumn;
            // When the selection starts at the active cell, its right part is dropped: column 5
            // active in 5 to 8 gives 0 to 5 with the origin at 0. When the active cell lies
            // inside, as in 3 to 8, the right edge stays and the result is 0 to 8.
            const i32 e = anchoredLeft ? active.column : selection->lastColumn;
            out->firstColumn = Min(active.column, origin.column);
            out->lastColumn = Max(e, origin.column);
        }
    }
    // Has to follow the test of the mode above, or Home in END mode would act as a plain Home.
    if (!ctrl) ClearEndKeyMode();
}

void NavTargetCtrlEnd(const Area* selection, CellPos active, Area* out, CellPos* cell, i32 shift) {
    *out = *selection;
    *cell = active;
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    // With Shift the active cell stays one end of the result. With row 5 active in rows 5 to 8, a
    // last used row of 20 gives 5 to 20, and one of 3 gives 3 to 5.
    const i32 row = LastUsedRow(g), col = LastUsedColumnForMove(g);
    if (!shift) {
        *cell = CellPos{VisibleRowAtOrAbove(row), VisibleColumnAtOrLeft(col)};
        return;
    }
    *out = Area{Min(selection->firstRow, row), Max(active.row, row), Min(selection->firstColumn, col),
                Max(active.column, col)};
}

void NavigateHome(i32 shift, i32 ctrl) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const Area selection = g->selection;
    Area out;
    CellPos cell;
    NavTargetHome(&selection, g->activeCell, &out, &cell, shift, ctrl);
    ApplyHomeEndTarget(out, cell, shift);
}

void NavigateEnd(i32 shift, i32 ctrl) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    if (!ctrl) {
        // End alone moves nothing; the mode waits for the next arrow or Home to use it.
        AppUiState.endKeyMode = AppUiState.endKeyMode ? 0 : 1;
        Host.UpdateEndModeIndicator();
        return;
    }
    ClearEndKeyMode();
    const Area selection = g->selection;
    Area out;
    CellPos cell;
    NavTargetCtrlEnd(&selection, g->activeCell, &out, &cell, shift);
    ApplyHomeEndTarget(out, cell, shift);
}

void NavigatePageUp(i32 shift, i32 ctrl) {
    // With Ctrl the key changes sheets and Shift is not looked at.
    if (ctrl) {
        ActivatePrevSheet();
        return;
    }
    Page(0, shift);
}
void NavigatePageDown(i32 shift, i32 ctrl) {
    if (ctrl) {
        ActivateNextSheet();
        return;
    }
    Page(1, shift);
}
void NavigatePageLeft(i32 shift) { PageSideways(0, shift); }
void NavigatePageRight(i32 shift) { PageSideways(1, shift); }

void ActivatePrevSheet() {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return;
    // Does not wrap: when no earlier sheet is shown, the active one stays. Any non-zero hidden
    // value counts as hidden.
    for (i32 i = b->activeSheet - 1; i >= 0; --i)
        if (b->sheets.data[i]->hidden == 0) {
            ActivateSheet(CurrentBook, i);
            return;
        }
}

void ActivateNextSheet() {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return;
    for (i32 i = b->activeSheet + 1; i < b->sheets.count; ++i)
        if (b->sheets.data[i]->hidden == 0) {
            ActivateSheet(CurrentBook, i);
            return;
        }
}

// No Ctrl is passed, yet in END mode this still jumps to the data edge, because Navigate reads the
// mode itself.
void MoveActiveCellDown() { NavigateDown(0, 0); }
void MoveActiveCellUp() { NavigateUp(0, 0); }
void MoveActiveCellRight() { NavigateRight(0, 0); }
void MoveActiveCellLeft() { NavigateLeft(0, 0); }
// Unlike the moves above, these never leave the selection; with a single cell selected the
// position wraps back to itself.
void NextCellInSelectionDown() { CycleInSelection(Down); }
void NextCellInSelectionUp() { CycleInSelection(Up); }
void NextCellInSelectionRight() { CycleInSelection(Right); }
void NextCellInSelectionLeft() { CycleInSelection(Left); }
