// The conditional aggregates: COUNTIF, COUNTIFS, AVERAGEIF, AVERAGEIFS,
// SUMIF, SUMIFS, MAXIFS and MINIFS.
#include "formula/columnblocks.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "functions/frame.h"
#include "functions/rangeindex.h"
#include "functions/refs.h"
#include "model/coercion.h"
#include "model/formulaengine.h"
#include "model/externsheets.h"
#include "model/qualifiedref.h"
#include "model/sheetgrid.h"

namespace {

// The limited area of a range argument as an array in out; 0 with the
// error in result.
i32 RangeArray(i32 book, i32 sheet, const Area& limited, CellValue* out, CellValue* result) {
    AreaToArray(out, book, sheet, &limited);
    if (out->tag == ValArray) return 1;
    if (out->tag == ValError)
        CopyValue(result, out);
    else
        SetErrValue(result);
    return 0;
}

// The range argument of the averaging pair: an error is passed on, several
// areas or another kind give #VALUE!.
i32 AverageRange(CellValue* a, const EvalContext* ctx, i32* book, i32* sheet, Area* area, CellValue* result) {
    if (a->tag == ValError) {
        CopyValue(result, a);
        return 0;
    }
    if (a->tag == ValRefList && a->refs->areas.count != 1) {
        SetErrValue(result);
        return 0;
    }
    return OneAreaReference(a, ctx, book, sheet, area, result, ErrValue);
}

i32 LastWrittenArgument(const CellValue* args, i32 argc) {
    i32 last = argc - 1;
    while (last >= 0 && args[last].tag == ValEmpty) --last;
    return last;
}

// The ranges of the pairs from index first on, as arrays of the same
// shape; 1 with *rows the fewest used rows, else 0 with the error set.
struct Pairs {
    CellValue arrays[128];
    i32 count;
    ~Pairs() {
        for (i32 i = 0; i < count; ++i) ClearValue(&arrays[i]);
    }
};

// The area of one criteria pair, limited to the rows in use: it must be one
// area of the size of the first (whose rows and columns set *rows and
// *cols); *rmin keeps the fewest used rows.  0 with the error set.
i32 PairArea(CellValue* r, const EvalContext* ctx, i32* rows, i32* cols, i32* rmin, i32* book, i32* sheet,
             Area* limited, CellValue* result) {
    if (r->tag == ValEmpty) {
        SetErrValue(result);
        return 0;
    }
    Area a;
    if (!OneAreaReference(r, ctx, book, sheet, &a, result, ErrRef)) return 0;
    i32 R = a.lastRow - a.firstRow + 1, C = a.lastColumn - a.firstColumn + 1;
    if (*rows < 0) {
        *rows = R;
        *cols = C;
    } else if (R != *rows || C != *cols) {
        SetErrValue(result);
        return 0;
    }
    *limited = LimitedArea(*book, *sheet, a);
    i32 used = limited->lastRow - limited->firstRow + 1;
    if (*rmin < 0 || used < *rmin) *rmin = used;
    return 1;
}

i32 PreparePairs(CellValue* args, i32 first, i32 last, const EvalContext* ctx, i32* rows, i32* cols, i32* rmin,
                 Pairs* pairs, CellValue* result) {
    for (i32 i = first; i + 1 <= last; i += 2) {
        i32 book, sheet;
        Area limited;
        if (!PairArea(&args[i], ctx, rows, cols, rmin, &book, &sheet, &limited, result)) return 0;
        CellValue* arr = &pairs->arrays[pairs->count++];
        *arr = CellValue{};
        if (!RangeArray(book, sheet, limited, arr, result)) return 0;
        DerefToValueOrArray(&args[i + 1], ctx);
    }
    return 1;
}

i32 AllAccept(CellValue* args, i32 first, const Pairs* pairs, i32 position) {
    for (i32 p = 0; p < pairs->count; ++p)
        if (!MatchCriterion(&args[first + 2 * p + 1], pairs->arrays[p].array->elements.data[position], 0)) return 0;
    return 1;
}

} // namespace

