// The Find and Replace dialog.  The full form edits the options; after a
// successful search the dialog shrinks to a palette of buttons that steps
// through the matches while the sheet stays visible, and "Open" brings the
// full form back with everything typed before.
#include "dialogs/findreplace.h"

#include "dialogs/dialogcommon.h"
#include "editing/findreplace.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "resources/find_dialog.h"
#include "resources/find_texts.h"

namespace {

// Drives searching and replacing by copying the dialog's controls into the global FindSettings and
// then calling the operations the caller supplies. The buttons of the full form read the controls
// first, through ReadOptions; those of the palette work with the settings last read. Whenever
// OnCommand changes replaceMode or compact it calls ShowLayout, which brings visibility, captions,
// size and enabled buttons into line with the state. FindSettings outlives the dialog, so the next
// opening is preset from the last search.
struct FindDialogState {
    // sheetProtected may be null; the other operations are called without a test and must be
    // present.
    const FindDialogOps* ops;
    // Goes from 0 to 1 when the user presses Replace in the Find form, and does not go back while
    // the dialog is open.
    i32 replaceMode;
    // 1 while the palette is shown.
    i32 compact;
};

const char16_t* Text(int i) { return kFindTexts.At(CurrentLanguage, i); }

FindDialogState* StateOf(HWND dialog) {
    return reinterpret_cast<FindDialogState*>(GetWindowLongPtrW(dialog, DWL_USER));
}

void FillCombo(HWND dialog, int id, const int* texts, int count, i32 selected) {
    SendDlgItemMessageW(dialog, id, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        SendDlgItemMessageW(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(texts[i])));
    // An index outside the list selects the first item, so a stored setting of 0, passed as -1,
    // still shows a choice.
    SendDlgItemMessageW(dialog, id, CB_SETCURSEL, WPARAM(selected < 0 || selected >= count ? 0 : selected), 0);
}

void UpdateEnabled(HWND dialog, const FindDialogState* s) {
    const i32 n = GetWindowTextLengthW(GetDlgItem(dialog, kFindWhat));
    // Without the callback the sheet counts as not protected.
    const i32 p = s->ops->sheetProtected != nullptr && s->ops->sheetProtected();
    EnableDlgItem(dialog, IDOK, n >= 1);
    // In Find mode this button only switches to the Replace form, so it needs no search text; in
    // Replace mode it does.
    EnableDlgItem(dialog, kFindReplace, !p && !(s->replaceMode && n == 0));
    EnableDlgItem(dialog, kFindReplaceAll, !p && n >= 1);
    // The search text is not tested for the palette buttons here; OnCommand tests it when they are
    // pressed.
    EnableDlgItem(dialog, kFindPaletteReplace, !p);
    EnableDlgItem(dialog, kFindPaletteReplaceAll, !p);
}

// The window resized to a layout given in dialog units; its position stays.
void SizeTo(HWND dialog, i16 width, i16 height) {
    RECT want{0, 0, width, height};
    // Dialog units depend on the dialog's font, so they are converted to pixels through the window
    // itself.
    MapDialogRect(dialog, &want);
    RECT window{}, client{};
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    // The layout describes the client area, so the frame has to be added: a window 410 wide with a
    // client area of 400 has a frame of 10, and a wanted width of 300 then becomes 310.
    const int frameX = (window.right - window.left) - (client.right - client.left);
    const int frameY = (window.bottom - window.top) - (client.bottom - client.top);
    // The flags make the call ignore the zero position and the null window order.
    SetWindowPos(dialog, nullptr, 0, 0, want.right + frameX, want.bottom + frameY, SWP_NOMOVE | SWP_NOZORDER);
}

// Shows the controls of the current layout and mode.
void ShowLayout(HWND dialog, const FindDialogState* s) {
    // These belong to the full form in both modes; the controls that depend on the mode are
    // handled one by one below.
    static constexpr int kFull[] = {kFindWhatLabel, kFindWhat,      kFindWithinLabel, kFindWithin, kFindOrderLabel,
                                    kFindOrder,     kFindMatchCase, kFindWholeCell,   IDOK,        IDCANCEL,
                                    kFindReplace};
    const i32 full = !s->compact;
    for (int id : kFull) ShowDlgItem(dialog, id, full);
    ShowDlgItem(dialog, kReplaceWithLabel, full && s->replaceMode);
    ShowDlgItem(dialog, kReplaceWith, full && s->replaceMode);
    ShowDlgItem(dialog, kFindReplaceAll, full && s->replaceMode);
    // Look In gives way to the replacement field, since ReadOptions makes every replace search in
    // formulas.
    ShowDlgItem(dialog, kFindLookInLabel, full && !s->replaceMode);
    ShowDlgItem(dialog, kFindLookIn, full && !s->replaceMode);
    for (int id : {kFindPaletteNext, kFindPalettePrevious, kFindPaletteOpen, kFindPaletteClose})
        ShowDlgItem(dialog, id, !full);
    ShowDlgItem(dialog, kFindPaletteReplace, !full && s->replaceMode);
    ShowDlgItem(dialog, kFindPaletteReplaceAll, !full && s->replaceMode);
    SetWindowTextW(dialog, Text(s->replaceMode ? kFtReplaceCaption : kFtFindCaption));
    // One button with two roles: it opens the Replace form in Find mode and replaces in Replace
    // mode.
    SetDlgItemTextW(dialog, kFindReplace, Text(s->replaceMode ? kFtReplace : kFtReplaceMore));
    if (full)
        SizeTo(dialog, find_dialog::kFullWidth, find_dialog::kFullHeight);
    else
        SizeTo(dialog, find_dialog::kCompactWidth,
               s->replaceMode ? find_dialog::kCompactReplaceHeight : find_dialog::kCompactFindHeight);
    // Has to follow a change of mode, because the rule for the Replace button depends on it.
    UpdateEnabled(dialog, s);
}

void SetTexts(HWND dialog) {
    // kFindReplace is not in the table because its text changes with the mode and is set by
    // ShowLayout.
    static constexpr struct {
        int id, text;
    } kTexts[] = {{kFindWhatLabel, kFtFindWhat},
                  {kReplaceWithLabel, kFtReplaceWith},
                  {kFindLookInLabel, kFtLookIn},
                  {kFindWithinLabel, kFtWithin},
                  {kFindOrderLabel, kFtSearch},
                  {kFindMatchCase, kFtMatchCase},
                  {kFindWholeCell, kFtWholeCell},
                  {IDOK, kFtFindNext},
                  {IDCANCEL, kFtClose},
                  {kFindReplaceAll, kFtReplaceAll},
                  {kFindPaletteNext, kFtNext},
                  {kFindPalettePrevious, kFtPrevious},
                  {kFindPaletteOpen, kFtOpen},
                  {kFindPaletteClose, kFtClose},
                  {kFindPaletteReplace, kFtReplace},
                  {kFindPaletteReplaceAll, kFtReplaceAll}};
    for (const auto& t : kTexts) SetDlgItemTextW(dialog, t.id, Text(t.text));
}

// The controls into FindSettings, and the pattern made anew.
void ReadOptions(HWND dialog, const FindDialogState* s) {
    char16_t* find = GetDlgItemTextAlloc(dialog, kFindWhat);
    char16_t* replace = GetDlgItemTextAlloc(dialog, kReplaceWith);
    SetFindText(find != nullptr ? find : u"", replace != nullptr ? replace : u"");
    FreeBlock(&find);
    FreeBlock(&replace);
    FindSettings.replaceMode = u32(s->replaceMode);
    const LRESULT look = SendDlgItemMessageW(dialog, kFindLookIn, CB_GETCURSEL, 0, 0);
    // List items count from 0 and the setting from 1, so item 2 is stored as 3; Init subtracts 1
    // again. No selection falls back to formulas.
    FindSettings.lookIn = s->replaceMode || look < 0 ? FindInFormulas : u32(look + 1);
    const LRESULT within = SendDlgItemMessageW(dialog, kFindWithin, CB_GETCURSEL, 0, 0);
    FindSettings.within = within == 1 ? 1 : 0;
    const LRESULT order = SendDlgItemMessageW(dialog, kFindOrder, CB_GETCURSEL, 0, 0);
    FindSettings.searchOrder = order == 1 ? FindByColumns : FindByRows;
    // Holding Shift while pressing the button searches backwards.
    FindSettings.direction = GetKeyState(VK_SHIFT) < 0 ? FindPrevious : FindNext;
    FindSettings.matchCase = u32(IsDlgItemChecked(dialog, kFindMatchCase));
    FindSettings.wholeCell = u32(IsDlgItemChecked(dialog, kFindWholeCell));
    // Comes last, once the texts and all options are in place.
    PrepareFindPattern();
}

// Tests the stored setting, not the edit field, so text typed since the last ReadOptions does not
// count.
i32 HasFindText() { return FindSettings.searchText != nullptr && FindSettings.searchText[0] != 0; }

void Init(HWND dialog, FindDialogState* s) {
    // Stored before the texts are set, because filling the search field sends EN_CHANGE, and
    // handling that needs the state.
    SetWindowLongPtrW(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(s));
    SetTexts(dialog);
    SetDlgItemTextW(dialog, kFindWhat, FindSettings.searchText != nullptr ? FindSettings.searchText : u"");
    SetDlgItemTextW(dialog, kReplaceWith, FindSettings.replaceText != nullptr ? FindSettings.replaceText : u"");
    static constexpr int kLook[] = {kFtFormulas, kFtValues, kFtComments};
    static constexpr int kWithin[] = {kFtSheet, kFtWorkbook};
    static constexpr int kOrder[] = {kFtByRows, kFtByColumns};
    FillCombo(dialog, kFindLookIn, kLook, 3, i32(FindSettings.lookIn) - 1);
    // Unlike its two neighbours this setting already counts from 0.
    FillCombo(dialog, kFindWithin, kWithin, 2, i32(FindSettings.within));
    FillCombo(dialog, kFindOrder, kOrder, 2, i32(FindSettings.searchOrder) - 1);
    SetDlgItemCheck(dialog, kFindMatchCase, i32(FindSettings.matchCase));
    SetDlgItemCheck(dialog, kFindWholeCell, i32(FindSettings.wholeCell));
    // Runs after the search field is filled, since it enables the buttons by the length of that
    // text.
    ShowLayout(dialog, s);
    FocusAndSelectDlgItem(dialog, kFindWhat);
}

// Steps in the palette with the options last read.
void Step(HWND dialog, const FindDialogState* s, u32 direction) {
    // Replaces the direction chosen when the options were read; Shift has no effect in the
    // palette.
    FindSettings.direction = direction;
    if (HasFindText()) s->ops->findNext(dialog, 1);
}

INT_PTR OnCommand(HWND dialog, FindDialogState* s, WORD id, WORD code) {
    switch (id) {
        case kFindWhat:
            if (code == EN_CHANGE) UpdateEnabled(dialog, s);
            return TRUE;
        case IDOK:
            // Must come first: HasFindText looks at what this call stores.
            ReadOptions(dialog, s);
            // A failed search leaves the full form open so the entries can be corrected.
            if (HasFindText() && s->ops->findNext(dialog, 1)) {
                s->compact = 1;
                ShowLayout(dialog, s);
                // The pressed button is hidden by now and must not keep the focus.
                SetFocus(GetDlgItem(dialog, kFindPaletteNext));
            }
            return TRUE;
        case IDCANCEL:
        case kFindPaletteClose: EndDialog(dialog, 0); return TRUE;
        case kFindReplace:
            // The first press only opens the Replace form; nothing is read or replaced yet.
            if (!s->replaceMode) {
                s->replaceMode = 1;
                ShowLayout(dialog, s);
                return TRUE;
            }
            ReadOptions(dialog, s);
            s->ops->replaceActive(dialog);
            return TRUE;
        case kFindReplaceAll:
            ReadOptions(dialog, s);
            // The dialog closes only when replaceAll reports success; otherwise the form stays for
            // another try.
            if (s->ops->replaceAll(dialog)) EndDialog(dialog, 0);
            return TRUE;
        case kFindPaletteNext: Step(dialog, s, FindNext); return TRUE;
        case kFindPalettePrevious: Step(dialog, s, FindPrevious); return TRUE;
        case kFindPaletteOpen:
            // Hidden controls keep their contents, so showing them again restores what was typed.
            s->compact = 0;
            ShowLayout(dialog, s);
            FocusAndSelectDlgItem(dialog, kFindWhat);
            return TRUE;
        case kFindPaletteReplace:
            // Uses the texts last read from the full form, whose fields are hidden now.
            if (HasFindText()) s->ops->replaceActive(dialog);
            return TRUE;
        case kFindPaletteReplaceAll:
            if (HasFindText() && s->ops->replaceAll(dialog)) EndDialog(dialog, 0);
            return TRUE;
        default: return FALSE;
    }
}

} // namespace

INT_PTR FindReplaceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // FALSE leaves the focus on the search field, where Init put it.
        case WM_INITDIALOG: Init(dialog, reinterpret_cast<FindDialogState*>(lParam)); return FALSE;
        case WM_COMMAND: {
            FindDialogState* s = StateOf(dialog);
            // Commands sent before WM_INITDIALOG find no state and stay unhandled.
            if (s == nullptr) return FALSE;
            return OnCommand(dialog, s, LOWORD(wParam), HIWORD(wParam));
        }
        default: return FALSE;
    }
}

void ShowFindReplaceDialog(HWND owner, i32 replaceMode, const FindDialogOps* ops) {
    if (FindDialogTemplate(kFindDialog) == nullptr) PlatformRegisterDialogTemplate(&find_dialog::kTemplate);
    FindDialogState state{ops, replaceMode ? 1 : 0, 0};
    // Set before the dialog opens, so that the settings agree with the hidden Look In list from
    // the start.
    if (replaceMode) FindSettings.lookIn = FindInFormulas;
    // The state is on this stack frame, which is enough because the call returns only after the
    // dialog has closed.
    ShowModalDialog(kFindDialog, FindReplaceDlgProc, reinterpret_cast<LPARAM>(&state), owner);
}
