// Control-flow statements: conditions, Select Case, With, GoTo, GoSub and
// Return, On ... GoTo/GoSub, and Resume.
//
// Jump operands are TokCodePos words compiled in front of the opcode; a jump
// moves the run to the target minus one, as the run advances after every
// opcode.  Select, With and GoSub keep three-word entries on the run's block
// stack: the Select value's handle (read again by every Case test), the
// With object's handle, or the GoSub return position.
//
// Entries of blocks that were left by a jump (GoTo out of a Select, Exit Do
// out of a For) stay on the block stack.  A closer that finds its own entry
// under such entries drops them with it: blocks nest, so whatever lies above
// the closer's own entry belongs to a block that was left.
#include <cmath>

#include "macro/blockstack.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/operators.h"
#include "macro/runtime/ops_internal.h"
#include "model/cellvalue.h"
#include "platform/wcrt.h"

using namespace macro_ops;

namespace {

// The target of a jump operand; 0 (error 5) for a word of another class.
i32 PopJumpTarget(MacroContext* c, i32* target) {
    MacroToken h;
    if (!PopHandle(c, &h)) return 0;
    if (MacroTokenClassOf(h) != TokCodePos) {
        Raise(c, ErrInvalidCall);
        return 0;
    }
    *target = i32(MacroTokenOperand(h));
    return 1;
}

// Jump operand then condition; the condition's truth through flag.
i32 PopTargetAndCondition(MacroContext* c, i32* target, i32* flag) {
    if (!PopJumpTarget(c, target)) return 0;
    MacroToken h;
    if (!PopHandle(c, &h)) return 0;
    return MacroValueToBool(c, h, flag);
}

// The innermost entry of opcode with the entries above it (of blocks left by
// a jump) dropped: the index of its opcode word, or -1.
i32 OwnEntry(MacroRun* run, u32 opcode) {
    i32 at = FindBlockEntry(&run->blockStack, opcode);
    if (at >= 0) run->blockStack.count = at + 1;
    return at;
}

// The Select value of the innermost Select block as a worksheet value; 0
// with error 5 when no Select block is open, 13 when it has no value.
i32 SelectValue(MacroContext* c, MacroRun* run, CellValue* s) {
    i32 at = OwnEntry(run, OpSelect);
    if (at < 0) {
        Raise(c, ErrInvalidCall);
        return 0;
    }
    MacroToken handle = run->blockStack.data[at - 2];
    if (HandleToCellValue(c, handle, s)) return c->pendingError == 0;
    // A Variant that was never given a value reads as empty.
    MacroVariable* v = IsMacroVariableHandle(handle) ? ResolveMacroHandle(c, handle) : nullptr;
    if (v != nullptr && v->currentType == MacroTypeNone && GetArrayState(v) == 0) {
        SetEmpty(s);
        return 1;
    }
    Raise(c, ErrTypeMismatch);
    return 0;
}

i32 OperandValue(MacroContext* c, MacroToken handle, CellValue* v) {
    if (HandleToCellValue(c, handle, v)) return c->pendingError == 0;
    Raise(c, ErrTypeMismatch);
    return 0;
}

i32 Sign(double x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

i32 CompareTexts(MacroContext* c, const char16_t* a, const char16_t* b) {
    i32 r = CompareTextMode(c) ? _wcsicmp(a, b) : wcscmp(a, b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// The order of the Select value s against a Case operand; 0 with error 13
// for a pair that Case does not compare (numbers and texts never convert).
i32 CaseOrder(MacroContext* c, const CellValue* s, const CellValue* v, i32* order) {
    if (s->tag == ValEmpty && v->tag == ValNumber) {
        *order = Sign(0 - v->number);
    } else if (s->tag == ValEmpty && v->tag == ValString) {
        *order = CompareTexts(c, u"", v->text);
    } else if (s->tag == ValNumber && v->tag == ValNumber) {
        *order = Sign(s->number - v->number);
    } else if (s->tag == ValString && v->tag == ValString) {
        *order = CompareTexts(c, s->text, v->text);
    } else if (s->tag == ValBoolean && v->tag == ValBoolean) {
        *order = (s->boolean ? 1 : 0) - (v->boolean ? 1 : 0);
    } else {
        Raise(c, ErrTypeMismatch);
        return 0;
    }
    return 1;
}

// Pushes a GoSub entry returning to the word after the statement's end word.
i32 EnterGoSub(MacroRun* run) {
    u32 back = MacroCodePosWord(u32(run->position + 2));
    return PushBlockEntry(run, OpGoSub, &back, 1);
}

// Jumps to a label, for GoSub after opening the GoSub entry.
void JumpToLabel(MacroContext* c, MacroRun* run, MacroToken label, i32 isGoSub) {
    i32 at = FindMacroLabel(c->procedure, label);
    if (at < 0) {
        Raise(c, ErrInvalidCall);
        return;
    }
    if (isGoSub) EnterGoSub(run);
    MacroJumpTo(run, at);
}

} // namespace

i32 FindMacroLabel(const MacroProcedure* procedure, MacroToken label) {
    if (procedure == nullptr) return -1;
    for (i32 i = 0; i < procedure->labelWords.count && i < procedure->labelPositions.count; ++i)
        if (procedure->labelWords.data[i] == label) return procedure->labelPositions.data[i];
    return -1;
}

// ---- Jumps and conditions ---------------------------------------------------------

void ExecJump(MacroContext* c, MacroRun* run, u32 opcode) {
    i32 target;
    if (!PopJumpTarget(c, &target)) return;
    if (opcode == OpExitFor) {
        i32 loop = FindBlockEntry(&run->blockStack, OpFor);
        i32 each = FindBlockEntry(&run->blockStack, OpForEach);
        i32 at = loop > each ? loop : each;
        if (at >= 5) run->blockStack.count = at - 5;
    }
    MacroJumpTo(run, target);
}

void ExecIf(MacroContext* c, MacroRun* run, u32) {
    i32 target, flag;
    if (PopTargetAndCondition(c, &target, &flag) && !flag) MacroJumpTo(run, target);
}

void ExecDoTest(MacroContext* c, MacroRun* run, u32 opcode) {
    i32 target, flag;
    if (!PopTargetAndCondition(c, &target, &flag)) return;
    if (opcode == OpDoUntil ? flag : !flag) MacroJumpTo(run, target);
}

void ExecLoopTest(MacroContext* c, MacroRun* run, u32 opcode) {
    i32 target, flag;
    if (!PopTargetAndCondition(c, &target, &flag)) return;
    if (opcode == OpLoopUntil ? !flag : flag) MacroJumpTo(run, target);
}

// ---- Select Case ----------------------------------------------------------------------

void ExecSelect(MacroContext* c, MacroRun* run, u32) {
    MacroToken h;
    if (PopHandle(c, &h)) PushBlockEntry(run, OpSelect, &h, 1);
}

void ExecEndSelect(MacroContext* c, MacroRun* run, u32) {
    if (OwnEntry(run, OpSelect) < 0) {
        Raise(c, ErrInvalidCall);
        return;
    }
    PopBlockEntry(run);
}

void ExecCaseCompare(MacroContext* c, MacroRun* run, u32 opcode) {
    MacroToken h;
    if (!PopHandle(c, &h)) return;
    CellValue s{}, v{};
    i32 order = 0;
    if (SelectValue(c, run, &s) && OperandValue(c, h, &v) && CaseOrder(c, &s, &v, &order)) {
        i32 result = 0;
        switch (opcode) {
            case OpCaseIsGreater: result = order > 0; break;
            case OpCaseIsGreaterEqual: result = order >= 0; break;
            case OpCaseIsLess: result = order < 0; break;
            case OpCaseIsLessEqual: result = order <= 0; break;
            case OpCaseIsNotEqual: result = order != 0; break;
            default: result = order == 0; break; // Is = and the plain value
        }
        PushBoolean(c, MacroTypeBoolean, result);
    }
    ClearValue(&s);
    ClearValue(&v);
}

void ExecCaseRange(MacroContext* c, MacroRun* run, u32) {
    MacroToken high, low;
    if (!PopHandle(c, &high) || !PopHandle(c, &low)) return;
    CellValue s{}, lo{}, hi{};
    if (SelectValue(c, run, &s) && OperandValue(c, low, &lo) && OperandValue(c, high, &hi)) {
        if (s.tag == ValNumber && lo.tag == ValNumber && hi.tag == ValNumber) {
            PushBoolean(c, MacroTypeBoolean, lo.number <= s.number && s.number <= hi.number);
        } else if (s.tag == ValString && lo.tag == ValString && hi.tag == ValString) {
            PushBoolean(c, MacroTypeBoolean,
                        CompareTexts(c, s.text, lo.text) >= 0 && CompareTexts(c, s.text, hi.text) <= 0);
        } else {
            Raise(c, ErrTypeMismatch);
        }
    }
    ClearValue(&s);
    ClearValue(&lo);
    ClearValue(&hi);
}

void ExecCaseTest(MacroContext* c, MacroRun* run, u32) {
    i32 target;
    MacroToken countWord;
    if (!PopJumpTarget(c, &target) || !PopHandle(c, &countWord)) return;
    i32 n = MacroTokenClassOf(countWord) == TokCount ? i32(MacroCountOf(countWord)) : 0;
    i32 anyTrue = 0, wrongType = 0;
    for (i32 i = 0; i < n; ++i) {
        MacroToken h;
        if (!PopHandle(c, &h)) return;
        MacroVariable* v = MacroTokenClassOf(h) == TokTempVar ? ResolveMacroHandle(c, h) : nullptr;
        if (v == nullptr || v->currentType != MacroTypeBoolean)
            wrongType = 1;
        else if (GetMacroInt16(v) != 0)
            anyTrue = 1;
    }
    if (wrongType) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    if (!anyTrue) MacroJumpTo(run, target);
}

// ---- With ------------------------------------------------------------------------------

void ExecWith(MacroContext* c, MacroRun* run, u32) {
    MacroToken h;
    if (PopHandle(c, &h)) PushBlockEntry(run, OpWith, &h, 1);
}

void ExecEndWith(MacroContext* c, MacroRun* run, u32) {
    if (OwnEntry(run, OpWith) < 0) {
        Raise(c, ErrInvalidCall);
        return;
    }
    PopBlockEntry(run);
}

// ---- GoTo, GoSub, Return, On ... GoTo ---------------------------------------------------------

void ExecGoTo(MacroContext* c, MacroRun* run, u32 opcode) {
    MacroToken label;
    if (PopHandle(c, &label)) JumpToLabel(c, run, label, opcode == OpGoSub);
}

void ExecReturn(MacroContext* c, MacroRun* run, u32) {
    i32 at = FindBlockEntry(&run->blockStack, OpGoSub);
    if (at < 2) {
        Raise(c, ErrReturnWithoutGoSub);
        return;
    }
    MacroToken back = run->blockStack.data[at - 2];
    run->blockStack.count = at - 2;
    MacroJumpTo(run, i32(MacroTokenOperand(back)));
}

void ExecOnGoTo(MacroContext* c, MacroRun* run, u32 opcode) {
    MacroToken countWord;
    double count;
    if (!PopHandle(c, &countWord) || !MacroValueToDouble(c, countWord, &count)) return;
    i32 n = TruncToI32(count);
    if (n < 1) return;
    MacroTokenArray* stack = &c->stack;
    if (stack->count < n + 1) {
        Raise(c, ErrWrongArgumentCount);
        return;
    }
    i32 first = stack->count - n;
    MacroToken selector = stack->data[first - 1];
    double x;
    if (!MacroValueToDouble(c, selector, &x)) return;
    i32 k = TruncToI32(x);
    MacroToken label = k >= 1 && k <= n ? stack->data[first + k - 1] : 0;
    stack->count = first - 1;
    if (label != 0) JumpToLabel(c, run, label, opcode == OpOnGoSub);
}

// ---- Resume ------------------------------------------------------------------------------------

void ExecResume(MacroContext* c, MacroRun* run, u32 opcode) {
    MacroToken label = 0;
    if (opcode == OpResumeLabel && !PopHandle(c, &label)) return;
    if (c->errorNumber == 0) {
        Raise(c, ErrResumeWithoutError);
        return;
    }
    i32 at = c->resumePosition;
    i32 target;
    if (opcode == OpResume) {
        // The start of the statement that failed: just after the end word
        // before it, or the start of the code.
        i32 i = at - 1;
        if (i >= run->length) i = run->length - 1;
        while (i >= 0 && !IsMacroStatementEnd(run->code[i])) --i;
        target = i + 1;
    } else if (opcode == OpResumeNext) {
        i32 i = at < 0 ? 0 : at;
        while (i < run->length && !IsMacroStatementEnd(run->code[i])) ++i;
        target = i + 1;
    } else {
        target = FindMacroLabel(c->procedure, label);
        if (target < 0) {
            Raise(c, ErrInvalidCall);
            return;
        }
    }
    c->errorNumber = 0;
    c->resumePosition = 0;
    MacroJumpTo(run, target);
}
