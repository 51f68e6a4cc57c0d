// Writing OpenDocument spreadsheets: the state of one save and the part
// writers.  The package is written beside the target and replaces it only
// when every part was written (write_package.cpp); the parts, in package
// order: mimetype (stored), styles.xml (write_styles.cpp), content.xml
// (write_content.cpp with the tables of write_table.cpp), the manifest and
// meta.xml.  Every part is one line of XML after its declaration.
//
// Style names: "N" + number-format id for number styles, "ce" + cell-format
// index + 1 for cell styles, "co"/"ro" + the 1-based entry of the column or
// row style list, "ta", "pm" and "mp" + the 1-based sheet number, "val" +
// the running validation number.
#pragma once

#include "foundation/cellformat.h"
#include "foundation/growarray.h"
#include "foundation/records.h"
#include "model/columnruns.h"
#include "model/tokens.h"
#include "package/partwriter.h"

#include <map>
#include <tuple>

struct Workbook;
struct DrawingObject;

// A drawing object in writing order: its sheet, its index in the sheet's
// list, its running number over the workbook (its style names "gr", "P"
// and "T" + number and its control "control" + number), the cell it is
// written in and, for a chart, its object number.
struct OdsObjectRef {
    i32 sheet;
    i32 index;
    i32 number;
    i32 row, col;
    i32 chart;
    const DrawingObject* obj;
};

// A cell style that carries the rules of one conditional format: the cell
// format of its cells and the format's place in its sheet.
struct OdsCondStyle {
    i32 sheet;
    i32 condFormat;
    u32 cellFormat;
};

struct OdsWrite {
    ZipWriter zip;
    i32 book;
    Workbook* wb;
    GrowArray<RowProps> rowStyles;       // distinct row properties; the default last
    GrowArray<ColumnProps> columnStyles; // distinct column properties; co1 the default
    i32 defaultRowStyle;                 // 1-based
    GrowArray<OdsCondStyle> condStyles;  // "cf" + 1-based entry
    // The entry of each (sheet, conditional format, cell format) in condStyles.
    std::map<std::tuple<i32, i32, u32>, i32> condStyleIndex;
    GrowArray<OdsObjectRef> objects;     // by sheet, then anchor cell
    i32 chartCount;
    GrowArray<i32> pictures; // picture-store indexes written to Pictures/
};

// Drawing objects (write_drawings.cpp, write_charts.cpp).
void OdsCollectObjects(OdsWrite* w);
void OdsWriteObjectStyles(OdsWrite* w);
// The office:forms block of a sheet's controls.
void OdsWriteForms(OdsWrite* w, i32 sheet);
// The paragraphs of a comment: those of a comment with runs in spans of
// the text styles its automatic styles hold.
void OdsWriteCommentText(OdsWrite* w, const OdsObjectRef& ref);
// The attributes of a comment's box: its place from its cell, its size,
// where its pointer meets the cell, and whether it is shown.
void OdsWriteCommentBox(OdsWrite* w, const OdsObjectRef& ref);
// One object inside its cell (comments are the table writer's).
void OdsWriteObject(OdsWrite* w, const OdsObjectRef& ref);
// 1 for an object fixed on the page: it goes in the table's shapes, at its
// place from the sheet's corner, rather than in its cell.
i32 OdsObjectOnPage(const DrawingObject* o);
// The pictures and chart objects of the package, after content.xml, and
// their manifest entries.
void OdsWriteObjectParts(OdsWrite* w);
void OdsWriteObjectManifest(OdsWrite* w);
void OdsWriteChartObject(OdsWrite* w, i32 number, const DrawingObject* obj);

