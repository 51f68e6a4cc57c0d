// JPEG decoding through libjpeg-turbo's TurboJPEG interface, behind the two
// steps of drawing/jpeg.h.
#include "drawing/jpeg.h"

#include <turbojpeg.h>

#include <cstring>

#include "drawing/dib.h"
#include "foundation/memory.h"

namespace {

// The offset just past the first SOS segment, walking the marker segments
// from SOI; 0 when the bytes end first or a segment's length is damaged.
u32 FindFirstScan(const u8* bytes, u32 length) {
    if (length < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return 0;
    u32 at = 2;
    while (at + 4 <= length) {
        if (bytes[at] != 0xFF) return 0;
        const u8 marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const u32 segment = u32(bytes[at + 2]) << 8 | bytes[at + 3];
        if (segment < 2 || segment > length - at - 2) return 0;
        at += 2 + segment;
        if (marker == 0xDA) return at;
    }
    return 0;
}

} // namespace

i32 JpegReadHeader(JpegContext* ctx, const u8* bytes, u32 length, u32* headerLength) {
    memset(ctx, 0, sizeof *ctx);
    *headerLength = 0;
    if (bytes == nullptr) return 0;
    const u32 scan = FindFirstScan(bytes, length);
    if (scan == 0) return 0;
    tjhandle decoder = tjInitDecompress();
    if (decoder == nullptr) return 0;
    ctx->decoder = decoder;
    ctx->bytes = bytes;
    ctx->length = length;
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(decoder, bytes, length, &width, &height, &subsampling, &colourSpace) != 0) return 0;
    if (width <= 0 || height <= 0 || u64(width) * u64(height) > kMaxPicturePixels) return 0;
    ctx->width = width;
    ctx->height = height;
    ctx->colourSpace = colourSpace;
    *headerLength = scan;
    return 1;
}

namespace {

// CMYK and YCCK frames come out as CMYK; files of that kind store the inks
// inverted (as Adobe writes them), so full ink is 0.
i32 DecodeCmyk(JpegContext* ctx, u8* pixels) {
    const u32 w = u32(ctx->width), h = u32(ctx->height);
    u8* inks = nullptr;
    if (!AllocBlock(&inks, w * 4 * h)) return 0;
    const int r = tjDecompress2(static_cast<tjhandle>(ctx->decoder), ctx->bytes, ctx->length, inks, int(w), 0, int(h),
                                TJPF_CMYK, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS);
    const i32 ok = r == 0 || tjGetErrorCode(static_cast<tjhandle>(ctx->decoder)) == TJERR_WARNING;
    const u32 stride = (w * 3 + 3) & ~3u;
    for (u32 y = 0; ok && y < h; ++y) {
        const u8* s = inks + size_t(y) * w * 4;
        u8* d = pixels + size_t(y) * stride;
        for (u32 x = 0; x < w; ++x, s += 4, d += 3) {
            const u32 k = s[3];
            d[0] = u8(s[2] * k / 255);
            d[1] = u8(s[1] * k / 255);
            d[2] = u8(s[0] * k / 255);
        }
    }
    FreeBlock(&inks);
    return ok;
}

} // namespace

i32 JpegDecodeScan(JpegContext* ctx, const u8* scanBytes, u8* pixels) {
    if (ctx->decoder == nullptr || scanBytes == nullptr || pixels == nullptr) return 0;
    if (ctx->colourSpace == TJCS_CMYK || ctx->colourSpace == TJCS_YCCK) return DecodeCmyk(ctx, pixels);
    const int stride = (ctx->width * 3 + 3) & ~3;
    const int r = tjDecompress2(static_cast<tjhandle>(ctx->decoder), ctx->bytes, ctx->length, pixels, ctx->width,
                                stride, ctx->height, TJPF_BGR, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS);
    // A warning (cut or damaged entropy-coded data) keeps what was decoded.
    return r == 0 || tjGetErrorCode(static_cast<tjhandle>(ctx->decoder)) == TJERR_WARNING;
}

void JpegFreeContext(JpegContext* ctx) {
    if (ctx->decoder != nullptr) tjDestroy(static_cast<tjhandle>(ctx->decoder));
    ctx->decoder = nullptr;
}
