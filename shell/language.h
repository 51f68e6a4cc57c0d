// The interface language: the stored setting when there is one, else the
// language of the user default locale.
#pragma once

#include "platform/wintypes.h"

constexpr i32 kLanguageCount = 25;
// The stored value of each language index.
extern const u16 LanguageIdTable[kLanguageCount];

// The language index for a stored value; -1 means none is stored.
i32 ResolveUiLanguage(i32 value);
// The language index of a locale's abbreviated language name ("ENU",
// "JPN", ...); 0 (English) when no table knows it.
i32 LanguageOfLocaleCode(const char16_t* code);
