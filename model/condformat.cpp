// Conditional-format and connector-rule records.
#include "model/condformat.h"

#include "foundation/memory.h"
#include "foundation/records.h"

// Makes, clears, copies, compares and frees the records of conditional formats and connector
// rules. A format owns its rules and areas, and a rule owns the token bytes of its two formulas,
// so freeing clears a record's contents before releasing its block. Each new rule gets a
// generation number of its own, which clearing and copying leave alone and comparison ignores.
// Failed allocations return null.
CondFormatRule* NewCondFormatRule() {
    CondFormatRule* r = nullptr;
    if (AllocZeroed(&r, sizeof(CondFormatRule))) r->generation = NextRecordGeneration();
    return r;
}

void ClearCondFormatRule(CondFormatRule* r) {
    if (r == nullptr) return;
    r->type = 0;
    r->op = 0;
    // The token bytes are released first; resetting the TokenArray before that would lose the only
    // pointer to them.
    ByteBufClear(&r->formula1.bytes, 1);
    ByteBufClear(&r->formula2.bytes, 1);
    r->formula1 = TokenArray{};
    r->formula2 = TokenArray{};
    r->format = CondDiffFormat{};
    r->stopIfTrue = CondStopNotGiven;
}

void FreeCondFormatRule(CondFormatRule** slot) {
    if (*slot == nullptr) return;
    ClearCondFormatRule(*slot);
    FreeBlock(slot);
}

// The generation of dst is not overwritten, so a copy keeps the number it got when it was made.
void CopyCondFormatRule(CondFormatRule* dst, const CondFormatRule* src) {
    if (src == nullptr) return;
    dst->type = src->type;
    dst->op = src->op;
    CopyTokenArray(&dst->formula1, &src->formula1);
    CopyTokenArray(&dst->formula2, &src->formula2);
    dst->format = src->format;
    dst->stopIfTrue = src->stopIfTrue;
}

// Reads both structs as rows of u32, which holds only while every field of CondDiffFormat is a u32
// and there is no padding. Values count even when their presence flag is 0, so two formats that
// differ only in an unused colour are unequal.
static i32 DiffFormatsEqual(const CondDiffFormat* a, const CondDiffFormat* b) {
    const u32* x = reinterpret_cast<const u32*>(a);
    const u32* y = reinterpret_cast<const u32*>(b);
    for (u32 i = 0; i < sizeof(CondDiffFormat) / sizeof(u32); ++i)
        if (x[i] != y[i]) return 0;
    return 1;
}

i32 CondFormatRulesEqual(const CondFormatRule* a, const CondFormatRule* b) {
    return a->type == b->type && a->op == b->op && TokenArraysEqual(&a->formula1, &b->formula1) &&
           TokenArraysEqual(&a->formula2, &b->formula2) && DiffFormatsEqual(&a->format, &b->format) &&
           a->stopIfTrue == b->stopIfTrue;
}

// Swaps the structs whole: the formula buffers change owner without being copied, and the
// generation numbers travel with the contents.
void SwapCondFormatRules(CondFormatRule* a, CondFormatRule* b) {
    const CondFormatRule t = *a;
    *a = *b;
    *b = t;
}

// Order matters: the same rules in another order are unequal, as fits a grid that applies the
// first true rule.
i32 CondFormatRuleArrayEqual(const CondFormatRuleArray* a, const CondFormatRuleArray* b) {
    if (a->count != b->count) return 0;
    for (i32 i = 0; i < a->count; ++i)
        if (!CondFormatRulesEqual(a->data[i], b->data[i])) return 0;
    return 1;
}

// The index to is the rule's final position, counted after the removal: moving 0 to 2 in A, B, C
// gives B, C, A. Indexes out of range change nothing.
void CondFormatRuleArrayMove(CondFormatRuleArray* list, i32 from, i32 to) {
    if (from == to || from < 0 || from >= list->count || to < 0 || to >= list->count) return;
    CondFormatRule* r = CondFormatRuleArrayRemoveAt(list, from);
    CondFormatRuleArrayInsert(list, to, r); // the storage held one more a moment ago
}

CondFormat* NewCondFormat() {
    CondFormat* f = nullptr;
    AllocZeroed(&f, sizeof(CondFormat));
    return f;
}

void ClearCondFormat(CondFormat* f) {
    if (f == nullptr) return;
    f->optionWord = 0;
    CondFormatRuleArrayClear(&f->rules, 1);
    AreaArrayClear(&f->areas, 1);
}

void FreeCondFormat(CondFormat** slot) {
    if (*slot == nullptr) return;
    ClearCondFormat(*slot);
    FreeBlock(slot);
}

void CopyCondFormat(CondFormat* dst, const CondFormat* src) {
    if (src == nullptr) return;
    dst->optionWord = src->optionWord;
    CondFormatRuleArrayCopy(&dst->rules, &src->rules);
    AreaArrayCopy(&dst->areas, &src->areas);
}

ConnectorRule* NewConnectorRule() {
    ConnectorRule* r = nullptr;
    AllocZeroed(&r, sizeof(ConnectorRule));
    return r;
}

void ClearConnectorRule(ConnectorRule* r) {
    if (r != nullptr) *r = ConnectorRule{};
}

void FreeConnectorRule(ConnectorRule** slot) {
    if (*slot == nullptr) return;
    ClearConnectorRule(*slot);
    FreeBlock(slot);
}

void CopyConnectorRule(ConnectorRule* dst, const ConnectorRule* src) {
    if (src != nullptr) *dst = *src;
}

// Scans from the start, so the first match wins if several rules name the same connector shape.
// The result is the list's own record, not a copy.
ConnectorRule* ConnectorRuleArrayFind(const ConnectorRuleArray* list, u32 shapeId) {
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->connectorShape == shapeId) return list->data[i];
    return nullptr;
}

void ConnectorRuleArraySwap(ConnectorRuleArray* a, ConnectorRuleArray* b) { GrowArraySwap(a, b); }
