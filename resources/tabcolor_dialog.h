// Dialog template 1220, "Format Tab Color": a label over the colour picker;
// OK in the caption.  Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kTabColorDialog = 1220, kTabColorLabel = 1221, kTabColorPicker = 1222;

namespace tabcolor_dialog {

inline constexpr const char16_t* kCustomClasses[] = {u"ColorPicker"};

inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kTabColorLabel, SS_LEFT | WS_VISIBLE, 0, 4, 4, 120, 8, nullptr},
    {u"ColorPicker", kTabColorPicker, WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 14, 72, 14, nullptr},
};

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kTabColorDialog, dialog_layout::kShortHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, kCustomClasses, 1) == kTemplateSound);

} // namespace tabcolor_dialog
