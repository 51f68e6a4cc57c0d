// The composition root: fills the tables through which the lower layers
// reach the higher ones (the host table, the macro event sink, the formula
// engine, the function bodies, the file-format registry, the object model's
// class table) and the shell's command table behind its dispatcher.  Called once at start-up before the first workbook exists,
// and by the tests that run the whole program.
#include "shell/tables.h"
#include "shell/messagetext.h"

#include "charts/drawchart.h"
#include "grid/commentwindow.h"
#include "dialogs/shiftcells.h"
#include "dialogs/macros.h"
#include "dialogs/selectdate.h"
#include "formula/dispatch.h"
#include "formula/formulaengine.h"
#include "functions/bodytable.h"
#include "editing/clipboard.h"
#include "editing/storecell.h"
#include "foundation/shellservices.h"
#include "grid/anchoring.h"
#include "grid/celldisplay.h"
#include "grid/drawtools.h"
#include "grid/cellentry.h"
#include "grid/defaultwidth.h"
#include "grid/geometry.h"
#include "grid/gridhost.h"
#include "grid/objectview.h"
#include "grid/selection.h"
#include "grid/sheettabs.h"
#include "grid/sheetview.h"
#include "macro/events.h"
#include "macro/objmodel/objmodel.h"
#include "macro/run.h"
#include "macro/run_formula.h"
#include "macro/xlmrunner.h"
#include "macro/xlmstack.h"
#include "dialogs/formatchart.h"
#include "dialogs/formatobject.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/uitext.h"
#include "shell/busycursor.h"
#include "shell/closeflow.h"
#include "shell/cmdbands.h"
#include "shell/commands.h"
#include "shell/filecmds.h"
#include "shell/hyperlinkfollow.h"
#include "shell/saveflow.h"
#include "charts/seriesdata.h"
#include "shell/datacmds.h"
#include "shell/editcmds.h"
#include "shell/menus_services.h"
#include "shell/keyboard.h"
#include "shell/fileformats.h"
#include "shell/menus.h"
#include "shell/xlmcommands.h"
#include "shell/xlmdialogcommands.h"
#include "shell/xlmobjcommands.h"
#include "shell/formatviewcmds.h"
#include "shell/openflow.h"
#include "shell/shell.h"
#include "shell/statusbar.h"
#include "shell/undo.h"

