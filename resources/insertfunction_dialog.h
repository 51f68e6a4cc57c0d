// Dialog template 730, "Insert Function": the categories over the
// functions of the chosen one, and the chosen function's arguments under
// them; OK in the caption.  Every text is empty here.  Checked at build
// time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kInsertFunctionDialog = 730;
constexpr int kFunctionCategoryLabel = 731, kFunctionNameLabel = 732, kFunctionCategories = 733;
constexpr int kFunctionList = 734, kFunctionHint = 735;

namespace insertfunction_dialog {

using dialog_layout::kLabel;
using dialog_layout::kList;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kFunctionCategoryLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"LISTBOX", kFunctionCategories, kList, 0, 4, 11, 120, 34, nullptr},
    {u"STATIC", kFunctionNameLabel, kLabel, 0, 4, 48, 120, 8, nullptr},
    {u"LISTBOX", kFunctionList, kList, 0, 4, 57, 120, 34, nullptr},
    {u"STATIC", kFunctionHint, SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 0, 4, 93, 120, 17, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kInsertFunctionDialog, dialog_layout::kTallHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace insertfunction_dialog
