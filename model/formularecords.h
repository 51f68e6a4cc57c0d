// Records built around a formula: an array formula of a sheet, one
// precedent area of a formula cell, the formula part of a cell, and the
// parameters and answer of the input dialog.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/tokens.h"
#include "model/cellvalue.h"

// One array formula of a SheetGrid; the cells inside its area find it by
// position.
struct ArrayFormula {
    Area area;
    TokenArray formula;
};
ArrayFormula* NewArrayFormula();
void FreeArrayFormula(ArrayFormula** slot);
void ClearArrayFormula(ArrayFormula* f);
void CopyArrayFormula(ArrayFormula* dst, const ArrayFormula* src);
GM_ARRAY_OF_RECORDS(ArrayFormulaArray, ArrayFormula)
GM_ARRAY_RECORD_COPY(ArrayFormulaArray, ArrayFormula)
// The first array formula whose area holds the cell, or null.  A long list
// is looked up through an index that it keeps up to date by itself as long
// as records are only made, copied, cleared and freed through the
// functions above and areas moved in place are announced below.
ArrayFormula* ArrayFormulaArrayFindCell(const ArrayFormulaArray* list, i32 row, i32 col);
// To be called after areas of array formulas were changed in place.
void NoteArrayFormulaAreasMoved();
// The first array formula whose area starts at the cell, or null.
ArrayFormula* ArrayFormulaArrayFindAnchor(const ArrayFormulaArray* list, i32 row, i32 col);

// One precedent area of a formula cell: extern-sheet index (-1 the formula's
// own sheet) and the area.
struct PrecedentRef {
    i32 externSheet;
    Area area;
};
PrecedentRef* NewPrecedentRef();
void FreePrecedentRef(PrecedentRef** slot);
void ClearPrecedentRef(PrecedentRef* p);
void CopyPrecedentRef(PrecedentRef* dst, const PrecedentRef* src);
// Held inline: the recalculation reads every formula cell's precedents on
// each pass, and one allocation per precedent made that a cache miss each.
GM_ARRAY_OF_VALUES(PrecedentRefArray, PrecedentRef)
// Appends the precedent unless the list holds one of the same extern sheet
// and area; 0 when memory ran out.
i32 PrecedentRefArrayAddUnique(PrecedentRefArray* list, const PrecedentRef* ref);

// The formula part of a cell: tokens, volatile flag and precedents, cleared
// and copied together.  A packed part (a formula read from a file) holds
// its tokens and precedents in the storage of the record that holds it, one
// block for the three: its arrays are read, and changed in place, but never
// grown or released through their own storage.  ClearCellFormula and
// CopyCellFormula know it; the cell's CellFormulaPart first moves them to
// their own storage.
struct CellFormula {
    TokenArray tokens;
    u8 isVolatile;
    u8 packed;
    u16 spare;
    // The cell's place in the recalculation's list of formula cells, as the
    // list last gave it; not copied, and trusted only where the list holds
    // this cell at that place.
    u32 dependencySlot;
    PrecedentRefArray precedents;
};
void ClearCellFormula(CellFormula* f);
void CopyCellFormula(CellFormula* dst, const CellFormula* src);

// The input dialog of the INPUT macro function and the macro language's
// InputBox.  Callers that only borrow prompt and title null them before the
// clear.
struct InputRequest {
    char16_t* prompt;
    u32 type;
    char16_t* title;
    char16_t* defaultText;
    CellValue result;
};
void ClearInputRequest(InputRequest* r);
