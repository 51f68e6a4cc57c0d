// The condition pages of the Conditional Formatting sheet.  Each page keeps
// its own rule in its window's user data, as the three run at once.
#include "dialogs/condformatpage.h"

#include <string>

#include "dialogs/dialogcommon.h"
#include "dialogs/formatcells.h"
#include "dialogs/formatstate.h"
#include "dialogs/validation.h"
#include "formula/compiler.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/cellinput.h"
#include "model/cellvalue.h"
#include "model/sheetgrid.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/propsheet.h"
#include "resources/condformat_dialog.h"
#include "resources/condformat_texts.h"
#include "resources/definename_texts.h"
#include "resources/validation_texts.h"

namespace {

// Edits up to three conditional formatting rules in place, one per property page. Each page finds
// its rule through its window's user data; ShowRule fills the controls from it, and Leave parses
// the fields back into it when the page loses activation. The Format button works on the same rule
// at once, translating its format into a FormatDialogState for the Format Cells sheet and back.
// Because pages write directly into the caller's rules, a cancelled sheet may still have changed
// them.
const char16_t* Text(int i) { return kCondFormatTexts.At(CurrentLanguage, i); }

CondFormatRule* RuleOf(HWND page) { return reinterpret_cast<CondFormatRule*>(GetWindowLongPtrW(page, GWL_USERDATA)); }

// No selection counts as the first entry, so callers can add 1 and get a valid type or operator.
i32 Selected(HWND page, int id) {
    const LRESULT at = SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0);
    return at < 0 ? 0 : i32(at);
}

// The control's text is copied into the string before its buffer is freed; a null buffer gives an
// empty string.
std::u16string ItemText(HWND page, int id) {
    char16_t* text = GetDlgItemTextAlloc(page, id);
    std::u16string s = text != nullptr ? text : u"";
    FreeBlock(&text);
    return s;
}

// The operator list applies only to the first type, and the second field only to its first two
// operators. With type index 0 and operator index 2, the operator stays visible while the And
// label and second field are hidden.
void ShowVisibility(HWND page) {
    const i32 value = Selected(page, kCfType) == 0, range = value && Selected(page, kCfOperator) <= 1;
    ShowDlgItem(page, kCfOperator, value);
    ShowDlgItem(page, kCfAnd, range);
    ShowDlgItem(page, kCfSecond, range);
}

// A formula as its field shows it: the forms of the validation fields.
std::u16string FieldText(const TokenArray* t) {
    // This scratch rule carries nothing but the type, which tells ValidationFormulaText how to
    // write the tokens.
    ValidationRule shown{};
    shown.type = 2;
    return ValidationFormulaText(&shown, t);
}

void ShowRule(HWND page) {
    const CondFormatRule* r = RuleOf(page);
    // An empty rule (type 0) shows as the first type. List positions are one below the stored
    // values, so operator 3 selects index 2, and an operator outside 1 to 8 selects index 0.
    const u32 type = r->type == CondRuleFormula ? 2 : 1;
    SendDlgItemMessageW(page, kCfType, CB_SETCURSEL, WPARAM(type - 1), 0);
    SendDlgItemMessageW(page, kCfOperator, CB_SETCURSEL, WPARAM(r->op >= 1 && r->op <= 8 ? r->op - 1 : 0), 0);
    SetDlgItemTextW(page, kCfFirst, FieldText(&r->formula1).c_str());
    SetDlgItemTextW(page, kCfSecond, FieldText(&r->formula2).c_str());
    // Has to come last, since it reads the selections made above.
    ShowVisibility(page);
}

void Init(HWND page) {
    SendDlgItemMessageW(page, kCfType, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(kCtCellValueIs)));
    SendDlgItemMessageW(page, kCfType, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(kCtFormulaIs)));
    // The eight operator texts are consecutive, and their order fixes the stored operator: Leave
    // saves the list index plus 1.
    for (int k = 0; k < 8; ++k)
        SendDlgItemMessageW(page, kCfOperator, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(kValidationTexts.At(CurrentLanguage, kVtOpBetween + k)));
    SetDlgItemTextW(page, kCfAnd, Text(kCtAnd));
    SetDlgItemTextW(page, kCfDelete, Text(kCtDelete));
    SetDlgItemTextW(page, kCfFormat, Text(kCtFormat));
    ShowRule(page);
}

