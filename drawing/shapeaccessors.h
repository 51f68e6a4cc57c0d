// Typed views of a drawing object's OfficeArt properties (line, arrowheads,
// dash, fill), the tests that classify an object by type and preset, its
// enabled and printable flags, its default name and caption, the size of
// its text, its linked references and its position in points.
#pragma once

#include "model/drawingobject.h"
#include "foundation/area.h"
#include "foundation/colour.h"

// The automatic line colour is PaletteWindowText, the automatic fill colour
// PaletteWindowBackground.

i32 ShapeHasLine(const DrawingObject* obj);
i32 GetShapeLineColor(const DrawingObject* obj);
void SetShapeLineColor(DrawingObject* obj, i32 index);
// A line's width when the object gives none: 3/4 point.
constexpr i32 DefaultLineWidthEmu = 9525;
i32 GetShapeLineWidth(const DrawingObject* obj); // EMU
void SetShapeLineWidth(DrawingObject* obj, i32 emu);
i32 GetShapeStartArrow(const DrawingObject* obj);
void SetShapeStartArrow(DrawingObject* obj, i32 style);
i32 GetShapeEndArrow(const DrawingObject* obj);
void SetShapeEndArrow(DrawingObject* obj, i32 style);
// Dash styles as the interface numbers them: 1 solid, 2 square dots, 3
// round dots, 4 dash, 5 dash dot, 6 long dash dot dot, 7 long dash, 8 long
// dash dot.
i32 GetShapeLineDash(const DrawingObject* obj);
void SetShapeLineDash(DrawingObject* obj, i32 style);
// The stored colours (an RGB value, or 0x08000000 + a palette index), the
// automatic ones when the object gives none.
u32 GetShapeLineValue(const DrawingObject* obj);
u32 GetShapeFillValue(const DrawingObject* obj);
i32 ShapeHasFill(const DrawingObject* obj);
i32 GetShapeFillColor(const DrawingObject* obj);
void SetShapeFillColor(DrawingObject* obj, i32 index);
// The colour to paint: a stored value without flag bits is an RGB value
// (as other programs store every shape colour), one with them names the
// workbook's palette entry of its low byte; automatic for an index past
// the palette (the system colours).
struct Workbook;
COLORREF ShapeColourRgb(u32 stored, const Workbook* book, COLORREF automatic);
COLORREF GetShapeLineRgb(const DrawingObject* obj, const Workbook* book, COLORREF automatic);
COLORREF GetShapeFillRgb(const DrawingObject* obj, const Workbook* book, COLORREF automatic);

i32 IsLineOrConnector(const DrawingObject* obj);
i32 ShapeMayExtendBeyondBox(const DrawingObject* obj);
i32 ObjectTypeIsShapeLike(const DrawingObject* obj);
i32 ObjectCanHaveText(const DrawingObject* obj);
i32 ShapeTypeCanHaveText(const DrawingObject* obj);
i32 IsDrawnObjectType(const DrawingObject* obj);
// Painted on the sheet: a drawn type, or a comment box shown at all times,
// and not hidden.
i32 IsShownOnSheet(const DrawingObject* obj);
i32 IsCalloutShape(const DrawingObject* obj);
i32 CanMoveAndSizeWithCells(const DrawingObject* obj);
i32 IsCommentOrFilterArrow(const DrawingObject* obj);

void SetObjectEnabled(DrawingObject* obj, i32 enabled);
i32 IsObjectEnabled(const DrawingObject* obj);
i32 IsObjectDisabled(const DrawingObject* obj);
void SetObjectPrintable(DrawingObject* obj, i32 on);
i32 IsObjectPrintable(const DrawingObject* obj);

// The object's name, or its localised type word and number.  The text lives
// in one buffer shared by every call, valid until the next; callers copy it.
const char16_t* GetDrawingObjectName(const DrawingObject* obj);
// A null text gives buttons, check boxes, option buttons, labels and group
// boxes their default name as caption; other types keep their text.
void SetDefaultControlCaption(DrawingObject* obj, const char16_t* text);
// The pixel size of the object's text in the shared Tahoma 8 pt font,
// margins included; 0 by 0 without the grid view's text measuring.
void MeasureObjectText(const DrawingObject* obj, i32* width, i32* height);
// Evaluates formula slot 1 (cell link) or 2 (input range) as a reference.
i32 EvalObjectLinkRef(const DrawingObject* obj, i32 book, i32 sheet, i32 slot, SheetSpan* refs, Area* area);
double AnchorColumnToPoints(i32 book, i32 sheet, const DrawingObject* obj);
double AnchorRowToPoints(i32 book, i32 sheet, const DrawingObject* obj);
// Stores the extent of a vertex array (array form, 16-bit x and y) as the
// freeform's geoRight and geoBottom.
void SetFreeformExtent(DrawingObject* obj, const u8* vertices);

// The localised name tables: 31 object-type words and 204 preset names per
// interface language.
constexpr i32 ObjectTypeNameCount = 31;
constexpr i32 PresetShapeNameCount = 204;
const char16_t* ObjectTypeName(i32 language, i32 objectType);
const char16_t* PresetShapeName(i32 language, i32 presetType);
