// Picture decoding: every stored kind becomes one 24-bit bottom-up DIB
// section, made on first need and cached in the picture.  JPEG goes through
// drawing/jpeg.h, PNG through libpng (drawing/picturepng.cpp), EMF and WMF
// through the metafile players (drawing/metafile.h).
#include "drawing/picture.h"

#include <cstdlib>
#include <cstring>

#include "drawing/jpeg.h"
#include "drawing/metafile.h"
#include "drawing/picturepng.h"
#include "foundation/memory.h"
#include "platform/clipboard.h"

namespace {

// Bytes are assembled low byte first, so any alignment works: 0C 02 reads as 0x020C.
u16 LoadU16(const u8* p) { return u16(p[0] | p[1] << 8); }
u32 LoadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

void DecodeJpeg(Picture* pic) {
    JpegContext ctx;
    u32 headerLength = 0;
    // The context is freed on this failure path too, so each way out of the function releases it
    // exactly once.
    if (!JpegReadHeader(&ctx, pic->bytes, pic->size, &headerLength)) {
        JpegFreeContext(&ctx);
        return;
    }
    u8* bits = nullptr;
    HBITMAP b = NewBitmap24(ctx.width, ctx.height, &bits);
    // The scan data starts headerLength bytes in. The picture takes the bitmap only after a
    // complete decode; otherwise the bitmap is deleted and pic->bitmap stays null, which
    // DecodePicture records as a failure.
    if (b != nullptr && JpegDecodeScan(&ctx, pic->bytes + headerLength, bits)) {
        pic->bitmap = b;
    } else if (b != nullptr) {
        DeleteObject(b);
    }
    JpegFreeContext(&ctx);
}

void DecodePng(Picture* pic) {
    PngContext ctx{pic->bytes, pic->size, nullptr, 0, 0};
    if (DecodePngToDib(&ctx) != 0) return;
    pic->bitmap = DibToBitmap(ctx.output, ctx.outputSize);
    // The encoded DIB is only an intermediate, released whether or not a bitmap came out of it.
    FreeBlock(&ctx.output);
}

void DecodeEmf(Picture* pic) {
    u32 length = 0;
    u8* emf = InflateCompressedEmf(pic->bytes, pic->size, &length);
    if (emf == nullptr) return;
    i32 width = 0, height = 0;
    if (EmfPixelSize(emf, length, &width, &height)) RenderMetafilePicture(pic, emf, length, width, height);
    FreeBlock(&emf);
}

// Walks the records for the picture's extent before rendering. If several records set it the last
// one wins, and if none does width and height go on as 0.
void DecodeWmf(Picture* pic) {
    i32 width = 0, height = 0;
    if (pic->size >= 27) {
        for (u32 at = 26; at + 6 <= pic->size;) {
            const u8* r = pic->bytes + at;
            // Record lengths count 16-bit words. The product is 64-bit because a length of
            // 0x80000000 would wrap to 0 in 32 bits; here it exceeds the remaining bytes and ends
            // the walk.
            const u64 bytes = u64(LoadU32(r)) * 2;
            const u16 function = LoadU16(r + 4);
            // A zero length would never advance the loop, and a length past the end would make the
            // reads below overrun.
            if (function == 0 || bytes == 0 || bytes > pic->size - at) break;
            // Ten bytes cover the length (4), the function (2), then height and width as signed
            // words, height first.
            if (function == 0x020C && bytes >= 10) {
                height = i16(LoadU16(r + 6));
                width = i16(LoadU16(r + 8));
            }
            at += u32(bytes);
        }
    }
    RenderMetafilePicture(pic, pic->bytes, pic->size, width, height);
}

} // namespace

