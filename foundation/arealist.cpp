// Set-like operations on area lists.
#include "foundation/arealist.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <unordered_map>
#include <vector>

i32 AreaArrayAppendCopy(AreaArray* list, const Area* a) {
    Area* copy = NewArea();
    if (copy == nullptr) return 0;
    *copy = *a;
    i32 n = AreaArrayAppend(list, copy);
    if (n == 0) FreeArea(&copy);
    return n;
}

// Joins b into a when they share a full edge and touch; 1 when joined.
static i32 JoinAreas(Area* a, const Area* b) {
    if (a->firstColumn == b->firstColumn && a->lastColumn == b->lastColumn) {
        if (b->lastRow + 1 == a->firstRow) {
            a->firstRow = b->firstRow;
            return 1;
        }
        if (b->firstRow == a->lastRow + 1) {
            a->lastRow = b->lastRow;
            return 1;
        }
    } else if (a->firstRow == b->firstRow && a->lastRow == b->lastRow) {
        if (b->lastColumn + 1 == a->firstColumn) {
            a->firstColumn = b->firstColumn;
            return 1;
        }
        if (b->firstColumn == a->lastColumn + 1) {
            a->lastColumn = b->lastColumn;
            return 1;
        }
    }
    return 0;
}

// The walk over pairs: the first area of the list that has a partner after
// it takes the first such partner, and the walk starts again.
static void MergeByWalk(AreaArray* list) {
    i32 joined = 1;
    while (joined) {
        joined = 0;
        for (i32 i = 0; i < list->count && !joined; ++i) {
            for (i32 j = i + 1; j < list->count; ++j) {
                if (JoinAreas(list->data[i], list->data[j])) {
                    AreaArrayDelete(list, j);
                    joined = 1;
                    break;
                }
            }
        }
    }
}

namespace {

// The same joins as the walk, found through an index of the areas' edges.
// Before the walk's next join every area ahead of the one it stands at has
// no partner; a join changes one area, so the next join is that area's
// earliest partner before it, if it has one, else the walk goes on from it.
// Each area is filed under its four edges; a partner of a is filed under
// the edge that meets one of a's.
struct EdgeIndex {
    using Key = std::array<i64, 4>; // the edge's side, its span and its line
    struct KeyHash {
        size_t operator()(const Key& k) const {
            u64 h = 0x9E3779B97F4A7C15ull;
            for (i64 x : k) h = (h ^ u64(x)) * 0x100000001B3ull;
            return size_t(h ^ (h >> 29));
        }
    };
    // The positions filed under an edge, in rising order (mostly one or two).
    std::unordered_map<Key, std::vector<i32>, KeyHash> byEdge;

    static std::array<Key, 4> EdgesOf(const Area& a) {
        return {Key{0, a.firstColumn, a.lastColumn, a.firstRow}, Key{1, a.firstColumn, a.lastColumn, a.lastRow},
                Key{2, a.firstRow, a.lastRow, a.firstColumn}, Key{3, a.firstRow, a.lastRow, a.lastColumn}};
    }
    // The edges of other areas that meet a's: the bottom of one above, the
    // top of one below, the right of one to the left, the left of one to
    // the right.
    static std::array<Key, 4> MeetingEdges(const Area& a) {
        return {Key{1, a.firstColumn, a.lastColumn, i64(a.firstRow) - 1},
                Key{0, a.firstColumn, a.lastColumn, i64(a.lastRow) + 1},
                Key{3, a.firstRow, a.lastRow, i64(a.firstColumn) - 1},
                Key{2, a.firstRow, a.lastRow, i64(a.lastColumn) + 1}};
    }
    void Add(const Area& a, i32 i) {
        for (const Key& k : EdgesOf(a)) {
            std::vector<i32>& at = byEdge[k];
            at.insert(std::lower_bound(at.begin(), at.end(), i), i);
        }
    }
    void Remove(const Area& a, i32 i) {
        for (const Key& k : EdgesOf(a)) {
            auto at = byEdge.find(k);
            auto pos = std::lower_bound(at->second.begin(), at->second.end(), i);
            at->second.erase(pos);
            if (at->second.empty()) byEdge.erase(at);
        }
    }
    // The first partner of a after position after (-1 for the first of
    // all), or -1.
    i32 FirstPartner(const Area& a, i32 after) const {
        i32 best = -1;
        for (const Key& k : MeetingEdges(a)) {
            auto at = byEdge.find(k);
            if (at == byEdge.end()) continue;
            auto j = std::upper_bound(at->second.begin(), at->second.end(), after);
            if (j != at->second.end() && (best < 0 || *j < best)) best = *j;
        }
        return best;
    }
};

} // namespace

