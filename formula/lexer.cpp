// The name reader of formula text, upper-case word matching and row ranges,
// and the reading of number literals and array-constant elements, which the
// compiler and the syntax check share.
#include "formula/lexer.h"

#include "formula/catalogue.h"
#include "foundation/locale.h"
#include "model/qualifiedref.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Copies text[from, to) into a buffer of size units, a doubled apostrophe
// (how a quoted name writes one) as one; 0 when it does not fit.
i32 CopyText(char16_t* dst, i32 size, const char16_t* text, i32 from, i32 to) {
    // An empty span (to equal to from) succeeds and gives an empty string; only a reversed one
    // fails.
    if (to < from) return 0;
    i32 n = 0;
    for (i32 k = from; k < to; ++k) {
        // Keeps one unit free for the terminator, so a buffer of 260 holds at most 259 units. On
        // failure dst holds a partial copy without a terminator, so a caller must not read it
        // after a 0.
        if (n >= size - 1) return 0;
        dst[n++] = text[k];
        if (text[k] == u'\'' && k + 1 < to && text[k + 1] == u'\'') ++k;
    }
    dst[n] = 0;
    return 1;
}

// Answers 1 only for a span that has at least one character and none that bad objects to. The
// empty span fails on purpose of its callers' checks: it is what turns down "[]" as a book or a
// missing sheet name after "]".
i32 NoBadChars(const char16_t* text, i32 from, i32 to, i32 (*bad)(char16_t)) {
    if (to <= from) return 0;
    for (i32 k = from; k < to; ++k)
        if (bad(text[k])) return 0;
    return 1;
}

// Gives 0 when the index has no workbook, so the callers then take an unbracketed prefix as a book
// name.
i32 IsSheetOf(i32 book, const char16_t* name) {
    const Workbook* wb = BookAt(book);
    return wb != nullptr && SheetArrayFindName(&wb->sheets, name) >= 0;
}

// book and sheet from "[book]sheet" inside quotes, text[from, to).
i32 ReadBracketedBookSheet(const char16_t* text, i32 from, i32 to, RefPrefixParts* p) {
    // The caller guarantees that text[from] is the opening bracket, so the search for its partner
    // starts one further.
    i32 rb = from + 1;
    while (rb < to && text[rb] != u']') ++rb;
    if (rb >= to) return 0;
    if (!NoBadChars(text, from + 1, rb, IsBadBookNameChar) || !CopyText(p->book, 260, text, from + 1, rb)) return 0;
    // The sheet part is limited to 31 units because p->sheet has 32 with the terminator. The book
    // has already been stored by now, so a failure here leaves p partly filled.
    if (to - (rb + 1) > 31 || !NoBadChars(text, rb + 1, to, IsBadSheetNameChar)) return 0;
    return CopyText(p->sheet, 32, text, rb + 1, to);
}

// The quoted prefix; the index after its "!", or -1.
i32 ReadQuotedPrefix(const char16_t* text, i32 start, i32 end, i32 book, RefPrefixParts* p) {
    // Finds the closing apostrophe first, stepping over doubled ones, so in 'Bob''s'!x the quote
    // ends after the s. An unclosed quote and an empty pair of quotes are both refused.
    i32 close = -1;
    for (i32 i = start + 1; i < end; ++i) {
        if (text[i] != u'\'') continue;
        if (i + 1 < end && text[i + 1] == u'\'') {
            ++i;
            continue;
        }
        close = i;
        break;
    }
    if (close < 0 || close == start + 1) return -1;
    i32 from = start + 1;
    if (text[from] == u'[') {
        if (!ReadBracketedBookSheet(text, from, close, p)) return -1;
    } else {
        i32 slash = -1;
        for (i32 k = close - 1; k >= from; --k)
            if (text[k] == u'\\') {
                slash = k;
                break;
            }
        if (slash >= 0) {
            if (!CopyText(p->path, 260, text, from, slash + 1)) return -1;
            i32 rest = slash + 1;
            if (rest < close && text[rest] == u'[') {
                if (!ReadBracketedBookSheet(text, rest, close, p)) return -1;
            } else if (!NoBadChars(text, rest, close, IsBadBookNameChar) ||
                       !CopyText(p->book, 260, text, rest, close)) {
                return -1;
            }
        } else {
            char16_t tmp[260];
            if (!CopyText(tmp, 260, text, from, close)) return -1;
            // A lone quoted word can be a sheet or a book. A sheet of the given workbook wins;
            // anything else is kept as a book name if its characters allow it. The length test
            // comes first so that the copy into the 32-unit sheet buffer fits.
            if (close - from <= 31 && IsSheetOf(book, tmp)) {
                CopyText(p->sheet, 32, text, from, close);
            } else {
                if (!NoBadChars(text, from, close, IsBadBookNameChar)) return -1;
                CopyText(p->book, 260, text, from, close);
            }
        }
    }
    if (close + 1 >= end || !IsExclamationChar(text[close + 1])) return -1;
    return close + 2;
}

