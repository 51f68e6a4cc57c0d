// Token code of the macro language.
//
// Every word the lexer produces, every word of a compiled procedure and every
// entry of the interpreter's evaluation stack is one MacroToken: the token
// class in the high 16 bits and an index or value in the low 16 bits.  The
// words of classes 3 to 6 index the literal pools of the module that holds
// the code; the pools intern, so two such words are equal exactly when their
// literals are (identifiers ignoring case).  The type values of variables
// are words of this same set: keyword words for the value types, member
// words (or keyword and document-property words) for the object classes,
// and the numbers 0x100001-0x100158 for references to settable properties.
//
// Code layout of a procedure: for each logical line one TokLine word, then
// each statement's words in postfix order followed by its end word
// (MacroEndOfStatement when another statement follows on the line, else
// MacroEndOfLine).  Jump operands are TokCodePos words patched once their
// target is known; a label is the number of words before its statement.
#pragma once

#include "foundation/arrays.h"

using MacroToken = u32;

// The list of words: a procedure's code, the evaluation stack, label words,
// the lexer's tokens of a line.
GM_ARRAY_OF_VALUES(MacroTokenArray, MacroToken)
inline MacroToken MacroTokenArrayPop(MacroTokenArray* a) { return GrowArrayPop(a); }
inline void MacroTokenArrayTruncate(MacroTokenArray* a, i32 n) { GrowArrayTruncate(a, n); }

enum MacroTokenClass : u32 {
    TokKeyword = 1,
    TokMember = 2,
    TokUserName = 3,
    TokString = 4,
    TokInteger = 5,
    TokDouble = 6,
    TokOperator = 7,
    TokPunct = 8,
    TokCount = 9,
    TokTempVar = 10,
    TokLocalVar = 11,
    TokModuleVar = 12,
    TokCodePos = 13,
    TokLine = 14,
    TokDocProp = 15,
    TokPropRef = 16,
    TokWith = 17,
    TokCall = 19,
    TokErrObject = 20,
    TokNamedArg = 21,
};

constexpr MacroToken MakeMacroToken(u32 tokenClass, u32 operand) { return (tokenClass << 16) | (operand & 0xFFFFu); }
constexpr u32 MacroTokenClassOf(MacroToken t) { return t >> 16; }
constexpr u32 MacroTokenOperand(MacroToken t) { return t & 0xFFFFu; }

// ---- Type values -----------------------------------------------------------
// The declared and current type of a variable.

constexpr MacroToken MacroTypeNone = 0; // a new record; some types after clearing
constexpr MacroToken MacroTypeBoolean = 0x10013;
constexpr MacroToken MacroTypeByte = 0x10015;
constexpr MacroToken MacroTypeCurrency = 0x1003D;
constexpr MacroToken MacroTypeDate = 0x10041;
constexpr MacroToken MacroTypeDouble = 0x10061;
constexpr MacroToken MacroTypeEmpty = 0x10065;
constexpr MacroToken MacroTypeError = 0x1006F;
constexpr MacroToken MacroTypeInteger = 0x100A0;
constexpr MacroToken MacroTypeLong = 0x100C3;
constexpr MacroToken MacroTypeLongLong = 0x100C4;
constexpr MacroToken MacroTypeLongPtr = 0x100C5;
constexpr MacroToken MacroTypeMissing = 0x100D1; // also the word of an omitted argument
constexpr MacroToken MacroTypeNothing = 0x100DB;
constexpr MacroToken MacroTypeNull = 0x100DF;
constexpr MacroToken MacroTypeObject = 0x100E1;
constexpr MacroToken MacroTypeSingle = 0x1011C;
constexpr MacroToken MacroTypeString = 0x1012B;
constexpr MacroToken MacroTypeVariant = 0x10148;
// A temporary that stands for another variable (an array element, a ByRef
// argument): payload word 2 is the target, which it does not own.
constexpr MacroToken MacroTypeByRefAlias = 0x10001C;
// The temporary the := operator builds: scalar bytes 0-3 the name word,
// bytes 4-7 the value handle.
constexpr MacroToken MacroTypeNamedArg = 0x150000;

// Property kinds: references to settable properties.
constexpr MacroToken MacroPropertyKindFirst = 0x100001;
constexpr MacroToken MacroPropertyKindLast = 0x100158;
constexpr bool IsMacroPropertyKind(MacroToken t) { return t >= MacroPropertyKindFirst && t <= MacroPropertyKindLast; }

