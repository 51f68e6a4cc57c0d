// The Text to Columns wizard's pages and their two clickable previews.
#include "dialogs/texttocolumns.h"

#include <algorithm>
#include <string>

#include "dialogs/dialogcommon.h"
#include "editing/paste.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/gdi.h"
#include "platform/propsheet.h"
#include "resources/texttocolumns_dialog.h"
#include "resources/texttocolumns_texts.h"

namespace {

const char16_t* Text(int i) { return kTextColumnsTexts.At(CurrentLanguage, i); }

// Shared by the three pages, each of which finds it through its window's GWL_USERDATA. It lives on
// ShowTextToColumnsWizard's stack for one run. The pages write the user's choices straight into
// state and use the flags here to tell later pages what is out of date.
struct TextColumnsWizard {
    TextToColumnsState* state;
    i32 book;
    i32 sheet;
    Area selection;
    i32 previewRows; // at most 2
    // Set when step 1 is shown and when step 2 changes the columns. Step 3 then resets all formats
    // to General and clears it.
    i32 formatsChanged;
    i32 selectedColumn;
    // Set at the start and when the data type is clicked in step 1. Step 2 measures the columns
    // anew on its next activation and clears it.
    i32 reparse;
    i32 loading; // the page is setting its own controls
    // The edit controls' own window procedures, saved when the previews are subclassed. The
    // replacements pass on to them whatever they don't handle.
    WNDPROC fixedPreviewProc;
    WNDPROC formatPreviewProc;
};

TextColumnsWizard* WizardOf(HWND page) {
    return reinterpret_cast<TextColumnsWizard*>(GetWindowLongPtrW(page, GWL_USERDATA));
}

// For a property page, the lParam of WM_INITDIALOG is the page's PROPSHEETPAGEW, and the wizard
// pointer is that structure's own lParam. Until this has run WizardOf returns null, which the page
// procedures check for.
TextColumnsWizard* Keep(HWND page, LPARAM lParam) {
    const LPARAM w = reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam;
    SetWindowLongPtrW(page, GWL_USERDATA, w);
    return reinterpret_cast<TextColumnsWizard*>(w);
}

// The previews' font: "Courier" at 10 points, made once.
HFONT PreviewFont() {
    static HFONT font = nullptr;
    if (font == nullptr) {
        LOGFONTW lf{};
        HDC dc = GetDC(nullptr);
        // A negative height asks for a character height rather than a cell height. At 96 dots per
        // inch, 10 points give -13. A fixed pitch is needed because the previews line up their
        // columns by counting characters.
        lf.lfHeight = -MulDiv(10, dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSY) : 96, 72);
        if (dc != nullptr) ReleaseDC(nullptr, dc);
        lf.lfWeight = FW_NORMAL;
        lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        const char16_t face[] = u"Courier";
        // std::size counts the closing zero, so the face name is copied with its terminator.
        for (size_t i = 0; i < std::size(face); ++i) lf.lfFaceName[i] = face[i];
        font = CreateFontIndirectW(&lf);
    }
    return font;
}

void UsePreviewFont(HWND page, int id) {
    if (HFONT f = PreviewFont()) SendDlgItemMessageW(page, id, WM_SETFONT, reinterpret_cast<WPARAM>(f), 0);
}

void SetTexts(HWND page, std::initializer_list<std::pair<int, int>> pairs) {
    for (const auto& [id, text] : pairs) SetDlgItemTextW(page, id, Text(text));
}

// Each page titles the wizard while it is shown, and sets its buttons.
void Activate(HWND page, int title, LPARAM buttons) {
    HWND sheet = GetParent(page);
    SetWindowTextW(sheet, Text(title));
    SendMessageW(sheet, PSM_SETWIZBUTTONS, 0, buttons);
}

