// Command availability predicates.
//
// Each predicate combines a few of these conditions, always in this order,
// and stops at the first that fails:
//   E  no cell edit is open;
//   B  a workbook is active;
//   U  the active sheet is not protected;
//   G  the active sheet is a worksheet or a macro sheet;
//   W  the active sheet is a worksheet;
//   O  no drawing object of the active sheet is selected.
#include "shell/commandstate.h"

#include "model/appoptions.h"
#include "model/drawinghelpers.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/clipboard.h"
#include "platform/control.h"
#include "platform/message.h"
#include "shell/commanddispatch.h"
#include "shell/menus_services.h"
#include "shell/shell.h"

namespace {

constexpr i32 kChartObject = 5;
constexpr i32 kPictureObject = 8;

Sheet* CurrentSheet() { return ActiveSheetOf(ActiveBook()); }

i32 E() { return AppUiState.cellEditMode == 0; }
i32 B() { return CurrentBook != -1 && ActiveBook() != nullptr; }
i32 U() {
    const Sheet* s = CurrentSheet();
    return s != nullptr && !IsSheetProtected(s);
}
i32 G() {
    const Sheet* s = CurrentSheet();
    return s != nullptr && IsGridSheet(s);
}
i32 W() {
    const Sheet* s = CurrentSheet();
    return s != nullptr && IsWorksheet(s);
}
i32 O() { return SelectedObjectType() == -1; }

// A sheet of the active workbook other than the active one is visible.
i32 HasOtherVisibleSheet() {
    const Workbook* b = ActiveBook();
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (i != b->activeSheet && IsSheetVisible(b->sheets.data[i])) return 1;
    return 0;
}

} // namespace

i32 SelectedObjectType() {
    const SheetGrid* g = SheetGridOf(CurrentSheet());
    if (g == nullptr || g->selectedObject < 0) return -1;
    // An object whose kind cannot be told counts as neither chart nor picture.
    return DrawingObjectTypeAt(g, g->selectedObject);
}

i32 ActiveFilterState() {
    const Sheet* s = CurrentSheet();
    if (s == nullptr || !IsWorksheet(s)) return 0;
    const SheetGrid* g = SheetGridOf(s);
    if (IsAdvancedFilterMode(g)) return 1;
    if (IsAutoFilterMode(g)) return IsSheetFiltered(CurrentBook, ActiveBook()->activeSheet) ? 3 : 2;
    return 0;
}

i32 SelectionSpansAllColumns() {
    const SheetGrid* g = SheetGridOf(CurrentSheet());
    return g != nullptr && g->selection.firstColumn == 0 && g->selection.lastColumn == MaxColumn;
}

i32 SelectionSpansAllRows() {
    const SheetGrid* g = SheetGridOf(CurrentSheet());
    return g != nullptr && g->selection.firstRow == 0 && g->selection.lastRow == MaxRow;
}

i32 CanFileNew() { return E(); }
i32 CanFileOpen() { return E(); }
i32 CanFileRecent() { return E(); }
i32 CanFileClose() { return B(); }
i32 CanFileSave() { return B(); }
i32 CanFileSaveAs() { return B(); }
i32 CanFileWindow() { return B(); }
i32 CanFilePrint() { return E() && B(); }

i32 CanEditUndo() {
    if (!E()) return FormulaBarEdit != nullptr && SendMessageW(FormulaBarEdit, EM_CANUNDO, 0, 0) != 0;
    return UndoStack.count > 0;
}

i32 CanEditCut() { return B() && G() && O(); }

i32 CanEditCopy() {
    if (!B()) return 0;
    const Sheet* s = CurrentSheet();
    if (s == nullptr) return 0;
    if (IsChartSheet(s)) return 1;
    if (!IsGridSheet(s)) return 0;
    const i32 type = SelectedObjectType();
    return type == -1 || type == kChartObject || type == kPictureObject;
}

