// Dialog template 1180, "Move or Copy": the visible sheets to put the
// active one before, "(move to end)" last, and the copy box; OK in the
// caption.  Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

constexpr int kMoveCopyDialog = 1180;
constexpr int kMoveCopyTitle = 1181, kMoveCopyBeforeLabel = 1182, kMoveCopyList = 1183, kMoveCopyCopy = 1184;

namespace movecopy_dialog {

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kMoveCopyTitle, SS_LEFT | WS_VISIBLE, 0, 4, 3, 120, 8, nullptr},
    {u"STATIC", kMoveCopyBeforeLabel, SS_LEFT | WS_VISIBLE, 0, 4, 14, 120, 8, nullptr},
    {u"LISTBOX", kMoveCopyList, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 24, 120, 56, nullptr},
    {u"BUTTON", kMoveCopyCopy, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 84, 120, 10, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kMoveCopyDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          128,
                                          98,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace movecopy_dialog
