// The comment box ("Comment"): the grid shows a cell's comment in it, read
// only, or opens it for typing one.  Leaving the edit stores the text as the
// cell's comment with undo; Escape closes it without storing.
#include "dialogs/comment.h"

#include "dialogs/customcontrols.h"
#include "model/drawingobject.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "grid/anchoring.h"
#include "grid/commentwindow.h"
#include "model/host.h"
#include "model/drawinghelpers.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/message.h"
#include "platform/wcrt.h"

HWND CommentChildWindow = nullptr;
WNDPROC CommentEditOldProc = nullptr;

namespace {

DrawingObject* ActiveComment(i32* row, i32* col) {
    const SheetGrid* g = ActiveGrid();
    *row = *col = 0;
    if (g == nullptr) return nullptr;
    GetActiveCell(g, row, col);
    return FindCommentShape(g, *row, *col);
}

// A bare LF becomes CR LF, so the edit breaks the line.
void WithCrLf(const char16_t* text, StrBuf* out) {
    for (i32 i = 0; text != nullptr && text[i] != 0; ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) StrBufAppendChar(out, u'\r');
        StrBufAppendChar(out, text[i]);
    }
}

// Closes the box without storing: the child is forgotten first, so the loss
// of focus that destroying it may report commits nothing.
void DestroyBox(HWND box) {
    CommentChildWindow = nullptr;
    if (box == CommentEditor) CommentEditor = nullptr;
    if (IsWindow(box)) DestroyWindow(box);
}

// Stores the typed text as the cell's comment.  When memory runs out for
// it (the text, the record or the comment itself) nothing is stored and the
// box stays open with the text, so that leaving it again tries once more.
void Commit(HWND box, HWND edit) {
    if (CommentChildWindow == nullptr || CommentChildWindow != edit) return;
    Workbook* b = ActiveBook();
    i32 row = 0, col = 0;
    DrawingObject* comment = ActiveComment(&row, &col);
    const i32 length = GetWindowTextLengthW(edit);
    char16_t* text = nullptr;
    bool refused = false;
    if (b != nullptr && !AllocBlock(&text, size_t(length + 1) * sizeof(char16_t))) refused = true;
    if (b != nullptr && text != nullptr) {
        GetWindowTextW(edit, text, length + 1);
        text[length] = 0;
        const Area cell{row, row, col, col};
        if (comment != nullptr) {
            // The edit shows bare line feeds as CR LF: a text left as shown is
            // no change, so it is not rewritten and the workbook stays clean.
            StrBuf shown{};
            WithCrLf(comment->text, &shown);
            const bool changed = wcscmp(StrBufCStr(&shown), text) != 0;
            StrBufClear(&shown, 1);
            if (changed && PushRangeUndo(UndoCommentText, CurrentBook, b->activeSheet, &cell, SnapComments)) {
                FreeBlock(&comment->text);
                comment->text = text;
                text = nullptr;
                b->dirty = 1;
            } else if (changed) {
                refused = true;
            }
        } else if (length > 0) {
            if (!PushRangeUndo(UndoCommentAdded, CurrentBook, b->activeSheet, &cell, SnapComments)) {
                refused = true;
            } else if (AddCommentToCell(CurrentBook, b->activeSheet, row, col, text) < 0) {
                DropTopUndoRecord();
                refused = true;
            }
        }
    }
    FreeBlock(&text);
    if (refused) return;
    DestroyBox(box);
    // The cell's comment indicator comes or goes with the text.
    if (b != nullptr) {
        const Area cell{row, row, col, col};
        Host.InvalidateArea(&cell, 1);
    }
}

LRESULT CommentEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && wParam == 27) {
        DestroyBox(GetParent(hwnd));
        return 0;
    }
    return CallWindowProcW(CommentEditOldProc, hwnd, message, wParam, lParam);
}

void Create(HWND hwnd, const CREATESTRUCTW* cs) {
    const bool readOnly = cs != nullptr && cs->lpCreateParams != nullptr;
    HINSTANCE instance = cs != nullptr ? cs->hInstance : nullptr;
    HWND child = readOnly ? CreateWindowExW(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, hwnd,
                                            reinterpret_cast<void*>(intptr_t(1)), instance, nullptr)
                          : CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0,
                                            0, 0, 0, hwnd, reinterpret_cast<void*>(intptr_t(1)), instance, nullptr);
    CommentChildWindow = child;
    if (child == nullptr) return;
    const Workbook* b = ActiveBook();
    const i32 tahoma = b != nullptr ? GetTahomaFontIndex() : -1;
    if (tahoma >= 0) {
        HFONT font = GetSheetFontHandle(CurrentBook, tahoma, b->activeSheet);
        if (font != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
    i32 row = 0, col = 0;
    const DrawingObject* comment = ActiveComment(&row, &col);
    StrBuf text{};
    WithCrLf(comment != nullptr ? comment->text : nullptr, &text);
    SetWindowTextW(child, StrBufCStr(&text));
    StrBufClear(&text, 1);
    if (!readOnly) {
        SetFocus(child);
        CommentEditOldProc =
            reinterpret_cast<WNDPROC>(SetWindowLongW(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(CommentEditProc)));
    }
}

} // namespace

void CloseCommentBox() {
    if (CommentChildWindow == nullptr) return;
    DestroyBox(GetParent(CommentChildWindow));
}

LRESULT CommentWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: Create(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam)); return 0;
        case WM_SIZE: {
            HWND child = GetDlgItem(hwnd, 1);
            if (child != nullptr)
                SetWindowPos(child, nullptr, 0, 0, LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)),
                             SWP_NOZORDER | SWP_NOMOVE);
            return 0;
        }
        case WM_COMMAND:
            if (HIWORD(DWORD(wParam)) == EN_KILLFOCUS) Commit(hwnd, reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
