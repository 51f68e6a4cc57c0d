// The commands that open the formatting sheets.  Format Cells formats the
// cells of the selection, the selected object, or the chart of a chart
// sheet or of a selected chart object; while a cell is edited the Font
// sheet for the edited text is not part of the program yet and the command
// does nothing.
#include "shell/formatcmds.h"
#include "dialogs/fontspan.h"
#include "shell/shortcuts.h"

#include <cstring>
#include <utility>

#include "dialogs/formatcells.h"
#include "dialogs/formatchart.h"
#include "dialogs/formatobject.h"
#include "dialogs/options.h"
#include "dialogs/pagesetup.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/workbookopen.h"
#include "platform/wcrt.h"
#include "shell/settings.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

char16_t* CopyText(const char16_t* text) {
    if (text == nullptr) return nullptr;
    char16_t* copy = nullptr;
    const size_t n = wcslen(text);
    if (AllocBlock(&copy, (n + 1) * sizeof(char16_t))) memcpy(copy, text, (n + 1) * sizeof(char16_t));
    return copy;
}

} // namespace

void CmdFormatCells(u16, const CommandEntry*) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    const Sheet* s = ActiveSheetOf(b);
    if (s != nullptr && s->type == SheetChart) {
        FormatActiveChart();
        return;
    }
    if (s == nullptr || !IsGridSheet(s)) return;
    // While a cell is edited, the Font sheet for its selected characters.
    if (AppUiState.cellEditMode != 0) return FormatEditedText(FontSpanSheet);
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    if (g->selectedObject >= 0) {
        const DrawingObject* o =
            g->selectedObject < g->drawingObjects.count ? g->drawingObjects.data[g->selectedObject] : nullptr;
        if (o != nullptr && o->objectType == ObjChart)
            FormatActiveChart();
        else if (o != nullptr)
            RunFormatObjectCommand();
        return;
    }
    RunFormatCellsCommand();
}

// Program Options: the settings go into the record, and only OK writes them
// back; the settings file keeps them at exit with the other options.
void CmdFormatProgramOptions(u16, const CommandEntry*) {
    char16_t* owner = DeviceOwnerName();
    char16_t* company = DeviceOwnerCompany();
    ProgramOptionsRecord r{};
    r.recentFiles = AppUiState.recentFileLimit;
    r.newSheets = DefaultSheetCount;
    r.fontName = CopyText(FontName);
    r.fontSize = FontSize;
    r.saveFormat = i32(AppUiState.defaultSaveFormat);
    r.userName = CopyText(AppUiState.userName);
    r.companyName = CopyText(AppUiState.companyName);
    r.manualCalculation = CalculationManual != 0;
    r.editInCell = IsEditDirectlyInCell();
    r.copyWithoutNewline = IsCopyWithoutFinalLineBreak();
    r.autoHyperlinks = GetAutoHyperlink() != 0;
    r.moveAfterEnter = IsMoveAfterReturn();
    r.direction = GetMoveAfterReturnDirection();
    r.focusCell = FocusActiveCell != 0;
    r.focusColour = FocusCellColour;
    r.ownerName = owner != nullptr ? owner : u"";
    r.ownerCompany = company != nullptr ? company : u"";
    if (ShowProgramOptionsSheet(&r) == 1) {
        AppUiState.recentFileLimit = r.recentFiles;
        while (AppUiState.recentFiles.count > r.recentFiles) {
            char16_t* dropped = StrArrayRemoveAt(&AppUiState.recentFiles, AppUiState.recentFiles.count - 1);
            FreeBlock(&dropped);
        }
        DefaultSheetCount = r.newSheets;
        AppUiState.newSheetCount = r.newSheets;
        SetFontName(r.fontName);
        FontSize = r.fontSize;
        AppUiState.defaultSaveFormat = u32(r.saveFormat);
        std::swap(AppUiState.userName, r.userName);
        std::swap(AppUiState.companyName, r.companyName);
        const i32 wasManual = CalculationManual != 0;
        CalculationManual = r.manualCalculation;
        SetEditDirectlyInCell(r.editInCell);
        SetCopyWithoutFinalLineBreak(r.copyWithoutNewline);
        SetAutoHyperlink(r.autoHyperlinks);
        SetMoveAfterReturn(r.moveAfterEnter);
        SetMoveAfterReturnDirection(r.direction);
        FocusActiveCell = u32(r.focusCell);
        FocusCellColour = r.focusColour;
        if (wasManual && !r.manualCalculation) CalculateAllWorkbooks(1);
        InvalidateGridRect();
    }
    ClearProgramOptionsRecord(&r);
    FreeBlock(&owner);
    FreeBlock(&company);
}

void CmdFormatSheetPageSetup(u16, const CommandEntry*) {
    if (ActiveBook() != nullptr && AppUiState.cellEditMode == 0) RunPageSetupCommand();
}