// Setting an edit control's text sends EN_CHANGE to the page. The flag lets Step2Command tell this
// from typing.
void SetPreview(TextColumnsWizard* w, HWND page, int id, const std::u16string& text) {
    w->loading = 1;
    SetDlgItemTextW(page, id, text.c_str());
    w->loading = 0;
}

std::u16string SplitPreview(const TextColumnsWizard* w, i32 rows) {
    return BuildTextToColumnsPreview(w->state, w->book, w->sheet, &w->selection, rows);
}

// The name of a data format without its mnemonic: "&Text" and "文本(&T)"
// both give the name alone.
std::u16string FormatName(i32 format) {
    // The four format texts must follow one another in the order of the format numbers, starting
    // at kTtGeneral. The clamp keeps an unexpected number within them.
    const std::u16string t = Text(kTtGeneral + std::clamp(format, 0, 3));
    std::u16string out;
    for (size_t i = 0; i < t.size(); ++i) {
        // Skips a bracketed mnemonic of four characters: three here and the fourth by the loop.
        // The length test comes first so that the later characters can be read.
        if (t[i] == u'(' && i + 3 < t.size() && t[i + 1] == u'&' && t[i + 3] == u')') {
            i += 3;
            continue;
        }
        if (t[i] != u'&') out += t[i];
    }
    return out;
}

// The start of column j in a preview line.
i32 ColumnStart(const TextToColumnsState* s, i32 j) {
    i32 at = 0;
    // Each column takes its width plus one character for the separator. With widths 5 and 3,
    // column 1 starts at 6 and column 2 at 10.
    for (i32 k = 0; k < j && k < s->columns; ++k) at += s->widths[size_t(k)] + 1;
    return at;
}

// The column under a stylus press in a preview whose lines are one stride
// apart; -1 for none.
i32 ColumnUnderPress(const TextColumnsWizard* w, HWND edit, WNDPROC original, LPARAM point, i32* p) {
    const LRESULT at = CallWindowProcW(original, edit, EM_CHARFROMPOS, 0, point);
    const i32 c = i32(LOWORD(at)), line = i32(HIWORD(at));
    *p = c - line * TextToColumnsLineStride(w->state);
    return TextToColumnsColumnAt(w->state, *p, nullptr);
}

// Step 1: the data type.

void InitStep1(HWND page, TextColumnsWizard* w) {
    SetTexts(page, {{kTcDataTypeLabel, kTtDataType},
                    {kTcDelimitedChoice, kTtDelimited},
                    {kTcFixedWidthChoice, kTtFixedWidth},
                    {kTcStep1PreviewLabel, kTtPreview}});
    SetDlgItemCheck(page, w->state->delimited ? kTcDelimitedChoice : kTcFixedWidthChoice, 1);
    UsePreviewFont(page, kTcStep1Preview);
    std::u16string text;
    // Shows the unsplit text of the selection's first column. An empty cell still gets its line,
    // so the rows keep their places.
    for (i32 k = 0; k < w->previewRows; ++k) {
        if (k > 0) text += u"\r\n";
        const Cell* c =
            FindCell(SheetGridOf(SheetAt(w->book, w->sheet)), w->selection.firstRow + k, w->selection.firstColumn);
        const char16_t* edit = c != nullptr ? CellEditText(w->book, c) : nullptr;
        if (edit != nullptr) text += edit;
    }
    SetPreview(w, page, kTcStep1Preview, text);
}

INT_PTR Step1Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        InitStep1(page, Keep(page, lParam));
        return TRUE;
    }
    TextColumnsWizard* w = WizardOf(page);
    if (w == nullptr) return FALSE;
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        (LOWORD(wParam) == kTcDelimitedChoice || LOWORD(wParam) == kTcFixedWidthChoice)) {
        w->state->delimited = IsDlgItemChecked(page, kTcDelimitedChoice);
        // Either choice makes step 2 measure from scratch, which replaces the columns found for
        // the previous type.
        w->reparse = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_SETACTIVE) {
        // Going back as far as step 1 therefore resets the formats chosen in step 3, even if
        // nothing is changed here.
        w->formatsChanged = 1;
        Activate(page, kTtStep1Title, PSWIZB_NEXT);
        return SetPageResult(page, 0);
    }
    return FALSE;
}

