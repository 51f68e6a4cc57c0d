// Reference records: the flags, sizes and plain records the reference-text
// readers and writers (model/reftext.h) and the qualified-reference reader
// (model/qualifiedref.h) take and give.  No functions: any file that passes
// a reference around may include this without the readers' dependencies.
//
// Relative flags, the word the readers return and FormatReferenceText takes:
// 8 first row relative, 4 first column relative, 2 last row relative, 1 last
// column relative.  A relative part has no "$" in A1 style and is an offset
// in R1C1 style.
#pragma once

#include "foundation/area.h"

enum : i32 {
    RefFirstRowRelative = 8,
    RefFirstColRelative = 4,
    RefLastRowRelative = 2,
    RefLastColRelative = 1,
};
constexpr i32 RefAllRelative = RefFirstRowRelative | RefFirstColRelative | RefLastRowRelative | RefLastColRelative;

// Flags of FormatReferenceText besides the four relative flags.
enum : i32 {
    RefTextA1 = 0x10,
    RefTextSheet = 0x20,
    RefTextBookAndSheet = 0x40,
    RefTextEquals = 0x80,
    // A single cell written as a range ("A1:A1").
    RefTextRange = 0x100,
};

// Sizes of the out buffers of ParseReferenceQualifier, terminator included.
constexpr i32 RefPathChars = 260;
constexpr i32 RefBookChars = 260;
constexpr i32 RefSheetChars = 32;

// How the readers take reference text: the workbook whose sheets and
// external books a qualifier names, A1 or R1C1 style, and the cell R1C1
// offsets count from.
struct RefReadOptions {
    i32 book = 0;
    i32 a1Style = 1;
    i32 baseRow = 0;
    i32 baseColumn = 0;
};

// A reference as a reader found it: its area, the relative flags of its
// corners, and 1 when it was written as a range.
struct ParsedReference {
    Area area{};
    i32 relFlags = 0;
    i32 isRange = 0;
};

// The qualifier a reader found before a reference; an empty text for each
// part it lacked, activeSheet 1 for a lone "!".
struct RefQualifier {
    char16_t path[RefPathChars];
    char16_t bookName[RefBookChars];
    char16_t sheet1[RefSheetChars];
    char16_t sheet2[RefSheetChars];
    i32 activeSheet;
};

// How ExternSheetPrefix writes a qualifier: the book name in brackets, a
// closing "!", quotes whatever the names, and external books by number.
struct ExternPrefixOptions {
    i32 brackets = 1;
    i32 bang = 1;
    i32 forceQuote = 0;
    i32 numbered = 0;
};
