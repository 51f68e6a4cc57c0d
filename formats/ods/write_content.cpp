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
    RowProps r = p != nullptr ? *p : RowProps{};
    if (p == nullptr) {
        r.customHeight = g->defaultRowCustomHeight;
        r.hidden = g->rowsHiddenByDefault;
    }
    if (r.height == 0) r.height = g->defaultRowHeight;
    return r;
}

void AddRowStyle(OdsWrite* w, const RowProps& p) {
    for (i32 i = 0; i < w->rowStyles.count; ++i)
        if (EqualRowProps(&w->rowStyles.data[i], &p)) return;
    GrowArrayAppend(&w->rowStyles, p);
}

void AddColumnStyle(OdsWrite* w, const ColumnProps& p) {
    for (i32 i = 0; i < w->columnStyles.count; ++i)
        if (w->columnStyles.data[i].width == p.width && w->columnStyles.data[i].flags == p.flags) return;
    GrowArrayAppend(&w->columnStyles, p);
}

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
    GrowArrayAppend(&w->columnStyles, first);
    for (i32 s = 0; s < book->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->rows.count; ++i) AddRowStyle(w, ResolvedRow(g, &g->rows.data[i]->props));
        AddRowStyle(w, ResolvedRow(g, nullptr));
        ColumnProps d{};
        d.width = DefaultWidthOf(w, g);
        AddColumnStyle(w, d);
        for (i32 i = 0; i < g->columnRuns.count; ++i) {
            ColumnProps p = g->columnRuns.data[i]->props;
            if (p.width == 0 || !(p.flags & ColumnCustomWidth)) p.width = DefaultWidthOf(w, g);
            p.format = 0;
            AddColumnStyle(w, p);
        }
    }
}

void WriteCellStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    const Workbook* book = w->wb;
    for (i32 i = 0; i < book->cellFormats.count; ++i) {
        const CellFormat* f = book->cellFormats.data[i];
        PartWriteAscii(z, "<style:style style:name=\"ce");
        PartWriteInt(z, i + 1);
        PartWriteAscii(z, "\" style:family=\"table-cell\" style:parent-style-name=\"Default\"");
        if (f->numberFormat != 0) {
            PartWriteAscii(z, " style:data-style-name=\"N");
            PartWriteInt(z, i32(f->numberFormat));
            PartWriteAscii(z, "\"");
        }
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
    const i32 digit = w->wb->digitWidth != 0 ? i32(w->wb->digitWidth) : 7;
    for (i32 n = 1; n <= w->columnStyles.count; ++n) {
        const ColumnProps& p = w->columnStyles.data[n - 1];
        i32 px = (p.width * digit + 128) / 256 - 1;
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
        PartWriteAttrNumberUnit(z, "style:row-height", p.height * 0.05, "pt");
        PartWriteAttr(z, "style:use-optimal-row-height", p.customHeight ? "false" : "true");
        PartWriteAscii(z, " fo:break-before=\"auto\"/></style:style>");
    }
}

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
    i32 validations = 0;
    for (i32 s = 0; s < w->wb->sheets.count; ++s) {
        OdsWriteTable(w, s, validations);
        const SheetGrid* g = SheetGridOf(w->wb->sheets.data[s]);
        if (g != nullptr) validations += g->validations.count;
    }
    OdsWriteNamedExpressions(w, 0);
    OdsWriteDatabaseRanges(w);
    PartWriteAscii(z, "</office:spreadsheet></office:body>");
}

} // namespace

i32 OdsCellFormatNeedsProperties(const CellFormat* f) {
    return f->verticalAlign != 2 || IsCellFormatWrapText(f) || (f->fillPattern != 0 && f->patternColour != 64) ||
           f->topStyle != 0 || f->bottomStyle != 0 || f->leftStyle != 0 || f->rightStyle != 0 || f->rotation != 0 ||
           f->horizontalAlign != 0 || f->font != 0;
}

