// Painting drawing objects: the dispatch by object type, shapes with their
// text, pictures, charts, comments, and the form controls drawn by the
// program itself.
#include "drawing/objectpaint.h"

#include <initializer_list>

#include "drawing/objecttext.h"
#include "drawing/picturepaint.h"
#include "drawing/shapeaccessors.h"
#include "drawing/shapepath.h"
#include "foundation/font.h"
#include "foundation/muldiv.h"
#include "foundation/memory.h"
#include "model/filterstate.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The control faces use these fixed colours and ignore the system theme. The selected row of a
// list box is the exception, because it asks GetSysColor.
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192), kShadow = RGB(128, 128, 128), kDark = RGB(64, 64, 64);

// Turns a length meant for 100 per cent into one for the given zoom, so 13 pixels become 26 at
// zoom 200.
i32 Scale(i32 n, i32 zoom) { return MulDivRound(n, zoom, 100); }
i32 Width(const RECT* r) { return r->right - r->left; }
i32 Height(const RECT* r) { return r->bottom - r->top; }

i32 TextLength(const char16_t* t) { return t != nullptr ? i32(wcslen(t)) : 0; }

void FillSolid(HDC dc, const RECT* r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, r, b);
    DeleteObject(b);
}

// Polyline does not paint its last point. The callers therefore either end one pixel past the
// corner they want covered or leave that pixel to a neighbouring line.
void PolyLineIn(HDC dc, COLORREF c, std::initializer_list<POINT> pts) {
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, pts.begin(), i32(pts.size()));
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The font stores a palette index, not an RGB value. Only indexes below 64 are looked up; a larger
// one, a null book or a font index out of range gives black.
COLORREF FontColour(const Workbook* b, const DrawingObject* obj) {
    if (b == nullptr || obj->fontIndex < 0 || obj->fontIndex >= b->fonts.count) return kBlack;
    const u32 c = b->fonts.data[obj->fontIndex]->colour;
    return c < 64 ? b->palette[c] : kBlack;
}

// Measures with whatever font is selected in the DC, so the object's font has to be selected
// first. The result stays 0 if the measuring call fails.
i32 LineHeight(HDC dc) {
    SIZE s{};
    GetTextExtentPoint32W(dc, u"1", 1, &s);
    return s.cy;
}

// Only 2 and 3 change the horizontal alignment; other values leave the text at the left.
// DT_NOPREFIX keeps an ampersand in the text as a plain character instead of underlining the next
// letter. The vertical placement is worked out in DrawTextInRect.
UINT AlignFormat(i32 alignH, i32 alignV) {
    UINT f = DT_WORDBREAK | DT_NOPREFIX;
    if (alignH == 2)
        f |= DT_CENTER;
    else if (alignH == 3)
        f |= DT_RIGHT;
    (void)alignV;
    return f;
}

// Text wrapped into a rectangle, placed vertically by alignV (0 top,
// 1 centre, 2 bottom) and clipped to clip.
void DrawTextInRect(HDC dc, const char16_t* text, const RECT* box, const RECT* clip, i32 alignH, i32 alignV) {
    const i32 n = TextLength(text);
    if (n == 0 || box->right <= box->left) return;
    // IntersectClipRect can only shrink the clip region, so the DC is saved here and restored at
    // the end to give the caller its old region back.
    SaveDC(dc);
    IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    RECT r = *box;
    const UINT format = AlignFormat(alignH, alignV);
    if (alignV == 1 || alignV == 2) {
        // DT_CALCRECT overwrites the rectangle it is given, so the measuring works on a copy. With
        // a box 40 high and text 16 high, 24 pixels are free: the top moves down 12 for centre and
        // 24 for bottom. Text taller than the box stays at the top and its end is clipped.
        RECT m = r;
        DrawTextW(dc, text, n, &m, format | DT_CALCRECT);
        const i32 free = Height(box) - Height(&m);
        if (free > 0) r.top += alignV == 1 ? free / 2 : free;
    }
    DrawTextW(dc, text, n, &r, format);
    RestoreDC(dc, -1);
}

