// Object values of the macro language.
//
// A macro never holds a model object itself.  An object value is a
// MacroVariable whose current type names what it is (a class id, or a
// property kind for a settable property or a sub-object) and whose payload
// says which model records it stands for:
//   word 0  the Workbook record;
//   word 1  the Sheet record;
//   word 2  the record inside the sheet (a drawing object, a conditional-
//           format rule, a hyperlink, a defined name), a collection's owned
//           item array, or the target of a by-reference alias;
//   word 3  a collection's item count;
//   scalar  a range's first row (bytes 0-3) and last row (bytes 4-7), or a
//           small index in bytes 0-1 (axis type and group, series, filter
//           column, sort field, palette entry, recent file);
//   halves  a range's first and last column (0, 1), the start and length of
//           a Characters object (2, 3; -1 when not given).
// Records are referred to, never owned.  A workbook, sheet or drawing-object
// word carries, above the pointer, the low 16 bits of the record's
// generation (NextRecordGeneration): every resolver looks the record up
// again in the model's lists by pointer, compares the generation, and gives
// index -1 and a null record for one that has gone, so that a value whose
// workbook was closed or whose sheet was deleted never reaches freed memory
// and is not taken for a new record at the same address.
#pragma once

#include "foundation/area.h"
#include "macro/runtime/objects_kinds.h"
#include "macro/language/records.h"

struct Workbook;
struct Sheet;
struct DrawingObject;
struct Chart;
struct DefinedName;
struct CondFormatRule;
struct Hyperlink;
struct DataValidation;

// ---- Temporaries -------------------------------------------------------------

// A zeroed variable appended to the context's temporaries, its handle
// (TokTempVar with its index) pushed on the evaluation stack.  Null when
// memory runs out (nothing is pushed then).
MacroVariable* PushTempVariable(MacroContext* context);

// ---- Kinds -------------------------------------------------------------------

enum MacroKindGroup : i32 {
    KindGroupNone = 0, // not a property kind, the alias, the unassigned number
    KindGroupObject,   // a sub-object
    KindGroupNumber,   // integer accessors
    KindGroupNumberD,  // double accessors
    KindGroupMixed,    // double getter (-1.0 mixed), integer setter
    KindGroupMixedD,   // double getter (-1.0 mixed), double setter
    KindGroupBool,
    KindGroupTri,
    KindGroupBorrowed, // the getter's text is copied
    KindGroupNewText,  // the getter's text is taken over
    KindGroupSpecial,  // Range.Value, Range.Value2, StatusBar, Colors, ...
};
// The group of a type value (KindGroupNone for anything that is no kind).
// Application kinds are in the group of their value; Window.Zoom is a
// number.
MacroKindGroup MacroKindGroupOf(MacroToken type);
// Whether a type is a kind whose value a macro can read (a property value
// kind, not a sub-object, alias or the unassigned number).
i32 IsMacroValueKind(MacroToken type);
i32 IsMacroObjectKind(MacroToken type);
// The class whose member dispatcher serves an object kind (Font for
// Range.Font, Range for Range.Columns); 0 for any other type.
MacroToken MacroObjectKindClass(MacroToken type);
// Range, Range.Columns or Range.Rows.
i32 IsRangeType(MacroToken type);
// Whether a variable of this current type holds something a cell can hold
// the value of: a value type, Variant, a range, a document property or a
// property value kind.
i32 IsMacroCellValueType(MacroToken type);

// ---- Payload words -------------------------------------------------------------

// The pointer part of a record word; compare only, never dereference a
// record taken from a payload without resolving it.
void* MacroWordRecord(uintptr_t word);

// Store the payload fields of one shape (other fields untouched).
void SetVariableWorkbook(MacroVariable* v, Workbook* book);
void SetVariableSheet(MacroVariable* v, Workbook* book, Sheet* sheet);
void SetVariableDrawing(MacroVariable* v, Workbook* book, Sheet* sheet, DrawingObject* object);
void SetVariableArea(MacroVariable* v, const Area* area);
void SetVariableRange(MacroVariable* v, Workbook* book, Sheet* sheet, const Area* area);
// Word 2 as a conditional-format rule, a hyperlink or a defined name, found
// again in its sheet's or workbook's list.  The typed forms carry the
// record's generation; an untyped record is matched by its address alone.
void SetVariableRecord(MacroVariable* v, CondFormatRule* rule);
void SetVariableRecord(MacroVariable* v, Hyperlink* link);
void SetVariableRecord(MacroVariable* v, DefinedName* name);
void SetVariableRecord(MacroVariable* v, void* record);
void SetVariableSmallIndex(MacroVariable* v, i32 index);             // scalar bytes 0-1
void SetVariableAxis(MacroVariable* v, i32 axisType, i32 axisGroup); // scalar bytes 0, 1
void SetVariableCharacters(MacroVariable* v, i32 start, i32 length); // halves 2, 3
// The border index 1-12 in the top byte of the first-row word.
void SetVariableBorderIndex(MacroVariable* v, i32 index);
void SetVariableDocumentProperty(MacroVariable* v, Workbook* book, i32 property); // scalar 0-3

