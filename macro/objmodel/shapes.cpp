// Shapes from macros: the Shapes collection of a worksheet, one Shape per
// drawing object, its fill, line and colour formats, its connector state
// and its text frame.  Every member resolves its drawing object again, so
// a deleted object raises 91.
#include <string>

#include "drawing/connectionsites.h"
#include "drawing/connectors.h"
#include "editing/objectmoves.h"
#include "drawing/picture.h"
#include "drawing/pictureinsert.h"
#include "drawing/shapeaccessors.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/objmodel/objmodel.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/anchor.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/picture.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

// msoShape codes and the program's preset types.
struct ShapeCode {
    // The number a macro reads and writes as AutoShapeType. Codes with no row, such as 51 and 125,
    // are ignored by AutoShapeTypeLet.
    i32 code;
    // The value kept in DrawingObject::presetType. The table is searched in both directions: code
    // 2 is stored as preset 7, and preset 7 reads back as code 2, so a preset listed twice would
    // read back as the first row's code.
    i32 preset;
};
// clang-format off
constexpr ShapeCode kShapeCodes[] = {
    {1, 1}, {2, 7}, {3, 8}, {4, 4}, {5, 2}, {6, 10}, {7, 5}, {8, 6}, {9, 3}, {10, 9}, {11, 11}, {12, 56}, {13, 
    22}, {14, 16}, {15, 84}, {16, 65}, {17, 96}, {18, 23}, {19, 57}, {20, 95}, {21, 74}, {22, 73}, {23, 183}, 
    {24, 184}, {25, 19}, {26, 185}, {27, 186}, {28, 21}, {29, 85}, {30, 86}, {31, 87}, {32, 88}, {33, 13}, {34, 
    66}, {35, 68}, {36, 67}, {37, 69}, {38, 70}, {39, 76}, {40, 182}, {41, 91}, {42, 101}, {43, 89}, {44, 90}, 
    {45, 102}, {46, 103}, {47, 104}, {48, 105}, {49, 93}, {50, 94}, {52, 55}, {53, 78}, {54, 77}, {55, 79}, {56, 
    80}, {57, 81}, {58, 82}, {59, 83}, {60, 99}, {61, 109}, {62, 176}, {63, 110}, {64, 111}, {65, 112}, {66, 
    113}, {67, 114}, {68, 115}, {69, 116}, {70, 117}, {71, 118}, {72, 119}, {73, 120}, {74, 177}, {75, 121}, {76, 
    122}, {77, 123}, {78, 124}, {79, 125}, {80, 126}, {81, 127}, {82, 128}, {83, 130}, {84, 135}, {85, 131}, {86, 
    132}, {87, 133}, {88, 134}, {89, 71}, {90, 72}, {91, 187}, {92, 12}, {93, 58}, {94, 59}, {95, 92}, {96, 60}, 
    {97, 54}, {98, 53}, {99, 108}, {100, 107}, {101, 97}, {102, 98}, {103, 64}, {104, 188}, {105, 61}, {106, 62}, 
    {107, 63}, {108, 106}, {109, 180}, {110, 47}, {111, 48}, {112, 49}, {113, 179}, {114, 44}, {115, 45}, {116, 
    46}, {117, 178}, {118, 41}, {119, 42}, {120, 43}, {121, 181}, {122, 50}, {123, 51}, {124, 52}, {126, 190}, 
    {127, 191}, {128, 192}, {129, 194}, {130, 193}, {131, 196}, {132, 195}, {133, 197}, {134, 198}, {135, 199}, 
    {136, 200}, {137, 17}, {138, 0}, {139, 129}, {158, 75}
};
// clang-format on

void MarkObjectChanged(const RangeTarget& t) {
    // Runs after a change to a drawing object has been made. The workbook is marked in every case,
    // but the screen is refreshed only when the changed sheet is the active target.
    MarkWorkbookChanged(t.book);
    if (IsActiveTarget(t)) Host.RefreshDrawingObjects();
}

// Objects the Shapes collection lists: types 0 to 19 and 30, and drop-downs
// that are no cell buttons.
i32 IsShapeItem(const DrawingObject* obj) {
    const i32 type = obj->objectType;
    return (type >= 0 && type <= 19) || type == ObjShape || (type == 20 && obj->placement != 1);
}

// ---- Shapes ------------------------------------------------------------------------------

using ShapesCall = SheetCollectionCall;

// Common start of the Shapes members. Success guarantees that the sheet has a grid, so callers can
// use the result of SheetGridOf without testing it. Argument counts include the collection itself
// in slot 0, so a member with five arguments asks for 6.
i32 BeginShapes(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ShapesCall* call) {
    if (!BeginSheetCollection(c, minimum, maximum, names, call)) return 0;
    if (SheetGridOf(call->t.sheet) == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return 0;
    }
    return 1;
}

// Stops at the first value that does not convert, leaving the rest of out unset, so callers must
// return on 0 and not read the array. They pass a pointer past the leading slots, for example args
// + 2 to skip the collection and the type.
i32 Numbers(MacroContext* c, const MacroToken* handles, i32 n, double* out) {
    for (i32 i = 0; i < n; ++i)
        if (!MacroValueToDouble(c, handles[i], &out[i])) return 0;
    return 1;
}

