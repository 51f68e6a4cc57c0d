// Complex numbers given as texts (COMPLEX and IMABS to IMTAN), unit
// conversion, DELTA and GESTEP.
#include "functions/complex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/locale.h"
#include "foundation/numcompare.h"
#include "formula/valuewalk.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/lexer_number.h"
#include "model/sheetgrid.h"
#include "platform/wcrt.h"

// ---- Complex texts ----

namespace {

// Reads and writes complex numbers kept as texts, does the arithmetic of the IM functions on them,
// converts units, and compares numbers for DELTA and GESTEP. Most one-argument IM functions go
// through Unary, which coerces the argument to text, parses it with ParseComplex and hands both
// parts and the suffix to a lambda that writes the result. IMSUM and IMPRODUCT share Accumulate,
// which folds arguments place by place and leaves an array's repeated last row to FoldTailRow.
// CONVERT searches a sorted table that the first lookup builds from the unit definitions and later
// lookups share.
struct ComplexReader {
    const char16_t* t;
    i32 len, pos;

    // Gives 0 past the end. No digit, sign, decimal or suffix test accepts 0, so the readers can
    // look at the next character without checking the length first.
    char16_t At() const { return pos < len ? t[pos] : 0; }
    i32 AtEnd() const { return pos >= len; }
    void SkipBlanks() {
        while (pos < len && (t[pos] == u' ' || t[pos] == 0x3000)) ++pos;
    }
    // Takes ASCII and full-width digits and returns their value, or -1 for another character, so
    // that a result of 0 still means a digit.
    static i32 Digit(char16_t c) {
        if (c >= u'0' && c <= u'9') return c - u'0';
        if (c >= 0xFF10 && c <= 0xFF19) return c - 0xFF10;
        return -1;
    }
    // The separator follows the locale, together with its full-width form. With a decimal comma,
    // 1.5 stops at the point and the whole text is refused.
    i32 IsDecimal(char16_t c) const {
        return c == DecimalSeparator || (DecimalSeparator == u'.' && c == 0xFF0E) ||
               (DecimalSeparator == u',' && c == 0xFF0C);
    }
    // Returns 1, -1, or 0 for no sign, so the result serves both as a test and as the factor for
    // the number that follows. Full-width plus and minus count, and 0x30FC is read as a minus too.
    static i32 SignOf(char16_t c) {
        if (c == u'+' || c == 0xFF0B) return 1;
        if (c == u'-' || c == 0xFF0D || c == 0x30FC) return -1;
        return 0;
    }
    // Lower case only: 3I is not a complex number here.
    static i32 IsSuffix(char16_t c) { return c == u'i' || c == u'j'; }

    // A number without sign; 0 when none is there.
    i32 Number(double* x) {
        // Gathers into v and stores it through x at the end, so a failed read leaves the caller's
        // number alone.
        double v = 0;
        if (Digit(At()) >= 0) {
            while (Digit(At()) >= 0) v = v * 10 + Digit(t[pos++]);
            // Digits after the separator are optional when some stood before it: "5." reads as 5.
            if (IsDecimal(At())) {
                ++pos;
                Fraction(&v);
            }
        } else if (IsDecimal(At())) {
            ++pos;
            // Without digits in front, at least one must follow: ".5" is 0.5 but "." alone is
            // refused.
            if (Digit(At()) < 0) return 0;
            Fraction(&v);
        } else {
            return 0;
        }
        *x = v;
        return 1;
    }
    // Adds each digit divided by its own power of ten: for "25" after the separator, 2/10 and then
    // 5/100 make 0.25. No digits leave the number unchanged.
    void Fraction(double* v) {
        double scale = 1;
        while (Digit(At()) >= 0) {
            scale *= 10;
            *v += Digit(t[pos++]) / scale;
        }
    }
    // An optional exponent after a number; 0 when one begins but is bad.
    i32 Exponent(double* x) {
        // A missing exponent is success and keeps the number. Blanks may stand after the E and
        // after the sign, so "1E - 3" is 0.001.
        if (At() != u'E' && At() != u'e') return 1;
        ++pos;
        SkipBlanks();
        i32 sign = SignOf(At());
        if (sign != 0)
            ++pos;
        else
            sign = 1;
        SkipBlanks();
        // An E without digits spoils the whole text, so "2e" is refused instead of being read as
        // 2.
        if (Digit(At()) < 0) return 0;
        double e = 0;
        while (Digit(At()) >= 0) e = e * 10 + Digit(t[pos++]);
        *x *= std::pow(10.0, sign * e);
        return 1;
    }
    // The suffix with only blanks after it.
    i32 FinalSuffix(char16_t* suffix) {
        // The suffix is stored before the rest is checked, so the caller may use it only when this
        // returns 1.
        if (!IsSuffix(At())) return 0;
        *suffix = t[pos++];
        SkipBlanks();
        return AtEnd();
    }
};

} // namespace

// Accepts a real number (3), an imaginary one (4i, -j) or a real one followed by a signed
// imaginary one (3+4i, 3-i), with blanks between the pieces. Returns 0 for anything else. The two
// parts are written only on success, while the suffix may have been stored by a failed read.
i32 ParseComplex(const char16_t* text, double* re, double* im, char16_t* suffix) {
    // A null text gets length 0 and is refused below like one of blanks alone.
    ComplexReader r{text, text ? i32(wcslen(text)) : 0, 0};
    r.SkipBlanks();
    i32 sign = ComplexReader::SignOf(r.At());
    if (sign != 0)
        ++r.pos;
    else
        sign = 1;
    r.SkipBlanks();
    if (r.AtEnd()) return 0;
    // A suffix without digits means one unit: "-i" gives 0 and -1. It has to be tested before
    // Number, which refuses a text without a digit.
    if (ComplexReader::IsSuffix(r.At())) {
        if (!r.FinalSuffix(suffix)) return 0;
        *re = 0;
        *im = sign;
        return 1;
    }
    double x;
    if (!r.Number(&x)) return 0;
    // The sign can go in before the exponent, as that only multiplies: "-2E3" becomes -2 and then
    // -2000.
    x *= sign;
    r.SkipBlanks();
    if (!r.Exponent(&x)) return 0;
    r.SkipBlanks();
    // The first number turns out to be the imaginary part. Nothing may follow the suffix, so
    // "4i+3" is refused: the real part has to come first.
    if (ComplexReader::IsSuffix(r.At())) {
        if (!r.FinalSuffix(suffix)) return 0;
        *re = 0;
        *im = x;
        return 1;
    }
    // A text without an imaginary part reports suffix 0, which Combine later lets go with either i
    // or j.
    if (r.AtEnd()) {
        *re = x;
        *im = 0;
        *suffix = 0;
        return 1;
    }
    i32 sign2 = ComplexReader::SignOf(r.At());
    // A second part must open with a sign, so "3 4i" is no number.
    if (sign2 == 0) return 0;
    ++r.pos;
    r.SkipBlanks();
    if (r.AtEnd()) return 0;
    if (ComplexReader::IsSuffix(r.At())) {
        if (!r.FinalSuffix(suffix)) return 0;
        *re = x;
        *im = sign2;
        return 1;
    }
    double y;
    if (!r.Number(&y)) return 0;
    y *= sign2;
    r.SkipBlanks();
    // The second number has to end in a suffix. "3+4" is refused, not added up.
    if (r.AtEnd()) return 0;
    if (!r.Exponent(&y)) return 0;
    r.SkipBlanks();
    if (r.AtEnd()) return 0;
    if (!r.FinalSuffix(suffix)) return 0;
    *re = x;
    *im = y;
    return 1;
}

