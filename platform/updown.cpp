// The up-down control; the rules are stated in updown.h.
#include "platform/updown.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/control_internal.h"
#include "platform/dialog.h"
#include "platform/keyboard.h"

namespace {

// Runs a two-arrow spinner: it keeps a range and a position for each control and moves the
// position on clicks, keys and messages. UpDownProc owns the heap-allocated state from WM_CREATE
// to WM_NCDESTROY. Clicks and keys go through Step, which reads the buddy's text, asks the parent,
// bounds the result, writes it back and reports the move. With UDS_ARROWKEYS, BuddyProc takes the
// place of the buddy's procedure; a map shared by the controls holds the replaced one, which
// Unhook puts back before a control goes away or changes buddy.
struct UpDownState {
    int lower;
    int upper;
    int pos;
    HWND buddy;
    int pressed; // 0 none, 1 the up (or right) arrow, -1 the other
};

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongW(hwnd, GWL_STYLE)); }
bool Horizontal(HWND hwnd) { return (StyleOf(hwnd) & UDS_HORZ) != 0; }

// The buddy's integer, when it holds one.
void ReadBuddy(HWND hwnd, UpDownState* s) {
    // The buddy belongs to someone else and may be destroyed first, so its handle is tested before
    // each use.
    if (s->buddy == nullptr || !IsWindow(s->buddy) || !(StyleOf(hwnd) & UDS_SETBUDDYINT)) return;
    std::u16string t = ControlText(s->buddy);
    size_t i = 0;
    while (i < t.size() && t[i] == u' ') i++;
    bool negative = i < t.size() && t[i] == u'-';
    if (negative) i++;
    long long v = 0;
    size_t digits = 0;
    for (; i < t.size(); i++) {
        // Commas are skipped wherever they stand, so "1,234" reads as 1234; with UDS_NOTHOUSANDS a
        // comma falls to the next test and ends the reading.
        if (t[i] == u',' && !(StyleOf(hwnd) & UDS_NOTHOUSANDS)) continue;
        // Text that is not wholly a number leaves pos as it was: "12a" and "12 " change nothing.
        if (t[i] < u'0' || t[i] > u'9') return;
        v = v * 10 + (t[i] - u'0');
        // Tested after each digit, so v stays small enough for the next multiplication; a number
        // beyond the int range keeps the old position.
        if (v > 0x7FFFFFFF) return;
        digits++;
    }
    // An empty text or a lone minus sign has no digits and keeps the old position. The number is
    // stored as typed, without clamping; Step bounds its own result afterwards.
    if (digits > 0) s->pos = int(negative ? -v : v);
}

void WriteBuddy(HWND hwnd, UpDownState* s) {
    if (s->buddy == nullptr || !IsWindow(s->buddy) || !(StyleOf(hwnd) & UDS_SETBUDDYINT)) return;
    // std::to_string gives plain ASCII, so each char widens to one UTF-16 unit unchanged.
    std::string digits = std::to_string(s->pos);
    std::u16string text(digits.begin(), digits.end());
    SetWindowTextW(s->buddy, text.c_str());
}

// std::clamp needs its bounds in ascending order, while lower may exceed upper here.
int Clamped(int lower, int upper, int v) { return std::clamp(v, std::min(lower, upper), std::max(lower, upper)); }

void Step(HWND hwnd, UpDownState* s, int direction) {
    ReadBuddy(hwnd, s);
    // The up arrow moves towards upper. In the default range, lower 100 and upper 0, direction 1
    // therefore becomes -1 and the number falls.
    int delta = s->lower <= s->upper ? direction : -direction;
    NMUPDOWN nm{};
    nm.hdr.hwndFrom = hwnd;
    nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID(hwnd));
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = s->pos;
    nm.iDelta = delta;
    HWND parent = GetParent(hwnd);
    // The parent gets a pointer to nm and may change iDelta as well as refuse; the sum below uses
    // the value it leaves there.
    if (parent != nullptr && SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)) != 0) return;
    int lo = std::min(s->lower, s->upper), hi = std::max(s->lower, s->upper);
    // Added in 64 bits, so a position near the int limits plus a large delta cannot overflow
    // before it is bounded.
    long long next = (long long)s->pos + nm.iDelta;
    // In a range of 0 to 10, a step from 10 to 11 gives 0 with UDS_WRAP and 10 without.
    if (next > hi) next = (StyleOf(hwnd) & UDS_WRAP) ? lo : hi;
    if (next < lo) next = (StyleOf(hwnd) & UDS_WRAP) ? hi : lo;
    s->pos = int(next);
    WriteBuddy(hwnd, s);
    // Sent last, so the parent finds the position and the buddy's text already updated. The
    // message holds 16 bits of the position: -1 travels as 0xFFFF and 70000 as 4464.
    if (parent != nullptr)
        SendMessageW(parent, Horizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL,
                     MAKEWPARAM(SB_THUMBPOSITION, WORD(i16(s->pos))), reinterpret_cast<LPARAM>(hwnd));
}

