// Token arrays: ownership, byte access, token stepping and the checks that
// guard every token array read from a file.
#include "model/tokens.h"

#include <cstring>

// Size - 1 by base id.  tTbl (0x02) is taken as the id and a u32 row and
// column pair, the size the formula-text writer shows it with, so that a
// data-table formula from a file steps the same way everywhere.
const u8 TokenSizes[64] = {
    0,  4, 4, 0, 0, 0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, // 0x00-0x0F
    0,  0, 0, 0, 0, 0,  0, 2, 1, 3, 0, 0,  1, 1,  2, 8, // 0x10-0x1F
    14, 2, 3, 4, 6, 12, 6, 6, 6, 2, 6, 12, 6, 12, 0, 0, // 0x20-0x2F
    0,  0, 0, 0, 0, 0,  0, 0, 0, 6, 8, 14, 8, 14, 0, 0, // 0x30-0x3F
};

// Gives the data bytes after the id and subtype, so the whole token is two bytes longer: subtype 1
// has 4 data bytes and takes 6 in all, subtype 10 has 13 and takes 15. A subtype not listed counts
// as having no data, and TokenLastByte then ends the token at its subtype byte. A wrong length
// here would make a walk read data bytes as token ids.
i32 ExtendedTokenDataBytes(u8 subtype) {
    switch (subtype) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 29: return 4;
        case 10:
        case 11: return 13;
        case 25: return 12;
        default: return 0;
    }
}

// The old buffer is cleared, not overwritten, so t must already hold a zeroed or valid ByteBuf.
void InitTokenArray(TokenArray* t) {
    if (t == nullptr) return;
    t->tokenBytes = 0;
    t->extraBytes = 0;
    ByteBufClear(&t->bytes, 1);
}

// A null src leaves dst as it was. No result is returned: a caller that must know of a failure
// compares the two byte counts afterwards, as CopyTokensWhole in the undo code does.
void CopyTokenArray(TokenArray* dst, const TokenArray* src) {
    if (src == nullptr) return;
    ByteBufCopy(&dst->bytes, &src->bytes);
    if (dst->bytes.count != src->bytes.count) {
        // Out of memory: an empty formula rather than counts without bytes.
        dst->tokenBytes = 0;
        dst->extraBytes = 0;
        dst->bytes.count = 0;
        return;
    }
    dst->tokenBytes = src->tokenBytes;
    dst->extraBytes = src->extraBytes;
}

// Equal bytes are not enough: the same 5 bytes could be 5 token bytes, or 1 token byte and 4 extra
// bytes, so both counts are compared too.
i32 TokenArraysEqual(const TokenArray* a, const TokenArray* b) {
    return a->tokenBytes == b->tokenBytes && a->extraBytes == b->extraBytes && ByteBufEqual(&a->bytes, &b->bytes);
}

// The buffers change owner by plain struct copies, so nothing is allocated and the swap cannot
// fail.
void SwapTokenArrays(TokenArray* a, TokenArray* b) {
    TokenArray t = *a;
    *a = *b;
    *b = t;
}

// Fields lie at odd offsets in the stream, so they are put together byte by byte, which needs no
// alignment and does not depend on the byte order of the machine.
static u32 ReadU16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
static u32 ReadU32(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24); }

u32 TokGetU16(const ByteBuf* buf, i32 off) { return ReadU16(buf->data + off); }

// Sign-extends by hand: the bytes FE FF read as 65534 and give -2.
i32 TokGetI16(const ByteBuf* buf, i32 off) {
    i32 v = i32(ReadU16(buf->data + off));
    return v > 32767 ? v - 65536 : v;
}

u32 TokGetU32(const ByteBuf* buf, i32 off) { return ReadU32(buf->data + off); }

double TokGetDouble(const ByteBuf* buf, i32 off) {
    u64 bits = u64(ReadU32(buf->data + off)) | (u64(ReadU32(buf->data + off + 4)) << 32);
    double d;
    // Copying the bits keeps the exact double and avoids reading it through a pointer of another
    // type.
    memcpy(&d, &bits, 8);
    return d;
}

// Row and column are masked because their fields hold more than the number. A column field of
// 0xC003 is column 3 with both relative flags set; TokGetRelFlags, given the offset one byte
// further on, gives 0xC0 for it.
i32 TokGetRow(const ByteBuf* buf, i32 off) { return i32(ReadU32(buf->data + off) & TokRowField); }
i32 TokGetCol(const ByteBuf* buf, i32 off) { return i32(ReadU16(buf->data + off) & TokColumnField); }
u32 TokGetRelFlags(const ByteBuf* buf, i32 off) { return buf->data[off] & u32(TokRelFlagRow | TokRelFlagColumn); }

