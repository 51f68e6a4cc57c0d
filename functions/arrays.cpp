// Array-shaping functions (CHOOSECOLS, CHOOSEROWS, DROP, EXPAND, FILTER,
// HSTACK) and the array helpers of the sorting and lookup functions.
#include "functions/arrays.h"

#include <cmath>

#include "foundation/numcompare.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "model/coercion.h"
#include "platform/wcrt.h"

namespace {

// Appends a copy of v (or an error when v is null) to the result array.
i32 AppendCopy(CellValue* result, const CellValue* v, u32 error = ErrNA) {
    // The new element belongs to this function until the append succeeds. A failed append leaves
    // it here to be freed, so the caller gets 0 and has nothing to clean up but the partly built
    // result.
    CellValue* e = NewCellValue();
    if (e == nullptr) return 0;
    if (v != nullptr)
        CopyValue(e, v);
    else
        SetError(e, error);
    if (!CellValueArrayAppend(&result->array->elements, e)) {
        FreeCellValue(&e);
        return 0;
    }
    return 1;
}

// Places a copy of v before the element now at index and moves the later ones up, so an index
// worked out before an insertion is stale after it. Ownership passes as in AppendCopy. The array's
// rows and columns are left to the caller to update.
i32 InsertCopy(CellValue* result, i32 index, const CellValue* v) {
    CellValue* e = NewCellValue();
    if (e == nullptr) return 0;
    CopyValue(e, v);
    if (!CellValueArrayInsert(&result->array->elements, index, e)) {
        FreeCellValue(&e);
        return 0;
    }
    return 1;
}

// The argument as an array; 0 with the error in result.
i32 AsArray(CellValue* a, CellValue* result, const EvalContext* ctx) {
    // Tested before the coercion, so that an empty argument is #VALUE! whatever CoerceValue would
    // make of it.
    if (a->tag == ValEmpty) {
        SetErrValue(result);
        return 0;
    }
    CoerceValue(a, ValArray, ctx);
    if (a->tag == ValArray) return 1;
    // A failed conversion may leave its own error in the argument; that error is the one reported,
    // and #VALUE! covers every other outcome.
    if (a->tag == ValError)
        CopyValue(result, a);
    else
        SetErrValue(result);
    return 0;
}

// A result that could not be built completely.
void OutOfRoom(CellValue* result) { SetErrNum(result); }

const CellValue* At(const CellValue* a, u32 r, u32 c) { return ArrayElement(a, r, c); }

// Ignores case, and reduces the result to -1, 0 or 1, so that LookupSearch can negate it for
// descending data.
i32 TextCompare(const char16_t* a, const char16_t* b) {
    i32 c = _wcsicmp(a, b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

// Stops at the first pair that differs. The elements are read through ArrayElement and not by
// offset into the stored ones, so row numbers may be places of the array and not only rows it
// stores.
i32 ArrayRowsEqual(const CellValue* array, u32 a, u32 b) {
    for (u32 c = 0; c < array->array->columns; ++c)
        if (!ValuesEqual(At(array, a, c), At(array, b, c))) return 0;
    return 1;
}

i32 ArrayColumnsEqual(const CellValue* array, u32 a, u32 b) {
    for (u32 r = 0; r < array->array->rows; ++r)
        if (!ValuesEqual(At(array, r, a), At(array, r, b))) return 0;
    return 1;
}

// The source is read by offset into its stored elements, so it must hold every row itself and be
// exactly columns wide. By rows, with columns 3, an item at position 2 copies elements 6 to 8. The
// items should number rows, or columns with byColumns, since one output row or column is made for
// each and the shape is set beforehand.
void FillArrayInOrder(CellValue* result, u32 rows, u32 columns, const CellValue* source, const ArrayOrder& order) {
    const SortItem* items = order.items;
    const i32 count = order.count;
    SetEmptyArray(result, rows, columns);
    if (result->tag != ValArray) return OutOfRoom(result);
    const CellValueArray* src = &source->array->elements;
    if (!order.byColumns) {
        for (i32 i = 0; i < count; ++i) {
            u32 from = u32(items[i].position);
            for (u32 c = 0; c < columns; ++c)
                if (!AppendCopy(result, src->data[c + columns * from])) return OutOfRoom(result);
        }
        return;
    }
    // By columns the result is still written row by row, so that every
    // element is appended once instead of inserted among those made.
    for (u32 r = 0; r < rows; ++r)
        for (i32 i = 0; i < count; ++i)
            if (!AppendCopy(result, src->data[u32(items[i].position) + columns * r])) return OutOfRoom(result);
}

i32 ArrayArgument(CellValue* a, CellValue* result, const EvalContext* ctx) { return AsArray(a, result, ctx); }

// The reference must be converted here first: AsArray then finds an array already and leaves the
// tail alone. A caller that takes its array this way has to read it through ArrayElement, because
// rows x columns may exceed the elements stored.
i32 TailArrayArgument(CellValue* a, CellValue* result, const EvalContext* ctx) {
    if (a->tag == ValRefList || a->tag == ValArea) ReferenceToArrayWithTail(a, ctx);
    return AsArray(a, result, ctx);
}

// Only the rows before the tail and one row of the tail are copied. Take an array of 100 rows
// whose tail starts at row 10: the block 5 .. 100 gives from 10, tail 90 and made 6, that is rows
// 5 to 9 and row 10 for the rest. A block starting at row 50 lies wholly in the tail and copies
// one row.
void CopyArrayBlock(CellValue* result, const CellValue* a, const ArrayBlock& block) {
    const ValueMatrix* m = a->array;
    const u32 rows = block.endRow - block.firstRow;
    // The block's rows from the first of a's tail on are alike.
    const u32 tailAt = m->tailRows ? m->rows - m->tailRows : m->rows;
    const u32 from = block.firstRow > tailAt ? block.firstRow : tailAt;
    // A single row of the tail is stored as an ordinary row, so tail is 0 or at least 2. Without a
    // tail in the source, from is at least m->rows and this is 0 as well.
    const u32 tail = block.endRow > from + 1 ? block.endRow - from : 0;
    const u32 made = tail ? rows - tail + 1 : rows;
    // The bound is checked on the rows to be stored, not on the rows of the result, which lets a
    // tall block with a tail through.
    if (ArrayTooLarge(made, block.count)) return RefuseArray(result);
    SetEmptyArrayWithTail(result, rows, block.count, tail);
    if (result->tag != ValArray) return OutOfRoom(result);
    for (u32 r = 0; r < made; ++r)
        for (u32 c = 0; c < block.count; ++c) {
            const u32 column = block.columns ? block.columns[c] : block.firstColumn + c;
            if (!AppendCopy(result, At(a, block.firstRow + r, column))) return OutOfRoom(result);
        }
}

i32 SampleArrayArgument(CellValue* a, CellValue* result, const EvalContext* ctx) {
    switch (a->tag) {
        // Text, booleans and empty arguments are refused by the default case instead of being
        // coerced, so a text that looks like a number is still #VALUE!.
        case ValArray: return 1;
        case ValNumber:
        case ValRefList:
        case ValArea: return AsArray(a, result, ctx);
        case ValError: CopyValue(result, a); return 0;
        default: SetErrValue(result); return 0;
    }
}

// An argument passed over with -1 keeps its tag, which is why StackedPlace and FnHSTACK test for
// ValArray again when they walk the arguments.
i32 StackArgument(CellValue* a, CellValue* result, const EvalContext* ctx) {
    switch (a->tag) {
        case ValNumber:
        case ValString:
        case ValBoolean:
        case ValError:
        case ValArray: return AsArray(a, result, ctx);
        case ValRefList:
        case ValArea: return TailArrayArgument(a, result, ctx);
        default: return -1;
    }
}

i32 AppendElementCopy(CellValue* result, const CellValue* v) { return AppendCopy(result, v); }

// Walks the arrays, taking each one's extent off the coordinate that runs along the stack until
// the place falls inside one. Across arrays of 2 and 3 columns, c = 3 is past the first, becomes
// 1, and is column 1 of the second.
const CellValue* StackedPlace(u32 r, u32 c, const void* stacked) {
    const StackedArrays* x = static_cast<const StackedArrays*>(stacked);
    for (i32 i = 0; i < x->argc; ++i) {
        const CellValue* a = &x->args[i];
        if (a->tag != ValArray) continue;
        const u32 along = x->across ? a->array->columns : a->array->rows;
        // Points at this function's own copy of r or c, so the subtraction below also leaves the
        // right local coordinate for At.
        u32* at = x->across ? &c : &r;
        if (*at < along) return r < a->array->rows && c < a->array->columns ? At(a, r, c) : nullptr;
        *at -= along;
    }
    return nullptr;
}

// With 100 rows alike from row 10, tail is 90 and made is 11: rows 0 to 9 and row 10 for the
// others. alikeFrom must not exceed rows, because the difference is unsigned and would wrap to a
// huge tail. When it equals rows, or is one less, every row is made and there is no tail.
void BuildShapedResult(CellValue* result, const ShapedResult& shape, ResultPlace place, const void* state) {
    const u32 tail = shape.rows - shape.alikeFrom >= 2 ? shape.rows - shape.alikeFrom : 0;
    const u32 made = tail ? shape.alikeFrom + 1 : shape.rows;
    if (ArrayTooLarge(made, shape.columns)) return RefuseArray(result);
    SetEmptyArrayWithTail(result, shape.rows, shape.columns, tail);
    if (result->tag != ValArray) return OutOfRoom(result);
    for (u32 r = 0; r < made; ++r)
        for (u32 c = 0; c < shape.columns; ++c) {
            ++ArrayElementVisits;
            if (!AppendCopy(result, place(r, c, state))) return OutOfRoom(result);
        }
}

i32 LookupSearch(const CellValue* value, const CellValue* array, i32 matchMode, i32 searchMode) {
    // The elements by place: the places of a tail (of a one-column array)
    // read its one element.
    const ValueMatrix* m = array->array;
    // INT32_MAX stands for no tail: no index reaches it, so each place then reads its own element.
    const i32 tailAt = m->tailRows && m->columns == 1 ? i32(m->rows - m->tailRows) : INT32_MAX;
    struct Places {
        const CellValueArray* elements;
        i32 tailAt;
        const CellValue* operator[](i32 i) const { return elements->data[i < tailAt ? i : tailAt]; }
    } e{&m->elements, tailAt};
    i32 count = i32(m->rows * m->columns);
    // Without a tail, places beyond the stored elements cannot be read, so the search is cut to
    // what is there. With one, e[i] maps all the places from tailAt on to one element, and the
    // full count is kept.
    if (tailAt == INT32_MAX && count > m->elements.count) count = m->elements.count;
    u32 tag = value->tag;
    if (searchMode == 1 || searchMode == -1) {
        if (tag != ValNumber && tag != ValString && tag != ValBoolean) return -1;
        i32 candidate = -1;
        // Forward the search returns the first match, backward the last. With 100 places and a
        // tail from 10, the backward search meets place 99, sets k to 89, and the next round looks
        // at place 9.
        for (i32 k = 0; k < count; ++k) {
            i32 i = searchMode == 1 ? k : count - 1 - k;
            const CellValue* x = e[i];
            // The tail's places are alike: the first of them met stands for
            // them all (a match or a candidate there is that one).
            if (i >= tailAt) k = searchMode == 1 ? count - 1 : count - 1 - tailAt;
            // Elements of another type are neither matches nor candidates here; the number 5 does
            // not find the text "5".
            if (x->tag != tag) continue;
            if (tag == ValNumber) {
                if (ApproxEqual(x->number, value->number)) return i;
                // The candidate is the closest value below the lookup value so far. The comparison
                // is strict, so of equal candidates the first one met stays: looking up 5 in 3, 4,
                // 4, 7 gives position 1 forward and 2 backward. An exact match later in the array
                // still wins, since it returns at once.
                if (matchMode == -1 && x->number < value->number &&
                    (candidate < 0 || x->number > e[candidate]->number))
                    candidate = i;
                if (matchMode == 1 && x->number > value->number &&
                    (candidate < 0 || x->number < e[candidate]->number))
                    candidate = i;
            } else if (tag == ValString) {
                // In wildcard mode the lookup value is the pattern and the element the text. That
                // mode never sets a candidate, so without a match the result is -1.
                if (matchMode == 2 ? WildcardMatch(value->text, x->text) != 0 : TextCompare(x->text, value->text) == 0)
                    return i;
                i32 c = TextCompare(x->text, value->text);
                if (matchMode == -1 && c < 0 && (candidate < 0 || TextCompare(x->text, e[candidate]->text) > 0))
                    candidate = i;
                if (matchMode == 1 && c > 0 && (candidate < 0 || TextCompare(x->text, e[candidate]->text) < 0))
                    candidate = i;
            } else {
                if (x->boolean == value->boolean) return i;
                // FALSE counts as smaller than TRUE, so a boolean has a neighbour in only one
                // direction: TRUE may fall back to FALSE for next smaller, FALSE to TRUE for next
                // larger. All candidates are equal, hence the first one met is kept.
                if (matchMode == -1 && value->boolean && !x->boolean && candidate < 0) candidate = i;
                if (matchMode == 1 && !value->boolean && x->boolean && candidate < 0) candidate = i;
            }
        }
        return (matchMode == -1 || matchMode == 1) ? candidate : -1;
    }
    if (searchMode != 2 && searchMode != -2) return -1;
    // The order of the binary search: numbers, then texts, then booleans;
    // anything else counts as above the lookup value.
    auto compare = [&](const CellValue* x) -> i32 { // the lookup value against x
        // r is worked out for ascending order and turned round at the end for descending data. The
        // default case returns before that, so in both directions the search goes on in front of
        // such an element. Numbers are compared exactly here, not by ApproxEqual as in the linear
        // search.
        i32 r;
        switch (x->tag) {
            case ValNumber:
                if (tag == ValNumber)
                    r = value->number < x->number ? -1 : value->number > x->number ? 1 : 0;
                else
                    r = 1;
                break;
            case ValString:
                if (tag == ValString)
                    r = TextCompare(value->text, x->text);
                else
                    r = tag == ValNumber ? -1 : 1;
                break;
            case ValBoolean:
                if (tag == ValBoolean)
                    r = value->boolean == x->boolean ? 0 : (value->boolean ? 1 : -1);
                else
                    r = -1;
                break;
            default: return -1;
        }
        return searchMode == -2 ? -r : r;
    };
    i32 low = 0, high = count - 1;
    while (low <= high) {
        i32 middle = (low + high) / 2;
        i32 c = compare(e[middle]);
        // Among equal elements this is whichever one the halving hits first, not necessarily the
        // first or the last of them.
        if (c == 0) return middle;
        if (c < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    // After a miss low is the place where the value would be inserted. In ascending 10, 20, 30,
    // looking up 25 ends with low 2: next smaller is place 1 (20), next larger place 2 (30). For
    // descending data the two sides change places. A neighbour outside the array or of another
    // type than the lookup value counts as not found.
    auto usable = [&](i32 i) { return i >= 0 && i < count && e[i]->tag == tag ? i : -1; };
    if (searchMode == 2) return matchMode == -1 ? usable(low - 1) : matchMode == 1 ? usable(low) : -1;
    return matchMode == -1 ? usable(low) : matchMode == 1 ? usable(low - 1) : -1;
}

namespace {

void ChoosePositions(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 columns) {
    if (argc < 2) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    const ValueMatrix* m = args[0].array;
    u32 limit = columns ? m->columns : m->rows;
    // Holds zero-based positions, one for each argument after the first, so argc must not exceed
    // MaxFunctionArguments.
    u32 chosen[MaxFunctionArguments];
    for (i32 i = 1; i < argc; ++i) {
        double x;
        if (!NumberArgument(args, i, result, ctx, &x)) return;
        // A fraction is cut off before the range check, so 2.9 chooses position 2 and 0.5 is
        // refused as 0. Positions may repeat and come in any order.
        i32 p = TruncToI32(x);
        if (p < 1 || u32(p) > limit) return SetErrValue(result);
        // The checked whole number is written back because the row loop below reads the positions
        // from the arguments and not from chosen.
        args[i].number = p;
        chosen[i - 1] = u32(p - 1);
    }
    u32 n = u32(argc - 1);
    // Columns of every row: the array's tail stays one.
    if (columns) return CopyArrayBlock(result, &args[0], {0, m->rows, 0, n, chosen});
    u32 rows = columns ? m->rows : n, cols = columns ? n : m->columns;
    SetEmptyArray(result, rows, cols);
    for (u32 r = 0; r < rows; ++r)
        for (u32 c = 0; c < cols; ++c) {
            u32 sr = columns ? r : u32(args[r + 1].number) - 1;
            u32 sc = columns ? u32(args[c + 1].number) - 1 : c;
            if (!AppendCopy(result, At(&args[0], sr, sc))) return OutOfRoom(result);
        }
}

// A DROP count: 1 with the whole number, else 0 with the error.
i32 DropCount(const BodyCall& call, i32 i, u32 size, i64* n) {
    *n = 0;
    // An omitted count drops nothing, *n having been set to 0.
    if (ArgumentOmitted(call.args, call.argc, i)) return 1;
    double x;
    if (!NumberArgument(call.args, i, call.result, call.ctx, &x)) return 0;
    // A count must be whole and smaller in size than the dimension, so at least one row or column
    // is left. For 5 rows, -4 to 4 are accepted, while 5 and 2.5 are #VALUE!. FnDROP relies on
    // this for its unsigned subtractions.
    if (x != std::trunc(x) || std::fabs(x) >= double(size)) {
        SetErrValue(call.result);
        return 0;
    }
    *n = i64(x);
    return 1;
}

} // namespace

void FnCHOOSECOLS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { ChoosePositions(a, n, r, c, 1); }
void FnCHOOSEROWS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { ChoosePositions(a, n, r, c, 0); }

void FnDROP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    const ValueMatrix* m = args[0].array;
    i64 dr, dc;
    if (!DropCount({args, argc, result, ctx}, 1, m->rows, &dr) ||
        !DropCount({args, argc, result, ctx}, 2, m->columns, &dc))
        return;
    // A positive count moves the start, a negative one the end. Of 10 rows, 3 keeps rows 3 to 9
    // and -3 keeps rows 0 to 6.
    u32 r0 = dr > 0 ? u32(dr) : 0, r1 = dr < 0 ? m->rows - u32(-dr) : m->rows;
    u32 c0 = dc > 0 ? u32(dc) : 0, c1 = dc < 0 ? m->columns - u32(-dc) : m->columns;
    CopyArrayBlock(result, &args[0], {r0, r1, c0, c1 - c0, nullptr});
}

void FnEXPAND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !TailArrayArgument(&args[0], result, ctx)) return;
    const ValueMatrix* m = args[0].array;
    double x;
    i64 rows = m->rows, cols = m->columns;
    if (!ArgumentOmitted(args, argc, 1)) {
        if (!NumberArgument(args, 1, result, ctx, &x)) return;
        // Held in 64 bits so that a huge or negative request is still compared correctly with the
        // array's size and the sheet limits before it is narrowed to u32.
        rows = TruncToI64(x);
        if (rows < i64(m->rows)) return SetErrValue(result);
    }
    if (!ArgumentOmitted(args, argc, 2)) {
        if (!NumberArgument(args, 2, result, ctx, &x)) return;
        cols = TruncToI64(x);
        if (cols < i64(m->columns)) return SetErrValue(result);
    }
    // The result may be no larger than a sheet; past the bound of every
    // array only when it must hold its places (a tail's stand for many).
    if (rows > SheetRows || cols > SheetColumns) return SetErrNum(result);
    if (!ArrayHasTail(&args[0]) && ArrayTooLarge(double(rows), double(cols))) return SetErrNum(result);
    const CellValue* pad = nullptr;
    if (!ArgumentOmitted(args, argc, 3)) {
        // The padding is brought to a plain value or a fully stored array once, before the build,
        // because every padded place copies from this same pointer. When it is omitted, pad stays
        // null and the places become #N/A.
        DerefToValueOrArray(&args[3], ctx);
        ExpandArrayTail(&args[3]);
        pad = &args[3];
    }
    if (ArrayHasTail(&args[0])) {
        // The padding rows are alike, and so are the rows of the tail when
        // no padding row follows them.
        struct Expanded {
            const CellValue *a, *pad;
        } e{&args[0], pad};
        // The lambda captures nothing, as it has to convert to the plain function pointer
        // ResultPlace; the array and the padding reach it through the state pointer.
        auto place = [](u32 r, u32 c, const void* p) {
            const Expanded* x = static_cast<const Expanded*>(p);
            return r < x->a->array->rows && c < x->a->array->columns ? At(x->a, r, c) : x->pad;
        };
        // A result has one tail, at its end. For 100 rows with a tail from row 10, adding only
        // columns keeps it from row 10. Expanding to 120 rows makes the padding the tail from row
        // 100, and the array's own rows are then stored one by one.
        const u32 alikeFrom = u32(rows) > m->rows ? m->rows : ArrayTailStart(&args[0]);
        return BuildShapedResult(result, {u32(rows), u32(cols), alikeFrom}, place, &e);
    }
    SetEmptyArray(result, u32(rows), u32(cols));
    for (u32 r = 0; r < u32(rows); ++r)
        for (u32 c = 0; c < u32(cols); ++c) {
            const CellValue* v = r < m->rows && c < m->columns ? At(&args[0], r, c) : pad;
            if (!AppendCopy(result, v)) return OutOfRoom(result);
        }
}

void FnFILTER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2 || !TailArrayArgument(&args[0], result, ctx) || !TailArrayArgument(&args[1], result, ctx)) return;
    const ValueMatrix* m = args[0].array;
    ValueMatrix* inc = args[1].array;
    i32 byRows;
    // The include array must be one column as tall as the array or one row as wide. When both fit,
    // as for a single row and column, it filters rows.
    if (inc->rows == m->rows && inc->columns == 1)
        byRows = 1;
    else if (inc->rows == 1 && inc->columns == m->columns)
        byRows = 0;
    else
        return SetErrValue(result);
    // Converts the stored elements in place, before anything is built, so that the loops below can
    // read boolean without testing the tag. The one element of a tail serves all of its rows. The
    // first error met becomes the result.
    for (i32 i = 0; i < inc->elements.count; ++i) {
        CellValue* e = inc->elements.data[i];
        if (e->tag == ValError) return CopyValue(result, e);
        CoerceValue(e, ValBoolean, ctx);
        if (e->tag != ValBoolean) return e->tag == ValError ? CopyValue(result, e) : SetErrValue(result);
    }
    if (byRows) {
        // Below the rows that the array or the include column hold, every
        // row is the tails' row: all of them are kept or none, as a tail.
        const u32 held = ArrayHeldRows(m) > ArrayHeldRows(inc) ? ArrayHeldRows(m) : ArrayHeldRows(inc);
        const u32 alike = m->rows - held;
        const u32 tail = alike >= 2 && ArrayElement(&args[1], held, 0)->boolean ? alike : 0;
        // Say the array's tail starts at row 10, the include column's at 20, and both have 100
        // rows: held is 20 and alike is 80. If row 20 is included, tail is 80 and kept is 80 plus
        // the included rows among 0 to 19. Otherwise row 20 adds nothing to the count.
        u32 kept = tail;
        for (u32 r = 0; r < held + (alike > 0 && !tail); ++r) kept += ArrayElement(&args[1], r, 0)->boolean != 0;
        if (ArrayTooLarge(tail ? kept - tail + 1 : kept, m->columns)) return RefuseArray(result);
        SetEmptyArrayWithTail(result, kept, m->columns, tail);
        if (result->tag != ValArray) return OutOfRoom(result);
        for (u32 r = 0; r < m->rows; ++r) {
            // Row held has been written as the tail's one stored row; copying more would store
            // rows the tail already stands for.
            if (r == held + 1 && tail) break;
            if (!ArrayElement(&args[1], r, 0)->boolean) {
                // An excluded row from held on speaks for all those after it, so nothing further
                // can be kept.
                if (r >= held) break;
                continue;
            }
            for (u32 c = 0; c < m->columns; ++c)
                if (!AppendCopy(result, At(&args[0], r, c))) return OutOfRoom(result);
            if (r >= held && !tail) break;
        }
    } else {
        const u32 made = m->tailRows ? ArrayHeldRows(m) + 1 : m->rows;
        // Starts with no columns and widens by one for each included column. The row count and the
        // tail are those of the array, since filtering columns leaves its rows alike.
        SetEmptyArrayWithTail(result, m->rows, 0, m->tailRows);
        if (result->tag != ValArray) return OutOfRoom(result);
        for (u32 c = 0; c < m->columns; ++c) {
            if (!inc->elements.data[c]->boolean) continue;
            u32 have = result->array->columns;
            // The new element goes to the end of row r, after r rows that are already one wider.
            // With have = 2 the indexes are 2, 5, 8. The column count is raised only once the
            // whole column is in, as the index depends on the old width.
            for (u32 r = 0; r < made; ++r)
                if (!InsertCopy(result, i32(r * (have + 1) + have), At(&args[0], r, c))) return OutOfRoom(result);
            ++result->array->columns;
        }
    }
    // Nothing was kept: the empty array gives way to the third argument, or to #N/A when that is
    // omitted.
    if (result->array->rows == 0 || result->array->columns == 0) {
        ClearValue(result);
        if (!ArgumentOmitted(args, argc, 2))
            CopyValue(result, &args[2]);
        else
            SetErrNA(result);
    }
}

