// The locale settings and their start-up load from the system locale.
#include "foundation/locale.h"

#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "platform/locale.h"
#include "platform/wcrt.h"

// Holds the program's locale settings as globals and derives the number, date and currency formats
// from them. English values are set during static initialisation; LoadLocaleDefaults sets them
// again, overlays what the system locale supplies and ends with DeriveLocaleFormats. The derived
// formats are plain texts, not live views, so DeriveLocaleFormats has to run again after a
// separator, the date order, the currency symbol or the date picture changes. Text settings are
// heap blocks replaced through SetLocaleText and freed by ReleaseLocaleSettings.
i32 CurrentLanguage = LanguageEnglish;

char16_t DecimalSeparator = u'.';
char16_t ThousandsSeparator = u',';
char16_t ListSeparator = u',';
char16_t DateSeparator = u'/';
char16_t TimeSeparator = u':';
// 0 puts the month first, 1 the day and 2 the year.
i32 DateOrder = 0;
// Replacing a text setting frees the old block, so a pointer read from one of these must not be
// kept across a reload.
char16_t* CurrencySymbol;
char16_t* MonthNames[12];
char16_t* MonthAbbrevs[12];
// Index 0 is Monday, the same numbering as WeekdayIndex.
char16_t* DayNames[7];
char16_t* DayAbbrevs[7];
char16_t* AmText;
char16_t* PmText;
i32 MeasurementSystem = 1;
i32 DefaultPaperSize = 1;
i32 LocaleCountryCode = 1;

char16_t* LocaleDateFormat;
char16_t* LocaleTimeFormat;
char16_t* LocaleDateTimeFormat;
char16_t* LocaleShortDateFormat;
char16_t* LocaleShortTimeFormat;
char16_t* LocaleShortDateTimeFormat;
// In both arrays bit 1 of the index adds two decimals. Bit 0 means red negatives in the currency
// formats, but the currency symbol in the accounting formats.
char16_t* LocaleCurrencyFormats[4];
char16_t* LocaleAccountingFormats[4];

// The system's own short date picture, kept raw; DeriveLocaleFormats turns it into
// LocaleShortDateFormat.
char16_t* LocaleShortDatePicture;
i32 LocaleHourLeadingZero = 0;
// Picks the row of both template tables, which must therefore stay in the same order.
i32 LocaleNegativeCurrency = 0;

