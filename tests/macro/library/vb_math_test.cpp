/*
 * Runs the numeric, colour and random-number built-ins and checks the type of a result as well as
 * its value. The form of an argument matters: a variable can hand its own type on, where a literal
 * ends up as a Double. Failing calls are judged by the error number that Run returns. The random
 * generator's state is global and shared with the worksheet, so its test seeds it before drawing.
 */
#include "functions/random.h"
#include "tests/macro/library/vb_fixture.h"

namespace {

using VbMath = VbFixture;

TEST_F(VbMath, AbsKeepsTheTypeOfANumericVariable) {
    EXPECT_EQ(Run(u"Abs", {LocalInteger(-5)}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeInteger);
    EXPECT_EQ(Number(), 5);

    // The same -5 as a literal instead of a variable gives a Double.
    EXPECT_EQ(Run(u"Abs", {Int(-5)}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeDouble);
    EXPECT_EQ(Number(), 5);

    MacroToken single = Local(MacroTypeSingle, MacroTypeSingle);
    SetMacroSingle(Var(single), -1.5f);
    EXPECT_EQ(Run(u"Abs", {single}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeSingle);
    EXPECT_EQ(Number(), 1.5);

    // An Empty Variant has no number type to keep and counts as an Integer.
    EXPECT_EQ(Run(u"Abs", {Local(MacroTypeVariant, MacroTypeEmpty)}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeInteger);

    // A Date is the exception among the variables: its absolute value comes back as a Double.
    MacroToken date = Local(MacroTypeDate, MacroTypeDate);
    SetMacroDouble(Var(date), -2.5);
    EXPECT_EQ(Run(u"Abs", {date}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeDouble);
    EXPECT_EQ(Number(), 2.5);
}

TEST_F(VbMath, IntegerPartsTruncateTowardZero) {
    // Fix returns a 16-bit Integer, so 100000 wraps to 100000 - 131072 = -31072, while Int stays a
    // Double and keeps 1e10. Both cut toward zero: -2.5 gives -2, where a floor would give -3.
    // Round moves halves away from zero, to 3 and -3.
    ExpectNumberCases({
        {u"Fix", 100000.5, MacroTypeInteger, -31072}, // low 16 bits of 100000
        {u"Fix", -2.7, MacroTypeInteger, -2},
        {u"Int", 100000.5, MacroTypeDouble, 100000},
        {u"Int", -2.5, MacroTypeDouble, -2},
        {u"Int", -1.5, MacroTypeDouble, -1},
        {u"Int", 1e10, MacroTypeDouble, 1e10},
        {u"Round", 2.5, MacroTypeDouble, 3},
        {u"Round", -2.5, MacroTypeDouble, -3},
        {u"Sgn", -0.1, MacroTypeDouble, -1},
        {u"Sgn", 0, MacroTypeDouble, 0},
        {u"Sqr", 4, MacroTypeDouble, 2},
    });
}

TEST_F(VbMath, RoundTakesItsDigits) {
    EXPECT_EQ(Run(u"Round", {Dbl(1.2345), Int(2)}), 0);
    EXPECT_DOUBLE_EQ(Number(), 1.23);
    // 10^400 is beyond the range of a double, so extreme digit counts need their own answers: the
    // value unchanged for 400, and 0 for -400. An ordinary negative count rounds left of the
    // point: 1250 with -2 gives 1300.
    EXPECT_EQ(Run(u"Round", {Dbl(1.5), Int(400)}), 0);
    EXPECT_EQ(Number(), 1.5);
    EXPECT_EQ(Run(u"Round", {Dbl(1250), Int(-2)}), 0);
    EXPECT_EQ(Number(), 1300);
    EXPECT_EQ(Run(u"Round", {Dbl(123), Int(-400)}), 0);
    EXPECT_EQ(Number(), 0);
}

TEST_F(VbMath, DomainErrors) {
    // The cases show 5 for a value out of range, 13 for a text where a number is needed and 450
    // for a wrong number of arguments.
    EXPECT_EQ(Run(u"Sqr", {Int(-1)}), 5);
    EXPECT_EQ(context->stack.count, 0);
    EXPECT_EQ(Run(u"QBColor", {Int(16)}), 5);
    EXPECT_EQ(Run(u"QBColor", {Int(-1)}), 5);
    EXPECT_EQ(Run(u"Abs", {Str(u"x")}), 13);
    EXPECT_EQ(Run(u"Log", {Int(1), Int(2)}), 450);
    // Log has no domain check: the runtime's value is pushed.
    EXPECT_EQ(Run(u"Log", {Int(1)}), 0);
    EXPECT_EQ(Number(), 0);
}

TEST_F(VbMath, Colours) {
    struct Case {
        i32 r, g, b, expected;
    } cases[] = {{255, 0, 0, 255}, {300, 0, 0, 255}, {0, 0, 255, 0xFF0000}, {1, 2, 3, 0x030201}};
    // Red sits in the lowest byte: 1, 2, 3 gives 1 + 2 * 256 + 3 * 65536 = 0x030201. Parts above
    // 255 are capped, not wrapped, so 300 counts as 255.
    for (const Case& c : cases) {
        EXPECT_EQ(Run(u"RGB", {Int(c.r), Int(c.g), Int(c.b)}), 0);
        EXPECT_EQ(Result()->currentType, MacroTypeLong);
        EXPECT_EQ(Number(), c.expected);
    }
    EXPECT_EQ(Run(u"QBColor", {Int(4)}), 0);
    EXPECT_EQ(Number(), 128);
    EXPECT_EQ(Run(u"QBColor", {Int(9)}), 0);
    EXPECT_EQ(Number(), 0xFF0000);
}

TEST_F(VbMath, RandomizeReseedsTheSharedGenerator) {
    EXPECT_EQ(Run(u"Randomize", {Int(42)}), 0);
    EXPECT_EQ(context->stack.count, 0);
    // The worksheet's RAND draws from the same state.
    EXPECT_EQ(RandomState, 42u);
    EXPECT_EQ(Run(u"Rnd", {}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeSingle);
    double first = Number();
    // An argument of 0 does not repeat the last number; it draws the next one.
    EXPECT_EQ(Run(u"Rnd", {Int(0)}), 0);
    double second = Number();
    EXPECT_NE(first, second);

    EXPECT_EQ(Run(u"Randomize", {Int(42)}), 0);
    EXPECT_EQ(Run(u"Rnd", {}), 0);
    EXPECT_EQ(Number(), first);
    // After the same seed, -1 also just draws the next number: the second of the first run, not a
    // reseeded one.
    EXPECT_EQ(Run(u"Rnd", {Int(-1)}), 0);
    EXPECT_EQ(Number(), second);
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 1);
}

} // namespace
