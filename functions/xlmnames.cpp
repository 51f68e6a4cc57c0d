// Names, values, references and the user: SET.NAME, SET.VALUE, EVALUATE,
// REFTEXT, TEXTREF, SINGLE, RTD, ALERT, and CALL, which loads no foreign
// code here.
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "functions/names.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/memory.h"
#include "model/definedname.h"
#include "model/host.h"
#include "functions/xlm.h"
#include "platform/handle.h"
#include "platform/process.h"
#include "functions/xlmhost.h"
#include "model/formularecords.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/syntaxcheck.h"
#include "foundation/locale.h"
#include "model/appoptions.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbookopen.h"
#include "formula/recalc.h"
#include "model/reftext.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

void FnSET_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    char16_t buffer[256];
    i32 local = 0, empty = 0;
    const char16_t* name = XlmNamePart(args[0].text, ctx, &local, &empty, buffer, 256);
    if (name == nullptr) return SetErrName(result);
    if (!empty) {
        CellValue none = {};
        DefineNameFromValue(ctx->workbook, ctx->sheet, name, argc >= 2 ? &args[1] : &none, ctx,
                            {.scope = local ? ctx->sheet : -1});
    }
    SetTrue(result);
}

void FnSET_VALUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    if (args[0].tag == ValRefList && args[0].refs->areas.count != 1) return SetErrRef(result);
    SheetSpan span{};
    Area area{};
    if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
    if (!IsMacroSheetAt(span.book, span.firstSheet)) return SetFlowSignal130(result);
    CellValue value = {};
    if (argc >= 2) CopyValue(&value, &args[1]);
    if (value.tag == ValFlowSignal) {
        ClearValue(&value);
        return SetFlowSignal130(result);
    }
    if (value.tag == ValEmpty) SetZero(&value);
    SetValuesInArea(span.book, span.firstSheet, &area, &value, ctx);
    ClearValue(&value);
    SetTrue(result);
}

void FnEVALUATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    const char16_t* text = args[0].text;
    i32 start = 0;
    while (text[start] == u' ') ++start;
    const i32 end = i32(wcslen(text));
    const i32 stop = CheckFormulaSyntax({CurrentLanguage, ctx->workbook, ctx->sheet, ctx->row, ctx->column, 1}, text,
                                        start, end, 1, nullptr);
    if (stop != end || start == end) return CopyValue(result, &args[0]);
    TokenArray tokens = {};
    CompileFormula({CurrentLanguage, ctx->workbook, ctx->sheet, ctx->row, ctx->column, 1}, text + start, 'R', &tokens);
    ClearValue(result);
    if (tokens.tokenBytes == 0 || !CheckEvalStackThenEvaluate(&tokens, result, ctx)) {
        ClearValue(result);
        SetErrValue(result);
    }
    ByteBufClear(&tokens.bytes, 1);
}

void FnREFTEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 a1 = 0;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &a1)) return;
    if (argc < 1) return SetErrRef(result);
    SheetSpan span{};
    Area area{};
    if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
    const i32 flags = (a1 ? RefTextA1 : 0) | (args[0].tag == ValRefList ? RefTextBookAndSheet : 0);
    SetString(result, FormatReferenceText(span.book, span.firstSheet, &area, flags, 0, 0));
}

void FnTEXTREF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    u32 a1 = 0;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &a1)) return;
    CellValue v = {};
    CopyValue(&v, &args[0]);
    TextToReference(&v, ctx, i32(a1));
    SwapValues(result, &v);
    ClearValue(&v);
}

void FnSINGLE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || args[0].tag == ValEmpty) return SetErrNA(result);
    CopyValue(result, &args[0]);
    DerefToValueOrArray(result, ctx);
    if (result->tag == ValEmpty) SetZero(result);
}

void FnRTD(CellValue*, i32, CellValue* result, const EvalContext*) { SetErrNA(result); }

