// Complex numbers as cell texts (3+4i), read and written the one way for
// COMPLEX and the IM functions.
#pragma once

#include "formula/dispatch.h"
#include "foundation/buffers.h"

// 1 with the parts and the suffix ('i', 'j', or 0 without an imaginary
// part) when text (may be null) is a complex number, else 0.
i32 ParseComplex(const char16_t* text, double* re, double* im, char16_t* suffix);
// The text of re + im·suffix (suffix 0 writes 'i') appended to out.
void FormatComplex(double re, double im, char16_t suffix, StrBuf* out);
void SetComplexResult(double re, double im, char16_t suffix, CellValue* result);

// The row of (category, name) in the unit table, or -1.
i32 FindUnit(i32 category, const char16_t* name);
// 1 with the unit's factor and temperature offset when name is a unit of
// category, else 0.
i32 LookupUnit(i32 category, const char16_t* name, double* factor, double* offset);
// The number of rows of the unit table.
i32 UnitTableCount();
