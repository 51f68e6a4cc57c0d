// Runs of macro code: starting them by name or by event.  The calls of
// procedures from running code are the interpreter's (interp.cpp).
#include "macro/run.h"

#include <cmath>

#include "foundation/shellservices.h"
#include "macro/runtime/assign.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/interp.h"
#include "macro/runtime/objects.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

constexpr char16_t kProcedureNotFound[] = u"Procedure not found";
constexpr char16_t kModuleNotFound[] = u"Module not found";
constexpr char16_t kCompileError[] = u"Compile error in module";

// The declared types of each event code's parameters; 0 ends the list.
struct EventSignature {
    // Four slots bound the scan in SignatureMatches, so a row needs no 0 after a fourth type; the
    // rows below use at most three.
    MacroToken types[4];
};
// The event code is the index, so row order must follow the code values, and the types in a row
// must follow the order in which BindEventArguments fills p[0], p[1] and p[2]. Row 1 is a real
// check: its empty list admits just a procedure without parameters.
constexpr EventSignature kEventSignatures[] = {
    {{0}},                                                     // 0: not checked
    {{0}},                                                     // 1
    {{MacroTypeObject, 0}},                                    // 2
    {{MacroClassRange, 0}},                                    // 3
    {{MacroClassRange, MacroTypeBoolean, 0}},                  // 4
    {{MacroTypeObject, MacroClassRange, 0}},                   // 5
    {{MacroTypeObject, MacroClassRange, MacroTypeBoolean, 0}}, // 6
    {{MacroTypeBoolean, MacroTypeBoolean, 0}},                 // 7
    {{MacroTypeBoolean, 0}},                                   // 8
    {{MacroClassWindow, 0}},                                   // 9
    {{MacroTypeBoolean, 0}},                                   // 10
    {{MacroClassHyperlink, 0}},                                // 11
    {{MacroTypeObject, MacroClassHyperlink, 0}},               // 12
};
// Derived from the table, so adding a row widens the accepted range by itself. With the 13 rows
// here, codes 0 to 12 are inside it.
constexpr i32 kEventCodeCount = i32(sizeof kEventSignatures / sizeof kEventSignatures[0]);

// The caller must have range-checked code, which indexes the table directly. Declared types are
// compared exactly, so a Variant parameter does not match a Boolean or Range entry.
i32 SignatureMatches(const MacroProcedure* procedure, i32 code) {
    const EventSignature& s = kEventSignatures[code];
    i32 count = 0;
    while (count < 4 && s.types[count] != 0) ++count;
    // A Function never matches. The parameters are the first entries of variables, and the last
    // test keeps the loop below inside that array. For code 4 the count is 2, so a procedure with
    // one or three parameters is refused.
    if (procedure->isFunction || procedure->parameterCount != count || procedure->variables.count < count) return 0;
    for (i32 i = 0; i < count; ++i)
        if (procedure->variables.data[i]->declaredType != s.types[i]) return 0;
    return 1;
}

void SetSheetParameter(MacroVariable* v, Workbook* workbook, Sheet* sheet) {
    v->currentType = MacroClassWorksheet;
    SetVariableSheet(v, workbook, sheet);
}

// A null area becomes a default Area, so an event raised without one still binds a Range.
void SetRangeParameter(MacroVariable* v, Workbook* workbook, Sheet* sheet, const Area* area) {
    Area a = area != nullptr ? *area : Area{};
    SetVariableRange(v, workbook, sheet, &a);
    v->currentType = MacroClassRange;
}

void SetBooleanParameter(MacroVariable* v, i32 value) {
    v->currentType = MacroTypeBoolean;
    // True is stored as -1, so a flag of 1 arrives in the macro as -1; ReadCancel turns any
    // non-zero value back into 1.
    SetMacroInt16(v, value ? -1 : 0);
}

