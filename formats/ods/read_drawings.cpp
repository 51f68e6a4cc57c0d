// Drawing objects of content.xml: lines, connectors, custom shapes, text
// boxes, pictures, chart frames and form controls, read into the sheet's
// object list while its table is read and placed when the table ends (the
// anchor cells' sizes are known only then).  Offsets and extents are kept
// in EMU until then.  Pictures and chart objects are other members of the
// package, read once content.xml is closed.
#include "formats/ods/odsread.h"

#include "drawing/freeformgeometry.h"
#include "drawing/pictureinsert.h"
#include "drawing/presets.h"
#include "drawing/shapeaccessors.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/lexer_number.h"
#include "model/picture.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// clang-format off
constexpr const char16_t* kGraphicAttrs[OdsGraphicFieldCount] = {
    u"fill", u"fill-color", u"background-color", u"stroke", u"stroke-color", u"stroke-width",
    u"marker-start", u"marker-end", u"textarea-horizontal-align", u"textarea-vertical-align",
};
constexpr const char16_t* kFormAttrs[OdsFormFieldCount] = {
    u"id", u"control-implementation", u"linked-cell", u"value", u"label", u"max-value", u"min-value",
    u"orientation", u"page-step-size", u"current-state",
};
// clang-format on

// The largest offset or extent taken from a file (about 27 metres): the
// placing walks the rows and columns that an offset spans.
constexpr double kMaxEmu = 1.0e9;

// A length in EMU, to the nearest: a length written in centimetres from EMU
// reads back as the EMU it was, not one less.
i64 Emu(const char16_t* length) {
    double v = OdsParseLength(length) * 914400.0;
    if (v != v) return 0;
    if (v > kMaxEmu) v = kMaxEmu;
    if (v < -kMaxEmu) v = -kMaxEmu;
    return std::llround(v);
}

void NoteNotKept(const OdsRead* rd, ContentKinds what) {
    if (Workbook* b = BookAt(rd->book)) b->contentNotKept |= what;
}

SheetGrid* GridOfRead(const OdsRead* rd) { return SheetGridOf(SheetAt(rd->book, rd->sheet)); }

// A new object of the sheet's numbering with its cell as the first corner.
DrawingObject* NewCellObject(i32 type, i32 preset, i32 row, i32 col) {
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return nullptr;
    o->objectType = type;
    o->presetType = preset;
    o->placement = PlaceMoveAndSize;
    o->shapeFlags = 0x00000A00;
    o->objectFlags = NewObjectFlags;
    o->anchor[0].column = GridPos{col, 0};
    o->anchor[0].row = GridPos{row, 0};
    o->anchor[1] = o->anchor[0];
    return o;
}

// The object's name, number, showing and end cell from the element the
// reader stands on.  The name is kept as it is, so that an object is found by the name it
// had; a name that ends in a number not yet taken on the sheet ("TextBox 8")
// gives the object that number, so that the names made from numbers stay
// apart.  draw:display (in some files under another prefix) says where the
// object shows: "screen" is not printed, "printer" not shown on the
// screen, "none" neither.
void ReadObjectIdentity(OdsRead* rd, DrawingObject* o) {
    XmlReader* r = rd->xml;
    const char16_t* name = OdsAttr(r, u"name");
    if (name != nullptr && name[0] != 0 && SetWideString(&o->name, name)) {
        const i32 n = i32(wcslen(name));
        i32 digits = n;
        while (digits > 0 && name[digits - 1] >= u'0' && name[digits - 1] <= u'9') --digits;
        i32 number = 0;
        for (i32 k = digits; k < n && k - digits < 5; ++k) number = number * 10 + (name[k] - u'0');
        const SheetGrid* g = GridOfRead(rd);
        i32 taken = g == nullptr || digits == 0 || digits == n || name[digits - 1] != u' ' || n - digits > 4 ||
                    number < 1 || number > 1023;
        for (i32 i = 0; !taken && i < g->drawingObjects.count; ++i)
            taken = g->drawingObjects.data[i]->objectId == number;
        if (!taken) o->objectId = number;
    }
    // The end cell places the second corner where the writer saw it, rows
    // and columns hidden or not: writers differ in whether an extent counts
    // the hidden ones.
    rd->pendingEnd.endRow = -1;
    i32 sheet = -1;
    Area end{};
    if (OdsAddressArea(rd, OdsAttr(r, u"end-cell-address"), &sheet, &end) && sheet == rd->sheet) {
        rd->pendingEnd.endRow = end.firstRow;
        rd->pendingEnd.endColumn = end.firstColumn;
        rd->pendingEnd.endX = Emu(OdsAttr(r, u"end-x"));
        rd->pendingEnd.endY = Emu(OdsAttr(r, u"end-y"));
    }
    const char16_t* display = OdsAttr(r, u"display");
    if (display == nullptr) return;
    if (wcscmp(display, u"none") == 0 || wcscmp(display, u"printer") == 0) SetDrawingObjectVisible(o, 0);
    if (wcscmp(display, u"none") == 0 || wcscmp(display, u"screen") == 0) o->objectFlags &= ~ObjectPrintable;
}

// Adds the object to the sheet with its placement; its index or -1.
i32 AddPlaced(OdsRead* rd, DrawingObject* o, i64 x, i64 y, i64 cx, i64 cy) {
    // A name that is the one the object's kind and number make is not its
    // own: it follows the language, as an unnamed object's does.
    if (o->name != nullptr && o->objectId > 0) {
        char16_t* own = o->name;
        o->name = nullptr;
        if (wcscmp(GetDrawingObjectName(o), own) == 0)
            FreeBlock(&own);
        else
            o->name = own;
    }
    const i32 at = AddDrawingObject(rd->book, rd->sheet, o, 0);
    if (at < 0) return -1;
    OdsPlacement p{at, x, y, cx, cy, -1, -1, 0, 0};
    if (rd->pendingEnd.endRow >= 0) {
        p.endRow = rd->pendingEnd.endRow;
        p.endColumn = rd->pendingEnd.endColumn;
        p.endX = rd->pendingEnd.endX;
        p.endY = rd->pendingEnd.endY;
    }
    rd->pendingEnd.endRow = -1;
    GrowArrayAppend(&rd->placements, p);
    return at;
}

