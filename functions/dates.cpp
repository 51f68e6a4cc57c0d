// Date and time functions from DATE to YEARFRAC, and the date system of the
// workbook they are calculated for.
#include "functions/dates.h"

#include <cmath>

#include "foundation/dates.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "model/coercion.h"
#include "model/textrecognition.h"
#include "model/workbook.h"
#include "numeric/calendar.h"
#include "numeric/finance.h"
#include "platform/timeclock.h"
#include "platform/wcrt.h"

// Computes date and time results by bringing serials into the 1900 count, working there through
// the calendar helpers, and taking the shift off again where the result is a new date, as FnDATE
// and FnEDATE do. The argument readers return 0 with result already filled, so a caller returns at
// once on failure. The earlier functions read dates through ShiftedSerial, the later ones through
// ReadSerial, which coerces the argument cell in place.
i32 DateSystemShift(const EvalContext* ctx) {
    Workbook* wb = BookAt(ctx->workbook);
    return wb != nullptr && wb->dateSystem == 1 ? kDate1904Offset : 0;
}

namespace {

// Also reads plain counts, such as the year of FnDATE or the months of FnEDATE, so it must not
// apply the date shift itself.
i32 SerialArgument(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx, i32* serial) {
    double x;
    if (!NumberArgument(args, i, result, ctx, &x)) return 0;
    *serial = TruncToI32(x);
    return 1;
}

// Shifted serial arguments: 1 with the serials in the 1900 count.
i32 ShiftedSerial(CellValue* args, i32 i, CellValue* result, const EvalContext* ctx, i32* serial) {
    if (!SerialArgument(args, i, result, ctx, serial)) return 0;
    // Added in 64 bits because a serial near the 32-bit limit would overflow: 2147483000 + 1462 is
    // 2147484462, which is then held at 2147483647.
    i64 s = i64(*serial) + DateSystemShift(ctx);
    *serial = s > 2147483647 ? 2147483647 : i32(s);
    return 1;
}

} // namespace

void FnDATE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 y, m, d;
    if (!SerialArgument(args, 0, result, ctx, &y) || !SerialArgument(args, 1, result, ctx, &m) ||
        !SerialArgument(args, 2, result, ctx, &d))
        return;
    // Years below 1900 count from 1900: 99 becomes 1999 and 108 becomes 2008.
    if (y < 1900) y += 1900;
    SetNumber(result, double(DateToSerial(y, m, d)) - DateSystemShift(ctx));
}

void FnDATEVALUE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    double serial = 0;
    if (!ParseDateText(args[0].text, &serial, nullptr)) return SetErrValue(result);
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
    // The end date is the first argument. The shift cancels in the difference, but this range test
    // needs both serials in the 1900 count.
    if (e < 0 || e > kMaxDateSerial || s < 0 || s > kMaxDateSerial) return SetErrNum(result);
    SetNumber(result, double(e) - s);
}

void FnDAYS360(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 s, e;
    if (!ShiftedSerial(args, 0, result, ctx, &s) || !ShiftedSerial(args, 1, result, ctx, &e)) return;
    u32 european = 0;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (args[2].tag == ValError) return CopyValue(result, &args[2]);
        CoerceValue(&args[2], ValBoolean, ctx);
        if (args[2].tag != ValBoolean)
            return args[2].tag == ValError ? CopyValue(result, &args[2]) : SetErrValue(result);
        european = args[2].boolean;
    }
    SetNumber(result, Days360(s, e, i32(european)));
}

void FnEDATE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s, months;
    if (!ShiftedSerial(args, 0, result, ctx, &s) || !SerialArgument(args, 1, result, ctx, &months)) return;
    SetNumber(result, double(AddMonthsToSerial(s, months)) - DateSystemShift(ctx));
}

void FnEOMONTH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s, months, y, m, d;
    if (!ShiftedSerial(args, 0, result, ctx, &s) || !SerialArgument(args, 1, result, ctx, &months)) return;
    SerialToDate(s, &y, &m, &d);
    // Months are counted from year 0 so that a year change needs no special case: November 2023
    // plus 3 is 2023 * 12 + 10 + 3 = 24289, which splits into year 2024 and month 2.
    i64 t = i64(y) * 12 + m - 1 + months;
    i64 ny = t / 12;
    i64 nm = t - 12 * ny + 1;
    // A month count near the 32-bit limit reaches years in the hundreds of millions, whose serials
    // would not fit 32 bits; 2000000 years are about 730 million days.
    if (ny < -2000000 || ny > 2000000) return SetErrNum(result);
    SetNumber(result, double(DateToSerial(i32(ny), i32(nm), DaysInMonth(i32(ny), i32(nm)))) - DateSystemShift(ctx));
}

