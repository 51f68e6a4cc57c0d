// The Edit menu's clipboard, fill and clear commands, AutoSum, and the
// Formatting and Entry bar buttons.  The handlers check the state and call
// the editing operations; their refusals are the operations' own messages.
#include "shell/editcmds.h"

#include <cstring>

#include "editing/clear.h"
#include "editing/clipboard.h"
#include "editing/entryrules.h"
#include "editing/fill.h"
#include "editing/paste.h"
#include "editing/rangeformat.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formula/catalogue.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/cellentry.h"
#include "grid/incelledit.h"
#include "grid/pointing.h"
#include "grid/navigation.h"
#include "grid/selection.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/picture.h"
#include "drawing/picture.h"
#include "foundation/memory.h"
#include "macro/objmodel/objmodel.h"
#include "platform/clipboard.h"
#include "model/drawinghelpers.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/tokens.h"
#include "model/tokenscan.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/cmdband.h"
#include "platform/message.h"
#include "platform/wcrt.h"
#include "platform/window.h"
#include "shell/cmdbands.h"
#include "shell/commandstate.h"
#include "shell/keyboard.h"
#include "shell/shell.h"
#include "dialogs/fontspan.h"
#include "shell/shortcuts.h"


namespace {

constexpr u16 kPasteButton = 133;
constexpr u32 kSumFunction = 4;
constexpr u32 kSubtotalFunction = 344;

bool GridSheetActive() {
    const Workbook* b = ActiveBook();
    return b != nullptr && ActiveGrid() != nullptr && IsGridSheet(ActiveSheetOf(b));
}

bool Editing() { return AppUiState.cellEditMode != 0; }

// ---- AutoSum ---------------------------------------------------------

bool NumberCell(const SheetGrid* g, i32 row, i32 col) {
    if (row < 0 || col < 0) return false;
    const Cell* c = FindCell(g, row, col);
    return c != nullptr && c->value.tag == ValNumber;
}

bool Skippable(const SheetGrid* g, i32 row, i32 col) {
    const Cell* c = FindCell(g, row, col);
    return c == nullptr || c->value.tag == ValEmpty || c->value.tag == ValString;
}

bool NonEmptyCell(const SheetGrid* g, i32 row, i32 col) {
    const Cell* c = FindCell(g, row, col);
    return c != nullptr && (CellHasFormula(c) || c->value.tag != ValEmpty);
}

i32 TopOfNumberRun(const SheetGrid* g, i32 row, i32 col) {
    while (row > 0 && NumberCell(g, row - 1, col)) --row;
    return row;
}

i32 LeftOfNumberRun(const SheetGrid* g, i32 row, i32 col) {
    while (col > 0 && NumberCell(g, row, col - 1)) --col;
    return col;
}

// The range the single-cell AutoSum proposes; 0 when there is none.
i32 GuessSumRange(const SheetGrid* g, i32 r, i32 c, Area* out) {
    if (NumberCell(g, r - 1, c)) {
        *out = Area{TopOfNumberRun(g, r - 1, c), r - 1, c, c};
        return 1;
    }
    if (NumberCell(g, r, c - 1)) {
        *out = Area{r, r, LeftOfNumberRun(g, r, c - 1), c - 1};
        return 1;
    }
    for (i32 f = r - 1; f >= 0; --f) {
        if (Skippable(g, f, c)) continue;
        if (!NumberCell(g, f, c)) break;
        *out = Area{TopOfNumberRun(g, f, c), r - 1, c, c};
        return 1;
    }
    for (i32 f = c - 1; f >= 0; --f) {
        if (Skippable(g, r, f)) continue;
        if (!NumberCell(g, r, f)) break;
        *out = Area{r, r, LeftOfNumberRun(g, r, f), c - 1};
        return 1;
    }
    return 0;
}

void StartAutoSumEdit(i32 subtotal, const Area* range) {
    if (FormulaBarEdit == nullptr) return;
    StrBuf text{};
    StrBufAppendChar(&text, u'=');
    if (const char16_t* name = FunctionNameById(CurrentLanguage, subtotal ? kSubtotalFunction : kSumFunction))
        StrBufAppend(&text, name);
    StrBufAppendChar(&text, u'(');
    if (subtotal) {
        StrBufAppendChar(&text, u'9');
        StrBufAppendChar(&text, ListSeparator);
    }
    StrBufAppendChar(&text, u')');
    ClearEndKeyMode();
    SetWindowTextW(FormulaBarEdit, StrBufCStr(&text));
    const LRESULT caret = text.count - 1;
    StrBufClear(&text, 1);
    SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(caret), caret);
    AppUiState.cellEditMode = 1;
    AppUiState.editInCell = IsEditDirectlyInCell() ? 1 : 0;
    ScrollActiveCellIntoView();
    SetFocus(FormulaBarEdit);
    HideEditCaret(i32(AppUiState.editInCell));
    if (range != nullptr) {
        const char16_t* ref = FormatReferenceText(CurrentBook, ActiveSheetIndex(), range, RefTextA1 | RefAllRelative, 0, 0);
        if (ref != nullptr) {
            const LRESULT length = LRESULT(wcslen(ref));
            SendMessageW(FormulaBarEdit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(ref));
            SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(caret), caret + length);
        }
    }
    InvalidateActiveCellSpan();
}

