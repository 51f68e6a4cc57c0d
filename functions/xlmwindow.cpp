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
#include "formula/recalc.h"
#include "model/workbookopen.h"
#include "foundation/shellservices.h"
#include "model/eventsink.h"
#include "model/sheetgrid.h"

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
    // Both checks come before any activation, so a failed call leaves the current workbook and
    // sheet as they were. A hidden sheet counts as not found.
    if (s < 0 || b->sheets.data[s]->hidden) return 0;
    if (book != CurrentBook) ActivateWorkbook(book);
    XlmCommands.ActivateSheet(book, s);
    return 1;
}

} // namespace

// Text without a leading "[" is tried as a workbook name first and then as a sheet of the current
// workbook, so a workbook wins when both have the name. Text such as [Book1]Sheet2 names both.
void FnACTIVATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    const char16_t* text = args[0].text;
    if (text[0] != u'[') {
        const i32 b = ShownBook(text);
        // A background workbook ends the search here; its name is not tried as a sheet name.
        if (b == -2) return SetFlowSignal130(result);
        if (b >= 0) {
            ActivateWorkbook(b);
            return SetTrue(result);
        }
        return ActivateNamedSheet(CurrentBook, text) ? SetTrue(result) : SetFlowSignal130(result);
    }
    const char16_t* close = wcschr(text + 1, u']');
    // The buffer holds 259 units and the terminator, so a longer name is refused before the copy.
    // For [Book1]Sheet2 the bracket is at index 6, n is 5, and the sheet name starts at close + 1.
    if (close == nullptr || close - text - 1 >= 260) return SetFlowSignal130(result);
    char16_t name[260];
    const i32 n = i32(close - text - 1);
    for (i32 i = 0; i < n; ++i) name[i] = text[1 + i];
    name[n] = 0;
    const i32 b = ShownBook(name);
    if (b < 0) return SetFlowSignal130(result);
    return ActivateNamedSheet(b, close + 1) ? SetTrue(result) : SetFlowSignal130(result);
}

// No window state is changed: this and the next two commands only refresh the main window and
// report TRUE.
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
    // The numbers are converted only so that a bad argument returns its own error; with good ones
    // the command still ends in signal 130.
    for (i32 i = 0; i < 2; ++i)
        if (XlmGiven(args, argc, i) && !XlmToNumber(&args[i], ctx, result, &x)) return;
    SetFlowSignal130(result);
}
void FnAPP_SIZE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnAPP_MOVE(args, argc, result, ctx);
}

void FnAPP_TITLE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The conversion comes before the old caption is freed, so a bad argument leaves the title
    // alone.
    if (XlmGiven(args, argc, 0) && !XlmToText(&args[0], ctx, result)) return;
    FreeBlock(&AppUiState.applicationCaption);
    // Omitted or empty text sets no new caption, and the title update below then runs without one.
    if (XlmGiven(args, argc, 0) && args[0].text[0] != 0) SetWideString(&AppUiState.applicationCaption, args[0].text);
    UpdateMainWindowTitle();
    SetTrue(result);
}

void FnBEEP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double tone = 0;
    if (XlmGiven(args, argc, 0)) {
        CoerceValue(&args[0], ValNumber, ctx);
        // An argument that is no number ends in signal 130 here, not in its own error as with
        // XlmToNumber.
        if (args[0].tag != ValNumber) return SetFlowSignal130(result);
        tone = args[0].number;
    }
    const i32 t = XlmTruncate(tone);
    // The tone is truncated first, so 3.7 picks 0x30 and 4.2 picks 0x40; any other value, and an
    // omitted tone, gives 0.
    MessageBeep(t == 3 ? 0x30 : t == 4 ? 0x40 : 0);
    SetTrue(result);
}

void FnWORKBOOK_ACTIVATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnACTIVATE(args, argc, result, ctx);
}