// The conditional cell styles of all sheets, gathered before styles.xml.
void OdsCollectCondStyles(OdsWrite* w);
// The styles the rules apply (office:styles of styles.xml).
void OdsWriteRuleStyles(OdsWrite* w);
// The automatic cell styles with the rules' maps (content.xml).
void OdsWriteCondCellStyles(OdsWrite* w);
struct SheetGrid;
// The 1-based conditional style of a cell under the sheet's conditional
// format condFormat (-1 for none, as OdsRuleAt of the sheet's sweep
// answers), 0 when no rule covers it.
i32 OdsCondStyleFor(const OdsWrite* w, i32 sheet, i32 condFormat, u32 cellFormat);
// The last column, from col up to last, of col's column run or of the gap
// between runs it lies in; the cell format it gives empty places (0 in a
// gap) in format.
i32 OdsColumnRunEnd(const SheetGrid* g, i32 col, i32 last, u32* format);

// Formatting properties (write_properties.cpp).
// The properties of a cell format, written inside a cell style element.
void OdsWriteCellFormatProperties(OdsWrite* w, const CellFormat* f);
// The style:cell-protect value of a format that is not the files' default
// (locked, its formula shown); null for that default.
const char* OdsCellProtectText(const CellFormat* f);
i32 OdsCellFormatNeedsProperties(const CellFormat* f);
void OdsWriteTextProperties(OdsWrite* w, i32 fontIndex);
void OdsWriteBorderAttr(OdsWrite* w, const char* name, u32 style, u32 colour);
void OdsWriteColourAttr(OdsWrite* w, const char* name, u32 colourIndex);
// A colour attribute of an exact RGB value.
void OdsWriteRgbAttr(OdsWrite* w, const char* name, COLORREF colour);
// The start tag of a cell style prefix + number, its tag left open: its
// family, parent and the number style of the format (none for format 0).
void OdsBeginCellStyle(OdsWrite* w, const char* prefix, i32 number, const CellFormat* f);

// The areas of a sheet met row by row (write_rulesweep.cpp): its
// validation areas, its merged areas or its hyperlinks, each with an id.
// The table writer asks about rows in rising order; a row asked before the
// last one starts the walk again.  Where areas overlap, the smallest id
// answers.
struct OdsRuleArea {
    Area area;
    i32 id; // the validation's index in the sheet's list, or the caller's number
};
struct OdsRuleSpan {
    i32 first, last;
    i32 id;
};
struct OdsRuleSweep {
    GrowArray<OdsRuleArea> byFirstRow; // every area, by first row
    i32 next;                          // the first of byFirstRow not yet met
    GrowArray<OdsRuleArea> active;     // the areas that cross row
    GrowArray<OdsRuleSpan> spans;      // disjoint, by column, of the active areas
    i32 row;                           // -1 before the first row
    i32 activeLastRow;                 // the smallest last row of the active areas
};
struct SheetGrid;
// The validation areas of the grid, each with its validation's index.
void OdsBeginRuleSweep(OdsRuleSweep* s, const SheetGrid* g);
// A sweep made area by area: started, each area added with its id, then
// sorted once all are in.
void OdsStartSweep(OdsRuleSweep* s);
void OdsAddSweepArea(OdsRuleSweep* s, const Area* area, i32 id);
void OdsSortSweep(OdsRuleSweep* s);
// Any areas, the one at position i with the id ids[i] (i itself when ids is
// null).
void OdsBeginAreaSweep(OdsRuleSweep* s, const Area* const* areas, i32 count, const i32* ids);
// The areas of the grid's conditional formats, each with its format's index
// (write_condformats.cpp).
void OdsBeginCondSweep(OdsRuleSweep* s, const SheetGrid* g);
void OdsEndRuleSweep(OdsRuleSweep* s);
void OdsRuleSweepTo(OdsRuleSweep* s, i32 row);
// The id of the area that holds the cell (for validations, as
// FindValidationAt answers it); -1 for none.
i32 OdsRuleAt(OdsRuleSweep* s, i32 row, i32 col);
// The last column, from col up to last, up to which the answer of
// OdsRuleAt stays the same.
i32 OdsRuleSpanEnd(OdsRuleSweep* s, i32 row, i32 col, i32 last);
// The last row, from row up to last, before which no area starts or ends.
i32 OdsRuleRowsEnd(OdsRuleSweep* s, i32 row, i32 last);
// 1 when an area crosses the row.
i32 OdsRuleRowHasAreas(OdsRuleSweep* s, i32 row);

