// SUBTOTAL: eleven aggregates over references, leaving out nested subtotals
// and, by function number, hidden rows.
#include <cmath>

#include "model/tokenscan.h"
#include "foundation/arrays.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "functions/walks.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/drawinghelpers.h"
#include "model/externsheets.h"
#include "model/numbercollect.h"
#include "model/sheetgrid.h"
#include "numeric/statistics.h"

namespace {

// The one sheet of a reference argument; 0 with the error in result.
i32 ReferenceOnOneSheet(const CellValue* a, const EvalContext* ctx, CellValue* result, i32* book, i32* sheet) {
    // An area carries no sheet of its own here, so it is taken to lie on the sheet being
    // evaluated.
    if (a->tag == ValArea) {
        *book = ctx->workbook;
        *sheet = ctx->sheet;
        return 1;
    }
    if (a->tag == ValRefList) {
        SheetSpan span{};
        span.referringBook = ctx->workbook;
        if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        // A span such as Sheet1:Sheet3 gives #VALUE!, because the caller walks a single grid per
        // argument.
        if (span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        *book = span.book;
        *sheet = span.firstSheet;
        return 1;
    }
    SetErrValue(result);
    return 0;
}

// Counts cells of whatever type, text and errors included, so it walks the grid itself instead of
// going through the number collector. It starts at argument 1 because argument 0 is the function
// number. A cell that lies in two areas counts twice.
void CountNonEmpty(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 allHidden) {
    double count = 0;
    for (i32 i = 1; i < argc; ++i) {
        CellValue* a = &args[i];
        // A left-out argument is passed over before the reference check, which would turn it into
        // #VALUE!.
        if (a->tag == ValEmpty) continue;
        i32 book = 0, sheet = 0;
        if (!ReferenceOnOneSheet(a, ctx, result, &book, &sheet)) return;
        SheetGrid* g = GridOfSheet(book, sheet);
        if (!g) continue;
        // On a filtered sheet hidden rows are skipped even under the plain function numbers.
        i32 skipHidden = allHidden || IsSheetFiltered(book, sheet);
        i32 areas = a->tag == ValArea ? 1 : a->refs->areas.count;
        for (i32 k = 0; k < areas; ++k) {
            const Area* area = a->tag == ValArea ? a->area : a->refs->areas.data[k];
            i32 lastRow = area->lastRow;
            // Clipping to the last used row keeps a whole-column reference from stepping through
            // every empty row below the data.
            i32 used = LastUsedRow(g);
            if (lastRow > used) lastRow = used;
            for (i32 r = area->firstRow; r <= lastRow; ++r) {
                if (skipHidden && IsRowHidden(g, r)) continue;
                for (i32 c = area->firstColumn; c <= area->lastColumn; ++c) {
                    i32 index = 0;
                    if (!FindCellIndex(&g->cells, r, c, &index)) continue;
                    const Cell* cell = g->cells.data[index];
                    if (CellHasFormula(cell) && TokensCallSubtotalOrAggregate(CellTokens(cell), book)) continue;
                    CellValue v{};
                    ReadCellValue(book, sheet, r, c, &v);
                    if (v.tag != ValEmpty) count += 1;
                    ClearValue(&v);
                }
            }
        }
    }
    SetNumber(result, count);
}

} // namespace

void FnSUBTOTAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CoerceValue(&args[0], ValNumber, ctx);
    if (args[0].tag != ValNumber) {
        CopyValue(result, &args[0]);
        return;
    }
    // The fraction is dropped first, so 9.7 selects the same function as 9.
    double f = std::trunc(args[0].number);
    i32 allHidden = f >= SubtotalSkipHidden + AggregateAverage && f <= SubtotalSkipHidden + AggregateVarPopulation;
    // The range is tested on the double, before the casts below: converting a double that does not
    // fit i32 is undefined. NaN fails each comparison and so ends here too.
    if (!((f >= double(AggregateAverage) && f <= double(AggregateVarPopulation)) || allHidden)) {
        SetErrValue(result);
        return;
    }
    // Brings both number ranges together: SubtotalSkipHidden + AggregateSum becomes AggregateSum.
    // The choice about hidden rows survives in allHidden.
    i32 fn = i32(f) % SubtotalSkipHidden;
    if (fn == AggregateCountA) {
        CountNonEmpty(args, argc, result, ctx, allHidden);
        return;
    }
    SubtotalAccumulator c{};
    // Passes the full number, since fn has lost the hidden-row offset. On 0 result stays as the
    // collector left it.
    if (!SubtotalCollectArguments(i32(f), args, argc, result, ctx, &c)) {
        ClearNumberCollector(&c);
        return;
    }
    DoubleArray* xs = &c.numbers;
    i32 n = xs->count;
    switch (fn) {
        case AggregateCount: SetNumber(result, n); break;
        case AggregateSum: {
            double s = 0;
            for (i32 i = 0; i < n; ++i) s = xs->data[i] + s;
            SetNumber(result, s);
            break;
        }
        case AggregateProduct: {
            double p = 1;
            for (i32 i = 0; i < n; ++i) p *= xs->data[i];
            // With no numbers the answer is 0, not the starting factor 1.
            SetNumber(result, n ? p : 0);
            break;
        }
        case AggregateMax:
        case AggregateMin:
            if (n == 0)
                SetZero(result);
            else {
                DoubleArraySort(xs);
                SetNumber(result, fn == AggregateMax ? xs->data[n - 1] : xs->data[0]);
            }
            break;
        case AggregateAverage: {
            if (n == 0) {
                SetErrDivZero(result);
                break;
            }
            double m = 0;
            // A running mean, which never builds the full sum that could overflow. For 2, 4, 9 it
            // goes 2, then 2 + 2/2 = 3, then 3 + 6/3 = 5.
            for (i32 k = 0; k < n; ++k) m = m + (xs->data[k] - m) / (k + 1);
            SetNumber(result, m);
            break;
        }
        default: {
            // The standard deviations and variances share this branch. For 2, 4, 9 the squared
            // deviations add up to 26, giving a sample variance of 26/2 = 13 and a population
            // variance of 26/3.
            double s = CentralMomentsOf(xs->data, n).sum2;
            i32 sample = fn == AggregateStdevSample || fn == AggregateVarSample;
            i32 taken = sample ? 1 : 0;
            // Keeps the divisor above zero: the sample forms need two numbers, the population
            // forms one.
            if (n <= taken)
                SetErrDivZero(result);
            else {
                double v = s / (sample ? n - 1 : n);
                SetNumber(result, fn == AggregateStdevSample || fn == AggregateStdevPopulation ? std::sqrt(v) : v);
            }
            break;
        }
    }
    ClearNumberCollector(&c);
}
