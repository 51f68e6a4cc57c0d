// The frame of a package read: the parts in their fixed order, the
// working lists handed from one part reader to the next, the sheets read
// through their relationships, and the user's separators restored on every
// exit.
#include "formats/ooxml/xlsxread.h"

#include "formats/ooxml/xlsxchart.h"
#include "formats/ooxml/linkpaths.h"
#include "formats/ooxml/xlsxdrawing.h"

#include "formats/registry.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/chart.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The separators of the user, put back on every exit of the read.
struct SavedSeparators {
    char16_t list, decimal, thousands;
};

SavedSeparators SetInvariantSeparators() {
    SavedSeparators s{ListSeparator, DecimalSeparator, ThousandsSeparator};
    ListSeparator = u',';
    DecimalSeparator = u'.';
    ThousandsSeparator = u',';
    return s;
}

void RestoreSeparators(const SavedSeparators& s) {
    ListSeparator = s.list;
    DecimalSeparator = s.decimal;
    ThousandsSeparator = s.thousands;
}

constexpr const char16_t* kCommentsType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
constexpr const char16_t* kPrinterSettingsType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/printerSettings";

// The text after the last '.', or null.
const char16_t* PathExtension(const char16_t* path) {
    const char16_t* dot = nullptr;
    for (const char16_t* p = path; *p != 0; ++p)
        if (*p == u'.')
            dot = p + 1;
        else if (*p == u'\\' || *p == u'/')
            dot = nullptr;
    return dot;
}

// .xlsx and .xltx may not hold macro sheets.
i32 RefuseMacroSheets(const Workbook* book, const char16_t* path) {
    const char16_t* ext = PathExtension(path);
    if (ext == nullptr || (_wcsicmp(ext, u"xlsx") != 0 && _wcsicmp(ext, u"xltx") != 0)) return 0;
    for (i32 i = book->sheets.count - 1; i >= 0; --i)
        if (IsMacroSheet(book->sheets.data[i])) return 1;
    return 0;
}

// Step 6 of the read: each externalReference Id becomes the path of the
// workbook its link part names, in the program's form; an unresolved one
// leaves an empty entry.
void ResolveExternBooks(ZipArchive* a, XmlReader* r, XlsxReadLists* l, const char16_t* packagePath) {
    for (i32 i = 0; i < l->externBooks.count; ++i) {
        const Relationship* rel = FindRelationshipById(&l->workbookRels, l->externBooks.data[i]);
        char16_t* path = nullptr;
        if (rel != nullptr && rel->target != nullptr) {
            RelationshipArray linkRels{};
            XlsxReadPartRels(a, r, rel->target, &linkRels);
            if (linkRels.count > 0 && linkRels.data[0]->target != nullptr) {
                StrBuf device{};
                LinkTargetToPath(linkRels.data[0]->target, packagePath, &device);
                XlsxSetText(&path, StrBufCStr(&device));
                StrBufClear(&device, 1);
            }
            FreeRelationshipList(&linkRels, 1);
        }
        if (path == nullptr) XlsxSetText(&path, u"");
        FreeBlock(&l->externBooks.data[i]);
        l->externBooks.data[i] = path;
    }
}

// Some producers name the workbook's parts by absolute Targets
// ("/xl/worksheets/sheet1.xml"); they are the same parts as the relative
// Targets that the rest of the read expects, so they are made relative.
void MakeTargetsRelative(RelationshipArray* rels) {
    for (i32 i = 0; i < rels->count; ++i) {
        char16_t* t = rels->data[i]->target;
        if (t == nullptr || wcsncmp(t, u"/xl/", 4) != 0) continue;
        i32 n = i32(wcslen(t));
        for (i32 k = 4; k <= n; ++k) t[k - 4] = t[k];
    }
}

const Relationship* LastRelationshipOfType(const RelationshipArray* rels, const char16_t* type) {
    for (i32 i = rels->count - 1; i >= 0; --i)
        if (rels->data[i]->type != nullptr && wcscmp(rels->data[i]->type, type) == 0) return rels->data[i];
    return nullptr;
}

