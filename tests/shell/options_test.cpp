// Options loaded from the settings file beside the program, and the
// interface language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/colour.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "shell/cmdbands.h"
#include "shell/language.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

TEST(Language, StoredValuesAndLocaleCodes) {
    struct Case {
        i32 stored;
        i32 index;
    } stored[] = {{0, 0}, {12, 12}, {24, 24}, {30, 0}, {-5, 0}};
    for (const Case& c : stored) EXPECT_EQ(ResolveUiLanguage(c.stored), c.index) << c.stored;
    struct Code {
        const char16_t* code;
        i32 index;
    } codes[] = {{u"JPN", 12}, {u"ZHH", 3}, {u"CHS", 2}, {u"chs", 2},  {u"ZHX", 0}, {u"DEU", 9},
                 {u"PTB", 1},  {u"ENU", 0}, {u"", 0},    {u"SVE", 19}, {u"ukr", 23}};
    for (const Code& c : codes) EXPECT_EQ(LanguageOfLocaleCode(c.code), c.index);
    EXPECT_GE(ResolveUiLanguage(-1), 0);
}

struct Options : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/gm_opt_XXXXXX";
        dir = mkdtemp(tmpl);
        PlatformSetModuleFileName((dir + "/gridmoor").c_str());
        PlatformSetRegistryFile(nullptr);
    }
    void TearDown() override {
        FreeAppGlobals();
        SetFontName(u"Tahoma");
        FontSize = 200;
        FocusCellColour = RGB(0, 176, 80);
        PlatformSetModuleFileName(nullptr);
        std::filesystem::remove_all(dir);
    }
    void WriteIni(const std::string& text) { std::ofstream(dir + "/gridmoor.ini", std::ios::binary) << text; }
    std::string ReadIni() {
        std::ifstream in(dir + "/gridmoor.ini", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(Options, TheSettingsFileWinsWhenItExists) {
    ASSERT_TRUE(IniFileExists() == 0);
    WriteIni(
        "; my settings\r\n[Options]\r\nStsBarShow=0\r\nStsBarFunc=3 ; count nums\r\nDefSheets=-5\r\nFontSize =300\r\n"
        "FontName=Tahoma\r\nIntLangId=9\r\nStdStyle=141\r\nDefFileMRU=2\r\nFocusActiveCell=7\r\n"
        "[Recent files]\r\nFile1=\\a.xlsx\r\nFile2=\\b.xlsx\r\nFile3=\\c.xlsx\r\n");
    ASSERT_EQ(IniFileExists(), 1);
    LoadOptions();
    LoadRecentFiles();
    EXPECT_EQ(AppUiState.statusBar.shown, 0u);
    EXPECT_EQ(AppUiState.statusBar.function, 3);
    EXPECT_EQ(DefaultSheetCount, 1); // negative: the default
    EXPECT_EQ(FontSize, 200);        // "FontSize " is another key
    EXPECT_EQ(std::u16string(FontName), u"Tahoma");
    EXPECT_EQ(CurrentLanguage, 9);
    EXPECT_EQ(AppUiState.bandWords[0], 0u); // Standard band stored hidden
    EXPECT_EQ(CmdBarData[1].style, 0x85u);  // and added without the hidden bit
    EXPECT_EQ(AppUiState.bandWords[2], 1u);
    EXPECT_EQ(FocusActiveCell, 1u);
    ASSERT_EQ(AppUiState.recentFiles.count, 2); // at most DefFileMRU entries
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[1]), u"\\b.xlsx");
    // Saving rewrites values in place and keeps the comment and the order.
    AppUiState.statusBar.function = 6;
    SaveOptions();
    SaveRecentFiles();
    const std::string ini = ReadIni();
    EXPECT_EQ(ini.rfind("; my settings\r\n[Options]\r\nStsBarShow=0\r\nStsBarFunc=6; count nums\r\n", 0), 0u) << ini;
    EXPECT_NE(ini.find("FontSize =300\r\n"), std::string::npos);
    EXPECT_NE(ini.find("StdStyle=141\r\n"), std::string::npos);
    EXPECT_NE(ini.find("File2=\\b.xlsx\r\nFile3=\\c.xlsx"), std::string::npos); // the list was full: no end mark
}

