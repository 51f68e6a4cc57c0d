// Annuities, depreciation, rounding, day counts, coupon dates and bond
// prices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/dates.h"
#include "numeric/finance.h"

namespace {

i32 D(i32 y, i32 m, i32 d) { return DateToSerial(y, m, d); }

TEST(Annuity, FutureValueAndPayment) {
    EXPECT_EQ(AnnuityFutureValue(0, 10, -100, -500, 0), 1500.0);
    EXPECT_NEAR(AnnuityFutureValue(0.1, 2, -100, 0, 0), 210.0, 1e-12);
    EXPECT_NEAR(AnnuityFutureValue(0.1, 2, -100, 0, 1), 231.0, 1e-12);
    EXPECT_TRUE(std::isnan(AnnuityFutureValue(-1.5, 2.5, -100, 0, 0)));
    EXPECT_EQ(AnnuityPayment(0, 10, 1000, 0, 0), -100.0);
    EXPECT_EQ(AnnuityPayment(0, 10, 1000, 500, 1), -150.0);
    EXPECT_NEAR(AnnuityPayment(0.1, 2, 1000, 0, 0), -576.1904761904762, 1e-10);
    EXPECT_NEAR(AnnuityPayment(0.1, 2, 1000, 0, 1), -523.8095238095239, 1e-10);
}

TEST(Annuity, PrincipalAndInterestParts) {
    double sum = 0;
    for (int per = 1; per <= 12; per++) sum += AnnuityPrincipalPart(0.01, per, 12, 5000, 0, 0);
    EXPECT_NEAR(sum, -5000, 1e-9);
    EXPECT_NEAR(AnnuityInterestPart(0.1, 1, 2, 1000, 0, 0), -100, 1e-10);
    // Payments at the start: the first carries no interest, and the
    // principal parts still repay the whole loan.
    EXPECT_EQ(AnnuityInterestPart(0.1, 1, 3, 8000, 0, 1), 0.0);
    EXPECT_NEAR(AnnuityInterestPart(0.1, 3, 3, 8000, 0, 1), -265.8610, 1e-4);
    sum = 0;
    for (int per = 1; per <= 12; per++) sum += AnnuityPrincipalPart(0.01, per, 12, 5000, 0, 1);
    EXPECT_NEAR(sum, -5000, 1e-9);
}

TEST(Depreciation, DoubleDecliningBalance) {
    EXPECT_DOUBLE_EQ(DdbDepreciation(1000, 100, 5, 1, 2), 400);
    EXPECT_DOUBLE_EQ(DdbDepreciation(1000, 100, 5, 2, 2), 240);
    EXPECT_DOUBLE_EQ(DdbDepreciation(1000, 100, 5, 0, 2), 400);
    EXPECT_EQ(DdbDepreciation(1000, 100, 5, 9, 2), 0.0);
    EXPECT_LT(DdbDepreciation(100, 500, 5, 1, 2), 0.0);
}

// Every period walked, as before the periods that change nothing were
// passed at once.
double DdbPeriodByPeriod(double cost, double salvage, double life, i32 period, double factor) {
    double accumulated = 0.0;
    for (i32 p = 1; p < period; p++) {
        double book = cost - accumulated;
        double candidate = (1.0 / life) * book * factor;
        double cap = book - salvage;
        accumulated = accumulated + (candidate < cap ? candidate : cap);
    }
    double book = cost - accumulated;
    double candidate = (book / life) * factor;
    double cap = book - salvage;
    return candidate < cap ? candidate : cap;
}

TEST(Depreciation, DoubleDecliningBalanceOfLatePeriods) {
    auto same = [](double a, double b) { return memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); };
    for (double cost : {1000.0, 0.0, -0.0, 1e300, -50.0})
        for (double salvage : {100.0, 0.0, -0.0, 2000.0})
            for (double life : {5.0, 0.5, 1e6, -3.0})
                for (i32 period : {1, 2, 9, 1000, 300000})
                    for (double factor : {2.0, 0.0, 1.5, -1.0})
                        EXPECT_PRED2(same, DdbPeriodByPeriod(cost, salvage, life, period, factor),
                                     DdbDepreciation(cost, salvage, life, period, factor))
                            << cost << " " << salvage << " " << life << " " << period << " " << factor;
    // The last period of the largest count ends at once.
    EXPECT_EQ(DdbDepreciation(1000, 100, 5, 2147483647, 2), 0.0);
}

