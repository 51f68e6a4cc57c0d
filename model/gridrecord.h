// The SheetGrid record: the content of a worksheet or macro sheet (its
// cells, column runs, row records, view settings and per-sheet lists).
// What the lists hold, and how the grid's parts are kept, is stated in
// model/sheetgrid.h, which gives the functions over the grid; this header
// holds only the record.  The lists of other parts' records are lists of
// pointers, so those records are only declared here.
#pragma once

#include "foundation/arealist.h"
#include "foundation/records.h"
#include "model/cellrecord.h"
#include "model/columnruns.h"
#include "model/filterstate.h"
#include "model/formularecords.h"

// Records of other subsystems that a grid owns in its per-sheet lists.
struct DrawingObject;
struct DataValidation;
struct Hyperlink;
struct CondFormat;
struct ConnectorRule;
using DrawingObjectArray = GrowArray<DrawingObject*>;
using DataValidationArray = GrowArray<DataValidation*>;
using HyperlinkArray = GrowArray<Hyperlink*>;
using CondFormatArray = GrowArray<CondFormat*>;
using ConnectorRuleArray = GrowArray<ConnectorRule*>;

enum : u32 {
    GridShowFormulas = 1,
    GridShowGridlines = 2,
    GridShowHeaders = 4,
    GridFrozenPanes = 8,
    GridShowZeros = 16,
    GridUseBookColumnWidth = 64,
};

// The tip box of a validation's input message.
struct InputTip {
    u32 shown;
    RECT rect;
    u32 words[3];
};

struct SheetGrid {
    u32 options;
    i32 ownDefaultColumnWidth; // 1/256 of the digit width, when option 64 is clear
    i32 defaultRowHeight;      // twips
    u32 defaultRowCustomHeight;
    u32 rowsHiddenByDefault;
    CellArray cells;
    ColumnRunArray columnRuns;
    RowInfoArray rows;
    CellPos paneOrigins[2];
    Area visibleArea;
    CellPos activeCell;
    Area selection;
    ArrayFormulaArray arrayFormulas;
    u32 filterMode; // 0 none, 1 AutoFilter, 2 advanced filter
    AutoFilterColumnArray filterColumns;
    DrawingObjectArray drawingObjects;
    i32 selectedObject;   // -1 none
    u32 lastObjectNumber; // the last object id given out on the sheet
    DataValidationArray validations;
    u32 dropDownObject;
    u32 reservedDropDownId; // taken once for the list-validation arrow
    InputTip inputTip;
    AreaArray mergedAreas;
    HyperlinkArray hyperlinks;
    CondFormatArray condFormats;
    i32 drawingId;
    ConnectorRuleArray connectorRules;
    SortSpec sortRequest;
    // Set by the recalculation's look at every formula cell: the whole
    // recalculation takes this sheet's formula cells column by column
    // (each column from the top) instead of row by row.
    u8 calcByColumns;
    // Given afresh to every grid made or emptied: what a view remembers of
    // a grid by its address (a later grid may be made at the same address)
    // is known to be about this very grid.
    u64 serial;
};
