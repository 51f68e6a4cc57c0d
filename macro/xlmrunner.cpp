// The macro-sheet runner and the ON.SHEET macros.
#include "macro/xlmrunner.h"

#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "formula/lexer_builtinnames.h"
#include "macro/run.h"
#include "macro/xlmstack.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "model/sheetinsert.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// The text "[file name]sheet" (or "[file name]" without a sheet) into out.
static void BookSheetText(char16_t* out, i32 capacity, const Workbook* b, const char16_t* sheet) {
    i32 n = 0;
    // Adds text while one place stays free for the terminator, so a long name is cut off instead
    // of running past the end of out. A null text adds nothing.
    auto put = [&](const char16_t* t) {
        for (; t != nullptr && *t != 0 && n < capacity - 1; ++t) out[n++] = *t;
    };
    put(u"[");
    put(PathFileName(b->fileName));
    put(u"]");
    put(sheet);
    out[n] = 0;
}

void RunOnSheetMacros(i32 kind) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || b->sheets.count == 0 || AppUiState.onSheetHooks.count == 0) return;
    const Sheet* s = ActiveSheetOf(b);
    char16_t withSheet[320];
    char16_t bookOnly[300];
    BookSheetText(withSheet, 320, b, s != nullptr ? s->name : nullptr);
    BookSheetText(bookOnly, 300, b, nullptr);
    const XlmSheetHookArray* hooks = &AppUiState.onSheetHooks;
    const XlmSheetHook* match = nullptr;
    // The most specific hook wins, whatever the order of registration; within one pass the first
    // in the list wins. For sheet Data in Book1.xls, a hook on "[Book1.xls]Data" beats one on
    // "[Book1.xls]", which beats one without a sheet name.
    for (i32 pass = 0; pass < 3 && match == nullptr; ++pass) {
        for (i32 i = 0; i < hooks->count; ++i) {
            const XlmSheetHook* h = hooks->data[i];
            if (static_cast<i32>(h->activate) != kind) continue;
            const i32 empty = h->sheetName == nullptr || h->sheetName[0] == 0;
            if ((pass == 0 && !empty && _wcsicmp(h->sheetName, withSheet) == 0) ||
                (pass == 1 && !empty && _wcsicmp(h->sheetName, bookOnly) == 0) || (pass == 2 && empty)) {
                match = h;
                break;
            }
        }
    }
    // No caller is passed, so the macro receives #REF! as its argument.
    if (match != nullptr) RunMacroByReferenceText(match->macroRef, match->bookPath, match->registeringSheet, nullptr);
}

// The runner evaluates its cells through this pointer, except when the stack runs low: then it
// calls CheckEvalStackThenEvaluate directly to get the guard's message.
i32 (*XlmEvaluateCell)(const TokenArray* tokens, CellValue* result,
                       const EvalContext* ctx) = CheckEvalStackThenEvaluate;

// UpdateWindow paints the invalid part of the window at once. Without it the changes would wait
// for the message loop, which gets no turn while the runner goes from cell to cell.
void RepaintIfMacroEcho() {
    if (XlmCallStack.frames.count > 0 && IsXlmEcho(&XlmCallStack) && MainWindow != nullptr) UpdateWindow(MainWindow);
}

// "Text\n<cell>\nContinue?" with OK and Cancel; 1 when the user goes on.
static i32 AskContinueAtCell(const char16_t* pattern, const XlmFrame* f) {
    const Area cell = {f->row, f->row, f->column, f->column};
    const char16_t* ref = FormatReferenceText(f->book, f->sheet, &cell, RefTextA1 | RefTextBookAndSheet, 0, 0);
    char16_t text[700];
    FormatPatternText(text, 700, pattern, 0, ref);
    // Every answer other than Cancel counts as going on.
    return ShowAppMessage(text, MB_OKCANCEL) != IDCANCEL;
}

// A macro cell's new value can be seen only if its sheet is the active one of the current workbook
// and shows values, not formulas. In the other cases no repaint is requested.
static void InvalidateMacroCell(const XlmFrame* f) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || f->book != CurrentBook || f->sheet != b->activeSheet) return;
    const SheetGrid* g = SheetGridOf(SheetAt(f->book, f->sheet));
    if (g == nullptr || GetShowFormulas(g)) return;
    Host.InvalidateGridRect();
}

