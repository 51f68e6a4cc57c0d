// Binary files and little-endian byte I/O.
//
// Two thin layers that every file format stands on: wrappers over the
// platform's file handles with typed little-endian reads and writes, and
// accessors that get and put little-endian values at byte offsets of a
// memory buffer.  Positions are 64-bit.  A typed read that finds fewer
// bytes than its width gives 0 for the missing bytes (FileReadU8 and
// FileReadU16 say -1); ByteReader is the bounded cursor for parsing a
// buffer read from outside, which never reads past its end.
#pragma once

#include "foundation/buffers.h"
#include "platform/file.h"

HANDLE FileOpenRead(LPCWSTR path);
HANDLE FileOpenReadWrite(LPCWSTR path);
HANDLE FileCreate(LPCWSTR path);
void FileClose(HANDLE h);
u32 FileRead(HANDLE h, void* buffer, u32 n);
u32 FileWrite(HANDLE h, const void* buffer, u32 n);
i32 FileReadU8(HANDLE h);
void FileWriteU8(HANDLE h, u32 v);
i32 FileReadU16(HANDLE h);
i32 FileReadI16(HANDLE h);
void FileWriteU16(HANDLE h, u32 v);
u32 FileReadU32(HANDLE h);
u32 FileRead4Bytes(HANDLE h);
void FileWriteU32(HANDLE h, u32 v);
void FileWrite4Bytes(HANDLE h, u32 v);
void FileReadU32Array(HANDLE h, u32* array, i32 start, i32 n);
u64 FileReadU64(HANDLE h);
double FileReadDouble(HANDLE h);
void FileWriteU64(HANDLE h, u64 v);
void FileWriteDouble(HANDLE h, double v);
void FileSkip(HANDLE h, i32 distance);
void FileSeek(HANDLE h, i64 position);
i64 FileTell(HANDLE h);
i64 FileSize(HANDLE h);
void FileTruncate(HANDLE h, i64 position);
void FileWriteZeros(HANDLE h, u32 n);
void FilePatchU32(HANDLE h, i64 position, u32 v);
void FilePatchU16(HANDLE h, i64 position, u32 v);
void FileWriteByteBuf(HANDLE h, const ByteBuf* b);

// The write-only set of the Pocket-workbook and macro-project writers.
HANDLE BinFileCreate(LPCWSTR path);
void BinFileClose(HANDLE h);
void BinFileWriteByte(HANDLE h, u32 v);
void BinFileWriteU16(HANDLE h, u32 v);
void BinFileWriteU64(HANDLE h, u64 v);
void BinFileWriteBytes(HANDLE h, const void* data, u32 n);
void BinFileWriteByteBuf(HANDLE h, const ByteBuf* b);
void BinFileWriteWideString(HANDLE h, const char16_t* text);
u32 BinFileReadBytes(HANDLE h, void* buffer, u32 n);

// Buffer accessors: no bounds checks (the caller has checked the length).
inline u32 BufGetU8(const u8* b, i64 off) { return b[off]; }
inline i32 BufGetI8(const u8* b, i64 off) { return i8(b[off]); }
inline void BufPutU8(u8* b, i64 off, u32 v) { b[off] = u8(v); }
inline u32 BufGetU16(const u8* b, i64 off) { return u32(b[off]) | (u32(b[off + 1]) << 8); }
inline i32 BufGetI16(const u8* b, i64 off) {
    u32 v = BufGetU16(b, off);
    return v >= 32768 ? i32(v) - 65536 : i32(v);
}
inline u32 BufGetU32(const u8* b, i64 off) {
    return u32(b[off]) | (u32(b[off + 1]) << 8) | (u32(b[off + 2]) << 16) | (u32(b[off + 3]) << 24);
}
inline void BufPutU32(u8* b, i64 off, u32 v) {
    b[off] = u8(v), b[off + 1] = u8(v >> 8), b[off + 2] = u8(v >> 16), b[off + 3] = u8(v >> 24);
}
inline void BufPut4Bytes(u8* b, i64 off, u32 v) { BufPutU32(b, off, v); }
inline u64 BufGetU64(const u8* b, i64 off) { return u64(BufGetU32(b, off)) | (u64(BufGetU32(b, off + 4)) << 32); }
inline void BufPutU64(u8* b, i64 off, u64 v) {
    BufPutU32(b, off, u32(v));
    BufPutU32(b, off + 4, u32(v >> 32));
}
double BufGetDouble(const u8* b, i64 off);
void BufPutDouble(u8* b, i64 off, double v);
i32 BufHasPrefix(const u8* b, i64 n, const u8* signature, i64 m);
u64 BitCopyDoubleA(u64 bits);
u64 BitCopyDoubleB(u64 bits);

// A bounded reading cursor over bytes from outside.  Every read past the end
// gives 0, leaves the position at the end and sets failed, so a parser can
// read a whole record and test once.
struct ByteReader {
    const u8* data;
    i64 size;
    i64 pos;
    i32 failed;
};
ByteReader MakeByteReader(const u8* data, i64 size);
i32 ReaderHas(const ByteReader* r, i64 n);
u32 ReaderU8(ByteReader* r);
u32 ReaderU16(ByteReader* r);
i32 ReaderI16(ByteReader* r);
u32 ReaderU32(ByteReader* r);
u64 ReaderU64(ByteReader* r);
double ReaderDouble(ByteReader* r);
// Copies n bytes to out (zero-filled on failure); returns 1 or 0.
i32 ReaderBytes(ByteReader* r, void* out, i64 n);
i32 ReaderSkip(ByteReader* r, i64 n);
