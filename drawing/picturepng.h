// PNG pictures through libpng, both ways (drawing/picturepng.cpp).
#pragma once

#include "platform/wintypes.h"

// PNG through libpng.  The reader gives a packed bottom-up DIB (24 bits
// for colour, the PNG's depth with a table for palette and grey, 2 bits
// widened to 4); the writer takes a 24-bit packed DIB.
struct PngContext {
    const u8* input;
    u32 inputSize;
    u8* output; // FreeBlock
    u32 outputSize;
    double gamma; // written as gAMA when not 0
};
// 0 on success, 1 for data libpng refuses or a picture too large, 3 when
// memory ran out.
i32 DecodePngToDib(PngContext* context);
i32 EncodeDibAsPng(PngContext* context);
