// Any bytes played as an EMF (first byte even) or as a stored WMF (odd),
// onto a small bitmap, and, for an EMF, also kept and decoded as the
// compressed blob of a picture: no record may read past the data or past
// its own size, and object indexes outside the table are ignored.
#include <cstdint>
#include <cstring>

#include "drawing/metafile.h"
#include "drawing/picture.h"
#include "foundation/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    const bool wmf = (data[0] & 1) != 0;
    const u8* bytes = data + 1;
    const u32 length = u32(size - 1);
    u8* bits = nullptr;
    HBITMAP b = NewBitmap24(64, 48, &bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    if (wmf)
        PlayWmfRecords(dc, bytes, length, 0.5, 0.25);
    else
        PlayEmfRecords(dc, bytes, length);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(b);
    Picture* p = NewPicture();
    if (p == nullptr) return 0;
    if (wmf) {
        p->format = PictureWmf;
        if (length != 0 && AllocBlock(&p->bytes, length)) {
            std::memcpy(p->bytes, bytes, length);
            p->size = length;
        }
    } else if (BuildCompressedEmfBlob(p, bytes, length)) {
        p->format = PictureEmf;
    }
    DecodePicture(p);
    FreePicture(&p);
    return 0;
}
