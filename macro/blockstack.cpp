// The block stack of a run.
#include "macro/blockstack.h"

#include "macro/language/records.h"
#include "macro/language/tokencode.h"

namespace {

// The words of an entry of the opcode: For and For Each keep four operands,
// GoSub, Select Case and With one, the others none, each with the
// temporaries count and the opcode word.
i32 BlockEntrySize(u32 opcode) {
    if (opcode == OpFor || opcode == OpForEach) return 6;
    if (opcode == OpGoSub || opcode == OpSelect || opcode == OpWith) return 3;
    return 1;
}

} // namespace

i32 FindBlockEntry(const MacroBlockStack* blockStack, u32 opcode) {
    i32 i = blockStack->count - 1;
    while (i >= 0) {
        u32 w = blockStack->data[i];
        if (w == opcode) return i;
        i -= BlockEntrySize(w);
    }
    return -1;
}

i32 PushBlockEntry(MacroRun* run, u32 opcode, const u32* operands, i32 operandCount) {
    if (!FlagArrayReserve(&run->blockStack, run->blockStack.count + operandCount + 2)) return 0;
    for (i32 i = 0; i < operandCount; ++i) FlagArrayAppend(&run->blockStack, operands[i]);
    FlagArrayAppend(&run->blockStack, u32(run->context->temporaries.count));
    FlagArrayAppend(&run->blockStack, opcode);
    return 1;
}

void PopBlockEntry(MacroRun* run) {
    MacroBlockStack* b = &run->blockStack;
    if (b->count == 0) return;
    const i32 size = BlockEntrySize(b->data[b->count - 1]);
    b->count = b->count > size ? b->count - size : 0;
}
