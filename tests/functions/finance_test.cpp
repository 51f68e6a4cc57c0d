/*
 * Runs the financial functions through the evaluator in two ways. Results that print exactly, and
 * the errors for bad arguments, are compared as text, while results with long fractions are parsed
 * back to a number and compared within a tolerance given per case. Both evaluate for a cell at row
 * 20, column 20, clear of the cells the formulas read.
 */
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, FinancialChecksAndExactValues) {
    Put(0, 0, 0.1); // A1
    // FVSCHEDULE(1,A1:A3) takes the empty A2 as a rate of zero: 1 * 1.1 * 1 * 1.2 = 1.32. TRUE or
    // text among the rates gives #VALUE! instead.
    Put(2, 0, 0.2); // A3, A2 empty
    // Some results can be worked by hand. ACCRINTM leaves out the par value, which then counts as
    // 1000: 1000 * 0.1 * 365/365 = 100. COUPDAYBS counts 15 November to 25 January: 15 + 31 + 25 =
    // 71. DOLLARDE reads the 02 of 1.02 as sixteenths: 1 + 2/16 = 1.125.
    static const FormulaCase cases[] = {
        {u"=ACCRINTM(40000,40365,0.1,,3)", "100"},
        {u"=ACCRINTM(40000,40000,0.1)", "#NUM!"},
        {u"=ACCRINTM(40000,40365,0)", "#NUM!"},
        {u"=ACCRINT(39508,39691,39569,0.1,1000,3,0)", "#NUM!"},
        {u"=ACCRINT(39508,39691,39569,0.1,1000,2,5)", "#NUM!"},
        {u"=ACCRINT(39508,39691,39569,0.1,1000,2,0,TRUE)=ACCRINT(39508,39691,39569,0.1,1000,2,0)", "TRUE"},
        {u"=ACCRINT(39508,39691,39569,0.1,1000,2,0,#N/A)", "#N/A"},
        {u"=COUPNUM(DATE(2007,1,25),DATE(2008,11,15),2)", "4"},
        {u"=COUPPCD(DATE(2007,1,25),DATE(2008,11,15),2)=DATE(2006,11,15)", "TRUE"},
        {u"=COUPNCD(DATE(2007,1,25),DATE(2008,11,15),2)=DATE(2007,5,15)", "TRUE"},
        {u"=COUPDAYBS(DATE(2007,1,25),DATE(2008,11,15),2,1)", "71"},
        {u"=COUPDAYS(DATE(2007,1,25),DATE(2008,11,15),12)", "#NUM!"},
        {u"=COUPDAYSNC(DATE(2007,1,25),DATE(2008,11,15),12)", "#NUM!"},
        {u"=COUPNCD(DATE(2007,1,25),DATE(2008,11,15),2,5)", "#NUM!"},
        {u"=CUMIPMT(0.09/12,360,125000,24,13,0)", "0"},
        {u"=DB(1,0,0,1)", "#NUM!"},
        {u"=DDB(2400,300,120,1)", "40"},
        {u"=DDB(2400,300,0,1)", "#NUM!"},
        {u"=DISC(1,2,0,100)", "#NUM!"},
        // Dates outside the calendar have no day counts.
        {u"=COUPDAYBS(-3E9,DATE(2008,11,15),2,1)", "#NUM!"},
        {u"=COUPDAYSNC(DATE(2007,1,25),4E9,2,0)", "#NUM!"},
        {u"=DISC(-2E9,2E9,97,100)", "#NUM!"},
        {u"=ACCRINTM(-2E9,2E9,0.1)", "#NUM!"},
        {u"=DURATION(1,3E6,0.1,0.05,2)", "#NUM!"},
        {u"=AMORLINC(2400,-2E9,2E9,300,1,0.15,1)", "#NUM!"},
        {u"=DOLLARDE(1.02,16)", "1.125"},
        {u"=DOLLARFR(1.125,16)", "1.02"},
        {u"=DOLLARDE(1.1,0)", "#NUM!"},
        {u"=DOLLARDE(-1.02,16)", "-1.125"},
        {u"=DURATION(DATE(2008,1,1),DATE(2010,1,1),0,0.05,2)", "2"},
        {u"=DURATION(40000,40000,0.1,0.05,2)", "#NUM!"},
        {u"=EFFECT(0.05,0.5)", "#NUM!"},
        {u"=FVSCHEDULE(1,0.1)", "1.1"},
        {u"=FVSCHEDULE(1,TRUE)", "#VALUE!"},
        {u"=FVSCHEDULE(1,{0.1,\"x\"})", "#VALUE!"},
        {u"=FVSCHEDULE(1,A1:A3)", "1.32"},
        {u"=FVSCHEDULE(1,{0.1,#DIV/0!})", "#DIV/0!"},
        {u"=AMORLINC(2400,DATE(2008,8,19),DATE(2008,12,31),300,1,0.15,1)", "360"},
        {u"=AMORDEGRC(2400,DATE(2008,8,19),DATE(2008,12,31),300,1,0.15,1)", "776"},
        {u"=AMORLINC(2400,1,2,300,1,0.15,2)", "#NUM!"},
        {u"=AMORDEGRC(0,1,2,300,1,0.15,1)", "#NUM!"},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, FinancialApproximateValues) {
    auto near = [&](const char16_t* f, double v, double tol) {
        std::string s = Eval(f, 20, 20);
        EXPECT_NEAR(v, atof(s.c_str()), tol) << U8(f) << " gave " << s;
    };
    near(u"=CUMIPMT(0.09/12,360,125000,13,24,0)", -11135.23, 0.01);
    near(u"=CUMPRINC(0.09/12,360,125000,13,24,0)", -934.11, 0.01);
    // Payments at the start of each period.
    near(u"=IPMT(0.1,1,3,8000,0,1)", 0, 1e-12);
    near(u"=IPMT(0.1,3,3,8000,0,1)", -265.86, 0.01);
    // The first payment falls before any interest has built up, so the whole payment of 2924.47 is
    // principal.
    near(u"=PPMT(0.1,1,3,8000,0,1)", -2924.47, 0.01);
    near(u"=CUMPRINC(0.09/12,360,125000,1,12,1)", -1778.16, 0.01);
    near(u"=CUMIPMT(0.09/12,360,125000,1,12,1)", -10201.33, 0.01);
    near(u"=EFFECT(0.0525,4)", 0.053543, 1e-6);
    near(u"=FVSCHEDULE(1,{0.09,0.11,0.1})", 1.33089, 1e-9);
    near(u"=FV(0.06/12,10,-200,-500,1)", 2581.40, 0.01);
    near(u"=AMORLINC(2400,DATE(2008,8,19),DATE(2008,12,31),300,0,0.15,1)", 131.80, 0.01);
    // Basis 4 counts 180 of 360 days, so (100 - 97.975) / 100 / 0.5 = 0.0405.
    near(u"=DISC(DATE(2007,1,1),DATE(2007,7,1),97.975,100,4)", 0.0405, 1e-12);
    const double db[] = {186083.33, 259639.42, 176814.44, 120410.64, 81999.64, 55841.76, 15845.10};
    // A first year of 7 months spreads a life of 6 years over 7 periods, the last one covering the
    // remaining 5 months. The period is spliced in as a single digit, so this loop can't go past
    // 9.
    for (int p = 1; p <= 7; ++p) {
        std::u16string f = u"=DB(1000000,100000,6," + std::u16string(1, char16_t(u'0' + p)) + u",7)";
        near(f.c_str(), db[p - 1], 0.01);
    }
}

} // namespace
