// The dialog manager: dialogs from templates, the modal loop, the default
// behaviour of dialogs, keyboard navigation, the caption buttons and the
// scripted runs of the test hooks.  The rules are stated in dialog.h.
#include "platform/dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/control_internal.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/testhooks.h"
#include "platform/utf8.h"
#include "platform/window_internal.h"

// Turns a template into a window with controls and routes its messages: the program's dialog
// procedure sees a message first, and Defaults answers what it leaves. A heap record per dialog,
// reached through a window slot, carries the font, the base units and the ended flag from
// DialogCreate to WM_NCDESTROY, which frees it. EndDialog just marks that record; DialogRunModal
// notices the mark after the current message, then enables the owner and destroys the window. Keys
// pass through IsDialogMessageW before normal dispatch, and scripts drive the same controls and
// commands as a user would.
LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// The record of a dialog, in window slot 3 (byte offset 12), beside the
// customary DWL_MSGRESULT, DWL_DLGPROC and DWL_USER slots.
constexpr int kRecordSlot = 12;
constexpr i32 kCaptionOkWidth = 30;
constexpr i32 kCloseBoxWidth = 20;
// An interaction kind no answer has: asking for it reaches the missing-answer
// handler without taking anyone's answer.
constexpr i32 kStalledDialog = 1000;

// State of one dialog window. DialogCreate allocates it, WM_CREATE stores it in the window, and
// WM_NCDESTROY deletes it, so code that sends messages must check that the dialog still lives
// before using its pointer again.
struct DialogRecord {
    DLGPROC proc;
    LPARAM param;
    HFONT font;
    // True when MakeFont created the font, which must then be deleted with the dialog; false for
    // the stock font or one set by WM_SETFONT.
    bool ownFont;
    // Pixels for 4 horizontal dialog units; baseY below is the pixels for 8 vertical units.
    int baseX;
    int baseY;
    bool ended;
    INT_PTR result;
    // The id set by DM_SETDEFID; 0 means none was set and the child buttons are searched instead.
    int defId;
    int captionDown; // 0 none, 1 the OK button, 2 the close box
    bool captionOk;
};

DialogRecord* RecordOf(HWND hwnd) {
    // The class check matters: a standard control reserves just 8 extra bytes, so reading offset
    // 12 from one would go past its storage.
    if (!WindowIsLive(hwnd) || !IsDialogWindow(hwnd)) return nullptr;
    return reinterpret_cast<DialogRecord*>(GetWindowLongW(hwnd, kRecordSlot));
}

bool IsCaptionMessage(UINT m) {
    // For these messages the dialog procedure's return value is itself the answer (a brush, or
    // whether to set the focus), so DialogWindowProc passes it on instead of reading
    // DWL_MSGRESULT.
    return m == WM_INITDIALOG || m == WM_CTLCOLORSTATIC || m == WM_CTLCOLOREDIT || m == WM_CTLCOLORBTN ||
           m == WM_CTLCOLORLISTBOX || m == WM_CTLCOLORDLG;
}

// The caption buttons, in client coordinates (their y is negative).
RECT CloseBoxRect(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return RECT{rc.right - kCloseBoxWidth, -kCaptionHeight, rc.right, 0};
}

RECT CaptionOkRect(HWND hwnd) {
    RECT close = CloseBoxRect(hwnd);
    // The OK button sits left of the close box, or takes its place when there is none. With a
    // client width of 240 and a close box from 220 to 240, it spans 190 to 218.
    int right = (GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU) ? close.left : close.right;
    return RECT{right - kCaptionOkWidth, -kCaptionHeight + 2, right - 2, -2};
}

bool CaptionOkEnabled(HWND hwnd) {
    HWND ok = GetDlgItem(hwnd, IDOK);
    // With no IDOK control there is nothing to disable, so the caption button counts as enabled.
    return ok == nullptr || IsWindowEnabled(ok);
}

