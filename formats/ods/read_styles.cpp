// The style records of an OpenDocument read: page layouts, master pages and
// cell styles of styles.xml, the automatic styles of content.xml, and the
// conversion of a cell style into a CellFormat of the workbook, made once
// per style when a cell, a column or a covered cell first names it.
//
// A style keeps its property texts as written; they are interpreted only
// when the style is converted.  Lists are searched by name, first match.
#include "formats/ods/odsread.h"

#include "formats/ods/odsformat.h"
#include "foundation/memory.h"
#include "model/lexer_number.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Zeroed memory cannot say "not converted yet", because 0 is a real format index; so formatIndex
// starts at -1, which OdsStyleFormatIndex tests. Null when the allocation fails.
OdsStyle* NewOdsStyle() {
    OdsStyle* s = nullptr;
    if (!AllocZeroed(&s, sizeof(OdsStyle))) return nullptr;
    s->formatIndex = -1;
    return s;
}

// The style owns its name, texts and the three map arrays, so they go before the block that holds
// them. Callers test their pointer after this call, so the slot must end up null. An empty slot is
// left alone.
void FreeOdsStyle(OdsStyle** slot) {
    OdsStyle* s = *slot;
    if (s == nullptr) return;
    StrArrayFree(&s->baseCells, 1);
    StrArrayFree(&s->applied, 1);
    StrArrayFree(&s->conditions, 1);
    for (char16_t*& f : s->fields) FreeBlock(&f);
    FreeBlock(&s->parent);
    FreeBlock(&s->displayName);
    FreeBlock(&s->name);
    FreeBlock(slot);
}

// The pointer starts as null and callers test the result, so a failed allocation shows only as a
// null return.
OdsPageLayout* NewOdsPageLayout() {
    OdsPageLayout* p = nullptr;
    AllocZeroed(&p, sizeof(OdsPageLayout));
    return p;
}

// Frees the property texts and the name while the record can still be reached through the slot,
// and the record last.
void FreeOdsPageLayout(OdsPageLayout** slot) {
    if (*slot == nullptr) return;
    for (char16_t*& f : (*slot)->fields) FreeBlock(&f);
    FreeBlock(&(*slot)->name);
    FreeBlock(slot);
}

OdsMasterPage* NewOdsMasterPage() {
    OdsMasterPage* m = nullptr;
    AllocZeroed(&m, sizeof(OdsMasterPage));
    return m;
}

void FreeOdsMasterPage(OdsMasterPage** slot) {
    if (*slot == nullptr) return;
    FreeBlock(&(*slot)->footer);
    FreeBlock(&(*slot)->header);
    FreeBlock(&(*slot)->pageLayout);
    FreeBlock(&(*slot)->name);
    FreeBlock(slot);
}

OdsTableStyle* NewOdsTableStyle() {
    OdsTableStyle* t = nullptr;
    AllocZeroed(&t, sizeof(OdsTableStyle));
    return t;
}

void FreeOdsTableStyle(OdsTableStyle** slot) {
    if (*slot == nullptr) return;
    FreeBlock(&(*slot)->masterPage);
    FreeBlock(&(*slot)->name);
    FreeBlock(slot);
}

OdsLineStyle* NewOdsLineStyle() {
    OdsLineStyle* l = nullptr;
    AllocZeroed(&l, sizeof(OdsLineStyle));
    return l;
}

void FreeOdsLineStyle(OdsLineStyle** slot) {
    if (*slot == nullptr) return;
    FreeBlock(&(*slot)->name);
    FreeBlock(slot);
}

