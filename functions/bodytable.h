// The one table from function numbers to bodies.  Every catalogued
// function has a row; a row whose body is null names a function whose body
// is not built yet (it evaluates to #NAME?).  The program registers it with
// the formula engine at start-up (RegisterFunctionBodies).
#pragma once

#include "formula/dispatch.h"

extern const FunctionBodyRow FunctionBodyTable[];
extern const i32 FunctionBodyTableCount;