// Appends the shortest form: a part that is 0 is left out, and a factor of 1 before the suffix is
// too. 3 and -1 give "3-i", 0 and 1 give "i", and 0 and 0 give "0". Text already in out stays in
// front.
void FormatComplex(double re, double im, char16_t suffix, StrBuf* out) {
    if (re != 0) {
        StrBufAppend(out, NumberToText(re, 15));
        if (im == 0) return;
        if (im > 0)
            StrBufAppendChar(out, u'+');
        else {
            // The sign is written by hand and im made positive, so the test for 1 below also
            // catches -1.
            StrBufAppendChar(out, u'-');
            im = -im;
        }
    } else {
        if (im == 0) {
            StrBufAppendChar(out, u'0');
            return;
        }
        if (im < 0) {
            StrBufAppendChar(out, u'-');
            im = -im;
        }
    }
    if (im != 1) StrBufAppend(out, NumberToText(im, 15));
    // A calculation may yield an imaginary part from a text that had no suffix; i is then used, as
    // in IMSQRT of "-4", which gives "2i".
    StrBufAppendChar(out, suffix ? suffix : u'i');
}

// The text is handed to result before the buffer is cleared, since StrBufCStr points to the
// buffer's contents.
void SetComplexResult(double re, double im, char16_t suffix, CellValue* result) {
    StrBuf b{};
    FormatComplex(re, im, suffix, &b);
    SetString(result, StrBufCStr(&b));
    StrBufClear(&b, 1);
}

// Numbers come in and a text goes out. An omitted third argument leaves the suffix 0, which
// FormatComplex writes as i.
void FnCOMPLEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double re, im;
    if (argc < 2) return SetErrValue(result);
    if (!NumberArgument(args, 0, result, ctx, &re) || !NumberArgument(args, 1, result, ctx, &im)) return;
    char16_t suffix = 0;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (!TextArgument(args, 2, result, ctx)) return;
        const char16_t* s = args[2].text;
        // Exactly one character, lower-case i or j, is allowed; "I" and "ij" give #VALUE!. The
        // first character is tested before s[1] is read, so an empty text isn't read past its end.
        if (!(s[0] == u'i' || s[0] == u'j') || s[1] != 0) return SetErrValue(result);
        suffix = s[0];
    }
    SetComplexResult(re, im, suffix, result);
}

// ---- Units ----

