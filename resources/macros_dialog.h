// Dialog templates 1490 "VBA" (the macros with Run, Options... and Close,
// the description, the modules with New, Edit... and Delete), 1510 the
// macro editor (the module's name, the caret's line and the text) and
// 1520 "Macro Options" (the shortcut letter and the description).  Every
// text is empty here.  Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

// Describes three dialogs as compile-time data. The style constants feed the item arrays, Dialog()
// wraps each array in a template with the common frame, font and width, and kTemplates collects
// the results in the order Macros, editor, Options. The assertions at the end then check each
// template while the program is being built. Coordinates are dialog units: items lie between x = 4
// and x = 124 of a width of 128, which leaves the same margin on both sides.
constexpr int kMacrosDialog = 1490, kMacroEditorDialog = 1510, kMacroOptionsDialog = 1520;
// Close has an id of its own, 1494, and so reaches the dialog as a different command from the OK
// button in the caption, which sends IDOK.
constexpr int kMcMacrosLabel = 1491, kMcMacros = 1492, kMcRun = 1493, kMcClose = 1494, kMcOptions = 1495;
// The list ids and the label ids are separate because the labels are also given their text at run
// time and have to be found by id.
constexpr int kMcDescriptionLabel = 1496, kMcDescription = 1497, kMcModulesLabel = 1498, kMcModules = 1499;
// The controls of the Macros dialog run on past 1500, from 1491 to 1502; the next template starts
// at 1510, so a new control here has 1503 to 1509 free.
constexpr int kMcNew = 1500, kMcEdit = 1501, kMcDelete = 1502;
// These ids do not follow the order of kEditorItems, where the line indicator comes before the
// text; the tab order comes from the array and not from the numbers.
constexpr int kMeName = 1511, kMeText = 1512, kMeLine = 1513;
// kMoName is the static text at the top that shows a name, while kMoKey and kMoDescription are the
// two fields the user can type in.
constexpr int kMoName = 1521, kMoKeyLabel = 1522, kMoKey = 1523, kMoDescriptionLabel = 1524, kMoDescription = 1525;

