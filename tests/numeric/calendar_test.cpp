// Weekday and week numbers, time fractions and working days under weekend
// masks.
#include <gtest/gtest.h>

#include "foundation/dates.h"
#include "numeric/calendar.h"

namespace {

i32 D(i32 y, i32 m, i32 d) { return DateToSerial(y, m, d); }

TEST(Calendar, WeekdayNumberings) {
    EXPECT_EQ(WeekdayOfSerial(1, 1), 1);  // serial 1 counts as a Sunday
    EXPECT_EQ(WeekdayOfSerial(61, 2), 4); // 1 March 1900, a Thursday
    i32 monday = D(2021, 1, 4);
    struct Case {
        i32 type, value;
    } cases[] = {{1, 2},  {17, 2}, {2, 1},  {11, 1}, {3, 0}, {12, 7}, {13, 6},
                 {14, 5}, {15, 4}, {16, 3}, {4, 0},  {0, 0}, {18, 0}};
    for (const Case& c : cases) EXPECT_EQ(WeekdayOfSerial(monday, c.type), c.value) << c.type;
}

TEST(Calendar, WeekNumbers) {
    for (i32 type : {1, 2, 11, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(WeekNumberOfSerial(D(2021, 1, 1), type), 1);
    EXPECT_EQ(WeekNumberOfSerial(D(2021, 1, 1), 21), 53);
    EXPECT_EQ(WeekNumberOfSerial(D(2021, 1, 1), 0), 53);
    EXPECT_EQ(WeekNumberOfSerial(D(2018, 12, 31), 21), 1);
    EXPECT_EQ(WeekNumberOfSerial(D(2021, 1, 4), 21), 1);
    EXPECT_EQ(WeekNumberOfSerial(D(2021, 12, 31), 21), 52);
    // 2021 begins on a Friday: Sunday-based week 2 starts on 3 January.
    EXPECT_EQ(WeekNumberOfSerial(D(2021, 1, 3), 1), 2);
    EXPECT_EQ(WeekNumberOfSerial(D(2021, 1, 3), 2), 1);
    EXPECT_EQ(DayOfYear(D(2020, 1, 1)), 1);
    EXPECT_EQ(DayOfYear(D(2020, 12, 31)), 366);
}

TEST(Calendar, TimeFractions) {
    EXPECT_EQ(TimeToDayFraction(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(TimeToDayFraction(25, 0, 0, 0), 25.0 / 24);
    EXPECT_DOUBLE_EQ(TimeToDayFraction(0, 0, 1, 500), 1.5 / 86400);
}

TEST(Calendar, NetworkdaysUnderMasks) {
    const char16_t* weekend = u"0000011";
    i32 monday = D(2021, 1, 4);
    EXPECT_EQ(NetworkdaysMasked(monday, monday + 6, weekend, nullptr), 5.0);
    EXPECT_EQ(NetworkdaysMasked(monday - 2, monday, weekend, nullptr), 1.0);
    EXPECT_EQ(NetworkdaysMasked(monday + 6, monday, weekend, nullptr), -5.0);
    EXPECT_EQ(NetworkdaysMasked(monday, monday - 2, weekend, nullptr), -1.0);
    EXPECT_EQ(NetworkdaysMasked(monday, monday + 6, u"1111111", nullptr), 0.0);
    EXPECT_EQ(NetworkdaysMasked(monday, monday + 27, weekend, nullptr), 20.0);
    IntArray holidays = {};
    IntArrayAppend(&holidays, monday + 5); // a Saturday
    EXPECT_EQ(NetworkdaysMasked(monday, monday + 6, weekend, &holidays), 5.0);
    IntArrayAppend(&holidays, monday + 2);
    IntArrayAppend(&holidays, monday + 2); // the same working day twice
    IntArrayAppend(&holidays, monday + 40);
    EXPECT_EQ(NetworkdaysMasked(monday, monday + 6, weekend, &holidays), 3.0);
    IntArrayClear(&holidays, 1);
}

TEST(Calendar, NetworkdaysMatchesADayByDayCount) {
    const char16_t* masks[] = {u"0000011", u"1000001", u"0101010", u"0000000", u"1111110"};
    i32 base = D(2023, 3, 1);
    for (const char16_t* mask : masks) {
        for (i32 s = base; s < base + 9; s++) {
            for (i32 e = s; e < s + 25; e++) {
                i32 expect = 0;
                for (i32 d = s; d <= e; d++) expect += mask[WeekdayIndex(d)] == u'0';
                EXPECT_EQ(CountWorkdaysMasked(s, e, mask, nullptr), expect);
            }
        }
    }
}

TEST(Calendar, WorkdaySearch) {
    const char16_t* weekend = u"0000011";
    i32 friday = D(2021, 1, 8), monday = D(2021, 1, 11);
    i32 date = 0;
    ASSERT_EQ(WorkdayMaskedDate(friday, 1, weekend, nullptr, &date), 1);
    EXPECT_EQ(date, monday);
    ASSERT_EQ(WorkdayMaskedDate(monday, -1, weekend, nullptr, &date), 1);
    EXPECT_EQ(date, friday);
    ASSERT_EQ(WorkdayMaskedDate(monday, 0, weekend, nullptr, &date), 1);
    EXPECT_EQ(date, monday);
    ASSERT_EQ(WorkdayMaskedDate(monday, 10, weekend, nullptr, &date), 1);
    EXPECT_EQ(date, monday + 14);
    ASSERT_EQ(WorkdayMaskedDate(monday, -10, weekend, nullptr, &date), 1);
    EXPECT_EQ(date, monday - 14);
    EXPECT_EQ(WorkdayMaskedDate(monday, 3, u"1111111", nullptr, &date), 0);
    EXPECT_EQ(WorkdayMaskedDate(D(9999, 12, 28), 10, weekend, nullptr, &date), 0);
    EXPECT_EQ(WorkdayMaskedDate(5, -10, weekend, nullptr, &date), 0);
    IntArray holidays = {};
    IntArrayAppend(&holidays, monday);
    ASSERT_EQ(WorkdayMaskedDate(friday, 1, weekend, &holidays, &date), 1);
    EXPECT_EQ(date, monday + 1);
    IntArrayClear(&holidays, 1);
}

// The start date never counts, holiday or not: a holiday on the start moves
// nothing in either direction.
TEST(Calendar, WorkdaySearchIgnoresAHolidayOnTheStart) {
    const char16_t* weekend = u"0000011";
    i32 friday = D(2021, 1, 8), monday = D(2021, 1, 11);
    struct Case {
        i32 start, days, holiday, expect;
    } cases[] = {
        {monday, 1, monday, monday + 1},   {monday, -1, monday, friday},
        {friday, 1, friday, monday},       {friday, -1, friday, friday - 1},
        {monday, 5, monday, monday + 7},   {friday + 1, 1, friday + 1, monday},
        {monday, 2, monday + 1, monday + 3}, {monday, -1, friday, friday - 1},
    };
    for (const Case& c : cases) {
        IntArray holidays = {};
        IntArrayAppend(&holidays, c.holiday);
        i32 date = 0;
        ASSERT_EQ(WorkdayMaskedDate(c.start, c.days, weekend, &holidays, &date), 1) << c.start << " " << c.days;
        EXPECT_EQ(date, c.expect) << c.start << " " << c.days;
        IntArrayClear(&holidays, 1);
    }
}

} // namespace
