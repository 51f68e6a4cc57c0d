#!/usr/bin/env python3
"""Writes reference_tables.inc: independent high-precision values of the
numeric kernels, computed with mpmath at 50 significant digits and rounded
to the nearest double.  Run by hand after changing the points; the tests
only read the generated file.

    python3 tests/numeric/make_reference.py > tests/numeric/reference_tables.inc

Each row carries the relative tolerance that the kernel promises at that
point (1e-14 for the core special functions unless the algorithm documents
less, such as the erf series near 4 or the published Bessel
approximations).
"""
import mpmath as mp

mp.mp.dps = 60
out = []


def d(v):
    v = float(v)
    if v == 0.0:
        return "0.0"
    return repr(v)


def table(name, fields, rows):
    out.append("static const %s %s[] = {" % (fields, name))
    for r in rows:
        out.append("    {" + ", ".join(d(x) if isinstance(x, (float, mp.mpf, int)) and not isinstance(x, bool) else str(x) for x in r) + "},")
    out.append("};")
    out.append("")


def betacf(a, b, x):
    # Modified Lentz evaluation of the classical continued fraction of the
    # incomplete beta function, at the working precision.
    tiny = mp.mpf(10) ** -300
    qab, qap, qam = a + b, a + 1, a - 1
    c = mp.mpf(1)
    dd = 1 - qab * x / qap
    if abs(dd) < tiny:
        dd = tiny
    dd = 1 / dd
    h = dd
    for m in range(1, 200000):
        m2 = 2 * m
        aa = m * (b - m) * x / ((qam + m2) * (a + m2))
        dd = 1 + aa * dd
        dd = tiny if abs(dd) < tiny else dd
        c = 1 + aa / c
        c = tiny if abs(c) < tiny else c
        dd = 1 / dd
        h *= dd * c
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2))
        dd = 1 + aa * dd
        dd = tiny if abs(dd) < tiny else dd
        c = 1 + aa / c
        c = tiny if abs(c) < tiny else c
        dd = 1 / dd
        de = dd * c
        h *= de
        if abs(de - 1) < mp.mpf(10) ** -45:
            return h
    raise ValueError("betacf")


def betainc_reg(a, b, x):
    """(I_x(a, b), 1 - I_x(a, b)), each computed without cancellation."""
    a, b, x = mp.mpf(a), mp.mpf(b), mp.mpf(x)
    if x <= 0:
        return mp.mpf(0), mp.mpf(1)
    if x >= 1:
        return mp.mpf(1), mp.mpf(0)
    lbt = mp.loggamma(a + b) - mp.loggamma(a) - mp.loggamma(b) + a * mp.log(x) + b * mp.log1p(-x)
    bt = mp.exp(lbt)
    if x < (a + 1) / (a + b + 2):
        lo = bt * betacf(a, b, x) / a
        return lo, 1 - lo
    up = bt * betacf(b, a, 1 - x) / b
    return 1 - up, up


def bisect(f, lo, hi, steps=200, geometric=False):
    """Root of the increasing function f in [lo, hi] by bisection; the
    geometric form halves the ratio instead, for roots that may be tiny."""
    lo, hi = mp.mpf(lo), mp.mpf(hi)
    if geometric:
        steps = 2 * steps
    for _ in range(steps):
        mid = mp.sqrt(lo * hi) if geometric else (lo + hi) / 2
        if f(mid) < 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def stirling(x):
    x = mp.mpf(x)
    return mp.loggamma(x + 1) - mp.log(mp.sqrt(2 * mp.pi)) - (x + mp.mpf(0.5)) * mp.log(x + 1) + (x + 1)


# --- gamma family ---------------------------------------------------------
pts = [0.1, 0.5, 0.99999, 0.999995, 1.000001, 1.00001, 1.3, 1.5, 1.99999, 1.999995,
       2.000004, 2.00001, 2.5, 3.7, 7.25, 10.5, 33.3, 100.3, 150.01, 170.9, 171.0,
       171.0000001, 200.5, 1000.25, 1e5, 1e10, 1e15]
table("kLogGammaRef", "Ref1", [(x, mp.loggamma(x), 1e-14) for x in pts])

pts = [0.001, 0.1, 0.5, 1.3, 1.5, 2.5, 2.7, 3.25, 7.5, 10.1, 20.5, 50.3, 100.7,
       170.5, 171.5, -0.001, -0.5, -1.5, -2.5, -10.3, -50.7, -150.5]
