// Code from outside the program in the running program: a workbook that
// calls a library function or starts a program is asked about once, the
// setting "ForeignCode" can allow or forbid it without asking, and a
// workbook whose macros were not allowed never may.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "functions/xlmhost.h"
#include "model/booklifecycle.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/testhooks.h"
#include "shell/xlmcommands.h"
#include "tests/macro/formula_eval.h"
#include "tests/shell/program_fixture.h"

using formulaeval::Eval;

namespace {

struct ForeignCode : ProgramWithFiles {
    static void SetSetting(DWORD value) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, u"ForeignCode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(key);
    }
    static size_t Boxes() {
        size_t n = 0;
        for (size_t i = 0; i < TestLogCount(); ++i)
            if (TestLogEntry(i)->kind == kModalMessageBox) ++n;
        return n;
    }
    void SetUp() override {
        ProgramWithFiles::SetUp();
        // The library as a file of the device, named by its device path.
        std::filesystem::copy_file(GM_CALLTARGET, regDir + "/calltarget.so");
    }
    static std::string Call(const char* rest) {
        const std::u16string f = u"=CALL(\"\\calltarget.so\"," + std::u16string(rest, rest + strlen(rest)) + u")";
        return Eval(CurrentBook, f.c_str());
    }
};

TEST_F(ForeignCode, AWorkbookIsAskedOnceAndKeepsTheAnswer) {
    const std::string na = "#" + std::to_string(ErrNA);
    TestPushAnswer(kModalMessageBox, IDYES);
    EXPECT_EQ(Call("\"Twice\",\"JJ\",21"), "42");
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_NE(std::u16string(TestLogEntry(0)->text).find(u"Allow it?"), std::u16string::npos);
    EXPECT_EQ(Call("\"Twice\",\"JJ\",4"), "8");
    EXPECT_EQ(Boxes(), 1u);
    // Another workbook is asked for itself; refused, it stays refused, and
    // EXEC obeys the same answer.
    ASSERT_TRUE(CreateWorkbook(u"\\Book2.xlsx", 1));
    TestPushAnswer(kModalMessageBox, IDNO);
    EXPECT_EQ(Call("\"Twice\",\"JJ\",21"), na);
    EXPECT_EQ(Call("\"Twice\",\"JJ\",21"), na);
    EXPECT_EQ(XlmCommands.AllowForeignCode(CurrentBook), ForeignCodeRefused);
    EXPECT_EQ(Boxes(), 2u);
}

TEST_F(ForeignCode, TheSettingDecidesWithoutAsking) {
    SetSetting(ForeignCodeAlways);
    EXPECT_EQ(Call("\"Twice\",\"JJ\",21"), "42");
    // Not for a workbook whose macros the user did not allow.
    BookAt(CurrentBook)->macrosDisabled = 1;
    EXPECT_EQ(XlmCommands.AllowForeignCode(CurrentBook), ForeignCodeRefused);
    BookAt(CurrentBook)->macrosDisabled = 0;
    // Nor for one open in the background for an external reference.
    BookAt(CurrentBook)->windowState = WindowBackground;
    EXPECT_EQ(XlmCommands.AllowForeignCode(CurrentBook), ForeignCodeRefused);
    BookAt(CurrentBook)->windowState = WindowShown;
    SetSetting(ForeignCodeNever);
    EXPECT_EQ(XlmCommands.AllowForeignCode(CurrentBook), ForeignCodeRefused);
    EXPECT_EQ(Boxes(), 0u);
}

} // namespace
