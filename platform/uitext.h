// The texts of the platform's own dialogs and notices (the file dialogs,
// the print dialog, the out-of-memory notice) in the interface language.
// The program installs a translator at start-up; without one every text
// stays as written, in English.  A translator answers null for a text it
// does not know, which then stays as written too.
#pragma once

using PlatformTextTranslator = const char16_t* (*)(const char16_t* english);

void PlatformSetTextTranslator(PlatformTextTranslator translator);
// The text in the interface language; english itself when untranslated.
const char16_t* PlatformText(const char16_t* english);