namespace {

// Which property element an attribute belongs to.
enum : u32 { InParagraph = 1, InCell = 2, InText = 4 };

// One attribute name, the property element it counts in and the style field it fills. The element
// bit matters because a name can occur in several property elements: "background-color" is taken
// from the cell properties but not from the text properties.
struct PropertyAttr {
    const char16_t* name; // local name, sorted
    u32 element;
    i32 field;
};
// clang-format off
constexpr PropertyAttr kPropertyAttrs[] = {
    {u"background-color", InCell, OdsBackground},
    {u"border", InCell, OdsBorder},
    {u"border-bottom", InCell, OdsBorderBottom},
    {u"border-left", InCell, OdsBorderLeft},
    {u"border-right", InCell, OdsBorderRight},
    {u"border-top", InCell, OdsBorderTop},
    {u"cell-protect", InCell, OdsCellProtect},
    {u"color", InText, OdsColour},
    {u"font-name", InText, OdsFontName},
    {u"font-size", InText, OdsFontSize},
    {u"font-style", InText, OdsFontStyle},
    {u"font-weight", InText, OdsFontWeight},
    {u"rotation-angle", InCell, OdsRotation},
    {u"text-align", InParagraph, OdsTextAlign},
    {u"text-line-through-style", InText, OdsLineThrough},
    {u"text-underline-style", InText, OdsUnderline},
    {u"vertical-align", InCell, OdsVerticalAlign},
    {u"wrap-option", InCell, OdsWrap},
};
// clang-format on
constexpr i32 kPropertyAttrCount = sizeof kPropertyAttrs / sizeof kPropertyAttrs[0];

// Binary search by wcscmp, so kPropertyAttrs must stay in code-unit order; an entry out of place
// would silently not be found. With 18 entries "border" is met by way of entries 8 ("font-name"),
// 3 ("border-left") and 1. Returns -1 for an unlisted name.
i32 FindPropertyAttr(const char16_t* name) {
    i32 lo = 0, hi = kPropertyAttrCount - 1;
    while (lo <= hi) {
        i32 mid = (lo + hi) / 2;
        i32 c = wcscmp(kPropertyAttrs[mid].name, name);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// The reader must stand on the start tag of a property element, and element is the bit of that
// element. In text properties "background-color" is found in the table, but InCell & InText is 0
// and it is passed over.
void ReadPropertyAttrs(const XmlReader* r, OdsStyle* s, u32 element) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        i32 k = FindPropertyAttr(XmlAttrName(r, i));
        if (k < 0 || (kPropertyAttrs[k].element & element) == 0) continue;
        // A property given again replaces the earlier value.
        FreeBlock(&s->fields[kPropertyAttrs[k].field]);
        SetWideString(&s->fields[kPropertyAttrs[k].field], XmlAttrValue(r, i));
    }
}

// The three arrays run in parallel: entry i of each belongs to the same map. An absent attribute
// is therefore stored as an empty string, since leaving it out would shift the later maps of that
// array.
void ReadMap(const XmlReader* r, OdsStyle* s) {
    const char16_t* c = OdsAttr(r, u"condition");
    const char16_t* a = OdsAttr(r, u"apply-style-name");
    const char16_t* b = OdsAttr(r, u"base-cell-address");
    StrArrayAppendCopy(&s->conditions, c != nullptr ? c : u"");
    StrArrayAppendCopy(&s->applied, a != nullptr ? a : u"");
    StrArrayAppendCopy(&s->baseCells, b != nullptr ? b : u"");
}

// The children of a cell style up to the end of its style:style; maps are
// taken only from automatic styles.
void ReadCellStyleChildren(XmlReader* r, OdsStyle* s, i32 withMaps) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        // This test is the loop's only way out, and it leaves the reader on the style's end tag,
        // from where the caller's loop goes on.
        if (OdsIsEndOf(r, kind, u"style")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"paragraph-properties"))
            ReadPropertyAttrs(r, s, InParagraph);
        else if (OdsNameIs(name, u"table-cell-properties"))
            ReadPropertyAttrs(r, s, InCell);
        else if (OdsNameIs(name, u"text-properties"))
            ReadPropertyAttrs(r, s, InText);
        else if (withMaps && OdsNameIs(name, u"map"))
            ReadMap(r, s);
    }
}

// Expects the reader on the style's start tag. The style joins the list before its texts are set,
// so the list owns it from then on and only a failed append has to free it here. The data style is
// an attribute of the style element itself, which is why it is read here and not through
// kPropertyAttrs.
OdsStyle* AddCellStyle(OdsRead* rd, const XmlReader* r) {
    OdsStyle* s = NewOdsStyle();
    if (s == nullptr) return nullptr;
    if (!OdsStyleArrayAppend(&rd->cellStyles, s)) {
        FreeOdsStyle(&s);
        return nullptr;
    }
    SetWideString(&s->name, OdsAttr(r, u"name"));
    SetWideString(&s->displayName, OdsAttr(r, u"display-name"));
    SetWideString(&s->parent, OdsAttr(r, u"parent-style-name"));
    SetWideString(&s->fields[OdsDataStyle], OdsAttr(r, u"data-style-name"));
    return s;
}

