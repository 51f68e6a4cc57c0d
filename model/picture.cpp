// The picture record family, the MD4 digest that identifies a picture in a
// workbook's store, the store's de-duplication and the compressed form in
// which EMF pictures are kept.
#include "model/picture.h"

#include <libdeflate.h>

#include <cstring>

#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/booktable.h"
#include "package/deflatebuf.h"

namespace {

// Assembled byte by byte, lowest first, so p needs no alignment and the host's byte order does not
// matter. The bytes 01 02 00 00 give 0x0201, or 513.
u32 LoadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }
void StoreU32(u8* p, u32 v) {
    p[0] = u8(v);
    p[1] = u8(v >> 8);
    p[2] = u8(v >> 16);
    p[3] = u8(v >> 24);
}

// ---- MD4 -------------------------------------------------------------------

u32 Rotl(u32 x, int s) { return x << s | x >> (32 - s); }

void Md4Block(u32 state[4], const u8* block) {
    u32 x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadU32(block + 4 * i);
    u32 a = state[0], b = state[1], c = state[2], d = state[3];
    auto f = [](u32 x, u32 y, u32 z) { return (x & y) | (~x & z); };
    auto g = [](u32 x, u32 y, u32 z) { return (x & y) | (x & z) | (y & z); };
    auto h = [](u32 x, u32 y, u32 z) { return x ^ y ^ z; };
    static constexpr int kS1[4] = {3, 7, 11, 19};
    static constexpr int kS2[4] = {3, 5, 9, 13};
    static constexpr int kS3[4] = {3, 9, 11, 15};
    static constexpr int kOrder2[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
    static constexpr int kOrder3[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    // Indexing through r rotates the roles without moving values: step 0 updates a, step 1 d, step
    // 2 c, step 3 b, and the three registers after the target, cyclically, are the inputs. As i
    // stops at 15, 16 - i stays positive and the remainder is a valid index.
    u32* r[4] = {&a, &b, &c, &d};
    for (int i = 0; i < 16; ++i) {
        u32& t = *r[(16 - i) % 4];
        t = Rotl(t + f(*r[(17 - i) % 4], *r[(18 - i) % 4], *r[(19 - i) % 4]) + x[i], kS1[i % 4]);
    }
    for (int i = 0; i < 16; ++i) {
        u32& t = *r[(16 - i) % 4];
        t = Rotl(t + g(*r[(17 - i) % 4], *r[(18 - i) % 4], *r[(19 - i) % 4]) + x[kOrder2[i]] + 0x5A827999u, kS2[i % 4]);
    }
    for (int i = 0; i < 16; ++i) {
        u32& t = *r[(16 - i) % 4];
        t = Rotl(t + h(*r[(17 - i) % 4], *r[(18 - i) % 4], *r[(19 - i) % 4]) + x[kOrder3[i]] + 0x6ED9EBA1u, kS3[i % 4]);
    }
    // The sums chain the blocks: the state left by one block is the start of the next, so blocks
    // must be fed in order.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// Largest EMF a blob may claim: deflate cannot expand more than about 1032
// times, and no picture we show needs more than this.
constexpr u32 kMaxEmfBytes = 256u << 20;

} // namespace

Picture* NewPicture() {
    Picture* p = nullptr;
    if (!AllocZeroed(&p, sizeof(Picture))) return nullptr;
    return p;
}

void ReleasePictureBitmap(Picture* picture) {
    if (picture == nullptr) return;
    // Cleared before the bitmap test, since a picture whose decode failed has no bitmap and would
    // otherwise leave with the mark still set.
    picture->undecodable = 0;
    if (picture->bitmap == nullptr) return;
    DeleteObject(picture->bitmap);
    picture->bitmap = nullptr;
}

void ClearPicture(Picture* picture) {
    if (picture == nullptr) return;
    FreeBlock(&picture->bytes);
    ReleasePictureBitmap(picture);
    picture->size = 0;
    picture->format = 0;
    memset(picture->digest, 0, sizeof picture->digest);
}

void FreePicture(Picture** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    ClearPicture(*slot);
    FreeBlock(slot);
}

i32 CopyPicture(Picture* dst, const Picture* src) {
    // Copying a record onto itself stops here, because ClearPicture would destroy the source.
    if (dst == nullptr || src == nullptr || dst == src) return 0;
    ClearPicture(dst);
    if (src->size != 0) {
        if (!AllocZeroed(&dst->bytes, src->size)) return 0;
        memcpy(dst->bytes, src->bytes, src->size);
    }
    dst->size = src->size;
    dst->format = src->format;
    memcpy(dst->digest, src->digest, sizeof dst->digest);
    return 1;
}

// Hashes whole 64-byte blocks straight from the input, then a padded copy of the remainder. Null
// bytes count as an empty message, whatever length says.
void ComputeMd4(const u8* bytes, u32 length, u8* out) {
    u32 state[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
    u32 done = 0;
    for (; bytes != nullptr && length - done >= 64; done += 64) Md4Block(state, bytes + done);
    u8 tail[128] = {};
    const u32 rest = bytes != nullptr ? length - done : 0;
    if (rest != 0) memcpy(tail, bytes + done, rest);
    tail[rest] = 0x80;
    // The 0x80 mark and the 8-byte bit count must fit behind the remainder: 55 bytes just fit one
    // block (55 + 1 + 8 = 64), while 56 need a second.
    const u32 tailLength = rest < 56 ? 64 : 128;
    const u64 bits = u64(bytes != nullptr ? length : 0) * 8;
    StoreU32(tail + tailLength - 8, u32(bits));
    StoreU32(tail + tailLength - 4, u32(bits >> 32));
    Md4Block(state, tail);
    if (tailLength == 128) Md4Block(state, tail + 64);
    for (int i = 0; i < 4; ++i) StoreU32(out + 4 * i, state[i]);
}

// On a picture from BuildCompressedEmfBlob this replaces the digest of the plain EMF with that of
// the blob, and AddBookPicture then no longer matches it with the same EMF built the usual way.
void ComputePictureDigest(Picture* picture) {
    if (picture == nullptr) return;
    ComputeMd4(picture->bytes, picture->bytes != nullptr ? picture->size : 0, picture->digest);
}

i32 PictureDigestsEqual(const u8* a, const u8* b) { return memcmp(a, b, 16) == 0 ? 1 : 0; }

i32 AddWorkbookPicture(Picture* picture) { return AddBookPicture(ActiveBook(), picture); }

// The digest must be filled in before the call, for it alone decides whether two pictures are the
// same; kind and bytes are not compared. The caller must not use its pointer afterwards, as the
// record may have been freed even when a valid index comes back.
i32 AddBookPicture(Workbook* book, Picture* picture) {
    if (picture == nullptr) return -1;
    if (book == nullptr) {
        FreePicture(&picture);
        return -1;
    }
    PictureArray* store = &book->pictures;
    for (i32 i = 0; i < store->count; ++i) {
        if (PictureDigestsEqual(store->data[i]->digest, picture->digest)) {
            FreePicture(&picture);
            return i;
        }
    }
    if (!GrowArrayAppend(store, picture)) {
        FreePicture(&picture);
        return -1;
    }
    return store->count - 1;
}

// Reads up to offset 87, hence the minimum of 88 bytes. A frame right edge of 2540 on a device
// 1920 pixels and 508 mm wide gives 2540 * 1920 / 50800 = 96 pixels.
i32 EmfPixelSize(const u8* emf, u32 length, i32* width, i32* height) {
    if (emf == nullptr || length < 88) return 0;
    const i32 frameRight = i32(LoadU32(emf + 32));
    const i32 frameBottom = i32(LoadU32(emf + 36));
    const i32 deviceW = i32(LoadU32(emf + 72));
    const i32 deviceH = i32(LoadU32(emf + 76));
    const i32 mmW = i32(LoadU32(emf + 80));
    const i32 mmH = i32(LoadU32(emf + 84));
    // A millimetre size beyond this would overflow its hundredfold.
    if (mmW < 0 || mmH < 0 || mmW > 21474836 || mmH > 21474836) return 0;
    *width = MulDivRound(frameRight, deviceW, mmW * 100);
    *height = MulDivRound(frameBottom, deviceH, mmH * 100);
    return 1;
}

// The blob is a 36-byte prefix, n bytes of deflate data and a 4-byte checksum. The old bytes are
// released first, so emf must not point into the picture's own block.
i32 BuildCompressedEmfBlob(Picture* picture, const u8* emf, u32 length) {
    if (picture == nullptr) return 0;
    FreeBlock(&picture->bytes);
    picture->size = 0;
    i32 width = 0, height = 0;
    if (length > kMaxEmfBytes || !EmfPixelSize(emf, length, &width, &height)) return 0;
    u8* packed = nullptr;
    u32 n = 0;
    if (DeflateToHeap(emf, length, &packed, &n) == nullptr) return 0;
    u8* blob = nullptr;
    if (n > 0xFFFFFFFFu - 40 || !AllocBlock(&blob, n + 40)) {
        FreeBlock(&packed);
        return 0;
    }
    // The uncompressed size comes from the EMF header's own field, not from length;
    // InflateCompressedEmf sizes its output block by this word.
    StoreU32(blob + 0, LoadU32(emf + 48));
    StoreU32(blob + 4, 0);
    StoreU32(blob + 8, 0);
    // The bounds are one past the size, in the header's unsigned words: a
    // size at the limit of its type wraps there instead of overflowing.
    StoreU32(blob + 12, u32(width) + 1u);
    StoreU32(blob + 16, u32(height) + 1u);
    StoreU32(blob + 20, u32(i64(width) * 9525));
    StoreU32(blob + 24, u32(i64(height) * 9525));
    // Counts two bytes of zlib header, n of data and four of checksum.
    StoreU32(blob + 28, n + 6);
    blob[32] = 0;
    blob[33] = 0xFE;
    blob[34] = 0x78;
    blob[35] = 0x01;
    memcpy(blob + 36, packed, n);
    // The checksum covers the uncompressed bytes and is stored highest byte first, as zlib has it,
    // unlike the little-endian words before it.
    const u32 adler = Adler32(1, emf, i32(length));
    blob[36 + n] = u8(adler >> 24);
    blob[37 + n] = u8(adler >> 16);
    blob[38 + n] = u8(adler >> 8);
    blob[39 + n] = u8(adler);
    FreeBlock(&packed);
    picture->bytes = blob;
    picture->size = n + 40;
    ComputeMd4(emf, length, picture->digest);
    return 1;
}

u8* InflateCompressedEmf(const u8* blob, u32 size, u32* length) {
    *length = 0;
    if (blob == nullptr || size < 36) return nullptr;
    const u32 want = LoadU32(blob);
    u32 packed = LoadU32(blob + 28);
    // cbSave counts the zlib header and the checksum; take what the blob
    // really holds.
    if (packed < 2 || want == 0 || want > kMaxEmfBytes) return nullptr;
    // Without the two header bytes, the count still includes the four checksum bytes, which the
    // raw decoder ignores after the final block. With 100 bytes of data the field holds 106 and
    // the blob 140 bytes, so both sides give 104.
    packed = packed - 2 > size - 36 ? size - 36 : packed - 2;
    // Refuses an impossible size before memory is spent on it: 104 packed bytes may claim at most
    // 104 * 1032 + 1024 = 108352.
    if (u64(want) > u64(packed) * 1032 + 1024) return nullptr;
    u8* out = nullptr;
    if (!AllocZeroed(&out, want)) return nullptr;
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    if (d == nullptr) {
        FreeBlock(&out);
        return nullptr;
    }
    size_t got = 0;
    // Passing got makes an output shorter than want a success, with the real length reported
    // there.
    const libdeflate_result r = libdeflate_deflate_decompress(d, blob + 36, packed, out, want, &got);
    libdeflate_free_decompressor(d);
    // A stream longer than its header says is cut at that length; a stream
    // that is no valid deflate gives no picture.
    if (r != LIBDEFLATE_SUCCESS && r != LIBDEFLATE_INSUFFICIENT_SPACE) {
        FreeBlock(&out);
        return nullptr;
    }
    *length = r == LIBDEFLATE_INSUFFICIENT_SPACE ? want : u32(got);
    return out;
}