void OdsWriteCellFormatProperties(OdsWrite* w, const CellFormat* f) {
    ZipWriter* z = &w->zip;
    const i32 cell = f->verticalAlign != 2 || IsCellFormatWrapText(f) ||
                     (f->fillPattern != 0 && f->patternColour != 64) || f->topStyle != 0 || f->bottomStyle != 0 ||
                     f->leftStyle != 0 || f->rightStyle != 0 || f->rotation != 0;
    if (cell) {
        PartWriteAscii(z, "<style:table-cell-properties");
        if (f->topStyle == f->bottomStyle && f->topStyle == f->leftStyle && f->topStyle == f->rightStyle &&
            f->topColour == f->bottomColour && f->topColour == f->leftColour && f->topColour == f->rightColour) {
            if (f->topStyle != 0) OdsWriteBorderAttr(w, "border", f->topStyle, f->topColour);
        } else {
            OdsWriteBorderAttr(w, "border-bottom", f->bottomStyle, f->bottomColour);
            OdsWriteBorderAttr(w, "border-left", f->leftStyle, f->leftColour);
            OdsWriteBorderAttr(w, "border-right", f->rightStyle, f->rightColour);
            OdsWriteBorderAttr(w, "border-top", f->topStyle, f->topColour);
        }
        if (f->fillPattern == 1) OdsWriteColourAttr(w, "fo:background-color", f->patternColour);
        if (f->verticalAlign != 2)
            PartWriteAttr(z, "style:vertical-align",
                          f->verticalAlign == 0   ? "top"
                          : f->verticalAlign == 1 ? "middle"
                                                  : "");
        if (IsCellFormatWrapText(f)) PartWriteAttr(z, "fo:wrap-option", "wrap");
        if (f->rotation != 0 && f->rotation <= 180) PartWriteAttrInt(z, "style:rotation-angle", i32(f->rotation));
        PartWriteAscii(z, "/>");
    }
    if (f->horizontalAlign != 0) {
        static const char* const kAligns[] = {"", "start", "center", "end", "", "justify", "", ""};
        PartWriteAscii(z, "<style:paragraph-properties");
        PartWriteAttr(z, "fo:text-align", kAligns[f->horizontalAlign & 7]);
        PartWriteAscii(z, "/>");
    }
    if (f->font != 0) OdsWriteTextProperties(w, i32(f->font));
}

void OdsWriteContent(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    CollectStyles(w);
    ZipBeginXmlPart(z, u"content.xml", 8);
    PartWriteAscii(z, "<office:document-content");
    for (const auto& ns : kContentNamespaces) PartWriteAttr(z, ns[0], ns[1]);
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, "><office:scripts/>");
    OdsWriteFontFaces(w);
    PartWriteAscii(z, "<office:automatic-styles>");
    WriteCellStyles(w);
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

void OdsAppendSheetName(StrBuf* out, const char16_t* name) {
    if (!NameNeedsQuotes(name)) {
        StrBufAppend(out, name);
        return;
    }
    StrBufAppendChar(out, u'\'');
    AppendWithinQuotes(out, name);
    StrBufAppendChar(out, u'\'');
}

const char16_t* OdsFormulaText(OdsWrite* w, const TokenArray* tokens, i32 row, i32 col) {
    return FormulaToText(
        tokens, {.book = w->book,
                 .baseRow = row,
                 .baseCol = col,
                 .r1c1Row = row,
                 .r1c1Col = col,
                 .flags = FormulaTextA1 | FormulaTextKeepXlfn | FormulaTextOpenDocument | FormulaTextNoEquals});
}

void OdsWriteParagraphs(OdsWrite* w, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return;
    ZipWriter* z = &w->zip;
    const char16_t* p = text;
    while (*p != 0) {
        PartWriteAscii(z, "<text:p>");
        while (*p != 0 && *p != u'\r' && *p != u'\n') PartWriteEscapedChar(z, *p++);
        PartWriteAscii(z, "</text:p>");
        if (*p == u'\r' && p[1] == u'\n')
            p += 2;
        else if (*p != 0)
            ++p;
    }
}

