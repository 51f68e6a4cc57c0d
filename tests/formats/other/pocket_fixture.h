// Workbooks for the Pocket tests: a new workbook made current in a
// temporary device root, with worksheets, formulas compiled from text and
// the formula text of tokens; and a walk that splits Pocket bytes into
// records.
#pragma once

#include <gtest/gtest.h>

#include "tests/model/opener_book.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/other/pocket.h"
#include "formats/other/pocketformat.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "model/numfmt.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/utf8.h"

// One record of a Pocket file: its id and every byte after the id,
// variable part included.
struct PxlRecord {
    u8 id;
    std::vector<u8> body;
};

// The records of a file, by the sizes the format gives; an unknown id ends
// the walk with a record of id 0.
inline std::vector<PxlRecord> SplitPxlRecords(const std::vector<u8>& bytes, i32 version) {
    std::vector<PxlRecord> out;
    size_t pos = 0;
    const i32 unit = version == 1 ? 1 : 2;
    while (pos < bytes.size()) {
        const u8 id = bytes[pos];
        const i32 fields = PxlRecordFieldBytes(version, id);
        if (fields < 0 || pos + 1 + size_t(fields) > bytes.size()) {
            out.push_back({0, {}});
            break;
        }
        const u8* f = bytes.data() + pos + 1;
        size_t extra = 0;
        switch (id) {
            case PxlFont: extra = size_t(f[14]) * unit; break;
            case PxlFormat: extra = size_t(f[0]) * unit; break;
            case PxlBoundSheet: extra = size_t(f[1]) * unit; break;
            case PxlName: extra = size_t(f[2]) * unit + (f[3] | (f[4] << 8)); break;
            case PxlLabel: extra = size_t(f[5] | (f[6] << 8)) * unit; break;
            case PxlFormula: extra = size_t(f[14] | (f[15] << 8)); break;
            case PxlString: extra = size_t(f[0] | (f[1] << 8)) * unit; break;
            default: break;
        }
        const size_t end = pos + 1 + size_t(fields) + extra;
        if (end > bytes.size()) {
            out.push_back({0, {}});
            break;
        }
        out.push_back({id, std::vector<u8>(bytes.begin() + long(pos) + 1, bytes.begin() + long(end))});
        pos = end;
    }
    return out;
}

class PocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/gm_pocket_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
        PlatformSetACP(1252);
        bookIndex = NewBook(1);
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    // A workbook as the opener makes it (default font, format and number
    // formats, the palette), with worksheets, appended and current.
    static i32 NewBook(i32 sheets) {
        Workbook* b = NewOpenerBook(0);
        b->codePage = b->textCodePage = 1252;
        b->digitWidth = 7;
        b->defaultColumnWidth = 8 * 256 + 5 * 256 / 7;
        for (i32 i = 0; i < sheets; ++i) AddSheet(SheetWorksheet, (u"Sheet" + std::u16string(1, u'1' + i)).c_str());
        b->activeSheet = 0;
        return CurrentBook;
    }
    static void AddSheet(u32 type, const char16_t* name) {
        Workbook* b = ActiveBook();
        Sheet* s = NewSheet();
        SheetArrayAppend(&b->sheets, s);
        InitSheet(CurrentBook, b->sheets.count - 1, type, 0);
        SetSheetName(s, name);
        if (SheetGrid* g = SheetGridOf(s)) g->defaultRowHeight = 255;
    }

    Workbook* Book() { return BookAt(bookIndex); }
    SheetGrid* Grid(i32 sheet = 0) { return SheetGridOf(Book()->sheets.data[sheet]); }

    TokenArray Compile(const char16_t* text, i32 sheet = 0, i32 row = 0, i32 col = 0) {
        TokenArray t{};
        CompileFormula({0, bookIndex, sheet, row, col, 1}, text, 'V', &t);
        return t;
    }
    std::string Text(const TokenArray* t, i32 row = 0, i32 col = 0) {
        if (t == nullptr || t->tokenBytes == 0) return "<none>";
        return Utf16ToUtf8(FormulaToText(t, {.book = bookIndex,
                                             .baseRow = row,
                                             .baseCol = col,
                                             .r1c1Row = row,
                                             .r1c1Col = col,
                                             .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }

    Cell* PutNumber(i32 sheet, i32 row, i32 col, double x, u32 format = 0) {
        CellValue v{};
        SetNumber(&v, x);
        return CellArrayAppendNew(&Grid(sheet)->cells, {row, col}, i32(format), &v, nullptr, nullptr);
    }
    Cell* PutText(i32 sheet, i32 row, i32 col, const char16_t* text, u32 format = 0) {
        CellValue v{};
        SetString(&v, text);
        Cell* c = CellArrayAppendNew(&Grid(sheet)->cells, {row, col}, i32(format), &v, nullptr, nullptr);
        ClearValue(&v);
        return c;
    }
    // A formula cell with a stored result.
    Cell* PutFormula(i32 sheet, i32 row, i32 col, const char16_t* text, const CellValue& result) {
        TokenArray t = Compile(text, sheet, row, col);
        EXPECT_GT(t.tokenBytes, 0) << Utf16ToUtf8(text);
        Cell* c = CellArrayAppendNew(&Grid(sheet)->cells, {row, col}, 0, &result, &t, nullptr);
        ByteBufClear(&t.bytes, 1);
        return c;
    }

    std::vector<u8> Written(i32 version) {
        ByteBuf out{};
        PxlWriteWorkbook(bookIndex, version, &out);
        std::vector<u8> bytes(out.data, out.data + out.count);
        ByteBufClear(&out, 1);
        return bytes;
    }
    // Reads bytes into a new current workbook; its index, or -1 with the
    // message id in *message.
    i32 ReadBack(const std::vector<u8>& bytes, i32 version, i32* message = nullptr) {
        const i32 index = NewBook(1);
        i32 id = 0;
        const i32 ok = ReadPxlBytes(bytes.data(), i64(bytes.size()), version, &id);
        if (message != nullptr) *message = id;
        return ok ? index : -1;
    }

    std::string folder;
    i32 bookIndex = -1;
};