// =SUM(area) or =SUBTOTAL(9, area) as tokens.
void SumTokens(i32 subtotal, const Area* a, TokenArray* out) {
    InitTokenArray(out);
    ByteBuf* b = &out->bytes;
    if (subtotal) {
        ByteBufAppendByte(b, tInt);
        TokAppendU16(b, 9);
    }
    ByteBufAppendByte(b, tArea);
    TokAppendU32(b, u32(a->firstRow));
    TokAppendU32(b, u32(a->lastRow));
    TokAppendU16(b, u32(a->firstColumn) | u32(TokRowRelative) | u32(TokColumnRelative));
    TokAppendU16(b, u32(a->lastColumn) | u32(TokRowRelative) | u32(TokColumnRelative));
    if (subtotal) {
        ByteBufAppendByte(b, u8(u32(tFuncVar) | u32(TokClassValue)));
        ByteBufAppendByte(b, 2);
        TokAppendU16(b, kSubtotalFunction);
    } else {
        ByteBufAppendByte(b, tAttr);
        ByteBufAppendByte(b, u8(AttrSum));
        TokAppendU16(b, 0);
    }
    out->tokenBytes = b->count;
    out->extraBytes = 0;
}

void StoreSum(i32 row, i32 col, i32 subtotal, const Area* range) {
    Cell* c = NewCell();
    if (c == nullptr) return;
    c->row = row;
    c->column = u16(col);
    c->format = u32(GetCellFormatIndex(ActiveGrid(), row, col));
    TokenArray t{};
    SumTokens(subtotal, range, &t);
    SetCellFormula(c, &t);
    ByteBufClear(&t.bytes, 1);
    StoreCell(CurrentBook, ActiveSheetIndex(), c, 0, 0);
    FreeCell(&c);
}

bool CallsSum(const SheetGrid* g, i32 row, i32 col) {
    const Cell* c = FindCell(g, row, col);
    return c != nullptr && CellHasFormula(c) && TokensCallSumOrSubtotal(CellTokens(c));
}