// Reads one page layout up to its end tag. The position of a name in kNames is also its index in
// fields, so the names must be sorted for the search and at the same time follow the order of the
// page property constants.
void ReadPageLayout(OdsRead* rd) {
    static const char16_t* const kNames[] = {
        u"first-page-number", u"margin-bottom", u"margin-left", u"margin-right",      u"margin-top",
        u"page-height",       u"page-width",    u"print",       u"print-orientation", u"print-page-order",
        u"scale-to",          u"scale-to-X",    u"scale-to-Y",  u"scale-to-pages",    u"table-centering"};
    // This compares only the number of names with the number of constants; their order has to be
    // kept by hand.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == OdsPagePropertyCount);
    XmlReader* r = rd->xml;
    OdsPageLayout* p = NewOdsPageLayout();
    // Without a record the loop below still runs, storing nothing, so that the reader ends up
    // behind the layout either way.
    if (p != nullptr && !OdsPageLayoutArrayAppend(&rd->pageLayouts, p)) FreeOdsPageLayout(&p);
    if (p != nullptr) SetWideString(&p->name, OdsAttr(r, u"name"));
    i32 part = 0; // 1 inside the header's style, 2 inside the footer's
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"page-layout")) return;
        // Leaving either style clears part, so header-footer-properties count only while the
        // reader is inside a header's or footer's style.
        if (kind == XmlKindEndTag &&
            (OdsNameIs(XmlNodeName(r), u"header-style") || OdsNameIs(XmlNodeName(r), u"footer-style")))
            part = 0;
        if (kind != XmlKindStartTag || p == nullptr) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"header-style")) part = 1;
        if (OdsNameIs(name, u"footer-style")) part = 2;
        if (part != 0 && OdsNameIs(name, u"header-footer-properties")) {
            // Two neighbouring fields are filled from base: the least height, then the margin on
            // the side facing the sheet, which is the bottom one for a header and the top one for
            // a footer. The margin constants must directly follow their height constants.
            const i32 base = part == 1 ? OdsHeaderMinHeight : OdsFooterMinHeight;
            FreeBlock(&p->fields[base]);
            FreeBlock(&p->fields[base + 1]);
            SetWideString(&p->fields[base], OdsAttr(r, u"min-height"));
            SetWideString(&p->fields[base + 1], OdsAttr(r, part == 1 ? u"margin-bottom" : u"margin-top"));
            continue;
        }
        if (!OdsNameIs(name, u"page-layout-properties")) continue;
        for (i32 i = 0; i < XmlAttrCount(r); ++i) {
            i32 k = FindSortedName(kNames, OdsPagePropertyCount, XmlAttrName(r, i));
            if (k < 0) continue;
            // As with cell properties, the earlier text is freed first, so a repeated property
            // takes the last value.
            FreeBlock(&p->fields[k]);
            SetWideString(&p->fields[k], XmlAttrValue(r, i));
        }
    }
}

// Takes only the attributes of the start tag. The header and footer elements inside the master
// page reach the loop of OdsReadStyles as start tags of their own.
void AddMasterPage(OdsRead* rd) {
    OdsMasterPage* m = NewOdsMasterPage();
    if (m == nullptr) return;
    if (!OdsMasterPageArrayAppend(&rd->masterPages, m)) {
        FreeOdsMasterPage(&m);
        return;
    }
    SetWideString(&m->name, OdsAttr(rd->xml, u"name"));
    SetWideString(&m->pageLayout, OdsAttr(rd->xml, u"page-layout-name"));
}

// Serves both the column and the row list. The list owns the record once it is appended; null
// means that nothing was added.
OdsLineStyle* AddLineStyle(OdsLineStyleArray* list, const char16_t* name) {
    OdsLineStyle* l = NewOdsLineStyle();
    if (l == nullptr) return nullptr;
    if (!OdsLineStyleArrayAppend(list, l)) {
        FreeOdsLineStyle(&l);
        return nullptr;
    }
    SetWideString(&l->name, name);
    return l;
}

