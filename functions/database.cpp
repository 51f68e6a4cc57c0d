// The database functions from DAVERAGE to DVARP.
#include "functions/database.h"

#include <cmath>

#include "foundation/arrays.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "model/externsheets.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "functions/walks.h"
#include "numeric/statistics.h"
#include "platform/wcrt.h"

namespace {

// A database or criteria argument as one area on one sheet.
i32 DatabaseRange(CellValue* a, CellValue* result, const EvalContext* ctx, i32 isCriteria, SheetArea* out) {
    // An argument that is not a reference gives a reference error for the database. For the
    // criteria, an error value is passed on as it is and anything else gives a value error.
    if (a->tag != ValRefList && a->tag != ValArea) {
        if (isCriteria && a->tag == ValError)
            CopyValue(result, a);
        else if (isCriteria)
            SetErrValue(result);
        else
            SetErrRef(result);
        return 0;
    }
    if (!OneAreaReference(a, ctx, out, result, ErrRef)) return 0;
    if (IsChartSheetAt(out->book, out->sheet)) {
        SetErrRef(result);
        return 0;
    }
    return 1;
}

// The text of a header cell; 0 for an error header (passed over).
i32 HeaderText(i32 book, i32 sheet, i32 row, i32 col, CellValue* v, const EvalContext* ctx) {
    // The caller owns v and has to clear it whatever the return value. Coercing to text lets a
    // header holding the number 2020 match the text "2020".
    GetCellValue(book, sheet, row, col, v);
    if (v->tag == ValError) return 0;
    CoerceValue(v, ValString, ctx);
    return v->tag == ValString;
}

} // namespace

void FindDatabaseField(i32 book, i32 sheet, CellValue* field, CellValue* result, const Area* database,
                       const EvalContext* ctx) {
    DerefToValueOrArray(field, ctx);
    i32 columns = database->lastColumn - database->firstColumn + 1;
    double n;
    // A field that is itself an error, or an array, falls to the default branch and gives a value
    // error, not its own error.
    switch (field->tag) {
        // The fraction is dropped before the range check, so 2.9 selects column 2 and 0.9 becomes
        // 0 and is refused.
        case ValNumber: n = std::trunc(field->number); break;
        case ValBoolean:
            if (!field->boolean) return SetErrValue(result);
            n = 1;
            break;
        case ValString: {
            n = 0;
            // The leftmost header equal to the text wins, as a non-zero n ends the loop. A text
            // such as "2" is looked up as a header and not taken as a column number.
            for (i32 c = 0; c < columns && n == 0; ++c) {
                CellValue h{};
                if (HeaderText(book, sheet, database->firstRow, database->firstColumn + c, &h, ctx) &&
                    _wcsicmp(h.text, field->text) == 0)
                    n = c + 1;
                ClearValue(&h);
            }
            if (n == 0) return SetErrValue(result);
            break;
        }
        default: return SetErrValue(result);
    }
    // The check is made on the double, so a huge number is refused before ResolveDatabaseArguments
    // narrows the result to i32.
    if (n < 1 || n > columns) return SetErrValue(result);
    SetNumber(result, n);
}

i32 ResolveDatabaseArguments(CellValue* args, CellValue* result, const EvalContext* ctx, DatabaseArguments* out,
                             i32 fieldMayBeOmitted) {
    // The arguments are resolved from left to right, so when several are bad the result holds the
    // error of the first.
    if (!DatabaseRange(&args[0], result, ctx, 0, &out->database)) return 0;
    // Field 0 means that no field was given; real columns count from 1.
    if (fieldMayBeOmitted && args[1].tag == ValEmpty)
        out->field = 0;
    else {
        CellValue f{};
        FindDatabaseField(out->database.book, out->database.sheet, &args[1], &f, &out->database.area, ctx);
        if (f.tag != ValNumber) {
            // The swap hands the error to result, and what result held before is released with f.
            SwapValues(result, &f);
            ClearValue(&f);
            return 0;
        }
        out->field = i32(f.number);
    }
    if (!DatabaseRange(&args[2], result, ctx, 1, &out->criteria)) return 0;
    // Row one of each area holds the headers, so an area of a single row has no records or no
    // conditions.
    if (out->database.area.firstRow == out->database.area.lastRow ||
        out->criteria.area.firstRow == out->criteria.area.lastRow) {
        SetErrValue(result);
        return 0;
    }
    return 1;
}

i32 RowMatchesCriteria(const SheetArea& db, i32 row, const SheetArea& cr, const EvalContext* ctx) {
    // The areas are copied to locals first because the row loop below declares its own cr, which
    // hides the parameter.
    const Area *database = &db.area, *criteria = &cr.area;
    const i32 dbBook = db.book, dbSheet = db.sheet, crBook = cr.book, crSheet = cr.sheet;
    // The rows are alternatives and the cells within a row must hold together. With "North" and
    // ">5" in one row and "South" in the next, a record passes as North above 5 or as South with
    // any amount.
    for (i32 cr = criteria->firstRow + 1; cr <= criteria->lastRow; ++cr) {
        i32 satisfied = 1;
        for (i32 cc = criteria->firstColumn; cc <= criteria->lastColumn && satisfied; ++cc) {
            CellValue crit{};
            GetCellValue(crBook, crSheet, cr, cc, &crit);
            // An empty cell sets no condition, so a criteria row that is entirely empty accepts
            // every record.
            if (crit.tag == ValEmpty) continue;
            CellValue header{};
            if (HeaderText(crBook, crSheet, criteria->firstRow, cc, &header, ctx)) {
                // A condition whose header names no database column is ignored: satisfied stays 1.
                // Where several columns share the name, the first one is tested and the break
                // skips the others.
                for (i32 dc = database->firstColumn; dc <= database->lastColumn; ++dc) {
                    CellValue dh{};
                    i32 same = HeaderText(dbBook, dbSheet, database->firstRow, dc, &dh, ctx) &&
                               _wcsicmp(dh.text, header.text) == 0;
                    ClearValue(&dh);
                    if (!same) continue;
                    CellValue v{};
                    GetCellValue(dbBook, dbSheet, row, dc, &v);
                    // The prefix flag makes the criterion "Sm" accept "Smith", while "=Sm" does
                    // not.
                    satisfied = MatchCriterion(&crit, &v, 1) != 0;
                    ClearValue(&v);
                    break;
                }
            }
            ClearValue(&header);
            ClearValue(&crit);
        }
        if (satisfied) return 1;
    }
    return 0;
}

