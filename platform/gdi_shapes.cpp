// Lines, shapes and fills.
//
// Every primitive does the same steps: convert its points to surface
// pixels, build the horizontal spans it covers, and hand the spans with a
// pattern tile and one raster operation to RasterFillSpans, which clips them
// and runs one kernel per span.  Pixel rules:
//  - Lines are Bresenham lines of width 1 that leave out their end point;
//    dashes follow the pen style (gaps in the background colour when the
//    background mode is opaque).
//  - Wide pens are solid and centred on the path, with flat caps at the
//    ends of an open path and round joins (a disc of the pen's width) at
//    every inner vertex and at every vertex of a closed figure.  The pieces
//    are merged before painting, so XOR modes paint each pixel once.
//  - Rectangle, Ellipse, RoundRect, polygons and FillRect exclude the right
//    and bottom edges; the pen outline lies inside the box (a wide pen is
//    centred on the width-1 outline); with the null pen the filled area is
//    one pixel smaller at the right and bottom.
//  - Filled shapes sample pixel centres: a pixel is inside when its centre
//    is, with the top and left edges inclusive.  Polygons fill in the
//    context's fill mode (alternate unless changed).
#include <algorithm>
#include <cmath>

#include "platform/gdi_objects.h"
#include "platform/raster.h"

namespace {

// Turns drawing calls on a context into changed pixels. An entry point checks its arguments, lets
// BeginPaint collect the canvas and clip into a Paint, maps its coordinates to the surface and
// then produces spans or rectangles. StrokePath draws paths, RoundShape the rounded boxes and
// FillPolygons the closed figures, taking pen, brush, colours and modes from the context's state
// at that moment. Calls that are handed a brush, such as FillRect and FrameRgn, use a fixed raster
// operation, while figures drawn with the current pen and brush follow the context's binary mode.
// SetPixel and GetPixel skip the spans and test the clip themselves.
constexpr double kPi = 3.14159265358979323846;

// The painting set-up of one call: canvas, clip, and the tiles.
struct Paint {
    DeviceContext* dc;
    Canvas canvas;
    // Borrowed from GdiEffectiveClip, not copied, so the context's clip must not be rebuilt while
    // this Paint is in use.
    const Region* clip;
    RECT box; // the clip's bounding box: no loop reaches past it
};

// The handle is itself the context pointer, so it has to pass GdiIsDC before anything is read
// through it. False means that nothing was painted. An empty clip is no failure: the call goes on
// and succeeds without touching a pixel.
bool BeginPaint(HDC dc, Paint* p) {
    if (!GdiIsDC(dc)) return false;
    p->dc = dc;
    if (!GdiCanvasOf(dc, &p->canvas)) return false;
    p->clip = &GdiEffectiveClip(dc);
    p->box = p->clip->box;
    return true;
}

// DC_PEN is one stock object shared by the contexts, so its colour comes from the context's own
// state and not from the pen.
COLORREF PenColor(DeviceContext* dc, GdiObject* pen) {
    if (pen == GdiStock(DC_PEN)) return GdiResolveColor(dc, dc->s.dcPenColor);
    return GdiResolveColor(dc, pen->penColor);
}

// A missing pen counts as the null pen. Callers test this before they read penStyle, which would
// otherwise go through a null pointer.
bool PenIsNull(GdiObject* pen) { return !pen || pen->penStyle == PS_NULL; }

// Pens wider than any target are as good as this wide.
constexpr int kMaxPenWidth = 1 << 14;

// The result lies in 1..16384. A pen that scales to nothing still draws one pixel, and the upper
// limit keeps sums of a clamped coordinate and a width well inside int. The horizontal scale alone
// decides, so a pen is equally thick in both directions.
int PenWidth(DeviceContext* dc, GdiObject* pen) {
    int w = GdiScaleX(dc, pen->penWidth);
    return w < 1 ? 1 : (w > kMaxPenWidth ? kMaxPenWidth : w);
}

// The tile a brush paints with on this canvas; false for the null brush.
bool BrushTile(DeviceContext* dc, const Canvas& c, GdiObject* brush, PatternTile* tile) {
    // False tells the caller to skip the fill; it is not an error, and the calls above still
    // report success.
    if (!brush || brush->brushStyle == BS_NULL) return false;
    // The tile is anchored to the context's origin, not to the surface. With origin (100, 50) and
    // brush origin (3, 0) it starts at surface pixel (103, 50), so a pattern stays put relative to
    // its window.
    tile->orgX = dc->s.brushOrg.x + dc->origin.x;
    tile->orgY = dc->s.brushOrg.y + dc->origin.y;
    if (brush->brushStyle == BS_SOLID) {
        // As with DC_PEN, the DC_BRUSH colour lives in the context's state. A solid colour is
        // simply a tile of one pixel.
        COLORREF color = brush == GdiStock(DC_BRUSH) ? dc->s.dcBrushColor : brush->brushColor;
        tile->w = tile->h = 1;
        tile->raw.assign(1, CanvasRawFromColor(c, GdiResolveColor(dc, color)));
        return true;
    }
    if (brush->brushStyle == BS_HATCHED) {
        u32 fg = CanvasRawFromColor(c, GdiResolveColor(dc, brush->brushColor));
        u32 bg = CanvasRawFromColor(c, GdiResolveColor(dc, dc->s.bkColor));
        tile->w = tile->h = 8;
        tile->raw.assign(64, bg);
        // The background between the lines is painted only in the opaque
        // background mode.
        bool transparent = dc->s.bkMode == TRANSPARENT;
        // In the mask 0 leaves a pixel alone and 1 paints it. It is filled in the transparent mode
        // alone; the opaque mode paints all 64 cells.
        if (transparent) tile->mask.assign(64, 0);
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                bool on = false;
                switch (brush->hatch) {
                    case HS_HORIZONTAL: on = y == 4; break;
                    case HS_VERTICAL: on = x == 4; break;
                    case HS_FDIAGONAL: on = x == y; break;
                    // Row 0 is the top, so this line climbs from (0, 7) at the bottom left to (7,
                    // 0) at the top right.
                    case HS_BDIAGONAL: on = x + y == 7; break;
                    case HS_CROSS: on = x == 4 || y == 4; break;
                    // Hatch values without a case of their own also end up as the diagonal cross.
                    default: on = x == y || x + y == 7; break;
                }
                if (!on) continue;
                tile->raw[size_t(y) * 8 + x] = fg;
                if (transparent) tile->mask[size_t(y) * 8 + x] = 1;
            }
        return true;
    }
    GdiBitmap* b = brush->pattern;
    if (!b) return false;
    Canvas src;
    GdiCanvasOfBitmap(b, &src);
    // Pattern bitmaps are small tiles; a huge one from a file repeats its
    // top-left part.
    constexpr int kMaxTile = 1024;
    // The limit bounds the converted tile to 1024 x 1024 values, 4 MB, whatever size the bitmap
    // claims.
    tile->w = std::min(b->width, kMaxTile);
    tile->h = std::min(b->height, kMaxTile);
    tile->raw.resize(size_t(tile->w) * tile->h);
    bool mono = b->bpp == 1;
    // A monochrome pattern paints its 0 bits in the text colour and its 1
    // bits in the background colour of the context.
    u32 fg = CanvasRawFromColor(c, GdiResolveColor(dc, dc->s.textColor));
    u32 bg = CanvasRawFromColor(c, GdiResolveColor(dc, dc->s.bkColor));
    for (int y = 0; y < tile->h; y++)
        for (int x = 0; x < tile->w; x++) {
            // Every pixel is converted to the canvas's own format here, once per call. Colour
            // pixels go through a COLORREF, since the pattern may differ from the canvas in depth,
            // colour table or masks.
            u32 v = CanvasLoad(src, x, y);
            tile->raw[size_t(y) * tile->w + x] =
                mono ? (v ? bg : fg) : CanvasRawFromColor(c, CanvasColorFromRaw(src, v));
        }
    return true;
}