void FnALERT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || args[0].tag == ValError) return SetFlowSignal130(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    double type = 2;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &type)) return;
    if (XlmGiven(args, argc, 2) && !XlmToText(&args[2], ctx, result)) return;
    const i32 t = XlmTruncate(type);
    const u32 flags = t == 1 ? 0x21u : t == 2 ? 0x40u : 0x30u;
    SetBoolean(result, ShowAppMessage(args[0].text, flags) == IDOK ? 1 : 0);
}

namespace {

// The name part and scope of a name text for the active workbook and
// sheet; null when the text is no valid name or names another sheet.
const char16_t* ActiveNamePart(const char16_t* text, char16_t* buffer, i32 capacity, i32* scope) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return nullptr;
    const EvalContext active{CurrentBook, b->activeSheet, 0, 0, 0};
    i32 local = 0, empty = 0;
    const char16_t* name = XlmNamePart(text, &active, &local, &empty, buffer, capacity);
    if (name == nullptr || empty) return nullptr;
    *scope = local ? b->activeSheet : -1;
    return name;
}

} // namespace

void FnDEFINE_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    char16_t buffer[256];
    i32 scope = -1;
    const char16_t* name = ActiveNamePart(args[0].text, buffer, 256, &scope);
    if (name == nullptr) return SetFalse(result);
    const Workbook* b = BookAt(CurrentBook);
    CellValue value = {};
    if (XlmGiven(args, argc, 1)) {
        CopyValue(&value, &args[1]);
    } else if (const SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, b->activeSheet))) {
        SetAreaValue(&value, &g->selection);
    }
    double ignored = 0;
    u32 hidden = 0, local = 0;
    u16 shortcut = 0;
    if (XlmGiven(args, argc, 2) && !XlmToNumber(&args[2], ctx, result, &ignored)) return ClearValue(&value);
    if (XlmGiven(args, argc, 3)) {
        if (!XlmToText(&args[3], ctx, result)) return ClearValue(&value);
        shortcut = args[3].text[0];
    }
    if (XlmGiven(args, argc, 4) && !XlmToBool(&args[4], ctx, result, &hidden)) return ClearValue(&value);
    if (XlmGiven(args, argc, 5) && !XlmToNumber(&args[5], ctx, result, &ignored)) return ClearValue(&value);
    if (XlmGiven(args, argc, 6) && !XlmToBool(&args[6], ctx, result, &local)) return ClearValue(&value);
    if (local) scope = b->activeSheet;
    const EvalContext active{CurrentBook, b->activeSheet, 0, 0, 0};
    DefineNameFromValue(CurrentBook, b->activeSheet, name, &value, &active,
                        {.scope = scope, .shortcut = shortcut, .hidden = i32(hidden), .parseAsFormula = 1});
    ClearValue(&value);
    SetTrue(result);
}

void FnDELETE_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    char16_t buffer[256];
    i32 scope = -1;
    const char16_t* name = ActiveNamePart(args[0].text, buffer, 256, &scope);
    if (name == nullptr) return SetFalse(result);
    DefineName(CurrentBook, BookAt(CurrentBook)->activeSheet, name, nullptr, {.scope = scope});
    SetTrue(result);
}

void FnCALCULATION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetTrue(result);
    double x = 0;
    if (!XlmToNumber(&args[0], ctx, result, &x)) return;
    const i32 type = XlmTruncate(x);
    if (type == 1 || type == 2) {
        CalculationManual = 0;
        CalculateAllWorkbooks(1);
    } else if (type == 3) {
        CalculationManual = 1;
    } else {
        return SetErrValue(result);
    }
    SetTrue(result);
}

void FnDEREF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || (args[0].tag != ValRefList && args[0].tag != ValArea)) return SetErrRef(result);
    CopyValue(result, &args[0]);
    DerefReference(result, ctx);
}

