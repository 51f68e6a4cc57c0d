// InputBox: the typed input box of template 920, and the built-in that
// shows it asking for a number or a text.
#include "macro/library/vb_inputbox.h"

#include <string>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "macro/runtime/screenpaint.h"
#include "macro/runtime/args.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "model/appoptions.h"
#include "model/cellinput.h"
#include "model/coercion.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "resources/inputbox_dialog.h"

namespace {

constexpr char16_t kFormulaError[] = u"There is an error in the formula you entered";
constexpr char16_t kNumberInvalid[] = u"Number is not valid";
constexpr char16_t kTextInvalid[] = u"Text is not valid";
constexpr char16_t kLogicalInvalid[] = u"Logical value is not valid";
constexpr char16_t kArrayInvalid[] = u"Array value is not valid";
constexpr char16_t kReferenceInvalid[] = u"The reference you typed is not valid";

// The message for a value the mask refuses, by the order of the checks.
const char16_t* RefusalAfter(u32 mask) {
    if (mask & 4) return kLogicalInvalid;
    if (mask & 8) return kReferenceInvalid;
    return kArrayInvalid;
}

// Converts v in place to the tag; 0 when the conversion gives an error.
i32 Convert(CellValue* v, u32 tag, const EvalContext* ctx) {
    CoerceValue(v, tag, ctx);
    return v->tag == tag;
}

// The outcome for a value with its kind: null accepts v (possibly
// converted), a text is the message that keeps the dialog open.
const char16_t* Decide(CellValue* v, u32 mask, const char16_t* typed, const EvalContext* ctx) {
    switch (v->tag) {
        case ValNumber:
            if (mask & 1) return nullptr;
            if (mask & 2) {
                if (typed != nullptr)
                    SetString(v, typed);
                else
                    Convert(v, ValString, ctx);
                return nullptr;
            }
            if (mask & 4) return Convert(v, ValBoolean, ctx) ? nullptr : kLogicalInvalid;
            if (mask & 64) return Convert(v, ValArray, ctx) ? nullptr : kArrayInvalid;
            if (mask & 16) {
                SetErrValue(v);
                return nullptr;
            }
            return kReferenceInvalid;
        case ValArray:
            if (mask & 64) return nullptr;
            if (mask & 1) return Convert(v, ValNumber, ctx) ? nullptr : kNumberInvalid;
            if (mask & 2) return Convert(v, ValString, ctx) ? nullptr : kTextInvalid;
            if (mask & 4) return Convert(v, ValBoolean, ctx) ? nullptr : kLogicalInvalid;
            if (mask & 16) {
                Convert(v, ValError, ctx);
                return nullptr;
            }
            return kReferenceInvalid;
        case ValString:
            if (mask & 2) return nullptr;
            if (mask & 1) return Convert(v, ValNumber, ctx) ? nullptr : kNumberInvalid;
            if (mask & 16) {
                SetErrValue(v);
                return nullptr;
            }
            if (mask & 4) return Convert(v, ValBoolean, ctx) ? nullptr : kLogicalInvalid;
            return (mask & 8) ? kReferenceInvalid : kArrayInvalid;
        case ValBoolean:
            if (mask & 4) return nullptr;
            if (mask & 1) return Convert(v, ValNumber, ctx) ? nullptr : kNumberInvalid;
            if (mask & 2) {
                if (typed != nullptr)
                    SetString(v, typed);
                else
                    Convert(v, ValString, ctx);
                return nullptr;
            }
            if (mask & 16) {
                SetErrValue(v);
                return nullptr;
            }
            return (mask & 8) ? kReferenceInvalid : kArrayInvalid;
        case ValError:
            if (mask & 16) return nullptr;
            if (mask & 1) return kNumberInvalid;
            if (typed != nullptr && mask == 2) {
                SetString(v, typed);
                return nullptr;
            }
            if (mask & 2) return kTextInvalid;
            return RefusalAfter(mask);
        default: return nullptr;
    }
}

// Type 0 asks for a formula: the entry's formula text in R1C1 form relative
// to the active cell; a constant becomes the formula of that constant.
const char16_t* FormulaEntry(CellValue* v, const char16_t* text, i32 kind, const FormulaSite& site) {
    const i32 length = i32(wcslen(text));
    if (kind == CellInputNothing || (kind == CellInputText && length > 1 && (text[0] == u'=' || text[0] == 0xFF1D)))
        return kFormulaError;
    if (kind == CellInputFormula) {
        TokenArray tokens{};
        CompileFormula(site, text, 'V', &tokens);
        const i32 made = tokens.tokenBytes > 0;
        if (made)
            SetString(v, FormulaToText(&tokens, {.language = site.language,
                                                 .book = site.book,
                                                 .baseRow = site.row,
                                                 .baseCol = site.column,
                                                 .r1c1Row = site.row,
                                                 .r1c1Col = site.column}));
        InitTokenArray(&tokens);
        return made ? nullptr : kFormulaError;
    }
    std::u16string formula = u"=";
    if (kind == CellInputText) {
        formula += u'"';
        for (const char16_t* p = text; *p != 0; ++p) {
            if (*p == u'"') formula += u'"';
            formula += *p;
        }
        formula += u'"';
    } else {
        formula += text;
    }
    SetString(v, formula.c_str());
    return nullptr;
}

// Checks the typed text against the request; null when accepted (the value
// is in the request's result).
const char16_t* CheckEntry(InputRequest* request, const char16_t* text) {
    ClearValue(&request->result);
    const u32 mask = request->type;
    const i32 book = CurrentBook;
    const Workbook* b = BookAt(book);
    const i32 sheet = b != nullptr ? b->activeSheet : 0;
    i32 row = 0, column = 0;
    if (const SheetGrid* g = b != nullptr ? SheetGridOf(SheetAt(book, sheet)) : nullptr)
        GetActiveCell(g, &row, &column);
    const EvalContext ctx{book, sheet, row, column, 0};
    double number = 0;
    u32 boolean = 0, error = 0;
    const i32 kind = ParseCellInput({CurrentLanguage, book, sheet, row, column, 1}, text,
                                    {.number = &number, .boolean = &boolean, .errorCode = &error});
    CellValue* v = &request->result;
    if (mask == 0) {
        const char16_t* refusal = FormulaEntry(v, text, kind, {CurrentLanguage, book, sheet, row, column, 1});
        if (refusal != nullptr) ClearValue(v);
        return refusal;
    }
    const char16_t* refusal = nullptr;
    const i32 length = i32(wcslen(text));
    switch (kind) {
        case CellInputNothing:
            if (mask & 2)
                SetEmptyString(v);
            else
                refusal = kFormulaError;
            break;
        case CellInputText:
            if (length > 1 && (text[0] == u'=' || text[0] == 0xFF1D))
                refusal = kFormulaError;
            else {
                SetString(v, text);
                refusal = Decide(v, mask, text, &ctx);
            }
            break;
        case CellInputNumber:
            SetNumber(v, number);
            refusal = Decide(v, mask, text, &ctx);
            break;
        case CellInputBoolean:
            SetBoolean(v, boolean);
            refusal = Decide(v, mask, text, &ctx);
            break;
        case CellInputError:
            SetError(v, error);
            refusal = Decide(v, mask, text, &ctx);
            break;
        case CellInputFormula: {
            TokenArray tokens{};
            CompileFormula({CurrentLanguage, book, sheet, 0, 0, 1}, text, 'V', &tokens);
            if (tokens.tokenBytes == 0) {
                refusal = kFormulaError;
            } else {
                CheckEvalStackThenEvaluate(&tokens, v, &ctx);
                if ((v->tag == ValArea || v->tag == ValRefList) && !(mask & 8)) DerefToValueOrArray(v, &ctx);
                refusal = Decide(v, mask, nullptr, &ctx);
            }
            InitTokenArray(&tokens);
            break;
        }
        default: refusal = kFormulaError; break;
    }
    if (refusal != nullptr) ClearValue(v);
    return refusal;
}

} // namespace