// The worksheet steps of one sheet; the drawing, control, chart and comment
// parts that a sheet names are read by their own readers when present.
void ReadWorksheetSteps(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target,
                        const RelationshipArray* sheetRels, XlsxReadLists* l) {
    XlsxSheetLists sheetLists{};
    sheetLists.cells = &l->cells;
    XlsxReadWorksheetPart(a, r, fileType, target,
                          {.rels = sheetRels,
                           .externBooks = &l->externBooks,
                           .sharedStrings = &l->sharedStrings,
                           .theme = &l->themeColours,
                           .diffFormats = &l->diffFormats},
                          &sheetLists);
    // The VML drawing holds the comment boxes' places and the controls,
    // which the drawing part may repeat: their ids are taken first.
    const Relationship* vml =
        sheetLists.legacyDrawingId != nullptr ? FindRelationshipById(sheetRels, sheetLists.legacyDrawingId) : nullptr;
    if (vml != nullptr && vml->target == nullptr) vml = nullptr;
    IntArray controlIds{};
    if (vml != nullptr) XlsxReadVmlDrawing(a, r, vml->target, &l->externBooks, &controlIds);
    if (sheetLists.drawingId != nullptr) {
        const Relationship* drawing = FindRelationshipById(sheetRels, sheetLists.drawingId);
        if (drawing != nullptr && drawing->target != nullptr)
            XlsxReadDrawingCharts(
                a, r, drawing->target,
                {.books = &l->externBooks, .theme = &l->themeColours, .media = &l->media, .controlIds = &controlIds});
    }
    const Relationship* comments = LastRelationshipOfType(sheetRels, kCommentsType);
    if (comments != nullptr) XlsxReadCommentsPart(a, r, fileType, comments->target);
    SheetGrid* grid = SheetGridOf(ActiveSheetOf(BookAt(CurrentBook)));
    const i32 before = grid != nullptr ? grid->drawingObjects.count : 0;
    if (vml != nullptr) XlsxReadVmlDrawing(a, r, vml->target, &l->externBooks, nullptr);
    // The VML shapes made the controls in the order of their ids; each
    // control-properties part completes the control of its shape id.
    if (grid != nullptr && grid->drawingObjects.count - before == controlIds.count)
        for (i32 i = 0; i < sheetLists.controlShapeIds.count && i < sheetLists.controlRelIds.count; ++i)
            for (i32 k = 0; k < controlIds.count; ++k) {
                if (controlIds.data[k] != sheetLists.controlShapeIds.data[i]) continue;
                const Relationship* rel = FindRelationshipById(sheetRels, sheetLists.controlRelIds.data[i]);
                if (rel != nullptr)
                    XlsxApplyCtrlPropsPart(a, r, rel->target, &l->externBooks, grid->drawingObjects.data[before + k]);
                break;
            }
    IntArrayClear(&controlIds, 1);
    const Relationship* printer = LastRelationshipOfType(sheetRels, kPrinterSettingsType);
    Sheet* sheet = ActiveSheetOf(BookAt(CurrentBook));
    if (printer != nullptr && sheet != nullptr) {
        PrinterSettings* p = NewPrinterSettings();
        if (p != nullptr) {
            FreePrinterSettings(&sheet->pageSetup.printerSettings);
            sheet->pageSetup.printerSettings = p;
            XlsxReadPrinterSettings(a, printer->target, p);
        }
    }
    FreeXlsxSheetLists(&sheetLists);
}

void ReadSheets(ZipArchive* a, XmlReader* r, u32 fileType, XlsxReadLists* l) {
    Workbook* book = BookAt(CurrentBook);
    // The sheets were created for the entries that have a relationship, in
    // entry order.
    i32 sheetIndex = 0;
    RelationshipIdIndex byId;
    IndexRelationshipsById(&l->workbookRels, &byId);
    for (i32 i = 0; i < l->sheetEntries.count; ++i) {
        const Relationship* rel = FindIndexedRelationship(byId, l->sheetEntries.data[i]->relId);
        if (rel == nullptr) continue;
        if (sheetIndex >= book->sheets.count) break;
        book->activeSheet = sheetIndex++;
        const char16_t* target = rel->target != nullptr ? rel->target : u"";
        RelationshipArray sheetRels{};
        XlsxReadSheetRels(a, r, target, &sheetRels);
        switch (target[0]) {
            case u'w':
            case u'm': ReadWorksheetSteps(a, r, fileType, target, &sheetRels, l); break;
            case u'c': {
                // The sheet record's part of a chart sheet, then the chart its
                // drawing names.
                char16_t* drawingId = nullptr;
                XlsxReadChartsheetPart(a, r, fileType, target, &drawingId, &l->themeColours);
                Sheet* sheet = ActiveSheetOf(book);
                if (sheet != nullptr && sheet->content == nullptr) sheet->content = NewChart();
                const Relationship* drawing =
                    drawingId != nullptr ? FindRelationshipById(&sheetRels, drawingId) : nullptr;
                if (sheet != nullptr && drawing != nullptr && drawing->target != nullptr)
                    XlsxReadChartsheetChart(a, r, drawing->target, static_cast<Chart*>(sheet->content), &l->externBooks,
                                            &l->themeColours);
                FreeBlock(&drawingId);
                break;
            }
            default: // dialog sheets stay empty
                break;
        }
        FreeRelationshipList(&sheetRels, 1);
    }
}

} // namespace

