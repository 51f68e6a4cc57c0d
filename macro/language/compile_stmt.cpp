// The executable statements: the code each compiles to and its errors, and
// the block statements matched through the block stack (If, Select, Do,
// For, With, Exit) whose forward jumps are patched by their closers.
//
// Positions on the block stack are "start" (the code count before the
// statement's first word, or where its documented word lies) and "after"
// (the code count after its opcode), so a block's conditional jump is
// always at after - 2 and a leading jump pair at start.
#include "macro/language/compile_internal.h"

namespace {

// Emitted where an optional operand was left out (the length of Mid, the record of Get and Put),
// so that the opcode after it finds the same number of operands either way.
constexpr MacroToken kMissing = MacroTypeMissing;

// Picks the opcode for a `Case Is` test: `Is < 5` gives OpCaseIsLess. *op is written only when the
// token is one of the six comparisons.
i32 IsComparisonOperator(MacroToken t, MacroOpcode* op) {
    if (MacroTokenClassOf(t) != TokOperator) return 0;
    switch (MacroTokenOperand(t)) {
        case MacroOperatorLess: *op = OpCaseIsLess; return 1;
        case MacroOperatorEqual: *op = OpCaseIsEqual; return 1;
        case MacroOperatorGreater: *op = OpCaseIsGreater; return 1;
        case MacroOperatorLessEqual: *op = OpCaseIsLessEqual; return 1;
        case MacroOperatorNotEqual: *op = OpCaseIsNotEqual; return 1;
        case MacroOperatorGreaterEqual: *op = OpCaseIsGreaterEqual; return 1;
        default: return 0;
    }
}

i32 EmitOp(MacroCompiler* c, MacroOpcode op) { return Emit(c, OpcodeWord(op)); }

// The first token at depth 0 from from that is one of the words, or the
// statement's end (its index) when there is none.
i32 FindAnyAtDepthZero(const MacroCompiler* c, i32 from, std::initializer_list<MacroToken> words) {
    i32 depth = 0;
    i32 i = from;
    for (; i < c->tokens.count; ++i) {
        MacroToken t = TokenAt(c, i);
        if (IsStatementEndWord(t)) return i;
        // The words are compared before the depth changes, so a right parenthesis at depth 0 can
        // itself be the word looked for. In `f(1), 2)` the parenthesis after 1 closes depth 1 and
        // is passed over, while the last one is found. When the operand is empty the result equals
        // from, which is how callers notice a missing expression.
        if (depth == 0)
            for (MacroToken w : words)
                if (t == w) return i;
        if (t == MacroPunctLeftParen)
            ++depth;
        else if (t == MacroPunctRightParen && depth > 0)
            --depth;
    }
    return i;
}

// Compiles [first, end) and reports message when it does not compile
// exactly up to end; *next receives end's index after insertions.
i32 ExprOrFail(MacroCompiler* c, i32 first, i32 end, const char16_t* message, i32* next) {
    i32 stop = first;
    i32 ok = CompileExprTo(c, first, end, &stop);
    // Written on failure too. Callers pass the variable that holds end, so that it still points at
    // the delimiter after the expression compiler has inserted tokens.
    if (next != nullptr) *next = stop;
    // Fail keeps the first error, so this message shows only when the expression compiler gave
    // none of its own.
    if (!ok) return Fail(c, message);
    return 1;
}

// A label operand: a user name (keywords converted) or an integer literal.
MacroToken LabelOperand(MacroCompiler* c, MacroToken t) {
    MacroToken w = ToUserName(c, t);
    // 0 means that the token cannot be a label. Callers test for it before they emit.
    return (IsUserName(w) || IsIntegerLiteral(w)) ? w : 0;
}

i32 IsLiteralZero(MacroCompiler* c, MacroToken t) {
    if (!IsIntegerLiteral(t)) return 0;
    i32 found = 0;
    // A pool value of 0 counts only when the lookup also set found. The call stands left of && so
    // that found is set before it is read.
    return MacroPoolInteger(c->module, t, &found) == 0 && found;
}

// The variable a slot word names, or null.
MacroVariable* SlotVariable(MacroCompiler* c, MacroToken slot) {
    u32 index = MacroTokenOperand(slot);
    // Any class but TokLocalVar is taken as a module variable, so slot must be a word that
    // ResolveVariableSlot returned.
    const MacroVariableArray* list =
        MacroTokenClassOf(slot) == TokLocalVar ? &c->procedure->variables : &c->module->variables;
    return i32(index) < list->count ? list->data[index] : nullptr;
}

// Resolving may declare the name as an implicit local Variant, so an unknown name is no error
// here. The result is 0 only when the variable could not be created or the word could not be
// emitted.
i32 EmitSlot(MacroCompiler* c, MacroToken name, MacroToken* slotOut) {
    MacroToken slot = ResolveVariableSlot(c->module, c->procedure, name, &c->error);
    if (slot == 0) return 0;
    if (slotOut != nullptr) *slotOut = slot;
    return Emit(c, slot);
}

// ---- Simple statements ---------------------------------------------------------

i32 CompileCall(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken name = ToUserName(c, TokenAt(c, pos + 1));
    if (!IsUserName(name)) return Fail(c, u"Expected Sub name");
    // The name is looked up in pass 2 only, so the earlier pass accepts a call to a procedure that
    // is not in the list yet.
    if (c->pass == 2 &&
        MacroProcedureArrayFindName(&c->module->procedures, MacroPoolIdentifier(c->module, name)) == nullptr)
        return Fail(c, u"Sub name not found");
    // The converted name goes back into the line, because the expression compiler reads the tokens
    // and would otherwise meet the keyword.
    c->tokens.data[pos + 1] = name;
    i32 stop = pos + 1;
    if (!CompileExprTo(c, pos + 1, -1, &stop)) return Fail(c, u"Call procedure name expression error");
    *end = stop;
    return 1;
}

// Let, Set, LSet and RSet differ only in op. The first `=` at depth 0 is replaced by that
// operator, and target and value then compile as one expression. In `Let a(i) = b = c` the `=`
// before b becomes the assignment and the one before c stays a comparison.
i32 CompileAssignment(MacroCompiler* c, i32 pos, i32* end, MacroOperator op, const char16_t* missingEqual) {
    i32 eq = FindWordAtDepthZero(c, pos + 1, kEqualWord);
    if (eq < 0) return Fail(c, missingEqual);
    c->tokens.data[eq] = MacroOperatorWord(op);
    i32 before = CodeCount(c);
    // A last of 0 gives the expression no fixed end, as in CompileExprTo for an end of -1.
    i32 last = 0;
    *end = CompileMacroExpression(c->module, c->procedure, &c->tokens, pos + 1, &c->error, &last);
    if (c->error != nullptr) return 0;
    // The expression compiler can return without an error and without code, so an unchanged code
    // count is what shows an empty expression.
    if (CodeCount(c) == before) return Fail(c, u"Expression is empty");
    return 1;
}

// Emits the variable, the start, the length or kMissing, the new string and then OpMid. `Mid(s, 2)
// = "x"` gives s, 2, kMissing, "x", OpMid.
i32 CompileMidStatement(MacroCompiler* c, i32 pos, i32* end) {
    if (TokenAt(c, pos + 1) != MacroPunctLeftParen) return Fail(c, u"Mid missing left parenthesis");
    i32 first = pos + 2;
    i32 comma = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    // The search returns the statement's end when it finds no comma, so the token there has to be
    // checked.
    if (TokenAt(c, comma) != MacroPunctComma) return Fail(c, u"Mid comma missing");
    if (comma == first) return Fail(c, u"Mid variable missing");
    // comma is both the end and the result: tokens inserted while the variable compiles move the
    // comma, and the next operand is counted from its new place.
    if (!ExprOrFail(c, first, comma, u"Mid variable error", &comma)) return 0;
    first = comma + 1;
    i32 delim = FindAnyAtDepthZero(c, first, {MacroPunctComma, MacroPunctRightParen});
    if (IsStatementEndWord(TokenAt(c, delim))) return Fail(c, u"Mid missing comma or right parenthesis");
    if (delim == first) return Fail(c, u"Mid start expression missing");
    if (!ExprOrFail(c, first, delim, u"Mid start expression error", &delim)) return 0;
    i32 close = delim;
    if (TokenAt(c, delim) == MacroPunctComma) {
        first = delim + 1;
        close = FindAnyAtDepthZero(c, first, {MacroPunctRightParen});
        if (TokenAt(c, close) != MacroPunctRightParen) return Fail(c, u"Mid missing right parenthesis");
        if (close == first) return Fail(c, u"Mid length expression missing");
        if (!ExprOrFail(c, first, close, u"Mid length expression error", &close)) return 0;
    } else if (!Emit(c, kMissing)) {
        return 0;
    }
    // This `=` is stepped over and not turned into an operator: OpMid does the storing, and just
    // the right-hand side goes to the expression compiler.
    if (TokenAt(c, close + 1) != kEqualWord) return Fail(c, u"Mid missing =");
    first = close + 2;
    if (IsStatementEndWord(TokenAt(c, first))) return Fail(c, u"Mid string expression missing");
    i32 last = 0;
    *end = CompileMacroExpression(c->module, c->procedure, &c->tokens, first, &c->error, &last);
    if (c->error != nullptr) return 0;
    return EmitOp(c, OpMid);
}

// The operand is the label word itself, not a code position, so nothing is pushed for a later
// patch and the label may stand further down.
i32 CompileJump(MacroCompiler* c, i32 pos, i32* end, MacroOpcode op, const char16_t* message) {
    MacroToken label = LabelOperand(c, TokenAt(c, pos + 1));
    if (label == 0) return Fail(c, message);
    *end = pos + 2;
    return Emit(c, label) && EmitOp(c, op);
}

i32 CompileOn(MacroCompiler* c, i32 pos, i32* end) {
    if (IsKeyword(TokenAt(c, pos + 1), KwError)) {
        MacroToken how = TokenAt(c, pos + 2);
        if (IsKeyword(how, KwGoTo)) {
            MacroToken target = TokenAt(c, pos + 3);
            *end = pos + 4;
            // The zero test must come before LabelOperand, which accepts integer literals and
            // would take `On Error GoTo 0` as a jump to a label 0.
            if (IsLiteralZero(c, target)) return EmitOp(c, OpOnErrorGoTo0);
            MacroToken label = LabelOperand(c, target);
            if (label == 0) return Fail(c, u"On Error Goto should be followed by label");
            return Emit(c, label) && EmitOp(c, OpOnErrorGoTo);
        }
        if (IsKeyword(how, KwResume)) {
            if (!IsKeyword(TokenAt(c, pos + 3), KwNext)) return Fail(c, u"On Error Resume should be followed by Next");
            *end = pos + 4;
            return EmitOp(c, OpOnErrorResumeNext);
        }
        return Fail(c, u"On Error should be followed by Resume or Goto");
    }
    i32 first = pos + 1;
    i32 key = FindAnyAtDepthZero(c, first, {KeywordWord(KwGoTo), KeywordWord(KwGoSub)});
    if (IsStatementEndWord(TokenAt(c, key))) return Fail(c, u"On... missing GoTo");
    if (key == first) return Fail(c, u"On... expression missing");
    if (!ExprOrFail(c, first, key, u"On... expression invalid", &key)) return 0;
    // key is read again after the expression has compiled, because inserted tokens may have moved
    // the GoTo or GoSub.
    MacroOpcode op = IsKeyword(TokenAt(c, key), KwGoTo) ? OpOnGoTo : OpOnGoSub;
    i32 at = key + 1;
    i32 count = 0;
    // The labels go out in source order, followed by their number. `On x GoTo a, b, c` gives x, a,
    // b, c, 3, OpOnGoTo. At least one label is required, and a comma must be followed by another.
    for (;;) {
        MacroToken label = LabelOperand(c, TokenAt(c, at));
        if (label == 0) return Fail(c, u"On... label invalid");
        if (!Emit(c, label)) return 0;
        ++count;
        ++at;
        if (TokenAt(c, at) != MacroPunctComma) break;
        ++at;
    }
    *end = at;
    return EmitInt(c, count) && EmitOp(c, op);
}

i32 CompileResume(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken next = TokenAt(c, pos + 1);
    if (IsStatementEndWord(next)) {
        *end = pos + 1;
        return EmitOp(c, OpResume);
    }
    *end = pos + 2;
    // Next is tested before the label, since LabelOperand turns keywords into user names and would
    // accept Next as a label.
    if (IsKeyword(next, KwNext)) return EmitOp(c, OpResumeNext);
    // `Resume 0` compiles to the same opcode as a bare Resume; without this test the 0 would be
    // taken as a label.
    if (IsLiteralZero(c, next)) return EmitOp(c, OpResume);
    MacroToken label = LabelOperand(c, next);
    if (label == 0) return Fail(c, u"End of statement expected");
    return Emit(c, label) && EmitOp(c, OpResumeLabel);
}

// Emits the slots, their number and the opcode: `Erase a, b` gives a, b, 2, OpErase.
i32 CompileErase(MacroCompiler* c, i32 pos, i32* end) {
    i32 at = pos + 1;
    i32 count = 0;
    for (;;) {
        MacroToken name = ToUserName(c, TokenAt(c, at));
        if (!IsUserName(name)) return Fail(c, u"Erase variable missing");
        if (!EmitSlot(c, name, nullptr)) return 0;
        ++count;
        ++at;
        if (TokenAt(c, at) != MacroPunctComma) break;
        ++at;
    }
    *end = at;
    return EmitInt(c, count) && EmitOp(c, OpErase);
}

// Each variable gets a complete instruction of its own: the slot, a lower and an upper bound for
// each dimension, the dimension count, the opcode. With base 0, `ReDim a(5, 1 To 3)` gives a, 0,
// 5, 1, 3, a count of 2, OpReDim. Preserve is read once and holds for the whole list.
i32 CompileReDim(MacroCompiler* c, i32 pos, i32* end) {
    i32 at = pos + 1;
    MacroOpcode op = OpReDim;
    if (IsKeyword(TokenAt(c, at), KwPreserve)) {
        op = OpReDimPreserve;
        ++at;
    }
    for (;;) {
        MacroToken name = ToUserName(c, TokenAt(c, at));
        if (!IsUserName(name)) return Fail(c, u"ReDim missing or invalid variable name");
        MacroToken slot = 0;
        if (!EmitSlot(c, name, &slot)) return 0;
        MacroVariable* v = SlotVariable(c, slot);
        // A name that was never declared has just become an implicit Variant in EmitSlot, so it
        // passes this test.
        if (v == nullptr || (GetArrayState(v) != MacroDynamicArray && v->declaredType != MacroTypeVariant))
            return Fail(c, u"ReDim variable is not a dynamic array");
        ++at;
        if (TokenAt(c, at) != MacroPunctLeftParen) return Fail(c, u"ReDim missing left parenthesis");
        ++at;
        i32 dimensions = 0;
        for (;;) {
            i32 delim = FindAnyAtDepthZero(c, at, {MacroPunctComma, MacroPunctRightParen});
            if (IsStatementEndWord(TokenAt(c, delim))) return Fail(c, u"ReDim missing right parenthesis");
            // Commas and the parenthesis are searched together with To, so that the To of a later
            // dimension is not taken for this one. In `a(5, 1 To 3)` the search for the first
            // dimension stops at the comma.
            i32 to = FindAnyAtDepthZero(c, at, {KeywordWord(KwTo), MacroPunctComma, MacroPunctRightParen});
            if (IsKeyword(TokenAt(c, to), KwTo)) {
                if (!ExprOrFail(c, at, to, u"ReDim lower bound expression error", &to)) return 0;
                at = to + 1;
                // delim was found before the lower bound compiled, and inserted tokens may have
                // moved it, so it is searched again from behind To.
                delim = FindAnyAtDepthZero(c, at, {MacroPunctComma, MacroPunctRightParen});
                if (IsStatementEndWord(TokenAt(c, delim))) return Fail(c, u"ReDim missing right parenthesis");
            } else if (!EmitInt(c, (c->module->optionFlags & MacroOptionBase1) ? 1 : 0)) {
                return 0;
            }
            if (!ExprOrFail(c, at, delim, u"ReDim upper bound expression error", &delim)) return 0;
            ++dimensions;
            // at moves on first, but delim still points at the token that ended the bound and so
            // tells whether another dimension follows.
            at = delim + 1;
            if (TokenAt(c, delim) == MacroPunctRightParen) break;
        }
        if (dimensions > MacroMaxDimensions) return Fail(c, u"ReDim missing right parenthesis");
        if (!Emit(c, MacroCountWord(u32(dimensions))) || !EmitOp(c, op)) return 0;
        if (TokenAt(c, at) != MacroPunctComma) break;
        ++at;
    }
    *end = at;
    return 1;
}

i32 CompileWith(MacroCompiler* c, i32 pos, i32* end) {
    i32 first = pos + 1;
    if (IsStatementEndWord(TokenAt(c, first))) return Fail(c, u"With expression missing");
    i32 stop = first;
    if (!CompileExprTo(c, first, -1, &stop)) return Fail(c, u"With expression error");
    *end = stop;
    if (!EmitOp(c, OpWith)) return 0;
    // With has no jump to patch, so both positions are 0. The entry is there so that End With can
    // check that it closes the innermost block.
    PushBlock(c, OpWith, 0, 0);
    return c->error == nullptr;
}

// Compiles the tested value and opens the block. The entry stays at the bottom of its Case entries
// until End Select. It holds no jump: the entries of the Cases above it do.
i32 CompileSelect(MacroCompiler* c, i32 pos, i32* end) {
    if (!IsKeyword(TokenAt(c, pos + 1), KwCase)) return Fail(c, u"Select should be followed by Case");
    i32 start = CodeCount(c);
    i32 last = 0;
    *end = CompileMacroExpression(c->module, c->procedure, &c->tokens, pos + 2, &c->error, &last);
    if (c->error != nullptr) return 0;
    if (CodeCount(c) == start) return Fail(c, u"Select Case expression missing");
    if (!EmitOp(c, OpSelect)) return 0;
    PushBlock(c, OpSelect, start, CodeCount(c));
    return c->error == nullptr;
}

// ---- Select Case ------------------------------------------------------------------

i32 CompileCase(MacroCompiler* c, i32 pos, i32* end) {
    i32 top = TopBlockPastExits(c);
    i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
    // After Case Else the top entry is OpCaseElseMark, so a further Case is refused here.
    if (kind != OpSelect && kind != OpCaseTest) return Fail(c, u"Case without Select");
    i32 start = CodeCount(c);
    // The first Case has no body before it and so no pair. The 0 holds the place of the jump until
    // End Select patches it.
    if (kind == OpCaseTest && (!Emit(c, 0) || !EmitOp(c, OpCaseEnd))) return 0;
    if (IsKeyword(TokenAt(c, pos + 1), KwElse)) {
        *end = pos + 2;
        // After another Case the mark's positions enclose the pair, so after is start + 2.
        // Directly after Select there is no pair and the two are equal.
        PushBlock(c, OpCaseElseMark, start, CodeCount(c));
        return c->error == nullptr;
    }
    i32 at = pos + 1;
    i32 tests = 0;
    // One round for each test between commas, with the opcode behind its operands. `Case 1, 3 To
    // 5` gives 1, OpCaseValue, 3, 5, OpCaseRange and a count of 2.
    for (;;) {
        i32 testEnd = FindAnyAtDepthZero(c, at, {MacroPunctComma});
        MacroOpcode op = OpCaseValue;
        if (IsKeyword(TokenAt(c, at), KwIs)) {
            if (!IsComparisonOperator(TokenAt(c, at + 1), &op))
                return Fail(c, u"Case Is not followed by comparison operator");
            at += 2;
            if (at >= testEnd) return Fail(c, u"Case value missing");
            if (!ExprOrFail(c, at, testEnd, u"Case condition error", &testEnd)) return 0;
        } else {
            // The comma belongs to this search: without it, the To in `Case 1, 3 To 5` would be
            // taken for the first test.
            i32 to = FindAnyAtDepthZero(c, at, {KeywordWord(KwTo), MacroPunctComma});
            if (to == at) return Fail(c, u"Case value missing");
            if (IsKeyword(TokenAt(c, to), KwTo)) {
                if (!ExprOrFail(c, at, to, u"Case condition error", &to)) return 0;
                at = to + 1;
                testEnd = FindAnyAtDepthZero(c, at, {MacroPunctComma});
                if (testEnd == at) return Fail(c, u"Case value missing");
                op = OpCaseRange;
            } else {
                testEnd = to;
            }
            if (!ExprOrFail(c, at, testEnd, u"Case condition error", &testEnd)) return 0;
        }
        if (!EmitOp(c, op)) return 0;
        ++tests;
        at = testEnd;
        if (TokenAt(c, at) != MacroPunctComma) break;
        ++at;
    }
    // The count has to fit the operand of one count word.
    if (tests > i32(MacroCountMax)) return Fail(c, u"Case condition error");
    *end = at;
    if (!Emit(c, MacroCountWord(u32(tests))) || EmitJump(c) < 0 || !EmitOp(c, OpCaseTest)) return 0;
    PushBlock(c, OpCaseTest, start, CodeCount(c));
    return c->error == nullptr;
}

// The index of the next non-exit entry below index, or -1.
i32 BlockBelow(const MacroCompiler* c, i32 index) {
    // Entries below index keep their places when index is removed, so callers may look here first
    // and remove afterwards.
    for (i32 i = index - 1; i >= 0; --i)
        if (!IsExitKind(c->blockKinds.data[i])) return i;
    return -1;
}

// Patches the Cases from the last back to the first. target is where a failed test continues, e
// where a finished body goes. Take Cases with start and after of 10, 15 and 30, 37, and e at 50.
// For the second, word 30 jumps to 50, its test jump at 35 goes to 50 too, and target becomes 32.
// The first Case's test jump at 13 then goes to 32, the second Case's tests.
i32 CompileEndSelect(MacroCompiler* c, i32 pos, i32* end) {
    i32 top = TopBlockPastExits(c);
    i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
    if (kind != OpSelect && kind != OpCaseTest && kind != OpCaseElseMark) return Fail(c, u"Unexpected End Select");
    i32 e = CodeCount(c);
    i32 target = e;
    if (kind == OpCaseElseMark) {
        i32 position = c->blockPositions.data[top];
        i32 below = BlockBelow(c, top);
        RemoveBlock(c, top);
        // The pair exists only when a Case stood before Case Else. Its jump then ends that Case's
        // body, and a failed last test continues at the Else body.
        if (below >= 0 && c->blockKinds.data[below] == OpCaseTest) {
            Patch(c, BlockStart(position), e);
            target = BlockAfter(position);
        }
    }
    for (;;) {
        top = TopBlockPastExits(c);
        if (top < 0 || c->blockKinds.data[top] != OpCaseTest) break;
        i32 position = c->blockPositions.data[top];
        i32 below = BlockBelow(c, top);
        RemoveBlock(c, top);
        // The first Case has no pair, and its start is the first word of its tests; patching there
        // would overwrite that word.
        if (below >= 0 && c->blockKinds.data[below] == OpCaseTest) Patch(c, BlockStart(position), e);
        Patch(c, BlockAfter(position) - 2, target);
        // The next Case down must continue behind the pair, at the tests. Landing on the pair
        // would leave the Select.
        target = BlockStart(position) + 2;
    }
    top = TopBlockPastExits(c);
    if (top < 0 || c->blockKinds.data[top] != OpSelect) return Fail(c, u"Unexpected End Select");
    RemoveBlock(c, top);
    *end = pos + 2;
    // This opcode lands at position e, so the jumps that leave a body, or find no match, run it as
    // well.
    return EmitOp(c, OpEndSelect);
}

// ---- If ---------------------------------------------------------------------------

i32 CompileIf(MacroCompiler* c, i32 pos, i32* end) {
    i32 first = pos + 1;
    i32 then = FindAnyAtDepthZero(c, first, {KeywordWord(KwThen)});
    if (!IsKeyword(TokenAt(c, then), KwThen)) return Fail(c, u"If without Then");
    if (then == first) return Fail(c, u"If condition missing");
    bool block = TokenAt(c, then + 1) == MacroEndOfLine;
    // statementsOnLine leaves labels out, so a block If may still follow a label on its line.
    if (block && c->statementsOnLine != 0) return Fail(c, u"If block format must be at start of line");
    if (!block) {
        // Else is not supported on a single line, except as its last word.
        i32 depth = 0;
        for (i32 i = then + 1; i < c->tokens.count; ++i) {
            MacroToken t = TokenAt(c, i);
            if (t == MacroEndOfLine) break;
            // An Else behind a nested If is left alone here. The nested If scans again from its
            // own Then, at depth 0, and removes it.
            if (IsKeyword(t, KwIf)) ++depth;
            if (depth == 0 && IsKeyword(t, KwElse)) {
                if (TokenAt(c, i + 1) != MacroEndOfLine)
                    return Fail(c, u"If single-line format not currently supported");
                // An Else with nothing behind it adds no code. It is taken out so that it is not
                // met later as a statement, which CompileElse would refuse.
                MacroTokenArrayRemoveAt(&c->tokens, i);
                break;
            }
        }
    }
    i32 start = CodeCount(c);
    if (!ExprOrFail(c, first, then, u"If condition error", &then)) return 0;
    MacroOpcode op = block ? OpIf : OpIfLine;
    if (EmitJump(c) < 0 || !EmitOp(c, op)) return 0;
    PushBlock(c, op, start, CodeCount(c));
    if (block) {
        *end = then + 1;
        return c->error == nullptr;
    }
    // The statements after Then follow as statements of the line.
    *end = then + 1;
    // then was renewed by ExprOrFail, so this index already allows for tokens inserted into the
    // condition.
    c->continueAt = then + 1;
    return c->error == nullptr;
}

// Code is a pair of jump and OpElse that ends the branch before, then the condition, a second jump
// and OpIf. The pair lies at start, the condition begins at start + 2 and the second jump is at
// after - 2; CompileEndIf relies on all three. The If entry stays below. After Else the top entry
// is OpElse, so an ElseIf there is refused.
i32 CompileElseIf(MacroCompiler* c, i32 pos, i32* end) {
    if (c->statementsOnLine != 0) return Fail(c, u"ElseIf must be at start of line");
    i32 top = TopBlockPastExits(c);
    i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
    if (kind != OpIf && kind != OpElseIfMark) return Fail(c, u"ElseIf without If");
    i32 first = pos + 1;
    i32 then = FindAnyAtDepthZero(c, first, {KeywordWord(KwThen)});
    if (!IsKeyword(TokenAt(c, then), KwThen)) return Fail(c, u"ElseIf without Then");
    if (then == first) return Fail(c, u"ElseIf condition missing");
    if (!IsStatementEndWord(TokenAt(c, then + 1))) return Fail(c, u"End of statement expected");
    i32 start = CodeCount(c);
    if (EmitJump(c) < 0 || !EmitOp(c, OpElse)) return 0;
    if (!ExprOrFail(c, first, then, u"ElseIf condition error", &then)) return 0;
    if (EmitJump(c) < 0 || !EmitOp(c, OpIf)) return 0;
    PushBlock(c, OpElseIfMark, start, CodeCount(c));
    *end = then + 1;
    return c->error == nullptr;
}

// Emits just the pair that ends the branch before, so the Else body begins at after. The If and
// ElseIf entries stay below for End If, and a second Else is refused because OpElse is then on
// top.
i32 CompileElse(MacroCompiler* c, i32 pos, i32* end) {
    if (c->statementsOnLine != 0) return Fail(c, u"Else must be at start of line");
    i32 top = TopBlockPastExits(c);
    i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
    if (kind != OpIf && kind != OpElseIfMark) return Fail(c, u"Else without If");
    i32 start = CodeCount(c);
    if (EmitJump(c) < 0 || !EmitOp(c, OpElse)) return 0;
    PushBlock(c, OpElse, start, CodeCount(c));
    *end = pos + 1;
    return c->error == nullptr;
}

// Patches from the last branch back to the If, as CompileEndSelect does. Take an If with after 5,
// an ElseIf with 10 and 16, an Else with 20 and 22, and e at 30. Word 20 jumps to 30 and target is
// 22. Word 10 jumps to 30, the ElseIf's jump at 14 goes to 22, and target becomes 12. The If's
// jump at 3 then goes to 12, the ElseIf condition.
i32 CompileEndIf(MacroCompiler* c, i32 pos, i32* end) {
    i32 top = TopBlockPastExits(c);
    i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
    if (kind != OpIf && kind != OpElseIfMark && kind != OpElse) return Fail(c, u"Unexpected End If");
    i32 e = CodeCount(c);
    i32 target = e;
    if (kind == OpElse) {
        i32 position = c->blockPositions.data[top];
        RemoveBlock(c, top);
        Patch(c, BlockStart(position), e);
        target = BlockAfter(position);
    }
    for (;;) {
        top = TopBlockPastExits(c);
        if (top < 0 || c->blockKinds.data[top] != OpElseIfMark) break;
        i32 position = c->blockPositions.data[top];
        RemoveBlock(c, top);
        Patch(c, BlockStart(position), e);
        Patch(c, BlockAfter(position) - 2, target);
        // Skips the jump and OpElse: a failed earlier condition has to go on with this condition
        // and not leave the block.
        target = BlockStart(position) + 2;
    }
    top = TopBlockPastExits(c);
    if (top < 0 || c->blockKinds.data[top] != OpIf) return Fail(c, u"Unexpected End If");
    Patch(c, BlockAfter(c->blockPositions.data[top]) - 2, target);
    RemoveBlock(c, top);
    *end = pos + 2;
    // End If emits no opcode of its own; e is the position of whatever word comes next.
    return 1;
}

// ---- Loops ------------------------------------------------------------------------

i32 CompileDo(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken next = TokenAt(c, pos + 1);
    if (IsStatementEndWord(next)) {
        // A bare Do emits nothing. Its entry just remembers where the body begins, for the jump
        // back from Loop While or Loop Until.
        PushBlock(c, OpDoMark, CodeCount(c), CodeCount(c));
        *end = pos + 1;
        return c->error == nullptr;
    }
    bool isWhile = IsKeyword(next, KwWhile);
    if (!isWhile && !IsKeyword(next, KwUntil)) return Fail(c, u"Do unrecognised condition type");
    i32 first = pos + 2;
    if (IsStatementEndWord(TokenAt(c, first)))
        return Fail(c, isWhile ? u"Do While condition missing" : u"Do Until condition missing");
    // Taken before the condition, so that Loop jumps back to the test and not to the body.
    i32 start = CodeCount(c);
    i32 stop = first;
    if (!CompileExprTo(c, first, -1, &stop))
        return Fail(c, isWhile ? u"Do While condition error" : u"Do Until condition error");
    MacroOpcode op = isWhile ? OpDoWhile : OpDoUntil;
    if (EmitJump(c) < 0 || !EmitOp(c, op)) return 0;
    PushBlock(c, op, start, CodeCount(c));
    *end = stop;
    return c->error == nullptr;
}

i32 CompileLoop(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken next = TokenAt(c, pos + 1);
    i32 top = TopBlockPastExits(c);
    if (IsStatementEndWord(next)) {
        // Loop will fill l with the jump back and l + 1 with OpLoop, so l + 2 is the first
        // position past the loop. Exits and the failed condition are patched to it before those
        // words exist.
        i32 l = CodeCount(c);
        PatchExits(c, top, OpExitDo, l + 2);
        top = TopBlockPastExits(c);
        i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
        if (kind != OpDoWhile && kind != OpDoUntil) return Fail(c, u"Unexpected Loop");
        i32 position = c->blockPositions.data[top];
        RemoveBlock(c, top);
        // Take a Do While with start 4 and after 9, and l at 20. Word 7, the condition's jump,
        // goes to 22. Word 20 becomes a jump to 4 and word 21 is OpLoop.
        Patch(c, BlockAfter(position) - 2, l + 2);
        *end = pos + 1;
        return Emit(c, MacroCodePosWord(u32(BlockStart(position)))) && EmitOp(c, OpLoop);
    }
    bool isWhile = IsKeyword(next, KwWhile);
    if (!isWhile && !IsKeyword(next, KwUntil)) return Fail(c, u"End of statement expected");
    // A condition after Loop needs a bare Do. A Do with a condition of its own has another kind
    // and is refused.
    if (top < 0 || c->blockKinds.data[top] != OpDoMark) return Fail(c, u"Unexpected Loop");
    i32 position = c->blockPositions.data[top];
    RemoveBlock(c, top);
    i32 first = pos + 2;
    if (IsStatementEndWord(TokenAt(c, first)))
        return Fail(c, isWhile ? u"Loop While condition missing" : u"Loop Until condition missing");
    i32 stop = first;
    if (!CompileExprTo(c, first, -1, &stop))
        return Fail(c, isWhile ? u"Loop While condition error" : u"Loop Until condition error");
    // The test stands at the bottom, so its jump goes back to the start of the body, which is
    // already known and needs no patch.
    if (!Emit(c, MacroCodePosWord(u32(BlockStart(position)))) || !EmitOp(c, isWhile ? OpLoopWhile : OpLoopUntil))
        return 0;
    // The driver appends the statement's end word next: the exits land past it.
    PatchExits(c, TopBlockPastExits(c), OpExitDo, CodeCount(c) + 1);
    *end = stop;
    return 1;
}

// Both forms begin with the variable's slot and a jump placeholder, which CompileNext looks for at
// start and start + 1. `For i = 1 To 10` gives i, the jump, 1, 10, 1, OpFor. For Each has the
// collection expression and OpForEach behind the jump.
i32 CompileFor(MacroCompiler* c, i32 pos, i32* end) {
    if (IsKeyword(TokenAt(c, pos + 1), KwEach)) {
        MacroToken name = TokenAt(c, pos + 2);
        if (!IsUserName(name)) return Fail(c, u"Variable expected after For Each");
        if (!IsKeyword(TokenAt(c, pos + 3), KwIn)) return Fail(c, u"Expected In");
        i32 slotAt = CodeCount(c);
        // The placeholder goes before the expression, whose length varies, so that its position
        // follows from the slot's alone.
        if (!EmitSlot(c, name, nullptr) || EmitJump(c) < 0) return 0;
        i32 before = CodeCount(c);
        i32 last = 0;
        *end = CompileMacroExpression(c->module, c->procedure, &c->tokens, pos + 4, &c->error, &last);
        if (c->error != nullptr) return 0;
        if (CodeCount(c) == before) return Fail(c, u"Expression is empty");
        if (!EmitOp(c, OpForEach)) return 0;
        PushBlock(c, OpForEach, slotAt, CodeCount(c));
        return c->error == nullptr;
    }
    MacroToken name = ToUserName(c, TokenAt(c, pos + 1));
    if (!IsUserName(name)) return Fail(c, u"Unrecognised token after For");
    if (TokenAt(c, pos + 2) != kEqualWord) return Fail(c, u"Expected =");
    i32 first = pos + 3;
    i32 to = FindAnyAtDepthZero(c, first, {KeywordWord(KwTo)});
    if (!IsKeyword(TokenAt(c, to), KwTo)) return Fail(c, u"For without To");
    if (to == first) return Fail(c, u"For start expression missing");
    i32 slotAt = CodeCount(c);
    if (!EmitSlot(c, name, nullptr) || EmitJump(c) < 0) return 0;
    if (!ExprOrFail(c, first, to, u"For start expression error", &to)) return 0;
    first = to + 1;
    // Without Step this is the statement's end, which serves just as well as the end of the limit
    // expression.
    i32 step = FindAnyAtDepthZero(c, first, {KeywordWord(KwStep)});
    if (step == first) return Fail(c, u"For end expression missing");
    i32 stop = first;
    if (!CompileExprTo(c, first, step, &stop)) {
        if (c->error != nullptr) return 0;
        // The expression ended early without an error. In `For i = 1 To 10 Foo` it stops at Foo,
        // and a word there is reported as a bad Step; any other token is reported as a fault in
        // the limit.
        u32 cls = MacroTokenClassOf(TokenAt(c, stop));
        bool word = cls == TokKeyword || cls == TokMember || cls == TokUserName;
        return Fail(c, word ? u"For invalid step" : u"For end expression error");
    }
    step = stop;
    if (IsKeyword(TokenAt(c, step), KwStep)) {
        first = step + 1;
        if (IsStatementEndWord(TokenAt(c, first))) return Fail(c, u"For step expression missing");
        if (!CompileExprTo(c, first, -1, &stop)) return Fail(c, u"For step expression error");
    } else if (!EmitInt(c, 1)) {
        return 0;
    }
    *end = stop;
    if (!EmitOp(c, OpFor)) return 0;
    PushBlock(c, OpFor, slotAt, CodeCount(c));
    return c->error == nullptr;
}

i32 CompileNext(MacroCompiler* c, i32 pos, i32* end) {
    i32 n = CodeCount(c);
    // Next will put the slot at n and its opcode at n + 1, so the exits go to n + 2. This is done
    // while the loop's own entry is still there to bound the search: exits below it belong to an
    // outer loop.
    PatchExits(c, TopBlockPastExits(c), OpExitFor, n + 2);
    i32 top = TopBlockPastExits(c);
    i32 kind = top >= 0 ? c->blockKinds.data[top] : -1;
    if (kind != OpFor && kind != OpForEach) return Fail(c, u"Next without For");
    i32 position = c->blockPositions.data[top];
    RemoveBlock(c, top);
    // The loop variable is not kept on the block stack. It is read back from the code, where
    // CompileFor put it as the loop's first word.
    MacroToken slot = c->procedure->code.data[BlockStart(position)];
    *end = pos + 1;
    MacroToken next = TokenAt(c, pos + 1);
    if (!IsStatementEndWord(next)) {
        MacroToken name = ToUserName(c, next);
        if (IsUserName(name)) {
            MacroToken named = ResolveVariableSlot(c->module, c->procedure, name, &c->error);
            if (named == 0) return 0;
            // The slots are compared, not the spellings, so the name must resolve to the variable
            // that the loop began with.
            if (named != slot) return Fail(c, u"Next mismatched");
            *end = pos + 2;
        }
    }
    if (!Emit(c, slot) || !EmitOp(c, kind == OpFor ? OpNext : OpNextEach)) return 0;
    // With the slot at 5 and Next at 20, words 20 and 21 are the slot and the opcode and the code
    // count is 22. The loop's jump at 6 gets 23, one past the next word to be emitted.
    Patch(c, BlockStart(position) + 1, CodeCount(c) + 1);
    return 1;
}

// Looks through the whole stack and not just at the top, because an Exit usually stands in an If
// or another block inside its loop.
i32 HasBlock(const MacroCompiler* c, std::initializer_list<i32> kinds) {
    for (i32 i = 0; i < c->blockKinds.count; ++i)
        for (i32 k : kinds)
            if (c->blockKinds.data[i] == k) return 1;
    return 0;
}

i32 CompileExit(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken what = TokenAt(c, pos + 1);
    MacroOpcode op;
    if (IsKeyword(what, KwDo)) {
        if (!HasBlock(c, {OpDoMark, OpDoUntil, OpDoWhile})) return Fail(c, u"Exit Do without Do");
        op = OpExitDo;
    } else if (IsKeyword(what, KwFor)) {
        if (!HasBlock(c, {OpFor, OpForEach})) return Fail(c, u"Exit For without For");
        op = OpExitFor;
    } else if (IsKeyword(what, KwFunction)) {
        // The procedure's kind is the test here, so no block needs to be open.
        if (!c->procedure->isFunction) return Fail(c, u"Exit Function only allowed in a function");
        op = OpExitFunction;
    } else if (IsKeyword(what, KwSub)) {
        if (c->procedure->isFunction) return Fail(c, u"Exit Sub only allowed in a subroutine");
        op = OpExitSub;
    } else {
        return Fail(c, u"Exit unrecognised qualifier");
    }
    i32 at = EmitJump(c);
    if (at < 0 || !EmitOp(c, op)) return 0;
    // For an exit entry, start is the position of the jump itself, and that is the word PatchExits
    // rewrites. Loop and Next each take their own kind and leave the exits from Sub and Function
    // on the stack.
    PushBlock(c, op, at, CodeCount(c));
    *end = pos + 2;
    return c->error == nullptr;
}

// A bare End has an opcode of its own; otherwise the word behind it chooses the closer. The
// closers get the position of End, so they finish at pos + 2.
i32 CompileEnd(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken next = TokenAt(c, pos + 1);
    if (IsStatementEndWord(next)) {
        *end = pos + 1;
        return EmitOp(c, OpEnd);
    }
    if (IsKeyword(next, KwIf)) return CompileEndIf(c, pos, end);
    if (IsKeyword(next, KwSelect)) return CompileEndSelect(c, pos, end);
    if (IsKeyword(next, KwWith)) {
        i32 top = TopBlockPastExits(c);
        // Only the innermost block may be closed, so an If left open inside the With is reported
        // here. Exit entries above the With do not count.
        if (top < 0 || c->blockKinds.data[top] != OpWith) return Fail(c, u"Unexpected End With");
        RemoveBlock(c, top);
        *end = pos + 2;
        return EmitOp(c, OpEndWith);
    }
    return Fail(c, u"Unrecognised token after End");
}

// ---- File statements -------------------------------------------------------------

i32 SkipHash(const MacroCompiler* c, i32 at) { return TokenAt(c, at) == MacroPunctHash ? at + 1 : at; }

// Emits the filename, mode, access, lock, hash flag, file number and record length, then OpOpen.
// Omitted clauses get defaults, so the operand count does not vary: `Open f For Input As #1` gives
// f, MacroOpenInput, MacroAccessRead, MacroLockShared, 1, 1, 0, OpOpen. The clauses are accepted
// in this one order: For, Access, Shared or Lock, As, Len.
i32 CompileOpen(MacroCompiler* c, i32 pos, i32* end) {
    i32 first = pos + 1;
    i32 stop = FindAnyAtDepthZero(
        c, first,
        {KeywordWord(KwFor), KeywordWord(KwAccess), KeywordWord(KwShared), KeywordWord(KwLock), KeywordWord(KwAs)});
    if (stop == first) return Fail(c, u"Open filename missing");
    if (!ExprOrFail(c, first, stop, u"Open filename expression error", &stop)) return 0;
    i32 at = stop;
    i32 mode = MacroOpenRandom, access = 0, lock = MacroLockShared;
    if (IsKeyword(TokenAt(c, at), KwFor)) {
        MacroToken m = TokenAt(c, at + 1);
        if (IsKeyword(m, KwAppend))
            mode = MacroOpenAppend;
        else if (IsKeyword(m, KwBinary))
            mode = MacroOpenBinary;
        else if (IsKeyword(m, KwInput))
            mode = MacroOpenInput;
        else if (IsKeyword(m, KwOutput))
            mode = MacroOpenOutput;
        else if (IsKeyword(m, KwRandom))
            mode = MacroOpenRandom;
        else
            return Fail(c, u"Open mode invalid");
        at += 2;
    }
    if (IsKeyword(TokenAt(c, at), KwAccess)) {
        MacroToken a = TokenAt(c, at + 1);
        // The two-word form is tested first. Taken as Read alone, it would leave Write standing
        // where Shared, Lock or As is expected.
        if (IsKeyword(a, KwRead) && IsKeyword(TokenAt(c, at + 2), KwWrite)) {
            access = MacroAccessReadWrite;
            at += 3;
        } else if (IsKeyword(a, KwRead)) {
            access = MacroAccessRead;
            at += 2;
        } else if (IsKeyword(a, KwWrite)) {
            access = MacroAccessWrite;
            at += 2;
        } else {
            return Fail(c, u"Open access invalid");
        }
    }
    // 0 means that no Access clause was given, and the mode then decides: Input reads, Output
    // writes, and the other modes do both.
    if (access == 0)
        access = mode == MacroOpenInput    ? MacroAccessRead
                 : mode == MacroOpenOutput ? MacroAccessWrite
                                           : MacroAccessReadWrite;
    if (IsKeyword(TokenAt(c, at), KwShared)) {
        ++at;
    } else if (IsKeyword(TokenAt(c, at), KwLock)) {
        MacroToken l = TokenAt(c, at + 1);
        if (IsKeyword(l, KwRead) && IsKeyword(TokenAt(c, at + 2), KwWrite)) {
            lock = MacroLockReadWrite;
            at += 3;
        } else if (IsKeyword(l, KwRead)) {
            lock = MacroLockRead;
            at += 2;
        } else if (IsKeyword(l, KwWrite)) {
            lock = MacroLockWrite;
            at += 2;
        } else {
            return Fail(c, u"Open lock invalid");
        }
    }
    if (!IsKeyword(TokenAt(c, at), KwAs)) return Fail(c, u"Open missing As");
    ++at;
    i32 hash = TokenAt(c, at) == MacroPunctHash ? 1 : 0;
    at += hash;
    // The clauses were only read so far. Their values go out here, behind the filename and before
    // the file number, in the order that OpOpen's operands follow.
    if (!EmitInt(c, mode) || !EmitInt(c, access) || !EmitInt(c, lock) || !EmitInt(c, hash)) return 0;
    // Len is a keyword; the number ends before it.
    const MacroToken lenWord = KeywordWord(KwLen);
    i32 numberEnd = FindAnyAtDepthZero(c, at, {lenWord});
    if (numberEnd == at) return Fail(c, u"Open file number missing");
    if (!ExprOrFail(c, at, numberEnd, u"Open file number expression error", &numberEnd)) return 0;
    at = numberEnd;
    if (TokenAt(c, at) == lenWord) {
        if (TokenAt(c, at + 1) != kEqualWord) return Fail(c, u"Open missing = after Len");
        at += 2;
        if (IsStatementEndWord(TokenAt(c, at))) return Fail(c, u"Open len expression missing");
        i32 last = 0;
        at = CompileMacroExpression(c->module, c->procedure, &c->tokens, at, &c->error, &last);
        if (c->error != nullptr) return 0;
    } else if (!EmitInt(c, 0)) {
        return 0;
    }
    *end = at;
    return EmitOp(c, OpOpen);
}

// Emits the file numbers, their count and the opcode: `Close #1, #2` gives 1, 2, 2, OpClose. A
// bare Close gives a count of 0.
i32 CompileClose(MacroCompiler* c, i32 pos, i32* end) {
    i32 at = pos + 1;
    i32 count = 0;
    if (!IsStatementEndWord(TokenAt(c, at))) {
        for (;;) {
            at = SkipHash(c, at);
            i32 stop = FindAnyAtDepthZero(c, at, {MacroPunctComma});
            if (stop == at) return Fail(c, u"Close file number missing");
            if (!ExprOrFail(c, at, stop, u"Close file number expression error", &stop)) return 0;
            ++count;
            at = stop;
            if (TokenAt(c, at) != MacroPunctComma) break;
            ++at;
        }
    }
    *end = at;
    return EmitInt(c, count) && EmitOp(c, OpClose);
}

// The file number of Get and Put: [#]file, then the record or nothing,
// then the second comma; *at is left after it.
i32 FileAndRecord(MacroCompiler* c, i32 pos, i32* at, const char16_t* const texts[5]) {
    // The # is optional here. texts holds the messages in the order of the checks: first comma,
    // missing file, bad file, second comma, bad record.
    i32 first = SkipHash(c, pos + 1);
    i32 comma = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    if (TokenAt(c, comma) != MacroPunctComma) return Fail(c, texts[0]);
    if (comma == first) return Fail(c, texts[1]);
    if (!ExprOrFail(c, first, comma, texts[2], &comma)) return 0;
    first = comma + 1;
    i32 second = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    if (TokenAt(c, second) != MacroPunctComma) return Fail(c, texts[3]);
    // Two commas in a row mean that no record was given, as in `Get #1, , x`; kMissing keeps its
    // place.
    if (second == first) {
        if (!Emit(c, kMissing)) return 0;
    } else if (!ExprOrFail(c, first, second, texts[4], &second)) {
        return 0;
    }
    *at = second + 1;
    return 1;
}

i32 CompileGet(MacroCompiler* c, i32 pos, i32* end) {
    static const char16_t* const texts[5] = {u"Get missing first comma", u"Get missing file",
                                             u"Get file expression error", u"Get missing second comma",
                                             u"Get record error"};
    i32 at = 0;
    if (!FileAndRecord(c, pos, &at, texts)) return 0;
    // Get stores into its operand, so this must be a variable name and goes out as a slot. Put
    // takes any expression here.
    MacroToken name = ToUserName(c, TokenAt(c, at));
    if (!IsUserName(name)) return Fail(c, u"Get variable missing");
    if (!EmitSlot(c, name, nullptr)) return 0;
    *end = at + 1;
    return EmitOp(c, OpGet);
}

i32 CompilePut(MacroCompiler* c, i32 pos, i32* end) {
    static const char16_t* const texts[5] = {u"Put missing first comma", u"Put missing file",
                                             u"Put file expression error", u"Put missing second comma",
                                             u"Put record error"};
    i32 at = 0;
    if (!FileAndRecord(c, pos, &at, texts)) return 0;
    if (IsStatementEndWord(TokenAt(c, at))) return Fail(c, u"Put data missing");
    i32 last = 0;
    *end = CompileMacroExpression(c->module, c->procedure, &c->tokens, at, &c->error, &last);
    if (c->error != nullptr) return 0;
    return EmitOp(c, OpPut);
}

// '#' file ',' of Input and Line Input; *at is left after the comma.
i32 HashFileComma(MacroCompiler* c, i32 first, i32* at, const char16_t* const texts[4]) {
    // Input and Line Input insist on the #, unlike the statements that use SkipHash. texts runs in
    // the order of the checks: #, comma, missing file, bad file.
    if (TokenAt(c, first) != MacroPunctHash) return Fail(c, texts[0]);
    ++first;
    i32 comma = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    if (TokenAt(c, comma) != MacroPunctComma) return Fail(c, texts[1]);
    if (comma == first) return Fail(c, texts[2]);
    if (!ExprOrFail(c, first, comma, texts[3], &comma)) return 0;
    *at = comma + 1;
    return 1;
}

// Emits the file number, the variables' slots, their count and the opcode: `Input #1, a, b` gives
// 1, a, b, 2, OpInput.
i32 CompileInput(MacroCompiler* c, i32 pos, i32* end) {
    static const char16_t* const texts[4] = {u"Input missing #", u"Input missing comma", u"Input missing file",
                                             u"Input file expression error"};
    i32 at = 0;
    if (!HashFileComma(c, pos + 1, &at, texts)) return 0;
    i32 count = 0;
    for (;;) {
        MacroToken name = ToUserName(c, TokenAt(c, at));
        if (!IsUserName(name)) return Fail(c, u"Input variable missing");
        if (!EmitSlot(c, name, nullptr)) return 0;
        ++count;
        ++at;
        if (TokenAt(c, at) != MacroPunctComma) break;
        ++at;
    }
    *end = at;
    return EmitInt(c, count) && EmitOp(c, OpInput);
}

i32 CompileLineInput(MacroCompiler* c, i32 pos, i32* end) {
    static const char16_t* const texts[4] = {u"Line Input missing #", u"Line Input missing comma",
                                             u"Line Input missing file", u"Line Input file expression error"};
    if (!IsKeyword(TokenAt(c, pos + 1), KwInput)) return Fail(c, u"Line missing Input");
    i32 at = 0;
    // The keyword Input takes pos + 1, so the # is looked for one token later than in
    // CompileInput. Just one variable follows, so no count is emitted.
    if (!HashFileComma(c, pos + 2, &at, texts)) return 0;
    MacroToken name = ToUserName(c, TokenAt(c, at));
    if (!IsUserName(name)) return Fail(c, u"Line Input missing variable");
    if (!EmitSlot(c, name, nullptr)) return 0;
    *end = at + 1;
    return EmitOp(c, OpLineInput);
}

// The list becomes a run of item codes, some followed by a value, and words counts both, so a
// value item adds 2. `Print #1, a; b;` gives 1, MacroPrintValue, a, MacroPrintValue, b,
// MacroPrintSemicolon, then 5 and OpPrint. The comma behind the file number is required even when
// the list is empty, which gives a count of 0.
i32 CompilePrintWrite(MacroCompiler* c, i32 pos, i32* end, MacroOpcode op) {
    i32 first = pos + 1;
    if (TokenAt(c, first) != MacroPunctHash) return Fail(c, u"Print/Write missing hash");
    ++first;
    i32 comma = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    if (TokenAt(c, comma) != MacroPunctComma) return Fail(c, u"Print/Write missing comma");
    if (!ExprOrFail(c, first, comma, u"Print/Write file number expression error", &comma)) return 0;
    i32 at = comma + 1;
    i32 words = 0;
    const MacroToken spc = KeywordWord(KwSpc), tab = KeywordWord(KwTab);
    while (!IsStatementEndWord(TokenAt(c, at))) {
        MacroToken t = TokenAt(c, at);
        // Spc must have an argument in parentheses. Tab may stand alone, so without a parenthesis
        // it falls through to the MacroPrintTabNext case.
        if (t == spc || (t == tab && TokenAt(c, at + 1) == MacroPunctLeftParen)) {
            bool isSpc = t == spc;
            if (TokenAt(c, at + 1) != MacroPunctLeftParen) return Fail(c, u"Print/Write Spc missing left parenthesis");
            i32 close = FindAnyAtDepthZero(c, at + 2, {MacroPunctRightParen});
            if (TokenAt(c, close) != MacroPunctRightParen)
                return Fail(c, isSpc ? u"Print/Write Spc missing right parenthesis"
                                     : u"Print/Write Tab missing right parenthesis");
            if (!EmitInt(c, isSpc ? MacroPrintSpc : MacroPrintTab)) return 0;
            if (!ExprOrFail(c, at + 2, close,
                            isSpc ? u"Print/Write Spc expression error" : u"Print/Write Tab expression error", &close))
                return 0;
            words += 2;
            at = close + 1;
            continue;
        }
        if (t == tab) {
            if (!EmitInt(c, MacroPrintTabNext)) return 0;
            ++words;
            ++at;
            continue;
        }
        // Reached by a separator that does not directly follow a value, such as a leading or a
        // repeated one. Here a semicolon is emitted too, unlike the one between two values.
        if (t == MacroPunctComma || t == MacroPunctSemicolon) {
            if (!EmitInt(c, t == MacroPunctComma ? MacroPrintComma : MacroPrintSemicolon)) return 0;
            ++words;
            ++at;
            continue;
        }
        // Spc and Tab end a value as well, so `a Spc(3)` needs no separator between the two.
        i32 stop = FindAnyAtDepthZero(c, at, {spc, tab, MacroPunctComma, MacroPunctSemicolon});
        if (!EmitInt(c, MacroPrintValue)) return 0;
        if (!ExprOrFail(c, at, stop, u"Print/Write missing delimiter", &stop)) return 0;
        words += 2;
        at = stop;
        if (TokenAt(c, at) == MacroPunctComma) {
            if (!EmitInt(c, MacroPrintComma)) return 0;
            ++words;
            ++at;
        } else if (TokenAt(c, at) == MacroPunctSemicolon) {
            ++at;
            // A semicolon that ends the list keeps the line open.
            if (IsStatementEndWord(TokenAt(c, at))) {
                if (!EmitInt(c, MacroPrintSemicolon)) return 0;
                ++words;
            }
        }
    }
    *end = at;
    return EmitInt(c, words) && EmitOp(c, op);
}

// Emits the file, the bounds that were given, the kind and the opcode. The kind tells how many
// bounds precede it: `Lock #1` has none, `Lock #1, 5` has a single record, `Lock #1, To 9` just an
// end, and `Lock #1, 5 To 9` gives 1, 5, 9, MacroLockRange, OpLock.
i32 CompileLock(MacroCompiler* c, i32 pos, i32* end, MacroOpcode op) {
    i32 first = SkipHash(c, pos + 1);
    i32 comma = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    if (comma == first) return Fail(c, u"Lock/Unlock missing file number");
    if (!ExprOrFail(c, first, comma, u"Lock/Unlock file expression error", &comma)) return 0;
    i32 kind = MacroLockWholeFile;
    i32 at = comma;
    if (TokenAt(c, comma) == MacroPunctComma) {
        at = comma + 1;
        const MacroToken toWord = KeywordWord(KwTo);
        if (TokenAt(c, at) == toWord) {
            kind = MacroLockUpToRecord;
            ++at;
        } else {
            i32 to = FindAnyAtDepthZero(c, at, {toWord});
            if (to == at) return Fail(c, u"Lock/Unlock missing start");
            if (!ExprOrFail(c, at, to, u"Lock/Unlock start error", &to)) return 0;
            // Without a To the search ran to the statement's end, so the token at to tells a range
            // from a single record.
            kind = TokenAt(c, to) == toWord ? MacroLockRange : MacroLockOneRecord;
            at = kind == MacroLockRange ? to + 1 : to;
        }
        if (kind != MacroLockOneRecord) {
            if (IsStatementEndWord(TokenAt(c, at))) return Fail(c, u"Lock/Unlock end missing");
            i32 stop = at;
            if (!CompileExprTo(c, at, -1, &stop)) return Fail(c, u"Lock/Unlock end error");
            at = stop;
        }
    }
    *end = at;
    return EmitInt(c, kind) && EmitOp(c, op);
}

// Seek and Width share one form, in which the comma and the value are both required: the file
// number, the value, then the opcode passed in.
i32 CompileSeekWidth(MacroCompiler* c, i32 pos, i32* end, MacroOpcode op) {
    i32 first = SkipHash(c, pos + 1);
    i32 comma = FindAnyAtDepthZero(c, first, {MacroPunctComma});
    if (TokenAt(c, comma) != MacroPunctComma) return Fail(c, u"Seek/Width missing comma");
    if (!ExprOrFail(c, first, comma, u"Seek/Width file number expression error", &comma)) return 0;
    i32 at = comma + 1;
    if (IsStatementEndWord(TokenAt(c, at))) return Fail(c, u"Seek/Width value missing");
    i32 stop = at;
    if (!CompileExprTo(c, at, -1, &stop)) return Fail(c, u"Seek/Width value error");
    *end = stop;
    return EmitOp(c, op);
}

} // namespace

