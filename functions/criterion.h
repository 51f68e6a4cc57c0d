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
