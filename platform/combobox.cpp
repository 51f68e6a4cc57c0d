// The COMBOBOX class: a drop-down list (CBS_DROPDOWNLIST) or an editable
// field with a list (CBS_DROPDOWN).  The items live in a list box that drops
// as a popup under the field; the CB_ messages are the list's LB_ messages.
// CBN_SELCHANGE follows the user's choices (Up and Down on the closed field,
// a tap in the dropped list), never CB_SETCURSEL.  The height a template
// gives a combo box is that of the field and its dropped list together; the
// field itself is one line high.
#include <algorithm>
#include <string>

#include "platform/control.h"
#include "platform/control_internal.h"
#include "platform/keyboard.h"
#include "platform/backend.h"
#include "platform/window_internal.h"

namespace {

// The state of one combo box, made in Create and found again through ControlState for every later
// message. A null edit marks the list-only kind, and the functions here test that pointer rather
// than the style.
struct ComboState {
    HFONT font;
    HWND list;
    HWND edit;
    // The height of the field and its dropped list together; DropDown subtracts the field to find
    // the room for the list.
    int dropHeight;
    // The selection at the moment the list dropped, -1 for none. CloseUp goes back to it on a
    // cancel and compares with it to decide whether CBN_SELCHANGE is due.
    int selAtDrop;
    bool dropped;
    // True while the focus is in the field or in its edit. The two count as one, so a move between
    // them sends the parent no focus notification.
    bool focused;
    bool quiet; // the program is setting the edit text
};

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongW(hwnd, GWL_STYLE)); }
// The two low style bits are a number, not flags: CBS_DROPDOWNLIST is 3 and contains the bits of
// the other two kinds, so they must be compared as a whole.
bool Editable(HWND hwnd) { return (StyleOf(hwnd) & 3) == CBS_DROPDOWN || (StyleOf(hwnd) & 3) == CBS_SIMPLE; }

// One line of text plus 8 pixels. With a 16-pixel line the field is 24 high and the button 20
// wide.
int FieldHeight(HWND hwnd, ComboState* s) { return ControlLineHeight(ControlFont(hwnd, s->font)) + 8; }
int ButtonWidth(HWND hwnd, ComboState* s) { return std::max(12, FieldHeight(hwnd, s) - 4); }

int Cur(ComboState* s) { return int(SendMessageW(s->list, LB_GETCURSEL, 0, 0)); }

