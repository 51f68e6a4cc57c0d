// The interpreter: one run of ExecuteMacroCode per procedure activation,
// and the calls of procedures from running code (a nested run each).
#include "macro/interp.h"

#include <array>
#include <cmath>
#include <cstring>

#include "formula/evaluator.h"
#include "foundation/shellservices.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/runtime/convert.h"
#include "macro/library/errobject.h"
#include "macro/runtime/filestmt.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/operators.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "platform/window.h"

// Runs compiled macro code word by word against an evaluation stack: operands are pushed, and
// operators, statements and member calls take them off and push results. ExecuteMacroCode is the
// loop for the last frame, and RunWord sends each word to its handler by token class. Trouble
// travels two ways: pendingError in the context goes through the procedure's On Error mode, while
// errorText stops the run and cannot be caught. CallMacroProcedure appends a frame, binds the
// arguments, starts a nested ExecuteMacroCode and then brings ByRef values and the Function result
// back before it removes the frame. The calling frame must therefore stay just below the called
// one until that is done.
const char16_t MacroErrTokenType[] = u"Token type unrecognised";
const char16_t MacroErrKeyword[] = u"Unrecognised keyword token";
const char16_t MacroErrOperator[] = u"Operator unrecognised";
const char16_t MacroErrSpecial[] = u"Special unrecognised";
const char16_t MacroErrWithNotFound[] = u"With variable not found";
const char16_t MacroErrIndexNeedsVariable[] = u"Array index requires variable";
const char16_t MacroErrSubscriptCount[] = u"Array wrong number of subscripts";
const char16_t MacroErrNotArray[] = u"Variable is not an array";
const char16_t MacroErrNotDefined[] = u"Variable not defined";
const char16_t MacroErrLabelNotFound[] = u"On Error GoTo label not found";
const char16_t MacroErrStackSpace[] = u"Out of stack space";

i32 AlertsSuppressed = 0;
// CheckEscape reads this: 0 ignores Escape, 1 asks the user whether to go on, 2 raises
// ErrUserInterrupt, and any other value ignores the key as 0 does.
i32 CancelKeyMode = 1;
// The run scopes below do not touch this setting, so entering or leaving one keeps the value it
// has.
i32 EventsDisabled = 0;

namespace {
// Nesting depth of the run scopes. The settings are reset only on the way from 0 to 1 and back, so
// a run started inside another keeps what the outer one set.
i32 OpenRunScopes = 0;
} // namespace

// Calls must be paired with EndMacroRunScope. In a nested pair the second call sees a depth of 1,
// raises it to 2 and returns, so a macro that switched alerts off still has them off in the run it
// triggered.
void BeginMacroRunScope() {
    if (OpenRunScopes++ > 0) return;
    AlertsSuppressed = 0;
    CancelKeyMode = 1;
}

// With depth 2 this only counts down to 1; with depth 1 it reaches 0 and restores the defaults. A
// call without an open scope also restores them, and the first test keeps the counter from going
// below 0.
void EndMacroRunScope() {
    if (OpenRunScopes > 0 && --OpenRunScopes > 0) return;
    AlertsSuppressed = 0;
    CancelKeyMode = 1;
}

// ---- Dispatch tables -----------------------------------------------------------
// The statement routines and the operators add their rows here.

namespace {

// The order of the rows does not matter, since kStatementIndex is built from them; of two rows
// with the same opcode the later would win. Opcodes that share a routine are told apart by the
// opcode RunOpcode passes along. End and the On Error forms have no row because RunOpcode handles
// them itself.
constexpr MacroStatementRow kStatementRows[] = {
    {OpCaseTest, ExecCaseTest},
    {OpCaseIsEqual, ExecCaseCompare},
    {OpCaseEnd, ExecJump},
    {OpCaseIsGreater, ExecCaseCompare},
    {OpCaseIsGreaterEqual, ExecCaseCompare},
    {OpCaseIsLess, ExecCaseCompare},
    {OpCaseIsLessEqual, ExecCaseCompare},
    {OpCaseIsNotEqual, ExecCaseCompare},
    {OpCaseRange, ExecCaseRange},
    {OpCaseValue, ExecCaseCompare},
    {OpClose, ExecClose},
    {OpDoUntil, ExecDoTest},
    {OpDoWhile, ExecDoTest},
    {OpElse, ExecJump},
    {OpEndSelect, ExecEndSelect},
    {OpEndWith, ExecEndWith},
    {OpErase, ExecErase},
    {OpExitDo, ExecJump},
    {OpExitFor, ExecJump},
    {OpExitFunction, ExecJump},
    {OpExitSub, ExecJump},
    {OpFor, ExecFor},
    {OpForEach, ExecForEach},
    {OpGet, ExecGet},
    {OpGoSub, ExecGoTo},
    {OpGoTo, ExecGoTo},
    {OpIf, ExecIf},
    {OpIfLine, ExecIf},
    {OpInput, ExecInput},
    {OpLineInput, ExecLineInput},
    {OpLock, ExecLock},
    {OpLoop, ExecJump},
    {OpLoopUntil, ExecLoopTest},
    {OpLoopWhile, ExecLoopTest},
    {OpMid, ExecMid},
    {OpNext, ExecNext},
    {OpNextEach, ExecNextEach},
    {OpOnGoSub, ExecOnGoTo},
    {OpOnGoTo, ExecOnGoTo},
    {OpOpen, ExecOpen},
    {OpPrint, ExecPrint},
    {OpPut, ExecPut},
    {OpReDim, ExecReDim},
    {OpReDimPreserve, ExecReDim},
    {OpResume, ExecResume},
    {OpResumeNext, ExecResume},
    {OpResumeLabel, ExecResume},
    {OpReturn, ExecReturn},
    {OpSeek, ExecSeekWidth},
    {OpSelect, ExecSelect},
    {OpUnlock, ExecLock},
    {OpWidth, ExecSeekWidth},
    {OpWith, ExecWith},
    {OpWrite, ExecPrint},
};

// MacroOperatorNamedArg has no row: RunOperator builds the named argument itself. A number without
// a row makes RunOperator stop the run with MacroErrOperator.
constexpr MacroOperatorRow kOperatorRows[] = {
    {MacroOperatorConcat, MacroOpConcat},
    {MacroOperatorMultiply, MacroOpMultiply},
    {MacroOperatorAdd, MacroOpAdd},
    {MacroOperatorSubtract, MacroOpSubtract},
    {MacroOperatorDivide, MacroOpDivide},
    {MacroOperatorLess, MacroOpLess},
    {MacroOperatorEqual, MacroOpEqual},
    {MacroOperatorGreater, MacroOpGreater},
    {MacroOperatorIntDivide, MacroOpIntDivide},
    {MacroOperatorPower, MacroOpPower},
    {MacroOperatorLessEqual, MacroOpLessEqual},
    {MacroOperatorNotEqual, MacroOpNotEqual},
    {MacroOperatorGreaterEqual, MacroOpGreaterEqual},
    {MacroOperatorAssign, MacroOpAssign},
    {MacroOperatorSet, MacroOpSet},
    {MacroOperatorLSet, MacroOpLSet},
    {MacroOperatorRSet, MacroOpRSet},
    {MacroOperatorUnaryPlus, MacroOpUnaryPlus},
    {MacroOperatorNegate, MacroOpNegate},
    {MacroOperatorMod, MacroOpMod},
    {MacroOperatorIs, MacroOpIs},
    {MacroOperatorLike, MacroOpLike},
    {MacroOperatorNot, MacroOpNot},
    {MacroOperatorAnd, MacroOpAnd},
    {MacroOperatorOr, MacroOpOr},
    {MacroOperatorXor, MacroOpXor},
    {MacroOperatorEqv, MacroOpEqv},
    {MacroOperatorImp, MacroOpImp},
};

// The rows by opcode and by operator number, for a direct look-up per word.
constexpr u32 kOpcodeSpan = MacroOpcodeLast - MacroOpcodeFirst + 1;
// Built at compile time, so a row whose opcode lies outside MacroOpcodeFirst to MacroOpcodeLast
// fails to compile instead of writing outside the array. Opcodes without a row keep a null
// routine.
constexpr std::array<MacroStatementRoutine, kOpcodeSpan> kStatementIndex = [] {
    std::array<MacroStatementRoutine, kOpcodeSpan> index{};
    for (const MacroStatementRow& row : kStatementRows) index[row.opcode - MacroOpcodeFirst] = row.routine;
    return index;
}();
// The same scheme as kStatementIndex, but operator numbers start at 0 and need no offset.
constexpr std::array<MacroOperatorRoutine, MacroOperatorCount> kOperatorIndex = [] {
    std::array<MacroOperatorRoutine, MacroOperatorCount> index{};
    for (const MacroOperatorRow& row : kOperatorRows) index[row.number] = row.routine;
    return index;
}();

} // namespace

