// The Application class: the way in for every unqualified name, its
// navigation members and its settings.
#include <dlfcn.h>

#include <cmath>
#include <string>

#include <algorithm>
#include <iterator>

#include "formula/lexer_builtinnames.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "functions/xlmhost.h"
#include "macro/events.h"
#include "macro/interp.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/run.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/cellinput.h"
#include "model/cellvalue.h"
#include "model/sheetgrid.h"
#include "model/tokens.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "model/units.h"
#include "model/workbookopen.h"
#include "macro/objmodel/objmodel.h"
#include "numeric/calendar.h"
#include "platform/file.h"
#include "platform/keyboard.h"
#include "platform/sysinfo.h"
#include "platform/timeclock.h"
#include "platform/window.h"

namespace {

// Numbers a macro sees as the Calculation setting. CalculationGet returns one of these two, and
// CalculationLet compares only with the manual one.
constexpr i32 XlCalculationManual = -4135;
constexpr i32 XlCalculationAutomatic = -4105;

// Follows the pattern of the argument-free members here: FetchObjectOnly first takes the
// Application object that the member was called on, and only when that succeeds is a result
// pushed. Pushing after a failed fetch would leave a value beside an error.
void ApplicationWorksheetFunction(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushObjectType(c, MacroClassWorksheetFunction, MacroClassWorksheetFunction);
}

// The active workbook as an object of the class (Workbook, Window; both
// carry the workbook alone), Nothing when no workbook is open.
void PushActiveBookAs(MacroContext* c, MacroToken type) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    Workbook* b = ActiveBook();
    // Having no workbook open is not an error here: a Nothing is pushed, so a macro can test the
    // result. ThisWorkbook below raises an error instead.
    if (b == nullptr)
        PushObjectType(c, type, MacroTypeNothing);
    else
        PushWorkbook(c, type, b);
}

void ApplicationActiveWorkbook(MacroContext* c) { PushActiveBookAs(c, MacroClassWorkbook); }

// Uses the workbook of the running context, not the active one, so the answer stays the same while
// the macro activates other workbooks.
void ApplicationThisWorkbook(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    Workbook* b = c->workbook;
    // The context keeps a plain pointer, and the macro may have closed that workbook meanwhile. A
    // negative index means that it is no longer among the open ones, so the pointer must not reach
    // PushWorkbook.
    if (b == nullptr || WorkbookIndexOf(b) < 0) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushWorkbook(c, MacroClassWorkbook, b);
}

void ApplicationActiveWindow(MacroContext* c) { PushActiveBookAs(c, MacroClassWindow); }

void ApplicationActiveSheet(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    // The && order matters: the object is taken off first, then the active book and sheet are
    // looked up, and t is read only when ActiveTarget has filled it.
    if (FetchObjectOnly(c, &o) && ActiveTarget(c, &t)) PushSheetObject(c, t.book, t.sheet);
}

void ApplicationActiveChart(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushActiveChart(c, ActiveBook());
}

