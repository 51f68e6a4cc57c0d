// The lexer's character classes and its readers of numbers, fractions,
// boolean and error words and month names, and NumberToText, the one routine
// that turns a double into its shortest decimal text.
//
// Every character class accepts the full-width form (U+FF01..U+FF5E) of its
// ASCII character as well, so that text typed through an East Asian input
// method reads like ASCII text; U+3000 is a blank, U+201D a quotation mark,
// U+2019 an apostrophe and U+30FC a minus sign.  The routines keep no state:
// they read the locale settings (foundation/locale.h) and the interface
// language, and work on a span [start, end) of a UTF-16 string.
#pragma once

#include "foundation/locale.h"
#include "platform/wintypes.h"

inline i32 IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
inline i32 IsLetterChar(char16_t c) {
    return IsAsciiLetter(c) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}
inline i32 IsDigitChar(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }
inline i32 IsAsciiLetterOrDigit(char16_t c) { return IsAsciiLetter(c) || IsDigitChar(c); }
inline i32 IsZeroChar(char16_t c) { return c == u'0' || c == 0xFF10; }
inline i32 IsLetterC(char16_t c) { return c == u'C' || c == u'c' || c == 0xFF23 || c == 0xFF43; }
inline i32 IsLetterR(char16_t c) { return c == u'R' || c == u'r' || c == 0xFF32 || c == 0xFF52; }
inline i32 IsAmpersandChar(char16_t c) { return c == u'&' || c == 0xFF06; }
inline i32 IsAsteriskChar(char16_t c) { return c == u'*' || c == 0xFF0A; }
inline i32 IsCaretChar(char16_t c) { return c == u'^' || c == 0xFF3E; }
inline i32 IsOpenParenChar(char16_t c) { return c == u'(' || c == 0xFF08; }
inline i32 IsCloseParenChar(char16_t c) { return c == u')' || c == 0xFF09; }
inline i32 IsCloseBraceChar(char16_t c) { return c == u'}' || c == 0xFF5D; }
inline i32 IsCloseBracketChar(char16_t c) { return c == u']' || c == 0xFF3D; }
inline i32 IsColonChar(char16_t c) { return c == u':' || c == 0xFF1A; }
inline i32 IsSemicolonChar(char16_t c) { return c == u';' || c == 0xFF1B; }
inline i32 IsCommaChar(char16_t c) { return c == u',' || c == 0xFF0C; }
inline i32 IsPeriodChar(char16_t c) { return c == u'.' || c == 0xFF0E; }
inline i32 IsEqualsChar(char16_t c) { return c == u'=' || c == 0xFF1D; }
inline i32 IsGreaterChar(char16_t c) { return c == u'>' || c == 0xFF1E; }
inline i32 IsLessChar(char16_t c) { return c == u'<' || c == 0xFF1C; }
inline i32 IsExclamationChar(char16_t c) { return c == u'!' || c == 0xFF01; }
inline i32 IsPercentChar(char16_t c) { return c == u'%' || c == 0xFF05; }
inline i32 IsPlusChar(char16_t c) { return c == u'+' || c == 0xFF0B; }
inline i32 IsMinusChar(char16_t c) { return c == u'-' || c == 0xFF0D || c == 0x30FC; }
inline i32 IsDollarChar(char16_t c) { return c == u'$' || c == 0xFF04; }
inline i32 IsHashChar(char16_t c) { return c == u'#' || c == 0xFF03; }
inline i32 IsUnderscoreChar(char16_t c) { return c == u'_' || c == 0xFF3F; }
inline i32 IsAnySlashChar(char16_t c) { return c == u'/' || c == 0xFF0F; }
inline i32 IsSlashChar(char16_t c) { return c == u'/'; }
inline i32 IsBackslashChar(char16_t c) { return c == u'\\'; }
inline i32 IsQuestionChar(char16_t c) { return c == u'?'; }
inline i32 IsQuoteChar(char16_t c) { return c == u'"' || c == 0x201D; }
inline i32 IsApostropheChar(char16_t c) { return c == u'\'' || c == 0x2019; }
inline i32 IsSpaceChar(char16_t c) { return c == u' ' || c == 0x3000; }
inline i32 IsTabChar(char16_t c) { return c == u'\t'; }
inline i32 IsLineFeedChar(char16_t c) { return c == u'\n'; }
inline i32 IsCarriageReturnChar(char16_t c) { return c == u'\r'; }
inline i32 IsMacroBlankChar(char16_t c) { return c == u'\t' || c == 0x19 || c == u' ' || c == 0x3000; }
inline i32 IsDecimalSeparatorChar(char16_t c) {
    return c == DecimalSeparator || (c == 0xFF0E && DecimalSeparator == u'.') ||
           (c == 0xFF0C && DecimalSeparator == u',');
}
inline i32 IsListSeparatorChar(char16_t c) {
    return c == ListSeparator || (c == 0xFF0C && ListSeparator == u',') || (c == 0xFF1B && ListSeparator == u';');
}
inline i32 IsBadBookNameChar(char16_t c) {
    return c == u'\\' || c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
           c == u'|';
}
inline i32 IsBadSheetNameChar(char16_t c) { return c == u'\\' || c == u':' || c == u'/' || c == u'?' || c == u'*'; }
inline i32 IsOperatorChar(char16_t c) {
    return IsAmpersandChar(c) || IsAsteriskChar(c) || IsCaretChar(c) || IsColonChar(c) || IsEqualsChar(c) ||
           IsGreaterChar(c) || IsLessChar(c) || IsListSeparatorChar(c) || IsMinusChar(c) || IsPercentChar(c) ||
           IsPlusChar(c) || IsAnySlashChar(c);
}
inline i32 IsNameChar(char16_t c) {
    return !(IsListSeparatorChar(c) || IsAmpersandChar(c) || IsAsteriskChar(c) || IsCaretChar(c) ||
             IsCloseParenChar(c) || IsColonChar(c) || IsCommaChar(c) || IsEqualsChar(c) || IsGreaterChar(c) ||
             IsLessChar(c) || IsMinusChar(c) || IsOpenParenChar(c) || IsPercentChar(c) || IsPlusChar(c) ||
             IsAnySlashChar(c) || IsSpaceChar(c));
}

