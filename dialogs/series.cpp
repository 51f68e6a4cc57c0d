// The Series dialog.  The step is proposed from the selection: the
// difference of its first two cells in the chosen direction when both hold
// numbers, 1 when only the first does, nothing otherwise.
#include "dialogs/series.h"

#include "dialogs/dialogcommon.h"
#include "editing/fill.h"
#include "foundation/locale.h"
#include "model/cellvalue.h"
#include "model/lexer_number.h"
#include "model/sheetgrid.h"
#include "model/textrecognition.h"
#include "model/workbook.h"
#include "resources/series_dialog.h"
#include "resources/series_texts.h"

namespace {

// Carries one dialog run. Init and ProposeStep look up the sheet's grid by book and sheet to read
// the selection, and Read fills the request from the controls. The request is a working copy made
// by ShowSeriesDialog, which hands it to the caller only on OK.
struct SeriesDialogState {
    i32 book;
    i32 sheet;
    SeriesRequest* request;
};

const char16_t* Text(int i) { return kSeriesTexts.At(CurrentLanguage, i); }

// A missing cell and one that holds something other than a number both give null, so callers need
// a single test.
const Cell* NumberCell(const SheetGrid* g, i32 row, i32 col) {
    const Cell* c = FindCell(g, row, col);
    return c != nullptr && c->value.tag == ValNumber ? c : nullptr;
}

// Replaces whatever is in the step field, typed text included, so a change of direction discards
// an entered step.
void ProposeStep(HWND dialog, const SeriesDialogState* s) {
    const SheetGrid* g = SheetGridOf(SheetAt(s->book, s->sheet));
    if (g == nullptr) return;
    const Area& a = g->selection;
    // Entry 0 of the list is rows, because Init adds that text first.
    const i32 rows = SendDlgItemMessageW(dialog, kSeriesIn, CB_GETCURSEL, 0, 0) == 0;
    const Cell* first = NumberCell(g, a.firstRow, a.firstColumn);
    if (first == nullptr) {
        SetDlgItemTextW(dialog, kSeriesStep, u"");
        return;
    }
    // A selection one cell long in the chosen direction has no second cell; the neighbour outside
    // it must not influence the step.
    const bool extends = rows ? a.lastColumn > a.firstColumn : a.lastRow > a.firstRow;
    const Cell* next =
        extends ? NumberCell(g, rows ? a.firstRow : a.firstRow + 1, rows ? a.firstColumn + 1 : a.firstColumn) : nullptr;
    // Cells holding 10 and 7 propose -3. A second cell that is missing or not a number gives 1.
    SetDlgItemTextW(dialog, kSeriesStep,
                    next != nullptr ? NumberToText(next->value.number - first->value.number, 15) : u"1");
}

// The units matter only for the third type, dates, and are greyed for the other two.
void EnableUnits(HWND dialog) {
    const i32 date = IsDlgItemChecked(dialog, kSeriesFirstType + 2);
    for (i32 k = 0; k < 4; ++k) EnableDlgItem(dialog, kSeriesFirstUnit + k, date);
}

INT_PTR Init(HWND dialog, void* state) {
    const auto* s = static_cast<const SeriesDialogState*>(state);
    SetWindowTextW(dialog, Text(kSrCaption));
    SetDlgItemTextW(dialog, kSeriesInLabel, Text(kSrIn));
    SetDlgItemTextW(dialog, kSeriesTypeLabel, Text(kSrType));
    SetDlgItemTextW(dialog, kSeriesUnitLabel, Text(kSrUnit));
    SetDlgItemTextW(dialog, kSeriesStepLabel, Text(kSrStep));
    SetDlgItemTextW(dialog, kSeriesStopLabel, Text(kSrStop));
    for (i32 k = 0; k < 3; ++k) SetDlgItemTextW(dialog, kSeriesFirstType + k, Text(kSrFirstType + k));
    for (i32 k = 0; k < 4; ++k) SetDlgItemTextW(dialog, kSeriesFirstUnit + k, Text(kSrFirstUnit + k));
    for (int t : {kSrRows, kSrColumns})
        SendDlgItemMessageW(dialog, kSeriesIn, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(t)));
    const SheetGrid* g = SheetGridOf(SheetAt(s->book, s->sheet));
    // A selection taller than wide starts with columns: five rows by one column compares 4 > 0. A
    // square one or a single cell starts with rows.
    const i32 columns = g != nullptr && g->selection.lastRow - g->selection.firstRow >
                                            g->selection.lastColumn - g->selection.firstColumn;
    SendDlgItemMessageW(dialog, kSeriesIn, CB_SETCURSEL, WPARAM(columns ? 1 : 0), 0);
    CheckRadioButton(dialog, kSeriesFirstType, kSeriesFirstType + 2, kSeriesFirstType);
    CheckRadioButton(dialog, kSeriesFirstUnit, kSeriesFirstUnit + 3, kSeriesFirstUnit);
    // Setting the buttons and the list from code sends no notifications, so the dependent controls
    // are updated here. ProposeStep reads the list and must follow its selection.
    EnableUnits(dialog);
    ProposeStep(dialog, s);
    SetFocus(GetDlgItem(dialog, kSeriesIn));
    // FALSE tells the dialog manager that the focus has been set already.
    return FALSE;
}

i32 Read(HWND dialog, void* state) {
    SeriesRequest* r = static_cast<SeriesDialogState*>(state)->request;
    r->inRows = SendDlgItemMessageW(dialog, kSeriesIn, CB_GETCURSEL, 0, 0) == 0;
    r->type = CheckedRadioOf(dialog, kSeriesFirstType, 3);
    r->unit = CheckedRadioOf(dialog, kSeriesFirstUnit, 4);
    // When no step is read, stepGiven records that and the step becomes 1, so the request holds a
    // usable number either way. For the stop only the flag tells whether there is one.
    r->stepGiven = ReadDlgItemNumber(dialog, kSeriesStep, &r->step);
    if (!r->stepGiven) r->step = 1;
    r->stopGiven = ReadDlgItemNumber(dialog, kSeriesStop, &r->stop);
    return 1;
}

INT_PTR Command(HWND dialog, void* state, WORD id, WORD code) {
    if (id == kSeriesIn && code == CBN_SELCHANGE) {
        ProposeStep(dialog, static_cast<const SeriesDialogState*>(state));
        return TRUE;
    }
    // Any of the three type buttons may switch the units on or off.
    if (id >= kSeriesFirstType && id < kSeriesFirstType + 3) {
        EnableUnits(dialog);
        return TRUE;
    }
    return FALSE;
}

constexpr DialogHandlers kHandlers{Init, Read, Command, 0, 1};

} // namespace

INT_PTR SeriesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

i32 ShowSeriesDialog(HWND owner, i32 book, i32 sheet, SeriesRequest* request) {
    RegisterDialogTemplateOnce(series_dialog::kTemplate);
    // The dialog works on a copy, so Cancel leaves the caller's request as it was.
    SeriesRequest chosen = *request;
    SeriesDialogState state{book, sheet, &chosen};
    if (ShowModalDialog(kSeriesDialog, SeriesDlgProc, reinterpret_cast<LPARAM>(&state), owner) != IDOK) return 0;
    *request = chosen;
    return 1;
}
