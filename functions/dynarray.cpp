// Functions that build a new array from arrays: SORT, SORTBY, UNIQUE, TAKE,
// TOCOL, TOROW, TRANSPOSE, VSTACK, WRAPCOLS and WRAPROWS, and TRIMRANGE,
// which shrinks a reference to the part of it that is used.
#include <algorithm>
#include <cmath>

#include "foundation/arrays.h"
#include "foundation/memory.h"
#include "formula/recalc.h"
#include "functions/args.h"
#include "functions/arrays.h"
#include "functions/refs.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sortitems.h"
#include "platform/wcrt.h"

namespace {

// A result larger than a sheet, or than the evaluator lets an array be,
// gives #NUM! instead of an allocation that would exhaust the device.
i32 ResultFits(i64 rows, i64 columns) {
    return rows <= SheetRows && columns <= SheetColumns && !ArrayTooLarge(rows, columns);
}

// Starts a rows x columns result; 0 with #NUM! when out of memory.
i32 StartResult(CellValue* result, u32 rows, u32 columns) {
    SetEmptyArray(result, rows, columns);
    if (result->tag == ValArray) return 1;
    SetErrNum(result);
    return 0;
}

// Appends a copy of v (#N/A for null); 0 with #NUM! when out of memory.
i32 Append(CellValue* result, const CellValue* v) {
    if (AppendElementCopy(result, v)) return 1;
    SetErrNum(result);
    return 0;
}

// An optional argument as a truncated number; omitted gives the default.
i32 WholeArgument(const BodyCall& call, i32 i, double fallback, double* x) {
    if (!OptionalNumberArgument(call, i, fallback, x)) return 0;
    *x = std::trunc(*x);
    return 1;
}

// An optional argument as a boolean; omitted gives FALSE.
i32 FlagArgument(CellValue* args, i32 argc, i32 i, CellValue* result, const EvalContext* ctx, u32* flag) {
    *flag = 0;
    if (ArgumentOmitted(args, argc, i)) return 1;
    if (!BooleanArgument(args, i, result, ctx)) return 0;
    *flag = args[i].boolean != 0;
    return 1;
}

// One item per row (or column) of an array being sorted: source index and
// position i.  0 when out of memory.
i32 MakeSortItems(SortItemArray* items, u32 count) {
    if (count > 0 && !SortItemArrayReserve(items, i32(count))) return 0;
    for (u32 i = 0; i < count; ++i) {
        SortItem* s = NewSortItem();
        if (s == nullptr) return 0;
        s->word = i;
        s->position = i32(i);
        if (!SortItemArrayAppend(items, s)) {
            FreeSortItem(&s);
            return 0;
        }
    }
    return 1;
}

// Each item's key becomes the element of keys (a row or a column of keys,
// or a row or column of the array itself) that its source index names.
void SetKeys(SortItemArray* items, const CellValue* keys, i32 byColumns, u32 line) {
    for (i32 i = 0; i < items->count; ++i) {
        SortItem* s = items->data[i];
        s->position = i;
        s->key = byColumns ? ArrayElement(keys, line, s->word) : ArrayElement(keys, s->word, line);
    }
}

// The sorted array: rows (columns) of source in the items' order.
void BuildSorted(CellValue* result, const CellValue* source, i32 byColumns, const SortItemArray* items) {
    SortItem* order = nullptr;
    u32 n = u32(items->count);
    if (!AllocBlock(&order, n * u32(sizeof(SortItem)))) return SetErrNum(result);
    for (u32 i = 0; i < n; ++i) {
        order[i] = *items->data[i];
        order[i].position = i32(order[i].word);
    }
    FillArrayInOrder(result, source->array->rows, source->array->columns, source,
                     {.items = order, .count = i32(n), .byColumns = byColumns});
    FreeBlock(&order);
}

} // namespace

