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
    EXPECT_GT(CountInStripRow(mid, kWhite), 10);    // the active tab's face
    EXPECT_GT(CountInStripRow(mid, 0xC0C0C0u), 10); // inactive faces and the strip
    // The top line runs up to the active tab and resumes after it.
    EXPECT_EQ(Pixel(Layout.tabsLeft + 2, top), kBlack);
    int openRun = 0;
    for (int x = Layout.tabsLeft; x < Layout.tabsRight; ++x) openRun += Pixel(x, top) != kBlack;
    EXPECT_GT(openRun, 10);
    EXPECT_EQ(PrevVisibleSheet(3), 1); // the hidden sheet is skipped
    EXPECT_EQ(PrevVisibleSheet(0), -1);
    // Without tabs the strip stays grey.
    book->sheetTabs = 0;
    Paint();
    EXPECT_EQ(CountInStripRow(mid, kWhite), 0);
}

TEST_F(SheetTabs, TabColoursFillInactiveTabsAndOutlineTheActiveOne) {
    book->sheetTabs = 1;
    AddSheet(u"Second");
    AddSheet(u"Third");
    book->palette[10] = RGB(0, 0, 128); // dark: a white name
    book->palette[12] = RGB(255, 255, 0);
    book->sheets.data[1]->tabColour = 10;
    book->sheets.data[2]->tabColour = 5; // below 8: ignored
    book->sheets.data[0]->tabColour = 12;
    book->activeSheet = 0;
    Paint();
    const int mid = (Layout.cellsBottom + Layout.stripBottom) / 2;
    const u32 navy = 0x000080u, yellow = 0xFFFF00u;
    EXPECT_GT(CountInStripRow(mid, navy), 10);      // the coloured inactive tab
    EXPECT_GT(CountInStripRow(mid, 0xC0C0C0u), 10); // index 5 stays grey
    EXPECT_GT(CountInStripRow(mid, kWhite), 10);    // the active face stays white ...
    int outline = 0;                                // ... outlined in its own colour
    for (int y = Layout.cellsBottom; y < Layout.stripBottom; ++y) outline += CountInStripRow(y, yellow);
    EXPECT_GT(outline, 10);
}

// Scrolled tabs: the previous sheet's right slant shows at the strip's
// left edge in its colour; with the active tab scrolled away no line runs
// along the strip's top; a dark tab gets a white name.
TEST_F(SheetTabs, ScrolledTabsShowTheSlantBeforeThemAndDarkTabsWhiteNames) {
    book->sheetTabs = 1;
    AddSheet(u"Second");
    AddSheet(u"Third");
    book->palette[10] = RGB(0, 0, 128);
    book->sheets.data[0]->tabColour = 10;
    book->sheets.data[1]->tabColour = 10;
    book->firstTab = 1;
    book->activeSheet = 2;
    Paint();
    const int top = Layout.cellsBottom, bottom = Layout.stripBottom - 1;
    const u32 navy = 0x000080u;
    EXPECT_EQ(Pixel(Layout.tabsLeft + 1, top + 2), navy); // the slant of the sheet before
    EXPECT_EQ(Pixel(Layout.tabsLeft + 2, top), kBlack);
    // The navy tab of "Second": its name's pixels are white.
    int navyLeft = -1, navyRight = -1;
    const int mid = (top + bottom) / 2;
    for (int x = Layout.tabsLeft + 8; x < Layout.tabsRight; ++x)
        if (Pixel(x, mid) == navy) {
            if (navyLeft < 0) navyLeft = x;
            navyRight = x;
        }
    ASSERT_GT(navyRight - navyLeft, 10);
    int whiteInNavy = 0;
    for (int y = top + 1; y < bottom; ++y)
        for (int x = navyLeft; x <= navyRight; ++x) whiteInNavy += Pixel(x, y) == kWhite;
    EXPECT_GT(whiteInNavy, 5);
    // The active sheet scrolled out of the strip: no top line.
    book->activeSheet = 0;
    Paint();
    int black = 0;
    for (int x = Layout.tabsLeft + Layout.stripBottom - top; x < Layout.tabsRight; ++x)
        black += Pixel(x, top) == kBlack;
    EXPECT_EQ(black, 0);
}

} // namespace
