// Dialog template 930, "Series": the direction, the type and the date
// unit side by side, then the step and the stop value; OK in the caption.
// Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

// Lays out the fill series dialog, 128 by 98 dialog units, as a compile-time constant. The ids and
// style sets feed the item table, and the template points at that table and takes its length from
// it. The order of the items sets the tab order and, through WS_GROUP, where each set of radio
// buttons ends, so moving a row changes how the dialog behaves.
constexpr int kSeriesDialog = 930;
constexpr int kSeriesInLabel = 931, kSeriesIn = 932, kSeriesTypeLabel = 933, kSeriesFirstType = 934;
// The choices are addressed by offset: the types are 934 to 936 and the units 938 to 941. Both
// runs are full, so a fifth unit would collide with the step label at 942.
constexpr int kSeriesUnitLabel = 937, kSeriesFirstUnit = 938, kSeriesStepLabel = 942, kSeriesStep = 943;
constexpr int kSeriesStopLabel = 944, kSeriesStop = 945;

namespace series_dialog {

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// WS_GROUP opens a new set of automatic radio buttons. Without it on the first unit, choosing a
// unit would clear the chosen type.
constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
// WS_GROUP here also closes the unit radios' group, as the step edit follows them.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kSeriesInLabel, kLabel, 0, 4, 5, 54, 8, nullptr},
    {u"COMBOBOX", kSeriesIn, kDropList, 0, 60, 3, 64, 40, nullptr},
    {u"STATIC", kSeriesTypeLabel, kLabel, 0, 4, 19, 56, 8, nullptr},
    {u"BUTTON", kSeriesFirstType, kRadioFirst, 0, 4, 28, 56, 9, nullptr},
    {u"BUTTON", kSeriesFirstType + 1, kRadio, 0, 4, 37, 56, 9, nullptr},
    {u"BUTTON", kSeriesFirstType + 2, kRadio, 0, 4, 46, 56, 9, nullptr},
    {u"STATIC", kSeriesUnitLabel, kLabel, 0, 64, 19, 60, 8, nullptr},
    {u"BUTTON", kSeriesFirstUnit, kRadioFirst, 0, 64, 28, 60, 9, nullptr},
    {u"BUTTON", kSeriesFirstUnit + 1, kRadio, 0, 64, 37, 60, 9, nullptr},
    {u"BUTTON", kSeriesFirstUnit + 2, kRadio, 0, 64, 46, 60, 9, nullptr},
    {u"BUTTON", kSeriesFirstUnit + 3, kRadio, 0, 64, 55, 60, 9, nullptr},
    {u"STATIC", kSeriesStepLabel, kLabel, 0, 4, 70, 40, 8, nullptr},
    {u"EDIT", kSeriesStep, kEdit, 0, 46, 68, 78, 12, nullptr},
    {u"STATIC", kSeriesStopLabel, kLabel, 0, 4, 84, 40, 8, nullptr},
    {u"EDIT", kSeriesStop, kEdit, 0, 46, 82, 78, 12, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kSeriesDialog,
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

} // namespace series_dialog
