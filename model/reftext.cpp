// Reference text: A1 and R1C1 writers and readers, qualifiers, encoded paths.
#include "model/reftext.h"

#include <string>

#include "foundation/memory.h"
#include "model/lexer_number.h"
#include "model/cellvalue.h"
#include "model/refchars.h"
#include "model/booktable.h"
#include "model/externref.h"
#include "model/smallrecords.h"
#include "platform/commdlg.h"
#include "platform/wcrt.h"

namespace {

// Writes cell references and their book and sheet qualifiers as A1 or R1C1 text, reads them back,
// and turns stored or relative file paths into usable ones. Rows and columns are zero-based in the
// records and one-based in the text. A reader works on text[start, end) and gives the index after
// what it took, or -1; ParseCellReference knows no qualifiers, so it has to start at the index
// ParseReferenceQualifier gives. The text writers and path decoders answer from the static buffers
// below, so a result lasts only until the same function runs again, and two threads must not share
// them.
StrBuf R1C1Buffer;
StrBuf ReferenceBuffer;
StrBuf PrefixBuffer;
StrBuf DecodedPathBuffer;
StrBuf ResolvedPathBuffer;
char16_t A1Buffer[16];

// Value and base are both zero-based. Value 4 gives "R5" when absolute and "R[-2]" when relative
// to base 6; a relative value equal to its base gives the bare letter, which ReadR1C1Part reads
// back as offset 0.
void AppendR1C1Part(StrBuf* s, char16_t letter, i32 value, i32 relative, i32 base) {
    StrBufAppendChar(s, letter);
    if (!relative) {
        StrBufAppendInt(s, value + 1);
    } else if (value != base) {
        StrBufAppendChar(s, u'[');
        StrBufAppendInt(s, value - base);
        StrBufAppendChar(s, u']');
    }
}

void AppendQuotedName(StrBuf* s, const char16_t* name) {
    if (NameNeedsQuotes(name)) {
        StrBufAppendChar(s, u'\'');
        AppendWithinQuotes(s, name);
        StrBufAppendChar(s, u'\'');
    } else {
        StrBufAppend(s, name);
    }
}

// A character that may end a reference: a blank or an operator character
// (the colon and the list separator included).
i32 EndsReference(char16_t c) { return IsSpaceChar(c) || IsOperatorChar(c); }

// Gives the length of the mark, 1 for a colon and 2 for two periods, so that callers can add it to
// their index; 0 means no mark, and a single period is none.
i32 IsRangeMark(const char16_t* text, i32 i, i32 end) {
    if (i >= end) return 0;
    if (IsColonChar(text[i])) return 1;
    return i + 1 < end && IsPeriodChar(text[i]) && IsPeriodChar(text[i + 1]) ? 2 : 0;
}

// Column letters at i: the value, or -1 when no letter is there.  Stops
// before a letter that would take the column past XFD.
i32 ReadColumnLetters(const char16_t* text, i32* i, i32 end) {
    i32 value = -1;
    while (*i < end) {
        i32 v = ColumnLetterValue(text[*i]);
        if (v < 0) break;
        // The + 1 makes the letters read so far count from one, as "A" has value 0 but still fills
        // a place: "AB" gives 1 + (0 + 1) * 26 = 27, the zero-based column of AB.
        i32 next = value < 0 ? v : v + (value + 1) * 26;
        // The letter that goes too far stays unread, so "XFE" yields column XF with the index on
        // "E". Callers then look for a row digit or a range mark there, find a letter and refuse
        // the text.
        if (next > MaxColumn) break;
        value = next;
        ++*i;
    }
    return value;
}

// Row digits at i: the row number (1-based), or -1 when there is none or it
// lies outside the sheet.
i32 ReadRowDigits(const char16_t* text, i32* i, i32 end) {
    if (*i >= end || !IsDigitChar(text[*i])) return -1;
    i64 value = 0;
    while (*i < end && IsDigitChar(text[*i])) {
        value = value * 10 + DigitCharValue(text[*i]);
        ++*i;
        // Leaving at the first value beyond the sheet keeps a long run of digits from overflowing;
        // the test after the loop then turns it into -1. The index has moved by then, so callers
        // must not use it after a failure.
        if (value > SheetRows) break;
    }
    if (value < 1 || value > SheetRows) return -1;
    return i32(value);
}

// Puts the corners in order, rows and columns apart, and lets each relative flag travel with its
// coordinate. "$B5:A$2" arrives with flags 9 (first row, last column); the row swap makes that 3
// and the column swap 6, which is "A$2:$B5".
void FinishArea(Area* a, i32* flags) {
    if (a->firstRow > a->lastRow) {
        i32 t = a->firstRow;
        a->firstRow = a->lastRow;
        a->lastRow = t;
        i32 f = *flags & ~(RefFirstRowRelative | RefLastRowRelative);
        if (*flags & RefFirstRowRelative) f |= RefLastRowRelative;
        if (*flags & RefLastRowRelative) f |= RefFirstRowRelative;
        *flags = f;
    }
    if (a->firstColumn > a->lastColumn) {
        i32 t = a->firstColumn;
        a->firstColumn = a->lastColumn;
        a->lastColumn = t;
        i32 f = *flags & ~(RefFirstColRelative | RefLastColRelative);
        if (*flags & RefFirstColRelative) f |= RefLastColRelative;
        if (*flags & RefLastColRelative) f |= RefFirstColRelative;
        *flags = f;
    }
}

// One corner of a reference as read: its cell and which of its coordinates
// are relative.
struct RefCorner {
    i32 row = 0;
    i32 col = 0;
    i32 rowRel = 0;
    i32 colRel = 0;
};

// One A1 cell [$]letters[$]digits at i; 1 with the position and flags.
i32 ReadA1Cell(const char16_t* text, i32* i, i32 end, RefCorner* corner) {
    // Works on a copy of the index, so *i moves only when the whole cell was read; the corner may
    // be partly filled after a failure.
    i32 p = *i;
    corner->colRel = 1;
    if (p < end && text[p] == u'$') {
        corner->colRel = 0;
        ++p;
    }
    i32 c = ReadColumnLetters(text, &p, end);
    if (c < 0) return 0;
    corner->rowRel = 1;
    if (p < end && text[p] == u'$') {
        corner->rowRel = 0;
        ++p;
    }
    i32 r = ReadRowDigits(text, &p, end);
    if (r < 0) return 0;
    corner->row = r - 1;
    corner->col = c;
    *i = p;
    return 1;
}

i32 ParseA1(const char16_t* text, i32 start, i32 end, ParsedReference* found) {
    Area* area = &found->area;
    i32* relFlags = &found->relFlags;
    i32* isRange = &found->isRange;
    i32 i = start;
    i32 firstAbs = 0;
    // The dollar is taken before it is known whether a column or a row follows; firstAbs then
    // serves whichever is found.
    if (i < end && text[i] == u'$') {
        firstAbs = 1;
        ++i;
    }
    i32 afterDollar = i;
    i32 col = ReadColumnLetters(text, &i, end);
    if (col >= 0) {
        // Letters alone are no reference: a column needs a range mark or a row number after it, so
        // plain "AB" is refused here.
        if (i >= end) return -1;
        // Whole columns: letters, ":" or "..", [$] letters.
        i32 mark = IsRangeMark(text, i, end);
        // Without letters after the mark, as in "A:5", control falls through with i still on the
        // mark, where ReadRowDigits finds no digit and the text is refused.
        if (mark) {
            i32 j = i + mark;
            i32 lastAbs = 0;
            if (j < end && text[j] == u'$') {
                lastAbs = 1;
                ++j;
            }
            i32 col2 = ReadColumnLetters(text, &j, end);
            if (col2 >= 0) {
                // The second column must be followed by the end, a terminator or ")". The rows of
                // the area run over the full height and get no relative flags; FinishArea then
                // turns "C:A" into A to C.
                if (j < end && !EndsReference(text[j]) && !IsCloseParenChar(text[j])) return -1;
                *area = Area{0, MaxRow, col, col2};
                *relFlags = (firstAbs ? 0 : RefFirstColRelative) | (lastAbs ? 0 : RefLastColRelative);
                *isRange = 1;
                FinishArea(area, relFlags);
                return j;
            }
        }
        i32 rowAbs = 0;
        if (i < end && text[i] == u'$') {
            rowAbs = 1;
            ++i;
        }
        i32 row = ReadRowDigits(text, &i, end);
        if (row < 0) return -1;
        // A single cell carries the same flags on both corners; FormatReferenceText relies on that
        // to write it as one cell and not as a range.
        i32 flags = (firstAbs ? 0 : RefFirstColRelative | RefLastColRelative) |
                    (rowAbs ? 0 : RefFirstRowRelative | RefLastRowRelative);
        *area = Area{row - 1, row - 1, col, col};
        *relFlags = flags;
        *isRange = 0;
        if (i >= end) return i;
        char16_t c = text[i];
        // The mark has to be tested before the terminators, because a colon also counts as a
        // character that ends a reference.
        mark = IsRangeMark(text, i, end);
        if (!mark) {
            if (IsOpenParenChar(c) || IsCloseParenChar(c) || EndsReference(c)) return i;
            return -1;
        }
        i32 j = i + mark;
        RefCorner last;
        // The second corner is read into its own record, and the area changes only once the corner
        // and the character after it are accepted. If not, the first cell stands alone and the
        // returned index points at the mark.
        if (ReadA1Cell(text, &j, end, &last) && (j >= end || EndsReference(text[j]) || IsCloseParenChar(text[j]))) {
            area->lastRow = last.row;
            area->lastColumn = last.col;
            *relFlags = (flags & (RefFirstRowRelative | RefFirstColRelative)) |
                        (last.rowRel ? RefLastRowRelative : 0) | (last.colRel ? RefLastColRelative : 0);
            *isRange = 1;
            FinishArea(area, relFlags);
            return j;
        }
        return i;
    }
    // Whole rows: [$]digits, ":" or "..", [$]digits.
    i = afterDollar;
    // No letter was read, so a leading dollar belongs to the row. "$3:5" gives rows 2 to 4 with
    // only the last row relative. A number without a range mark is refused, which keeps plain
    // numbers from being taken for rows.
    i32 row = ReadRowDigits(text, &i, end);
    if (row < 0) return -1;
    i32 mark = IsRangeMark(text, i, end);
    if (!mark) return -1;
    i32 j = i + mark;
    i32 lastAbs = 0;
    if (j < end && text[j] == u'$') {
        lastAbs = 1;
        ++j;
    }
    i32 row2 = ReadRowDigits(text, &j, end);
    if (row2 < 0) return -1;
    if (j < end && !EndsReference(text[j]) && !IsCloseParenChar(text[j])) return -1;
    *area = Area{row - 1, row2 - 1, 0, MaxColumn};
    *relFlags = (firstAbs ? 0 : RefFirstRowRelative) | (lastAbs ? 0 : RefLastRowRelative);
    *isRange = 1;
    FinishArea(area, relFlags);
    return j;
}

// One R1C1 axis: how many rows or columns it has, and the base its offsets
// count from.
struct R1C1Axis {
    i32 limit;
    i32 base;
};

// One R1C1 coordinate after its letter: digits (absolute, 1..limit), a
// bracketed signed offset (at most limit - 1), or nothing (offset 0).
// Gives the index after it, or -1.
i32 ReadR1C1Part(const char16_t* text, i32 i, i32 end, R1C1Axis axis, i32* value, i32* relative) {
    const i32 limit = axis.limit, base = axis.base;
    if (i < end && IsDigitChar(text[i])) {
        i64 v = 0;
        while (i < end && IsDigitChar(text[i])) {
            v = v * 10 + DigitCharValue(text[i]);
            ++i;
            // Checked at each digit, so v never grows far past the limit however many digits
            // follow.
            if (v > limit) return -1;
        }
        if (v < 1) return -1;
        *value = i32(v) - 1;
        *relative = 0;
        return i;
    }
    *relative = 1;
    // The offset is added to the base and wrapped around the axis, so any accepted offset lands on
    // the grid: with 16384 columns, base 0 and offset -1 give column 16383. The second "+ limit"
    // is needed because % keeps the sign of a negative sum.
    i64 offset = 0;
    if (i < end && text[i] == u'[') {
        ++i;
        i32 negative = 0;
        if (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i]))) {
            negative = IsMinusChar(text[i]);
            ++i;
        }
        // Digits are optional here, so "R[]" reads as offset 0 like a bare "R"; the closing
        // bracket is not optional.
        while (i < end && IsDigitChar(text[i])) {
            offset = offset * 10 + DigitCharValue(text[i]);
            ++i;
            if (offset > limit - 1) return -1;
        }
        if (i >= end || text[i] != u']') return -1;
        ++i;
        if (negative) offset = -offset;
    }
    *value = i32(((base + offset) % limit + limit) % limit);
    return i;
}

