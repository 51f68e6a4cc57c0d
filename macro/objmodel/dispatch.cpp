// Member tables and the argument and object look-ups every class uses.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/language/vocab.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "model/workbook.h"

// Turns the member tables of the object classes into sorted indexes, runs a macro's member call
// through them, and gives handlers shared helpers for arguments and objects. BuildMemberIndex must
// run before RunMemberOf or HasMember can find a member, as both do a binary search over its
// order. A call lies on the macro stack as its arguments, object first, with a count marker on
// top; a handler takes them from there. The Resolve helpers fill a target and return 1, or record
// an error through RaiseError and return 0, so callers stop at once.
MacroToken MemberWordOf(const char16_t* name) {
    // The lexer tries the keywords first: Count, End, Item ... arrive as them.
    i32 i = FindSortedStringNoCase(MacroKeywordTable, MacroKeywordCount, name);
    if (i >= 0) return MakeMacroToken(TokKeyword, u32(i));
    i = FindMacroIdentifier(name);
    if (i >= 0) return MakeMacroToken(TokMember, u32(i));
    // Zero means that neither table knows the name; BuildMemberIndex leaves such a row out, so it
    // can never match.
    return 0;
}

void BuildMemberIndex(MemberIndex* index, std::span<const MemberRow> rows) {
    GrowArrayRelease(&index->entries);
    // If the reserve fails the function stops here, before it adds a row.
    if (!GrowArrayReserve(&index->entries, i32(rows.size()))) return;
    for (const MemberRow& row : rows) {
        const MacroToken word = MemberWordOf(row.name);
        if (word != 0) GrowArrayAppend(&index->entries, MemberEntry{word, row.handler});
    }
    MemberEntry* first = index->entries.data;
    // RunMemberOf and HasMember search with the same order on word, so a change to this comparison
    // must be made in all three places.
    std::sort(first, first + index->entries.count,
              [](const MemberEntry& a, const MemberEntry& b) { return a.word < b.word; });
    // A member listed twice would hide one of its rows.
    for (i32 i = 1; i < index->entries.count; ++i) assert(first[i - 1].word != first[i].word);
}

// Takes a call that no handler will run off the stack. With five entries, the top one a marker for
// 2, the pop leaves four and the truncation leaves two. A stack without a marker on top is left as
// it is.
void DropMemberCall(MacroContext* context) {
    MacroTokenArray* stack = &context->stack;
    if (stack->count == 0 || !IsMacroArgCountMarker(stack->data[stack->count - 1])) return;
    const i32 n = i32(MacroCountOf(MacroTokenArrayPop(stack)));
    MacroTokenArrayTruncate(stack, stack->count > n ? stack->count - n : 0);
}

void RunMemberOf(MacroContext* context, const MemberIndex& index, MacroToken word) {
    const MemberEntry* first = index.entries.data;
    const MemberEntry* last = first + index.entries.count;
    const MemberEntry* hit =
        std::lower_bound(first, last, word, [](const MemberEntry& e, MacroToken w) { return e.word < w; });
    if (hit != last && hit->word == word) {
        // A row with a null handler is a member that is known but can't be called. It gives
        // ErrInvalidCall, while a word with no row gives ErrNoMember.
        if (hit->handler != nullptr) {
            hit->handler(context);
            return;
        }
        // No handler will fetch the arguments on the error paths, so they are dropped here to keep
        // the stack balanced.
        DropMemberCall(context);
        RaiseError(context, ErrInvalidCall);
        return;
    }
    DropMemberCall(context);
    RaiseError(context, ErrNoMember);
}

i32 HasMember(const MemberIndex& index, MacroToken word) {
    const MemberEntry* first = index.entries.data;
    const MemberEntry* last = first + index.entries.count;
    const MemberEntry* hit =
        std::lower_bound(first, last, word, [](const MemberEntry& e, MacroToken w) { return e.word < w; });
    return hit != last && hit->word == word;
}

// Reads the object of the pending call without popping anything. The marker's count includes the
// object: with four entries and a marker for 2 at index 3, the object is at index 4 - 1 - 2 = 1. A
// count below 1, or one larger than the stack holds, gives null.
MacroVariable* PeekCallObject(MacroContext* c) {
    const MacroTokenArray* stack = &c->stack;
    if (stack->count == 0 || !IsMacroArgCountMarker(stack->data[stack->count - 1])) return nullptr;
    const i32 n = i32(MacroCountOf(stack->data[stack->count - 1]));
    if (n < 1 || stack->count < n + 1) return nullptr;
    return ObjectOf(c, stack->data[stack->count - 1 - n]);
}

void RaiseError(MacroContext* context, i32 number) {
    // The first error wins; later ones raised while the call unwinds don't replace it.
    if (context->pendingError == 0) context->pendingError = number;
}

i32 IsMissingArg(MacroToken handle) { return handle == MacroTypeMissing; }

