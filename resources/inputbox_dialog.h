// Dialog template 920, the typed input box: the prompt above an edit box,
// the OK button in the caption.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kInputBoxDialog = 920;
constexpr int kInputBoxPrompt = 921;
constexpr int kInputBoxEdit = 922;

namespace inputbox_dialog {

inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kInputBoxPrompt, SS_LEFT | WS_GROUP | WS_VISIBLE, 0, 3, 5, 100, 50, nullptr},
    {u"EDIT", kInputBoxEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 3, 55, 100, 12,
     nullptr},
};

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kInputBoxDialog, dialog_layout::kShortHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace inputbox_dialog