void AddShapeId(OdsRead* rd, i32 object, const char16_t* id) {
    if (id == nullptr || id[0] == 0) return;
    if (!StrArrayAppendCopy(&rd->shapeIds, id)) return;
    if (!IntArrayAppend(&rd->shapeObjects, object)) StrArrayTruncate(&rd->shapeIds, rd->shapeIds.count - 1);
}

// The paragraphs of a text element (text:p children at any depth) with
// the runs of their fonts.
void ReadParagraphsOf(XmlReader* r, const char16_t* element, StrBuf* text, OdsTextRunsRead* runs) {
    i32 paragraphs = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, element)) return;
        if (kind != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"p")) continue;
        if (paragraphs++ > 0) StrBufAppend(text, u"\r\n");
        OdsReadParagraphText(r, text, nullptr, runs);
    }
}

void ReadLine(OdsRead* rd, i32 row, i32 col, i32 inSheet) {
    XmlReader* r = rd->xml;
    const i64 x1 = Emu(OdsAttr(r, u"x1")), x2 = Emu(OdsAttr(r, u"x2"));
    const i64 y1 = Emu(OdsAttr(r, u"y1")), y2 = Emu(OdsAttr(r, u"y2"));
    DrawingObject* o = inSheet ? NewCellObject(ObjLine, 0, row, col) : nullptr;
    if (o != nullptr) {
        if (x2 < x1) o->shapeFlags |= ShapeFlipH;
        if (y2 < y1) o->shapeFlags |= ShapeFlipV;
        ReadObjectIdentity(rd, o);
        OdsApplyGraphicStyle(rd, o, OdsAttr(r, u"style-name"));
        AddPlaced(rd, o, x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x2 > x1 ? x2 - x1 : x1 - x2,
                  y2 > y1 ? y2 - y1 : y1 - y2);
    }
    XmlSkipElement(r, u"line");
}

i32 GluePoint(const char16_t* text) {
    const i32 site = XmlParseInt(text);
    return site == 1 ? 3 : site == 3 ? 1 : site;
}

void ReadConnector(OdsRead* rd, i32 row, i32 col, i32 inSheet) {
    XmlReader* r = rd->xml;
    SheetGrid* g = GridOfRead(rd);
    DrawingObject* o = inSheet && g != nullptr ? NewCellObject(ObjShape, PresetStraightConnector, row, col) : nullptr;
    if (o != nullptr) {
        o->shapeFlags = 0x00000A00 | ShapeConnector;
        ReadObjectIdentity(rd, o);
        const char16_t* type = OdsAttr(r, u"type");
        if (type != nullptr && wcscmp(type, u"curve") == 0) o->presetType = 38;
        if (type != nullptr && wcscmp(type, u"standard") == 0) o->presetType = PresetBentConnector3;
        const i64 x1 = Emu(OdsAttr(r, u"x1")), x2 = Emu(OdsAttr(r, u"x2"));
        const i64 y1 = Emu(OdsAttr(r, u"y1")), y2 = Emu(OdsAttr(r, u"y2"));
        if (x2 < x1) o->shapeFlags |= ShapeFlipH;
        if (y2 < y1) o->shapeFlags |= ShapeFlipV;
        const OdsGraphicStyle* s = OdsFindGraphicStyle(rd, OdsAttr(r, u"style-name"));
        if (s != nullptr && s->fields[OdsGrMarkerStart] != nullptr) SetShapeProp(o, PropLineStartArrow, 1);
        if (s != nullptr && s->fields[OdsGrMarkerEnd] != nullptr) SetShapeProp(o, PropLineEndArrow, 1);
        // The box of the two ends; the flips say which corner each end is.
        const i32 at = AddPlaced(rd, o, x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x2 > x1 ? x2 - x1 : x1 - x2,
                                 y2 > y1 ? y2 - y1 : y1 - y2);
        ConnectorRule* rule = at >= 0 ? NewConnectorRule() : nullptr;
        if (rule != nullptr) {
            rule->ruleId = u32((g->connectorRules.count + 1) * 2);
            rule->connectorShape = o->shapeId;
            rule->beginSite = -1;
            rule->endSite = -1;
            const char16_t* startGlue = OdsAttr(r, u"start-glue-point");
            const char16_t* endGlue = OdsAttr(r, u"end-glue-point");
            if (startGlue != nullptr) rule->beginSite = GluePoint(startGlue);
            if (endGlue != nullptr) rule->endSite = GluePoint(endGlue);
            const char16_t* start = OdsAttr(r, u"start-shape");
            const char16_t* end = OdsAttr(r, u"end-shape");
            if (GrowArrayAppend(&g->connectorRules, rule)) {
                IntArrayAppend(&rd->connectorRules, g->connectorRules.count - 1);
                StrArrayAppendCopy(&rd->startShapes, start != nullptr ? start : u"");
                StrArrayAppendCopy(&rd->endShapes, end != nullptr ? end : u"");
            } else {
                FreeConnectorRule(&rule);
            }
        }
        if (at >= 0) AddShapeId(rd, at, OdsAttr(r, u"id"));
    }
    XmlSkipElement(r, u"connector");
}

// An angle of the format in degrees: a number with "deg", "rad" or "grad"
// or none (degrees).
double AngleDegrees(const char16_t* text) {
    if (text == nullptr) return 0;
    i32 n = i32(wcslen(text));
    double scale = 1;
    if (n > 4 && _wcsicmp(text + n - 4, u"grad") == 0)
        n -= 4, scale = 0.9;
    else if (n > 3 && _wcsicmp(text + n - 3, u"rad") == 0)
        n -= 3, scale = 57.29577951308232;
    else if (n > 3 && _wcsicmp(text + n - 3, u"deg") == 0)
        n -= 3;
    double v = 0;
    if (!ParseNumberSpan(text, 0, n, &v, 0) || !(v > -1e6 && v < 1e6)) return 0;
    return v * scale;
}