// A column width in the model's units: the length in pixels of the screen,
// one pixel added for the grid line, over the digit width.
i32 ColumnUnitsOfLength(const OdsRead* rd, const char16_t* text) {
    // OdsParseLength gives inches here, and 0.5 rounds to the nearest pixel. At 96 pixels to the
    // inch and a digit width of 7, one inch gives 96 pixels, then 97 * 256 / 7 = 3547 units. The
    // bounds of 0 and 4000 pixels also keep the product below well inside an i32.
    double px = OdsParseLength(text) * ScreenDpiX + 0.5;
    if (px < 0) px = 0;
    if (px > 4000) px = 4000;
    const Workbook* b = BookAt(rd->book);
    // Without a workbook, or before its digit width is known, 7 pixels are assumed; this also
    // keeps the division from meeting a zero.
    i32 digit = b == nullptr || b->digitWidth == 0 ? 7 : i32(b->digitWidth);
    return (i32(px) + 1) * 256 / digit;
}

// There are 1440 twips to the inch, so half an inch gives 720. Negative lengths become 0 and the
// greatest height is 8190 twips, or 409.5 points.
i32 TwipsOfLength(const char16_t* text) {
    double twips = OdsParseLength(text) * 1440 + 0.5;
    if (twips < 0) twips = 0;
    if (twips > 8190) twips = 8190;
    return i32(twips);
}

// The constant name of a header or footer of left or first pages, or null.
const char16_t* OtherPagesText(const char16_t* name) {
    // The result is the literal and not the argument, so it stays valid after the reader has moved
    // on to other tokens.
    for (const char16_t* n : {u"footer-first", u"footer-left", u"header-first", u"header-left"})
        if (OdsNameIs(name, n)) return n;
    return nullptr;
}

// The files' "Default" cell style is what a cell without a style of its own
// shows, as format 0 is here: format 0 takes its look, so that cells,
// columns and rows of that style need no format of their own (and rows
// formatted over columns of that style show through them).
void AdoptDefaultCellStyle(OdsRead* rd) {
    Workbook* book = BookAt(rd->book);
    OdsStyle* s = OdsFindStyle(&rd->cellStyles, u"Default");
    if (book == nullptr || s == nullptr || book->cellFormats.count == 0) return;
    // The style is converted like any other first, which may add a format. If it comes out as
    // format 5, format 5 is copied over format 0 and the style is then set to answer 0, so later
    // lookups never see 5.
    const i32 index = OdsStyleFormatIndex(rd, u"Default");
    if (index > 0) CopyCellFormat(book->cellFormats.data[0], book->cellFormats.data[index]);
    s->formatIndex = 0;
}

} // namespace

// A package without styles.xml is left at once, and format 0 then keeps the look it had.
void OdsReadStyles(OdsRead* rd) {
    if (!ZipOpenPart(rd->zip, u"styles.xml")) return;
    XmlReader* r = rd->xml;
    XmlReaderInit(r, rd->zip->data, i32(rd->zip->size), 0);
    // 1 automatic styles, 2 master styles, 3 common styles.
    i32 container = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        const char16_t* name = XmlNodeName(r);
        if (kind == XmlKindEndTag) {
            // Leaving a container clears the state, so elements between containers match none of
            // the branches below that depend on it.
            if (OdsNameIs(name, u"automatic-styles") || OdsNameIs(name, u"master-styles") || OdsNameIs(name, u"styles"))
                container = 0;
            continue;
        }
        if (kind != XmlKindStartTag) continue;
        // Each kind of element counts only in its own container; a style among the automatic
        // styles of this part is passed over, for instance. The branches that read children move
        // the same reader forward, so this loop goes on behind them.
        if (OdsNameIs(name, u"automatic-styles"))
            container = 1;
        else if (OdsNameIs(name, u"master-styles"))
            container = 2;
        else if (OdsNameIs(name, u"styles"))
            container = 3;
        else if (container == 1 && OdsNameIs(name, u"page-layout"))
            ReadPageLayout(rd);
        else if (container == 2 && OdsNameIs(name, u"master-page"))
            AddMasterPage(rd);
        else if (container == 2 && (OdsNameIs(name, u"header") || OdsNameIs(name, u"footer")))
            OdsReadHeaderFooter(rd, OdsNameIs(name, u"footer"));
        else if (container == 2 && OtherPagesText(name) != nullptr)
            OdsPassOverPageText(rd, OtherPagesText(name));
        else if (container == 3 && OdsIsNumberStyleElement(name))
            OdsReadNumberStyle(rd, name, 1);
        else if (container == 3 && OdsNameIs(name, u"style")) {
            OdsStyle* s = AddCellStyle(rd, r);
            if (s != nullptr) ReadCellStyleChildren(r, s, 0);
        }
    }
    ZipClosePart(rd->zip);
    // This must wait until the whole part is read: converting "Default" looks up its parents and
    // its number style, which may stand anywhere in the common styles.
    AdoptDefaultCellStyle(rd);
}

