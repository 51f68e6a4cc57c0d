// The binary workbook part "xl/workbook.bin" of an .xlsb package: file
// version, properties, view, the sheet list with the relationship Id of
// each sheet, the extern-sheet list, the defined names and the calculation
// properties, as records {7-bit id, 7-bit size, little-endian payload}.
#include "formats/ooxml/write_package.h"

#include "formula/lexer_builtinnames.h"
#include "platform/wcrt.h"
#include "model/workbookopen.h"

namespace {

u32 WideSize(const char16_t* text) { return 4 + 2 * u32(text != nullptr ? wcslen(text) : 0); }

void WriteFileVersion(ZipWriter* w) {
    XlsbRecord(w, 128, 16 + WideSize(u"xl") + WideSize(u"6") + WideSize(u"6") + WideSize(u"14420"));
    for (i32 i = 0; i < 4; ++i) PartWriteU32(w, 0);
    PartWriteWideString(w, u"xl");
    PartWriteWideString(w, u"6");
    PartWriteWideString(w, u"6");
    PartWriteWideString(w, u"14420");
}

void WriteWbProp(ZipWriter* w, const Workbook* book) {
    const char16_t* code = book->codeName != nullptr ? book->codeName : u"";
    XlsbRecord(w, 153, 8 + WideSize(code));
    PartWriteU32(w, 0x00010020u + (book->dateSystem ? 1 : 0));
    PartWriteU32(w, 153222);
    PartWriteWideString(w, code);
}

void WriteAbsPath(ZipWriter* w, LPCWSTR path) {
    StrBuf folder = {};
    SavedFolderText(path, &folder);
    const char16_t* text = StrBufCStr(&folder);
    XlsbRecord(w, 37, 6);
    PartWriteU16(w, 1);
    PartWriteU16(w, 3843);
    PartWriteU16(w, 0x8000);
    XlsbRecord(w, 2071, WideSize(text));
    PartWriteWideString(w, text);
    XlsbRecord(w, 38, 0);
    StrBufClear(&folder, 1);
}

void WriteBookViews(ZipWriter* w, const Workbook* book) {
    XlsbRecord(w, 135, 0);
    XlsbRecord(w, 158, 29);
    for (u32 v : {0u, 450u, 11895u, 8910u, 600u}) PartWriteU32(w, v);
    PartWriteU32(w, u32(book->firstTab > 0 ? book->firstTab : 0));
    PartWriteU32(w, u32(book->activeSheet > 0 ? book->activeSheet : 0));
    PartWriteU8(w, 0x40 + (book->hScrollBar ? 8 : 0) + (book->vScrollBar ? 16 : 0) + (book->sheetTabs ? 32 : 0));
    XlsbRecord(w, 136, 0);
}

void WriteBundleSheets(ZipWriter* w, const Workbook* book) {
    XlsbRecord(w, 143, 0);
    for (i32 i = 0; i < book->sheets.count; ++i) {
        const Sheet* s = book->sheets.data[i];
        char16_t id[16];
        char ascii[16];
        snprintf(ascii, sizeof ascii, "rId%d", i + 1);
        for (i32 k = 0; k < 16; ++k) id[k] = char16_t(ascii[k]);
        XlsbRecord(w, 156, 8 + WideSize(id) + WideSize(s->name));
        PartWriteU32(w, s->hidden);
        PartWriteU32(w, u32(i + 1));
        PartWriteWideString(w, id);
        PartWriteWideString(w, s->name);
    }
    XlsbRecord(w, 144, 0);
}

void WriteExternals(ZipWriter* w, const Workbook* book) {
    // The 3-D references of formulas and names index the extern-sheet list,
    // so it is written whenever it exists.
    if (book->externBooks.count == 0 && book->externSheets.count == 0) return;
    XlsbRecord(w, 353, 0);
    for (i32 i = 0; i < book->externBooks.count; ++i)
        if (book->externBooks.data[i]->bookNumber == 1) XlsbRecord(w, 357, 0);
    XlsbRecord(w, 362, 4 + 12 * u32(book->externSheets.count));
    PartWriteU32(w, u32(book->externSheets.count));
    for (i32 i = 0; i < book->externSheets.count; ++i) {
        const ExternSheet* e = book->externSheets.data[i];
        PartWriteU32(w, u32(e->book));
        PartWriteU32(w, u32(e->firstSheet));
        PartWriteU32(w, u32(e->lastSheet));
    }
    XlsbRecord(w, 354, 0);
}

void WriteName(ZipWriter* w, const DefinedName* n) {
    const char16_t* stored = n->name != nullptr ? n->name : u"";
    i32 builtin = stored[0] >= 1 && stored[0] <= BuiltinNameCount;
    StrBuf english = {};
    const char16_t* text = builtin ? BuiltinNameText(stored, &english, 0) : stored;
    i32 future = IsFutureFunctionName(n);
    const TokenArray* f = &n->formula;
    u32 tokens = u32(f->tokenBytes), extra = u32(f->extraBytes);
    XlsbRecord(w, 39, 25 + 2 * u32(wcslen(text)) + tokens + extra + (future ? 16 : 0));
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
    XlsbRecord(w, 157, 26);
    PartWriteU32(w, 152511);
    PartWriteU32(w, CalculationManual ? 0 : 1); // the calculation mode: 0 manual, 1 automatic
    PartWriteU32(w, 100);
    PartWriteDouble(w, 0.001);
    PartWriteU32(w, 1);
    PartWriteU16(w, 0x006A);
    XlsbRecord(w, 155, 1);
    PartWriteU8(w, 0);
    XlsbRecord(w, 35, 4);
    PartWriteU16(w, 3843);
    PartWriteU16(w, 0);
    XlsbRecord(w, 2091, 1);
    PartWriteU8(w, 0);
    XlsbRecord(w, 36, 0);
    XlsbRecord(w, 132, 0);
}

} // namespace

void XlsbWriteWorkbook(ZipWriter* w, i32 book, LPCWSTR path) {
    const Workbook* wb = BookAt(book);
    ZipBeginPart(w, u"xl/workbook.bin", 8);
    XlsbRecord(w, 131, 0);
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
