// A new workbook made current in a temporary device root, the corpus files
// copied there, and the BIFF8 reader and writer called as the open and save
// flows call them.
#pragma once

#include <gtest/gtest.h>

#include "tests/model/opener_book.h"

#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "formats/biff/biff8format.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "tests/package/run_command.h"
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
        return Utf8(FormulaToText(CellTokens(c), {.book = bookIndex,
                                                  .baseRow = c->row,
                                                  .baseCol = c->column,
                                                  .r1c1Row = c->row,
                                                  .r1c1Col = c->column,
                                                  .flags = FormulaTextA1 | FormulaTextNoEquals}));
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
        Workbook* b = NewOpenerBook(fileType);
        b->codePage = 1252;
        b->textCodePage = 1252;
        b->hScrollBar = b->vScrollBar = b->sheetTabs = 1;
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
    // The output of a python3 script run over a file.
    std::string RunPython(const std::string& script, const std::string& file) {
        WriteBytes("check.py", script);
        std::string out;
        RunCommand("/usr/bin/python3 '" + HostPath("check.py") + "' '" + HostPath(file) + "'", &out);
        return out;
    }
    std::string ReadBytes(const std::string& name) {
        std::ifstream in(HostPath(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // Opens a device path into the current workbook as the open flow does.
    FormatResult Open(const std::u16string& path) { return OpenWith(ReadBiff8Book, path, 17); }
    FormatResult OpenCorpus(const std::string& name) { return Open(Corpus(name)); }
    // Opens a file with a reader into the current workbook as fileType.
    static FormatResult OpenWith(FormatResult (*read)(Workbook*, const FormatInput*), const std::u16string& path,
                                 u32 fileType) {
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, fileType};
        FormatResult r = read(BookAt(CurrentBook), &input);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return r;
    }
    // Opens a compound file of any version (BIFF5, BIFF7, BIFF8) of fileType.
    FormatResult OpenCompound(const std::u16string& path, u32 fileType) {
        return OpenWith(ReadBiffCompoundBook, path, fileType);
    }

    // Saves the current workbook and opens the file into a new current one.
    Workbook* SaveAndReopen(const std::string& name) {
        FormatResult w = WriteBiff8Book(CurrentBook, DevicePath(name).c_str(), 17);
        EXPECT_EQ(w.code, FormatDone);
        Workbook* again = NewBook(17);
        EXPECT_EQ(Open(DevicePath(name)).code, FormatDone);
        return again;
    }

    // A reference formula (a chart series' or a control's link) compiled
    // for the current workbook's first sheet.
    static TokenArray CompileReference(const char16_t* text) {
        TokenArray t{};
        CompileFormula(FormulaSite{0, CurrentBook, 0, 0, 0, 1}, text, 'R', &t, CompileMode{});
        return t;
    }

    // Where a new drawing object stands on the first sheet: from (dx, dy)
    // into (col, row) to the corner of (col2, row2); moved and sized with
    // its cells.
    struct ObjectSpot {
        i32 type, col, row, col2, row2;
        u32 flags;
        i32 dx, dy;
    };
    static DrawingObject* AddObjectAt(const ObjectSpot& at) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = at.type;
        o->placement = PlaceMoveAndSize;
        o->objectFlags = at.flags;
        o->anchor[0].column = {at.col, at.dx};
        o->anchor[0].row = {at.row, at.dy};
        o->anchor[1].column = {at.col2, 0};
        o->anchor[1].row = {at.row2, 0};
        EXPECT_GE(AddDrawingObject(CurrentBook, 0, o, 1), 0);
        return o;
    }

    // Reads the stream good again with each byte of the record bodies (start
    // and length in good) set in turn to 0xFF and to 0, each time into a new
    // current workbook of fileType: the reader must never run past a record.
    using StreamReader = i32 (*)(const u8* data, u32 size, i32* messageId);
    void ReadEachDamagedByte(const std::vector<u8>& good, const std::vector<std::pair<u32, u32>>& bodies, u32 fileType,
                             StreamReader read) {
        for (const auto& [start, length] : bodies)
            for (u32 i = 0; i < length; ++i)
                for (u8 value : {u8(0xFF), u8(0x00)}) {
                    std::vector<u8> bad = good;
                    bad[start + i] = value;
                    WorkbookArrayFree(&OpenWorkbooks, 1);
                    CurrentBook = -1;
                    book = NewBook(fileType);
                    i32 message = 0;
                    read(bad.data(), u32(bad.size()), &message);
                }
    }

    static SheetGrid* Grid(const Workbook* b, i32 sheet) { return SheetGridOf(b->sheets.data[sheet]); }
    static const Cell* At(const Workbook* b, i32 sheet, i32 row, i32 col) { return FindCell(Grid(b, sheet), row, col); }
    std::string folder;
    Workbook* book = nullptr;
};

