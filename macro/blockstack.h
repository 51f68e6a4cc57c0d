// The block stack of a run: the entries the block statements (For, For
// Each, GoSub, Select Case, With and the others) push while their block
// runs.  An entry is its operand words, the context's temporaries count and
// the opcode word on top; an entry's size follows from its opcode.  The
// interpreter and the statement routines (controlflow.cpp, loops.cpp) use
// these; these use neither.
#pragma once

#include "macro/runtime/macrorun.h"

// The index of the opcode word of the innermost block entry of that opcode,
// or -1.
i32 FindBlockEntry(const MacroBlockStack* blockStack, u32 opcode);
// Appends an entry: the operand words, the context's temporaries count and
// the opcode word.  0 when the block stack could not grow.
i32 PushBlockEntry(MacroRun* run, u32 opcode, const u32* operands, i32 operandCount);
// Removes the innermost entry (its opcode word on top) with its operands.
void PopBlockEntry(MacroRun* run);
