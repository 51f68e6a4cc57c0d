// Classification of typed text.
//
// Order of the tries: a leading '=' is a formula; a leading sign tries the
// number forms and then a formula (so -A1 is a formula); a leading digit or
// decimal separator tries the number forms, a date and a time; anything
// else tries the boolean and error words, a currency amount, a negative in
// parentheses and a date that begins with a month name.
#include "model/cellinput.h"

#include "model/formulaengine.h"
#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "foundation/locale.h"
#include "model/cellvalue.h"
#include "platform/wcrt.h"

namespace {

i32 Number(const CellInputOut& r, double v, i32 kind, i32 arg) {
    if (r.number) *r.number = v;
    if (r.formatKind) *r.formatKind = kind;
    if (r.formatArg) *r.formatArg = arg;
    return CellInputNumber;
}

// 2 when the text holds the locale's decimal separator, else 0.
i32 DecimalsOf(const char16_t* text) { return wcschr(text, DecimalSeparator) ? 2 : 0; }

// A number with digit groups: typed, to 15 significant digits; exact, the
// double nearest to every digit; in hundredths for a percent.
i32 ReadNumber(const char16_t* text, i32 from, i32 to, double* v, i32 exact, i32 percent = 0) {
    if (exact) return ParseExactNumberSpan(text, from, to, v, 1, percent ? -2 : 0);
    if (!ParseNumberSpan(text, from, to, v, 1)) return 0;
    if (percent) *v *= 0.01;
    return 1;
}

// The four number forms from first: a number, a number with '%', a
// fraction, a fraction with '%'.  0 when none fits.
i32 TryNumberForms(const char16_t* text, i32 first, i32 last, i32 len, const CellInputOut& r, i32 exact) {
    double v = 0;
    i32 digits = 0;
    if (ReadNumber(text, first, len, &v, exact)) return Number(r, v, 0, 0);
    i32 percent = last > first && IsPercentChar(text[last]);
    if (percent && ReadNumber(text, first, last, &v, exact, 1)) return Number(r, v, 6, DecimalsOf(text));
    if (ParseFractionText(text, first, len, &v, &digits)) return Number(r, v, 7, digits);
    if (percent && ParseFractionText(text, first, last, &v, nullptr)) return Number(r, v * 0.01, 6, 2);
    return 0;
}

} // namespace

i32 ParseCellInput(const FormulaSite& site, const char16_t* text, const CellInputOut& out, i32 exactNumbers) {
    u32* boolean = out.boolean;
    u32* errorCode = out.errorCode;
    i32* formatOut = out.formatOut;
    if (text == nullptr || text[0] == 0) return CellInputNothing;
    i32 len = i32(wcslen(text));
    const CellInputOut& r = out;
    if (IsEqualsChar(text[0])) {
        i32 start = SkipSpaces(text, 1, len);
        i32 stop = Engine.CheckFormulaSyntax(site, text, start, len, 1, formatOut);
        return stop == len ? CellInputFormula : CellInputText;
    }
    i32 first = SkipSpaces(text, 0, len);
    i32 last = len - 1;
    while (last > first && IsSpaceChar(text[last])) --last;
    if (first < len) {
        char16_t c = text[first];
        if (IsPlusChar(c) || IsMinusChar(c)) {
            if (i32 result = TryNumberForms(text, first, last, len, r, exactNumbers)) return result;
            i32 stop = Engine.CheckFormulaSyntax(site, text, first, len, 1, formatOut);
            return stop == len ? CellInputFormula : CellInputText;
        }
        if (IsDigitChar(c) || IsDecimalSeparatorChar(c)) {
            if (i32 result = TryNumberForms(text, first, last, len, r, exactNumbers)) return result;
            double v = 0;
            i32 form = 0;
            if (ParseDateText(text + first, &v, &form)) return Number(r, v, 4, form);
            if (ParseTimeText(text + first, &v, &form)) return Number(r, v, 5, form);
            return CellInputText;
        }
    }
    // Any other first character, and the all-blank text.
    // The words are those of the language the text is read in: the
    // interface language for what the user types, English for a macro's
    // writes in English.
    if (MatchBooleanTextInLanguage(text, site.language, boolean)) return CellInputBoolean;
    if (MatchErrorCodeInLanguage(text, site.language, errorCode)) return CellInputError;
    if (first >= len) return CellInputText;
    const char16_t* sym = CurrencySymbol ? CurrencySymbol : u"";
    i32 symLength = i32(wcslen(sym));
    if (symLength > 0 && first + symLength <= len && _wcsnicmp(text + first, sym, size_t(symLength)) == 0) {
        double v = 0;
        if (ReadNumber(text, first + symLength, len, &v, exactNumbers)) return Number(r, v, 2, DecimalsOf(text));
        return CellInputText;
    }
    if (IsOpenParenChar(text[first]) && last > first && IsCloseParenChar(text[last])) {
        double v = 0;
        if (ReadNumber(text, first + 1, last, &v, exactNumbers)) return Number(r, -v, 0, 0);
        return CellInputText;
    }
    double v = 0;
    i32 form = 0;
    if (ParseDateText(text, &v, &form)) return Number(r, v, 4, form);
    return CellInputText;
}
