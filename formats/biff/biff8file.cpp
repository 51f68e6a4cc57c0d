// The frame of a BIFF8 file: detection of the BIFF version, the compound
// file's streams, the walk over the substreams of "Workbook" on reading,
// and the safe save that writes a new file beside the target and replaces
// the target only when the whole file was written.
#include "formats/biff/biff8chart.h"
#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8format.h"

#include "formats/biff/biff8propsets.h"
#include "formats/biff/biff8read.h"
#include "formats/biff/biff8write.h"
#include "formats/omissions.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "package/cfbreader.h"
#include "package/cfbwriter.h"
#include "platform/safefile.h"
#include "platform/file.h"
#include "platform/wcrt.h"

namespace {

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }

void FinishBiffRead(Biff8Read* r, i32 takeActiveTab) {
    Workbook* book = r->book;
    if (takeActiveTab) {
        book->activeSheet = r->activeTab >= 0 && r->activeTab < book->sheets.count ? r->activeTab : 0;
        Host.RefreshMainWindow();
    }
    if (book->activeSheet >= book->sheets.count)
        book->activeSheet = book->sheets.count > 0 ? book->sheets.count - 1 : 0;
}

void FreeReadState(Biff8Read* r) {
    IntArrayClear(&r->xfMap, 1);
    RichStringArrayClear(&r->strings, 1);
    ClearSharedTextCache(&r->stringValues);
    SupBookArrayClear(&r->externs, 1);
}

// A BIFF5/7 name's scope is an EXTERNSHEET entry of the globals naming its
// sheet; it becomes the sheet's index + 1 (the sheet count + 1 when no sheet
// has that name).  A name whose entry names no sheet stays global.
void RemapNameScopes(Biff8Read* r) {
    Workbook* book = r->book;
    NoteDefinedNamesEdited();
    for (i32 i = 0; i < book->names.count; ++i) {
        DefinedName* n = book->names.data[i];
        if (n->scope == 0) continue;
        const SupBook* s = n->scope <= r->externs.count ? r->externs.data[n->scope - 1] : nullptr;
        if (s == nullptr || s->name == nullptr || s->name[0] == 0) {
            n->scope = 0;
            continue;
        }
        i32 found = book->sheets.count;
        for (i32 k = 0; k < book->sheets.count; ++k)
            if (_wcsicmp(book->sheets.data[k]->name, s->name + 1) == 0) {
                found = k;
                break;
            }
        n->scope = found + 1;
    }
}

i32 IsBiff7Type(u32 fileType) { return fileType == FileTypeBiff7 || fileType == FileTypeBiff7Template; }

} // namespace

i32 IsTemplateFileType(u32 fileType) {
    return fileType >= FileTypeBiff2 && fileType <= FileTypeBiff8Template && fileType % 2 == 0;
}

i32 ProbeBiff8(const u8* head, i32 count) {
    static const u8 magic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (head == nullptr || count < 8) return 0;
    for (i32 i = 0; i < 8; ++i)
        if (head[i] != magic[i]) return 0;
    return 1;
}

i32 DetectBiffVersion(HANDLE file, const char16_t* path, CfbReader* reader) {
    u8 head[2] = {};
    DWORD got = 0;
    if (file == INVALID_HANDLE_VALUE || SetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0 ||
        !ReadFile(file, head, 2, &got, nullptr) || got < 2)
        return 0;
    u32 first = Get16(head);
    if (first == 0x0009 || first == 0x0209 || first == 0x0409) {
        SetFilePointer(file, 0, nullptr, FILE_BEGIN);
        return first == 0x0009 ? 2 : first == 0x0209 ? 3 : 4;
    }
    if (first != 0xCFD0 || !CfbOpenFile(reader, path)) return 0;
    i32 index = CfbFindStream(reader, 0, u"Workbook");
    if (index < 0) index = CfbFindStream(reader, 0, u"Book");
    if (index < 0 || !CfbOpenStream(reader, index)) {
        CfbCloseFile(reader);
        return 0;
    }
    u32 id = CfbReadU16(reader), length = CfbReadU16(reader);
    u32 version = CfbReadU16(reader), type = CfbReadU16(reader), build = CfbReadU16(reader), year = CfbReadU16(reader);
    i32 result = 0;
    if (id == BiffBof && length >= 8 && reader->streamSize >= 12 && type == BofGlobals) {
        if (version == 0x0500)
            result = year < 1994 || build == 2412 || build == 3218 || build == 3321 ? 5 : 7;
        else if (version == 0x0600)
            result = 8;
    }
    if (result == 0) {
        CfbCloseFile(reader);
        return 0;
    }
    CfbSeek(reader, 0);
    return result;
}