// Spans may reach outside the clip, as the raster cuts them to the region's rectangles. The
// Paint's box merely spares the builders useless work.
void FillSpans(Paint& p, u8 rop, const PatternTile& tile, const std::vector<Span>& spans) {
    if (!spans.empty()) RasterFillSpans(p.canvas, *p.clip, rop, tile, spans.data(), spans.size());
}

// Merges overlapping spans so that each pixel is painted once.
void MergeSpans(std::vector<Span>* spans) {
    // The detour through a region does the merging: its rectangles do not overlap, so reading them
    // back row by row gives disjoint spans. {5, 0, 4} and {5, 2, 8} come back as {5, 0, 8}. The
    // order of the input is lost.
    Region r;
    RegionFromSpans(&r, *spans);
    spans->clear();
    for (const RECT& rc : r.rects)
        for (int y = rc.top; y < rc.bottom; y++) spans->push_back({y, rc.left, rc.right});
}

// ---------------------------------------------------------------------------
// Width-1 lines.

struct DashState {
    const u8* pattern = nullptr; // run lengths, on first
    int count = 0;
    // Index of the current run, with left pixels of it still to come. Even runs are drawn and odd
    // ones are gaps, so on follows from run.
    int run = 0;
    int left = 0;
    bool on = true;
    // Restarts the pattern at its first run. One DashState is passed through all segments of a
    // path, so the dashes continue round the corners; calling this between segments would restart
    // them at each vertex.
    void Init(UINT style) {
        static const u8 dash[] = {18, 6};
        static const u8 dot[] = {3, 3};
        static const u8 dashDot[] = {9, 6, 3, 6};
        static const u8 dashDotDot[] = {9, 3, 3, 3, 3, 3};
        switch (style) {
            case PS_DASH:
                pattern = dash;
                count = 2;
                break;
            case PS_DOT:
                pattern = dot;
                count = 2;
                break;
            case PS_DASHDOT:
                pattern = dashDot;
                count = 4;
                break;
            case PS_DASHDOTDOT:
                pattern = dashDotDot;
                count = 6;
                break;
            // Solid, inside-frame and unknown styles have no pattern, and Next then reports every
            // pixel as drawn.
            default:
                pattern = nullptr;
                count = 0;
                break;
        }
        run = 0;
        left = count ? pattern[0] : 0;
        on = true;
    }
    // Advances the pattern by k pixels without drawing them.
    void Skip(i64 k) {
        // Whole periods bring the state back to where it was, so only the remainder is stepped.
        // PS_DASH has a period of 24: skipping 1000003 pixels takes 19 steps and ends one pixel
        // into the gap.
        if (!pattern || k <= 0) return;
        int total = 0;
        for (int i = 0; i < count; i++) total += pattern[i];
        for (i64 i = k % total; i > 0; i--) Next();
    }
    // Answers for the present pixel and then moves on, so PS_DOT yields three times true, then
    // three times false. A run's length must be at least 1, because left is decremented before it
    // is tested.
    bool Next() {
        if (!pattern) return true;
        bool result = on;
        if (--left == 0) {
            run = (run + 1) % count;
            left = pattern[run];
            on = (run & 1) == 0;
        }
        return result;
    }
};

// Grows the last span when the pixel adjoins it on either side, so lines walked leftwards stay
// compact too. Pixels 4, 5 and 6 of row 2 become {2, 4, 7}. Only the last span is looked at, so
// repeated pixels are left for MergeSpans.
void AddPixel(std::vector<Span>* spans, int x, int y) {
    if (!spans->empty()) {
        Span& last = spans->back();
        if (last.y == y && last.x1 == x) {
            last.x1++;
            return;
        }
        if (last.y == y && last.x0 == x + 1) {
            last.x0--;
            return;
        }
    }
    spans->push_back({y, x, x + 1});
}

// a * b / n rounded half up, n > 0.
inline i64 RoundDiv(i64 num, i64 n) {
    // C++ division truncates towards zero, which is wrong by one for negative fractions. For -5 /
    // 4 the quotient is -6 / 8 = 0 with a negative remainder, so it drops to -1; 3 / 2 gives 8 / 4
    // = 2.
    i64 q = (2 * num + n) / (2 * n);
    if ((2 * num + n) % (2 * n) < 0) q--; // floor for negative numerators
    return q;
}

