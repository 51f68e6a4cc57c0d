// The editing commands behind the macro commands.
#include "shell/xlmcommands.h"

#include "editing/clear.h"
#include "editing/clipboard.h"
#include "editing/paste.h"
#include "editing/sort.h"
#include "editing/fill.h"
#include "editing/findreplace.h"
#include "resources/find_texts.h"
#include "editing/rangeformat.h"
#include "editing/sheetlist.h"
#include "editing/storecell.h"
#include "editing/viewcmds.h"
#include "grid/navigation.h"
#include "formats/other/filetype.h"
#include "editing/builtinnames.h"
#include "editing/cellcommands.h"
#include "shell/bookswitch.h"
#include "shell/datacmds.h"
#include "shell/editcmds.h"
#include "shell/saveflow.h"
#include "platform/clipboard.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "foundation/shellservices.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "grid/selection.h"
#include "model/host.h"

namespace {

i32 StoreInput(const char16_t* text, i32 book, i32 sheet, const Area* area, i32 array, i32 fill) {
    StoreCellOptions o;
    o.language = CurrentLanguage;
    o.array = array;
    o.fill = fill;
    // As typed: a formula that does not compile is refused, the cells are
    // recalculated and the workbook marked changed.
    o.entry = 1;
    o.site = {area->firstRow, area->firstColumn};
    i32 outcome = 0;
    const i32 stored = StoreCellInput(text, book, sheet, area, &o, &outcome);
    if (stored) Host.InvalidateGridRect();
    return stored;
}

i32 FormatSelection(const XlmFormatRequest* r) {
    FormatChange change{};
    for (i32 i = 0; i < FmtPairCount; ++i)
        if (r->set[i] != 0 && i != FmtFaceName) SetFormatChange(&change, i, r->value[i]);
    if (r->set[FmtFaceName] != 0 && r->faceName != nullptr) SetFormatChangeFaceName(&change, r->faceName);
    ApplyFormatToSelectionWithUndo(&change);
    ClearFormatChange(&change);
    return 1;
}

i32 FillSelection(i32 direction) {
    switch (direction) {
        case 0: FillDownOnActiveSheet(0); break;
        case 1: FillRightOnActiveSheet(0); break;
        case 2: FillUpOnActiveSheet(0); break;
        default: FillLeftOnActiveSheet(0); break;
    }
    return 1;
}

i32 ClearSelection(i32 type) {
    const char16_t* names[] = {u"1", u"2", u"3", u"4"};
    return ClearCellsCommand(names[type - 1]) == 1;
}

i32 SaveBook(i32 book, const char16_t* path, i32 fileFormat, i32 adoptName) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    u32 type = b->fileType != 0 ? b->fileType : DefaultSaveFormat();
    if (fileFormat >= 0) {
        const i32 mapped = FileFormatToFileType(fileFormat);
        if (mapped <= 0) return -1;
        type = u32(mapped);
    }
    const char16_t* from = path != nullptr ? path : b->fileName;
    if (from == nullptr) return 0;
    const i32 capacity = i32(wcslen(from)) + 16;
    char16_t* target = nullptr;
    if (!AllocBlock(&target, u32(capacity) * sizeof(char16_t))) return 0;
    for (i32 i = 0; i <= i32(wcslen(from)); ++i) target[i] = from[i];
    if (type <= u32(kFileTypeCount) && FileTypeExtensions[type] != nullptr)
        ReplaceFileExtension(target, capacity, FileTypeExtensions[type]);
    const i32 saved = SaveWorkbookChecked(book, target, type, 1, adoptName, 1);
    FreeBlock(&target);
    return saved ? 1 : 0;
}

i32 SaveBookAs(i32 book, const char16_t* path, i32 fileFormat) { return SaveBook(book, path, fileFormat, 1); }
i32 SaveCopyAs(i32 book, const char16_t* path) { return SaveBook(book, path, -1, 0) == 1; }

i32 PasteAt(i32 book, i32 sheet, const Area* area) {
    PasteRequest request;
    return PasteClipboard(book, sheet, area, &request);
}

i32 FindDataEdge(i32 book, i32 sheet, i32 direction, CellPos* pos) {
    switch (direction) {
        case 1: return FindDataEdgeLeft(book, sheet, pos);
        case 2: return FindDataEdgeRight(book, sheet, pos);
        case 3: return FindDataEdgeUp(book, sheet, pos);
        default: return FindDataEdgeDown(book, sheet, pos);
    }
}

} // namespace

