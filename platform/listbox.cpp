// The LISTBOX class: a single-selection list of texts with pointer-sized
// item data, sorted (one fixed case-insensitive order) or in insertion
// order, with tab stops in dialog units and owner-drawn fixed items.  A list
// that serves a combo box as its drop-down reports to the combo box.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_internal.h"
#include "platform/dialog.h"
#include "platform/keyboard.h"
#include "platform/wcrt.h"

namespace {

struct ListItem {
    std::u16string text;
    LPARAM data;
};

// The state of one list window, made on WM_CREATE and fetched by each message after that. `cur`
// and `top` are indexes into `items`, so code that inserts or removes items must move them along.
struct ListState {
    HFONT font;
    std::vector<ListItem> items;
    // Index of the selected item, -1 when nothing is selected.
    int cur;
    // Index of the item drawn on the first row. Rows on the screen are counted from here, both in
    // painting and in hit testing.
    int top;
    int itemHeight;        // 0: from the font
    std::vector<int> tabs; // pixels
    bool focused;
    // The left button went down in the list and has not come up since; losing the mouse capture
    // ends it as well.
    bool tracking;
    HWND notify; // a combo box, or null for the parent
};

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongW(hwnd, GWL_STYLE)); }

// An owner-drawn list asks its parent once and keeps the answer in `itemHeight`. For other lists
// nothing is stored, so a new font changes the height at the next call. A list serving a combo box
// asks the combo box's parent.
int ItemHeight(HWND hwnd, ListState* s) {
    if (s->itemHeight > 0) return s->itemHeight;
    if (StyleOf(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
        MEASUREITEMSTRUCT mi{};
        mi.CtlType = ODT_LISTBOX;
        mi.CtlID = UINT(GetDlgCtrlID(hwnd));
        // The font's height goes in as the proposal, so it stands when the parent leaves the field
        // alone.
        mi.itemHeight = UINT(ControlLineHeight(ControlFont(hwnd, s->font)) + 2);
        HWND parent = s->notify != nullptr ? GetParent(s->notify) : GetParent(hwnd);
        if (parent != nullptr) SendMessageW(parent, WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
        // Callers divide by the height, so an answer of 0 becomes 1.
        s->itemHeight = int(mi.itemHeight > 0 ? mi.itemHeight : 1);
        return s->itemHeight;
    }
    return ControlLineHeight(ControlFont(hwnd, s->font)) + 2;
}

// Counts whole rows only: a client area 100 pixels high with 16-pixel items gives 6. The minimum
// of 1 keeps the scrolling arithmetic meaningful in a window lower than one row.
int VisibleCount(HWND hwnd, ListState* s) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return std::max(1, rc.bottom / ItemHeight(hwnd, s));
}

void Tell(HWND hwnd, ListState* s, WORD code) {
    if (s->notify != nullptr) {
        SendMessageW(s->notify, WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID(hwnd)), code), reinterpret_cast<LPARAM>(hwnd));
        return;
    }
    ControlNotify(hwnd, code);
}

// Scrolls by the least amount that shows the item. With `top` 0 and 6 visible rows, index 8 moves
// `top` to 3, so rows 3 to 8 show and the item is the last of them.
void EnsureVisible(HWND hwnd, ListState* s, int index) {
    if (index < 0) return;
    int n = VisibleCount(hwnd, s);
    if (index < s->top) s->top = index;
    if (index >= s->top + n) s->top = index - n + 1;
    if (s->top < 0) s->top = 0;
}

