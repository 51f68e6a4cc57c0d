// The object model's class table, as the interpreter sees it.
//
// The classes a macro reaches through Application (Range, Worksheet, Chart,
// ...) live in the object model above the interpreter.  The interpreter
// calls them only through this table: a member dispatcher per class, an
// item routine per collection, and the getters and setters of the property
// kinds (objects_kinds.h), one array per accessor signature indexed by
// MacroPropertySlot(kind).  The program installs the object model's table
// at start-up (shell/tables.cpp); tests install a table of their own.
//
// Invariants:
//   1. A null entry is a class, collection or property the object model
//      does not provide: the interpreter drops the call's arguments and
//      raises error 438 ("Object doesn't support this property or method")
//      instead of calling it.  The table starts all null.
//   2. An accessor is looked up only in the array of its kind's group:
//        intGet      Number, NumberGetOnly, Bool, Tri
//        intLet      Number, Mixed, Bool, Tri
//        doubleGet   NumberD, Mixed, MixedD
//        doubleLet   NumberD, MixedD
//        borrowedGet Borrowed (the reader copies the text)
//        newTextGet  NewText (the reader takes the text over)
//        textLet     Borrowed, NewText
//        numberTextLet Borrowed, NewText, for a number source (below)
//      and the app... arrays the same for the Application kinds, whose
//      accessors take no object.  The other accessors take the running
//      context (for an error they raise) and the property value, whose
//      payload names the object; their setters also take the value.
//   3. An accessor is named after its property's path without the dots
//      ("RangeFontBoldGet", "RangeFontBoldLet").
#pragma once

#include "macro/runtime/objects_kinds.h"
#include "macro/language/records.h"

struct CellValue;

// The classes with a member dispatcher.
// clang-format off
#define GM_MACRO_MEMBER_CLASSES(X)                                                                    \
    X(Application) X(AutoFilter) X(Axes) X(Axis) X(AxisTitle) X(Border) X(Borders) X(Characters)     \
    X(Chart) X(ChartFormat) X(ChartObject) X(ChartObjects) X(Charts) X(ChartTitle) X(ColorFormat)    \
    X(Comment) X(Comments) X(ConnectorFormat) X(DocumentProperties) X(DocumentProperty)              \
    X(FillFormat) X(Filter) X(Filters) X(Font) X(FormatCondition) X(FormatConditions)                \
    X(Hyperlink) X(Hyperlinks) X(Interior) X(LineFormat) X(Name) X(Names) X(PageSetup) X(Range)      \
    X(RecentFile) X(RecentFiles) X(Series) X(SeriesCollection) X(Shape) X(Shapes) X(Sheets)          \
    X(Sort) X(SortField) X(SortFields) X(Tab) X(TextFrame) X(Validation) X(Window) X(Windows)        \
    X(Workbook) X(Workbooks) X(Worksheet) X(WorksheetFunction) X(Worksheets)

// The collections whose items a subscript gives (c(i) for c.Item(i)).
#define GM_MACRO_ITEM_COLLECTIONS(X)                                                                  \
    X(Comments) X(ChartObjects) X(Shapes) X(Charts) X(Sheets) X(Worksheets) X(FormatConditions)      \
    X(Hyperlinks) X(Names) X(Windows) X(Workbooks) X(DocumentProperties)
// clang-format on

enum MacroMemberClassSlot : i32 {
#define GM_MEMBER_SLOT(C) MemberSlot##C,
    GM_MACRO_MEMBER_CLASSES(GM_MEMBER_SLOT)
#undef GM_MEMBER_SLOT
        MacroMemberClassCount
};

enum MacroItemCollectionSlot : i32 {
#define GM_ITEM_SLOT(C) ItemSlot##C,
    GM_MACRO_ITEM_COLLECTIONS(GM_ITEM_SLOT)
#undef GM_ITEM_SLOT
        MacroItemCollectionCount
};

constexpr i32 MacroPropertyKindCount = i32(LastPropertyKind - FirstPropertyKind + 1);

// The index of a property kind in the accessor arrays.
constexpr i32 MacroPropertySlot(MacroToken kind) { return i32(kind - FirstPropertyKind); }

// Runs member word on the call whose object and arguments are on the stack.
using MacroMemberDispatcher = void (*)(MacroContext* context, MacroToken word);
// Given a copy of the collection's items (taken over) and the subscript
// handle, pushes the item the collection's Item member would give.
using MacroItemRoutine = void (*)(MacroContext* context, void** items, i32 count, MacroToken argument);