const char16_t* const UnnamedArgs[2] = {nullptr, nullptr};

i32 FetchObjectOnly(MacroContext* context, MacroToken* object) {
    // The pending error is tested as well, so a fetch that succeeds while an error is waiting
    // still stops the caller.
    return FetchMacroArgs(context, 1, 1, nullptr, object) && context->pendingError == 0;
}

MacroVariable* ObjectOf(MacroContext* context, MacroToken handle) { return ResolveMacroHandle(context, handle); }

i32 ArgInt(MacroContext* context, MacroToken handle, i32* value) {
    double x = 0;
    if (!MacroValueToDouble(context, handle, &x)) return 0;
    // Fractions are cut toward zero before the range test: 2.9 gives 2, -2.9 gives -2, and
    // 2147483647.5 still fits.
    x = std::trunc(x);
    // Written as a negated test so that NaN, which fails both comparisons, also ends in
    // ErrOverflow and never reaches the cast.
    if (!(x >= -2147483648.0 && x <= 2147483647.0)) {
        RaiseError(context, ErrOverflow);
        return 0;
    }
    *value = i32(x);
    return 1;
}

i32 ArgBool(MacroContext* context, MacroToken handle, i32* value) { return MacroValueToBool(context, handle, value); }

// ---- Objects ---------------------------------------------------------------------------

i32 ResolveLiveRange(MacroContext* context, const MacroVariable* v, RangeTarget* out) {
    if (v == nullptr) {
        RaiseError(context, ErrObjectGone);
        return 0;
    }
    ResolveRange(v, &out->book, &out->bookIndex, &out->sheet, &out->sheetIndex, &out->area);
    // The fields of out are already written when this fails, so callers must not use them after a
    // 0.
    if (out->bookIndex < 0 || out->sheetIndex < 0 || out->sheet == nullptr) {
        RaiseError(context, ErrObjectGone);
        return 0;
    }
    return 1;
}

i32 ResolveLiveSheet(MacroContext* context, const MacroVariable* v, RangeTarget* out) {
    if (v == nullptr) {
        RaiseError(context, ErrObjectGone);
        return 0;
    }
    ResolveSheet(v, &out->book, &out->bookIndex, &out->sheet, &out->sheetIndex);
    if (out->bookIndex < 0 || out->sheetIndex < 0 || out->sheet == nullptr) {
        RaiseError(context, ErrObjectGone);
        return 0;
    }
    return 1;
}

i32 ResolveLiveWorkbook(MacroContext* context, const MacroVariable* v, Workbook** book, i32* bookIndex) {
    Workbook* b = nullptr;
    i32 i = -1;
    // A null variable skips the look-up and leaves i at -1, so it ends in the same error as a
    // closed workbook. Either output pointer may be null, and both are written only on success.
    if (v != nullptr) ResolveWorkbook(v, &b, &i);
    if (i < 0 || b == nullptr) {
        RaiseError(context, ErrObjectGone);
        return 0;
    }
    if (book != nullptr) *book = b;
    if (bookIndex != nullptr) *bookIndex = i;
    return 1;
}

i32 ResolveRangeArgLive(MacroContext* context, MacroToken handle, RangeTarget* out) {
    // The type is checked first so that a value that is no range gives ErrTypeMismatch, and
    // ErrObjectGone is left for a range that no longer resolves.
    if (!IsRangeHandle(context, handle)) {
        RaiseError(context, ErrTypeMismatch);
        return 0;
    }
    return ResolveLiveRange(context, ResolveMacroHandle(context, handle), out);
}

i32 IsAreaInSheet(const Area& a) {
    // Both ends are inclusive and zero-based, so a single cell, with first equal to last, passes.
    return a.firstRow >= 0 && a.firstRow <= a.lastRow && a.lastRow <= LastRow && a.firstColumn >= 0 &&
           a.firstColumn <= a.lastColumn && a.lastColumn <= LastColumn;
}

i32 CheckAreaInSheet(MacroContext* context, const Area& a) {
    if (IsAreaInSheet(a)) return 1;
    RaiseError(context, ErrObjectDefined);
    return 0;
}

i32 ActiveTarget(MacroContext* context, RangeTarget* out) {
    Workbook* b = ActiveBook();
    Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    if (s == nullptr) {
        RaiseError(context, ErrObjectGone);
        return 0;
    }
    // The area of out is not set here; a caller that needs one must fill it in.
    out->book = b;
    out->bookIndex = CurrentBook;
    out->sheet = s;
    out->sheetIndex = b->activeSheet;
    return 1;
}

void PushSheetObject(MacroContext* context, Workbook* book, Sheet* sheet) {
    if (IsChartSheet(sheet))
        PushChart(context, MacroClassChart, MacroClassChart, book, sheet, nullptr);
    else
        PushWorksheet(context, MacroClassWorksheet, MacroClassWorksheet, book, sheet);
}
