// The Data Validation pages.
#include "dialogs/validation.h"

#include <string>

#include "dialogs/dialogcommon.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/cellinput.h"
#include "model/numfmt.h"
#include "model/lexer_number.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/propsheet.h"
#include "platform/wcrt.h"
#include "resources/validation_dialog.h"
#include "resources/validation_texts.h"

namespace {

// Three property pages edit one ValidationRule, whose pointer each page reads from its window's
// user data. A page fills its controls from the rule in WM_INITDIALOG and stores them back on
// PSN_KILLACTIVE. The Settings page works on a copy and replaces the rule only when the criteria
// pass; otherwise it shows a message and keeps the page open. Formulas are compiled at the active
// cell and turned back into text at the active cell too. Combo box positions serve directly as the
// rule's numbers, so the order of the texts must match them.
const char16_t* Text(int i) { return kValidationTexts.At(CurrentLanguage, i); }

// These are both the rule's type values and the positions in the Allow list, which InitSettings
// fills with eight texts in this order.
enum : u32 { kAny, kWhole, kDecimal, kList, kDate, kTime, kLength, kCustom };

ValidationRule* RuleOf(HWND page) { return reinterpret_cast<ValidationRule*>(GetWindowLongPtrW(page, GWL_USERDATA)); }

std::u16string ItemText(HWND page, int id) {
    char16_t* text = GetDlgItemTextAlloc(page, id);
    std::u16string s = text != nullptr ? text : u"";
    FreeBlock(&text);
    return s;
}

// The old text goes first. An empty string or a failed allocation returns without storing a new
// one, and the page init functions show a null text as an empty field.
void StoreText(char16_t** slot, const std::u16string& s) {
    FreeBlock(slot);
    if (s.empty() || !AllocBlock(slot, (s.size() + 1) * sizeof(char16_t))) return;
    s.copy(*slot, s.size());
    (*slot)[s.size()] = 0;
}

// The count texts must follow one another from first on, because entry k stands for the value k.
void Fill(HWND page, int id, int first, int count, i32 selected) {
    SendDlgItemMessageW(page, id, CB_RESETCONTENT, 0, 0);
    for (int k = 0; k < count; ++k)
        SendDlgItemMessageW(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(first + k)));
    SendDlgItemMessageW(page, id, CB_SETCURSEL, WPARAM(selected), 0);
}

// No selection reads as 0, the first entry, so callers get a usable value without testing for -1.
i32 Selected(HWND page, int id) {
    const LRESULT at = SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0);
    return at < 0 ? 0 : i32(at);
}

// The labels of the two criteria for the type and operator (0 none).
void CriterionLabels(u32 type, u32 op, int* first, int* second) {
    *first = *second = 0;
    if (type == kList) *first = kVtSource;
    if (type == kCustom) *first = kVtFormulaLabel;
    // These types have no operator, so op must not reach the switch; a list keeps just its source
    // label and a custom rule just its formula label.
    if (type == kAny || type == kList || type == kCustom) return;
    int lo = kVtMinimum, hi = kVtMaximum, eq = kVtValue;
    if (type == kDate) lo = kVtStartDate, hi = kVtEndDate, eq = kVtDateLabel;
    if (type == kTime) lo = kVtStartTime, hi = kVtEndTime, eq = kVtTimeLabel;
    if (type == kLength) eq = kVtLength;
    // Operators 0 and 1 take two bounds, the others one. A date rule with operator 0 gets the
    // start and end labels, with 2 the single date label, with 4 the start label and with 5 the
    // end label.
    switch (op) {
        case 0:
        case 1: *first = lo, *second = hi; break;
        case 2:
        case 3: *first = eq; break;
        case 4:
        case 6: *first = lo; break;
        default: *first = hi; break;
    }
}