// The facts dump_xlrd.py prints, built from the model.
inline std::string ModelDump(const Workbook* b) {
    std::string out;
    char buf[128];
    for (i32 s = 0; s < b->sheets.count; ++s) {
        snprintf(buf, sizeof buf, "sheet %d ", s);
        out += buf + BiffTest::Utf8(b->sheets.data[s]->name) + "\n";
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->row > 65535 || c->column > 255) continue;
            std::string kind, value;
            switch (c->value.tag) {
                case ValNumber:
                    snprintf(buf, sizeof buf, "%.15g", c->value.number);
                    kind = "n", value = buf;
                    break;
                case ValString: kind = "s", value = BiffTest::Utf8(c->value.text); break;
                case ValBoolean: kind = "b", value = c->value.boolean ? "1" : "0"; break;
                case ValError:
                    snprintf(buf, sizeof buf, "%u", ErrorIndexToBiffCode(c->value.error));
                    kind = "e", value = buf;
                    break;
                default: continue;
            }
            u32 format = c->format < u32(b->cellFormats.count) ? b->cellFormats.data[c->format]->numberFormat : 0;
            snprintf(buf, sizeof buf, "cell %d %d %d ", s, c->row, c->column);
            out +=
                buf + kind + " " + value + " | " + BiffTest::Utf8(NumberFormatText(&b->numberFormats, format)) + "\n";
        }
        std::set<std::tuple<i32, i32, i32, i32>> merges;
        for (i32 i = 0; i < g->mergedAreas.count; ++i) {
            const Area* a = g->mergedAreas.data[i];
            merges.insert({a->firstRow, a->lastRow, a->firstColumn, a->lastColumn});
        }
        for (const auto& [r1, r2, c1, c2] : merges) {
            snprintf(buf, sizeof buf, "merge %d %d %d %d %d\n", s, r1, r2, c1, c2);
            out += buf;
        }
        std::map<std::pair<i32, i32>, std::string> notes;
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            if (o->objectType != ObjComment) continue;
            std::string text = BiffTest::Utf8(o->text != nullptr ? o->text : u"");
            for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.replace(at, 1, "\\n");
            snprintf(buf, sizeof buf, "note %d %d %d ", s, o->noteRow, o->noteColumn);
            notes[{o->noteRow, o->noteColumn}] =
                buf + BiffTest::Utf8(o->author != nullptr ? o->author : u"") + " | " + text + "\n";
        }
        for (const auto& [at, line] : notes) out += line;
    }
    return out;
}

inline std::string XlrdDump(const std::string& hostPath) {
    std::string out;
    RunCommand("/usr/bin/python3 '" + std::string(GM_SOURCE_DIR) + "/tests/data/biff/dump_xlrd.py' '" + hostPath + "'",
               &out);
    return out;
}

// Every cell's value and formula text, to compare a workbook with its copy.
inline std::string CellsAndFormulas(i32 bookIndex) {
    const Workbook* b = BookAt(bookIndex);
    std::string out;
    char buf[64];
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            snprintf(buf, sizeof buf, "%d!%d,%d ", s, c->row, c->column);
            out += buf + BiffTest::ValueText(c) + " =" + BiffTest::FormulaOf(bookIndex, c) + "\n";
        }
    }
    return out;
}
