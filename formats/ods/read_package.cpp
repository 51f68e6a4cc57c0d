// The frame of an OpenDocument read: the package opened, styles.xml, the
// two passes over content.xml, meta.xml, the separators of the user put
// back on every way out, and the active sheet chosen at the end.
#include "formats/ods/odsformat.h"

#include "formats/ods/odsread.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/host.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "package/zipstream.h"
#include "platform/wcrt.h"

#include <cstring>
#include <string_view>

namespace {

struct SavedSeparators {
    char16_t list, decimal;
};

// A table's name makes a sheet only when it is present and fits.
i32 UsableTableName(const char16_t* name) { return name != nullptr && name[0] != 0 && wcslen(name) < 32; }

// The first pass: a sheet for every table:table with a usable name.
void AddSheetForTable(OdsRead* rd, const char16_t* name) {
    Workbook* book = BookAt(rd->book);
    if (book == nullptr || !UsableTableName(name)) return;
    Sheet* s = NewSheet();
    if (s == nullptr) return;
    if (!SheetArrayAppend(&book->sheets, s)) {
        FreeSheet(&s);
        return;
    }
    book->activeSheet = book->sheets.count - 1;
    InitActiveSheet(SheetWorksheet, 0);
    SetSheetName(s, name);
}

// The first pass needs only the table start tags.  They are found by their
// '<' without reading what lies between them: comments, CDATA sections and
// processing instructions are passed over as the reader passes them, and a
// declaration ends the scan where it ends the reader.  Markup cannot stand
// inside attribute values or text, so every '<' met is a node's start.  A
// name is a table's when its local part (after the first ':', as the reader
// takes it) is "table".
inline bool EndsTagName(char c) { return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r'; }

// Scans [begin, end) of the text for table start tags and collects their
// usable names; returns where the next scan starts.  With more text to come
// (final 0) the scan stops at the '<' of the first node it cannot judge
// within the window and returns it.  With final 1 the window's end is the
// text's, and the scan is the one a whole text would get.  A declaration
// ends the scanning for good: *stop is set.
const char* ScanTableTags(OdsRead* rd, const char* begin, const char* end, i32 final, StrArray* names, i32* stop) {
    const char* p = begin;
    for (;;) {
        p = p < end ? static_cast<const char*>(memchr(p, '<', size_t(end - p))) : nullptr;
        if (p == nullptr) return end;
        const std::string_view rest(p, size_t(end - p));
        if (!final && rest.size() < 10) return p;
        if (rest.size() > 1 && rest[1] == '/') { // an end tag
            p += 2;
            continue;
        }
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            if (!rest.starts_with("<!--") && !rest.starts_with("<![CDATA[") && rest[1] == '!') {
                *stop = 1;
                return end;
            }
            const char* close = rest[1] == '?' ? "?>" : rest[2] == '-' ? "-->" : "]]>";
            const size_t at = rest.find(close, 2);
            if (at == std::string_view::npos) {
                if (!final) return p;
                *stop = 1;
                return end;
            }
            p += at + 1;
            continue;
        }
        const char* n = p + 1;
        while (n < end && !EndsTagName(*n) && *n != ':') ++n;
        const char* local = n < end && *n == ':' ? n + 1 : p + 1;
        // The name, or its local part, may go on past the window.
        if (!final && (n == end || end - local <= 5)) return p;
        if (end - local > 5 && memcmp(local, "table", 5) == 0 && EndsTagName(local[5])) {
            XmlReaderInit(rd->xml, p, i32(end - p), 0);
            const i32 kind = XmlNextToken(rd->xml);
            if (!final && (rd->xml->starved || rd->xml->position >= rd->xml->length)) return p;
            if (kind == XmlKindStartTag) {
                const char16_t* name = OdsAttr(rd->xml, u"name");
                if (UsableTableName(name)) StrArrayAppendCopy(names, name);
            }
        }
        p = n;
    }
}

// Streams content.xml once for its table names; the sheets are made only
// when the member read to its end sound (its size and CRC-32 right), as a
// member loaded whole would be.  0 when it is damaged.
i32 ReadSheetNames(OdsRead* rd, XmlSource source) {
    StrArray names = {};
    u8* window = nullptr;
    i32 capacity = OdsContentWindow > 0 ? OdsContentWindow : 1, length = 0, sound = 0, ended = 0, stop = 0;
    if (!AllocBlock(&window, u32(capacity))) return 0;
    for (;;) {
        while (!ended && length < capacity) {
            const i32 n = source.read(source.context, window + length, capacity - length);
            if (n <= 0) {
                ended = 1;
                sound = n == 0;
            } else {
                length += n;
            }
        }
        if (ended && !sound) break;
        const char* begin = reinterpret_cast<const char*>(window);
        const char* at = stop ? begin + length : ScanTableTags(rd, begin, begin + length, ended, &names, &stop);
        if (ended) break;
        // A declaration ends the scan; the member is still read to its end
        // for its check.
        const i32 used = stop ? length : i32(at - begin);
        if (used == 0) {
            // One node fills the window: the window grows to hold it.
            if (capacity > INT32_MAX / 2 || !ReallocBlock(&window, u32(capacity) * 2)) break;
            capacity *= 2;
            continue;
        }
        memmove(window, window + used, size_t(length - used));
        length -= used;
    }
    FreeBlock(&window);
    const i32 ok = ended && sound;
    for (i32 i = 0; ok && i < names.count; ++i) AddSheetForTable(rd, names.data[i]);
    StrArrayFree(&names, 1);
    return ok;
}

void ReadSpreadsheet(OdsRead* rd) {
    static const char16_t* const kChildren[] = {u"content-validations", u"database-ranges", u"named-expressions",
                                                u"table"};
    XmlReader* r = rd->xml;
    rd->sheet = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"spreadsheet")) break;
        if (kind != XmlKindStartTag) continue;
        switch (FindSortedName(kChildren, 4, XmlNodeName(r))) {
            case 0: OdsReadContentValidations(rd); break;
            case 1: OdsReadDatabaseRanges(rd); break;
            case 2: OdsReadNamedExpressions(rd, 0); break;
            case 3: OdsReadTable(rd); break;
            default: break;
        }
    }
    OdsMakeValidationRules(rd);
}

