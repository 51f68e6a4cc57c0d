#include <gtest/gtest.h>

#include "macro/runtime/operators.h"
#include "macro/interp.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

class ControlFlowTest : public OpsFixture {
  protected:
    // Opens a Select block on the value of handle.
    void Select(MacroToken handle) {
        EndStatement();
        Push(handle);
        ExecSelect(context, &run, OpSelect);
        ASSERT_EQ(context->pendingError, 0);
    }
    // The Boolean that one Case test pushes, or -2 for a pending error.
    i32 CaseCompare(u32 opcode, MacroToken operand) {
        EndStatement();
        Push(operand);
        ExecCaseCompare(context, &run, opcode);
        if (context->pendingError != 0) return -2;
        MacroVariable* r = Result();
        return r && r->currentType == MacroTypeBoolean ? GetMacroInt16(r) != 0 : -3;
    }
    i32 CaseRange(MacroToken low, MacroToken high) {
        EndStatement();
        Push(low, high);
        ExecCaseRange(context, &run, OpCaseRange);
        if (context->pendingError != 0) return -2;
        MacroVariable* r = Result();
        return r && r->currentType == MacroTypeBoolean ? GetMacroInt16(r) != 0 : -3;
    }
    void AddLabel(MacroToken word, i32 position) {
        MacroTokenArrayAppend(&procedure->labelWords, word);
        IntArrayAppend(&procedure->labelPositions, position);
    }
};

TEST_F(ControlFlowTest, ConditionsJumpToTheTargetMinusOne) {
    struct Case {
        u32 opcode;
        i32 condition;
        i32 jumps;
    } cases[] = {
        {OpIf, 0, 1},        {OpIf, 1, 0},        {OpIfLine, 0, 1},    {OpDoUntil, 1, 1},
        {OpDoUntil, 0, 0},   {OpDoWhile, 0, 1},   {OpDoWhile, 1, 0},   {OpLoopUntil, 0, 1},
        {OpLoopUntil, 1, 0}, {OpLoopWhile, 1, 1}, {OpLoopWhile, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opcode);
        EndStatement();
        run.position = 3;
        Push(Int(c.condition), MacroCodePosWord(40));
        if (c.opcode == OpIf || c.opcode == OpIfLine)
            ExecIf(context, &run, c.opcode);
        else if (c.opcode == OpDoUntil || c.opcode == OpDoWhile)
            ExecDoTest(context, &run, c.opcode);
        else
            ExecLoopTest(context, &run, c.opcode);
        EXPECT_EQ(context->pendingError, 0);
        EXPECT_EQ(context->stack.count, 0);
        EXPECT_EQ(run.position, c.jumps ? 39 : 3);
    }
    EndStatement();
    Push(Str(u"maybe"), MacroCodePosWord(40));
    ExecIf(context, &run, OpIf);
    EXPECT_EQ(context->pendingError, 13);
    EXPECT_EQ(run.position, 3);
}

