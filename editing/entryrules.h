// What an entry or a contents change must respect and what follows it:
// the protection guard, the data-validation test and alert, clearing the
// contents of a range, row fitting after an entry, and typed addresses that
// become hyperlinks.
#pragma once

#include "foundation/area.h"
#include "model/tokens.h"
#include "model/cell.h"
#include "model/validation.h"

struct CellFormat;
struct Workbook;

// Why an entry (StoreCellInput) stored nothing.
enum : i32 {
    EntryStored = 0,
    EntryBadFormula = 1,
    EntryValidationRetry = 2,
    EntryValidationCancel = 3,
    // Memory ran out for the entry's undo record: nothing was stored.
    EntryOutOfMemory = 4,
};

// The palette index of a hyperlink's font colour.
constexpr u32 kLinkColour = 12;

// The cell format of an index; an index past the list is format 0.
const CellFormat* EntryCellFormat(const Workbook* book, u32 index);

// 1 after showing "Cell is protected.\nUnprotect sheet first." when the
// sheet is protected and a position of the area has a locked format.
i32 AreaHasProtectedCell(i32 book, i32 sheet, const Area* area);

// 1 when the sheet is filtered and the area holds a hidden row or column.
i32 FilteredRangeHasHiddenParts(i32 book, i32 sheet, const Area* area);
// 1 after showing "You cannot change part of a merged cell" when a merged
// area that meets the area is partly hidden inside it.
i32 RangeSplitsMergedCell(i32 book, i32 sheet, const Area* area);
void ShowMergedCellError();

// The index of the validation covering the cell on the active sheet of the
// current workbook; -1 for none.
i32 ValidationIndexAt(i32 row, i32 col);
// 1 when the stored cell satisfies the rule (the cell must be calculated).
i32 CellPassesValidation(const ValidationRule* rule, const Cell* cell, i32 row, i32 col);
// The rule's error alert: 1 when the answer accepts the value; 0 with
// *outcome EntryValidationRetry (Retry, No) or EntryValidationCancel
// (Cancel) when it refuses.
i32 ShowValidationError(const ValidationRule* rule, i32* outcome);

// Fits the heights of the area's rows (up to the last used row) that have
// no custom height.
void AutoFitEnteredRows(i32 book, i32 sheet, const Area* area);

// Empties the contents of the area's cells (formats stay), recalculates,
// removes the array formulas inside it and its hyperlinks by mode.
void ClearCellContentsInArea(i32 book, i32 sheet, const Area* area, i32 hyperlinkMode);
// ClearCellContentsInArea, then row fitting, the changed mark and the
// repaint.
void ClearRangeContents(i32 book, i32 sheet, const Area* area, i32 hyperlinkMode);
// Clear Contents on the selection (the Delete key), with undo; 0 when the
// protection or an array formula refused it.
i32 ClearContentsWithUndo();

// What a text is as a link; ClassifyLinkText gives -1 when it is none.
enum : i32 {
    LinkFtp = 0,
    LinkHttp = 1,
    LinkHttps = 2,
    LinkMailto = 3,
    LinkWww = 4,         // "www." and more: an http:// address
    LinkMailAddress = 5, // an "@" after the first character: a mailto: address
};
i32 ClassifyLinkText(const char16_t* text);
// A typed text that looks like a web or mail address becomes the cell's
// hyperlink; 1 when one was made.
i32 AutoHyperlinkCell(i32 book, i32 sheet, const Cell* cell, i32 recordUndo);
// The same, without undo, for a cell a file reader has just stored, which
// has no link yet: nothing is looked for to replace, so that a file of many
// addresses links each of them at once.
i32 AutoHyperlinkReadCell(i32 book, i32 sheet, const Cell* cell);