// The tag is tested first because the signal pointer may be read only when the value holds a
// signal.
static i32 IsSignal(const CellValue* v, u32 kind) { return v->tag == ValFlowSignal && v->signal->kind == kind; }

// The frame's book, sheet, row and column serve as the program counter: each turn of the loop
// evaluates that cell, stores its value and then steps down or follows a signal. When evaluating a
// cell starts another macro, this function runs again with a frame of its own, while the flags and
// the return value in XlmCallStack are shared by all levels.
void RunXlmMacro(const XlmMacroCall& call, CellValue* result) {
    const i32 book = call.at.book;
    const i32 quiet = call.quiet;
    // The macros of a workbook whose macros may not run (declined, or open
    // only in the background) run nothing, whoever asks: a shortcut key,
    // an ON.* registration made before, a formula.
    if (!WorkbookMacrosMayRun(BookAt(book))) {
        SetErrNA(result);
        return;
    }
    // Only the outermost run resets the shared flags and shows the busy cursor; a nested run must
    // leave its callers' settings alone. The value starts as #N/A, which is what a return hands
    // back if nothing else was put there.
    if (XlmCallStack.frames.count == 0) {
        StartOutermostXlmRun(&XlmCallStack, quiet);
        SetErrNA(&XlmCallStack.value);
        XlmCallStack.word = 0;
        if (!quiet) Host.SetBusyCursor(1);
    }
    XlmFrame* f = NewXlmFrame();
    if (f == nullptr || !XlmFrameArrayAppend(&XlmCallStack.frames, f)) {
        // The list did not take the frame, so it is freed here. FreeXlmFrame accepts a null frame,
        // so a failed allocation can take the same path.
        FreeXlmFrame(&f);
        SetErrNA(result);
        // With no frame on the stack this was the outermost run, which must take back the busy
        // cursor it set above.
        if (XlmCallStack.frames.count == 0 && !quiet) Host.SetBusyCursor(0);
        return;
    }
    CopyValue(&f->argument, call.argumentValue);
    f->book = book;
    f->sheet = call.at.sheet;
    f->row = call.at.row;
    f->column = call.at.column;
    f->arguments = call.arguments;
    f->argumentCount = call.argumentCount;
    // This stays the result when the run ends without a return or a signal, for example by running
    // past the last stored cell.
    SetErrNA(result);
    i32 aborted = 0;
    for (;;) {
        // The grid is looked up afresh on each turn, because a jump may have moved the frame to
        // another sheet or workbook.
        SheetGrid* g = SheetGridOf(SheetAt(f->book, f->sheet));
        if (g == nullptr) break;
        i32 index = 0;
        const i32 found = FindCellIndex(&g->cells, f->row, f->column, &index);
        if (!found && index >= g->cells.count) break; // nothing stored at or after the position
        Cell* c = found ? g->cells.data[index] : nullptr;
        // Blank cells and constants are stepped over without being evaluated, so they may stand
        // between the formulas of a macro. The last row ends the run.
        if (c == nullptr || !CellHasFormula(c)) {
            if (f->row >= MaxRow) break;
            ++f->row;
            continue;
        }
        // Marks the cell as being calculated for as long as its formula is evaluated; CalcDone
        // replaces the mark before the new value is stored.
        c->calcState = CalcRunning;
        const EvalContext ctx = {f->book, f->sheet, f->row, f->column, IsInArrayFormula(g, f->row, f->column)};
        CellValue v = {};
        // A macro that calls itself without end stops once, at the cell
        // where the stack runs low: the guard shows its message and every
        // level of the run ends, instead of each level meeting the guard
        // again on its next cell.
        const i32 lowStack = StackBytesLeft() < StackGuardMargin;
        if (lowStack || !XlmEvaluateCell(CellTokens(c), &v, &ctx)) {
            if (lowStack) {
                CheckEvalStackThenEvaluate(CellTokens(c), &v, &ctx);
                c->calcState = CalcDone;
                // The cell takes the outcome of the guarded evaluation, and v leaves with the old
                // value, which is cleared next.
                SwapValues(&c->value, &v);
            }
            ClearValue(&v);
            ClearValue(result);
            // The calling level, if there is one, receives this signal as the value of its own
            // cell and ends through the default case below.
            SetFlowSignal129(result);
            aborted = 1;
            break;
        }
        // Only a jump of kind 128 marks the cell it lands on as re-entered.
        f->jumpBySignal128 = 0;
        // The evaluation may have changed the grid (a macro writes cells).
        g = SheetGridOf(SheetAt(f->book, f->sheet));
        // The old cell pointer must not be used after the evaluation, so the cell is found again.
        // If it or its grid is gone, the run ends with #N/A.
        c = g != nullptr ? FindCell(g, f->row, f->column) : nullptr;
        if (c == nullptr) {
            ClearValue(&v);
            break;
        }
        // References are replaced by what they refer to before the value is stored, and an empty
        // result becomes 0. Signals are left as they are for the switch below.
        if (v.tag != ValFlowSignal) DerefToValueOrArray(&v, &ctx);
        if (v.tag == ValEmpty) SetZero(&v);
        c->calcState = CalcDone;
        i32 ends = 0;
        i32 advance = 1;
        // An error signal becomes a plain #VALUE! here, so it is later stored like any other value
        // and the macro goes on in the next row. The user is asked only while the error trap is
        // on; on Cancel the cell keeps the error and the callers get the same signal as after a
        // halt.
        if (IsSignal(&v, FlowError)) {
            SetErrValue(&v);
            if (IsXlmErrorTrap(&XlmCallStack) && !AskContinueAtCell(u"Macro error at cell\n%s\nContinue?", f)) {
                SwapValues(&c->value, &v);
                ClearValue(result);
                SetFlowSignal1(result);
                ClearValue(&v);
                break;
            }
        }
        // The high bit of GetAsyncKeyState says that the key is down at this moment.
        if (IsXlmCancelKey(&XlmCallStack) && (GetAsyncKeyState(VK_ESCAPE) & 0x8000)) {
            MSG msg;
            // Waiting key messages are removed first; otherwise the Escape still in the queue
            // could answer the message box before the user sees it.
            while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
            }
            if (!AskContinueAtCell(u"Macro interrupted at cell\n%s\nContinue?", f)) {
                ClearValue(&v);
                SetErrNA(&c->value);
                ClearValue(result);
                SetFlowSignal1(result);
                break;
            }
        }
        if (v.tag == ValFlowSignal) {
            // The signal is copied because v is cleared before the switch reads the kind and the
            // operands.
            const FlowSignal s = *v.signal;
            ClearValue(&v);
            switch (s.kind) {
                case FlowHalt:
                    if (IsXlmHalt(&XlmCallStack)) {
                        ClearXlmHalt(&XlmCallStack);
                        SetTrue(&c->value);
                    }
                    ClearValue(result);
                    SetFlowSignal1(result);
                    ends = 1;
                    break;
                case FlowJump:
                case 128: {
                    SheetSpan span = {f->book, 0, 0, 0};
                    // The signal's extern-sheet index belongs to the workbook
                    // of the running cell.
                    // operand words 2 to 4: sheet, row, column.
                    if (!ResolveExternSheet(static_cast<i32>(s.operands[2]), &span)) {
                        // A target that cannot be resolved does not stop the macro: the cell shows
                        // #REF! and, as advance is still 1, the next row runs.
                        ClearValue(&c->value);
                        SetErrRef(&c->value);
                        break;
                    }
                    // The jumping cell gets its TRUE before the frame moves on; c still points to
                    // that cell, not to the target.
                    ClearValue(&c->value);
                    SetTrue(&c->value);
                    f->book = span.book;
                    f->sheet = span.firstSheet;
                    f->row = static_cast<i32>(s.operands[3]);
                    f->column = static_cast<i32>(s.operands[4]);
                    f->jumpBySignal128 = s.kind == 128;
                    // The target cell itself must run next. A jump to row 9 continues at row 9,
                    // where a step down would skip it and start at row 10.
                    advance = 0;
                    break;
                }
                case FlowReturn:
                    ClearValue(result);
                    // The first operand counts further levels to leave. With 2, the caller
                    // receives signal 8 with 1; with 0, the macro ends here and hands over its
                    // value.
                    if (s.operands[0] > 0) {
                        SetFlowSignal8(result, s.operands[0] - 1);
                    } else {
                        // The return value is moved out, and #N/A takes its place so that a later
                        // return of another level does not hand back this one again.
                        SwapValues(result, &XlmCallStack.value);
                        ClearValue(&XlmCallStack.value);
                        SetErrNA(&XlmCallStack.value);
                    }
                    if (IsXlmHalt(&XlmCallStack)) {
                        ClearXlmHalt(&XlmCallStack);
                        ClearValue(&c->value);
                        SetTrue(&c->value);
                    }
                    ends = 1;
                    break;
                case 16:
                case 64:
                    ClearValue(&c->value);
                    SetTrue(&c->value);
                    // The position stays, so the next turn evaluates the frame's current cell once
                    // more.
                    advance = 0;
                    break;
                default:
                    // A signal of another kind (an aborted nested run) would
                    // make the cell run again and again: the macro ends.
                    ClearValue(result);
                    // The signal is handed on unchanged, so that the calling run can end on it
                    // too.
                    SetFlowSignal(result, s);
                    ends = 1;
                    break;
            }
        } else {
            // The swap moves the new value into the cell without a copy and leaves the old one in
            // v to be cleared.
            SwapValues(&c->value, &v);
            ClearValue(&v);
        }
        if (!ends && advance) {
            if (f->row >= MaxRow)
                ends = 1;
            else
                ++f->row;
        }
        InvalidateMacroCell(f);
        if (!quiet) RepaintIfMacroEcho();
        if (ends) break;
    }
    if (!aborted) InvalidateMacroCell(f);
    // Nested runs have already removed their own frames, so the last one belongs to this run.
    // After this line f must not be used.
    XlmFrameArrayDelete(&XlmCallStack.frames, XlmCallStack.frames.count - 1);
    if (XlmCallStack.frames.count == 0 && !quiet) Host.SetBusyCursor(0);
}

