// styles.xml of an OpenDocument package: font faces, the number styles of
// the number formats that cell formats use, the default cell style, the
// arrow marker, one page layout and one master page per sheet.  Element
// order: office:font-face-decls, office:styles, office:automatic-styles,
// office:master-styles.
//
// A format code becomes one number style per section.  A code of one
// section is one style N<id>; with two sections the second is N<id>, which
// maps values from 0 up to the first (N<id>P0); with three or four the
// sections are N<id>P0..P2 and N<id> is a text style that maps positive,
// negative and zero values to them.  A section is split into elements: the
// number (digits, decimals, grouping, exponent), date and time parts,
// literal texts, the currency symbol, the text placeholder.
#include "formats/ods/odswrite.h"

#include "foundation/locale.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/locale.h"
#include "platform/wcrt.h"

namespace {

// The namespaces of the package's parts, in the order written.
struct Namespace {
    // Holds the whole attribute name, xmlns: included, because OdsWriteStyles hands it to
    // PartWriteAttr as it stands.
    const char* prefix;
    const char* uri;
};
// clang-format off
constexpr Namespace kStylesNamespaces[] = {
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    {"xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xmlns:number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {"xmlns:of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2"},
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
};
// clang-format on

enum Kind : i32 { KindNumber, KindScientific, KindPercentage, KindCurrency, KindDate, KindTime, KindText };

// A fraction's digits: before the blank, the numerator's and the denominator's.
struct FractionShape {
    i32 present, integerDigits, hasInteger, numeratorDigits, denominatorDigits, denominatorValue;
};

// What a section holds, worked out before anything is written.
struct SectionShape {
    // A Kind value, used directly as the index into kStyleTags.
    i32 kind;
    // The digit counts take in the placeholder 0 and not # or ?. The last four members come from
    // commas, the word General and a bracketed h, m or s.
    i32 integerDigits, decimalPlaces, exponentDigits, grouping, scaleCommas, general, elapsed;
    FractionShape fraction;
};

// The digits 1 to 9 are not placeholders; they matter solely in a fraction's fixed denominator,
// which FractionOf and WriteSectionContent test for themselves.
i32 IsDigitChar(char16_t c) { return c == u'0' || c == u'#' || c == u'?'; }
// Folds ASCII letters alone, which is enough for the letters and words of format codes and leaves
// other characters unchanged.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// A prefix test at position i. The end of text fails the match before a later character is read,
// so callers may ask at any position up to the terminator.
i32 MatchesNoCase(const char16_t* text, i32 i, const char16_t* word) {
    for (i32 k = 0; word[k] != 0; ++k)
        if (text[i + k] == 0 || Lower(text[i + k]) != Lower(word[k])) return 0;
    return 1;
}

// Returns the length of the currency symbol at i, or 0. The configured symbol is tried first and
// may be several characters long; a null or empty one is replaced by $. The single signs come
// after it, so a longer symbol that starts with $ is taken whole rather than cut to one character.
i32 CurrencyAt(const char16_t* text, i32 i) {
    const char16_t* symbol = CurrencySymbol != nullptr && CurrencySymbol[0] != 0 ? CurrencySymbol : u"$";
    i32 n = i32(wcslen(symbol));
    if (wcsncmp(text + i, symbol, size_t(n)) == 0) return n;
    // The signs of other currencies written into a code stand for themselves.
    char16_t c = text[i];
    return c == u'$' || c == 0xA3 || c == 0xA4 || c == 0xA5 || (c >= 0x20A0 && c <= 0x20CF) ? 1 : 0;
}

// Counts the same letter in either case, so "Mm" is one run of 2. At the terminator the result is
// 0.
i32 RunLength(const char16_t* text, i32 i) {
    char16_t c = Lower(text[i]);
    i32 n = 0;
    while (text[i + n] != 0 && Lower(text[i + n]) == c) ++n;
    return n;
}

// The letter runs of date and time parts outside quotes and brackets, so
// that an m run can be told apart: minutes after hours or before seconds.
struct LetterRun {
    // The index of the run's first letter in the section text; for a bracketed run such as [h]
    // that is the place after the bracket. IsMinuteRun looks runs up by this index.
    i32 at;
    char16_t letter;
};

// Skips quoted text and escaped, padding and fill characters the same way ShapeOf does, so that
// both passes see a run start at the same index. The list keeps the order of the code, which is
// what makes neighbours meaningful to IsMinuteRun.
void CollectLetterRuns(const char16_t* t, GrowArray<LetterRun>* runs) {
    for (i32 i = 0; t[i] != 0;) {
        char16_t c = Lower(t[i]);
        if (t[i] == u'"') {
            ++i;
            while (t[i] != 0 && t[i] != u'"') ++i;
            if (t[i] != 0) ++i;
        } else if (t[i] == u'\\' || t[i] == u'_' || t[i] == u'*') {
            // The character after a backslash, underscore or asterisk is data of that mark, not a
            // date letter. A mark at the very end advances by 1, so the terminator is not stepped
            // over.
            i += t[i + 1] != 0 ? 2 : 1;
        } else if (t[i] == u'[') {
            i32 j = i + 1;
            while (t[j] != 0 && t[j] != u']') ++j;
            char16_t e = Lower(t[i + 1]);
            // Bracketed runs are recorded too, since in [h]:mm the h is what makes mm minutes.
            if (e == u'h' || e == u'm' || e == u's') GrowArrayAppend(runs, LetterRun{i + 1, e});
            i = t[j] != 0 ? j + 1 : j;
        } else if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's') {
            GrowArrayAppend(runs, LetterRun{i, c});
            i += RunLength(t, i);
        } else {
            ++i;
        }
    }
}

// Looks at the neighbouring runs, whatever separators stand between them. In "d/m/yyyy h:mm" the
// first m lies between d and y and is a month, while the second follows h and is minutes; in
// "mm:ss" the following s decides. The position must be the start of a recorded run, otherwise the
// answer is 0.
i32 IsMinuteRun(const GrowArray<LetterRun>* runs, i32 at) {
    for (i32 k = 0; k < runs->count; ++k) {
        if (runs->data[k].at != at) continue;
        if (k > 0 && runs->data[k - 1].letter == u'h') return 1;
        if (k + 1 < runs->count && runs->data[k + 1].letter == u's') return 1;
        return 0;
    }
    return 0;
}

// A fraction outside quotes: digit placeholders, '/', digits or placeholders.
FractionShape FractionOf(const char16_t* t) {
    FractionShape f{};
    i32 quoted = 0;
    for (i32 i = 0; t[i] != 0; ++i) {
        if (t[i] == u'"') quoted = !quoted;
        // A slash counts when it stands outside quotes directly after a placeholder. The test for
        // i == 0 comes before the look at t[i - 1] and keeps that read inside the text.
        if (quoted || t[i] != u'/' || i == 0 || !IsDigitChar(t[i - 1])) continue;
        i32 a = i;
        while (a > 0 && IsDigitChar(t[a - 1])) --a;
        f.numeratorDigits = i - a;
        i32 b = i + 1;
        i32 value = 0, fixed = 1;
        // A placeholder # or ? clears fixed, and the digits then give a width rather than a value.
        // A denominator of zeros alone, as in "0/00", keeps fixed but has value 0, so it too is
        // treated as a width of 2.
        while (IsDigitChar(t[b]) || (t[b] >= u'1' && t[b] <= u'9')) {
            if (t[b] >= u'0' && t[b] <= u'9')
                value = value * 10 + (t[b] - u'0');
            else
                fixed = 0;
            ++b;
        }
        // A slash with no denominator after it is no fraction; the search goes on to the next
        // slash.
        if (b == i + 1) continue;
        f.denominatorDigits = b - i - 1;
        if (fixed && value > 0) f.denominatorValue = value;
        // The integer part: placeholders before a blank before the numerator.
        i32 c = a - 1;
        while (c >= 0 && t[c] == u' ') --c;
        if (c < a - 1)
            for (; c >= 0 && IsDigitChar(t[c]); --c) {
                f.hasInteger = 1;
                if (t[c] == u'0') ++f.integerDigits;
            }
        f.present = 1;
        return f;
    }
    return f;
}

SectionShape ShapeOf(const char16_t* t, const GrowArray<LetterRun>* runs) {
    SectionShape s{};
    // Flags gathered over the whole section; the kind is chosen after the loop, because a later
    // part can outrank an earlier one. point and exponent also say which count a following 0
    // belongs to.
    i32 point = 0, exponent = 0, currency = 0, percent = 0, date = 0, time = 0, digitsSeen = 0, text = 0;
    for (i32 i = 0; t[i] != 0;) {
        char16_t c = t[i];
        if (c == u'"') {
            ++i;
            while (t[i] != 0 && t[i] != u'"') ++i;
            if (t[i] != 0) ++i;
            continue;
        }
        if (c == u'\\' || c == u'_' || c == u'*') {
            i += t[i + 1] != 0 ? 2 : 1;
            continue;
        }
        if (c == u'[') {
            char16_t e = Lower(t[i + 1]);
            // A bracketed h, m or s is an elapsed time, so it makes the section a time and sets
            // elapsed, which WriteNumberStyle turns into an attribute.
            if (e == u'h' || e == u'm' || e == u's') time = s.elapsed = 1;
            // [$symbol-locale] is a currency; [$-locale] only names a locale.
            if (t[i + 1] == u'$' && t[i + 2] != u'-' && t[i + 2] != u']' && t[i + 2] != 0) currency = 1;
            while (t[i] != 0 && t[i] != u']') ++i;
            if (t[i] != 0) ++i;
            continue;
        }
        if (MatchesNoCase(t, i, u"General")) {
            s.general = 1;
            i += 7;
            continue;
        }
        // Must come before the test for m. In "h:mm AM/PM" the M of AM has m runs on both sides,
        // so it would be taken for a month and turn the time style into a date style.
        if (MatchesNoCase(t, i, u"AM/PM") || MatchesNoCase(t, i, u"A/P")) {
            time = 1;
            i += MatchesNoCase(t, i, u"AM/PM") ? 5 : 3;
            continue;
        }
        // Tested before the date letters, so letters within a configured symbol are not read as
        // date parts. WriteSectionContent keeps the same order, and the two must agree on where a
        // symbol starts and ends.
        i32 n = CurrencyAt(t, i);
        if (n > 0) {
            currency = 1;
            i += n;
            continue;
        }
        char16_t l = Lower(c);
        if (l == u'd' || l == u'y') {
            date = 1;
            i += RunLength(t, i);
            continue;
        }
        if (l == u'm') {
            // The answer also decides the kind: a month makes the section a date, minutes make it
            // a time.
            if (IsMinuteRun(runs, i))
                time = 1;
            else
                date = 1;
            i += RunLength(t, i);
            continue;
        }
        if (l == u'h' || l == u's') {
            time = 1;
            i += RunLength(t, i);
            continue;
        }
        if (c == u'@') text = 1;
        if (c == u'.' && !exponent) point = 1;
        if (c == u'%') percent = 1;
        // E is an exponent only with a sign after it. Both characters are skipped, and from here
        // on zeros count as exponent digits.
        if ((c == u'E' || c == u'e') && (t[i + 1] == u'+' || t[i + 1] == u'-')) {
            exponent = 1;
            i += 2;
            continue;
        }
        // A comma before the first digit is plain text. After it, "#,##0" groups because a
        // placeholder follows the comma, while "0,," has none following and gives scaleCommas 2.
        // "#,##0," does both: grouping, and a scale of one comma.
        if (c == u',' && digitsSeen) {
            // Commas after the last digit scale; commas between digits group.
            i32 j = i;
            while (t[j] == u',') ++j;
            if (!IsDigitChar(t[j]))
                s.scaleCommas = j - i;
            else if (!point)
                s.grouping = 1;
            i = j;
            continue;
        }
        if (IsDigitChar(c)) {
            digitsSeen = 1;
            // The exponent is tested before the point, so in "0.00E+00" the last two zeros go to
            // exponentDigits and not to decimalPlaces: the result is 1 integer digit, 2 decimal
            // places and 2 exponent digits.
            if (c == u'0') {
                if (exponent)
                    ++s.exponentDigits;
                else if (point)
                    ++s.decimalPlaces;
                else
                    ++s.integerDigits;
            }
        }
        ++i;
    }
    // In a date or time a slash is a separator, so no fraction is looked for there.
    if (!date && !time) s.fraction = FractionOf(t);
    // The first match wins. "yyyy-mm-dd hh:mm" sets both date and time and is a date style, which
    // can hold time parts as well. @ makes a text style only when neither a digit placeholder nor
    // General is present, and a section with no flag at all, an empty one included, is a number.
    s.kind = date                                ? KindDate
             : time                              ? KindTime
             : currency                          ? KindCurrency
             : percent                           ? KindPercentage
             : exponent                          ? KindScientific
             : text && !digitsSeen && !s.general ? KindText
                                                 : KindNumber;
    return s;
}

// Indexed by Kind, so the two orders must stay in step. Scientific has no style element of its
// own: it shares number:number-style and differs by the element WriteNumberElement puts inside.
const char* const kStyleTags[] = {"number:number-style",   "number:number-style", "number:percentage-style",
                                  "number:currency-style", "number:date-style",   "number:time-style",
                                  "number:text-style"};

// The locale a tag [$symbol-locale] or [$-locale] of the section names, as
// the style's language and country; nothing for a number that is no
// locale the program knows (system formats such as F800 among them).
void WriteLocaleOfTag(ZipWriter* z, const char16_t* t) {
    // Runs while the style's start tag is still open, since what it writes are attributes. Quoted
    // and escaped characters are passed over, so a bracket among them is not taken for a tag.
    for (i32 i = 0; t[i] != 0; ++i) {
        if (t[i] == u'"') {
            while (t[i + 1] != 0 && t[i + 1] != u'"') ++i;
            if (t[i + 1] != 0) ++i;
            continue;
        }
        if (t[i] == u'\\' && t[i + 1] != 0) {
            ++i;
            continue;
        }
        if (t[i] != u'[' || t[i + 1] != u'$') continue;
        i32 j = i + 2;
        while (t[j] != 0 && t[j] != u'-' && t[j] != u']') ++j;
        // A tag with a symbol and no hyphen, such as [$€], names no locale; a later tag still may.
        if (t[j] != u'-') continue;
        u32 lcid = 0;
        i32 digits = 0;
        // The number is hexadecimal and at most 8 digits are read, which just fill the 32 bits of
        // lcid. For [$-409] lcid grows 0x4, 0x40, 0x409, which Windows knows as English (United
        // States), giving en and US.
        for (++j; t[j] != 0 && t[j] != u']' && digits < 8; ++j, ++digits) {
            const char16_t c = t[j];
            const i32 v = c >= u'0' && c <= u'9'   ? c - u'0'
                          : c >= u'a' && c <= u'f' ? c - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                   : -1;
            if (v < 0) break;
            lcid = lcid << 4 | u32(v);
        }
        // The digits must run right up to the closing bracket. A tag with other characters, with
        // more than 8 digits or with none is passed over.
        if (t[j] != u']' || digits == 0) continue;
        lcid &= 0xFFFF; // the higher digits name a calendar or digits
        char16_t language[16], country[16];
        // Both names are fetched before either is written, so a style does not get a language
        // without its country. A failed lookup ends the search with no attribute written.
        if (lcid == 0 || GetLocaleInfoW(lcid, LOCALE_SISO639LANGNAME, language, 16) <= 0 ||
            GetLocaleInfoW(lcid, LOCALE_SISO3166CTRYNAME, country, 16) <= 0)
            return;
        PartWriteAttrText(z, "number:language", language);
        PartWriteAttrText(z, "number:country", country);
        return;
    }
}

// Section -1 gives N<id>, others N<id>P<section>: id 164 with section 0 is N164P0. The style maps
// build these names by hand, so a change here must be made there too.
void WriteStyleName(ZipWriter* z, u32 id, i32 section) {
    PartWriteAscii(z, " style:name=\"N");
    PartWriteInt(z, i32(id));
    if (section >= 0) {
        PartWriteAscii(z, "P");
        PartWriteInt(z, section);
    }
    PartWriteAscii(z, "\"");
}

// A length of 0 or less writes nothing, so callers can flush without first checking for text.
void WriteLiteral(ZipWriter* z, const char16_t* text, i32 n) {
    if (n <= 0) return;
    PartWriteAscii(z, "<number:text>");
    for (i32 i = 0; i < n; ++i) PartWriteEscapedChar(z, text[i]);
    PartWriteAscii(z, "</number:text>");
}

void WriteNumberElement(ZipWriter* z, const SectionShape& s) {
    // General without zeros of its own gets no decimal-places attribute, just like the fixed style
    // N0 in WriteOfficeStyles; a count of 0 here would round the value to a whole number.
    if (s.general && s.integerDigits == 0 && s.decimalPlaces == 0) {
        PartWriteAscii(z, "<number:number number:min-integer-digits=\"1\"");
    } else {
        PartWriteAscii(z, s.kind == KindScientific ? "<number:scientific-number" : "<number:number");
        PartWriteAttrInt(z, "number:decimal-places", s.decimalPlaces);
        PartWriteAttrInt(z, "number:min-integer-digits", s.integerDigits);
        if (s.grouping) PartWriteAttr(z, "number:grouping", "true");
        if (s.kind == KindScientific) PartWriteAttrInt(z, "number:min-exponent-digits", s.exponentDigits);
    }
    // One group of three zeros is added per scaling comma, so "0,," gives a factor of 1000000 and
    // 2500000 shows as 3. Both branches above leave the tag open for this attribute. A scientific
    // number takes no factor.
    if (s.scaleCommas > 0 && s.scaleCommas <= 4 && s.kind != KindScientific) {
        PartWriteAscii(z, " number:display-factor=\"1");
        for (i32 k = 0; k < s.scaleCommas; ++k) PartWriteAscii(z, "000");
        PartWriteAscii(z, "\"");
    }
    PartWriteAscii(z, "/>");
}

// n is the length of the letter run and picks the form: d and dd are the day of the month, ddd and
// dddd the weekday, mmm and mmmm the month's name. minute separates the two meanings of m and is
// ignored for other letters. Runs of d or of month letters longer than four write nothing.
void WriteDatePart(ZipWriter* z, char16_t letter, i32 n, i32 minute, i32 elapsed) {
    switch (letter) {
        case u'd':
            if (n <= 2)
                PartWriteAscii(z, n == 1 ? "<number:day/>" : "<number:day number:style=\"long\"/>");
            else if (n <= 4)
                PartWriteAscii(z, n == 3 ? "<number:day-of-week/>" : "<number:day-of-week number:style=\"long\"/>");
            break;
        case u'm':
            if (minute)
                PartWriteAscii(z, n == 1 ? "<number:minutes/>" : "<number:minutes number:style=\"long\"/>");
            else if (n == 1)
                PartWriteAscii(z, "<number:month/>");
            else if (n == 2)
                PartWriteAscii(z, "<number:month number:style=\"long\"/>");
            else if (n == 3)
                PartWriteAscii(z, "<number:month number:textual=\"true\"/>");
            else if (n == 4)
                PartWriteAscii(z, "<number:month number:style=\"long\" number:textual=\"true\"/>");
            break;
        case u'y':
            if (n <= 2)
                PartWriteAscii(z, "<number:year/>");
            else
                PartWriteAscii(z, "<number:year number:style=\"long\"/>");
            break;
        case u'h': PartWriteAscii(z, n == 1 ? "<number:hours/>" : "<number:hours number:style=\"long\"/>"); break;
        case u's': PartWriteAscii(z, n == 1 ? "<number:seconds/>" : "<number:seconds number:style=\"long\"/>"); break;
        default: break;
    }
    (void)elapsed;
}

// The content of a section: its elements in the order of the code.
void WriteSectionContent(OdsWrite* w, const char16_t* t, const SectionShape& s, const GrowArray<LetterRun>* runs) {
    ZipWriter* z = &w->zip;
    // The number or fraction is one element holding the whole shape, written at its first
    // character. This flag makes the remaining placeholders, points and commas pass without
    // output.
    i32 numberWritten = 0;
    // Collects neighbouring literal characters, whether quoted, escaped or bare, so that they
    // become one number:text element.
    StrBuf literal = {};
    // Has to run before an element is written, or the text that precedes the element in the code
    // would end up after it.
    auto flush = [&] {
        WriteLiteral(z, literal.data, literal.count);
        StrBufClear(&literal, 0);
    };
    const i32 dated = s.kind == KindDate || s.kind == KindTime;
    for (i32 i = 0; t[i] != 0;) {
        char16_t c = t[i];
        if (c == u'"') {
            for (++i; t[i] != 0 && t[i] != u'"'; ++i) StrBufAppendChar(&literal, t[i]);
            if (t[i] != 0) ++i;
            continue;
        }
        if (c == u'\\') {
            if (t[i + 1] != 0) StrBufAppendChar(&literal, t[i + 1]);
            i += t[i + 1] != 0 ? 2 : 1;
            continue;
        }
        if (c == u'_' || c == u'*') {
            // An underscore stands for a gap as wide as the next character and is written as one
            // blank. An asterisk's fill character is dropped.
            if (c == u'_' && t[i + 1] != 0) StrBufAppendChar(&literal, u' ');
            i += t[i + 1] != 0 ? 2 : 1;
            continue;
        }
        if (c == u'[') {
            i32 j = i + 1;
            while (t[j] != 0 && t[j] != u']') ++j;
            char16_t e = Lower(t[i + 1]);
            if (dated && (e == u'h' || e == u'm' || e == u's')) {
                flush();
                // A bracketed m is elapsed minutes without asking IsMinuteRun, so it is never
                // written as a month.
                WriteDatePart(z, e, RunLength(t, i + 1), e == u'm', 1);
            } else if (t[i + 1] == u'$' && t[i + 2] != u'-' && i + 2 < j) {
                // [$symbol-locale]: the symbol; a bare [$-locale] writes nothing.
                i32 k = i + 2;
                flush();
                PartWriteAscii(z, "<number:currency-symbol>");
                // Stops at the hyphen, so [$€-407] writes just the euro sign; WriteLocaleOfTag
                // reads the number after it.
                for (; k < j && t[k] != u'-'; ++k) PartWriteEscapedChar(z, t[k]);
                PartWriteAscii(z, "</number:currency-symbol>");
            }
            i = t[j] != 0 ? j + 1 : j;
            continue;
        }
        if (MatchesNoCase(t, i, u"General")) {
            flush();
            if (!numberWritten) WriteNumberElement(z, s);
            numberWritten = 1;
            i += 7;
            continue;
        }
        if (dated && (MatchesNoCase(t, i, u"AM/PM") || MatchesNoCase(t, i, u"A/P"))) {
            flush();
            PartWriteAscii(z, "<number:am-pm/>");
            i += MatchesNoCase(t, i, u"AM/PM") ? 5 : 3;
            continue;
        }
        i32 n = CurrencyAt(t, i);
        if (n > 0) {
            flush();
            PartWriteAscii(z, "<number:currency-symbol>");
            for (i32 k = 0; k < n; ++k) PartWriteEscapedChar(z, t[i + k]);
            PartWriteAscii(z, "</number:currency-symbol>");
            i += n;
            continue;
        }
        char16_t l = Lower(c);
        if (dated && (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's')) {
            flush();
            i32 run = RunLength(t, i);
            i32 decimals = 0;
            // Decimals need a point followed by a 0. For "ss.00" run is 2 and decimals is 2, so 5
            // characters are passed and the point does not reach the literal text. In "ss.mm" the
            // point stays literal.
            if (l == u's' && t[i + run] == u'.' && t[i + run + 1] == u'0')
                while (t[i + run + 1 + decimals] == u'0') ++decimals;
            if (decimals > 0) {
                // Fractions of seconds stand in the seconds element's decimals.
                PartWriteAscii(z, run == 1 ? "<number:seconds" : "<number:seconds number:style=\"long\"");
                PartWriteAttrInt(z, "number:decimal-places", decimals);
                PartWriteAscii(z, "/>");
                i += run + 1 + decimals;
                continue;
            }
            WriteDatePart(z, l, run, l == u'm' && IsMinuteRun(runs, i), 0);
            i += run;
            continue;
        }
        if (c == u'@') {
            flush();
            PartWriteAscii(z, "<number:text-content/>");
            ++i;
            continue;
        }
        // Comes before the plain number branch, which would otherwise claim the same placeholders.
        // The digits 1 to 9 are taken once the element is written, so the 16 of "?/16" does not
        // appear a second time as text; before that they are literal.
        if (!dated && s.fraction.present &&
            (IsDigitChar(c) || c == u'/' || (numberWritten && c >= u'1' && c <= u'9'))) {
            if (!numberWritten) {
                flush();
                PartWriteAscii(z, "<number:fraction");
                // Left out for a fraction without an integer part, because the attribute's
                // presence is what asks for one: 5/4 then shows as 5/4 and not as 1 1/4.
                if (s.fraction.hasInteger) PartWriteAttrInt(z, "number:min-integer-digits", s.fraction.integerDigits);
                PartWriteAttrInt(z, "number:min-numerator-digits", s.fraction.numeratorDigits);
                PartWriteAttrInt(z, "number:max-numerator-digits", s.fraction.numeratorDigits);
                if (s.fraction.denominatorValue > 0)
                    PartWriteAttrInt(z, "number:denominator-value", s.fraction.denominatorValue);
                else
                    PartWriteAttrInt(z, "number:min-denominator-digits", s.fraction.denominatorDigits);
                PartWriteAscii(z, "/>");
                numberWritten = 1;
            }
            // The blank between the integer and the numerator is the element's.
            ++i;
            while (t[i] == u' ' && (IsDigitChar(t[i + 1]) || t[i + 1] == u'/')) ++i;
            continue;
        }
        // A point can start the number too, as in ".00". E needs numberWritten, so an E before the
        // number stays literal text. Its sign is skipped with it, and the exponent's zeros then
        // pass as placeholders.
        if (!dated && (IsDigitChar(c) || c == u'.' || c == u',' ||
                       ((c == u'E' || c == u'e') && (t[i + 1] == u'+' || t[i + 1] == u'-') && numberWritten))) {
            if (!numberWritten) {
                flush();
                WriteNumberElement(z, s);
                numberWritten = 1;
            }
            i += (c == u'E' || c == u'e') ? 2 : 1;
            continue;
        }
        // What no branch claimed is literal, among it the percent sign, brackets of negative
        // numbers and date separators. "(0.00)" becomes the text "(", the number and the text ")".
        StrBufAppendChar(&literal, c);
        ++i;
    }
    // Writes the text after the last element, such as the percent sign of "0%".
    flush();
    StrBufClear(&literal, 1);
}

void WriteSectionColour(OdsWrite* w, const FormatSection& section) {
    // Values outside 0 to FormatNoColour - 1 mean that the section sets no colour, and no element
    // is written.
    if (section.colour < 0 || section.colour >= FormatNoColour) return;
    PartWriteAscii(&w->zip, "<style:text-properties");
    // Section colours count from 0, while the index passed on starts at 8, so colour 0 is passed
    // as 8.
    OdsWriteColourAttr(w, "fo:color", u32(8 + section.colour));
    PartWriteAscii(&w->zip, "/>");
}

// One number style from one section; section -1 names it N<id>, else
// N<id>P<section>.  mapToFirst adds the map of values from 0 up to P0.
void WriteNumberStyle(OdsWrite* w, u32 id, const FormatSection& sec, i32 section, i32 mapToFirst) {
    ZipWriter* z = &w->zip;
    const char16_t* t = sec.text != nullptr ? sec.text : u"";
    GrowArray<LetterRun> runs{};
    // The runs come first: ShapeOf needs them to tell months from minutes, and WriteSectionContent
    // asks the same list again, so the chosen kind and the written parts agree.
    CollectLetterRuns(t, &runs);
    SectionShape s = ShapeOf(t, &runs);
    const char* tag = kStyleTags[s.kind];
    PartWriteAscii(z, "<");
    PartWriteAscii(z, tag);
    WriteStyleName(z, id, section);
    // Without it a reader would wrap hours at 24: 30 hours under [h]:mm would show as 6:00 instead
    // of 30:00. The attribute belongs to time styles, so a date style with an elapsed part goes
    // without.
    if (s.kind == KindTime && s.elapsed) PartWriteAttr(z, "number:truncate-on-overflow", "false");
    WriteLocaleOfTag(z, t);
    PartWriteAscii(z, ">");
    WriteSectionColour(w, sec);
    WriteSectionContent(w, t, s, &runs);
    // The map follows the content, as the schema orders a data style: text properties, content,
    // maps. It names N<id>P0, which WriteNumberFormat has written just before.
    if (mapToFirst) {
        PartWriteAscii(z, "<style:map style:condition=\"value()&gt;=0\" style:apply-style-name=\"N");
        PartWriteInt(z, i32(id));
        PartWriteAscii(z, "P0\"/>");
    }
    PartWriteAscii(z, "</");
    PartWriteAscii(z, tag);
    PartWriteAscii(z, ">");
    GrowArrayClearPlain(&runs, 1);
}

// Keeps number formats that no cell format refers to out of the part. It scans the cell formats
// once per call.
i32 FormatInUse(const Workbook* book, u32 id) {
    for (i32 i = 0; i < book->cellFormats.count; ++i)
        if (book->cellFormats.data[i]->numberFormat == id) return 1;
    return 0;
}

void WriteNumberFormat(OdsWrite* w, u32 id, const char16_t* code) {
    ZipWriter* z = &w->zip;
    FormatSection sections[4];
    for (FormatSection& s : sections) InitFormatSection(&s);
    SplitFormatSections(code, sections);
    // Counts by the last section present, so a section left empty between two separators keeps its
    // place and its condition.
    i32 count = sections[3].kind != SectionAbsent   ? 4
                : sections[2].kind != SectionAbsent ? 3
                : sections[1].kind != SectionAbsent ? 2
                                                    : 1;
    if (count == 2) {
        GrowArray<LetterRun> runs{};
        const char16_t* t = sections[1].text != nullptr ? sections[1].text : u"";
        CollectLetterRuns(t, &runs);
        // The second section is shaped here just to learn its kind; WriteNumberStyle works the
        // shape out again when it writes.
        i32 kind = ShapeOf(t, &runs).kind;
        GrowArrayClearPlain(&runs, 1);
        // Number and currency styles carry the map back; others go the way
        // of three sections.
        if (kind != KindPercentage && kind != KindDate && kind != KindTime) {
            WriteNumberStyle(w, id, sections[0], 0, 0);
            WriteNumberStyle(w, id, sections[1], -1, 1);
            ClearFormatSections(sections);
            return;
        }
    }
    if (count == 1) {
        WriteNumberStyle(w, id, sections[0], -1, 0);
        ClearFormatSections(sections);
        return;
    }
    // Two sections arrive here when the second is a percentage, date or time, as in "0%;-0%". A
    // fourth section is for text and is written into the text style itself, so the numbered parts
    // stop at three.
    i32 subsidiary = count < 3 ? count : 3;
    for (i32 k = 0; k < subsidiary; ++k) WriteNumberStyle(w, id, sections[k], k, 0);
    PartWriteAscii(z, "<number:text-style");
    WriteStyleName(z, id, -1);
    PartWriteAscii(z, ">");
    if (count == 4) {
        WriteSectionColour(w, sections[3]);
        const char16_t* t = sections[3].text != nullptr ? sections[3].text : u"";
        for (i32 i = 0; t[i] != 0; ++i) {
            if (t[i] == u'"') {
                i32 j = i + 1;
                while (t[j] != 0 && t[j] != u'"') ++j;
                WriteLiteral(z, t + i + 1, j - i - 1);
                // The loop's own step then passes the closing quote. Without a closing quote j is
                // the terminator, and j - 1 makes that step land on it instead of beyond the end
                // of the text.
                i = t[j] != 0 ? j : j - 1;
            } else if (t[i] == u'@') {
                PartWriteAscii(z, "<number:text-content/>");
            }
        }
    } else {
        // Without a text section, text shows as it is.
        PartWriteAscii(z, "<number:text-content/>");
    }
    // Indexed by section: positive, negative, zero. The comparison signs are escaped here because
    // PartWriteAscii is given finished markup.
    static const char* const kConditions[] = {"value()&gt;0", "value()&lt;0", "value()=0"};
    for (i32 k = 0; k < subsidiary; ++k) {
        PartWriteAscii(z, "<style:map style:condition=\"");
        // With two sections the first covers zero as well.
        PartWriteAscii(z, count == 2 && k == 0 ? "value()&gt;=0" : kConditions[k]);
        PartWriteAscii(z, "\" style:apply-style-name=\"N");
        PartWriteInt(z, i32(id));
        PartWriteAscii(z, "P");
        PartWriteInt(z, k);
        PartWriteAscii(z, "\"/>");
    }
    PartWriteAscii(z, "</number:text-style>");
    ClearFormatSections(sections);
}

void WriteOfficeStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    const Workbook* book = w->wb;
    PartWriteAscii(z, "<office:styles><number:number-style style:name=\"N0\"><number:number "
                      "number:min-integer-digits=\"1\"/></number:number-style>");
    // Entry 0 is passed over and so is id 0 below, since N0 has just been written by hand and a
    // style name must not occur twice.
    for (i32 i = 1; i < book->numberFormats.count; ++i) {
        const NumberFormat* f = book->numberFormats.data[i];
        if (f->id == 0 || !FormatInUse(book, f->id)) continue;
        WriteNumberFormat(w, f->id, f->text != nullptr ? f->text : u"General");
    }
    // The look of a cell without a style of its own: format 0's alignment
    // and font, which a file's "Default" style may have given it.
    const CellFormat* base = book->cellFormats.count > 0 ? book->cellFormats.data[0] : nullptr;
    // Without cell formats the value is 2, which the mapping below turns into "automatic", as it
    // does for everything but 0 and 1.
    const u32 vertical = base != nullptr ? base->verticalAlign : 2;
    PartWriteAscii(z, "<style:style style:name=\"Default\" style:family=\"table-cell\"><style:table-cell-properties");
    PartWriteAttr(z, "style:vertical-align", vertical == 0 ? "top" : vertical == 1 ? "middle" : "automatic");
    // The table-cell-properties tag is still open here, so the protection can join it; a null
    // result leaves the attribute out.
    if (const char* protect = base != nullptr ? OdsCellProtectText(base) : nullptr)
        PartWriteAttr(z, "style:cell-protect", protect);
    PartWriteAscii(z, " fo:background-color=\"transparent\"/>");
    OdsWriteTextProperties(w, base != nullptr ? i32(base->font) : 0);
    PartWriteAscii(z, "</style:style>");
    OdsWriteRuleStyles(w);
    PartWriteAscii(z, "<draw:marker draw:name=\"ah1\" svg:viewBox=\"0 0 20 30\" "
                      "svg:d=\"m10 0-10 30h20z\"/></office:styles>");
}

