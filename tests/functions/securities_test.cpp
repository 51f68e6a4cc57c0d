#include "tests/functions/fixture.h"

namespace {

using SecuritiesTest = FunctionsTest;

TEST_F(SecuritiesTest, CouponSecurities) {
    CheckAll({
        {u"=ROUND(PRICE(DATE(2008,2,15),DATE(2017,11,15),0.0575,0.065,100,2,0),6)", "94.634362"},
        {u"=ROUND(YIELD(DATE(2008,2,15),DATE(2016,11,15),0.0575,95.04287,100,2,0),6)", "0.065"},
        // The price the search starts from and the yield it finds agree.
        {u"=ROUND(YIELD(DATE(2010,1,1),DATE(2020,1,1),0.05,PRICE(DATE(2010,1,1),DATE(2020,1,1),0.05,0.07,100,4,1),"
         u"100,4,1),9)",
         "0.07"},
        {u"=ROUND(MDURATION(DATE(2008,1,1),DATE(2016,1,1),0.08,0.09,2,1),5)", "5.73567"},
        {u"=MDURATION(DATE(2008,1,1),DATE(2016,1,1),0.08,0.09,2,1)=DURATION(DATE(2008,1,1),DATE(2016,1,1),0.08,0.09,2,"
         u"1)"
         u"/(1+0.09/2)",
         "TRUE"},
        // A zero coupon is priced; settlement after maturity is computed.
        {u"=ROUND(PRICE(DATE(2010,1,1),DATE(2012,1,1),0,0.05,100,1),6)", "90.702948"},
        {u"=ISNUMBER(PRICE(DATE(2012,1,1),DATE(2010,1,1),0.05,0.05,100,2))", "TRUE"},
        {u"=PRICE(DATE(2010,1,1),DATE(2012,1,1),0.05,0.05,100,2,4.9)=PRICE(DATE(2010,1,1),DATE(2012,1,1),0.05,0.05,100,"
         u"2,4)",
         "TRUE"},
        {u"=PRICE(DATE(2010,1,1),DATE(2012,1,1),0.05,0.05,100,3)", "#NUM!"},
        {u"=PRICE(DATE(2010,1,1),DATE(2012,1,1),-0.05,0.05,100,2)", "#NUM!"},
        {u"=PRICE(DATE(2010,1,1),DATE(2012,1,1),0.05,-0.05,100,2)", "#NUM!"},
        {u"=PRICE(DATE(2010,1,1),DATE(2012,1,1),0.05,0.05,0,2)", "#NUM!"},
        {u"=PRICE(DATE(2010,1,1),DATE(2012,1,1),0.05,0.05,100,2,\"x\")", "#VALUE!"},
        {u"=PRICE(#N/A,DATE(2012,1,1),#DIV/0!,0.05,100,2)", "#N/A"},
        {u"=YIELD(DATE(2010,1,1),DATE(2012,1,1),0.05,98,100,2,5)", "#NUM!"},
        {u"=YIELD(DATE(2010,1,1),DATE(2012,1,1),0.05,0,100,2)", "#NUM!"},
        {u"=YIELD(DATE(2010,1,1),DATE(2012,1,1),0.05,1E-300,100,2)", "#NUM!"},
        {u"=MDURATION(DATE(2008,1,1),DATE(2016,1,1),0.08,0.09,3,1)", "#NUM!"},
        {u"=MDURATION(DATE(2016,1,1),DATE(2008,1,1),0.08,0.09,2,1)", "#NUM!"},
        {u"=MDURATION(DATE(2008,1,1),DATE(2016,1,1),0.08,#REF!,2,1)", "#REF!"},
        // Dates far outside the calendar have no coupon dates to walk.
        {u"=PRICE(-2E9,2E9,0.05,0.05,100,1)", "#NUM!"},
        {u"=YIELD(-2E9,2E9,0.05,98,100,1)", "#NUM!"},
        {u"=MDURATION(-2E9,2E9,0.05,0.05,1)", "#NUM!"},
    });
}

TEST_F(SecuritiesTest, YieldOfTheLastCoupon) {
    // One coupon left: simple interest on the days to maturity, with no
    // search (30/360: A = 44, E = 180, DSR = 136).
    CheckAll({{u"=ROUND(YIELD(DATE(2010,2,15),DATE(2010,7,1),0.06,99,100,2,0),9)", "0.086701793"}});
}

TEST_F(SecuritiesTest, DiscountedAndAtMaturity) {
    CheckAll({
        {u"=ROUND(PRICEDISC(DATE(2008,2,16),DATE(2008,3,1),0.0525,100,2),5)", "99.79583"},
        {u"=ROUND(YIELDDISC(DATE(2008,2,16),DATE(2008,3,1),99.795,100,2),6)", "0.052823"},
        {u"=ROUND(INTRATE(DATE(2008,2,15),DATE(2008,5,15),1000000,1014420,2),6)", "0.05768"},
        {u"=ROUND(RECEIVED(DATE(2008,2,15),DATE(2008,5,15),1000000,0.0575,2),3)", "1014584.654"},
        {u"=ROUND(PRICEMAT(DATE(2008,2,15),DATE(2008,4,13),DATE(2007,11,11),0.061,0.061,0),6)", "99.984499"},
        {u"=ROUND(YIELDMAT(DATE(2008,3,15),DATE(2008,11,3),DATE(2007,11,8),0.0625,100.0123,0),6)", "0.060954"},
        // Reversed dates are computed.
        {u"=ROUND(PRICEDISC(DATE(2011,1,1),DATE(2010,1,1),0.05,100,3),6)", "105"},
        {u"=PRICEDISC(DATE(2010,1,1),DATE(2011,1,1),0,100)", "#NUM!"},
        {u"=PRICEDISC(DATE(2010,1,1),DATE(2011,1,1),0.05,100,5)", "#NUM!"},
        {u"=YIELDDISC(DATE(2010,1,1),DATE(2010,1,1),99,100)", "#NUM!"},
        {u"=INTRATE(DATE(2010,1,1),DATE(2010,1,1),99,100)", "#DIV/0!"},
        {u"=INTRATE(DATE(2010,1,1),DATE(2011,1,1),0,100)", "#NUM!"},
        {u"=RECEIVED(DATE(2010,1,1),DATE(2011,1,1),100,0)", "#NUM!"},
        {u"=RECEIVED(DATE(2010,1,1),DATE(2011,1,1),100,1,0)", "#NUM!"},
        {u"=PRICEMAT(DATE(2010,1,1),DATE(2011,1,1),DATE(2009,1,1),0,0.05)", "#NUM!"},
        {u"=PRICEMAT(DATE(2010,1,1),DATE(2011,1,1),DATE(2009,1,1),0.05,0)", "#NUM!"},
        {u"=ROUND(YIELDMAT(DATE(2010,1,1),DATE(2011,1,1),DATE(2009,1,1),0,100),9)", "0"},
        {u"=YIELDMAT(DATE(2011,1,1),DATE(2011,1,1),DATE(2009,1,1),0.05,100)", "#NUM!"},
        {u"=YIELDMAT(DATE(2012,1,1),DATE(2011,1,1),DATE(2009,1,1),0.05,100)", "#NUM!"},
        {u"=YIELDMAT(DATE(2010,1,1),DATE(2011,1,1),DATE(2009,1,1),0.05,0)", "#NUM!"},
        {u"=YIELDDISC(DATE(2010,1,1),DATE(2011,1,1),\"x\",100)", "#VALUE!"},
        // Serials outside the calendar are no dates.
        {u"=PRICEDISC(-2E9,2E9,0.05,100,1)", "#NUM!"},
        {u"=INTRATE(1,3E9,99,100)", "#NUM!"},
        {u"=PRICEMAT(-2E9,2E9,-2.1E9,0.05,0.05,1)", "#NUM!"},
        {u"=YIELDMAT(-2E9,2E9,-2.1E9,0.05,100,1)", "#NUM!"},
    });
}

TEST_F(SecuritiesTest, DatesOfA1904Workbook) {
    // Serials 0 and 366 are 1 January 1904 and 1905: actual/actual sees the
    // leap year, so the year fraction is exactly 1.
    book->dateSystem = 1;
    CheckAll({
        {u"=PRICEDISC(0,366,0.05,100,1)", "95"},
        {u"=ROUND(PRICE(DATE(2008,2,15),DATE(2017,11,15),0.0575,0.065,100,2,0),6)", "94.634362"},
        {u"=TBILLPRICE(0,90,0.05)", "98.75"},
    });
    book->dateSystem = 0;
    EXPECT_NE("95", Eval(u"=PRICEDISC(0,366,0.05,100,1)", 0, 10));
}

TEST_F(SecuritiesTest, OddPeriods) {
    CheckAll({
        {u"=ROUND(ODDFPRICE(DATE(2008,11,11),DATE(2021,3,1),DATE(2008,10,15),DATE(2009,3,1),0.0785,0.0625,100,2,1),6)",
         "113.597717"},
        {u"=ROUND(ODDFYIELD(DATE(2008,11,11),DATE(2021,3,1),DATE(2008,10,15),DATE(2009,3,1),0.0575,84.5,100,2,0),4)",
         "0.0772"},
        {u"=ROUND(ODDLPRICE(DATE(2008,2,7),DATE(2008,6,15),DATE(2007,10,15),0.0375,0.0405,100,2,0),5)", "99.87829"},
        {u"=ROUND(ODDLYIELD(DATE(2008,4,20),DATE(2008,6,15),DATE(2007,12,24),0.0375,99.875,100,2,0),6)", "0.045192"},
        // The first coupon on or before settlement, the last on or after it.
        {u"=ODDFPRICE(DATE(2009,3,1),DATE(2021,3,1),DATE(2008,10,15),DATE(2009,3,1),0.0785,0.0625,100,2,1)", "#NUM!"},
        {u"=ODDFPRICE(DATE(2008,11,11),DATE(2021,3,1),DATE(2008,11,11),DATE(2009,3,1),0.0785,0.0625,100,2,1)", "#NUM!"},
        {u"=ODDFPRICE(DATE(2008,11,11),DATE(2009,3,1),DATE(2008,10,15),DATE(2009,3,1),0.0785,0.0625,100,2,1)", "#NUM!"},
        {u"=ODDFPRICE(DATE(2008,11,11),DATE(2021,3,1),DATE(2008,10,15),DATE(2009,3,1),0.0785,0.0625,100,3,1)", "#NUM!"},
        {u"=ODDFYIELD(DATE(2008,11,11),DATE(2021,3,1),DATE(2008,10,15),DATE(2009,3,1),0.0575,0,100,2,0)", "#NUM!"},
        {u"=ODDLPRICE(DATE(2008,2,7),DATE(2008,6,15),DATE(2008,2,7),0.0375,0.0405,100,2,0)", "#NUM!"},
        {u"=ODDLPRICE(DATE(2008,6,15),DATE(2008,6,15),DATE(2007,10,15),0.0375,0.0405,100,2,0)", "#NUM!"},
        {u"=ODDLPRICE(DATE(2008,2,7),DATE(2008,6,15),DATE(2007,10,15),-0.01,0.0405,100,2,0)", "#NUM!"},
        {u"=ODDLYIELD(DATE(2008,4,20),DATE(2008,6,15),DATE(2007,12,24),0.0375,0,100,2,0)", "#NUM!"},
        {u"=ODDLYIELD(DATE(2008,4,20),DATE(2008,6,15),DATE(2007,12,24),0.0375,99.875,100,2,7)", "#NUM!"},
        {u"=ODDLYIELD(-2E9,2E9,-2.1E9,0.0375,99.875,100,2,0)", "#NUM!"},
    });
}

TEST_F(SecuritiesTest, TreasuryBills) {
    CheckAll({
        {u"=TBILLPRICE(40000,40090,0.05)", "98.75"},
        {u"=ROUND(TBILLPRICE(DATE(2008,3,31),DATE(2008,6,1),0.09),6)", "98.45"},
        {u"=ROUND(TBILLEQ(DATE(2008,3,31),DATE(2008,6,1),0.0914),6)", "0.094151"},
        {u"=ROUND(TBILLYIELD(DATE(2008,3,31),DATE(2008,6,1),98.45),6)", "0.091417"},
        {u"=TBILLPRICE(40000.9,40090.2,0.05)", "98.75"},
        {u"=TBILLYIELD(40000,40000,98)", "#NUM!"},
        {u"=TBILLYIELD(40000,40090,0)", "#NUM!"},
        {u"=TBILLEQ(40000,47200,0.05)", "#DIV/0!"},
        {u"=TBILLEQ(40000,40090,0)", "#NUM!"},
        {u"=TBILLPRICE(40000,40090,-0.05)", "#NUM!"},
        {u"=TBILLPRICE(40000,40090,#N/A)", "#N/A"},
    });
}

} // namespace
