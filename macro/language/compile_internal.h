// The statement compiler's working state and the helpers its three source
// files share (declarations and the driver, executable statements,
// expressions); the helpers are in compile_shared.cpp.  Nothing outside the
// compiler includes this header.
//
// Block stack: two parallel lists, kinds (the opcode of the statement that
// opened a block, or a marker opcode) and positions (start in the high 16
// bits, after in the low 16).  Exit entries are pending forward jumps: a
// statement that looks for its block's entry steps over exit entries and
// leaves them in place, so they sink until the closer of their own block
// patches them.
#pragma once

#include <initializer_list>

#include "macro/language/compiler.h"
#include "macro/language/tokencode.h"

// Keyword indexes of the words the compiler recognises by position in the
// keyword table.
enum CompilerKeyword : u32 {
    KwAccess = 1,
    KwAnd = 5,
    KwAppend = 8,
    KwAs = 10,
    KwAttribute = 15,
    KwBase = 16,
    KwBinary = 18,
    KwBoolean = 19,
    KwByRef = 20,
    KwByte = 21,
    KwByVal = 22,
    KwCall = 24,
    KwCase = 26,
    KwClose = 49,
    KwCompare = 52,
    KwConst = 53,
    KwCurrency = 61,
    KwDate = 65,
    KwDim = 93,
    KwDo = 95,
    KwDouble = 97,
    KwEach = 98,
    KwElse = 99,
    KwElseIf = 100,
    KwEnd = 102,
    KwEqv = 108,
    KwErase = 109,
    KwError = 111,
    KwExit = 114,
    KwExplicit = 116,
    KwFalse = 117,
    KwFilter = 122,
    KwFor = 124,
    KwFriend = 132,
    KwFunction = 133,
    KwGet = 135,
    KwGlobal = 140,
    KwGoSub = 141,
    KwGoTo = 142,
    KwIf = 147,
    KwImp = 150,
    KwIn = 152,
    KwInput = 153,
    KwInteger = 160,
    KwIs = 163,
    KwLet = 185,
    KwLike = 187,
    KwLine = 188,
    KwLock = 192,
    KwLong = 195,
    KwLongLong = 196,
    KwLongPtr = 197,
    KwLoop = 198,
    KwLSet = 199,
    KwLen = 183,
    KwMid = 203,
    KwMidDollar = 204,
    KwMidB = 205,
    KwMidBDollar = 206,
    KwMod = 211,
    KwModule = 212,
    KwNext = 217,
    KwNot = 218,
    KwObject = 225,
    KwOn = 228,
    KwOpen = 229,
    KwOption = 230,
    KwOptional = 231,
    KwOr = 232,
    KwOutput = 233,
    KwParamArray = 234,
    KwPreserve = 238,
    KwPrint = 239,
    KwPrivate = 240,
    KwPublic = 244,
    KwPut = 245,
    KwRandom = 250,
    KwRead = 253,
    KwReDim = 254,
    KwReset = 258,
    KwResume = 259,
    KwReturn = 260,
    KwRSet = 269,
    KwSeek = 275,
    KwSelect = 276,
    KwSet = 278,
    KwShared = 281,
    KwSingle = 284,
    KwSpc = 289,
    KwStep = 293,
    KwString = 299,
    KwSub = 302,
    KwTab = 305,
    KwText = 307,
    KwThen = 308,
    KwTo = 314,
    KwTrue = 317,
    KwUnlock = 325,
    KwUntil = 326,
    KwVariant = 328,
    KwVbDescription = 334,
    KwVbInvokeFunc = 339,
    KwVbProcData = 346,
    KwVbCompareMethod = 357,
    KwVbVarType = 368,
    KwWhile = 372,
    KwWidth = 373,
    KwWith = 374,
    KwWrite = 376,
    KwXor = 377,
};

constexpr MacroToken KeywordWord(u32 index) { return MakeMacroToken(TokKeyword, index); }
constexpr MacroToken OpcodeWord(MacroOpcode op) { return MacroOpcodeWord(op); }
constexpr MacroToken kColonWord = MacroEndOfStatement;
constexpr MacroToken kEqualWord = MacroOperatorWord(MacroOperatorEqual);

// Module-level modifier flags.
enum : u32 {
    ModifierFriend = 1,
    ModifierGlobal = 2,
    ModifierPrivate = 4,
    ModifierPublic = 8,
};

// Compiler states.
enum : i32 {
    StateModule = 0,    // module declarations before the first procedure
    StateProcedure = 1, // inside a procedure
    StateBetween = 2,   // between procedures
};

