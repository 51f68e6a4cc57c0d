// SUMIF, SUMIFS, MAXIFS and MINIFS.
#include "functions/frame.h"
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"

namespace {

// One rectangle on one sheet of one open workbook. Both ends of the area are included, so a height
// is lastRow - firstRow + 1, and rows and columns count from 0.
struct Range {
    i32 book;
    i32 sheet;
    Area area;
};

// A range argument as one rectangle on one sheet: 1, or 0 with the error in
// result (other kinds give otherKind).
i32 ReadRange(const CellValue* v, const EvalContext* ctx, CellValue* result, Range* out, u32 otherKind) {
    // A plain area names no sheet, so it belongs to the sheet and workbook of the calling formula.
    if (v->tag == ValArea) {
        *out = Range{ctx->workbook, ctx->sheet, *v->area};
        return 1;
    }
    if (v->tag == ValRefList) {
        SheetSpan span{};
        span.referringBook = ctx->workbook;
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        // Only one area on one sheet passes. A union of areas or a reference spanning several
        // sheets ends in the value error.
        if (v->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        *out = Range{span.book, span.firstSheet, *v->refs->areas.data[0]};
        return 1;
    }
    SetError(result, otherKind);
    return 0;
}

// Counts the rows of r once its span has been cut to the sheet's used rows, which keeps
// whole-column references cheap. A missing grid gives 0, and callers take any count below 1 as
// nothing to read.
i32 ClippedRows(const Range& r) {
    SheetGrid* g = GridOfSheet(r.book, r.sheet);
    if (!g) return 0;
    i32 span[2] = {r.area.firstRow, r.area.lastRow};
    ClipSpanToLastUsedRow(g, span);
    return span[1] - span[0] + 1;
}

// The values of the first rows of a range as an array; 0 with the error in
// result.
i32 RangeValues(const Range& r, i32 rows, CellValue* out, CellValue* result) {
    // The copy is shortened, not the caller's range. With firstRow 4 and rows 10, lastRow becomes
    // 13.
    Area a = r.area;
    a.lastRow = a.firstRow + rows - 1;
    AreaToArray(out, r.book, r.sheet, &a);
    // Anything but an array means the read failed, and that value becomes the result. The caller
    // still has to clear out in both cases.
    if (out->tag != ValArray) {
        CopyValue(result, out);
        return 0;
    }
    return 1;
}

enum Aggregate { AggSum, AggMax, AggMin };

// Takes the range to aggregate in args[0], then pairs of criteria range and criterion. All
// arguments are checked before any array is read, so the early returns have nothing to release.
void IfsFamily(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Aggregate agg) {
    if (args[0].tag == ValError) {
        CopyValue(result, &args[0]);
        return;
    }
    Range first{};
    if (!ReadRange(&args[0], ctx, result, &first, ErrValue)) return;
    i32 rows = first.area.lastRow - first.area.firstRow + 1;
    i32 cols = first.area.lastColumn - first.area.firstColumn + 1;
    i32 n = ClippedRows(first);
    i32 last = argc - 1;
    while (last >= 0 && args[last].tag == ValEmpty) --last;
    // After trailing empties are dropped, last is the index of the final criterion and must be
    // even. Three arguments give last = 2 and one pair; 254 gives 127 pairs, the size of the
    // arrays below.
    if (last < 2 || last > 254 || last % 2) {
        SetErrValue(result);
        return;
    }
    i32 pairs = last / 2;
    Range ranges[127];
    for (i32 k = 0; k < pairs; ++k) {
        CellValue* cr = &args[2 * k + 1];
        // Tested apart from ReadRange, which would report the reference error here instead of the
        // value error.
        if (cr->tag == ValEmpty) {
            SetErrValue(result);
            return;
        }
        if (!ReadRange(cr, ctx, result, &ranges[k], ErrRef)) return;
        const Area& a = ranges[k].area;
        // Compares the full shapes, not the clipped ones, so 10 rows against 12 fail even if both
        // clip to the same height.
        if (a.lastRow - a.firstRow + 1 != rows || a.lastColumn - a.firstColumn + 1 != cols) {
            SetErrValue(result);
            return;
        }
        i32 c = ClippedRows(ranges[k]);
        if (c < n) n = c;
        DerefToValueOrArray(&args[2 * k + 2], ctx);
        if (args[2 * k + 2].tag == ValArray) ArrayElementForContext(&args[2 * k + 2], ctx);
    }
    if (n < 1 || cols < 1) {
        SetZero(result);
        return;
    }
    // Only the first n rows are ever examined, so only they are read.
    CellValue values{};
    // Starts zeroed because the cleanup loop clears every pair's entry, including those not
    // reached when an earlier read fails.
    CellValue crit[127] = {};
    i32 ok = RangeValues(first, n, &values, result);
    for (i32 k = 0; ok && k < pairs; ++k) ok = RangeValues(ranges[k], n, &crit[k], result);
    if (ok) {
        double acc = 0;
        i32 counted = 0;
        // A full sheet has 1048576 * 16384 cells, which does not fit in 32 bits. All arrays share
        // the shape n by cols, so index i is the same relative cell in each.
        i64 count = i64(n) * cols;
        for (i64 i = 0; i < count; ++i) {
            i32 match = 1;
            for (i32 k = 0; k < pairs && match; ++k)
                match = MatchCriterion(&args[2 * k + 2], crit[k].array->elements.data[i], 0);
            if (!match) continue;
            const CellValue* v = values.array->elements.data[i];
            if (v->tag != ValNumber) continue;
            double x = v->number;
            if (agg == AggSum) acc += x;
            else if (!counted || (agg == AggMax ? x > acc : x < acc)) acc = x;
            counted = 1;
        }
        SetNumber(result, counted ? acc : 0);
    }
    ClearValue(&values);
    for (i32 k = 0; k < pairs; ++k) ClearValue(&crit[k]);
}

}  // namespace

void FnSUMIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (args[0].tag == ValError) {
        CopyValue(result, &args[0]);
        return;
    }
    Range range{};
    if (!ReadRange(&args[0], ctx, result, &range, ErrValue)) return;
    DerefToValueOrArray(&args[1], ctx);
    if (args[1].tag == ValArray) ArrayElementForContext(&args[1], ctx);
    Range sum{};
    i32 hasSum = 0;
    // An empty third argument counts as left out, and the criteria range itself is then summed.
    if (argc >= 3 && args[2].tag != ValEmpty) {
        if (args[2].tag == ValError) {
            CopyValue(result, &args[2]);
            return;
        }
        if (!ReadRange(&args[2], ctx, result, &sum, ErrValue)) return;
        hasSum = 1;
    }
    i32 rows = ClippedRows(range);
    double total = 0;
    CellValue v{}, s{};
    for (i32 r = 0; r < rows; ++r) {
        for (i32 c = 0; c <= range.area.lastColumn - range.area.firstColumn; ++c) {
            ReadCellValue(range.book, range.sheet, range.area.firstRow + r, range.area.firstColumn + c, &v);
            if (MatchCriterion(&args[1], &v, 0)) {
                // The sum range takes the criteria range's shape from its
                // top-left cell, whatever its own size.
                if (hasSum) {
                    i32 sr = sum.area.firstRow + r, sc = sum.area.firstColumn + c;
                    // These are the last row and column of a sheet, counted from 0. A shifted sum
                    // range can run past them, and such cells add nothing.
                    if (sr <= 1048575 && sc <= 16383) {
                        ReadCellValue(sum.book, sum.sheet, sr, sc, &s);
                        if (s.tag == ValNumber) total += s.number;
                        ClearValue(&s);
                    }
                } else if (v.tag == ValNumber) {
                    total += v.number;
                }
            }
            ClearValue(&v);
        }
    }
    SetNumber(result, total);
}

void FnSUMIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    IfsFamily(args, argc, result, ctx, AggSum);
}
void FnMAXIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    IfsFamily(args, argc, result, ctx, AggMax);
}
void FnMINIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    IfsFamily(args, argc, result, ctx, AggMin);
}
