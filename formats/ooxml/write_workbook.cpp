// The workbook part "xl/workbook.xml": file version, workbook properties,
// the view, the sheet list with the relationship Id of each sheet, the
// external references, the defined names and the calculation properties.
// Sheet i (from 1) is "rId" + i, external book k is "rId" + (sheets + k),
// as the workbook relationships number them.
#include "formats/ooxml/write_package.h"

#include "formats/ooxml/ooxml_uri.h"
#include "formula/formulatext.h"
#include "formula/lexer_builtinnames.h"
#include "model/workbookopen.h"

namespace {

constexpr u32 SheetFormulaFlags =
    FormulaTextA1 | FormulaTextBookNumbers | FormulaTextXlnm | FormulaTextNoEquals | FormulaTextExactNumbers;

void WriteWorkbookStart(ZipWriter* w) {
    PartWriteAscii(w, "<workbook");
    PartWriteAttr(w, "xmlns", NsSpreadsheetMain);
    PartWriteAttr(w, "xmlns:r", NsDocRelationships);
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    PartWriteAttr(w, "mc:Ignorable", "x15");
    PartWriteAttr(w, "xmlns:x15", NsX15);
    PartWriteAscii(w, ">");
}

void WriteFileVersion(ZipWriter* w, const Workbook* book) {
    PartWriteAscii(w, "<fileVersion");
    PartWriteAttr(w, "appName", "xl");
    PartWriteAttr(w, "lastEdited", "6");
    PartWriteAttr(w, "lowestEdited", "6");
    PartWriteAttr(w, "rupBuild", "14420");
    if (book->macroStorage.count > 0) PartWriteAttr(w, "codeName", "{7A2D7E96-6E34-419A-AE5F-296B3A7E7977}");
    PartWriteAscii(w, "/>");
}

void WriteWorkbookPr(ZipWriter* w, const Workbook* book) {
    PartWriteAscii(w, "<workbookPr");
    if (book->dateSystem) PartWriteAttr(w, "date1904", "1");
    if (book->codeName != nullptr && book->codeName[0] != 0) PartWriteAttrText(w, "codeName", book->codeName);
    PartWriteAttr(w, "defaultThemeVersion", "153222");
    PartWriteAscii(w, "/>");
}

void WriteAbsPath(ZipWriter* w, LPCWSTR path) {
    StrBuf folder = {};
    SavedFolderText(path, &folder);
    PartWriteAscii(w, "<mc:AlternateContent");
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    PartWriteAscii(w, "><mc:Choice");
    PartWriteAttr(w, "Requires", "x15");
    PartWriteAscii(w, "><x15ac:absPath");
    PartWriteAttrText(w, "url", StrBufCStr(&folder));
    PartWriteAttr(w, "xmlns:x15ac", NsX15ac);
    PartWriteAscii(w, "/></mc:Choice></mc:AlternateContent>");
    StrBufClear(&folder, 1);
}

void WriteBookViews(ZipWriter* w, const Workbook* book) {
    PartWriteAscii(w, "<bookViews><workbookView");
    if (!book->hScrollBar) PartWriteAttr(w, "showHorizontalScroll", "0");
    if (!book->vScrollBar) PartWriteAttr(w, "showVerticalScroll", "0");
    if (!book->sheetTabs) PartWriteAttr(w, "showSheetTabs", "0");
    PartWriteAttr(w, "xWindow", "0");
    PartWriteAttr(w, "yWindow", "450");
    PartWriteAttr(w, "windowWidth", "11895");
    PartWriteAttr(w, "windowHeight", "8910");
    if (book->firstTab > 0) PartWriteAttrInt(w, "firstSheet", book->firstTab);
    if (book->activeSheet > 0) PartWriteAttrInt(w, "activeTab", book->activeSheet);
    PartWriteAscii(w, "/></bookViews>");
}

void WriteSheetEntry(ZipWriter* w, const Sheet* s, i32 i) {
    char id[16];
    snprintf(id, sizeof id, "rId%d", i);
    PartWriteAscii(w, "<sheet");
    PartWriteAttrText(w, "name", s->name);
    PartWriteAttrInt(w, "sheetId", i);
    if (s->hidden == 1) PartWriteAttr(w, "state", "hidden");
    if (s->hidden == 2) PartWriteAttr(w, "state", "veryHidden");
    PartWriteAttr(w, "r:id", id);
    PartWriteAscii(w, "/>");
}

void WriteSheetList(ZipWriter* w, const Workbook* book) {
    PartWriteAscii(w, "<sheets>");
    for (i32 i = 0; i < book->sheets.count; ++i) WriteSheetEntry(w, book->sheets.data[i], i + 1);
    PartWriteAscii(w, "</sheets>");
}

void WriteExternalReferences(ZipWriter* w, const Workbook* book) {
    i32 n = 0;
    for (i32 i = 0; i < book->externBooks.count; ++i) {
        if (!IsRealExternBook(book->externBooks.data[i])) continue;
        if (n == 0) PartWriteAscii(w, "<externalReferences>");
        ++n;
        char id[16];
        snprintf(id, sizeof id, "rId%d", book->sheets.count + n);
        PartWriteAscii(w, "<externalReference");
        PartWriteAttr(w, "r:id", id);
        PartWriteAscii(w, "/>");
    }
    if (n > 0) PartWriteAscii(w, "</externalReferences>");
}

i32 IsWrittenName(const DefinedName* n) { return n->formula.tokenBytes > 0 && !IsFutureFunctionName(n); }

// A built-in name is its code character; the part carries "_xlnm." and the
// English name, then any suffix.
void WriteNameAttribute(ZipWriter* w, const DefinedName* n) {
    StrBuf text = {};
    const char16_t* name = n->name != nullptr ? n->name : u"";
    if (name[0] >= 1 && name[0] <= BuiltinNameCount) {
        StrBuf english = {};
        StrBufAppend(&text, u"_xlnm.");
        StrBufAppend(&text, BuiltinNameText(name, &english, 0));
        StrBufClear(&english, 1);
    } else {
        StrBufAppend(&text, name);
    }
    PartWriteAttrText(w, "name", StrBufCStr(&text));
    StrBufClear(&text, 1);
}

void WriteDefinedName(ZipWriter* w, i32 book, const DefinedName* n) {
    PartWriteAscii(w, "<definedName");
    WriteNameAttribute(w, n);
    if (n->scope != 0) PartWriteAttrInt(w, "localSheetId", n->scope - 1);
    if (IsDefinedNameHidden(n)) PartWriteAttr(w, "hidden", "1");
    if (n->shortcut != 0) {
        char16_t key[2] = {char16_t(n->shortcut), 0};
        PartWriteAttrWide(w, u"shortcutKey", key);
        PartWriteAttr(w, "xlm", "1");
    }
    PartWriteAscii(w, ">");
    PartWriteEscapedText(w, FormulaToText(&n->formula, {.book = book, .flags = SheetFormulaFlags}));
    PartWriteAscii(w, "</definedName>");
}

void WriteDefinedNames(ZipWriter* w, i32 book, const Workbook* wb) {
    i32 any = 0;
    for (i32 i = 0; i < wb->names.count && !any; ++i) any = IsWrittenName(wb->names.data[i]);
    if (!any) return;
    PartWriteAscii(w, "<definedNames>");
    for (i32 i = 0; i < wb->names.count; ++i)
        if (IsWrittenName(wb->names.data[i])) WriteDefinedName(w, book, wb->names.data[i]);
    PartWriteAscii(w, "</definedNames>");
}

// The program's calculation mode goes with the workbook, so that a book
// saved in manual calculation opens in manual calculation again.
void WriteCalcPr(ZipWriter* w) {
    PartWriteAscii(w, "<calcPr");
    PartWriteAttr(w, "calcId", "152511");
    if (CalculationManual) PartWriteAttr(w, "calcMode", "manual");
    PartWriteAscii(w, "/>");
}

void WriteWorkbookExtensions(ZipWriter* w) {
    PartWriteAscii(w, "<extLst><ext");
    PartWriteAttr(w, "uri", "{140A7094-0E35-4892-8432-C4D2E57EDEB5}");
    PartWriteAttr(w, "xmlns:x15", NsX15);
    PartWriteAscii(w, "><x15:workbookPr");
    PartWriteAttr(w, "chartTrackingRefBase", "1");
    PartWriteAscii(w, "/></ext></extLst>");
}

} // namespace

void XlsxWriteWorkbook(ZipWriter* w, i32 book, LPCWSTR path) {
    const Workbook* wb = BookAt(book);
    ZipBeginXmlPart(w, u"xl/workbook.xml", 8);
    WriteWorkbookStart(w);
    WriteFileVersion(w, wb);
    WriteWorkbookPr(w, wb);
    WriteAbsPath(w, path);
    WriteBookViews(w, wb);
    WriteSheetList(w, wb);
    WriteExternalReferences(w, wb);
    WriteDefinedNames(w, book, wb);
    WriteCalcPr(w);
    WriteWorkbookExtensions(w);
    PartWriteAscii(w, "</workbook>");
    ZipEndPart(w);
}