// Classic control faces.
void DrawButtonFace(HDC dc, const RECT* r, bool pressed) {
    FillSolid(dc, r, kFace);
    // The right and bottom of a RECT lie just outside it, so R and B are the last column and row
    // that belong to the button. Lines drawn at r->right would fall on the neighbouring pixels.
    const i32 L = r->left, T = r->top, R = r->right - 1, B = r->bottom - 1;
    if (pressed) {
        PolyLineIn(dc, kDark, {{L, B}, {L, T}, {R + 1, T}});
        PolyLineIn(dc, kWhite, {{L, B}, {R, B}, {R, T - 1}});
        return;
    }
    PolyLineIn(dc, kWhite, {{L, B - 1}, {L, T}, {R, T}});
    PolyLineIn(dc, kDark, {{L, B}, {R, B}, {R, T - 1}});
    PolyLineIn(dc, kShadow, {{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T}});
}

// A small filled triangle centred in r: dir 0 up, 1 down, 2 left, 3 right.
void DrawTriangle(HDC dc, const RECT* r, i32 dir, COLORREF c) {
    const i32 cx = (r->left + r->right) / 2, cy = (r->top + r->bottom) / 2;
    // The size is a quarter of the shorter side and at least 1, so that a tiny button still shows
    // a mark. In a 16 by 16 rectangle at the origin the centre is (8, 8) and s is 4, so direction
    // 1 gives the points (4, 6), (12, 6) and (8, 10).
    i32 s = (Width(r) < Height(r) ? Width(r) : Height(r)) / 4;
    if (s < 1) s = 1;
    POINT p[3];
    switch (dir) {
        case 0: p[0] = {cx - s, cy + s / 2}, p[1] = {cx + s, cy + s / 2}, p[2] = {cx, cy - s / 2}; break;
        case 1: p[0] = {cx - s, cy - s / 2}, p[1] = {cx + s, cy - s / 2}, p[2] = {cx, cy + s / 2}; break;
        case 2: p[0] = {cx + s / 2, cy - s}, p[1] = {cx + s / 2, cy + s}, p[2] = {cx - s / 2, cy}; break;
        default: p[0] = {cx - s / 2, cy - s}, p[1] = {cx - s / 2, cy + s}, p[2] = {cx + s / 2, cy}; break;
    }
    // Polygon outlines with the current pen as well as filling, so the pen takes the same colour
    // as the brush. Both are selected out again before they are deleted, since GDI objects must
    // not be deleted while a DC holds them.
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HBRUSH brush = CreateSolidBrush(c);
    HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, brush);
    Polygon(dc, p, 3);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(brush);
    DeleteObject(pen);
}

void DrawArrowButton(HDC dc, const RECT* r, i32 dir, bool pressed, bool flat, bool enabled = true) {
    if (flat) {
        FillSolid(dc, r, kWhite);
        FrameRect(dc, r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    } else {
        DrawButtonFace(dc, r, pressed);
    }
    RECT t = *r;
    // The arrow moves one pixel right and down with a pressed button. In the flat style the face
    // looks the same either way, so this shift is the only sign of the press.
    if (pressed) OffsetRect(&t, 1, 1);
    DrawTriangle(dc, &t, dir, enabled ? kBlack : kShadow);
}

void DrawSunkenFrame(HDC dc, const RECT* r, bool flat) {
    if (flat) {
        FrameRect(dc, r, HBRUSH(GetStockObject(BLACK_BRUSH)));
        return;
    }
    // The raised style takes up two pixels on each side and the flat style one. PaintListBox and
    // PaintDropDown inset their contents by the same amounts, so a change here has to be made
    // there too.
    const i32 L = r->left, T = r->top, R = r->right - 1, B = r->bottom - 1;
    PolyLineIn(dc, kShadow, {{L, B}, {L, T}, {R + 1, T}});
    PolyLineIn(dc, kWhite, {{L, B}, {R, B}, {R, T - 1}});
    PolyLineIn(dc, kDark, {{L + 1, B - 1}, {L + 1, T + 1}, {R, T + 1}});
    PolyLineIn(dc, kFace, {{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T}});
}

void DrawDropDownButton(HDC dc, const RECT* r, bool pressed, bool active) {
    DrawButtonFace(dc, r, pressed);
    RECT t = *r;
    if (pressed) OffsetRect(&t, 1, 1);
    DrawTriangle(dc, &t, 1, active ? RGB(0, 0, 255) : kBlack);
}

// The display text of a cell of an input range, as a heap string (null
// when there is no cell).
char16_t* RangeItemText(i32 book, const SheetSpan& refs, const Area& area, i32 row) {
    // A negative refs.book means the reference names no other book, and the caller's book is used.
    // Only the first column of the area is read, however wide it is. The caller owns the returned
    // string and releases it with FreeBlock.
    const Sheet* s = SheetAt(refs.book >= 0 ? refs.book : book, refs.firstSheet);
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return nullptr;
    Cell* c = FindCell(g, row, area.firstColumn);
    if (c == nullptr) return nullptr;
    return Host.CellDisplayTextCopy(refs.book >= 0 ? refs.book : book, refs.firstSheet, c);
}

// With ETO_OPAQUE added, the clip rectangle is also filled with the background colour, even behind
// an empty text. The list box uses this to paint whole rows.
void TextAt(HDC dc, i32 x, i32 y, const char16_t* text, const RECT* clip, UINT options = ETO_CLIPPED) {
    ExtTextOutW(dc, x, y, options, clip, text, UINT(TextLength(text)), nullptr);
}

} // namespace

