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

const char16_t* Text(int i) { return kGoalSeekTexts.At(CurrentLanguage, i); }

constexpr int kFields[3] = {kGoalSetCell, kGoalValue, kGoalChanging};

struct StatusValues {
    double target;
    double reached;
};

void RegisterTemplates() {
    if (FindDialogTemplate(kGoalSeekDialog) == nullptr) PlatformRegisterDialogTemplate(&goalseek_dialog::kTemplate);
    if (FindDialogTemplate(kGoalSeekStatusDialog) == nullptr)
        PlatformRegisterDialogTemplate(&goalseek_dialog::kStatusTemplate);
}

} // namespace

INT_PTR GoalSeekDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* t = reinterpret_cast<GoalSeekTexts*>(lParam);
            SetWindowLongPtrW(dialog, DWL_USER, LONG_PTR(lParam));
            SetWindowTextW(dialog, Text(kGsCaption));
            SetDlgItemTextW(dialog, kGoalSetCellLabel, Text(kGsSetCell));
            SetDlgItemTextW(dialog, kGoalValueLabel, Text(kGsValue));
            SetDlgItemTextW(dialog, kGoalChangingLabel, Text(kGsChanging));
            for (i32 k = 0; k < 3; ++k) SetDlgItemTextW(dialog, kFields[k], t->text[k]);
            FocusAndSelectDlgItem(dialog, kGoalSetCell);
            return FALSE;
        }
        case WM_COMMAND: {
            auto* t = reinterpret_cast<GoalSeekTexts*>(GetWindowLongPtrW(dialog, DWL_USER));
            if (t == nullptr) return FALSE;
            if (LOWORD(wParam) == IDOK) {
                for (i32 k = 0; k < 3; ++k) GetDlgItemTextW(dialog, kFields[k], t->text[k], 47);
                const char16_t* args[3] = {t->text[0], t->text[1], t->text[2]};
                GoalSeekRequest request{};
                const i32 code = ValidateGoalSeekArgs(args, &request);
                if (code != 0) {
                    FocusAndSelectDlgItem(dialog, code >= 300   ? kGoalChanging
                                                  : code >= 200 ? kGoalValue
                                                                : kGoalSetCell);
                    return TRUE;
                }
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        }
        default: return FALSE;
    }
}

INT_PTR GoalSeekStatusDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto* v = reinterpret_cast<const StatusValues*>(lParam);
            SetWindowTextW(dialog, Text(kGsStatusCaption));
            SetDlgItemTextW(dialog, kGoalStatusTitle, Text(kGsSeeking));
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
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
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