enum EllipseKind { EllipseFull, EllipseArc, EllipseSection, EllipseCut };

// The part of an ellipse an element draws, and the box of an object in EMU.
struct EllipsePart {
    i32 kind;
    double start, end;
};
struct EmuBox {
    i64 x, y, cx, cy;
};

// The outline of part of an ellipse (the box x, y, cx, cy) from start to end
// (degrees counter-clockwise from the right): an open arc, a section (the
// arc and the centre) or a cut (the arc closed by its chord), as the
// object's freeform geometry, with the box it fills in place of the
// ellipse's.  0 when the part has no area to draw.
i32 SetEllipsePartGeometry(DrawingObject* o, const EllipsePart& part, EmuBox* box) {
    constexpr double kPi = 3.14159265358979323846;
    const i32 kind = part.kind;
    const double a = double(box->cx) / 2, b = double(box->cy) / 2, mx = double(box->x) + a, my = double(box->y) + b;
    if (a < 1 || b < 1) return 0;
    double start = std::fmod(part.start, 360.0);
    if (start < 0) start += 360;
    double sweep = std::fmod(part.end - start, 360.0);
    if (sweep <= 0) sweep += 360;
    // The arc in pieces within one quadrant each, so that every control
    // point stays inside the ellipse's box.
    std::vector<double> px, py;
    auto point = [&](double t) { return std::pair<double, double>(mx + a * std::cos(t), my - b * std::sin(t)); };
    if (kind == EllipseSection) px.push_back(mx), py.push_back(my);
    const auto [sx, sy] = point(start * kPi / 180);
    px.push_back(sx), py.push_back(sy);
    for (double t0 = start, left = sweep; left > 1e-9;) {
        const double toAxis = 90.0 * std::floor(t0 / 90.0 + 1e-9) + 90.0 - t0;
        const double d = left < toAxis ? left : toAxis;
        const double r0 = t0 * kPi / 180, r1 = (t0 + d) * kPi / 180, k = 4.0 / 3.0 * std::tan((r1 - r0) / 4);
        const auto [x0, y0] = point(r0);
        const auto [x1, y1] = point(r1);
        px.push_back(x0 - k * a * std::sin(r0)), py.push_back(y0 - k * b * std::cos(r0));
        px.push_back(x1 + k * a * std::sin(r1)), py.push_back(y1 + k * b * std::cos(r1));
        px.push_back(x1), py.push_back(y1);
        t0 += d, left -= d;
    }
    double minX = px[0], maxX = px[0], minY = py[0], maxY = py[0];
    for (size_t k = 1; k < px.size(); ++k) {
        minX = px[k] < minX ? px[k] : minX, maxX = px[k] > maxX ? px[k] : maxX;
        minY = py[k] < minY ? py[k] : minY, maxY = py[k] > maxY ? py[k] : maxY;
    }
    if (maxX - minX < 1 || maxY - minY < 1) return 0;
    // The enhanced-path form of the outline, in a 21600 box.
    std::u16string path = u"M";
    auto add = [&](size_t k) {
        for (double v : {(px[k] - minX) * 21600 / (maxX - minX), (py[k] - minY) * 21600 / (maxY - minY)}) {
            for (char c : std::to_string(i32(v + 0.5))) path.push_back(char16_t(c));
            path.push_back(u' ');
        }
    };
    path.push_back(u' ');
    add(0);
    size_t next = 1;
    if (kind == EllipseSection) {
        path += u"L ";
        add(next++);
    }
    for (; next + 3 <= px.size(); next += 3) {
        path += u"C ";
        for (size_t k = next; k < next + 3; ++k) add(k);
    }
    path += kind == EllipseArc ? u"N" : u"Z N";
    IntArray xs{}, ys{}, codes{};
    OdsParseEnhancedPath(path.c_str(), &xs, &ys, &codes);
    o->objectType = ObjShape;
    o->presetType = 0;
    BuildFreeformGeometry(o, &xs, &ys, &codes);
    *box = EmuBox{i64(minX), i64(minY), i64(maxX - minX + 0.5), i64(maxY - minY + 0.5)};
    return 1;
}

