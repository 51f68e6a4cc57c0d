// The Format menu's AutoFit, Fit selection and show/hide switches in the
// running program, each undone where it records undo.
#include <gtest/gtest.h>

#include "../editing/insertdelete_fixture.h"
#include "editing/viewcmds.h"
#include "grid/geometry.h"
#include "grid/sheetview.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "shell/commands.h"
#include "shell/formatviewcmds.h"
#include "shell/undo.h"

#include "entry_fixture.h"

namespace {

struct FormatView : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    Workbook* Book() { return ActiveBook(); }
    Sheet* ActiveSheetRecord() { return ActiveSheetOf(ActiveBook()); }
};

TEST_F(FormatView, FitSelectionZoomIsAMultipleOfFiveWithinBounds) {
    struct Case {
        Area selection;
        i32 least, most;
    };
    const Case cases[] = {
        {{3, 3, 2, 2}, 400, 400},         // one cell: as large as allowed
        {{0, 1048575, 0, 16383}, 10, 10}, // the whole sheet: as small as allowed
        {{0, 39, 0, 9}, 10, 400},         // something in between
    };
    for (const Case& c : cases) {
        ActiveSheetRecord()->zoom = 100;
        SelectArea(c.selection);
        RunCommand(410);
        const i32 zoom = ActiveSheetRecord()->zoom;
        EXPECT_GE(zoom, c.least);
        EXPECT_LE(zoom, c.most);
        EXPECT_EQ(zoom % 5, 0);
        EXPECT_EQ(ActiveGrid()->visibleArea.firstRow, c.selection.firstRow);
        EXPECT_EQ(ActiveGrid()->visibleArea.firstColumn, c.selection.firstColumn);
        EXPECT_EQ(UndoTopRecord(), UndoDone);
        EXPECT_EQ(ActiveSheetRecord()->zoom, 100);
    }
}

TEST_F(FormatView, FitSelectionMakesTheSelectionFitTheGrid) {
    SelectArea(Area{0, 39, 0, 9});
    RunCommand(410);
    const i32 sheet = Book()->activeSheet;
    i32 width = 0, height = 0;
    for (i32 c = 0; c <= 9; ++c) width += ColumnWidthPixels(CurrentBook, sheet, c);
    for (i32 r = 0; r <= 39; ++r) height += RowHeightPixels(CurrentBook, sheet, r);
    LayoutMainWindow();
    EXPECT_LE(Layout.cellsLeft + width, Layout.cellsRight + 10);
    EXPECT_LE(Layout.cellsTop + height, Layout.cellsBottom + 10);
}

TEST_F(FormatView, RowAutoFitShowsHiddenRowsAndUndoes) {
    const i32 sheet = Book()->activeSheet;
    const i32 normal = RowHeightTwips(CurrentBook, sheet, 4);
    PutCells(CurrentBook, sheet, {{"A5", "x"}, {"A6", "y"}});
    const Area rows{4, 5, 0, 16383};
    const Area second{5, 5, 0, 16383};
    HideRows(CurrentBook, sheet, &second, 0);
    ASSERT_TRUE(IsRowHidden(ActiveGrid(), 5));
    SelectArea(rows);
    RunCommand(392);
    EXPECT_FALSE(IsRowHidden(ActiveGrid(), 5));
    EXPECT_EQ(RowHeightTwips(CurrentBook, sheet, 5), normal);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_TRUE(IsRowHidden(ActiveGrid(), 5));
}

TEST_F(FormatView, ColumnAutoFitWidensToTheLongestTextAndUndoes) {
    const i32 sheet = Book()->activeSheet;
    const i32 before = ColumnWidthPixels(CurrentBook, sheet, 1);
    PutCells(CurrentBook, sheet, {{"B2", "a rather long piece of text for one column"}});
    SelectArea(Area{0, 9, 1, 1});
    RunCommand(396);
    EXPECT_GT(ColumnWidthPixels(CurrentBook, sheet, 1), before * 2);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ColumnWidthPixels(CurrentBook, sheet, 1), before);
}

TEST_F(FormatView, SwitchesFlipTheirFlagsBackAndForth) {
    struct Case {
        u16 command;
        u32 (*read)();
        bool marksBookChanged;
    };
    const Case cases[] = {
        {416, [] { return ActiveBook()->vScrollBar; }, true},
        {417, [] { return ActiveBook()->hScrollBar; }, true},
        {418, [] { return ActiveBook()->sheetTabs; }, true},
        {424, [] { return u32(AppUiState.bandWords[2]); }, false},
        {425, [] { return u32(AppUiState.statusBar.shown); }, false},
        {426, [] { return AppUiState.appOptionFlags & OptionFullScreen ? 1u : 0u; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Book()->dirty = 0;
        const u32 before = c.read() != 0;
        RunCommand(c.command);
        EXPECT_EQ(c.read() != 0, !before);
        EXPECT_EQ(Book()->dirty != 0, c.marksBookChanged);
        RunCommand(c.command);
        EXPECT_EQ(c.read() != 0, before != 0);
    }
}

TEST_F(FormatView, HiddenScrollBarsAndFullScreenChangeTheLayout) {
    LayoutMainWindow();
    const i32 shown = Layout.cellsRight;
    RunCommand(416);
    EXPECT_FALSE(IsWindowVisible(VScrollControl));
    EXPECT_GT(Layout.cellsRight, shown); // the cells take the bar's room
    RunCommand(416);
    EXPECT_TRUE(IsWindowVisible(VScrollControl));
    const i32 headerTop = Layout.headerTop;
    RunCommand(426);
    EXPECT_LT(Layout.headerTop, headerTop);
    RunCommand(426);
    EXPECT_EQ(Layout.headerTop, headerTop);
    EXPECT_EQ(Layout.cellsRight, shown);

    // Without tabs the scroll bar takes the whole strip; without both the
    // strip goes.
    const i32 bottom = Layout.cellsBottom;
    RunCommand(418);
    EXPECT_EQ(Layout.tabsRight, Layout.left);
    EXPECT_EQ(Layout.cellsBottom, bottom);
    RunCommand(417);
    EXPECT_GT(Layout.cellsBottom, bottom);
    EXPECT_EQ(Layout.cellsBottom, Layout.stripBottom);
    RunCommand(418);
    EXPECT_EQ(Layout.cellsBottom, bottom);
    EXPECT_EQ(Layout.tabsRight, Layout.cellsRight); // the tabs take the whole strip
    RunCommand(417);
    EXPECT_LT(Layout.tabsRight, Layout.cellsRight);
}

} // namespace