i32 ResolveMacroCell(i32 book, i32 sheet, const TokenArray* tokens, i32* macroBook, i32* macroSheet, Area* macroArea) {
    if (tokens == nullptr || tokens->tokenBytes == 0) return 0;
    const EvalContext ctx = {book, sheet, 0, 0, 0};
    CellValue v = {};
    if (!CheckEvalStackThenEvaluate(tokens, &v, &ctx)) {
        ClearValue(&v);
        return 0;
    }
    i32 ok = 0;
    // A plain area carries no sheet of its own and is taken to lie on the sheet given by the
    // caller. A reference list names its sheet through an index, and only its first area and first
    // sheet count.
    if (v.tag == ValArea) {
        *macroBook = book;
        *macroSheet = sheet;
        *macroArea = *v.area;
        ok = 1;
    } else if (v.tag == ValRefList && v.refs->areas.count > 0) {
        SheetSpan span = {book, 0, 0, 0};
        if (ResolveExternSheet(static_cast<i32>(v.refs->externSheet), &span)) {
            *macroBook = span.book;
            *macroSheet = span.firstSheet;
            *macroArea = *v.refs->areas.data[0];
            ok = 1;
        }
    }
    ClearValue(&v);
    // The output values are set even when the sheet turns out not to be a macro sheet, so callers
    // must go by the return value.
    return ok && IsMacroSheetAt(*macroBook, *macroSheet);
}