namespace {

// One name that CONVERT understands, with its prefix already joined on. The name holds 15
// characters and the terminator.
struct UnitRow {
    char16_t name[16];
    i32 category;
    double factor;
};

// The number of rows the definitions below expand to. AddRow drops rows beyond this count plus 8
// without notice, so it must grow with the lists: one new name with decimal prefixes takes 22
// rows, the bare name and 21 prefixed ones.
constexpr i32 UnitRowCount = 1258;

struct Prefix {
    const char16_t* name;
    double value;
};

// Ten has two spellings, "da" and "e", so both dam and em stand for ten metres.
const Prefix DecimalPrefixes[21] = {
    {u"Y", 1e24}, {u"Z", 1e21}, {u"E", 1e18},  {u"P", 1e15},  {u"T", 1e12},  {u"G", 1e9},   {u"M", 1e6},
    {u"k", 1e3},  {u"h", 1e2},  {u"da", 1e1},  {u"e", 1e1},   {u"d", 1e-1},  {u"c", 1e-2},  {u"m", 1e-3},
    {u"u", 1e-6}, {u"n", 1e-9}, {u"p", 1e-12}, {u"f", 1e-15}, {u"a", 1e-18}, {u"z", 1e-21}, {u"y", 1e-24}};
// Powers of 1024, applied in addition to the decimal ones: kbyte is 1000 bytes and kibyte 1024.
const Prefix BinaryPrefixes[8] = {{u"ki", 1024.0},
                                  {u"Mi", 1048576.0},
                                  {u"Gi", 1073741824.0},
                                  {u"Ti", 1099511627776.0},
                                  {u"Pi", 1125899906842624.0},
                                  {u"Ei", 1152921504606846976.0},
                                  {u"Zi", 1180591620717411303424.0},
                                  {u"Yi", 1208925819614629174706176.0}};

// The prefixes a unit takes.
enum : u8 {
    UnitPrefixNone = 0,
    UnitPrefixDecimal = 1,
    UnitPrefixDecimalBinary = 2,
    UnitPrefixDecimalButDeci = 3, // decimal without d (deci)
};

// A compact definition that BuildUnitTable expands to one row for each name and prefix. Factors
// within a category must share one base unit, as CONVERT divides one by the other.
struct UnitDef {
    const char16_t* names; // names separated by '|'
    double factor;
    u8 prefixes;           // one of the kinds above
    u8 prefixOnly;         // only the prefixed rows (the unprefixed name is listed apart)
    double prefixedFactor; // when not 0, the factor the prefixed rows use
};

struct CategoryDefs {
    i32 category;
    const UnitDef* defs;
    i32 count;
};

// Factors in grams. The name u appears twice because its bare and its prefixed rows use slightly
// different factors; the second entry is prefixOnly, so the bare name is listed once.
const UnitDef MassUnits[] = {
    {u"lbm", 453.59237, UnitPrefixNone, 0, 0},
    {u"ozm", 28.34951521, UnitPrefixNone, 0, 0},
    {u"grain", 0.06479891, UnitPrefixNone, 0, 0},
    {u"stone", 6350.29318, UnitPrefixNone, 0, 0},
    {u"ton", 907184.74, UnitPrefixNone, 0, 0},
    {u"cwt|shweight", 45359.237, UnitPrefixNone, 0, 0},
    {u"lcwt|hweight|uk_cwt", 50802.34544, UnitPrefixNone, 0, 0},
    {u"LTON|brton|uk_ton", 1016046.9088, UnitPrefixNone, 0, 0},
    {u"sg", 14593.9029372064, UnitPrefixNone, 0, 0},
    {u"u", 1.66053e-24, UnitPrefixNone, 0, 0},
    {u"g", 1, UnitPrefixDecimal, 0, 0},
    {u"u", 1.66053904e-24, UnitPrefixDecimal, 1, 0},
};
// Factors in metres. Names differ by case: Pica is 1/72 of an inch and pica 1/6, so lookups must
// stay case-sensitive.
const UnitDef DistanceUnits[] = {
    {u"in", 0.0254, UnitPrefixNone, 0, 0},
    {u"ft", 0.3048, UnitPrefixNone, 0, 0},
    {u"yd", 0.9144, UnitPrefixNone, 0, 0},
    {u"mi", 1609.344, UnitPrefixNone, 0, 0},
    {u"survey_mi", 1609.34721869444, UnitPrefixNone, 0, 0},
    {u"Nmi", 1852, UnitPrefixNone, 0, 0},
    {u"ell", 1.143, UnitPrefixNone, 0, 0},
    {u"Pica|Picapt", 0.000352777777777778, UnitPrefixNone, 0, 0},
    {u"pica", 0.00423333333333333, UnitPrefixNone, 0, 0},
    {u"m", 1, UnitPrefixDecimal, 0, 0},
    {u"ang", 1e-10, UnitPrefixDecimal, 0, 0},
    {u"ly", 9460730472580800, UnitPrefixDecimal, 0, 0},
    {u"parsec|pc", 3.08567758128155e16, UnitPrefixDecimal, 0, 0},
};
// Factors in seconds. The year is 365.25 days of 86400 seconds, 31557600.
const UnitDef TimeUnits[] = {
    {u"min|mn", 60, UnitPrefixNone, 0, 0},   {u"hr", 3600, UnitPrefixNone, 0, 0},
    {u"d|day", 86400, UnitPrefixNone, 0, 0}, {u"yr", 31557600, UnitPrefixNone, 0, 0},
    {u"s|sec", 1, UnitPrefixDecimal, 0, 0},
};
const UnitDef PressureUnits[] = {
    {u"Torr", 133.322368421053, UnitPrefixNone, 0, 0},
    {u"psi", 6894.75729316836, UnitPrefixNone, 0, 0},
    {u"Pa|p", 1, UnitPrefixDecimal, 0, 0},
    {u"atm|at", 101325, UnitPrefixDecimal, 0, 0},
    {u"mmHg", 133.322, UnitPrefixDecimal, 0, 0},
};
const UnitDef ForceUnits[] = {
    {u"lbf", 4.4482216152605, UnitPrefixNone, 0, 0},
    {u"N", 1, UnitPrefixDecimal, 0, 0},
    {u"dyn|dy", 1e-5, UnitPrefixDecimal, 0, 0},
    {u"pond", 0.00980665, UnitPrefixDecimal, 0, 0},
};
// Factors in joules. The names c and cal are two different calories, 4.184 and 4.1868.
const UnitDef EnergyUnits[] = {
    {u"HPh|hh", 2684519.53769617, UnitPrefixNone, 0, 0},
    {u"BTU|btu", 1055.05585262, UnitPrefixNone, 0, 0},
    {u"flb", 1.3558179483314, UnitPrefixNone, 0, 0},
    {u"J", 1, UnitPrefixDecimal, 0, 0},
    {u"e", 1e-7, UnitPrefixDecimal, 0, 0},
    {u"c", 4.184, UnitPrefixDecimal, 0, 0},
    {u"cal", 4.1868, UnitPrefixDecimal, 0, 0},
    {u"eV", 1.602176487e-19, UnitPrefixDecimal, 0, 0},
    {u"ev", 1.602176487e-19, UnitPrefixDecimal, 1, 0},
    {u"Wh|wh", 3600, UnitPrefixDecimal, 0, 0},
};
// Factors in HP, so the watt is the small number here.
const UnitDef PowerUnits[] = {
    {u"HP|h", 1, UnitPrefixNone, 0, 0},
    {u"PS", 0.986320070619531, UnitPrefixNone, 0, 0},
    {u"W|w", 0.00134102208959503, UnitPrefixDecimal, 0, 0},
};
const UnitDef MagnetismUnits[] = {{u"T", 1, UnitPrefixDecimal, 0, 0}, {u"ga", 1e-4, UnitPrefixDecimal, 0, 0}};
// The factors give the size of one degree in kelvins. The shifted zero points come from
// TemperatureOffset.
const UnitDef TemperatureUnits[] = {
    {u"C|cel", 1, UnitPrefixNone, 0, 0},      {u"F|fah", 5.0 / 9, UnitPrefixNone, 0, 0},
    {u"Rank", 5.0 / 9, UnitPrefixNone, 0, 0}, {u"Reau", 1.25, UnitPrefixNone, 0, 0},
    {u"K|kel", 1, UnitPrefixDecimal, 0, 0},
};
// Factors in teaspoons: a gallon is 768 of them, and a litre about 202.88.
const UnitDef VolumeUnits[] = {
    {u"tsp", 1, UnitPrefixNone, 0, 0},
    {u"tspm", 1.01442068105529, UnitPrefixNone, 0, 0},
    {u"tbs", 3, UnitPrefixNone, 0, 0},
    {u"oz", 6, UnitPrefixNone, 0, 0},
    {u"cup", 48, UnitPrefixNone, 0, 0},
    {u"pt|us_pt", 96, UnitPrefixNone, 0, 0},
    {u"qt", 192, UnitPrefixNone, 0, 0},
    {u"gal", 768, UnitPrefixNone, 0, 0},
    {u"uk_qt", 230.582385696932, UnitPrefixNone, 0, 0},
    {u"uk_gal", 922.329542787729, UnitPrefixNone, 0, 0},
    {u"barrel", 32256, UnitPrefixNone, 0, 0},
    {u"bushel", 7149.44831168831, UnitPrefixNone, 0, 0},
    {u"in3|in^3", 3.32467532467532, UnitPrefixNone, 0, 0},
    {u"ft3|ft^3", 5745.03896103896, UnitPrefixNone, 0, 0},
    {u"yd3|yd^3", 155116.051948052, UnitPrefixNone, 0, 0},
    {u"mi3|mi^3", 845657969225143, UnitPrefixNone, 0, 0},
    {u"Nmi3|Nmi^3", 1288757000325330, UnitPrefixNone, 0, 0},
    {u"ly3|ly^3", 1.71799581007225e53, UnitPrefixNone, 0, 0},
    {u"Pica3|Pica^3|Picapt3|Picapt^3", 8.90741631482372e-06, UnitPrefixNone, 0, 0},
    {u"GRT|regton", 574503.896103896, UnitPrefixNone, 0, 0},
    {u"MTON", 229801.558441558, UnitPrefixNone, 0, 0},
    {u"l|L|lt", 202.884136211058, UnitPrefixDecimal, 0, 0},
    {u"uk_pt", 115.291192848466, UnitPrefixDecimal, 0, 0},
    {u"ang3|ang^3", 2.02884136211058e-25, UnitPrefixDecimal, 0, 0},
    {u"m3|m^3", 202884.136211058, UnitPrefixDecimalButDeci, 0, 0},
};
const UnitDef AreaUnits[] = {
    {u"ha", 10000, UnitPrefixNone, 0, 0},
    {u"in2|in^2", 0.00064516, UnitPrefixNone, 0, 0},
    {u"ft2|ft^2", 0.09290304, UnitPrefixNone, 0, 0},
    {u"yd2|yd^2", 0.83612736, UnitPrefixNone, 0, 0},
    {u"mi2|mi^2", 2589988.110336, UnitPrefixNone, 0, 0},
    {u"Nmi2|Nmi^2", 3429904, UnitPrefixNone, 0, 0},
    {u"ly2|ly^2", 8.95054210748189e31, UnitPrefixNone, 0, 0},
    {u"Pica2|Pica^2|Picapt2|Picapt^2", 1.24452160493827e-07, UnitPrefixNone, 0, 0},
    {u"uk_acre", 4046.8564224, UnitPrefixNone, 0, 0},
    {u"us_acre", 4046.87260987425, UnitPrefixNone, 0, 0},
    {u"Morgen", 2500, UnitPrefixNone, 0, 0},
    {u"m2|m^2", 1, UnitPrefixDecimal, 0, 0},
    {u"ang2|ang^2", 1e-20, UnitPrefixDecimal, 0, 0},
    {u"ar", 100, UnitPrefixDecimal, 0, 0},
};
// Factors in bits, the one category that takes the binary prefixes.
const UnitDef InformationUnits[] = {{u"bit", 1, UnitPrefixDecimalBinary, 0, 0},
                                    {u"byte", 8, UnitPrefixDecimalBinary, 0, 0}};
// Factors in metres per second, so m/h is 1/3600.
const UnitDef SpeedUnits[] = {
    {u"kn", 0.514444444444444, UnitPrefixNone, 0, 0}, {u"admkn", 0.514773333333333, UnitPrefixNone, 0, 0},
    {u"m/s|m/sec", 1, UnitPrefixDecimal, 0, 0},       {u"m/h|m/hr", 0.000277777777777778, UnitPrefixDecimal, 0, 0},
    {u"mph", 0.44704, UnitPrefixDecimal, 0, 0},
};

// The length comes from sizeof, so list must be a real array and not a pointer. A unit added to a
// list is then counted by itself.
#define GM_DEFS(cat, list)                                                                                             \
    { cat, list, i32(sizeof(list) / sizeof(list[0])) }
// The category numbers must stay within 0 to 12, the range FnCONVERT tries. A new category needs
// that loop extended as well.
const CategoryDefs AllUnits[] = {
    GM_DEFS(0, MassUnits),        GM_DEFS(1, DistanceUnits), GM_DEFS(2, TimeUnits),  GM_DEFS(3, PressureUnits),
    GM_DEFS(4, ForceUnits),       GM_DEFS(5, EnergyUnits),   GM_DEFS(6, PowerUnits), GM_DEFS(7, MagnetismUnits),
    GM_DEFS(8, TemperatureUnits), GM_DEFS(9, VolumeUnits),   GM_DEFS(10, AreaUnits), GM_DEFS(11, InformationUnits),
    GM_DEFS(12, SpeedUnits),
};
#undef GM_DEFS

struct UnitTable {
    UnitRow rows[UnitRowCount + 8];
    i32 count;
};

// Joins prefix and name into the next free row. The length is passed because a name inside a '|'
// list has no terminator of its own. A joined name beyond 15 characters is cut.
void AddRow(UnitTable* t, i32 category, const char16_t* prefix, const char16_t* name, i32 nameLength, double factor) {
    if (t->count >= UnitRowCount + 8) return;
    UnitRow* r = &t->rows[t->count++];
    i32 n = 0;
    for (const char16_t* p = prefix; *p && n < 15; ++p) r->name[n++] = *p;
    for (i32 i = 0; i < nameLength && n < 15; ++i) r->name[n++] = name[i];
    r->name[n] = 0;
    r->category = category;
    r->factor = factor;
}

// The power a prefix is raised to: squared and cubic units end in 2 or 3.
i32 PrefixPower(const char16_t* name, i32 length) {
    // Looks at the last character alone, so m2 and m^2 both give 2 and m/s gives 1. The length
    // must be at least 1, so a names list may not hold an empty entry.
    char16_t last = name[length - 1];
    return last == u'2' ? 2 : last == u'3' ? 3 : 1;
}

// Expands the definitions into a static table, so the returned pointer stays valid. It refills
// that same table when called, which is why the code goes through Units.
UnitTable* BuildUnitTable() {
    static UnitTable table;
    table.count = 0;
    for (const CategoryDefs& c : AllUnits)
        for (i32 d = 0; d < c.count; ++d) {
            const UnitDef& u = c.defs[d];
            const char16_t* start = u.names;
            while (*start) {
                const char16_t* end = start;
                while (*end && *end != u'|') ++end;
                i32 len = i32(end - start);
                if (!u.prefixOnly) AddRow(&table, c.category, u"", start, len, u.factor);
                if (u.prefixes != UnitPrefixNone) {
                    double base = u.prefixedFactor != 0 ? u.prefixedFactor : u.factor;
                    i32 power = PrefixPower(start, len);
                    for (const Prefix& p : DecimalPrefixes) {
                        if (u.prefixes == UnitPrefixDecimalButDeci && p.name[0] == u'd' && p.name[1] == 0) continue;
                        // The prefix belongs to the length, not to the square or cube: km2 is 1000
                        // to the power of 2, or 1000000 square metres.
                        AddRow(&table, c.category, p.name, start, len, std::pow(p.value, power) * base);
                    }
                    if (u.prefixes == UnitPrefixDecimalBinary)
                        for (const Prefix& p : BinaryPrefixes)
                            AddRow(&table, c.category, p.name, start, len, p.value * base);
                }
                // Steps over the '|' to the next name, or stays on the terminator, which ends the
                // loop.
                start = *end ? end + 1 : end;
            }
        }
    // Category first, then the name by character code. FindUnit compares in the same way, and its
    // binary search would miss rows if the two orders differed.
    std::stable_sort(table.rows, table.rows + table.count, [](const UnitRow& a, const UnitRow& b) {
        if (a.category != b.category) return a.category < b.category;
        return wcscmp(a.name, b.name) < 0;
    });
    return &table;
}

// The static initializer runs once, on the first call, so the building and sorting are paid for a
// single time.
const UnitTable* Units() {
    static const UnitTable* table = BuildUnitTable();
    return table;
}

// Absolute zero in the unit's own degrees, -459.67 for Fahrenheit. A unit that isn't listed gets
// 0, which makes it a plain factor in CONVERT; kelvin and Rank start at absolute zero anyway.
double TemperatureOffset(const char16_t* name) {
    if (wcscmp(name, u"C") == 0 || wcscmp(name, u"cel") == 0) return -273.15;
    if (wcscmp(name, u"F") == 0 || wcscmp(name, u"fah") == 0) return -459.67;
    if (wcscmp(name, u"Reau") == 0) return -218.52;
    return 0;
}

} // namespace

