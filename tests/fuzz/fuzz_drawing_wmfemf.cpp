// Any bytes taken as a stored WMF picture and converted to an EMF for
// saving: the conversion must read only inside the WMF, and the EMF it
// makes must play.
#include <cstdint>
#include <cstring>

#include "drawing/picture.h"
#include "drawing/wmfemf.h"
#include "foundation/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    Picture* src = NewPicture();
    Picture* dst = NewPicture();
    if (src != nullptr && dst != nullptr && AllocBlock(&src->bytes, u32(size))) {
        std::memcpy(src->bytes, data, size);
        src->size = u32(size);
        src->format = PictureWmf;
        if (ConvertWmfToEmf(dst, src)) {
            dst->format = PictureEmf;
            DecodePicture(dst);
        }
    }
    FreePicture(&src);
    FreePicture(&dst);
    return 0;
}
