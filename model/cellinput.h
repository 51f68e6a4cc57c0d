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

// Where ParseCellInput puts what it read besides the kind; every field may
// be null.  formatOut goes to the formula syntax check unchanged.
struct CellInputOut {
    double* number = nullptr;
    u32* boolean = nullptr;
    u32* errorCode = nullptr;
    i32* formatKind = nullptr;
    i32* formatArg = nullptr;
    i32* formatOut = nullptr;
};

// The site (sheet -1 for text of no sheet) goes to the formula syntax check
// unchanged.  A number keeps 15 significant digits, as typed; with
// exactNumbers (a text file's field) it is the double nearest to all its
// digits, in every form the typing recognises.
i32 ParseCellInput(const FormulaSite& site, const char16_t* text, const CellInputOut& out = {}, i32 exactNumbers = 0);
