// The window and application commands of macro sheets: switching
// workbooks and sheets, the application title, the beep, and the window
// commands of a program whose one main window is always maximised.
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "functions/xlmhost.h"
#include "foundation/memory.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/coercion.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

namespace {

// The shown workbook of a file name; -1 none, -2 one open only in the
// background.
i32 ShownBook(const char16_t* name) {
    const i32 b = FindWorkbookByName(&OpenWorkbooks, name);
    if (b < 0) return -1;
    return IsWorkbookBackground(BookAt(b)) ? -2 : b;
}

// Activates a visible sheet of the workbook; 0 when there is none of that
// name.
i32 ActivateNamedSheet(i32 book, const char16_t* name) {
    const Workbook* b = BookAt(book);
    const i32 s = b != nullptr ? SheetArrayFindName(&b->sheets, name) : -1;
    if (s < 0 || b->sheets.data[s]->hidden) return 0;
    if (book != CurrentBook) ActivateWorkbook(book);
    XlmCommands.ActivateSheet(book, s);
    return 1;
}

} // namespace

void FnACTIVATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    const char16_t* text = args[0].text;
    if (text[0] != u'[') {
        const i32 b = ShownBook(text);
        if (b == -2) return SetFlowSignal130(result);
        if (b >= 0) {
            ActivateWorkbook(b);
            return SetTrue(result);
        }
        return ActivateNamedSheet(CurrentBook, text) ? SetTrue(result) : SetFlowSignal130(result);
    }
    const char16_t* close = wcschr(text + 1, u']');
    if (close == nullptr || close - text - 1 >= 260) return SetFlowSignal130(result);
    char16_t name[260];
    const i32 n = i32(close - text - 1);
    for (i32 i = 0; i < n; ++i) name[i] = text[1 + i];
    name[n] = 0;
    const i32 b = ShownBook(name);
    if (b < 0) return SetFlowSignal130(result);
    return ActivateNamedSheet(b, close + 1) ? SetTrue(result) : SetFlowSignal130(result);
}

void FnAPP_MAXIMIZE(CellValue*, i32, CellValue* result, const EvalContext*) {
    Host.RefreshMainWindow();
    SetTrue(result);
}
void FnAPP_MINIMIZE(CellValue*, i32, CellValue* result, const EvalContext*) {
    Host.RefreshMainWindow();
    SetTrue(result);
}
void FnAPP_RESTORE(CellValue*, i32, CellValue* result, const EvalContext*) {
    Host.RefreshMainWindow();
    SetTrue(result);
}

// The main window keeps its place and size: the window state macros see is
// always maximised.
void FnAPP_MOVE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0;
    for (i32 i = 0; i < 2; ++i)
        if (XlmGiven(args, argc, i) && !XlmToNumber(&args[i], ctx, result, &x)) return;
    SetFlowSignal130(result);
}
void FnAPP_SIZE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnAPP_MOVE(args, argc, result, ctx);
}

void FnAPP_TITLE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (XlmGiven(args, argc, 0) && !XlmToText(&args[0], ctx, result)) return;
    FreeBlock(&AppUiState.applicationCaption);
    if (XlmGiven(args, argc, 0) && args[0].text[0] != 0) SetWideString(&AppUiState.applicationCaption, args[0].text);
    UpdateMainWindowTitle();
    SetTrue(result);
}

void FnBEEP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double tone = 0;
    if (XlmGiven(args, argc, 0)) {
        CoerceValue(&args[0], ValNumber, ctx);
        if (args[0].tag != ValNumber) return SetFlowSignal130(result);
        tone = args[0].number;
    }
    const i32 t = XlmTruncate(tone);
    MessageBeep(t == 3 ? 0x30 : t == 4 ? 0x40 : 0);
    SetTrue(result);
}
