// Dialog template 730, "Insert Function": the categories over the
// functions of the chosen one, and the chosen function's arguments under
// them; OK in the caption.  Every text is empty here.  Checked at build
// time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

constexpr int kInsertFunctionDialog = 730;
constexpr int kFunctionCategoryLabel = 731, kFunctionNameLabel = 732, kFunctionCategories = 733;
constexpr int kFunctionList = 734, kFunctionHint = 735;

namespace insertfunction_dialog {

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kFunctionCategoryLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"LISTBOX", kFunctionCategories, kList, 0, 4, 11, 120, 34, nullptr},
    {u"STATIC", kFunctionNameLabel, kLabel, 0, 4, 48, 120, 8, nullptr},
    {u"LISTBOX", kFunctionList, kList, 0, 4, 57, 120, 34, nullptr},
    {u"STATIC", kFunctionHint, SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 0, 4, 93, 120, 17, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kInsertFunctionDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          128,
                                          112,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace insertfunction_dialog
