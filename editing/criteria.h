// The conditions of AutoFilter columns: reading "operator value" texts into
// a FilterCriterion, writing them back, and testing a cell's shown text
// against one.  The value tests of criteria ranges (MatchCriterion,
// RowMatchesCriteria) and the wildcard match are the worksheet functions'
// (functions/criterion.h, functions/database.h).
#pragma once

#include "model/filterstate.h"
#include "platform/wintypes.h"

enum : u32 { FilterNone = 0, FilterCompare = 6, FilterBlanks = 12, FilterNonBlanks = 14 };
enum : u32 {
    FilterLess = 1,
    FilterEqual = 2,
    FilterLessEqual = 3,
    FilterGreater = 4,
    FilterNotEqual = 5,
    FilterGreaterEqual = 6
};

// The operator at the start of text (full-width forms too) and the number
// of characters it takes; "=" with length 0 when there is none.
u32 ParseCriterionOperator(const char16_t* text, i32* length);
// Kind 6, the operator and a copy of the rest of the text; the old text is
// freed.
void ParseFilterCriterion(FilterCriterion* out, const char16_t* text);
// The operator text followed by the value text, a heap string the caller
// frees; null for kind 0.
char16_t* FormatFilterCriterion(const FilterCriterion* c);
// Whether a cell passes the condition: its shown text (null for an empty
// cell), whether it is empty, and its number when it holds one.
i32 MatchFilterCriterion(const FilterCriterion* c, const char16_t* displayText, i32 isEmpty, i32 isNumber,
                         double number);
