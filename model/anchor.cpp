// Anchor corners, their order and the flips it implies.
#include "model/anchor.h"

void ClearAnchorCorner(AnchorCorner* a) {
    if (a == nullptr) return;
    *a = AnchorCorner{};
}

void CopyAnchorCorner(AnchorCorner* dst, const AnchorCorner* src) {
    // A null source leaves the target as it was; it is not cleared.
    if (dst == nullptr || src == nullptr) return;
    *dst = *src;
}

void ClearObjectAnchor(AnchorCorner anchor[2]) {
    ClearAnchorCorner(&anchor[0]);
    ClearAnchorCorner(&anchor[1]);
}

void CopyObjectAnchor(AnchorCorner dst[2], const AnchorCorner src[2]) {
    if (src == nullptr) return;
    dst[0] = src[0];
    dst[1] = src[1];
}

static i32 LiesAfter(const GridPos* a, const GridPos* b) {
    // The fraction decides only within the same row or column. Equal positions do not count as
    // after, so an anchor of no width is not flipped.
    return a->index > b->index || (a->index == b->index && a->fraction > b->fraction);
}

i32 IsAnchorFlippedH(const AnchorCorner anchor[2]) { return LiesAfter(&anchor[0].column, &anchor[1].column); }
i32 IsAnchorFlippedV(const AnchorCorner anchor[2]) { return LiesAfter(&anchor[0].row, &anchor[1].row); }

// Rows and columns are swapped independently. The order of the corners is lost afterwards, so flip
// flags must be read before this call.
void NormalizeObjectAnchor(AnchorCorner anchor[2]) {
    if (IsAnchorFlippedV(anchor)) SwapGridPos(&anchor[0].row, &anchor[1].row);
    if (IsAnchorFlippedH(anchor)) SwapGridPos(&anchor[0].column, &anchor[1].column);
}

u32 GetAnchorFlipFlags(const AnchorCorner anchor[2], i32 rotation) {
    const i32 h = IsAnchorFlippedH(anchor), v = IsAnchorFlippedV(anchor);
    i32 flipH = 0, flipV = 0;
    // The rotation selects which axes have their order read the other way round. For 0x00B40000 an
    // anchor with ordered corners gives both flags; a rotation not listed gives none.
    switch (rotation) {
        case 0:
            flipH = h;
            flipV = v;
            break;
        case 0x005A0000:
            flipH = !h;
            flipV = v;
            break;
        case 0x00B40000:
            flipH = !h;
            flipV = !v;
            break;
        case 0x010E0000:
            flipH = h;
            flipV = !v;
            break;
        default: break;
    }
    return (flipH ? ShapeFlipH : 0u) | (flipV ? ShapeFlipV : 0u);
}
