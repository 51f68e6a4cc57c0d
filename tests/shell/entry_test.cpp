// Typing into the running program: entries, formulas, a rejected formula,
// Escape, Backspace and the keys that move the active cell.
#include <gtest/gtest.h>

#include <string>

#include "foundation/shellservices.h"
#include "foundation/cellformat.h"
#include "model/appoptions.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "grid/selection.h"
#include "grid/sheetview.h"
#include "platform/input.h"
#include "shell/shell.h"
#include "grid/drawtools.h"
#include "grid/gridlayout.h"
#include "grid/navigation.h"

#include "entry_fixture.h"

namespace {

struct Entry : ProgramFixture {};

TEST_F(Entry, ValuesAndAFormulaComputeAtEnter) {
    Type(u"1");
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    EXPECT_EQ(Bar(), u"1");
    Key(VK_RETURN);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Active().row, 1);
    Type(u"2\r3\r=SUM(A1:A3)\r");
    EXPECT_EQ(Number(0, 0), 1);
    EXPECT_EQ(Number(2, 0), 3);
    ASSERT_NE(At(3, 0), nullptr);
    EXPECT_TRUE(CellHasFormula(At(3, 0)));
    EXPECT_EQ(Number(3, 0), 6);
    EXPECT_EQ(Active().row, 4);
    // A dependent follows a changed precedent.
    Select(1, 0);
    Type(u"20\r");
    EXPECT_EQ(Number(3, 0), 24);
    // The bar shows the formula of the active cell.
    Select(3, 0);
    Key(VK_UP);
    Key(VK_DOWN);
    EXPECT_EQ(Bar(), u"=SUM(A1:A3)");
}

TEST_F(Entry, TypingSuggestsANumberFormat) {
    Type(u"25%\r");
    const Cell* c = At(0, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->value.number, 0.25);
    EXPECT_EQ(ActiveBook()->cellFormats.data[c->format]->numberFormat, 9u);
    Type(u"'007\r");
    ASSERT_NE(At(1, 0), nullptr);
    ASSERT_EQ(At(1, 0)->value.tag, ValString);
}

TEST_F(Entry, ABadFormulaKeepsTheEditOpenWithTheMessage) {
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    Type(u"=SUM(A1:\r");
    EXPECT_EQ(TestPendingAnswers(), 0u);
    ASSERT_GE(TestLogCount(), 1u);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->text, u"There is an error in the formula you entered");
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    EXPECT_EQ(Bar(), u"=SUM(A1:");
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(Active().row, 0);
    // The edit goes on: the user mends it and commits.
    Type(u"A2)\r");
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_TRUE(CellHasFormula(At(0, 0)));
}

TEST_F(Entry, EscapeCancelsAndBackspaceClears) {
    Type(u"5\r");
    Select(0, 0);
    Type(u"77");
    Key(VK_ESCAPE);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Number(0, 0), 5);
    EXPECT_EQ(Bar(), u"5");
    EXPECT_EQ(Active().row, 0);
    // Backspace starts an empty entry; Enter then empties the cell.
    Type(u"\b");
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    EXPECT_EQ(Bar(), u"");
    Key(VK_RETURN);
    const Cell* c = At(0, 0);
    EXPECT_TRUE(c == nullptr || c->value.tag == ValEmpty);
}

TEST_F(Entry, TheUndoRecordHoldsTheOldContent) {
    Type(u"5\r");
    const i32 before = UndoStack.count;
    Select(0, 0);
    Type(u"6\r");
    ASSERT_EQ(UndoStack.count, before + 1);
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, UndoCellEntry);
}

TEST_F(Entry, CharactersQueuedBeforeTheEditOpensJoinIt) {
    TestInjectText(u"12\r");
    Pump();
    EXPECT_EQ(Number(0, 0), 12);
    EXPECT_EQ(Active().row, 1);
}

TEST_F(Entry, ArrowsCommitWhileEnteringAndTabMovesRight) {
    Type(u"4");
    Key(VK_RIGHT);
    EXPECT_EQ(Number(0, 0), 4);
    EXPECT_EQ(Active().column, 1);
    Type(u"x\t");
    ASSERT_NE(At(0, 1), nullptr);
    EXPECT_EQ(Active().column, 2);
    TestSetKeyState(VK_SHIFT, true);
    Type(u"\t");
    TestSetKeyState(VK_SHIFT, false);
    EXPECT_EQ(Active().column, 1);
}

} // namespace

