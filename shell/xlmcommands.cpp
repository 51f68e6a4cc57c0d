// The editing commands behind the macro commands.
#include "shell/xlmcommands.h"

#include "editing/clear.h"
#include "editing/entryrules.h"
#include "model/booklifecycle.h"
#include "model/chart.h"
#include "model/eventsink.h"
#include "model/sheetlists.h"
#include "editing/clipboard.h"
#include "editing/entryrules.h"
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
#include "grid/pagedivision.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "platform/handle.h"
#include "platform/registry.h"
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
#include "foundation/richtext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "grid/selection.h"
#include "model/host.h"
#include "model/formularecords.h"
#include "model/qualifiedref.h"
#include "editing/sheetops.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "dialogs/dataform.h"
#include "dialogs/fielddialog.h"
#include "dialogs/filterdialogs.h"
#include "dialogs/goalseek.h"
#include "dialogs/names.h"
#include "dialogs/pagesetup.h"
#include "dialogs/printtitles.h"
#include "dialogs/properties.h"
#include "editing/advancedfilter.h"
#include "editing/autofilter.h"
#include "editing/createnames.h"
#include "editing/goalseek.h"
#include "editing/namelist.h"
#include "editing/texttocols.h"
#include "grid/celldisplay.h"
#include "macro/library/vb_inputbox.h"
#include "platform/dialog.h"
#include "shell/closeflow.h"
#include "shell/dialogcmds.h"
#include "shell/filecmds.h"
#include "shell/keyboard.h"
#include "shell/sendkeys.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/undo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

i32 StoreInput(const XlmInput& input, i32 book, i32 sheet, const Area* area) {
    StoreCellOptions o;
    o.language = CurrentLanguage;
    o.array = input.array;
    o.fill = input.fill;
    o.number = input.number;
    o.exactNumbers = input.exactNumbers;
    // As typed: a formula that does not compile is refused, the cells are
    // recalculated and the workbook marked changed.
    o.entry = 1;
    o.site = {area->firstRow, area->firstColumn};
    i32 outcome = 0;
    const i32 stored = StoreCellInput(input.text, book, sheet, area, &o, &outcome);
    if (stored) Host.InvalidateGridRect();
    return stored;
}

void ChangeOfRequest(const XlmFormatRequest* r, FormatChange* change) {
    for (i32 i = 0; i < FmtPairCount; ++i)
        if (r->set[i] != 0 && i != FmtFaceName) SetFormatChange(change, i, r->value[i]);
    if (r->set[FmtFaceName] != 0 && r->faceName != nullptr) SetFormatChangeFaceName(change, r->faceName);
}

i32 FormatSelection(const XlmFormatRequest* r) {
    FormatChange change{};
    ChangeOfRequest(r, &change);
    ApplyFormatToSelectionWithUndo(&change);
    ClearFormatChange(&change);
    return 1;
}

void FormatText(const XlmFormatRequest* r, const TextRunTarget* target) {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    FormatChange change{};
    ChangeOfRequest(r, &change);
    ApplyCharFormat(b, target, &change);
    ClearFormatChange(&change);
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

// CLEAR of the macro language: on a chart sheet the chart's series, with
// an object selected that object, else the selection's cells; -1 (the
// macro's failure) when the sheet or the cells refuse it.
i32 ClearSelection(i32 type) {
    Workbook* b = ActiveBook();
    Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    if (s == nullptr) return -1;
    const char16_t* names[] = {u"1", u"2", u"3", u"4"};
    if (IsChartSheet(s)) {
        if (type < 1 || type > 3) return -1;
        const i32 done = ClearChartCommand(static_cast<Chart*>(s->content), names[type - 1]);
        if (done == 1) {
            b->dirty = 1;
            Host.InvalidateGridRect();
        }
        return done;
    }
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr || type < 1 || type > 4) return -1;
    if (g->selectedObject >= 0) {
        if (IsSheetProtected(s)) return -1;
        DeleteSelectedObject();
        return 1;
    }
    if (SelectionRefusesMacroClear()) return -1;
    return ClearCellsCommand(names[type - 1]) == 1 ? 1 : -1;
}

