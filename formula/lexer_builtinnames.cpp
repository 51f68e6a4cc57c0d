// Built-in defined-name texts.  Every language shows the English texts:
// they are the names the file formats store, and no translation of them is
// known with certainty.
#include "formula/lexer_builtinnames.h"

#include "foundation/locale.h"
#include "platform/wcrt.h"

// The order fixes the codes: the text at position n has code n, so Print_Area, seventh here, is
// stored as character 7. Moving an entry changes the meaning of stored names and of the codes in
// TakesSuffix.
#define GM_BUILTIN_NAMES                                                                                               \
    u"Consolidate_Area", u"Auto_Open", u"Auto_Close", u"Extract", u"Database", u"Criteria", u"Print_Area",             \
        u"Print_Titles", u"Recorder", u"Data_Form", u"Auto_Activate", u"Auto_Deactivate", u"Sheet_Title",              \
        u"_FilterDatabase"
#define GM_BUILTIN_NAMES_5 GM_BUILTIN_NAMES, GM_BUILTIN_NAMES, GM_BUILTIN_NAMES, GM_BUILTIN_NAMES, GM_BUILTIN_NAMES

// Five times five copies fill the 25 language blocks; code 7 of language 1 is entry 1 * 14 + 7 - 1
// = 20.
const char16_t* const BuiltinNameTexts[25 * BuiltinNameCount] = {
    GM_BUILTIN_NAMES_5, GM_BUILTIN_NAMES_5, GM_BUILTIN_NAMES_5, GM_BUILTIN_NAMES_5, GM_BUILTIN_NAMES_5};

namespace {

// Codes of the names that may carry a suffix (Auto_Open2 runs like Auto_Open).
i32 TakesSuffix(i32 code) { return code == 2 || code == 3 || code == 11 || code == 12; }

i32 MatchBuiltin(const char16_t* text, i32 language, i32* suffixAt) {
    for (i32 code = 1; code <= BuiltinNameCount; ++code) {
        const char16_t* word = BuiltinNameTexts[language * BuiltinNameCount + code - 1];
        if (_wcsicmp(text, word) == 0) {
            *suffixAt = -1;
            return code;
        }
    }
    // Prefixes are tried after all whole texts, so a plain Auto_Open reports suffixAt -1, while
    // Auto_Open2 gives code 2 and suffixAt 9.
    for (i32 code = 1; code <= BuiltinNameCount; ++code) {
        if (!TakesSuffix(code)) continue;
        const char16_t* word = BuiltinNameTexts[language * BuiltinNameCount + code - 1];
        size_t n = wcslen(word);
        if (_wcsnicmp(text, word, n) == 0) {
            *suffixAt = i32(n);
            return code;
        }
    }
    return 0;
}

} // namespace

// The buffer is cleared before text is read, so text must not point into out. A null text gives an
// empty result, an unmatched one is copied unchanged.
const char16_t* BuiltinNameToCode(const char16_t* text, StrBuf* out) {
    StrBufClear(out, 0);
    if (text == nullptr) return StrBufCStr(out);
    i32 language = CurrentLanguage >= 0 && CurrentLanguage < 25 ? CurrentLanguage : 0;
    i32 suffixAt = -1;
    i32 code = MatchBuiltin(text, language, &suffixAt);
    // English names are understood under every interface language.
    if (code == 0 && language != 0) code = MatchBuiltin(text, 0, &suffixAt);
    if (code == 0) {
        StrBufAppend(out, text);
        return StrBufCStr(out);
    }
    StrBufAppendChar(out, char16_t(code));
    // The suffix is taken from the typed text and keeps its letter case.
    if (suffixAt >= 0) StrBufAppend(out, text + suffixAt);
    return StrBufCStr(out);
}

// Unlike MatchBuiltin, this respects case and refuses suffixes: neither print_area nor Auto_Open2
// matches.
i32 IsBuiltinNameEnglishText(const char16_t* text) {
    if (text == nullptr) return 0;
    for (i32 code = 1; code <= BuiltinNameCount; ++code)
        if (wcscmp(text, BuiltinNameTexts[code - 1]) == 0) return 1;
    return 0;
}

const char16_t* BuiltinNameText(const char16_t* text, StrBuf* buffer, i32 language) {
    StrBufClear(buffer, 0);
    if (text == nullptr) return StrBufCStr(buffer);
    if (language < 0 || language >= 25) language = 0;
    // A first character of 1 to 14 marks a coded name; character 2 followed by "2" becomes
    // Auto_Open2 again.
    if (text[0] >= 1 && text[0] <= BuiltinNameCount) {
        StrBufAppend(buffer, BuiltinNameTexts[language * BuiltinNameCount + text[0] - 1]);
        if (text[1] != 0) StrBufAppend(buffer, text + 1);
        return StrBufCStr(buffer);
    }
    StrBufAppend(buffer, text);
    return StrBufCStr(buffer);
}