// Reads the unquoted form [book]sheet! and returns the index after the exclamation mark, or -1.
// Neither the book nor the sheet may be empty.
i32 ReadBookPrefix(const char16_t* text, i32 start, i32 end, RefPrefixParts* p) {
    i32 rb = start + 1;
    while (rb < end && text[rb] != u']') ++rb;
    if (rb >= end || rb == start + 1) return -1;
    if (!NoBadChars(text, start + 1, rb, IsBadBookNameChar) || !CopyText(p->book, 260, text, start + 1, rb)) return -1;
    i32 bang = rb + 1;
    while (bang < end && !IsExclamationChar(text[bang])) ++bang;
    if (bang >= end || bang == rb + 1 || bang - (rb + 1) > 31) return -1;
    for (i32 k = rb + 1; k < bang; ++k) {
        char16_t c = text[k];
        i32 digit = c >= u'0' && c <= u'9';
        // Unquoted sheet names are held to stricter rules than quoted ones: no digit or period
        // first, and only digits, periods and name-start characters after that. So [b]S2!x passes
        // and [b]2S!x does not.
        if (k == rb + 1 && (digit || IsPeriodChar(c))) return -1;
        if (!digit && !IsPeriodChar(c) && !IsNameStartChar(c)) return -1;
    }
    CopyText(p->sheet, 32, text, rb + 1, bang);
    return bang + 1;
}

// The characters that end the scan for an unquoted prefix; ASCII letters
// and digits, the common case, are answered first.
i32 IsPrefixStop(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return 0;
    return IsOpenParenChar(c) || IsExclamationChar(c) || IsSpaceChar(c) || IsOperatorChar(c);
}

// Wider than the test for a name's first character: digits, periods and question marks count only
// from the second one on.
i32 IsNameBodyChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || IsPeriodChar(c) || c == u'?' || IsNameStartChar(c);
}

i32 CanFollowName(char16_t c) {
    if (IsSpaceChar(c) || IsOperatorChar(c) || IsOpenParenChar(c) || IsCloseParenChar(c) || IsCloseBraceChar(c) ||
        IsSemicolonChar(c))
        return 1;
    // The list separator decides which further character may end a name: the comma when it is the
    // separator, otherwise the backslash. The semicolon is accepted above in both cases.
    if (ListSeparator == u',') return IsCommaChar(c);
    return IsBackslashChar(c);
}

// The rows that a function name resolves to depend only on the language,
// the name and the add-in form, so the last few answers are remembered:
// formulas repeat the same few function names, and each is read several
// times while one formula is checked and compiled.
struct FunctionRows {
    char16_t name[32];
    i32 language;
    i32 addinForm;
    i32 builtin, addin, newer;
};
// A direct-mapped cache: each hash owns one slot and a newer name simply overwrites the older.
// Static storage starts zeroed, so an empty name marks an unused slot.
FunctionRows RecentFunctionRows[64];

// FNV-1a over the folded characters, so spellings that differ only in case share a slot. Language
// and add-in form go into the seed because they change the answer for the same name.
u32 NameHash(const char16_t* name, i32 language, i32 addinForm) {
    u32 h = 2166136261u ^ u32(language * 2 + addinForm);
    for (const char16_t* p = name; *p; ++p) h = (h ^ FoldWordUnit(*p)) * 16777619u;
    return h;
}

// Fills the three row numbers, -1 meaning not found. Names of 32 units or more do not fit a slot
// and are looked up afresh each time.
void ResolveFunctionRows(i32 language, const char16_t* name, i32 addinForm, i32* builtin, i32* addin, i32* newer) {
    size_t len = wcslen(name);
    FunctionRows* slot = nullptr;
    if (len < 32) {
        slot = &RecentFunctionRows[NameHash(name, language, addinForm) & 63];
        if (slot->name[0] != 0 && slot->language == language && slot->addinForm == addinForm &&
            CompareWordsNoCase(slot->name, name) == 0) {
            *builtin = slot->builtin;
            *addin = slot->addin;
            *newer = slot->newer;
            return;
        }
    }
    i32 row = FindFunctionByName(language, name);
    if (row >= 0 && addinForm) {
        // In the add-in form, built-in ids 384 to 476 are set aside so that the name is sought
        // among the add-in functions instead. RANDBETWEEN, for instance, has built-in id 464 and
        // add-in number 92, while IFERROR with 480 stays built-in.
        u32 id = FunctionNames[language][row].id;
        if (id >= 384 && id <= 476) row = -1;
    }
    *builtin = row;
    *addin = row < 0 ? FindAddinFunctionByName(language, name) : -1;
    *newer = row >= 0 || *addin < 0 ? LookupNewerFunctionName(language, name) : -1;
    if (slot != nullptr) {
        wcscpy(slot->name, name);
        slot->language = language;
        slot->addinForm = addinForm;
        slot->builtin = *builtin;
        slot->addin = *addin;
        slot->newer = *newer;
    }
}

