// MsgBox, Beep, DoEvents and Shell, called as the interpreter calls them:
// argument handles and the count marker on the context's stack.
#include <gtest/gtest.h>

#include <vector>

#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "model/workbookopen.h"
#include "model/host.h"
#include "platform/dialog.h"
#include "resources/inputbox_dialog.h"
#include "run_fixture.h"

using runtest::MacroRunFixture;

namespace {

// Calls the handlers without running a macro, on a context wired up by hand. A handler leaves
// either one result handle on the stack or an error number in pendingError.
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
    // Undoes SetUp in reverse: the context points at the module and the workbook, so it goes first
    // and the base fixture last.
    void TearDown() override {
        FreeMacroContext(&context);
        FreeMacroModule(&module);
        MacroRunFixture::TearDown();
    }
    MacroToken Text(const char16_t* s) { return MakeMacroToken(TokString, u32(MacroInternString(module, s))); }
    MacroToken Int(i32 v) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, v))); }
    void Call(void (*handler)(MacroContext*), const std::vector<MacroToken>& arguments) {
        // Drops what an earlier call in the same test left, since Result accepts a stack of
        // exactly one entry. pendingError is not reset here, so a test that calls again after an
        // error has to clear it.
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
    // The answer must be queued before the call, because the box is modal and opens inside the
    // handler.
    AnswerBoxes(1, IDOK);
    Call(VbMsgBox, {Text(u"Hello")});
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->currentType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(Result()), 1);
    ASSERT_EQ(TestLogCount(), 1u);
    EXPECT_EQ(runtest::Narrow(TestLogEntry(0)->text), "Hello");
    EXPECT_EQ(runtest::Narrow(TestLogEntry(0)->caption), "Gridmoor");
    EXPECT_EQ(TestLogEntry(0)->flags, u32(MB_OK));

    // Clearing the log makes entry 0 the second box; otherwise the checks below would read the
    // first one again.
    TestClearLog();
    AnswerBoxes(1, IDNO);
    // 4 is the Yes/No button set and 32 the question icon, the same values as MB_YESNO and
    // MB_ICONQUESTION. The pressed IDNO comes back as 7.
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
    // The buttons argument must be a number, so a text that isn't one gives 13, "Type mismatch".
    // The empty log afterwards shows that both calls failed before a box opened.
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

    // Beep gives no value, so the stack ends empty: the handler has also taken off the count
    // marker that Call pushed.
    Call(VbBeep, {});
    EXPECT_EQ(context->stack.count, 0);
    EXPECT_EQ(context->pendingError, 0);
}

// The input box answered by typing texts and pressing OK (or Cancel) in
// turn.
void AnswerInputBox(DialogScript* script, std::initializer_list<const char16_t*> entries, bool cancel = false) {
    for (const char16_t* e : entries) {
        DialogAction type{};
        type.kind = kDlgSetText;
        type.id = kInputBoxEdit;
        type.text = e;
        DialogAction ok{};
        ok.kind = kDlgCommand;
        ok.id = cancel ? IDCANCEL : IDOK;
        script->actions.push_back(type);
        script->actions.push_back(ok);
    }
    // One answer carries the actions of all entries, so they play in a single dialog, and a second
    // entry is reached only if the first OK left it open. The answer holds a pointer to the
    // script, which must therefore outlive the call that opens the dialog.
    ScriptedAnswer answer{};
    answer.kind = kModalDialog;
    answer.actions = script;
    TestPushAnswerFull(answer);
}

TEST_F(Interaction, InputBoxGivesANumberATextOrTheEmptyTextOnCancel) {
    struct Case {
        const char16_t* typed;
        bool cancel;
        MacroToken type;
        double number;
        const char* text;
    } cases[] = {
        {u"12", false, MacroTypeDouble, 12, nullptr},  {u"abc", false, MacroTypeString, 0, "abc"},
        {u"TRUE", false, MacroTypeDouble, 1, nullptr}, {u"=2*3", false, MacroTypeDouble, 6, nullptr},
        {u"", false, MacroTypeString, 0, ""},          {u"12", true, MacroTypeString, 0, ""},
    };
    // A typed number, TRUE or a formula comes back as a Double: TRUE as 1 and =2*3 as 6. Cancel
    // gives the empty text although 12 was typed.
    for (const Case& c : cases) {
        DialogScript script;
        AnswerInputBox(&script, {c.typed}, c.cancel);
        // The third argument is the default entry. The case that types an empty text shows that
        // clearing it gives "" and not 3.
        Call(VbInputBox, {Text(u"How many?"), Text(u"Count"), Text(u"3")});
        ASSERT_NE(Result(), nullptr) << runtest::Narrow(c.typed);
        EXPECT_EQ(Result()->currentType, c.type) << runtest::Narrow(c.typed);
        if (c.text != nullptr) {
            // A null text pointer counts as the empty text here.
            const char16_t* t = GetMacroStringText(Result());
            EXPECT_EQ(runtest::Narrow(t != nullptr ? t : u""), c.text) << runtest::Narrow(c.typed);
        } else {
            EXPECT_EQ(GetMacroDouble(Result()), c.number) << runtest::Narrow(c.typed);
        }
    }
}

TEST_F(Interaction, InputBoxKeepsItsDialogOpenForARefusedEntry) {
    DialogScript script;
    AnswerInputBox(&script, {u"#N/A", u"5"});
    // This answers the message box that refuses #N/A. It is queued after the dialog's answer, in
    // the order in which the two windows open.
    AnswerBoxes(1);
    Call(VbInputBox, {Text(u"Value")});
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(GetMacroDouble(Result()), 5);
    EXPECT_EQ(Boxes(), "Number is not valid");
}

// The wait cursor's nesting count, kept by the host table as the shell's is.
i32 busyDepth = 0;

TEST_F(Interaction, InputBoxShowsTheNormalCursorWhileItIsOpen) {
    AppHost host;
    // The count nests and stops at 0, so an extra release cannot make it negative.
    host.SetBusyCursor = [](i32 on) { busyDepth = on ? busyDepth + 1 : (busyDepth > 0 ? busyDepth - 1 : 0); };
    host.BusyCursorDepth = [] { return busyDepth; };
    InstallAppHost(host);
    busyDepth = 1;
    // Static, so that the callback can write it without a capture. The start value -1 is no
    // possible depth, so the check also fails if the callback did not run.
    static i32 depthInside = -1;
    DialogScript script;
    DialogAction look{};
    look.kind = kDlgCall;
    look.callback = [](HWND, void*) { depthInside = busyDepth; };
    // Goes in ahead of the typing and OK, so the depth is read while the dialog is still open.
    script.actions.push_back(look);
    AnswerInputBox(&script, {u"1"});
    Call(VbInputBox, {Text(u"Value")});
    EXPECT_EQ(depthInside, 0);
    EXPECT_EQ(busyDepth, 1);
    ResetAppHost();
}

} // namespace
