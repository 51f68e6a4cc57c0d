// The VML drawing of a worksheet: the boxes of its comments (so that other
// programs show them) and its form controls, each a "shape" whose client
// data names its kind, its anchor in cells and pixels, and the control's
// settings.  Reading gives the comment boxes their places and makes the
// controls; writing gives every comment and control its shape.
#include "formats/ooxml/xlsxdrawing.h"

#include <algorithm>
#include <vector>

#include "drawing/shapeaccessors.h"

#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxchart.h"
#include "formats/ooxml/xlsbrecords.h"
#include "formula/formulatext.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "foundation/font.h"
#include "foundation/richtext.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

struct ControlKind {
    const char16_t* name;
    i32 type;
};
// clang-format off
// A block of 1024 VML shape ids holds 1,023 shapes: an id that is a whole
// number of blocks is never a shape's.
constexpr i32 kVmlIdsPerBlock = 1023;

constexpr ControlKind kKinds[] = {
    {u"Button", ObjButton}, {u"Checkbox", ObjCheckBox}, {u"CheckBox", ObjCheckBox}, {u"Dialog", ObjDialogFrame},
    {u"Drop", ObjDropDown}, {u"Edit", ObjEditBox}, {u"GBox", ObjGroupBox}, {u"Label", ObjLabel},
    {u"List", ObjListBox}, {u"Radio", ObjOptionButton}, {u"Scroll", ObjScrollBar}, {u"Spin", ObjSpinner},
};
// clang-format on

i32 KindOfName(const char16_t* name) {
    for (const auto& k : kKinds)
        if (name != nullptr && wcscmp(name, k.name) == 0) return k.type;
    return -1;
}

const char16_t* NameOfKind(i32 type) {
    for (const auto& k : kKinds)
        if (k.type == type) return k.name;
    return nullptr;
}

i32 ColumnPixels(i32 book, i32 sheet, i32 col) {
    const i32 px = Host.ColumnWidthPixels100(book, sheet, col);
    return px > 0 ? px : 64;
}

i32 RowPixels(const SheetGrid* g, i32 row) {
    const i32 px = MulDivRound(RowHeightStored(g, row), 96, 1440);
    return px > 0 ? px : 20;
}

// One VML shape as read.
struct VmlShape {
    i32 type; // -1 when not a control
    i32 note;
    i32 visible;
    i32 anchorSet;
    i32 anchor[8];
    i32 row, column;
    i32 checked; // the Checked value in kCheckedValue, and the flags below
    StrBuf text;
    TextRunArray runs; // the fonts of the text (in fonts), a button's rich text
    FontArray fonts;
    StrBuf values[12];
    // The box's look: its colours as the objects store them, each with its
    // flag in "colours" when given; filled, stroked and printed -1 when
    // not said.
    u32 fill, back, line;
    i32 colours;
    i32 filled, stroked, printed;
};
enum : i32 { kFillGiven = 1, kBackGiven = 2, kLineGiven = 4 };
constexpr i32 kCheckedValue = 0xFF, kShapeHorizontal = 0x100, kShapeNoThreeD = 0x200, kShapeMoveElement = 0x400,
              kShapeSizeElement = 0x800;
enum : i32 { VFmlaLink, VFmlaRange, VFmlaMacro, VMin, VMax, VInc, VPage, VVal, VSel, VDropLines, VAutoFill, VAutoLine };
constexpr const char16_t* kValueNames[] = {u"FmlaLink", u"FmlaRange", u"FmlaMacro", u"Min",
                                           u"Max",      u"Inc",       u"Page",      u"Val",
                                           u"Sel",      u"DropLines", u"AutoFill",  u"AutoLine"};

void ClearShape(VmlShape* s) {
    StrBufClear(&s->text, 1);
    TextRunArrayClear(&s->runs, 1);
    FontArrayClear(&s->fonts, 1);
    for (auto& v : s->values) StrBufClear(&v, 1);
}

const char16_t* ValueText(VmlShape* s, i32 which) {
    return s->values[which].count > 0 ? StrBufCStr(&s->values[which]) : nullptr;
}

// A VML truth value ("t", "true", "True"; "f", "false", "False"); -1 for
// none.
i32 VmlBool(const char16_t* v) {
    if (v == nullptr) return -1;
    while (*v == u' ') ++v;
    if (*v == u't' || *v == u'T' || *v == u'1') return 1;
    if (*v == u'f' || *v == u'F' || *v == u'0') return 0;
    return -1;
}

// The colours VML names that the comment boxes and controls use.
struct NamedColour {
    const char16_t* name;
    COLORREF rgb;
};
constexpr NamedColour kNamedColours[] = {
    {u"black", RGB(0, 0, 0)},          {u"blue", RGB(0, 0, 255)},         {u"buttonFace", RGB(192, 192, 192)},
    {u"green", RGB(0, 128, 0)},        {u"infoBackground", RGB(255, 255, 225)}, {u"infoText", RGB(0, 0, 0)},
    {u"red", RGB(255, 0, 0)},          {u"white", RGB(255, 255, 255)},   {u"window", RGB(255, 255, 255)},
    {u"windowText", RGB(0, 0, 0)},     {u"yellow", RGB(255, 255, 0)},
};