void FnNEW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    // The tag is looked at before any conversion, so the text "3" is a template path while the
    // number 3 is a type.
    const i32 templatePath = XlmGiven(args, argc, 0) && args[0].tag == ValString;
    if (XlmGiven(args, argc, 0) && !templatePath) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        type = XlmTruncate(x);
        // Type 0 is kept for an omitted argument, so a given 0 is refused with #N/A.
        if (type < 1 || type > 7) return SetErrNA(result);
    }
    if (XlmGiven(args, argc, 1)) {
        double x = 0;
        if (!XlmToNumber(&args[1], ctx, result, &x)) return;
        // The test runs on the truncated value: 3.9 and -0.5 pass, 4 and -1 give #N/A.
        if (XlmTruncate(x) < 0 || XlmTruncate(x) > 3) return SetErrNA(result);
    }
    u32 add = 0;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &add)) return;
    // A template is opened by the open flow as a new untitled workbook.
    if (templatePath) {
        // A relative template path is resolved against the workbook of the calling formula, which
        // need not be the current one.
        char16_t* path = XlmFilePath(args[0].text, ctx->workbook);
        const i32 opened = path != nullptr && Host.OpenWorkbookFile(path, 0, 1, 0, 0, nullptr);
        FreeBlock(&path);
        return SetBoolean(result, opened ? 1 : 0);
    }
    if (type == 2 || type == 6 || type == 7) return;
    // This must be read before CreateWorkbook, because the lines after it take CurrentBook to be
    // the new workbook.
    const Workbook* before = BookAt(CurrentBook);
    const i32 fromMacroSheet = before != nullptr && IsMacroSheetAt(CurrentBook, before->activeSheet);
    if (!CreateWorkbook(nullptr, 1)) return SetFalse(result);
    // Without a type, the new workbook gets a macro sheet only when the command was run with a
    // macro sheet active.
    if (type == 3 || type == 4 || (type == 0 && fromMacroSheet)) {
        // The old sheet count is the index of the appended sheet, which becomes the active one
        // only when the insert succeeded.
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
        // The flag lets the open flow tell an explicit "do not update", such as 0 or 2, from an
        // omitted argument; update is 0 in both cases.
        linksGiven = 1;
        update = XlmTruncate(x) == 1 || XlmTruncate(x) == 3;
    }
    const char16_t* separator = nullptr;
    // The second unit stays 0, so custom is a terminated string of at most one character.
    char16_t custom[2] = {0, 0};
    if (XlmGiven(args, argc, 3)) {
        double x = 0;
        if (!XlmToNumber(&args[3], ctx, result, &x)) return;
        // The custom character is read only when a delimiter number is given, but then for every
        // number, so an error in it ends the call even for type 1.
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
                // Type 6 needs a character from the ninth argument; without one the call gives
                // #VALUE! and opens nothing.
                if (custom[0] == 0) return SetErrValue(result);
                separator = custom;
                break;
            default: return SetErrValue(result);
        }
    }
    // The path is allocated after the last argument check, so the early returns above have nothing
    // to free.
    char16_t* path = XlmFilePath(args[0].text, ctx->workbook);
    const i32 opened = path != nullptr && Host.OpenWorkbookFile(path, 0, 1, linksGiven, update, separator);
    FreeBlock(&path);
    SetBoolean(result, opened ? 1 : 0);
}

void FnSAVE(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    SetBoolean(result, XlmCommands.SaveBook(CurrentBook) ? 1 : 0);
}