// The range test has to come before the subtraction: the opcode is unsigned, and one below
// MacroOpcodeFirst would wrap to a huge index. Null means out of range or without a row, and
// callers must test for it.
MacroStatementRoutine FindMacroStatementRoutine(u32 opcode) {
    if (opcode < MacroOpcodeFirst || opcode > MacroOpcodeLast) return nullptr;
    return kStatementIndex[opcode - MacroOpcodeFirst];
}

MacroOperatorRoutine FindMacroOperatorRoutine(u32 number) {
    return number < u32(MacroOperatorCount) ? kOperatorIndex[number] : nullptr;
}

// ---- Member dispatch -------------------------------------------------------------

namespace {

// The class of each member dispatcher slot.
const MacroToken kMemberClasses[MacroMemberClassCount] = {
#define GM_MEMBER_CLASS(C) MacroClass##C,
    GM_MACRO_MEMBER_CLASSES(GM_MEMBER_CLASS)
#undef GM_MEMBER_CLASS
};

// A type that is an object kind is replaced by its class, so that all kinds of one class share a
// member dispatcher. Other types, MacroTypeNothing among them, pass through unchanged.
MacroToken DispatchClassOf(MacroToken type) {
    MacroToken c = MacroObjectKindClass(type);
    return c != 0 ? c : type;
}

// Takes the call's entries off the stack: the marker and the n entries below.
void DropCall(MacroContext* context) {
    MacroTokenArray* stack = &context->stack;
    if (stack->count == 0) return;
    u32 n = MacroCountOf(MacroTokenArrayPop(stack));
    // With five entries, the top one a marker for two, the pop leaves four and keep becomes 2. The
    // clamp to 0 covers a marker that claims more entries than the stack holds.
    i32 keep = stack->count - i32(n);
    MacroTokenArrayTruncate(stack, keep < 0 ? 0 : keep);
}

// Whether the object of the member call on top of the stack is an object
// variable that holds Nothing.
bool CallObjectIsNothing(MacroContext* context) {
    // StackObjectClass gives MacroTypeNothing both for a call without an object and for a variable
    // that is empty. This separate test tells them apart, so that only the second is reported as
    // ErrObjectGone.
    const MacroTokenArray* stack = &context->stack;
    if (stack->count < 2 || !IsMacroArgCountMarker(stack->data[stack->count - 1])) return false;
    const i32 n = i32(MacroCountOf(stack->data[stack->count - 1]));
    if (n == 0 || n > stack->count - 1) return false;
    // The object is the deepest entry of its call. With four words on the stack and a marker for
    // two at index 3, the entries are at 1 and 2, and the object is at 1.
    const MacroToken first = stack->data[stack->count - 1 - n];
    if (!IsMacroVariableHandle(first)) return false;
    const MacroVariable* v = ResolveMacroHandle(context, first);
    return v != nullptr && v->currentType == MacroTypeNothing &&
           (v->declaredType == MacroTypeObject || IsMacroClassId(v->declaredType));
}

} // namespace

// Looks at the entry deepest under the argument count marker and gives its current type, not its
// declared one. MacroTypeNothing is the answer on every path without such a variable: an empty
// stack, no marker on top, a count of 0 or one too large, or an entry that is no resolvable
// variable handle. The stack is left as it is.
MacroToken StackObjectClass(MacroContext* context) {
    const MacroTokenArray* stack = &context->stack;
    if (stack->count == 0) return MacroTypeNothing;
    MacroToken top = stack->data[stack->count - 1];
    if (!IsMacroArgCountMarker(top)) return MacroTypeNothing;
    i32 n = i32(MacroCountOf(top));
    if (n == 0 || n > stack->count - 1) return MacroTypeNothing;
    MacroToken first = stack->data[stack->count - 1 - n];
    if (!IsMacroVariableHandle(first)) return MacroTypeNothing;
    const MacroVariable* v = ResolveMacroHandle(context, first);
    return v != nullptr ? v->currentType : MacroTypeNothing;
}

// Returns 1 when the object's class has a slot, even if no dispatcher is installed for it; the
// word is then dealt with and an error may be pending. 0 means the word was not taken and the
// stack is untouched, so the caller may try its other meanings.
i32 DispatchMacroMember(MacroContext* context, MacroToken word) {
    MacroToken classId = DispatchClassOf(StackObjectClass(context));
    for (i32 slot = 0; slot < MacroMemberClassCount; ++slot) {
        if (kMemberClasses[slot] != classId) continue;
        MacroMemberDispatcher dispatcher = MacroObjects.members[slot];
        if (dispatcher != nullptr) {
            dispatcher(context, word);
        } else {
            // The object model provides no such class: the member is unsupported.
            DropCall(context);
            // The call has been dropped from the stack first, so its arguments are not left behind
            // as operands of a later word.
            context->pendingError = ErrNoMember;
        }
        return 1;
    }
    return 0;
}

// ---- The run -------------------------------------------------------------------------

