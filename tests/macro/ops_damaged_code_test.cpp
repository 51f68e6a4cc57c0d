// Damaged token code: statement routines and operators called with a short
// stack or with words that name nothing raise an error and never read past
// the stack or the variable lists.
#include <gtest/gtest.h>

#include "macro/runtime/filestmt.h"
#include "macro/runtime/operators.h"
#include "tests/foundation/temp_folder.h"
#include "macro/interp.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

using Statement = void (*)(MacroContext*, MacroRun*, u32);

// The opcode travels with the routine because it is also passed as an argument, as when ExecPrint
// is called for OpWrite.
struct Routine {
    Statement routine;
    u32 opcode;
};

// Both tests walk this table, so a statement routine added here gets the empty stack and the junk
// words alike.
constexpr Routine kRoutines[] = {
    {ExecCaseTest, OpCaseTest},
    {ExecCaseCompare, OpCaseValue},
    {ExecCaseRange, OpCaseRange},
    {ExecJump, OpExitFor},
    {ExecDoTest, OpDoWhile},
    {ExecLoopTest, OpLoopUntil},
    {ExecIf, OpIf},
    {ExecSelect, OpSelect},
    {ExecWith, OpWith},
    {ExecGoTo, OpGoSub},
    {ExecOnGoTo, OpOnGoSub},
    {ExecResume, OpResumeLabel},
    {ExecFor, OpFor},
    {ExecNext, OpNext},
    {ExecForEach, OpForEach},
    {ExecNextEach, OpNextEach},
    {ExecReDim, OpReDim},
    {ExecErase, OpErase},
    {ExecMid, OpMid},
    {ExecOpen, OpOpen},
    {ExecClose, OpClose},
    {ExecPrint, OpWrite},
    {ExecInput, OpInput},
    {ExecLineInput, OpLineInput},
    {ExecGet, OpGet},
    {ExecPut, OpPut},
    {ExecSeekWidth, OpSeek},
    {ExecLock, OpLock},
};

class DamagedCode : public OpsFixture {
  protected:
    // Lives as long as the test, because the table includes file statements such as ExecOpen and
    // ExecPut.
    TempRoot root;
};

// Statement routines may raise any error, but operators must raise exactly 450.
TEST_F(DamagedCode, AnEmptyStackRaisesAnError) {
    context->errorNumber = 5; // so that Resume gets as far as its operand
    for (const Routine& r : kRoutines) {
        SCOPED_TRACE(r.opcode);
        EndStatement();
        // The 4 is a marker: a routine that moved the position despite its missing operands would
        // leave another value.
        run.position = 4;
        r.routine(context, &run, r.opcode);
        EXPECT_NE(context->pendingError, 0);
        EXPECT_EQ(run.position, 4);
    }
    // The bound is inclusive and repeated in the next test; an operator numbered above 28 needs
    // both raised.
    for (u32 op = 0; op <= 28; ++op) {
        if (op == MacroOperatorNamedArg) continue;
        MacroOperatorRoutine routine = FindMacroOperatorRoutine(op);
        ASSERT_NE(routine, nullptr);
        EndStatement();
        routine(context);
        EXPECT_EQ(context->pendingError, 450) << op;
    }
}

// Results are not compared here: the test passes when every call returns.
TEST_F(DamagedCode, WordsThatNameNothing) {
    const MacroToken junk[] = {MacroTempVarHandle(900),
                               MacroLocalVarHandle(900),
                               MacroModuleVarHandle(900),
                               MakeMacroToken(TokString, 900),
                               0xFFFFFFFFu,
                               MacroCountWord(7)};
    // With 28 routines and 6 words this makes 168 calls, each on a stack filled with one repeated
    // word.
    for (const Routine& r : kRoutines) {
        for (MacroToken w : junk) {
            SCOPED_TRACE(r.opcode);
            EndStatement();
            // Eight words give the routines operands to decode. With the count word, the top
            // claims seven and exactly seven lie below it.
            for (i32 i = 0; i < 8; ++i) Push(w);
            r.routine(context, &run, r.opcode);
        }
    }
    for (u32 op = 0; op <= 28; ++op) {
        if (op == MacroOperatorNamedArg) continue;
        for (MacroToken w : junk) {
            EndStatement();
            // Two operands here, so a count word of 7 claims more than the single word beneath it.
            Push(w, w);
            FindMacroOperatorRoutine(op)(context);
        }
    }
    // Drops any blocks that routines such as ExecFor or ExecSelect left open before the fixture is
    // torn down.
    run.blockStack.count = 0;
    SUCCEED();
}

} // namespace
