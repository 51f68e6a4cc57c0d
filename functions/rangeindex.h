// Indexes of ranges of cells for the lookups and the conditional
// aggregates: built on first use over one rectangle of one sheet, shared by
// every formula that looks into the same rectangle, and dropped as soon as
// one of its cells may have changed (see RangeIndexesUsable in model/cell.h).
// They are used only during the recalculation walk; elsewhere (and for
// anything an index does not answer) the callers scan as before.
//
// Positions are row-major offsets into the rectangle.  An index answers
// exactly what the scans it replaces answer:
//   - the first position whose value has the key's kind and equals it
//     (numbers within the comparison tolerance, texts ignoring case as the
//     wildcard match folds them, booleans);
//   - the ascending positions an equality criterion of the conditional
//     functions accepts.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/cellvalue.h"

struct RangeIndex;

// The index of area (normalised) on (book, sheet), built when missing or
// stale; null when indexes may not be used now or the area is not one to
// index.  The pointer is good until the next call.
RangeIndex* RangeIndexFor(i32 book, i32 sheet, const Area& area);
// Whether the area was asked after here before in the present walk (its
// request is noted otherwise): an area that many formulas of one walk test
// (a summary's whole columns) is worth its index, one that each formula
// tests once (a sliding window) is not.  No index is made.
i32 RangeIndexSharedInWalk(i32 book, i32 sheet, const Area& area);
// Whether key is one an index finds: a number, a boolean, or a text without
// wildcard characters.
i32 RangeIndexTakesKey(const CellValue* key);
// The first position holding a value of key's kind equal to it, or -1.
i64 RangeIndexFindFirst(RangeIndex* index, const CellValue* key);
// The same with texts compared as _wcsicmp compares them (folded to lower
// case, wildcard characters plain): the exact match of XLOOKUP and XMATCH.
i64 RangeIndexFindFirstPlain(RangeIndex* index, const CellValue* key);
// Whether the criterion is an equality the index answers.
i32 RangeIndexTakesCriterion(const CellValue* criterion);
// The ascending positions below limit that the criterion accepts; 0 when
// the criterion is not one the index answers (or memory runs out).
i32 RangeIndexCriterionPositions(RangeIndex* index, const CellValue* criterion, i64 limit, GrowArray<i64>* out);
// Drops every index (tests, and the end of a workbook).
void ClearRangeIndexes();