// Fields are only hidden here, not emptied, and keep what was typed. ReadSettings must therefore
// decide by type and operator which of them to read.
void ShowCriteria(HWND page) {
    const u32 type = u32(Selected(page, kDvAllow)), op = u32(Selected(page, kDvOperator));
    int first = 0, second = 0;
    CriterionLabels(type, op, &first, &second);
    const i32 ops = type != kAny && type != kList && type != kCustom;
    ShowDlgItem(page, kDvDataLabel, ops);
    ShowDlgItem(page, kDvOperator, ops);
    ShowDlgItem(page, kDvFirstLabel, first != 0);
    ShowDlgItem(page, kDvFirst, first != 0);
    ShowDlgItem(page, kDvSecondLabel, second != 0);
    ShowDlgItem(page, kDvSecond, second != 0);
    if (first != 0) SetDlgItemTextW(page, kDvFirstLabel, Text(first));
    if (second != 0) SetDlgItemTextW(page, kDvSecondLabel, Text(second));
    EnableDlgItem(page, kDvIgnoreBlank, type != kAny);
    ShowDlgItem(page, kDvDropdown, type == kList);
}

// With no book or grid the place falls back to sheet, row and column 0, so callers need no test of
// their own.
FormulaSite ActiveSite() {
    const Workbook* b = BookAt(CurrentBook);
    const SheetGrid* g = ActiveGrid();
    return {CurrentLanguage,
            CurrentBook,
            b != nullptr ? b->activeSheet : 0,
            g != nullptr ? g->activeCell.row : 0,
            g != nullptr ? g->activeCell.column : 0,
            1};
}

// Rule formulas keep their relative references as offsets from the active
// cell, so that each cell of the rule's areas reads its own neighbours.
CompileMode AtCell(const FormulaSite& site) {
    CompileMode m{};
    m.relative = 1;
    m.relativeRow = site.row;
    m.relativeColumn = site.column;
    return m;
}

// A number is one tag byte followed by the eight bytes of the double, nine in all; SingleNumber
// recognises a lone number by exactly this length and tag.
void NumberToken(TokenArray* out, double x) {
    InitTokenArray(out);
    ByteBufAppendByte(&out->bytes, tNum);
    TokAppendDouble(&out->bytes, x);
    out->tokenBytes = out->bytes.count;
}

bool SingleNumber(const TokenArray* t, double* x) {
    // The length is tested first, so the tag byte is known to exist. A longer formula that merely
    // begins with a number fails here.
    if (t->tokenBytes != 9 || t->bytes.data[0] != tNum) return false;
    *x = TokGetDouble(&t->bytes, 1);
    return true;
}

// One bound typed for the rule's type: 0 when accepted, else the message.
int ReadBound(u32 type, const std::u16string& text, TokenArray* out) {
    const FormulaSite site = ActiveSite();
    double x = 0;
    const i32 kind = ParseCellInput(site, text.c_str(), {.number = &x});
    // A formula skips the checks below, since its value can change with the cells it reads.
    if (kind == CellInputFormula) {
        CompileFormula(site, text.c_str(), 'V', out, AtCell(site));
        return 0;
    }
    // Anything that is neither a formula nor a number is refused, and that includes a blank field.
    if (kind != CellInputNumber) return kVtMsgNumberOrFormula;
    // The cast drops the fraction, so 2.5 is compared with 2 and refused while 3 passes.
    if (type == kWhole && x != double(i64(x))) return kVtMsgWhole;
    if (type == kLength && x != double(i64(x))) return kVtMsgLength;
    if (type == kDate && x < 1) return kVtMsgDate;
    // Times are fractions of a day: 0.75 is 18:00, and 1 is already a full day.
    if (type == kTime && x >= 1) return kVtMsgTime;
    NumberToken(out, x);
    return 0;
}

