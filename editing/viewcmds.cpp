// Row and column visibility, zoom, frozen panes and protection.  Each
// undoable change pushes its record before the model changes.
#include "editing/viewcmds.h"

#include "editing/sheetops.h"
#include "editing/sheetlist.h"
#include "formula/recalc.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Changes the sheet-level view settings of one sheet, found by book and sheet index; an index that
// leads to no sheet or grid makes the call do nothing. The hide, zoom and freeze commands share
// one order: push an undo record if asked, stop if that fails, change the model, then refresh.
// Hiding rows also weighs two ways of storing the result, while protection compares password
// verifiers and takes no undo flag. The wrappers for the active sheet pass its indexes on and,
// where there is an undo flag, set it.
SheetGrid* GridAt(i32 book, i32 sheet) { return SheetGridOf(SheetAt(book, sheet)); }

i32 IsActive(i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    return book == CurrentBook && b != nullptr && b->activeSheet == sheet;
}

// A record that only carries the hidden flag.
i32 IsPlainRecord(const SheetGrid* g, const RowInfo* r) {
    // The hidden flag itself is not compared, so a plain record may be hidden or visible. Dropping
    // one loses nothing but that flag, which the row then takes from the sheet's default.
    const RowProps& p = r->props;
    return p.height == g->defaultRowHeight && p.customHeight == g->defaultRowCustomHeight && p.format == 0 &&
           p.customFormat == 0 && p.outlineLevel == 0 && p.collapsed == 0;
}

// Over a hidden default: the area's plain records go, the others are
// marked hidden.
void HideRecordsOverHiddenDefault(SheetGrid* g, const Area* a) {
    // Runs from the end because a deletion moves the later records down; going forwards would skip
    // the one after each deleted record.
    for (i32 i = g->rows.count - 1; i >= 0; --i) {
        RowInfo* r = g->rows.data[i];
        if (r->row < a->firstRow || r->row > a->lastRow) continue;
        if (IsPlainRecord(g, r))
            RowInfoArrayDelete(&g->rows, i);
        else
            r->props.hidden = 1;
    }
}

// Recalculates and refreshes whichever sheet is active, unlike the column variant, which does
// neither for a sheet out of view except mark the book.
void AfterRowChange(i32 book) {
    MarkBookChanged(book);
    RecalcAll(1);
    Host.RefreshMainWindow();
}

void AfterColumnChange(i32 book, i32 sheet) {
    MarkBookChanged(book);
    if (IsActive(book, sheet)) Host.RefreshMainWindow();
}

// ok when the record was pushed; a change whose record could not be kept
// is not made.
i32 Pushed(i32 ok) {
    if (ok) Host.EnableUndoButton();
    return ok;
}

// Zero stands for "no password". It cannot clash with a real one, since PasswordVerifier sets bit
// 15 in each result.
u16 VerifierOrZero(const char16_t* password) {
    return password == nullptr || password[0] == 0 ? 0 : PasswordVerifier(password);
}

} // namespace

