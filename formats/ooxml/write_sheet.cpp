// A worksheet or macro sheet part "xl/worksheets/sheetN.xml" or
// "xl/macrosheets/sheetN.xml", written in one pass in the element order
// SpreadsheetML requires: properties, dimension, views, format defaults,
// columns, cell data, protection, merged cells, print options, margins,
// page setup, header and footer.  And the sheet's relationships part.
//
// The cell data is the hot path of a save: rows are visited once in
// ascending order, the cells consumed by one cursor through the sorted cell
// list, and references and numbers formatted into small stack buffers that
// go straight into the part buffer.
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxdrawing.h"

#include <charconv>
#include <cstring>

#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/sheetprotection.h"
#include "formula/formulatext.h"
#include "foundation/numbertext.h"
#include "model/areatext.h"
#include "model/drawingobject.h"
#include "platform/wcrt.h"

namespace {

// The options for the text of an f element. FilterDatabaseRef passes its own smaller set, so a
// change here does not reach the filter range.
constexpr u32 CellFormulaFlags = FormulaTextA1 | FormulaTextKeepXlfn | FormulaTextBookNumbers | FormulaTextXlnm |
                                 FormulaTextNoEquals | FormulaTextExactNumbers;

// Indexed by a cell's error code, so the order is part of the meaning. WriteCell tests a code
// against 8 before it looks here; the two sizes have to change together.
const char* const ErrorLiterals[8] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                      "#NAME?", "#NUM!",   "#N/A",    "#GETTING_DATA"};

// "AB12" of a zero-based cell into buf; returns the length.
i32 FormatA1(char* buf, i32 row, i32 col) {
    char letters[4];
    i32 n = 0;
    // The letters come out last first, in a base 26 that has no zero digit, hence the c - 1.
    // Column 27 starts with c = 28: 27 % 26 = 1 gives "B", then c = 1 gives "A", and the loop
    // below turns them round to "AB".
    for (i32 c = col + 1; c > 0; c = (c - 1) / 26) letters[n++] = char('A' + (c - 1) % 26);
    i32 len = 0;
    while (n > 0) buf[len++] = letters[--n];
    // to_chars puts no terminating zero, so one is written behind the digits. The buffer needs
    // room for the letters, 12 characters of row number and that zero.
    std::to_chars_result r = std::to_chars(buf + len, buf + len + 12, row + 1);
    *r.ptr = 0;
    // The length leaves out the terminating zero, so a caller can go on writing over it, as
    // WriteAreaAttr does with its colon.
    return i32(r.ptr - buf);
}

void WriteA1Attr(ZipWriter* w, const char* name, i32 row, i32 col) {
    char buf[24];
    FormatA1(buf, row, col);
    PartWriteAttr(w, name, buf);
}

// An area of one cell is written as a single reference, "B2", and a larger one as "B2:D9". Both
// corners are inclusive and zero-based in the Area.
void WriteAreaAttr(ZipWriter* w, const char* name, const Area* a) {
    char buf[48];
    i32 n = FormatA1(buf, a->firstRow, a->firstColumn);
    if (a->firstRow != a->lastRow || a->firstColumn != a->lastColumn) {
        buf[n++] = ':';
        FormatA1(buf + n, a->lastRow, a->lastColumn);
    }
    PartWriteAttr(w, name, buf);
}

// Puts no terminating zero behind the text: callers keep the returned end and append by length.
// The room in the buffer is the caller's to ensure.
char* AppendText(char* p, const char* text) {
    while (*text != 0) *p++ = *text++;
    return p;
}

// A comment whose cell lies on the sheet.
i32 IsCommentOnSheet(const DrawingObject* o) {
    // MaxRow and MaxColumn are themselves valid positions. CommentRows and SheetDataArea both use
    // this test, so the rows written for comments and the dimension stated for them agree.
    return o != nullptr && o->objectType == ObjComment && o->noteRow >= 0 && o->noteRow <= MaxRow &&
           o->noteColumn >= 0 && o->noteColumn <= MaxColumn;
}

// Built once per sheet on the stack of XlsxWriteSheet. Its pointers are borrowed from the save
// state and the workbook, and nothing is freed through them. Only lastFormat and lastStyle change
// while the cells are written.
struct SheetContext {
    XlsxSaveState* s;
    // Null when the save holds no list for this sheet; a text cell's index is then searched for in
    // the shared table.
    const IntArray* stringIndexes; // table index of each text cell, by position
    // The pair starts as 0 and 0, which is already a true entry: format 0 is always among the used
    // formats and, being the lowest, has style index 0.
    u32 lastFormat;                // the style index of the last format asked for
    i32 lastStyle;
    ZipWriter* w;
    i32 book;
    const Workbook* wb;
    Sheet* sheet;
    SheetGrid* g;
    i32 sheetIndex;
};

// Only the root element of a macro sheet carries the xm prefix; its children stay in the default
// namespace. The end tag in XlsxWriteSheet has to make the same choice. The x14ac prefix is
// declared and marked ignorable because the format defaults and each row carry x14ac:dyDescent,
// which a reader that does not know it may then skip.
void WriteRootStart(ZipWriter* w, const Sheet* sheet) {
    i32 macro = sheet->type == SheetMacro;
    PartWriteAscii(w, macro ? "<xm:macrosheet" : "<worksheet");
    PartWriteAttr(w, "xmlns", NsSpreadsheetMain);
    if (macro) PartWriteAttr(w, "xmlns:xm", NsXm2006Main);
    PartWriteAttr(w, "xmlns:r", NsDocRelationships);
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    PartWriteAttr(w, "mc:Ignorable", "x14ac");
    PartWriteAttr(w, "xmlns:x14ac", NsX14ac);
    PartWriteAscii(w, ">");
}

