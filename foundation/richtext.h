// Rich text runs: which font of the workbook applies from which character
// on.  In memory a run list is a TextRunArray in ascending order of
// position; in a cell it is packed into one heap block {u16 count, count x
// (u16 position, u16 font)}, little-endian, null for no runs.  RichString
// pairs a text (owned or borrowed, as its holder fills it) with its runs.
#pragma once

#include "foundation/growarray.h"

struct TextRun {
    i32 position; // first character, in UTF-16 units
    i32 font;     // index in the workbook's font list
};
TextRun* NewTextRun();
void FreeTextRun(TextRun** slot);
void ClearTextRun(TextRun* r);
void CopyTextRun(TextRun* dst, const TextRun* src);
GM_ARRAY_OF_RECORDS(TextRunArray, TextRun)
GM_ARRAY_RECORD_COPY(TextRunArray, TextRun)

i32 TextRunArrayAppendRun(TextRunArray* runs, i32 position, i32 font);
// Null for a null or empty list; else a new block the caller owns.
u8* PackTextRuns(const TextRunArray* runs);
// Appends the runs of a packed block (nothing for null).
void UnpackTextRuns(const u8* block, TextRunArray* runs);
// The size in bytes of a packed block (0 for null).
u32 PackedRunsBytes(const u8* block);
// Gives the runs of a text of the length a run at 0 (in the base font when
// they start later) and run starts at first and end, so that every run lies
// wholly inside or outside the characters [first, end).
void SplitTextRunsAround(TextRunArray* runs, i32 baseFont, i32 length, i32 first, i32 end);
// Removes runs that cover no character and merges neighbours with one font.
void TextRunArrayNormalize(TextRunArray* runs, i32 textLength);
i32 TextRunArrayCompare(const TextRunArray* a, const TextRunArray* b);
// A heap copy of a packed block; null for null.
u8* CopyPackedRuns(const u8* src);
// Removes the runs that start at or beyond the length of the text.
void TrimTextRuns(TextRunArray* runs, const char16_t* text);
// Runs read in text order, each where a piece of the text starts (the
// first at 0): the first one's font is the text's base font, returned and
// taken off the list; the runs past the text and those that change nothing
// go.  -1 (the list untouched) for an empty list.
i32 TakeBaseFontOfRuns(TextRunArray* runs, const char16_t* text);

// A text held with a base font and packed runs (a chart title, the text of
// a drawing object), and the characters a change of font covers: first
// (from 0) and count (0: to the end of the text).
struct TextRunTarget {
    const char16_t* text;
    i32* baseFont;
    u8** runs;
    i32 first;
    i32 count;
};

struct RichString {
    char16_t* text;
    TextRunArray runs;
};
RichString* NewRichString();
void FreeRichString(RichString** slot);
// Releases the text and frees the runs.
void ClearRichString(RichString* s);
// For a borrowed text: forgets the pointer and frees the runs.
void ReleaseRichString(RichString* s);
i32 CompareRichStrings(const RichString* a, const RichString* b);

using RichStringArray = GrowArray<RichString*>;
inline i32 RichStringArrayReserve(RichStringArray* a, i32 n) { return GrowArrayReserve(a, n); }
inline i32 RichStringArrayAppend(RichStringArray* a, RichString* s) { return GrowArrayAppend(a, s); }
inline i32 RichStringArrayInsert(RichStringArray* a, i32 i, RichString* s) { return GrowArrayInsert(a, i, s); }
// Frees each entry with its text.
void RichStringArrayClear(RichStringArray* a, i32 release);
// Frees each entry's runs and the entry, leaving the borrowed texts.
void RichStringArrayRelease(RichStringArray* a, i32 release);