// Read them back as stored (no look-up); pointers only for comparison.
void GetVariableArea(const MacroVariable* v, Area* area); // the first row without the border byte
i32 GetVariableSmallIndex(const MacroVariable* v);
void GetVariableAxis(const MacroVariable* v, i32* axisType, i32* axisGroup);
void GetVariableCharacters(const MacroVariable* v, i32* start, i32* length);
i32 GetVariableBorderIndex(const MacroVariable* v);
i32 GetVariableDocumentProperty(const MacroVariable* v);

// Named arguments: the name word in scalar bytes 0-3, the value's handle in
// bytes 4-7.
void GetNamedArg(const MacroVariable* v, MacroToken* name, MacroToken* value);
void SetNamedArg(MacroVariable* v, MacroToken name, MacroToken value);

// ---- The records of a payload ------------------------------------------------------

// The records an object value's payload names: what the resolvers below
// find (indexes -1 and records null for what is gone or not there; the
// chart only from the chart resolvers) and what the pushers of a range,
// drawing-object or chart payload store (book, sheet, object, area).
struct PayloadRecords {
    Workbook* book = nullptr;
    i32 bookIndex = -1;
    Sheet* sheet = nullptr;
    i32 sheetIndex = -1;
    DrawingObject* object = nullptr;
    i32 objectIndex = -1;
    Chart* chart = nullptr;
    Area area{};
};

// ---- Pushing object values -----------------------------------------------------
// Each makes a temporary (PushTempVariable), sets the two types, stores the
// payload and returns the temporary; null when memory runs out.

MacroVariable* PushObjectType(MacroContext* context, MacroToken declared, MacroToken current);
// The Application object.
void PushApplicationObject(MacroContext* context);
MacroVariable* PushRange(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book, Sheet* sheet,
                         const Area* area);
// A border index outside 1 to 12 sets error 9 and pushes nothing.
// These take the book, sheet and area of at.
MacroVariable* PushBorder(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                          i32 index);
MacroVariable* PushRangeCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                   const PayloadRecords& at, i32 start, i32 length);
MacroVariable* PushFormatCondition(MacroContext* context, MacroToken declared, MacroToken current,
                                   const PayloadRecords& at, CondFormatRule* rule);
MacroVariable* PushValidation(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet, const Area* area);
MacroVariable* PushAutoFilter(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                              Sheet* sheet);
MacroVariable* PushFilters(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                           Sheet* sheet);
MacroVariable* PushSort(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book, Sheet* sheet);
MacroVariable* PushSortFields(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                              Sheet* sheet);
MacroVariable* PushWorksheet(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                             Sheet* sheet);
// One type for both: Worksheet, or Chart for a chart sheet, or a sheet-level
// property kind.
MacroVariable* PushSheet(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet);
MacroVariable* PushPageSetup(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet);
MacroVariable* PushTab(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet);
MacroVariable* PushFilter(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book, Sheet* sheet,
                          i32 column);
MacroVariable* PushSortField(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                             Sheet* sheet, i32 index);
// The drawing shape: a null object for the chart of a chart sheet.  The
// kinds below differ only in their types, so one push serves them all.
MacroVariable* PushDrawingShape(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                                Sheet* sheet, DrawingObject* object);
inline constexpr auto* PushAxes = &PushDrawingShape;
inline constexpr auto* PushChart = &PushDrawingShape;
inline constexpr auto* PushChartObject = &PushDrawingShape;
inline constexpr auto* PushChartTitle = &PushDrawingShape;
inline constexpr auto* PushComment = &PushDrawingShape;
inline constexpr auto* PushConnectorFormat = &PushDrawingShape;
inline constexpr auto* PushSeriesCollection = &PushDrawingShape;
inline constexpr auto* PushShape = &PushDrawingShape;
inline constexpr auto* PushTextFrame = &PushDrawingShape;
// These take the book, sheet and drawing object of at.
MacroVariable* PushAxis(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                        i32 axisType, i32 axisGroup);
MacroVariable* PushAxisTitle(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                             i32 axisType, i32 axisGroup);
// The parent's payload (AxisTitle, ChartTitle, TextFrame) plus start and
// length (-1 when not given).
MacroVariable* PushAxisTitleCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                       const MacroVariable* parent, i32 start, i32 length);
MacroVariable* PushChartTitleCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                        const MacroVariable* parent, i32 start, i32 length);
MacroVariable* PushTextFrameCharacters(MacroContext* context, MacroToken declared, MacroToken current,
                                       const MacroVariable* parent, i32 start, i32 length);
