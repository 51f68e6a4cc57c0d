// Picking the outline builder of a drawing object (the plain object types'
// own, a preset's from the preset tables) and drawing the built path with
// the pen and brushes its sub-path kinds ask for (drawing/shapepath.h).
#include "drawing/shapepath.h"

#include "drawing/shapeaccessors.h"
#include "foundation/muldiv.h"
#include "foundation/colour.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

// The faces of 3-D shapes at 142/255 and 200/255 of the fill's channels.
constexpr i32 kDarkFace = 55686, kShadedFace = 78431;

} // namespace

// A null result means the type has no outline here; for ObjShape the preset lookup decides.
ShapePathBuilder FindShapePathBuilder(const DrawingObject* obj) {
    switch (obj->objectType) {
        case ObjLine: return BuildStraightConnectorPath;
        case ObjRectangle:
        case ObjTextBox: return BuildRectanglePath;
        case ObjOval: return BuildOvalPath;
        case ObjArc: return BuildArcPath;
        case ObjPolygon: return BuildFreeformShapePath;
        case ObjShape: return FindPresetBuilder(obj->presetType);
        default: return nullptr;
    }
}

i32 BuildShapeOutline(const DrawingObject* obj, ShapePath* path) {
    const ShapePathBuilder build = FindShapePathBuilder(obj);
    // Returns before touching the path, which stays as the caller passed it; the 0 tells the
    // caller so.
    if (build == nullptr) return 0;
    build(obj, path);
    return 1;
}

// The path must come from InitShapePath with the object's size, since builders draw from its width
// and height. It is filled in box coordinates, moved once into rect, painted in the order it was
// built, so later sub-paths cover earlier ones, and emptied at the end.
void BuildShapePath(const DrawingObject* obj, HDC dc, ShapePath* path, const RECT* rect, const Workbook* book) {
    BuildShapeOutline(obj, path);
    i32 total = 0;
    for (i32 k = 0; k < path->subPathCount; ++k) total += path->pointCounts.data[k];
    if (total > path->points.count) total = path->points.count;
    MapShapePathToRect(obj, rect, path->points.data, total);

    const bool line = ShapeHasLine(obj) != 0, fill = ShapeHasFill(obj) != 0;
    HPEN pen = nullptr;
    HBRUSH lineBrush = nullptr, fillBrush = nullptr, darkBrush = nullptr, shadedBrush = nullptr;
    // Only the brushes some sub-path uses are made.
    bool uses[7] = {};
    for (i32 k = 0; k < path->subPathCount; ++k)
        if (u32(path->kinds.data[k]) < 7) uses[path->kinds.data[k]] = true;
    if (line) {
        const COLORREF c = GetShapeLineRgb(obj, book, RGB(0, 0, 0));
        i32 width = EmuToPixelsY(GetShapeLineWidth(obj));
        // A line thinner than a pixel is still drawn one pixel wide; the default 9525 EMU is
        // exactly one pixel at 96 dpi.
        if (width < 1) width = 1;
        pen = CreatePen(PS_SOLID, width, c);
        if (uses[PathLineFill]) lineBrush = CreateSolidBrush(c);
    }
    if (fill) {
        const COLORREF c = GetShapeFillRgb(obj, book, RGB(255, 255, 255));
        if (uses[PathFill] || uses[PathFillStroke]) fillBrush = CreateSolidBrush(c);
        if (uses[PathDarkFace]) darkBrush = CreateSolidBrush(ScaleColourChannels(c, kDarkFace));
        if (uses[PathShadedFace]) shadedBrush = CreateSolidBrush(ScaleColourChannels(c, kShadedFace));
    }
    HGDIOBJ nullPen = GetStockObject(NULL_PEN), nullBrush = GetStockObject(NULL_BRUSH);
    const POINT* pts = reinterpret_cast<const POINT*>(path->points.data);
    i32 at = 0;
    for (i32 k = 0; k < path->subPathCount; ++k) {
        const i32 kind = path->kinds.data[k], n = path->pointCounts.data[k];
        if (at + n > total) break;
        const POINT* p = pts + at;
        // The points of all sub-paths lie end to end. The position moves on before a test below
        // can skip this one, so the next still starts at its own points.
        at += n;
        if (n == 0) continue;
        if (kind == PathStroke) {
            if (!line) continue;
            HGDIOBJ old = SelectObject(dc, pen);
            // Polyline leaves the run open, while Polygon below joins the last point to the first.
            Polyline(dc, p, n);
            SelectObject(dc, old);
            continue;
        }
        HGDIOBJ usePen = nullPen, useBrush = nullBrush;
        switch (kind) {
            case PathFill:
                // A continue here skips the sub-path; a break goes on to Polygon with what was
                // chosen, the null pen or brush standing in for a part the object lacks.
                if (!fill) continue;
                useBrush = fillBrush;
                break;
            case PathFillStroke:
            case PathDarkFace:
            case PathShadedFace:
                if (!line && !fill) continue;
                if (line) usePen = pen;
                if (fill)
                    useBrush = kind == PathFillStroke ? fillBrush : kind == PathDarkFace ? darkBrush : shadedBrush;
                break;
            case PathLineFill:
                if (!line) continue;
                usePen = pen;
                useBrush = lineBrush;
                break;
            default: continue;
        }
        HGDIOBJ oldPen = SelectObject(dc, usePen);
        HGDIOBJ oldBrush = SelectObject(dc, useBrush);
        Polygon(dc, p, n);
        // The old objects go back in before the pen and brushes are deleted, because a GDI object
        // must not be deleted while selected into a DC.
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
    }
    if (pen != nullptr) DeleteObject(pen);
    for (HBRUSH b : {lineBrush, fillBrush, darkBrush, shadedBrush})
        if (b != nullptr) DeleteObject(b);
    // Width, height and textRect survive this, so the caller can still read them after drawing.
    ClearShapePath(path);
}
