// The column-run map and the row records of a grid.
#include "model/columnruns.h"

#include <cassert>

#include "foundation/memory.h"

// Holds column properties as sorted, disjoint runs of columns and row properties as records sorted
// by row. Lookups are binary searches that on a miss give the insertion index, which the setters
// use to keep the order the next search relies on. Readers append runs in column order with
// ColumnRunArrayAddRun, while ColumnRunArraySet edits one column by splitting, merging and
// dropping runs. Lookups hand out pointers into the stored records, so a later change of the map
// can alter or invalidate them.
const ColumnProps DefaultColumnProps = {0, 0, 0};

void ClearColumnProps(ColumnProps* p) {
    if (p != nullptr) *p = ColumnProps{};
}

void CopyColumnProps(ColumnProps* dst, const ColumnProps* src) {
    if (src != nullptr) *dst = *src;
}

i32 EqualColumnProps(const ColumnProps* a, const ColumnProps* b) {
    return a->flags == b->flags && a->width == b->width && a->format == b->format;
}

ColumnRun* NewColumnRun() {
    ColumnRun* r = nullptr;
    AllocZeroed(&r, sizeof(ColumnRun));
    return r;
}

void FreeColumnRun(ColumnRun** slot) {
    if (*slot == nullptr) return;
    ClearColumnRun(*slot);
    FreeBlock(slot);
}

void ClearColumnRun(ColumnRun* r) {
    if (r != nullptr) *r = ColumnRun{};
}

void CopyColumnRun(ColumnRun* dst, const ColumnRun* src) {
    if (src != nullptr) *dst = *src;
}

// Goes through ColumnRunArrayAddRun, so the first source run can lengthen the last run dst already
// held. On failure the runs added so far stay in dst.
i32 ColumnRunArrayCopy(ColumnRunArray* dst, const ColumnRunArray* src) {
    for (i32 i = 0; i < src->count; ++i)
        if (!ColumnRunArrayAddRun(dst, src->data[i]->first, src->data[i]->last, &src->data[i]->props)) return 0;
    return 1;
}

// Used only in an assert, hence maybe_unused for builds that drop asserts. Touching runs with
// equal properties pass: order and disjointness are checked, not merging.
[[maybe_unused]] static i32 RunsInOrder(const ColumnRunArray* runs) {
    for (i32 i = 0; i < runs->count; ++i) {
        if (runs->data[i]->first > runs->data[i]->last) return 0;
        if (i > 0 && runs->data[i - 1]->last >= runs->data[i]->first) return 0;
    }
    return 1;
}

// With runs 0-2 and 5-7, column 3 moves low past the first run and high below the second, giving 0
// and index 1, the place where a run for column 3 belongs.
i32 ColumnRunArrayFind(const ColumnRunArray* runs, i32 col, i32* index) {
    i32 low = 0, high = runs->count - 1;
    while (low <= high) {
        i32 mid = (low + high) / 2;
        const ColumnRun* r = runs->data[mid];
        if (col < r->first)
            high = mid - 1;
        else if (col > r->last)
            low = mid + 1;
        else {
            *index = mid;
            return 1;
        }
    }
    *index = low;
    return 0;
}

const ColumnProps* ColumnRunArrayGetOrNull(const ColumnRunArray* runs, i32 col) {
    i32 i;
    return ColumnRunArrayFind(runs, col, &i) ? &runs->data[i]->props : nullptr;
}

// Never null: a column in no run gets the shared default properties.
const ColumnProps* ColumnRunArrayGet(const ColumnRunArray* runs, i32 col) {
    const ColumnProps* p = ColumnRunArrayGetOrNull(runs, col);
    return p != nullptr ? p : &DefaultColumnProps;
}

static ColumnRun* MakeRun(i32 first, i32 last, const ColumnProps* props) {
    ColumnRun* r = NewColumnRun();
    if (r == nullptr) return nullptr;
    r->first = first;
    r->last = last;
    r->props = *props;
    return r;
}

// Does no search, so first must lie beyond the last stored run or the order breaks. After run 0-3,
// adding 4-6 with equal properties leaves one run 0-6. Unlike ColumnRunArraySet it also stores
// runs of default properties.
i32 ColumnRunArrayAddRun(ColumnRunArray* runs, i32 first, i32 last, const ColumnProps* props) {
    // A run next to the last one and like it lengthens it: files give each
    // column an element of its own, and a run over every column is one run.
    ColumnRun* before = ColumnRunArrayLast(runs);
    if (before != nullptr && before->last + 1 == first && EqualColumnProps(&before->props, props)) {
        before->last = last;
        return 1;
    }
    ColumnRun* r = MakeRun(first, last, props);
    if (r == nullptr) return 0;
    if (!ColumnRunArrayAppend(runs, r)) {
        // The array did not take the run, so it is still owned here.
        FreeColumnRun(&r);
        return 0;
    }
    return 1;
}