// One value field into a formula: 0 accepted, else the message shown.
i32 ReadValue(HWND page, const std::u16string& text, TokenArray* out) {
    InitTokenArray(out);
    // An empty field is accepted and leaves an empty token array; whether a value is required is
    // decided in Leave.
    if (text.empty()) return 0;
    const Workbook* b = BookAt(CurrentBook);
    const SheetGrid* g = ActiveGrid();
    const FormulaSite site{CurrentLanguage,
                           CurrentBook,
                           b != nullptr ? b->activeSheet : 0,
                           g != nullptr ? g->activeCell.row : 0,
                           g != nullptr ? g->activeCell.column : 0,
                           1};
    double number = 0;
    u32 boolean = 0, error = 0;
    const i32 kind = ParseCellInput(site, text.c_str(), {.number = &number, .boolean = &boolean, .errorCode = &error});
    ByteBuf* t = &out->bytes;
    switch (kind) {
        case CellInputFormula: {
            CompileMode m{};
            // References are compiled relative to the active cell, the same position that the site
            // names.
            m.relative = 1;
            m.relativeRow = site.row;
            m.relativeColumn = site.column;
            CompileFormula(site, text.c_str(), 'V', out, m);
            return 0;
        }
        // Constants are written by hand as a token byte followed by the value: a number takes 1 +
        // 8 bytes, a boolean 1 + 1.
        case CellInputNumber:
            ByteBufAppendByte(t, tNum);
            TokAppendDouble(t, number);
            break;
        case CellInputBoolean:
            ByteBufAppendByte(t, tBool);
            ByteBufAppendByte(t, boolean ? 1 : 0);
            break;
        case CellInputError:
            ByteBufAppendByte(t, tErr);
            ByteBufAppendByte(t, u8(ErrorIndexToBiffCode(error)));
            break;
        default: {
            // Text that begins with an ordinary or full-width equals sign but was not recognised
            // as a formula is refused rather than stored as a string. A lone "=" is let through as
            // text.
            if ((text[0] == u'=' || text[0] == 0xFF1D) && text.size() > 1) {
                ShowDialogMessage(page, kDefineNameTexts.At(CurrentLanguage, kDnFormulaError));
                return 1;
            }
            // The string is cut to 255 characters, so the count written always matches the
            // characters that follow. "ab" becomes the token byte, the count 2 and two 16-bit
            // units, 7 bytes in all.
            const std::u16string s = text.substr(0, 255);
            ByteBufAppendByte(t, tStr);
            ByteBufAppendU16(t, u32(s.size()));
            for (char16_t c : s) ByteBufAppendU16(t, c);
            break;
        }
    }
    // Reached by the constants only; the formula case hands the whole array to CompileFormula and
    // returns earlier.
    out->tokenBytes = t->count;
    return 0;
}

LONG_PTR Leave(HWND page) {
    CondFormatRule* r = RuleOf(page);
    const u32 type = u32(Selected(page, kCfType) + 1), op = u32(Selected(page, kCfOperator) + 1);
    const std::u16string first = ItemText(page, kCfFirst), second = ItemText(page, kCfSecond);
    // The first two operators need both values or neither: one filled field is refused, while two
    // empty ones pass and make the rule empty.
    if (type == CondRuleCellValue && op <= 2 && first.empty() != second.empty()) {
        ShowDialogMessage(page, Text(kCtMsgMissing));
        return kKeepPage;
    }
    // Both fields are parsed into locals first, so an error in either one keeps the page open with
    // the rule unchanged.
    TokenArray f1{}, f2{};
    if (ReadValue(page, first, &f1) != 0) return kKeepPage;
    if (ReadValue(page, second, &f2) != 0) {
        InitTokenArray(&f1);
        return kKeepPage;
    }
    // A rule with no value at all stays empty, and the command drops it.
    r->type = first.empty() && (second.empty() || type == CondRuleFormula) ? 0 : type;
    r->op = op;
    // After the swaps the locals hold the rule's former formulas, which are then emptied.
    SwapTokenArrays(&r->formula1, &f1);
    SwapTokenArrays(&r->formula2, &f2);
    InitTokenArray(&f1);
    InitTokenArray(&f2);
    return 0;
}

