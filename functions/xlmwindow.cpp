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
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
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

void FnWORKBOOK_ACTIVATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnACTIVATE(args, argc, result, ctx);
}

void FnNEW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    const i32 templatePath = XlmGiven(args, argc, 0) && args[0].tag == ValString;
    if (XlmGiven(args, argc, 0) && !templatePath) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        type = XlmTruncate(x);
        if (type < 1 || type > 7) return SetErrNA(result);
    }
    if (XlmGiven(args, argc, 1)) {
        double x = 0;
        if (!XlmToNumber(&args[1], ctx, result, &x)) return;
        if (XlmTruncate(x) < 0 || XlmTruncate(x) > 3) return SetErrNA(result);
    }
    u32 add = 0;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &add)) return;
    // A template is opened by the open flow as a new untitled workbook.
    if (templatePath) {
        const i32 opened =
            Host.OpenWorkbookFile(ResolvePathAgainstWorkbook(args[0].text, ctx->workbook), 0, 1, 0, 0, nullptr);
        return SetBoolean(result, opened ? 1 : 0);
    }
    if (type == 2 || type == 6 || type == 7) return;
    const Workbook* before = BookAt(CurrentBook);
    const i32 fromMacroSheet = before != nullptr && IsMacroSheetAt(CurrentBook, before->activeSheet);
    if (!CreateWorkbook(nullptr, 1)) return SetFalse(result);
    if (type == 3 || type == 4 || (type == 0 && fromMacroSheet)) {
        const i32 at = BookAt(CurrentBook)->sheets.count;
        if (InsertSheet(CurrentBook, at, nullptr, SheetMacro, 0, 0)) BookAt(CurrentBook)->activeSheet = at;
    }
    Host.RefreshMainWindow();
    SetTrue(result);
}

void FnOPEN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    i32 linksGiven = 0, update = 0;
    if (XlmGiven(args, argc, 1)) {
        double x = 0;
        if (!XlmToNumber(&args[1], ctx, result, &x)) return;
        linksGiven = 1;
        update = XlmTruncate(x) == 1 || XlmTruncate(x) == 3;
    }
    const char16_t* separator = nullptr;
    char16_t custom[2] = {0, 0};
    if (XlmGiven(args, argc, 3)) {
        double x = 0;
        if (!XlmToNumber(&args[3], ctx, result, &x)) return;
        if (XlmGiven(args, argc, 8)) {
            if (!XlmToText(&args[8], ctx, result)) return;
            custom[0] = args[8].text[0];
        }
        switch (XlmTruncate(x)) {
            case 1: separator = u"\t"; break;
            case 2: separator = u","; break;
            case 3: separator = u" "; break;
            case 4: separator = u";"; break;
            case 5: separator = u""; break;
            case 6:
                if (custom[0] == 0) return SetErrValue(result);
                separator = custom;
                break;
            default: return SetErrValue(result);
        }
    }
    char16_t* path = nullptr;
    SetWideString(&path, ResolvePathAgainstWorkbook(args[0].text, ctx->workbook));
    const i32 opened = path != nullptr && Host.OpenWorkbookFile(path, 0, 1, linksGiven, update, separator);
    FreeBlock(&path);
    SetBoolean(result, opened ? 1 : 0);
}

void FnSAVE(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    SetBoolean(result, XlmCommands.SaveBook(CurrentBook) ? 1 : 0);
}

void FnSAVE_AS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    char16_t* path = nullptr;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        if (args[0].text[0] == 0) return SetFlowSignal130(result);
        SetWideString(&path, ResolvePathAgainstWorkbook(args[0].text, ctx->workbook));
    }
    i32 format = -1;
    if (XlmGiven(args, argc, 1)) {
        double x = 0;
        if (!XlmToNumber(&args[1], ctx, result, &x)) {
            FreeBlock(&path);
            return;
        }
        format = XlmTruncate(x);
    }
    const i32 saved = XlmCommands.SaveBookAs(CurrentBook, path, format);
    FreeBlock(&path);
    if (saved < 0) return SetFlowSignal130(result);
    SetBoolean(result, saved ? 1 : 0);
}

void FnSUMMARY_INFO(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    for (i32 i = 0; i < 5; ++i)
        if (XlmGiven(args, argc, i) && !XlmToText(&args[i], ctx, result)) return;
    if (b == nullptr) return SetFalse(result);
    i32 changed = 0;
    for (i32 i = 0; i < 5; ++i) {
        if (!XlmGiven(args, argc, i)) continue;
        FreeBlock(&b->properties[i]);
        if (args[i].text[0] != 0) SetWideString(&b->properties[i], args[i].text);
        changed = 1;
    }
    if (changed) b->dirty = 1;
    SetTrue(result);
}

void FnWORKBOOK_NEXT(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    XlmCommands.StepSheet(1);
    SetTrue(result);
}
void FnWORKBOOK_PREV(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    XlmCommands.StepSheet(-1);
    SetTrue(result);
}

void FnWORKBOOK_INSERT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return SetFalse(result);
    u32 type = SheetAt(CurrentBook, b->activeSheet)->type;
    if (XlmGiven(args, argc, 0)) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        const i32 t = XlmTruncate(x);
        type = t == 1 ? SheetWorksheet : t == 2 ? SheetChart : SheetMacro;
    }
    // A chart sheet needs its chart made from a selection, which is the
    // chart commands' work.
    if (type == SheetChart) return SetFalse(result);
    const i32 at = b->sheets.count;
    if (!InsertSheetInCurrentBook(at, nullptr, type, 1, 0)) return SetFalse(result);
    XlmCommands.ActivateSheet(CurrentBook, at);
    SetTrue(result);
}

