// Binary file wrappers and little-endian accessors.  Values are assembled
// byte by byte, so the layout on disk is little-endian whatever the host.
#include "foundation/binfile.h"

#include <cstring>

HANDLE FileOpenRead(LPCWSTR path) {
    return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE FileOpenReadWrite(LPCWSTR path) {
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE FileCreate(LPCWSTR path) {
    HANDLE h = FileOpenReadWrite(path);
    if (h == INVALID_HANDLE_VALUE) return h;
    FileTruncate(h, 0);
    return h;
}

void FileClose(HANDLE h) {
    if (h != INVALID_HANDLE_VALUE && h != nullptr) CloseHandle(h);
}

u32 FileRead(HANDLE h, void* buffer, u32 n) {
    DWORD got = 0;
    if (n == 0) return 0;
    ReadFile(h, buffer, n, &got, nullptr);
    return got;
}

u32 FileWrite(HANDLE h, const void* buffer, u32 n) {
    DWORD put = 0;
    if (n == 0) return 0;
    WriteFile(h, buffer, n, &put, nullptr);
    return put;
}

// Reads exactly n bytes (n <= 8); missing bytes read as 0.  Returns the
// number of bytes that were there.
static u32 ReadLE(HANDLE h, u8* bytes, u32 n) {
    memset(bytes, 0, 8);
    return FileRead(h, bytes, n);
}

i32 FileReadU8(HANDLE h) {
    u8 b[8];
    return ReadLE(h, b, 1) == 1 ? b[0] : -1;
}

void FileWriteU8(HANDLE h, u32 v) {
    u8 b = u8(v);
    FileWrite(h, &b, 1);
}

i32 FileReadU16(HANDLE h) {
    u8 b[8];
    return ReadLE(h, b, 2) == 2 ? i32(BufGetU16(b, 0)) : -1;
}

i32 FileReadI16(HANDLE h) {
    u8 b[8];
    ReadLE(h, b, 2);
    return BufGetI16(b, 0);
}

void FileWriteU16(HANDLE h, u32 v) {
    u8 b[2] = {u8(v), u8(v >> 8)};
    FileWrite(h, b, 2);
}

u32 FileReadU32(HANDLE h) {
    u8 b[8];
    ReadLE(h, b, 4);
    return BufGetU32(b, 0);
}

u32 FileRead4Bytes(HANDLE h) { return FileReadU32(h); }

void FileWriteU32(HANDLE h, u32 v) {
    u8 b[4];
    BufPutU32(b, 0, v);
    FileWrite(h, b, 4);
}

void FileWrite4Bytes(HANDLE h, u32 v) { FileWriteU32(h, v); }

void FileReadU32Array(HANDLE h, u32* array, i32 start, i32 n) {
    for (i32 i = 0; i < n; ++i) array[start + i] = FileReadU32(h);
}

u64 FileReadU64(HANDLE h) {
    u8 b[8];
    ReadLE(h, b, 8);
    return BufGetU64(b, 0);
}

double FileReadDouble(HANDLE h) {
    u8 b[8];
    ReadLE(h, b, 8);
    return BufGetDouble(b, 0);
}

void FileWriteU64(HANDLE h, u64 v) {
    u8 b[8];
    BufPutU64(b, 0, v);
    FileWrite(h, b, 8);
}

void FileWriteDouble(HANDLE h, double v) {
    u8 b[8];
    BufPutDouble(b, 0, v);
    FileWrite(h, b, 8);
}

void FileSkip(HANDLE h, i32 distance) {
    LONG high = distance < 0 ? -1 : 0;
    SetFilePointer(h, distance, &high, FILE_CURRENT);
}

void FileSeek(HANDLE h, i64 position) {
    LONG high = LONG(position >> 32);
    SetFilePointer(h, LONG(u32(position)), &high, FILE_BEGIN);
}

i64 FileTell(HANDLE h) {
    LONG high = 0;
    DWORD low = SetFilePointer(h, 0, &high, FILE_CURRENT);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS) return -1;
    return (i64(high) << 32) | i64(low);
}

i64 FileSize(HANDLE h) {
    i64 here = FileTell(h);
    LONG high = 0;
    DWORD low = SetFilePointer(h, 0, &high, FILE_END);
    i64 size = (i64(high) << 32) | i64(low);
    FileSeek(h, here);
    return size;
}

void FileTruncate(HANDLE h, i64 position) {
    FileSeek(h, position);
    SetEndOfFile(h);
}

void FileWriteZeros(HANDLE h, u32 n) {
    for (u32 i = 0; i < n / 4; ++i) FileWriteU32(h, 0);
    u32 rest = n % 4;
    if (rest >= 2) FileWriteU16(h, 0);
    if (rest % 2 == 1) FileWriteU8(h, 0);
}

void FilePatchU32(HANDLE h, i64 position, u32 v) {
    i64 here = FileTell(h);
    FileSeek(h, position);
    FileWriteU32(h, v);
    FileSeek(h, here);
}

void FilePatchU16(HANDLE h, i64 position, u32 v) {
    i64 here = FileTell(h);
    FileSeek(h, position);
    FileWriteU16(h, v);
    FileSeek(h, here);
}

void FileWriteByteBuf(HANDLE h, const ByteBuf* b) {
    if (b->count > 0) FileWrite(h, b->data, u32(b->count));
}

HANDLE BinFileCreate(LPCWSTR path) {
    return CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void BinFileClose(HANDLE h) { FileClose(h); }
void BinFileWriteByte(HANDLE h, u32 v) { FileWriteU8(h, v); }
void BinFileWriteU16(HANDLE h, u32 v) { FileWriteU16(h, v); }
void BinFileWriteU64(HANDLE h, u64 v) { FileWriteU64(h, v); }
void BinFileWriteBytes(HANDLE h, const void* data, u32 n) { FileWrite(h, data, n); }
void BinFileWriteByteBuf(HANDLE h, const ByteBuf* b) { FileWriteByteBuf(h, b); }
u32 BinFileReadBytes(HANDLE h, void* buffer, u32 n) { return FileRead(h, buffer, n); }

void BinFileWriteWideString(HANDLE h, const char16_t* text) {
    if (text == nullptr) return;
    ByteBuf b{};
    for (; *text != 0; ++text) ByteBufAppendU16(&b, *text);
    FileWriteByteBuf(h, &b);
    ByteBufClear(&b, 1);
}

double BufGetDouble(const u8* b, i64 off) {
    u64 bits = BufGetU64(b, off);
    double v;
    memcpy(&v, &bits, 8);
    return v;
}

void BufPutDouble(u8* b, i64 off, double v) {
    u64 bits;
    memcpy(&bits, &v, 8);
    BufPutU64(b, off, bits);
}

i32 BufHasPrefix(const u8* b, i64 n, const u8* signature, i64 m) {
    if (n < m) return 0;
    if (m <= 0) return 1;
    return memcmp(b, signature, size_t(m)) == 0;
}

u64 BitCopyDoubleA(u64 bits) { return bits; }
u64 BitCopyDoubleB(u64 bits) { return bits; }

ByteReader MakeByteReader(const u8* data, i64 size) { return ByteReader{data, size, 0, 0}; }

i32 ReaderHas(const ByteReader* r, i64 n) { return n >= 0 && r->size - r->pos >= n; }

// Claims n bytes: their start, or null (and the reader failed, at its end).
static const u8* Take(ByteReader* r, i64 n) {
    if (!ReaderHas(r, n)) {
        r->pos = r->size;
        r->failed = 1;
        return nullptr;
    }
    const u8* p = r->data + r->pos;
    r->pos += n;
    return p;
}

u32 ReaderU8(ByteReader* r) {
    const u8* p = Take(r, 1);
    return p ? p[0] : 0;
}

u32 ReaderU16(ByteReader* r) {
    const u8* p = Take(r, 2);
    return p ? BufGetU16(p, 0) : 0;
}

i32 ReaderI16(ByteReader* r) {
    const u8* p = Take(r, 2);
    return p ? BufGetI16(p, 0) : 0;
}

u32 ReaderU32(ByteReader* r) {
    const u8* p = Take(r, 4);
    return p ? BufGetU32(p, 0) : 0;
}

u64 ReaderU64(ByteReader* r) {
    const u8* p = Take(r, 8);
    return p ? BufGetU64(p, 0) : 0;
}

double ReaderDouble(ByteReader* r) {
    const u8* p = Take(r, 8);
    return p ? BufGetDouble(p, 0) : 0.0;
}

i32 ReaderBytes(ByteReader* r, void* out, i64 n) {
    const u8* p = Take(r, n);
    if (p == nullptr) {
        if (n > 0) memset(out, 0, size_t(n));
        return 0;
    }
    if (n > 0) memcpy(out, p, size_t(n));
    return 1;
}

i32 ReaderSkip(ByteReader* r, i64 n) { return Take(r, n) != nullptr; }