// The pixels of the line from a to b, b left out: step i of the longer
// axis moves one pixel, the other axis follows the rounded slope.  Only the
// steps inside box are visited, with the dash pattern advanced past the
// others, so a line of any length costs what it shows.
void LinePixels(POINT a, POINT b, const RECT& box, DashState* dash, std::vector<Span>* on, std::vector<Span>* off) {
    // 64 bits are needed: coordinates reach 2^27 either way, so a difference reaches 2^28 and the
    // products i * dy below 2^56.
    i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
    i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    i64 n = std::max(adx, ady);
    // A line whose ends fall on the same pixel paints nothing, since its end point is left out.
    if (n == 0) return;
    // A solid horizontal line is a single span. Leaving out b means a different end for each
    // direction: from x = 9 to x = 4 it covers 5..9, hence the + 1 on both values.
    if (dy == 0 && !dash->pattern) {
        i64 x0 = dx > 0 ? a.x : i64(b.x) + 1, x1 = dx > 0 ? b.x : i64(a.x) + 1;
        x0 = std::max<i64>(x0, box.left);
        x1 = std::min<i64>(x1, box.right);
        if (x0 < x1 && a.y >= box.top && a.y < box.bottom) on->push_back({int(a.y), int(x0), int(x1)});
        return;
    }
    bool xMajor = adx >= ady;
    i64 p0 = xMajor ? a.x : a.y;
    int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    i64 lo = xMajor ? box.left : box.top, hi = xMajor ? box.right : box.bottom;
    i64 first = 0, last = n; // steps [first, last)
    // Solves for the steps whose pixel lies in lo..hi-1 on the longer axis. Going up from -100
    // with a box of 0..50, steps 100..149 remain. Going down from 100, steps 51..100 remain, which
    // are the pixels 49 to 0.
    if (step > 0) {
        first = std::max<i64>(first, lo - p0);
        last = std::min<i64>(last, hi - p0);
    } else {
        first = std::max<i64>(first, p0 - hi + 1);
        last = std::min<i64>(last, p0 - lo + 1);
    }
    if (first >= last) return;
    // The phase of the dashes depends on the distance from a, not on where the clip begins, so a
    // partial repaint matches what is already on the surface.
    dash->Skip(first);
    for (i64 i = first; i < last; i++) {
        int x, y;
        if (xMajor) {
            x = int(a.x + step * i);
            // Each offset is computed from i afresh, so no error builds up and starting at a later
            // step gives the same pixels. From (0,0) to (4,2) the line visits (0,0), (1,1), (2,1)
            // and (3,2). This axis is not limited to the box; the raster clips it.
            y = int(a.y + RoundDiv(i * dy, n));
        } else {
            y = int(a.y + step * i);
            x = int(a.x + RoundDiv(i * dx, n));
        }
        bool lit = dash->Next();
        // With off null, the gaps are stepped over and stay unpainted.
        if (lit)
            AddPixel(on, x, y);
        else if (off)
            AddPixel(off, x, y);
    }
}

// ---------------------------------------------------------------------------
// Polygon scan conversion over real coordinates.

struct Edge {
    // AddEdge stores edges with y0 < y1, and ScanEdges relies on it for its row range, its
    // crossing test and its division.
    double x0, y0, x1, y1;
    // 1 when the figure ran downwards along this edge, -1 when upwards; the winding count sums it.
    int dir;
};

// Spans of the rows of box that the edges enclose under the fill mode.
void ScanEdges(const std::vector<Edge>& edges, int fillMode, const RECT& box, std::vector<Span>* spans) {
    if (edges.empty()) return;
    double ymin = edges[0].y0, ymax = edges[0].y1;
    for (const Edge& e : edges) {
        ymin = std::min(ymin, e.y0);
        ymax = std::max(ymax, e.y1);
    }
    ymin = std::max(ymin, double(box.top));
    ymax = std::min(ymax, double(box.bottom));
    if (ymin >= ymax) return;
    // Picks the rows whose centre y + 0.5 lies in ymin..ymax, the lower limit included. A top of
    // 2.5 still takes row 2, a top of 2.6 starts at row 3.
    int y0 = int(std::ceil(ymin - 0.5)), y1 = int(std::ceil(ymax - 0.5));
    // Crossings are clamped to one pixel outside the box, so far-away values convert to int and
    // the ends of a cut span remain off the visible part.
    double xlo = box.left - 1.0, xhi = box.right + 1.0;
    std::vector<std::pair<double, int>> xs;
    for (int y = y0; y < y1; y++) {
        double yc = y + 0.5;
        xs.clear();
        for (const Edge& e : edges) {
            // The upper end counts and the lower one does not, so a vertex shared by two edges
            // running on downwards is met once. Counting it twice would flip inside and outside
            // for the rest of the row.
            if (yc < e.y0 || yc >= e.y1) continue;
            double x = e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
            xs.push_back({x, e.dir});
        }
        std::sort(xs.begin(), xs.end());
        int wind = 0;
        for (size_t k = 0; k + 1 < xs.size(); k++) {
            wind += xs[k].second;
            // Tells whether the gap between crossings k and k + 1 is filled. For two nested
            // squares of the same direction with crossings at 0, 2, 6 and 8, winding counts 1, 2,
            // 1 and fills all three gaps, while alternate leaves out 2..6. Any mode other than
            // WINDING acts as alternate.
            bool inside = fillMode == WINDING ? wind != 0 : (k % 2) == 0;
            if (!inside) continue;
            double l = std::clamp(xs[k].first, xlo, xhi), r = std::clamp(xs[k + 1].first, xlo, xhi);
            // Keeps pixels whose centre lies in l..r, the left end included: 1.2 to 3.5 gives
            // pixels 1 and 2. Neighbouring gaps round their common crossing alike, so their spans
            // meet without overlapping.
            int a = int(std::ceil(l - 0.5)), b = int(std::ceil(r - 0.5));
            if (a < b) spans->push_back({y, a, b});
        }
    }
}

void AddEdge(std::vector<Edge>* edges, double x0, double y0, double x1, double y1) {
    // A horizontal edge crosses no row centre and would make ScanEdges divide by zero.
    if (y0 == y1) return;
    if (y0 < y1)
        edges->push_back({x0, y0, x1, y1, 1});
    else
        edges->push_back({x1, y1, x0, y0, -1});
}

// A filled disc of the given diameter centred on pixel (cx, cy).
void DiscSpans(int cx, int cy, int width, const RECT& box, std::vector<Span>* spans) {
    double r = width / 2.0;
    int reach = width / 2 + 1;
    // The rows are cut to the box first, so a huge disc costs only its visible rows.
    int from = std::max(-reach, int(box.top) - cy), to = std::min(reach, int(box.bottom) - 1 - cy);
    for (int dy = from; dy <= to; dy++) {
        double t = r * r - double(dy) * dy;
        if (t <= 0) continue;
        double half = std::sqrt(t);
        int a = int(std::ceil(-half - 1e-9)), b = int(std::floor(half + 1e-9));
        // The tiny margins above absorb rounding in the square root; these two corrections then
        // drop offsets on the circle itself, so just those strictly inside remain. A width of 5
        // gives rows of 3, 5, 5, 5 and 3 pixels.
        if (double(b) >= half) b--;
        if (double(a) <= -half) a++;
        if (a > b) a = b = 0;
        spans->push_back({cy + dy, cx + a, cx + b + 1});
    }
}

