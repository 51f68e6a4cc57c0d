// Starting runs of macro code and calling procedures from running code.
//
// A run is a frame list (MacroContextArray) whose last entry is the running
// activation, and two out-values shared by every activation: the current
// line and the internal error text.  RunMacroByName and RunEventProcedure
// start runs; both go through RunMacroProcedure, which finds the procedure,
// checks an event's parameter list, binds the event's arguments and runs the
// first activation.  CallMacroProcedure is the call of one procedure from
// another: it binds the arguments, runs the callee in a nested run of the
// interpreter, copies ByRef arguments back and pushes a Function's result;
// it and the run-wide state of every start are the interpreter's
// (interp.h), since a call runs the interpreter again.
#pragma once

#include "foundation/area.h"
#include "macro/interp.h"
#include "macro/language/records.h"
#include "model/cellvalue.h"
#include "model/eventsink.h"
#include "platform/wintypes.h"

struct Workbook;
struct Sheet;
struct Hyperlink;

// The event signature codes (MacroEventNone ...) and an event's arguments
// (MacroEventArgs) are in model/eventsink.h, which the layers below raise
// events through.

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
