// A new workbook made current in a temporary device root, the corpus files
// copied there, and the BIFF8 reader and writer called as the open and save
// flows call them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "formats/biff/biff8format.h"
#include "formula/formulatext.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/utf8.h"

class BiffTest : public ::testing::Test {
  public:
    static std::string Utf8(const char16_t* s) { return s == nullptr ? std::string("<null>") : Utf16ToUtf8(s); }
    static std::string ValueText(const Cell* c) {
        if (c == nullptr) return "<none>";
        char buf[64];
        switch (c->value.tag) {
            case ValEmpty: return "empty";
            case ValNumber: snprintf(buf, sizeof buf, "n:%.15g", c->value.number); return buf;
            case ValString: return "s:" + Utf8(c->value.text);
            case ValBoolean: return c->value.boolean ? "b:1" : "b:0";
            case ValError: snprintf(buf, sizeof buf, "e:%u", c->value.error); return buf;
            default: return "other";
        }
    }
    static std::string FormulaOf(i32 bookIndex, const Cell* c) {
        if (c == nullptr || !CellHasFormula(c)) return "";
        return Utf8(FormulaToText(0, bookIndex, CellTokens(c), c->row, c->column, c->row, c->column,
                                  FormulaTextA1 | FormulaTextNoEquals));
    }

  protected:
    void SetUp() override {
        char pattern[] = "/tmp/gm_biff_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
        book = NewBook(17);
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    // A workbook as the opener makes it: default font, format and number
    // formats, the palette; appended to the open workbooks and current.
    static Workbook* NewBook(u32 fileType) {
        Workbook* b = NewWorkbookRecord();
        ResetWorkbookPalette(b);
        b->fileType = fileType;
        b->codePage = 1252;
        b->textCodePage = 1252;
        b->hScrollBar = b->vScrollBar = b->sheetTabs = 1;
        Font* f = NewFont();
        f->height = 200;
        f->weight = 400;
        f->colour = FontColourAuto;
        SetFontFaceName(f, u"Arial");
        FontArrayAppend(&b->fonts, f);
        CellFormatArrayAppend(&b->cellFormats, NewCellFormat());
        for (i32 id = 0; id <= 49; ++id)
            if (const char16_t* code = WorkbookBuiltinFormatCode(id))
                NumberFormatArrayAddBuiltin(&b->numberFormats, u32(id), code);
        WorkbookArrayAppend(&OpenWorkbooks, b);
        CurrentBook = OpenWorkbooks.count - 1;
        return b;
    }

    // A worksheet appended to a workbook.
    static SheetGrid* AddSheet(Workbook* b, const char16_t* name) {
        Sheet* s = NewSheet();
        s->type = SheetWorksheet;
        s->zoom = 100;
        s->content = NewSheetGrid();
        SetSheetName(s, name);
        SheetArrayAppend(&b->sheets, s);
        return SheetGridOf(s);
    }

    std::string HostPath(const std::string& name) { return folder + "/" + name; }
    std::u16string DevicePath(const std::string& name) { return Utf8ToUtf16("\\" + name); }

    std::u16string Corpus(const std::string& name) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/biff/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_FALSE(bytes.empty()) << name;
        return WriteBytes(name, bytes);
    }
    std::u16string WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream out(HostPath(name), std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        return DevicePath(name);
    }
    std::string ReadBytes(const std::string& name) {
        std::ifstream in(HostPath(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // Opens a device path into the current workbook as the open flow does.
    FormatResult Open(const std::u16string& path) {
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, 17};
        FormatResult r = ReadBiff8Book(BookAt(CurrentBook), &input);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return r;
    }
    FormatResult OpenCorpus(const std::string& name) { return Open(Corpus(name)); }

    // Saves the current workbook and opens the file into a new current one.
    Workbook* SaveAndReopen(const std::string& name) {
        FormatResult w = WriteBiff8Book(CurrentBook, DevicePath(name).c_str(), 17);
        EXPECT_EQ(w.code, FormatDone);
        Workbook* again = NewBook(17);
        EXPECT_EQ(Open(DevicePath(name)).code, FormatDone);
        return again;
    }

    static SheetGrid* Grid(const Workbook* b, i32 sheet) { return SheetGridOf(b->sheets.data[sheet]); }
    static const Cell* At(const Workbook* b, i32 sheet, i32 row, i32 col) { return FindCell(Grid(b, sheet), row, col); }
    std::string folder;
    Workbook* book = nullptr;
};
