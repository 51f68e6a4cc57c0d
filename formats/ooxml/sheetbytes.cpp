// The worksheet part's byte window and tag scanner.
#include "formats/ooxml/sheetbytes.h"

#include <cstring>

#include "foundation/memory.h"
#include "package/xmlreader.h"
#include "platform/utf8.h"

namespace {

// The most one ReadPiece call inflates; SheetBytesMoreUpTo can lower it but not raise it.
constexpr i32 kPiece = 1 << 20;

// Grows the window by one piece of inflated bytes; 0 when none came.  A
// piece is never larger than the whole part (its declared size, which
// inflation never passes), so that a workbook of many small sheets takes
// small windows.
i32 ReadPiece(SheetBytes* b, i32 most = kPiece) {
    if (b->atEnd) return 0;
    if (most < 1) most = 1;
    // The extra byte lets a single call reach the end of the part: with a size of 5000 the piece
    // is 5001, so after 5000 bytes one byte of room is left, the loop reads again, gets nothing
    // and sets atEnd. The sum is made in 64 bits so that a huge declared size can't wrap.
    const i32 piece = i64(b->zip.size) + 1 < most ? i32(b->zip.size) + 1 : most;
    if (b->capacity - b->length < piece) {
        i64 cap = i64(b->capacity) * 2;
        if (cap < i64(b->length) + piece) cap = i64(b->length) + piece;
        if (cap > 0x7FFFFFFF) cap = 0x7FFFFFFF;
        // Setting atEnd makes later calls return 0 at once; damaged is what tells this from a part
        // that ended normally.
        if (cap - b->length < 1 || !ReallocBlock(&b->data, u32(cap))) {
            b->atEnd = 1;
            b->damaged = 1;
            return 0;
        }
        b->capacity = i32(cap);
    }
    i32 room = b->capacity - b->length;
    if (room > piece) room = piece;
    i32 got = 0;
    while (got < room) {
        u8* to = b->data + b->length + got;
        const i32 n = b->ahead.state != nullptr ? ZipReadAheadRead(&b->ahead, to, room - got)
                                                : ZipStreamRead(&b->zip, to, room - got);
        if (n <= 0) {
            // Bytes got before an error stay in the window and the call still returns 1, so the
            // error shows only in damaged.
            if (n < 0) b->damaged = 1;
            b->atEnd = 1;
            break;
        }
        got += n;
    }
    b->length += got;
    return got > 0;
}

// Offset of the first match that lies wholly before n, or -1. The length test comes before memcmp
// so that a match cut off by the window's end is not read past it.
i32 Find(const u8* d, i32 from, i32 n, const char* what) {
    const i32 k = i32(strlen(what));
    for (i32 i = from; i + k <= n; ++i) {
        const void* hit = memchr(d + i, what[0], size_t(n - i));
        if (hit == nullptr) return -1;
        i = i32(static_cast<const u8*>(hit) - d);
        if (i + k <= n && memcmp(d + i, what, size_t(k)) == 0) return i;
    }
    return -1;
}

// Lexes from *p over complete constructs, tracking the element depth; the
// offset after the sheetData start tag at depth 1, -1 when the window ends
// first (*p and *depth then name the construct to resume at), -2 when the
// part has a form after which the rows are not scanned.
i32 LexToSheetData(const u8* d, i32 n, i32* p, i32* depth) {
    for (;;) {
        // The test of *p against n also covers the first call, when the window is still empty.
        const void* lt = *p < n ? memchr(d + *p, '<', size_t(n - *p)) : nullptr;
        if (lt == nullptr) {
            *p = n;
            return -1;
        }
        const i32 at = i32(static_cast<const u8*>(lt) - d);
        *p = at;
        // *p stays on the '<' until the construct is complete, so a tag split between two pieces
        // is lexed again from its start.
        if (at + 1 >= n) return -1;
        const u8 c = d[at + 1];
        i32 end = 0;
        if (c == '!') {
            // Nine bytes are needed to tell a comment from a CDATA section. Both are skipped
            // whole, so a sheetData tag quoted inside one is not taken for the real one.
            if (at + 9 > n) return -1;
            if (memcmp(d + at, "<!--", 4) == 0)
                end = Find(d, at + 4, n, "-->"), end = end < 0 ? -1 : end + 3;
            else if (memcmp(d + at, "<![CDATA[", 9) == 0)
                end = Find(d, at + 9, n, "]]>"), end = end < 0 ? -1 : end + 3;
            else
                return -2;
            if (end < 0) return -1;
            *p = end;
            continue;
        }
        if (c == '?') {
            end = Find(d, at + 2, n, "?>");
            if (end < 0) return -1;
            *p = end + 2;
            continue;
        }
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k == RawNeedMore) return -1;
        if (k == RawOther) return -2;
        *p = t.end;
        if (t.close) {
            --*depth;
        } else if (!t.empty) {
            // The root's start tag has raised the depth to 1, so only a direct child of the root
            // matches.
            if (*depth == 1 && RawNameIs(d, t.local, t.localLength, "sheetData")) return t.end;
            ++*depth;
        } else if (*depth == 1 && RawNameIs(d, t.local, t.localLength, "sheetData")) {
            return -2; // an empty sheetData: nothing to scan
        }
    }
}

