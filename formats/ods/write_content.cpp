// content.xml of an OpenDocument package: the namespaces, the font faces,
// the automatic styles (one cell style per cell format, the distinct
// column and row properties, one table style per sheet) and the body: the
// calculation settings, the validations of all sheets, one table per sheet,
// the workbook's named ranges and the database ranges of AutoFilters.
#include "formats/ods/odswrite.h"

#include "formula/formulatext.h"
#include "formula/lexer_builtinnames.h"
#include "model/reftext.h"
#include "model/sheetlists.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// clang-format off
constexpr const char* kContentNamespaces[][2] = {
    {"xmlns:calcext", "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"},
    {"xmlns:chart", "urn:oasis:names:tc:opendocument:xmlns:chart:1.0"},
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    {"xmlns:dom", "http://www.w3.org/2001/xml-events"},
    {"xmlns:dr3d", "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0"},
    {"xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"xmlns:field", "urn:openoffice:names:experimental:ooo-ms-interop:xmlns:field:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xmlns:form", "urn:oasis:names:tc:opendocument:xmlns:form:1.0"},
    {"xmlns:grddl", "http://www.w3.org/2003/g/data-view#"},
    {"xmlns:math", "http://www.w3.org/1998/Math/MathML"},
    {"xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"xmlns:number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {"xmlns:of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2"},
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:ooo", "http://openoffice.org/2004/office"},
    {"xmlns:oooc", "http://openoffice.org/2004/calc"},
    {"xmlns:ooow", "http://openoffice.org/2004/writer"},
    {"xmlns:presentation", "urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"},
    {"xmlns:rpt", "http://openoffice.org/2005/report"},
    {"xmlns:script", "urn:oasis:names:tc:opendocument:xmlns:script:1.0"},
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"xmlns:tableooo", "http://openoffice.org/2009/table"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"xmlns:xforms", "http://www.w3.org/2002/xforms"},
    {"xmlns:xhtml", "http://www.w3.org/1999/xhtml"},
    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
    {"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"},
    {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
};
// clang-format on

// The row properties as written: a record's height of 0 is the grid's
// default height.
RowProps ResolvedRow(const SheetGrid* g, const RowProps* p) {
    // A null p stands for the rows that have no record: they take the custom height and hidden
    // flags from the grid. The work is done on a copy, so the record keeps its height of 0.
    RowProps r = p != nullptr ? *p : RowProps{};
    if (p == nullptr) {
        r.customHeight = g->defaultRowCustomHeight;
        r.hidden = g->rowsHiddenByDefault;
    }
    if (r.height == 0) r.height = g->defaultRowHeight;
    return r;
}

// The position in the list, counted from 1, becomes the number in the style name "ro<n>". Rows
// that are equal after ResolvedRow share a style, so the properties must be resolved before they
// come here.
void AddRowStyle(OdsWrite* w, const RowProps& p) {
    for (i32 i = 0; i < w->rowStyles.count; ++i)
        if (EqualRowProps(&w->rowStyles.data[i], &p)) return;
    GrowArrayAppend(&w->rowStyles, p);
}

// Width and flags alone tell column styles apart; a different format does not make a new one.
void AddColumnStyle(OdsWrite* w, const ColumnProps& p) {
    for (i32 i = 0; i < w->columnStyles.count; ++i)
        if (w->columnStyles.data[i].width == p.width && w->columnStyles.data[i].flags == p.flags) return;
    GrowArrayAppend(&w->columnStyles, p);
}

// The sheet's own default comes first, then the workbook's. When the chosen one is not positive,
// the width is 2048 + 182 = 2230, in 1/256 of a digit's width, as WriteColumnStyles reads it.
i32 DefaultWidthOf(const OdsWrite* w, const SheetGrid* g) {
    i32 width = HasOwnDefaultColumnWidth(g) ? g->ownDefaultColumnWidth : w->wb->defaultColumnWidth;
    return width > 0 ? width : 8 * 256 + 5 * 256 / 7;
}

// The style lists of all grid sheets: distinct row properties, then
// distinct column widths and flags, co1 the default width.
void CollectStyles(OdsWrite* w) {
    const Workbook* book = w->wb;
    ColumnProps first{};
    first.width = w->wb->defaultColumnWidth > 0 ? w->wb->defaultColumnWidth : 8 * 256 + 5 * 256 / 7;
    // Appended without a search, so the list must still be empty for this entry to become co1.
    GrowArrayAppend(&w->columnStyles, first);
    for (i32 s = 0; s < book->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->rows.count; ++i) AddRowStyle(w, ResolvedRow(g, &g->rows.data[i]->props));
        // The style for rows without a record is added for each grid sheet, even if every row in
        // use has its own.
        AddRowStyle(w, ResolvedRow(g, nullptr));
        ColumnProps d{};
        d.width = DefaultWidthOf(w, g);
        AddColumnStyle(w, d);
        for (i32 i = 0; i < g->columnRuns.count; ++i) {
            ColumnProps p = g->columnRuns.data[i]->props;
            // A stored width counts only with the ColumnCustomWidth flag; otherwise the sheet's
            // default replaces it. The flags stay as they are, so such a run can still need a
            // style apart from the default one. A search in this list has to resolve the width in
            // the same way to find its entry.
            if (p.width == 0 || !(p.flags & ColumnCustomWidth)) p.width = DefaultWidthOf(w, g);
            p.format = 0;
            AddColumnStyle(w, p);
        }
    }
}

// Equal formats are not merged: format i is always ce<i + 1>, so a cell's style name follows from
// its format index without a search.
void WriteCellStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    const Workbook* book = w->wb;
    for (i32 i = 0; i < book->cellFormats.count; ++i) {
        const CellFormat* f = book->cellFormats.data[i];
        OdsBeginCellStyle(w, "ce", i + 1, f);
        // OdsBeginCellStyle leaves the start tag open, so the element can be closed at once here.
        // Leaving the style out instead would take away a name that cells may refer to.
        if (!OdsCellFormatNeedsProperties(f)) {
            PartWriteAscii(z, "/>");
            continue;
        }
        PartWriteAscii(z, ">");
        OdsWriteCellFormatProperties(w, f);
        PartWriteAscii(z, "</style:style>");
    }
}

void WriteColumnStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    // An unset digit width counts as 7 pixels.
    const i32 digit = w->wb->digitWidth != 0 ? i32(w->wb->digitWidth) : 7;
    for (i32 n = 1; n <= w->columnStyles.count; ++n) {
        const ColumnProps& p = w->columnStyles.data[n - 1];
        // Turns 1/256 of a digit into pixels, rounded to the nearest, less one. For 2230 and a
        // digit of 7 that is (15610 + 128) / 256 - 1 = 60 pixels, or 1.5875 cm at 96 dpi.
        i32 px = (p.width * digit + 128) / 256 - 1;
        // A width of 0 comes out as -1 above.
        if (px < 0) px = 0;
        PartWriteAscii(z, "<style:style style:name=\"co");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\" style:family=\"table-column\"><style:table-column-properties fo:break-before=\"auto\"");
        PartWriteAttrNumberUnit(z, "style:column-width", px * 2.54 / (ScreenDpiX > 0 ? ScreenDpiX : 96), "cm");
        if (p.flags & ColumnBestFit) PartWriteAttr(z, "style:use-optimal-column-width", "true");
        PartWriteAscii(z, "/></style:style>");
    }
}

void WriteRowStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    for (i32 n = 1; n <= w->rowStyles.count; ++n) {
        const RowProps& p = w->rowStyles.data[n - 1];
        PartWriteAscii(z, "<style:style style:name=\"ro");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\" style:family=\"table-row\"><style:table-row-properties");
        // Heights are in twentieths of a point, so 300 is written as 15pt.
        PartWriteAttrNumberUnit(z, "style:row-height", p.height * 0.05, "pt");
        // The attribute is the reverse of customHeight: a height set by hand must say false, or a
        // reader may fit the row to its content again.
        PartWriteAttr(z, "style:use-optimal-row-height", p.customHeight ? "false" : "true");
        PartWriteAscii(z, " fo:break-before=\"auto\"/></style:style>");
    }
}

// Every sheet gets a style, with or without a grid, so n is the sheet's position counted from 1.
// The same number names its master page. A sheet that is not visible is marked by table:display
// and not left out.
void WriteTableStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    for (i32 n = 1; n <= w->wb->sheets.count; ++n) {
        PartWriteAscii(z, "<style:style style:name=\"ta");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\" style:family=\"table\" style:master-page-name=\"mp");
        PartWriteInt(z, n);
        PartWriteAscii(z, "\"><style:table-properties");
        PartWriteAttr(z, "table:display", IsSheetVisible(w->wb->sheets.data[n - 1]) ? "true" : "false");
        PartWriteAscii(z, " style:writing-mode=\"lr-tb\"/></style:style>");
    }
}

void WriteBody(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<office:body><office:spreadsheet><table:calculation-settings table:case-sensitive=\"false\" "
                      "table:search-criteria-must-apply-to-whole-cell=\"true\" table:use-wildcards=\"false\" "
                      "table:use-regular-expressions=\"false\" table:automatic-find-labels=\"false\"/>");
    OdsWriteValidations(w);
    // Counts the validations of the sheets already written, since all sheets share one list.
    // Sheets with 2, 0 and 3 validations are passed 0, 2 and 2, so the count may grow only after
    // the sheet's own table.
    i32 validations = 0;
    for (i32 s = 0; s < w->wb->sheets.count; ++s) {
        OdsWriteTable(w, s, validations);
        const SheetGrid* g = SheetGridOf(w->wb->sheets.data[s]);
        if (g != nullptr) validations += g->validations.count;
    }
    // OpenDocument wants the named expressions after the tables and the database ranges after
    // those.
    OdsWriteNamedExpressions(w, 0);
    OdsWriteDatabaseRanges(w);
    PartWriteAscii(z, "</office:spreadsheet></office:body>");
}

} // namespace

// The row and column styles are collected here before the part is begun, but the conditional ones
// are not: OdsCollectCondStyles must have run earlier, or the cf styles would be missing.
void OdsWriteContent(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    CollectStyles(w);
    ZipBeginXmlPart(z, u"content.xml", 8);
    PartWriteAscii(z, "<office:document-content");
    // All prefixes are declared on the root element. Markup with a further prefix needs an entry
    // in kContentNamespaces first, as XML does not allow an undeclared one.
    for (const auto& ns : kContentNamespaces) PartWriteAttr(z, ns[0], ns[1]);
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, "><office:scripts/>");
    // The format fixes the order of the root's children: scripts, font faces, automatic styles,
    // body.
    OdsWriteFontFaces(w);
    PartWriteAscii(z, "<office:automatic-styles>");
    WriteCellStyles(w);
    // The cf styles share the table-cell family with the ce styles above, and both count from 1,
    // so only the letters keep the names apart.
    OdsWriteCondCellStyles(w);
    WriteColumnStyles(w);
    WriteRowStyles(w);
    WriteTableStyles(w);
    OdsWriteObjectStyles(w);
    PartWriteAscii(z, "</office:automatic-styles>");
    WriteBody(w);
    PartWriteAscii(z, "</office:document-content>");
    ZipEndPart(z);
}
