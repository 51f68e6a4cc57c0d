// The sheet tab strip.
#include "grid/sheettabs.h"
#include "grid_fixture.h"

namespace {

struct SheetTabs : GridFixture {
    void AddSheet(const char16_t* name, u32 hidden = 0) {
        Sheet* s = NewSheet();
        SetSheetName(s, name);
        s->zoom = 100;
        s->type = SheetWorksheet;
        s->hidden = hidden;
        s->content = NewSheetGrid();
        SheetArrayAppend(&book->sheets, s);
    }
    int CountInStripRow(int y, u32 colour) {
        int n = 0;
        for (int x = Layout.tabsLeft; x < Layout.tabsRight; ++x) n += Pixel(x, y) == colour;
        return n;
    }
};

TEST_F(SheetTabs, TheActiveTabIsWhiteAndOpenTowardsTheSheet) {
    book->sheetTabs = 1;
    AddSheet(u"Second");
    AddSheet(u"Hidden", 1);
    AddSheet(u"Third");
    book->activeSheet = 1;
    Paint();
    const int top = Layout.cellsBottom, mid = (Layout.cellsBottom + Layout.stripBottom) / 2;
    EXPECT_GT(CountInStripRow(mid, kWhite), 10);  // the active tab's face
    EXPECT_GT(CountInStripRow(mid, 0xC0C0C0u), 10);  // inactive faces and the strip
    // The top line runs up to the active tab and resumes after it.
    EXPECT_EQ(Pixel(Layout.tabsLeft + 2, top), kBlack);
    int openRun = 0;
    for (int x = Layout.tabsLeft; x < Layout.tabsRight; ++x) openRun += Pixel(x, top) != kBlack;
    EXPECT_GT(openRun, 10);
    EXPECT_EQ(PrevVisibleSheet(3), 1);  // the hidden sheet is skipped
    EXPECT_EQ(PrevVisibleSheet(0), -1);
    // Without tabs the strip stays grey.
    book->sheetTabs = 0;
    Paint();
    EXPECT_EQ(CountInStripRow(mid, kWhite), 0);
}

}  // namespace