// Step 2: the delimiters, or the column breaks.

constexpr int kDelimitedControls[] = {kTcDelimitersLabel,
                                      kTcTabCheck,
                                      kTcSemicolonCheck,
                                      kTcCommaCheck,
                                      kTcSpaceCheck,
                                      kTcOtherCheck,
                                      kTcOtherChar,
                                      kTcSkipConsecutiveCheck,
                                      kTcQualifierLabel,
                                      kTcQualifierList,
                                      kTcDelimitedPreviewLabel,
                                      kTcDelimitedPreview};
constexpr int kFixedControls[] = {kTcWidthsLabel, kTcWidthsHint, kTcFixedPreviewLabel, kTcFixedPreview};
// Pairs each box with its bit. InitStep2 and ReadDelimiters both go through this table, so a new
// option added here is both shown and read back.
constexpr std::pair<int, u32> kDelimiterChecks[] = {
    {kTcTabCheck, SplitAtTab},     {kTcSemicolonCheck, SplitAtSemicolon}, {kTcCommaCheck, SplitAtComma},
    {kTcSpaceCheck, SplitAtSpace}, {kTcOtherCheck, SplitAtOther},         {kTcSkipConsecutiveCheck, SplitRunsAsOne}};
constexpr u32 kQualifierBits = SplitQuoteApostrophe | SplitQuoteDouble;

// Copies the options to the globals that outlast this run. Step 2 calls it when it is left and
// also when the wizard is cancelled, so the delimiters are kept even if nothing is split.
void StoreDelimiterOptions(const TextColumnsWizard* w) {
    DelimiterOptions = w->state->flags;
    DelimiterOther = w->state->other;
}

void RebuildDelimited(HWND page, TextColumnsWizard* w) {
    // The preview is built from the measured widths, so measuring comes first. The number of
    // columns may have changed as well, which makes the chosen formats out of date.
    MeasureDelimitedColumns(w->state, w->book, w->sheet, &w->selection);
    SetPreview(w, page, kTcDelimitedPreview, SplitPreview(w, w->previewRows));
    w->formatsChanged = 1;
}

// The options word from the boxes and the qualifier list.
void ReadDelimiters(HWND page, TextColumnsWizard* w) {
    u32 flags = 0;
    for (const auto& [id, bit] : kDelimiterChecks)
        if (IsDlgItemChecked(page, id)) flags |= bit;
    const LRESULT q = SendDlgItemMessageW(page, kTcQualifierList, CB_GETCURSEL, 0, 0);
    // The list holds the double quote, the apostrophe and none, so 2 minus the index gives the
    // qualifier bits: 2, 1 and 0. With no selection the index is -1 and no qualifier is set.
    if (q >= 0 && q <= 2) flags |= u32(2 - q);
    w->state->flags = flags;
}

LRESULT FixedPreviewProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND page = GetParent(edit);
    TextColumnsWizard* w = WizardOf(page);
    if (w == nullptr) return 0;
    // A quick second click arrives as a double click and has to toggle too, or it would be lost.
    // Neither message reaches the edit control, so the click doesn't move the caret or start a
    // selection.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        i32 p = 0;
        ColumnUnderPress(w, edit, w->fixedPreviewProc, lParam, &p);
        // The break is toggled at the pressed character position, whichever column it is in. The
        // preview is redrawn and the formats marked out of date only if the toggle reports a
        // change.
        if (ToggleColumnBreak(w->state, p)) {
            SetPreview(w, page, kTcFixedPreview, SplitPreview(w, w->previewRows));
            w->formatsChanged = 1;
        }
        return 0;
    }
    return CallWindowProcW(w->fixedPreviewProc, edit, message, wParam, lParam);
}

