/*
 * Runs the macro operators one at a time on a context that the fixture builds. Operands are pushed
 * as handles to literals, locals or temporaries, the operator takes them off, and it leaves either
 * one result on the stack or a pending error. Check covers the operators that yield a value, while
 * the tests of Set, assignment, LSet and RSet inspect the target variable instead. The stack and
 * the error have to be cleared between steps, because a result is read only when it is the sole
 * entry. The pattern matcher behind Like is also called directly, without a context.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/locale.h"
#include "macro/runtime/operators.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

using Operator = void (*)(MacroContext*);

// What an operator leaves: a typed result or a pending error.
struct Expect {
    MacroToken type; // 0: an error is expected
    // Holds the expected value for every numeric type; a double represents each 32-bit integer
    // exactly, so the casts back in Check lose nothing.
    double number;
    const char16_t* text;
    i32 error;
};
Expect DoubleIs(double x) { return {MacroTypeDouble, x, nullptr, 0}; }
Expect LongIs(i32 x) { return {MacroTypeLong, double(x), nullptr, 0}; }
Expect IntegerIs(i32 x) { return {MacroTypeInteger, double(x), nullptr, 0}; }
// True is stored as -1, all bits set, which is why it can take part in sums and bit operations
// below.
Expect BooleanIs(i32 b) { return {MacroTypeBoolean, b ? -1.0 : 0.0, nullptr, 0}; }
Expect StringIs(const char16_t* t) { return {MacroTypeString, 0, t, 0}; }
Expect ErrorIs(i32 n) { return {0, 0, nullptr, n}; }

class OperatorsTest : public OpsFixture {
  protected:
    // Operands come as a callback because they must be pushed after the stack is cleared. Pushed
    // by the caller beforehand, they would be wiped by EndStatement.
    void Check(const char* label, Operator op, const std::function<void()>& pushOperands, const Expect& e) {
        SCOPED_TRACE(label);
        EndStatement();
        pushOperands();
        op(context);
        if (e.type == 0) {
            EXPECT_EQ(context->pendingError, e.error);
            EXPECT_EQ(context->stack.count, 0); // operands gone, nothing pushed
            return;
        }
        // A failed ASSERT leaves only this function, so the remaining checks of the calling test
        // still run.
        ASSERT_EQ(context->pendingError, 0);
        MacroVariable* r = Result();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->currentType, e.type);
        switch (e.type) {
            case MacroTypeDouble: EXPECT_DOUBLE_EQ(GetMacroDouble(r), e.number); break;
            case MacroTypeLong: EXPECT_EQ(GetMacroInt32(r), i32(e.number)); break;
            case MacroTypeInteger:
            // Integer and Boolean share the 16-bit payload; the type check above is what tells -1
            // from True.
            case MacroTypeBoolean: EXPECT_EQ(GetMacroInt16(r), i32(e.number)); break;
            case MacroTypeString: EXPECT_EQ(Text(r), std::u16string(e.text)); break;
        }
    }
};

TEST_F(OperatorsTest, ArithmeticOnNumbers) {
    Check(
        "7 \\ 2", MacroOpIntDivide, [&] { Push(Int(7), Int(2)); }, DoubleIs(3));
    // The quotient is cut toward zero: -3.5 becomes -3, where rounding down would give -4. The
    // result is a Double even for whole operands.
    Check(
        "-7 \\ 2", MacroOpIntDivide, [&] { Push(Int(-7), Int(2)); }, DoubleIs(-3));
    Check(
        "7.9 \\ 2", MacroOpIntDivide, [&] { Push(Dbl(7.9), Int(2)); }, DoubleIs(3));
    // The divisor is cut to 0 before dividing, so this is a division by zero and not 14.
    Check(
        "7 \\ 0.5", MacroOpIntDivide, [&] { Push(Int(7), Dbl(0.5)); }, ErrorIs(11));
    // The remainder comes without a sign. C++ gives -7 % 3 = -1, so the operator cannot pass that
    // result on as it is.
    Check(
        "-7 Mod 3", MacroOpMod, [&] { Push(Int(-7), Int(3)); }, LongIs(1));
    Check(
        "7 Mod -3", MacroOpMod, [&] { Push(Int(7), Int(-3)); }, LongIs(1));
    // Mod rounds its operands where integer division cuts them: 7.5 becomes 8 and leaves 0, while
    // a cut 7 would leave 1.
    Check(
        "7.5 Mod 2", MacroOpMod, [&] { Push(Dbl(7.5), Int(2)); }, LongIs(0));
    // 0.4 rounds to 0, so the same error as for a zero divisor is raised.
    Check(
        "5 Mod 0.4", MacroOpMod, [&] { Push(Int(5), Dbl(0.4)); }, ErrorIs(11));
    Check(
        "1 / 0", MacroOpDivide, [&] { Push(Int(1), Int(0)); }, ErrorIs(11));
    Check(
        "1 / 4", MacroOpDivide, [&] { Push(Int(1), Int(4)); }, DoubleIs(0.25));
    Check(
        "2 ^ 10", MacroOpPower, [&] { Push(Int(2), Int(10)); }, DoubleIs(1024));
    Check(
        "6 * 7", MacroOpMultiply, [&] { Push(Int(6), Int(7)); }, DoubleIs(42));
    Check(
        "1 - 3", MacroOpSubtract, [&] { Push(Int(1), Int(3)); }, DoubleIs(-2));
    Check(
        "- 2.5", MacroOpNegate, [&] { Push(Dbl(2.5)); }, DoubleIs(-2.5));
    // Unary plus is not a no-op: it turns number text into a Double.
    Check(
        "+ \"4\"", MacroOpUnaryPlus, [&] { Push(Str(u"4")); }, DoubleIs(4));
    Check(
        "\"x\" * 2", MacroOpMultiply, [&] { Push(Str(u"x"), Int(2)); }, ErrorIs(13));
    // The most negative Long divided by -1 has no 32-bit quotient.
    Check(
        "min \\ -1", MacroOpIntDivide, [&] { Push(Dbl(-2147483648.0), Int(-1)); }, DoubleIs(2147483648.0));
    // Operands beyond 32 bits overflow instead of being cut.
    Check(
        "1e10 \\ 3", MacroOpIntDivide, [&] { Push(Dbl(1e10), Int(3)); }, ErrorIs(6));
    Check(
        "1e10 Mod 3", MacroOpMod, [&] { Push(Dbl(1e10), Int(3)); }, ErrorIs(6));
    // The range check has to cover the right operand as well as the left.
    Check(
        "3 Mod 1e10", MacroOpMod, [&] { Push(Int(3), Dbl(1e10)); }, ErrorIs(6));
}

TEST_F(OperatorsTest, PlusByOperandKind) {
    MacroToken empty = Local(MacroTypeVariant);
    MacroToken integer = Local(MacroTypeInteger);
    // Int would make a literal, which yields a Long, so a true Integer operand needs a variable.
    SetMacroInt16(Var(integer), 2);
    Check(
        "\"a\" + \"b\"", MacroOpAdd, [&] { Push(Str(u"a"), Str(u"b")); }, StringIs(u"ab"));
    // Two texts are joined even when both look like numbers, giving "23". A single number among
    // the operands is enough to make it a sum, as the next check shows with 5.
    Check(
        "\"2\" + \"3\"", MacroOpAdd, [&] { Push(Str(u"2"), Str(u"3")); }, StringIs(u"23"));
    Check(
        "\"2\" + 3", MacroOpAdd, [&] { Push(Str(u"2"), Int(3)); }, DoubleIs(5));
    // Each True counts as -1, so the sum is -2 and its type is no longer Boolean.
    Check(
        "True + True", MacroOpAdd, [&] { Push(Bool(1), Bool(1)); }, DoubleIs(-2));
    Check(
        "\"4\" + False", MacroOpAdd, [&] { Push(Str(u"4"), Bool(0)); }, DoubleIs(4));
    Check(
        "Integer + Integer is Double", MacroOpAdd, [&] { Push(integer, integer); }, DoubleIs(4));
    Check(
        "\"x\" + 1", MacroOpAdd, [&] { Push(Str(u"x"), Int(1)); }, ErrorIs(13));
    // A variable never assigned is Empty, which adds as nothing.
    Check(
        "Empty + 1", MacroOpAdd, [&] { Push(empty, Int(1)); }, DoubleIs(1));
    Check(
        "1 + Empty", MacroOpAdd, [&] { Push(Int(1), empty); }, DoubleIs(1));
    Check(
        "Empty + \"a\"", MacroOpAdd, [&] { Push(empty, Str(u"a")); }, StringIs(u"a"));
    // The one sum here that is not a Double: with nothing on either side the result is an Integer
    // 0.
    Check(
        "Empty + Empty", MacroOpAdd, [&] { Push(empty, empty); }, IntegerIs(0));
    // Empty does not simply hand back the other operand: True comes out as the Double -1, not as a
    // Boolean.
    Check(
        "Empty + True", MacroOpAdd, [&] { Push(empty, Bool(1)); }, DoubleIs(-1));
    Check(
        "Empty - 1", MacroOpSubtract, [&] { Push(empty, Int(1)); }, DoubleIs(-1));
}

TEST_F(OperatorsTest, PlusReadsNumberTextsWithAPointInEveryLocale) {
    // The separators are globals. They are set to the reverse of the English ones, so reading
    // "1.5" by the locale would treat the point as a thousands separator.
    DecimalSeparator = u',';
    ThousandsSeparator = u'.';
    Check(
        "\"1.5\" + 1", MacroOpAdd, [&] { Push(Str(u"1.5"), Int(1)); }, DoubleIs(2.5));
    // The comma is refused even though it is the current decimal separator.
    Check(
        "\"1,5\" + 1", MacroOpAdd, [&] { Push(Str(u"1,5"), Int(1)); }, ErrorIs(13));
    // Whatever the conversion does with the separators while it runs, the user's settings must be
    // the same afterwards.
    EXPECT_EQ(DecimalSeparator, u',');
    EXPECT_EQ(ThousandsSeparator, u'.');
    // Puts the globals back for the tests that follow.
    SetEnglishLocaleDefaults();
}

TEST_F(OperatorsTest, ConcatenationAndComparison) {
    Check(
        "\"a\" & 1", MacroOpConcat, [&] { Push(Str(u"a"), Int(1)); }, StringIs(u"a1"));
    // The missing marker is pushed as a bare token with no variable behind it, and it joins as
    // empty text.
    Check(
        "Missing & \"b\"", MacroOpConcat, [&] { Push(MacroTypeMissing, Str(u"b")); }, StringIs(u"b"));
    Check(
        "1 < 2", MacroOpLess, [&] { Push(Int(1), Int(2)); }, BooleanIs(1));
    Check(
        "2 <= 2", MacroOpLessEqual, [&] { Push(Int(2), Int(2)); }, BooleanIs(1));
    Check(
        "3 >= 4", MacroOpGreaterEqual, [&] { Push(Int(3), Int(4)); }, BooleanIs(0));
    Check(
        "\"a\" = \"a\"", MacroOpEqual, [&] { Push(Str(u"a"), Str(u"a")); }, BooleanIs(1));
    Check(
        "\"a\" <> \"A\"", MacroOpNotEqual, [&] { Push(Str(u"a"), Str(u"A")); }, BooleanIs(1));
    // The text is not converted. Any number sorts below any text, so 5 is not greater than "5".
    Check(
        "5 > \"5\" (numbers before texts)", MacroOpGreater, [&] { Push(Int(5), Str(u"5")); }, BooleanIs(0));
    MacroToken nothing = Local(MacroClassRange);
    // Local gives a class variable its declared class as current type, so Nothing has to be set by
    // hand to get an unassigned object variable.
    Var(nothing)->currentType = MacroTypeNothing;
    Check(
        "Nothing = 1", MacroOpEqual, [&] { Push(nothing, Int(1)); }, ErrorIs(13));
}

TEST_F(OperatorsTest, LogicalOperatorsKeepBooleansAndCombineBits) {
    // Two Booleans give a Boolean; as soon as one operand is a number the bits are combined and
    // the result is an Integer. True is -1, so And with 6 keeps all of 6.
    Check(
        "True And 6", MacroOpAnd, [&] { Push(Bool(1), Int(6)); }, IntegerIs(6));
    // The result is cut to 16 bits without an error: 70000 - 65536 = 4464. Only operands beyond 32
    // bits overflow, as the last check shows.
    Check(
        "70000 And 70000", MacroOpAnd, [&] { Push(Int(70000), Int(70000)); }, IntegerIs(4464));
    Check(
        "Not 0", MacroOpNot, [&] { Push(Int(0)); }, IntegerIs(-1));
    Check(
        "Not False", MacroOpNot, [&] { Push(Bool(0)); }, BooleanIs(1));
    Check(
        "True Or False", MacroOpOr, [&] { Push(Bool(1), Bool(0)); }, BooleanIs(1));
    Check(
        "True Xor True", MacroOpXor, [&] { Push(Bool(1), Bool(1)); }, BooleanIs(0));
    Check(
        "False Eqv False", MacroOpEqv, [&] { Push(Bool(0), Bool(0)); }, BooleanIs(1));
    // Imp is (Not a) Or b, so this is the one combination of two Booleans that gives False.
    Check(
        "True Imp False", MacroOpImp, [&] { Push(Bool(1), Bool(0)); }, BooleanIs(0));
    Check(
        "12 Or 3", MacroOpOr, [&] { Push(Int(12), Int(3)); }, IntegerIs(15));
    Check(
        "5 Xor 1", MacroOpXor, [&] { Push(Int(5), Int(1)); }, IntegerIs(4));
    // Eqv inverts Xor: 0 Xor 0 is 0, and with all bits flipped that is -1.
    Check(
        "0 Eqv 0", MacroOpEqv, [&] { Push(Int(0), Int(0)); }, IntegerIs(-1));
    Check(
        "0 Imp 0", MacroOpImp, [&] { Push(Int(0), Int(0)); }, IntegerIs(-1));
    // Number text is refused here, although the arithmetic operators convert it.
    Check(
        "\"1\" And 1", MacroOpAnd, [&] { Push(Str(u"1"), Int(1)); }, ErrorIs(13));
    Check(
        "1e10 And 1", MacroOpAnd, [&] { Push(Dbl(1e10), Int(1)); }, ErrorIs(6));
}

TEST_F(OperatorsTest, LikeIsCaseSensitiveUnlessTheModuleComparesText) {
    Check(
        "ABC Like a*", MacroOpLike, [&] { Push(Str(u"ABC"), Str(u"a*")); }, BooleanIs(0));
    // The option is read from the module when the operator runs. SetUp makes a new module for each
    // test, so the flag does not reach the others.
    module->optionFlags |= MacroOptionCompareText;
    Check(
        "ABC Like a* (Compare Text)", MacroOpLike, [&] { Push(Str(u"ABC"), Str(u"a*")); }, BooleanIs(1));
}

// A star matches any run of characters, also an empty one, and a question mark exactly one. A
// tilde makes the next wildcard literal, so "~*" matches "*" but not "x". For "*c" on "abcbc" the
// matcher must go on past the first c, because the text does not end there.
TEST(MacroLikeMatch, Patterns) {
    struct Case {
        const char16_t* pattern;
        const char16_t* text;
        i32 ignoreCase;
        i32 match;
    } cases[] = {
        {u"a*", u"abc", 0, 1}, {u"a*", u"ABC", 0, 0},   {u"a*", u"ABC", 1, 1},        {u"?b?", u"abc", 0, 1},
        {u"?b?", u"ab", 0, 0}, {u"*c", u"abcbc", 0, 1}, {u"a*b*c", u"axxbyyc", 0, 1}, {u"a*b*c", u"axxbyy", 0, 0},
        {u"~*", u"*", 0, 1},   {u"~*", u"x", 0, 0},     {u"a~?", u"a?", 0, 1},        {u"", u"", 0, 1},
        {u"*", u"", 0, 1},     {u"", u"a", 0, 0},       {u"**a", u"ba", 0, 1},
    };
    for (const Case& c : cases) {
        // The pattern is narrowed one character at a time for the trace, which is fine as long as
        // the patterns are plain ASCII.
        SCOPED_TRACE(std::string(c.pattern, c.pattern + wcslen(c.pattern)));
        EXPECT_EQ(MacroLikeMatch(c.pattern, c.text, c.ignoreCase), c.match);
    }
    // Many stars against a long text that fails at its end stay quick.
    std::u16string text(20000, u'a');
    // The text has no b, so every way of placing the stars fails. A matcher that retried all the
    // earlier stars would go through a huge number of splits; going back only to the latest star
    // keeps the work near pattern length times text length.
    EXPECT_EQ(MacroLikeMatch(u"*a*a*a*a*a*b", text.c_str(), 0), 0);
}

TEST_F(OperatorsTest, IsComparesObjectsWithoutReadingThem) {
    Area a1{0, 0, 0, 0};
    // Temp takes the handle off the stack but the variable stays in the context, so the same
    // handle can be pushed again in several checks.
    MacroToken r1 = Temp(PushRange(context, MacroClassRange, MacroClassRange, book, book->sheets.data[0], &a1));
    MacroToken r2 = Temp(PushRange(context, MacroClassRange, MacroClassRange, book, book->sheets.data[0], &a1));
    // The Rows value has the same payload as r1 and differs only in its type, so Is has to compare
    // both.
    MacroToken rows = Temp(PushRangeProperty(context, Var(r1), KindRangeRows, KindRangeRows));
    MacroToken unset = Local(MacroClassRange);
    Var(unset)->currentType = MacroTypeNothing;
    Check(
        "Nothing Is Nothing", MacroOpIs, [&] { Push(MacroTypeNothing, MacroTypeNothing); }, BooleanIs(1));
    // An object variable that holds Nothing must equal the bare Nothing token, whichever side it
    // is on.
    Check(
        "unset Is Nothing", MacroOpIs, [&] { Push(unset, MacroTypeNothing); }, BooleanIs(1));
    Check(
        "Nothing Is unset", MacroOpIs, [&] { Push(MacroTypeNothing, unset); }, BooleanIs(1));
    Check(
        "same range", MacroOpIs, [&] { Push(r1, r2); }, BooleanIs(1));
    Check(
        "range and its Rows", MacroOpIs, [&] { Push(r1, rows); }, BooleanIs(0));
    Check(
        "range Is Nothing", MacroOpIs, [&] { Push(r1, MacroTypeNothing); }, BooleanIs(0));
    // Equal literals are still not objects: the answer is False, without an error.
    Check(
        "literals", MacroOpIs, [&] { Push(Int(1), Int(1)); }, BooleanIs(0));
}

TEST_F(OperatorsTest, SetChecksTheDeclaredTypes) {
    Area a1{0, 1, 0, 1};
    MacroToken range = Temp(PushRange(context, MacroClassRange, MacroClassRange, book, book->sheets.data[0], &a1));
    MacroToken sheetVar = Local(MacroClassWorksheet);
    MacroToken rangeVar = Local(MacroClassRange);
    MacroToken variant = Local(MacroTypeVariant);
    MacroToken object = Local(MacroTypeObject);

    // The target is pushed first and the value second.
    Push(sheetVar, range);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 13);
    // The error stays pending until it is cleared, so each refused Set needs this before the next
    // one.
    EndStatement();
    Push(object, Int(1));
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 13);
    EndStatement();
    Push(rangeVar, Int(1));
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 13);
    EndStatement();

    Push(rangeVar, range);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(context->stack.count, 0);
    // Set makes the variable refer to the same object; a handle to the temporary is not needed
    // afterwards.
    EXPECT_TRUE(MacroVariablesSame(Var(rangeVar), Var(range)));
    Push(variant, range);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(Var(variant)->currentType, MacroClassRange);
    // An Object variable takes any object and keeps its declared type; a
    // class variable takes the object back from it.
    Push(object, range);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(Var(object)->currentType, MacroClassRange);
    EXPECT_EQ(Var(object)->declaredType, MacroTypeObject);
    // The object held at the moment decides, not the declared type Object: it holds a Range, so a
    // Worksheet variable refuses it and the Range variable below accepts it.
    Push(sheetVar, object);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 13);
    EndStatement();
    Push(rangeVar, object);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 0);

    // Nothing is accepted by a class variable and replaces the current type; this is how a
    // reference is released.
    Push(rangeVar, MacroTypeNothing);
    MacroOpSet(context);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(Var(rangeVar)->currentType, MacroTypeNothing);
}

TEST_F(OperatorsTest, AssignmentStoresThroughTheTarget) {
    MacroToken v = Local(MacroTypeVariant);
    Push(v, Int(5));
    MacroOpAssign(context);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(context->stack.count, 0);
    // The Variant takes the type of the value, and an integer literal is a Long.
    EXPECT_EQ(Var(v)->currentType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(Var(v)), 5);
    // A literal on the left has no variable to store into, so the assignment is refused with 13.
    Push(Int(1), Int(5));
    MacroOpAssign(context);
    EXPECT_EQ(context->pendingError, 13);
}

// The target's length decides the result: a short value is padded with spaces, on the right by
// LSet and on the left by RSet. A long value is cut to its first characters by both, so RSet of
// "uvwxyz" into four places gives "uvwx", not "wxyz". An empty target stays empty.
TEST_F(OperatorsTest, LSetAndRSetKeepTheTargetsLength) {
    struct Case {
        Operator op;
        const char16_t* target;
        const char16_t* value;
        const char16_t* result;
    } cases[] = {
        {MacroOpLSet, u"abcd", u"xy", u"xy  "},
        {MacroOpRSet, u"abcd", u"xy", u"  xy"},
        {MacroOpRSet, u"abcd", u"uvwxyz", u"uvwx"},
        {MacroOpLSet, u"abcd", u"uvwxyz", u"uvwx"},
        {MacroOpLSet, u"", u"xy", u""},
    };
    for (const Case& c : cases) {
        // Each case gets its own variable, because the operator overwrites the target whose length
        // matters.
        MacroToken s = StringLocal(c.target);
        Push(s, Str(c.value));
        c.op(context);
        EXPECT_EQ(context->pendingError, 0);
        EXPECT_EQ(Text(Var(s)), std::u16string(c.result));
        EndStatement();
    }
    // Only text has a length to keep, so a Double target is refused with 13.
    MacroToken n = Local(MacroTypeDouble);
    Push(n, Str(u"x"));
    MacroOpLSet(context);
    EXPECT_EQ(context->pendingError, 13);
}

} // namespace
