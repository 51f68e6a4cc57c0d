// Dialog template 1420, the options of a PDF export: what to export, as
// three radio buttons under a label, the OK button in the caption.
// Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

// Defines a small dialog whose ids 1420 to 1424 run in step with the enumerators of
// PdfOptionsText: 1423 - 1420 = 3 is the text for the active sheet, and 0 is the caption.
constexpr int kPdfOptionsDialog = 1420;
constexpr int kPdfOptionsLabel = 1421;
constexpr int kPdfOptionsSelection = 1422;
constexpr int kPdfOptionsActiveSheet = 1423;
constexpr int kPdfOptionsWorkbook = 1424;

namespace pdfoptions_dialog {

// The three radio buttons are one group, opened by WS_GROUP on the first alone. On a later button
// it would split the group, and two choices could then be on at once. WS_TABSTOP is on the first
// one too, and the arrow keys move between the three.
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kPdfOptionsLabel, SS_LEFT | WS_VISIBLE, 0, 5, 5, 110, 10, nullptr},
    {u"BUTTON", kPdfOptionsSelection, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 0, 10, 18, 100, 12,
     nullptr},
    {u"BUTTON", kPdfOptionsActiveSheet, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 10, 32, 100, 12, nullptr},
    {u"BUTTON", kPdfOptionsWorkbook, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 10, 46, 100, 12, nullptr},
};

inline constexpr DlgTemplate kTemplate = {kPdfOptionsDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          120,
                                          64,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace pdfoptions_dialog
