// Reading macro values as worksheet values, and the typed property
// accessors.
//
// ReadPropertyRef gives the CellValue of a MacroVariable of any value type:
// a scalar as it is stored, a Variant array as an array value, a range as
// its top-left cell, and a property value through the getter of its kind.
// The typed readers below pick that getter by the kind's group; they give a
// neutral result (0, 0.0 or null) for a type outside their group.  A getter
// that the object model's table (objectmodel.h) leaves empty raises error
// 438; a getter may raise an error of its own.  Callers check the context's pending error before using a result.
#pragma once

#include "macro/runtime/objects.h"

struct CellValue;

// Fills value; leaves it untouched when the variable's type has no value or
// when reading raises an error.
void ReadPropertyRef(MacroContext* context, MacroVariable* variable, CellValue* value);

// Byte, Integer, Long, LongLong, Single and Double as stored; the number
// kinds through their getters.
double GetPropertyNumber(MacroContext* context, MacroVariable* variable);
// The mixed-capable numeric kinds: -1.0 when the cells differ.
double GetPropertyDouble(MacroContext* context, MacroVariable* variable);
// A String's text, or a borrowed-text kind's text: the caller copies it.
const char16_t* GetPropertyStringCopy(MacroContext* context, MacroVariable* variable);
// A new-text kind's text, handed over to the caller.
char16_t* GetPropertyString(MacroContext* context, MacroVariable* variable);
i32 GetPropertyBool(MacroContext* context, MacroVariable* variable);
// 1, 0, or -1 when the cells differ.
i32 GetPropertyTriState(MacroContext* context, MacroVariable* variable);

// The setters of a property value by its group: a number (given to an
// integer setter truncated toward zero), 0 or 1, a text.  0 with error 438
// when the table has no such setter for the kind, 1 when the setter was called
// (which may have raised an error of its own).
i32 SetPropertyNumber(MacroContext* context, MacroVariable* variable, double number);
i32 SetPropertyBool(MacroContext* context, MacroVariable* variable, i32 flag);
i32 SetPropertyText(MacroContext* context, MacroVariable* variable, const char16_t* text);

// The 56 colours of a workbook's palette (entries 8 to 63) as a one-row
// array value; 0 when the workbook is gone.
i32 ReadWorkbookColors(const MacroVariable* variable, CellValue* value);