// A VML colour as the objects store it: "#rrggbb" (or "#rgb") or a colour
// name is that RGB value; a legacy index after it ("#ffffe1 [80]",
// "windowText [64]") names the palette entry instead.  0 when the text
// names no colour.
i32 VmlColour(const char16_t* v, u32* out) {
    if (v == nullptr) return 0;
    while (*v == u' ') ++v;
    i32 found = 0;
    COLORREF rgb = 0;
    if (*v == u'#') {
        u32 hex = 0;
        i32 digits = 0;
        for (char16_t c = v[1]; digits < 6 && ((c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'f'));
             c = v[1 + digits]) {
            hex = hex << 4 | u32(c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10);
            ++digits;
        }
        if (digits == 6) rgb = RGB((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
        if (digits == 3) rgb = RGB(((hex >> 8) & 0xF) * 17, ((hex >> 4) & 0xF) * 17, (hex & 0xF) * 17);
        found = digits == 6 || digits == 3;
    } else {
        for (const NamedColour& c : kNamedColours) {
            const size_t n = wcslen(c.name);
            if (_wcsnicmp(v, c.name, n) == 0 && (v[n] == 0 || v[n] == u' ')) {
                rgb = c.rgb;
                found = 1;
            }
        }
    }
    if (const char16_t* open = wcschr(v, u'[')) {
        const i32 index = XmlParseInt(open + 1);
        if (index >= 0 && index <= 0xFF) {
            *out = 0x08000000u + u32(index);
            return 1;
        }
    }
    if (found) *out = rgb;
    return found;
}

// The shape's own look: its colours and whether it is filled and stroked.
void ReadShapeLook(const XmlReader* r, VmlShape* s) {
    if (VmlColour(XlsxAttr(r, u"fillcolor"), &s->fill)) s->colours |= kFillGiven;
    if (VmlColour(XlsxAttr(r, u"strokecolor"), &s->line)) s->colours |= kLineGiven;
    s->filled = VmlBool(XlsxAttr(r, u"filled"));
    s->stroked = VmlBool(XlsxAttr(r, u"stroked"));
}

void ReadClientData(XmlReader* r, VmlShape* s) {
    const char16_t* kind = XlsxAttr(r, u"ObjectType");
    s->note = kind != nullptr && wcscmp(kind, u"Note") == 0;
    s->type = KindOfName(kind);
    for (XlsxElementName name; XlsxNextChild(r, u"ClientData", &name);) {
        const char16_t* n = name.text;
        StrBuf text{};
        if (XlsxNameIs(n, u"Visible")) {
            s->visible = 1;
        } else if (XlsxNameIs(n, u"Horiz") || XlsxNameIs(n, u"NoThreeD") || XlsxNameIs(n, u"NoThreeD2")) {
            // Flags: their presence is the setting.
            const i32 horiz = n[0] == u'H';
            if (horiz) s->checked |= kShapeHorizontal;
            if (!horiz) s->checked |= kShapeNoThreeD;
        } else if (XlsxNameIs(n, u"PrintObject")) {
            XlsxReadElementText(r, n, &text);
            s->printed = VmlBool(StrBufCStr(&text));
        } else if (XlsxNameIs(n, u"MoveWithCells")) {
            s->checked |= kShapeMoveElement;
        } else if (XlsxNameIs(n, u"SizeWithCells")) {
            s->checked |= kShapeSizeElement;
        } else if (XlsxNameIs(n, u"Anchor")) {
            XlsxReadElementText(r, n, &text);
            const char16_t* p = StrBufCStr(&text);
            i32 count = 0;
            while (p != nullptr && *p != 0 && count < 8) {
                while (*p == u' ' || *p == u',' || *p == u'\r' || *p == u'\n' || *p == u'\t') ++p;
                if (*p == 0) break;
                s->anchor[count++] = XmlParseInt(p);
                while (*p != 0 && *p != u',') ++p;
            }
            s->anchorSet = count == 8;
        } else if (XlsxNameIs(n, u"Row") || XlsxNameIs(n, u"Column") || XlsxNameIs(n, u"Checked")) {
            const char16_t first = n[0];
            XlsxReadElementText(r, n, &text);
            const i32 v = text.count > 0 ? XmlParseInt(StrBufCStr(&text)) : 0;
            if (first == u'R') s->row = v;
            if (first == u'C' && n[1] == u'o') s->column = v;
            if (first == u'C' && n[1] == u'h') s->checked = (s->checked & ~kCheckedValue) | (v & kCheckedValue);
        } else {
            for (i32 i = 0; i < 12; ++i)
                if (XlsxNameIs(n, kValueNames[i])) {
                    XlsxReadElementText(r, n, &text);
                    StrBufClear(&s->values[i], 0);
                    const char16_t* t = StrBufCStr(&text);
                    StrBufAppend(&s->values[i], t != nullptr ? t : u"");
                    break;
                }
        }
        StrBufClear(&text, 1);
    }
}

// The font of the text at one place of a text box: the font element's
// face, size (twips) and colour, and the b, i, u and s elements around it.
struct TextboxFont {
    Font font;
    i32 bold, italic, underline, struck;
};

// The changes a start tag of the text makes to the font; 0 for a tag that
// changes none.
i32 ApplyTextboxTag(const XmlReader* r, TextboxFont* f) {
    const char16_t* n = XmlNodeName(r);
    if (XlsxNameIs(n, u"b")) return f->bold = 1;
    if (XlsxNameIs(n, u"i")) return f->italic = 1;
    if (XlsxNameIs(n, u"u")) return f->underline = 1;
    if (XlsxNameIs(n, u"s")) return f->struck = 1;
    if (!XlsxNameIs(n, u"font")) return 0;
    if (const char16_t* face = XlsxAttr(r, u"face"); face != nullptr && face[0] != 0) SetFontFaceName(&f->font, face);
    if (const char16_t* size = XlsxAttr(r, u"size"); size != nullptr && XmlParseInt(size) > 0)
        f->font.height = XmlParseInt(size);
    if (const char16_t* colour = XlsxAttr(r, u"color"); colour != nullptr)
        f->font.colour = colour[0] == u'#' ? NearestIndexOfRgb(u32(HexToInt(colour + 1))) : FontColourAuto;
    return 1;
}

// The font of the text at this place, a run begun where it changes; the
// fonts are the shape's own until a button takes them into the workbook.
void NoteTextboxRun(VmlShape* s, const TextboxFont* f) {
    Font font{};
    CopyFont(&font, &f->font);
    font.weight = f->bold ? 700 : 400;
    font.style = (f->italic ? FontStyleItalic : 0) | (f->struck ? FontStyleStrikeout : 0);
    font.underline = f->underline ? 1 : 0;
    const i32 index = FontArrayIntern(&s->fonts, &font);
    ClearFont(&font);
    const TextRun* last = s->runs.count > 0 ? s->runs.data[s->runs.count - 1] : nullptr;
    if (index >= 0 && (last == nullptr || last->font != index)) TextRunArrayAppendRun(&s->runs, s->text.count, index);
}

// The text of a text box: its paragraphs joined by CR LF, and the fonts of
// its runs.  The font and style elements nest; each end tag gives back the
// font before its start tag.
void ReadTextbox(XmlReader* r, VmlShape* s) {
    constexpr i32 kDepth = 16;
    TextboxFont fonts[kDepth];
    const Workbook* book = BookAt(CurrentBook);
    fonts[0] = TextboxFont{};
    if (book != nullptr && book->fonts.count > 0) CopyFont(&fonts[0].font, book->fonts.data[0]);
    i32 depth = 0, extra = 0;
    i32 paragraphs = 0;
    for (;;) {
        i32 k = XmlNextToken(r);
        if (XlsxIsEndOf(r, k, u"textbox")) break;
        if (k == XmlKindEndTag) {
            const char16_t* n = XmlNodeName(r);
            if (XlsxNameIs(n, u"font") || XlsxNameIs(n, u"b") || XlsxNameIs(n, u"i") || XlsxNameIs(n, u"u") ||
                XlsxNameIs(n, u"s")) {
                if (extra > 0) {
                    --extra;
                } else if (depth > 0) {
                    ClearFont(&fonts[depth].font);
                    --depth;
                }
            }
            continue;
        }
        if (k == XmlKindStartTag && depth + 1 < kDepth) {
            TextboxFont next = fonts[depth];
            next.font = Font{};
            CopyFont(&next.font, &fonts[depth].font);
            if (ApplyTextboxTag(r, &next)) {
                fonts[++depth] = next;
            } else {
                ClearFont(&next.font);
            }
        } else if (k == XmlKindStartTag) {
            TextboxFont ignored{};
            if (ApplyTextboxTag(r, &ignored)) ++extra;
            ClearFont(&ignored.font);
        }
        if (k == XmlKindStartTag && XlsxNameIs(XmlNodeName(r), u"div")) {
            if (paragraphs++ > 0) StrBufAppend(&s->text, u"\r\n");
        } else if (k == XmlKindStartTag && XlsxNameIs(XmlNodeName(r), u"br")) {
            StrBufAppend(&s->text, u"\r\n");
        } else if (k == XmlKindText) {
            const char16_t* t = XmlNodeText(r);
            // Line breaks of the markup's layout are not text.
            i32 blank = 1;
            for (const char16_t* p = t; p != nullptr && *p != 0; ++p)
                if (*p != u' ' && *p != u'\r' && *p != u'\n' && *p != u'\t') blank = 0;
            if (!blank) {
                NoteTextboxRun(s, &fonts[depth]);
                StrBufAppend(&s->text, t);
            }
        }
    }
    for (i32 i = 0; i <= depth; ++i) ClearFont(&fonts[i].font);
}

GridPos ColumnAt(i32 sheet, i32 col, i32 px) {
    col = col < 0 ? 0 : col >= SheetColumns ? SheetColumns - 1 : col;
    const i32 w = ColumnPixels(CurrentBook, sheet, col);
    px = px < 0 ? 0 : px > w ? w : px;
    return GridPos{col, MulDivRound(px, 1024, w) > 1023 ? 1023 : MulDivRound(px, 1024, w)};
}

GridPos RowAt(const SheetGrid* g, i32 row, i32 px) {
    row = row < 0 ? 0 : row >= SheetRows ? SheetRows - 1 : row;
    const i32 h = RowPixels(g, row);
    px = px < 0 ? 0 : px > h ? h : px;
    return GridPos{row, MulDivRound(px, 256, h) > 255 ? 255 : MulDivRound(px, 256, h)};
}

void AnchorOf(VmlShape* s, i32 sheet, const SheetGrid* g, AnchorCorner anchor[2]) {
    const i32* a = s->anchor;
    anchor[0] = AnchorCorner{ColumnAt(sheet, a[0], a[1]), RowAt(g, a[2], a[3])};
    anchor[1] = AnchorCorner{ColumnAt(sheet, a[4], a[5]), RowAt(g, a[6], a[7])};
}

i32 NumberOr(VmlShape* s, i32 which, i32 fallback) {
    const char16_t* t = ValueText(s, which);
    return t != nullptr && t[0] != 0 ? XmlParseInt(t) : fallback;
}

void Compile(const char16_t* text, TokenArray* target, const StrArray* books) {
    if (text != nullptr && text[0] != 0) XlsxCompileFormula(text, target, {.externBooks = books});
}

// The placement elements as written: both for an object fixed on the
// sheet, SizeWithCells alone for one that moves but keeps its size, none
// for one that moves and sizes with its cells.
i32 PlacementOf(const VmlShape* s) {
    const i32 move = (s->checked & kShapeMoveElement) != 0, size = (s->checked & kShapeSizeElement) != 0;
    return move ? PlaceFixed : size ? PlaceMoveOnly : PlaceMoveAndSize;
}

void MakeControl(VmlShape* s, i32 sheet, SheetGrid* g, const StrArray* books) {
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return;
    o->objectType = s->type;
    o->shapeFlags = 0x00000A00;
    o->objectFlags = 0x0011;
    o->placement = PlacementOf(s);
    if (s->printed == 0) SetObjectPrintable(o, 0);
    if (s->anchorSet) AnchorOf(s, sheet, g, o->anchor);
    if (s->text.count > 0) XlsxSetText(&o->text, StrBufCStr(&s->text));
    // A button's text keeps its runs: the first font is the button's own,
    // the others its text runs.
    Workbook* book = BookAt(CurrentBook);
    if (book != nullptr && s->type == ObjButton && s->runs.count > 1 && s->runs.data[0]->position == 0) {
        IntArray index{};
        for (i32 i = 0; i < s->fonts.count; ++i)
            IntArrayAppend(&index, FontArrayIntern(&book->fonts, s->fonts.data[i]));
        auto fontOf = [&](const TextRun* run) { return run->font < index.count ? index.data[run->font] : -1; };
        if (fontOf(s->runs.data[0]) >= 0) o->fontIndex = fontOf(s->runs.data[0]);
        TextRunArray rest{};
        for (i32 i = 1; i < s->runs.count; ++i)
            if (fontOf(s->runs.data[i]) >= 0)
                TextRunArrayAppendRun(&rest, s->runs.data[i]->position, fontOf(s->runs.data[i]));
        IntArrayClear(&index, 1);
        TextRunArrayNormalize(&rest, s->text.count);
        if (rest.count > 0) o->textRuns = PackTextRuns(&rest);
        TextRunArrayClear(&rest, 1);
    }
    o->value = s->checked & kCheckedValue;
    o->value = NumberOr(s, VVal, o->value);
    o->minValue = NumberOr(s, VMin, 0);
    o->maxValue = NumberOr(s, VMax, 100);
    o->increment = NumberOr(s, VInc, 1);
    o->pageChange = NumberOr(s, VPage, 10);
    o->selection = NumberOr(s, VSel, 0);
    o->dropLines = NumberOr(s, VDropLines, 8);
    o->horizontal = (s->checked & kShapeHorizontal) != 0;
    o->noThreeD = (s->checked & kShapeNoThreeD) != 0;
    if (s->type == ObjSpinner || s->type == ObjScrollBar) {
        if (o->value < o->minValue) o->value = o->minValue;
        if (o->value > o->maxValue) o->value = o->maxValue;
    }
    Compile(ValueText(s, VFmlaMacro), &o->formulas[0], books);
    Compile(ValueText(s, VFmlaLink), &o->formulas[1], books);
    Compile(ValueText(s, VFmlaRange), &o->formulas[2], books);
    if (s->type == ObjListBox || s->type == ObjDropDown) o->fontIndex = GetTahomaFontIndex();
    o->textAlignV = 1;
    o->textAlignH = s->type == ObjButton ? 2 : 1;
    const char16_t* fill = ValueText(s, VAutoFill);
    const char16_t* line = ValueText(s, VAutoLine);
    if (fill != nullptr && wcscmp(fill, u"False") == 0) SetShapeProp(o, PropFillBooleans, 0x00110000);
    if (line != nullptr && wcscmp(line, u"False") == 0) SetShapeProp(o, PropLineBooleans, 0x00080000);
    AddDrawingObject(CurrentBook, sheet, o, 1);
}

// The sheet's comment boxes in cell order, taken once for the part: each
// note of a part of many finds its box by a binary search instead of a walk
// of every object.  Boxes are records of their own, so the controls the part
// adds meanwhile leave the pointers good; of two boxes of one cell the first
// in the list is found, as the sheet's own look-up finds it.
struct NoteBoxes {
    std::vector<DrawingObject*> boxes;
};

bool NoteBefore(const DrawingObject* a, i32 row, i32 col) {
    return a->noteRow != row ? a->noteRow < row : a->noteColumn < col;
}

void CollectNoteBoxes(const SheetGrid* g, NoteBoxes* n) {
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->objectType == ObjComment) n->boxes.push_back(g->drawingObjects.data[i]);
    std::stable_sort(n->boxes.begin(), n->boxes.end(), [](const DrawingObject* a, const DrawingObject* b) {
        return NoteBefore(a, b->noteRow, b->noteColumn);
    });
}

DrawingObject* FindNoteBox(const NoteBoxes* n, i32 row, i32 col) {
    auto at = std::lower_bound(n->boxes.begin(), n->boxes.end(), 0,
                               [&](const DrawingObject* o, int) { return NoteBefore(o, row, col); });
    return at != n->boxes.end() && (*at)->noteRow == row && (*at)->noteColumn == col ? *at : nullptr;
}

// A comment box takes the place, placement, visibility, printing and
// colours its shape gives.
void PlaceNote(VmlShape* s, i32 sheet, SheetGrid* g, const NoteBoxes* boxes) {
    DrawingObject* o = FindNoteBox(boxes, s->row, s->column);
    if (o == nullptr) return;
    if (s->anchorSet) {
        AnchorOf(s, sheet, g, o->anchor);
        Host.LayoutObjectRect(CurrentBook, sheet, o);
    }
    SetDrawingObjectVisible(o, s->visible);
    o->placement = PlacementOf(s);
    if (s->printed >= 0) SetObjectPrintable(o, s->printed);
    if (s->colours & kFillGiven) SetShapeProp(o, PropFillColor, s->fill);
    if (s->colours & kBackGiven)
        SetShapeProp(o, PropFillBackColor, s->back);
    else
        RemoveShapeProp(o, PropFillBackColor);
    if (s->colours & kLineGiven) SetShapeProp(o, PropLineColor, s->line);
    if (s->filled == 0) SetShapeProp(o, PropFillBooleans, 0x00110000);
    if (s->stroked == 0) SetShapeProp(o, PropLineBooleans, 0x00080000);
}

} // namespace

