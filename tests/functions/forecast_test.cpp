/*
 * Checks linear forecasts, how the FORECAST.ETS family validates its timeline and options, and the
 * numbers ERROR.TYPE gives to errors. Each formula is evaluated on its own and compared as text.
 */
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, ForecastAndTimelines) {
    // Statistic 8 returns the timeline's step. Dates 31, 29 and 31 days apart count as monthly,
    // giving 1, and one missing point (2 to 4) is tolerated, but 1, 5, 10 has no common step and
    // gives #NUM!.
    static const FormulaCase cases[] = {
        {u"=FORECAST(2,{1,2,3},{1,2,3})", "2"},
        {u"=FORECAST.LINEAR(\"x\",{1,2,3},{1,2,3})", "#VALUE!"},
        {u"=FORECAST.ETS.SEASONALITY({1,2,3,1,2,3,1,2,3,1,2,3},{1,2,3,4,5,6,7,8,9,10,11,12})", "3"},
        {u"=FORECAST.ETS.STAT({1,2,3,4},{10,20,30,40},8)", "10"},
        {u"=FORECAST.ETS.STAT({1,2,3,4},{43845,43876,43905,43936},8)", "1"},
        {u"=FORECAST.ETS.STAT({1,2,3,4},{10,20,30,40},3)", "#N/A"},
        {u"=FORECAST.ETS.STAT({1,2,3,4},{10,20,30,40},9)", "#NUM!"},
        {u"=FORECAST.ETS.STAT({1,2,3,4,5,6,7,8,9},{1,2,4,5,6,7,8,9,10},8)", "1"},
        {u"=FORECAST.ETS.STAT({1,2,3},{1,5,10},8)", "#NUM!"},
        {u"=FORECAST.ETS.STAT({1,2;3,4},{1,2;3,4},8)", "#REF!"},
        {u"=FORECAST.ETS.STAT({1,2,3},{1,2,3,4},8)", "#N/A"},
        {u"=FORECAST.ETS.STAT({1,2,3},{1,2,3},8,8785)", "#NUM!"},
        {u"=FORECAST.ETS.STAT({1,2,3},{1,2,3},8,1,1,0)", "#NUM!"},
        {u"=FORECAST.ETS(5,{1,2,3,4},{1,2,3,4})", "#N/A"},
        {u"=FORECAST.ETS(2,{1,2,3,4},{1,2,3,4})", "#NUM!"},
        {u"=FORECAST.ETS.CONFINT(1)", "#N/A"},
        {u"=ERROR.TYPE(#GETTING_DATA)", "8"},
        {u"=ERROR.TYPE(#NULL!)", "1"},
        {u"=ERROR.TYPE(5)", "#N/A"},
    };
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
}

} // namespace
