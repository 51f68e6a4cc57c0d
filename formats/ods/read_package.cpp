// The frame of an OpenDocument read: the package opened, styles.xml, one or
// two passes over content.xml, meta.xml, the separators of the user put
// back on every way out, and the active sheet chosen at the end.
#include "formats/ods/odsformat.h"

#include "formats/filecolours.h"
#include "formats/ods/odsread.h"
#include "formats/ooxml/docproperties.h"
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
const char* ScanTableTags(XmlReader* xml, const char* begin, const char* end, i32 final, StrArray* names, i32* stop) {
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
            XmlReaderInit(xml, p, i32(end - p), 0);
            const i32 kind = XmlNextToken(xml);
            if (!final && (xml->starved || xml->position >= xml->length)) return p;
            if (kind == XmlKindStartTag) {
                const char16_t* name = OdsAttr(xml, u"name");
                if (OdsUsableTableName(name)) StrArrayAppendCopy(names, name);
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
        const char* at = stop ? begin + length : ScanTableTags(rd->xml, begin, begin + length, ended, &names, &stop);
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
    for (i32 i = 0; ok && i < names.count; ++i) OdsAddSheetForTable(rd, names.data[i]);
    StrArrayFree(&names, 1);
    return ok;
}

// The table names of content.xml gathered from the bytes the one pass reads,
// as they pass: the source hands the reader what it reads and scans it on
// the way, keeping only the node it cannot judge yet.
struct NameScan {
    XmlSource inner;
    const OdsRead* rd; // a qualifier naming a later sheet ends the read early
    XmlReader* xml;    // its own, for a table's start tag
    ByteBuf carry;     // from a '<' the scan could not judge, with what followed
    StrArray names;
    i32 stop, ended, sound, failed;
    i32 scannedAhead; // the read-ahead thread feeds the scan
    i32 abandoned;    // the read in two passes will be made: nothing more is read
};

void NameScanFeed(NameScan* ns, const u8* data, i32 length) {
    i32 pos = 0;
    while (!ns->stop && !ns->failed && ns->carry.count > 0 && pos < length) {
        // More text after the carried node, until the scan passes it.
        const i32 before = ns->carry.count;
        const i32 want = before > 4096 ? before : 4096;
        const i32 take = length - pos < want ? length - pos : want;
        if (!ByteBufAppendBytes(&ns->carry, data + pos, take)) {
            ns->failed = 1;
            return;
        }
        pos += take;
        const char* begin = reinterpret_cast<const char*>(ns->carry.data);
        const char* at = ScanTableTags(ns->xml, begin, begin + ns->carry.count, 0, &ns->names, &ns->stop);
        const i32 used = i32(at - begin);
        if (used >= before) {
            // The rest lies within data: scanned from there in place.
            pos -= ns->carry.count - used;
            ns->carry.count = 0;
        } else if (used > 0) {
            memmove(ns->carry.data, ns->carry.data + used, size_t(ns->carry.count - used));
            ns->carry.count -= used;
        }
    }
    if (ns->stop || ns->failed || pos >= length) return;
    const char* begin = reinterpret_cast<const char*>(data + pos);
    const char* end = reinterpret_cast<const char*>(data + length);
    const char* at = ScanTableTags(ns->xml, begin, end, 0, &ns->names, &ns->stop);
    if (!ns->stop && at < end && !ByteBufAppendBytes(&ns->carry, reinterpret_cast<const u8*>(at), i32(end - at)))
        ns->failed = 1;
}

void NameScanLook(void* context, const u8* data, i32 length) {
    NameScanFeed(static_cast<NameScan*>(context), data, length);
}

i32 NameScanRead(void* context, u8* out, i32 n) {
    NameScan* ns = static_cast<NameScan*>(context);
    if (ns->ended) return ns->sound ? 0 : -1;
    // What is read after a qualifier naming a later sheet would be thrown
    // away: the text ends for the reader there.  While rows are scanned
    // ahead, the storing side alone looks (it stops the scan).
    if (!ns->rd->rowsAhead && ns->rd->laterSheetNamed) ns->abandoned = 1;
    if (ns->abandoned) return -1;
    const i32 got = ns->inner.read(ns->inner.context, out, n);
    if (got > 0) {
        // Read ahead, the bytes were scanned on the reading thread.
        if (!ns->scannedAhead) NameScanFeed(ns, out, got);
        return got;
    }
    ns->ended = 1;
    ns->sound = got == 0;
    return got;
}

// The end of a sound text: the node left over is scanned as the text's last.
void NameScanFinish(NameScan* ns) {
    if (ns->sound && !ns->stop && !ns->failed && ns->carry.count > 0) {
        const char* begin = reinterpret_cast<const char*>(ns->carry.data);
        ScanTableTags(ns->xml, begin, begin + ns->carry.count, 1, &ns->names, &ns->stop);
    }
}

// What the reader left unread still counts: read to the end for the
// member's check and for tables after the reader stopped.
void NameScanDrain(NameScan* ns) {
    u8 buffer[16384];
    while (!ns->ended && !ns->abandoned) NameScanRead(ns, buffer, i32(sizeof buffer));
}

// The book's lists as a read began, so that a one-pass read that must be
// made again gives them back as they were: the lists only grow during a
// read (interned entries are appended), so their counts are enough.
struct BookMark {
    i32 numberFormats, cellFormats, fonts, externBooks, externSheets;
    ContentKinds contentNotKept;
};

BookMark MarkBook(const Workbook* book) {
    return {book->numberFormats.count, book->cellFormats.count,  book->fonts.count,
            book->externBooks.count,   book->externSheets.count, book->contentNotKept};
}

void RestoreBook(Workbook* book, const BookMark& m) {
    SheetArrayFree(&book->sheets, 0);
    DefinedNameArrayFree(&book->names, 0);
    while (book->numberFormats.count > m.numberFormats)
        NumberFormatArrayDelete(&book->numberFormats, book->numberFormats.count - 1);
    while (book->cellFormats.count > m.cellFormats)
        CellFormatArrayDelete(&book->cellFormats, book->cellFormats.count - 1);
    while (book->fonts.count > m.fonts) FontArrayDelete(&book->fonts, book->fonts.count - 1);
    while (book->externBooks.count > m.externBooks)
        ExternBookArrayDelete(&book->externBooks, book->externBooks.count - 1);
    while (book->externSheets.count > m.externSheets)
        ExternSheetArrayDelete(&book->externSheets, book->externSheets.count - 1);
    book->contentNotKept = m.contentNotKept;
    book->activeSheet = 0;
}

// 1 when the one pass made the sheets the table names call for, no more
// and no fewer, in their order, and no compile could have seen one later.
i32 OnePassHolds(const OdsRead* rd, const NameScan* ns) {
    const Workbook* book = BookAt(rd->book);
    if (book == nullptr || ns->abandoned || !ns->sound || ns->failed || rd->laterSheetNamed || ns->names.count == 0 ||
        book->sheets.count != ns->names.count || rd->firstUnmadeCompiled < ns->names.count)
        return 0;
    for (i32 i = 0; i < ns->names.count; ++i) {
        const char16_t* s = book->sheets.data[i]->name;
        if (s == nullptr || wcscmp(s, ns->names.data[i]) != 0) return 0;
    }
    return 1;
}

void ReadSpreadsheet(OdsRead* rd) {
    static const char16_t* const kChildren[] = {u"content-validations", u"database-ranges", u"named-expressions",
                                                u"table"};
    XmlReader* r = rd->xml;
    rd->sheet = 0;
    // Memory that ran out ends the read at once.
    while (!rd->outOfMemory) {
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
    while (!rd->outOfMemory) {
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
    if (OdsContentReadAhead && ZipReadAheadStart(ahead, z)) return XmlSource{&ZipReadAheadRead, ahead};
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
            const i32 d = OdsHexDigit(s[i + k]);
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
constexpr i32 kMetaProperty[] = {-1, PropComments, PropAuthor, PropKeywords, PropSubject, PropTitle};

// content.xml read once: the tables' sheets made as they are met, the table
// names gathered from the same bytes.  0 when that read does not stand for
// the read in two passes (a damaged member, a qualifier or a compile that a
// later sheet could change, sheets other than the names call for); the
// caller then puts the book back and reads again in two passes.
i32 ReadContentOnePass(OdsRead* rd, ZipStream* content, ZipReadAhead* ahead) {
    NameScan ns{};
    ns.xml = NewXmlReader();
    if (ns.xml == nullptr) return 0;
    // The scan runs on the thread that inflates ahead, when there is one;
    // it is the thread's alone until the stream ends and the thread stops.
    // Where the rows go in pieces on several threads, the inflation is the
    // open's slowest part: the scan then runs on a thread of its own.
    const ZipLooker looker{&NameScanLook, &ns, OdsRowPieceWorkers(rd) > 0};
    ns.scannedAhead = OdsContentReadAhead && ZipReadAheadStartLooking(ahead, content, looker);
    ns.inner = ns.scannedAhead ? XmlSource{&ZipReadAheadRead, ahead} : XmlSource{&ZipStreamReadSource, content};
    rd->onePass = 1;
    rd->laterSheetNamed = 0;
    rd->firstUnmadeCompiled = INT32_MAX;
    ns.rd = rd;
    ReadContent(rd, XmlSource{&NameScanRead, &ns});
    if (!ns.abandoned) NameScanDrain(&ns);
    ZipReadAheadStop(ahead);
    NameScanFinish(&ns);
    rd->onePass = 0;
    const i32 holds = OnePassHolds(rd, &ns);
    FreeXmlReader(&ns.xml);
    ByteBufClear(&ns.carry, 1);
    StrArrayFree(&ns.names, 1);
    return holds;
}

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
            if (kMetaProperty[k] == PropComments) DecodeXEscapes(&text);
            FreeBlock(&book->properties[kMetaProperty[k]]);
            SetWideString(&book->properties[kMetaProperty[k]], StrBufCStr(&text));
        }
    }
    StrBufClear(&text, 1);
    ZipClosePart(rd->zip);
}

} // namespace

