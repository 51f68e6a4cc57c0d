// Reading OpenDocument spreadsheets (.ods) into the current workbook.
//
// ReadOdsFile is the frame (read_package.cpp): it opens the package, reads
// styles.xml, walks content.xml twice (first the table names, so that
// every sheet exists before a formula is compiled, then everything), then
// meta.xml, and last the members that frames name (pictures and chart
// objects), since only one member is open at a time.  The working lists of
// one read live in one OdsRead record.
//
// Every part is read by the same element walk: names are compared by their
// local name (the XML reader drops the prefix), a handler reads the
// attributes of its start tag and then takes nodes up to the end tag of its
// own local name; a start tag that it knows goes to its child handler, any
// other start tag is passed over so that its children meet the same loop.
// Wrappers that a handler does not know (row groups, header rows) are thus
// transparent.  The end of the input ends every handler at once.
//
// What comes from outside is input: repeat counts and spans are cut at the
// sheet's last row and column (in 64-bit arithmetic), empty repeats store
// nothing, and the copies that repeats of stored cells make are bounded
// across the whole workbook.  The cells cut off at the sheet's edge and the
// copies past the bound are counted, and the open names both.
#pragma once

#include "foundation/area.h"
#include "foundation/arrays.h"
#include "foundation/cellformat.h"
#include "foundation/records.h"
#include "foundation/richtext.h"
#include "foundation/buffers.h"
#include "foundation/growarray.h"
#include "model/tokens.h"
#include "package/xmlreader.h"
#include "package/ziparchive.h"

#include <string_view>
#include <unordered_map>

struct Workbook;
struct Sheet;
struct SheetGrid;
struct Cell;
struct CellValue;
struct DrawingObject;

constexpr i32 OdsMaxRow = 1048575;
constexpr i32 OdsMaxColumn = 16383;
// The most cells that repeats of stored cells may add to one workbook.
constexpr i64 OdsMaxRepeatedCells = 4 << 20;
// The bound a read works with: OdsMaxRepeatedCells; tests lower it.
extern i64 OdsRepeatedCellBudget;
// The window content.xml streams through, in bytes (it grows for a larger
// node); tests make it tiny to put its edge inside every node.
extern i32 OdsContentWindow;
// 0 reads content.xml in two passes always (tests compare the two reads).
extern i32 OdsReadInOnePass;
// 0 inflates content.xml on the reading thread, without a read-ahead (tests
// put every edge of what the table-name scan is handed where the window's
// edges are).
extern i32 OdsContentReadAhead;
// The passes the last read made over content.xml: 1, or 2 when the one pass
// did not stand (tests check that it stands where it should).
extern i32 OdsLastContentPasses;
// How a table's rows are read: 0 by the XML reader alone; 1 scanned from
// the bytes, the batches of a long table scanned ahead on a thread of their
// own while this one stores (the default); 2 scanned ahead from the first
// row (tests, to put the thread's edges in small files); 3 scanned in pieces
// on several threads from the first row (tests: the pieces' edges).  A long
// table of a large stream is scanned in pieces when the machine has the
// threads.
extern i32 OdsScanRows;
// The cells a batch of scanned rows holds before it is stored (tests make
// it small).
extern i32 OdsScanBatchCells;
// The size of a piece of the rows scanned on a thread of its own (tests
// make it small; 0: no pieces).
extern i32 OdsScanPieceBytes;
// The rows stored from scanned batches, counted up (tests check that the
// scanner took what it should).
extern i64 OdsRowsScanned;
// The pieces of rows scanned on other threads that were stored whole,
// counted up.
extern i64 OdsRowPiecesStored;

// The property texts of a cell style, in the order in which a style takes
// them from its parents.
enum : i32 {
    OdsDataStyle = 0,
    OdsBackground,
    OdsBorder,
    OdsBorderBottom,
    OdsBorderLeft,
    OdsBorderRight,
    OdsBorderTop,
    OdsRotation,
    OdsVerticalAlign,
    OdsWrap,
    OdsColour,
    OdsFontName,
    OdsFontSize,
    OdsFontStyle,
    OdsFontWeight,
    OdsLineThrough,
    OdsUnderline,
    OdsTextAlign,
    OdsCellProtect,
    OdsStyleFieldCount
};

