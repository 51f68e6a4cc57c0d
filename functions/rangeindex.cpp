#include "functions/rangeindex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/numcompare.h"
#include "functions/criterion.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/formulaengine.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "model/textrecognition.h"
#include "platform/wcrt.h"

namespace {

// An area is indexed from its second request on, so that a range looked
// into once costs one scan, as before.
constexpr i32 UsesBeforeIndex = 2;
// The areas asked after once in the present walk (RangeIndexSharedInWalk),
// by the hash of their key.  A slot taken over by another area only makes
// that area's next request look like its first.
constexpr u32 FirstUseSlots = 4096;
struct FirstUse {
    u64 hash;
    u64 store;
};
FirstUse FirstUses[FirstUseSlots];
// Areas this small are scanned.
constexpr i64 SmallestIndexed = 32;
// The index stamps each column of an area; wider areas are scanned.
constexpr i32 WidestIndexed = 64;
// When the indexes hold more positions than this, all are dropped.
constexpr i64 MostPositions = i64(1) << 24;

using NumberList = std::vector<std::pair<double, i64>>;

std::u16string Folded(const char16_t* t, i32 n) {
    std::u16string s(size_t(n), u'\0');
    for (i32 i = 0; i < n; ++i) s[size_t(i)] = char16_t(towupper(t[i]));
    return s;
}

std::u16string Lowered(const char16_t* t) {
    std::u16string s;
    for (; *t; ++t) s.push_back(char16_t(towlower(*t)));
    return s;
}

} // namespace

struct RangeIndex {
    i32 book = 0, sheet = 0;
    Area area{};
    i32 uses = 0;
    i32 built = 0;
    u64 store = 0, results = 0;
    i32 cellCount = 0;
    i64 positions = 0;
    NumberList numbers;                                 // sorted by value, then position
    NumberList numberTexts;                             // texts that read as numbers, sorted so
    i32 numberTextsBuilt = 0;                           // made on first need
    std::vector<std::pair<i64, const char16_t*>> texts; // for numberTexts
    std::unordered_map<std::u16string, std::vector<i64>> folded;
    std::unordered_map<std::u16string, i64> lowered; // first position, made on first need
    i32 loweredBuilt = 0;
    std::vector<i64> booleans[2];
};

namespace {

struct Key {
    i32 book, sheet;
    Area area;
    bool operator==(const Key& k) const { return book == k.book && sheet == k.sheet && AreasEqual(&area, &k.area); }
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        u64 h = u64(u32(k.book)) * 1000003u + u32(k.sheet);
        h = h * 1000003u + u32(k.area.firstRow);
        h = h * 1000003u + u32(k.area.lastRow);
        h = h * 1000003u + u32(k.area.firstColumn);
        h = h * 1000003u + u32(k.area.lastColumn);
        return size_t(h ^ (h >> 29));
    }
};

std::unordered_map<Key, std::unique_ptr<RangeIndex>, KeyHash>* Indexes = nullptr;
i64 HeldPositions = 0;

i32 StillGood(const RangeIndex* x, const SheetGrid* g) {
    return x->built && x->store == CellStoreGeneration && x->cellCount == g->cells.count &&
           x->results == AreaResultStamp(x->book, x->sheet, x->area);
}

// The index of the first cell at or after (row, col), from index i on (at
// or before it): a few steps, else a binary search.
i32 SkipTo(const CellArray* cells, i32 i, i32 row, i32 col) {
    for (i32 step = 0; step < 8 && i < cells->count; ++step, ++i) {
        const Cell* c = cells->data[i];
        if (c->row > row || (c->row == row && c->column >= col)) return i;
    }
    if (i >= cells->count) return i;
    FindCellIndex(cells, row, col, &i);
    return i;
}

