#include "tests/functions/fixture.h"

using DepreciationTest = FunctionsTest;

TEST_F(DepreciationTest, StraightLineAndYearsDigits) {
    CheckAll({{u"=SLN(1000,100,0)", "#NUM!"},
              {u"=SLN(1000,100,9)", "100"},
              {u"=SYD(1000,100,0,1)", "#DIV/0!"},
              {u"=SYD(1000,100,-1,1)", "#DIV/0!"},
              {u"=SYD(1000,100,5,1)", "300"},
              {u"=SYD(1000,100,5,7)", "-60"},
              {u"=SLN(NA(),1,1)", "#N/A"}});
}

TEST_F(DepreciationTest, VariableDecliningBalance) {
    CheckAll({{u"=VDB(2400,300,10,1,1)", "0"},
              {u"=VDB(2400,300,10,2,1)", "#NUM!"},
              {u"=VDB(2400,300,10,0,1)", "480"},
              {u"=VDB(2400,300,10,1,2)", "384"},
              {u"=VDB(2400,300,10,0.5,1.5)", "432"},
              {u"=VDB(2400,300,10,0.2,0.7)", "240"},
              // No schedule depreciates below the salvage value: the whole life
              // and any run past it depreciate cost less salvage.
              {u"=VDB(2400,300,10,0,10)", "2100"},
              {u"=VDB(2400,300,10,0,12)", "2100"},
              {u"=ROUND(VDB(2400,300,10,9,10),9)", "22.1225472"},
              {u"=VDB(2400,300,10,0,10,2,TRUE)", "2100"},
              // The switch to the straight-line amount of the book value over the
              // life still to run: 3000, 2100, 1470, then 1215 twice.
              {u"=VDB(10000,1000,5,0,5,1.5)", "9000"},
              {u"=VDB(10000,1000,5,3,4,1.5)", "1215"},
              {u"=VDB(10000,1000,5,3.5,4.5,1.5)", "1215"},
              {u"=VDB(10000,1000,5,2.5,3,1.5)", "735"},
              {u"=VDB(10000,1000,5,3,4,1.5,TRUE)", "1029"},
              {u"=VDB(2400,300,10,6,7,2,TRUE)=DDB(2400,300,10,7)", "TRUE"},
              {u"=VDB(10000,1000,5,0,5,1.5,TRUE)", "8319.3"},
              // Values other programs document, all before any switch.
              {u"=ROUND(VDB(2400,300,10*365,0,1),2)", "1.32"},
              {u"=ROUND(VDB(2400,300,10*12,0,1),2)", "40"},
              {u"=ROUND(VDB(2400,300,10*12,6,18),2)", "396.31"},
              {u"=ROUND(VDB(2400,300,10*12,6,18,1.5),2)", "311.81"},
              {u"=ROUND(VDB(2400,300,10,0,0.875,1.5),2)", "315"},
              {u"=VDB(2400,300,10,0,1,2,\"x\")", "#VALUE!"},
              {u"=VDB(2400,300,0,0,1)", "#NUM!"},
              // A fractional end after whole periods: the whole periods come
              // first, each from the book value the ones before it leave.
              {u"=ROUND(VDB(2400,300,10,0,2.5),9)", "1017.6"},
              {u"=ROUND(VDB(2400,300,10,1.5,3.7),9)", "671.232"},
              {u"=ROUND(VDB(2400,300,10.5,0,10.5),9)", "2100"},
              {u"=ROUND(VDB(2400,300,10,0,3)-(DDB(2400,300,10,1)+DDB(2400,300,10,2)+DDB(2400,300,10,3)),9)", "0"}});
}

