// The determinant, inverse and product of matrices of numbers, and the unit
// matrix.
#include <cmath>

#include "foundation/memory.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "numeric/statistics.h"

namespace {

// Above this size the inverse is found by elimination: the cofactors cost a
// determinant per element, which no handheld finishes for large matrices.
constexpr i32 CofactorInverseLimit = 8;

// A matrix argument as a flat row-major list of doubles.
struct Matrix {
    double* cells = nullptr;
    i32 rows = 0, columns = 0;
    ~Matrix() { FreeBlock(&cells); }
};

// Reads v into m; 0 with the error in result.  strictKinds 1 refuses an
// empty, text or boolean argument before any conversion (MMULT).
i32 ReadMatrix(CellValue* v, i32 strictKinds, CellValue* result, const EvalContext* ctx, Matrix* m) {
    if (v->tag == ValError) {
        CopyValue(result, v);
        return 0;
    }
    if (strictKinds && v->tag != ValArray && v->tag != ValNumber && v->tag != ValRefList && v->tag != ValArea) {
        SetErrValue(result);
        return 0;
    }
    if (v->tag != ValArray) CoerceValue(v, ValArray, ctx);
    if (v->tag != ValArray) {
        if (v->tag == ValError)
            CopyValue(result, v);
        else
            SetErrValue(result);
        return 0;
    }
    const ValueMatrix* a = v->array;
    i32 n = a->elements.count;
    if (n < 1 || !AllocBlock(&m->cells, u32(n) * u32(sizeof(double)))) {
        SetErrNum(result);
        return 0;
    }
    for (i32 i = 0; i < n; ++i) {
        const CellValue* e = a->elements.data[i];
        if (e->tag == ValNumber) {
            m->cells[i] = e->number;
            continue;
        }
        if (e->tag == ValError)
            CopyValue(result, e);
        else
            SetErrValue(result);
        return 0;
    }
    m->rows = i32(a->rows);
    m->columns = i32(a->columns);
    return 1;
}

// A rows x columns result array from a row-major list; every element goes
// through SetNumber, so one that overflowed becomes #NUM! alone.
void DeliverMatrix(const double* cells, i32 rows, i32 columns, CellValue* result) {
    CellValue arr{};
    SetEmptyArray(&arr, u32(rows), u32(columns));
    if (arr.tag != ValArray) {
        SetErrNum(result);
        return;
    }
    for (i64 i = 0; i < i64(rows) * columns; ++i) {
        CellValue* e = NewCellValue();
        if (e == nullptr || !CellValueArrayAppend(&arr.array->elements, e)) {
            FreeValue(&e);
            ClearValue(&arr);
            SetErrNum(result);
            return;
        }
        SetNumber(e, cells[i]);
    }
    SwapValues(result, &arr);
    ClearValue(&arr);
}

// The adjugate of a (n >= 2) into out, transposed, times 1 / d.
i32 CofactorInverse(const double* a, i32 n, double d, double* out) {
    i32 m = n - 1;
    double* minor = nullptr;
    if (!AllocBlock(&minor, u32(m) * u32(m) * u32(sizeof(double)))) return 0;
    double inv = 1.0 / d;
    for (i32 i = 0; i < n; ++i) {
        for (i32 j = 0; j < n; ++j) {
            i32 k = 0;
            for (i32 r = 0; r < n; ++r) {
                if (r == i) continue;
                for (i32 c = 0; c < n; ++c)
                    if (c != j) minor[k++] = a[r * n + c];
            }
            double cofactor = ((i + j) % 2 ? -1.0 : 1.0) * MatrixDeterminant(minor, m);
            out[j * n + i] = cofactor * inv;
        }
    }
    FreeBlock(&minor);
    return 1;
}

// Gauss-Jordan elimination with partial pivoting; 0 when a pivot vanishes
// or memory runs out.
i32 EliminationInverse(const double* a, i32 n, double* out) {
    double* w = nullptr;
    if (!AllocBlock(&w, u32(n) * u32(n) * u32(sizeof(double)))) return 0;
    for (i32 i = 0; i < n * n; ++i) {
        w[i] = a[i];
        out[i] = 0;
    }
    for (i32 i = 0; i < n; ++i) out[i * n + i] = 1;
    i32 ok = 1;
    for (i32 col = 0; ok && col < n; ++col) {
        i32 pivot = col;
        for (i32 r = col + 1; r < n; ++r)
            if (std::fabs(w[r * n + col]) > std::fabs(w[pivot * n + col])) pivot = r;
        if (w[pivot * n + col] == 0) {
            ok = 0;
            break;
        }
        if (pivot != col) {
            for (i32 c = 0; c < n; ++c) {
                double t = w[col * n + c];
                w[col * n + c] = w[pivot * n + c];
                w[pivot * n + c] = t;
                t = out[col * n + c];
                out[col * n + c] = out[pivot * n + c];
                out[pivot * n + c] = t;
            }
        }
        double inv = 1.0 / w[col * n + col];
        for (i32 c = 0; c < n; ++c) {
            w[col * n + c] = w[col * n + c] * inv;
            out[col * n + c] = out[col * n + c] * inv;
        }
        for (i32 r = 0; r < n; ++r) {
            double f = w[r * n + col];
            if (r == col || f == 0) continue;
            for (i32 c = 0; c < n; ++c) {
                w[r * n + c] = w[r * n + c] - f * w[col * n + c];
                out[r * n + c] = out[r * n + c] - f * out[col * n + c];
            }
        }
    }
    FreeBlock(&w);
    return ok;
}

} // namespace