void DrawScrollBarControl(HDC dc, const RECT* r, const ScrollBarLook& look) {
    const i32 min = look.min, max = look.max, value = look.value, pressed = look.pressed;
    const bool vertical = look.vertical, enabled = look.enabled, flat = look.flat;
    const i32 len = vertical ? Height(r) : Width(r), thick = vertical ? Width(r) : Height(r);
    // The arrow buttons are square and the thumb has the same length. A vertical bar 20 wide and
    // 200 high has arrows of 20 and a track of 160, which leaves 140 for the thumb to travel;
    // value 50 in a range of 0 to 100 puts it 70 below the start of the track.
    i32 arrow = thick;
    // A bar too short for two square arrows gives each of them half its length. The track then has
    // no more than a pixel left, and the thumb is dropped by the test on room further down.
    if (2 * arrow > len) arrow = len / 2;
    RECT a = *r, b = *r, track = *r;
    if (vertical) {
        a.bottom = a.top + arrow;
        b.top = b.bottom - arrow;
        track.top = a.bottom;
        track.bottom = b.top;
    } else {
        a.right = a.left + arrow;
        b.left = b.right - arrow;
        track.left = a.right;
        track.right = b.left;
    }
    FillSolid(dc, &track, RGB(224, 224, 224));
    DrawArrowButton(dc, &a, vertical ? 0 : 2, pressed == 1, flat, enabled);
    DrawArrowButton(dc, &b, vertical ? 1 : 3, pressed == 2, flat, enabled);
    const i32 room = (vertical ? Height(&track) : Width(&track)) - arrow;
    // Besides skipping a thumb that has no place to move, this keeps max - min above zero for the
    // division that follows.
    if (!enabled || room <= 0 || max <= min) return;
    // The value is limited for drawing only, so that a value outside the range leaves the thumb at
    // one end of the track instead of over an arrow.
    i32 v = value < min ? min : value > max ? max : value;
    const i32 at = MulDivRound(room, v - min, max - min);
    RECT thumb = track;
    if (vertical) {
        thumb.top += at;
        thumb.bottom = thumb.top + arrow;
    } else {
        thumb.left += at;
        thumb.right = thumb.left + arrow;
    }
    DrawButtonFace(dc, &thumb, false);
}

ObjectPaintContext ObjectPaintContextOfActiveSheet() {
    // Without an active book the sheet index is -1 and the zoom 100, so callers get a filled
    // context in every case.
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    // A sheet read without a zoom of its own (zoom 0) shows at 100 per cent.
    return ObjectPaintContext{CurrentBook, b != nullptr ? b->activeSheet : -1,
                              s != nullptr && s->zoom > 0 ? s->zoom : 100};
}

