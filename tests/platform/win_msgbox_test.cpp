// Message boxes with scripted answers, the log of what was shown, the
// failure of a box that nobody answers headless, beeps and the
// out-of-memory notice.
#include "platform/msgbox.h"
#include "platform/shellapi.h"
#include "tests/platform/win_fixture.h"

namespace {

using WinMsgBox = WinTest;

TEST_F(WinMsgBox, ScriptedAnswersAreTakenInOrderAndLogged) {
    HWND owner = Top();
    // Answers are matched by push order, so they must be queued before the calls: IDNO goes to
    // "Save changes?" and IDOK to "Done".
    TestPushAnswer(kModalMessageBox, IDNO);
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(MessageBoxW(owner, u"Save changes?", u"Gridmoor", MB_YESNOCANCEL | MB_ICONEXCLAMATION), IDNO);
    EXPECT_EQ(MessageBoxW(owner, u"Done", u"Gridmoor", MB_OK | 0x40000 | 0x100000), IDOK);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    // An assert, because the entry fetched next is dereferenced and must exist.
    ASSERT_EQ(TestLogCount(), 2u);
    const ModalLogEntry* e = TestLogEntry(0);
    EXPECT_EQ(e->kind, kModalMessageBox);
    EXPECT_EQ(e->owner, owner);
    EXPECT_EQ(e->text, u"Save changes?");
    EXPECT_EQ(e->caption, u"Gridmoor");
    EXPECT_EQ(e->flags, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(e->answer, IDNO);
    EXPECT_TRUE(e->answered);
    // A scripted box shows nothing and leaves the owner as it was.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// Filled in through the handler's raw context pointer, so an instance must outlive every box shown
// while the handler is set. The text is copied, which keeps it readable after the call.
struct Missing {
    int calls = 0;
    i32 kind = 0;
    std::u16string what;
};

// The value returned here becomes the result of the box itself, which is how the first test below
// gets IDCANCEL.
INT_PTR RecordMissing(i32 kind, const char16_t* what, void* context) {
    auto* m = static_cast<Missing*>(context);
    m->calls++;
    m->kind = kind;
    m->what = what;
    return IDCANCEL;
}

TEST_F(WinMsgBox, AnUnansweredBoxGoesToTheHandlerAndIsLogged) {
    Missing missing;
    TestSetMissingAnswerHandler(RecordMissing, &missing);
    EXPECT_EQ(MessageBoxW(nullptr, u"Unexpected", u"Gridmoor", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.kind, kModalMessageBox);
    EXPECT_NE(missing.what.find(u"Unexpected"), std::u16string::npos);
    ASSERT_EQ(TestLogCount(), 1u);
    EXPECT_FALSE(TestLogEntry(0)->answered);
}

TEST_F(WinMsgBox, AnAnswerForAnotherKindIsNotTaken) {
    Missing missing;
    TestSetMissingAnswerHandler(RecordMissing, &missing);
    // The only queued answer is of the wrong kind. The box must neither take it nor discard it, so
    // the handler is called once and the count stays at 1.
    TestPushAnswer(kModalOpenFile, 1);
    MessageBoxW(nullptr, u"Which?", u"Gridmoor", MB_YESNO);
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(TestPendingAnswers(), 1u); // still there for the file dialog
}

TEST(WinMsgBoxDeath, AnUnansweredBoxEndsAHeadlessRunAtOnce) {
    // This style runs the test program afresh for the dying child. No fixture is used here, so the
    // statement sets up the window system itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TestResetWindowSystem(320, 240);
            MessageBoxW(nullptr, u"Nobody answers", u"Gridmoor", MB_OK);
        },
        testing::ExitedWithCode(3), "no scripted answer.*Nobody answers");
}

TEST_F(WinMsgBox, BeepsAndOutOfMemoryAreLogged) {
    MessageBeep(0x30);
    testing::internal::CaptureStderr();
    SHShowOutOfMemory(nullptr, 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("out of memory"), std::string::npos);
    // Entries follow call order: the beep first, with its type kept in the flags, then the notice.
    ASSERT_EQ(TestLogCount(), 2u);
    EXPECT_EQ(TestLogEntry(0)->kind, kLogBeep);
    EXPECT_EQ(TestLogEntry(0)->flags, 0x30u);
    EXPECT_EQ(TestLogEntry(1)->kind, kLogOutOfMemory);
}

} // namespace