// Shapes of an R1C1 part.
enum { R1C1Rows, R1C1Columns, R1C1Cell };

// One R1C1 part at i: whole rows, whole columns or a cell.
i32 ReadR1C1Shape(const char16_t* text, i32 i, i32 end, const RefReadOptions& options, i32* shape, RefCorner* c) {
    // Each axis pairs its own size with its own base cell coordinate, so row offsets wrap at
    // SheetRows and column offsets at SheetColumns.
    const R1C1Axis rows{SheetRows, options.baseRow}, columns{SheetColumns, options.baseColumn};
    if (i >= end) return -1;
    if (IsLetterR(text[i])) {
        i = ReadR1C1Part(text, i + 1, end, rows, &c->row, &c->rowRel);
        if (i < 0) return -1;
        // Once a C follows the row part the text must be a whole cell; a bad column part fails the
        // read instead of falling back to whole rows.
        if (i < end && IsLetterC(text[i])) {
            i = ReadR1C1Part(text, i + 1, end, columns, &c->col, &c->colRel);
            if (i < 0) return -1;
            *shape = R1C1Cell;
            return i;
        }
        *shape = R1C1Rows;
        return i;
    }
    if (IsLetterC(text[i])) {
        i = ReadR1C1Part(text, i + 1, end, columns, &c->col, &c->colRel);
        if (i < 0) return -1;
        *shape = R1C1Columns;
        return i;
    }
    return -1;
}

