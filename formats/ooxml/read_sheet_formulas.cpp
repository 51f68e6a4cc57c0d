// The formulas of a worksheet part compiled once and moved to the other
// cells that hold them (formats/ooxml/sheetformulas.h).  A text is keyed by
// its form with each cell reference written relative to its cell; the
// tokens compiled for a key are moved, as a copy moves a formula, to each
// later cell with the same key.  Relies on the formula compiler of
// formats/ooxml/read_formula.cpp and the reference moves of model/.
#include "formats/ooxml/sheetformulas.h"
#include "formats/ooxml/xlsxread.h"

#include <new>
#include <string_view>
#include <vector>

#include "formula/recalc.h"

namespace xlsx_sheet {

namespace {

constexpr size_t MostCachedFormulas = 4096;

// The classes of the ASCII units in a formula's text: a letter, a digit,
// another unit of a name.
struct FormulaUnitClasses {
    u8 of[128];
    static constexpr u8 Letter = 1, Digit = 2, Name = 4;
    constexpr FormulaUnitClasses() : of() {
        for (int c = 'A'; c <= 'Z'; ++c) of[c] = of[c + 32] = Letter | Name;
        for (int c = '0'; c <= '9'; ++c) of[c] = Digit | Name;
        for (char c : {'_', '.', '\\', '?'}) of[u8(c)] = Name;
    }
};
inline constexpr FormulaUnitClasses kUnitClasses;
inline i32 IsNameChar(char16_t c) { return c >= 0x80 || (kUnitClasses.of[c] & FormulaUnitClasses::Name); }
inline i32 IsLetter(char16_t c) { return c < 0x80 && (kUnitClasses.of[c] & FormulaUnitClasses::Letter); }
inline i32 IsDigit(char16_t c) { return c < 0x80 && (kUnitClasses.of[c] & FormulaUnitClasses::Digit); }

// A cell reference at t[i] ([$]col[$]row, not part of a name, a function
// or a sheet name): its length, else 0.
i32 MatchCellReference(const char16_t* t, i32 i, i32* colAbs, i32* col, i32* rowAbs, i32* row) {
    i32 j = i;
    *colAbs = t[j] == u'$';
    if (*colAbs) ++j;
    i32 c = 0, letters = 0;
    while (IsLetter(t[j]) && letters < 4) {
        c = c * 26 + ((t[j] | 0x20) - u'a' + 1);
        ++j;
        ++letters;
    }
    if (letters == 0 || letters > 3 || c > MaxColumn + 1) return 0;
    *rowAbs = t[j] == u'$';
    if (*rowAbs) ++j;
    i32 r = 0, digits = 0;
    while (IsDigit(t[j]) && digits < 8) {
        r = r * 10 + (t[j] - u'0');
        ++j;
        ++digits;
    }
    if (digits == 0 || digits > 7 || r < 1 || r > MaxRow + 1) return 0;
    if (IsNameChar(t[j]) || t[j] == u'(' || t[j] == u'!' || t[j] == u'[' || t[j] == u'$') return 0;
    *col = c - 1;
    *row = r - 1;
    return j - i;
}

// A key as it is made: the units are written in place, the room made
// beforehand (at most 13 units for each of the text's, as a two-unit
// reference gives 26).
struct KeyWriter {
    char16_t* out;
    void Put(char16_t c) { *out++ = c; }
    void Number(i32 x) {
        char16_t digits[12];
        i32 n = 0;
        u32 v = x < 0 ? u32(-(i64(x))) : u32(x);
        do {
            digits[n++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (x < 0) Put(u'-');
        while (n > 0) Put(digits[--n]);
    }
};

// The key of a formula text at (row, col), made in w; 0 when it has a part
// that depends on the position and is not a cell reference.
i32 WriteRelativeFormulaKey(const char16_t* t, i32 row, i32 col, KeyWriter& w) {
    i32 lastWasReference = 0; // the text before ends with a cell reference
    for (i32 i = 0; t[i];) {
        char16_t ch = t[i];
        if (ch == u'"' || ch == u'\'') {
            // A text constant or a quoted sheet name, doubled quotes inside.
            w.Put(ch);
            ++i;
            for (;;) {
                if (!t[i]) return 0;
                w.Put(t[i]);
                if (t[i] == ch) {
                    if (t[i + 1] != ch) break;
                    w.Put(t[++i]);
                }
                ++i;
            }
            ++i;
            lastWasReference = 0;
            continue;
        }
        if (ch == u'[') {
            while (t[i] && t[i] != u']') w.Put(t[i++]);
            if (!t[i]) return 0;
            w.Put(t[i++]);
            lastWasReference = 0;
            continue;
        }
        const i32 startsName = i == 0 || !IsNameChar(t[i - 1]);
        if (startsName && (ch == u'$' || IsLetter(ch))) {
            i32 colAbs, c, rowAbs, r;
            i32 n = MatchCellReference(t, i, &colAbs, &c, &rowAbs, &r);
            if (n > 0) {
                w.Put(u'\x01');
                w.Put(colAbs ? u'C' : u'c');
                w.Number(colAbs ? c : c - col);
                w.Put(rowAbs ? u'R' : u'r');
                w.Number(rowAbs ? r : r - row);
                w.Put(u'\x01');
                i += n;
                lastWasReference = 1;
                continue;
            }
        }
        if (ch == u'$') return 0; // a whole row or column ($A:$A, $1:$1)
        if (IsNameChar(ch)) {
            while (IsNameChar(t[i])) w.Put(t[i++]);
            lastWasReference = 0;
            continue;
        }
        if (ch == u':') {
            // A range operator only between two cell references: A:A, 1:1
            // and a name or a function around it are compiled on their own.
            i32 colAbs, c, rowAbs, r;
            if (!lastWasReference || MatchCellReference(t, i + 1, &colAbs, &c, &rowAbs, &r) == 0) return 0;
        }
        w.Put(ch);
        lastWasReference = 0;
        ++i;
    }
    return 1;
}

// The key of a formula text at (row, col) into key; 0 when it has a part
// that depends on the position and is not a cell reference.
i32 RelativeFormulaKey(const char16_t* t, i32 row, i32 col, std::u16string* key) {
    size_t length = 0;
    while (t[length]) ++length;
    char16_t near[1024];
    std::vector<char16_t> far;
    char16_t* room = near;
    if (FormulaKeyRoom(i32(length)) > i64(sizeof near / sizeof near[0])) {
        far.resize(size_t(FormulaKeyRoom(i32(length))));
        room = far.data();
    }
    i32 written = 0;
    const i32 keyed = WriteFormulaKey(t, row, col, room, &written);
    key->assign(room, size_t(written));
    return keyed;
}

} // namespace

i32 WriteFormulaKey(const char16_t* text, i32 row, i32 col, char16_t* out, i32* length) {
    KeyWriter w{out};
    const i32 keyed = WriteRelativeFormulaKey(text, row, col, w);
    *length = i32(w.out - out);
    return keyed;
}

void ClearFormulaTemplate(FormulaTemplate* t) {
    InitTokenArray(&t->tokens);
    ReferencePartArrayClear(&t->parts, 1);
}

i32 MakeFormulaTemplate(FormulaTemplate* t, const TokenArray* tokens, i32 row, i32 col, KnownPrecedents* known) {
    t->row = row;
    t->column = col;
    CopyTokenArray(&t->tokens, tokens);
    if (t->tokens.tokenBytes == 0 || !CollectReferenceParts(tokens, &t->parts, &t->onlyParts)) return 0;
    ScanTokenPrecedents(tokens, &known->list, &t->isVolatile);
    known->isVolatile = t->isVolatile;
    known->known = 1;
    return 1;
}

i32 MoveFormulaTemplate(const FormulaTemplate* t, i32 row, i32 col, TokenArray* tokens, KnownPrecedents* known) {
    known->known = 0;
    CopyTokenArray(tokens, &t->tokens);
    if (tokens->tokenBytes == 0) return 0;
    const i32 dRow = row - t->row, dCol = col - t->column;
    known->isVolatile = t->isVolatile;
    if (t->onlyParts && MoveReferenceParts(&t->parts, dRow, dCol, tokens, &known->list)) {
        known->known = 1;
        return 1;
    }
    // A reference left the grid (its token takes the error form), or the
    // tokens hold more than the parts: moved token by token.
    if (t->onlyParts) CopyTokenArray(tokens, &t->tokens);
    if (tokens->tokenBytes == 0) return 0;
    OffsetFormulaReferences(tokens, {.sourceBook = CurrentBook, .targetBook = CurrentBook, .dRow = dRow, .dCol = dCol});
    known->known = OffsetReferenceParts(&t->parts, dRow, dCol, &known->list);
    return 1;
}

void FreeSharedFormula(SharedFormula** slot) {
    if (*slot == nullptr) return;
    ClearFormulaTemplate(&(*slot)->formula);
    FreeBlock(slot);
}

i32 CompileCellFormula(FormulaCache* cache, const char16_t* text, CellPos at, TokenArray* tokens,
                       const StrArray* externBooks, KnownPrecedents* known) {
    const i32 row = at.row, col = at.column;
    i32 keyed = 0;
    if (cache != nullptr) {
        const char16_t* given = cache->givenKey;
        // The key is known to be the last one's: last is tried without a
        // look at it.
        const i32 sameKey = given != nullptr && cache->givenSameKey && cache->lastHasKey;
        cache->givenKey = nullptr;
        cache->givenSameKey = 0;
        cache->lastHasKey = 0;
        try {
            // A given key is compared where it stands, and copied only to
            // be looked up: a column of one formula is not copied at all.
            std::u16string_view key;
            if (given != nullptr) {
                keyed = cache->givenKeyed;
                key = std::u16string_view(given, size_t(cache->givenKeyLength));
            } else {
                keyed = RelativeFormulaKey(text, row, col, &cache->key);
                key = cache->key;
            }
            // The entry of the text before, when it has this key.
            if (keyed && cache->last != nullptr && (sameKey || std::u16string_view(cache->last->first) == key)) {
                cache->lastHasKey = 1;
                if (MoveFormulaTemplate(&cache->last->second, row, col, tokens, known)) return 1;
            }
            if (keyed) {
                if (given != nullptr) cache->key.assign(key);
                auto found = cache->byKey.find(cache->key);
                if (found != cache->byKey.end()) {
                    cache->last = &*found;
                    cache->lastHasKey = 1;
                    if (MoveFormulaTemplate(&found->second, row, col, tokens, known)) return 1;
                }
            }
        } catch (const std::bad_alloc&) {
            keyed = 0;
        }
    }
    if (cache != nullptr) ++cache->compiles;
    i32 compiled = XlsxCompileFormula(text, tokens, {.valueClass = 1, .externBooks = externBooks});
    if (compiled && keyed && tokens->tokenBytes != 0) {
        FormulaTemplate f{};
        try {
            if (cache->byKey.size() >= MostCachedFormulas) cache->Clear();
            if (MakeFormulaTemplate(&f, tokens, row, col, known)) {
                auto made = cache->byKey.emplace(cache->key, f);
                if (made.second) {
                    f = FormulaTemplate{};
                    cache->last = &*made.first;
                    cache->lastHasKey = 1;
                }
            }
        } catch (const std::bad_alloc&) {
        }
        ClearFormulaTemplate(&f);
    }
    return compiled;
}

} // namespace xlsx_sheet
