// Keyboard shortcuts of the main window with Ctrl held, the commands that
// only keys reach (the date and time, the cell edit, the clear of contents,
// the font switches, the sideways page moves), and the date and time texts
// they type.
#pragma once

#include "foundation/datetimetext.h"
#include "platform/message.h"
#include "platform/wintypes.h"

struct CommandEntry;

// A macro whose shortcut key is the character: in each open workbook
// (background ones skipped) first a command macro name with that key
// (without regard to case), then a procedure of its macro project whose
// key is the letter in lower case, or with shift in upper case; the first
// found runs; 1 when one ran.
i32 RunMacroShortcutKey(char16_t character, i32 shift);
// The built-in Ctrl shortcut of the virtual key: 1 when it was consumed;
// 0 when the key goes on to the plain handling (its predicate failed, it
// has no shortcut, or its command continues with the plain handling).
i32 RunCtrlShortcut(WPARAM key, i32 shift);

// The current date (time) typed at the caret of an open edit, or a new
// entry started with it.
void InsertDateOrTime(i32 time);

void CmdInsertDate(u16 id, const CommandEntry* entry);
void CmdInsertTime(u16 id, const CommandEntry* entry);
void CmdEditCell(u16 id, const CommandEntry* entry);
void CmdEditClearContents(u16 id, const CommandEntry* entry);
void CmdFormatBold(u16 id, const CommandEntry* entry);
void CmdFormatItalic(u16 id, const CommandEntry* entry);
void CmdFormatUnderline(u16 id, const CommandEntry* entry);
void CmdScrollPageLeft(u16 id, const CommandEntry* entry);
void CmdScrollPageRight(u16 id, const CommandEntry* entry);

// The font switch of the active cell applied to the whole selection, with
// undo: 1 bold, 2 italic, 3 underline.
void ToggleFontAttribute(i32 kind);
// The Font sheet or a toggle (FontSpanBold ...) for the selected characters
// of the cell being edited.
void FormatEditedText(i32 kind);
