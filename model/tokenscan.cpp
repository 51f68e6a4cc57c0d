// Token scans: predicates over the token bytes of a formula.
#include "model/tokenscan.h"

#include "model/definedname.h"
#include "model/externsheets.h"
#include "model/reftext.h"
#include "model/booktable.h"
#include "model/externref.h"
#include "platform/wcrt.h"

// TokensCallVolatileOrSubtotal repeats these ids and adds 344, so a change here has to be made
// there as well.
const u32 VolatileFunctionIds[9] = {125, 148, 244, 74, 78, 63, 611, 464, 221};

namespace {

// Calls f with the buffer, the token's offset and its base id until f returns nonzero. A null
// array gives no calls, so a predicate built on this keeps its starting answer. Steps use the
// unchecked TokenEnd, so bytes from a file must have passed CheckTokenBytes first.
template <typename F> void ForEachToken(const TokenArray* t, F f) {
    if (t == nullptr) return;
    const ByteBuf* b = &t->bytes;
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(b, off) + 1)
        if (f(b, off, TokenBaseId(b->data[off]))) return;
}

i32 InList(u32 id, const u32* ids, i32 n) {
    for (i32 i = 0; i < n; ++i)
        if (ids[i] == id) return 1;
    return 0;
}

// Takes the list length from the array type, so ids can be added to a list without a count to keep
// in step.
template <i32 N> i32 CallsAnyOf(const TokenArray* t, const u32 (&ids)[N]) { return TokensCallAnyOf(t, ids, N); }

// The file-name part of a path: after the last code 1, 2, 3 or backslash.
const char16_t* PathFileName(const char16_t* path) {
    // Callers can compare the result without a null test. It points into path and is not a copy,
    // so it lasts no longer than path does.
    if (path == nullptr) return u"";
    const char16_t* name = path;
    // Each separator moves the start on: dir\book.xls ends at book.xls. A path without separators
    // is returned whole, and one that ends in a separator gives an empty name.
    for (const char16_t* p = path; *p; ++p)
        if (*p == 1 || *p == 2 || *p == 3 || *p == u'\\') name = p + 1;
    return name;
}

const ExternBook* ExternBookOfSheet(const Workbook* wb, u32 externSheet) {
    // Follows two indexes, from the sheet entry to its book and from there to the extern book.
    // Both come from stored data, so each is range-checked, and null tells callers that the
    // reference leads nowhere.
    if (wb == nullptr || externSheet >= u32(wb->externSheets.count)) return nullptr;
    i32 b = wb->externSheets.data[externSheet]->book;
    if (b < 0 || b >= wb->externBooks.count) return nullptr;
    return wb->externBooks.data[b];
}

} // namespace

i32 TokensCallAnyOf(const TokenArray* tokens, const u32* ids, i32 n) {
    i32 found = 0;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        // The function id sits right after the id byte in a tFunc, but one byte later in a
        // tFuncVar, where the argument count comes first.
        if (base == tFunc && InList(TokGetU16(b, off + 1), ids, n))
            found = 1;
        else if (base == tFuncVar && InList(TokGetU16(b, off + 2), ids, n))
            found = 1;
        else if (base == tAttr && b->data[off + 1] == AttrSum && InList(4, ids, n))
            found = 1;
        return found;
    });
    return found;
}

i32 TokensCallVolatileFn(const TokenArray* t) { return CallsAnyOf(t, VolatileFunctionIds); }
i32 TokensCallVolatileOrSubtotal(const TokenArray* t) {
    static const u32 ids[] = {125, 148, 244, 74, 78, 63, 611, 464, 221, 344};
    return CallsAnyOf(t, ids);
}
i32 TokensCallHyperlink(const TokenArray* t) {
    static const u32 ids[] = {359};
    return CallsAnyOf(t, ids);
}
i32 TokensCallSubtotal(const TokenArray* t) {
    static const u32 ids[] = {344};
    return CallsAnyOf(t, ids);
}
i32 TokensCallSumOrSubtotal(const TokenArray* t) {
    // Because 4 is in the list, the SUM attribute counts here too, not just a SUM call.
    static const u32 ids[] = {4, 344};
    return CallsAnyOf(t, ids);
}
i32 TokensCallIf(const TokenArray* t) {
    // This finds the call itself; the AttrIf attribute that can accompany an IF is not looked at.
    static const u32 ids[] = {1};
    return CallsAnyOf(t, ids);
}
i32 TokensCallElse(const TokenArray* t) {
    static const u32 ids[] = {223};
    return CallsAnyOf(t, ids);
}
i32 TokensCallElseIf(const TokenArray* t) {
    static const u32 ids[] = {224};
    return CallsAnyOf(t, ids);
}
i32 TokensCallEndIf(const TokenArray* t) {
    static const u32 ids[] = {225};
    return CallsAnyOf(t, ids);
}
i32 TokensCallNext(const TokenArray* t) {
    static const u32 ids[] = {174};
    return CallsAnyOf(t, ids);
}
i32 TokensCallLoopStart(const TokenArray* t) {
    // The list is that of TokensCallWhile and that of TokensCallForOrForCell together, so the
    // three must agree.
    static const u32 ids[] = {172, 171, 226};
    return CallsAnyOf(t, ids);
}
i32 TokensCallWhile(const TokenArray* t) {
    static const u32 ids[] = {172};
    return CallsAnyOf(t, ids);
}
i32 TokensCallForOrForCell(const TokenArray* t) {
    static const u32 ids[] = {171, 226};
    return CallsAnyOf(t, ids);
}

