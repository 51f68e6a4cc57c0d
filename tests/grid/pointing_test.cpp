// Point mode: taps and keys write references into a formula being typed,
// each new one replacing the last; texts that cannot take a reference at
// the caret do not point.
#include "grid/pointing.h"

#include <string>

#include "grid/cellattr.h"
#include "grid/incelledit.h"
#include "grid/mouse.h"
#include "grid/selection.h"
#include "model/appoptions.h"
#include "model/sheetlists.h"
#include "platform/control.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "tests/grid/grid_fixture.h"

namespace {

struct Pointing : GridFixture {
    void SetUp() override {
        GridFixture::SetUp();
        Grid()->defaultRowHeight = 255;
        FormulaBarEdit = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 200, 20, hwnd,
                                         nullptr, nullptr, nullptr);
        ASSERT_NE(FormulaBarEdit, nullptr);
        Paint();
    }
    void TearDown() override {
        EndPointMode();
        AppUiState.cellEditMode = 0;
        DestroyWindow(FormulaBarEdit);
        FormulaBarEdit = nullptr;
        GridFixture::TearDown();
    }
    // An open entry holding the text with the caret at its end.
    void Entering(const char16_t* text) {
        SetWindowTextW(FormulaBarEdit, text);
        const LRESULT end = GetWindowTextLengthW(FormulaBarEdit);
        SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(end), end);
        AppUiState.cellEditMode = 1;
    }
    std::u16string Bar() {
        char16_t text[256] = {};
        GetWindowTextW(FormulaBarEdit, text, 256);
        return text;
    }
    POINT Centre(i32 row, i32 col) {
        const RECT r = CellClientRect(row, col);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Tap(POINT p) {
        MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    void TapCell(i32 row, i32 col) { Tap(Centre(row, col)); }
};

TEST_F(Pointing, TapsWriteAndReplaceTheReference) {
    Entering(u"=SUM(");
    TapCell(2, 2);
    EXPECT_TRUE(PointMode.active);
    EXPECT_EQ(Bar(), u"=SUM(C3");
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    TapCell(3, 3);
    EXPECT_EQ(Bar(), u"=SUM(D4");
    // The selection stays where the entry is.
    EXPECT_EQ(Grid()->activeCell.row, 0);
    // Headers and the select-all box give whole rows, columns and the sheet.
    Tap(POINT{Centre(0, 1).x, (Layout.headerTop + Layout.cellsTop) / 2});
    EXPECT_EQ(Bar(), u"=SUM(B:B");
    Tap(POINT{(Layout.left + Layout.cellsLeft) / 2, Centre(4, 0).y});
    EXPECT_EQ(Bar(), u"=SUM(5:5");
    MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON,
                       MAKELPARAM((Layout.left + Layout.cellsLeft) / 2, (Layout.headerTop + Layout.cellsTop) / 2));
    EXPECT_EQ(Bar(), u"=SUM(1:1048576");
    EXPECT_FALSE(PointMode.drag.active); // the whole sheet is not dragged
}

TEST_F(Pointing, ADragExtendsFromTheTappedCell) {
    Entering(u"=");
    const POINT a = Centre(1, 1), b = Centre(3, 2);
    MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.x, a.y));
    EXPECT_TRUE(PointMode.drag.active);
    EXPECT_EQ(GetCapture(), hwnd);
    MainWndMouseMove(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.x, b.y));
    EXPECT_EQ(Bar(), u"=B2:C4");
    MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(b.x, b.y));
    EXPECT_FALSE(PointMode.drag.active);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(PointMode.active);
}

TEST_F(Pointing, AMergedAreaIsPointedAtWhole) {
    const Area merged{1, 2, 1, 2};
    AddMergedArea(Grid(), &merged);
    Entering(u"=1+");
    TapCell(2, 2);
    EXPECT_EQ(Bar(), u"=1+B2:C3");
}