// A wide solid path: a quadrilateral per segment, discs at the joins.
void WidePathSpans(const POINT* pts, int n, bool closed, int width, const RECT& box, std::vector<Span>* spans) {
    // Appends the pieces of the path and then merges the whole list, including anything the caller
    // had put into it.
    double h = width / 2.0;
    int segs = closed ? n : n - 1;
    // A coarse test that grows the piece by the full width although half would reach; it may keep
    // an invisible piece but drops no visible one. The 64-bit parameters keep the sums from
    // overflowing.
    auto missesBox = [&](i64 x0, i64 y0, i64 x1, i64 y1) {
        return std::max(x0, x1) + width < box.left || std::min(x0, x1) - width >= box.right ||
               std::max(y0, y1) + width < box.top || std::min(y0, y1) - width >= box.bottom;
    };
    for (int i = 0; i < segs; i++) {
        POINT a = pts[i], b = pts[(i + 1) % n];
        if (missesBox(a.x, a.y, b.x, b.y)) continue;
        // The path runs through pixel centres. From (10,20) to (30,20) with width 4 the
        // quadrilateral spans y 18.5 to 22.5 and x 10.5 to 30.5, which covers rows 18..21 and
        // columns 10..29; the end column is left out as for thin lines.
        double ax = a.x + 0.5, ay = a.y + 0.5, bx = b.x + 0.5, by = b.y + 0.5;
        double len = std::hypot(bx - ax, by - ay);
        // Repeated points give no direction, and the normal below would divide by zero.
        if (len == 0) continue;
        // The vector at right angles to the segment, half a pen width long; adding and subtracting
        // it at both ends gives the four corners.
        double nx = -(by - ay) / len * h, ny = (bx - ax) / len * h;
        std::vector<Edge> e;
        AddEdge(&e, ax + nx, ay + ny, bx + nx, by + ny);
        AddEdge(&e, bx + nx, by + ny, bx - nx, by - ny);
        AddEdge(&e, bx - nx, by - ny, ax - nx, ay - ny);
        AddEdge(&e, ax - nx, ay - ny, ax + nx, ay + ny);
        ScanEdges(e, WINDING, box, spans);
    }
    for (int i = 0; i < n; i++) {
        // The first and last points of an open path get no disc, which leaves their caps flat.
        if (!closed && (i == 0 || i == n - 1)) continue;
        if (missesBox(pts[i].x, pts[i].y, pts[i].x, pts[i].y)) continue;
        DiscSpans(pts[i].x, pts[i].y, width, box, spans);
    }
    MergeSpans(spans);
}

// Strokes a path of surface points with the current pen and binary mode.
void StrokePath(Paint& p, const POINT* pts, int n, bool closed, DashState* dash) {
    GdiObject* pen = GdiCurrentPen(p.dc);
    if (PenIsNull(pen) || n < 2) return;
    u8 rop = RopFromRop2(p.dc->s.rop2);
    PatternTile tile;
    PatternSolid(&tile, CanvasRawFromColor(p.canvas, PenColor(p.dc, pen)));
    int width = PenWidth(p.dc, pen);
    std::vector<Span> on;
    if (width > 1) {
        WidePathSpans(pts, n, closed, width, p.box, &on);
        FillSpans(p, rop, tile, on);
        return;
    }
    std::vector<Span> off;
    // Gaps are collected only when they will be painted: for a dashed pen over an opaque
    // background.
    bool opaqueGaps = p.dc->s.bkMode == OPAQUE && dash->pattern;
    int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; i++) LinePixels(pts[i], pts[(i + 1) % n], p.box, dash, &on, opaqueGaps ? &off : nullptr);
    // A closed path can return over its own pixels: a polygon of two points runs from a to b and
    // back. Without merging, an XOR mode would paint those pixels twice and cancel them.
    if (dash->pattern || closed) {
        MergeSpans(&on);
        if (opaqueGaps) MergeSpans(&off);
    }
    FillSpans(p, rop, tile, on);
    if (opaqueGaps) {
        PatternTile bk;
        PatternSolid(&bk, CanvasRawFromColor(p.canvas, GdiResolveColor(p.dc, p.dc->s.bkColor)));
        FillSpans(p, rop, bk, off);
    }
}

// A negative count gives an empty list instead of a huge size.
std::vector<POINT> ToSurface(DeviceContext* dc, const POINT* pts, int n) {
    std::vector<POINT> out(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; i++) out[size_t(i)] = GdiToSurface(dc, pts[i].x, pts[i].y);
    return out;
}

