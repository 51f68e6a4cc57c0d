// Record families of the formula-bearing records.
#include "model/formularecords.h"

#include "foundation/memory.h"

ArrayFormula* NewArrayFormula() {
    ArrayFormula* f = nullptr;
    AllocZeroed(&f, sizeof(ArrayFormula));
    return f;
}

void FreeArrayFormula(ArrayFormula** slot) {
    if (*slot == nullptr) return;
    ClearArrayFormula(*slot);
    FreeBlock(slot);
}

void ClearArrayFormula(ArrayFormula* f) {
    if (f == nullptr) return;
    ClearArea(&f->area);
    InitTokenArray(&f->formula);
}

void CopyArrayFormula(ArrayFormula* dst, const ArrayFormula* src) {
    if (src == nullptr) return;
    dst->area = src->area;
    CopyTokenArray(&dst->formula, &src->formula);
}

ArrayFormula* ArrayFormulaArrayFindCell(const ArrayFormulaArray* list, i32 row, i32 col) {
    for (i32 i = 0; i < list->count; ++i)
        if (AreaContainsCell(&list->data[i]->area, row, col)) return list->data[i];
    return nullptr;
}

ArrayFormula* ArrayFormulaArrayFindAnchor(const ArrayFormulaArray* list, i32 row, i32 col) {
    for (i32 i = 0; i < list->count; ++i) {
        const Area* a = &list->data[i]->area;
        if (a->firstRow == row && a->firstColumn == col) return list->data[i];
    }
    return nullptr;
}

PrecedentRef* NewPrecedentRef() {
    PrecedentRef* p = nullptr;
    AllocZeroed(&p, sizeof(PrecedentRef));
    return p;
}

void FreePrecedentRef(PrecedentRef** slot) { FreeBlock(slot); }

void ClearPrecedentRef(PrecedentRef* p) {
    if (p == nullptr) return;
    p->externSheet = 0;
    ClearArea(&p->area);
}

void CopyPrecedentRef(PrecedentRef* dst, const PrecedentRef* src) {
    if (src != nullptr) *dst = *src;
}

i32 PrecedentRefArrayAddUnique(PrecedentRefArray* list, const PrecedentRef* ref) {
    for (i32 i = 0; i < list->count; ++i) {
        const PrecedentRef* p = &list->data[i];
        if (p->externSheet == ref->externSheet && AreasEqual(&p->area, &ref->area)) return 1;
    }
    return PrecedentRefArrayAppend(list, *ref) != 0;
}

void ClearCellFormula(CellFormula* f) {
    if (f == nullptr) return;
    f->isVolatile = 0;
    if (f->packed) {
        // The storage is the holder's: only forgotten.
        f->tokens = TokenArray{};
        f->precedents = PrecedentRefArray{};
        f->packed = 0;
        return;
    }
    InitTokenArray(&f->tokens);
    PrecedentRefArrayClear(&f->precedents, 1);
}

void CopyCellFormula(CellFormula* dst, const CellFormula* src) {
    if (src == nullptr) return;
    if (dst->packed) ClearCellFormula(dst);
    CopyTokenArray(&dst->tokens, &src->tokens);
    dst->isVolatile = src->isVolatile;
    PrecedentRefArrayCopy(&dst->precedents, &src->precedents);
}

void ClearInputRequest(InputRequest* r) {
    if (r == nullptr) return;
    FreeBlock(&r->prompt);
    FreeBlock(&r->title);
    FreeBlock(&r->defaultText);
    r->type = 0;
    ClearValue(&r->result);
}
