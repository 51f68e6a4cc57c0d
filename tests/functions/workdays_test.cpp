/*
 * Evaluates working-day formulas through the fixture's CheckAll and compares each result with the
 * expected text. The plain and INTL forms run over the same few dates, so that where they differ
 * stands out. Holidays come as constants, arrays or cells; cells must be filled, and the date
 * system set, before CheckAll runs.
 */
#include "tests/functions/fixture.h"

// 45292 is Monday 1 January 2024; 45296 the Friday, 45297 and 45298 the
// weekend, 45299 the next Monday.
using WorkdaysTest = FunctionsTest;

TEST_F(WorkdaysTest, NetworkdaysCountsMondayToFriday) {
    // Both ends count, and a start after the end gives the same count negated. A holiday on a
    // weekend takes nothing off, but a working day listed twice is taken off twice: 5 - 2 = 3.
    CheckAll({{u"=NETWORKDAYS(45292,45296)", "5"},
              {u"=NETWORKDAYS(45296,45299)", "2"},
              {u"=NETWORKDAYS(45299,45296)", "-2"},
              {u"=NETWORKDAYS(45297,45298)", "0"},
              {u"=NETWORKDAYS(45297,45305)", "5"},
              {u"=NETWORKDAYS(-1,5)", "#NUM!"},
              {u"=NETWORKDAYS(NA(),5)", "#N/A"},
              {u"=NETWORKDAYS(45292,\"x\")", "#VALUE!"},
              {u"=ISNUMBER(NETWORKDAYS(45292,3000000))", "TRUE"},
              {u"=NETWORKDAYS(45292,45296,{45293,45293})", "3"},
              {u"=NETWORKDAYS(45292,45298,45297)", "5"},
              {u"=NETWORKDAYS(45292,45296,\"x\")", "#VALUE!"},
              {u"=NETWORKDAYS(45292,45296,TRUE)", "#VALUE!"},
              {u"=NETWORKDAYS(45292,45296,NA())", "#N/A"},
              {u"=NETWORKDAYS(45292,45296,{45293,#DIV/0!})", "#DIV/0!"}});
}

TEST_F(WorkdaysTest, NetworkdaysIntlUsesTheWeekendMask) {
    // The mask runs from Monday and 1 marks a day off, so "1000000" leaves 6 of the seven days; it
    // must be seven characters of 0 or 1. Unlike the plain form, a repeated holiday counts once (5
    // - 1 = 4) and an end past the last date is #NUM!.
    CheckAll({{u"=NETWORKDAYS.INTL(45292,45296)", "5"},
              {u"=NETWORKDAYS.INTL(45299,45296)", "-2"},
              {u"=NETWORKDAYS.INTL(45292,45298,11)", "6"},
              {u"=NETWORKDAYS.INTL(45292,45298,\"1000000\")", "6"},
              {u"=NETWORKDAYS.INTL(45292,45296,\"1111111\")", "0"},
              {u"=NETWORKDAYS.INTL(45292,45296,1,{45293,45293})", "4"},
              {u"=NETWORKDAYS.INTL(45292,45296,8)", "#NUM!"},
              {u"=NETWORKDAYS.INTL(45292,45296,\"000001\")", "#VALUE!"},
              {u"=NETWORKDAYS.INTL(45292,45296,\"0000012\")", "#VALUE!"},
              {u"=NETWORKDAYS.INTL(45292,45296,TRUE)", "#VALUE!"},
              {u"=NETWORKDAYS.INTL(45292,3000000)", "#NUM!"},
              {u"=NETWORKDAYS.INTL(-1,5)", "#NUM!"}});
}

TEST_F(WorkdaysTest, WorkdayStepsOverWeekendsAndHolidays) {
    // Zero days returns the start even on a Saturday. Going back from 45300, the holiday 45299 and
    // the weekend are passed over, giving 45296.
    CheckAll({{u"=WORKDAY(45296,1)", "45299"},
              {u"=WORKDAY(45297,1)", "45299"},
              {u"=WORKDAY(45297,-1)", "45296"},
              {u"=WORKDAY(45297,0)", "45297"},
              {u"=WORKDAY(45292,10)", "45306"},
              {u"=WORKDAY(45296,1,{45299,45300})", "45301"},
              {u"=WORKDAY(45300,-1,{45299,45299})", "45296"},
              {u"=WORKDAY(45296,1,45297)", "45299"},
              {u"=WORKDAY(45296,1,\"x\")", "#VALUE!"},
              {u"=WORKDAY(45296,1e12)", "#NUM!"},
              {u"=WORKDAY(NA(),1)", "#N/A"}});
}

