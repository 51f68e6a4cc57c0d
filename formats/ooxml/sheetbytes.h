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

struct SheetBytes {
    ZipStream zip;
    u8* data; // the window, owned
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
// Drops the bytes before *from as SheetBytesMore does and inflates the rest
// of the part into the window.
void SheetBytesReadAll(SheetBytes* b, i32* from);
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
// Reads the tag at data[p]: RawTagRead, RawOther for any other form (a
// comment, CDATA, a processing instruction, an unusual tag), RawNeedMore
// when the window ends inside it.
i32 ReadRawTag(const u8* data, i32 length, i32 p, RawTag* t);
inline i32 RawNameIs(const u8* data, i32 at, i32 n, const char* name) {
    for (i32 i = 0; i < n; ++i)
        if (name[i] == 0 || data[at + i] != u8(name[i])) return 0;
    return name[n] == 0;
}
// Appends data[from, to) to out as the reader gives a text or an attribute
// value: UTF-16, entities decoded, then "_xHHHH_" escapes when xEscapes; 0
// for a text holding a zero unit (which the reader's texts stop at).
i32 AppendRawText(const u8* data, i32 from, i32 to, i32 xEscapes, StrBuf* out);
