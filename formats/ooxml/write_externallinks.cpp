// The external-link parts of the books that formulas refer to: each
// "xl/externalLinks/externalLinkN.xml" names its book's sheets, and its
// relationships part gives the book's path as an external target (a URI).  No
// cached values or external names are written.
#include "formats/ooxml/write_package.h"

#include "formats/ooxml/linkpaths.h"
#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/xlsbrecords.h"
#include "model/reftext.h"
#include "platform/wcrt.h"

void XlsxWriteExternalLinkRels(ZipWriter* w, const ExternalLinkRels& link) {
    const i32 n = link.number;
    StrBuf name = {};
    StrBufAppend(&name, u"xl/externalLinks/_rels/externalLink");
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, link.fileType == FileTypeXlsb ? u".bin.rels" : u".xml.rels");
    ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    PartWriteAscii(w, "<Relationships");
    PartWriteAttr(w, "xmlns", NsPackageRelationships);
    PartWriteAscii(w, "><Relationship");
    PartWriteAttr(w, "Id", "rId1");
    PartWriteAttr(w, "Type", RelExternalLinkPath);
    // A path on "the workbook's drive" takes the drive of the workbook
    // being saved, which need not be the current one; the Target is a URI,
    // relative to the saved file where it can be.
    StrBuf target{};
    PathToLinkTarget(DecodeBiffPath(link.book->path, link.bookIndex), link.savedPath, &target);
    PartWriteAttrText(w, "Target", StrBufCStr(&target));
    StrBufClear(&target, 1);
    PartWriteAttr(w, "TargetMode", "External");
    PartWriteAscii(w, "/></Relationships>");
    ZipEndPart(w);
}

void XlsxWriteExternalLinkPart(ZipWriter* w, i32 n, const ExternBook* b) {
    StrBuf name = {};
    StrBufAppend(&name, u"xl/externalLinks/externalLink");
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, u".xml");
    ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    PartWriteAscii(w, "<externalLink");
    PartWriteAttr(w, "xmlns", NsSpreadsheetMain);
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    PartWriteAttr(w, "mc:Ignorable", "x14");
    PartWriteAttr(w, "xmlns:x14", NsX14);
    PartWriteAscii(w, "><externalBook");
    PartWriteAttr(w, "xmlns:r", NsDocRelationships);
    PartWriteAttr(w, "r:id", "rId1");
    PartWriteAscii(w, "><sheetNames>");
    for (i32 i = 0; i < b->sheetNames.count; ++i) {
        PartWriteAscii(w, "<sheetName");
        PartWriteAttrText(w, "val", b->sheetNames.data[i]);
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</sheetNames></externalBook></externalLink>");
    ZipEndPart(w);
}

void XlsbWriteExternalLinkPart(ZipWriter* w, i32 n, const ExternBook* b) {
    StrBuf name = {};
    StrBufAppend(&name, u"xl/externalLinks/externalLink");
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, u".bin");
    ZipBeginPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    XlsbRecord(w, BrtBeginSupBook, 18);
    PartWriteU16(w, 0);
    PartWriteWideString(w, u"rId1");
    PartWriteU32(w, 0xFFFFFFFFu);
    u32 size = 4;
    for (i32 i = 0; i < b->sheetNames.count; ++i) size += 4 + 2 * u32(wcslen(b->sheetNames.data[i]));
    XlsbRecord(w, BrtSupTabs, size);
    PartWriteU32(w, u32(b->sheetNames.count));
    for (i32 i = 0; i < b->sheetNames.count; ++i) PartWriteWideString(w, b->sheetNames.data[i]);
    XlsbRecord(w, BrtEndSupBook, 0);
    ZipEndPart(w);
}
