// A memory context drawing into a white 32-bit top-down DIB section, with
// pixel readers and a counter of pixels that differ from white.
#pragma once

#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "platform/gdi_internal.h"

// The constructor selects a DIB section into a memory context, so GDI calls on dc write straight
// into bits, where the readers look at them. The struct owns both handles.
struct GdiCanvasFixture {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    u32* bits = nullptr;
    int width = 0;
    int height = 0;
    int bpp = 32;

    GdiCanvasFixture(int w, int h, int depth = 32) : width(w), height(h), bpp(depth) {
        // A BITMAPINFO with room for a full table of 256 colours, which depths up to 8 bits read.
        // Entries 0 and 1 make a 1-bit canvas black and white.
        struct {
            BITMAPINFOHEADER h;
            RGBQUAD colors[256];
        } info{};
        info.h.biSize = sizeof(BITMAPINFOHEADER);
        info.h.biWidth = w;
        // The negative height puts row 0 first in memory, which the indexing in At relies on.
        info.h.biHeight = -h;
        info.h.biPlanes = 1;
        info.h.biBitCount = WORD(depth);
        info.colors[0] = RGBQUAD{0, 0, 0, 0};
        info.colors[1] = RGBQUAD{255, 255, 255, 0};
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &p, nullptr, 0);
        oldBitmap = SelectObject(dc, bitmap);
        bits = static_cast<u32*>(p);
        Clear(RGB(255, 255, 255));
    }
    ~GdiCanvasFixture() {
        // The bitmap must leave the context before it can be deleted.
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void Clear(COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        RECT r{0, 0, width, height};
        HRGN none = nullptr;
        // The caller's clip is lifted for the fill and then returns. Mapping stays in force, so
        // shifted origins or scales would move the rectangle.
        SaveDC(dc);
        SelectClipRgn(dc, none);
        FillRect(dc, &r, b);
        RestoreDC(dc, -1);
        DeleteObject(b);
    }
    // 0x00RRGGBB of a 32-bit canvas.
    u32 At(int x, int y) const { return bits[size_t(y) * width + x] & 0xFFFFFF; }
    // Goes through At, so it and the counters below are meaningful for 32-bit canvases only.
    bool Ink(int x, int y) const { return At(x, y) != 0xFFFFFF; }
    int InkCount(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        if (x1 < 0) x1 = width;
        if (y1 < 0) y1 = height;
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += Ink(x, y);
        return n;
    }
    // The bounding box of everything not white; empty when nothing drew.
    RECT InkBox() const {
        // Starts inside out, so the first ink pixel sets all four edges.
        RECT r{width, height, 0, 0};
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                if (Ink(x, y)) {
                    if (x < r.left) r.left = x;
                    if (y < r.top) r.top = y;
                    // Right and bottom are exclusive: a lone pixel at x 4 gives left 4 and right
                    // 5.
                    if (x + 1 > r.right) r.right = x + 1;
                    if (y + 1 > r.bottom) r.bottom = y + 1;
                }
        return r;
    }
};