i32 OdsContentWindow = 1 << 20;
i32 OdsReadInOnePass = 1;
i32 OdsContentReadAhead = 1;
i32 OdsLastContentPasses = 0;

void FreeOdsReadLists(OdsRead* rd) {
    OdsStyleArrayClear(&rd->cellStyles, 1);
    OdsStyleArrayClear(&rd->textStyles, 1);
    OdsNumberStyleArrayClear(&rd->numberStyles, 1);
    OdsMasterPageArrayClear(&rd->masterPages, 1);
    OdsPageLayoutArrayClear(&rd->pageLayouts, 1);
    OdsLineStyleArrayClear(&rd->columnStyles, 1);
    OdsLineStyleArrayClear(&rd->rowStyles, 1);
    OdsTableStyleArrayClear(&rd->tableStyles, 1);
    OdsValidationArrayClear(&rd->validations, 1);
    rd->validationByName.clear();
    GrowArrayClearPlain(&rd->rowRecords, 1);
    GrowArrayClearPlain(&rd->rowFormats, 1);
    StrBufClear(&rd->cellAttrPool, 1);
    StrBufClear(&rd->cellText, 1);
    StrBufClear(&rd->cellLink, 1);
    StrBufClear(&rd->lastStyleName, 1);
    IntArrayClear(&rd->openMerges, 1);
    OdsFreeDrawingLists(rd);
    GrowArrayClearPlain(&rd->objectOrder, 1);
    OdsFreeRowScan(rd);
}

