// The formula engine's entries for the model's table.
#include "formula/formulaengine.h"

#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "formula/syntaxcheck.h"

// Fills the model's table with the engine's routines, so model code can calculate, scan, print and
// check formulas through it; evaluation enters by the stack-guarded routine.
FormulaEngine FormulaEngineEntries() {
    FormulaEngine e;
    e.EnsureCellCalculated = EnsureCellCalculated;
    e.ScanFormulaPrecedents = ScanFormulaPrecedents;
    e.EvaluateFormula = CheckEvalStackThenEvaluate;
    e.FormulaToText = FormulaToText;
    e.CheckFormulaSyntax = CheckFormulaSyntax;
    return e;
}
