// The macro lexer.  Classification order of a token (the first that applies):
//   1. blanks are skipped; an apostrophe makes the rest of the line a comment;
//   2. a name (letter or U+0080-U+00FF, then letters, digits, $ and _) is a
//      named constant, a string constant, a keyword, a document-property word,
//      an object-model identifier, or else a user name;
//   3. a quote opens a string literal ("" inside it is one quote);
//   4. a digit, or a minus before a digit, opens a number; a period before a
//      digit (optionally after a minus) opens a number without integer part;
//   5. one of the ten operator characters; < and > may pair with a following
//      >, = after blanks;
//   6. a colon is the statement separator, or := after blanks;
//   7. anything else is a punctuation word of its own code.
// So a minus directly before a digit always belongs to the number: "a-1" is a
// name followed by the literal -1.
#include "macro/language/lexer.h"

#include "foundation/buffers.h"
#include "model/lexer_number.h"
#include "macro/language/vocab.h"
#include "platform/wcrt.h"

namespace {

constexpr MacroToken NoWord = 0;

i32 IsNameStart(char16_t c) { return IsAsciiLetter(c) || (c >= 0x80 && c <= 0xFF); }
i32 IsNamePart(char16_t c) { return IsNameStart(c) || IsDigitChar(c) || IsDollarChar(c) || IsUnderscoreChar(c); }
i32 DigitValue(char16_t c) { return c >= 0xFF10 ? c - 0xFF10 : c - u'0'; }
i32 IsTypeSuffix(char16_t c) {
    return c == u'%' || c == u'&' || c == u'^' || c == u'!' || c == u'#' || c == u'@' || c == u'$';
}

// A pool index becomes the low 16 bits of a word; a pool that is full or could
// not grow gives the word 0.
MacroToken PoolWord(u32 tokenClass, i32 index) {
    if (index < 0 || index > 0xFFFF) return NoWord;
    return MakeMacroToken(tokenClass, u32(index));
}

// The identifier pool takes a zero-terminated text.
MacroToken UserNameWord(MacroModule* module, const char16_t* text, i32 length) {
    StrBuf name{};
    MacroToken word = NoWord;
    StrBufAppendN(&name, text, length);
    if (name.count == length && StrBufReserve(&name, length + 1))
        word = PoolWord(TokUserName, MacroInternIdentifier(module, StrBufCStr(&name)));
    StrBufClear(&name, 1);
    return word;
}

MacroToken IntegerWord(MacroModule* module, i32 value) {
    return PoolWord(TokInteger, MacroInternInteger(module, value));
}
MacroToken DoubleWord(MacroModule* module, double value) {
    return PoolWord(TokDouble, MacroInternDouble(module, value));
}

i32 SkipBlanks(const char16_t* text, i32 length, i32 p) {
    while (p < length && IsMacroBlankChar(text[p])) ++p;
    return p;
}

MacroToken NameWord(const char16_t* w, i32 n, MacroModule* module) {
    i32 i = FindSortedStringNoCaseN(MacroConstantNames, MacroConstantCount, w, n);
    if (i >= 0) return IntegerWord(module, MacroConstantValues[i]);
    i = FindSortedStringNoCaseN(MacroStringConstantNames, MacroStringConstantCount, w, n);
    if (i >= 0) return PoolWord(TokString, MacroInternString(module, MacroStringConstantTexts[i]));
    i = FindSortedStringNoCaseN(MacroKeywordTable, MacroKeywordCount, w, n);
    if (i >= 0) return MakeMacroToken(TokKeyword, u32(i));
    i = FindSortedStringNoCaseN(MacroDocPropNames, MacroDocPropCount, w, n);
    if (i >= 0) return MakeMacroToken(TokDocProp, u32(i));
    i = FindMacroIdentifierN(w, n);
    if (i >= 0) return MakeMacroToken(TokMember, u32(i));
    return UserNameWord(module, w, n);
}

// The text between the quotes with each doubled quote reduced to one; the
// preprocessor has already rejected a literal without its closing quote, and
// one that still ends with the line ends there.
MacroToken StringWord(const char16_t* text, i32 length, i32* position, MacroModule* module) {
    StrBuf value{};
    i32 ok = 1;
    i32 p = *position + 1;
    while (p < length) {
        if (IsQuoteChar(text[p])) {
            if (p + 1 < length && IsQuoteChar(text[p + 1])) {
                ok &= GrowArrayAppend(&value, text[p]) != 0;
                p += 2;
                continue;
            }
            ++p;
            break;
        }
        ok &= GrowArrayAppend(&value, text[p]) != 0;
        ++p;
    }
    *position = p;
    MacroToken word = NoWord;
    if (ok && StrBufReserve(&value, value.count + 1))
        word = PoolWord(TokString, MacroInternString(module, StrBufCStr(&value)));
    StrBufClear(&value, 1);
    return word;
}

// Adds the digits from p to value as the fraction of a double; returns the
// position after them.
i32 ReadFraction(const char16_t* text, i32 length, i32 p, double* value) {
    double scale = 1.0;
    while (p < length && IsDigitChar(text[p])) {
        scale *= 10.0;
        *value += DigitValue(text[p]) / scale;
        ++p;
    }
    return p;
}

// A number with an integer part, at a digit or at a minus before a digit.
MacroToken NumberWord(const char16_t* text, i32 length, i32* position, MacroModule* module) {
    i32 p = *position;
    i32 negative = IsMinusChar(text[p]);
    if (negative) ++p;
    u32 whole = 0;
    double real = 0.0;
    while (p < length && IsDigitChar(text[p])) {
        i32 d = DigitValue(text[p]);
        whole = whole * 10u + u32(d);
        real = real * 10.0 + d;
        ++p;
    }
    i32 isDouble = 0;
    if (p < length && IsDecimalSeparatorChar(text[p])) {
        isDouble = 1;
        p = ReadFraction(text, length, p + 1, &real);
    }
    if (p < length && IsTypeSuffix(text[p])) ++p;
    *position = p;
    // A whole number beyond the 32-bit range would keep only its low bits
    // and silently change its value: it is a double instead.
    if (!isDouble && real > (negative ? 2147483648.0 : 2147483647.0)) isDouble = 1;
    if (isDouble) return DoubleWord(module, negative ? -real : real);
    if (negative) whole = 0u - whole;
    return IntegerWord(module, i32(whole));
}

} // namespace

