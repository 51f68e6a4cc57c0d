// The SCROLLBAR class: a bar with two arrows, a page area and a thumb that
// speaks the scroll protocol.  It keeps the range, page and position that
// SBM_SETSCROLLINFO gives and tells its parent what the user does with
// WM_HSCROLL or WM_VSCROLL; the parent decides the new position.
#include <algorithm>

#include "platform/control.h"
#include "platform/control_internal.h"

namespace {

// Draws and runs a bar whose whole state is one BarState attached to the window: ScrollBarProc
// allocates it on WM_CREATE, fetches it for each message and frees it on WM_NCDESTROY. Messages
// that set the range, page or position pass through Clamp, and Thumb relies on the order it
// leaves. Paint and the mouse handling both take their geometry from Thumb, so a click is judged
// by the same edges that are drawn. A click moves nothing by itself: Tell reports it, and the
// thumb moves once a message sets another position.
struct BarState {
    SCROLLINFO info;
};

bool Vertical(HWND hwnd) { return (GetWindowLongW(hwnd, GWL_STYLE) & SBS_VERT) != 0; }

void Clamp(SCROLLINFO* si) {
    if (si->nMax < si->nMin) si->nMax = si->nMin;
    UINT span = UINT(si->nMax - si->nMin + 1);
    if (si->nPage > span) si->nPage = span;
    // The last position is the one where the page ends at nMax: range 0 to 100 with page 10 gives
    // 100 - 9 = 91. Page 0 counts like page 1, so that nMax itself can be reached.
    int top = si->nMax - std::max(0, int(si->nPage) - 1);
    si->nPos = std::clamp(si->nPos, si->nMin, std::max(si->nMin, top));
}

// The thumb's span along the bar, in pixels from the bar's start.
void Thumb(HWND hwnd, const BarState* s, int* from, int* to, int* arrow, int* length) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    *length = Vertical(hwnd) ? rc.bottom : rc.right;
    *arrow = std::min(Vertical(hwnd) ? rc.right : rc.bottom, *length / 3);
    // The arrows take at most a third of the length each, which leaves a track even on a very
    // short bar. Length 200 and breadth 16 give arrows of 16 and a track of 168.
    int track = *length - 2 * *arrow;
    int span = s->info.nMax - s->info.nMin + 1;
    int size = s->info.nPage > 0 ? MulDiv(track, int(s->info.nPage), span) : *arrow;
    // The thumb stays at least 8 pixels long, or fills a track shorter than that; the inner min
    // keeps the lower bound from passing the upper one.
    size = std::clamp(size, std::min(8, track), track);
    int movable = span - std::max(1, int(s->info.nPage));
    // The track left beside the thumb is spread over the positions Clamp allows. With track 168,
    // range 0 to 100 and page 10, size is 17 and movable 91; position 91 gives at = 151, so the
    // thumb ends at 16 + 151 + 17 = 184, where the far arrow starts. When the page covers the
    // range, movable is 0 and the division is skipped.
    int at = movable > 0 ? MulDiv(track - size, s->info.nPos - s->info.nMin, movable) : 0;
    *from = *arrow + at;
    *to = *from + size;
}

void Paint(HWND hwnd, BarState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_SCROLLBAR));
    int from, to, arrow, length;
    Thumb(hwnd, s, &from, &to, &arrow, &length);
    bool v = Vertical(hwnd);
    RECT a1 = v ? RECT{0, 0, rc.right, arrow} : RECT{0, 0, arrow, rc.bottom};
    RECT a2 = v ? RECT{0, length - arrow, rc.right, length} : RECT{length - arrow, 0, length, rc.bottom};
    RECT th = v ? RECT{0, from, rc.right, to} : RECT{from, 0, to, rc.bottom};
    for (RECT* r : {&a1, &a2, &th}) {
        FillRect(dc, r, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, r, EDGE_RAISED, BF_RECT);
    }
    EndPaint(hwnd, &ps);
}

void Tell(HWND hwnd, WORD code, int pos) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) return;
    SendMessageW(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, WORD(pos)),
                 reinterpret_cast<LPARAM>(hwnd));
}

} // namespace

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<BarState>(hwnd);
    if (message == WM_CREATE) {
        auto* st = new BarState{};
        st->info.cbSize = sizeof(SCROLLINFO);
        st->info.nMax = 100;
        ControlSetState(hwnd, st);
        return 0;
    }
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            // Detached before the delete, so that a later message finds no state and goes to
            // DefWindowProcW.
            ControlSetState(hwnd, nullptr);
            delete s;
            return 0;
        case WM_PAINT: Paint(hwnd, s); return 0;
        case SBM_SETSCROLLINFO: {
            auto* in = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (in == nullptr) return s->info.nPos;
            if (in->fMask & SIF_RANGE) s->info.nMin = in->nMin, s->info.nMax = in->nMax;
            if (in->fMask & SIF_PAGE) s->info.nPage = in->nPage;
            if (in->fMask & SIF_POS) s->info.nPos = in->nPos;
            // Clamped once after all fields are taken, so a range, page and position sent together
            // are judged against each other and not against the old values.
            Clamp(&s->info);
            if (wParam) InvalidateRect(hwnd, nullptr, FALSE);
            return s->info.nPos;
        }
        case SBM_GETSCROLLINFO: {
            auto* out = reinterpret_cast<SCROLLINFO*>(lParam);
            if (out == nullptr) return FALSE;
            if (out->fMask & SIF_RANGE) out->nMin = s->info.nMin, out->nMax = s->info.nMax;
            if (out->fMask & SIF_PAGE) out->nPage = s->info.nPage;
            if (out->fMask & SIF_POS) out->nPos = s->info.nPos;
            if (out->fMask & SIF_TRACKPOS) out->nTrackPos = s->info.nTrackPos;
            return TRUE;
        }
        case SBM_SETPOS: {
            // Returns the position before the change, unlike SBM_SETSCROLLINFO, which returns the
            // clamped new one.
            int old = s->info.nPos;
            s->info.nPos = int(wParam);
            Clamp(&s->info);
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return old;
        }
        case SBM_GETPOS: return s->info.nPos;
        case SBM_SETRANGE:
            s->info.nMin = int(wParam);
            s->info.nMax = int(lParam);
            Clamp(&s->info);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN: {
            int from, to, arrow, length;
            // The thumb covers from up to but not including to; a press on it matches no branch
            // and sends nothing.
            Thumb(hwnd, s, &from, &to, &arrow, &length);
            int at = Vertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
            if (at < arrow)
                Tell(hwnd, SB_LINEUP, 0);
            else if (at >= length - arrow)
                Tell(hwnd, SB_LINEDOWN, 0);
            else if (at < from)
                Tell(hwnd, SB_PAGEUP, 0);
            else if (at >= to)
                Tell(hwnd, SB_PAGEDOWN, 0);
            return 0;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
