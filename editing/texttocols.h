// Text to Columns: the texts of one selected column split into several
// columns at delimiter characters or at fixed character positions, each
// output column general, text, date or skipped.
#pragma once

#include <string>
#include <vector>

#include "foundation/area.h"
#include "platform/wintypes.h"

// Delimiter flags.
enum : u32 {
    SplitQuoteApostrophe = 1,
    SplitQuoteDouble = 2,
    SplitAtTab = 4,
    SplitAtSemicolon = 8,
    SplitAtComma = 16,
    SplitAtSpace = 32,
    SplitAtOther = 64,
    SplitRunsAsOne = 128,
};
enum : i32 { ColumnGeneral = 0, ColumnText = 1, ColumnDate = 2, ColumnSkip = 3 };

struct TextToColumnsState {
    u32 flags;
    char16_t other;
    i32 delimited; // 0 fixed width
    i32 columns;
    std::vector<i32> widths; // characters
    i32 totalWidth;
    std::vector<i32> formats; // per column; missing entries are general
};

// Columns and widths from the selection's texts (fields at least 4 wide);
// fixed width: one column as wide as the longest text.
void MeasureDelimitedColumns(TextToColumnsState* state, i32 book, i32 sheet, const Area* selection);
void MeasureFixedWidthColumn(TextToColumnsState* state, i32 book, i32 sheet, const Area* selection);
// The fields of one text, exactly state->columns entries (absent fields
// are marked by false in present).
void SplitDelimitedText(const TextToColumnsState* state, const char16_t* text, std::vector<std::u16string>* fields,
                        std::vector<bool>* present);
void SplitFixedWidthText(const TextToColumnsState* state, const char16_t* text, std::vector<std::u16string>* fields,
                         std::vector<bool>* present);
// The checks of the selection: 0 fine, else after its message 1 (more than
// one column) or 2 (nothing to parse).
i32 CheckTextToColumnsSelection(i32 book, i32 sheet, const Area* selection);

// The preview of the wizard's pages: rows lines from the selection's first
// row, each field in a column as wide as its width (cut or padded with
// blanks) and followed by "|", lines joined by CR LF.  A line is therefore
// totalWidth + columns characters long, and TextToColumnsLineStride apart.
std::u16string BuildTextToColumnsPreview(const TextToColumnsState* state, i32 book, i32 sheet, const Area* selection,
                                         i32 rows);
inline i32 TextToColumnsLineStride(const TextToColumnsState* state) { return state->totalWidth + state->columns + 2; }
// The column whose span [start, start + width] holds position p of a
// preview line (the end is its "|"), or -1; start receives its start.
i32 TextToColumnsColumnAt(const TextToColumnsState* state, i32 p, i32* start);
// A click at position p of a fixed-width preview line: inside a column
// splits it there; at a column's start merges it into the one before; at
// its end merges the next one into it.  1 when the columns changed.
i32 ToggleColumnBreak(TextToColumnsState* state, i32 p);
// Writes the split texts from the selected column rightwards with undo; 1
// changed, 0 refused or declined.
i32 ParseTextToColumns(const TextToColumnsState* state, i32 book, i32 sheet, const Area* selection);