i32 TokensFirstIfArgCount(const TokenArray* tokens) {
    // The value -1 stands for not found. A count byte is 0 to 255, so a hit makes count
    // nonnegative and ends the walk.
    i32 count = -1;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        // First means first in the postfix stream, where an inner call comes before the outer one:
        // IF(IF(a,b),c,d) gives 2, the count of the inner IF.
        if (base == tFuncVar && TokGetU16(b, off + 2) == 1) count = b->data[off + 1];
        return count >= 0;
    });
    return count;
}

i32 TokensCallSubtotalOrAggregate(const TokenArray* tokens, i32 book) {
    const Workbook* wb = BookAt(book);
    i32 found = 0;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        if (base == tFuncVar && TokGetU16(b, off + 2) == 344) {
            found = 1;
        } else if (b->data[off] == tName && wb != nullptr) {
            u32 n = TokGetU32(b, off + 1);
            // Name numbers in tokens start at 1, so 0 is no name and number n is entry n - 1.
            if (n >= 1 && n <= u32(wb->names.count)) {
                const DefinedName* dn = wb->names.data[n - 1];
                // AGGREGATE (485) is a newer function: files name it
                // "_xlfn.AGGREGATE", typed formulas "AGGREGATE".
                const char16_t* name = dn->name;
                if (IsFutureFunctionName(dn) && name != nullptr) {
                    // The prefix is 6 units long and is skipped when present, so both spellings
                    // reach the same comparison, which ignores case.
                    if (_wcsnicmp(name, u"_xlfn.", 6) == 0) name += 6;
                    if (_wcsicmp(name, u"AGGREGATE") == 0) found = 1;
                }
            }
        }
        return found;
    });
    return found;
}

i32 TokensCallAddinName(const TokenArray* tokens, i32 book) {
    const Workbook* wb = BookAt(book);
    i32 found = 0;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        if (base == tNameX) {
            const ExternBook* eb = ExternBookOfSheet(wb, TokGetU16(b, off + 1));
            // A book number of 2 marks the add-in entry; the code below gives 0 and 1 their own
            // handling.
            if (eb != nullptr && eb->bookNumber == 2) found = 1;
        }
        return found;
    });
    return found;
}

i32 TokensVisitNamedNames(const TokenArray* tokens, i32 formulaBook, NamedNameVisit visit, void* context) {
    const Workbook* fb = BookAt(formulaBook);
    if (fb == nullptr) return 0;
    // The tests stand before the call to visit, so it is never given a null text. A number out of
    // range counts as not found, and the walk goes on.
    auto ownName = [&](u32 n) {
        return n >= 1 && n <= u32(fb->names.count) && fb->names.data[n - 1]->name != nullptr &&
               visit(context, formulaBook, fb->names.data[n - 1]->name);
    };
    i32 found = 0;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        if (base == tName) {
            found = ownName(TokGetU32(b, off + 1));
        } else if (base == tNameX) {
            const ExternBook* eb = ExternBookOfSheet(fb, TokGetU16(b, off + 1));
            // In a tNameX the 2-byte sheet index comes first, so the name number starts at offset
            // 3.
            u32 n = TokGetU32(b, off + 3);
            // Book number 1 means the formula's own workbook, whose name table is used directly.
            // Number 0 means another workbook, known by its path and its own list of names.
            if (eb != nullptr && eb->bookNumber == 1) {
                found = ownName(n);
            } else if (eb != nullptr && eb->bookNumber == 0 && n >= 1 && n <= u32(eb->names.count) &&
                       eb->names.data[n - 1]->name != nullptr) {
                // The open workbooks of that file name hold the name.
                const char16_t* file = PathFileName(eb->path);
                // Matching is by file name without the folder and ignores case, so several open
                // workbooks can match and each is offered to visit. Whether workbook k defines the
                // name is not tested here.
                for (i32 k = 0; k < OpenWorkbooks.count && !found; ++k) {
                    const Workbook* nb = OpenWorkbooks.data[k];
                    found = nb->fileName != nullptr && _wcsicmp(file, FileNamePart(nb->fileName)) == 0 &&
                            visit(context, k, eb->names.data[n - 1]->name);
                }
            }
        }
        return found;
    });
    return found;
}

