/*
 * Evaluates the date functions as serial day numbers, first in the default date system and then in
 * the one starting in 1904. Some cases compare against DATE inside the formula and so give TRUE,
 * which keeps raw serials out of the table.
 */
#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, DateFunctions) {
    // Serial 60 is 29 February 1900, a day that never existed, so 1 March is 61. Months and days
    // out of range carry over: month 13 is the next January, day 0 the last day of the month
    // before. From 10 May 2019 to 9 March 2021 is 21 full months, as day 9 falls short of day 10,
    // and "YM" leaves 21 - 12 = 9.
    static const AhCase cases[] = {
        {u"=DATE(2020,1,1)", "43831"},   {u"=DATE(99,1,1)", "36161"},    {u"=DATE(1900,2,29)", "60"},
        {u"=DATE(1900,3,1)", "61"},      {u"=DATE(2020,13,1)", "44197"}, {u"=DATE(2020,1,0)", "43830"},
        {u"=DATE(2020,1,1.9)", "43831"}, {u"=DATE(\"x\",1,1)", "#VALUE!"},
        {u"=DATEVALUE(\"1/1/2020\")", "43831"}, {u"=DATEVALUE(\"1/1/2020 12:00\")", "43831"},
        {u"=DATEVALUE(\"nodate\")", "#VALUE!"}, {u"=DATEVALUE(#N/A)", "#N/A"},
        {u"=DAY(60)", "29"},             {u"=DAY(0)", "31"},
        {u"=DAYS(43831,43830)", "1"},    {u"=DAYS(2958466,1)", "#NUM!"}, {u"=DAYS(-1,0)", "#NUM!"},
        {u"=DAYS360(DATE(2021,1,31),DATE(2021,2,28))", "28"},
        {u"=DAYS360(DATE(2021,1,31),DATE(2021,2,28),TRUE)", "28"},
        {u"=DAYS360(DATE(2008,2,28),DATE(2008,3,31),FALSE)", "30"},
        {u"=DAYS360(DATE(2008,2,28),DATE(2008,3,31),TRUE)", "32"},
        {u"=DAYS360(1,2,#REF!)", "#REF!"},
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
        {u"=DATEDIF(1,2,\"w\")", "#NUM!"},  {u"=DATEDIF(2,1,\"d\")", "#NUM!"},
        {u"=HOUR(0.5)", "12"},           {u"=HOUR(0.9999999)", "24"},    {u"=HOUR(1.25)", "6"},
        {u"=HOUR(-0.25)", "-5"},
    };
    AH_CHECK(cases);
}

TEST_F(AhFunctionsTest, DatesIn1904Workbook) {
    // Serial 0 is now 1 January 1904, so serial 1 falls on the 2nd and one month after 0 is 31.
    book->dateSystem = 1;
    static const AhCase cases[] = {
        {u"=DATE(1904,1,2)", "1"},
        {u"=DAY(1)", "2"},
        {u"=EDATE(0,1)", "31"},
    };
    AH_CHECK(cases);
}

}  // namespace
