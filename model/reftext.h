// Reference text: the writers and readers of cell and area references.
//
// Writers produce A1 and R1C1 texts with "$" and relative offsets, whole
// rows and columns, sheet and sheet-span qualifiers and workbook qualifiers
// with paths; each returns its text in a shared buffer of its own that stays
// valid until that writer is called again (callers copy what they keep).
// Readers take a span [start, end) of formula text and give back an index
// after what they read, or -1 when the text is not a reference; they never
// report anything.
//
// The flags and records they take and give are in model/refrecords.h.
#pragma once

#include "foundation/buffers.h"
#include "model/refrecords.h"

const char16_t* FormatA1CellRef(i32 row, i32 column, i32 rowAbsolute, i32 columnAbsolute);
const char16_t* FormatR1C1CellRef(i32 row, i32 column, i32 rowRelative, i32 columnRelative, i32 baseRow,
                                  i32 baseColumn);
const char16_t* FormatReferenceText(i32 book, i32 sheet, const Area* area, i32 flags, i32 baseRow, i32 baseColumn);
// The qualifier of an extern-sheet index of book: [book]sheet!, 'a b'!,
// Sheet1:Sheet3!, [1]Sheet1! when numbered, the #REF! text for a deleted
// sheet, a lone "!" for the active-sheet book.
const char16_t* ExternSheetPrefix(i32 language, i32 book, i32 externSheet, const ExternPrefixOptions& options);
// 1 when a sheet, book or path text must be written in single quotes.
i32 NameNeedsQuotes(const char16_t* name);
// Appends a name that stands inside single quotes: its apostrophes twice,
// as the readers expect them.
void AppendWithinQuotes(StrBuf* s, const char16_t* name);

// Reads the qualifier before a reference: the index after its "!", start
// when there is none, -1 when it starts like one but is not valid.  The
// qualifier is cleared first.
i32 ParseReferenceQualifier(const char16_t* text, i32 start, i32 end, i32 book, RefQualifier* qualifier);
// Reads one cell, area, whole-row or whole-column reference at start
// (options.book is not used).
i32 ParseCellReference(const char16_t* text, i32 start, i32 end, const RefReadOptions& options,
                       ParsedReference* found);
// 0..25 for A..Z, a..z and their full-width forms; -1 otherwise.
i32 ColumnLetterValue(char16_t c);

// The part after the last backslash, or the whole text.
const char16_t* FileNamePart(const char16_t* path);
// The plain text of an encoded path (shared buffer).
const char16_t* DecodeBiffPath(const char16_t* path, i32 book);
// A relative path put into the folder of book's file, with "\.\" shortened
// (shared buffer).
const char16_t* ResolvePathAgainstWorkbook(const char16_t* path, i32 book);
// A path a macro names, read as the file dialogs read a typed name: one
// that starts with "/" (or "~/") is a host path and becomes the device path
// ("/tmp/a.xlsx" is "\tmp\a.xlsx"); in any other name "/" separates
// folders, and a relative name lies in the current folder.  With
// keepRelative (a hyperlink's address, which is relative to its workbook)
// only a host path is converted.  *path is a heap text, replaced in place;
// an empty or absolute device path stays.  0 when memory runs out.
i32 MacroPathToDevice(char16_t** path, i32 keepRelative);
i32 IsWorksheetIndex(i32 book, i32 sheet);

struct Cell;
struct CellValue;
// A deep copy of the cell's value into value (cleared first), the cell
// calculated first when its formula needs it.
void GetCalculatedCellValue(i32 book, i32 sheet, Cell* cell, CellValue* value);