// The serial is left unshifted because the date shift is a whole number of days and does not touch
// the time of day.
void FnHOUR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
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
    if (start > end) return SetErrNum(result);
    i32 y1, m1, d1, y2, m2, d2;
    SerialToDate(start, &y1, &m1, &d1);
    SerialToDate(end, &y2, &m2, &d2);
    static const char16_t* const units[] = {u"y", u"m", u"d", u"ym", u"yd", u"md"};
    i32 unit = -1;
    // The comparison ignores case, and text that matches no unit leaves -1, which ends in #NUM!.
    for (i32 i = 0; i < 6; ++i)
        if (_wcsicmp(args[2].text, units[i]) == 0) unit = i;
    // 1 when the end's month and day come earlier in the year than the start's, so the last year
    // is not complete. From 20 May 2020 to 10 March 2021 the full years are 2021 - 2020 - 1 = 0.
    i32 before = m2 < m1 || (m2 == m1 && d2 < d1);
    // The last month counts only once the start's day is reached: for the same dates 12 + 3 - 5 -
    // 1 = 9.
    i64 months = i64(y2 - y1) * 12 + m2 - m1 - (d2 < d1 ? 1 : 0);
    double n = 0;
    switch (unit) {
        case 0: n = double(y2 - y1 - before); break;
        case 1: n = double(months); break;
        case 2: n = double(end) - start; break;
        case 3: n = double(months - 12 * (months / 12)); break;
        // Measures from the start to the end's month and day in the start's year, or in the next
        // year when that day has already passed.
        case 4: n = double(DateToSerial(y1 + before, m2, d2)) - start; break;
        case 5:
            if (d2 >= d1)
                n = d2 - d1;
            else {
                // Counts from the start's day in the month before the end, January borrowing
                // December of the year before: for the same dates, 20 February to 10 March 2021 is
                // 18 days.
                i32 py = m2 == 1 ? y2 - 1 : y2, pm = m2 == 1 ? 12 : m2 - 1;
                n = double(end) - DateToSerial(py, pm, d1);
            }
            break;
        default: return SetErrNum(result);
    }
    SetNumber(result, n);
}

namespace {

// Coerces the argument cell itself, so its tag and value change. What is left when no number
// results is copied to result.
i32 ReadNumber(CellValue* v, const EvalContext* ctx, CellValue* result, double* x) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *x = v->number;
    return 1;
}

// A date argument truncated and shifted into the 1900 count.
i32 ReadSerial(CellValue* v, const EvalContext* ctx, CellValue* result, i32* serial) {
    double x = 0;
    // The fraction goes before the shift is added: -0.5 becomes 0 and then 1462 in a 1904
    // workbook, where truncating the sum 1461.5 would give 1461.
    if (!ReadNumber(v, ctx, result, &x)) return 0;
    *serial = TruncToI32(std::trunc(x) + DateSystemShift(ctx));
    return 1;
}

i32 OptionalCode(const BodyCall& call, i32 i, i32 fallback, i32* code) {
    if (ArgumentOmitted(call.args, call.argc, i)) {
        *code = fallback;
        return 1;
    }
    double x = 0;
    if (!ReadNumber(&call.args[i], call.ctx, call.result, &x)) return 0;
    *code = TruncToI32(x);
    return 1;
}

i32 IsoWeek(i32 s) {
    auto monday = [](i32 y) {
        i32 j = DateToSerial(y, 1, 1);
        // m is 0 when 1 January is a Friday and 6 when it is a Thursday, so week 1 opens on the
        // Monday at most three days away from 1 January. In 2023, which began on a Sunday, m is 2
        // and the Monday is 2 January.
        i64 m = (i64(j) + 2415022) % 7;
        if (m < 0) m += 7;
        return i32(j - m + 3);
    };
    i32 y, mo, d;
    SerialToDate(s, &y, &mo, &d);
    i32 my = monday(y);
    // The last days of December can belong to week 1 of the next year: 30 December 2024 is the
    // Monday that opens it for 2025.
    if (s >= my && s >= monday(y + 1)) return 1;
    if (s >= my) return (s - my) / 7 + 1;
    // A day before week 1 belongs to the last week of the year before: 1 January 2023 is 363 days
    // after 3 January 2022, giving 363 / 7 + 1 = 52.
    return (s - monday(y - 1)) / 7 + 1;
}

} // namespace

