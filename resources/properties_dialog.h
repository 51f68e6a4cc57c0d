// Dialog template 1550, "Properties": the workbook's document properties,
// each a label beside its edit, the comments on several lines; OK in the
// caption.  Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kPropertiesDialog = 1550;
// Label 1551 + 2k and edit 1552 + 2k for k = 0..7: title, subject, author,
// manager, company, category, keywords, comments.
constexpr int kPropertiesFirstLabel = 1551, kPropertiesFirstEdit = 1552;

namespace properties_dialog {

using dialog_layout::kEdit;
using dialog_layout::kLabel;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", 1551, kLabel, 0, 4, 4, 46, 8, nullptr},  {u"EDIT", 1552, kEdit, 0, 52, 2, 72, 11, nullptr},
    {u"STATIC", 1553, kLabel, 0, 4, 16, 46, 8, nullptr}, {u"EDIT", 1554, kEdit, 0, 52, 14, 72, 11, nullptr},
    {u"STATIC", 1555, kLabel, 0, 4, 28, 46, 8, nullptr}, {u"EDIT", 1556, kEdit, 0, 52, 26, 72, 11, nullptr},
    {u"STATIC", 1557, kLabel, 0, 4, 40, 46, 8, nullptr}, {u"EDIT", 1558, kEdit, 0, 52, 38, 72, 11, nullptr},
    {u"STATIC", 1559, kLabel, 0, 4, 52, 46, 8, nullptr}, {u"EDIT", 1560, kEdit, 0, 52, 50, 72, 11, nullptr},
    {u"STATIC", 1561, kLabel, 0, 4, 64, 46, 8, nullptr}, {u"EDIT", 1562, kEdit, 0, 52, 62, 72, 11, nullptr},
    {u"STATIC", 1563, kLabel, 0, 4, 76, 46, 8, nullptr}, {u"EDIT", 1564, kEdit, 0, 52, 74, 72, 11, nullptr},
    {u"STATIC", 1565, kLabel, 0, 4, 88, 46, 8, nullptr},
    {u"EDIT", 1566, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 52, 86, 72, 22, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kPropertiesDialog, dialog_layout::kTallHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace properties_dialog
