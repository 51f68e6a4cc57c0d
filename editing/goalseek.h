// Goal seek: the value of one constant cell that makes a formula cell
// equal a target, by Newton steps with central differences and then a
// widening bracket with bisection, each at most 100 rounds.  The whole
// search is one undo step.
#pragma once

#include "platform/wintypes.h"

struct CellRef {
    i32 book;
    i32 sheet;
    i32 row;
    i32 column;
};

struct GoalSeekRequest {
    CellRef setCell;
    double target;
    CellRef changingCell;
    double result; // the set cell's value at the end (0 when not a number)
};

// The checks of the three texts (set cell, target, changing cell), in
// order, each refusal after its message: 101-104 the set cell, 201 the
// value, 301-304 the changing cell; 0 valid with the request filled.
i32 ValidateGoalSeekArgs(const char16_t* const args[3], GoalSeekRequest* out);
void RunGoalSeek(GoalSeekRequest* request);
// 1 a solution was found, 0 not, -1 invalid arguments (nothing changed).
i32 GoalSeekCommand(const char16_t* const args[3], GoalSeekRequest* result);
