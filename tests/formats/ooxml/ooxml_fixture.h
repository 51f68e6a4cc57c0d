// A new workbook made current in a temporary device root, and the corpus
// files copied there for ReadXlsxFile.
#pragma once

#include <gtest/gtest.h>

#include "tests/model/opener_book.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "platform/file.h"
#include "platform/utf8.h"
#include "tests/package/run_command.h"

// A package's parts: each one's name and bytes.
using PackageParts = std::vector<std::pair<std::u16string, std::string>>;

// A package at path holding parts; whether every part and the package's
// end were written.
inline bool WritePackageParts(const char16_t* path, const PackageParts& parts) {
    ZipWriter w{};
    InitZipWriter(&w);
    if (!ZipCreateArchive(&w, path)) return false;
    bool ok = true;
    for (const auto& p : parts) {
        ZipBeginPart(&w, p.first.c_str(), 8);
        PartWriteBytes(&w, p.second.data(), i32(p.second.size()));
        ok = ZipEndPart(&w) && ok;
    }
    ok = ZipFinishArchive(&w) && ok;
    InitZipWriter(&w);
    return ok;
}

// The workbook part and its relationships for sheets of these names, the
// n-th (from 1) at xl/worksheets/sheet<n>.xml; the caller adds the sheets.
inline PackageParts WorkbookParts(const std::vector<std::string>& names) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    std::string sheets, rels;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        sheets += "<sheet name=\"" + names[i] + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"t\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    return {{u"xl/workbook.xml", "<workbook " + ns + "><sheets>" + sheets + "</sheets></workbook>"},
            {u"xl/_rels/workbook.xml.rels", "<Relationships>" + rels + "</Relationships>"}};
}

// A package of one sheet, whose part sheet is given, linked to one other
// workbook: the link's Target as the relationships part holds it and the
// name of the linked book's one sheet.
inline PackageParts LinkedBookParts(const std::string& sheet, const std::string& target,
                                    const std::string& linkedSheet) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    return {
        {u"xl/workbook.xml", "<workbook " + ns +
                                 "><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                                 "<externalReferences><externalReference r:id=\"rId2\"/></externalReferences>"
                                 "</workbook>"},
        {u"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"t\" Target=\"externalLinks/externalLink1.xml\"/></Relationships>"},
        {u"xl/externalLinks/externalLink1.xml",
         "<externalLink " + ns + "><externalBook r:id=\"rId1\"><sheetNames><sheetName val=\"" + linkedSheet +
             "\"/></sheetNames></externalBook></externalLink>"},
        {u"xl/externalLinks/_rels/externalLink1.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"" + target +
             "\" TargetMode=\"External\"/></Relationships>"},
        {u"xl/worksheets/sheet1.xml", sheet},
    };
}

// A cell's formula as text, without "=".
inline std::string FormulaOf(const Cell* c) {
    if (c == nullptr || !CellHasFormula(c)) return "<no formula>";
    return Utf16ToUtf8(FormulaToText(
        CellTokens(c),
        {.book = CurrentBook, .baseRow = c->row, .baseCol = c->column, .flags = FormulaTextA1 | FormulaTextNoEquals}));
}

class OoxmlReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/gm_ooxml_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
        book = NewBook(FileTypeXlsx);
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    // A workbook as the opener makes it: default font, format and number
    // formats, the palette; appended to the open workbooks and current.
    static Workbook* NewBook(u32 fileType) {
        Workbook* b = NewOpenerBook(fileType);
        return b;
    }

    // Copies a corpus file into the root; its device path.
    std::u16string Corpus(const std::string& name) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_FALSE(bytes.empty()) << name;
        return WriteFile(name, bytes);
    }
    std::u16string WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        return Utf8ToUtf16("\\" + name);
    }

    i32 Read(const std::string& name) { return ReadXlsxFile(Corpus(name).c_str()); }

    SheetGrid* Grid(i32 sheet) { return SheetGridOf(book->sheets.data[sheet]); }
    const Cell* At(i32 sheet, i32 row, i32 col) { return FindCell(Grid(sheet), row, col); }
    static std::string Utf8(const char16_t* s) { return s == nullptr ? std::string("<null>") : Utf16ToUtf8(s); }
    std::string Name(i32 sheet) { return Utf8(book->sheets.data[sheet]->name); }

    double Number(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        if (c == nullptr || c->value.tag != ValNumber) {
            ADD_FAILURE() << "no number at " << row << "," << col;
            return -1e300;
        }
        return c->value.number;
    }
    std::string Text(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(sheet, row, col);
        if (c == nullptr || c->value.tag != ValString) return "<no text>";
        return Utf8(c->value.text);
    }

    // The bytes of one part of a package file in the root.
    std::string PartOf(const std::string& file, const std::string& part) {
        // unzip takes brackets as a wildcard class.
        std::string pattern;
        for (char c : part) pattern += c == '[' || c == ']' ? std::string("\\") + c : std::string(1, c);
        std::string out;
        EXPECT_EQ(RunCommand("unzip -p '" + folder + "/" + file + "' '" + pattern + "'", &out), 0) << part;
        return out;
    }
    // A copy of package file as target with each part passed through edit
    // (name, bytes); a part whose bytes become empty is left out.
    template <typename Edit> bool RewritePackage(const std::string& file, const std::string& target, Edit edit) {
        std::string list;
        if (RunCommand("unzip -Z1 '" + folder + "/" + file + "'", &list) != 0) return false;
        PackageParts parts;
        for (size_t at = 0, end; (end = list.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string name = list.substr(at, end - at);
            std::string bytes = PartOf(file, name);
            edit(name, bytes);
            if (!bytes.empty()) parts.emplace_back(Utf8ToUtf16(name), bytes);
        }
        return WritePackageParts(Utf8ToUtf16("\\" + target).c_str(), parts);
    }

    // Saves the workbook `source` as .xlsx, .xlsm and .xlsb named stem and
    // opens each file as a new current workbook, which check receives.
    template <typename Check>
    void ForEachPackageSave(i32 source, const std::string& stem, Check check) {
        for (u32 type : {FileTypeXlsx, FileTypeXlsm, FileTypeXlsb}) {
            const std::string file = stem + (type == FileTypeXlsx ? ".xlsx" : type == FileTypeXlsm ? ".xlsm" : ".xlsb");
            SCOPED_TRACE(file);
            const std::u16string path = Utf8ToUtf16("\\" + file);
            CurrentBook = source;
            ASSERT_EQ(WriteXlsxFile(source, path.c_str(), type), 1);
            Workbook* back = NewBook(type);
            ASSERT_EQ(ReadXlsxFile(path.c_str()), 1);
            check(back);
        }
    }

    std::string folder;
    Workbook* book = nullptr;
};
