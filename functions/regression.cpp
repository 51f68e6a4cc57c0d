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

// Reads the pairs of args[0] (y) and args[1] (x) and takes their two-pass
// moments into m (x the second array); 0 with the error in result.
// correlation 1 takes the PEARSON form of reading the references.
i32 ReadPairs(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 correlation,
              PairedMoments* m) {
    if (argc < 2) {
        SetErrValue(result);
        return 0;
    }
    if (correlation && (!ClippedReference(&args[0], result, ctx) || !ClippedReference(&args[1], result, ctx))) return 0;
    if (!SampleArrayArgument(&args[0], result, ctx) || !SampleArrayArgument(&args[1], result, ctx)) return 0;
    if (args[0].array->elements.count != args[1].array->elements.count) {
        SetErrNA(result);
        return 0;
    }
    NumberPairs pairs;
    if (!GatherNumberPairs(&args[0], &args[1], &pairs, result)) return 0;
    PairedSample s = pairs.Sample();
    std::swap(s.x, s.y);
    *m = PairedMomentsOf(s);
    return 1;
}

void Correlation(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 squared) {
    PairedMoments m{};
    if (!ReadPairs(args, argc, result, ctx, 1, &m)) return;
    if (m.n == 0 || m.sxx == 0 || m.syy == 0) return SetErrDivZero(result);
    double r = m.sxy / std::sqrt(m.sxx * m.syy);
    SetNumber(result, squared ? r * r : r);
}

} // namespace

void FnSLOPE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PairedMoments m{};
    if (!ReadPairs(args, argc, result, ctx, 0, &m)) return;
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
    PairedMoments m{};
    if (!ReadPairs(args, argc, result, ctx, 0, &m)) return;
    if (m.n < 3 || m.sxx == 0) return SetErrDivZero(result);
    // The residual sum of squares of the fitted line, syy - sxy^2/sxx,
    // formed without the cancellation of that difference.
    double b = m.sxy / m.sxx;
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
