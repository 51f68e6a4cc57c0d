// Picture: one image of a workbook's picture store, as the file gave it.
//
// Ownership: a Workbook owns its pictures (Workbook::pictures); a picture
// owns its bytes and its cached bitmap.  Drawing objects name a picture by
// its 1-based index in the store (property 260); no picture is removed from
// the store while the workbook is open, so those indexes stay valid.
//
// Stored forms by kind (`format`, numbered as the BLIP types of the drawing
// records):
//   2 EMF   a compressed EMF blob (BuildCompressedEmfBlob)
//   3 WMF   an 8-byte prefix {u16 8, u16 width, u16 height in 0.01 mm, u16 0}
//           and the metafile from its 18-byte header (no placeable header)
//   5 JPEG, 6 PNG   the file's bytes as they stand
//   7 DIB   a packed DIB: info or core header, colour table, rows
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

enum : u32 {
    PictureOther = 0, // a file of another type, its bytes kept as they stand
    PictureEmf = 2,
    PictureWmf = 3,
    PictureJpeg = 5,
    PicturePng = 6,
    PictureDib = 7,
};

struct Picture {
    u8* bytes; // the stored bytes in the form of the kind
    u32 size;
    u32 format;     // the kind (above); 0 in a new record
    u8 digest[16];  // MD4 of the stored bytes
    HBITMAP bitmap; // 24-bit DIB section decoded on first need, then kept
    // 1 once a decode gave no bitmap: a damaged picture is not decoded
    // again on every paint.
    u32 undecodable;
};
Picture* NewPicture();
// Releases the bytes and the cached bitmap; null is ignored.
void ClearPicture(Picture* picture);
void FreePicture(Picture** slot);
// Into a destination whose own bytes are released first; the bitmap is not
// copied (the copy decodes its own).  0 when out of memory (the
// destination is then empty).
i32 CopyPicture(Picture* dst, const Picture* src);
// Drops the cached bitmap (and a failed decode's mark) so that the next
// paint decodes again.
void ReleasePictureBitmap(Picture* picture);

// MD4 (RFC 1320) of length bytes into out[16].
void ComputeMd4(const u8* bytes, u32 length, u8* out);
void ComputePictureDigest(Picture* picture);
i32 PictureDigestsEqual(const u8* a, const u8* b);

// Adds the picture to the active workbook's store, or frees it when a
// stored picture has the same digest; takes ownership either way.  Returns
// the 0-based index, or -1 without an active workbook or memory.
i32 AddWorkbookPicture(Picture* picture);
// The same for the store of a given workbook (null: the picture is freed).
struct Workbook;
i32 AddBookPicture(Workbook* book, Picture* picture);

// Pixel size of an EMF from its header (frame right and bottom in 0.01 mm
// scaled by the device's pixels per millimetre); 0 when the header is cut.
i32 EmfPixelSize(const u8* emf, u32 length, i32* width, i32* height);
// Makes the picture's bytes the compressed blob of an EMF of length bytes
// and its digest the MD4 of the uncompressed EMF; the kind is the caller's.
// 0 (the picture left without bytes) when the EMF is shorter than its
// header or memory runs out.
i32 BuildCompressedEmfBlob(Picture* picture, const u8* emf, u32 length);
// The EMF of a compressed blob in a new block (FreeBlock) of *length
// bytes; null when the blob is damaged (a stream that is no valid deflate;
// the checksum is not looked at).
u8* InflateCompressedEmf(const u8* blob, u32 size, u32* length);
