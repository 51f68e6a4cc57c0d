// GET.OBJECT: one property of a drawing object of the active sheet, chosen
// by a type number from 1 to 78: its kind, place and size, text and fonts,
// line and fill, and the state of form controls.
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "functions/xlmobjects.h"
#include "functions/xlmobjhost.h"
#include "formula/formulatext.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

struct ObjectQuery {
    CellValue* result;
    const EvalContext* ctx;
    i32 sheet;
    SheetGrid* grid;
    i32 index;
    DrawingObject* obj;
    XlmObjectFacts facts;
    i32 start, count, format;
};

i32 Is(const DrawingObject* o, std::initializer_list<i32> types) {
    for (i32 t : types)
        if (o->objectType == t) return 1;
    return 0;
}

void Substring(CellValue* result, const char16_t* text, i32 start, i32 count) {
    const i32 n = text != nullptr ? i32(wcslen(text)) : 0;
    if (start - 1 >= n) return SetString(result, u"");
    const i32 from = start - 1, take = count < n - from ? count : n - from;
    char16_t* part = nullptr;
    if (!AllocBlock(&part, u32(take + 1) * sizeof(char16_t))) return SetErrValue(result);
    for (i32 i = 0; i < take; ++i) part[i] = text[from + i];
    part[take] = 0;
    SetString(result, part);
    FreeBlock(&part);
}

void FormulaOrFalse(const ObjectQuery& q, i32 slot, i32 naWhenNone) {
    const TokenArray* t = &q.obj->formulas[slot];
    if (t->tokenBytes <= 0) return naWhenNone ? SetErrNA(q.result) : SetFalse(q.result);
    SetString(q.result, FormulaToText(t, {.language = CurrentLanguage, .book = CurrentBook, .flags = FormulaTextA1}));
}

const Font* BookFont(i32 index) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr || b->fonts.count == 0) return nullptr;
    return b->fonts.data[index >= 0 && index < b->fonts.count ? index : 0];
}

// Two fonts agree on the property of a type 13 to 18 or 21.
i32 SameProperty(i32 type, const Font* a, const Font* b) {
    switch (type) {
        case 13:
            return _wcsicmp(a->faceName != nullptr ? a->faceName : u"", b->faceName != nullptr ? b->faceName : u"") ==
                   0;
        case 14: return a->height == b->height;
        case 15: return IsFontBold(a) == IsFontBold(b);
        case 16: return IsFontItalic(a) == IsFontItalic(b);
        case 17: return IsFontUnderlined(a) == IsFontUnderlined(b);
        case 18: return IsFontStrikeout(a) == IsFontStrikeout(b);
        default: return a->colour == b->colour;
    }
}

void FontProperty(CellValue* result, i32 type, const Font* f) {
    switch (type) {
        case 13: return SetString(result, f->faceName != nullptr ? f->faceName : u"");
        case 14: return SetNumber(result, f->height * 0.05);
        case 15: return SetBoolean(result, IsFontBold(f) ? 1 : 0);
        case 16: return SetBoolean(result, IsFontItalic(f) ? 1 : 0);
        case 17: return SetBoolean(result, IsFontUnderlined(f) ? 1 : 0);
        case 18: return SetBoolean(result, IsFontStrikeout(f) ? 1 : 0);
        default: return SetNumber(result, f->colour == 32767 ? 0 : double(i32(f->colour) - 7));
    }
}

// The font property over the characters start .. start + count - 1: the
// object's font where no run applies, #N/A when the runs disagree.
void RangeFontProperty(const ObjectQuery& q, i32 type) {
    const DrawingObject* o = q.obj;
    const Font* own = BookFont(o->fontIndex);
    if (own == nullptr) return SetErrNA(q.result);
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    if (runs.count == 0) {
        TextRunArrayClear(&runs, 1);
        return FontProperty(q.result, type, own);
    }
    const i32 n = o->text != nullptr ? i32(wcslen(o->text)) : 0;
    const i32 from = q.start - 1 < n ? q.start - 1 : n;
    const i32 to = from + q.count < n ? from + q.count : n;
    const Font* candidate = nullptr;
    i32 mixed = 0;
    if (runs.data[0]->position > 0 && to >= 1 && from < runs.data[0]->position) candidate = own;
    for (i32 i = 0; i < runs.count && !mixed && runs.data[i]->position < to; ++i) {
        const i32 end = i + 1 < runs.count ? runs.data[i + 1]->position : n;
        if (end <= from) continue;
        const Font* f = BookFont(runs.data[i]->font);
        if (candidate == nullptr)
            candidate = f;
        else if (!SameProperty(type, candidate, f))
            mixed = 1;
    }
    TextRunArrayClear(&runs, 1);
    if (mixed || candidate == nullptr) return SetErrNA(q.result);
    FontProperty(q.result, type, candidate);
}