TEST(Rounding, HalvesAwayFromZero) {
    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.4), -2.0);
}

TEST(DayCounts, Days360AndBases) {
    EXPECT_EQ(Days360(D(2008, 2, 28), D(2008, 3, 31), 0), 30);
    EXPECT_EQ(Days360(D(2008, 1, 15), D(2008, 1, 31), 0), 16);
    EXPECT_EQ(Days360(D(2008, 1, 31), D(2008, 2, 28), 1), 28);
    EXPECT_EQ(Days360(D(2008, 3, 31), D(2008, 2, 28), 0), -32);
    EXPECT_EQ(Days360(D(2008, 3, 31), D(2008, 2, 28), 1), -32);
    EXPECT_EQ(Days360(D(2008, 1, 30), D(2008, 3, 31), 0), 60);
    EXPECT_EQ(DayCountDays(D(2007, 2, 28), D(2007, 3, 31), 0), 30);
    EXPECT_EQ(DayCountDays(D(2007, 2, 28), D(2007, 3, 31), 4), 32);
    EXPECT_EQ(DayCountDays(D(2007, 2, 28), D(2007, 3, 31), 1), 31);
    EXPECT_EQ(DayCountYearDays(D(2007, 3, 1), D(2008, 2, 1), 1), 365.0);
    EXPECT_EQ(DayCountYearDays(D(2007, 3, 1), D(2008, 3, 1), 1), 366.0);
    EXPECT_EQ(DayCountYearDays(D(2007, 1, 1), D(2009, 1, 1), 1), (365.0 + 366 + 365) / 3);
    EXPECT_EQ(DayCountYearDays(D(2008, 3, 1), D(2009, 1, 1), 1), 365.0);
    EXPECT_EQ(DayCountYearDays(D(2008, 2, 1), D(2009, 1, 1), 1), 366.0);
    EXPECT_EQ(DayCountYearDays(D(2008, 1, 1), D(2008, 6, 1), 3), 365.0);
    EXPECT_EQ(DayCountYearDays(D(2008, 1, 1), D(2008, 6, 1), 7), 360.0);
    i32 s = D(2010, 5, 5);
    EXPECT_EQ(YearFraction(s, s + 180, 3), 180.0 / 365);
    EXPECT_LT(YearFraction(s + 10, s, 2), 0.0);
}

TEST(DayCounts, AddMonthsClampsTheDay) {
    EXPECT_EQ(AddMonthsToSerial(D(2007, 1, 31), 1), D(2007, 2, 28));
    EXPECT_EQ(AddMonthsToSerial(D(2008, 1, 31), 1), D(2008, 2, 29));
    EXPECT_EQ(AddMonthsToSerial(D(2008, 3, 31), -1), D(2008, 2, 29));
    EXPECT_EQ(AddMonthsToSerial(D(2008, 5, 15), -17), D(2006, 12, 15));
    EXPECT_EQ(AddMonthsToSerial(D(2007, 2, 28), 1), D(2007, 3, 28));
}