// 0..9 for an ASCII or full-width digit.
inline i32 DigitCharValue(char16_t c) { return c <= u'9' ? i32(c) - u'0' : i32(c) - 0xFF10; }

// The first index at or after i that is not a blank, or end.
i32 SkipSpaces(const char16_t* text, i32 i, i32 end);
// The same, skipping line feeds as well.
i32 SkipBlanksAndLineFeeds(const char16_t* text, i32 i, i32 end);
// The index of the first c at or after from in the zero-terminated text, or -1.
i32 FindCharIndex(const char16_t* text, char16_t c, i32 from);

// 1 when the whole span is one number (blanks, sign, digits with optional
// digit groups, decimals, exponent, blanks); the value is written even when
// the final finiteness or underflow check fails, so look at the result only.
i32 ParseNumberSpan(const char16_t* text, i32 start, i32 end, double* value, i32 allowThousands);
// Whether ParseExactNumberSpan takes its shortcut for a number of at most
// 15 significant digits scaled by at most 10^22 (1; the tests compare it
// with the general conversion at 0).
extern i32 ExactNumberShortcut;
// The same span read as files hold numbers: the double nearest to all its
// digits rather than to the first 15 of them; digit groups only with
// allowThousands.  The number is taken times ten to power10 before it is
// rounded (a percent is read with -2).
i32 ParseExactNumberSpan(const char16_t* text, i32 start, i32 end, double* value, i32 allowThousands = 0,
                         i32 power10 = 0);
// 1 when the span is a whole part, blanks, numerator '/' denominator; the
// denominator's digit count from its first non-zero digit goes to
// denominatorDigits when that is not null.
i32 ParseFractionText(const char16_t* text, i32 start, i32 end, double* value, i32* denominatorDigits);
// 1 when the whole text is a boolean word (error literal) of the interface
// language, ignoring case; its index through the output.
i32 MatchBooleanText(const char16_t* text, u32* b);
// The same in the given language (English for one out of range).
i32 MatchBooleanTextInLanguage(const char16_t* text, i32 language, u32* b);
i32 MatchErrorText(const char16_t* text, u32* code);
i32 MatchErrorCodeInLanguage(const char16_t* text, i32 language, u32* code);

extern const char16_t* const EnglishMonthNames[24];
// The month 0..11 whose name or abbreviation starts the text (full names
// first), with the matched length; 12 when none.
i32 MatchMonthName(const char16_t* text, i32* length);

// The value with at most precision significant digits ("%-.*G"), the decimal
// separator of the locale, no trailing zeros, in a shared buffer valid until
// the next call.  Negative zero prints as 0.
const char16_t* NumberToText(double value, i32 precision);
