// Which tab a tap in the strip lands on: the tabs overlap by their slopes,
// the active one lies over its neighbours, and the tab scrolled out to the
// left still shows its right slope. A tap on a tab activates its sheet.
#include "grid/cellattr.h"
#include "grid/incelledit.h"
#include "grid/pointing.h"
#include "grid/mouse.h"
#include "grid/sheettabs.h"
#include "grid_fixture.h"
#include "model/appoptions.h"
#include "platform/control.h"
#include "platform/message.h"
#include "platform/wcrt.h"

namespace {

struct TabHit : GridFixture {
    i32 top = 0, mid = 0, h = 0;
    void SetUp() override {
        GridFixture::SetUp();
        AddSheet(u"Second");
        AddSheet(u"Third");
        AddSheet(u"Fourth");
    }
    void AddSheet(const char16_t* name, u32 type = SheetWorksheet) {
        Sheet* s = NewSheet();
        SetSheetName(s, name);
        s->zoom = 100;
        s->type = type;
        if (type == SheetWorksheet) s->content = NewSheetGrid();
        SheetArrayAppend(&book->sheets, s);
    }
    void Show(i32 first, i32 active) {
        book->firstTab = first;
        book->activeSheet = active;
        Paint();
        top = Layout.cellsBottom;
        h = (Layout.stripBottom - top) / 2;
        mid = (top + Layout.stripBottom) / 2;
    }
    // The width of a sheet's name in the tabs' bold face: a tab's text part.
    i32 NameWidth(i32 sheet) {
        LOGFONTW lf{};
        lf.lfHeight = -PointsToPixelsY(9.0);
        lf.lfWeight = 700;
        wcscpy(lf.lfFaceName, u"Tahoma");
        HFONT f = CreateFontIndirectW(&lf);
        HDC dc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(dc, f);
        SIZE size{};
        const char16_t* name = book->sheets.data[sheet]->name;
        GetTextExtentPoint32W(dc, name, int(wcslen(name)), &size);
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
        DeleteObject(f);
        return size.cx;
    }
    // Where the text part of a shown tab ends (R of the hit test), counting
    // from the first shown tab.
    i32 TextRight(i32 sheet) {
        i32 x = Layout.tabsLeft;
        for (i32 s = book->firstTab; s <= sheet; ++s)
            if (!book->sheets.data[s]->hidden) x += h + NameWidth(s);
        return x;
    }
    i32 Hit(i32 x, i32 y) {
        i32 sheet = -1;
        const i32 zone = HitTestSheetTab(x, y, &sheet);
        return zone == HitSheetTab ? sheet : -zone;
    }
};

struct Case {
    const char* what;
    i32 first, active;
    i32 sheet;  // the tab whose text part ends at the reference x (-1: the strip's left)
    i32 dx, dy; // from that x, and from the strip's top
    i32 want;   // the sheet, or -7 for the strip outside the tabs
};

TEST_F(TabHit, PointsOnSlopesOverlapsAndPastTheLastTab) {
    const Case cases[] = {
        {"left slope of the first tab, near the top", 0, 1, -1, 1, 1, 0},
        {"left of the first tab's slope, near the bottom", 0, 1, -1, 1, 14, -7},
        {"the first tab's text part", 0, 1, -1, 12, 8, 0},
        {"upper overlap of a tab and the active one after it", 0, 1, 0, 1, 1, 1},
        {"lower middle of that overlap: the inactive tab's slope", 0, 1, 0, 1, 8, 0},
        {"the active tab's text part", 0, 1, 1, -2, 8, 1},
        {"the active tab's right slope over the next tab", 0, 1, 1, 2, 1, 1},
        {"the gap under the active tab's slope", 0, 1, 1, 2, 15, -7},
        {"the next tab's half-hidden left slope", 0, 1, 1, 8, 14, 2},
        {"an inactive tab's right slope over an inactive one", 0, 1, 2, 3, 2, 2},
        {"the inactive tab after it, lower half", 0, 1, 2, 7, 9, 3},
        {"the last tab's right slope", 0, 1, 3, 2, 3, 3},
        {"past the last tab", 0, 1, 3, 9, 3, -7},
        {"far past the last tab", 0, 1, 3, 40, 8, -7},
        {"scrolled: the previous tab's slope at the left edge", 1, 2, -1, 1, 1, 0},
        {"scrolled: below that slope", 1, 2, -1, 1, 15, -7},
        {"scrolled: the first shown tab's lower left slope", 1, 2, -1, 7, 9, 1},
        {"scrolled to the active tab: the previous tab's middle", 1, 1, -1, 1, 8, 0},
        {"scrolled to the active tab: its own upper slope", 1, 1, -1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Show(c.first, c.active);
        const i32 x0 = c.sheet < 0 ? Layout.tabsLeft : TextRight(c.sheet);
        EXPECT_EQ(Hit(x0 + c.dx, top + c.dy), c.want) << c.what;
    }
}

TEST_F(TabHit, HiddenSheetsHaveNoTabAndTheZoneNamesTheSheet) {
    book->sheets.data[1]->hidden = 1;
    Show(0, 0);
    // Right after the first tab comes the third sheet's tab.
    EXPECT_EQ(Hit(TextRight(0) + h + 4, mid), 2);
    i32 row = -1, col = -1, tab = -1;
    EXPECT_EQ(HitTestSheetPoint(TextRight(2) - 2, mid, &row, &col, &tab), HitSheetTab);
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(HitTestSheetPoint(Layout.tabsLeft - 2, mid, &row, &col, &tab), HitBelowCells);
}

TEST_F(TabHit, ATapOnATabActivatesItsSheet) {
    Show(0, 0);
    const i32 x = TextRight(2) - 2;
    MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, mid));
    MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, mid));
    EXPECT_EQ(book->activeSheet, 2);
    // From a chart sheet, too: only its tabs answer there.
    AddSheet(u"Chart1", SheetChart);
    Show(0, 4);
    MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Layout.tabsLeft + 12, mid));
    EXPECT_EQ(book->activeSheet, 0);
}

TEST_F(TabHit, ATapOnATabCommitsAnOpenEntryFirstAndDoesNothingWhilePointing) {
    Show(0, 0);
    FormulaBarEdit = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 200, 20, hwnd,
                                     nullptr, nullptr, nullptr);
    const auto type = [](const char16_t* text) {
        SetWindowTextW(FormulaBarEdit, text);
        const LRESULT end = GetWindowTextLengthW(FormulaBarEdit);
        SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(end), end);
        AppUiState.cellEditMode = 1;
    };
    const auto tap = [this](i32 x, i32 y) {
        MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    };
    type(u"12");
    tap(TextRight(1) - 2, mid);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(book->activeSheet, 1);
    const Cell* c = FindCell(SheetGridOf(book->sheets.data[0]), 0, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value.number, 12);
    // A reference being pointed at keeps the entry and the sheet.
    type(u"=SUM(");
    const RECT cell = CellClientRect(2, 2);
    tap((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ASSERT_TRUE(PointMode.active);
    tap(TextRight(0) - 2, mid);
    EXPECT_EQ(book->activeSheet, 1);
    EXPECT_NE(AppUiState.cellEditMode, 0);
    EndPointMode();
    AppUiState.cellEditMode = 0;
    DestroyWindow(FormulaBarEdit);
    FormulaBarEdit = nullptr;
}

} // namespace