// Nothing is written when there is nothing to state, and the element closes itself when it has
// attributes alone. The tab colour comes before the page setup properties because the schema fixes
// the order of the children.
void WriteSheetPr(ZipWriter* w, const Sheet* sheet, const SheetGrid* g) {
    i32 filtered = IsFilterApplied(g);
    i32 codeName = sheet->codeName != nullptr && sheet->codeName[0] != 0;
    // Index 0 counts as no tab colour, and an index past the palette is left out too.
    i32 tab = sheet->tabColour != 0 && sheet->tabColour < PaletteSize;
    // Other programs fit to pages only when the sheet's properties say so.
    i32 fit = sheet->pageSetup.fitToPages != 0;
    if (!filtered && !codeName && !tab && !fit) return;
    PartWriteAscii(w, "<sheetPr");
    if (codeName) PartWriteAttrText(w, "codeName", sheet->codeName);
    if (filtered) PartWriteAttr(w, "filterMode", "1");
    if (!tab && !fit) {
        PartWriteAscii(w, "/>");
        return;
    }
    PartWriteAscii(w, ">");
    if (tab) {
        PartWriteAscii(w, "<tabColor");
        XlsxWriteColourAttr(w, sheet->tabColour);
        PartWriteAscii(w, "/>");
    }
    if (fit) PartWriteAscii(w, "<pageSetUpPr fitToPage=\"1\"/>");
    PartWriteAscii(w, "</sheetPr>");
}

void WriteDimension(ZipWriter* w, const Area* data) {
    PartWriteAscii(w, "<dimension");
    WriteAreaAttr(w, "ref", data);
    PartWriteAscii(w, "/>");
}

// With a null sqref the selection is the active cell alone. With a null pane the attribute is left
// out, which the format reads as the top left pane.
void WriteSelection(ZipWriter* w, const char* pane, i32 row, i32 col, const Area* sqref) {
    PartWriteAscii(w, "<selection");
    if (pane != nullptr) PartWriteAttr(w, "pane", pane);
    WriteA1Attr(w, "activeCell", row, col);
    if (sqref != nullptr)
        WriteAreaAttr(w, "sqref", sqref);
    else
        WriteA1Attr(w, "sqref", row, col);
    PartWriteAscii(w, "/>");
}

// The grid holds one real selection, which goes to the pane that is active. The other panes of a
// split get a one-cell selection at their own origin.
void WriteActiveSelection(ZipWriter* w, const char* pane, const SheetGrid* g) {
    WriteSelection(w, pane, g->activeCell.row, g->activeCell.column, &g->selection);
}

// In the frozen state the splits are counts of columns and rows, not distances; a count of 0 means
// no split in that direction and is left out. Row and column name the first visible cell of the
// scrolling pane.
void WritePane(ZipWriter* w, i32 xSplit, i32 ySplit, i32 row, i32 col, const char* activePane) {
    PartWriteAscii(w, "<pane");
    if (xSplit > 0) PartWriteAttrInt(w, "xSplit", xSplit);
    if (ySplit > 0) PartWriteAttrInt(w, "ySplit", ySplit);
    WriteA1Attr(w, "topLeftCell", row, col);
    PartWriteAttr(w, "activePane", activePane);
    PartWriteAttr(w, "state", "frozen");
    PartWriteAscii(w, "/>");
}

void WriteSheetView(ZipWriter* w, const Workbook* book, const Sheet* sheet, const SheetGrid* g, i32 sheetIndex) {
    // Only frozen panes are kept; an unfrozen split is written as no split.
    i32 frozen = (g->options & GridFrozenPanes) != 0;
    // paneOrigins[0] is the first cell of the frozen part and paneOrigins[1] the first cell past
    // it. A frozen part may begin below row 1: with origins at rows 2 and 5 the split is 5 - 2 = 3
    // rows, not 5. Without frozen panes all four values are 0, which selects the last branch
    // below.
    i32 FT = frozen ? g->paneOrigins[0].row : 0, FL = frozen ? g->paneOrigins[0].column : 0;
    i32 R = frozen ? g->paneOrigins[1].row : 0, C = frozen ? g->paneOrigins[1].column : 0;
    i32 ST = g->visibleArea.firstRow, SL = g->visibleArea.firstColumn;
    PartWriteAscii(w, "<sheetViews><sheetView");
    // Each option is stated only where it differs from what the format takes without the
    // attribute: formulas hidden, and gridlines, headers and zeros shown.
    if (g->options & GridShowFormulas) PartWriteAttr(w, "showFormulas", "1");
    if (!(g->options & GridShowGridlines)) PartWriteAttr(w, "showGridLines", "0");
    if (!(g->options & GridShowHeaders)) PartWriteAttr(w, "showRowColHeaders", "0");
    if (!(g->options & GridShowZeros)) PartWriteAttr(w, "showZeros", "0");
    if (book->activeSheet == sheetIndex) PartWriteAttr(w, "tabSelected", "1");
    if (sheet->zoom != 100 && sheet->zoom > 0) {
        PartWriteAttrInt(w, "zoomScale", sheet->zoom);
        PartWriteAttrInt(w, "zoomScaleNormal", sheet->zoom);
    }
    // Frozen in both directions there are four panes, and the bottom right one is active and
    // scrolls. The start tag is closed in each branch, since topLeftCell differs between them and
    // attributes must precede the pane element.
    if (R != 0 && C != 0) {
        WriteA1Attr(w, "topLeftCell", FT, FL);
        PartWriteAttr(w, "workbookViewId", "0");
        PartWriteAscii(w, ">");
        WritePane(w, C - FL, R - FT, ST, SL, "bottomRight");
        // The top left pane's selection is stated only when the frozen part does not begin at A1.
        if (FT != 0 || FL != 0) WriteSelection(w, nullptr, FT, FL, nullptr);
        WriteSelection(w, "topRight", FT, C, nullptr);
        WriteSelection(w, "bottomLeft", R, FL, nullptr);
        WriteActiveSelection(w, "bottomRight", g);
    } else if (R != 0) {
        WriteA1Attr(w, "topLeftCell", FT, SL);
        PartWriteAttr(w, "workbookViewId", "0");
        PartWriteAscii(w, ">");
        WritePane(w, 0, R - FT, ST, FL, "bottomLeft");
        WriteSelection(w, nullptr, FT, SL, nullptr);
        WriteActiveSelection(w, "bottomLeft", g);
    } else if (C != 0) {
        WriteA1Attr(w, "topLeftCell", ST, FL);
        PartWriteAttr(w, "workbookViewId", "0");
        PartWriteAscii(w, ">");
        WritePane(w, C - FL, 0, FT, SL, "topRight");
        WriteSelection(w, nullptr, ST, FL, nullptr);
        WriteActiveSelection(w, "topRight", g);
    } else {
        if (ST != 0 || SL != 0) WriteA1Attr(w, "topLeftCell", ST, SL);
        PartWriteAttr(w, "workbookViewId", "0");
        const Area* sel = &g->selection;
        // With A1 active and one cell selected no selection element is written. The view then
        // closes itself, so this way out also ends sheetViews and must skip the shared end tags
        // below.
        i32 plain = g->activeCell.row == 0 && g->activeCell.column == 0 && sel->firstRow == sel->lastRow &&
                    sel->firstColumn == sel->lastColumn;
        if (plain) {
            PartWriteAscii(w, "/></sheetViews>");
            return;
        }
        PartWriteAscii(w, ">");
        WriteActiveSelection(w, nullptr, g);
    }
    PartWriteAscii(w, "</sheetView></sheetViews>");
}

