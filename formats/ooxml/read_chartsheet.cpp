// The chart-sheet part: what the sheet record holds of a chart sheet (its
// tab colour, code name, protection and margins)
// and the relationship Id of its drawing.  The chart itself is the chart
// reader's.
#include <cstring>

#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsbrecords.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Walks one chart-sheet part, as XML tokens or as binary records, and writes what it finds
// straight onto the active sheet of the current workbook; the drawing's relationship Id goes out
// through drawingId. The entry point at the end opens the part, picks the walk by file type and
// closes the part once the walk is over, since both walks read from the data the archive holds for
// the opened part.
void ReadSheetPr(XmlReader* r, Sheet* sheet, const ThemeColourArray* theme) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), u"codeName") == 0) XlsxSetText(&sheet->codeName, XmlAttrValue(r, i));
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"sheetPr")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"tabColor") == 0) {
            u32 c = 0;
            XlsxReadPaletteColour(r, &c, theme);
            // The sheet holds a palette index here and not a colour, so c is matched to the
            // nearest entry and its exact shade is not kept.
            sheet->tabColour = NearestIndexOfRgb(c);
        }
    }
}

// The password hash is cut to its low 16 bits, the width the binary record gives it.
void ReadProtection(XmlReader* r, Sheet* sheet) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        if (wcscmp(name, u"content") == 0 || wcscmp(name, u"objects") == 0)
            sheet->isProtected = 1;
        else if (wcscmp(name, u"password") == 0)
            sheet->protectionHash = u32(HexToInt(XmlAttrValue(r, i))) & 0xFFFF;
    }
}

// Low byte first: the bytes 34 12 give 0x1234. The caller checks that two bytes are there.
u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }

// Takes over id and frees the string it replaces; a null id leaves the old string in place.
void SetId(char16_t** slot, char16_t* id) {
    if (id == nullptr) return;
    FreeBlock(slot);
    *slot = id;
}

void ReadBinary(const u8* data, u32 size, Sheet* sheet, char16_t** drawingId, const ThemeColourArray* theme) {
    u32 pos = 0;
    while (pos < size) {
        u32 id = 0, n = 0;
        const u8* p = XlsbRecordBody(data, size, &pos, &id, &n);
        if (p == nullptr) break;
        switch (id) {
            case BrtMargins: XlsbReadPageMargins(p, n, sheet); break;
            case BrtDrawing: SetId(drawingId, XlsbReadWideString(p, n, 0, nullptr)); break;
            case BrtCsProp:
                // The colour starts at byte 2 and the code name at byte 10, so a shorter record is
                // passed over whole.
                if (n >= 10) {
                    sheet->tabColour = XlsbColourToIndex(p, n, 2, theme, 0);
                    SetId(&sheet->codeName, XlsbReadWideString(p, n, 10, nullptr));
                }
                break;
            case BrtCsProtection:
                // Bytes 0 and 1 are the hash; one bit set anywhere in bytes 2 to 5 is enough to
                // protect the sheet.
                if (n >= 6) {
                    sheet->protectionHash = Get16(p);
                    SetSheetProtected(sheet, p[2] | p[3] | p[4] | p[5] ? 1 : 0);
                }
                break;
            default: break;
        }
        // pos stands at the start of the body here, so its n bytes are added even for records that
        // are not read.
        pos += n;
    }
}

} // namespace

void XlsxReadChartsheetPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target, char16_t** drawingId,
                            const ThemeColourArray* theme) {
    Sheet* sheet = ActiveSheetOf(BookAt(CurrentBook));
    if (sheet == nullptr || target == nullptr) return;
    StrBuf name{};
    XlsxTargetPartName(target, &name);
    i32 opened = ZipOpenPart(a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return;
    if (fileType == FileTypeXlsb) {
        ReadBinary(a->data, u32(a->size), sheet, drawingId, theme);
    } else {
        XmlReaderInit(r, a->data, i32(a->size), 0);
        for (;;) {
            i32 kind = XmlNextToken(r);
            if (kind == XmlKindEnd) break;
            if (kind != XmlKindStartTag) continue;
            const char16_t* n = XmlNodeName(r);
            if (wcscmp(n, u"sheetPr") == 0)
                ReadSheetPr(r, sheet, theme);
            else if (wcscmp(n, u"sheetProtection") == 0)
                ReadProtection(r, sheet);
            else if (wcscmp(n, u"pageMargins") == 0)
                XlsxReadPageMargins(r, sheet);
            else if (wcscmp(n, u"extLst") == 0)
                XmlSkipElement(r, u"extLst");
            else if (wcscmp(n, u"drawing") == 0) {
                for (i32 i = 0; i < XmlAttrCount(r); ++i)
                    if (wcscmp(XmlAttrName(r, i), u"id") == 0) XlsxSetText(drawingId, XmlAttrValue(r, i));
            }
        }
    }
    ZipClosePart(a);
}
