// The formula engine in the model's table for every test of this program.
#include "tests/formula/formula_engine_environment.h"
