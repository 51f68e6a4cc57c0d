// The formula engine table in force and its installation.
#include "model/formulaengine.h"

FormulaEngine Engine;

void InstallFormulaEngine(const FormulaEngine& engine) { Engine = engine; }

void ResetFormulaEngine() { Engine = FormulaEngine{}; }