// The text of item i, or an empty string when the list answers a negative length, as it does for
// an index it lacks. The buffer has one unit more than the text for the terminator, which the last
// resize cuts off.
std::u16string ItemText(ComboState* s, int i) {
    LRESULT n = SendMessageW(s->list, LB_GETTEXTLEN, WPARAM(i), 0);
    if (n < 0) return u"";
    std::u16string t(size_t(n) + 1, u'\0');
    SendMessageW(s->list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(size_t(n));
    return t;
}

// Brings the field in line with the list's selection. An edit gets the item's text, fully
// selected, or is emptied when nothing is selected; without an edit the repaint is enough, since
// Paint reads the item itself.
void ShowSelection(HWND hwnd, ComboState* s) {
    if (s->edit != nullptr) {
        int i = Cur(s);
        // Setting the text makes the edit send EN_CHANGE. While quiet is set the WM_COMMAND case
        // does not pass it on as CBN_EDITCHANGE, which stands for typing by the user.
        s->quiet = true;
        SetWindowTextW(s->edit, i >= 0 ? ItemText(s, i).c_str() : u"");
        SendMessageW(s->edit, EM_SETSEL, 0, -1);
        s->quiet = false;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Closes the dropped list. With keep the current selection stands, otherwise the one from before
// the drop returns. The parent hears CBN_CLOSEUP first and then, only if the selection has
// changed, CBN_SELCHANGE.
void CloseUp(HWND hwnd, ComboState* s, bool keep) {
    if (!s->dropped) return;
    // Cleared before anything else happens, so that a CloseUp reached through the messages sent
    // below returns at once and nothing is notified twice.
    s->dropped = false;
    if (GetCapture() == s->list) ReleaseCapture();
    ShowWindow(s->list, SW_HIDE);
    if (!keep) SendMessageW(s->list, LB_SETCURSEL, WPARAM(s->selAtDrop), 0);
    ControlNotify(hwnd, CBN_CLOSEUP);
    ShowSelection(hwnd, s);
    if (keep && Cur(s) != s->selAtDrop) ControlNotify(hwnd, CBN_SELCHANGE);
}

void DropDown(HWND hwnd, ComboState* s) {
    if (s->dropped || !IsWindowEnabled(hwnd)) return;
    // Sent before the items are counted and the selection is noted, so a parent that fills the
    // list on this notification gets a list of the right size.
    ControlNotify(hwnd, CBN_DROPDOWN);
    RECT wr;
    GetWindowRect(hwnd, &wr);
    int h = int(SendMessageW(s->list, LB_GETITEMHEIGHT, 0, 0));
    // An empty list still drops with the height of one row.
    int count = std::max<LRESULT>(1, SendMessageW(s->list, LB_GETCOUNT, 0, 0));
    int want = int(count) * h + 2;
    // At least three rows are allowed, however small the template's height was. With 16-pixel
    // rows, five items, a dropHeight of 100 and a field of 24, want is 82 and room is max(76, 50),
    // so the list is 76 high.
    int room = std::max(s->dropHeight - (wr.bottom - wr.top), h * 3 + 2);
    int listH = std::min(want, room);
    int y = wr.bottom;
    // A list that would pass the bottom of the screen goes above the field. On a screen 320 high,
    // a field from 280 to 304 with a list of 76 would end at 380, so the list starts at 204
    // instead.
    if (GdiSurface* screen = PlatformScreen())
        if (y + listH > screen->height) y = std::max(0, wr.top - listH);
    MoveWindow(s->list, wr.left, y, wr.right - wr.left, listH, FALSE);
    s->selAtDrop = Cur(s);
    s->dropped = true;
    SetWindowPos(s->list, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(s->list, SW_SHOWNA);
    SendMessageW(s->list, LB_SETTOPINDEX, WPARAM(std::max(0, s->selAtDrop)), 0);
    // The capture sends taps outside the list to the list as well. The focus stays with the field
    // or its edit, which is why the list is shown without being activated.
    SetCapture(s->list);
    if (GetFocus() != hwnd && (s->edit == nullptr || GetFocus() != s->edit))
        SetFocus(s->edit != nullptr ? s->edit : hwnd);
}

// Moves the selection by delta and stops at both ends. With nothing selected the first item is
// taken, whatever delta is.
void Step(HWND hwnd, ComboState* s, int delta) {
    int n = int(SendMessageW(s->list, LB_GETCOUNT, 0, 0));
    if (n == 0) return;
    int i = std::clamp(Cur(s) < 0 ? 0 : Cur(s) + delta, 0, n - 1);
    if (i == Cur(s)) return;
    SendMessageW(s->list, LB_SETCURSEL, WPARAM(i), 0);
    ShowSelection(hwnd, s);
    // While the list is down the change is not reported yet; CloseUp does it once, for the final
    // choice.
    if (!s->dropped) ControlNotify(hwnd, CBN_SELCHANGE);
}

// Draws the field and its button. With an edit, that child shows the text, so only the background
// and the button are drawn here.
void Paint(HWND hwnd, ComboState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd, s->font));
    HBRUSH back = ControlColors(hwnd, dc, WM_CTLCOLOREDIT);
    FillRect(dc, &rc, back);
    SetBkMode(dc, TRANSPARENT);
    int bw = ButtonWidth(hwnd, s);
    RECT field{0, 0, rc.right - bw, rc.bottom};
    if (s->edit == nullptr) {
        int i = Cur(s);
        RECT text = field;
        InflateRect(&text, -1, -1);
        // The highlight marks a focused, closed field; once the list is down, the list shows the
        // selection.
        if (s->focused && !s->dropped) {
            FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        if (i >= 0) {
            std::u16string t = ItemText(s, i);
            RECT tr = text;
            tr.left += 2;
            DrawTextW(dc, t.c_str(), int(t.size()), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        if (s->focused && !s->dropped) DrawFocusRect(dc, &text);
    }
    RECT button{rc.right - bw, 0, rc.right, rc.bottom};
    FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &button, s->dropped ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
    HBRUSH arrow = GetSysColorBrush(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // A triangle pointing down, in four rows 7, 5, 3 and 1 pixels wide. With cx at 50 the first
    // row covers 47 to 53 and the last only 50.
    for (int k = 0; k < 4; k++) {
        RECT row{cx - 3 + k, cy - 2 + k, cx + 4 - k, cy - 1 + k};
        FillRect(dc, &row, arrow);
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

void Create(HWND hwnd, const CREATESTRUCTW* cs) {
    auto* s = new ComboState{};
    ControlSetState(hwnd, s);
    s->dropHeight = cs != nullptr ? cs->cy : 100;
    s->selAtDrop = -1;
    DWORD style = StyleOf(hwnd);
    // A popup rather than a child, so the list can reach beyond the field and the parent window.
    DWORD listStyle = WS_POPUP | WS_BORDER;
    if (style & CBS_SORT) listStyle |= LBS_SORT;
    if (style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
    s->list = CreateWindowExW(WS_EX_TOPMOST, WC_LISTBOX, nullptr, listStyle, 0, 0, 10, 10, hwnd,
                              reinterpret_cast<void*>(intptr_t(GetDlgCtrlID(hwnd))), nullptr, nullptr);
    if (s->list != nullptr) {
        SetWindowLongW(s->list, GWL_ID, GetDlgCtrlID(hwnd));
        // The list's notifications have to arrive at the combo box, whose WM_COMMAND case closes
        // the list on CBN_CLOSEUP.
        ListBoxSetNotifyTarget(s->list, hwnd);
    }
    if (Editable(hwnd)) {
        s->edit = CreateWindowExW(0, WC_EDIT, nullptr, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10, hwnd,
                                  reinterpret_cast<void*>(intptr_t(kComboEditId)), nullptr, nullptr);
    }
}

// Keeps the field one line high and fits the edit into it. It runs on each WM_SIZE and after a
// font change, as the line height follows the font.
void Layout(HWND hwnd, ComboState* s) {
    RECT wr;
    GetWindowRect(hwnd, &wr);
    int fh = FieldHeight(hwnd, s);
    int h = wr.bottom - wr.top;
    if (h > fh) {
        // The template's height includes the dropped list.
        s->dropHeight = h;
        // This resize brings WM_SIZE and so Layout again, now with h equal to fh, and that inner
        // pass places the edit. A template height of 100 with a field of 24 leaves dropHeight at
        // 100 and the window at 24.
        SetWindowPos(hwnd, nullptr, 0, 0, wr.right - wr.left, fh, SWP_NOMOVE | SWP_NOZORDER);
        return;
    }
    if (s->edit != nullptr) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        // One pixel is left free around the edit. In a field 120 wide with a button of 20 it is 98
        // wide and ends just short of the button. The limits at 0 keep a tiny field from giving a
        // negative size.
        MoveWindow(s->edit, 1, 1, std::max(0, rc.right - ButtonWidth(hwnd, s) - 2), std::max(0, rc.bottom - 2), TRUE);
    }
}

} // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        Create(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam));
        return 0;
    }
    auto* s = ControlState<ComboState>(hwnd);
    // Messages also arrive before Create has stored the state and while it is still making the
    // list. They get the default handling, and the cases below can rely on both being there.
    if (s == nullptr || s->list == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_DESTROY:
            // The list is no child of the field, so it is destroyed here, unless it has gone
            // already.
            if (WindowIsLive(s->list)) DestroyWindow(s->list);
            return 0;
        case WM_NCDESTROY:
            // The window forgets the state before it is deleted, so a later message finds null
            // instead of a dangling pointer.
            ControlSetState(hwnd, nullptr);
            delete s;
            return 0;
        case WM_SIZE: Layout(hwnd, s); return 0;
        case WM_PAINT: Paint(hwnd, s); return 0;
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wParam);
            SendMessageW(s->list, WM_SETFONT, wParam, 0);
            if (s->edit != nullptr) SendMessageW(s->edit, WM_SETFONT, wParam, 0);
            Layout(hwnd, s);
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
        // While the list is down every key is claimed, so in a dialog Enter and Escape close the
        // list instead of pressing the dialog's default or cancel button.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
        case WM_ENABLE:
            if (s->edit != nullptr) EnableWindow(s->edit, wParam ? TRUE : FALSE);
            if (!wParam) CloseUp(hwnd, s, false);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
            // Set before the focus moves on to the edit, so that the edit's EN_SETFOCUS does not
            // send a second CBN_SETFOCUS.
            s->focused = true;
            if (s->edit != nullptr) {
                SetFocus(s->edit);
            } else {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            ControlNotify(hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS: {
            auto to = reinterpret_cast<HWND>(wParam);
            // The focus only moves on to the field's own edit, so the combo box has not lost it.
            if (s->edit != nullptr && to == s->edit) return 0;
            s->focused = false;
            CloseUp(hwnd, s, true);
            InvalidateRect(hwnd, nullptr, FALSE);
            ControlNotify(hwnd, CBN_KILLFOCUS);
            return 0;
        }
        case WM_SETTEXT:
            if (s->edit != nullptr) return SendMessageW(s->edit, WM_SETTEXT, wParam, lParam);
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: {
            if (s->edit != nullptr) return SendMessageW(s->edit, message, wParam, lParam);
            std::u16string t = Cur(s) >= 0 ? ItemText(s, Cur(s)) : u"";
            if (message == WM_GETTEXTLENGTH) return LRESULT(t.size());
            auto* out = reinterpret_cast<char16_t*>(lParam);
            if (out == nullptr || wParam == 0) return 0;
            // wParam counts the terminator: with room for 4 units, "Hello" is copied as "Hel" and
            // 3 is returned.
            size_t n = std::min(t.size(), size_t(wParam) - 1);
            std::copy(t.begin(), t.begin() + intptr_t(n), out);
            out[n] = 0;
            return LRESULT(n);
        }
        case WM_COMMAND: {
            auto from = reinterpret_cast<HWND>(lParam);
            WORD code = HIWORD(wParam);
            // The null test matters for a list-only box: a WM_COMMAND without a sender has a null
            // lParam, which would equal its null edit.
            if (from == s->edit && s->edit != nullptr) {
                if (code == EN_CHANGE && !s->quiet) ControlNotify(hwnd, CBN_EDITCHANGE);
                // Reached when the edit gets the focus directly, for instance by a tap, without
                // the field's WM_SETFOCUS coming first.
                if (code == EN_SETFOCUS && !s->focused) {
                    s->focused = true;
                    ControlNotify(hwnd, CBN_SETFOCUS);
                }
                if (code == EN_KILLFOCUS && GetFocus() != hwnd) {
                    s->focused = false;
                    CloseUp(hwnd, s, true);
                    ControlNotify(hwnd, CBN_KILLFOCUS);
                }
                return 0;
            }
            if (from == s->list) {
                if (code == CBN_CLOSEUP) CloseUp(hwnd, s, true);
                return 0;
            }
            return 0;
        }
        case WM_LBUTTONDOWN:
            if (s->dropped)
                CloseUp(hwnd, s, true);
            else
                DropDown(hwnd, s);
            return 0;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_F4:
                    if (s->dropped)
                        CloseUp(hwnd, s, true);
                    else
                        DropDown(hwnd, s);
                    return 0;
                case VK_UP: Step(hwnd, s, -1); return 0;
                case VK_DOWN: Step(hwnd, s, 1); return 0;
                // On a closed list CloseUp does nothing, so Enter and Escape have an effect only
                // while it is down: Enter keeps the new selection, Escape restores the old one.
                case VK_RETURN: CloseUp(hwnd, s, true); return 0;
                case VK_ESCAPE: CloseUp(hwnd, s, false); return 0;
                default: return 0;
            }
        case WM_SYSKEYDOWN:
            if (wParam == VK_DOWN || wParam == VK_UP) {
                if (s->dropped)
                    CloseUp(hwnd, s, true);
                else
                    DropDown(hwnd, s);
                return 0;
            }
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case WM_CHAR:
            // Control characters, below 32, select nothing, and in an editable box typing belongs
            // to the edit.
            if (s->edit == nullptr && wParam >= 32) {
                char16_t c[2] = {char16_t(wParam), 0};
                int i = int(SendMessageW(s->list, LB_FINDSTRING, WPARAM(Cur(s)), reinterpret_cast<LPARAM>(c)));
                if (i >= 0 && i != Cur(s)) Step(hwnd, s, i - Cur(s));
            }
            return 0;
        case CB_ADDSTRING: return SendMessageW(s->list, LB_ADDSTRING, wParam, lParam);
        case CB_INSERTSTRING: return SendMessageW(s->list, LB_INSERTSTRING, wParam, lParam);
        case CB_DELETESTRING: {
            LRESULT r = SendMessageW(s->list, LB_DELETESTRING, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return r;
        }
        case CB_RESETCONTENT:
            SendMessageW(s->list, LB_RESETCONTENT, 0, 0);
            // The list is empty now and has no selection, so this clears the edit's text.
            if (s->edit != nullptr) ShowSelection(hwnd, s);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case CB_GETCOUNT: return SendMessageW(s->list, LB_GETCOUNT, 0, 0);
        case CB_GETCURSEL: return Cur(s);
        case CB_SETCURSEL: {
            LRESULT r = SendMessageW(s->list, LB_SETCURSEL, wParam, 0);
            ShowSelection(hwnd, s);
            return r;
        }
        case CB_GETLBTEXT: return SendMessageW(s->list, LB_GETTEXT, wParam, lParam);
        case CB_GETLBTEXTLEN: return SendMessageW(s->list, LB_GETTEXTLEN, wParam, lParam);
        case CB_GETITEMDATA: return SendMessageW(s->list, LB_GETITEMDATA, wParam, lParam);
        case CB_SETITEMDATA: return SendMessageW(s->list, LB_SETITEMDATA, wParam, lParam);
        case CB_FINDSTRING: return SendMessageW(s->list, LB_FINDSTRING, wParam, lParam);
        case CB_FINDSTRINGEXACT: return SendMessageW(s->list, LB_FINDSTRINGEXACT, wParam, lParam);
        case CB_SELECTSTRING: {
            LRESULT r = SendMessageW(s->list, LB_SELECTSTRING, wParam, lParam);
            ShowSelection(hwnd, s);
            return r;
        }
        case CB_SHOWDROPDOWN:
            if (wParam)
                DropDown(hwnd, s);
            else
                CloseUp(hwnd, s, true);
            return TRUE;
        case CB_GETDROPPEDSTATE: return s->dropped ? TRUE : FALSE;
        case CB_LIMITTEXT:
            if (s->edit != nullptr) SendMessageW(s->edit, EM_LIMITTEXT, wParam, 0);
            return TRUE;
        case CB_GETEDITSEL:
            if (s->edit == nullptr) return CB_ERR;
            return SendMessageW(s->edit, EM_GETSEL, wParam, lParam);
        case CB_SETEDITSEL:
            if (s->edit == nullptr) return CB_ERR;
            // The halves are sign-extended so that 0xFFFF arrives as -1: a start of 0 with an end
            // of -1 selects the whole text, where 65535 would be an ordinary position.
            SendMessageW(s->edit, EM_SETSEL, WPARAM(i16(LOWORD(lParam))), LPARAM(i16(HIWORD(lParam))));
            return TRUE;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
