// The stylus and the format buttons in the cell being edited: a tap on the
// edited text places the caret, a drag selects, a double tap selects a
// word; Bold and the Font sheet change only the selected characters.
#include "dialogs/fontspan.h"
#include "foundation/font.h"
#include "foundation/richtext.h"
#include "grid/incelledit.h"
#include "grid/sheetview.h"
#include "platform/control.h"
#include "platform/propsheet.h"
#include "tests/shell/entry_fixture.h"

#include <utility>
#include <vector>

namespace {

struct InCellEdit : ProgramFixture {
    std::pair<i32, i32> Sel() {
        DWORD s = 0, e = 0;
        SendMessageW(FormulaBarEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        return {i32(s), i32(e)};
    }
    void Down(i32 x, i32 y) { SendMessageW(MainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Move(i32 x, i32 y) { SendMessageW(MainWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Up(i32 x, i32 y) { SendMessageW(MainWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    std::vector<std::pair<i32, i32>> CellRuns(i32 row, i32 col) {
        TextRunArray out{};
        UnpackTextRuns(CellTextRuns(At(row, col)), &out);
        std::vector<std::pair<i32, i32>> v;
        for (i32 i = 0; i < out.count; ++i) v.emplace_back(out.data[i]->position, out.data[i]->font);
        TextRunArrayClear(&out, 1);
        return v;
    }
    bool Bold(i32 font) { return ActiveBook()->fonts.data[font]->weight > 400; }
};

TEST_F(InCellEdit, ATapPlacesTheCaretADragSelectsADoubleTapSelectsAWord) {
    Select(1, 1);
    Type(u"aa bbbbbbbbbbbb");
    ASSERT_EQ(AppUiState.cellEditMode, 1);
    ASSERT_NE(AppUiState.editInCell, 0u);
    Pump();
    const RECT cell = CellClientRect(1, 1);
    const i32 y = (cell.top + cell.bottom) / 2;
    // Left of the first character: the caret goes to the start, and the
    // entry becomes an edit (the arrows move the caret from now on).
    Down(cell.left + 2, y);
    Up(cell.left + 2, y);
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    EXPECT_EQ(ActiveGrid()->activeCell.row, 1); // the tap did not commit
    // A drag from there to the right of the text selects all of it.
    Down(cell.left + 2, y);
    Move(cell.left + 30, y);
    Move(Layout.cellsRight - 2, y + 40);
    Up(Layout.cellsRight - 2, y + 40);
    EXPECT_EQ(Sel(), std::make_pair(0, 15));
    EXPECT_EQ(GetCapture(), nullptr);
    // A double tap in the long second word selects it.
    const i32 x = cell.right - 4;
    Down(x, y);
    Up(x, y);
    SendMessageW(MainWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    Up(x, y);
    EXPECT_EQ(Sel(), std::make_pair(3, 15));
    // A tap on another cell still commits and moves.
    const RECT other = CellClientRect(5, 0);
    Down(other.left + 5, other.top + 5);
    Up(other.left + 5, other.top + 5);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Text(1, 1), u"aa bbbbbbbbbbbb");
}

TEST_F(InCellEdit, BoldAndTheFontSheetChangeOnlyTheSelectedCharacters) {
    Select(0, 0);
    Type(u"one two three");
    SendMessageW(FormulaBarEdit, EM_SETSEL, 4, 7);
    Key('B', false, true);
    Key(VK_RETURN);
    const i32 base = i32(FormatOf(0, 0)->font);
    std::vector<std::pair<i32, i32>> runs = CellRuns(0, 0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, 4);
    EXPECT_TRUE(Bold(runs[0].second));
    EXPECT_EQ(runs[1], std::make_pair(7, base));
    // Bold again over the same word makes it normal: no runs are left.
    Select(0, 0);
    Key(VK_F2);
    SendMessageW(FormulaBarEdit, EM_SETSEL, 4, 7);
    SendMessageW(MainWindow, WM_COMMAND, 471, 0);
    Key(VK_RETURN);
    EXPECT_TRUE(CellRuns(0, 0).empty());
    // Format Cells while editing opens the Font sheet for the selection; a
    // cancelled sheet changes nothing.
    Select(0, 0);
    Key(VK_F2);
    SendMessageW(FormulaBarEdit, EM_SETSEL, 0, 3);
    TestClearLog();
    TestPushAnswer(kModalPropertySheet, IDCANCEL);
    Key('1', false, true);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    ASSERT_GE(TestLogCount(), 1u);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->kind, kModalPropertySheet);
    EXPECT_NE(AppUiState.cellEditMode, 0);
    Key(VK_ESCAPE);
}

} // namespace
