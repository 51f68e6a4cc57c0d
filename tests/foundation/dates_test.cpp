// Date serials of the 1900 system, workdays, day fractions.
#include <gtest/gtest.h>

#include "foundation/dates.h"

// Checks the conversions between calendar dates and day serials, where serial 1 is 1 January 1900,
// and the weekday, workday and time functions built around such serials. The count includes a 29
// February 1900, as serial 60, which the real calendar lacks; both directions have to agree on it.
// The weekday and workday tests get their serials from DateToSerial, so an error there shows up in
// them too.
TEST(Dates, DateToSerial) {
    // Months and days out of range roll over. Month 13 of 1900 is January 1901: 366 counted days
    // plus 1 gives 367. Day 0 of January 2024 is the last day of 2023, 45291.
    struct Case {
        i32 y, m, d, serial;
    } cases[] = {
        {1899, 12, 31, 0},    {1900, 1, 1, 1},         {1900, 2, 28, 59},  {1900, 2, 29, 60},     {1900, 3, 1, 61},
        {1900, 1, 60, 60},    {9999, 12, 31, 2958465}, {1900, 13, 1, 367}, {1900, 0, 1, -30},     {1899, 12, 30, -1},
        {2000, 2, 29, 36585}, {2024, 1, 0, 45291},     {1900, 1, 32, 32},  {2026, 12, 27, 46383},
    };
    for (const Case& c : cases) EXPECT_EQ(DateToSerial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
}

TEST(Dates, SerialToDate) {
    struct Case {
        i32 serial, y, m, d;
    } cases[] = {{0, 1899, 12, 31}, {-1, 1899, 12, 30}, {1, 1900, 1, 1},        {59, 1900, 2, 28},
                 {60, 1900, 2, 29}, {61, 1900, 3, 1},   {2958465, 9999, 12, 31}};
    for (const Case& c : cases) {
        i32 y, m, d;
        SerialToDate(c.serial, &y, &m, &d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d) << c.serial;
    }
}

TEST(Dates, RoundTripOverTheWholeRange) {
    for (i32 s = -5; s <= kMaxDateSerial; ++s) {
        i32 y, m, d;
        SerialToDate(s, &y, &m, &d);
        // An assert stops at the first bad serial; with nearly three million of them, a plain
        // expectation could flood the log.
        ASSERT_EQ(DateToSerial(y, m, d), s) << s;
    }
}

TEST(Dates, MonthsAndLeapYears) {
    // This function follows the real calendar, so it says 28 although the serials have a 29
    // February 1900.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    // A month outside 1 to 12 is answered as February: 28 days for 2001, 29 for the leap year
    // 2004.
    EXPECT_EQ(DaysInMonth(2001, 13), 28);
    EXPECT_EQ(DaysInMonth(2004, 0), 29);
    EXPECT_EQ(DaysInMonth(2001, 4), 30);
    EXPECT_EQ(IsLeapYear(2100), 0);
    EXPECT_EQ(IsLeapYear(2400), 1);
}

TEST(Dates, Weekdays) {
    // Monday is 0 and Sunday 6. The real day was a Monday, but serials before the extra 29
    // February come out one weekday early.
    EXPECT_EQ(WeekdayIndex(1), 6);                          // 1 Jan 1900 as the count has it
    EXPECT_EQ(WeekdayIndex(DateToSerial(2026, 12, 27)), 6); // a Sunday
    EXPECT_EQ(WeekdayIndex(DateToSerial(2024, 1, 1)), 0);   // a Monday
}

TEST(Dates, AddWorkdays) {
    const i32 fri = DateToSerial(2024, 1, 5), sat = fri + 1, sun = fri + 2, mon = fri + 3;
    const i32 wed = DateToSerial(2024, 1, 10);
    // A weekend start counts from the next working day in the direction of travel, while a step of
    // 0 stays on the Saturday. From Wednesday, -7 is one week back for five days, then two more to
    // Monday: 9 calendar days.
    struct Case {
        i32 from, n, to;
    } cases[] = {
        {fri, 1, mon},  {sat, 1, mon},  {sun, -1, fri},      {wed, 5, wed + 7},  {sat, 0, sat},
        {mon, -1, fri}, {sat, -1, fri}, {fri, 10, fri + 14}, {wed, -7, wed - 9}, {sun, 6, mon + 7},
    };
    for (const Case& c : cases) EXPECT_EQ(AddWorkdays(c.from, c.n), c.to) << c.from << "+" << c.n;
    // The closed form equals stepping one working day at a time.
    for (i32 start = wed; start < wed + 7; ++start)
        for (i32 n = -12; n <= 12; ++n) {
            // Steps one day at a time and counts down only on Monday to Friday. The starts cover
            // the seven weekdays, and 12 steps cross at least two weekends either way.
            i32 s = start, left = n < 0 ? -n : n;
            while (left > 0) {
                s += n > 0 ? 1 : -1;
                if (WeekdayIndex(s) < 5) --left;
            }
            EXPECT_EQ(AddWorkdays(start, n), s) << start << " " << n;
        }
}

TEST(Dates, DayFractionToHms) {
    // Whole days are dropped and the rest is rounded to the second before it is split. So 59.6
    // seconds carry into the next minute, and 0.99999999 becomes 86400 seconds, given as hour 24
    // and not as 0.
    struct Case {
        double v;
        i32 h, m, s;
    } cases[] = {{0.5, 12, 0, 0},        {0.99999999, 24, 0, 0},          {36526.75, 18, 0, 0},          {0.0, 0, 0, 0},
                 {1.0 / 86400, 0, 0, 1}, {0.5 + 59.4 / 86400, 12, 0, 59}, {0.5 + 59.6 / 86400, 12, 1, 0}};
    for (const Case& c : cases) {
        i32 h, m, s;
        DayFractionToHms(c.v, &h, &m, &s);
        EXPECT_EQ(h, c.h) << c.v;
        EXPECT_EQ(m, c.m) << c.v;
        EXPECT_EQ(s, c.s) << c.v;
    }
}