void InitStep2(HWND page, TextColumnsWizard* w) {
    SetTexts(page, {{kTcDelimitersLabel, kTtDelimiters},
                    {kTcTabCheck, kTtTab},
                    {kTcSemicolonCheck, kTtSemicolon},
                    {kTcCommaCheck, kTtComma},
                    {kTcSpaceCheck, kTtSpace},
                    {kTcOtherCheck, kTtOther},
                    {kTcSkipConsecutiveCheck, kTtSkipConsecutive},
                    {kTcQualifierLabel, kTtQualifier},
                    {kTcDelimitedPreviewLabel, kTtPreview},
                    {kTcWidthsLabel, kTtColumnWidths},
                    {kTcWidthsHint, kTtClickHint},
                    {kTcFixedPreviewLabel, kTtPreview}});
    // Keep has already stored the wizard, so filling in the other character would otherwise reach
    // Step2Command, tick the Other box and overwrite the options before the controls are ready.
    w->loading = 1;
    for (const auto& [id, bit] : kDelimiterChecks) SetDlgItemCheck(page, id, (w->state->flags & bit) != 0);
    SendDlgItemMessageW(page, kTcOtherChar, EM_LIMITTEXT, 1, 0);
    const char16_t other[2] = {w->state->other, 0};
    SetDlgItemTextW(page, kTcOtherChar, other);
    HWND list = GetDlgItem(page, kTcQualifierList);
    for (const char16_t* item : {u"\"", u"'", Text(kTtNone)})
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    const u32 qualifier = w->state->flags & kQualifierBits;
    // The reverse of the reading in ReadDelimiters. Both bits together would give 2 - 3 = -1, no
    // selection, so that case shows the double quote.
    SendMessageW(list, CB_SETCURSEL, WPARAM(qualifier == kQualifierBits ? 0 : 2 - i32(qualifier)), 0);
    w->loading = 0;
    UsePreviewFont(page, kTcDelimitedPreview);
    UsePreviewFont(page, kTcFixedPreview);
    if (HWND fixed = GetDlgItem(page, kTcFixedPreview))
        w->fixedPreviewProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(fixed, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FixedPreviewProc)));
}

void ActivateStep2(HWND page, TextColumnsWizard* w) {
    for (int id : kDelimitedControls) ShowDlgItem(page, id, w->state->delimited);
    for (int id : kFixedControls) ShowDlgItem(page, id, !w->state->delimited);
    // Coming back from step 3 finds the flag clear, so breaks the user has set by clicking are
    // kept. The fixed width branch need not set formatsChanged: the flag is only raised before or
    // during step 1, whose activation has set it already.
    if (w->reparse) {
        w->reparse = 0;
        if (w->state->delimited) {
            RebuildDelimited(page, w);
        } else {
            MeasureFixedWidthColumn(w->state, w->book, w->sheet, &w->selection);
            SetPreview(w, page, kTcFixedPreview, SplitPreview(w, w->previewRows));
        }
    }
    Activate(page, kTtStep2Title, PSWIZB_BACK | PSWIZB_NEXT);
}

INT_PTR Step2Command(HWND page, TextColumnsWizard* w, WORD id, WORD code) {
    if (w->loading) return FALSE;
    // Three events lead to a rebuild: a change of the other character, a new qualifier, and a
    // click on one of the boxes in the id range. All else is left to the default handling.
    if (id == kTcOtherChar && code == EN_CHANGE) {
        char16_t typed[4] = {};
        GetDlgItemTextW(page, kTcOtherChar, typed, 4);
        w->state->other = typed[0];
        // Typing a character ticks Other before ReadDelimiters looks at the boxes, so it takes
        // effect at once. Clearing the field leaves the tick as it is.
        if (typed[0] != 0) SetDlgItemCheck(page, kTcOtherCheck, 1);
    } else if (!(id == kTcQualifierList && code == CBN_SELCHANGE) &&
               !(code == BN_CLICKED && id >= kTcTabCheck && id <= kTcSkipConsecutiveCheck && id != kTcOtherChar)) {
        return FALSE;
    }
    ReadDelimiters(page, w);
    RebuildDelimited(page, w);
    return TRUE;
}

