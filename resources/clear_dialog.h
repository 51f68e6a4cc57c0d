// Dialog template 1400, "Clear": what to clear, four options; OK in the
// caption.  Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kClearDialog = 1400, kClearFirstChoice = 1401;

namespace clear_dialog {

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"BUTTON", kClearFirstChoice, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 6, 120, 10, nullptr},
    {u"BUTTON", kClearFirstChoice + 1, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 4, 20, 120, 10, nullptr},
    {u"BUTTON", kClearFirstChoice + 2, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 4, 34, 120, 10, nullptr},
    {u"BUTTON", kClearFirstChoice + 3, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 4, 48, 120, 10, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kClearDialog, dialog_layout::kShortHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace clear_dialog
