// Dialog template 680, "Find" and "Replace": the full form (157 x 109
// dialog units) and, in the same template, the compact palette of buttons
// (61 wide) that steps through the matches.  Every text is empty here; the
// dialog sets them from the localised table when it opens.  Checked at
// build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

// Lays two sets of controls over one another in a single table: the full form, visible from the
// start, and six palette buttons that are created hidden in the same top left corner. Code that
// switches between the forms therefore has to hide one set, show the other and resize the window;
// kTemplate itself opens at the full size. Table order is the Tab order, in which hidden controls
// are skipped. Two buttons of the full form carry IDOK and IDCANCEL, the ids that Enter and Escape
// send in a dialog.
constexpr int kFindDialog = 680;
// The full form's controls.
constexpr int kFindWhatLabel = 681, kFindWhat = 682, kReplaceWithLabel = 683, kReplaceWith = 684;
constexpr int kFindLookInLabel = 685, kFindLookIn = 686, kFindWithinLabel = 687, kFindWithin = 688;
constexpr int kFindOrderLabel = 689, kFindOrder = 690, kFindMatchCase = 691, kFindWholeCell = 692;
constexpr int kFindReplace = 693, kFindReplaceAll = 694;
// The compact palette's buttons.
constexpr int kFindPaletteNext = 695, kFindPalettePrevious = 696, kFindPaletteOpen = 697, kFindPaletteClose = 698;
constexpr int kFindPaletteReplace = 699, kFindPaletteReplaceAll = 700;

namespace find_dialog {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | kShown;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kShown;
// The height given to a combo box counts its opened list: kFindLookIn, at 50 with height 60,
// reaches 110 and so passes the form's 109, though closed it takes a single line.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | kShown;
// BS_DEFPUSHBUTTON makes Enter press this button while an edit field has the focus. A dialog has
// one default button, so only IDOK takes this style.
constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | kShown;
// The palette's buttons start hidden.
constexpr DWORD kPalette = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;

// The button column ends at 106 + 48 = 154 and the last check box at 100 + 8 = 108, which leaves 3
// units at the right and 1 at the bottom.
constexpr i16 kFullWidth = 157, kFullHeight = 109;
// The palette buttons are 11 high and 12 apart. The first four end at 38 + 11 = 49, within 51; all
// six end at 62 + 11 = 73, within 77. At height 51 the row that starts at 50 would still show one
// unit, so the two replace buttons have to stay hidden there.
constexpr i16 kCompactWidth = 61, kCompactReplaceHeight = 77, kCompactFindHeight = 51;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kFindWhatLabel, kLabel, 0, 4, 3, 98, 8, nullptr},
    {u"EDIT", kFindWhat, kEdit, 0, 4, 12, 98, 12, nullptr},
    {u"STATIC", kReplaceWithLabel, kLabel, 0, 4, 26, 98, 8, nullptr},
    {u"EDIT", kReplaceWith, kEdit, 0, 4, 35, 98, 12, nullptr},
    {u"STATIC", kFindLookInLabel, kLabel, 0, 4, 52, 36, 8, nullptr},
    {u"COMBOBOX", kFindLookIn, kDropList, 0, 42, 50, 60, 60, nullptr},
    {u"STATIC", kFindWithinLabel, kLabel, 0, 4, 66, 36, 8, nullptr},
    {u"COMBOBOX", kFindWithin, kDropList, 0, 42, 64, 60, 50, nullptr},
    {u"STATIC", kFindOrderLabel, kLabel, 0, 4, 80, 36, 8, nullptr},
    {u"COMBOBOX", kFindOrder, kDropList, 0, 42, 78, 60, 50, nullptr},
    {u"BUTTON", kFindMatchCase, kCheck, 0, 4, 92, 150, 8, nullptr},
    {u"BUTTON", kFindWholeCell, kCheck, 0, 4, 100, 150, 8, nullptr},
    {u"BUTTON", IDOK, kDefault, 0, 106, 4, 48, 14, nullptr},
    {u"BUTTON", IDCANCEL, kPush, 0, 106, 20, 48, 14, nullptr},
    {u"BUTTON", kFindReplace, kPush, 0, 106, 36, 48, 14, nullptr},
    {u"BUTTON", kFindReplaceAll, kPush, 0, 106, 52, 48, 14, nullptr},
    {u"BUTTON", kFindPaletteNext, kPalette, 0, 4, 2, 53, 11, nullptr},
    {u"BUTTON", kFindPalettePrevious, kPalette, 0, 4, 14, 53, 11, nullptr},
    {u"BUTTON", kFindPaletteOpen, kPalette, 0, 4, 26, 53, 11, nullptr},
    {u"BUTTON", kFindPaletteClose, kPalette, 0, 4, 38, 53, 11, nullptr},
    {u"BUTTON", kFindPaletteReplace, kPalette, 0, 4, 50, 53, 11, nullptr},
    {u"BUTTON", kFindPaletteReplaceAll, kPalette, 0, 4, 62, 53, 11, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kFindDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          kFullWidth,
                                          kFullHeight,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace find_dialog