void FnSORT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    double index, order;
    u32 byColumns;
    if (!WholeArgument({args, argc, result, ctx}, 1, 1, &index) ||
        !WholeArgument({args, argc, result, ctx}, 2, 1, &order) ||
        !FlagArgument(args, argc, 3, result, ctx, &byColumns))
        return;
    CellValue* a = &args[0];
    u32 across = byColumns ? a->array->rows : a->array->columns;
    if (index < 1 || index > across || (order != 1 && order != -1)) return SetErrValue(result);
    // The rows of a tail sort as one line, the last of the held rows and
    // that line: when it stays last, the sorted rows keep the tail; when it
    // goes among them the whole array is sorted (within the bound of every
    // array).  Sorted columns keep the tail as it is.
    for (i32 pass = 0; pass < 2; ++pass) {
        const u32 tailRows = a->array->tailRows, held = ArrayHeldRows(a->array);
        const u32 lines = byColumns ? a->array->columns : tailRows ? held + 1 : a->array->rows;
        SortItemArray items{};
        if (!MakeSortItems(&items, lines)) {
            SortItemArrayClear(&items, 1);
            return SetErrNum(result);
        }
        SetKeys(&items, a, i32(byColumns), u32(index) - 1);
        SortItemArraySort(&items, i32(order));
        if (tailRows && !byColumns && items.data[lines - 1]->word != held) {
            SortItemArrayClear(&items, 1);
            ExpandArrayTail(a);
            if (a->tag != ValArray) return CopyValue(result, a);
            continue;
        }
        if (tailRows) {
            a->array->rows = held + 1;
            a->array->tailRows = 0;
        }
        BuildSorted(result, a, i32(byColumns), &items);
        SortItemArrayClear(&items, 1);
        if (tailRows && result->tag == ValArray) {
            result->array->rows = held + tailRows;
            result->array->tailRows = tailRows;
        }
        return;
    }
}

namespace {

// The sorts of SORTBY over count lines.  Every pass is stable, so sorting
// by the last key first leaves the first key deciding and the later ones
// breaking its ties.
i32 SortByKeys(const CellValue* args, i32 argc, i32 byColumns, u32 count, SortItemArray* items) {
    if (!MakeSortItems(items, count)) return 0;
    for (i32 k = (argc - 1) % 2 == 0 ? argc - 2 : argc - 1; k >= 1; k -= 2) {
        i32 order = k + 1 < argc && !ArgumentOmitted(args, argc, k + 1) ? i32(std::trunc(args[k + 1].number)) : 1;
        SetKeys(items, &args[k], byColumns, 0);
        SortItemArraySort(items, order);
    }
    return 1;
}

// SORTBY over arrays with a tail (1 when done).  By rows, the rows that
// every array holds in its tail are alike in every key and sort as one
// line after the others of equal keys, as a stable sort puts them: when
// that line stays last the result keeps it as its tail, otherwise the
// arrays are sorted whole (within the bound of every array).  By columns
// the array's tail stays as it is.
i32 SortByWithTails(CellValue* args, i32 argc, i32 byColumns, CellValue* result) {
    i32 tails = 0;
    for (i32 k = 0; k < argc; k += k == 0 ? 1 : 2) tails |= ArrayHasTail(&args[k]);
    if (!tails) return 0;
    ValueMatrix* m = args[0].array;
    u32 held = 0;
    for (i32 k = 0; k < argc && !byColumns; k += k == 0 ? 1 : 2)
        if (ArrayTailStart(&args[k]) > held) held = ArrayTailStart(&args[k]);
    const u32 tailRows = byColumns ? m->tailRows : m->rows - held;
    SortItemArray items{};
    i32 done = 1;
    if (byColumns) {
        const u32 rows = m->rows;
        m->rows = ArrayHeldRows(m) + 1;
        m->tailRows = 0;
        if (SortByKeys(args, argc, byColumns, m->columns, &items)) BuildSorted(result, &args[0], 1, &items);
        else SetErrNum(result);
        m->rows = rows;
        m->tailRows = tailRows;
        if (result->tag == ValArray) {
            result->array->rows = rows;
            result->array->tailRows = tailRows;
        }
    } else if (tailRows == 0 || !SortByKeys(args, argc, byColumns, held + 1, &items)) {
        done = 0;
    } else if (items.data[held]->word != held) {
        done = 0;
    } else {
        SetEmptyArrayWithTail(result, m->rows, m->columns, tailRows);
        for (u32 i = 0; result->tag == ValArray && i <= held; ++i)
            for (u32 c = 0; c < m->columns; ++c) {
                ++ArrayElementVisits;
                if (!Append(result, ArrayElement(&args[0], items.data[i]->word, c))) break;
            }
        if (result->tag != ValArray) SetErrNum(result);
    }
    SortItemArrayClear(&items, 1);
    if (done) return 1;
    // The tail's line goes among the others: the sorted rows are written
    // out place by place.
    for (i32 k = 0; k < argc; ++k) {
        ExpandArrayTail(&args[k]);
        if (args[k].tag != ValArray && (k == 0 || k % 2 == 1)) {
            CopyValue(result, &args[k]);
            return 1;
        }
    }
    return 0;
}

} // namespace

