// The binary shared-strings part "xl/sharedStrings.bin" of an .xlsb
// package: the same sorted table as the XML part, one record a string,
// with its runs' fonts as positions among the used fonts.
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsbrecords.h"

#include "platform/wcrt.h"

void XlsbWriteSharedStrings(ZipWriter* w, i32 count, const RichStringArray* table, const IntArray* usedFonts) {
    ZipBeginPart(w, u"xl/sharedStrings.bin", 8);
    XlsbRecord(w, BrtBeginSst, 8);
    PartWriteU32(w, u32(count));
    PartWriteU32(w, u32(table->count));
    for (i32 i = 0; i < table->count; ++i) {
        const RichString* s = table->data[i];
        u32 length = u32(wcslen(s->text));
        u32 runs = u32(s->runs.count);
        XlsbRecord(w, BrtSSTItem, 5 + 2 * length + (runs > 0 ? 4 * (runs + 1) : 0));
        PartWriteU8(w, runs > 0 ? 1 : 0);
        PartWriteWideString(w, s->text);
        if (runs == 0) continue;
        PartWriteU32(w, runs);
        for (u32 r = 0; r < runs; ++r) {
            i32 font = 0;
            IntArrayFindSorted(usedFonts, s->runs.data[r]->font, &font);
            if (font >= usedFonts->count) font = 0;
            PartWriteU16(w, u32(s->runs.data[r]->position));
            PartWriteU16(w, u32(font));
        }
    }
    XlsbRecord(w, BrtEndSst, 0);
    ZipEndPart(w);
}