MacroVariable* PushSeries(MacroContext* context, MacroToken declared, MacroToken current, const PayloadRecords& at,
                          i32 index);
MacroVariable* PushHyperlink(MacroContext* context, MacroToken type, Workbook* book, Sheet* sheet, Hyperlink* link);
MacroVariable* PushName(MacroContext* context, MacroToken declared, MacroToken current, Workbook* book,
                        DefinedName* name);
MacroVariable* PushWorkbook(MacroContext* context, MacroToken type, Workbook* book);
// Workbook.Colors(n): the palette index 0-55; another index sets error 13
// and pushes nothing.
MacroVariable* PushWorkbookColor(MacroContext* context, MacroToken type, Workbook* book, i32 paletteIndex);
MacroVariable* PushWindow(MacroContext* context, MacroToken type, Workbook* book);
MacroVariable* PushRecentFile(MacroContext* context, MacroToken declared, MacroToken current, i32 index);
MacroVariable* PushRecentFiles(MacroContext* context, MacroToken declared, MacroToken current);
MacroVariable* PushDocumentProperties(MacroContext* context, Workbook* book);
// The built-in property index 0-29.
MacroVariable* PushDocumentProperty(MacroContext* context, MacroToken type, Workbook* book, i32 property);
// Collections take over items (a heap block of count record pointers, a
// snapshot); it is freed when memory for the temporary runs out.  Both
// types are the collection's class id.
MacroVariable* PushCharts(MacroContext* context, Workbook* book, i32 count, void** items);
MacroVariable* PushSheets(MacroContext* context, Workbook* book, i32 count, void** items);
MacroVariable* PushNames(MacroContext* context, Workbook* book, i32 count, void** items);
// A null book for the windows of every workbook.
MacroVariable* PushWindows(MacroContext* context, Workbook* book, i32 count, void** items);
MacroVariable* PushWorkbooks(MacroContext* context, i32 count, void** items);
MacroVariable* PushChartObjects(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items);
MacroVariable* PushComments(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items);
MacroVariable* PushHyperlinks(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items);
MacroVariable* PushShapes(MacroContext* context, Workbook* book, Sheet* sheet, i32 count, void** items);
MacroVariable* PushFormatConditions(MacroContext* context, Workbook* book, Sheet* sheet, const Area* area, i32 count,
                                    void** items);

// Property values and sub-objects: a new temporary of the given types with
// every payload field of the parent copied (nothing resolved on the way).
MacroVariable* PushAxisTitleProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                     MacroToken current);
MacroVariable* PushAxisTitleCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                               MacroToken current);
MacroVariable* PushChartTitleProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                      MacroToken current);
MacroVariable* PushChartTitleCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                                MacroToken current);
MacroVariable* PushFormatConditionProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                           MacroToken current);
MacroVariable* PushRangeProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                 MacroToken current);
MacroVariable* PushBorderProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                  MacroToken current);
MacroVariable* PushRangeCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                           MacroToken current);
MacroVariable* PushSeriesProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                  MacroToken current);
MacroVariable* PushShapeProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                 MacroToken current);
MacroVariable* PushTextFrameCharactersProperty(MacroContext* context, const MacroVariable* parent, MacroToken declared,
                                               MacroToken current);

// ---- Resolving payloads ----------------------------------------------------------
// Every out-parameter but the records may be null; the records are always
// given.  Indexes are positions found now (-1 when the record is gone or
// there is none); records are given only when found (else null).  The
// result is 1 when the workbook was found, else 0.

// Book, sheet and drawing object (the object is searched only in a
// worksheet's or macro sheet's drawing-object list).
i32 ResolveMacroPayload(const MacroVariable* v, PayloadRecords* out);

