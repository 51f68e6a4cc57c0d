// Media parts: picture files as the package holds them, and the stored
// form of each picture kind in the workbook's picture store (EMF in its
// compressed metafile form, WMF without its placeable header behind an
// 8-byte prefix, a bitmap without its file header, JPEG and PNG as they
// stand).  A file of another type keeps its bytes unchanged (kind 0) so
// that a save writes it back.
#include "formats/ooxml/xlsxdrawing.h"

#include <cstring>

#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/picture.h"
#include "model/workbook.h"
#include "package/deflatebuf.h"
#include "package/ziparchive.h"
#include "platform/wcrt.h"

namespace {

u32 Le32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }
u32 Le16(const u8* p) { return u32(p[0]) | u32(p[1]) << 8; }
void Put32(u8* p, u32 v) {
    for (i32 i = 0; i < 4; ++i) p[i] = u8(v >> (8 * i));
}
void Put16(u8* p, u32 v) {
    p[0] = u8(v);
    p[1] = u8(v >> 8);
}

i32 ExtIs(const char16_t* ext, const char16_t* want) { return ext != nullptr && _wcsicmp(ext, want) == 0; }

Picture* WithBytes(u32 kind, const u8* bytes, u32 size) {
    Picture* p = NewPicture();
    if (p == nullptr) return nullptr;
    if (size > 0 && !AllocBlock(&p->bytes, size)) {
        FreePicture(&p);
        return nullptr;
    }
    if (size > 0) memcpy(p->bytes, bytes, size);
    p->size = size;
    p->format = kind;
    return p;
}

// The compressed metafile form of an EMF: a 34-byte header, then a zlib
// stream of the metafile.
Picture* CompressedEmf(const u8* emf, u32 size) {
    if (size < 88 || Le32(emf) != 1 || Le32(emf + 40) != 0x464D4520) return nullptr;
    const i32 frameRight = i32(Le32(emf + 32)), frameBottom = i32(Le32(emf + 36));
    const i32 devW = i32(Le32(emf + 72)), devH = i32(Le32(emf + 76));
    const i32 mmW = i32(Le32(emf + 80)), mmH = i32(Le32(emf + 84));
    const i32 w = mmW > 0 ? MulDivRound(frameRight, devW, mmW * 100) : 0;
    const i32 h = mmH > 0 ? MulDivRound(frameBottom, devH, mmH * 100) : 0;
    u8* packed = nullptr;
    u32 n = 0;
    if (DeflateToHeap(emf, size, &packed, &n) == nullptr) return nullptr;
    Picture* p = NewPicture();
    if (p == nullptr || !AllocZeroed(&p->bytes, n + 40)) {
        FreePicture(&p);
        FreeBlock(&packed);
        return nullptr;
    }
    u8* b = p->bytes;
    Put32(b, size);
    Put32(b + 12, u32(w + 1));
    Put32(b + 16, u32(h + 1));
    Put32(b + 20, u32(w * 9525));
    Put32(b + 24, u32(h * 9525));
    Put32(b + 28, n + 6);
    b[32] = 0;
    b[33] = 0xFE;
    b[34] = 0x78;
    b[35] = 0x01;
    memcpy(b + 36, packed, n);
    const u32 adler = Adler32(1, emf, i32(size));
    for (i32 i = 0; i < 4; ++i) b[36 + n + u32(i)] = u8(adler >> (24 - 8 * i));
    FreeBlock(&packed);
    p->size = n + 40;
    p->format = PictureKindEmf;
    return p;
}

