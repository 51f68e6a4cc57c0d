// Message boxes in the interface language: the program's messages are
// written in English, and the one place that shows them looks each up in
// the table of translated messages.
#pragma once

#include <string>

#include "platform/wintypes.h"

// The text in the language: a message the table knows comes back in that
// language, with the names and paths it carries put in the translation's
// places; any other text, and every text in English, comes back as it is.
std::u16string LocaliseMessage(const char16_t* text, i32 language);
// The translation of a message without holes, as the table holds it (the
// English text when there is none): nothing is allocated, so that the
// out-of-memory messages can use it.
const char16_t* LocaliseFixedMessage(const char16_t* text, i32 language) noexcept;

// The text of the platform's own dialogs and notices in the current
// language (the translator platform/uitext.h takes); null for a text the
// table does not know.
const char16_t* LocalisePlatformText(const char16_t* english);

// A message box over the owner with the text in the current language.
i32 ShowProgramMessage(HWND owner, const char16_t* text, const char16_t* caption, u32 flags);
