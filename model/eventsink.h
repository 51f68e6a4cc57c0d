// The macro language as the layers below it see it: the workbook and sheet
// events, running a macro or an event procedure, the Function procedures
// that formulas call, and what the macro sheets' runner and call stack answer.
//
// The model, the formula engine and editing raise events and ask about
// running macros without linking the macro language: they call through
// this table, which the shell fills at start-up (shell/tables.cpp) with the
// macro language's entry points.  Until then every entry behaves as a
// program without macros: events do nothing and cancel nothing, no Function
// procedure is found, no macro runs, macros are not allowed.
//
// No entry is ever null: a table starts as MacroEventSink{} and its filler
// replaces what it has.
#pragma once

#include "platform/wintypes.h"

struct Area;
struct CellValue;
struct EvalContext;
struct Hyperlink;
struct Sheet;
struct Workbook;
template <typename T> struct GrowArray;

// The switches of a macro call stack (XlmRunView::flags): ECHO, HALT,
// ERROR, CANCEL.KEY and a run without dialogs.
enum : u32 {
    XlmEcho = 1,
    XlmHalt = 2,
    XlmErrorTrap = 4,
    XlmCancelKey = 8,
    XlmQuiet = 16,
};

// Event signature codes: the parameter list an event procedure must declare.
enum : i32 {
    MacroEventNoCheck = 0,
    MacroEventNone = 1,
    MacroEventSheet = 2,
    MacroEventRange = 3,
    MacroEventRangeCancel = 4,
    MacroEventSheetRange = 5,
    MacroEventSheetRangeCancel = 6,
    MacroEventSaveAsUiCancel = 7,
    MacroEventCancel = 8,
    MacroEventWindow = 9,
    MacroEventSuccess = 10,
    MacroEventHyperlink = 11,
    MacroEventSheetHyperlink = 12,
};

// What an event hands its procedure: the signature code, the records its
// parameters stand for, the flag of the Boolean parameter (SaveAsUI,
// Success) and where the procedure's Cancel goes (codes 4, 6, 7 and 8).
struct MacroEventArgs {
    i32 code = MacroEventNoCheck;
    Workbook* workbook = nullptr;
    Sheet* sheet = nullptr;
    const Area* area = nullptr;
    i32* cancel = nullptr;
    i32 flag = 0;
    Hyperlink* hyperlink = nullptr;
};

// A cell of a macro sheet: where a macro starts, or the cell whose entry
// started one.
struct MacroSheetCell {
    i32 book = 0;
    i32 sheet = 0;
    i32 row = 0;
    i32 column = 0;
};

// A macro-sheet macro to run: the cell it starts at, the arguments its
// ARGUMENT functions take (argumentCount of them, null for none), the value
// its starter gives it (null: none) and whether it runs without showing
// what it does.
struct XlmMacroCall {
    MacroSheetCell at;
    GrowArray<CellValue*>* arguments = nullptr;
    i32 argumentCount = 0;
    const CellValue* argumentValue = nullptr;
    i32 quiet = 0;
};

// The running macro of a macro sheet as the macro-sheet functions see it:
// the state of its top frame and of the call stack, each field a pointer
// into the running frame (valid until the function returns).
struct XlmRunView {
    i32 book, sheet, row, column; // the cell being run
    CellValue* caller;            // the value its starter gave it
    u32* reentry;                 // 1 after a jump of kind 128 to the cell
    u32* resultTypes;             // the type mask RESULT set (7 by default)
    u32* nextArgument;            // the next argument ARGUMENT takes
    u32* restartLevel;            // the level RESTART set
    GrowArray<CellValue*>* arguments;
    i32 argumentCount;
    u32* flags;             // of the call stack: the Xlm switches above
    CellValue* returnValue; // what RETURN hands back
};

