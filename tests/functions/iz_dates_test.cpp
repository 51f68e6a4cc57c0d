/*
 * Checks how date and time functions split serial numbers, follow the workbook's date system and
 * number weekdays and weeks.
 */
#include "tests/functions/iz_fixture.h"

using DatesTest = IzFixture;

TEST_F(DatesTest, PartsOfSerials) {
    // Serial 60 is 29 February 1900, a day the real calendar lacks, so March starts at 61.
    // 0.999999 is under a tenth of a second short of midnight and rounds up to it, giving minute
    // and second 0.
    CheckAll({{u"=YEAR(60)", "1900"},
              {u"=MONTH(60)", "2"},
              {u"=YEAR(61.9)", "1900"},
              {u"=MONTH(61.9)", "3"},
              {u"=MINUTE(0.999999)", "0"},
              {u"=SECOND(0.999999)", "0"},
              {u"=SECOND(1.5)", "0"},
              {u"=MINUTE(1.5)", "0"},
              {u"=MINUTE(TIME(1,2,3))", "2"},
              {u"=SECOND(TIME(1,2,3))", "3"},
              {u"=TIME(12,30,0)", "0.520833333333333"},
              {u"=TIME(1.9,0,0)=TIME(1,0,0)", "TRUE"},
              {u"=TIME(25,0,0)", "1.04166666666667"},
              {u"=TIMEVALUE(\"18:00\")", "0.75"},
              {u"=TIMEVALUE(\"abc\")", "#VALUE!"},
              {u"=YEAR(NA())", "#N/A"}});
}

TEST_F(DatesTest, Date1904ShiftsArgumentsAndToday) {
    // Taken before the switch to 1904, whose serials run 1462 lower for the same day.
    std::string today1900 = Eval(u"=TODAY()");
    book->dateSystem = 1;
    EXPECT_EQ("1904", Eval(u"=YEAR(0)"));
    EXPECT_EQ(std::stod(today1900) - 1462, std::stod(Eval(u"=TODAY()")));
}

TEST_F(DatesTest, WeekdaysAndWeeks) {
    // 3 January 2021 is a Sunday: it opens week 2 when weeks start on Sunday, but by ISO rules it
    // still belongs to week 53 of 2020.
    CheckAll({{u"=WEEKDAY(1)", "1"},
              {u"=WEEKDAY(45000,3)", "2"},
              {u"=WEEKDAY(45000,4)", "#NUM!"},
              {u"=WEEKDAY(45000,0)", "#NUM!"},
              {u"=WEEKNUM(DATE(2021,1,3),1)", "2"},
              {u"=WEEKNUM(DATE(2021,1,3),21)", "53"},
              {u"=WEEKNUM(DATE(2021,1,3),0)", "53"},
              {u"=WEEKNUM(DATE(2021,1,3),3)", "#NUM!"},
              {u"=ISOWEEKNUM(DATE(2020,12,31))", "53"},
              {u"=ISOWEEKNUM(DATE(2024,12,30))", "1"},
              {u"=ISOWEEKNUM(DATE(2021,1,3))", "53"},
              {u"=YEARFRAC(DATE(2020,1,1),DATE(2021,7,1),1)=YEARFRAC(DATE(2021,7,1),DATE(2020,1,1),1)", "TRUE"},
              {u"=YEARFRAC(DATE(2020,1,1),DATE(2020,7,1))", "0.5"},
              {u"=YEARFRAC(1,2,5)", "#NUM!"}});
}
