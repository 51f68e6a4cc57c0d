// Variable handles and plain assignment.
//
// Every routine that touches a variable first turns a handle from the
// evaluation stack or the code into the MacroVariable it names
// (ResolveMacroHandle, with the records of macro/language/records.h).  Plain
// assignment (a variable or property, "=", a value) converts the value to
// what the target can hold: a variable's declared type, a Variant's new
// type, or the value class of a property, whose setter it then calls.
// Assigning to a range's Value or Formula enters the texts into the cells
// as if typed, recalculates and raises the sheet's Change event.
#pragma once

#include "macro/language/records.h"

// 1 when the slot (TokLocalVar: the procedure's compiled variables,
// TokModuleVar: the module's variables) names a dynamic array or a variable
// declared Variant; 0 otherwise.
i32 IsDynamicArrayOrVariant(const MacroModule* module, const MacroProcedure* procedure, MacroToken slot);

// 1 for the declared types an assignment converts a value into as a number:
// Boolean, Byte, Date, Double, Integer, Long, LongLong and Single.
i32 IsMacroNumberType(MacroToken t);

// 1 when source is a number of a numeric type (a literal, or a variable or
// result of the types Byte to Double, or a Date, its serial), *number its
// double: what stores it keeps it bit for bit, where its text would keep 15
// digits.  A Boolean or a text is no such number.  0 for any other source,
// with an error pending when the number could not be read.
i32 MacroNumberSource(MacroContext* context, MacroToken source, double* number);

// Assigns the value of source to target.  No result: failures are pending
// errors of the context (13, 438, 5, 91 for a range that is gone, or the
// conversion's error).
void StoreMacroValue(MacroContext* context, MacroVariable* target, MacroToken source);
