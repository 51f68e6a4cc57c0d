// Dialog template 1200, "Unhide": the hidden workbooks in a list, OK and
// Cancel.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

constexpr int kUnhideDialog = 1200;
constexpr int kUnhideList = 1201;

namespace unhide_dialog {

inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kNoControlId, SS_LEFT | WS_VISIBLE, 0, 4, 4, 120, 10, u"&Unhide workbook:"},
    {u"LISTBOX", kUnhideList, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 16, 120,
     56, nullptr},
    {u"BUTTON", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 30, 76, 44, 14, u"OK"},
    {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 80, 76, 44, 14, u"Cancel"},
};

inline constexpr DlgTemplate kTemplate = {kUnhideDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          0,
                                          0,
                                          0,
                                          128,
                                          94,
                                          u"Unhide",
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace unhide_dialog
