// Text file streams.
#include "foundation/textfile.h"

#include <cstring>

#include "foundation/binfile.h"
#include "platform/codepage.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

// Characters are decoded on top of NextByte, which serves bytes from a read-ahead block, so the
// handle's own position usually runs ahead of the reader's. Whatever needs the true position goes
// through bufStart and bufPos, and seeking or writing drops the block first. A character that
// needs two UTF-16 units is handed out over two calls, with the second unit parked in pendingUnit.
// The encoding fields choose the decoder, UTF-16 before UTF-8 before the code page.
TextFileArray TextFiles;

// Zeroed memory is not yet a closed stream: both the closed handle and the absence of a pending
// unit have nonzero marks.
void InitTextFile(TextFile* f) {
    f->handle = INVALID_HANDLE_VALUE;
    f->pendingUnit = -1;
}

TextFile* NewTextFile() {
    TextFile* f = nullptr;
    if (!AllocZeroed(&f, sizeof(TextFile))) return nullptr;
    InitTextFile(f);
    return f;
}

void CloseTextFile(TextFile* f) {
    if (f == nullptr) return;
    // The read-ahead block and the encoding fields survive a close; ClearTextFile drops those as
    // well.
    FreeBlock(&f->name);
    if (f->handle != INVALID_HANDLE_VALUE) FileClose(f->handle);
    f->handle = INVALID_HANDLE_VALUE;
    f->access = 0;
    f->codePage = 0;
    f->pendingUnit = -1;
    f->bufLen = f->bufPos = 0;
    f->bufStart = 0;
}

void ClearTextFile(TextFile* f) {
    if (f == nullptr) return;
    CloseTextFile(f);
    FreeBlock(&f->buf);
    f->utf8 = 0;
    f->utf16 = 0;
}

void FreeTextFile(TextFile** f) {
    if (*f == nullptr) return;
    ClearTextFile(*f);
    FreeBlock(f);
}

// Wraps an open handle; closes it when the record cannot be made.
static TextFile* WrapHandle(HANDLE h, i32 access, const char16_t* keepName) {
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    TextFile* f = NewTextFile();
    if (f == nullptr || (keepName && !SetWideString(&f->name, keepName))) {
        // The record does not hold h yet, so freeing it closes nothing and h is closed exactly
        // once, on the next line.
        FreeTextFile(&f);
        FileClose(h);
        return nullptr;
    }
    f->handle = h;
    f->access = access;
    f->codePage = GetACP();
    return f;
}

TextFile* TextFileOpenRead(const char16_t* path) { return WrapHandle(FileOpenRead(path), 2, path); }

TextFile* TextFileCreate(const char16_t* path) { return WrapHandle(FileOpenReadWrite(path), 3, nullptr); }

TextFile* TextFileCreateEmpty(const char16_t* path) {
    TextFile* f = TextFileCreate(path);
    if (f) FileTruncate(f->handle, 0);
    return f;
}

TextFile* TextFileOpenAppend(const char16_t* path) {
    // OPEN_EXISTING makes this fail for a file that does not exist, and the caller then gets null.
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    TextFile* f = WrapHandle(h, 3, nullptr);
    if (f) {
        LONG high = 0;
        SetFilePointer(f->handle, 0, &high, FILE_END);
    }
    return f;
}

// Puts the file position back where the reader logically stands and drops
// the read-ahead, before anything else touches the file.
static void SyncReadAhead(TextFile* f) {
    if (f->bufLen > 0) {
        FileSeek(f->handle, f->bufStart + f->bufPos);
        f->bufLen = f->bufPos = 0;
    }
    f->pendingUnit = -1;
}

void TextFileSeek(TextFile* f, i64 position) {
    f->bufLen = f->bufPos = 0;
    // A parked low surrogate belongs to the old place and must not turn up at the new one.
    f->pendingUnit = -1;
    FileSeek(f->handle, position);
}

i64 TextFileTell(TextFile* f) {
    // With a block read from byte 4096 and 10 bytes of it used, the answer is 4106, though the
    // handle already stands at the end of the block.
    if (f->bufLen > 0) return f->bufStart + f->bufPos;
    return FileTell(f->handle);
}

void TextFileTruncate(TextFile* f, i64 position) {
    // SetEndOfFile cuts at the handle's position, so the seek has to come first.
    TextFileSeek(f, position);
    SetEndOfFile(f->handle);
}

// The next byte, or -1 at the end of the file.
static i32 NextByte(TextFile* f) {
    if (f->bufPos >= f->bufLen) {
        if (f->buf == nullptr && !AllocBlock(&f->buf, kTextFileReadAhead)) {
            // Without a read-ahead block the stream reads byte by byte.
            return FileReadU8(f->handle);
        }
        f->bufStart = FileTell(f->handle);
        f->bufLen = i32(FileRead(f->handle, f->buf, kTextFileReadAhead));
        f->bufPos = 0;
        if (f->bufLen <= 0) {
            f->bufLen = 0;
            return -1;
        }
    }
    return f->buf[f->bufPos++];
}

// Steps back over the byte just read (it starts the next character).
static void UnreadByte(TextFile* f) {
    // Valid only straight after a successful NextByte. Without a block the byte came directly from
    // the file, so the file position steps back instead.
    if (f->bufPos > 0)
        --f->bufPos;
    else
        FileSkip(f->handle, -1);
}

static bool IsContinuation(i32 c) { return c >= 0 && (c & 0xC0) == 0x80; }