// This list and the switch in CompileExecutableStatement name the same keywords. A new statement
// has to be added to both.
i32 IsExecutableStatementKeyword(u32 keyword) {
    switch (keyword) {
        case KwCall:
        case KwLet:
        case KwSet:
        case KwLSet:
        case KwRSet:
        case KwMid:
        case KwMidDollar:
        case KwMidB:
        case KwMidBDollar:
        case KwGoTo:
        case KwGoSub:
        case KwReturn:
        case KwEnd:
        case KwOn:
        case KwResume:
        case KwErase:
        case KwReDim:
        case KwWith:
        case KwSelect:
        case KwCase:
        case KwIf:
        case KwElseIf:
        case KwElse:
        case KwDo:
        case KwLoop:
        case KwFor:
        case KwNext:
        case KwExit:
        case KwOpen:
        case KwClose:
        case KwReset:
        case KwGet:
        case KwPut:
        case KwInput:
        case KwLine:
        case KwPrint:
        case KwWrite:
        case KwLock:
        case KwUnlock:
        case KwSeek:
        case KwWidth: return 1;
        default: return 0;
    }
}

i32 CompileExecutableStatement(MacroCompiler* c, i32 pos, i32* end, i32* handled) {
    *handled = 1;
    // Only the operand is looked at, not the token's class, so the caller must know that the token
    // is a keyword. A user name with the same index would pick the same case.
    switch (MacroTokenOperand(TokenAt(c, pos))) {
        case KwCall: return CompileCall(c, pos, end);
        case KwLet: return CompileAssignment(c, pos, end, MacroOperatorAssign, u"Let missing =");
        case KwSet: return CompileAssignment(c, pos, end, MacroOperatorSet, u"Set missing =");
        case KwLSet: return CompileAssignment(c, pos, end, MacroOperatorLSet, u"LSet missing =");
        case KwRSet: return CompileAssignment(c, pos, end, MacroOperatorRSet, u"RSet missing =");
        case KwMid:
        case KwMidDollar:
        case KwMidB:
        case KwMidBDollar: return CompileMidStatement(c, pos, end);
        case KwGoTo: return CompileJump(c, pos, end, OpGoTo, u"GoTo label invalid");
        case KwGoSub: return CompileJump(c, pos, end, OpGoSub, u"GoSub label invalid");
        case KwReturn: *end = pos + 1; return EmitOp(c, OpReturn);
        case KwEnd: return CompileEnd(c, pos, end);
        case KwOn: return CompileOn(c, pos, end);
        case KwResume: return CompileResume(c, pos, end);
        case KwErase: return CompileErase(c, pos, end);
        case KwReDim: return CompileReDim(c, pos, end);
        case KwWith: return CompileWith(c, pos, end);
        case KwSelect: return CompileSelect(c, pos, end);
        case KwCase: return CompileCase(c, pos, end);
        case KwIf: return CompileIf(c, pos, end);
        case KwElseIf: return CompileElseIf(c, pos, end);
        case KwElse: return CompileElse(c, pos, end);
        case KwDo: return CompileDo(c, pos, end);
        case KwLoop: return CompileLoop(c, pos, end);
        case KwFor: return CompileFor(c, pos, end);
        case KwNext: return CompileNext(c, pos, end);
        case KwExit: return CompileExit(c, pos, end);
        case KwOpen: return CompileOpen(c, pos, end);
        case KwClose: return CompileClose(c, pos, end);
        // Reset is a Close without file numbers: a count of 0 and the same opcode.
        case KwReset: *end = pos + 1; return EmitInt(c, 0) && EmitOp(c, OpClose);
        case KwGet: return CompileGet(c, pos, end);
        case KwPut: return CompilePut(c, pos, end);
        case KwInput: return CompileInput(c, pos, end);
        case KwLine: return CompileLineInput(c, pos, end);
        case KwPrint: return CompilePrintWrite(c, pos, end, OpPrint);
        case KwWrite: return CompilePrintWrite(c, pos, end, OpWrite);
        case KwLock: return CompileLock(c, pos, end, OpLock);
        case KwUnlock: return CompileLock(c, pos, end, OpUnlock);
        case KwSeek: return CompileSeekWidth(c, pos, end, OpSeek);
        case KwWidth: return CompileSeekWidth(c, pos, end, OpWidth);
        default: *handled = 0; return Fail(c, u"Unexpected token");
    }
}