TEST_F(Pointing, WhichTextsPoint) {
    struct Case {
        const char16_t* text;
        bool points;
    } cases[] = {
        {u"=", true},    {u"=A1*", true},      {u"+", true},    {u"-B1/", true},    {u"=2^", true},
        {u"=a&", true},  {u"=A1:", true},      {u"=x ", true},  {u"=MAX(1,", true}, {u"\xFF1D", true},
        {u"=A1", false}, {u"=SUM(A1)", false}, {u"12+", false}, {u"abc(", false},   {u"", false},
    };
    for (const Case& c : cases) {
        i32 start = -1, end = -1;
        Entering(c.text);
        EXPECT_EQ(CanStartPointMode(&start, &end) != 0, c.points) << std::string(c.text, c.text + 1);
    }
    // A tap on a cell after a reference commits instead: point mode stays
    // off, and with no entry open the tap just selects.
    Entering(u"=A1");
    AppUiState.cellEditMode = 0;
    TapCell(4, 4);
    EXPECT_FALSE(PointMode.active);
    EXPECT_EQ(Grid()->activeCell.row, 4);
}

TEST_F(Pointing, KeysMoveAndShiftExtends) {
    Entering(u"=");
    SelectCell(2, 2, 0);
    ASSERT_TRUE(PointWithKey(VK_DOWN, 0, 0));
    EXPECT_EQ(Bar(), u"=C4");
    ASSERT_TRUE(PointWithKey(VK_RIGHT, 0, 0));
    EXPECT_EQ(Bar(), u"=D4");
    ASSERT_TRUE(PointWithKey(VK_RIGHT, 1, 0));
    ASSERT_TRUE(PointWithKey(VK_DOWN, 1, 0));
    EXPECT_EQ(Bar(), u"=D4:E5");
    // Shift+Space widens to whole rows.
    ASSERT_TRUE(PointWithKey(VK_SPACE, 1, 0));
    EXPECT_EQ(Bar(), u"=4:5");
    // A plain Space is typed, not pointed.
    EXPECT_FALSE(PointWithKey(VK_SPACE, 0, 0));
    // After typing, a new reference goes after the new text.
    EndPointMode();
    SendMessageW(FormulaBarEdit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"+"));
    ASSERT_TRUE(PointWithKey(VK_UP, 0, 0));
    EXPECT_EQ(Bar(), u"=4:5+C2");
    // The active cell never moved.
    EXPECT_EQ(Grid()->activeCell.row, 2);
    EXPECT_EQ(Grid()->activeCell.column, 2);
}

// Ctrl+End points at the last cell with content, past the formatting of
// every column; Ctrl+Home at the first cell after the frozen panes.
TEST_F(Pointing, CtrlEndAndCtrlHomePointWhereTheKeysGo) {
    SheetGrid* g = Grid();
    PutNumber(9, 1, 1);
    ColumnProps all = DefaultColumnProps;
    all.format = 1;
    ASSERT_TRUE(ColumnRunArrayAddRun(&g->columnRuns, 0, MaxColumn, &all));
    EnableFrozenPanes(g);
    g->paneOrigins[0] = CellPos{0, 0};
    g->paneOrigins[1] = CellPos{3, 2};
    Entering(u"=");
    SelectCell(5, 5, 0);
    ASSERT_TRUE(PointWithKey(VK_END, 0, 1));
    EXPECT_EQ(Bar(), u"=B10");
    ASSERT_TRUE(PointWithKey(VK_HOME, 0, 1));
    EXPECT_EQ(Bar(), u"=C4");
    SetFrozenPanes(g, 0);
}

TEST_F(Pointing, TheOutlineMarksThePointedArea) {
    Entering(u"=");
    TapCell(2, 2);
    CellDrawAttributes a{};
    GetCellDrawAttributes(CurrentBook, 0, 2, 2, 1, &a);
    EXPECT_EQ(a.bottomStyle, 4u);
    EXPECT_EQ(a.rightStyle, 4u);
    GetCellDrawAttributes(CurrentBook, 0, 1, 2, 1, &a); // above: its bottom edge is the top of the outline
    EXPECT_EQ(a.bottomStyle, 4u);
    EndPointMode();
    GetCellDrawAttributes(CurrentBook, 0, 2, 2, 1, &a);
    EXPECT_EQ(a.bottomStyle, 1u); // the gridline again
}

} // namespace
