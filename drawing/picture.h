// Decoding of stored pictures into the 24-bit bitmaps that painting,
// printing and measuring use, and the conversions between bitmaps, packed
// DIBs and PNG pictures (the DIB primitives are drawing/dib.h, PNG
// drawing/picturepng.h; both come with this header).
//
// Every decoder takes its input from outside (files, the clipboard), so:
//   1. sizes and offsets are checked against the bytes before they are read;
//   2. a picture of more than kMaxPicturePixels pixels is refused;
//   3. what cannot be decoded leaves the picture without a bitmap, which
//      painters show as an empty frame.  Nothing here shows a message.
#pragma once

#include "drawing/dib.h"
#include "drawing/picturepng.h"
#include "model/picture.h"
#include "platform/gdi.h"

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
