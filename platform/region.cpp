// Regions: sets of pixels kept as non-overlapping rectangles in bands.
//
// Every rectangle of one band has the same top and bottom; bands are sorted
// by top and do not overlap; rectangles in a band are sorted by left and
// neither overlap nor touch; two vertically adjacent bands with the same
// intervals are merged into one.  So two regions holding the same pixels
// hold the same rectangles, and EqualRgn is a comparison of lists.
//
// Combining sweeps the band edges of both operands: for each horizontal
// strip it takes the intervals of each operand and merges them with the
// operation's truth table.  Clip regions have a handful of rectangles, so
// this quadratic sweep is cheaper than a cleverer structure.
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gdi_objects.h"

namespace {

using Interval = std::pair<int, int>;

// y is taken as the top of a strip that no rectangle edge crosses, so the answer holds for the
// whole strip. Tops never decrease along the list, so the first one below y ends the search, and
// the intervals come out sorted by left.
void IntervalsAt(const Region& r, int y, std::vector<Interval>* out) {
    out->clear();
    for (const RECT& rc : r.rects) {
        if (rc.top > y) break;
        if (rc.bottom > y) out->push_back({rc.left, rc.right});
    }
}

// With a pixel in neither operand every mode answers false, so the gaps between intervals are
// never kept.
bool Keep(int mode, bool inA, bool inB) {
    switch (mode) {
        case RGN_AND: return inA && inB;
        case RGN_OR: return inA || inB;
        case RGN_XOR: return inA != inB;
        case RGN_DIFF: return inA && !inB;
        default: return inA;
    }
}

// Merges two sorted interval lists into the intervals where Keep holds.
void MergeIntervals(const std::vector<Interval>& a, const std::vector<Interval>& b, int mode,
                    std::vector<Interval>* out) {
    out->clear();
    std::vector<int> xs;
    xs.reserve((a.size() + b.size()) * 2);
    for (const Interval& i : a) {
        xs.push_back(i.first);
        xs.push_back(i.second);
    }
    for (const Interval& i : b) {
        xs.push_back(i.first);
        xs.push_back(i.second);
    }
    // Cutting at every endpoint leaves pieces in which membership cannot change. For [0, 10) and
    // [5, 15) the cuts are 0, 5, 10 and 15: XOR keeps [0, 5) and [10, 15), while OR keeps all
    // three pieces.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // The cuts rise, so both indexes only move forward, past intervals that end at or before x0.
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < xs.size(); k++) {
        int x0 = xs[k], x1 = xs[k + 1];
        while (ia < a.size() && a[ia].second <= x0) ia++;
        while (ib < b.size() && b[ib].second <= x0) ib++;
        bool inA = ia < a.size() && a[ia].first <= x0;
        bool inB = ib < b.size() && b[ib].first <= x0;
        if (!Keep(mode, inA, inB)) continue;
        // Kept pieces that meet are joined, since rectangles of a band may not touch. This is what
        // turns the three pieces of the OR into one [0, 15).
        if (!out->empty() && out->back().second == x0)
            out->back().second = x1;
        else
            out->push_back({x0, x1});
    }
}

// Appends one band, merging it into the previous band when that band ends
// where this one starts and holds the same intervals.
struct BandWriter {
    Region* r;
    // An index into rects, not a pointer, because push_back may move the array. Bands have to be
    // added from top to bottom, so everything from here to the end of rects is the last band.
    size_t lastStart = 0;
    bool hasLast = false;

    void Add(int y0, int y1, const std::vector<Interval>& iv) {
        // An empty strip writes nothing, and the gap it leaves keeps the next band from merging,
        // because the last bottom no longer equals the new y0.
        if (iv.empty()) return;
        if (hasLast) {
            size_t n = r->rects.size() - lastStart;
            if (r->rects[lastStart].bottom == y0 && n == iv.size()) {
                bool same = true;
                for (size_t k = 0; k < n && same; k++)
                    same = r->rects[lastStart + k].left == iv[k].first && r->rects[lastStart + k].right == iv[k].second;
                if (same) {
                    // Only the bottoms move: strips [0, 5) and [5, 9) that both hold [2, 8) end as
                    // one rectangle from row 0 to row 9.
                    for (size_t k = 0; k < n; k++) r->rects[lastStart + k].bottom = y1;
                    return;
                }
            }
        }
        lastStart = r->rects.size();
        hasLast = true;
        for (const Interval& i : iv) r->rects.push_back(RECT{i.first, y0, i.second, y1});
    }
};