INT_PTR InputBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const InputRequest* request = reinterpret_cast<const InputRequest*>(lParam);
            SetWindowLongPtrW(dialog, DWL_USER, lParam);
            SetWindowTextW(dialog, request->title != nullptr ? request->title : u"Input");
            SetDlgItemTextW(dialog, kInputBoxPrompt, request->prompt != nullptr ? request->prompt : u"");
            SetDlgItemTextW(dialog, kInputBoxEdit, request->defaultText != nullptr ? request->defaultText : u"");
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = int(wParam & 0xFFFF);
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            if (id != IDOK) return FALSE;
            InputRequest* request = reinterpret_cast<InputRequest*>(GetWindowLongPtrW(dialog, DWL_USER));
            char16_t text[256];
            GetDlgItemTextW(dialog, kInputBoxEdit, text, 256);
            const char16_t* refusal = CheckEntry(request, text);
            if (refusal != nullptr) {
                Host.ShowMessageOver(dialog, refusal, GetApplicationCaption(), MB_OK);
                return TRUE;
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        default: return FALSE;
    }
}

i32 RunInputBox(HWND owner, InputRequest* request) {
    PaintMacroChangesNow();
    if (FindDialogTemplate(kInputBoxDialog) == nullptr) PlatformRegisterDialogTemplate(&inputbox_dialog::kTemplate);
    WaitCursorPause pause;
    return DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kInputBoxDialog), owner, InputBoxDlgProc,
                           reinterpret_cast<LPARAM>(request)) == IDOK;
}

void VbInputBox(MacroContext* context) {
    static const char16_t* const names[] = {u"Prompt", u"Title", u"Default", u"XPos", u"YPos", u"HelpFile", u"Context"};
    MacroToken slots[7];
    if (!FetchMacroArgs(context, 1, 7, names, slots) || context->pendingError != 0) return;
    InputRequest request{};
    request.type = 3;
    if (!MacroValueToString(context, slots[0], &request.prompt) ||
        !MacroValueToString(context, slots[1], &request.title) ||
        !MacroValueToString(context, slots[2], &request.defaultText)) {
        ClearInputRequest(&request);
        return;
    }
    if (!RunInputBox(context->ownerWindow, &request)) SetBoolean(&request.result, 0);
    switch (request.result.tag) {
        case ValNumber: PushDouble(context, MacroTypeDouble, MacroTypeDouble, request.result.number); break;
        case ValString:
            PushString(context, MacroTypeString, request.result.text != nullptr ? request.result.text : u"");
            break;
        case ValBoolean: PushString(context, MacroTypeString, u""); break;
        default: PushDouble(context, MacroTypeDouble, MacroTypeDouble, 0); break;
    }
    ClearInputRequest(&request);
}
