// Insert > Picture > From File in the running program: the dialog's answer
// becomes a picture object at the active cell, undo takes it away again.
#include <gtest/gtest.h>

#include <string>

#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/window.h"
#include "grid/sheetview.h"
#include "shell/commands.h"
#include "shell/picturecmds.h"
#include "shell/undo.h"
#include "tests/shell/program_fixture.h"

#include "drawing/picture.h"
#include "platform/clipboard.h"

namespace {

// Drives the picture and check box commands in a started program and compares the objects, stored
// pictures and clipboard data they leave behind. Each dialog is answered in advance: a test queues
// a scripted answer, issues the command, then pumps messages until idle before it looks at the
// model. Teardown expects an empty queue, so a dialog that never opened fails its test even where
// nothing else would show it. The filter text is compared without starting the program.
struct PictureCommands : RunningProgram {
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        // Cleared only after the count is taken, since clearing first would hide an answer that
        // was never used.
        TestClearAnswers();
        RunningProgram::TearDown();
    }
    void AnswerOpen(const std::u16string& path) {
        ScriptedAnswer a{};
        a.kind = kModalOpenFile;
        a.result = 1;
        a.text = path;
        a.index = 1;
        TestPushAnswerFull(a);
    }
    // Turns slashes into backslashes, so the path ends in \tests\drawing\data\rgb.png for
    // "rgb.png". Each byte is widened by itself, which is right only for ASCII paths.
    static std::u16string Fixture(const char* name) {
        std::u16string out;
        for (char c : std::string(GM_SOURCE_DIR) + "/tests/drawing/data/" + name) out += c == '/' ? u'\\' : char16_t(c);
        return out;
    }
};

} // namespace

TEST_F(PictureCommands, FromFilePlacesThePictureAndUndoRemovesIt) {
    const std::u16string path = Fixture("rgb.png");
    AnswerOpen(path);
    ASSERT_EQ(RunCommand(187), 1);
    Pump();
    Workbook* b = ActiveBook();
    ASSERT_EQ(b->pictures.count, 1);
    SheetGrid* g = ActiveGrid();
    // Fatal when the count is wrong, because data[0] is read next.
    ASSERT_EQ(g->drawingObjects.count, 1);
    EXPECT_EQ(g->drawingObjects.data[0]->objectType, ObjPicture);
    // 4 x 3 pixels: the object's rectangle follows the layout.
    const RECT r = g->drawingObjects.data[0]->rect;
    EXPECT_EQ(r.right - r.left, 4);
    EXPECT_EQ(r.bottom - r.top, 3);
    CmdEditUndo();
    Pump();
    EXPECT_EQ(g->drawingObjects.count, 0);
    // The store keeps the picture: indexes of other objects stay valid.
    EXPECT_EQ(b->pictures.count, 1);
}

// Edit > Copy with the picture selected puts its bitmap on the clipboard.
TEST_F(PictureCommands, CopyWithAPictureSelectedPutsItsBitmapOnTheClipboard) {
    AnswerOpen(Fixture("rgb.png"));
    ASSERT_EQ(RunCommand(187), 1);
    Pump();
    ActiveGrid()->selectedObject = 0;
    // Emptied beforehand, so a bitmap found after the copy cannot be an older one.
    ASSERT_TRUE(OpenClipboard(MainWindow));
    EmptyClipboard();
    CloseClipboard();
    SendMessageW(MainWindow, WM_COMMAND, 132, 0);
    ASSERT_TRUE(OpenClipboard(MainWindow));
    const auto* dib = static_cast<const u8*>(GetClipboardData(CF_DIB));
    ASSERT_NE(dib, nullptr);
    DibHeaderInfo info{};
    // The clipboard handle is used directly as the address of the bytes, and LocalSize gives the
    // parser their limit. Parsing is done before CloseClipboard, while the data may still be read.
    EXPECT_TRUE(ParseDibHeader(dib, u32(LocalSize(const_cast<u8*>(dib))), &info));
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.height, 3);
    CloseClipboard();
}

TEST_F(PictureCommands, CancellingTheDialogInsertsNothing) {
    TestPushAnswer(kModalOpenFile, 0);
    RunCommand(187);
    Pump();
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 0);
}

TEST(PictureFilter, ListsAllPicturesThenEachKind) {
    EXPECT_EQ(std::u16string(InsertPictureFilterText()),
              u"All Pictures, *.bmp;*.dib;*.emf;*.jfif;*.jpe;*.jpeg;*.jpg;*.png;*.wmf,Windows Enhanced Metafile, "
              u"*.emf,Windows Metafile, *.wmf,JPEG File Interchange Format, *.jfif;*.jpe;*.jpeg;*.jpg,Portable "
              u"Network Graphics, *.png,Windows Bitmap, *.bmp;*.dib");
}

TEST_F(PictureCommands, ACheckBoxDrawnWithItsToolOpensItsFormatSheet) {
    ASSERT_EQ(RunCommand(180), 1); // Insert > More > Control > Check box
    Pump();
    // Queued before the drag, because the format sheet opens while the mouse messages are being
    // handled.
    TestPushAnswer(kModalPropertySheet, 0); // cancelled
    const RECT a = CellClientRect(2, 1), b = CellClientRect(3, 2);
    SendMessageW(MainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.left + 5, a.top + 5));
    SendMessageW(MainWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.right - 5, b.bottom - 5));
    SendMessageW(MainWindow, WM_LBUTTONUP, 0, MAKELPARAM(b.right - 5, b.bottom - 5));
    Pump();
    SheetGrid* g = ActiveGrid();
    ASSERT_EQ(g->drawingObjects.count, 1);
    // Cancelling the format sheet does not cancel the drawing: the check box stays and is
    // selected.
    EXPECT_EQ(g->drawingObjects.data[0]->objectType, ObjCheckBox);
    EXPECT_EQ(g->selectedObject, 0);
    // Undo takes the new check box away.
    CmdEditUndo();
    Pump();
    EXPECT_EQ(g->drawingObjects.count, 0);
}
