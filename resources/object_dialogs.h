// Dialog templates of the Format Object sheet: the Text and Control pages,
// Colors and Lines, Macro and Properties.  Laid out like the other
// formatting pages for a 240-pixel-wide portrait screen; the larger
// variant (id + 1) has the same controls on a wider page.  Checked at
// build time.
#pragma once

#include "resources/format_dialogs.h"

namespace object_dialogs {

using namespace format_dialogs;

// Builds eighteen page templates from eight tables of controls: Page takes each table once at
// kStandardWidth under an even id and once at kLargeWidth under the next id. kTextItems goes in
// twice, for 970 and 971 and again for 1070 and 1071, so a change to it reaches four templates,
// and its control ids do not tell which page is open. AllSound then walks the finished array while
// compiling. The style here is for the multi-line text box, where ES_WANTRETURN makes Enter start
// a new line instead of pressing the default button.
constexpr DWORD kTextEdit =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kShown;

// Window classes the tables use besides the system's own; the check is given this list. AllSound
// passes its length as a plain 2, so a third class needs that number changed too.
inline constexpr const char16_t* kObjectClasses[] = {u"ColorPicker", u"ArrowPicker"};

// clang-format off

// Text of shapes and text boxes, the Control page of buttons, labels and
// group boxes.
inline constexpr DlgItemTemplate kTextItems[] = {
    {u"STATIC", 972, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"EDIT", 973, kTextEdit, 0, 4, 13, 120, 60, nullptr},
    {u"BUTTON", 975, kPush, 0, 4, 78, 56, 12, nullptr},
    {u"BUTTON", 974, kCheck, 0, 4, 95, 120, 10, nullptr},
};
// Packed closely, since three radio buttons and two edit boxes share the page: the last box ends
// at 97 + 10 = 107. The radio buttons must stay next to each other, with kRadioFirst on the first.
inline constexpr DlgItemTemplate kCheckItems[] = {
    {u"STATIC", 982, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"EDIT", 983, kEdit, 0, 4, 11, 120, 12, nullptr},
    {u"STATIC", 984, kLabel, 0, 4, 27, 120, 8, nullptr},
    {u"BUTTON", 985, kRadioFirst, 0, 8, 36, 116, 10, nullptr},
    {u"BUTTON", 986, kRadio, 0, 8, 47, 116, 10, nullptr},
    {u"BUTTON", 987, kRadio, 0, 8, 58, 116, 10, nullptr},
    {u"STATIC", 988, kLabel, 0, 4, 72, 120, 8, nullptr},
    {u"EDIT", 989, kEdit, 0, 4, 81, 120, 12, nullptr},
    {u"BUTTON", 990, kCheck, 0, 4, 97, 120, 10, nullptr},
};
// Each label comes right before its edit box, because an access key in a static text moves the
// focus to the next control that can take it.
inline constexpr DlgItemTemplate kListItems[] = {
    {u"STATIC", 1002, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"EDIT", 1003, kEdit, 0, 4, 13, 120, 12, nullptr},
    {u"STATIC", 1004, kLabel, 0, 4, 30, 120, 8, nullptr},
    {u"EDIT", 1005, kEdit, 0, 4, 39, 120, 12, nullptr},
    {u"BUTTON", 1006, kCheck, 0, 4, 56, 120, 10, nullptr},
};
// The third pair shares a line: the label ends at 4 + 82 = 86 and the box starts at 88.
inline constexpr DlgItemTemplate kDropItems[] = {
    {u"STATIC", 1012, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"EDIT", 1013, kEdit, 0, 4, 13, 120, 12, nullptr},
    {u"STATIC", 1014, kLabel, 0, 4, 30, 120, 8, nullptr},
    {u"EDIT", 1015, kEdit, 0, 4, 39, 120, 12, nullptr},
    {u"STATIC", 1016, kLabel, 0, 4, 58, 82, 8, nullptr},
    {u"EDIT", 1017, kEdit, 0, 88, 56, 36, 12, nullptr},
    {u"BUTTON", 1018, kCheck, 0, 4, 74, 120, 10, nullptr},
};
// Five pairs at a step of 14 units. Each box starts 2 units above its label, which centres the
// 8-unit text on the 12-unit box: 4 to 12 inside 2 to 14.
inline constexpr DlgItemTemplate kScrollItems[] = {
    {u"STATIC", 1022, kLabel, 0, 4, 4, 80, 8, nullptr},
    {u"EDIT", 1023, kEdit, 0, 86, 2, 38, 12, nullptr},
    {u"STATIC", 1024, kLabel, 0, 4, 18, 80, 8, nullptr},
    {u"EDIT", 1025, kEdit, 0, 86, 16, 38, 12, nullptr},
    {u"STATIC", 1026, kLabel, 0, 4, 32, 80, 8, nullptr},
    {u"EDIT", 1027, kEdit, 0, 86, 30, 38, 12, nullptr},
    {u"STATIC", 1028, kLabel, 0, 4, 46, 80, 8, nullptr},
    {u"EDIT", 1029, kEdit, 0, 86, 44, 38, 12, nullptr},
    {u"STATIC", 1030, kLabel, 0, 4, 60, 80, 8, nullptr},
    {u"EDIT", 1031, kEdit, 0, 86, 58, 38, 12, nullptr},
    {u"STATIC", 1032, kLabel, 0, 4, 74, 120, 8, nullptr},
    {u"EDIT", 1033, kEdit, 0, 4, 83, 120, 12, nullptr},
    {u"BUTTON", 1034, kCheck, 0, 4, 98, 120, 10, nullptr},
};
// Headings stand at x = 4 and the rows under them at x = 8. The static text 1050 follows the edit
// box 1049 on the same line.
inline constexpr DlgItemTemplate kColorsItems[] = {
    {u"STATIC", 1042, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"STATIC", 1043, kLabel, 0, 8, 13, 40, 8, nullptr},
    {u"ColorPicker", 1044, kPicker, 0, 50, 11, 74, 14, nullptr},
    {u"STATIC", 1045, kLabel, 0, 4, 29, 120, 8, nullptr},
    {u"STATIC", 1046, kLabel, 0, 8, 40, 40, 8, nullptr},
    {u"ColorPicker", 1047, kPicker, 0, 50, 38, 74, 14, nullptr},
    {u"STATIC", 1048, kLabel, 0, 8, 56, 40, 8, nullptr},
    {u"EDIT", 1049, kEdit, 0, 50, 54, 40, 12, nullptr},
    {u"STATIC", 1050, kLabel, 0, 94, 56, 30, 8, nullptr},
    {u"STATIC", 1051, kLabel, 0, 4, 71, 120, 8, nullptr},
    {u"STATIC", 1052, kLabel, 0, 8, 82, 40, 8, nullptr},
    {u"ArrowPicker", 1053, kPicker, 0, 50, 80, 74, 14, nullptr},
    {u"STATIC", 1054, kLabel, 0, 8, 98, 40, 8, nullptr},
    {u"ArrowPicker", 1055, kPicker, 0, 50, 96, 74, 14, nullptr},
};
inline constexpr DlgItemTemplate kMacroItems[] = {
    {u"STATIC", 1058, kLabel, 0, 4, 4, 120, 8, nullptr},
    {u"EDIT", 1059, kEdit, 0, 4, 13, 120, 12, nullptr},
};
inline constexpr DlgItemTemplate kPropertiesItems[] = {
    {u"STATIC", 1062, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"BUTTON", 1063, kRadioFirst, 0, 4, 12, 120, 10, nullptr},
    {u"BUTTON", 1064, kRadio, 0, 4, 23, 120, 10, nullptr},
    {u"BUTTON", 1065, kRadio, 0, 4, 34, 120, 10, nullptr},
    {u"BUTTON", 1066, kCheck, 0, 4, 50, 120, 10, nullptr},
    {u"STATIC", 1067, kLabel, 0, 4, 66, 120, 8, nullptr},
    {u"EDIT", 1068, kEdit, 0, 4, 75, 120, 12, nullptr},
};

// clang-format on

inline constexpr DlgTemplate kTemplates[] = {
    Page(970, kStandardWidth, kTextItems),        Page(971, kLargeWidth, kTextItems),
    Page(980, kStandardWidth, kCheckItems),       Page(981, kLargeWidth, kCheckItems),
    Page(1000, kStandardWidth, kListItems),       Page(1001, kLargeWidth, kListItems),
    Page(1010, kStandardWidth, kDropItems),       Page(1011, kLargeWidth, kDropItems),
    Page(1020, kStandardWidth, kScrollItems),     Page(1021, kLargeWidth, kScrollItems),
    Page(1040, kStandardWidth, kColorsItems),     Page(1041, kLargeWidth, kColorsItems),
    Page(1056, kStandardWidth, kMacroItems),      Page(1057, kLargeWidth, kMacroItems),
    Page(1060, kStandardWidth, kPropertiesItems), Page(1061, kLargeWidth, kPropertiesItems),
    Page(1070, kStandardWidth, kTextItems),       Page(1071, kLargeWidth, kTextItems),
};

// A static_assert takes an expression and cannot loop, so the loop sits in a constexpr function.
constexpr bool AllSound() {
    for (const DlgTemplate& t : kTemplates)
        if (DlgTemplateCheck(t, kObjectClasses, 2) != kTemplateSound) return false;
    return true;
}
// Stops the build if a single template fails, without saying which one.
static_assert(AllSound());

} // namespace object_dialogs