// A cell style of styles.xml or a table-cell automatic style of content.xml.
struct OdsStyle {
    char16_t* name;
    char16_t* displayName; // null when the style gives none
    char16_t* parent;
    i32 formatIndex; // -1 until OdsStyleFormatIndex resolves it
    char16_t* fields[OdsStyleFieldCount];
    StrArray conditions; // one entry per style:map, in step
    StrArray applied;
    StrArray baseCells;
};
OdsStyle* NewOdsStyle();
void FreeOdsStyle(OdsStyle** slot);
GM_ARRAY_OF_RECORDS(OdsStyleArray, OdsStyle)

struct OdsNumberStyle {
    char16_t* name;
    char16_t* code; // null while its element is being read
};
OdsNumberStyle* NewOdsNumberStyle();
void FreeOdsNumberStyle(OdsNumberStyle** slot);
GM_ARRAY_OF_RECORDS(OdsNumberStyleArray, OdsNumberStyle)

// The texts of style:page-layout-properties, in the order of their names,
// then those of the header's and the footer's style.
enum : i32 {
    OdsFirstPageNumber = 0,
    OdsMarginBottom,
    OdsMarginLeft,
    OdsMarginRight,
    OdsMarginTop,
    OdsPageHeight,
    OdsPageWidth,
    OdsPrint,
    OdsPrintOrientation,
    OdsPrintPageOrder,
    OdsScaleTo,
    OdsScaleToX,
    OdsScaleToY,
    OdsScaleToPages,
    OdsTableCentering,
    OdsPagePropertyCount,
    OdsHeaderMinHeight = OdsPagePropertyCount,
    OdsHeaderSpacing, // the header's fo:margin-bottom
    OdsFooterMinHeight,
    OdsFooterSpacing, // the footer's fo:margin-top
    OdsPageFieldCount
};
struct OdsPageLayout {
    char16_t* name;
    char16_t* fields[OdsPageFieldCount];
};
struct SheetPageSetup;
// A page layout's texts set those fields of a page setup they describe.
void OdsApplyPageLayout(const OdsPageLayout* p, SheetPageSetup* s);
OdsPageLayout* NewOdsPageLayout();
void FreeOdsPageLayout(OdsPageLayout** slot);
GM_ARRAY_OF_RECORDS(OdsPageLayoutArray, OdsPageLayout)

struct OdsMasterPage {
    char16_t* name;
    char16_t* pageLayout;
    char16_t* header; // code texts, null when the master page has none
    char16_t* footer;
};
OdsMasterPage* NewOdsMasterPage();
void FreeOdsMasterPage(OdsMasterPage** slot);
GM_ARRAY_OF_RECORDS(OdsMasterPageArray, OdsMasterPage)

struct OdsTableStyle {
    char16_t* name;
    char16_t* masterPage;
    i32 hasDisplay;
    i32 display;
};
OdsTableStyle* NewOdsTableStyle();
void FreeOdsTableStyle(OdsTableStyle** slot);
GM_ARRAY_OF_RECORDS(OdsTableStyleArray, OdsTableStyle)

// Column and row styles share one record: a size (column units or twips)
// and the optimal-size flag, each with its given flag.
struct OdsLineStyle {
    char16_t* name;
    i32 hasSize;
    i32 size;
    i32 hasOptimal;
    i32 optimal;
};
OdsLineStyle* NewOdsLineStyle();
void FreeOdsLineStyle(OdsLineStyle** slot);
GM_ARRAY_OF_RECORDS(OdsLineStyleArray, OdsLineStyle)

// One table:content-validation as read, with the cells that name it.
struct OdsValidation {
    char16_t* name;
    char16_t* condition;
    char16_t* baseCell; // the cell the condition's relative references start from
    i32 allowEmpty;
    char16_t* helpTitle;
    i32 helpDisplay;
    char16_t* helpText;
    char16_t* errorTitle;
    i32 errorDisplay;
    i32 errorStyle;
    char16_t* errorText;
    // The places that name it: sheet and area, each a row and column span.
    IntArray sheets, rows, columns, lastRows, lastColumns;
};
OdsValidation* NewOdsValidation();
void FreeOdsValidation(OdsValidation** slot);
GM_ARRAY_OF_RECORDS(OdsValidationArray, OdsValidation)