// The type and the path (its extension that of the type) a save as the
// file-format number (-1: the workbook's own type) goes to; 1 with *target
// allocated, 0 no path, -1 a number without a file type.
i32 SaveTarget(i32 book, const char16_t* path, i32 fileFormat, u32* type, char16_t** target) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    *type = b->fileType != 0 ? b->fileType : DefaultSaveFormat();
    if (fileFormat >= 0) {
        const i32 mapped = FileFormatToFileType(fileFormat);
        if (mapped <= 0) return -1;
        *type = u32(mapped);
    }
    const char16_t* from = path != nullptr ? path : b->fileName;
    if (from == nullptr) return 0;
    const i32 capacity = i32(wcslen(from)) + 16;
    if (!AllocBlock(target, u32(capacity) * sizeof(char16_t))) return 0;
    for (i32 i = 0; i <= i32(wcslen(from)); ++i) (*target)[i] = from[i];
    if (*type <= u32(kFileTypeCount) && FileTypeExtensions[*type] != nullptr)
        ReplaceFileExtension(*target, capacity, FileTypeExtensions[*type]);
    return 1;
}

i32 SaveBook(i32 book, const char16_t* path, i32 fileFormat, i32 adoptName) {
    u32 type = 0;
    char16_t* target = nullptr;
    const i32 found = SaveTarget(book, path, fileFormat, &type, &target);
    if (found <= 0) return found;
    // The macro sheet's user answers the save's questions: a quiet refusal
    // would leave the macro with a failure it cannot explain.
    const i32 saved = SaveWorkbookChecked(book, target, type, SaveQuestionsAsked, adoptName, 1);
    FreeBlock(&target);
    return saved ? 1 : 0;
}

i32 SaveAsDialog(i32 book, const char16_t* path, i32 fileFormat) {
    u32 type = 0;
    char16_t* target = nullptr;
    const i32 found = SaveTarget(book, path, fileFormat, &type, &target);
    if (found < 0) return -1;
    const i32 saved = ShowSaveAsDialog(book, target, type);
    FreeBlock(&target);
    return saved ? 1 : 0;
}

std::vector<std::u16string> Texts(const char16_t* const* texts, i32 count) {
    std::vector<std::u16string> out;
    for (i32 i = 0; i < count; ++i) out.emplace_back(texts[i] != nullptr ? texts[i] : u"");
    return out;
}

i32 CreateNames(const char16_t* const given[4], i32 dialog) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return -1;
    const LabelSides guess = GuessLabelSides(CurrentBook, ActiveSheetIndex(), &g->selection);
    i32 sides[4] = {guess.top, guess.left, guess.bottom, guess.right};
    for (i32 i = 0; i < 4; ++i)
        if (given[i] != nullptr) sides[i] = given[i][0] == u'1';
    if (dialog && !ShowCreateNamesDialog(MainWindow, sides)) return 0;
    char16_t flags[4][2] = {};
    const char16_t* args[4] = {};
    for (i32 i = 0; i < 4; ++i) {
        flags[i][0] = sides[i] ? u'1' : u'0';
        args[i] = dialog || given[i] != nullptr ? flags[i] : nullptr;
    }
    return CreateNamesCommand(args) < 0 ? -1 : 1;
}

i32 ListNames() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    Area written{};
    const i32 done = PasteNameList(CurrentBook, ActiveSheetIndex(), &g->selection, 1, &written);
    if (done && written.lastRow >= written.firstRow) {
        const i32 inside = AreaContainsCell(&written, g->activeCell.row, g->activeCell.column);
        SetSelection(&written, 1, inside ? g->activeCell.row : written.firstRow,
                     inside ? g->activeCell.column : written.firstColumn, 0);
    }
    return done;
}

i32 GoalSeek(const char16_t* const given[3], i32 dialog) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return -1;
    GoalSeekTexts texts{};
    for (i32 i = 0; i < 3; ++i) {
        std::u16string t = given[i];
        if (i == 0 && t.empty() && dialog)
            t = std::u16string(ColumnLetters(g->activeCell.column)) + RowNumberText(g->activeCell.row);
        t.copy(texts.text[i], std::min<size_t>(t.size(), 46));
    }
    if (dialog && !ShowGoalSeekDialog(MainWindow, &texts)) return 0;
    const char16_t* args[3] = {texts.text[0], texts.text[1], texts.text[2]};
    GoalSeekRequest result{};
    const i32 solved = GoalSeekCommand(args, &result);
    if (solved < 0) return -1;
    RefreshActiveSheetView();
    if (dialog && ShowGoalSeekStatusDialog(MainWindow, result.target, result.result) != IDOK) {
        // A search that ran pushed its record (the count of a full stack
        // stays 16): Cancel takes it back.
        UndoTopRecord();
        return 0;
    }
    MarkBookChanged(CurrentBook);
    return solved;
}

