// Cell entry in the view: the formula bar, the caret and the focus around
// the store path.
#include "grid/cellentry.h"

#include "editing/entryrules.h"
#include "editing/storecell.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/entryruns.h"
#include "grid/incelledit.h"
#include "grid/pointing.h"
#include "grid/selection.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "macro/xlmrunner.h"
#include "platform/control.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "platform/window.h"

namespace {

const char16_t kFormulaError[] = u"There is an error in the formula you entered";
const char16_t kArrayPartError[] = u"You cannot change part of an array";

// The formula bar's whole text, owned by the caller.
char16_t* FormulaBarText() {
    const HWND bar = FormulaBarEdit;
    const i32 length = bar != nullptr ? GetWindowTextLengthW(bar) : 0;
    char16_t* text = nullptr;
    if (!AllocZeroed(&text, u32(length + 1) * u32(sizeof(char16_t)))) return nullptr;
    if (length > 0) GetWindowTextW(bar, text, length + 1);
    return text;
}

void EndEditState() {
    AppUiState.cellEditMode = 0;
    AppUiState.editInCell = 0;
    Host.HideEditCaret(0);
}

void ClearEditRuns() {
    TextRunArrayClear(&AppUiState.editRuns[0], 1);
    TextRunArrayClear(&AppUiState.editRuns[1], 1);
    AppUiState.editWord = 0;
    ResetEditGroup();
}

const XlmEventHook* FindSheetMacroHook(const XlmEventHookArray* hooks) {
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    if (s == nullptr) return nullptr;
    const char16_t* path = b->fileName != nullptr ? b->fileName : u"";
    const char16_t* name = path;
    for (const char16_t* p = path; *p != 0; ++p)
        if (*p == u'\\' || *p == u'/') name = p + 1;
    char16_t wanted[320];
    i32 n = 0;
    wanted[n++] = u'[';
    for (const char16_t* p = name; *p != 0 && n < 300; ++p) wanted[n++] = *p;
    wanted[n++] = u']';
    for (const char16_t* p = s->name; p != nullptr && *p != 0 && n < 318; ++p) wanted[n++] = *p;
    wanted[n] = 0;
    for (i32 i = 0; i < hooks->count; ++i) {
        const XlmEventHook* h = hooks->data[i];
        if (h->sheetName != nullptr && h->sheetName[0] != 0 && _wcsicmp(h->sheetName, wanted) == 0) return h;
    }
    for (i32 i = 0; i < hooks->count; ++i) {
        const XlmEventHook* h = hooks->data[i];
        if (h->sheetName == nullptr || h->sheetName[0] == 0) return h;
    }
    return nullptr;
}

bool HasFormulaBar() { return FormulaBarEdit != nullptr; }

} // namespace

