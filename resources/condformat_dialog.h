// The page of one condition of the Conditional Formatting sheet (template
// 1210, large 1211): the kind of test, the operator, one or two values and
// the Delete and Format... buttons.  Every text is empty here.  Checked at
// build time.
#pragma once

#include "resources/format_dialogs.h"

constexpr int kCfPage = 1210;
constexpr int kCfType = 1213, kCfOperator = 1214, kCfFirst = 1215, kCfAnd = 1216, kCfSecond = 1217;
constexpr int kCfDelete = 1218, kCfFormat = 1219;

namespace condformat_dialog {

using namespace format_dialogs;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"COMBOBOX", kCfType, kDropList, 0, 4, 4, 120, 40, nullptr},
    {u"COMBOBOX", kCfOperator, kDropList, 0, 4, 20, 120, 90, nullptr},
    {u"EDIT", kCfFirst, kEdit, 0, 4, 36, 120, 12, nullptr},
    {u"STATIC", kCfAnd, kLabel, 0, 4, 51, 120, 8, nullptr},
    {u"EDIT", kCfSecond, kEdit, 0, 4, 61, 120, 12, nullptr},
    {u"BUTTON", kCfDelete, kPush, 0, 4, 90, 58, 14, nullptr},
    {u"BUTTON", kCfFormat, kPush, 0, 66, 90, 58, 14, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplates[] = {
    Page(kCfPage, kStandardWidth, kItems),
    Page(kCfPage + 1, kLargeWidth, kItems),
};
static_assert(DlgTemplateCheck(kTemplates[0], kCustomClasses, kCustomCount) == kTemplateSound);

} // namespace condformat_dialog