void HideRows(i32 book, i32 sheet, const Area* a, i32 undo) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return;
    const i32 span[2] = {a->firstRow, a->lastRow};
    // Inclusive at both ends: rows 4 to 6 count as 3.
    const i64 rowsInArea = i64(a->lastRow) - a->firstRow + 1;
    i64 inArea = 0, plainInAreaOrHidden = 0, plainInArea = 0, plainVisibleOutside = 0;
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        const i32 inside = r->row >= a->firstRow && r->row <= a->lastRow;
        const i32 plain = IsPlainRecord(g, r);
        inArea += inside;
        if (plain && (inside || r->props.hidden)) ++plainInAreaOrHidden;
        if (plain && inside) ++plainInArea;
        if (plain && !inside && !r->props.hidden) ++plainVisibleOutside;
    }
    // Rows that have no record and so follow the sheet's default.
    const i64 free = i64(MaxRow + 1) - g->rows.count;
    const Area all{0, MaxRow, a->firstColumn, a->lastColumn};
    if (!g->rowsHiddenByDefault) {
        // k is the number of records added by hiding in place, f the number added by switching to
        // a hidden default, where record-less rows outside the area need visible records and plain
        // records inside it or already hidden go. With 1000 rows and no records, hiding 400 gives
        // k = 400, f = 600 and stays in place; hiding 600 gives 600 and 400 and switches. A tie
        // switches.
        const i64 k = rowsInArea - inArea;
        const i64 f = free - k - plainInAreaOrHidden;
        if (k < f) {
            if (undo && !Pushed(PushAreaUndoWithRows(UndoHideRows, book, sheet, a))) return;
            HideRowsInSpan(g, span);
        } else {
            // Switching the default touches rows outside the area too, so the undo record has to
            // span all rows.
            if (undo && !Pushed(PushAreaUndoWithRows(UndoHideRows, book, sheet, &all))) return;
            RebaseRowsOutsideToHiddenDefault(g, span);
            g->rowsHiddenByDefault = 1;
            HideRecordsOverHiddenDefault(g, a);
        }
    } else {
        // Negative because hiding in place only removes records here: each plain one in the area
        // goes. Switching back would give every record-less row a record, less the plain visible
        // ones outside.
        const i64 k = -plainInArea;
        const i64 f = free - plainVisibleOutside;
        if (undo && !Pushed(PushAreaUndoWithRows(UndoHideRows, book, sheet, k < f ? a : &all))) return;
        if (k < f) {
            HideRecordsOverHiddenDefault(g, a);
        } else {
            RebaseRowsOutsideToShownDefault(g, span);
            g->rowsHiddenByDefault = 0;
            HideRowsInSpan(g, span);
        }
    }
    AfterRowChange(book);
}

void HideColumns(i32 book, i32 sheet, const Area* a, i32 undo) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return;
    if (undo && !Pushed(PushAreaUndoWithColumns(UndoHideColumns, book, sheet, a))) return;
    for (i32 c = a->firstColumn; c <= a->lastColumn; ++c) {
        // Works on a copy and leaves its width as it was, so that UnhideColumns finds the old
        // width again.
        ColumnProps p = *ColumnRunArrayGet(&g->columnRuns, c);
        p.flags = (p.flags | ColumnHidden | ColumnCustomWidth) & ~ColumnBestFit;
        ColumnRunArraySet(&g->columnRuns, c, &p);
    }
    AfterColumnChange(book, sheet);
}

void UnhideColumns(i32 book, i32 sheet, const Area* a, i32 undo) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return;
    if (undo && !Pushed(PushAreaUndoWithColumns(UndoUnhideColumns, book, sheet, a))) return;
    for (i32 c = a->firstColumn; c <= a->lastColumn; ++c) {
        const ColumnProps* now = ColumnRunArrayGetOrNull(&g->columnRuns, c);
        if (now == nullptr) continue;
        ColumnProps p = *now;
        p.flags &= ~(ColumnHidden | ColumnBestFit | ColumnCustomWidth);
        // The custom-width flag comes back only for a column that has a width; one of width 0 is
        // left without it.
        if (p.width != 0) p.flags |= ColumnCustomWidth;
        ColumnRunArraySet(&g->columnRuns, c, &p);
    }
    AfterColumnChange(book, sheet);
}

void HideColumnsOnActiveSheet(const Area* area) {
    if (const Workbook* b = ActiveBook()) HideColumns(CurrentBook, b->activeSheet, area, 1);
}

void UnhideColumnsOnActiveSheet(const Area* area) {
    if (const Workbook* b = ActiveBook()) UnhideColumns(CurrentBook, b->activeSheet, area, 1);
}

void SetSheetZoom(i32 book, i32 sheet, i32 zoom, i32 undo) {
    Sheet* s = SheetAt(book, sheet);
    if (s == nullptr) return;
    if (undo && !Pushed(PushSheetUndo(book, sheet, UndoZoom))) return;
    // Out-of-range values are clamped, not refused: 5 becomes 10 and 500 becomes 400.
    s->zoom = zoom < 10 ? 10 : zoom > 400 ? 400 : zoom;
    if (IsActive(book, sheet)) Host.RefreshMainWindow();
    RefreshSheetView(book, sheet);
}