i32 ReadBiff8Stream(Biff8Read* r, const u8* data, u32 size) {
    InitBiffStream(&r->s, data, size);
    r->messageId = FormatMessageInvalidData;
    Workbook* book = r->book;
    while (BiffNextRecord(&r->s)) {
        if (r->s.id != BiffBof) continue;
        BiffField f = BiffBody(&r->s);
        BiffU16(&f);
        u32 dt = BiffU16(&f);
        if (f.bad) continue;
        if (dt == BofGlobals) {
            if (!Biff8ReadGlobals(r)) {
                FinishBiffRead(r, 0);
                return 0;
            }
            if (BiffReadIsOld(r)) RemapNameScopes(r);
        } else if (dt == BofChart || dt == BofModule || dt == BofWorksheet || dt == BofMacroSheet) {
            i32 index = r->sheetsRead++;
            Sheet* sheet = index < book->sheets.count ? book->sheets.data[index] : nullptr;
            if (sheet == nullptr) {
                // A substream without a BOUNDSHEET of its own.
                if (!BiffSkipSubstream(&r->s)) break;
                continue;
            }
            book->activeSheet = index;
            i32 ok = 0;
            if (dt == BofChart && IsChartSheet(sheet) && sheet->content != nullptr) {
                Chart* chart = static_cast<Chart*>(sheet->content);
                ok = BiffReadIsOld(r) ? Biff5ReadChartStream(r, chart, sheet) : Biff8ReadChartStream(r, chart, sheet);
            } else if (dt == BofChart || sheet->type == 6) {
                // A chart substream of a sheet that is no chart sheet keeps
                // its sheet's place and name, not the chart.
                if (dt == BofChart) book->contentNotKept |= ContentNotKeptCharts;
                ok = BiffSkipSubstream(&r->s);
            } else {
                ok = Biff8ReadSheet(r, sheet);
            }
            if (!ok) {
                FinishBiffRead(r, 0);
                return 0;
            }
        } else {
            continue;
        }
        // The EXTERNSHEET entries of the older versions belong to their
        // substream.
        SupBookArrayClear(&r->externs, 0);
        if (r->boundSheets > 0 && r->sheetsRead == r->boundSheets) {
            FinishBiffRead(r, 1);
            return 2;
        }
    }
    if (r->s.truncated && r->sheetsRead == 0) {
        FinishBiffRead(r, 0);
        return 0;
    }
    FinishBiffRead(r, 1);
    return 1;
}