i32 ArrowClass(const DrawingObject* o, u32 id) {
    u32 v = 0;
    if (!GetShapeProp(o, id, &v) || v == 0) return 0;
    return v >= 1 && v <= 4 ? 2 : 1;
}

i32 LineStyleCode(i32 dash) {
    static constexpr i32 codes[9] = {1, 1, 3, 3, 2, 4, 5, 2, 4};
    return dash >= 1 && dash <= 8 ? codes[dash] : 1;
}

i32 LineWeightClass(i32 emu) { return emu < 7937 ? 1 : emu < 19050 ? 2 : emu < 31750 ? 3 : 4; }

// Offsets inside the anchor cells in points.
double ColumnOffsetPoints(const ObjectQuery& q, const AnchorCorner& c) {
    return c.column.fraction * EmuToPoints(XlmObjects.ColumnWidthEmu(CurrentBook, q.sheet, c.column.index)) / 1024;
}

double RowOffsetPoints(const ObjectQuery& q, const AnchorCorner& c) {
    return c.row.fraction * (RowHeightStored(q.grid, c.row.index) * 0.05) / 256;
}

void FreeformPoints(const ObjectQuery& q) {
    const RECT& r = q.obj->rect;
    const i32 w = r.right - r.left, h = r.bottom - r.top;
    const i32 n = XlmObjects.FreeformPoints(q.obj, w, h, nullptr, 0);
    if (n <= 0 || q.start > n) return SetErrNA(q.result);
    XlmPoint* points = nullptr;
    if (!AllocBlock(&points, u32(n) * sizeof(XlmPoint))) return SetErrNA(q.result);
    XlmObjects.FreeformPoints(q.obj, w, h, points, n);
    const i32 take = q.count < n - q.start + 1 ? q.count : n - q.start + 1;
    const Sheet* s = SheetAt(CurrentBook, q.sheet);
    const i32 zoom = s != nullptr && s->zoom > 0 ? s->zoom : 100;
    XlmSetArray(q.result, u32(take), 2);
    for (i32 i = 0; q.result->tag == ValArray && i < take; ++i) {
        const XlmPoint& p = points[q.start - 1 + i];
        SetNumber(ArrayElement(q.result, u32(i), 0), MulDivRound(p.x, 100, zoom));
        SetNumber(ArrayElement(q.result, u32(i), 1), MulDivRound(p.y, 100, zoom));
    }
    FreeBlock(&points);
}

void ListItemText(const ObjectQuery& q) {
    if (q.format > q.obj->itemCount) return SetErrValue(q.result);
    SheetSpan span{};
    Area area{};
    if (!XlmObjects.EvalObjectLink(q.obj, CurrentBook, q.sheet, 2, &span, &area)) return SetString(q.result, u"");
    char16_t* text =
        XlmObjects.CellDisplayText(span.book, span.firstSheet, area.firstRow + q.format - 1, area.firstColumn);
    if (text == nullptr || text[0] == 0) {
        FreeBlock(&text);
        return SetString(q.result, u"");
    }
    if (q.start > i32(wcslen(text)))
        SetErrValue(q.result);
    else
        Substring(q.result, text, q.start, q.count);
    FreeBlock(&text);
}

// Positions 42 to 45 on the screen, measured as GET.CELL measures a cell.
double ScreenX(const ObjectQuery& q, i32 x) { return XlmScreenXPoints(CurrentBook, q.sheet, x); }
double ScreenY(const ObjectQuery& q, i32 y) { return XlmScreenYPoints(CurrentBook, q.sheet, y); }

i32 IsControl(const DrawingObject* o) { return Is(o, {11, 12, 16, 17, 18, 19, 20}); }