// Drops the areas another took in, keeping the order of the rest.
static void RemoveTakenAreas(AreaArray* list, const std::vector<u8>& alive) {
    if (alive.empty()) return;
    i32 kept = 0;
    for (i32 i = 0; i < list->count; ++i) {
        if (alive[size_t(i)])
            list->data[kept++] = list->data[i];
        else
            FreeArea(&list->data[i]);
    }
    list->count = kept;
}

void AreaArrayMerge(AreaArray* list) {
    // A short list is walked: the index costs more than it saves there.
    if (list->count < 32) {
        MergeByWalk(list);
        return;
    }
    std::vector<u8> alive;
    try {
        alive.assign(size_t(list->count), 1);
        EdgeIndex index;
        index.byEdge.reserve(size_t(list->count) * 4);
        for (i32 i = 0; i < list->count; ++i) index.Add(*list->data[i], i);
        // x takes y in: the walk's JoinAreas(x, y) and the removal of y.
        auto absorb = [&](i32 x, i32 y) {
            index.Remove(*list->data[x], x);
            index.Remove(*list->data[y], y);
            JoinAreas(list->data[x], list->data[y]);
            alive[size_t(y)] = 0;
            index.Add(*list->data[x], x);
        };
        // Every area from where the walk stepped back to up to "reached"
        // was seen without a partner after it, and only the area stepped
        // back to has changed since: the walk goes on from "reached" once
        // that area has no partner left, instead of passing them again.
        i32 reached = 0;
        for (i32 i = 0; i < list->count;) {
            const i32 j = alive[size_t(i)] ? index.FirstPartner(*list->data[i], i) : -1;
            if (j < 0) {
                i = i + 1 > reached ? i + 1 : reached;
                continue;
            }
            if (i + 1 > reached) reached = i + 1;
            absorb(i, j);
            i32 x = i;
            for (i32 b; (b = index.FirstPartner(*list->data[x], -1)) >= 0 && b < x; x = b) absorb(b, x);
            i = x;
        }
    } catch (const std::bad_alloc&) {
        // Without room for the index the pairs are walked on; what was
        // joined so far is a state the walk also passes through.
        RemoveTakenAreas(list, alive);
        MergeByWalk(list);
        return;
    }
    RemoveTakenAreas(list, alive);
}

void AreaArrayBounds(const AreaArray* list, Area* out) {
    *out = *list->data[0];
    for (i32 i = 1; i < list->count; ++i) GrowToCover(out, list->data[i]);
}

void AreaArrayCutTo(AreaArray* list, i32 index, const Area* bound) {
    Area* a = list->data[index];
    Area piece;
    if (a->firstColumn < bound->firstColumn) {
        piece = *a;
        piece.lastColumn = bound->firstColumn - 1;
        AreaArrayAppendCopy(list, &piece);
        a->firstColumn = bound->firstColumn;
    }
    if (a->lastColumn > bound->lastColumn) {
        piece = *a;
        piece.firstColumn = bound->lastColumn + 1;
        AreaArrayAppendCopy(list, &piece);
        a->lastColumn = bound->lastColumn;
    }
    if (a->firstRow < bound->firstRow) {
        piece = *a;
        piece.lastRow = bound->firstRow - 1;
        AreaArrayAppendCopy(list, &piece);
        a->firstRow = bound->firstRow;
    }
    if (a->lastRow > bound->lastRow) {
        piece = *a;
        piece.firstRow = bound->lastRow + 1;
        AreaArrayAppendCopy(list, &piece);
        a->lastRow = bound->lastRow;
    }
}

static int CompareAreaSlots(const void* x, const void* y) {
    return CompareAreas(*static_cast<Area* const*>(x), *static_cast<Area* const*>(y));
}

void AreaArraySort(AreaArray* list) {
    if (list->count > 1) qsort(list->data, size_t(list->count), sizeof(Area*), CompareAreaSlots);
}

Area* AreaArrayFindSorted(const AreaArray* list, i32 row, i32 col) {
    for (i32 i = 0; i < list->count; ++i) {
        Area* a = list->data[i];
        if (a->firstRow > row) return nullptr;
        if (AreaContainsCell(a, row, col)) return a;
    }
    return nullptr;
}

Area* AreaArrayFindCell(const AreaArray* list, i32 row, i32 col) {
    for (i32 i = 0; i < list->count; ++i)
        if (AreaContainsCell(list->data[i], row, col)) return list->data[i];
    return nullptr;
}