void WriteSheetFormatPr(ZipWriter* w, const SheetGrid* g) {
    PartWriteAscii(w, "<sheetFormatPr");
    // Widths are kept in 1/256 of a character and heights in twentieths of a point: a stored width
    // of 2560 is written as 10, a stored height of 300 as 15.
    if (HasOwnDefaultColumnWidth(g)) PartWriteAttrNumber(w, "defaultColWidth", g->ownDefaultColumnWidth / 256.0);
    PartWriteAttrNumber(w, "defaultRowHeight", g->defaultRowHeight * 0.05);
    if (g->defaultRowCustomHeight) PartWriteAttr(w, "customHeight", "1");
    if (g->rowsHiddenByDefault) PartWriteAttr(w, "zeroHeight", "1");
    // The deepest levels must be known before any column or row is written, so they take a
    // separate pass over the row records and column runs.
    u32 rowLevels = 0, columnLevels = 0;
    SheetOutlineLevels(g, &rowLevels, &columnLevels);
    if (rowLevels != 0) PartWriteAttrInt(w, "outlineLevelRow", i32(rowLevels));
    if (columnLevels != 0) PartWriteAttrInt(w, "outlineLevelCol", i32(columnLevels));
    PartWriteAttr(w, "x14ac:dyDescent", "0.25");
    PartWriteAscii(w, "/>");
}

// An empty cols element is not valid, so a sheet without column runs gets none. Runs are
// zero-based and inclusive: the run 0 to 2 becomes min 1, max 3.
void WriteCols(const SheetContext* c) {
    const SheetGrid* g = c->g;
    if (g->columnRuns.count == 0) return;
    ZipWriter* w = c->w;
    PartWriteAscii(w, "<cols>");
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* r = g->columnRuns.data[i];
        PartWriteAscii(w, "<col");
        PartWriteAttrInt(w, "min", r->first + 1);
        PartWriteAttrInt(w, "max", r->last + 1);
        // Without a known width the reader takes the default.
        const i32 width = ColumnRunFileWidth(c->wb, g, &r->props);
        // A hidden run states its width even when that is 0; a visible run does so only when the
        // width is known.
        if (width > 0 || (r->props.flags & ColumnHidden)) PartWriteAttrNumber(w, "width", width / 256.0);
        // The file holds the position among the used formats, not the workbook's own format index.
        // Format 0 is style 0 and needs no attribute.
        if (r->props.format != 0) PartWriteAttrInt(w, "style", StyleIndexOf(c->s, u32(r->props.format)));
        if (r->props.flags & 1) PartWriteAttr(w, "hidden", "1");
        if (r->props.flags & 4) PartWriteAttr(w, "bestFit", "1");
        if (r->props.flags & 2) PartWriteAttr(w, "customWidth", "1");
        if (const u32 level = ColumnOutlineLevel(r->props.flags); level != 0)
            PartWriteAttrInt(w, "outlineLevel", i32(level));
        if (r->props.flags & ColumnCollapsed) PartWriteAttr(w, "collapsed", "1");
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</cols>");
}

// The array formula that contains the cell, or null.
const ArrayFormula* ArrayOf(const SheetGrid* g, i32 row, i32 col) {
    // A linear search in which the first area that holds the cell wins. WriteFormula calls it for
    // each formula cell, though only on sheets that have array formulas.
    for (i32 i = 0; i < g->arrayFormulas.count; ++i)
        if (AreaContainsCell(&g->arrayFormulas.data[i]->area, row, col)) return g->arrayFormulas.data[i];
    return nullptr;
}

// Expects a cell with a formula; WriteCell tests that first. It must be called between the cell's
// start tag and its value, because the schema puts f before v.
void WriteFormula(const SheetContext* c, const Cell* cell) {
    ZipWriter* w = c->w;
    const ArrayFormula* a = c->g->arrayFormulas.count > 0 ? ArrayOf(c->g, cell->row, cell->column) : nullptr;
    if (a != nullptr) {
        // Only the top left cell of an array carries the formula, with the whole area as ref. For
        // an array over B2:B4, B2 writes the f element while B3 and B4 write none and keep only
        // their results.
        if (a->area.firstRow != cell->row || a->area.firstColumn != cell->column) return;
        PartWriteAscii(w, "<f");
        PartWriteAttr(w, "t", "array");
        WriteAreaAttr(w, "ref", &a->area);
        PartWriteAscii(w, ">");
    } else {
        PartWriteAscii(w, "<f>");
    }
    // Operators such as < and & are common in formulas, so the text has to be escaped.
    PartWriteEscapedText(w, FormulaToText(CellTokens(cell), {.book = c->book, .flags = CellFormulaFlags}));
    PartWriteAscii(w, "</f>");
}

// Remembers the last format asked for, so a run of cells with one format costs a single
// StyleIndexOf call.
i32 StyleOfCell(SheetContext* c, u32 format) {
    if (format != c->lastFormat) {
        c->lastFormat = format;
        c->lastStyle = StyleIndexOf(c->s, format);
    }
    return c->lastStyle;
}

// "<c r="A1" s="n" t="type">" into p; returns the end.
char* AppendCellStart(SheetContext* c, char* p, const Cell* cell, const char* type) {
    p = AppendText(p, "<c r=\"");
    p += FormatA1(p, cell->row, cell->column);
    *p++ = '"';
    // Format 0 does not touch the remembered pair, so unformatted cells between two of the same
    // format cause no new lookup. A style of 0 is what a cell has without the attribute.
    i32 style = cell->format != 0 ? StyleOfCell(c, cell->format) : 0;
    if (style != 0) {
        p = AppendText(p, " s=\"");
        p = std::to_chars(p, p + 12, style).ptr;
        *p++ = '"';
    }
    if (type != nullptr) {
        p = AppendText(p, " t=\"");
        p = AppendText(p, type);
        *p++ = '"';
    }
    *p++ = '>';
    return p;
}