void Answer(const ObjectQuery& q, i32 type) {
    const DrawingObject* o = q.obj;
    CellValue* r = q.result;
    const i32 text = q.facts.canHaveText, line = q.facts.lineOrConnector;
    const RECT& rect = o->rect;
    switch (type) {
        case 1: return SetNumber(r, o->objectType);
        case 2: return SetTrue(r);
        case 3: return SetNumber(r, q.index + 1);
        case 4:
        case 7: {
            const AnchorCorner& c = o->anchor[type == 4 ? 0 : 1];
            return SetString(r, FormatR1C1CellRef(c.row.index, c.column.index, 0, 0, 0, 0));
        }
        case 5: return SetNumber(r, ColumnOffsetPoints(q, o->anchor[0]));
        case 6: return SetNumber(r, RowOffsetPoints(q, o->anchor[0]));
        case 8: return SetNumber(r, ColumnOffsetPoints(q, o->anchor[1]));
        case 9: return SetNumber(r, RowOffsetPoints(q, o->anchor[1]));
        case 10: return FormulaOrFalse(q, 0, 0);
        case 11: return SetNumber(r, o->placement == PlaceMoveAndSize ? 1 : o->placement);
        case 12: return text ? Substring(r, o->text, q.start, q.count) : SetErrValue(r);
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 21: return text ? RangeFontProperty(q, type) : SetErrValue(r);
        case 19:
        case 20: return text ? SetFalse(r) : SetErrValue(r);
        case 22: {
            if (!text) return SetErrNA(r);
            const i32 h = o->textAlignH;
            return SetNumber(r, h >= 1 && h <= 3 ? h : h == 5 ? 4 : 0);
        }
        case 23: {
            if (!text) return SetErrNA(r);
            const i32 v = o->textAlignV;
            return SetNumber(r, v >= 0 && v <= 3 ? v + 1 : 0);
        }
        case 24: return text ? SetZero(r) : SetErrNA(r);
        case 25: return text ? SetFalse(r) : SetErrNA(r);
        case 26: return SetBoolean(r, IsDrawingObjectHidden(o) ? 0 : 1);
        case 27: return SetNumber(r, q.facts.hasLine ? 1 : 2);
        case 28: return SetNumber(r, q.facts.hasLine ? LineStyleCode(q.facts.lineDash) : 0);
        case 29: return SetNumber(r, q.facts.lineColour);
        case 30: return SetNumber(r, LineWeightClass(q.facts.lineWidth));
        case 31: return SetNumber(r, q.facts.hasFill ? 1 : 2);
        case 32: return SetNumber(r, q.facts.hasFill ? 1 : 0);
        case 33:
            if (line) return SetErrNA(r);
            if (!q.facts.hasFill) return SetNumber(r, 2);
            return SetNumber(r, q.facts.fillColour == PaletteWindowBackground ? 0 : q.facts.fillColour + 1);
        case 34:
            if (line) return SetErrNA(r);
            return SetNumber(r, q.facts.hasFill && q.facts.fillColour == PaletteWindowBackground ? 0 : 2);
        case 35:
        case 36: return line ? SetNumber(r, 2) : SetErrNA(r);
        case 37: {
            if (!line) return SetErrNA(r);
            const i32 s = ArrowClass(o, PropLineStartArrow), e = ArrowClass(o, PropLineEndArrow);
            return SetNumber(r, s == 1 && e != 0 ? e + 3 : e + s + 1);
        }
        case 38:
            if (Is(o, {2, 6})) return SetFalse(r);
            if (o->objectType == ObjShape && (o->presetType == 1 || o->presetType == 2))
                return SetBoolean(r, o->presetType == 2 ? 1 : 0);
            return SetErrNA(r);
        case 39:
            if (Is(o, {2, 3, 5, 6, 8, 9}) || (o->objectType == ObjShape && o->presetType >= 0 && o->presetType <= 3))
                return SetFalse(r);
            return SetErrNA(r);
        case 40:
            if (Is(o, {6, 7, 11, 12, 14, 19})) return SetTrue(r);
            if (Is(o, {2, 3, 4, 30}) && o->text != nullptr && o->text[0] != 0) return SetTrue(r);
            return SetErrNA(r);
        case 41: return SetBoolean(r, q.facts.printable ? 1 : 0);
        case 42: return SetNumber(r, ScreenX(q, rect.left));
        case 43: return SetNumber(r, ScreenY(q, rect.top));
        case 44: return SetNumber(r, ScreenX(q, rect.right + 1));
        case 45: return SetNumber(r, ScreenY(q, rect.bottom));
        case 46: {
            const i32 n = XlmObjects.FreeformPoints(o, rect.right - rect.left, rect.bottom - rect.top, nullptr, 0);
            return n > 0 ? SetNumber(r, n) : SetErrNA(r);
        }
        case 47: return FreeformPoints(q);
        case 48: return FormulaOrFalse(q, 1, 0);
        case 49: return SetNumber(r, o->objectId);
        case 50: return SetString(r, XlmObjects.ObjectTypeName(o->objectType));
        case 51: return SetString(r, XlmObjects.ObjectName(o));
        case 52: return SetNumber(r, PixelsXToPoints(rect.left + 1));
        case 53: return SetNumber(r, PixelsYToPoints(rect.top + 1));
        case 54: return SetNumber(r, PixelsXToPoints(rect.right - rect.left - 1));
        case 55: return SetNumber(r, PixelsYToPoints(rect.bottom - rect.top - 1));
        case 56: return SetBoolean(r, q.facts.enabled ? 1 : 0);
        case 57:
        case 76: return Is(o, {7, 11, 12, 14, 19}) ? SetFalse(r) : SetErrNA(r);
        case 58:
        case 59:
        case 60:
        case 61: return o->objectType == ObjButton ? SetFalse(r) : SetErrNA(r);
        case 62:
            if (Is(o, {11, 12, 16, 17})) return SetNumber(r, o->value);
            if (Is(o, {18, 20})) return SetNumber(r, o->selection);
            return SetErrNA(r);
        case 63:
        case 64:
        case 65:
        case 66: {
            if (!Is(o, {16, 17})) return SetErrNA(r);
            const i32 values[4] = {o->minValue, o->maxValue, o->increment, o->pageChange};
            return SetNumber(r, values[type - 63]);
        }
        case 70: return Is(o, {18, 20}) ? SetFalse(r) : SetErrNA(r);
        case 71: return Is(o, {18, 20}) ? SetNumber(r, o->itemCount) : SetErrNA(r);
        case 72: return Is(o, {18, 20}) ? ListItemText(q) : SetErrNA(r);
        case 73: return FormulaOrFalse(q, 2, 1);
        case 74: return o->objectType == ObjDropDown ? SetNumber(r, o->dropLines) : SetErrNA(r);
        case 75: return IsControl(o) ? SetBoolean(r, o->noThreeD ? 0 : 1) : SetErrNA(r);
        case 77: return o->objectType == ObjListBox ? SetZero(r) : SetErrNA(r);
        case 78: {
            if (o->objectType != ObjListBox || o->itemCount <= 0) return SetErrNA(r);
            XlmSetArray(r, 1, u32(o->itemCount));
            for (i32 i = 0; r->tag == ValArray && i < o->itemCount; ++i)
                SetBoolean(ArrayElement(r, 0, u32(i)), i + 1 == o->selection ? 1 : 0);
            return;
        }
        default: return SetErrNA(r);
    }
}

} // namespace

