// The kernels that write their answer straight into the caller's result
// value: the search inverses of FINV, GAMMAINV, TINV and T.INV (#N/A when
// the search finds no root), the WORKDAY.INTL date (#NUM! outside the
// date range), and the present value of dated cash flows that XIRR iterates
// on.  The numeric work is in the pure routines they wrap.
#include "functions/cellresults.h"

#include <cmath>

#include "numeric/calendar.h"
#include "numeric/distributions.h"
#include "numeric/finance.h"

namespace {

void SetRootOrNA(CellValue* result, i32 found, double x) {
    if (found) {
        SetNumber(result, x);
    } else {
        SetErrNA(result);
    }
}

} // namespace

void FDistInverseSearch(double p, i32 m, i32 n, CellValue* result) {
    double x = 0.0;
    i32 found = FDistInverseRoot(p, m, n, &x);
    SetRootOrNA(result, found, x);
}

void GammaInverseSearch(double p, double alpha, double beta, CellValue* result) {
    double x = 0.0;
    i32 found = GammaInverseRoot(p, alpha, beta, &x);
    SetRootOrNA(result, found, x);
}

void TTwoTailInverseSearch(double p, i32 nu, CellValue* result) {
    double x = 0.0;
    i32 found = TTwoTailInverseRoot(p, nu, &x);
    SetRootOrNA(result, found, x);
}

void TInverseSearch(double p, i32 n, CellValue* result) {
    double x = 0.0;
    i32 found = TInverseRoot(p, n, &x);
    SetRootOrNA(result, found, x);
}

void WorkdayMasked(i32 start, i32 days, const char16_t* mask, const IntArray* holidays, CellValue* result) {
    i32 date = 0;
    if (WorkdayMaskedDate(start, days, mask, holidays, &date)) {
        SetNumber(result, (double)date);
    } else {
        SetErrNum(result);
    }
}

double XirrPresentValue(const CellValueArray* values, const CellValueArray* dates, double rate) {
    double sum = 0.0;
    if (values->count == 0) return sum;
    double first = dates->data[0]->number;
    for (i32 i = 0; i < values->count; i++) {
        double years = (dates->data[i]->number - first) * 0.0027397260273972603;
        sum = sum + values->data[i]->number / std::pow(1.0 + rate, years);
    }
    return sum;
}
