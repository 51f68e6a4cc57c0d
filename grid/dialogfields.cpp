// Dialog control helpers and reference fields; the rules are in the header.
#include "grid/dialogfields.h"

#include "formula/compiler.h"
#include "formula/syntaxcheck.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "platform/window.h"

namespace {

// Gives dialogs access to their controls and turns typed references into tokens and back.
// ReadReferenceField fetches the control's text, lets ParseReferenceField check the syntax,
// compile it and test that it evaluates to a reference, and reports a refusal; DlgRefText goes the
// other way. Parsing works on the current workbook, so its active sheet is the one a reference
// without a sheet name belongs to.
constexpr LONG_PTR kKeepFocus = 2;
// Sizes of a whole token including its id byte, so equality with tokenBytes means that nothing
// follows.
constexpr i32 kNameTokenBytes = 5;
constexpr i32 kExternalNameTokenBytes = 7;

// One tName or tNameX token and nothing else.
i32 IsLoneName(const TokenArray* t) {
    if (t->extraBytes != 0 || t->tokenBytes <= 0) return 0;
    // Just the low five bits are compared, so ids that differ in the upper three count as the same
    // token.
    const u8 id = t->bytes.data[0] & 0x1F;
    if (id == (tName & 0x1F)) return t->tokenBytes == kNameTokenBytes;
    if (id == (tNameX & 0x1F)) return t->tokenBytes == kExternalNameTokenBytes;
    return 0;
}

} // namespace

i32 ShowDlgItem(HWND dialog, int id, i32 show) {
    HWND c = GetDlgItem(dialog, id);
    return c != nullptr ? i32(ShowWindow(c, show ? SW_SHOW : SW_HIDE)) : 0;
}

i32 EnableDlgItem(HWND dialog, int id, i32 enable) {
    HWND c = GetDlgItem(dialog, id);
    return c != nullptr ? i32(EnableWindow(c, enable ? TRUE : FALSE)) : 0;
}

i32 SetDlgItemCheck(HWND dialog, int id, i32 checked) {
    return i32(SendDlgItemMessageW(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0));
}

i32 IsDlgItemChecked(HWND dialog, int id) {
    return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

i32 GetDlgItemTextLength(HWND dialog, int id) {
    HWND c = GetDlgItem(dialog, id);
    return c != nullptr ? i32(GetWindowTextLengthW(c)) : 0;
}

i32 GetDlgItemTextAlloc(HWND dialog, int id, char16_t** text) {
    const i32 n = GetDlgItemTextLength(dialog, id);
    // A missing control reports length 0 and is treated like an empty one.
    if (n <= 0) {
        FreeBlock(text);
        return 1;
    }
    // The extra character is for the terminator: four characters need 10 bytes.
    if (!ReallocBlock(text, u32(n + 1) * u32(sizeof(char16_t)))) return 0;
    GetWindowTextW(GetDlgItem(dialog, id), *text, n + 1);
    return 1;
}

const char16_t* DlgRefText(const TokenArray* tokens) {
    if (tokens == nullptr || tokens->tokenBytes == 0) return u"";
    const char16_t* text = Engine.FormulaToText(
        tokens, {.language = CurrentLanguage, .book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals});
    return text != nullptr ? text : u"";
}

i32 ParseReferenceField(i32 language, const char16_t* text, TokenArray* out, i32 allowNames) {
    InitTokenArray(out);
    if (text == nullptr) return 1;
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    const i32 sheet = b->activeSheet;
    // U+FF1D is the full-width equals sign; one leading sign of either kind is dropped.
    const char16_t* body = text[0] == u'=' || text[0] == u'\uFF1D' ? text + 1 : text;
    const i32 length = i32(wcslen(body));
    // The checker has to reach the end of the text; any other position it returns refuses the
    // field.
    if (length == 0 ||
        CheckFormulaSyntax({language, CurrentBook, sheet, 0, 0, 1}, body, 0, length, 1, nullptr) != length)
        return 0;
    TokenArray tokens{};
    CompileFormula(FormulaSite{language, CurrentBook, sheet, 0, 0, 1}, body, 'R', &tokens);
    i32 ok = 0;
    if (tokens.tokenBytes > 0) {
        if (allowNames && IsLoneName(&tokens)) {
            ok = 1;
        } else {
            SheetSpan span{};
            Area area{};
            if (EvalTokensToReference({CurrentBook, sheet, 0, 0}, &tokens, &span, &area)) {
                const Sheet* target = SheetAt(span.book, span.firstSheet);
                ok = target != nullptr && IsGridSheetType(target->type);
            }
        }
    }
    // out was emptied at the start, so the swap leaves tokens empty; after a refusal out stays
    // empty and the next line clears the rejected tokens.
    if (ok) SwapTokenArrays(out, &tokens);
    InitTokenArray(&tokens);
    return ok;
}

i32 ReadReferenceField(i32 language, HWND dialog, int id, TokenArray* out, i32 allowNames) {
    char16_t* text = nullptr;
    if (!GetDlgItemTextAlloc(dialog, id, &text)) return 0;
    const i32 ok = ParseReferenceField(language, text, out, allowNames);
    FreeBlock(&text);
    if (ok) return 1;
    Host.ShowMessageOver(dialog, u"Reference is not valid", u"Gridmoor", MB_OK);
    SetWindowLongPtrW(dialog, DWL_MSGRESULT, kKeepFocus);
    return 0;
}

const char16_t* FormatUnsigned(u32 value) {
    static char16_t buffer[12];
    char16_t digits[12];
    i32 n = 0;
    // Digits come out lowest first, and the loop runs at least once so that 0 gives "0". The
    // largest value has 10 digits, which with the terminator fits the 12 places.
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (i32 i = 0; i < n; ++i) buffer[i] = digits[n - 1 - i];
    buffer[n] = 0;
    return buffer;
}
