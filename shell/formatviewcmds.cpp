#include "shell/formatviewcmds.h"

#include <algorithm>

#include "editing/cellhelpers.h"
#include "editing/viewcmds.h"
#include "foundation/muldiv.h"
#include "foundation/shellservices.h"
#include "grid/celldisplay.h"
#include "grid/geometry.h"
#include "grid/selection.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "shell/shell.h"
#include "shell/statusbar.h"
#include "shell/undo.h"

namespace {

i32 CanRun() { return ActiveBook() != nullptr && AppUiState.cellEditMode == 0; }

// Past this many pixels the fitting zoom is the smallest one anyway, so a
// whole-column selection does not add up a million row heights.
constexpr i32 kFitPixelLimit = 1 << 20;

void FlipBookFlag(u32 Workbook::*flag) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    b->*flag = b->*flag != 0 ? 0 : 1;
    MarkBookDirty(CurrentBook);
    RefreshMainWindow();
}

} // namespace

i32 ZoomToFitSelection(i32 book, i32 sheet, i32 recordUndo) {
    const Sheet* s = SheetAt(book, sheet);
    const SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (g == nullptr) return 0;
    const Area& a = g->selection;
    i32 width = 0, height = 0;
    for (i32 col = a.firstColumn; col <= a.lastColumn && width < kFitPixelLimit; ++col)
        width += ColumnWidthPixels(book, sheet, col);
    for (i32 row = a.firstRow; row <= a.lastRow && height < kFitPixelLimit; ++row)
        height += RowHeightPixels(book, sheet, row);
    const i32 z = s->zoom > 0 ? s->zoom : 100;
    const i32 zx = MulDivRound(Layout.cellsRight, z, std::max(1, Layout.cellsLeft + width));
    const i32 zy = MulDivRound(Layout.cellsBottom - Layout.headerTop, z,
                               std::max(1, (Layout.cellsTop - Layout.headerTop) + height));
    const i32 zoom = std::clamp(std::min(zx, zy) / 5 * 5, 10, 400);
    SetSheetZoom(book, sheet, zoom, recordUndo);
    SetSheetTopRow(book, sheet, a.firstRow);
    SetSheetLeftColumn(book, sheet, a.firstColumn);
    if (recordUndo) EnableUndoButton();
    return 1;
}

// AutoFit on rows also shows hidden rows of the selection again.
void CmdFormatRowAutoFit(u16, const CommandEntry*) {
    const SheetGrid* g = ActiveGrid();
    if (!CanRun() || g == nullptr) return;
    const Area area = g->selection;
    if (AutoFitRange(CurrentBook, ActiveBook()->activeSheet, &area, 1, 1)) EnableUndoButton();
}

void CmdFormatColumnAutoFit(u16, const CommandEntry*) {
    if (!CanRun() || ActiveGrid() == nullptr) return;
    AutoFitSelectedColumns(1);
    EnableUndoButton();
}

void CmdFormatSheetZoomFitSelection(u16, const CommandEntry*) {
    if (CanRun()) ZoomToFitSelection(CurrentBook, ActiveBook()->activeSheet, 1);
}

void CmdFormatFileVerticalScrollbar(u16, const CommandEntry*) { FlipBookFlag(&Workbook::vScrollBar); }
void CmdFormatFileHorizontalScrollbar(u16, const CommandEntry*) { FlipBookFlag(&Workbook::hScrollBar); }
void CmdFormatFileSheetTabs(u16, const CommandEntry*) { FlipBookFlag(&Workbook::sheetTabs); }

namespace {

void FlipBand(i32 word) {
    AppUiState.bandWords[word] = AppUiState.bandWords[word] != 0 ? 0 : 1;
    RefreshMainWindow();
}

} // namespace

void CmdFormatProgramToolbarStandard(u16, const CommandEntry*) { FlipBand(0); }
void CmdFormatProgramToolbarFormatting(u16, const CommandEntry*) { FlipBand(1); }
void CmdFormatProgramToolbarEntry(u16, const CommandEntry*) { FlipBand(3); }

// The formula bar is the third word of the bars' settings.
void CmdFormatProgramFormulaBar(u16, const CommandEntry*) {
    AppUiState.bandWords[2] = AppUiState.bandWords[2] != 0 ? 0 : 1;
    RefreshMainWindow();
}

void CmdFormatProgramStatusBar(u16, const CommandEntry*) {
    AppUiState.statusBar.shown = AppUiState.statusBar.shown != 0 ? 0 : 1;
    UpdateStatusCellRef();
    UpdateStatusSummary();
    if (ActiveBook() != nullptr) UpdateEndModeIndicator();
    RefreshMainWindow();
}

void CmdFormatProgramFullScreen(u16, const CommandEntry*) {
    AppUiState.appOptionFlags ^= OptionFullScreen;
    RefreshMainWindow();
}
