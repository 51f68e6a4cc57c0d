// Undo records: one global stack of at most 16 records shared by every
// workbook.  Every undoable change pushes its record before the model
// changes, so a record always describes the state to go back to.  Records
// name workbooks and sheets by index; closing a workbook renumbers them
// (DropUndoRecordsOfBook), inserting a sheet does not: a change of a sheet
// list that records nothing drops the workbook's records instead
// (DropUndoRecordsOfSheetList).
#pragma once

#include "foundation/area.h"
#include "foundation/arealist.h"
#include "foundation/arrays.h"
#include "foundation/growarray.h"
#include "foundation/records.h"
#include "model/tokens.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/definedname.h"
#include "model/sheetrecord.h"
#include "model/sheetgrid.h"

struct Chart;

// The what-mask bits of a range snapshot: the parts a capture copies, and
// on the paste side the lists put back.
enum : u32 {
    SnapCells = 1,
    SnapColumnRuns = 2,
    SnapArrayFormulas = 4,
    SnapMergedAreas = 8,
    SnapValidations = 16,
    SnapCondFormats = 32,
    SnapComments = 64,
    SnapObjects = 128,
    SnapHyperlinks = 256,
    SnapRowRecords = 512,
    SnapAll = 1023,
    // Paste only: every cell goes back to its own position (undo).
    SnapOwnPositions = 4096,
    // Capture only, for the clipboard: on a protected sheet a cell whose
    // format hides its formula is copied with its value alone.  Undo
    // records and moves keep every formula.
    SnapHidesFormulas = 8192,
};
// What an edit of cell contents can change, and so what its undo keeps:
// the cells with their column runs, array formulas, merged areas,
// hyperlinks and row records.
constexpr u32 SnapCellUndo =
    SnapCells | SnapColumnRuns | SnapArrayFormulas | SnapMergedAreas | SnapHyperlinks | SnapRowRecords;
// The same with the validations and conditional formats over the cells.
constexpr u32 SnapRangeUndo = SnapCellUndo | SnapValidations | SnapCondFormats;
// Everything but the drawing objects: what clearing or pasting over a range
// changes.
constexpr u32 SnapAllButObjects = SnapRangeUndo | SnapComments;

// The copy of a sheet range kept by an undo record and the internal
// clipboard.  The editing layer captures and pastes it (editing/snapshot.h);
// every list owns its elements.
struct RangeSnapshot {
    i32 book;
    i32 sheet;
    Area area; // a visible-only capture: reduced by the hidden rows and columns
    u32 visibleOnly;
    CellArray cells; // sorted by row, then column
    ArrayFormulaArray arrayFormulas;
    DrawingObjectArray drawingObjects;
    i32 firstAddedObject; // entries from here on stand for objects an operation added
    ConnectorRuleArray connectorRules;
    DataValidationArray validations;
    AreaArray mergedAreas;
    RowInfoArray rowRecords;
    ColumnRunArray columnRuns;
    HyperlinkArray hyperlinks;
    CondFormatArray condFormats;
};
// Copies the parts selected by what of the range of sheet (book, sheet);
// 0 when memory ran out (what was copied stays).  Defined by the editing
// layer.
i32 CaptureRangeSnapshot(RangeSnapshot* snap, i32 book, i32 sheet, const Area* area, u32 visibleOnly, u32 what);
void ReleaseRangeSnapshot(RangeSnapshot* snap);