i32 ParseR1C1(const char16_t* text, i32 start, i32 end, const RefReadOptions& options, ParsedReference* found) {
    Area* area = &found->area;
    i32* relFlags = &found->relFlags;
    i32* isRange = &found->isRange;
    i32 shape;
    RefCorner first;
    i32 i = ReadR1C1Shape(text, start, end, options, &shape, &first);
    // These copies are made before the failure test; the zero defaults of RefCorner keep them
    // defined even when nothing was read. The shape has no such default and is looked at only
    // after the test.
    const i32 row = first.row, col = first.col, rowRel = first.rowRel, colRel = first.colRel;
    if (i < 0) return -1;
    if (i < end) {
        char16_t c = text[i];
        if (!IsColonChar(c) && !EndsReference(c) && !(shape == R1C1Cell && IsCloseParenChar(c))) return -1;
    }
    switch (shape) {
        case R1C1Rows:
            *area = Area{row, row, 0, MaxColumn};
            *relFlags = rowRel ? RefFirstRowRelative | RefLastRowRelative : 0;
            *isRange = 1;
            break;
        case R1C1Columns:
            *area = Area{0, MaxRow, col, col};
            *relFlags = colRel ? RefFirstColRelative | RefLastColRelative : 0;
            *isRange = 1;
            break;
        default:
            *area = Area{row, row, col, col};
            *relFlags = (rowRel ? RefFirstRowRelative | RefLastRowRelative : 0) |
                        (colRel ? RefFirstColRelative | RefLastColRelative : 0);
            *isRange = 0;
            break;
    }
    // Only a colon joins two R1C1 parts; the two-period mark is not taken here as it is in
    // ParseA1.
    if (i >= end || !IsColonChar(text[i])) return i;
    // A second part of the same shape makes a range.
    i32 shape2;
    RefCorner second;
    i32 j = ReadR1C1Shape(text, i + 1, end, options, &shape2, &second);
    const i32 row2 = second.row, col2 = second.col, rowRel2 = second.rowRel, colRel2 = second.colRel;
    // A colon with nothing readable after it fails rows and cells, while a whole column is kept
    // and the index stays on the colon.
    if (j < 0) {
        if (i + 1 >= end && shape != R1C1Columns) return -1;
        return shape == R1C1Columns ? i : -1;
    }
    // Parts of different shapes, as in "R1:C2", make no range: the first part is the result and
    // the colon is left to the caller. Nothing of the second part has been stored yet.
    if (shape2 != shape) return i;
    if (j < end && !EndsReference(text[j]) && !IsCloseParenChar(text[j])) return -1;
    // Only the last corner and its flags are replaced. The first part had set both corners alike,
    // so its last-corner flags are masked out before those of the second part go in.
    switch (shape) {
        case R1C1Rows:
            area->lastRow = row2;
            *relFlags = (*relFlags & RefFirstRowRelative) | (rowRel2 ? RefLastRowRelative : 0);
            break;
        case R1C1Columns:
            area->lastColumn = col2;
            *relFlags = (*relFlags & RefFirstColRelative) | (colRel2 ? RefLastColRelative : 0);
            break;
        default:
            area->lastRow = row2;
            area->lastColumn = col2;
            *relFlags = (*relFlags & (RefFirstRowRelative | RefFirstColRelative)) | (rowRel2 ? RefLastRowRelative : 0) |
                        (colRel2 ? RefLastColRelative : 0);
            break;
    }
    *isRange = 1;
    FinishArea(area, relFlags);
    return j;
}