namespace {

struct Stylus : Entry {
    POINT Centre(i32 row, i32 col) {
        const RECT r = CellClientRect(row, col);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Tap(i32 row, i32 col) {
        const POINT p = Centre(row, col);
        TestTap(p.x, p.y);
        Pump();
    }
};

TEST_F(Stylus, TapSelectsAndDragExtends) {
    Tap(2, 1);
    EXPECT_EQ(Active().row, 2);
    EXPECT_EQ(Active().column, 1);
    // A second press at the same point would be a double tap.
    Tap(5, 4);
    const POINT a = Centre(2, 1), b = Centre(4, 3);
    TestInjectPointer(kPointerDown, a.x, a.y);
    Pump();
    EXPECT_EQ(GetCapture(), MainWindow);
    TestInjectPointer(kPointerMove, b.x, b.y);
    Pump();
    TestInjectPointer(kPointerUp, b.x, b.y);
    Pump();
    const Area s = ActiveGrid()->selection;
    EXPECT_EQ(s.firstRow, 2);
    EXPECT_EQ(s.lastRow, 4);
    EXPECT_EQ(s.firstColumn, 1);
    EXPECT_EQ(s.lastColumn, 3);
    EXPECT_EQ(Active().row, 2);
    // A double tap on a cell opens its edit.
    SetNumber(&GetOrInsertCell(ActiveGrid(), 1, 1)->value, 9);
    Tap(1, 1);
    Tap(1, 1);
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    EXPECT_EQ(Active().row, 1);
    EXPECT_EQ(Active().column, 1);
    EXPECT_EQ(Bar(), u"9");
}

// A tap on the select-all box selects the sheet with the first shown cell
// active; with Shift the active cell stays.
TEST_F(Stylus, TheSelectAllBoxMakesTheFirstShownCellActive) {
    Tap(3, 2);
    ScrollCellIntoView(40, 4);
    const Area view = ActiveGrid()->visibleArea;
    ASSERT_GT(view.firstRow, 0);
    TestSetKeyState(VK_SHIFT, true);
    TestTap(Layout.left + 2, Layout.headerTop + 2);
    Pump();
    TestSetKeyState(VK_SHIFT, false);
    EXPECT_EQ(ActiveGrid()->selection.lastRow, MaxRow);
    EXPECT_EQ(Active().row, 3);
    EXPECT_EQ(Active().column, 2);
    TestTap(Layout.left + 2, Layout.headerTop + 2);
    Pump();
    EXPECT_EQ(ActiveGrid()->selection.lastColumn, MaxColumn);
    EXPECT_EQ(Active().row, view.firstRow);
    EXPECT_EQ(Active().column, view.firstColumn);
}

// A double tap on a check box that is not selected is two presses: it
// ticks and unticks.
TEST_F(Stylus, ADoubleTapOnAControlPressesItTwice) {
    const i32 sheet = ActiveBook()->activeSheet;
    DrawingObject* box = CreateDrawingObject({.book = CurrentBook,
                                              .sheet = sheet,
                                              .type = ObjCheckBox,
                                              .anchor = {AnchorCorner{{1, 0}, {1, 0}}, AnchorCorner{{3, 0}, {3, 0}}}});
    ASSERT_NE(box, nullptr);
    ActiveGrid()->selectedObject = -1;
    Tap(2, 2);
    EXPECT_EQ(box->value, 1);
    Tap(2, 2);
    EXPECT_EQ(box->value, 0);
    EXPECT_EQ(ActiveGrid()->selectedObject, -1);
}

TEST_F(Stylus, ATapWhileEditingCommitsFirst) {
    Type(u"8");
    Tap(3, 3);
    EXPECT_EQ(Number(0, 0), 8);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Active().row, 3);
    // A rejected formula keeps the edit and the active cell (one that ends
    // where no reference may follow, so the tap does not point).
    Tap(0, 2);
    TestPushAnswer(kModalMessageBox, IDOK);
    Type(u"=1+1)");
    Tap(5, 5);
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    EXPECT_EQ(Active().row, 0);
    EXPECT_EQ(Active().column, 2);
}

} // namespace

