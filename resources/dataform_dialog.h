// Dialog template 1080, the data form: the record position, nine rows of a
// field name with its edit (or, for a field that cannot be edited, a label
// in the edit's place), the record scroller beside them and the buttons
// down the right.  The "..." buttons and the short name labels take the
// place of the first and the ninth name when the fields are scrolled.  The
// close box cancels; there is no OK in the caption, Enter being the form's
// own "store and go on".  Every text is empty here, the "..." buttons
// apart.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

constexpr int kDataFormDialog = 1080;
constexpr int kDfPosition = 1081, kDfNew = 1082, kDfDelete = 1083, kDfRestore = 1084, kDfPrevious = 1085;
constexpr int kDfNext = 1086, kDfCriteria = 1087, kDfClose = 1088, kDfScroll = 1089;
constexpr int kDfName = 1090, kDfEdit = 1099, kDfValue = 1108; // each + 0 to 8
constexpr int kDfUp = 1117, kDfDown = 1118, kDfFirstShort = 1119, kDfLastShort = 1120;
constexpr int kDfShownFields = 9;

namespace dataform_dialog {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX | kShown;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kScroll = SBS_VERT | kShown;
inline constexpr char16_t kScrollClass[] = u"ScrollControl";

constexpr int kTop = 13, kStep = 10, kNameW = 28, kFieldX = 33, kFieldW = 48;

#define GM_DF_ROW(i)                                                                                      \
    {u"STATIC", kDfName + i, kLabel, 0, 3, kTop + 1 + kStep * i, kNameW, 8, nullptr},                     \
        {u"EDIT", kDfEdit + i, kEdit, 0, kFieldX, kTop + kStep * i, kFieldW, 10, nullptr},                \
        {u"STATIC", kDfValue + i, kLabel, 0, kFieldX + 1, kTop + 1 + kStep * i, kFieldW - 1, 8, nullptr}

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kDfPosition, kLabel, 0, 3, 3, 80, 8, nullptr},
    GM_DF_ROW(0), GM_DF_ROW(1), GM_DF_ROW(2), GM_DF_ROW(3), GM_DF_ROW(4),
    GM_DF_ROW(5), GM_DF_ROW(6), GM_DF_ROW(7), GM_DF_ROW(8),
    {u"BUTTON", kDfUp, kPush, 0, 3, kTop, 10, 9, u"..."},
    {u"STATIC", kDfFirstShort, kLabel, 0, 14, kTop + 1, kNameW - 11, 8, nullptr},
    {u"BUTTON", kDfDown, kPush, 0, 3, kTop + kStep * 8, 10, 9, u"..."},
    {u"STATIC", kDfLastShort, kLabel, 0, 14, kTop + 1 + kStep * 8, kNameW - 11, 8, nullptr},
    {kScrollClass, kDfScroll, kScroll, 0, kFieldX + kFieldW + 1, kTop, 7, kStep * 9, nullptr},
    {u"BUTTON", kDfNew, kPush, 0, 91, 3, 40, 12, nullptr},
    {u"BUTTON", kDfDelete, kPush, 0, 91, 17, 40, 12, nullptr},
    {u"BUTTON", kDfRestore, kPush, 0, 91, 31, 40, 12, nullptr},
    {u"BUTTON", kDfPrevious, kPush, 0, 91, 47, 40, 12, nullptr},
    {u"BUTTON", kDfNext, kPush, 0, 91, 61, 40, 12, nullptr},
    {u"BUTTON", kDfCriteria, kPush, 0, 91, 77, 40, 12, nullptr},
    {u"BUTTON", kDfClose, kPush, 0, 91, 93, 40, 12, nullptr},
};
// clang-format on
#undef GM_DF_ROW

inline constexpr const char16_t* kCustomClasses[] = {kScrollClass};

inline constexpr DlgTemplate kTemplate = {kDataFormDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          0,
                                          0,
                                          0,
                                          132,
                                          110,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, kCustomClasses, 1) == kTemplateSound);

} // namespace dataform_dialog
