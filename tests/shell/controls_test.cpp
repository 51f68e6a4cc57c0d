// The running program's scroll controls and frozen panes: the ranges the
// sheet gives the controls, scrolling by their messages, the frozen rows and
// columns that stay in place, and hit tests in each pane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dialogs/scrollcontrol.h"
#include "foundation/cellformat.h"
#include "foundation/shellservices.h"
#include "grid/geometry.h"
#include "grid/panes.h"
#include "grid/selection.h"
#include "grid/sheetview.h"
#include "formula/compiler.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/selection.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/registry.h"
#include "platform/testhooks.h"
#include "platform/updown.h"
#include "model/sheet.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "tests/shell/program_fixture.h"

namespace {

constexpr u32 kRed = 0xFF0000;

bool Hidden(RECT r) { return IsRectEmpty(&r) != 0; }

struct Controls : RunningProgram {
    void Repaint() {
        RefreshMainWindow();
        Pump();
    }
    SCROLLINFO Info(HWND bar) {
        SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        SendMessageW(bar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
        return si;
    }
    void Scroll(HWND bar, WORD code, i32 thumb = 0) {
        LastScrollThumbPos = thumb;
        SendMessageW(MainWindow, bar == VScrollControl ? WM_VSCROLL : WM_HSCROLL,
                     (WPARAM(u32(thumb) & 0xFFFF) << 16) | code, reinterpret_cast<LPARAM>(bar));
        Pump();
    }
    // A solid red cell.
    void Fill(i32 row, i32 col) {
        Workbook* b = ActiveBook();
        CellFormat f;
        InitCellFormat(&f);
        f.fillPattern = 1;
        f.patternColour = 10; // red in the default palette
        const u32 format = u32(CellFormatArrayIntern(&b->cellFormats, &f));
        SheetGrid* g = ActiveGrid();
        i32 index = 0;
        FindCellIndex(&g->cells, row, col, &index);
        Cell* c = NewCell();
        c->row = row;
        c->column = u16(col);
        c->format = format;
        c->value.tag = ValNumber;
        c->value.number = 1;
        CellArrayInsert(&g->cells, index, c);
    }
    // Rows (columns) 0..rows-1 (cols-1) frozen, scrolling from the split.
    void Freeze(i32 rows, i32 cols) {
        SheetGrid* g = ActiveGrid();
        SetFrozenPanes(g, 1);
        g->paneOrigins[0] = CellPos{0, 0};
        g->paneOrigins[1] = CellPos{rows, cols};
        g->visibleArea.firstRow = rows;
        g->visibleArea.firstColumn = cols;
        Repaint();
    }
    u32 CellPixel(i32 row, i32 col) {
        const RECT r = CellClientRect(row, col);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(MainWindow, &p);
        return TestScreenPixel(p.x, p.y);
    }
};

TEST_F(Controls, AllClassesAndBothScrollControlsExist) {
    for (const char16_t* name :
         {u"ArrowPicker", u"ArrowPickerList", u"BorderExemplar", u"BorderPicker", u"BorderPickerList", u"ColorPicker",
          u"ColorPickerList", u"LinePicker", u"LinePickerList", u"MarkerPicker", u"MarkerPickerList", u"PatternPicker",
          u"PatternPickerList", u"ScrollControl", u"Comment", u"FontPreview", u"BackColorPicker", u"ForeColorPicker"}) {
        WNDCLASSW wc{};
        EXPECT_TRUE(GetClassInfoW(AppInstance, name, &wc)) << std::string(name, name + 3);
    }
    ASSERT_NE(VScrollControl, nullptr);
    ASSERT_NE(HScrollControl, nullptr);
    EXPECT_EQ(GetDlgCtrlID(VScrollControl), 3);
    EXPECT_EQ(GetDlgCtrlID(HScrollControl), 4);
    // Beside and below the cells.
    RECT v, h;
    GetWindowRect(VScrollControl, &v);
    GetWindowRect(HScrollControl, &h);
    POINT cellsCorner{Layout.cellsRight, Layout.cellsBottom};
    ClientToScreen(MainWindow, &cellsCorner);
    EXPECT_EQ(v.left, cellsCorner.x);
    EXPECT_EQ(v.bottom, cellsCorner.y);
    EXPECT_EQ(h.top, cellsCorner.y);
    EXPECT_EQ(h.right, cellsCorner.x);
    EXPECT_TRUE(IsWindowVisible(VScrollControl));
}

TEST_F(Controls, ThePainterGivesTheControlsTheSheetsRanges) {
    const SheetGrid* g = ActiveGrid();
    SCROLLINFO v = Info(VScrollControl);
    const i32 page = g->visibleArea.lastRow - g->visibleArea.firstRow + 1;
    EXPECT_EQ(v.nMin, 0);
    EXPECT_EQ(v.nPos, 0);
    EXPECT_EQ(i32(v.nPage), page);
    EXPECT_EQ(v.nMax, g->visibleArea.lastRow + page);
    // A used row far below widens the range; the maximum stops at the last row.
    Fill(500, 30);
    Repaint();
    v = Info(VScrollControl);
    EXPECT_EQ(v.nMax, 500 + page);
    const SCROLLINFO h = Info(HScrollControl);
    EXPECT_EQ(h.nMax, 30 + i32(h.nPage));
    Fill(1048570, 0);
    Repaint();
    EXPECT_EQ(Info(VScrollControl).nMax, 1048575);
}

TEST_F(Controls, ScrollMessagesMoveTheScrollingPane) {
    const SheetGrid* g = ActiveGrid();
    Scroll(VScrollControl, SB_LINEDOWN);
    EXPECT_EQ(PaneTopRow(g), 1);
    EXPECT_EQ(Info(VScrollControl).nPos, 1);
    Scroll(VScrollControl, SB_LINEUP);
    Scroll(VScrollControl, SB_LINEUP);
    EXPECT_EQ(PaneTopRow(g), 0);
    const i32 last = g->visibleArea.lastRow;
    Scroll(VScrollControl, SB_PAGEDOWN);
    EXPECT_EQ(PaneTopRow(g), last);
    Scroll(VScrollControl, SB_PAGEUP);
    EXPECT_EQ(PaneTopRow(g), 0);
    // A thumb beyond 16 bits reaches its row through the full position.
    Scroll(VScrollControl, SB_THUMBTRACK, 70000);
    EXPECT_EQ(PaneTopRow(g), 70000);
    Scroll(HScrollControl, SB_LINERIGHT);
    EXPECT_EQ(PaneLeftColumn(g), 1);
    Scroll(HScrollControl, SB_THUMBPOSITION, 20);
    EXPECT_EQ(PaneLeftColumn(g), 20);
    Scroll(HScrollControl, SB_PAGELEFT);
    EXPECT_LT(PaneLeftColumn(g), 20);
    // A message from another window is not a scroll of the sheet.
    SendMessageW(MainWindow, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(PaneTopRow(g), 70000);
}

TEST_F(Controls, FrozenRowsAndColumnsStayWhileTheLowerRightPaneScrolls) {
    Fill(0, 0); // in the frozen corner
    Fill(0, 3); // frozen row, scrolling column
    Fill(5, 0); // scrolling row, frozen column
    Fill(5, 3); // scrolling both ways
    Freeze(2, 2);
    const SheetGrid* g = ActiveGrid();
    EXPECT_EQ(Info(VScrollControl).nMin, 2) << "the range starts at the first scrolling row";
    EXPECT_EQ(CellPixel(0, 0), kRed);
    EXPECT_EQ(CellPixel(5, 3), kRed);
    const RECT before = CellClientRect(0, 3);
    // Rows scroll: row 5 leaves, row 0 stays; the frozen column's cells stay
    // in their column.
    for (int i = 0; i < 4; ++i) Scroll(VScrollControl, SB_LINEDOWN);
    EXPECT_EQ(PaneTopRow(g), 6);
    EXPECT_EQ(CellPixel(0, 0), kRed);
    EXPECT_EQ(CellPixel(0, 3), kRed);
    EXPECT_TRUE(Hidden(CellClientRect(5, 3)));
    EXPECT_TRUE(Hidden(CellClientRect(5, 0)));
    const RECT after = CellClientRect(0, 3);
    EXPECT_TRUE(EqualRect(&before, &after));
    // The frozen rows' height is where the scrolling rows start.
    const RECT first = CellClientRect(6, 2);
    EXPECT_EQ(first.top, Layout.cellsTop + FrozenRowsHeight(g));
    EXPECT_EQ(first.left, Layout.cellsLeft + FrozenColumnsWidth(g));
    // Line up stops at the split; page up too.
    for (int i = 0; i < 10; ++i) Scroll(VScrollControl, SB_LINEUP);
    EXPECT_EQ(PaneTopRow(g), 2);
    Scroll(VScrollControl, SB_PAGEUP);
    EXPECT_EQ(PaneTopRow(g), 2);
    Scroll(VScrollControl, SB_THUMBTRACK, 0);
    EXPECT_EQ(PaneTopRow(g), 2) << "the thumb cannot reach into the frozen rows";
    // Columns scroll the same way and row 0 keeps its frozen column.
    Scroll(HScrollControl, SB_LINERIGHT);
    Scroll(HScrollControl, SB_LINERIGHT);
    EXPECT_EQ(PaneLeftColumn(g), 4);
    EXPECT_EQ(CellPixel(0, 0), kRed);
    EXPECT_TRUE(Hidden(CellClientRect(0, 3)));
}

TEST_F(Controls, TheSelectionRingIsDrawnInEachPaneItCrosses) {
    Freeze(2, 0);
    for (int i = 0; i < 3; ++i) Scroll(VScrollControl, SB_LINEDOWN);
    // Rows 1..6: row 1 is frozen, 2..4 scrolled off, 5 and 6 show below.
    const Area a{1, 6, 1, 1};
    SetSelection(&a, 1, 1, 1, 0);
    Pump();
    const RECT frozen = CellClientRect(1, 1), below = CellClientRect(6, 1);
    ASSERT_FALSE(IsRectEmpty(&frozen));
    ASSERT_FALSE(IsRectEmpty(&below));
    auto px = [](i32 x, i32 y) {
        POINT p{x, y};
        ClientToScreen(MainWindow, &p);
        return TestScreenPixel(p.x, p.y);
    };
    // The top edge inverts the pixel rows just above row 1, the bottom edge
    // those at the end of row 6; the frozen pane has no bottom edge.
    const i32 midX = (frozen.left + frozen.right) / 2;
    EXPECT_NE(px(midX, frozen.top), px(midX + 60, frozen.top));
    EXPECT_EQ(px(midX, frozen.bottom - 2), 0xFFFFFFu);
    EXPECT_NE(px(frozen.left, (frozen.top + frozen.bottom) / 2), px(frozen.left + 5, (frozen.top + frozen.bottom) / 2));
    EXPECT_NE(px(midX, below.bottom - 1), px(midX + 60, below.bottom - 1));
}

TEST_F(Controls, HitTestsAndMappingFollowThePanes) {
    Freeze(2, 1);
    for (int i = 0; i < 5; ++i) Scroll(VScrollControl, SB_LINEDOWN);
    const SheetGrid* g = ActiveGrid();
    ASSERT_EQ(PaneTopRow(g), 7);
    // A point in the frozen rows is a frozen row; below them the scrolled rows.
    const RECT r0 = CellClientRect(0, 2), r7 = CellClientRect(7, 0);
    EXPECT_EQ(RowAtY((r0.top + r0.bottom) / 2), 0);
    EXPECT_EQ(RowAtY((r7.top + r7.bottom) / 2), 7);
    EXPECT_EQ(ColumnAtX((r7.left + r7.right) / 2), 0);
    PaneView panes[4];
    ASSERT_EQ(GetPaneViews(panes), 4);
    // A sheet rectangle over row 0 shows in the two top panes only; a hit
    // test answers with the first of them.
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    RECT sheetRect{ColumnToX(book, sheet, 0, 0) + 2, RowToY(book, sheet, 0, 0) + 2, ColumnToX(book, sheet, 3, 0),
                   RowToY(book, sheet, 1, 0)};
    POINT inside{(r0.left + r0.right) / 2, (r0.top + r0.bottom) / 2};
    RECT probe = sheetRect;
    EXPECT_EQ(ForEachPaneRect(nullptr, kPaneHitTest, -1, &probe, &inside), 1);
    EXPECT_TRUE(PtInRect(&probe, inside));
    // The same rectangle in a scrolled-off row hits nothing.
    RECT hidden{sheetRect.left, RowToY(book, sheet, 4, 0) + 2, sheetRect.right, RowToY(book, sheet, 5, 0)};
    POINT anywhere{(r7.left + r7.right) / 2, (r7.top + r7.bottom) / 2};
    EXPECT_EQ(ForEachPaneRect(nullptr, kPaneHitTest, -1, &hidden, &anywhere), 0);
    // Without frozen panes there is one pane over the whole cell area.
    SetFrozenPanes(ActiveGrid(), 0);
    Repaint();
    ASSERT_EQ(GetPaneViews(panes), 1);
    EXPECT_EQ(panes[0].rect.left, Layout.cellsLeft - 1);
    EXPECT_EQ(panes[0].rect.top, Layout.cellsTop - 1);
}

TEST_F(Controls, TheSheetSpinnerStepsOneSheetEachWay) {
    Workbook* b = ActiveBook();
    Sheet* s = NewSheet();
    SetSheetName(s, u"Second");
    s->zoom = 100;
    s->type = SheetWorksheet;
    s->content = NewSheetGrid();
    SheetArrayAppend(&b->sheets, s);
    ASSERT_EQ(b->activeSheet, 0);
    auto spin = [&](WORD pos) {
        SendMessageW(MainWindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(SheetSpinner));
        Pump();
        EXPECT_EQ(LOWORD(DWORD(SendMessageW(SheetSpinner, UDM_GETPOS, 0, 0))), 1);
    };
    spin(2);
    EXPECT_EQ(b->activeSheet, 1);
    spin(0);
    EXPECT_EQ(b->activeSheet, 0);
}

TEST_F(Controls, RowNumbersOfAFilteredRangeAreBlueBelowItsHeader) {
    Workbook* b = ActiveBook();
    DefinedName* n = NewDefinedName();
    const char16_t code[2] = {char16_t(BuiltinFilterDatabase + 1), 0};
    SetWideString(&n->name, code);
    n->scope = 1; // the first sheet
    n->flags = NameHidden;
    CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=Sheet1!$A$2:$B$6", 'R', &n->formula);
    DefinedNameArrayAppend(&b->names, n);
    auto blueIn = [&](i32 row) {
        const RECT r = CellClientRect(row, 0);
        for (i32 y = r.top; y < r.bottom; ++y)
            for (i32 x = Layout.left; x < Layout.cellsLeft; ++x) {
                POINT p{x, y};
                ClientToScreen(MainWindow, &p);
                if (TestScreenPixel(p.x, p.y) == 0x0000FF) return true;
            }
        return false;
    };
    Repaint();
    EXPECT_FALSE(blueIn(3)) << "not filtered yet";
    SetAdvancedFilterMode(ActiveGrid());
    InvalidateRect(MainWindow, nullptr, FALSE);
    Pump();
    struct Case {
        i32 row;
        bool blue;
    } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}, {6, false}, {9, false}};
    for (const Case& c : cases) EXPECT_EQ(blueIn(c.row), c.blue) << c.row;
}

} // namespace