void WriteCellStart(SheetContext* c, const Cell* cell, const char* type) {
    // The start tag takes about 50 characters at most with the types used here, the longest being
    // "str". A longer type or a further attribute means counting again.
    char buf[96];
    char* end = AppendCellStart(c, buf, cell, type);
    ByteBufAppendBytes(&c->w->part, buf, i32(end - buf));
}

void WriteStringResult(ZipWriter* w, const char16_t* text) {
    // This also keeps the test of the last character below from reading before the start of an
    // empty text.
    if (text == nullptr || text[0] == 0) {
        PartWriteAscii(w, "<v/>");
        return;
    }
    i32 n = i32(wcslen(text));
    // Without xml:space a reader may trim blanks at either end of the result.
    PartWriteAscii(w, text[0] == u' ' || text[n - 1] == u' ' ? "<v xml:space=\"preserve\">" : "<v>");
    PartWriteEscapedText(w, text);
    PartWriteAscii(w, "</v>");
}

// The two commonest cells, a constant number and a constant text, are
// built whole in a stack buffer and appended at once.
i32 WriteConstantCell(SheetContext* c, const Cell* cell, i32 index) {
    // Returns 0 with nothing written when the cell is of another kind, so that WriteCell can start
    // it afresh. It does not look for a formula itself: the caller must have ruled one out, or the
    // formula would be lost.
    char buf[128];
    char* p;
    if (cell->value.tag == ValNumber) {
        p = AppendCellStart(c, buf, cell, nullptr);
        p = AppendText(p, "<v>");
        p = AppendExactNumber(p, cell->value.number);
    } else if (cell->value.tag == ValString && c->stringIndexes != nullptr && index < c->stringIndexes->count) {
        // Reached only when the sheet's index list covers this position. CollectSharedStrings
        // leaves the list empty when its storage falls short; the text then goes through the
        // search in WriteCell.
        p = AppendCellStart(c, buf, cell, "s");
        p = AppendText(p, "<v>");
        p = std::to_chars(p, p + 12, c->stringIndexes->data[index]).ptr;
    } else {
        return 0;
    }
    p = AppendText(p, "</v></c>");
    ByteBufAppendBytes(&c->w->part, buf, i32(p - buf));
    return 1;
}

// The index is the cell's position in the grid's cell list, by which the shared string indexes are
// filed. The type attribute tells the reader how to take v, so each case pairs its own type with
// its own form of value.
void WriteCell(SheetContext* c, const Cell* cell, i32 index) {
    ZipWriter* w = c->w;
    i32 formula = CellHasFormula(cell);
    if (!formula && WriteConstantCell(c, cell, index)) return;
    const CellValue* v = &cell->value;
    switch (v->tag) {
        case ValNumber:
            WriteCellStart(c, cell, nullptr);
            if (formula) WriteFormula(c, cell);
            {
                char buf[ExactNumberRoom];
                char* end = AppendExactNumber(buf, v->number);
                PartWriteAscii(w, "<v>");
                ByteBufAppendBytes(&w->part, buf, i32(end - buf));
                PartWriteAscii(w, "</v>");
            }
            break;
        case ValString:
            if (!formula) {
                WriteCellStart(c, cell, "s");
                PartWriteAscii(w, "<v>");
                // The slower way to the index, a binary search of the shared table, for a sheet
                // whose index list is missing or too short.
                PartWriteInt(w, SharedStringIndexOf(cell, &c->s->sharedStrings));
                PartWriteAscii(w, "</v>");
            } else {
                // A formula's text result stands in the cell itself: CollectSharedStrings takes
                // constant texts only, so the table need not hold it.
                WriteCellStart(c, cell, "str");
                WriteFormula(c, cell);
                WriteStringResult(w, v->text);
            }
            break;
        case ValBoolean:
            WriteCellStart(c, cell, "b");
            if (formula) WriteFormula(c, cell);
            PartWriteAscii(w, v->boolean ? "<v>1</v>" : "<v>0</v>");
            break;
        case ValError:
            WriteCellStart(c, cell, "e");
            if (formula) WriteFormula(c, cell);
            PartWriteAscii(w, "<v>");
            // A code outside the table is written as the literal of ErrValue, so v always holds
            // one of the eight texts.
            PartWriteAscii(w, ErrorLiterals[v->error < 8 ? v->error : ErrValue]);
            PartWriteAscii(w, "</v>");
            break;
        default:
            // An empty cell, or a formula never calculated (or with a value
            // no cell element can carry): the formula alone, so that it is
            // kept and calculated when the file is opened.
            WriteCellStart(c, cell, nullptr);
            if (formula) WriteFormula(c, cell);
            break;
    }
    PartWriteAscii(w, "</c>");
}

// Leaves the start tag open: the caller ends it with "/>" for a row without cells or ">" before
// the first cell.
void WriteRowStart(const SheetContext* c, i32 row, const RowProps* p, const char* spans) {
    ZipWriter* w = c->w;
    const SheetGrid* g = c->g;
    char buf[24] = "<row r=\"";
    std::to_chars_result r = std::to_chars(buf + 8, buf + 20, row + 1);
    *r.ptr++ = '"';
    *r.ptr = 0;
    PartWriteAscii(w, buf);
    PartWriteAttr(w, "spans", spans);
    // The style counts for the row only together with customFormat, so the two are written as a
    // pair.
    if (p->customFormat) {
        PartWriteAttrInt(w, "s", StyleIndexOf(c->s, p->format));
        PartWriteAttr(w, "customFormat", "1");
    }
    // A height of 0 means that none is stated, and one equal to the sheet's default is left to
    // sheetFormatPr. A stored 400 is written as 20 points.
    if (p->height != 0 && p->height != g->defaultRowHeight) PartWriteAttrNumber(w, "ht", p->height * 0.05);
    if (p->hidden) PartWriteAttr(w, "hidden", "1");
    if (p->customHeight) PartWriteAttr(w, "customHeight", "1");
    if (p->outlineLevel != 0) PartWriteAttrInt(w, "outlineLevel", i32(p->outlineLevel & 7));
    if (p->collapsed) PartWriteAttr(w, "collapsed", "1");
    PartWriteAscii(w, " x14ac:dyDescent=\"0.25\"");
}

