/*
 * Checks the statistical distributions at points where the answer is known in closed form, by
 * symmetry or from another function, and checks the errors outside their domains. Most cases go
 * through the evaluator as text, and one loop calls the bodies directly for an exact comparison.
 */
#include "tests/functions/iz_fixture.h"

using DistributionsTest = IzFixture;

TEST_F(DistributionsTest, NormalAndLognormal) {
    CheckAll({{u"=NORMSDIST(0)", "0.5"},
              {u"=NORMDIST(1,0,0,TRUE)", "#NUM!"},
              {u"=NORM.DIST(0,0,1,TRUE)", "0.5"},
              {u"=NORMSINV(0.5)", "0"},
              {u"=NORMSINV(1.5)", "#NUM!"},
              {u"=NORMINV(0.5,10,2)", "10"},
              {u"=LOGNORMDIST(1,0,1)", "0.5"},
              {u"=LOGNORMDIST(0,0,1)", "#NUM!"},
              {u"=LOGINV(0.5,0,1)", "1"},
              {u"=NORMDIST(NA(),0,1,TRUE)", "#N/A"}});
    // The density at 0 is the constant itself, to the last bit.
    for (FunctionBody body : {FnPHI, FnNORM_S_DIST}) {
        // Calling the body gives access to the raw double, as the evaluator's text would show only
        // 15 digits. The second argument, FALSE, asks NORM.S.DIST for the density rather than the
        // cumulative value.
        CellValue args[2] = {};
        SetNumber(&args[0], 0);
        SetFalse(&args[1]);
        CellValue r{};
        EvalContext ctx{bookIndex, 0, 0, 0, 0};
        body(args, 2, &r, &ctx);
        EXPECT_EQ(0.39894228040143265, r.number);
    }
}

TEST_F(DistributionsTest, StudentT) {
    // The inverses at the centre are compared with 0 within 1E-9, since a tiny remainder would
    // print as something other than 0. With one degree of freedom the density at 0 is 1/pi.
    CheckAll({{u"=TDIST(0,5,2)", "1"},
              {u"=TDIST(0,5,1)", "0.5"},
              {u"=TDIST(1,5,3)", "#NUM!"},
              {u"=T.DIST.2T(-1,5)", "#NUM!"},
              {u"=T.DIST.RT(-1,5)>0.5", "TRUE"},
              {u"=ABS(TINV(1,10))<1E-9", "TRUE"},
              {u"=ABS(T.INV(0.5,10))<1E-9", "TRUE"},
              {u"=T.INV(0,10)", "#NUM!"},
              {u"=T.DIST(0,5,TRUE)", "0.5"},
              {u"=ROUND(T.DIST(0,1,FALSE),12)=ROUND(1/PI(),12)", "TRUE"}});
}

TEST_F(DistributionsTest, DiscreteAndCounting) {
    // Counts are truncated, so 2.7 acts as 2. A Poisson mean of 0 puts all the weight on 0, making
    // the single value at 2 zero and the cumulative one 1. PROB needs positive probabilities that
    // add up to 1: 0.5 + 0.4 gives #NUM!.
    CheckAll({{u"=POISSON(2.7,3,FALSE)=POISSON(2,3,FALSE)", "TRUE"},
              {u"=POISSON(2,0,FALSE)", "0"},
              {u"=POISSON(2,0,TRUE)", "1"},
              {u"=POISSON(-1,3,TRUE)", "#NUM!"},
              {u"=NEGBINOMDIST(0,1,0.5)", "0.5"},
              {u"=ROUND(NEGBINOM.DIST(2,3,0.5,TRUE)-(NEGBINOMDIST(0,3,0.5)+NEGBINOMDIST(1,3,0.5)+NEGBINOMDIST(2,3,0.5)),12)",
               "0"},
              {u"=WEIBULL(0,1,1,TRUE)", "0"},
              {u"=WEIBULL(1,1,1,FALSE)=EXP(-1)", "TRUE"},
              {u"=PERMUT(5,2)", "20"},
              {u"=PERMUT(5,0)", "1"},
              {u"=PERMUT(2,5)", "#NUM!"},
              {u"=PERMUTATIONA(3,2)", "9"},
              {u"=PERMUTATIONA(2,3)", "#NUM!"},
              {u"=PROB({1,2,3},{0.2,0.3,0.5},2)", "0.3"},
              {u"=PROB({1,2,3},{0.2,0.3,0.5},1,2)", "0.5"},
              {u"=PROB({1,2},{0.5,0.4},1)", "#NUM!"},
              {u"=PROB({1,2},{0,1},1)", "#NUM!"},
              {u"=PROB({1,2},{1},1)", "#N/A"}});
}