i32 CanEditPaste() {
    if (!(B() && G() && O())) return 0;
    if (MenuLinks.InternalClipboardMarked != nullptr && MenuLinks.InternalClipboardMarked()) {
        if (OwnClipboardFormat != 0 && IsClipboardFormatAvailable(OwnClipboardFormat)) return 1;
        // Another program has replaced the clipboard: our copy is stale.
        if (MenuLinks.ClearInternalClipboard != nullptr) MenuLinks.ClearInternalClipboard();
    }
    for (UINT format : {CF_UNICODETEXT, CF_TEXT, CF_DIB, CF_BITMAP})
        if (IsClipboardFormatAvailable(format)) return 1;
    return 0;
}

i32 CanEditPasteSpecial() { return E() && CanEditPaste(); }
i32 CanEditFill() { return E() && B() && G() && O(); }
i32 CanEditClearAll() { return B() && G(); }
i32 CanEditClearOther() { return E() && B() && G() && O(); }
i32 CanEditDelete() { return E() && B() && U() && G() && O(); }
i32 CanEditDeleteSheet() { return E() && B() && HasOtherVisibleSheet(); }
i32 CanEditMoveOrCopySheet() { return E() && B(); }
i32 CanEditFind() { return E() && B() && G() && O(); }
i32 CanEditReplace() { return E() && B() && U() && G() && O(); }
i32 CanEditGoTo() { return E() && B() && G(); }
i32 CanEditVba() { return E() && B(); }

i32 CanInsertCells() {
    if (!(E() && B() && U() && G() && O())) return 0;
    const i32 filter = ActiveFilterState();
    return filter == 0 || filter == 2 || SelectionSpansAllColumns() || SelectionSpansAllRows();
}
i32 CanInsertRows() { return E() && B() && U() && G() && O() && !SelectionSpansAllRows(); }
i32 CanInsertColumns() { return E() && B() && U() && G() && O() && !SelectionSpansAllColumns(); }
i32 CanInsertWorksheet() { return E() && B(); }
i32 CanInsertChartSheet() { return E() && B(); }
i32 CanInsertChartObject() { return E() && B() && U() && G(); }
i32 CanInsertMacroSheet() { return E() && B(); }
i32 CanInsertFunction() { return B() && G() && O(); }
i32 CanInsertName() { return B() && G() && O(); }
i32 CanInsertNameDefine() { return E() && B() && G() && O(); }
i32 CanInsertNameCreate() { return E() && B() && G() && O(); }
i32 CanInsertComment() { return E() && B() && U() && G() && O(); }
i32 CanInsertControl() { return E() && B() && U() && G(); }
i32 CanInsertPicture() { return E() && B() && U() && G(); }
i32 CanInsertHyperlink() { return E() && B() && U() && W() && O(); }

i32 CanFormatCells() { return !E() || (B() && U()); }
i32 CanFormatRow() { return E() && B() && U() && G() && O(); }
i32 CanFormatColumn() { return E() && B() && U() && G() && O(); }
i32 CanFormatSheet() { return E() && B(); }
i32 CanHideSheet() { return E() && B() && HasOtherVisibleSheet(); }

i32 CanUnhideSheet() {
    if (!(E() && B())) return 0;
    const Workbook* b = ActiveBook();
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (b->sheets.data[i]->hidden == 1) return 1;
    return 0;
}

i32 CanToggleGridlines() { return E() && B() && G(); }
i32 CanToggleHeadings() { return E() && B() && G(); }
i32 CanToggleZeroValues() { return E() && B() && G(); }
i32 CanZoom() { return E() && B() && G(); }
i32 CanToggleFormulas() { return E() && B() && G(); }
i32 CanFormatFile() { return E() && OpenWorkbooks.count > 0; }
i32 CanToggleVScrollBar() { return B(); }
i32 IsVScrollBarShown() { return B() && ActiveBook()->vScrollBar != 0; }
i32 CanToggleHScrollBar() { return B(); }
i32 IsHScrollBarShown() { return B() && ActiveBook()->hScrollBar != 0; }
i32 CanToggleSheetTabs() { return B(); }
i32 IsSheetTabsShown() { return B() && ActiveBook()->sheetTabs != 0; }
i32 CanHideWorkbook() { return E() && B(); }

i32 CanUnhideWorkbook() {
    if (!E()) return 0;
    for (i32 i = 0; i < OpenWorkbooks.count; ++i)
        if (OpenWorkbooks.data[i]->windowState == WindowHidden) return 1;
    return 0;
}

