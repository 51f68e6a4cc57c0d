// PNG encoding and decoding of 32-bit surfaces through libpng: screenshots
// of the screen or of one window, page images, and pictures that files
// carry.  Pictures are decoded to 0x00RRGGBB pixels composited on white, so
// a transparent picture shows the sheet's usual background.
#pragma once

#include <cstddef>

#include "platform/gdi_internal.h"

// Writes part of the surface (NULL: all of it) as an 8-bit RGB PNG file at a
// host path.  0 on failure; a failed write removes the half-written file.
BOOL PngWriteSurfaceFile(const char* hostPath, const GdiSurface* surface, const RECT* part);
// The same into memory: *data is malloc'd and freed by the caller with free().
BOOL PngEncodeSurface(const GdiSurface* surface, const RECT* part, u8** data, size_t* size);
// Decodes PNG bytes into a new surface (GdiSurfaceInit); 0 on damaged input.
BOOL PngDecodeSurface(const u8* data, size_t size, GdiSurface* out);
BOOL PngReadSurfaceFile(const char* hostPath, GdiSurface* out);
// Screenshot of a bitmap of any depth.
BOOL PngWriteBitmapFile(const char* hostPath, HBITMAP bitmap);