table("kGammaRef", "Ref1", [(x, mp.gamma(x), 5e-14) for x in pts])

pts = [-0.9, -0.5, -0.25, -0.01, -1e-5, 1e-8, 0.003, 0.2, 0.5, 0.75, 0.99]
# Near a = 1 the value itself vanishes (Gamma(2) = 1), so the bound there is
# absolute: about one unit of the terms that cancel.
table("kLogGammaOnePlusRef", "Ref1", [(a, mp.loggamma(1 + mp.mpf(a)), 1e-14 if a < 0.9 else 5e-14) for a in pts])

pts = [-0.9, -0.6, -0.5, -0.3, -1e-3, -1e-10, 1e-12, 0.004, 0.25, 0.5, 0.7, 3.0, 1e10]
table("kLogOnePlusRef", "Ref1", [(x, mp.log1p(x), 1e-14) for x in pts])

pts = [-0.95, -0.8, -0.79, -0.5, -0.1, -0.0099, -1e-4, 1e-7, 0.005, 0.0101, 0.3, 0.9, 1.0, 1.5, 50.0]
table("kLogOnePlusMinusXRef", "Ref1", [(x, mp.log1p(x) - x, 1e-14) for x in pts])

pts = [-30.0, -2.0, -1.999, -1.0, -0.5, -1e-5, 1e-20, 1e-9, 0.3, 1.0, 1.999, 2.0, 10.0, 700.0]
table("kExpMinusOneRef", "Ref1", [(x, mp.expm1(x), 1e-14) for x in pts])

pts = [(1.0, 1.0000001), (3.0, 2.0), (2.0, 3.0), (1e-300, 1e-300 * 1.25), (5.0, 7.5), (10.0, 1.0), (0.999, 1.001),
       (1.0000000001, 1.0), (1.5, 1.0), (1.4999, 1.0), (0.5, 1.0), (0.50001, 1.0), (7e200, 6.9e200), (1e-5, 3e-5)]
table("kLogRatioRef", "Ref2", [(x, y, mp.log(mp.mpf(x) / mp.mpf(y)), 1e-14) for x, y in pts])

# --- Stirling remainder ---------------------------------------------------
pts = [-0.99, -0.9, -0.5, -1e-3, 0.0, 0.25, 0.5, 1.0, 2.5, 4.0, 5.0, 5.5, 5.999, 6.0,
       6.5, 10.0, 100.0, 1e5, 9.99e9, 1e10, 1e12]
table("kStirlingRef", "Ref1", [(x, stirling(x), 1e-14) for x in pts])

dpts = [-0.9, -0.5, 0.0, 0.5, 2.0, 5.9, 6.0, 6.1, 20.0, 1000.0, 9.9e9, 1e10, 1e11]


def stirling_derivative(x, k):
    # S(x) = ln Gamma(x+1) - ln sqrt(2 pi) - (x+0.5) ln(x+1) + (x+1); the k-th
    # derivative of ln Gamma(x+1) is psi(k-1, x+1), that of the rest is in
    # closed form.
    x1 = mp.mpf(x) + 1
    rest = mp.log(x1) - mp.mpf(0.5) / x1 if k == 1 else \
        (-1) ** k * mp.factorial(k - 2) / x1 ** (k - 1) - mp.mpf(0.5) * (-1) ** (k - 1) * mp.factorial(k - 1) / x1 ** k
    return mp.psi(k - 1, x1) - rest


for order, name in [(1, "kStirlingD1Ref"), (3, "kStirlingD3Ref"), (5, "kStirlingD5Ref"), (7, "kStirlingD7Ref")]:
    # The fitted series of the higher derivatives is good to about 1e-12
    # (third), 1e-10 (fifth) and 1e-9 (seventh) at its lower end, 6; below 6
    # the steps carry that error down.
    tol = {1: 1e-13, 3: 2e-12, 5: 1e-10, 7: 2e-9}[order]
    table(name, "Ref1", [(x, stirling_derivative(x, order), tol) for x in dpts])

pts = [(0.0, 5.0), (1e-3, 10.0), (0.2, 10.0), (1.0, 10.0), (0.05, 2.0), (0.5, 0.3), (3.0, 100.0), (0.01, 0.5), (2.9, 100.0)]
table("kStirlingDiffRef", "Ref2", [(a, b, stirling(mp.mpf(a) + b) - stirling(b), 1e-13) for a, b in pts])