namespace {

const char16_t* const kEnglishMonths[12] = {u"January",   u"February", u"March",    u"April",
                                            u"May",       u"June",     u"July",     u"August",
                                            u"September", u"October",  u"November", u"December"};
const char16_t* const kEnglishMonthAbbrevs[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                  u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
const char16_t* const kEnglishDays[7] = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                         u"Friday", u"Saturday", u"Sunday"};
const char16_t* const kEnglishDayAbbrevs[7] = {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"};

// One template per negative-currency pattern of the locale: '$' stands for
// the symbol and each "0" is the units digit, after which the variants with
// decimals put ".00".
const char* const kCurrencyTemplates[16] = {
    "$#,##0_);($#,##0)",   // ($1.1)
    "$#,##0;-$#,##0",      // -$1.1
    "$#,##0;$-#,##0",      // $-1.1
    "$#,##0;$#,##0-",      // $1.1-
    "#,##0$_);(#,##0$)",   // (1.1$)
    "#,##0$;-#,##0$",      // -1.1$
    "#,##0$;#,##0-$",      // 1.1-$
    "#,##0$;#,##0$-",      // 1.1$-
    "#,##0 $;-#,##0 $",    // -1.1 $
    "$ #,##0;-$ #,##0",    // -$ 1.1
    "#,##0 $;#,##0 $-",    // 1.1 $-
    "$ #,##0;$ #,##0-",    // $ 1.1-
    "$ #,##0;$ -#,##0",    // $ -1.1
    "#,##0 $;#,##0- $",    // 1.1- $
    "$ #,##0_);($ #,##0)", // ($ 1.1)
    "#,##0 $_);(#,##0 $)", // (1.1 $)
};

// Each entry has four sections: positive, negative, zero and text. An underscore leaves a gap as
// wide as the character after it, and an asterisk repeats the next character to fill the cell,
// which lines up symbols and digits.
const char* const kAccountingTemplates[16] = {
    "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)",    "_-$* #,##0_-;-$* #,##0_-;_-$* \"-\"_-;_-@_-",
    "_-$* #,##0_-;$* -#,##0_-;_-$* \"-\"_-;_-@_-",     "_-$* #,##0_-;$* #,##0-;_-$* \"-\"_-;_-@_-",
    "_(* #,##0$_);_(* (#,##0$);_(* \"-\"$_);_(@_)",    "_-* #,##0$_-;-* #,##0$_-;_-* \"-\"$_-;_-@_-",
    "_-* #,##0$_-;* #,##0-$;_-* \"-\"$_-;_-@_-",       "_-* #,##0$_-;* #,##0$-;_-* \"-\"$_-;_-@_-",
    "_-* #,##0 $_-;-* #,##0 $_-;_-* \"-\" $_-;_-@_-",  "_-$ * #,##0_-;-$ * #,##0_-;_-$ * \"-\"_-;_-@_-",
    "_-* #,##0 $_-;* #,##0 $-;_-* \"-\" $_-;_-@_-",    "_-$ * #,##0_-;$ * #,##0-;_-$ * \"-\"_-;_-@_-",
    "_-$ * #,##0_-;$ * -#,##0_-;_-$ * \"-\"_-;_-@_-",  "_-* #,##0 $_-;* #,##0- $;_-* \"-\" $_-;_-@_-",
    "_($ * #,##0_);_($ * (#,##0);_($ * \"-\"_);_(@_)", "_(* #,##0 $_);_(* (#,##0 $);_(* \"-\" $_);_(@_)",
};

// Replaces *setting by the builder's text; the builder is emptied.
void TakeBuilt(char16_t** setting, StrBuf* b) {
    // If the copy fails, the setting keeps its former text, but the builder is emptied all the
    // same, ready for the next format.
    SetLocaleText(setting, StrBufCStr(b));
    StrBufClear(b, 0);
}

void AppendSymbol(StrBuf* b) {
    const char16_t* sym = CurrencySymbol ? CurrencySymbol : u"";
    // A lone dollar sign may stand bare in a format. Other symbols are quoted so that their
    // letters are not read as format codes: kr becomes "kr", and a quotation mark inside the
    // symbol is doubled.
    if (sym[0] == u'$' && sym[1] == 0) {
        StrBufAppendChar(b, u'$');
        return;
    }
    StrBufAppendChar(b, u'"');
    for (const char16_t* p = sym; *p; ++p) {
        if (*p == u'"') StrBufAppendChar(b, u'"');
        StrBufAppendChar(b, *p);
    }
    StrBufAppendChar(b, u'"');
}

// Expands one template: the symbol put in (or left out together with the
// blank that separates it from the number), ".00" after each '0' outside
// quotation marks when decimals is set, "[Red]" after the first ';' when
// red is set.
void ExpandTemplate(StrBuf* b, const char* t, i32 withSymbol, i32 decimals, i32 red) {
    // For example, "$#,##0_);($#,##0)" with symbol, decimals and red becomes
    // "$#,##0.00_);[Red]($#,##0.00)".
    i32 quoted = 0, sawSemicolon = 0;
    for (const char* p = t; *p; ++p) {
        char c = *p;
        if (c == '"') quoted = !quoted;
        if (c == '$' && !quoted) {
            if (withSymbol) {
                AppendSymbol(b);
            } else if (p[1] == ' ') {
                ++p;
            } else if (b->count > 0 && b->data[b->count - 1] == u' ') {
                StrBufTruncate(b, b->count - 1);
            }
            continue;
        }
        StrBufAppendChar(b, char16_t(c));
        if (quoted) continue;
        if (c == '0' && decimals) StrBufAppendAscii(b, ".00");
        // Only the first semicolon counts, since the section after it is the one for negative
        // numbers.
        if (c == ';' && red && !sawSemicolon) StrBufAppendAscii(b, "[Red]");
        if (c == ';') sawSemicolon = 1;
    }
}

// A separator setting replaces each '/' (or ':') of a picture.
void AppendWithSeparator(StrBuf* b, const char* picture, char from, char16_t to) {
    for (const char* p = picture; *p; ++p) StrBufAppendChar(b, *p == from ? to : char16_t(*p));
}

// The text of a locale item; 0 when the locale gives none.
i32 ReadLocaleText(LCTYPE type, char16_t* buf, i32 capacity) {
    i32 n = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, capacity);
    // GetLocaleInfoW counts the terminator, so 1 means an empty text and 0 a failure, including a
    // buffer that is too small. Callers then keep the value they had.
    if (n <= 1) return 0;
    buf[capacity - 1] = 0;
    return n - 1;
}

void LoadLocaleTextSetting(char16_t** setting, LCTYPE type) {
    char16_t buf[96];
    if (ReadLocaleText(type, buf, 96)) SetLocaleText(setting, buf);
}

void LoadLocaleChar(char16_t* setting, LCTYPE type) {
    char16_t buf[16];
    // Only the first unit of a longer separator is kept.
    if (ReadLocaleText(type, buf, 16)) *setting = buf[0];
}

// A numeric item; fallback when the locale gives none or no digits.
i32 LoadLocaleNumber(LCTYPE type, i32 fallback) {
    char16_t buf[16];
    // The digit test is needed because wcstol would turn a text without digits into 0, which could
    // pass for a real setting.
    if (!ReadLocaleText(type, buf, 16) || !iswdigit(buf[0])) return fallback;
    return i32(wcstol(buf, nullptr, 10));
}

// The English defaults hold from before main on, so that no reader ever
// meets a null text.
struct EnglishDefaultsAtStart {
    // The tables and plain settings above are constant-initialised, so they are ready when this
    // constructor runs.
    EnglishDefaultsAtStart() { SetEnglishLocaleDefaults(); }
} englishDefaultsAtStart;

} // namespace