namespace {

// The book and zoom of the paint in progress, for the fonts of text runs.
const ObjectPaintContext* PaintingContext = nullptr;

// PaintShape can also be called directly, with no PaintDrawingObjectFor around it to set
// PaintingContext. The text then takes the book and zoom of the active sheet.
ObjectTextSpot TextSpot() {
    const ObjectPaintContext ctx = PaintingContext != nullptr ? *PaintingContext : ObjectPaintContextOfActiveSheet();
    return ObjectTextSpot{ctx.book, ctx.zoom};
}

} // namespace

void PaintShape(const DrawingObject* obj, HDC dc, const RECT* rect, const Workbook* book) {
    ShapePath path;
    InitShapePath(&path, rect);
    BuildShapePath(obj, dc, &path, rect, book);
    if (TextLength(obj->text) > 0) {
        const COLORREF old = SetTextColor(dc, FontColour(book, obj));
        const int mode = SetBkMode(dc, TRANSPARENT);
        // The text rectangle comes from the path, so it is read only after BuildShapePath has run.
        // The text box is set in by 1 pixel at the left and top and by 3 at the right: a rectangle
        // from 0 to 100 across gives text from 1 to 97.
        const RECT t = path.textRect;
        const RECT box{t.left + 1, t.top + 1, t.right - 3, t.bottom};
        DrawObjectText(dc, obj, TextSpot(), &box, &t);
        SetBkMode(dc, mode);
        SetTextColor(dc, old);
    }
    ClearShapePath(&path);
}