namespace {

// SAVE.AS and SAVE.AS?: the path (null: the workbook's own) and the
// file-format number (-1: its own type) from the arguments, then the save
// or the Save As dialog.
void SaveAs(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    char16_t* path = nullptr;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        // Empty text is refused rather than read as an omitted path, which would save under the
        // workbook's own name.
        if (args[0].text[0] == 0) return SetFlowSignal130(result);
        path = XlmFilePath(args[0].text, ctx->workbook);
        if (path == nullptr) return SetFalse(result);
    }
    i32 format = -1;
    if (XlmGiven(args, argc, 1)) {
        double x = 0;
        if (!XlmToNumber(&args[1], ctx, result, &x)) {
            // The path is already allocated here, so this early return has to free it. XlmToNumber
            // has put the error in result.
            FreeBlock(&path);
            return;
        }
        format = XlmTruncate(x);
    }
    const i32 saved = dialog ? XlmCommands.SaveAsDialog(CurrentBook, path, format)
                             : XlmCommands.SaveBookAs(CurrentBook, path, format);
    FreeBlock(&path);
    // Both save calls answer in three ways: negative becomes signal 130, 0 becomes FALSE, and a
    // positive number becomes TRUE.
    if (saved < 0) return SetFlowSignal130(result);
    SetBoolean(result, saved ? 1 : 0);
}

} // namespace

void FnSAVE_AS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SaveAs(args, argc, result, ctx, 0);
}
void FnSAVE_AS_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SaveAs(args, argc, result, ctx, 1);
}

void FnSUMMARY_INFO(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    // All five arguments are converted before a property is touched, so an error in the fifth
    // leaves the first four unchanged.
    for (i32 i = 0; i < 5; ++i)
        if (XlmGiven(args, argc, i) && !XlmToText(&args[i], ctx, result)) return;
    if (b == nullptr) return SetFalse(result);
    i32 changed = 0;
    for (i32 i = 0; i < 5; ++i) {
        // An omitted argument keeps its property and an empty text clears it: with "Budget",
        // nothing and "", the first is set, the second kept and the third cleared.
        if (!XlmGiven(args, argc, i)) continue;
        FreeBlock(&b->properties[i]);
        if (args[i].text[0] != 0) SetWideString(&b->properties[i], args[i].text);
        changed = 1;
    }
    // One given argument is enough to mark the workbook changed, even when the new text equals the
    // old.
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
    // Without an argument the new sheet takes the type of the active one, so on a chart sheet the
    // command ends in FALSE below.
    u32 type = SheetAt(CurrentBook, b->activeSheet)->type;
    if (XlmGiven(args, argc, 0)) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        const i32 t = XlmTruncate(x);
        // After truncation 1 is a worksheet and 2 a chart; every other number, 0 and negatives
        // included, gives a macro sheet.
        type = t == 1 ? SheetWorksheet : t == 2 ? SheetChart : SheetMacro;
    }
    // A chart sheet needs its chart made from a selection, which is the
    // chart commands' work.
    if (type == SheetChart) return SetFalse(result);
    // The sheet goes after the last one. With three sheets at 0 to 2 it lands at 3, the index
    // activated below.
    const i32 at = b->sheets.count;
    if (!InsertSheetInCurrentBook(at, nullptr, type, 1, 0)) return SetFalse(result);
    XlmCommands.ActivateSheet(CurrentBook, at);
    SetTrue(result);
}

void FnWORKBOOK_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    for (i32 i = 0; i < 2; ++i)
        if (XlmGiven(args, argc, i)) {
            // The conversion is written out here because a bad name must end in signal 130, where
            // XlmToText would return the error itself.
            if (args[i].tag != ValError) CoerceValue(&args[i], ValString, ctx);
            if (args[i].tag != ValString) return SetFlowSignal130(result);
        }
    const char16_t* from = XlmGiven(args, argc, 0) ? args[0].text : nullptr;
    // A missing new name falls back to the old one, so to is null only when neither name was
    // given; that case reports TRUE without a rename.
    const char16_t* to = XlmGiven(args, argc, 1) ? args[1].text : from;
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    if (to == nullptr) return SetTrue(result);
    SetBoolean(result, 1);
    // Only a negative answer counts as failure. An answer of 0 keeps the TRUE set above, unlike in
    // the dialog form of this command.
    if (XlmCommands.RenameSheet(from, to) < 0) SetFlowSignal130(result);
}

