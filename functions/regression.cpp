// Slope, intercept, correlation and the standard error of paired data, and
// the multiple least-squares fits LINEST, LOGEST and TREND.
#include <cmath>
#include <utility>

#include "functions/arrays.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"
#include "functions/walks.h"

namespace {

// The correlation form of reading a reference: one area on one sheet,
// clipped to the sheet's last used row, as the array of its values; 0 with
// the error in result.
i32 ClippedReference(CellValue* v, CellValue* result, const EvalContext* ctx) {
    const Area* from = nullptr;
    i32 book = ctx->workbook, sheet = ctx->sheet;
    if (v->tag == ValArea) {
        from = v->area;
    } else if (v->tag == ValRefList) {
        if (v->refs->areas.count != 1) {
            SetErrValue(result);
            return 0;
        }
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span) || span.firstSheet != span.lastSheet) {
            SetErrRef(result);
            return 0;
        }
        book = span.book;
        sheet = span.firstSheet;
        from = v->refs->areas.data[0];
    } else {
        return 1;
    }
    Area a = *from;
    NormalizeArea(&a);
    if (const SheetGrid* grid = GridOfSheet(book, sheet)) {
        i32 rows[2] = {a.firstRow, a.lastRow};
        ClipSpanToLastUsedRow(grid, rows);
        a.lastRow = rows[1];
    }
    CellValue arr{};
    AreaToArray(&arr, book, sheet, &a);
    SwapValues(v, &arr);
    ClearValue(&arr);
    if (v->tag == ValArray) return 1;
    if (v->tag == ValError)
        CopyValue(result, v);
    else
        SetErrValue(result);
    return 0;
}

// The pairs of two arrays and their moments.
struct PairsRead {
    NumberPairs pairs;
    PairedMoments m{};
};

// Reads the pairs of args[0] (y) and args[1] (x) and takes their two-pass
// moments (x the second array); 0 with the error in result.
// correlation 1 takes the PEARSON form of reading the references.
i32 ReadPairs(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 correlation, PairsRead* read) {
    if (argc < 2) {
        SetErrValue(result);
        return 0;
    }
    if (correlation && (!ClippedReference(&args[0], result, ctx) || !ClippedReference(&args[1], result, ctx))) return 0;
    if (!SampleArrayArgument(&args[0], result, ctx) || !SampleArrayArgument(&args[1], result, ctx)) return 0;
    if (u64(args[0].array->rows) * args[0].array->columns != u64(args[1].array->rows) * args[1].array->columns) {
        SetErrNA(result);
        return 0;
    }
    if (!GatherAlignedPairs(&args[0], &args[1], &read->pairs, result)) return 0;
    if (PairedMomentsOfPairs(read->pairs, 1, &read->m)) return 1;
    RefuseArray(result);
    return 0;
}

void Correlation(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 squared) {
    PairsRead read;
    if (!ReadPairs(args, argc, result, ctx, 1, &read)) return;
    const PairedMoments& m = read.m;
    if (m.n == 0 || m.sxx == 0 || m.syy == 0) return SetErrDivZero(result);
    double r = m.sxy / std::sqrt(m.sxx * m.syy);
    SetNumber(result, squared ? r * r : r);
}

} // namespace

void FnSLOPE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PairsRead read;
    if (!ReadPairs(args, argc, result, ctx, 0, &read)) return;
    const PairedMoments& m = read.m;
    if (m.n < 2 || m.sxx == 0) return SetErrDivZero(result);
    SetNumber(result, m.sxy / m.sxx);
}

void FnINTERCEPT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    LinearForecast(0, &args[0], &args[1], result, ctx);
}

void FnPEARSON(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Correlation(args, argc, result, ctx, 0);
}

void FnRSQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Correlation(args, argc, result, ctx, 1);
}

void FnSTEYX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PairsRead read;
    if (!ReadPairs(args, argc, result, ctx, 0, &read)) return;
    const PairedMoments& m = read.m;
    if (m.n < 3 || m.sxx == 0) return SetErrDivZero(result);
    // The residual sum of squares of the fitted line, syy - sxy^2/sxx,
    // formed without the cancellation of that difference.
    double b = m.sxy / m.sxx;
    if (read.pairs.tail >= 0) {
        double sum = 0;
        auto square = [&](double y, double x) {
            const double e = ((y - m.meanY) - m.shiftY) - ((x - m.meanX) - m.shiftX) * b;
            return e * e;
        };
        if (!FoldPairTerms(read.pairs, square, &sum)) return RefuseArray(result);
        return SetNumber(result, std::sqrt(sum / (m.n - 2)));
    }
    const ValueMatrix* ys = args[0].array;
    const ValueMatrix* xs = args[1].array;
    double sum = 0;
    for (i32 i = 0; i < ys->elements.count; ++i) {
        const CellValue* y = ys->elements.data[i];
        const CellValue* x = xs->elements.data[i];
        if (y->tag != ValNumber || x->tag != ValNumber) continue;
        double e = ((y->number - m.meanY) - m.shiftY) - ((x->number - m.meanX) - m.shiftX) * b;
        sum = sum + e * e;
    }
    SetNumber(result, std::sqrt(sum / (m.n - 2)));
}

void FnLINEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    LeastSquaresFit(args, argc, result, ctx, 0);
}

void FnLOGEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    LeastSquaresFit(args, argc, result, ctx, 1);
}

void FnTREND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TrendFit(args, argc, result, ctx, 0);
}

void FnCORREL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnPEARSON(args, argc, result, ctx);
}
