// The worksheet part as a stream of UTF-8 bytes, and the byte-level scanner
// of its rows.
//
// SheetBytes holds a window of the inflated part: the reader takes the part
// up to the end of the sheetData start tag, the rows are scanned from the
// window as it moves on, and the part's remainder is handed to the reader
// whole.  The scanner takes only the plain forms of tags (name="value"
// attributes, "</name>" end tags, no comments, processing instructions or
// CDATA among the cells); anything else goes back to the reader, which
// reads it as it reads any part.
#pragma once

#include "foundation/buffers.h"
#include "package/zipstream.h"

#include <cstring>

struct SheetBytes {
    ZipStream zip;
    ZipReadAhead ahead; // inflating the stream on a helper thread when set
    u8* data;           // the window, owned
    i32 length;
    i32 capacity;
    i32 atEnd;   // the whole rest of the part is in the window
    i32 damaged; // the member's data, size or CRC was wrong
};

i32 SheetBytesOpen(SheetBytes* b, ZipArchive* a, const char16_t* name);
void SheetBytesClose(SheetBytes* b);
// Drops the bytes before *from (moving the rest to the front and *from with
// them) and inflates at least one more piece; 0 when the part has no more.
i32 SheetBytesMore(SheetBytes* b, i32* from);
// As SheetBytesMore, inflating at most most bytes more.
i32 SheetBytesMoreUpTo(SheetBytes* b, i32* from, i32 most);
// From now on the part is inflated ahead on a helper thread, which then
// holds the stream until the close (when no thread can be had, the window
// is filled here as before).
void SheetBytesReadAhead(SheetBytes* b);
// Drops the bytes before *from as SheetBytesMore does and inflates the rest
// of the part into the window.
void SheetBytesReadAll(SheetBytes* b, i32* from);
// Drops the bytes before *from as SheetBytesMore does and puts bytes (n of
// them) back before the rest of the window, which then starts with them; 0
// when memory runs out (the part is then taken as damaged, its window
// emptied and ended).
i32 SheetBytesPutBack(SheetBytes* b, i32* from, const u8* bytes, i32 n);
// The offset just after the start tag of the root's sheetData child (the
// window grown until it holds it), or -1 when the part has none that the
// rows could be scanned from (then the whole part is in the window).
i32 SheetBytesFindSheetData(SheetBytes* b);

// A tag at data[p] == '<' in its plain form.
struct RawAttr {
    i32 name;
    i32 nameLength;
    i32 value;
    i32 valueLength;
};
constexpr i32 kRawTagAttrs = 16;
struct RawTag {
    i32 end;   // offset after '>'
    i32 close; // 1 for "</name>"
    i32 empty; // 1 for "<name .../>"
    i32 local; // the local name: offset and length (after the first ':')
    i32 localLength;
    i32 attrCount;
    RawAttr attrs[kRawTagAttrs];
};
enum : i32 { RawNeedMore = -1, RawOther = 0, RawTagRead = 1 };