// The five properties and the changed mark come back when the Properties
// dialog is cancelled; the result stays that of SUMMARY.INFO.
void FnSUMMARY_INFO_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    char16_t* before[5] = {};
    const u32 dirty = b != nullptr ? b->dirty : 0;
    // The properties are copied, not just pointed to, because FnSUMMARY_INFO frees the old blocks
    // when it writes new texts.
    for (i32 i = 0; b != nullptr && i < 5; ++i)
        if (b->properties[i] != nullptr) SetWideString(&before[i], b->properties[i]);
    FnSUMMARY_INFO(args, argc, result, ctx);
    // The dialog is shown only after a boolean result. When an argument was an error no property
    // has changed, so there is nothing to put back.
    if (b != nullptr && result->tag == ValBoolean && !XlmCommands.PropertiesDialog()) {
        for (i32 i = 0; i < 5; ++i) {
            FreeBlock(&b->properties[i]);
            // The copy now belongs to the workbook; clearing before[i] keeps the loop at the end
            // from freeing it a second time.
            b->properties[i] = before[i];
            before[i] = nullptr;
        }
        // This comes back as it was, so a workbook that already had changes stays marked after a
        // cancel.
        b->dirty = dirty;
    }
    // Frees the copies that were not handed back, which is all of them when the dialog was
    // accepted or never shown.
    for (char16_t*& t : before) FreeBlock(&t);
}

void FnWORKBOOK_NAME_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    for (i32 i = 0; i < 2; ++i)
        if (XlmGiven(args, argc, i)) {
            if (args[i].tag != ValError) CoerceValue(&args[i], ValString, ctx);
            if (args[i].tag != ValString) return SetFlowSignal130(result);
        }
    if (BookAt(CurrentBook) == nullptr) return SetFalse(result);
    const char16_t* from = XlmGiven(args, argc, 0) ? args[0].text : nullptr;
    const char16_t* to = XlmGiven(args, argc, 1) ? args[1].text : from;
    // The names only go into the dialog. Its answer has three cases: negative is signal 130, 0 is
    // FALSE, and a positive number is TRUE.
    const i32 done = XlmCommands.RenameSheetDialog(from, to);
    if (done < 0) return SetFlowSignal130(result);
    SetBoolean(result, done ? 1 : 0);
}

void FnFIND_FILE_Q(CellValue*, i32, CellValue* result, const EvalContext*) {
    SetBoolean(result, XlmCommands.OpenFileCommand() ? 1 : 0);
}

// FILE.CLOSE(save_logical, route_logical): the run ends when the workbook
// that holds the running macro is closed.
void FnFILE_CLOSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 mode = 0;
    if (XlmGiven(args, argc, 0)) {
        u32 save = 0;
        if (!XlmToBool(&args[0], ctx, result, &save)) return;
        // Mode 0 means the macro gave no choice, 1 means close without saving, and 2 means save
        // first.
        mode = save ? 2 : 1;
    }
    if (BookAt(CurrentBook) == nullptr) return SetFlowSignal130(result);
    // This is asked before the close, because afterwards CurrentBook may no longer stand for the
    // workbook that was closed.
    const i32 running = MacroEvents.XlmStackHoldsBook(CurrentBook);
    const i32 closed = XlmCommands.CloseCurrentBook(mode);
    if (closed && running) return SetFlowSignal129(result);
    // A workbook kept open (its save wrote nothing, a question cancelled)
    // is the macro's failure.
    SetBoolean(result, closed ? 1 : 0);
}

