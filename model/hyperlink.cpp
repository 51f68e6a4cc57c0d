// Hyperlink records.
#include "model/hyperlink.h"

#include "foundation/memory.h"
#include "foundation/records.h"

Hyperlink* NewHyperlink() {
    Hyperlink* h = nullptr;
    if (AllocZeroed(&h, sizeof(Hyperlink))) h->generation = NextRecordGeneration();
    return h;
}

void ClearHyperlink(Hyperlink* h) {
    if (h == nullptr) return;
    FreeBlock(&h->target);
    FreeBlock(&h->text);
    const u32 generation = h->generation;
    *h = Hyperlink{};
    h->generation = generation;
}

void FreeHyperlink(Hyperlink** slot) {
    if (*slot == nullptr) return;
    ClearHyperlink(*slot);
    FreeBlock(slot);
}

void CopyHyperlink(Hyperlink* dst, const Hyperlink* src) {
    if (src == nullptr) return;
    dst->kind = src->kind;
    dst->area = src->area;
    SetWideString(&dst->target, src->target);
    SetWideString(&dst->text, src->text);
}