void XlsxReadVmlDrawing(ZipArchive* a, XmlReader* r, const char16_t* target, const StrArray* books,
                        IntArray* controlIds) {
    const i32 idsOnly = controlIds != nullptr;
    Workbook* book = BookAt(CurrentBook);
    SheetGrid* g = book != nullptr ? SheetGridOf(ActiveSheetOf(book)) : nullptr;
    if (g == nullptr || target == nullptr) return;
    if (!XlsxOpenTargetPart(a, r, target)) return;
    // Shape ids begin "_x0000_", which is no character escape here.
    const i32 escapes = r->decodeXEscapes;
    r->decodeXEscapes = 0;
    NoteBoxes boxes;
    if (!idsOnly) CollectNoteBoxes(g, &boxes);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag || !XlsxNameIs(XmlNodeName(r), u"shape")) continue;
        VmlShape s{};
        s.type = -1;
        s.printed = -1;
        ReadShapeLook(r, &s);
        // "_x0000_s1025": the shape id 1025, which the drawing part's copy
        // of the control carries too.
        const char16_t* id = XlsxAttr(r, u"id");
        const i32 shapeId = id != nullptr && wcslen(id) > 8 ? XmlParseInt(id + 8) : 0;
        for (XlsxElementName name; XlsxNextChild(r, u"shape", &name);) {
            const char16_t* n = name.text;
            if (XlsxNameIs(n, u"ClientData"))
                ReadClientData(r, &s);
            else if (XlsxNameIs(n, u"textbox"))
                ReadTextbox(r, &s);
            else if (XlsxNameIs(n, u"fill") && VmlColour(XlsxAttr(r, u"color2"), &s.back))
                s.colours |= kBackGiven;
            else if (XlsxNameIs(n, u"stroke") && !(s.colours & kLineGiven) && VmlColour(XlsxAttr(r, u"color"), &s.line))
                s.colours |= kLineGiven;
        }
        if (idsOnly) {
            if (s.type >= 0 && shapeId > 0) GrowArrayAppend(controlIds, shapeId);
        } else if (s.note) {
            PlaceNote(&s, book->activeSheet, g, &boxes);
        } else if (s.type >= 0) {
            MakeControl(&s, book->activeSheet, g, books);
        }
        ClearShape(&s);
    }
    r->decodeXEscapes = escapes;
    ZipClosePart(a);
}

