// Workbook switching, cycling and hiding.
#include "shell/bookswitch.h"

#include <vector>

#include "model/booklifecycle.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "macro/xlmrunner.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "dialogs/unhide.h"
#include "foundation/shellservices.h"
#include "shell/shell.h"

namespace {

// Moves the main window between the open workbooks and hides or unhides them. The functions share
// OpenWorkbooks and CurrentBook, an index into it that is -1 once the last shown workbook has been
// hidden. The forms with undo push a record first and then call the plain forms, which change the
// window state and the current workbook; the Unhide dialog passes its choice to the form with
// undo. IsShown does not check its index, so callers must pass one inside the list.
i32 IsShown(i32 book) { return OpenWorkbooks.data[book]->windowState == WindowShown; }

} // namespace

void ActivateWindowListItem(i32 n) {
    if (n >= 0 && n < OpenWorkbooks.count) ActivateWorkbook(n);
}

void CycleWorkbook(i32 backward) {
    const i32 n = OpenWorkbooks.count;
    if (CurrentBook < 0 || CurrentBook >= n) return;
    i32 i = CurrentBook;
    // The current workbook ends the search at the latest.
    do {
        // Adding n keeps the backward step from going negative: with 3 workbooks and i = 0 it
        // gives (0 + 3 - 1) % 3 = 2, while -1 % 3 is -1 in C++.
        i = backward ? (i + n - 1) % n : (i + 1) % n;
    } while (i != CurrentBook && !IsShown(i));
    ActivateWorkbook(i);
}

void HideWorkbook(i32 book) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    const i32 wasCurrent = book == CurrentBook;
    // The workbook that stays current is not deactivated: only the hidden
    // one leaves the window.
    if (wasCurrent) {
        // These run before the state changes, so macros and handlers for leaving the workbook
        // still find it shown and current.
        RunOnSheetMacros(0);
        FireWorkbookActivation(0);
    }
    b->windowState = WindowHidden;
    if (!wasCurrent) return;
    i32 next = -1;
    // With workbook 2 of 0 to 4 being hidden, the search tries 3 and 4, then 1 and 0. The test of
    // next in both loops stops at the first hit and skips the second loop after one.
    for (i32 i = book + 1; i < OpenWorkbooks.count && next < 0; ++i)
        if (IsShown(i)) next = i;
    for (i32 i = book - 1; i >= 0 && next < 0; --i)
        if (IsShown(i)) next = i;
    CurrentBook = next;
    if (next < 0) {
        Host.DisableSaveButton();
        // Nothing is shown: the window empties its grid and title.
        UpdateMainWindowTitle();
        RefreshMainWindow();
        Host.UpdateFormulaBar();
        return;
    }
    ResetViewAfterBookSwitch();
    FireWorkbookActivation(1);
}

void UnhideWorkbook(i32 book) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    b->windowState = WindowShown;
    ActivateWorkbook(book);
}

void HideWorkbookWithUndo(i32 book) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return;
    // The record is pushed while the workbook is still in its old state, and if that fails nothing
    // is hidden.
    if (!PushSheetUndo(book, b->activeSheet, UndoHideWorkbook)) return;
    HideWorkbook(book);
}

void UnhideWorkbookWithUndo(i32 book) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return;
    if (!PushSheetUndo(book, b->activeSheet, UndoUnhideWorkbook)) return;
    UnhideWorkbook(book);
}

INT_PTR ShowUnhideWorkbookDialog() {
    std::vector<UnhideChoice> choices;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        const Workbook* book = OpenWorkbooks.data[b];
        // Workbooks in the background are not shown either, but they are skipped here, as only
        // those the user hid are offered.
        if (book->windowState != WindowHidden) continue;
        const char16_t* name = PathFileName(book->fileName);
        // The workbook index goes along with the name because list positions differ from it: if 1
        // and 3 are hidden, they are entries 0 and 1. The dialog's answer is then used directly as
        // a workbook index.
        choices.push_back({name != nullptr ? name : u"", b});
    }
    const i32 book = ShowUnhideDialog(MainWindow, choices.data(), i32(choices.size()), 1);
    if (book < 0) return IDCANCEL;
    UnhideWorkbookWithUndo(book);
    return IDOK;
}
