// Defined names and their look-ups.
#include "model/definedname.h"

#include "foundation/memory.h"
#include "foundation/records.h"
#include "model/externsheets.h"
#include "platform/wcrt.h"

// Keeps the life of one name record (make, clear, copy, free), sorts records into kinds by their
// flags and formula, and finds them in a workbook's list. The look-up by text goes to
// DefinedNameArrayIndexOf, which falls back on the scans here when it has no index, so both must
// give the same answer: the first match in list order. Built-in names are found by their
// one-character code, and areas by decoding the formula's bytes. Replacing a record in a list has
// to be announced, or the index would answer from stale slots.
DefinedName* NewDefinedName() {
    DefinedName* n = nullptr;
    if (AllocZeroed(&n, sizeof(DefinedName))) n->generation = NextRecordGeneration();
    return n;
}

void FreeDefinedName(DefinedName** slot) {
    if (*slot == nullptr) return;
    ClearDefinedName(*slot);
    FreeBlock(slot);
}

// The generation stays as it is, because it tells one record from another for the index and is no
// part of the contents.
void ClearDefinedName(DefinedName* n) {
    if (n == nullptr) return;
    n->flags = 0;
    n->shortcut = 0;
    n->dirty = 0;
    n->scope = 0;
    FreeBlock(&n->name);
    InitTokenArray(&n->formula);
}

// The generation is not copied, so dst still counts as a record of its own. A null src leaves dst
// unchanged.
void CopyDefinedName(DefinedName* dst, const DefinedName* src) {
    if (src == nullptr) return;
    dst->flags = src->flags;
    dst->shortcut = src->shortcut;
    dst->dirty = src->dirty;
    dst->scope = src->scope;
    // The pointer is dropped without being freed, so dst must own no text when it comes here.
    dst->name = nullptr;
    SetWideString(&dst->name, src->name);
    CopyTokenArray(&dst->formula, &src->formula);
}

// The list takes over record. The old record is freed first, so record must not be the one already
// at index.
void DefinedNameArraySet(DefinedNameArray* names, i32 index, DefinedName* record) {
    FreeDefinedName(&names->data[index]);
    names->data[index] = record;
    NoteDefinedNamesEdited();
}

void SetDefinedNameHidden(DefinedName* n, i32 on) {
    if (on)
        n->flags |= NameHidden;
    else
        n->flags &= ~NameHidden;
}

i32 IsDefinedNameHidden(const DefinedName* n) { return (n->flags & NameHidden) != 0; }
i32 IsDefinedNameVisible(const DefinedName* n) { return (n->flags & NameHidden) == 0; }

// The flags are compared as a whole: 11 is NameHidden + NameFunction + NameCommand (1 + 2 + 8),
// and one flag more or less rules the name out. The byte count is tested before the two bytes are
// read.
i32 IsFutureFunctionName(const DefinedName* n) {
    const TokenArray* f = &n->formula;
    return n->flags == 11 && n->scope == 0 && f->tokenBytes == 2 && f->bytes.count >= 2 && f->bytes.data[0] == tErr &&
           f->bytes.data[1] == 0x1D;
}

// 14 is NameFunction + NameProcedure + NameCommand (2 + 4 + 8); the procedure below lacks
// NameFunction, which gives 12. Both must be global and have an empty formula.
i32 IsMacroFunctionName(const DefinedName* n) { return n->flags == 14 && n->scope == 0 && n->formula.tokenBytes == 0; }
i32 IsMacroProcedureName(const DefinedName* n) { return n->flags == 12 && n->scope == 0 && n->formula.tokenBytes == 0; }

// For sheet 2 this wants scope 3 and a first character of code 14 (13 + 1).
i32 IsSheetFilterDatabaseName(const DefinedName* n, i32 sheet) {
    return n->flags == NameHidden && n->shortcut == 0 && n->scope == sheet + 1 && n->name != nullptr &&
           n->name[0] == BuiltinFilterDatabase + 1;
}

i64 DefinedNameComparisons = 0;

i32 DefinedNameIs(const DefinedName* n, const char16_t* text) {
    ++DefinedNameComparisons;
    return n->name != nullptr && text != nullptr && _wcsicmp(n->name, text) == 0;
}