// ---- Class ids of object values ---------------------------------------------
// The member word of the class name; Filter and Tab are keyword words, the
// two document-property classes TokDocProp words.

constexpr MacroToken MacroClassApplication = 0x20044;
constexpr MacroToken MacroClassAutoFilter = 0x2005F;
constexpr MacroToken MacroClassAxes = 0x20073;
constexpr MacroToken MacroClassAxis = 0x20074;
constexpr MacroToken MacroClassAxisTitle = 0x20077;
constexpr MacroToken MacroClassBorder = 0x2009F;
constexpr MacroToken MacroClassBorders = 0x200A1;
constexpr MacroToken MacroClassCharacters = 0x200D2;
constexpr MacroToken MacroClassChart = 0x200D3;
constexpr MacroToken MacroClassChartFormat = 0x200D7;
constexpr MacroToken MacroClassChartObject = 0x200D9;
constexpr MacroToken MacroClassChartObjects = 0x200DA;
constexpr MacroToken MacroClassCharts = 0x200DB;
constexpr MacroToken MacroClassChartTitle = 0x200DD;
constexpr MacroToken MacroClassColorFormat = 0x20100;
constexpr MacroToken MacroClassComment = 0x2010C;
constexpr MacroToken MacroClassComments = 0x2010D;
constexpr MacroToken MacroClassConnectorFormat = 0x2011A;
constexpr MacroToken MacroClassDocumentProperties = 0xF0000;
constexpr MacroToken MacroClassDocumentProperty = 0xF0001;
constexpr MacroToken MacroClassFillFormat = 0x20219;
constexpr MacroToken MacroClassFilter = 0x1007A;
constexpr MacroToken MacroClassFilters = 0x2021E;
constexpr MacroToken MacroClassFont = 0x20239;
constexpr MacroToken MacroClassFormatCondition = 0x20244;
constexpr MacroToken MacroClassFormatConditions = 0x20245;
constexpr MacroToken MacroClassHyperlink = 0x202A7;
constexpr MacroToken MacroClassHyperlinks = 0x202A8;
constexpr MacroToken MacroClassInterior = 0x202DB;
constexpr MacroToken MacroClassLineFormat = 0x20305;
constexpr MacroToken MacroClassName = 0x20366;
constexpr MacroToken MacroClassNames = 0x20368;
constexpr MacroToken MacroClassPageSetup = 0x203A6;
constexpr MacroToken MacroClassRange = 0x20429;
constexpr MacroToken MacroClassRecentFile = 0x20434;
constexpr MacroToken MacroClassRecentFiles = 0x20435;
constexpr MacroToken MacroClassSeries = 0x20497;
constexpr MacroToken MacroClassSeriesCollection = 0x20498;
constexpr MacroToken MacroClassShape = 0x204AC;
constexpr MacroToken MacroClassShapes = 0x204AE;
constexpr MacroToken MacroClassSheets = 0x204B2;
constexpr MacroToken MacroClassSort = 0x204E5;
constexpr MacroToken MacroClassSortField = 0x204E6;
constexpr MacroToken MacroClassSortFields = 0x204E7;
constexpr MacroToken MacroClassTab = 0x10131;
constexpr MacroToken MacroClassTextFrame = 0x20529;
constexpr MacroToken MacroClassValidation = 0x20573;
constexpr MacroToken MacroClassWindow = 0x20596;
constexpr MacroToken MacroClassWindows = 0x20598;
constexpr MacroToken MacroClassWorkbook = 0x2059B;
constexpr MacroToken MacroClassWorkbooks = 0x2059D;
constexpr MacroToken MacroClassWorksheet = 0x205A0;
constexpr MacroToken MacroClassWorksheetFunction = 0x205A1;
constexpr MacroToken MacroClassWorksheets = 0x205A2;

// The 54 class ids, in the order above.
extern const MacroToken MacroClassIds[54];
// 1 when t is one of the 54 class ids.
i32 IsMacroClassId(MacroToken t);
// 1 for the eleven collections, whose payload word 2 is an owned item array.
i32 IsMacroCollectionClass(MacroToken t);

// TokDocProp words.
constexpr MacroToken MacroDocPropDocumentProperties = 0xF0000;
constexpr MacroToken MacroDocPropDocumentProperty = 0xF0001;
constexpr MacroToken MacroDocPropLinkSource = 0xF0002;
constexpr MacroToken MacroDocPropLinkToContent = 0xF0003;

