// The program's own EMF and WMF players: each known record is drawn with
// the platform's GDI onto a 24-bit DIB section that starts white; every
// other record is skipped by its size.  A record whose size is 0 or that
// reaches past the data ends the play; a field a record's size does not
// cover is never read, and an object index outside the object table is
// ignored.
#pragma once

#include "model/picture.h"
#include "platform/gdi.h"

// The largest bitmap a metafile is rendered into.
constexpr i32 kMetafileMaxWidth = 1024;
constexpr i32 kMetafileMaxHeight = 768;

// Plays the EMF (picture kind 2) or the stored WMF (kind 3) in bytes into a
// new bitmap of width x |height| pixels, a WMF squeezed along each axis
// that exceeds the limit, and stores it in picture->bitmap.  Nothing is
// made for an empty size.
void RenderMetafilePicture(Picture* picture, const u8* bytes, u32 length, i32 width, i32 height);
void PlayEmfRecords(HDC dc, const u8* bytes, u32 length);
// The stored WMF form: 8-byte prefix, header at 8, first record at 26.
void PlayWmfRecords(HDC dc, const u8* bytes, u32 length, double sx, double sy);
// Stores handle in the first empty slot and returns its index; count (and
// nothing stored) when every slot is taken.
u32 FindFreeObjectSlot(HGDIOBJ* table, u32 count, HGDIOBJ handle);
