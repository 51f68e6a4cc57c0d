// The source-line preprocessor of the macro compiler: physical lines joined
// at line continuations into logical lines, comments and blank lines
// removed, Attribute lines counted, and the conditional-compilation
// directives (#Const, #If, #ElseIf, #Else, #End If) evaluated so that only
// the lines of active branches reach the statement compiler.
//
// Every logical line keeps the index of its first and last physical line.
// Errors are English texts; an error stops the module at once.
#pragma once

#include "foundation/arrays.h"
#include "foundation/buffers.h"
#include "model/cellvalue.h"

// Directive-stack states, one per open #If.
enum : i32 {
    DirectiveActive = 1,      // the branch being read is taken
    DirectiveDone = 2,        // a branch was taken: skip the rest
    DirectivePending = 3,     // no branch taken yet: a later #ElseIf or #Else may be
    DirectiveElseActive = 4,  // #Else after no branch was taken
    DirectiveElseSkipped = 5, // #Else after a taken branch
};

// Directive token classes (class in the high 16 bits, as for code words).
enum : u32 {
    DirTokEnd = 0,      // end of line or apostrophe comment
    DirTokWord = 1,     // MacroPreprocessorWords index
    DirTokBoolean = 2,  // 0 False, 1 True
    DirTokName = 3,     // index in the directive names
    DirTokString = 4,   // index in the directive strings
    DirTokNumber = 5,   // index in the directive numbers
    DirTokOperator = 6, // DirOp*
    DirTokOther = 7,    // any other character
};

// Const, Else, ElseIf, End, EndIf, If, Then.
enum : u32 { DirWordConst, DirWordElse, DirWordElseIf, DirWordEnd, DirWordEndIf, DirWordIf, DirWordThen };
extern const char16_t* const MacroPreprocessorWords[7];

enum : u32 {
    DirOpAnd,
    DirOpEqv,
    DirOpImp,
    DirOpMod,
    DirOpNot,
    DirOpOr,
    DirOpXor,
    DirOpPlus,
    DirOpMinus,
    DirOpTimes,
    DirOpDivide,
    DirOpPower,
    DirOpEqual,
    DirOpLess,
    DirOpGreater,
    DirOpConcat,
    DirOpIntDivide,
    DirOpOpen,
    DirOpClose,
    DirOpComma,
    DirOpNotEqual,
    DirOpLessEqual,
    DirOpGreaterEqual,
    DirOpUnaryPlus,
    DirOpUnaryMinus,
};

// The state of one module's preprocessing; #Const values are not shared
// between modules.  All-zero is the initial state.
struct MacroPreprocessor {
    IntArray stack;        // Directive* states, innermost last
    StrArray names;        // directive names, case-insensitive
    CellValueArray values; // parallel to names
    IntArray defined;      // parallel to names: 1 once #Const gave a value
    StrArray strings;      // string literals met in directives
    DoubleArray numbers;   // numbers met in directives
    i32 attributeCount;    // logical lines so far that begin with "Attribute "
    i32 outOfMemory;       // a list could not grow
};

void ReleaseMacroPreprocessor(MacroPreprocessor* state);

// Turns physicalLines into logicalLines with the index of the first and last
// physical line of each.  Returns 1, or 0 with *error (a static English text)
// and *errorLine, the editor line of the failing line (its first physical
// index less the Attribute lines before it).
i32 JoinMacroLines(const StrArray* physicalLines, StrArray* logicalLines, IntArray* firstLineIndex,
                   IntArray* lastLineIndex, i32* errorLine, const char16_t** error);

// The logical lines being built, with the index of the first and last
// physical line of each.
struct MacroLogicalLines {
    StrArray* lines;
    IntArray* firstLineIndex;
    IntArray* lastLineIndex;
};

// One joined line (physical lines firstIndex to lastIndex): appended to the
// outputs when it is a line of an active branch, dropped when it is blank, a
// comment or skipped, evaluated when it is a directive.  Returns 1, or 0 with
// *error.
i32 PreprocessMacroLine(const char16_t* text, i32 firstIndex, i32 lastIndex, const MacroLogicalLines& out,
                        const char16_t** error, MacroPreprocessor* state);

// The directive lexer: the token at or after *position of the zero-terminated
// text, *position moved past it (an end token leaves it at the end or at the
// comment).  Names, strings and numbers are added to the state's lists; when
// a list cannot grow, outOfMemory is set and the token is DirTokOther.
u32 NextDirectiveToken(const char16_t* text, i32* position, MacroPreprocessor* state);

// Infix to postfix from *position up to the end or a directive word, which is
// left unread.  Returns 1, or 0 with *error.
i32 DirectiveExprToPostfix(const char16_t* text, i32* position, IntArray* postfix, MacroPreprocessor* state,
                           const char16_t** error);

// Evaluates a postfix directive expression; results receives the values left
// on the stack.  Returns 0 when an operator lacks operands.
i32 EvalConditionalExpr(const IntArray* postfix, CellValueArray* results, const MacroPreprocessor* state);

// The escaped form of a macro's description in its attribute line, and
// back, as new heap texts.  Escaping doubles a backslash and writes CR LF as
// backslash n; unescaping reads a doubled backslash as one and backslash n
// as CR LF; a backslash before any other character stays with it.  Null for
// a null text or when memory ran out.
char16_t* EscapeAttributeText(const char16_t* text);
char16_t* UnescapeAttributeText(const char16_t* text);

// The text built in `out`, handed over to the caller; nullptr, with the
// buffer freed, when memory ran out at any point since `reports` was read
// (a builder that failed once may have dropped part of the text).
char16_t* TakeBuiltText(StrBuf* out, i32 reports);
