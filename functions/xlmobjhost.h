// What the macro commands on drawing objects, form controls, comments,
// pictures and charts need of the layers above the worksheet functions:
// the drawing layer's reading of an object's properties, the grid's
// creation, selection and layout of objects, the editing layer's comment
// and connector operations, picture insertion and the active chart.  The
// program fills the table at start-up (shell/xlmobjcommands.cpp), a test
// its own; until then every entry reports that it did nothing.
#pragma once

#include "foundation/area.h"
#include "foundation/richtext.h"
#include "model/drawingobject.h"

struct Chart;

// What the drawing layer reads from an object's type, preset and property
// list (palette indexes; widths in EMU; dash styles 1 to 8).
struct XlmObjectFacts {
    i32 canHaveText;
    i32 commentOrFilterArrow;
    i32 canMoveAndSize;
    i32 lineOrConnector;
    i32 hasLine;
    i32 lineColour;
    i32 lineWidth;
    i32 lineDash;
    i32 hasFill;
    i32 fillColour;
    i32 printable;
    i32 enabled;
};

// A point of a freeform in its own coordinate space.
struct XlmPoint {
    i32 x;
    i32 y;
};

struct XlmObjectTable {
    // The drawing layer.
    void (*DescribeObject)(const DrawingObject* obj, XlmObjectFacts* facts) =
        [](const DrawingObject*, XlmObjectFacts* facts) { *facts = XlmObjectFacts{}; };
    // The object's name, or its type word and number; a shared buffer the
    // caller copies before the next call.
    const char16_t* (*ObjectName)(const DrawingObject* obj) = [](const DrawingObject*) { return u""; };
    // The type word of an object type (0 to 30) in the interface language.
    const char16_t* (*ObjectTypeName)(i32 type) = [](i32) { return u""; };
    void (*SetObjectEnabled)(DrawingObject* obj, i32 enabled) = [](DrawingObject*, i32) {};
    void (*SetObjectPrintable)(DrawingObject* obj, i32 on) = [](DrawingObject*, i32) {};
    // The geometry right and bottom of a freeform from its vertex block.
    void (*SetFreeformExtent)(DrawingObject* obj, const u8* vertices) = [](DrawingObject*, const u8*) {};
    // The points the outline of a freeform passes through for a box of
    // w × h pixels, at most capacity of them written; their count.
    i32 (*FreeformPoints)(const DrawingObject* obj, i32 w, i32 h, XlmPoint* out,
                          i32 capacity) = [](const DrawingObject*, i32, i32, XlmPoint*, i32) { return 0; };
    // Format runs of a text whose characters [start, end) of oldLength were
    // replaced by inserted characters.
    void (*ShiftTextRuns)(TextRunArray* runs, i32 start, i32 end, i32 oldLength, i32 inserted) = [](TextRunArray*, i32,
                                                                                                    i32, i32, i32) {};
    // Evaluates formula slot 1 (linked cell) or 2 (input range) of the
    // object as a reference; 1 with its sheets and first area.
    i32 (*EvalObjectLink)(const DrawingObject* obj, i32 book, i32 sheet, i32 slot, SheetSpan* span,
                          Area* area) = [](const DrawingObject*, i32, i32, i32, SheetSpan*, Area*) { return 0; };
    // The pixel size of the object's text with its margins.
    void (*MeasureObjectText)(const DrawingObject* obj, i32* width, i32* height) = [](const DrawingObject*, i32* w,
                                                                                      i32* h) { *w = *h = 0; };

    // The grid.
    // A new object of the type with its defaults between the anchor
    // corners on the sheet, text its caption (null: the default one), added
    // and selected; null when it could not be made.
    DrawingObject* (*CreateObject)(i32 book, i32 sheet, i32 type, const AnchorCorner anchor[2], const char16_t* text) =
        [](i32, i32, i32, const AnchorCorner*, const char16_t*) -> DrawingObject* { return nullptr; };
    // Selects object index of the active sheet (-1: deselects).
    void (*SelectObject)(i32 index) = [](i32) {};
    // The control's state into the cell its link names.
    void (*WriteControlToLinkedCell)(i32 book, i32 sheet, i32 index) = [](i32, i32, i32) {};
    i32 (*ColumnWidthPixels)(i32 book, i32 sheet, i32 column) = [](i32, i32, i32) { return 0; };
    // Width of a column in EMU.
    i32 (*ColumnWidthEmu)(i32 book, i32 sheet, i32 column) = [](i32, i32, i32) { return 0; };
    // The text of a cell as the sheet shows it (heap, caller frees; null
    // without one).
    char16_t* (*CellDisplayText)(i32 book, i32 sheet, i32 row, i32 column) = [](i32, i32, i32, i32) -> char16_t* {
        return nullptr;
    };

    // Editing.
    // The connectors attached to object index routed again.
    void (*UpdateConnectors)(i32 book, i32 sheet, i32 index) = [](i32, i32, i32) {};
    // An undo step that restores the comments of the area.
    // 0 when memory ran out for the record: the comment is not changed.
    i32 (*PushCommentUndo)(i32 code, i32 book, i32 sheet, const Area* area) = [](i32, i32, i32, const Area*) {
        return 1;
    };
    // The comments of the area removed with an undo step; 1 when removed.
    i32 (*ClearCommentsWithUndo)(i32 book, i32 sheet, const Area* area) = [](i32, i32, const Area*) { return 0; };

    // Pictures.
    // A picture file inserted on the active sheet; 1 inserted.
    i32 (*InsertPictureFile)(i32 book, i32 sheet, const char16_t* path) = [](i32, i32, const char16_t*) { return 0; };
    // The Insert Picture command with its file dialog; 1 inserted.
    i32 (*InsertPictureWithDialog)() = [] { return 0; };
    // Whether the clipboard holds a bitmap; the picture store index (from
    // 1) of a new picture made from it, 0 when there is none.
    i32 (*ClipboardHasBitmap)() = [] { return 0; };
    i32 (*StoreClipboardPicture)(i32 book) = [](i32) { return 0; };

    // Charts.
    // The chart of the active chart sheet, or of the selected chart object.
    Chart* (*ActiveChart)() = []() -> Chart* { return nullptr; };
    void (*RepaintActiveChart)() = [] {};
    // The active chart as a bitmap on the clipboard; 1 placed.
    i32 (*CopyActiveChartPicture)() = [] { return 0; };
};

extern XlmObjectTable XlmObjects;
void InstallXlmObjectTable(const XlmObjectTable& table);
void ResetXlmObjectTable();
