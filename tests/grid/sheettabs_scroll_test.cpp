// The tab strip scrolls so that the active sheet's tab shows.
#include "grid/sheettabs.h"
#include "grid_fixture.h"

namespace {

class TabScroll : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        // The fixture's book already holds sheet 0, so counting from 1 makes each name match its
        // index: sheet 7 is "Tab07".
        for (i32 i = 1; i < 30; ++i) {
            Sheet* s = NewSheet();
            char16_t name[32];
            const char* text = "Tab";
            i32 n = 0;
            for (; text[n] != 0; ++n) name[n] = char16_t(text[n]);
            name[n++] = char16_t(u'0' + i / 10);
            name[n++] = char16_t(u'0' + i % 10);
            name[n] = 0;
            SetSheetName(s, name);
            s->zoom = 100;
            s->type = SheetWorksheet;
            s->content = NewSheetGrid();
            SheetArrayAppend(&book->sheets, s);
        }
        // Strip() reads Layout, which must be filled before a test measures tabs against it.
        Paint();
    }
    i32 Strip() { return Layout.tabsRight - Layout.tabsLeft; }
};

TEST_F(TabScroll, TheFirstTabMovesJustFarEnoughForTheActiveOne) {
    ASSERT_GT(Strip(), 0);
    book->activeSheet = 25;
    book->firstTab = 0;
    ScrollSheetTabsToActive();
    const i32 first = book->firstTab;
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 25);
    // Together these two pin the smallest scroll: tabs first to 25 fit the strip, but starting one
    // tab earlier they would not.
    EXPECT_LE(MeasureSheetTabs(first, 25), Strip());
    EXPECT_GT(MeasureSheetTabs(first - 1, 25), Strip());
    // Already showing: nothing moves.
    ScrollSheetTabsToActive();
    EXPECT_EQ(book->firstTab, first);
    // An active sheet before the first tab becomes the first.
    book->activeSheet = 3;
    ScrollSheetTabsToActive();
    EXPECT_EQ(book->firstTab, 3);
}

TEST_F(TabScroll, HiddenSheetsAreNeverTheFirstTab) {
    // Sheets 0 to 23 are hidden, the stored first tab among them, so the scroll must leave 0 and
    // land on 24 or later, where the first visible sheet is.
    for (i32 i = 0; i < 24; ++i) book->sheets.data[i]->hidden = 1;
    book->activeSheet = 26;
    book->firstTab = 0;
    ScrollSheetTabsToActive();
    EXPECT_GE(book->firstTab, 24);
    EXPECT_FALSE(IsSheetHidden(book->sheets.data[book->firstTab]));
}

} // namespace