void UpdateBox(Region* r) {
    if (r->rects.empty()) {
        r->box = RECT{0, 0, 0, 0};
        return;
    }
    // Band order gives the top and bottom directly from the first and last rectangle; left and
    // right can come from any band and need the scan.
    RECT b{INT_MAX, r->rects.front().top, INT_MIN, r->rects.back().bottom};
    for (const RECT& rc : r->rects) {
        b.left = std::min<int>(b.left, rc.left);
        b.right = std::max<int>(b.right, rc.right);
    }
    r->box = b;
}

} // namespace

void RegionSetEmpty(Region* r) {
    r->rects.clear();
    r->box = RECT{0, 0, 0, 0};
}

// Corners may come in either order and are clamped; a rectangle without area leaves the region
// empty. rect must not refer into r->rects, which is cleared before it is read.
void RegionSetRect(Region* r, const RECT& rect) {
    r->rects.clear();
    RECT n{ClampCoord(std::min(rect.left, rect.right)), ClampCoord(std::min(rect.top, rect.bottom)),
           ClampCoord(std::max(rect.left, rect.right)), ClampCoord(std::max(rect.top, rect.bottom))};
    if (n.left < n.right && n.top < n.bottom) r->rects.push_back(n);
    UpdateBox(r);
}

// out may be the same region as a or b: the sweep builds a separate result and moves it in at the
// end, and the shortcut computes its rectangle in a local first. RegionIntersectRect relies on
// this.
void RegionCombine(Region* out, const Region& a, const Region& b, int mode) {
    if (mode == RGN_COPY) {
        if (out != &a) *out = a;
        return;
    }
    if (mode == RGN_AND && a.rects.size() == 1 && b.rects.size() == 1) {
        // The common case of clipping: two rectangles.
        const RECT& p = a.rects[0];
        const RECT& q = b.rects[0];
        RECT r{std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
               std::min(p.bottom, q.bottom)};
        // Disjoint operands must be caught here, because RegionSetRect sorts the edges. [0, 10)
        // and [20, 30) give left 20 and right 10, which it would turn into the real interval [10,
        // 20).
        RegionSetRect(out, r.left < r.right && r.top < r.bottom ? r : RECT{0, 0, 0, 0});
        return;
    }
    std::vector<int> ys;
    ys.reserve((a.rects.size() + b.rects.size()) * 2);
    for (const RECT& rc : a.rects) {
        ys.push_back(rc.top);
        ys.push_back(rc.bottom);
    }
    for (const RECT& rc : b.rects) {
        ys.push_back(rc.top);
        ys.push_back(rc.bottom);
    }
    std::sort(ys.begin(), ys.end());
    // No rectangle starts or ends between two neighbouring edges, so looking at ys[k] settles the
    // whole strip. Duplicates are removed so that no strip has zero height.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region result;
    BandWriter w{&result};
    std::vector<Interval> ia, ib, merged;
    for (size_t k = 0; k + 1 < ys.size(); k++) {
        IntervalsAt(a, ys[k], &ia);
        IntervalsAt(b, ys[k], &ib);
        MergeIntervals(ia, ib, mode, &merged);
        w.Add(ys[k], ys[k + 1], merged);
    }
    UpdateBox(&result);
    *out = std::move(result);
}