i32 UnitTableCount() { return Units()->count; }

// Binary search on category and name together, case-sensitive. Returns the row's index, or -1.
i32 FindUnit(i32 category, const char16_t* name) {
    const UnitTable* t = Units();
    i32 lo = 0, hi = t->count - 1;
    while (lo <= hi) {
        i32 mid = (lo + hi) / 2;
        const UnitRow& r = t->rows[mid];
        i32 c = r.category != category ? (r.category < category ? -1 : 1) : wcscmp(r.name, name);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// Leaves factor and offset untouched when the unit isn't in this category, so callers must test
// the result before they read them.
i32 LookupUnit(i32 category, const char16_t* name, double* factor, double* offset) {
    i32 i = FindUnit(category, name);
    if (i < 0) return 0;
    *factor = Units()->rows[i].factor;
    *offset = TemperatureOffset(name);
    return 1;
}

// Finds the category that knows both units and converts through its base unit. Units from
// different categories, such as "m" and "g", find no common one and end in #N/A.
void FnCONVERT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x) || !TextArgument(args, 1, result, ctx) ||
        !TextArgument(args, 2, result, ctx))
        return;
    for (i32 c = 0; c <= 12; ++c) {
        double ff, fo, tf, to;
        // Subtracting the offset measures from absolute zero, the factors rescale, and the
        // target's offset moves back. For 68 from F to C that is (68 + 459.67) * 5/9 - 273.15 =
        // 20.
        if (LookupUnit(c, args[1].text, &ff, &fo) && LookupUnit(c, args[2].text, &tf, &to))
            return SetNumber(result, ((x - fo) / tf) * ff + to);
    }
    SetErrNA(result);
}