i32 ActiveSheetIsMacroSheet() {
    const Workbook* wb = ActiveBook();
    const Sheet* s = wb != nullptr ? ActiveSheetOf(wb) : nullptr;
    return s != nullptr && IsMacroSheet(s);
}

} // namespace

// Call this before ParseQualifiedName, which sets only the parts it finds and then reads path,
// book, sheet and bang to tell whether the name is qualified. The indexes start at -1 because 0 is
// a valid row.
void ClearRefPrefixParts(RefPrefixParts* p) {
    p->path[0] = p->book[0] = p->sheet[0] = p->name[0] = 0;
    p->bang = 0;
    p->builtinIndex = p->addinIndex = p->newerIndex = -1;
}

// Returns 0 for a match and 1 otherwise, in the manner of a string comparison. The word must be
// upper case already, since only the text is folded. Full-width letters are shifted to ASCII:
// 0xFF21 + 0x120 is 0x10041, which masks to 0x41, the letter A. A null or empty word counts as a
// match.
i32 CompareUpperPrefix(const char16_t* text, i32 i, i32 end, const char16_t* word) {
    if (word == nullptr) return 0;
    for (const char16_t* w = word; *w; ++w, ++i) {
        if (i >= end) return 1;
        char16_t c = towupper(text[i]);
        if (IsPeriodChar(c))
            c = u'.';
        else if (IsOpenParenChar(c))
            c = u'(';
        else if (c >= 0xFF21)
            c = char16_t((c + 0x120) & 0xFFFF);
        if (c != *w) return 1;
    }
    return 0;
}

// True for digits followed by a colon or two periods, as in 1:3 or 1..3. A single period, as in
// 1.5, is not a range, nor are digits that run to the end.
i32 IsRowRangeAt(const char16_t* text, i32 i, i32 end) {
    while (i < end && IsDigitChar(text[i])) ++i;
    if (i >= end) return 0;
    if (IsColonChar(text[i])) return 1;
    return i + 1 < end && IsPeriodChar(text[i]) && IsPeriodChar(text[i + 1]);
}

// Reads an optional prefix and then a name, and returns the index after the name or -1. After -1
// the parts may already hold a prefix, so clear them before the next attempt.
i32 ParseQualifiedName(const NameLookup& lookup, const char16_t* text, i32 start, i32 end, RefPrefixParts* parts) {
    const i32 language = lookup.language, book = lookup.book, addinForm = lookup.addinForm;
    if (end <= 0 || start >= end) return -1;
    i32 i = start;
    char16_t c = text[start];
    if (c == u'\'') {
        i = ReadQuotedPrefix(text, start, end, book, parts);
    } else if (c == u'[') {
        i = ReadBookPrefix(text, start, end, parts);
    } else if (IsExclamationChar(c)) {
        parts->bang = 1;
        i = start + 1;
    } else {
        // Looks ahead for an exclamation mark before any other stop character. In Sales!Total the
        // scan stops after Sales, which is a sheet if the workbook has one so named and otherwise
        // a book. With no mark found, i stays at start and the same text is read as the name.
        i32 k = start;
        while (k < end && !IsPrefixStop(text[k])) ++k;
        if (k < end && IsExclamationChar(text[k])) {
            char16_t tmp[260];
            if (!CopyText(tmp, 260, text, start, k) || k == start) return -1;
            if (k - start <= 31 && IsSheetOf(book, tmp)) {
                CopyText(parts->sheet, 32, text, start, k);
            } else {
                if (!NoBadChars(text, start, k, IsBadBookNameChar)) return -1;
                CopyText(parts->book, 260, text, start, k);
            }
            i = k + 1;
        }
    }
    if (i < 0 || i >= end) return -1;
    if (!IsNameStartChar(text[i])) return -1;
    i32 nameStart = i;
    ++i;
    while (i < end && IsNameBodyChar(text[i])) ++i;
    i32 nameEnd = i;
    // The name buffer has 256 units, so this limit ensures that the copy below fits.
    if (nameEnd - nameStart > 255) return -1;
    // Text shaped like a cell, such as A1, is refused here as a name, unless it is a known
    // function being called.
    if (LooksLikeCellReference(text + nameStart, nameEnd - nameStart) &&
        !IsKnownFunctionCall(text, nameStart, end, nameEnd, language))
        return -1;
    if (nameEnd < end && !CanFollowName(text[nameEnd])) return -1;
    CopyText(parts->name, 256, text, nameStart, nameEnd);
    i32 qualified = parts->path[0] != 0 || parts->book[0] != 0 || parts->sheet[0] != 0 || parts->bang;
    // Only an unqualified name directly before an opening parenthesis is looked up as a function;
    // for others the three indexes keep the values they came with.
    if (!qualified && nameEnd < end && IsOpenParenChar(text[nameEnd])) {
        ResolveFunctionRows(language, parts->name, addinForm, &parts->builtinIndex, &parts->addinIndex,
                            &parts->newerIndex);
        // When a name is both built-in and newer, just one may remain: the built-in on a macro
        // sheet, the newer one elsewhere. The result therefore depends on the active sheet as well
        // as on the text.
        if (parts->builtinIndex >= 0 && parts->newerIndex >= 0) {
            if (ActiveSheetIsMacroSheet())
                parts->newerIndex = -1;
            else
                parts->builtinIndex = -1;
        }
    }
    return nameEnd;
}