void RegionOffset(Region* r, int dx, int dy) {
    dx = ClampCoord(dx);
    dy = ClampCoord(dy);
    for (RECT& rc : r->rects) {
        // The sum is formed in 64 bits, so it cannot overflow before it is clamped back into the
        // coordinate range.
        rc.left = ClampCoord(i64(rc.left) + dx);
        rc.right = ClampCoord(i64(rc.right) + dx);
        rc.top = ClampCoord(i64(rc.top) + dy);
        rc.bottom = ClampCoord(i64(rc.bottom) + dy);
    }
    // Rectangles pressed together at the limit have no pixels left.
    std::vector<RECT> kept;
    for (const RECT& rc : r->rects)
        if (rc.left < rc.right && rc.top < rc.bottom) kept.push_back(rc);
    r->rects.swap(kept);
    UpdateBox(r);
}

void RegionIntersectRect(Region* r, const RECT& rect) {
    // A single rectangle is trimmed in place, avoiding the temporary region and the sweep. The box
    // has to be recomputed on this path too.
    if (r->rects.size() == 1) {
        RECT& rc = r->rects[0];
        rc.left = std::max(rc.left, rect.left);
        rc.top = std::max(rc.top, rect.top);
        rc.right = std::min(rc.right, rect.right);
        rc.bottom = std::min(rc.bottom, rect.bottom);
        if (rc.left >= rc.right || rc.top >= rc.bottom) r->rects.clear();
        UpdateBox(r);
        return;
    }
    Region clip;
    RegionSetRect(&clip, rect);
    RegionCombine(r, *r, clip, RGN_AND);
}

int RegionComplexity(const Region& r) {
    if (r.rects.empty()) return NULLREGION;
    return r.rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The caller's spans are reordered. Within a row, spans that overlap or touch are joined, so [2,
// 5) and [5, 9) become [2, 9), and empty ones are skipped. Rows may be missing; they become gaps.
void RegionFromSpans(Region* r, std::vector<Span>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& p, const Span& q) { return p.y != q.y ? p.y < q.y : p.x0 < q.x0; });
    Region result;
    BandWriter w{&result};
    std::vector<Interval> row;
    size_t k = 0;
    while (k < spans.size()) {
        int y = spans[k].y;
        row.clear();
        for (; k < spans.size() && spans[k].y == y; k++) {
            if (spans[k].x0 >= spans[k].x1) continue;
            if (!row.empty() && spans[k].x0 <= row.back().second)
                row.back().second = std::max(row.back().second, spans[k].x1);
            else
                row.push_back({spans[k].x0, spans[k].x1});
        }
        // Each row goes in as a band one pixel high, and BandWriter folds equal neighbours, so a
        // plain rectangle of 100 rows ends as one entry.
        w.Add(y, y + 1, row);
    }
    UpdateBox(&result);
    *r = std::move(result);
}

