// Picture: one image of a workbook's picture store, as the file gave it.
//
// Ownership: a Workbook owns its pictures (Workbook::pictures); a picture
// owns its bytes.  Drawing objects name a picture by its index in the store.
#pragma once

#include "platform/wintypes.h"

struct Picture {
    u8* bytes; // the image file's bytes, format tells how to read them
    u32 size;
    u32 format;
};
Picture* NewPicture();
void ClearPicture(Picture* picture);
void FreePicture(Picture** slot);
// Into a destination whose own bytes are released first; 0 when out of
// memory (the destination is then empty).
i32 CopyPicture(Picture* dst, const Picture* src);
