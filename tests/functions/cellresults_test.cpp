// The kernels that store their answer in a result value: the search
// inverses (#N/A when no root is found), the working-day date (#NUM!
// outside the date range) and the present value of dated cash flows.
#include <gtest/gtest.h>

#include <cmath>

#include "functions/cellresults.h"
#include "numeric/calendar.h"
#include "numeric/distributions.h"
#include "numeric/finance.h"

namespace {

// The result agrees with the pure search: its root as a number, or #N/A.
void ExpectSameAsRoot(i32 found, double root, const CellValue* v) {
    if (found && std::isfinite(root)) {
        ASSERT_EQ(ValNumber, v->tag);
        EXPECT_EQ(root, v->number);
    } else {
        ASSERT_EQ(ValError, v->tag);
        EXPECT_EQ(found ? ErrNum : ErrNA, v->error);
    }
}

TEST(SearchResults, StoreTheRootOrNotAvailable) {
    const double ps[] = {0.05, 0.5, 0.975, 1e-300, 0.0, 1.0, -0.5, 2.0};
    for (double p : ps) {
        CellValue v{};
        double x = 0;
        i32 found = FDistInverseRoot(p, 5, 10, &x);
        FDistInverseSearch(p, 5, 10, &v);
        ExpectSameAsRoot(found, x, &v);
        found = GammaInverseRoot(p, 2.0, 3.0, &x);
        GammaInverseSearch(p, 2.0, 3.0, &v);
        ExpectSameAsRoot(found, x, &v);
        found = TTwoTailInverseRoot(p, 10, &x);
        TTwoTailInverseSearch(p, 10, &v);
        ExpectSameAsRoot(found, x, &v);
        found = TInverseRoot(p, 10, &x);
        TInverseSearch(p, 10, &v);
        ExpectSameAsRoot(found, x, &v);
        ClearValue(&v);
    }
}

TEST(SearchResults, KnownQuantiles) {
    CellValue v{};
    FDistInverseSearch(0.05, 5, 10, &v);
    ASSERT_EQ(ValNumber, v.tag);
    EXPECT_NEAR(3.325834530413011, v.number, 1e-9);
    GammaInverseSearch(0.5, 1.0, 1.0, &v);
    ASSERT_EQ(ValNumber, v.tag);
    EXPECT_NEAR(std::log(2.0), v.number, 1e-9);
    TTwoTailInverseSearch(0.05, 10, &v);
    ASSERT_EQ(ValNumber, v.tag);
    EXPECT_NEAR(2.228138851986274, v.number, 1e-9);
    ClearValue(&v);
}

TEST(WorkdayResult, NumberOrNum) {
    struct Case {
        i32 start, days;
        const char16_t* mask;
        double date; // -1 for #NUM!
    } cases[] = {
        {1, 1, u"0000011", 2},        // Sunday 1 January 1900 to Monday
        {6, 1, u"0000011", 9},        // Friday to the next Monday
        {9, -1, u"0000011", 6},       // and back
        {2, -1, u"0000011", -1},      // before the first date
        {2958465, 1, u"0000011", -1}, // past 31 December 9999
        {100, 5, u"1111111", -1},     // no working day at all
    };
    for (const Case& c : cases) {
        CellValue v{};
        WorkdayMasked(c.start, c.days, c.mask, nullptr, &v);
        if (c.date >= 0) {
            ASSERT_EQ(ValNumber, v.tag) << c.start;
            EXPECT_EQ(c.date, v.number) << c.start;
        } else {
            ASSERT_EQ(ValError, v.tag) << c.start;
            EXPECT_EQ(ErrNum, v.error) << c.start;
        }
        ClearValue(&v);
    }
}

TEST(XirrPresentValue, DiscountsByYearsOf365Days) {
    CellValueArray values{}, dates{};
    const double amounts[] = {-100, 110, 121};
    const double days[] = {40000, 40365, 40730};
    for (i32 i = 0; i < 3; ++i) {
        CellValue* a = NewCellValue();
        CellValue* d = NewCellValue();
        SetNumber(a, amounts[i]);
        SetNumber(d, days[i]);
        CellValueArrayAppend(&values, a);
        CellValueArrayAppend(&dates, d);
    }
    EXPECT_NEAR(100.0, XirrPresentValue(&values, &dates, 0.1), 1e-12);
    EXPECT_NEAR(131.0, XirrPresentValue(&values, &dates, 0.0), 1e-12);
    CellValueArray none{};
    EXPECT_EQ(0.0, XirrPresentValue(&none, &none, 0.1));
    CellValueArrayClear(&values, 1);
    CellValueArrayClear(&dates, 1);
}

} // namespace