void ZoomActiveSheet(i32 zoom) {
    if (const Workbook* b = ActiveBook()) SetSheetZoom(CurrentBook, b->activeSheet, zoom, 1);
}

void SetFreezePanes(i32 book, i32 sheet, i32 row, i32 column, i32 undo) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return;
    if (!GetFrozenPanes(g)) {
        const i32 vr = g->visibleArea.firstRow, vc = g->visibleArea.firstColumn;
        // Freezing at the visible corner would freeze nothing, so it leaves before an undo record
        // is pushed.
        if (row == vr && column == vc) return;
        if (undo && !Pushed(PushSheetUndo(book, sheet, UndoFreezePanes))) return;
        SetFrozenPanes(g, 1);
        // Origin 0 is the corner of the frozen part, origin 1 the start of the scrolling part,
        // with 0 for a direction that is not split. With row 10 and column 0 at the top left,
        // freezing at (13, 0) stores {10, 0} and {13, 0}, and unfreezing scrolls back to row 10.
        g->paneOrigins[0] = CellPos{row == vr ? 0 : vr, column == vc ? 0 : vc};
        g->paneOrigins[1] = CellPos{row > vr ? row : 0, column > vc ? column : 0};
        g->visibleArea.firstRow = row;
        g->visibleArea.firstColumn = column;
    } else {
        // The row and column arguments play no part when unfreezing.
        if (undo && !Pushed(PushSheetUndo(book, sheet, UndoUnfreezePanes))) return;
        SetFrozenPanes(g, 0);
        g->visibleArea.firstRow = g->paneOrigins[0].row;
        g->visibleArea.firstColumn = g->paneOrigins[0].column;
        g->paneOrigins[1] = CellPos{0, 0};
    }
    if (IsActive(book, sheet)) {
        Host.MarkScrollRangesDirty();
        Host.RefreshMainWindow();
    }
}

void SetFreezePanesOnActiveSheet(i32 row, i32 column) {
    if (const Workbook* b = ActiveBook()) SetFreezePanes(CurrentBook, b->activeSheet, row, column, 1);
}

// The text must not be null, as wcslen reads it; VerifierOrZero guards against that.
u16 PasswordVerifier(const char16_t* text) {
    u32 hash = 0;
    const size_t len = wcslen(text);
    const u32 n = u32(len > 255 ? 255 : len);
    for (u32 i = 1; i <= n; ++i) {
        const u32 k = i % 15;
        const u32 c = text[i - 1];
        // Rotates the character left within 15 bits by its position, so the order of characters
        // matters. For "A" (0x41) at position 1 this gives 0x82; with the length 1 and the
        // constant the result is 0xCEC8.
        hash ^= ((c << k) & 0x7FFF) | (c >> (15 - k));
    }
    return u16((hash ^ n ^ 0xCE4B) & 0xFFFF);
}

i32 SetSheetProtection(i32 book, i32 sheet, i32 protect, const char16_t* password) {
    Sheet* s = SheetAt(book, sheet);
    if (s == nullptr) return 0;
    if (!protect) {
        if (!s->isProtected) return 0;
        // A sheet protected without a password has hash 0 and opens with any password or none.
        if (s->protectionHash != 0 && VerifierOrZero(password) != s->protectionHash) return 0;
        s->isProtected = 0;
        s->protectionHash = 0;
    } else {
        if (s->isProtected) return 0;
        s->protectionHash = VerifierOrZero(password);
        s->isProtected = 1;
    }
    // Drops the selection of a drawing object whether protection was switched on or off.
    if (SheetGrid* g = SheetGridOf(s); g != nullptr && IsActive(book, sheet)) g->selectedObject = -1;
    MarkBookChanged(book);
    Host.UpdateFormulaBar();
    if (IsActive(book, sheet)) Host.RefreshMainWindow();
    return 1;
}

i32 SetActiveSheetProtection(i32 protect, const char16_t* password) {
    const Workbook* b = ActiveBook();
    return b != nullptr ? SetSheetProtection(CurrentBook, b->activeSheet, protect, password) : 0;
}
