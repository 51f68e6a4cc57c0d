// Saving a workbook as an Office Open XML package (.xlsx, .xltx, .xlsm,
// .xltm, and .xlsb with binary parts).  WriteXlsxFile is the frame of the save: it writes the package
// into a new file beside the target, numbers the sheets so that every part
// and relationship agrees, calls one writer per part in the order the
// package holds them, and only when the whole package was written replaces
// the target with it.  A failed save leaves the previous file untouched.
//
// Invariants of a save:
//   1. worksheets and macro sheets are numbered separately from 1 in sheet
//      order; the workbook part, its relationships and the content types
//      walk the sheet list with the same tests, so the numbers agree;
//   2. a sheet's relationship Ids are "rId" + its position in SheetRelLines;
//   3. the style index written for a cell-format index is its position in
//      the used cell formats (ascending, always holding 0).
#pragma once
#include "foundation/arrays.h"
#include "foundation/richtext.h"
#include "formats/ooxml/xlsxread.h"
#include "model/workbook.h"
#include "package/partwriter.h"

// The state of one save that the part writers share.
struct XlsxSaveState {
    ZipWriter zip;
    i32 book;
    u32 fileType;
    RichStringArray sharedStrings;     // sorted; texts borrowed from the cells
    i32 sharedStringCount;             // constant text cells, duplicates included
    GrowArray<IntArray> stringIndexes; // per sheet, by cell position: the table index
    IntArray usedFormats;              // CellFormatMap
    IntArray usedFonts;                // FontIndexMap
    DiffFormatArray diffFormats;       // of the conditional-format rules written
    StrArray overrides;                // whole Override elements for the content types
    StrArray sheetRelLines;            // whole Relationship elements of one sheet
    i32 printerSettingsCounter;
    u32 vmlPartsNeeded;
    i32 drawingCounter;     // drawing parts written so far
    i32 chartCounter;       // chart parts written so far
    i32 sheetDrawing;       // the drawing of the sheet being written, 0 for none
    i32 vmlCounter;         // VML drawings written so far
    i32 sheetVml;           // the VML drawing of the sheet being written, 0 for none
    i32 vmlBlocks;          // blocks of 1024 VML shape ids taken so far
    i32 sheetVmlBlock;      // the first block of the sheet's VML drawing
    i32 sheetVmlBlockCount; // and how many it takes
    IntArray media;         // store index of each media part written (part n at n - 1)
    i32 ctrlPropCounter;    // control-properties parts numbered so far
    i32 sheetFirstCtrlProp; // the counter before the sheet being written
};

// Saves the workbook at index book to path as fileType (19 to 22, or 25
// for the binary package).  1 when
// the package was written and has replaced the target; 0 when it could not
// be written, with FormatMessageCannotOpenOutput in *messageId.
i32 WriteXlsxFile(i32 book, LPCWSTR path, u32 fileType, i32* messageId = nullptr);

// Part writers of the frame (write_package.cpp).
void XlsxWriteRootRels(ZipWriter* w, u32 fileType);
void XlsxWriteWorkbookRels(ZipWriter* w, const Workbook* book, u32 fileType, i32 hasSharedStrings);
void XlsxWriteContentTypes(XlsxSaveState* s, const Workbook* book);
void XlsxWriteOverrideLines(ZipWriter* w, const StrArray* lines);

// Pieces every part writer shares (write_common.cpp).
// Appends a Relationship element to the list with the next Id; returns its
// number.  targetMode may be null.
i32 XlsxAddRelLine(StrArray* lines, const char* type, const char16_t* target, const char* targetMode);
// An external book that gets an external-link part (not a self reference).
i32 IsRealExternBook(const ExternBook* b);
// The folder of a saved file, up to and including its last backslash ("\"
// when it has none), into out.
void SavedFolderText(LPCWSTR path, StrBuf* out);
// Binary record framing: the record id and its size, 7-bit groups each.
void XlsbRecord(ZipWriter* w, u32 id, u32 size);
// The pageMargins element of a worksheet or chart sheet part.
void XlsxWritePageMargins(ZipWriter* w, const SheetPageSetup* p);