void WritePageLayouts(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<office:automatic-styles>");
    // Counts from 1 for the name pm<n>, while the sheet is at n - 1. WriteMasterPages refers to
    // these names by the same count, so both loops must cover the same sheets in the same order.
    for (i32 n = 1; n <= w->wb->sheets.count; ++n) {
        const SheetPageSetup* p = &w->wb->sheets.data[n - 1]->pageSetup;
        PartWriteAscii(z, "<style:page-layout style:name=\"pm");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\">");
        OdsWritePageLayout(z, p);
        PartWriteAscii(z, "</style:page-layout>");
    }
    // The text of headers and footers, which has no colour of its own: a
    // peer would take the default cell style's for it, and show that
    // otherwise than the cells do.
    PartWriteAscii(z, "<style:style style:name=\"");
    PartWriteAscii(z, OdsHeaderTextStyle);
    PartWriteAscii(z, "\" style:family=\"text\"><style:text-properties fo:color=\"#000000\"/></style:style>");
    PartWriteAscii(z, "</office:automatic-styles>");
}

void WriteMasterPages(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<office:master-styles>");
    for (i32 n = 1; n <= w->wb->sheets.count; ++n) {
        PartWriteAscii(z, "<style:master-page style:name=\"mp");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\" style:page-layout-name=\"pm");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\">");
        const SheetPageSetup* page = &w->wb->sheets.data[n - 1]->pageSetup;
        // The four elements stand in the order the schema requires: header, left header, footer,
        // left footer.
        OdsWriteHeaderFooter(z, "style:header", page->header);
        PartWriteAscii(z, "<style:header-left style:display=\"false\"/>");
        OdsWriteHeaderFooter(z, "style:footer", page->footer);
        PartWriteAscii(z, "<style:footer-left style:display=\"false\"/></style:master-page>");
    }
    PartWriteAscii(z, "</office:master-styles>");
}

} // namespace