// A graphic automatic style: the properties that drawing objects take.
enum : i32 {
    OdsGrFill = 0,
    OdsGrFillColour,
    OdsGrBackground,
    OdsGrStroke,
    OdsGrStrokeColour,
    OdsGrStrokeWidth,
    OdsGrMarkerStart,
    OdsGrMarkerEnd,
    OdsGrTextAlignH,
    OdsGrTextAlignV,
    OdsGraphicFieldCount
};
struct OdsGraphicStyle {
    char16_t* name;
    char16_t* fields[OdsGraphicFieldCount];
};
OdsGraphicStyle* NewOdsGraphicStyle();
void FreeOdsGraphicStyle(OdsGraphicStyle** slot);
GM_ARRAY_OF_RECORDS(OdsGraphicStyleArray, OdsGraphicStyle)

// A form:checkbox or form:value-range of the table's office:forms.
enum : i32 {
    OdsFormId = 0,
    OdsFormImplementation,
    OdsFormLinkedCell,
    OdsFormValue,
    OdsFormLabel,
    OdsFormMaxValue,
    OdsFormMinValue,
    OdsFormOrientation,
    OdsFormPageStep,
    OdsFormCurrentState,
    OdsFormFieldCount
};
struct OdsFormControl {
    i32 checkBox; // 1 check box, 0 value range
    char16_t* fields[OdsFormFieldCount];
};
OdsFormControl* NewOdsFormControl();
void FreeOdsFormControl(OdsFormControl** slot);
GM_ARRAY_OF_RECORDS(OdsFormControlArray, OdsFormControl)

// An object's place in its sheet's drawing order (draw:z-index).
struct OdsObjectZ {
    i32 sheet, object, z;
};
// What an object's start tag says of its order and anchoring, and the
// sheet's object count before it is read.
struct OdsObjectMark {
    i32 first;
    i32 z;       // -1 without one
    i32 endCell; // 1 with table:end-cell-address: the object sizes with its cells
};

// Where an object of the table goes once the table's rows are known: the
// first corner's offsets and the extent, in EMU.
struct OdsPlacement {
    i32 object;
    i64 x, y, cx, cy;
    // The cell of the second corner that table:end-cell-address names, with
    // the offsets in it; endRow -1 without one.
    i32 endRow, endColumn;
    i64 endX, endY;
};
// A frame whose part is read after content.xml: a chart object's link or
// a picture's path.
struct OdsFrameLink {
    i32 sheet;
    i32 object;
    i32 picture;
    char16_t* link;
};

// A row record of the table being read: rows first to last share props.
struct OdsRowRecord {
    i32 first, last;
    RowProps props;
};

// The attributes of a table:table-cell that its store takes, sorted by
// local name.
enum : i32 {
    OdsCellBooleanValue,
    OdsCellContentValidationName,
    OdsCellDateValue,
    OdsCellFormula,
    OdsCellColumnsRepeated,
    OdsCellColumnsSpanned,
    OdsCellMatrixColumnsSpanned,
    OdsCellMatrixRowsSpanned,
    OdsCellRowsSpanned,
    OdsCellStringValue,
    OdsCellStyleName,
    OdsCellTimeValue,
    OdsCellValue,
    OdsCellValueType,
    OdsCellAttrCount
};
// The office:value-type values, sorted; OdsTypeNone when absent or unknown.
enum : i32 {
    OdsTypeNone = -1,
    OdsTypeBoolean,
    OdsTypeCurrency,
    OdsTypeDate,
    OdsTypeFloat,
    OdsTypePercentage,
    OdsTypeString,
    OdsTypeTime
};

// A table:table-cell or table:covered-table-cell as read, before it is
// stored: its attribute values (null when absent) but the value type and
// the number, which are taken at once, and the text of its paragraphs and
// its first link.  The reader's walk and the row scanner both make one.
struct OdsCellInput {
    i32 covered;
    i32 type;
    i32 hasNumber;
    double number;
    const char16_t* attrs[OdsCellAttrCount];
    const char16_t* text; // zero-terminated; a string cell's text
    const char16_t* href; // empty when the cell has no link
    // A string cell's value made from its text ahead (then text is not
    // looked at), which the store may move out; null for none.
    CellValue* value;
};

// A scanned cell of the common form: not covered, of a number type or a
// string with its value made ahead, without a link or an attribute but
// its style name (null for none).
struct OdsPlainCell {
    i32 type;
    double number;
    const char16_t* styleName;
    CellValue* value; // a string's, which the store moves out
};