void ReadContent(OdsRead* rd, XmlSource source) {
    XmlReader* r = rd->xml;
    XmlReaderInitSource(r, source, OdsContentWindow);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"automatic-styles"))
            OdsReadAutomaticStyles(rd);
        else if (OdsNameIs(name, u"spreadsheet"))
            ReadSpreadsheet(rd);
        else if (OdsNameIs(name, u"scripts") && XmlSkipElement(r, u"scripts"))
            break;
    }
    OdsLineStyleArrayClear(&rd->columnStyles, 1);
    OdsLineStyleArrayClear(&rd->rowStyles, 1);
    OdsTableStyleArrayClear(&rd->tableStyles, 1);
}

// The content stream, inflated ahead on a helper thread when one can be had,
// so that inflating overlaps reading; stopped with ZipReadAheadStop.
XmlSource ContentSource(ZipStream* z, ZipReadAhead* ahead) {
    if (ZipReadAheadStart(ahead, z)) return XmlSource{&ZipReadAheadRead, ahead};
    return XmlSource{&ZipStreamReadSource, z};
}

// The description's _xHHHH_ escapes stand for the characters they name.
void DecodeXEscapes(StrBuf* text) {
    StrBuf out = {};
    const char16_t* s = StrBufCStr(text);
    for (i32 i = 0; i < text->count; ++i) {
        u32 v = 0;
        i32 ok = i + 6 < text->count && s[i] == u'_' && s[i + 1] == u'x' && s[i + 6] == u'_';
        for (i32 k = 2; ok && k < 6; ++k) {
            char16_t c = s[i + k];
            i32 d = c >= u'0' && c <= u'9'   ? c - u'0'
                    : c >= u'a' && c <= u'f' ? c - u'a' + 10
                    : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                             : -1;
            if (d < 0) ok = 0;
            v = v * 16 + u32(d);
        }
        if (ok) {
            StrBufAppendChar(&out, char16_t(v));
            i += 6;
        } else {
            StrBufAppendChar(&out, s[i]);
        }
    }
    StrBufClear(text, 0);
    StrBufAppendN(text, out.data, out.count);
    StrBufClear(&out, 1);
}

