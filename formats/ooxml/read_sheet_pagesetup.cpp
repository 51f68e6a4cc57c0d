// The page-setup elements of a worksheet part: margins, page setup, print
// options and the header text, into the sheet's page setup.
#include "formats/ooxml/xlsxread.h"

#include <cstring>

#include "foundation/memory.h"
#include "model/sheet.h"
#include "platform/wcrt.h"

// Takes the record whole or not at all: the six doubles need 48 bytes, and a shorter record leaves
// the sheet's margins as they were.
void XlsbReadPageMargins(const u8* p, u32 n, Sheet* sheet) {
    if (n < 48) return;
    SheetPageSetup* ps = &sheet->pageSetup;
    double* fields[] = {&ps->leftMargin,   &ps->rightMargin,  &ps->topMargin,
                        &ps->bottomMargin, &ps->headerMargin, &ps->footerMargin};
    // The order of fields is the record's order, so field i comes from byte 8 * i: topMargin, the
    // third, from bytes 16 to 23. The bytes are copied because p need not be aligned for a double.
    for (i32 i = 0; i < 6; ++i) memcpy(fields[i], p + 8 * i, 8);
}

// The record is eight 32-bit numbers and then 16 bits of flags, hence the 34 bytes; a shorter one
// changes nothing.
void XlsbReadPageSetup(const u8* p, u32 n, Sheet* sheet) {
    if (n < 34) return;
    SheetPageSetup* ps = &sheet->pageSetup;
    // Little-endian whatever the host. Each byte is widened to u32 before its shift, so a top byte
    // of 128 or more does not overflow a signed int.
    auto at = [p](u32 k) { return u32(p[k]) | (u32(p[k + 1]) << 8) | (u32(p[k + 2]) << 16) | (u32(p[k + 3]) << 24); };
    u32* fields[] = {&ps->paper,
                     &ps->scale,
                     &ps->horizontalResolution,
                     &ps->verticalResolution,
                     &ps->copies,
                     &ps->firstPageNumber,
                     &ps->fitWidth,
                     &ps->fitHeight};
    for (u32 i = 0; i < 8; ++i) *fields[i] = at(4 * i);
    // As an example, flags of 0x0802 have bits 1 and 11 set: landscape and fitToPages become 1 and
    // the other flag fields 0.
    const u32 flags = u32(p[32]) | (u32(p[33]) << 8);
    ps->pageOrder = flags & 1;
    ps->landscape = (flags >> 1) & 1;
    ps->blackAndWhite = (flags >> 3) & 1;
    ps->draft = (flags >> 4) & 1;
    // Bit 8 wins over bit 5: 0x0120 gives 1, 0x0020 alone gives 2. The numbers are those of
    // commentValues in XlsxReadPageSetup, 1 for atEnd and 2 for asDisplayed.
    ps->comments = (flags & 256) ? 1 : (flags & 32) ? 2 : 0;
    ps->useFirstPageNumber = (flags >> 7) & 1;
    // Two bits, 0 to 3, with the meanings of errorValues in XlsxReadPageSetup: 0x0600 gives 3, as
    // the name NA does there.
    ps->cellErrors = (flags >> 9) & 3;
    ps->fitToPages = (flags >> 11) & 1;
}

// The strings start after two bytes of flags, which are not used. The footer has no fixed place:
// it starts where the header's read left next, so the header must be read first.
void XlsbReadHeaderFooter(const u8* p, u32 n, Sheet* sheet) {
    if (n < 2) return;
    u32 next = 2;
    char16_t* header = XlsbReadWideString(p, n, next, &next);
    char16_t* footer = XlsbReadWideString(p, n, next, nullptr);
    if (header != nullptr) XlsxSetText(&sheet->pageSetup.header, header);
    if (footer != nullptr) XlsxSetText(&sheet->pageSetup.footer, footer);
    FreeBlock(&header);
    FreeBlock(&footer);
}

void XlsxReadPageMargins(XmlReader* r, Sheet* sheet) {
    // Sorted for FindSortedName, and parallel to fields below: an entry added or moved in one must
    // be moved in the other.
    static const char16_t* const attrs[] = {u"bottom", u"footer", u"header", u"left", u"right", u"top"};
    SheetPageSetup* p = &sheet->pageSetup;
    double* fields[] = {&p->bottomMargin, &p->footerMargin, &p->headerMargin,
                        &p->leftMargin,   &p->rightMargin,  &p->topMargin};
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        i32 k = FindSortedName(attrs, 6, XmlAttrName(r, i));
        if (k < 0) continue;
        double v = XmlParseNumber(XmlAttrValue(r, i));
        // A margin is a length on the page: a damaged value keeps the old one.
        if (v >= 0 && v < 1000) *fields[k] = v;
    }
}

