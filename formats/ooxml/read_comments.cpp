// The comments part of a worksheet: each comment becomes a comment object
// on the sheet being read, with its cell, its author and its text.  The
// boxes are made anew; the sheet's VML drawing, read after this part, then
// gives them the places and visibility it holds.
#include "model/drawingobject.h"
#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsbrecords.h"
#include "foundation/memory.h"
#include "model/drawinghelpers.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), name) == 0) return XmlAttrValue(r, i);
    return nullptr;
}

struct CommentRead {
    Workbook* book;
    StrArray authors;
    i32 fontIndex;
};

void MakeComment(CommentRead* c, i32 author, i32 row, i32 col, const char16_t* text) {
    if (SheetGridOf(ActiveSheetOf(c->book)) == nullptr) return;
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return;
    obj->shapeFlags = 0x00000A00;
    obj->noteRow = row;
    obj->noteColumn = col;
    obj->fontIndex = c->fontIndex;
    if (author >= 0 && author < c->authors.count) XlsxSetText(&obj->author, c->authors.data[author]);
    XlsxSetText(&obj->text, text != nullptr ? text : u"");
    // The sheet takes the object, or frees it when it cannot.
    CreateCommentShape(CurrentBook, c->book->activeSheet, obj);
}

// The text of a comment: the texts of its runs joined, or the plain text of
// a t standing directly in it (the form without runs, as several producers
// write a single-run comment); the phonetic runs are not part of it.
void ReadCommentText(XmlReader* r, StrBuf* out) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"text")) return;
        const char16_t* name = kind == XmlKindStartTag || kind == XmlKindEndTag ? XmlNodeName(r) : nullptr;
        if (kind == XmlKindStartTag && wcscmp(name, u"rPh") == 0)
            XmlSkipElement(r, u"rPh");
        else if (kind == XmlKindStartTag && wcscmp(name, u"rPr") == 0)
            XmlSkipElement(r, u"rPr");
        else if (kind == XmlKindStartTag && wcscmp(name, u"t") == 0) {
            XlsxReadElementText(r, u"t", out);
        }
    }
}

void ReadComment(XmlReader* r, CommentRead* c) {
    const char16_t* id = Attr(r, u"authorId");
    i32 author = id != nullptr ? XmlParseInt(id) : 0;
    Area cell{};
    const char16_t* ref = Attr(r, u"ref");
    if (ref != nullptr) ParseAreaRefText(&cell, ref);
    if (!XlsxAreaInGrid(&cell)) cell = Area{};
    StrBuf text{};
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"comment")) break;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(r), u"text") != 0) continue;
        text.count = 0;
        ReadCommentText(r, &text);
        MakeComment(c, author, cell.firstRow, cell.firstColumn, StrBufCStr(&text));
    }
    StrBufClear(&text, 1);
}

void ReadXmlComments(XmlReader* r, CommentRead* c) {
    StrBuf text{};
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (wcscmp(name, u"author") == 0) {
            text.count = 0;
            XlsxReadElementText(r, u"author", &text);
            StrArrayAppendCopy(&c->authors, StrBufCStr(&text));
        } else if (wcscmp(name, u"comment") == 0) {
            ReadComment(r, c);
        } else if (wcscmp(name, u"extLst") == 0) {
            XmlSkipElement(r, u"extLst");
        }
    }
    StrBufClear(&text, 1);
}

u32 Get32(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24); }

void ReadBinaryComments(const u8* data, u32 size, CommentRead* c) {
    i32 author = -1, row = 0, col = 0;
    u32 pos = 0;
    while (pos < size) {
        u32 id = 0, n = 0;
        const u8* p = XlsbRecordBody(data, size, &pos, &id, &n);
        if (p == nullptr) break;
        switch (id) {
            case BrtCommentAuthor: {
                char16_t* name = XlsbReadWideString(p, n, 0, nullptr);
                StrArrayAppendCopy(&c->authors, name != nullptr ? name : u"");
                FreeBlock(&name);
                break;
            }
            case BrtBeginComment:
                if (n < 16) break;
                author = i32(Get32(p));
                row = i32(Get32(p + 4));
                col = i32(Get32(p + 12));
                if (row < 0 || row >= SheetRows || col < 0 || col >= SheetColumns) row = col = 0;
                break;
            case BrtCommentText: {
                char16_t* text = XlsbReadWideString(p, n, 1, nullptr);
                MakeComment(c, author, row, col, text);
                FreeBlock(&text);
                break;
            }
            default: break;
        }
        pos += n;
    }
}

} // namespace

void XlsxReadCommentsPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || target == nullptr) return;
    StrBuf name{};
    // An absolute target names the part from the package root.
    if (target[0] == u'/')
        StrBufAppend(&name, target + 1);
    else
        XlsxTargetPartName(target, &name);
    i32 opened = ZipOpenPart(a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return;
    CommentRead c{};
    c.book = book;
    c.fontIndex = FontArrayAddFace(&book->fonts, {.face = u"Tahoma", .height = 160});
    if (c.fontIndex < 0) c.fontIndex = 0;
    if (fileType == FileTypeXlsb) {
        ReadBinaryComments(a->data, u32(a->size), &c);
    } else {
        XmlReaderInit(r, a->data, i32(a->size), 0);
        ReadXmlComments(r, &c);
    }
    ZipClosePart(a);
    StrArrayFree(&c.authors, 1);
}