// Merges three lists that are each ascending by row: row records, cells and comment rows. Each has
// a cursor that only moves forward, so the lists must be sorted before they get here.
void WriteSheetData(SheetContext* c, const Area* data, const StoredColumns* columns) {
    ZipWriter* w = c->w;
    const SheetGrid* g = c->g;
    i32 first = data->firstRow, last = data->lastRow;
    // The range has to take in each stored cell and row record. A cell above it would be written
    // out of order and one below it not at all.
    StoredRowSpan(g, &first, &last);
    if (g->rows.count > 0) {
        if (g->rows.data[0]->row < first) first = g->rows.data[0]->row;
        if (g->rows.data[g->rows.count - 1]->row > last) last = g->rows.data[g->rows.count - 1]->row;
    }
    i32 anyRow = 0;
    // One record that differs from the defaults is enough to need the full element; the loop stops
    // at the first.
    for (i32 i = 0; i < g->rows.count && !anyRow; ++i) anyRow = IsNonDefaultRow(g, &g->rows.data[i]->props);
    IntArray notes = {};
    CommentRows(g, &notes);
    if (g->cells.count == 0 && !anyRow && notes.count == 0) {
        // The comment rows belong to this function and are released on both ways out.
        IntArrayClear(&notes, 1);
        PartWriteAscii(w, "<sheetData/>");
        return;
    }
    // Every row's span holds its cells: the data area's columns, and those
    // of the empty cells of a format on the sheet's last row or column,
    // which the data area leaves out.
    i32 firstColumn = data->firstColumn, lastColumn = data->lastColumn;
    if (columns != nullptr && columns->first < firstColumn) firstColumn = columns->first;
    if (columns != nullptr && columns->last > lastColumn) lastColumn = columns->last;
    // The text is made once and given to each row. Columns 0 to 3 become "1:4".
    char spans[24];
    std::to_chars_result sp = std::to_chars(spans, spans + 10, firstColumn + 1);
    *sp.ptr++ = ':';
    sp = std::to_chars(sp.ptr, spans + 22, lastColumn + 1);
    *sp.ptr = 0;

    // About 32 bytes a cell: the part buffer grows once instead of by halves.
    i64 estimate = i64(w->part.count) + i64(g->cells.count) * 32 + 4096;
    // Counted in 64 bits because the product can pass the range of i32: 100000 cells ask for
    // 3200000 bytes beyond the 4096 and what the part already holds. A sum too large for i32 skips
    // the reservation, and the buffer grows as it fills.
    if (estimate < 0x7FFFFFFF) ByteBufReserve(&w->part, i32(estimate));
    PartWriteAscii(w, "<sheetData>");
    i32 cursor = 0, record = 0, note = 0;
    const CellArray* cells = &g->cells;
    RowProps p;
    for (i32 row = first; row <= last; ++row) {
        // Rows without cells, record or comment are skipped without a lookup.
        while (record < g->rows.count && g->rows.data[record]->row < row) ++record;
        while (note < notes.count && notes.data[note] < row) ++note;
        i32 hasRecord = record < g->rows.count && g->rows.data[record]->row == row;
        i32 hasCells = cursor < cells->count && cells->data[cursor]->row == row;
        i32 hasNote = note < notes.count && notes.data[note] == row;
        if (!hasRecord && !hasCells && !hasNote) {
            // A gap between rows is crossed in one step. At row 5 with the next content at row
            // 1000, row becomes 999 and the loop's increment makes it 1000. All cursors are past
            // the present row here, so the step always goes forward.
            const i32 next = NextRowToWrite(g, cursor, record, note < notes.count ? notes.data[note] : last + 1, last);
            if (next > last) break;
            row = next - 1;
            continue;
        }
        GetRowRecord(g, row, &p);
        // A record that only repeats the sheet's defaults adds nothing and is dropped, unless the
        // row has cells or a comment.
        if (!hasCells && !hasNote && !IsNonDefaultRow(g, &p)) continue;
        WriteRowStart(c, row, &p, spans);
        if (!hasCells) {
            PartWriteAscii(w, "/>");
            continue;
        }
        PartWriteAscii(w, ">");
        while (cursor < cells->count && cells->data[cursor]->row == row) {
            // The cursor is also the cell's position in the list, which WriteCell needs to find
            // its string index.
            WriteCell(c, cells->data[cursor], cursor);
            ++cursor;
        }
        PartWriteAscii(w, "</row>");
    }
    IntArrayClear(&notes, 1);
    PartWriteAscii(w, "</sheetData>");
}

// Nothing is written for an unprotected sheet, even if a password hash is kept. The low 16 bits of
// the hash go out as four hex digits, 0xCC as "00CC"; when they are 0 the sheet is protected
// without a password.
void WriteSheetProtection(ZipWriter* w, const Sheet* sheet) {
    if (!sheet->isProtected) return;
    PartWriteAscii(w, "<sheetProtection");
    if ((sheet->protectionHash & 0xFFFF) != 0) {
        char hex[8];
        snprintf(hex, sizeof hex, "%04X", unsigned(sheet->protectionHash & 0xFFFF));
        PartWriteAttr(w, "password", hex);
    }
    PartWriteAttr(w, "sheet", "1");
    // Each option whose state is not the one the format takes without it.
    for (u32 k = 0; k < ProtectOptionCount; ++k) {
        // An option that is locked both on the sheet and by default is left out; if the sheet
        // allows it, "0" is written. The comparison needs both sides to be exactly 0 or 1.
        const i32 locked = !SheetProtectionAllows(sheet, k);
        if (locked != SheetProtectionLockedInXmlByDefault(k))
            PartWriteAttr(w, SheetProtectionAttrs[k], locked ? "1" : "0");
    }
    PartWriteAscii(w, "/>");
}