void DecodePicture(Picture* pic) {
    if (pic == nullptr || pic->bitmap != nullptr || pic->undecodable || pic->bytes == nullptr || pic->size == 0) return;
    switch (pic->format) {
        case PictureEmf: DecodeEmf(pic); break;
        case PictureWmf: DecodeWmf(pic); break;
        case PictureJpeg: DecodeJpeg(pic); break;
        case PicturePng: DecodePng(pic); break;
        case PictureDib: pic->bitmap = DibToBitmap(pic->bytes, pic->size); break;
        default: break;
    }
    // Remembers the failure, so later calls return at the guard above instead of decoding the same
    // bytes again.
    if (pic->bitmap == nullptr) pic->undecodable = 1;
}

// Callers must preset width and height, since several paths return without writing them.
void GetPictureSize(Picture* pic, i32* width, i32* height) {
    if (pic == nullptr) return;
    if (pic->bitmap == nullptr && pic->format == PictureDib && pic->bytes != nullptr) {
        // With fewer than 12 bytes hs becomes 0, which matches neither header size, so nothing is
        // read.
        const u32 hs = pic->size >= 12 ? LoadU32(pic->bytes) : 0;
        if (hs == 12) {
            *width = LoadU16(pic->bytes + 4);
            *height = LoadU16(pic->bytes + 6);
        } else if (hs == 40 && pic->size >= 40) {
            *width = i32(LoadU32(pic->bytes + 4));
            *height = i32(LoadU32(pic->bytes + 8));
        }
        return;
    }
    DecodePicture(pic);
    BITMAP bm{};
    if (pic->bitmap == nullptr || GetObjectW(pic->bitmap, sizeof bm, &bm) == 0) return;
    *width = bm.bmWidth;
    *height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
}

Picture* PictureFromDibBytes(const u8* dib, u32 size) {
    if (dib == nullptr || size == 0) return nullptr;
    Picture* p = NewPicture();
    if (p == nullptr) return nullptr;
    if (!AllocBlock(&p->bytes, size)) {
        FreePicture(&p);
        return nullptr;
    }
    memcpy(p->bytes, dib, size);
    p->size = size;
    p->format = PictureDib;
    // The digest comes last, once bytes, size and format are all set.
    ComputePictureDigest(p);
    return p;
}

Picture* PictureFromMemoryDib(const void* memory) {
    if (memory == nullptr) return nullptr;
    const size_t size = LocalSize(const_cast<void*>(memory));
    // Picture sizes are 32-bit, so a larger block is refused rather than truncated by the cast
    // below.
    if (size == 0 || size > 0xFFFFFFFFu) return nullptr;
    return PictureFromDibBytes(static_cast<const u8*>(memory), u32(size));
}

Picture* PictureFromBitmap(HBITMAP bitmap) {
    u8* block = nullptr;
    u32 size = 0;
    if (!BitmapToDib(bitmap, &block, &size)) return nullptr;
    Picture* p = NewPicture();
    if (p == nullptr) {
        FreeBlock(&block);
        return nullptr;
    }
    // The picture takes over the block without copying, so it is freed here only when NewPicture
    // fails.
    p->bytes = block;
    p->size = size;
    p->format = PictureDib;
    ComputePictureDigest(p);
    return p;
}

i32 ConvertPictureToPng(Picture* dst, Picture* src) {
    if (dst == nullptr || src == nullptr) return 0;
    DecodePicture(src);
    u8* dib = nullptr;
    u32 dibSize = 0;
    if (!BitmapToDib(src->bitmap, &dib, &dibSize)) return 0;
    PngContext ctx{dib, dibSize, nullptr, 0, 0.45455};
    const i32 r = EncodeDibAsPng(&ctx);
    FreeBlock(&dib);
    if (r != 0) return 0;
    // dst is cleared only after encoding has succeeded, so a failure leaves it as it was. It then
    // owns the encoder's output block.
    ClearPicture(dst);
    dst->bytes = ctx.output;
    dst->size = ctx.outputSize;
    dst->format = PicturePng;
    ComputePictureDigest(dst);
    return 1;
}
