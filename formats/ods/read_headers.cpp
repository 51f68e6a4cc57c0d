// The header and footer of a master page read into the code text of a
// sheet's page setup: the left, centre and right regions become the &L, &C
// and &R sections (paragraphs straight in the element are the centre's),
// paragraphs after the first of a region start a new line, and the fields
// for the page number, the page count, the sheet's name, the file's name
// and folder, the date and the time become their codes.  Any other field
// keeps the text it shows; an ampersand of the text is doubled.
#include "formats/ods/odsread.h"

#include "foundation/memory.h"
#include "model/workbook.h"

namespace {

// Passes over the rest of the element of that local name.
void SkipElement(XmlReader* r, const char16_t* name) {
    for (;;)
        if (OdsIsEndOf(r, XmlNextToken(r), name)) return;
}

struct FieldCode {
    const char16_t* element;
    const char16_t* code;
};
constexpr FieldCode kFields[] = {
    {u"page-number", u"&P"}, {u"page-count", u"&N"}, {u"sheet-name", u"&A"}, {u"date", u"&D"}, {u"time", u"&T"},
};

// One text:p (standing on its start tag) appended to out.
void ReadParagraph(XmlReader* r, StrBuf* out) {
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"p")) return;
        if (kind == XmlKindText) {
            for (const char16_t* t = XmlNodeText(r); *t != 0; ++t) {
                if (*t == u'&') StrBufAppendChar(out, u'&');
                StrBufAppendChar(out, *t);
            }
            continue;
        }
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"s")) {
            const char16_t* c = OdsAttr(r, u"c");
            i32 n = c != nullptr ? XmlParseInt(c) : 1;
            if (n > 1024) n = 1024;
            for (i32 k = 0; k < n; ++k) StrBufAppendChar(out, u' ');
            continue;
        }
        if (OdsNameIs(name, u"tab")) {
            StrBufAppendChar(out, u'\t');
            continue;
        }
        if (OdsNameIs(name, u"line-break")) {
            StrBufAppendChar(out, u'\n');
            continue;
        }
        if (OdsNameIs(name, u"file-name")) {
            const char16_t* display = OdsAttr(r, u"display");
            StrBufAppend(out, display != nullptr && OdsNameIs(display, u"full")   ? u"&Z&F"
                              : display != nullptr && OdsNameIs(display, u"path") ? u"&Z"
                                                                                  : u"&F");
            SkipElement(r, u"file-name");
            continue;
        }
        for (const FieldCode& f : kFields)
            if (OdsNameIs(name, f.element)) {
                StrBufAppend(out, f.code);
                SkipElement(r, f.element);
                break;
            }
    }
}

} // namespace

void OdsReadHeaderFooter(OdsRead* rd, i32 footer) {
    XmlReader* r = rd->xml;
    const char16_t* element = footer ? u"footer" : u"header";
    OdsMasterPage* m = rd->masterPages.count > 0 ? rd->masterPages.data[rd->masterPages.count - 1] : nullptr;
    const char16_t* display = OdsAttr(r, u"display");
    if (m == nullptr || (display != nullptr && OdsNameIs(display, u"false"))) {
        SkipElement(r, element);
        return;
    }
    StrBuf sections[3] = {};
    i32 paragraphs[3] = {};
    i32 section = 1;
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, element)) break;
        // Texts between the elements (an indenting writer's) have no name.
        if (kind != XmlKindStartTag && kind != XmlKindEndTag) continue;
        const char16_t* name = XmlNodeName(r);
        const i32 region = OdsNameIs(name, u"region-left")     ? 0
                           : OdsNameIs(name, u"region-center") ? 1
                           : OdsNameIs(name, u"region-right")  ? 2
                                                               : -1;
        if (kind == XmlKindEndTag) {
            if (region >= 0) section = 1;
            continue;
        }
        if (region >= 0) {
            section = region;
        } else if (OdsNameIs(name, u"p")) {
            if (paragraphs[section]++ > 0) StrBufAppendChar(&sections[section], u'\n');
            ReadParagraph(r, &sections[section]);
        }
    }
    StrBuf code = {};
    static const char16_t* const kCodes[3] = {u"&L", u"&C", u"&R"};
    for (i32 i = 0; i < 3; ++i) {
        if (sections[i].count > 0) {
            StrBufAppend(&code, kCodes[i]);
            StrBufAppend(&code, StrBufCStr(&sections[i]));
        }
        StrBufClear(&sections[i], 1);
    }
    char16_t** slot = footer ? &m->footer : &m->header;
    FreeBlock(slot);
    if (code.count > 0) SetWideString(slot, StrBufCStr(&code));
    StrBufClear(&code, 1);
}

void OdsPassOverPageText(OdsRead* rd, const char16_t* element) {
    XmlReader* r = rd->xml;
    // The texts of left and first pages have no place in a sheet's page
    // setup: one that is shown and holds a paragraph is named by the open.
    const char16_t* display = OdsAttr(r, u"display");
    const i32 shown = display == nullptr || !OdsNameIs(display, u"false");
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, element)) break;
        if (shown && kind == XmlKindStartTag && OdsNameIs(XmlNodeName(r), u"p"))
            if (Workbook* b = BookAt(rd->book)) b->contentNotKept |= ContentNotKeptHeaders;
    }
}