void SetHyperlinkParameter(MacroVariable* v, Workbook* workbook, Sheet* sheet, Hyperlink* hyperlink) {
    v->currentType = MacroClassHyperlink;
    SetVariableSheet(v, workbook, sheet);
    SetVariableRecord(v, hyperlink);
}

i32 ReadCancel(MacroVariable* v) {
    // The type is set back to Boolean before the read, because the procedure may have left another
    // current type in its parameter.
    v->currentType = MacroTypeBoolean;
    return GetMacroInt16(v) != 0 ? 1 : 0;
}

// The event's arguments go into the parameters; 0 when the procedure does
// not declare the list the code asks for.
i32 BindEventArguments(MacroContext* context, const MacroEventArgs& event) {
    const i32 code = event.code;
    Workbook* workbook = event.workbook;
    Sheet* sheet = event.sheet;
    const Area* area = event.area;
    const i32 flag = event.flag;
    Hyperlink* hyperlink = event.hyperlink;
    // Codes outside the table count as unchecked: nothing is bound and the procedure still runs
    // with the values copied from its compiled variables.
    if (code <= MacroEventNoCheck || code >= kEventCodeCount) return 1;
    // A 0 here makes RunMacroProcedure skip the execution, although it still reports the procedure
    // as found.
    if (!SignatureMatches(context->procedure, code)) return 0;
    // The locals must already be a copy of the procedure's variables. The signature check has
    // proved that they hold at least as many entries as the row lists, so the indexes used below
    // exist.
    MacroVariable** p = context->locals.data;
    switch (code) {
        case MacroEventSheet: SetSheetParameter(p[0], workbook, sheet); break;
        case MacroEventRange: SetRangeParameter(p[0], workbook, sheet, area); break;
        case MacroEventRangeCancel:
            SetRangeParameter(p[0], workbook, sheet, area);
            // Cancel starts as False, so an event is cancelled only if the procedure sets the
            // parameter itself.
            SetBooleanParameter(p[1], 0);
            break;
        case MacroEventSheetRange:
            SetSheetParameter(p[0], workbook, sheet);
            SetRangeParameter(p[1], workbook, sheet, area);
            break;
        case MacroEventSheetRangeCancel:
            SetSheetParameter(p[0], workbook, sheet);
            SetRangeParameter(p[1], workbook, sheet, area);
            SetBooleanParameter(p[2], 0);
            break;
        case MacroEventSaveAsUiCancel:
            SetBooleanParameter(p[0], flag);
            SetBooleanParameter(p[1], 0);
            break;
        case MacroEventCancel: SetBooleanParameter(p[0], 0); break;
        case MacroEventSuccess: SetBooleanParameter(p[0], flag); break;
        case MacroEventHyperlink: SetHyperlinkParameter(p[0], workbook, sheet, hyperlink); break;
        case MacroEventSheetHyperlink:
            SetSheetParameter(p[0], workbook, sheet);
            SetHyperlinkParameter(p[1], workbook, sheet, hyperlink);
            break;
        default: break;
    }
    return 1;
}

// The index of the Cancel parameter of a code, or -1.
i32 CancelParameter(i32 code) {
    switch (code) {
        case MacroEventRangeCancel: return 1;
        case MacroEventSheetRangeCancel: return 2;
        case MacroEventSaveAsUiCancel: return 1;
        case MacroEventCancel: return 0;
        default: return -1;
    }
}

// Gives the return value its type before the code runs. The declared type stays Variant except for
// a text, which makes it String.
void SetInitialReturnValue(MacroVariable* v, const CellValue* initial) {
    v->declaredType = MacroTypeVariant;
    v->currentType = MacroTypeNone;
    if (initial == nullptr || initial->tag == ValEmpty) {
        v->currentType = MacroTypeEmpty;
    } else if (initial->tag == ValString) {
        v->declaredType = MacroTypeString;
        v->currentType = MacroTypeString;
        char16_t* text = nullptr;
        // The variable is given its own copy of the text, so the caller's CellValue is not tied to
        // the run. If there is no text or the copy fails, the type is String with no text set.
        if (initial->text != nullptr && SetWideString(&text, initial->text)) SetMacroStringText(v, text);
    } else if (initial->tag == ValError) {
        v->currentType = MacroTypeError;
        SetMacroInt32(v, 2023);
    }
}

} // namespace