// An absent property enters the dialog as unknown with value 0, so that it differs from one
// explicitly set to 0.
void Attribute(FormatAttribute* a, u32 present, i32 value) {
    a->known = present ? 1 : 0;
    a->value = present ? value : 0;
}

// The reverse of Attribute: a property counts as present if it was known beforehand or changed in
// the dialog.
void Take(const FormatAttribute& a, u32* present, u32* value) {
    *present = (a.known || a.changed) ? 1 : 0;
    *value = *present ? u32(a.value) : 0;
}

// The rule's format through the reduced Format Cells sheet.
void EditFormat(HWND page) {
    CondFormatRule* r = RuleOf(page);
    CondDiffFormat* d = &r->format;
    FormatDialogState s{};
    s.mode = 1;
    // The dialog uses -1 for the automatic font colour. A stored 32767 goes in as -1, and a
    // negative value comes back as FontColourAuto.
    Attribute(&s.colour, d->colourPresent, d->colour == 32767 ? -1 : i32(d->colour));
    Attribute(&s.bold, d->boldPresent, i32(d->bold));
    Attribute(&s.italic, d->italicPresent, i32(d->italic));
    Attribute(&s.underline, d->underlinePresent, i32(d->underline));
    Attribute(&s.strikeout, d->strikeoutPresent, i32(d->strikeout));
    u32* edges[4][3] = {{&d->topPresent, &d->topStyle, &d->topColour},
                        {&d->leftPresent, &d->leftStyle, &d->leftColour},
                        {&d->bottomPresent, &d->bottomStyle, &d->bottomColour},
                        {&d->rightPresent, &d->rightStyle, &d->rightColour}};
    // Must list the edges in the same order as the rows of the table above, because k indexes both
    // here and when the result is copied back.
    const FormatBorderEdge order[4] = {kBorderTop, kBorderLeft, kBorderBottom, kBorderRight};
    for (i32 k = 0; k < 4; ++k) {
        FormatBorder* e = &s.borders[order[k]];
        e->known = *edges[k][0] ? 1 : 0;
        e->style = *edges[k][0] ? i32(*edges[k][1]) : 0;
        e->colour = *edges[k][0] ? i32(*edges[k][2]) : 0;
    }
    Attribute(&s.pattern, d->patternPresent, i32(d->pattern));
    // For pattern 1 the two colours trade places: the dialog's first colour is the rule's
    // background. With background 10 and pattern colour 20, the dialog gets 10 and 20 for pattern
    // 1, but 20 and 10 for pattern 2.
    const bool solid = d->patternPresent && d->pattern == 1;
    Attribute(&s.patternColour1, solid ? d->backgroundPresent : d->patternColourPresent,
              i32(solid ? d->background : d->patternColour));
    Attribute(&s.patternColour2, solid ? d->patternColourPresent : d->backgroundPresent,
              i32(solid ? d->patternColour : d->background));
    const i32 oldStart = FormatSheetStartPage;
    // The sheet opens on the first group that the rule sets, in the order font, border, fill, or
    // on page 0 when there is none. The shared start page is put back afterwards.
    FormatSheetStartPage = d->fontPresent ? 0 : d->borderPresent ? 1 : d->fillPresent ? 2 : 0;
    if (ShowFormatCellsSheet(page, &s) == 1) {
        Take(s.colour, &d->colourPresent, &d->colour);
        if (d->colourPresent && s.colour.value < 0) d->colour = FontColourAuto;
        Take(s.bold, &d->boldPresent, &d->bold);
        Take(s.italic, &d->italicPresent, &d->italic);
        Take(s.underline, &d->underlinePresent, &d->underline);
        Take(s.strikeout, &d->strikeoutPresent, &d->strikeout);
        for (i32 k = 0; k < 4; ++k) {
            const FormatBorder& e = s.borders[order[k]];
            *edges[k][0] = (e.known || e.changed) ? 1 : 0;
            *edges[k][1] = *edges[k][0] ? u32(e.style) : 0;
            *edges[k][2] = *edges[k][0] ? u32(e.colour) : 0;
        }
        Take(s.pattern, &d->patternPresent, &d->pattern);
        // Judged anew from the pattern just taken, as the user may have switched to or from
        // pattern 1, which decides how the colours map back.
        const bool nowSolid = d->patternPresent && d->pattern == 1;
        Take(nowSolid ? s.patternColour2 : s.patternColour1, &d->patternColourPresent, &d->patternColour);
        Take(nowSolid ? s.patternColour1 : s.patternColour2, &d->backgroundPresent, &d->background);
        // The group flags are derived from their members, so they are computed after all of these
        // have been copied back.
        d->fontPresent =
            d->strikeoutPresent || d->italicPresent || d->boldPresent || d->underlinePresent || d->colourPresent;
        d->borderPresent = d->leftPresent || d->rightPresent || d->topPresent || d->bottomPresent;
        d->fillPresent = d->patternPresent || d->patternColourPresent || d->backgroundPresent;
    }
    FormatSheetStartPage = oldStart;
    ResetFormatDialogState(&s);
}

