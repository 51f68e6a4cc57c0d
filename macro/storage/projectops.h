// Operations on the macro project of the current workbook, as the Macros
// dialog uses them: create an empty project, name the document modules,
// add and delete modules.
//
// A project is seen three ways at once: the module list of the workbook's
// VbaProject, the workbook's macro storage (the kept compound-file entries)
// and the code-module names of the workbook and its sheets.  Every operation
// keeps the three in step and ends by rewriting the project streams, so the
// workbook can be saved with its macros at any moment.  Without a project
// (and, for creation, with a storage that is not empty) nothing happens.
#pragma once

#include "platform/wintypes.h"

struct MacroModule;

// Kinds of module AddMacroModule places.
enum : i32 {
    MacroKindWorkbookModule = 0, // the workbook's document module ("ThisWorkbook")
    MacroKindSheetModule = 1,    // a sheet's document module
    MacroKindStandardModule = 2, // a procedural module
};

// Gives the current workbook an empty project (the root storage, the
// storage "VBA" and the four project streams; the references stdole and
// Office) when its macro storage holds no entry.  1 when a project was made.
i32 CreateVbaProject();

// Gives the current workbook the code name "ThisWorkbook" when it has none,
// and every worksheet and chart sheet without one the first free "Sheet%d"
// or "Chart%d" (free among the sheets' code names, ignoring case).
void NameDocumentModules();

// Inserts module (its name and type set by the caller) into the project of
// the current workbook and creates its empty stream: kind 0 at the front,
// kind 1 among the sheets' modules in sheet order (sheetIndex is the
// sheet's index; -1 for the other kinds), kind 2 among the standard modules
// in alphabetical order after every document module.  Rewrites "dir",
// "PROJECTwm" and "PROJECT".  1 when the project took the module over; 0
// (the caller keeps it) without a project, a storage without the "VBA"
// storage, a module of that name already there or out of memory.
i32 AddMacroModule(MacroModule* module, i32 kind, i32 sheetIndex);

// Removes the module named name (ignoring case) and its stream, then
// rewrites "dir", "PROJECTwm", "PROJECT" and "_VBA_PROJECT".  1 when a
// module was removed.
i32 DeleteMacroModule(const char16_t* name);

// The New button of the Macros dialog: adds the standard module "Module%d"
// with the first free number, holding only its VB_Name attribute line,
// stores its text, marks the workbook changed and has the dialog (when
// given) refill its module list with the new name selected, through the
// host table's RefillMacroModuleList.  1 when the module was made.
i32 NewStandardModule(HWND dialog);
