// The BUTTON class: push buttons (plain and default), check boxes (two and
// three states, automatic or not), radio buttons (automatic ones uncheck the
// others of their WS_GROUP group), group boxes and owner-drawn buttons.
//
// A click is a tap released inside the button, Space, or BM_CLICK; it
// advances an automatic button's state first and then tells the parent
// BN_CLICKED.  BM_SETCHECK changes the state without telling anyone.  A
// three-state box cycles unchecked, checked, indeterminate; BM_GETCHECK
// answers 1 only when checked.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_internal.h"
#include "platform/dialog.h"
#include "platform/keyboard.h"

namespace {

// Per-window state. The two press flags differ: a tap dragged off the button has tracking set and
// pushed clear, while a held Space has pushed set and tracking clear.
struct ButtonState {
    HFONT font;
    // 0 unchecked, 1 checked, 2 indeterminate; BM_SETCHECK keeps it in that range.
    int check;
    bool pushed;   // drawn pressed
    bool tracking; // a tap began inside
    bool focused;
};

// Read from the window style on each use, so a type changed by BM_SETSTYLE applies from the next
// message without any copy to update.
DWORD TypeOf(HWND hwnd) { return DWORD(GetWindowLongW(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

// The types are numbers within the mask, not separate flags, so they must be compared whole rather
// than tested bit by bit.
bool IsCheckType(DWORD t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }
bool IsRadioType(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

// The siblings of an automatic radio button's group: from the nearest
// WS_GROUP at or before it up to the next WS_GROUP.
void UncheckGroup(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) return;
    std::vector<HWND> kids = ControlChildren(parent);
    size_t self = 0;
    while (self < kids.size() && kids[self] != hwnd) self++;
    if (self == kids.size()) return;
    // With children A (WS_GROUP), B, C, D (WS_GROUP) and C clicked, first walks from 2 back to 0;
    // the loop then visits A and B, skips C and stops at D. If no child before it has WS_GROUP,
    // the group starts at the first child.
    size_t first = self;
    while (first > 0 && !(GetWindowLongW(kids[first], GWL_STYLE) & WS_GROUP)) first--;
    for (size_t i = first; i < kids.size(); i++) {
        HWND c = kids[i];
        // The group's first member may carry WS_GROUP itself, so the end test starts with the one
        // after it.
        if (i > first && (GetWindowLongW(c, GWL_STYLE) & WS_GROUP)) break;
        if (c == hwnd || !ControlIsClass(c, WC_BUTTON)) continue;
        // Going through the message lets each sibling update its own state and repaint.
        // BM_SETCHECK sends no notification and doesn't call back into UncheckGroup, so this can't
        // loop.
        if (TypeOf(c) == BS_AUTORADIOBUTTON) SendMessageW(c, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// Shared end of the mouse, Space and BM_CLICK paths. Types that aren't automatic keep their state
// here; their parent changes it with BM_SETCHECK.
void Click(HWND hwnd, ButtonState* s) {
    DWORD t = TypeOf(hwnd);
    if (t == BS_AUTOCHECKBOX)
        s->check = s->check == 1 ? 0 : 1;
    else if (t == BS_AUTO3STATE)
        s->check = (s->check + 1) % 3;
    else if (t == BS_AUTORADIOBUTTON) {
        s->check = 1;
        UncheckGroup(hwnd);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    // Must stay last: the parent's handler then reads the new state through BM_GETCHECK, and s
    // isn't touched again if that handler destroys the button.
    ControlNotify(hwnd, BN_CLICKED);
}

// The offsets assume the 13 by 13 box that Paint lays out.
void DrawCheckMark(HDC dc, const RECT& box, COLORREF ink) {
    HPEN pen = CreatePen(PS_SOLID, 2, ink);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, box.left + 3, box.top + 6, nullptr);
    LineTo(dc, box.left + 5, box.top + 9);
    LineTo(dc, box.left + 10, box.top + 3);
    // A pen must be out of the context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Owner-drawn buttons leave early after the parent has drawn them; the other types share the
// colours set up below. Both ways out must restore the font and call EndPaint.
void Paint(HWND hwnd, ButtonState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    DWORD t = style & BS_TYPEMASK;
    bool enabled = IsWindowEnabled(hwnd);
    std::u16string text = ControlText(hwnd);
    // Selected before the owner-draw branch, so the parent also starts with the button's font.
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd, s->font));
    if (t == BS_OWNERDRAW) {
        DRAWITEMSTRUCT di{};
        di.CtlType = ODT_BUTTON;
        di.CtlID = UINT(GetDlgCtrlID(hwnd));
        di.itemAction = ODA_DRAWENTIRE;
        di.itemState = (s->pushed ? ODS_SELECTED : 0) | (s->focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        di.hwndItem = hwnd;
        di.hDC = dc;
        di.rcItem = rc;
        // SendMessageW returns after the parent has drawn, which is why a structure on the stack
        // can be passed.
        SendMessageW(GetParent(hwnd), WM_DRAWITEM, WPARAM(di.CtlID), reinterpret_cast<LPARAM>(&di));
        SelectObject(dc, oldFont);
        EndPaint(hwnd, &ps);
        return;
    }
    HBRUSH back =
        ControlColors(hwnd, dc, t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
    SetBkMode(dc, TRANSPARENT);
    // Set after ControlColors has run, so the enabled or grey system colour is the one the text
    // gets.
    COLORREF ink = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    SetTextColor(dc, ink);
    if (t == BS_GROUPBOX) {
        FillRect(dc, &rc, back);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        // The top line runs through the middle of the caption: with a text height of 16 it starts
        // 8 pixels down.
        RECT frame{rc.left, rc.top + tm.tmHeight / 2, rc.right, rc.bottom};
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (!text.empty()) {
            RECT label{rc.left + 6, rc.top, rc.right - 6, rc.top + tm.tmHeight};
            // Measured on a copy, since DT_CALCRECT overwrites the rectangle. For rc.left 0 and
            // text 40 wide, measure.right is 46 and the label spans 6 to 50; the text then starts
            // at 8, leaving 2 pixels of gap on both sides.
            RECT measure = label;
            DrawTextW(dc, text.c_str(), int(text.size()), &measure, DT_SINGLELINE | DT_CALCRECT);
            label.right = std::min(label.right, measure.right + 4);
            // Wipes the frame line behind the caption, so it must come after DrawEdge and before
            // the text.
            FillRect(dc, &label, back);
            label.left += 2;
            DrawTextW(dc, text.c_str(), int(text.size()), &label, DT_SINGLELINE);
        }
    } else if (IsCheckType(t) || IsRadioType(t)) {
        FillRect(dc, &rc, back);
        // The mark is centred vertically: in a button 20 high, mid is 10 and the box runs from 4
        // to 17, 13 pixels.
        int mid = (rc.top + rc.bottom) / 2;
        RECT box{rc.left, mid - 6, rc.left + 13, mid + 7};
        if (style & BS_LEFTTEXT) box = RECT{rc.right - 13, mid - 6, rc.right, mid + 7};
        HBRUSH field = GetSysColorBrush(s->pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
        if (IsRadioType(t)) {
            HGDIOBJ ob = SelectObject(dc, field);
            HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
            HGDIOBJ op = SelectObject(dc, pen);
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
            if (s->check == 1) {
                // Without this the dot would be outlined with the shadow pen still selected for
                // the ring.
                SelectObject(dc, GetStockObject(NULL_PEN));
                HBRUSH dot = CreateSolidBrush(ink);
                SelectObject(dc, dot);
                Ellipse(dc, box.left + 4, box.top + 4, box.right - 3, box.bottom - 3);
                // Takes the dot brush out of the context so that it can be deleted.
                SelectObject(dc, ob);
                DeleteObject(dot);
            }
            SelectObject(dc, ob);
            SelectObject(dc, op);
            DeleteObject(pen);
        } else {
            RECT inner = box;
            // BF_ADJUST shrinks inner to the area within the edge, so the fill below doesn't paint
            // over the border.
            DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
            // The indeterminate state shows as a mark in shadow colour on a face-coloured field,
            // which sets it apart from a checked box.
            FillRect(dc, &inner, s->check == 2 ? GetSysColorBrush(COLOR_BTNFACE) : field);
            if (s->check == 1) DrawCheckMark(dc, box, ink);
            if (s->check == 2) DrawCheckMark(dc, box, GetSysColor(COLOR_BTNSHADOW));
        }
        RECT label = rc;
        if (style & BS_LEFTTEXT)
            label.right = box.left - 4;
        else
            label.left = box.right + 4;
        DrawTextW(dc, text.c_str(), int(text.size()), &label, DT_SINGLELINE | DT_VCENTER);
        if (s->focused) {
            RECT measure = label;
            DrawTextW(dc, text.c_str(), int(text.size()), &measure, DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
            int h = measure.bottom - measure.top;
            // Centres the frame on the text, one pixel outside it. Adding h after subtracting h /
            // 2 keeps odd heights whole: h 13 and mid 10 give 3 to 18, which is 13 plus the two
            // margins.
            RECT focus{label.left - 1, mid - h / 2 - 1, std::min(label.right, measure.right + 1), mid - h / 2 + h + 1};
            DrawFocusRect(dc, &focus);
        }
    } else {
        RECT b = rc;
        bool isDefault = t == BS_DEFPUSHBUTTON;
        // The black frame takes the outer pixel, so the face, edge and label all move in by one.
        if (isDefault) {
            FrameRect(dc, &b, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            InflateRect(&b, -1, -1);
        }
        FillRect(dc, &b, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &b, s->pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        RECT label = b;
        // Moves the label with the face, so the button looks pressed in.
        if (s->pushed) OffsetRect(&label, 1, 1);
        DrawTextW(dc, text.c_str(), int(text.size()), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (s->focused) {
            RECT focus = b;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

// The coordinates are read as signed: under capture, a pointer left of or above the button gives
// negative values. PtInRect leaves out the right and bottom edges.
bool Inside(HWND hwnd, LPARAM lParam) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&rc, p) != 0;
}

} // namespace

// Until WM_CREATE has attached the state, messages go to the default procedure. Afterwards the
// handling shared by controls gets the first look, with Paint as its drawing callback, and the
// switch sees what it declines.
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<ButtonState>(hwnd);
    if (message == WM_CREATE) {
        ControlSetState(hwnd, new ButtonState{});
        return 0;
    }
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT common;
    if (ControlCommonMessage(hwnd, s, Paint, message, wParam, lParam, &common)) return common;
    DWORD t = TypeOf(hwnd);
    switch (message) {
        // Lets the dialog code tell button kinds apart, such as which push button is the default
        // and which could become it. Check boxes answer plain DLGC_BUTTON.
        case WM_GETDLGCODE:
            if (t == BS_GROUPBOX) return DLGC_STATIC;
            if (IsRadioType(t)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (t == BS_PUSHBUTTON || t == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            return DLGC_BUTTON;
        case WM_SETTEXT:
        case WM_ENABLE: {
            LRESULT r = DefWindowProcW(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            // Runs after the default handling, so the dialog sees the OK button's new enabled
            // state.
            if (message == WM_ENABLE && GetDlgCtrlID(hwnd) == IDOK) DialogCaptionChanged(GetParent(hwnd));
            return r;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            s->focused = message == WM_SETFOCUS;
            // Losing the focus cancels a press: with pushed clear, the later Space release or tap
            // release makes no click.
            if (message == WM_KILLFOCUS && s->pushed) s->pushed = false, s->tracking = false;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click; treating it as a press makes
        // rapid taps count one by one.
        case WM_LBUTTONDBLCLK:
            if (t == BS_GROUPBOX) return 0;
            s->tracking = true;
            s->pushed = true;
            // Capture brings moves and the release here even when the pointer has left the button.
            SetCapture(hwnd);
            if (GetFocus() != hwnd) SetFocus(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_MOUSEMOVE:
            // Repaints when the pointer crosses the edge, not on every move. Sliding back in
            // presses the button again.
            if (s->tracking && s->pushed != Inside(hwnd, lParam)) {
                s->pushed = !s->pushed;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONUP:
            if (!s->tracking) return 0;
            // Cleared before the capture is released, so the WM_CAPTURECHANGED this causes finds
            // no press to cancel.
            s->tracking = false;
            s->pushed = false;
            if (GetCapture() == hwnd) ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            if (Inside(hwnd, lParam)) Click(hwnd, s);
            return 0;
        // Something else took the capture during a tap: the press is dropped without a click.
        case WM_CAPTURECHANGED:
            if (s->tracking) {
                s->tracking = false;
                s->pushed = false;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_KEYDOWN:
            // Testing pushed swallows the key's auto-repeat; the click itself waits for WM_KEYUP.
            if (wParam == VK_SPACE && t != BS_GROUPBOX && !s->pushed) {
                s->pushed = true;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && s->pushed) {
                s->pushed = false;
                Click(hwnd, s);
            }
            return 0;
        case BM_CLICK:
            if (t != BS_GROUPBOX && IsWindowEnabled(hwnd)) Click(hwnd, s);
            return 0;
        case BM_GETCHECK: return (IsCheckType(t) || IsRadioType(t)) ? s->check : 0;
        case BM_SETCHECK: {
            int v = int(wParam);
            // Asking a two-state button for 2 checks it; other values outside 0 to 2, such as 7 or
            // -1, uncheck it.
            if (v == 2 && t != BS_3STATE && t != BS_AUTO3STATE) v = 1;
            if (v < 0 || v > 2) v = 0;
            // An unchanged state costs no repaint. Setting a radio button this way leaves its
            // siblings as they are; clearing them belongs to Click.
            if (v != s->check) {
                s->check = v;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        // The check value fits in the two bits below BST_PUSHED, so the parts combine freely:
        // checked with focus is 1 | 8 = 9.
        case BM_GETSTATE: return s->check | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            // Leaves tracking alone, so a mouse release after this message alone makes no click.
            s->pushed = wParam != 0;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case BM_SETSTYLE: {
            DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
            // The low 16 bits hold the button's own style; the upper half holds window styles such
            // as WS_VISIBLE and WS_GROUP and must survive.
            style = (style & ~0xFFFFu) | (DWORD(wParam) & 0xFFFF);
            SetWindowLongW(hwnd, GWL_STYLE, LONG_PTR(style));
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