// A row element while its cells are stored.
struct OdsRowStore {
    SheetGrid* grid; // of the table's sheet, or null
    Workbook* book;
    i32 row;       // of its first copy
    i32 repeated;  // rows it stands for
    i32 repeat;    // of them, rows in the grid
    i32 firstCell; // the sheet's cell count at its start
    i32 column;    // of its next cell
    i32 rowFormat; // the row's default cell format, or -1
    i32 gaps;      // 1 once an empty place of the row holds no cell
};

struct OdsRowScan;

// The working state of one read.
struct OdsRead {
    ZipArchive* zip;
    XmlReader* xml;
    i32 book;
    OdsStyleArray cellStyles;
    OdsStyleArray textStyles; // automatic styles of the families text and paragraph
    OdsNumberStyleArray numberStyles;
    OdsMasterPageArray masterPages;
    OdsPageLayoutArray pageLayouts;
    // Per content pass.
    OdsLineStyleArray columnStyles;
    OdsLineStyleArray rowStyles;
    OdsTableStyleArray tableStyles;
    OdsValidationArray validations;
    // The first of validations with each name (the names are the
    // records'), made when a cell first names one (read_features.cpp).
    std::unordered_map<std::u16string_view, i32> validationByName;
    OdsGraphicStyleArray graphicStyles;
    GrowArray<OdsFrameLink> frames; // per read
    // Per table.
    i32 sheet;          // the sheet of the table being read
    i32 tableFirstName; // the book's name count when the table began
    // Per read: the copies repeats made, the cells cut off at a sheet's
    // edge, the copies past the bound, and whether memory ran out.
    i64 repeatedCells;
    i64 cellsPastGrid;
    i64 cellsPastRepeatLimit;
    i32 outOfMemory;
    // Per row element: the cells with content that its cells stand for,
    // and those of them past the last column.
    i64 rowCells;
    i64 rowCellsPastGrid;
    GrowArray<OdsRowRecord> rowRecords;
    // The end cell of the object being read, for its placement.
    OdsPlacement pendingEnd;
    // Rows whose format is their own (first, last and the format in props).
    GrowArray<OdsRowRecord> rowFormats;
    // The table's last row element so far: its properties and repeat.
    RowProps lastRowProps;
    i32 lastRowRepeat;
    OdsFormControlArray forms;
    GrowArray<OdsPlacement> placements;
    GrowArray<OdsObjectZ> objectOrder;
    // Connectors' ends: the draw:id of objects with their indexes, and the
    // start and end shape names of each connector rule made, in step.
    IntArray shapeObjects;
    StrArray shapeIds;
    IntArray connectorRules;
    StrArray startShapes, endShapes;
    StrBuf cellAttrPool; // the attribute values of the cell being read
    StrBuf cellText;     // its paragraphs
    StrBuf cellLink;     // its first hyperlink
    // The last cell style named by a cell, its record and format: neighbours
    // mostly share one.
    StrBuf lastStyleName;
    const OdsStyle* lastStyle;
    i32 lastStyleFormat;
    // A read in one pass makes each table's sheet as it meets the table;
    // a compile that might have seen a sheet still to come marks the read,
    // which is then made again in two passes.
    i32 onePass;
    i32 laterSheetNamed;     // a qualifier named no sheet made so far
    i32 firstUnmadeCompiled; // the lowest unmade sheet compiled for, or INT32_MAX
    // The row scanner's batches (read_rowscan.cpp), kept from table to
    // table; rowsAhead is set while a thread scans rows from the content
    // stream, which is then that thread's to read.
    OdsRowScan* rowScan;
    i32 rowsAhead;
    u32 contentBytes; // content.xml's size, as its entry declares it
    // The merged areas of mergeGrid that may still hold cells of the rows
    // to come, by their place in its list; the list's first mergesSeen
    // areas have been looked at, the last time for row mergeRow.
    const SheetGrid* mergeGrid;
    i32 mergesSeen;
    i32 mergeRow;
    IntArray openMerges;
};
void FreeOdsReadLists(OdsRead* rd);
// The first merged area of the grid's list that holds (row, col), asked
// for the covered cells of a table in reading order (read_cells.cpp).
const Area* OdsMergedAreaOfCoveredCell(OdsRead* rd, const SheetGrid* g, i32 row, i32 col);