namespace {

// Connects the lower layers to the functions that serve them, by storing function addresses in
// tables that those layers call through. ProgramHost and ProgramMacroEvents each build a table by
// value, and InstallProgramTables hands both over, then fills the remaining links and registries
// directly. Where an entry's signature differs from the function behind it, or a global must be
// read at call time, a lambda without captures adapts it. Nothing here keeps state of its own;
// later calls go straight through the installed entries.
AppHost ProgramHost() {
    AppHost h;
    h.RefreshMainWindow = RefreshMainWindow;
    h.SetBusyCursor = SetBusyCursor;
    // The entry is a function, so a caller gets the depth at the time of the call and not the one
    // at start-up.
    h.BusyCursorDepth = [] { return BusyCursorDepth; };
    h.UpdateFormulaBar = UpdateFormulaBar;
    h.UpdateStatusSummary = UpdateStatusSummary;
    // A null text passed here ends the custom text and brings the selection summary back.
    h.ShowStatusBarText = SetCustomStatusText;
    h.SaveProgress = ShowSaveProgress;
    h.HideEditCaret = HideEditCaret;
    h.EnableSaveButton = EnableSaveButton;
    h.DisableSaveButton = DisableSaveButton;
    h.EnableUndoButton = EnableUndoButton;
    h.DisableUndoButton = DisableUndoButton;
    h.UpdateEndModeIndicator = UpdateEndModeIndicator;
    h.ShowSheetListMenu = ShowSheetListMenu;
    // The command handler takes dispatcher arguments that host callers don't have. Going through
    // it keeps its branch for cell editing, where the undo goes to the formula bar's edit control
    // instead of the undo stack.
    h.EditUndo = [] { CmdEditUndo(); };
    h.SetFormulaBarText = [](const char16_t* text) {
        // Without a formula bar edit control the text is dropped.
        if (FormulaBarEdit != nullptr) SetWindowTextW(FormulaBarEdit, text);
    };
    h.OpenWorkbookFile = OpenWorkbookFile;
    h.NewWorkbook = NewWorkbook;
    h.ZoomToFitSelection = ZoomToFitSelection;
    h.NewWorkbookFromTemplate = OpenTemplateAsNewBook;
    h.OpenExternalBook = OpenExternalBook;
    h.ShowTop10AutoFilterDialog = AskTop10AutoFilter;
    h.ShowCustomAutoFilterDialog = AskCustomAutoFilter;
    h.ShowMessage = [](const char16_t* text, const char16_t* caption, u32 flags) -> i32 {
        return ShowProgramMessage(MainWindow, text, caption, flags);
    };
    h.ShowMessageOver = [](HWND owner, const char16_t* text, const char16_t* caption, u32 flags) -> i32 {
        // A caller without a window of its own passes null and gets the main window as owner, the
        // same as with ShowMessage.
        return ShowProgramMessage(owner != nullptr ? owner : MainWindow, text, caption, flags);
    };

    h.ComputeDefaultColumnWidth = ComputeDefaultColumnWidth;
    h.InvalidateArea = InvalidateArea;
    h.InvalidateGridRect = InvalidateGridRect;
    h.InvalidateSheetTabs = InvalidateSheetTabs;
    h.ScrollSheetTabsToActive = ScrollSheetTabsToActive;
    // Only raises both flags; nothing is recomputed during the call.
    h.MarkScrollRangesDirty = [] {
        VScrollRangeDirty = 1;
        HScrollRangeDirty = 1;
    };
    // Called for its effect on the cell: no device context is passed and nothing is handed back to
    // the caller.
    h.MakeCellDisplayText = [](i32 book, i32 sheet, Cell* cell) { CellDisplayText(nullptr, book, sheet, cell); };

    // Receives the table half filled. The assignments after this call win over whatever it sets
    // for the same entries, so moving it to the end could change which function is installed. The
    // pointer is to a local and must not be kept.
    SetGridViewHost(&h);
    h.AutoFitRange = AutoFitRange;
    h.AutoFitColumns = AutoFitColumns;
    h.DrawChartOnScreen = DrawChartOnScreen;
    h.InitChartFromSelection = InitChartFromSelection;
    h.DrawChartOnDevice = DrawChartOnDevice;

    h.CancelCellEdit = CancelCellEdit;
    h.StoreCell = StoreCell;
    h.RecalcAfterCellStore = RecalcAfterCellStore;

    h.RefreshDrawingObjects = RefreshDrawingObjects;
    h.ReselectSheet = [](i32 book, i32 sheet) {
        const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
        // A missing sheet, or one without a grid, has no selection to set again.
        if (g == nullptr) return;
        // A copy, so that the area passed by pointer below can't change while the grid's own
        // selection is being written.
        const Area selection = g->selection;
        SetSheetSelection(book, sheet, &selection, 0, g->activeCell, 0);
    };
    h.ShowShiftCellsDialog = [](i32 insert, i32* choice) { return ShowShiftCellsDialog(MainWindow, insert, choice); };
    h.RefillMacroModuleList = RefillMacroModules;
    h.ShowSelectDateDialog = [](double* serial) { return i32(ShowSelectDateDialog(MainWindow, serial)); };
    h.UpdatePasteButton = UpdatePasteButton;
    h.ShowFormatObjectSheet = RunFormatObjectCommand;
    h.FormatActiveChart = FormatActiveChart;
    h.FollowHyperlinkAt = FollowHyperlinkAt;
    h.FollowHyperlink = FollowHyperlink;
    h.UpdateColorButtons = BuildFormattingBarImages;
    h.AdjustClipboardSnapshotBook = AdjustClipboardSnapshotBook;
    h.CellDisplayTextCopy = GetCellDisplayText;
    // Borrows the main window's device context for the length of the call, since the text depends
    // on the device it is shown on. The context is released before returning, while the text
    // pointer goes on to the caller. If GetDC fails, null is passed on and there is nothing to
    // release.
    h.CellShownTextCopy = [](i32 book, i32 sheet, Cell* cell) {
        HDC dc = GetDC(MainWindow);
        char16_t* text = GetCellShownText(dc, book, sheet, cell);
        if (dc != nullptr) ReleaseDC(MainWindow, dc);
        return text;
    };
    return h;
}

// Gives the lower layers their way into macro code without depending on it: the first group leads
// to event procedures, macros and functions run by name, the second to the XLM runner and its
// stack. The XlmStack entries let sheet and workbook changes reach the frames of macros that are
// still running.
MacroEventSink ProgramMacroEvents() {
    MacroEventSink s;
    s.FireWorkbookOpen = FireWorkbookOpen;
    s.FireWorkbookBeforeClose = FireWorkbookBeforeClose;
    s.FireWorkbookNewSheet = FireWorkbookNewSheet;
    s.FireSheetActivate = FireSheetActivate;
    s.FireSheetDeactivate = FireSheetDeactivate;
    s.FireSheetBeforeDelete = FireSheetBeforeDelete;
    s.FireSheetFollowHyperlink = FireSheetFollowHyperlink;
    s.FireSheetBeforeDoubleClick = FireSheetBeforeDoubleClick;
    s.FireSheetCalculate = FireSheetCalculate;
    s.FireSheetChange = FireSheetChange;
    s.FireSheetSelectionChange = FireSheetSelectionChange;
    s.RunEventProcedure = RunEventProcedure;
    s.RunMacroByName = RunMacroByName;
    s.MacrosAllowedForWorkbook = MacrosAllowedForWorkbook;
    s.FindFunctionProcedure = FindFunctionProcedure;
    s.CallFunctionProcedure = CallFunctionProcedure;

    s.RunXlmMacro = RunXlmMacro;
    s.RunOnSheetMacros = RunOnSheetMacros;
    s.XlmMacroRunning = XlmMacroRunning;
    s.IsRunningMacroCell = IsRunningMacroCell;
    s.XlmRunningFrame = XlmRunningFrame;
    s.XlmStackHoldsBook = XlmStackHoldsBook;
    s.XlmStackBookRemoved = XlmStackBookRemoved;
    s.XlmStackSheetInserted = XlmStackSheetInserted;
    s.XlmStackSheetRemoved = XlmStackSheetRemoved;
    s.XlmStackSheetMoved = XlmStackSheetMoved;
    return s;
}

} // namespace

