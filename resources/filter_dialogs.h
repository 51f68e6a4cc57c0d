// Dialog templates of the filter commands: 950 "Top 10 AutoFilter", 960
// "Custom AutoFilter", 1270 "Advanced Filter" and 1410 "Extract", each with
// OK in the caption.  The labels of the Advanced Filter fields stand above
// them, and each Custom AutoFilter condition has its operator list above
// its value box, so that the longest operator texts of every language have
// the dialog's width.  Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "platform/updown.h"

// Describes four dialogs as constant data: each control table gives class, id, style and box, and
// MakeTemplate wraps it into a DlgTemplate with a common width, font and frame. The order of a
// table is the order of creation and so the Tab order, whatever the ids or positions say. No table
// holds a push button, so accepting is left to the OK in the caption. kTemplates gathers the four
// for code that walks them, and the asserts stop the build when DlgTemplateCheck rejects one.
constexpr int kTop10Dialog = 950, kCustomFilterDialog = 960, kAdvancedFilterDialog = 1270, kExtractDialog = 1410;
constexpr int kT10Show = 951, kT10Which = 952, kT10Count = 953, kT10Spin = 954, kT10Unit = 955;
constexpr int kCafShowRows = 961, kCafOperator1 = 962, kCafValue1 = 963, kCafAnd = 964, kCafOr = 965,
              kCafOperator2 = 966, kCafValue2 = 967;
constexpr int kAfAction = 1271, kAfInPlace = 1272, kAfCopy = 1273, kAfListLabel = 1274, kAfList = 1275,
              kAfCriteriaLabel = 1276, kAfCriteria = 1277, kAfCopyToLabel = 1278, kAfCopyTo = 1279, kAfUnique = 1280;
constexpr int kExUnique = 1411;

namespace filter_dialogs {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | kShown;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kDropEdit = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | kShown;
// Has neither WS_GROUP nor WS_TABSTOP, so the button joins the group that the kFirstRadio before
// it opened. A group runs to the next WS_GROUP: kCafAnd and kCafOr clear each other, and
// kCafOperator2 ends their group.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | kShown;
// UDS_AUTOBUDDY ties the spin button to the item created just before it, so kT10Spin has to follow
// kT10Count in the table. It starts at x = 112, the right edge of that edit field (72 + 40).
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | kShown;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;

// clang-format off
inline constexpr DlgItemTemplate kTop10Items[] = {
    {u"STATIC", kT10Show, kLabel, 0, 4, 5, 120, 8, nullptr},
    {u"COMBOBOX", kT10Which, kDropList, 0, 4, 16, 64, 40, nullptr},
    {u"EDIT", kT10Count, kEdit | ES_NUMBER, 0, 72, 16, 40, 12, nullptr},
    {u"msctls_updown32", kT10Spin, kSpin, 0, 112, 16, 10, 12, nullptr},
    {u"COMBOBOX", kT10Unit, kDropList, 0, 4, 33, 64, 40, nullptr},
};

// The height of a combo box counts its opened list, so boxes may overlap the rows below:
// kCafValue1, at 28 with height 80, reaches 108, past the radio buttons at 44. SS_NOPREFIX shows
// an ampersand in the kCafShowRows text as it is instead of underlining the next letter.
inline constexpr DlgItemTemplate kCustomItems[] = {
    {u"STATIC", kCafShowRows, kLabel | SS_NOPREFIX, 0, 4, 3, 120, 8, nullptr},
    {u"COMBOBOX", kCafOperator1, kDropList, 0, 4, 13, 120, 120, nullptr},
    {u"COMBOBOX", kCafValue1, kDropEdit, 0, 4, 28, 120, 80, nullptr},
    {u"BUTTON", kCafAnd, kFirstRadio, 0, 8, 44, 56, 10, nullptr},
    {u"BUTTON", kCafOr, kRadio, 0, 66, 44, 56, 10, nullptr},
    {u"COMBOBOX", kCafOperator2, kDropList, 0, 4, 57, 120, 120, nullptr},
    {u"COMBOBOX", kCafValue2, kDropEdit, 0, 4, 72, 120, 80, nullptr},
};

// The list field comes first in the tab order: the dialog opens on it.
inline constexpr DlgItemTemplate kAdvancedItems[] = {
    {u"STATIC", kAfListLabel, kLabel, 0, 4, 33, 120, 8, nullptr},
    {u"EDIT", kAfList, kEdit, 0, 4, 42, 120, 12, nullptr},
    {u"STATIC", kAfCriteriaLabel, kLabel, 0, 4, 56, 120, 8, nullptr},
    {u"EDIT", kAfCriteria, kEdit, 0, 4, 65, 120, 12, nullptr},
    {u"STATIC", kAfCopyToLabel, kLabel, 0, 4, 79, 120, 8, nullptr},
    {u"EDIT", kAfCopyTo, kEdit, 0, 4, 88, 120, 12, nullptr},
    {u"STATIC", kAfAction, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"BUTTON", kAfInPlace, kFirstRadio, 0, 8, 11, 118, 10, nullptr},
    {u"BUTTON", kAfCopy, kRadio, 0, 8, 21, 118, 10, nullptr},
    {u"BUTTON", kAfUnique, kCheck, 0, 4, 101, 120, 10, nullptr},
};

inline constexpr DlgItemTemplate kExtractItems[] = {
    {u"BUTTON", kExUnique, kCheck, 0, 4, 8, 120, 10, nullptr},
};
// clang-format on

template <int N> constexpr DlgTemplate MakeTemplate(int id, i16 cy, const DlgItemTemplate (&items)[N]) {
    // N is deduced from the array, so the item count cannot drift from the table. The template
    // points to the items, so a table needs static storage.
    return DlgTemplate{id, kDialogStyle, WS_EX_CAPTIONOKBTN, 0, 0, 128, cy, nullptr, u"Tahoma", 8, items, N};
}

inline constexpr DlgTemplate kTop10Template = MakeTemplate(kTop10Dialog, 85, kTop10Items);
inline constexpr DlgTemplate kCustomTemplate = MakeTemplate(kCustomFilterDialog, 88, kCustomItems);
inline constexpr DlgTemplate kAdvancedTemplate = MakeTemplate(kAdvancedFilterDialog, 112, kAdvancedItems);
inline constexpr DlgTemplate kExtractTemplate = MakeTemplate(kExtractDialog, 85, kExtractItems);
inline constexpr const DlgTemplate* kTemplates[] = {&kTop10Template, &kCustomTemplate, &kAdvancedTemplate,
                                                    &kExtractTemplate};
// The nullptr and 0 pass no custom class names, as these tables use system classes alone. The
// asserts name the templates one by one: a new entry in kTemplates is checked only when it gets
// its own assert.
static_assert(DlgTemplateCheck(kTop10Template, nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kCustomTemplate, nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kAdvancedTemplate, nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kExtractTemplate, nullptr, 0) == kTemplateSound);

} // namespace filter_dialogs