XlmCommandTable ProgramXlmCommands() {
    XlmCommandTable t;
    t.StoreInput = StoreInput;
    t.FormatSelection = FormatSelection;
    t.FillSelection = FillSelection;
    t.ClearSelection = ClearSelection;
    t.ActivateSheet = ActivateSheet;
    t.SetTopRow = SetActiveSheetTopRow;
    t.FindDataEdge = FindDataEdge;
    t.GoToLastCell = [] { NavigateEnd(0, 1); };
    t.ShowActiveCell = ScrollActiveCellIntoView;
    t.ZoomActiveSheet = ZoomActiveSheet;
    t.FreezePanes = SetFreezePanesOnActiveSheet;
    t.StepSheet = [](i32 direction) { direction > 0 ? ActivateNextSheet() : ActivatePrevSheet(); };
    t.ProtectActiveSheet = SetActiveSheetProtection;
    t.DeleteActiveSheet = DeleteActiveSheetWithUndo;
    t.HideActiveSheet = HideActiveSheet;
    t.UnhideSheet = [](i32 book, i32 sheet) { UnhideSheet(book, sheet, 1); };
    t.RenameSheet = RenameSheet;
    t.CopyArea = [](i32 book, i32 sheet, const Area* area) { CopyRange(book, sheet, area, 0); };
    t.CutArea = CutRange;
    t.PasteAt = PasteAt;
    t.SetLeftColumn = SetActiveSheetLeftColumn;
    t.SaveBook = SaveWorkbook;
    t.SaveBookAs = SaveBookAs;
    t.SaveCopyAs = SaveCopyAs;
    t.CancelCopy = [] {
        if (InternalClipboardMarked()) ClearInternalClipboard();
        if (OpenClipboard(MainWindow)) {
            EmptyClipboard();
            CloseClipboard();
        }
        DisablePasteButton();
    };
    t.FileFormatOf = FileTypeToFileFormat;
    t.JustifySelection = [] { return JustifySelection(0); };
    t.GoToRange = GoToRange;
    t.DefineBuiltinName = [](i32 book, i32 sheet, i32 builtin, const Area* area) {
        return DefineBuiltinNameForArea(book, sheet, builtin, sheet, area);
    };
    t.ShowAllData = [] { CmdDataShowAll(0, nullptr); };
    t.PasteSpecialAt = [](i32 book, i32 sheet, const Area* area, i32 mode, i32 operation, i32 skipBlanks,
                          i32 transpose) {
        PasteRequest request;
        request.mode = mode;
        request.operation = operation;
        request.skipBlanks = skipBlanks;
        request.transpose = transpose;
        request.select = 0;
        request.special = 1;
        return PasteClipboard(book, sheet, area, &request);
    };
    t.FindCell = [](const XlmFindRequest* r) {
        if (r->findText != nullptr) {
            FindSettings.matchCase = r->matchCase;
            FindSettings.wholeCell = r->wholeCell;
            FindSettings.lookIn = r->lookIn;
            FindSettings.searchOrder = r->searchOrder;
            FindSettings.within = 0;
            SetFindText(r->findText, u"");
        }
        FindSettings.direction = r->direction;
        return FindNextCell(MainWindow, 1);
    };
    t.ReplaceCells = [](const XlmFindRequest* r, i32 activeCell) {
        if (r->matchCase != XlmKeepMatchCase) FindSettings.matchCase = r->matchCase;
        FindSettings.wholeCell = r->wholeCell;
        FindSettings.lookIn = FindInFormulas;
        FindSettings.searchOrder = r->searchOrder;
        FindSettings.within = 0;
        SetFindText(r->findText, r->replaceText);
        const Workbook* b = ActiveBook();
        SheetGrid* g = b != nullptr ? SheetGridOf(ActiveSheetOf(b)) : nullptr;
        if (g == nullptr) return 0;
        const i32 sheet = b->activeSheet;
        if (!activeCell) return ReplaceAllInSheet(CurrentBook, sheet, &g->selection, 1, nullptr);
        Cell* cell = FindCell(g, g->activeCell.row, g->activeCell.column);
        if (cell == nullptr || !CellMatchesFind(CurrentBook, sheet, cell)) {
            MessageBoxW(MainWindow, kFindTexts.At(CurrentLanguage, kFtNotFound), u"Gridmoor", MB_OK);
            return 1;
        }
        const Area one{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
        PushRangeUndo(UndoReplace, CurrentBook, sheet, &one, SnapCells);
        ReplaceInCell(CurrentBook, sheet, cell);
        RecalcAfterRangeChange(CurrentBook, sheet, &one);
        return 1;
    };
    t.InitSortRange = InitSortRange;
    t.GuessSortHeader = GuessSortHeader;
    t.SortActiveSheet = SortActiveSheet;
    t.InsertOrDeleteCells = [](i32 insert, const char16_t* shift, i32 dialog) {
        StrArray args{};
        StrArrayAppend(&args, nullptr);
        if (shift != nullptr) SetWideString(&args.data[0], shift);
        const i32 done = insert ? InsertCellsCommand(&args, dialog) : DeleteCellsCommand(&args, dialog);
        StrArrayFree(&args, 1);
        return done;
    };
    t.HideWorkbook = HideWorkbookWithUndo;
    t.UnhideWorkbook = UnhideWorkbookWithUndo;
    // Posted: the workbooks close once the run has ended on the quit signal.
    t.QuitProgram = [] { PostMessageW(MainWindow, WM_CLOSE, 0, 0); };
    t.Undo = [] {
        Host.EditUndo();
        return 1;
    };
    return t;
}