// The workbook part (write_workbook.cpp, write_workbook_bin.cpp).
void XlsxWriteWorkbook(ZipWriter* w, i32 book, LPCWSTR path);
void XlsbWriteWorkbook(ZipWriter* w, i32 book, LPCWSTR path);

// The character formatting of a font (write_styles.cpp): bold, italic,
// strikeout, underline, vertical alignment, size, colour and face, the face
// in the element faceElement ("name" in the styles part, "rFont" in a run).
void XlsxWriteFontProperties(ZipWriter* w, const Font* f, const char* faceElement);

// Binary parts (write_sheet_bin.cpp, write_sharedstrings_bin.cpp).
struct RowIndexBlock {
    i32 number;
    u32 rowMask;
    u32 offset;
    IntArray groupMasks;
    IntArray groupOffsets;
};
using RowIndexBlockArray = GrowArray<RowIndexBlock>;
void FreeRowIndexBlocks(RowIndexBlockArray* blocks);
void XlsbWriteSheet(XlsxSaveState* s, i32 sheet, i32 worksheetNumber, i32 macroSheetNumber, const Area* dataArea,
                    RowIndexBlockArray* blocks);
void XlsbWriteBinaryIndex(ZipWriter* w, u32 sheetType, i32 worksheetNumber, i32 macroSheetNumber,
                          const RowIndexBlockArray* blocks);
void XlsbWriteSharedStrings(ZipWriter* w, i32 count, const RichStringArray* table, const IntArray* usedFonts);

// Shared strings (write_sharedstrings.cpp).
i32 CollectSharedStrings(i32 book, RichStringArray* table, GrowArray<IntArray>* cellIndexes);
i32 SharedStringIndexOf(const Cell* cell, const RichStringArray* table);
void XlsxWriteSharedStrings(ZipWriter* w, i32 count, const Workbook* book, const RichStringArray* table);

// Styles (write_styles.cpp, write_styles_bin.cpp; the fills and borders of
// formats in write_stylelists.cpp).  The fills, borders and number-format
// ids the styles writer collected from the used formats.
struct XlsxStyleLists {
    GrowArray<StyleFill> fills;
    GrowArray<StyleBorder> borders;
    IntArray numberFormats;
};
StyleFill FillOf(const CellFormat* f);
StyleBorder BorderOf(const CellFormat* f);
i32 FindFill(const GrowArray<StyleFill>* l, const StyleFill& f);
i32 FindBorder(const GrowArray<StyleBorder>* l, const StyleBorder& b);
void XlsbWriteStylesPart(XlsxSaveState* s, const Workbook* book, const XlsxStyleLists* l);
void XlsxWriteStyles(XlsxSaveState* s, const Workbook* book);
i32 StyleIndexOf(const XlsxSaveState* s, u32 cellFormat);
// The differential format of a conditional-format rule (the inverse of
// ApplyDiffFormatToRule), and the index of an equal one in a list, searched
// from the end; -1 when none.
struct CondFormatRule;
void RuleFormatToDiffFormat(const CondFormatRule* rule, DiffFormat* d);
i32 FindDiffFormat(const DiffFormatArray* list, const DiffFormat* d);
void XlsbWriteDiffFormats(ZipWriter* w, const COLORREF* palette, const DiffFormatArray* list);

// Worksheets (write_sheet.cpp).
// columns: those of every stored cell (SheetDataArea), for the rows' spans.
void XlsxWriteSheet(XlsxSaveState* s, i32 sheet, i32 worksheetNumber, i32 macroSheetNumber, const Area* dataArea,
                    const StoredColumns* columns);
// The drawing element of a worksheet with chart objects: the next drawing
// number in s->sheetDrawing and its relationship (XML or binary record).
void XlsxWriteSheetDrawingRef(XlsxSaveState* s, const SheetGrid* g);
void XlsxWriteSheetRels(ZipWriter* w, u32 fileType, const StrArray* lines, i32 worksheetNumber, i32 macroSheetNumber,
                        u32 sheetType);