# --- incomplete beta ------------------------------------------------------
beta_pts = [
    (0.3, 1.0, 1.0), (0.2, 3.0, 4.0), (0.8, 4.0, 3.0), (0.5, 0.3, 0.4), (0.01, 0.3, 0.4),
    (0.9, 3.0, 0.5), (0.3, 3.0, 0.5), (0.44, 120.0, 150.0), (0.2, 120.0, 150.0),
    (0.45, 120.0, 150.0), (0.5, 120.0, 150.0), (0.40, 120.0, 150.0),
    (0.1, 0.5, 5.0), (0.6, 0.5, 5.0), (0.05, 2.0, 30.0), (0.999, 2.0, 3.0),
    (1e-5, 0.05, 1.0), (0.5, 50.5, 50.5), (0.3, 60.0, 200.0), (0.23, 60.0, 200.0),
    (0.7, 1e4, 5e3), (0.66, 1e4, 5e3), (1e-3, 2.5, 1e4), (0.5, 1e5, 1e5),
    (0.49, 1e5, 1e5), (0.9, 7.0, 0.2), (0.2, 0.7, 12.0), (0.95, 0.7, 12.0),
    (0.5, 1.5, 2.5), (0.1, 10.0, 10.0), (0.02, 1.0, 200.0), (0.98, 200.0, 1.0),
    (0.3, 0.9, 0.9), (1e-10, 3.0, 3.0), (0.001, 0.1, 1e3), (0.25, 55.0, 56.0),
]
rows = []
for x, a, b in beta_pts:
    lo, up = betainc_reg(a, b, x)
    # x d/dx ln I: the factor by which the rounding of x (and of the
    # quantities formed from it) is amplified in the result.
    dens = mp.exp(mp.loggamma(a + b) - mp.loggamma(a) - mp.loggamma(b) + (a - 1) * mp.log(x) + (b - 1) * mp.log1p(-x))
    cond = x * dens / min(lo, up)
    rows.append((x, a, b, lo, up, max(1e-13, 4e-16 * cond)))
table("kBetaRef", "RefBeta", rows)

inv_pts = [
    (1.0, 1.0, 0.3), (1.0, 4.0, 0.2), (3.0, 1.0, 0.6), (0.5, 0.5, 0.5), (2.0, 3.0, 0.5),
    (0.3, 0.1, 0.95), (0.5, 3.0, 1e-10), (0.2, 0.7, 0.4), (0.7, 0.2, 0.4), (5.0, 0.5, 0.9),
    (0.5, 5.0, 0.1), (10.0, 20.0, 0.01), (10.0, 20.0, 0.99), (120.0, 150.0, 0.3),
    (1e3, 2e3, 0.7), (0.05, 0.05, 0.3), (1e5, 1e5, 0.5), (3.5, 2.5, 1e-6), (2.5, 3.5, 0.999999),
    (0.9, 40.0, 0.5), (40.0, 0.9, 0.5), (0.3, 0.3, 0.999),
    (0.1, 0.1, 1e-20), (50.0, 0.5, 1e-5), (0.5, 50.0, 0.99999), (1e4, 1e4, 1e-12), (2.5, 1e3, 0.5),
    (1e3, 2.5, 0.5), (0.05, 5.0, 0.7), (5.0, 0.05, 0.3), (1.5, 1.5, 1e-8), (30.0, 30.0, 0.999999),
    (0.7, 0.7, 0.5), (1.0, 0.5, 0.999), (0.5, 1.0, 1e-6), (200.0, 3.0, 0.01),
]
rows = []
for a, b, p in inv_pts:
    # Solve for whichever of x and 1 - x is the small one, by geometric
    # bisection, so that both keep their relative precision.
    if p <= 0.5:
        x = bisect(lambda t: betainc_reg(a, b, t)[0] - p, mp.mpf(10) ** -400, 1, geometric=True)
        y = 1 - x
    else:
        y = bisect(lambda t: betainc_reg(b, a, t)[0] - (1 - mp.mpf(p)), mp.mpf(10) ** -400, 1, geometric=True)
        x = 1 - y
    rows.append((a, b, p, x, y, 1e-10))
table("kInverseBetaRef", "RefInverseBeta", rows)

# --- normal ---------------------------------------------------------------
pts = [0.0, 1e-8, 0.5, -0.5, 1.0, 1.99, -1.99, 2.0, -2.0, 2.01, 3.0, -5.0, -8.0,
       -10.0, -20.0, -30.0, -37.0, 6.0, 39.9, 40.0]
