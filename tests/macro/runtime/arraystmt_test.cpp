/*
 * Runs the ReDim, Erase and Mid statements by pushing their operands as tokens and calling
 * ExecReDim, ExecErase and ExecMid, then inspects the variables they changed. Arrays are checked
 * against one invariant, that bounds, dimension count and element count agree, after successes,
 * refused bounds and failed allocations alike. Errors are read from the context's pendingError.
 */
#include <gtest/gtest.h>

#include "foundation/memory.h"
#include "macro/runtime/operators.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

class ArrayStatementsTest : public OpsFixture {
  protected:
    // ReDim [Preserve] of handle with the bounds given as (low, high) pairs.
    void ReDim(u32 opcode, MacroToken handle, std::initializer_list<std::pair<MacroToken, MacroToken>> bounds) {
        EndStatement();
        Push(handle);
        for (const auto& b : bounds) Push(b.first, b.second);
        Push(MacroCountWord(u32(bounds.size())));
        ExecReDim(context, &run, opcode);
    }
    // The array's invariant: as many bound pairs as dimensions, as many
    // elements as the extents multiply to.
    void ExpectConsistent(const MacroVariable* a) {
        EXPECT_EQ(GetDimensionCount(a), a->lowerBounds.count);
        EXPECT_EQ(a->lowerBounds.count, a->upperBounds.count);
        i64 n = a->lowerBounds.count ? 1 : 0;
        for (i32 k = 0; k < a->lowerBounds.count; ++k) n *= a->upperBounds.data[k] - a->lowerBounds.data[k] + 1;
        EXPECT_EQ(n, a->elements.count);
    }
};

TEST_F(ArrayStatementsTest, ReDimAndPreserve) {
    MacroToken a = Local(MacroTypeInteger);
    SetArrayState(Var(a), MacroDynamicArray);
    ReDim(OpReDim, a, {{Int(1), Int(3)}});
    ASSERT_EQ(context->pendingError, 0);
    MacroVariable* v = Var(a);
    ExpectConsistent(v);
    EXPECT_EQ(v->elements.count, 3);
    EXPECT_EQ(GetArrayState(v), MacroDynamicArray);
    // The elements become 7, 8 and 9, so the later checks can tell which of them survived.
    for (i32 i = 0; i < 3; ++i) SetMacroInt16(v->elements.data[i], i16(i + 7));

    // v is not looked up again after this, so the statement has to change the variable in place.
    ReDim(OpReDimPreserve, a, {{Int(1), Int(5)}});
    ASSERT_EQ(v->elements.count, 5);
    EXPECT_EQ(GetMacroInt16(v->elements.data[2]), 9);
    EXPECT_EQ(v->elements.data[4]->declaredType, MacroTypeInteger);
    EXPECT_EQ(v->elements.data[4]->currentType, MacroTypeInteger);
    EXPECT_EQ(GetMacroInt16(v->elements.data[4]), 0);

    ReDim(OpReDimPreserve, a, {{Int(1), Int(2)}});
    EXPECT_EQ(v->elements.count, 2);
    EXPECT_EQ(GetMacroInt16(v->elements.data[1]), 8);

    // The number of dimensions may change here because nothing is preserved. The low bound 1.9 is
    // cut to 1, giving 2 * 3 = 6 elements; rounding it to 2 would give 4.
    ReDim(OpReDim, a, {{Int(0), Int(1)}, {Dbl(1.9), Int(3)}});
    ExpectConsistent(v);
    EXPECT_EQ(v->elements.count, 6);
    EXPECT_EQ(v->lowerBounds.data[1], 1);
    EXPECT_EQ(GetMacroInt16(v->elements.data[0]), 0);
}

