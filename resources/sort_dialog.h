// Dialog template 1600, "Sort": the direction, the header and case boxes,
// the key to add with its order, and the list of keys with the buttons that
// move and delete them; OK in the caption.  Every text is empty here; the
// dialog sets them from the localised table.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kSortDialog = 1600;
constexpr int kSortDirection = 1601, kSortHeader = 1602, kSortMatchCase = 1603, kSortKeyList = 1604;
constexpr int kSortKeyUp = 1605, kSortKeyDelete = 1606, kSortKeyDown = 1607, kSortByLabel = 1608;
constexpr int kSortKeyChoice = 1609, kSortOrderChoice = 1610, kSortKeyAdd = 1611;

namespace sort_dialog {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | kShown;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"COMBOBOX", kSortDirection, kDropList, 0, 4, 3, 56, 40, nullptr},
    {u"BUTTON", kSortHeader, kCheck, 0, 64, 4, 60, 10, nullptr},
    {u"BUTTON", kSortMatchCase, kCheck, 0, 4, 18, 120, 10, nullptr},
    {u"STATIC", kSortByLabel, kLabel, 0, 4, 34, 22, 8, nullptr},
    {u"COMBOBOX", kSortKeyChoice, kDropList, 0, 28, 32, 96, 80, nullptr},
    {u"COMBOBOX", kSortOrderChoice, kDropList, 0, 4, 47, 68, 30, nullptr},
    {u"BUTTON", kSortKeyAdd, kPush, 0, 76, 47, 48, 13, nullptr},
    {u"LISTBOX", kSortKeyList, kList, 0, 4, 63, 94, 30, nullptr},
    {u"BUTTON", kSortKeyUp, kPush, 0, 102, 63, 22, 13, nullptr},
    {u"BUTTON", kSortKeyDown, kPush, 0, 102, 79, 22, 13, nullptr},
    {u"BUTTON", kSortKeyDelete, kPush, 0, 4, 96, 60, 13, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kSortDialog, dialog_layout::kTallHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace sort_dialog
