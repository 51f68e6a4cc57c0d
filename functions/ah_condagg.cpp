// COUNTIF, COUNTIFS, AVERAGEIF and AVERAGEIFS.
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/refs.h"
#include "functions/criterion.h"
#include "model/qualifiedref.h"

namespace {

// The limited area of a range argument as an array in out; 0 with the
// error in result.
i32 RangeArray(i32 book, i32 sheet, const Area& limited, CellValue* out, CellValue* result) {
    // The conversion may leave something other than an array, so the tag decides. On failure out
    // is not cleared here; that stays with the owner of the value.
    AreaToArray(out, book, sheet, &limited);
    if (out->tag == ValArray) return 1;
    if (out->tag == ValError) CopyValue(result, out);
    else SetErrValue(result);
    return 0;
}

// The range argument of the averaging pair: an error is passed on, several
// areas or another kind give #VALUE!.
i32 AverageRange(CellValue* a, const EvalContext* ctx, i32* book, i32* sheet, Area* area, CellValue* result) {
    if (a->tag == ValError) {
        CopyValue(result, a);
        return 0;
    }
    // A list holding a single area goes on to the common path below.
    if (a->tag == ValRefList && a->refs->areas.count != 1) {
        SetErrValue(result);
        return 0;
    }
    return OneAreaReference(a, ctx, book, sheet, area, result, ErrValue);
}

// Index of the last argument that is not empty, or -1 when there is none. Empty ones in the middle
// stay, so the pairs keep their places.
i32 LastWrittenArgument(const CellValue* args, i32 argc) {
    i32 last = argc - 1;
    while (last >= 0 && args[last].tag == ValEmpty) --last;
    return last;
}

// The ranges of the pairs from index first on, as arrays of the same
// shape; 1 with *rows the fewest used rows, else 0 with the error set.
struct Pairs {
    // The callers cap the last index at 253 or 254, which makes at most 127 pairs.
    CellValue arrays[128];
    // Says how many slots the destructor clears, so it must be 0 before the first pair is added.
    i32 count;
    ~Pairs() {
        for (i32 i = 0; i < count; ++i) ClearValue(&arrays[i]);
    }
};

// A negative *rows or *rmin means nothing has been set yet. FnAVERAGEIFS passes in the shape of
// its averaged range instead, so the pairs must match that.
i32 PreparePairs(CellValue* args, i32 first, i32 last, const EvalContext* ctx, i32* rows, i32* cols, i32* rmin,
                 Pairs* pairs, CellValue* result) {
    for (i32 i = first; i + 1 <= last; i += 2) {
        CellValue* r = &args[i];
        if (r->tag == ValEmpty) {
            SetErrValue(result);
            return 0;
        }
        i32 book, sheet;
        Area a;
        if (!OneAreaReference(r, ctx, &book, &sheet, &a, result, ErrRef)) return 0;
        i32 R = a.lastRow - a.firstRow + 1, C = a.lastColumn - a.firstColumn + 1;
        // Shapes are compared as written, before the cut to the used area, so two ranges of equal
        // size match however much of each is filled.
        if (*rows < 0) {
            *rows = R;
            *cols = C;
        } else if (R != *rows || C != *cols) {
            SetErrValue(result);
            return 0;
        }
        Area limited = LimitedArea(book, sheet, a);
        i32 used = limited.lastRow - limited.firstRow + 1;
        // Every array has at least rmin rows: with 10 and 7 used rows the callers visit 7. Sharing
        // one position across arrays needs elements laid out row by row at the same width.
        if (*rmin < 0 || used < *rmin) *rmin = used;
        // The slot is counted before it is filled, so a failed conversion is still cleared by the
        // destructor.
        CellValue* arr = &pairs->arrays[pairs->count++];
        *arr = CellValue{};
        if (!RangeArray(book, sheet, limited, arr, result)) return 0;
        // The criterion is converted in place, once, before AllAccept reads it for each position.
        DerefToValueOrArray(&args[i + 1], ctx);
    }
    return 1;
}

// Stops at the first criterion that refuses. With first = 1, pair p = 1 has its criterion at
// args[4].
i32 AllAccept(CellValue* args, i32 first, const Pairs* pairs, i32 position) {
    for (i32 p = 0; p < pairs->count; ++p)
        if (!MatchCriterion(&args[first + 2 * p + 1], pairs->arrays[p].array->elements.data[position], 0)) return 0;
    return 1;
}

}  // namespace

void FnCOUNTIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    i32 book, sheet;
    Area a;
    if (!OneAreaReference(&args[0], ctx, &book, &sheet, &a, result, ErrRef)) return;
    CellValue arr{};
    if (RangeArray(book, sheet, LimitedArea(book, sheet, a), &arr, result)) {
        DerefToValueOrArray(&args[1], ctx);
        i32 n = 0;
        for (i32 i = 0; i < arr.array->elements.count; ++i) n += MatchCriterion(&args[1], arr.array->elements.data[i], 0) != 0;
        SetNumber(result, n);
    }
    // Reached on failure too, as RangeArray leaves out to its caller.
    ClearValue(&arr);
}

void FnCOUNTIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 last = LastWrittenArgument(args, argc);
    // Pairs start at index 0, so a full set ends on an odd index: four arguments give last = 3,
    // three give 2 and are refused.
    if (last < 1 || last > 253 || last % 2 == 0) return SetErrValue(result);
    Pairs pairs{};
    pairs.count = 0;
    // The -1 values let the first pair set the shape.
    i32 rows = -1, cols = 0, rmin = -1;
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
    // Without a third argument the averaged cells are the tested ones.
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
                    // Only the top left corner of the averaged range counts, not its size. With
                    // tests starting in row 2 and averages in row 10, row 5 reads row 13.
                    GetCellValue(avgBook, avgSheet, r - a.firstRow + avg.firstRow, c - a.firstColumn + avg.firstColumn,
                                 &v);
                }
                // Accepted cells that hold no number are left out of both the sum and the count.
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
    // Shape and row count start from the averaged range, so its array also bounds the positions
    // visited.
    i32 rmin = limited.lastRow - limited.firstRow + 1;
    CellValue avg{};
    if (!RangeArray(book, sheet, limited, &avg, result)) return ClearValue(&avg);
    i32 last = LastWrittenArgument(args, argc);
    Pairs pairs{};
    pairs.count = 0;
    double s = 0;
    i32 n = 0;
    // The pairs start at index 1 here, so a full set ends on an even index, the reverse of
    // FnCOUNTIFS.
    if (last < 2 || last > 254 || last % 2 == 1) SetErrValue(result);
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
        if (n == 0) SetErrDivZero(result);
        else SetNumber(result, s / n);
    }
    // Pairs releases its own arrays, but avg lies outside it and is cleared here for the error
    // outcomes too.
    ClearValue(&avg);
}
