// What the window system needs of the GDI: the screen surface it owns, and
// device contexts that paint onto a window's part of it.
//
// The window system owns one screen surface (the framebuffer) and hands it
// to the GDI with GdiSetScreenSurface.  For BeginPaint and GetDC it makes a
// surface context with the window's client origin on the screen and the part
// of the screen the window may paint (its visible client area, intersected
// with the update region for BeginPaint), both in screen pixels.  Painting
// through that context is translated by the origin and clipped to that part
// before any clip the painter sets; SaveDC/RestoreDC never widen it.
#pragma once

#include "platform/gdi.h"

// A 32-bit surface: rows top first, each pixel 0x00RRGGBB.
struct GdiSurface {
    u32* pixels;
    i32 width;
    i32 height;
    i32 stride; // bytes per row
};

// Allocates a white surface; 0 when the size is not positive or memory runs
// out (the surface is then left empty).
BOOL GdiSurfaceInit(GdiSurface* surface, int width, int height);
// Changes the size, keeping the overlapping top-left pixels; new pixels are
// white.  Contexts onto the surface must be re-aimed after a resize.
BOOL GdiSurfaceResize(GdiSurface* surface, int width, int height);
void GdiSurfaceFree(GdiSurface* surface);

// The screen: its size is what screen-compatible contexts and
// GetDeviceCaps(HORZRES/VERTRES) report.  NULL clears it.
void GdiSetScreenSurface(GdiSurface* surface);
GdiSurface* GdiGetScreenSurface();

// A context onto the surface.  origin is where logical (0,0) of the context
// lies on the surface (a window's client origin on the screen); visible, in
// surface pixels, is copied (NULL: the whole surface).  Free with DeleteDC.
HDC GdiCreateSurfaceDC(GdiSurface* surface, POINT origin, HRGN visible);
// Re-aims a surface context, as for a window that moved or a new paint; the
// painter's own state (objects, colours, clip) is kept.
BOOL GdiSetSurfaceDCVisible(HDC dc, POINT origin, HRGN visible);
// A word the window system keeps with a context (the window it paints).
void GdiSetDCOwner(HDC dc, void* owner);
void* GdiGetDCOwner(HDC dc);

// The rectangles of a region: non-overlapping, sorted by top then left, in
// bands of equal top and bottom.  The pointer stays valid until the region
// changes.  Returns the count.
int GdiRegionRects(HRGN region, const RECT** rects);

// Copies rect (surface pixels) of a surface to the same place of another of
// the same size, or scales the whole surface by an integer zoom into dest,
// for back ends that show the framebuffer.
BOOL GdiSurfaceCopyRect(GdiSurface* dest, const GdiSurface* src, const RECT* rect);
BOOL GdiSurfaceZoom(GdiSurface* dest, const GdiSurface* src, int zoom);

// The printer-style device at 300 dots per inch.  The paper is physical
// pixels wide and high; the printable area starts offset pixels in from the
// left and top and is as far from the right and bottom.  The context draws
// onto a white page surface of the printable area, logical (0,0) at its top
// left; the printing layer reads the page and clears it for the next one.
HDC GdiCreatePrinterDC(int physicalWidth, int physicalHeight, int offsetX, int offsetY);
GdiSurface* GdiPrinterPage(HDC dc);
void GdiPrinterClearPage(HDC dc);

// Registers the bitmap resource of a number as packed DIB bits (a
// BITMAPINFO with its colour table, and the rows); the GDI keeps a copy.
// Registering a number again replaces it.  LoadBitmapW makes bitmaps of it.
BOOL GdiRegisterBitmapResource(int id, const BITMAPINFO* info, const void* bits);