namespace {

// Finds the running module by identity, not by name. -1 means there is no workbook or project, or
// the module is not in its list; callers must check this before using the index.
i32 ModuleIndexOf(const MacroContext* context) {
    const Workbook* book = context->workbook;
    if (book == nullptr || book->macroProject == nullptr) return -1;
    const MacroModuleArray* modules = &book->macroProject->modules;
    for (i32 i = 0; i < modules->count; ++i)
        if (modules->data[i] == context->module) return i;
    return -1;
}

// The first text wins, since later failures are often consequences of it. The caller has to return
// by itself: the run loop sees the text only after the current word is finished.
void Fail(MacroRun* run, const char16_t* text) {
    if (*run->errorText == nullptr) *run->errorText = text;
}

void PushWord(MacroContext* context, MacroToken word) { MacroTokenArrayAppend(&context->stack, word); }

// End of a statement: the evaluation stack and the statement's temporaries
// go; a block entry keeps the temporaries that were made before it.
void EndStatement(MacroRun* run) {
    MacroContext* context = run->context;
    context->stack.count = 0;
    i32 keep = 0;
    // The second word from the top of the block stack is the number of temporaries that existed
    // when the innermost block was entered. A loop or With block still needs those, for example 3
    // of 7, so only the four newer ones go. Without an open block all of them go.
    if (run->blockStack.count >= 2) keep = i32(run->blockStack.data[run->blockStack.count - 2]);
    if (keep < context->temporaries.count) MacroVariableArrayTruncate(&context->temporaries, keep);
    // Code running with cellCall set does not paint between its statements.
    if (!context->cellCall) PaintMacroChangesByFrame();
}

void RunOperator(MacroRun* run, u32 number) {
    MacroContext* context = run->context;
    if (number == MacroOperatorNamedArg) {
        MacroTokenArray* stack = &context->stack;
        if (stack->count < 2) {
            Fail(run, MacroErrOperator);
            return;
        }
        // The value lies above the name, so it must be popped first. Both handles are kept in one
        // temporary, which then stands on the stack as a single argument.
        MacroToken value = MacroTokenArrayPop(stack);
        MacroToken name = MacroTokenArrayPop(stack);
        MacroVariable* t = PushTempVariable(context);
        if (t == nullptr) return;
        // CallMacroProcedure recognises a named argument by this declared type and takes it apart
        // again with GetNamedArg.
        t->declaredType = MacroTypeNamedArg;
        t->currentType = MacroTypeNamedArg;
        SetNamedArg(t, name, value);
        return;
    }
    MacroOperatorRoutine routine = number < u32(MacroOperatorCount) ? FindMacroOperatorRoutine(number) : nullptr;
    if (routine == nullptr) {
        Fail(run, MacroErrOperator);
        return;
    }
    routine(context);
}

void RunOpcode(MacroRun* run, u32 opcode) {
    MacroContext* context = run->context;
    MacroProcedure* procedure = context->procedure;
    switch (opcode) {
        // The flag is only set at this point. The run loop leaves after the word, returns 1, and
        // CallMacroProcedure passes the flag on to each caller in turn.
        case OpEnd: context->endFlag = 1; return;
        case OpOnErrorGoTo0:
        case OpOnErrorGoTo:
        case OpOnErrorResumeNext:
            if (opcode == OpOnErrorGoTo) {
                // The label word was pushed as an operand just before the statement. It is only
                // stored: HandlePendingError looks it up when an error occurs, so an unknown label
                // goes unnoticed until then.
                procedure->onErrorLabel = context->stack.count > 0 ? MacroTokenArrayPop(&context->stack) : 0;
                procedure->onErrorMode = MacroOnErrorGoTo;
            } else {
                procedure->onErrorMode = opcode == OpOnErrorGoTo0 ? MacroOnErrorOff : MacroOnErrorResumeNext;
            }
            // Each On Error statement also clears the current error. This matters inside a
            // handler: with errorNumber back at 0, HandlePendingError will jump to a label again
            // instead of treating the next error as one raised in the handler.
            context->errorNumber = 0;
            context->resumePosition = 0;
            return;
        default: break;
    }
    // Marker opcodes are not executable, so one met as a word of the code is reported like an
    // opcode without a routine.
    MacroStatementRoutine routine = IsMacroMarkerOpcode(opcode) ? nullptr : FindMacroStatementRoutine(opcode);
    if (routine == nullptr) {
        Fail(run, MacroErrKeyword);
        return;
    }
    routine(context, run, opcode);
}

void RunKeyword(MacroRun* run, MacroToken word) {
    MacroContext* context = run->context;
    // Members go first because a keyword can also be a member name. When the call on top of the
    // stack has an object whose class has a slot, the word belongs to that object and is not run
    // as a statement or built-in function.
    if (DispatchMacroMember(context, word)) return;
    u32 index = MacroTokenOperand(word);
    // Operands from MacroOpcodeFirst upward are statements; the smaller ones go to the built-in
    // functions.
    if (index >= MacroOpcodeFirst) {
        if (index > MacroOpcodeLast)
            Fail(run, MacroErrKeyword);
        else
            RunOpcode(run, index);
        return;
    }
    if (!BuiltinKeywordDispatch(context, word)) Fail(run, MacroErrKeyword);
}

// The meanings are tried in a fixed order: a member of the object under the call, Application
// standing alone, a call on an empty object variable, and last the case that no object model is
// installed.
void RunMember(MacroRun* run, MacroToken word) {
    MacroContext* context = run->context;
    if (DispatchMacroMember(context, word)) return;
    // Application begins a chain only when there is no object under it; on an object whose class
    // has a slot it was already handled above as an ordinary member.
    if (word == MacroClassApplication && StackObjectClass(context) == MacroTypeNothing) {
        // The object takes the place of the word's own empty argument count,
        // so that the member after it finds the object under its call.
        const MacroTokenArray* stack = &context->stack;
        if (stack->count > 0 && stack->data[stack->count - 1] == MakeMacroToken(TokCount, 0))
            MacroTokenArrayPop(&context->stack);
        PushApplicationObject(context);
        return;
    }
    // A member called on an object variable that holds no object.
    if (CallObjectIsNothing(context)) {
        DropCall(context);
        context->pendingError = ErrObjectGone;
        return;
    }
    // Without the object model no member exists: a call of one is an
    // unsupported member rather than a word that leaves its arguments.
    if (MacroObjects.members[MemberSlotApplication] == nullptr) {
        const MacroTokenArray* stack = &context->stack;
        if (stack->count > 0 && IsMacroArgCountMarker(stack->data[stack->count - 1])) DropCall(context);
        context->pendingError = ErrNoMember;
    }
}

// A subscripted array variable: n subscripts on the stack, first deepest.
void IndexArray(MacroRun* run, MacroVariable* array, i32 n) {
    MacroContext* context = run->context;
    MacroTokenArray* stack = &context->stack;
    i32 dims = array->lowerBounds.count;
    if (dims == 0) {
        // A dynamic array that was never dimensioned has no element.
        MacroTokenArrayTruncate(stack, stack->count > n ? stack->count - n : 0);
        context->pendingError = ErrSubscript;
        return;
    }
    // A wrong number of subscripts stops the run, whereas a subscript outside the bounds is an
    // ordinary error that On Error can catch. Since n equals the number of dimensions from here
    // on, the local array suffices as long as no array has more than MacroMaxDimensions.
    if (n != dims || n > stack->count) {
        Fail(run, MacroErrSubscriptCount);
        return;
    }
    i32 base = stack->count - n;
    i32 subscripts[MacroMaxDimensions];
    i32 failed = 0;
    for (i32 d = 0; d < n; ++d) {
        double x = 0;
        if (!failed && !MacroValueToDouble(context, stack->data[base + d], &x)) failed = 1;
        // Casting a NaN, an infinity or a number beyond 32 bits to i32 would be undefined, so
        // these become INT32_MIN and are left for MacroArrayElement to judge.
        subscripts[d] = std::isfinite(x) && std::fabs(x) < 2147483648.0 ? i32(x) : INT32_MIN;
    }
    // The stack is cut before the failure test, so the subscripts are gone whether or not they
    // could be converted.
    MacroTokenArrayTruncate(stack, base);
    if (failed) return;
    MacroVariable* element = MacroArrayElement(array, subscripts, n);
    if (element == nullptr) {
        context->pendingError = ErrSubscript;
        return;
    }
    MacroVariable* t = PushTempVariable(context);
    if (t == nullptr) return;
    // The temporary refers to the element instead of copying it, so an assignment to a subscripted
    // name can reach the array itself.
    t->declaredType = MacroTypeByRefAlias;
    t->currentType = MacroTypeByRefAlias;
    SetByRefTarget(t, element);
}

// v(x) on a value that is no array: an item of a range or of a collection.
// 0 when v's type takes no subscript.
i32 PushSubscriptedValue(MacroContext* context, MacroVariable* v, MacroToken argument) {
    // Generated from the list that also defines the slot numbers, so that a slot here and in
    // MacroObjects.items means the same class. The two must keep the same order.
    static const MacroToken kItemClasses[MacroItemCollectionCount] = {
#define GM_ITEM_CLASS(C) MacroClass##C,
        GM_MACRO_ITEM_COLLECTIONS(GM_ITEM_CLASS)
#undef GM_ITEM_CLASS
    };
    const MacroToken type = v->currentType;
    for (i32 slot = 0; slot < MacroItemCollectionCount; ++slot) {
        if (kItemClasses[slot] != type) continue;
        MacroItemRoutine routine = MacroObjects.items[slot];
        if (routine == nullptr) {
            MacroTokenArrayPop(&context->stack);
            context->pendingError = ErrNoMember;
            // 1 means that the type does take a subscript, not that it succeeded; otherwise
            // RunVariable would add MacroErrNotArray to the pending error.
            return 1;
        }
        // The routine receives its own copy of the item pointers, independent of the storage of v.
        // The block is handed over and not freed in this function. For an empty collection items
        // stays null and count is 0.
        void** items = nullptr;
        const i32 count = GetMacroItemCount(v);
        if (count > 0) {
            if (!AllocBlock(&items, u32(count) * sizeof(void*))) return 1;
            memcpy(items, GetMacroItems(v), size_t(count) * sizeof(void*));
        }
        MacroTokenArrayPop(&context->stack);
        routine(context, items, count, argument);
        return 1;
    }
    const bool range = type == MacroClassRange;
    const bool borders = type == 0x1000B8;
    const bool axes = type == MacroClassAxes;
    const bool filters = type == MacroClassFilters;
    const bool sortFields = type == MacroClassSortFields;
    const bool counted = type == MacroClassRecentFiles || type == MacroClassSeriesCollection;
    // Nothing has been popped yet when this gives 0, so the caller still finds the argument in
    // place.
    if (!range && !borders && !axes && !filters && !sortFields && !counted) return 0;
    double x = 0;
    i32 ok = MacroValueToDouble(context, argument, &x);
    MacroTokenArrayPop(&context->stack);
    if (!ok) return 1;
    // Up to 9e15 a double holds whole numbers exactly and the cast is defined. Anything larger, a
    // NaN or an infinity becomes -1, which the range tests below refuse. The cast drops the
    // fraction, so 0.5 becomes 0 and is refused as well.
    const i64 k = std::isfinite(x) && std::fabs(x) < 9e15 ? i64(x) : -1;
    Workbook* book = nullptr;
    Sheet* sheet = nullptr;
    i32 bookIndex = -1, sheetIndex = -1;
    if (range || borders) {
        Area a{};
        ResolveRange(v, &book, &bookIndex, &sheet, &sheetIndex, &a);
        // A negative index means that the workbook or the sheet the value refers to can no longer
        // be found.
        if (bookIndex < 0 || sheetIndex < 0) {
            context->pendingError = ErrObjectGone;
            return 1;
        }
        if (borders) {
            if (x >= 1 && x <= 12)
                PushBorder(context, MacroClassBorder, KindRangeBorder, {.book = book, .sheet = sheet, .area = a},
                           i32(x));
            else
                context->pendingError = ErrSubscript;
            return 1;
        }
        const i64 columns = i64(a.lastColumn) - a.firstColumn + 1;
        // Counted in 64 bits: 1048576 rows by 16384 columns give 17179869184 cells, far beyond an
        // i32.
        const i64 cells = (i64(a.lastRow) - a.firstRow + 1) * columns;
        if (k < 1 || k > cells) {
            context->pendingError = ErrSubscript;
            return 1;
        }
        Area cell{};
        // Cells are numbered from 1, along each row and then down. In B2:D4 there are three
        // columns, so item 5 gives 4 / 3 = 1 row down and 4 % 3 = 1 column to the right, which is
        // C3.
        cell.firstRow = cell.lastRow = a.firstRow + i32((k - 1) / columns);
        cell.firstColumn = cell.lastColumn = a.firstColumn + i32((k - 1) % columns);
        PushRange(context, MacroClassRange, MacroClassRange, book, sheet, &cell);
        return 1;
    }
    if (axes) {
        PayloadRecords p;
        ResolveChart(v, &p);
        // The series axis needs the chart's type, which no chart record
        // carries yet: only the category and value axes are given.
        if (k == 1 || k == 2)
            PushAxis(context, MacroClassAxis, MacroClassAxis, p, i32(k), 1);
        else
            context->pendingError = ErrInvalidCall;
        return 1;
    }
    i32 count = 0;
    if (filters)
        ResolveFilters(v, &book, &bookIndex, &sheet, &sheetIndex, &count);
    else if (sortFields)
        ResolveSortFields(v, &book, &bookIndex, &sheet, &sheetIndex, &count);
    // Macro code counts from 1 while the push routines below take an index from 0, hence k - 1.
    if (k < 1 || k > count) {
        context->pendingError = ErrSubscript;
        return 1;
    }
    if (filters)
        PushFilter(context, MacroClassFilter, MacroClassFilter, book, sheet, i32(k - 1));
    else
        PushSortField(context, MacroClassSortField, MacroClassSortField, book, sheet, i32(k - 1));
    return 1;
}

// Resolves a name by trying its meanings in order: the code name of a sheet, the plain variable, a
// procedure of another module, a procedure of the running module, and finally a subscripted array
// or collection. Changing the order changes which meaning wins when names coincide; a sheet's code
// name, for example, hides a variable of the same name.
void RunVariable(MacroRun* run, MacroToken word) {
    MacroContext* context = run->context;
    MacroModule* module = context->module;
    MacroVariable* v = ResolveMacroHandle(context, word);
    if (v == nullptr) {
        Fail(run, MacroErrNotDefined);
        return;
    }
    const char16_t* name = MacroPoolIdentifier(module, v->name);
    Workbook* active = BookAt(CurrentBook);
    i32 sheet = active != nullptr ? SheetArrayFindCodeName(&active->sheets, name) : -1;
    if (sheet >= 0) {
        Sheet* s = active->sheets.data[sheet];
        PushSheet(context, s->type == SheetChart ? MacroClassChart : MacroClassWorksheet, active, s);
        return;
    }
    MacroTokenArray* stack = &context->stack;
    // An undeclared name under Option Explicit is not an error at once. With arguments it may
    // still prove to be a procedure, so it is reported only after both procedure searches have
    // failed.
    const i32 undefined = IsImplicitVariable(v) && (module->optionFlags & MacroOptionExplicit);
    // A count marker on top means the name was written as a call, possibly with no arguments.
    // Without one, the handle itself is pushed and not its value, so that an assignment or a ByRef
    // argument can still reach the variable.
    if (stack->count == 0 || MacroTokenClassOf(stack->data[stack->count - 1]) != TokCount) {
        if (undefined)
            Fail(run, MacroErrNotDefined);
        else
            PushWord(context, word);
        return;
    }
    // Called with arguments: a procedure of another module first.  A module
    // that failed to compile holds half-made code: a compiled module's
    // procedure of that name goes first, and the call of the other is
    // refused by CallMacroProcedure.
    Workbook* book = context->workbook;
    if (name != nullptr && book != nullptr && book->macroProject != nullptr) {
        MacroModuleArray* modules = &book->macroProject->modules;
        i32 failedModule = -1, failedProcedure = -1;
        for (i32 m = 0; m < modules->count; ++m) {
            MacroModule* other = modules->data[m];
            // The running module is left for the search further down, which first has to rule out
            // a real variable of that name.
            if (other == module) continue;
            i32 p = MacroProcedureIndex(&other->procedures, name);
            if (p < 0) continue;
            if (other->compileState == MacroCompileFailed) {
                // Only the first failed module is remembered, and it is used only if no other
                // module offers the procedure.
                if (failedModule < 0) failedModule = m, failedProcedure = p;
                continue;
            }
            CallMacroProcedure(run->frames, run->currentLine, run->errorText, book, m, p);
            return;
        }
        if (failedModule >= 0) {
            CallMacroProcedure(run->frames, run->currentLine, run->errorText, book, failedModule, failedProcedure);
            return;
        }
    }
    // A procedure of the running module named by a variable the compiler
    // made for it: the Function's own name inside its body, or a name used
    // before its procedure was compiled (a Sub calling itself).
    MacroProcedure* running = context->procedure;
    // In a Function the first local is its result. Inside F, the name alone is thus the result
    // variable, while F(x) is a recursive call.
    const bool ownResult = running->isFunction && context->locals.count > 0 && context->locals.data[0] == v;
    // Arrays are excluded, so a name that holds an array is subscripted and does not become a
    // call.
    if (name != nullptr && GetArrayState(v) == MacroScalar && (ownResult || IsImplicitVariable(v))) {
        i32 p = MacroProcedureIndex(&module->procedures, name);
        i32 m = ModuleIndexOf(context);
        if (p >= 0 && m >= 0) {
            CallMacroProcedure(run->frames, run->currentLine, run->errorText, book, m, p);
            return;
        }
    }
    if (undefined) {
        Fail(run, MacroErrNotDefined);
        return;
    }
    // The marker may be popped only now: CallMacroProcedure expects it on the stack and reads the
    // count itself.
    i32 n = i32(MacroCountOf(MacroTokenArrayPop(stack)));
    if (n > stack->count) {
        Fail(run, MacroErrIndexNeedsVariable);
        return;
    }
    if (GetArrayState(v) != MacroScalar) {
        IndexArray(run, v, n);
        return;
    }
    // Ranges and collections take exactly one argument; several subscripts make sense only for an
    // array.
    if (n != 1) {
        Fail(run, MacroErrNotArray);
        return;
    }
    // The argument is only looked at. PushSubscriptedValue pops it once it has found that the type
    // takes a subscript.
    MacroToken argument = stack->data[stack->count - 1];
    if (!PushSubscriptedValue(context, v, argument)) Fail(run, MacroErrNotArray);
}

// One word, by its class.
void RunWord(MacroRun* run, MacroToken word) {
    MacroContext* context = run->context;
    u32 operand = MacroTokenOperand(word);
    switch (MacroTokenClassOf(word)) {
        case TokKeyword: RunKeyword(run, word); break;
        case TokMember: RunMember(run, word); break;
        case TokUserName:
        case TokString:
        case TokInteger:
        case TokDouble:
        case TokCount:
        case TokCodePos: PushWord(context, word); break;
        case TokOperator: RunOperator(run, operand); break;
        case TokPunct:
            if (operand == 0 || operand == 0x3A)
                EndStatement(run);
            else
                Fail(run, MacroErrSpecial);
            break;
        case TokLocalVar:
        case TokModuleVar: RunVariable(run, word); break;
        // Kept for the error box, which adds 1, so the line words count from 0.
        case TokLine: *run->currentLine = i32(operand); break;
        case TokWith: {
            // The object of the innermost With lies two words below the position found, which is
            // why a position under 2 cannot be valid. The handle is pushed again for each member
            // that starts with a dot.
            i32 at = FindBlockEntry(&run->blockStack, OpWith);
            if (at < 2)
                Fail(run, MacroErrWithNotFound);
            else
                PushWord(context, run->blockStack.data[at - 2]);
            break;
        }
        case TokCall: {
            // The operand is a procedure's index within the running module, so the module's own
            // position in the project is needed for the call.
            i32 module = ModuleIndexOf(context);
            if (module < 0)
                Fail(run, MacroErrTokenType);
            else
                CallMacroProcedure(run->frames, run->currentLine, run->errorText, context->workbook, module,
                                   i32(operand));
            break;
        }
        default: Fail(run, MacroErrTokenType); break;
    }
}

// Escape pressed while code runs, by CancelKeyMode.  0 when the user chose to
// stop the run.
i32 CheckEscape(MacroRun* run) {
    // The high bit of the key state tells that Escape is down at this moment. The test is made
    // after each word, so an endless loop can be interrupted too.
    if (CancelKeyMode == 0 || (GetAsyncKeyState(VK_ESCAPE) & 0x8000) == 0) return 1;
    MacroContext* context = run->context;
    if (CancelKeyMode == 2) {
        // As a pending error the interruption goes through On Error, so the macro can handle it,
        // and the run does not stop at this point.
        context->pendingError = ErrUserInterrupt;
        return 1;
    }
    if (CancelKeyMode != 1) return 1;
    MSG m;
    // Key messages still queued are thrown away first. The Escape that led here would otherwise
    // reach the message box and answer it with Cancel.
    while (PeekMessageW(&m, nullptr, WM_KEYFIRST, WM_KEYFIRST + 8, PM_REMOVE)) {
    }
    return Host.ShowMessageOver(context->ownerWindow, u"Code execution has been interrupted\nContinue?",
                                GetApplicationCaption(), MB_OKCANCEL) != IDCANCEL;
}

// The pending error by the procedure's On Error mode: 0 stops the run.
i32 HandlePendingError(MacroRun* run) {
    MacroContext* context = run->context;
    MacroProcedure* procedure = context->procedure;
    i32 mode = procedure->onErrorMode;
    // An error raised inside the handler (Err.Number still set) is not
    // caught again: jumping back to the label would loop for ever.
    if (mode == MacroOnErrorGoTo && context->errorNumber != 0) mode = MacroOnErrorOff;
    switch (mode) {
        case MacroOnErrorOff: {
            const char16_t* text = FindMacroErrorText(context->pendingError);
            ShowMacroErrorBox(context->ownerWindow, context->module->name, *run->currentLine + 1, context->pendingError,
                              text != nullptr ? text : u"User-defined error");
            return 0;
        }
        case MacroOnErrorResumeNext:
            // The rest of the failed statement is skipped. Its normal end may not be reached that
            // way, so the half-evaluated operands are dropped below.
            run->position = MacroCodeStatementEnd(&procedure->code, run->position);
            // The number moves from pendingError to errorNumber: the first would trigger handling
            // again after the next word, the second is what the code can still ask about.
            context->errorNumber = context->pendingError;
            context->pendingError = 0;
            context->resumePosition = 0;
            context->stack.count = 0;
            return 1;
        case MacroOnErrorGoTo: {
            // Must be saved before the jump overwrites the position, since it tells where the
            // failing word was.
            context->resumePosition = run->position;
            i32 found = -1;
            // Words and positions are parallel arrays, and the loop stops at the shorter one.
            for (i32 i = 0; i < procedure->labelWords.count && i < procedure->labelPositions.count; ++i)
                if (procedure->labelWords.data[i] == procedure->onErrorLabel) {
                    found = i;
                    break;
                }
            if (found < 0)
                Fail(run, MacroErrLabelNotFound);
            else
                run->position = procedure->labelPositions.data[found] - 1;
            // A nonzero errorNumber also marks the handler as active, which makes the test at the
            // top of this method turn a further error into an uncaught one.
            context->errorNumber = context->pendingError;
            context->pendingError = 0;
            context->stack.count = 0;
            return 1;
        }
        default: return 0;
    }
}

} // namespace

