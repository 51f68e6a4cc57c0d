// The Standard, Formatting and Entry bars: shown and hidden through
// Program > Toolbars, and their buttons enabled and greyed with their
// commands as a cell edit opens and closes.
#include <gtest/gtest.h>

#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "platform/cmdband.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/window.h"
#include "shell/cmdbands.h"
#include "shell/menus.h"
#include "shell/shell.h"

#include "program_fixture.h"

namespace {

using CommandBars = RunningProgram;

bool BandHidden(u32 id) {
    const LRESULT index = SendMessageW(CommandBands, RB_IDTOINDEX, id, 0);
    REBARBANDINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_STYLE;
    SendMessageW(CommandBands, RB_GETBANDINFOW, WPARAM(index), reinterpret_cast<LPARAM>(&info));
    return (info.fStyle & RBBS_HIDDEN) != 0;
}

bool ToolbarChecked(i32 position) {
    HMENU bars = GetSubMenu(GetSubMenu(GetSubMenu(CommandBar_GetMenu(MenuBar, 0), 3), 5), 0);
    SendMessageW(MainWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(bars), 0);
    return (GetMenuState(bars, UINT(position), MF_BYPOSITION) & MF_CHECKED) != 0;
}

TEST_F(CommandBars, EachToolbarItemShowsAndHidesItsBar) {
    struct Case {
        u16 command;
        u32 band;
        i32 word;
        i32 menuPosition;
        HWND* bar;
    };
    const Case cases[] = {
        {422, 7, 0, 0, &StandardBar},
        {423, 12, 1, 1, &FormattingBar},
        {481, 13, 3, 2, &EntryBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_NE(*c.bar, nullptr);
        for (int flip = 0; flip < 2; ++flip) {
            const bool wasShown = AppUiState.bandWords[c.word] != 0;
            EXPECT_EQ(BandHidden(c.band), !wasShown);
            const i32 height = CommandBandsHeight();
            SendMessageW(MainWindow, WM_COMMAND, c.command, 0);
            Pump();
            const bool shown = AppUiState.bandWords[c.word] != 0;
            EXPECT_NE(shown, wasShown);
            EXPECT_EQ(BandHidden(c.band), !shown);
            EXPECT_EQ(IsWindowVisible(*c.bar) != 0, shown);
            EXPECT_EQ(ToolbarChecked(c.menuPosition), shown);
            // The bands grow or shrink, and the sheet moves with them.
            if (shown)
                EXPECT_GT(CommandBandsHeight(), height);
            else
                EXPECT_LT(CommandBandsHeight(), height);
            EXPECT_GE(Layout.headerTop, CommandBandsHeight());
        }
    }
}

TEST_F(CommandBars, ButtonsFollowTheCellEdit) {
    auto enabled = [](HWND bar, int id) { return SendMessageW(bar, TB_ISBUTTONENABLED, WPARAM(id), 0) != 0; };
    ASSERT_NE(EntryBar, nullptr);
    // Nothing is being edited: New and Open work, the Entry bar is greyed,
    // and so is Undo with nothing done.
    EXPECT_TRUE(enabled(StandardBar, 110));
    EXPECT_TRUE(enabled(StandardBar, 111));
    EXPECT_FALSE(enabled(StandardBar, 130));
    for (int id = 482; id <= 486; ++id) EXPECT_FALSE(enabled(EntryBar, id)) << id;
    // Typing opens an entry.
    SendMessageW(MainWindow, WM_CHAR, u'7', 0);
    Pump();
    ASSERT_NE(AppUiState.cellEditMode, 0u);
    EXPECT_FALSE(enabled(StandardBar, 110));
    EXPECT_FALSE(enabled(StandardBar, 111));
    for (int id = 482; id <= 486; ++id) EXPECT_TRUE(enabled(EntryBar, id)) << id;
    // The Entry bar's OK stores it and closes the edit; now Undo has
    // something to undo.
    SendMessageW(MainWindow, WM_COMMAND, 483, 0);
    Pump();
    ASSERT_EQ(AppUiState.cellEditMode, 0u);
    EXPECT_TRUE(enabled(StandardBar, 110));
    EXPECT_TRUE(enabled(StandardBar, 111));
    EXPECT_TRUE(enabled(StandardBar, 130));
    for (int id = 482; id <= 486; ++id) EXPECT_FALSE(enabled(EntryBar, id)) << id;
}

} // namespace