void FnYEAR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s = 0, y, m, d;
    if (!ReadSerial(&args[0], ctx, result, &s)) return;
    SerialToDate(s, &y, &m, &d);
    SetNumber(result, y);
}

void FnMONTH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s = 0, y, m, d;
    if (!ReadSerial(&args[0], ctx, result, &s)) return;
    SerialToDate(s, &y, &m, &d);
    SetNumber(result, m);
}

void FnMINUTE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x = 0;
    i32 h, m, s;
    if (!ReadNumber(&args[0], ctx, result, &x)) return;
    DayFractionToHms(x, &h, &m, &s);
    SetNumber(result, m);
}

void FnSECOND(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x = 0;
    i32 h, m, s;
    if (!ReadNumber(&args[0], ctx, result, &x)) return;
    DayFractionToHms(x, &h, &m, &s);
    SetNumber(result, s);
}

// Parts may pass their usual range and carry over: 90 minutes alone are 5400 seconds, and 5400 /
// 86400 is 0.0625 of a day.
void FnTIME(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double h = 0, m = 0, s = 0;
    if (!ReadNumber(&args[0], ctx, result, &h) || !ReadNumber(&args[1], ctx, result, &m) ||
        !ReadNumber(&args[2], ctx, result, &s))
        return;
    // Computed in double precision so that large counts do not wrap.
    SetNumber(result, ((std::trunc(h) * 60 + std::trunc(m)) * 60 + std::trunc(s)) * (1.0 / 86400.0));
}

void FnTIMEVALUE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    double v = 0;
    i32 format = 0;
    if (!ParseDateText(args[0].text, &v, &format) && !ParseTimeText(args[0].text, &v, &format)) {
        SetErrValue(result);
        return;
    }
    SetNumber(result, v - std::trunc(v));
}

void FnNOW(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    double serial = DateToSerial(st.wYear, st.wMonth, st.wDay) +
                    TimeToDayFraction(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
    SetNumber(result, serial - DateSystemShift(ctx));
}

void FnTODAY(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    SetNumber(result, DateToSerial(st.wYear, st.wMonth, st.wDay) - DateSystemShift(ctx));
}

void FnWEEKDAY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 s = 0, code = 1;
    if (!ReadSerial(&args[0], ctx, result, &s) || !OptionalCode({args, argc, result, ctx}, 1, 1, &code)) return;
    if (!(code == 1 || code == 2 || code == 3 || (code >= 11 && code <= 17))) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, WeekdayOfSerial(s, code));
}

void FnWEEKNUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 s = 0, code = 1;
    if (!ReadSerial(&args[0], ctx, result, &s) || !OptionalCode({args, argc, result, ctx}, 1, 1, &code)) return;
    // These two codes must be taken out first, because the range test below refuses them.
    if (code == 0 || code == 21) {
        SetNumber(result, IsoWeek(s));
        return;
    }
    if (!(code == 1 || code == 2 || (code >= 11 && code <= 17))) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, WeekNumberOfSerial(s, code));
}

void FnISOWEEKNUM(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 s = 0;
    if (ReadSerial(&args[0], ctx, result, &s)) SetNumber(result, IsoWeek(s));
}

void FnYEARFRAC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 a = 0, b = 0, basis = 0;
    if (!ReadSerial(&args[0], ctx, result, &a) || !ReadSerial(&args[1], ctx, result, &b) ||
        !OptionalCode({args, argc, result, ctx}, 2, 0, &basis))
        return;
    if (basis < BasisUs30360 || basis > BasisEuropean30360) {
        SetErrNum(result);
        return;
    }
    // The earlier date goes first, so swapping the two dates leaves the result unchanged.
    SetNumber(result, a <= b ? YearFraction(a, b, basis) : YearFraction(b, a, basis));
}