// Runs the last frame, whose context must already hold its procedure, module and locals. Returns 1
// when every activation has to end: after End, a closed workbook or the user's stop. Both a normal
// finish and an error give 0, so callers must also look at errorText.
i32 ExecuteMacroCode(MacroContextArray* frames, i32* currentLine, const char16_t** errorText) {
    MacroContext* context = MacroContextArrayLast(frames);
    if (context == nullptr || context->procedure == nullptr) return 0;
    // Runs nest through calls, events raised by macros and function
    // procedures in formulas; none may exhaust the thread's stack.
    if (StackBytesLeft() < MacroStackMargin) {
        if (*errorText == nullptr) *errorText = MacroErrStackSpace;
        return 0;
    }
    // The code stays while it runs, also when its workbook is closed by
    // the statement that runs.
    VbaProject* project = context->workbook != nullptr ? context->workbook->macroProject : nullptr;
    BeginProjectRun(project);
    MacroRun run{};
    run.frames = frames;
    run.context = context;
    // The code pointer and length are read once, which relies on the project holding its code
    // unchanged until EndProjectRun.
    run.code = context->procedure->code.data;
    run.length = context->procedure->code.count;
    run.currentLine = currentLine;
    run.errorText = errorText;
    while (run.position >= 0 && run.position < run.length) {
        RunWord(&run, run.code[run.position]);
        // The workbook of the running code was closed: the run ends here.
        if (project != nullptr && project->closed) context->endFlag = 1;
        if (context->endFlag) break;
        if (!CheckEscape(&run)) {
            // Stopping at the user's word ends every activation, without an
            // error box, as End does.
            context->endFlag = 1;
            break;
        }
        // Errors are handled before errorText is tested, because handling can itself fail with a
        // text, as when the label of On Error GoTo does not exist.
        if (context->pendingError != 0 && !HandlePendingError(&run)) break;
        if (*errorText != nullptr) break;
        // Jumps have to allow for this step: HandlePendingError sets the position one before the
        // label, so a label at word 0 gives -1, which becomes 0 here before the loop tests it.
        ++run.position;
    }
    // The working storage is released while the project is still held. The locals stay, since
    // CallMacroProcedure reads the ByRef values and the Function result from them afterwards.
    FlagArrayClear(&run.blockStack, 1);
    MacroTokenArrayClear(&context->stack, 1);
    MacroVariableArrayClear(&context->temporaries, 1);
    EndProjectRun(project);
    return context->endFlag ? 1 : 0;
}

