// Paste: the clipboard's contents into a destination range.  While the
// program's own mark is on the clipboard the own copy of the last Copy or
// Cut is pasted (with the parts a paste mode chooses, an arithmetic
// operation, skip blanks and transpose); otherwise the first standard
// format there: Unicode text, ANSI text (split into cells, each field
// stored as if typed), a device-independent bitmap or a bitmap.  A block
// smaller than the destination is repeated over it.
//
// A refused paste (a destination of the wrong size, no room, locked cells
// of a protected sheet, part of an array formula or a merged cell) shows
// its message and changes nothing: every check runs before the undo
// record is pushed.
#pragma once

#include "foundation/area.h"
#include "foundation/arealist.h"

// How pasted text is split: 1 apostrophe qualifies, 2 double quote
// qualifies, 4 tab, 8 semicolon, 16 comma, 32 blank, 64 the other
// character (DelimiterOther).  Initially tab-separated, double-quoted.
enum : u32 {
    DelimQuoteApostrophe = 1,
    DelimQuoteDouble = 2,
    DelimTab = 4,
    DelimSemicolon = 8,
    DelimComma = 16,
    DelimBlank = 32,
    DelimOther = 64,
};
extern u32 DelimiterOptions;
extern char16_t DelimiterOther;
i32 IsPasteDelimiter(char16_t c);
i32 IsPasteQualifier(char16_t c);

// The standard formats in the order they are tried.
extern const u32 PasteClipboardFormats[4];

struct PasteRequest {
    i32 mode = 1;      // PasteAll ... PasteValuesAndFormats (editing/snapshot.h)
    i32 operation = 1; // PasteOpNone ... PasteOpDivide
    i32 skipBlanks = 0;
    i32 transpose = 0;
    i32 select = 1;  // extend the selection over what was pasted
    i32 special = 0; // Paste Special: its lists follow the mode
};

// 1 pasted (or refused with a message), 0 nothing to paste.
i32 PasteClipboard(i32 book, i32 sheet, const Area* dest, const PasteRequest* request);
i32 PasteOwnSnapshot(i32 book, i32 sheet, const Area* dest, const PasteRequest* request);
i32 PasteForeignFormat(i32 index, i32 book, i32 sheet, const Area* dest, i32 select);
// 1 pasted, 0 refused or nothing to paste.
i32 PasteText(const char16_t* text, i32 book, i32 sheet, const Area* dest, i32 select);
// The destination areas for a block (filtered sheets paste into the
// visible blocks); 0 after the check's message.
i32 PasteTargetAreas(i32 book, i32 sheet, const Area* dest, AreaArray* out, i32 height, i32 width);
i32 CheckPasteTarget(i32 book, i32 sheet, const Area* area, i32 height, i32 width);
// The visible blocks of an area: disjoint, covering its visible cells.
void SplitAreaByHiddenParts(i32 book, i32 sheet, const Area* area, AreaArray* out);
