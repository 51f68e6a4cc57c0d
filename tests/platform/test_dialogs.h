// Dialog templates of the platform tests: a small form with every standard
// control, and two property pages.  Each is checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

namespace test_dialogs {

// Holds the dialog templates the platform tests share, with the ids by which tests address dialogs
// and controls. Each template refers to a constant item array and is run through DlgTemplateCheck
// in a static_assert, so a malformed one stops the build instead of failing a test. RegisterAll
// then hands all four templates to the platform at run time. One of them is wrong on purpose in a
// way that shows up when the dialog is created.
constexpr int kFormId = 9001;
constexpr int kPageOneId = 9011;
constexpr int kPageTwoId = 9012;
constexpr int kBrokenClassId = 9021;

constexpr int kName = 101;
constexpr int kAgree = 102;
constexpr int kColours = 103;
constexpr int kSize = 104;
constexpr int kLabel = 105;
constexpr int kNotes = 106;
constexpr int kSmall = 107;
constexpr int kLarge = 108;
constexpr int kPageEdit = 201;
constexpr int kPageCheck = 202;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
// Pages are children because a property sheet hosts them, and a page's caption supplies the label
// of its tab.
constexpr DWORD kPageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;

// The order matters. The label stands directly before the edit field so that its mnemonic leads
// there, and WS_GROUP on the first radio button opens a group that runs until the next item with
// WS_GROUP, the notes field. An item put between the two radio buttons with that style would split
// them.
inline constexpr DlgItemTemplate kFormItems[] = {
    {u"STATIC", kLabel, SS_LEFT | WS_VISIBLE, 0, 3, 3, 60, 10, u"&Name:"},
    {u"EDIT", kName, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 3, 14, 100, 12, nullptr},
    {u"BUTTON", kAgree, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 3, 30, 80, 10, u"Agree"},
    {u"LISTBOX", kColours, LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 3, 44, 60, 30, nullptr},
    {u"COMBOBOX", kSize, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VISIBLE, 0, 66, 44, 58, 60, nullptr},
    {u"BUTTON", kSmall, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 3, 78, 40, 10, u"Small"},
    {u"BUTTON", kLarge, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 46, 78, 40, 10, u"Large"},
    {u"EDIT", kNotes, ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 66, 62, 58, 14,
     nullptr},
    {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 80, 92, 44, 14, u"Cancel"},
};
// The item count is computed from the array, so adding a control needs no second change here. The
// page templates below state their count as a literal 1, which has to be kept in step by hand.
inline constexpr DlgTemplate kForm = {
    kFormId, kDialogStyle, WS_EX_CAPTIONOKBTN, 0, 0,          128,
    110,     u"Form",      u"Tahoma",          8, kFormItems, int(sizeof(kFormItems) / sizeof(kFormItems[0]))};
static_assert(DlgTemplateCheck(kForm, nullptr, 0) == kTemplateSound);

inline constexpr DlgItemTemplate kPageOneItems[] = {
    {u"EDIT", kPageEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 4, 4, 80, 12, nullptr},
};
inline constexpr DlgTemplate kPageOne = {kPageOneId, kPageStyle,    0, 0, 0, 128, 85, u"One", u"Tahoma",
                                         8,          kPageOneItems, 1};
static_assert(DlgTemplateCheck(kPageOne, nullptr, 0) == kTemplateSound);

inline constexpr DlgItemTemplate kPageTwoItems[] = {
    {u"BUTTON", kPageCheck, BS_AUTO3STATE | WS_TABSTOP | WS_VISIBLE, 0, 4, 4, 80, 10, u"Mixed"},
};
inline constexpr DlgTemplate kPageTwo = {kPageTwoId, kPageStyle,    0, 0, 0, 128, 85, u"Two", u"Tahoma",
                                         8,          kPageTwoItems, 1};
static_assert(DlgTemplateCheck(kPageTwo, nullptr, 0) == kTemplateSound);

// A class the build-time check accepts because the template names it as
// custom, but that nobody registers: creation must fail cleanly.
inline constexpr char16_t kPickerClass[] = u"NoSuchPicker";
inline constexpr const char16_t* kCustomClasses[] = {kPickerClass};
inline constexpr DlgItemTemplate kBrokenItems[] = {
    {kPickerClass, 301, WS_VISIBLE, 0, 4, 4, 40, 12, nullptr},
};
inline constexpr DlgTemplate kBroken = {
    kBrokenClassId, kDialogStyle, 0, 0, 0, 100, 60, u"Broken", u"Tahoma", 8, kBrokenItems, 1};
// The check looks at the list of custom classes it is given: with the picker class listed the
// template passes, and without it the same template is reported as having an unknown class.
static_assert(DlgTemplateCheck(kBroken, kCustomClasses, 1) == kTemplateSound);
static_assert(DlgTemplateCheck(kBroken, nullptr, 0) == kTemplateUnknownClass);

// Passes addresses of objects with static storage, which stay valid for the whole run.
inline void RegisterAll() {
    PlatformRegisterDialogTemplate(&kForm);
    PlatformRegisterDialogTemplate(&kPageOne);
    PlatformRegisterDialogTemplate(&kPageTwo);
    PlatformRegisterDialogTemplate(&kBroken);
}

} // namespace test_dialogs
