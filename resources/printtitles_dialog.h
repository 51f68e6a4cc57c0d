// Dialog template 1480, "Print Titles": the rows to repeat at the top and
// the columns to repeat at the left of printed pages.  Every text is empty
// here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

constexpr int kPrintTitlesDialog = 1480;
constexpr int kPrintTitleRowsLabel = 1481, kPrintTitleRows = 1482;
constexpr int kPrintTitleColumnsLabel = 1483, kPrintTitleColumns = 1484;

namespace printtitles_dialog {

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kPrintTitleRowsLabel, kLabel, 0, 4, 3, 120, 8, nullptr},
    {u"EDIT", kPrintTitleRows, kEdit, 0, 4, 12, 120, 12, nullptr},
    {u"STATIC", kPrintTitleColumnsLabel, kLabel, 0, 4, 28, 120, 8, nullptr},
    {u"EDIT", kPrintTitleColumns, kEdit, 0, 4, 37, 120, 12, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kPrintTitlesDialog,
                                          kStyle,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          128,
                                          55,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace printtitles_dialog
