// The Goal Seek dialogs.
#include "dialogs/goalseek.h"

#include <cmath>

#include "dialogs/dialogcommon.h"
#include "editing/goalseek.h"
#include "foundation/locale.h"
#include "model/lexer_number.h"
#include "resources/goalseek_dialog.h"
#include "resources/goalseek_texts.h"

namespace {

// Runs the two goal-seek dialogs as sets of handlers passed to the shared DialogProcedure. The
// entry dialog fills its boxes from the caller's GoalSeekTexts, reads them back into the same
// struct on OK and closes with OK only when ValidateGoalSeekArgs returns 0. The status dialog gets
// two numbers through a StatusValues and decides for itself whether they count as equal.
const char16_t* Text(int i) { return kGoalSeekTexts.At(CurrentLanguage, i); }

// The order matches the rows of GoalSeekTexts::text, so one index k serves both the box and its
// text.
constexpr int kFields[3] = {kGoalSetCell, kGoalValue, kGoalChanging};

struct StatusValues {
    double target;
    double reached;
};

void RegisterTemplates() {
    RegisterDialogTemplateOnce(goalseek_dialog::kTemplate);
    RegisterDialogTemplateOnce(goalseek_dialog::kStatusTemplate);
}

INT_PTR InitGoalSeek(HWND dialog, void* state) {
    const auto* t = static_cast<const GoalSeekTexts*>(state);
    SetWindowTextW(dialog, Text(kGsCaption));
    SetDlgItemTextW(dialog, kGoalSetCellLabel, Text(kGsSetCell));
    SetDlgItemTextW(dialog, kGoalValueLabel, Text(kGsValue));
    SetDlgItemTextW(dialog, kGoalChangingLabel, Text(kGsChanging));
    for (i32 k = 0; k < 3; ++k) SetDlgItemTextW(dialog, kFields[k], t->text[k]);
    FocusAndSelectDlgItem(dialog, kGoalSetCell);
    // FALSE tells Windows that the focus is already set, so the selected first box keeps it.
    return FALSE;
}

// The typed fields; a field that fails its check keeps the dialog open and
// is selected.
i32 ReadGoalSeek(HWND dialog, void* state) {
    auto* t = static_cast<GoalSeekTexts*>(state);
    // The caller's texts are overwritten before the check, so after a refused OK and then Cancel
    // they hold the refused entries.
    for (i32 k = 0; k < 3; ++k) GetDlgItemTextW(dialog, kFields[k], t->text[k], 47);
    const char16_t* args[3] = {t->text[0], t->text[1], t->text[2]};
    GoalSeekRequest request{};
    const i32 code = ValidateGoalSeekArgs(args, &request);
    if (code == 0) return 1;
    // Codes from 300 up select the changing cell, 200 to 299 the value, and other nonzero codes
    // the set cell.
    FocusAndSelectDlgItem(dialog, code >= 300 ? kGoalChanging : code >= 200 ? kGoalValue : kGoalSetCell);
    return 0;
}

INT_PTR InitStatus(HWND dialog, void* state) {
    const auto* v = static_cast<const StatusValues*>(state);
    SetWindowTextW(dialog, Text(kGsStatusCaption));
    SetDlgItemTextW(dialog, kGoalStatusTitle, Text(kGsSeeking));
    // The tolerance grows with the larger magnitude: for target 100 and reached 99.9999 the gap of
    // 0.0001 exceeds 1e-13, so the not-found line shows. With both at 0 the scale is 0 and the
    // test still passes.
    const double scale = std::fmax(std::fabs(v->target), std::fabs(v->reached));
    const bool found = std::fabs(v->reached - v->target) <= 1e-15 * scale;
    SetDlgItemTextW(dialog, kGoalStatusLine, Text(found ? kGsFound : kGsNotFound));
    SetDlgItemTextW(dialog, kGoalTargetLabel, Text(kGsTarget));
    SetDlgItemTextW(dialog, kGoalTarget, NumberToText(v->target, 15));
    SetDlgItemTextW(dialog, kGoalCurrentLabel, Text(kGsCurrent));
    SetDlgItemTextW(dialog, kGoalCurrent, NumberToText(v->reached, 15));
    SetDlgItemTextW(dialog, IDOK, Text(kGsOk));
    SetDlgItemTextW(dialog, IDCANCEL, Text(kGsCancel));
    return TRUE;
}

i32 AcceptStatus(HWND, void*) { return 1; }

constexpr DialogHandlers kGoalSeekHandlers{InitGoalSeek, ReadGoalSeek, nullptr, 0, 1};
constexpr DialogHandlers kStatusHandlers{InitStatus, AcceptStatus, nullptr, 0, 0};

} // namespace

INT_PTR GoalSeekDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kGoalSeekHandlers, dialog, message, wParam, lParam);
}

INT_PTR GoalSeekStatusDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kStatusHandlers, dialog, message, wParam, lParam);
}

i32 ShowGoalSeekDialog(HWND owner, GoalSeekTexts* texts) {
    RegisterTemplates();
    return ShowModalDialog(kGoalSeekDialog, GoalSeekDlgProc, reinterpret_cast<LPARAM>(texts), owner) == IDOK;
}

INT_PTR ShowGoalSeekStatusDialog(HWND owner, double target, double reached) {
    RegisterTemplates();
    StatusValues v{target, reached};
    return ShowModalDialog(kGoalSeekStatusDialog, GoalSeekStatusDlgProc, reinterpret_cast<LPARAM>(&v), owner) == IDOK
               ? IDOK
               : IDCANCEL;
}
