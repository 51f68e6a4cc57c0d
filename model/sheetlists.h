// The per-sheet lists that cover areas (array formulas, merged areas,
// validations, conditional formats, hyperlinks), kept consistent with the
// cells by clearing, trimming, pasting and merging over areas, and the
// checks that refuse to change part of an array formula or a merged cell.
#pragma once

#include "model/condformat.h"
#include "model/hyperlink.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/validation.h"

// Mask bits of the clear and the paste.
enum : u32 {
    ListArrayFormulas = 4,
    ListMergedAreas = 8,
    ListValidations = 16,
    ListCondFormats = 32,
    ListComments = 64,
    ListHyperlinks = 0x100,
};

void ClearSheetListsInArea(SheetGrid* grid, const Area* area, u32 mask, i32 hyperlinkMode);
// mode 0 keeps stored hyperlinks, 1 deletes those wholly inside, 2 all that
// meet the area; HYPERLINK-function ones always go.
void DeleteHyperlinksInArea(SheetGrid* grid, const Area* area, i32 mode);
void TrimValidationAreas(SheetGrid* grid, const Area* area);
void TrimConditionalFormatAreas(SheetGrid* grid, const Area* area);
void DeleteArrayFormulasInArea(SheetGrid* grid, const Area* area);
void DeleteMergedAreasInArea(SheetGrid* grid, const Area* area);

// Where a snapshot's lists land: the offset from the snapshot's area, and
// whether the paste turns the block (rows become columns about its corner).
struct ListMove {
    i32 dRows = 0;
    i32 dCols = 0;
    i32 transposed = 0;
};

void PasteValidationsFromSnapshot(SheetGrid* grid, const RangeSnapshot* snap, const ListMove& move);
void PasteCondFormatsFromSnapshot(SheetGrid* grid, const RangeSnapshot* snap, const ListMove& move);
// wholeAreas: hyperlinks keep their whole areas instead of the part inside
// the snapshot's area.
void PasteSnapshotLists(SheetGrid* grid, const RangeSnapshot* snap, const ListMove& move, i32 wholeAreas, u32 mask);

i32 FindValidationByRule(const SheetGrid* grid, const ValidationRule* rule);
i32 FindOrAddValidation(SheetGrid* grid, const DataValidation* validation);
i32 FindCondFormatByRules(const SheetGrid* grid, CondFormatRule* const* rules, i32 count);
i32 FindOrAddCondFormat(SheetGrid* grid, CondFormatRule* const* rules, i32 count, u32 word);
void MergeEqualValidations(SheetGrid* grid);
void MergeEqualCondFormats(SheetGrid* grid);
i32 FindValidationAt(const SheetGrid* grid, i32 row, i32 col);
i32 AddMergedArea(SheetGrid* grid, const Area* area);
i32 IsSingleCellOrMergedArea(const SheetGrid* grid, const Area* area);
i32 IsSelectionSingleCell(const SheetGrid* grid);

i32 WarnIfAreaSplitsArray(const SheetGrid* grid, const Area* area);
i32 WarnIfAreaMeetsArray(const SheetGrid* grid, const Area* area);
i32 WarnIfAreaSplitsMerged(const SheetGrid* grid, const Area* area);
i32 AreaMeetsMergedCells(const SheetGrid* grid, const Area* area, i32 warn);
