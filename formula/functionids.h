// The numbers of the functions the formula engine itself treats apart (its
// volatile calls, the calls whose cells are found only when they run, the
// jumps of IF, CHOOSE and IFERROR): built-in functions, unless the name
// gives the add-in or newer id space.  The catalogue (functionlist.inc) is
// where every number is given; these name the few the engine tests for.
#pragma once

#include "platform/wintypes.h"

enum : u32 {
    kFunctionCount = 0,
    kFunctionIf = 1,
    kFunctionSum = 4,
    kFunctionAverage = 5,
    kFunctionMin = 6,
    kFunctionMax = 7,
    kFunctionRow = 8,
    kFunctionColumn = 9,
    kFunctionLookup = 28,
    kFunctionIndex = 29,
    kFunctionAnd = 36,
    kFunctionOr = 37,
    kFunctionMatch = 64,
    kFunctionRows = 76,
    kFunctionColumns = 77,
    kFunctionRand = 63,
    kFunctionNow = 74,
    kFunctionOffset = 78,
    kFunctionTranspose = 83,
    kFunctionChoose = 100,
    kFunctionHLookup = 101,
    kFunctionVLookup = 102,
    kFunctionCell = 125,
    kFunctionMmult = 165,
    kFunctionCountA = 169,
    kFunctionProduct = 183,
    kFunctionIndirect = 148,
    kFunctionToday = 221,
    kFunctionSumProduct = 228,
    kFunctionInfo = 244,
    kFunctionSumSq = 321,
    kFunctionMode = 330,
    kFunctionAverageA = 361,
    kFunctionMaxA = 362,
    kFunctionMinA = 363,
    // A tFuncVar of this number calls the function its first operand names
    // (an add-in, newer or user-defined function, a macro).
    kFunctionCallByName = 255,
    kFunctionSubtotal = 344,
    kFunctionCountBlank = 347,
    kFunctionRandBetween = 464,
    kFunctionIfError = 480,
    // TABLE, the macro command whose name a data table's tTbl is written as.
    kCommandTable = 0x8029,
    kAddinFunctionRandBetween = 92,
    kNewerFunctionModeMult = 497,
    kNewerFunctionModeSngl = 498,
    kNewerFunctionFilter = 610,
    kNewerFunctionRandArray = 611,
    kNewerFunctionSort = 614,
    kNewerFunctionUnique = 616,
    kNewerFunctionXLookup = 617,
    kNewerFunctionXMatch = 618,
    kNewerFunctionChooseCols = 619,
    kNewerFunctionChooseRows = 620,
    kNewerFunctionDrop = 621,
    kNewerFunctionTake = 624,
    kNewerFunctionToCol = 628,
    kNewerFunctionToRow = 629,
};