i32 TokensReferToName(const TokenArray* tokens, i32 formulaBook, i32 nameBook, i32 nameIndex) {
    const Workbook* nb = BookAt(nameBook);
    if (BookAt(formulaBook) == nullptr || nb == nullptr || nameIndex < 0 || nameIndex >= nb->names.count) return 0;
    struct Wanted {
        i32 book;
        const char16_t* text;
    } wanted{nameBook, nb->names.data[nameIndex]->name};
    if (wanted.text == nullptr) return 0;
    // The comparison is by workbook and text, not by index, so names of one workbook that share a
    // text, apart from case, all match. The lambda captures nothing, as a plain function pointer
    // requires, and gets what it looks for through context.
    return TokensVisitNamedNames(
        tokens, formulaBook,
        [](void* context, i32 book, const char16_t* text) {
            const Wanted* w = static_cast<const Wanted*>(context);
            return i32(book == w->book && _wcsicmp(text, w->text) == 0);
        },
        &wanted);
}

i32 TokensUseLateFunctionIds(const TokenArray* tokens) {
    i32 found = 0;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        // Tokens that call no function get id 0, which lies outside both ranges. Both ends count:
        // 384 and 476 match, 477 does not.
        u32 id = base == tFunc ? TokGetU16(b, off + 1) : base == tFuncVar ? TokGetU16(b, off + 2) : 0;
        found = (id >= 384 && id <= 476) || IsFileNamedFunctionId(id);
        return found;
    });
    return found;
}

i32 IsMacroSheet3dRefFormula(const TokenArray* tokens, i32 book) {
    // The answer rests on the first token alone; what follows it is not read. An empty formula has
    // no first byte, hence the length test.
    if (tokens == nullptr || tokens->tokenBytes <= 0) return 0;
    u8 base = TokenBaseId(tokens->bytes.data[0]);
    if (base != tRef3d && base != tArea3d) return 0;
    SheetSpan span{book, -1, -1, -1};
    if (!ResolveExternSheet(i32(TokGetU16(&tokens->bytes, 1)), &span)) return 0;
    // The reference must stay in the given workbook and cover a single sheet.
    if (span.book != book || span.firstSheet != span.lastSheet) return 0;
    const Sheet* s = SheetAt(book, span.firstSheet);
    return s != nullptr && IsMacroSheet(s);
}

void ClassifyExternSheetBook(i32 externSheet, i32* open, i32* notOpen) {
    // The index is looked up in the current workbook, so it must come from a formula of that
    // workbook.
    const Workbook* wb = BookAt(CurrentBook);
    if (externSheet < 0) return;
    const ExternBook* eb = ExternBookOfSheet(wb, u32(externSheet));
    // References that do not lead to another workbook leave both outputs untouched. The function
    // sets flags but does not clear them, which lets TokensFirstExternRef gather answers over
    // several tokens after zeroing them once.
    if (eb == nullptr || eb->bookNumber != 0) return;
    const char16_t* name = PathFileName(eb->path);
    for (i32 i = 0; i < OpenWorkbooks.count; ++i) {
        const Workbook* w = OpenWorkbooks.data[i];
        // A workbook kept in the background does not count as open, so a reference to it can end
        // up as not open.
        if (w->windowState == WindowBackground || w->fileName == nullptr) continue;
        if (_wcsicmp(FileNamePart(w->fileName), name) == 0) {
            *open = 1;
            return;
        }
    }
    *notOpen = 1;
}

void TokensFirstExternRef(const TokenArray* tokens, i32* open, i32* notOpen) {
    *open = 0;
    *notOpen = 0;
    ForEachToken(tokens, [&](const ByteBuf* b, i32 off, u8 base) {
        if (base == tNameX || base == tRef3d || base == tArea3d)
            ClassifyExternSheetBook(i32(TokGetU16(b, off + 1)), open, notOpen);
        // The walk stops early once both kinds have been seen, since no later token could change
        // the answer.
        return *open && *notOpen;
    });
}

// A typed list source is stored with its separators as 0 units; the page
// that shows it again asks whether the one string holds such a unit.  The
// count is the whole u16 and the units are 16-bit, so a string answers yes
// exactly when it holds a 0 unit.
i32 TokensStringHoldsNul(const TokenArray* tokens) {
    if (tokens == nullptr || tokens->tokenBytes < 3 || TokenBaseId(tokens->bytes.data[0]) != tStr) return 0;
    const ByteBuf* b = &tokens->bytes;
    u32 n = TokGetU16(b, 1);
    // The units must end inside the token bytes: a count of 3 needs 3 + 6 = 9 bytes. A longer
    // count is answered with 0 and nothing is read.
    if (3 + 2 * i32(n) > tokens->tokenBytes) return 0;
    for (u32 k = 0; k < n; ++k)
        if (TokGetU16(b, 3 + 2 * i32(k)) == 0) return 1;
    return 0;
}

void ClearWord(u32* word) {
    if (word != nullptr) *word = 0;
}