i64 XlsxCellFloor = kXlsxCellFloor;

i64 XlsxCellBudgetFor(i64 fileSize) {
    const i64 paid = (fileSize > 0 ? fileSize : 0) * kXlsxCellsPerFileByte;
    return paid > XlsxCellFloor ? paid : XlsxCellFloor;
}

void FreeXlsxReadLists(XlsxReadLists* l) {
    FreeThemeColourList(&l->themeColours, 1);
    FreeStyleFillList(&l->fills, 1);
    FreeStyleBorderList(&l->borders, 1);
    FreeDiffFormatList(&l->diffFormats, 1);
    RichStringArrayClear(&l->sharedStrings, 1);
    FreeRelationshipList(&l->workbookRels, 1);
    FreeSheetEntryList(&l->sheetEntries, 1);
    StrArrayFree(&l->externBooks, 1);
    ClearMediaCache(&l->media);
}

i32 ReadXlsxFile(LPCWSTR path, i32* messageId) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || path == nullptr) return 0;
    ZipArchive archive{};
    archive.file = INVALID_HANDLE_VALUE;
    archive.openIndex = -1;
    if (!ZipOpenArchive(&archive, path)) return 0;
    XmlReader* reader = NewXmlReader();
    if (reader == nullptr) {
        ZipCloseArchive(&archive);
        return 0;
    }
    // Every text of the package may carry the "_xHHHH_" character escapes.
    reader->decodeXEscapes = 1;
    SavedSeparators saved = SetInvariantSeparators();
    SheetArrayFree(&book->sheets, 0);
    book->activeSheet = 0;
    u32 fileType = book->fileType;
    XlsxReadLists lists{};
    lists.cells.left = XlsxCellBudgetFor(archive.fileSize);

    XlsxBeginColourRead();
    XlsxReadTheme(&archive, reader, &lists.themeColours);
    XlsxReadStyles(&archive, reader, fileType, &lists.themeColours,
                   {.fills = &lists.fills, .borders = &lists.borders, .diffFormats = &lists.diffFormats});
    // Column widths in characters become pixels by the digit width of the
    // file's normal font: it is measured now, before any object of a sheet
    // is placed on the columns, or the objects would be laid out on widths
    // that change under them when the open ends.
    Host.ComputeDefaultColumnWidth();
    XlsxReadSharedStrings(&archive, reader, fileType, &lists.sharedStrings, &lists.themeColours);
    XlsxReadRelsPart(&archive, reader,
                     fileType == FileTypeXlsb ? u"xl/_rels/workbook.bin.rels" : u"xl/_rels/workbook.xml.rels",
                     &lists.workbookRels);
    MakeTargetsRelative(&lists.workbookRels);
    XlsxReadWorkbookPart(&archive, reader, fileType, &lists.workbookRels, &lists.externBooks, &lists.sheetEntries);
    i32 activeSheet = book->activeSheet;
    ResolveExternBooks(&archive, reader, &lists, path);

    i32 ok = 1;
    if (RefuseMacroSheets(book, path)) {
        if (messageId != nullptr) *messageId = FormatMessageMacroSheets;
        ok = 0;
    } else {
        ReadSheets(&archive, reader, fileType, &lists);
        // A binary package is macro-enabled as well; its project is kept too.
        if (fileType == FileTypeXlsm || fileType == FileTypeXltm || fileType == FileTypeXlsb)
            XlsxReadVbaProject(&archive, path);
        XlsxReadCoreProps(&archive, reader);
        XlsxReadAppProps(&archive, reader);
    }
    FreeXmlReader(&reader);
    // A part refused for its size, or cells past the budget, left content
    // out: the open says so.
    if (archive.refused != 0 || lists.cells.cut) book->contentNotKept |= ContentNotKeptLargeParts;
    ZipCloseArchive(&archive);
    FreeXlsxReadLists(&lists);
    RestoreSeparators(saved);
    book->activeSheet = book->sheets.count == 0 ? 0 : (activeSheet < book->sheets.count ? activeSheet : 0);
    return ok;
}