// The module variables are cleared before the first run of any procedure of
// the module.
void InitialiseModuleVariables(MacroModule* module) {
    // The flag makes this a one-time step, so that module variables keep their values from one
    // call to the next.
    if (module->variablesInitialised) return;
    MacroVariableArrayClearValues(&module->variables);
    module->variablesInitialised = 1;
}

void RemoveLastFrame(MacroContextArray* frames) {
    if (frames->count == 0) return;
    MacroContext* last = frames->data[frames->count - 1];
    // The count goes down first, so the array does not list a context that is already freed. Any
    // pointer into that context, such as to its locals, is invalid after this call.
    --frames->count;
    FreeMacroContext(&last);
}

// ---- Calls from running code ----------------------------------------------------

double MacroRoundHalfAway(double x) { return x >= 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x); }

// Copies a value only if the target's declared type takes it without conversion. On 0 the target
// has not been touched, and CopyBackArgument relies on that to try a conversion next.
i32 AssignToDeclaredType(MacroVariable* target, const MacroVariable* source) {
    if (target == nullptr || source == nullptr) return 0;
    const MacroToken d = target->declaredType;
    const MacroToken s = source->currentType;
    i32 ok = 0;
    if (IsMacroValueKind(s))
        ok = 0; // a property is read into a value first (BindArgument)
    else if (d == MacroTypeVariant || d == s)
        ok = 1; // a Variant takes any value; any other type its own kind
    else if (s == MacroTypeDate || s == MacroTypeDouble)
        ok = d == MacroTypeDate || d == MacroTypeDouble;
    else if (d == MacroTypeObject)
        ok = IsMacroClassId(s) || IsMacroObjectKind(s);
    if (!ok) return 0;
    // This must precede the clearing, which would otherwise destroy the value that is about to be
    // copied.
    if (target == source) return 1;
    ClearMacroVariable(target);
    AssignMacroVariable(target, source);
    // Date and Double accept each other, but the variable keeps its own type: a Date stored in a
    // variable declared Double is a Double afterwards.
    if (d == MacroTypeDate || d == MacroTypeDouble) target->currentType = d;
    return 1;
}