// Draws the caption's buttons over the frame the window system painted.
void PaintCaptionButtons(HWND hwnd, DialogRecord* r) {
    DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    // WS_CAPTION is made of two style bits, so both must be compared; a plain bit test would
    // accept a window with just a border.
    if ((style & WS_CAPTION) != WS_CAPTION || (!(style & WS_SYSMENU) && !r->captionOk)) return;
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr) return;
    RectList visible = WindowVisibleRegion(hwnd, false);
    // Taking the client area away leaves the visible part of the frame. Clipping to it keeps the
    // buttons from being drawn over windows in front or over the dialog's own controls.
    RectListSubtract(&visible, WindowClientScreenRect(hwnd));
    if (visible.empty()) return;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& v : visible) {
        HRGN piece = CreateRectRgn(v.left, v.top, v.right, v.bottom);
        CombineRgn(rgn, rgn, piece, RGN_OR);
        DeleteObject(piece);
    }
    RECT client = WindowClientScreenRect(hwnd);
    // The origin is the client's top left corner on the screen, so the negative y of the button
    // rectangles lands in the caption.
    HDC dc = GdiCreateSurfaceDC(screen, POINT{client.left, client.top}, rgn);
    DeleteObject(rgn);
    if (dc == nullptr) return;
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    if (r->captionOk) {
        RECT ok = CaptionOkRect(hwnd);
        bool enabled = CaptionOkEnabled(hwnd);
        FillRect(dc, &ok, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &ok, r->captionDown == 1 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawTextW(dc, u"OK", 2, &ok, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (style & WS_SYSMENU) {
        RECT close = CloseBoxRect(hwnd);
        InflateRect(&close, -3, -3);
        HPEN pen = CreatePen(PS_SOLID, 2, GetSysColor(COLOR_CAPTIONTEXT));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, close.left + 2, close.top + 2, nullptr);
        LineTo(dc, close.right - 2, close.bottom - 2);
        MoveToEx(dc, close.right - 3, close.top + 2, nullptr);
        LineTo(dc, close.left + 1, close.bottom - 2);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    PlatformScreenChanged(WindowScreenRect(hwnd));
}

// The focusable controls of a dialog in tab order; the controls of visible
// child dialogs (pages) take the place of the child.
void CollectControls(HWND parent, std::vector<HWND>* out) {
    // Disabled controls stay in the list, because a group or tab search needs their position as a
    // starting point; callers test Focusable themselves.
    for (HWND c : ControlChildren(parent)) {
        if (!IsWindowVisible(c)) continue;
        if (IsDialogWindow(c)) {
            CollectControls(c, out);
            continue;
        }
        out->push_back(c);
    }
}

// The control of the list that is or holds the window.
int IndexOf(const std::vector<HWND>& list, HWND w) {
    // Climbs from the window through its parents, so the focus in a combo box's edit field is
    // found as the combo box. It stops at a window that is not a child, whose GetParent would be
    // its owner.
    for (; w != nullptr; w = GetParent(w)) {
        auto it = std::find(list.begin(), list.end(), w);
        if (it != list.end()) return int(it - list.begin());
        if (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) continue;
        break;
    }
    return -1;
}

bool Focusable(HWND c) { return IsWindowVisible(c) && IsWindowEnabled(c); }

void FocusControl(HWND c) {
    if (c == nullptr) return;
    SetFocus(c);
    // Selects the whole text of an edit that gets the focus, so that typing replaces it.
    if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(c, EM_SETSEL, 0, -1);
}

HWND FirstTabItem(HWND dialog) {
    std::vector<HWND> list;
    CollectControls(dialog, &list);
    // A control with WS_TABSTOP wins wherever it stands; only when there is none does the second
    // pass accept one without the style, leaving out statics.
    for (HWND c : list)
        if (Focusable(c) && (GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP)) return c;
    for (HWND c : list)
        if (Focusable(c) && !(SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_STATIC)) return c;
    return nullptr;
}

int DefaultId(HWND dialog) {
    LRESULT r = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    // The high word tells a real answer from a plain 0, which a dialog without a default button
    // returns; IDOK is then assumed.
    if (HIWORD(uintptr_t(r)) == DC_HASDEFID) return LOWORD(uintptr_t(r));
    return IDOK;
}

void PressId(HWND dialog, int id) {
    HWND button = DialogScriptItem(dialog, id);
    // A disabled button swallows the press. When no control has the id the command is still sent,
    // with a null handle, so a dialog can handle IDOK without such a button.
    if (button != nullptr && !IsWindowEnabled(button)) return;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

HFONT MakeFont(const DlgTemplate* t, bool* own) {
    *own = false;
    if ((t->style & DS_SETFONT) && t->face != nullptr && t->pointSize > 0) {
        LOGFONTW lf{};
        // The negative height asks for character height rather than cell height, at 96 dots per
        // inch: 8 points give -MulDiv(8, 96, 72) = -11.
        lf.lfHeight = -MulDiv(t->pointSize, 96, 72);
        lf.lfWeight = FW_NORMAL;
        // The copy stops one short of the array, so the zeroed last element ends a face name that
        // is too long.
        for (int i = 0; i < LF_FACESIZE - 1 && t->face[i] != 0; i++) lf.lfFaceName[i] = t->face[i];
        if (HFONT f = CreateFontIndirectW(&lf)) {
            *own = true;
            return f;
        }
    }
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void BaseUnits(HFONT font, int* x, int* y) {
    HDC dc = ControlMeasureDC(font);
    static const char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The average letter width, rounded, is the horizontal base: 52 letters measuring 312 pixels
    // give 312 / 26 = 12 and (12 + 1) / 2 = 6. A missing DC measures 0 and leads to the fallbacks
    // 6 and 13.
    int w = ControlTextWidth(dc, kAlphabet, 52);
    TEXTMETRICW tm{};
    if (dc != nullptr) GetTextMetricsW(dc, &tm);
    if (dc != nullptr) DeleteDC(dc);
    *x = w > 0 ? (w / 26 + 1) / 2 : 6;
    *y = tm.tmHeight > 0 ? tm.tmHeight : 13;
}

bool EnsureDialogClass() {
    WNDCLASSW wc{};
    if (GetClassInfoW(nullptr, WC_DIALOG, &wc)) return true;
    wc.lpfnWndProc = DialogWindowProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = WC_DIALOG;
    return RegisterClassW(&wc) != 0;
}

// Returns true when the key was used up, and IsDialogMessageW then does not dispatch it. The
// control with the key is asked first what it wants to keep.
bool HandleKey(HWND dialog, MSG* msg) {
    if (msg->message != WM_KEYDOWN && msg->message != WM_CHAR) return false;
    // For WM_CHAR this holds the character rather than a key code, which is why the test below
    // compares with a tab and a carriage return.
    UINT vk = UINT(msg->wParam);
    LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (msg->message == WM_CHAR) {
        // The characters of keys the manager took never reach the control.
        return (vk == u'\t' && !(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS))) ||
               ((vk == u'\r' || vk == 27) && !(code & DLGC_WANTALLKEYS));
    }
    if (code & DLGC_WANTALLKEYS) return false;
    bool shift = GetKeyState(int(VK_SHIFT)) < 0;
    switch (vk) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return false;
            FocusControl(GetNextDlgTabItem(dialog, GetFocus(), shift ? TRUE : FALSE));
            return true;
        }
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) return false;
            HWND next = GetNextDlgGroupItem(dialog, GetFocus(), vk == VK_LEFT || vk == VK_UP);
            // The focus is outside the dialog's controls; the arrow key is still used up.
            if (next == nullptr) return true;
            FocusControl(next);
            // An automatic radio button is clicked as the focus reaches it, so the arrow keys
            // choose within a group; other controls just receive the focus.
            if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
                (GetWindowLongW(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageW(next, BM_CLICK, 0, 0);
            return true;
        }
        case VK_RETURN: {
            HWND focus = GetFocus();
            // Enter presses the push button that has the focus, even when another one is the
            // default; otherwise the default id is used.
            if (focus != nullptr &&
                (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
                SendMessageW(focus, BM_CLICK, 0, 0);
                return true;
            }
            PressId(dialog, DefaultId(dialog));
            return true;
        }
        case VK_ESCAPE:
            // The command is sent whether or not an IDCANCEL control exists or is enabled; unlike
            // PressId there is no such test.
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
            return true;
        default: return false;
    }
}

LRESULT Defaults(HWND hwnd, DialogRecord* r, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                RECT rc;
                GetClientRect(hwnd, &rc);
                FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
                EndPaint(hwnd, &ps);
            }
            PaintCaptionButtons(hwnd, r);
            return 0;
        }
        // Claims the background as erased, since WM_PAINT fills the client area itself.
        case WM_ERASEBKGND: return 1;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(r->font);
        case WM_SETFONT:
            // A font the record created is deleted unless the same handle is set again. The new
            // font belongs to the caller from here on, and the base units follow it, which changes
            // later MapDialogRect results.
            if (r->ownFont && r->font != reinterpret_cast<HFONT>(wParam)) DeleteObject(r->font);
            r->font = reinterpret_cast<HFONT>(wParam);
            r->ownFont = false;
            BaseUnits(r->font, &r->baseX, &r->baseY);
            return 0;
        case WM_CLOSE:
            // Closing is just a cancel command: the dialog procedure decides whether to end, and
            // nothing is destroyed here.
            SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
            return 0;
        case DM_GETDEFID:
            if (r->defId != 0) return MAKELONG(WORD(r->defId), DC_HASDEFID);
            // Without an id from DM_SETDEFID, the first direct child that reports itself as a
            // default push button is the answer.
            for (HWND c : ControlChildren(hwnd))
                if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
                    return MAKELONG(WORD(GetDlgCtrlID(c)), DC_HASDEFID);
            return 0;
        case DM_SETDEFID: r->defId = int(wParam); return TRUE;
        case WM_NEXTDLGCTL: {
            // A non-zero lParam means wParam is the control itself; otherwise wParam chooses the
            // direction, non-zero being backwards.
            HWND next =
                lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam ? TRUE : FALSE);
            FocusControl(next);
            return 0;
        }
        case WM_SETFOCUS: {
            // The dialog hands the focus on to a control; it keeps it when no control can take it.
            HWND first = FirstTabItem(hwnd);
            if (first != nullptr) FocusControl(first);
            return 0;
        }
        case WM_LBUTTONDOWN: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Caption clicks arrive with a negative y in client coordinates, so a press at or
            // below 0 is on the dialog's surface and is ignored.
            if (p.y >= 0) return 0;
            RECT ok = CaptionOkRect(hwnd), close = CloseBoxRect(hwnd);
            r->captionDown = 0;
            if (r->captionOk && PtInRect(&ok, p) && CaptionOkEnabled(hwnd))
                r->captionDown = 1;
            else if ((GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU) && PtInRect(&close, p))
                r->captionDown = 2;
            if (r->captionDown != 0) {
                // The capture brings the release here even when the pointer has left the dialog.
                SetCapture(hwnd);
                PaintCaptionButtons(hwnd, r);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            int down = r->captionDown;
            if (down == 0) return 0;
            // The pressed state is cleared before the repaint so that the button is drawn raised
            // again, and before the command, which may run a nested loop.
            r->captionDown = 0;
            if (GetCapture() == hwnd) ReleaseCapture();
            PaintCaptionButtons(hwnd, r);
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            RECT hit = down == 1 ? CaptionOkRect(hwnd) : CloseBoxRect(hwnd);
            // Letting go outside the button that was pressed calls the press off.
            if (!PtInRect(&hit, p)) return 0;
            // These sends come last because the command may destroy the dialog and with it the
            // record.
            if (down == 1)
                PressId(hwnd, IDOK);
            else
                SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
            return 0;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool ClassKnown(const char16_t* name) {
    WNDCLASSW wc{};
    return name != nullptr && GetClassInfoW(nullptr, name, &wc);
}

std::u16string NameOf(const DlgTemplate* t) {
    std::u16string what = t->caption != nullptr ? t->caption : u"";
    // A dialog without a caption is named by its number, for example "dialog 12", so scripted
    // answers and the log can still tell it apart.
    if (what.empty()) {
        std::string id = "dialog " + std::to_string(t->id);
        what.assign(id.begin(), id.end());
    }
    return what;
}

} // namespace

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* r = static_cast<DialogRecord*>(cs->lpCreateParams);
        SetWindowLongW(hwnd, kRecordSlot, reinterpret_cast<LONG_PTR>(r));
        if (r != nullptr) SetWindowLongW(hwnd, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(r->proc));
        return 0;
    }
    auto* r = reinterpret_cast<DialogRecord*>(GetWindowLongW(hwnd, kRecordSlot));
    // Messages sent before WM_CREATE has stored the record, or after it is gone, get the plain
    // window default.
    if (r == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The slot is emptied before the record is deleted, so a later lookup finds null rather
        // than freed memory. The dialog procedure is not called for this message.
        SetWindowLongW(hwnd, kRecordSlot, 0);
        if (r->ownFont) DeleteObject(r->font);
        delete r;
        return 0;
    }
    // Read from the window slot at each message rather than from the record, so replacing
    // DWL_DLGPROC takes effect at once.
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongW(hwnd, DWL_DLGPROC));
    if (proc != nullptr) {
        INT_PTR handled = proc(hwnd, message, wParam, lParam);
        // The procedure may have destroyed the dialog, and the record with it; nothing below may
        // touch r then.
        if (!WindowIsLive(hwnd)) return handled;
        if (handled) {
            if (IsCaptionMessage(message)) return handled;
            // A procedure that paints the client itself knows nothing of the caption buttons, so
            // they are still drawn here.
            if (message == WM_PAINT) PaintCaptionButtons(hwnd, r);
            return GetWindowLongW(hwnd, DWL_MSGRESULT);
        }
        // An unhandled WM_INITDIALOG asks for the default focus; an unhandled colour message gives
        // 0, which makes ControlColors fall back to the system brush.
        if (IsCaptionMessage(message)) return message == WM_INITDIALOG ? TRUE : 0;
    }
    return Defaults(hwnd, r, message, wParam, lParam);
}

