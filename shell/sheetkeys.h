// Key actions the keyboard (shell/keyboard.h) shares with the shortcuts,
// the commands and the file flows: the formula bar's caret, hidden while
// something else holds the window, and whole rows or columns of the
// selection.
#pragma once

#include "platform/wintypes.h"

void HideEditCaret(i32 hide);
void SelectEntireRows();
void SelectEntireColumns();