void FnGET_OBJECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ObjectQuery q{result, ctx, -1, nullptr, -1, nullptr, {}, 1, 255, 1};
    q.grid = XlmObjActiveGrid(&q.sheet);
    if (q.grid == nullptr) return SetFalse(result);
    double type = 0;
    if (!XlmToNumber(&args[0], ctx, result, &type)) return;
    q.index = XlmGiven(args, argc, 1) ? ParseObjectIdentifier(&args[1], &q.grid->drawingObjects)
                                      : (XlmObjSelected(q.grid) != nullptr ? q.grid->selectedObject : -1);
    if (q.index < 0) return SetFlowSignal130(result);
    i32* numbers[3] = {&q.start, &q.count, &q.format};
    for (i32 i = 0; i < 3; ++i) {
        double x = 0;
        if (!XlmGiven(args, argc, i + 2)) continue;
        if (!XlmToNumber(&args[i + 2], ctx, result, &x)) return;
        *numbers[i] = XlmTruncate(x);
    }
    const i32 t = XlmTruncate(type);
    if (q.start < 1 || q.count < 1 || q.format < 1 || t < 1 || t > 78) return SetErrValue(result);
    q.obj = q.grid->drawingObjects.data[q.index];
    XlmObjects.DescribeObject(q.obj, &q.facts);
    Answer(q, t);
}