TEST(Coupons, WalkFromMaturity) {
    i32 mat = D(2010, 12, 31);
    // Quarterly from 31 December: 30 September, 30 June, 30 March, ...
    EXPECT_EQ(CouponCount(D(2010, 3, 29), mat, 4), 4);
    EXPECT_EQ(CouponCount(D(2010, 3, 30), mat, 4), 3); // settlement on a coupon date
    EXPECT_EQ(CouponDaysFromStart(D(2010, 3, 30), mat, 4, 1), 0);
    EXPECT_EQ(CouponDaysToNext(D(2010, 3, 30), mat, 4, 1), D(2010, 6, 30) - D(2010, 3, 30));
    EXPECT_EQ(CouponCount(mat, mat, 2), 0);
    EXPECT_EQ(CouponDaysFromStart(mat + 5, mat, 2, 1), 5);
    EXPECT_EQ(CouponPeriodDays(D(2010, 5, 1), mat, 2, 3), 182.5);
    EXPECT_EQ(CouponPeriodDays(D(2010, 5, 1), mat, 4, 0), 90.0);
    // 30 June stays lowered in the date before it: 30 December 2009.
    EXPECT_EQ(CouponPeriodDays(D(2010, 5, 1), mat, 2, 1), (double)(D(2010, 6, 30) - D(2009, 12, 30)));
    // A frequency no caller passes gives an empty walk instead of no end.
    EXPECT_EQ(CouponCount(D(2010, 3, 29), mat, 24), 0);
    EXPECT_EQ(CouponCount(D(2010, 3, 29), mat, 0), 0);
}

TEST(Coupons, BondPrices) {
    EXPECT_NEAR(BondPrice({.settlement = D(2008, 5, 15),
                           .maturity = D(2013, 11, 15),
                           .rate = 0.06,
                           .yield = 0.06,
                           .redemption = 100,
                           .frequency = 2,
                           .basis = 0}),
                100, 1e-12);
    EXPECT_NEAR(BondPrice({.settlement = D(2008, 2, 15),
                           .maturity = D(2017, 11, 15),
                           .rate = 0.0575,
                           .yield = 0.065,
                           .redemption = 100,
                           .frequency = 2,
                           .basis = 0}),
                94.63436162132213, 1e-9);
    EXPECT_NEAR(BondPrice({.settlement = D(2008, 2, 15),
                           .maturity = D(2008, 5, 15),
                           .rate = 0.05,
                           .yield = 0.05,
                           .redemption = 100,
                           .frequency = 2,
                           .basis = 0}),
                (100 + 2.5) / std::pow(1.025, 0.5) - 2.5 * 0.5, 1e-12);
    EXPECT_NEAR(OddFirstPrice({.settlement = D(2008, 11, 11),
                               .maturity = D(2021, 3, 1),
                               .issue = D(2008, 10, 15),
                               .firstCoupon = D(2009, 3, 1),
                               .rate = 0.0785,
                               .yield = 0.0625,
                               .redemption = 100,
                               .frequency = 2,
                               .basis = 1}),
                113.59771747407883, 1e-8);
    // An odd first period that is in fact regular prices like the bond.
    EXPECT_NEAR(OddFirstPrice({.settlement = D(2009, 2, 1),
                               .maturity = D(2015, 9, 1),
                               .issue = D(2008, 9, 1),
                               .firstCoupon = D(2009, 3, 1),
                               .rate = 0.05,
                               .yield = 0.06,
                               .redemption = 100,
                               .frequency = 2,
                               .basis = 0}),
                BondPrice({.settlement = D(2009, 2, 1),
                           .maturity = D(2015, 9, 1),
                           .rate = 0.05,
                           .yield = 0.06,
                           .redemption = 100,
                           .frequency = 2,
                           .basis = 0}),
                1e-10);
    // A long first period of two quasi-periods pays twice the coupon: with
    // the yield at the coupon rate and settlement at issue, the price stays
    // close to par.
    double longFirst = OddFirstPrice({.settlement = D(2008, 3, 1),
                                      .maturity = D(2015, 9, 1),
                                      .issue = D(2008, 3, 1),
                                      .firstCoupon = D(2009, 3, 1),
                                      .rate = 0.05,
                                      .yield = 0.05,
                                      .redemption = 100,
                                      .frequency = 2,
                                      .basis = 0});
    EXPECT_NEAR(longFirst, 100, 0.2);
}

} // namespace
