// Date functions from DATE to HOUR.
#include <cmath>

#include "foundation/dates.h"
#include "model/textrecognition.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/workbook.h"
#include "numeric/finance.h"
#include "platform/wcrt.h"

namespace {

// The shift of serials of the context's workbook into the 1900 count.
i32 DateShift(const EvalContext* ctx) {
    // A missing workbook and the 1900 system both give 0, so callers can add or subtract the
    // result without a test of their own.
    Workbook* wb = BookAt(ctx->workbook);
    return wb != nullptr && wb->dateSystem == 1 ? kDate1904Offset : 0;
}

// Returns 0 when NumberArgument has already put an error in result, so callers just return. The
// fraction is cut off, so a serial of 45000.75 is read as day 45000.
i32 SerialArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx, i32* serial) {
    double x;
    if (!NumberArgument(args, i, result, ctx, &x)) return 0;
    *serial = TruncToI32(x);
    return 1;
}

// Shifted serial arguments: 1 with the serials in the 1900 count.
i32 ShiftedSerial(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx, i32* serial) {
    if (!SerialArgument(args, i, result, ctx, serial)) return 0;
    // The sum is taken in 64 bits because a serial near the 32-bit limit plus the 1904 offset
    // would overflow. The shift is never negative, so only the upper end needs the clamp.
    i64 s = i64(*serial) + DateShift(ctx);
    *serial = s > 2147483647 ? 2147483647 : i32(s);
    return 1;
}

}  // namespace

// Years below 1900 count from 1900, so 108 means 2008, while 1900 and above are taken as written.
// The serial is built in the 1900 count and then moved back into the workbook's own count by
// subtracting the shift.
void FnDATE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 y, m, d;
    if (!SerialArgument(args, 0, result, ctx, &y) || !SerialArgument(args, 1, result, ctx, &m) ||
        !SerialArgument(args, 2, result, ctx, &d))
        return;
    if (y < 1900) y += 1900;
    SetNumber(result, double(DateToSerial(y, m, d)) - DateShift(ctx));
}

void FnDATEVALUE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    double serial = 0;
    if (!ParseDateText(args[0].text, &serial, nullptr)) return SetErrValue(result);
    // Text that also holds a time gives a fractional serial, and only the whole day is kept.
    SetNumber(result, std::trunc(serial));
}

void FnDAY(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s, y, m, d;
    if (!ShiftedSerial(args, 0, result, ctx, &s)) return;
    SerialToDate(s, &y, &m, &d);
    SetNumber(result, d);
}

void FnDAYS(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 e, s;
    if (!ShiftedSerial(args, 0, result, ctx, &e) || !ShiftedSerial(args, 1, result, ctx, &s)) return;
    // The range is tested after the shift, on serials in the 1900 count, and either date outside
    // it gives #NUM!.
    if (e < 0 || e > kMaxDateSerial || s < 0 || s > kMaxDateSerial) return SetErrNum(result);
    SetNumber(result, double(e) - s);
}

void FnDAYS360(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 s, e;
    if (!ShiftedSerial(args, 0, result, ctx, &s) || !ShiftedSerial(args, 1, result, ctx, &e)) return;
    // An omitted third argument leaves the flag at 0.
    u32 european = 0;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (args[2].tag == ValError) return CopyValue(result, &args[2]);
        CoerceValue(&args[2], ValBoolean, ctx);
        // The tag is tested again because the conversion works in place and can leave an error in
        // the argument, which is then passed on. Another kind of value gives #VALUE!.
        if (args[2].tag != ValBoolean) return args[2].tag == ValError ? CopyValue(result, &args[2]) : SetErrValue(result);
        european = args[2].boolean;
    }
    SetNumber(result, Days360(s, e, i32(european)));
}

void FnEDATE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s, months;
    // The month count is not a date, so it is read without the shift; shifting it would move the
    // result by years in a 1904 workbook.
    if (!ShiftedSerial(args, 0, result, ctx, &s) || !SerialArgument(args, 1, result, ctx, &months)) return;
    SetNumber(result, double(AddMonthsToSerial(s, months)) - DateShift(ctx));
}

void FnEOMONTH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s, months, y, m, d;
    if (!ShiftedSerial(args, 0, result, ctx, &s) || !SerialArgument(args, 1, result, ctx, &months)) return;
    SerialToDate(s, &y, &m, &d);
    // Months are counted from year 0 with January as 0, so the year carries by plain division.
    // January 2024 with -1 gives 2024 * 12 + 0 - 1 = 24287, hence year 2023 and month 24287 -
    // 24276 + 1 = 12.
    i64 t = i64(y) * 12 + m - 1 + months;
    i64 ny = t / 12;
    i64 nm = t - 12 * ny + 1;
    // The bound keeps the year well inside 32 bits before the casts below.
    if (ny < -2000000 || ny > 2000000) return SetErrNum(result);
    SetNumber(result, double(DateToSerial(i32(ny), i32(nm), DaysInMonth(i32(ny), i32(nm)))) - DateShift(ctx));
}

void FnHOUR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // The date system does not matter here: the two counts differ by whole days, which leaves the
    // time of day unchanged.
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    i32 h, m, s;
    DayFractionToHms(x, &h, &m, &s);
    SetNumber(result, h);
}

void FnDATEDIF(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 start, end;
    if (!ShiftedSerial(args, 0, result, ctx, &start) || !ShiftedSerial(args, 1, result, ctx, &end)) return;
    if (!TextArgument(args, 2, result, ctx)) return;
    // Reversed dates give #NUM! before the unit is looked at, and the cases below rely on start <=
    // end.
    if (start > end) return SetErrNum(result);
    i32 y1, m1, d1, y2, m2, d2;
    SerialToDate(start, &y1, &m1, &d1);
    SerialToDate(end, &y2, &m2, &d2);
    static const char16_t* const units[] = {u"y", u"m", u"d", u"ym", u"yd", u"md"};
    i32 unit = -1;
    for (i32 i = 0; i < 6; ++i)
        if (_wcsicmp(args[2].text, units[i]) == 0) unit = i;
    // This is 1 when the end has not yet reached the start's month and day in its year, so the
    // last year is incomplete. From 15 Nov 2023 to 10 Feb 2024 it is 1, giving 0 full years, and
    // months is 12 + 2 - 11 - 1 = 2.
    i32 before = m2 < m1 || (m2 == m1 && d2 < d1);
    i64 months = i64(y2 - y1) * 12 + m2 - m1 - (d2 < d1 ? 1 : 0);
    double n = 0;
    switch (unit) {
        case 0: n = double(y2 - y1 - before); break;
        case 1: n = double(months); break;
        case 2: n = double(end) - start; break;
        case 3: n = double(months - 12 * (months / 12)); break;
        // The end's month and day are placed in the first year that puts them on or after the
        // start. In the example above that is 10 Feb 2024, 87 days after the start.
        case 4: n = double(DateToSerial(y1 + before, m2, d2)) - start; break;
        case 5:
            if (d2 >= d1) n = d2 - d1;
            else {
                // The days are counted from the start's day in the month before the end, with
                // January stepping back to December of the year before. In the same example that
                // is 15 Jan to 10 Feb, 26 days.
                i32 py = m2 == 1 ? y2 - 1 : y2, pm = m2 == 1 ? 12 : m2 - 1;
                n = double(end) - DateToSerial(py, pm, d1);
            }
            break;
        default: return SetErrNum(result);
    }
    SetNumber(result, n);
}
