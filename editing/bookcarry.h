// What a copy into another workbook takes along.  A workbook keeps its
// fonts, its pictures and the sheets its references name in lists of its
// own, and cells, drawing objects and charts name them by index: a copy
// made from one workbook for another gets the destination's index of the
// same font, picture or sheet, found there or added.  Within one workbook
// every function here leaves the copy as it is.
#pragma once

#include "platform/wintypes.h"

struct Chart;
struct DrawingObject;
struct TokenArray;

// The index, in the destination, of a font with the source font's face,
// bold, italic, underline, strikeout, script, height and colour; 0 when
// the source has no such font.
i32 TranslateFont(i32 sourceBook, i32 index, i32 destinationBook);
// Packed text runs of the source (model/cellrecord.h) with the
// destination's fonts, in place.
void TranslateTextRuns(u8** runs, i32 sourceBook, i32 destinationBook);
// A formula whose references point where they pointed (a chart's series,
// an object's macro, linked cell or input range, a validation's or
// conditional format's rule): its sheets and names the destination's.
void TranslateFormulaIntoBook(TokenArray* tokens, i32 sourceBook, i32 destinationBook);
// A chart copied from the source: its fonts, runs and series formulas.
void CarryChartIntoBook(Chart* chart, i32 sourceBook, i32 destinationBook);
// A drawing object copied from the source: its picture goes into the
// destination's store (once: an equal picture there is shared), and its
// font, runs, formulas and chart follow.  An object whose picture the
// source does not have shows none.
void CarryObjectIntoBook(DrawingObject* copy, i32 sourceBook, i32 destinationBook);
// Into the empty out, copies of the snapshot's validations and conditional
// formats with their formulas made the destination's, and its area; 0 when
// memory ran out (what was copied stays, for ReleaseRangeSnapshot).
struct RangeSnapshot;
i32 CarrySnapshotRulesIntoBook(RangeSnapshot* out, const RangeSnapshot* snap, i32 destinationBook);