INT_PTR Step2Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        InitStep2(page, Keep(page, lParam));
        return TRUE;
    }
    TextColumnsWizard* w = WizardOf(page);
    if (w == nullptr) return FALSE;
    if (message == WM_COMMAND) return Step2Command(page, w, LOWORD(wParam), HIWORD(wParam));
    if (message != WM_NOTIFY) return FALSE;
    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE: ActivateStep2(page, w); return SetPageResult(page, 0);
        case PSN_KILLACTIVE:
        case PSN_RESET: StoreDelimiterOptions(w); return SetPageResult(page, 0);
        default: return FALSE;
    }
}

// Step 3: the column formats.

std::u16string FormatHeader(const TextToColumnsState* s) {
    std::u16string line;
    for (i32 j = 0; j < s->columns; ++j) {
        // Names are cut or padded to the column's width so that the bars stand above those of the
        // data row. A seven-letter name loses its last letter at width 6 and gets three spaces at
        // width 10. This also keeps ColumnStart valid for the header.
        const size_t width = size_t(std::max(s->widths[size_t(j)], 0));
        std::u16string name = FormatName(s->formats[size_t(j)]).substr(0, width);
        name.resize(width, u' ');
        line += name;
        line += u'|';
    }
    return line;
}

// The header with one data row; the chosen column's name selected.
void ShowFormats(HWND page, TextColumnsWizard* w) {
    SetPreview(w, page, kTcStep3Preview, FormatHeader(w->state) + u"\r\n" + SplitPreview(w, 1));
    const i32 j = w->selectedColumn;
    // With no column chosen, the new text is shown without a selection.
    if (j < 0 || j >= w->state->columns) return;
    const i32 start = ColumnStart(w->state, j);
    HWND edit = GetDlgItem(page, kTcStep3Preview);
    // The selection covers the name and its padding but not the bar. As the header is the first
    // line, the column's start is also its index in the whole text.
    SendMessageW(edit, EM_SETSEL, WPARAM(start), LPARAM(start + w->state->widths[size_t(j)]));
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

// Column j must already have an entry in formats. The four buttons have consecutive ids in format
// order, so format 2 checks the third button and clears the others.
void ChooseColumn(HWND page, TextColumnsWizard* w, i32 j) {
    w->selectedColumn = j;
    const i32 format = w->state->formats[size_t(j)];
    for (i32 k = 0; k < 4; ++k) SetDlgItemCheck(page, kTcGeneralChoice + k, k == format);
    ShowFormats(page, w);
}

LRESULT FormatPreviewProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND page = GetParent(edit);
    TextColumnsWizard* w = WizardOf(page);
    if (w == nullptr) return 0;
    // The first click has already chosen the column. Passing the double click on would let the
    // edit control select a word and spoil the highlight.
    if (message == WM_LBUTTONDBLCLK) return 0;
    if (message == WM_LBUTTONDOWN) {
        i32 p = 0;
        const i32 j = ColumnUnderPress(w, edit, w->formatPreviewProc, lParam, &p);
        if (j >= 0) ChooseColumn(page, w, j);
        return 0;
    }
    return CallWindowProcW(w->formatPreviewProc, edit, message, wParam, lParam);
}

void InitStep3(HWND page, TextColumnsWizard* w) {
    SetTexts(page, {{kTcDataFormatLabel, kTtDataFormat},
                    {kTcGeneralChoice, kTtGeneral},
                    {kTcTextChoice, kTtText},
                    {kTcDateChoice, kTtDate},
                    {kTcSkipChoice, kTtSkip},
                    {kTcStep3PreviewLabel, kTtPreview}});
    UsePreviewFont(page, kTcStep3Preview);
    if (HWND preview = GetDlgItem(page, kTcStep3Preview))
        w->formatPreviewProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(preview, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FormatPreviewProc)));
}