// The bytes before *from leave the window.
void Drop(SheetBytes* b, i32* from) {
    if (*from <= 0) return;
    memmove(b->data, b->data + *from, size_t(b->length - *from));
    b->length -= *from;
    *from = 0;
}

} // namespace

i32 SheetBytesOpen(SheetBytes* b, ZipArchive* a, const char16_t* name) {
    *b = SheetBytes{};
    return ZipStreamOpen(&b->zip, a, name);
}

void SheetBytesClose(SheetBytes* b) {
    // The read-ahead was started on the zip stream, so it is stopped before that stream is closed.
    ZipReadAheadStop(&b->ahead);
    ZipStreamClose(&b->zip);
    FreeBlock(&b->data);
    b->length = b->capacity = 0;
}

void SheetBytesReadAhead(SheetBytes* b) {
    if (b->ahead.state == nullptr && !b->atEnd) ZipReadAheadStart(&b->ahead, &b->zip);
}

// Bytes before *from are dropped and *from becomes 0 even when nothing more comes. Other offsets
// and pointers into the window no longer hold after the call.
i32 SheetBytesMore(SheetBytes* b, i32* from) {
    Drop(b, from);
    return ReadPiece(b);
}

i32 SheetBytesMoreUpTo(SheetBytes* b, i32* from, i32 most) {
    Drop(b, from);
    return ReadPiece(b, most < kPiece ? most : kPiece);
}

void SheetBytesReadAll(SheetBytes* b, i32* from) {
    Drop(b, from);
    while (ReadPiece(b)) {
    }
}

// Puts bytes in front of the unread ones: with "DEF", *from at 1 and "AB" put back, the window
// holds "ABEF". The bytes must not lie in the window itself, which is shifted before they are
// copied.
i32 SheetBytesPutBack(SheetBytes* b, i32* from, const u8* bytes, i32 n) {
    Drop(b, from);
    if (n <= 0) return 1;
    const i64 need = i64(b->length) + n;
    if (need > b->capacity) {
        if (need > 0x7FFFFFFF || !ReallocBlock(&b->data, u32(need))) {
            b->length = 0;
            b->atEnd = 1;
            b->damaged = 1;
            return 0;
        }
        b->capacity = i32(need);
    }
    memmove(b->data + n, b->data, size_t(b->length));
    memcpy(b->data, bytes, size_t(n));
    b->length += n;
    return 1;
}

// Nothing is dropped between pieces, so p stays valid and the returned offset counts from the
// window's start. On failure the rest of the part is read in, leaving the caller all of it.
i32 SheetBytesFindSheetData(SheetBytes* b) {
    i32 p = 0, depth = 0;
    for (;;) {
        i32 k = LexToSheetData(b->data, b->length, &p, &depth);
        if (k >= 0) return k;
        if (k == -2 || !ReadPiece(b)) break;
    }
    i32 from = 0;
    SheetBytesReadAll(b, &from);
    return -1;
}

i32 AppendRawTextSlow(const u8* d, i32 from, i32 to, i32 xEscapes, StrBuf* out) {
    const i32 start = out->count;
    // A UTF-8 byte gives at most one UTF-16 unit (four bytes give two), so this reserve covers the
    // unchecked writes below.
    if (out->count + (to - from) + 1 > out->capacity && !GrowArrayReserve(out, out->count + (to - from) + 1)) return 0;
    char16_t* o = out->data + out->count;
    bool amp = false, under = false, zero = false;
    for (i32 i = from; i < to;) {
        const u8 c = d[i];
        if (c < 0x80) {
            amp |= c == '&';
            under |= c == '_';
            zero |= c == 0;
            *o++ = c;
            ++i;
            continue;
        }
        size_t used = 1;
        u32 cp = Utf8DecodeOne(d + i, size_t(to - i), &used);
        i += i32(used);
        // U+1F600 leaves 0xF600 here, which gives the pair D83D, DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = char16_t(0xD800 + (cp >> 10));
            *o++ = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = char16_t(cp);
        }
        // A decoded character may be '&' or '_' only as itself, below 0x80.
    }
    out->count = i32(o - out->data);
    if (zero) return 0;
    if (amp) XmlDecodeEntities(out, start);
    // Entities go first, and amp counts here too, because a numeric reference can itself produce
    // an underscore.
    if (xEscapes && (under || amp)) XmlDecodeXEscapes(out, start);
    return 1;
}