// Finds only where a number ends; it computes no value. For 1.5E+3 it passes 1, the separator, 5,
// E, the sign and 3, and returns 6. A first character that is not a digit is stepped over
// unchecked, so the caller must know that a number starts here. Blanks after the digits are passed
// too, even without an exponent.
i32 ScanNumberLiteral(const char16_t* text, i32 i, i32 end) {
    if (i < end && IsDigitChar(text[i])) {
        while (i < end && IsDigitChar(text[i])) ++i;
        if (i < end && IsDecimalSeparatorChar(text[i])) ++i;
    } else if (i < end) {
        ++i;
    }
    while (i < end && IsDigitChar(text[i])) ++i;
    i = SkipSpaces(text, i, end);
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        i = SkipSpaces(text, i + 1, end);
        if (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i]))) i = SkipSpaces(text, i + 1, end);
        while (i < end && IsDigitChar(text[i])) ++i;
    }
    return i;
}

// Tries booleans, then errors, then numbers, then quoted strings, and returns 0 without setting
// out when none fits. An unknown language falls back to 0 before it is used to index the word
// tables.
i32 ParseConstantText(i32 language, const char16_t* text, i32 start, i32 end, CellValue* out, i32 exactNumbers) {
    if (language < 0 || language >= InterfaceLanguageCount) language = 0;
    auto wordThenBlanks = [&](const char16_t* word) {
        i32 n = i32(wcslen(word));
        // Blanks may follow the word but nothing else may, so a longer word that merely begins
        // with it does not match. An empty table entry never matches.
        if (n == 0 || n > end - start || CompareWordsNoCaseN(text + start, word, size_t(n)) != 0) return 0;
        return SkipSpaces(text, start + n, end) == end ? 1 : 0;
    };
    for (u32 b = 0; b < 2; ++b)
        if (wordThenBlanks(BooleanTexts[language * 2 + b])) {
            SetBoolean(out, b);
            return 1;
        }
    for (u32 e = 0; e < 8; ++e)
        if (wordThenBlanks(ErrorTexts[language * 8 + e])) {
            SetError(out, e);
            return 1;
        }
    double v;
    if (exactNumbers ? ParseExactNumberSpan(text, start, end, &v) : ParseNumberSpan(text, start, end, &v, 0)) {
        SetNumber(out, v);
        return 1;
    }
    // Trailing blanks are dropped before the closing quote is sought. The closing quote may be
    // missing: the string then runs to the last character that is not a blank, and a lone quote
    // gives an empty string.
    if (start < end && IsQuoteChar(text[start])) {
        i32 last = end;
        while (last > start + 1 && IsSpaceChar(text[last - 1])) --last;
        i32 from = start, to = last;
        if (last - start > 1 && IsQuoteChar(text[last - 1])) {
            from = start + 1;
            to = last - 1;
        } else {
            from = start + 1;
        }
        StrBuf s{};
        // A doubled quote inside stands for one, so "a""b" yields a"b.
        for (i32 k = from; k < to; ++k) {
            StrBufAppendChar(&s, text[k]);
            if (IsQuoteChar(text[k]) && k + 1 < to && IsQuoteChar(text[k + 1])) ++k;
        }
        SetString(out, StrBufCStr(&s));
        StrBufClear(&s, 1);
        return 1;
    }
    return 0;
}
