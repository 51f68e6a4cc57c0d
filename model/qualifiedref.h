// Qualified references and the small text helpers shared by the lexer, the
// name dialogs, the file readers and writers and the macro runner.
//
// ParseQualifiedReference turns reference text with optional workbook and
// sheet qualifiers into an area and an extern-sheet index, registering
// external workbooks and sheets in the referring workbook as it goes (so a
// later token can carry the index).  The converters return shared buffers
// that the next call of the same routine overwrites.  The column and row
// texts are in model/refchars.h, included here for the callers.
#pragma once

#include "foundation/area.h"
#include "foundation/buffers.h"
#include "model/refchars.h"
#include "model/refrecords.h"

// Returns the index after the reference, or -1.  externSheet receives -1 for
// a reference on the formula's own sheet; with a null externSheet only the
// syntax is checked and nothing is registered.  options.book is the
// referring workbook.
i32 ParseQualifiedReference(const char16_t* text, i32 start, i32 end, const RefReadOptions& options, i32* externSheet,
                            ParsedReference* found);

// The key under which another workbook is kept among the extern books:
// U+0001, the folder with its backslashes as U+0003, then the book name.
void BuildExternBookKey(char16_t* key, i32 size, const char16_t* path, const char16_t* bookName);
// The index of the kind-0 extern book with that key (ignoring case),
// appended when missing; -1 when memory runs out.
i32 FindOrAddExternBookByKey(i32 book, const char16_t* key);

struct CellValue;
// The value of the stored cell at the position, calculated first when
// needed; empty when no cell is stored there.
void GetCellValue(i32 book, i32 sheet, i32 row, i32 column, CellValue* value);

i32 LooksLikeCellReference(const char16_t* text, i32 length);
i32 IsSheetNameQuoteChar(char16_t c);

// Code-page conversions with the workbook's text code page (the system code
// page for book -1).
const char16_t* AnsiToWide(i32 book, const char* bytes);
const char* WideToAnsi(i32 book, const char16_t* text);
// The same, setting *lost to 1 when a character had no place in the code
// page (and became its default character), else to 0.
const char* WideToAnsiNotingLoss(i32 book, const char16_t* text, i32* lost);
// UTF-8 at the program's boundaries: a surrogate pair is one four-byte
// sequence, an invalid byte becomes U+FFFD without swallowing the next.
const char* WideToUtf8(const char16_t* text);
const char16_t* Utf8ToWide(const char* bytes);

// For i below count: when keys[i] > threshold the u16 at token offset
// offsets[i] grows by delta (jump distances after a token changed length).
void ShiftMappedValuesAfter(ByteBuf* tokens, const i32* keys, const i32* offsets, i32 count, i32 threshold, i32 delta);
// Sort comparator of record pointers by the text in their first field.
int CompareFirstFieldText(const void* a, const void* b);