using MacroIntGetter = i32 (*)(MacroContext* context, MacroVariable* property);
using MacroIntSetter = void (*)(MacroContext* context, MacroVariable* property, i32 value);
using MacroDoubleGetter = double (*)(MacroContext* context, MacroVariable* property);
using MacroDoubleSetter = void (*)(MacroContext* context, MacroVariable* property, double value);
using MacroBorrowedGetter = const char16_t* (*)(MacroContext* context, MacroVariable* property);
using MacroNewTextGetter = char16_t* (*)(MacroContext* context, MacroVariable* property);
using MacroTextSetter = void (*)(MacroContext* context, MacroVariable* property, const char16_t* text);
using MacroAppIntGetter = i32 (*)();
using MacroAppIntSetter = void (*)(i32 value);
using MacroAppDoubleGetter = double (*)();
using MacroAppDoubleSetter = void (*)(double value);
using MacroAppBorrowedGetter = const char16_t* (*)();
using MacroAppNewTextGetter = char16_t* (*)();
using MacroAppTextSetter = void (*)(const char16_t* text);

struct MacroObjectModel {
    MacroMemberDispatcher members[MacroMemberClassCount];
    MacroItemRoutine items[MacroItemCollectionCount];

    MacroIntGetter intGet[MacroPropertyKindCount];
    MacroIntSetter intLet[MacroPropertyKindCount];
    MacroDoubleGetter doubleGet[MacroPropertyKindCount];
    MacroDoubleSetter doubleLet[MacroPropertyKindCount];
    MacroBorrowedGetter borrowedGet[MacroPropertyKindCount];
    MacroNewTextGetter newTextGet[MacroPropertyKindCount];
    MacroTextSetter textLet[MacroPropertyKindCount];
    // A text kind that compiles its text into a formula (a name's
    // definition) given a macro's number (MacroNumberSource): where set,
    // this setter takes the number itself, so that the formula holds its
    // double bit for bit; any other value goes to textLet as text.
    MacroDoubleSetter numberTextLet[MacroPropertyKindCount];
    MacroAppIntGetter appIntGet[MacroPropertyKindCount];
    MacroAppIntSetter appIntLet[MacroPropertyKindCount];
    MacroAppDoubleGetter appDoubleGet[MacroPropertyKindCount];
    MacroAppDoubleSetter appDoubleLet[MacroPropertyKindCount];
    MacroAppBorrowedGetter appBorrowedGet[MacroPropertyKindCount];
    MacroAppNewTextGetter appNewTextGet[MacroPropertyKindCount];
    MacroAppTextSetter appTextLet[MacroPropertyKindCount];

    // 0 when an Application setting refuses a value (error 1004, nothing
    // stored); null accepts every value.
    i32 (*ApplicationSettingAccepts)(MacroToken kind, double value);

    // The kinds read and written by their own rules.
    // The custom status-bar text, or null while the status bar shows its own.
    const char16_t* (*ApplicationStatusBarGet)();
    // A text, or null to give the status bar back its own text.
    void (*ApplicationStatusBarLet)(const char16_t* text);
    // The value of the built-in document property a DocumentProperty value
    // names; 0 when there is none.
    i32 (*DocumentPropertyValueGet)(MacroVariable* property, CellValue* value);
    void (*DocumentPropertyValueLet)(MacroVariable* property, const CellValue* value);
    // The values (which 1) or category values (which 0) of a series.
    i32 (*SeriesValuesGet)(MacroVariable* property, CellValue* value, i32 which);
    void (*SeriesValuesLet)(MacroContext* context, MacroVariable* property, MacroToken source);
    void (*SeriesXValuesLet)(MacroContext* context, MacroVariable* property, MacroToken source);
    // The whole palette from a worksheet value.
    void (*WorkbookColorsLet)(MacroContext* context, MacroVariable* property, const CellValue* value);
    // A number or Boolean worksheet value.
    void (*WindowZoomLet)(MacroVariable* property, const CellValue* value);
};

// The table in force.  Read it as MacroObjects.entry; replace it only
// through InstallMacroObjectModel.
extern MacroObjectModel MacroObjects;

// Installs a table built from MacroObjectModel{}.
void InstallMacroObjectModel(const MacroObjectModel& model);
// Back to the empty table: every class, collection and property unsupported.
void ResetMacroObjectModel();
