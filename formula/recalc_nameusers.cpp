// The map from a name to the formula cells that name it (see
// recalc_nameusers.h).  Invariants:
//   1. The map holds the cells RecalcDeps.nameCells[0 .. cells) of the
//      dependency index it was made for (DependencyIndexDrops stands
//      still); the index only appends to that list and strikes cells out
//      by clearing them, so a later look adds the cells after them.
//   2. A cell whose name tokens all name its own workbook's names is kept
//      under the text of each name it names, hashed with its workbook;
//      any other (a name of another workbook, a name token past the
//      workbook's list) is kept among the untold cells, called for every
//      name.
//   3. The text a name token stands for is that of the record at its
//      place, which stays while the workbook's names only grow at the end
//      (the last record counted is the one seen, by address and
//      generation), no name is edited in place and no name token is
//      pointed at another name (both call NoteDefinedNamesEdited, counted
//      by DefinedNameEdits); any other change makes the map again.
#include "formula/recalc_nameusers.h"

#include <cstdlib>

#include "formula/recalc_depindex.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/tokenscan.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/wcrt.h"

namespace {

struct UserEntry {
    u32 hash;
    u32 dep;
    u32 next; // the next entry of the same chain head
};

struct BookSeen {
    const Workbook* book;
    i32 names;
    const DefinedName* last;
    u32 lastGeneration;
};

struct NameUserMap {
    i32 made;
    i64 drops;
    u32 edits;
    i32 cells; // RecalcDeps.nameCells taken in
    GrowArray<BookSeen> books;
    GrowArray<UserEntry> entries;
    GrowArray<u32> heads; // a power of two of chain heads
    GrowArray<u32> untold;
};

constexpr u32 kNoEntry = 0xFFFFFFFFu;
NameUserMap Users{};

BookSeen SeeBook(const Workbook* wb) {
    const DefinedNameArray* names = &wb->names;
    const DefinedName* last = names->count > 0 ? names->data[names->count - 1] : nullptr;
    return BookSeen{wb, names->count, last, last != nullptr ? last->generation : 0};
}

// Invariant 3 for every open workbook.
i32 NamesStand() {
    if (Users.books.count != OpenWorkbooks.count || Users.edits != DefinedNameEdits) return 0;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        const BookSeen& seen = Users.books.data[b];
        const Workbook* wb = OpenWorkbooks.data[b];
        if (seen.book != wb || wb->names.count < seen.names) return 0;
        if (seen.names > 0) {
            const DefinedName* n = wb->names.data[seen.names - 1];
            if (n != seen.last || n->generation != seen.lastGeneration) return 0;
        }
    }
    return 1;
}

i32 Rehash(u32 want) {
    if (!GrowArrayReserve(&Users.heads, i32(want))) return 0;
    Users.heads.count = i32(want);
    for (u32 i = 0; i < want; ++i) Users.heads.data[i] = kNoEntry;
    for (i32 i = 0; i < Users.entries.count; ++i) {
        UserEntry* e = &Users.entries.data[i];
        u32* head = &Users.heads.data[e->hash & (want - 1)];
        e->next = *head;
        *head = u32(i);
    }
    return 1;
}

i32 AddEntry(u32 hash, u32 dep) {
    if (Users.entries.count >= INT32_MAX / 4 || !GrowArrayAppend(&Users.entries, UserEntry{hash, dep, kNoEntry})) return 0;
    if (Users.heads.count < Users.entries.count * 2) return Rehash(u32(Users.heads.count > 0 ? Users.heads.count * 4 : 256));
    u32* head = &Users.heads.data[hash & u32(Users.heads.count - 1)];
    Users.entries.data[Users.entries.count - 1].next = *head;
    *head = u32(Users.entries.count - 1);
    return 1;
}

// Whether every name token of the formula of book names a record of that
// workbook's list (invariant 2).
i32 NamesOwnNamesOnly(const TokenArray* t, const Workbook* wb) {
    const ByteBuf* b = &t->bytes;
    for (i32 pos = 0; pos < t->tokenBytes;) {
        const u8 base = TokenBaseId(b->data[pos]);
        if (base == tNameX) return 0;
        if (base == tName) {
            const u32 n = TokGetU32(b, pos + 1);
            if (n < 1 || n > u32(wb->names.count)) return 0;
        }
        const i32 last = TokenEnd(b, pos);
        if (last < pos) return 0;
        pos = last + 1;
    }
    return 1;
}

i32 TakeCell(u32 dep) {
    const MarkedCell d = RecalcDeps.deps.data[dep];
    if (d.cell == nullptr) return 1;
    const Workbook* wb = BookAt(d.book);
    const TokenArray* t = CellTokens(d.cell);
    if (wb == nullptr || t == nullptr || !NamesOwnNamesOnly(t, wb)) return GrowArrayAppend(&Users.untold, dep) != 0;
    struct Taking {
        u32 dep;
        i32 ok;
    } taking{dep, 1};
    TokensVisitNamedNames(
        t, d.book,
        [](void* context, i32 book, const char16_t* text) {
            Taking* k = static_cast<Taking*>(context);
            if (!AddEntry(HashDefinedNameText(book, text), k->dep)) k->ok = 0;
            return 0;
        },
        &taking);
    return taking.ok;
}

void DropNameUsers() {
    Users.made = 0;
    Users.cells = 0;
    Users.books.count = 0;
    Users.entries.count = 0;
    Users.heads.count = 0;
    Users.untold.count = 0;
}

} // namespace

i32 PrepareNameUsers() {
    const i32 cells = RecalcDeps.nameCells.count;
    if (!Users.made || Users.drops != DependencyIndexDrops || cells < Users.cells || !NamesStand()) {
        DropNameUsers();
        for (i32 b = 0; b < OpenWorkbooks.count; ++b)
            if (!GrowArrayAppend(&Users.books, SeeBook(OpenWorkbooks.data[b]))) return 0;
        Users.drops = DependencyIndexDrops;
        Users.edits = DefinedNameEdits;
        Users.made = 1;
    }
    for (; Users.cells < cells; ++Users.cells)
        if (!TakeCell(RecalcDeps.nameCells.data[Users.cells])) {
            DropNameUsers();
            return 0;
        }
    // Names added since count as seen: no token named them when the cells
    // were taken in (invariant 2 sent such tokens to the untold cells).
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) Users.books.data[b] = SeeBook(OpenWorkbooks.data[b]);
    return 1;
}

void ForNameUsers(i32 book, const char16_t* text, void (*visit)(void* context, u32 dep), void* context) {
    if (Users.heads.count == 0) return;
    const u32 hash = HashDefinedNameText(book, text);
    for (u32 at = Users.heads.data[hash & u32(Users.heads.count - 1)]; at != kNoEntry; at = Users.entries.data[at].next)
        if (Users.entries.data[at].hash == hash) visit(context, Users.entries.data[at].dep);
}

void ForUntoldNameUsers(void (*visit)(void* context, u32 dep), void* context) {
    for (i32 i = 0; i < Users.untold.count; ++i) visit(context, Users.untold.data[i]);
}