// A life that is no whole number ends in a short period; over the whole life
// the schedule still reaches the salvage value, and a part of the short
// period counts by the share of it that it covers.
TEST_F(DepreciationTest, AFractionalLifeReachesTheSalvageValue) {
    CheckAll({{u"=ROUND(VDB(5000,0,7.3,0,7.3),9)", "5000"},
              {u"=ROUND(VDB(2400,300,10.5,0,10.5,1.5),9)", "2100"},
              {u"=ROUND(VDB(5000,0,7.3,0,8),9)", "5000"},
              {u"=ROUND(VDB(5000,0,7.3,0,7)+VDB(5000,0,7.3,7,7.3),9)", "5000"},
              {u"=ROUND(VDB(5000,0,7.3,7,7.15)*2-VDB(5000,0,7.3,7,7.3),9)", "0"},
              {u"=ROUND(VDB(5000,0,7.3,6.5,7.3)-(VDB(5000,0,7.3,6.5,7)+VDB(5000,0,7.3,7,7.3)),9)", "0"},
              {u"=VDB(5000,0,7.3,7.3,8)", "0"},
              // Without the switch the short period takes its share of a
              // whole period's declining balance.
              {u"=ROUND(VDB(5000,0,7.3,7,7.3,2,TRUE)-0.3*2/7.3*(5000-VDB(5000,0,7.3,0,7,2,TRUE)),9)", "0"},
              {u"=ROUND(VDB(5000,0,7.3,7,8,2,TRUE)-VDB(5000,0,7.3,7,7.3,2,TRUE),9)", "0"}});
}

// Part periods of a fractional life, as two other spreadsheet programs
// give them (to ten decimals).
TEST_F(DepreciationTest, PartPeriodsOfAFractionalLifeAsPeersGiveThem) {
    CheckAll({{u"=ROUND(VDB(5000,0,7.3,7,7.15),10)", "63.1479652688"},
              {u"=ROUND(VDB(5000,0,7.3,7,7.3),10)", "126.2959305376"},
              {u"=ROUND(VDB(5000,0,7.3,6,7.3),10)", "547.2823656631"},
              {u"=ROUND(VDB(5000,0,7.3,0,1),10)", "1369.8630136986"},
              {u"=ROUND(VDB(5000,0,7.3,3.5,5.2),10)", "767.3073515683"},
              {u"=ROUND(VDB(2400,300,10.5,10,10.5,1.5),10)", "72.4185217611"},
              {u"=ROUND(VDB(2400,300,10.5,0,10.5,1.5,TRUE),10)", "1922.9557538028"},
              {u"=ROUND(VDB(2400,300,10.5,9.5,10.5,2),10)", "29.1628184655"},
              {u"=ROUND(VDB(1000,100,5.5,0,5.5),10)", "900"},
              {u"=ROUND(VDB(1000,100,5.5,5,5.5,2,TRUE),10)", "2.1791233833"},
              {u"=ROUND(VDB(2400,300,10,6,10,2),10)", "329.1456"}});
}

TEST_F(DepreciationTest, Octal) {
    PutText(0, 0, u"7777777777");
    CheckAll({{u"=OCT2DEC(A1)", "-1"},
              {u"=OCT2DEC(\"4000000000\")", "-536870912"},
              {u"=OCT2DEC(B9)", "0"},
              {u"=OCT2DEC(\"8\")", "#NUM!"},
              {u"=OCT2DEC(\"-1\")", "#NUM!"},
              {u"=OCT2DEC(17)", "15"},
              {u"=OCT2DEC(\"12345670123\")", "#NUM!"},
              {u"=OCT2BIN(A1)", "\"1111111111\""},
              {u"=OCT2BIN(\"1000\")", "#NUM!"},
              {u"=OCT2BIN(\"3\",3)", "\"011\""},
              {u"=OCT2BIN(\"7\",2)", "#NUM!"},
              {u"=OCT2BIN(A1,3)", "\"1111111111\""},
              {u"=OCT2BIN(\"3\",0)", "#NUM!"},
              {u"=OCT2BIN(\"3\",2.9)", "\"11\""},
              {u"=OCT2HEX(A1)", "\"FFFFFFFFFF\""},
              {u"=OCT2HEX(\"100\",4)", "\"0040\""}});
}
