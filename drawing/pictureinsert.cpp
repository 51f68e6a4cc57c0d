// The Insert Picture command's loader and the picture object it places.
#include "drawing/pictureinsert.h"

#include <cstring>

#include "drawing/picture.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/handle.h"

namespace {

// The largest picture file read (the decoders refuse larger pictures
// anyway).
constexpr u32 kMaxPictureFile = 256u << 20;

struct ExtensionKind {
    const char16_t* extension;
    u32 kind;
};
// clang-format off
constexpr ExtensionKind kExtensions[] = {
    {u"bmp", PictureDib}, {u"dib", PictureDib}, {u"emf", PictureEmf}, {u"jfif", PictureJpeg},
    {u"jpe", PictureJpeg}, {u"jpeg", PictureJpeg}, {u"jpg", PictureJpeg}, {u"png", PicturePng},
    {u"wmf", PictureWmf},
};
// clang-format on

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

u32 KindOfPath(const char16_t* path) {
    if (path == nullptr || path[0] == 0) return 0;
    const char16_t* dot = nullptr;
    for (const char16_t* p = path; *p != 0; ++p)
        if (*p == u'.') dot = p;
    if (dot == nullptr) return 0;
    for (const ExtensionKind& e : kExtensions) {
        const char16_t* a = dot + 1;
        const char16_t* b = e.extension;
        while (*a != 0 && *b != 0 && Lower(*a) == *b) ++a, ++b;
        if (*a == 0 && *b == 0) return e.kind;
    }
    return 0;
}

// The whole file in a new block; null when it cannot be read.
u8* ReadWholeFile(const char16_t* path, u32* size) {
    *size = 0;
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    DWORD high = 0;
    const DWORD low = GetFileSize(h, &high);
    u8* data = nullptr;
    if (high == 0 && low != 0xFFFFFFFFu && low != 0 && low <= kMaxPictureFile && AllocBlock(&data, low)) {
        DWORD read = 0;
        if (!ReadFile(h, data, low, &read, nullptr) || read != low) FreeBlock(&data);
    }
    CloseHandle(h);
    if (data != nullptr) *size = low;
    return data;
}

u16 LoadU16(const u8* p) { return u16(p[0] | p[1] << 8); }

} // namespace

Picture* PictureFromFileBytes(u32 kind, const u8* file, u32 size) {
    if (file == nullptr || size == 0) return nullptr;
    // The decoders check the bytes themselves; here only that the headers
    // the stored forms leave out are there.
    if ((kind == PictureDib && size <= 14) || (kind == PictureWmf && size <= 22)) return nullptr;
    Picture* pic = NewPicture();
    if (pic == nullptr) return nullptr;
    pic->format = kind;
    i32 ok = 1;
    switch (kind) {
        // The blob's digest is that of the uncompressed metafile.
        case PictureEmf: ok = BuildCompressedEmfBlob(pic, file, size); break;
        case PictureWmf: {
            // The placeable header's bounding box right and bottom, in the
            // header's units an inch (96 when it gives none), are the size
            // in 0.01 mm of the 8-byte prefix.
            const i32 inch = LoadU16(file + 14) != 0 ? LoadU16(file + 14) : 96;
            const u16 w = u16(MulDivRound(LoadU16(file + 10), 2540, inch));
            const u16 h = u16(MulDivRound(LoadU16(file + 12), 2540, inch));
            ok = AllocBlock(&pic->bytes, size - 14);
            if (ok) {
                const u8 prefix[8] = {8, 0, u8(w), u8(w >> 8), u8(h), u8(h >> 8), 0, 0};
                memcpy(pic->bytes, prefix, 8);
                memcpy(pic->bytes + 8, file + 22, size - 22);
                pic->size = size - 14;
            }
            break;
        }
        case PictureDib:
            ok = AllocBlock(&pic->bytes, size - 14);
            if (ok) {
                memcpy(pic->bytes, file + 14, size - 14);
                pic->size = size - 14;
            }
            break;
        default:
            ok = AllocBlock(&pic->bytes, size);
            if (ok) {
                memcpy(pic->bytes, file, size);
                pic->size = size;
            }
            break;
    }
    if (!ok) {
        FreePicture(&pic);
        return nullptr;
    }
    if (kind != PictureEmf) ComputePictureDigest(pic);
    return pic;
}

Picture* ReadPictureFile(const char16_t* path) {
    const u32 kind = KindOfPath(path);
    if (kind == 0) return nullptr;
    u32 size = 0;
    u8* file = ReadWholeFile(path, &size);
    if (file == nullptr) return nullptr;
    Picture* pic = PictureFromFileBytes(kind, file, size);
    FreeBlock(&file);
    return pic;
}

i32 InsertPictureObject(i32 index) {
    Workbook* book = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (book == nullptr || g == nullptr || index < 0 || index >= book->pictures.count) return -1;
    const i32 bookIndex = CurrentBook;
    const i32 sheet = book->activeSheet;
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return -1;
    obj->objectId = NextObjectNumber(g);
    EnsureSheetDrawingId(bookIndex, g);
    obj->shapeId = ShapeIdFor(g->drawingId, obj->objectId);
    obj->shapeFlags = NewShapeFlags;
    obj->objectType = ObjPicture;
    obj->placement = PlaceMoveOnly;
    obj->anchor[0].column = GridPos{g->activeCell.column, 0};
    obj->anchor[0].row = GridPos{g->activeCell.row, 0};
    obj->anchor[1] = obj->anchor[0];
    i32 width = 0, height = 0;
    GetPictureSize(book->pictures.data[index], &width, &height);
    if (height < 0) height = -height;
    // The second corner is the picture's last pixel: the object's
    // rectangle then holds exactly its pixels, and keeping the size as the
    // cells change moves the corner by the same amount.
    Host.ScrollColumnPos(bookIndex, sheet, &obj->anchor[1].column, width > 0 ? width - 1 : 0);
    Host.ScrollRowPos(bookIndex, sheet, &obj->anchor[1].row, height > 0 ? height - 1 : 0);
    obj->objectFlags = NewObjectFlags;
    SetPictureIndex(obj, index + 1);
    const i32 at = AddDrawingObject(bookIndex, sheet, obj, 1);
    if (at < 0) return -1;
    const Area area{obj->anchor[0].row.index, obj->anchor[1].row.index, obj->anchor[0].column.index,
                    obj->anchor[1].column.index};
    Host.InvalidateArea(&area, 0);
    // The picture is there already: without its record it stays, and the
    // user is told it cannot be undone.
    if (!PushSheetUndo(bookIndex, sheet, UndoPictureInserted)) ChangeMadeWithoutUndo();
    book->dirty = 1;
    return at;
}

i32 InsertPicture(Picture* picture) {
    const i32 index = AddWorkbookPicture(picture);
    if (index < 0) return 0;
    return InsertPictureObject(index) >= 0 ? 1 : 0;
}

i32 InsertPictureFromFile(i32 book, i32 sheet, const char16_t* path) {
    // The picture object goes to the active cell, so only the active sheet
    // takes one.
    const Workbook* b = BookAt(book);
    if (b == nullptr || book != CurrentBook || sheet != b->activeSheet) return 0;
    Picture* pic = ReadPictureFile(path);
    if (pic == nullptr) return 0;
    return InsertPicture(pic);
}
