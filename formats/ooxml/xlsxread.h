// Reading Office Open XML workbooks (.xlsx, .xltx, .xlsm, .xltm) and their
// binary variant (.xlsb) into the current workbook.
//
// ReadXlsxFile is the frame: it holds the package open, reads the parts in
// a fixed order (theme, styles, shared strings, workbook relationships,
// workbook part, then every sheet with its own relationships, last the
// document properties) and hands the working lists of the read from one
// part reader to the next.  Each part is taken whole from the zip reader
// and parsed in one pass by the one XmlReader of the read, except the
// worksheet parts, which stream (XlsxReadWorksheetPart).
//
// Every XML part reader follows the same element convention: an element
// reader is called standing on its start tag, goes through its attributes
// (looked up by local name in a sorted table), then takes nodes up to its
// own end tag; a child start tag found in its sorted child table goes to
// that child's reader or is skipped whole, any other start tag is passed
// over so that its content is met by the same loop.  Unknown elements and
// attributes never fail a read.
//
// Every binary part reader walks records {7-bit variable id, 7-bit
// variable size, payload} and passes over the ids it does not know; no
// field is read outside its record.
#pragma once
#include "model/contentkinds.h"
#include "foundation/area.h"
#include "foundation/arealist.h"
#include "foundation/arrays.h"
#include "foundation/growarray.h"
#include "foundation/richtext.h"
#include "model/tokens.h"
#include "package/xmlreader.h"
#include "package/ziparchive.h"

#include <string>
#include <unordered_map>

// File types of the package formats.
enum : u32 { FileTypeXlsx = 19, FileTypeXltx = 20, FileTypeXlsm = 21, FileTypeXltm = 22, FileTypeXlsb = 25 };

// One relationship of a package part.
struct Relationship {
    char16_t* id;
    char16_t* type;
    char16_t* target;
};
Relationship* NewRelationship();
void FreeRelationship(Relationship** slot);
using RelationshipArray = GrowArray<Relationship*>;
void FreeRelationshipList(RelationshipArray* list, i32 freeStorage);
i32 PushRelationship(RelationshipArray* list, Relationship* r);
// The first relationship whose Id equals id (case-sensitive), or null.
const Relationship* FindRelationshipById(const RelationshipArray* list, const char16_t* id);
// The relationships by Id (the first of an Id, as the search finds it), for
// the lookups of one entry each among many.
using RelationshipIdIndex = std::unordered_map<std::u16string, const Relationship*>;
void IndexRelationshipsById(const RelationshipArray* list, RelationshipIdIndex* out);
const Relationship* FindIndexedRelationship(const RelationshipIdIndex& index, const char16_t* id);

// One sheet named by the workbook part.
struct SheetEntry {
    char16_t* relId;
    char16_t* name;
    u32 state; // 0 visible, 1 hidden, 2 very hidden
};
SheetEntry* NewSheetEntry();
void FreeSheetEntry(SheetEntry** slot);
using SheetEntryArray = GrowArray<SheetEntry*>;
void FreeSheetEntryList(SheetEntryArray* list, i32 freeStorage);
i32 PushSheetEntry(SheetEntryArray* list, SheetEntry* e);

// One colour of the package theme, 0x00RRGGBB.
struct ThemeColour {
    char16_t* name;
    u32 colour;
};
ThemeColour* NewThemeColour();
void FreeThemeColour(ThemeColour** slot);
using ThemeColourArray = GrowArray<ThemeColour*>;
void FreeThemeColourList(ThemeColourArray* list, i32 freeStorage);
i32 PushThemeColour(ThemeColourArray* list, ThemeColour* c);

// The colour scheme of the theme the program writes into every package, in
// the scheme's order; its colours stand for a package that has no theme.
struct DefaultSchemeColour {
    const char* name;   // "dk1" ...
    const char* rgb;    // six hexadecimal digits
    const char* system; // the system colour dk1 and lt1 name, else null
};
constexpr i32 DefaultSchemeColourCount = 12;
extern const DefaultSchemeColour DefaultSchemeColours[DefaultSchemeColourCount];

