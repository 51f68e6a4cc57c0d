// Switching the interface language while the program runs: the menus, the
// status bar, the formula bar and every text calculated in the language
// follow at once.
#pragma once

#include "platform/wintypes.h"

// Program > Language: makes language the interface language (nothing when
// it already is) and brings every text shown in it up to date.
void SetInterfaceLanguage(i32 language);