void RunMacroFormula(const TokenArray* tokens, const EvalContext* context, const CellValue* argumentValue) {
    CellValue result = {};
    i32 mb = 0, ms = 0;
    Area area = {};
    if (ResolveMacroCell(context->workbook, context->sheet, tokens, &mb, &ms, &area)) {
        RunXlmMacro({.at = {mb, ms, area.firstRow, area.firstColumn}, .argumentValue = argumentValue}, &result);
        ClearValue(&result);
        return;
    }
    const Workbook* b = BookAt(context->workbook);
    const ByteBuf* t = &tokens->bytes;
    // A formula that is nothing but one name takes 5 bytes: the token id and a 32-bit index
    // counted from 1. Index 1 means names.data[0], and 0 becomes -1 and is rejected.
    if (b != nullptr && tokens->tokenBytes == 5 && tokens->extraBytes == 0 && TokenBaseId(t->data[0]) == tName) {
        const i32 index = static_cast<i32>(TokGetU32(t, 1)) - 1;
        if (index >= 0 && index < b->names.count) {
            StrBuf buffer = {};
            const char16_t* text = BuiltinNameText(b->names.data[index]->name, &buffer, CurrentLanguage);
            const i32 ran = MacroEvents.RunMacroByName(MainWindow, context->workbook, text, 0, argumentValue);
            // The buffer is released only after the run, because text may point into it.
            StrBufClear(&buffer, 1);
            if (ran) return;
        }
    }
    const char16_t* formula = FormulaToText(tokens, {.language = CurrentLanguage,
                                                     .book = context->workbook,
                                                     .baseRow = context->row,
                                                     .baseCol = context->column,
                                                     .flags = FormulaTextA1});
    // The 40 extra characters cover the fixed part of the message, 30 characters, and the
    // terminator. A formula of 10 characters needs 41 and gets 50.
    const i32 capacity = static_cast<i32>(wcslen(formula)) + 40;
    char16_t* text = nullptr;
    if (!AllocBlock(&text, static_cast<u32>(capacity) * sizeof(char16_t))) return;
    FormatPatternText(text, capacity, u"Macro reference is not valid:\n%s", 0, formula);
    ShowAppMessage(text, MB_OK);
    FreeBlock(&text);
}

