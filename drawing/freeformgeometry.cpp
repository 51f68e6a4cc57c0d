// Freeform geometry from the paths of the file readers.
#include "drawing/freeformgeometry.h"

#include "foundation/memory.h"

namespace {

// Packs a path's coordinates and segment codes into 16-bit array blocks and stores them on a
// drawing object. BuildFreeformGeometry takes the three lists, stores the vertices with their
// extent, closes and stores the codes, sets the path kind that follows the codes, and leaves the
// lists empty.
void Put16(u8* p, i32 v) {
    p[0] = u8(v);
    p[1] = u8(v >> 8);
}

// An array block: count, count allocated, element size, then the elements.
u8* NewBlock(i32 count, u16 elementSize, i32 bytesPerElement) {
    // The count must fit the 16-bit fields. elementSize is only what the header says:
    // SetShapeVertices passes the marker 0xFFF0 there and 4 as the real size.
    if (count < 0 || count > 0xFFFF) return nullptr;
    u8* block = nullptr;
    if (!AllocBlock(&block, u32(6 + count * bytesPerElement))) return nullptr;
    Put16(block, count);
    Put16(block + 2, count);
    Put16(block + 4, elementSize);
    return block;
}

} // namespace

i32 SetShapeVertices(DrawingObject* obj, const IntArray* xs, const IntArray* ys) {
    const i32 n = xs->count <= ys->count ? xs->count : ys->count;
    u8* block = NewBlock(n, 0xFFF0, 4);
    if (block == nullptr) return 0;
    // Starting from 0, negative coordinates do not enter the extent: x = -5, 40, 30 gives right =
    // 40.
    i32 right = 0, bottom = 0;
    for (i32 k = 0; k < n; ++k) {
        Put16(block + 6 + 4 * k, xs->data[k]);
        Put16(block + 8 + 4 * k, ys->data[k]);
        if (xs->data[k] > right) right = xs->data[k];
        if (ys->data[k] > bottom) bottom = ys->data[k];
    }
    if (!SetShapePropBlock(obj, PropVerticesFlagged, block)) return 0;
    SetShapeProp(obj, PropGeoRight, u32(right));
    SetShapeProp(obj, PropGeoBottom, u32(bottom));
    return 1;
}

i32 SetShapeSegmentInfo(DrawingObject* obj, const IntArray* codes) {
    u8* block = NewBlock(codes->count, 2, 2);
    if (block == nullptr) return 0;
    for (i32 k = 0; k < codes->count; ++k) Put16(block + 6 + 2 * k, codes->data[k]);
    return SetShapePropBlock(obj, PropSegmentInfoFlagged, block);
}

void BuildFreeformGeometry(DrawingObject* obj, IntArray* xs, IntArray* ys, IntArray* codes) {
    SetShapeVertices(obj, xs, ys);
    IntArrayClear(xs, 1);
    IntArrayClear(ys, 1);
    // Both must be in the list before SetShapeSegmentInfo copies it; 0x8000 is the SegmentEnd that
    // stops the path walks.
    IntArrayAppend(codes, 0xAC00);
    IntArrayAppend(codes, 0x8000);
    SetShapeSegmentInfo(obj, codes);
    IntArrayClear(codes, 1);
    SetShapeProp(obj, PropShapePath, 4);
}
