// Device-independent bitmaps, the form every decoded picture takes: the
// check of a packed DIB's header, new 24-bit bottom-up DIB sections, and
// the conversions between packed DIBs and bitmaps.  Packed DIBs come from
// outside (files, the clipboard): their sizes are checked against the
// bytes before anything is read, and nothing larger than
// kMaxPicturePixels pixels is made.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

// The largest picture decoded: 100 megapixels (300 MB as 24-bit rows).
constexpr u64 kMaxPicturePixels = 100000000;

// A packed DIB's header, read by ParseDibHeader.
struct DibHeaderInfo {
    u32 headerSize; // 12 (core), 40 or a longer info header
    i32 width;
    i32 height; // negative: rows top-down
    i32 bitCount;
    u32 colours;     // entries of the colour table
    u32 tableBytes;  // colours x 3 (core) or x 4
    u32 rowBytes;    // padded to 4 bytes
    u32 compression; // 0 (none) or 3 (bit fields, 16 and 32 bits)
};

// 1 when size bytes hold a packed DIB this program draws: a known header,
// 1, 4, 8, 16, 24 or 32 bits, no run-length compression, a colour table
// and rows that fit, at most kMaxPicturePixels pixels.
i32 ParseDibHeader(const u8* block, u32 size, DibHeaderInfo* out);
// A new 24-bit bottom-up DIB section and its rows; null for an
// empty or too large size.
HBITMAP NewBitmap24(i32 width, i32 height, u8** bits);
// A 24-bit bottom-up DIB section made from a packed DIB, or null.
HBITMAP DibToBitmap(const u8* dib, u32 size);
// A new packed 24-bit DIB (40-byte header) of any bitmap into *block
// (FreeBlock) of *size bytes; 0 on failure.
i32 BitmapToDib(HBITMAP bitmap, u8** block, u32* size);