namespace {

enum DbKind { DbAverage, DbSum, DbProduct, DbMax, DbMin, DbVar, DbVarP };

void DatabaseAggregate(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, DbKind kind) {
    if (argc < 3) return SetErrValue(result);
    DatabaseArguments d{};
    if (!ResolveDatabaseArguments(args, result, ctx, &d, 0)) return;
    double s = 0, p = 1, best = 0;
    i32 n = 0;
    DoubleArray values{};
    for (i32 r = d.database.area.firstRow + 1; r <= d.database.area.lastRow; ++r) {
        if (!RowMatchesCriteria(d.database, r, d.criteria, ctx)) continue;
        // The field counts from 1, so field 2 of a database that starts at column 3 reads column
        // 4. result doubles as the scratch cell for each record.
        GetCellValue(d.database.book, d.database.sheet, r, d.database.area.firstColumn + d.field - 1, result);
        // The error found is already in result and becomes the answer. Errors in records that fail
        // the criteria are not read here and do not matter.
        if (result->tag == ValError) {
            DoubleArrayClear(&values, 1);
            return;
        }
        // Texts, booleans and empty cells are passed over and do not raise n, so they do not
        // affect the average or the variances.
        if (result->tag == ValNumber) {
            double x = result->number;
            // The first number seeds best; starting from 0 would give a wrong maximum when all
            // numbers are negative.
            if (n == 0)
                best = x;
            else if ((kind == DbMax && x > best) || (kind == DbMin && x < best))
                best = x;
            ++n;
            s += x;
            p *= x;
            // Only the variances need the numbers kept; the other kinds work from the running
            // totals.
            if ((kind == DbVar || kind == DbVarP) && !DoubleArrayAppend(&values, x)) {
                DoubleArrayClear(&values, 1);
                return SetErrNum(result);
            }
        }
        ClearValue(result);
    }
    // The variances from the deviations about the mean: the sums of raw
    // squares lose every digit of the spread for data with a large mean.
    double squares = CentralMomentsOf(values.data, values.count).sum2;
    DoubleArrayClear(&values, 1);
    switch (kind) {
        case DbAverage: return n == 0 ? SetErrDivZero(result) : SetNumber(result, s / n);
        case DbSum: return SetNumber(result, s);
        // Without any number p is still its starting 1, so 0 is returned explicitly.
        case DbProduct: return SetNumber(result, n == 0 ? 0 : p);
        case DbMax:
        case DbMin: return SetNumber(result, n == 0 ? 0 : best);
        // The sample variance needs two numbers, the population variance one. For 2, 4 and 6 the
        // mean is 4 and squares is 4 + 0 + 4 = 8, so DVAR gives 8 / 2 = 4 and DVARP 8 / 3.
        case DbVar: return n > 1 ? SetNumber(result, squares / (n - 1)) : SetErrDivZero(result);
        case DbVarP: return n > 0 ? SetNumber(result, squares / n) : SetErrDivZero(result);
    }
}

} // namespace

void FnDAVERAGE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbAverage); }
void FnDSUM(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbSum); }
void FnDPRODUCT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbProduct); }
void FnDMAX(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbMax); }
void FnDMIN(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbMin); }
void FnDVAR(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbVar); }
void FnDVARP(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DatabaseAggregate(a, n, r, c, DbVarP); }

void FnDSTDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnDVAR(args, argc, result, ctx);
    // An error from the variance stays in result untouched; a variance of 4 becomes 2.
    if (result->tag == ValNumber) SetNumber(result, std::sqrt(result->number));
}

void FnDSTDEVP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnDVARP(args, argc, result, ctx);
    if (result->tag == ValNumber) SetNumber(result, std::sqrt(result->number));
}

void FnDCOUNT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    DatabaseCount(args, result, ctx, 0);
}

void FnDCOUNTA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    DatabaseCount(args, result, ctx, 1);
}

void FnDGET(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    DatabaseArguments d{};
    if (!ResolveDatabaseArguments(args, result, ctx, &d, 0)) return;
    i32 found = 0;
    for (i32 r = d.database.area.firstRow + 1; r <= d.database.area.lastRow; ++r) {
        if (!RowMatchesCriteria(d.database, r, d.criteria, ctx)) continue;
        // A second matching record makes the answer ambiguous. The value already held is released
        // before the number error replaces it, and the scan stops.
        if (found) {
            ClearValue(result);
            return SetErrNum(result);
        }
        // The cell is returned as it is, whatever its type, so an error or an empty cell in the
        // single matching record becomes the result.
        GetCellValue(d.database.book, d.database.sheet, r, d.database.area.firstColumn + d.field - 1, result);
        found = 1;
    }
    if (!found) SetErrValue(result);
}
