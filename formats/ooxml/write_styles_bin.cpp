// The binary styles part "xl/styles.bin" of an .xlsb package: the same used
// number formats, fonts, fills, borders and cell formats as the XML styles
// part, as records.
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsbrecords.h"

#include "platform/wcrt.h"

namespace {

u32 WideSize(const char16_t* text) { return 4 + 2 * u32(text != nullptr ? wcslen(text) : 0); }

void WriteNumberFormats(ZipWriter* w, const Workbook* book, const IntArray* ids) {
    if (ids->count == 0) return;
    XlsbRecord(w, BrtBeginFmts, 4);
    PartWriteU32(w, u32(ids->count));
    for (i32 i = 0; i < ids->count; ++i) {
        const char16_t* code = NumberFormatText(&book->numberFormats, u32(ids->data[i]));
        XlsbRecord(w, BrtFmt, 2 + WideSize(code));
        PartWriteU16(w, u32(ids->data[i]));
        PartWriteWideString(w, code);
    }
    XlsbRecord(w, BrtEndFmts, 0);
}

void WriteFont(ZipWriter* w, const Workbook* book, const Font* f) {
    const char16_t* face = f->faceName != nullptr ? f->faceName : u"";
    XlsbRecord(w, BrtFont, 21 + WideSize(face));
    PartWriteU16(w, u32(f->height));
    PartWriteU8(w, (f->style & FontStyleStrikeout ? 8 : 0) + (f->style & FontStyleItalic ? 2 : 0));
    PartWriteU8(w, 0);
    PartWriteU16(w, u32(f->weight));
    PartWriteU8(w, u32(f->script));
    PartWriteU8(w, 0);
    PartWriteU8(w, f->underline);
    PartWriteU8(w, f->pitchAndFamily);
    PartWriteU8(w, f->charSet);
    PartWriteU8(w, 0);
    if (f->colour == FontColourAuto) {
        PartWriteU8(w, 1);
        PartWriteU8(w, PaletteWindowText);
        PartWriteU16(w, 0);
        PartWriteU32(w, 0);
    } else {
        PartWriteBinColour(w, book->palette, i32(f->colour));
    }
    PartWriteU8(w, 0);
    PartWriteWideString(w, face);
}

void WriteFonts(ZipWriter* w, const Workbook* book, const IntArray* used) {
    XlsbRecord(w, BrtBeginFonts, 4);
    PartWriteU32(w, u32(used->count));
    for (i32 i = 0; i < used->count; ++i) {
        i32 index = used->data[i];
        Font fallback = {};
        fallback.height = 220;
        fallback.weight = 400;
        fallback.colour = FontColourAuto;
        fallback.faceName = const_cast<char16_t*>(u"Calibri");
        WriteFont(w, book, index < book->fonts.count ? book->fonts.data[index] : &fallback);
    }
    XlsbRecord(w, BrtACBegin, 6);
    PartWriteU16(w, 1);
    PartWriteU16(w, 3586);
    PartWriteU16(w, 32768);
    XlsbRecord(w, BrtKnownFonts, 0);
    XlsbRecord(w, BrtACEnd, 0);
    XlsbRecord(w, BrtEndFonts, 0);
}

void WriteFills(ZipWriter* w, const Workbook* book, const GrowArray<StyleFill>* fills) {
    XlsbRecord(w, BrtBeginFills, 4);
    PartWriteU32(w, u32(fills->count));
    for (i32 i = 0; i < fills->count; ++i) {
        const StyleFill& f = fills->data[i];
        XlsbRecord(w, BrtFill, 68);
        PartWriteU32(w, f.pattern);
        PartWriteBinColour(w, book->palette, i32(f.foreground));
        PartWriteBinColour(w, book->palette, i32(f.background));
        for (i32 k = 0; k < 12; ++k) PartWriteU32(w, 0);
    }
    XlsbRecord(w, BrtEndFills, 0);
}

void WriteBorders(ZipWriter* w, const Workbook* book, const GrowArray<StyleBorder>* borders) {
    XlsbRecord(w, BrtBeginBorders, 4);
    PartWriteU32(w, u32(borders->count));
    for (i32 i = 0; i < borders->count; ++i) {
        const StyleBorder& b = borders->data[i];
        XlsbRecord(w, BrtBorder, 51);
        PartWriteU8(w, 0);
        PartWriteBinBorderSide(w, book->palette, i32(b.topStyle), i32(b.topColour));
        PartWriteBinBorderSide(w, book->palette, i32(b.bottomStyle), i32(b.bottomColour));
        PartWriteBinBorderSide(w, book->palette, i32(b.leftStyle), i32(b.leftColour));
        PartWriteBinBorderSide(w, book->palette, i32(b.rightStyle), i32(b.rightColour));
        PartWriteBinBorderSide(w, book->palette, 0, 0);
    }
    XlsbRecord(w, BrtEndBorders, 0);
}

void WriteCellStyleXfs(ZipWriter* w) {
    XlsbRecord(w, BrtBeginCellStyleXFs, 4);
    PartWriteU32(w, 1);
    XlsbRecord(w, BrtXF, 16);
    PartWriteU16(w, 0xFFFF);
    for (i32 k = 0; k < 4; ++k) PartWriteU16(w, 0);
    for (u32 b : {0u, 0u, 16u, 16u, 0u, 0u}) PartWriteU8(w, b);
    XlsbRecord(w, BrtEndCellStyleXFs, 0);
}

void WriteCellXfs(ZipWriter* w, const Workbook* book, const XlsxSaveState* s, const XlsxStyleLists* l) {
    XlsbRecord(w, BrtBeginCellXFs, 4);
    PartWriteU32(w, u32(s->usedFormats.count));
    for (i32 i = 0; i < s->usedFormats.count; ++i) {
        const CellFormat* f = book->cellFormats.data[s->usedFormats.data[i]];
        i32 fontId = 0;
        IntArrayFindSorted(&s->usedFonts, i32(f->font), &fontId);
        if (fontId >= s->usedFonts.count) fontId = 0;
        i32 fill = FindFill(&l->fills, FillOf(f)), border = FindBorder(&l->borders, BorderOf(f));
        if (fill < 0) fill = 0;
        if (border < 0) border = 0;
        i32 alignment =
            f->horizontalAlign != 0 || f->verticalAlign != 2 || f->rotation != 0 || (f->flags & CellFormatWrapText);
        i32 protection = !(f->flags & CellFormatLocked) || (f->flags & CellFormatFormulaHidden);
        XlsbRecord(w, BrtXF, 16);
        PartWriteU16(w, 0);
        PartWriteU16(w, f->numberFormat);
        PartWriteU16(w, u32(fontId));
        PartWriteU16(w, u32(fill));
        PartWriteU16(w, u32(border));
        PartWriteU8(w, f->rotation);
        PartWriteU8(w, 0);
        PartWriteU8(w,
                    (f->horizontalAlign & 7) + (f->verticalAlign & 7) * 8 + (f->flags & CellFormatWrapText ? 64 : 0));
        PartWriteU8(w, (f->flags & CellFormatLocked ? 16 : 0) + (f->flags & CellFormatFormulaHidden ? 32 : 0) +
                           (f->flags & CellFormatQuotePrefix ? 128 : 0));
        PartWriteU8(w, (f->numberFormat != 0 ? 1 : 0) + (fontId != 0 ? 2 : 0) + (alignment ? 4 : 0) +
                           (border != 0 ? 8 : 0) + (fill != 0 ? 16 : 0) + (protection ? 32 : 0));
        PartWriteU8(w, 0);
    }
    XlsbRecord(w, BrtEndCellXFs, 0);
}

void WriteStylesEnd(ZipWriter* w, const XlsxSaveState* s, const Workbook* book) {
    XlsbRecord(w, BrtBeginStyles, 4);
    PartWriteU32(w, 1);
    XlsbRecord(w, BrtStyle, 8 + WideSize(u"Normal"));
    PartWriteU32(w, 0);
    PartWriteU16(w, 1);
    PartWriteU8(w, 0);
    PartWriteU8(w, 255);
    PartWriteWideString(w, u"Normal");
    XlsbRecord(w, BrtEndStyles, 0);
    XlsbWriteDiffFormats(w, book->palette, &s->diffFormats);
    XlsbRecord(w, BrtBeginTableStyles, 4 + WideSize(u"TableStyleMedium2") + WideSize(u"PivotStyleLight16"));
    PartWriteU32(w, 0);
    PartWriteWideString(w, u"TableStyleMedium2");
    PartWriteWideString(w, u"PivotStyleLight16");
    XlsbRecord(w, BrtEndTableStyles, 0);
    XlsbRecord(w, BrtFRTBegin, 4);
    PartWriteU32(w, 3586);
    XlsbRecord(w, BrtBeginStyleSheetExt14, 0);
    XlsbRecord(w, BrtBeginSlicerStyles, 4 + WideSize(u"SlicerStyleLight1"));
    PartWriteU32(w, 0);
    PartWriteWideString(w, u"SlicerStyleLight1");
    XlsbRecord(w, BrtEndSlicerStyles, 0);
    XlsbRecord(w, BrtEndStyleSheetExt14, 0);
    XlsbRecord(w, BrtFRTEnd, 0);
    XlsbRecord(w, BrtFRTBegin, 4);
    PartWriteU32(w, 3843);
    XlsbRecord(w, BrtBeginTimelineStylesheetExt, 0);
    XlsbRecord(w, BrtBeginTimelineStyles, 4 + WideSize(u"TimeSlicerStyleLight1"));
    PartWriteU32(w, 0);
    PartWriteWideString(w, u"TimeSlicerStyleLight1");
    XlsbRecord(w, BrtEndTimelineStyles, 0);
    XlsbRecord(w, BrtEndTimelineStylesheetExt, 0);
    XlsbRecord(w, BrtFRTEnd, 0);
    XlsbRecord(w, BrtEndStyleSheet, 0);
}

} // namespace