namespace {

// The text arguments of the file dialogs: null when not given; 0 with the
// result set when one converts to an error.
i32 DialogTexts(CellValue* args, i32 argc, const EvalContext* ctx, CellValue* result, i32 count, const char16_t** out) {
    // The pointers in out lead into the argument slots and are not copies, so they must be used
    // before the slots change. out needs room for count entries.
    for (i32 i = 0; i < count; ++i) {
        out[i] = nullptr;
        if (!XlmGiven(args, argc, i)) continue;
        if (!XlmToText(&args[i], ctx, result)) return 0;
        out[i] = args[i].text;
    }
    return 1;
}

// An omitted index gives 1. A given one is truncated and passed on without a range check, so the
// dialog call receives 0 or a negative number as it is.
i32 FilterIndex(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, i32* index) {
    *index = 1;
    if (!XlmGiven(args, argc, i)) return 1;
    double x = 0;
    if (!XlmToNumber(&args[i], ctx, result, &x)) return 0;
    *index = XlmTruncate(x);
    return 1;
}

} // namespace

// OPEN.DIALOG(file_filter, button_text, title, filter_index).
void FnOPEN_DIALOG(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t[3];
    i32 index = 1;
    // The first failing conversion stops both helpers through the short circuit and leaves its
    // error in result, so no dialog appears.
    if (!DialogTexts(args, argc, ctx, result, 3, t) || !FilterIndex(args, argc, 3, ctx, result, &index)) return;
    // The dialog takes the title before the filter, the reverse of the macro's order, and fills
    // result itself. The button text in t[1] is converted but not passed on.
    XlmCommands.OpenFileDialog(t[2], t[0], index, result);
}

// SAVE.DIALOG(init_filename, title, button_text, file_filter, filter_index).
void FnSAVE_DIALOG(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t[4];
    i32 index = 1;
    if (!DialogTexts(args, argc, ctx, result, 4, t) || !FilterIndex(args, argc, 4, ctx, result, &index)) return;
    // The macro's order is rearranged here too: file name, filter, index, then title. The button
    // text is t[2], which is only converted.
    XlmCommands.SaveFileDialog(t[0], t[3], index, t[1], result);
}

void FnOPTIONS_CALCULATION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (XlmGiven(args, argc, 0)) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        const i32 type = XlmTruncate(x);
        // Types 1 and 2 are handled alike: manual mode is switched off and all workbooks are
        // calculated at once. Type 3 only switches manual mode on.
        if (type == 1 || type == 2) {
            CalculationManual = 0;
            CalculateAllWorkbooks(1);
        } else if (type == 3) {
            CalculationManual = 1;
        } else {
            return SetErrValue(result);
        }
    }
    SetTrue(result);
}

void FnOPTIONS_EDIT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 on = 0;
    // The positions are zero-based, and each setting is stored as soon as its argument converts.
    // An error in a later argument therefore leaves the earlier settings changed.
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToBool(&args[0], ctx, result, &on)) return;
        SetEditDirectlyInCell(i32(on));
    }
    if (XlmGiven(args, argc, 3)) {
        if (!XlmToBool(&args[3], ctx, result, &on)) return;
        SetMoveAfterReturn(i32(on));
    }
    if (XlmGiven(args, argc, 8)) {
        double x = 0;
        if (!XlmToNumber(&args[8], ctx, result, &x)) return;
        const i32 direction = XlmTruncate(x);
        // The macro counts directions from 1 to 4 and the setting from 0 to 3, so 2 is stored as
        // 1. A number outside that range is ignored and the result is still TRUE.
        if (direction >= 1 && direction <= 4) SetMoveAfterReturnDirection(direction - 1);
    }
    SetTrue(result);
}

