// The conditional aggregates: COUNTIF, COUNTIFS, AVERAGEIF, AVERAGEIFS,
// SUMIF, SUMIFS, MAXIFS and MINIFS.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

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
i32 AverageRange(CellValue* a, const EvalContext* ctx, SheetArea* range, CellValue* result) {
    if (a->tag == ValError) {
        CopyValue(result, a);
        return 0;
    }
    if (a->tag == ValRefList && a->refs->areas.count != 1) {
        SetErrValue(result);
        return 0;
    }
    return OneAreaReference(a, ctx, range, result, ErrValue);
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

// The shape the criteria ranges share: the rows and columns of the first
// (rows -1 until it is read) and the fewest rows in use (-1 until read).
struct PairShape {
    i32 rows = -1;
    i32 cols = 0;
    i32 rmin = -1;
};

// The area of one criteria pair, limited to the rows in use: it must be one
// area of the size of the first (whose rows and columns set the shape's);
// the shape's rmin keeps the fewest used rows.  0 with the error set.
i32 PairArea(CellValue* r, const EvalContext* ctx, PairShape* shape, SheetArea* limited, CellValue* result) {
    if (r->tag == ValEmpty) {
        SetErrValue(result);
        return 0;
    }
    if (!OneAreaReference(r, ctx, limited, result, ErrRef)) return 0;
    const Area a = limited->area;
    i32 R = a.lastRow - a.firstRow + 1, C = a.lastColumn - a.firstColumn + 1;
    if (shape->rows < 0) {
        shape->rows = R;
        shape->cols = C;
    } else if (R != shape->rows || C != shape->cols) {
        SetErrValue(result);
        return 0;
    }
    limited->area = LimitedArea(limited->book, limited->sheet, a);
    i32 used = limited->area.lastRow - limited->area.firstRow + 1;
    if (shape->rmin < 0 || used < shape->rmin) shape->rmin = used;
    return 1;
}

// The pairs args[first .. last] of a body's call.
i32 PreparePairs(const BodyCall& call, i32 first, i32 last, PairShape* shape, Pairs* pairs) {
    for (i32 i = first; i + 1 <= last; i += 2) {
        SheetArea limited;
        if (!PairArea(&call.args[i], call.ctx, shape, &limited, call.result)) return 0;
        CellValue* arr = &pairs->arrays[pairs->count++];
        *arr = CellValue{};
        if (!RangeArray(limited.book, limited.sheet, limited.area, arr, call.result)) return 0;
        DerefToValueOrArray(&call.args[i + 1], call.ctx);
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
    return a.firstRow <= a.lastRow && a.firstColumn <= a.lastColumn &&
           !ArrayTooLarge(double(a.lastRow) - a.firstRow + 1, double(a.lastColumn) - a.firstColumn + 1);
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

// Hands take each number of values (its first row and column, cols wide)
// at the positions below limit that every criterion accepts, through the
// range indexes; 0 when the indexes did not serve (nothing was taken).
template <class Take>
i32 ForIndexedNumbers(const CriteriaArea* list, i32 count, i32 cols, i64 limit, const SheetArea& values, Take take) {
    GrowArray<i64> hits{};
    if (!IndexedMatches(list, count, cols, limit, &hits)) {
        GrowArrayClearPlain(&hits, 1);
        return 0;
    }
    for (i32 i = 0; i < hits.count; ++i) {
        double x;
        if (NumberAt(values.book, values.sheet, values.area.firstRow + i32(hits.data[i] / cols),
                     values.area.firstColumn + i32(hits.data[i] % cols), &x))
            take(x);
    }
    GrowArrayClearPlain(&hits, 1);
    return 1;
}

// Whether a criterion may be an equality: the quick refusal of the others,
// before any area is noted.
i32 MayBeEquality(const CellValue* c) {
    if (c->tag == ValNumber || c->tag == ValBoolean) return 1;
    if (c->tag != ValString) return 0;
    // A comparison (full-width signs too) or a pattern is refused at once.
    const char16_t first = c->text[0];
    if (first == u'<' || first == u'>' || first == u'\uFF1C' || first == u'\uFF1E') return 0;
    for (const char16_t* p = c->text; *p; ++p)
        if (*p == u'*' || *p == u'?' || *p == u'~') return 0;
    return 1;
}

// Whether every criterion of list is an equality the range indexes answer
// over an area that other formulas of this walk tested too.  Such criteria
// (a summary of SUMIFS by region and month over whole columns) go through
// the indexes first: each formula then reads only the positions its
// criteria accept, where the columns' blocks would test every row again.
// Areas tested once a walk (sliding windows) go on to the blocks.
i32 AllTakeIndex(const CriteriaArea* list, i32 count) {
    for (i32 k = 0; k < count; ++k)
        if (!MayBeEquality(list[k].criterion)) return 0;
    i32 shared = 1;
    // Every area's request is noted, so that the next formula finds them.
    for (i32 k = 0; k < count; ++k)
        shared &= RangeIndexSharedInWalk(list[k].book, list[k].sheet, list[k].area) != 0;
    if (!shared) return 0;
    for (i32 k = 0; k < count; ++k)
        if (!RangeIndexTakesCriterion(list[k].criterion)) return 0;
    return count > 0;
}

// PreparePairs without the copies: the pairs' areas and criteria in list.
// 1, or 0 with the error set as PreparePairs sets it, or -1 when an area is
// one only the scan reads (it reports that area's error).
i32 PairAreas(const BodyCall& call, i32 first, i32 last, PairShape* shape, CriteriaArea* list, i32* count) {
    *count = 0;
    for (i32 i = first; i + 1 <= last; i += 2) {
        SheetArea limited;
        if (!PairArea(&call.args[i], call.ctx, shape, &limited, call.result)) return 0;
        if (!IsIndexableArea(limited.area) || *count >= 127) return -1;
        DerefToValueOrArray(&call.args[i + 1], call.ctx);
        list[(*count)++] = CriteriaArea{limited.book, limited.sheet, limited.area, &call.args[i + 1]};
    }
    return 1;
}

} // namespace

namespace {

// ---- through the column blocks ----------------------------------------------
// During the recalculation walk the criteria are tested on the columns'
// blocks: the numbers of a column as one run, every other value through its
// stored cell, and the positions where nothing is stored (all of them the
// same empty value) through one test.  The answers are those of the scans
// over the converted arrays; the sums add in the same row-major order.

// MatchCriterion (prefix 0) of count entries of a block: out[i] is 1 when
// the criterion accepts entry i, the criterion read once.
void MatchEntries(const CellValue* criterion, const double* values, const u8* kinds, const CellValue* const* cells,
                  i32 count, u8* out) {
    MatchNumbers(criterion, values, count, out);
    std::vector<i32> at;
    std::vector<const CellValue*> others;
    for (i32 i = 0; i < count; ++i)
        if (kinds[i] != BlockNumber) {
            at.push_back(i);
            others.push_back(cells[i]);
        }
    if (others.empty()) return;
    std::vector<u8> accepted(others.size());
    MatchValues(criterion, others.data(), i32(others.size()), accepted.data());
    for (size_t k = 0; k < at.size(); ++k) out[at[k]] = accepted[k];
}

const ColumnBlockTally* MatchMemoFor(i32 book, i32 sheet, i32 col, const ColumnBlockView& v,
                                     const CellValue* criterion);

// The matches of criterion over the positions of area (rows from the top,
// columns from the left): out[i] is 1 when the criterion accepts the value
// at position i.  1 when the blocks served, else 0.
i32 BlockMatches(i32 book, i32 sheet, const Area& a, const CellValue* criterion, std::vector<u8>* out) {
    const i64 rows = i64(a.lastRow) - a.firstRow + 1, cols = i64(a.lastColumn) - a.firstColumn + 1;
    if (!RangeIndexesUsable || rows < 1 || cols < 1 || cols > WidestBlockArea || ArrayTooLarge(double(rows), double(cols)))
        return 0;
    ColumnBlockView views[WidestBlockArea];
    if (!ColumnBlockAreaEntries(book, sheet, a, views)) return 0;
    try {
        CellValue empty{};
        out->assign(size_t(rows * cols), u8(MatchCriterion(criterion, &empty, 0) != 0));
        std::vector<u8> numbers;
        for (i32 c = 0; c < cols; ++c) {
            const ColumnBlockView& v = views[c];
            const u8* accepted = nullptr;
            if (const ColumnBlockTally* m = MatchMemoFor(book, sheet, a.firstColumn + c, v, criterion))
                accepted = m->accepted.data() + v.first;
            else {
                numbers.resize(size_t(v.count));
                MatchEntries(criterion, v.values, v.kinds, v.cells, v.count, numbers.data());
                accepted = numbers.data();
            }
            u8* o = out->data();
            for (i32 i = 0; i < v.count; ++i) o[i64(v.rows[i] - a.firstRow) * cols + c] = accepted[i];
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

// The matches of one criterion over one column's block, kept beside the
// block as counts (and, where the block's sums are exact, sums) of the
// accepted entries before each entry, for every formula that tests the
// same column with the same criterion while the block stands (10,000
// windows of COUNTIF over one column test each cell once).  They are made
// once the tests have read as many entries as the block has.
using MatchMemo = ColumnBlockTally;

// The key of a criterion among a column's kept matches; 0 for a criterion
// of another kind.
i32 CriterionKey(const CellValue* c, std::u16string* key) {
    u64 bits = 0;
    switch (c->tag) {
        case ValEmpty: break;
        case ValNumber: memcpy(&bits, &c->number, sizeof bits); break;
        case ValBoolean: bits = c->boolean; break;
        case ValError: bits = c->error; break;
        case ValString: break;
        default: return 0;
    }
    key->assign(1, char16_t(c->tag));
    for (i32 k = 0; k < 4; ++k) key->push_back(char16_t(bits >> (16 * k)));
    if (c->tag == ValString) key->append(c->text);
    return 1;
}

// The kept matches of the criterion over the block of v (column col of
// (book, sheet)); null when none serve yet.
const ColumnBlockTally* MatchMemoFor(i32 book, i32 sheet, i32 col, const ColumnBlockView& v,
                                     const CellValue* criterion) {
    MatchMemo* m = nullptr;
    try {
        std::u16string key;
        if (!CriterionKey(criterion, &key)) return nullptr;
        m = ColumnBlockTallyFor(book, sheet, col, v.stamp, key);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (m == nullptr) return nullptr;
    if (m->built) return m;
    m->requested += v.count;
    if (m->requested < v.total) return nullptr;
    const i64 bytes = i64(v.total) * (v.exact ? 17 : 5);
    if (m->held < bytes && !ColumnBlockTallyReserve(m, bytes - m->held)) {
        m->requested = 0;
        return nullptr;
    }
    try {
        const double* values = v.values - v.first;
        const u8* kinds = v.kinds - v.first;
        const CellValue* const* cells = v.cells - v.first;
        std::vector<u8>& accepted = m->accepted;
        accepted.resize(size_t(v.total));
        MatchEntries(criterion, values, kinds, cells, v.total, accepted.data());
        m->before.resize(size_t(v.total) + 1);
        if (v.exact) {
            m->sums.resize(size_t(v.total) + 1);
            m->numbers.resize(size_t(v.total) + 1);
        }
        i32 n = 0, numbers = 0;
        double s = 0;
        for (i32 i = 0; i < v.total; ++i) {
            m->before[size_t(i)] = n;
            if (v.exact) {
                m->sums[size_t(i)] = s;
                m->numbers[size_t(i)] = numbers;
            }
            const i32 yes = accepted[size_t(i)];
            n += yes;
            if (yes && kinds[i] == BlockNumber) {
                s += values[i];
                ++numbers;
            }
        }
        m->before[size_t(v.total)] = n;
        if (v.exact) {
            m->sums[size_t(v.total)] = s;
            m->numbers[size_t(v.total)] = numbers;
        }
    } catch (const std::bad_alloc&) {
        m->before = {};
        m->sums = {};
        m->numbers = {};
        m->accepted = {};
        m->requested = 0;
        return nullptr;
    }
    m->built = 1;
    return m;
}

// How many values of rows [a.firstRow, a.lastRow] of the columns of area a
// the criterion accepts, empty positions included; 1 when the blocks
// served, else 0.
i32 BlockCount(i32 book, i32 sheet, const Area& a, const CellValue* criterion, i64* count) {
    const i64 rows = i64(a.lastRow) - a.firstRow + 1, cols = i64(a.lastColumn) - a.firstColumn + 1;
    if (!RangeIndexesUsable || rows < 1 || cols < 1 || cols > WidestBlockArea) return 0;
    ColumnBlockView views[WidestBlockArea];
    if (!ColumnBlockAreaEntries(book, sheet, a, views)) return 0;
    CellValue empty{};
    const i64 gapsMatch = MatchCriterion(criterion, &empty, 0) != 0;
    i64 n = 0;
    try {
        std::vector<u8> numbers;
        for (i32 c = 0; c < cols; ++c) {
            const ColumnBlockView& v = views[c];
            n += gapsMatch * (rows - v.count);
            if (const MatchMemo* m = MatchMemoFor(book, sheet, a.firstColumn + c, v, criterion)) {
                n += m->before[size_t(v.first + v.count)] - m->before[size_t(v.first)];
                continue;
            }
            i32 plain = 1;
            for (i32 i = 0; i < v.count && plain; ++i) plain = v.kinds[i] == BlockNumber;
            if (plain) {
                n += CountNumbersMatching(criterion, v.values, v.count);
                continue;
            }
            numbers.resize(size_t(v.count));
            MatchEntries(criterion, v.values, v.kinds, v.cells, v.count, numbers.data());
            for (i32 i = 0; i < v.count; ++i) n += numbers[size_t(i)];
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    *count = n;
    return 1;
}

// The positions of the first rows rows of every criteria area (row-major)
// that every criterion accepts, as bytes; 1 when the blocks served.
i32 BlockAllMatch(const CriteriaArea* list, i32 count, i32 rows, i32 cols, std::vector<u8>* out) {
    std::vector<u8> more;
    for (i32 k = 0; k < count; ++k) {
        const Area& a = list[k].area;
        const Area first{a.firstRow, a.firstRow + rows - 1, a.firstColumn, a.firstColumn + cols - 1};
        if (!BlockMatches(list[k].book, list[k].sheet, first, list[k].criterion, k == 0 ? out : &more)) return 0;
        if (k == 0) continue;
        u8* o = out->data();
        const u8* m = more.data();
        for (size_t i = 0; i < out->size(); ++i) o[i] &= m[i];
    }
    return 1;
}

// Where the values to aggregate come from: the numbers of area a (rows and
// columns as the positions) in the walk's order, each with its position.
// 1 when the blocks served (the columns past the sheet's last column are
// refused), else 0.
template <class Each> i32 ForBlockNumbers(i32 book, i32 sheet, const Area& a, Each each) {
    const i64 cols = i64(a.lastColumn) - a.firstColumn + 1;
    if (cols < 1 || cols > WidestBlockArea || a.lastColumn > MaxColumn || a.firstRow > MaxRow) return 0;
    Area clipped = a;
    if (clipped.lastRow > MaxRow) clipped.lastRow = MaxRow;
    ColumnBlockView views[WidestBlockArea];
    if (!ColumnBlockAreaEntries(book, sheet, clipped, views)) return 0;
    ForEntriesInWalkOrder(views, i32(cols), [&](i32 c, i32 i) {
        const ColumnBlockView& v = views[c];
        if (v.kinds[i] == BlockNumber) each(i64(v.rows[i] - a.firstRow) * cols + c, v.values[i]);
        return 1;
    });
    return 1;
}

// The sum (in the walk's order) and the count of a's numbers at the places
// marks holds, from the columns' blocks; 0 when the blocks cannot serve a.
i32 SumMarkedBlockNumbers(i32 book, i32 sheet, const Area& a, const std::vector<u8>& marks, double* sum, i32* count) {
    return ForBlockNumbers(book, sheet, a, [&](i64 at, double x) {
        if (!marks[size_t(at)]) return;
        *sum = x + *sum;
        ++*count;
    });
}

// The conditional sum of one column whose own numbers are summed (SUMIF
// without a sum range, AVERAGEIF without an average range) from a kept
// memo, when the block's sums are exact (so the difference of two kept
// sums is the walk's sum): 1 with the sum and count, else 0.
i32 KeptOwnSum(i32 book, i32 sheet, const Area& a, const CellValue* criterion, double* sum, i32* count) {
    if (!RangeIndexesUsable || a.firstColumn != a.lastColumn || a.firstRow > a.lastRow) return 0;
    ColumnBlockView v;
    if (!ColumnBlockEntries(book, sheet, a.firstColumn, a.firstRow, a.lastRow, &v) || !v.exact) return 0;
    const MatchMemo* m = MatchMemoFor(book, sheet, a.firstColumn, v, criterion);
    if (m == nullptr || m->sums.empty()) return 0;
    *sum = m->sums[size_t(v.first + v.count)] - m->sums[size_t(v.first)];
    *count = m->numbers[size_t(v.first + v.count)] - m->numbers[size_t(v.first)];
    return 1;
}


// ---- criteria joined over rows ----------------------------------------------
// The rows that every criterion of a list accepts, each criterion tested on
// one column over the same rows (COUNTIFS(A1:A1000,">3",C1:C1000,"x") and the
// windows further down), kept beside the first criterion's block: whether
// each row from the sheet's top to the last row the blocks hold is accepted,
// and the count of accepted rows before each row.  Made from the criteria's
// kept matches once the requests have read as many rows as it covers; the
// key holds every block's stamp, so it serves only while they all stand.
// It reads only blocks already taken (the other ways take them), so trying
// it first does not count toward a block's taking.
// Positions where nothing is stored are tested as the empty value, as the
// scan tests them.
struct JoinedRows {
    const u8* accepted; // by row
    const i32* before;  // by row, one past the last row too
};

// The kept matches of criterion over v's block when they were made, else
// null; good until the next tally is asked for.
const ColumnBlockTally* MadeMatchMemo(i32 book, i32 sheet, i32 col, const ColumnBlockView& v,
                                      const CellValue* criterion) {
    std::u16string key;
    if (!CriterionKey(criterion, &key)) return nullptr;
    const ColumnBlockTally* m = ColumnBlockTallyFor(book, sheet, col, v.stamp, key);
    return m != nullptr && m->built ? m : nullptr;
}

// The joined rows of the count criteria of list, each over rows rows of one
// column from one first row: 1 with them in *out (good until the next tally
// is asked for or a block is taken), else 0 (the caller goes another way).
i32 JoinedCriteria(const CriteriaArea* list, i32 count, i32 rows, JoinedRows* out) {
    if (!RangeIndexesUsable || count < 1 || count > 127 || rows < 1) return 0;
    const i32 top = list[0].area.firstRow;
    if (i64(top) + rows - 1 > MaxRow) return 0;
    ColumnBlockView views[127];
    i32 covered = top + rows;
    for (i32 k = 0; k < count; ++k) {
        const Area& a = list[k].area;
        if (a.firstColumn != a.lastColumn || a.firstRow != top ||
            !ColumnBlockHeldEntries(list[k].book, list[k].sheet, a.firstColumn, top, top + rows - 1, &views[k]))
            return 0;
        const ColumnBlockView& v = views[k];
        if (v.total > 0) covered = std::max(covered, (v.rows - v.first)[v.total - 1] + 1);
    }
    try {
        std::u16string key(1, u'&'), one;
        for (i32 k = 0; k < count; ++k) {
            if (!CriterionKey(list[k].criterion, &one)) return 0;
            const u64 words[] = {u32(list[k].book), u32(list[k].sheet), u32(list[k].area.firstColumn), views[k].stamp,
                                 one.size()};
            for (const u64 w : words)
                for (i32 q = 0; q < 4; ++q) key.push_back(char16_t(w >> (16 * q)));
            key += one;
        }
        const i32 firstColumn = list[0].area.firstColumn;
        ColumnBlockTally* m = ColumnBlockTallyFor(list[0].book, list[0].sheet, firstColumn, views[0].stamp, key);
        if (m == nullptr) return 0;
        if (!m->built) {
            m->requested += rows;
            if (m->requested < covered) return 0;
            for (i32 k = 0; k < count; ++k)
                if (MadeMatchMemo(list[k].book, list[k].sheet, list[k].area.firstColumn, views[k],
                                  list[k].criterion) == nullptr)
                    return 0;
            std::vector<u8> accepted(size_t(covered), 1), column;
            for (i32 k = 0; k < count; ++k) {
                const ColumnBlockView& v = views[k];
                CellValue empty{};
                column.assign(size_t(covered), u8(MatchCriterion(list[k].criterion, &empty, 0) != 0));
                const ColumnBlockTally* matches =
                    MadeMatchMemo(list[k].book, list[k].sheet, list[k].area.firstColumn, v, list[k].criterion);
                const i32* blockRows = v.rows - v.first;
                for (i32 i = 0; i < v.total; ++i) column[size_t(blockRows[i])] = matches->accepted[size_t(i)];
                for (size_t r = 0; r < accepted.size(); ++r) accepted[r] &= column[r];
            }
            std::vector<i32> before(size_t(covered) + 1);
            i32 n = 0;
            for (i32 r = 0; r < covered; ++r) {
                before[size_t(r)] = n;
                n += accepted[size_t(r)];
            }
            before[size_t(covered)] = n;
            // The matches' tallies were asked for since: the joined one is
            // found again.
            m = ColumnBlockTallyFor(list[0].book, list[0].sheet, firstColumn, views[0].stamp, key);
            if (m == nullptr || !ColumnBlockTallyReserve(m, i64(covered) * 5)) return 0;
            m->accepted.swap(accepted);
            m->before.swap(before);
            m->built = 1;
        }
        if (i64(m->before.size()) < i64(top) + rows + 1) return 0;
        *out = JoinedRows{m->accepted.data(), m->before.data()};
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// One column's rows from firstRow, whose numbers an aggregate takes.
struct NumberColumn {
    i32 book, sheet, column, firstRow;
};

// Calls each(x) for the numbers of the first rows rows of run, in row order,
// whose position the joined rows of the criteria accept (position p against
// the criteria's first row plus p): 1 when the blocks served, else 0
// (nothing was called).
template <class Each> i32 ForJoinedNumbers(const NumberColumn& run, const CriteriaArea* list, i32 count, i32 rows, Each each) {
    if (run.column > MaxColumn || run.firstRow > MaxRow || rows < 1) return 0;
    const i32 last = i32(std::min<i64>(i64(run.firstRow) + rows - 1, MaxRow));
    ColumnBlockView v;
    JoinedRows joined;
    if (!ColumnBlockHeldEntries(run.book, run.sheet, run.column, run.firstRow, last, &v) ||
        !JoinedCriteria(list, count, rows, &joined))
        return 0;
    const i64 shift = i64(list[0].area.firstRow) - run.firstRow;
    for (i32 i = 0; i < v.count; ++i)
        if (v.kinds[i] == BlockNumber && joined.accepted[size_t(shift + v.rows[i])]) each(v.values[i]);
    return 1;
}

} // namespace

void FnCOUNTIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    SheetArea ref;
    if (!OneAreaReference(&args[0], ctx, &ref, result, ErrRef)) return;
    const Area limited = LimitedArea(ref.book, ref.sheet, ref.area);
    // The columns' blocks, where they serve the area the scan converts.
    if (RangeIndexesUsable && IsIndexableArea(limited)) {
        DerefToValueOrArray(&args[1], ctx);
        i64 n = 0;
        if (BlockCount(ref.book, ref.sheet, limited, &args[1], &n)) return SetNumber(result, double(n));
    }
    if (RangeIndexesUsable && IsIndexableArea(limited)) {
        DerefToValueOrArray(&args[1], ctx);
        CriteriaArea one{ref.book, ref.sheet, limited, &args[1]};
        GrowArray<i64> hits{};
        i64 n = (i64(limited.lastRow) - limited.firstRow + 1) * (i64(limited.lastColumn) - limited.firstColumn + 1);
        i32 ok = IndexedMatches(&one, 1, limited.lastColumn - limited.firstColumn + 1, n, &hits);
        i32 count = hits.count;
        GrowArrayClearPlain(&hits, 1);
        if (ok) return SetNumber(result, count);
    }
    CellValue arr{};
    if (RangeArray(ref.book, ref.sheet, limited, &arr, result)) {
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
    PairShape shape;
    if (RangeIndexesUsable) {
        CriteriaArea list[127];
        i32 count = 0;
        PairShape indexed = shape;
        i32 k = PairAreas({args, argc, result, ctx}, 0, last, &indexed, list, &count);
        if (k == 0) return;
        if (k == 1 && i64(indexed.rmin) * indexed.cols < 1) return SetNumber(result, 0);
        const i32 indexFirst = k == 1 && count > 1 && AllTakeIndex(list, count);
        if (indexFirst) {
            GrowArray<i64> hits{};
            i32 ok = IndexedMatches(list, count, indexed.cols, i64(indexed.rmin) * indexed.cols, &hits);
            i32 n = hits.count;
            GrowArrayClearPlain(&hits, 1);
            if (ok) return SetNumber(result, n);
        }
        if (k == 1 && count == 1) {
            const Area& a = list[0].area;
            i64 n = 0;
            if (BlockCount(list[0].book, list[0].sheet,
                           Area{a.firstRow, a.firstRow + indexed.rmin - 1, a.firstColumn, a.lastColumn},
                           list[0].criterion, &n))
                return SetNumber(result, double(n));
        } else if (k == 1) {
            JoinedRows joined;
            if (indexed.cols == 1 && JoinedCriteria(list, count, indexed.rmin, &joined)) {
                const i32 top = list[0].area.firstRow;
                return SetNumber(result, double(joined.before[top + indexed.rmin] - joined.before[top]));
            }
            std::vector<u8> all;
            try {
                if (BlockAllMatch(list, count, indexed.rmin, indexed.cols, &all)) {
                    i64 n = 0;
                    for (const u8 m : all) n += m;
                    return SetNumber(result, double(n));
                }
            } catch (const std::bad_alloc&) {
            }
        }
        GrowArray<i64> hits{};
        i32 ok = k == 1 && !indexFirst &&
                 IndexedMatches(list, count, indexed.cols, i64(indexed.rmin) * indexed.cols, &hits);
        i32 n = hits.count;
        GrowArrayClearPlain(&hits, 1);
        if (ok) return SetNumber(result, n);
    }
    if (!PreparePairs({args, argc, result, ctx}, 0, last, &shape, &pairs)) return;
    i64 positions = i64(shape.rmin) * shape.cols;
    i32 n = 0;
    for (i64 i = 0; i < positions; ++i) n += AllAccept(args, 0, &pairs, i32(i));
    SetNumber(result, n);
}

void FnAVERAGEIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    SheetArea range;
    if (!AverageRange(&args[0], ctx, &range, result)) return;
    const i32 book = range.book, sheet = range.sheet;
    const Area a = range.area;
    Area limited = LimitedArea(book, sheet, a);
    DerefToValueOrArray(&args[1], ctx);
    SheetArea average = range;
    i32 separate = argc >= 3 && args[2].tag != ValEmpty;
    if (separate && !AverageRange(&args[2], ctx, &average, result)) return;
    const i32 avgBook = average.book, avgSheet = average.sheet;
    const Area avg = average.area;
    double s = 0;
    i32 n = 0;
    const i32 cols = limited.lastColumn - limited.firstColumn + 1;
    if (RangeIndexesUsable && IsIndexableArea(limited)) {
        i32 served = !separate && KeptOwnSum(book, sheet, limited, &args[1], &s, &n);
        if (!served) {
            std::vector<u8> match;
            s = 0;
            n = 0;
            const i32 rows = limited.lastRow - limited.firstRow + 1;
            const Area from =
                separate ? Area{avg.firstRow, i32(std::min<i64>(i64(avg.firstRow) + rows - 1, MaxRow)), avg.firstColumn,
                                i32(std::min<i64>(i64(avg.firstColumn) + cols - 1, MaxColumn + 1))}
                         : limited;
            const CriteriaArea one{book, sheet, limited, &args[1]};
            try {
                served = cols == 1 && ForJoinedNumbers(NumberColumn{avgBook, avgSheet, from.firstColumn, from.firstRow},
                                                       &one, 1, rows, [&](double x) {
                                                           s = x + s;
                                                           ++n;
                                                       });
                served = served || (BlockMatches(book, sheet, limited, &args[1], &match) &&
                                    SumMarkedBlockNumbers(avgBook, avgSheet, from, match, &s, &n));
            } catch (const std::bad_alloc&) {
                served = 0;
            }
        }
        if (served) {
            if (n == 0) return SetErrDivZero(result);
            return SetNumber(result, s / n);
        }
        s = 0;
        n = 0;
    }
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
    SheetArea range;
    if (!AverageRange(&args[0], ctx, &range, result)) return;
    const i32 book = range.book, sheet = range.sheet;
    const Area a = range.area;
    Area limited = LimitedArea(book, sheet, a);
    PairShape shape{a.lastRow - a.firstRow + 1, a.lastColumn - a.firstColumn + 1,
                    limited.lastRow - limited.firstRow + 1};
    i32 last0 = LastWrittenArgument(args, argc);
    if (RangeIndexesUsable && IsIndexableArea(limited) && !(last0 < 2 || last0 > 254 || last0 % 2 == 1)) {
        CriteriaArea list[127];
        i32 count = 0;
        PairShape indexed = shape;
        i32 k = PairAreas({args, argc, result, ctx}, 1, last0, &indexed, list, &count);
        if (k == 0) return;
        if (k == 1 && i64(indexed.rmin) * indexed.cols < 1) return SetErrDivZero(result);
        // The average of the numbers at the positions every criterion
        // accepts, through the range indexes: 1 when they served.
        auto throughIndexes = [&]() {
            double s = 0;
            i32 n = 0;
            if (!ForIndexedNumbers(list, count, indexed.cols, i64(indexed.rmin) * indexed.cols,
                                   SheetArea{book, sheet, limited}, [&](double x) {
                                       s = x + s;
                                       ++n;
                                   }))
                return 0;
            if (n == 0)
                SetErrDivZero(result);
            else
                SetNumber(result, s / n);
            return 1;
        };
        const i32 indexFirst = k == 1 && AllTakeIndex(list, count);
        if (indexFirst && throughIndexes()) return;
        if (k == 1) {
            std::vector<u8> all;
            double s = 0;
            i32 n = 0;
            i32 served = 0;
            try {
                served = indexed.cols == 1 &&
                         ForJoinedNumbers(NumberColumn{book, sheet, limited.firstColumn, limited.firstRow}, list, count,
                                          indexed.rmin, [&](double x) {
                                              s = x + s;
                                              ++n;
                                          });
                served = served || (BlockAllMatch(list, count, indexed.rmin, indexed.cols, &all) &&
                         SumMarkedBlockNumbers(book, sheet,
                                               Area{limited.firstRow, limited.firstRow + indexed.rmin - 1,
                                                    limited.firstColumn, limited.lastColumn},
                                               all, &s, &n));
            } catch (const std::bad_alloc&) {
                served = 0;
            }
            if (served) {
                if (n == 0) return SetErrDivZero(result);
                return SetNumber(result, s / n);
            }
        }
        if (k == 1 && !indexFirst && throughIndexes()) return;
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
    else if (PreparePairs({args, argc, result, ctx}, 1, last, &shape, &pairs)) {
        i64 positions = i64(shape.rmin) * shape.cols;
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

// The running sum, largest or smallest of the numbers taken; 0 when none was.
struct Aggregator {
    Aggregate agg;
    double acc = 0;
    i32 counted = 0;
    void Take(double x) {
        if (agg == AggSum)
            acc += x;
        else if (!counted || (agg == AggMax ? x > acc : x < acc))
            acc = x;
        counted = 1;
    }
    double Result() const { return counted ? acc : 0; }
};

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
    if (RangeIndexesUsable && !ArrayTooLarge(n, cols)) {
        CriteriaArea list[127];
        for (i32 k = 0; k < pairs; ++k) {
            const Area& a = ranges[k].area;
            list[k] = CriteriaArea{ranges[k].book, ranges[k].sheet,
                                   Area{a.firstRow, a.firstRow + n - 1, a.firstColumn, a.lastColumn}, &args[2 * k + 2]};
        }
        // The aggregate of the numbers at the positions every criterion
        // accepts, through the range indexes: 1 when they served.
        auto throughIndexes = [&]() {
            Aggregator a{agg};
            if (!ForIndexedNumbers(list, pairs, cols, i64(n) * cols, SheetArea{first.book, first.sheet, first.area},
                                   [&](double x) { a.Take(x); }))
                return 0;
            SetNumber(result, a.Result());
            return 1;
        };
        const i32 indexFirst = AllTakeIndex(list, pairs);
        if (indexFirst && throughIndexes()) return;
        {
            std::vector<u8> all;
            Aggregator a{agg};
            i32 served = 0;
            const Area& f = first.area;
            auto take = [&](double x) { a.Take(x); };
            try {
                served = cols == 1 && ForJoinedNumbers(NumberColumn{first.book, first.sheet, f.firstColumn, f.firstRow},
                                                       list, pairs, n, take);
                served = served || (BlockAllMatch(list, pairs, n, cols, &all) &&
                         ForBlockNumbers(first.book, first.sheet,
                                         Area{f.firstRow, f.firstRow + n - 1, f.firstColumn, f.lastColumn},
                                         [&](i64 at, double x) {
                                             if (all[size_t(at)]) take(x);
                                         }));
            } catch (const std::bad_alloc&) {
                served = 0;
            }
            if (served) return SetNumber(result, a.Result());
        }
        if (!indexFirst && throughIndexes()) return;
    }
    // Only the first n rows are ever examined, so only they are read.
    CellValue values{};
    CellValue crit[127] = {};
    i32 ok = RangeValues(first, n, &values, result);
    for (i32 k = 0; ok && k < pairs; ++k) ok = RangeValues(ranges[k], n, &crit[k], result);
    if (ok) {
        Aggregator a{agg};
        i64 count = i64(n) * cols;
        for (i64 i = 0; i < count; ++i) {
            i32 match = 1;
            for (i32 k = 0; k < pairs && match; ++k)
                match = MatchCriterion(&args[2 * k + 2], crit[k].array->elements.data[i], 0);
            if (!match) continue;
            const CellValue* v = values.array->elements.data[i];
            if (v->tag == ValNumber) a.Take(v->number);
        }
        SetNumber(result, a.Result());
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
        i32 counted = 0;
        i32 served = !hasSum && KeptOwnSum(range.book, range.sheet, scanned, &args[1], &total, &counted);
        if (!served) {
            std::vector<u8> match;
            total = 0;
            const Area from =
                hasSum ? Area{sum.area.firstRow, i32(std::min<i64>(i64(sum.area.firstRow) + rows - 1, MaxRow)),
                              sum.area.firstColumn, i32(std::min<i64>(sum.area.firstColumn + cols - 1, MaxColumn + 1))}
                       : scanned;
            const CriteriaArea one{range.book, range.sheet, scanned, &args[1]};
            const NumberColumn run{hasSum ? sum.book : range.book, hasSum ? sum.sheet : range.sheet, from.firstColumn,
                                from.firstRow};
            try {
                served = cols == 1 && ForJoinedNumbers(run, &one, 1, rows, [&](double x) { total += x; });
                served = served || (BlockMatches(range.book, range.sheet, scanned, &args[1], &match) &&
                                    ForBlockNumbers(run.book, run.sheet, from, [&](i64 at, double x) {
                                        if (match[size_t(at)]) total += x;
                                    }));
            } catch (const std::bad_alloc&) {
                served = 0;
            }
        }
        if (served) return SetNumber(result, total);
        total = 0;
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
