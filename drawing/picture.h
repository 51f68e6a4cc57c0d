// Decoding of stored pictures into the 24-bit bitmaps that painting,
// printing and measuring use, and the conversions between bitmaps, packed
// DIBs and PNG pictures.
//
// Every decoder takes its input from outside (files, the clipboard), so:
//   1. sizes and offsets are checked against the bytes before they are read;
//   2. a picture of more than kMaxPicturePixels pixels is refused;
//   3. what cannot be decoded leaves the picture without a bitmap, which
//      painters show as an empty frame.  Nothing here shows a message.
#pragma once

#include "model/picture.h"
#include "platform/gdi.h"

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

// Fills picture->bitmap from its bytes when it has none yet.
void DecodePicture(Picture* picture);
// The picture's size in pixels; leaves width and height alone when unknown.
// A DIB is measured from its header without decoding.
void GetPictureSize(Picture* picture, i32* width, i32* height);

// New kind-7 pictures with their digests; null on failure.
Picture* PictureFromDibBytes(const u8* dib, u32 size);
// A copy of a local memory block (the clipboard's DIB), its whole size.
Picture* PictureFromMemoryDib(const void* memory);
Picture* PictureFromBitmap(HBITMAP bitmap);
// dst (empty) receives a PNG of src's decoded bitmap with its digest; 0
// when src cannot be decoded.
i32 ConvertPictureToPng(Picture* dst, Picture* src);

// PNG through libpng.  The reader gives a packed bottom-up DIB (24 bits
// for colour, the PNG's depth with a table for palette and grey, 2 bits
// widened to 4); the writer takes a 24-bit packed DIB.
struct PngContext {
    const u8* input;
    u32 inputSize;
    u8* output; // FreeBlock
    u32 outputSize;
    double gamma; // written as gAMA when not 0
};
// 0 on success, 1 for data libpng refuses or a picture too large, 3 when
// memory ran out.
i32 DecodePngToDib(PngContext* context);
i32 EncodeDibAsPng(PngContext* context);