// Expects the reader inside the automatic-styles element of a part that is already open, and stops
// at its end tag. Each family handled here goes to a list of its own, so the same name may be used
// in several families.
void OdsReadAutomaticStyles(OdsRead* rd) {
    XmlReader* r = rd->xml;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"automatic-styles")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsIsNumberStyleElement(name)) {
            OdsReadNumberStyle(rd, name, 0);
            continue;
        }
        if (!OdsNameIs(name, u"style")) continue;
        const char16_t* family = OdsAttr(r, u"family");
        if (family == nullptr) continue;
        if (OdsNameIs(family, u"table-cell")) {
            OdsStyle* s = AddCellStyle(rd, r);
            // Here the conditional maps are kept, unlike for the styles of styles.xml.
            if (s != nullptr) ReadCellStyleChildren(r, s, 1);
            continue;
        }
        if (OdsNameIs(family, u"graphic")) {
            OdsReadGraphicStyle(rd);
            continue;
        }
        // The fonts of drawing objects' paragraphs and spans.
        if (OdsNameIs(family, u"text") || OdsNameIs(family, u"paragraph")) {
            // These styles go to textStyles and not to cellStyles, and only their name and
            // properties are stored. No parent is recorded, so OdsTextStyleFont sees just what the
            // style itself says.
            OdsStyle* s = NewOdsStyle();
            if (s != nullptr && !OdsStyleArrayAppend(&rd->textStyles, s)) FreeOdsStyle(&s);
            if (s == nullptr) continue;
            SetWideString(&s->name, OdsAttr(r, u"name"));
            ReadCellStyleChildren(r, s, 0);
            continue;
        }
        const char16_t* styleName = OdsAttr(r, u"name");
        if (OdsNameIs(family, u"table")) {
            OdsTableStyle* t = NewOdsTableStyle();
            if (t != nullptr && !OdsTableStyleArrayAppend(&rd->tableStyles, t)) FreeOdsTableStyle(&t);
            if (t == nullptr) continue;
            SetWideString(&t->name, styleName);
            SetWideString(&t->masterPage, OdsAttr(r, u"master-page-name"));
            for (;;) {
                i32 k = XmlNextToken(r);
                if (OdsIsEndOf(r, k, u"style")) break;
                if (k != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"table-properties")) continue;
                const char16_t* display = OdsAttr(r, u"display");
                // hasDisplay tells a style that says nothing about display from one that says
                // false.
                if (display != nullptr) {
                    t->hasDisplay = 1;
                    t->display = XmlParseBool(display);
                }
            }
            continue;
        }
        // Columns and rows share the loop below; column picks the list, the property element, the
        // attribute names and the unit. Styles of other families are passed over.
        i32 column = OdsNameIs(family, u"table-column");
        if (!column && !OdsNameIs(family, u"table-row")) continue;
        OdsLineStyle* l = AddLineStyle(column ? &rd->columnStyles : &rd->rowStyles, styleName);
        for (;;) {
            i32 k = XmlNextToken(r);
            if (OdsIsEndOf(r, k, u"style")) break;
            // When the record could not be made, the loop still reads on to the end of the style.
            if (k != XmlKindStartTag || l == nullptr) continue;
            if (!OdsNameIs(XmlNodeName(r), column ? u"table-column-properties" : u"table-row-properties")) continue;
            const char16_t* size = OdsAttr(r, column ? u"column-width" : u"row-height");
            const char16_t* optimal = OdsAttr(r, column ? u"use-optimal-column-width" : u"use-optimal-row-height");
            if (size != nullptr) {
                l->hasSize = 1;
                // size has two units: a column's is in 256ths of a digit width, a row's in twips.
                // hasSize keeps a stated size of 0 apart from no size.
                l->size = column ? ColumnUnitsOfLength(rd, size) : TwipsOfLength(size);
            }
            if (optimal != nullptr) {
                l->hasOptimal = 1;
                l->optimal = XmlParseBool(optimal);
            }
        }
    }
}