namespace {

// ---- through the range indexes ----------------------------------------------
// During the recalculation walk the criteria that are plain equalities are
// answered by the indexes of their ranges; only the cells they accept are
// read.  The positions come out ascending, so sums add in the order of the
// scans they replace.

// The cell at (row, col), calculated first when it is a formula not yet
// calculated; null when none is stored.
const Cell* CellAt(i32 book, i32 sheet, i32 row, i32 col) {
    SheetGrid* g = GridOfSheet(book, sheet);
    i32 i = 0;
    if (g == nullptr || !FindCellNear(&g->cells, row, col, &i)) return nullptr;
    Cell* c = g->cells.data[i];
    if (c->calcState < CalcDone && CellHasFormulaFast(c)) Engine.EnsureCellCalculated(book, sheet, c);
    return c;
}

i32 NumberAt(i32 book, i32 sheet, i32 row, i32 col, double* x) {
    const Cell* c = CellAt(book, sheet, row, col);
    if (c == nullptr || c->value.tag != ValNumber) return 0;
    *x = c->value.number;
    return 1;
}

// One criteria range as the scan would copy it: its area (normalised) and
// its criterion.
struct CriteriaArea {
    i32 book;
    i32 sheet;
    Area area;
    const CellValue* criterion;
};

i32 IsIndexableArea(const Area& a) {
    i64 n = (i64(a.lastRow) - a.firstRow + 1) * (i64(a.lastColumn) - a.firstColumn + 1);
    return a.firstRow <= a.lastRow && a.firstColumn <= a.lastColumn && n <= MaxArrayElements;
}

void KeepCommon(GrowArray<i64>* kept, const GrowArray<i64>* other) {
    i32 w = 0, j = 0;
    for (i32 i = 0; i < kept->count; ++i) {
        while (j < other->count && other->data[j] < kept->data[i]) ++j;
        if (j < other->count && other->data[j] == kept->data[i]) kept->data[w++] = kept->data[i];
    }
    kept->count = w;
}

// The positions below limit that every criterion accepts, ascending; 0 when
// no criterion could go through an index (the caller scans).
i32 IndexedMatches(const CriteriaArea* list, i32 count, i64 cols, i64 limit, GrowArray<i64>* out) {
    if (!RangeIndexesUsable) return 0;
    u8 done[128] = {};
    i32 have = 0;
    GrowArray<i64> found{};
    for (i32 k = 0; k < count && k < 128; ++k) {
        if (!RangeIndexTakesCriterion(list[k].criterion) || !IsIndexableArea(list[k].area)) continue;
        RangeIndex* x = RangeIndexFor(list[k].book, list[k].sheet, list[k].area);
        if (x == nullptr || !RangeIndexCriterionPositions(x, list[k].criterion, limit, have ? &found : out)) continue;
        if (have) KeepCommon(out, &found);
        have = 1;
        done[k] = 1;
    }
    GrowArrayClearPlain(&found, 1);
    if (!have) return 0;
    for (i32 k = 0; k < count; ++k) {
        if (k < 128 && done[k]) continue;
        const Area& a = list[k].area;
        i32 w = 0;
        for (i32 i = 0; i < out->count; ++i) {
            i64 p = out->data[i];
            CellValue v{};
            ReadCellValue(list[k].book, list[k].sheet, a.firstRow + i32(p / cols), a.firstColumn + i32(p % cols), &v);
            if (MatchCriterion(list[k].criterion, &v, 0)) out->data[w++] = p;
            ClearValue(&v);
        }
        out->count = w;
    }
    return 1;
}

// PreparePairs without the copies: the pairs' areas and criteria in list.
// 1, or 0 with the error set as PreparePairs sets it, or -1 when an area is
// one only the scan reads (it reports that area's error).
i32 PairAreas(CellValue* args, i32 first, i32 last, const EvalContext* ctx, i32* rows, i32* cols, i32* rmin,
              CriteriaArea* list, i32* count, CellValue* result) {
    *count = 0;
    for (i32 i = first; i + 1 <= last; i += 2) {
        i32 book, sheet;
        Area limited;
        if (!PairArea(&args[i], ctx, rows, cols, rmin, &book, &sheet, &limited, result)) return 0;
        if (!IsIndexableArea(limited) || *count >= 127) return -1;
        DerefToValueOrArray(&args[i + 1], ctx);
        list[(*count)++] = CriteriaArea{book, sheet, limited, &args[i + 1]};
    }
    return 1;
}

} // namespace

void FnCOUNTIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    i32 book, sheet;
    Area a;
    if (!OneAreaReference(&args[0], ctx, &book, &sheet, &a, result, ErrRef)) return;
    const Area limited = LimitedArea(book, sheet, a);
    if (RangeIndexesUsable && IsIndexableArea(limited)) {
        DerefToValueOrArray(&args[1], ctx);
        CriteriaArea one{book, sheet, limited, &args[1]};
        GrowArray<i64> hits{};
        i64 n = (i64(limited.lastRow) - limited.firstRow + 1) * (i64(limited.lastColumn) - limited.firstColumn + 1);
        i32 ok = IndexedMatches(&one, 1, limited.lastColumn - limited.firstColumn + 1, n, &hits);
        i32 count = hits.count;
        GrowArrayClearPlain(&hits, 1);
        if (ok) return SetNumber(result, count);
    }
    // One column of numbers and gaps straight from its block: the numbers
    // tested as the array's elements would be, the gaps (all the same empty
    // value) tested once.
    const i64 rows = i64(limited.lastRow) - limited.firstRow + 1;
    ColumnBlockView view;
    if (RangeIndexesUsable && limited.firstColumn == limited.lastColumn && rows <= MaxArrayElements &&
        ColumnBlockValues(book, sheet, limited.firstColumn, limited.firstRow, limited.lastRow, &view) &&
        view.error == 0) {
        i32 plain = 1;
        for (i32 k = 0; k < view.count && plain; ++k) plain = view.kinds[k] == BlockNumber;
        if (plain) {
            DerefToValueOrArray(&args[1], ctx);
            i64 n = CountNumbersMatching(&args[1], view.values, view.count);
            CellValue empty{};
            if (MatchCriterion(&args[1], &empty, 0)) n += rows - view.count;
            return SetNumber(result, double(n));
        }
    }
    CellValue arr{};
    if (RangeArray(book, sheet, limited, &arr, result)) {
        DerefToValueOrArray(&args[1], ctx);
        i32 n = 0;
        for (i32 i = 0; i < arr.array->elements.count; ++i)
            n += MatchCriterion(&args[1], arr.array->elements.data[i], 0) != 0;
        SetNumber(result, n);
    }
    ClearValue(&arr);
}

void FnCOUNTIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 last = LastWrittenArgument(args, argc);
    if (last < 1 || last > 253 || last % 2 == 0) return SetErrValue(result);
    Pairs pairs{};
    pairs.count = 0;
    i32 rows = -1, cols = 0, rmin = -1;
    if (RangeIndexesUsable) {
        CriteriaArea list[127];
        i32 count = 0, rows2 = rows, cols2 = cols, rmin2 = rmin;
        i32 k = PairAreas(args, 0, last, ctx, &rows2, &cols2, &rmin2, list, &count, result);
        if (k == 0) return;
        GrowArray<i64> hits{};
        i32 ok = k == 1 && IndexedMatches(list, count, cols2, i64(rmin2) * cols2, &hits);
        i32 n = hits.count;
        GrowArrayClearPlain(&hits, 1);
        if (ok) return SetNumber(result, n);
    }
    if (!PreparePairs(args, 0, last, ctx, &rows, &cols, &rmin, &pairs, result)) return;
    i64 positions = i64(rmin) * cols;
    i32 n = 0;
    for (i64 i = 0; i < positions; ++i) n += AllAccept(args, 0, &pairs, i32(i));
    SetNumber(result, n);
}

void FnAVERAGEIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    i32 book, sheet;
    Area a;
    if (!AverageRange(&args[0], ctx, &book, &sheet, &a, result)) return;
    Area limited = LimitedArea(book, sheet, a);
    DerefToValueOrArray(&args[1], ctx);
    i32 avgBook = book, avgSheet = sheet;
    Area avg = a;
    i32 separate = argc >= 3 && args[2].tag != ValEmpty;
    if (separate && !AverageRange(&args[2], ctx, &avgBook, &avgSheet, &avg, result)) return;
    double s = 0;
    i32 n = 0;
    for (i32 r = limited.firstRow; r <= limited.lastRow; ++r)
        for (i32 c = limited.firstColumn; c <= limited.lastColumn; ++c) {
            CellValue v{};
            GetCellValue(book, sheet, r, c, &v);
            if (MatchCriterion(&args[1], &v, 0)) {
                if (separate) {
                    ClearValue(&v);
                    GetCellValue(avgBook, avgSheet, r - a.firstRow + avg.firstRow, c - a.firstColumn + avg.firstColumn,
                                 &v);
                }
                if (v.tag == ValNumber) {
                    s = v.number + s;
                    ++n;
                }
            }
            ClearValue(&v);
        }
    if (n == 0) return SetErrDivZero(result);
    SetNumber(result, s / n);
}

void FnAVERAGEIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    i32 book, sheet;
    Area a;
    if (!AverageRange(&args[0], ctx, &book, &sheet, &a, result)) return;
    i32 rows = a.lastRow - a.firstRow + 1, cols = a.lastColumn - a.firstColumn + 1;
    Area limited = LimitedArea(book, sheet, a);
    i32 rmin = limited.lastRow - limited.firstRow + 1;
    i32 last0 = LastWrittenArgument(args, argc);
    if (RangeIndexesUsable && IsIndexableArea(limited) && !(last0 < 2 || last0 > 254 || last0 % 2 == 1)) {
        CriteriaArea list[127];
        i32 count = 0, rows2 = rows, cols2 = cols, rmin2 = rmin;
        i32 k = PairAreas(args, 1, last0, ctx, &rows2, &cols2, &rmin2, list, &count, result);
        if (k == 0) return;
        GrowArray<i64> hits{};
        if (k == 1 && IndexedMatches(list, count, cols2, i64(rmin2) * cols2, &hits)) {
            double s = 0;
            i32 n = 0;
            for (i32 i = 0; i < hits.count; ++i) {
                double x;
                if (!NumberAt(book, sheet, limited.firstRow + i32(hits.data[i] / cols2),
                              limited.firstColumn + i32(hits.data[i] % cols2), &x))
                    continue;
                s = x + s;
                ++n;
            }
            GrowArrayClearPlain(&hits, 1);
            if (n == 0) return SetErrDivZero(result);
            return SetNumber(result, s / n);
        }
        GrowArrayClearPlain(&hits, 1);
    }
    CellValue avg{};
    if (!RangeArray(book, sheet, limited, &avg, result)) return ClearValue(&avg);
    i32 last = LastWrittenArgument(args, argc);
    Pairs pairs{};
    pairs.count = 0;
    double s = 0;
    i32 n = 0;
    if (last < 2 || last > 254 || last % 2 == 1)
        SetErrValue(result);
    else if (PreparePairs(args, 1, last, ctx, &rows, &cols, &rmin, &pairs, result)) {
        i64 positions = i64(rmin) * cols;
        for (i64 i = 0; i < positions; ++i) {
            if (!AllAccept(args, 1, &pairs, i32(i))) continue;
            const CellValue* e = avg.array->elements.data[i];
            if (e->tag == ValNumber) {
                s = e->number + s;
                ++n;
            }
        }
        if (n == 0)
            SetErrDivZero(result);
        else
            SetNumber(result, s / n);
    }
    ClearValue(&avg);
}

