// Working days: NETWORKDAYS, WORKDAY and their weekend-mask forms.
#include <algorithm>
#include <cmath>

#include "foundation/arrays.h"
#include "foundation/dates.h"
#include "functions/cellresults.h"
#include "functions/dates.h"
#include "functions/frame.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "numeric/calendar.h"
#include "platform/wcrt.h"

namespace {

// A date or day count truncated toward zero, the date shifted into the 1900
// count; the conversion's error lands in result.
i32 ReadWhole(CellValue* v, const EvalContext* ctx, CellValue* result, i32 shift, double* x) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *x = std::trunc(v->number) + shift;
    return 1;
}

i32 InDateRange(double x) { return x >= 0 && x <= kMaxDateSerial; }

constexpr struct {
    i32 code;
    const char16_t* mask;
} WeekendMaskTable[] = {{1, u"0000011"},  {2, u"1000001"},  {3, u"1100000"},  {4, u"0110000"},  {5, u"0011000"},
                        {6, u"0001100"},  {7, u"0000110"},  {11, u"0000001"}, {12, u"1000000"}, {13, u"0100000"},
                        {14, u"0010000"}, {15, u"0001000"}, {16, u"0000100"}, {17, u"0000010"}};

// The weekend argument of the mask forms as seven '0'/'1' characters copied
// into mask.
i32 ReadWeekend(CellValue* args, i32 argc, i32 i, char16_t mask[8], CellValue* result) {
    const char16_t* chosen = u"0000011";
    if (!ArgumentOmitted(args, argc, i) && args[i].tag != ValEmpty) {
        CellValue* w = &args[i];
        if (w->tag == ValNumber) {
            i32 code = TruncToI32(w->number);
            chosen = nullptr;
            for (const auto& row : WeekendMaskTable)
                if (row.code == code) chosen = row.mask;
            if (chosen == nullptr) {
                SetErrNum(result);
                return 0;
            }
        } else if (w->tag == ValString) {
            const char16_t* t = w->text != nullptr ? w->text : u"";
            i32 n = 0;
            while (t[n] != 0 && n < 8) n++;
            if (n != 7) {
                SetErrValue(result);
                return 0;
            }
            for (i32 k = 0; k < 7; k++) {
                if (t[k] != u'0' && t[k] != u'1') {
                    SetErrValue(result);
                    return 0;
                }
            }
            chosen = t;
        } else if (w->tag == ValError) {
            CopyValue(result, w);
            return 0;
        } else {
            SetErrValue(result);
            return 0;
        }
    }
    for (i32 k = 0; k < 7; k++) mask[k] = chosen[k];
    mask[7] = 0;
    return 1;
}

// Turns the holidays argument into an array value in place; a reference is
// cut to the last used row of its one sheet first.
i32 HolidaysToArray(CellValue* h, const EvalContext* ctx, CellValue* result) {
    if (h->tag == ValNumber || h->tag == ValString) {
        CoerceValue(h, ValArray, ctx);
        return 1;
    }
    if (h->tag == ValArray) return 1;
    if (h->tag == ValError) {
        CopyValue(result, h);
        return 0;
    }
    i32 book = ctx->workbook, sheet = ctx->sheet;
    Area area{};
    if (h->tag == ValArea) {
        area = *h->area;
    } else if (h->tag == ValRefList) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(h->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        if (h->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        book = span.book;
        sheet = span.firstSheet;
        area = *h->refs->areas.data[0];
    } else {
        SetErrValue(result);
        return 0;
    }
    NormalizeArea(&area);
    // A sheet without a cell grid (a chart sheet) has no dates to offer.
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) {
        SetErrValue(result);
        return 0;
    }
    i32 rows[2] = {area.firstRow, area.lastRow};
    ClipSpanToLastUsedRow(g, rows);
    area.lastRow = rows[1];
    if (area.lastRow < area.firstRow) {
        ClearValue(h);
        return 1;
    }
    AreaToArray(h, book, sheet, &area);
    return 1;
}

// The holidays as whole 1900-system serials, in the order given: those
// from tailFrom on are of an array's tail row, each standing for tailRows
// places.
struct HolidayList {
    IntArray list{};
    i32 tailFrom = INT32_MAX;
    u32 tailRows = 1;
    ~HolidayList() { IntArrayClear(&list, 1); }
};

// Reads the holidays argument into holidays.
i32 ReadHolidays(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, HolidayList* holidays) {
    IntArray* list = &holidays->list;
    if (ArgumentOmitted(args, argc, i) || args[i].tag == ValEmpty) return 1;
    CellValue* h = &args[i];
    if (!HolidaysToArray(h, ctx, result)) return 0;
    if (h->tag != ValArray) return 1;
    i32 shift = DateSystemShift(ctx);
    ValueMatrix* m = h->array;
    const i32 tailAt = m->tailRows ? i32(ArrayHeldRows(m) * m->columns) : INT32_MAX;
    for (i32 k = 0; k < m->elements.count; k++) {
        CellValue* e = m->elements.data[k];
        if (k == tailAt) {
            holidays->tailFrom = list->count;
            holidays->tailRows = m->tailRows;
        }
        if (m->tailRows) ++ArrayElementVisits;
        if (e == nullptr || e->tag == ValEmpty) continue;
        if (e->tag == ValString) CoerceValue(e, ValNumber, ctx);
        if (e->tag == ValError) {
            CopyValue(result, e);
            return 0;
        }
        if (e->tag != ValNumber) {
            SetErrValue(result);
            return 0;
        }
        IntArrayAppend(list, TruncToI32(std::trunc(e->number) + shift));
    }
    return 1;
}

