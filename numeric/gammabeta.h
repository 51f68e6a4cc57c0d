// Gamma and beta kernels: the gamma function and its logarithm, the helpers
// that stay accurate near zero (ln(1+x), ln(1+x)-x, e^x-1, ln(x/y)), the
// Stirling remainder with its derivatives, the regularized incomplete beta
// ratio built on binomial tails, its uniform asymptotic expansion and the
// inverse of the ratio.
//
// Pure routines on doubles: no allocation, no error values.  A non-finite
// result travels back to the worksheet body, whose result setter shows it as
// #NUM!.  Three module-level values hand a secondary result from a routine to
// its caller within one call chain on the UI thread: BinomialTermDegenerate,
// TTailDensity and InverseBetaComplement.
#pragma once

#include "platform/wintypes.h"

// Set to 1 by BinomialTerm and PoissonTerm when they return an exact value
// from a degenerate case, 0 when they computed a term.
extern i32 BinomialTermDegenerate;
// The normalising constant of the last TTailProbability call.
extern double TTailDensity;
// 1 - x for the x that the last inverse-beta solver returned.
extern double InverseBetaComplement;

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
double BinomialTerm(double i, double j, double p, double q, double d, double g);
double BinomialTailLower(double i, double j, double p, double q, double d);
double BinomialTailUpper(double i, double j, double p, double q, double d);
double BinomialTailFraction(double i, double j, double p, double q, double d, i32 c);

// Uniform asymptotic expansion of binomial tails and the t-type tail.
double BinomialTailAsymptotic(double a, double b, double d, i32 c);
double TTailProbability(double p, double q, double g, double k);
i32 IsEvenInteger(double x);

// Inverse of the incomplete beta ratio; each solver leaves 1 - x in
// InverseBetaComplement.
double BetaDistInverse(double p, double alpha, double beta, double A, double B);
double InverseBetaRatio(double a, double b, double p);
double InverseBetaSmallShape(double a, double b, double p, i32 c);
double InverseBinomialTail(double i, double j, double p);
double InverseBinomialTailExchanged(double i, double j, double r);
