// Rectangle helpers and MulDiv.  Rectangles are half-open: right and bottom
// are outside, so a rectangle with right <= left or bottom <= top is empty.
#include <algorithm>

#include "platform/gdi.h"

// Works on rectangles the caller holds: it sets, copies, grows, moves, combines and tests them,
// and adds a rounded multiply-and-divide. No state is kept between calls. A null pointer gives
// FALSE, except in IsRectEmpty, which counts null as empty. IsRectEmpty decides emptiness for the
// set operations, SubtractRect builds on IntersectRect, and the result of a set operation tells
// whether the rectangle it stored has any area.
BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
    if (!r) return FALSE;
    *r = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dest, const RECT* src) {
    if (!dest || !src) return FALSE;
    *dest = *src;
    return TRUE;
}

BOOL InflateRect(RECT* r, int dx, int dy) {
    if (!r) return FALSE;
    r->left -= dx;
    r->right += dx;
    r->top -= dy;
    r->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(RECT* r, int dx, int dy) {
    if (!r) return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) return FALSE;
    // Built in a local, so dest may be a or b. Rectangles that only touch, such as 0..10 and
    // 10..20, give left 10 and right 10, which is empty.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        *dest = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dest = r;
    return TRUE;
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) return FALSE;
    // An empty operand is left out, because its coordinates would still stretch the minimum and
    // maximum below.
    if (IsRectEmpty(a)) {
        if (IsRectEmpty(b)) {
            *dest = RECT{0, 0, 0, 0};
            return FALSE;
        }
        *dest = *b;
        return TRUE;
    }
    if (IsRectEmpty(b)) {
        *dest = *a;
        return TRUE;
    }
    *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
    return TRUE;
}

// a minus b, when what is left is still one rectangle; otherwise a itself.
BOOL SubtractRect(RECT* dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) return FALSE;
    RECT r = *a;
    RECT cut;
    if (IntersectRect(&cut, a, b)) {
        bool fullW = cut.left == a->left && cut.right == a->right;
        bool fullH = cut.top == a->top && cut.bottom == a->bottom;
        if (fullW && fullH) {
            *dest = RECT{0, 0, 0, 0};
            return FALSE;
        }
        // Taking {0,0,10,4} from {0,0,10,10} leaves {0,4,10,10}. A strip through the middle
        // matches no branch and leaves a as it was.
        if (fullW && cut.top == a->top)
            r.top = cut.bottom;
        else if (fullW && cut.bottom == a->bottom)
            r.bottom = cut.top;
        else if (fullH && cut.left == a->left)
            r.left = cut.right;
        else if (fullH && cut.right == a->right)
            r.right = cut.left;
    }
    *dest = r;
    return !IsRectEmpty(&r);
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* r, POINT p) {
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The 64-bit product cannot overflow, and a negative divisor hands its sign to n so that d / 2
    // below is positive.
    i64 n = i64(a) * b;
    i64 d = c;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    i64 q = (n < 0 ? -n : n);
    // Done on the magnitude: 5 / 2 becomes (5 + 1) / 2 = 3, and -5 / 2 becomes -3.
    q = (q + d / 2) / d; // half away from zero
    if (n < 0) q = -q;
    if (q > INT32_MAX || q < INT32_MIN) return -1;
    return int(q);
}