void OdsWriteValidations(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    i32 number = 0;
    for (i32 s = 0; s < w->wb->sheets.count; ++s) {
        const Sheet* sheet = w->wb->sheets.data[s];
        const SheetGrid* g = SheetGridOf(sheet);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->validations.count; ++i) {
            const DataValidation* v = g->validations.data[i];
            const ValidationRule* r = &v->rule;
            if (number++ == 0) PartWriteAscii(z, "<table:content-validations>");
            PartWriteAscii(z, "<table:content-validation table:name=\"val");
            PartWriteInt(z, number);
            PartWriteAscii(z, "\"");
            const Area* first = v->areas.count > 0 ? v->areas.data[0] : nullptr;
            StrBuf condition = {};
            const i32 row = first != nullptr ? first->firstRow : 0, col = first != nullptr ? first->firstColumn : 0;
            switch (r->type) {
                case ValidateList:
                    StrBufAppend(&condition, u"of:cell-content-is-in-list(");
                    if (r->explicitList && r->formula1.tokenBytes >= 3) {
                        // The items of an explicit list as quoted strings.
                        const u8* d = r->formula1.bytes.data;
                        i32 n = i32(d[1] | (d[2] << 8));
                        if (3 + 2 * n > r->formula1.tokenBytes) n = 0;
                        StrBufAppendChar(&condition, u'"');
                        for (i32 k = 0; k < n; ++k) {
                            char16_t c = char16_t(d[3 + 2 * k] | (d[4 + 2 * k] << 8));
                            if (c == 0)
                                StrBufAppend(&condition, u"\";\"");
                            else if (c == u'"')
                                StrBufAppend(&condition, u"\"\"");
                            else
                                StrBufAppendChar(&condition, c);
                        }
                        StrBufAppendChar(&condition, u'"');
                    } else {
                        StrBufAppend(&condition, OdsFormulaText(w, &r->formula1, row, col));
                    }
                    StrBufAppendChar(&condition, u')');
                    break;
                case ValidateWhole:
                case ValidateDecimal:
                case ValidateTextLength:
                    // Bounds that are plain numbers keep their kind.
                    if (r->op == ValidateBetween && r->formula1.tokenBytes == 9 && r->formula2.tokenBytes == 9 &&
                        r->formula1.bytes.data[0] == tNum && r->formula2.bytes.data[0] == tNum) {
                        StrBufAppend(&condition,
                                     r->type == ValidateTextLength ? u"oooc:cell-content-text-length-is-between("
                                     : r->type == ValidateWhole
                                         ? u"oooc:cell-content-is-whole-number() and cell-content-is-between("
                                         : u"oooc:cell-content-is-decimal-number() and cell-content-is-between(");
                        StrBufAppend(&condition, OdsFormulaText(w, &r->formula1, row, col));
                        StrBufAppendChar(&condition, u',');
                        StrBufAppend(&condition, OdsFormulaText(w, &r->formula2, row, col));
                        StrBufAppendChar(&condition, u')');
                    }
                    break;
                default: break;
            }
            if (condition.count > 0) {
                PartWriteAttrText(z, "table:condition", StrBufCStr(&condition));
                StrBuf base = {};
                OdsAppendSheetName(&base, sheet->name);
                StrBufAppendChar(&base, u'.');
                StrBufAppend(&base, FormatA1CellRef(row, col, 0, 0));
                PartWriteAttrText(z, "table:base-cell-address", StrBufCStr(&base));
                StrBufClear(&base, 1);
            }
            StrBufClear(&condition, 1);
            PartWriteAttr(z, "table:allow-empty-cell", r->ignoreBlank ? "true" : "false");
            auto has = [](const char16_t* t) { return t != nullptr && t[0] != 0; };
            const i32 help = has(r->inputTitle) || has(r->inputMessage) || r->showInputMessage;
            const i32 error = has(r->errorTitle) || has(r->errorMessage) || r->showErrorAlert;
            if (!help && !error) {
                PartWriteAscii(z, "/>");
                continue;
            }
            PartWriteAscii(z, ">");
            if (help) {
                PartWriteAscii(z, "<table:help-message");
                if (has(r->inputTitle)) PartWriteAttrText(z, "table:title", r->inputTitle);
                PartWriteAttr(z, "table:display", r->showInputMessage ? "true" : "false");
                if (has(r->inputMessage)) {
                    PartWriteAscii(z, ">");
                    OdsWriteParagraphs(w, r->inputMessage);
                    PartWriteAscii(z, "</table:help-message>");
                } else {
                    PartWriteAscii(z, "/>");
                }
            }
            if (error) {
                PartWriteAscii(z, "<table:error-message");
                if (has(r->errorTitle)) PartWriteAttrText(z, "table:title", r->errorTitle);
                PartWriteAttr(z, "table:display", r->showErrorAlert ? "true" : "false");
                PartWriteAttr(z, "table:message-type",
                              r->alertStyle == 0   ? "stop"
                              : r->alertStyle == 1 ? "warning"
                              : r->alertStyle == 2 ? "information"
                                                   : "");
                if (has(r->errorMessage)) {
                    PartWriteAscii(z, ">");
                    OdsWriteParagraphs(w, r->errorMessage);
                    PartWriteAscii(z, "</table:error-message>");
                } else {
                    PartWriteAscii(z, "/>");
                }
            }
            PartWriteAscii(z, "</table:content-validation>");
        }
    }
    if (number > 0) PartWriteAscii(z, "</table:content-validations>");
}

