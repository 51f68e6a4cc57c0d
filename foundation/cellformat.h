// Cell formats: the complete look of a cell.  A workbook keeps one list;
// cells, column runs and row records refer to an entry by index.  Formats
// are interned (CellFormatArrayIntern finds an equal entry before it
// appends) and never changed in place: to change one attribute, copy the
// entry into a local record, change it, intern the local record and store
// the index it returns.
#pragma once

#include "foundation/growarray.h"

constexpr u32 CellFormatLocked = 1;
constexpr u32 CellFormatFormulaHidden = 2;
constexpr u32 CellFormatQuotePrefix = 8;
constexpr u32 CellFormatWrapText = 16;

// The line styles of a border side, in the order the file formats number
// them.
enum : u32 {
    BorderNone = 0,
    BorderThin = 1,
    BorderMedium = 2,
    BorderDashed = 3,
    BorderDotted = 4,
    BorderThick = 5,
    BorderDouble = 6,
    BorderHair = 7,
    BorderMediumDashed = 8,
    BorderDashDot = 9,
    BorderMediumDashDot = 10,
    BorderDashDotDot = 11,
    BorderMediumDashDotDot = 12,
    BorderSlantDashDot = 13,
};

struct CellFormat {
    u32 font;
    u32 numberFormat;
    u32 flags;
    u32 horizontalAlign; // 0 general .. 7 distributed
    u32 verticalAlign;   // 0 top, 1 center, 2 bottom, 3 justify, 4 distributed
    u32 rotation;
    u32 fillPattern;      // 0 none, 1 solid, 2..18 shaded patterns
    u32 patternColour;    // PaletteWindowText: automatic foreground
    u32 backgroundColour; // PaletteWindowBackground: automatic background
    u32 topStyle;         // a Border line style
    u32 topColour;
    u32 bottomStyle;
    u32 bottomColour;
    u32 leftStyle;
    u32 leftColour;
    u32 rightStyle;
    u32 rightColour;
};

// Locked, bottom-aligned, General, font 0, no fill or borders.
CellFormat* NewCellFormat();
void InitCellFormat(CellFormat* f);
void FreeCellFormat(CellFormat** slot);
// Zeroes every field (also the locked flag and the alignment).
void ClearCellFormat(CellFormat* f);
void CopyCellFormat(CellFormat* dst, const CellFormat* src);
i32 CellFormatsEqual(const CellFormat* a, const CellFormat* b);
GM_ARRAY_OF_RECORDS(CellFormatArray, CellFormat)
// A workbook holds at most MaxCellFormats formats: a cell keeps its format
// index in CellFormatIndexBits.  Files of other programs stay far below it
// (their own limits are lower still).
constexpr i32 CellFormatIndexBits = 17;
constexpr i32 MaxCellFormats = 1 << CellFormatIndexBits;
// Appends f to a workbook's list; 0 when the list is full or memory runs
// out (f is then the caller's).
i32 CellFormatTableAppend(CellFormatArray* list, CellFormat* f);
// The index of the first equal entry, appending a copy when there is none
// (-1 when memory runs out or the list is full).
i32 CellFormatArrayIntern(CellFormatArray* list, const CellFormat* f);

u32 SetCellFormatLocked(CellFormat* f, i32 on);
u32 EnableCellFormatLocked(CellFormat* f);
void DisableCellFormatLocked(CellFormat* f);
i32 IsCellFormatLocked(const CellFormat* f);
i32 IsCellFormatUnlocked(const CellFormat* f);
u32 SetCellFormatFormulaHidden(CellFormat* f, i32 on);
u32 EnableCellFormatFormulaHidden(CellFormat* f);
void DisableCellFormatFormulaHidden(CellFormat* f);
i32 IsCellFormatFormulaHidden(const CellFormat* f);
i32 IsCellFormatFormulaShown(const CellFormat* f);
u32 SetCellFormatQuotePrefix(CellFormat* f, i32 on);
u32 EnableCellFormatQuotePrefix(CellFormat* f);
void DisableCellFormatQuotePrefix(CellFormat* f);
i32 HasCellFormatQuotePrefix(const CellFormat* f);
u32 SetCellFormatWrapText(CellFormat* f, i32 on);
u32 EnableCellFormatWrapText(CellFormat* f);
void DisableCellFormatWrapText(CellFormat* f);
i32 IsCellFormatWrapText(const CellFormat* f);