// Fixed width: the pairs split the one column at their start positions.
void SplitFixedWidth(TextToColumnsState* state, const XlmTextToColumnsRequest* r) {
    const i32 longest = state->totalWidth;
    i32 current = 1;
    for (i32 i = 0; i < r->pairCount; ++i) {
        const i32 start = r->pairs[2 * i], code = r->pairs[2 * i + 1];
        if (start == current) {
            if (code >= 0) state->formats.back() = code;
        } else if (start > current) {
            if (start > longest) break;
            const i32 width = longest - start + 1;
            state->widths.back() -= width;
            state->widths.push_back(width);
            state->formats.push_back(code >= 0 ? code : ColumnGeneral);
            state->columns = i32(state->widths.size());
            current = start;
        }
    }
}

i32 TextToColumns(const XlmTextToColumnsRequest* r) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return -1;
    const i32 sheet = ActiveSheetIndex();
    if (CheckTextToColumnsSelection(CurrentBook, sheet, &g->selection) != 0) return -1;
    TextToColumnsState state{};
    state.flags = r->flags;
    state.other = r->other;
    state.delimited = r->delimited;
    if (r->delimited) {
        MeasureDelimitedColumns(&state, CurrentBook, sheet, &g->selection);
        if (state.columns <= 0) return -1;
        state.formats.assign(size_t(state.columns), ColumnGeneral);
        for (i32 i = 0; i < r->pairCount; ++i) {
            const i32 column = r->pairs[2 * i], code = r->pairs[2 * i + 1];
            if (column >= 1 && column <= state.columns && code >= 0) state.formats[size_t(column - 1)] = code;
        }
    } else {
        MeasureFixedWidthColumn(&state, CurrentBook, sheet, &g->selection);
        if (state.widths.empty()) return -1;
        state.formats.assign(state.widths.size(), ColumnGeneral);
        SplitFixedWidth(&state, r);
    }
    ParseTextToColumns(&state, CurrentBook, sheet, &g->selection);
    return 1;
}

i32 ShowInputBox(InputRequest* request) { return RunInputBox(MainWindow, request); }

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

void ViewLayout(XlmViewLayout* out) {
    const GridLayout& l = Layout;
    *out = {l.viewTop,     l.headerTop,   l.cellsTop,  l.cellsBottom,
            l.stripBottom, l.left,        l.cellsLeft, l.tabsRight,
            l.cellsRight,  l.clientRight, 0,           0};
    RECT window{};
    if (MainWindow != nullptr && GetWindowRect(MainWindow, &window)) {
        out->windowLeft = window.left;
        out->windowTop = window.top;
    }
}

} // namespace

i32 ForeignCodeSetting() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ForeignCodeAsk;
    DWORD value = 0, type = 0, size = sizeof(value);
    const LONG read = RegQueryValueExW(key, u"ForeignCode", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS || type != REG_DWORD || value > ForeignCodeNever) return ForeignCodeAsk;
    return static_cast<i32>(value);
}