// A linear search, so of two styles with the same name only the first is ever found. A null name
// finds nothing, and styles without a name are skipped.
OdsStyle* OdsFindStyle(const OdsStyleArray* list, const char16_t* name) {
    if (name == nullptr) return nullptr;
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->name != nullptr && OdsNameIs(list->data[i]->name, name)) return list->data[i];
    return nullptr;
}

namespace {

// 1 when the escaped style name stands for the shown name: each "_" and
// hexadecimal digits and "_" in it is the one character of that code.
i32 EscapedNameIs(const char16_t* escaped, const char16_t* shown) {
    const char16_t* e = escaped;
    const char16_t* t = shown;
    while (*e != 0) {
        u32 code = 0;
        i32 digits = 0;
        if (*e == u'_') {
            // At most six digits are read, so code stays within 24 bits and cannot overflow.
            // "Good_20_1" stands for "Good 1", as 20 is the hexadecimal code of a space. In "a_b"
            // no second "_" follows the digit, so the "_" is compared as itself.
            const char16_t* h = e + 1;
            for (; digits < 6 && OdsHexDigit(*h) >= 0; ++h, ++digits) code = code * 16 + u32(OdsHexDigit(*h));
            if (digits > 0 && *h == u'_' && code > 0 && code <= 0xFFFF) {
                // A code of 0 was ruled out above, so at the end of shown this never matches and t
                // cannot run past the terminator. An escape is not tried again as plain text:
                // "a_20_b" does not match itself here, but OdsFindStyleByShownName looks for the
                // exact name first.
                if (*t != char16_t(code)) return 0;
                e = h + 1, ++t;
                continue;
            }
        }
        if (*e != *t) return 0;
        ++e, ++t;
    }
    // The escaped name is used up; shown must end here too, or it is merely longer.
    return *t == 0;
}

} // namespace

// An exact match on the stored name anywhere in the list wins over a shown name. Empty names end
// after that first search.
OdsStyle* OdsFindStyleByShownName(const OdsStyleArray* list, const char16_t* name) {
    OdsStyle* s = OdsFindStyle(list, name);
    if (s != nullptr || name == nullptr || name[0] == 0) return s;
    for (i32 i = 0; i < list->count; ++i) {
        OdsStyle* c = list->data[i];
        // A display name, where there is one, decides alone; the stored name is unescaped only for
        // styles without one.
        const i32 shown = c->displayName != nullptr ? wcscmp(c->displayName, name) == 0
                                                    : c->name != nullptr && EscapedNameIs(c->name, name);
        if (shown) return c;
    }
    return nullptr;
}

// The remainder of a negative angle is negative in C++, hence the added 360: -30 becomes 330, then
// 450 - 330 = 120. Angles from 270 to 359 map to 180 down to 91.
i32 OdsRotationOfAngle(i32 angle) {
    angle %= 360;
    if (angle < 0) angle += 360;
    // Text turned clockwise: the format's angles below the horizontal.
    if (angle >= 270) return 450 - angle;
    return angle <= 180 ? angle : 0;
}

// Turns 91 to 180 back into 359 to 270, so 120 gives 330. 0 to 90 are the angle itself, and values
// above 180 give 0.
i32 OdsAngleOfRotation(u32 rotation) {
    if (rotation >= 91 && rotation <= 180) return i32(450 - rotation);
    return rotation <= 90 ? i32(rotation) : 0;
}

