// AutoFilter conditions.  A number cell is compared as a number and, for
// "=" and "<>", also through its shown text, so that 5 shown as 5.00 passes
// =5 by its number and <>5 by its text.
#include "editing/criteria.h"

#include "foundation/memory.h"
#include "foundation/numcompare.h"
#include "functions/criterion.h"
#include "model/textrecognition.h"
#include "platform/wcrt.h"

namespace {

// Reads AutoFilter conditions from text into an operator and a value text, joins them back into
// text, and tests single cells against them. The parser's length result marks where the operator
// ends and the value begins. Matching works from the stored text, so the value is read as a number
// again for each cell tested.
i32 Is(char16_t c, char16_t ascii) { return c == ascii || c == char16_t(ascii - 0x20 + 0xFF00); }

// Indexed by operator code, so the order must follow the Filter enum: 1 gives "<" and 5 gives
// "<>". Slot 0 is empty because no operator has that code.
const char16_t* const kOperatorTexts[] = {u"", u"<", u"=", u"<=", u">", u"<>", u">="};

} // namespace

u32 ParseCriterionOperator(const char16_t* text, i32* length) {
    *length = 0;
    if (text == nullptr || text[0] == 0) return FilterEqual;
    if (Is(text[0], u'=')) return *length = 1, FilterEqual;
    if (Is(text[0], u'>')) {
        if (Is(text[1], u'=')) return *length = 2, FilterGreaterEqual;
        return *length = 1, FilterGreater;
    }
    if (Is(text[0], u'<')) {
        if (Is(text[1], u'>')) return *length = 2, FilterNotEqual;
        if (Is(text[1], u'=')) return *length = 2, FilterLessEqual;
        return *length = 1, FilterLess;
    }
    return FilterEqual;
}

// The text must not point into out->text, which is freed before the text is read.
void ParseFilterCriterion(FilterCriterion* out, const char16_t* text) {
    i32 length = 0;
    FreeBlock(&out->text);
    out->kind = FilterCompare;
    out->op = ParseCriterionOperator(text, &length);
    SetWideString(&out->text, text != nullptr ? text + length : u"");
}

char16_t* FormatFilterCriterion(const FilterCriterion* c) {
    if (c == nullptr || c->kind == FilterNone) return nullptr;
    const char16_t* op = c->op < 7 ? kOperatorTexts[c->op] : u"";
    const char16_t* value = c->text != nullptr ? c->text : u"";
    const size_t a = wcslen(op), b = wcslen(value);
    char16_t* out = nullptr;
    if (!AllocBlock(&out, u32((a + b + 1) * sizeof(char16_t)))) return nullptr;
    for (size_t i = 0; i < a; ++i) out[i] = op[i];
    // Runs to i <= b so that the terminator is copied too; the extra character in the allocation
    // is for it.
    for (size_t i = 0; i <= b; ++i) out[a + i] = value[i];
    return out;
}

i32 MatchFilterCriterion(const FilterCriterion* c, const char16_t* displayText, i32 isEmpty, i32 isNumber,
                         double number) {
    switch (c->kind) {
        case FilterNone: return 1;
        case FilterBlanks: return isEmpty != 0;
        case FilterNonBlanks: return isEmpty == 0;
        case FilterCompare: break;
        default: return 0;
    }
    double crit = 0;
    const i32 critNumber = c->text != nullptr && ParseNumberText(c->text, &crit);
    const i32 critEmpty = c->text == nullptr || c->text[0] == 0;
    const i32 bothTexts = displayText != nullptr && c->text != nullptr;
    const i32 order = bothTexts ? _wcsicmp(displayText, c->text) : 0;
    switch (c->op) {
        case FilterLess:
            // The ordering tests never mix kinds: the number 7 fails "<abc" and the text abc fails
            // "<5".
            return isNumber ? critNumber && ApproxLess(number, crit) : !critNumber && bothTexts && order < 0;
        case FilterLessEqual:
            return isNumber ? critNumber && !ApproxGreater(number, crit) : !critNumber && bothTexts && order <= 0;
        case FilterGreater:
            return isNumber ? critNumber && ApproxGreater(number, crit) : !critNumber && bothTexts && order > 0;
        case FilterGreaterEqual:
            return isNumber ? critNumber && !ApproxLess(number, crit) : !critNumber && bothTexts && order >= 0;
        case FilterEqual:
            // A failed number comparison is not final, since the shown text may still match the
            // pattern below.
            if (isNumber && critNumber && ApproxEqual(number, crit)) return 1;
            if (bothTexts) return WildcardMatch(c->text, displayText, 0);
            // With no shown text, a bare "=" passes the empty cell, as both sides are empty.
            return isEmpty && critEmpty;
        case FilterNotEqual:
            if (isNumber && critNumber && !ApproxEqual(number, crit)) return 1;
            if (bothTexts) return !WildcardMatch(c->text, displayText, 0);
            // Passes when exactly one side is empty, so a bare "<>" rejects an empty cell.
            return (isEmpty != 0) != (critEmpty != 0);
        default: return 0;
    }
}