// Element walk helpers (read_elements.cpp).
inline i32 OdsNameIs(const char16_t* a, const char16_t* b) {
    // A node without a name (a text) is no element of any name.
    if (a == nullptr || b == nullptr) return 0;
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}
// 1 when the node ends the element of that local name (or the input).
i32 OdsIsEndOf(const XmlReader* r, i32 kind, const char16_t* name);
// The value of the attribute of that local name on the current start tag,
// or null.
const char16_t* OdsAttr(const XmlReader* r, const char16_t* name);
// Appends the text of text:p paragraphs inside the element: paragraphs
// after the first are preceded by CR LF, text:s adds its blanks, every text
// node at any depth is appended.  Stops at the end of the element.
void OdsReadParagraphs(XmlReader* r, const char16_t* element, StrBuf* out);
// The fonts of a drawing object's text as the text styles of its
// paragraphs and spans give them: a run where each piece of text starts,
// font -1 for a piece no style gives a font.
struct OdsTextRunsRead {
    OdsRead* rd;
    TextRunArray runs;
    i32 fonts[16]; // of the spans open, the innermost last
    i32 depth;     // spans open, also past the 16 kept
};
// The text of one text:p (standing on its start tag) appended to out (none
// when out is null); the first hyperlink's href to href when it is empty;
// the runs of its fonts to runs when given (with out).
void OdsReadParagraphText(XmlReader* r, StrBuf* out, StrBuf* href, OdsTextRunsRead* runs = nullptr);

// Styles (read_styles.cpp).
void OdsReadStyles(OdsRead* rd);
// The style:header or style:footer the reader stands on, into the last
// master page read (read_headers.cpp).
void OdsReadHeaderFooter(OdsRead* rd, i32 footer);
// Passes over a header or footer of left or first pages (element: its
// local name, a constant), standing on its start tag.
void OdsPassOverPageText(OdsRead* rd, const char16_t* element);
// settings.xml: the frozen panes, zoom and tab colour of the tables read
// (read_settings.cpp).
void OdsReadSettings(OdsRead* rd);
void OdsReadAutomaticStyles(OdsRead* rd);
OdsStyle* OdsFindStyle(const OdsStyleArray* list, const char16_t* name);
// The style a rule applies: the name may be the style's own, or the name
// shown to the user, which the own name holds escaped ("Accent_20_1" for
// "Accent 1").
OdsStyle* OdsFindStyleByShownName(const OdsStyleArray* list, const char16_t* name);
i32 OdsStyleFormatIndex(OdsRead* rd, const char16_t* name);
// The font of the automatic text or paragraph style of that name; -1 when
// there is none or it gives no font property.
i32 OdsTextStyleFont(OdsRead* rd, const char16_t* name);
i32 CellFormatHasFillOrBorder(const CellFormat* f);

// Style property values (read_values.cpp).
double OdsParseLength(const char16_t* text);
// The value of a hexadecimal digit, -1 for any other character.
i32 OdsHexDigit(char16_t c);
i32 OdsParseRgb(const char16_t* text, COLORREF* out);
// A colour as the nearest palette entry, or (OdsExactColour) as an entry
// of exactly that colour, which the palette is given when it lacks one
// (formats/filecolours.h).
i32 OdsParseColour(i32 book, const char16_t* text);
i32 OdsExactColour(i32 book, const char16_t* text);
// 1 when a border text draws no line: its style word is "none" or "hidden".
i32 OdsBorderIsNone(const char16_t* text);
i32 OdsBorderLineStyle(const char16_t* text);
i32 OdsBorderColour(i32 book, const char16_t* text);
i32 OdsIsBold(const char16_t* text);
i32 OdsIsItalic(const char16_t* text);
i32 OdsIsUnderlined(const char16_t* text);
i32 OdsIsSolid(const char16_t* text);

// Number styles (read_numberstyles.cpp): the element stands on its start
// tag; fromStyles selects the styles.xml variant of the children.
void OdsReadNumberStyle(OdsRead* rd, const char16_t* element, i32 fromStyles);
i32 OdsIsNumberStyleElement(const char16_t* name);
const char16_t* OdsNumberStyleCode(const OdsNumberStyleArray* list, const char16_t* name);

