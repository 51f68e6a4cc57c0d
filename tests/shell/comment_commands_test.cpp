// Insert Comment in the running program: the editor opens on the active
// cell, leaving it stores the comment, and undo goes back through an edit
// to the old text and then to no comment.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/comment.h"
#include "grid/commentwindow.h"
#include "model/drawinghelpers.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "shell/commands.h"
#include "shell/undo.h"
#include "tests/shell/program_fixture.h"

namespace {

struct CommentCommands : RunningProgram {
    void TypeAndLeave(const char16_t* text) {
        ASSERT_NE(CommentEditor, nullptr);
        ASSERT_NE(CommentChildWindow, nullptr);
        SetWindowTextW(CommentChildWindow, text);
        SendMessageW(CommentEditor, WM_COMMAND, MAKEWPARAM(1, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(CommentChildWindow));
        Pump();
        EXPECT_EQ(CommentEditor, nullptr);
    }
    static std::u16string CommentText() {
        const DrawingObject* c = FindCommentShape(ActiveGrid(), 2, 1);
        return c != nullptr && c->text != nullptr ? std::u16string(c->text) : u"(none)";
    }
};

} // namespace

TEST_F(CommentCommands, InsertCommentOpensTheEditorAndUndoWalksBack) {
    ActiveGrid()->activeCell = CellPos{2, 1};
    ActiveGrid()->selection = Area{2, 2, 1, 1};
    ASSERT_EQ(RunCommand(173), 1);
    Pump();
    ASSERT_NE(CommentEditor, nullptr);
    RECT box{};
    GetWindowRect(CommentEditor, &box);
    EXPECT_GT(box.right - box.left, box.bottom - box.top); // 15 by 5 digit widths
    TypeAndLeave(u"first");
    EXPECT_EQ(CommentText(), u"first");

    // Insert Comment on a commented cell edits its comment.
    ASSERT_EQ(RunCommand(173), 1);
    Pump();
    char16_t shown[32] = {};
    GetWindowTextW(CommentChildWindow, shown, 32);
    EXPECT_EQ(std::u16string(shown), u"first");
    TypeAndLeave(u"second");
    EXPECT_EQ(CommentText(), u"second");

    CmdEditUndo();
    Pump();
    EXPECT_EQ(CommentText(), u"first");
    CmdEditUndo();
    Pump();
    EXPECT_EQ(CommentText(), u"(none)");
}
