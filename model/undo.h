// Undo records: one global stack of at most 16 records shared by every
// workbook.  Every undoable change pushes its record before the model
// changes, so a record always describes the state to go back to.  Records
// name workbooks and sheets by index; closing a workbook renumbers them
// (DropUndoRecordsOfBook), inserting a sheet does not.
#pragma once

#include "foundation/area.h"
#include "foundation/arealist.h"
#include "foundation/arrays.h"
#include "foundation/growarray.h"
#include "foundation/records.h"
#include "formula/tokens.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/sheetgrid.h"

struct Chart;

// The what-mask bits of a range snapshot.
enum : u32 {
    SnapCells = 1,
    SnapFormats = 2,
    SnapComments = 4,
    SnapObjects = 8,
    SnapValidations = 16,
    SnapCondFormats = 32,
    SnapCommentObjects = 64,
    SnapMerged = 128,
    SnapRows = 256,
    SnapColumns = 512,
    SnapAll = 1023,
};

// The copy of a sheet range kept by an undo record and the internal
// clipboard.  The grid view's paste reads it back; this is the part of it
// the model fills.
struct RangeSnapshot {
    i32 book;
    i32 sheet;
    Area area;
    u32 flags;
    CellArray cells;
    DrawingObjectArray drawingObjects;
    ConnectorRuleArray connectorRules;
    DataValidationArray validations;
    AreaArray mergedAreas;
    RowInfoArray rowRecords;
    ColumnRunArray columnRuns;
    HyperlinkArray hyperlinks;
    CondFormatArray condFormats;
};
// Copies the parts selected by what of the range of sheet (book, sheet);
// 0 when memory ran out (what was copied stays).
i32 CaptureRangeSnapshot(RangeSnapshot* snap, i32 book, i32 sheet, const Area* area, u32 flags, u32 what);
void ReleaseRangeSnapshot(RangeSnapshot* snap);

struct UndoRecord {
    i32 book;
    i32 code;
    i32 sheet;
    char16_t sheetName[32];
    i32 zoom;
    i32 isProtected;
    u32 protectionHash;
    u32 gridOptions;
    i32 ownColumnWidth;
    i32 defaultRowHeight;
    i32 defaultRowCustomHeight;
    i32 rowsHiddenByDefault;
    CellPos paneOrigins[2];
    Area visibleArea;
    CellPos activeCell;
    Area selection;
    i32 drawingId;
    RangeSnapshot snapshot;
    Chart* chart;  // a whole chart record of a deleted chart sheet, owned
    i32 nameIndex;
    u32 nameFlags;
    u16 nameShortWord;
    i32 nameScope;
    char16_t* nameText;
    TokenArray nameFormula;
    i32 rowsFlag;
    IntArray integers;
    i32 sheetPosition;
};
UndoRecord* NewUndoRecord();
void FreeUndoRecord(UndoRecord** slot);
void ClearUndoRecord(UndoRecord* r);
GM_ARRAY_OF_RECORDS(UndoRecordArray, UndoRecord)

constexpr i32 UndoStackLimit = 16;
extern UndoRecordArray UndoStack;

// Undo codes.
enum : i32 {
    UndoCellEntry = 0,
    UndoClear = 1,
    UndoCut = 2,
    UndoPaste = 3,
    UndoDeleteWorksheet = 6,
    UndoDeleteChartSheet = 7,
    UndoInsertCells = 8,
    UndoInsertWorksheet = 11,
    UndoInsertChartSheet = 12,
    UndoNewName = 13,
    UndoNameReplaced = 14,
    UndoNameFormula = 15,
    UndoFormatCells = 16,
    UndoRowHeight = 17,
    UndoHideRows = 18,
    UndoUnhideRows = 19,
    UndoColumnWidth = 20,
    UndoHideColumns = 21,
    UndoUnhideColumns = 22,
    UndoRenameSheet = 24,
    UndoDeleteMacroSheet = 33,
    UndoInsertOtherSheet = 34,
    UndoDeleteCells = 36,
    UndoDataValidation = 47,
    UndoCondFormat = 48,
    UndoObjectFormat = 52,
    UndoObjectDrawn = 55,
    UndoObjectDeleted = 56,
    UndoPictureInserted = 61,
};

// Deletes record 0 when the stack is full.
void TrimUndoStack();
// Pushes a record with the sheet's identity and view state; 1, or 0 when
// memory ran out (nothing pushed).
i32 PushSheetUndo(i32 book, i32 sheet, i32 code);
i32 PushAreaUndoWithRows(i32 code, i32 book, i32 sheet, const Area* area);
i32 PushAreaUndoWithColumns(i32 code, i32 book, i32 sheet, const Area* area);
i32 PushRangeUndo(i32 code, i32 book, i32 sheet, const Area* area, u32 what);
// Into the top record's snapshot.
i32 SnapshotRowRecords(i32 book, i32 sheet, const Area* area);
i32 SnapshotColumnRuns(i32 book, i32 sheet, const Area* area);
// Removes the records of a closed workbook and lowers the workbook indexes
// above it in the others.
void DropUndoRecordsOfBook(i32 closed);
// Frees every record (at exit).
void ClearUndoStack();
