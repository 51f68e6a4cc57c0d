// The Create Names dialog (template 1390): the four sides whose labels
// name the cells; and the Paste Name dialog (template 1360): the names the
// active sheet sees, to paste one into the formula bar or to write the list
// of them at the selection.
#pragma once

#include <string>

#include "platform/wintypes.h"

struct Workbook;

// top, left, bottom, right: 1 checked.
i32 ShowCreateNamesDialog(HWND owner, i32 sides[4]);

struct PasteNameChoice {
    i32 editing;         // a cell entry is under way: Paste List is off
    i32 pasteList;       // out: Paste List was pressed
    std::u16string name; // out: the chosen name as shown
};
// 1 on OK with a name or on Paste List, 0 otherwise.
i32 ShowPasteNameDialog(HWND owner, PasteNameChoice* choice);

// Whether name i of the book is seen from the active sheet: shown, defined,
// and not hidden by a name of the same text the sheet has of its own.
bool NameSeenFromActiveSheet(const Workbook* b, i32 i);