void AutoSumRow(SheetGrid* g, i32 subtotal) {
    const Area sel = g->selection;
    const i32 r = sel.firstRow, c1 = sel.firstColumn, c2 = sel.lastColumn;
    if (CallsSum(g, r, c2)) return;
    bool numbers = false;
    for (i32 c = c1; c <= c2 && !numbers; ++c) numbers = NumberCell(g, r, c);
    const i32 book = CurrentBook, sheet = ActiveSheetIndex();
    if (numbers) {
        i32 t = c2;
        while (t <= MaxColumn && NonEmptyCell(g, r, t)) ++t;
        if (t > MaxColumn) return;
        const Area target{r, r, t, t};
        if (!PushRangeUndo(UndoCellEntry, book, sheet, &target, SnapCellUndo)) return;
        const Area range{r, r, c1, c2 < t - 1 ? c2 : t - 1};
        StoreSum(r, t, subtotal, &range);
        if (t > sel.lastColumn) {
            Area grown = sel;
            grown.lastColumn = t;
            SetSelection(&grown, 0, 0, 0, 0);
        } else if (t == g->activeCell.column) {
            UpdateFormulaBar();
        }
        RecalcAfterRangeChange(book, sheet, &target);
        return;
    }
    const i32 a = g->activeCell.row, ac = g->activeCell.column;
    if (a > 0) {
        for (i32 f = a - 1; f >= 0; --f) {
            if (Skippable(g, f, ac)) continue;
            if (!NumberCell(g, f, ac)) break;
            const i32 top = TopOfNumberRun(g, f, ac);
            const Area target{r, r, c1, c2};
            if (!PushRangeUndo(UndoCellEntry, book, sheet, &target, SnapCellUndo)) return;
            for (i32 x = c1; x <= c2; ++x) {
                const Area range{top, r - 1, x, x};
                StoreSum(r, x, subtotal, &range);
            }
            UpdateFormulaBar();
            RecalcAfterRangeChange(book, sheet, &target);
            return;
        }
    }
    StartAutoSumEdit(subtotal, nullptr);
}

void AutoSumBlock(SheetGrid* g, i32 subtotal) {
    const Area sel = g->selection;
    for (i32 c = sel.firstColumn; c <= sel.lastColumn; ++c)
        if (CallsSum(g, sel.lastRow, c)) return;
    i32 t = sel.lastRow;
    for (;; ++t) {
        if (t > MaxRow) return;
        bool any = false;
        for (i32 c = sel.firstColumn; c <= sel.lastColumn && !any; ++c) any = NonEmptyCell(g, t, c);
        if (!any) break;
    }
    const i32 book = CurrentBook, sheet = ActiveSheetIndex();
    const Area target{t, t, sel.firstColumn, sel.lastColumn};
    if (!PushRangeUndo(UndoCellEntry, book, sheet, &target, SnapCellUndo)) return;
    bool stored = false;
    for (i32 x = sel.firstColumn; x <= sel.lastColumn; ++x) {
        bool numbers = false;
        for (i32 r = sel.firstRow; r <= sel.lastRow && !numbers; ++r) numbers = NumberCell(g, r, x);
        if (!numbers) continue;
        const Area range{sel.firstRow, sel.lastRow < t - 1 ? sel.lastRow : t - 1, x, x};
        StoreSum(t, x, subtotal, &range);
        stored = true;
    }
    if (t > sel.lastRow) {
        Area grown = sel;
        grown.lastRow = t;
        SetSelection(&grown, 0, 0, 0, 0);
    } else if (t == g->activeCell.row) {
        UpdateFormulaBar();
    }
    if (stored) RecalcAfterRangeChange(book, sheet, &target);
}

// ---- Formatting bar --------------------------------------------------

const CellFormat* ActiveCellFormat() {
    const SheetGrid* g = ActiveGrid();
    return CellFormatAt(ActiveBook(), u32(GetCellFormatIndex(g, g->activeCell.row, g->activeCell.column)));
}

bool FormatAllowed() {
    if (!GridSheetActive()) return false;
    return !AreaHasProtectedCell(CurrentBook, ActiveSheetIndex(), &ActiveGrid()->selection);
}

void ToggleAlignment(i32 align) {
    if (Editing() || !FormatAllowed()) return;
    const CellFormat* f = ActiveCellFormat();
    FormatChange change{};
    SetFormatChange(&change, FmtHorizontalAlign, f != nullptr && f->horizontalAlign == u32(align) ? 0 : align);
    ApplyFormatToSelectionWithUndo(&change);
    ClearFormatChange(&change);
}

} // namespace

void UpdatePasteButton() { SetStandardButton(kPasteButton, CanEditPaste()); }

void DisablePasteButton() { SetStandardButton(kPasteButton, 0); }