// A fill of the styles part.
struct StyleFill {
    u32 pattern;
    u32 foreground; // palette index
    u32 background;
    u32 gradient; // a gradient fill, which cells do not keep
};
StyleFill* NewStyleFill();
void FreeStyleFill(StyleFill** slot);
using StyleFillArray = GrowArray<StyleFill*>;
void FreeStyleFillList(StyleFillArray* list, i32 freeStorage);
i32 PushStyleFill(StyleFillArray* list, StyleFill* f);

// A border of the styles part: style and palette colour of each side.
struct StyleBorder {
    u32 topStyle, topColour;
    u32 bottomStyle, bottomColour;
    u32 leftStyle, leftColour;
    u32 rightStyle, rightColour;
    u32 diagonal; // a drawn diagonal line, which cells do not keep
};
StyleBorder* NewStyleBorder();
void FreeStyleBorder(StyleBorder** slot);
using StyleBorderArray = GrowArray<StyleBorder*>;
void FreeStyleBorderList(StyleBorderArray* list, i32 freeStorage);
i32 PushStyleBorder(StyleBorderArray* list, StyleBorder* b);

// A differential format: 32 words, pairs of {set flag, value} by part
// (font 0-10, fill 11-18, border 19-31).
struct DiffFormat {
    u32 words[32];
};
DiffFormat* NewDiffFormat();
void FreeDiffFormat(DiffFormat** slot);
void ClearDiffFormat(DiffFormat* d);
void CopyDiffFormat(DiffFormat* dst, const DiffFormat* src);
i32 DiffFormatsEqual(const DiffFormat* a, const DiffFormat* b);
using DiffFormatArray = GrowArray<DiffFormat*>;
void FreeDiffFormatList(DiffFormatArray* list, i32 freeStorage);
i32 PushDiffFormat(DiffFormatArray* list, DiffFormat* d);

// The working lists of one package read; created empty, freed at its end.
// Each media part read once per package read: the part's picture index in
// the workbook's store (0-based), or -1 for a part missing or damaged.
struct XlsxMediaCache {
    StrArray parts;
    IntArray indexes;
};

// The cells one package read may make, across its sheets: what a file of
// real cells holds (about a cell for every two of its bytes at the densest)
// with room to spare, and never less than a floor, so that a small file
// whose members inflate to many millions of cells is cut where its bytes no
// longer pay for them.  Cells are charged as they are stored, those of an
// array formula's area among them, and a formula compiled from its text
// counts as more; the read of a sheet ends at the first cell past the
// budget, and the open then names the parts too large to open.
constexpr i64 kXlsxCellsPerFileByte = 1;
// A formula compiled from its text (not moved from the same formula
// compiled for another cell) counts as this many cells, its own among them:
// a compile costs about as much as storing that many plain cells.
constexpr i64 kXlsxCellsPerCompiledFormula = 4;
constexpr i64 kXlsxCellFloor = i64(4) << 20;
// The floor in use: kXlsxCellFloor; tests lower it.
extern i64 XlsxCellFloor;
struct XlsxCellBudget {
    i64 left;
    i32 cut; // a cell was refused: the read stopped short
};
// The budget of a package of fileSize bytes.
i64 XlsxCellBudgetFor(i64 fileSize);
// Takes n cells from the budget (null: no budget); 0 when they are not all
// there, the budget then marked cut and left as it was.
inline i32 XlsxTakeCells(XlsxCellBudget* b, i64 n) {
    if (b == nullptr) return 1;
    if (b->left < n) {
        b->cut = 1;
        return 0;
    }
    b->left -= n;
    return 1;
}

struct XlsxReadLists {
    ThemeColourArray themeColours;
    StyleFillArray fills;
    StyleBorderArray borders;
    DiffFormatArray diffFormats;
    RichStringArray sharedStrings;
    RelationshipArray workbookRels;
    SheetEntryArray sheetEntries;
    StrArray externBooks; // relationship Ids, then the link targets
    XlsxMediaCache media;
    XlsxCellBudget cells;
};
void FreeXlsxReadLists(XlsxReadLists* lists);

// The frame.  0 when the file cannot be read; a package refused for what it
// holds puts FormatMessageMacroSheets in *messageId.
i32 ReadXlsxFile(LPCWSTR path, i32* messageId = nullptr);
// One record id or size of a binary part: 7-bit groups, low first, at most
// 4 bytes; the position advances.  0 when the bytes run out first.
i32 XlsbReadVarUInt(const u8* buffer, u32 size, u32* position, u32* value);
// The header of the binary record at *pos (its id and its body's size),
// *pos moved to the body; the body, or null when the part ends first or
// the body runs past it.
const u8* XlsbRecordBody(const u8* data, u32 size, u32* pos, u32* id, u32* n);

