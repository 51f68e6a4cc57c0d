// The byte buffer and the string builder.
#include "foundation/buffers.h"

#include <cstring>

#include "platform/utf8.h"

// Builds byte runs and UTF-16 text in growable arrays, where count is the length in use and
// capacity the room behind it. The bulk appends share one order: reserve the final length, copy,
// then raise count, so a failed reserve leaves the content as it was. The byte versions report
// that failure as 0, while the text versions return nothing and show it only by an unchanged
// count. The Put functions overwrite bytes already there and never move count.
void ByteBufClear(ByteBuf* b, i32 release) { GrowArrayClearPlain(b, release); }
i32 ByteBufReserve(ByteBuf* b, i32 n) { return GrowArrayReserve(b, n); }
void ByteBufAppendByte(ByteBuf* b, u8 v) { GrowArrayAppend(b, v); }
i32 ByteBufInsertByte(ByteBuf* b, i32 offset, u8 v) { return GrowArrayInsert(b, offset, v); }
void ByteBufSetByte(ByteBuf* b, i32 offset, u8 v) { b->data[offset] = v; }
// The result passes through i8, so a byte of 0xFF comes back as -1.
i8 ByteBufRemoveByte(ByteBuf* b, i32 offset) { return i8(GrowArrayRemoveAt(b, offset)); }

void ByteBufCopy(ByteBuf* dst, const ByteBuf* src) {
    // Emptied before the reserve, so a failed copy leaves dst empty and never with a mix of old
    // and new bytes.
    dst->count = 0;
    if (!GrowArrayReserve(dst, src->count)) return;
    if (src->count > 0) memcpy(dst->data, src->data, size_t(src->count));
    dst->count = src->count;
}

i32 ByteBufEqual(const ByteBuf* a, const ByteBuf* b) {
    if (a->count != b->count) return 0;
    // Two empty buffers are equal without a look at data, which may be null when nothing was ever
    // reserved.
    return a->count == 0 || memcmp(a->data, b->data, size_t(a->count)) == 0;
}

i32 ByteBufAppendBuf(ByteBuf* dst, const ByteBuf* src) { return ByteBufAppendBytes(dst, src->data, src->count); }

i32 ByteBufAppendBytes(ByteBuf* b, const void* src, i32 n) {
    // Nothing to append counts as success; 0 is kept for a failed reserve.
    if (src == nullptr || n <= 0) return 1;
    if (!GrowArrayReserve(b, b->count + n)) return 0;
    memcpy(b->data + b->count, src, size_t(n));
    b->count += n;
    return 1;
}

i32 ByteBufAppendCStr(ByteBuf* b, const char* text) {
    if (text == nullptr) return 1;
    // The terminating zero is not copied, since strlen leaves it out.
    return ByteBufAppendBytes(b, text, i32(strlen(text)));
}

i32 ByteBufAppendU32(ByteBuf* b, u32 v) {
    // Split by shifts, so the low byte comes first on every machine: 0x12345678 is stored as 78 56
    // 34 12.
    u8 bytes[4] = {u8(v), u8(v >> 8), u8(v >> 16), u8(v >> 24)};
    return ByteBufAppendBytes(b, bytes, 4);
}

i32 ByteBufAppendU16(ByteBuf* b, u32 v) {
    u8 bytes[2] = {u8(v), u8(v >> 8)};
    return ByteBufAppendBytes(b, bytes, 2);
}

// Fills in a field whose space was appended earlier, such as a length known only later. The caller
// must keep offset + 4 within the bytes in use, as nothing is checked here.
void ByteBufPutU32(ByteBuf* b, i32 offset, u32 v) {
    u8* p = b->data + offset;
    p[0] = u8(v), p[1] = u8(v >> 8), p[2] = u8(v >> 16), p[3] = u8(v >> 24);
}

void ByteBufPutU16(ByteBuf* b, i32 offset, u32 v) {
    u8* p = b->data + offset;
    p[0] = u8(v), p[1] = u8(v >> 8);
}

void ByteBufPutBytes(ByteBuf* b, i32 offset, const void* src, i32 n) {
    if (src == nullptr || n <= 0) return;
    memcpy(b->data + offset, src, size_t(n));
}

void StrBufClear(StrBuf* s, i32 release) { GrowArrayClearPlain(s, release); }
i32 StrBufReserve(StrBuf* s, i32 n) { return GrowArrayReserve(s, n); }

i32 StrBufAppendChar(StrBuf* s, char16_t c) {
    // The count before the append is the position the new unit takes. StrBufInsertChar differs: it
    // returns the count afterwards.
    i32 index = s->count;
    GrowArrayAppend(s, c);
    return index;
}

i32 StrBufInsertChar(StrBuf* s, i32 index, char16_t c) {
    GrowArrayInsert(s, index, c);
    return s->count;
}

