// The main window's own messages: activation, help and input-method
// composition.
#include "platform/process.h"
#include "tests/shell/entry_fixture.h"

namespace {

struct MainWindowMessages : ProgramFixture {};

TEST_F(MainWindowMessages, HelpOpensTheContents) {
    PlatformClearShellHandOffs();
    SendMessageW(MainWindow, WM_HELP, 0, 0);
    ASSERT_EQ(PlatformShellHandOffs().size(), 1u);
    const std::string& target = PlatformShellHandOffs()[0].target;
    EXPECT_NE(target.find("GmrHelp.htm#Main_Contents"), std::string::npos) << target;
    EXPECT_EQ(target.rfind("file://", 0), 0u) << target;
    PlatformClearShellHandOffs();
    // Activation changes nothing the user sees.
    EXPECT_EQ(SendMessageW(MainWindow, WM_ACTIVATE, 1, 0), 0);
}

TEST_F(MainWindowMessages, CompositionStartsAnEntryUnlessTheCellIsLocked) {
    Select(0, 0);
    SendMessageW(MainWindow, WM_IME_COMPOSITION, 0, 0);
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    EXPECT_EQ(GetFocus(), FormulaBarEdit);
    // The focus given back to the main window goes on to the open edit.
    SetFocus(MainWindow);
    EXPECT_EQ(GetFocus(), FormulaBarEdit);
    Key(VK_ESCAPE);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    SetFocus(MainWindow);
    SetSheetProtected(ActiveSheetOf(ActiveBook()), 1);
    TestPushAnswer(kModalMessageBox, IDOK);
    SendMessageW(MainWindow, WM_IME_COMPOSITION, 0, 0);
    Pump();
    EXPECT_EQ(AppUiState.cellEditMode, 0);
}

} // namespace