// Replaces a heap text by a copy of text (null clears it); 0 when memory
// runs out, the old text then kept.
i32 XlsxSetText(char16_t** slot, const char16_t* text);

// The script of a font's vertAlign value: 0 baseline, 1 superscript, 2
// subscript; -1 for any other text.
i32 XlsxScriptOfVertAlign(const char16_t* v);

// Element convention helpers.
// Equality of two zero-terminated names, inline for the per-cell paths.
inline i32 XlsxNameIs(const char16_t* a, const char16_t* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}
// Reads the text nodes up to the end tag of name into out (appended).
i32 XlsxReadElementText(XmlReader* r, const char16_t* name, StrBuf* out);
// Index of the local name of the current start tag in a sorted table.
i32 XlsxFindChild(const XmlReader* r, const char16_t* const* table, i32 n);
// 1 when the current node is the end tag of name or the end of the input.
i32 XlsxIsEndOf(const XmlReader* r, i32 kind, const char16_t* name);

// Relationships.
i32 XlsxReadRelsPart(ZipArchive* a, XmlReader* r, const char16_t* partName, RelationshipArray* list);
i32 XlsxReadPartRels(ZipArchive* a, XmlReader* r, const char16_t* target, RelationshipArray* list);
i32 XlsxReadSheetRels(ZipArchive* a, XmlReader* r, const char16_t* target, RelationshipArray* list);
// The relationships part name of a Target into out ("xl/worksheets/_rels/...").
void XlsxRelsPartName(const char16_t* target, StrBuf* out);
// The part name of a Target: "xl/" + the Target, its leading "../" dropped.
void XlsxTargetPartName(const char16_t* target, StrBuf* out);
// The part name of a relationship Target from a part of a folder beside
// xl/charts ("../charts/chart1.xml") or an absolute one ("/xl/...").
void XlsxResolvePartName(const char16_t* target, StrBuf* out);
// Opens the part a relationship Target names and starts the reader on it;
// 0 when the part is missing.
i32 XlsxOpenTargetPart(ZipArchive* a, XmlReader* r, const char16_t* target);
// The part a relationship target names from a part (for example
// "xl/drawings/drawing1.xml" and "../media/image1.png" give
// "xl/media/image1.png"); 0 when the target leaves the package.
i32 XlsxPackagePartName(const char16_t* fromPart, const char16_t* target, StrBuf* out);

// The theme.
i32 XlsxReadTheme(ZipArchive* a, XmlReader* r, ThemeColourArray* colours);

// Styles.
// The lists the styles part fills besides the workbook's fonts, formats and
// cell formats.
struct XlsxStyleTables {
    StyleFillArray* fills;
    StyleBorderArray* borders;
    DiffFormatArray* diffFormats;
};
i32 XlsxReadStyles(ZipArchive* a, XmlReader* r, u32 fileType, const ThemeColourArray* theme,
                   const XlsxStyleTables& out);

// Shared strings.
// Run colours given as theme colours take theirs from the theme's list.
// The text of a cell's inline string, the reader standing on its is start
// tag, appended to out; read as a shared string is, without its runs.
void XlsxReadInlineString(XmlReader* r, StrBuf* out);
i32 XlsxReadSharedStrings(ZipArchive* a, XmlReader* r, u32 fileType, RichStringArray* list,
                          const ThemeColourArray* theme);

// The workbook part.
i32 XlsxReadWorkbookPart(ZipArchive* a, XmlReader* r, u32 fileType, const RelationshipArray* rels, StrArray* externIds,
                         SheetEntryArray* entries);
void CreateSheetsFromEntries(const SheetEntryArray* entries, const RelationshipArray* rels);