// Writing.

i32 XlsxVmlShapeId(const XlsxSaveState* s, i32 k) {
    return (s->sheetVmlBlock + (k - 1) / kVmlIdsPerBlock) * 1024 + (k - 1) % kVmlIdsPerBlock + 1;
}

i32 IsVmlObject(const DrawingObject* o) {
    if (o == nullptr || o->validationList || o->placement == PlaceCellButton) return 0;
    return o->objectType == ObjComment || NameOfKind(o->objectType) != nullptr;
}

i32 SheetHasVmlObjects(const SheetGrid* g) {
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (IsVmlObject(g->drawingObjects.data[i])) return 1;
    return 0;
}

void XlsxWriteSheetVmlRef(XlsxSaveState* s, const SheetGrid* g, i32* vml) {
    *vml = 0;
    if (!SheetHasVmlObjects(g)) return;
    *vml = ++s->vmlCounter;
    i32 shapes = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) shapes += IsVmlObject(g->drawingObjects.data[i]);
    s->sheetVmlBlock = s->vmlBlocks + 1;
    s->sheetVmlBlockCount = (shapes + kVmlIdsPerBlock - 1) / kVmlIdsPerBlock;
    s->vmlBlocks += s->sheetVmlBlockCount;
    s->vmlPartsNeeded = 1;
    XlsxWriteDrawingRef(s, {RelVmlDrawing, u"vmlDrawing", u".vml", BrtLegacyDrawing, "legacyDrawing"}, *vml);
}