// A custom shape, (element "rect") a plain rectangle: a rectangle object,
// or a rounded rectangle when its corners have a radius; or (elements
// "ellipse" and "circle") an oval, or the part of one its kind names.
void ReadCustomShape(OdsRead* rd, i32 row, i32 col, i32 inSheet, const char16_t* element) {
    XmlReader* r = rd->xml;
    const i32 rect = wcscmp(element, u"rect") == 0;
    const i32 oval = wcscmp(element, u"ellipse") == 0 || wcscmp(element, u"circle") == 0;
    DrawingObject* o = inSheet ? NewCellObject(rect   ? ObjRectangle
                                               : oval ? ObjOval
                                                      : ObjShape,
                                               rect || oval ? 0 : 1, row, col)
                               : nullptr;
    if (o == nullptr) {
        XmlSkipElement(r, element);
        return;
    }
    if (rect && Emu(OdsAttr(r, u"corner-radius")) > 0) {
        o->objectType = ObjShape;
        o->presetType = PresetRoundedRectangle;
    }
    ReadObjectIdentity(rd, o);
    EmuBox box{Emu(OdsAttr(r, u"x")), Emu(OdsAttr(r, u"y")), Emu(OdsAttr(r, u"width")), Emu(OdsAttr(r, u"height"))};
    EllipsePart part{EllipseFull, 0, 360};
    if (oval) {
        // A circle may give its centre and radius instead of its box.
        const i64 radius = Emu(OdsAttr(r, u"r"));
        if (OdsAttr(r, u"width") == nullptr && radius > 0)
            box = EmuBox{Emu(OdsAttr(r, u"cx")) - radius, Emu(OdsAttr(r, u"cy")) - radius, 2 * radius, 2 * radius};
        static constexpr const char16_t* kKinds[] = {u"full", u"arc", u"section", u"cut"};
        const char16_t* k = OdsAttr(r, u"kind");
        for (i32 i = 0; k != nullptr && i < 4; ++i)
            if (wcscmp(k, kKinds[i]) == 0) part.kind = i;
        part.start = AngleDegrees(OdsAttr(r, u"start-angle"));
        if (OdsAttr(r, u"end-angle") != nullptr) part.end = AngleDegrees(OdsAttr(r, u"end-angle"));
    }
    StrBuf id{};
    StrBufAppend(&id, OdsAttr(r, u"id"));
    OdsApplyGraphicStyle(rd, o, OdsAttr(r, u"style-name"));
    StrBuf text{};
    OdsTextRunsRead runs{rd, {}, {}, 0};
    i32 paragraphs = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, element)) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"enhanced-geometry") && !rect) {
            OdsReadGeometry(r, o);
            XmlSkipElement(r, u"enhanced-geometry");
        } else if (OdsNameIs(name, u"p")) {
            if (paragraphs++ > 0) StrBufAppend(&text, u"\r\n");
            OdsReadParagraphText(r, &text, nullptr, &runs);
        }
    }
    OdsSetObjectText(o, &text, &runs);
    if (box.cx < 0) box.cx = 0;
    if (box.cy < 0) box.cy = 0;
    // A part of an ellipse is kept as its outline; one with no area to draw,
    // or the whole ellipse, stays an oval.
    if (part.kind != EllipseFull && SetEllipsePartGeometry(o, part, &box) && part.kind == EllipseArc)
        SetShapeProp(o, PropFillBooleans, 0x110000); // an open arc has no inside to fill
    const i32 at = AddPlaced(rd, o, box.x, box.y, box.cx, box.cy);
    if (at >= 0) AddShapeId(rd, at, StrBufCStr(&id));
    StrBufClear(&text, 1);
    StrBufClear(&id, 1);
}