// Appends a new object and pushes its Shape; the grid owns it from then on.
void AddAndPush(MacroContext* c, const RangeTarget& t, DrawingObject* obj) {
    // The return value is the object's position in the sheet's drawing list, or negative on
    // failure. The Shape is pushed from that position in the grid's list, so the macro refers to
    // the entry the sheet really holds.
    const i32 at = AddDrawingObject(t.bookIndex, t.sheetIndex, obj, 1);
    if (at < 0) {
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    MarkObjectChanged(t);
    PushShape(c, MacroClassShape, MacroClassShape, t.book, t.sheet, SheetGridOf(t.sheet)->drawingObjects.data[at]);
}

// Gives the fields that shapes, lines, connectors and labels start with; position, preset and ids
// are left to the caller. Alignment 1 and 0 are left and top in the kHorizontal and kVertical
// tables. A null result means out of memory, and the callers raise that error.
DrawingObject* NewShapeObject(i32 type) {
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return nullptr;
    obj->objectType = type;
    obj->shapeFlags = NewShapeFlags;
    obj->objectFlags = NewObjectFlags;
    obj->textAlignH = 1;
    obj->textAlignV = 0;
    return obj;
}

// The anchor of a segment, its flips and its corners in order.
void PlaceSegment(const RangeTarget& t, DrawingObject* obj, const double* g) {
    // g holds two points, not a position and a size. Each point is turned into an anchor corner by
    // placing the object there with zero width and height, and reading back anchor[0].
    PlaceDrawingObject(t, obj, g[0], g[1], 0, 0);
    // The first corner has to be copied out here, because placing the object at the second point
    // overwrites anchor[0].
    AnchorCorner begin = obj->anchor[0];
    PlaceDrawingObject(t, obj, g[2], g[3], 0, 0);
    obj->anchor[1] = obj->anchor[0];
    obj->anchor[0] = begin;
    // The flips must be taken while the corners are still in drawing order. A line from (100, 50)
    // to (20, 80) runs from right to left; once NormalizeObjectAnchor has put the corners in
    // order, only the flip flags still record that. The rectangle is laid out last, from the final
    // anchor.
    obj->shapeFlags |= GetAnchorFlipFlags(obj->anchor, 0);
    NormalizeObjectAnchor(obj->anchor);
    Host.LayoutObjectRect(t.bookIndex, t.sheetIndex, obj);
}

const char16_t* const kAddShapeNames[] = {nullptr, u"Type", u"Left", u"Top", u"Width", u"Height"};

void ShapesAddShape(MacroContext* c) {
    ShapesCall call;
    if (!BeginShapes(c, 6, 6, kAddShapeNames, &call)) return;
    i32 type = 0;
    double g[4];
    // The arguments are converted before anything is allocated, so a bad value can return at once
    // with nothing to free. The other Add members that build an object keep the same order.
    if (!ArgInt(c, call.args[1], &type) || !Numbers(c, call.args + 2, 4, g)) return;
    DrawingObject* obj = NewShapeObject(ObjShape);
    if (obj == nullptr) return RaiseError(c, ErrOutOfMemory);
    obj->presetType = type;
    PlaceDrawingObject(call.t, obj, g[0], g[1], g[2], g[3]);
    AddAndPush(c, call.t, obj);
}

const char16_t* const kAddLineNames[] = {nullptr, u"BeginX", u"BeginY", u"EndX", u"EndY"};

void ShapesAddLine(MacroContext* c) {
    ShapesCall call;
    double g[4];
    if (!BeginShapes(c, 5, 5, kAddLineNames, &call) || !Numbers(c, call.args + 1, 4, g)) return;
    DrawingObject* obj = NewShapeObject(ObjLine);
    if (obj == nullptr) return RaiseError(c, ErrOutOfMemory);
    // A line is described by its two end points, so it goes through PlaceSegment, which keeps its
    // direction, and not through a plain placement by left, top, width and height.
    PlaceSegment(call.t, obj, g);
    AddAndPush(c, call.t, obj);
}

const char16_t* const kAddConnectorNames[] = {nullptr, u"Type", u"BeginX", u"BeginY", u"EndX", u"EndY"};

void ShapesAddConnector(MacroContext* c) {
    ShapesCall call;
    if (!BeginShapes(c, 6, 6, kAddConnectorNames, &call)) return;
    i32 type = 0;
    double g[4];
    if (!ArgInt(c, call.args[1], &type) || !Numbers(c, call.args + 2, 4, g)) return;
    // One preset for each connector type from 1 to 3. They lie in the range 32 to 40, which
    // ShapeConnectorFormat and AutoShapeTypeGet use to recognise a connector. The type is checked
    // before it is used as an index.
    static constexpr i32 presets[3] = {32, 34, 38};
    if (type < 1 || type > 3) return RaiseError(c, ErrInvalidCall);
    SheetGrid* grid = SheetGridOf(call.t.sheet);
    DrawingObject* obj = NewShapeObject(ObjShape);
    // The rule is only requested when the object exists, so the single test on rule covers failure
    // of either allocation.
    ConnectorRule* rule = obj != nullptr ? NewConnectorRule() : nullptr;
    if (rule == nullptr) {
        FreeDrawingObject(&obj);
        return RaiseError(c, ErrOutOfMemory);
    }
    obj->presetType = presets[type - 1];
    PlaceSegment(call.t, obj, g);
    // The sheet's drawing id is part of the shape id, so it must be settled before the shape id is
    // computed. The ids are assigned here, before the object joins the sheet, because the rule
    // below refers to the connector by its shape id.
    EnsureSheetDrawingId(call.t.bookIndex, grid);
    obj->objectId = i32(++grid->lastObjectNumber);
    // Each drawing has a block of 1024 ids: object 5 of drawing 2 gets 5 + 2 * 1024 = 2053.
    obj->shapeId = u32(obj->objectId) + u32(grid->drawingId) * 1024;
    obj->shapeFlags |= ShapeConnector;
    // The style is stored from zero, so type 2 is written as 1. ConnectorTypeGet adds the one
    // back.
    SetShapeProp(obj, PropConnectorStyle, u32(type - 1));
    // On success the grid owns the rule. If the append fails, neither the rule nor the object
    // belongs to the sheet yet, so both are freed here.
    if (!GrowArrayAppend(&grid->connectorRules, rule)) {
        FreeConnectorRule(&rule);
        FreeDrawingObject(&obj);
        return RaiseError(c, ErrOutOfMemory);
    }
    // The count already includes the rule just appended, so the first rule of a sheet gets 2 * (1
    // + 1) = 4 and the second gets 6.
    rule->ruleId = u32(2 * (grid->connectorRules.count + 1));
    rule->connectorShape = obj->shapeId;
    // A site of -1 marks a free end. A new connector joins nothing, and
    // ConnectorBeginConnectionSite and ConnectorEndConnectionSite report 0 for it until Connect
    // stores a site.
    rule->beginSite = rule->endSite = -1;
    AddAndPush(c, call.t, obj);
}

const char16_t* const kAddLabelNames[] = {nullptr, u"Orientation", u"Left", u"Top", u"Width", u"Height"};

void ShapesAddLabel(MacroContext* c) {
    ShapesCall call;
    if (!BeginShapes(c, 6, 6, kAddLabelNames, &call)) return;
    i32 orientation = 0;
    double g[4];
    if (!ArgInt(c, call.args[1], &orientation) || !Numbers(c, call.args + 2, 4, g)) return;
    if (orientation != -2 && (orientation < 1 || orientation > 6)) return RaiseError(c, ErrInvalidCall);
    DrawingObject* obj = NewShapeObject(ObjLabel);
    if (obj == nullptr) return RaiseError(c, ErrOutOfMemory);
    // Replaces the general object flags that NewShapeObject set: a label is given just the locked
    // and printable ones.
    obj->objectFlags = ObjectLocked | ObjectPrintable;
    obj->fontIndex = GetTahomaFontIndex();
    PlaceDrawingObject(call.t, obj, g[0], g[1], g[2], g[3]);
    static constexpr u32 props[][2] = {{127, 0x01000100}, {128, 0x01DA7140}, {133, 1},
                                       {191, 0x001A0008}, {385, 0x08000041}, {447, 0x00110000},
                                       {448, 0x08000040}, {511, 0x00080000}, {959, 0x00080000}};
    // The label's starting properties are written as pairs of property id and value while the
    // object is still outside the sheet, so it is complete when AddAndPush shows it.
    for (const auto& p : props) SetShapeProp(obj, p[0], p[1]);
    AddAndPush(c, call.t, obj);
}

// xlButtonControl (0) to xlSpinner (9) as object types.
constexpr i32 kFormControlTypes[10] = {7, 11, 20, 6, 19, 14, 18, 12, 17, 16};

// A form control with its type's defaults, made as the drawing tools make it.
void ShapesAddFormControl(MacroContext* c) {
    ShapesCall call;
    if (!BeginShapes(c, 6, 6, kAddShapeNames, &call)) return;
    i32 type = 0;
    if (!ArgInt(c, call.args[1], &type)) return;
    // The type indexes kFormControlTypes, so it must be within 0 to 9. Type 2, for instance,
    // selects object type 20, the drop-down.
    if (type < 0 || type > 9) return RaiseError(c, ErrInvalidCall);
    double g[4];
    if (!Numbers(c, call.args + 2, 4, g)) return;
    if (ObjectFlows.CreateDrawingObject == nullptr) return RaiseError(c, ErrInvalidCall);
    // The scratch object exists just to turn the four measurements into two anchor corners. The
    // corners are copied out before it is freed, and it does not join the sheet.
    DrawingObject* scratch = NewDrawingObject();
    if (scratch == nullptr) return RaiseError(c, ErrOutOfMemory);
    PlaceDrawingObject(call.t, scratch, g[0], g[1], g[2], g[3]);
    const AnchorCorner anchor[2] = {scratch->anchor[0], scratch->anchor[1]};
    FreeDrawingObject(&scratch);
    DrawingObject* obj =
        ObjectFlows.CreateDrawingObject(call.t.bookIndex, call.t.sheetIndex, kFormControlTypes[type], anchor);
    // The flow is told the workbook and sheet and returns the control it made there, so the object
    // is pushed directly and is not passed to AddDrawingObject as the other shapes are.
    if (obj == nullptr) return RaiseError(c, ErrOutOfMemory);
    MarkObjectChanged(call.t);
    PushShape(c, MacroClassShape, MacroClassShape, call.t.book, call.t.sheet, obj);
}

const char16_t* const kAddPictureNames[] = {nullptr, u"FileName", u"LinkToFile", u"SaveWithDocument",
                                            u"Left", u"Top",      u"Width",      u"Height"};

// The picture goes into the workbook's store (once) and a picture object
// shows it at (Left, Top), its own size for a Width or Height of -1.  The
// file is read through the platform's file layer like every other path.
void ShapesAddPicture(MacroContext* c) {
    ShapesCall call;
    if (!BeginShapes(c, 8, 8, kAddPictureNames, &call)) return;
    SheetGrid* grid = SheetGridOf(call.t.sheet);
    char16_t* path = nullptr;
    i32 link = 0, save = 0;
    double g[4];
    if (grid == nullptr) return RaiseError(c, ErrTypeMismatch);
    if (!MacroValueToPath(c, call.args[1], &path)) return;
    // From here on path may hold a block, so a failing argument has to free it before returning.
    // The success path frees it right after the file has been read.
    if (!ArgBool(c, call.args[2], &link) || !ArgBool(c, call.args[3], &save) || !Numbers(c, call.args + 4, 4, g)) {
        FreeBlock(&path);
        return;
    }
    Picture* picture = ReadPictureFile(path != nullptr ? path : u"");
    FreeBlock(&path);
    if (picture == nullptr) return RaiseError(c, ErrInvalidCall);
    i32 ownWidth = 0, ownHeight = 0;
    GetPictureSize(picture, &ownWidth, &ownHeight);
    // The height can come back negative. Its magnitude is what the placement below needs, since a
    // negative distance would move the lower corner upwards.
    if (ownHeight < 0) ownHeight = -ownHeight;
    PictureArray* store = &call.t.book->pictures;
    i32 index = -1;
    // Pictures are compared by digest, and the loop stops at the first match because index is then
    // no longer negative. Inserting the same image twice therefore gives two objects that share
    // one stored picture.
    for (i32 i = 0; i < store->count && index < 0; ++i)
        if (PictureDigestsEqual(store->data[i]->digest, picture->digest)) index = i;
    if (index >= 0) {
        // The store already holds this image, so the copy just read is freed and the object will
        // point at the existing entry. In the other case the store takes over the new picture.
        FreePicture(&picture);
    } else if (GrowArrayAppend(store, picture)) {
        index = store->count - 1;
    } else {
        FreePicture(&picture);
        return RaiseError(c, ErrOutOfMemory);
    }
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return RaiseError(c, ErrOutOfMemory);
    obj->objectId = NextObjectNumber(grid);
    // This must come before ShapeIdFor, which builds the shape id from the sheet's drawing id and
    // the object number.
    EnsureSheetDrawingId(call.t.bookIndex, grid);
    obj->shapeId = ShapeIdFor(grid->drawingId, obj->objectId);
    obj->shapeFlags = NewShapeFlags;
    obj->objectType = ObjPicture;
    obj->placement = PlaceMoveOnly;
    obj->objectFlags = NewObjectFlags;
    // The object refers to its picture by a number that starts at 1, so store entry 0 is written
    // as 1.
    SetPictureIndex(obj, index + 1);
    // Both branches give pixels: the picture's own size is used as reported, and a size from the
    // macro is converted from points. Width and height are decided separately, so a macro can fix
    // one and pass -1 for the other.
    const i32 width = g[2] == -1 ? ownWidth : PointsToPixelsX(g[2]);
    const i32 height = g[3] == -1 ? ownHeight : PointsToPixelsY(g[3]);
    PlaceDrawingObject(call.t, obj, g[0], g[1], 0, 0);
    // The lower right corner starts as a copy of the upper left one and is then moved by the pixel
    // size across the sheet's columns and rows. The object was placed with zero size above because
    // the final size is known in pixels, not in points.
    obj->anchor[1] = obj->anchor[0];
    Host.ScrollColumnPos(call.t.bookIndex, call.t.sheetIndex, &obj->anchor[1].column, width);
    Host.ScrollRowPos(call.t.bookIndex, call.t.sheetIndex, &obj->anchor[1].row, height);
    if (AddDrawingObject(call.t.bookIndex, call.t.sheetIndex, obj, 1) < 0) return RaiseError(c, ErrOutOfMemory);
    MarkObjectChanged(call.t);
}

void ShapesCount(MacroContext* c) {
    ShapesCall call;
    if (BeginShapes(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.count);
}

// Fits PushShape to the callback form that the item lookup, the item routine and the collection
// builder take, so the three hand out the same kind of Shape.
void PushShapeOf(MacroContext* c, const RangeTarget& t, DrawingObject* obj) {
    PushShape(c, MacroClassShape, MacroClassShape, t.book, t.sheet, obj);
}

void ShapesItem(MacroContext* c) {
    ShapesCall call;
    if (BeginShapes(c, 2, 2, kIndexNames, &call))
        PushDrawingItem(c, call.t, call.items, call.count, call.args[1], PushShapeOf);
}

void ShapesParent(MacroContext* c) {
    ShapesCall call;
    if (BeginShapes(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

// Installed in the model's items table for the Shapes class. It receives the collection's items
// ready-made, while ShapesItem gathers them through BeginShapes; both end in PushShapeOf.
void ShapesItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    DrawingItemRoutine(c, items, count, argument, PushShapeOf);
}

// ---- Shape -------------------------------------------------------------------------------

using ShapeCall = DrawingObjectCall;
// ResolveObject starts from a variable that is already at hand, as in the property accessors.
// BeginShape also fetches and checks the member's arguments, so it suits the member routines.
constexpr auto ResolveObject = ResolveDrawingObjectCall;
constexpr auto BeginShape = BeginDrawingObjectCall;

// A Shape-payload object of another kind, checked against the kinds of its
// class (13 for any other).
i32 BeginKind(MacroContext* c, ShapeCall* call, const MacroToken* kinds, i32 n) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    bool known = false;
    // A null self skips the loop and is not reported as a type mismatch; it goes on to
    // ResolveObject. With a self present, its current type must be one of the n kinds listed.
    for (i32 i = 0; call->self != nullptr && i < n; ++i) known = known || call->self->currentType == kinds[i];
    if (call->self != nullptr && !known) {
        RaiseError(c, ErrTypeMismatch);
        return 0;
    }
    return ResolveObject(c, call->self, call);
}

// Pushes a reference to the property, not its value. Reading or assigning it later goes through
// the accessors that InstallShapeClasses registers for the same kind, so a new kind needs both.
// For simple values the declared type equals the kind; Fill and Line declare a format class, so
// that members can be called on the result.
void PushShapeKind(MacroContext* c, MacroToken declared, MacroToken kind) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call)) PushShapeProperty(c, call.self, declared, kind);
}
void ShapeAutoShapeType(MacroContext* c) { PushShapeKind(c, KindShapeAutoShapeType, KindShapeAutoShapeType); }
void ShapeHeight(MacroContext* c) { PushShapeKind(c, KindShapeHeight, KindShapeHeight); }
void ShapeLeft(MacroContext* c) { PushShapeKind(c, KindShapeLeft, KindShapeLeft); }
void ShapeName(MacroContext* c) { PushShapeKind(c, KindShapeName, KindShapeName); }
void ShapePlacement(MacroContext* c) { PushShapeKind(c, KindShapePlacement, KindShapePlacement); }
void ShapeTop(MacroContext* c) { PushShapeKind(c, KindShapeTop, KindShapeTop); }
void ShapeVisible(MacroContext* c) { PushShapeKind(c, KindShapeVisible, KindShapeVisible); }
void ShapeWidth(MacroContext* c) { PushShapeKind(c, KindShapeWidth, KindShapeWidth); }
void ShapeFill(MacroContext* c) { PushShapeKind(c, MacroClassFillFormat, KindShapeFill); }
void ShapeLine(MacroContext* c) { PushShapeKind(c, MacroClassLineFormat, KindShapeLine); }

