// The comment box: the cell's comment shown with its lines broken, stored
// with undo only when the text changed, a new comment only from a non-empty
// edit, and Escape closing without storing.
#include "dialogs/comment.h"
#include "foundation/memory.h"
#include "model/drawingobject.h"
#include "model/drawinghelpers.h"
#include "model/undo.h"
#include "tests/dialogs/controls_fixture.h"

namespace {

// The tests pass a cell to the box by setting the grid's activeCell before Open, since the
// creation call names no cell. CommentChildWindow is the control inside the open box and reads
// null once the box has closed, so a test that needs the handle afterwards has to copy it first.
class CommentBox : public ControlsFixture {
  protected:
    // The undo stack is global and not reached through the workbook that the base TearDown
    // releases. Clearing it first keeps one test's records out of the next, where exact counts are
    // expected.
    void TearDown() override {
        ClearUndoStack();
        ControlsFixture::TearDown();
    }
    // The read-only choice travels as the creation parameter, 1 or 0, so the box knows it while it
    // is being created.
    HWND Open(bool readOnly) {
        HWND box = CreateWindowExW(0, u"Comment", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 50, 50, 150, 80, parent,
                                   nullptr, nullptr, reinterpret_cast<void*>(intptr_t(readOnly ? 1 : 0)));
        Pump();
        return box;
    }
    // Reads at most 255 characters plus the terminator. A longer text would come back cut, so
    // tests that compare texts must stay below that.
    std::u16string Text(HWND w) {
        char16_t buffer[256] = {};
        GetWindowTextW(w, buffer, 256);
        return buffer;
    }
    // Sends the focus-loss notification directly, with 1 as the control's id, instead of moving
    // the real focus. CommentChildWindow is read at the call, so the box must be open. The pump
    // lets posted work finish before a test looks at the windows.
    void LeaveEdit(HWND box) {
        SendMessageW(box, WM_COMMAND, MAKEWPARAM(1, EN_KILLFOCUS), reinterpret_cast<LPARAM>(CommentChildWindow));
        Pump();
    }
    const DrawingObject* CommentAt(i32 row, i32 col) { return FindCommentShape(ActiveGrid(), row, col); }
};

TEST_F(CommentBox, AnUnchangedCommentStoresNothing) {
    ActiveGrid()->activeCell = CellPos{2, 1};
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 2, 1, u"one\ntwo"), 0);
    // Reset after the set-up, so that a non-zero value further down can come from nothing but
    // leaving the box.
    book->dirty = 0;
    HWND box = Open(false);
    ASSERT_NE(CommentChildWindow, nullptr);
    EXPECT_EQ(Text(CommentChildWindow), u"one\r\ntwo") << "bare line feeds break lines in the edit";
    RECT r;
    GetClientRect(CommentChildWindow, &r);
    // The box is 150 wide and its border takes one pixel on each side, which leaves 148 for the
    // edit.
    EXPECT_EQ(r.right, 148) << "the edit fills the box";
    // Leaving the edit with the text as shown changes nothing: the stored
    // text keeps its own line ends, nothing is pushed, the box closes.
    HWND edit = CommentChildWindow;
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(1, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit));
    Pump();
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(CommentChildWindow, nullptr);
    // The shown text has 8 characters and the stored one 7, because of the added carriage return.
    // A plain comparison of the two would count as an edit, so this also checks that line ends
    // alone do not.
    EXPECT_EQ(std::u16string(CommentAt(2, 1)->text), u"one\ntwo");
    // The direct AddCommentToCell call of the set-up leaves no record either, so zero holds for
    // everything done so far.
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_EQ(book->dirty, 0u);
    // An edit stores the edit's CR LF line ends.
    box = Open(false);
    SetWindowTextW(CommentChildWindow, u"one\r\ntwo\r\nthree");
    LeaveEdit(box);
    EXPECT_EQ(std::u16string(CommentAt(2, 1)->text), u"one\r\ntwo\r\nthree");
    EXPECT_EQ(UndoStack.count, 1);
    EXPECT_EQ(book->dirty, 1u);
}

TEST_F(CommentBox, AnEditedCommentIsReplacedWithUndo) {
    ActiveGrid()->activeCell = CellPos{0, 0};
    AddCommentToCell(CurrentBook, 0, 0, 0, u"old");
    HWND box = Open(false);
    SetWindowTextW(CommentChildWindow, u"new\r\nline");
    LeaveEdit(box);
    EXPECT_EQ(std::u16string(CommentAt(0, 0)->text), u"new\r\nline");
    ASSERT_EQ(UndoStack.count, 1);
    // Replacing a comment is recorded with code 44, while the first comment of a cell gives 43 in
    // the next test. Undo has different work to do in each case, so the two must stay apart.
    EXPECT_EQ(UndoStack.data[0]->code, 44);
}