void RunAutoOpenMacro(const TokenArray* tokens, i32 book, i32 sheet, const char16_t* fileName) {
    const EvalContext ctx = {book, sheet, 0, 0, 0};
    CellValue argument = {};
    SetString(&argument, fileName);
    RunMacroFormula(tokens, &ctx, &argument);
    ClearValue(&argument);
}

void RunMacroByReferenceText(const char16_t* macroText, const char16_t* bookName, const char16_t* sheetName,
                             const MacroSheetCell* caller) {
    if (macroText == nullptr || bookName == nullptr) return;
    // A workbook not open yet is opened in the background by the shell.
    if (FindWorkbookByName(&OpenWorkbooks, bookName) < 0 && !Host.OpenWorkbookFile(bookName, 0, 0, 1, 0, nullptr))
        return;
    // The index is looked up again because the workbook may have been opened just now.
    i32 book = FindWorkbookByName(&OpenWorkbooks, bookName);
    if (book < 0) return;
    i32 sheet = FindSheetByName(book, sheetName);
    i32 macroBook = book, macroSheet = sheet;
    Area area = {};
    const i32 length = static_cast<i32>(wcslen(macroText));
    i32 externSheet = -1;
    ParsedReference ref;
    // The text counts as a cell reference only if the parser consumes all of it; anything else is
    // looked up as a defined name.
    if (ParseQualifiedReference(macroText, 0, length, {.book = book}, &externSheet, &ref) == length) {
        area = ref.area;
        if (externSheet >= 0) {
            SheetSpan span = {book, 0, 0, 0};
            if (!ResolveExternSheet(externSheet, &span)) return;
            macroBook = span.book;
            macroSheet = span.firstSheet;
        }
        if (!IsMacroSheetAt(macroBook, macroSheet)) return;
    } else {
        StrBuf code = {};
        const DefinedName* n = nullptr;
        const Workbook* b = BookAt(book);
        for (i32 i = 0; b != nullptr && i < b->names.count && n == nullptr; ++i) {
            const DefinedName* d = b->names.data[i];
            // Names are compared in the current language and without regard to case, and the first
            // match ends the search.
            if (d->name != nullptr && _wcsicmp(BuiltinNameText(d->name, &code, CurrentLanguage), macroText) == 0) n = d;
        }
        StrBufClear(&code, 1);
        // A name's formula needs some sheet to be evaluated on, so an unknown sheet name falls
        // back to the first sheet.
        if (n == nullptr || !ResolveMacroCell(book, sheet < 0 ? 0 : sheet, &n->formula, &macroBook, &macroSheet, &area))
            return;
    }
    CellValue argument = {};
    if (caller != nullptr) {
        // The index is made for the macro's workbook, since the reference will be resolved from
        // there and not from the caller's workbook.
        SheetSpan span = {macroBook, caller->book, caller->sheet, caller->sheet};
        i32 index = -1;
        if (GetExternSheetForSpan(&span, &index)) {
            SetEmptyRefList(&argument, static_cast<u32>(index));
            const Area cell = {caller->row, caller->row, caller->column, caller->column};
            AreaArrayAppendCopy(&argument.refs->areas, &cell);
        } else {
            SetErrRef(&argument);
        }
    } else {
        SetErrRef(&argument);
    }
    CellValue result = {};
    RunXlmMacro({.at = {macroBook, macroSheet, area.firstRow, area.firstColumn}, .argumentValue = &argument}, &result);
    ClearValue(&result);
    ClearValue(&argument);
}