// An omitted second number counts as 0. The comparison is ApproxEqual, so the two needn't match to
// the last bit.
void FnDELTA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double a, b;
    if (!NumberArgument(args, 0, result, ctx, &a) || !OptionalNumberArgument({args, argc, result, ctx}, 1, 0, &b))
        return;
    SetNumber(result, ApproxEqual(a, b) ? 1 : 0);
}

// Unlike DELTA this compares exactly, and the step itself counts as reached: equal numbers give 1.
// An omitted step is 0.
void FnGESTEP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double a, b;
    if (!NumberArgument(args, 0, result, ctx, &a) || !OptionalNumberArgument({args, argc, result, ctx}, 1, 0, &b))
        return;
    SetNumber(result, a >= b ? 1 : 0);
}

// ---- Complex arithmetic ----

namespace {

struct Complex {
    double re = 0;
    double im = 0;
    // i or j as the text had it, or 0 when the text was a plain real number.
    char16_t suffix = 0;
};

// Converts the argument to a text and parses it; the error lands in result.
i32 ReadComplex(CellValue* v, const EvalContext* ctx, CellValue* result) {
    // An error stays an error here rather than becoming its literal text.
    if (v->tag == ValArea || v->tag == ValRefList) DerefToValueOrArray(v, ctx);
    if (v->tag == ValError) {
        CopyValue(result, v);
        return 0;
    }
    if (v->tag == ValEmpty) SetString(v, u"");
    CoerceValue(v, ValString, ctx);
    // A value that couldn't be made a text is reported as it now stands, so whatever the coercion
    // left in v becomes the answer.
    if (v->tag != ValString) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

// Expects v to hold a text already, as after ReadComplex or a tag test. A text that is no complex
// number gives #NUM!.
i32 ParseArg(CellValue* v, CellValue* result, Complex* z) {
    if (!ParseComplex(v->text, &z->re, &z->im, &z->suffix)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

i32 ReadOne(CellValue* args, const EvalContext* ctx, CellValue* result, Complex* z) {
    return ReadComplex(&args[0], ctx, result) && ParseArg(&args[0], result, z);
}

// Turns an infinity or NaN into #NUM!, so an overflow in the calculation doesn't reach the cell as
// a number.
void SetFiniteNumber(CellValue* result, double x) {
    if (!std::isfinite(x)) return SetErrNum(result);
    SetNumber(result, x);
}

// The axes are answered directly. With y 0 and x negative the angle is pi even when y is a
// negative zero, as "-1-0i" yields, where atan2 would give -pi. Both being 0 has no angle, so the
// callers handle that case first.
double SafeAtan2(double y, double x) {
    if (x == 0) return y > 0 ? M_PI / 2 : -M_PI / 2;
    if (y == 0) return x > 0 ? 0.0 : M_PI;
    return std::atan2(y, x);
}

void SetZ(CellValue* result, double re, double im, char16_t suffix) { SetComplexResult(re, im, suffix, result); }

// The one-argument functions that map z to a complex value.
template <class F> void Unary(CellValue* args, CellValue* result, const EvalContext* ctx, F f) {
    Complex z;
    if (!ReadOne(args, ctx, result, &z)) return;
    // Runs only after a successful read, so f must set the result on every path of its own.
    f(z.re, z.im, z.suffix);
}

// Keeps one suffix through a calculation. The first i or j seen is stored, a 0 agrees with both,
// and 0 is returned when i meets j.
i32 Combine(char16_t* running, char16_t s) {
    if (s == 0) return 1;
    if (*running == 0) {
        *running = s;
        return 1;
    }
    return *running == s;
}

// Replaces a reference or text argument by the array of its values, one
// sheet and one area only; clip cuts an area to its sheet's last used row.
i32 ArgumentToArray(CellValue* v, const EvalContext* ctx, CellValue* result, bool clip) {
    // Returns 1 without checking the outcome; Accumulate tests afterwards whether the value really
    // is an array.
    if (v->tag == ValString) {
        CoerceValue(v, ValArray, ctx);
        return 1;
    }
    i32 book = ctx->workbook, sheet = ctx->sheet;
    Area area{};
    if (v->tag == ValArea) {
        area = *v->area;
    } else {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        // Several areas, or a span over more than one sheet, give #VALUE!, while a reference that
        // can't be resolved gave #REF! above.
        if (v->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        book = span.book;
        sheet = span.firstSheet;
        area = *v->refs->areas.data[0];
    }
    NormalizeArea(&area);
    // A sheet without a cell grid (a chart sheet) holds no numbers.
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) {
        SetErrValue(result);
        return 0;
    }
    // Spares a sum the empty rows below the data, as in a whole column. If nothing is left the
    // value becomes empty, and the caller skips it.
    if (clip) {
        i32 rows[2] = {area.firstRow, area.lastRow};
        ClipSpanToLastUsedRow(g, rows);
        area.lastRow = rows[1];
        if (area.lastRow < area.firstRow) {
            ClearValue(v);
            return 1;
        }
    }
    AreaToArray(v, book, sheet, &area);
    return 1;
}

// IMSUM's or IMPRODUCT's sum or product so far.
struct ComplexFold {
    double re, im;
    char16_t suffix;
    // seen tells that at least one number went in; without it the answer is #N/A, not 0 or 1.
    bool seen, product;
};

// One place of the tail's row: a number (an empty place of a product is
// 0), or a complex number from a text.
struct TailPart {
    double re, im;
    // Kept apart from the value because a text in a product needs the full complex multiplication,
    // while a number just scales both parts.
    bool text;
};

// One place folded into f, as Accumulate folds it.
void FoldPart(ComplexFold* f, const TailPart& z) {
    if (z.text && f->product) {
        // The new real part waits in x because the next line still needs the old one. 1+2i times
        // 3+4i gives 3 - 8 = -5, and then 6 + 4 = 10.
        const double x = z.re * f->re - z.im * f->im;
        f->im = z.re * f->im + z.im * f->re;
        f->re = x;
    } else if (z.text) {
        f->re += z.re;
        f->im += z.im;
    } else if (f->product) {
        f->re *= z.re;
        f->im *= z.re;
    } else {
        f->re += z.re;
    }
}

// The tail's row of m folded into f once for every row of the tail, as
// place by place: a sum, or a product of numbers, is folded part by part
// (FoldTailRows); a product with complex numbers goes row by row until a
// row leaves it as it was or it comes back to where the tail began.  0 with
// the error in result (#NUM! for a walk past MaxTailWalk places).
i32 FoldTailRow(ComplexFold* f, ValueMatrix* m, CellValue* result) {
    std::vector<TailPart> row;
    bool texts = false;
    // Starts after the rows that are held in full. What follows is a single stored row that stands
    // for tailRows equal ones.
    for (i32 k = i32(ArrayHeldRows(m) * m->columns); k < m->elements.count; k++) {
        CellValue* e = m->elements.data[k];
        ++ArrayElementVisits;
        TailPart z{0, 0, false};
        if (e->tag == ValEmpty) {
            // An empty place adds nothing to a sum. In a product it goes on as the number 0 that z
            // was set to.
            if (!f->product) continue;
        } else if (e->tag == ValNumber) {
            z.re = e->number;
        } else if (e->tag == ValString) {
            Complex c;
            if (!ParseArg(e, result, &c)) return 0;
            if (!Combine(&f->suffix, c.suffix)) {
                SetErrValue(result);
                return 0;
            }
            z = {c.re, c.im, true};
            texts = true;
        } else if (e->tag == ValError) {
            CopyValue(result, e);
            return 0;
        } else {
            SetErrValue(result);
            return 0;
        }
        row.push_back(z);
        f->seen = true;
    }
    // Happens when a sum's row held empty places alone; f is then unchanged.
    if (row.empty()) return 1;
    const u64 rows = m->tailRows;
    if (!f->product || !texts) {
        // The real and the imaginary parts fold apart: a number of a sum
        // leaves the imaginary part alone, one of a product scales both.
        std::vector<double> re, im;
        for (const TailPart& z : row) {
            re.push_back(z.re);
            // A sum's imaginary part needs the text places only. In a product the real number
            // scales the imaginary part too, so it goes into both lists.
            if (f->product || z.text) im.push_back(f->product ? z.re : z.im);
        }
        const TailFold fold = f->product ? TailProduct : TailSum;
        i64 n = 0;
        // Each part is folded from its present value in f, and the same n is handed to both calls.
        // If either call fails the array is refused.
        if (FoldTailRows(fold, re.data(), i32(re.size()), rows, &f->re, &n) &&
            (im.empty() || FoldTailRows(fold, im.data(), i32(im.size()), rows, &f->im, &n)))
            return 1;
        RefuseArray(result);
        return 0;
    }
    // Compares bits, not values, so a NaN can equal itself and 0 differs from -0. Only an
    // identical state is sure to fold on identically.
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const double re0 = f->re, im0 = f->im;
    for (u64 r = 0; r < rows; ++r) {
        // Counts the places of this row before folding it, so the limit stops a long tail before
        // the work is done.
        if ((r + 1) * row.size() > MaxTailWalk) {
            RefuseArray(result);
            return 0;
        }
        const double reBefore = f->re, imBefore = f->im;
        for (const TailPart& z : row) FoldPart(f, z);
        ArrayElementVisits += row.size();
        // A row that changed nothing will change nothing again, so the remaining rows can be
        // skipped, as once a product has settled at 0.
        if (same(f->re, reBefore) && same(f->im, imBefore)) return 1;
        // Back where the tail began after r + 1 rows: the rest repeats.
        if (same(f->re, re0) && same(f->im, im0)) {
            // With the tail begun at i and a row holding "i", the start returns after 4 rows, so r
            // is 3. Of 10 rows 6 remain, and 6 % 4 = 2 more turn i into -1 and then -i.
            for (u64 j = (rows - r - 1) % (r + 1); j > 0; --j)
                for (const TailPart& z : row) FoldPart(f, z);
            return 1;
        }
    }
    return 1;
}

// Folds all arguments into one running value, from left to right. The first error met ends the
// call, be it an error value, a bad text (#NUM!) or i mixed with j (#VALUE!).
void Accumulate(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, bool product) {
    if (argc < 1) return SetErrNA(result);
    // Starts at the value that changes nothing: 1 for a product and 0 for a sum.
    double re = product ? 1 : 0, im = 0;
    char16_t suffix = 0;
    bool seen = false;
    auto number = [&](double x) {
        if (product) {
            re *= x;
            im *= x;
        } else {
            re += x;
        }
        seen = true;
    };
    for (i32 i = 0; i < argc; i++) {
        CellValue* v = &args[i];
        // An empty argument is skipped in a product too, unlike an empty place inside an array,
        // which multiplies by 0.
        if (v->tag == ValEmpty) continue;
        if (v->tag == ValNumber) {
            number(v->number);
            continue;
        }
        if (v->tag == ValError) return CopyValue(result, v);
        if (v->tag == ValString || v->tag == ValArea || v->tag == ValRefList) {
            // Clipping is asked for in sums alone. In a product the empty rows below the data
            // count as 0, so cutting them off would change the answer.
            if (!ArgumentToArray(v, ctx, result, !product)) return;
            if (v->tag == ValEmpty) continue;
        }
        if (v->tag != ValArray) return SetErrValue(result);
        ValueMatrix* m = v->array;
        // Index of the stored tail row. Without a tail it equals the element count, which k never
        // reaches inside the loop.
        const i32 tailAt = m->tailRows ? i32(ArrayHeldRows(m) * m->columns) : m->elements.count;
        for (i32 k = 0; k < m->elements.count; k++) {
            if (k == tailAt) {
                // The tail's row, once for every row of the tail.
                ComplexFold f{re, im, suffix, seen, product};
                if (!FoldTailRow(&f, m, result)) return;
                re = f.re;
                im = f.im;
                suffix = f.suffix;
                seen = f.seen;
                // The tail's row is the last one stored and has been folded whole, so the array is
                // finished.
                break;
            }
            CellValue* e = v->array->elements.data[k];
            if (e->tag == ValEmpty) {
                if (product) number(0);
                continue;
            }
            if (e->tag == ValNumber) {
                number(e->number);
            } else if (e->tag == ValString) {
                Complex z;
                if (!ParseArg(e, result, &z)) return;
                if (!Combine(&suffix, z.suffix)) return SetErrValue(result);
                if (product) {
                    // r holds the new real part until the imaginary part has been worked out from
                    // the old one, as in FoldPart.
                    double r = z.re * re - z.im * im;
                    im = z.re * im + z.im * re;
                    re = r;
                } else {
                    re += z.re;
                    im += z.im;
                }
                seen = true;
            } else if (e->tag == ValError) {
                return CopyValue(result, e);
            } else {
                return SetErrValue(result);
            }
        }
    }
    // Nothing was folded, for example when a sum's references were all empty.
    if (!seen) return SetErrNA(result);
    SetZ(result, re, im, suffix);
}

// The reciprocal forms share one shape: a zero denominator is #NUM!.
// A function of a + bi written as a quotient: the denominator, and the real
// and imaginary numerators each times the inverse of the denominator.  A
// zero denominator gives #NUM!.
struct ComplexQuotient {
    double (*denominator)(double a, double b);
    double (*real)(double a, double b, double inverse);
    double (*imaginary)(double a, double b, double inverse);
};

// Takes plain function pointers, so the lambdas passed in q must capture nothing. The denominator
// is tested before the inverse is formed, and both numerators then share that one division.
void Reciprocal(CellValue* args, CellValue* result, const EvalContext* ctx, const ComplexQuotient& q) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        double d = q.denominator(a, b);
        if (d == 0) return SetErrNum(result);
        double inverse = 1 / d;
        SetZ(result, q.real(a, b, inverse), q.imaginary(a, b, inverse), s);
    });
}

} // namespace