// Colours are not looked at, since a side of style 0 has no line and pattern 0 has no fill to show
// them.
i32 CellFormatHasFillOrBorder(const CellFormat* f) {
    return f->fillPattern != 0 || f->topStyle != 0 || f->bottomStyle != 0 || f->leftStyle != 0 || f->rightStyle != 0;
}

namespace {

// The font the text properties of a style give, Arial of 10 points where
// they say nothing.
i32 FontOfFields(const OdsRead* rd, Workbook* book, char16_t* const* p) {
    double points = 10;
    if (p[OdsFontSize] != nullptr) {
        // The last two characters are taken as the unit, so "12.5pt" parses "12.5". Text too
        // short, not a number, or not between 0 and 410 leaves the size at 10 points.
        i32 n = i32(wcslen(p[OdsFontSize]));
        double v = 0;
        if (n > 2 && ParseNumberSpan(p[OdsFontSize], 0, n - 2, &v, 0) && v > 0 && v < 410) points = v;
    }
    return FontArrayAddFace(
        &book->fonts,
        {.face = p[OdsFontName] != nullptr ? p[OdsFontName] : u"Arial",
         .bold = OdsIsBold(p[OdsFontWeight]),
         .italic = OdsIsItalic(p[OdsFontStyle]),
         .underline = u32(OdsIsUnderlined(p[OdsUnderline])),
         .strikeout = OdsIsSolid(p[OdsLineThrough]),
         .height = PointsToTwips(points),
         .colour = p[OdsColour] != nullptr ? u32(OdsParseColour(rd->book, p[OdsColour])) : FontColourAuto});
}

} // namespace

// Returns -1 when the style is unknown or sets none of the text properties, so that the caller can
// keep its own font; otherwise the properties left out get the defaults of FontOfFields.
i32 OdsTextStyleFont(OdsRead* rd, const char16_t* name) {
    const OdsStyle* s = name != nullptr ? OdsFindStyle(&rd->textStyles, name) : nullptr;
    Workbook* book = BookAt(rd->book);
    if (s == nullptr || book == nullptr) return -1;
    const i32 fields[] = {OdsColour,     OdsFontName,    OdsFontSize, OdsFontStyle,
                          OdsFontWeight, OdsLineThrough, OdsUnderline};
    i32 any = 0;
    for (i32 f : fields) any |= s->fields[f] != nullptr;
    return any ? FontOfFields(rd, book, s->fields) : -1;
}

