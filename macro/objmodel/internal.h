// What the classes of the object model share: the member tables behind the
// dispatchers, argument and object look-ups, the change marks and the
// collection helpers.
//
// Every member handler takes the running context only.  It fetches its
// arguments (the object is argument 1), resolves the object, acts on the
// model and pushes at most one result; on failure it sets the context's
// pending error and pushes nothing.  An object whose workbook was closed or
// whose sheet was deleted is detected by the resolvers (generation-checked
// records) and raises error 91 before anything is touched.
#pragma once

#include <span>

#include "foundation/area.h"
#include "foundation/buffers.h"
#include "foundation/growarray.h"
#include "macro/language/errors.h"
#include "macro/language/records.h"
#include "macro/runtime/objects.h"

struct CellValue;
struct Workbook;
struct Sheet;
struct MacroObjectModel;

// Run-time errors (ErrObjectGone, ErrObjectDefined ...) are the language's
// (macro/language/errors.h).

constexpr i32 LastRow = 1048575;
constexpr i32 LastColumn = 16383;
constexpr i32 CreatorCode = 0x5843454C;

// ---- Member tables ----------------------------------------------------------------

using MemberHandler = void (*)(MacroContext* context);
// A member by its name; a null handler is a member the class knows but does
// not implement (error 5).
struct MemberRow {
    const char16_t* name;
    MemberHandler handler;
};
// The rows resolved to the words the compiler writes for their names
// (keyword or identifier tokens), sorted by word.
struct MemberEntry {
    MacroToken word;
    MemberHandler handler;
};
struct MemberIndex {
    GrowArray<MemberEntry> entries;
};
// Builds the index (again) from rows; names that are no word of the language
// are left out.  Every word is resolved the way the lexer classifies it.
void BuildMemberIndex(MemberIndex* index, std::span<const MemberRow> rows);
// The word of a member name, or 0 when the language has no such word.
MacroToken MemberWordOf(const char16_t* name);
// Runs the handler of word, error 5 for a known member without one, else
// drops the call with error 438.
void RunMemberOf(MacroContext* context, const MemberIndex& index, MacroToken word);
// Takes the call's marker and arguments off the stack.
void DropMemberCall(MacroContext* context);

// ---- Arguments -----------------------------------------------------------------------

i32 IsMissingArg(MacroToken handle);
// The names of a member whose one argument after the object cannot be
// named (naming it raises 448).
extern const char16_t* const UnnamedArgs[2];
// The names of a member whose one argument after the object is Index.
inline constexpr const char16_t* kIndexNames[] = {nullptr, u"Index"};
// Fetches exactly the object (minimum and maximum 1); 0 on failure.
i32 FetchObjectOnly(MacroContext* context, MacroToken* object);
// The object variable of a handle (never null for a fetched object handle
// of a member call).
MacroVariable* ObjectOf(MacroContext* context, MacroToken handle);
// A number argument truncated toward zero to 32 bits; 0 with the error
// pending.  Numbers beyond the 32-bit range give error 6.
i32 ArgInt(MacroContext* context, MacroToken handle, i32* value);
i32 ArgBool(MacroContext* context, MacroToken handle, i32* value);
void RaiseError(MacroContext* context, i32 number);
// The Application and Creator members every class shares: the object alone,
// then the Application object or the creator code.
void MemberApplication(MacroContext* context);
void MemberCreator(MacroContext* context);

// ---- Resolved objects ------------------------------------------------------------------