// A frame: a chart object, a text box or a picture.  Sheet-level frames
// (table:shapes) stand at the sheet's first cell.
void ReadFrame(OdsRead* rd, i32 row, i32 col, i32 inSheet, i32 inCell) {
    XmlReader* r = rd->xml;
    const i64 x = Emu(OdsAttr(r, u"x")), y = Emu(OdsAttr(r, u"y"));
    const i64 cx = Emu(OdsAttr(r, u"width")), cy = Emu(OdsAttr(r, u"height"));
    StrBuf id{}, link{}, image{}, text{};
    OdsTextRunsRead runs{rd, {}, {}, 0};
    StrBufAppend(&id, OdsAttr(r, u"id"));
    DrawingObject* o = inSheet ? NewCellObject(ObjChart, 0, row, col) : nullptr;
    StrBuf style{};
    if (o != nullptr) {
        ReadObjectIdentity(rd, o);
        StrBufAppend(&style, OdsAttr(r, u"style-name"));
    }
    i32 hasObject = 0, hasTextBox = 0, hasImage = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"frame")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"object") && !hasObject) {
            hasObject = 1;
            StrBufAppend(&link, OdsAttr(r, u"href"));
            XmlSkipElement(r, u"object");
        } else if (OdsNameIs(name, u"text-box") && !hasTextBox) {
            hasTextBox = 1;
            ReadParagraphsOf(r, u"text-box", &text, &runs);
        } else if (OdsNameIs(name, u"image") && !hasImage) {
            hasImage = 1;
            StrBufAppend(&image, OdsAttr(r, u"href"));
            XmlSkipElement(r, u"image");
        }
    }
    i32 at = -1, picture = 0;
    if (o != nullptr && hasObject && link.count > 0) {
        o->chart = NewChart();
        if (o->chart == nullptr) {
            FreeDrawingObject(&o);
        } else {
            at = AddPlaced(rd, o, x, y, cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
        }
    } else if (o != nullptr && hasTextBox) {
        o->objectType = ObjTextBox;
        // A text box's fill and line are those of its graphic style.
        if (style.count > 0) OdsApplyGraphicStyle(rd, o, StrBufCStr(&style));
        OdsSetObjectText(o, &text, &runs);
        at = AddPlaced(rd, o, x, y, cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
    } else if (o != nullptr && hasImage && image.count > 0) {
        o->objectType = ObjPicture;
        o->presetType = 75;
        at = AddPlaced(rd, o, x, y, cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
        picture = 1;
    } else {
        FreeDrawingObject(&o);
    }
    // Charts, text boxes and pictures in cells can be the ends of connectors.
    if (at >= 0 && inCell) AddShapeId(rd, at, StrBufCStr(&id));
    if (at >= 0 && (hasObject || picture)) {
        OdsFrameLink f{rd->sheet, at, picture, nullptr};
        SetWideString(&f.link, StrBufCStr(picture ? &image : &link));
        if (f.link == nullptr || !GrowArrayAppend(&rd->frames, f)) FreeBlock(&f.link);
    }
    StrBufClear(&id, 1);
    StrBufClear(&style, 1);
    StrBufClear(&link, 1);
    StrBufClear(&image, 1);
    StrBufClear(&text, 1);
    TextRunArrayClear(&runs.runs, 1);
}

const OdsFormControl* FindFormControl(const OdsRead* rd, const char16_t* id) {
    if (id == nullptr) return nullptr;
    for (i32 i = 0; i < rd->forms.count; ++i) {
        const char16_t* own = rd->forms.data[i]->fields[OdsFormId];
        if (own != nullptr && wcscmp(own, id) == 0) return rd->forms.data[i];
    }
    return nullptr;
}

i32 IsSingleCellReference(const TokenArray* t) {
    return t->tokenBytes == 9 && (t->bytes.data[0] & TokBaseBits) == (tRef3d & TokBaseBits);
}

void ReadControl(OdsRead* rd, i32 row, i32 col, i32 inSheet) {
    XmlReader* r = rd->xml;
    const OdsFormControl* f = FindFormControl(rd, OdsAttr(r, u"control"));
    DrawingObject* o =
        inSheet && f != nullptr ? NewCellObject(f->checkBox ? ObjCheckBox : ObjSpinner, 0, row, col) : nullptr;
    if (o != nullptr) {
        const i64 x = Emu(OdsAttr(r, u"x")), y = Emu(OdsAttr(r, u"y"));
        const i64 cx = Emu(OdsAttr(r, u"width")), cy = Emu(OdsAttr(r, u"height"));
        const char16_t* const* v = f->fields;
        o->placement = PlaceMoveOnly;
        if (f->checkBox) {
            o->objectFlags = 17;
            o->textAlignH = 1;
            o->textAlignV = 1;
            o->fontIndex = GetTahomaFontIndex();
            // clang-format off
            static constexpr u32 kProps[][2] = {
                {127, 0x01000100}, {133, 1}, {191, 0x001A0008}, {383, 0x00290029}, {385, 0x08000009},
                {447, 0x00110000}, {448, 0x08000040}, {511, 0x00080000}, {959, 0x00080000},
            };
            // clang-format on
            for (const auto& p : kProps) SetShapeProp(o, p[0], p[1]);
            OdsApplyGraphicStyle(rd, o, OdsAttr(r, u"style-name"));
            if (v[OdsFormLabel] != nullptr && v[OdsFormLabel][0] != 0) SetWideString(&o->text, v[OdsFormLabel]);
            if (v[OdsFormCurrentState] != nullptr && wcscmp(v[OdsFormCurrentState], u"checked") == 0) o->value = 1;
        } else {
            const char16_t* impl = v[OdsFormImplementation];
            if (impl != nullptr && wcscmp(impl, u"ooo:com.sun.star.form.component.ScrollBar") == 0)
                o->objectType = ObjScrollBar;
            o->objectFlags = NewObjectFlags;
            o->increment = 1;
            o->maxValue = 30000;
            OdsApplyGraphicStyle(rd, o, OdsAttr(r, u"style-name"));
            if (v[OdsFormMaxValue] != nullptr) o->maxValue = XmlParseInt(v[OdsFormMaxValue]);
            if (v[OdsFormMinValue] != nullptr) o->minValue = XmlParseInt(v[OdsFormMinValue]);
            o->horizontal = v[OdsFormOrientation] == nullptr || wcscmp(v[OdsFormOrientation], u"vertical") != 0;
            if (v[OdsFormPageStep] != nullptr) o->pageChange = XmlParseInt(v[OdsFormPageStep]);
            if (v[OdsFormValue] != nullptr) o->value = XmlParseInt(v[OdsFormValue]);
        }
        if (v[OdsFormLinkedCell] != nullptr && v[OdsFormLinkedCell][0] != 0) {
            OdsCompileAddress(rd, v[OdsFormLinkedCell], &o->formulas[1]);
            if (!IsSingleCellReference(&o->formulas[1])) {
                ByteBufClear(&o->formulas[1].bytes, 1);
                InitTokenArray(&o->formulas[1]);
            }
        }
        ReadObjectIdentity(rd, o);
        AddPlaced(rd, o, x, y, cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
    }
    XmlSkipElement(r, u"control");
}

// A group with everything inside it, the groups inside it included.
void SkipGroup(XmlReader* r) {
    for (i32 depth = 1; depth > 0;) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) return;
        if (kind == XmlKindStartTag && OdsNameIs(XmlNodeName(r), u"g")) ++depth;
        if (kind == XmlKindEndTag && OdsNameIs(XmlNodeName(r), u"g")) --depth;
    }
}

// Offsets from the start of a cell as a grid position, walking on while
// the offset reaches past a cell.
i64 ColumnEmu(const OdsRead* rd, i32 col) {
    const i32 px = Host.ColumnWidthPixels100(rd->book, rd->sheet, col);
    return ScreenDpiX > 0 ? i64(px) * 914400 / ScreenDpiX : 0;
}

// Hidden columns and rows take no room: the offsets of the file pass over
// them, as the sheet shows them.
// Columns or rows that all take no room from the start on leave the
// position at the start.
GridPos ColumnPosOf(const OdsRead* rd, i32 col, i64 emu) {
    if (emu < 0) emu = 0;
    const i32 start = col;
    for (; col < OdsMaxColumn; ++col) {
        const i64 w = ColumnEmu(rd, col);
        if (w > 0 && emu < w) break;
        emu -= w;
    }
    const i64 w = ColumnEmu(rd, col);
    if (w <= 0) return GridPos{start, 0};
    i64 f = w > 0 ? (emu * 1024 + w / 2) / w : 0;
    return GridPos{col, i32(f < 1023 ? f : 1023)};
}

GridPos RowPosOf(const SheetGrid* g, i32 row, i64 emu) {
    if (emu < 0) emu = 0;
    const i32 start = row;
    for (; row < OdsMaxRow; ++row) {
        const i64 h = TwipsToEmu(RowHeightStored(g, row));
        if (h > 0 && emu < h) break;
        emu -= h;
    }
    const i64 h = TwipsToEmu(RowHeightStored(g, row));
    if (h <= 0) return GridPos{start, 0};
    i64 f = h > 0 ? (emu * 256 + h / 2) / h : 0;
    return GridPos{row, i32(f < 255 ? f : 255)};
}

} // namespace