void ShapeDelete(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    DeleteDrawingObjectAt(g, call.index);
    if (g->selectedObject == call.index) g->selectedObject = -1;
    MarkObjectChanged(call.t);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void ShapeParent(MacroContext* c) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

void ShapeConnectorMember(MacroContext* c) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call))
        PushBoolean(c, MacroTypeBoolean, (call.obj->shapeFlags & ShapeConnector) != 0);
}

void ShapeHasChart(MacroContext* c) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call)) PushBoolean(c, MacroTypeBoolean, call.obj->objectType == 5);
}

void ShapeChart(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    // Object type 5 is the chart object, the same test ShapeHasChart makes. A macro can therefore
    // ask HasChart first and avoid this error.
    if (call.obj->objectType != 5) return RaiseError(c, ErrTypeMismatch);
    PushChart(c, MacroClassChart, MacroClassChart, call.t.book, call.t.sheet, call.obj);
}

void ShapeZOrderPosition(MacroContext* c) {
    ShapeCall call;
    // The position is the object's place in the sheet's whole drawing list, counted from 1.
    // Objects that the Shapes collection leaves out still take up positions, so this can differ
    // from the index used with Item.
    if (BeginShape(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.index + 1);
}

void ShapeFlip(MacroContext* c, u32 flag) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call)) PushBoolean(c, MacroTypeBoolean, (call.obj->shapeFlags & flag) != 0);
}
void ShapeHorizontalFlip(MacroContext* c) { ShapeFlip(c, ShapeFlipH); }
void ShapeVerticalFlip(MacroContext* c) { ShapeFlip(c, ShapeFlipV); }

// Corner 0 is the upper left and 1 the lower right. Only the row and column of the anchor are used
// and the offset inside the cell is dropped, so a shape that starts halfway into a cell still
// reports that cell.
void ShapeCorner(MacroContext* c, i32 which) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    const AnchorCorner& a = call.obj->anchor[which];
    const Area cell{a.row.index, a.row.index, a.column.index, a.column.index};
    if (CheckAreaInSheet(c, cell)) PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &cell);
}
void ShapeTopLeftCell(MacroContext* c) { ShapeCorner(c, 0); }
void ShapeBottomRightCell(MacroContext* c) { ShapeCorner(c, 1); }

const char16_t* const kIncrementNames[] = {nullptr, u"Increment"};

// One routine serves both directions: 0 moves the shape horizontally and 1 vertically. The amount
// is added to the present position, so a negative number moves it left or up.
void ShapeIncrement(MacroContext* c, i32 which) {
    ShapeCall call;
    if (!BeginShape(c, 2, 2, kIncrementNames, &call)) return;
    double by = 0;
    if (!MacroValueToDouble(c, call.args[1], &by)) return;
    MoveDrawingObjectBy(call.t, call.obj, which, by);
}
void ShapeIncrementLeft(MacroContext* c) { ShapeIncrement(c, 0); }
void ShapeIncrementTop(MacroContext* c) { ShapeIncrement(c, 1); }

void ShapeSelect(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    // The selection is kept as an index into the drawing list. Selecting does not change the
    // document, so the screen is refreshed directly and the workbook is not marked as changed.
    SheetGridOf(call.t.sheet)->selectedObject = call.index;
    if (IsActiveTarget(call.t)) Host.RefreshDrawingObjects();
}