void FnOPTIONS_GENERAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (XlmGiven(args, argc, 6)) {
        if (!XlmToText(&args[6], ctx, result)) return;
        // The old name is freed only after the new text has converted. Empty text brings back the
        // name from OwnerName, whose block then belongs to AppUiState and is freed by the next
        // change.
        FreeBlock(&AppUiState.userName);
        if (args[6].text[0] != 0)
            SetWideString(&AppUiState.userName, args[6].text);
        else
            AppUiState.userName = XlmCommands.OwnerName();
    }
    if (XlmGiven(args, argc, 7)) {
        if (!XlmToText(&args[7], ctx, result)) return;
        // An empty font name is skipped, so the present font stays.
        if (args[7].text[0] != 0) SetFontName(args[7].text);
    }
    double x = 0;
    if (XlmGiven(args, argc, 8)) {
        if (!XlmToNumber(&args[8], ctx, result, &x)) return;
        const i32 size = XlmTruncate(x);
        // The size is truncated first, so 409.9 passes as 409 and 0.5 is refused as 0. A refusal
        // shows the message and then ends in signal 130.
        if (size < 1 || size > 409) {
            ShowAppMessage(u"Font size must be between 1 and 409 points", MB_OK);
            return SetFlowSignal130(result);
        }
        // The size is kept in twentieths of a point: 11 points are stored as 220.
        FontSize = size * 20;
    }
    if (XlmGiven(args, argc, 11)) {
        if (!XlmToNumber(&args[11], ctx, result, &x)) return;
        const i32 count = XlmTruncate(x);
        if (count < 1 || count > 255) return SetFlowSignal130(result);
        // The count is stored in the application state and also handed to the command host, so the
        // two have to be changed together.
        AppUiState.newSheetCount = count;
        XlmCommands.SetNewSheetCount(count);
    }
    SetTrue(result);
}

// OPTIONS.VIEW: the positions the program has a setting for, each a
// boolean; the sheet options only on a grid sheet.
void FnOPTIONS_VIEW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    // g is null without a workbook and on a sheet that has no grid; the grid options in the loop
    // are then skipped.
    SheetGrid* g = b != nullptr ? SheetGridOf(SheetAt(CurrentBook, b->activeSheet)) : nullptr;
    struct Option {
        i32 position;
        u32 gridBit;
    };
    // clang-format off
    static constexpr Option kOptions[] = {
        {0, 0}, {1, 0}, {6, GridShowFormulas}, {7, GridShowGridlines}, {9, GridShowHeaders}, {11, GridShowZeros},
        {12, 0}, {13, 0}, {14, 0},
    };
    // clang-format on
    i32 applied = 0;
    for (const Option& o : kOptions) {
        if (!XlmGiven(args, argc, o.position)) continue;
        u32 on = 0;
        // This leaves the loop, not the function, so the options before the bad argument stay
        // applied and the refresh below still runs for them.
        if (!XlmToBool(&args[o.position], ctx, result, &on)) break;
        if (o.gridBit != 0) {
            if (g == nullptr) continue;
            // Only the bit of this option is set or cleared; the other bits of the grid's options
            // stay.
            g->options = on ? g->options | o.gridBit : g->options & ~o.gridBit;
        } else if (o.position == 0) {
            AppUiState.bandWords[2] = on;
        } else if (o.position == 1) {
            AppUiState.statusBar.shown = on;
        } else if (b != nullptr) {
            // Positions 12 to 14 map to entries 0 to 2, so 13 picks the vertical scroll bar. A new
            // position in this range needs its flag in the same order.
            u32* flags[] = {&b->hScrollBar, &b->vScrollBar, &b->sheetTabs};
            *flags[o.position - 12] = on;
        } else {
            continue;
        }
        applied = 1;
    }
    if (applied) {
        // The workbook is marked changed by every applied option, including those at positions 0
        // and 1 that are stored in the application state.
        if (b != nullptr) b->dirty = 1;
        if (g != nullptr) Host.InvalidateGridRect();
        Host.RefreshMainWindow();
        Host.UpdateStatusSummary();
        Host.RefreshDrawingObjects();
    }
    // An error copied in by XlmToBool must survive, so TRUE is written only when result holds
    // none.
    if (result->tag != ValError) SetTrue(result);
}

