// The vocabulary of the macro language: the tables against which the lexer
// classifies every name, and their look-ups.
//
// The index of a name in MacroKeywordTable or MacroIdentifierTable is the
// operand of its token word, so the statement compiler, the built-in
// functions and the object-model dispatchers name keywords and identifiers by
// these indexes.  Every comparison folds both texts to lower case and compares
// them code unit by code unit; the keyword, constant, document-property and
// string-constant tables are strictly ascending under that comparison.
#pragma once

#include "platform/wintypes.h"

constexpr i32 MacroKeywordCount = 379;
constexpr i32 MacroIdentifierCount = 1467;
constexpr i32 MacroDocPropCount = 4;
constexpr i32 MacroStringConstantCount = 9;
constexpr i32 MacroOperatorCharCount = 10;

extern const char16_t* const MacroKeywordTable[MacroKeywordCount];
extern const char16_t* const MacroIdentifierTable[MacroIdentifierCount];
// DocumentProperties, DocumentProperty, LinkSource, LinkToContent.
extern const char16_t* const MacroDocPropNames[MacroDocPropCount];
// vbBack, vbCr, vbCrLf ...: names the lexer turns into string literals, with
// their texts in the parallel table.
extern const char16_t* const MacroStringConstantNames[MacroStringConstantCount];
extern const char16_t* const MacroStringConstantTexts[MacroStringConstantCount];
// The named integer constants (xl, vb, mso and rgb names) and their values.
extern const i32 MacroConstantCount;
extern const char16_t* const MacroConstantNames[];
extern const i32 MacroConstantValues[];
// & * + - / < = > \ ^ : the operator numbers 0-9 of the lexer.
extern const char16_t MacroOperatorChars[MacroOperatorCharCount + 1];

// Case-insensitive order of a zero-terminated table name against the first
// length code units of text.
i32 CompareNameNoCase(const char16_t* name, const char16_t* text, i32 length);

// Index of text in a sorted table, or -1.
i32 FindSortedStringNoCase(const char16_t* const* table, i32 count, const char16_t* text);
i32 FindSortedStringNoCaseN(const char16_t* const* table, i32 count, const char16_t* text, i32 length);

// The indexes of MacroIdentifierTable in ascending case-insensitive order of
// their names, for the binary search.
extern const i16* const MacroIdentifierOrder;

// Index of a name in MacroIdentifierTable, or -1.
i32 FindMacroIdentifier(const char16_t* text);
i32 FindMacroIdentifierN(const char16_t* text, i32 length);