namespace {

void PaintButton(const DrawingObject* obj, HDC dc, const RECT* r, const Workbook* book) {
    if (Width(r) < 1) return;
    const bool pressed = obj->pressedPart != 0;
    DrawButtonFace(dc, r, pressed);
    if (TextLength(obj->text) == 0) return;
    RECT t = *r;
    // The inset keeps the caption off the edge lines of the face, and the shift below moves it
    // together with a pressed button.
    InflateRect(&t, -3, -3);
    if (pressed) OffsetRect(&t, 1, 1);
    const COLORREF old = SetTextColor(dc, FontColour(book, obj));
    const int mode = SetBkMode(dc, TRANSPARENT);
    DrawObjectText(dc, obj, TextSpot(), &t, &t);
    SetBkMode(dc, mode);
    SetTextColor(dc, old);
}

void PaintLabel(const DrawingObject* obj, HDC dc, const RECT* r) {
    const int mode = SetBkMode(dc, TRANSPARENT);
    // Alignment 1 and placement 0 mean left and top here. The text colour is not set, so the label
    // appears in the one the DC already has.
    DrawTextInRect(dc, obj->text, r, r, 1, 0);
    SetBkMode(dc, mode);
}

// The glyph of a check box or option button drawn into its box.
void DrawCheckGlyph(HDC dc, const RECT* g, bool option, i32 value, bool flat) {
    if (Width(g) <= 0 || Height(g) <= 0) return;
    if (option) {
        HPEN pen = CreatePen(PS_SOLID, 1, flat ? kBlack : kShadow);
        HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Ellipse(dc, g->left, g->top, g->right, g->bottom);
        SelectObject(dc, ob);
        SelectObject(dc, op);
        DeleteObject(pen);
        if (value == 1) {
            RECT dot = *g;
            // Negative amounts make InflateRect shrink the rectangle. A glyph 13 wide loses 4 on
            // each side, which leaves a dot of 5.
            InflateRect(&dot, -Width(g) / 3, -Height(g) / 3);
            HGDIOBJ op2 = SelectObject(dc, GetStockObject(BLACK_PEN)),
                    ob2 = SelectObject(dc, GetStockObject(BLACK_BRUSH));
            Ellipse(dc, dot.left, dot.top, dot.right, dot.bottom);
            SelectObject(dc, ob2);
            SelectObject(dc, op2);
        }
        return;
    }
    // Value 1 is a black tick on white. Value 2 is the mixed state, a grey tick on a grey face. An
    // option button has no mixed look and shows its dot for 1 only.
    FillSolid(dc, g, value == 2 ? kFace : kWhite);
    if (flat)
        FrameRect(dc, g, HBRUSH(GetStockObject(BLACK_BRUSH)));
    else
        DrawSunkenFrame(dc, g, false);
    if (value == 1 || value == 2) {
        const i32 w = Width(g), h = Height(g);
        const COLORREF c = value == 2 ? kShadow : kBlack;
        // The tick is laid out on a grid of 13 by 13, the unscaled glyph size, and stretched to
        // the real box. At that size it runs from (3, 6) through (5, 9) to (10, 3).
        PolyLineIn(dc, c,
                   {{g->left + w * 3 / 13, g->top + h * 6 / 13},
                    {g->left + w * 5 / 13, g->top + h * 9 / 13},
                    {g->left + w * 10 / 13, g->top + h * 3 / 13}});
    }
}

void PaintCheckOrOption(const DrawingObject* obj, HDC dc, const RECT* r, const Workbook* book, i32 zoom) {
    RECT g;
    // Each edge of the glyph box is held inside the control. In a control narrower than the left
    // margin both sides end up at r->right, and DrawCheckGlyph draws nothing for the empty box.
    g.left = r->left + Scale(4, zoom);
    if (g.left > r->right) g.left = r->right;
    g.right = g.left + Scale(13, zoom);
    if (g.right > r->right) g.right = r->right;
    // Dividing by 200 instead of 100 gives half the scaled glyph height, which centres the box. In
    // a control 40 high at zoom 200 the glyph is 26 high and starts at 20 - 13 = 7.
    g.top = r->top + Height(r) / 2 - MulDivRound(13, zoom, 200);
    if (g.top < r->top) g.top = r->top;
    g.bottom = g.top + Scale(13, zoom);
    if (g.bottom > r->bottom) g.bottom = r->bottom;
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    if (ShapeHasLine(obj)) {
        pen = CreatePen(PS_SOLID, 1, GetShapeLineRgb(obj, book, kBlack));
    }
    if (ShapeHasFill(obj)) {
        brush = CreateSolidBrush(GetShapeFillRgb(obj, book, kWhite));
    }
    // Rectangle always uses the selected pen and brush, so a missing line or fill needs the null
    // stock object in its place. Only the created ones are deleted afterwards.
    HGDIOBJ op = SelectObject(dc, pen != nullptr ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
    HGDIOBJ ob = SelectObject(dc, brush != nullptr ? HGDIOBJ(brush) : GetStockObject(NULL_BRUSH));
    Rectangle(dc, r->left, r->top, r->right, r->bottom);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    if (pen != nullptr) DeleteObject(pen);
    if (brush != nullptr) DeleteObject(brush);
    DrawCheckGlyph(dc, &g, obj->objectType == ObjOptionButton, obj->value, obj->noThreeD != 0);
    if (TextLength(obj->text) == 0) return;
    const i32 lh = LineHeight(dc);
    const COLORREF old = SetTextColor(dc, kBlack);
    const int mode = SetBkMode(dc, TRANSPARENT);
    TextAt(dc, g.right + Scale(2, zoom), r->top + Height(r) / 2 - lh / 2, obj->text, r);
    SetBkMode(dc, mode);
    SetTextColor(dc, old);
}

void PaintSpinner(const DrawingObject* obj, HDC dc, const RECT* r) {
    if (Width(r) < 1) return;
    // Both halves use mid as their border. It lies outside the upper button and inside the lower
    // one, so they neither overlap nor leave a gap.
    const i32 mid = (r->top + r->bottom) / 2;
    const RECT up{r->left, r->top, r->right, mid}, down{r->left, mid, r->right, r->bottom};
    DrawArrowButton(dc, &up, 0, obj->pressedPart == 1, obj->noThreeD != 0);
    DrawArrowButton(dc, &down, 1, obj->pressedPart == 2, obj->noThreeD != 0);
}

void PaintScrollBar(const DrawingObject* obj, HDC dc, const RECT* r) {
    DrawScrollBarControl(dc, r,
                         {obj->minValue, obj->maxValue, obj->value, obj->horizontal == 0, true, obj->pressedPart,
                          obj->noThreeD != 0});
}

// Painting also refreshes itemCount, maxValue and pageChange in the object, which is why it is not
// const here. The scroll bar strip is drawn from these fresh values.
void PaintListBox(DrawingObject* obj, HDC dc, const RECT* r, const ObjectPaintContext* ctx) {
    const bool flat = obj->noThreeD != 0;
    DrawSunkenFrame(dc, r, flat);
    const i32 b = flat ? 1 : 2;
    RECT inner = *r;
    InflateRect(&inner, -b, -b);
    // 255 twips are 17 pixels at 96 dots per inch. ctx->zoom plays no part in the width of the
    // strip.
    const i32 bar = TwipsToPixelsY(255);
    RECT list = inner, strip = inner;
    list.right = inner.right - bar;
    strip.left = list.right;
    FillSolid(dc, &list, kWhite);
    // Cleared first so that a list whose input range cannot be resolved counts as empty and gets a
    // disabled scroll bar.
    obj->itemCount = 0;
    obj->maxValue = 0;
    const i32 lh = LineHeight(dc) > 0 ? LineHeight(dc) : 1;
    // Only whole rows count: an inner height of 100 with lines of 16 gives 6. A line height of at
    // least 1 was forced above so that this division cannot fail.
    obj->pageChange = Height(&inner) / lh;
    SheetSpan refs{};
    Area area{};
    if (EvalObjectLinkRef(obj, ctx->book, ctx->sheet, 2, &refs, &area)) {
        obj->itemCount = area.lastRow - area.firstRow + 1;
        obj->maxValue = obj->itemCount - 1;
        for (i32 i = 0; i < obj->pageChange; ++i) {
            // obj->value is the zero-based item at the top of the list, while obj->selection
            // counts from 1. With value 3, the row at i = 2 shows item 5 and is highlighted when
            // the selection is 6.
            const i32 k = obj->value + i;
            if (area.firstRow + k > area.lastRow) break;
            const RECT line{inner.left, inner.top + i * lh, inner.right, inner.top + (i + 1) * lh};
            char16_t* text = RangeItemText(ctx->book, refs, area, area.firstRow + k);
            const bool chosen = k == obj->selection - 1;
            const COLORREF ot = SetTextColor(dc, chosen ? GetSysColor(COLOR_HIGHLIGHTTEXT) : kBlack);
            const COLORREF ob = SetBkColor(dc, chosen ? GetSysColor(COLOR_HIGHLIGHT) : kWhite);
            TextAt(dc, line.left + 1, line.top, text != nullptr ? text : u"", &line, ETO_CLIPPED | ETO_OPAQUE);
            SetBkColor(dc, ob);
            SetTextColor(dc, ot);
            FreeBlock(&text);
        }
    }
    // This has to come after the rows, because their opaque background runs to inner.right and
    // would cover the strip. The bar is enabled only when there are more items than whole rows,
    // such as 10 items in 6 rows.
    DrawScrollBarControl(dc, &strip,
                         {obj->minValue, obj->maxValue, obj->value, true, obj->itemCount > obj->pageChange, 0, false});
}

void PaintGroupBox(const DrawingObject* obj, HDC dc, const RECT* r) {
    // The top border runs through the middle of the first text line, so that the caption sits on
    // it.
    const i32 h = LineHeight(dc), M = r->top + h / 2, L = r->left, R = r->right, B = r->bottom;
    const bool flat = obj->noThreeD != 0;
    if (TextLength(obj->text) == 0) {
        if (flat) {
            HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH)), op = SelectObject(dc, GetStockObject(BLACK_PEN));
            Rectangle(dc, L, M, R, B);
            SelectObject(dc, op);
            SelectObject(dc, ob);
        } else {
            // The etched look comes from a grey line and a white one that lies one pixel further
            // in or out.
            PolyLineIn(dc, kShadow, {{R - 1, M}, {L, M}, {L, B - 2}, {R - 2, B - 2}, {R - 2, M + 1}});
            PolyLineIn(dc, kWhite, {{L, B - 1}, {R - 1, B - 1}, {R - 1, M + 1}, {L + 1, M + 1}, {L + 1, B - 2}});
        }
        return;
    }
    SIZE s{};
    GetTextExtentPoint32W(dc, obj->text, TextLength(obj->text), &s);
    const i32 tw = s.cx;
    // G is where the top border starts again to the right of the caption. With L 0, R 200 and a
    // caption 50 wide it is 68: the border stops near 7 and the text covers 13 to 63. A long
    // caption holds G at R - 8, so a short piece of border remains before the corner.
    const i32 G = (L + tw + 19 < R - 7 ? L + tw + 19 : R - 7) - 1;
    if (flat) {
        PolyLineIn(dc, kBlack, {{L + 7, M}, {L, M}, {L, B - 1}, {R - 1, B - 1}, {R - 1, M}, {G, M}});
    } else {
        PolyLineIn(dc, kShadow, {{L + 7, M}, {L, M}, {L, B - 2}, {R - 2, B - 2}, {R - 2, M + 1}});
        PolyLineIn(dc, kShadow, {{R - 1, M}, {G, M}});
        PolyLineIn(dc, kWhite, {{L + 7, M + 1}, {L + 1, M + 1}, {L + 1, B - 3}});
        PolyLineIn(dc, kWhite, {{L, B - 1}, {R - 1, B - 1}, {R - 1, M + 1}, {G, M + 1}});
    }
    // A caption too long for the box is cut off at R - 13, before it reaches the border piece that
    // starts at G.
    const RECT clip{L + 13, r->top, L + tw + 13 < R - 13 ? L + tw + 13 : R - 13, r->top + h};
    const int mode = SetBkMode(dc, TRANSPARENT);
    TextAt(dc, L + 13, r->top, obj->text, &clip);
    SetBkMode(dc, mode);
}

