// Dialog template 1300, "Insert Hyperlink" or "Edit Hyperlink": the file
// or address and the place inside it; OK in the caption.  Every text is
// empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

constexpr int kHyperlinkDialog = 1300;
constexpr int kHlFileLabel = 1301, kHlFile = 1302, kHlLocationLabel = 1303, kHlLocation = 1304;

namespace hyperlink_dialog {

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kHlFileLabel, kLabel, 0, 4, 5, 120, 8, nullptr},
    {u"EDIT", kHlFile, kEdit, 0, 4, 15, 120, 12, nullptr},
    {u"STATIC", kHlLocationLabel, kLabel, 0, 4, 32, 120, 8, nullptr},
    {u"EDIT", kHlLocation, kEdit, 0, 4, 42, 120, 12, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kHyperlinkDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          128,
                                          85,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace hyperlink_dialog
