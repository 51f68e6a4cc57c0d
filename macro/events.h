// Workbook and worksheet events: one raiser per event, each running the
// event procedures of the workbook's macros through RunEventProcedure.
//
// A workbook event runs its procedure in the module "ThisWorkbook"; a sheet
// event runs first the procedure of the sheet's own code module, then the
// workbook-level one in ThisWorkbook (whether or not the first existed).
// Nothing runs while events are disabled, and a procedure that is missing or
// does not declare the event's parameters is skipped silently.  The raisers
// that return Cancel start it at 0.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

struct Workbook;
struct Sheet;
struct Hyperlink;

void FireWorkbookOpen();
i32 FireWorkbookBeforeClose(Workbook* workbook);
i32 FireWorkbookBeforeSave(Workbook* workbook, i32 saveAsUi);
void FireWorkbookAfterSave(Workbook* workbook, i32 success);
i32 FireWorkbookBeforePrint(Workbook* workbook);
void FireWorkbookNewSheet(Workbook* workbook, Sheet* sheet);
void FireSheetActivate(Workbook* workbook, Sheet* sheet);
void FireSheetDeactivate(Workbook* workbook, Sheet* sheet);
void FireSheetBeforeDelete(Workbook* workbook, Sheet* sheet);
// 1 when either procedure set Cancel.
i32 FireSheetBeforeDoubleClick(Workbook* workbook, Sheet* sheet, i32 row, i32 column);
void FireSheetCalculate(Workbook* workbook, Sheet* sheet);
void FireSheetChange(Workbook* workbook, Sheet* sheet, const Area* area);
void FireSheetFollowHyperlink(Workbook* workbook, Sheet* sheet, Hyperlink* hyperlink);
// The selection of the active sheet of the current workbook changed.
void FireSheetSelectionChange();

// The setting "MacroSecurity" (a number in the options key): 0 or absent
// asks once for every workbook with macros that the user opens, 1 allows
// them without asking, 2 never allows them.
enum : i32 { MacroSecurityAsk = 0, MacroSecurityAlways = 1, MacroSecurityNever = 2 };
i32 MacroSecuritySetting();
// Whether the macros of a workbook the user opens may run: a workbook
// without macros has none to allow; otherwise as the setting says.  A
// workbook whose macros are not allowed keeps them switched off.
i32 MacrosAllowedForWorkbook(i32 book);