// Inserts a new run at index; 0 (and nothing changed) when out of memory.
static i32 InsertRun(ColumnRunArray* runs, i32 index, i32 first, i32 last, const ColumnProps* props) {
    ColumnRun* r = MakeRun(first, last, props);
    if (r == nullptr) return 0;
    if (!ColumnRunArrayInsert(runs, index, r)) {
        FreeColumnRun(&r);
        return 0;
    }
    return 1;
}

void ColumnRunArraySet(ColumnRunArray* runs, i32 col, const ColumnProps* props) {
    i32 i;
    if (!ColumnRunArrayFind(runs, col, &i)) {
        InsertRun(runs, i, col, col, props);
    } else {
        ColumnRun* r = runs->data[i];
        if (!EqualColumnProps(&r->props, props)) {
            // The cases are col inside the run, at its end, the whole run, and at its start.
            // Setting column 5 in run 2-9 gives 2-4, 5-5 and 6-9.
            if (r->first < col) {
                if (r->last > col) {
                    // Split into three; both new runs are made before the old
                    // one changes, so running out of memory changes nothing.
                    if (!ColumnRunArrayReserve(runs, runs->count + 2)) return;
                    ColumnRun* mid = MakeRun(col, col, props);
                    // Takes the old end and properties of r, so it must be made before r is
                    // shortened below.
                    ColumnRun* right = MakeRun(col + 1, r->last, &r->props);
                    if (mid == nullptr || right == nullptr) {
                        FreeColumnRun(&mid);
                        FreeColumnRun(&right);
                        return;
                    }
                    r->last = col - 1;
                    // The results go unchecked because room for two more runs was reserved above.
                    ColumnRunArrayInsert(runs, i + 1, mid);
                    ColumnRunArrayInsert(runs, i + 2, right);
                } else {
                    // Inserted before r is shortened: if this fails, r still covers col with its
                    // old properties.
                    if (!InsertRun(runs, i + 1, col, col, props)) return;
                    r->last = col - 1;
                }
            } else if (r->last == col) {
                r->props = *props;
            } else {
                // The new run takes index i and moves r to i + 1; r stays usable because the array
                // holds pointers to runs.
                if (!InsertRun(runs, i, col, col, props)) return;
                r->first = col + 1;
            }
        }
    }
    // The new properties may equal those of a neighbour on either side: with 2-4 and 6-9 alike,
    // giving column 5 the same properties leaves 2-9. Merging shifts indexes, so the run is looked
    // up again afterwards.
    ColumnRunArrayMerge(runs);
    // A run of the default properties says no more than no run does.
    if (ColumnRunArrayFind(runs, col, &i) && EqualColumnProps(&runs->data[i]->props, &DefaultColumnProps))
        ColumnRunArrayDelete(runs, i);
    assert(RunsInOrder(runs));
}

void ColumnRunArrayMerge(ColumnRunArray* runs) {
    // Going backwards, a deletion moves only entries already visited, and a run that has just
    // grown is next compared with its own predecessor, so a chain of equal runs collapses in one
    // pass.
    for (i32 i = runs->count - 1; i >= 1; --i) {
        ColumnRun* prev = runs->data[i - 1];
        ColumnRun* r = runs->data[i];
        if (r->first == prev->last + 1 && EqualColumnProps(&r->props, &prev->props)) {
            prev->last = r->last;
            ColumnRunArrayDelete(runs, i);
        }
    }
}

i32 RowInfoArrayFind(const RowInfoArray* rows, i32 row, i32* index) {
    i32 low = 0, high = rows->count - 1;
    while (low <= high) {
        i32 mid = (low + high) / 2;
        i32 r = rows->data[mid]->row;
        if (r == row) {
            *index = mid;
            return 1;
        }
        if (r < row)
            low = mid + 1;
        else
            high = mid - 1;
    }
    *index = low;
    return 0;
}

i32 RowInfoArraySet(RowInfoArray* rows, i32 row, const RowProps* props) {
    i32 i;
    if (RowInfoArrayFind(rows, row, &i)) {
        // props may point at this very record's properties, which the clear below would wipe
        // before they are copied.
        RowProps copy = *props;
        ClearRowProps(&rows->data[i]->props);
        CopyRowProps(&rows->data[i]->props, &copy);
        return 1;
    }
    RowInfo* r = NewRowInfo();
    if (r == nullptr) return 0;
    r->row = row;
    r->props = *props;
    if (!RowInfoArrayInsert(rows, i, r)) {
        FreeRowInfo(&r);
        return 0;
    }
    // The index from the failed search must leave the rows strictly ascending, since
    // RowInfoArrayFind depends on it.
    assert(i == 0 || rows->data[i - 1]->row < row);
    assert(i + 1 == rows->count || rows->data[i + 1]->row > row);
    return 1;
}

RowProps* RowInfoArrayGet(const RowInfoArray* rows, i32 row) {
    i32 i;
    return RowInfoArrayFind(rows, row, &i) ? &rows->data[i]->props : nullptr;
}