void FnWORKBOOK_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    for (i32 i = 0; i < 2; ++i)
        if (XlmGiven(args, argc, i)) {
            CoerceValue(&args[i], ValString, ctx);
            if (args[i].tag != ValString) return SetFlowSignal130(result);
        }
    const char16_t* from = XlmGiven(args, argc, 0) ? args[0].text : nullptr;
    const char16_t* to = XlmGiven(args, argc, 1) ? args[1].text : from;
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    if (to == nullptr) return SetTrue(result);
    SetBoolean(result, 1);
    if (XlmCommands.RenameSheet(from, to) < 0) SetFlowSignal130(result);
}

void FnPROTECT_DOCUMENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 contents = 1, ignored = 0;
    if (XlmGiven(args, argc, 0) && !XlmToBool(&args[0], ctx, result, &contents)) return;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &ignored)) return;
    const char16_t* password = nullptr;
    if (XlmGiven(args, argc, 2)) {
        if (!XlmToText(&args[2], ctx, result)) return;
        password = args[2].text;
    }
    for (i32 i = 3; i < 5; ++i)
        if (XlmGiven(args, argc, i) && !XlmToBool(&args[i], ctx, result, &ignored)) return;
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    SetBoolean(result, XlmCommands.ProtectActiveSheet(contents ? 1 : 0, password) ? 1 : 0);
}

void FnAPP_MOVE_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnAPP_MOVE(args, argc, result, ctx);
}
void FnAPP_SIZE_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnAPP_MOVE(args, argc, result, ctx);
}

void FnFULL_SCREEN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 on = 1;
    if (XlmGiven(args, argc, 0) && !XlmToBool(&args[0], ctx, result, &on)) return;
    SetFullScreenOption(on ? 1 : 0);
    Host.RefreshMainWindow();
    SetTrue(result);
}

void FnSAVE_COPY_AS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    if (args[0].text[0] == 0 || BookAt(CurrentBook) == nullptr) return SetFalse(result);
    char16_t* path = nullptr;
    SetWideString(&path, ResolvePathAgainstWorkbook(args[0].text, CurrentBook));
    const i32 saved = path != nullptr && XlmCommands.SaveCopyAs(CurrentBook, path);
    FreeBlock(&path);
    SetBoolean(result, saved ? 1 : 0);
}

void FnCANCEL_COPY(CellValue*, i32, CellValue* result, const EvalContext*) {
    XlmCommands.CancelCopy();
    SetTrue(result);
}

namespace {

// The sheet a sheet command names (activated), or the active one; 0 with
// #VALUE! in result when no sheet has that name.
i32 NamedSheetActivated(CellValue* args, i32 argc, const EvalContext* ctx, CellValue* result, i32* sheet) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) {
        SetFalse(result);
        return 0;
    }
    *sheet = b->activeSheet;
    if (!XlmGiven(args, argc, 0)) return 1;
    if (!XlmToText(&args[0], ctx, result)) return 0;
    *sheet = FindSheetByName(CurrentBook, args[0].text);
    if (*sheet < 0) {
        SetErrValue(result);
        return 0;
    }
    XlmCommands.ActivateSheet(CurrentBook, *sheet);
    return 1;
}

} // namespace

void FnWORKBOOK_DELETE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (!NamedSheetActivated(args, argc, ctx, result, &sheet)) return;
    // The sheet of a running macro stays.
    XlmRunView v;
    if (XlmRunning(&v) && v.book == CurrentBook && v.sheet == sheet) return SetFlowSignal130(result);
    SetBoolean(result, XlmCommands.DeleteActiveSheet() ? 1 : 0);
}

void FnWORKBOOK_HIDE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (!NamedSheetActivated(args, argc, ctx, result, &sheet)) return;
    u32 very = 0;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &very)) return;
    SetBoolean(result, XlmCommands.HideActiveSheet(very ? 2 : 1) ? 1 : 0);
}

void FnWORKBOOK_UNHIDE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return SetFalse(result);
    i32 sheet = -1;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        sheet = SheetArrayFindName(&b->sheets, args[0].text);
        if (sheet < 0) return SetErrValue(result);
    } else {
        for (i32 i = 0; i < b->sheets.count && sheet < 0; ++i)
            if (b->sheets.data[i]->hidden != 0) sheet = i;
        if (sheet < 0) return SetFalse(result);
    }
    if (b->sheets.data[sheet]->hidden == 0) return SetFalse(result);
    XlmCommands.UnhideSheet(CurrentBook, sheet);
    SetTrue(result);
}

namespace {

// ACTIVATE.NEXT and ACTIVATE.PREV: with a workbook name, its next or
// previous visible sheet; without, the next or previous shown workbook.
void StepWindow(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 direction) {
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        const i32 b = ShownBook(args[0].text);
        if (b < 0) return SetFalse(result);
        if (b != CurrentBook) ActivateWorkbook(b);
        XlmCommands.StepSheet(direction);
        return SetTrue(result);
    }
    const i32 n = OpenWorkbooks.count;
    for (i32 step = 1; n > 0 && step < n; ++step) {
        const i32 i = ((CurrentBook + direction * step) % n + n) % n;
        if (IsWorkbookVisible(OpenWorkbooks.data[i])) {
            ActivateWorkbook(i);
            break;
        }
    }
    SetTrue(result);
}

} // namespace

void FnACTIVATE_NEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    StepWindow(args, argc, result, ctx, 1);
}
void FnACTIVATE_PREV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    StepWindow(args, argc, result, ctx, -1);
}
