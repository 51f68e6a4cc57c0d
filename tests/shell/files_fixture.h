// A temporary device root with English locale settings, files written and
// read back as bytes, and workbooks opened through the real opener.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "formats/registry.h"
#include "formula/dispatch.h"
#include "functions/bodytable.h"
#include "tests/model/message_host.h"
#include "tests/model/workbook_folder.h"
#include "foundation/locale.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/utf8.h"
#include "shell/closeflow.h"
#include "shell/fileformats.h"
#include "shell/openflow.h"
#include "shell/saveflow.h"

class FilesTest : public ::testing::Test {
  protected:
    std::string root;

    void SetUp() override {
        root = OpenWorkbookFolder("gm-files");
        ASSERT_FALSE(root.empty());
        AppUiState.defaultSaveFormat = 19;
        RegisterProgramFileFormats();
        // The flows' messages are boxes the scripted answers see, whatever
        // ran before.
        InstallMessageBoxHost();
    }
    void TearDown() override {
        CloseWorkbookFolder(root);
        ClearFileFormats();
    }

    void MakeFile(const std::string& rel, const std::string& bytes) {
        std::ofstream out(root + "/" + rel, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string Slurp(const std::string& rel) {
        std::ifstream in(root + "/" + rel, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    bool Exists(const std::string& rel) {
        struct stat st;
        return stat((root + "/" + rel).c_str(), &st) == 0;
    }
    static std::u16string Device(const std::string& rel) { return Utf8ToUtf16("\\" + rel); }

    // Writes the bytes and opens them; 1 when the opener succeeded.  A
    // failed open answers the opener's message.
    i32 Open(const std::string& rel, const std::string& bytes, bool expectFailure = false) {
        MakeFile(rel, bytes);
        if (expectFailure) TestPushAnswer(kModalMessageBox, IDOK);
        return OpenWorkbookFile(Device(rel).c_str(), 0, 1, 1, 0, nullptr);
    }

    SheetGrid* Grid() { return ActiveGrid(); }
    const Cell* At(i32 row, i32 col) { return FindCell(Grid(), row, col); }
    std::string Text(i32 row, i32 col) {
        const Cell* c = At(row, col);
        if (c == nullptr) return "<none>";
        if (c->value.tag != ValString) return "<not text>";
        return Utf16ToUtf8(c->value.text);
    }
    double Number(i32 row, i32 col) {
        const Cell* c = At(row, col);
        if (c == nullptr || c->value.tag != ValNumber) {
            ADD_FAILURE() << "no number at " << row << "," << col;
            return -1e300;
        }
        return c->value.number;
    }
    const CellFormat* FormatOf(i32 row, i32 col) {
        const Cell* c = At(row, col);
        const Workbook* b = ActiveBook();
        return c != nullptr && c->format < u32(b->cellFormats.count) ? b->cellFormats.data[c->format] : nullptr;
    }
    std::string NumberFormatOf(i32 row, i32 col) {
        const CellFormat* f = FormatOf(row, col);
        if (f == nullptr) return "<none>";
        return Utf16ToUtf8(NumberFormatText(&ActiveBook()->numberFormats, f->numberFormat));
    }
    // Every question of the flows answered OK, up to eight.
    static void AnswerEveryQuestion() {
        TestClearAnswers();
        for (i32 k = 0; k < 8; ++k) TestPushAnswer(kModalMessageBox, IDOK);
    }
    // Opens a file of the device root, its questions answered OK; the index
    // of its workbook, else -1.
    i32 OpenAnswered(const std::string& rel) {
        AnswerEveryQuestion();
        const i32 opened = OpenWorkbookFile(Device(rel).c_str(), 0, 1, 1, 0, nullptr);
        TestClearAnswers();
        return opened == 1 ? CurrentBook : -1;
    }
    // The texts of the message boxes shown so far.
    std::string Messages() {
        std::string out;
        for (size_t i = 0; i < TestLogCount(); ++i)
            if (TestLogEntry(i)->kind == kModalMessageBox) out += Utf16ToUtf8(TestLogEntry(i)->text.c_str()) + "|";
        return out;
    }
};

// The same with the program's own function bodies, for tests that calculate
// what they open.
class FilesWithFunctionsTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
    }
    void TearDown() override {
        RegisterFunctionBodies({});
        FilesTest::TearDown();
    }
};