// Copies text[from, to) into a buffer of size units, a doubled apostrophe
// (how a quoted name writes one) as one; 0 when it does not fit.
i32 CopySpan(char16_t* dst, i32 size, const char16_t* text, i32 from, i32 to) {
    i32 n = 0;
    for (i32 k = from; k < to; ++k) {
        // One unit is kept for the terminator. On failure the buffer holds a piece without a
        // terminator, so callers must give up the whole qualifier and not read it.
        if (n >= size - 1) return 0;
        dst[n++] = text[k];
        if (text[k] == u'\'' && k + 1 < to && text[k + 1] == u'\'') ++k;
    }
    dst[n] = 0;
    return 1;
}

// The characters that end an unquoted qualifier: "!", a blank, "(" and the
// operator characters other than ":".  ASCII letters and digits, the
// common case, are answered first.
i32 IsQualifierStop(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return 0;
    // The colon is let through because it joins the two sheets of a span such as Jan:Mar!.
    return IsExclamationChar(c) || IsSpaceChar(c) || IsOpenParenChar(c) || (IsOperatorChar(c) && !IsColonChar(c));
}

// A sheet name written without quotes: digits, periods and name-start
// characters; a first character that is neither a digit nor a period when
// firstFree is 0.
i32 IsPlainSheetName(const char16_t* text, i32 from, i32 to, i32 firstFree) {
    // At most 31 units, which with the terminator just fills a buffer of RefSheetChars.
    if (to <= from || to - from > 31) return 0;
    for (i32 k = from; k < to; ++k) {
        char16_t c = text[k];
        i32 ok = (c >= u'0' && c <= u'9') || IsPeriodChar(c) || IsNameStartChar(c);
        // The scan is strict about the first character only when firstFree is 0: a lone "2024"
        // must then be quoted. With firstFree set, the next test lets any first character pass.
        if (k == from && !firstFree && ((c >= u'0' && c <= u'9') || IsPeriodChar(c))) return 0;
        if (!ok && !(k == from && firstFree)) return 0;
    }
    return 1;
}

i32 IsQuotedSheetName(const char16_t* text, i32 from, i32 to) {
    if (to <= from || to - from > 31) return 0;
    for (i32 k = from; k < to; ++k)
        if (text[k] == u'\\' || text[k] == u':' || text[k] == u'/' || text[k] == u'?' || text[k] == u'*') return 0;
    return 1;
}

i32 IsValidBookName(const char16_t* text, i32 from, i32 to) {
    if (to <= from) return 0;
    for (i32 k = from; k < to; ++k)
        if (IsBadBookNameChar(text[k])) return 0;
    return 1;
}

i32 SheetExists(i32 book, const char16_t* name) {
    const Workbook* wb = BookAt(book);
    return wb != nullptr && SheetArrayFindName(&wb->sheets, name) >= 0;
}

// The quoted part from the character after the opening quote: the index of
// the closing quote, or -1.
i32 FindClosingQuote(const char16_t* text, i32 i, i32 end) {
    // A doubled apostrophe is part of the name and is stepped over as a pair. From index 0 of
    // it''s' the answer is 5, not 2.
    while (i < end) {
        if (text[i] == u'\'') {
            if (i + 1 < end && text[i + 1] == u'\'') {
                i += 2;
                continue;
            }
            return i;
        }
        ++i;
    }
    return -1;
}

// The unquoted sheet or sheet span text[from, to): split at its first
// colon into sheet1 and sheet2.  The sheets of a span may start with a
// digit or a period.
i32 ReadSheetSpan(const char16_t* text, i32 from, i32 to, i32 book, RefQualifier* q, i32 mustExist) {
    char16_t* sheet1 = q->sheet1;
    char16_t* sheet2 = q->sheet2;
    const i32 spanFirstFree = 1;
    i32 colon = -1;
    for (i32 k = from; k < to; ++k)
        if (text[k] == u':') {
            colon = k;
            break;
        }
    // A lone sheet gets the strict first-character rule, while both ends of a span get the free
    // one. In the quoted last-sheet form, the length test makes sure that at least one character
    // stands between the two apostrophes.
    if (colon < 0) {
        if (!IsPlainSheetName(text, from, to, 0) || !CopySpan(sheet1, RefSheetChars, text, from, to)) return 0;
    } else if (to - colon > 3 && text[colon + 1] == u'\'' && text[to - 1] == u'\'') {
        // Data:'Plain Sheet': other programs quote the last sheet alone.
        if (!IsPlainSheetName(text, from, colon, spanFirstFree) || !IsQuotedSheetName(text, colon + 2, to - 1) ||
            FindClosingQuote(text, colon + 2, to) != to - 1 || !CopySpan(sheet1, RefSheetChars, text, from, colon) ||
            !CopySpan(sheet2, RefSheetChars, text, colon + 2, to - 1))
            return 0;
    } else {
        if (!IsPlainSheetName(text, from, colon, spanFirstFree) ||
            !IsPlainSheetName(text, colon + 1, to, spanFirstFree) ||
            !CopySpan(sheet1, RefSheetChars, text, from, colon) ||
            !CopySpan(sheet2, RefSheetChars, text, colon + 1, to))
            return 0;
    }
    // An empty sheet2 means a single sheet, since ParseReferenceQualifier clears it before
    // reading.
    if (mustExist && (!SheetExists(book, sheet1) || (sheet2[0] != 0 && !SheetExists(book, sheet2)))) return 0;
    return 1;
}

