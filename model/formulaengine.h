// The formula engine as the model sees it: what the cell store, the value
// coercions, the display texts, cell input, validation and chart series ask
// of the compiler, the evaluator and the recalculation.
//
// The model holds cells and their tokens; the engine above it calculates
// and prints them.  Where model code needs a stale cell's value, a formula's
// text or a syntax check, it calls through this table, which the shell fills
// at start-up (shell/tables.cpp) with FormulaEngineEntries() of the formula
// engine.  Until then every entry answers as a program without formulas:
// nothing is calculated, a formula prints as empty text, no text is a
// formula, a formula evaluates to nothing.
//
// No entry is ever null: a table starts as FormulaEngine{} and its filler
// replaces what it has.
#pragma once

#include "platform/wintypes.h"

struct Cell;
struct CellValue;
struct EvalContext;
struct TokenArray;

// Where a formula stands: the language its function names are read in, the
// workbook and sheet its names and references belong to, the cell its
// relative references count from, and its reference style (1 A1, 0 R1C1).
struct FormulaSite {
    i32 language;
    i32 book;
    i32 sheet;
    i32 row;
    i32 column;
    i32 style;
};

// The flags of FormulaToText.
enum : u32 {
    FormulaTextA1 = 0x01,          // clear: R1C1 for tRef, tArea, tRef3d, tArea3d
    FormulaTextKeepXlfn = 0x02,    // keep the "_xlfn." prefix of newer functions
    FormulaTextBookNumbers = 0x04, // other workbooks as [n]
    FormulaTextOpenDocument = 0x08,
    FormulaTextXlnm = 0x10, // built-in names with "_xlnm."
    FormulaTextNoEquals = 0x20,
    // number constants as the shortest text that reads back as the same
    // double (files), instead of the 15 digits the formula bar shows
    FormulaTextExactNumbers = 0x40,
};

// How FormulaToText writes tokens: in the language, for the workbook whose
// sheets and names they refer to, with relative references counted from
// (baseRow, baseCol) and R1C1 text written from (r1c1Row, r1c1Col), with
// the flags above.
struct FormulaTextOptions {
    i32 language = 0;
    i32 book = 0;
    i32 baseRow = 0;
    i32 baseCol = 0;
    i32 r1c1Row = 0;
    i32 r1c1Col = 0;
    u32 flags = 0;
};

struct FormulaEngine {
    // Calculation.
    void (*EnsureCellCalculated)(i32 book, i32 sheet, Cell* cell) = [](i32, i32, Cell*) {};
    // Records what a newly stored formula cell depends on.
    i32 (*ScanFormulaPrecedents)(Cell* cell) = [](Cell*) { return 0; };
    // A formula that belongs to no cell (a validation rule, a chart series):
    // 0 when it could not be evaluated.
    i32 (*EvaluateFormula)(const TokenArray* tokens, CellValue* result, const EvalContext* ctx) =
        [](const TokenArray*, CellValue*, const EvalContext*) { return 0; };

    // Formula text.
    const char16_t* (*FormulaToText)(const TokenArray* tokens, const FormulaTextOptions& options) =
        [](const TokenArray*, const FormulaTextOptions&) { return u""; };
    // The index where the syntax check of text[start, end) stopped (end when
    // it is one well-formed formula).
    i32 (*CheckFormulaSyntax)(const FormulaSite& site, const char16_t* text, i32 start, i32 end, i32 unionAllowed,
                              i32* formatOut) = [](const FormulaSite&, const char16_t*, i32, i32, i32, i32*) {
        return -1;
    };
};

// The table in force.  Read it as Engine.Entry(...); replace it only through
// InstallFormulaEngine.
extern FormulaEngine Engine;

void InstallFormulaEngine(const FormulaEngine& engine);
// Back to the defaults of a program without formulas (tests).
void ResetFormulaEngine();
