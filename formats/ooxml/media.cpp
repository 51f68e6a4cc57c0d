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
#include "drawing/pictureinsert.h"
#include "model/picture.h"
#include "model/workbook.h"
#include "package/deflatebuf.h"
#include "package/ziparchive.h"
#include "platform/wcrt.h"

namespace {

// Turns picture files into the workbook's stored pictures and back, and reads a package's image
// parts through a cache. PictureFromMediaBytes checks the bytes against the name's extension
// before a picture is made; MediaBytesOfPicture goes the other way and rebuilds the headers that
// the stored form lacks. XlsxReadImagePart joins the first of these to the archive and gives the
// picture's index in the current workbook. The small helpers read and write little-endian fields
// byte by byte, so alignment does not matter.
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

u8* NewBlockOf(u32 size) {
    u8* b = nullptr;
    // An empty size still gets one byte, so a null result can only mean that the allocation
    // failed.
    return AllocZeroed(&b, size > 0 ? size : 1) ? b : nullptr;
}

} // namespace

// A media part's bytes must be of the type its name says; a part that is
// not leaves an empty frame and the open's note.
Picture* PictureFromMediaBytes(const u8* bytes, u32 size, const char16_t* ext) {
    if (bytes == nullptr || size == 0) return nullptr;
    u32 kind = 0;
    i32 good = 0;
    // The extension picks the test and the bytes must pass it: PNG data named .jpg gives null, as
    // does an extension that is not listed. Each size test stands first, so no signature is read
    // past the end.
    if (ExtIs(ext, u"png")) {
        kind = PicturePng, good = size >= 8 && memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0;
    } else if (ExtIs(ext, u"jpeg") || ExtIs(ext, u"jpg") || ExtIs(ext, u"jpe") || ExtIs(ext, u"jfif")) {
        kind = PictureJpeg, good = size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    } else if (ExtIs(ext, u"emf")) {
        kind = PictureEmf, good = size >= 88 && Le32(bytes) == 1 && Le32(bytes + 40) == 0x464D4520;
    } else if (ExtIs(ext, u"wmf")) {
        // Room for the 22 bytes of the placeable header and the 18 of the metafile header behind
        // it.
        kind = PictureWmf, good = size >= 22 + 18 && Le32(bytes) == 0x9AC6CDD7u;
    } else if (ExtIs(ext, u"bmp") || ExtIs(ext, u"dib")) {
        kind = PictureDib, good = size > 14 + 12 && bytes[0] == 'B' && bytes[1] == 'M';
    } else if (ExtIs(ext, u"gif")) {
        kind = PictureOther, good = size >= 6 && memcmp(bytes, "GIF8", 4) == 0;
    } else if (ExtIs(ext, u"tif") || ExtIs(ext, u"tiff")) {
        // Four bytes are compared although "II*" shows three: the literal's closing zero is the
        // fourth byte of the little-endian TIFF signature.
        kind = PictureOther, good = size >= 4 && (memcmp(bytes, "II*", 4) == 0 || memcmp(bytes, "MM\0*", 4) == 0);
    }
    return good ? PictureFromFileBytes(kind, bytes, size) : nullptr;
}

