// Any bytes decoded as a PNG file: the decoder must stay inside the bytes,
// refuse what is too large, and leave either a bitmap or none.
#include <cstdint>
#include <cstring>

#include "drawing/picture.h"
#include "foundation/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (16u << 20)) return 0;
    Picture* p = NewPicture();
    if (p == nullptr) return 0;
    p->format = PicturePng;
    if (size != 0 && AllocBlock(&p->bytes, u32(size))) {
        std::memcpy(p->bytes, data, size);
        p->size = u32(size);
    }
    DecodePicture(p);
    i32 w = 0, h = 0;
    GetPictureSize(p, &w, &h);
    FreePicture(&p);
    return 0;
}
