// The comment editor and the comment shown on a hold.
#include "grid/commentwindow.h"

#include "foundation/shellservices.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/message.h"
#include "platform/window.h"

// Creates and closes the two kinds of comment window and keeps their handles in globals. A pane
// walk calls CommentWindowInPane pane by pane; the first pane that meets the cell gets the window
// and sets Created, which blocks later panes until ResetCommentPaneWalk. EndCommentHold and
// CloseCommentEditor destroy the windows and null the handles.
CommentHoldState CommentHold = {};
HWND CommentPopup = nullptr;

void EndCommentHold(HWND hwnd) {
    if (CommentHold.timer) KillTimer(hwnd, kCommentHoldTimer);
    CommentHold = CommentHoldState{};
    if (CommentPopup != nullptr) {
        if (IsWindow(CommentPopup)) DestroyWindow(CommentPopup);
        CommentPopup = nullptr;
    }
}

HWND CommentEditor = nullptr;

namespace {

// The created window of this pane walk; a later pane makes none.
bool Created = false;

} // namespace

SIZE CommentWindowUnit(HWND w, i32 sheet) {
    SIZE unit{7, 14};
    HDC dc = GetDC(w);
    HFONT font = GetSheetFontHandle(CurrentBook, 0, sheet);
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    GetTextExtentPoint32W(dc, u"0", 1, &unit);
    // The sheet's font must not stay selected in a device context that is given back.
    if (old != nullptr) SelectObject(dc, old);
    ReleaseDC(w, dc);
    return unit;
}

void CommentWindowInPane(i32 popup, const RECT* cell, const RECT* pane) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || MainWindow == nullptr || Created) return;
    RECT meet{};
    // A pane without the cell leaves Created false, so that the next one is tried.
    if (!IntersectRect(&meet, cell, pane)) return;
    const SIZE unit = CommentWindowUnit(MainWindow, b->activeSheet);
    HWND w =
        CreateWindowExW(0, u"Comment", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, cell->right, cell->top, 15 * unit.cx,
                        5 * unit.cy, MainWindow, nullptr, nullptr, reinterpret_cast<void*>(intptr_t(popup)));
    if (w == nullptr) return;
    Created = true;
    if (popup)
        CommentPopup = w;
    else
        CommentEditor = w;
}

void ResetCommentPaneWalk() { Created = false; }

void CloseCommentEditor() {
    if (CommentEditor == nullptr) return;
    // Leaving the editor stores what was typed in it, then it closes.
    if (IsWindow(CommentEditor) && IsChild(CommentEditor, GetFocus()) && MainWindow != nullptr) SetFocus(MainWindow);
    // SetFocus runs window procedures before it returns, so the editor may be gone by now and both
    // tests are made again.
    if (CommentEditor != nullptr && IsWindow(CommentEditor)) DestroyWindow(CommentEditor);
    CommentEditor = nullptr;
}