// The ordinal of an AutoFilter arrow among the sheet's placement-1 objects,
// the list-validation arrow left out.
i32 DrawingObjectOrdinal(const SheetGrid* g, const DrawingObject* obj) {
    i32 n = 0;
    for (i32 i = 0; i < g->drawingObjects.count && g->drawingObjects.data[i] != obj; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->placement == PlaceCellButton && !o->validationList) ++n;
    }
    return n;
}

void PaintFilterArrow(const DrawingObject* obj, HDC dc, const RECT* r, const ObjectPaintContext* ctx) {
    bool active = false;
    const SheetGrid* g = SheetGridOf(SheetAt(ctx->book, ctx->sheet));
    if (g != nullptr && !obj->validationList) {
        // The ordinal is used directly as an index into filterColumns, so the arrows must stand
        // among the drawing objects in the same order as their columns. An index past the end or a
        // column without an entry leaves the arrow inactive.
        const i32 k = DrawingObjectOrdinal(g, obj);
        active = k < g->filterColumns.count && g->filterColumns.data[k] != nullptr &&
                 IsFilterColumnActive(g->filterColumns.data[k]);
    }
    DrawDropDownButton(dc, r, obj->pressedPart != 0, active);
}

void PaintDropDown(const DrawingObject* obj, HDC dc, const RECT* r, const ObjectPaintContext* ctx) {
    const bool flat = obj->noThreeD != 0;
    DrawSunkenFrame(dc, r, flat);
    const i32 b = flat ? 1 : 2;
    // The button is as wide as it is high, with the frame left free: a control 20 high with a
    // border of 2 gets one of 16 by 16. The edit part takes the rest up to the button's left edge.
    const RECT button{r->right - Height(r) + b, r->top + b, r->right - b, r->bottom - b};
    const RECT edit{r->left + b, r->top + b, button.left, r->bottom - b};
    FillSolid(dc, &edit, kWhite);
    SheetSpan refs{};
    Area area{};
    // The selection counts from 1, and 0 means nothing is chosen. Selection 3 in a range starting
    // at row 5 reads row 7.
    if (obj->selection != 0 && EvalObjectLinkRef(obj, ctx->book, ctx->sheet, 2, &refs, &area)) {
        char16_t* text = RangeItemText(ctx->book, refs, area, area.firstRow + obj->selection - 1);
        if (TextLength(text) > 0) {
            const COLORREF ot = SetTextColor(dc, kBlack);
            const int mode = SetBkMode(dc, TRANSPARENT);
            TextAt(dc, edit.left + 2, edit.top + (Height(&edit) - LineHeight(dc)) / 2, text, &edit);
            SetBkMode(dc, mode);
            SetTextColor(dc, ot);
        }
        FreeBlock(&text);
    }
    DrawDropDownButton(dc, &button, obj->pressedPart != 0, false);
}

