// JPEG pictures: the header step finds the frame's size and the first
// entropy-coded byte, the scan step writes 24-bit blue-green-red rows,
// bottom-up and padded to 4 bytes, into the rows of a DIB.  The decoding
// itself is libjpeg-turbo's, so baseline, extended, progressive and
// arithmetic-coded frames all open; a frame beyond kMaxPicturePixels, a
// file without a frame or a scan, and data libjpeg-turbo gives up on fail.
#pragma once

#include "platform/wintypes.h"

struct JpegContext {
    void* decoder; // the TurboJPEG instance, between the two steps
    const u8* bytes;
    u32 length;
    i32 width;
    i32 height;
    i32 colourSpace; // TurboJPEG's TJCS_ value
};

// 1 when the bytes hold a JPEG that can be decoded; *headerLength is the
// offset of the first scan's entropy-coded data.  The context must be
// freed with JpegFreeContext whatever the result.
i32 JpegReadHeader(JpegContext* ctx, const u8* bytes, u32 length, u32* headerLength);
// Decodes the whole image into pixels (rows of width x 3 bytes rounded up
// to 4, the last image row first).  scanBytes is the JPEG bytes plus the
// header length.  Entropy-coded data that is damaged or cut short still
// gives its picture (what could not be decoded is grey); 0 only when the
// decoder gave up.
i32 JpegDecodeScan(JpegContext* ctx, const u8* scanBytes, u8* pixels);
void JpegFreeContext(JpegContext* ctx);
