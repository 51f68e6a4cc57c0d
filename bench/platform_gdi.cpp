// A full repaint of a 1024x768 screen the way the sheet paints it: the
// background, headers, grid lines, clipped cell texts in every cell, and the
// XOR selection ring, through a window context onto the screen surface.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/gdi.h"
#include "platform/gdi_internal.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kRowHeight = 20, kColWidth = 64, kHeaderWidth = 40;

// perCellClip: each cell clips its text with SaveDC/IntersectClipRect/
// RestoreDC instead of the clipping rectangle of ExtTextOutW.
void PaintSheet(HDC dc, HFONT font, HFONT bold, int frame, bool perCellClip) {
    // Each call paints over the whole surface and puts back the pen, brush, font, alignment and
    // drawing mode it changed, because the same context is used for the next frame.
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT colHeads{0, 0, kWidth, kRowHeight}, rowHeads{0, kRowHeight, kHeaderWidth, kHeight};
    FillRect(dc, &colHeads, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    FillRect(dc, &rowHeads, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    HPEN grid = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    HGDIOBJ oldPen = SelectObject(dc, grid);
    for (int y = kRowHeight; y < kHeight; y += kRowHeight) {
        MoveToEx(dc, 0, y, nullptr);
        // LineTo leaves out its end point, so ending at kWidth still draws the last pixel, 1023.
        LineTo(dc, kWidth, y);
    }
    for (int x = kHeaderWidth; x < kWidth; x += kColWidth) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, kHeight);
    }
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, font);
    char16_t text[32];
    int cells = 0;
    // The loops give 38 rows and 16 columns, 608 cells; the last column starts at x = 1000 and
    // runs past the right edge of the screen.
    for (int row = 1; row * kRowHeight < kHeight; row++) {
        for (int col = 0; kHeaderWidth + col * kColWidth < kWidth; col++) {
            // The rectangle starts one pixel inside the grid lines, and its right and bottom edges
            // are exclusive. Row 1, column 0 gives 41, 21, 104, 40, between the lines at 40 and
            // 104 and at 20 and 40, so clipped text can't touch them.
            RECT cell{kHeaderWidth + col * kColWidth + 1, row * kRowHeight + 1, kHeaderWidth + (col + 1) * kColWidth,
                      (row + 1) * kRowHeight};
            char buf[32];
            // Only the texts of every third column change with frame: row 1, column 0 in frame 2
            // shows Item 19, while column 1 shows 138.02 in every frame.
            int n = (col % 3 == 0) ? std::snprintf(buf, sizeof buf, "Item %d", row * 17 + col + frame)
                                   : std::snprintf(buf, sizeof buf, "%d.%02d", row * 131 + col * 7, (row + col) % 100);
            for (int i = 0; i < n; i++) text[i] = char16_t(buf[i]);
            SelectObject(dc, (row + col) % 11 == 0 ? bold : font);
            SetTextAlign(dc, col % 3 == 0 ? TA_LEFT : TA_RIGHT);
            // x is the text's left edge under TA_LEFT and its right edge under TA_RIGHT, so it has
            // to follow the alignment chosen above.
            int x = col % 3 == 0 ? cell.left + 2 : cell.right - 3;
            if (perCellClip) {
                // IntersectClipRect can only shrink the clip region. Without the save and restore
                // around it, the next cell would be cut against this one and nothing would show.
                SaveDC(dc);
                IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
                ExtTextOutW(dc, x, cell.top + 2, 0, nullptr, text, UINT(n), nullptr);
                RestoreDC(dc, -1);
            } else {
                ExtTextOutW(dc, x, cell.top + 2, ETO_CLIPPED, &cell, text, UINT(n), nullptr);
            }
            cells++;
        }
    }
    SetTextAlign(dc, TA_LEFT);
    // The pen and fonts must be out of the context before they are deleted, here for the grid pen
    // and in the caller for the two fonts.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    DeleteObject(grid);
    HPEN ring = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
    oldPen = SelectObject(dc, ring);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // XOR with white inverts the pixels under the ring, and the null brush leaves the cell inside
    // it as it was. The ring surrounds column 2 of row 3.
    SetROP2(dc, R2_XORPEN);
    Rectangle(dc, kHeaderWidth + 2 * kColWidth - 1, 3 * kRowHeight - 1, kHeaderWidth + 3 * kColWidth + 2,
              4 * kRowHeight + 2);
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(ring);
    benchmark::DoNotOptimize(cells);
}

void BM_FullScreenRepaintWithText(benchmark::State& state) {
    bool perCellClip = state.range(0) != 0;
    GdiSurface screen;
    GdiSurfaceInit(&screen, kWidth, kHeight);
    GdiSetScreenSurface(&screen);
    HRGN visible = CreateRectRgn(0, 0, kWidth, kHeight);
    HDC dc = GdiCreateSurfaceDC(&screen, POINT{0, 0}, visible);
    LOGFONTW lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    const char16_t face[] = u"Arial";
    // The terminator isn't copied; it comes from lf having been zeroed.
    for (int i = 0; face[i]; i++) lf.lfFaceName[i] = face[i];
    HFONT font = CreateFontIndirectW(&lf);
    lf.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirectW(&lf);
    PaintSheet(dc, font, bold, 0, perCellClip); // fills the glyph caches
    int frame = 0;
    // Frames cycle through 0 to 7, so successive repaints differ in their texts but the set of
    // texts stays bounded.
    for (auto _ : state) PaintSheet(dc, font, bold, ++frame % 8, perCellClip);
    DeleteObject(font);
    DeleteObject(bold);
    DeleteDC(dc);
    DeleteObject(visible);
    // The surface is freed last, once neither the context nor the screen setting refers to it.
    GdiSetScreenSurface(nullptr);
    GdiSurfaceFree(&screen);
}
BENCHMARK(BM_FullScreenRepaintWithText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