// Sorts the corners, so swapped arguments or a mapping with a flipped axis still give left <=
// right and top <= bottom. The result can still be empty.
RECT SurfaceBox(DeviceContext* dc, int l, int t, int r, int b) {
    POINT a = GdiToSurface(dc, l, t), c = GdiToSurface(dc, r, b);
    return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// One span is made per row without regard to the clip, so callers cut tall rectangles to the box
// first.
void RectSpans(const RECT& r, std::vector<Span>* spans) {
    if (r.left >= r.right) return;
    for (int y = r.top; y < r.bottom; y++) spans->push_back({y, int(r.left), int(r.right)});
}

// The span of row y of a rectangle with elliptic corners ew x eh; false
// when the row misses the shape.
bool RoundRowSpan(const RECT& box, double ew, double eh, int y, int* x0, int* x1) {
    double yc = y + 0.5;
    if (yc < box.top || yc > box.bottom) return false;
    // Half the corner sizes are the radii. dy then measures how far the row's centre reaches into
    // the upper or lower corner band and stays 0 between them, where the row has its full width.
    double rx = ew / 2, ry = eh / 2;
    double dy = 0;
    if (ry > 0) {
        if (yc < box.top + ry)
            dy = box.top + ry - yc;
        else if (yc > box.bottom - ry)
            dy = yc - (box.bottom - ry);
    }
    double inset = 0;
    if (dy > 0) {
        // The ellipse equation gives the inset at both ends. In a box of 20 x 20 with corners of
        // 10 x 10, row 0 has dy = 4.5 and t = 0.19, so the inset is about 2.82 and the span covers
        // 3..16. The 1e-9 in the rounding below keeps centres that lie exactly on the edge.
        double t = 1.0 - (dy / ry) * (dy / ry);
        if (t < 0) return false;
        inset = rx - rx * std::sqrt(t);
    }
    *x0 = int(std::ceil(box.left + inset - 0.5 - 1e-9));
    *x1 = int(std::floor(box.right - inset - 0.5 + 1e-9)) + 1;
    return *x0 < *x1;
}

// Fills and outlines a rounded shape inside box (ellipses: corners the
// size of the box).
void RoundShape(Paint& p, RECT box, int ew, int eh, bool ellipse) {
    GdiObject* pen = GdiCurrentPen(p.dc);
    GdiObject* brush = GdiCurrentBrush(p.dc);
    u8 rop = RopFromRop2(p.dc->s.rop2);
    bool nullPen = PenIsNull(pen);
    if (nullPen) {
        box.right--;
        box.bottom--;
    }
    if (box.right <= box.left || box.bottom <= box.top) return;
    // Taken after the null pen has shrunk the box, so that the corners still meet in the middle.
    if (ellipse) {
        ew = box.right - box.left;
        eh = box.bottom - box.top;
    }
    // Corners larger than the box would overlap, so they are cut to its size.
    ew = std::min<int>(ew, box.right - box.left);
    eh = std::min<int>(eh, box.bottom - box.top);
    int w = nullPen ? 0 : PenWidth(p.dc, pen);
    // The box grows by w - 1 in all: with w = 4, one pixel at the left and top and two at the
    // right and bottom. PS_INSIDEFRAME keeps the pen inside the box given.
    if (!nullPen && w > 1 && pen->penStyle != PS_INSIDEFRAME) {
        // A wide pen is centred on the width-1 outline.
        box.left -= (w - 1) / 2;
        box.top -= (w - 1) / 2;
        box.right += w / 2;
        box.bottom += w / 2;
        if (ellipse) {
            ew = box.right - box.left;
            eh = box.bottom - box.top;
        }
    }
    // May turn inside out when the pen is thicker than half the box; hasInner below catches that
    // and the pen then covers everything.
    RECT inner{box.left + w, box.top + w, box.right - w, box.bottom - w};
    // The inner corners shrink with the pen so that the ring follows the outer curve; at 0 they
    // become square.
    double iew = std::max(0, ew - 2 * w), ieh = std::max(0, eh - 2 * w);
    std::vector<Span> fill, ring;
    int rowFrom = std::max(box.top, p.box.top), rowTo = std::min(box.bottom, p.box.bottom);
    for (int y = rowFrom; y < rowTo; y++) {
        int a, b;
        if (!RoundRowSpan(box, ew, eh, y, &a, &b)) continue;
        int ia, ib;
        bool hasInner =
            inner.left < inner.right && inner.top < inner.bottom && RoundRowSpan(inner, iew, ieh, y, &ia, &ib);
        if (nullPen) {
            fill.push_back({y, a, b});
        } else if (!hasInner) {
            ring.push_back({y, a, b});
        } else {
            // Brush and pen get separate parts of the row, so each pixel undergoes the raster
            // operation once, whichever mode is set.
            fill.push_back({y, ia, ib});
            if (a < ia) ring.push_back({y, a, ia});
            if (ib < b) ring.push_back({y, ib, b});
        }
    }
    PatternTile tile;
    // Without a brush the inside keeps its pixels, and the ring is still drawn.
    if (BrushTile(p.dc, p.canvas, brush, &tile)) FillSpans(p, rop, tile, fill);
    if (!nullPen) {
        PatternSolid(&tile, CanvasRawFromColor(p.canvas, PenColor(p.dc, pen)));
        FillSpans(p, rop, tile, ring);
    }
}

// A point on the ellipse of box at the direction of (x, y) from its centre.
void ArcPoints(const RECT& box, POINT start, POINT end, std::vector<POINT>* out) {
    // Appends points running counterclockwise from the direction of start to that of end. How far
    // those two points lie from the centre does not matter.
    double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    // The y difference is negated because surface rows count downwards while angles count upwards.
    double a0 = std::atan2(-(start.y - cy), start.x - cx);
    double a1 = std::atan2(-(end.y - cy), end.x - cx);
    // Makes the sweep positive, so an arc with equal directions becomes a full turn.
    if (a1 <= a0) a1 += 2 * kPi;
    // The number of points grows with the radii and the share of the turn swept: radii of 100 give
    // 300 steps for a full circle and about 75 for a quarter, within 4..4096. The loop includes
    // both ends.
    int steps = std::clamp(int((a1 - a0) / (2 * kPi) * std::min(4096.0, std::max(16.0, (rx + ry) * 1.5))), 4, 4096);
    for (int i = 0; i <= steps; i++) {
        double a = a0 + (a1 - a0) * i / steps;
        out->push_back(POINT{ClampCoord(std::llround(cx + rx * std::cos(a) - 0.5)),
                             ClampCoord(std::llround(cy - ry * std::sin(a) - 0.5))});
    }
}

// Polygons of surface points, filled with the brush then outlined.
void FillPolygons(Paint& p, const std::vector<POINT>& pts, const int* counts, int polygons) {
    // Fills before it outlines, so the pen covers the edge of the fill. The counts must add up to
    // no more than the points given, as base walks through them unchecked.
    GdiObject* brush = GdiCurrentBrush(p.dc);
    u8 rop = RopFromRop2(p.dc->s.rop2);
    PatternTile tile;
    if (BrushTile(p.dc, p.canvas, brush, &tile)) {
        std::vector<Span> spans;
        std::vector<Edge> edges;
        size_t base = 0;
        for (int k = 0; k < polygons; k++) {
            int n = counts[k];
            for (int i = 0; i < n; i++) {
                const POINT& a = pts[base + size_t(i)];
                // The modulo joins the last point to the first, closing the figure.
                const POINT& b = pts[base + size_t((i + 1) % n)];
                // Vertices are taken at pixel corners, not centres: a square from (0,0) to (4,4)
                // fills pixels 0..3 both ways.
                AddEdge(&edges, a.x, a.y, b.x, b.y);
            }
            base += size_t(n);
        }
        // The edges of all polygons are scanned together, so one figure inside another can form a
        // hole under the fill mode. Separate scans would fill it.
        ScanEdges(edges, p.dc->s.polyFillMode, p.box, &spans);
        FillSpans(p, rop, tile, spans);
    }
    size_t base = 0;
    for (int k = 0; k < polygons; k++) {
        DashState dash;
        // Each polygon starts its dashes anew. The null test comes first because the pen may be
        // missing; StrokePath then returns at once.
        dash.Init(PenIsNull(GdiCurrentPen(p.dc)) ? PS_SOLID : GdiCurrentPen(p.dc)->penStyle);
        StrokePath(p, pts.data() + base, counts[k], true, &dash);
        base += size_t(counts[k]);
    }
}

HBRUSH BrushOrSysColor(HBRUSH brush) {
    // A brush handle of (COLOR_x + 1) stands for that system colour.
    uintptr_t v = reinterpret_cast<uintptr_t>(brush);
    // Has to happen before the handle is checked, since such small values are not registered
    // objects. A null brush passes through and is refused by the callers.
    if (v >= 1 && v <= uintptr_t(COLOR_COUNT)) return GetSysColorBrush(int(v - 1));
    return brush;
}

void FillRectWith(Paint& p, const RECT& r, u8 rop, const PatternTile& tile) {
    RasterFillRect(p.canvas, *p.clip, rop, tile, r);
}

} // namespace