// Worksheets.
struct XlsxSheetLists {
    // The read's cell budget (null: none); given by the package read.
    XlsxCellBudget* cells;
    char16_t* drawingId;
    char16_t* legacyDrawingId;
    // The controls list: per control its VML shape id and the relationship
    // of its control-properties part.
    IntArray controlShapeIds;
    StrArray controlRelIds;
};
void FreeXlsxSheetLists(XlsxSheetLists* l);
// A worksheet part streams: the reader takes it up to the sheetData start
// tag, the row scanner (formats/ooxml/sheetbytes.h) the rows in their plain
// form, the reader the rest.  With XlsxScanRows 0 the reader takes the rows
// too (the tests compare the two); XlsxRowsScanned counts the rows the
// scanner took.
extern i32 XlsxScanRows;
// With XlsxScanAhead the rows of a large part are scanned on a thread of
// their own while the cells are stored (2: of any part; 0: never).
extern i32 XlsxScanAhead;
// The rows of a part of several pieces of XlsxScanPieceBytes are cut into
// such pieces, each at a row's start, and scanned on several threads (0:
// never; with XlsxScanAhead 2, of any part).
extern i32 XlsxScanPieceBytes;
extern i64 XlsxRowsScanned;
// What the package read hands the reader of a sheet part: the sheet's
// relationships (may be null), and the lists read from the workbook's
// parts before the sheets.
struct XlsxSheetInputs {
    const RelationshipArray* rels;
    const StrArray* externBooks;
    const RichStringArray* sharedStrings;
    const ThemeColourArray* theme;
    const DiffFormatArray* diffFormats;
};
i32 XlsxReadWorksheetPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target, const XlsxSheetInputs& in,
                          XlsxSheetLists* out);
struct SheetGrid;
struct RowInfo;
// in.rels resolves the hyperlinks' relationship Ids (may be null).
i32 XlsbReadSheetRecords(const u8* data, u32 size, const XlsxSheetInputs& in, XlsxSheetLists* out);
// The view being read: pane state -1 none, 0 frozen, 1 frozen split, 2
// split; panes bottomLeft 0, bottomRight 1, topLeft 2, topRight 3.
struct XlsxViewState {
    i32 paneState;
    i32 activePane;
    i32 xSplit, ySplit;
    CellPos viewTopLeft, paneTopLeft, activeCell;
    Area selection;
};
// The end of a sheet view: active cell, selection, frozen panes and the
// pane and scroll positions of the grid.
void XlsxApplySheetView(SheetGrid* g, const XlsxViewState* v);
// A row record joins the sorted row list (a repeated row replaces the
// earlier record); the list takes the record or frees it.
void XlsxAddRowRecord(SheetGrid* g, RowInfo* info);

// The page-setup elements of a worksheet part.
struct Sheet;
void XlsxReadPageMargins(XmlReader* r, Sheet* sheet);
// The margins record of a binary sheet part (48 bytes: left, right, top,
// bottom, header, footer); a shorter record is passed over.
void XlsbReadPageMargins(const u8* p, u32 n, Sheet* sheet);
// The binary page-setup record and the header-and-footer record (the odd
// pages' texts) into the sheet's page setup.
void XlsbReadPageSetup(const u8* p, u32 n, Sheet* sheet);
void XlsbReadHeaderFooter(const u8* p, u32 n, Sheet* sheet);
void XlsxReadPageSetup(XmlReader* r, Sheet* sheet);
void XlsxReadPrintOptions(XmlReader* r, Sheet* sheet);
void XlsxReadHeaderFooter(XmlReader* r, Sheet* sheet);

// The feature elements of a worksheet part: each reader stands on its
// element's start tag and stops at its end tag.
struct CondFormatRule;
void XlsxReadAutoFilter(XmlReader* r, SheetGrid* g);
void XlsxReadConditionalFormatting(XmlReader* r, SheetGrid* g, const StrArray* externBooks,
                                   const DiffFormatArray* dxfs);
void XlsxReadDataValidations(XmlReader* r, SheetGrid* g, const StrArray* externBooks);
void XlsxReadWorksheetExtLst(XmlReader* r, SheetGrid* g, const StrArray* externBooks);
void XlsxReadHyperlinks(XmlReader* r, SheetGrid* g, const RelationshipArray* rels);
// Copies the parts a differential format sets into the format blocks of a
// rule; an index outside the list leaves the rule as it is.
void ApplyDiffFormatToRule(const DiffFormatArray* dxfs, i32 index, CondFormatRule* rule);
// The areas of a blank-separated list of area texts; areas outside the
// grid are dropped.
void XlsxParseSqref(AreaArray* areas, const char16_t* text);
// Makes one AutoFilter column entry per column of the filter range.
void XlsxSizeFilterColumns(SheetGrid* g, const Area* area);