const char16_t* const kFlipNames[] = {nullptr, u"FlipCmd"};

void ShapeFlipMember(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 2, 2, kFlipNames, &call)) return;
    i32 cmd = 0;
    if (!ArgInt(c, call.args[1], &cmd)) return;
    if (cmd != 0 && cmd != 1) return RaiseError(c, ErrInvalidCall);
    // The exclusive or toggles the flag, so the same flip done twice restores the shape. Command 0
    // flips horizontally and 1 vertically.
    call.obj->shapeFlags ^= cmd == 0 ? 0x40u : 0x80u;
    MarkObjectChanged(call.t);
}

const char16_t* const kZOrderNames[] = {nullptr, u"ZOrderCmd"};

void ShapeZOrder(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 2, 2, kZOrderNames, &call)) return;
    i32 cmd = 0;
    if (!ArgInt(c, call.args[1], &cmd)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    const i32 n = g->drawingObjects.count, i = call.index;
    // The drawing list is in stacking order with the front object last. With five objects and the
    // shape at index 2, command 0 moves it to 4, 1 to 0, 2 to 3 and 3 to 1. Steps stop at the ends
    // of the list.
    i32 to = i;
    switch (cmd) {
        case 0: to = n - 1; break;
        case 1: to = 0; break;
        case 2: to = i < n - 1 ? i + 1 : i; break;
        case 3: to = i > 0 ? i - 1 : i; break;
        default: return RaiseError(c, ErrInvalidCall);
    }
    // A shape already in the requested place returns here, so the workbook is not marked as
    // changed.
    if (to == i) return;
    // Removing first makes the target the final index in both directions. Moving 2 to 4 in a list
    // of five leaves four objects after the removal, and inserting at 4 puts the shape at the end.
    DrawingObject* moved = GrowArrayRemoveAt(&g->drawingObjects, i);
    GrowArrayInsert(&g->drawingObjects, to, moved);
    MarkObjectChanged(call.t);
}

void ShapeDuplicate(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    DrawingObject* copy = NewDrawingObject();
    if (copy == nullptr) return RaiseError(c, ErrOutOfMemory);
    CopyDrawingObject(copy, call.obj);
    // The copy must not keep the ids of its source. Connector rules find shapes by shape id, and
    // ObjectByShapeId returns the first match, so two objects with one id could not be told apart.
    copy->objectId = 0;
    copy->shapeId = 0;
    // The rectangle is saved before the copy joins the sheet and written back afterwards, so the
    // duplicate keeps the source's rectangle whatever the add does to it.
    const RECT rect = copy->rect;
    const i32 at = AddDrawingObject(call.t.bookIndex, call.t.sheetIndex, copy, 0);
    if (at < 0) return RaiseError(c, ErrOutOfMemory);
    DrawingObject* added = SheetGridOf(call.t.sheet)->drawingObjects.data[at];
    added->rect = rect;
    MarkObjectChanged(call.t);
    PushShape(c, MacroClassShape, MacroClassShape, call.t.book, call.t.sheet, added);
}

void ShapeFormControlType(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    // The reverse of kFormControlTypes, as pairs of object type and macro code: adding control 2
    // makes object type 20, and type 20 reads back as 2. The two tables have to be changed
    // together.
    static constexpr i32 codes[][2] = {{6, 3},  {7, 0},  {11, 1}, {12, 7}, {14, 5},
                                       {16, 9}, {17, 8}, {18, 6}, {19, 4}, {20, 2}};
    for (const auto& row : codes)
        if (row[0] == call.obj->objectType) return PushLong(c, MacroTypeLong, MacroTypeLong, row[1]), void();
    // Reached when the object's type has no row in the table, which means the shape is no form
    // control.
    RaiseError(c, ErrInvalidCall);
}

void ShapeConnectorFormat(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    // A connector is recognised by its object type and its preset, not by its connector flag.
    // Passing this test does not promise a connector rule; the members that need one check for it
    // in BeginConnector.
    if (call.obj->objectType != ObjShape || call.obj->presetType < 32 || call.obj->presetType > 40)
        return RaiseError(c, ErrInvalidCall);
    PushConnectorFormat(c, MacroClassConnectorFormat, MacroClassConnectorFormat, call.t.book, call.t.sheet, call.obj);
}

void ShapeTextFrame(MacroContext* c) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call))
        PushTextFrame(c, MacroClassTextFrame, MacroClassTextFrame, call.t.book, call.t.sheet, call.obj);
}

// Property accessors of Shape.
i32 AutoShapeTypeGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call) || call.obj->objectType != ObjShape) return 0;
    // Connectors are answered before the table search, since no row of kShapeCodes has a preset
    // from 32 to 40 and they would otherwise read as 0. Zero is also the answer for objects that
    // are not drawn shapes.
    if (call.obj->presetType >= 32 && call.obj->presetType <= 40) return -2;
    for (const ShapeCode& s : kShapeCodes)
        if (s.preset == call.obj->presetType) return s.code;
    return 0;
}

void AutoShapeTypeLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call) || call.obj->objectType != ObjShape) return;
    // A code without a row ends the loop and changes nothing, with no error. Assigning the type
    // the shape already has also leaves the workbook unmarked.
    for (const ShapeCode& s : kShapeCodes)
        if (s.code == value) {
            if (call.obj->presetType != s.preset) {
                call.obj->presetType = s.preset;
                MarkObjectChanged(call.t);
            }
            return;
        }
}

// ---- FillFormat, LineFormat and ColorFormat (of a shape) ---------------------------------------

constexpr MacroToken kFillKinds[] = {KindShapeFill, KindSeriesFormatFill};
// The chart series kind is listed next to the shape kind so that BeginKind lets it through.
// ShapeParentOnly then answers it with its own error; without the entry it would be a type
// mismatch.
constexpr MacroToken kLineKinds[] = {KindShapeLine, KindSeriesFormatLine};
constexpr MacroToken kColorKinds[] = {KindShapeFillForeColor, KindShapeLineForeColor, KindSeriesFormatFillForeColor,
                                      KindSeriesFormatLineForeColor};

// The series parents are not built here: a chart series' formats answer
// error 5.
i32 ShapeParentOnly(MacroContext* c, const ShapeCall& call) {
    const MacroToken t = call.self->currentType;
    if (t == KindSeriesFormatFill || t == KindSeriesFormatLine || t == KindSeriesFormatFillForeColor ||
        t == KindSeriesFormatLineForeColor) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    return 1;
}

void FillForeColor(MacroContext* c) {
    // The chart series handler gets the first chance at the call. A nonzero answer ends the member
    // here, before BeginKind fetches the arguments for the shape case. The other format members
    // begin in the same way.
    if (RunSeriesFormatMember(c, SfFillForeColor)) return;
    ShapeCall call;
    if (BeginKind(c, &call, kFillKinds, 2) && ShapeParentOnly(c, call))
        PushShapeProperty(c, call.self, MacroClassColorFormat, KindShapeFillForeColor);
}

// Fill and line formats carry the drawing object they came from, so their parent is pushed as a
// Shape of that same object. The kinds decide which of the two formats the caller accepts.
void FormatParent(MacroContext* c, const MacroToken* kinds, i32 n) {
    ShapeCall call;
    if (BeginKind(c, &call, kinds, n) && ShapeParentOnly(c, call))
        PushShape(c, MacroClassShape, MacroClassShape, call.t.book, call.t.sheet, call.obj);
}
void FillParent(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfFormatParent)) return;
    FormatParent(c, kFillKinds, 2);
}
void LineParent(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfFormatParent)) return;
    FormatParent(c, kLineKinds, 2);
}

// The property is declared as its own kind, so the value is read and written by the accessor
// registered for that kind.
void PushLineKind(MacroContext* c, MacroToken kind) {
    ShapeCall call;
    if (BeginKind(c, &call, kLineKinds, 2) && ShapeParentOnly(c, call)) PushShapeProperty(c, call.self, kind, kind);
}
void LineBeginArrowheadStyle(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfBeginArrowheadStyle)) return;
    PushLineKind(c, KindShapeLineBeginArrowheadStyle);
}
void LineDashStyle(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfDashStyle)) return;
    PushLineKind(c, KindShapeLineDashStyle);
}
void LineEndArrowheadStyle(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfEndArrowheadStyle)) return;
    PushLineKind(c, KindShapeLineEndArrowheadStyle);
}
void LineStyle(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfStyle)) return;
    PushLineKind(c, KindShapeLineStyle);
}
void LineVisible(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfVisible)) return;
    PushLineKind(c, KindShapeLineVisible);
}
void LineWeight(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfWeight)) return;
    PushLineKind(c, KindShapeLineWeight);
}

void LineForeColor(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfLineForeColor)) return;
    ShapeCall call;
    if (BeginKind(c, &call, kLineKinds, 2) && ShapeParentOnly(c, call))
        PushShapeProperty(c, call.self, MacroClassColorFormat, KindShapeLineForeColor);
}

