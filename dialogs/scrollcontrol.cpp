// The scroll control: painting from its window longs, presses with their
// auto-repeat, and the thumb drag.
#include "dialogs/scrollcontrol.h"

#include "dialogs/customcontrols.h"
#include "foundation/muldiv.h"
#include "grid/geometry.h"
#include "platform/control.h"
#include "platform/message.h"
#include "platform/sysinfo.h"

// Draws a scroll bar and turns the mouse on it into scroll messages for the parent window. The
// state of each control lives in its window longs, and the bounds of its parts are worked out anew
// from them whenever needed. PressAt records which part was hit and captures the pointer,
// RepeatTick and PointerMove carry the press on, and Release ends it. This variable is shared by
// all the controls and is set just before each thumb message, so a parent has to read it while it
// handles that message.
i32 LastScrollThumbPos = 0;

namespace {

// The low word of the press long holds one of these, numbered in their order along the bar. The
// high word is 1 while the pointer is over the held arrow and is used for the two arrows only: a
// first arrow held under the pointer is 0x10001, and 1 once the pointer has slid off.
enum : i32 {
    kPressNone = 0,
    kPressFirstArrow = 1,
    kPressTrackBefore = 2,
    kPressThumb = 3,
    kPressTrackAfter = 4,
    kPressSecondArrow = 5,
};

constexpr UINT_PTR kRepeatTimer = 1;
// Milliseconds. The longer first wait lets a short click give a single step before the fast repeat
// begins.
constexpr UINT kFirstRepeat = 500, kNextRepeat = 50;

i32 Long(HWND hwnd, int offset) { return i32(GetWindowLongW(hwnd, offset)); }
void SetLong(HWND hwnd, int offset, i32 value) { SetWindowLongW(hwnd, offset, LONG_PTR(value)); }

bool IsVertical(HWND hwnd) { return (GetWindowLongW(hwnd, GWL_STYLE) & SBS_VERT) != 0; }

// Length of an arrow button along the bar, at least 16 pixels. PointerMove takes it off the
// thumb's start to get the distance travelled in the track.
i32 ArrowSize(bool vertical) {
    const i32 a = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    return a < 16 ? 16 : a;
}

// Fills six ascending bounds along the axis: first arrow from 0 to 1, track before the thumb 1 to
// 2, thumb 2 to 3, track after it 3 to 4, second arrow 4 to 5. A bar has no thumb when bound 2 is
// not below bound 3. The longs are read on each call, so a position the parent has just stored
// already counts.
void Parts(HWND hwnd, i32 parts[6]) {
    RECT r;
    GetClientRect(hwnd, &r);
    CalcScrollBarParts(&r, parts,
                       {Long(hwnd, kScrollMinLong), Long(hwnd, kScrollMaxLong), Long(hwnd, kScrollPageLong),
                        Long(hwnd, kScrollPosLong)},
                       IsVertical(hwnd));
}

// The span [a, b) along the axis as a rectangle across the whole width.
RECT SpanRect(const RECT* client, bool vertical, i32 a, i32 b) {
    return vertical ? RECT{client->left, a, client->right, b} : RECT{a, client->top, b, client->bottom};
}

// SendMessageW returns only after the parent has handled the message, and the parent may store a
// new position meanwhile. Bounds computed before this call can therefore be stale after it.
void Notify(HWND hwnd, WORD code, i32 position) {
    const UINT message = IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    // Only the low 16 bits of the position fit here: 70000 arrives as 4464. Thumb messages give
    // the full value in LastScrollThumbPos.
    const WPARAM w = (WPARAM(u32(position) & 0xFFFF) << 16) | code;
    SendMessageW(GetParent(hwnd), message, w, reinterpret_cast<LPARAM>(hwnd));
}

// The coordinates are signed. A captured pointer can be above or left of the control, where 0xFFFB
// has to read as -5 and not as 65531.
i32 AxisOf(bool vertical, LPARAM lParam) {
    return vertical ? i32(i16(HIWORD(DWORD(lParam)))) : i32(i16(LOWORD(DWORD(lParam))));
}

void InvalidateArrow(HWND hwnd, i32 which) {
    RECT client;
    GetClientRect(hwnd, &client);
    i32 parts[6];
    Parts(hwnd, parts);
    const RECT r = which == kPressFirstArrow ? SpanRect(&client, IsVertical(hwnd), parts[0], parts[1])
                                             : SpanRect(&client, IsVertical(hwnd), parts[4], parts[5]);
    InvalidateRect(hwnd, &r, FALSE);
}

// Fills a stretch of track and draws grey lines along its two long sides, leaving the ends open
// towards the arrows and the thumb. An empty stretch, as when the thumb touches an arrow, draws
// nothing.
void TrackFill(HDC dc, const RECT* r, bool vertical) {
    if (r->right <= r->left || r->bottom <= r->top) return;
    FillRect(dc, r, ScrollTrackBrush());
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, pen);
    if (vertical) {
        MoveToEx(dc, r->left, r->top, nullptr);
        LineTo(dc, r->left, r->bottom);
        // The right edge of a rectangle is exclusive, so its last pixel column is one less.
        MoveToEx(dc, r->right - 1, r->top, nullptr);
        LineTo(dc, r->right - 1, r->bottom);
    } else {
        MoveToEx(dc, r->left, r->top, nullptr);
        LineTo(dc, r->right, r->top);
        MoveToEx(dc, r->left, r->bottom - 1, nullptr);
        LineTo(dc, r->right, r->bottom - 1);
    }
    // A pen must be out of the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void ThumbFace(HDC dc, const RECT* r, i32 flat) {
    // A copy, because DrawEdge takes a rectangle it may write to.
    RECT t = *r;
    if (t.right <= t.left || t.bottom <= t.top) return;
    if (flat) {
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, t.left, t.top, t.right, t.bottom);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
    } else {
        DrawEdge(dc, &t, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}

// Tests the bounds in ascending order, so each branch can rely on the earlier ones having failed.
// With bounds 0, 16, 40, 60, 184, 200, a press at 10 is the first arrow, 30 pages back, 50 takes
// the thumb, 190 is the second arrow and 100 pages on.
void PressAt(HWND hwnd, i32 p) {
    i32 parts[6];
    Parts(hwnd, parts);
    if (p < parts[1]) {
        // Stored before Notify, so the press is on record while the parent works. The high word
        // starts at 1 because the pointer is on the arrow.
        SetLong(hwnd, kScrollPressLong, kPressFirstArrow | (1 << 16));
        Notify(hwnd, SB_LINEUP, 0);
        InvalidateArrow(hwnd, kPressFirstArrow);
        // Started after Notify, so the wait counts from the end of the parent's scrolling.
        SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
    } else if (p < parts[2]) {
        SetLong(hwnd, kScrollPressLong, kPressTrackBefore);
        Notify(hwnd, SB_PAGEUP, 0);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
    } else if (p < parts[3]) {
        const i32 pos = Long(hwnd, kScrollPosLong);
        SetLong(hwnd, kScrollPressLong, kPressThumb);
        // How far into the thumb it was grabbed, 10 for a press at 50 on a thumb starting at 40.
        // PointerMove subtracts it so that the thumb does not jump to the pointer.
        SetLong(hwnd, kScrollDragLong, p - parts[2]);
        // Starting from the current position makes a release without movement report that same
        // position.
        SetLong(hwnd, kScrollTrackLong, pos);
        LastScrollThumbPos = pos;
        Notify(hwnd, SB_THUMBTRACK, pos);
    } else if (p >= parts[4]) {
        SetLong(hwnd, kScrollPressLong, kPressSecondArrow | (1 << 16));
        Notify(hwnd, SB_LINEDOWN, 0);
        InvalidateArrow(hwnd, kPressSecondArrow);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
    } else if (parts[2] < parts[3]) {
        SetLong(hwnd, kScrollPressLong, kPressTrackAfter);
        Notify(hwnd, SB_PAGEDOWN, 0);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
    }
    // A bar without a thumb only takes the pointer.
    SetCapture(hwnd);
}

// Sends one more step for a held arrow or track and arms the timer again. The timer is stopped
// first and restarted last, which changes the wait from 500 to 50 ms and keeps it from running
// while the parent scrolls.
void RepeatTick(HWND hwnd) {
    KillTimer(hwnd, kRepeatTimer);
    const i32 press = Long(hwnd, kScrollPressLong);
    const i32 part = press & 0xFFFF;
    // A timer message can still be queued after Release has stopped the timer. Returning before
    // SetTimer lets the repeat end.
    if (part == kPressNone) return;
    i32 parts[6];
    // Fresh bounds after the last step: paging stops by itself once the thumb has reached the
    // pointer, because the pointer is then no longer in the stretch that was pressed.
    Parts(hwnd, parts);
    POINT pt;
    // A timer message carries no pointer position of its own, so it has to be asked for.
    GetMessagePosClient(hwnd, &pt);
    RECT client;
    GetClientRect(hwnd, &client);
    const bool vertical = IsVertical(hwnd);
    const i32 p = vertical ? pt.y : pt.x, across = vertical ? pt.x : pt.y;
    const i32 acrossLow = vertical ? client.left : client.top, acrossHigh = vertical ? client.right : client.bottom;
    const bool inside = across >= acrossLow && across < acrossHigh;
    // Kept up to date by PointerMove; the track parts are tested against the pointer here instead.
    const bool over = (press >> 16) != 0;
    if (part == kPressFirstArrow && over) Notify(hwnd, SB_LINEUP, 0);
    if (part == kPressSecondArrow && over) Notify(hwnd, SB_LINEDOWN, 0);
    if (part == kPressTrackBefore && inside && p >= parts[1] && p < parts[2]) Notify(hwnd, SB_PAGEUP, 0);
    if (part == kPressTrackAfter && inside && p >= parts[3] && p < parts[4]) Notify(hwnd, SB_PAGEDOWN, 0);
    // Armed even when nothing was sent, so the repeat resumes when the pointer comes back over the
    // held part.
    SetTimer(hwnd, kRepeatTimer, kNextRepeat, nullptr);
}

// Follows the pointer during a press. A held arrow only notes whether the pointer is still on it,
// a held thumb is dragged, and other presses need nothing because RepeatTick looks up the pointer
// itself.
void PointerMove(HWND hwnd, WPARAM keys, LPARAM lParam) {
    const i32 press = Long(hwnd, kScrollPressLong);
    const i32 part = press & 0xFFFF;
    const bool vertical = IsVertical(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    i32 parts[6];
    Parts(hwnd, parts);
    if (part == kPressFirstArrow || part == kPressSecondArrow) {
        const RECT arrow = part == kPressFirstArrow ? SpanRect(&client, vertical, parts[0], parts[1])
                                                    : SpanRect(&client, vertical, parts[4], parts[5]);
        const POINT pt{i16(LOWORD(DWORD(lParam))), i16(HIWORD(DWORD(lParam)))};
        const i32 over = PtInRect(&arrow, pt) ? 1 : 0;
        // Only crossing the arrow's border changes its look, so other moves cause no repaint.
        if (over != (press >> 16)) {
            SetLong(hwnd, kScrollPressLong, part | (over << 16));
            InvalidateArrow(hwnd, part);
        }
        return;
    }
    if (part != kPressThumb || (keys & MK_LBUTTON) == 0) return;
    const i32 min = Long(hwnd, kScrollMinLong), max = Long(hwnd, kScrollMaxLong);
    const i32 page = Long(hwnd, kScrollPageLong);
    const i32 arrow = ArrowSize(vertical);
    const i32 thumb = parts[3] - parts[2];
    const i32 track = parts[4] - parts[1];
    i32 start = AxisOf(vertical, lParam) - Long(hwnd, kScrollDragLong);
    // The lower bound is applied last, so it wins if the thumb should be longer than its track.
    if (start > parts[4] - thumb) start = parts[4] - thumb;
    if (start < parts[1]) start = parts[1];
    // Steps between the first position and the last one that still shows a full page. Range 0 to
    // 99 with page 10 gives 90, so dragging to the end yields 90 and not 99. A page of 0 counts as
    // 1.
    const i32 span = max - (page > 1 ? page : 1) - min + 1;
    // Scales the thumb's travel to positions. With arrows of 16, a track of 168 and a thumb of 20,
    // a start at 90 gives 74 * 90 / 148 = 45.
    i32 pos = min + MulDivRound(start - arrow, span, track - thumb);
    if (pos < min) pos = min;
    if (pos > max) pos = max;
    // The thumb is drawn straight away at the pointer, since Paint would put it at the stored
    // position, which a drag does not change. Drawing before the position test below also lets it
    // follow the pointer pixel by pixel when many pixels share one position.
    i32 moved[6] = {parts[0], parts[1], start, start + thumb, parts[4], parts[5]};
    HDC dc = GetDC(hwnd);
    DrawScrollThumb(dc, vertical, moved, &client, 0);
    ReleaseDC(hwnd, dc);
    // The parent hears of a drag only when the position differs from the last one sent.
    if (pos == Long(hwnd, kScrollTrackLong)) return;
    SetLong(hwnd, kScrollTrackLong, pos);
    LastScrollThumbPos = pos;
    Notify(hwnd, SB_THUMBTRACK, pos);
}

// Ends any press. A thumb drag closes with SB_THUMBPOSITION carrying the last tracked position,
// sent while the press is still on record.
void Release(HWND hwnd) {
    KillTimer(hwnd, kRepeatTimer);
    if ((Long(hwnd, kScrollPressLong) & 0xFFFF) == kPressThumb) {
        const i32 pos = Long(hwnd, kScrollTrackLong);
        LastScrollThumbPos = pos;
        Notify(hwnd, SB_THUMBPOSITION, pos);
    }
    SetLong(hwnd, kScrollPressLong, kPressNone);
    if (GetCapture() == hwnd) ReleaseCapture();
    // Repaints the whole bar: the thumb may have been left at the pointer, away from the stored
    // position, and a held arrow has to rise again.
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const i32 press = Long(hwnd, kScrollPressLong);
    i32 pressed = 0;
    // Both words are compared, so an arrow that is held while the pointer is elsewhere is drawn
    // raised.
    if (press == (kPressFirstArrow | (1 << 16))) pressed = 1;
    if (press == (kPressSecondArrow | (1 << 16))) pressed = 5;
    DrawScrollBar(dc, &client,
                  {.min = Long(hwnd, kScrollMinLong),
                   .max = Long(hwnd, kScrollMaxLong),
                   .page = Long(hwnd, kScrollPageLong),
                   .pos = Long(hwnd, kScrollPosLong),
                   .vertical = IsVertical(hwnd),
                   .enabled = IsWindowEnabled(hwnd),
                   .pressedArrow = pressed,
                   .flat = 0});
    EndPaint(hwnd, &ps);
}

} // namespace

// One brush serves all callers, who must not delete it. Its pattern has one bit per pixel, so the
// colours come from the text and background colours of the device context being painted.
HBRUSH ScrollTrackBrush() {
    static HBRUSH brush = nullptr;
    if (brush == nullptr) {
        // Alternate pixels, rows padded to 16 bits.
        const u8 rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
        HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
        brush = CreatePatternBrush(bitmap);
        // The brush keeps the pattern itself, so the bitmap is no longer needed.
        DeleteObject(bitmap);
    }
    return brush;
}

// Draws the button face, then a filled triangle on it. Flat buttons show a press by swapping black
// and white, the others by a plain grey face and a glyph moved one pixel right and down.
void DrawScrollArrow(HDC dc, const RECT* rect, i32 direction, i32 pressed, i32 flat) {
    RECT r = *rect;
    if (r.right <= r.left || r.bottom <= r.top) return;
    COLORREF glyph = RGB(0, 0, 0);
    if (flat) {
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(pressed ? BLACK_BRUSH : WHITE_BRUSH));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        if (pressed) glyph = RGB(255, 255, 255);
    } else if (pressed) {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
        HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    const i32 shift = pressed && !flat ? 1 : 0;
    const i32 cx = (rect->left + rect->right) / 2 + shift, cy = (rect->top + rect->bottom) / 2 + shift;
    const i32 w = rect->right - rect->left, h = rect->bottom - rect->top;
    // Half the base of the triangle, a quarter of the shorter side but at least 2. On a 16 by 16
    // button at the origin s is 4, so the up arrow has its tip at (8, 5) and its base from (4, 10)
    // to (12, 10).
    i32 s = (w < h ? w : h) / 4;
    if (s < 2) s = 2;
    POINT tri[3];
    switch (direction) {
        case 0:
            tri[0] = {cx, cy - s / 2 - 1};
            tri[1] = {cx - s, cy + s / 2};
            tri[2] = {cx + s, cy + s / 2};
            break;
        case 1:
            tri[0] = {cx, cy + s / 2 + 1};
            tri[1] = {cx - s, cy - s / 2};
            tri[2] = {cx + s, cy - s / 2};
            break;
        case 2:
            tri[0] = {cx - s / 2 - 1, cy};
            tri[1] = {cx + s / 2, cy - s};
            tri[2] = {cx + s / 2, cy + s};
            break;
        default:
            tri[0] = {cx + s / 2 + 1, cy};
            tri[1] = {cx - s / 2, cy - s};
            tri[2] = {cx - s / 2, cy + s};
            break;
    }
    HPEN pen = CreatePen(PS_SOLID, 1, glyph);
    HBRUSH brush = CreateSolidBrush(glyph);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Polygon(dc, tri, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// Covers everything between the two arrows and nothing else. The track stretches overwrite the
// place the thumb was in before, so a drag needs no erasing.
void DrawScrollThumb(HDC dc, i32 vertical, const i32 parts[6], const RECT* rect, i32 flat) {
    const RECT before = SpanRect(rect, vertical != 0, parts[1], parts[2]);
    const RECT thumb = SpanRect(rect, vertical != 0, parts[2], parts[3]);
    const RECT after = SpanRect(rect, vertical != 0, parts[3], parts[4]);
    TrackFill(dc, &before, vertical != 0);
    TrackFill(dc, &after, vertical != 0);
    ThumbFace(dc, &thumb, flat);
}

void DrawScrollBar(HDC dc, const RECT* rect, const ScrollBarState& state) {
    const i32 min = state.min, max = state.max, page = state.page, pos = state.pos, vertical = state.vertical,
              enabled = state.enabled, pressedArrow = state.pressedArrow, flat = state.flat;
    i32 parts[6];
    CalcScrollBarParts(rect, parts, {min, max, page, pos}, vertical);
    const bool v = vertical != 0;
    const RECT first = SpanRect(rect, v, parts[0], parts[1]);
    const RECT second = SpanRect(rect, v, parts[4], parts[5]);
    DrawScrollArrow(dc, &first, v ? 0 : 2, pressedArrow == 1, flat);
    // A disabled bar, or one with no room for a thumb, shows a single unbroken track. The arrows
    // are drawn in either case.
    if (!enabled || parts[2] >= parts[3]) {
        const RECT track = SpanRect(rect, v, parts[1], parts[4]);
        TrackFill(dc, &track, v);
    } else {
        DrawScrollThumb(dc, vertical, parts, rect, flat);
    }
    DrawScrollArrow(dc, &second, v ? 1 : 3, pressedArrow == 5, flat);
}

LRESULT ScrollControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // SetWindowLongW reaches these offsets only if the window class reserves
            // kScrollControlExtraBytes: seven longs of four bytes.
            for (int offset = 0; offset < kScrollControlExtraBytes; offset += 4) SetLong(hwnd, offset, 0);
            return 0;
        // Paint asks for the enabled state, so a change of it needs a repaint.
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_PAINT: Paint(hwnd); return 0;
        case SBM_SETSCROLLINFO: {
            const SCROLLINFO* info = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (info != nullptr) {
                // Values outside the mask keep what they had, so a caller can move the position
                // without repeating range and page.
                if (info->fMask & SIF_RANGE) {
                    SetLong(hwnd, kScrollMinLong, info->nMin);
                    SetLong(hwnd, kScrollMaxLong, info->nMax);
                }
                if (info->fMask & SIF_PAGE) SetLong(hwnd, kScrollPageLong, i32(info->nPage));
                if (info->fMask & SIF_POS) SetLong(hwnd, kScrollPosLong, info->nPos);
            }
            // wParam is the redraw flag; a caller making several changes can leave it 0 until the
            // last.
            if (wParam != 0) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case SBM_GETSCROLLINFO: {
            SCROLLINFO* info = reinterpret_cast<SCROLLINFO*>(lParam);
            if (info != nullptr) {
                if (info->fMask & SIF_RANGE) {
                    info->nMin = Long(hwnd, kScrollMinLong);
                    info->nMax = Long(hwnd, kScrollMaxLong);
                }
                if (info->fMask & SIF_PAGE) info->nPage = UINT(Long(hwnd, kScrollPageLong));
                if (info->fMask & SIF_POS) info->nPos = Long(hwnd, kScrollPosLong);
                // The position last tracked by a thumb drag, in full 32 bits. It stays after the
                // release until the next drag.
                if (info->fMask & SIF_TRACKPOS) info->nTrackPos = Long(hwnd, kScrollTrackLong);
            }
            return 0;
        }
        case WM_LBUTTONDOWN: PressAt(hwnd, AxisOf(IsVertical(hwnd), lParam)); return 0;
        case WM_MOUSEMOVE: PointerMove(hwnd, wParam, lParam); return 0;
        case WM_TIMER:
            if (wParam == kRepeatTimer) RepeatTick(hwnd);
            return 0;
        case WM_LBUTTONUP: Release(hwnd); return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