bool IsDialogWindow(HWND hwnd) { return WindowIsLive(hwnd) && ControlIsClass(hwnd, WC_DIALOG); }

// Builds the dialog hidden, adds its controls, then sends WM_INITDIALOG. The template and its
// classes are checked before the window is made, so those failures leave nothing to undo. Returns
// null on failure, and also when the procedure destroys the dialog while initialising.
HWND DialogCreate(HINSTANCE instance, const DlgTemplate* t, HWND parent, DLGPROC proc, LPARAM param, DWORD removeStyles,
                  bool modal) {
    if (!DlgTemplateComplete(t)) return nullptr;
    if (!ControlEnsureClasses() || !EnsureDialogClass()) return nullptr;
    int faultItem = -1;
    int fault = DlgTemplateCheck(*t, nullptr, 0, &faultItem);
    // Only these two faults refuse the dialog; DlgTemplateCheck may report others, which do not
    // stop it here.
    if (fault == kTemplateDuplicateId || fault == kTemplateBadSize) {
        fprintf(stderr, "Gridmoor: dialog template %d is damaged (control %d)\n", t->id, faultItem);
        return nullptr;
    }
    for (int i = 0; i < t->itemCount; i++)
        if (!ClassKnown(t->items[i].className)) {
            std::string name = t->items[i].className != nullptr ? Utf16ToUtf8(t->items[i].className) : "";
            fprintf(stderr, "Gridmoor: dialog template %d: control %d has the unknown class \"%s\"\n", t->id,
                    t->items[i].id, name.c_str());
            return nullptr;
        }
    auto* r = new DialogRecord{};
    r->proc = proc;
    r->param = param;
    r->font = MakeFont(t, &r->ownFont);
    BaseUnits(r->font, &r->baseX, &r->baseY);
    r->captionOk = (t->exStyle & WS_EX_CAPTIONOKBTN) != 0;

    // Visibility is taken out so that nothing shows while the controls are being added; the
    // template's own flag is looked at again at the end.
    DWORD style = (t->style & ~removeStyles) & ~WS_VISIBLE;
    if (modal) style = (style & ~WS_CHILD) | WS_POPUP;
    bool child = (style & WS_CHILD) != 0;
    // Converts dialog units to pixels, with rounding. With a base of 6 by 13, a template of 200 by
    // 100 becomes a client area of 300 by 163.
    int cw = MulDiv(t->cx, r->baseX, 4), ch = MulDiv(t->cy, r->baseY, 8);
    int frame = (style & (WS_BORDER | WS_DLGFRAME)) ? kBorderWidth : 0;
    int caption = (style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
    // The template gives the size of the client area, so the frame and the caption are added
    // around it.
    int w = cw + 2 * frame, h = ch + caption + 2 * frame;
    int x = MulDiv(t->x, r->baseX, 4), y = MulDiv(t->y, r->baseY, 8);
    // A child dialog keeps its position relative to its parent; others are placed against the
    // owner's top-level window, or the screen when there is no owner.
    if (!child) {
        RECT area{0, 0, kDefaultScreenWidth, kDefaultScreenHeight};
        if (GdiSurface* screen = PlatformScreen()) area = RECT{0, 0, screen->width, screen->height};
        HWND root = parent != nullptr ? WindowRoot(parent) : nullptr;
        if (root != nullptr) GetWindowRect(root, &area);
        if ((t->style & DS_CENTER) || modal) {
            x = area.left + (area.right - area.left - w) / 2;
            y = area.top + (area.bottom - area.top - h) / 2;
        } else {
            x += area.left;
            y += area.top;
        }
        if (GdiSurface* screen = PlatformScreen()) {
            // Keeps the window on the screen. The inner max makes the upper bound 0 for a dialog
            // wider than the screen, as std::clamp needs a range that is not reversed.
            x = std::clamp(x, 0, std::max(0, screen->width - w));
            y = std::clamp(y, 0, std::max(0, screen->height - h));
        }
    }
    DWORD exStyle = t->exStyle;
    HWND dlg = CreateWindowExW(exStyle, WC_DIALOG, t->caption, style, x, y, w, h, parent, nullptr, instance, r);
    if (dlg == nullptr) {
        if (r->ownFont) DeleteObject(r->font);
        delete r;
        return nullptr;
    }
    bool hasOk = false;
    for (int i = 0; i < t->itemCount; i++) {
        const DlgItemTemplate& it = t->items[i];
        if (it.id == IDOK) hasOk = true;
        HWND c = CreateWindowExW(it.exStyle, it.className, it.text, it.style | WS_CHILD, MulDiv(it.x, r->baseX, 4),
                                 MulDiv(it.y, r->baseY, 8), MulDiv(it.cx, r->baseX, 4), MulDiv(it.cy, r->baseY, 8), dlg,
                                 reinterpret_cast<void*>(intptr_t(it.id)), instance, nullptr);
        if (c == nullptr) {
            fprintf(stderr, "Gridmoor: dialog template %d: control %d could not be created\n", t->id, it.id);
            // Destroying the dialog frees the record and its font through WM_NCDESTROY, so neither
            // is released here.
            DestroyWindow(dlg);
            return nullptr;
        }
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(r->font), 0);
    }
    // A hidden button of no size gives the caption's OK an IDOK control to stand for: disabling it
    // greys the caption button and blocks the press.
    if (r->captionOk && !hasOk)
        CreateWindowExW(0, WC_BUTTON, u"OK", WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0, dlg,
                        reinterpret_cast<void*>(intptr_t(IDOK)), instance, nullptr);
    if (modal) {
        ShowWindow(dlg, SW_SHOW);
        SetActiveWindow(dlg);
    }
    HWND first = FirstTabItem(dlg);
    // The procedure gets the proposed first control in wParam. A non-zero answer lets the manager
    // set the focus; zero means the procedure has set it.
    LRESULT focus = SendMessageW(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!WindowIsLive(dlg)) return nullptr;
    // The first control is looked up again because WM_INITDIALOG may have hidden, disabled or
    // moved controls out of reach.
    if (focus && (modal || (t->style & WS_VISIBLE))) FocusControl(FirstTabItem(dlg));
    if (!modal && (t->style & WS_VISIBLE)) ShowWindow(dlg, SW_SHOW);
    InvalidateRect(dlg, nullptr, FALSE);
    return dlg;
}

