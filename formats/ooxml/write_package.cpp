// The frame of an OOXML save: the package created beside the target, the
// parts written in package order, the target replaced at the end; and the
// three small parts the frame writes itself: the root relationships, the
// workbook relationships and the content types.
#include "formats/ooxml/write_package.h"

#include "formats/registry.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/xlsxchart.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "platform/file.h"
#include "platform/safefile.h"
#include "platform/wcrt.h"
#include "foundation/shellservices.h"

namespace {

// Saves a workbook as an OOXML package, in XML or binary parts by file type. WriteXlsxFile opens a
// pending file, sets the global separators and palette for the time of the writing, runs
// WritePackage and then commits. One XlsxSaveState passes through the writers and gathers shared
// strings, part counters and content type overrides, so parts that report on others come after
// them. Part names are not stored anywhere: the sheet writer, the workbook relationships and the
// content types each count the sheets and links again, and their counts must agree.
void ReportCannotOpen(i32* messageId) {
    if (messageId != nullptr) *messageId = FormatMessageCannotOpenOutput;
}

void ReportWriteFailed(i32* messageId) {
    if (messageId != nullptr) *messageId = FormatMessageWriteFailed;
}

// Frees the lists gathered during the save; the zip writer in the same state is not touched here.
// The inner index arrays go before the array that holds them, since their pointers are lost with
// it.
void ClearSaveState(XlsxSaveState* s) {
    RichStringArrayRelease(&s->sharedStrings, 1);
    for (i32 i = 0; i < s->stringIndexes.count; ++i) IntArrayClear(&s->stringIndexes.data[i], 1);
    GrowArrayClearPlain(&s->stringIndexes, 1);
    IntArrayClear(&s->usedFormats, 1);
    IntArrayClear(&s->usedFonts, 1);
    FreeDiffFormatList(&s->diffFormats, 1);
    StrArrayFree(&s->overrides, 1);
    StrArrayFree(&s->sheetRelLines, 1);
    IntArrayClear(&s->media, 1);
}

void WriteRelationship(ZipWriter* w, const char* id, const char* type, const char16_t* target) {
    PartWriteAscii(w, "<Relationship");
    PartWriteAttr(w, "Id", id);
    PartWriteAttr(w, "Type", type);
    PartWriteAttrText(w, "Target", target);
    PartWriteAscii(w, "/>");
}

// Builds the target from prefix, number and extension, where 0 means no number:
// "worksheets/sheet", 2 and ".bin" give "worksheets/sheet2.bin", while "styles", 0 and ".xml" give
// "styles.xml". The counter is raised before use, so one that starts at 0 gives rId1 first.
void WriteNumberedRelationship(ZipWriter* w, i32* n, const char* type, const char16_t* prefix, i32 number,
                               const char16_t* ext) {
    StrBuf target = {};
    StrBufAppend(&target, prefix);
    if (number > 0) StrBufAppendInt(&target, number);
    StrBufAppend(&target, ext);
    char id[16];
    snprintf(id, sizeof id, "rId%d", ++*n);
    WriteRelationship(w, id, type, StrBufCStr(&target));
    StrBufClear(&target, 1);
}

void WriteDefault(ZipWriter* w, const char* ext, const char* type) {
    PartWriteAscii(w, "<Default");
    PartWriteAttr(w, "Extension", ext);
    PartWriteAttr(w, "ContentType", type);
    PartWriteAscii(w, "/>");
}

// Here the extension comes without its dot, unlike in WriteNumberedRelationship:
// u"/xl/worksheets/sheet", 3 and u"xml" give "/xl/worksheets/sheet3.xml". A null extension means
// that partName is already complete.
void WriteOverride(ZipWriter* w, const char16_t* partName, i32 number, const char16_t* ext, const char* type) {
    StrBuf name = {};
    StrBufAppend(&name, partName);
    if (number > 0) StrBufAppendInt(&name, number);
    if (ext != nullptr) {
        StrBufAppendChar(&name, u'.');
        StrBufAppend(&name, ext);
    }
    PartWriteAscii(w, "<Override");
    PartWriteAttrWide(w, u"PartName", StrBufCStr(&name));
    PartWriteAttr(w, "ContentType", type);
    PartWriteAscii(w, "/>");
    StrBufClear(&name, 1);
}

// Templates and macro workbooks use the same part name, xl/workbook.xml, as a plain workbook, so
// this type is what tells them apart inside the package. The binary kind is not asked for here.
const char* WorkbookContentType(u32 fileType) {
    switch (fileType) {
        case FileTypeXltx: return "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
        case FileTypeXlsm: return "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
        case FileTypeXltm: return "application/vnd.ms-excel.template.macroEnabled.main+xml";
        default: return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
    }
}

void WriteContentDefaults(XlsxSaveState* s, const Workbook* book) {
    ZipWriter* w = &s->zip;
    // A package can have only one default for an extension, so the kinds of "bin" part compete and
    // the first that applies wins. Parts of the other kinds need an override of their own. The
    // printer settings counter is final only once the sheets are written.
    if (s->fileType == FileTypeXlsb)
        WriteDefault(w, "bin", "application/vnd.ms-excel.sheet.binary.macroEnabled.main");
    else if (s->printerSettingsCounter > 0)
        WriteDefault(w, "bin", "application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings");
    else if (WritesMacroProject(book, s->fileType))
        WriteDefault(w, "bin", "application/vnd.ms-office.vbaProject");
    WriteDefault(w, "rels", "application/vnd.openxmlformats-package.relationships+xml");
    WriteDefault(w, "xml", "application/xml");
    // The sheets have been written by now, so the flag covers the whole package.
    if (s->vmlPartsNeeded) WriteDefault(w, "vml", "application/vnd.openxmlformats-officedocument.vmlDrawing");
    XlsxWriteMediaDefaults(s);
}

void WriteSheetOverrides(ZipWriter* w, const Workbook* book, u32 fileType) {
    i32 binary = fileType == FileTypeXlsb;
    const char16_t* ext = binary ? u"bin" : u"xml";
    // Each kind of sheet has its own numbering from 1, in book order. Worksheet, chart, worksheet
    // become worksheets/sheet1, chartsheets/sheet1 and worksheets/sheet2.
    i32 worksheets = 0, charts = 0, macros = 0;
    for (i32 i = 0; i < book->sheets.count; ++i) {
        switch (book->sheets.data[i]->type) {
            case SheetWorksheet:
                WriteOverride(w, u"/xl/worksheets/sheet", ++worksheets, ext,
                              binary ? "application/vnd.ms-excel.worksheet"
                                     : "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
                // The index part takes the number of the sheet it belongs to, so the sheet's
                // counter is not raised again.
                if (binary)
                    WriteOverride(w, u"/xl/worksheets/binaryIndex", worksheets, u"bin",
                                  "application/vnd.ms-excel.binIndexWs");
                break;
            case SheetChart:
                WriteOverride(w, u"/xl/chartsheets/sheet", ++charts, ext,
                              binary ? "application/vnd.ms-excel.chartsheet"
                                     : "application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml");
                break;
            case SheetMacro:
                WriteOverride(w, u"/xl/macrosheets/sheet", ++macros, ext,
                              binary ? "application/vnd.ms-excel.macrosheet"
                                     : "application/vnd.ms-excel.macrosheet+xml");
                if (binary)
                    WriteOverride(w, u"/xl/macrosheets/binaryIndex", macros, u"bin",
                                  "application/vnd.ms-excel.binIndexMs");
                break;
            default: break;
        }
    }
}

// The binary package names each printer-settings part; the XML package
// covers them with its "bin" default.
void AddPrinterSettingsOverride(XlsxSaveState* s, i32 n) {
    // Kept as finished markup in the save state, because the content types part can't be open
    // while the sheets are being written; XlsxWriteOverrideLines copies it there later.
    StrBuf t = {};
    StrBufAppendAscii(&t, "<Override PartName=\"/xl/printerSettings/printerSettings");
    StrBufAppendInt(&t, n);
    StrBufAppendAscii(&t, ".bin\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml."
                          "printerSettings\"/>");
    StrBufCStr(&t);
    StrArrayAppend(&s->overrides, t.data);
}

// The grid sheets in order, numbered as the workbook relationships number them.
void WriteSheets(XlsxSaveState* s, const Workbook* book) {
    i32 worksheets = 0, macros = 0, commentParts = 0, charts = 0;
    for (i32 i = 0; i < book->sheets.count; ++i) {
        Sheet* sheet = book->sheets.data[i];
        if (sheet->type == SheetChart) {
            // The workbook lists every chart sheet's part: it is written
            // with its drawing and chart in every package kind.
            const i32 d = ++s->drawingCounter;
            const i32 c = ++s->chartCounter;
            XlsxWriteChartsheetParts(s, i, ++charts, d, c);
            continue;
        }
        SheetGrid* g = SheetGridOf(sheet);
        if (g == nullptr) continue;
        // Exactly one of the two gets a number and the other stays 0, which is how the writers
        // below tell a worksheet from a macro sheet.
        i32 w = 0, m = 0;
        if (sheet->type == SheetWorksheet)
            w = ++worksheets;
        else
            m = ++macros;
        // The relationship lines belong to one sheet at a time; lines left from another would end
        // up in this sheet's relationships and shift its ids.
        StrArrayFree(&s->sheetRelLines, 0);
        Area data;
        StoredColumns columns;
        SheetDataArea(g, &data, &columns);
        // Remembered so that a raised counter shows, after the sheet is written, that this sheet
        // took a printer settings part.
        i32 printerSettings = s->printerSettingsCounter;
        if (s->fileType == FileTypeXlsb) {
            StrBuf target = {};
            StrBufAppend(&target, u"binaryIndex");
            StrBufAppendInt(&target, w != 0 ? w : m);
            StrBufAppend(&target, u".bin");
            // Added before the sheet is written, so the index is the first line of the sheet's
            // relationships.
            XlsxAddRelLine(&s->sheetRelLines, RelBinaryIndex, StrBufCStr(&target), nullptr);
            StrBufClear(&target, 1);
            RowIndexBlockArray blocks = {};
            // Writing the sheet fills the row blocks that the index part is then made from, so
            // these two calls can't change places.
            XlsbWriteSheet(s, i, w, m, &data, &blocks);
            XlsbWriteBinaryIndex(&s->zip, sheet->type, w, m, &blocks);
            FreeRowIndexBlocks(&blocks);
        } else {
            XlsxWriteSheet(s, i, w, m, &data, &columns);
        }
        // Counted only for sheets that have comments: if just sheets 1 and 3 have them, their
        // parts are comments1 and comments2.
        i32 comments = SheetHasComments(g) ? ++commentParts : 0;
        if (comments > 0) {
            StrBuf target = {};
            StrBufAppend(&target, u"../comments");
            StrBufAppendInt(&target, comments);
            StrBufAppend(&target, s->fileType == FileTypeXlsb ? u".bin" : u".xml");
            XlsxAddRelLine(&s->sheetRelLines, RelComments, StrBufCStr(&target), nullptr);
            StrBufClear(&target, 1);
        }
        // Comes after the sheet and the comments line, since both can still add relationships, and
        // before the list is emptied below.
        XlsxWriteSheetRels(&s->zip, s->fileType, &s->sheetRelLines, w, m, sheet->type);
        if (s->sheetDrawing > 0) XlsxWriteSheetChartDrawing(s, i, s->sheetDrawing, &s->chartCounter);
        if (s->sheetVml > 0) XlsxWriteVmlDrawing(s, i, s->sheetVml);
        if (s->fileType != FileTypeXlsb) XlsxWriteCtrlProps(s, i);
        // Zeroed for the next sheet, which would otherwise write this sheet's drawing parts again
        // if it had none itself.
        s->sheetDrawing = 0;
        s->sheetVml = 0;
        StrArrayFree(&s->sheetRelLines, 0);
        if (comments > 0) XlsxWriteComments(s, g, comments);
        // With the counter at 2 before the sheet and 3 after it, the part written is number 3. The
        // XML package needs no override here, as its "bin" default is then the printer settings
        // type.
        if (s->printerSettingsCounter > printerSettings) {
            XlsxWritePrinterSettings(&s->zip, sheet, s->printerSettingsCounter);
            if (s->fileType == FileTypeXlsb) AddPrinterSettingsOverride(s, s->printerSettingsCounter);
        }
    }
}

void WriteExternalLinks(XlsxSaveState* s, const Workbook* book, LPCWSTR path) {
    i32 n = 0;
    for (i32 i = 0; i < book->externBooks.count; ++i) {
        const ExternBook* b = book->externBooks.data[i];
        // The number rises only for books that pass this test. XlsxWriteWorkbookRels and
        // XlsxWriteContentTypes walk the list with the same test, which keeps externalLink2 the
        // same book in all three places.
        if (!IsRealExternBook(b)) continue;
        ++n;
        XlsxWriteExternalLinkRels(&s->zip, {s->fileType, n, b, s->book, path});
        if (s->fileType == FileTypeXlsb)
            XlsbWriteExternalLinkPart(&s->zip, n, b);
        else
            XlsxWriteExternalLinkPart(&s->zip, n, b);
    }
}

// Writes every part; the result is the zip writer's: 0 when any write failed.
i32 WritePackage(XlsxSaveState* s, const Workbook* book, LPCWSTR path) {
    // Must come first: the workbook relationships need to know whether there are any strings, and
    // the string indexes are gathered before the sheets are written.
    s->sharedStringCount = CollectSharedStrings(s->book, &s->sharedStrings, &s->stringIndexes);
    XlsxWriteRootRels(&s->zip, s->fileType);
    if (s->fileType == FileTypeXlsb)
        XlsbWriteWorkbook(&s->zip, s->book, path);
    else
        XlsxWriteWorkbook(&s->zip, s->book, path);
    XlsxWriteWorkbookRels(&s->zip, book, s->fileType, s->sharedStrings.count > 0);
    XlsxWriteStyles(s, book);
    WriteSheets(s, book);
    XlsxWriteMediaParts(s);
    XlsxWriteTheme(&s->zip);
    // A book without strings gets no part at all. The relationship and the override hang on the
    // same count, so nothing points to an absent part.
    if (s->sharedStrings.count > 0 && s->fileType == FileTypeXlsb)
        XlsbWriteSharedStrings(&s->zip, s->sharedStringCount, &s->sharedStrings, &s->usedFonts);
    else if (s->sharedStrings.count > 0)
        XlsxWriteSharedStrings(&s->zip, s->sharedStringCount, book, &s->sharedStrings);
    XlsxWriteCoreProps(&s->zip, book);
    XlsxWriteAppProps(&s->zip, s->book);
    // Has to follow the sheets, which settle the printer settings counter, the VML flag and the
    // override lines. The macro project and external links may come later, because their entries
    // are worked out from the book itself.
    XlsxWriteContentTypes(s, book);
    if (WritesMacroProject(book, s->fileType)) XlsxWriteVbaProject(&s->zip, s->book, path);
    WriteExternalLinks(s, book, path);
    return ZipFinishArchive(&s->zip);
}

} // namespace

// Targets are relative to the package root and the three ids are fixed. Of the targets only the
// workbook's depends on the file type.
void XlsxWriteRootRels(ZipWriter* w, u32 fileType) {
    ZipBeginXmlPart(w, u"_rels/.rels", 8);
    PartWriteAscii(w, "<Relationships");
    PartWriteAttr(w, "xmlns", NsPackageRelationships);
    PartWriteAscii(w, ">");
    WriteRelationship(w, "rId3", RelExtendedProperties, u"docProps/app.xml");
    WriteRelationship(w, "rId2", RelCoreProperties, u"docProps/core.xml");
    WriteRelationship(w, "rId1", RelOfficeDocument, fileType == FileTypeXlsb ? u"xl/workbook.bin" : u"xl/workbook.xml");
    PartWriteAscii(w, "</Relationships>");
    ZipEndPart(w);
}

// Ids are given in the order of writing: sheets, external links, theme, styles, then shared
// strings and macro project if present. With three sheets and one link, the sheets are rId1 to
// rId3, the link rId4, the theme rId5 and the styles rId6. The workbook part refers to its sheets
// and links by these ids, so a new relationship put in front of them would shift what it points
// to.
void XlsxWriteWorkbookRels(ZipWriter* w, const Workbook* book, u32 fileType, i32 hasSharedStrings) {
    const char16_t* ext = fileType == FileTypeXlsb ? u".bin" : u".xml";
    ZipBeginXmlPart(w, fileType == FileTypeXlsb ? u"xl/_rels/workbook.bin.rels" : u"xl/_rels/workbook.xml.rels", 8);
    PartWriteAscii(w, "<Relationships");
    PartWriteAttr(w, "xmlns", NsPackageRelationships);
    PartWriteAscii(w, ">");
    i32 n = 0, worksheets = 0, charts = 0, macros = 0, links = 0;
    for (i32 i = 0; i < book->sheets.count; ++i) {
        switch (book->sheets.data[i]->type) {
            case SheetWorksheet:
                WriteNumberedRelationship(w, &n, RelWorksheet, u"worksheets/sheet", ++worksheets, ext);
                break;
            case SheetChart:
                WriteNumberedRelationship(w, &n, RelChartsheet, u"chartsheets/sheet", ++charts, ext);
                break;
            case SheetMacro:
                WriteNumberedRelationship(w, &n, RelMacrosheet, u"macrosheets/sheet", ++macros, ext);
                break;
            default: break;
        }
    }
    for (i32 i = 0; i < book->externBooks.count; ++i)
        if (IsRealExternBook(book->externBooks.data[i]))
            WriteNumberedRelationship(w, &n, RelExternalLink, u"externalLinks/externalLink", ++links, ext);
    WriteNumberedRelationship(w, &n, RelTheme, u"theme/theme1.xml", 0, u"");
    WriteNumberedRelationship(w, &n, RelStyles, u"styles", 0, ext);
    if (hasSharedStrings) WriteNumberedRelationship(w, &n, RelSharedStrings, u"sharedStrings", 0, ext);
    if (WritesMacroProject(book, fileType)) WriteNumberedRelationship(w, &n, RelVbaProject, u"vbaProject.bin", 0, u"");
    PartWriteAscii(w, "</Relationships>");
    ZipEndPart(w);
}

// The lines are complete Override elements, so they are written as they stand; escaping them would
// spoil the markup.
void XlsxWriteOverrideLines(ZipWriter* w, const StrArray* lines) {
    for (i32 i = 0; i < lines->count; ++i) PartWriteText(w, lines->data[i]);
}

void XlsxWriteContentTypes(XlsxSaveState* s, const Workbook* book) {
    ZipWriter* w = &s->zip;
    ZipBeginXmlPart(w, u"[Content_Types].xml", 8);
    PartWriteAscii(w, "<Types");
    PartWriteAttr(w, "xmlns", NsContentTypes);
    PartWriteAscii(w, ">");
    WriteContentDefaults(s, book);
    i32 binary = s->fileType == FileTypeXlsb;
    // The binary workbook part has no override because the "bin" default of that package is the
    // workbook's own type.
    if (!binary) WriteOverride(w, u"/xl/workbook.xml", 0, nullptr, WorkbookContentType(s->fileType));
    WriteSheetOverrides(w, book, s->fileType);
    i32 links = 0;
    for (i32 i = 0; i < book->externBooks.count; ++i)
        if (IsRealExternBook(book->externBooks.data[i]))
            WriteOverride(w, u"/xl/externalLinks/externalLink", ++links, binary ? u"bin" : u"xml",
                          binary ? "application/vnd.ms-excel.externalLink"
                                 : "application/vnd.openxmlformats-officedocument.spreadsheetml.externalLink+xml");
    WriteOverride(w, u"/xl/theme/theme1.xml", 0, nullptr, "application/vnd.openxmlformats-officedocument.theme+xml");
    if (binary)
        WriteOverride(w, u"/xl/styles.bin", 0, nullptr, "application/vnd.ms-excel.styles");
    else
        WriteOverride(w, u"/xl/styles.xml", 0, nullptr,
                      "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    if (s->sharedStrings.count > 0 && binary)
        WriteOverride(w, u"/xl/sharedStrings.bin", 0, nullptr, "application/vnd.ms-excel.sharedStrings");
    else if (s->sharedStrings.count > 0)
        WriteOverride(w, u"/xl/sharedStrings.xml", 0, nullptr,
                      "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    XlsxWriteOverrideLines(w, &s->overrides);
    // Named outright because the "bin" default may stand for something else: the workbook in a
    // binary package, or printer settings in an XML one.
    if (WritesMacroProject(book, s->fileType))
        WriteOverride(w, u"/xl/vbaProject.bin", 0, nullptr, "application/vnd.ms-office.vbaProject");
    WriteOverride(w, u"/docProps/core.xml", 0, nullptr, "application/vnd.openxmlformats-package.core-properties+xml");
    WriteOverride(w, u"/docProps/app.xml", 0, nullptr,
                  "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    PartWriteAscii(w, "</Types>");
    ZipEndPart(w);
}

// Returns 0 on failure. A missing book or path fails without setting a message; the later failures
// report either that the output can't be opened or that writing failed. A null messageId is
// accepted.
i32 WriteXlsxFile(i32 book, LPCWSTR path, u32 fileType, i32* messageId) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || path == nullptr) return 0;
    // A read-only file is not replaced: renaming over it would succeed
    // where writing it would not.
    DWORD attributes = GetFileAttributesW(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the read-only one too, so it is ruled out first;
    // otherwise saving under a new name would be refused.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        ReportCannotOpen(messageId);
        return 0;
    }
    // The new package replaces the previous file only when it is complete.
    SafeSave save;
    XlsxSaveState s = {};
    InitZipWriter(&s.zip);
    s.zip.xEscapes = 1;
    s.book = book;
    s.fileType = fileType;
    // The archive is created at the pending path, not at the target, and only if SafeSaveBegin
    // succeeded, since that call comes first.
    if (!SafeSaveBegin(&save, path) || !ZipCreateArchive(&s.zip, save.pending.c_str())) {
        ReportCannotOpen(messageId);
        return 0;
    }
    // Formula texts and numbers are written in their invariant form.
    char16_t savedList = ListSeparator, savedDecimal = DecimalSeparator;
    // These are globals that the text conversions read. Where the user's list separator is a
    // semicolon, a formula would otherwise be saved as SUM(A1;B1), which readers of the format
    // don't accept. No return may be put between here and the restoring lines, or the program
    // would go on with the changed separators.
    ListSeparator = u',';
    DecimalSeparator = u'.';
    XlsxSetWritePalette(wb->palette);
    i32 ok = WritePackage(&s, wb, path);
    // The palette belongs to the workbook, so the writer's pointer to it is dropped as soon as the
    // package is done, whether or not that succeeded.
    XlsxSetWritePalette(nullptr);
    ListSeparator = savedList;
    DecimalSeparator = savedDecimal;
    InitZipWriter(&s.zip);
    ClearSaveState(&s);
    // Only a completely written package is committed. A failed commit clears ok as well, so it
    // gives the same message as a failed write.
    if (ok) ok = SafeSaveCommit(&save);
    if (!ok) ReportWriteFailed(messageId);
    return ok;
}
