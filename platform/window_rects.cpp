// Rectangle lists: the invalid areas and visible regions of windows.  A
// list holds disjoint rectangles; subtracting a rectangle splits each one it
// overlaps into at most four pieces (above, below, left, right).
#include "platform/window_internal.h"

bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool RectIntersect(const RECT& a, const RECT& b, RECT* out) {
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
           a.bottom < b.bottom ? a.bottom : b.bottom};
    if (RectEmpty(r)) {
        *out = RECT{0, 0, 0, 0};
        return false;
    }
    *out = r;
    return true;
}

// Appends the parts of r outside cut to out.
static void SplitAround(const RECT& r, const RECT& cut, RectList* out) {
    RECT in;
    if (!RectIntersect(r, cut, &in)) {
        out->push_back(r);
        return;
    }
    if (r.top < in.top) out->push_back(RECT{r.left, r.top, r.right, in.top});
    if (in.bottom < r.bottom) out->push_back(RECT{r.left, in.bottom, r.right, r.bottom});
    if (r.left < in.left) out->push_back(RECT{r.left, in.top, in.left, in.bottom});
    if (in.right < r.right) out->push_back(RECT{in.right, in.top, r.right, in.bottom});
}

void RectListSubtract(RectList* list, const RECT& r) {
    if (RectEmpty(r) || list->empty()) return;
    RectList out;
    out.reserve(list->size() + 4);
    for (const RECT& piece : *list) SplitAround(piece, r, &out);
    list->swap(out);
}

void RectListAdd(RectList* list, const RECT& r) {
    if (RectEmpty(r)) return;
    // The new rectangle minus everything already there keeps the list disjoint.
    RectList fresh{r};
    for (const RECT& have : *list) {
        RectListSubtract(&fresh, have);
        if (fresh.empty()) return;
    }
    list->insert(list->end(), fresh.begin(), fresh.end());
}

void RectListIntersect(RectList* list, const RECT& r) {
    RectList out;
    for (const RECT& piece : *list) {
        RECT in;
        if (RectIntersect(piece, r, &in)) out.push_back(in);
    }
    list->swap(out);
}

RECT RectListBounds(const RectList& list) {
    if (list.empty()) return RECT{0, 0, 0, 0};
    RECT b = list[0];
    for (const RECT& r : list) {
        if (r.left < b.left) b.left = r.left;
        if (r.top < b.top) b.top = r.top;
        if (r.right > b.right) b.right = r.right;
        if (r.bottom > b.bottom) b.bottom = r.bottom;
    }
    return b;
}
