// The numeric kernels whose answer goes straight into the caller's result
// value: the search inverses of FINV, GAMMAINV, TINV and T.INV, the
// WORKDAY.INTL date, and the present value of dated cash flows that XIRR
// iterates on.  The numeric work is in the pure routines of numeric/.
#pragma once

#include "foundation/arrays.h"
#include "model/cellvalue.h"

// The searches of distributions.h storing the root with SetNumber, or
// #N/A when the search finds no root, in the caller's result.
void FDistInverseSearch(double p, i32 m, i32 n, CellValue* result);
void GammaInverseSearch(double p, double alpha, double beta, CellValue* result);
void TTwoTailInverseSearch(double p, i32 nu, CellValue* result);
void TInverseSearch(double p, i32 n, CellValue* result);

// The date of WorkdayMaskedDate (calendar.h) stored as a number in the
// caller's result, or #NUM! outside the date range.
void WorkdayMasked(i32 start, i32 days, const char16_t* mask, const IntArray* holidays, CellValue* result);

// The present value at the first date of dated cash flows: two lists of
// number values of equal length, rate per year of 365 days.  0 for no
// values.
double XirrPresentValue(const CellValueArray* values, const CellValueArray* dates, double rate);
