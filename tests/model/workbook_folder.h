// A temporary folder as the device's file root, with a templates folder, for
// the tests that open, save and close workbooks: the English locale, the
// counters of new workbooks and sheets and a four-file recent list.  Close
// checks that every scripted answer was taken and leaves nothing behind.
#pragma once

#include <gtest/gtest.h>

#include <ftw.h>
#include <string>
#include <sys/stat.h>

#include "foundation/locale.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/testhooks.h"

inline std::string OpenWorkbookFolder(const char* prefix) {
    TestResetWindowSystem(0, 0);
    std::string tmpl = std::string("/tmp/") + prefix + "-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) return "";
    PlatformSetFileRoot(tmpl.c_str());
    mkdir((tmpl + "/Templates").c_str(), 0777);
    PlatformSetSpecialFolder(CSIDL_TEMPLATES, (tmpl + "/Templates").c_str());
    SetEnglishLocaleDefaults();
    NewBookCounter = 0;
    CalculationManual = 0;
    AppUiState.newSheetCount = 1;
    AppUiState.recentFileLimit = 4;
    return tmpl;
}

inline void CloseWorkbookFolder(const std::string& root) {
    EXPECT_EQ(TestPendingAnswers(), 0u);
    TestClearAnswers();
    TestClearLog();
    ClearUndoStack();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    ClearUiState();
    PlatformSetSpecialFolder(CSIDL_TEMPLATES, nullptr);
    PlatformSetFileRoot("/");
    if (root.empty()) return;
    nftw(
        root.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}