// The text is split at its first dot: "Module1.Start" gives module "Module1" and procedure
// "Start", while "A.B.C" gives "A" and "B.C".
i32 RunMacroByName(HWND owner, i32 book, const char16_t* text, i32 showErrors, const CellValue* initial) {
    // Leaves before BeginMacroRunScope, so that each scope begun here is also ended.
    if (text == nullptr) return 0;
    BeginMacroRunScope();
    MacroContextArray frames{};
    i32 result = 0;
    const char16_t* stop = nullptr;
    for (const char16_t* p = text; *p != 0; ++p)
        if (*p == u'.') {
            stop = p;
            break;
        }
    if (stop != nullptr) {
        char16_t* copy = nullptr;
        // The split writes a terminator into the text, so it works on a private copy. If the copy
        // cannot be made, nothing runs and the result is 0.
        if (SetWideString(&copy, text)) {
            char16_t* procedure = nullptr;
            for (char16_t* p = copy; *p != 0; ++p)
                if (*p == u'.' || *p == 0xFF0E) {
                    *p = 0;
                    procedure = p + 1;
                    break;
                }
            const MacroRunStart start{.owner = owner,
                                      .book = book,
                                      .moduleName = copy,
                                      .procedureName = procedure,
                                      .showErrors = showErrors,
                                      .initial = initial};
            result = RunMacroProcedure(&frames, start, {});
            // Both names in start point into this one block, and RunMacroProcedure may still read
            // the module name for its error box, so the block is freed only after it returns.
            FreeBlock(&copy);
        }
    } else {
        // A name without a module is looked for in the active workbook.
        const MacroRunStart start{
            .owner = owner, .book = CurrentBook, .procedureName = text, .showErrors = showErrors, .initial = initial};
        result = RunMacroProcedure(&frames, start, {});
    }
    MacroContextArrayClear(&frames, 1);
    EndMacroRunScope();
    return result;
}

void RunEventProcedure(i32 book, const char16_t* moduleName, const char16_t* procedureName,
                       const MacroEventArgs& event) {
    if (EventsDisabled) return;
    BeginMacroRunScope();
    MacroContextArray frames{};
    // showErrors keeps its default of 0, which silences only the lookup errors. An error text set
    // by the interpreter during the run is still shown, owned by the main window.
    RunMacroProcedure(
        &frames, {.owner = MainWindow, .book = book, .moduleName = moduleName, .procedureName = procedureName}, event);
    MacroContextArrayClear(&frames, 1);
    EndMacroRunScope();
}

