// The formula engine's entries for the model's FormulaEngine table: the
// start-up code installs them, and so do the tests that calculate through
// model code.
#pragma once

#include "model/formulaengine.h"

FormulaEngine FormulaEngineEntries();
