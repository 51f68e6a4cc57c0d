// Dialog template 1200, "Unhide": a label over the hidden sheets or
// workbooks in a sorted list, OK in the caption.  Every text is empty here;
// the dialog sets them from the localised table.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kUnhideDialog = 1200;
constexpr int kUnhideLabel = 1201;
constexpr int kUnhideList = 1202;

namespace unhide_dialog {

inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kUnhideLabel, SS_LEFT | WS_VISIBLE, 0, 4, 4, 120, 8, nullptr},
    {u"LISTBOX", kUnhideList, LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4,
     14, 120, 66, nullptr},
};

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kUnhideDialog, dialog_layout::kShortHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace unhide_dialog