i32 MediaBytesOfPicture(const Picture* p, u8** bytes, u32* size, const char** ext, const char** contentType) {
    *bytes = nullptr;
    *size = 0;
    // A return of 0 leaves bytes null and size 0; ext and contentType count only after a return of
    // 1. The block handed out is always a new one that the caller must free.
    if (p == nullptr || p->bytes == nullptr || p->size == 0) return 0;
    const u8* b = p->bytes;
    switch (p->format) {
        case PicturePng:
        case PictureJpeg:
            *ext = p->format == PicturePng ? "png" : "jpeg";
            *contentType = p->format == PicturePng ? "image/png" : "image/jpeg";
            if ((*bytes = NewBlockOf(p->size)) == nullptr) return 0;
            memcpy(*bytes, b, p->size);
            *size = p->size;
            return 1;
        case PictureEmf: {
            u32 n = 0;
            if ((*bytes = InflateCompressedEmf(b, p->size, &n)) == nullptr) return 0;
            *size = n;
            *ext = "emf";
            *contentType = "image/x-emf";
            return 1;
        }
        case PictureWmf: {
            if (p->size < 8 + 18) return 0;
            // The 8-byte prefix goes and the 22-byte header comes, so 100 stored bytes make a file
            // of 114.
            const u32 n = p->size - 8 + 22;
            if ((*bytes = NewBlockOf(n)) == nullptr) return 0;
            u8* o = *bytes;
            // The placeable header at 1440 units an inch, its checksum the
            // exclusive-or of its first ten words.
            Put32(o, 0x9AC6CDD7u);
            // The prefix holds width and height in hundredths of a millimetre, 2540 to the inch,
            // so 2540 becomes 1440 and 1270 becomes 720. The box's left and top stay 0 from the
            // zeroed block.
            Put16(o + 10, u32(MulDivRound(i32(Le16(b + 2)), 1440, 2540)));
            Put16(o + 12, u32(MulDivRound(i32(Le16(b + 4)), 1440, 2540)));
            Put16(o + 14, 1440);
            // Has to follow the writes above, since the sum covers the first 20 bytes.
            u32 sum = 0;
            for (i32 i = 0; i < 10; ++i) sum ^= Le16(o + 2 * i);
            Put16(o + 20, sum);
            memcpy(o + 22, b + 8, p->size - 8);
            *size = n;
            *ext = "wmf";
            *contentType = "image/x-wmf";
            return 1;
        }
        case PictureDib: {
            if (p->size < 12) return 0;
            const u32 header = Le32(b);
            u32 colours = 0, bits = 0, compression = 0;
            // The 12-byte header has palette entries of 3 bytes, so 8 bits a pixel give 256 * 3 =
            // 768 bytes. Later headers use 4 bytes an entry.
            if (header == 12) {
                bits = Le16(b + 10);
                colours = bits <= 8 ? (1u << bits) * 3 : 0;
            } else if (header >= 40 && p->size >= 40) {
                bits = Le16(b + 14);
                compression = Le32(b + 16);
                u32 used = Le32(b + 32);
                // A count of 0 means the full palette up to 8 bits a pixel and none above that.
                colours = 4 * (used != 0 ? used : bits <= 8 ? (1u << bits) : 0);
                // With bit-field compression, three 4-byte colour masks follow a 40-byte header;
                // longer headers hold the masks themselves.
                if (compression == 3 && header == 40) colours += 12;
            }
            const u32 n = p->size + 14;
            if ((*bytes = NewBlockOf(n)) == nullptr) return 0;
            u8* o = *bytes;
            o[0] = 'B';
            o[1] = 'M';
            Put32(o + 2, n);
            // The offset of the pixels from the start of the file: an 8-bit picture with a 40-byte
            // header and full palette gives 14 + 40 + 1024 = 1078.
            Put32(o + 10, 14 + header + colours);
            memcpy(o + 14, b, p->size);
            *size = n;
            *ext = "bmp";
            *contentType = "image/bmp";
            return 1;
        }
        default:
            // The format does not say which type these bytes are, so their signature decides
            // again.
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
    // A part used by several drawings is stored once. A failed part is remembered too, as -1, and
    // is not opened again.
    const i32 seen = StrArrayFindExact(&cache->parts, partName);
    if (seen >= 0) return cache->indexes.data[seen];
    const char16_t* ext = nullptr;
    // Ends on the text after the last dot: "xl/media/image1.png" gives "png".
    for (const char16_t* p = partName; *p != 0; ++p)
        if (*p == u'.') ext = p + 1;
    i32 index = -1;
    if (ext != nullptr && ZipOpenPart(a, partName)) {
        // The picture must be made before the part is closed, because the bytes belong to the open
        // archive part.
        Picture* pic = PictureFromMediaBytes(a->data, a->size, ext);
        ZipClosePart(a);
        if (pic != nullptr) index = AddWorkbookPicture(pic);
    }
    // The two arrays run in parallel, so a name whose index cannot be added is removed again. The
    // index is still returned; only the cache entry is lost.
    if (StrArrayAppendCopy(&cache->parts, partName) && !GrowArrayAppend(&cache->indexes, index))
        FreeBlock(&cache->parts.data[--cache->parts.count]);
    return index;
}