void ApplicationActiveCell(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    if (!FetchObjectOnly(c, &o) || !ActiveTarget(c, &t)) return;
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    // An Area lists first row, last row, first column, last column. A single cell repeats each
    // number, so row 4 and column 2 give {4, 4, 2, 2}.
    const Area a{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    PushRange(c, MacroClassRange, MacroClassRange, t.book, t.sheet, &a);
}

// The selected drawing object, the selected cells, or on a chart sheet its
// chart.
void ApplicationSelection(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    if (!FetchObjectOnly(c, &o) || !ActiveTarget(c, &t)) return;
    // Asked before the grid is looked up, so that a chart sheet answers with its chart and does
    // not run into the type mismatch for sheets without a grid.
    if (IsChartSheet(t.sheet)) {
        PushActiveChart(c, t.book);
        return;
    }
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    // selectedObject indexes drawingObjects. A value outside the list, such as -1, means that no
    // object is selected, and the member falls through to the selected cells. The upper bound also
    // guards against an index left behind by a shorter list.
    if (g->selectedObject >= 0 && g->selectedObject < g->drawingObjects.count) {
        PushShape(c, MacroClassShape, MacroClassShape, t.book, t.sheet, g->drawingObjects.data[g->selectedObject]);
        return;
    }
    PushRange(c, MacroClassRange, MacroClassRange, t.book, t.sheet, &g->selection);
}

// The active sheet, which must hold cells.
i32 ActiveGridTarget(MacroContext* c, RangeTarget* t) {
    // Returns 1 with t filled, or 0 when the caller must stop without pushing anything. Members
    // that go on to address cells call this instead of ActiveTarget, because a chart sheet can be
    // active and has no cells to address.
    if (!ActiveTarget(c, t)) return 0;
    if (SheetGridOf(t->sheet) != nullptr) return 1;
    RaiseError(c, ErrTypeMismatch);
    return 0;
}

// Argument names by position. Entry 0 is the object the member is called on and so has no name;
// the other entries line up with a[1], a[2] of the fetched arguments. The order must match the
// indexes used in the member.
const char16_t* const kRangeNames[] = {nullptr, u"Cell1", u"Cell2"};

void ApplicationRange(MacroContext* c) {
    MacroToken a[3];
    RangeTarget t;
    // The two counts given to FetchMacroArgs include the object itself: 2 to 3 means that Cell1 is
    // required and Cell2 may be left out. pendingError is tested as well, so that an error already
    // raised stops the member before it does any work.
    if (!FetchMacroArgs(c, 2, 3, kRangeNames, a) || c->pendingError != 0) return;
    if (ActiveGridTarget(c, &t)) RangeOfActiveSheet(c, a[1], a[2], t);
}

void ApplicationCells(MacroContext* c) {
    MacroToken a[3];
    RangeTarget t;
    static const char16_t* const names[] = {nullptr, u"RowIndex", u"ColumnIndex"};
    // With a minimum of 1 both indexes are optional, so plain Cells is accepted; the missing
    // handles are passed on to CellsOfActiveSheet as they are.
    if (!FetchMacroArgs(c, 1, 3, names, a) || c->pendingError != 0) return;
    if (ActiveGridTarget(c, &t)) CellsOfActiveSheet(c, a[1], a[2], t);
}

// Shared body of Rows and Columns: columns is 0 for rows and 1 for columns, and is handed on
// unchanged to LinesOfActiveSheet. Index is optional.
void Lines(MacroContext* c, i32 columns) {
    MacroToken a[2];
    RangeTarget t;
    static const char16_t* const names[] = {nullptr, u"Index"};
    if (!FetchMacroArgs(c, 1, 2, names, a) || c->pendingError != 0) return;
    if (ActiveGridTarget(c, &t)) LinesOfActiveSheet(c, a[1], columns, t);
}

void ApplicationRows(MacroContext* c) { Lines(c, 0); }
void ApplicationColumns(MacroContext* c) { Lines(c, 1); }

// Narrows a running common area by one argument after another. At least two ranges are required (3
// with the object) and up to 30 are taken. An empty intersection gives Nothing, not an error.
void ApplicationIntersect(MacroContext* c) {
    static const char16_t* const names[] = {
        nullptr,  u"Arg1",  u"Arg2",  u"Arg3",  u"Arg4",  u"Arg5",  u"Arg6",  u"Arg7",  u"Arg8",  u"Arg9",  u"Arg10",
        u"Arg11", u"Arg12", u"Arg13", u"Arg14", u"Arg15", u"Arg16", u"Arg17", u"Arg18", u"Arg19", u"Arg20", u"Arg21",
        u"Arg22", u"Arg23", u"Arg24", u"Arg25", u"Arg26", u"Arg27", u"Arg28", u"Arg29", u"Arg30"};
    MacroToken a[31];
    if (!FetchMacroArgs(c, 3, 31, names, a) || c->pendingError != 0) return;
    RangeTarget first;
    // The first range gives the starting area and also fixes the book and sheet that the result
    // belongs to.
    if (!ResolveRangeArgLive(c, a[1], &first)) return;
    Area common = first.area;
    bool empty = false;
    for (i32 i = 2; i < 31; ++i) {
        // Optional arguments may be missing anywhere in the list, so a gap is skipped and does not
        // end the loop.
        if (IsMissingArg(a[i])) continue;
        RangeTarget other;
        if (!ResolveRangeArgLive(c, a[i], &other)) return;
        // Once the result is known to be empty the remaining arguments are still resolved, so that
        // a bad one raises its error no matter where it stands in the list.
        if (empty) continue;
        const Area& b = other.area;
        // Ranges on different sheets share no cell, so they count as disjoint and raise no error.
        // The bounds are inclusive: areas that share just one row or column still overlap, which
        // is why the comparisons are strict.
        if (other.book != first.book || other.sheet != first.sheet || b.firstRow > common.lastRow ||
            b.lastRow < common.firstRow || b.firstColumn > common.lastColumn || b.lastColumn < common.firstColumn) {
            empty = true;
            continue;
        }
        // The larger of the first bounds and the smaller of the last bounds. Rows 1 to 5 with rows
        // 3 to 9 give rows 3 to 5; columns 0 to 2 with columns 2 to 4 give column 2 alone. The
        // test above has ruled out an inverted area.
        common = Area{std::max(common.firstRow, b.firstRow), std::min(common.lastRow, b.lastRow),
                      std::max(common.firstColumn, b.firstColumn), std::min(common.lastColumn, b.lastColumn)};
    }
    if (empty)
        PushObjectType(c, MacroClassRange, MacroTypeNothing);
    else
        PushRange(c, MacroClassRange, MacroClassRange, first.book, first.sheet, &common);
}

// Collections of the active workbook: the collection, or with an Index its
// item.
void SheetCollection(MacroContext* c, i32 kind) {
    // kind chooses which sheets CollectSheets puts in the list. The list is always built first;
    // the argument then decides whether it becomes the collection itself or is only searched for
    // one item.
    MacroToken a[2];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0 || !ActiveTarget(c, &t)) return;
    ItemList list{};
    CollectSheets(t.book, &list, kind);
    // Without an Index the item array passes from list to the pushed collection through TakeItems,
    // so this branch returns without releasing it. The branch below keeps the list as its own and
    // has to release it.
    if (IsMissingArg(a[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushSheets(c, t.book, count, items);
        return;
    }
    // SelectItemIndex counts from 1, hence the n - 1 below. With 0 or less nothing is pushed, but
    // the list is still released. SheetKey supplies the text that an Index given as a name is
    // compared with.
    const i32 n = SelectItemIndex(c, a[1], list.data, list.count, SheetKey);
    if (n > 0) PushSheetObject(c, t.book, static_cast<Sheet*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}

void ApplicationSheets(MacroContext* c) { SheetCollection(c, SheetsAll); }
void ApplicationWorksheets(MacroContext* c) { SheetCollection(c, SheetsWorksheets); }
void ApplicationMacroSheets(MacroContext* c) { SheetCollection(c, SheetsMacroSheets); }

void ApplicationWorkbooks(MacroContext* c) {
    MacroToken a[2];
    // No ActiveTarget call here, unlike the sheet and name collections: the open workbooks can be
    // listed even when none of them is active.
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    ItemList list{};
    CollectWorkbooks(&list);
    if (IsMissingArg(a[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushWorkbooks(c, count, items);
        return;
    }
    const i32 n = SelectItemIndex(c, a[1], list.data, list.count, WorkbookKey);
    if (n > 0) PushWorkbook(c, MacroClassWorkbook, static_cast<Workbook*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}

void ApplicationNames(MacroContext* c) {
    MacroToken a[2];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0 || !ActiveTarget(c, &t)) return;
    ItemList list{};
    CollectNames(t.book, &list);
    if (IsMissingArg(a[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushNames(c, t.book, count, items);
        return;
    }
    // Names are looked up with one more function than sheets and workbooks are, BuiltinNameToCode,
    // which concerns the index text. The result is again counted from 1.
    const i32 n = SelectItemIndex(c, a[1], list.data, list.count, NameKey, BuiltinNameToCode);
    if (n > 0) PushName(c, MacroClassName, MacroClassName, t.book, static_cast<DefinedName*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}

void ApplicationWindows(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    ItemList list{};
    // Windows are listed from the open workbooks: one window stands for one workbook, and the item
    // pointers are Workbook pointers. That is why the item found below is cast to Workbook and not
    // to a window type.
    CollectWorkbooks(&list);
    if (IsMissingArg(a[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        // The sheet and name collections pass their workbook at this place; the windows belong to
        // no single workbook, so null is passed.
        PushWindows(c, nullptr, count, items);
        return;
    }
    const i32 n = SelectItemIndex(c, a[1], list.data, list.count, WorkbookKey, WindowKeyText);
    if (n > 0) PushWindow(c, MacroClassWindow, static_cast<Workbook*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}

// Members that stand for nothing: the object is taken, no value pushed.
void ApplicationNoValue(MacroContext* c) {
    MacroToken o;
    FetchObjectOnly(c, &o);
}

// ---- The caller of the running procedure -------------------------------------------

// What started the running procedure: for a function of a cell formula a
// Range of that cell, else what the starter gave (a text, an error value or
// Empty).  Calls within the macro pass it on unchanged.
void ApplicationCaller(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    // The value goes into a fresh temporary by copy, so whatever the macro does with the result
    // leaves the context's own record of the caller alone for later calls.
    MacroVariable* v = PushTempVariable(c);
    if (v != nullptr) CopyMacroVariable(v, &c->returnValue);
}

// The cell whose formula called the running function.
void ApplicationThisCell(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    // The same context value as Caller, but only a range will do. When a text, an error value or
    // Empty started the procedure there is no calling cell, and the member raises an error.
    if (!IsRangeType(c->returnValue.currentType)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    RangeTarget t;
    if (!ResolveLiveRange(c, &c->returnValue, &t)) return;
    PushRange(c, MacroClassRange, MacroClassRange, t.book, t.sheet, &t.area);
}

// Marks the formula of the calling cell volatile (or, with False, not), so
// that every recalculation calls the function again.  Outside a cell call
// nothing happens.
void ApplicationVolatile(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Volatile"};
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, names, a) || c->pendingError != 0) return;
    // Volatile without an argument means True.
    i32 on = 1;
    if (!IsMissingArg(a[1]) && !ArgBool(c, a[1], &on)) return;
    // Tested only after the argument has been read, so an argument that is no Boolean raises its
    // error even when no cell called the procedure.
    if (!IsRangeType(c->returnValue.currentType)) return;
    Workbook* book = nullptr;
    Sheet* sheet = nullptr;
    i32 bookIndex = -1, sheetIndex = -1;
    Area area{};
    // Finds the calling cell again from the stored range. If its book or sheet can no longer be
    // found, the member ends quietly, as it does outside a cell call.
    ResolveRange(&c->returnValue, &book, &bookIndex, &sheet, &sheetIndex, &area);
    if (bookIndex < 0 || sheetIndex < 0 || sheet == nullptr) return;
    SheetGrid* g = SheetGridOf(sheet);
    // The caller is one cell, so the first row and column of the area identify it. FindCell may
    // find no cell, and a cell without a formula has nothing to mark, so both are checked before
    // the flag is set.
    Cell* cell = g != nullptr ? FindCell(g, area.firstRow, area.firstColumn) : nullptr;
    if (cell != nullptr && CellHasFormula(cell)) SetCellVolatile(cell, on != 0);
}

// ---- Settings ----------------------------------------------------------------------

template <MacroToken Kind> void PushSetting(MacroContext* c) {
    // Body shared by the settings. It reads no setting itself: it pushes a property value of the
    // given kind, and reading or assigning that value later reaches the getter or setter which
    // InstallApplicationClass stored under the kind's slot. A new setting therefore needs both a
    // row in the member table and accessors in the model.
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushObjectType(c, Kind, Kind);
}

// The state is a single flag, so only two answers exist.
i32 CalculationGet() { return CalculationManual ? XlCalculationManual : XlCalculationAutomatic; }
// Back in automatic calculation, every formula shows a calculated value:
// what waited while calculation was manual is calculated now.
void CalculationLet(i32 value) {
    // The old mode has to be read before the flag is overwritten. The calculation runs only on the
    // change from manual to automatic; assigning automatic again costs nothing. A number other
    // than the manual one selects automatic.
    const i32 wasManual = CalculationManual != 0;
    CalculationManual = value == XlCalculationManual;
    if (wasManual && !CalculationManual) CalculateAllWorkbooks(1);
}

// The flag behind this setting is the negative of the property: AlertsSuppressed 0 reads as True.
// EnableEvents and ScreenUpdating below are inverted in the same way, so a zeroed flag means that
// the feature is on. Both accessors of a pair must keep the inversion.
i32 DisplayAlertsGet() { return !AlertsSuppressed; }
void DisplayAlertsLet(i32 value) { AlertsSuppressed = !value; }

i32 EnableEventsGet() { return !EventsDisabled; }
void EnableEventsLet(i32 value) { EventsDisabled = !value; }

i32 ScreenUpdatingGet() { return !ScreenUpdatingOff; }
void ScreenUpdatingLet(i32 value) { ScreenUpdatingOff = !value; }

i32 EnableCancelKeyGet() { return CancelKeyMode; }
void EnableCancelKeyLet(i32 value) { CancelKeyMode = value; }

// Reads as 0 at all times, and assignments go to IgnoreInt, so a macro that sets CutCopyMode to
// False runs on without an effect.
i32 CutCopyModeGet() { return 0; }
// Setters that do nothing, for settings that accept an assignment but keep their value. A slot
// holding one of these still counts as assignable, where an empty slot would not.
void IgnoreInt(i32) {}
void IgnoreText(const char16_t*) {}

i32 DisplayFullScreenGet() { return IsFullScreen() != 0; }
// The option is stored first and the window refreshed after it, because the refresh has to see the
// new state.
void DisplayFullScreenLet(i32 value) {
    SetFullScreenOption(value);
    Host.RefreshMainWindow();
}

i32 EditDirectlyInCellGet() { return IsEditDirectlyInCell() != 0; }
void EditDirectlyInCellLet(i32 value) { SetEditDirectlyInCell(value); }

i32 MoveAfterReturnGet() { return IsMoveAfterReturn() != 0; }
void MoveAfterReturnLet(i32 value) { SetMoveAfterReturn(value); }

i32 AutoHyperlinkGet() { return GetAutoHyperlink() != 0; }
void AutoHyperlinkLet(i32 value) { SetAutoHyperlink(value != 0); }

// The xlDown, xlToRight, xlUp and xlToLeft numbers of the four directions.
constexpr i32 kDirections[4] = {-4121, -4161, -4162, -4159};

// The model keeps the direction as an index from 0 to 3 into kDirections. An index outside that
// range reads as entry 0, xlDown, so the table is never read past its ends.
i32 MoveAfterReturnDirectionGet() {
    const i32 d = GetMoveAfterReturnDirection();
    return kDirections[d >= 0 && d < 4 ? d : 0];
}
void MoveAfterReturnDirectionLet(i32 value) {
    // Turns the number back into its index: -4162 is entry 2, so 2 is stored. A number that is not
    // in the table matches nothing and leaves the setting as it was; SettingAccepts has the same
    // table to refuse it with an error.
    for (i32 d = 0; d < 4; ++d)
        if (kDirections[d] == value) SetMoveAfterReturnDirection(d);
}

// The settings that refuse values outside their range (error 1004, the
// setting unchanged).
i32 SettingAccepts(MacroToken kind, double value) {
    // Only the kinds listed here have limits; the rest are accepted whatever the value. The
    // setters of the sheet count and the font size repeat the same limits and ignore a value
    // outside them, so a changed limit has to be changed in both places.
    switch (kind) {
        case KindApplicationMoveAfterReturnDirection:
            return std::find(std::begin(kDirections), std::end(kDirections), i32(value)) != std::end(kDirections);
        case KindApplicationSheetsInNewWorkbook: return value >= 1 && value <= 255;
        case KindApplicationStandardFontSize: return value >= 1.0 && value <= 409.0;
        default: return 1;
    }
}

// A borrowed text: the pointer belongs to AppUiState and the reader must not free it. Null is
// turned into an empty text so that readers get a valid string.
const char16_t* UserNameGet() { return AppUiState.userName != nullptr ? AppUiState.userName : u""; }
// The new name is stored before the recalculation, so formulas are calculated with it. In manual
// calculation only the text changes.
void UserNameLet(const char16_t* text) {
    ReplaceText(&AppUiState.userName, text);
    if (!CalculationManual) RecalcAll(1);
}

const char16_t* OrganizationNameGet() { return AppUiState.companyName != nullptr ? AppUiState.companyName : u""; }

// Borrowed from the font setting in the same way as the user name, with an empty text in place of
// null.
const char16_t* StandardFontGet() { return FontName != nullptr ? FontName : u""; }
void StandardFontLet(const char16_t* text) { SetFontName(text); }

// Returns a newly allocated text, in contrast to the borrowed getters above, and so is registered
// under appNewTextGet. text starts as null because SetWideString is given the address of the
// pointer to fill.
char16_t* DefaultFilePathGet() {
    char16_t* text = nullptr;
    SetWideString(&text, u"\\");
    return text;
}

// The setting is kept as the program's own file type and converted in both directions, so what a
// macro reads back is the number that belongs to the stored type.
i32 DefaultSaveFormatGet() { return FileTypeToXlFileFormat(AppUiState.defaultSaveFormat); }
void DefaultSaveFormatLet(i32 value) { AppUiState.defaultSaveFormat = XlFileFormatToFileType(value); }

// The title: the custom caption (or the product name), then " - " and the
// active workbook's file name.
char16_t* CaptionGet() {
    std::u16string title = GetApplicationCaption();
    // The separator is added only together with a workbook; with none active the caption stands
    // alone. For a custom caption "Budget" and an active file sales.xls the result is "Budget -
    // sales.xls".
    if (const Workbook* b = ActiveBook()) {
        title += u" - ";
        title += FileNamePart(b->fileName != nullptr ? b->fileName : u"");
    }
    // title is local and ends with this function, so its text is copied into a block of its own
    // that is handed to the reader.
    char16_t* text = nullptr;
    SetWideString(&text, title.c_str());
    return text;
}

void CaptionLet(const char16_t* text) {
    // The old caption is dropped first. A null or empty text stores nothing in its place, which
    // takes the title back to the product name. The title is rebuilt only after that, since it is
    // composed from the stored caption.
    FreeBlock(&AppUiState.applicationCaption);
    if (text != nullptr && text[0] != 0) SetWideString(&AppUiState.applicationCaption, text);
    UpdateMainWindowTitle();
    Host.RefreshMainWindow();
}

// Element 2 of bandWords holds whether the formula bar is shown. The setter reduces every non-zero
// number to 1.
i32 DisplayFormulaBarGet() { return AppUiState.bandWords[2] != 0; }
void DisplayFormulaBarLet(i32 value) {
    AppUiState.bandWords[2] = value != 0;
    Host.RefreshMainWindow();
}

i32 DisplayStatusBarGet() { return AppUiState.statusBar.shown != 0; }
void DisplayStatusBarLet(i32 value) {
    AppUiState.statusBar.shown = value != 0;
    Host.RefreshMainWindow();
}

i32 SheetsInNewWorkbookGet() { return AppUiState.newSheetCount; }
// A count outside 1 to 255 leaves the setting unchanged. The check stands here too, so the limit
// holds even for a call that has not gone through SettingAccepts.
void SheetsInNewWorkbookLet(i32 value) {
    if (value >= 1 && value <= 255) AppUiState.newSheetCount = value;
}

// FontSize counts twentieths of a point. 10.5 points are stored as 210 and read back as 10.5;
// 10.52 points give 210.4, are rounded to 210 and also read back as 10.5.
double StandardFontSizeGet() { return FontSize / 20.0; }
void StandardFontSizeLet(double points) {
    if (points >= 1.0 && points <= 409.0) FontSize = i32(std::lround(points * 20));
}

// The main window's place and size in points (screen resolution, not the
// sheet's zoom); reading back what was set gives the same within rounding.
double ScreenPoints(i32 pixels, i32 dpi) { return pixels * 72.0 / (dpi > 0 ? dpi : 96); }
// The inverse of ScreenPoints, rounded to whole pixels; a resolution of 0 or less counts as 96 in
// both. At 96 dpi 100 points become 133 pixels, which read back as 99.75 points.
i32 ScreenPixels(double points, i32 dpi) { return i32(std::lround(points * (dpi > 0 ? dpi : 96) / 72.0)); }
// Gives a zeroed rectangle when there is no main window or its place cannot be read, so the
// getters calculate from zeros and not from leftover values.
RECT MainWindowRect() {
    RECT r{};
    if (MainWindow == nullptr || !GetWindowRect(MainWindow, &r)) r = RECT{};
    return r;
}
void PlaceMainWindow(i32 left, i32 top, i32 width, i32 height) {
    if (MainWindow == nullptr) return;
    // MoveWindow takes place and size together, so each setter passes the three values it does not
    // change as they were. Width and height are held to at least 1 pixel, which also catches a
    // negative or zero size from a macro.
    MoveWindow(MainWindow, left, top, width > 1 ? width : 1, height > 1 ? height : 1, TRUE);
}
double MainHeightGet() {
    const RECT r = MainWindowRect();
    // The 1 pixel added here is taken off again in MainHeightLet. At 96 dpi, setting 300 points
    // gives 400 pixels and a window 399 high; reading gives (399 + 1) * 72 / 96 = 300. Width works
    // the same way, and a change to one side of a pair needs the same change in the other.
    return ScreenPoints(r.bottom - r.top + 1, ScreenDpiY);
}
void MainHeightLet(double points) {
    // The current rectangle is read afresh, so the place and the width stay exactly as they are
    // and only the height follows the points.
    const RECT r = MainWindowRect();
    PlaceMainWindow(r.left, r.top, r.right - r.left, ScreenPixels(points, ScreenDpiY) - 1);
}
double MainWidthGet() {
    const RECT r = MainWindowRect();
    return ScreenPoints(r.right - r.left + 1, ScreenDpiX);
}
void MainWidthLet(double points) {
    const RECT r = MainWindowRect();
    PlaceMainWindow(r.left, r.top, ScreenPixels(points, ScreenDpiX) - 1, r.bottom - r.top);
}
// The left edge is reported 1 point further right than the pixels give, and MainLeftLet subtracts
// that point before it converts. At 96 dpi a left edge of 120 pixels reads as 91, and setting 91
// leads back to 120. MainTopGet has no such shift.
double MainLeftGet() { return ScreenPoints(MainWindowRect().left, ScreenDpiX) + 1; }
void MainLeftLet(double points) {
    const RECT r = MainWindowRect();
    PlaceMainWindow(ScreenPixels(points - 1, ScreenDpiX), r.top, r.right - r.left, r.bottom - r.top);
}
double MainTopGet() { return ScreenPoints(MainWindowRect().top, ScreenDpiY); }
void MainTopLet(double points) {
    const RECT r = MainWindowRect();
    PlaceMainWindow(r.left, ScreenPixels(points, ScreenDpiY), r.right - r.left, r.bottom - r.top);
}

// Reads as the same number whatever was assigned: the setter drops its argument and only refreshes
// the main window.
i32 WindowStateGet() { return -4137; }
void WindowStateLet(i32) { Host.RefreshMainWindow(); }

// Null is a meaningful answer here: it says that no custom text is set. It must not be replaced by
// an empty text as in the other text getters, because an empty custom text is a different state.
const char16_t* StatusBarGet() { return AppUiState.statusBar.text; }
void StatusBarLet(const char16_t* text) {
    if (text == nullptr) {
        FreeBlock(&AppUiState.statusBar.text);
    } else {
        ReplaceText(&AppUiState.statusBar.text, text);
    }
    // Runs for both cases and passes what is now stored, so after the text was freed the host
    // receives null and can show its own status text again.
    Host.ShowStatusBarText(AppUiState.statusBar.text);
}

// ---- Methods and information -------------------------------------------------------

void PushFixedText(MacroContext* c, const char16_t* text) {
    // Shared by the members that answer with a constant text. The object is taken first, as for
    // every member, even though nothing of it is used.
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushString(c, MacroTypeString, text);
}
void ApplicationName(MacroContext* c) { PushFixedText(c, u"Gridmoor"); }
void ApplicationVersion(MacroContext* c) { PushFixedText(c, u"15.0"); }
void ApplicationProductCode(MacroContext* c) { PushFixedText(c, u"{90150000-000F-0000-0000-0000000FF1CE}"); }
void ApplicationPathSeparator(MacroContext* c) { PushFixedText(c, u"\\"); }

void PushFixedLong(MacroContext* c, i32 value) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushLong(c, MacroTypeLong, MacroTypeLong, value);
}
void ApplicationBuild(MacroContext* c) { PushFixedLong(c, 5423); }
void ApplicationCalculationVersion(MacroContext* c) { PushFixedLong(c, 152511); }

void ApplicationReady(MacroContext* c) {
    MacroToken o;
    // Ready is False only while a cell is being edited, that is, while cellEditMode is not 0.
    if (FetchObjectOnly(c, &o)) PushBoolean(c, MacroTypeBoolean, AppUiState.cellEditMode == 0);
}

// Every open workbook recalculated, in manual calculation too.
void ApplicationCalculate(MacroContext* c) {
    MacroToken o;
    // The calculation mode is not asked, in contrast to UserNameLet. CalculateFull and
    // CalculateFullRebuild lead to this same function through the member table.
    if (FetchObjectOnly(c, &o)) CalculateAllWorkbooks(1);
}

// Converts one required number by a fixed factor: the counts 2 and 2 are the object and that
// number. InchesToPoints(2) gives 2 * 72 = 144.
void Scaled(MacroContext* c, double factor) {
    MacroToken a[2];
    double x = 0;
    if (!FetchMacroArgs(c, 2, 2, UnnamedArgs, a) || c->pendingError != 0 || !MacroValueToDouble(c, a[1], &x)) return;
    PushDouble(c, MacroTypeDouble, MacroTypeDouble, x * factor);
}
void ApplicationCentimetersToPoints(MacroContext* c) { Scaled(c, 28.346456692913); }
void ApplicationInchesToPoints(MacroContext* c) { Scaled(c, 72); }

// The value of a formula text in the active sheet: a reference stays a
// Range.
void ApplicationEvaluate(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Name"};
    MacroToken a[2];
    RangeTarget t;
    // The formula is evaluated as if it stood in the active sheet, so an active book and sheet are
    // needed before the text is even converted.
    if (!FetchMacroArgs(c, 2, 2, names, a) || c->pendingError != 0 || !ActiveTarget(c, &t)) return;
    char16_t* text = nullptr;
    if (!MacroValueToString(c, a[1], &text)) return;
    CellValue v{};
    EvaluateFormulaText(t.bookIndex, t.sheetIndex, text, &v);
    FreeBlock(&text);
    // An area that does not lie within a sheet cannot become a Range, so it is turned into a
    // reference error before the value is pushed.
    if (v.tag == ValArea && !IsAreaInSheet(*v.area)) SetErrRef(&v);
    // When PushCellValue returns null, an error value takes its place, so the macro gets a result
    // that it can test.
    if (PushCellValue(c, &v) == nullptr) PushErrorValue(c, 2015);
    // v may own memory, so it is cleared only after its content has been pushed.
    ClearValue(&v);
}

// The folder of the program's own file.
void ApplicationPath(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    char16_t path[MAX_PATH + 1] = {};
    // With a null module Windows names the file the process was started from. The call returns the
    // number of characters without the end mark, 0 on failure, and the buffer size when the path
    // was cut; the length used below is therefore held to MAX_PATH.
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::u16string folder(path, n < MAX_PATH ? n : MAX_PATH);
    // Cuts the file name together with the separator before it: "C:\Tools\grid.exe" gives
    // "C:\Tools". Without a separator, or after a failed call, the result is an empty text.
    const size_t slash = folder.find_last_of(u"\\/");
    folder.resize(slash == std::u16string::npos ? 0 : slash);
    PushString(c, MacroTypeString, folder.c_str());
}

// Closes the program as File Exit does; the macro stops after this member
// whether or not the user cancelled.
void ApplicationQuit(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    // The flag is set before the program is asked to quit, so the macro ends even when the user
    // cancels or no quit routine is installed.
    c->endFlag = 1;
    if (ObjectFlows.QuitProgram != nullptr) ObjectFlows.QuitProgram();
}

// Goes to a range (without one, to the place the last Go To left).
void ApplicationGoTo(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Reference", u"Scroll"};
    MacroToken a[3];
    if (!FetchMacroArgs(c, 1, 3, names, a) || c->pendingError != 0) return;
    i32 scroll = 0;
    // Scroll is converted before the reference is resolved; an argument that is no Boolean
    // therefore stops the member before it goes anywhere. Left out, it counts as False.
    if (!IsMissingArg(a[2]) && !ArgBool(c, a[2], &scroll)) return;
    RangeTarget t;
    if (!IsMissingArg(a[1])) {
        if (!ResolveRangeArgLive(c, a[1], &t)) return;
    } else {
        const Workbook* b = ActiveBook();
        if (b == nullptr) {
            RaiseError(c, ErrObjectGone);
            return;
        }
        t.bookIndex = b->goToBook;
        t.sheetIndex = b->goToSheet;
        t.area = b->goToSelection;
        // The remembered place is a pair of indexes that can outlive its book or sheet, so both
        // are looked up before they are used. A place that no longer exists raises an error.
        if (BookAt(t.bookIndex) == nullptr || SheetAt(t.bookIndex, t.sheetIndex) == nullptr) {
            RaiseError(c, ErrObjectDefined);
            return;
        }
    }
    // A routine that is not installed and a jump that is refused give the macro the same error.
    if (ObjectFlows.GoToRange == nullptr || !ObjectFlows.GoToRange(t.bookIndex, t.sheetIndex, &t.area, scroll != 0))
        RaiseError(c, ErrObjectDefined);
}

// The sheet area of the main window in points: from the top of the cells
// to the bottom of the tab strip, and across the whole layout.
void ApplicationUsable(MacroContext* c, i32 height) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    // The edges start as zeros, so without an installed layout routine the differences below are 0
    // and the member still pushes a number.
    i32 y[6] = {}, x[7] = {};
    if (ObjectFlows.LayoutEdges != nullptr) ObjectFlows.LayoutEdges(y, x);
    PushDouble(c, MacroTypeDouble, MacroTypeDouble,
               height ? PixelsYToPoints(y[5] - y[2]) : PixelsXToPoints(x[6] - x[1]));
}
void ApplicationUsableHeight(MacroContext* c) { ApplicationUsable(c, 1); }
void ApplicationUsableWidth(MacroContext* c) { ApplicationUsable(c, 0); }

// The local date and time as a date serial.
double LocalNowSerial() {
    // The whole part of a serial counts days and the fraction is the time of day, so noon adds
    // 0.5. Milliseconds are included, which lets Wait aim at moments finer than a second.
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return DateToSerial(st.wYear, st.wMonth, st.wDay) +
           TimeToDayFraction(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

// Waits until a moment: a date and time (at once when it has passed), or a
// time of day alone (its next coming).  The wait sleeps in short steps and
// ends early at Escape, which then gives False.
void ApplicationWait(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Time"};
    MacroToken a[2];
    double when = 0;
    if (!FetchMacroArgs(c, 2, 2, names, a) || c->pendingError != 0 || !MacroValueToDouble(c, a[1], &when)) return;
    // The loop below only sleeps and handles no window messages, so the changes the macro has made
    // so far are painted before it starts; otherwise the user would not see them until the wait is
    // over.
    PaintMacroChangesNow();
    const double now = LocalNowSerial();
    double days = 0;
    // Serials below 1 in size have no date part and are taken as a time of day. With a date the
    // distance is a plain difference, which is negative when the moment has passed.
    if (std::fabs(when) >= 1.0) {
        days = when - now;
    } else {
        // Both times are cut to their fractions and compared. At 18:00 (0.75) a wait until 06:00
        // (0.25) lies on the next day: 0.25 + 1 - 0.75 = 0.5, twelve hours. A wait until 0.8 takes
        // 0.05 of a day, 72 minutes.
        const double t = when - std::trunc(when), n = now - std::trunc(now);
        days = t < n ? t + 1 - n : t - n;
    }
    constexpr double kMsPerDay = 86400000.0;
    // A negative distance becomes 0 before the conversion to an unsigned number, where it could
    // not be represented. The loop then ends on its first pass and the member gives True.
    const u64 total = days > 0 ? u64(days * kMsPerDay) : 0;
    // The waiting time is measured with the tick counter, not the clock, so setting the system
    // time during the wait does not lengthen or shorten it.
    const u64 start = GetTickCount64();
    for (;;) {
        const u64 waited = GetTickCount64() - start;
        if (waited >= total) break;
        // The high bit tells that the key is down at this moment. The check comes before each
        // sleep, so Escape has to be held until the current step of at most 100 milliseconds is
        // over.
        if (GetAsyncKeyState(VK_ESCAPE) & 0x8000) {
            PushBoolean(c, MacroTypeBoolean, 0);
            return;
        }
        const u64 left = total - waited;
        // The last step is cut to what is left, so that the wait does not overshoot by a whole
        // step: 250 milliseconds are slept as about 100, 100 and 50.
        Sleep(DWORD(left < 100 ? left : 100));
    }
    PushBoolean(c, MacroTypeBoolean, 1);
}

void ApplicationUndo(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) Host.EditUndo();
}

// 1 (calculating) while a cell of a grid sheet of an open workbook is being
// calculated, else 2 (pending) when one waits for calculation, else 0
// (done).
void ApplicationCalculationState(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    i32 state = 0;
    // Both outer loops also test state, because the break below leaves only the loop over the
    // cells. As soon as one running cell is found the answer is final.
    for (i32 b = 0; b < OpenWorkbooks.count && state != 1; ++b) {
        const Workbook* book = OpenWorkbooks.data[b];
        for (i32 s = 0; s < book->sheets.count && state != 1; ++s) {
            const SheetGrid* g = IsGridSheet(book->sheets.data[s]) ? SheetGridOf(book->sheets.data[s]) : nullptr;
            for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
                const u8 calc = g->cells.data[i]->calcState;
                if (calc == CalcRunning) {
                    state = 1;
                    break;
                }
                // A waiting cell does not end the search, since a later cell may still be running
                // and 1 outranks 2. Cells marked as needing calculation count only when they hold
                // a formula.
                if (calc == CalcNeeded && CellHasFormula(g->cells.data[i])) state = 2;
            }
        }
    }
    PushLong(c, MacroTypeLong, MacroTypeLong, state);
}

constexpr i32 XlA1 = 1;
constexpr i32 XlR1C1 = -4150;

// The relative flags of one column field of a reference token as ToAbsolute
// asks: 1 both absolute, 2 absolute row, 3 absolute column, 4 both relative.
void SetReferenceFlags(ByteBuf* b, i32 at, i32 toAbsolute) {
    // Clears both relative bits in the 16-bit field and sets those the mode asks for; the other
    // bits, which hold the column, stay as they are. Mode 2 leaves only the column relative, so A1
    // becomes A$1, and mode 3 gives $A1. Entry 0 only fills the table: the caller does not come
    // here with 0.
    static const u32 kFlags[5] = {0, 0, TokColumnRelative, TokRowRelative, TokColumnRelative | TokRowRelative};
    const u32 field = TokGetU16(b, at);
    TokPutU16(b, at, (field & ~u32(TokColumnRelative | TokRowRelative)) | kFlags[toAbsolute]);
}

// Every cell reference of the tokens made absolute or relative.
void ApplyToAbsolute(TokenArray* tokens, i32 toAbsolute) {
    ByteBuf* b = &tokens->bytes;
    // Walks the compiled formula token by token and patches it in place; no token changes its
    // length, so the positions stay valid.
    for (i32 pos = 0; pos < tokens->tokenBytes;) {
        const u8 id = b->data[pos];
        // The offsets count from the token's first byte. An area has two column fields, 2 bytes
        // apart, and both must be changed or only one corner would follow. In the 3-D forms each
        // field lies 2 bytes further on than in the plain form.
        switch (TokenBaseId(id)) {
            case tRef: SetReferenceFlags(b, pos + 5, toAbsolute); break;
            case tArea:
                SetReferenceFlags(b, pos + 9, toAbsolute);
                SetReferenceFlags(b, pos + 11, toAbsolute);
                break;
            case tRef3d: SetReferenceFlags(b, pos + 7, toAbsolute); break;
            case tArea3d:
                SetReferenceFlags(b, pos + 11, toAbsolute);
                SetReferenceFlags(b, pos + 13, toAbsolute);
                break;
            default: break;
        }
        // TokenEnd gives the last byte of the token, so 1 more is the start of the next. Tokens
        // differ in length, and stepping any other way could take a byte inside a constant for a
        // reference.
        pos = TokenEnd(b, pos) + 1;
    }
}

// A formula text from one reference style to the other, its references
// counted from RelativeTo (A1 when omitted); text that is no formula comes
// back as it was.
void ApplicationConvertFormula(MacroContext* c) {
    static const char16_t* const names[] = {nullptr,        u"Formula",    u"FromReferenceStyle",
                                            u"ToReferenceStyle", u"ToAbsolute", u"RelativeTo"};
    MacroToken a[6];
    if (!FetchMacroArgs(c, 3, 6, names, a) || c->pendingError != 0) return;
    char16_t* text = nullptr;
    if (!MacroValueToString(c, a[1], &text)) return;
    i32 from = 0, to = 0, toAbsolute = 0;
    RangeTarget at;
    // From here on failures are collected in ok and pendingError and do not return at once,
    // because text has already been allocated and must be freed at the one exit below.
    i32 ok = ArgInt(c, a[2], &from);
    if (ok && from != XlA1 && from != XlR1C1) ok = 0, RaiseError(c, ErrInvalidCall);
    // A missing ToReferenceStyle keeps the style of the input. The formula is then still compiled
    // and written out again, which lets ToAbsolute work without a change of style.
    to = from;
    if (ok && !IsMissingArg(a[3]) && ArgInt(c, a[3], &to) && to != XlA1 && to != XlR1C1)
        ok = 0, RaiseError(c, ErrInvalidCall);
    // 0 stands for an omitted ToAbsolute and leaves the references as written. A given value must
    // be 1 to 4, since it indexes the flag table in SetReferenceFlags.
    if (ok && !IsMissingArg(a[4]) && ArgInt(c, a[4], &toAbsolute) && (toAbsolute < 1 || toAbsolute > 4))
        ok = 0, RaiseError(c, ErrInvalidCall);
    if (ok && !IsMissingArg(a[5])) ok = ResolveRangeArgLive(c, a[5], &at);
    RangeTarget active;
    // pendingError is needed beside ok: when ArgInt fails for one of the optional arguments, ok
    // stays set and only the raised error shows it.
    if (!ok || c->pendingError != 0 || !ActiveTarget(c, &active)) {
        FreeBlock(&text);
        return;
    }
    // at is filled only when RelativeTo was given, so it must not be read otherwise. Rows and
    // columns count from 0 here, and 0, 0 is cell A1.
    const i32 row = IsMissingArg(a[5]) ? 0 : at.area.firstRow;
    const i32 column = IsMissingArg(a[5]) ? 0 : at.area.firstColumn;
    // The site tells the parser where the formula is taken to stand and, in its last field,
    // whether the text is in A1 style. It describes the input; the output style is chosen
    // separately when the text is written.
    const FormulaSite site{CurrentLanguage, active.bookIndex, active.sheetIndex, row, column, from == XlA1 ? 1 : 0};
    const char16_t* input = text != nullptr ? text : u"";
    TokenArray tokens{};
    InitTokenArray(&tokens);
    // Text that is not a formula is never compiled, so the token array stays empty. The test below
    // covers that case and a compilation that produced no tokens in the same way: the input is
    // returned unchanged.
    if (ParseCellInput(site, input) == CellInputFormula) CompileFormula(site, input, 'V', &tokens);
    if (tokens.tokenBytes == 0) {
        PushString(c, MacroTypeString, input);
    } else {
        // The flags are changed in the tokens, between reading and writing, so the same code
        // serves both reference styles.
        if (toAbsolute != 0) ApplyToAbsolute(&tokens, toAbsolute);
        PushString(c, MacroTypeString,
                   FormulaToText(&tokens, {.language = CurrentLanguage,
                                           .book = active.bookIndex,
                                           .baseRow = row,
                                           .baseCol = column,
                                           .r1c1Row = row,
                                           .r1c1Col = column,
                                           .flags = to == XlA1 ? u32(FormulaTextA1) : 0u}));
    }
    ByteBufClear(&tokens.bytes, 1);
    FreeBlock(&text);
}

// File Open with its dialog: True when a file was chosen.
void ApplicationFindFile(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushBoolean(c, MacroTypeBoolean, XlmCommands.OpenFileCommand() != 0);
}

// The chosen path, or False when the dialog was cancelled.
void PushDialogResult(MacroContext* c, CellValue* chosen) {
    // Only a text result counts as a choice; whatever else the dialog leaves in chosen is reported
    // as False. The value is cleared here after the push, so the callers must not use or clear it
    // again.
    if (chosen->tag == ValString)
        PushString(c, MacroTypeString, chosen->text != nullptr ? chosen->text : u"");
    else
        PushBoolean(c, MacroTypeBoolean, 0);
    ClearValue(chosen);
}

// The open-file dialog with every file listed; the arguments are taken and
// not used.
void ApplicationGetOpenFilename(MacroContext* c) {
    static const char16_t* const names[] = {nullptr,        u"FileFilter", u"FilterIndex",
                                            u"Title",       u"ButtonText", u"MultiSelect"};
    MacroToken a[6];
    // The arguments are fetched although the dialog does not use them, which takes them from the
    // stack and lets a macro that passes them run.
    if (!FetchMacroArgs(c, 1, 6, names, a) || c->pendingError != 0) return;
    CellValue chosen{};
    XlmCommands.OpenFileDialog(nullptr, nullptr, 1, &chosen);
    PushDialogResult(c, &chosen);
}

// The save-file dialog proposing InitialFilename (the active workbook's
// file name by default).
void ApplicationGetSaveAsFilename(MacroContext* c) {
    static const char16_t* const names[] = {nullptr,       u"InitialFilename", u"FileFilter",
                                            u"FilterIndex", u"Title",          u"ButtonText"};
    MacroToken a[6];
    if (!FetchMacroArgs(c, 1, 6, names, a) || c->pendingError != 0) return;
    char16_t* initial = nullptr;
    if (!IsMissingArg(a[1]) && !MacroValueToString(c, a[1], &initial)) return;
    CellValue chosen{};
    // An omitted name and an empty one are kept apart: null asks the dialog for its default
    // proposal, while an empty text proposes nothing.
    XlmCommands.SaveFileDialog(IsMissingArg(a[1]) ? nullptr : initial != nullptr ? initial : u"", nullptr, 1, nullptr,
                               &chosen);
    FreeBlock(&initial);
    PushDialogResult(c, &chosen);
}

void ApplicationMouseAvailable(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushBoolean(c, MacroTypeBoolean, GetSystemMetrics(SM_MOUSEPRESENT) != 0);
}

// Types the keys the text describes into the window that has the focus.
void ApplicationSendKeys(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Keys", u"Wait"};
    MacroToken a[3];
    if (!FetchMacroArgs(c, 2, 3, names, a) || c->pendingError != 0) return;
    i32 wait = 0;
    char16_t* keys = nullptr;
    // Wait is converted before the keys on purpose: a failure here can return directly, because no
    // text has been allocated yet.
    if (!IsMissingArg(a[2]) && !ArgBool(c, a[2], &wait)) return;
    if (!MacroValueToString(c, a[1], &keys)) return;
    XlmCommands.SendKeys(keys != nullptr ? keys : u"", wait != 0);
    FreeBlock(&keys);
}

// The main window's handle and the program's own module handle.  Handles
// are pointer-sized here, so they come as LongLong values rather than cut
// to 32 bits.
void ApplicationHWnd(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushLongLong(c, i64(reinterpret_cast<uintptr_t>(MainWindow)));
}

void ApplicationHinstance(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    Dl_info info{};
    // dladdr looks up which loaded binary contains an address. Given the address of this very
    // function it finds the program's own module, whose load address is used as the handle; when
    // the lookup fails the member gives 0.
    const void* base = dladdr(reinterpret_cast<void*>(&ApplicationHinstance), &info) != 0 ? info.dli_fbase : nullptr;
    PushLongLong(c, i64(reinterpret_cast<uintptr_t>(base)));
}

// clang-format off
const MemberRow kApplicationMembers[] = {
    {u"ActiveCell", ApplicationActiveCell}, {u"ActiveSheet", ApplicationActiveSheet},
    {u"ActiveWindow", ApplicationActiveWindow}, {u"ActiveWorkbook", ApplicationActiveWorkbook},
    {u"Application", MemberApplication}, {u"Parent", MemberApplication}, {u"Creator", MemberCreator},
    {u"Cells", ApplicationCells}, {u"Columns", ApplicationColumns}, {u"Rows", ApplicationRows},
    {u"Range", ApplicationRange}, {u"Intersect", ApplicationIntersect}, {u"Selection", ApplicationSelection},
    {u"Sheets", ApplicationSheets}, {u"Worksheets", ApplicationWorksheets}, {u"Workbooks", ApplicationWorkbooks},
    {u"Names", ApplicationNames}, {u"RecentFiles", ApplicationRecentFiles}, {u"Windows", ApplicationWindows}, {u"ThisWorkbook", ApplicationThisWorkbook},
    {u"WorksheetFunction", ApplicationWorksheetFunction}, {u"RTD", nullptr},
    {u"Build", ApplicationBuild}, {u"Calculate", ApplicationCalculate}, {u"CalculateFull", ApplicationCalculate},
    {u"CalculateFullRebuild", ApplicationCalculate}, {u"CalculationVersion", ApplicationCalculationVersion},
    {u"CentimetersToPoints", ApplicationCentimetersToPoints}, {u"Evaluate", ApplicationEvaluate},
    {u"InchesToPoints", ApplicationInchesToPoints}, {u"Name", ApplicationName}, {u"Value", ApplicationName},
    {u"PathSeparator", ApplicationPathSeparator}, {u"ProductCode", ApplicationProductCode},
    {u"Ready", ApplicationReady}, {u"Undo", ApplicationUndo}, {u"Version", ApplicationVersion},
    {u"XlFindLookIn", ApplicationNoValue}, {u"XlSearchOrder", ApplicationNoValue},
    {u"AutoFormatAsYouTypeReplaceHyperlinks", PushSetting<KindApplicationAutoFormatAsYouTypeReplaceHyperlinks>},
    {u"Calculation", PushSetting<KindApplicationCalculation>},
    {u"CutCopyMode", PushSetting<KindApplicationCutCopyMode>},
    {u"DefaultFilePath", PushSetting<KindApplicationDefaultFilePath>},
    {u"DefaultSaveFormat", PushSetting<KindApplicationDefaultSaveFormat>},
    {u"DisplayAlerts", PushSetting<KindApplicationDisplayAlerts>},
    {u"DisplayFullScreen", PushSetting<KindApplicationDisplayFullScreen>},
    {u"EditDirectlyInCell", PushSetting<KindApplicationEditDirectlyInCell>},
    {u"EnableCancelKey", PushSetting<KindApplicationEnableCancelKey>},
    {u"EnableEvents", PushSetting<KindApplicationEnableEvents>},
    {u"MoveAfterReturn", PushSetting<KindApplicationMoveAfterReturn>},
    {u"MoveAfterReturnDirection", PushSetting<KindApplicationMoveAfterReturnDirection>},
    {u"OrganizationName", PushSetting<KindApplicationOrganizationName>},
    {u"ScreenUpdating", PushSetting<KindApplicationScreenUpdating>},
    {u"StandardFont", PushSetting<KindApplicationStandardFont>},
    {u"StatusBar", PushSetting<KindApplicationStatusBar>},
    {u"UserName", PushSetting<KindApplicationUserName>},
    {u"WindowState", PushSetting<KindApplicationWindowState>},
    // Members whose commands this program does not have yet.
    {u"ActiveChart", ApplicationActiveChart},
    {u"CalculationState", ApplicationCalculationState},
    {u"Caller", ApplicationCaller}, {u"Caption", PushSetting<KindApplicationCaption>}, {u"Charts", ApplicationCharts},
    {u"ConvertFormula", ApplicationConvertFormula}, {u"DisplayFormulaBar", PushSetting<KindApplicationDisplayFormulaBar>},
    {u"DisplayStatusBar", PushSetting<KindApplicationDisplayStatusBar>}, {u"Grid4MacroSheets", ApplicationMacroSheets},
    {u"FindFile", ApplicationFindFile}, {u"GetOpenFilename", ApplicationGetOpenFilename},
    {u"GetSaveAsFilename", ApplicationGetSaveAsFilename}, {u"GoTo", ApplicationGoTo},
    {u"Height", PushSetting<KindApplicationHeight>}, {u"Hinstance", ApplicationHinstance}, {u"HWnd", ApplicationHWnd},
    {u"Left", PushSetting<KindApplicationLeft>}, {u"MouseAvailable", ApplicationMouseAvailable}, {u"Path", ApplicationPath},
    {u"Quit", ApplicationQuit},
    {u"SendKeys", ApplicationSendKeys}, {u"SheetsInNewWorkbook", PushSetting<KindApplicationSheetsInNewWorkbook>},
    {u"StandardFontSize", PushSetting<KindApplicationStandardFontSize>}, {u"ThisCell", ApplicationThisCell}, {u"Top", PushSetting<KindApplicationTop>},
    {u"UsableHeight", ApplicationUsableHeight}, {u"UsableWidth", ApplicationUsableWidth},
    {u"Volatile", ApplicationVolatile}, {u"Wait", ApplicationWait}, {u"Width", PushSetting<KindApplicationWidth>},
    {u"ActivateOrrinApp", nullptr}, {u"ActivePrinter", nullptr}, {u"AddIns", nullptr},
    {u"AutoCorrect", nullptr}, {u"CommandBars", nullptr},
    // Known to the language, not built here.
    {u"ActiveEncryptionSession", nullptr}, {u"ActiveProtectedViewWindow", nullptr}, {u"AddCustomList", nullptr},
    {u"AddIns2", nullptr}, {u"AlertBeforeOverwriting", nullptr}, {u"AltStartupPath", nullptr},
    {u"AlwaysUseClearType", nullptr}, {u"ArbitraryXMLSupportAvailable", nullptr}, {u"AskToUpdateLinks", nullptr},
    {u"Assistance", nullptr}, {u"AutomationSecurity", nullptr}, {u"AutoPercentEntry", nullptr},
    {u"AutoRecover", nullptr}, {u"CalculateBeforeSave", nullptr}, {u"CalculateUntilAsyncQueriesDone", nullptr},
    {u"CalculationInterruptKey", nullptr}, {u"CanPlaySounds", nullptr}, {u"CanRecordSounds", nullptr},
    {u"CellDragAndDrop", nullptr}, {u"ChartDataPointTrack", nullptr}, {u"CheckAbort", nullptr},
    {u"CheckSpelling", nullptr}, {u"ClipboardFormats", nullptr}, {u"ClusterConnector", nullptr},
    {u"COMAddIns", nullptr}, {u"CommandUnderlines", nullptr}, {u"ConstrainNumeric", nullptr},
    {u"ControlCharacters", nullptr}, {u"CopyObjectsWithCells", nullptr}, {u"Cursor", nullptr},
    {u"CursorMovement", nullptr}, {u"CustomListCount", nullptr}, {u"DataEntryMode", nullptr},
    {u"DDEAppReturnCode", nullptr}, {u"DDEExecute", nullptr}, {u"DDEInitiate", nullptr}, {u"DDEPoke", nullptr},
    {u"DDERequest", nullptr}, {u"DDETerminate", nullptr}, {u"DecimalSeparator", nullptr},
    {u"DefaultSheetDirection", nullptr}, {u"DefaultWebOptions", nullptr}, {u"DeferAsyncQueries", nullptr},
    {u"DeleteCustomList", nullptr}, {u"Dialogs", nullptr}, {u"DisplayClipboardWindow", nullptr},
    {u"DisplayCommentIndicator", nullptr}, {u"DisplayDocumentActionTaskPane", nullptr},
    {u"DisplayDocumentInformationPanel", nullptr}, {u"DisplayGrid4Menus", nullptr},
    {u"DisplayFormulaAutoComplete", nullptr}, {u"DisplayFunctionToolTips", nullptr},
    {u"DisplayInsertOptions", nullptr}, {u"DisplayNoteIndicator", nullptr}, {u"DisplayPasteOptions", nullptr},
    {u"DisplayRecentFiles", nullptr}, {u"DisplayScrollBars", nullptr}, {u"DisplayXMLSourcePane", nullptr},
    {u"DoubleClick", nullptr}, {u"EnableAnimations", nullptr}, {u"EnableAutoComplete", nullptr},
    {u"EnableCheckFileExtensions", nullptr}, {u"EnableLargeOperationAlert", nullptr},
    {u"EnableLivePreview", nullptr}, {u"EnableMacroAnimations", nullptr}, {u"EnableSound", nullptr},
    {u"ErrorCheckingOptions", nullptr}, {u"Grid4IntlMacroSheets", nullptr}, {u"ExecuteGrid4Macro", nullptr},
    {u"ExtendList", nullptr}, {u"FeatureInstall", nullptr}, {u"FileConverters", nullptr}, {u"FileDialog", nullptr},
    {u"FileExportConverters", nullptr}, {u"FileValidation", nullptr}, {u"FileValidationPivot", nullptr},
    {u"FindFormat", nullptr}, {u"FixedDecimal", nullptr}, {u"FixedDecimalPlaces", nullptr}, {u"FlashFill", nullptr},
    {u"FlashFillMode", nullptr}, {u"FormulaBarHeight", nullptr}, {u"GenerateGetPivotData", nullptr},
    {u"GenerateTableRefs", nullptr}, {u"GetCustomListContents", nullptr}, {u"GetCustomListNum", nullptr},
    {u"GetPhonetic", nullptr}, {u"Help", nullptr}, {u"HighQualityModeForGraphics", nullptr},
    {u"HinstancePtr", nullptr}, {u"IgnoreRemoteRequests", nullptr}, {u"InputBox", nullptr},
    {u"Interactive", nullptr}, {u"International", nullptr}, {u"IsSandboxed", nullptr}, {u"Iteration", nullptr},
    {u"LanguageSettings", nullptr}, {u"LargeOperationCellThousandCount", nullptr}, {u"LibraryPath", nullptr},
    {u"MacroOptions", nullptr}, {u"MailLogoff", nullptr}, {u"MailLogon", nullptr}, {u"MailSession", nullptr},
    {u"MailSystem", nullptr}, {u"MapPaperSize", nullptr}, {u"MathCoprocessorAvailable", nullptr},
    {u"MaxChange", nullptr}, {u"MaxIterations", nullptr}, {u"MeasurementUnit", nullptr},
    {u"MergeInstances", nullptr}, {u"MultiThreadedCalculation", nullptr}, {u"NetworkTemplatesPath", nullptr},
    {u"NewWorkbook", nullptr}, {u"NextLetter", nullptr}, {u"ODBCErrors", nullptr}, {u"ODBCTimeout", nullptr},
    {u"OLEDBErrors", nullptr}, {u"OnKey", nullptr}, {u"OnRepeat", nullptr}, {u"OnTime", nullptr},
    {u"OnUndo", nullptr}, {u"OnWindow", nullptr}, {u"OperatingSystem", nullptr}, {u"PivotTableSelection", nullptr},
    {u"PreviousSelections", nullptr}, {u"PrintCommunication", nullptr}, {u"PromptForSummaryInfo", nullptr},
    {u"ProtectedViewWindows", nullptr}, {u"QuickAnalysis", nullptr}, {u"RecordMacro", nullptr},
    {u"RecordRelative", nullptr}, {u"ReferenceStyle", nullptr}, {u"RegisteredFunctions", nullptr},
    {u"RegisterXLL", nullptr}, {u"Repeat", nullptr}, {u"ReplaceFormat", nullptr}, {u"RollZoom", nullptr},
    {u"Run", nullptr}, {u"SaveWorkspace", nullptr}, {u"SensitivityLabelPolicy", nullptr},
    {u"SharePointVersion", nullptr}, {u"ShowChartTipNames", nullptr}, {u"ShowChartTipValues", nullptr},
    {u"ShowDevTools", nullptr}, {u"ShowMenuFloaties", nullptr}, {u"ShowQuickAnalysis", nullptr},
    {u"ShowSelectionFloaties", nullptr}, {u"ShowStartupDialog", nullptr}, {u"ShowToolTips", nullptr},
    {u"SmartArtColors", nullptr}, {u"SmartArtLayouts", nullptr}, {u"SmartArtQuickStyles", nullptr},
    {u"Speech", nullptr}, {u"SpellingOptions", nullptr}, {u"StartupPath", nullptr}, {u"TemplatesPath", nullptr},
    {u"ThousandsSeparator", nullptr}, {u"TransitionMenuKey", nullptr}, {u"TransitionMenuKeyAction", nullptr},
    {u"TransitionNavigKeys", nullptr}, {u"Union", nullptr}, {u"UseClusterConnector", nullptr},
    {u"UsedObjects", nullptr}, {u"UserControl", nullptr}, {u"UserLibraryPath", nullptr},
    {u"UseSystemSeparators", nullptr}, {u"VBE", nullptr}, {u"Visible", nullptr},
    {u"WarnOnFunctionNameConflict", nullptr}, {u"Watches", nullptr}, {u"WindowsForPens", nullptr},
};
// clang-format on

MemberIndex ApplicationIndex;

void ApplicationMembers(MacroContext* context, MacroToken word) {
    // A name that is not in the index is first offered as a worksheet function, so a macro can
    // write Application.Sum without WorksheetFunction. Names in the index are tested first and
    // therefore win over a function of the same name. What neither knows is left to RunMemberOf.
    if (!HasMember(ApplicationIndex, word) && RunApplicationWorksheetFunction(context, word)) return;
    RunMemberOf(context, ApplicationIndex, word);
}

} // namespace

// Connects the class to the object model: the member index serves names, the accessor tables serve
// reading and assigning the settings. It has to run before a macro uses Application, because
// ApplicationMembers searches an index that is filled only here.
void InstallApplicationClass(MacroObjectModel* model) {
    BuildMemberIndex(&ApplicationIndex, kApplicationMembers);
    model->members[MemberSlotApplication] = ApplicationMembers;
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    // Stores the getter and setter of one whole-number or Boolean setting under the same slot.
    // Passing both together keeps a setting from ending up with only half of its accessors.
    auto flag = [&](MacroToken kind, MacroAppIntGetter get, MacroAppIntSetter let) {
        model->appIntGet[slot(kind)] = get;
        model->appIntLet[slot(kind)] = let;
    };
    flag(KindApplicationAutoFormatAsYouTypeReplaceHyperlinks, AutoHyperlinkGet, AutoHyperlinkLet);
    flag(KindApplicationCalculation, CalculationGet, CalculationLet);
    flag(KindApplicationCutCopyMode, CutCopyModeGet, IgnoreInt);
    flag(KindApplicationDisplayAlerts, DisplayAlertsGet, DisplayAlertsLet);
    flag(KindApplicationDisplayFullScreen, DisplayFullScreenGet, DisplayFullScreenLet);
    flag(KindApplicationEditDirectlyInCell, EditDirectlyInCellGet, EditDirectlyInCellLet);
    flag(KindApplicationEnableCancelKey, EnableCancelKeyGet, EnableCancelKeyLet);
    flag(KindApplicationEnableEvents, EnableEventsGet, EnableEventsLet);
    flag(KindApplicationMoveAfterReturn, MoveAfterReturnGet, MoveAfterReturnLet);
    flag(KindApplicationScreenUpdating, ScreenUpdatingGet, ScreenUpdatingLet);
    flag(KindApplicationWindowState, WindowStateGet, WindowStateLet);
    flag(KindApplicationDefaultSaveFormat, DefaultSaveFormatGet, DefaultSaveFormatLet);
    flag(KindApplicationMoveAfterReturnDirection, MoveAfterReturnDirectionGet, MoveAfterReturnDirectionLet);
    // Text getters go into one of two tables by ownership. appNewTextGet is for texts allocated
    // for the reader, appBorrowedGet for pointers into application state. A getter in the wrong
    // table would leak its text or have application state freed.
    model->appNewTextGet[slot(KindApplicationDefaultFilePath)] = DefaultFilePathGet;
    // IgnoreText makes the assignment succeed without an effect; OrganizationName below is treated
    // the same way.
    model->appTextLet[slot(KindApplicationDefaultFilePath)] = IgnoreText;
    model->appBorrowedGet[slot(KindApplicationOrganizationName)] = OrganizationNameGet;
    model->appTextLet[slot(KindApplicationOrganizationName)] = IgnoreText;
    model->appBorrowedGet[slot(KindApplicationStandardFont)] = StandardFontGet;
    model->appTextLet[slot(KindApplicationStandardFont)] = StandardFontLet;
    model->appBorrowedGet[slot(KindApplicationUserName)] = UserNameGet;
    model->appTextLet[slot(KindApplicationUserName)] = UserNameLet;
    model->appNewTextGet[slot(KindApplicationCaption)] = CaptionGet;
    model->appTextLet[slot(KindApplicationCaption)] = CaptionLet;
    flag(KindApplicationDisplayFormulaBar, DisplayFormulaBarGet, DisplayFormulaBarLet);
    flag(KindApplicationDisplayStatusBar, DisplayStatusBarGet, DisplayStatusBarLet);
    flag(KindApplicationSheetsInNewWorkbook, SheetsInNewWorkbookGet, SheetsInNewWorkbookLet);
    model->appDoubleGet[slot(KindApplicationStandardFontSize)] = StandardFontSizeGet;
    model->appDoubleLet[slot(KindApplicationStandardFontSize)] = StandardFontSizeLet;
    // The counterpart of flag for the settings measured in points, which keep fractions and so use
    // the Double tables.
    auto geometry = [&](MacroToken kind, MacroAppDoubleGetter get, MacroAppDoubleSetter let) {
        model->appDoubleGet[slot(kind)] = get;
        model->appDoubleLet[slot(kind)] = let;
    };
    geometry(KindApplicationHeight, MainHeightGet, MainHeightLet);
    geometry(KindApplicationLeft, MainLeftGet, MainLeftLet);
    geometry(KindApplicationTop, MainTopGet, MainTopLet);
    geometry(KindApplicationWidth, MainWidthGet, MainWidthLet);
    // The status bar has fields of its own in the model, because null is a valid value for it in
    // both directions and not a missing text.
    model->ApplicationStatusBarGet = StatusBarGet;
    model->ApplicationStatusBarLet = StatusBarLet;
    // Supplies the range check for the settings stored above, so a refused value can raise its
    // error while the setting stays unchanged.
    model->ApplicationSettingAccepts = SettingAccepts;
}
