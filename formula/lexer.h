// The formula lexer's readers of names and prefixes: the possibly qualified
// name of formula text (which also resolves function names), the matching
// of upper-case words such as the error literals, and the test for a row
// range.  The character classes, the number readers and NumberToText live
// in formula/lexer_number.h.  Nothing here keeps state between calls.
#pragma once

#include "model/lexer_number.h"

// The result of ParseQualifiedName; it lives on the caller's stack and is
// cleared with ClearRefPrefixParts before the call.
struct RefPrefixParts {
    char16_t path[260]; // folder of an external reference with its final backslash
    char16_t book[260];
    char16_t sheet[32];
    i32 bang; // a leading "!" with nothing before it: a name of the active sheet
    char16_t name[256];
    i32 builtinIndex; // row in the language's block of FunctionNames, or -1
    i32 addinIndex;   // row in AddinFunctionNames, or -1
    i32 newerIndex;   // row in NewerFunctionNames, or -1
};

void ClearRefPrefixParts(RefPrefixParts* p);

// 0 when word matches the text at i (upper-casing the text, folding
// full-width forms), non-zero otherwise; an empty word matches.
i32 CompareUpperPrefix(const char16_t* text, i32 i, i32 end, const char16_t* word);
// For a digit at i: 1 when the digits there are followed by ":" or "..".
i32 IsRowRangeAt(const char16_t* text, i32 i, i32 end);
// Reads a name with its optional path, book, sheet or "!" prefix; the index
// after the name, or -1 (the parts must then not be used).  book indexes
// OpenWorkbooks; addinForm calls the analysis functions as add-ins.
i32 ParseQualifiedName(i32 language, const char16_t* text, i32 start, i32 end, i32 book, RefPrefixParts* parts,
                       i32 addinForm);