void CmdEditCut(u16, const CommandEntry*) {
    if (!GridSheetActive()) return;
    if (Editing()) {
        if (FormulaBarEdit != nullptr) SendMessageW(FormulaBarEdit, WM_CUT, 0, 0);
        UpdatePasteButton();
        InvalidateActiveCellSpan();
        return;
    }
    const Area area = ActiveGrid()->selection;
    CutRange(CurrentBook, ActiveSheetIndex(), &area);
}

namespace {

// The selected picture's bitmap on the clipboard as a device-independent
// bitmap; 0 when it has none (or the clipboard is another program's).
i32 CopyPictureToClipboard(const DrawingObject* o) {
    Workbook* b = ActiveBook();
    const i32 index = GetPictureIndex(o) - 1;
    if (b == nullptr || index < 0 || index >= b->pictures.count || b->pictures.data[index] == nullptr) return 0;
    Picture* picture = b->pictures.data[index];
    if (picture->bitmap == nullptr) DecodePicture(picture);
    u8* dib = nullptr;
    u32 size = 0;
    if (picture->bitmap == nullptr || !BitmapToDib(picture->bitmap, &dib, &size)) return 0;
    const i32 placed = PutDibOnClipboard(dib, size);
    FreeBlock(&dib);
    return placed;
}

} // namespace

void CmdEditCopy(u16, const CommandEntry*) {
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    // A chart sheet's chart goes onto the clipboard as a picture.
    if (s != nullptr && IsChartSheet(s)) {
        // At the size the sheet shows it: the grid area above the tab strip.
        DrawingObject frame{};
        frame.rect = RECT{Layout.left, Layout.viewTop, Layout.cellsRight, Layout.cellsBottom};
        if (s->content != nullptr) CopyChartPictureToClipboard(static_cast<const Chart*>(s->content), &frame);
        UpdatePasteButton();
        return;
    }
    if (!GridSheetActive()) return;
    if (Editing()) {
        if (FormulaBarEdit != nullptr) SendMessageW(FormulaBarEdit, WM_COPY, 0, 0);
        UpdatePasteButton();
        return;
    }
    // A selected chart or picture is copied as a picture; other objects
    // are not copied.
    if (const SheetGrid* g = ActiveGrid(); g->selectedObject >= 0) {
        const DrawingObject* o =
            g->selectedObject < g->drawingObjects.count ? g->drawingObjects.data[g->selectedObject] : nullptr;
        if (o != nullptr && o->objectType == ObjChart && o->chart != nullptr) CopyChartPictureToClipboard(o->chart, o);
        if (o != nullptr && o->objectType == ObjPicture) CopyPictureToClipboard(o);
        UpdatePasteButton();
        return;
    }
    const Area area = ActiveGrid()->selection;
    const i32 hidden = FilteredRangeHasHiddenParts(CurrentBook, ActiveSheetIndex(), &area);
    if (hidden && RangeSplitsMergedCell(CurrentBook, ActiveSheetIndex(), &area)) return;
    CopyRange(CurrentBook, ActiveSheetIndex(), &area, hidden);
}

void CmdEditPaste(u16, const CommandEntry*) {
    if (!GridSheetActive()) return;
    if (Editing()) {
        if (FormulaBarEdit != nullptr) SendMessageW(FormulaBarEdit, WM_PASTE, 0, 0);
        InvalidateActiveCellSpan();
        return;
    }
    PasteRequest request;
    request.mode = OwnClipboardDataAvailable() && ClipboardSnapshot.visibleOnly ? PasteValuesAndFormats : PasteAll;
    const Area area = ActiveGrid()->selection;
    if (!PasteClipboard(CurrentBook, ActiveSheetIndex(), &area, &request)) DisablePasteButton();
}

void CmdEditFillDown(u16, const CommandEntry*) {
    if (!Editing() && GridSheetActive()) FillDownOnActiveSheet(1);
}
void CmdEditFillRight(u16, const CommandEntry*) {
    if (!Editing() && GridSheetActive()) FillRightOnActiveSheet(1);
}
void CmdEditFillUp(u16, const CommandEntry*) { FillUpOnActiveSheet(1); }
void CmdEditFillLeft(u16, const CommandEntry*) { FillLeftOnActiveSheet(1); }