TEST_F(WorkdaysTest, WorkdayIntl) {
    // An all-ones mask is an error here, though NETWORKDAYS.INTL gives 0 for it: no step could
    // ever land. 2958465 is 31 December 9999, so one more day leaves the date range.
    CheckAll({{u"=WORKDAY.INTL(45296,1)", "45299"},
              {u"=WORKDAY.INTL(45296,0)", "45296"},
              {u"=WORKDAY.INTL(45297,1,11)", "45299"},
              {u"=WORKDAY.INTL(45296,1,1,{45299,45300})", "45301"},
              {u"=WORKDAY.INTL(45292,1,\"1111111\")", "#VALUE!"},
              {u"=WORKDAY.INTL(45292,1,18)", "#NUM!"},
              {u"=WORKDAY.INTL(2958465,1)", "#NUM!"},
              {u"=WORKDAY.INTL(-1,1)", "#NUM!"}});
}

TEST_F(WorkdaysTest, HolidaysFromCells) {
    // A2 stays empty between the two holidays and must not count as one.
    Put(0, 0, 45293);
    Put(2, 0, 45294);
    CheckAll({{u"=NETWORKDAYS(45292,45296,A1:A3)", "3"},
              {u"=NETWORKDAYS(45292,45296,A1:A100)", "3"},
              {u"=NETWORKDAYS.INTL(45292,45296,1,A1:A3)", "3"},
              {u"=WORKDAY(45292,1,A1:A3)", "45295"},
              {u"=NETWORKDAYS(45292,45296,(A1,A3))", "#VALUE!"}});
}

// The weekend argument and a single holiday given by a cell reach the mask
// forms as values.
TEST_F(WorkdaysTest, IntlWeekendAndHolidayFromCells) {
    Put(0, 1, 11);
    Put(1, 1, 45293);
    // The mask has to be text: as a number it would be 11, the Sunday-only weekend.
    PutText(2, 1, u"0000011");
    CheckAll({{u"=NETWORKDAYS.INTL(45292,45298,B1)", "6"},
              {u"=NETWORKDAYS.INTL(45292,45296,B3,B2)", "4"},
              {u"=NETWORKDAYS.INTL(45292,45296,1,B2)", "4"},
              {u"=WORKDAY.INTL(45297,1,B1)", "45299"},
              {u"=WORKDAY.INTL(45292,1,B3,B2)", "45294"},
              {u"=WORKDAY.INTL(45292,1,1,B2:B2)", "45294"}});
}

// The start date is never counted, whether it is a working day, a weekend
// day or a holiday: a holiday on the start moves nothing.
TEST_F(WorkdaysTest, HolidayOnTheStartDate) {
    // With 45292 and 45293 as holidays, five days run 45294, 45295, 45296, 45299, 45300.
    CheckAll({{u"=WORKDAY.INTL(42541,1,1,42541)", "42542"},
              {u"=WORKDAY(42541,1,42541)", "42542"},
              {u"=WORKDAY.INTL(45292,1,1,45292)", "45293"},
              {u"=WORKDAY.INTL(45292,5,1,{45292,45293})", "45300"},
              {u"=WORKDAY.INTL(45299,-1,1,45299)", "45296"},
              {u"=WORKDAY.INTL(45299,-1,1,{45299,45296})", "45295"},
              {u"=WORKDAY.INTL(45297,1,1,45297)", "45299"},
              {u"=WORKDAY.INTL(45292,1,\"0111111\",45292)", "45299"}});
}

TEST_F(WorkdaysTest, Date1904ShiftsDates) {
    // Serials 1 and 2 are then the weekend and 3 the Monday, so 0 to 3 holds two working days.
    book->dateSystem = 1;
    // Serial 0 of the 1904 system is Friday 1 January 1904.
    CheckAll({{u"=WORKDAY(0,1)", "3"},
              {u"=WORKDAY.INTL(0,1)", "3"},
              {u"=NETWORKDAYS(0,3)", "2"},
              {u"=NETWORKDAYS(0,3,3)", "1"},
              {u"=NETWORKDAYS.INTL(0,3,1,3)", "1"}});
}
