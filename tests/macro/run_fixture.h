// A workbook with a macro project compiled from source text, a main
// window that owns the boxes macros show, and helpers to run procedures and
// to read what they left, for the interpreter's and the runner's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/model/message_host.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/interp.h"
#include "macro/language/records.h"
#include "macro/run.h"
#include "model/booklifecycle.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/wcrt.h"
#include "platform/window.h"
#include "tests/macro/language/narrow.h"

namespace runtest {

using ::Narrow;

class MacroRunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        TestResetWindowSystem(0, 0);
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\m.xlsm", 2));
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"MacroRunTest";
        RegisterClassW(&wc);
        MainWindow =
            CreateWindowExW(0, u"MacroRunTest", u"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        AttachVbaProject(Book(), NewVbaProject());
        EventsDisabled = 0;
        CancelKeyMode = 1;
        InstallMessageBoxHost();
        TestClearLog();
    }
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        TestClearLog();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        MainWindow = nullptr;
        TestSetKeyState(0x1B, false);
        EventsDisabled = 0;
        CancelKeyMode = 1;
        TestResetWindowSystem(0, 0);
        ResetAppHost();
    }

    Workbook* Book() { return BookAt(0); }
    VbaProject* Project() { return Book()->macroProject; }

    // Adds a module of the given type compiled from text (lines split at
    // LF); the module, or null when it did not compile (type 2 kept).
    MacroModule* AddModule(const char16_t* name, const char16_t* text, i32 type = MacroProceduralModule) {
        MacroModule* m = NewMacroModule();
        SetWideString(&m->name, name);
        SetWideString(&m->source, text);
        m->moduleType = type;
        MacroModuleArrayAppend(&Project()->modules, m);
        i32 line = -1;
        const char16_t* error = nullptr;
        if (!CompileMacroModule(0, m, &line, &error)) {
            ADD_FAILURE() << "compile error on line " << line << ": "
                          << Narrow(error != nullptr ? std::u16string(error) : u"");
            return nullptr;
        }
        return m;
    }

    // A module variable by its declared name, or null.
    MacroVariable* ModuleVariable(const MacroModule* m, const char16_t* name) {
        for (i32 i = 0; i < m->variables.count; ++i) {
            const char16_t* n = MacroPoolIdentifier(m, m->variables.data[i]->name);
            if (n != nullptr && _wcsicmp(n, name) == 0) return m->variables.data[i];
        }
        return nullptr;
    }
    double Number(const MacroModule* m, const char16_t* name) {
        MacroVariable* v = ModuleVariable(m, name);
        if (v == nullptr) return -999999;
        switch (v->currentType) {
            case MacroTypeInteger: return GetMacroInt16(v);
            case MacroTypeLong: return GetMacroInt32(v);
            case MacroTypeBoolean: return GetMacroInt16(v);
            case MacroTypeSingle: return GetMacroSingle(v);
            case MacroTypeDouble:
            case MacroTypeDate: return GetMacroDouble(v);
            default: return -888888;
        }
    }
    std::u16string Text(const MacroModule* m, const char16_t* name) {
        MacroVariable* v = ModuleVariable(m, name);
        if (v == nullptr || v->currentType != MacroTypeString) return u"<none>";
        const char16_t* t = GetMacroStringText(v);
        return t != nullptr ? t : u"";
    }

    i32 Run(const char16_t* text, i32 showErrors = 1) {
        return RunMacroByName(MainWindow, 0, text, showErrors, nullptr);
    }

    // The message boxes shown since the log was cleared, their texts joined
    // with '|'.
    std::string Boxes() {
        std::string out;
        for (size_t i = 0; i < TestLogCount(); ++i) {
            const ModalLogEntry* e = TestLogEntry(i);
            if (e->kind != kModalMessageBox) continue;
            if (!out.empty()) out += '|';
            out += Narrow(e->text);
        }
        return out;
    }
    void AnswerBoxes(i32 count, INT_PTR answer = IDOK) {
        for (i32 i = 0; i < count; ++i) TestPushAnswer(kModalMessageBox, answer);
    }
};

} // namespace runtest
