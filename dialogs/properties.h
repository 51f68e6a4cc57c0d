// The Properties dialog (template 1550): the document properties of the
// current workbook.
#pragma once

#include "platform/wintypes.h"

INT_PTR PropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The button that ended it; on IDOK the properties were stored (an empty
// field clears its property) and the workbook marked changed when one
// differs.
INT_PTR ShowPropertiesDialog(HWND owner);
