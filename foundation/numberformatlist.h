// A workbook's number formats: format ids (what a CellFormat stores) mapped
// to format code texts.  Ids 0-49 are the built-in formats, whose texts are
// borrowed from a static table (built-in flag set); formats added by the
// user or read from files own their texts and get ids from 50 upward.
// Interning finds an equal code (compared exactly) before it adds one.
#pragma once

#include "foundation/buffers.h"
#include "foundation/growarray.h"

constexpr u32 NumberFormatBuiltin = 1;
constexpr u32 FirstUserNumberFormatId = 50;

struct NumberFormat {
    u32 id;
    u32 flags;
    const char16_t* text;  // owned unless built-in
    char16_t* displayText; // the code in the interface language, made on demand
};

NumberFormat* NewNumberFormat();
void FreeNumberFormat(NumberFormat** slot);
void ClearNumberFormat(NumberFormat* f);
void SetNumberFormatBuiltin(NumberFormat* f);
void ClearNumberFormatBuiltin(NumberFormat* f);
i32 IsUserNumberFormat(const NumberFormat* f);
GM_ARRAY_OF_RECORDS(NumberFormatArray, NumberFormat)

// The index of the record with that id; the list's count when none has it.
i32 NumberFormatArrayFindId(const NumberFormatArray* list, u32 id);
// The text of that id; the first record's (General) when the id is unknown.
const char16_t* NumberFormatText(const NumberFormatArray* list, u32 id);
// Gives the id an owned copy of text (appending the id when missing) and
// clears its built-in flag.  0 when memory runs out.
i32 NumberFormatArraySet(NumberFormatArray* list, u32 id, const char16_t* text);
// Appends a built-in record that borrows a static text.
i32 NumberFormatArrayAddBuiltin(NumberFormatArray* list, u32 id, const char16_t* staticText);
// The id of the first record with exactly that text, else of a new record
// (largest id + 1, at least 50); -1 when memory runs out.
i32 NumberFormatArrayIntern(NumberFormatArray* list, const char16_t* text);

// The code of a Format Cells category, interned: 0 General, 1 Number, 2
// Currency, 3 Accounting, 4 Date, 5 Time, 6 Percentage, 7 Fraction, 8
// Scientific, 9 Text, 10 Custom.  digitsOrId is the decimal places, or for
// Date and Time a format id.  Assembled in NumberFormatScratch.
extern StrBuf NumberFormatScratch;
i32 BuildNumberFormat(NumberFormatArray* list, i32 category, i32 digitsOrId, const char16_t* customText);