// Reads the area as the array conversion does (formula cells calculated
// first, row by row) into the index.
void Build(RangeIndex* x, SheetGrid* g) {
    const Area& a = x->area;
    const i64 cols = i64(a.lastColumn) - a.firstColumn + 1;
    x->numbers.clear();
    x->numberTexts.clear();
    x->numberTextsBuilt = 0;
    x->texts.clear();
    x->folded.clear();
    x->lowered.clear();
    x->loweredBuilt = 0;
    x->booleans[0].clear();
    x->booleans[1].clear();
    // One pass along the sheet's cells from the area's first: the cells of a
    // row beside the area are stepped over, and a binary search is made only
    // where the step would be long.
    CellArray* cells = &g->cells;
    i32 i = 0;
    FindCellIndex(cells, a.firstRow, a.firstColumn, &i);
    while (i < cells->count) {
        Cell* cell = cells->data[i];
        const i32 r = cell->row;
        if (r > a.lastRow) break;
        if (cell->column < a.firstColumn || cell->column > a.lastColumn) {
            // On to (r, firstColumn) or to the next row's first column.
            const i32 row = cell->column < a.firstColumn ? r : r + 1;
            if (row > a.lastRow) break;
            i = SkipTo(cells, i, row, a.firstColumn);
            continue;
        }
        const i32 count = cells->count;
        const u64 store = CellStoreGeneration;
        if (cell->calcState < CalcDone && CellHasFormulaFast(cell)) {
            Engine.EnsureCellCalculated(x->book, x->sheet, cell);
            // A calculation that moved the cells: the cell's place found
            // again (the records stay where they are).
            if ((cells->count != count || CellStoreGeneration != store) &&
                !FindCellIndex(cells, r, cell->column, &i))
                continue;
        }
        const i64 pos = i64(r - a.firstRow) * cols + (cell->column - a.firstColumn);
        const CellValue* v = &cell->value;
        switch (v->tag) {
            case ValNumber: x->numbers.emplace_back(v->number, pos); break;
            case ValString: {
                i32 n = i32(wcslen(v->text));
                x->folded[Folded(v->text, n)].push_back(pos);
                x->texts.emplace_back(pos, v->text);
                break;
            }
            case ValBoolean: x->booleans[v->boolean != 0].push_back(pos); break;
            default: break;
        }
        ++i;
    }
    std::sort(x->numbers.begin(), x->numbers.end());
    x->store = CellStoreGeneration;
    x->cellCount = g->cells.count;
    x->results = AreaResultStamp(x->book, x->sheet, a);
    x->built = 1;
}

// The texts of the cells live in the cells: they are read only while the
// index is good, which is while no cell of the area changed.  Each distinct
// text is read once (a column of a few month or category texts repeats
// them thousands of times, and reading a text as a date is slow).
void BuildNumberTexts(RangeIndex* x) {
    if (x->numberTextsBuilt) return;
    struct Reading {
        i32 reads;
        double number;
    };
    std::unordered_map<std::u16string_view, Reading> read;
    for (const auto& [pos, text] : x->texts) {
        auto [it, added] = read.try_emplace(std::u16string_view(text), Reading{0, 0});
        if (added) it->second.reads = ParseNumberText(text, &it->second.number) != 0;
        if (it->second.reads) x->numberTexts.emplace_back(it->second.number, pos);
    }
    std::sort(x->numberTexts.begin(), x->numberTexts.end());
    x->numberTextsBuilt = 1;
}

// Visits the positions of the list whose number equals key within the
// comparison tolerance.  Equal numbers differ by at most 1e-15 of the
// smaller magnitude, so all lie in a window of twice that around key.
template <class Visit> void ForEqualNumbers(const NumberList& list, double key, Visit visit) {
    const double slack = std::fabs(key) * 2e-15;
    auto it = std::lower_bound(list.begin(), list.end(), std::make_pair(key - slack, i64(-1)));
    for (; it != list.end() && it->first <= key + slack; ++it)
        if (ApproxEqual(it->first, key)) visit(it->second);
}

} // namespace

RangeIndex* RangeIndexFor(i32 book, i32 sheet, const Area& area) {
    if (!RangeIndexesUsable) return nullptr;
    const i64 rows = i64(area.lastRow) - area.firstRow + 1, cols = i64(area.lastColumn) - area.firstColumn + 1;
    if (rows <= 0 || cols <= 0 || cols > WidestIndexed || rows * cols < SmallestIndexed) return nullptr;
    // Worksheets only: the cells of a macro sheet change as its macros run.
    const Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr && IsWorksheet(s) ? GridOfSheet(book, sheet) : nullptr;
    if (g == nullptr) return nullptr;
    try {
        if (Indexes == nullptr) Indexes = new std::unordered_map<Key, std::unique_ptr<RangeIndex>, KeyHash>();
        Key key{book, sheet, area};
        auto found = Indexes->find(key);
        if (found == Indexes->end()) {
            if (HeldPositions + rows * cols > MostPositions) ClearRangeIndexes();
            if (Indexes == nullptr) Indexes = new std::unordered_map<Key, std::unique_ptr<RangeIndex>, KeyHash>();
            auto x = std::make_unique<RangeIndex>();
            x->book = book;
            x->sheet = sheet;
            x->area = area;
            x->positions = rows * cols;
            HeldPositions += x->positions;
            found = Indexes->emplace(key, std::move(x)).first;
        }
        RangeIndex* x = found->second.get();
        if (StillGood(x, g)) return x;
        if (++x->uses < UsesBeforeIndex) return nullptr;
        // Built apart: a calculation on the way may ask for other indexes.
        auto fresh = std::make_unique<RangeIndex>();
        fresh->book = book;
        fresh->sheet = sheet;
        fresh->area = area;
        fresh->positions = x->positions;
        fresh->uses = x->uses;
        Build(fresh.get(), g);
        if (Indexes == nullptr) return nullptr;
        auto& slot = (*Indexes)[key];
        if (!slot) HeldPositions += fresh->positions;
        slot = std::move(fresh);
        return StillGood(slot.get(), g) ? slot.get() : nullptr;
    } catch (const std::bad_alloc&) {
        ClearRangeIndexes();
        return nullptr;
    }
}