void FnSORTBY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    const CellValue* a = &args[0];
    i32 byColumns = 0;
    for (i32 k = 1; k < argc; k += 2) {
        if (!TailArrayArgument(&args[k], result, ctx)) return;
        const ValueMatrix* m = args[k].array;
        if (k == 1) byColumns = m->columns != 1;
        if (byColumns ? (m->rows != 1 || m->columns != a->array->columns)
                      : (m->columns != 1 || m->rows != a->array->rows))
            return SetErrValue(result);
        if (k + 1 < argc && !ArgumentOmitted(args, argc, k + 1)) {
            double order;
            if (!NumberArgument(args, k + 1, result, ctx, &order)) return;
            order = std::trunc(order);
            if (order != 1 && order != -1) return SetErrValue(result);
        }
    }
    if (argc >= 254) return SetErrValue(result);
    if (SortByWithTails(args, argc, byColumns, result)) return;
    SortItemArray items{};
    if (SortByKeys(args, argc, byColumns, byColumns ? a->array->columns : a->array->rows, &items)) {
        BuildSorted(result, a, byColumns, &items);
    } else {
        SetErrNum(result);
    }
    SortItemArrayClear(&items, 1);
}

namespace {

// A strict order of two elements that holds them equal only when every
// comparison by ValuesEqual treats them alike: the same kind and the same
// number, the same text ignoring case, the same boolean or error, or both
// empty.  Any other kind is never equal, not even to itself.
int ExactOrder(const CellValue* a, const CellValue* b) {
    if (a->tag != b->tag) return a->tag < b->tag ? -1 : 1;
    switch (a->tag) {
        case ValEmpty: return 0;
        case ValNumber: return a->number < b->number ? -1 : a->number > b->number ? 1 : 0;
        case ValString: {
            int c = _wcsicmp(a->text, b->text);
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        case ValBoolean: return a->boolean < b->boolean ? -1 : a->boolean > b->boolean ? 1 : 0;
        case ValError: return a->error < b->error ? -1 : a->error > b->error ? 1 : 0;
        default: return a == b ? 0 : a < b ? -1 : 1;
    }
}

// Whether x may equal a by ValuesEqual; among values ordered by ExactOrder
// the ones that may equal a lie next to each other around a.
int MayEqual(const CellValue* x, const CellValue* a) {
    if (x->tag != a->tag) return 0;
    switch (a->tag) {
        case ValEmpty: return 1;
        case ValNumber: return std::fabs(x->number - a->number) <= 2e-15 * std::fabs(a->number);
        case ValString:
        case ValBoolean:
        case ValError: return ExactOrder(x, a) == 0;
        default: return 0;
    }
}

// The lines (rows, or columns with byColumns) of an array for UNIQUE,
// ordered by ExactOrder element by element, so that exact copies stand
// together and every line that may equal another stands near it.
struct LineOrder {
    IntArray sorted; // the lines in that order
    IntArray place;  // per line: its place in sorted
    IntArray first;  // per line: the first line of its run of exact copies
    IntArray copies; // per first line: the lines in its run
};

void FreeLineOrder(LineOrder* o) {
    IntArrayClear(&o->sorted, 1);
    IntArrayClear(&o->place, 1);
    IntArrayClear(&o->first, 1);
    IntArrayClear(&o->copies, 1);
}

i32 OrderLines(const CellValue* a, u32 byColumns, u32 lines, LineOrder* o) {
    u32 across = byColumns ? a->array->rows : a->array->columns;
    auto order = [&](i32 x, i32 y) {
        for (u32 k = 0; k < across; ++k) {
            int c = byColumns ? ExactOrder(ArrayElement(a, k, u32(x)), ArrayElement(a, k, u32(y)))
                              : ExactOrder(ArrayElement(a, u32(x), k), ArrayElement(a, u32(y), k));
            if (c != 0) return c;
        }
        return 0;
    };
    i32 n = i32(lines);
    if (n > 0 && !(IntArrayReserve(&o->sorted, n) && IntArrayReserve(&o->place, n) && IntArrayReserve(&o->first, n) &&
                   IntArrayReserve(&o->copies, n)))
        return 0;
    for (i32 i = 0; i < n; ++i)
        if (!IntArrayAppend(&o->sorted, i) || !IntArrayAppend(&o->place, 0) || !IntArrayAppend(&o->first, i) ||
            !IntArrayAppend(&o->copies, 0))
            return 0;
    std::sort(o->sorted.data, o->sorted.data + n, [&](i32 x, i32 y) {
        int c = order(x, y);
        return c != 0 ? c < 0 : x < y;
    });
    for (i32 s = 0; s < n;) {
        i32 e = s + 1;
        while (e < n && order(o->sorted.data[s], o->sorted.data[e]) == 0) ++e;
        for (i32 k = s; k < e; ++k) {
            o->first.data[o->sorted.data[k]] = o->sorted.data[s];
            o->place.data[o->sorted.data[k]] = k;
        }
        o->copies.data[o->sorted.data[s]] = e - s;
        s = e;
    }
    return 1;
}

} // namespace

void FnUNIQUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    u32 byColumns, exactlyOnce;
    if (!FlagArgument(args, argc, 1, result, ctx, &byColumns) ||
        !FlagArgument(args, argc, 2, result, ctx, &exactlyOnce))
        return;
    const CellValue* a = &args[0];
    // The rows of a tail are one row repeated: the lines compared are the
    // held rows and that row once (read as one more row), which is then
    // never there exactly once, and kept columns keep the tail.
    const u32 tailRows = a->array->tailRows, tailLine = ArrayHeldRows(a->array);
    if (tailRows) {
        a->array->rows = tailLine + 1;
        a->array->tailRows = 0;
    }
    u32 lines = byColumns ? a->array->columns : a->array->rows;
    u32 across = byColumns ? a->array->rows : a->array->columns;
    auto equal = [&](i32 i, i32 j) {
        return byColumns ? ArrayColumnsEqual(a, u32(i), u32(j)) : ArrayRowsEqual(a, u32(i), u32(j));
    };
    auto lead = [&](i32 line) { return byColumns ? ArrayElement(a, 0, u32(line)) : ArrayElement(a, u32(line), 0); };
    // The outcome is that of comparing every line with every other by
    // ValuesEqual, without making every comparison: an exact copy equals
    // whatever the first line of its run equals, so only first lines are
    // compared, and only those whose leading element may equal this line's,
    // which the order puts next to it.  A column of repeated or empty cells
    // costs no more than its distinct lines.
    LineOrder order{};
    IntArray kept{};
    i32 ok = across > 0 && OrderLines(a, byColumns, lines, &order);
    for (u32 i = 0; i < lines && ok; ++i) {
        i32 line = i32(i), first = order.first.data[line];
        i32 keep = exactlyOnce ? order.copies.data[first] == 1 && !(tailRows >= 2 && !byColumns && line == i32(tailLine))
                               : first == line;
        const CellValue* mine = lead(line);
        for (i32 step = -1; step <= 1 && keep; step += 2)
            for (i32 p = order.place.data[line] + step; p >= 0 && p < order.sorted.count && keep; p += step) {
                i32 other = order.sorted.data[p];
                if (!MayEqual(lead(other), mine)) break;
                if (order.first.data[other] != other || (!exactlyOnce && other > line)) continue;
                keep = !equal(line, other);
            }
        if (keep) ok = IntArrayAppend(&kept, line);
    }
    u32 n = u32(kept.count);
    if (!ok)
        SetErrNum(result);
    else if (n == 0)
        SetErrNA(result);
    else {
        u32 rows = byColumns ? a->array->rows : n, columns = byColumns ? n : a->array->columns;
        if (byColumns && tailRows >= 2) {
            SetEmptyArrayWithTail(result, tailLine + tailRows, columns, tailRows);
            ok = result->tag == ValArray;
            if (!ok) SetErrNum(result);
        } else {
            ok = StartResult(result, rows, columns);
        }
        for (u32 r = 0; r < rows && ok; ++r)
            for (u32 c = 0; c < columns && ok; ++c)
                ok = Append(result,
                            byColumns ? ArrayElement(a, r, u32(kept.data[c])) : ArrayElement(a, u32(kept.data[r]), c));
    }
    FreeLineOrder(&order);
    IntArrayClear(&kept, 1);
}

