// Formula text from tokens: the one way formula text is produced, for the
// formula bar and editors, dialogs, the macro properties and the file
// writers, each with its own language and flags.
//
// The text is rebuilt from the tokens alone in one pass: every operand
// appends its text and records where it began; operators and functions
// insert their text at the recorded starts of their operands.  Parentheses
// appear exactly where tParen tokens stand.  Damaged token arrays (too few
// operands for an operator, a stream cut short) give a text with what could
// be read, never a read outside the tokens.
#pragma once

#include "model/formulaengine.h"
#include "model/tokens.h"

// The text in a shared buffer valid until the next call.
const char16_t* FormulaToText(const TokenArray* tokens, const FormulaTextOptions& options);
