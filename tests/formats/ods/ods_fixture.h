// A new workbook made current in a temporary device root, the corpus files
// copied there, and the readers of cells that the OpenDocument tests share.
#pragma once

#include <gtest/gtest.h>

#include "tests/model/opener_book.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "formats/ods/odsformat.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "model/host.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "package/partwriter.h"
#include "platform/file.h"
#include "platform/utf8.h"

class OdsTest : public ::testing::Test {
  public:
    void SetUp() override {
        char pattern[] = "/tmp/gm_ods_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
        book = NewBook();
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    // A workbook as the opener makes it: default font, format and number
    // formats, the palette; appended to the open workbooks and current.
    static Workbook* NewBook() {
        Workbook* b = NewOpenerBook(FileTypeOds);
        return b;
    }

    std::u16string Corpus(const std::string& name) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ods/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_FALSE(bytes.empty()) << name;
        return WriteFile(name, bytes);
    }
    std::u16string WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        return Utf8ToUtf16("\\" + name);
    }
    std::string HostPath(const std::string& name) const { return folder + "/" + name; }
    std::u16string DevicePath(const std::string& name) const { return Utf8ToUtf16("\\" + name); }

    i32 Read(const std::string& name) { return ReadOdsFile(Corpus(name).c_str()); }
    // Saves the current workbook under the name in the device root.
    i32 Save(const std::string& name) {
        i32 message = 0;
        return WriteOdsFile(CurrentBook, DevicePath(name).c_str(), &message);
    }
    // Reads a saved file into a new workbook, made current.
    virtual i32 Reopen(const std::string& name) {
        book = NewBook();
        return ReadOdsFile(DevicePath(name).c_str());
    }
    // The workbook left with one empty worksheet of the name.
    Sheet* OneEmptySheet(const char16_t* name) {
        SheetArrayFree(&book->sheets, 0);
        Sheet* s = NewSheet();
        SheetArrayAppend(&book->sheets, s);
        book->activeSheet = 0;
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SetSheetName(s, name);
        return s;
    }

    // A package of the given parts (an empty text leaves the part out) read
    // into the current workbook.
    i32 ReadParts(const std::string& content, const std::string& styles = "", const std::string& meta = "") {
        return ReadPackageParts({{u"styles.xml", styles}, {u"content.xml", content}, {u"meta.xml", meta}});
    }
    // A package of the parts, by name, read into the current workbook.
    using PartList = std::initializer_list<std::pair<const char16_t*, std::string>>;
    i32 ReadPackageParts(PartList parts) {
        ZipWriter w{};
        InitZipWriter(&w);
        if (!ZipCreateArchive(&w, u"\\parts.ods")) return -1;
        for (const auto& [name, text] : parts) {
            if (text.empty()) continue;
            ZipBeginPart(&w, name, 8);
            PartWriteBytes(&w, text.data(), i32(text.size()));
            ZipEndPart(&w);
        }
        ZipFinishArchive(&w);
        ByteBufClear(&w.part, 1);
        return ReadOdsFile(u"\\parts.ods");
    }
    // content.xml with one table of the given rows and automatic styles.
    static std::string Content(const std::string& rows, const std::string& automatic = "",
                               const std::string& name = "S") {
        return "<office:document-content><office:automatic-styles>" + automatic +
               "</office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"" + name + "\">" +
               rows + "</table:table></office:spreadsheet></office:body></office:document-content>";
    }

    SheetGrid* Grid(i32 sheet) { return SheetGridOf(book->sheets.data[sheet]); }
    const Cell* At(i32 sheet, i32 row, i32 col) { return FindCell(Grid(sheet), row, col); }
    static std::string Utf8(const char16_t* s) { return s == nullptr ? std::string("<null>") : Utf16ToUtf8(s); }
    std::string Name(i32 sheet) { return Utf8(book->sheets.data[sheet]->name); }

    // A cell's value as one text: n:number, s:text, b:0/1, e:code, empty.
    std::string Value(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        if (c == nullptr) return "none";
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
    std::string Formula(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        if (c == nullptr || !CellHasFormula(c)) return "";
        book->activeSheet = sheet;
        return Utf8(FormulaToText(CellTokens(c), {.book = CurrentBook,
                                                  .baseRow = row,
                                                  .baseCol = col,
                                                  .r1c1Row = row,
                                                  .r1c1Col = col,
                                                  .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    // The text the cell shows through its number format.
    std::string Shown(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        if (c == nullptr) return "none";
        if (c->value.tag == ValString) return Utf8(c->value.text);
        if (c->value.tag == ValBoolean) return c->value.boolean ? "TRUE" : "FALSE";
        if (c->value.tag != ValNumber) return "";
        return Utf8(FormatNumber(nullptr, c->value.number, FormatCode(sheet, row, col), 0, nullptr));
    }
    const char16_t* FormatCode(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        const CellFormat* f = book->cellFormats.data[c != nullptr ? c->format : 0];
        return NumberFormatText(&book->numberFormats, f->numberFormat);
    }
    const CellFormat* Format(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        return book->cellFormats.data[c != nullptr ? c->format : 0];
    }

    std::string folder;
    Workbook* book = nullptr;
};

// The tests of objects: columns of 64 pixels, as the placing measures them.
class OdsObjectTest : public OdsTest {
  public:
    void SetUp() override {
        OdsTest::SetUp();
        Host.ColumnWidthPixels100 = [](i32, i32, i32) { return 64; };
    }
    void TearDown() override {
        ResetAppHost();
        OdsTest::TearDown();
    }
};

// What the shell command writes on its standard output.
inline std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    return out;
}