TEST_F(ControlFlowTest, SelectCaseComparesByKindWithoutConversion) {
    MacroToken empty = Local(MacroTypeVariant);
    Select(Str(u"c"));
    EXPECT_EQ(CaseRange(Str(u"b"), Str(u"d")), 1);
    EXPECT_EQ(CaseCompare(OpCaseValue, Str(u"c")), 1);
    EXPECT_EQ(CaseCompare(OpCaseIsGreater, Str(u"b")), 1);
    EXPECT_EQ(CaseCompare(OpCaseIsLess, Str(u"b")), 0);
    EXPECT_EQ(CaseCompare(OpCaseValue, Int(5)), -2);
    EXPECT_EQ(context->pendingError, 13);
    ExecEndSelect(context, &run, OpEndSelect);

    Select(Str(u"C"));
    EXPECT_EQ(CaseRange(Str(u"b"), Str(u"d")), 0);
    module->optionFlags |= MacroOptionCompareText;
    EXPECT_EQ(CaseRange(Str(u"b"), Str(u"d")), 1);
    EXPECT_EQ(CaseCompare(OpCaseIsEqual, Str(u"c")), 1);
    module->optionFlags = 0;
    ExecEndSelect(context, &run, OpEndSelect);

    Select(empty);
    EXPECT_EQ(CaseCompare(OpCaseValue, Int(0)), 1);
    EXPECT_EQ(CaseCompare(OpCaseValue, Str(u"")), 1);
    EXPECT_EQ(CaseCompare(OpCaseIsGreaterEqual, Int(-1)), 1);
    ExecEndSelect(context, &run, OpEndSelect);

    Select(Int(5));
    EXPECT_EQ(CaseCompare(OpCaseValue, Str(u"5")), -2);
    EXPECT_EQ(CaseCompare(OpCaseIsNotEqual, Int(4)), 1);
    EXPECT_EQ(CaseCompare(OpCaseIsLessEqual, Int(5)), 1);
    EXPECT_EQ(CaseRange(Int(1), Int(5)), 1);
    EXPECT_EQ(CaseRange(Int(6), Int(9)), 0);
    EXPECT_EQ(CaseRange(Str(u"1"), Int(9)), -2);
    ExecEndSelect(context, &run, OpEndSelect);

    Select(Bool(0));
    EXPECT_EQ(CaseCompare(OpCaseValue, Bool(1)), 0);
    ExecEndSelect(context, &run, OpEndSelect);
    Select(Bool(1));
    EXPECT_EQ(CaseCompare(OpCaseIsGreater, Bool(0)), 1);
    ExecEndSelect(context, &run, OpEndSelect);
    EXPECT_EQ(run.blockStack.count, 0);
}

TEST_F(ControlFlowTest, CaseTestJumpsWhenNoResultIsTrue) {
    run.position = 10;
    Push(Bool(0), Bool(0), MacroCountWord(2), MacroCodePosWord(30));
    ExecCaseTest(context, &run, OpCaseTest);
    EXPECT_EQ(run.position, 29);
    EXPECT_EQ(context->stack.count, 0);

    run.position = 10;
    Push(Bool(0), Bool(1), MacroCountWord(2), MacroCodePosWord(30));
    ExecCaseTest(context, &run, OpCaseTest);
    EXPECT_EQ(run.position, 10);

    Push(Int(1), MacroCountWord(1), MacroCodePosWord(30));
    ExecCaseTest(context, &run, OpCaseTest);
    EXPECT_EQ(context->pendingError, 13);
    EndStatement();
    Push(Bool(1), MacroCountWord(3), MacroCodePosWord(30));
    ExecCaseTest(context, &run, OpCaseTest);
    EXPECT_EQ(context->pendingError, 450);
}

TEST_F(ControlFlowTest, BlockClosersNeedTheirBlock) {
    ExecEndSelect(context, &run, OpEndSelect);
    EXPECT_EQ(context->pendingError, 5);
    EndStatement();
    ExecEndWith(context, &run, OpEndWith);
    EXPECT_EQ(context->pendingError, 5);
    EndStatement();
    EXPECT_EQ(CaseCompare(OpCaseValue, Int(1)), -2);
    EXPECT_EQ(context->pendingError, 5);
    EndStatement();

    // A With inside a Select left by a jump: End Select drops it.
    Select(Int(1));
    Push(Int(2));
    ExecWith(context, &run, OpWith);
    EXPECT_EQ(FindBlockEntry(&run.blockStack, OpWith), 5);
    ExecEndSelect(context, &run, OpEndSelect);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(run.blockStack.count, 0);
}

TEST_F(ControlFlowTest, GoSubReturnsAfterItsStatement) {
    MacroToken sub = Label(u"sub");
    AddLabel(sub, 50);
    run.position = 7;
    Push(sub);
    ExecGoTo(context, &run, OpGoSub);
    EXPECT_EQ(run.position, 49);
    ASSERT_EQ(FindBlockEntry(&run.blockStack, OpGoSub), 2);

    // A For entered inside the subroutine goes with the GoSub entry.
    const u32 loop[4] = {MacroLocalVarHandle(0), 0, 0, MacroCodePosWord(60)};
    PushBlockEntry(&run, OpFor, loop, 4);
    ExecReturn(context, &run, OpReturn);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(run.position, 8); // continue at 9, past the GoSub's end word
    EXPECT_EQ(run.blockStack.count, 0);

    ExecReturn(context, &run, OpReturn);
    EXPECT_EQ(context->pendingError, 3);
    EndStatement();
    Push(Label(u"nowhere"));
    ExecGoTo(context, &run, OpGoTo);
    EXPECT_EQ(context->pendingError, 5);
}

