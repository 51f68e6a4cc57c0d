// The standard normal distribution function, its density and its inverse,
// and the forms with a mean and a standard deviation.
//
// NormalCdf sums a power series for |x| < 2 and Laplace's continued fraction
// for the Mills ratio beyond, so that the lower tail far below the mean is
// computed directly and keeps its relative accuracy down to the subnormal
// range.  The inverse is Wichura's AS 241 (PPND16), good to about 1e-16.
#include <cmath>

#include "numeric/distributions.h"
#include "numeric/numconst.h"

// Computes normal probabilities, densities and quantiles, keeping no state between calls.
// NormalCdfAndDensity does the work for the distribution function, and NormalCdf discards its
// density. NormalDistCdf and LogNormalCdf reduce their argument to a z-score and pass it on, while
// InverseNormalDist scales a standard quantile back. The sd divisor must be nonzero and p must lie
// strictly between 0 and 1, since neither is checked here.
double NormalCdf(double x) {
    double density = 0.0;
    return NormalCdfAndDensity(x, &density);
}

double NormalCdfAndDensity(double x, double* density) {
    double ax = std::fabs(x);
    double s = x * x;
    if (ax < 2.0) {
        double t = 1.0, k = 3.0, sum = 0.0;
        // The terms are s/5, s²/(5·7), and so on; the return applies the leading factor s/3. At x
        // = 0 both t and sum are 0, so the test must accept equality to end the loop.
        do {
            k = k + 2.0;
            t = t / k * s;
            sum = sum + t;
        } while (!(t <= 5e-16 * sum));
        double phi = std::exp(-0.5 * s - kLnSqrtTwoPi);
        *density = phi;
        return ((sum + 1.0) * s * (1.0 / 3.0) + 1.0) * phi * x + 0.5;
    }
    // exp(-800) is already below the smallest subnormal, so the limits are exact here. Infinities
    // also stop here, before s enters the recurrence.
    if (ax > 40.0) {
        *density = 0.0;
        return x > 0.0 ? 1.0 : 0.0;
    }
    // NaN fails both range tests above and is handed back as result and density.
    if (!(ax == ax)) {
        *density = x;
        return x;
    }
    // a0/b0 and a1/b1 are successive convergents of 2/(s+5 - 12/(s+9 - 30/(s+13 - ...))). Each
    // pass advances both by one level, so the pair stays adjacent.
    double a0 = 2.0, b0 = s + 5.0;
    double a1 = 2.0 * (s + 9.0), b1 = (s + 9.0) * (s + 5.0) - 12.0;
    double n = 5.0, d = s + 13.0;
    // Cross-multiplied form of |a1/b1 - a0/b0| > 1e-15·|a1/b1|, which avoids two divisions.
    while (std::fabs(a1 * b0 - b1 * a0) > std::fabs(a1 * b0 * 1e-15)) {
        double a = (n + 1.0) * n;
        a0 = a1 * d - a * a0;
        b0 = b1 * d - a * b0;
        n = n + 2.0;
        d = d + 4.0;
        a = (n + 1.0) * n;
        a1 = d * a0 - a * a1;
        b1 = d * b0 - a * b1;
        n = n + 2.0;
        d = d + 4.0;
        // Scaling all four by one factor keeps both ratios and prevents overflow.
        if (b1 > kTwoPow256) {
            a0 *= kTwoPowMinus256;
            b0 *= kTwoPowMinus256;
            a1 *= kTwoPowMinus256;
            b1 *= kTwoPowMinus256;
        }
    }
    double phi = std::exp(-0.5 * s - kLnSqrtTwoPi);
    *density = phi;
    double t = a1 / b1;
    if (x > 0.0) return 1.0 - phi * x / (s + 1.0 - t);
    // x is negative, so the minus sign makes the tail positive.
    return -(phi * x / (s + 1.0 - t));
}

double InverseNormalCdf(double p) {
    static const double a[8] = {3.3871328727963666080e0,  1.3314166789178437745e+2, 1.9715909503065514427e+3,
                                1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                3.3430575583588128105e+4, 2.5090809287301226727e+3};
    static const double b[8] = {1.0,
                                4.2313330701600911252e+1,
                                6.8718700749205790830e+2,
                                5.3941960214247511077e+3,
                                2.1213794301586595867e+4,
                                3.9307895800092710610e+4,
                                2.8729085735721942674e+4,
                                5.2264952788528545610e+3};
    static const double c[8] = {1.42343711074968357734e0,  4.63033784615654529590e0, 5.76949722146069140550e0,
                                3.64784832476320460504e0,  1.27045825245236838258e0, 2.41780725177450611770e-1,
                                2.27238449892691845833e-2, 7.74545014278341407640e-4};
    static const double d[8] = {1.0,
                                2.05319162663775882187e0,
                                1.67638483018380384940e0,
                                6.89767334985100004550e-1,
                                1.48103976427480074590e-1,
                                1.51986665636164571966e-2,
                                5.47593808499534494600e-4,
                                1.05075007164441684324e-9};
    static const double e[8] = {6.65790464350110377720e0,  5.46378491116411436990e0,  1.78482653991729133580e0,
                                2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                2.71155556874348757815e-5, 2.01033439929228813265e-7};
    static const double f[8] = {1.0,
                                5.99832206555887937690e-1,
                                1.36929880922735805310e-1,
                                1.48753612908506148525e-2,
                                7.86869131145613259100e-4,
                                1.84631831751005468180e-5,
                                1.42151175831644588870e-7,
                                2.04426310338993978564e-15};
    auto poly = [](const double* k, double r) {
        return (((((((k[7] * r + k[6]) * r + k[5]) * r + k[4]) * r + k[3]) * r + k[2]) * r + k[1]) * r + k[0]);
    };
    double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        // 0.180625 is 0.425², so r runs from 0 at the edge of the central range to 0.180625 at p =
        // 0.5.
        double r = 0.180625 - q * q;
        return q * poly(a, r) / poly(b, r);
    }
    // Works on the smaller tail; the sign returns at the end. For p = 0.975, r becomes 0.025, then
    // about 1.92, giving about 1.96.
    double r = q < 0.0 ? p : 1.0 - p;
    r = std::sqrt(-std::log(r));
    double value;
    // r = 5 corresponds to a tail probability of exp(-25), about 1.4e-11.
    if (r <= 5.0) {
        r = r - 1.6;
        value = poly(c, r) / poly(d, r);
    } else {
        r = r - 5.0;
        value = poly(e, r) / poly(f, r);
    }
    return q < 0.0 ? -value : value;
}

double NormalDensity(double x, double mean, double sd) {
    return std::exp(-std::pow(x - mean, 2.0) / (std::pow(sd, 2.0) * 2.0)) / sd * 0.39894228040143265;
}

// With x = 130, mean 100 and sd 15, z is 2, which already takes the continued fraction.
double NormalDistCdf(double x, double mean, double sd) { return NormalCdf((x - mean) / sd); }

double InverseNormalDist(double p, double mean, double sd) { return InverseNormalCdf(p) * sd + mean; }

// mean and sd describe ln x, not x. A negative x gives NaN, which NormalCdf passes through.
double LogNormalCdf(double x, double mean, double sd) { return NormalCdf((std::log(x) - mean) / sd); }
