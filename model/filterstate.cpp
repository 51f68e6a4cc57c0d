// AutoFilter criteria and sort requests.
#include "model/filterstate.h"

#include "foundation/memory.h"

void ClearFilterCriterion(FilterCriterion* c) {
    if (c == nullptr) return;
    FreeBlock(&c->text);
    c->kind = 0;
    c->op = 0;
}

void CopyFilterCriterion(FilterCriterion* dst, const FilterCriterion* src) {
    if (src == nullptr) return;
    dst->kind = src->kind;
    dst->op = src->op;
    dst->text = nullptr;
    SetWideString(&dst->text, src->text);
}

void ClearFilterCriterionPair(FilterCriterion pair[2]) {
    ClearFilterCriterion(&pair[0]);
    ClearFilterCriterion(&pair[1]);
}

void CopyFilterCriterionPair(FilterCriterion dst[2], const FilterCriterion src[2]) {
    CopyFilterCriterion(&dst[0], &src[0]);
    CopyFilterCriterion(&dst[1], &src[1]);
}

AutoFilterColumn* NewAutoFilterColumn() {
    AutoFilterColumn* c = nullptr;
    AllocZeroed(&c, sizeof(AutoFilterColumn));
    return c;
}

void FreeAutoFilterColumn(AutoFilterColumn** slot) {
    if (*slot == nullptr) return;
    ClearAutoFilterColumn(*slot);
    FreeBlock(slot);
}

void ClearAutoFilterColumn(AutoFilterColumn* c) {
    if (c == nullptr) return;
    ClearFilterCriterion(&c->condition1);
    ClearFilterCriterion(&c->condition2);
    *c = AutoFilterColumn{};
}

void CopyAutoFilterColumn(AutoFilterColumn* dst, const AutoFilterColumn* src) {
    if (src == nullptr) return;
    *dst = *src;
    CopyFilterCriterion(&dst->condition1, &src->condition1);
    CopyFilterCriterion(&dst->condition2, &src->condition2);
}

i32 IsFilterColumnActive(const AutoFilterColumn* c) { return c->topMode != 0 || c->condition1.kind != 0; }

SortKey* NewSortKey() {
    SortKey* k = nullptr;
    AllocZeroed(&k, sizeof(SortKey));
    return k;
}

void FreeSortKey(SortKey** slot) { FreeBlock(slot); }

void ClearSortKey(SortKey* k) {
    if (k != nullptr) *k = SortKey{};
}

void CopySortKey(SortKey* dst, const SortKey* src) {
    if (src != nullptr) *dst = *src;
}

void ClearSortSpec(SortSpec* s) {
    if (s == nullptr) return;
    ClearArea(&s->range);
    s->byColumns = 0;
    s->hasHeader = 0;
    s->matchCase = 0;
    SortKeyArrayClear(&s->keys, 1);
}

void CopySortSpec(SortSpec* dst, const SortSpec* src) {
    if (src == nullptr) return;
    dst->range = src->range;
    dst->byColumns = src->byColumns;
    dst->hasHeader = src->hasHeader;
    dst->matchCase = src->matchCase;
    SortKeyArrayCopy(&dst->keys, &src->keys);
}