namespace {

// Reads the workbook stream the compound file is on (version 5, 7 or 8)
// and, for a workbook whose every sheet was read, the property sets and the
// macro storage; the file is closed either way.  The whole stream is read
// at once: no stream is longer than its file.
FormatResult ReadOpenWorkbookStream(CfbReader* cfb, Workbook* book, i32 version) {
    u32 size = cfb->streamSize;
    if (i64(size) > cfb->fileSize) size = u32(cfb->fileSize);
    u8* data = nullptr;
    if (size > 0 && !AllocBlock(&data, size)) {
        CfbCloseFile(cfb);
        return FormatFailure(FormatMessageInvalidData);
    }
    u32 got = size > 0 ? u32(CfbRead(cfb, data, i32(size))) : 0;
    CfbCloseStream(cfb);
    Biff8Read r{};
    r.bookIndex = CurrentBook;
    r.book = book;
    r.version = version;
    i32 result = ReadBiff8Stream(&r, data, got);
    FreeBlock(&data);
    FreeReadState(&r);
    if (result == 2) {
        ReadSummaryInformation(cfb, book);
        ReadDocumentSummaryInformation(cfb, book);
        ReadBiffVbaStorage(cfb, book);
    }
    CfbCloseFile(cfb);
    return result ? FormatOk() : FormatFailure(r.messageId);
}

// The stream bytes of a workbook of the version (5 or 8) read into the
// current book.
i32 ReadStreamBytes(const u8* data, u32 size, i32 version, i32* messageId) {
    Biff8Read r{};
    r.bookIndex = CurrentBook;
    r.book = BookAt(CurrentBook);
    r.version = version;
    if (r.book == nullptr) return 0;
    i32 result = ReadBiff8Stream(&r, data, size);
    if (messageId != nullptr) *messageId = result ? FormatMessageNone : r.messageId;
    FreeReadState(&r);
    return result;
}

} // namespace

i32 ReadBiff8StreamBytes(const u8* data, u32 size, i32* messageId) { return ReadStreamBytes(data, size, 8, messageId); }

i32 ReadBiff5StreamBytes(const u8* data, u32 size, i32* messageId) { return ReadStreamBytes(data, size, 5, messageId); }

FormatResult ReadBiffCompoundBook(Workbook* book, const FormatInput* input) {
    if (book == nullptr || input == nullptr) return FormatFailure(FormatMessageInvalidData);
    CfbReader cfb;
    PrepareCfbReader(&cfb);
    i32 version = DetectBiffVersion(input->handle, input->path, &cfb);
    if (version == 8) {
        CfbCloseFile(&cfb);
        FormatResult result = ReadBiff8Book(book, input);
        if (result.code == FormatDone)
            book->fileType = IsTemplateFileType(input->fileType) ? FileTypeBiff8Template : FileTypeBiff8;
        return result;
    }
    if (version != 5 && version != 7) {
        CfbCloseFile(&cfb);
        return FormatFailure(FormatMessageInvalidData);
    }
    FormatResult result = ReadOpenWorkbookStream(&cfb, book, version);
    if (result.code != FormatDone) return result;
    book->fileType = (version == 5 ? FileTypeBiff5 : FileTypeBiff7) + (IsTemplateFileType(input->fileType) ? 1 : 0);
    return FormatOk();
}

FormatResult ReadBiff8Book(Workbook* book, const FormatInput* input) {
    if (book == nullptr || input == nullptr) return FormatFailure(FormatMessageInvalidData);
    CfbReader cfb;
    PrepareCfbReader(&cfb);
    i32 version = DetectBiffVersion(input->handle, input->path, &cfb);
    if (version != 8) {
        CfbCloseFile(&cfb);
        return FormatFailure(FormatMessageInvalidData);
    }
    return ReadOpenWorkbookStream(&cfb, book, version);
}

namespace {

// Writes the compound file beside the target and replaces the target only
// when the whole file was written.  BIFF5/7 files hold "Book" and the
// property sets; BIFF8 files "Workbook", the kept macro storage and the
// CompObj stream too.
FormatResult WriteBiffCompound(i32 book, const char16_t* path, i32 version, u32 fileType) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || path == nullptr) return FormatFailure(FormatMessageCannotOpenOutput);
    // A read-only file is not replaced: renaming over it would succeed
    // where writing it would not.
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return FormatFailure(FormatMessageCannotOpenOutput);
    ByteBuf stream{};
    if (!BuildBiffStream(book, version, fileType, &stream)) {
        ByteBufClear(&stream, 1);
        return FormatFailure(FormatMessageCannotOpenOutput);
    }
    // The new file replaces the previous one only when it is complete.
    SafeSave save;
    if (!SafeSaveBegin(&save, path)) {
        ByteBufClear(&stream, 1);
        return FormatFailure(FormatMessageCannotOpenOutput);
    }
    CfbWriter w;
    InitCfbWriter(&w);
    static const u8 rootClsid[16] = {0x20, 0x08, 0x02, 0x00, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    if (!CfbCreateFile(&w, save.pending.c_str(), rootClsid)) {
        ByteBufClear(&stream, 1);
        return FormatFailure(FormatMessageCannotOpenOutput);
    }
    i32 ok = CfbCreateStream(&w, 0, version == 8 ? u"Workbook" : u"Book", 0) >= 0;
    if (ok) {
        CfbWriteBytes(&w, stream.data, stream.count);
        CfbCloseWriteStream(&w);
    }
    if (version == 8) WriteBiffVbaStorage(&w, wb);
    WriteSummaryInformation(&w, book);
    WriteDocumentSummaryInformation(&w, book);
    if (version == 8) WriteCompObjStream(&w, wb);
    ok = CfbFinishFile(&w) && ok && !w.failed;
    ByteBufClear(&stream, 1);
    if (ok) ok = SafeSaveCommit(&save);
    return ok ? FormatOk() : FormatFailure(FormatMessageWriteFailed);
}

} // namespace