// The Settings page's controls into the rule: 0, or the message shown.
int ReadSettings(HWND page, ValidationRule* r) {
    // Editing a copy keeps r as it was if the criteria are refused. It also carries along the
    // titles and messages that the other pages own.
    ValidationRule edited{};
    CopyValidationRule(&edited, r);
    InitTokenArray(&edited.formula1);
    InitTokenArray(&edited.formula2);
    edited.explicitList = 0;
    edited.type = u32(Selected(page, kDvAllow));
    edited.op = u32(Selected(page, kDvOperator));
    const std::u16string first = ItemText(page, kDvFirst), second = ItemText(page, kDvSecond);
    const FormulaSite site = ActiveSite();
    int message = 0;
    switch (edited.type) {
        case kAny: break;
        case kList: {
            const i32 kind = ParseCellInput(site, first.c_str());
            if (kind == CellInputNothing) {
                message = kVtMsgRefOrList;
            } else if (kind == CellInputFormula) {
                // A list source is compiled as 'R' because it must yield a reference, where bounds
                // and custom formulas ask for a value with 'V'. The test below wants one row or
                // one column: A1:A5 passes, A1:B5 does not.
                CompileFormula(site, first.c_str(), 'R', &edited.formula1, AtCell(site));
                SheetSpan span{};
                Area a{};
                if (!EvalTokensToReference({site.book, site.sheet, site.row, site.column}, &edited.formula1, &span,
                                           &a) ||
                    (a.firstRow != a.lastRow && a.firstColumn != a.lastColumn))
                    message = kVtMsgSingleRowCol;
            } else {
                // A typed list keeps at most 255 characters, and its separators become zero
                // characters. With a comma as separator, Yes,No is stored as six characters with a
                // zero in fourth place. The length counts the zeros, so the string must never be
                // handled as zero-terminated.
                std::u16string list = first.substr(0, 255);
                for (char16_t& c : list)
                    if (IsListSeparatorChar(c)) c = 0;
                // The token is a tag byte, a 16-bit length and 16 bits for each character, so six
                // characters take 3 + 12 = 15 bytes. ValidationFormulaText reads this same layout.
                ByteBufAppendByte(&edited.formula1.bytes, tStr);
                ByteBufAppendU16(&edited.formula1.bytes, u32(list.size()));
                for (char16_t c : list) ByteBufAppendU16(&edited.formula1.bytes, c);
                edited.formula1.tokenBytes = edited.formula1.bytes.count;
                edited.explicitList = 1;
            }
            break;
        }
        case kCustom:
            // Only a formula will do here; a plain number or text gets the message.
            if (ParseCellInput(site, first.c_str()) != CellInputFormula)
                message = kVtMsgFormula;
            else
                CompileFormula(site, first.c_str(), 'V', &edited.formula1, AtCell(site));
            break;
        default: {
            message = ReadBound(edited.type, first, &edited.formula1);
            // The second field is read just for the two operators that show it, so text left in
            // the hidden field cannot cause a message.
            if (message == 0 && edited.op <= 1) message = ReadBound(edited.type, second, &edited.formula2);
            double lo = 0, hi = 0;
            // The order can be checked only when both bounds are plain numbers. Bounds of 5 and 3
            // are refused, while 10 and =A1 pass because A1 may change.
            if (message == 0 && edited.op <= 1 && SingleNumber(&edited.formula1, &lo) &&
                SingleNumber(&edited.formula2, &hi) && lo > hi)
                message = kVtMsgMaxMin;
            break;
        }
    }
    if (message != 0) {
        // The copy owns its blocks and is given up here. The message number goes back to Leave,
        // which turns any nonzero value into kKeepPage.
        ClearValidationRule(&edited);
        ShowDialogMessage(page, Text(message));
        return message;
    }
    edited.ignoreBlank = u32(IsDlgItemChecked(page, kDvIgnoreBlank));
    // The box says that the drop-down is shown, while the rule stores the opposite.
    edited.noDropDown = IsDlgItemChecked(page, kDvDropdown) ? 0 : 1;
    // The rule's own blocks are released before the assignment overwrites their pointers. After it
    // r owns the blocks of edited, so edited must not be cleared as well.
    ClearValidationRule(r);
    *r = edited;
    return 0;
}

