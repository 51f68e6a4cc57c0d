// Storing cells and recalculation after a change.  Every change of cell
// contents writes each cell through StoreCell and then recalculates the
// changed area once; every typed text (the formula bar, a macro's write)
// goes through the one store path, StoreCellInput.
#pragma once

#include "editing/changerecalc.h"
#include "editing/entryrules.h"
#include "editing/sheetcell.h"
#include "foundation/area.h"
#include "foundation/richtext.h"
#include "model/cell.h"

struct CellFormat;
struct Workbook;

// The built-in number format "@": what is typed stays text.
constexpr u32 kTextNumberFormat = 49;

// How a typed text is stored.  A user's entry (entry 1) takes an undo
// record, strips a leading apostrophe into the quote prefix, adopts the
// format the typing suggests, recalculates, fires the Change event, fits
// the rows, repaints and marks the book changed; a quiet store (entry 0, a
// macro's write) only puts the value or the formula into the cells, with
// the number format of its typing when typedFormat asks for it.
struct StoreCellOptions {
    i32 language = 0;  // of the formula and of number, date and boolean texts
    i32 a1 = 1;        // 1 A1 references, 0 R1C1
    i32 array = 0;     // one array formula over the whole area
    i32 fill = 0;      // each cell's formula offset from the active cell's
    i32 entry = 1;     // a user's entry (see above)
    i32 validate = 0;  // the data-validation pass over the stored cells
    i32 forceText = 0; // stored as text whatever the text looks like
    CellPos site{};    // the cell relative references are written for
    // The edit's formatting runs (an entry's text keeps them); may be null.
    const TextRunArray* runs = nullptr;
    // A number given as a double (a macro's write): stored as it is, every
    // bit kept, instead of the number its text reads as; a cell formatted
    // as text still takes the text.
    const double* number = nullptr;
    // A number text, alone or in a formula, is read to the double nearest
    // to all its digits (a field of a text file or a pasted text, an array
    // a macro enters), not to 15 of them.
    i32 exactNumbers = 0;
    // A quiet store whose text typing reads as a number takes the number
    // format the typing suggests (a date, a percentage, a currency amount),
    // as an entry does: a macro's write.  With number, the text gives only
    // the format.
    i32 typedFormat = 0;
};

// 1 stored, 0 not stored (*outcome says why; 0 with outcome 0 for a sheet
// that holds no cells).  outcome may be null.
i32 StoreCellInput(const char16_t* text, i32 book, i32 sheet, const Area* area, const StoreCellOptions* options,
                   i32* outcome);
// One cell's text stored quietly (no undo, no recalculation), in the given
// language, A1 references, as a macro's write or a replace stores it; the
// result and outcome as StoreCellInput's.
i32 StoreCellText(const SheetCell& at, const char16_t* text, i32 language, i32 forceText, i32* outcome = nullptr);
// The same for a field of a plain text (pasted, or split into columns): a
// number keeps every digit it was written with.
i32 StoreCellField(const SheetCell& at, const char16_t* text, i32 language);
// The same for a number a macro writes: the double itself, or text (the
// number's text in language) in a cell formatted as text.
i32 StoreCellNumber(const SheetCell& at, double number, const char16_t* text, i32 language);
// A macro's write of a text: as StoreCellText, and a text typing reads as
// a number gives the cell the number format typing it gives.  With number
// (a date a macro writes, text the date as a user types it), that double
// is stored instead of the text's number (a cell formatted as text still
// takes the text).
i32 StoreCellTyped(const SheetCell& at, const char16_t* text, i32 language, const double* number = nullptr);


// Writes a copy of the source cell (read only, the caller's) into the sheet.
void StoreCell(i32 book, i32 sheet, const Cell* source, i32 recalc, i32 fitRow);
