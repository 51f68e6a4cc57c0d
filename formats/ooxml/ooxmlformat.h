// The package formats (.xlsx, .xlsm, .xltx, .xltm, .xlsb) as rows of the
// file-format registry.
#pragma once

#include "formats/registry.h"

FormatResult ReadOoxmlWorkbook(Workbook* book, const FormatInput* input);
FormatResult WriteOoxmlWorkbook(i32 book, const char16_t* path, u32 fileType);