namespace {

void WriteValue(ZipWriter* w, const char* element, i32 v) {
    PartWriteAscii(w, "<x:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
    PartWriteInt(w, v);
    PartWriteAscii(w, "</x:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

void WriteFormula(ZipWriter* w, const char* element, i32 book, const TokenArray* t) {
    if (t->tokenBytes == 0) return;
    PartWriteAscii(w, "<x:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
    PartWriteEscapedText(w, FormulaToText(t, {.book = book,
                                              .flags = FormulaTextA1 | FormulaTextXlnm | FormulaTextNoEquals |
                                                       FormulaTextExactNumbers}));
    PartWriteAscii(w, "</x:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

void WriteAnchor(ZipWriter* w, i32 book, i32 sheet, const SheetGrid* g, const DrawingObject* o) {
    AnchorCorner c[2] = {o->anchor[0], o->anchor[1]};
    NormalizeObjectAnchor(c);
    i32 v[8];
    for (i32 k = 0; k < 2; ++k) {
        v[4 * k] = c[k].column.index;
        v[4 * k + 1] = MulDivRound(c[k].column.fraction, ColumnPixels(book, sheet, c[k].column.index), 1024);
        v[4 * k + 2] = c[k].row.index;
        v[4 * k + 3] = MulDivRound(c[k].row.fraction, RowPixels(g, c[k].row.index), 256);
    }
    PartWriteAscii(w, "<x:Anchor>");
    for (i32 k = 0; k < 8; ++k) {
        if (k > 0) PartWriteAscii(w, ", ");
        PartWriteInt(w, v[k]);
    }
    PartWriteAscii(w, "</x:Anchor>");
}

// The text of a box: one div, lines as breaks.
void WriteTextbox(ZipWriter* w, const char16_t* text, const char* align) {
    PartWriteAscii(w, "<v:textbox style=\"mso-direction-alt:auto\"><div style=\"text-align:");
    PartWriteAscii(w, align);
    PartWriteAscii(w, "\">");
    if (text != nullptr && text[0] != 0) {
        PartWriteAscii(w, "<font face=\"Tahoma\" size=\"160\" color=\"auto\">");
        for (const char16_t* p = text; *p != 0; ++p) {
            if (*p == u'\r' && p[1] == u'\n') continue;
            if (*p == u'\n')
                PartWriteAscii(w, "<br/>");
            else
                PartWriteEscapedChar(w, *p);
        }
        PartWriteAscii(w, "</font>");
    }
    PartWriteAscii(w, "</div></v:textbox>");
}

} // namespace

namespace {

// The style of a shape: its place and size in points from its rectangle
// in screen pixels, and its stacking order.
void WriteShapeStyle(ZipWriter* w, const DrawingObject* o, i32 order, const char* suffix) {
    const RECT& r = o->rect;
    const double dx = ScreenDpiX > 0 ? ScreenDpiX : 96, dy = ScreenDpiY > 0 ? ScreenDpiY : 96;
    const double width = r.right - r.left - 1, height = r.bottom - r.top - 1;
    PartWriteAscii(w, " style='position:absolute;margin-left:");
    PartWriteNumber(w, (r.left + 1) * 72.0 / dx);
    PartWriteAscii(w, "pt;margin-top:");
    PartWriteNumber(w, (r.top + 1) * 72.0 / dy);
    PartWriteAscii(w, "pt;width:");
    PartWriteNumber(w, (width > 0 ? width : 0) * 72.0 / dx);
    PartWriteAscii(w, "pt;height:");
    PartWriteNumber(w, (height > 0 ? height : 0) * 72.0 / dy);
    PartWriteAscii(w, "pt;z-index:");
    PartWriteInt(w, order);
    PartWriteAscii(w, suffix);
    PartWriteAscii(w, "'");
}

// Placement as the VML elements say it: both for an object that neither
// moves nor sizes with its cells, SizeWithCells alone for one that moves
// but keeps its size, none for one that does both.
void WritePlacement(ZipWriter* w, const DrawingObject* o) {
    if (o->placement == PlaceFixed) PartWriteAscii(w, "<x:MoveWithCells/>");
    if (o->placement == PlaceFixed || o->placement == PlaceMoveOnly) PartWriteAscii(w, "<x:SizeWithCells/>");
}

// The text box of the captions of check boxes, option buttons, labels and
// group boxes: one Tahoma 8 font, lines as breaks.
void WritePlainTextbox(ZipWriter* w, const char16_t* text) {
    PartWriteAscii(w, "<v:textbox o:singleclick=\"f\"><div style='text-align:left'>"
                      "<font face=\"Tahoma\" size=\"160\" color=\"auto\">");
    for (const char16_t* p = text; p != nullptr && *p != 0; ++p) {
        if (*p == u'\r' && p[1] == u'\n') continue;
        if (*p == u'\n')
            PartWriteAscii(w, "<br/>");
        else
            PartWriteEscapedChar(w, *p);
    }
    PartWriteAscii(w, "</font></div></v:textbox>");
}

// A button's text with its runs, each in its font's face, size, colour and
// styles.
void WriteButtonTextbox(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    PartWriteAscii(w, "<v:textbox o:singleclick=\"f\"><div style='text-align:center'>");
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    const i32 n = o->text != nullptr ? i32(wcslen(o->text)) : 0;
    std::vector<TextRun> list;
    if (runs.count == 0 || runs.data[0]->position > 0) list.push_back(TextRun{0, o->fontIndex});
    for (i32 i = 0; i < runs.count; ++i) list.push_back(*runs.data[i]);
    TextRunArrayClear(&runs, 1);
    for (size_t i = 0; i < list.size(); ++i) {
        const i32 from = list[i].position < 0 ? 0 : list[i].position;
        const i32 to = i + 1 < list.size() ? list[i + 1].position : n;
        const Font* f = book != nullptr && list[i].font >= 0 && list[i].font < book->fonts.count
                            ? book->fonts.data[list[i].font]
                            : nullptr;
        PartWriteAscii(w, "<font face=\"");
        PartWriteAttrEscapedValue(w, f != nullptr && f->faceName != nullptr ? f->faceName : u"Tahoma");
        PartWriteAscii(w, "\" size=\"");
        PartWriteInt(w, f != nullptr ? f->height : 160);
        if (f == nullptr || f->colour == FontColourAuto || f->colour >= u32(PaletteSize)) {
            PartWriteAscii(w, "\" color=\"auto\">");
        } else {
            PartWriteAscii(w, "\" color=\"#");
            PartWriteRgbHex(w, book->palette[f->colour]);
            PartWriteAscii(w, "\">");
        }
        const bool bold = f != nullptr && IsFontBold(f), italic = f != nullptr && IsFontItalic(f);
        const bool under = f != nullptr && f->underline != 0, struck = f != nullptr && (f->style & FontStyleStrikeout);
        if (bold) PartWriteAscii(w, "<b>");
        if (italic) PartWriteAscii(w, "<i>");
        if (under) PartWriteAscii(w, "<u>");
        if (struck) PartWriteAscii(w, "<s>");
        for (i32 k = from; k < to && k < n; ++k) {
            if (o->text[k] == u'\r' && k + 1 < n && o->text[k + 1] == u'\n') continue;
            if (o->text[k] == u'\n')
                PartWriteAscii(w, "<br/>");
            else
                PartWriteEscapedChar(w, o->text[k]);
        }
        if (struck) PartWriteAscii(w, "</s>");
        if (under) PartWriteAscii(w, "</u>");
        if (italic) PartWriteAscii(w, "</i>");
        if (bold) PartWriteAscii(w, "</b>");
        PartWriteAscii(w, "</font>");
    }
    PartWriteAscii(w, "</div></v:textbox>");
}

// The fill of a check box or option button: the four colours VML names by
// name, else the window colour; unfilled, white.
void WriteCheckFill(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    if (!ShapeHasFill(o)) {
        PartWriteAscii(w, " filled=\"f\" fillcolor=\"white [9]\"");
        return;
    }
    const i32 c = GetShapeFillColor(o);
    static const struct {
        COLORREF rgb;
        const char* name;
    } kNamed[] = {{RGB(0, 0, 0), "black"}, {RGB(255, 255, 255), "white"}, {RGB(255, 0, 0), "red"}, {RGB(0, 0, 255), "blue"}};
    if (book != nullptr && c >= 0 && c < 64)
        for (const auto& k : kNamed)
            if (book->palette[c] == k.rgb) {
                PartWriteAscii(w, " fillcolor=\"");
                PartWriteAscii(w, k.name);
                PartWriteAscii(w, " [");
                PartWriteInt(w, c);
                PartWriteAscii(w, "]\"");
                return;
            }
    PartWriteAscii(w, " fillcolor=\"window [65]\"");
}

void WriteControlValues(ZipWriter* w, const DrawingObject* o) {
    WriteValue(w, "Val", o->value);
    WriteValue(w, "Min", o->minValue);
    WriteValue(w, "Max", o->maxValue);
    WriteValue(w, "Inc", o->objectType == ObjListBox || o->objectType == ObjDropDown ? 1 : o->increment);
    WriteValue(w, "Page", o->objectType == ObjListBox ? 8 : o->pageChange);
}

// One control's shape: its attributes, children and client data by type.
struct ControlWrite {
    ZipWriter* w;
    i32 book;
    const Workbook* wb;
    const SheetGrid* g;
    i32 sheet;
    i32 index;
};

void WriteControl(const ControlWrite& c, const DrawingObject* o) {
    ZipWriter* w = c.w;
    const i32 t = o->objectType;
    const char* lockRotation = "<o:lock v:ext=\"edit\" rotation=\"t\"/>";
    const char* lockText = "<o:lock v:ext=\"edit\" rotation=\"t\" text=\"t\"/>";
    switch (t) {
        case ObjButton:
            if (o->formulas[0].tokenBytes > 0) PartWriteAscii(w, " o:button=\"t\"");
            PartWriteAscii(w, " fillcolor=\"buttonFace [67]\" strokecolor=\"windowText [64]\" o:insetmode=\"auto\">"
                              "<v:fill color2=\"buttonFace [67]\" o:detectmouseclick=\"t\"/>");
            PartWriteAscii(w, lockRotation);
            WriteButtonTextbox(w, c.wb, o);
            break;
        case ObjCheckBox:
        case ObjOptionButton:
            WriteCheckFill(w, c.wb, o);
            PartWriteAscii(w, " stroked=\"f\" strokecolor=\"windowText [64]\" o:insetmode=\"auto\">"
                              "<v:path shadowok=\"t\" strokeok=\"t\" fillok=\"t\"/>");
            PartWriteAscii(w, lockRotation);
            WritePlainTextbox(w, o->text);
            break;
        case ObjLabel:
            PartWriteAscii(w, " filled=\"f\" fillcolor=\"window [65]\" stroked=\"f\" strokecolor=\"windowText [64]\""
                              " o:insetmode=\"auto\">");
            PartWriteAscii(w, lockRotation);
            WritePlainTextbox(w, o->text);
            break;
        case ObjGroupBox:
            PartWriteAscii(w, " filled=\"f\" strokecolor=\"windowText [64]\" o:insetmode=\"auto\">");
            PartWriteAscii(w, lockRotation);
            WritePlainTextbox(w, o->text);
            break;
        case ObjSpinner:
        case ObjScrollBar:
            PartWriteAscii(w, " strokecolor=\"windowText [64]\" o:insetmode=\"auto\">");
            PartWriteAscii(w, lockText);
            break;
        default: // list box, drop-down
            PartWriteAscii(w, " stroked=\"f\" strokecolor=\"windowText [64]\" o:insetmode=\"auto\">");
            PartWriteAscii(w, lockText);
            break;
    }
    PartWriteAscii(w, "<x:ClientData ObjectType=\"");
    PartWriteText(w, NameOfKind(t));
    PartWriteAscii(w, "\">");
    if (t != ObjLabel && t != ObjSpinner) WritePlacement(w, o);
    WriteAnchor(w, c.book, c.sheet, c.g, o);
    switch (t) {
        case ObjButton:
            if (!IsObjectPrintable(o)) PartWriteAscii(w, "<x:PrintObject>False</x:PrintObject>");
            PartWriteAscii(w, "<x:AutoFill>False</x:AutoFill>");
            WriteFormula(w, "FmlaMacro", c.book, &o->formulas[0]);
            PartWriteAscii(w, "<x:TextHAlign>Center</x:TextHAlign><x:TextVAlign>Center</x:TextVAlign>");
            break;
        case ObjCheckBox:
        case ObjOptionButton:
            PartWriteAscii(w, "<x:AutoFill>False</x:AutoFill><x:AutoLine>False</x:AutoLine>"
                              "<x:TextVAlign>Center</x:TextVAlign>");
            if (o->value != 0) WriteValue(w, "Checked", o->value);
            WriteFormula(w, "FmlaLink", c.book, &o->formulas[1]);
            if (o->noThreeD) PartWriteAscii(w, "<x:NoThreeD/>");
            if (t == ObjOptionButton && OptionButtonGroupOf(&c.g->drawingObjects, c.index) != -2)
                PartWriteAscii(w, "<x:FirstButton/>");
            break;
        case ObjLabel: PartWriteAscii(w, "<x:AutoFill>False</x:AutoFill><x:AutoLine>False</x:AutoLine>"); break;
        case ObjSpinner:
        case ObjScrollBar:
            WriteFormula(w, "FmlaLink", c.book, &o->formulas[1]);
            WriteControlValues(w, o);
            if (t == ObjScrollBar && o->horizontal) PartWriteAscii(w, "<x:Horiz/>");
            PartWriteAscii(w, "<x:Dx>16</x:Dx>");
            if (o->noThreeD) PartWriteAscii(w, "<x:NoThreeD/>");
            break;
        case ObjGroupBox:
            PartWriteAscii(w, "<x:AutoFill>False</x:AutoFill>");
            if (o->noThreeD) PartWriteAscii(w, "<x:NoThreeD/>");
            break;
        default: // list box, drop-down
            PartWriteAscii(w, "<x:AutoLine>False</x:AutoLine>");
            WriteFormula(w, "FmlaLink", c.book, &o->formulas[1]);
            WriteControlValues(w, o);
            PartWriteAscii(w, "<x:Dx>22</x:Dx>");
            WriteFormula(w, "FmlaRange", c.book, &o->formulas[2]);
            WriteValue(w, "Sel", o->selection);
            if (o->noThreeD) PartWriteAscii(w, "<x:NoThreeD2/>");
            PartWriteAscii(w, "<x:SelType>Single</x:SelType><x:LCT>Normal</x:LCT>");
            if (t == ObjDropDown) {
                PartWriteAscii(w, "<x:DropStyle>Combo</x:DropStyle>");
                WriteValue(w, "DropLines", o->dropLines);
            }
            break;
    }
    PartWriteAscii(w, "</x:ClientData></v:shape>\n");
}

// A colour attribute: an RGB value as "#rrggbb"; a palette entry, or a
// window colour past the palette, as the colour it shows followed by its
// index ("#ffffe1 [80]"), which brings the entry back.
void WriteVmlColour(ZipWriter* w, const Workbook* book, const char* name, u32 value, COLORREF automatic) {
    const u32 index = value - 0x08000000u;
    const i32 indexed = value >= 0x08000000u && index <= 0xFF;
    COLORREF rgb = indexed ? automatic : value & 0xFFFFFF;
    if (indexed && book != nullptr && index < u32(PaletteSize)) rgb = book->palette[index];
    if (indexed && index == PaletteInfoBackground) rgb = RGB(255, 255, 225);
    char text[24];
    snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(GetRValue(rgb)), unsigned(GetGValue(rgb)),
             unsigned(GetBValue(rgb)));
    if (indexed) snprintf(text + 7, sizeof text - 7, " [%u]", unsigned(index));
    PartWriteAttr(w, name, text);
}

// A comment box with its colours (fill, back colour, outline), its
// placement and whether it prints.
void WriteNoteShape(ZipWriter* w, i32 book, i32 sheet, const SheetGrid* g, const DrawingObject* o) {
    const i32 hidden = IsDrawingObjectHidden(o);
    const Workbook* wb = BookAt(book);
    WriteVmlColour(w, wb, "fillcolor", GetShapeFillValue(o), RGB(255, 255, 255));
    if (!ShapeHasFill(o)) PartWriteAscii(w, " filled=\"f\"");
    u32 line = 0, back = 0;
    if (GetShapeProp(o, PropLineColor, &line)) WriteVmlColour(w, wb, "strokecolor", line, 0);
    if (!ShapeHasLine(o)) PartWriteAscii(w, " stroked=\"f\"");
    PartWriteAscii(w, " o:insetmode=\"auto\"><v:fill");
    if (GetShapeProp(o, PropFillBackColor, &back)) WriteVmlColour(w, wb, "color2", back, RGB(255, 255, 255));
    PartWriteAscii(w, "/><v:shadow on=\"t\" color=\"black\" obscured=\"t\"/><v:path o:connecttype=\"none\"/>");
    WriteTextbox(w, o->text, "left");
    PartWriteAscii(w, "<x:ClientData ObjectType=\"Note\">");
    WritePlacement(w, o);
    WriteAnchor(w, book, sheet, g, o);
    if (!IsObjectPrintable(o)) PartWriteAscii(w, "<x:PrintObject>False</x:PrintObject>");
    PartWriteAscii(w, "<x:AutoFill>False</x:AutoFill>");
    WriteValue(w, "Row", o->noteRow);
    WriteValue(w, "Column", o->noteColumn);
    if (!hidden) PartWriteAscii(w, "<x:Visible/>");
    PartWriteAscii(w, "</x:ClientData></v:shape>\n");
}

} // namespace

void XlsxWriteVmlDrawing(XlsxSaveState* s, i32 sheet, i32 n) {
    const Workbook* book = BookAt(s->book);
    const SheetGrid* g = book != nullptr ? SheetGridOf(book->sheets.data[sheet]) : nullptr;
    if (g == nullptr) return;
    ZipWriter* w = &s->zip;
    StrBuf name{};
    StrBufAppend(&name, u"xl/drawings/vmlDrawing");
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, u".vml");
    ZipBeginPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    PartWriteAscii(w,
                   "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                   "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n");
    // The blocks of shape ids the part's shapes take (XlsxVmlShapeId), the
    // ids the sheet's control list, its ctrlProps parts and its drawing
    // part name too.
    PartWriteAscii(w, "<o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" data=\"");
    for (i32 b = 0; b < s->sheetVmlBlockCount; ++b) {
        if (b > 0) PartWriteAscii(w, ",");
        PartWriteInt(w, s->sheetVmlBlock + b);
    }
    PartWriteAscii(w, "\"/></o:shapelayout>\n");
    i32 noteType = 0, controlType = 0, k = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        const i32 note = o->objectType == ObjComment;
        if (note && !noteType) {
            noteType = 1;
            PartWriteAscii(w, "<v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" o:spt=\"202\" "
                              "path=\"m,l,21600r21600,l21600,xe\"><v:stroke joinstyle=\"miter\"/>"
                              "<v:path gradientshapeok=\"t\" o:connecttype=\"rect\"/></v:shapetype>\n");
        } else if (!note && !controlType) {
            controlType = 1;
            PartWriteAscii(w, "<v:shapetype id=\"_x0000_t201\" coordsize=\"21600,21600\" o:spt=\"201\" "
                              "path=\"m,l,21600r21600,l21600,xe\"><v:stroke joinstyle=\"miter\"/>"
                              "<v:path shadowok=\"f\" o:extrusionok=\"f\" strokeok=\"f\" fillok=\"f\" "
                              "o:connecttype=\"rect\"/><o:lock v:ext=\"edit\" shapetype=\"t\"/></v:shapetype>\n");
        }
        if (!IsVmlObject(o)) continue;
        ++k;
        PartWriteAscii(w, "<v:shape id=\"_x0000_s");
        PartWriteInt(w, XlsxVmlShapeId(s, k));
        PartWriteAscii(w, note ? "\" type=\"#_x0000_t202\"" : "\" type=\"#_x0000_t201\"");
        const i32 t = o->objectType;
        const bool tight = t == ObjButton || t == ObjCheckBox || t == ObjOptionButton || t == ObjLabel || t == ObjGroupBox;
        WriteShapeStyle(w, o, i + 1,
                        note ? (IsDrawingObjectHidden(o) ? ";visibility:hidden" : ";visibility:visible")
                        : tight ? ";mso-wrap-style:tight"
                                : "");
        if (note)
            WriteNoteShape(w, s->book, sheet, g, o);
        else
            WriteControl({w, s->book, book, g, sheet, i}, o);
    }
    PartWriteAscii(w, "</xml>\n");
    ZipEndPart(w);
}
