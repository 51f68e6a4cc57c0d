// What the section splitter shares with the number-format engine: the split
// into spans of the code itself, so that the engine (which runs for every
// painted cell) allocates nothing per call.
#pragma once

#include "platform/wintypes.h"

struct SectionSpan {
    i32 kind;
    i32 colour;
    i32 op;
    double value;
    const char16_t* text; // into the code, or the constant "General"
    i32 length;
};

// The same split as SplitFormatSections, with the texts as spans.
void SplitSectionSpans(const char16_t* code, SectionSpan spans[4]);

inline i32 IsQuoteMark(char16_t c) { return c == u'"' || c == 0x201D; }
// '_', '*', '\' and the full-width underscore and asterisk: the character
// after them belongs to them.
inline i32 TakesNextChar(char16_t c) { return c == u'_' || c == u'*' || c == u'\\' || c == 0xFF3F || c == 0xFF0A; }
inline char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
// Whether text[i..] starts with word (ASCII, any letter case) within n units.
i32 StartsWithNoCase(const char16_t* text, i32 i, i32 n, const char16_t* word);
// The index after the quoted text that starts at i (a quotation mark); two
// quotation marks in a row inside stand for one; unclosed runs to n.
i32 SkipQuoted(const char16_t* text, i32 i, i32 n);