i32 CommitCellEdit(i32 array, i32 fill) {
    EndPointMode();
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 0;
    char16_t* text = FormulaBarText();
    if (text == nullptr) return 0;
    i32 row = 0, col = 0;
    GetActiveCell(g, &row, &col);
    Area area{row, row, col, col};
    if (array || fill) area = g->selection;
    AppUiState.cellEditMode = 1;
    StoreCellOptions options;
    options.language = CurrentLanguage;
    options.array = array;
    options.fill = fill;
    options.validate = 1;
    options.site = g->activeCell;
    options.runs = &AppUiState.editRuns[0];
    i32 outcome = 0;
    const i32 stored = StoreCellInput(text, CurrentBook, b->activeSheet, &area, &options, &outcome);
    if (stored) {
        InvalidateActiveCellSpan();
        EndEditState();
        if (MainWindow != nullptr) SetFocus(MainWindow);
        if (text[0] == 0) DeleteHyperlinksInArea(g, &area, 2);
    } else if (outcome == EntryBadFormula) {
        Host.ShowMessage(kFormulaError, u"Gridmoor", MB_OK);
        AppUiState.cellEditMode = 2;
        ScrollActiveCellIntoView();
        if (HasFormulaBar()) SetFocus(FormulaBarEdit);
    } else if (outcome == EntryValidationRetry) {
        // The refused value goes back through the undo stack, so formats,
        // runs and lists of the area are as they were; the user corrects
        // the text.
        const u32 inCell = AppUiState.editInCell;
        AppUiState.cellEditMode = 0;
        Host.EditUndo();
        AppUiState.cellEditMode = 2;
        AppUiState.editInCell = inCell;
        if (HasFormulaBar()) {
            SetWindowTextW(FormulaBarEdit, text);
            ScrollActiveCellIntoView();
            SetFocus(FormulaBarEdit);
            SendMessageW(FormulaBarEdit, EM_SETSEL, 0, LPARAM(-1));
        }
        Host.HideEditCaret(i32(inCell));
        InvalidateActiveCellSpan();
    } else if (outcome == EntryOutOfMemory) {
        // The allocator has said so; the typed text stays to be entered again.
        AppUiState.cellEditMode = 2;
        if (HasFormulaBar()) SetFocus(FormulaBarEdit);
    } else if (outcome == EntryValidationCancel) {
        EndEditState();
        Host.EditUndo();
        ScrollActiveCellIntoView();
        InvalidateActiveCellSpan();
        if (MainWindow != nullptr) SetFocus(MainWindow);
    }
    FreeBlock(&text);
    RunOnEntryMacro();
    if (stored && GetAutoHyperlink()) {
        const Cell* c = FindCell(g, g->activeCell.row, g->activeCell.column);
        if (c != nullptr && AutoHyperlinkCell(CurrentBook, b->activeSheet, c, 0)) InvalidateActiveCellSpan();
    }
    ClearEditRuns();
    return stored;
}

void ShowArrayPartError() { Host.ShowMessage(kArrayPartError, u"Gridmoor", MB_OK); }

i32 ActiveCellInMultiCellArray() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    const ArrayFormula* af = ArrayFormulaArrayFindCell(&g->arrayFormulas, g->activeCell.row, g->activeCell.column);
    return af != nullptr && IsMultiCellArea(&af->area);
}

void CancelCellEdit() {
    EndPointMode();
    if (AppUiState.cellEditMode == 0) return;
    EndEditState();
    ClearEditRuns();
    SheetGrid* g = ActiveGrid();
    if (g != nullptr) InvalidateActiveCellSpan();
    Host.UpdateFormulaBar();
    if (MainWindow != nullptr) SetFocus(MainWindow);
}

void BeginCellEdit() {
    const Workbook* b = ActiveBook();
    if (b == nullptr || !IsGridSheet(ActiveSheetOf(b)) || ActiveGrid() == nullptr) return;
    if (!HasFormulaBar()) return;
    if (AppUiState.endKeyMode) {
        AppUiState.endKeyMode = 0;
        Host.UpdateEndModeIndicator();
    }
    Host.UpdateFormulaBar();
    LoadActiveCellRuns();
    AppUiState.cellEditMode = 2;
    AppUiState.editInCell = IsEditDirectlyInCell() ? 1 : 0;
    ScrollActiveCellIntoView();
    SetFocus(FormulaBarEdit);
    const LRESULT end = GetWindowTextLengthW(FormulaBarEdit);
    SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(end), end);
    Host.HideEditCaret(i32(AppUiState.editInCell));
    InvalidateActiveCellSpan();
}

i32 RunOnEntryMacro() { return RunSheetMacroHook(&AppUiState.onEntryHooks); }

i32 RunSheetMacroHook(const XlmEventHookArray* hooks) {
    const XlmEventHook* h = FindSheetMacroHook(hooks);
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (h == nullptr || b == nullptr) return 0;
    const i32 row = g != nullptr ? g->activeCell.row : 0;
    const i32 col = g != nullptr ? g->activeCell.column : 0;
    const MacroSheetCell caller{CurrentBook, b->activeSheet, row, col};
    RunMacroByReferenceText(h->macroRef, h->bookPath, h->registeringSheet, &caller);
    return 1;
}
