// The input message of a data validation, shown in a framed box below the
// active cell while that cell is active.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "platform/wintypes.h"

// The box's text for the input-tip state of the active sheet: the title, a
// line break and the message (the message alone without a title); empty
// when the validation has no message.
std::u16string InputMessageText();
// Sets the width and height of the tip's box (the active sheet's input-tip
// rectangle, at 0, 0) from its text laid out in Tahoma 8 pt within 16
// digit widths at the sheet's zoom; 0 when there is nothing to show.
i32 SizeInputMessageBox();
// The tip for the cell's window rectangle in one pane: drawn with a device
// context, else its box invalidated.  Nothing unless the cell lies whole in
// the pane.  The box's window rectangle is kept in the input-tip state.
void InputMessageInPane(HDC dc, const RECT* cell, const RECT* pane);
