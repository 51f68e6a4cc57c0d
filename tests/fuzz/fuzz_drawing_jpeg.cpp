// Any bytes decoded as a JPEG file.
#include "tests/fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzDecodePicture(PictureJpeg, data, size);
}
