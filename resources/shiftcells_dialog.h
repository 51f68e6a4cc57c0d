// Dialog template 910, "Delete" and "Insert": how the cells of the
// selection close the gap or make room, four radio buttons, OK and Cancel.
// The two dialogs differ in their caption and the first two choices.
// Checked at build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

// Builds the Delete and Insert variants of one small dialog as compile-time constants. Each
// variant has its own item array, and its template refers to that array with a count taken by
// sizeof, so adding a row needs no second edit. Both templates carry the same dialog id and the
// same control ids, so code that handles the dialog cannot tell the variants apart by id and has
// to know which template it opened. Choice n has the id 910 + n, from 911 to 914.
constexpr int kShiftCellsDialog = 910;
// The radio buttons of choices 1-4.
constexpr int kShiftCellsFirstChoice = 911;

namespace shiftcells_dialog {

// WS_GROUP is left out here and added only to the first button of each array. The group then runs
// up to OK, the next item with WS_GROUP, so the arrow keys stay among the four choices and
// checking one clears the other three.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE;

// Array order is both the tab order and the order of the choices, so a row moved here must keep
// its id in step.
inline constexpr DlgItemTemplate kDeleteItems[] = {
    {u"BUTTON", kShiftCellsFirstChoice, kRadio | WS_GROUP, 0, 8, 6, 110, 10, u"Shift cells &left"},
    {u"BUTTON", kShiftCellsFirstChoice + 1, kRadio, 0, 8, 18, 110, 10, u"Shift cells &up"},
    {u"BUTTON", kShiftCellsFirstChoice + 2, kRadio, 0, 8, 30, 110, 10, u"Entire &row"},
    {u"BUTTON", kShiftCellsFirstChoice + 3, kRadio, 0, 8, 42, 110, 10, u"Entire &column"},
    {u"BUTTON", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 16, 58, 44, 14, u"OK"},
    {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 66, 58, 44, 14, u"Cancel"},
};

// The access key of the first choice is the i of "right", because r already belongs to "Entire
// row".
inline constexpr DlgItemTemplate kInsertItems[] = {
    {u"BUTTON", kShiftCellsFirstChoice, kRadio | WS_GROUP, 0, 8, 6, 110, 10, u"Shift cells r&ight"},
    {u"BUTTON", kShiftCellsFirstChoice + 1, kRadio, 0, 8, 18, 110, 10, u"Shift cells &down"},
    {u"BUTTON", kShiftCellsFirstChoice + 2, kRadio, 0, 8, 30, 110, 10, u"Entire &row"},
    {u"BUTTON", kShiftCellsFirstChoice + 3, kRadio, 0, 8, 42, 110, 10, u"Entire &column"},
    {u"BUTTON", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 16, 58, 44, 14, u"OK"},
    {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 66, 58, 44, 14, u"Cancel"},
};

// DS_SETFONT goes with the typeface and size given in each template. DS_CENTER places the window,
// so the zero position there does not matter.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;

// The size follows from the items: the buttons end at 8 + 110 = 118, leaving 8 units of the 126,
// and OK ends at 58 + 14 = 72, leaving 6 of the 78.
inline constexpr DlgTemplate kDeleteTemplate = {kShiftCellsDialog,
                                                kStyle,
                                                0,
                                                0,
                                                0,
                                                126,
                                                78,
                                                u"Delete",
                                                u"Tahoma",
                                                8,
                                                kDeleteItems,
                                                int(sizeof(kDeleteItems) / sizeof(kDeleteItems[0]))};
inline constexpr DlgTemplate kInsertTemplate = {kShiftCellsDialog,
                                                kStyle,
                                                0,
                                                0,
                                                0,
                                                126,
                                                78,
                                                u"Insert",
                                                u"Tahoma",
                                                8,
                                                kInsertItems,
                                                int(sizeof(kInsertItems) / sizeof(kInsertItems[0]))};
// The null list and zero count stand for no custom window classes, as both arrays use only BUTTON.
static_assert(DlgTemplateCheck(kDeleteTemplate, nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kInsertTemplate, nullptr, 0) == kTemplateSound);

} // namespace shiftcells_dialog