// After a closing quote: "!" or, for a single sheet (no sheet2 yet), ":"
// and an unquoted second sheet up to "!".
i32 FinishQuotedQualifier(const char16_t* text, i32 i, i32 end, i32 book, RefQualifier* q, i32 mustExist) {
    char16_t* sheet2 = q->sheet2;
    // A span already inside the quotes has filled sheet2, so 'Jan:Feb':Mar! is refused; only
    // 'Jan':Mar! may go on after the closing quote.
    const i32 single = sheet2[0] == 0;
    if (i < end && text[i] == u'!') return i + 1;
    if (!single || i >= end || text[i] != u':') return -1;
    i32 j = i + 1;
    i32 k = j;
    while (k < end && !IsExclamationChar(text[k])) ++k;
    if (k >= end || !IsPlainSheetName(text, j, k, 0) || !CopySpan(sheet2, RefSheetChars, text, j, k)) return -1;
    // Only the second sheet is looked up, because the caller has checked the quoted one before it
    // asks for existing sheets.
    if (mustExist && !SheetExists(book, sheet2)) return -1;
    return k + 1;
}

// The sheet or span inside quotes.
i32 ReadQuotedSheets(const char16_t* text, i32 from, i32 to, char16_t* sheet1, char16_t* sheet2) {
    i32 colon = -1;
    for (i32 k = from; k < to; ++k)
        if (text[k] == u':') {
            colon = k;
            break;
        }
    // The first colon splits the span; with none, sheet2 keeps the empty text the caller gave it.
    if (colon < 0) return IsQuotedSheetName(text, from, to) && CopySpan(sheet1, RefSheetChars, text, from, to);
    return IsQuotedSheetName(text, from, colon) && IsQuotedSheetName(text, colon + 1, to) &&
           CopySpan(sheet1, RefSheetChars, text, from, colon) && CopySpan(sheet2, RefSheetChars, text, colon + 1, to);
}

} // namespace

// Takes absolute flags, the reverse of FormatR1C1CellRef. There is no range check: "$XFD$" uses
// five of the 16 units, leaving eleven for the row digits and the terminator, so row and column
// must lie on the grid.
const char16_t* FormatA1CellRef(i32 row, i32 column, i32 rowAbsolute, i32 columnAbsolute) {
    i32 n = 0;
    if (columnAbsolute) A1Buffer[n++] = u'$';
    const char16_t* letters = ColumnLetters(column);
    while (*letters) A1Buffer[n++] = *letters++;
    if (rowAbsolute) A1Buffer[n++] = u'$';
    const char16_t* digits = RowNumberText(row);
    while (*digits) A1Buffer[n++] = *digits++;
    A1Buffer[n] = 0;
    return A1Buffer;
}

// Row 4 and column 2, both relative to base row 4 and base column 0, give "RC[2]"; with both
// absolute they give "R5C3".
const char16_t* FormatR1C1CellRef(i32 row, i32 column, i32 rowRelative, i32 columnRelative, i32 baseRow,
                                  i32 baseColumn) {
    StrBufClear(&R1C1Buffer, 0);
    AppendR1C1Part(&R1C1Buffer, u'R', row, rowRelative, baseRow);
    AppendR1C1Part(&R1C1Buffer, u'C', column, columnRelative, baseColumn);
    return StrBufCStr(&R1C1Buffer);
}