i32 ScanDefinedNamesIndexOf(const DefinedNameArray* names, i32 sheet, const char16_t* text) {
    // The scope is tested first, so that texts of other scopes are neither compared nor counted.
    for (i32 i = 0; i < names->count; ++i)
        if (names->data[i]->scope == sheet + 1 && DefinedNameIs(names->data[i], text)) return i;
    return -1;
}

DefinedName* FindDefinedName(const DefinedNameArray* names, i32 sheet, const char16_t* text) {
    i32 i = DefinedNameArrayIndexOf(names, sheet, text);
    return i >= 0 ? names->data[i] : nullptr;
}

void ScanDefinedNamesFindBoth(const DefinedNameArray* names, const char16_t* text, i32 sheet, i32* bookIndex,
                              i32* sheetIndex) {
    *bookIndex = -1;
    *sheetIndex = -1;
    // The scan ends as soon as both are found. With sheet -1 the first branch takes every
    // workbook-level name, so sheetIndex stays -1.
    for (i32 i = 0; i < names->count && (*bookIndex < 0 || *sheetIndex < 0); ++i) {
        const DefinedName* n = names->data[i];
        if (n->scope == 0) {
            if (*bookIndex < 0 && DefinedNameIs(n, text)) *bookIndex = i;
        } else if (n->scope == sheet + 1) {
            if (*sheetIndex < 0 && DefinedNameIs(n, text)) *sheetIndex = i;
        }
    }
}

DefinedName* FindBuiltinName(const DefinedNameArray* names, i32 sheet, i32 builtin) {
    for (i32 i = 0; i < names->count; ++i) {
        DefinedName* n = names->data[i];
        // The print area (6) is stored as the character 7 alone; the test of the second character
        // keeps out longer texts that begin with the same code.
        if (n->scope == sheet + 1 && n->name != nullptr && n->name[0] == char16_t(builtin + 1) && n->name[1] == 0)
            return n;
    }
    return nullptr;
}

DefinedName* FindExtractName(const DefinedNameArray* names, i32 sheet) {
    return FindBuiltinName(names, sheet, BuiltinExtract);
}
DefinedName* FindDatabaseName(const DefinedNameArray* names, i32 sheet) {
    return FindBuiltinName(names, sheet, BuiltinDatabase);
}
DefinedName* FindCriteriaName(const DefinedNameArray* names, i32 sheet) {
    return FindBuiltinName(names, sheet, BuiltinCriteria);
}
DefinedName* FindPrintAreaName(const DefinedNameArray* names, i32 sheet) {
    return FindBuiltinName(names, sheet, BuiltinPrintArea);
}
DefinedName* FindPrintTitlesName(const DefinedNameArray* names, i32 sheet) {
    return FindBuiltinName(names, sheet, BuiltinPrintTitles);
}

DefinedName* FindNameForArea(const DefinedNameArray* names, i32 book, i32 sheet, const Area* area) {
    for (i32 i = 0; i < names->count; ++i) {
        DefinedName* n = names->data[i];
        const TokenArray* f = &n->formula;
        // An empty formula, or one with fewer bytes than it states, is passed over before its
        // first byte is read.
        if (f->bytes.count < f->tokenBytes || f->tokenBytes == 0) continue;
        u8 base = TokenBaseId(f->bytes.data[0]);
        Area a;
        // The exact length means that the reference is the whole formula. Its 9 bytes are the
        // token id, the extern-sheet index at 1, the row at 3 and the column at 7; an area's 15
        // hold rows at 3 and 7, columns at 11 and 13.
        if (f->tokenBytes == 9 && base == tRef3d) {
            a.firstRow = a.lastRow = TokGetRow(&f->bytes, 3);
            a.firstColumn = a.lastColumn = TokGetCol(&f->bytes, 7);
        } else if (f->tokenBytes == 15 && base == tArea3d) {
            a.firstRow = TokGetRow(&f->bytes, 3);
            a.lastRow = TokGetRow(&f->bytes, 7);
            a.firstColumn = TokGetCol(&f->bytes, 11);
            a.lastColumn = TokGetCol(&f->bytes, 13);
        } else {
            continue;
        }
        SheetSpan span{};
        span.referringBook = book;
        if (!ResolveExternSheet(i32(TokGetU16(&f->bytes, 1)), &span)) continue;
        // Both ends of the span must be the sheet, so a reference across several sheets does not
        // match.
        if (span.book == book && span.firstSheet == sheet && span.lastSheet == sheet && AreasEqual(&a, area)) return n;
    }
    return nullptr;
}