void FnHSTACK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 rows = 0, cols = 0;
    // Every argument is converted before anything is built, since the height is that of the
    // tallest array and the width the sum of all.
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        const i32 stacked = StackArgument(a, result, ctx);
        if (stacked < 0) continue;
        if (stacked == 0) return;
        if (a->array->rows > rows) rows = a->array->rows;
        cols += a->array->columns;
    }
    // Rows past an array's last are #N/A, and the rows of a tail that
    // reaches the last row are alike: the rows past all of these are.
    u32 alikeFrom = 0, tails = 0;
    for (i32 i = 0; i < argc; ++i) {
        if (args[i].tag != ValArray) continue;
        tails |= ArrayHasTail(&args[i]);
        // With 100 rows in all, an array whose tail starts at row 10 is alike from 10 on, and one
        // of 30 rows is #N/A from 30 on; the larger, 30, holds for both. A full-height array
        // without a tail gives 100, which leaves no common tail.
        const u32 from = args[i].array->rows == rows ? ArrayTailStart(&args[i]) : args[i].array->rows;
        if (from > alikeFrom) alikeFrom = from;
    }
    if (tails) {
        const StackedArrays s{args, argc, 1};
        return BuildShapedResult(result, {rows, cols, alikeFrom}, StackedPlace, &s);
    }
    if (ArrayTooLarge(rows, cols)) return SetErrNum(result);
    SetEmptyArray(result, rows, cols);
    // Elements are appended, so each output row has to be finished across all the arrays before
    // the next begins. A shorter array still fills its columns with #N/A, which keeps the later
    // arrays in line.
    for (u32 r = 0; r < rows; ++r)
        for (i32 i = 0; i < argc; ++i) {
            const CellValue* a = &args[i];
            if (a->tag != ValArray) continue;
            for (u32 c = 0; c < a->array->columns; ++c)
                if (!AppendCopy(result, r < a->array->rows ? At(a, r, c) : nullptr)) return OutOfRoom(result);
        }
}