void OdsWriteStyles(OdsWrite* w);
// style:page-layout-properties and the header's and footer's styles of
// one sheet's page setup.
struct SheetPageSetup;
void OdsWritePageLayout(ZipWriter* z, const SheetPageSetup* p);
void OdsWriteFontFaces(OdsWrite* w);
void OdsWriteContent(OdsWrite* w);
// The tables of the body, one per sheet.
void OdsWriteTable(OdsWrite* w, i32 sheetIndex, i32 validationsBefore);
// settings.xml: the view of each table (write_settings.cpp).
void OdsWriteSettings(OdsWrite* w);
// Validations, named ranges and database ranges of the body
// (write_features.cpp).
void OdsWriteValidations(OdsWrite* w);
void OdsWriteNamedExpressions(OdsWrite* w, i32 scope);
// The sheet's print area as the addresses of table:print-ranges, appended;
// 0 when it has none or it is not a list of the sheet's own areas.
i32 OdsPrintRangesText(OdsWrite* w, i32 sheet, StrBuf* out);
// "Sheet1.A1:Sheet1.C5" (absolute: "Sheet1.$A$1:Sheet1.$C$5"), appended: an
// area as a cell range address names it.
void OdsAppendAreaAddress(StrBuf* out, const char16_t* sheetName, const Area& a, i32 absolute);
// The text style of header and footer texts, an automatic style of
// styles.xml.
constexpr const char* OdsHeaderTextStyle = "Thf";
// A condition as a cell style's style:map gives it ("cell-content()>3") and
// as a table's list of conditional formats does (">3"): the length of the
// prefix the text starts with in the one form, and the other form's prefix;
// null when it starts with none.
const char16_t* OdsConditionOtherForm(const char16_t* text, i32 fromList, i32* prefixLength);
// The table's list of its conditional formats, each with all its areas.
void OdsWriteCondFormatList(OdsWrite* w, i32 sheet);
void OdsWriteDatabaseRanges(OdsWrite* w);
// The table:filter of a sheet's AutoFilter criteria (filter.cpp); 0 from
// OdsFilterHeld when a criterion has wildcards the file cannot say.
void OdsWriteFilter(ZipWriter* z, const SheetGrid* g);
i32 OdsFilterHeld(const SheetGrid* g);

// Texts (write_text.cpp).
void OdsWriteParagraphs(OdsWrite* w, const char16_t* text);
// The formula of tokens in OpenFormula form, without a leading '='.
const char16_t* OdsFormulaText(OdsWrite* w, const TokenArray* tokens, i32 row, i32 col);
// The two bounds of a between condition and its closing parenthesis, their
// formulas relative to (row, col): "low,high)", as style maps and
// validations both part them.
struct OdsBounds {
    const TokenArray* low;
    const TokenArray* high;
    i32 row, col;
};
void OdsAppendBounds(OdsWrite* w, const OdsBounds& b, StrBuf* out);
// A sheet name for an address: quoted with apostrophes when it needs them.
void OdsAppendSheetName(StrBuf* out, const char16_t* name);
// A reference formula's address without brackets ("$Sheet1.$B$2:.$C$5");
// 0 (nothing appended) unless it is one 3-D cell or area.
i32 OdsAddressText(OdsWrite* w, const TokenArray* tokens, i32 allowArea, StrBuf* out);

// Header and footer texts of a sheet (write_headers.cpp).  Held: 1 when
// every code of the text has a form in a master page (sections, page
// number without offset, page count, sheet, file and folder names, date,
// time, the ampersand).
i32 OdsHeaderFooterHeld(const char16_t* code);
// The element (style:header or style:footer) with the text's regions;
// empty when the text has none.
void OdsWriteHeaderFooter(ZipWriter* z, const char* element, const char16_t* code);
