// The status bar; the rules are stated in statusbar.h.
#include "platform/statusbar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_internal.h"

namespace {

// Keeps a row of text parts and docks the window to the bottom of its parent. StatusBarProc owns a
// StatusState from WM_CREATE to WM_NCDESTROY and changes it in answer to the SB_ messages.
// PartRect turns the stored edges into rectangles, and painting, hit testing, SB_GETRECT and
// partial repaints all go through it, so they agree on where a part lies. Sizing and font changes
// lead to Place, while mouse presses lead through Tell and PartAt to a WM_NOTIFY for the parent.
constexpr int kMaxParts = 256;

// edges, texts and kinds run in parallel, one entry per part, and must keep the same length,
// because an index checked against edges is used on the other two. There is at least one part from
// WM_CREATE on.
struct StatusState {
    HFONT font;
    std::vector<int> edges; // right edges; -1: to the end
    std::vector<std::u16string> texts;
    std::vector<UINT> kinds;
    bool simple;
    // True while Place is inside MoveWindow.
    bool placing;
};

int Height(HWND hwnd, StatusState* s) { return ControlLineHeight(ControlFont(hwnd, s->font)) + 6; }

// Ignores whatever size the bar was given and works it out again from the parent's client area, so
// a parent only has to pass on a WM_SIZE to have the bar docked again.
void Place(HWND hwnd, StatusState* s) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr || s->placing) return;
    RECT pr;
    GetClientRect(parent, &pr);
    int h = Height(hwnd, s);
    // MoveWindow can send WM_SIZE back to this window before it returns, which calls Place again;
    // the flag ends that inner call at once.
    s->placing = true;
    MoveWindow(hwnd, 0, pr.bottom - h, pr.right, h, TRUE);
    s->placing = false;
}

// The part must be a valid index. With edges 100, 250, -1 and a client width of 300, part 1 spans
// 100 to 250 and part 2 spans 250 to 300; at a width of 200, part 1 is cut off at 200. Any
// negative edge counts as reaching the end.
RECT PartRect(HWND hwnd, StatusState* s, int part) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    int left = part == 0 ? 0 : s->edges[size_t(part) - 1];
    int right = s->edges[size_t(part)] < 0 ? rc.right : s->edges[size_t(part)];
    return RECT{left, 0, std::min(right, int(rc.right)), rc.bottom};
}

// The right edge is exclusive, so x = 100 belongs to the part that starts there. Beyond the last
// part the result is -1.
int PartAt(HWND hwnd, StatusState* s, int x) {
    for (size_t i = 0; i < s->edges.size(); i++) {
        RECT r = PartRect(hwnd, s, int(i));
        if (x >= r.left && x < r.right) return int(i);
    }
    return -1;
}

void Paint(HWND hwnd, StatusState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd, s->font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (size_t i = 0; i < s->edges.size(); i++) {
        RECT r = PartRect(hwnd, s, int(i));
        if (!(s->kinds[i] & SBT_NOBORDERS))
            DrawEdge(dc, &r, (s->kinds[i] & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        RECT text = r;
        // Keeps the text clear of the border, 3 pixels at the sides and 1 above and below.
        InflateRect(&text, -3, -1);
        DrawTextW(dc, s->texts[i].c_str(), int(s->texts[i].size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

void Tell(HWND hwnd, StatusState* s, UINT code, LPARAM lParam) {
    NMMOUSE nm{};
    nm.hdr.hwndFrom = hwnd;
    nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID(hwnd));
    nm.hdr.code = code;
    nm.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // A press outside the parts gives -1, which the casts widen to a DWORD_PTR with all bits set.
    nm.dwItemSpec = DWORD_PTR(intptr_t(PartAt(hwnd, s, nm.pt.x)));
    if (HWND parent = GetParent(hwnd)) SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

} // namespace

LRESULT StatusBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<StatusState>(hwnd);
    if (message == WM_CREATE) {
        auto* st = new StatusState{};
        // A new bar is a single empty part across the full width.
        st->edges = {-1};
        st->texts = {u""};
        st->kinds = {0};
        ControlSetState(hwnd, st);
        return 0;
    }
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            // Detached before the delete, so a later message finds no state and takes the default
            // path above.
            ControlSetState(hwnd, nullptr);
            delete s;
            return 0;
        case WM_SIZE: Place(hwnd, s); return 0;
        case WM_PAINT: Paint(hwnd, s); return 0;
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wParam);
            // The bar's height follows from the font, so it has to be placed again.
            Place(hwnd, s);
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
        case SB_SETPARTS: {
            int n = int(wParam);
            auto* edges = reinterpret_cast<const int*>(lParam);
            // Refusing zero keeps at least one part; a refused call leaves the old parts
            // untouched.
            if (n <= 0 || n > kMaxParts || edges == nullptr) return FALSE;
            s->edges.assign(edges, edges + n);
            // Parts that survive keep their text and kind; added ones start empty with kind 0.
            s->texts.resize(size_t(n));
            s->kinds.resize(size_t(n));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case SB_GETPARTS: {
            int n = int(wParam);
            auto* out = reinterpret_cast<int*>(lParam);
            // Copies no more than the sender asked for or than exist. The return value is the full
            // count, so a null array serves to ask for it.
            for (int i = 0; out != nullptr && i < n && i < int(s->edges.size()); i++) out[i] = s->edges[size_t(i)];
            return LRESULT(s->edges.size());
        }
        case SB_SETTEXTW: {
            // The low byte of wParam is the part and the next byte its drawing kind: 0x0201 sets
            // part 1 with SBT_POPOUT.
            size_t part = wParam & 0xFF;
            if (part >= s->edges.size()) return FALSE;
            auto* text = reinterpret_cast<const char16_t*>(lParam);
            s->texts[part] = text != nullptr ? text : u"";
            s->kinds[part] = UINT(wParam) & 0xFF00;
            RECT r = PartRect(hwnd, s, int(part));
            InvalidateRect(hwnd, &r, FALSE);
            return TRUE;
        }
        case SB_GETTEXTLENGTHW: {
            size_t part = wParam & 0xFF;
            if (part >= s->edges.size()) return 0;
            // Length in the low word, kind in the high word.
            return MAKELONG(WORD(s->texts[part].size()), WORD(s->kinds[part]));
        }
        case SB_GETTEXTW: {
            size_t part = wParam & 0xFF;
            auto* out = reinterpret_cast<char16_t*>(lParam);
            if (part >= s->edges.size()) return 0;
            if (out != nullptr) {
                // The buffer must have room for the whole text and its closing zero;
                // SB_GETTEXTLENGTHW gives the length without the zero.
                std::copy(s->texts[part].begin(), s->texts[part].end(), out);
                out[s->texts[part].size()] = 0;
            }
            return MAKELONG(WORD(s->texts[part].size()), WORD(s->kinds[part]));
        }
        case SB_GETRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (wParam >= s->edges.size() || r == nullptr) return FALSE;
            *r = PartRect(hwnd, s, int(wParam));
            return TRUE;
        }
        case SB_SIMPLE: s->simple = wParam != 0; return 0;
        case WM_LBUTTONDBLCLK: Tell(hwnd, s, NM_DBLCLK, lParam); return 0;
        case WM_LBUTTONDOWN: Tell(hwnd, s, NM_CLICK, lParam); return 0;
        case WM_RBUTTONDOWN: Tell(hwnd, s, NM_RCLICK, lParam); return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
