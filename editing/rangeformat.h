// Format changes over a range.  Every change of cell formatting (the
// Format Cells sheet, the formatting toolbar, a cut on a protected sheet,
// the object model) is one FormatChange request applied by
// ApplyFormatToRange: the request names, pair by pair, which attribute is
// set and to what; everything it does not name stays as each cell has it.
//
// Guarantees of ApplyFormatToRange:
//   1. every position of an Area that is neither whole rows nor whole
//      columns holds a cell afterwards (its new format must show there),
//      and whole rows or columns show their new format everywhere; a
//      change that cannot do so within the bound on new cells is refused
//      whole;
//   2. the facing border of a neighbour across a flagged outside edge
//      follows the new border, but only where the neighbour had one;
//   3. every resulting cell format and font is interned in the workbook's
//      lists (an equal entry is reused).
#pragma once

#include "foundation/area.h"

struct Cell;
struct TextRunTarget;
struct Workbook;

// The pairs of a request.
enum : i32 {
    FmtNumberFormat = 0,
    FmtHorizontalAlign = 1,
    FmtVerticalAlign = 2,
    FmtWrap = 3,
    FmtMerge = 4,
    FmtRotation = 5,
    FmtFaceName = 6,
    FmtBold = 7,
    FmtItalic = 8,
    FmtUnderline = 9,
    FmtStrikeout = 10,
    FmtScript = 11,
    FmtFontHeight = 12,
    FmtFontColour = 13,
    FmtCharRange = 14, // first character and count, both 0 for the whole text; no flag
    FmtTopStyle = 15,
    FmtTopColour = 16,
    FmtLeftStyle = 17,
    FmtLeftColour = 18,
    FmtBottomStyle = 19,
    FmtBottomColour = 20,
    FmtRightStyle = 21,
    FmtRightColour = 22,
    FmtInnerVerticalStyle = 23,
    FmtInnerVerticalColour = 24,
    FmtInnerHorizontalStyle = 25,
    FmtInnerHorizontalColour = 26,
    FmtPattern = 27,
    FmtPatternForeground = 28, // -1 automatic
    FmtPatternBackground = 29, // -1 automatic
    FmtLocked = 30,
    FmtFormulaHidden = 31,
    FmtPairCount = 32,
};

struct FormatChange {
    struct Pair {
        u32 set; // non-zero: the attribute is changed
        i32 value;
    } pairs[FmtPairCount];
    char16_t* faceName; // the value of FmtFaceName, owned by the request
};

// Flags a pair with its value.
void SetFormatChange(FormatChange* change, i32 pair, i32 value);
// Flags the face name with a copy of the text.
void SetFormatChangeFaceName(FormatChange* change, const char16_t* face);
// Zeroes the request and frees its face name.
void ClearFormatChange(FormatChange* change);

// The font index that font becomes under the change's font pairs,
// interned in the workbook's font list (font itself when nothing could be
// interned).
i32 ChangedFontIndex(Workbook* b, i32 font, const FormatChange* change);
// The change's font pairs on the target's characters: the runs are split
// around them and take the changed fonts; a change that covers the whole
// text of a text without runs, or a null or empty text, changes the base
// font alone.  A run left at the first character becomes the base font.
void ApplyCharFormat(Workbook* b, const TextRunTarget* target, const FormatChange* change);

// The cell format that index becomes under the change at a position of the
// area: row -1 for a column run, column -1 for a row record; cell, when
// given, may carry rich-text runs that take the font change.
i32 ApplyChangeToFormat(i32 book, i32 index, const FormatChange* change, CellPos at, const Area* area, Cell* cell);
// 1 when the change was made; 0 when it would have to make more cells than
// a change of format may (FormatChangeFits), and nothing was changed.
i32 ApplyFormatToRange(i32 book, i32 sheet, const Area* area, const FormatChange* change);
// Whether the change reaches every place of the area within the bound on
// the cells it makes: an area that is not whole rows or columns gets a cell
// at each place, whole rows one under each column of a format of its own,
// whole columns one in each row of a format of its own.
bool FormatChangeFits(i32 book, i32 sheet, const Area* area);
// On the selection of the active sheet of the current workbook; as
// ApplyFormatToRange.
i32 ApplyFormatToSelection(const FormatChange* change);
// With undo code 16 first; a change too large to make is refused with a
// message, before any undo is kept.
i32 ApplyFormatToSelectionWithUndo(const FormatChange* change);
