// The element conventions every part reader of an OpenDocument package
// walks by: an attribute found by its local name, the end of an element,
// and the text of text:p paragraphs (blanks, tabs, line breaks and the
// first link).
#include "formats/ods/odsread.h"

i32 OdsIsEndOf(const XmlReader* r, i32 kind, const char16_t* name) {
    return kind == XmlKindEnd || (kind == XmlKindEndTag && OdsNameIs(XmlNodeName(r), name));
}

const char16_t* OdsAttr(const XmlReader* r, const char16_t* name) {
    i32 n = XmlAttrCount(r);
    for (i32 i = 0; i < n; ++i)
        if (OdsNameIs(XmlAttrName(r, i), name)) return XmlAttrValue(r, i);
    return nullptr;
}

namespace {

// The font of the text at the end of out, noted as a run when it changes.
void MarkRun(OdsTextRunsRead* t, i32 paragraphFont, const StrBuf* out) {
    if (t == nullptr || out == nullptr) return;
    const i32 open = t->depth < 16 ? t->depth : 16;
    const i32 font = open > 0 ? t->fonts[open - 1] : paragraphFont;
    const TextRun* last = t->runs.count > 0 ? t->runs.data[t->runs.count - 1] : nullptr;
    if (last != nullptr && last->font == font) return;
    if (last != nullptr && last->position == out->count)
        t->runs.data[t->runs.count - 1]->font = font;
    else
        TextRunArrayAppendRun(&t->runs, out->count, font);
}

} // namespace

void OdsReadParagraphText(XmlReader* r, StrBuf* out, StrBuf* href, OdsTextRunsRead* runs) {
    const i32 paragraphFont = runs != nullptr ? OdsTextStyleFont(runs->rd, OdsAttr(r, u"style-name")) : -1;
    if (runs != nullptr) runs->depth = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"p")) return;
        if (kind == XmlKindText) {
            MarkRun(runs, paragraphFont, out);
            if (out != nullptr) StrBufAppend(out, XmlNodeText(r));
        } else if (kind == XmlKindEndTag) {
            if (runs != nullptr && runs->depth > 0 && OdsNameIs(XmlNodeName(r), u"span")) --runs->depth;
        } else if (kind == XmlKindStartTag) {
            const char16_t* name = XmlNodeName(r);
            if (runs != nullptr && OdsNameIs(name, u"span")) {
                // A span without a font of its own keeps the one around it.
                const i32 open = runs->depth < 16 ? runs->depth : 16;
                i32 font = OdsTextStyleFont(runs->rd, OdsAttr(r, u"style-name"));
                if (font < 0) font = open > 0 ? runs->fonts[open - 1] : paragraphFont;
                if (runs->depth < 16) runs->fonts[runs->depth] = font;
                ++runs->depth;
                continue;
            }
            if (!OdsNameIs(name, u"a")) MarkRun(runs, paragraphFont, out);
            if (OdsNameIs(name, u"s")) {
                const char16_t* c = OdsAttr(r, u"c");
                i32 n = c != nullptr ? XmlParseInt(c) : 1;
                if (n > 1024) n = 1024;
                for (i32 k = 0; out != nullptr && k < n; ++k) StrBufAppendChar(out, u' ');
            } else if (OdsNameIs(name, u"tab")) {
                if (out != nullptr) StrBufAppendChar(out, u'\t');
            } else if (OdsNameIs(name, u"line-break")) {
                if (out != nullptr) StrBufAppend(out, u"\r\n");
            } else if (OdsNameIs(name, u"a") && href != nullptr) {
                const char16_t* link = OdsAttr(r, u"href");
                if (link != nullptr && href->count == 0) StrBufAppend(href, link);
            }
        }
    }
}

void OdsReadParagraphs(XmlReader* r, const char16_t* element, StrBuf* out) {
    i32 paragraphs = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, element)) return;
        if (kind != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"p")) continue;
        if (paragraphs++ > 0) StrBufAppend(out, u"\r\n");
        OdsReadParagraphText(r, out, nullptr);
    }
}
