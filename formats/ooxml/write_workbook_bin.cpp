// The binary workbook part "xl/workbook.bin" of an .xlsb package: file
// version, properties, view, the sheet list with the relationship Id of
// each sheet, the extern-sheet list, the defined names and the calculation
// properties, as records {7-bit id, 7-bit size, little-endian payload}.
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsbrecords.h"

#include "formula/lexer_builtinnames.h"
#include "platform/wcrt.h"
#include "model/workbookopen.h"

namespace {

u32 WideSize(const char16_t* text) { return 4 + 2 * u32(text != nullptr ? wcslen(text) : 0); }

void WriteFileVersion(ZipWriter* w) {
    XlsbRecord(w, BrtFileVersion, 16 + WideSize(u"xl") + WideSize(u"6") + WideSize(u"6") + WideSize(u"14420"));
    for (i32 i = 0; i < 4; ++i) PartWriteU32(w, 0);
    PartWriteWideString(w, u"xl");
    PartWriteWideString(w, u"6");
    PartWriteWideString(w, u"6");
    PartWriteWideString(w, u"14420");
}

void WriteWbProp(ZipWriter* w, const Workbook* book) {
    const char16_t* code = book->codeName != nullptr ? book->codeName : u"";
    XlsbRecord(w, BrtWbProp, 8 + WideSize(code));
    PartWriteU32(w, 0x00010020u + (book->dateSystem ? 1 : 0));
    PartWriteU32(w, 153222);
    PartWriteWideString(w, code);
}

void WriteAbsPath(ZipWriter* w, LPCWSTR path) {
    StrBuf folder = {};
    SavedFolderText(path, &folder);
    const char16_t* text = StrBufCStr(&folder);
    XlsbRecord(w, BrtACBegin, 6);
    PartWriteU16(w, 1);
    PartWriteU16(w, 3843);
    PartWriteU16(w, 0x8000);
    XlsbRecord(w, BrtAbsPath15, WideSize(text));
    PartWriteWideString(w, text);
    XlsbRecord(w, BrtACEnd, 0);
    StrBufClear(&folder, 1);
}

void WriteBookViews(ZipWriter* w, const Workbook* book) {
    XlsbRecord(w, BrtBeginBookViews, 0);
    XlsbRecord(w, BrtBookView, 29);
    for (u32 v : {0u, 450u, 11895u, 8910u, 600u}) PartWriteU32(w, v);
    PartWriteU32(w, u32(book->firstTab > 0 ? book->firstTab : 0));
    PartWriteU32(w, u32(book->activeSheet > 0 ? book->activeSheet : 0));
    PartWriteU8(w, 0x40 + (book->hScrollBar ? 8 : 0) + (book->vScrollBar ? 16 : 0) + (book->sheetTabs ? 32 : 0));
    XlsbRecord(w, BrtEndBookViews, 0);
}

void WriteBundleSheets(ZipWriter* w, const Workbook* book) {
    XlsbRecord(w, BrtBeginBundleShs, 0);
    for (i32 i = 0; i < book->sheets.count; ++i) {
        const Sheet* s = book->sheets.data[i];
        char16_t id[16];
        char ascii[16];
        snprintf(ascii, sizeof ascii, "rId%d", i + 1);
        for (i32 k = 0; k < 16; ++k) id[k] = char16_t(ascii[k]);
        XlsbRecord(w, BrtBundleSh, 8 + WideSize(id) + WideSize(s->name));
        PartWriteU32(w, s->hidden);
        PartWriteU32(w, u32(i + 1));
        PartWriteWideString(w, id);
        PartWriteWideString(w, s->name);
    }
    XlsbRecord(w, BrtEndBundleShs, 0);
}

// Every supporting link in the order of the list, which the extern sheets
// index: a book by path names its link part by the workbook relationship's
// Id (the link relationships follow the sheets'), each other kind has its
// own record; a link's names follow it.
void WriteExternals(ZipWriter* w, const Workbook* book) {
    // The 3-D references of formulas and names index the extern-sheet list,
    // so it is written whenever it exists.
    if (book->externBooks.count == 0 && book->externSheets.count == 0) return;
    XlsbRecord(w, BrtBeginExternals, 0);
    i32 relationship = 0;
    for (i32 i = 0; i < book->sheets.count; ++i) {
        const u32 type = book->sheets.data[i]->type;
        relationship += type == SheetWorksheet || type == SheetChart || type == SheetMacro;
    }
    for (i32 i = 0; i < book->externBooks.count; ++i) {
        const ExternBook* b = book->externBooks.data[i];
        if (b->bookNumber == 0) {
            // A book without a path has no link part: its Id finds none.
            char ascii[16] = {};
            char16_t id[16];
            if (IsRealExternBook(b)) snprintf(ascii, sizeof ascii, "rId%d", ++relationship);
            for (i32 k = 0; k < 16; ++k) id[k] = char16_t(ascii[k]);
            XlsbRecord(w, BrtSupBookSrc, WideSize(id));
            PartWriteWideString(w, id);
        } else {
            XlsbRecord(w, b->bookNumber == 2 ? BrtSupAddin : b->bookNumber == 3 ? BrtSupSame : BrtSupSelf, 0);
        }
        for (i32 k = 0; k < b->names.count; ++k) {
            const char16_t* name = b->names.data[k]->name != nullptr ? b->names.data[k]->name : u"";
            XlsbRecord(w, BrtPlaceholderName, WideSize(name));
            PartWriteWideString(w, name);
        }
    }
    XlsbRecord(w, BrtExternSheet, 4 + 12 * u32(book->externSheets.count));
    PartWriteU32(w, u32(book->externSheets.count));
    for (i32 i = 0; i < book->externSheets.count; ++i) {
        const ExternSheet* e = book->externSheets.data[i];
        PartWriteU32(w, u32(e->book));
        PartWriteU32(w, u32(e->firstSheet));
        PartWriteU32(w, u32(e->lastSheet));
    }
    XlsbRecord(w, BrtEndExternals, 0);
}

void WriteName(ZipWriter* w, const DefinedName* n) {
    const char16_t* stored = n->name != nullptr ? n->name : u"";
    i32 builtin = stored[0] >= 1 && stored[0] <= BuiltinNameCount;
    StrBuf english = {};
    const char16_t* text = builtin ? BuiltinNameText(stored, &english, 0) : stored;
    i32 future = IsFutureFunctionName(n);
    const TokenArray* f = &n->formula;
    u32 tokens = u32(f->tokenBytes), extra = u32(f->extraBytes);
    XlsbRecord(w, BrtName, 25 + 2 * u32(wcslen(text)) + tokens + extra + (future ? 16 : 0));
    PartWriteU16(w, (n->flags & 0xFFFF) | (builtin ? 0x20 : 0));
    PartWriteU8(w, future ? 2 : 0);
    PartWriteU8(w, 0);
    PartWriteU8(w, n->shortcut & 0xFF);
    PartWriteU32(w, u32(n->scope - 1));
    PartWriteWideString(w, text);
    PartWriteFormulaBytes(w, f->bytes.data, tokens, f->bytes.data + tokens, extra);
    for (i32 i = 0; i < (future ? 5 : 1); ++i) PartWriteU32(w, future ? 0xFFFFFFFFu : 0);
    StrBufClear(&english, 1);
}

void WriteCalcAndEnd(ZipWriter* w) {
    XlsbRecord(w, BrtCalcProp, 26);
    PartWriteU32(w, 152511);
    PartWriteU32(w, CalculationManual ? 0 : 1); // the calculation mode: 0 manual, 1 automatic
    PartWriteU32(w, 100);
    PartWriteDouble(w, 0.001);
    PartWriteU32(w, 1);
    PartWriteU16(w, 0x006A);
    XlsbRecord(w, BrtFileRecover, 1);
    PartWriteU8(w, 0);
    XlsbRecord(w, BrtFRTBegin, 4);
    PartWriteU16(w, 3843);
    PartWriteU16(w, 0);
    XlsbRecord(w, BrtWbProp14, 1);
    PartWriteU8(w, 0);
    XlsbRecord(w, BrtFRTEnd, 0);
    XlsbRecord(w, BrtEndBook, 0);
}

} // namespace

void XlsbWriteWorkbook(ZipWriter* w, i32 book, LPCWSTR path) {
    const Workbook* wb = BookAt(book);
    ZipBeginPart(w, u"xl/workbook.bin", 8);
    XlsbRecord(w, BrtBeginBook, 0);
    WriteFileVersion(w);
    WriteWbProp(w, wb);
    WriteAbsPath(w, path);
    WriteBookViews(w, wb);
    WriteBundleSheets(w, wb);
    WriteExternals(w, wb);
    for (i32 i = 0; i < wb->names.count; ++i) WriteName(w, wb->names.data[i]);
    WriteCalcAndEnd(w);
    ZipEndPart(w);
}