void FnABSREF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrRef(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    if (args[1].tag != ValRefList && args[1].tag != ValArea) return SetErrRef(result);
    const Area base = args[1].tag == ValArea          ? *args[1].area
                      : args[1].refs->areas.count > 0 ? *args[1].refs->areas.data[0]
                                                      : Area{};
    const char16_t* text = args[0].text;
    const i32 end = i32(wcslen(text));
    ParsedReference ref;
    const RefReadOptions r1c1{
        .book = ctx->workbook, .a1Style = 0, .baseRow = base.firstRow, .baseColumn = base.firstColumn};
    if (ParseQualifiedReference(text, 0, end, r1c1, nullptr, &ref) != end) return SetErrValue(result);
    Area area = ref.area;
    if (args[1].tag == ValArea) return SetAreaValue(result, &area);
    SetEmptyRefList(result, args[1].refs->externSheet);
    AreaArrayAppendCopy(&result->refs->areas, &area);
}

void FnNAMES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 book = CurrentBook;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        book = FindWorkbookByName(&OpenWorkbooks, args[0].text);
    }
    double type = 1;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &type)) return;
    const char16_t* match = nullptr;
    if (XlmGiven(args, argc, 2)) {
        if (!XlmToText(&args[2], ctx, result)) return;
        match = args[2].text;
    }
    const Workbook* b = BookAt(book);
    const i32 t = XlmTruncate(type);
    if (b == nullptr || t < 1 || t > 3) return SetErrValue(result);
    GrowArray<char16_t*> names{};
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        // The hidden names that stand for newer functions are the formula
        // engine's, not the user's.
        if (n->name == nullptr || n->formula.tokenBytes == 0 || IsFutureFunctionName(n)) continue;
        const i32 hidden = IsDefinedNameHidden(n);
        if ((t == 1 && hidden) || (t == 2 && !hidden)) continue;
        if (n->scope != 0 && n->scope != b->activeSheet + 1) continue;
        StrBuf shown = {};
        const char16_t* text = BuiltinNameText(n->name, &shown, CurrentLanguage);
        i32 keep = match == nullptr || WildcardMatch(match, text);
        for (i32 k = 0; keep && k < names.count; ++k)
            if (_wcsicmp(names.data[k], text) == 0) keep = 0;
        char16_t* copy = nullptr;
        if (keep && SetWideString(&copy, text) && !GrowArrayAppend(&names, copy)) FreeBlock(&copy);
        StrBufClear(&shown, 1);
    }
    // Sorted by code units: upper case before lower case.
    for (i32 i = 1; i < names.count; ++i)
        for (i32 k = i; k > 0 && wcscmp(names.data[k], names.data[k - 1]) < 0; --k) {
            char16_t* swap = names.data[k];
            names.data[k] = names.data[k - 1];
            names.data[k - 1] = swap;
        }
    XlmSetTextRow(result, names.data, names.count);
    for (i32 i = 0; i < names.count; ++i) FreeBlock(&names.data[i]);
    GrowArrayRelease(&names);
}

void FnMESSAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    u32 on = 0;
    if (!XlmToBool(&args[0], ctx, result, &on)) return;
    if (XlmGiven(args, argc, 1) && !XlmToText(&args[1], ctx, result)) return;
    FreeBlock(&AppUiState.statusBar.text);
    if (on) SetWideString(&AppUiState.statusBar.text, XlmGiven(args, argc, 1) ? args[1].text : u"");
    Host.ShowStatusBarText(AppUiState.statusBar.text);
    Host.RefreshMainWindow();
    SetTrue(result);
}

// RELREF(reference, rel_to_ref): the R1C1 text of reference relative to
// the first cell of rel_to_ref.
void FnRELREF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrRef(result);
    SheetSpan span{}, baseSpan{};
    Area area{}, base{};
    if (!XlmReferenceArea(&args[0], ctx, &span, &area, result) ||
        !XlmReferenceArea(&args[1], ctx, &baseSpan, &base, result))
        return;
    if (span.book != baseSpan.book || span.firstSheet != baseSpan.firstSheet || span.lastSheet != baseSpan.lastSheet)
        return SetErrRef(result);
    const i32 relative = RefFirstRowRelative | RefFirstColRelative | RefLastRowRelative | RefLastColRelative;
    SetString(result,
              FormatReferenceText(span.book, span.firstSheet, &area, relative, base.firstRow, base.firstColumn));
}

