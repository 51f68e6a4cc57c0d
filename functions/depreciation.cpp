// SLN, SYD and VDB.
#include <cmath>

#include "functions/args.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"

namespace {

i32 ReadAll(CellValue* args, i32 count, const EvalContext* ctx, CellValue* result, double* out) {
    for (i32 i = 0; i < count; ++i) {
        CoerceValue(&args[i], ValNumber, ctx);
        if (args[i].tag != ValNumber) {
            CopyValue(result, &args[i]);
            return 0;
        }
        out[i] = args[i].number;
    }
    return 1;
}

} // namespace

void FnSLN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadAll(args, 3, ctx, result, v)) return;
    if (v[2] == 0)
        SetErrNum(result);
    else
        SetNumber(result, (v[0] - v[1]) / v[2]);
}

void FnSYD(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!ReadAll(args, 4, ctx, result, v)) return;
    double d = (v[2] + 1) * v[2];
    if (d == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, ((v[0] - v[1]) / d) * ((v[2] - v[3]) + 1) * 2);
}

void FnVDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[6];
    if (!ReadAll(args, 5, ctx, result, v)) return;
    v[5] = 2;
    if (!ArgumentOmitted(args, argc, 5)) {
        CoerceValue(&args[5], ValNumber, ctx);
        if (args[5].tag != ValNumber) {
            CopyValue(result, &args[5]);
            return;
        }
        v[5] = args[5].number;
    }
    u32 noSwitch = 0;
    if (!ArgumentOmitted(args, argc, 6)) {
        CoerceValue(&args[6], ValBoolean, ctx);
        if (args[6].tag != ValBoolean) {
            CopyValue(result, &args[6]);
            return;
        }
        noSwitch = args[6].boolean;
    }
    double cost = v[0], salvage = v[1], life = v[2], start = v[3], end = v[4], factor = v[5];
    if (life == 0 || end < start) {
        SetErrNum(result);
        return;
    }
    if (end == start) {
        SetZero(result);
        return;
    }
    // A run longer than any schedule gives #NUM! instead of an endless loop.
    if (std::fabs(end) > 1e7 || std::fabs(start) > 1e7) {
        SetErrNum(result);
        return;
    }
    // The schedule is walked once, in increasing order, keeping the book
    // value it leaves.  A period takes the declining-balance amount, never
    // more than the book value above salvage; unless the switch is refused
    // it takes the straight-line amount of that book value over the life
    // still to run when that is more, so the schedule reaches the salvage
    // value at the end of the life and never goes below it.  A life that is
    // no whole number ends in a short period: its declining-balance amount
    // is the share of a whole period's that its length is, its straight-line
    // amount the whole book value above salvage, and a part of it counts by
    // the share of the short period it covers.
    i32 walked = 1;
    double accumulated = 0;
    auto shortLength = [&](i32 period) {
        double remaining = life - (period - 1);
        return remaining > 0 && remaining < 1 ? remaining : 1.0;
    };
    // The earlier periods and the one asked for are formed as the
    // one-period declining balance forms them.
    auto periodAmount = [&](i32 period, i32 asked) {
        double book = cost - accumulated;
        double candidate = asked ? (book / life) * factor : (1.0 / life) * book * factor;
        double cap = book - salvage;
        double a = candidate < cap ? candidate : cap;
        // The short period's declining amount is its share of the whole
        // period's, book value cap included.
        double length = shortLength(period);
        if (length != 1) a *= length;
        if (!noSwitch) {
            double remaining = life - (period - 1);
            double straight = cap / (remaining > 1 ? remaining : 1);
            if (!(a > straight)) a = straight;
        }
        return a;
    };
    auto amount = [&](double k) {
        i32 period = TruncToI32Symmetric(k);
        for (; walked < period; ++walked) accumulated = accumulated + periodAmount(walked, 0);
        return periodAmount(period, 1);
    };
    // The part from..to of period k (which runs from k - 1): the share of
    // the period's amount that the part covers.
    auto part = [&](double k, double from, double to) {
        double length = shortLength(TruncToI32Symmetric(k));
        if (length == 1) return (to - from) * amount(k);
        double periodEnd = (k - 1) + length;
        double covered = (to < periodEnd ? to : periodEnd) - from;
        return covered > 0 ? (covered / length) * amount(k) : 0.0;
    };
    double s = std::trunc(start), e = std::trunc(end);
    if (s == e) {
        SetNumber(result, part(s + 1, start, end));
        return;
    }
    double first = 0, from = s + 1;
    if (start != s) {
        first = part(s + 1, start, s + 1);
        from = s + 2;
    }
    // The walk only goes forward: the whole periods are taken before the
    // fractional last one, each from the book value its predecessors leave.
    double whole = 0;
    for (double k = from; k <= e; ++k) whole += part(k, k - 1, k);
    double last = end != e ? part(e + 1, e, end) : 0;
    SetNumber(result, (whole + last) + first);
}
