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

// Closing the program with an entry open: the entry goes into the cell
// first, so the workbook counts as changed and the question about saving is
// asked; cancelling it keeps the program and the entry.
TEST_F(MainWindowMessages, ClosingWhileTypingCommitsTheEntryThenAsksAboutSaving) {
    Select(0, 0);
    ActiveBook()->dirty = 0;
    Type(u"42");
    ASSERT_EQ(AppUiState.cellEditMode, 1);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    SendMessageW(MainWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Number(0, 0), 42);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_NE(LastBox().find(u"Do you want to save the changes"), std::u16string::npos);
    EXPECT_EQ(OpenWorkbooks.count, 1);
    // An entry that cannot be stored keeps the program running and the edit
    // open.
    Type(u"=1+");
    TestPushAnswer(kModalMessageBox, IDOK);
    SendMessageW(MainWindow, WM_CLOSE, 0, 0);
    EXPECT_NE(AppUiState.cellEditMode, 0);
    EXPECT_EQ(OpenWorkbooks.count, 1);
    Key(VK_ESCAPE);
}

} // namespace