// ---- Operators ---------------------------------------------------------------

enum MacroOperator : u32 {
    MacroOperatorConcat = 0,
    MacroOperatorMultiply = 1,
    MacroOperatorAdd = 2,
    MacroOperatorSubtract = 3,
    MacroOperatorDivide = 4,
    MacroOperatorLess = 5,
    MacroOperatorEqual = 6,
    MacroOperatorGreater = 7,
    MacroOperatorIntDivide = 8,
    MacroOperatorPower = 9,
    MacroOperatorLessEqual = 10,
    MacroOperatorNotEqual = 11,
    MacroOperatorGreaterEqual = 12,
    MacroOperatorAssign = 13,
    MacroOperatorSet = 14,
    MacroOperatorLSet = 15,
    MacroOperatorRSet = 16,
    MacroOperatorUnaryPlus = 17,
    MacroOperatorNegate = 18,
    MacroOperatorNamedArg = 19,
    MacroOperatorMod = 20,
    MacroOperatorIs = 21,
    MacroOperatorLike = 22,
    MacroOperatorNot = 23,
    MacroOperatorAnd = 24,
    MacroOperatorOr = 25,
    MacroOperatorXor = 26,
    MacroOperatorEqv = 27,
    MacroOperatorImp = 28,
};
constexpr i32 MacroOperatorCount = 29;
constexpr MacroToken MacroOperatorWord(u32 op) { return MakeMacroToken(TokOperator, op); }

// ---- Punctuation -------------------------------------------------------------

constexpr MacroToken MacroEndOfLine = 0x80000;
constexpr MacroToken MacroPunctLeftParen = 0x80028;
constexpr MacroToken MacroPunctRightParen = 0x80029;
constexpr MacroToken MacroPunctComma = 0x8002C;
constexpr MacroToken MacroPunctPeriod = 0x8002E;
constexpr MacroToken MacroEndOfStatement = 0x8003A; // ':'
constexpr MacroToken MacroPunctHash = 0x80023;
constexpr MacroToken MacroPunctSemicolon = 0x8003B;
constexpr MacroToken MacroPunctWord(char16_t c) { return MakeMacroToken(TokPunct, c); }
// Both end words end a statement.
constexpr bool IsMacroStatementEnd(MacroToken t) { return t == MacroEndOfLine || t == MacroEndOfStatement; }

// ---- Counts, positions, lines ------------------------------------------------

constexpr u32 MacroCountMemberBit = 0x8000;
constexpr u32 MacroCountMax = 0x7FFF;
// A plain count (Select Case tests, ReDim dimensions).
constexpr MacroToken MacroCountWord(u32 n) { return MakeMacroToken(TokCount, n & MacroCountMax); }
// The argument-count marker in front of a callable word; for a member call
// the object is entry 1 and is counted.
constexpr MacroToken MacroArgCountWord(u32 n) {
    return MakeMacroToken(TokCount, MacroCountMemberBit | (n & MacroCountMax));
}
constexpr u32 MacroCountOf(MacroToken t) { return t & MacroCountMax; }
constexpr bool IsMacroArgCountMarker(MacroToken t) {
    return MacroTokenClassOf(t) == TokCount && (t & MacroCountMemberBit) != 0;
}
constexpr MacroToken MacroCodePosWord(u32 position) { return MakeMacroToken(TokCodePos, position); }
// The unpatched jump operand (before OpCaseEnd the compiler uses 0 instead).
constexpr MacroToken MacroCodePosPlaceholder = 0xD0000;
constexpr MacroToken MacroLineWord(u32 line) { return MakeMacroToken(TokLine, line); }
constexpr MacroToken MacroWithWord = 0x110000;
constexpr MacroToken MacroErrObjectWord = 0x140000;
constexpr MacroToken MacroCallWord(u32 procedureIndex) { return MakeMacroToken(TokCall, procedureIndex); }
constexpr MacroToken MacroTempVarHandle(u32 index) { return MakeMacroToken(TokTempVar, index); }
constexpr MacroToken MacroLocalVarHandle(u32 index) { return MakeMacroToken(TokLocalVar, index); }
constexpr MacroToken MacroModuleVarHandle(u32 index) { return MakeMacroToken(TokModuleVar, index); }
constexpr bool IsMacroVariableHandle(MacroToken t) {
    return MacroTokenClassOf(t) >= TokTempVar && MacroTokenClassOf(t) <= TokModuleVar;
}

