// PNG through libpng's simplified interface.  Surfaces are written as 8-bit
// RGB (their unused fourth byte is not alpha); pictures are read as RGB
// composited on white.  Damaged input fails cleanly: libpng reports it in
// the image record, never by a jump out of this file.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/png.h"
#include "platform/raster.h"

namespace {

// Converts between surfaces of 32-bit 0x00RRGGBB words and PNG, in files or in memory. For
// writing, PartOf clips the wanted rectangle and PackRows copies it into the tight RGB rows handed
// to libpng; a bitmap is first turned into a surface and then takes the same path. For reading, a
// file is loaded whole and decoded from memory into a new surface. Encoded data comes from malloc
// and is the caller's to free.
bool PartOf(const GdiSurface* s, const RECT* part, RECT* out) {
    if (!s || !s->pixels) return false;
    RECT r = part ? *part : RECT{0, 0, s->width, s->height};
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right > s->width) r.right = s->width;
    if (r.bottom > s->height) r.bottom = s->height;
    // On a surface 200 wide, a part from 10 to 300 is cut to 10 to 200. A part wholly outside ends
    // up with its edges crossed and is refused, so no empty image is written.
    if (r.right <= r.left || r.bottom <= r.top) return false;
    *out = r;
    return true;
}

// Does no bounds checks of its own: r must have come through PartOf.
void PackRows(const GdiSurface* s, const RECT& r, std::vector<u8>* rgb) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // The cast stands first so that the product is computed in size_t, not int.
    rgb->resize(size_t(w) * h * 3);
    for (int y = 0; y < h; y++) {
        const u32* src =
            reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(s->pixels) + size_t(r.top + y) * s->stride) +
            r.left;
        u8* d = rgb->data() + size_t(y) * w * 3;
        for (int x = 0; x < w; x++) {
            u32 v = src[x];
            d[x * 3] = u8(v >> 16);
            d[x * 3 + 1] = u8(v >> 8);
            d[x * 3 + 2] = u8(v);
        }
    }
}

void InitImage(png_image* img, int w, int h) {
    // libpng requires a cleared record, and checks the version set in it.
    std::memset(img, 0, sizeof *img);
    img->version = PNG_IMAGE_VERSION;
    img->width = png_uint_32(w);
    img->height = png_uint_32(h);
    img->format = PNG_FORMAT_RGB;
}

} // namespace

BOOL PngWriteSurfaceFile(const char* hostPath, const GdiSurface* surface, const RECT* part) {
    RECT r;
    if (!hostPath || !PartOf(surface, part, &r)) return FALSE;
    std::vector<u8> rgb;
    PackRows(surface, r, &rgb);
    png_image img;
    InitImage(&img, r.right - r.left, r.bottom - r.top);
    // The row stride of 0 tells libpng that the rows are packed without gaps.
    int ok = png_image_write_to_file(&img, hostPath, 0, rgb.data(), 0, nullptr);
    png_image_free(&img);
    if (!ok) {
        // Leaves no partial picture under that name.
        std::remove(hostPath);
        return FALSE;
    }
    return TRUE;
}

BOOL PngEncodeSurface(const GdiSurface* surface, const RECT* part, u8** data, size_t* size) {
    RECT r;
    if (!data || !size || !PartOf(surface, part, &r)) return FALSE;
    *data = nullptr;
    *size = 0;
    std::vector<u8> rgb;
    PackRows(surface, r, &rgb);
    png_image img;
    InitImage(&img, r.right - r.left, r.bottom - r.top);
    png_alloc_size_t bytes = 0;
    // With a null buffer libpng only reports the size needed, so the image is compressed twice:
    // once to measure, once to store.
    if (!png_image_write_to_memory(&img, nullptr, &bytes, 0, rgb.data(), 0, nullptr) || bytes == 0) {
        png_image_free(&img);
        return FALSE;
    }
    u8* out = static_cast<u8*>(std::malloc(bytes));
    if (!out) return FALSE;
    // The first pass has used up the record; the second needs a fresh one.
    InitImage(&img, r.right - r.left, r.bottom - r.top);
    if (!png_image_write_to_memory(&img, out, &bytes, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&img);
        std::free(out);
        return FALSE;
    }
    *data = out;
    *size = bytes;
    return TRUE;
}

