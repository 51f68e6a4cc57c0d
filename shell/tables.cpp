// The composition root: fills the tables through which the lower layers
// reach the higher ones (the host table, the macro event sink, the
// file-format registry).  Called once
// at start-up before the first workbook exists, and by the tests that run
// the whole program.
#include "shell/tables.h"

#include "grid/anchoring.h"
#include "grid/cellentry.h"
#include "grid/geometry.h"
#include "grid/selection.h"
#include "grid/sheettabs.h"
#include "grid/sheetview.h"
#include "grid/storecell.h"
#include "macro/compiler.h"
#include "macro/events.h"
#include "macro/records.h"
#include "macro/run.h"
#include "macro/run_formula.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "shell/busycursor.h"
#include "shell/keyboard.h"
#include "shell/fileformats.h"
#include "shell/menus.h"
#include "shell/openflow.h"
#include "shell/shell.h"
#include "shell/statusbar.h"
#include "shell/undo.h"

namespace {

AppHost ProgramHost() {
    AppHost h;
    h.LayoutMainWindow = LayoutMainWindow;
    h.RefreshMainWindow = RefreshMainWindow;
    h.SetBusyCursor = SetBusyCursor;
    h.BusyCursorDepth = [] { return BusyCursorDepth; };
    h.UpdateFormulaBar = UpdateFormulaBar;
    h.HideEditCaret = HideEditCaret;
    h.EnableUndoButton = EnableUndoButton;
    h.UpdateEndModeIndicator = UpdateEndModeIndicator;
    h.ShowSheetListMenu = ShowSheetListMenu;
    h.EditUndo = [] { CmdEditUndo(); };
    h.SetFormulaBarText = [](const char16_t* text) {
        if (FormulaBarEdit != nullptr) SetWindowTextW(FormulaBarEdit, text);
    };
    h.OpenWorkbookFile = OpenWorkbookFile;
    h.OpenExternalBook = OpenExternalBook;

    h.ComputeDefaultColumnWidth = ComputeDefaultColumnWidth;
    h.SetActiveSheetTopRow = SetActiveSheetTopRow;
    h.SetActiveSheetLeftColumn = SetActiveSheetLeftColumn;
    h.InvalidateArea = InvalidateArea;
    h.InvalidateGridRect = InvalidateGridRect;
    h.ScrollSheetTabsToActive = ScrollSheetTabsToActive;
    h.MarkScrollRangesDirty = [] {
        VScrollRangeDirty = 1;
        HScrollRangeDirty = 1;
    };
    h.RelayoutObjects = RelayoutObjects;
    h.ColumnToX = ColumnToX;
    h.RowToY = RowToY;
    h.ColumnWidthPixels100 = ColumnWidthPixels100;
    h.RowHeightPixels100 = RowHeightPixels100;
    h.MeasureTahomaText = MeasureTahomaText;

    h.CancelCellEdit = CancelCellEdit;
    h.StoreCell = StoreCell;
    h.RecalcAfterCellStore = RecalcAfterCellStore;
    return h;
}

MacroEventSink ProgramMacroEvents() {
    MacroEventSink s;
    s.FireWorkbookOpen = FireWorkbookOpen;
    s.FireWorkbookBeforeClose = FireWorkbookBeforeClose;
    s.FireWorkbookBeforeSave = FireWorkbookBeforeSave;
    s.FireWorkbookAfterSave = FireWorkbookAfterSave;
    s.FireWorkbookBeforePrint = FireWorkbookBeforePrint;
    s.FireWorkbookNewSheet = FireWorkbookNewSheet;
    s.FireSheetActivate = FireSheetActivate;
    s.FireSheetDeactivate = FireSheetDeactivate;
    s.FireSheetBeforeDelete = FireSheetBeforeDelete;
    s.FireSheetBeforeDoubleClick = FireSheetBeforeDoubleClick;
    s.FireSheetCalculate = FireSheetCalculate;
    s.FireSheetChange = FireSheetChange;
    s.FireSheetFollowHyperlink = FireSheetFollowHyperlink;
    s.FireSheetSelectionChange = FireSheetSelectionChange;
    s.RunEventProcedure = RunEventProcedure;
    s.RunMacroByName = RunMacroByName;
    s.MacrosAllowedForWorkbook = MacrosAllowedForWorkbook;
    s.FindFunctionProcedure = FindFunctionProcedure;
    s.CallFunctionProcedure = CallFunctionProcedure;
    s.CompileWorkbookMacros = CompileWorkbookMacros;
    s.FreeVbaProject = FreeVbaProject;
    return s;
}

}  // namespace

void InstallProgramTables() {
    InstallAppHost(ProgramHost());
    InstallMacroEventSink(ProgramMacroEvents());
    RegisterProgramFileFormats();
}