struct MacroEventSink {
    // Events.  The i32 results are the procedure's Cancel (1 cancels).
    void (*FireWorkbookOpen)() = [] {};
    i32 (*FireWorkbookBeforeClose)(Workbook* workbook) = [](Workbook*) { return 0; };
    void (*FireWorkbookNewSheet)(Workbook* workbook, Sheet* sheet) = [](Workbook*, Sheet*) {};
    void (*FireSheetActivate)(Workbook* workbook, Sheet* sheet) = [](Workbook*, Sheet*) {};
    void (*FireSheetDeactivate)(Workbook* workbook, Sheet* sheet) = [](Workbook*, Sheet*) {};
    void (*FireSheetBeforeDelete)(Workbook* workbook, Sheet* sheet) = [](Workbook*, Sheet*) {};
    void (*FireSheetFollowHyperlink)(Workbook* workbook, Sheet* sheet, Hyperlink* hyperlink) = [](Workbook*, Sheet*,
                                                                                                  Hyperlink*) {};
    i32 (*FireSheetBeforeDoubleClick)(Workbook* workbook, Sheet* sheet, i32 row,
                                      i32 column) = [](Workbook*, Sheet*, i32, i32) { return 0; };
    void (*FireSheetCalculate)(Workbook* workbook, Sheet* sheet) = [](Workbook*, Sheet*) {};
    void (*FireSheetChange)(Workbook* workbook, Sheet* sheet, const Area* area) = [](Workbook*, Sheet*, const Area*) {};
    void (*FireSheetSelectionChange)() = [] {};
    void (*RunEventProcedure)(i32 book, const char16_t* moduleName, const char16_t* procedureName,
                              const MacroEventArgs& event) = [](i32, const char16_t*, const char16_t*,
                                                                const MacroEventArgs&) {};

    // Running macros.
    i32 (*RunMacroByName)(HWND owner, i32 book, const char16_t* text, i32 showErrors, const CellValue* initial) =
        [](HWND, i32, const char16_t*, i32, const CellValue*) { return 0; };
    i32 (*MacrosAllowedForWorkbook)(i32 book) = [](i32) { return 0; };

    // Function procedures called from formulas.
    i32 (*FindFunctionProcedure)(i32 book, const char16_t* name, i32* moduleIndex,
                                 i32* procedureIndex) = [](i32, const char16_t*, i32*, i32*) { return 0; };
    void (*CallFunctionProcedure)(CellValue* slots, i32 argc, CellValue* result, const EvalContext* ctx,
                                  i32 moduleIndex, i32 procedureIndex) = [](CellValue*, i32, CellValue*,
                                                                            const EvalContext*, i32, i32) {};

    // Macro sheets (XLM): the runner and its call stack.  quiet receives
    // whether the running macro runs without showing what it does.
    void (*RunXlmMacro)(const XlmMacroCall& call, CellValue* result) = [](const XlmMacroCall&, CellValue*) {};
    // The ON.SHEET macros of the active sheet (kind 1 activation, 0 deactivation).
    void (*RunOnSheetMacros)(i32 kind) = [](i32) {};
    i32 (*XlmMacroRunning)(i32* quiet) = [](i32*) { return 0; };
    i32 (*IsRunningMacroCell)(i32 book, i32 sheet, i32 row, i32 column) = [](i32, i32, i32, i32) { return 0; };
    // 1 with the view filled while a macro runs, else 0.
    i32 (*XlmRunningFrame)(XlmRunView* view) = [](XlmRunView*) { return 0; };
    i32 (*XlmStackHoldsBook)(i32 book) = [](i32) { return 0; };
    // The running macros' book and sheet indexes follow a closed workbook
    // and an inserted, removed or moved sheet.
    void (*XlmStackBookRemoved)(i32 book) = [](i32) {};
    void (*XlmStackSheetInserted)(i32 book, i32 index) = [](i32, i32) {};
    void (*XlmStackSheetRemoved)(i32 book, i32 index) = [](i32, i32) {};
    void (*XlmStackSheetMoved)(i32 book, i32 from, i32 to) = [](i32, i32, i32) {};
};

// The sink in force.  Read it as MacroEvents.Entry(...); replace it only
// through InstallMacroEventSink.
extern MacroEventSink MacroEvents;

void InstallMacroEventSink(const MacroEventSink& sink);
// Back to the defaults of a program without macros (tests).
void ResetMacroEventSink();