BOOL PngDecodeSurface(const u8* data, size_t size, GdiSurface* out) {
    if (!out) return FALSE;
    *out = GdiSurface{};
    // out has been reset by now, so a failure before GdiSurfaceInit leaves the caller an empty
    // surface.
    if (!data || size == 0) return FALSE;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the dimensions can be checked before memory is taken for the
    // pixels.
    if (!png_image_begin_read_from_memory(&img, data, size)) {
        png_image_free(&img);
        return FALSE;
    }
    img.format = PNG_FORMAT_RGB;
    // At most 2^26 pixels: 8192 by 8192 just passes, one more row does not. The product is taken
    // in 64 bits so that it cannot wrap.
    if (img.width == 0 || img.height == 0 || u64(img.width) * img.height > (u64(1) << 26)) {
        png_image_free(&img);
        return FALSE;
    }
    std::vector<u8> rgb(size_t(PNG_IMAGE_SIZE(img)));
    png_color white{255, 255, 255};
    if (!png_image_finish_read(&img, &white, rgb.data(), 0, nullptr)) {
        png_image_free(&img);
        return FALSE;
    }
    // png_image_finish_read has already released the record, so it is not freed from here on.
    if (!GdiSurfaceInit(out, int(img.width), int(img.height))) return FALSE;
    for (int y = 0; y < out->height; y++) {
        const u8* s = rgb.data() + size_t(y) * out->width * 3;
        u32* d = reinterpret_cast<u32*>(reinterpret_cast<u8*>(out->pixels) + size_t(y) * out->stride);
        for (int x = 0; x < out->width; x++)
            d[x] = (u32(s[x * 3]) << 16) | (u32(s[x * 3 + 1]) << 8) | u32(s[x * 3 + 2]);
    }
    return TRUE;
}

BOOL PngReadSurfaceFile(const char* hostPath, GdiSurface* out) {
    if (!out) return FALSE;
    *out = GdiSurface{};
    if (!hostPath) return FALSE;
    FILE* f = std::fopen(hostPath, "rb");
    if (!f) return FALSE;
    std::vector<u8> bytes;
    u8 buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before the file is closed.
    bool err = std::ferror(f) != 0;
    std::fclose(f);
    if (err) return FALSE;
    return PngDecodeSurface(bytes.data(), bytes.size(), out);
}

BOOL PngWriteBitmapFile(const char* hostPath, HBITMAP bitmap) {
    // The handle's bitmap member is read only once its kind is known.
    if (!GdiIsObjectOfKind(bitmap, kGdiBitmap)) return FALSE;
    GdiBitmap* b = bitmap->bitmap;
    GdiSurface s;
    if (!GdiSurfaceInit(&s, b->width, b->height)) return FALSE;
    Canvas src;
    GdiCanvasOfBitmap(b, &src);
    for (int y = 0; y < b->height; y++) {
        u32* d = reinterpret_cast<u32*>(reinterpret_cast<u8*>(s.pixels) + size_t(y) * s.stride);
        for (int x = 0; x < b->width; x++) {
            // The raw pixel is turned into a COLORREF first, so the loop does not depend on the
            // bitmap's own format.
            COLORREF c = CanvasColorFromRaw(src, CanvasLoad(src, x, y));
            // A COLORREF has red in its low byte, a surface word has it in bits 16 to 23:
            // 0x000000C8 becomes 0x00C80000.
            d[x] = (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c);
        }
    }
    BOOL ok = PngWriteSurfaceFile(hostPath, &s, nullptr);
    // Freed whether or not the write succeeded.
    GdiSurfaceFree(&s);
    return ok;
}
