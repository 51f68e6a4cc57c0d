// The call-stack questions and renumberings that the model asks of the
// running macros when workbooks close and sheets are inserted.
#include <gtest/gtest.h>

#include "macro/xlmstack.h"

namespace {

// The tests share the global XlmCallStack, so TearDown empties it; otherwise frames pushed by one
// test would still count as running in the next.
struct RunningMacros : ::testing::Test {
    XlmFrame* Push(i32 book, i32 sheet) {
        XlmFrame* f = NewXlmFrame();
        f->book = book;
        f->sheet = sheet;
        XlmFrameArrayAppend(&XlmCallStack.frames, f);
        return f;
    }
    void TearDown() override { ClearXlmCallStack(&XlmCallStack); }
};

TEST_F(RunningMacros, NoneRunning) {
    i32 quiet = -1;
    EXPECT_EQ(XlmMacroRunning(&quiet), 0);
    // With no frame on the stack the out parameter is left untouched, so the -1 put there
    // survives.
    EXPECT_EQ(quiet, -1);
    EXPECT_EQ(XlmStackHoldsBook(0), 0);
}

TEST_F(RunningMacros, QuietComesFromTheFlagWord) {
    Push(0, 0);
    for (const i32 runQuiet : {0, 1}) {
        StartOutermostXlmRun(&XlmCallStack, runQuiet);
        // Reset to -1 in each round, so that an answer of 0 proves the value was written.
        i32 quiet = -1;
        EXPECT_EQ(XlmMacroRunning(&quiet), 1);
        EXPECT_EQ(quiet, runQuiet);
    }
}

TEST_F(RunningMacros, ClosingAWorkbookRenumbersTheLaterOnes) {
    XlmFrame* first = Push(0, 3);
    XlmFrame* later = Push(2, 1);
    EXPECT_EQ(XlmStackHoldsBook(2), 1);
    EXPECT_EQ(XlmStackHoldsBook(1), 0);
    // Book 1 itself holds no frame here. Indexes above it drop by one, so 2 becomes 1 and 0 stays.
    XlmStackBookRemoved(1);
    EXPECT_EQ(first->book, 0);
    EXPECT_EQ(later->book, 1);
    EXPECT_EQ(XlmStackHoldsBook(1), 1);
    EXPECT_EQ(XlmStackHoldsBook(2), 0);
}

TEST_F(RunningMacros, InsertingASheetMovesTheFramesAtAndAfterIt) {
    XlmFrame* before = Push(0, 0);
    XlmFrame* at = Push(0, 1);
    XlmFrame* otherBook = Push(1, 1);
    XlmStackSheetInserted(0, 1);
    EXPECT_EQ(before->sheet, 0);
    EXPECT_EQ(at->sheet, 2);
    EXPECT_EQ(otherBook->sheet, 1);
}

TEST_F(RunningMacros, RemovingOrMovingASheetRenumbersTheFrames) {
    XlmFrame* first = Push(0, 0);
    XlmFrame* third = Push(0, 2);
    XlmFrame* otherBook = Push(1, 2);
    // Taking out sheet 1 turns sheet 2 into 1, so the move below starts with the two frames at 0
    // and 1.
    XlmStackSheetRemoved(0, 1);
    EXPECT_EQ(first->sheet, 0);
    EXPECT_EQ(third->sheet, 1);
    EXPECT_EQ(otherBook->sheet, 2);
    // Sheet 0 moved before position 2: it lands at 1, the one at 1 at 0.
    XlmStackSheetMoved(0, 0, 2);
    EXPECT_EQ(first->sheet, 1);
    EXPECT_EQ(third->sheet, 0);
    EXPECT_EQ(otherBook->sheet, 2);
}

} // namespace
