// The theme part: the named colours of its colour scheme, which colour
// references of the styles and drawing parts point to by index.
#include "formats/ooxml/xlsxread.h"

#include "foundation/memory.h"
#include "platform/wcrt.h"

#include <string>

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

// The colours of the default scheme, for a package whose theme gives none:
// colours that name the theme then mean what they mean in a new workbook.
void UseDefaultScheme(ThemeColourArray* colours) {
    for (const DefaultSchemeColour& d : DefaultSchemeColours) {
        ThemeColour* c = NewThemeColour();
        if (c == nullptr) return;
        char16_t name[16] = {};
        for (i32 i = 0; d.name[i] != 0 && i < 15; ++i) name[i] = char16_t(d.name[i]);
        XlsxSetText(&c->name, name);
        c->colour = HexColour(std::u16string(d.rgb, d.rgb + 6).c_str());
        if (!PushThemeColour(colours, c)) {
            FreeThemeColour(&c);
            return;
        }
    }
}

} // namespace

const DefaultSchemeColour DefaultSchemeColours[DefaultSchemeColourCount] = {
    {"dk1", "000000", "windowText"}, {"lt1", "FFFFFF", "window"},    {"dk2", "44546A", nullptr},
    {"lt2", "E7E6E6", nullptr},      {"accent1", "5B9BD5", nullptr}, {"accent2", "ED7D31", nullptr},
    {"accent3", "A5A5A5", nullptr},  {"accent4", "FFC000", nullptr}, {"accent5", "4472C4", nullptr},
    {"accent6", "70AD47", nullptr},  {"hlink", "0563C1", nullptr},   {"folHlink", "954F72", nullptr},
};

i32 XlsxReadTheme(ZipArchive* a, XmlReader* r, ThemeColourArray* colours) {
    if (!ZipOpenPart(a, u"xl/theme/theme1.xml")) {
        UseDefaultScheme(colours);
        return 0;
    }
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
    if (colours->count == 0) UseDefaultScheme(colours);
    return 1;
}