void FnPROTECT_DOCUMENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // An omitted first argument means protect, so a call without arguments switches protection on.
    u32 contents = 1, ignored = 0;
    if (XlmGiven(args, argc, 0) && !XlmToBool(&args[0], ctx, result, &contents)) return;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &ignored)) return;
    const char16_t* password = nullptr;
    if (XlmGiven(args, argc, 2)) {
        if (!XlmToText(&args[2], ctx, result)) return;
        password = args[2].text;
    }
    // These two arguments, like the second one, are converted only so that an error in them ends
    // the call before protection changes.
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
    // Called without an argument, the command turns full screen on.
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
    // A relative path is resolved against the current workbook, which is the one being copied, and
    // not against the formula's workbook as in OPEN and SAVE.AS.
    char16_t* path = XlmFilePath(args[0].text, CurrentBook);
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
    // Without a name the active sheet is used and nothing needs activating.
    if (!XlmGiven(args, argc, 0)) return 1;
    if (!XlmToText(&args[0], ctx, result)) return 0;
    *sheet = FindSheetByName(CurrentBook, args[0].text);
    if (*sheet < 0) {
        SetErrValue(result);
        return 0;
    }
    // The delete and hide commands act on the active sheet, so the named one has to be activated
    // first. It stays active even when the command then fails.
    XlmCommands.ActivateSheet(CurrentBook, *sheet);
    return 1;
}

} // namespace

void FnWORKBOOK_DELETE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (!NamedSheetActivated(args, argc, ctx, result, &sheet)) return;
    // The sheet of a running macro stays.
    XlmRunView v;
    // Workbook and sheet must both match the running macro. The check needs the index found above,
    // so a named sheet has already been activated when it refuses.
    if (XlmRunning(&v) && v.book == CurrentBook && v.sheet == sheet) return SetFlowSignal130(result);
    SetBoolean(result, XlmCommands.DeleteActiveSheet() ? 1 : 0);
}

void FnWORKBOOK_HIDE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (!NamedSheetActivated(args, argc, ctx, result, &sheet)) return;
    u32 very = 0;
    // The sheet is already active by now, so an error in this argument leaves it activated but not
    // hidden.
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &very)) return;
    // Level 2 is the stronger hiding asked for by a TRUE second argument, and level 1 the plain
    // one.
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
        // Without a name the first hidden sheet in sheet order is taken, whichever level it was
        // hidden with; the search stops as soon as sheet is set.
        for (i32 i = 0; i < b->sheets.count && sheet < 0; ++i)
            if (b->sheets.data[i]->hidden != 0) sheet = i;
        if (sheet < 0) return SetFalse(result);
    }
    // This matters for a named sheet: one that is already visible gives FALSE, while an unknown
    // name has given #VALUE! above.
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
        // Unknown and background workbooks both give FALSE here, where ACTIVATE would end in
        // signal 130.
        if (b < 0) return SetFalse(result);
        // StepSheet takes no workbook, so the named one has to be made current before the step.
        if (b != CurrentBook) ActivateWorkbook(b);
        XlmCommands.StepSheet(direction);
        return SetTrue(result);
    }
    const i32 n = OpenWorkbooks.count;
    // The steps run from 1 to n - 1, so each other workbook is tried once and the search never
    // comes back to the current one.
    for (i32 step = 1; n > 0 && step < n; ++step) {
        // A remainder in C++ keeps the sign of the dividend, so n is added before the second one.
        // With n = 3, workbook 0 and direction -1, the first step gives -1, then 2, the last
        // workbook.
        const i32 i = ((CurrentBook + direction * step) % n + n) % n;
        if (IsWorkbookVisible(OpenWorkbooks.data[i])) {
            ActivateWorkbook(i);
            break;
        }
    }
    // The result is TRUE even when no other workbook is visible and nothing was activated.
    SetTrue(result);
}

} // namespace

void FnACTIVATE_NEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    StepWindow(args, argc, result, ctx, 1);
}
void FnACTIVATE_PREV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    StepWindow(args, argc, result, ctx, -1);
}