i32 ResolveWorkbook(const MacroVariable* v, Workbook** book, i32* bookIndex);
i32 ResolveWindow(const MacroVariable* v, Workbook** book, i32* bookIndex);
i32 ResolveWorkbookColor(const MacroVariable* v, Workbook** book, i32* bookIndex, i32* paletteIndex);
i32 ResolveDocumentProperty(const MacroVariable* v, Workbook** book, i32* bookIndex, i32* property);
// Worksheet, Tab, PageSetup, AutoFilter, Sort and the sheet-level kinds.
i32 ResolveSheet(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex);
// The number of filter columns of the sheet's AutoFilter.
i32 ResolveFilters(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex, i32* count);
i32 ResolveFilter(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex, i32* column);
// The number of sort fields of the sheet.
i32 ResolveSortFields(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex,
                      i32* count);
i32 ResolveSortField(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex,
                     i32* index);
// Range, Borders and the range kinds.
i32 ResolveRange(const MacroVariable* v, Workbook** book, i32* bookIndex, Sheet** sheet, i32* sheetIndex, Area* area);
// These give the book, sheet and area.
i32 ResolveBorder(const MacroVariable* v, PayloadRecords* out, i32* borderIndex);
i32 ResolveRangeCharacters(const MacroVariable* v, PayloadRecords* out, i32* start, i32* length);
// The first validation with an area that holds both corners of the payload
// area, or null.
i32 ResolveValidation(const MacroVariable* v, PayloadRecords* out, DataValidation** validation);
// The rule when it is still one of the sheet's conditional-format rules.
i32 ResolveFormatCondition(const MacroVariable* v, PayloadRecords* out, CondFormatRule** rule);
// The book and sheet, and the link when it is still in the sheet's list.
i32 ResolveHyperlink(const MacroVariable* v, PayloadRecords* out, Hyperlink** link, i32* linkIndex);
i32 ResolveName(const MacroVariable* v, Workbook** book, i32* bookIndex, DefinedName** name, i32* nameIndex);
// Shape, Comment, ChartObject, ConnectorFormat, TextFrame.
i32 ResolveShape(const MacroVariable* v, PayloadRecords* out);
// Chart, Axes, ChartTitle, SeriesCollection: the drawing object's chart, or
// the chart sheet's own chart when the object word is null.
i32 ResolveChart(const MacroVariable* v, PayloadRecords* out);
i32 ResolveAxis(const MacroVariable* v, PayloadRecords* out, i32* axisType, i32* axisGroup);
i32 ResolveSeries(const MacroVariable* v, PayloadRecords* out, i32* seriesIndex);
// The Characters of an AxisTitle, ChartTitle or TextFrame: the chart (for
// the titles) and start and length.
i32 ResolveCharacters(const MacroVariable* v, PayloadRecords* out, i32* start, i32* length);
// Collections: the book and sheet of the payload and the item snapshot.
i32 ResolveCollection(const MacroVariable* v, PayloadRecords* out, void*** items, i32* count);
// The index of a RecentFile, and whether it is still in the list.
i32 ResolveRecentFile(const MacroVariable* v, i32* index);
// The number of entries of the recent-file list.
i32 ResolveRecentFiles(const MacroVariable* v, i32* count);

// Handle forms: ResolveMacroHandle first, then the variable form without a
// type check (callers have established the class); 0 when the handle names
// no variable (the records are then none; a range's area is left as it was).
i32 ResolveRangeHandle(MacroContext* context, MacroToken handle, PayloadRecords* out);
i32 ResolveShapeHandle(MacroContext* context, MacroToken handle, PayloadRecords* out);
i32 ResolveSheetHandle(MacroContext* context, MacroToken handle, Workbook** book, i32* bookIndex, Sheet** sheet,
                       i32* sheetIndex);
i32 ResolveWorkbookHandle(MacroContext* context, MacroToken handle, Workbook** book, i32* bookIndex);
// A variable handle whose current type is Range, Range.Columns or Range.Rows.
i32 IsRangeHandle(MacroContext* context, MacroToken handle);
// As the handle forms, but a handle that is no variable of the type (a
// range type; Shape) sets error 13 and gives 0; 1 on success (the records
// may still be gone: check the indexes).
i32 ResolveRangeHandleChecked(MacroContext* context, MacroToken handle, PayloadRecords* out);
i32 ResolveShapeHandleChecked(MacroContext* context, MacroToken handle, PayloadRecords* out);

// The position of a workbook record in OpenWorkbooks, searched from the end;
// -1 when it is not open.
i32 WorkbookIndexOf(const Workbook* book);
