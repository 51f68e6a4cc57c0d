// Gamma and beta kernels: the gamma function and its logarithm, the helpers
// that stay accurate near zero (ln(1+x), ln(1+x)-x, e^x-1, ln(x/y)), the
// Stirling remainder with its derivatives, the regularized incomplete beta
// ratio built on binomial tails, its uniform asymptotic expansion and the
// inverse of the ratio.
//
// Pure routines on doubles: no allocation, no error values.  A non-finite
// result travels back to the worksheet body, whose result setter shows it as
// #NUM!.  A secondary result goes to an output parameter, which may be null
// when the caller does not want it.
#pragma once

#include "platform/wintypes.h"

// Gamma, log-gamma and accurate logarithm helpers.
double GammaFunction(double x);
double LogGamma(double x);
double LogGammaLarge(double x);
double ZetaSum(double s);
double LogGammaOnePlus(double a);
double LogOnePlus(double x);
double LogOnePlusMinusX(double x);
double LogRatio(double x, double y);
double ExpMinusOne(double x);
double LogSeriesFraction(double x, double i, double d);

// Stirling remainder: ln(x!) = ln sqrt(2 pi) + (x+0.5) ln(x+1) - (x+1) + S(x).
double StirlingCorrection(double x);
double StirlingCorrectionStep(double x);
double StirlingCorrectionD1(double x);
double StirlingCorrectionD3(double x);
double StirlingCorrectionD5(double x);
double StirlingCorrectionD7(double x);
double StirlingCorrectionStepD1(double x);
double StirlingCorrectionStepD3(double x);
double StirlingCorrectionStepD5(double x);
double StirlingCorrectionStepD7(double x);
double StirlingCorrectionDiff(double a, double b);

// Incomplete beta ratio I_x(a, b) through binomial tails.
double IncompleteBetaRatio(double x, double a, double b);
double IncompleteBetaRatioUpper(double x, double a, double b);
double BetaDistCdf(double x, double alpha, double beta, double A, double B);
double IncompleteBetaSmallA(double x, double a, double b, i32 c);
double BetaSeriesSum(double x, double a, double b);
// One binomial term: i and j of the two outcomes, their probabilities p and
// q, and d, the deviation of i from its mean, (i + j) p - i.
struct BinomialPoint {
    double i, j, p, q, d;
};
// The term times exp(g).  *degenerate (when not null) becomes 1 when the
// term is an exact value of a degenerate case, 0 when it was computed.
double BinomialTerm(const BinomialPoint& b, double g, i32* degenerate);
double BinomialTailLower(double i, double j, double p, double q, double d);
double BinomialTailUpper(double i, double j, double p, double q, double d);
double BinomialTailFraction(double i, double j, double p, double q, double d, i32 c);

// Uniform asymptotic expansion of binomial tails and the t-type tail.
double BinomialTailAsymptotic(double a, double b, double d, i32 c);
// *density (when not null) receives the normalising constant.
double TTailProbability(double p, double q, double g, double k, double* density);
i32 IsEvenInteger(double x);

// Inverse of the incomplete beta ratio; each solver computes 1 - x on its
// own into *complement (when not null).
double BetaDistInverse(double p, double alpha, double beta, double A, double B);
double InverseBetaRatio(double a, double b, double p, double* complement);
double InverseBetaSmallShape(double a, double b, double p, i32 c, double* complement);
double InverseBinomialTail(double i, double j, double p, double* complement);
double InverseBinomialTailExchanged(double i, double j, double r, double* complement);
