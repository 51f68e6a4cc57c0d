// The run of one procedure activation as its statement routines see it:
// the code, the position (a jump sets it to the target minus one: the run
// advances after every word), the block stack of this activation and the
// two out-values shared by the whole run.  The interpreter (interp.h) makes
// and advances it.
#pragma once

#include "foundation/arrays.h"
#include "macro/language/records.h"
#include "macro/language/tokencode.h"

// Block stack: each entry is its operand words followed by its opcode word;
// the word just below the opcode holds the number of temporaries the context
// had when the entry was made.
using MacroBlockStack = FlagArray;

struct MacroRun {
    MacroContextArray* frames;
    MacroContext* context;
    const MacroToken* code;
    i32 length;
    i32 position; // index of the word being run
    MacroBlockStack blockStack;
    i32* currentLine;           // shared by every activation of the run
    const char16_t** errorText; // non-null ends the run
};

// Statement opcodes and operators are dispatched through these tables.  A
// statement routine gets the run and may move the position (to the target of
// a jump minus one); an operator routine works on the context's stack.
using MacroStatementRoutine = void (*)(MacroContext* context, MacroRun* run, u32 opcode);
struct MacroStatementRow {
    u32 opcode;
    MacroStatementRoutine routine;
};
using MacroOperatorRoutine = void (*)(MacroContext* context);
struct MacroOperatorRow {
    u32 number;
    MacroOperatorRoutine routine;
};
// Where the position jumps by a TokCodePos word: the run continues with the
// word at target.
inline void MacroJumpTo(MacroRun* run, i32 target) { run->position = target - 1; }
