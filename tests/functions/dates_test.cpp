/*
 * Checks the conversion between calendar dates and day serials, the arithmetic on both and the
 * parts of times, by comparing the text of evaluated formulas with expected text. Cases run in the
 * 1900 date system unless a test sets dateSystem to 1 first. DatesTest is an alias of the same
 * fixture class and only gives the later tests their own suite name.
 */
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, DateFunctions) {
    // Serial 60 stands for 29 February 1900, a day the real calendar lacks, so 1 March is 61.
    // Months and days out of range carry over: month 13 of 2020 is January 2021. "md" borrows the
    // length of the month before the end date, so 31 January to 1 March 2020 gives 1 - 31 + 29 =
    // -1.
    static const FormulaCase cases[] = {
        {u"=DATE(2020,1,1)", "43831"},
        {u"=DATE(99,1,1)", "36161"},
        {u"=DATE(1900,2,29)", "60"},
        {u"=DATE(1900,3,1)", "61"},
        {u"=DATE(2020,13,1)", "44197"},
        {u"=DATE(2020,1,0)", "43830"},
        {u"=DATE(2020,1,1.9)", "43831"},
        {u"=DATE(\"x\",1,1)", "#VALUE!"},
        {u"=DATEVALUE(\"1/1/2020\")", "43831"},
        {u"=DATEVALUE(\"1/1/2020 12:00\")", "43831"},
        {u"=DATEVALUE(\"nodate\")", "#VALUE!"},
        {u"=DATEVALUE(#N/A)", "#N/A"},
        {u"=DAY(60)", "29"},
        {u"=DAY(0)", "31"},
        {u"=DAYS(43831,43830)", "1"},
        {u"=DAYS(2958466,1)", "#NUM!"},
        {u"=DAYS(-1,0)", "#NUM!"},
        {u"=DAYS360(DATE(2021,1,31),DATE(2021,2,28))", "28"},
        {u"=DAYS360(DATE(2021,1,31),DATE(2021,2,28),TRUE)", "28"},
        {u"=DAYS360(DATE(2008,2,28),DATE(2008,3,31),FALSE)", "30"},
        {u"=DAYS360(DATE(2008,2,28),DATE(2008,3,31),TRUE)", "32"},
        {u"=DAYS360(1,2,#REF!)", "#REF!"},
        {u"=DAYS360(0,1E+300)", "2116659790"}, // the farthest serial: 64-bit day counts
        {u"=YEARFRAC(1E+300,0.5)", "5879610.52777778"},
        {u"=EDATE(DATE(2020,1,31),1)=DATE(2020,2,29)", "TRUE"},
        {u"=EDATE(DATE(2020,3,31),-1)=DATE(2020,2,29)", "TRUE"},
        {u"=EOMONTH(DATE(2020,1,15),1)=DATE(2020,2,29)", "TRUE"},
        {u"=EOMONTH(DATE(2020,1,15),-1)=DATE(2019,12,31)", "TRUE"},
        {u"=EOMONTH(10,1)", "59"},
        {u"=DATEDIF(DATE(2020,1,1),DATE(2020,12,31),\"y\")", "0"},
        {u"=DATEDIF(DATE(2020,1,1),DATE(2020,12,31),\"d\")", "365"},
        {u"=DATEDIF(DATE(2020,1,31),DATE(2020,3,1),\"md\")", "-1"},
        {u"=DATEDIF(DATE(2019,5,10),DATE(2021,3,9),\"m\")", "21"},
        {u"=DATEDIF(DATE(2019,5,10),DATE(2021,3,9),\"YM\")", "9"},
        {u"=DATEDIF(DATE(2019,5,10),DATE(2021,3,9),\"yd\")", "304"},
        {u"=DATEDIF(1,2,\"w\")", "#NUM!"},
        {u"=DATEDIF(2,1,\"d\")", "#NUM!"},
        {u"=HOUR(0.5)", "12"},
        {u"=HOUR(0.9999999)", "24"},
        {u"=HOUR(1.25)", "6"},
        {u"=HOUR(-0.25)", "-5"},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, DatesIn1904Workbook) {
    // Serial 0 becomes 1 January 1904, so serial 1 is 2 January and one month after serial 0 is
    // serial 31.
    book->dateSystem = 1;
    static const FormulaCase cases[] = {
        {u"=DATE(1904,1,2)", "1"},
        {u"=DAY(1)", "2"},
        {u"=EDATE(0,1)", "31"},
    };
    CHECK_CASES(cases);
}

} // namespace

using DatesTest = FunctionsTest;

TEST_F(DatesTest, PartsOfSerials) {
    // Dates cut the fraction, so 61.9 is still 1 March. Times go to the nearest second: 0.999999
    // of a day is 86399.9 seconds, which becomes midnight and leaves minute and second at 0.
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
    // Has to be read before the switch, since TODAY follows the workbook's date system. 1 January
    // 1904 is serial 1462 in the 1900 system (1 + 366 + 3 * 365) and 0 in the other, hence the
    // difference expected below.
    std::string today1900 = Eval(u"=TODAY()");
    book->dateSystem = 1;
    EXPECT_EQ("1904", Eval(u"=YEAR(0)"));
    EXPECT_EQ(std::stod(today1900) - 1462, std::stod(Eval(u"=TODAY()")));
}

TEST_F(DatesTest, WeekdaysAndWeeks) {
    // Serial 45000 is a Wednesday, which type 3 numbers 2 because Monday is 0. 3 January 2021 is a
    // Sunday: type 1 starts week 2 there, while the ISO rule of type 21 keeps it in week 53 of
    // 2020.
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
