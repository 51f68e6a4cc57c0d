// ByteBuf and StrBuf: the growable byte buffer and the UTF-16 string
// builder, two GrowArray instances with operations of their own.
//
// A StrBuf's text is not kept zero-terminated: StrBufCStr writes the
// terminator after the last unit, inside the capacity and outside the count,
// so an append after it overwrites the terminator.  A builder local to a
// function may hand its text over by returning StrBufCStr without clearing:
// the caller then owns the block and frees it with FreeBlock.
#pragma once

#include "foundation/growarray.h"

using ByteBuf = GrowArray<u8>;
using StrBuf = GrowArray<char16_t>;

void ByteBufClear(ByteBuf* b, i32 release);
i32 ByteBufReserve(ByteBuf* b, i32 n);
void ByteBufAppendByte(ByteBuf* b, u8 v);
i32 ByteBufInsertByte(ByteBuf* b, i32 offset, u8 v);
void ByteBufSetByte(ByteBuf* b, i32 offset, u8 v);
i8 ByteBufRemoveByte(ByteBuf* b, i32 offset);
void ByteBufCopy(ByteBuf* dst, const ByteBuf* src);
i32 ByteBufEqual(const ByteBuf* a, const ByteBuf* b);
i32 ByteBufAppendBuf(ByteBuf* dst, const ByteBuf* src);
i32 ByteBufAppendBytes(ByteBuf* b, const void* src, i32 n);
i32 ByteBufAppendCStr(ByteBuf* b, const char* text);
i32 ByteBufAppendU32(ByteBuf* b, u32 v);
i32 ByteBufAppendU16(ByteBuf* b, u32 v);
void ByteBufPutU32(ByteBuf* b, i32 offset, u32 v);
void ByteBufPutU16(ByteBuf* b, i32 offset, u32 v);
void ByteBufPutBytes(ByteBuf* b, i32 offset, const void* src, i32 n);

void StrBufClear(StrBuf* s, i32 release);
i32 StrBufReserve(StrBuf* s, i32 n);
i32 StrBufAppendChar(StrBuf* s, char16_t c);
i32 StrBufInsertChar(StrBuf* s, i32 index, char16_t c);
char16_t StrBufRemoveChar(StrBuf* s, i32 index);
char16_t StrBufPopChar(StrBuf* s);
char16_t* StrBufCStr(StrBuf* s);
void StrBufAppend(StrBuf* s, const char16_t* text);
// Appends n units of text (no terminator needed); not in the device's set,
// but what every caller holding a length wants.
void StrBufAppendN(StrBuf* s, const char16_t* text, i32 n);
void StrBufInsert(StrBuf* s, i32 index, const char16_t* text);
void StrBufAppendInt(StrBuf* s, i32 v);
void StrBufTruncate(StrBuf* s, i32 n);
void StrBufAppendUrlChar(StrBuf* s, char16_t c);
void StrBufAppendUrl(StrBuf* s, const char16_t* text);
// Appends an ASCII text, one unit per byte.
void StrBufAppendAscii(StrBuf* s, const char* text);
