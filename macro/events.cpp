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

// An event of the workbook's own module.
void RunWorkbookEvent(const char16_t* procedure, const MacroEventArgs& event) {
    const i32 book = WorkbookIndexOf(event.workbook);
    if (book < 0) return;
    RunEventProcedure(book, kThisWorkbook, procedure, event);
}

// A sheet event of the event's sheet: the sheet's own module first (with
// sheetCode), then ThisWorkbook (with bookCode).
void RunSheetEvent(const char16_t* sheetProcedure, i32 sheetCode, const char16_t* bookProcedure, i32 bookCode,
                   MacroEventArgs event) {
    const i32 book = WorkbookIndexOf(event.workbook);
    Sheet* sheet = event.sheet;
    if (book < 0 || sheet == nullptr) return;
    event.code = sheetCode;
    if (sheet->codeName != nullptr && sheet->codeName[0] != 0)
        RunEventProcedure(book, sheet->codeName, sheetProcedure, event);
    event.code = bookCode;
    RunEventProcedure(book, kThisWorkbook, bookProcedure, event);
}

} // namespace

void FireWorkbookOpen() {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr || b->macroProject == nullptr) return;
    const i32 book = CurrentBook;
    const MacroEventArgs opened{.code = MacroEventNone, .workbook = b};
    RunEventProcedure(book, kThisWorkbook, u"Workbook_Open", opened);
    RunEventProcedure(book, kThisWorkbook, u"Workbook_Activate", opened);
    // Each standard module's Auto_Open; the procedures may close the
    // workbook, so the project is looked up again every time.
    for (i32 i = 0;; ++i) {
        b = BookAt(book);
        if (b == nullptr || b->macroProject == nullptr || i >= b->macroProject->modules.count) break;
        MacroModule* m = b->macroProject->modules.data[i];
        if (m->moduleType != MacroProceduralModule || m->name == nullptr) continue;
        RunEventProcedure(book, m->name, u"Auto_Open", {.code = MacroEventNone, .workbook = b});
    }
}

i32 FireWorkbookBeforeClose(Workbook* workbook) {
    i32 cancel = 0;
    RunWorkbookEvent(u"Workbook_BeforeClose", {.code = MacroEventCancel, .workbook = workbook, .cancel = &cancel});
    return cancel;
}

i32 FireWorkbookBeforeSave(Workbook* workbook, i32 saveAsUi) {
    i32 cancel = 0;
    RunWorkbookEvent(u"Workbook_BeforeSave",
                     {.code = MacroEventSaveAsUiCancel, .workbook = workbook, .cancel = &cancel, .flag = saveAsUi});
    return cancel;
}

void FireWorkbookAfterSave(Workbook* workbook, i32 success) {
    RunWorkbookEvent(u"Workbook_AfterSave", {.code = MacroEventSuccess, .workbook = workbook, .flag = success});
}

i32 FireWorkbookBeforePrint(Workbook* workbook) {
    i32 cancel = 0;
    RunWorkbookEvent(u"Workbook_BeforePrint", {.code = MacroEventCancel, .workbook = workbook, .cancel = &cancel});
    return cancel;
}

void FireWorkbookNewSheet(Workbook* workbook, Sheet* sheet) {
    RunWorkbookEvent(u"Workbook_NewSheet", {.code = MacroEventSheet, .workbook = workbook, .sheet = sheet});
}

void FireSheetActivate(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(u"Worksheet_Activate", MacroEventNone, u"Workbook_SheetActivate", MacroEventSheet,
                  {.workbook = workbook, .sheet = sheet});
}

void FireSheetDeactivate(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(u"Worksheet_Deactivate", MacroEventNone, u"Workbook_SheetDeactivate", MacroEventSheet,
                  {.workbook = workbook, .sheet = sheet});
}

void FireSheetBeforeDelete(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(u"Worksheet_BeforeDelete", MacroEventNone, u"Workbook_SheetBeforeDelete", MacroEventSheet,
                  {.workbook = workbook, .sheet = sheet});
}

i32 FireSheetBeforeDoubleClick(Workbook* workbook, Sheet* sheet, i32 row, i32 column) {
    const i32 book = WorkbookIndexOf(workbook);
    if (book < 0 || sheet == nullptr) return 0;
    const Area target{row, row, column, column};
    i32 sheetCancel = 0, bookCancel = 0;
    if (sheet->codeName != nullptr && sheet->codeName[0] != 0)
        RunEventProcedure(book, sheet->codeName, u"Worksheet_BeforeDoubleClick",
                          {.code = MacroEventRangeCancel,
                           .workbook = workbook,
                           .sheet = sheet,
                           .area = &target,
                           .cancel = &sheetCancel});
    RunEventProcedure(book, kThisWorkbook, u"Workbook_SheetBeforeDoubleClick",
                      {.code = MacroEventSheetRangeCancel,
                       .workbook = workbook,
                       .sheet = sheet,
                       .area = &target,
                       .cancel = &bookCancel});
    return sheetCancel || bookCancel ? 1 : 0;
}

void FireSheetCalculate(Workbook* workbook, Sheet* sheet) {
    RunSheetEvent(u"Worksheet_Calculate", MacroEventNone, u"Workbook_SheetCalculate", MacroEventSheet,
                  {.workbook = workbook, .sheet = sheet});
}

void FireSheetChange(Workbook* workbook, Sheet* sheet, const Area* area) {
    RunSheetEvent(u"Worksheet_Change", MacroEventRange, u"Workbook_SheetChange", MacroEventSheetRange,
                  {.workbook = workbook, .sheet = sheet, .area = area});
}

void FireSheetFollowHyperlink(Workbook* workbook, Sheet* sheet, Hyperlink* hyperlink) {
    const i32 book = WorkbookIndexOf(workbook);
    if (book < 0 || sheet == nullptr) return;
    // The sheet's procedure receives the hyperlink alone, but the object it
    // gets knows the hyperlink's sheet, so that its members can reach it.
    if (sheet->codeName != nullptr && sheet->codeName[0] != 0)
        RunEventProcedure(book, sheet->codeName, u"Worksheet_FollowHyperlink",
                          {.code = MacroEventHyperlink, .workbook = workbook, .sheet = sheet, .hyperlink = hyperlink});
    RunEventProcedure(book, kThisWorkbook, u"Workbook_SheetFollowHyperlink",
                      {.code = MacroEventSheetHyperlink, .workbook = workbook, .sheet = sheet, .hyperlink = hyperlink});
}

void FireSheetSelectionChange() {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    Sheet* sheet = SheetAt(CurrentBook, b->activeSheet);
    const SheetGrid* g = sheet != nullptr ? SheetGridOf(sheet) : nullptr;
    if (g == nullptr) return;
    const Area selection = g->selection;
    RunSheetEvent(u"Worksheet_SelectionChange", MacroEventRange, u"Workbook_SheetSelectionChange", MacroEventSheetRange,
                  {.workbook = b, .sheet = sheet, .area = &selection});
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