void CmdEditClearAll(u16, const CommandEntry*) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    Sheet* s = ActiveSheetOf(b);
    if (IsChartSheet(s)) {
        if (Chart* chart = static_cast<Chart*>(s->content)) ClearChartCommand(chart, u"1");
        b->dirty = 1;
        InvalidateGridRect();
        return;
    }
    if (!GridSheetActive()) return;
    if (ActiveGrid()->selectedObject >= 0)
        DeleteSelectedObject();
    else
        ClearAllOnActiveSheet();
}

void CmdEditClearFormats(u16, const CommandEntry*) {
    if (GridSheetActive()) ClearFormatsWithUndo();
}
void CmdEditClearComments(u16, const CommandEntry*) {
    if (GridSheetActive()) ClearCommentsOnActiveSheet();
}

void CmdAutoSum(u16, const CommandEntry*) {
    if (!GridSheetActive()) return;
    if (Editing()) {
        CmdEntryFill(485, nullptr);
        return;
    }
    SheetGrid* g = ActiveGrid();
    const Area sel = g->selection;
    if (AreaHasProtectedCell(CurrentBook, ActiveSheetIndex(), &sel)) return;
    if (WarnIfAreaSplitsArray(g, &sel)) return;
    const i32 subtotal = IsSheetFiltered(CurrentBook, ActiveSheetIndex());
    if (IsSingleCellOrMergedArea(g, &sel)) {
        Area range{};
        const i32 found = GuessSumRange(g, g->activeCell.row, g->activeCell.column, &range);
        StartAutoSumEdit(subtotal, found ? &range : nullptr);
    } else if (sel.lastRow == sel.firstRow) {
        AutoSumRow(g, subtotal);
    } else {
        AutoSumBlock(g, subtotal);
    }
}

void CmdAlignLeft(u16, const CommandEntry*) { ToggleAlignment(1); }
void CmdAlignCenter(u16, const CommandEntry*) { ToggleAlignment(2); }
void CmdAlignRight(u16, const CommandEntry*) { ToggleAlignment(3); }

void CmdFillColor(u16, const CommandEntry*) {
    if (Editing() || !FormatAllowed()) return;
    FormatChange change{};
    if (CurrentFillColour >= 0) {
        SetFormatChange(&change, FmtPattern, 1);
        SetFormatChange(&change, FmtPatternForeground, CurrentFillColour);
        SetFormatChange(&change, FmtPatternBackground, PaletteWindowText);
    } else {
        SetFormatChange(&change, FmtPattern, 0);
        SetFormatChange(&change, FmtPatternForeground, PaletteWindowText);
        SetFormatChange(&change, FmtPatternBackground, PaletteWindowBackground);
    }
    ApplyFormatToSelectionWithUndo(&change);
    ClearFormatChange(&change);
}

void CmdFontColor(u16, const CommandEntry*) {
    if (AppUiState.cellEditMode != 0) return FormatEditedText(FontSpanColour);
    if (Editing() || !FormatAllowed()) return;
    FormatChange change{};
    SetFormatChange(&change, FmtFontColour, CurrentFontColour >= 0 ? CurrentFontColour : 32767);
    ApplyFormatToSelectionWithUndo(&change);
    ClearFormatChange(&change);
}

void CmdEntryCancel(u16, const CommandEntry*) {
    EndPointMode();
    CancelCellEdit();
    ScrollActiveCellIntoView();
    InvalidateActiveCellSpan();
}
void CmdEntryOk(u16, const CommandEntry*) {
    EndPointMode();
    CommitCellEdit(0, 0);
}
void CmdEntryArray(u16, const CommandEntry*) {
    EndPointMode();
    CommitCellEdit(1, 0);
}
void CmdEntryFill(u16, const CommandEntry*) {
    EndPointMode();
    CommitCellEdit(0, 1);
}
void CmdEntryNewLine(u16, const CommandEntry*) {
    if (FormulaBarEdit != nullptr) SendMessageW(FormulaBarEdit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(u"\n"));
}