table("kNormalCdfRef", "Ref1", [(x, mp.ncdf(x), max(1e-14, 2.5e-16 * x * x)) for x in pts])

pts = [1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 0.001, 0.02, 0.0749, 0.075, 0.1, 0.3, 0.5, 0.6,
       0.9, 0.925, 0.99, 0.999999]
rows = []
for p in pts:
    x = 0 if p == 0.5 else bisect(lambda t: mp.ncdf(t) - p, -40, 40)
    rows.append((p, x, 1e-14))
table("kInverseNormalRef", "Ref1", rows)

# --- incomplete gamma -----------------------------------------------------
gam_pts = [
    (0.5, 0.5), (2.0, 0.5), (0.3, 0.2), (5.0, 0.9), (1.0, 1.0), (3.0, 1.0), (0.5, 3.0),
    (2.5, 4.0), (10.0, 3.0), (30.0, 26.0), (25.0, 30.0), (22.0, 22.0), (20.0, 21.9),
    (100.0, 120.0), (130.0, 101.0), (1e3, 1e3), (900.0, 1e3), (1e4, 1e4 + 50.0),
    (0.01, 5.0), (50.0, 2.0), (1e-3, 0.01), (200.0, 150.0), (5000.0, 5500.0),
    (15.0, 40.0), (60.0, 30.0),
]
rows = []
for x, a in gam_pts:
    p = mp.gammainc(a, 0, x, regularized=True)
    q = mp.gammainc(a, x, mp.inf, regularized=True)
    dens = mp.exp(-x + a * mp.log(x) - mp.loggamma(a))
    cond = dens / min(p, q)
    rows.append((x, a, p, q, max(1e-13, 4e-16 * cond)))
table("kIncompleteGammaRef", "RefGamma", rows)

# P(X <= k) for Poisson with real count k and mean lambda: Q(k+1, lambda).
pois_pts = [(3.0, 2.5), (25.0, 30.0), (20.9, 21.0), (21.0, 21.5), (0.0, 1.5), (2.5, 0.3),
            (40.0, 25.0), (100.0, 140.0), (1e4, 9.9e3), (10.0, 30.0), (7.0, 0.5), (1e4, 10000 + 30 * 100),
            (0.5, 0.2), (1.0, 0.999), (1.0, 1.001), (20.5, 26.0), (21.0, 21.0 * 1.2999), (21.0, 21.0 * 1.3001),
            (21.0, 21.0 * 0.7001), (21.0, 21.0 * 0.6999), (50.0, 50.0), (500.0, 500 * 1.2999),
            (500.0, 500 * 1.3001), (500.0, 500 * 0.7001), (5000.0, 5100.0), (5000.0, 4800.0), (60.0, 1e3)]
rows = []
for k, lam in pois_pts:
    rows.append((k, lam, mp.gammainc(mp.mpf(k) + 1, lam, mp.inf, regularized=True), 1e-13))
table("kPoissonCdfRef", "Ref2", rows)

chi_pts = [(0.05, 2), (0.05, 1), (0.3, 1), (0.7, 1), (0.5, 3), (0.01, 30), (0.999, 100),
           (1e-10, 5), (0.9999, 4), (0.5, 1), (0.2, 7), (1e-5, 1000), (0.9, 250), (0.999999, 2), (0.123, 11),
           (1e-100, 1), (1e-100, 10), (0.999999, 1), (0.6, 2), (0.4, 43), (0.5, 500), (1e-6, 44), (0.99, 3),
           (0.75, 6), (1e-300, 2)]
rows = []
for p, n in chi_pts:
    x = bisect(lambda x: p - mp.gammainc(mp.mpf(n) / 2, x / 2, mp.inf, regularized=True), mp.mpf(10) ** -400,
               5 * n + 1500, geometric=True)
    rows.append((p, n, x, 1e-11))
table("kInverseChiRef", "Ref2", rows)

ig_pts = [(a, p) for a in (0.05, 0.3, 0.7, 0.99) for p in (1e-12, 1e-3, 0.2, 0.5, 0.8, 0.999)] + \
         [(a, p) for a in (1.0, 1.5, 7.5, 50.0, 300.0) for p in (1e-10, 0.01, 0.5, 0.99)]