// Returns 0 when the parameter's type does not take the argument, and the caller then raises
// ErrInvalidCall. A more specific error is stored in the calling context with a return of 1, so
// that it is not overwritten. Literals are looked up in the pools of the calling module, which
// must therefore be passed and not the called one.
i32 BindArgument(MacroContext* caller, MacroModule* callerModule, MacroToken handle, MacroVariable* parameter) {
    const MacroToken d = parameter->declaredType;
    switch (MacroTokenClassOf(handle)) {
        case TokString: {
            if (d != MacroTypeString && d != MacroTypeVariant) return 0;
            char16_t* text = nullptr;
            const char16_t* literal = MacroPoolString(callerModule, handle);
            // An empty literal leaves text null and allocates nothing. Otherwise the parameter
            // receives its own copy, so changing it cannot alter the literal in the pool.
            if (literal != nullptr && literal[0] != 0 && !SetWideString(&text, literal)) return 0;
            ClearMacroVariable(parameter);
            parameter->currentType = MacroTypeString;
            SetMacroStringText(parameter, text);
            return 1;
        }
        case TokInteger:
        case TokDouble: {
            double x = MacroTokenClassOf(handle) == TokInteger ? double(MacroPoolInteger(callerModule, handle, nullptr))
                                                               : MacroPoolDouble(callerModule, handle, nullptr);
            // Rounded for the integer types only: 2.5 becomes 3 and -2.5 becomes -3. Single,
            // Double and Variant take x as it is.
            double r = MacroRoundHalfAway(x);
            double low = 0, high = 0;
            if (d == MacroTypeByte || d == MacroTypeInteger || d == MacroTypeLong)
                low = -2147483648.0, high = 2147483647.0;
            else if (d == MacroTypeLongLong)
                low = -9223372036854775808.0, high = 9223372036854775807.0;
            else if (d != MacroTypeSingle && d != MacroTypeDouble && d != MacroTypeVariant)
                return 0;
            // As a double, the LongLong limit is already 2^63 and adding 1 does not change it, so
            // 2^63 itself is refused. For a Long, 2147483647.4 rounds to 2147483647 and fits,
            // while 2147483647.5 rounds to 2147483648 and overflows. A NaN fails both comparisons
            // and counts as overflow too.
            if ((d == MacroTypeByte || d == MacroTypeInteger || d == MacroTypeLong || d == MacroTypeLongLong) &&
                !(r >= low && r < high + 1)) {
                // A literal beyond the parameter's integer type.
                caller->pendingError = ErrOverflow;
                return 1;
            }
            ClearMacroVariable(parameter);
            if (d == MacroTypeByte)
                SetMacroByte(parameter, u8(i64(r)));
            else if (d == MacroTypeInteger)
                SetMacroInt16(parameter, i16(i64(r)));
            else if (d == MacroTypeLong)
                SetMacroInt32(parameter, i32(i64(r)));
            else if (d == MacroTypeLongLong)
                SetMacroInt64(parameter, i64(r));
            else if (d == MacroTypeSingle)
                SetMacroSingle(parameter, float(x));
            else
                SetMacroDouble(parameter, x);
            // A Variant receives every numeric literal as a Double, so passing 5 does not give it
            // an integer type.
            parameter->currentType = d == MacroTypeVariant ? MacroTypeDouble : d;
            return 1;
        }
        case TokTempVar:
        case TokLocalVar:
        case TokModuleVar: {
            const MacroVariable* source = ResolveMacroHandle(caller, handle);
            if (d == MacroTypeVariant && source != nullptr && IsMacroValueKind(source->currentType)) {
                // A property reaches a Variant as the value it has now; a
                // getter that fails leaves its error with the caller.
                StoreMacroValue(caller, parameter, handle);
                return 1;
            }
            // A property handed to a parameter of any type but Variant is refused here, as is a
            // handle that resolves to nothing.
            return AssignToDeclaredType(parameter, source);
        }
        default: return 0;
    }
}

