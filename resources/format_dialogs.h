// Dialog templates of the formatting sheets: the six Format Cells pages,
// the three Page Setup pages and the four Program Options pages.  Every
// text is empty here; the pages set them from the localised tables when
// they open.
//
// The layouts are made for a 240-pixel-wide portrait screen: a page is 128
// dialog units wide (about 190 pixels with the 8-point dialog font), each
// label spans the width the longest translation needs, and the controls
// run top to bottom in their Tab order.  The larger variant of a page
// (id + 1) has the same controls on a 148-unit page.  Checked at build
// time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "platform/updown.h"

namespace format_dialogs {

// Builds 23 page templates from 13 control tables. Page adds the common child style, height and
// font to a table, and ten of the tables are used twice, at the standard and at the larger width,
// so an edit to such a table changes both variants. The pages are children without buttons to
// accept or cancel, which is left to the sheet that holds them. The ids in the tables are plain
// numbers, so the code of a page has to use the same ones. At the end AllSound runs
// DlgTemplateCheck over the whole list during compilation.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;
constexpr DWORD kShown = WS_VISIBLE;
// Without SS_NOPREFIX an ampersand in the text marks a mnemonic, which moves the focus to the next
// control that can take it; a label therefore comes before its field in the table. SS_LEFT wraps
// at words, so the 16-unit label 1372 holds two lines.
constexpr DWORD kLabel = SS_LEFT | kShown;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kShown;
// LBS_NOTIFY makes the list box tell the page about selection changes and double clicks; without
// it the page would hear of neither.
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;
// Items 623 and 1382 add CBS_SORT. There the list orders itself, so an entry's index is not the
// order in which it was added and has to be found by text or taken from the control.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP | kShown;
// A box with this style is on or off. Items 636 and 637 on the Font page use BS_AUTO3STATE with
// the same other flags, which gives them a third, undetermined state.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | kShown;
// WS_GROUP opens a radio group that lasts until the next item with WS_GROUP or the end of the
// table. Items using kRadio must follow directly: 1434 and 1435 form one group, 1469 and 1470
// another.
constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | kShown;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | kShown;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | kShown;
// UDS_AUTOBUDDY picks the item created just before as the partner, so each spin button stands
// right after its edit field. Its x is that field's right edge: 597 stands at 82 + 28 = 110, 610
// at 4 + 28 = 32.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | kShown;
constexpr DWORD kPicker = WS_GROUP | kShown;

// The window classes that the tables use beyond the system's own, handed to DlgTemplateCheck
// together with their count. A table with a further class needs its name here too. The classes
// have to be registered before a page opens, as a dialog with an unknown class isn't created.
inline constexpr const char16_t* kCustomClasses[] = {u"ColorPicker", u"BorderPicker", u"PatternPicker",
                                                     u"BorderExemplar", u"FontPreview"};
constexpr int kCustomCount = int(sizeof(kCustomClasses) / sizeof(kCustomClasses[0]));

// The tables keep a margin of 4 units on both sides: their widest boxes start at 4 and end at 4 +
// 120 = 124.
constexpr i16 kStandardWidth = 128;
// The items keep their coordinates on the larger page, so its 20 extra units lie free at the
// right.
constexpr i16 kLargeWidth = 148;
// The lowest controls end at 109, such as button 635 at 97 + 12 and check box 1453 at 99 + 10.
// Combo boxes may go beyond, because their height counts the opened list: 1380 reaches 77 + 90 =
// 167.
constexpr i16 kPageHeight = 110;

// Taking the table by reference keeps its length, so N is the item count without a separate number
// to maintain. The result points to the table, which must therefore have static storage.
template <int N> constexpr DlgTemplate Page(int id, i16 width, const DlgItemTemplate (&items)[N]) {
    // Position 0, 0 is enough, as the sheet places its pages. The 8 and u"Tahoma" take effect
    // through DS_SETFONT in kPage, and they also set the size of a dialog unit.
    return DlgTemplate{id, kPage, 0, 0, 0, width, kPageHeight, nullptr, u"Tahoma", 8, items, N};
}

// clang-format off

// Number: the categories, then the places, the custom code and the
// workbook's codes under them.
inline constexpr DlgItemTemplate kNumberItems[] = {
    {u"LISTBOX", 592, kList, 0, 4, 4, 120, 42, nullptr},
    {u"STATIC", 593, kLabel, 0, 4, 52, 76, 8, nullptr},
    {u"EDIT", 596, kEdit, 0, 82, 50, 28, 12, nullptr},
    {u"msctls_updown32", 597, kSpin, 0, 110, 50, 10, 12, nullptr},
    {u"EDIT", 594, kEdit, 0, 4, 65, 120, 12, nullptr},
    {u"LISTBOX", 595, kList, 0, 4, 79, 120, 28, nullptr},
};

// Alignment: the two lists, the three boxes and the angle.
inline constexpr DlgItemTemplate kAlignmentItems[] = {
    {u"STATIC", 602, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"COMBOBOX", 603, kDropList, 0, 4, 13, 120, 90, nullptr},
    {u"STATIC", 604, kLabel, 0, 4, 29, 120, 8, nullptr},
    {u"COMBOBOX", 605, kDropList, 0, 4, 38, 120, 70, nullptr},
    {u"BUTTON", 606, kCheck, 0, 4, 55, 120, 10, nullptr},
    {u"BUTTON", 607, kCheck, 0, 4, 67, 120, 10, nullptr},
    {u"BUTTON", 608, kCheck, 0, 4, 79, 120, 10, nullptr},
    {u"EDIT", 609, kEdit, 0, 4, 92, 28, 12, nullptr},
    {u"msctls_updown32", 610, kSpin, 0, 32, 92, 10, 12, nullptr},
    {u"STATIC", 611, kLabel, 0, 46, 94, 78, 8, nullptr},
};

// Font: face and size, the effects in two columns, colour and sample.
inline constexpr DlgItemTemplate kFontItems[] = {
    {u"STATIC", 622, kLabel, 0, 4, 4, 74, 8, nullptr},
    {u"COMBOBOX", 623, kDropList | CBS_SORT, 0, 4, 13, 74, 90, nullptr},
    {u"STATIC", 625, kLabel, 0, 82, 4, 42, 8, nullptr},
    {u"EDIT", 626, kEdit, 0, 82, 13, 42, 12, nullptr},
    {u"STATIC", 624, kLabel, 0, 4, 28, 120, 8, nullptr},
    {u"BUTTON", 629, kCheck, 0, 4, 37, 58, 10, nullptr},
    {u"BUTTON", 630, kCheck, 0, 64, 37, 60, 10, nullptr},
    {u"BUTTON", 631, kCheck, 0, 4, 48, 58, 10, nullptr},
    {u"BUTTON", 632, kCheck, 0, 64, 48, 60, 10, nullptr},
    {u"BUTTON", 636, BS_AUTO3STATE | WS_TABSTOP | WS_GROUP | kShown, 0, 4, 59, 58, 10, nullptr},
    {u"BUTTON", 637, BS_AUTO3STATE | WS_TABSTOP | WS_GROUP | kShown, 0, 64, 59, 60, 10, nullptr},
    {u"STATIC", 627, kLabel, 0, 4, 72, 56, 8, nullptr},
    {u"ColorPicker", 628, kPicker, 0, 4, 81, 56, 14, nullptr},
    {u"STATIC", 633, kLabel, 0, 64, 72, 60, 8, nullptr},
    {u"FontPreview", 634, WS_BORDER | kShown, 0, 64, 81, 60, 24, nullptr},
    {u"BUTTON", 635, kPush, 0, 4, 97, 56, 12, nullptr},
};

// Border: the sample, then style and colour side by side.
inline constexpr DlgItemTemplate kBorderItems[] = {
    {u"BorderExemplar", 642, kShown, 0, 4, 4, 120, 56, nullptr},
    {u"STATIC", 643, kLabel, 0, 4, 64, 58, 8, nullptr},
    {u"BorderPicker", 644, kPicker, 0, 4, 73, 58, 14, nullptr},
    {u"STATIC", 645, kLabel, 0, 66, 64, 58, 8, nullptr},
    {u"ColorPicker", 646, kPicker, 0, 66, 73, 58, 14, nullptr},
    {u"BUTTON", 647, kPush, 0, 4, 93, 56, 12, nullptr},
};

// Patterns: pattern and its two colours under each other.
inline constexpr DlgItemTemplate kPatternItems[] = {
    {u"STATIC", 652, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"STATIC", 653, kLabel, 0, 4, 16, 120, 8, nullptr},
    {u"PatternPicker", 654, kPicker, 0, 4, 25, 80, 14, nullptr},
    {u"STATIC", 655, kLabel, 0, 4, 43, 120, 8, nullptr},
    {u"ColorPicker", 656, kPicker, 0, 4, 52, 80, 14, nullptr},
    {u"STATIC", 657, kLabel, 0, 4, 70, 120, 8, nullptr},
    {u"ColorPicker", 658, kPicker, 0, 4, 79, 80, 14, nullptr},
    {u"BUTTON", 659, kPush, 0, 4, 97, 56, 12, nullptr},
};

// Protection: two boxes and the note, which wraps.
inline constexpr DlgItemTemplate kProtectionItems[] = {
    {u"BUTTON", 662, kCheck, 0, 4, 4, 120, 10, nullptr},
    {u"BUTTON", 663, kCheck, 0, 4, 17, 120, 10, nullptr},
    {u"STATIC", 664, kLabel, 0, 4, 34, 120, 48, nullptr},
};

// Page Setup: Page, Margins, Sheet (no larger variants).
inline constexpr DlgItemTemplate kSetupPageItems[] = {
    {u"STATIC", 1431, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"COMBOBOX", 1432, kDropList, 0, 4, 13, 120, 90, nullptr},
    {u"STATIC", 1433, kLabel, 0, 4, 32, 120, 8, nullptr},
    {u"BUTTON", 1434, kRadioFirst, 0, 8, 42, 116, 10, nullptr},
    {u"BUTTON", 1435, kRadio, 0, 8, 54, 116, 10, nullptr},
};
// Labels stand 2 units lower than the field beside them, which centres their 8 units in the
// field's 12: label 1443 at 20, edit 1444 at 18. The four edit fields follow at steps of 14.
inline constexpr DlgItemTemplate kSetupMarginItems[] = {
    {u"STATIC", 1441, kLabel, 0, 4, 4, 56, 8, nullptr},
    {u"COMBOBOX", 1442, kDropList, 0, 64, 2, 60, 60, nullptr},
    {u"STATIC", 1443, kLabel, 0, 4, 20, 56, 8, nullptr},
    {u"EDIT", 1444, kEdit, 0, 64, 18, 60, 12, nullptr},
    {u"STATIC", 1445, kLabel, 0, 4, 34, 56, 8, nullptr},
    {u"EDIT", 1446, kEdit, 0, 64, 32, 60, 12, nullptr},
    {u"STATIC", 1447, kLabel, 0, 4, 48, 56, 8, nullptr},
    {u"EDIT", 1448, kEdit, 0, 64, 46, 60, 12, nullptr},
    {u"STATIC", 1449, kLabel, 0, 4, 62, 56, 8, nullptr},
    {u"EDIT", 1450, kEdit, 0, 64, 60, 60, 12, nullptr},
    {u"STATIC", 1451, kLabel, 0, 4, 78, 120, 8, nullptr},
    {u"BUTTON", 1452, kCheck, 0, 8, 88, 116, 10, nullptr},
    {u"BUTTON", 1453, kCheck, 0, 8, 99, 116, 10, nullptr},
};
// Three pairs of label and field repeat every 24 units (2, 26, 50), with the field 9 below its
// label. The radio buttons share one row: 1469 ends at 4 + 62 = 66, where 1470 begins.
inline constexpr DlgItemTemplate kSetupSheetItems[] = {
    {u"STATIC", 1461, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"EDIT", 1462, kEdit, 0, 4, 11, 120, 12, nullptr},
    {u"STATIC", 1463, kLabel, 0, 4, 26, 120, 8, nullptr},
    {u"EDIT", 1464, kEdit, 0, 4, 35, 120, 12, nullptr},
    {u"STATIC", 1465, kLabel, 0, 4, 50, 120, 8, nullptr},
    {u"EDIT", 1466, kEdit, 0, 4, 59, 120, 12, nullptr},
    {u"BUTTON", 1467, kCheck, 0, 4, 74, 120, 10, nullptr},
    {u"STATIC", 1468, kLabel, 0, 4, 87, 120, 8, nullptr},
    {u"BUTTON", 1469, kRadioFirst, 0, 4, 97, 62, 10, nullptr},
    {u"BUTTON", 1470, kRadio, 0, 66, 97, 58, 10, nullptr},
};

// Program Options: General, User, Calculation, Edit.
inline constexpr DlgItemTemplate kOptionsGeneralItems[] = {
    {u"STATIC", 1372, kLabel, 0, 4, 4, 88, 16, nullptr},
    {u"EDIT", 1373, kEdit, 0, 94, 4, 20, 12, nullptr},
    {u"msctls_updown32", 1374, kSpin, 0, 114, 4, 10, 12, nullptr},
    {u"STATIC", 1376, kLabel, 0, 4, 22, 88, 16, nullptr},
    {u"EDIT", 1377, kEdit, 0, 94, 22, 20, 12, nullptr},
    {u"msctls_updown32", 1378, kSpin, 0, 114, 22, 10, 12, nullptr},
    {u"STATIC", 1381, kLabel, 0, 4, 41, 120, 8, nullptr},
    {u"COMBOBOX", 1382, kDropList | CBS_SORT, 0, 4, 50, 84, 90, nullptr},
    {u"EDIT", 1383, kEdit, 0, 92, 50, 22, 12, nullptr},
    {u"msctls_updown32", 1384, kSpin, 0, 114, 50, 10, 12, nullptr},
    {u"STATIC", 1379, kLabel, 0, 4, 68, 120, 8, nullptr},
    {u"COMBOBOX", 1380, kDropList, 0, 4, 77, 120, 90, nullptr},
};
inline constexpr DlgItemTemplate kOptionsUserItems[] = {
    {u"STATIC", 1572, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"EDIT", 1573, kEdit, 0, 4, 13, 120, 12, nullptr},
    {u"STATIC", 1574, kLabel, 0, 4, 30, 120, 8, nullptr},
    {u"EDIT", 1575, kEdit, 0, 4, 39, 120, 12, nullptr},
};
// The second button has no WS_GROUP, so choosing one clears the other.
inline constexpr DlgItemTemplate kOptionsCalculationItems[] = {
    {u"BUTTON", 1532, kRadioFirst, 0, 4, 4, 120, 10, nullptr},
    {u"BUTTON", 1533, kRadio, 0, 4, 16, 120, 10, nullptr},
};
// The rows of 1541 and 1544 are indented by 10 units, from 4 to 14, to stand under the check boxes
// 1540 and 1543 above them.
inline constexpr DlgItemTemplate kOptionsEditItems[] = {
    {u"BUTTON", 1537, kCheck, 0, 4, 4, 120, 10, nullptr},
    {u"BUTTON", 1538, kCheck, 0, 4, 16, 120, 10, nullptr},
    {u"BUTTON", 1539, kCheck, 0, 4, 28, 120, 10, nullptr},
    {u"BUTTON", 1540, kCheck, 0, 4, 40, 120, 10, nullptr},
    {u"STATIC", 1541, kLabel, 0, 14, 55, 44, 8, nullptr},
    {u"COMBOBOX", 1542, kDropList, 0, 60, 53, 64, 60, nullptr},
    {u"BUTTON", 1543, kCheck, 0, 4, 72, 120, 10, nullptr},
    {u"STATIC", 1544, kLabel, 0, 14, 88, 44, 8, nullptr},
    {u"ColorPicker", 1545, kPicker, 0, 60, 85, 64, 14, nullptr},
};

// clang-format on

inline constexpr DlgTemplate kTemplates[] = {
    Page(590, kStandardWidth, kNumberItems),
    Page(591, kLargeWidth, kNumberItems),
    Page(600, kStandardWidth, kAlignmentItems),
    Page(601, kLargeWidth, kAlignmentItems),
    Page(620, kStandardWidth, kFontItems),
    Page(621, kLargeWidth, kFontItems),
    Page(640, kStandardWidth, kBorderItems),
    Page(641, kLargeWidth, kBorderItems),
    Page(650, kStandardWidth, kPatternItems),
    Page(651, kLargeWidth, kPatternItems),
    Page(660, kStandardWidth, kProtectionItems),
    Page(661, kLargeWidth, kProtectionItems),
    Page(1430, kStandardWidth, kSetupPageItems),
    Page(1440, kStandardWidth, kSetupMarginItems),
    Page(1460, kStandardWidth, kSetupSheetItems),
    Page(1370, kStandardWidth, kOptionsGeneralItems),
    Page(1371, kLargeWidth, kOptionsGeneralItems),
    Page(1570, kStandardWidth, kOptionsUserItems),
    Page(1571, kLargeWidth, kOptionsUserItems),
    Page(1530, kStandardWidth, kOptionsCalculationItems),
    Page(1531, kLargeWidth, kOptionsCalculationItems),
    Page(1535, kStandardWidth, kOptionsEditItems),
    Page(1536, kLargeWidth, kOptionsEditItems),
};
// The list isn't sorted by id (1460 is followed by 1370), so a search for an id has to go through
// it from the start.
constexpr int kTemplateCount = int(sizeof(kTemplates) / sizeof(kTemplates[0]));

// Being constexpr, this can run inside the static_assert below, and one assert then covers each
// template in the list, new ones included.
constexpr bool AllSound() {
    // The loop stops at the first template that fails, so several faulty ones come to light one
    // build at a time.
    for (const DlgTemplate& t : kTemplates)
        if (DlgTemplateCheck(t, kCustomClasses, kCustomCount) != kTemplateSound) return false;
    return true;
}
// A failure here doesn't say which page is at fault; a temporary assert on DlgTemplateCheck for a
// single entry of kTemplates tells.
static_assert(AllSound());

} // namespace format_dialogs