// The sheet's filter range: the text of its _FilterDatabase name without
// the sheet and the dollar signs; 0 when the sheet has none.
i32 FilterDatabaseRef(const SheetContext* c, StrBuf* out) {
    for (i32 i = 0; i < c->wb->names.count; ++i) {
        const DefinedName* n = c->wb->names.data[i];
        // The first name that fits and has a formula decides; later names are not looked at.
        if (!IsSheetFilterDatabaseName(n, c->sheetIndex) || n->formula.tokenBytes == 0) continue;
        const char16_t* text = FormulaToText(
            &n->formula, {.book = c->book, .flags = FormulaTextA1 | FormulaTextNoEquals | FormulaTextExactNumbers});
        const char16_t* start = text;
        // Keeps the position after the last exclamation mark, since a quoted sheet name may hold
        // one itself: 'A!B'!$A$1:$C$9 gives A1:C9 once the dollar signs are dropped below.
        for (const char16_t* p = text; *p != 0; ++p)
            if (*p == u'!') start = p + 1;
        for (const char16_t* p = start; *p != 0; ++p)
            if (*p != u'$') StrBufAppendChar(out, *p);
        return out->count > 0;
    }
    return 0;
}

const char* FilterOperatorName(u32 op) {
    // The operator number is a sum of 1 for less, 2 for equal and 4 for greater: 3 is less than or
    // equal, and 5, less or greater, is not equal. The position in the table is that number.
    static const char* const Names[7] = {"",         "lessThan",          "equal", "lessThanOrEqual", "greaterThan",
                                         "notEqual", "greaterThanOrEqual"};
    return op < 7 ? Names[op] : "";
}

void WriteCustomFilter(ZipWriter* w, const FilterCriterion* f) {
    PartWriteAscii(w, "<customFilter");
    // This kind uses neither the criterion's operator nor its text: it is written as not equal to
    // a single blank, the form SpreadsheetML uses for non-blank cells.
    if (f->kind == 14) {
        PartWriteAttr(w, "operator", "notEqual");
        PartWriteAttr(w, "val", " ");
    } else {
        // A criterion without operator leaves the attribute out: an empty
        // operator is not a value peers accept.
        if (f->op >= 1 && f->op <= 6) PartWriteAttr(w, "operator", FilterOperatorName(f->op));
        PartWriteAttrText(w, "val", f->text != nullptr ? f->text : u"");
    }
    PartWriteAscii(w, "/>");
}

// Picks one of three forms. A top or bottom filter becomes top10 whatever the conditions hold. A
// single test for blanks or for equality with a text becomes a filters list. The rest, and any
// pair of conditions, becomes customFilters.
void WriteFilterColumn(ZipWriter* w, const AutoFilterColumn* f, i32 index) {
    PartWriteAscii(w, "<filterColumn");
    PartWriteAttrInt(w, "colId", index);
    PartWriteAscii(w, ">");
    i32 two = f->condition2.kind != 0;
    if (f->topMode) {
        PartWriteAscii(w, "<top10");
        // Without the attribute the format takes the filter as one of the top values, so only the
        // bottom case is stated.
        if (!f->top) PartWriteAttr(w, "top", "0");
        if (f->percent) PartWriteAttr(w, "percent", "1");
        PartWriteAttrInt(w, "val", f->count);
        PartWriteAttrNumber(w, "filterVal", f->threshold);
        PartWriteAscii(w, "/>");
    } else if (!two && f->condition1.kind == 12) {
        PartWriteAscii(w, "<filters blank=\"1\"/>");
    } else if (!two && f->condition1.kind == 6 && f->condition1.op == 2) {
        PartWriteAscii(w, "<filters><filter");
        PartWriteAttrText(w, "val", f->condition1.text != nullptr ? f->condition1.text : u"");
        PartWriteAscii(w, "/></filters>");
    } else {
        PartWriteAscii(w, "<customFilters");
        // Two conditions without the attribute are joined by "or", so only the "and" case is
        // stated.
        if (two && !f->orJoin) PartWriteAttr(w, "and", "1");
        PartWriteAscii(w, ">");
        WriteCustomFilter(w, &f->condition1);
        if (two) WriteCustomFilter(w, &f->condition2);
        PartWriteAscii(w, "</customFilters>");
    }
    PartWriteAscii(w, "</filterColumn>");
}

void WriteAutoFilter(const SheetContext* c) {
    const SheetGrid* g = c->g;
    if (g->filterMode != 1) return;
    StrBuf ref = {};
    // The element needs a range, so a sheet in filter mode whose filter name gives no text gets no
    // autoFilter at all.
    if (FilterDatabaseRef(c, &ref)) {
        ZipWriter* w = c->w;
        PartWriteAscii(w, "<autoFilter");
        PartWriteAttrText(w, "ref", StrBufCStr(&ref));
        PartWriteAscii(w, ">");
        for (i32 i = 0; i < g->filterColumns.count; ++i) {
            const AutoFilterColumn* f = g->filterColumns.data[i];
            // Columns without a condition are skipped but still counted, because colId is the
            // zero-based place within the filter range. A top filter is kept even when its first
            // condition is empty.
            if (f->topMode || f->condition1.kind != 0) WriteFilterColumn(w, f, i);
        }
        PartWriteAscii(w, "</autoFilter>");
    }
    StrBufClear(&ref, 1);
}

void WriteMergeCells(ZipWriter* w, const SheetGrid* g) {
    // The schema does not allow an empty mergeCells element.
    if (g->mergedAreas.count == 0) return;
    PartWriteAscii(w, "<mergeCells");
    PartWriteAttrInt(w, "count", g->mergedAreas.count);
    PartWriteAscii(w, ">");
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        PartWriteAscii(w, "<mergeCell");
        WriteAreaAttr(w, "ref", g->mergedAreas.data[i]);
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</mergeCells>");
}

void WritePrintOptions(ZipWriter* w, const SheetPageSetup* p) {
    if (!p->centreHorizontally && !p->centreVertically && !p->printHeadings && !p->printGridlines) return;
    PartWriteAscii(w, "<printOptions");
    if (p->centreHorizontally) PartWriteAttr(w, "horizontalCentered", "1");
    if (p->centreVertically) PartWriteAttr(w, "verticalCentered", "1");
    if (p->printHeadings) PartWriteAttr(w, "headings", "1");
    if (p->printGridlines) PartWriteAttr(w, "gridLines", "1");
    PartWriteAscii(w, "/>");
}