struct MacroCompiler {
    MacroModule* module;
    MacroProcedure* procedure; // the most recently declared one
    i32 pass;
    i32 state;
    u32 modifiers;
    i32 attributeCount;
    i32 line;      // the current line number
    i32 lineFirst; // physical line indexes of the current logical line
    i32 lineLast;
    IntArray descriptionsSeen; // procedures whose Attribute lines gave a description
    IntArray shortcutsSeen;    // ... and a shortcut
    IntArray blockKinds;
    IntArray blockPositions;
    MacroTokenArray tokens; // the current logical line
    i32 statementStart;     // token index where the current statement began
    i32 statementsOnLine;   // statements before this one on the line (labels not counted)
    i32 continueAt;         // a single-line If: the next statement starts here, no end word between
    const char16_t* error;
};

// The token at i, or the end-of-line word past the array.
inline MacroToken TokenAt(const MacroCompiler* c, i32 i) {
    return (i >= 0 && i < c->tokens.count) ? c->tokens.data[i] : MacroEndOfLine;
}
inline i32 IsKeyword(MacroToken t, u32 index) { return t == KeywordWord(index); }
inline i32 IsStatementEndWord(MacroToken t) { return IsMacroStatementEnd(t); }
inline i32 Fail(MacroCompiler* c, const char16_t* message) {
    if (c->error == nullptr) c->error = message;
    return 0;
}

// The index of the first `:` or end-of-line word at or after from.
i32 FindStatementEnd(const MacroCompiler* c, i32 from);
// The index of the variable named name in list, or -1.
i32 FindVariable(const MacroVariableArray* list, MacroToken name);
// The index of the first token at or after from, before the statement's end
// and at parenthesis depth 0 (relative to from), for which match is true;
// -1 when there is none.
i32 FindAtDepthZero(const MacroCompiler* c, i32 from, bool (*match)(MacroToken));
i32 FindWordAtDepthZero(const MacroCompiler* c, i32 from, MacroToken word);

// The user-name word of a keyword or member word (interned in the module's
// identifier pool); any other word unchanged.
MacroToken ToUserName(MacroCompiler* c, MacroToken word);
inline i32 IsUserName(MacroToken t) { return MacroTokenClassOf(t) == TokUserName; }
inline i32 IsIntegerLiteral(MacroToken t) { return MacroTokenClassOf(t) == TokInteger; }

// Compiles the expression from tokens first .. end-1 (end is the index of
// the token that must stop it; -1 for the statement's end).  The result is
// 1 when the expression compiled right up to that token, with *stop (when
// given) the stopping index after insertions; on 0 c->error may be unset
// (the expression stopped early), and the caller gives its own message.
i32 CompileExprTo(MacroCompiler* c, i32 first, i32 end, i32* stop);
// The code count, and whether the code still fits the 16-bit positions.
inline i32 CodeCount(const MacroCompiler* c) { return c->procedure->code.count; }
i32 Emit(MacroCompiler* c, MacroToken word);
i32 EmitInt(MacroCompiler* c, i32 value);
// Appends the placeholder jump and returns its position.
i32 EmitJump(MacroCompiler* c);
void Patch(MacroCompiler* c, i32 at, i32 target);

// Block stack.
void PushBlock(MacroCompiler* c, MacroOpcode kind, i32 start, i32 after);
inline i32 BlockStart(i32 position) { return (position >> 16) & 0xFFFF; }
inline i32 BlockAfter(i32 position) { return position & 0xFFFF; }
inline i32 IsExitKind(i32 kind) {
    return kind == OpExitDo || kind == OpExitFor || kind == OpExitFunction || kind == OpExitSub;
}
// The index of the top entry that is not an exit, or -1.
i32 TopBlockPastExits(const MacroCompiler* c);
void RemoveBlock(MacroCompiler* c, i32 index);
// Removes the exit entries of kind that lie above index (all of the stack
// when index is -1) and patches their jumps to target.
void PatchExits(MacroCompiler* c, i32 above, MacroOpcode kind, i32 target);
// The message of an open block that its closer never met, or null.
const char16_t* OpenBlockMessage(i32 kind);

// Statement handlers of the executable statements: pos is the index of the
// statement's first token; *end receives the index of the token at which
// the statement ended.  1 for success, 0 with c->error set.
i32 CompileExecutableStatement(MacroCompiler* c, i32 pos, i32* end, i32* handled);
// Whether a keyword starts an executable statement of its own.
i32 IsExecutableStatementKeyword(u32 keyword);
// Closes the single-line If entries at the end of a line.
i32 CloseSingleLineIfs(MacroCompiler* c);
// The expression statement (assignment or call).
i32 CompileExpressionStatement(MacroCompiler* c, i32 pos, i32* end);
