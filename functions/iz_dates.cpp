// Date and time functions from MINUTE to YEARFRAC.
#include <cmath>

#include "model/textrecognition.h"
#include "foundation/dates.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/workbook.h"
#include "numeric/calendar.h"
#include "numeric/finance.h"
#include "platform/timeclock.h"

namespace {

// The shift of the context workbook's serials into the 1900 count.
i32 DateShift(const EvalContext* ctx) {
    // An index outside the table of open workbooks counts as the 1900 system, so no shift is
    // applied.
    if (ctx->workbook < 0 || ctx->workbook >= OpenWorkbooks.count) return 0;
    return OpenWorkbooks.data[ctx->workbook]->dateSystem == 1 ? kDate1904Offset : 0;
}

// Converts the argument in place. If no number comes out, the converted value goes to result and 0
// is returned, and the caller must return without touching result again.
i32 ReadNumber(CellValue* v, const EvalContext* ctx, CellValue* result, double* x) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *x = v->number;
    return 1;
}

// Converting a double beyond the range of i32 is undefined in C++, so the value is limited first:
// 1e12 gives 2147483647.
i32 ClampToI32(double x) {
    x = std::trunc(x);
    if (x > 2147483647.0) return 2147483647;
    if (x < -2147483648.0) return -2147483647 - 1;
    return i32(x);
}

// A date argument truncated and shifted into the 1900 count.
i32 ReadSerial(CellValue* v, const EvalContext* ctx, CellValue* result, i32* serial) {
    double x = 0;
    // The fraction is cut before the shift is added. For a negative value the order matters: -0.5
    // truncates to 0 and then lands on the shift itself, not one day below it.
    if (!ReadNumber(v, ctx, result, &x)) return 0;
    *serial = ClampToI32(std::trunc(x) + DateShift(ctx));
    return 1;
}

// An omitted argument gives the fallback. One that is present must convert to a number, and its
// fraction is dropped, so 2.9 reads as code 2.
i32 OptionalCode(CellValue* args, i32 argc, i32 i, i32 fallback, const EvalContext* ctx, CellValue* result,
                 i32* code) {
    if (ArgumentOmitted(args, argc, i)) {
        *code = fallback;
        return 1;
    }
    double x = 0;
    if (!ReadNumber(&args[i], ctx, result, &x)) return 0;
    *code = ClampToI32(x);
    return 1;
}

// ISO week number of serial s. The lambda finds the Monday that starts week 1 of a year, which is
// the week containing 4 January. For 2021, 1 January is serial 44197, a Friday, so m is 0 and the
// Monday is 44200.
i32 IsoWeek(i32 s) {
    auto monday = [](i32 y) {
        i32 j = DateToSerial(y, 1, 1);
        i64 m = (i64(j) + 2415022) % 7;
        if (m < 0) m += 7;
        return i32(j - m + 3);
    };
    i32 y, mo, d;
    SerialToDate(s, &y, &mo, &d);
    i32 my = monday(y);
    // The last days of December can already belong to week 1 of the next year, as 31 December 2024
    // does.
    if (s >= my && s >= monday(y + 1)) return 1;
    if (s >= my) return (s - my) / 7 + 1;
    // Days before the first Monday count from the previous year's week 1. Serial 44197 lies 368
    // days after 43829, and 368 / 7 + 1 gives week 53.
    return (s - monday(y - 1)) / 7 + 1;
}

}  // namespace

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

// The argument is used without the date shift, which moves serials by whole days and so leaves the
// time of day alone.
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

void FnTIME(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double h = 0, m = 0, s = 0;
    // Arguments are read from left to right, and the first that fails decides the error. Each part
    // is truncated on its own: 1, 30 and 0 give 5400 seconds, or 0.0625 of a day.
    if (!ReadNumber(&args[0], ctx, result, &h) || !ReadNumber(&args[1], ctx, result, &m) ||
        !ReadNumber(&args[2], ctx, result, &s))
        return;
    // Computed in double precision so that large counts do not wrap.
    SetNumber(result, ((std::trunc(h) * 60 + std::trunc(m)) * 60 + std::trunc(s)) * (1.0 / 86400.0));
}

void FnTIMEVALUE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    CoerceValue(&args[0], ValString, ctx);
    if (args[0].tag != ValString) {
        CopyValue(result, &args[0]);
        return;
    }
    double v = 0;
    i32 format = 0;
    // Time parsing is tried only if the text is not accepted as a date.
    if (!ParseDateText(args[0].text, &v, &format) && !ParseTimeText(args[0].text, &v, &format)) {
        SetErrValue(result);
        return;
    }
    // Drops whole days, so a parsed 45000.75 returns 0.75.
    SetNumber(result, v - std::trunc(v));
}

void FnNOW(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    SYSTEMTIME st{};
    // Date and time come from a single clock reading, so they cannot fall on different sides of
    // midnight.
    GetLocalTime(&st);
    double serial = DateToSerial(st.wYear, st.wMonth, st.wDay) +
                    TimeToDayFraction(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
    // Undoes the shift that ReadSerial adds, giving a serial in the workbook's own date system.
    SetNumber(result, serial - DateShift(ctx));
}

void FnTODAY(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    SetNumber(result, DateToSerial(st.wYear, st.wMonth, st.wDay) - DateShift(ctx));
}

void FnWEEKDAY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 s = 0, code = 1;
    if (!ReadSerial(&args[0], ctx, result, &s) || !OptionalCode(args, argc, 1, 1, ctx, result, &code)) return;
    if (!(code == 1 || code == 2 || code == 3 || (code >= 11 && code <= 17))) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, WeekdayOfSerial(s, code));
}

void FnWEEKNUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 s = 0, code = 1;
    if (!ReadSerial(&args[0], ctx, result, &s) || !OptionalCode(args, argc, 1, 1, ctx, result, &code)) return;
    // Both codes ask for ISO weeks and must be handled before the check below, which would reject
    // them.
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
        !OptionalCode(args, argc, 2, 0, ctx, result, &basis))
        return;
    if (basis < 0 || basis > 4) {
        SetErrNum(result);
        return;
    }
    // The earlier date is passed first, so swapping the two arguments gives the same fraction.
    SetNumber(result, a <= b ? YearFraction(a, b, basis) : YearFraction(b, a, basis));
}