// Tables (read_table.cpp).
void OdsReadTable(OdsRead* rd);
// A table's name makes a sheet only when it is present and fits.
i32 OdsUsableTableName(const char16_t* name);
// A sheet for a table:table with a usable name.
void OdsAddSheetForTable(OdsRead* rd, const char16_t* name);
// In a one-pass read, the sheet of the table met (a usable name) when it is
// the next one to make.
void OdsMakeTableSheet(OdsRead* rd, const char16_t* name);

// The store of a table's cells and rows (read_cells.cpp).
// The grid of the sheet being read, or null.
SheetGrid* OdsReadGrid(const OdsRead* rd);
// A count attribute (a repeat or a span): at least 1, absent when the
// attribute is.
i32 OdsCountAttr(const char16_t* value, i32 absent);
// The index of a cell attribute's local name, or -1.
i32 OdsCellAttrIndex(const char16_t* name);
// The value type of an office:value-type text.
i32 OdsValueTypeIndex(const char16_t* text);
// The number of an office:value text.
double OdsValueNumber(const char16_t* text);
// OdsValueNumber of the ASCII bytes text[0, length) when they are a plain
// decimal (an optional '-', at most 15 digits and one '.'); 0 for any other
// form, which then goes to OdsValueNumber as the reader's text.
i32 OdsPlainValueNumber(const u8* text, i32 length, double* out);
// A row element's store: begun with its attributes' texts (null when
// absent), its cells stored one by one, ended once its last cell is in.
struct OdsRowAttrs {
    const char16_t* repeated;
    const char16_t* styleName;
    const char16_t* visibility;
    const char16_t* defaultCellStyle;
};
void OdsBeginRow(OdsRead* rd, i32* rowCounter, const OdsRowAttrs& attrs, OdsRowStore* st);
// Rows first to last take the cell format as their own, when the table ends.
void OdsAddRowFormat(OdsRead* rd, i32 first, i32 last, i32 format);
void OdsStoreCell(OdsRead* rd, OdsRowStore* st, const OdsCellInput* in);
// Stores a plain cell as OdsStoreCell stores it; 0 when it is to go there
// instead (the cell off the sheet, array formulas in the sheet).
i32 OdsStorePlainCell(OdsRead* rd, OdsRowStore* st, const OdsPlainCell* in);
void OdsEndRow(OdsRead* rd, const OdsRowStore* st);

// The row scanner (read_rowscan.cpp).  At the reader's place between two
// nodes of a table, scans the rows that follow in their plain form from the
// reader's bytes and stores them as the reader's walk would, until what
// comes next is something else; the reader then goes on from there.  0
// when no row was taken.
i32 OdsScanTableRows(OdsRead* rd, i32* rowCounter);
// The threads that scan a long table of this read's content in pieces; 0
// when its tables are not scanned in pieces.
i32 OdsRowPieceWorkers(const OdsRead* rd);
void OdsFreeRowScan(OdsRead* rd);
// The local names of the elements inside a cell that are not its text but
// objects and comments, sorted; their count.
extern const char16_t* const OdsCellObjectNames[];
constexpr i32 OdsCellObjectCount = 10;