const char16_t* FormatReferenceText(i32 book, i32 sheet, const Area* area, i32 flags, i32 baseRow, i32 baseColumn) {
    const i32 forceRange = (flags & RefTextRange) != 0;
    StrBuf* s = &ReferenceBuffer;
    StrBufClear(s, 0);
    if (flags & RefTextEquals) StrBufAppendChar(s, u'=');
    // Takes precedence when both sheet flags are set. A missing book or sheet gives an empty name,
    // not a failure.
    if (flags & RefTextBookAndSheet) {
        const Workbook* wb = BookAt(book);
        const Sheet* sh = SheetAt(book, sheet);
        const char16_t* file = wb != nullptr && wb->fileName != nullptr ? FileNamePart(wb->fileName) : u"";
        const char16_t* name = sh != nullptr ? sh->name : u"";
        // One pair of quotes encloses book and sheet together, so either name needing them is
        // enough: '[My Book.xls]Data'!
        i32 quote = NameNeedsQuotes(file) || NameNeedsQuotes(name);
        if (quote) StrBufAppendChar(s, u'\'');
        StrBufAppendChar(s, u'[');
        if (quote)
            AppendWithinQuotes(s, file);
        else
            StrBufAppend(s, file);
        StrBufAppendChar(s, u']');
        if (quote)
            AppendWithinQuotes(s, name);
        else
            StrBufAppend(s, name);
        if (quote) StrBufAppendChar(s, u'\'');
        StrBufAppendChar(s, u'!');
    } else if (flags & RefTextSheet) {
        // The sheet index is looked up in CurrentBook here; the book argument counts only with
        // RefTextBookAndSheet.
        const Sheet* sh = SheetAt(CurrentBook, sheet);
        AppendQuotedName(s, sh != nullptr ? sh->name : u"");
        StrBufAppendChar(s, u'!');
    }
    i32 fr = (flags & RefFirstRowRelative) != 0, fc = (flags & RefFirstColRelative) != 0;
    i32 lr = (flags & RefLastRowRelative) != 0, lc = (flags & RefLastColRelative) != 0;
    i32 wholeRows = IsWholeRowArea(area), wholeCols = IsWholeColumnArea(area);
    if (flags & RefTextA1) {
        // Whole rows are written without columns, and whole columns without rows, only while the
        // left-out pair has equal flags. With unequal flags the short form would hide the
        // difference, so the full corners are written. If both tests hold, the row form wins.
        auto corner = [&](i32 row, i32 col, i32 rowRel, i32 colRel) {
            if (wholeRows && fc == lc) {
                if (!rowRel) StrBufAppendChar(s, u'$');
                StrBufAppend(s, RowNumberText(row));
                return;
            }
            if (!colRel) StrBufAppendChar(s, u'$');
            StrBufAppend(s, ColumnLetters(col));
            if (wholeCols && fr == lr) return;
            if (!rowRel) StrBufAppendChar(s, u'$');
            StrBufAppend(s, RowNumberText(row));
        };
        corner(area->firstRow, area->firstColumn, fr, fc);
        // Corners on the same cell but with different flags still need the range form, or
        // "$A$1:A1" would lose its relative half. Whole single columns also get past this test and
        // are written "C:C", the form ParseA1 needs.
        if (area->lastRow == area->firstRow && area->lastColumn == area->firstColumn && fr == lr && fc == lc &&
            !forceRange)
            return StrBufCStr(s);
        StrBufAppendChar(s, u':');
        corner(area->lastRow, area->lastColumn, lr, lc);
        return StrBufCStr(s);
    }
    // "R5" reads back with no column flags, so the short form is used only when both are clear;
    // otherwise the area is written with full corners. RefTextRange has no effect in R1C1 style.
    if (wholeRows && !fc && !lc) {
        AppendR1C1Part(s, u'R', area->firstRow, fr, baseRow);
        if (area->lastRow == area->firstRow && lr == fr) return StrBufCStr(s);
        StrBufAppendChar(s, u':');
        AppendR1C1Part(s, u'R', area->lastRow, lr, baseRow);
        return StrBufCStr(s);
    }
    // The same rule for columns: a relative row flag could not be told from a bare "C3".
    if (wholeCols && !fr && !lr) {
        AppendR1C1Part(s, u'C', area->firstColumn, fc, baseColumn);
        if (area->lastColumn == area->firstColumn && lc == fc) return StrBufCStr(s);
        StrBufAppendChar(s, u':');
        AppendR1C1Part(s, u'C', area->lastColumn, lc, baseColumn);
        return StrBufCStr(s);
    }
    AppendR1C1Part(s, u'R', area->firstRow, fr, baseRow);
    AppendR1C1Part(s, u'C', area->firstColumn, fc, baseColumn);
    if (area->lastRow == area->firstRow && area->lastColumn == area->firstColumn && fr == lr && fc == lc)
        return StrBufCStr(s);
    StrBufAppendChar(s, u':');
    AppendR1C1Part(s, u'R', area->lastRow, lr, baseRow);
    AppendR1C1Part(s, u'C', area->lastColumn, lc, baseColumn);
    return StrBufCStr(s);
}

// Doubles apostrophes only; the enclosing quotes are up to the caller. A null name adds nothing.
void AppendWithinQuotes(StrBuf* s, const char16_t* name) {
    for (const char16_t* p = name; p != nullptr && *p; ++p) {
        StrBufAppendChar(s, *p);
        if (*p == u'\'') StrBufAppendChar(s, u'\'');
    }
}

// Anything but ASCII letters, digits, underscores and periods asks for quotes, so an accented
// letter does too. "Q1.2024" stays bare but "2024" is quoted for its first character. Null and
// empty names ask for none.
i32 NameNeedsQuotes(const char16_t* name) {
    if (name == nullptr || name[0] == 0) return 0;
    if (IsDigitChar(name[0]) || IsPeriodChar(name[0])) return 1;
    for (const char16_t* p = name; *p; ++p)
        if (!(IsAsciiLetter(*p) || IsDigitChar(*p) || IsUnderscoreChar(*p) || IsPeriodChar(*p))) return 1;
    return 0;
}