i32 RangeIndexSharedInWalk(i32 book, i32 sheet, const Area& area) {
    if (!RangeIndexesUsable) return 0;
    const u64 hash = KeyHash{}(Key{book, sheet, area});
    FirstUse& first = FirstUses[hash % FirstUseSlots];
    if (first.hash == hash && first.store == CellStoreGeneration) return 1;
    first = FirstUse{hash, CellStoreGeneration};
    return 0;
}

i32 RangeIndexTakesKey(const CellValue* key) {
    if (key->tag == ValNumber || key->tag == ValBoolean) return 1;
    if (key->tag != ValString) return 0;
    for (const char16_t* p = key->text; *p; ++p)
        if (*p == u'*' || *p == u'?' || *p == u'~') return 0;
    return 1;
}

i64 RangeIndexFindFirst(RangeIndex* x, const CellValue* key) {
    i64 best = -1;
    switch (key->tag) {
        case ValNumber:
            ForEqualNumbers(x->numbers, key->number, [&](i64 p) {
                if (best < 0 || p < best) best = p;
            });
            return best;
        case ValBoolean: {
            const std::vector<i64>& list = x->booleans[key->boolean != 0];
            return list.empty() ? -1 : list.front();
        }
        case ValString: {
            auto it = x->folded.find(Folded(key->text, i32(wcslen(key->text))));
            return it == x->folded.end() || it->second.empty() ? -1 : it->second.front();
        }
        default: return -1;
    }
}

i64 RangeIndexFindFirstPlain(RangeIndex* x, const CellValue* key) {
    if (key->tag != ValString) return RangeIndexFindFirst(x, key);
    try {
        if (!x->loweredBuilt) {
            for (const auto& [pos, text] : x->texts) x->lowered.emplace(Lowered(text), pos);
            x->loweredBuilt = 1;
        }
        auto it = x->lowered.find(Lowered(key->text));
        return it == x->lowered.end() ? -1 : it->second;
    } catch (const std::bad_alloc&) {
        return -2;
    }
}

i32 RangeIndexTakesCriterion(const CellValue* criterion) {
    CriterionEquality eq;
    return ReadCriterionEquality(criterion, &eq);
}

i32 RangeIndexCriterionPositions(RangeIndex* x, const CellValue* criterion, i64 limit, GrowArray<i64>* out) {
    CriterionEquality eq;
    if (!ReadCriterionEquality(criterion, &eq)) return 0;
    out->count = 0;
    try {
        // Each kind's positions are one ascending run (the numbers' once
        // sorted, as equal numbers may differ within the tolerance); the
        // runs are merged.
        std::vector<i64> found;
        size_t runs[5] = {0};
        i32 nruns = 0;
        auto endRun = [&](i32 mayBeUnsorted) {
            const auto from = found.begin() + std::ptrdiff_t(runs[nruns]);
            if (from == found.end()) return;
            if (mayBeUnsorted && !std::is_sorted(from, found.end())) std::sort(from, found.end());
            runs[++nruns] = found.size();
        };
        if (eq.numbers) {
            ForEqualNumbers(x->numbers, eq.number, [&](i64 p) { found.push_back(p); });
            endRun(1);
        }
        if (eq.numberTexts) {
            BuildNumberTexts(x);
            ForEqualNumbers(x->numberTexts, eq.number, [&](i64 p) { found.push_back(p); });
            endRun(1);
        }
        if (eq.text != nullptr) {
            auto it = x->folded.find(Folded(eq.text, eq.textLength));
            if (it != x->folded.end()) found.insert(found.end(), it->second.begin(), it->second.end());
            endRun(0);
        }
        if (eq.boolean >= 0) {
            const std::vector<i64>& list = x->booleans[eq.boolean];
            found.insert(found.end(), list.begin(), list.end());
            endRun(0);
        }
        for (i32 k = 2; k <= nruns; ++k)
            std::inplace_merge(found.begin(), found.begin() + std::ptrdiff_t(runs[k - 1]),
                               found.begin() + std::ptrdiff_t(runs[k]));
        // A text can be both equal to the criterion's text and read as its
        // number: positions are kept once.
        if (nruns > 1) found.erase(std::unique(found.begin(), found.end()), found.end());
        const i32 n = i32(std::lower_bound(found.begin(), found.end(), limit) - found.begin());
        if (n > 0 && !GrowArrayReserve(out, n)) return 0;
        if (n > 0) memcpy(out->data, found.data(), size_t(n) * sizeof(i64));
        out->count = n;
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void ClearRangeIndexes() {
    delete Indexes;
    Indexes = nullptr;
    HeldPositions = 0;
    for (FirstUse& f : FirstUses) f = FirstUse{};
}
