// Any bytes decoded as a packed DIB (a bitmap file without its 14-byte header).
#include "tests/fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzDecodePicture(PictureDib, data, size);
}