i32 CanEditProperties() { return E() && B(); }
i32 CanFormatConditional() { return E() && B() && U() && G() && O(); }
i32 CanFreezePanes() { return E() && B() && U() && G() && O(); }
i32 CanDataMenu() { return E() && B() && W() && O(); }
i32 CanDataSort() { return E() && B() && U() && W() && O(); }
i32 CanDataFilter() { return E() && B() && U() && W() && O(); }
i32 CanDataValidation() { return E() && B() && U() && W() && O(); }
i32 CanDataTextToColumns() { return E() && B() && U() && W() && O(); }
i32 CanSelectAll() { return E() && B() && G() && O(); }
i32 CanEditCellKey() { return E() && B() && G() && O(); }
i32 CanFormatBold() { return !E() || (B() && G() && O()); }
i32 CanFormatItalic() { return CanFormatBold(); }
i32 CanFormatUnderline() { return CanFormatBold(); }
i32 CanInsertDateTime() { return B() && U() && G() && O(); }

namespace {

struct PredicateEntry {
    u16 first;
    u16 last;
    CommandPredicate predicate;
};

// The commands whose menu item, shortcut or button asks a predicate.  The
// items of a popup that is greyed as a whole (Recent, Row, Column, Zoom,
// Control, Picture, Filter) have none of their own.
constexpr PredicateEntry kPredicates[] = {
    {110, 110, CanFileNew},
    {111, 111, CanFileOpen},
    {112, 112, CanFileClose},
    {113, 113, CanFileSave},
    {114, 114, CanFileSaveAs},
    {117, 117, CanFilePrint},
    {130, 130, CanEditUndo},
    {131, 131, CanEditCut},
    {132, 132, CanEditCopy},
    {133, 133, CanEditPaste},
    {134, 134, CanEditPasteSpecial},
    {136, 141, CanEditFill},
    {143, 143, CanEditClearAll},
    {144, 146, CanEditClearOther},
    {147, 147, CanEditDelete},
    {148, 148, CanEditDeleteSheet},
    {149, 149, CanEditMoveOrCopySheet},
    {150, 150, CanEditFind},
    {151, 151, CanEditReplace},
    {152, 152, CanEditGoTo},
    {154, 154, CanEditVba},
    {160, 160, CanInsertCells},
    {161, 161, CanInsertRows},
    {162, 162, CanInsertColumns},
    {163, 163, CanInsertWorksheet},
    {165, 165, CanInsertChartSheet},
    {166, 166, CanInsertChartObject},
    {167, 167, CanInsertMacroSheet},
    {168, 168, CanInsertFunction},
    {170, 170, CanInsertNameDefine},
    {172, 172, CanInsertNameCreate},
    {173, 173, CanInsertComment},
    {174, 175, CanInsertDateTime},
    {339, 339, CanInsertHyperlink},
    {390, 390, CanFormatCells},
    {401, 401, CanHideSheet},
    {402, 402, CanUnhideSheet},
    {403, 403, CanToggleGridlines},
    {404, 404, CanToggleHeadings},
    {405, 405, CanToggleZeroValues},
    {413, 413, CanToggleFormulas},
    {416, 416, CanToggleVScrollBar},
    {417, 417, CanToggleHScrollBar},
    {418, 418, CanToggleSheetTabs},
    {419, 419, CanHideWorkbook},
    {420, 420, CanUnhideWorkbook},
    {421, 421, CanEditProperties},
    {461, 461, CanFormatConditional},
    {462, 462, CanFreezePanes},
    {463, 463, CanDataSort},
    {468, 468, CanDataValidation},
    {469, 469, CanDataTextToColumns},
    {471, 471, CanFormatBold},
    {472, 472, CanFormatItalic},
    {473, 473, CanFormatUnderline},
};

} // namespace

CommandPredicate CommandPredicateOf(u16 id) {
    for (const PredicateEntry& e : kPredicates)
        if (id >= e.first && id <= e.last) return e.predicate;
    return nullptr;
}

i32 IsCommandEnabled(u16 id) {
    if (!IsCommandAvailable(id)) return 0;
    const CommandPredicate p = CommandPredicateOf(id);
    return p == nullptr || p();
}
