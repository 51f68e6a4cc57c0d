// Installs the formula engine in the model's table before the first test of
// the program, as start-up does, so that model code that calculates, prints
// or checks formulas reaches the engine.  Included by one file of each test
// program that links the engine.
#pragma once

#include <gtest/gtest.h>

#include "formula/formulaengine.h"

struct FormulaEngineEnvironment : ::testing::Environment {
    void SetUp() override { InstallFormulaEngine(FormulaEngineEntries()); }
};

inline ::testing::Environment* const InstalledFormulaEngine =
    ::testing::AddGlobalTestEnvironment(new FormulaEngineEnvironment);
