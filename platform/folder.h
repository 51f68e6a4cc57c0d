// Special folders and the temporary folder.
//
// The documents folder is the user's XDG documents folder and the templates
// folder the user's XDG templates folder (read from user-dirs.dirs, else
// "Documents" and "Templates" in the home folder), both as device paths.
// Tests pin them.  Temporary files are made with mkstemp in the temporary
// folder ($TMPDIR, else /tmp), or in "\Temp" when that folder lies outside
// the device root.
#pragma once

#include <string>

#include "platform/wintypes.h"

constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_TEMPLATES = 21;

// The shell's item list of a folder: here simply its device path.
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

// 0 (S_OK) with the folder's item list, which the caller frees with
// ILFree; a non-zero error for an unknown folder.
LONG SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list);
// Copies the item list's path (at most 260 units with the terminator).
BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPWSTR path);
void ILFree(LPITEMIDLIST list);

// Pins a special folder to a host folder (null returns to the default).
void PlatformSetSpecialFolder(int folder, const char* hostFolder);
// The host path of a special folder, or "" when unknown.
std::string PlatformSpecialFolderHost(int folder);

// The host temporary folder for the program's temporary files.
std::string PlatformTempFolder();
// Creates a new empty temporary file with the given prefix (mkstemp, mode
// 0600) and writes its device path into path (capacity units).  Returns 1,
// or 0 when no file could be made or the path does not fit.
int PlatformCreateTempFile(const char* prefix, LPWSTR path, size_t capacity);