void OdsPlaceComment(OdsRead* rd, i32 object, const OdsBoxTexts& box) {
    const SheetGrid* g = GridOfRead(rd);
    if (g == nullptr || object < 0 || object >= g->drawingObjects.count) return;
    // The box's place is given from the sheet's top left corner (the
    // comment's cell gives only where its pointer goes).
    const i64 x = std::max<i64>(Emu(box.x), 0), y = std::max<i64>(Emu(box.y), 0);
    const i64 cx = Emu(box.width), cy = Emu(box.height);
    if (cx <= 0 || cy <= 0) return;
    DrawingObject* o = g->drawingObjects.data[object];
    o->anchor[0].column = GridPos{0, 0};
    o->anchor[0].row = GridPos{0, 0};
    GrowArrayAppend(&rd->placements, OdsPlacement{object, x, y, cx, cy, -1, -1, 0, 0});
}

OdsGraphicStyle* NewOdsGraphicStyle() {
    OdsGraphicStyle* s = nullptr;
    AllocZeroed(&s, sizeof(OdsGraphicStyle));
    return s;
}

void FreeOdsGraphicStyle(OdsGraphicStyle** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    FreeBlock(&(*slot)->name);
    for (char16_t*& f : (*slot)->fields) FreeBlock(&f);
    FreeBlock(slot);
}

OdsFormControl* NewOdsFormControl() {
    OdsFormControl* f = nullptr;
    AllocZeroed(&f, sizeof(OdsFormControl));
    return f;
}

void FreeOdsFormControl(OdsFormControl** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    for (char16_t*& f : (*slot)->fields) FreeBlock(&f);
    FreeBlock(slot);
}

void OdsReadGraphicStyle(OdsRead* rd) {
    XmlReader* r = rd->xml;
    OdsGraphicStyle* s = NewOdsGraphicStyle();
    if (s != nullptr && !OdsGraphicStyleArrayAppend(&rd->graphicStyles, s)) FreeOdsGraphicStyle(&s);
    if (s != nullptr) SetWideString(&s->name, OdsAttr(r, u"name"));
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"style")) return;
        if (kind != XmlKindStartTag || s == nullptr || !OdsNameIs(XmlNodeName(r), u"graphic-properties")) continue;
        // A later graphic-properties element's value takes the place of an
        // earlier one's.
        for (i32 k = 0; k < OdsGraphicFieldCount; ++k) {
            const char16_t* v = OdsAttr(r, kGraphicAttrs[k]);
            if (v == nullptr) continue;
            FreeBlock(&s->fields[k]);
            SetWideString(&s->fields[k], v);
        }
    }
}

const OdsGraphicStyle* OdsFindGraphicStyle(const OdsRead* rd, const char16_t* name) {
    if (name == nullptr) return nullptr;
    for (i32 i = 0; i < rd->graphicStyles.count; ++i)
        if (rd->graphicStyles.data[i]->name != nullptr && wcscmp(rd->graphicStyles.data[i]->name, name) == 0)
            return rd->graphicStyles.data[i];
    return nullptr;
}

namespace {

// A colour as the file gives it, its exact RGB value: a file saved from the
// object reads back as it was.  One the object shows already (its default
// when it has no colour of its own), or one that does not read, changes
// nothing.
void SetColourRead(const OdsRead* rd, DrawingObject* obj, u32 propId, const char16_t* text) {
    COLORREF rgb = 0;
    const Workbook* book = BookAt(rd->book);
    if (text == nullptr || book == nullptr || !OdsParseRgb(text, &rgb)) return;
    // A comment's own colours are system colours no file gives.
    if (obj->objectType == ObjComment) {
        SetShapeProp(obj, propId, rgb & 0xFFFFFF);
        return;
    }
    const COLORREF now = propId == PropLineColor ? GetShapeLineRgb(obj, book, book->palette[0])
                                                 : GetShapeFillRgb(obj, book, book->palette[1]);
    if ((now & 0xFFFFFF) != (rgb & 0xFFFFFF)) SetShapeProp(obj, propId, rgb & 0xFFFFFF);
}

} // namespace

void OdsApplyGraphicStyle(OdsRead* rd, DrawingObject* obj, const char16_t* styleName) {
    const OdsGraphicStyle* s = OdsFindGraphicStyle(rd, styleName);
    if (s == nullptr) return;
    const char16_t* const* f = s->fields;
    if (f[OdsGrStroke] == nullptr || wcscmp(f[OdsGrStroke], u"none") == 0) {
        SetShapeProp(obj, PropLineBooleans, 0x80000);
    } else {
        SetShapeProp(obj, PropLineBooleans, 0x80008);
        SetColourRead(rd, obj, PropLineColor, f[OdsGrStrokeColour]);
    }
    if (f[OdsGrFill] != nullptr && wcscmp(f[OdsGrFill], u"none") != 0) {
        SetShapeProp(obj, PropFillBooleans, 0x110010);
        SetColourRead(rd, obj, PropFillColor, f[OdsGrFillColour]);
    } else if (f[OdsGrBackground] != nullptr && wcscmp(f[OdsGrBackground], u"transparent") != 0) {
        SetShapeProp(obj, PropFillBooleans, 0x110010);
        SetColourRead(rd, obj, PropFillColor, f[OdsGrBackground]);
    } else {
        SetShapeProp(obj, PropFillBooleans, 0x110000);
    }
    // A width the object has already (the default one) adds no property.
    if (f[OdsGrStrokeWidth] != nullptr) {
        const double emu = OdsParseLength(f[OdsGrStrokeWidth]) * 914400 + 0.5;
        if (emu >= 0 && emu < 1e8 && u32(emu) != u32(GetShapeLineWidth(obj))) SetShapeProp(obj, PropLineWidth, u32(emu));
    }
    if (f[OdsGrMarkerStart] != nullptr) SetShapeProp(obj, PropLineStartArrow, 1);
    if (f[OdsGrMarkerEnd] != nullptr) SetShapeProp(obj, PropLineEndArrow, 1);
    static constexpr const char16_t* kH[] = {u"center", u"justify", u"left", u"right"};
    static constexpr i32 kHValue[] = {2, 5, 1, 3};
    static constexpr const char16_t* kV[] = {u"bottom", u"justify", u"middle", u"top"};
    static constexpr i32 kVValue[] = {2, 3, 1, 0};
    for (i32 k = 0; k < 4; ++k) {
        if (f[OdsGrTextAlignH] != nullptr && wcscmp(f[OdsGrTextAlignH], kH[k]) == 0) obj->textAlignH = kHValue[k];
        if (f[OdsGrTextAlignV] != nullptr && wcscmp(f[OdsGrTextAlignV], kV[k]) == 0) obj->textAlignV = kVValue[k];
    }
}