static i32 DecodeUtf8(TextFile* f, i32 b) {
    i32 need;
    // min is the smallest code point that needs this many bytes. It turns away overlong forms: C0
    // 80 decodes to 0, which is below 0x80, and gives U+FFFD.
    u32 cp, min;
    if ((b & 0xE0) == 0xC0)
        need = 1, cp = u32(b & 0x1F), min = 0x80;
    else if ((b & 0xF0) == 0xE0)
        need = 2, cp = u32(b & 0x0F), min = 0x800;
    else if ((b & 0xF8) == 0xF0)
        need = 3, cp = u32(b & 0x07), min = 0x10000;
    else
        return 0xFFFD; // a stray continuation byte or an invalid lead
    for (i32 k = 0; k < need; ++k) {
        i32 c = NextByte(f);
        if (!IsContinuation(c)) {
            if (c >= 0) UnreadByte(f); // the breaking byte starts the next character
            return 0xFFFD;
        }
        cp = (cp << 6) | u32(c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    if (cp >= 0x10000) {
        // U+1F600 leaves 0xF600 here, which splits into D83D, returned now, and DE00, returned by
        // the next call.
        cp -= 0x10000;
        f->pendingUnit = i32(0xDC00 + (cp & 0x3FF));
        return i32(0xD800 + (cp >> 10));
    }
    return i32(cp);
}

static i32 DecodeCodePage(TextFile* f, i32 b) {
    char one = char(b);
    char16_t w = 0;
    // The byte stands alone only if it converts and converts back to itself. Otherwise it is taken
    // as the first half of a two-byte character and the next byte is consumed with it.
    if (MultiByteToWideChar(f->codePage, MB_ERR_INVALID_CHARS, &one, 1, &w, 1) == 1) {
        char back[4];
        i32 n = WideCharToMultiByte(f->codePage, 0, &w, 1, back, 4, nullptr, nullptr);
        if (n == 1 && u8(back[0]) == u8(b)) return w;
    }
    i32 c = NextByte(f);
    if (c < 0) return '?';
    char two[2] = {char(b), char(c)};
    w = u'?';
    MultiByteToWideChar(f->codePage, 0, two, 2, &w, 1);
    return w;
}

i32 TextFileDecodeChar(TextFile* f) {
    if (f->pendingUnit >= 0) {
        i32 u = f->pendingUnit;
        f->pendingUnit = -1;
        return u;
    }
    i32 b = NextByte(f);
    if (f->utf16 != 0 && b >= 0) {
        // Units pass as they are, surrogates included; half a unit at the
        // end is U+FFFD.
        const i32 second = NextByte(f);
        if (second < 0) return 0xFFFD;
        return f->utf16 == 1 ? b | (second << 8) : (b << 8) | second;
    }
    // The end mark -1 also passes this test, so neither decoder is ever called with it.
    if (b < 0x80) return b; // ASCII, or -1 at the end
    return f->utf8 ? DecodeUtf8(f, b) : DecodeCodePage(f, b);
}

i32 TextFileReadChar(TextFile* f) {
    i32 u = TextFileDecodeChar(f);
    if (u == '\n') return '\r';
    if (u == '\r') {
        // The position is noted before looking ahead, because the next character may take several
        // bytes. If it is not LF, seeking back also clears a surrogate that decoding it may have
        // parked. At the end of the file there is nothing to give back.
        i64 here = TextFileTell(f);
        i32 next = TextFileDecodeChar(f);
        if (next >= 0 && next != '\n') TextFileSeek(f, here);
    }
    return u;
}

static i32 WriteBytes(TextFile* f, const void* data, i32 n) {
    // Without this, bytes written after a read would land behind the read-ahead block and not
    // where the reader stands.
    SyncReadAhead(f);
    if (n > 0) FileWrite(f->handle, data, u32(n));
    return n;
}

i32 TextFileWriteCodePage(TextFile* f, const char16_t* text) {
    i32 len = text ? i32(wcslen(text)) : 0;
    if (len == 0) return 0;
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // or written.
    i32 n = WideCharToMultiByte(f->codePage, 0, text, len, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return n;
    char* bytes = nullptr;
    if (!AllocBlock(&bytes, u32(n))) return 0;
    n = WideCharToMultiByte(f->codePage, 0, text, len, bytes, n, nullptr, nullptr);
    if (n > 0) WriteBytes(f, bytes, n);
    FreeBlock(&bytes);
    return n;
}

i32 TextFileWriteUtf8(TextFile* f, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return 0;
    size_t len = wcslen(text);
    size_t i = 0;
    u8 chunk[1024];
    i32 used = 0, total = 0;
    while (i < len) {
        u32 cp = Utf16NextCodePoint(text, len, &i);
        used += Utf8EncodeOne(cp, chunk + used);
        // A code point takes up to four bytes, so the chunk is flushed once fewer than four are
        // free, that is above 1020.
        if (used > i32(sizeof chunk) - 4) {
            total += WriteBytes(f, chunk, used);
            used = 0;
        }
    }
    total += WriteBytes(f, chunk, used);
    return total;
}

i32 TextFileWriteString(TextFile* f, const char16_t* text) {
    return f->utf8 ? TextFileWriteUtf8(f, text) : TextFileWriteCodePage(f, text);
}

i32 TextFileWriteChar(TextFile* f, char16_t unit) {
    char bytes[4];
    i32 n = WideCharToMultiByte(f->codePage, 0, &unit, 1, bytes, 4, nullptr, nullptr);
    if (n <= 0) return 0;
    return WriteBytes(f, bytes, n);
}

i32 TextFileWriteAscii(TextFile* f, const char* text) {
    if (text == nullptr) return 0;
    return WriteBytes(f, text, i32(strlen(text)));
}