// The characters that end a name, as the reader has them.
struct RawNameEnds {
    bool ends[256];
    constexpr RawNameEnds() : ends() {
        for (char c : {'\t', '\n', '\r', ' ', '!', '"', '&', '\'', '/', '<', '=', '>', '?'}) ends[u8(c)] = true;
    }
};
inline constexpr RawNameEnds kRawNameEnds;
inline bool RawIsSpace(u8 c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The next '<' in d[p, n), or -1: the first near bytes are looked at one by
// one (tags mostly follow one another closely), the rest is searched.
inline i32 RawNextTagAt(const u8* d, i32 n, i32 p, i32 near) {
    for (i32 i = p; i < n && i < p + near; ++i)
        if (d[i] == '<') return i;
    if (p + near >= n) return -1;
    const void* lt = memchr(d + p + near, '<', size_t(n - p - near));
    return lt == nullptr ? -1 : i32(static_cast<const u8*>(lt) - d);
}

// Reads the tag at data[p]: RawTagRead, RawOther for any other form (a
// comment, CDATA, a processing instruction, an unusual tag), RawNeedMore
// when the window ends inside it.
inline i32 ReadRawTag(const u8* d, i32 n, i32 p, RawTag* t) {
    t->attrCount = 0;
    t->close = 0;
    t->empty = 0;
    i32 i = p + 1;
    if (i >= n) return RawNeedMore;
    if (d[i] == '/') {
        t->close = 1;
        ++i;
    }
    const i32 name = i;
    t->local = name;
    while (i < n && !kRawNameEnds.ends[d[i]]) {
        if (d[i] == ':' && t->local == name) t->local = i + 1;
        ++i;
    }
    if (i >= n) return RawNeedMore;
    if (i == name) return RawOther;
    t->localLength = i - t->local;
    if (t->close) {
        if (d[i] != '>') return RawOther;
        t->end = i + 1;
        return RawTagRead;
    }
    for (;;) {
        if (d[i] == '>') {
            t->end = i + 1;
            return RawTagRead;
        }
        if (d[i] == '/') {
            if (i + 1 >= n) return RawNeedMore;
            if (d[i + 1] != '>') return RawOther;
            t->empty = 1;
            t->end = i + 2;
            return RawTagRead;
        }
        if (!RawIsSpace(d[i])) return RawOther;
        while (i < n && RawIsSpace(d[i])) ++i;
        if (i >= n) return RawNeedMore;
        if (d[i] == '>' || d[i] == '/') continue;
        if (t->attrCount == kRawTagAttrs) return RawOther;
        RawAttr* a = &t->attrs[t->attrCount];
        a->name = i;
        while (i < n && !kRawNameEnds.ends[d[i]]) ++i;
        if (i + 1 >= n) return RawNeedMore;
        if (i == a->name || d[i] != '=' || (d[i + 1] != '"' && d[i + 1] != '\'')) return RawOther;
        a->nameLength = i - a->name;
        const u8 quote = d[i + 1];
        a->value = i + 2;
        // Values are short: a plain search before the library's.
        i = a->value;
        const i32 near = n - i < 24 ? n : i + 24;
        while (i < near && d[i] != quote) ++i;
        if (i == near) {
            const void* q = i < n ? memchr(d + i, quote, size_t(n - i)) : nullptr;
            if (q == nullptr) return RawNeedMore;
            i = i32(static_cast<const u8*>(q) - d);
        }
        a->valueLength = i - a->value;
        ++i;
        ++t->attrCount;
        if (i >= n) return RawNeedMore;
    }
}

inline i32 RawNameIs(const u8* data, i32 at, i32 n, const char* name) {
    for (i32 i = 0; i < n; ++i)
        if (name[i] == 0 || data[at + i] != u8(name[i])) return 0;
    return name[n] == 0;
}
// Appends data[from, to) to out as the reader gives a text or an attribute
// value: UTF-16, entities decoded, then "_xHHHH_" escapes when xEscapes; 0
// for a text holding a zero unit (which the reader's texts stop at).  The
// plain ASCII text is copied here, any other by AppendRawTextSlow.
i32 AppendRawTextSlow(const u8* data, i32 from, i32 to, i32 xEscapes, StrBuf* out);
inline i32 AppendRawText(const u8* d, i32 from, i32 to, i32 xEscapes, StrBuf* out) {
    if (out->count + (to - from) + 1 > out->capacity && !GrowArrayReserve(out, out->count + (to - from) + 1)) return 0;
    char16_t* o = out->data + out->count;
    bool special = false;
    for (i32 i = from; i < to; ++i) {
        const u8 c = d[i];
        special |= c >= 0x80 || c == '&' || c == '_' || c == 0;
        o[i - from] = c;
    }
    if (!special) {
        out->count += to - from;
        return 1;
    }
    return AppendRawTextSlow(d, from, to, xEscapes, out);
}