i32 TokAppendU16(ByteBuf* buf, u32 v) { return ByteBufAppendU16(buf, v); }
i32 TokAppendU32(ByteBuf* buf, u32 v) { return ByteBufAppendU32(buf, v); }

i32 TokAppendDouble(ByteBuf* buf, double v) {
    u64 bits;
    memcpy(&bits, &v, 8);
    // The low half goes first, the order in which TokGetDouble reads it back.
    return ByteBufAppendU32(buf, u32(bits)) && ByteBufAppendU32(buf, u32(bits >> 32));
}

i32 TokAppendZeros(ByteBuf* buf, i32 n) {
    if (!ByteBufReserve(buf, buf->count + n)) return 0;
    memset(buf->data + buf->count, 0, size_t(n));
    buf->count += n;
    return 1;
}

static i32 IsQuoteChar(char16_t c) { return c == 0x22 || c == 0x201D; }

// The count is not known until doubled quotes are folded, so a zero count is written first and
// patched at the end. On a failed append the buffer count goes back to head, which takes the
// partial token away again.
i32 TokAppendString(ByteBuf* buf, const char16_t* text, i32 start, i32 end) {
    i32 head = buf->count;
    ByteBufAppendByte(buf, tStr);
    if (!ByteBufAppendU16(buf, 0)) {
        buf->count = head;
        return 0;
    }
    u32 n = 0;
    for (i32 i = start; i < end; ++i) {
        if (!ByteBufAppendU16(buf, text[i])) {
            buf->count = head;
            return 0;
        }
        ++n;
        // A doubled quote stands for one.
        if (IsQuoteChar(text[i]) && i + 1 < end && IsQuoteChar(text[i + 1])) ++i;
    }
    // The count is in stored units, after folding: a""b has four characters and gives 3.
    ByteBufPutU16(buf, head + 1, n);
    return 1;
}

void TokPutByte(ByteBuf* buf, i32 off, u32 v) { buf->data[off] = u8(v); }
void TokPutU16(ByteBuf* buf, i32 off, u32 v) { ByteBufPutU16(buf, off, v); }
void TokPutU32(ByteBuf* buf, i32 off, u32 v) { ByteBufPutU32(buf, off, v); }
i32 TokInsertByte(ByteBuf* buf, i32 off, u32 v) { return ByteBufInsertByte(buf, off, u8(v)); }

i32 TokInsertU16(ByteBuf* buf, i32 off, u32 v) {
    // Both bytes go in at the same offset, high byte first; the low byte then pushes it one place
    // up, which leaves the pair little-endian.
    if (!ByteBufInsertByte(buf, off, u8(v >> 8))) return 0;
    return ByteBufInsertByte(buf, off, u8(v));
}

// The last byte of the token at p[off], given the bytes it needs to be read;
// -1 when the fields that give its size lie beyond n.
static i32 TokenLastByte(const u8* p, i32 n, i32 off) {
    // Folding the id first lets the three operand classes share one size entry.
    u8 base = TokenBaseId(p[off]);
    switch (base) {
        case tStr:
            if (off + 2 >= n) return -1;
            // The id and the count take 3 bytes and each unit 2: a count of 3 gives off + 8, a
            // token of 9 bytes.
            return off + 2 + 2 * i32(ReadU16(p + off + 1));
        case tExtended:
            if (off + 1 >= n) return -1;
            return off + 1 + ExtendedTokenDataBytes(p[off + 1]);
        case tAttr:
            if (off + 3 >= n) return -1;
            // A choose attribute is followed by one more 16-bit entry than its count: a count of 2
            // adds 6 bytes to the basic 4, so the last byte is off + 9.
            if (p[off + 1] == AttrChoose) return off + 3 + 2 * (i32(ReadU16(p + off + 2)) + 1);
            return off + 3;
        default: return off + TokenSizes[base];
    }
}

i32 TokenEnd(const ByteBuf* buf, i32 off) { return TokenLastByte(buf->data, buf->count, off); }

