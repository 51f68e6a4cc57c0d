// Bessel functions of integer order for BESSELJ, BESSELY, BESSELI and
// BESSELK: the published rational and polynomial approximations for orders
// 0 and 1 (accurate to about 1e-8 for J and Y, 2e-7 for I and K), and
// recurrences for higher orders.  The callers settle the domain (negative
// order, non-positive x for K); overflow or a logarithm of 0 comes back as
// an infinite or NaN result.
#pragma once

#include "platform/wintypes.h"

double BesselJ0(double x);
double BesselJ1(double x);
double BesselY0(double x);
double BesselY1(double x);
double BesselI0(double x);
double BesselI1(double x);
double BesselK0(double x);
double BesselK1(double x);
double BesselJ(i32 n, double x);
double BesselY(i32 n, double x);
double BesselI(i32 n, double x);
double BesselK(i32 n, double x);