void InitSettings(HWND page) {
    const ValidationRule* r = RuleOf(page);
    SetDlgItemTextW(page, kDvAllowLabel, Text(kVtAllow));
    SetDlgItemTextW(page, kDvDataLabel, Text(kVtData));
    SetDlgItemTextW(page, kDvIgnoreBlank, Text(kVtIgnoreBlank));
    SetDlgItemTextW(page, kDvDropdown, Text(kVtDropdown));
    // A type beyond the list shows as its first entry, and so does an unknown operator or alert
    // style.
    Fill(page, kDvAllow, kVtTypeAny, 8, r->type <= kCustom ? i32(r->type) : 0);
    Fill(page, kDvOperator, kVtOpBetween, 8, r->op <= 7 ? i32(r->op) : 0);
    SetDlgItemTextW(page, kDvFirst, ValidationFormulaText(r, &r->formula1).c_str());
    SetDlgItemTextW(page, kDvSecond, ValidationFormulaText(r, &r->formula2).c_str());
    SetDlgItemCheck(page, kDvIgnoreBlank, i32(r->ignoreBlank));
    SetDlgItemCheck(page, kDvDropdown, r->noDropDown == 0);
    // This comes last because it reads the selections that the two Fill calls set.
    ShowCriteria(page);
}

void InitInput(HWND page) {
    const ValidationRule* r = RuleOf(page);
    SetDlgItemTextW(page, kDvShowInputLabel, Text(kVtShowInput));
    SetDlgItemTextW(page, kDvInputTitleLabel, Text(kVtTitle));
    SetDlgItemTextW(page, kDvInputTextLabel, Text(kVtInputMessage));
    SetDlgItemCheck(page, kDvShowInput, i32(r->showInputMessage));
    SetDlgItemTextW(page, kDvInputTitle, r->inputTitle != nullptr ? r->inputTitle : u"");
    SetDlgItemTextW(page, kDvInputText, r->inputMessage != nullptr ? r->inputMessage : u"");
}

void InitError(HWND page) {
    const ValidationRule* r = RuleOf(page);
    SetDlgItemTextW(page, kDvShowErrorLabel, Text(kVtShowError));
    SetDlgItemTextW(page, kDvStyleLabel, Text(kVtStyle));
    SetDlgItemTextW(page, kDvErrorTitleLabel, Text(kVtTitle));
    SetDlgItemTextW(page, kDvErrorTextLabel, Text(kVtErrorMessage));
    SetDlgItemCheck(page, kDvShowError, i32(r->showErrorAlert));
    Fill(page, kDvStyle, kVtStop, 3, r->alertStyle <= 2 ? i32(r->alertStyle) : 0);
    SetDlgItemTextW(page, kDvErrorTitle, r->errorTitle != nullptr ? r->errorTitle : u"");
    SetDlgItemTextW(page, kDvErrorText, r->errorMessage != nullptr ? r->errorMessage : u"");
}

LONG_PTR Leave(HWND page, int template_) {
    ValidationRule* r = RuleOf(page);
    // ReadSettings has already shown its message, so all that is left is to keep the page open.
    if (template_ == kDvSettingsPage) return ReadSettings(page, r) != 0 ? kKeepPage : 0;
    if (template_ == kDvInputPage) {
        r->showInputMessage = u32(IsDlgItemChecked(page, kDvShowInput));
        StoreText(&r->inputTitle, ItemText(page, kDvInputTitle));
        StoreText(&r->inputMessage, ItemText(page, kDvInputText));
        return 0;
    }
    r->showErrorAlert = u32(IsDlgItemChecked(page, kDvShowError));
    r->alertStyle = u32(Selected(page, kDvStyle));
    StoreText(&r->errorTitle, ItemText(page, kDvErrorTitle));
    StoreText(&r->errorMessage, ItemText(page, kDvErrorText));
    return 0;
}