namespace {

TEST_F(Entry, TheEditShowsInsideTheCellWithItsCaret) {
    AppUiState.appOptionFlags &= ~OptionNoEditInCell;
    auto dark = [](const RECT& r) {
        int n = 0;
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x) n += (TestScreenPixel(x, y) & 0xFF) < 0x60;
        return n;
    };
    const RECT c = CellClientRect(1, 1);
    SelectCell(1, 1, 0);
    Pump();
    const int empty = dark(c);
    Type(u"WWW");
    EXPECT_EQ(AppUiState.editInCell, 1u);
    EXPECT_GT(dark(c), empty + 20);
    EXPECT_EQ(TestScreenshot("/tmp/gm_entry_incell.png"), 1);
    Key(VK_ESCAPE);
    Pump();
    EXPECT_LE(dark(c), empty + 2);
}

} // namespace

namespace {

TEST_F(Entry, F2EditsTheContentAndADigitInAPercentCellKeepsItsSign) {
    Type(u"5\r");
    Select(0, 0);
    Key(VK_F2);
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    EXPECT_EQ(Bar(), u"5");
    Type(u"1");
    Key(VK_LEFT); // editing: the caret moves, nothing is committed
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    Key(VK_RETURN);
    EXPECT_EQ(Number(0, 0), 51);

    CellFormat f;
    InitCellFormat(&f);
    f.numberFormat = 9;
    Workbook* b = ActiveBook();
    const u32 percent = u32(CellFormatArrayIntern(&b->cellFormats, &f));
    Cell* c = GetOrInsertCell(ActiveGrid(), 3, 0);
    ASSERT_NE(c, nullptr);
    c->format = percent;
    Select(3, 0);
    Type(u"5");
    EXPECT_EQ(Bar(), u"5%");
    Key(VK_RETURN);
    EXPECT_DOUBLE_EQ(Number(3, 0), 0.05);
}

TEST_F(Entry, CtrlEnterStoresAnArrayFormulaOverTheSelection) {
    SheetGrid* g = ActiveGrid();
    Select(0, 0);
    g->selection = Area{0, 1, 0, 0};
    Type(u"=2*3");
    Key(VK_RETURN, false, true);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(g->arrayFormulas.count, 1);
    EXPECT_EQ(Number(0, 0), 6);
    ASSERT_NE(At(1, 0), nullptr);
    EXPECT_TRUE(CellHasFormula(At(1, 0)));
}

TEST_F(Entry, CtrlArrowKeysJumpFromTheMainWindow) {
    Type(u"1\r2\r3\r");
    Select(0, 0);
    Key(VK_DOWN, false, true);
    EXPECT_EQ(Active().row, 2);
    Key(VK_DOWN, true, false);
    EXPECT_EQ(ActiveGrid()->selection.lastRow, 3);
    Key(VK_HOME, false, true);
    EXPECT_EQ(Active().row, 0);
}

} // namespace

namespace {

TEST_F(Entry, EnterMovesAsTheOptionsSay) {
    struct Case {
        i32 moveOn, direction;
        CellPos after;
    } cases[] = {
        {1, 0, {3, 3}}, {1, 1, {2, 4}}, {1, 2, {1, 3}}, {1, 3, {2, 2}}, {0, 0, {2, 3}},
    };
    for (const Case& c : cases) {
        SetMoveAfterReturn(c.moveOn);
        SetMoveAfterReturnDirection(c.direction);
        Select(2, 3);
        Type(u"7\r");
        EXPECT_EQ(Number(2, 3), 7);
        EXPECT_EQ(Active().row, c.after.row) << c.moveOn << " " << c.direction;
        EXPECT_EQ(Active().column, c.after.column) << c.moveOn << " " << c.direction;
    }
}

} // namespace

namespace {

TEST_F(Stylus, ADragBelowTheCellsScrollsAndExtends) {
    const i32 top = ActiveGrid()->visibleArea.firstRow;
    const POINT a = Centre(1, 0);
    TestInjectPointer(kPointerDown, a.x, a.y);
    Pump();
    TestInjectPointer(kPointerMove, a.x, Layout.cellsBottom + 2);
    Pump();
    EXPECT_EQ(ActiveGrid()->visibleArea.firstRow, top + 1);
    // Each tick of the timer scrolls on.
    SendMessageW(MainWindow, WM_TIMER, 1, 0);
    Pump();
    EXPECT_EQ(ActiveGrid()->visibleArea.firstRow, top + 2);
    TestInjectPointer(kPointerUp, a.x, Layout.cellsBottom + 2);
    Pump();
    EXPECT_GT(ActiveGrid()->selection.lastRow, ActiveGrid()->visibleArea.firstRow);
    EXPECT_EQ(ActiveGrid()->selection.firstRow, 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