void ColorRGB(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfRGB)) return;
    ShapeCall call;
    if (!BeginKind(c, &call, kColorKinds, 4) || !ShapeParentOnly(c, call)) return;
    // ShapeParentOnly has already turned away the series kinds, so of the four accepted kinds just
    // the shape's fill and line colours remain, and one comparison is enough.
    const MacroToken kind =
        call.self->currentType == KindShapeFillForeColor ? KindShapeFillForeColorRGB : KindShapeLineForeColorRGB;
    PushShapeProperty(c, call.self, kind, kind);
}

void ColorParent(MacroContext* c) {
    if (RunSeriesFormatMember(c, SfColorParent)) return;
    ShapeCall call;
    if (!BeginKind(c, &call, kColorKinds, 4) || !ShapeParentOnly(c, call)) return;
    // The parent of a colour is the fill or line format it belongs to, not the shape. The shape is
    // one more Parent step away.
    if (call.self->currentType == KindShapeFillForeColor)
        PushShapeProperty(c, call.self, MacroClassFillFormat, KindShapeFill);
    else
        PushShapeProperty(c, call.self, MacroClassLineFormat, KindShapeLine);
}

// Shapes store their colours as palette indexes. An index outside the workbook's palette gives the
// colour of the fallback entry, which is 1 for fills and 0 for lines, so the macro still gets a
// colour.
i32 PaletteRgb(const Workbook* b, i32 index, i32 fallback) {
    return index >= 0 && index < PaletteSize ? i32(b->palette[index]) : i32(b->palette[fallback]);
}

i32 FillRgbGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    return ResolveObject(c, p, &call) ? PaletteRgb(call.t.book, GetShapeFillColor(call.obj), 1) : 0;
}

void FillRgbLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    // The top byte is masked off, so 0x01FF0000 is treated as 0xFF0000, and the nearest palette
    // entry is stored. Reading the property back can therefore give a slightly different colour
    // from the one assigned.
    SetShapeFillColor(call.obj, PaletteNearestInTable(call.t.book, COLORREF(u32(value) & 0xFFFFFF)));
    MarkObjectChanged(call.t);
}

i32 LineRgbGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    return ResolveObject(c, p, &call) ? PaletteRgb(call.t.book, GetShapeLineColor(call.obj), 0) : 0;
}

void LineRgbLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    SetShapeLineColor(call.obj, PaletteNearestInTable(call.t.book, COLORREF(u32(value) & 0xFFFFFF)));
    MarkObjectChanged(call.t);
}

// Turns the stored arrowhead number into the macro's. Zero and unlisted numbers read as 1, the
// macro's value for no arrowhead.
i32 ArrowRead(i32 stored) {
    switch (stored) {
        case 1: return 2;
        case 5: return 3;
        case 2: return 4;
        case 3: return 5;
        case 4: return 6;
        default: return 1;
    }
}

// The inverse of ArrowRead, so the pairs must match: 3 is stored as 5 and reads back as 3. Any
// value outside 2 to 6 is stored as 0 and reads back as 1.
i32 ArrowWrite(i32 value) {
    switch (value) {
        case 2: return 1;
        case 3: return 5;
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        default: return 0;
    }
}

// The two ends of a line differ only in the setter and getter used. The end is a template
// parameter because an accessor has a fixed signature with no room for it; 0 is the beginning and
// 1 the end.
template <i32 End> i32 ArrowGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return 0;
    return ArrowRead(End ? GetShapeEndArrow(call.obj) : GetShapeStartArrow(call.obj));
}

template <i32 End> void ArrowLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    if (End)
        SetShapeEndArrow(call.obj, ArrowWrite(value));
    else
        SetShapeStartArrow(call.obj, ArrowWrite(value));
    MarkObjectChanged(call.t);
}

i32 DashGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return 0;
    const i32 dash = GetShapeLineDash(call.obj);
    // Stored dashes 2 to 8 are passed on with the same number. Anything else reads as 1, the solid
    // line, and DashLet applies the same range when storing.
    return dash >= 2 && dash <= 8 ? dash : 1;
}

void DashLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    SetShapeLineDash(call.obj, value >= 2 && value <= 8 ? value : 1);
    MarkObjectChanged(call.t);
}

// The style is derived from the dash: a solid line gives 1 and a dashed one gives -2.
i32 LineStyleGet(MacroContext* c, MacroVariable* p) { return DashGet(c, p) == 1 ? 1 : -2; }

void LineStyleLet(MacroContext* c, MacroVariable* p, i32) { DashLet(c, p, 1); }

double WeightGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    // Line widths are stored in EMU, 914400 to the inch, and a point is 1/72 inch. A stored 9525
    // gives 9525 * 72 / 914400 = 0.75 points.
    return ResolveObject(c, p, &call) ? GetShapeLineWidth(call.obj) * 72.0 / 914400.0 : 0;
}

void WeightLet(MacroContext* c, MacroVariable* p, double value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    // A point is 12700 EMU, and the added half rounds to the nearest unit when the cast cuts the
    // fraction off: 0.75 gives 9525.5, stored as 9525. Negative widths become 0. The upper limit
    // is tested before the cast, because converting a double that does not fit into an i32 is
    // undefined.
    const double emu = value * 12700 + 0.5;
    SetShapeLineWidth(call.obj, emu < 0 ? 0 : emu > 2147483647.0 ? 2147483647 : i32(emu));
    MarkObjectChanged(call.t);
}

// ---- ConnectorFormat -----------------------------------------------------------------------

ConnectorRule* RuleOf(const SheetGrid* g, const DrawingObject* connector) {
    // A connector is linked to its rule by shape id, not by position, so the link survives
    // reordering of the drawing list. A missing grid or no match gives null. The rule still
    // belongs to the grid.
    for (i32 i = 0; g != nullptr && i < g->connectorRules.count; ++i)
        if (g->connectorRules.data[i]->connectorShape == connector->shapeId) return g->connectorRules.data[i];
    return nullptr;
}

// Takes the first object with the id. An id of 0 means none, yet could match an object that has no
// id, so callers test for 0 themselves.
DrawingObject* ObjectByShapeId(const SheetGrid* g, u32 id) {
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->shapeId == id) return g->drawingObjects.data[i];
    return nullptr;
}

struct ConnectorCall {
    ShapeCall s;
    // Points into the grid's list and is not freed by the members. It is set once BeginConnector
    // has succeeded.
    ConnectorRule* rule = nullptr;
};

const char16_t* const kConnectNames[] = {nullptr, u"ConnectedShape", u"ConnectionSite"};

i32 BeginConnector(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ConnectorCall* call) {
    if (!BeginShape(c, minimum, maximum, names, &call->s)) return 0;
    call->rule = RuleOf(SheetGridOf(call->s.t.sheet), call->s.obj);
    // A shape can look like a connector and have no rule. The members that read or change its ends
    // cannot work then, so the error is raised here once for all of them.
    if (call->rule == nullptr) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    return 1;
}

// Attaches an end of the connector to a shape of its sheet at a site
// (1-based for the macro).  The connector's own route is the drawing
// layer's business: the rule is what its router follows.
void Connect(MacroContext* c, i32 end) {
    ConnectorCall call;
    if (!BeginConnector(c, 3, 3, kConnectNames, &call)) return;
    PayloadRecords p;
    const i32 resolved = ResolveShapeHandle(c, call.s.args[1], &p);
    const RangeTarget t = TargetOf(p);
    DrawingObject* target = p.object;
    const i32 index = p.objectIndex;
    if (!resolved || target == nullptr || index < 0) {
        return RaiseError(c, ErrTypeMismatch);
    }
    // The rule keeps just a shape id, which is looked up on the connector's own sheet, so a shape
    // from another sheet could not be found again. A connector may not be joined to itself either.
    if (t.sheet != call.s.t.sheet || target == call.s.obj) return RaiseError(c, ErrInvalidCall);
    i32 site = 0;
    if (!ArgInt(c, call.s.args[2], &site)) return;
    // The macro counts sites from 1, so the highest valid number equals the site count. A shape
    // with no sites refuses every number.
    if (site < 1 || site > GetConnectionSiteCount(target)) return RaiseError(c, ErrInvalidCall);
    // In a rule an id of 0 means a free end, so joining a shape that has no id would read back as
    // not connected.
    if (target->shapeId == 0) return RaiseError(c, ErrInvalidCall);
    // The shape and the site of an end are set together, the site from zero: site 3 is stored as 2
    // and ConnectionSite reports 3 again. The rule must be complete before the update below, which
    // receives indexes and not the rule.
    if (end) {
        call.rule->endShape = target->shapeId;
        call.rule->endSite = site - 1;
    } else {
        call.rule->beginShape = target->shapeId;
        call.rule->beginSite = site - 1;
    }
    // The glued end goes to the site; a free end stays where it is.
    UpdateConnectorsOfObject(call.s.t.bookIndex, call.s.t.sheetIndex, index, 0);
    MarkObjectChanged(call.s.t);
}
void ConnectorBeginConnect(MacroContext* c) { Connect(c, 0); }
void ConnectorEndConnect(MacroContext* c) { Connect(c, 1); }