rows = []
for a, p in ig_pts:
    x = bisect(lambda x: p - mp.gammainc(a, x, mp.inf, regularized=True), mp.mpf(10) ** -400,
               a + 60 * mp.sqrt(a) + 100, geometric=True)
    rows.append((a, p, x, 1e-10))
table("kInverseGammaUpperRef", "Ref2", rows)

# --- error function -------------------------------------------------------
pts = [1e-10, 0.1, 0.5, 1.0, 2.0, 3.0, 3.9, 4.0, 4.0001, 4.5, 5.5, 5.99, -0.7]
# The series loses digits to cancellation towards its end at 4, the
# trapezoid rule beyond is good to a few parts in 10^12.
table("kErfRef", "Ref1", [(x, mp.erf(x), 1e-11 if abs(x) > 2.5 else 1e-14) for x in pts])

pts = [1e-16, 0.01, 0.5, 1.0, 2.0, 4.0, 5.0, 10.0, 20.0, 26.5, 27.9, -1.0, -3.0]
table("kErfcRef", "Ref1", [(x, mp.erfc(x), 1e-13) for x in pts])

pts = [(1.0, 2.0), (2.0, 1.0), (-2.0, -1.0), (-1.0, 2.0), (5.0, 6.0), (0.1, 0.2), (3.0, 3.5)]
table("kErfBetweenRef", "Ref2", [(a, b, mp.erf(b) - mp.erf(a), 1e-13) for a, b in pts])

# --- t and F --------------------------------------------------------------
def t_upper(t, nu):
    t = mp.mpf(t)
    nu = mp.mpf(nu)
    half = betainc_reg(nu / 2, mp.mpf(0.5), nu / (nu + t * t))[0] / 2
    return half if t >= 0 else 1 - half

t_pts = [(0.0, 3.0), (1.0, 1.0), (2.0, 5.0), (-2.0, 5.0), (12.706204736174707, 1.0), (0.3, 30.0),
         (5.0, 200.0), (3.0, 0.5), (-1.0, 0.5), (0.2, 0.3), (1e3, 10.0), (4.0, 2.5), (1.5, 7.5),
         (0.7, 1e4), (1e170, 0.5), (-0.5, 15.0), (1e200, 0.3), (-1e200, 0.3), (0.01, 3.0), (1e-8, 2.5),
         (0.3, 0.999), (2.0, 1.0), (-40.0, 1.0), (3.0, 1e5), (25.0, 3.0), (1e5, 1.5), (0.05, 0.05)]
table("kTUpperRef", "Ref2", [(t, nu, t_upper(t, nu), 1e-13) for t, nu in t_pts])

def f_upper(f, m, n):
    f = mp.mpf(f)
    return betainc_reg(mp.mpf(n) / 2, mp.mpf(m) / 2, n / (n + m * f))[0]

f_pts = [(1.0, 1, 1), (2.5, 3, 5), (2.5, 5, 3), (0.7, 2, 2), (3.0, 1, 10), (1.3, 4, 6),
         (0.2, 7, 9), (10.0, 12, 15), (2.0, 30, 31), (0.9, 5, 8), (4.0, 2, 7), (1.1, 100, 100),
         (0.5, 3, 3), (7.0, 5, 7), (2.2, 4, 5), (0.8, 50, 3), (1e-3, 1, 1), (100.0, 3, 3), (0.05, 2, 9),
         (20.0, 1, 1), (1.0, 7, 2), (1.0, 1500, 499), (1.0, 10001, 10001), (1.05, 4001, 4000),
         (0.98, 1000000, 1000001), (1.2, 3000, 40)]
table("kFUpperRef", "Ref3", [(f, m, n, f_upper(f, m, n), 1e-13) for f, m, n in f_pts])

# --- discrete cumulative sums ---------------------------------------------
rows = []
for k, n, p in [(3, 10, 0.3), (10, 20, 0.5), (400, 1000, 0.41), (1000, 2000, 0.5), (5000, 10000, 0.5),
                (499000, 1000000, 0.5), (29, 100000, 0.0005), (1999990, 2000000, 0.999995)]:
    lo, up = betainc_reg(k + 1, n - k, p)   # P(X <= k) = 1 - I_p(k+1, n-k)
    # The direct sum raises the rounded 1 - p to powers up to n.
    rows.append((k, n, p, up, max(1e-12, n * 2.2e-16)))
