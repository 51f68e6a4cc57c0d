// Dialog template 1300, "Insert Hyperlink" or "Edit Hyperlink": the file
// or address and the place inside it; OK in the caption.  Every text is
// empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kHyperlinkDialog = 1300;
constexpr int kHlFileLabel = 1301, kHlFile = 1302, kHlLocationLabel = 1303, kHlLocation = 1304;

namespace hyperlink_dialog {

using dialog_layout::kEdit;
using dialog_layout::kLabel;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kHlFileLabel, kLabel, 0, 4, 5, 120, 8, nullptr},
    {u"EDIT", kHlFile, kEdit, 0, 4, 15, 120, 12, nullptr},
    {u"STATIC", kHlLocationLabel, kLabel, 0, 4, 32, 120, 8, nullptr},
    {u"EDIT", kHlLocation, kEdit, 0, 4, 42, 120, 12, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kHyperlinkDialog, dialog_layout::kShortHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace hyperlink_dialog
