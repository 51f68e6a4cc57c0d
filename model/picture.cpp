// The picture record family.
#include "model/picture.h"

#include <cstring>

#include "foundation/memory.h"

Picture* NewPicture() {
    Picture* p = nullptr;
    if (!AllocZeroed(&p, sizeof(Picture))) return nullptr;
    return p;
}

void ClearPicture(Picture* picture) {
    if (picture == nullptr) return;
    FreeBlock(&picture->bytes);
    picture->size = 0;
    picture->format = 0;
}

void FreePicture(Picture** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    ClearPicture(*slot);
    FreeBlock(slot);
}

i32 CopyPicture(Picture* dst, const Picture* src) {
    if (dst == nullptr || src == nullptr || dst == src) return 0;
    ClearPicture(dst);
    if (src->size != 0) {
        if (!AllocZeroed(&dst->bytes, src->size)) return 0;
        memcpy(dst->bytes, src->bytes, src->size);
    }
    dst->size = src->size;
    dst->format = src->format;
    return 1;
}