namespace {

// A handle the callee's changes reach: a plain variable.  An array
// element or a property passed ByRef arrives as a temporary, a copy, and
// keeps its value.
bool IsByRefHandle(MacroToken handle) {
    const u32 c = MacroTokenClassOf(handle);
    return c == TokLocalVar || c == TokModuleVar;
}

// A ByRef parameter's value back into the caller's variable: as it is when
// the variable's type takes it, else converted as an assignment converts
// it (a Long given to an untyped parameter that became a Double takes the
// rounded number, a String its text), with the assignment's Overflow or
// Type mismatch as the caller's error.
void CopyBackArgument(MacroContext* caller, MacroToken handle, MacroContext* callee, i32 slot) {
    if (!IsByRefHandle(handle) || slot < 0 || slot >= callee->locals.count) return;
    MacroVariable* target = ResolveMacroHandle(caller, handle);
    const MacroVariable* parameter = callee->locals.data[slot];
    // The plain copy is tried first; it returns 0 without changing the target, and only then does
    // the conversion below apply.
    if (target == nullptr || AssignToDeclaredType(target, parameter)) return;
    const MacroToken d = target->declaredType;
    // Only single String and number variables are converted. For other targets, and for arrays on
    // either side, the caller's variable keeps its old value without an error.
    if ((d != MacroTypeString && !IsMacroNumberType(d)) || GetArrayState(target) != MacroScalar ||
        GetArrayState(parameter) != MacroScalar)
        return;
    // The conversion must run in the callee's context, because the parameter's handle means
    // something only there. Its error would land there too, so the callee's own pending error is
    // set aside, the new one is passed to the caller, and the old one is put back.
    const i32 before = callee->pendingError;
    callee->pendingError = 0;
    StoreMacroValue(callee, target, MacroLocalVarHandle(u32(slot)));
    if (callee->pendingError != 0) caller->pendingError = callee->pendingError;
    callee->pendingError = before;
}

} // namespace