struct RangeTarget {
    Workbook* book = nullptr;
    Sheet* sheet = nullptr;
    i32 bookIndex = -1;
    i32 sheetIndex = -1;
    Area area{};
};
// The range of a variable with a range payload; 0 with error 91 when its
// workbook or sheet is gone.
i32 ResolveLiveRange(MacroContext* context, const MacroVariable* v, RangeTarget* out);
// A payload's records as a target and back (with the drawing object the
// pushers of a chart's parts take).
RangeTarget TargetOf(const PayloadRecords& p);
PayloadRecords RecordsOf(const RangeTarget& t, DrawingObject* object = nullptr);
// The same for the sheet payload (Worksheet, Chart sheet, ...).
i32 ResolveLiveSheet(MacroContext* context, const MacroVariable* v, RangeTarget* out);
i32 ResolveLiveWorkbook(MacroContext* context, const MacroVariable* v, Workbook** book, i32* bookIndex);
// A handle the caller gave as a Range: 13 when it is no range variable, 91
// when its records are gone.
i32 ResolveRangeArgLive(MacroContext* context, MacroToken handle, RangeTarget* out);
// An area that lies inside the sheet (first not after last).
i32 IsAreaInSheet(const Area& a);
// Refuses an area outside the sheet with error 1004.
i32 CheckAreaInSheet(MacroContext* context, const Area& a);

// Whether t is the active sheet of the current workbook (what is on screen).
i32 IsActiveTarget(const RangeTarget& t);

// The active workbook and sheet; 0 with error 91 when no workbook is open.
i32 ActiveTarget(MacroContext* context, RangeTarget* out);

// ---- Model helpers ---------------------------------------------------------------------

// Replaces an owned text with a copy of text (which may be the old one);
// 0 when memory runs out (the old text stays).
i32 ReplaceText(char16_t** slot, const char16_t* text);
// The workbook is marked modified; when it is the one shown, its grid is
// painted again.
void MarkWorkbookChanged(Workbook* book);
// Evaluates text as a formula of the sheet at its first cell (an "=" is put
// in front when missing); #VALUE! for text that is no formula.
void EvaluateFormulaText(i32 book, i32 sheet, const char16_t* text, CellValue* out);
// A text that must be one A1 reference as a whole (cells, areas, whole rows
// or columns, "$" allowed), normalised; 0 when it is none.
i32 ParseWholeA1Reference(const char16_t* text, Area* area);
// The workbook and sheet of a reference value: an area is on (book, sheet),
// a reference list on its extern sheet.  0 for any other value.
i32 ReferenceValueTarget(i32 book, i32 sheet, const CellValue* value, RangeTarget* out);

// The FileFormat number of a file type and back (unknown ones give the
// Open XML workbook).
i32 FileTypeToXlFileFormat(u32 fileType);
u32 XlFileFormatToFileType(i32 format);

// ---- Collections -------------------------------------------------------------------------

using ItemList = GrowArray<void*>;
// Hands the list's block over (the list is left empty).
void** TakeItems(ItemList* list, i32* count);
// The sheets of a workbook in sheet order that a sheet collection holds.
enum SheetCollectionKind : i32 { SheetsAll, SheetsWorksheets, SheetsCharts, SheetsMacroSheets };
void CollectSheets(const Workbook* book, ItemList* list, i32 kind);
void CollectWorkbooks(ItemList* list);
void CollectNames(const Workbook* book, ItemList* list);
// The 1-based number of the item an Index names among count items, by
// number or by key text (keyOf gives an item's key; storedForm, when given,
// turns the text into the form the keys are stored in); 0 with error 9 or 13.
i32 SelectItemIndex(MacroContext* context, MacroToken index, void* const* items, i32 count,
                    const char16_t* (*keyOf)(void* item),
                    const char16_t* (*storedForm)(const char16_t* text, StrBuf* buffer) = nullptr);
const char16_t* SheetKey(void* item);
const char16_t* WorkbookKey(void* item);
const char16_t* NameKey(void* item);
// A window's name in a text: its part after the last backslash.
const char16_t* WindowKeyText(const char16_t* text, StrBuf* unused);

// The built-in document property an index names (a number or a name); 13
// for another value, 9 for none.
void PushDocumentPropertyItem(MacroContext* c, Workbook* b, MacroToken index);

// Pushes a sheet as Worksheet (a chart sheet as Chart).
void PushSheetObject(MacroContext* context, Workbook* book, Sheet* sheet);

// ---- The classes ---------------------------------------------------------------------------