// A formula as it was before an insert or delete rewrote its references,
// so that the undo can put back what the rewrite could not invert (a
// reference turned into #REF!, an area cut short).  kind: a cell at (sheet,
// row, column), the defined name at index, or formula part of the drawing
// object at index of sheet (parts 0-2; 3 and up the series formulas of its
// chart, four per series; index -1 the chart of a chart sheet), or formula
// 1 or 2 (part 0 or 1) of the validation (row 0) or of rule column of the
// conditional format (row 1) at index of sheet.
enum : u32 { SavedCellFormula = 0, SavedNameFormula = 1, SavedObjectFormula = 2, SavedRuleFormula = 3 };
struct SavedFormula {
    u32 kind;
    i32 sheet;
    i32 row;
    i32 column;
    i32 index;
    i32 part;
    TokenArray tokens;
};
SavedFormula* NewSavedFormula();
void FreeSavedFormula(SavedFormula** slot);
GM_ARRAY_OF_RECORDS(SavedFormulaArray, SavedFormula)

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
    Chart* chart; // a whole chart record of a deleted chart sheet or a formatted chart, owned
    i32 nameIndex;
    u32 nameFlags;
    u16 nameShortWord;
    i32 nameScope;
    char16_t* nameText;
    TokenArray nameFormula;
    i32 rowsFlag;
    IntArray integers;
    i32 sheetPosition;
    SavedFormulaArray savedFormulas;
    // Every defined name of the workbook as it was, in order (a deleted
    // sheet takes its own names along and renumbers the others).
    DefinedNameArray names;
    // The names as the delete left them (namesLeftKept 1 when they were
    // copied): the undo tells by them which names were changed or made
    // since, and keeps those.
    DefinedNameArray namesLeft;
    i32 namesLeftKept;
    // A deleted sheet's own words that the view state does not hold: its
    // page setup, code name and tab colour, and its AutoFilter's mode and
    // columns.
    SheetPageSetup pageSetup;
    char16_t* codeName;
    u32 tabColour;
    u32 filterMode;
    AutoFilterColumnArray filterColumns;
};
UndoRecord* NewUndoRecord();
void FreeUndoRecord(UndoRecord** slot);
void ClearUndoRecord(UndoRecord* r);
// A deep copy of src into dst (cleared first); 0 and dst left empty when
// memory ran out.
i32 CopyUndoRecord(UndoRecord* dst, const UndoRecord* src);
GM_ARRAY_OF_RECORDS(UndoRecordArray, UndoRecord)

constexpr i32 UndoStackLimit = 16;
extern UndoRecordArray UndoStack;

// Undo codes.
enum : i32 {
    UndoCellEntry = 0,
    UndoClear = 1,
    UndoCut = 2,
    UndoPaste = 3,
    UndoReinsertRows = 4,
    UndoReinsertColumns = 5,
    UndoDeleteWorksheet = 6,
    UndoDeleteChartSheet = 7,
    UndoInsertCells = 8,
    UndoRemoveInsertedRows = 9,
    UndoRemoveInsertedColumns = 10,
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
    UndoStandardWidth = 23,
    UndoRenameSheet = 24,
    UndoGridlines = 25,
    UndoHeadings = 26,
    UndoZeroValues = 27,
    UndoZoom = 28,
    UndoProtectSheet = 29,
    UndoFreezePanes = 30,
    UndoUnfreezePanes = 31,
    UndoSort = 32,
    UndoDeleteMacroSheet = 33,
    UndoInsertOtherSheet = 34,
    UndoShowFormulas = 35,
    UndoDeleteCells = 36,
    UndoFillDown = 37,
    UndoFillRight = 38,
    UndoFillUp = 39,
    UndoFillLeft = 40,
    UndoDataSeries = 41,
    UndoReplace = 42,
    UndoCommentAdded = 43,
    UndoCommentText = 44,
    UndoHideSheet = 45,
    UndoUnhideSheet = 46,
    UndoDataValidation = 47,
    UndoCondFormat = 48,
    UndoGoalSeek = 49,
    UndoHyperlink = 50,
    UndoDragCells = 51,
    UndoObjectFormat = 52,
    UndoObjectsMoved = 53,
    UndoObjectsResized = 54,
    UndoObjectDrawn = 55,
    UndoObjectDeleted = 56,
    UndoMoveSheet = 57,
    UndoCopySheet = 58,
    UndoTextToColumns = 59,
    UndoPasteNames = 60,
    UndoPictureInserted = 61,
    UndoHideWorkbook = 62,
    UndoUnhideWorkbook = 63,
    UndoFillJustify = 64,
    UndoChartFormat = 65, // chart: the chart as it was; integers[0] the object's shape id
    UndoAutoFilter = 66,  // an AutoFilter column's conditions (integers, nameText) and the filter's rows
};

