// The lifecycle fixture: a temporary device root with a templates folder,
// English locale settings, the macro events recorded, and everything the
// workbooks, undo records and macro frames hold released after each case.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/appoptions.h"
#include "tests/model/message_host.h"
#include "tests/model/workbook_folder.h"
#include "model/booklifecycle.h"
#include "model/eventsink.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"

// A recorder of the macro language's events, installed as the event sink.
static std::vector<std::u16string> Events;
static i32 CancelBeforeClose = 0;
static i32 AllowMacros = 0;
static std::u16string BookName(const Workbook* b) { return b != nullptr && b->fileName ? b->fileName : u"?"; }

// The macro sheets' call stack as the model sees it: the book and sheet of
// each frame, kept by the call-stack entries of the event sink.
struct MacroFrame {
    i32 book;
    i32 sheet;
};
static std::vector<MacroFrame*> Frames;
static MacroFrame* MakeFrame() { return new MacroFrame{}; }

static MacroEventSink RecordingSink() {
    MacroEventSink s;
    s.RunEventProcedure = [](i32 book, const char16_t*, const char16_t* procedure, const MacroEventArgs&) {
        Events.push_back(std::u16string(procedure) + u":" + BookName(BookAt(book)));
    };
    s.FireWorkbookBeforeClose = [](Workbook* book) {
        Events.push_back(u"BeforeClose:" + BookName(book));
        return CancelBeforeClose;
    };
    s.FireWorkbookNewSheet = [](Workbook* book, Sheet* sheet) {
        Events.push_back(u"NewSheet:" + BookName(book) + u"/" + sheet->name);
    };
    s.FireWorkbookOpen = [] { Events.push_back(u"Open:" + BookName(ActiveBook())); };
    s.MacrosAllowedForWorkbook = [](i32) { return AllowMacros; };
    s.XlmStackHoldsBook = [](i32 book) {
        return i32(std::any_of(Frames.begin(), Frames.end(), [&](const MacroFrame* f) { return f->book == book; }));
    };
    s.XlmStackBookRemoved = [](i32 book) {
        for (MacroFrame* f : Frames)
            if (f->book > book) --f->book;
    };
    s.XlmStackSheetInserted = [](i32 book, i32 index) {
        for (MacroFrame* f : Frames)
            if (f->book == book && f->sheet >= index) ++f->sheet;
    };
    return s;
}

class Lifecycle : public ::testing::Test {
  protected:
    std::string root;

    void SetUp() override {
        root = OpenWorkbookFolder("gm-life");
        ASSERT_FALSE(root.empty());
        Events.clear();
        CancelBeforeClose = 0;
        AllowMacros = 0;
        InstallMacroEventSink(RecordingSink());
        InstallMessageBoxHost();
    }
    void TearDown() override {
        CloseWorkbookFolder(root);
        for (MacroFrame* f : Frames) delete f;
        Frames.clear();
        ResetMacroEventSink();
        ResetAppHost();
    }
    void MakeFile(const std::string& rel, const std::string& bytes) {
        FILE* f = fopen((root + "/" + rel).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static std::u16string LastMessage() { return TestLogCount() > 0 ? TestLogEntry(TestLogCount() - 1)->text : u""; }
    static std::vector<std::u16string> Names() {
        std::vector<std::u16string> out;
        for (i32 i = 0; i < OpenWorkbooks.count; ++i) out.push_back(OpenWorkbooks.data[i]->fileName);
        return out;
    }
    static std::u16string SheetName(i32 book, i32 sheet) { return SheetAt(book, sheet)->name; }
};
