// Dialog template 1310, "Paste Special" for another program's data: the
// clipboard formats it holds in a list; OK in the caption.  Every text is
// empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kPasteAsDialog = 1310;
constexpr int kPaLabel = 1311, kPaList = 1312;

namespace pasteas_dialog {

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kPaLabel, SS_LEFT | WS_VISIBLE, 0, 4, 4, 120, 8, nullptr},
    {u"LISTBOX", kPaList, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 14, 120, 52, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kPasteAsDialog, dialog_layout::kShortHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace pasteas_dialog