void SortHolidays(IntArray* list) { std::sort(list->data, list->data + list->count); }

void SortUniqueHolidays(IntArray* list) {
    SortHolidays(list);
    i32 n = 0;
    for (i32 k = 0; k < list->count; k++)
        if (n == 0 || list->data[n - 1] != list->data[k]) list->data[n++] = list->data[k];
    list->count = n;
}

// s mod 7 on serials: 0 Saturday, 1 Sunday, 2 Monday ... 6 Friday.
i32 WeekMod(i64 s) {
    i64 m = s % 7;
    return i32(m < 0 ? m + 7 : m);
}

} // namespace

void FnNETWORKDAYS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 shift = DateSystemShift(ctx);
    double a = 0, b = 0;
    if (!ReadWhole(&args[0], ctx, result, shift, &a)) return;
    if (!ReadWhole(&args[1], ctx, result, shift, &b)) return;
    if (a < 0 || b < 0) return SetErrNum(result);
    i64 start = TruncToI32(a), end = TruncToI32(b);
    bool negate = false;
    if (start > end) {
        std::swap(start, end);
        negate = true;
    }
    if (WeekMod(start) < 2) start = start - WeekMod(start) + 2;
    if (WeekMod(end) < 2) end = end - WeekMod(end) - 1;
    i64 n = (end - start + 1) - 2 * ((end + 7) / 7 - (start + 7) / 7);
    HolidayList holidays;
    if (!ReadHolidays(args, argc, 2, ctx, result, &holidays)) return;
    // A holiday listed twice is subtracted twice, and one of a tail's row
    // once for every row of the tail.
    for (i32 k = 0; k < holidays.list.count; k++) {
        i64 h = holidays.list.data[k];
        if (h >= start && h <= end && WeekMod(h) >= 2) n -= k >= holidays.tailFrom ? i64(holidays.tailRows) : 1;
    }
    SetNumber(result, double(negate ? -n : n));
}

void FnNETWORKDAYS_INTL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double a = 0, b = 0;
    if (!ReadWhole(&args[0], ctx, result, DateSystemShift(ctx), &a)) return;
    if (!ReadWhole(&args[1], ctx, result, DateSystemShift(ctx), &b)) return;
    if (!InDateRange(a) || !InDateRange(b)) return SetErrNum(result);
    char16_t mask[8];
    if (!ReadWeekend(args, argc, 2, mask, result)) return;
    HolidayList holidays;
    if (!ReadHolidays(args, argc, 3, ctx, result, &holidays)) return;
    SortUniqueHolidays(&holidays.list);
    SetNumber(result, NetworkdaysMasked(i32(a), i32(b), mask, &holidays.list));
}

// Far beyond any count that still lands on a date; keeps the day arithmetic
// inside 32 bits.
constexpr double kMaxWorkdayCount = 100000000.0;

void FnWORKDAY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 shift = DateSystemShift(ctx);
    double a = 0, d = 0;
    if (!ReadWhole(&args[0], ctx, result, shift, &a)) return;
    if (!ReadWhole(&args[1], ctx, result, 0, &d)) return;
    if (d == 0) return SetNumber(result, a - shift);
    if (std::fabs(a) > kMaxWorkdayCount || std::fabs(d) > kMaxWorkdayCount) return SetErrNum(result);
    i32 start = i32(a), days = i32(d);
    i64 r = AddWorkdays(start, days);
    HolidayList holidays;
    if (!ReadHolidays(args, argc, 2, ctx, result, &holidays)) return;
    SortHolidays(&holidays.list);
    if (holidays.list.count > 0) {
        i32 w = WeekdayIndex(i32(r));
        i64 lo = start, hi = r;
        for (;;) {
            i64 before = r;
            for (i32 k = 0; k < holidays.list.count; k++) {
                i64 h = holidays.list.data[k];
                if (k > 0 && h == holidays.list.data[k - 1]) continue;
                if (WeekdayIndex(i32(h)) >= 5) continue;
                if (days > 0 && lo < h && h <= hi) {
                    if (w == 4) {
                        r += 3;
                        w = 0;
                    } else {
                        r += 1;
                        w += 1;
                    }
                } else if (days < 0 && hi <= h && h < lo) {
                    if (w == 0) {
                        r -= 3;
                        w = 4;
                    } else {
                        r -= 1;
                        w -= 1;
                    }
                }
            }
            if (r == before) break;
            lo = hi;
            hi = r;
        }
    }
    SetNumber(result, double(r - shift));
}

void FnWORKDAY_INTL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 shift = DateSystemShift(ctx);
    double a = 0, d = 0;
    if (!ReadWhole(&args[0], ctx, result, shift, &a)) return;
    if (!InDateRange(a)) return SetErrNum(result);
    if (!ReadWhole(&args[1], ctx, result, 0, &d)) return;
    char16_t mask[8];
    if (!ReadWeekend(args, argc, 2, mask, result)) return;
    HolidayList holidays;
    if (!ReadHolidays(args, argc, 3, ctx, result, &holidays)) return;
    SortUniqueHolidays(&holidays.list);
    if (wcscmp(mask, u"1111111") == 0) return SetErrValue(result);
    WorkdayMasked(i32(a), TruncToI32(d), mask, &holidays.list, result);
    if (result->tag == ValNumber && shift != 0) SetNumber(result, result->number - shift);
}