void Disconnect(MacroContext* c, i32 end) {
    ConnectorCall call;
    if (!BeginConnector(c, 1, 1, nullptr, &call)) return;
    // An end is freed by setting both parts, id 0 and site -1. Connected then answers False and
    // ConnectionSite gives 0. The anchor is not touched, so the line stays where it was drawn.
    if (end)
        call.rule->endShape = 0, call.rule->endSite = -1;
    else
        call.rule->beginShape = 0, call.rule->beginSite = -1;
    MarkObjectChanged(call.s.t);
}
void ConnectorBeginDisconnect(MacroContext* c) { Disconnect(c, 0); }
void ConnectorEndDisconnect(MacroContext* c) { Disconnect(c, 1); }

void Connected(MacroContext* c, i32 end) {
    ConnectorCall call;
    if (BeginConnector(c, 1, 1, nullptr, &call))
        PushBoolean(c, MacroTypeBoolean, (end ? call.rule->endShape : call.rule->beginShape) != 0);
}
void ConnectorBeginConnected(MacroContext* c) { Connected(c, 0); }
void ConnectorEndConnected(MacroContext* c) { Connected(c, 1); }

void ConnectedShape(MacroContext* c, i32 end) {
    ConnectorCall call;
    if (!BeginConnector(c, 1, 1, nullptr, &call)) return;
    DrawingObject* obj =
        ObjectByShapeId(SheetGridOf(call.s.t.sheet), end ? call.rule->endShape : call.rule->beginShape);
    // The id is tested as well as the object, because a free end has id 0 and the lookup could
    // match an object without an id. An id whose shape no longer exists on the sheet ends in the
    // same error.
    if ((end ? call.rule->endShape : call.rule->beginShape) == 0 || obj == nullptr)
        return RaiseError(c, ErrInvalidCall);
    PushShape(c, MacroClassShape, MacroClassShape, call.s.t.book, call.s.t.sheet, obj);
}
void ConnectorBeginConnectedShape(MacroContext* c) { ConnectedShape(c, 0); }
void ConnectorEndConnectedShape(MacroContext* c) { ConnectedShape(c, 1); }

// Turns the stored site into the macro's count from 1. The -1 of a free end becomes 0, which is no
// valid site number.
void ConnectionSite(MacroContext* c, i32 end) {
    ConnectorCall call;
    if (BeginConnector(c, 1, 1, nullptr, &call))
        PushLong(c, MacroTypeLong, MacroTypeLong, (end ? call.rule->endSite : call.rule->beginSite) + 1);
}
void ConnectorBeginConnectionSite(MacroContext* c) { ConnectionSite(c, 0); }
void ConnectorEndConnectionSite(MacroContext* c) { ConnectionSite(c, 1); }

void ShapeConnectionSiteCount(MacroContext* c) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call))
        PushLong(c, MacroTypeLong, MacroTypeLong, GetConnectionSiteCount(call.obj));
}

// The sites of a connector's rule moved to the nearest pair of sites of the
// shapes it joins (start sites in the outer loop, the first pair on a tie),
// and the connector laid out again when they changed.
void RerouteConnectorSites(const RangeTarget& t, ConnectorRule* rule, DrawingObject* connector) {
    const SheetGrid* g = SheetGridOf(t.sheet);
    const DrawingObject* from = ObjectByShapeId(g, rule->beginShape);
    const DrawingObject* to = ObjectByShapeId(g, rule->endShape);
    // A route between two shapes needs both ends joined. With a free end, or an id that finds no
    // object, the rule stays as it is.
    if (rule->beginShape == 0 || rule->endShape == 0 || from == nullptr || to == nullptr) return;
    const i32 n = GetConnectionSiteCount(from), m = GetConnectionSiteCount(to);
    // Minus one means that no pair has been measured yet, which works because a squared distance
    // cannot be negative.
    i64 best = -1;
    i32 bestFrom = rule->beginSite, bestTo = rule->endSite;
    for (i32 i = 0; i < n; ++i) {
        Point p{};
        // A site whose position cannot be found is passed over, so it cannot win with the zero
        // point left in p.
        if (!GetObjectConnectionSite(from, i, &p)) continue;
        for (i32 j = 0; j < m; ++j) {
            Point q{};
            if (!GetObjectConnectionSite(to, j, &q)) continue;
            // The products are formed in 64 bits because squared differences of large coordinates
            // overflow 32. Squared distances are enough for comparing: an offset of 3 and 4 counts
            // as 25, and no root is taken.
            const i64 dx = i64(p.x) - q.x, dy = i64(p.y) - q.y;
            if (best < 0 || dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                bestFrom = i;
                bestTo = j;
            }
        }
    }
    // Either no pair could be measured or the present sites are already the nearest, so nothing is
    // laid out again.
    if (best < 0 || (bestFrom == rule->beginSite && bestTo == rule->endSite)) return;
    // The new sites must be in the rule before the calls below, which are told which object to
    // work on but not which sites.
    rule->beginSite = bestFrom;
    rule->endSite = bestTo;
    // Both ends move to the new sites, and the connector is routed again.
    UpdateConnectorsOfObject(t.bookIndex, t.sheetIndex, IndexOfObject(g, from), 0);
    UpdateConnectorsOfObject(t.bookIndex, t.sheetIndex, IndexOfObject(g, to), 0);
    RouteConnector(t.bookIndex, t.sheetIndex, connector);
}

// A connector is rerouted itself; any other shape has the connectors that
// join it rerouted.  The result is Empty.
void ShapeRerouteConnections(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    bool changed = false;
    if (IsConnectorShape(call.obj)) {
        if (ConnectorRule* rule = RuleOf(g, call.obj)) {
            RerouteConnectorSites(call.t, rule, call.obj);
            changed = true;
        }
    } else if (call.obj->shapeId != 0) {
        // This branch is limited to shapes with an id. A free end is stored as 0, so a shape with
        // id 0 would match every rule that has a free end.
        for (i32 i = 0; i < g->connectorRules.count; ++i) {
            ConnectorRule* rule = g->connectorRules.data[i];
            if (rule->beginShape != call.obj->shapeId && rule->endShape != call.obj->shapeId) continue;
            // A rule can outlive its connector on the sheet; if the connector is not found the
            // rule is skipped.
            if (DrawingObject* connector = ObjectByShapeId(g, rule->connectorShape)) {
                RerouteConnectorSites(call.t, rule, connector);
                changed = true;
            }
        }
    }
    if (changed) MarkObjectChanged(call.t);
    PushObjectType(c, MacroTypeVariant, MacroTypeEmpty);
}

void ConnectorParent(MacroContext* c) {
    ShapeCall call;
    // The format object refers to the same drawing object as the shape it came from, so its parent
    // is that shape, pushed again. TextFrameParent uses this routine for the same reason.
    if (BeginShape(c, 1, 1, nullptr, &call))
        PushShape(c, MacroClassShape, MacroClassShape, call.t.book, call.t.sheet, call.obj);
}

void ConnectorType(MacroContext* c) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call))
        PushConnectorFormat(c, KindConnectorFormatType, KindConnectorFormatType, call.t.book, call.t.sheet, call.obj);
}

// msoConnectorStraight 1, Elbow 2, Curve 3 from the routing style.
i32 ConnectorTypeGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return 0;
    u32 style = 0;
    // Without a stored style, or with one above 2, the type reads as -2, which is none of the
    // three types. Otherwise a stored 1 reads as 2.
    if (!GetShapeProp(call.obj, PropConnectorStyle, &style)) return -2;
    return style <= 2 ? i32(style) + 1 : -2;
}

void ConnectorTypeLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    // Style and preset describe the same choice and are written together: the style is what
    // ConnectorTypeGet reads, and the preset keeps the shape within 32 to 40, so ConnectorFormat
    // still accepts it.
    static constexpr i32 presets[3] = {32, 33, 37};
    if (value < 1 || value > 3) return RaiseError(c, ErrInvalidCall);
    SetShapeProp(call.obj, PropConnectorStyle, u32(value - 1));
    call.obj->presetType = presets[value - 1];
    MarkObjectChanged(call.t);
}

// ---- TextFrame -----------------------------------------------------------------------------

const char16_t* const kCharactersNames[] = {nullptr, u"Start", u"Length"};