TEST_F(CommentBox, ANewCommentNeedsText) {
    ActiveGrid()->activeCell = CellPos{3, 3};
    HWND box = Open(false);
    EXPECT_EQ(Text(CommentChildWindow), u"");
    // The first visit leaves the edit empty, and no comment and no record may result. The same
    // cell is then opened again, which shows that the empty visit does not block a later one.
    LeaveEdit(box);
    EXPECT_EQ(CommentAt(3, 3), nullptr);
    EXPECT_EQ(UndoStack.count, 0);
    box = Open(false);
    SetWindowTextW(CommentChildWindow, u"hello");
    LeaveEdit(box);
    ASSERT_NE(CommentAt(3, 3), nullptr);
    EXPECT_EQ(std::u16string(CommentAt(3, 3)->text), u"hello");
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, 43);
}

TEST_F(CommentBox, EscapeClosesWithoutStoring) {
    ActiveGrid()->activeCell = CellPos{1, 1};
    HWND box = Open(false);
    HWND edit = CommentChildWindow;
    SetWindowTextW(edit, u"typed");
    // 27 is the Escape character. It goes to the edit, which has the keyboard while the user
    // types, and not to the box around it.
    SendMessageW(edit, WM_CHAR, 27, 0);
    Pump();
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(CommentChildWindow, nullptr);
    EXPECT_EQ(CommentAt(1, 1), nullptr);
    EXPECT_EQ(UndoStack.count, 0);
}

// Whichever allocation fails as the box is left, the typed text is either
// stored with its record or still in the open box, and leaving it again
// stores it.
TEST_F(CommentBox, ATextRefusedForMemoryStaysInTheBox) {
    const struct {
        const char* name;
        const char16_t* before; // the cell's comment, or none
    } cases[] = {{"new comment", nullptr}, {"edited comment", u"old"}};
    for (i32 k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].name);
        bool done = false;
        i32 kept = 0;
        // Each pass lets a later allocation fail, until one pass ends without a report. If leaving
        // the box took five allocations, n = 6 would be the first clean pass. The bound of 2000
        // stops the loop when that never happens, and the check of done after the loop then fails.
        for (i32 n = 1; !done && n < 2000; ++n) {
            ClearUndoStack();
            // A fresh row for each pass and a column for each case, so that a comment stored
            // earlier cannot be taken for the result of this pass.
            const i32 row = n, col = k;
            ActiveGrid()->activeCell = CellPos{row, col};
            if (cases[k].before != nullptr) {
                ASSERT_GE(AddCommentToCell(CurrentBook, 0, row, col, cases[k].before), 0);
            }
            HWND box = Open(false);
            ASSERT_NE(CommentChildWindow, nullptr);
            SetWindowTextW(CommentChildWindow, u"typed");
            const i32 reports = OutOfMemoryReports();
            // Armed just around LeaveEdit. The set-up before it and the checks after it allocate
            // too, and a failure there would say nothing about leaving the box.
            SetAllocFailureCountdown(n);
            LeaveEdit(box);
            SetAllocFailureCountdown(0);
            // An unchanged report count means that no allocation failed, so the countdown has
            // passed the last one and larger values of n would repeat the same run.
            done = OutOfMemoryReports() == reports;
            if (IsWindow(box)) {
                ASSERT_NE(CommentChildWindow, nullptr) << n;
                EXPECT_EQ(Text(CommentChildWindow), u"typed") << n;
                EXPECT_EQ(UndoStack.count, 0) << n;
                const DrawingObject* c = CommentAt(row, col);
                if (cases[k].before == nullptr) {
                    EXPECT_EQ(c, nullptr) << n;
                } else {
                    ASSERT_NE(c, nullptr) << n;
                    EXPECT_EQ(std::u16string(c->text), cases[k].before) << n;
                }
                // Counts the passes in which the box stayed open. The final check that it is above
                // zero makes sure this branch was really exercised.
                ++kept;
                LeaveEdit(box);
                EXPECT_FALSE(IsWindow(box)) << n;
            }
            // Both ways meet here. A box that closed at the first attempt must have stored the
            // text then, even if a failure was reported, and one that stayed open has stored it at
            // the second.
            ASSERT_NE(CommentAt(row, col), nullptr) << n;
            EXPECT_EQ(std::u16string(CommentAt(row, col)->text), u"typed") << n;
            EXPECT_EQ(UndoStack.count, 1) << n;
        }
        EXPECT_TRUE(done);
        EXPECT_GT(kept, 0);
    }
}

TEST_F(CommentBox, TheReadOnlyBoxIsAWhiteStatic) {
    ActiveGrid()->activeCell = CellPos{0, 0};
    AddCommentToCell(CurrentBook, 0, 0, 0, u"shown");
    HWND box = Open(true);
    ASSERT_NE(CommentChildWindow, nullptr);
    EXPECT_EQ(Text(CommentChildWindow), u"shown");
    // The box answers the colour request of its child with the stock white brush. Stock objects
    // belong to the system, so nobody has to delete it. The device context is passed as zero here,
    // and the handler has to cope with that.
    EXPECT_EQ(SendMessageW(box, WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(CommentChildWindow)),
              reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    CloseCommentBox();
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(CommentChildWindow, nullptr);
    CloseCommentBox(); // nothing open: harmless
}

} // namespace