void WritePageSetup(ZipWriter* w, const SheetPageSetup* p, XlsxSaveState* s) {
    static const char* const ErrorModes[4] = {nullptr, "blank", "dash", "NA"};
    PartWriteAscii(w, "<pageSetup");
    PartWriteAttrInt(w, "paperSize", i32(p->paper));
    if (p->useFirstPageNumber) PartWriteAttrInt(w, "firstPageNumber", i32(p->firstPageNumber));
    // The page counts are stated only for a sheet that fits to pages, which WriteSheetPr has
    // marked with fitToPage by the same field.
    if (p->fitToPages) {
        PartWriteAttrInt(w, "fitToWidth", i32(p->fitWidth));
        PartWriteAttrInt(w, "fitToHeight", i32(p->fitHeight));
    }
    PartWriteAttr(w, "pageOrder", p->pageOrder ? "downThenOver" : "overThenDown");
    PartWriteAttrInt(w, "scale", i32(p->scale));
    PartWriteAttr(w, "orientation", p->landscape ? "landscape" : "portrait");
    PartWriteAttrInt(w, "horizontalDpi", i32(p->horizontalResolution));
    PartWriteAttrInt(w, "verticalDpi", i32(p->verticalResolution));
    if (p->blackAndWhite) PartWriteAttr(w, "blackAndWhite", "1");
    if (p->draft) PartWriteAttr(w, "draft", "1");
    if (p->comments == 1) PartWriteAttr(w, "cellComments", "atEnd");
    if (p->comments == 2) PartWriteAttr(w, "cellComments", "asDisplayed");
    if (p->useFirstPageNumber) PartWriteAttr(w, "useFirstPageNumber", "1");
    // Value 0 is the format's own default and has no name in the table; the range test also keeps
    // a larger value from reading past it.
    if (p->cellErrors >= 1 && p->cellErrors <= 3) PartWriteAttr(w, "errors", ErrorModes[p->cellErrors]);
    if (p->printerSettings != nullptr) {
        // Two numbers are at work here. The part number runs through the whole save, the
        // relationship Id through this sheet alone: the third sheet with printer settings may
        // refer to printerSettings3.bin as rId1. The printer settings part has to be written under
        // the same number.
        i32 k = ++s->printerSettingsCounter;
        StrBuf target = {};
        StrBufAppend(&target, u"../printerSettings/printerSettings");
        StrBufAppendInt(&target, k);
        StrBufAppend(&target, u".bin");
        i32 n = XlsxAddRelLine(&s->sheetRelLines, RelPrinterSettings, StrBufCStr(&target), nullptr);
        StrBufClear(&target, 1);
        char id[16];
        snprintf(id, sizeof id, "rId%d", n);
        PartWriteAttr(w, "r:id", id);
    }
    PartWriteAscii(w, "/>");
}

// The footer is written beside the header: the sheet has both, and a save
// must not drop one.
void WriteHeaderFooter(ZipWriter* w, const SheetPageSetup* p) {
    i32 header = p->header != nullptr && p->header[0] != 0;
    i32 footer = p->footer != nullptr && p->footer[0] != 0;
    PartWriteAscii(w, "<headerFooter");
    // The element is written even without any text, because the format takes alignWithMargins as
    // on when it is not stated.
    PartWriteAttr(w, "alignWithMargins", "0");
    if (!header && !footer) {
        PartWriteAscii(w, "/>");
        return;
    }
    PartWriteAscii(w, ">");
    if (header) {
        PartWriteAscii(w, "<oddHeader>");
        // Header and footer codes begin with an ampersand, so this text nearly always depends on
        // the escaping.
        PartWriteEscapedText(w, p->header);
        PartWriteAscii(w, "</oddHeader>");
    }
    if (footer) {
        PartWriteAscii(w, "<oddFooter>");
        PartWriteEscapedText(w, p->footer);
        PartWriteAscii(w, "</oddFooter>");
    }
    PartWriteAscii(w, "</headerFooter>");
}

// Both numbers are passed and the type picks one, because the two folders count separately. For a
// worksheet, a macro sheet and a worksheet the names are worksheets/sheet1, macrosheets/sheet1 and
// worksheets/sheet2.
void SheetPartName(StrBuf* name, u32 type, i32 w, i32 m, const char16_t* ext) {
    StrBufAppend(name, type == SheetMacro ? u"xl/macrosheets/" : u"xl/worksheets/");
    StrBufAppend(name, u"sheet");
    StrBufAppendInt(name, type == SheetMacro ? m : w);
    StrBufAppend(name, ext);
}

} // namespace

// Replaces what the list held. After the sort equal rows are neighbours and are squeezed out in
// place: rows 7, 3, 7 become 3, 7. The write position never passes the read position, so no unread
// entry is lost.
void CommentRows(const SheetGrid* g, IntArray* out) {
    out->count = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (IsCommentOnSheet(g->drawingObjects.data[i])) IntArrayAppend(out, g->drawingObjects.data[i]->noteRow);
    IntArraySort(out);
    i32 n = 0;
    for (i32 i = 0; i < out->count; ++i)
        if (n == 0 || out->data[n - 1] != out->data[i]) out->data[n++] = out->data[i];
    out->count = n;
}

void StoredRowSpan(const SheetGrid* g, i32* first, i32* last) {
    // Relies on the cells being sorted by row, so the first and last cell give the extremes.
    // Without cells the caller's range stays as it was.
    if (g->cells.count == 0) return;
    if (g->cells.data[0]->row < *first) *first = g->cells.data[0]->row;
    if (g->cells.data[g->cells.count - 1]->row > *last) *last = g->cells.data[g->cells.count - 1]->row;
}

i32 IsNonDefaultRow(const SheetGrid* g, const RowProps* p) {
    // A height of 0 means no height given and does not count as a difference. The flags are
    // brought to 0 or 1 before they are compared, so two different nonzero values count as equal.
    return (p->height != 0 && p->height != g->defaultRowHeight) ||
           (p->customHeight != 0) != (g->defaultRowCustomHeight != 0) ||
           (p->hidden != 0) != (g->rowsHiddenByDefault != 0) || p->customFormat || p->outlineLevel != 0 ||
           p->collapsed;
}

