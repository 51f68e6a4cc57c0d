// Application settings that macros read and set: the title, the formula
// and status bars, the sheets of a new workbook and the standard font size.
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "platform/window.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// The settings under test are globals of the whole program, so the fixture saves them before each
// test and puts back the ones its macros change.
class Settings : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        saved = AppUiState;
        savedFontSize = FontSize;
        // The copy in saved still points to the old caption. Starting from null keeps a macro's
        // new caption from replacing that block while saved refers to it.
        AppUiState.applicationCaption = nullptr;
    }
    void TearDown() override {
        // The test's own caption has to be freed before the saved pointer returns; the other way
        // round, the saved block would be freed and the test's one lost.
        FreeBlock(&AppUiState.applicationCaption);
        AppUiState.applicationCaption = saved.applicationCaption;
        AppUiState.bandWords[2] = saved.bandWords[2];
        AppUiState.statusBar.shown = saved.statusBar.shown;
        AppUiState.newSheetCount = saved.newSheetCount;
        FontSize = savedFontSize;
        ObjectModelFixture::TearDown();
    }
    UiState saved{};
    i32 savedFontSize = 0;
};

// Each case sees what the one before it set. Where a text stands beside error 1004, the value was
// refused and the read shows the earlier one: after 255, both 256 and 0 still give 255.
TEST_F(Settings, ReadAndSet) {
    const MacroCase cases[] = {
        {u"s = Application.Caption", "Gridmoor - m.xlsm", 0},
        {u"Application.Caption = \"Books\": s = Application.Caption", "Books - m.xlsm", 0},
        {u"Application.Caption = \"\": s = Application.Caption", "Gridmoor - m.xlsm", 0},
        {u"Application.DisplayFormulaBar = False: s = Application.DisplayFormulaBar", "FALSE", 0},
        {u"Application.DisplayStatusBar = True: s = Application.DisplayStatusBar", "TRUE", 0},
        {u"Application.SheetsInNewWorkbook = 255: s = Application.SheetsInNewWorkbook", "255", 0},
        {u"Application.SheetsInNewWorkbook = 256: s = Application.SheetsInNewWorkbook", "255", 1004},
        {u"Application.SheetsInNewWorkbook = 0: s = Application.SheetsInNewWorkbook", "255", 1004},
        {u"Application.StandardFontSize = 10.5: s = Application.StandardFontSize", "10.5", 0},
        {u"Application.StandardFontSize = 500: s = Application.StandardFontSize", "10.5", 1004},
        {u"Application.StandardFontSize = 0.5: s = Application.StandardFontSize", "10.5", 1004},
        {u"Application.MoveAfterReturnDirection = -4161: s = Application.MoveAfterReturnDirection", "-4161", 0},
        {u"Application.MoveAfterReturnDirection = 5: s = Application.MoveAfterReturnDirection", "-4161", 1004},
        {u"Application.MoveAfterReturnDirection = -4121", "", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    // The size is kept in twentieths of a point, so 10.5 is stored as 210, and the refused 500 and
    // 0.5 have not touched it.
    EXPECT_EQ(FontSize, 210);
    EXPECT_EQ(AppUiState.bandWords[2], 0u);
}

// The hook below is a lambda without captures, so it needs a variable outside the test to report
// through.
std::string StatusShown;

// The status bar shows a macro's text at once, and its summary again after
// False; the window's title follows the caption at once.
TEST_F(Settings, StatusBarAndTitleAreShown) {
    // Starting from a copy of the current host replaces one hook and keeps the rest working.
    AppHost h = Host;
    h.ShowStatusBarText = [](const char16_t* text) { StatusShown = text != nullptr ? Narrow(text) : "<summary>"; };
    InstallAppHost(h);
    Check({u"Application.StatusBar = \"Working\": s = Application.StatusBar", "Working", 0});
    EXPECT_EQ(StatusShown, "Working");
    Check({u"Application.StatusBar = False: s = Application.StatusBar", "FALSE", 0});
    EXPECT_EQ(StatusShown, "<summary>");
    // True is no text and no way to give the bar back, so it is refused and the summary stays.
    Check({u"Application.StatusBar = True", "", 5});
    EXPECT_EQ(StatusShown, "<summary>");
    char16_t title[64] = {};
    Check({u"Application.Caption = \"Ledger\"", "", 0});
    // The title is read from the window itself, which shows that the caption reached it and not
    // just the setting.
    GetWindowTextW(MainWindow, title, 64);
    EXPECT_EQ(Narrow(title), "Ledger - m.xlsm");
    Check({u"Application.Caption = \"\"", "", 0});
    GetWindowTextW(MainWindow, title, 64);
    EXPECT_EQ(Narrow(title), "Gridmoor - m.xlsm");
}

// A colour holds red in its low byte, so 255 is red and 65280 (255 * 256) is green. Date1904 is
// set back within its own case. The text "1212" is the standard width 12 followed by the width of
// column Z, which follows it. A width of 300 is ignored without an error.
TEST_F(Settings, WorkbookColorsAndDates) {
    const MacroCase cases[] = {
        {u"s = ThisWorkbook.Colors(3) & \"/\" & ThisWorkbook.CodeName", "255/ThisWorkbook", 0},
        {u"ThisWorkbook.Colors(3) = 65280: s = ThisWorkbook.Colors(3)", "65280", 0},
        {u"s = ThisWorkbook.Colors(57)", "", 13},
        {u"s = TypeName(ThisWorkbook.Colors)", "Variant()", 0},
        {u"ThisWorkbook.ResetColors: s = ThisWorkbook.Colors(3)", "255", 0},
        {u"ThisWorkbook.Date1904 = True: s = ThisWorkbook.Date1904: ThisWorkbook.Date1904 = False", "TRUE", 0},
        {u"s = ThisWorkbook.Unprotect(\"x\")", "FALSE", 0},
        {u"ActiveSheet.StandardWidth = 12: s = ActiveSheet.StandardWidth & Range(\"Z1\").ColumnWidth", "1212", 0},
        {u"ActiveSheet.StandardWidth = 300: s = ActiveSheet.StandardWidth", "12", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace
