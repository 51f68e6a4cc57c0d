// The frame of an OpenDocument save: the package written beside the target
// under a pending name, the parts in package order, and the target replaced
// only by a complete package; the small parts the frame writes itself:
// mimetype, the manifest and meta.xml (settings.xml follows meta.xml).
#include "formats/ods/odsformat.h"

#include "platform/safefile.h"

#include "formats/ods/odswrite.h"
#include "formats/omissions.h"
#include "formats/ooxml/docproperties.h"
#include "formula/recalc.h"
#include "model/validation.h"
#include "model/externref.h"
#include "model/cell.h"
#include "foundation/locale.h"
#include "model/appoptions.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/wcrt.h"

namespace {

constexpr char kMediaType[] = "application/vnd.oasis.opendocument.spreadsheet";

void WriteMimetype(ZipWriter* z) {
    ZipBeginPart(z, u"mimetype", 0);
    PartWriteAscii(z, kMediaType);
    ZipEndPart(z);
}

void WriteFileEntry(ZipWriter* z, const char* path, const char* type) {
    PartWriteAscii(z, "<manifest:file-entry");
    PartWriteAttr(z, "manifest:full-path", path);
    PartWriteAttr(z, "manifest:media-type", type);
    PartWriteAscii(z, "/>");
}

void WriteManifest(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    ZipBeginXmlPart(z, u"META-INF/manifest.xml", 8);
    PartWriteAscii(z, "<manifest:manifest");
    PartWriteAttr(z, "xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    PartWriteAscii(z, ">");
    WriteFileEntry(z, "/", kMediaType);
    WriteFileEntry(z, "styles.xml", "text/xml");
    WriteFileEntry(z, "content.xml", "text/xml");
    WriteFileEntry(z, "meta.xml", "text/xml");
    WriteFileEntry(z, "settings.xml", "text/xml");
    OdsWriteObjectManifest(w);
    PartWriteAscii(z, "</manifest:manifest>");
    ZipEndPart(z);
}

void WriteTextElement(ZipWriter* z, const char* tag, const char16_t* text, i32 always) {
    if (!always && (text == nullptr || text[0] == 0)) return;
    PartWriteAscii(z, "<");
    PartWriteAscii(z, tag);
    PartWriteAscii(z, ">");
    if (text != nullptr) PartWriteEscapedText(z, text);
    PartWriteAscii(z, "</");
    PartWriteAscii(z, tag);
    PartWriteAscii(z, ">");
}

// Control characters and a literal "_x" of the description as the
// underscore escapes that the reader decodes.
void AppendXEscaped(StrBuf* out, const char16_t* text) {
    for (const char16_t* p = text; *p != 0; ++p) {
        if ((*p < 0x20 && *p != u'\n' && *p != u'\r') || (p[0] == u'_' && p[1] == u'x')) {
            static const char hex[] = "0123456789ABCDEF";
            u32 v = *p;
            StrBufAppendAscii(out, "_x");
            for (i32 k = 12; k >= 0; k -= 4) StrBufAppendChar(out, char16_t(hex[(v >> k) & 15]));
            StrBufAppendChar(out, u'_');
        } else {
            StrBufAppendChar(out, *p);
        }
    }
}

void WriteMeta(ZipWriter* z, const Workbook* book) {
    ZipBeginXmlPart(z, u"meta.xml", 8);
    PartWriteAscii(z, "<office:document-meta");
    PartWriteAttr(z, "xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    PartWriteAttr(z, "xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
    PartWriteAttr(z, "xmlns:dc", "http://purl.org/dc/elements/1.1/");
    PartWriteAttr(z, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, "><office:meta>");
    PartWriteAscii(z, "<meta:generator>Gridmoor</meta:generator>");
    WriteTextElement(z, "dc:title", book->properties[PropTitle], 0);
    if (book->properties[PropComments] != nullptr && book->properties[PropComments][0] != 0) {
        StrBuf escaped = {};
        AppendXEscaped(&escaped, book->properties[PropComments]);
        WriteTextElement(z, "dc:description", StrBufCStr(&escaped), 0);
        StrBufClear(&escaped, 1);
    }
    WriteTextElement(z, "dc:subject", book->properties[PropSubject], 0);
    WriteTextElement(z, "meta:keyword", book->properties[PropKeywords], 0);
    WriteTextElement(z, "meta:initial-creator", book->properties[PropAuthor], 1);
    WriteTextElement(z, "dc:creator", AppUiState.userName, 1);
    PartWriteAscii(z, "<meta:creation-date>");
    PartWriteAscii(z, FormatIsoDateTime(book->created));
    PartWriteAscii(z, "</meta:creation-date><dc:date>");
    PartWriteAscii(z, FormatIsoDateTime(CurrentFileTime()));
    PartWriteAscii(z, "</dc:date></office:meta></office:document-meta>");
    ZipEndPart(z);
}

void ClearWriteState(OdsWrite* w) {
    GrowArrayClearPlain(&w->rowStyles, 1);
    GrowArrayClearPlain(&w->columnStyles, 1);
    GrowArrayClearPlain(&w->condStyles, 1);
    GrowArrayClearPlain(&w->objects, 1);
    GrowArrayClearPlain(&w->pictures, 1);
}

} // namespace

i32 WriteOdsFile(i32 book, const char16_t* path, i32* messageId) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || path == nullptr) return 0;
    // A read-only file is not replaced: renaming over it would succeed where
    // writing it would not.
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        if (messageId != nullptr) *messageId = FormatMessageCannotOpenOutput;
        return 0;
    }
    // The new package replaces the previous file only when it is complete.
    SafeSave save;
    OdsWrite w{};
    InitZipWriter(&w.zip);
    w.book = book;
    w.wb = wb;
    if (!SafeSaveBegin(&save, path) || !ZipCreateArchive(&w.zip, save.pending.c_str())) {
        InitZipWriter(&w.zip);
        ClearWriteState(&w);
        if (messageId != nullptr) *messageId = FormatMessageCannotOpenOutput;
        return 0;
    }
    // A character XML cannot carry is left out of every text.
    w.zip.dropForbidden = 1;
    // Formula texts and numbers in the OpenDocument forms, whatever the
    // user's separators; the writer reads the workbook as the current one.
    const char16_t savedList = ListSeparator, savedDecimal = DecimalSeparator;
    const i32 savedBook = CurrentBook;
    ListSeparator = u';';
    DecimalSeparator = u'.';
    CurrentBook = book;
    WriteMimetype(&w.zip);
    OdsCollectCondStyles(&w);
    OdsCollectObjects(&w);
    OdsWriteStyles(&w);
    OdsWriteContent(&w);
    OdsWriteObjectParts(&w);
    WriteManifest(&w);
    WriteMeta(&w.zip, wb);
    OdsWriteSettings(&w);
    i32 ok = ZipFinishArchive(&w.zip);
    CurrentBook = savedBook;
    ListSeparator = savedList;
    DecimalSeparator = savedDecimal;
    InitZipWriter(&w.zip);
    ClearWriteState(&w);
    if (ok) ok = SafeSaveCommit(&save);
    if (!ok && messageId != nullptr) *messageId = FormatMessageWriteFailed;
    return ok;
}

namespace {

// 1 when a formula of the sheet refers to another workbook.
i32 RefersToOtherBooks(const Workbook* b, const SheetGrid* g) {
    if (b->externBooks.count == 0) return 0;
    PrecedentRefArray list{};
    i32 found = 0;
    for (i32 i = 0; i < g->cells.count && !found; ++i) {
        const Cell* c = g->cells.data[i];
        if (!CellHasFormula(c)) continue;
        u32 isVolatile = 0;
        list.count = 0;
        ScanTokenPrecedents(CellTokens(c), &list, &isVolatile);
        for (i32 k = 0; k < list.count && !found; ++k) {
            const i32 e = list.data[k].externSheet;
            if (e < 0 || e >= b->externSheets.count) continue;
            const i32 eb = b->externSheets.data[e]->book;
            found = eb >= 0 && eb < b->externBooks.count && b->externBooks.data[eb]->bookNumber == 0;
        }
    }
    GrowArrayClearPlain(&list, 1);
    return found;
}

} // namespace

ContentKinds OdsContentNotHeld(i32 book, u32) {
    // What the writer has no element for: the macro project, chart sheets,
    // macro sheets (kept as tables of their formulas), header and footer
    // texts with font codes, what of the page setup a page layout cannot
    // say, and references to other workbooks.
    const Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    ContentKinds bits = WorkbookMacrosLeftOut(b);
    for (i32 i = 0; i < b->sheets.count; ++i) {
        const Sheet* s = b->sheets.data[i];
        if (s->type == SheetChart) bits |= ContentNotKeptCharts;
        // A macro sheet goes as a table whose formulas are no macros.
        if (IsMacroSheetType(s->type)) bits |= ContentNotKeptMacroSheetsAsText;
        // A protected table is written with the usual protection only.
        bits |= SheetProtectionOptionsLeftOut(s, 0);
        const SheetGrid* g = SheetGridOf(s);
        if (g == nullptr) continue;
        if (!OdsHeaderFooterHeld(s->pageSetup.header) || !OdsHeaderFooterHeld(s->pageSetup.footer))
            bits |= ContentNotKeptHeaders;
        if (OdsPageSetupNotHeld(&s->pageSetup)) bits |= ContentNotKeptPageSetup;
        if (RefersToOtherBooks(b, g)) bits |= ContentNotKeptUnheldFormulas;
        if (IsAutoFilterMode(g) && !OdsFilterHeld(g)) bits |= ContentNotKeptAutoFilters;
    }
    return bits;
}

FormatResult WriteOdsWorkbook(i32 book, const char16_t* path, u32 fileType) {
    // What the file has no place for is noted for the save's check.
    NoteSaveOmission(OdsContentNotHeld(book, fileType));
    i32 messageId = FormatMessageNone;
    return WriteOdsFile(book, path, &messageId) ? FormatOk() : FormatFailure(messageId);
}