namespace {

// A TAKE count: 1 with the first and one-past-last index of the kept lines.
i32 TakeSpan(const BodyCall& call, i32 i, u32 size, u32* from, u32* to) {
    *from = 0;
    *to = size;
    if (ArgumentOmitted(call.args, call.argc, i)) return 1;
    double x;
    if (!NumberArgument(call.args, i, call.result, call.ctx, &x)) return 0;
    if (x != std::trunc(x) || x == 0) {
        SetErrValue(call.result);
        return 0;
    }
    u32 n = std::fabs(x) >= size ? size : u32(std::fabs(x));
    if (x > 0)
        *to = n;
    else
        *from = size - n;
    return 1;
}

// The elements of a in row-major order, or column by column.
const CellValue* ScanElement(const CellValue* a, u32 k, u32 byColumns) {
    u32 rows = a->array->rows, columns = a->array->columns;
    return byColumns ? ArrayElement(a, k % rows, k / rows) : ArrayElement(a, k / columns, k % columns);
}

// TOCOL and TOROW of an array with a tail, where the tail need not be
// written out: 1 with the result, 0 to go the whole way.
i32 FlattenTail(const CellValue* a, i32 dropEmpty, u32 byColumns, i32 toColumn, CellValue* result) {
    const ValueMatrix* m = a->array;
    const u32 held = ArrayHeldRows(m), cols = m->columns;
    auto kept = [&](const CellValue* e) { return !dropEmpty || e->tag != ValEmpty; };
    u32 inTail = 0, keptHeld = 0;
    for (u32 c = 0; c < cols; ++c) inTail += kept(ArrayElement(a, held, c));
    for (u32 i = 0; i < held * cols; ++i) keptHeld += kept(m->elements.data[i]);
    const u64 all = keptHeld + u64(inTail) * m->tailRows;
    if (all == 0) return SetErrNA(result), 1;
    // A column of one element of the tail's row, once for each of its rows,
    // after the held ones: a tail of the result.
    const i32 asTail = toColumn && !byColumns && inTail == 1 && m->tailRows >= 2;
    if (inTail != 0 && !asTail) {
        if (ResultFits(toColumn ? i64(all) : 1, toColumn ? 1 : i64(all))) return 0;
        return RefuseArray(result), 1;
    }
    if (asTail) {
        SetEmptyArrayWithTail(result, u32(all), 1, m->tailRows);
        if (result->tag != ValArray) return SetErrNum(result), 1;
    } else if (!StartResult(result, toColumn ? keptHeld : 1, toColumn ? 1 : keptHeld)) {
        return 1;
    }
    for (u32 k = 0; k < held * cols; ++k) {
        const CellValue* e = byColumns ? ArrayElement(a, k % held, k / held) : m->elements.data[k];
        if (kept(e) && !Append(result, e)) return 1;
    }
    for (u32 c = 0; c < cols && asTail; ++c)
        if (kept(ArrayElement(a, held, c)) && !Append(result, ArrayElement(a, held, c))) return 1;
    return 1;
}

void FlattenArray(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 toColumn) {
    if (argc < 1) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    double ignore;
    u32 byColumns;
    if (!WholeArgument({args, argc, result, ctx}, 1, 0, &ignore) ||
        !FlagArgument(args, argc, 2, result, ctx, &byColumns))
        return;
    const CellValue* a = &args[0];
    u32 n = a->array->rows * a->array->columns, kept = 0;
    i32 dropEmpty = ignore == 1;
    if (ArrayHasTail(a) && FlattenTail(a, dropEmpty, byColumns, toColumn, result)) return;
    for (u32 k = 0; k < n; ++k)
        if (!dropEmpty || ScanElement(a, k, byColumns)->tag != ValEmpty) ++kept;
    // Nothing left would be an array without elements, which no cell can
    // show; it is reported as nothing found.
    if (kept == 0) return SetErrNA(result);
    if (!StartResult(result, toColumn ? kept : 1, toColumn ? 1 : kept)) return;
    for (u32 k = 0; k < n; ++k) {
        const CellValue* e = ScanElement(a, k, byColumns);
        if (dropEmpty && e->tag == ValEmpty) continue;
        if (!Append(result, e)) return;
    }
}

void WrapArray(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 columns) {
    if (argc < 2) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    const CellValue* a = &args[0];
    if (a->array->rows > 1 && a->array->columns > 1) return SetErrValue(result);
    double count;
    if (!NumberArgument(args, 1, result, ctx, &count)) return;
    if (count < 1 || count != std::trunc(count)) return SetErrValue(result);
    const CellValue* pad = nullptr;
    if (!ArgumentOmitted(args, argc, 2)) {
        DerefToValueOrArray(&args[2], ctx);
        ExpandArrayTail(&args[2]);
        pad = &args[2];
    }
    u32 n = a->array->rows * a->array->columns;
    if (n == 0) return SetErrValue(result);
    double lines = std::ceil(n / count);
    double rows = columns ? count : lines, cols = columns ? lines : count;
    if (!(rows <= SheetRows && cols <= SheetColumns && !ArrayTooLarge(rows, cols)))
        return SetErrNum(result);
    u32 w = u32(count);
    if (!StartResult(result, u32(rows), u32(cols))) return;
    // A column with a tail is read place by place, its tail's places from
    // the tail's element.
    const u32 tailAt = a->array->tailRows ? ArrayHeldRows(a->array) : UINT32_MAX;
    for (u32 r = 0; r < u32(rows); ++r)
        for (u32 c = 0; c < u32(cols); ++c) {
            u32 k = columns ? c * w + r : r * w + c;
            if (k >= tailAt && k < n) {
                k = tailAt;
                ++ArrayElementVisits;
            }
            if (!Append(result, k < n ? a->array->elements.data[k] : pad)) return;
        }
}

} // namespace

