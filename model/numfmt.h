// Number-format codes: their sections, the built-in codes, the localised
// words of a code, the category of a code, and FormatNumber, the engine that
// turns a number and a code into the text a cell shows.
//
// A code holds up to four sections separated by ';' (positive; negative;
// zero; text); a section may begin with a [colour] and a [condition].  The
// stored form of every code is English ("General", the English colour
// names); codes are translated only for display and entry.
//
// The engine and the helpers below each return text in a buffer of their
// own that the next call of the same routine overwrites: callers copy what
// they keep.  UI thread only.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

struct FormatSection {
    i32 kind;       // 0 absent, 1 empty, 2 plain, 3 conditional
    i32 colour;     // 0-7 index of FormatColorNames, 8 none
    i32 op;         // 0 none, 1 =, 2 >, 3 >=, 4 <, 5 <=, 6 <>
    double value;   // compared with
    char16_t* text; // the code without its leading bracket groups; null when none
};

enum : i32 {
    SectionAbsent = 0,
    SectionEmpty = 1,
    SectionPlain = 2,
    SectionConditional = 3,
};
constexpr i32 FormatNoColour = 8;

enum : i32 {
    FormatCategoryGeneral = 0,
    FormatCategoryFixed = 1,
    FormatCategoryCurrency = 2,
    FormatCategoryAccounting = 3,
    FormatCategoryDate = 4,
    FormatCategoryTime = 5,
    FormatCategoryPercentage = 6,
    FormatCategoryFraction = 7,
    FormatCategoryScientific = 8,
    FormatCategoryText = 9,
    FormatCategoryCustom = 10,
};

// Language-major: 8 colour names and 11 category names per interface
// language; English first.
extern const char16_t* const FormatColorNames[25 * 8];
extern const char16_t* const FormatCategoryNames[25 * 11];

struct BuiltinNumberFormat {
    i32 id;
    const char16_t* code;
};
constexpr i32 BuiltinNumberFormatCount = 36;
extern const BuiltinNumberFormat BuiltinNumberFormats[BuiltinNumberFormatCount];
// The table code of a built-in id, null for an id the table lacks.
const char16_t* BuiltinNumberFormatCode(i32 id);
// The code a new workbook takes for a built-in id: the locale's codes for
// ids 5-8, 14, 20, 22 and 41-44, the table's for the others.
const char16_t* WorkbookBuiltinFormatCode(i32 id);

// Fills four records from the code; a null or empty code gives section 0
// the kind empty.  The records' texts are new heap strings: free them with
// ClearFormatSections.
void SplitFormatSections(const char16_t* code, FormatSection sections[4]);
void InitFormatSection(FormatSection* s);
void ClearFormatSection(FormatSection* s);
void ClearFormatSections(FormatSection sections[4]);
i32 TestFormatCondition(i32 op, double value, double x);

// A text value through the text section of the code.  hasFill, fillChar,
// fillPosition and colour may each be null; colour is written only when the
// section carries one.
const char16_t* FormatTextValue(const char16_t* text, const char16_t* code, i32* hasFill, char16_t* fillChar,
                                i32* fillPosition, i32* colour);

// The code in the interface language (its "General" and colour names
// translated) into a heap string the caller owns; the number-format list
// keeps it as the entry's display form.
char16_t* LocalizeFormatCode(const char16_t* code, i32 language);
// Text typed in the interface language back to the stored English form.
const char16_t* DelocalizeNumberFormat(const char16_t* code);

struct NumberFormat;
struct Workbook;

// The display form of a list entry, made on first use and kept in the
// entry.
const char16_t* LocalizeNumberFormat(NumberFormat* numberFormat);
// The Format Cells category, its option, and for Custom the display form of
// the code (a heap string that replaces *customText; skipped when
// customText is null) of cell format cellFormat of book.
void FormatCategoryOf(Workbook* book, u32 cellFormat, i32* category, i32* option, char16_t** customText);
// FormatCodeHasDateCode for the code of cell format cellFormat of book.
i32 FormatHasDateCode(const Workbook* book, u32 cellFormat);

// The Format Cells category (0-10) and its option of a number-format id and
// its code.
void FormatCategoryOfCode(i32 id, const char16_t* code, i32* category, i32* option);
// 1 when the first section of the code has a lower-case d, m or y outside
// quotation marks and bracket groups.
i32 FormatCodeHasDateCode(const char16_t* code);

// 1 when the workbook at CurrentBook uses the 1904 date system, whose
// serials the engine and the date recognition shift by kDate1904Offset.
i32 ActiveBookUses1904();

// The number through the code.  dc (with the cell's font selected) and
// width are used only to fit "General" and to expand a fill character; dc
// may be null, and so may colour, which receives the chosen section's
// colour index only when that section carries one.
const char16_t* FormatNumber(HDC dc, double value, const char16_t* format, i32 width, i32* colour);