void SheetOutlineLevels(const SheetGrid* g, u32* rows, u32* columns) {
    *rows = *columns = 0;
    for (i32 i = 0; i < g->rows.count; ++i) {
        // The mask is the one WriteRowStart uses, so the level stated for the sheet covers those
        // of its rows.
        const u32 level = g->rows.data[i]->props.outlineLevel & 7;
        if (level > *rows) *rows = level;
    }
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const u32 level = ColumnOutlineLevel(g->columnRuns.data[i]->props.flags);
        if (level > *columns) *columns = level;
    }
}

void SheetDataArea(const SheetGrid* g, Area* out, StoredColumns* columns) {
    *out = {0, 0, 0, 0};
    // Tells whether the area comes from real cells or is still the A1 set above; the first comment
    // needs to know.
    i32 any = CellArrayUsedAreaAndColumns(&g->cells, out, columns);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsCommentOnSheet(o)) continue;
        const Area note = {o->noteRow, o->noteRow, o->noteColumn, o->noteColumn};
        // On a sheet without cells the first comment replaces the area instead of widening it: a
        // lone comment on D5 gives D5, not A1:D5.
        if (!any) {
            *out = note;
            any = 1;
            continue;
        }
        if (note.firstRow < out->firstRow) out->firstRow = note.firstRow;
        if (note.lastRow > out->lastRow) out->lastRow = note.lastRow;
        if (note.firstColumn < out->firstColumn) out->firstColumn = note.firstColumn;
        if (note.lastColumn > out->lastColumn) out->lastColumn = note.lastColumn;
    }
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        // The records are ascending, so the search ends at the first row of the area; only rows
        // above it can lower it. Records below the area do not extend it, and WriteSheetData takes
        // them in by itself.
        if (r->row >= out->firstRow) break;
        if (IsNonDefaultRow(g, &r->props)) {
            out->firstRow = r->row;
            break;
        }
    }
}

// The sheet must have a grid. All the writers called here append to the one part opened below, and
// their order is the schema's element order, so a new element has to go in at its place.
// Hyperlinks and page setup also add relationship lines to the save state as they go, so the
// relationships part can be written only after this returns.
void XlsxWriteSheet(XlsxSaveState* s, i32 sheet, i32 worksheetNumber, i32 macroSheetNumber, const Area* dataArea,
                    const StoredColumns* columns) {
    SheetContext c = {};
    c.s = s;
    c.w = &s->zip;
    c.book = s->book;
    c.wb = BookAt(s->book);
    c.sheet = c.wb->sheets.data[sheet];
    c.g = SheetGridOf(c.sheet);
    c.sheetIndex = sheet;
    c.stringIndexes = sheet < s->stringIndexes.count ? &s->stringIndexes.data[sheet] : nullptr;
    c.lastFormat = 0;
    c.lastStyle = 0;
    ZipWriter* w = c.w;

    StrBuf name = {};
    SheetPartName(&name, c.sheet->type, worksheetNumber, macroSheetNumber, u".xml");
    ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    WriteRootStart(w, c.sheet);
    WriteSheetPr(w, c.sheet, c.g);
    WriteDimension(w, dataArea);
    WriteSheetView(w, c.wb, c.sheet, c.g, sheet);
    WriteSheetFormatPr(w, c.g);
    WriteCols(&c);
    WriteSheetData(&c, dataArea, columns);
    WriteSheetProtection(w, c.sheet);
    WriteAutoFilter(&c);
    WriteMergeCells(w, c.g);
    XlsxWriteConditionalFormats(s, c.g);
    XlsxWriteDataValidations(s, c.g);
    XlsxWriteHyperlinks(s, c.g);
    WritePrintOptions(w, &c.sheet->pageSetup);
    XlsxWritePageMargins(w, &c.sheet->pageSetup);
    WritePageSetup(w, &c.sheet->pageSetup, s);
    WriteHeaderFooter(w, &c.sheet->pageSetup);
    XlsxWriteSheetDrawingRef(s, c.g);
    XlsxWriteSheetVmlRef(s, c.g, &s->sheetVml);
    XlsxWriteSheetControls(s, sheet, c.g);
    // Has to match the root element chosen in WriteRootStart.
    PartWriteAscii(w, c.sheet->type == SheetMacro ? "</xm:macrosheet>" : "</worksheet>");
    ZipEndPart(w);
}

void XlsxWriteSheetRels(ZipWriter* w, u32 fileType, const StrArray* lines, i32 worksheetNumber, i32 macroSheetNumber,
                        u32 sheetType) {
    // A sheet that refers to nothing gets no relationships part.
    if (lines->count == 0) return;
    StrBuf name = {};
    StrBufAppend(&name, sheetType == SheetMacro ? u"xl/macrosheets/_rels/sheet" : u"xl/worksheets/_rels/sheet");
    StrBufAppendInt(&name, sheetType == SheetMacro ? macroSheetNumber : worksheetNumber);
    // The name is that of the sheet's own part with ".rels" added, in the _rels folder beside it.
    // A reader finds the part by this name alone, so it must follow SheetPartName and, for the
    // binary package, the .bin ending.
    StrBufAppend(&name, fileType == FileTypeXlsb ? u".bin.rels" : u".xml.rels");
    ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    PartWriteAscii(w, "<Relationships");
    PartWriteAttr(w, "xmlns", NsPackageRelationships);
    PartWriteAscii(w, ">");
    // Each line is already a whole Relationship element, so it is written without escaping.
    for (i32 i = 0; i < lines->count; ++i) PartWriteText(w, lines->data[i]);
    PartWriteAscii(w, "</Relationships>");
    ZipEndPart(w);
}

i32 NextRowToWrite(const SheetGrid* g, i32 cursor, i32 record, i32 noteRow, i32 last) {
    // The smallest of the three candidates, capped at last + 1. With a cell in row 40, a record in
    // row 12, a comment in row 25 and last = 50, the result is 12. The caller moves the cursors
    // past finished rows first, or the result could lie behind it.
    i32 next = noteRow < last + 1 ? noteRow : last + 1;
    if (cursor < g->cells.count && g->cells.data[cursor]->row < next) next = g->cells.data[cursor]->row;
    if (record < g->rows.count && g->rows.data[record]->row < next) next = g->rows.data[record]->row;
    return next;
}