// Returns the index the item got, or LB_ERR for a position outside the list. When `sorted` is set
// the given position is ignored; otherwise -1 appends. A null text becomes an empty one, and the
// item data starts at 0.
int InsertAt(HWND hwnd, ListState* s, int at, const char16_t* text, bool sorted) {
    ListItem item{text != nullptr ? text : u"", 0};
    int n = int(s->items.size());
    if (sorted) {
        // Goes past equal texts too, so items that compare equal stay in the order they were
        // added: "b" put into "a", "B", "c" lands at index 2.
        at = 0;
        while (at < n && _wcsicmp(s->items[size_t(at)].text.c_str(), item.text.c_str()) <= 0) at++;
    } else if (at < 0 || at > n) {
        if (at != -1) return int(LB_ERR);
        at = n;
    }
    s->items.insert(s->items.begin() + at, std::move(item));
    // The same item stays selected although its index has grown. With no selection `cur` is -1,
    // which is below any position, and nothing changes.
    if (s->cur >= at) s->cur++;
    InvalidateRect(hwnd, nullptr, FALSE);
    return at;
}

// Looks at every item once, beginning after `after` and wrapping round, so the item at `after`
// itself comes last. With 5 items and `after` 3 the order is 4, 0, 1, 2, 3. An `after` out of
// range starts at the first item. Case is ignored; without `exact` the text needs to match only
// the beginning of an item.
int Find(const ListState* s, int after, const char16_t* text, bool exact) {
    int n = int(s->items.size());
    if (n == 0 || text == nullptr) return int(LB_ERR);
    size_t len = std::u16string(text).size();
    int start = (after < -1 || after >= n) ? 0 : after + 1;
    for (int k = 0; k < n; k++) {
        int i = (start + k) % n;
        const std::u16string& t = s->items[size_t(i)].text;
        if (exact) {
            if (_wcsicmp(t.c_str(), text) == 0) return i;
        } else if (t.size() >= len && _wcsicmp(t.substr(0, len).c_str(), text) == 0) {
            return i;
        }
    }
    return int(LB_ERR);
}

// Each tab stop is measured from `x`, the start of the row, not from the end of the text before
// it, which is what lines up the columns of different rows.
void DrawTabbed(HDC dc, const ListState* s, const std::u16string& text, int x, int y, bool useTabs) {
    if (!useTabs) {
        TextOutW(dc, x, y, text.c_str(), int(text.size()));
        return;
    }
    size_t from = 0;
    int stop = 0;
    int left = x;
    while (from <= text.size()) {
        size_t tab = text.find(u'\t', from);
        size_t end = tab == std::u16string::npos ? text.size() : tab;
        TextOutW(dc, left, y, text.c_str() + from, int(end - from));
        if (tab == std::u16string::npos) break;
        // Past the last stored stop, positions go on as multiples of that stop; with none stored
        // they are 32, 64, 96 pixels and so on.
        int next =
            stop < int(s->tabs.size()) ? s->tabs[size_t(stop)] : (stop + 1) * (s->tabs.empty() ? 32 : s->tabs.back());
        left = x + next;
        stop++;
        from = tab + 1;
    }
}