INT_PTR PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            // The rule must be attached before Init, whose ShowRule call reads it through RuleOf.
            KeepPageRecord(page, lParam);
            Init(page);
            return TRUE;
        case WM_COMMAND: {
            CondFormatRule* r = RuleOf(page);
            const WORD id = LOWORD(wParam);
            if (r == nullptr) return FALSE;
            if ((id == kCfType || id == kCfOperator) && HIWORD(wParam) == CBN_SELCHANGE) {
                ShowVisibility(page);
                return TRUE;
            }
            if (id == kCfDelete) {
                // The generation outlives the clearing, while everything else is reset. Leaving
                // the page later finds both fields empty and keeps type 0.
                const u32 generation = r->generation;
                ClearCondFormatRule(r);
                r->generation = generation;
                r->type = 0;
                r->op = 1;
                ShowRule(page);
                return TRUE;
            }
            if (id == kCfFormat) {
                EditFormat(page);
                return TRUE;
            }
            return FALSE;
        }
        case WM_NOTIFY: {
            const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
            if (nm->code == PSN_SETACTIVE) return SetPageResult(page, 0);
            // PSN_KILLACTIVE comes on a page switch and on OK alike, so a refused value blocks
            // both.
            if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, Leave(page));
            return FALSE;
        }
        default: return FALSE;
    }
}

} // namespace

// All three rules must be non-null, as ShowRule dereferences them. Returns 1 only when the
// property sheet returns 1, else 0.
INT_PTR ShowConditionalFormatSheet(HWND owner, CondFormatRule* rules[3]) {
    for (const DlgTemplate& t : condformat_dialog::kTemplates) RegisterDialogTemplateOnce(t);
    // Needed here as well, because the Format button opens the Format Cells sheet from within
    // these pages.
    RegisterFormatDialogTemplates();
    const i32 large = UseLargeTemplates();
    PROPSHEETPAGEW pages[3];
    for (i32 k = 0; k < 3; ++k)
        InitPropertyPage(&pages[k], kCfPage + large, Text(kCtCondition1 + k), PageProc,
                         reinterpret_cast<LPARAM>(rules[k]));
    return ShowPropertySheet(Text(kCtCaption), pages, 3, 0, owner) == 1 ? 1 : 0;
}
