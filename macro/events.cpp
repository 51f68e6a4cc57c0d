// The raisers of workbook and worksheet events.
#include "macro/events.h"

#include "macro/runtime/objects.h"
#include "macro/language/records.h"
#include "macro/run.h"
#include "model/appoptions.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/registry.h"

namespace {

constexpr char16_t kThisWorkbook[] = u"ThisWorkbook";

void RunWorkbookEvent(Workbook* workbook, const char16_t* procedure, i32 code, Sheet* sheet, const Area* area,
                      i32* cancel, i32 flag, Hyperlink* hyperlink) {
    const i32 book = WorkbookIndexOf(workbook);
    if (book < 0) return;
    RunEventProcedure(book, kThisWorkbook, procedure, code, workbook, sheet, area, cancel, flag, hyperlink);
}

// A sheet event: the sheet's own module first, then ThisWorkbook.
void RunSheetEvent(Workbook* workbook, Sheet* sheet, const char16_t* sheetProcedure, i32 sheetCode,
                   const char16_t* bookProcedure, i32 bookCode, const Area* area, Hyperlink* hyperlink) {
    const i32 book = WorkbookIndexOf(workbook);
    if (book < 0 || sheet == nullptr) return;
    if (sheet->codeName != nullptr && sheet->codeName[0] != 0)
        RunEventProcedure(book, sheet->codeName, sheetProcedure, sheetCode, workbook, sheet, area, nullptr, 0,
                          hyperlink);
    RunEventProcedure(book, kThisWorkbook, bookProcedure, bookCode, workbook, sheet, area, nullptr, 0, hyperlink);
}

} // namespace

void FireWorkbookOpen() {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr || b->macroProject == nullptr) return;
    const i32 book = CurrentBook;
    RunEventProcedure(book, kThisWorkbook, u"Workbook_Open", MacroEventNone, b, nullptr, nullptr, nullptr, 0, nullptr);
    RunEventProcedure(book, kThisWorkbook, u"Workbook_Activate", MacroEventNone, b, nullptr, nullptr, nullptr, 0,
                      nullptr);
    // Each standard module's Auto_Open; the procedures may close the
    // workbook, so the project is looked up again every time.
    for (i32 i = 0;; ++i) {
        b = BookAt(book);
        if (b == nullptr || b->macroProject == nullptr || i >= b->macroProject->modules.count) break;
        MacroModule* m = b->macroProject->modules.data[i];
        if (m->moduleType != MacroProceduralModule || m->name == nullptr) continue;
        RunEventProcedure(book, m->name, u"Auto_Open", MacroEventNone, b, nullptr, nullptr, nullptr, 0, nullptr);
    }
}

i32 FireWorkbookBeforeClose(Workbook* workbook) {
    i32 cancel = 0;
    RunWorkbookEvent(workbook, u"Workbook_BeforeClose", MacroEventCancel, nullptr, nullptr, &cancel, 0, nullptr);
    return cancel;
}

i32 FireWorkbookBeforeSave(Workbook* workbook, i32 saveAsUi) {
    i32 cancel = 0;
    RunWorkbookEvent(workbook, u"Workbook_BeforeSave", MacroEventSaveAsUiCancel, nullptr, nullptr, &cancel, saveAsUi,
                     nullptr);
    return cancel;
}

void FireWorkbookAfterSave(Workbook* workbook, i32 success) {
    RunWorkbookEvent(workbook, u"Workbook_AfterSave", MacroEventSuccess, nullptr, nullptr, nullptr, success, nullptr);
}

i32 FireWorkbookBeforePrint(Workbook* workbook) {
    i32 cancel = 0;
    RunWorkbookEvent(workbook, u"Workbook_BeforePrint", MacroEventCancel, nullptr, nullptr, &cancel, 0, nullptr);
    return cancel;
}

void FireWorkbookNewSheet(Workbook* workbook, Sheet* sheet) {
    RunWorkbookEvent(workbook, u"Workbook_NewSheet", MacroEventSheet, sheet, nullptr, nullptr, 0, nullptr);
}

