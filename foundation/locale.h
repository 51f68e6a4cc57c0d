// The locale settings: separators, date order, currency, month and day
// names, AM and PM, the format codes derived from them, and the interface
// language.
//
// They live in one place and are filled once at start-up by
// LoadLocaleDefaults from the system locale; until then (and in every test
// that does not set them itself) they hold the U.S. English defaults, which
// SetEnglishLocaleDefaults restores.  The lexer, the number-format engine,
// the value texts and the recognition of typed numbers, dates and times all
// read them; nothing else writes them, except that a writer of a file format
// may swap the decimal and list separators for the length of one write.
//
// Invariants:
//   1. every text setting is a non-null heap string (the empty text at the
//      least): the English defaults are put in place before main runs;
//   2. the derived codes (LocaleDateFormat ... LocaleAccountingFormats)
//      always follow the separators, the date order and the currency symbol
//      of the last DeriveLocaleFormats, which the two loaders call.
#pragma once

#include "platform/wintypes.h"

// The interface language, 0 English ... 24 Thai, in the order of the
// program's 25 languages; it picks the localised word blocks.
extern i32 CurrentLanguage;
constexpr i32 LanguageEnglish = 0;
constexpr i32 LanguageBrazilianPortuguese = 1;
constexpr i32 LanguageJapanese = 12;

extern char16_t DecimalSeparator;
extern char16_t ThousandsSeparator;
extern char16_t ListSeparator;
extern char16_t DateSeparator;
extern char16_t TimeSeparator;
// 0 month-day-year, 1 day-month-year, 2 year-month-day.
extern i32 DateOrder;
extern char16_t* CurrencySymbol;
extern char16_t* MonthNames[12];
extern char16_t* MonthAbbrevs[12];
// Monday first.
extern char16_t* DayNames[7];
extern char16_t* DayAbbrevs[7];
extern char16_t* AmText;
extern char16_t* PmText;
// 0 metric, 1 U.S. units.
extern i32 MeasurementSystem;
// The platform's paper code, 1 U.S. Letter.
extern i32 DefaultPaperSize;
// The locale's country code, 0 when it gives none.
extern i32 LocaleCountryCode;

// Codes derived from the settings above.
extern char16_t* LocaleDateFormat;
extern char16_t* LocaleTimeFormat;
extern char16_t* LocaleDateTimeFormat;
extern char16_t* LocaleShortDateFormat;
extern char16_t* LocaleShortTimeFormat;
extern char16_t* LocaleShortDateTimeFormat;
// No decimals, no decimals with red negatives, two decimals, two decimals
// with red negatives.
extern char16_t* LocaleCurrencyFormats[4];
// Without symbol, with symbol, two decimals without, two decimals with.
extern char16_t* LocaleAccountingFormats[4];

// The locale facts that the derived codes are built from and that a test
// may change before calling DeriveLocaleFormats: the short-date picture
// (letters d, M, y, g), whether short times have a leading zero on the hour,
// and the negative-currency pattern 0..15.
extern char16_t* LocaleShortDatePicture;
extern i32 LocaleHourLeadingZero;
extern i32 LocaleNegativeCurrency;

// Reads the user default locale and fills every setting; a text the locale
// leaves empty keeps its English default.  Run once at start-up, before any
// workbook exists.
void LoadLocaleDefaults();
// Puts back the U.S. English settings (tests start from here).
void SetEnglishLocaleDefaults();
// Rebuilds the derived codes from the present settings.
void DeriveLocaleFormats();
// Replaces one text setting with a heap copy of text (null stores "").
// Returns 0 when memory ran out, the old text then staying.
i32 SetLocaleText(char16_t** setting, const char16_t* text);
// Frees every text setting (at shutdown, and for leak checks in tests).
void ReleaseLocaleSettings();

// Case-blind comparison of the words of an interface language that users
// type: function names and the Boolean and error words.  The lower-case
// forms are compared as _wcsicmp compares them, with one more folding:
// Turkish writes the capital of ı as I and that of i as İ, so that a word
// listed in capitals is typed in small letters with either; here the four
// are one letter.  English and the other languages' words hold no ı or İ,
// so their order is that of _wcsicmp.
char16_t FoldWideWordUnit(char16_t c); // a unit from U+0080 on
inline char16_t FoldWordUnit(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return FoldWideWordUnit(c);
}
int CompareWordsNoCase(const char16_t* a, const char16_t* b);
int CompareWordsNoCaseN(const char16_t* a, const char16_t* b, size_t n);
