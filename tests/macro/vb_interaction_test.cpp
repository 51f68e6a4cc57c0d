// MsgBox, Beep, DoEvents and Shell, called as the interpreter calls them:
// argument handles and the count marker on the context's stack.
#include <gtest/gtest.h>

#include <vector>

#include "macro/assign.h"
#include "macro/builtins.h"
#include "run_fixture.h"

using runtest::MacroRunFixture;

namespace {

class Interaction : public MacroRunFixture {
protected:
    MacroModule* module = nullptr;
    MacroContext* context = nullptr;

    void SetUp() override {
        MacroRunFixture::SetUp();
        module = NewMacroModule();
        context = NewMacroContext();
        context->module = module;
        context->workbook = Book();
        context->ownerWindow = MainWindow;
    }
    void TearDown() override {
        FreeMacroContext(&context);
        FreeMacroModule(&module);
        MacroRunFixture::TearDown();
    }
    MacroToken Text(const char16_t* s) { return MakeMacroToken(TokString, u32(MacroInternString(module, s))); }
    MacroToken Int(i32 v) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, v))); }
    void Call(void (*handler)(MacroContext*), const std::vector<MacroToken>& arguments) {
        context->stack.count = 0;
        for (MacroToken a : arguments) MacroTokenArrayAppend(&context->stack, a);
        MacroTokenArrayAppend(&context->stack, MacroArgCountWord(u32(arguments.size())));
        handler(context);
    }
    // The result the handler pushed.
    MacroVariable* Result() {
        if (context->stack.count != 1) return nullptr;
        return ResolveMacroHandle(context, context->stack.data[0]);
    }
};

TEST_F(Interaction, MsgBoxShowsThePromptAndGivesThePressedButton) {
    AnswerBoxes(1, IDOK);
    Call(VbMsgBox, {Text(u"Hello")});
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->currentType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(Result()), 1);
    ASSERT_EQ(TestLogCount(), 1u);
    EXPECT_EQ(runtest::Narrow(TestLogEntry(0)->text), "Hello");
    EXPECT_EQ(runtest::Narrow(TestLogEntry(0)->caption), "Gridmoor");
    EXPECT_EQ(TestLogEntry(0)->flags, u32(MB_OK));

    TestClearLog();
    AnswerBoxes(1, IDNO);
    Call(VbMsgBox, {Text(u"Go on?"), Int(4 + 32), Text(u"Question")});
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(GetMacroInt32(Result()), 7);
    EXPECT_EQ(TestLogEntry(0)->flags, u32(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(runtest::Narrow(TestLogEntry(0)->caption), "Question");
}

TEST_F(Interaction, ArgumentErrorsPushNothing) {
    Call(VbMsgBox, {});
    EXPECT_EQ(context->pendingError, 450);
    context->pendingError = 0;
    Call(VbMsgBox, {Text(u"x"), Text(u"not a number")});
    EXPECT_EQ(context->pendingError, 13);
    EXPECT_EQ(TestLogCount(), 0u);
}

TEST_F(Interaction, DoEventsAndShellGiveZero) {
    Call(VbDoEvents, {});
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->currentType, MacroTypeInteger);
    EXPECT_EQ(GetMacroInt16(Result()), 0);

    Call(VbShell, {Text(u"\\notes.txt"), Int(1)});
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->currentType, MacroTypeDouble);
    EXPECT_EQ(GetMacroDouble(Result()), 0.0);

    Call(VbBeep, {});
    EXPECT_EQ(context->stack.count, 0);
    EXPECT_EQ(context->pendingError, 0);
}

}  // namespace
