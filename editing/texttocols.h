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
// Writes the split texts from the selected column rightwards with undo; 1
// changed, 0 refused or declined.
i32 ParseTextToColumns(const TextToColumnsState* state, i32 book, i32 sheet, const Area* selection);