void InstallApplicationClass(MacroObjectModel* model);
void InstallRangeClass(MacroObjectModel* model);
void InstallWorkbookClasses(MacroObjectModel* model);
void InstallSheetClasses(MacroObjectModel* model);
void InstallWindowClasses(MacroObjectModel* model);
void InstallPageSetupClass(MacroObjectModel* model);
void InstallDocumentPropertyClasses(MacroObjectModel* model);
void InstallRecentFileClasses(MacroObjectModel* model);
void ApplicationRecentFiles(MacroContext* c);
void InstallRangeFormatAccessors(MacroObjectModel* model);
void InstallFontClasses(MacroObjectModel* model);
void InstallInteriorClasses(MacroObjectModel* model);
void InstallWorksheetFunctionClass(MacroObjectModel* model);

// Range members kept in the files of their families.
void RangeLocked(MacroContext* c);
void RangeFormulaHidden(MacroContext* c);
void RangeWrapText(MacroContext* c);
void RangeMergeCells(MacroContext* c);
void RangeHidden(MacroContext* c);
void RangeHorizontalAlignment(MacroContext* c);
void RangeVerticalAlignment(MacroContext* c);
void RangeOrientation(MacroContext* c);
void RangeColumnWidth(MacroContext* c);
void RangeRowHeight(MacroContext* c);
void RangeMergeMember(MacroContext* c);
void RangeUnMergeMember(MacroContext* c);
void RangeBorderAroundMember(MacroContext* c);
void RangeAutoFitMember(MacroContext* c);
void RangeFindMember(MacroContext* c);
void RangeReplaceMember(MacroContext* c);
void RangeSortMember(MacroContext* c);
void RangeAutoFilterMember(MacroContext* c);
void RangeAdvancedFilterMember(MacroContext* c);
void RangeCharacters(MacroContext* c);
void InstallFilterClasses(MacroObjectModel* model);
void WorksheetAutoFilter(MacroContext* c);
void WorksheetAutoFilterMode(MacroContext* c);
void WorksheetFilterMode(MacroContext* c);
void WorksheetShowAllData(MacroContext* c);
void WorksheetSort(MacroContext* c);
void WorkbookClose(MacroContext* c);
void WindowClose(MacroContext* c);
void WorkbookSave(MacroContext* c);
void WorkbookSaveAs(MacroContext* c);
void WorkbookSaveCopyAs(MacroContext* c);
void WorkbookPrintOut(MacroContext* c);
void WorkbooksClose(MacroContext* c);
void InstallCommentClasses(MacroObjectModel* model);
void RangeAddComment(MacroContext* c);
// The runs of a comment's text edited at [from, to) into n characters follow
// the edit; the box fitted to its text and anchored beside its cell again.
void ShiftCommentRuns(DrawingObject* obj, i32 from, i32 to, i32 n, i32 newLength);
void RefitCommentBox(const RangeTarget& t, DrawingObject* obj);
void RangeComment(MacroContext* c);
void RangeClearComments(MacroContext* c);
void WorksheetComments(MacroContext* c);
void InstallValidationClass(MacroObjectModel* model);
void InstallFormatConditionClasses(MacroObjectModel* model);
void InstallHyperlinkClasses(MacroObjectModel* model);
void InstallChartClasses(MacroObjectModel* model);
void ApplicationCharts(MacroContext* c);
void WorksheetChartObjects(MacroContext* c);
// The chart of a workbook's active chart sheet or its selected chart object, else Nothing.
void PushActiveChart(MacroContext* c, Workbook* book);
struct DrawingObject;
// Drawing objects: the position and size in points (0 left, 1 top, 2 width,
// 3 height), the anchor set from points, an item of a snapshot by number
// or name (its index in the sheet's list, -1 with the error) and the sheet
// that holds an object.
void PlaceDrawingObject(const RangeTarget& t, DrawingObject* obj, double left, double top, double width, double height);
double DrawingObjectGeometry(const RangeTarget& t, const DrawingObject* obj, i32 which);
void SetDrawingObjectGeometry(const RangeTarget& t, DrawingObject* obj, i32 which, double value);
// Both corners walked by a distance in points across (vertical 0) or down;
// the connectors glued to the object follow it.
void MoveDrawingObjectBy(const RangeTarget& t, DrawingObject* obj, i32 vertical, double points);
void FollowDrawingObjectMove(const RangeTarget& t, const DrawingObject* obj);
i32 SelectDrawingItem(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index);
struct SheetGrid;
// The position of a drawing object in the grid's list, -1 when it is not there.
i32 IndexOfObject(const SheetGrid* g, const void* obj);
i32 FindObjectSheet(const void* obj, RangeTarget* t);
// The first sheet among the open workbooks whose grid holds item (by
// holds); 0 when none does.
i32 FindSheetHolding(const void* item, i32 (*holds)(const SheetGrid* g, const void* item), RangeTarget* t);
// A member call on a sheet's collection snapshot (Shapes, ChartObjects,
// Hyperlinks, FormatConditions): the arguments, the sheet and the items.
struct SheetCollectionCall {
    MacroToken args[8];
    RangeTarget t;
    void** items = nullptr;
    i32 count = 0;
};
// Fetches the arguments and resolves the collection; 0 with error 91 when
// its sheet or workbook is gone.
i32 BeginSheetCollection(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names,
                         SheetCollectionCall* call);
