// The one table from function numbers to bodies.  Every catalogued
// function has a row; a row whose body is null names a function whose body
// is not built yet (it evaluates to #NAME?).
#pragma once

#include "formula/dispatch.h"

struct FunctionBodyRow {
    i32 space;
    u32 id;
    FunctionBody body;
};

extern const FunctionBodyRow FunctionBodyTable[];
extern const i32 FunctionBodyTableCount;