// The property each meta element sets, in the order of the sorted names;
// -1 for the creation date.
constexpr i32 kMetaProperty[] = {-1, 4, 2, 3, 1, 0};

void ReadMeta(OdsRead* rd) {
    Workbook* book = BookAt(rd->book);
    if (book == nullptr || !ZipOpenPart(rd->zip, u"meta.xml")) return;
    static const char16_t* const kNames[] = {u"creation-date", u"description", u"initial-creator",
                                             u"keyword",       u"subject",     u"title"};
    XmlReader* r = rd->xml;
    XmlReaderInit(r, rd->zip->data, i32(rd->zip->size), 0);
    StrBuf text = {};
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        i32 k = FindSortedName(kNames, 6, XmlNodeName(r));
        if (k < 0) continue;
        const char16_t* element = kNames[k];
        // The last text node of the element is its value.
        StrBufClear(&text, 0);
        for (;;) {
            i32 t = XmlNextToken(r);
            if (OdsIsEndOf(r, t, element)) break;
            if (t == XmlKindText) {
                StrBufClear(&text, 0);
                StrBufAppend(&text, XmlNodeText(r));
            }
        }
        StrBufCStr(&text);
        if (kMetaProperty[k] < 0) {
            book->created = text.count == 20 ? XmlParseDateTime(text.data) : FILETIME{};
        } else {
            if (kMetaProperty[k] == 4) DecodeXEscapes(&text);
            SetWideString(&book->properties[kMetaProperty[k]], StrBufCStr(&text));
        }
    }
    StrBufClear(&text, 1);
    ZipClosePart(rd->zip);
}

} // namespace

i32 OdsContentWindow = 1 << 20;

i32 OdsIsEndOf(const XmlReader* r, i32 kind, const char16_t* name) {
    return kind == XmlKindEnd || (kind == XmlKindEndTag && OdsNameIs(XmlNodeName(r), name));
}

const char16_t* OdsAttr(const XmlReader* r, const char16_t* name) {
    i32 n = XmlAttrCount(r);
    for (i32 i = 0; i < n; ++i)
        if (OdsNameIs(XmlAttrName(r, i), name)) return XmlAttrValue(r, i);
    return nullptr;
}

void OdsReadParagraphText(XmlReader* r, StrBuf* out, StrBuf* href) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"p")) return;
        if (kind == XmlKindText) {
            if (out != nullptr) StrBufAppend(out, XmlNodeText(r));
        } else if (kind == XmlKindStartTag) {
            const char16_t* name = XmlNodeName(r);
            if (OdsNameIs(name, u"s")) {
                const char16_t* c = OdsAttr(r, u"c");
                i32 n = c != nullptr ? XmlParseInt(c) : 1;
                if (n > 1024) n = 1024;
                for (i32 k = 0; out != nullptr && k < n; ++k) StrBufAppendChar(out, u' ');
            } else if (OdsNameIs(name, u"tab")) {
                if (out != nullptr) StrBufAppendChar(out, u'\t');
            } else if (OdsNameIs(name, u"line-break")) {
                if (out != nullptr) StrBufAppend(out, u"\r\n");
            } else if (OdsNameIs(name, u"a") && href != nullptr) {
                const char16_t* link = OdsAttr(r, u"href");
                if (link != nullptr && href->count == 0) StrBufAppend(href, link);
            }
        }
    }
}

