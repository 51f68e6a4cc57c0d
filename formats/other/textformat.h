// The text formats (tab-delimited text, CSV, CSV UTF-8) as rows of the
// file-format registry: the reader prepares the text file for the delimited
// reader, the writer is the delimited writer.
#pragma once

#include "formats/registry.h"

// Names the first sheet after the file, reads with the forced separator, else
// the list separator for CSV and a tab for text; a CSV file found to be UTF-8
// gets the CSV UTF-8 type.
FormatResult ReadTextWorkbook(Workbook* book, const FormatInput* input);
// The same with another delimited reader in place of ReadDelimitedText (the
// tests watch the separator and the encoding it is given).
struct TextFile;
using DelimitedTextReader = i32 (*)(TextFile* file, char16_t separator);
FormatResult ReadTextWorkbookWith(Workbook* book, const FormatInput* input, DelimitedTextReader read);
FormatResult WriteTextWorkbook(i32 book, const char16_t* path, u32 fileType);
