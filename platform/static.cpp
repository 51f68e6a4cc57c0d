// The STATIC class: text labels (left, centred, right; "&" mnemonics unless
// SS_NOPREFIX), icons, filled and etched rectangles, and owner-drawn
// statics.  The parent picks the colours with WM_CTLCOLORSTATIC; with
// SS_NOTIFY a tap tells it STN_CLICKED (STN_DBLCLK for a double tap).
#include "platform/control.h"
#include "platform/control_internal.h"

namespace {

// Draws a static control and answers its messages. StaticProc creates the per-window state at
// WM_CREATE; a message that finds no state goes to DefWindowProcW. Once the state exists,
// ControlCommonMessage gets the first look, with Paint handed to it as the drawing routine, and
// the switch deals with what it leaves. Paint reads the style, text and enabled state from the
// window on each call, so only the font and icon handles are kept here.
struct StaticState {
    HFONT font;
    HICON icon;
};

void Paint(HWND hwnd, StaticState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    DWORD type = style & SS_TYPEMASK;
    // Selected before the switch, so an owner-drawing parent receives the DC with the control's
    // font already in it.
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd, s->font));
    switch (type) {
        case SS_BLACKRECT: FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
        case SS_GRAYRECT: FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNSHADOW)); break;
        case SS_WHITERECT: FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW)); break;
        case SS_ETCHEDHORZ: {
            FillRect(dc, &rc, ControlColors(hwnd, dc, WM_CTLCOLORSTATIC));
            RECT line{rc.left, rc.top, rc.right, rc.top + 2};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            break;
        }
        case SS_OWNERDRAW: {
            DRAWITEMSTRUCT di{};
            di.CtlType = ODT_STATIC;
            di.CtlID = UINT(GetDlgCtrlID(hwnd));
            di.itemAction = ODA_DRAWENTIRE;
            di.itemState = IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED;
            di.hwndItem = hwnd;
            di.hDC = dc;
            di.rcItem = rc;
            // SendMessageW returns only after the parent has handled the message, so di can live
            // on the stack.
            SendMessageW(GetParent(hwnd), WM_DRAWITEM, WPARAM(di.CtlID), reinterpret_cast<LPARAM>(&di));
            break;
        }
        case SS_ICON: {
            FillRect(dc, &rc, ControlColors(hwnd, dc, WM_CTLCOLORSTATIC));
            BITMAP bm{};
            if (s->icon != nullptr && GetObjectW(s->icon, sizeof(bm), &bm) != 0) {
                int x = rc.left, y = rc.top;
                // The client rectangle starts at 0, so right and bottom are its width and height:
                // a 32-pixel image in a 100-pixel client gets x = 34.
                if (style & SS_CENTERIMAGE) {
                    x = (rc.right - bm.bmWidth) / 2;
                    y = (rc.bottom - bm.bmHeight) / 2;
                }
                DrawIcon(dc, x, y, s->icon);
            }
            break;
        }
        default: {
            HBRUSH back = ControlColors(hwnd, dc, WM_CTLCOLORSTATIC);
            FillRect(dc, &rc, back);
            SetBkMode(dc, TRANSPARENT);
            // Must follow ControlColors, so that the grey replaces any text colour the parent
            // chose.
            if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
            UINT format = DT_WORDBREAK;
            if (type == SS_CENTER) format |= DT_CENTER;
            if (type == SS_RIGHT) format |= DT_RIGHT;
            // Assigns instead of adding, which drops DT_WORDBREAK. The flags below have to come
            // later or they would be lost.
            if (type == SS_LEFTNOWORDWRAP) format = DT_SINGLELINE;
            // DT_VCENTER takes effect only together with DT_SINGLELINE, so word breaking is
            // removed.
            if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
            if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
            std::u16string text = ControlText(hwnd);
            DrawTextW(dc, text.c_str(), int(text.size()), &rc, format);
            break;
        }
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

} // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<StaticState>(hwnd);
    if (message == WM_CREATE) {
        ControlSetState(hwnd, new StaticState{});
        return 0;
    }
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT common;
    if (ControlCommonMessage(hwnd, s, Paint, message, wParam, lParam, &common)) return common;
    DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    switch (message) {
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default handling runs first; the repaint then shows the new text or enabled
            // state.
            LRESULT r = DefWindowProcW(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return r;
        }
        case STM_SETICON: {
            // The previous icon goes back to the sender and is not destroyed here.
            HICON old = s->icon;
            s->icon = reinterpret_cast<HICON>(wParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_GETICON: return reinterpret_cast<LRESULT>(s->icon);
        case WM_LBUTTONDOWN:
            // Without SS_NOTIFY the tap is swallowed: the parent hears nothing and the default
            // handling is skipped.
            if (style & SS_NOTIFY) ControlNotify(hwnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (style & SS_NOTIFY) ControlNotify(hwnd, STN_DBLCLK);
            return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