const char16_t* ExternSheetPrefix(i32 language, i32 book, i32 externSheet, const ExternPrefixOptions& options) {
    const i32 brackets = options.brackets, bang = options.bang, forceQuote = options.forceQuote;
    const i32 numbered = options.numbered;
    StrBuf* s = &PrefixBuffer;
    StrBufClear(s, 0);
    const Workbook* wb = BookAt(book);
    // An index outside the table gives an empty prefix, and so does an entry whose book index is
    // out of range.
    if (wb == nullptr || externSheet < 0 || externSheet >= wb->externSheets.count) return StrBufCStr(s);
    const ExternSheet* es = wb->externSheets.data[externSheet];
    if (es->book < 0 || es->book >= wb->externBooks.count) return StrBufCStr(s);
    const ExternBook* eb = wb->externBooks.data[es->book];
    if (eb->bookNumber == 3) {
        StrBufAppendChar(s, u'!');
        return StrBufCStr(s);
    }
    // The need for quotes is gathered while the names are written, as one name anywhere in the
    // prefix can call for quotes around all of it. The closing "!" waits in bangDue because it
    // belongs outside them.
    i32 quote = forceQuote;
    i32 bangDue = 0;
    if (eb->bookNumber == 0) {
        // The decoded path lives in its own buffer, so it stays intact while the prefix is built,
        // but an earlier DecodeBiffPath result held by the caller is overwritten.
        const char16_t* decoded = DecodeBiffPath(eb->path != nullptr ? eb->path : u"", book);
        // A book kept under its own name as its only sheet (the stored
        // path itself, code and all) is shown by its sheet alone.
        i32 sameAsSheet = eb->sheetNames.count == 1 && eb->sheetNames.data[0] != nullptr && eb->path != nullptr &&
                          _wcsicmp(eb->sheetNames.data[0], eb->path) == 0;
        if (!sameAsSheet) {
            if (numbered) {
                // Counts only entries with book number 0. For index 2 with one other kind of entry
                // before it, n starts at 3 and drops to 2, giving "[2]".
                i32 n = es->book + 1;
                for (i32 k = 0; k < es->book; ++k)
                    if (wb->externBooks.data[k]->bookNumber != 0) --n;
                StrBufAppendChar(s, u'[');
                StrBufAppendInt(s, n);
                StrBufAppendChar(s, u']');
            } else {
                if (NameNeedsQuotes(decoded)) quote = 1;
                // Splits after the last backslash so that the brackets enclose the file name
                // alone: C:\data\Book1.xls becomes C:\data\[Book1.xls].
                i32 len = i32(wcslen(decoded));
                i32 afterSlash = 0;
                for (i32 k = 0; k < len; ++k)
                    if (decoded[k] == u'\\') afterSlash = k + 1;
                StrBufAppendN(s, decoded, afterSlash);
                if (brackets) StrBufAppendChar(s, u'[');
                StrBufAppend(s, decoded + afterSlash);
                if (brackets) StrBufAppendChar(s, u']');
            }
        }
    }
    auto sheetName = [&](i32 index) -> const char16_t* {
        if (eb->bookNumber == 1) {
            const Sheet* sh = SheetAt(book, index);
            return sh != nullptr ? sh->name : u"";
        }
        if (index >= 0 && index < eb->sheetNames.count && eb->sheetNames.data[index] != nullptr)
            return eb->sheetNames.data[index];
        return u"";
    };
    // A first sheet of -2 writes no sheet name, only the "!". With -1 the error text stands in for
    // the sheet and no "!" follows, as bangDue stays 0.
    if (es->firstSheet == -2) {
        bangDue = bang;
    } else if (es->firstSheet == -1) {
        StrBufAppend(s, ErrorTexts[language * 8 + ErrRef]);
    } else {
        const char16_t* name = sheetName(es->firstSheet);
        if (NameNeedsQuotes(name)) quote = 1;
        StrBufAppend(s, name);
        bangDue = bang;
        if (es->lastSheet != es->firstSheet && es->lastSheet >= 0) {
            const char16_t* last = sheetName(es->lastSheet);
            if (NameNeedsQuotes(last)) quote = 1;
            StrBufAppendChar(s, u':');
            StrBufAppend(s, last);
        }
    }
    // The inner apostrophes must be doubled before the outer ones go in, or those would be doubled
    // too. The k++ in the insertion steps over the added one, which would otherwise be doubled
    // without end.
    if (quote) {
        // Apostrophes inside the quotes are written twice.
        for (i32 k = 0; k < s->count; ++k)
            if (s->data[k] == u'\'') StrBufInsertChar(s, k++, u'\'');
        StrBufInsertChar(s, 0, u'\'');
        StrBufAppendChar(s, u'\'');
    }
    if (bangDue) StrBufAppendChar(s, u'!');
    return StrBufCStr(s);
}

// Gives the index after the "!", start when no qualifier is there, or -1 for a malformed one.
// After -1 the texts in q may be unterminated and must not be used.
i32 ParseReferenceQualifier(const char16_t* text, i32 start, i32 end, i32 book, RefQualifier* q) {
    char16_t* path = q->path;
    char16_t* bookName = q->bookName;
    char16_t* sheet1 = q->sheet1;
    char16_t* sheet2 = q->sheet2;
    i32* activeSheet = &q->activeSheet;
    path[0] = bookName[0] = sheet1[0] = sheet2[0] = 0;
    *activeSheet = 0;
    if (start >= end) return start;
    char16_t c = text[start];
    if (IsExclamationChar(c)) {
        *activeSheet = 1;
        return start + 1;
    }
    if (c == u'[') {
        i32 close = start + 1;
        while (close < end && text[close] != u']') ++close;
        // Refuses a missing "]", an empty "[]" and a bracket with nothing after it.
        if (close >= end || close == start + 1 || close + 1 >= end) return -1;
        if (!IsValidBookName(text, start + 1, close) || !CopySpan(bookName, RefBookChars, text, start + 1, close))
            return -1;
        i32 b = close + 1;
        while (b < end && !IsExclamationChar(text[b])) ++b;
        if (b >= end || b == close + 1) return -1;
        // The sheets belong to the bracketed book, so they are not looked up in the book given
        // here.
        if (!ReadSheetSpan(text, close + 1, b, book, q, 0)) return -1;
        return b + 1;
    }
    if (c == u'\'') {
        i32 close = FindClosingQuote(text, start + 1, end);
        if (close < 0 || close == start + 1) return -1;
        i32 from = start + 1;
        i32 lastSlash = -1;
        for (i32 k = from; k < close; ++k)
            if (text[k] == u'\\') lastSlash = k;
        // A folder is accepted only in front of a bracketed file name: 'C:\data\[Book1.xls]Jan'!
        // splits into path C:\data\, book Book1.xls and sheet Jan. The path keeps its last
        // backslash.
        if (lastSlash >= 0) {
            if (!CopySpan(path, RefPathChars, text, from, lastSlash + 1)) return -1;
            from = lastSlash + 1;
            if (from >= close || text[from] != u'[') return -1;
        }
        if (text[from] == u'[') {
            i32 rb = from + 1;
            while (rb < close && text[rb] != u']') ++rb;
            if (rb >= close || !IsValidBookName(text, from + 1, rb) ||
                !CopySpan(bookName, RefBookChars, text, from + 1, rb))
                return -1;
            if (!ReadQuotedSheets(text, rb + 1, close, sheet1, sheet2)) return -1;
            return FinishQuotedQualifier(text, close + 1, end, book, q, 0);
        }
        if (!ReadQuotedSheets(text, from, close, sheet1, sheet2)) return -1;
        // Without a bracketed name the sheets must be found in the given book; the final 1 asks
        // the same of a second sheet after the quote.
        if (!SheetExists(book, sheet1) || (sheet2[0] != 0 && !SheetExists(book, sheet2))) return -1;
        return FinishQuotedQualifier(text, close + 1, end, book, q, 1);
    }
    i32 k = start;
    while (k < end && !IsQualifierStop(text[k])) {
        // A span's last sheet quoted alone may hold any character.
        if (IsColonChar(text[k]) && k + 1 < end && text[k + 1] == u'\'') {
            // Jumps over the quoted sheet as a whole, since blanks or operators in it would stop
            // the scan early. The "!" must then follow its closing quote directly.
            i32 close = FindClosingQuote(text, k + 2, end);
            if (close < 0) return -1;
            k = close + 1;
            break;
        }
        ++k;
    }
    // No "!" means the text is not a qualifier, which is no error: for "A1:B2" the caller gets
    // start back and can read a reference there.
    if (k >= end || !IsExclamationChar(text[k])) return start;
    if (k == start) return -1;
    if (!ReadSheetSpan(text, start, k, book, q, 1)) return -1;
    return k + 1;
}