// ---- Statement opcodes -------------------------------------------------------
// TokKeyword words whose index lies beyond the keyword table.

enum MacroOpcode : u32 {
    OpCaseTest = 379,
    OpCaseElseMark = 380,
    OpCaseIsEqual = 381,
    OpCaseEnd = 382,
    OpCaseIsGreater = 383,
    OpCaseIsGreaterEqual = 384,
    OpCaseIsLess = 385,
    OpCaseIsLessEqual = 386,
    OpCaseIsNotEqual = 387,
    OpCaseRange = 388,
    OpCaseValue = 389,
    OpClose = 390,
    OpDoMark = 391,
    OpDoUntil = 392,
    OpDoWhile = 393,
    OpElse = 394,
    OpElseIfMark = 395,
    OpEnd = 396,
    OpEndSelect = 397,
    OpEndWith = 398,
    OpErase = 399,
    OpExitDo = 400,
    OpExitFor = 401,
    OpExitFunction = 402,
    OpExitSub = 403,
    OpFor = 404,
    OpForEach = 405,
    OpGet = 406,
    OpGoSub = 407,
    OpGoTo = 408,
    OpIf = 409,
    OpIfLine = 410,
    OpInput = 411,
    OpLineInput = 412,
    OpLock = 413,
    OpLoop = 414,
    OpLoopUntil = 415,
    OpLoopWhile = 416,
    OpMid = 417,
    OpNext = 418,
    OpNextEach = 419,
    OpOnErrorGoTo0 = 420,
    OpOnErrorGoTo = 421,
    OpOnErrorResumeNext = 422,
    OpOnGoSub = 423,
    OpOnGoTo = 424,
    OpOpen = 425,
    OpPrint = 426,
    OpPut = 427,
    OpReDim = 428,
    OpReDimPreserve = 429,
    OpResume = 430,
    OpResumeNext = 431,
    OpResumeLabel = 432,
    OpReturn = 433,
    OpSeek = 434,
    OpSelect = 435,
    OpUnlock = 436,
    OpWidth = 437,
    OpWith = 438,
    OpWrite = 439,
};
constexpr u32 MacroOpcodeFirst = OpCaseTest;
constexpr u32 MacroOpcodeLast = OpWrite;
constexpr MacroToken MacroOpcodeWord(MacroOpcode op) { return MakeMacroToken(TokKeyword, op); }
constexpr bool IsMacroOpcodeWord(MacroToken t) {
    return MacroTokenClassOf(t) == TokKeyword && MacroTokenOperand(t) >= MacroOpcodeFirst &&
           MacroTokenOperand(t) <= MacroOpcodeLast;
}
// The opcodes that only mark blocks on the compiler's block stack.
constexpr bool IsMacroMarkerOpcode(u32 op) { return op == OpCaseElseMark || op == OpDoMark || op == OpElseIfMark; }

// Open statement operands.
enum : i32 {
    MacroOpenAppend = 1,
    MacroOpenBinary = 2,
    MacroOpenInput = 3,
    MacroOpenOutput = 4,
    MacroOpenRandom = 5,
};
enum : i32 { MacroAccessRead = 1, MacroAccessWrite = 2, MacroAccessReadWrite = 3 };
enum : i32 {
    MacroLockShared = 0,
    MacroLockRead = 1,
    MacroLockWrite = 2,
    MacroLockReadWrite = 3,
};
// Lock and Unlock kinds.
enum : i32 {
    MacroLockWholeFile = 0,
    MacroLockOneRecord = 1,
    MacroLockUpToRecord = 2,
    MacroLockRange = 3,
};
// Print # and Write # item kinds.
enum : i32 {
    MacroPrintSpc = 1,
    MacroPrintTab = 2,
    MacroPrintTabNext = 3,
    MacroPrintComma = 4,
    MacroPrintSemicolon = 5,
    MacroPrintValue = 6,
};

// ---- Builders and walkers ----------------------------------------------------

// Walkers over code: the position of the first statement-end word at or
// after from, or count when there is none; the end of the logical line
// (its MacroEndOfLine) likewise.
i32 MacroCodeStatementEnd(const MacroTokenArray* code, i32 from);
i32 MacroCodeLineEnd(const MacroTokenArray* code, i32 from);
// The line of the code position: the value of the last TokLine word before
// or at position, or -1 when none precedes it.
i32 MacroCodeLineAt(const MacroTokenArray* code, i32 position);