void PaintComment(const DrawingObject* obj, HDC dc, const RECT* r, const ObjectPaintContext* ctx) {
    // A comment uses its own 8 point font at the paint's zoom in place of the object's font. If no
    // font can be made, the one already selected in the DC stays in use.
    Font* tahoma = NewFont();
    HFONT font = nullptr;
    if (tahoma != nullptr) {
        SetFontFaceName(tahoma, u"Tahoma");
        SetFontSizePoints(tahoma, 8);
        font = FontScreenHandle(tahoma, ctx->zoom);
    }
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    HGDIOBJ op = SelectObject(dc, GetStockObject(BLACK_PEN)), ob = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, r->left, r->top, r->right, r->bottom);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    RECT t = *r;
    InflateRect(&t, -1, -1);
    const COLORREF ot = SetTextColor(dc, kBlack);
    const int mode = SetBkMode(dc, TRANSPARENT);
    DrawTextInRect(dc, obj->text, &t, &t, 1, 0);
    SetBkMode(dc, mode);
    SetTextColor(dc, ot);
    // The DC gets its earlier font back before the Font behind the handle is released.
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    FreeFont(&tahoma);
}

} // namespace

void PaintDrawingObjectFor(const ObjectPaintContext* ctx, const DrawingObject* obj, HDC dc, const RECT* rect) {
    if (obj == nullptr || dc == nullptr || rect == nullptr) return;
    Workbook* book = BookAt(ctx->book);
    // The earlier context is put back at the end, so a paint started inside another one leaves the
    // outer paint's book and zoom as they were. An early return after this point would leave
    // PaintingContext pointing at a context that may no longer exist.
    const ObjectPaintContext* outer = PaintingContext;
    PaintingContext = ctx;
    // Selected before the dispatch because the painters measure line heights and captions with the
    // font in the DC.
    HFONT font = GetZoomedFontHandle(ctx->book, obj->fontIndex, ctx->zoom);
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    // The painters that keep layout state (a list box's line count) change
    // only those fields.
    DrawingObject* live = const_cast<DrawingObject*>(obj);
    switch (obj->objectType) {
        case ObjLine:
        case ObjRectangle:
        case ObjOval:
        case ObjArc:
        case ObjTextBox:
        case ObjPolygon:
        case ObjShape: PaintShape(obj, dc, rect, book); break;
        case ObjChart:
            if (obj->chart != nullptr) Host.DrawChartOnScreen(obj->chart, dc, rect);
            break;
        case ObjButton: PaintButton(obj, dc, rect, book); break;
        case ObjPicture: {
            // The picture painter draws into the object's rectangle: give it
            // the rectangle on this device.
            DrawingObject onDevice = *obj;
            onDevice.rect = *rect;
            PaintPictureObject(dc, &onDevice, book);
            break;
        }
        case ObjCheckBox:
        case ObjOptionButton: PaintCheckOrOption(obj, dc, rect, book, ctx->zoom); break;
        case ObjLabel: PaintLabel(obj, dc, rect); break;
        case ObjSpinner: PaintSpinner(obj, dc, rect); break;
        case ObjScrollBar: PaintScrollBar(obj, dc, rect); break;
        case ObjListBox: PaintListBox(live, dc, rect, ctx); break;
        case ObjGroupBox: PaintGroupBox(obj, dc, rect); break;
        case ObjDropDown:
            // One object type covers two controls: with this placement it is the arrow button of a
            // cell, otherwise a drop-down box with an edit part.
            if (obj->placement == PlaceCellButton)
                PaintFilterArrow(obj, dc, rect, ctx);
            else
                PaintDropDown(obj, dc, rect, ctx);
            break;
        case ObjComment: PaintComment(obj, dc, rect, ctx); break;
        default: break;
    }
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    PaintingContext = outer;
}

// For callers with no context of their own: the object is painted as part of the active sheet, at
// that sheet's zoom.
void PaintDrawingObject(const DrawingObject* obj, HDC dc, const RECT* rect) {
    const ObjectPaintContext ctx = ObjectPaintContextOfActiveSheet();
    PaintDrawingObjectFor(&ctx, obj, dc, rect);
}