void TextFrameCharacters(MacroContext* c) {
    ShapeCall call;
    if (!BeginShape(c, 1, 3, kCharactersNames, &call)) return;
    // Minus one stands for an argument that was left out, for the start as well as the length.
    i32 start = -1, length = -1;
    if (!IsMissingArg(call.args[1])) {
        if (!ArgInt(c, call.args[1], &start)) return;
        // Out of range numbers are brought into range without an error: a start of 0 becomes 1 and
        // 40000 becomes 32767. A negative length becomes -1, the same as leaving it out.
        start = start < 1 ? 1 : start > 32767 ? 32767 : start;
    }
    if (!IsMissingArg(call.args[2])) {
        if (!ArgInt(c, call.args[2], &length)) return;
        length = length < 0 ? -1 : length > 32767 ? 32767 : length;
    }
    PushTextFrameCharacters(c, MacroClassCharacters, KindTextFrameCharacters, call.self, start, length);
}

void TextFrameParent(MacroContext* c) { ConnectorParent(c); }

void TextFrameAlignment(MacroContext* c, MacroToken kind) {
    ShapeCall call;
    if (BeginShape(c, 1, 1, nullptr, &call)) PushTextFrame(c, kind, kind, call.t.book, call.t.sheet, call.obj);
}
void TextFrameHorizontalAlignment(MacroContext* c) { TextFrameAlignment(c, KindTextFrameHorizontalAlignment); }
void TextFrameVerticalAlignment(MacroContext* c) { TextFrameAlignment(c, KindTextFrameVerticalAlignment); }

// xlHAlignLeft -4131, Center -4108, Right -4152, Justify -4130; xlVAlignTop
// -4160, Center -4108, Bottom -4107, Justify -4130.
constexpr i32 kHorizontal[][2] = {{1, -4131}, {2, -4108}, {3, -4152}, {5, -4130}};
// Each row pairs the number stored in the drawing object with the constant the macro uses. Stored
// vertical alignments start at 0, while horizontal ones start at 1 and have no row for 4.
constexpr i32 kVertical[][2] = {{0, -4160}, {1, -4108}, {2, -4107}, {3, -4130}};

template <i32 Vertical> i32 AlignmentGet(MacroContext* c, MacroVariable* p) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return 0;
    const i32 stored = Vertical ? call.obj->textAlignV : call.obj->textAlignH;
    // Choosing between the two tables in this loop compiles because both have four rows and so the
    // same array type. A row added to one table alone would stop it compiling.
    for (const auto& row : Vertical ? kVertical : kHorizontal)
        if (row[0] == stored) return row[1];
    // A stored number without a row, such as a horizontal 4, reads as the default: top for
    // vertical and left for horizontal.
    return Vertical ? -4160 : -4131;
}

template <i32 Vertical> void AlignmentLet(MacroContext* c, MacroVariable* p, i32 value) {
    ShapeCall call;
    if (!ResolveObject(c, p, &call)) return;
    for (const auto& row : Vertical ? kVertical : kHorizontal)
        if (row[1] == value) {
            (Vertical ? call.obj->textAlignV : call.obj->textAlignH) = row[0];
            MarkObjectChanged(call.t);
            return;
        }
    // An alignment that is not in the table is an error here and the stored value stays, unlike
    // AutoShapeTypeLet, which passes over unknown codes in silence.
    RaiseError(c, ErrInvalidCall);
}

// ---- Member tables -----------------------------------------------------------------------

// clang-format off
const MemberRow kShapesMembers[] = {
    {u"AddConnector", ShapesAddConnector}, {u"AddLabel", ShapesAddLabel}, {u"AddLine", ShapesAddLine},
    {u"AddShape", ShapesAddShape}, {u"Application", MemberApplication}, {u"Count", ShapesCount},
    {u"Creator", MemberCreator}, {u"Item", ShapesItem}, {u"Parent", ShapesParent},
    {u"AddFormControl", ShapesAddFormControl}, {u"AddPicture", ShapesAddPicture},
    {u"Add3DModel", nullptr}, {u"AddCallout", nullptr}, {u"AddChart2", nullptr}, {u"AddCurve", nullptr},
    {u"AddOLEObject", nullptr}, {u"AddPicture2", nullptr}, {u"AddPolyline", nullptr}, {u"AddSmartArt", nullptr},
    {u"AddTextBox", nullptr}, {u"AddTextEffect", nullptr}, {u"BuildFreeform", nullptr}, {u"Range", nullptr},
    {u"SelectAll", nullptr},
};
// A row ties a member name to its routine. For a property such as Width the routine just pushes a
// reference, so a new property needs a row here and its get and let accessors in
// InstallShapeClasses.
const MemberRow kShapeMembers[] = {
    {u"Application", MemberApplication}, {u"AutoShapeType", ShapeAutoShapeType},
    {u"BottomRightCell", ShapeBottomRightCell}, {u"Chart", ShapeChart}, {u"Connector", ShapeConnectorMember},
    {u"ConnectorFormat", ShapeConnectorFormat}, {u"Creator", MemberCreator}, {u"Delete", ShapeDelete},
    {u"Fill", ShapeFill}, {u"HasChart", ShapeHasChart}, {u"Height", ShapeHeight},
    {u"HorizontalFlip", ShapeHorizontalFlip}, {u"IncrementLeft", ShapeIncrementLeft},
    {u"IncrementTop", ShapeIncrementTop}, {u"Left", ShapeLeft}, {u"Line", ShapeLine}, {u"Name", ShapeName},
    {u"Parent", ShapeParent}, {u"Placement", ShapePlacement}, {u"Select", ShapeSelect},
    {u"TextFrame", ShapeTextFrame}, {u"Top", ShapeTop}, {u"TopLeftCell", ShapeTopLeftCell},
    {u"VerticalFlip", ShapeVerticalFlip}, {u"Visible", ShapeVisible}, {u"Width", ShapeWidth},
    {u"ZOrderPosition", ShapeZOrderPosition},
    {u"Duplicate", ShapeDuplicate}, {u"Flip", ShapeFlipMember}, {u"FormControltype", ShapeFormControlType},
    {u"ZOrder", ShapeZOrder}, {u"ConnectionSiteCount", ShapeConnectionSiteCount},
    {u"RerouteConnections", ShapeRerouteConnections},
    {u"Adjustments", nullptr}, {u"AlternativeText", nullptr}, {u"Copy", nullptr}, {u"Cut", nullptr},
    {u"Locked", nullptr}, {u"OnAction", nullptr}, {u"Rotation", nullptr}, {u"Shadow", nullptr},
    {u"ScaleHeight", nullptr}, {u"ScaleWidth", nullptr}, {u"Type", nullptr},
    // Known to the language, not built here.
    {u"Apply", nullptr}, {u"BackgroundStyle", nullptr}, {u"BlackWhiteMode", nullptr}, {u"Callout", nullptr},
    {u"Child", nullptr}, {u"ControlFormat", nullptr}, {u"CopyPicture", nullptr}, {u"Decorative", nullptr},
    {u"Glow", nullptr}, {u"GraphicStyle", nullptr}, {u"GroupItems", nullptr}, {u"HasSmartArt", nullptr},
    {u"Hyperlink", nullptr}, {u"ID", nullptr}, {u"IncrementRotation", nullptr}, {u"LinkFormat", nullptr},
    {u"LockAspectRatio", nullptr}, {u"Model3D", nullptr}, {u"Nodes", nullptr}, {u"OLEFormat", nullptr},
    {u"ParentGroup", nullptr}, {u"PickUp", nullptr}, {u"PictureFormat", nullptr}, {u"Reflection", nullptr},
    {u"SetShapesDefaultProperties", nullptr}, {u"ShapeStyle", nullptr}, {u"SmartArt", nullptr},
    {u"SoftEdge", nullptr}, {u"TextEffect", nullptr}, {u"TextFrame2", nullptr}, {u"ThreeD", nullptr},
    {u"Title", nullptr}, {u"Ungroup", nullptr}, {u"Vertices", nullptr},
};
const MemberRow kFillMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"ForeColor", FillForeColor},
    {u"Parent", FillParent},
    {u"BackColor", nullptr}, {u"Pattern", nullptr}, {u"Solid", nullptr}, {u"Transparency", nullptr},
    {u"Visible", nullptr}, {u"Type", nullptr},
    // Known to the language, not built here.
    {u"GradientAngle", nullptr}, {u"GradientColorType", nullptr}, {u"GradientDegree", nullptr},
    {u"GradientStops", nullptr}, {u"GradientStyle", nullptr}, {u"GradientVariant", nullptr},
    {u"OneColorGradient", nullptr}, {u"Patterned", nullptr}, {u"PictureEffects", nullptr},
    {u"PresetGradient", nullptr}, {u"PresetGradientType", nullptr}, {u"PresetTexture", nullptr},
    {u"PresetTextured", nullptr}, {u"RotateWithObject", nullptr}, {u"TextureAlignment", nullptr},
    {u"TextureHorizontalScale", nullptr}, {u"TextureName", nullptr}, {u"TextureOffsetX", nullptr},
    {u"TextureOffsetY", nullptr}, {u"TextureTile", nullptr}, {u"TextureType", nullptr},
    {u"TextureVerticalScale", nullptr}, {u"TwoColorGradient", nullptr}, {u"UserPicture", nullptr},
    {u"UserTextured", nullptr},
};
const MemberRow kLineMembers[] = {
    {u"Application", MemberApplication}, {u"BeginArrowheadStyle", LineBeginArrowheadStyle},
    {u"Creator", MemberCreator}, {u"DashStyle", LineDashStyle}, {u"EndArrowheadStyle", LineEndArrowheadStyle},
    {u"ForeColor", LineForeColor}, {u"Parent", LineParent}, {u"Style", LineStyle}, {u"Visible", LineVisible},
    {u"Weight", LineWeight},
    {u"BackColor", nullptr}, {u"Pattern", nullptr}, {u"Transparency", nullptr},
    // Known to the language, not built here.
    {u"BeginArrowheadLength", nullptr}, {u"BeginArrowheadWidth", nullptr}, {u"EndArrowheadLength", nullptr},
    {u"EndArrowheadWidth", nullptr}, {u"InsetPen", nullptr},
};
const MemberRow kColorMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Parent", ColorParent}, {u"RGB", ColorRGB},
    {u"Brightness", nullptr}, {u"ObjectThemeColor", nullptr}, {u"SchemeColor", nullptr},
    {u"TintAndShade", nullptr}, {u"Type", nullptr},
};
// The members come in pairs for the two ends. Each pair shares one routine that takes 0 for the
// beginning and 1 for the end.
const MemberRow kConnectorMembers[] = {
    {u"Application", MemberApplication}, {u"BeginConnect", ConnectorBeginConnect},
    {u"BeginConnected", ConnectorBeginConnected}, {u"BeginConnectedShape", ConnectorBeginConnectedShape},
    {u"BeginConnectionSite", ConnectorBeginConnectionSite}, {u"BeginDisconnect", ConnectorBeginDisconnect},
    {u"Creator", MemberCreator}, {u"EndConnect", ConnectorEndConnect}, {u"EndConnected", ConnectorEndConnected},
    {u"EndConnectedShape", ConnectorEndConnectedShape}, {u"EndConnectionSite", ConnectorEndConnectionSite},
    {u"EndDisconnect", ConnectorEndDisconnect}, {u"Parent", ConnectorParent}, {u"Type", ConnectorType},
};
const MemberRow kTextFrameMembers[] = {
    {u"Application", MemberApplication}, {u"Characters", TextFrameCharacters}, {u"Creator", MemberCreator},
    {u"HorizontalAlignment", TextFrameHorizontalAlignment}, {u"Parent", TextFrameParent},
    {u"VerticalAlignment", TextFrameVerticalAlignment},
    {u"AutoSize", nullptr}, {u"MarginBottom", nullptr}, {u"MarginLeft", nullptr}, {u"MarginRight", nullptr},
    {u"MarginTop", nullptr}, {u"Orientation", nullptr},
    // Known to the language, not built here.
    {u"AutoMargins", nullptr}, {u"HorizontalOverflow", nullptr}, {u"ReadingOrder", nullptr},
    {u"VerticalOverflow", nullptr},
};
// clang-format on

