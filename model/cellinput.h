// What a piece of typed text is: nothing, a formula, a number with the
// number format that the typing suggests, a boolean, an error value, or
// plain text.  The one classifier behind cell entry, pasted and imported
// text, the data form, dialogs that take values or formulas, and macro
// writes.  It only classifies and converts: compiling the formula, storing
// the cell and applying the format are the caller's.
#pragma once

#include "model/formulaengine.h"
#include "platform/wintypes.h"

enum : i32 {
    CellInputNothing = 0,
    CellInputFormula = 1,
    CellInputText = 2,
    CellInputNumber = 3,
    CellInputBoolean = 4,
    CellInputError = 5,
};

// The suggested format kinds, the categories of the format-code builder.
enum : i32 {
    InputFormatGeneral = 0,
    InputFormatCurrency = 2,
    InputFormatDate = 4,
    InputFormatTime = 5,
    InputFormatPercent = 6,
    InputFormatFraction = 7,
};

// Every output may be null.  The site (sheet -1 for text of no sheet) and
// formatOut go to the formula syntax check unchanged.
i32 ParseCellInput(const FormulaSite& site, const char16_t* text, double* number, u32* boolean, u32* errorCode,
                   i32* formatKind, i32* formatArg, i32* formatOut);