MacroToken NextMacroToken(const char16_t* text, i32 length, i32* position, MacroModule* module) {
    i32 p = SkipBlanks(text, length, *position);
    if (p >= length || IsApostropheChar(text[p])) {
        *position = length;
        return MacroEndOfLine;
    }
    char16_t c = text[p];
    if (IsNameStart(c)) {
        i32 end = p + 1;
        while (end < length && IsNamePart(text[end])) ++end;
        *position = end;
        return NameWord(text + p, end - p, module);
    }
    if (IsQuoteChar(c)) {
        *position = p;
        return StringWord(text, length, position, module);
    }
    char16_t next = p + 1 < length ? text[p + 1] : 0;
    if (IsDigitChar(c) || (IsMinusChar(c) && IsDigitChar(next))) {
        *position = p;
        return NumberWord(text, length, position, module);
    }
    char16_t afterNext = p + 2 < length ? text[p + 2] : 0;
    if ((IsPeriodChar(c) && IsDigitChar(next)) || (IsMinusChar(c) && IsPeriodChar(next) && IsDigitChar(afterNext))) {
        i32 negative = IsMinusChar(c);
        double value = 0.0;
        *position = ReadFraction(text, length, p + (negative ? 2 : 1), &value);
        return DoubleWord(module, negative ? -value : value);
    }
    const char16_t* op = c != 0 ? wcschr(MacroOperatorChars, c) : nullptr;
    if (op != nullptr) {
        u32 number = u32(op - MacroOperatorChars);
        *position = p + 1;
        if (c == u'<' || c == u'>') {
            i32 q = SkipBlanks(text, length, p + 1);
            char16_t d = q < length ? text[q] : 0;
            if (c == u'<' && IsGreaterChar(d)) {
                *position = q + 1;
                return MacroOperatorWord(MacroOperatorNotEqual);
            }
            if (IsEqualsChar(d)) {
                *position = q + 1;
                return MacroOperatorWord(c == u'<' ? MacroOperatorLessEqual : MacroOperatorGreaterEqual);
            }
        }
        return MacroOperatorWord(number);
    }
    if (IsColonChar(c)) {
        i32 q = SkipBlanks(text, length, p + 1);
        if (q < length && IsEqualsChar(text[q])) {
            *position = q + 1;
            return MacroOperatorWord(MacroOperatorNamedArg);
        }
        *position = p + 1;
        return MacroEndOfStatement;
    }
    *position = p + 1;
    return MacroPunctWord(c);
}

i32 TokenizeMacroLine(const char16_t* line, MacroTokenArray* tokens, MacroModule* module) {
    i32 length = line != nullptr ? i32(wcslen(line)) : 0;
    i32 position = 0;
    for (;;) {
        MacroToken word = NextMacroToken(line, length, &position, module);
        if (word == NoWord || !MacroTokenArrayAppend(tokens, word)) return 0;
        if (word == MacroEndOfLine) return 1;
    }
}
