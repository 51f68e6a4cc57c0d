// The running program for the shell's tests: a fresh window system and a
// registry of its own in a temporary folder, the program started with one
// new workbook, and everything it opened closed again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/shellservices.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/tables.h"

// The window system and the registry only: the test starts the program
// itself, with StartProgram or by hand.
struct ProgramSession : ::testing::Test {
    void SetUp() override {
        TestResetWindowSystem(480, 360);
        char tmpl[] = "/tmp/gm_reg_XXXXXX";
        regDir = mkdtemp(tmpl);
        PlatformSetRegistryFile((regDir + "/registry").c_str());
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        FreeAppGlobals();
        MainWindow = nullptr;
        TestResetWindowSystem(480, 360);
        PlatformSetRegistryFile(nullptr);
        std::string cmd = "rm -rf " + regDir;
        (void)!system(cmd.c_str());
    }
    // Registers the classes, creates the main window and opens the first
    // workbook, as the program does when it starts.
    void StartProgram() {
        InstallProgramTables();
        ASSERT_EQ(RegisterWindowClasses(), 0);
        CreateMainWindow();
        ASSERT_NE(MainWindow, nullptr);
        InitApplication(u"", SW_SHOW);
        Pump();
        ASSERT_GE(CurrentBook, 0);
    }
    void Pump() {
        bool quit = false;
        int code = 0;
        TestPumpUntilIdle(&quit, &code);
    }
    std::string regDir;
};

// The program started with its files in the session's temporary folder too;
// no message box may be left unanswered at the end.
struct ProgramWithFiles : ProgramSession {
    void SetUp() override {
        ProgramSession::SetUp();
        PlatformSetFileRoot(regDir.c_str());
        StartProgram();
        TestClearLog();
    }
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        ProgramSession::TearDown();
        PlatformSetFileRoot("/");
    }
};

// The program already started when the test begins.
struct RunningProgram : ProgramSession {
    void SetUp() override {
        ProgramSession::SetUp();
        StartProgram();
    }
};
