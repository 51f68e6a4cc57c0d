// The formula lexer's readers of names and prefixes: the possibly qualified
// name of formula text (which also resolves function names), the matching
// of upper-case words such as the error literals, and the test for a row
// range; and what the compiler and the syntax check both read: the end of
// a number literal and the value of an array-constant element.  The
// character classes, the number readers and NumberToText live in
// model/lexer_number.h.  Nothing here keeps state between calls.
#pragma once

#include "model/cellvalue.h"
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
// How a name is read: the language of the function names, the workbook
// (an index in OpenWorkbooks) whose sheets a prefix names, and whether the
// analysis functions are called as add-ins.
struct NameLookup {
    i32 language;
    i32 book;
    i32 addinForm = 0;
};

// Reads a name with its optional path, book, sheet or "!" prefix; the index
// after the name, or -1 (the parts must then not be used).
i32 ParseQualifiedName(const NameLookup& lookup, const char16_t* text, i32 start, i32 end, RefPrefixParts* parts);

// The end of the number literal that starts at text[start] (digits, a
// decimal separator, an exponent with its sign, blanks around the exponent's
// letter and sign), found without reading its value.
i32 ScanNumberLiteral(const char16_t* text, i32 start, i32 end);
// One array-constant element: 1 with the value, else 0 and the value empty.
// A number keeps every digit when exactNumbers (a file's formula).
i32 ParseConstantText(i32 language, const char16_t* text, i32 start, i32 end, CellValue* out, i32 exactNumbers = 0);