namespace macros_dialog {

// DS_SETFONT makes the face and point size given in Dialog() count; without it the dialog would
// use the system font and every dialog unit would change size with it. DS_CENTER places the
// window, which is why the template can leave its x and y at 0. The caption and WS_SYSMENU are
// needed to carry the OK and close buttons.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
// SS_NOPREFIX is left out, so "&" in a label marks its mnemonic letter. The statics that show a
// name or the caret's line add SS_NOPREFIX, so that an "&" there is drawn as it is. Labels have no
// WS_TABSTOP, as they never take the focus.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// WS_GROUP on each button ends the group of the one before, so the arrow keys do not walk from
// button to button; WS_TABSTOP lets Tab reach every one.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// LBS_NOTIFY makes the list report selection changes and double clicks to the dialog; without it
// the dialog would not learn that another entry was picked. LBS_SORT is not included: the list of
// macros adds it, while the list of modules keeps the order in which its entries are added.
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// ES_AUTOHSCROLL lets the text grow beyond the visible width; without it typing would stop at the
// right edge. The description in the Macros dialog adds ES_READONLY, so it can be selected and
// scrolled but not changed there.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// ES_WANTRETURN makes Enter start a new line in the field instead of pressing the dialog's default
// button. ES_AUTOHSCROLL is absent, so long lines wrap at the right edge, as suits a description;
// the macro editor adds it together with WS_HSCROLL, so that a line of code stays on one line and
// scrolls sideways.
constexpr DWORD kMulti =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// clang-format off
inline constexpr DlgItemTemplate kMacrosItems[] = {
    {u"STATIC", kMcMacrosLabel, kLabel, 0, 4, 2, 76, 8, nullptr},
    {u"LISTBOX", kMcMacros, kList | LBS_SORT, 0, 4, 11, 76, 36, nullptr},
    {u"BUTTON", kMcRun, kButton, 0, 83, 11, 41, 12, nullptr},
    {u"BUTTON", kMcOptions, kButton, 0, 83, 24, 41, 12, nullptr},
    {u"BUTTON", kMcClose, kButton, 0, 83, 37, 41, 12, nullptr},
    {u"STATIC", kMcDescriptionLabel, kLabel, 0, 4, 50, 120, 8, nullptr},
    {u"EDIT", kMcDescription, kEdit | ES_READONLY, 0, 4, 59, 120, 12, nullptr},
    {u"STATIC", kMcModulesLabel, kLabel, 0, 4, 74, 76, 8, nullptr},
    {u"LISTBOX", kMcModules, kList, 0, 4, 83, 76, 36, nullptr},
    {u"BUTTON", kMcNew, kButton, 0, 83, 83, 41, 12, nullptr},
    {u"BUTTON", kMcEdit, kButton, 0, 83, 96, 41, 12, nullptr},
    {u"BUTTON", kMcDelete, kButton, 0, 83, 109, 41, 12, nullptr},
};
// The name and the line indicator share the top row: the name covers x = 4 to 80 and the indicator
// x = 82 to 124. The text field starts below them at y = 12 and is 108 high, so it ends at 120 and
// leaves 4 units of the dialog's height of 124. It is the one control here with a tab stop.
inline constexpr DlgItemTemplate kEditorItems[] = {
    {u"STATIC", kMeName, kLabel | SS_NOPREFIX, 0, 4, 2, 76, 8, nullptr},
    {u"STATIC", kMeLine, kLabel | SS_NOPREFIX, 0, 82, 2, 42, 8, nullptr},
    {u"EDIT", kMeText, kMulti | WS_HSCROLL | ES_AUTOHSCROLL, 0, 4, 12, 120, 108, nullptr},
};
// Each label stands directly before its field because the mnemonic of a static text moves the
// focus to the next control that can take it; moving a label elsewhere in the array would send its
// key to another field. The shortcut field is just 20 units wide, as it is meant for one letter,
// and its label is set 2 units lower so that both texts line up. The description ends at 39 + 42 =
// 81 in a height of 85.
inline constexpr DlgItemTemplate kOptionsItems[] = {
    {u"STATIC", kMoName, kLabel | SS_NOPREFIX, 0, 4, 2, 120, 8, nullptr},
    {u"STATIC", kMoKeyLabel, kLabel, 0, 4, 16, 84, 8, nullptr},
    {u"EDIT", kMoKey, kEdit, 0, 90, 14, 20, 12, nullptr},
    {u"STATIC", kMoDescriptionLabel, kLabel, 0, 4, 30, 120, 8, nullptr},
    {u"EDIT", kMoDescription, kMulti, 0, 4, 39, 120, 42, nullptr},
};
// clang-format on

template <int N> constexpr DlgTemplate Dialog(int id, DWORD ex, i16 cy, const DlgItemTemplate (&items)[N]) {
    // N is deduced from the array passed in, so adding an item to an array needs no count changed
    // by hand. The width is fixed at 128 and the position at 0, 0; the caption is null because it
    // is set from the localised table.
    return DlgTemplate{id, kStyle, ex, 0, 0, 128, cy, nullptr, u"Tahoma", 8, items, N};
}

// The order of this array is what the indexes in the assertions below refer to. Each height leaves
// room under the lowest control: the Macros buttons end at 109 + 12 = 121 of 124, and the
// description of Macro Options at 81 of 85. WS_EX_CAPTIONOKBTN puts the OK button into the
// caption, so no item array contains one.
inline constexpr DlgTemplate kTemplates[] = {
    Dialog(kMacrosDialog, WS_EX_CAPTIONOKBTN, 124, kMacrosItems),
    Dialog(kMacroEditorDialog, WS_EX_CAPTIONOKBTN, 124, kEditorItems),
    Dialog(kMacroOptionsDialog, WS_EX_CAPTIONOKBTN, 85, kOptionsItems),
};
// The check runs in the compiler: a template that it does not find sound stops the build here and
// not when the dialog is opened. It looks at one template at a time, so a template added to the
// array needs an assertion of its own.
static_assert(DlgTemplateCheck(kTemplates[0], nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kTemplates[1], nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kTemplates[2], nullptr, 0) == kTemplateSound);

} // namespace macros_dialog