// Must run before anything calls through these tables, since until then their entries don't lead
// to the program's functions. Both MenuLinks and ObjectFlows are filled field by field, so a field
// not named here keeps the value it had.
void InstallProgramTables() {
    InstallCommandTable(CommandTable);
    InstallAppHost(ProgramHost());
    PlatformSetTextTranslator(LocalisePlatformText);
    MenuLinks.CloseCommentEditor = CloseCommentEditor;
    MenuLinks.InternalClipboardMarked = InternalClipboardMarked;
    MenuLinks.ClearInternalClipboard = ClearInternalClipboard;
    InstallMacroEventSink(ProgramMacroEvents());
    InstallXlmCommandTable(ProgramXlmCommands());
    InstallXlmDialogTable(ProgramXlmDialogs());
    InstallXlmObjectTable(ProgramXlmObjects());
    // The body table travels as a pointer and a count, so the count must match the table's real
    // length.
    RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
    RegisterProgramFileFormats();
    InstallObjectModel();
    ObjectFlows.CloseWorkbook = CloseWorkbookAnswering;
    ObjectFlows.SaveWorkbook = SaveWorkbookAnswering;
    ObjectFlows.SaveWorkbookChecked = SaveWorkbookChecked;
    ObjectFlows.AskSaveChanges = ShowSaveChangesQuestion;
    // Fixes the handler's dispatcher arguments, so that printing from the object model takes the
    // same path as the menu command.
    ObjectFlows.PrintCurrentWorkbook = [] { CmdFilePrint(0, nullptr); };
    // Posted: the workbooks close after the running macro has stopped.
    ObjectFlows.QuitProgram = [] { PostMessageW(MainWindow, WM_CLOSE, 0, 0); };
    ObjectFlows.GoToRange = GoToRange;
    ObjectFlows.JustifySelection = JustifySelection;
    ObjectFlows.BuildSeriesFromRange = BuildSeriesFromRange;
    ObjectFlows.SetSheetTopRow = SetSheetTopRow;
    ObjectFlows.SetSheetLeftColumn = SetSheetLeftColumn;
    // Array parameters are plain pointers, so the caller must supply room for 6 and 7 values.
    // Layout is read at each call and the edges follow the current window size.
    ObjectFlows.LayoutEdges = [](i32 y[6], i32 x[7]) {
        // Neighbouring edges bound a band, and equal neighbours make an empty one: cellsBottom
        // stands twice, so with cellsBottom at 500 the band between y[3] and y[4] has height 0.
        // The two leading zeros in xs do the same for the first column band. The repeats keep the
        // number of edges fixed, so an index means the same edge each time.
        const i32 ys[6] = {
            0, Layout.headerTop, Layout.cellsTop, Layout.cellsBottom, Layout.cellsBottom, Layout.stripBottom};
        const i32 xs[7] = {
            0, 0, Layout.cellsLeft, Layout.tabsLeft, Layout.tabsRight, Layout.cellsRight, Layout.clientRight};
        for (i32 i = 0; i < 6; ++i) y[i] = ys[i];
        for (i32 i = 0; i < 7; ++i) x[i] = xs[i];
    };
    ObjectFlows.CreateDrawingObject = [](i32 book, i32 sheet, i32 type, const AnchorCorner anchor[2]) {
        // The anchor arrives as a pointer and an array member can't be initialised from one, so
        // its two corners are copied one by one. Fields not named here take their defaults.
        return CreateDrawingObject({.book = book, .sheet = sheet, .type = type, .anchor = {anchor[0], anchor[1]}});
    };
    InstallFormulaEngine(FormulaEngineEntries());
}
