// Raster operations on canvases: the pixel formats, the conversion between
// colours and pixel values, and the row kernels every primitive ends in.
//
// Raster operations work on pixel values, not on colours: a pen, a brush
// or a source pixel is first turned into the destination's pixel value (for
// indexed depths, the nearest colour of its table), then the operation's
// truth table combines the bits.  So XOR drawing twice restores the picture
// at every depth.  The kernel is chosen once per call (RasterSelectRow) and
// is a loop templated over the pixel format and the operation.
#pragma once

#include <vector>

#include "platform/gdi_objects.h"

// The operation index (bits 16-23 of a ternary raster operation code).
constexpr u8 RopIndex(DWORD rop) { return u8(rop >> 16); }
// The ternary index that applies a binary mode (SetROP2) to pen and dest.
u8 RopFromRop2(int rop2);
constexpr bool RopUsesSource(u8 rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }
constexpr bool RopUsesPattern(u8 rop) { return ((rop >> 4) & 0x0F) != (rop & 0x0F); }
constexpr bool RopUsesDest(u8 rop) { return ((rop >> 1) & 0x55) != (rop & 0x55); }
// The generic truth-table evaluation, for tests and odd operations.
u32 RopEval(u8 rop, u32 p, u32 s, u32 d);

// Pixel values of a canvas.
u32 CanvasMask(const Canvas& c);
u32 CanvasRawFromColor(const Canvas& c, COLORREF color);
COLORREF CanvasColorFromRaw(const Canvas& c, u32 raw);
u32 CanvasLoad(const Canvas& c, int x, int y);
void CanvasStore(const Canvas& c, int x, int y, u32 raw);
inline u8* CanvasRow(const Canvas& c, int y) { return c.row0 + ptrdiff_t(y) * c.pitch; }

// A tile of destination pixel values, anchored at (orgX, orgY) on the canvas.
// A solid colour is a 1x1 tile.
struct PatternTile {
    int w = 1;
    int h = 1;
    int orgX = 0;
    int orgY = 0;
    std::vector<u32> raw{0};
    // When not empty, one byte per tile pixel: 0 leaves the pixel alone (the
    // background of a hatch brush in the transparent background mode).
    std::vector<u8> mask;
};
void PatternSolid(PatternTile* tile, u32 raw);

// One row: pixels [x0, x1) of row, pattern row pat of width pw starting at
// phase (the pattern index of x0), source values src[0 .. x1 - x0) already
// in destination pixel values (NULL when the operation has no source); rop
// is the operation index the kernel was selected for.
using RowFn = void (*)(u8* row, int x0, int x1, const u32* pat, int pw, int phase, const u32* src, u8 rop);
RowFn RasterSelectRow(int bpp, u8 rop);

// The clip rectangles of the band holding row y: [*first, *last).
void ClipBand(const Region& clip, int y, size_t* first, size_t* last);

// Fills spans (surface pixels) through the clip with a pattern and an
// operation.  Spans are any rows in any order.
void RasterFillSpans(const Canvas& c, const Region& clip, u8 rop, const PatternTile& pat, const Span* spans,
                     size_t count);
void RasterFillRect(const Canvas& c, const Region& clip, u8 rop, const PatternTile& pat, const RECT& rect);
