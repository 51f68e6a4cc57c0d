/*
 * Checks the Bessel, beta, gamma and probability functions in three ways. Tables of formulas
 * compare exact text, mainly for domain errors, truncated arguments and values with a short
 * decimal form; CheckNear compares irrational results with closed forms or reference constants;
 * and one loop calls function bodies directly to compare a double bit for bit. The quantile tests
 * go out to tails of 1E-13, where only a relative error says anything.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, BesselBetaGammaDomains) {
    // BETADIST(0.5,2,3) is the chance of at least 2 successes in 4 even trials, 11/16 = 0.6875.
    // With bounds 1 and 3 the argument 2 is first scaled to (2 - 1) / (3 - 1) = 0.5, which is why
    // both cases agree. GAMMA(172) is 171!, too large for a double. Bessel orders are cut to whole
    // numbers, so 1.5 acts as 1.
    static const FormulaCase cases[] = {
        {u"=BESSELJ(1.9,1.5)=BESSELJ(1.9,1)", "TRUE"},
        {u"=BESSELJ(2,-1)", "#NUM!"},
        {u"=BESSELJ(-2,2)=BESSELJ(2,2)", "TRUE"},
        {u"=BESSELK(0,1)", "#NUM!"},
        {u"=BESSELK(-1,1)", "#NUM!"},
        {u"=BESSELY(0,0)", "#NUM!"},
        {u"=BESSELY(-1,0)", "#NUM!"},
        {u"=BESSELI(0,0)", "1"},
        {u"=BESSELI(0,3)", "0"},
        {u"=BESSELJ(\"x\",1)", "#VALUE!"},
        {u"=BETADIST(0.5,2,3)", "0.6875"},
        {u"=BETADIST(2,2,3,1,3)", "0.6875"},
        {u"=BETADIST(0.5,2,3,0.5,0.5)", "#NUM!"},
        {u"=BETADIST(1.5,2,3)", "#NUM!"},
        {u"=BETADIST(0.5,0,3)", "#NUM!"},
        {u"=BETA.DIST(0.5,2,3,FALSE)", "1.5"},
        {u"=BETA.DIST(0.5,2,3,TRUE)", "0.6875"},
        {u"=BETA.DIST(0.5,2,3,TRUE,)", "0.6875"},
        {u"=BETAINV(0,2,3)", "#NUM!"},
        {u"=GAMMA(5)", "24"},
        {u"=GAMMA(0)", "#NUM!"},
        {u"=GAMMA(-2)", "#NUM!"},
        {u"=GAMMA(172)", "#NUM!"},
        {u"=GAMMALN(1)", "0"},
        {u"=GAMMALN(0)", "#NUM!"},
        {u"=GAMMALN(-1)", "#NUM!"},
        {u"=GAMMALN.PRECISE(10)=GAMMALN(10)", "TRUE"},
        {u"=GAMMALN(\"abc\")", "#VALUE!"},
        {u"=BETADIST(0.5,#DIV/0!,3)", "#DIV/0!"},
    };
    CHECK_CASES(cases);
    CheckNear(u"=BETAINV(0.6875,2,3)", 0.5);
    // Closed forms: GAMMA(0.5) is the square root of pi, GAMMA(-1.5) is 4/3 of it, and GAMMALN(10)
    // is the logarithm of 9! = 362880. Negative arguments are thus valid as long as they are not
    // whole numbers.
    CheckNear(u"=GAMMA(0.5)", 1.772453850905516);
    CheckNear(u"=GAMMA(-1.5)", 2.3632718012073544);
    CheckNear(u"=GAMMALN(10)", 12.801827480081469);
}

TEST_F(FunctionsTest, DistributionsBToH) {
    // FACT tests its limit before it cuts the fraction: 170.5 is refused although 170! fits a
    // double, while 169.9 simply acts as 169. CHIINV takes the right tail and CHISQ.INV the left,
    // so a probability of 0 means infinity for the first (#NUM!) and 0 for the second.
    // CONFIDENCE.T with a size of 1, or 1.9 cut to 1, has no degree of freedom left and gives
    // #DIV/0! rather than #NUM!.
    static const FormulaCase cases[] = {
        {u"=BINOMDIST(3,10,0.5,FALSE)", "0.1171875"},
        {u"=BINOMDIST(-1,10,0.5,FALSE)", "#NUM!"},
        {u"=BINOMDIST(11,10,0.5,FALSE)", "#NUM!"},
        {u"=BINOMDIST(2.9,10,0.5,FALSE)=BINOMDIST(2,10,0.5,FALSE)", "TRUE"},
        {u"=BINOM.DIST.RANGE(10,0.5,3,2)", "0"},
        {u"=BINOM.DIST.RANGE(10,0.5,3)=BINOMDIST(3,10,0.5,FALSE)", "TRUE"},
        {u"=BINOM.DIST.RANGE(10,0.5,3,11)", "#NUM!"},
        {u"=BINOMDIST(1,2,0.5,\"x\")", "#VALUE!"},
        {u"=COMBIN(5,6)", "#NUM!"},
        {u"=COMBIN(5,-1)", "#NUM!"},
        {u"=COMBIN(0,0)", "1"},
        {u"=COMBIN(5,2)", "10"},
        {u"=FACT(170.5)", "#NUM!"},
        {u"=FACT(171)", "#NUM!"},
        {u"=FACT(169.9)=FACT(169)", "TRUE"},
        {u"=FACT(5)", "120"},
        {u"=FACTDOUBLE(300.5)", "#NUM!"},
        {u"=FACTDOUBLE(7)", "105"},
        {u"=HYPGEOM.DIST(0,0,1,2,FALSE)", "#NUM!"},
        {u"=HYPGEOM.DIST(0,1,0,2,FALSE)", "#NUM!"},
        {u"=HYPGEOM.DIST(1,2147483647,2147483647,-2147483648,FALSE)", "#NUM!"}, // no overflow of counts
        {u"=HYPGEOMDIST(1,2147483647,2147483647,-2147483648)", "#NUM!"},
        {u"=HYPGEOMDIST(0,0,0,0)", "1"},
        {u"=CHIINV(1,3)", "0"},
        {u"=CHIINV(0,3)", "#NUM!"},
        {u"=CHISQ.INV(0,3)", "0"},
        {u"=CHIDIST(0,3)", "1"},
        {u"=CHIDIST(-1,3)", "#NUM!"},
        {u"=GAMMADIST(0,2,3,TRUE)", "0"},
        {u"=GAMMADIST(0,2,3,FALSE)", "0"},
        {u"=GAMMADIST(1,172,3,FALSE)", "#NUM!"},
        {u"=F.DIST(0,2,3,FALSE)", "#NUM!"},
        {u"=ERF(1)=ERF(0,1)", "TRUE"},
        {u"=ERF(1,)=ERF(1)", "TRUE"},
        {u"=GAUSS(0)", "0"},
        {u"=CONFIDENCE.T(0.05,2,1)", "#DIV/0!"},
        {u"=CONFIDENCE.T(0.05,2,1.9)", "#DIV/0!"},
        {u"=CONFIDENCE.T(0.05,0,1)", "#NUM!"},
        {u"=FISHER(1)", "#NUM!"},
        {u"=FISHERINV(400)", "#NUM!"},
        {u"=EXPONDIST(-1,1,TRUE)", "#NUM!"},
        {u"=EXPON.DIST(1,0,TRUE)", "#NUM!"},
        {u"=FDIST(1,0,3)", "#NUM!"},
        {u"=FINV(2,1,1)", "#NUM!"},
        {u"=CONFIDENCE(0,1,1)", "#NUM!"},
        {u"=CRITBINOM(-1,0.5,0.5)", "#NUM!"},
    };
    CHECK_CASES(cases);
    // These results have no short decimal form, so they are compared within a tolerance, against a
    // formula computed here, an inverse pair or a complementary pair that adds up to 1.
    CheckNear(u"=EXPONDIST(1,2,TRUE)", 1 - std::exp(-2.0));
    CheckNear(u"=FISHERINV(FISHER(0.3))", 0.3);
    CheckNear(u"=ERFC(0.5)+ERF(0.5)", 1);
    CheckNear(u"=CONFIDENCE(0.05,2.5,50)", 0.692951912174839);
    // t(0.975, 1) = tan(0.475 pi), times 2 / sqrt(2).
    CheckNear(u"=CONFIDENCE.T(0.05,2,2)", 12.706204736174707 * std::sqrt(2.0));
    // atof gives 0 for an error text such as #NUM!, so an error fails the comparison too, and the
    // streamed string shows what came back. The density is (1 + 2/3)^-2.5 = 0.278855; the median
    // solves (1 + 2x/3)^-1.5 = 0.5, so x = 0.8811.
    std::string s = Eval(u"=F.DIST(1,2,3,FALSE)", 20, 20);
    EXPECT_NEAR(0.278855, atof(s.c_str()), 1e-6) << s;
    s = Eval(u"=F.INV(0.5,2,3)", 20, 20);
    EXPECT_NEAR(0.8811, atof(s.c_str()), 1e-3) << s;
}

} // namespace

using DistributionsTest = FunctionsTest;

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
        // One argument list serves both bodies: the density takes the 0, and the FALSE makes the
        // normal distribution return its density instead of the cumulative value. The bodies are
        // called directly because formula text, rounded to about 15 digits, would hide a
        // difference in the last bit.
        CellValue args[2] = {};
        SetNumber(&args[0], 0);
        SetFalse(&args[1]);
        CellValue r{};
        EvalContext ctx{bookIndex, 0, 0, 0, 0};
        body(args, 2, &r, &ctx);
        // Exact equality of doubles is intended here; a tolerance would defeat the check.
        EXPECT_EQ(0.39894228040143265, r.number);
    }
}

TEST_F(DistributionsTest, StudentT) {
    // The tail count must be 1 or 2, so 3 is refused. Degrees of freedom are cut to whole numbers
    // first, so 0.5 becomes 0 and gives #NUM!. The quantiles at the centre are compared with 1E-9
    // instead of 0, which leaves room for a tiny remainder. With one degree of freedom the density
    // at 0 is 1/pi.
    CheckAll({{u"=TDIST(0,5,2)", "1"},
              {u"=TDIST(0,5,1)", "0.5"},
              {u"=TDIST(1,5,3)", "#NUM!"},
              {u"=T.DIST.2T(-1,5)", "#NUM!"},
              {u"=T.DIST.RT(-1,5)>0.5", "TRUE"},
              {u"=ABS(TINV(1,10))<1E-9", "TRUE"},
              {u"=ABS(T.INV(0.5,10))<1E-9", "TRUE"},
              {u"=T.INV(0,10)", "#NUM!"},
              {u"=T.INV(0.999,0.5)", "#NUM!"},
              {u"=TINV(0.002,0)", "#NUM!"},
              {u"=T.DIST(0,5,TRUE)", "0.5"},
              {u"=ROUND(T.DIST(0,1,FALSE),12)=ROUND(1/PI(),12)", "TRUE"}});
}

// Few degrees of freedom put the quantiles far out; they are found and
// agree with the closed forms of one and two degrees of freedom.
TEST_F(DistributionsTest, StudentTQuantilesOfFewDegreesOfFreedom) {
    const double pi = 3.14159265358979323846;
    // With one degree of freedom the quantile of p is tan(pi * (p - 0.5)), which equals 1 / tan(pi
    // * (1 - p)); for 0.999 that is about 318.3.
    CheckNear(u"=T.INV(0.999,1)", 1 / std::tan(pi * 0.001));
    // 1.9 degrees of freedom are cut to 1, so the expected value is the one above.
    CheckNear(u"=T.INV(0.999,1.9)", 1 / std::tan(pi * 0.001));
    CheckNear(u"=T.INV(0.001,1)", -1 / std::tan(pi * 0.001));
    // With two degrees of freedom the quantile is (2p - 1) / sqrt(2p(1 - p)), about 70.7 here.
    CheckNear(u"=T.INV(0.9999,2)", (2 * 0.9999 - 1) / std::sqrt(2 * 0.9999 * (1 - 0.9999)));
    // TINV and T.INV.2T split the probability over both tails: 0.002 leaves 0.001 on each side,
    // the same point as T.INV(0.999,1).
    CheckNear(u"=TINV(0.002,1)", 1 / std::tan(pi * 0.001));
    CheckNear(u"=T.INV.2T(0.002,1)", 1 / std::tan(pi * 0.001));
    CheckNear(u"=TINV(0.0002,2)", (2 * 0.9999 - 1) / std::sqrt(2 * 0.9999 * (1 - 0.9999)));
    CheckNear(u"=T.INV(0.975,1)", 12.706204736174707);
    // The 0.975 quantile of ten degrees of freedom, from the regularized
    // incomplete beta function at 40 digits: 2.22813885198627474839...
    CheckNear(u"=TINV(0.05,10)", 2.2281388519862747);
}

// The quantiles of the far tails, against the regularized incomplete gamma
// and beta functions at 50 digits: each to twelve digits of itself.  1-1E-13
// is the double nearest it, whose tail is 1.0003109e-13.
TEST_F(DistributionsTest, FarTailQuantiles) {
    struct Case {
        const char16_t* formula;
        double expected;
    };
    // F.INV(1E-13,7,3) is the reciprocal of F.INV.RT(1E-13,3,7), since swapping the degrees of
    // freedom inverts the ratio. The rounded 1-1E-13 shows in CHIINV: near 0 the quantile for 3
    // degrees grows as the tail to the power 2/3, and 1.0003109^(2/3) = 1.000207 takes 5.20940e-9
    // to 5.21048e-9.
    const Case cases[] = {
        {u"GAMMA.INV(1E-13,3,2)", 0.00016869009005865789},
        {u"GAMMAINV(1-1E-13,3,2)", 72.977903918167671},
        {u"F.INV.RT(1E-13,3,7)", 15383.414965393326},
        {u"FINV(1-1E-13,3,7)", 1.6270500431030815e-9},
        {u"F.INV(1E-13,7,3)", 1 / 15383.414965393326},
        {u"CHISQ.INV(1E-13,3)", 5.2093970841056086e-9},
        {u"CHISQ.INV(1E-10,5)", 0.00032335571462496934},
        {u"CHISQ.INV.RT(1E-13,3)", 63.598963748554384},
        {u"CHIINV(1-1E-13,3)", 5.2104769194512064e-9},
        {u"CHISQ.INV(0.5,3)", 2.3659738843753383},
    };
    for (const Case& c : cases) {
        char digits[40];
        // Seventeen significant digits bring the same double back when the formula is parsed. The
        // text is plain ASCII, so widening it character by character below is enough.
        snprintf(digits, sizeof digits, "%.17g", c.expected);
        std::u16string text = std::u16string(u"=ABS(") + c.formula + u"/";
        for (const char* q = digits; *q; ++q) text += char16_t(*q);
        // The quotient minus 1 is the relative error, so one bound fits results from about 1E-9 up
        // to 15383.
        text += u"-1)<1E-12";
        CheckAll({{text.c_str(), "TRUE"}});
    }
}

TEST_F(DistributionsTest, DiscreteAndCounting) {
    // With a mean of 0 the whole Poisson mass sits at 0 events: 1 there, 0 at 2, and 1 for the
    // cumulative value. PERMUT(200,199) equals 200!, which overflows a double. PROB wants
    // probabilities above 0 that add up to 1, so {0.5,0.4} and {0,1} both give #NUM!, while ranges
    // of different sizes give #N/A. Its bounds are inclusive: 1 to 2 gives 0.2 + 0.3.
    CheckAll(
        {{u"=POISSON(2.7,3,FALSE)=POISSON(2,3,FALSE)", "TRUE"},
         {u"=POISSON(2,0,FALSE)", "0"},
         {u"=POISSON(0,0,FALSE)", "1"},
         {u"=POISSON.DIST(0,0,FALSE)", "1"},
         {u"=POISSON(2,0,TRUE)", "1"},
         {u"=POISSON(-1,3,TRUE)", "#NUM!"},
         {u"=NEGBINOMDIST(0,1,0.5)", "0.5"},
         {u"=ROUND(NEGBINOM.DIST(2,3,0.5,TRUE)-(NEGBINOMDIST(0,3,0.5)+NEGBINOMDIST(1,3,0.5)+NEGBINOMDIST(2,3,0.5)),12)",
          "0"},
         {u"=WEIBULL(0,1,1,TRUE)", "0"},
         {u"=WEIBULL(1,1,1,FALSE)=EXP(-1)", "TRUE"},
         {u"=PERMUT(5,2)", "20"},
         {u"=PERMUT(1E+18,2)", "1e+36"},
         {u"=PERMUT(1E+19,2)", "#NUM!"},
         {u"=PERMUT(200,199)", "#NUM!"},
         {u"=PERMUT(5,0)", "1"},
         {u"=PERMUT(2,5)", "#NUM!"},
         {u"=PERMUTATIONA(3,2)", "9"},
         {u"=PERMUTATIONA(2,3)", "#NUM!"},
         {u"=PROB({1,2,3},{0.2,0.3,0.5},2)", "0.3"},
         {u"=PROB({1,2,3},{0.2,0.3,0.5},1,2)", "0.5"},
         {u"=PROB({1,2},{0.5,0.4},1)", "#NUM!"},
         {u"=PROB({1,2},{0,1},1)", "#NUM!"},
         {u"=PROB({1,2},{1},1)", "#N/A"}});
    // Past a million failures the cumulative sum is the incomplete beta
    // ratio: for one success 1 - (1 - p)^(f + 1).
    CheckNear(u"=NEGBINOM.DIST(20000000,1,1E-7,TRUE)", -std::expm1(20000001 * std::log1p(-1e-7)));
}
