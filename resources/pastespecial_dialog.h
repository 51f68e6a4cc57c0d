// Dialog template 890, "Paste Special": what to paste (seven radio
// buttons) beside the operation (five), then skip blanks and transpose;
// OK in the caption.  Every text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

// Lays out the dialog as one run of ids, 890 to 906, with the two radio groups side by side and
// the two check boxes below them. Each id less 890 is the place of its text in kPasteSpecialTexts:
// 899 - 890 = 9 is the operation label, and the dialog's own id gives 0, the caption. Inserting a
// control in the middle shifts the ids after it and breaks that match unless the texts move too.
constexpr int kPasteSpecialDialog = 890;
// The seven choices take 892 to 898 and the five operations 900 to 904, so each run ends just
// before the next named id.
constexpr int kPasteLabel = 891, kPasteFirstWhat = 892, kOperationLabel = 899, kPasteFirstOperation = 900;
constexpr int kPasteSkipBlanks = 905, kPasteTranspose = 906;

namespace pastespecial_dialog {

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// WS_GROUP starts a new group, and an automatic radio button clears the others of its own group.
// Without it on 900, choosing an operation would clear the choice of what to paste.
constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
// WS_GROUP here also ends the group of operations before the first check box.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kItems[] = {
    {u"STATIC", kPasteLabel, kLabel, 0, 4, 2, 74, 8, nullptr},
    {u"BUTTON", kPasteFirstWhat, kRadioFirst, 0, 4, 11, 74, 9, nullptr},
    {u"BUTTON", kPasteFirstWhat + 1, kRadio, 0, 4, 20, 74, 9, nullptr},
    {u"BUTTON", kPasteFirstWhat + 2, kRadio, 0, 4, 29, 74, 9, nullptr},
    {u"BUTTON", kPasteFirstWhat + 3, kRadio, 0, 4, 38, 74, 9, nullptr},
    {u"BUTTON", kPasteFirstWhat + 4, kRadio, 0, 4, 47, 74, 9, nullptr},
    {u"BUTTON", kPasteFirstWhat + 5, kRadio, 0, 4, 56, 74, 9, nullptr},
    {u"BUTTON", kPasteFirstWhat + 6, kRadio, 0, 4, 65, 74, 9, nullptr},
    {u"STATIC", kOperationLabel, kLabel, 0, 80, 2, 50, 8, nullptr},
    {u"BUTTON", kPasteFirstOperation, kRadioFirst, 0, 80, 11, 50, 9, nullptr},
    {u"BUTTON", kPasteFirstOperation + 1, kRadio, 0, 80, 20, 50, 9, nullptr},
    {u"BUTTON", kPasteFirstOperation + 2, kRadio, 0, 80, 29, 50, 9, nullptr},
    {u"BUTTON", kPasteFirstOperation + 3, kRadio, 0, 80, 38, 50, 9, nullptr},
    {u"BUTTON", kPasteFirstOperation + 4, kRadio, 0, 80, 47, 50, 9, nullptr},
    {u"BUTTON", kPasteSkipBlanks, kCheck, 0, 4, 78, 124, 10, nullptr},
    {u"BUTTON", kPasteTranspose, kCheck, 0, 4, 89, 124, 10, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplate = {kPasteSpecialDialog,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                          WS_EX_CAPTIONOKBTN,
                                          0,
                                          0,
                                          132,
                                          102,
                                          nullptr,
                                          u"Tahoma",
                                          8,
                                          kItems,
                                          int(sizeof(kItems) / sizeof(kItems[0]))};
static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);

} // namespace pastespecial_dialog