// Collects the spans without painting them, for points already in the coordinates of bounds. Spans
// are appended to the list. Rows stay within bounds, but a span can reach one pixel past either
// side, so the result still needs clipping.
void GdiPolygonSpans(const POINT* points, const int* counts, int polygons, int fillMode, const RECT& bounds,
                     std::vector<Span>* spans) {
    std::vector<Edge> edges;
    size_t base = 0;
    for (int k = 0; k < polygons; k++) {
        int n = counts[k];
        for (int i = 0; i < n; i++) {
            const POINT& a = points[base + size_t(i)];
            const POINT& b = points[base + size_t((i + 1) % n)];
            AddEdge(&edges, a.x, a.y, b.x, b.y);
        }
        base += size_t(n);
    }
    ScanEdges(edges, fillMode, bounds, spans);
}

// ---------------------------------------------------------------------------
// Lines.

BOOL LineTo(HDC dc, int x, int y) {
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    // The current position is kept in logical units and mapped on use, so a change of the mapping
    // between two calls takes effect.
    POINT pts[2] = {GdiToSurface(dc, dc->s.curPos.x, dc->s.curPos.y), GdiToSurface(dc, x, y)};
    DashState dash;
    GdiObject* pen = GdiCurrentPen(dc);
    dash.Init(PenIsNull(pen) ? PS_SOLID : pen->penStyle);
    StrokePath(p, pts, 2, false, &dash);
    // Moves even if the pen is null or the line is clipped away. As the end pixel is left out, the
    // next LineTo paints the shared point once.
    dc->s.curPos = POINT{x, y};
    return TRUE;
}

// Neither reads nor moves the current position.
BOOL Polyline(HDC dc, const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    std::vector<POINT> pts = ToSurface(dc, points, count);
    DashState dash;
    GdiObject* pen = GdiCurrentPen(dc);
    dash.Init(PenIsNull(pen) ? PS_SOLID : pen->penStyle);
    StrokePath(p, pts.data(), count, false, &dash);
    return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count) {
    // The handle is checked here although Polyline does so too, because the current position is
    // read before that call.
    if (!GdiIsDC(dc) || !points || count == 0) return FALSE;
    std::vector<POINT> all;
    all.push_back(dc->s.curPos);
    all.insert(all.end(), points, points + count);
    BOOL ok = Polyline(dc, all.data(), int(all.size()));
    if (ok) dc->s.curPos = points[count - 1];
    return ok;
}

BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines) {
    if (!points || !counts) return FALSE;
    size_t base = 0;
    // Stops at the first line that fails, for instance one with fewer than two points; those
    // before it are already painted.
    for (DWORD k = 0; k < polylines; k++) {
        if (!Polyline(dc, points + base, int(counts[k]))) return FALSE;
        base += counts[k];
    }
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    // Two points are accepted: they enclose nothing, but the outline is drawn.
    if (!points || count < 2) return FALSE;
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    FillPolygons(p, ToSurface(dc, points, count), &count, 1);
    return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* points, const int* counts, int polygons) {
    if (!points || !counts || polygons <= 0) return FALSE;
    int total = 0;
    // All counts are checked before painting, so a bad one leaves the surface untouched. The sum
    // is the number of points to map.
    for (int k = 0; k < polygons; k++) {
        if (counts[k] < 2) return FALSE;
        total += counts[k];
    }
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    FillPolygons(p, ToSurface(dc, points, total), counts, polygons);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Boxes.

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    RECT box = SurfaceBox(dc, left, top, right, bottom);
    GdiObject* pen = GdiCurrentPen(dc);
    u8 rop = RopFromRop2(dc->s.rop2);
    PatternTile tile;
    if (PenIsNull(pen)) {
        RECT fill{box.left, box.top, box.right - 1, box.bottom - 1};
        if (BrushTile(dc, p.canvas, GdiCurrentBrush(dc), &tile)) FillRectWith(p, fill, rop, tile);
        return TRUE;
    }
    // An empty box is a success with nothing to draw.
    if (box.right <= box.left || box.bottom <= box.top) return TRUE;
    int w = PenWidth(dc, pen);
    RECT outer = box;
    // Same growth as in RoundShape: the pen straddles the outline of width 1 unless its style
    // keeps it inside.
    if (w > 1 && pen->penStyle != PS_INSIDEFRAME) {
        outer.left -= (w - 1) / 2;
        outer.top -= (w - 1) / 2;
        outer.right += w / 2;
        outer.bottom += w / 2;
    }
    RECT inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    if (inner.left < inner.right && inner.top < inner.bottom && BrushTile(dc, p.canvas, GdiCurrentBrush(dc), &tile))
        FillRectWith(p, inner, rop, tile);
    std::vector<Span> frame;
    // Dashes exist at width 1 alone; a wider pen of any style makes a solid frame.
    if (pen->penStyle == PS_SOLID || pen->penStyle == PS_INSIDEFRAME || w > 1) {
        int rowFrom = std::max(outer.top, p.box.top), rowTo = std::min(outer.bottom, p.box.bottom);
        for (int y = rowFrom; y < rowTo; y++) {
            // Rows above and below the inside are one full span and the others two side pieces, so
            // corners are not painted twice. If the pen leaves no inside, all rows are full.
            if (y < inner.top || y >= inner.bottom || inner.left >= inner.right) {
                frame.push_back({y, int(outer.left), int(outer.right)});
            } else {
                frame.push_back({y, int(outer.left), int(inner.left)});
                frame.push_back({y, int(inner.right), int(outer.right)});
            }
        }
        PatternSolid(&tile, CanvasRawFromColor(p.canvas, PenColor(dc, pen)));
        FillSpans(p, rop, tile, frame);
        return TRUE;
    }
    // A dashed outline runs round the box's outermost pixels.
    POINT pts[4] = {
        {box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
    DashState dash;
    dash.Init(pen->penStyle);
    // Each side leaves out its last corner and the next side begins there, so four sides cover the
    // outline once.
    StrokePath(p, pts, 4, true, &dash);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    // The corner sizes passed are ignored; RoundShape takes them from the box for an ellipse.
    RoundShape(p, SurfaceBox(dc, left, top, right, bottom), 0, 0, true);
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerW, int cornerH) {
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    RoundShape(p, SurfaceBox(dc, left, top, right, bottom), GdiScaleX(dc, cornerW), GdiScaleY(dc, cornerH), false);
    return TRUE;
}

// Kind 0 strokes the open curve and fills nothing. The other kinds become a closed polygon that is
// filled and outlined.
static BOOL ArcShape(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, int kind) {
    Paint p;
    if (!BeginPaint(dc, &p)) return FALSE;
    RECT box = SurfaceBox(dc, left, top, right, bottom);
    std::vector<POINT> pts;
    ArcPoints(box, GdiToSurface(dc, xs, ys), GdiToSurface(dc, xe, ye), &pts);
    if (kind == 0) {
        DashState dash;
        GdiObject* pen = GdiCurrentPen(dc);
        dash.Init(PenIsNull(pen) ? PS_SOLID : pen->penStyle);
        StrokePath(p, pts.data(), int(pts.size()), false, &dash);
        return TRUE;
    }
    // For a pie the centre joins the polygon, and closing it yields the two radii. A chord lacks
    // that point, so its closing side is the straight line from end to start.
    if (kind == 1) pts.push_back(POINT{LONG((box.left + box.right) / 2), LONG((box.top + box.bottom) / 2)});
    int n = int(pts.size());
    FillPolygons(p, pts, &n, 1);
    return TRUE;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return ArcShape(dc, left, top, right, bottom, xs, ys, xe, ye, 0);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return ArcShape(dc, left, top, right, bottom, xs, ys, xe, ye, 1);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return ArcShape(dc, left, top, right, bottom, xs, ys, xe, ye, 2);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    brush = BrushOrSysColor(brush);
    Paint p;
    // BeginPaint comes last, after the cheap checks. 0 reports a refused call, while a null brush
    // below returns 1 without painting.
    if (!rect || !GdiIsObjectOfKind(brush, kGdiBrush) || !BeginPaint(dc, &p)) return 0;
    PatternTile tile;
    if (!BrushTile(dc, p.canvas, brush, &tile)) return 1;
    FillRectWith(p, SurfaceBox(dc, rect->left, rect->top, rect->right, rect->bottom), 0xF0, tile);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    brush = BrushOrSysColor(brush);
    Paint p;
    if (!rect || !GdiIsObjectOfKind(brush, kGdiBrush) || !BeginPaint(dc, &p)) return 0;
    RECT b = SurfaceBox(dc, rect->left, rect->top, rect->right, rect->bottom);
    if (b.right <= b.left || b.bottom <= b.top) return 1;
    PatternTile tile;
    if (!BrushTile(dc, p.canvas, brush, &tile)) return 1;
    // Top and bottom take the full width and the sides fit between them, so the corners are
    // painted once. The frame is one surface pixel thick whatever the mapping. In a box one row
    // high the side rectangles turn inside out, so the raster has to treat those as empty.
    FillRectWith(p, RECT{b.left, b.top, b.right, b.top + 1}, 0xF0, tile);
    if (b.bottom - b.top > 1) FillRectWith(p, RECT{b.left, b.bottom - 1, b.right, b.bottom}, 0xF0, tile);
    FillRectWith(p, RECT{b.left, b.top + 1, b.left + 1, b.bottom - 1}, 0xF0, tile);
    if (b.right - b.left > 1) FillRectWith(p, RECT{b.right - 1, b.top + 1, b.right, b.bottom - 1}, 0xF0, tile);
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    Paint p;
    if (!rect || !BeginPaint(dc, &p)) return FALSE;
    // No brush takes part, so the tile stays as constructed.
    PatternTile tile;
    FillRectWith(p, SurfaceBox(dc, rect->left, rect->top, rect->right, rect->bottom), 0x55, tile);
    return TRUE;
}

// A dotted frame drawn by inverting every other pixel: drawing it twice
// removes it.
BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    Paint p;
    if (!rect || !BeginPaint(dc, &p)) return FALSE;
    RECT b = SurfaceBox(dc, rect->left, rect->top, rect->right, rect->bottom);
    std::vector<Span> spans;
    // The parity is taken from surface coordinates, not from the corner of the rectangle, so a
    // second call meets exactly the same pixels.
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) spans.push_back({y, x, x + 1});
    };
    const RECT& c = p.box;
    for (int x = std::max(b.left, c.left); x < std::min(b.right, c.right); x++) {
        dot(x, b.top);
        // In a frame one row high this would be the top row again, and inverting it twice would
        // make it vanish. The column loop has the same guard and leaves out the corner rows.
        if (b.bottom - 1 > b.top) dot(x, b.bottom - 1);
    }
    for (int y = std::max(b.top + 1, c.top); y < std::min(b.bottom - 1, c.bottom); y++) {
        dot(b.left, y);
        if (b.right - 1 > b.left) dot(b.right - 1, y);
    }
    PatternTile tile;
    FillSpans(p, 0x55, tile, spans);
    return TRUE;
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    Paint p;
    if (!rect || !BeginPaint(dc, &p)) return FALSE;
    RECT r = SurfaceBox(dc, rect->left, rect->top, rect->right, rect->bottom);
    struct Border {
        UINT bit;
        int topLeft, bottomRight;
    };
    static const Border borders[] = {
        {BDR_RAISEDOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
        {BDR_SUNKENOUTER, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
        {BDR_RAISEDINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
        {BDR_SUNKENINNER, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    PatternTile tile;
    // The first pass handles the outer pair of the table, the second the inner pair.
    for (int pass = 0; pass < 2; pass++) {
        const Border* chosen = nullptr;
        // If both bits of a pair are set, the later entry wins, which is the sunken one.
        for (int k = pass * 2; k < pass * 2 + 2; k++)
            if (edge & borders[k].bit) chosen = &borders[k];
        // A pass without a border does not shrink r either, so a lone inner border lies at the
        // rectangle's edge.
        if (!chosen) continue;
        u32 tl = CanvasRawFromColor(p.canvas, GetSysColor(chosen->topLeft));
        u32 br = CanvasRawFromColor(p.canvas, GetSysColor(chosen->bottomRight));
        if (flags & BF_BOTTOM) {
            PatternSolid(&tile, br);
            FillRectWith(p, RECT{r.left, r.bottom - 1, r.right, r.bottom}, 0xF0, tile);
        }
        if (flags & BF_RIGHT) {
            PatternSolid(&tile, br);
            FillRectWith(p, RECT{r.right - 1, r.top, r.right, r.bottom}, 0xF0, tile);
        }
        if (flags & BF_TOP) {
            PatternSolid(&tile, tl);
            // Stops short of the right border when there is one, and the left side likewise above
            // the bottom. The top right and bottom left corners thus keep the colour of the lower
            // right sides.
            FillRectWith(p, RECT{r.left, r.top, r.right - ((flags & BF_RIGHT) ? 1 : 0), r.top + 1}, 0xF0, tile);
        }
        if (flags & BF_LEFT) {
            PatternSolid(&tile, tl);
            FillRectWith(p, RECT{r.left, r.top, r.left + 1, r.bottom - ((flags & BF_BOTTOM) ? 1 : 0)}, 0xF0, tile);
        }
        // Only sides that were drawn move inwards, so the next pass, the middle and the adjusted
        // rectangle begin right inside them.
        if (flags & BF_LEFT) r.left++;
        if (flags & BF_TOP) r.top++;
        if (flags & BF_RIGHT) r.right--;
        if (flags & BF_BOTTOM) r.bottom--;
    }
    if (flags & BF_MIDDLE) {
        PatternSolid(&tile, CanvasRawFromColor(p.canvas, GetSysColor(COLOR_BTNFACE)));
        FillRectWith(p, r, 0xF0, tile);
    }
    if (flags & BF_ADJUST) {
        // Hands back what is left inside the borders, moved by the surface position of the logical
        // point (0, 0).
        POINT a = GdiToSurface(dc, 0, 0);
        *rect = RECT{r.left - a.x, r.top - a.y, r.right - a.x, r.bottom - a.y};
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Regions painted.  Region coordinates are logical; only translation maps.

// The rows of region rectangles moved to the surface, within box.
static void BoundedRectSpans(const RECT& r, POINT o, const RECT& box, std::vector<Span>* spans) {
    // Adds in 64 bits and clamps before cutting to the box, so extreme region coordinates cannot
    // overflow and a very tall region costs its visible rows only.
    RECT m{std::max<LONG>(ClampCoord(i64(r.left) + o.x), box.left),
           std::max<LONG>(ClampCoord(i64(r.top) + o.y), box.top),
           std::min<LONG>(ClampCoord(i64(r.right) + o.x), box.right),
           std::min<LONG>(ClampCoord(i64(r.bottom) + o.y), box.bottom)};
    RectSpans(m, spans);
}

static void RegionSpans(const Paint& p, HRGN region, std::vector<Span>* spans) {
    // One offset serves all rectangles. They do not overlap, so their spans need no merging, even
    // for InvertRgn.
    POINT o = GdiToSurface(p.dc, 0, 0);
    for (const RECT& r : region->region->rects) BoundedRectSpans(r, o, p.box, spans);
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    brush = BrushOrSysColor(brush);
    Paint p;
    // The region has to be checked first, as RegionSpans reads through the handle.
    if (!GdiIsObjectOfKind(region, kGdiRegion) || !GdiIsObjectOfKind(brush, kGdiBrush) || !BeginPaint(dc, &p))
        return FALSE;
    PatternTile tile;
    if (!BrushTile(dc, p.canvas, brush, &tile)) return TRUE;
    std::vector<Span> spans;
    RegionSpans(p, region, &spans);
    FillSpans(p, 0xF0, tile, spans);
    return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN region) {
    if (!GdiIsDC(dc)) return FALSE;
    Paint p;
    if (!GdiIsObjectOfKind(region, kGdiRegion) || !BeginPaint(dc, &p)) return FALSE;
    PatternTile tile;
    // Unlike FillRgn, this takes the context's current brush and its binary mode.
    if (!BrushTile(dc, p.canvas, GdiCurrentBrush(dc), &tile)) return TRUE;
    std::vector<Span> spans;
    RegionSpans(p, region, &spans);
    FillSpans(p, RopFromRop2(dc->s.rop2), tile, spans);
    return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN region) {
    Paint p;
    if (!GdiIsObjectOfKind(region, kGdiRegion) || !BeginPaint(dc, &p)) return FALSE;
    std::vector<Span> spans;
    RegionSpans(p, region, &spans);
    PatternTile tile;
    FillSpans(p, 0x55, tile, spans);
    return TRUE;
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int w, int h) {
    brush = BrushOrSysColor(brush);
    Paint p;
    if (!GdiIsObjectOfKind(region, kGdiRegion) || !GdiIsObjectOfKind(brush, kGdiBrush) || !BeginPaint(dc, &p) ||
        w < 0 || h < 0)
        return FALSE;
    // The frame is the region less the region shrunk by w and h.
    const Region& r = *region->region;
    Region inner = r;
    // A pixel stays in inner if the pixels w to its left and right and h above and below belong to
    // the region too. A box of 0..10 with w = h = 1 is cut to 1..9, which leaves a frame one pixel
    // thick.
    const int offsets[4][2] = {{w, 0}, {-w, 0}, {0, h}, {0, -h}};
    for (const auto& d : offsets) {
        Region moved = r;
        RegionOffset(&moved, d[0], d[1]);
        // inner is both input and output here, so RegionCombine must allow that.
        RegionCombine(&inner, inner, moved, RGN_AND);
    }
    Region frame;
    RegionCombine(&frame, r, inner, RGN_DIFF);
    PatternTile tile;
    if (!BrushTile(dc, p.canvas, brush, &tile)) return TRUE;
    POINT o = GdiToSurface(dc, 0, 0);
    std::vector<Span> spans;
    for (const RECT& rc : frame.rects) BoundedRectSpans(rc, o, p.box, &spans);
    FillSpans(p, 0xF0, tile, spans);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Pixels.

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    Paint p;
    if (!BeginPaint(dc, &p)) return CLR_INVALID;
    POINT s = GdiToSurface(dc, x, y);
    // Outside the clip nothing is written and the failure value comes back. CanvasStore gets no
    // clip, so this test is what keeps the write inside the target.
    if (!RegionContains(*p.clip, s.x, s.y)) return CLR_INVALID;
    u32 raw = CanvasRawFromColor(p.canvas, GdiResolveColor(dc, color));
    CanvasStore(p.canvas, s.x, s.y, raw);
    // Returns the colour as the canvas holds it, which can differ from the one asked for at low
    // depths.
    return CanvasColorFromRaw(p.canvas, raw);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC dc, int x, int y) {
    Paint p;
    if (!BeginPaint(dc, &p)) return CLR_INVALID;
    POINT s = GdiToSurface(dc, x, y);
    // A pixel hidden by the clip cannot be read either, even where the target has one.
    if (!RegionContains(*p.clip, s.x, s.y)) return CLR_INVALID;
    return CanvasColorFromRaw(p.canvas, CanvasLoad(p.canvas, s.x, s.y));
}

// The brush tile of a context, for the blits of gdi_blit.cpp.
bool GdiBrushTile(DeviceContext* dc, const Canvas& c, PatternTile* tile) {
    // False means the current brush paints nothing, and the tile must not be used.
    return BrushTile(dc, c, GdiCurrentBrush(dc), tile);
}