// Converts a style on first use and remembers the index in the style. An unknown name or a missing
// workbook gives format 0. Inherited texts are written into the style's own fields, so after
// conversion the fields no longer tell what the file itself stated.
i32 OdsStyleFormatIndex(OdsRead* rd, const char16_t* name) {
    OdsStyle* s = OdsFindStyle(&rd->cellStyles, name);
    Workbook* book = BookAt(rd->book);
    if (s == nullptr || book == nullptr) return 0;
    if (s->formatIndex != -1) return s->formatIndex;
    // Inheritance: the nearest ancestor gives each text the style lacks; the
    // walk ends after as many steps as there are styles (a cycle).
    const OdsStyle* a = s;
    // Going outwards and filling only empty fields lets the nearest ancestor win: with no size in
    // the style, 12pt in its parent and 14pt in the grandparent, 12pt stays.
    for (i32 steps = 0; steps < rd->cellStyles.count && a->parent != nullptr; ++steps) {
        a = OdsFindStyle(&rd->cellStyles, a->parent);
        if (a == nullptr) break;
        for (i32 f = 0; f < OdsStyleFieldCount; ++f) {
            // A single side beats the "border" text further down, so a side inherited now would
            // override the border the style already has: a style with "none" would get its
            // parent's top line. The range test needs the four side constants to be adjacent, from
            // OdsBorderBottom to OdsBorderTop.
            if (f >= OdsBorderBottom && f <= OdsBorderTop && s->fields[OdsBorder] != nullptr) continue;
            if (s->fields[f] == nullptr && a->fields[f] != nullptr) SetWideString(&s->fields[f], a->fields[f]);
        }
    }
    char16_t** p = s->fields;
    CellFormat f;
    InitCellFormat(&f);
    f.patternColour = PaletteWindowText;
    f.backgroundColour = PaletteWindowBackground;
    const i32 font = FontOfFields(rd, book, p);
    f.font = font > 0 ? u32(font) : 0;
    const char16_t* code = OdsNumberStyleCode(&rd->numberStyles, p[OdsDataStyle]);
    if (code != nullptr) {
        // Only an index above 0 is taken over; otherwise the number format set by InitCellFormat
        // stays.
        i32 id = NumberFormatArrayIntern(&book->numberFormats, code);
        if (id > 0) f.numberFormat = u32(id);
    }
    if (p[OdsWrap] != nullptr && wcscmp(p[OdsWrap], u"wrap") == 0) EnableCellFormatWrapText(&f);
    // "none", "protected", "formula-hidden", "protected formula-hidden" or
    // "hidden-and-protected"; a style that says nothing is protected.
    if (const char16_t* protect = p[OdsCellProtect]) {
        // Searching for parts of the text covers the combined values: "hidden-and-protected" sets
        // both flags, "formula-hidden" only the second, and "none" unlocks the cell.
        const bool hidden = wcsstr(protect, u"hidden") != nullptr;
        SetCellFormatLocked(&f, wcsstr(protect, u"protected") != nullptr);
        SetCellFormatFormulaHidden(&f, hidden);
    }
    // "left" and "right", which files of left-to-right text also use, align
    // as start and end do.
    static const char16_t* const kAligns[] = {u"center", u"end", u"justify", u"left", u"right", u"start"};
    // Entry i belongs to name i of kAligns, so both lists change together, and the names must stay
    // sorted for FindSortedName. "right" is found at 4 and gives 3, the same as "end". An unknown
    // name leaves the alignment as it was.
    static const u32 kAlignValues[] = {2, 3, 5, 1, 3, 1};
    i32 k = p[OdsTextAlign] != nullptr ? FindSortedName(kAligns, 6, p[OdsTextAlign]) : -1;
    if (k >= 0) f.horizontalAlign = kAlignValues[k];
    static const char16_t* const kVAligns[] = {u"automatic", u"bottom", u"middle", u"top"};
    // "automatic" is treated as "bottom"; both give 2.
    static const u32 kVAlignValues[] = {2, 2, 1, 0};
    k = p[OdsVerticalAlign] != nullptr ? FindSortedName(kVAligns, 4, p[OdsVerticalAlign]) : -1;
    if (k >= 0) f.verticalAlign = kVAlignValues[k];
    if (p[OdsRotation] != nullptr) f.rotation = u32(OdsRotationOfAngle(XmlParseInt(p[OdsRotation])));
    if (p[OdsBackground] != nullptr && wcscmp(p[OdsBackground], u"transparent") != 0) {
        // With pattern 1 the style's colour goes into patternColour, not backgroundColour. An
        // absent or "transparent" background keeps the pair of window colours set above.
        f.fillPattern = 1;
        f.patternColour = u32(OdsParseColour(rd->book, p[OdsBackground]));
        f.backgroundColour = PaletteWindowText;
    }
    struct Side {
        i32 field;
        u32* style;
        u32* colour;
    };
    // Each entry ties a border field to the style and colour members of the local f, so the loop
    // fills f before it is interned below.
    const Side sides[] = {{OdsBorderTop, &f.topStyle, &f.topColour},
                          {OdsBorderBottom, &f.bottomStyle, &f.bottomColour},
                          {OdsBorderLeft, &f.leftStyle, &f.leftColour},
                          {OdsBorderRight, &f.rightStyle, &f.rightColour}};
    for (const Side& side : sides) {
        // The side's own text comes first, then the common "border" text. If neither is given, t
        // is null, and OdsBorderIsNone receives it before the style and colour are read from it.
        const char16_t* t = p[side.field] != nullptr ? p[side.field] : p[OdsBorder];
        if (OdsBorderIsNone(t)) continue;
        *side.style = u32(OdsBorderLineStyle(t));
        *side.colour = u32(OdsBorderColour(rd->book, t));
    }
    i32 index = CellFormatArrayIntern(&book->cellFormats, &f);
    // A failed intern is stored as 0 too, so the style is not converted again and its cells use
    // format 0.
    s->formatIndex = index > 0 ? index : 0;
    return s->formatIndex;
}
