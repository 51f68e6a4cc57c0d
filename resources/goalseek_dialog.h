// Dialog templates 1230, "Goal Seek" (the set cell, the target value and
// the changing cell) and 1240, "Goal Seek Status" (what was found, the
// target and the value reached, OK and Cancel).  Every text is empty here.
// Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kGoalSeekDialog = 1230, kGoalSeekStatusDialog = 1240;
constexpr int kGoalSetCellLabel = 1231, kGoalSetCell = 1232, kGoalValueLabel = 1233, kGoalValue = 1234;
constexpr int kGoalChangingLabel = 1235, kGoalChanging = 1236;
constexpr int kGoalStatusTitle = 1241, kGoalStatusLine = 1242, kGoalTargetLabel = 1243, kGoalTarget = 1244;
constexpr int kGoalCurrentLabel = 1245, kGoalCurrent = 1246;

namespace goalseek_dialog {

using dialog_layout::kEdit;
using dialog_layout::kLabel;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kGoalSetCellLabel, kLabel, 0, 4, 3, 120, 8, nullptr},
    {u"EDIT", kGoalSetCell, kEdit, 0, 4, 12, 120, 12, nullptr},
    {u"STATIC", kGoalValueLabel, kLabel, 0, 4, 28, 120, 8, nullptr},
    {u"EDIT", kGoalValue, kEdit, 0, 4, 37, 120, 12, nullptr},
    {u"STATIC", kGoalChangingLabel, kLabel, 0, 4, 53, 120, 8, nullptr},
    {u"EDIT", kGoalChanging, kEdit, 0, 4, 62, 120, 12, nullptr},
};

inline constexpr DlgItemTemplate kStatusItems[] = {
    {u"STATIC", kGoalStatusTitle, kLabel, 0, 4, 3, 120, 8, nullptr},
    {u"STATIC", kGoalStatusLine, kLabel, 0, 4, 13, 120, 16, nullptr},
    {u"STATIC", kGoalTargetLabel, kLabel, 0, 4, 33, 56, 8, nullptr},
    {u"STATIC", kGoalTarget, kLabel | SS_NOPREFIX, 0, 62, 33, 62, 8, nullptr},
    {u"STATIC", kGoalCurrentLabel, kLabel, 0, 4, 45, 56, 8, nullptr},
    {u"STATIC", kGoalCurrent, kLabel | SS_NOPREFIX, 0, 62, 45, 62, 8, nullptr},
    {u"BUTTON", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 14, 64, 48, 14, nullptr},
    {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 66, 64, 48, 14, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kGoalSeekDialog, dialog_layout::kShortHeight, kItems);
inline constexpr DlgTemplate kStatusTemplate =
    dialog_layout::FullWidthDialog(kGoalSeekStatusDialog, dialog_layout::kShortHeight, kStatusItems, 0);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kStatusTemplate, nullptr, 0) == kTemplateSound);

} // namespace goalseek_dialog
