// The regular-expression engine of REGEXTEST, REGEXEXTRACT and
// REGEXREPLACE: counted repetitions expanded, the pattern turned into
// postfix tokens and compiled into a nondeterministic automaton that is run
// by keeping the set of live states, with no backtracking.
#pragma once

#include "foundation/arrays.h"
#include "foundation/buffers.h"
#include "model/cellvalue.h"

// Token kinds (high 16 bits) and the operator codes of kind 1.
enum : u32 {
    RegexLiteral = 0,
    RegexOperator = 1,
    RegexRangeStart = 2,
    RegexRangeEnd = 3,
    RegexSetFirst = 4,
    RegexSetMiddle = 5,
    RegexSetLast = 6,
    RegexNegRangeStart = 7,
    RegexNegSetFirst = 8,
    RegexNegSingle = 9,
};
enum : u32 {
    RegexOpConcat = 0,
    RegexOpAlternate = 1,
    RegexOpStar = 2,
    RegexOpPlus = 3,
    RegexOpOptional = 4,
    RegexOpAny = 5,
    RegexOpSplit = 6,
    RegexOpMatch = 7,
    RegexOpDigit = 8,
    RegexOpNonDigit = 9,
    RegexOpWord = 10,
    RegexOpNonWord = 11,
    RegexOpSpace = 12,
    RegexOpNonSpace = 13,
    RegexOpBoundary = 14,
    RegexOpNonBoundary = 15,
    RegexOpLineStart = 16,
    RegexOpLineEnd = 17,
};
constexpr u32 RegexToken(u32 kind, u32 low) { return (kind << 16) | low; }

struct RegexNfa {
    FlagArray kind; // the state's token
    IntArray out1;
    IntArray out2;
    IntArray setStart; // a set's middle members: a span of members
    IntArray setCount;
    FlagArray aux;     // a range's end token or a set's last-member token
    FlagArray members; // the middle members of every set
    i32 start;
};

void ClearRegexNfa(RegexNfa* nfa);

// Rewrites counted repetitions in place; 0 when the pattern would grow
// beyond what the engine accepts.
i32 RegexExpandCounts(StrBuf* pattern);
// 1 on success, 0 on a syntax error.
i32 RegexParse(const char16_t* pattern, FlagArray* tokens);
// Builds the automaton; returns its start state (-1 without tokens).
i32 RegexCompile(const FlagArray* tokens, RegexNfa* nfa);

// The cores; a pattern syntax error or a run that exceeds the work budget
// gives #VALUE!.
void RegexTest(const char16_t* text, const char16_t* pattern, i32 ignoreCase, CellValue* result);
void RegexExtract(const char16_t* text, const char16_t* pattern, i32 mode, i32 ignoreCase, CellValue* result);
void RegexReplace(const char16_t* text, const char16_t* pattern, const char16_t* replacement, i32 occurrence,
                  i32 ignoreCase, CellValue* result);