// A chart-sheet part: the sheet's tab colour, code name, protection and
// margins, and the relationship Id of its drawing into drawingId.
void XlsxReadChartsheetPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target, char16_t** drawingId,
                            const ThemeColourArray* theme);

// The comments part a sheet names: one comment object per comment on the
// active sheet.
void XlsxReadCommentsPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target);

// The macro project of .xlsm and .xltm packages: xl/vbaProject.bin kept
// whole in the workbook's macro storage.  path is the package's own, whose
// folder holds the working copy of the part while it is read.
void XlsxReadVbaProject(ZipArchive* a, LPCWSTR path);
struct CfbReader;
struct Workbook;
// Appends the directory entry index of the compound file to the
// workbook's macro storage and, for a storage, its whole subtree.
void KeepStorageStreams(CfbReader* r, Workbook* book, i32 parent, i32 index);

// The printer settings of a sheet, from the part its relationship names.
struct PrinterSettings;
void XlsxReadPrinterSettings(ZipArchive* a, const char16_t* target, PrinterSettings* p);

// Formulas from package text: compiled in English with the invariant
// separators; a text that fails the syntax check becomes a string constant.
// valueClass compiles the formula as a cell's (values, not references);
// relative makes its relative references relative to the anchor cell;
// externBooks resolves the [n] book numbers of external references.
struct XlsxFormulaOptions {
    i32 valueClass = 0;
    i32 relative = 0;
    i32 anchorRow = 0;
    i32 anchorCol = 0;
    const StrArray* externBooks = nullptr;
};
i32 XlsxCompileFormula(const char16_t* text, TokenArray* target, const XlsxFormulaOptions& options = {});
// A token array holding one string constant of the text, cut to 255.
void BuildStringFormula(const char16_t* text, TokenArray* target);

// Document properties.
i32 XlsxReadCoreProps(ZipArchive* a, XmlReader* r);
i32 XlsxReadAppProps(ZipArchive* a, XmlReader* r);

// Attribute values.
i32 RowFromCellRef(const char16_t* text, i32 start, i32 end);
i32 ColumnFromCellRef(const char16_t* text, i32 start, i32 end);
// Both of the ASCII bytes text[start, end), read as those two read them.
void CellRefFromBytes(const u8* text, i32 start, i32 end, i32* row, i32* column);
void ParseAreaRef(Area* target, const char16_t* text, i32 start, i32 end);
void ParseAreaRefText(Area* target, const char16_t* text);
// 1 when the area is ordered and lies inside the grid.
i32 XlsxAreaInGrid(const Area* a);
i32 HexToInt(const char16_t* text);
u32 ArgbTextToRgb(const char16_t* text);
u32 ThemeColourByIndex(i32 index, const ThemeColourArray* theme);
// Applies the colour attributes of the current element to *colour (0x00RRGGBB).
void XlsxReadPaletteColour(const XmlReader* r, u32* colour, const ThemeColourArray* theme);
void XlsxReadFillColour(const XmlReader* r, u32* index, const ThemeColourArray* theme);
// The palette index of a 0x00RRGGBB colour in the workbook read: the entry
// that holds it, else a free entry set to it (the colour is kept exactly),
// else the nearest entry.  XlsxBeginColourRead starts a read: every entry
// is free again.
u32 NearestIndexOfRgb(u32 rrggbb);
void XlsxBeginColourRead();
// Notes content of the package that the workbook read does not keep
// (ContentNotKept bits).
void XlsxNoteNotKept(ContentKinds what);
// The kind (ContentNotKept bits) of a conditional-format rule the workbook
// has no test for, by its XML type name or its binary type and template
// (one table serves both readers); 0 for a rule it keeps.
ContentKinds XlsxRuleNotKept(const char16_t* type);
ContentKinds XlsbRuleNotKept(u32 type, u32 templ);
u32 BorderStyleFromName(const char16_t* name);
u32 PatternFromName(const char16_t* name);
u32 XlsbColourToIndex(const u8* buffer, u32 size, u32 offset, const ThemeColourArray* theme, u32 defaultIndex);
char16_t* XlsbReadWideString(const u8* buffer, u32 size, u32 offset, u32* next);