void OdsWriteFontFaces(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<office:font-face-decls>");
    const FontArray* fonts = &w->wb->fonts;
    for (i32 i = 0; i < fonts->count; ++i) {
        const char16_t* face = fonts->data[i]->faceName;
        if (face == nullptr || face[0] == 0) continue;
        i32 seen = 0;
        // A face is skipped when an earlier font has the same name in any case, so Arial and arial
        // give one declaration, in the spelling met first. Names that are null or empty were
        // passed over above.
        for (i32 k = 0; k < i && !seen; ++k)
            seen = fonts->data[k]->faceName != nullptr && _wcsicmp(fonts->data[k]->faceName, face) == 0;
        if (seen) continue;
        PartWriteAscii(z, "<style:font-face");
        PartWriteAttrText(z, "style:name", face);
        PartWriteAttrText(z, "svg:font-family", face);
        PartWriteAscii(z, "/>");
    }
    PartWriteAscii(z, "</office:font-face-decls>");
}

void OdsWriteStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    // Opens the part that the writers below fill through the same ZipWriter; ZipEndPart must close
    // it before another part begins.
    ZipBeginXmlPart(z, u"styles.xml", 8);
    PartWriteAscii(z, "<office:document-styles");
    // The namespaces are declared on the root element, so the prefixes the writers below use are
    // bound throughout the part.
    for (const Namespace& ns : kStylesNamespaces) PartWriteAttr(z, ns.prefix, ns.uri);
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, ">");
    OdsWriteFontFaces(w);
    WriteOfficeStyles(w);
    WritePageLayouts(w);
    WriteMasterPages(w);
    PartWriteAscii(z, "</office:document-styles>");
    ZipEndPart(z);
}