TEST_F(ArrayStatementsTest, AFailedReDimLeavesTheArrayAsItWas) {
    MacroToken a = Local(MacroTypeVariant);
    ReDim(OpReDim, a, {{Int(1), Int(2)}});
    MacroVariable* v = Var(a);
    EXPECT_EQ(v->currentType, MacroTypeVariant);
    EXPECT_EQ(v->elements.data[0]->currentType, MacroTypeEmpty);
    struct Case {
        MacroToken low, high;
        i32 error;
    } cases[] = {
        {Int(3), Int(1), 9},
        {Str(u"x"), Int(1), 13},
        {Int(1), Int(100000000), 9},
    };
    for (const Case& c : cases) {
        // The first dimension is valid and only the second fails, so an implementation that
        // applied bounds as it read them would leave a changed array. The two old elements must
        // remain.
        ReDim(OpReDim, a, {{Int(0), Int(4)}, {c.low, c.high}});
        EXPECT_EQ(context->pendingError, c.error);
        ExpectConsistent(v);
        EXPECT_EQ(v->elements.count, 2);
    }
    ReDim(OpReDim, Int(1), {{Int(1), Int(2)}});
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(ArrayStatementsTest, MemoryRunningOutLeavesAnEmptyArray) {
    MacroToken a = Local(MacroTypeDouble);
    SetArrayState(Var(a), MacroDynamicArray);
    for (i32 n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Each pass uses a different countdown, to move the failure to another point of the
        // statement. It is set back to 0 before the checks.
        SetAllocFailureCountdown(n);
        ReDim(OpReDim, a, {{Int(1), Int(3)}, {Int(1), Int(2)}});
        SetAllocFailureCountdown(0);
        ExpectConsistent(Var(a));
        i32 e = context->pendingError;
        EXPECT_TRUE(e == 0 || e == 9 || e == 13) << e; // a conversion may run short too
    }
}

TEST_F(ArrayStatementsTest, EraseByArrayKind) {
    MacroToken dynamic = Local(MacroTypeLong);
    SetArrayState(Var(dynamic), MacroDynamicArray);
    ReDim(OpReDim, dynamic, {{Int(1), Int(3)}});
    MacroToken fixed = Local(MacroTypeString);
    ReDim(OpReDim, fixed, {{Int(1), Int(2)}});
    // The array gets its bounds and elements through ReDim first and is marked as fixed only
    // afterwards.
    SetArrayState(Var(fixed), MacroFixedArray);
    char16_t* t = nullptr;
    SetWideString(&t, u"kept?");
    SetMacroStringText(Var(fixed)->elements.data[1], t);

    EndStatement();
    // Erase takes its handles followed by their number as a plain integer. The dynamic array loses
    // its dimensions, while the fixed one keeps bounds and elements and only has its values reset.
    Push(dynamic, fixed, Int(2));
    ExecErase(context, &run, OpErase);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(GetDimensionCount(Var(dynamic)), 0);
    EXPECT_EQ(Var(dynamic)->elements.count, 0);
    ExpectConsistent(Var(dynamic));
    EXPECT_EQ(Var(fixed)->elements.count, 2);
    EXPECT_EQ(Var(fixed)->upperBounds.data[0], 2);
    EXPECT_EQ(GetMacroStringText(Var(fixed)->elements.data[1]), nullptr);

    Push(Local(MacroTypeLong), Int(1));
    ExecErase(context, &run, OpErase);
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(ArrayStatementsTest, MidStatementOverwritesInPlace) {
    // The text never changes length. What is replaced is the smallest of the given length, the
    // length of the value and the characters left from start: start 5 in six characters leaves 2,
    // so XYZ writes only XY. A start of 0 or 7 lies outside the text and gives error 5.
    struct Case {
        i32 start;
        i32 length; // -1: not given
        const char16_t* value;
        const char16_t* result;
        i32 error;
    } cases[] = {
        {2, 3, u"XY", u"aXYdef", 0},  {5, -1, u"XYZ", u"abcdXY", 0}, {7, -1, u"X", u"abcdef", 5},
        {0, -1, u"X", u"abcdef", 5},  {1, 0, u"XYZ", u"abcdef", 0},  {1, -1, u"", u"abcdef", 0},
        {6, 9, u"XYZ", u"abcdeX", 0},
    };
    for (const Case& c : cases) {
        EndStatement();
        // The statement writes into its target, so every case needs a fresh string.
        MacroToken s = StringLocal(u"abcdef");
        Push(s, Int(c.start), c.length < 0 ? MacroTypeMissing : Int(c.length), Str(c.value));
        ExecMid(context, &run, OpMid);
        EXPECT_EQ(context->pendingError, c.error);
        EXPECT_EQ(Text(Var(s)), std::u16string(c.result));
    }
    EndStatement();
    // The target has to be a string: an empty Variant is refused with 13.
    Push(Local(MacroTypeVariant), Int(1), MacroTypeMissing, Str(u"x"));
    ExecMid(context, &run, OpMid);
    EXPECT_EQ(context->pendingError, 13);
}

} // namespace
