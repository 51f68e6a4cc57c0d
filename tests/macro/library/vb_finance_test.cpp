/*
 * Calls the annuity, depreciation and cash-flow functions by keyword and compares them with worked
 * values. The table test builds the stack itself and goes through BuiltinKeywordDispatch, while
 * the others use the fixture's Run, compare what it returns with the expected error number, 0 for
 * success, and then read the value with Number.
 */
#include <cmath>

#include "tests/macro/library/vb_fixture.h"

namespace {

using VbFinance = VbFixture;

TEST_F(VbFinance, Annuities) {
    // Money paid out is negative, so a loan of 1000 has a negative payment. Its first interest is
    // 1% of 1000, 10, and the principal part the other 78.85. SYD gives 900 * 5 / 15 = 300. DDB
    // with factor 1 takes 200 in the first period, then 800 / 5 = 160; periods beyond the life
    // give 0.
    struct Case {
        const char16_t* keyword;
        std::initializer_list<double> args;
        double expected;
        double tolerance;
    } cases[] = {
        {u"Pmt", {0.01, 12, 1000}, -88.8487886783, 1e-9},
        {u"PV", {0.01, 12, -88.85}, 1000.0136335191, 1e-7},
        {u"PV", {0, 12, -100}, 0, 0},
        {u"FV", {0.01, 12, -100, 0}, 1268.25030132, 1e-7},
        {u"FV", {0, 12, -100, 0}, 1200, 1e-12},
        {u"Pmt", {0, 10, 1000}, -100, 1e-12},
        {u"IPmt", {0.01, 1, 12, 1000}, -10, 1e-9},
        {u"PPmt", {0.01, 1, 12, 1000}, -78.8487886783, 1e-9},
        {u"NPer", {0.01, -88.8487886783, 1000}, 12, 1e-9},
        // Without interest: what the payments must cover.
        {u"NPer", {0, -100, 1000}, 10, 1e-12},
        {u"SLN", {1000, 100, 0}, 0, 0},
        {u"SLN", {1000, 100, 9}, 100, 1e-12},
        {u"SYD", {1000, 100, 5, 1}, 300, 1e-12},
        {u"DDB", {1000, 100, 5, 1}, 400, 1e-12},
        {u"DDB", {1000, 100, 5, 2, 1}, 160, 1e-12},
        {u"DDB", {1000, 100, 5, 7}, 0, 0},
        {u"DDB", {1000, 100, 5, 2e9}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.keyword));
        // Room for six arguments; a longer row would write past the end.
        MacroToken handles[6];
        i32 n = 0;
        for (double a : c.args) handles[n++] = Dbl(a);
        context->pendingError = 0;
        MacroTokenArrayClear(&context->stack, 0);
        for (i32 i = 0; i < n; ++i) MacroTokenArrayAppend(&context->stack, handles[i]);
        MacroTokenArrayAppend(&context->stack, MacroCountWord(u32(n)));
        ASSERT_EQ(BuiltinKeywordDispatch(context, KeywordWord(c.keyword)), 1);
        EXPECT_EQ(Result()->currentType, MacroTypeDouble);
        // A tolerance of 0 asks for the exact value.
        EXPECT_NEAR(Number(), c.expected, c.tolerance);
    }
}

TEST_F(VbFinance, RateFindsTheRootOrItsSpecialCases) {
    EXPECT_EQ(Run(u"Rate", {Int(12), Dbl(-88.85), Int(1000)}), 0);
    // The payment is rounded to cents, so the root lies only near 0.01.
    EXPECT_NEAR(Number(), 0.01, 1e-5);
    // No periods and nothing owed: the guess.
    EXPECT_EQ(Run(u"Rate", {Int(0), Int(0), Int(100), Int(-100), Missing, Dbl(0.25)}), 0);
    EXPECT_EQ(Number(), 0.25);
    // Payments that cover the loan exactly: no interest.
    EXPECT_EQ(Run(u"Rate", {Int(10), Int(-100), Int(1000)}), 0);
    EXPECT_EQ(Number(), 0);
    // No payments: the growth rate that turns PV into -FV.
    EXPECT_EQ(Run(u"Rate", {Int(2), Int(0), Int(-100), Int(121)}), 0);
    // The square root of 121 / 100 is 1.1, a growth of 0.1 in each of two periods.
    EXPECT_NEAR(Number(), 0.1, 1e-12);
}

TEST_F(VbFinance, CashFlowsCountEveryPosition) {
    EXPECT_EQ(Run(u"NPV", {Dbl(0.1), LocalArray({N(100), N(100)})}), 0);
    // The first flow is already discounted by one period.
    EXPECT_NEAR(Number(), 100 / 1.1 + 100 / 1.21, 1e-9);
    // A text element keeps its position.
    EXPECT_EQ(Run(u"NPV", {Dbl(0.1), LocalArray({N(100), S(u"x"), N(100)})}), 0);
    // The third element keeps power 3 although the text before it adds nothing.
    EXPECT_NEAR(Number(), 100 / 1.1 + 100 / std::pow(1.1, 3), 1e-9);

    EXPECT_EQ(Run(u"IRR", {LocalArray({N(-100), N(110)})}), 0);
    EXPECT_NEAR(Number(), 0.1, 1e-6);
    EXPECT_EQ(Run(u"IRR", {LocalArray({N(-1000), N(300), N(400), N(500)}), Dbl(0.05)}), 0);
    EXPECT_NEAR(Number(), 0.0889633947, 1e-6);

    EXPECT_EQ(Run(u"MIRR", {LocalArray({N(10), N(20)}), Dbl(0.1), Dbl(0.12)}), 0);
    // Without a negative flow there is nothing to measure a return against, and the result is 0.
    EXPECT_EQ(Number(), 0);
    EXPECT_EQ(Run(u"MIRR", {LocalArray({N(-100), N(50), N(60)}), Dbl(0.1), Dbl(0.12)}), 0);
    // p discounts the gains at 12%, q the outlay at 10%. Three flows span two periods, hence the
    // power 0.5.
    double p = 50 / 1.12 + 60 / (1.12 * 1.12), q = -100 / 1.1;
    EXPECT_NEAR(Number(), std::pow(-std::pow(1.12, 2) * p / (1.1 * q), 0.5) - 1, 1e-12);
}

TEST_F(VbFinance, CashFlowsNeedAnArrayVariable) {
    EXPECT_EQ(Run(u"NPV", {Dbl(0.1), LocalDouble(5)}), 13);
    EXPECT_EQ(Run(u"IRR", {Int(5)}), 13);
    EXPECT_EQ(Run(u"MIRR", {LocalDouble(5), Dbl(0.1), Dbl(0.1)}), 13);
    // A failed call must also take its arguments off the stack.
    EXPECT_EQ(context->stack.count, 0);
}

TEST_F(VbFinance, UnrepresentableResults) {
    // FV, IPmt and PPmt give 0; the others raise 5.
    EXPECT_EQ(Run(u"FV", {Dbl(1e10), Dbl(1e10), Int(-1), Int(0)}), 0);
    EXPECT_EQ(Number(), 0);
    EXPECT_EQ(Run(u"Pmt", {Int(0), Int(0), Int(1000)}), 5);
    EXPECT_EQ(Run(u"NPer", {Int(0), Int(0), Int(1000)}), 5);
    EXPECT_EQ(Run(u"Pmt", {Str(u"abc"), Int(12), Int(1000)}), 13);
}

} // namespace
