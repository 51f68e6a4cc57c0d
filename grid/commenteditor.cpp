// Insert Comment: the editor window opened on the active cell through the
// pane walk.
#include "grid/commenteditor.h"

#include "foundation/shellservices.h"
#include "grid/commentwindow.h"
#include "grid/objectview.h"
#include "grid/panegeometry.h"
#include "grid/selection.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/window.h"

// Closes an editor that is still open, scrolls the active cell into view and hands its screen
// rectangle to the pane walk; without a workbook, a grid or a rectangle nothing opens.
void OpenCommentEditor() {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return;
    if (CommentEditor != nullptr && IsWindow(CommentEditor)) DestroyWindow(CommentEditor);
    CommentEditor = nullptr;
    ScrollActiveCellIntoView();
    const Area cell{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    RECT r{};
    if (!AreaScreenRect(&cell, &r)) return;
    // A flag left set by an earlier walk would stop this one from creating a window.
    ResetCommentPaneWalk();
    ForEachPaneRect(nullptr, kPaneCommentEditor, -1, &r, nullptr);
    ResetCommentPaneWalk();
}