void Paint(HWND hwnd, ListState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd, s->font));
    HBRUSH back = ControlColors(hwnd, dc, WM_CTLCOLORLISTBOX);
    FillRect(dc, &rc, back);
    // Read after ControlColors, so that a text colour set on the device context there is the one
    // restored after a selected row.
    COLORREF ink = GetTextColor(dc);
    SetBkMode(dc, TRANSPARENT);
    int h = ItemHeight(hwnd, s);
    DWORD style = StyleOf(hwnd);
    bool owner = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    bool enabled = IsWindowEnabled(hwnd);
    for (int i = s->top; i < int(s->items.size()); i++) {
        int y = (i - s->top) * h;
        // Tests the top edge of the row, so a row cut off by the bottom of the window is still
        // drawn.
        if (y >= rc.bottom) break;
        RECT item{0, y, rc.right, y + h};
        bool selected = i == s->cur;
        if (owner) {
            DRAWITEMSTRUCT di{};
            di.CtlType = s->notify != nullptr ? ODT_COMBOBOX : ODT_LISTBOX;
            di.CtlID = UINT(GetDlgCtrlID(hwnd));
            di.itemID = UINT(i);
            di.itemAction = ODA_DRAWENTIRE;
            di.itemState =
                (selected ? ODS_SELECTED : 0) | (selected && s->focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
            di.hwndItem = hwnd;
            di.hDC = dc;
            di.rcItem = item;
            di.itemData = ULONG_PTR(s->items[size_t(i)].data);
            HWND parent = s->notify != nullptr ? GetParent(s->notify) : GetParent(hwnd);
            SendMessageW(parent, WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
            // The parent draws the whole item, selection and focus included; nothing is painted
            // over it here.
            continue;
        }
        if (selected) {
            FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        DrawTabbed(dc, s, s->items[size_t(i)].text, 2, y + 1, (style & LBS_USETABSTOPS) != 0);
        SetTextColor(dc, ink);
        if (selected && s->focused) DrawFocusRect(dc, &item);
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

// Selects an item on behalf of the user. The index is clamped, so callers may pass one beyond
// either end. LBN_SELCHANGE goes out only for a real change and as the last step, when a receiver
// that queries the list already finds the new selection.
void Choose(HWND hwnd, ListState* s, int index, bool tell) {
    int n = int(s->items.size());
    if (n == 0) return;
    index = std::clamp(index, 0, n - 1);
    bool changed = index != s->cur;
    s->cur = index;
    EnsureVisible(hwnd, s, index);
    InvalidateRect(hwnd, nullptr, FALSE);
    if (changed && tell) Tell(hwnd, s, LBN_SELCHANGE);
}

int IndexAt(HWND hwnd, ListState* s, LPARAM lParam) {
    int y = GET_Y_LPARAM(lParam);
    // Without this test a small negative y would divide to 0 and hit the top row, since integer
    // division rounds toward zero.
    if (y < 0) return -1;
    int i = s->top + y / ItemHeight(hwnd, s);
    return i < int(s->items.size()) ? i : -1;
}

} // namespace

// Makes the list report to `target` instead of its parent. It has an effect only once the list has
// its state, that is after WM_CREATE.
void ListBoxSetNotifyTarget(HWND list, HWND target) {
    if (auto* s = ControlState<ListState>(list)) s->notify = target;
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<ListState>(hwnd);
    if (message == WM_CREATE) {
        auto* st = new ListState{};
        // Value initialization leaves 0 here, which would mean that the first item is selected.
        st->cur = -1;
        ControlSetState(hwnd, st);
        return 0;
    }
    // Messages that arrive before WM_CREATE has set the state get the default handling.
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT common;
    if (ControlCommonMessage(hwnd, s, Paint, message, wParam, lParam, &common)) return common;
    bool sorted = (StyleOf(hwnd) & LBS_SORT) != 0;
    int n = int(s->items.size());
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            s->focused = message == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            Tell(hwnd, s, s->focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case LB_ADDSTRING: return InsertAt(hwnd, s, -1, reinterpret_cast<const char16_t*>(lParam), sorted);
        case LB_INSERTSTRING:
            // A given position wins even in a list with LBS_SORT; only LB_ADDSTRING sorts.
            return InsertAt(hwnd, s, int(intptr_t(wParam)), reinterpret_cast<const char16_t*>(lParam), false);
        case LB_DELETESTRING: {
            int i = int(wParam);
            if (i < 0 || i >= n) return LB_ERR;
            s->items.erase(s->items.begin() + i);
            // Keeps the selection on its item: deleting index 2 turns a `cur` of 5 into 4, and
            // deleting the selected item leaves no selection.
            if (s->cur == i)
                s->cur = -1;
            else if (s->cur > i)
                s->cur--;
            if (s->top >= int(s->items.size())) s->top = std::max(0, int(s->items.size()) - 1);
            InvalidateRect(hwnd, nullptr, FALSE);
            return LRESULT(s->items.size());
        }
        case LB_RESETCONTENT:
            s->items.clear();
            s->cur = -1;
            s->top = 0;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case LB_GETCOUNT: return n;
        case LB_SETCURSEL: {
            // Cut to 32 bits and sign-extended, so that a -1 passed as an unsigned 32-bit value is
            // still recognized.
            auto i = intptr_t(i32(wParam));
            if (i < 0 || i >= n) {
                s->cur = -1;
                InvalidateRect(hwnd, nullptr, FALSE);
                // Any index out of range clears the selection, but only -1, the request to do so,
                // counts as success. Selecting by message sends no LBN_SELCHANGE.
                return i == -1 ? 0 : LB_ERR;
            }
            s->cur = int(i);
            EnsureVisible(hwnd, s, s->cur);
            InvalidateRect(hwnd, nullptr, FALSE);
            return i;
        }
        case LB_GETCURSEL: return s->cur;
        case LB_GETTEXT: {
            int i = int(wParam);
            auto* out = reinterpret_cast<char16_t*>(lParam);
            if (i < 0 || i >= n || out == nullptr) return LB_ERR;
            const std::u16string& t = s->items[size_t(i)].text;
            // The caller's buffer must have room for the text and its terminator, one more than
            // LB_GETTEXTLEN returns.
            std::copy(t.begin(), t.end(), out);
            out[t.size()] = 0;
            return LRESULT(t.size());
        }
        case LB_GETTEXTLEN: {
            int i = int(wParam);
            if (i < 0 || i >= n) return LB_ERR;
            return LRESULT(s->items[size_t(i)].text.size());
        }
        case LB_GETITEMDATA: {
            int i = int(wParam);
            if (i < 0 || i >= n) return LB_ERR;
            return s->items[size_t(i)].data;
        }
        case LB_SETITEMDATA: {
            int i = int(wParam);
            if (i < 0 || i >= n) return LB_ERR;
            s->items[size_t(i)].data = lParam;
            return TRUE;
        }
        case LB_FINDSTRING:
            return Find(s, int(intptr_t(i32(wParam))), reinterpret_cast<const char16_t*>(lParam), false);
        case LB_FINDSTRINGEXACT:
            return Find(s, int(intptr_t(i32(wParam))), reinterpret_cast<const char16_t*>(lParam), true);
        case LB_SELECTSTRING: {
            int i = Find(s, int(intptr_t(i32(wParam))), reinterpret_cast<const char16_t*>(lParam), false);
            if (i >= 0) {
                s->cur = i;
                EnsureVisible(hwnd, s, i);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return i;
        }
        case LB_SETTABSTOPS: {
            s->tabs.clear();
            const int* stops = reinterpret_cast<const int*>(lParam);
            int count = int(wParam);
            // Stops are in dialog units of the owning dialog's font.
            HWND dialog = GetParent(hwnd);
            // Four horizontal dialog units; once mapped, `unit.right` is their width in pixels.
            // Without a dialog to map them, 6 pixels are assumed.
            RECT unit{0, 0, 4, 8};
            if (dialog == nullptr || !MapDialogRect(dialog, &unit)) unit = RECT{0, 0, 6, 13};
            // No stops given means one every 32 units: with a `unit.right` of 6 the stop is at 48
            // pixels, and DrawTabbed carries on at 96 and 144.
            if (count == 0) s->tabs.push_back(MulDiv(32, unit.right, 4));
            if (count == 1 && stops != nullptr) s->tabs.push_back(MulDiv(stops[0], unit.right, 4));
            for (int i = 0; count > 1 && stops != nullptr && i < count; i++)
                s->tabs.push_back(MulDiv(stops[i], unit.right, 4));
            // A single stop is an interval, repeated up to 16 times: 20 units at a `unit.right` of
            // 6 give 30, 60 and so on up to 480 pixels.
            if (count == 1 && !s->tabs.empty()) {
                int step = s->tabs[0];
                for (int i = 2; i <= 16; i++) s->tabs.push_back(step * i);
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case LB_GETTOPINDEX: return s->top;
        case WM_MOUSEWHEEL: {
            // Three items a notch.
            const int notches = int(i16(HIWORD(DWORD(wParam)))) / WHEEL_DELTA;
            // Turning the wheel away from the user is positive and scrolls up: one notch takes
            // `top` from 10 to 7. The selection stays where it is.
            const int top = std::max(0, std::min(s->top - 3 * notches, n - VisibleCount(hwnd, s)));
            if (top != s->top) {
                s->top = top;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case LB_SETTOPINDEX: {
            int i = int(wParam);
            if (i < 0 || (i >= n && n > 0)) return LB_ERR;
            // The list never scrolls past a full last page.
            s->top = std::max(0, std::min(i, n - VisibleCount(hwnd, s)));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case LB_GETITEMRECT: {
            int i = int(wParam);
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (i < 0 || i >= n || r == nullptr) return LB_ERR;
            RECT rc;
            GetClientRect(hwnd, &rc);
            int h = ItemHeight(hwnd, s);
            *r = RECT{0, (i - s->top) * h, rc.right, (i - s->top + 1) * h};
            return 1;
        }
        case LB_SETITEMHEIGHT:
            // A height of 0 makes ItemHeight work it out again, from the font or by asking the
            // parent.
            s->itemHeight = int(LOWORD(lParam));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case LB_GETITEMHEIGHT: return ItemHeight(hwnd, s);
        case WM_LBUTTONDOWN: {
            // A drop-down takes neither the focus nor the mouse capture; only a list standing
            // alone does.
            if (s->notify == nullptr && GetFocus() != hwnd) SetFocus(hwnd);
            int i = IndexAt(hwnd, s, lParam);
            if (i >= 0) Choose(hwnd, s, i, true);
            s->tracking = true;
            if (s->notify == nullptr) SetCapture(hwnd);
            return 0;
        }
        case WM_MOUSEMOVE:
            // In a drop-down the selection follows the pointer without a button held, and
            // silently, since the choice is reported on release. A list standing alone follows
            // only a drag, and reports each change.
            if (s->tracking || s->notify != nullptr) {
                int i = IndexAt(hwnd, s, lParam);
                if (i >= 0 && i != s->cur) Choose(hwnd, s, i, s->notify == nullptr);
            }
            return 0;
        case WM_LBUTTONUP:
            if (s->tracking) {
                s->tracking = false;
                if (GetCapture() == hwnd) ReleaseCapture();
            }
            // A drop-down closes on the item the tap ends on.
            if (s->notify != nullptr) Tell(hwnd, s, CBN_CLOSEUP);
            return 0;
        case WM_CAPTURECHANGED: s->tracking = false; return 0;
        case WM_LBUTTONDBLCLK:
            if (IndexAt(hwnd, s, lParam) >= 0) Tell(hwnd, s, LBN_DBLCLK);
            return 0;
        case WM_KEYDOWN: {
            int page = VisibleCount(hwnd, s);
            switch (wParam) {
                case VK_UP: Choose(hwnd, s, s->cur < 0 ? 0 : s->cur - 1, true); break;
                case VK_DOWN: Choose(hwnd, s, s->cur + 1, true); break;
                // Paging moves one row less than a page, so that one row carries over: with 6
                // visible rows, Page Up goes from 10 to 5 and Page Down from 10 to 15.
                case VK_PRIOR: Choose(hwnd, s, s->cur - page + 1, true); break;
                case VK_NEXT: Choose(hwnd, s, s->cur + page - 1, true); break;
                case VK_HOME: Choose(hwnd, s, 0, true); break;
                case VK_END: Choose(hwnd, s, n - 1, true); break;
                default: break;
            }
            return 0;
        }
        case WM_CHAR: {
            char16_t c[2] = {char16_t(wParam), 0};
            if (c[0] < 32) return 0;
            // The search begins after the current item, so typing the same letter again steps
            // through the items that start with it and wraps to the first.
            int i = Find(s, s->cur, c, false);
            if (i >= 0) Choose(hwnd, s, i, true);
            return 0;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
