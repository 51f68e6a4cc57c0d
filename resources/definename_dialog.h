// Dialog template 880, "Define Name": the name, the names the sheet sees
// (a sheet's own marked with a tab and "*"), the definition and the
// shortcut letter, with Add and Delete; OK in the caption.  Every text is
// empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kDefineNameDialog = 880;
constexpr int kDnNamesLabel = 881, kDnName = 882, kDnList = 883, kDnRefersLabel = 884, kDnRefersTo = 885;
constexpr int kDnAdd = 886, kDnDelete = 887, kDnKeyLabel = 888, kDnKey = 889;

namespace definename_dialog {

using dialog_layout::kEdit;
using dialog_layout::kLabel;
constexpr DWORD kButton = dialog_layout::kPush;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kDnNamesLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"EDIT", kDnName, kEdit, 0, 4, 11, 74, 12, nullptr},
    {u"LISTBOX", kDnList, LBS_NOTIFY | LBS_SORT | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 25, 74, 40, nullptr},
    {u"BUTTON", kDnAdd, kButton, 0, 81, 11, 43, 13, nullptr},
    {u"BUTTON", kDnDelete, kButton, 0, 81, 27, 43, 13, nullptr},
    {u"STATIC", kDnRefersLabel, kLabel, 0, 4, 67, 120, 8, nullptr},
    {u"EDIT", kDnRefersTo, kEdit, 0, 4, 76, 120, 12, nullptr},
    {u"STATIC", kDnKeyLabel, kLabel, 0, 4, 94, 84, 8, nullptr},
    {u"EDIT", kDnKey, kEdit, 0, 90, 92, 20, 12, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kDefineNameDialog, dialog_layout::kTallHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace definename_dialog
