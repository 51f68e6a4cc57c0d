// Relationship parts: {Id, Type, Target} of each Relationship element, the
// rule that turns a Target into the name of its own relationships part, and
// the part a Target names, found from the part that names it.
#include "formats/ooxml/xlsxread.h"

#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

void ReadRelationship(XmlReader* r, RelationshipArray* list) {
    static const char16_t* const attrs[] = {u"Id", u"Target", u"TargetMode", u"Type"};
    Relationship* rel = NewRelationship();
    if (rel == nullptr || !PushRelationship(list, rel)) {
        FreeRelationship(&rel);
        return;
    }
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        switch (FindSortedName(attrs, 4, XmlAttrName(r, i))) {
            case 0: XlsxSetText(&rel->id, XmlAttrValue(r, i)); break;
            case 1: XlsxSetText(&rel->target, XmlAttrValue(r, i)); break;
            case 3: XlsxSetText(&rel->type, XmlAttrValue(r, i)); break;
            default: break; // TargetMode: an external Target is kept as it stands
        }
    }
}

void ReadRelationships(XmlReader* r, RelationshipArray* list) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"Relationships")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"Relationship") == 0) ReadRelationship(r, list);
    }
}

} // namespace

i32 XlsxReadRelsPart(ZipArchive* a, XmlReader* r, const char16_t* partName, RelationshipArray* list) {
    if (!ZipOpenPart(a, partName)) return 0;
    XmlReaderInit(r, a->data, i32(a->size), 0);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"Relationships") == 0) ReadRelationships(r, list);
    }
    ZipClosePart(a);
    return 1;
}

void XlsxTargetPartName(const char16_t* target, StrBuf* out) {
    StrBufClear(out, 0);
    StrBufAppend(out, u"xl/");
    if (target == nullptr) return;
    if (target[0] == u'.' && target[1] == u'.' && target[2] == u'/') target += 3;
    StrBufAppend(out, target);
}

void XlsxRelsPartName(const char16_t* target, StrBuf* out) {
    XlsxTargetPartName(target, out);
    i32 slash = -1;
    for (i32 i = 3; i < out->count; ++i)
        if (out->data[i] == u'/') {
            slash = i;
            break;
        }
    StrBufInsert(out, slash < 0 ? 3 : slash + 1, u"_rels/");
    StrBufAppend(out, u".rels");
}

i32 XlsxReadPartRels(ZipArchive* a, XmlReader* r, const char16_t* target, RelationshipArray* list) {
    StrBuf name{};
    XlsxRelsPartName(target, &name);
    i32 ok = XlsxReadRelsPart(a, r, StrBufCStr(&name), list);
    StrBufClear(&name, 1);
    return ok;
}

i32 XlsxReadSheetRels(ZipArchive* a, XmlReader* r, const char16_t* target, RelationshipArray* list) {
    return XlsxReadPartRels(a, r, target, list);
}

void XlsxResolvePartName(const char16_t* target, StrBuf* out) {
    if (target != nullptr && wcsncmp(target, u"/xl/", 4) == 0) {
        StrBufClear(out, 0);
        StrBufAppend(out, target + 1);
        return;
    }
    XlsxTargetPartName(target, out);
}

i32 XlsxOpenTargetPart(ZipArchive* a, XmlReader* r, const char16_t* target) {
    StrBuf name{};
    XlsxResolvePartName(target, &name);
    const i32 opened = name.count > 0 && ZipOpenPart(a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (opened) XmlReaderInit(r, a->data, i32(a->size), 0);
    return opened;
}

i32 XlsxPackagePartName(const char16_t* fromPart, const char16_t* target, StrBuf* out) {
    StrBufClear(out, 0);
    if (target == nullptr || target[0] == 0) return 0;
    // A target with a scheme ("http:", "file:") is outside the package.
    for (const char16_t* p = target; *p != 0 && *p != u'/'; ++p)
        if (*p == u':') return 0;
    StrBuf path{};
    if (target[0] != u'/' && fromPart != nullptr) {
        // The folder of the source part.
        i32 slash = -1;
        for (i32 i = 0; fromPart[i] != 0; ++i)
            if (fromPart[i] == u'/') slash = i;
        for (i32 i = 0; i <= slash; ++i) StrBufAppendChar(&path, fromPart[i]);
    }
    StrBufAppend(&path, target[0] == u'/' ? target + 1 : target);
    // Segments: "." stays, ".." climbs and may not climb above the root.
    const char16_t* p = StrBufCStr(&path);
    i32 ok = 1;
    StrBuf seg{};
    GrowArray<i32> starts{};
    for (i32 i = 0;; ++i) {
        const char16_t c = p[i];
        if (c != u'/' && c != u'\\' && c != 0) {
            StrBufAppendChar(&seg, c);
            continue;
        }
        const char16_t* s = StrBufCStr(&seg);
        if (s == nullptr || s[0] == 0 || wcscmp(s, u".") == 0) {
        } else if (wcscmp(s, u"..") == 0) {
            if (starts.count == 0) {
                ok = 0;
                break;
            }
            out->count = starts.data[--starts.count];
        } else {
            GrowArrayAppend(&starts, out->count);
            if (out->count > 0) StrBufAppendChar(out, u'/');
            StrBufAppend(out, s);
        }
        StrBufClear(&seg, 0);
        if (c == 0) break;
    }
    StrBufClear(&seg, 1);
    StrBufClear(&path, 1);
    GrowArrayClearPlain(&starts, 1);
    StrBufCStr(out);
    return ok && out->count > 0;
}
