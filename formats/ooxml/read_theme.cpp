// The theme part: the named colours of its colour scheme, which colour
// references of the styles and drawing parts point to by index.
#include "formats/ooxml/xlsxread.h"

#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

u32 HexColour(const char16_t* text) {
    u32 v = 0;
    for (const char16_t* p = text; p != nullptr && *p != 0; ++p) {
        char16_t c = *p;
        u32 d = c >= u'0' && c <= u'9'   ? u32(c - u'0')
                : c >= u'a' && c <= u'f' ? u32(c - u'a' + 10)
                : c >= u'A' && c <= u'F' ? u32(c - u'A' + 10)
                                         : 16;
        if (d == 16) break;
        v = (v << 4) | d;
    }
    return v & 0xFFFFFF;
}

// One colour element of the scheme ("dk1" ...): its srgbClr "val" or its
// sysClr "lastClr".
void ReadSchemeEntry(XmlReader* r, ThemeColourArray* colours) {
    // The element's name, kept here: the entry's copy may not be had.
    char16_t self[64] = {};
    const char16_t* name = XmlNodeName(r);
    for (i32 i = 0; name != nullptr && name[i] != 0 && i < 63; ++i) self[i] = name[i];
    ThemeColour* c = NewThemeColour();
    if (c == nullptr) return;
    XlsxSetText(&c->name, self);
    if (!PushThemeColour(colours, c)) {
        FreeThemeColour(&c);
        return;
    }
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, self)) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* want = nullptr;
        if (wcscmp(XmlNodeName(r), u"srgbClr") == 0)
            want = u"val";
        else if (wcscmp(XmlNodeName(r), u"sysClr") == 0)
            want = u"lastClr";
        if (want == nullptr) continue;
        for (i32 i = 0; i < XmlAttrCount(r); ++i)
            if (wcscmp(XmlAttrName(r, i), want) == 0) c->colour = HexColour(XmlAttrValue(r, i));
    }
}

void ReadColourScheme(XmlReader* r, ThemeColourArray* colours) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"clrScheme")) return;
        if (kind == XmlKindStartTag) ReadSchemeEntry(r, colours);
    }
}

} // namespace

i32 XlsxReadTheme(ZipArchive* a, XmlReader* r, ThemeColourArray* colours) {
    if (!ZipOpenPart(a, u"xl/theme/theme1.xml")) return 0;
    XmlReaderInit(r, a->data, i32(a->size), 0);
    i32 done = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (!done && kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"clrScheme") == 0) {
            ReadColourScheme(r, colours);
            done = 1; // the theme's one scheme; later ones (override themes) are not ours
        }
    }
    ZipClosePart(a);
    return 1;
}