// Buddies of up-downs with UDS_ARROWKEYS: Up and Down in the buddy step
// the up-down.  The buddy's own procedure is kept to pass everything on.
struct BuddyHook {
    HWND updown;
    WNDPROC previous;
};

// Keyed by the buddy, because that is the window BuddyProc is called with.
std::map<HWND, BuddyHook>& Hooks() {
    static std::map<HWND, BuddyHook> hooks;
    return hooks;
}

LRESULT BuddyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = Hooks().find(hwnd);
    if (it == Hooks().end()) return DefWindowProcW(hwnd, message, wParam, lParam);
    // A copy, since the WM_NCDESTROY branch erases the map entry and the previous procedure is
    // still called after that.
    BuddyHook hook = it->second;
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsWindow(hook.updown)) {
        if (auto* s = ControlState<UpDownState>(hook.updown)) {
            Step(hook.updown, s, wParam == VK_UP ? 1 : -1);
            // The key is used up here; the buddy's own procedure does not see it.
            return 0;
        }
    }
    if (message == WM_NCDESTROY) {
        // The buddy is going away: the entry is dropped and the old procedure restored before that
        // procedure gets the message, so no entry is left for a dead window.
        Hooks().erase(hwnd);
        SetWindowLongW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(hook.previous));
    }
    return CallWindowProcW(hook.previous, hwnd, message, wParam, lParam);
}