void ActivateStep3(HWND page, TextColumnsWizard* w) {
    // Going back to step 2 and forward again without changing anything leaves the flag clear, so
    // the chosen formats survive.
    if (w->formatsChanged) {
        w->formatsChanged = 0;
        w->state->formats.assign(size_t(std::max(w->state->columns, 0)), ColumnGeneral);
        // Comes after the assignment because ChooseColumn reads the column's format. Without
        // columns there is nothing to choose.
        if (w->state->columns > 0) ChooseColumn(page, w, 0);
    }
    Activate(page, kTtStep3Title, PSWIZB_BACK | PSWIZB_FINISH);
}

INT_PTR Step3Proc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        InitStep3(page, Keep(page, lParam));
        return TRUE;
    }
    TextColumnsWizard* w = WizardOf(page);
    if (w == nullptr) return FALSE;
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) >= kTcGeneralChoice &&
        LOWORD(wParam) <= kTcSkipChoice) {
        const i32 j = w->selectedColumn;
        if (j >= 0 && j < w->state->columns) {
            // The distance from the first button is the format number, 0 to 3.
            w->state->formats[size_t(j)] = i32(LOWORD(wParam)) - kTcGeneralChoice;
            HWND edit = GetDlgItem(page, kTcStep3Preview);
            // Drawing is off while the text, selection and scroll position change, so the steps
            // between don't show. Switching it back on doesn't repaint by itself, hence the
            // InvalidateRect.
            SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
            ShowFormats(page, w);
            SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(edit, nullptr, TRUE);
        }
        return TRUE;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_SETACTIVE) {
        ActivateStep3(page, w);
        return SetPageResult(page, 0);
    }
    return FALSE;
}

} // namespace

i32 ShowTextToColumnsWizard(HWND owner, i32 book, i32 sheet, const Area* selection, TextToColumnsState* state) {
    for (const DlgTemplate& t : texttocolumns_dialog::kTemplates) RegisterDialogTemplateOnce(t);
    TextColumnsWizard w{};
    w.state = state;
    w.book = book;
    w.sheet = sheet;
    w.selection = *selection;
    // A selection of one row gives 1, and any longer one gives 2.
    w.previewRows = std::min(selection->lastRow - selection->firstRow + 1, 2);
    w.reparse = 1;
    w.selectedColumn = -1;
    // The pages only hold this pointer. The sheet is modal, so PropertySheetW returns after the
    // pages are gone and w outlives them.
    const LPARAM shared = reinterpret_cast<LPARAM>(&w);
    PROPSHEETPAGEW pages[3];
    InitPropertyPage(&pages[0], kTcStep1Page, Text(kTtStep1Title), Step1Proc, shared);
    InitPropertyPage(&pages[1], kTcStep2Page, Text(kTtStep2Title), Step2Proc, shared);
    InitPropertyPage(&pages[2], kTcStep3Page, Text(kTtStep3Title), Step3Proc, shared);
    PROPSHEETHEADERW header{};
    header.dwSize = 40;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_WIZARD | PSH_NOAPPLYNOW;
    header.hwndParent = owner != nullptr ? owner : MainWindow;
    header.pszCaption = Text(kTtStep1Title);
    header.nPages = 3;
    header.ppsp = pages;
    const INT_PTR result = PropertySheetW(&header);
    // Finish gives 1; cancelling or failing gives another value. The resize ensures one format for
    // each column, keeping those chosen and filling up with General. Since the pages write to
    // state directly, a return of 0 does not mean that it is unchanged.
    if (result == 1) state->formats.resize(size_t(std::max(state->columns, 0)), ColumnGeneral);
    return result == 1 ? 1 : 0;
}