// A member call on one drawing object (Shape, ChartObject).
struct DrawingObjectCall {
    MacroToken args[3];
    MacroVariable* self = nullptr;
    RangeTarget t;
    DrawingObject* obj = nullptr;
    i32 index = -1;
};
// Resolves the drawing object of v; 0 with error 91 when it is gone.
i32 ResolveDrawingObjectCall(MacroContext* c, const MacroVariable* v, DrawingObjectCall* call);
i32 BeginDrawingObjectCall(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names,
                           DrawingObjectCall* call);
// Pushes the object of a drawing object on its sheet.
using DrawingObjectPusher = void (*)(MacroContext* c, const RangeTarget& t, DrawingObject* obj);
// The item of a snapshot by number or name, pushed.
void PushDrawingItem(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index,
                     DrawingObjectPusher push);
// The Item routine of a drawing-object snapshot: the sheet is found from its
// first item (error 9 when empty, 91 when gone); the block is freed.
void DrawingItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument, DrawingObjectPusher push);
// The properties every drawing object has (Shape, ChartObject): the
// position and size (which as for DrawingObjectGeometry), Name, Placement
// and Visible.
template <i32 Which> double DrawingObjectGeometryGet(MacroContext* c, MacroVariable* p) {
    DrawingObjectCall call;
    return ResolveDrawingObjectCall(c, p, &call) ? DrawingObjectGeometry(call.t, call.obj, Which) : 0;
}
template <i32 Which> void DrawingObjectGeometryLet(MacroContext* c, MacroVariable* p, double value) {
    DrawingObjectCall call;
    if (ResolveDrawingObjectCall(c, p, &call)) SetDrawingObjectGeometry(call.t, call.obj, Which, value);
}
const char16_t* DrawingObjectNameGet(MacroContext* c, MacroVariable* p);
void DrawingObjectNameLet(MacroContext* c, MacroVariable* p, const char16_t* text);
i32 DrawingObjectPlacementGet(MacroContext* c, MacroVariable* p);
void DrawingObjectPlacementLet(MacroContext* c, MacroVariable* p, i32 value);
i32 DrawingObjectVisibleGet(MacroContext* c, MacroVariable* p);
void DrawingObjectVisibleLet(MacroContext* c, MacroVariable* p, i32 value);
// A worksheet's drawing-object collection member (Shapes, ChartObjects):
// the objects keep accepts, then the item the optional index names or the
// collection itself.
struct SheetDrawingCollection {
    i32 (*keep)(const Sheet* sheet, const DrawingObject* obj);
    DrawingObjectPusher pushItem;
    MacroVariable* (*pushCollection)(MacroContext* c, Workbook* book, Sheet* sheet, i32 count, void** items);
};
void PushSheetDrawingCollection(MacroContext* c, const SheetDrawingCollection& kind);
void InstallShapeClasses(MacroObjectModel* model);
void WorksheetShapes(MacroContext* c);
void RangeHyperlinks(MacroContext* c);
void WorksheetHyperlinks(MacroContext* c);
// Makes the sheet active with the sheets' Deactivate and Activate events.
void ActivateSheetWithEvents(Workbook* book, i32 bookIndex, i32 sheetIndex);
void RangeFormatConditions(MacroContext* c);
// The fill pattern of an XlPattern value; 0 for a value that names none.
i32 XlPatternCode(i32 value);
// The Interior members on the interior of a conditional-format rule.
void RuleInteriorMembers(MacroContext* c, MacroToken word);
struct TokenArray;
// Typed cell input compiled at the first cell of the target's area; 0 when
// it does not compile (out is left as it was).
i32 CompileCellInputTokens(const RangeTarget& t, i32 language, const char16_t* text, TokenArray* out);
// The formula of one number constant, the double itself; 0 when memory
// runs out (out is left as it was).
i32 NumberConstantTokens(double number, TokenArray* out);
// A macro's value that is a number (MacroNumberSource) as the formula of
// its constant, every bit kept where its text would keep 15 digits: 1 with
// out replaced.  0 for any other value, with an error pending when the
// value could not be read or memory ran out.
i32 MacroNumberTokens(MacroContext* c, MacroToken handle, TokenArray* out);
// A macro's value as a formula kept at the target: a number as the
// constant of its double (MacroNumberTokens), any other value as its text
// compiled as typed input (CompileCellInputTokens).  0 when the value
// could not be read (an error pending) or its text does not compile.
i32 CompileCellInputValue(MacroContext* c, const RangeTarget& t, i32 language, MacroToken handle, TokenArray* out);
// A worksheet function called as a member of Application; 0 when word
// names none that Application forwards.
i32 RunApplicationWorksheetFunction(MacroContext* c, MacroToken word);
// The number of function members whose functions the catalogue has.
i32 WorksheetFunctionMemberCount();
// Whether the index holds word.
i32 HasMember(const MemberIndex& index, MacroToken word);
// The object of the member call on the stack, without taking it off.
MacroVariable* PeekCallObject(MacroContext* c);
// The Fill, Line and ForeColor members on a chart series' format; 0 when
// the call's object is not one (the shape's members run instead).
enum SeriesFormatMember : i32 {
    SfFillForeColor,
    SfLineForeColor,
    SfRGB,
    SfColorParent,
    SfFormatParent,
    SfBeginArrowheadStyle,
    SfDashStyle,
    SfEndArrowheadStyle,
    SfStyle,
    SfVisible,
    SfWeight,
};
i32 RunSeriesFormatMember(MacroContext* c, i32 member);
void RangeClearMember(MacroContext* c);
void RangeClearFormatsMember(MacroContext* c);
void RangeClearHyperlinksMember(MacroContext* c);
void RangeFillDownMember(MacroContext* c);
void RangeFillUpMember(MacroContext* c);
void RangeFillRightMember(MacroContext* c);
void RangeFillLeftMember(MacroContext* c);
void RangeCalculateMember(MacroContext* c);
void RangeDirtyMember(MacroContext* c);
void RangeShowMember(MacroContext* c);
void RangePrintPreviewMember(MacroContext* c);
void RangeAllowEditMember(MacroContext* c);
void RangeCopyMember(MacroContext* c);
void RangeCutMember(MacroContext* c);
void RangePasteSpecialMember(MacroContext* c);
void RangeDataSeriesMember(MacroContext* c);
void RangeNoteTextMember(MacroContext* c);
void RangeCreateNamesMember(MacroContext* c);

// The height of the area's rows in points (0 hides them; a whole-column
// area sets the sheet's default height too); 1004 outside 0 to 409.5.
void SetRangeRowHeight(MacroContext* c, const RangeTarget& t, double value);

// Application's Range, Cells, Rows and Columns on the active sheet (a grid
// sheet).
void RangeOfActiveSheet(MacroContext* c, MacroToken cell1, MacroToken cell2, const RangeTarget& active);
void CellsOfActiveSheet(MacroContext* c, MacroToken row, MacroToken column, const RangeTarget& active);
void LinesOfActiveSheet(MacroContext* c, MacroToken index, i32 columns, const RangeTarget& active);