namespace {

struct Range {
    i32 book;
    i32 sheet;
    Area area;
};

// A range argument as one rectangle on one sheet: 1, or 0 with the error in
// result (other kinds give otherKind).
i32 ReadRange(const CellValue* v, const EvalContext* ctx, CellValue* result, Range* out, u32 otherKind) {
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
    Area a = r.area;
    a.lastRow = a.firstRow + rows - 1;
    AreaToArray(out, r.book, r.sheet, &a);
    if (out->tag != ValArray) {
        CopyValue(result, out);
        return 0;
    }
    return 1;
}

enum Aggregate { AggSum, AggMax, AggMin };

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
    if (last < 2 || last > 254 || last % 2) {
        SetErrValue(result);
        return;
    }
    i32 pairs = last / 2;
    Range ranges[127];
    for (i32 k = 0; k < pairs; ++k) {
        CellValue* cr = &args[2 * k + 1];
        if (cr->tag == ValEmpty) {
            SetErrValue(result);
            return;
        }
        if (!ReadRange(cr, ctx, result, &ranges[k], ErrRef)) return;
        const Area& a = ranges[k].area;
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
    if (RangeIndexesUsable && i64(n) * cols <= MaxArrayElements) {
        CriteriaArea list[127];
        for (i32 k = 0; k < pairs; ++k) {
            const Area& a = ranges[k].area;
            list[k] = CriteriaArea{ranges[k].book, ranges[k].sheet,
                                   Area{a.firstRow, a.firstRow + n - 1, a.firstColumn, a.lastColumn}, &args[2 * k + 2]};
        }
        GrowArray<i64> hits{};
        if (IndexedMatches(list, pairs, cols, i64(n) * cols, &hits)) {
            double acc = 0;
            i32 counted = 0;
            for (i32 i = 0; i < hits.count; ++i) {
                double x;
                if (!NumberAt(first.book, first.sheet, first.area.firstRow + i32(hits.data[i] / cols),
                              first.area.firstColumn + i32(hits.data[i] % cols), &x))
                    continue;
                if (agg == AggSum)
                    acc += x;
                else if (!counted || (agg == AggMax ? x > acc : x < acc))
                    acc = x;
                counted = 1;
            }
            GrowArrayClearPlain(&hits, 1);
            return SetNumber(result, counted ? acc : 0);
        }
        GrowArrayClearPlain(&hits, 1);
    }
    // Only the first n rows are ever examined, so only they are read.
    CellValue values{};
    CellValue crit[127] = {};
    i32 ok = RangeValues(first, n, &values, result);
    for (i32 k = 0; ok && k < pairs; ++k) ok = RangeValues(ranges[k], n, &crit[k], result);
    if (ok) {
        double acc = 0;
        i32 counted = 0;
        i64 count = i64(n) * cols;
        for (i64 i = 0; i < count; ++i) {
            i32 match = 1;
            for (i32 k = 0; k < pairs && match; ++k)
                match = MatchCriterion(&args[2 * k + 2], crit[k].array->elements.data[i], 0);
            if (!match) continue;
            const CellValue* v = values.array->elements.data[i];
            if (v->tag != ValNumber) continue;
            double x = v->number;
            if (agg == AggSum)
                acc += x;
            else if (!counted || (agg == AggMax ? x > acc : x < acc))
                acc = x;
            counted = 1;
        }
        SetNumber(result, counted ? acc : 0);
    }
    ClearValue(&values);
    for (i32 k = 0; k < pairs; ++k) ClearValue(&crit[k]);
}

} // namespace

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
    const Area& ra = range.area;
    Area scanned{ra.firstRow, ra.firstRow + rows - 1, ra.firstColumn, ra.lastColumn};
    if (RangeIndexesUsable && rows > 0 && IsIndexableArea(scanned)) {
        const i64 cols = ra.lastColumn - ra.firstColumn + 1;
        CriteriaArea one{range.book, range.sheet, scanned, &args[1]};
        GrowArray<i64> hits{};
        if (IndexedMatches(&one, 1, cols, i64(rows) * cols, &hits)) {
            for (i32 i = 0; i < hits.count; ++i) {
                i32 r = i32(hits.data[i] / cols), c = i32(hits.data[i] % cols);
                double x;
                if (hasSum) {
                    i32 sr = sum.area.firstRow + r, sc = sum.area.firstColumn + c;
                    if (sr <= MaxRow && sc <= MaxColumn && NumberAt(sum.book, sum.sheet, sr, sc, &x)) total += x;
                } else if (NumberAt(range.book, range.sheet, ra.firstRow + r, ra.firstColumn + c, &x)) {
                    total += x;
                }
            }
            GrowArrayClearPlain(&hits, 1);
            return SetNumber(result, total);
        }
        GrowArrayClearPlain(&hits, 1);
    }
    CellValue v{}, s{};
    for (i32 r = 0; r < rows; ++r) {
        for (i32 c = 0; c <= range.area.lastColumn - range.area.firstColumn; ++c) {
            ReadCellValue(range.book, range.sheet, range.area.firstRow + r, range.area.firstColumn + c, &v);
            if (MatchCriterion(&args[1], &v, 0)) {
                // The sum range takes the criteria range's shape from its
                // top-left cell, whatever its own size.
                if (hasSum) {
                    i32 sr = sum.area.firstRow + r, sc = sum.area.firstColumn + c;
                    if (sr <= MaxRow && sc <= MaxColumn) {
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
