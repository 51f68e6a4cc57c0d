// The Data Validation sheet: the Settings, Input Message and Error Alert
// pages edit one rule, each page storing its controls into the rule when
// it is left.  The Settings page compiles and checks the criteria at the
// active cell and keeps the page open with its message on a fault.
#pragma once

#include <string>

#include "model/validation.h"
#include "platform/wintypes.h"

// The rule's formula as its Settings field shows it: numbers (as dates or
// times for those rules), booleans, errors, literal lists with their list
// separators, any other formula with "=".
std::u16string ValidationFormulaText(const ValidationRule* rule, const TokenArray* formula);

// 1 when closed with OK; the rule then holds what the pages stored.
INT_PTR ShowDataValidationSheet(HWND owner, ValidationRule* rule);