FormatResult WriteBiff8Book(i32 book, const char16_t* path, u32) { return WriteBiffCompound(book, path, 8, 17); }

FormatResult WriteBiff5Book(i32 book, const char16_t* path, u32 fileType) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr) return FormatFailure(FormatMessageCannotOpenOutput);
    OldBiffCodePage saved;
    OldBiffCodePageBegin(&saved, wb);
    FormatResult r = WriteBiffCompound(book, path, IsBiff7Type(fileType) ? 7 : 5, fileType);
    OldBiffCodePageEnd(&saved);
    return r;
}

ContentKinds BiffContentNotHeld(i32 book, u32 fileType) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || fileType < FileTypeBiff2 || fileType > FileTypeBiff8Template) return 0;
    ContentKinds bits = 0;
    // The older versions keep their texts in an 8-bit code page: the
    // stream is built as the save builds it, and any text that lost
    // characters on the way is named.
    if (fileType < FileTypeBiff8) {
        OldBiffCodePage saved;
        OldBiffCodePageBegin(&saved, wb);
        BiffLostTexts = 0;
        BiffCutTexts = 0;
        // What the writer notes that it leaves out, on this run, joins the
        // answer.
        const ContentKinds notedBefore = TakeSaveOmissions();
        ByteBuf stream{};
        if (fileType < FileTypeBiff5)
            BuildPlainBiffStream(book, i32(2 + (fileType - FileTypeBiff2) / 2), &stream);
        else
            BuildBiffStream(book, IsBiff7Type(fileType) ? 7 : 5, fileType, &stream);
        ByteBufClear(&stream, 1);
        bits |= TakeSaveOmissions();
        NoteSaveOmission(notedBefore);
        if (BiffLostTexts > 0) bits |= ContentNotKeptCodePageText;
        if (BiffCutTexts > 0) bits |= ContentNotKeptLongTexts;
        BiffLostTexts = 0;
        BiffCutTexts = 0;
        OldBiffCodePageEnd(&saved);
    }
    for (i32 i = 0; i < wb->sheets.count; ++i) {
        // The plain versions save the active sheet only (the Save flow asks
        // about the others) and none of its objects but the comments.
        if (fileType < FileTypeBiff5 && i != wb->activeSheet) continue;
        const SheetGrid* g = SheetGridOf(wb->sheets.data[i]);
        if (g == nullptr) continue;
        if (fileType < FileTypeBiff5) {
            for (i32 k = 0; k < g->drawingObjects.count; ++k) {
                const DrawingObject* o = g->drawingObjects.data[k];
                if (o->objectType == ObjComment || o->validationList) continue;
                bits |= o->objectType == ObjChart ? ContentNotKeptCharts : ContentNotKeptDrawings;
            }
        } else if (fileType < FileTypeBiff8) {
            bits |= Biff5DrawingsNotHeld(g);
        } else {
            // The same test of the grid's edge as the writer's.
            bits |= Biff8DrawingsNotHeld(wb, g) | SheetCellsPastGrid(g, 65535, 255);
        }
    }
    return bits;
}
