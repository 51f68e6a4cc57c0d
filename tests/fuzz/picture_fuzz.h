// What the picture decoder harnesses share: any bytes decoded as a picture
// of one kind.  The decoder must stay inside the bytes, refuse what is too
// large, and leave either a bitmap or none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "drawing/picture.h"
#include "foundation/memory.h"

inline int FuzzDecodePicture(u32 format, const uint8_t* data, size_t size) {
    if (size > (16u << 20)) return 0;
    Picture* p = NewPicture();
    if (p == nullptr) return 0;
    p->format = format;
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
