// LCM, MULTINOMIAL, SERIESSUM and ROMAN.
#include <cmath>
#include <cstring>

#include "model/textrecognition.h"
#include "foundation/buffers.h"
#include "formula/valuewalk.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"
#include "numeric/distributions.h"
#include "numeric/statistics.h"

namespace {

// A range argument as an array of its cells' values; 0 with the error in
// result.
i32 RangeToArray(CellValue* v, const EvalContext* ctx, CellValue* result, i32 clip) {
    // Both start as the formula's own book and sheet, which serve a plain area; only a reference
    // list replaces them.
    i32 book = ctx->workbook, sheet = ctx->sheet;
    Area* area = nullptr;
    if (v->tag == ValRefList) {
        SheetSpan span{};
        span.referringBook = ctx->workbook;
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        // A sheet reference that does not resolve gives #REF!, while several areas or a span of
        // sheets give #VALUE!, since one array has to hold all the cells.
        if (v->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        book = span.book;
        sheet = span.firstSheet;
        area = v->refs->areas.data[0];
    } else if (v->tag == ValArea) {
        area = v->area;
    }
    // Clipping shortens the argument's own area to the used rows. It suits only callers for which
    // empty cells change nothing, so LCM, where an empty cell counts, passes 0.
    if (area && clip) {
        SheetGrid* g = GridOfSheet(book, sheet);
        if (g) {
            i32 span[2] = {area->firstRow, area->lastRow};
            ClipSpanToLastUsedRow(g, span);
            area->lastRow = span[1];
        }
    }
    if (area) {
        // The area belongs to v, which the conversion overwrites with the array, so it is read
        // from a copy.
        Area a = *area;
        AreaToArray(v, book, sheet, &a);
    }
    // An argument that did not become an array, such as one left holding an error, is itself the
    // result.
    if (v->tag != ValArray) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

// The conversion runs on a copy, so the argument or array element keeps its text. On failure x is
// left as it was.
i32 TextNumber(const CellValue* v, double* x) {
    CellValue t{};
    CopyValue(&t, v);
    ValueToNumber(&t);
    i32 ok = t.tag == ValNumber;
    if (ok) *x = t.number;
    ClearValue(&t);
    return ok;
}

// The multiple so far and whether anything was counted; without seen, a list with no numbers would
// look like a multiple of 1.
struct LcmState {
    double l;
    i32 seen;
};

// Returns 0 with #NUM! set when the caller must stop. The sign is tested before the fraction is
// cut, so -0.5 is refused although it would truncate to zero, and 4.9 counts as 4.
i32 LcmTake(LcmState* s, double x, CellValue* result) {
    if (x < 0) {
        SetErrNum(result);
        return 0;
    }
    s->l = Lcm(s->l, std::trunc(x));
    s->seen = 1;
    return 1;
}

// digit must be 0 to 9. In a shape, 1, 5 and X stand for the three letters passed in, so digit 9
// with I, V and X is "1X" and gives IX.
void AppendRoman(StrBuf* b, i32 digit, const char16_t* one, const char16_t* five, const char16_t* ten) {
    static const char* const shapes[10] = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1X"};
    for (const char* p = shapes[digit]; *p; ++p) StrBufAppend(b, *p == '1' ? one : *p == '5' ? five : ten);
}

} // namespace

void FnLCM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc == 0) {
        SetErrNA(result);
        return;
    }
    LcmState s{1, 0};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        double x = 0;
        switch (a->tag) {
            case ValNumber:
                if (!LcmTake(&s, a->number, result)) return;
                break;
            case ValString:
                if (!TextNumber(a, &x)) {
                    SetErrValue(result);
                    return;
                }
                if (!LcmTake(&s, x, result)) return;
                break;
            case ValBoolean: SetErrValue(result); return;
            case ValError: CopyValue(result, a); return;
            case ValRefList:
            case ValArea:
            case ValArray: {
                // Noted before the conversion, which turns a reference into a ValArray and so
                // hides where the cells came from.
                i32 fromReference = a->tag != ValArray;
                if (!RangeToArray(a, ctx, result, 0)) return;
                const u32 places = ArrayElementCount(a);
                auto take = [&](const CellValue* e) -> i32 {
                    switch (e->tag) {
                        case ValEmpty:
                            // An empty place among several makes the multiple 0, so 6 followed by
                            // a blank cell gives 0. A single empty place is passed over and does
                            // not count as seen.
                            if (places > 1) {
                                s.l = 0;
                                s.seen = 1;
                            }
                            return 1;
                        case ValNumber: return LcmTake(&s, e->number, result);
                        case ValString:
                            if (!TextNumber(e, &x)) {
                                SetErrValue(result);
                                return 0;
                            }
                            // Text that is no number is refused from either source, but numeric
                            // text is counted only from a reference. In an array it is passed
                            // over, so an array holding just "3" ends as #N/A.
                            return !fromReference || LcmTake(&s, x, result);
                        case ValBoolean: SetErrValue(result); return 0;
                        case ValError: CopyValue(result, e); return 0;
                        default: return 1;
                    }
                };
                // A row of a tail that leaves the multiple as it was
                // leaves it so for every later row.
                if (!WalkArrayPlacesToRest(a->array, take, &s, result)) return;
                break;
            }
            default: break;
        }
    }
    if (!s.seen)
        SetErrNA(result);
    else
        SetNumber(result, s.l);
}

void FnMULTINOMIAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The product so far and the total of the numbers taken.
    struct {
        // Both values sit in one object because the walk over an array takes a single pointer to
        // the state it watches.
        double r = 1;
        i64 total = 0;
    } m;
    double& r = m.r;
    i64& total = m.total;
    auto take = [&](double x) {
        // The upper limit lies just under the largest i64 (about 9.22e18), so the conversion below
        // cannot overflow.
        if (x < 0 || x > 9.2e18) {
            SetErrNum(result);
            return 0;
        }
        i64 k = i64(std::trunc(x));
        // Written as a subtraction because total + k could itself overflow; k is not negative
        // here.
        if (total > INT64_MAX - k) {
            SetErrNum(result);
            return 0;
        }
        // The multinomial is built as a product of binomials, each choosing the earlier total out
        // of the new one. For 2, 3, 4 the factors are C(2,0) = 1, C(5,2) = 10 and C(9,5) = 126,
        // giving 1260. total must still be the old one here.
        r = BinomialCoefficient(total + k, total) * r;
        total += k;
        return 1;
    };
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        double x = 0;
        switch (a->tag) {
            case ValNumber:
                if (!take(a->number)) return;
                break;
            case ValString:
                if (!TextNumber(a, &x)) {
                    SetErrValue(result);
                    return;
                }
                if (!take(x)) return;
                break;
            case ValBoolean: SetErrValue(result); return;
            case ValError: CopyValue(result, a); return;
            case ValRefList:
            case ValArea:
            case ValArray: {
                if (!RangeToArray(a, ctx, result, 1)) return;
                auto element = [&](const CellValue* e) -> i32 {
                    if (e->tag == ValNumber) return take(e->number);
                    if (e->tag == ValString) {
                        // Numeric text inside a range or array is accepted but not counted, unlike
                        // text given directly as an argument.
                        if (TextNumber(e, &x)) return 1;
                        SetErrValue(result);
                        return 0;
                    }
                    if (e->tag == ValBoolean) {
                        SetErrValue(result);
                        return 0;
                    }
                    if (e->tag == ValError) {
                        CopyValue(result, e);
                        return 0;
                    }
                    return 1;
                };
                // A row of a tail that leaves the product and the
                // total as they were leaves them so for every later row.
                if (!WalkArrayPlacesToRest(a->array, element, &m, result)) return;
                break;
            }
            default: break;
        }
    }
    // When no number was taken, this is the starting product, 1.
    SetNumber(result, r);
}

void FnSERIESSUM(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double v[3];
    // These three are converted before the coefficients are looked at, so an error in one of them
    // wins over an error among the coefficients.
    for (i32 i = 0; i < 3; ++i) {
        CoerceValue(&args[i], ValNumber, ctx);
        if (args[i].tag != ValNumber) {
            CopyValue(result, &args[i]);
            return;
        }
        v[i] = args[i].number;
    }
    double x = v[0], n = v[1], m = v[2];
    CellValue* c = &args[3];
    double k = 0;
    switch (c->tag) {
        case ValEmpty: SetErrNA(result); return;
        // A single coefficient has only the first term, so the step m plays no part.
        case ValNumber: SetNumber(result, c->number * std::pow(x, n)); return;
        case ValString:
            if (!TextNumber(c, &k))
                SetErrValue(result);
            else
                SetNumber(result, k * std::pow(x, n));
            return;
        case ValBoolean: SetErrValue(result); return;
        case ValError: CopyValue(result, c); return;
        case ValRefList:
        case ValArea:
        case ValArray: break;
        default: SetErrValue(result); return;
    }
    if (!RangeToArray(c, ctx, result, 1)) return;
    // s is the sum so far and e the power for the next number.
    double s = 0, e = n;
    const CellValueArray* el = &c->array->elements;
    i32 moved = 0; // a step of this row of the tail changed the sum
    auto term = [&](const CellValue* t) -> i32 {
        // Only a number moves the power on. With n = 0 and m = 1, the coefficients 1, blank, 2
        // give 1 + 2x, not 1 + 2x^2.
        if (t->tag == ValNumber) {
            const double was = s;
            s = t->number * std::pow(x, e) + s;
            e = e + m;
            // Bits are compared, so a sum that has become NaN and stays the same NaN counts as not
            // moved.
            moved |= std::memcmp(&was, &s, sizeof s) != 0;
        } else if (t->tag == ValError) {
            CopyValue(result, t);
            return 0;
        } else if (t->tag != ValEmpty) {
            // Text is refused here even when it reads as a number, though a single text
            // coefficient is converted.
            SetErrValue(result);
            return 0;
        }
        return 1;
    };
    if (ArrayHasTail(c)) {
        // The terms change with the power from place to place: the tail's
        // rows are walked, and end where a row leaves the sum and the power
        // as they were, or where no step of a row moved the sum and no later
        // term can be larger than the same column's term before (a power of
        // a base in (0, 1] that does not fall, of a base of 1 or more that
        // does not rise), or the sum is no number.
        const i32 shrinking = (x > 0 && x <= 1 && m >= 0) || (x >= 1 && m <= 0);
        // The NaN power matches no ordinary one, so the first comparison cannot find the state
        // unchanged by chance.
        double last[2] = {-1, std::nan("")};
        i32 started = 0;
        auto settled = [&](u64) {
            const double now[2] = {s, e};
            const i32 same =
                std::memcmp(last, now, sizeof now) == 0 || std::isnan(s) || (started && !moved && shrinking);
            // The state is kept and moved is cleared at each call, so the next call judges only
            // the steps taken since this one. started holds back the shrinking test until then.
            std::memcpy(last, now, sizeof now);
            started = 1;
            moved = 0;
            return same;
        };
        if (WalkArrayPlaces(c->array, term, settled, result)) SetNumber(result, s);
        return;
    }
    for (i32 i = 0; i < el->count; ++i)
        if (!term(el->data[i])) return;
    SetNumber(result, s);
}

void FnROMAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CoerceValue(&args[0], ValNumber, ctx);
    if (args[0].tag != ValNumber) {
        CopyValue(result, &args[0]);
        return;
    }
    // Cutting the fraction before the range check lets 3999.9 pass as 3999 and -0.5 as 0.
    double n = std::trunc(args[0].number), form = 0;
    if (!ArgumentOmitted(args, argc, 1)) {
        CellValue* f = &args[1];
        // A reference is resolved first and an array then reduced to the element for this formula,
        // so the switch below sees a single value.
        DerefToValueOrArray(f, ctx);
        if (f->tag == ValArray) ArrayElementForContext(f, ctx);
        switch (f->tag) {
            case ValNumber: form = std::trunc(f->number); break;
            case ValString: {
                double y = 0;
                // Unreadable text becomes -1, which the range check below turns into #VALUE!.
                form = ParseNumberText(f->text, &y) ? std::trunc(y) : -1;
                break;
            }
            // TRUE selects the classic form 0 and FALSE the most shortened, 4.
            case ValBoolean: form = f->boolean ? 0 : 4; break;
            case ValError: CopyValue(result, f); return;
            case ValEmpty: form = 0; break;
            default: SetErrValue(result); return;
        }
    }
    if (n < 0 || n > 3999 || form < 0 || form > 4) {
        SetErrValue(result);
        return;
    }
    i32 v = i32(n), fm = i32(form);
    StrBuf b{};
    for (i32 k = 0; k < v / 1000; ++k) StrBufAppendChar(&b, u'M');
    i32 h = v / 100 % 10, r = v % 100;
    // Higher forms let a smaller letter stand before D or M, and r loses what that letter already
    // expressed. 499 is CDXCIX in form 0, LDVLIV in 1, XDIX in 2, VDIV in 3 and ID in 4. The tests
    // run from the shortest spelling down, since r = 99 would meet them all.
    if (h == 4 || h == 9) {
        const char16_t* big = h == 4 ? u"D" : u"M";
        const char16_t* lead = u"C";
        if (r >= 99 && fm == 4)
            lead = u"I", r -= 99;
        else if (r >= 95 && fm >= 3)
            lead = u"V", r -= 95;
        else if (r >= 90 && fm >= 2)
            lead = u"X", r -= 90;
        else if (r >= 50 && fm >= 1)
            lead = u"L", r -= 50;
        StrBufAppend(&b, lead);
        StrBufAppend(&b, big);
    } else {
        AppendRoman(&b, h, u"C", u"D", u"M");
    }
    // Taken only now, because the hundreds may have used up part of r.
    i32 t = r / 10, u = r % 10;
    if (t == 4 || t == 9) {
        const char16_t* big = t == 4 ? u"L" : u"C";
        const char16_t* lead = u"X";
        // The same shortening for the tens: 49 is XLIX in form 0, VLIV in form 1 and IL from form
        // 2 on.
        if (u >= 9 && fm >= 2)
            lead = u"I", u -= 9;
        else if (u >= 5 && fm >= 1)
            lead = u"V", u -= 5;
        StrBufAppend(&b, lead);
        StrBufAppend(&b, big);
    } else {
        AppendRoman(&b, t, u"X", u"L", u"C");
    }
    // The units have no shorter spellings, so their 4 and 9 come from the shapes table.
    AppendRoman(&b, u, u"I", u"V", u"X");
    // Zero appends no letters, and its result is the empty text. The buffer is cleared only after
    // its characters have been handed over.
    SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}