// Expects the arguments on the caller's stack, first deepest, under a count marker. There is no
// return value: the outcome shows in the caller's pendingError and endFlag or in errorText. After
// a normal call the arguments are gone, and a Function has left its result in their place.
void CallMacroProcedure(MacroContextArray* frames, i32* currentLine, const char16_t** errorText, Workbook* workbook,
                        i32 moduleIndex, i32 procedureIndex) {
    MacroContext* caller = MacroContextArrayLast(frames);
    if (caller == nullptr) return;
    MacroTokenArray* stack = &caller->stack;
    VbaProject* project = workbook != nullptr ? workbook->macroProject : nullptr;
    MacroModule* module = project != nullptr && moduleIndex >= 0 && moduleIndex < project->modules.count
                              ? project->modules.data[moduleIndex]
                              : nullptr;
    MacroProcedure* procedure = module != nullptr && procedureIndex >= 0 && procedureIndex < module->procedures.count
                                    ? module->procedures.data[procedureIndex]
                                    : nullptr;
    i32 n = 0;
    if (stack->count > 0 && MacroTokenClassOf(stack->data[stack->count - 1]) == TokCount)
        n = i32(MacroCountOf(MacroTokenArrayPop(stack)));
    // Keeps base from becoming negative when the marker claims more than the stack holds.
    if (n > stack->count) n = stack->count;
    const i32 base = stack->count - n;
    // Nothing of a module that failed to compile runs: to its callers its
    // procedures are not defined.
    if (procedure == nullptr || module->compileState == MacroCompileFailed) {
        caller->pendingError = ErrSubNotDefined;
        MacroTokenArrayTruncate(stack, base);
        return;
    }
    // Limits recursion by the number of frames, beside the check of the remaining thread stack in
    // ExecuteMacroCode. Both give the same text, which On Error cannot catch.
    if (frames->count >= MacroMaxCallDepth) {
        if (*errorText == nullptr) *errorText = MacroErrStackSpace;
        return;
    }
    MacroContext* callee = NewMacroContext();
    if (callee == nullptr) return;
    // Frames are held as pointers, so caller stays valid when the array grows. Until the append
    // has succeeded the new context belongs to this method and is freed directly; afterwards
    // RemoveLastFrame has to do it.
    if (!MacroContextArrayAppend(frames, callee)) {
        FreeMacroContext(&callee);
        return;
    }
    callee->workbook = workbook;
    callee->module = module;
    callee->procedure = procedure;
    callee->cellCall = caller->cellCall;
    callee->ownerWindow = caller->ownerWindow;
    CopyMacroVariable(&callee->returnValue, &caller->returnValue);
    InitialiseModuleVariables(module);
    // The procedure's variables serve as a template. Each activation works on its own copy, so a
    // recursive call does not overwrite the locals of the one that made it.
    if (!MacroVariableArrayCopy(&callee->locals, &procedure->variables)) {
        RemoveLastFrame(frames);
        return;
    }
    const i32 isFunction = procedure->isFunction ? 1 : 0;
    // For a Function the result counts as a parameter and takes local 0. With two real parameters,
    // parameterCount is 3, p is 2 and the parameters are locals 1 and 2. If one argument is given,
    // m is 1 and local 2 keeps the value copied from the template.
    const i32 p = procedure->parameterCount - isFunction;
    const i32 m = n < p ? n : p;
    // The parameter each argument went to, and the handle that was bound.
    struct Bound {
        MacroVariable* parameter;
        MacroToken handle;
        i32 slot; // the parameter's index in the callee's locals
    };
    Bound* bound = nullptr;
    if (m > 0 && !AllocZeroed(&bound, u32(m) * sizeof(Bound))) {
        RemoveLastFrame(frames);
        return;
    }
    for (i32 i = 0; i < m && caller->pendingError == 0; ++i) {
        MacroToken h = stack->data[base + i];
        MacroVariable* parameter = nullptr;
        i32 slot = i + isFunction;
        // Only a temporary can be a named argument, as RunOperator creates it that way.
        MacroVariable* argument = MacroTokenClassOf(h) == TokTempVar ? ResolveMacroHandle(caller, h) : nullptr;
        if (argument != nullptr && argument->declaredType == MacroTypeNamedArg) {
            MacroToken name = 0, value = 0;
            GetNamedArg(argument, &name, &value);
            if (MacroTokenClassOf(name) != TokUserName) {
                caller->pendingError = ErrInvalidCall;
                break;
            }
            const char16_t* text = MacroPoolIdentifier(caller->module, name);
            for (i32 k = 0; k < procedure->parameterCount && k < callee->locals.count && text != nullptr; ++k) {
                MacroVariable* local = callee->locals.data[k];
                if (MacroTokenClassOf(local->name) != TokUserName) continue;
                // The two names come from the pools of different modules, so their words cannot be
                // compared. The texts are, without regard to case.
                const char16_t* localName = MacroPoolIdentifier(module, local->name);
                if (localName != nullptr && _wcsicmp(localName, text) == 0) {
                    parameter = local;
                    slot = k;
                    break;
                }
            }
            if (parameter == nullptr) {
                caller->pendingError = ErrNamedArgNotFound;
                break;
            }
            // From here on the argument is treated like a positional one, except for its slot. For
            // a Sub with parameters a and b, a call giving only b:=5 has i = 0 but finds k = 1, so
            // the value goes to local 1.
            h = value;
        } else {
            parameter = callee->locals.data[i + isFunction];
        }
        // Noted for the copy back after the run, when the position of an argument alone would no
        // longer tell which parameter it went to.
        bound[i] = {parameter, h, slot};
        if (!BindArgument(caller, caller->module, h, parameter)) caller->pendingError = ErrInvalidCall;
    }
    if (caller->pendingError != 0) {
        FreeBlock(&bound);
        RemoveLastFrame(frames);
        return;
    }
    if (ExecuteMacroCode(frames, currentLine, errorText)) {
        // End ran in the callee: every caller ends too, nothing is copied back.
        caller->endFlag = 1;
        FreeBlock(&bound);
        RemoveLastFrame(frames);
        return;
    }
    // Runs while the callee's frame still exists, since the values are read from its locals.
    // Parameters not marked ByVal are copied back, and the first error ends the loop.
    for (i32 i = 0; i < m && caller->pendingError == 0; ++i)
        if (!IsByValParam(bound[i].parameter))
            CopyBackArgument(caller, bound[i].handle, callee, bound[i].slot);
    FreeBlock(&bound);
    // The arguments go before the result is pushed, so the result takes their place: x, a, b
    // becomes x, result. A Sub leaves only x.
    MacroTokenArrayTruncate(stack, base);
    if (isFunction && callee->locals.count > 0) {
        MacroVariable* t = PushTempVariable(caller);
        // Copied into a temporary of the caller, because local 0 is freed with the frame on the
        // last line.
        if (t != nullptr) CopyMacroVariable(t, callee->locals.data[0]);
    }
    RemoveLastFrame(frames);
}
