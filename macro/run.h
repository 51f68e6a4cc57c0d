// Starting runs of macro code and calling procedures from running code.
//
// A run is a frame list (MacroContextArray) whose last entry is the running
// activation, and two out-values shared by every activation: the current
// line and the internal error text.  RunMacroByName and RunEventProcedure
// start runs; both go through RunMacroProcedure, which finds the procedure,
// checks an event's parameter list, binds the event's arguments and runs the
// first activation.  CallMacroProcedure is the call of one procedure from
// another: it binds the arguments, runs the callee in a nested run of the
// interpreter, copies ByRef arguments back and pushes a Function's result.
#pragma once

#include "foundation/area.h"
#include "macro/language/records.h"
#include "model/cellvalue.h"
#include "model/eventsink.h"
#include "platform/wintypes.h"

struct Workbook;
struct Sheet;
struct Hyperlink;

// Globals of every macro start (the object model reads and sets them).
extern i32 AlertsSuppressed; // nonzero while alerts are suppressed
extern i32 CancelKeyMode;    // Escape while code runs: 0 ignored, 1 ask, 2 error 18
extern i32 EventsDisabled;   // nonzero while no event procedure runs

// The event signature codes (MacroEventNone ...) and an event's arguments
// (MacroEventArgs) are in model/eventsink.h, which the layers below raise
// events through.

// The deepest nesting of calls; a deeper call ends the run with the
// internal error MacroErrStackSpace.
constexpr i32 MacroMaxCallDepth = 1000;
// The stack a run needs left before it starts.
constexpr i32 MacroStackMargin = 512 * 1024;
extern const char16_t MacroErrStackSpace[]; // "Out of stack space"

// Runs a macro named by text: "Module.Procedure" in the given workbook, or
// a procedure alone, looked for in the standard modules of the active
// workbook.  showErrors is 1 from the Macros dialog (a missing procedure or
// module is reported) and 0 from shortcut keys and controls.  initial gives
// the first value of the procedure's return value (null: Empty).  1 when
// the procedure was found.
i32 RunMacroByName(HWND owner, i32 book, const char16_t* text, i32 showErrors, const CellValue* initial);

// Runs an event procedure when events are enabled; a missing module or
// procedure, or one whose parameters do not match the code, runs nothing
// and reports nothing.  For codes 4, 6, 7 and 8 *event.cancel receives the
// procedure's Cancel (0 or 1).
void RunEventProcedure(i32 book, const char16_t* moduleName, const char16_t* procedureName,
                       const MacroEventArgs& event);

// The procedure a run starts and how: the window that owns its boxes,
// the workbook, the module (null: the standard modules), whether a missing
// procedure or module is reported, and the first value of the return value
// (null: Empty).
struct MacroRunStart {
    HWND owner = nullptr;
    i32 book = -1;
    const char16_t* moduleName = nullptr;
    const char16_t* procedureName = nullptr;
    i32 showErrors = 0;
    const CellValue* initial = nullptr;
};

// Finds and runs one procedure as the first activation of frames, with
// the event's arguments (none for a code of MacroEventNoCheck).  1 when the
// procedure was found (also when its parameters did not match the event
// code and it did not run), 0 otherwise.
i32 RunMacroProcedure(MacroContextArray* frames, const MacroRunStart& start, const MacroEventArgs& event);

// The call of procedure procedureIndex of module moduleIndex of the
// workbook's project from the running activation (the last of frames), whose
// evaluation stack holds the arguments below the argument-count marker.
// Errors of the binding are the caller's pending error (448, 5).
void CallMacroProcedure(MacroContextArray* frames, i32* currentLine, const char16_t** errorText, Workbook* workbook,
                        i32 moduleIndex, i32 procedureIndex);

// Binds one argument handle of the caller to a parameter: 1 bound, 0 when
// the argument cannot be bound to the parameter's declared type.
i32 BindArgument(MacroContext* caller, MacroModule* callerModule, MacroToken handle, MacroVariable* parameter);
// Assigns source to target when target's declared type can hold source's
// current type: 1 assigned, 0 not assignable (target unchanged).
i32 AssignToDeclaredType(MacroVariable* target, const MacroVariable* source);

// Rounds half away from zero, as bound integer parameters are.
double MacroRoundHalfAway(double x);