void FnTAKE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!TailArrayArgument(&args[0], result, ctx)) return;
    const CellValue* a = &args[0];
    u32 r0, r1, c0, c1;
    if (!TakeSpan({args, argc, result, ctx}, 1, a->array->rows, &r0, &r1) ||
        !TakeSpan({args, argc, result, ctx}, 2, a->array->columns, &c0, &c1))
        return;
    CopyArrayBlock(result, a, {r0, r1, c0, c1 - c0, nullptr});
}

void FnTOCOL(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FlattenArray(a, n, r, c, 1); }
void FnTOROW(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FlattenArray(a, n, r, c, 0); }

void FnTRANSPOSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    CellValue* a = &args[0];
    switch (a->tag) {
        case ValNumber:
        case ValString:
        case ValBoolean:
        case ValError: return CopyValue(result, a);
        case ValRefList:
        case ValArea:
            CoerceValue(a, ValArray, ctx);
            if (a->tag != ValArray) return a->tag == ValError ? CopyValue(result, a) : SetErrValue(result);
            break;
        case ValArray: break;
        default: return SetErrValue(result);
    }
    // An array without elements has nothing to turn.
    u32 rows = a->array->rows, columns = a->array->columns;
    if (rows == 0 || columns == 0) return SetErrNum(result);
    if (!StartResult(result, columns, rows)) return;
    for (u32 c = 0; c < columns; ++c)
        for (u32 r = 0; r < rows; ++r)
            if (!Append(result, ArrayElement(a, r, c))) return;
}