table("kBinomialCdfRef", "Ref3", rows)
rows = []
for k, r, p in [(5, 3, 0.4), (40, 10, 0.3), (2000000, 3, 1e-6), (1500000, 50, 3e-5)]:
    rows.append((k, r, p, betainc_reg(r, k + 1, p)[0], 1e-12))
table("kNegBinomialCdfRef", "Ref3", rows)

# --- densities ------------------------------------------------------------
dens = []
for x, n in [(0.0, 1.0), (1.5, 4.0), (-2.0, 10.5)]:
    x = mp.mpf(x); n = mp.mpf(n)
    dens.append(("DensityT", x, n, 0, 0, 0, mp.gamma((n + 1) / 2) / (mp.sqrt(n * mp.pi) * mp.gamma(n / 2)) * (1 + x * x / n) ** (-(n + 1) / 2)))
for a, b in [(1.0, 1.0), (2.5, 3.5), (0.5, 0.7)]:
    dens.append(("DensityBetaFn", a, b, 0, 0, 0, mp.beta(a, b)))
for x, n in [(2.0, 2), (0.5, 1), (7.0, 5)]:
    x = mp.mpf(x)
    dens.append(("DensityChi", x, n, 0, 0, 0, x ** (mp.mpf(n) / 2 - 1) * mp.exp(-x / 2) / (2 ** (mp.mpf(n) / 2) * mp.gamma(mp.mpf(n) / 2))))
for x, m, s in [(1.5, 0.2, 0.8), (0.3, -1.0, 2.0)]:
    x = mp.mpf(x)
    dens.append(("DensityLogNormal", x, m, s, 0, 0, mp.npdf(mp.log(x), m, s) / x))
for x, al, be, A, B in [(0.5, 2.0, 2.0, 0.0, 1.0), (2.5, 1.5, 3.0, 1.0, 4.0)]:
    z = (mp.mpf(x) - A) / (B - A)
    dens.append(("DensityBeta", x, al, be, A, B, z ** (al - 1) * (1 - z) ** (be - 1) / (mp.beta(al, be) * (B - A))))
out.append("static const RefDensity kDensityRef[] = {")
for r in dens:
    out.append("    {%s, %s},"
               % (r[0], ", ".join(d(v) for v in r[1:])))
out.append("};")
out.append("")

# --- Bessel ---------------------------------------------------------------
bes = []
def add(kind, fn, n, x, tol):
    bes.append((kind, n, x, fn(n, x), tol))

for x in [0.5, 1.0, 3.0, 7.999, 8.0, 12.5, 30.0, -1.7]:
    add("BesselKindJ", mp.besselj, 0, x, 2e-7)
    add("BesselKindJ", mp.besselj, 1, x, 2e-7)
for n, x in [(2, 1.5), (3, -2.5), (5, 5.0), (5, 5.0001), (4, 20.3), (10, 3.0), (20, 25.0)]:
    add("BesselKindJ", mp.besselj, n, x, 2e-6)
for x in [0.5, 1.0, 2.5, 7.999, 8.0, 15.3]:
    add("BesselKindY", mp.bessely, 0, x, 2e-7)
    add("BesselKindY", mp.bessely, 1, x, 2e-7)
for n, x in [(2, 1.0), (5, 3.5), (8, 12.0)]:
    add("BesselKindY", mp.bessely, n, x, 2e-6)
for x in [0.2, 1.0, 3.7, 3.75, 10.0, 50.0, -2.0]:
    add("BesselKindI", mp.besseli, 0, x, 6e-7)
    add("BesselKindI", mp.besseli, 1, x, 6e-7)
for n, x in [(2, 1.0), (3, -4.0), (6, 10.0), (10, 2.0)]:
    add("BesselKindI", mp.besseli, n, x, 3e-6)
for x in [0.1, 1.0, 2.0, 2.01, 5.0, 30.0]:
    add("BesselKindK", mp.besselk, 0, x, 3e-7)
    add("BesselKindK", mp.besselk, 1, x, 3e-7)
for n, x in [(2, 1.0), (4, 3.0), (7, 9.0)]:
    add("BesselKindK", mp.besselk, n, x, 3e-6)
out.append("static const RefBessel kBesselRef[] = {")
for kind, n, x, v, tol in bes:
    out.append("    {%s, %d, %s, %s, %s}," % (kind, n, d(x), d(v), d(tol)))
out.append("};")

print("// Generated by make_reference.py from mpmath values; do not edit.")
print("\n".join(out))