// The base cell matters only in R1C1 style. After -1, found may already hold a first corner and
// must be ignored.
i32 ParseCellReference(const char16_t* text, i32 start, i32 end, const RefReadOptions& options,
                       ParsedReference* found) {
    if (start >= end) return -1;
    if (options.a1Style) return ParseA1(text, start, end, found);
    return ParseR1C1(text, start, end, options, found);
}

i32 ColumnLetterValue(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a';
    // The full-width Latin letters of Unicode, capital and small, count like their ASCII forms.
    if (c >= 0xFF21 && c <= 0xFF3A) return c - 0xFF21;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0xFF41;
    return -1;
}

// Points into path and copies nothing; ResolvePathAgainstWorkbook needs that to measure the folder
// by subtraction. Only a backslash separates, and a path ending in one gives an empty name.
const char16_t* FileNamePart(const char16_t* path) {
    if (path == nullptr) return u"";
    const char16_t* slash = wcsrchr(path, u'\\');
    return slash != nullptr ? slash + 1 : path;
}

const char16_t* DecodeBiffPath(const char16_t* path, i32 book) {
    StrBuf* s = &DecodedPathBuffer;
    StrBufClear(s, 0);
    if (path == nullptr) return StrBufCStr(s);
    // A leading unit of 1 marks an encoded path; any other text is copied as it stands.
    if (path[0] != 1) {
        StrBufAppend(s, path);
        return StrBufCStr(s);
    }
    const char16_t* p = path + 1;
    // After a second 1 comes the drive letter: the units 1, 1, "C", "data", 3, "b.xls" decode to
    // C:\data\b.xls.
    if (*p == 1) {
        ++p;
        if (*p) {
            StrBufAppendChar(s, *p++);
            StrBufAppendAscii(s, ":\\");
        }
    } else if (*p == 2) {
        // After a 2 the drive is the first character of the workbook's own file name; when the
        // book or its name is missing, no drive is written.
        ++p;
        const Workbook* wb = BookAt(book);
        if (wb != nullptr && wb->fileName != nullptr && wb->fileName[0] != 0) {
            StrBufAppendChar(s, wb->fileName[0]);
            StrBufAppendAscii(s, ":\\");
        }
    }
    for (; *p; ++p) StrBufAppendChar(s, *p == 3 ? u'\\' : *p);
    return StrBufCStr(s);
}

// The buffer is cleared before path is read, so path must not be an earlier result of this
// function. A result of DecodeBiffPath is fine, as it has a buffer of its own.
const char16_t* ResolvePathAgainstWorkbook(const char16_t* path, i32 book) {
    StrBuf* s = &ResolvedPathBuffer;
    StrBufClear(s, 0);
    if (path == nullptr) return StrBufCStr(s);
    if (!IsAbsolutePath(path)) {
        const Workbook* wb = BookAt(book);
        if (wb != nullptr && wb->fileName != nullptr) {
            const char16_t* name = FileNamePart(wb->fileName);
            // The length up to the file name includes the last backslash, so path can be appended
            // directly. A workbook name without a folder adds nothing.
            StrBufAppendN(s, wb->fileName, i32(name - wb->fileName));
        }
    }
    StrBufAppend(s, path);
    // Cuts each "\.\" to one backslash by removing the period and the backslash after it: C:\a\.\b
    // becomes C:\a\b. The index does not move past the kept backslash, so "\.\.\" shrinks fully;
    // ".." parts stay.
    for (i32 k = 0; k + 2 < s->count;) {
        if (s->data[k] == u'\\' && s->data[k + 1] == u'.' && s->data[k + 2] == u'\\') {
            StrBufRemoveChar(s, k + 1);
            StrBufRemoveChar(s, k + 1);
            k = k > 0 ? k - 1 : 0;
        } else {
            ++k;
        }
    }
    return StrBufCStr(s);
}

i32 MacroPathToDevice(char16_t** path, i32 keepRelative) {
    const char16_t* given = *path;
    // Null, empty and absolute paths count as done: 1 is returned and the string is left alone.
    if (given == nullptr || given[0] == 0 || IsAbsolutePath(given)) return 1;
    const bool host = given[0] == u'/' || (given[0] == u'~' && given[1] == u'/');
    // keepRelative spares ordinary relative paths only; those starting with "/" or "~/" are
    // converted in either case.
    if (keepRelative && !host) return 1;
    // Starts as a lone backslash, so folder is a terminated path even if the call below leaves it
    // untouched.
    char16_t folder[261] = {u'\\', 0};
    GetCurrentFolder(261, folder);
    const std::u16string device = FileDialogTypedPath(folder, given);
    char16_t* out = nullptr;
    // The new string is made before the old one is freed, so on 0 the caller still owns its
    // unchanged path. On success the old block is gone, and pointers into it, given included, are
    // dead.
    if (!SetWideString(&out, device.c_str())) return 0;
    FreeBlock(path);
    *path = out;
    return 1;
}

// An index without a sheet gives 0, the same answer as a sheet of another kind.
i32 IsWorksheetIndex(i32 book, i32 sheet) {
    const Sheet* s = SheetAt(book, sheet);
    return s != nullptr && IsWorksheet(s);
}