// The steps are lookup, run, painting and error box. Once BeginProjectRun has been called there is
// no early return, which keeps both EndProjectRun and the runDepth count balanced.
i32 RunMacroProcedure(MacroContextArray* frames, const MacroRunStart& start, const MacroEventArgs& event) {
    HWND owner = start.owner;
    const char16_t* moduleName = start.moduleName;
    const char16_t* procedureName = start.procedureName;
    const i32 showErrors = start.showErrors;
    Workbook* b = BookAt(start.book);
    // A workbook opened in the background only serves references, and the
    // user may have declined a workbook's macros: then none runs.
    if (b == nullptr || b->macroProject == nullptr || procedureName == nullptr || !WorkbookMacrosMayRun(b)) return 0;
    VbaProject* project = b->macroProject;
    // The module's name is still read after the run, for its error box.
    BeginProjectRun(project);
    i32 currentLine = 0;
    const char16_t* errorText = nullptr;
    MacroModule* module = nullptr;
    MacroProcedure* procedure = nullptr;
    if (moduleName == nullptr) {
        // A module that failed to compile runs nothing, whichever way its
        // procedure is named.
        const MacroModule* failed = nullptr;
        // Modules are searched in project order and the first usable match wins. If "Start" is in
        // a failed M1 and a compiled M3, M3's runs; if it is only in M1, the error names M1.
        for (i32 i = 0; i < project->modules.count && procedure == nullptr; ++i) {
            MacroModule* m = project->modules.data[i];
            if (m->moduleType != MacroProceduralModule) continue;
            MacroProcedure* found = MacroProcedureArrayFindName(&m->procedures, procedureName);
            if (found != nullptr && m->compileState == MacroCompileFailed) {
                if (failed == nullptr) failed = m;
                continue;
            }
            procedure = found;
            if (procedure != nullptr) module = m;
        }
        // Without a module the error box falls back on moduleName, so the failed module's name is
        // put there.
        if (procedure == nullptr && failed != nullptr) moduleName = failed->name;
        if (procedure == nullptr && showErrors) errorText = failed != nullptr ? kCompileError : kProcedureNotFound;
    } else {
        module = FindMacroModule(&project->modules, moduleName);
        if (module == nullptr) {
            if (showErrors) errorText = kModuleNotFound;
        } else if (module->compileState == MacroCompileFailed) {
            if (showErrors) errorText = kCompileError;
            // Clearing module prevents the run below; the box then takes its name from moduleName.
            module = nullptr;
        } else {
            procedure = MacroProcedureArrayFindName(&module->procedures, procedureName);
            if (procedure == nullptr && showErrors) errorText = kProcedureNotFound;
        }
    }
    i32 result = 0;
    // Runs nest (an event raised by a statement runs its own procedure):
    // what they changed is painted when the outermost one ends.
    static i32 runDepth = 0;
    ++runDepth;
    if (module != nullptr && procedure != nullptr) {
        MacroContext* context = NewMacroContext();
        // If the append fails the context belongs to no frame list and is freed here. The next
        // test relies on FreeMacroContext setting the pointer to null.
        if (context != nullptr && !MacroContextArrayAppend(frames, context)) FreeMacroContext(&context);
        if (context != nullptr) {
            // Set before the arguments are bound, so a procedure with the wrong parameters still
            // counts as found; a failed allocation leaves 0.
            result = 1;
            context->workbook = b;
            context->module = module;
            context->procedure = procedure;
            context->cellCall = 0;
            context->ownerWindow = owner;
            SetInitialReturnValue(&context->returnValue, start.initial);
            InitialiseModuleVariables(module);
            // The order matters: binding writes into the locals, so they must be copied first. If
            // either step fails, the code does not run and *event.cancel keeps the caller's value.
            if (MacroVariableArrayCopy(&context->locals, &procedure->variables) && BindEventArguments(context, event)) {
                ExecuteMacroCode(frames, &currentLine, &errorText);
                // Cancel is read while the first activation still exists, since its locals go with
                // the frame removed below.
                i32 at = CancelParameter(event.code);
                if (at >= 0 && event.cancel != nullptr && at < context->locals.count)
                    *event.cancel = ReadCancel(context->locals.data[at]);
            }
            // The first activation is the only one left: every call removes
            // its own.
            while (frames->count > 0 && MacroContextArrayLast(frames) != context) RemoveLastFrame(frames);
            RemoveLastFrame(frames);
        }
    }
    // An event procedure started by a running macro brings the depth from 2 back to 1 and paints
    // nothing; the outer run then reaches 0 and paints for both.
    if (--runDepth == 0 && result) PaintMacroChangesNow();
    if (errorText != nullptr) {
        const char16_t* name = module != nullptr ? module->name : moduleName;
        ShowMacroErrorBox(owner, name != nullptr ? name : u"", currentLine + 1, 0, errorText);
    }
    EndProjectRun(project);
    return result;
}