i32 ReadOdsFile(const char16_t* path, i32* messageId) {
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
    BeginFileColours();

    const BookMark mark = MarkBook(book);

    OdsReadStyles(&rd);
    // content.xml streams, never held whole: once, its sheets made as its
    // tables come, when that read stands for the read in two passes.
    ZipStream content{};
    ZipReadAhead ahead{};
    i32 hasContent = ZipStreamOpen(&content, &archive, u"content.xml"), onePass = 0;
    rd.contentBytes = hasContent ? content.size : 0;
    if (hasContent && OdsReadInOnePass && book->names.count == 0) {
        onePass = ReadContentOnePass(&rd, &content, &ahead);
        if (!onePass) {
            // Back to the book as the read began, and the read made again.
            RestoreBook(book, mark);
            FreeOdsReadLists(&rd);
            rd = OdsRead{};
            rd.zip = &archive;
            rd.xml = reader;
            rd.book = CurrentBook;
            rd.contentBytes = content.size;
            OdsReadStyles(&rd);
            hasContent = ZipStreamRewind(&content);
        }
    }
    OdsLastContentPasses = onePass ? 1 : 2;
    // Otherwise twice: the table names first.
    if (hasContent && !onePass) {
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
    if (hasContent && !onePass && ZipStreamRewind(&content)) {
        ReadContent(&rd, ContentSource(&content, &ahead));
        ZipReadAheadStop(&ahead);
    }
    ZipStreamClose(&content);
    if (!rd.outOfMemory) {
        OdsReadFrameParts(&rd);
        OdsRestoreDrawingOrder(&rd);
        ReadMeta(&rd);
        OdsReadSettings(&rd);
    }
    // What the read left out, for the open's one message.
    if (archive.refused != 0) book->contentNotKept |= ContentNotKeptLargeParts;
    if (rd.cellsPastGrid > 0) {
        book->contentNotKept |= ContentNotKeptCellsPastGrid;
        book->cellsPastGrid = rd.cellsPastGrid;
    }
    if (rd.cellsPastRepeatLimit > 0) {
        book->contentNotKept |= ContentNotKeptRepeatedCells;
        book->cellsPastRepeatLimit = rd.cellsPastRepeatLimit;
    }
    const i32 outOfMemory = rd.outOfMemory;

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
    // Memory that ran out ends the open: a workbook with part of its cells
    // is not offered as the file.
    if (outOfMemory) {
        if (messageId != nullptr) *messageId = FormatMessageOutOfMemory;
        return 0;
    }
    Host.RefreshMainWindow();
    return 1;
}

FormatResult ReadOdsWorkbook(Workbook*, const FormatInput* input) {
    i32 messageId = FormatMessageInvalidData;
    return ReadOdsFile(input->path, &messageId) ? FormatOk() : FormatFailure(messageId);
}