namespace {

// A matrix argument with a tail: one that is not square gives the error
// its first element that is no number gives, else #VALUE!, without being
// made whole; a square one (small, as a tail's rows are many) is made
// whole.  0 with the error in result.
i32 SquareMatrixArgument(CellValue* v, CellValue* result) {
    if (!ArrayHasTail(v)) return 1;
    const ValueMatrix* a = v->array;
    if (a->rows == a->columns) {
        ArrayElementVisits += u64(a->rows) * a->columns;
        ExpandArrayTail(v);
        if (v->tag == ValArray) return 1;
        CopyValue(result, v);
        return 0;
    }
    ArrayElementVisits += u64(a->elements.count);
    for (i32 i = 0; i < a->elements.count; ++i) {
        const CellValue* e = a->elements.data[i];
        if (e->tag == ValNumber) continue;
        if (e->tag == ValError) {
            CopyValue(result, e);
            return 0;
        }
        break;
    }
    SetErrValue(result);
    return 0;
}

} // namespace

void FnMDETERM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!SquareMatrixArgument(&args[0], result)) return;
    Matrix m;
    if (!ReadMatrix(&args[0], 0, result, ctx, &m)) return;
    if (m.rows != m.columns) return SetErrValue(result);
    SetNumber(result, MatrixDeterminant(m.cells, m.rows));
}

void FnMINVERSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!SquareMatrixArgument(&args[0], result)) return;
    Matrix m;
    if (!ReadMatrix(&args[0], 0, result, ctx, &m)) return;
    if (m.rows != m.columns) return SetErrValue(result);
    i32 n = m.rows;
    double d = MatrixDeterminant(m.cells, n);
    if (d == 0 || std::isnan(d)) return SetErrNum(result);
    Matrix out;
    if (!AllocBlock(&out.cells, u32(n) * u32(n) * u32(sizeof(double)))) return SetErrNum(result);
    i32 ok = 1;
    if (n == 1)
        out.cells[0] = 1.0 / d;
    else if (n <= CofactorInverseLimit)
        ok = CofactorInverse(m.cells, n, d, out.cells);
    else
        ok = EliminationInverse(m.cells, n, out.cells);
    if (!ok) return SetErrNum(result);
    DeliverMatrix(out.cells, n, n, result);
}

namespace {

// The second matrix's rows from bTail on are one row, read tailRows
// times (bTail is b.rows when it has no tail).
void MultiplyMatrices(CellValue* args, CellValue* result, const EvalContext* ctx, u32 bTail, u32 tailRows) {
    Matrix a, b;
    if (!ReadMatrix(&args[0], 1, result, ctx, &a) || !ReadMatrix(&args[1], 1, result, ctx, &b)) return;
    const i64 bRows = tailRows ? i64(bTail) + tailRows : b.rows;
    if (a.columns != bRows) return SetErrValue(result);
    if (ArrayTooLarge(a.rows, b.columns)) return SetErrNum(result);
    const i64 cells = i64(a.rows) * b.columns;
    Matrix out;
    if (!AllocBlock(&out.cells, u32(cells) * u32(sizeof(double)))) return SetErrNum(result);
    if (tailRows) ArrayElementVisits += u64(a.rows) * u64(b.columns) * tailRows;
    for (i32 i = 0; i < a.rows; ++i)
        for (i32 j = 0; j < b.columns; ++j) {
            double s = 0;
            if (tailRows)
                for (i32 k = 0; k < a.columns; ++k) {
                    const i32 row = u32(k) < bTail ? k : i32(bTail);
                    s = a.cells[i64(i) * a.columns + k] * b.cells[i64(row) * b.columns + j] + s;
                }
            else
                for (i32 k = 0; k < a.columns; ++k) s = a.cells[i * a.columns + k] * b.cells[k * b.columns + j] + s;
            out.cells[i * b.columns + j] = s;
        }
    DeliverMatrix(out.cells, a.rows, b.columns, result);
}

// An array with a tail becomes the array of its held rows and the tail's
// one row: the tail's row count, and the held rows in *held.  0 for any
// other value.
u32 TailAsOneRow(CellValue* v, u32* held) {
    if (!ArrayHasTail(v)) return 0;
    ValueMatrix* m = v->array;
    const u32 tailRows = m->tailRows;
    *held = ArrayHeldRows(m);
    m->rows = *held + 1;
    m->tailRows = 0;
    return tailRows;
}

} // namespace

void FnMMULT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    // The rows of a tail in the first matrix make rows of the product that
    // are alike: the tail's row is multiplied once and the product keeps
    // the tail.  The tail's row of the second is read once for each of its
    // rows, as every one meets its own column of the first.
    u32 held = 0, bTail = 0;
    const u32 tailRows = TailAsOneRow(&args[0], &held), bTailRows = TailAsOneRow(&args[1], &bTail);
    MultiplyMatrices(args, result, ctx, bTail, bTailRows);
    if (tailRows && result->tag == ValArray && result->array->rows == held + 1) {
        result->array->rows = held + tailRows;
        result->array->tailRows = tailRows;
    }
}


void FnMUNIT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!ArgumentToNumber(&args[0], ctx)) return CopyValue(result, &args[0]);
    double t = std::trunc(args[0].number);
    if (!(t >= 1)) return SetErrValue(result);
    if (ArrayTooLarge(t, t)) return SetErrNum(result);
    i32 n = i32(t);
    Matrix out;
    if (!AllocBlock(&out.cells, u32(n) * u32(n) * u32(sizeof(double)))) return SetErrNum(result);
    for (i32 r = 0; r < n; ++r)
        for (i32 c = 0; c < n; ++c) out.cells[r * n + c] = r == c ? 1 : 0;
    DeliverMatrix(out.cells, n, n, result);
}