// The square root of a² + b²: "3+4i" gives 5. The result is a number, so the suffix is dropped.
void FnIMABS(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t) { SetFiniteNumber(result, std::sqrt(b * b + a * a)); });
}

void FnIMAGINARY(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double, double b, char16_t) { SetFiniteNumber(result, b); });
}

void FnIMREAL(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double, char16_t) { SetFiniteNumber(result, a); });
}

void FnIMARGUMENT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t) {
        // Zero has no direction. This also keeps SafeAtan2 from being called with two zeros.
        if (a == 0 && b == 0) return SetErrDivZero(result);
        SetFiniteNumber(result, SafeAtan2(b, a));
    });
}

void FnIMCONJUGATE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) { SetZ(result, a, -b, s); });
}

// Uses e^a * (cos b + i sin b).
void FnIMEXP(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(b) * std::exp(a), std::sin(b) * std::exp(a), s);
    });
}

namespace {
// The natural logarithm is ln|z| for the real part and the angle for the imaginary one; scale
// turns it into another base. Zero has no logarithm and gives #NUM!.
void Logarithm(CellValue* args, CellValue* result, const EvalContext* ctx, double scale) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        if (a == 0 && b == 0) return SetErrNum(result);
        double re = std::log(std::sqrt(b * b + a * a)), im = SafeAtan2(b, a);
        if (scale != 1) {
            re *= scale;
            im *= scale;
        }
        SetZ(result, re, im, s);
    });
}
} // namespace

