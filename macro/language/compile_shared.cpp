// What the files of the statement compiler share (compile_internal.h): the
// token walkers, the emitters, the block stack, and the variable a name
// stands for.  The declaration, statement and expression files use these;
// these use none of them.
#include "macro/language/compile_internal.h"
#include "macro/language/compiler.h"
#include "macro/language/vocab.h"

// With no end word the result is the token count, and TokenAt reads that index as the end-of-line
// word, so a caller can test it in the same way.
i32 FindStatementEnd(const MacroCompiler* c, i32 from) {
    i32 i = from;
    while (i < c->tokens.count && !IsStatementEndWord(TokenAt(c, i))) ++i;
    return i;
}

// The end word is tested first, so the search stays within one statement. In `a(i = 1) = 2` the
// first `=` stands at depth 1 and is passed over; the second is returned. A right parenthesis with
// no partner leaves the depth at 0.
i32 FindWordAtDepthZero(const MacroCompiler* c, i32 from, MacroToken word) {
    i32 depth = 0;
    for (i32 i = from; i < c->tokens.count; ++i) {
        MacroToken t = TokenAt(c, i);
        if (IsStatementEndWord(t)) return -1;
        if (depth == 0 && t == word) return i;
        if (t == MacroPunctLeftParen)
            ++depth;
        else if (t == MacroPunctRightParen && depth > 0)
            --depth;
    }
    return -1;
}

MacroToken ToUserName(MacroCompiler* c, MacroToken word) {
    u32 cls = MacroTokenClassOf(word);
    u32 index = MacroTokenOperand(word);
    const char16_t* text = nullptr;
    if (cls == TokKeyword && index < u32(MacroKeywordCount))
        text = MacroKeywordTable[index];
    else if (cls == TokMember && index < u32(MacroIdentifierCount))
        text = MacroIdentifierTable[index];
    if (text == nullptr) return word;
    i32 pooled = MacroInternIdentifier(c->module, text);
    if (pooled < 0) {
        // The word comes back unconverted, so a caller's IsUserName test fails; its own Fail then
        // keeps this message, because the first error stands.
        Fail(c, u"Out of memory");
        return word;
    }
    return MakeMacroToken(TokUserName, u32(pooled));
}

i32 Emit(MacroCompiler* c, MacroToken word) {
    if (!EmitMacroWord(c->procedure, word)) return Fail(c, u"Out of memory");
    return 1;
}

i32 EmitInt(MacroCompiler* c, i32 value) {
    if (!EmitIntegerLiteral(c->module, c->procedure, value)) return Fail(c, u"Out of memory");
    return 1;
}

// The position returned is what Patch later needs. On failure it is -1 with c->error set, and
// Patch ignores -1.
i32 EmitJump(MacroCompiler* c) {
    i32 at = CodeCount(c);
    if (!Emit(c, MacroCodePosPlaceholder)) return -1;
    return at;
}

void Patch(MacroCompiler* c, i32 at, i32 target) {
    if (at >= 0 && at < CodeCount(c)) c->procedure->code.data[at] = MacroCodePosWord(u32(target));
}

void PushBlock(MacroCompiler* c, MacroOpcode kind, i32 start, i32 after) {
    if (start > 0xFFFF || after > 0xFFFF) {
        Fail(c, u"Procedure too large");
        return;
    }
    // There is no result: callers look at c->error after a push. A start of 3 and an after of 7
    // are stored as 0x00030007.
    if (!IntArrayAppend(&c->blockKinds, i32(kind)) ||
        !IntArrayAppend(&c->blockPositions, (start << 16) | (after & 0xFFFF)))
        Fail(c, u"Out of memory");
}

i32 TopBlockPastExits(const MacroCompiler* c) {
    for (i32 i = c->blockKinds.count - 1; i >= 0; --i)
        if (!IsExitKind(c->blockKinds.data[i])) return i;
    return -1;
}

void RemoveBlock(MacroCompiler* c, i32 index) {
    // The lists are parallel, so the same index must leave both.
    IntArrayRemoveAt(&c->blockKinds, index);
    IntArrayRemoveAt(&c->blockPositions, index);
}

void PatchExits(MacroCompiler* c, i32 above, MacroOpcode kind, i32 target) {
    // Going from the top down keeps the indexes still to be visited unchanged when an entry is
    // removed. Exits of another kind stay for their own closer.
    for (i32 i = c->blockKinds.count - 1; i > above; --i) {
        if (c->blockKinds.data[i] != i32(kind)) continue;
        Patch(c, BlockStart(c->blockPositions.data[i]), target);
        RemoveBlock(c, i);
    }
}

const char16_t* OpenBlockMessage(i32 kind) {
    switch (kind) {
        case OpDoUntil: return u"Do Until without Loop";
        case OpDoWhile: return u"Do While without Loop";
        case OpFor: return u"For without Next";
        case OpForEach: return u"For Each without Next";
        case OpIf: return u"If without End If";
        case OpSelect: return u"Select without End Select";
        default: return nullptr;
    }
}

// ---- Variables ----------------------------------------------------------------

i32 FindVariable(const MacroVariableArray* list, MacroToken name) {
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->name == name) return i;
    return -1;
}

// A local variable hides a module variable of the same name. A name found in neither list becomes
// a new local Variant, so looking a name up can change the procedure. The result is 0 on failure,
// with *error set.
MacroToken ResolveVariableSlot(MacroModule* module, MacroProcedure* procedure, MacroToken nameWord,
                               const char16_t** error) {
    i32 i = FindVariable(&procedure->variables, nameWord);
    if (i >= 0) return MacroLocalVarHandle(u32(i));
    i = FindVariable(&module->variables, nameWord);
    if (i >= 0) return MacroModuleVarHandle(u32(i));
    // The new variable's index is the present count, so this test keeps the index within 16 bits.
    if (procedure->variables.count > 0xFFFF) {
        *error = u"Too many variables";
        return 0;
    }
    MacroVariable* v = NewMacroVariable();
    if (v == nullptr || !MacroVariableArrayAppend(&procedure->variables, v)) {
        FreeMacroVariable(&v);
        *error = u"Out of memory";
        return 0;
    }
    v->name = nameWord;
    v->declaredType = MacroTypeVariant;
    v->currentType = MacroTypeEmpty;
    SetImplicitVariable(v);
    return MacroLocalVarHandle(u32(procedure->variables.count - 1));
}
