// The theme part "xl/theme/theme1.xml".  The program keeps no theme of its
// own, so every package carries the same fixed theme: its colour
// scheme, its font scheme with the script fonts, and its format scheme.
#include "formats/ooxml/write_package.h"

#include "formats/ooxml/ooxml_uri.h"

namespace {

struct ScriptFont {
    const char16_t* script;
    const char16_t* major;
    const char16_t* minor;
};

const ScriptFont ScriptFonts[30] = {
    {u"Jpan", u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", nullptr},
    {u"Hang", u"\uB9D1\uC740 \uACE0\uB515", nullptr},
    {u"Hans", u"\u5B8B\u4F53", nullptr},
    {u"Hant", u"\u65B0\u7D30\u660E\u9AD4", nullptr},
    {u"Arab", u"Times New Roman", u"Arial"},
    {u"Hebr", u"Times New Roman", u"Arial"},
    {u"Thai", u"Tahoma", nullptr},
    {u"Ethi", u"Nyala", nullptr},
    {u"Beng", u"Vrinda", nullptr},
    {u"Gujr", u"Shruti", nullptr},
    {u"Khmr", u"MoolBoran", u"DaunPenh"},
    {u"Knda", u"Tunga", nullptr},
    {u"Guru", u"Raavi", nullptr},
    {u"Cans", u"Euphemia", nullptr},
    {u"Cher", u"Plantagenet Cherokee", nullptr},
    {u"Yiii", u"Yi Baiti", nullptr},
    {u"Tibt", u"Himalaya", nullptr},
    {u"Thaa", u"MV Boli", nullptr},
    {u"Deva", u"Mangal", nullptr},
    {u"Telu", u"Gautami", nullptr},
    {u"Taml", u"Latha", nullptr},
    {u"Syrc", u"Estrangelo Edessa", nullptr},
    {u"Orya", u"Kalinga", nullptr},
    {u"Mlym", u"Kartika", nullptr},
    {u"Laoo", u"DokChampa", nullptr},
    {u"Sinh", u"Iskoola Pota", nullptr},
    {u"Mong", u"Mongolian Baiti", nullptr},
    {u"Viet", u"Times New Roman", u"Arial"},
    {u"Uigh", u"Uighur", nullptr},
    {u"Geor", u"Sylfaen", nullptr},
};

void WriteSrgb(ZipWriter* w, const char* element, const char* rgb) {
    PartWriteAscii(w, "<a:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, "><a:srgbClr");
    PartWriteAttr(w, "val", rgb);
    PartWriteAscii(w, "/></a:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

void WriteSys(ZipWriter* w, const char* element, const char* val, const char* last) {
    PartWriteAscii(w, "<a:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, "><a:sysClr");
    PartWriteAttr(w, "val", val);
    PartWriteAttr(w, "lastClr", last);
    PartWriteAscii(w, "/></a:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

void WriteColourScheme(ZipWriter* w) {
    PartWriteAscii(w, "<a:clrScheme");
    PartWriteAttr(w, "name", "Office");
    PartWriteAscii(w, ">");
    for (const DefaultSchemeColour& c : DefaultSchemeColours) {
        if (c.system != nullptr)
            WriteSys(w, c.name, c.system, c.rgb);
        else
            WriteSrgb(w, c.name, c.rgb);
    }
    PartWriteAscii(w, "</a:clrScheme>");
}

void WriteFontCollection(ZipWriter* w, const char* element, const char* latin, const char* panose, i32 major) {
    PartWriteAscii(w, "<a:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, "><a:latin");
    PartWriteAttr(w, "typeface", latin);
    PartWriteAttr(w, "panose", panose);
    PartWriteAscii(w, "/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>");
    for (const ScriptFont& f : ScriptFonts) {
        PartWriteAscii(w, "<a:font");
        PartWriteAttrWide(w, u"script", f.script);
        PartWriteAttrWide(w, u"typeface", major || f.minor == nullptr ? f.major : f.minor);
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</a:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

void WriteFontScheme(ZipWriter* w) {
    PartWriteAscii(w, "<a:fontScheme");
    PartWriteAttr(w, "name", "Office");
    PartWriteAscii(w, ">");
    WriteFontCollection(w, "majorFont", "Calibri Light", "020F0302020204030204", 1);
    WriteFontCollection(w, "minorFont", "Calibri", "020F0502020204030204", 0);
    PartWriteAscii(w, "</a:fontScheme>");
}

// The format scheme is fixed text: written as it stands.
const char FormatScheme[] =
    "<a:fmtScheme name=\"Office\"><a:fillStyleLst>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"110000\"/><a:satMod val=\"105000\"/>"
    "<a:tint val=\"67000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"50000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"105000\"/><a:satMod val=\"103000\"/>"
    "<a:tint val=\"73000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"105000\"/><a:satMod val=\"109000\"/>"
    "<a:tint val=\"81000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:satMod val=\"103000\"/><a:lumMod val=\"102000\"/>"
    "<a:tint val=\"94000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"50000\"><a:schemeClr val=\"phClr\"><a:satMod val=\"110000\"/><a:lumMod val=\"100000\"/>"
    "<a:shade val=\"100000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"99000\"/><a:satMod val=\"120000\"/>"
    "<a:shade val=\"78000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>"
    "</a:fillStyleLst><a:lnStyleLst>"
    "<a:ln w=\"6350\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:prstDash val=\"solid\"/><a:miter lim=\"800000\"/></a:ln>"
    "<a:ln w=\"12700\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:prstDash val=\"solid\"/><a:miter lim=\"800000\"/></a:ln>"
    "<a:ln w=\"19050\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:prstDash val=\"solid\"/><a:miter lim=\"800000\"/></a:ln>"
    "</a:lnStyleLst><a:effectStyleLst>"
    "<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>"
    "<a:effectStyle><a:effectLst><a:outerShdw blurRad=\"57150\" dist=\"19050\" dir=\"5400000\" algn=\"ctr\""
    " rotWithShape=\"0\"><a:srgbClr val=\"000000\"><a:alpha val=\"63000\"/></a:srgbClr></a:outerShdw>"
    "</a:effectLst></a:effectStyle>"
    "</a:effectStyleLst><a:bgFillStyleLst>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:solidFill><a:schemeClr val=\"phClr\"><a:tint val=\"95000\"/><a:satMod val=\"170000\"/></a:schemeClr>"
    "</a:solidFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:tint val=\"93000\"/><a:satMod val=\"150000\"/>"
    "<a:shade val=\"98000\"/><a:lumMod val=\"102000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"50000\"><a:schemeClr val=\"phClr\"><a:tint val=\"98000\"/><a:satMod val=\"130000\"/>"
    "<a:shade val=\"90000\"/><a:lumMod val=\"103000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:shade val=\"63000\"/><a:satMod val=\"120000\"/>"
    "</a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>"
    "</a:bgFillStyleLst></a:fmtScheme>";

void WriteThemeExtensions(ZipWriter* w) {
    PartWriteAscii(w, "<a:extLst><a:ext");
    PartWriteAttr(w, "uri", "{05A4C25C-085E-4340-85A3-A5531E510DB2}");
    PartWriteAscii(w, "><thm15:themeFamily");
    PartWriteAttr(w, "xmlns:thm15", NsThemeFamily);
    PartWriteAttr(w, "name", "Office Theme");
    PartWriteAttr(w, "id", "{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}");
    PartWriteAttr(w, "vid", "{4A3C46E8-61CC-4603-A589-7422A47A8E4A}");
    PartWriteAscii(w, "/></a:ext></a:extLst>");
}

} // namespace

void XlsxWriteTheme(ZipWriter* w) {
    ZipBeginXmlPart(w, u"xl/theme/theme1.xml", 8);
    PartWriteAscii(w, "<a:theme");
    PartWriteAttr(w, "xmlns:a", NsDrawingMain);
    PartWriteAttr(w, "name", "Office Theme");
    PartWriteAscii(w, "><a:themeElements>");
    WriteColourScheme(w);
    WriteFontScheme(w);
    PartWriteAscii(w, FormatScheme);
    PartWriteAscii(w, "</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/>");
    WriteThemeExtensions(w);
    PartWriteAscii(w, "</a:theme>");
    ZipEndPart(w);
}