namespace {

// The names must be sorted, with values[k] belonging to names[k]. An unknown name returns 0 and
// leaves *field alone, so the setting keeps its earlier value.
i32 PickName(const char16_t* value, const char16_t* const* names, const u32* values, i32 n, u32* field) {
    i32 k = FindSortedName(names, n, value);
    if (k < 0) return 0;
    *field = values[k];
    return 1;
}

// A negative number becomes 0; cast straight to u32, -1 would turn into 4294967295.
u32 CountValue(const char16_t* v) {
    i32 n = XmlParseInt(v);
    return n < 0 ? 0 : u32(n);
}

} // namespace

void XlsxReadPageSetup(XmlReader* r, Sheet* sheet) {
    // The case numbers of the switch below are places in this sorted list, so a new name shifts
    // the cases after it, and the count of 15 must follow.
    static const char16_t* const attrs[] = {u"blackAndWhite", u"cellComments",       u"copies",      u"draft",
                                            u"errors",        u"firstPageNumber",    u"fitToHeight", u"fitToWidth",
                                            u"horizontalDpi", u"orientation",        u"pageOrder",   u"paperSize",
                                            u"scale",         u"useFirstPageNumber", u"verticalDpi"};
    static const char16_t* const comments[] = {u"asDisplayed", u"atEnd", u"none"};
    static const u32 commentValues[] = {2, 1, 0};
    // Sorted by code unit, which puts the capitals of NA before the small letters; the values are
    // therefore out of numeric order.
    static const char16_t* const errors[] = {u"NA", u"blank", u"dash", u"displayed"};
    static const u32 errorValues[] = {3, 1, 2, 0};
    static const char16_t* const orientations[] = {u"default", u"landscape", u"portrait"};
    static const u32 orientationValues[] = {0, 1, 0};
    static const char16_t* const orders[] = {u"downThenOver", u"overThenDown"};
    static const u32 orderValues[] = {1, 0};
    SheetPageSetup* p = &sheet->pageSetup;
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* v = XmlAttrValue(r, i);
        switch (FindSortedName(attrs, 15, XmlAttrName(r, i))) {
            case 0: p->blackAndWhite = u32(XmlParseBool(v) != 0); break;
            case 1: PickName(v, comments, commentValues, 3, &p->comments); break;
            case 2: p->copies = CountValue(v); break;
            case 3: p->draft = u32(XmlParseBool(v) != 0); break;
            case 4: PickName(v, errors, errorValues, 4, &p->cellErrors); break;
            case 5: p->firstPageNumber = CountValue(v); break;
            case 6:
                p->fitHeight = CountValue(v);
                // A zero count is stored but does not clear the flag, so fitToWidth 1 with
                // fitToHeight 0 ends with fitToPages 1 in either attribute order.
                if (p->fitHeight != 0) p->fitToPages = 1;
                break;
            case 7:
                p->fitWidth = CountValue(v);
                if (p->fitWidth != 0) p->fitToPages = 1;
                break;
            case 8: p->horizontalResolution = CountValue(v); break;
            case 9: PickName(v, orientations, orientationValues, 3, &p->landscape); break;
            case 10: PickName(v, orders, orderValues, 2, &p->pageOrder); break;
            case 11: p->paper = CountValue(v); break;
            case 12: p->scale = CountValue(v); break;
            case 13: p->useFirstPageNumber = u32(XmlParseBool(v) != 0); break;
            case 14: p->verticalResolution = CountValue(v); break;
            default: break;
        }
    }
}

// Only the attributes present are written; an absent one leaves its field as it was.
void XlsxReadPrintOptions(XmlReader* r, Sheet* sheet) {
    SheetPageSetup* p = &sheet->pageSetup;
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        u32 on = u32(XmlParseBool(XmlAttrValue(r, i)) != 0);
        if (wcscmp(name, u"gridLines") == 0)
            p->printGridlines = on;
        else if (wcscmp(name, u"headings") == 0)
            p->printHeadings = on;
        else if (wcscmp(name, u"horizontalCentered") == 0)
            p->centreHorizontally = on;
        else if (wcscmp(name, u"verticalCentered") == 0)
            p->centreVertically = on;
    }
}

void XlsxReadHeaderFooter(XmlReader* r, Sheet* sheet) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"headerFooter")) return;
        if (kind != XmlKindStartTag) continue;
        // The footer is read beside the header: this program writes both, and
        // a file opened and saved again must keep both.
        const bool header = wcscmp(XmlNodeName(r), u"oddHeader") == 0;
        // Other children, such as headers for even or first pages, are passed over, and their text
        // goes by as tokens that are not start tags.
        if (!header && wcscmp(XmlNodeName(r), u"oddFooter") != 0) continue;
        // Each element gets its own buffer, released at the end of the turn, so header text cannot
        // run into the footer's.
        StrBuf text{};
        XlsxReadElementText(r, header ? u"oddHeader" : u"oddFooter", &text);
        XlsxSetText(header ? &sheet->pageSetup.header : &sheet->pageSetup.footer, StrBufCStr(&text));
        StrBufClear(&text, 1);
    }
}