i32 AllowForeignCode(i32 book) {
    Workbook* b = BookAt(book);
    if (!WorkbookMacrosMayRun(b)) return ForeignCodeRefused;
    switch (ForeignCodeSetting()) {
        case ForeignCodeAlways: return ForeignCodeAllowed;
        case ForeignCodeNever: return ForeignCodeRefused;
        default: break;
    }
    if (b->foreignCodeAnswer == 0) {
        const i32 yes =
            ShowAppMessage(u"This workbook wants to call functions of a library or start a program.\nAllow it?",
                           MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
        b->foreignCodeAnswer = yes ? 1 : 2;
    }
    return b->foreignCodeAnswer == 1 ? ForeignCodeAllowed : ForeignCodeRefused;
}

XlmCommandTable ProgramXlmCommands() {
    XlmCommandTable t;
    t.StoreInput = StoreInput;
    t.FormatSelection = FormatSelection;
    t.FormatText = FormatText;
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
    t.CopyArea = [](i32 book, i32 sheet, const Area* area) {
        const i32 visibleOnly = FilteredRangeHasHiddenParts(book, sheet, area);
        if (visibleOnly && RangeSplitsMergedCell(book, sheet, area)) return 0;
        CopyRange(book, sheet, area, visibleOnly);
        return 1;
    };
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
    t.PasteSpecialAt = [](i32 book, i32 sheet, const Area* area, const XlmPasteSpecial* how) {
        PasteRequest request;
        request.mode = how->mode;
        request.operation = how->operation;
        request.skipBlanks = how->skipBlanks;
        request.transpose = how->transpose;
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
        if (!PushRangeUndo(UndoReplace, CurrentBook, sheet, &one, SnapCells)) return 0;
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
    t.SetColumnWidth = SetColumnWidthChars;
    t.HideColumns = [](const Area* a, i32 hide) { hide ? HideColumnsOnActiveSheet(a) : UnhideColumnsOnActiveSheet(a); };
    t.FitColumns = [](const Area* a) { AutoFitColumns(CurrentBook, ActiveSheetIndex(), a, 1, 0); };
    t.StandardColumns = StandardColumnWidths;
    t.SetStandardWidth = SetStandardWidthChars;
    t.SetRowHeight = SetRowHeightPoints;
    t.HideRows = [](const Area* a, i32 hide) {
        hide ? HideRows(CurrentBook, ActiveSheetIndex(), a, 1) : UnhideRows(CurrentBook, ActiveSheetIndex(), a, 1);
        RefreshActiveSheetView();
    };
    t.FitRows = [](const Area* a) {
        AutoFitRange(CurrentBook, ActiveSheetIndex(), a, 0, 1);
        RefreshActiveSheetView();
    };
    t.FillSeries = [](const XlmSeriesRequest* r) {
        SeriesRequest request;
        request.inRows = r->inRows;
        request.type = r->type;
        request.unit = r->unit;
        request.stepGiven = 1;
        request.step = r->step;
        request.stopGiven = r->stopGiven;
        request.stop = r->stop;
        FillSeriesOnSelection(&request);
    };
    t.CreateNames = CreateNames;
    t.ListNames = ListNames;
    t.AutoFilter = [](const char16_t* const texts[4], i32 dialog) {
        std::vector<std::u16string> args = Texts(texts, 4);
        const i32 done = RunCustomAutoFilter(&args, dialog ? AskCustomAutoFilterTexts : nullptr);
        RefreshActiveSheetView();
        return done;
    };
    t.ToggleAutoFilter = [] { CmdDataAutoFilter(0, nullptr); };
    t.AdvancedFilter = [](const char16_t* const texts[5], i32 dialog) {
        FilterArgs args = Texts(texts, 5);
        const i32 done = AdvancedFilterCommand(&args, dialog ? ShowAdvancedFilterDialog : nullptr);
        RefreshActiveSheetView();
        return done;
    };
    t.Extract = [](const char16_t* unique, i32 dialog) {
        FilterArgs args = Texts(&unique, 1);
        return ExtractCommand(&args, dialog ? ShowExtractDialog : nullptr);
    };
    t.GoalSeek = GoalSeek;
    t.DataForm = [] {
        WaitCursorPause pause;
        return ShowDataFormDialog(MainWindow, CurrentBook, ActiveSheetIndex());
    };
    t.TextToColumns = TextToColumns;
    t.PrintTitles = PrintTitlesCommand;
    t.PageSetupDialog = RunPageSetupCommand;
    t.MoveToUnlockedCell = MoveAfterTab;
    t.SendKeys = SendKeysEmulation;
    t.ShowInputBox = ShowInputBox;
    t.OpenFileDialog = ShowOpenFileDialog;
    t.SaveFileDialog = ShowSaveFileDialog;
    t.OpenFileCommand = CmdFileOpen;
    t.SaveAsDialog = SaveAsDialog;
    t.PropertiesDialog = [] { return ShowPropertiesDialog(MainWindow) == IDOK ? 1 : 0; };
    t.RenameSheetDialog = AskSheetName;
    t.CloseCurrentBook = [](i32 mode) { return CloseCurrentWorkbook(mode) == 0 ? 1 : 0; };
    t.OwnerName = DeviceOwnerName;
    t.SetNewSheetCount = [](i32 count) { DefaultSheetCount = count; };
    t.RemoveBuiltinName = RemoveBuiltinName;
    t.ViewLayout = ViewLayout;
    t.PrintedPageCount = [](i32 book, i32 sheet) { return CountPrintPages(book, sheet, 1); };
    t.AllowForeignCode = AllowForeignCode;
    return t;
}
