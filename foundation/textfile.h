// TextFile: the program's character stream over a file.
//
// Reads UTF-16 characters from a file in the ANSI code page, in UTF-8 or in
// UTF-16 of either byte order (the reader of a file with a byte-order mark),
// folding the three line-end conventions (CR, LF, CR LF) into one CR, and
// writes UTF-16 text out in either encoding, never with a byte-order mark.
// UTF-8 is decoded and encoded by whole characters: a character outside the
// Basic Multilingual Plane is one four-byte sequence on disk and a surrogate
// pair in the program; an invalid byte becomes U+FFFD by itself and the byte
// after it is read again.
//
// Writes go straight to the file.  Reads go through a small read-ahead
// buffer of the stream; Tell, Seek, Truncate and every write see the
// logical position, so the buffer is invisible to callers.
#pragma once

#include "foundation/growarray.h"
#include "platform/handle.h"

constexpr i32 kTextFileReadAhead = 4096;

struct TextFile {
    char16_t* name;  // the path it was opened with, when kept
    HANDLE handle;   // INVALID_HANDLE_VALUE when closed
    i32 access;      // 1 read and write, 2 read only, 3 create or write; 0 closed
    u32 codePage;    // the ANSI code page when opened; 0 closed
    u32 utf8;        // nonzero: the text is UTF-8
    u32 utf16;       // 1 the text is UTF-16 little-endian, 2 big-endian; 0 neither
    i32 pendingUnit; // the low surrogate of a pair whose high half was returned, or -1
    i64 bufStart;    // file position of buf[0]
    i32 bufLen;      // bytes in buf
    i32 bufPos;      // next byte of buf to read
    u8* buf;         // read-ahead block, kTextFileReadAhead bytes, taken on first read
};

TextFile* NewTextFile();
void InitTextFile(TextFile* f);
void CloseTextFile(TextFile* f);
void FreeTextFile(TextFile** f);
void ClearTextFile(TextFile* f);

TextFile* TextFileOpenRead(const char16_t* path);
TextFile* TextFileCreate(const char16_t* path);
TextFile* TextFileCreateEmpty(const char16_t* path);
TextFile* TextFileOpenAppend(const char16_t* path);
void TextFileTruncate(TextFile* f, i64 position);
void TextFileSeek(TextFile* f, i64 position);
i64 TextFileTell(TextFile* f);
// The next character with line ends folded to CR, or -1 at the end.
i32 TextFileReadChar(TextFile* f);
// The next UTF-16 unit without folding, or -1 at the end.
i32 TextFileDecodeChar(TextFile* f);
i32 TextFileWriteString(TextFile* f, const char16_t* text);
i32 TextFileWriteCodePage(TextFile* f, const char16_t* text);
i32 TextFileWriteUtf8(TextFile* f, const char16_t* text);
i32 TextFileWriteChar(TextFile* f, char16_t unit);
i32 TextFileWriteAscii(TextFile* f, const char* text);

// The streams of the XLM file functions; a closed slot is null and reused.
GM_ARRAY_OF_RECORDS(TextFileArray, TextFile)
extern TextFileArray TextFiles;