// Drawing objects (read_drawings.cpp).
void OdsReadGraphicStyle(OdsRead* rd);
const OdsGraphicStyle* OdsFindGraphicStyle(const OdsRead* rd, const char16_t* name);
void OdsApplyGraphicStyle(OdsRead* rd, DrawingObject* obj, const char16_t* styleName);
// A comment's graphic style: only the fill and outline colours it gives
// (and whether it fills), the comment keeping its own for the rest.
void OdsApplyCommentStyle(OdsRead* rd, DrawingObject* obj, const char16_t* styleName);
// The text read into the object and the fonts of its pieces: the first
// piece's font becomes the object's, and the later changes its runs.  A
// piece no style gave a font has the object's own.  Clears the runs.
void OdsSetObjectText(DrawingObject* o, StrBuf* text, OdsTextRunsRead* runs);
// An object element of a cell (standing on its start tag): lines,
// connectors, custom shapes, frames, controls and groups.
void OdsReadCellObject(OdsRead* rd, const char16_t* name, i32 row, i32 col, i32 inSheet);
void OdsReadForms(OdsRead* rd);
void OdsReadShapes(OdsRead* rd);
// Before an object element is read (at its start tag) and after: the
// objects it made take their place in the drawing order and the way they
// follow their cells, fixed when onPage (the table's shapes), else moving
// with the cell and sizing with it when the element names an end cell.
// The size and place of a comment's box that its office:annotation gives
// (svg:x and svg:y from the sheet's top left corner, as other programs
// write them), noted for the table's end; a box without a size keeps its
// place beside its cell.
struct OdsBoxTexts {
    const char16_t *x, *y, *width, *height;
};
void OdsPlaceComment(OdsRead* rd, i32 object, const OdsBoxTexts& box);
OdsObjectMark OdsMarkObject(const OdsRead* rd);
void OdsPlaceMarkedObjects(OdsRead* rd, const OdsObjectMark& mark, i32 onPage);
// Once every part is read: each sheet whose objects all have a place in
// the drawing order takes that order.
void OdsRestoreDrawingOrder(OdsRead* rd);
// At the end of a table: places its objects and joins its connectors.
void OdsFinishTableObjects(OdsRead* rd);
// After content.xml: the pictures and chart objects of the frames.
void OdsReadFrameParts(OdsRead* rd);
void OdsFreeDrawingLists(OdsRead* rd);
// The chart of an embedded object's content part (read_chart.cpp); 0 when
// the part is missing.
struct Chart;
i32 OdsReadChartObject(OdsRead* rd, const char16_t* partName, Chart* chart);
// The geometry of a draw:enhanced-geometry's attributes on the object.
void OdsReadGeometry(const XmlReader* r, DrawingObject* obj);
// The vertices and segment codes of an enhanced path appended to the lists;
// what cannot be parsed ends the parse.
void OdsParseEnhancedPath(const char16_t* path, IntArray* xs, IntArray* ys, IntArray* codes);
// A package-relative part name for a link; 0 when the link leaves the
// package or is not a plain relative name.
i32 OdsPackagePartName(const char16_t* link, StrBuf* out);

// Formulas (read_formula.cpp).
struct OdsFormulaRequest {
    i32 asValue;
    i32 relative;
    i32 baseRow, baseColumn;
    i32 addEquals;
    i32 rewrite;
    i32 startInReference;
    // The workbook whose sheets may qualify a name (Sheet.Name), and where
    // a qualifier that names no sheet made yet is noted; null for none.
    const Workbook* book;
    i32* laterSheet;
};
// Rewrites text[start, end) from OpenFormula into the program's syntax.
void OdsRewriteFormula(const char16_t* text, i32 start, i32 end, const OdsFormulaRequest& q, StrBuf* out);
// Converts and compiles into tokens (emptied first) for the sheet rd->sheet.
void OdsParseFormulaText(OdsRead* rd, const char16_t* text, i32 start, i32 end, TokenArray* tokens,
                         const OdsFormulaRequest& q);
// A cell formula by its prefix; 0 when the prefix is unknown (no tokens).
i32 OdsCompileCellFormula(OdsRead* rd, const char16_t* formula, i32 row, i32 col, TokenArray* tokens);
// An address such as Sheet1.A1:.B5 as a reference formula.
void OdsCompileAddress(OdsRead* rd, const char16_t* address, TokenArray* tokens);
// A formula of one string constant (at most 255 characters).
void OdsStringFormula(const char16_t* text, TokenArray* tokens);

// Rules and names (read_features.cpp).
void OdsReadContentValidations(OdsRead* rd);
void OdsAddCellToValidation(OdsRead* rd, const char16_t* name, const Area& area);
void OdsMakeValidationRules(OdsRead* rd);
void OdsApplyConditionalStyle(OdsRead* rd, const OdsStyle* style, const Area& area);
void OdsReadNamedExpressions(OdsRead* rd, i32 scope);
// table:print-ranges of the table being read: the areas of its own sheet
// become the sheet's print area.
void OdsReadPrintRanges(OdsRead* rd, const char16_t* ranges);
// The sheet of this workbook and the area that a cell range address names
// ("Sheet1.A1:Sheet1.C5", "$'Sheet 1'.A1:.C5", one cell); 0 when it names
// none.
i32 OdsAddressArea(OdsRead* rd, const char16_t* address, i32* sheet, Area* area);
// calcext:conditional-formats of the table being read, in place of the
// formats its cells' styles made (those from firstOfTable on).
void OdsReadCondFormatList(OdsRead* rd, i32 firstOfTable);
void OdsReadDatabaseRanges(OdsRead* rd);
// A database range's table:filter into the columns of the sheet's
// AutoFilter (filter.cpp).
void OdsReadFilter(OdsRead* rd, SheetGrid* g);
