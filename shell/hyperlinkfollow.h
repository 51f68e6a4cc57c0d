// Following a hyperlink: a place in the workbook is selected, a workbook
// file is opened through the open flow, and a web or mail address is handed
// to the desktop. The sheet's follow-hyperlink events are raised after a
// link was followed.
#pragma once

#include "platform/wintypes.h"

// Selects the reference of a location text ("Sheet2!B3", "=C4") in the
// current workbook, activating its sheet; 0 after "Invalid location" when
// it names nothing there. An empty text does nothing (1).
i32 GoToLocationText(const char16_t* text);
// Follows a target and a location (either may be null or empty); 1 when
// it was followed, 0 when it was refused with a message.
i32 FollowHyperlink(const char16_t* target, const char16_t* location);
// Follows the last hyperlink of the sheet whose area holds the cell; 0 when
// the cell has none.
i32 FollowHyperlinkAt(i32 book, i32 sheet, i32 row, i32 col);