MemberIndex ShapesIndex, ShapeIndex, FillIndex, LineIndex, ColorIndex, ConnectorIndex, TextFrameIndex;

} // namespace

void WorksheetShapes(MacroContext* c) {
    // The filter looks at the object alone and ignores the sheet. What it turns away is neither
    // counted nor reachable through Item, but stays in the sheet's drawing list.
    auto keep = [](const Sheet*, const DrawingObject* obj) { return IsShapeItem(obj); };
    PushSheetDrawingCollection(c, {keep, PushShapeOf, PushShapes});
}

// Connects the shape classes to the macro runtime. The member indexes are built first, because the
// routines installed after them look names up there. The indexes have static storage, so the
// installed lambdas can use them without capturing anything, after this function has returned.
void InstallShapeClasses(MacroObjectModel* model) {
    BuildMemberIndex(&ShapesIndex, kShapesMembers);
    BuildMemberIndex(&ShapeIndex, kShapeMembers);
    BuildMemberIndex(&FillIndex, kFillMembers);
    BuildMemberIndex(&LineIndex, kLineMembers);
    BuildMemberIndex(&ColorIndex, kColorMembers);
    BuildMemberIndex(&ConnectorIndex, kConnectorMembers);
    BuildMemberIndex(&TextFrameIndex, kTextFrameMembers);
    model->members[MemberSlotShapes] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ShapesIndex, w); };
    model->members[MemberSlotShape] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ShapeIndex, w); };
    model->members[MemberSlotFillFormat] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, FillIndex, w); };
    model->members[MemberSlotLineFormat] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, LineIndex, w); };
    model->members[MemberSlotColorFormat] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ColorIndex, w); };
    model->members[MemberSlotConnectorFormat] = [](MacroContext* c, MacroToken w) {
        RunMemberOf(c, ConnectorIndex, w);
    };
    model->members[MemberSlotTextFrame] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, TextFrameIndex, w); };
    model->items[ItemSlotShapes] = ShapesItemRoutine;
    // The accessor tables are indexed by a slot worked out from the property kind, so each get and
    // let pair below must use the same kind that the member routine pushes.
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    // The four measurements share one pair of templates, where 0 is left, 1 top, 2 width and 3
    // height.
    model->doubleGet[slot(KindShapeLeft)] = DrawingObjectGeometryGet<0>;
    model->doubleLet[slot(KindShapeLeft)] = DrawingObjectGeometryLet<0>;
    model->doubleGet[slot(KindShapeTop)] = DrawingObjectGeometryGet<1>;
    model->doubleLet[slot(KindShapeTop)] = DrawingObjectGeometryLet<1>;
    model->doubleGet[slot(KindShapeWidth)] = DrawingObjectGeometryGet<2>;
    model->doubleLet[slot(KindShapeWidth)] = DrawingObjectGeometryLet<2>;
    model->doubleGet[slot(KindShapeHeight)] = DrawingObjectGeometryGet<3>;
    model->doubleLet[slot(KindShapeHeight)] = DrawingObjectGeometryLet<3>;
    model->borrowedGet[slot(KindShapeName)] = DrawingObjectNameGet;
    model->textLet[slot(KindShapeName)] = DrawingObjectNameLet;
    model->intGet[slot(KindShapeAutoShapeType)] = AutoShapeTypeGet;
    model->intLet[slot(KindShapeAutoShapeType)] = AutoShapeTypeLet;
    model->intGet[slot(KindShapePlacement)] = DrawingObjectPlacementGet;
    model->intLet[slot(KindShapePlacement)] = DrawingObjectPlacementLet;
    model->intGet[slot(KindShapeVisible)] = DrawingObjectVisibleGet;
    model->intLet[slot(KindShapeVisible)] = DrawingObjectVisibleLet;
    model->intGet[slot(KindShapeLineVisible)] = DrawingObjectVisibleGet;
    model->intLet[slot(KindShapeLineVisible)] = DrawingObjectVisibleLet;
    model->intGet[slot(KindShapeFillForeColorRGB)] = FillRgbGet;
    model->intLet[slot(KindShapeFillForeColorRGB)] = FillRgbLet;
    model->intGet[slot(KindShapeLineForeColorRGB)] = LineRgbGet;
    model->intLet[slot(KindShapeLineForeColorRGB)] = LineRgbLet;
    // Template argument 0 is the beginning of the line and 1 its end, so swapping them would
    // exchange the two arrowheads without any compile error.
    model->intGet[slot(KindShapeLineBeginArrowheadStyle)] = ArrowGet<0>;
    model->intLet[slot(KindShapeLineBeginArrowheadStyle)] = ArrowLet<0>;
    model->intGet[slot(KindShapeLineEndArrowheadStyle)] = ArrowGet<1>;
    model->intLet[slot(KindShapeLineEndArrowheadStyle)] = ArrowLet<1>;
    model->intGet[slot(KindShapeLineDashStyle)] = DashGet;
    model->intLet[slot(KindShapeLineDashStyle)] = DashLet;
    model->intGet[slot(KindShapeLineStyle)] = LineStyleGet;
    model->intLet[slot(KindShapeLineStyle)] = LineStyleLet;
    model->doubleGet[slot(KindShapeLineWeight)] = WeightGet;
    model->doubleLet[slot(KindShapeLineWeight)] = WeightLet;
    model->intGet[slot(KindConnectorFormatType)] = ConnectorTypeGet;
    model->intLet[slot(KindConnectorFormatType)] = ConnectorTypeLet;
    // Here argument 0 selects the horizontal table and field and 1 the vertical ones.
    model->intGet[slot(KindTextFrameHorizontalAlignment)] = AlignmentGet<0>;
    model->intLet[slot(KindTextFrameHorizontalAlignment)] = AlignmentLet<0>;
    model->intGet[slot(KindTextFrameVerticalAlignment)] = AlignmentGet<1>;
    model->intLet[slot(KindTextFrameVerticalAlignment)] = AlignmentLet<1>;
}