i32 TokenEndChecked(const u8* bytes, i32 n, i32 off, i32* end) {
    if (off < 0 || off >= n) return 0;
    i32 last = TokenLastByte(bytes, n, off);
    // TokenLastByte proves just that the size fields can be read; the end they lead to may still
    // lie past n. The output is written on success alone.
    if (last < 0 || last >= n) return 0;
    *end = last;
    return 1;
}

// The size of one tArray element at p, within avail bytes; -1 when it does
// not fit or its type is unknown.
static i32 ArrayElementBytes(const u8* p, i32 avail) {
    // Callers pass the bytes that are left, which may be none, so even the kind byte needs this
    // test.
    if (avail < 1) return -1;
    i32 size;
    switch (p[0]) {
        case ArrayNumber: size = 9; break;
        case ArrayText:
            if (avail < 3) return -1;
            size = 3 + 2 * i32(ReadU16(p + 1));
            break;
        case ArrayBoolean: size = 2; break;
        case ArrayError: size = 5; break;
        default: return -1;
    }
    return size <= avail ? size : -1;
}

i32 ExtraBlockBytes(u8 baseId, const u8* extra, i32 avail, i32* size) {
    switch (baseId) {
        case tArray: {
            if (avail < 8) return 0;
            // The product is taken in 64 bits, where two 32-bit factors cannot wrap to a small
            // count.
            u64 rows = ReadU32(extra), cols = ReadU32(extra + 4);
            u64 count = rows * cols;
            // Every element takes at least two bytes: a larger count cannot fit.
            if (rows > 0xFFFFFFFFu / 2 || count > u64(avail)) return 0;
            i32 at = 8;
            for (u64 i = 0; i < count; ++i) {
                i32 e = ArrayElementBytes(extra + at, avail - at);
                if (e < 0) return 0;
                at += e;
            }
            *size = at;
            return 1;
        }
        case tMemArea: {
            if (avail < 4) return 0;
            // Each area takes 16 bytes after the 4-byte count, so 2 areas give 36. The 64-bit sum
            // keeps a huge count from wrapping below avail.
            u64 bytes = 4 + u64(ReadU32(extra)) * 16;
            if (bytes > u64(avail)) return 0;
            *size = i32(bytes);
            return 1;
        }
        case tExp:
            if (avail < 4) return 0;
            *size = 4;
            return 1;
        default: *size = 0; return 1;
    }
}

i32 CheckTokenBytes(const u8* bytes, i32 tokenBytes, i32 extraBytes) {
    if (tokenBytes < 0 || extraBytes < 0) return 0;
    // Two positions move together: off through the tokens and cursor through the extra data, which
    // starts right after them. Each token moves cursor past the block it owns, so blocks must
    // stand in token order.
    i32 cursor = tokenBytes;
    i32 total = tokenBytes + extraBytes;
    for (i32 off = 0; off < tokenBytes;) {
        i32 end;
        if (!TokenEndChecked(bytes, tokenBytes, off, &end)) return 0;
        i32 block;
        if (!ExtraBlockBytes(TokenBaseId(bytes[off]), bytes + cursor, total - cursor, &block)) return 0;
        cursor += block;
        off = end + 1;
    }
    return 1;
}

i32 SetTokenArrayBytes(TokenArray* t, const u8* tokens, i32 tokenBytes, const u8* extra, i32 extraBytes) {
    // The array is emptied before the input is read, so tokens and extra must not point into its
    // own buffer. Null pointers are accepted when their count is 0.
    InitTokenArray(t);
    if (tokenBytes < 0 || extraBytes < 0 || (tokenBytes > 0 && tokens == nullptr) ||
        (extraBytes > 0 && extra == nullptr))
        return 0;
    // The check runs on the stored copy, where the extra data follows the tokens directly as
    // CheckTokenBytes expects. The counts are set after it has passed, so a refused stream leaves
    // none behind.
    if (!ByteBufAppendBytes(&t->bytes, tokens, tokenBytes) || !ByteBufAppendBytes(&t->bytes, extra, extraBytes) ||
        !CheckTokenBytes(t->bytes.data, tokenBytes, extraBytes)) {
        InitTokenArray(t);
        return 0;
    }
    t->tokenBytes = tokenBytes;
    t->extraBytes = extraBytes;
    return 1;
}

void ClearWordPair(WordPair* p) {
    if (p != nullptr) *p = WordPair{};
}

void CopyWordPair(WordPair* dst, const WordPair* src) {
    if (src != nullptr) *dst = *src;
}