// INPUT(message_text, type_num, title_text, default, x_pos, y_pos, help_ref):
// the input box; FALSE when cancelled.
void FnINPUT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    XlmRunView v;
    if (XlmRunning(&v) && v.flags != nullptr && (*v.flags & XlmQuiet) != 0) return SetFalse(result);
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) return;
    double type = ValString;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &type)) return;
    const i32 t = XlmTruncate(type);
    if ((t & 32) != 0 || t >= 96) return SetFlowSignal130(result);
    if (XlmGiven(args, argc, 2) && !XlmToText(&args[2], ctx, result)) return;
    if (XlmGiven(args, argc, 3) && !XlmToText(&args[3], ctx, result)) return;
    InputRequest request{};
    request.prompt = const_cast<char16_t*>(args[0].text);
    request.type = u32(t < 0 ? 0 : t);
    request.title = XlmGiven(args, argc, 2) ? const_cast<char16_t*>(args[2].text) : nullptr;
    SetWideString(&request.defaultText, XlmGiven(args, argc, 3) ? args[3].text : u"");
    if (XlmCommands.ShowInputBox(&request))
        SwapValues(result, &request.result);
    else
        SetFalse(result);
    // Prompt and title are the arguments' own texts.
    request.prompt = nullptr;
    request.title = nullptr;
    ClearInputRequest(&request);
}

void FnSEND_KEYS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const i32 hasText = XlmGiven(args, argc, 0);
    if (hasText && !XlmToText(&args[0], ctx, result)) return;
    u32 wait = 0;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &wait)) return;
    XlmCommands.SendKeys(hasText ? args[0].text : u"", i32(wait));
    SetTrue(result);
}

// EXEC(program_text, window_num): starts a program without a shell, as
// the user allowed for the workbook; the process id, or #VALUE! when it
// cannot be started or was not allowed.  The program part is the text up
// to the first blank, or a quoted part (a doubled quote inside stands for
// one); what follows the one blank after it is split into the program's
// arguments.
void FnEXEC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) return;
    if (XlmGiven(args, argc, 1)) {
        double window = 0;
        if (!XlmToNumber(&args[1], ctx, result, &window)) return;
        const i32 w = XlmTruncate(window);
        if (w < 1 || w > 3) return SetFlowSignal130(result);
    }
    const char16_t* text = args[0].text;
    auto isQuote = [](char16_t c) { return c == u'"' || c == 0x201D; };
    auto isBlank = [](char16_t c) { return c == u' ' || c == 0x3000; };
    StrBuf program = {};
    i32 at = 0;
    if (isQuote(text[0])) {
        for (at = 1; text[at] != 0; ++at) {
            if (isQuote(text[at])) {
                if (!isQuote(text[at + 1])) {
                    ++at;
                    break;
                }
                ++at; // a doubled quote
            }
            StrBufAppendN(&program, &text[at], 1);
        }
    } else {
        while (text[at] != 0 && !isBlank(text[at])) StrBufAppendN(&program, &text[at++], 1);
    }
    if (isBlank(text[at])) ++at;
    char16_t* arguments = nullptr;
    SetWideString(&arguments, text + at);
    PROCESS_INFORMATION info{};
    const i32 started =
        program.count > 0 && XlmCommands.AllowForeignCode(ctx->workbook) == ForeignCodeAllowed &&
        CreateProcessW(StrBufCStr(&program), arguments, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info);
    FreeBlock(&arguments);
    StrBufClear(&program, 1);
    if (!started) return SetErrValue(result);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    SetNumber(result, double(info.dwProcessId));
}
