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

#include "model/tokens.h"

enum : u32 {
    FormulaTextA1 = 0x01,           // clear: R1C1 for tRef, tArea, tRef3d, tArea3d
    FormulaTextKeepXlfn = 0x02,     // keep the "_xlfn." prefix of newer functions
    FormulaTextBookNumbers = 0x04,  // other workbooks as [n]
    FormulaTextOpenDocument = 0x08,
    FormulaTextXlnm = 0x10,     // built-in names with "_xlnm."
    FormulaTextNoEquals = 0x20,
};

// The text in a shared buffer valid until the next call.
const char16_t* FormulaToText(i32 language, i32 book, const TokenArray* tokens, i32 baseRow, i32 baseCol, i32 r1c1Row,
                              i32 r1c1Col, u32 flags);