void FnVSTACK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i64 rows = 0, columns = 0;
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        const i32 stacked = StackArgument(a, result, ctx);
        if (stacked < 0) continue;
        if (stacked == 0) return;
        rows += a->array->rows;
        if (a->array->columns > columns) columns = a->array->columns;
    }
    // Only empty arguments: there is nothing to stack.
    if (rows == 0 || columns == 0) return SetErrValue(result);
    i32 last = -1, tails = 0;
    for (i32 i = 0; i < argc; ++i)
        if (args[i].tag == ValArray) {
            last = i;
            tails |= ArrayHasTail(&args[i]);
        }
    if (tails) {
        // Only the last array's tail stays a tail: the rows of another
        // array's tail are followed by different rows.
        if (rows > SheetRows || columns > SheetColumns) return SetErrNum(result);
        const StackedArrays s{args, argc, 0};
        const u32 alikeFrom = u32(rows) - args[last].array->rows + ArrayTailStart(&args[last]);
        return BuildShapedResult(result, {u32(rows), u32(columns), alikeFrom}, StackedPlace, &s);
    }
    if (!ResultFits(rows, columns)) return SetErrNum(result);
    if (!StartResult(result, u32(rows), u32(columns))) return;
    for (i32 i = 0; i < argc; ++i) {
        const CellValue* a = &args[i];
        if (a->tag != ValArray) continue;
        for (u32 r = 0; r < a->array->rows; ++r)
            for (u32 c = 0; c < u32(columns); ++c)
                if (!Append(result, c < a->array->columns ? ArrayElement(a, r, c) : nullptr)) return;
    }
}