void Unhook(HWND updown) {
    for (auto it = Hooks().begin(); it != Hooks().end(); ++it) {
        // AttachBuddy unhooks before it adds, so a control has at most one entry and the search
        // can end at the first match.
        if (it->second.updown != updown) continue;
        if (IsWindow(it->first))
            SetWindowLongW(it->first, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
        Hooks().erase(it);
        return;
    }
}

void AttachBuddy(HWND hwnd, UpDownState* s, HWND buddy) {
    // The earlier buddy gets its procedure back before the new one is taken.
    Unhook(hwnd);
    s->buddy = buddy;
    // A buddy that is already hooked stays with its first control. Hooking it twice would store
    // BuddyProc as its own previous procedure, and the call would then recurse without end.
    if (buddy != nullptr && (StyleOf(hwnd) & UDS_ARROWKEYS) && Hooks().count(buddy) == 0) {
        auto previous = reinterpret_cast<WNDPROC>(GetWindowLongW(buddy, GWL_WNDPROC));
        // The entry must exist before BuddyProc is installed, as BuddyProc looks it up for each
        // message.
        Hooks()[buddy] = BuddyHook{hwnd, previous};
        SetWindowLongW(buddy, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(BuddyProc));
    }
    if (buddy == nullptr || !(StyleOf(hwnd) & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
    // Sit against the buddy's edge, as tall as it.
    RECT br, mine;
    GetWindowRect(buddy, &br);
    GetWindowRect(hwnd, &mine);
    POINT p{br.left, br.top};
    ScreenToClient(GetParent(hwnd), &p);
    int w = mine.right - mine.left, bw = br.right - br.left, h = br.bottom - br.top;
    // A missing width, or one above half the buddy, is replaced by a third of the buddy kept
    // within 8 to 16: a buddy 90 wide gives 16, one 30 wide gives 10.
    if (w <= 0 || w > bw / 2) w = std::max(8, std::min(16, bw / 3));
    // The room is taken out of the buddy: with 90 and 16 it shrinks to 74, and both together cover
    // its former rectangle.
    if (StyleOf(hwnd) & UDS_ALIGNRIGHT) {
        MoveWindow(buddy, p.x, p.y, bw - w, h, TRUE);
        MoveWindow(hwnd, p.x + bw - w, p.y, w, h, TRUE);
    } else {
        MoveWindow(hwnd, p.x, p.y, w, h, TRUE);
        MoveWindow(buddy, p.x + w, p.y, bw - w, h, TRUE);
    }
}

void Paint(HWND hwnd, UpDownState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    bool horz = Horizontal(hwnd);
    // The client area is split in two; the hit test of WM_LBUTTONDOWN halves it at the same place,
    // so both must change together.
    RECT up = rc, down = rc;
    if (horz)
        up.left = down.right = rc.right / 2;
    else
        up.bottom = down.top = rc.bottom / 2;
    HBRUSH ink = GetSysColorBrush(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    for (int k = 0; k < 2; k++) {
        RECT r = k == 0 ? up : down;
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &r, s->pressed == (k == 0 ? 1 : -1) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        // Each arrow is three strips one pixel thick, with lengths 5, 3 and 1.
        for (int i = 0; i < 3; i++) {
            RECT line;
            if (horz) {
                int x = k == 0 ? cx - 1 + i : cx + 1 - i;
                line = RECT{x, cy - 2 + i, x + 1, cy + 3 - i};
            } else {
                int y = k == 0 ? cy - 1 + i : cy + 1 - i;
                line = RECT{cx - 2 + i, y, cx + 3 - i, y + 1};
            }
            FillRect(dc, &line, ink);
        }
    }
    EndPaint(hwnd, &ps);
}

} // namespace

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<UpDownState>(hwnd);
    if (message == WM_CREATE) {
        auto* st = new UpDownState{};
        st->lower = 100; // the customary default range counts down
        st->upper = 0;
        ControlSetState(hwnd, st);
        if (StyleOf(hwnd) & UDS_AUTOBUDDY) {
            // The buddy is the control created just before.
            std::vector<HWND> kids = ControlChildren(GetParent(hwnd));
            // Starts at 1 because the buddy is the entry before this one; a first child gets none.
            for (size_t i = 1; i < kids.size(); i++)
                if (kids[i] == hwnd) AttachBuddy(hwnd, st, kids[i - 1]);
        }
        return 0;
    }
    // Covers messages that arrive before WM_CREATE has set the state or after WM_NCDESTROY has
    // cleared it.
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            Unhook(hwnd);
            // The pointer is cleared before the delete, so a later message finds null and not
            // freed memory.
            ControlSetState(hwnd, nullptr);
            delete s;
            return 0;
        case WM_PAINT: Paint(hwnd, s); return 0;
        // Paint picks the ink from the enabled state, so a change of it needs a repaint.
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            RECT rc;
            GetClientRect(hwnd, &rc);
            bool first = Horizontal(hwnd) ? GET_X_LPARAM(lParam) >= rc.right / 2 : GET_Y_LPARAM(lParam) < rc.bottom / 2;
            s->pressed = first ? 1 : -1;
            InvalidateRect(hwnd, nullptr, FALSE);
            Step(hwnd, s, first ? 1 : -1);
            return 0;
        }
        case WM_LBUTTONUP:
            s->pressed = 0;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_RIGHT) Step(hwnd, s, 1);
            if (wParam == VK_DOWN || wParam == VK_LEFT) Step(hwnd, s, -1);
            return 0;
        case UDM_SETRANGE:
            // The halves are read as signed 16-bit numbers, so 0xFFFF is -1.
            s->upper = i16(LOWORD(lParam));
            s->lower = i16(HIWORD(lParam));
            s->pos = Clamped(s->lower, s->upper, s->pos);
            return 0;
        case UDM_GETRANGE: return MAKELONG(WORD(i16(s->upper)), WORD(i16(s->lower)));
        case UDM_SETRANGE32:
            s->lower = int(wParam);
            s->upper = int(lParam);
            s->pos = Clamped(s->lower, s->upper, s->pos);
            return 0;
        case UDM_GETRANGE32:
            if (wParam != 0) *reinterpret_cast<int*>(wParam) = s->lower;
            if (lParam != 0) *reinterpret_cast<int*>(lParam) = s->upper;
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            // Kept so that the caller gets the position from before the change.
            int old = s->pos;
            int v = message == UDM_SETPOS ? i16(LOWORD(lParam)) : int(lParam);
            s->pos = Clamped(s->lower, s->upper, v);
            WriteBuddy(hwnd, s);
            return message == UDM_SETPOS ? LRESULT(WORD(i16(old))) : old;
        }
        case UDM_GETPOS: ReadBuddy(hwnd, s); return MAKELONG(WORD(i16(s->pos)), 0);
        case UDM_GETPOS32:
            ReadBuddy(hwnd, s);
            if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = FALSE;
            return s->pos;
        case UDM_SETBUDDY: {
            HWND old = s->buddy;
            AttachBuddy(hwnd, s, reinterpret_cast<HWND>(wParam));
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s->buddy);
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