void XlsbWriteStylesPart(XlsxSaveState* s, const Workbook* book, const XlsxStyleLists* l) {
    ZipWriter* w = &s->zip;
    ZipBeginPart(w, u"xl/styles.bin", 8);
    XlsbRecord(w, BrtBeginStyleSheet, 0);
    WriteNumberFormats(w, book, &l->numberFormats);
    WriteFonts(w, book, &s->usedFonts);
    WriteFills(w, book, &l->fills);
    WriteBorders(w, book, &l->borders);
    WriteCellStyleXfs(w);
    WriteCellXfs(w, book, s, l);
    WriteStylesEnd(w, s, book);
    ZipEndPart(w);
}

// Each differential format is one record of properties {u16 type, u16 size
// with its header, data}, only those whose set flag is set.
void XlsbWriteDiffFormats(ZipWriter* w, const COLORREF* palette, const DiffFormatArray* list) {
    XlsbRecord(w, BrtBeginDXFs, 4);
    PartWriteU32(w, u32(list->count));
    for (i32 i = 0; i < list->count; ++i) {
        const u32* x = list->data[i]->words;
        u32 count = 0, size = 6;
        auto add = [&](u32 bytes) { ++count, size += bytes; };
        if (x[0]) {
            if (x[1]) add(5);
            if (x[3]) add(5);
            if (x[5]) add(6);
            if (x[7]) add(6);
            if (x[9]) add(12);
        }
        if (x[11] && x[12]) {
            if (x[13]) add(5);
            if (x[15]) add(12);
            if (x[17]) add(12);
        }
        if (x[19])
            for (i32 b : {20, 23, 26, 29})
                if (x[b]) add(14);
        XlsbRecord(w, BrtDXF, size);
        PartWriteU16(w, 0x8000);
        PartWriteU16(w, 0);
        PartWriteU16(w, count);
        auto head = [&](u32 type, u32 bytes) {
            PartWriteU16(w, type);
            PartWriteU16(w, bytes);
        };
        if (x[0]) {
            if (x[1]) head(29, 5), PartWriteU8(w, x[2] ? 1 : 0);
            if (x[3]) head(28, 5), PartWriteU8(w, x[4] ? 1 : 0);
            if (x[5]) head(25, 6), PartWriteU16(w, x[6] ? 700 : 400);
            if (x[7]) head(26, 6), PartWriteU16(w, x[8]);
            if (x[9]) head(5, 12), PartWriteBinColour(w, palette, i32(x[10]));
        }
        if (x[11] && x[12]) {
            if (x[13]) head(0, 5), PartWriteU8(w, x[14]);
            if (x[15]) head(1, 12), PartWriteBinColour(w, palette, i32(x[16]));
            if (x[17]) head(2, 12), PartWriteBinColour(w, palette, i32(x[18]));
        }
        if (x[19]) {
            // bottom 7, left 8, right 9, top 6
            static const i32 bases[4] = {20, 23, 26, 29};
            static const u32 types[4] = {7, 8, 9, 6};
            for (i32 k = 0; k < 4; ++k)
                if (x[bases[k]])
                    head(types[k], 14), PartWriteBinColourStyle(w, palette, i32(x[bases[k] + 2]), i32(x[bases[k] + 1]));
        }
    }
    XlsbRecord(w, BrtEndDXFs, 0);
}
