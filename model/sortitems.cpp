// Sort item ordering.
#include "model/sortitems.h"

#include <cstdlib>

#include "platform/wcrt.h"

namespace {

// Rank of a key's kind in the ascending order; descending ranks run the
// other way for the four kinds and keep blanks last.
enum : int { RankNumber = 0, RankText = 1, RankBoolean = 2, RankError = 3, RankBlank = 4 };

// A null key and every tag outside the four cases rank as blank, so the comparators need no null
// check of their own.
int KindRank(const CellValue* v) {
    if (v == nullptr) return RankBlank;
    switch (v->tag) {
        case ValNumber: return RankNumber;
        case ValString: return RankText;
        case ValBoolean: return RankBoolean;
        case ValError: return RankError;
        default: return RankBlank;
    }
}

// Within one kind: negative, 0 or positive for the ascending order.
int CompareSameKind(const CellValue* a, const CellValue* b, int rank) {
    // Both keys must have this rank. Null keys arrive only with RankBlank and so reach the
    // default, which reads neither pointer.
    switch (rank) {
        case RankNumber: return a->number < b->number ? -1 : a->number > b->number ? 1 : 0;
        case RankText: {
            const int c = _wcsicmp(a->text != nullptr ? a->text : u"", b->text != nullptr ? b->text : u"");
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        // FALSE sorts before TRUE: 0 - 1 is -1.
        case RankBoolean: return (a->boolean != 0) - (b->boolean != 0);
        default: return 0; // errors and blanks keep their input order
    }
}

int ByPosition(const SortItem* a, const SortItem* b) {
    return a->position < b->position ? -1 : a->position > b->position ? 1 : 0;
}

// qsort hands over the addresses of the array's elements, which are themselves SortItem pointers,
// hence the one dereference.
int QsortUp(const void* x, const void* y) {
    return CompareSortItemsUp(*static_cast<SortItem* const*>(x), *static_cast<SortItem* const*>(y));
}
int QsortDown(const void* x, const void* y) {
    return CompareSortItemsDown(*static_cast<SortItem* const*>(x), *static_cast<SortItem* const*>(y));
}

} // namespace

int CompareSortItemsUp(const SortItem* a, const SortItem* b) {
    const int ra = KindRank(a->key), rb = KindRank(b->key);
    if (ra != rb) return ra < rb ? -1 : 1;
    const int c = CompareSameKind(a->key, b->key, ra);
    return c != 0 ? c : ByPosition(a, b);
}

int CompareSortItemsDown(const SortItem* a, const SortItem* b) {
    const int ra = KindRank(a->key), rb = KindRank(b->key);
    if (ra != rb) {
        // Blanks are settled before the reversed ranks, or their top rank would put them first.
        // Thus 5, "a", a blank and TRUE sort down to TRUE, "a", 5, blank.
        if (ra == RankBlank || rb == RankBlank) return ra == RankBlank ? 1 : -1;
        return ra > rb ? -1 : 1;
    }
    const int c = CompareSameKind(a->key, b->key, ra);
    // Only the key comparison is negated; ties still go by rising position in a descending sort.
    return c != 0 ? -c : ByPosition(a, b);
}

void SortItemArraySort(SortItemArray* list, i32 order) {
    if (list->count < 2) return;
    qsort(list->data, static_cast<size_t>(list->count), sizeof(SortItem*), order == 1 ? QsortUp : QsortDown);
}