i32 SetLocaleText(char16_t** setting, const char16_t* text) {
    char16_t* copy = nullptr;
    // The copy is made before the old block is freed, so a failed allocation keeps the old text
    // and text may even point into the current setting. Null is stored as an empty text.
    if (!SetWideString(&copy, text ? text : u"")) return 0;
    FreeBlock(setting);
    *setting = copy;
    return 1;
}

void DeriveLocaleFormats() {
    StrBuf b{};
    // The backslash makes the separator a literal in the format. Only the slash is replaced, so
    // with a full stop the first entry becomes "mm\.dd\.yyyy".
    static const char* const kDateOrders[3] = {"mm\\/dd\\/yyyy", "dd\\/mm\\/yyyy", "yyyy\\/mm\\/dd"};
    i32 order = DateOrder >= 0 && DateOrder <= 2 ? DateOrder : 0;
    AppendWithSeparator(&b, kDateOrders[order], '/', DateSeparator);
    TakeBuilt(&LocaleDateFormat, &b);
    AppendWithSeparator(&b, "hh:mm:ss", ':', TimeSeparator);
    TakeBuilt(&LocaleTimeFormat, &b);
    // Joins the two formats just stored, so it has to come after both of them.
    StrBufAppend(&b, LocaleDateFormat);
    StrBufAppendChar(&b, u' ');
    StrBufAppend(&b, LocaleTimeFormat);
    TakeBuilt(&LocaleDateTimeFormat, &b);

    const char16_t* picture = LocaleShortDatePicture ? LocaleShortDatePicture : u"";
    // Only the first 16 units of the picture are used. Date letters are lowered and anything else
    // is escaped, so "M/d/yyyy" gives "m\/d\/yyyy".
    for (i32 i = 0; picture[i] && i < 16; ++i) {
        char16_t c = picture[i];
        char16_t lower = towlower(c);
        if (lower == u'd' || lower == u'g' || lower == u'm' || lower == u'y') {
            StrBufAppendChar(&b, lower);
        } else {
            StrBufAppendChar(&b, u'\\');
            StrBufAppendChar(&b, c);
        }
    }
    TakeBuilt(&LocaleShortDateFormat, &b);
    AppendWithSeparator(&b, LocaleHourLeadingZero ? "hh:mm" : "h:mm", ':', TimeSeparator);
    TakeBuilt(&LocaleShortTimeFormat, &b);
    StrBufAppend(&b, LocaleShortDateFormat);
    StrBufAppendChar(&b, u' ');
    StrBufAppend(&b, LocaleShortTimeFormat);
    TakeBuilt(&LocaleShortDateTimeFormat, &b);

    // Keeps the index inside the 16 rows of both tables; LoadLocaleDefaults stores the system's
    // number unchecked.
    i32 pattern = LocaleNegativeCurrency >= 0 && LocaleNegativeCurrency <= 15 ? LocaleNegativeCurrency : 0;
    // With k = 1 the currency format has whole units and red negatives and the accounting format
    // whole units with the symbol; k = 2 gives decimals, without red and without the symbol.
    for (i32 k = 0; k < 4; ++k) {
        ExpandTemplate(&b, kCurrencyTemplates[pattern], 1, k >= 2, k & 1);
        TakeBuilt(&LocaleCurrencyFormats[k], &b);
        ExpandTemplate(&b, kAccountingTemplates[pattern], k & 1, k >= 2, 0);
        TakeBuilt(&LocaleAccountingFormats[k], &b);
    }
    StrBufClear(&b, 1);
}