void OdsApplyCommentStyle(OdsRead* rd, DrawingObject* obj, const char16_t* styleName) {
    const OdsGraphicStyle* s = OdsFindGraphicStyle(rd, styleName);
    if (s == nullptr) return;
    const char16_t* const* f = s->fields;
    if (f[OdsGrFill] != nullptr)
        SetShapeProp(obj, PropFillBooleans, wcscmp(f[OdsGrFill], u"none") != 0 ? 0x110010 : 0x110000);
    SetColourRead(rd, obj, PropFillColor, f[OdsGrFillColour]);
    SetColourRead(rd, obj, PropLineColor, f[OdsGrStrokeColour]);
}

void OdsReadCellObject(OdsRead* rd, const char16_t* name, i32 row, i32 col, i32 inSheet) {
    if (OdsNameIs(name, u"line"))
        ReadLine(rd, row, col, inSheet);
    else if (OdsNameIs(name, u"connector"))
        ReadConnector(rd, row, col, inSheet);
    else if (OdsNameIs(name, u"custom-shape"))
        ReadCustomShape(rd, row, col, inSheet, u"custom-shape");
    else if (OdsNameIs(name, u"rect"))
        ReadCustomShape(rd, row, col, inSheet, u"rect");
    else if (OdsNameIs(name, u"ellipse"))
        ReadCustomShape(rd, row, col, inSheet, u"ellipse");
    else if (OdsNameIs(name, u"circle"))
        ReadCustomShape(rd, row, col, inSheet, u"circle");
    else if (OdsNameIs(name, u"frame"))
        ReadFrame(rd, row, col, inSheet, 1);
    else if (OdsNameIs(name, u"control"))
        ReadControl(rd, row, col, inSheet);
    else if (OdsNameIs(name, u"g"))
        SkipGroup(rd->xml);
    else
        XmlSkipElement(rd->xml, name);
}

void OdsReadForms(OdsRead* rd) {
    XmlReader* r = rd->xml;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"forms")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        const i32 checkBox = OdsNameIs(name, u"checkbox");
        if (!checkBox && !OdsNameIs(name, u"value-range")) continue;
        OdsFormControl* f = NewOdsFormControl();
        if (f != nullptr && !OdsFormControlArrayAppend(&rd->forms, f)) FreeOdsFormControl(&f);
        if (f == nullptr) continue;
        f->checkBox = checkBox;
        for (i32 k = 0; k < OdsFormFieldCount; ++k) {
            const char16_t* v = OdsAttr(r, kFormAttrs[k]);
            if (v != nullptr) SetWideString(&f->fields[k], v);
        }
    }
}

void OdsReadShapes(OdsRead* rd) {
    XmlReader* r = rd->xml;
    const i32 inSheet = GridOfRead(rd) != nullptr;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"shapes")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        const OdsObjectMark mark = OdsMarkObject(rd);
        if (OdsNameIs(name, u"frame"))
            ReadFrame(rd, 0, 0, inSheet, 0);
        else if (OdsNameIs(name, u"g"))
            SkipGroup(r);
        else if (OdsNameIs(name, u"custom-shape") || OdsNameIs(name, u"rect") || OdsNameIs(name, u"ellipse") ||
                 OdsNameIs(name, u"circle") || OdsNameIs(name, u"line") || OdsNameIs(name, u"connector"))
            OdsReadCellObject(rd, name, 0, 0, inSheet);
        OdsPlaceMarkedObjects(rd, mark, 1);
    }
}

void OdsFinishTableObjects(OdsRead* rd) {
    SheetGrid* g = GridOfRead(rd);
    for (i32 i = 0; g != nullptr && i < rd->placements.count; ++i) {
        const OdsPlacement& p = rd->placements.data[i];
        if (p.object < 0 || p.object >= g->drawingObjects.count) continue;
        DrawingObject* o = g->drawingObjects.data[p.object];
        const i32 col = o->anchor[0].column.index, row = o->anchor[0].row.index;
        o->anchor[0].column = ColumnPosOf(rd, col, p.x);
        o->anchor[0].row = RowPosOf(g, row, p.y);
        if (p.endRow >= row && p.endColumn >= col) {
            o->anchor[1].column = ColumnPosOf(rd, p.endColumn, p.endX);
            o->anchor[1].row = RowPosOf(g, p.endRow, p.endY);
        } else {
            o->anchor[1].column = ColumnPosOf(rd, col, p.x + p.cx);
            o->anchor[1].row = RowPosOf(g, row, p.y + p.cy);
        }
        Host.LayoutObjectRect(rd->book, rd->sheet, o);
    }
    // Each connector's ends: the shapes of the same table with those ids.
    for (i32 k = 0; g != nullptr && k < rd->connectorRules.count; ++k) {
        const i32 at = rd->connectorRules.data[k];
        if (at < 0 || at >= g->connectorRules.count) continue;
        ConnectorRule* rule = g->connectorRules.data[at];
        for (i32 end = 0; end < 2; ++end) {
            const StrArray& names = end == 0 ? rd->startShapes : rd->endShapes;
            const char16_t* want = k < names.count ? names.data[k] : nullptr;
            u32 shape = 0;
            for (i32 s = 0; want != nullptr && want[0] != 0 && s < rd->shapeIds.count; ++s)
                if (wcscmp(rd->shapeIds.data[s], want) == 0) {
                    const i32 object = rd->shapeObjects.data[s];
                    if (object >= 0 && object < g->drawingObjects.count)
                        shape = g->drawingObjects.data[object]->shapeId;
                    break;
                }
            if (end == 0) {
                rule->beginShape = shape;
                if (shape == 0) rule->beginSite = -1;
            } else {
                rule->endShape = shape;
                if (shape == 0) rule->endSite = -1;
            }
        }
    }
    GrowArrayClearPlain(&rd->placements, 0);
    OdsFormControlArrayClear(&rd->forms, 0);
    IntArrayClear(&rd->shapeObjects, 0);
    StrArrayFree(&rd->shapeIds, 0);
    IntArrayClear(&rd->connectorRules, 0);
    StrArrayFree(&rd->startShapes, 0);
    StrArrayFree(&rd->endShapes, 0);
}