void FnWRAPCOLS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { WrapArray(a, n, r, c, 1); }
void FnWRAPROWS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { WrapArray(a, n, r, c, 0); }

namespace {

// A trim argument: 0 nothing, 1 leading, 2 trailing, 3 both.
i32 TrimArgument(CellValue* args, i32 argc, i32 i, CellValue* result, const EvalContext* ctx, i32* trim) {
    double x;
    if (!WholeArgument({args, argc, result, ctx}, i, 3, &x)) return 0;
    if (x < 0 || x > 3) {
        SetErrValue(result);
        return 0;
    }
    *trim = i32(x);
    return 1;
}

} // namespace

void FnTRIMRANGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    CellValue* range = &args[0];
    if (range->tag == ValError) return CopyValue(result, range);
    SheetArea ref;
    if (!OneAreaReference(range, ctx, &ref, result, ErrValue)) return;
    i32 trimRows, trimColumns;
    if (!TrimArgument(args, argc, 1, result, ctx, &trimRows) || !TrimArgument(args, argc, 2, result, ctx, &trimColumns))
        return;
    if (trimRows != 0 || trimColumns != 0) {
        // Only the stored cells between the area's first and last position
        // are read, never the empty positions of the area.
        i32 lowRow = SheetRows, highRow = -1, lowColumn = SheetColumns, highColumn = -1;
        SheetGrid* grid = GridOfSheet(ref.book, ref.sheet);
        if (grid != nullptr) {
            const CellArray* cells = &grid->cells;
            i32 first, last;
            FindCellIndex(cells, ref.area.firstRow, ref.area.firstColumn, &first);
            FindCellIndex(cells, ref.area.lastRow, ref.area.lastColumn + 1, &last);
            for (i32 i = first; i < last; ++i) {
                const Cell* cell = cells->data[i];
                if (cell->column < ref.area.firstColumn || cell->column > ref.area.lastColumn || !CellIsNonEmpty(cell))
                    continue;
                if (cell->row < lowRow) lowRow = cell->row;
                if (cell->row > highRow) highRow = cell->row;
                if (cell->column < lowColumn) lowColumn = cell->column;
                if (cell->column > highColumn) highColumn = cell->column;
            }
        }
        if (highRow < 0) return SetErrRef(result);
        if (trimRows & 1) ref.area.firstRow = lowRow;
        if (trimRows & 2) ref.area.lastRow = highRow;
        if (trimColumns & 1) ref.area.firstColumn = lowColumn;
        if (trimColumns & 2) ref.area.lastColumn = highColumn;
    }
    SheetSpan span{ctx->workbook, ref.book, ref.sheet, ref.sheet};
    i32 token = 0;
    if (!GetExternSheetForSpan(&span, &token)) return SetErrRef(result);
    CellValue list{};
    SetEmptyRefList(&list, u32(token));
    if (list.tag != ValRefList || !AreaArrayAppendCopy(&list.refs->areas, &ref.area)) {
        ClearValue(&list);
        return SetErrNum(result);
    }
    SwapValues(result, &list);
    ClearValue(&list);
}
