// The formula compiler: formula text into a TokenArray, the postfix token
// bytes followed by the extra data of the array constants.
//
// A recursive operator-precedence reader working on the text itself: an
// expression is an operand followed by operator-operand pairs, and the
// right operand of an operator takes in every following operator that binds
// more tightly; that stretch is compiled by a recursive call.  There is no
// tree and no separate tokenising pass.  The compiler trusts text that
// passed CheckFormulaSyntax; for unchecked text (file readers) it stays
// inside the span and still writes well-formed tokens: an operand it cannot
// read becomes #NAME?, a number it cannot store #NUM!, a missing array
// element #N/A, and nesting past CompileDepthLimit becomes #VALUE! instead
// of a deeper call.
//
// Compiling may add defined names (for unknown names and newer functions),
// external books, extern sheets and external names to the target workbook.
#pragma once

#include "model/tokens.h"
#include "model/cellvalue.h"
#include "model/evaluator_context.h"
#include "model/formulaengine.h"

constexpr i32 CompileDepthLimit = 1200;

// The options of one compilation, passed unchanged through every call.
struct CompileOptions {
    i32 language;
    i32 book;
    i32 sheet;
    const char16_t* text;
    i32 relativeMode;
    i32 arrayFormula = 0;
    i32 a1Style;
    i32 baseRow, baseCol;
    i32 relBaseRow, relBaseCol;
    i32 addinForm = 0;
    i32 storedNames = 0;
    i32 exactNumbers = 0;
    // Set while the arguments of a function that gives an array are
    // compiled outside an array formula: they are compiled as in one
    // (arrayFormula is set with it), but IF, CHOOSE and IFERROR get no
    // jumps, since the evaluator of a plain cell would take them.
    i32 arrayArguments = 0;
};

// State of one compilation: the two buffers and what the walk learnt.
struct CompileState {
    const CompileOptions* options;
    ByteBuf* tokens;
    ByteBuf* extra;
    i32 depth;
    i32 callsVolatile;
};

// How the tokens are written, beyond a plain cell formula.
struct CompileMode {
    // Relative references as offsets from (relativeRow, relativeColumn), as
    // shared formulas, names and rules store them.
    i32 relative = 0;
    i32 relativeRow = 0;
    i32 relativeColumn = 0;
    i32 arrayFormula;
    // The analysis functions called as add-ins.
    i32 addinForm;
    // Names as a file stores them (StoredNames...): a text that is no defined
    // name is a built-in name's only in the form the file gives built-in
    // names; "database" or "criteria" otherwise is a defined name like any
    // other.
    i32 storedNames = 0;
    // Number constants as a file holds them: every digit counts
    // (ParseExactNumberSpan), where typed text keeps 15.
    i32 exactNumbers = 0;
};

// How a file writes its built-in names: typed text (any letter case, the
// interface language's texts), the "_xlnm." form alone, or the English text
// letter for letter (a format without built-in names of its own).
enum StoredNames : i32 { StoredNamesTyped = 0, StoredNamesPrefixed = 1, StoredNamesEnglishText = 2 };

// Compiles the whole text (a leading "=" skipped) into out, which it clears
// and refills.  cls is 'V' or 'R': what is wanted of the whole expression.
void CompileFormula(const FormulaSite& site, const char16_t* text, char cls, TokenArray* out,
                    const CompileMode& mode = {});
// Appends the tokens of text[start, end); the index where it stopped, or -1
// when an external book or sheet could not be added.
i32 CompileExpression(CompileState* st, i32 start, i32 end, char cls);
i32 OperatorPrecedence(const char16_t* text, i32 i, i32 end, i32 unary);
// The end of the operand that starts at text[start] (before end), read as
// a formula at site reads it.
i32 SkipFormulaOperand(const FormulaSite& site, const char16_t* text, i32 start, i32 end);

// Evaluates tokens in the context of the cell at (workbook, sheet, row and
// column; not as an array formula): 1 when they give a reference, with its
// sheets in span and its first area in area; else 0.  Dialogs use it to
// read a reference typed as a formula.
i32 EvalTokensToReference(const EvalContext& at, const TokenArray* tokens, SheetSpan* span, Area* area);

// The operand that starts with a name character: reference, name, boolean,
// error literal or call.  The index after it, or -1.
i32 CompileNameOperand(CompileState* st, i32 start, i32 end, char cls);
// The class bits of an operand token for a class letter.
u8 OperandClassBits(char letter, i32 arrayFormula);