// The used range of a grid sheet: the rows and columns of the cells and of
// the cells that carry comments, the first row lowered to the first
// non-default row record; A1 for an empty sheet.
// The sheet's saved size; with columns, also the columns of every stored
// cell, the outside edges the size leaves out among them.
void SheetDataArea(const SheetGrid* g, Area* out, StoredColumns* columns = nullptr);
// The rows of the cells that carry comments, ascending and each once: the
// sheet-data writers write each as a row, with or without cells.
void CommentRows(const SheetGrid* g, IntArray* out);
// A row that differs from the grid's default row and so must be written
// (an outline level or the collapsed flag among the differences).
i32 IsNonDefaultRow(const SheetGrid* g, const RowProps* p);
// Widens {first, last} to the rows of the stored cells: the rows a sheet's
// data is written over (the used area may leave out cells of the sheet's
// outside edges).
void StoredRowSpan(const SheetGrid* g, i32* first, i32* last);
// The deepest outline level (0 to 7) of the sheet's rows and columns.
void SheetOutlineLevels(const SheetGrid* g, u32* rows, u32* columns);
// The first row at or after the cell g->cells[cursor], the row record
// g->rows[record] and the comment row noteRow (last + 1 when none is left):
// the sheet-data writers go on there, past the rows with none.
i32 NextRowToWrite(const SheetGrid* g, i32 cursor, i32 record, i32 noteRow, i32 last);

// The feature elements of a worksheet part (write_features.cpp).
// The text of an area list for sqref attributes: area texts joined by one
// blank, in a shared buffer.
const char16_t* AreaListToSqref(const AreaArray* areas);
struct CondFormat;
// 1 when the format has a rule of a kind that is written (cell value or
// formula).
i32 CondFormatHasWrittenRule(const CondFormat* cf);
// Whether a rule is written as stopping the format's later rules: as its
// file gave it, else notGiven.
i32 XlsxRuleStops(const CondFormatRule* r, i32 notGiven);
void XlsxWriteConditionalFormats(XlsxSaveState* s, const SheetGrid* g);
void XlsxWriteDataValidations(XlsxSaveState* s, const SheetGrid* g);
// Adds each hyperlink's relationship to the sheet's relationship lines.
void XlsxWriteHyperlinks(XlsxSaveState* s, const SheetGrid* g);

// Comments (write_comments.cpp): the comment objects of a grid, written as
// the part numbered n with its content-type override.
i32 SheetHasComments(const SheetGrid* g);
void XlsxWriteComments(XlsxSaveState* s, const SheetGrid* g, i32 n);

// The macro project (write_vbaproject.cpp): written for the macro-enabled
// types when the workbook keeps macro storage.
i32 WritesMacroProject(const Workbook* book, u32 fileType);
void XlsxWriteVbaProject(ZipWriter* zip, i32 book, LPCWSTR path);

// A sheet's printer settings part, numbered n; nothing when it has none.
void XlsxWritePrinterSettings(ZipWriter* w, const Sheet* sheet, i32 n);

// A palette colour of the workbook being written (XlsxSetWritePalette, null
// after the write): indexed while the entry holds its default colour, else
// the entry's own RGB value, so that other programs see the exact colour.
void XlsxSetWritePalette(const COLORREF* palette);
void XlsxWriteColourAttr(ZipWriter* w, u32 index);

// Document properties, theme and external links.
void XlsxWriteCoreProps(ZipWriter* w, const Workbook* book);
void XlsxWriteAppProps(ZipWriter* w, i32 book);
void XlsxWriteTheme(ZipWriter* w);
char16_t* XlsxEscapeText(const char16_t* text);
// The relationships part of external link n (from 1) of the workbook at
// bookIndex, saved at savedPath.
struct ExternalLinkRels {
    u32 fileType;
    i32 number;
    const ExternBook* book;
    i32 bookIndex;
    const char16_t* savedPath;
};
void XlsxWriteExternalLinkRels(ZipWriter* w, const ExternalLinkRels& link);
void XlsxWriteExternalLinkPart(ZipWriter* w, i32 n, const ExternBook* b);
void XlsbWriteExternalLinkPart(ZipWriter* w, i32 n, const ExternBook* b);