i32 OdsPackagePartName(const char16_t* link, StrBuf* out) {
    StrBufClear(out, 0);
    if (link == nullptr) return 0;
    if (link[0] == u'.' && link[1] == u'/') link += 2;
    if (link[0] == 0 || link[0] == u'/' || link[0] == u'\\') return 0;
    // Only plain names inside the package: no scheme, no parent folder, no
    // empty or dot segments.
    const char16_t* segment = link;
    for (const char16_t* p = link;; ++p) {
        if (*p == u':' || *p == u'\\' || *p == u'?' || *p == u'#' || *p < 0x20) {
            if (*p != 0) return 0;
        }
        if (*p == u'/' || *p == 0) {
            const i64 n = p - segment;
            if (n == 0 && *p != 0) return 0;
            if ((n == 1 && segment[0] == u'.') || (n == 2 && segment[0] == u'.' && segment[1] == u'.')) return 0;
            segment = p + 1;
        }
        if (*p == 0) break;
        if (p - link > 1024) return 0;
    }
    StrBufAppend(out, link);
    return 1;
}

void OdsReadFrameParts(OdsRead* rd) {
    Workbook* book = BookAt(rd->book);
    StrBuf part{};
    for (i32 i = 0; book != nullptr && i < rd->frames.count; ++i) {
        const OdsFrameLink& f = rd->frames.data[i];
        SheetGrid* g = SheetGridOf(SheetAt(rd->book, f.sheet));
        if (g == nullptr || f.object < 0 || f.object >= g->drawingObjects.count) continue;
        DrawingObject* o = g->drawingObjects.data[f.object];
        // Addresses in the chart resolve against the frame's sheet.
        rd->sheet = f.sheet;
        if (!f.picture) {
            StrBuf name{};
            if (OdsPackagePartName(f.link, &name)) {
                if (name.count > 0 && name.data[name.count - 1] != u'/') StrBufAppendChar(&name, u'/');
                StrBufAppend(&name, u"content.xml");
            }
            if (name.count == 0 || !OdsReadChartObject(rd, StrBufCStr(&name), o->chart))
                NoteNotKept(rd, ContentNotKeptCharts);
            StrBufClear(&name, 1);
            continue;
        }
        Picture* pic = nullptr;
        if (OdsPackagePartName(f.link, &part) && ZipOpenPart(rd->zip, StrBufCStr(&part))) {
            const char16_t* dot = nullptr;
            for (const char16_t* p = StrBufCStr(&part); *p != 0; ++p)
                if (*p == u'.') dot = p;
            static constexpr struct {
                const char16_t* ext;
                u32 kind;
            } kKinds[] = {{u"bmp", PictureDib},   {u"emf", PictureEmf}, {u"gif", PictureOther}, {u"jpeg", PictureJpeg},
                          {u"jpg", PictureJpeg}, {u"png", PicturePng}, {u"wmf", PictureWmf}};
            u32 kind = 0;
            i32 known = 0;
            for (const auto& k : kKinds)
                if (dot != nullptr && _wcsicmp(dot + 1, k.ext) == 0) kind = k.kind, known = 1;
            if (known) pic = PictureFromFileBytes(kind, rd->zip->data, u32(rd->zip->size));
            ZipClosePart(rd->zip);
        }
        const i32 saved = book->activeSheet;
        const i32 savedBook = CurrentBook;
        CurrentBook = rd->book;
        const i32 index = pic != nullptr ? AddWorkbookPicture(pic) : -1;
        CurrentBook = savedBook;
        book->activeSheet = saved;
        if (index >= 0)
            SetPictureIndex(o, index + 1);
        else
            NoteNotKept(rd, ContentNotKeptDrawings);
    }
    StrBufClear(&part, 1);
}

void OdsFreeDrawingLists(OdsRead* rd) {
    OdsGraphicStyleArrayClear(&rd->graphicStyles, 1);
    for (i32 i = 0; i < rd->frames.count; ++i) FreeBlock(&rd->frames.data[i].link);
    GrowArrayClearPlain(&rd->frames, 1);
    GrowArrayClearPlain(&rd->placements, 1);
    OdsFormControlArrayClear(&rd->forms, 1);
    IntArrayClear(&rd->shapeObjects, 1);
    StrArrayFree(&rd->shapeIds, 1);
    IntArrayClear(&rd->connectorRules, 1);
    StrArrayFree(&rd->startShapes, 1);
    StrArrayFree(&rd->endShapes, 1);
}

void OdsSetObjectText(DrawingObject* o, StrBuf* text, OdsTextRunsRead* runs) {
    if (text->count > 0) SetWideString(&o->text, StrBufCStr(text));
    for (i32 i = 0; i < runs->runs.count; ++i)
        if (runs->runs.data[i]->font < 0) runs->runs.data[i]->font = o->fontIndex;
    const i32 base = o->text != nullptr ? TakeBaseFontOfRuns(&runs->runs, o->text) : -1;
    if (base >= 0) o->fontIndex = base;
    FreeBlock(&o->textRuns);
    if (o->text != nullptr) o->textRuns = PackTextRuns(&runs->runs);
    TextRunArrayClear(&runs->runs, 1);
}