void DialogCaptionChanged(HWND dialog) {
    DialogRecord* r = RecordOf(dialog);
    // Redraws the caption buttons when something they show has changed, such as whether IDOK is
    // enabled; without a caption OK button nothing depends on it.
    if (r != nullptr && r->captionOk && WindowIsShown(dialog)) PaintCaptionButtons(dialog, r);
}

void DialogPumpPending(HWND dialog) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            // The quit message is posted again, since taking it here would hide it from the modal
            // loop that has to end.
            PostQuitMessage(int(m.wParam));
            return;
        }
        if (!WindowIsLive(dialog) || !IsDialogMessageW(dialog, &m)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        DialogRecord* r = RecordOf(dialog);
        // Once the dialog has ended, the messages still queued are left for the loops outside.
        if (r == nullptr || r->ended) return;
    }
}

INT_PTR DialogRunModal(HWND dialog, HWND ownerRoot, i32 modalKind, const char16_t* what, DialogScript* script) {
    (void)modalKind;
    HWND previousFocus = GetFocus();
    // Remembers whether this call disabled the owner. With nested dialogs the owner may be
    // disabled already, and the outer call must stay the one that enables it.
    bool disabledOwner = ownerRoot != nullptr && IsWindowEnabled(ownerRoot);
    if (disabledOwner) EnableWindow(ownerRoot, FALSE);
    // The script runs before the loop, so a script that ends the dialog makes the loop stop on its
    // first test.
    if (script != nullptr) DialogScriptRun(dialog, script);
    bool quit = false;
    int quitCode = 0;
    INT_PTR stalledResult = 0;
    bool stalled = false;
    for (;;) {
        DialogRecord* r = RecordOf(dialog);
        if (r == nullptr || r->ended) break;
        MSG m;
        if (TestAnswersRequired()) {
            // Waiting for input would hang a run that must answer from scripts, so an empty queue
            // here counts as stalled and takes its result from the missing-answer handler.
            if (!PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
                // Nothing more will happen in a headless run.
                std::u16string text = what != nullptr ? what : u"";
                text += u" is waiting for input";
                ScriptedAnswer none;
                TestTakeAnswer(kStalledDialog, text.c_str(), &none);
                stalledResult = none.result;
                stalled = true;
                break;
            }
        } else if (!GetMessageW(&m, nullptr, 0, 0)) {
            quit = true;
            quitCode = int(m.wParam);
            break;
        }
        if (m.message == WM_QUIT) {
            quit = true;
            quitCode = int(m.wParam);
            break;
        }
        if (!IsDialogMessageW(dialog, &m)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
    DialogRecord* r = RecordOf(dialog);
    // A result given to EndDialog wins, even if the loop stopped for another reason; then comes
    // the stalled result. A quit or a dialog destroyed from outside counts as IDCANCEL.
    INT_PTR result = r != nullptr && r->ended ? r->result : (stalled ? stalledResult : IDCANCEL);
    // The owner is enabled before the dialog is destroyed, so that activation can go back to it
    // rather than to some other window.
    if (disabledOwner && WindowIsLive(ownerRoot)) EnableWindow(ownerRoot, TRUE);
    if (WindowIsLive(dialog)) DestroyWindow(dialog);
    if (ownerRoot != nullptr && WindowIsLive(ownerRoot)) SetActiveWindow(ownerRoot);
    if (previousFocus != nullptr && WindowIsLive(previousFocus)) SetFocus(previousFocus);
    // Posted again after the clean-up, so the loops around this one end too.
    if (quit) PostQuitMessage(quitCode);
    return result;
}

// Shows a modal dialog, or answers for it under the test hooks. An answer without actions returns
// its result and no window is made; one with actions builds the real dialog and plays the script
// in it. Returns -1 when there is no template or the dialog cannot be made.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DlgTemplate* t, HWND owner, DLGPROC proc, LPARAM param) {
    if (t == nullptr) return -1;
    std::u16string what = NameOf(t);
    ScriptedAnswer answer;
    int scripted = TestTakeAnswer(kModalDialog, what.c_str(), &answer);
    // Answers are required but none was given: the handler's result is returned and logged as
    // unscripted, without building the dialog.
    if (!scripted && TestAnswersRequired()) {
        TestLog(kModalDialog, owner, what.c_str(), t->caption, u32(t->id), answer.result, false);
        return answer.result;
    }
    if (scripted && answer.actions == nullptr) {
        TestLog(kModalDialog, owner, what.c_str(), t->caption, u32(t->id), answer.result, true);
        return answer.result;
    }
    HWND dlg = DialogCreate(instance, t, owner, proc, param, 0, true);
    if (dlg == nullptr) {
        TestLog(kModalDialog, owner, what.c_str(), t->caption, u32(t->id), -1, scripted != 0);
        return -1;
    }
    HWND root = owner != nullptr && WindowIsLive(owner) ? WindowRoot(owner) : nullptr;
    auto* script = scripted ? static_cast<DialogScript*>(answer.actions) : nullptr;
    INT_PTR result = DialogRunModal(dlg, root, kModalDialog, what.c_str(), script);
    TestLog(kModalDialog, owner, what.c_str(), t->caption, u32(t->id), result, scripted != 0);
    return result;
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    HRSRC res = FindResourceW(instance, name, RT_DIALOG);
    if (res == nullptr) {
        fprintf(stderr, "Gridmoor: no dialog template %d\n", int(reinterpret_cast<uintptr_t>(name)));
        return -1;
    }
    return DialogBoxIndirectParamW(instance, static_cast<const DlgTemplate*>(LoadResource(instance, res)), owner, proc,
                                   param);
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, const DlgTemplate* t, HWND parent, DLGPROC proc, LPARAM param) {
    // A modeless dialog has no loop of its own; the caller's loop must pass messages to
    // IsDialogMessageW for keyboard navigation to work.
    return DialogCreate(instance, t, parent, proc, param, 0, false);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    HRSRC res = FindResourceW(instance, name, RT_DIALOG);
    if (res == nullptr) return nullptr;
    return CreateDialogIndirectParamW(instance, static_cast<const DlgTemplate*>(LoadResource(instance, res)), parent,
                                      proc, param);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogRecord* r = RecordOf(dialog);
    if (r == nullptr) return FALSE;
    // Just marks the record, so a dialog procedure can call this and go on using its window until
    // it returns; DialogRunModal does the destroying. A modeless dialog stays open.
    r->ended = true;
    r->result = result;
    // A capture held by the dialog or one of its controls would keep mouse input from the owner.
    if (GetCapture() != nullptr && (GetCapture() == dialog || IsChild(dialog, GetCapture()))) ReleaseCapture();
    return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dialog, id);
    // A missing control gives 0, which cannot be told from a real answer of 0.
    return c != nullptr ? SendMessageW(c, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    HWND c = GetDlgItem(dialog, id);
    return c != nullptr ? SetWindowTextW(c, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int max) {
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr) {
        if (text != nullptr && max > 0) text[0] = 0;
        return 0;
    }
    return UINT(GetWindowTextW(c, text, max));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The same bits read two ways: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
    std::string digits = isSigned ? std::to_string(i32(value)) : std::to_string(value);
    std::u16string text(digits.begin(), digits.end());
    return SetDlgItemTextW(dialog, id, text.c_str());
}

// Reads the control's text as a whole number, allowing blanks around it. Failure gives 0, so only
// translated tells it from a real zero.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated != nullptr) *translated = FALSE;
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr) return 0;
    std::u16string text = ControlText(c);
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) i++;
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == u'-') negative = true, i++;
    u64 value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; i++, digits++) {
        value = value * 10 + u64(text[i] - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > 0xFFFFFFFFull) return 0;
    }
    if (digits == 0) return 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) i++;
    if (i < text.size()) return 0; // letters after the digits make it no number
    // The negative side reaches one further: "-2147483648" is accepted and "2147483648" is not.
    if (isSigned && value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return 0;
    if (translated != nullptr) *translated = TRUE;
    return negative ? UINT(-i64(value)) : UINT(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr) return FALSE;
    SendMessageW(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) { return UINT(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0)); }

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    // Ids without a control are passed over, and a check id outside the range leaves the buttons
    // in it all unchecked.
    for (int id = first; id <= last; id++) {
        HWND c = GetDlgItem(dialog, id);
        if (c != nullptr) SendMessageW(c, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    DialogRecord* r = RecordOf(dialog);
    if (r == nullptr || rect == nullptr) return FALSE;
    // Sides are converted one by one, rounded: with a base width of 6, 50 units become 75 pixels.
    rect->left = MulDiv(rect->left, r->baseX, 4);
    rect->right = MulDiv(rect->right, r->baseX, 4);
    rect->top = MulDiv(rect->top, r->baseY, 8);
    rect->bottom = MulDiv(rect->bottom, r->baseY, 8);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    int x = 0, y = 0;
    // These are the units of the stock font; a dialog with a font of its own may differ, and
    // MapDialogRect uses that dialog's units.
    BaseUnits(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &x, &y);
    return MAKELONG(WORD(x), WORD(y));
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> list;
    CollectControls(dialog, &list);
    int n = int(list.size());
    if (n == 0) return nullptr;
    int at = IndexOf(list, control);
    for (int k = 1; k <= n; k++) {
        // Without a starting control the search begins at either end. Otherwise it wraps round;
        // adding n keeps the index positive: with 5 controls, going back from 0 gives (-1 % 5 + 5)
        // % 5 = 4.
        int i = at < 0 ? (previous ? n - k : k - 1) : ((at + (previous ? -k : k)) % n + n) % n;
        HWND c = list[size_t(i)];
        if (Focusable(c) && (GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP)) return c;
    }
    // No control can take the tab, so the search stays where it started.
    return at >= 0 ? list[size_t(at)] : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> list;
    CollectControls(dialog, &list);
    int at = IndexOf(list, control);
    if (at < 0) return nullptr;
    // A group runs from the nearest WS_GROUP control at or before this one to just before the
    // next. With the style on 2 and 6, control 4 belongs to 2 through 5.
    int first = at;
    while (first > 0 && !(GetWindowLongW(list[size_t(first)], GWL_STYLE) & WS_GROUP)) first--;
    int last = at;
    while (last + 1 < int(list.size()) && !(GetWindowLongW(list[size_t(last) + 1], GWL_STYLE) & WS_GROUP)) last++;
    int n = last - first + 1;
    for (int k = 1; k < n; k++) {
        // Wraps within the group: forward from 5 in the group 2 to 5 gives 2 + (3 + 1) % 4 = 2.
        int i = first + ((at - first + (previous ? -k : k)) % n + n) % n;
        if (Focusable(list[size_t(i)])) return list[size_t(i)];
    }
    return list[size_t(at)];
}

// TRUE means the message has been dealt with, dispatch included, and the caller must not dispatch
// it again. Messages without a window or for windows outside the dialog are left to the caller.
BOOL IsDialogMessageW(HWND dialog, MSG* msg) {
    if (msg == nullptr || !WindowIsLive(dialog) || msg->hwnd == nullptr) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    if (HandleKey(dialog, msg)) return TRUE;
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Scripts.

HWND DialogScriptItem(HWND dialog, int id) {
    // Visible pages are searched before the dialog itself, so an id used in both places means the
    // control on the page.
    for (HWND c : ControlChildren(dialog))
        if (IsDialogWindow(c) && IsWindowVisible(c))
            if (HWND found = GetDlgItem(c, id)) return found;
    return GetDlgItem(dialog, id);
}

int DialogScriptRun(HWND dialog, DialogScript* script) {
    if (script == nullptr) return 1;
    for (DialogAction& a : script->actions) {
        DialogRecord* r = RecordOf(dialog);
        // An earlier action may have ended or destroyed the dialog; 0 says the remaining actions
        // were not played.
        if (r == nullptr || r->ended) return 0;
        if (a.done) continue;
        // Marked before it is carried out, so that running the same script again goes on with the
        // next action instead of repeating this one.
        a.done = true;
        HWND c = DialogScriptItem(dialog, a.id);
        switch (a.kind) {
            case kDlgSetText:
                if (c != nullptr) SetWindowTextW(c, a.text.c_str());
                break;
            case kDlgSetCheck:
                if (c != nullptr) {
                    SendMessageW(c, BM_SETCHECK, WPARAM(a.value), 0);
                    // Setting a check sends no notification, so the parent is told by hand;
                    // turning on an automatic radio button is done as a click, which also clears
                    // the rest of its group.
                    if ((GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && a.value == 1)
                        SendMessageW(c, BM_CLICK, 0, 0);
                    else
                        ControlNotify(c, BN_CLICKED);
                }
                break;
            case kDlgClick:
                if (c != nullptr)
                    SendMessageW(c, BM_CLICK, 0, 0);
                else
                    PressId(dialog, a.id);
                break;
            case kDlgSelect:
                if (c != nullptr) {
                    bool combo = ControlIsClass(c, WC_COMBOBOX);
                    SendMessageW(c, combo ? CB_SETCURSEL : LB_SETCURSEL, WPARAM(a.value), 0);
                    // Choosing by message does not notify the parent, so the notification a user's
                    // choice would cause is sent here.
                    ControlNotify(c, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
                }
                break;
            case kDlgCommand:
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(WORD(a.id), WORD(a.value)), reinterpret_cast<LPARAM>(c));
                break;
            case kDlgFocus:
                if (c != nullptr) FocusControl(c);
                break;
            case kDlgKey:
                // Typed keys go through the message queue; pumping at once sends them through
                // IsDialogMessageW, so navigation keys work as for a user.
                TestTypeKey(UINT(a.value), false, false);
                DialogPumpPending(dialog);
                break;
            case kDlgType:
                TestInjectText(a.text.c_str());
                DialogPumpPending(dialog);
                break;
            case kDlgPage: SendMessageW(dialog, WM_USER + 101, WPARAM(a.value), 0); break;
            case kDlgGetText: a.outText = c != nullptr ? ControlText(c) : u""; break;
            // A missing control reads as -1 here and for the selection, as empty text above, and
            // as not enabled below.
            case kDlgGetCheck: a.outValue = c != nullptr ? SendMessageW(c, BM_GETCHECK, 0, 0) : -1; break;
            case kDlgGetSelection:
                a.outValue = c == nullptr
                                 ? -1
                                 : SendMessageW(c, ControlIsClass(c, WC_COMBOBOX) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
                break;
            case kDlgGetEnabled: a.outValue = c != nullptr && IsWindowEnabled(c) ? 1 : 0; break;
            case kDlgCall:
                if (a.callback != nullptr) a.callback(dialog, a.context);
                break;
            default: break;
        }
        // Lets the effects of this action, such as repaints and posted messages, finish before the
        // next one looks at the dialog.
        DialogPumpPending(dialog);
    }
    return 1;
}