void OdsReadParagraphs(XmlReader* r, const char16_t* element, StrBuf* out) {
    i32 paragraphs = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, element)) return;
        if (kind != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"p")) continue;
        if (paragraphs++ > 0) StrBufAppend(out, u"\r\n");
        OdsReadParagraphText(r, out, nullptr);
    }
}

void FreeOdsReadLists(OdsRead* rd) {
    OdsStyleArrayClear(&rd->cellStyles, 1);
    OdsNumberStyleArrayClear(&rd->numberStyles, 1);
    OdsMasterPageArrayClear(&rd->masterPages, 1);
    OdsPageLayoutArrayClear(&rd->pageLayouts, 1);
    OdsLineStyleArrayClear(&rd->columnStyles, 1);
    OdsLineStyleArrayClear(&rd->rowStyles, 1);
    OdsTableStyleArrayClear(&rd->tableStyles, 1);
    OdsValidationArrayClear(&rd->validations, 1);
    GrowArrayClearPlain(&rd->rowRecords, 1);
    StrBufClear(&rd->cellAttrPool, 1);
    StrBufClear(&rd->cellText, 1);
    StrBufClear(&rd->cellLink, 1);
    StrBufClear(&rd->lastStyleName, 1);
    OdsFreeDrawingLists(rd);
}

i32 ReadOdsFile(const char16_t* path) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || path == nullptr) return 0;
    SavedSeparators saved{ListSeparator, DecimalSeparator};
    DecimalSeparator = u'.';
    ZipArchive archive{};
    archive.file = INVALID_HANDLE_VALUE;
    archive.openIndex = -1;
    XmlReader* reader = nullptr;
    if (!ZipOpenArchive(&archive, path) || (reader = NewXmlReader()) == nullptr) {
        ZipCloseArchive(&archive);
        ListSeparator = saved.list;
        DecimalSeparator = saved.decimal;
        return 0;
    }
    SheetArrayFree(&book->sheets, 0);
    book->activeSheet = 0;
    OdsRead rd{};
    rd.zip = &archive;
    rd.xml = reader;
    rd.book = CurrentBook;

    OdsReadStyles(&rd);
    // content.xml streams twice, never held whole: its table names first.
    ZipStream content{};
    ZipReadAhead ahead{};
    i32 hasContent = ZipStreamOpen(&content, &archive, u"content.xml");
    if (hasContent) {
        hasContent = ReadSheetNames(&rd, ContentSource(&content, &ahead));
        ZipReadAheadStop(&ahead);
    }
    // A package without a usable table still gives a workbook to work in.
    if (book->sheets.count == 0) {
        Sheet* s = NewSheet();
        if (s != nullptr && SheetArrayAppend(&book->sheets, s)) {
            book->activeSheet = 0;
            InitActiveSheet(SheetWorksheet, 0);
            SetSheetName(s, u"Sheet1");
        } else {
            FreeSheet(&s);
        }
    }
    if (hasContent && ZipStreamRewind(&content)) {
        ReadContent(&rd, ContentSource(&content, &ahead));
        ZipReadAheadStop(&ahead);
    }
    ZipStreamClose(&content);
    OdsReadFrameParts(&rd);
    ReadMeta(&rd);

    FreeXmlReader(&reader);
    ZipCloseArchive(&archive);
    ListSeparator = saved.list;
    DecimalSeparator = saved.decimal;
    FreeOdsReadLists(&rd);

    book->activeSheet = 0;
    for (i32 i = 0; i < book->sheets.count; ++i)
        if (IsSheetVisible(book->sheets.data[i])) {
            book->activeSheet = i;
            break;
        }
    Host.RefreshMainWindow();
    return 1;
}

FormatResult ReadOdsWorkbook(Workbook*, const FormatInput* input) {
    return ReadOdsFile(input->path) ? FormatOk() : FormatFailure(FormatMessageInvalidData);
}
