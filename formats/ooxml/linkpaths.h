// The paths of linked workbooks as packages name them.  A link part's
// relationship Target is a URI: relative to the folder of the package
// ("sub/other.xlsx", "../other.xlsx"), rooted ("/data/other.xlsx") or a
// file URI ("file:///C:/data/other.xlsx"), its characters percent-encoded;
// some writers put a device path there as it stands ("C:\data\a.xlsx").
// The program keeps a book's path in device form (backslashes; a bare file
// name lies in the folder of the referring workbook's file), so the read
// turns the URI into that form, a relative one resolved against the
// package's folder, and the save turns the path back into a URI relative
// to the saved file where both share a root.
#pragma once

#include "foundation/buffers.h"

// The device path of the book a link Target of the package at packagePath
// names, appended to out.  A Target of a scheme other than "file" (a web
// address) is copied as it stands.
void LinkTargetToPath(const char16_t* target, const char16_t* packagePath, StrBuf* out);
// The Target that names the book at path (device form, relative or
// absolute) from a package saved at savedPath, appended to out.
void PathToLinkTarget(const char16_t* path, const char16_t* savedPath, StrBuf* out);