TEST_F(ControlFlowTest, OnGoToPicksTheLabelByTheTruncatedSelector) {
    MacroToken a = Label(u"a"), b = Label(u"b"), c = Int(30);
    AddLabel(a, 10);
    AddLabel(b, 20);
    AddLabel(c, 30);
    struct Case {
        double selector;
        i32 position;
    } cases[] = {{1, 9}, {2.9, 19}, {3, 29}, {4, 5}, {0, 5}, {-1, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.selector);
        EndStatement();
        run.position = 5;
        Push(Dbl(k.selector), a, b, c, Int(3));
        ExecOnGoTo(context, &run, OpOnGoTo);
        EXPECT_EQ(context->pendingError, 0);
        EXPECT_EQ(run.position, k.position);
        EXPECT_EQ(context->stack.count, 0);
    }
    run.position = 5;
    Push(Int(2), a, b, Int(2));
    ExecOnGoTo(context, &run, OpOnGoSub);
    EXPECT_EQ(run.position, 19);
    EXPECT_EQ(FindBlockEntry(&run.blockStack, OpGoSub), 2);
    EXPECT_EQ(run.blockStack.data[0], MacroCodePosWord(7));
}

TEST_F(ControlFlowTest, ExitForCutsBelowTheInnermostLoop) {
    const u32 outer[4] = {MacroLocalVarHandle(0), 0, 0, MacroCodePosWord(5)};
    const u32 inner[4] = {MacroLocalVarHandle(1), 0, 0, MacroCodePosWord(9)};
    PushBlockEntry(&run, OpFor, outer, 4);
    PushBlockEntry(&run, OpForEach, inner, 4);
    Push(MacroCodePosWord(30));
    ExecJump(context, &run, OpExitFor);
    EXPECT_EQ(run.position, 29);
    EXPECT_EQ(run.blockStack.count, 6);
    EXPECT_EQ(FindBlockEntry(&run.blockStack, OpFor), 5);
    Push(MacroCodePosWord(12));
    ExecJump(context, &run, OpLoop);
    EXPECT_EQ(run.position, 11);
    EXPECT_EQ(run.blockStack.count, 6);
}

TEST_F(ControlFlowTest, ResumeFindsTheStatementThatFailed) {
    // line 0: x = 1 / 0 : y = 2   line 1: z = 3
    const MacroToken code[] = {
        MacroLineWord(0),
        Int(1),
        Int(0),
        MacroOperatorWord(MacroOperatorDivide),
        MacroEndOfStatement,
        Int(2),
        MacroOperatorWord(MacroOperatorAssign),
        MacroEndOfLine,
        MacroLineWord(1),
        Int(3),
        MacroEndOfLine,
    };
    for (MacroToken w : code) MacroTokenArrayAppend(&procedure->code, w);
    SyncCode();
    struct Case {
        u32 opcode;
        i32 failedAt;
        i32 continuesAt;
    } cases[] = {
        {OpResume, 3, 0},      // back to the start of the code
        {OpResume, 6, 5},      // the second statement of the line
        {OpResumeNext, 3, 5},  // the statement after the failing one
        {OpResumeNext, 9, 11}, // past the last word: the run ends
    };
    for (const Case& k : cases) {
        context->errorNumber = 11;
        context->resumePosition = k.failedAt;
        ExecResume(context, &run, k.opcode);
        EXPECT_EQ(context->pendingError, 0);
        EXPECT_EQ(run.position + 1, k.continuesAt);
        EXPECT_EQ(context->errorNumber, 0);
        EXPECT_EQ(context->resumePosition, 0);
    }
    MacroToken handler = Label(u"handler");
    AddLabel(handler, 8);
    context->errorNumber = 9;
    Push(handler);
    ExecResume(context, &run, OpResumeLabel);
    EXPECT_EQ(run.position, 7);

    ExecResume(context, &run, OpResume);
    EXPECT_EQ(context->pendingError, 20);
}

} // namespace