void FnIMLN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { Logarithm(args, result, ctx, 1); }
void FnIMLOG10(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // 1 / ln 10: for "100" the natural logarithm 4.60517 times this gives 2.
    Logarithm(args, result, ctx, 0.43429448190325176);
}
void FnIMLOG2(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // 1 / ln 2.
    Logarithm(args, result, ctx, 1.4426950408889634);
}

// sin(a + bi) = sin a cosh b + i cos a sinh b. With b 0 this falls back to the real sine.
void FnIMSIN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cosh(b) * std::sin(a), std::sinh(b) * std::cos(a), s);
    });
}

// cos(a + bi) = cos a cosh b - i sin a sinh b; the minus belongs to the imaginary part.
void FnIMCOS(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(a) * std::cosh(b), -(std::sinh(b) * std::sin(a)), s);
    });
}

void FnIMSINH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(b) * std::sinh(a), std::sin(b) * std::cosh(a), s);
    });
}

void FnIMCOSH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(b) * std::cosh(a), std::sin(b) * std::sinh(a), s);
    });
}

// Written with doubled angles, so both parts share the real denominator cos 2a + cosh 2b.
void FnIMTAN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx,
               {[](double a, double b) { return std::cos(2 * a) + std::cosh(2 * b); },
                [](double a, double, double inverse) { return std::sin(2 * a) * inverse; },
                [](double, double b, double inverse) { return std::sinh(2 * b) * inverse; }});
}