// A placeable WMF: the 8-byte prefix {8, width and height in 0.01 mm, 0}
// and the metafile behind its 22-byte placeable header.
Picture* StoredWmf(const u8* wmf, u32 size) {
    if (size < 22 + 18 || Le32(wmf) != 0x9AC6CDD7u) return nullptr;
    const i32 inch = i32(Le16(wmf + 14));
    const i32 right = i32(Le16(wmf + 10)) - i32(Le16(wmf + 6)), bottom = i32(Le16(wmf + 12)) - i32(Le16(wmf + 8));
    Picture* p = NewPicture();
    if (p == nullptr || !AllocZeroed(&p->bytes, size - 22 + 8)) {
        FreePicture(&p);
        return nullptr;
    }
    Put16(p->bytes, 8);
    Put16(p->bytes + 2, u32(inch > 0 ? MulDivRound(right, 2540, inch) : 0));
    Put16(p->bytes + 4, u32(inch > 0 ? MulDivRound(bottom, 2540, inch) : 0));
    memcpy(p->bytes + 8, wmf + 22, size - 22);
    p->size = size - 22 + 8;
    p->format = PictureKindWmf;
    return p;
}

i32 SameBytes(const Picture* a, const Picture* b) {
    return a->format == b->format && a->size == b->size && (a->size == 0 || memcmp(a->bytes, b->bytes, a->size) == 0);
}

// The store index of an equal picture, which frees p, or of p appended.
i32 AddToStore(Workbook* book, Picture* p) {
    for (i32 i = 0; i < book->pictures.count; ++i)
        if (SameBytes(book->pictures.data[i], p)) {
            FreePicture(&p);
            return i;
        }
    if (!GrowArrayAppend(&book->pictures, p)) {
        FreePicture(&p);
        return -1;
    }
    return book->pictures.count - 1;
}

u8* NewBlockOf(u32 size) {
    u8* b = nullptr;
    return AllocZeroed(&b, size > 0 ? size : 1) ? b : nullptr;
}

} // namespace

Picture* PictureFromMediaBytes(const u8* bytes, u32 size, const char16_t* ext) {
    if (bytes == nullptr || size == 0) return nullptr;
    if (ExtIs(ext, u"png"))
        return size >= 8 && memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0 ? WithBytes(PictureKindPng, bytes, size)
                                                                       : nullptr;
    if (ExtIs(ext, u"jpeg") || ExtIs(ext, u"jpg") || ExtIs(ext, u"jpe") || ExtIs(ext, u"jfif"))
        return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 ? WithBytes(PictureKindJpeg, bytes, size) : nullptr;
    if (ExtIs(ext, u"emf")) return CompressedEmf(bytes, size);
    if (ExtIs(ext, u"wmf")) return StoredWmf(bytes, size);
    if (ExtIs(ext, u"bmp") || ExtIs(ext, u"dib"))
        return size > 14 + 12 && bytes[0] == 'B' && bytes[1] == 'M' ? WithBytes(PictureKindDib, bytes + 14, size - 14)
                                                                    : nullptr;
    if (ExtIs(ext, u"gif")) return size >= 6 && memcmp(bytes, "GIF8", 4) == 0 ? WithBytes(0, bytes, size) : nullptr;
    if (ExtIs(ext, u"tif") || ExtIs(ext, u"tiff"))
        return size >= 4 && (memcmp(bytes, "II*", 4) == 0 || memcmp(bytes, "MM\0*", 4) == 0) ? WithBytes(0, bytes, size)
                                                                                             : nullptr;
    return nullptr;
}