i32 CloseSingleLineIfs(MacroCompiler* c) {
    // Several may be open at once: `If a Then If b Then x` leaves two entries, and both jumps go
    // to the position after the line's code.
    for (;;) {
        i32 top = TopBlockPastExits(c);
        if (top < 0 || c->blockKinds.data[top] != OpIfLine) break;
        Patch(c, BlockAfter(c->blockPositions.data[top]) - 2, CodeCount(c));
        RemoveBlock(c, top);
    }
    // A block opened after Then (If a Then Do) would leave the If's jump
    // without a target: the single-line form cannot hold one.
    for (i32 i = 0; i < c->blockKinds.count; ++i)
        if (c->blockKinds.data[i] == OpIfLine) return Fail(c, u"If single-line format not currently supported");
    return 1;
}

// A statement with `=` at depth 0 is an assignment. One without it that begins with a user name is
// a call, and `Foo 1, 2` is rewritten as `Foo(1, 2)` before it compiles. Anything else goes to the
// expression compiler as it stands, including a name followed by a parenthesis or a period.
i32 CompileExpressionStatement(MacroCompiler* c, i32 pos, i32* end) {
    i32 eq = FindWordAtDepthZero(c, pos, kEqualWord);
    if (eq >= 0) {
        c->tokens.data[eq] = MacroOperatorWord(MacroOperatorAssign);
    } else if (IsUserName(TokenAt(c, pos)) && TokenAt(c, pos + 1) != MacroPunctLeftParen &&
               TokenAt(c, pos + 1) != MacroPunctPeriod) {
        // A procedure called without parentheses around its arguments.
        i32 stmtEnd = FindStatementEnd(c, pos);
        // The right parenthesis goes in first; inserting the left one earlier would move stmtEnd.
        // For a bare `Foo` both land at pos + 1 and give `Foo()`.
        if (!MacroTokenArrayInsert(&c->tokens, stmtEnd, i32(MacroPunctRightParen)) ||
            !MacroTokenArrayInsert(&c->tokens, pos + 1, i32(MacroPunctLeftParen)))
            return Fail(c, u"Out of memory");
    }
    i32 before = CodeCount(c);
    i32 last = 0;
    *end = CompileMacroExpression(c->module, c->procedure, &c->tokens, pos, &c->error, &last);
    if (c->error != nullptr) return 0;
    if (CodeCount(c) == before) return Fail(c, u"Expression is empty");
    return 1;
}

i32 CompileExprTo(MacroCompiler* c, i32 first, i32 end, i32* stop) {
    // An empty range fails before anything is compiled. c->error is not set, so the caller's own
    // message is used.
    if (end >= 0 && end <= first) {
        if (stop != nullptr) *stop = first;
        return 0;
    }
    i32 before = CodeCount(c);
    i32 last = end < 0 ? 0 : end - 1;
    i32 s = CompileMacroExpression(c->module, c->procedure, &c->tokens, first, &c->error, &last);
    if (stop != nullptr) *stop = s;
    // No error but no new code means that there was no expression, which counts as a failure.
    if (c->error != nullptr || CodeCount(c) == before) return 0;
    if (end < 0) return IsStatementEndWord(TokenAt(c, s));
    // last went in by address and follows the tokens inserted on the way, so the stop is compared
    // with it and not with end. A smaller s means that the expression broke off early, as with a
    // stray word before the delimiter.
    return s == last + 1;
}