// Template is the plain page number even when the large template is loaded, because the offset is
// added only to the resource number. Comparing it with the page constants thus works for both
// sizes.
template <int Template> INT_PTR PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            KeepPageRecord(page, lParam);
            if (Template == kDvSettingsPage) InitSettings(page);
            if (Template == kDvInputPage) InitInput(page);
            if (Template == kDvErrorPage) InitError(page);
            return TRUE;
        case WM_COMMAND:
            if (Template == kDvSettingsPage && HIWORD(wParam) == CBN_SELCHANGE &&
                (LOWORD(wParam) == kDvAllow || LOWORD(wParam) == kDvOperator)) {
                ShowCriteria(page);
                return TRUE;
            }
            return FALSE;
        case WM_NOTIFY: {
            const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
            if (nm->code == PSN_SETACTIVE) return SetPageResult(page, 0);
            // This arrives when the user turns to another page and also on OK. A page that was
            // never opened gets no such notice, so its part of the rule stays as it was.
            if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, Leave(page, Template));
            return FALSE;
        }
        default: return FALSE;
    }
}

} // namespace

std::u16string ValidationFormulaText(const ValidationRule* rule, const TokenArray* formula) {
    if (formula->tokenBytes == 0) return u"";
    double x = 0;
    if (SingleNumber(formula, &x)) {
        if (rule->type == kDate || rule->type == kTime) {
            const bool whole = x == double(i64(x));
            // For a time rule 0.5 takes code 21. A date of 45000 takes 14 and 45000.5 takes 22; a
            // time rule with a value of 1 or more is split the same way.
            const int code = rule->type == kTime && x < 1 ? 21 : whole ? 14 : 22;
            return FormatNumber(nullptr, x, BuiltinNumberFormatCode(code), 0, nullptr);
        }
        return NumberToText(x, 15);
    }
    if (rule->explicitList && formula->bytes.data[0] == tStr) {
        const i32 n = i32(TokGetU16(&formula->bytes, 1));
        std::u16string list;
        // The second test stops at the end of the buffer if the stored length claims more. With 15
        // bytes the last character is i = 5, whose second byte is at 14.
        for (i32 i = 0; i < n && 3 + 2 * i + 1 < formula->bytes.count; ++i) {
            const char16_t c = char16_t(TokGetU16(&formula->bytes, 3 + 2 * i));
            list += c == 0 ? ListSeparator : c;
        }
        return list;
    }
    // A tag byte and one value byte make a lone boolean or error, which is shown without the
    // equals sign, as it would be typed.
    const bool constant =
        (formula->tokenBytes == 2 && (formula->bytes.data[0] == tBool || formula->bytes.data[0] == tErr));
    // Relative references are kept as offsets, so the text must be built from the cell they were
    // compiled at. An offset of one column to the left reads A2 from B2 but B2 from C2.
    const FormulaSite site = ActiveSite();
    return FormulaToText(formula, {.language = CurrentLanguage,
                                   .book = CurrentBook,
                                   .baseRow = site.row,
                                   .baseCol = site.column,
                                   .r1c1Row = site.row,
                                   .r1c1Col = site.column,
                                   .flags = FormulaTextA1 | (constant ? u32(FormulaTextNoEquals) : 0u)});
}

// The pages store into rule itself as they are left, so a result of 0 does not promise that rule
// is unchanged.
INT_PTR ShowDataValidationSheet(HWND owner, ValidationRule* rule) {
    for (const DlgTemplate& t : validation_dialog::kTemplates) RegisterDialogTemplateOnce(t);
    const i32 large = UseLargeTemplates();
    PROPSHEETPAGEW pages[3];
    InitPropertyPage(&pages[0], kDvSettingsPage + large, Text(kVtSettings), PageProc<kDvSettingsPage>,
                     reinterpret_cast<LPARAM>(rule));
    InitPropertyPage(&pages[1], kDvInputPage + large, Text(kVtInputPage), PageProc<kDvInputPage>,
                     reinterpret_cast<LPARAM>(rule));
    InitPropertyPage(&pages[2], kDvErrorPage + large, Text(kVtErrorPage), PageProc<kDvErrorPage>,
                     reinterpret_cast<LPARAM>(rule));
    return ShowPropertySheet(Text(kVtCaption), pages, 3, 0, owner) == 1 ? 1 : 0;
}