bool RegionContains(const Region& r, int x, int y) {
    for (const RECT& rc : r.rects) {
        if (rc.top > y) break;
        if (y < rc.bottom && x >= rc.left && x < rc.right) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The region calls.

constexpr int kShapeRegionLimit = 1 << 14;

// Gives NULL for a handle that is not a region, which lets the calls below validate and look up in
// one step.
static Region* RegionOf(HRGN h) { return GdiIsObjectOfKind(h, kGdiRegion) ? h->region : nullptr; }

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    GdiObject* o = GdiNewObject(kGdiRegion);
    if (!o) return nullptr;
    RegionSetRect(o->region, RECT{left, top, right, bottom});
    return o;
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (!rect) return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    GdiObject* o = GdiNewObject(kGdiRegion);
    if (!o) return nullptr;
    left = ClampCoord(left);
    top = ClampCoord(top);
    right = ClampCoord(right);
    bottom = ClampCoord(bottom);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Regions of shapes are for screen and page areas: rows beyond
    // +-kShapeRegionLimit are dropped.
    std::vector<Span> spans;
    // Pixels are measured at whole coordinates, hence the - 1: for left 0 and right 10 the pixels
    // are 0 to 9 and the centre is 4.5, with half-width 5.
    double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    double a = (right - left) / 2.0, b = (bottom - top) / 2.0;
    int y0 = std::max(top, -kShapeRegionLimit), y1 = std::min(bottom, kShapeRegionLimit);
    // The tests on a and b prevent a division by zero and leave an ellipse without area as an
    // empty region.
    for (int y = y0; y < y1 && a > 0 && b > 0; y++) {
        double dy = (y - cy) / b;
        double t = 1.0 - dy * dy;
        if (t < 0) continue;
        double half = a * std::sqrt(t);
        // The small tolerance keeps a pixel lying exactly on the edge from being lost to rounding,
        // and + 1 makes the end exclusive. In the top row of a 10 by 10 ellipse, half is about
        // 2.18, which gives [3, 7).
        int x0 = int(std::ceil(cx - half - 1e-9));
        int x1 = int(std::floor(cx + half + 1e-9)) + 1;
        spans.push_back({y, std::max(x0, left), std::min(x1, right)});
    }
    RegionFromSpans(o->region, spans);
    return o;
}

// Polygon scan conversion shared with the polygon fill (gdi_shapes.cpp).
void GdiPolygonSpans(const POINT* points, const int* counts, int polygons, int fillMode, const RECT& bounds,
                     std::vector<Span>* spans);

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (!points || count < 2) return nullptr;
    GdiObject* o = GdiNewObject(kGdiRegion);
    if (!o) return nullptr;
    std::vector<Span> spans;
    RECT rows{-kShapeRegionLimit, -kShapeRegionLimit, kShapeRegionLimit, kShapeRegionLimit};
    GdiPolygonSpans(points, &count, 1, fillMode, rows, &spans);
    RegionFromSpans(o->region, spans);
    return o;
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
    Region* d = RegionOf(dest);
    Region* ra = RegionOf(a);
    if (!d || !ra || mode < RGN_AND || mode > RGN_COPY) return RGN_ERROR;
    // The copy is finished before b is looked up, so b need not be a region in this mode.
    if (mode == RGN_COPY) {
        if (d != ra) *d = *ra;
        return RegionComplexity(*d);
    }
    Region* rb = RegionOf(b);
    if (!rb) return RGN_ERROR;
    RegionCombine(d, *ra, *rb, mode);
    return RegionComplexity(*d);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    Region* r = RegionOf(region);
    if (!r) return FALSE;
    RegionSetRect(r, RECT{left, top, right, bottom});
    return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    Region* r = RegionOf(region);
    if (!r) return RGN_ERROR;
    RegionOffset(r, dx, dy);
    return RegionComplexity(*r);
}

int GetRgnBox(HRGN region, RECT* out) {
    Region* r = RegionOf(region);
    // An empty region is no error: its box is all zeros and the answer is NULLREGION.
    if (!r || !out) return RGN_ERROR;
    *out = r->box;
    return RegionComplexity(*r);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    Region* r = RegionOf(region);
    return r && RegionContains(*r, x, y);
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    Region* r = RegionOf(region);
    if (!r || !rect) return FALSE;
    // The corners are sorted first because the overlap test needs left <= right and top <= bottom.
    // Its comparisons are strict, so rectangles that merely share an edge do not count as
    // overlapping.
    RECT n{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom), std::max(rect->left, rect->right),
           std::max(rect->top, rect->bottom)};
    for (const RECT& rc : r->rects)
        if (rc.left < n.right && n.left < rc.right && rc.top < n.bottom && n.top < rc.bottom) return TRUE;
    return FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    Region* ra = RegionOf(a);
    Region* rb = RegionOf(b);
    // An invalid handle makes the answer FALSE, even when both handles are the same.
    if (!ra || !rb || ra->rects.size() != rb->rects.size()) return FALSE;
    for (size_t k = 0; k < ra->rects.size(); k++) {
        const RECT& p = ra->rects[k];
        const RECT& q = rb->rects[k];
        if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom) return FALSE;
    }
    return TRUE;
}

int GdiRegionRects(HRGN region, const RECT** rects) {
    Region* r = RegionOf(region);
    if (!r) {
        if (rects) *rects = nullptr;
        return 0;
    }
    // The pointer leads into the region's own array, so it is good only until the region changes
    // or is destroyed. For an empty region the count is 0 and the pointer must not be read.
    if (rects) *rects = r->rects.data();
    return int(r->rects.size());
}
