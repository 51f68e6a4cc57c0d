// The tests of content that writers and the Save flow's question share:
// each writer that leaves a kind of content out asks here what it leaves
// out and notes it (NoteSaveOmission), and its row's omissions answer
// gives the same kinds before the save.
#pragma once

#include "model/contentkinds.h"
#include "platform/wintypes.h"

struct Sheet;
struct SheetGrid;
struct Workbook;

// The kinds (ContentNotKept bits) of a sheet's drawing objects: comments,
// charts, every other object and picture; the drop-down arrows of
// validation lists are the validations' own and count as none.  keep names
// the kinds the file type holds, which are left out of the answer.
ContentKinds SheetObjectsLeftOut(const SheetGrid* g, ContentKinds keep);
// ContentNotKeptCellsPastGrid when a cell with a value or a formula lies
// below lastRow or right of lastColumn; ContentNotKeptFormatsPastGrid when
// an empty cell of a format does, or a row below lastRow or a column run
// that starts right of lastColumn has a format of its own (a run that
// starts within shows its format to the last column).  0 when none does.
ContentKinds SheetCellsPastGrid(const SheetGrid* g, i32 lastRow, i32 lastColumn);
// The kinds (ContentNotKept bits) of a sheet's validations, conditional
// formats and array formulas, those of keep left out.
ContentKinds SheetListsLeftOut(const SheetGrid* g, ContentKinds keep);
// ContentNotKeptPageSetup and ContentNotKeptHeaders for a sheet whose page
// differs from the default one or that has a header or a footer, those of
// keep left out.
ContentKinds SheetPageLeftOut(const Sheet* sheet, ContentKinds keep);
// The kinds (ContentNotKept bits) of a sheet's protection, AutoFilter,
// merged cells, cell links and hidden state, those of keep left out.
ContentKinds SheetStructureLeftOut(const Sheet* sheet, ContentKinds keep);
// ContentNotKeptProtectionOptions when the sheet is protected and allows
// otherwise than the usual protection in an option outside kept (a word of
// SheetProtectionAllowedBits bits the file type holds), else 0.
ContentKinds SheetProtectionOptionsLeftOut(const Sheet* sheet, u32 kept);
// ContentNotKeptHiddenRowsColumns when a row or a column of the sheet is
// hidden (rows hidden by default among them), else 0.
ContentKinds SheetHiddenRowsColumns(const SheetGrid* g);
// ContentNotKeptMacroProject when the workbook holds a macro project,
// else 0.
ContentKinds WorkbookMacrosLeftOut(const Workbook* book);