// Overwrites whatever was loaded before, apart from CurrentLanguage, and rebuilds the derived
// formats to match.
void SetEnglishLocaleDefaults() {
    DecimalSeparator = u'.';
    ThousandsSeparator = u',';
    ListSeparator = u',';
    DateSeparator = u'/';
    TimeSeparator = u':';
    DateOrder = 0;
    MeasurementSystem = 1;
    DefaultPaperSize = 1;
    LocaleCountryCode = 1;
    LocaleHourLeadingZero = 0;
    LocaleNegativeCurrency = 0;
    SetLocaleText(&CurrencySymbol, u"$");
    for (i32 i = 0; i < 12; ++i) {
        SetLocaleText(&MonthNames[i], kEnglishMonths[i]);
        SetLocaleText(&MonthAbbrevs[i], kEnglishMonthAbbrevs[i]);
    }
    for (i32 i = 0; i < 7; ++i) {
        SetLocaleText(&DayNames[i], kEnglishDays[i]);
        SetLocaleText(&DayAbbrevs[i], kEnglishDayAbbrevs[i]);
    }
    SetLocaleText(&AmText, u"AM");
    SetLocaleText(&PmText, u"PM");
    SetLocaleText(&LocaleShortDatePicture, u"M/d/yyyy");
    DeriveLocaleFormats();
}