// The denominator cosh 2b - cos 2a is 0 for z = 0, where the cotangent has a pole, and the answer
// is #NUM!.
void FnIMCOT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx,
               {[](double a, double b) { return std::cosh(2 * b) - std::cos(2 * a); },
                [](double a, double, double inverse) { return std::sin(2 * a) * inverse; },
                [](double, double b, double inverse) { return -(std::sinh(2 * b) * inverse); }});
}

// 1 / sin z as the conjugate of sin z over its squared size. The denominator is twice that square,
// hence the factors 2 and -2.
void FnIMCSC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx,
               {[](double a, double b) { return std::cosh(2 * b) - std::cos(2 * a); },
                [](double a, double b, double inverse) { return inverse * std::cosh(b) * std::sin(a) * 2; },
                [](double a, double b, double inverse) { return inverse * std::sinh(b) * std::cos(a) * -2; }});
}

// The conjugate of cos z over its squared size, sinh² b + cos² a. Conjugating turns the minus of
// the cosine's imaginary part into a plus.
void FnIMSEC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx,
               {[](double a, double b) { return std::sinh(b) * std::sinh(b) + std::cos(a) * std::cos(a); },
                [](double a, double b, double inverse) { return inverse * std::cosh(b) * std::cos(a); },
                [](double a, double b, double inverse) { return inverse * std::sinh(b) * std::sin(a); }});
}

// The conjugate of sinh z over its squared size, sin² b + sinh² a; z = 0 gives #NUM!.
void FnIMCSCH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx,
               {[](double a, double b) { return std::sin(b) * std::sin(b) + std::sinh(a) * std::sinh(a); },
                [](double a, double b, double inverse) { return inverse * std::cos(b) * std::sinh(a); },
                [](double a, double b, double inverse) { return -(inverse * std::sin(b) * std::cosh(a)); }});
}

// As IMCSCH, but with cosh z, whose squared size is cos² b + sinh² a.
void FnIMSECH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx,
               {[](double a, double b) { return std::cos(b) * std::cos(b) + std::sinh(a) * std::sinh(a); },
                [](double a, double b, double inverse) { return inverse * std::cos(b) * std::cosh(a); },
                [](double a, double b, double inverse) { return -(inverse * std::sin(b) * std::sinh(a)); }});
}

void FnIMSQRT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        // Numbers on the axes skip the sine and cosine, whose rounding could leave a tiny stray
        // part: "-4" gives exactly 2i.
        if (b == 0 && a >= 0) return SetZ(result, std::sqrt(a), 0, s);
        if (b == 0) return SetZ(result, 0, std::sqrt(-a), s);
        if (a == 0) {
            // For bi both parts have the size sqrt(|b| / 2), and the imaginary one takes b's sign:
            // "2i" gives "1+i".
            double m = std::sqrt(std::fabs(b) * 0.5);
            return SetZ(result, m, b < 0 ? -m : m, s);
        }
        // The general case halves the angle and takes the root of the size, so the real part is
        // never negative: "3+4i" gives 2+i.
        double t = std::atan2(b, a) * 0.5, r = std::sqrt(std::sqrt(b * b + a * a));
        SetZ(result, std::cos(t) * r, std::sin(t) * r, s);
    });
}

// Raises the size to the power n and multiplies the angle by n. The base is read and parsed before
// the exponent is coerced, so an error in the base is the one reported.
void FnIMPOWER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Complex z;
    if (!ReadComplex(&args[0], ctx, result)) return;
    if (!ParseArg(&args[0], result, &z)) return;
    CoerceValue(&args[1], ValNumber, ctx);
    if (args[1].tag != ValNumber) return CopyValue(result, &args[1]);
    double n = args[1].number;
    // Zero has no angle for SafeAtan2, so it is settled here; 0 to the power 0 is #NUM!.
    if (z.re == 0 && z.im == 0) {
        if (n == 0) return SetErrNum(result);
        return SetString(result, u"0");
    }
    double r = std::pow(std::sqrt(z.im * z.im + z.re * z.re), n), t = SafeAtan2(z.im, z.re) * n;
    SetZ(result, std::cos(t) * r, std::sin(t) * r, z.suffix);
}

namespace {
// Coerces both arguments before parsing either, so an error value in the second one is reported
// ahead of a bad text in the first.
i32 ReadPair(CellValue* args, const EvalContext* ctx, CellValue* result, Complex* x, Complex* y) {
    if (!ReadComplex(&args[0], ctx, result) || !ReadComplex(&args[1], ctx, result)) return 0;
    return ParseArg(&args[0], result, x) && ParseArg(&args[1], result, y);
}
} // namespace

void FnIMDIV(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Complex x, y;
    if (!ReadPair(args, ctx, result, &x, &y)) return;
    char16_t s = x.suffix;
    // Mixed suffixes are #NUM! here, while IMSUB and Accumulate answer #VALUE!.
    if (!Combine(&s, y.suffix)) return SetErrNum(result);
    double q = y.im * y.im + y.re * y.re;
    if (q == 0) return SetErrNum(result);
    double k = 1 / q;
    // Multiplies by the conjugate of y and divides by its squared size. For 1+2i over 3+4i, q is
    // 25 and the result is 11/25 + 2/25 i, or 0.44+0.08i.
    SetZ(result, (y.im * x.im + y.re * x.re) * k, (y.re * x.im - y.im * x.re) * k, s);
}

// Subtracts part by part: "3+4i" less "1+i" gives "2+3i". A plain real number goes with either
// suffix.
void FnIMSUB(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Complex x, y;
    if (!ReadPair(args, ctx, result, &x, &y)) return;
    char16_t s = x.suffix;
    if (!Combine(&s, y.suffix)) return SetErrValue(result);
    SetZ(result, x.re - y.re, x.im - y.im, s);
}

void FnIMSUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Accumulate(args, argc, result, ctx, false);
}

void FnIMPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Accumulate(args, argc, result, ctx, true);
}