void FireSheetActivate(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(workbook, sheet, u"Worksheet_Activate", MacroEventNone, u"Workbook_SheetActivate", MacroEventSheet,
                  nullptr, nullptr);
}

void FireSheetDeactivate(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(workbook, sheet, u"Worksheet_Deactivate", MacroEventNone, u"Workbook_SheetDeactivate",
                  MacroEventSheet, nullptr, nullptr);
}

void FireSheetBeforeDelete(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(workbook, sheet, u"Worksheet_BeforeDelete", MacroEventNone, u"Workbook_SheetBeforeDelete",
                  MacroEventSheet, nullptr, nullptr);
}

i32 FireSheetBeforeDoubleClick(Workbook* workbook, Sheet* sheet, i32 row, i32 column) {
    const i32 book = WorkbookIndexOf(workbook);
    if (book < 0 || sheet == nullptr) return 0;
    const Area target{row, row, column, column};
    i32 sheetCancel = 0, bookCancel = 0;
    if (sheet->codeName != nullptr && sheet->codeName[0] != 0)
        RunEventProcedure(book, sheet->codeName, u"Worksheet_BeforeDoubleClick", MacroEventRangeCancel, workbook, sheet,
                          &target, &sheetCancel, 0, nullptr);
    RunEventProcedure(book, kThisWorkbook, u"Workbook_SheetBeforeDoubleClick", MacroEventSheetRangeCancel, workbook,
                      sheet, &target, &bookCancel, 0, nullptr);
    return sheetCancel || bookCancel ? 1 : 0;
}

void FireSheetCalculate(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(workbook, sheet, u"Worksheet_Calculate", MacroEventNone, u"Workbook_SheetCalculate", MacroEventSheet,
                  nullptr, nullptr);
}

void FireSheetChange(Workbook* workbook, Sheet* sheet, const Area* area) {
    RunSheetEvent(workbook, sheet, u"Worksheet_Change", MacroEventRange, u"Workbook_SheetChange", MacroEventSheetRange,
                  area, nullptr);
}

void FireSheetFollowHyperlink(Workbook* workbook, Sheet* sheet, Hyperlink* hyperlink) {
    const i32 book = WorkbookIndexOf(workbook);
    if (book < 0 || sheet == nullptr) return;
    // The sheet's procedure receives the hyperlink alone.
    if (sheet->codeName != nullptr && sheet->codeName[0] != 0)
        RunEventProcedure(book, sheet->codeName, u"Worksheet_FollowHyperlink", MacroEventHyperlink, nullptr, nullptr,
                          nullptr, nullptr, 0, hyperlink);
    RunEventProcedure(book, kThisWorkbook, u"Workbook_SheetFollowHyperlink", MacroEventSheetHyperlink, workbook, sheet,
                      nullptr, nullptr, 0, hyperlink);
}

void FireSheetSelectionChange() {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    Sheet* sheet = SheetAt(CurrentBook, b->activeSheet);
    const SheetGrid* g = sheet != nullptr ? SheetGridOf(sheet) : nullptr;
    if (g == nullptr) return;
    const Area selection = g->selection;
    RunSheetEvent(b, sheet, u"Worksheet_SelectionChange", MacroEventRange, u"Workbook_SheetSelectionChange",
                  MacroEventSheetRange, &selection, nullptr);
}

i32 MacroSecuritySetting() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return MacroSecurityAsk;
    DWORD value = 0, type = 0, size = sizeof(value);
    const LONG read = RegQueryValueExW(key, u"MacroSecurity", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS || type != REG_DWORD || value > MacroSecurityNever) return MacroSecurityAsk;
    return static_cast<i32>(value);
}

i32 MacrosAllowedForWorkbook(i32 book) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || !WorkbookHasMacros(b)) return 0;
    switch (MacroSecuritySetting()) {
        case MacroSecurityAlways: return 1;
        case MacroSecurityNever: return 0;
        default:
            return ShowAppMessage(u"This workbook contains macros.\nEnable macros?", MB_YESNO | MB_ICONQUESTION) ==
                   IDYES;
    }
}