void OdsWriteNamedExpressions(OdsWrite* w, i32 scope) {
    ZipWriter* z = &w->zip;
    const DefinedNameArray* names = &w->wb->names;
    if (names->count == 0) return;
    PartWriteAscii(z, "<table:named-expressions>");
    StrBuf nameBuffer = {};
    for (i32 i = 0; i < names->count; ++i) {
        const DefinedName* n = names->data[i];
        if (n->scope != scope || n->name == nullptr || n->formula.tokenBytes == 0) continue;
        // Hidden names (newer functions, filter databases) and macro names
        // are the program's own.
        if (IsDefinedNameHidden(n) || IsMacroFunctionName(n) || IsMacroProcedureName(n)) continue;
        const u8 first = TokenBaseId(n->formula.bytes.data[0]);
        const i32 single =
            (n->formula.tokenBytes == 9 && first == tRef3d) || (n->formula.tokenBytes == 15 && first == tArea3d);
        const char16_t* text = OdsFormulaText(w, &n->formula, 0, 0);
        PartWriteAscii(z, single ? "<table:named-range" : "<table:named-expression");
        PartWriteAttrText(z, "table:name", BuiltinNameText(n->name, &nameBuffer, 0));
        if (single) {
            // [$Sheet1.$A$1:.$B$5] without its brackets.
            StrBuf address = {};
            for (const char16_t* p = text; *p != 0; ++p)
                if (*p != u'[' && *p != u']') StrBufAppendChar(&address, *p);
            PartWriteAttrText(z, "table:cell-range-address", StrBufCStr(&address));
            StrBufClear(&address, 1);
        } else {
            StrBuf expression = {};
            StrBufAppend(&expression, u"of:=");
            StrBufAppend(&expression, text);
            PartWriteAttrText(z, "table:expression", StrBufCStr(&expression));
            StrBufClear(&expression, 1);
        }
        PartWriteAscii(z, " table:base-cell-address=\"$");
        const Sheet* base = w->wb->sheets.count > 0 ? w->wb->sheets.data[scope > 0 ? scope - 1 : 0] : nullptr;
        StrBuf sheetName = {};
        if (base != nullptr) OdsAppendSheetName(&sheetName, base->name);
        PartWriteAttrEscapedValue(z, StrBufCStr(&sheetName));
        StrBufClear(&sheetName, 1);
        PartWriteAscii(z, ".$A$1\"/>");
    }
    StrBufClear(&nameBuffer, 1);
    PartWriteAscii(z, "</table:named-expressions>");
}

void OdsWriteDatabaseRanges(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    const DefinedNameArray* names = &w->wb->names;
    i32 count = 0;
    for (i32 i = 0; i < names->count; ++i) {
        const DefinedName* n = names->data[i];
        if (n->scope <= 0 || n->name == nullptr || n->name[0] != BuiltinFilterDatabase + 1 || n->name[1] != 0 ||
            n->formula.tokenBytes != 15 || TokenBaseId(n->formula.bytes.data[0]) != tArea3d)
            continue;
        const SheetGrid* g = SheetGridOf(SheetAt(w->book, n->scope - 1));
        if (g == nullptr || !IsAutoFilterMode(g)) continue;
        const ByteBuf* b = &n->formula.bytes;
        const Sheet* sheet = w->wb->sheets.data[n->scope - 1];
        StrBuf target = {};
        Area a{TokGetRow(b, 3), TokGetRow(b, 7), TokGetCol(b, 11), TokGetCol(b, 13)};
        OdsAppendSheetName(&target, sheet->name);
        StrBufAppendChar(&target, u'.');
        StrBufAppend(&target, FormatA1CellRef(a.firstRow, a.firstColumn, 0, 0));
        StrBufAppendChar(&target, u':');
        OdsAppendSheetName(&target, sheet->name);
        StrBufAppendChar(&target, u'.');
        StrBufAppend(&target, FormatA1CellRef(a.lastRow, a.lastColumn, 0, 0));
        if (count++ == 0) PartWriteAscii(z, "<table:database-ranges>");
        PartWriteAscii(z, "<table:database-range");
        PartWriteAttrText(z, "table:target-range-address", StrBufCStr(&target));
        PartWriteAscii(z, " table:name=\"Gridmoor_BuiltIn__FilterDatabase_");
        PartWriteInt(z, n->scope);
        PartWriteAscii(z, "\" table:display-filter-buttons=\"true\"/>");
        StrBufClear(&target, 1);
    }
    if (count > 0) PartWriteAscii(z, "</table:database-ranges>");
}