void LoadLocaleDefaults() {
    // Starting from English means that an item the system does not supply has a usable value, and
    // that nothing from an earlier load remains.
    SetEnglishLocaleDefaults();
    LoadLocaleChar(&DecimalSeparator, LOCALE_SDECIMAL);
    LoadLocaleChar(&ThousandsSeparator, LOCALE_STHOUSAND);
    LoadLocaleChar(&ListSeparator, LOCALE_SLIST);
    LoadLocaleChar(&DateSeparator, LOCALE_SDATE);
    LoadLocaleChar(&TimeSeparator, LOCALE_STIME);
    DateOrder = LoadLocaleNumber(LOCALE_IDATE, 0);
    // DateSerialToText treats any value other than 0 and 1 as year first, so a stray number is
    // reset here.
    if (DateOrder < 0 || DateOrder > 2) DateOrder = 0;
    LoadLocaleTextSetting(&CurrencySymbol, LOCALE_SCURRENCY);
    for (i32 i = 0; i < 12; ++i) {
        // The month constants are consecutive, as are the day constants, which begin with Monday,
        // so adding i picks the matching item.
        LoadLocaleTextSetting(&MonthNames[i], LOCALE_SMONTHNAME1 + LCTYPE(i));
        LoadLocaleTextSetting(&MonthAbbrevs[i], LOCALE_SABBREVMONTHNAME1 + LCTYPE(i));
    }
    for (i32 i = 0; i < 7; ++i) {
        LoadLocaleTextSetting(&DayNames[i], LOCALE_SDAYNAME1 + LCTYPE(i));
        LoadLocaleTextSetting(&DayAbbrevs[i], LOCALE_SABBREVDAYNAME1 + LCTYPE(i));
    }
    LoadLocaleTextSetting(&AmText, LOCALE_S1159);
    LoadLocaleTextSetting(&PmText, LOCALE_S2359);
    LoadLocaleTextSetting(&LocaleShortDatePicture, LOCALE_SSHORTDATE);
    // The comparison reduces the system's number to a plain 0 or 1.
    LocaleHourLeadingZero = LoadLocaleNumber(LOCALE_ITLZERO, 0) == 1;
    LocaleNegativeCurrency = LoadLocaleNumber(LOCALE_INEGCURR, 0);
    MeasurementSystem = LoadLocaleNumber(LOCALE_IMEASURE, 1);
    DefaultPaperSize = LoadLocaleNumber(LOCALE_IPAPERSIZE, 1);
    LocaleCountryCode = LoadLocaleNumber(LOCALE_ICOUNTRY, 0);
    DeriveLocaleFormats();
}

// A new text setting must be added here as well, or its block is never freed. Call this after the
// last use of the locale texts.
void ReleaseLocaleSettings() {
    FreeBlock(&CurrencySymbol);
    for (i32 i = 0; i < 12; ++i) {
        FreeBlock(&MonthNames[i]);
        FreeBlock(&MonthAbbrevs[i]);
    }
    for (i32 i = 0; i < 7; ++i) {
        FreeBlock(&DayNames[i]);
        FreeBlock(&DayAbbrevs[i]);
    }
    FreeBlock(&AmText);
    FreeBlock(&PmText);
    FreeBlock(&LocaleShortDatePicture);
    FreeBlock(&LocaleDateFormat);
    FreeBlock(&LocaleTimeFormat);
    FreeBlock(&LocaleDateTimeFormat);
    FreeBlock(&LocaleShortDateFormat);
    FreeBlock(&LocaleShortTimeFormat);
    FreeBlock(&LocaleShortDateTimeFormat);
    for (i32 k = 0; k < 4; ++k) {
        FreeBlock(&LocaleCurrencyFormats[k]);
        FreeBlock(&LocaleAccountingFormats[k]);
    }
}

// Capital dotted and small dotless i are folded before towlower is asked, so their result does not
// depend on the runtime's locale.
char16_t FoldWideWordUnit(char16_t c) { return c == u'\u0130' || c == u'\u0131' ? u'i' : towlower(c); }

int CompareWordsNoCase(const char16_t* a, const char16_t* b) {
    for (;; ++a, ++b) {
        const int x = FoldWordUnit(*a), y = FoldWordUnit(*b);
        // Equal zero units mean that both texts have ended, giving 0. Otherwise the sign of the
        // first difference gives the order, and a text that is the beginning of the other sorts
        // before it.
        if (x != y || x == 0) return x - y;
    }
}

int CompareWordsNoCaseN(const char16_t* a, const char16_t* b, size_t n) {
    // Reads at most n units from each text, so neither needs a terminator within them; n of 0
    // compares equal.
    for (; n > 0; --n, ++a, ++b) {
        const int x = FoldWordUnit(*a), y = FoldWordUnit(*b);
        if (x != y || x == 0) return x - y;
    }
    return 0;
}
