// The Formatting bar's colour buttons: the arrows open their grids under
// the buttons, a chosen colour becomes the button's colour (painted as a
// strip under its image) and is applied; and a resized main window keeps
// the active sheet's tab in view and its status bar parts in step.
#include "dialogs/customcontrols.h"
#include "foundation/colour.h"
#include "grid/cellattr.h"
#include "grid/selection.h"
#include "grid/sheetview.h"
#include "model/sheetinsert.h"
#include "platform/cmdband.h"
#include "platform/statusbar.h"
#include "shell/cmdbands.h"
#include "tests/shell/entry_fixture.h"

namespace {

struct FormatBarColours : ProgramFixture {
    i32 savedFill = 0, savedFont = 0;
    void SetUp() override {
        ProgramFixture::SetUp();
        savedFill = CurrentFillColour;
        savedFont = CurrentFontColour;
    }
    void TearDown() override {
        CurrentFillColour = savedFill;
        CurrentFontColour = savedFont;
        ProgramFixture::TearDown();
    }
    RECT ButtonRect(int command) {
        RECT r{};
        SendMessageW(FormattingBar, TB_GETRECT, WPARAM(command), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // Opens a button's grid as a tap on its arrow does.
    HWND OpenGrid(int command, const char16_t* windowClass) {
        NMTOOLBARW nm{};
        nm.hdr.hwndFrom = FormattingBar;
        nm.hdr.code = TBN_DROPDOWN;
        nm.iItem = command;
        nm.rcButton = ButtonRect(command);
        SendMessageW(MainWindow, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
        RECT r = nm.rcButton;
        MapWindowPoints(FormattingBar, MainWindow, reinterpret_cast<POINT*>(&r), 2);
        HWND grid = ChildWindowFromPoint(MainWindow, POINT{r.left + 8, r.bottom + 8});
        char16_t name[64] = {};
        GetClassNameW(grid, name, 64);
        return std::u16string(name) == windowClass ? grid : nullptr;
    }
    void TapEntry(HWND grid, i32 entry) {
        RECT client;
        GetClientRect(grid, &client);
        const int cw = client.right / 8, ch = client.bottom / 8;
        SendMessageW(grid, WM_LBUTTONDOWN, 0,
                     MAKELPARAM(1 + (entry % 8) * cw + cw / 2, 1 + (entry / 8) * ch + ch / 2));
        Pump();
    }
    // The colour of the strip under image 6 (fill) or 7 (font) of the bar.
    COLORREF Strip(int image) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, FormattingBarImages());
        const COLORREF c = GetPixel(dc, image * 16 + 8, 14);
        SelectObject(dc, old);
        DeleteDC(dc);
        return c;
    }
};

TEST_F(FormatBarColours, TheArrowsOpenTheGridsAndTheChoiceIsKeptShownAndApplied) {
    ASSERT_NE(FormattingBar, nullptr);
    Select(1, 1);
    HWND fill = OpenGrid(477, u"BackColorPicker");
    ASSERT_NE(fill, nullptr);
    // Under the button, over the sheet.
    RECT grid, button = ButtonRect(477);
    GetWindowRect(fill, &grid);
    MapWindowPoints(FormattingBar, nullptr, reinterpret_cast<POINT*>(&button), 2);
    EXPECT_GE(grid.top, button.bottom - 1);
    TapEntry(fill, 26);
    EXPECT_FALSE(IsWindow(fill));
    EXPECT_EQ(CurrentFillColour, 26);
    const CellFormat* f = FormatOf(1, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->fillPattern, 1u);
    EXPECT_EQ(f->patternColour, 26u);
    EXPECT_EQ(Strip(6), DefaultPalette[26]); // the strip under the image
    // The button alone applies the kept colour elsewhere.
    Select(3, 3);
    SendMessageW(MainWindow, WM_COMMAND, 477, 0);
    EXPECT_EQ(FormatOf(3, 3)->patternColour, 26u);

    HWND font = OpenGrid(478, u"ForeColorPicker");
    ASSERT_NE(font, nullptr);
    TapEntry(font, 50);
    EXPECT_EQ(CurrentFontColour, 50);
    EXPECT_EQ(ActiveBook()->fonts.data[FormatOf(3, 3)->font]->colour, 50u);
    EXPECT_EQ(Strip(7), DefaultPalette[50]);
    EXPECT_EQ(Strip(6), DefaultPalette[26]);
}

TEST_F(FormatBarColours, AResizeKeepsTheActiveTabInViewAndRelaysTheStatusBar) {
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(InsertSheetInCurrentBook(ActiveBook()->sheets.count, nullptr, SheetWorksheet, 0, 0));
    ActivateSheet(CurrentBook, ActiveBook()->sheets.count - 1);
    Pump();
    const i32 firstBefore = ActiveBook()->firstTab;
    RECT w;
    GetWindowRect(MainWindow, &w);
    MoveWindow(MainWindow, w.left, w.top, 300, w.bottom - w.top, TRUE);
    Pump();
    EXPECT_GT(ActiveBook()->firstTab, firstBefore);
    int edges[3] = {};
    ASSERT_EQ(SendMessageW(StatusBar, SB_GETPARTS, 3, reinterpret_cast<LPARAM>(edges)), 3);
    RECT client;
    GetClientRect(MainWindow, &client);
    EXPECT_EQ(edges[2], client.right);
}

} // namespace