// Deletes record 0 when the stack is full.
void TrimUndoStack();
// Every pusher answers 1, or 0 when memory ran out: then nothing was
// pushed (a record half captured is freed, never left on the stack), the
// stack is as it was, and the allocator has shown its notice.  The caller
// then either refuses its change, or makes it without undo and calls
// ChangeMadeWithoutUndo.
// Pushes a record with the sheet's identity and view state.
i32 PushSheetUndo(i32 book, i32 sheet, i32 code);
i32 PushAreaUndoWithRows(i32 code, i32 book, i32 sheet, const Area* area);
i32 PushAreaUndoWithColumns(i32 code, i32 book, i32 sheet, const Area* area);
// PushSheetUndo and a capture of the area (defined by the editing layer).
i32 PushRangeUndo(i32 code, i32 book, i32 sheet, const Area* area, u32 what);
// The two halves of a push, for pushers that fill a record of their own:
// a record with the sheet's identity and view state, on no stack yet (null
// when memory ran out), and its push, which trims the stack and enables the
// Undo button (0 and the record freed when memory ran out).
UndoRecord* MakeSheetUndoRecord(i32 book, i32 sheet, i32 code);
i32 PushUndoRecord(UndoRecord* r);
// PushSheetUndo with a copy of the object as it is, in the snapshot's
// drawing-object list (a format, a callout's pointer, a deletion).
i32 PushObjectCopyUndo(i32 book, i32 sheet, i32 code, const DrawingObject* object);
// Takes the top record off and frees it, for a pusher whose change did not
// go ahead after all or whose own fields could not be added; disables the
// Undo button when the stack is then empty.  When that record's push took
// the oldest record off a full stack, the oldest goes back: a refused
// change never costs an older record.
void DropTopUndoRecord();
// The latest push is final: the record it took off the bottom of a full
// stack is freed (a record popped by Undo, a closed workbook).
void ForgetDisplacedUndoRecord();
// After a change made without its record because memory ran out for it:
// the older records no longer describe the sheets, so the stack is
// emptied, and the user is told the change cannot be undone.
inline constexpr const char16_t* UndoLostMessage =
    u"There is not enough memory to keep this change for Undo. The change has been made, but it cannot be undone.";
void ChangeMadeWithoutUndo();
// Keeps the formula of every defined name of the book (one saved formula
// per name, in order) in the record, for a change that may rewrite names
// its other parts do not give back (a moved block, a deleted sheet); 0 when
// memory ran out.
i32 KeepNameFormulas(UndoRecord* r, i32 book);
// Keeps a copy of every defined name of the book in the record's names,
// each with its generation; 0 when memory ran out.
i32 KeepWorkbookNames(UndoRecord* r, i32 book);
// Keeps the sheet's own words (page setup, code name, tab colour, the
// AutoFilter's mode and columns) in the record; 0 when memory ran out.
i32 KeepSheetWords(UndoRecord* r, const Sheet* s);
// Gives them to the sheet made again, in exchange for its own.
void RestoreSheetWords(UndoRecord* r, Sheet* s);
// Copies of every name of src into dst (emptied first), each with its
// generation; 0 (and dst empty) when memory ran out.
i32 CopyDefinedNames(DefinedNameArray* dst, const DefinedNameArray* src);
// Appends copies of the grid's row records of the area's rows; 0 when memory
// ran out.
i32 CopyRowRecordsInArea(RowInfoArray* out, const SheetGrid* g, const Area* area);
// Into the top record's snapshot.
i32 SnapshotRowRecords(i32 book, i32 sheet, const Area* area);
i32 SnapshotColumnRuns(i32 book, i32 sheet, const Area* area);
// Removes the records of a closed workbook and lowers the workbook indexes
// above it in the others.
void DropUndoRecordsOfBook(i32 closed);
// After a change of the workbook's sheet list that pushes no record of its
// own (a macro inserts, copies, deletes, moves or renames a sheet): the
// workbook's records name sheets, sheet positions and names by index and
// sheets by name as they were before the change, so none of them can be
// replayed safely any more; they go.  Other workbooks' records stay.
void DropUndoRecordsOfSheetList(i32 book);
// Frees every record (at exit).
void ClearUndoStack();
