// The workbook model reaches the file readers, the window layout and the
// grid through weak references, which by themselves do not link the code
// that defines them.  This file holds strong references to everything the
// program has; it includes no header that declares them weak.
#include "formula/recalc.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/events.h"
#include "macro/language/records.h"
#include "macro/run.h"
#include "macro/run_formula.h"
#include "model/workbook.h"
#include "platform/wintypes.h"

void LayoutMainWindow();
void UpdateFormulaBar();
void ComputeDefaultColumnWidth();
void SetActiveSheetTopRow(i32 row);
void RecalcAll(u32 fireEvents);
struct DrawingObject;
void LayoutObjectRect(i32 book, i32 sheet, DrawingObject* obj);
struct Cell;
void StoreCell(i32 book, i32 sheet, const Cell* source, i32 recalc, i32 fitRow);
void RecalcAfterCellStore(i32 book, i32 sheet, const Cell* cell);

i32 LinkProgramServices() {
    static const void* volatile linked[] = {
        reinterpret_cast<const void*>(&LayoutMainWindow),
        reinterpret_cast<const void*>(&UpdateFormulaBar),
        reinterpret_cast<const void*>(&ComputeDefaultColumnWidth),
        reinterpret_cast<const void*>(&SetActiveSheetTopRow),
        reinterpret_cast<const void*>(&RecalcAll),
        reinterpret_cast<const void*>(&LayoutObjectRect),
        reinterpret_cast<const void*>(&StoreCell),
        reinterpret_cast<const void*>(&RecalcAfterCellStore),
        // The macro language: compiling and freeing a workbook's project,
        // running macros, function procedures in formulas, the events.
        reinterpret_cast<const void*>(&CompileWorkbookMacros),
        reinterpret_cast<const void*>(&FreeVbaProject),
        reinterpret_cast<const void*>(&MacrosAllowedForWorkbook),
        reinterpret_cast<const void*>(&RunMacroByName),
        reinterpret_cast<const void*>(&RunEventProcedure),
        reinterpret_cast<const void*>(&FindFunctionProcedure),
        reinterpret_cast<const void*>(&CallFunctionProcedure),
        reinterpret_cast<const void*>(&FireWorkbookOpen),
        reinterpret_cast<const void*>(&FireWorkbookBeforeClose),
        reinterpret_cast<const void*>(&FireWorkbookBeforeSave),
        reinterpret_cast<const void*>(&FireWorkbookAfterSave),
        reinterpret_cast<const void*>(&FireWorkbookBeforePrint),
        reinterpret_cast<const void*>(&FireWorkbookNewSheet),
        reinterpret_cast<const void*>(&FireSheetActivate),
        reinterpret_cast<const void*>(&FireSheetDeactivate),
        reinterpret_cast<const void*>(&FireSheetChange),
        reinterpret_cast<const void*>(&FireSheetSelectionChange),
        reinterpret_cast<const void*>(&FireSheetBeforeDoubleClick),
    };
    i32 count = 0;
    for (const void* volatile& p : linked) count += p != nullptr;
    return count;
}