char16_t StrBufRemoveChar(StrBuf* s, i32 index) { return GrowArrayRemoveAt(s, index); }
char16_t StrBufPopChar(StrBuf* s) { return GrowArrayPop(s); }

char16_t* StrBufCStr(StrBuf* s) {
    if (!GrowArrayReserve(s, s->count + 1)) {
        // Without room for the terminator the text is cut by one unit, so
        // that callers still receive a terminated string.
        if (s->capacity == 0) {
            static char16_t empty[1] = {0};
            return empty;
        }
        s->count = s->capacity - 1;
    }
    s->data[s->count] = 0;
    return s->data;
}

void StrBufAppendN(StrBuf* s, const char16_t* text, i32 n) {
    if (text == nullptr || n <= 0) return;
    if (!GrowArrayReserve(s, s->count + n)) return;
    memcpy(s->data + s->count, text, size_t(n) * sizeof(char16_t));
    s->count += n;
}

void StrBufAppend(StrBuf* s, const char16_t* text) {
    if (text == nullptr) return;
    i32 n = 0;
    while (text[n] != 0) ++n;
    StrBufAppendN(s, text, n);
}

void StrBufInsert(StrBuf* s, i32 index, const char16_t* text) {
    if (text == nullptr) return;
    i32 n = 0;
    while (text[n] != 0) ++n;
    if (n == 0 || !GrowArrayReserve(s, s->count + n)) return;
    // The tail moves first, and with memmove because the ranges can overlap. Inserting "bc" at 1
    // in "ad" shifts the "d" to 3 and leaves 1 and 2 free. The index must lie in 0..count, or the
    // tail length goes negative.
    memmove(s->data + index + n, s->data + index, size_t(s->count - index) * sizeof(char16_t));
    memcpy(s->data + index, text, size_t(n) * sizeof(char16_t));
    s->count += n;
}

void StrBufAppendInt(StrBuf* s, i32 v) {
    char16_t digits[12];
    i32 n = 0;
    // Negated as unsigned, because -2147483648 has no positive i32. Its eleven units, sign
    // included, fit in digits.
    u32 m = v < 0 ? 0u - u32(v) : u32(v);
    // Digits come out lowest first and are copied back from the end: -305 is gathered as 5, 0, 3,
    // - and appended in reverse. The loop runs once even for 0, which gives "0".
    do {
        digits[n++] = char16_t(u'0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (v < 0) digits[n++] = u'-';
    if (!GrowArrayReserve(s, s->count + n)) return;
    while (n > 0) s->data[s->count++] = digits[--n];
}

void StrBufTruncate(StrBuf* s, i32 n) { GrowArrayTruncate(s, n); }

// Percent-encodes one code point's UTF-8 bytes; A-Z a-z 0-9 - . _ ~ stand
// as they are.
static void AppendUrlCodePoint(StrBuf* s, u32 cp) {
    bool unreserved = (cp >= u'A' && cp <= u'Z') || (cp >= u'a' && cp <= u'z') || (cp >= u'0' && cp <= u'9') ||
                      cp == u'-' || cp == u'.' || cp == u'_' || cp == u'~';
    if (unreserved) {
        StrBufAppendChar(s, char16_t(cp));
        return;
    }
    u8 bytes[4];
    i32 n = Utf8EncodeOne(cp, bytes);
    static const char16_t hex[] = u"0123456789ABCDEF";
    // One %XX group per byte, high half first: U+00E9 has the UTF-8 bytes C3 A9 and becomes
    // "%C3%A9".
    for (i32 i = 0; i < n; ++i) {
        char16_t esc[4] = {u'%', hex[bytes[i] >> 4], hex[bytes[i] & 15], 0};
        StrBufAppend(s, esc);
    }
}

// Takes a single unit, so it suits only characters that are not surrogate pairs; StrBufAppendUrl
// joins the pairs first.
void StrBufAppendUrlChar(StrBuf* s, char16_t c) { AppendUrlCodePoint(s, c); }

// A surrogate pair is one character: its four UTF-8 bytes are encoded
// together, never the two halves apart.
void StrBufAppendUrl(StrBuf* s, const char16_t* text) {
    if (text == nullptr) return;
    size_t n = 0;
    while (text[n] != 0) ++n;
    size_t i = 0;
    while (i < n) AppendUrlCodePoint(s, Utf16NextCodePoint(text, n, &i));
}

void StrBufAppendAscii(StrBuf* s, const char* text) {
    if (text == nullptr) return;
    i32 n = i32(strlen(text));
    if (!GrowArrayReserve(s, s->count + n)) return;
    // The step through u8 stops a signed char from extending its sign: byte 0xE9 becomes unit
    // 0x00E9, not 0xFFE9.
    for (i32 i = 0; i < n; ++i) s->data[s->count++] = char16_t(u8(text[i]));
}
