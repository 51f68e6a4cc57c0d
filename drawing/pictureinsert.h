// Inserting a picture: a picture file becomes a Picture by its extension,
// goes into the active workbook's store (once per workbook) and is shown
// by a new picture object at the active cell, sized to its pixels.
#pragma once

#include "model/picture.h"
#include "platform/wintypes.h"

// The stored form of a picture file's bytes of a kind (a placeable WMF, a
// BMP file, an EMF, PNG or JPEG, or kind 0 for bytes kept as they stand),
// with its digest; null when the bytes are not of that kind.
Picture* PictureFromFileBytes(u32 kind, const u8* bytes, u32 size);
// The picture of a file, by its extension (bmp, dib, emf, jfif, jpe, jpeg,
// jpg, png, wmf, in any case), with its digest; null for another
// extension, a file that cannot be read or one too short for its kind.
Picture* ReadPictureFile(const char16_t* path);
// ReadPictureFile and InsertPicture on the sheet, which must be the active
// sheet of the active workbook; 1 when a picture was inserted.
i32 InsertPictureFromFile(i32 book, i32 sheet, const char16_t* path);
// InsertPictureObject(AddWorkbookPicture(picture)); takes ownership.
i32 InsertPicture(Picture* picture);
// A new picture object showing store entry index (0-based) at the active
// cell of the active sheet, undoable; its index in the sheet's objects, or
// -1.
i32 InsertPictureObject(i32 index);
