// Settings and recent files: the options and the recent-file list kept in
// a settings file beside the program when that file exists, else in the
// registry.
#pragma once

#include "platform/wintypes.h"

extern i32 DefaultSheetCount;
// The standard font and the focus-cell colour are the foundation's
// FontName, FontSize and FocusCellColour (foundation/shellservices.h).

// The settings file: the program's path with the extension "ini"; null
// when the program's path is unknown.  The caller frees it.
char16_t* IniFilePath();
i32 IniFileExists();
// The value, or a copy of the default when the key is missing.
char16_t* IniReadString(const char16_t* section, const char16_t* key, const char16_t* fallback, const char16_t* path);
// The default when the key is missing, empty or negative.
i32 IniReadInt(const char16_t* section, const char16_t* key, i32 fallback, const char16_t* path);
i32 IniWriteString(const char16_t* section, const char16_t* key, const char16_t* value, const char16_t* path);
i32 IniWriteInt(const char16_t* section, const char16_t* key, i32 value, const char16_t* path);

// The scan shared by reading and writing, over a text whose line ends are
// single '\n'.  Outcome 1 no such section; 2 the section without the key
// (insert at *a); 3 the key found, its value from *a to *b.
i32 IniLocateKey(const char16_t* text, i32 length, const char16_t* section, const char16_t* key, i32* a, i32* b);

void SetOptionDefaults();
void LoadOptions();
void SaveOptions();
void LoadRecentFiles();
void SaveRecentFiles();
char16_t* DeviceOwnerName();
char16_t* DeviceOwnerCompany();