// A settings file that is not text gives the defaults and says so on
// stderr; stored numbers outside their ranges take their defaults too.
TEST_F(Options, DamagedSettingsGiveTheDefaultsWithANote) {
    WriteIni(std::string("[Options]\r\nStsBarFunc=3\r\n\0\x01\x02garbage", 30));
    testing::internal::CaptureStderr();
    LoadOptions();
    std::string note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("damaged"), std::string::npos) << note;
    EXPECT_EQ(AppUiState.statusBar.function, 6);
    WriteIni("[Options]\r\nStsBarFunc=42\r\nDefSheets=900\r\nDefaultSaveFormat=77\r\nDefFileMRU=3\r\n"
             "MoveEnterDir=9\r\n");
    testing::internal::CaptureStderr();
    LoadOptions();
    note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("out of range"), std::string::npos) << note;
    EXPECT_EQ(AppUiState.statusBar.function, 6);
    EXPECT_EQ(DefaultSheetCount, 1);
    EXPECT_EQ(AppUiState.defaultSaveFormat, 19u);
    EXPECT_EQ(AppUiState.moveAfterReturnDirection, 0);
    EXPECT_EQ(AppUiState.recentFileLimit, 3);
    // Saving writes a whole new file: no temporary one is left beside it.
    AppUiState.statusBar.function = 2;
    SaveOptions();
    EXPECT_NE(ReadIni().find("StsBarFunc=2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir + "/gridmoor.tmp"));
    LoadOptions();
    EXPECT_EQ(AppUiState.statusBar.function, 2);
}

// The standard font and the focus-cell colour are one setting each: what
// the settings file holds is what new workbooks, their row heights and the
// focus tint use, and what is saved back.
TEST_F(Options, TheStandardFontAndTheFocusColourReachTheSheets) {
    WriteIni("[Options]\r\nFontName=Verdana\r\nFontSize=240\r\nFocusCellColor=255\r\n");
    LoadOptions();
    EXPECT_EQ(std::u16string(FontName), u"Verdana");
    EXPECT_EQ(FontSize, 240);
    EXPECT_EQ(FocusCellColour, COLORREF(255));
    EXPECT_EQ(BlendWithFocusColour(RGB(0, 0, 0)), BlendColours(RGB(0, 0, 0), 255, 50));
    ASSERT_TRUE(CreateWorkbook(u"\\f.xlsx", 1));
    const Workbook* b = ActiveBook();
    ASSERT_GT(b->fonts.count, 0);
    EXPECT_EQ(std::u16string(b->fonts.data[0]->faceName), u"Verdana");
    EXPECT_EQ(ActiveGrid()->defaultRowHeight, DefaultRowHeightOfFont(u"Verdana", 240));
    ClearUndoStack();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    // Changed and saved, the same values go back into the file.
    SetFontName(u"Courier New");
    FocusCellColour = RGB(1, 2, 3);
    SaveOptions();
    const std::string ini = ReadIni();
    EXPECT_NE(ini.find("FontName=Courier New\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("FocusCellColor=" + std::to_string(RGB(1, 2, 3))), std::string::npos) << ini;
}

TEST_F(Options, WithoutASettingsFileTheRegistryKeepsThem) {
    LoadOptions();
    EXPECT_EQ(AppUiState.statusBar.shown, 1u);
    EXPECT_EQ(AppUiState.statusBar.function, 6);
    AppUiState.statusBar.function = 4;
    AppUiState.appOptionFlags = 0x20;
    StrArrayAppendCopy(&AppUiState.recentFiles, u"\\x.xlsx");
    SaveOptions();
    SaveRecentFiles();
    AppUiState.statusBar.function = 0;
    AppUiState.appOptionFlags = 0;
    LoadOptions();
    LoadRecentFiles();
    EXPECT_EQ(AppUiState.statusBar.function, 4);
    EXPECT_EQ(AppUiState.appOptionFlags, 0x20u);
    ASSERT_EQ(AppUiState.recentFiles.count, 1);
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[0]), u"\\x.xlsx");
    EXPECT_FALSE(std::filesystem::exists(dir + "/gridmoor.ini")); // nothing creates the file
}

} // namespace
