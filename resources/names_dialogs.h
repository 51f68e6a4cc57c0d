// Dialog templates 1360, "Paste Name" (the names in a sorted list and the
// Paste List button) and 1390, "Create Names" (the four sides whose labels
// name the cells); OK in the caption.  Every text is empty here.  Checked
// at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kPasteNameDialog = 1360, kCreateNamesDialog = 1390;
constexpr int kPasteNameLabel = 1361, kPasteNameList = 1362, kPasteNameListButton = 1363;
constexpr int kCreateNamesLabel = 1391, kCreateNamesFirstSide = 1392;

namespace names_dialogs {

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kPasteItems[] = {
    {u"STATIC", kPasteNameLabel, SS_LEFT | WS_VISIBLE, 0, 4, 3, 120, 8, nullptr},
    {u"LISTBOX", kPasteNameList, LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 13, 120, 52, nullptr},
    {u"BUTTON", kPasteNameListButton, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 68, 70, 14, nullptr},
};
inline constexpr DlgItemTemplate kCreateItems[] = {
    {u"STATIC", kCreateNamesLabel, SS_LEFT | WS_VISIBLE, 0, 4, 3, 120, 8, nullptr},
    {u"BUTTON", kCreateNamesFirstSide, kCheck, 0, 4, 14, 120, 10, nullptr},
    {u"BUTTON", kCreateNamesFirstSide + 1, kCheck, 0, 4, 26, 120, 10, nullptr},
    {u"BUTTON", kCreateNamesFirstSide + 2, kCheck, 0, 4, 38, 120, 10, nullptr},
    {u"BUTTON", kCreateNamesFirstSide + 3, kCheck, 0, 4, 50, 120, 10, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kPasteTemplate =
    dialog_layout::FullWidthDialog(kPasteNameDialog, dialog_layout::kShortHeight, kPasteItems);
inline constexpr DlgTemplate kCreateTemplate =
    dialog_layout::FullWidthDialog(kCreateNamesDialog, dialog_layout::kShortHeight, kCreateItems);
static_assert(DlgTemplateCheck(kPasteTemplate, nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kCreateTemplate, nullptr, 0) == kTemplateSound);

} // namespace names_dialogs