i32 MediaBytesOfPicture(const Picture* p, u8** bytes, u32* size, const char** ext, const char** contentType) {
    *bytes = nullptr;
    *size = 0;
    if (p == nullptr || p->bytes == nullptr || p->size == 0) return 0;
    const u8* b = p->bytes;
    switch (p->format) {
        case PictureKindPng:
        case PictureKindJpeg:
            *ext = p->format == PictureKindPng ? "png" : "jpeg";
            *contentType = p->format == PictureKindPng ? "image/png" : "image/jpeg";
            if ((*bytes = NewBlockOf(p->size)) == nullptr) return 0;
            memcpy(*bytes, b, p->size);
            *size = p->size;
            return 1;
        case PictureKindEmf: {
            if (p->size < 40) return 0;
            const u32 n = Le32(b), packed = Le32(b + 28);
            if (n == 0 || n > kZipMaxMemberSize || packed < 6 || 34 + packed > p->size) return 0;
            if ((*bytes = NewBlockOf(n)) == nullptr) return 0;
            if (!ZipInflate(b + 36, packed - 6, *bytes, n)) {
                FreeBlock(bytes);
                return 0;
            }
            *size = n;
            *ext = "emf";
            *contentType = "image/x-emf";
            return 1;
        }
        case PictureKindWmf: {
            if (p->size < 8 + 18) return 0;
            const u32 n = p->size - 8 + 22;
            if ((*bytes = NewBlockOf(n)) == nullptr) return 0;
            u8* o = *bytes;
            // The placeable header at 1440 units an inch, its checksum the
            // exclusive-or of its first ten words.
            Put32(o, 0x9AC6CDD7u);
            Put16(o + 10, u32(MulDivRound(i32(Le16(b + 2)), 1440, 2540)));
            Put16(o + 12, u32(MulDivRound(i32(Le16(b + 4)), 1440, 2540)));
            Put16(o + 14, 1440);
            u32 sum = 0;
            for (i32 i = 0; i < 10; ++i) sum ^= Le16(o + 2 * i);
            Put16(o + 20, sum);
            memcpy(o + 22, b + 8, p->size - 8);
            *size = n;
            *ext = "wmf";
            *contentType = "image/x-wmf";
            return 1;
        }
        case PictureKindDib: {
            if (p->size < 12) return 0;
            const u32 header = Le32(b);
            u32 colours = 0, bits = 0, compression = 0;
            if (header == 12) {
                bits = Le16(b + 10);
                colours = bits <= 8 ? (1u << bits) * 3 : 0;
            } else if (header >= 40 && p->size >= 40) {
                bits = Le16(b + 14);
                compression = Le32(b + 16);
                u32 used = Le32(b + 32);
                colours = 4 * (used != 0 ? used : bits <= 8 ? (1u << bits) : 0);
                if (compression == 3 && header == 40) colours += 12;
            }
            const u32 n = p->size + 14;
            if ((*bytes = NewBlockOf(n)) == nullptr) return 0;
            u8* o = *bytes;
            o[0] = 'B';
            o[1] = 'M';
            Put32(o + 2, n);
            Put32(o + 10, 14 + header + colours);
            memcpy(o + 14, b, p->size);
            *size = n;
            *ext = "bmp";
            *contentType = "image/bmp";
            return 1;
        }
        default:
            if (p->size >= 4 && memcmp(b, "GIF8", 4) == 0) {
                *ext = "gif";
                *contentType = "image/gif";
            } else if (p->size >= 4 && (memcmp(b, "II*", 4) == 0 || memcmp(b, "MM\0*", 4) == 0)) {
                *ext = "tiff";
                *contentType = "image/tiff";
            } else {
                return 0;
            }
            if ((*bytes = NewBlockOf(p->size)) == nullptr) return 0;
            memcpy(*bytes, b, p->size);
            *size = p->size;
            return 1;
    }
}

void ClearMediaCache(XlsxMediaCache* c) {
    StrArrayFree(&c->parts, 1);
    IntArrayClear(&c->indexes, 1);
}

i32 XlsxReadImagePart(ZipArchive* a, const char16_t* partName, XlsxMediaCache* cache) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || partName == nullptr) return -1;
    const i32 seen = StrArrayFindExact(&cache->parts, partName);
    if (seen >= 0) return cache->indexes.data[seen];
    const char16_t* ext = nullptr;
    for (const char16_t* p = partName; *p != 0; ++p)
        if (*p == u'.') ext = p + 1;
    i32 index = -1;
    if (ext != nullptr && ZipOpenPart(a, partName)) {
        Picture* pic = PictureFromMediaBytes(a->data, a->size, ext);
        ZipClosePart(a);
        if (pic != nullptr) index = AddToStore(book, pic);
    }
    if (StrArrayAppendCopy(&cache->parts, partName) && !GrowArrayAppend(&cache->indexes, index))
        FreeBlock(&cache->parts.data[--cache->parts.count]);
    return index;
}
