// The pages of the Data Validation sheet: Settings (1130, large 1131),
// Input Message (1150, 1151) and Error Alert (1160, 1161).  The long texts
// of the two "show" boxes stand in two-line labels beside their boxes.
// Every text is empty here.  Checked at build time.
#pragma once

#include "resources/format_dialogs.h"

// Lays out the three pages of the validation sheet, each in a standard and a large width. Both
// widths of a page are made from the same item array, so they have the same control ids and page
// code can treat them alike. The large page takes the id of the standard one plus 1, which is why
// the controls start at plus 2: 1130 and 1131 are pages and 1132 is the first control. Array order
// is the tab order.
constexpr int kDvSettingsPage = 1130, kDvInputPage = 1150, kDvErrorPage = 1160;
constexpr int kDvAllowLabel = 1132, kDvAllow = 1133, kDvDataLabel = 1134, kDvOperator = 1135;
constexpr int kDvFirstLabel = 1136, kDvFirst = 1137, kDvSecondLabel = 1138, kDvSecond = 1139;
constexpr int kDvIgnoreBlank = 1140, kDvDropdown = 1141;
constexpr int kDvShowInput = 1152, kDvInputTitleLabel = 1153, kDvInputTitle = 1154, kDvInputTextLabel = 1155;
constexpr int kDvInputText = 1156, kDvShowInputLabel = 1157;
constexpr int kDvShowError = 1162, kDvStyleLabel = 1163, kDvStyle = 1164, kDvErrorTitleLabel = 1165;
constexpr int kDvErrorTitle = 1166, kDvErrorTextLabel = 1167, kDvErrorText = 1168, kDvShowErrorLabel = 1170;

namespace validation_dialog {

using namespace format_dialogs;
// ES_WANTRETURN makes Enter start a new line in the box; without it the key would press the
// default button of the dialog. As ES_AUTOHSCROLL is absent, long lines wrap at the width of the
// box.
constexpr DWORD kMultiEdit =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kSettingsItems[] = {
    {u"STATIC", kDvAllowLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"COMBOBOX", kDvAllow, kDropList, 0, 4, 10, 120, 90, nullptr},
    {u"STATIC", kDvDataLabel, kLabel, 0, 4, 24, 120, 8, nullptr},
    {u"COMBOBOX", kDvOperator, kDropList, 0, 4, 32, 120, 90, nullptr},
    {u"STATIC", kDvFirstLabel, kLabel, 0, 4, 46, 120, 8, nullptr},
    {u"EDIT", kDvFirst, kEdit, 0, 4, 54, 120, 12, nullptr},
    {u"STATIC", kDvSecondLabel, kLabel, 0, 4, 67, 120, 8, nullptr},
    {u"EDIT", kDvSecond, kEdit, 0, 4, 75, 120, 12, nullptr},
    {u"BUTTON", kDvIgnoreBlank, kCheck, 0, 4, 89, 120, 10, nullptr},
    {u"BUTTON", kDvDropdown, kCheck, 0, 4, 99, 120, 10, nullptr},
};
// The check box has no text of its own: it ends at 4 + 12 = 16 and its label starts at 18. The
// label comes first in the array so that its access key leads to the box after it. Its height of
// 18 has room for two lines of 8 units.
inline constexpr DlgItemTemplate kInputItems[] = {
    {u"STATIC", kDvShowInputLabel, kLabel, 0, 18, 3, 106, 18, nullptr},
    {u"BUTTON", kDvShowInput, kCheck, 0, 4, 3, 12, 10, nullptr},
    {u"STATIC", kDvInputTitleLabel, kLabel, 0, 4, 24, 120, 8, nullptr},
    {u"EDIT", kDvInputTitle, kEdit, 0, 4, 33, 120, 12, nullptr},
    {u"STATIC", kDvInputTextLabel, kLabel, 0, 4, 49, 120, 8, nullptr},
    {u"EDIT", kDvInputText, kMultiEdit, 0, 4, 58, 120, 48, nullptr},
};
// Follows the Input Message page with the style list put in above the title. That moves the title
// down by 24 units, and the message box shrinks from 48 to 26 so that the page still ends at about
// the same height, 107 against 106.
inline constexpr DlgItemTemplate kErrorItems[] = {
    {u"STATIC", kDvShowErrorLabel, kLabel, 0, 18, 3, 106, 18, nullptr},
    {u"BUTTON", kDvShowError, kCheck, 0, 4, 3, 12, 10, nullptr},
    {u"STATIC", kDvStyleLabel, kLabel, 0, 4, 24, 120, 8, nullptr},
    {u"COMBOBOX", kDvStyle, kDropList, 0, 4, 33, 120, 60, nullptr},
    {u"STATIC", kDvErrorTitleLabel, kLabel, 0, 4, 48, 120, 8, nullptr},
    {u"EDIT", kDvErrorTitle, kEdit, 0, 4, 57, 120, 12, nullptr},
    {u"STATIC", kDvErrorTextLabel, kLabel, 0, 4, 72, 120, 8, nullptr},
    {u"EDIT", kDvErrorText, kMultiEdit, 0, 4, 81, 120, 26, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplates[] = {
    Page(kDvSettingsPage, kStandardWidth, kSettingsItems), Page(kDvSettingsPage + 1, kLargeWidth, kSettingsItems),
    Page(kDvInputPage, kStandardWidth, kInputItems),       Page(kDvInputPage + 1, kLargeWidth, kInputItems),
    Page(kDvErrorPage, kStandardWidth, kErrorItems),       Page(kDvErrorPage + 1, kLargeWidth, kErrorItems),
};
// The array alternates standard and large, so 0, 2 and 4 are the standard pages and between them
// cover the three item arrays. A page inserted further up would shift these numbers.
static_assert(DlgTemplateCheck(kTemplates[0], kCustomClasses, kCustomCount) == kTemplateSound);
static_assert(DlgTemplateCheck(kTemplates[2], kCustomClasses, kCustomCount) == kTemplateSound);
static_assert(DlgTemplateCheck(kTemplates[4], kCustomClasses, kCustomCount) == kTemplateSound);

} // namespace validation_dialog
