// The criterion test of the conditional functions and of SWITCH, and the
// wildcard match under it.
#pragma once

#include "model/cellvalue.h"

// Whether text matches pattern, ignoring case: "*" any run, "?" any one
// character, "~" makes the next character literal.
i32 WildcardMatch(const char16_t* pattern, const char16_t* text);
// The same, case-sensitive when matchCase is set; null is an empty text.
i32 WildcardMatch(const char16_t* pattern, const char16_t* text, i32 matchCase);
// Tests one value against one criterion; with prefix set a plain text
// criterion also matches the texts that begin with it.
i32 MatchCriterion(const CellValue* criterion, const CellValue* value, i32 prefix);
// How many of the numbers MatchCriterion (prefix 0) accepts, the criterion
// read once.
i64 CountNumbersMatching(const CellValue* criterion, const double* values, i32 count);
// MatchCriterion (prefix 0) of each value, the criterion read once: out[i]
// is 1 when the criterion accepts *values[i].
void MatchValues(const CellValue* criterion, const CellValue* const* values, i32 count, u8* out);
// The same per number: out[i] is 1 when the criterion accepts values[i].
void MatchNumbers(const CellValue* criterion, const double* values, i32 count, u8* out);

// The equality a criterion stands for, when it is a plain one (a number, a
// boolean, a text without wildcard characters, with or without a leading
// "="): the values it accepts are the numbers equal to number (numbers set),
// the texts that read as a number equal to it (numberTexts set), the texts
// equal to text ignoring case (text set; textLength characters, pointing
// into the criterion), and the booleans equal to boolean (when not -1).
// 0 for every other criterion.
struct CriterionEquality {
    i32 numbers;
    i32 numberTexts;
    double number;
    const char16_t* text;
    i32 textLength;
    i32 boolean;
};
i32 ReadCriterionEquality(const CellValue* criterion, CriterionEquality* out);
