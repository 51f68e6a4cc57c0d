// Dialog template 1620, "Select Date": a month calendar of plain labels
// (the title with the month buttons, seven weekday headers and 37 day
// cells that report a tap) and the Today button; OK in the caption.  Every
// text is empty here.  Checked at build time.
#pragma once

#include <array>

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kSelectDateDialog = 1620;
constexpr int kSdPrevious = 1621, kSdNext = 1622, kSdTitle = 1623, kSdFirstHeader = 1624, kSdFirstDay = 1631;
constexpr int kSdLastDay = 1667, kSdToday = 1668;

namespace selectdate_dialog {

constexpr DWORD kCell = SS_CENTER | SS_NOTIFY | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kButton = dialog_layout::kPush;

constexpr std::array<DlgItemTemplate, 48> MakeItems() {
    std::array<DlgItemTemplate, 48> items{};
    items[0] = {u"BUTTON", kSdPrevious, kButton, 0, 4, 2, 16, 12, nullptr};
    items[1] = {u"STATIC", kSdTitle, SS_CENTER | SS_NOPREFIX | WS_VISIBLE, 0, 22, 4, 84, 8, nullptr};
    items[2] = {u"BUTTON", kSdNext, kButton, 0, 108, 2, 16, 12, nullptr};
    for (int i = 0; i < 7; ++i)
        items[size_t(3 + i)] = {
            u"STATIC", kSdFirstHeader + i, SS_CENTER | SS_NOPREFIX | WS_VISIBLE, 0, i16(4 + 17 * i), 17, 16, 8,
            nullptr};
    for (int d = 0; d < 37; ++d)
        items[size_t(10 + d)] = {
            u"STATIC", kSdFirstDay + d, kCell, 0, i16(4 + 17 * (d % 7)), i16(27 + 11 * (d / 7)), 16, 10, nullptr};
    items[47] = {u"BUTTON", kSdToday, kButton, 0, 4, 95, 60, 13, nullptr};
    return items;
}
inline constexpr std::array<DlgItemTemplate, 48> kItems = MakeItems();

inline constexpr DlgTemplate kTemplate =
    dialog_layout::FullWidthDialog(kSelectDateDialog, dialog_layout::kTallHeight, kItems);
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace selectdate_dialog
