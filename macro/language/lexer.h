// The macro lexer: one logical source line (continuations joined, comments
// and conditional-compilation lines already handled) into token words.
//
// Names are classified against the vocabulary tables (macro/vocab.h) and
// every literal and user identifier is interned in the literal pools of the
// module being compiled, so the words returned are the words the compiler
// stores in code.  Full-width digits, minus signs, colons and comparison
// characters read like their ASCII forms where the lexer accepts them; the
// ten operator characters themselves are ASCII only.
#pragma once

#include "macro/language/records.h"
#include "macro/language/tokencode.h"

// Appends the words of line to tokens up to and including the end-of-line
// word 0x80000.  Returns 1, or 0 when a literal pool or the token list could
// not grow (or a pool is full): the tokens are then incomplete and the line
// must not be compiled.
i32 TokenizeMacroLine(const char16_t* line, MacroTokenArray* tokens, MacroModule* module);

// Reads the token at or after *position in text[0, length), moves *position
// past it and returns its word; at the end of the text (or at a comment) the
// word is 0x80000 and *position is length.  A character that fits no other
// class becomes a punctuation word.  The word 0 (no class) means a literal
// could not be interned.
MacroToken NextMacroToken(const char16_t* text, i32 length, i32* position, MacroModule* module);
