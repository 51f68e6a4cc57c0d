// One table:table of content.xml: the sheet's columns, then every row from
// the first to the last of the grid, each with its 16,384 columns, written
// with repeat counts so that empty stretches cost one element each.
//
// The writer walks the cell store once, in row and column order.  Its state
// is the row being written (r, -1 before the first) and the last column
// written in it (c, -1 at the start of a row); AdvanceToCell(R, C) closes
// rows, writes the empty rows between and the empty cells before C.  Empty
// rows are grouped by equal row properties; a row that a merged area
// crosses is written alone, with covered cells where the area lies.
// Comments are written inside the cell they belong to, and the other drawing
// objects inside the cell of their anchor's first corner.
#include "formats/ods/odswrite.h"

#include "foundation/numbertext.h"
#include "model/cell.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/numfmt.h"
#include "model/sheetlists.h"
#include "model/valuewords.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr i32 kLastRow = 1048575;
constexpr i32 kLastColumn = 16383;

struct TableWriter {
    OdsWrite* w;
    ZipWriter* z;
    const Workbook* book;
    const Sheet* sheet;
    i32 sheetIndex;
    const SheetGrid* g;
    i32 validationsBefore;
    OdsRuleSweep rules; // the validation areas, row by row
    i32 r, c;
    AreaArray merged;     // sorted copy of the grid's merged areas
    OdsRuleSweep merges;  // the same, row by row, by their place in merged
    OdsRuleSweep links;   // the hyperlinks row by row, the last of the list first
    OdsRuleSweep conds;   // the conditional formats' areas row by row
    RowProps defaultRow;
    i32 filterFirst, filterLast; // the rows an applied AutoFilter hides from; first > last without one
    i32 rowFormat; // the format of the row being written, when it has one, else -1
    i32 coveredFormat; // the format the covered places being written name, else -1
    StrBuf text;
    const OdsObjectRef* notes; // the sheet's objects by cell
    i32 noteCount;
    i32 nextNote;
    GrowArray<const char16_t*> codes; // the number-format code of each cell format
};

i32 RowStyleIndex(const TableWriter* t, const RowProps& p) {
    for (i32 i = 0; i < t->w->rowStyles.count; ++i)
        if (EqualRowProps(&t->w->rowStyles.data[i], &p)) return i + 1;
    return 1;
}

RowProps PropsOfRow(const TableWriter* t, i32 row) {
    const RowProps* p = RowInfoArrayGet(&t->g->rows, row);
    if (p == nullptr) return t->defaultRow;
    RowProps r = *p;
    if (r.height == 0) r.height = t->g->defaultRowHeight;
    return r;
}

// 1 top-left of a merged area, 2 covered by one, 0 neither.
i32 MergedState(TableWriter* t, i32 row, i32 col, const Area** area) {
    const i32 at = OdsRuleAt(&t->merges, row, col);
    if (at < 0) return 0;
    const Area* a = t->merged.data[at];
    if (area != nullptr) *area = a;
    return row == a->firstRow && col == a->firstColumn ? 1 : 2;
}

// The conditional style of the cell (OdsCondStyleFor).
i32 CondStyleAt(TableWriter* t, i32 row, i32 col, u32 cellFormat) {
    if (t->w->condStyles.count == 0) return 0;
    return OdsCondStyleFor(t->w, t->sheetIndex, OdsRuleAt(&t->conds, row, col), cellFormat);
}

// The conditional style of an empty place: that of its column's format,
// which the place shows.
i32 EmptyCondStyleAt(TableWriter* t, i32 row, i32 col) {
    if (t->w->condStyles.count == 0) return 0;
    u32 format = 0;
    OdsColumnRunEnd(t->g, col, col, &format);
    return CondStyleAt(t, row, col, format);
}

// The hyperlink of the cell: the last of the sheet's list that holds it.
const Hyperlink* HyperlinkAt(TableWriter* t, i32 row, i32 col) {
    const i32 id = OdsRuleAt(&t->links, row, col);
    return id >= 0 ? t->g->hyperlinks.data[t->g->hyperlinks.count - 1 - id] : nullptr;
}

// The last column, from col up to last, before which no merged area,
// validation area or conditional format of the row starts or ends (nor,
// under a conditional format, a column run): the stretch over which what
// an empty cell carries stays the same.
i32 StretchEnd(TableWriter* t, i32 row, i32 col, i32 last) {
    // The top-left place of a merged area is not covered.
    if (MergedState(t, row, col, nullptr) == 1) return col;
    i32 end = OdsRuleSpanEnd(&t->rules, row, col, OdsRuleSpanEnd(&t->merges, row, col, last));
    if (t->w->condStyles.count > 0) {
        end = OdsRuleSpanEnd(&t->conds, row, col, end);
        u32 format = 0;
        if (OdsRuleAt(&t->conds, row, col) >= 0) end = OdsColumnRunEnd(t->g, col, end, &format);
    }
    return end;
}

void WriteValidationName(TableWriter* t, i32 validation) {
    if (validation < 0) return;
    PartWriteAscii(t->z, " table:content-validation-name=\"val");
    PartWriteInt(t->z, validation + t->validationsBefore + 1);
    PartWriteAscii(t->z, "\"");
}

// The size of the merged area whose top-left place the cell is.
void WriteSpans(ZipWriter* z, const Area* area) {
    PartWriteAttrInt(z, "table:number-columns-spanned", area->lastColumn - area->firstColumn + 1);
    PartWriteAttrInt(z, "table:number-rows-spanned", area->lastRow - area->firstRow + 1);
}

// The style of a conditional format's empty place.
void WriteCondStyleName(ZipWriter* z, i32 condStyle) {
    if (condStyle <= 0) return;
    PartWriteAscii(z, " table:style-name=\"cf");
    PartWriteInt(z, condStyle);
    PartWriteAscii(z, "\"");
}

// Empty cells of a validation's area carry its name like any cell, and
// those of a conditional format its style, so that the rule reaches the
// places that are still empty.  The top-left place of a merged area that
// holds no cell is written alone, with the area's size.
void WriteEmptyRun(TableWriter* t, i32 state, const Area* merge, i32 validation, i32 condStyle, i32 n) {
    if (n <= 0) return;
    PartWriteAscii(t->z, state == 2 ? "<table:covered-table-cell" : "<table:table-cell");
    WriteCondStyleName(t->z, condStyle);
    // The empty places of a row with a format of its own show that format.
    const i32 own = state == 2 ? t->coveredFormat : t->rowFormat;
    if (condStyle <= 0 && own >= 0) {
        PartWriteAscii(t->z, " table:style-name=\"ce");
        PartWriteInt(t->z, own + 1);
        PartWriteAscii(t->z, "\"");
    }
    WriteValidationName(t, validation);
    if (state == 1) WriteSpans(t->z, merge);
    if (n > 1) PartWriteAttrInt(t->z, "table:number-columns-repeated", n);
    PartWriteAscii(t->z, "/>");
}

// The format an empty covered place from column names, -1 for none: a
// reader gives a covered place of no style the format of its merge's
// top-left cell, so a place that shows another by its row or column names
// that one.  end is cut to the columns of the same format.
i32 CoveredPlaceFormat(const TableWriter* t, const Area* merge, i32 column, i32* end) {
    const Cell* anchor = FindCell(t->g, merge->firstRow, merge->firstColumn);
    const i32 merged = anchor != nullptr ? i32(anchor->format) : 0;
    if (t->rowFormat >= 0) return t->rowFormat != merged ? t->rowFormat : -1;
    u32 format = 0;
    *end = OdsColumnRunEnd(t->g, column, *end, &format);
    return i32(format) != merged && format < u32(t->book->cellFormats.count) ? i32(format) : -1;
}

void WriteEmptyCells(TableWriter* t, i32 row, i32 first, i32 last) {
    const RowProps p = PropsOfRow(t, row);
    t->rowFormat = p.customFormat && p.format < u32(t->book->cellFormats.count) ? i32(p.format) : -1;
    i32 column = first;
    while (column <= last) {
        const Area* merge = nullptr;
        const i32 state = MergedState(t, row, column, &merge);
        const i32 validation = OdsRuleAt(&t->rules, row, column);
        const i32 condStyle = EmptyCondStyleAt(t, row, column);
        i32 end = StretchEnd(t, row, column, last);
        t->coveredFormat = state == 2 ? CoveredPlaceFormat(t, merge, column, &end) : -1;
        while (state != 1 && end < last && MergedState(t, row, end + 1, &merge) == state &&
               OdsRuleAt(&t->rules, row, end + 1) == validation && EmptyCondStyleAt(t, row, end + 1) == condStyle) {
            i32 next = StretchEnd(t, row, end + 1, last);
            if (state == 2 && CoveredPlaceFormat(t, merge, end + 1, &next) != t->coveredFormat) break;
            end = next;
        }
        WriteEmptyRun(t, state, merge, validation, condStyle, end - column + 1);
        column = end + 1;
    }
}

void OpenRow(TableWriter* t, i32 row, i32 n) {
    RowProps p = PropsOfRow(t, row);
    PartWriteAscii(t->z, "<table:table-row");
    if (n > 1) PartWriteAttrInt(t->z, "table:number-rows-repeated", n);
    PartWriteAscii(t->z, " table:style-name=\"ro");
    PartWriteInt(t->z, RowStyleIndex(t, p));
    PartWriteAscii(t->z, "\"");
    // A row the filter hid is shown again when the filter goes.
    if (p.hidden)
        PartWriteAttr(t->z, "table:visibility", row >= t->filterFirst && row <= t->filterLast ? "filter" : "collapse");
    // A row's format is carried by its cells, which are written with it:
    // peer A gives a row's default cell style to the rows above it as well.
    PartWriteAscii(t->z, ">");
}

// The last row of the group that starts at a: rows with equal properties,
// none crossed by a merged area, up to b.
i32 GroupEnd(TableWriter* t, i32 a, i32 b) {
    if (OdsRuleRowHasAreas(&t->merges, a)) return a;
    i32 e = OdsRuleRowsEnd(&t->merges, a, b);
    // Rows of a group cross the same validation areas and conditional
    // formats.
    e = OdsRuleRowsEnd(&t->rules, a, e);
    if (t->w->condStyles.count > 0) e = OdsRuleRowsEnd(&t->conds, a, e);
    const RowProps p = PropsOfRow(t, a);
    // Hidden rows in and out of the filtered rows are said apart.
    if (p.hidden && t->filterFirst <= t->filterLast) {
        if (a < t->filterFirst && e >= t->filterFirst) e = t->filterFirst - 1;
        if (a >= t->filterFirst && a <= t->filterLast && e > t->filterLast) e = t->filterLast;
    }
    const i32 isDefault = EqualRowProps(&p, &t->defaultRow);
    const RowInfoArray* rows = &t->g->rows;
    i32 k = 0;
    RowInfoArrayFind(rows, a + 1, &k);
    i32 last = a;
    while (last < e) {
        const i32 next = last + 1;
        while (k < rows->count && rows->data[k]->row < next) ++k;
        const i32 hasRecord = k < rows->count && rows->data[k]->row == next;
        if (!hasRecord) {
            if (!isDefault) break;
            // Default rows up to the next record.
            i32 until = k < rows->count ? rows->data[k]->row - 1 : e;
            last = until < e ? until : e;
            continue;
        }
        RowProps q = PropsOfRow(t, next);
        if (!EqualRowProps(&p, &q)) break;
        last = next;
    }
    return last;
}

void WriteEmptyRows(TableWriter* t, i32 a, i32 b) {
    while (a <= b) {
        i32 e = GroupEnd(t, a, b);
        OpenRow(t, a, e - a + 1);
        WriteEmptyCells(t, a, 0, kLastColumn);
        PartWriteAscii(t->z, "</table:table-row>");
        a = e + 1;
    }
}

void AdvanceToCell(TableWriter* t, i32 row, i32 col) {
    if (row > t->r) {
        if (t->r >= 0) {
            WriteEmptyCells(t, t->r, t->c + 1, kLastColumn);
            PartWriteAscii(t->z, "</table:table-row>");
            // What is written is final: a large part compresses meanwhile.
            ZipStreamPart(t->z);
        }
        WriteEmptyRows(t, t->r + 1, row - 1);
        if (row <= kLastRow) OpenRow(t, row, 1);
        t->r = row;
        t->c = -1;
    }
    WriteEmptyCells(t, t->r, t->c + 1, col - 1);
    t->c = col;
}

void WriteColumns(TableWriter* t) {
    const OdsWrite* w = t->w;
    auto styleOf = [&](const ColumnProps& p) {
        for (i32 i = 0; i < w->columnStyles.count; ++i)
            if (w->columnStyles.data[i].width == p.width && w->columnStyles.data[i].flags == p.flags) return i + 1;
        return 1;
    };
    ColumnProps d{};
    d.width = HasOwnDefaultColumnWidth(t->g) && t->g->ownDefaultColumnWidth > 0 ? t->g->ownDefaultColumnWidth
                                                                                : w->wb->defaultColumnWidth;
    if (d.width <= 0) d.width = w->columnStyles.data[0].width;
    const i32 defaultStyle = styleOf(d);
    auto gap = [&](i32 n) {
        if (n <= 0) return;
        PartWriteAscii(t->z, "<table:table-column table:style-name=\"co");
        PartWriteInt(t->z, defaultStyle);
        PartWriteAscii(t->z, "\"");
        if (n > 1) PartWriteAttrInt(t->z, "table:number-columns-repeated", n);
        PartWriteAscii(t->z, " table:default-cell-style-name=\"Default\"/>");
    };
    i32 p = -1;
    for (i32 i = 0; i < t->g->columnRuns.count; ++i) {
        const ColumnRun* run = t->g->columnRuns.data[i];
        if (run->first <= p || run->first > kLastColumn) continue;
        gap(run->first - p - 1);
        ColumnProps props = run->props;
        if (props.width == 0 || !(props.flags & ColumnCustomWidth)) props.width = d.width;
        props.format = 0;
        const i32 last = run->last > kLastColumn ? kLastColumn : run->last;
        PartWriteAscii(t->z, "<table:table-column table:style-name=\"co");
        PartWriteInt(t->z, styleOf(props));
        PartWriteAscii(t->z, "\"");
        if (last > run->first) PartWriteAttrInt(t->z, "table:number-columns-repeated", last - run->first + 1);
        if (run->props.format > 0) {
            PartWriteAscii(t->z, " table:default-cell-style-name=\"ce");
            PartWriteInt(t->z, run->props.format + 1);
            PartWriteAscii(t->z, "\"");
        } else {
            PartWriteAscii(t->z, " table:default-cell-style-name=\"Default\"");
        }
        if (run->props.flags & ColumnHidden) PartWriteAttr(t->z, "table:visibility", "collapse");
        PartWriteAscii(t->z, "/>");
        p = last;
    }
    gap(kLastColumn - p);
}

i32 SameValue(const CellValue* a, const CellValue* b) {
    if (a->tag != b->tag) return 0;
    switch (a->tag) {
        case ValNumber: return a->number == b->number;
        case ValString: return wcscmp(a->text != nullptr ? a->text : u"", b->text != nullptr ? b->text : u"") == 0;
        case ValBoolean: return a->boolean == b->boolean;
        case ValError: return a->error == b->error;
        case ValEmpty: return 1;
        default: return 0;
    }
}

i32 IsGeneralCode(const char16_t* code) {
    static const char16_t kGeneral[] = u"general";
    for (i32 i = 0; i < 7; ++i)
        if (code[i] == 0 || (code[i] | 0x20) != kGeneral[i]) return 0;
    return code[7] == 0;
}

// The shown text of a number or boolean cell.
const char16_t* ShownText(TableWriter* t, const Cell* cell) {
    StrBufClear(&t->text, 0);
    if (cell->value.tag == ValBoolean) {
        StrBufAppend(&t->text, cell->value.boolean ? u"TRUE" : u"FALSE");
        return StrBufCStr(&t->text);
    }
    const char16_t* code = cell->format < u32(t->codes.count) ? t->codes.data[cell->format] : u"General";
    StrBufAppend(&t->text, FormatNumber(nullptr, cell->value.number, code, 0, nullptr));
    return StrBufCStr(&t->text);
}

// Plain ASCII without blanks at the start and without characters XML
// escapes is copied as it stands.
i32 WritePlainText(ZipWriter* z, const char16_t* text) {
    char buf[256];
    i32 n = 0;
    if (text[0] == u' ') return 0;
    for (; text[n] != 0; ++n) {
        const char16_t c = text[n];
        if (n >= i32(sizeof buf) || c < 0x20 || c > 0x7E || c == u'&' || c == u'<' || c == u'>' || c == u'\'' ||
            c == u'"')
            return 0;
        buf[n] = char(c);
    }
    PartWriteAscii(z, "<text:p>");
    PartWriteBytes(z, buf, n);
    PartWriteAscii(z, "</text:p>");
    return 1;
}

void WriteCellText(TableWriter* t, const char16_t* text, const Hyperlink* link) {
    ZipWriter* z = t->z;
    if (link == nullptr && WritePlainText(z, text)) return;
    PartWriteAscii(z, "<text:p>");
    if (link != nullptr) {
        PartWriteAscii(z, "<text:a xlink:href=\"");
        if (link->target != nullptr) PartWriteAttrEscapedValue(z, link->target);
        if (link->text != nullptr && link->text[0] != 0) {
            StrBuf location = {};
            StrBufAppendChar(&location, u'#');
            StrBufAppend(&location, link->text);
            for (i32 i = 1; i < location.count; ++i)
                if (location.data[i] == u'!') {
                    location.data[i] = u'.';
                    break;
                }
            PartWriteAttrEscapedValue(z, StrBufCStr(&location));
            StrBufClear(&location, 1);
        }
        PartWriteAscii(z, "\">");
    }
    // Lines of the text are its paragraphs; leading blanks are counted.
    const char16_t* p = text;
    i32 blanks = 0;
    while (p[blanks] == u' ' || p[blanks] == 0x3000) ++blanks;
    if (blanks > 0) {
        PartWriteAscii(z, "<text:s");
        if (blanks > 1) PartWriteAttrInt(z, "text:c", blanks);
        PartWriteAscii(z, "/>");
        p += blanks;
    }
    for (; *p != 0; ++p) {
        if (*p == u'\r' && p[1] == u'\n') continue;
        if (*p == u'\n' || *p == u'\r') {
            if (link != nullptr) PartWriteAscii(z, "</text:a>");
            PartWriteAscii(z, "</text:p><text:p>");
            link = nullptr;
            continue;
        }
        // XML has no place for control characters: a tab has its element,
        // the others are dropped.
        if (*p == u'\t')
            PartWriteAscii(z, "<text:tab/>");
        else if (*p >= 0x20 && *p != 0xFFFE && *p != 0xFFFF)
            PartWriteEscapedChar(z, *p);
    }
    if (link != nullptr) PartWriteAscii(z, "</text:a>");
    PartWriteAscii(z, "</text:p>");
}

// The objects fixed on the page, in the table's shapes.
void WritePageShapes(OdsWrite* w, i32 sheet) {
    i32 any = 0;
    for (i32 i = 0; i < w->objects.count; ++i) {
        const OdsObjectRef& ref = w->objects.data[i];
        if (ref.sheet != sheet || !OdsObjectOnPage(ref.obj)) continue;
        if (!any) PartWriteAscii(&w->zip, "<table:shapes>");
        any = 1;
        OdsWriteObject(w, ref);
    }
    if (any) PartWriteAscii(&w->zip, "</table:shapes>");
}

i32 NoteBefore(const OdsObjectRef& n, i32 row, i32 col) { return n.row < row || (n.row == row && n.col < col); }

void WriteAnnotation(TableWriter* t, const OdsObjectRef& ref) {
    ZipWriter* z = t->z;
    const DrawingObject* note = ref.obj;
    // The place in the drawing order, as the other objects carry it.
    PartWriteAscii(z, "<office:annotation");
    PartWriteAttrInt(z, "draw:z-index", ref.index + 1);
    OdsWriteCommentBox(t->w, ref);
    PartWriteAscii(z, ">");
    if (note->author != nullptr && note->author[0] != 0) {
        PartWriteAscii(z, "<dc:creator>");
        PartWriteEscapedText(z, note->author);
        PartWriteAscii(z, "</dc:creator>");
    }
    if (note->text == nullptr || note->text[0] == 0)
        PartWriteAscii(z, "<text:p/>");
    else
        OdsWriteCommentText(t->w, ref);
    PartWriteAscii(z, "</office:annotation>");
}

// The objects of the cell (row, col) from the next one on.
void WriteObjectsAt(TableWriter* t, i32 row, i32 col) {
    while (t->nextNote < t->noteCount && t->notes[t->nextNote].row == row && t->notes[t->nextNote].col == col) {
        const OdsObjectRef& n = t->notes[t->nextNote++];
        if (n.obj->objectType == ObjComment)
            WriteAnnotation(t, n);
        else if (!OdsObjectOnPage(n.obj))
            OdsWriteObject(t->w, n);
    }
}

i32 ObjectsAt(const TableWriter* t, i32 row, i32 col) {
    return t->nextNote < t->noteCount && t->notes[t->nextNote].row == row && t->notes[t->nextNote].col == col;
}

// Objects at positions before (row, col) that hold no cell, each cell's in
// an element of its own.
void WriteNotesBefore(TableWriter* t, i32 row, i32 col) {
    while (t->nextNote < t->noteCount && NoteBefore(t->notes[t->nextNote], row, col)) {
        const OdsObjectRef& n = t->notes[t->nextNote];
        if (n.row > kLastRow || n.col > kLastColumn || n.row < t->r || (n.row == t->r && n.col <= t->c)) {
            ++t->nextNote;
            continue;
        }
        const i32 r = n.row, c = n.col;
        AdvanceToCell(t, r, c);
        const Area* merge = nullptr;
        const i32 state = MergedState(t, r, c, &merge);
        const i32 covered = state == 2;
        PartWriteAscii(t->z, covered ? "<table:covered-table-cell" : "<table:table-cell");
        WriteCondStyleName(t->z, EmptyCondStyleAt(t, r, c));
        WriteValidationName(t, OdsRuleAt(&t->rules, r, c));
        if (state == 1) WriteSpans(t->z, merge);
        PartWriteAscii(t->z, ">");
        WriteObjectsAt(t, r, c);
        PartWriteAscii(t->z, covered ? "</table:covered-table-cell>" : "</table:table-cell>");
        t->c = c;
    }
}

// Writes the cell at index i; the index of the next cell to write.
i32 WriteCell(TableWriter* t, i32 i) {
    ZipWriter* z = t->z;
    const SheetGrid* g = t->g;
    const Cell* cell = g->cells.data[i];
    const i32 row = cell->row, col = cell->column;
    AdvanceToCell(t, row, col);
    const Area* area = nullptr;
    const i32 merged = MergedState(t, row, col, &area);
    PartWriteAscii(z, merged == 2 ? "<table:covered-table-cell" : "<table:table-cell");
    const i32 condStyle = CondStyleAt(t, row, col, cell->format);
    if (condStyle > 0) {
        WriteCondStyleName(z, condStyle);
    } else if (cell->format == 0 || cell->format >= u32(t->book->cellFormats.count)) {
        // A cell without a style takes its column's, which is mostly Default.
        if (ColumnRunArrayGet(&g->columnRuns, col)->format != 0) PartWriteAscii(z, " table:style-name=\"Default\"");
    } else {
        PartWriteAscii(z, " table:style-name=\"ce");
        PartWriteInt(z, i32(cell->format) + 1);
        PartWriteAscii(z, "\"");
    }
    const i32 validation = OdsRuleAt(&t->rules, row, col);
    WriteValidationName(t, validation);
    // An array formula is written once, in the first cell of its area with
    // the area's size; the other cells of the area hold their values only.
    const ArrayFormula* array =
        g->arrayFormulas.count > 0 ? ArrayFormulaArrayFindCell(&g->arrayFormulas, row, col) : nullptr;
    const i32 arrayAnchor = array != nullptr && array->area.firstRow == row && array->area.firstColumn == col;
    const i32 hasFormula = CellHasFormula(cell) && (array == nullptr || arrayAnchor);
    if (hasFormula) {
        StrBufClear(&t->text, 0);
        StrBufAppend(&t->text, u"of:=");
        StrBufAppend(&t->text, OdsFormulaText(t->w, CellTokens(cell), row, col));
        PartWriteAttrText(z, "table:formula", StrBufCStr(&t->text));
        if (arrayAnchor) {
            PartWriteAttrInt(z, "table:number-matrix-columns-spanned",
                             array->area.lastColumn - array->area.firstColumn + 1);
            PartWriteAttrInt(z, "table:number-matrix-rows-spanned", array->area.lastRow - array->area.firstRow + 1);
        }
    }
    const CellValue* v = &cell->value;
    // An error the cell holds as a constant has no value type in the format:
    // it is written as the formula of its literal, which gives it back.
    if (!hasFormula && array == nullptr && v->tag == ValError && v->error < ErrGettingData) {
        StrBufClear(&t->text, 0);
        StrBufAppend(&t->text, u"of:=");
        StrBufAppend(&t->text, ErrorTexts[v->error]);
        PartWriteAttrText(z, "table:formula", StrBufCStr(&t->text));
    }
    const i32 textValue = v->tag == ValString && v->text != nullptr && v->text[0] != 0;
    char number[ExactNumberRoom];
    const char* numberText = nullptr;
    if (v->tag == ValNumber) {
        *AppendExactNumber(number, v->number) = 0;
        numberText = number;
        PartWriteAttr(z, "office:value-type", "float");
        PartWriteAttr(z, "office:value", numberText);
    } else if (textValue) {
        PartWriteAttr(z, "office:value-type", "string");
        if (hasFormula) {
            StrBufClear(&t->text, 0);
            for (const char16_t* p = v->text; *p != 0; ++p)
                if (*p >= 0x20 || *p == u'\t' || *p == u'\n' || *p == u'\r') StrBufAppendChar(&t->text, *p);
            PartWriteAttrText(z, "office:string-value", StrBufCStr(&t->text));
        }
    } else if (v->tag == ValBoolean) {
        PartWriteAttr(z, "office:value-type", "boolean");
        PartWriteAttr(z, "office:boolean-value", v->boolean ? "true" : "false");
    }
    if (merged == 1) WriteSpans(z, area);
    const Hyperlink* link = HyperlinkAt(t, row, col);
    const i32 note = ObjectsAt(t, row, col);
    i32 following = t->nextNote;
    while (following < t->noteCount && t->notes[following].row == row && t->notes[following].col == col) ++following;
    const OdsObjectRef* after = following < t->noteCount ? &t->notes[following] : nullptr;
    // Equal neighbours without formulas, merges or links share one element.
    i32 next = i + 1;
    if (!hasFormula && array == nullptr && merged == 0 && link == nullptr && !note) {
        while (next < g->cells.count) {
            const Cell* n = g->cells.data[next];
            if (after != nullptr && after->row == row && after->col == n->column) break;
            if (n->row != row || n->column != col + (next - i) || n->format != cell->format || CellHasFormula(n) ||
                !SameValue(&n->value, v) || MergedState(t, row, n->column, nullptr) != 0 ||
                HyperlinkAt(t, row, n->column) != nullptr || OdsRuleAt(&t->rules, row, n->column) != validation ||
                CondStyleAt(t, row, n->column, n->format) != condStyle)
                break;
            ++next;
        }
        if (next - i > 1) PartWriteAttrInt(z, "table:number-columns-repeated", next - i);
    }
    t->c = col + (next - i) - 1;
    const i32 shown = v->tag == ValNumber || textValue || v->tag == ValBoolean;
    if (!shown && !note) {
        PartWriteAscii(z, "/>");
        return next;
    }
    PartWriteAscii(z, ">");
    if (note) WriteObjectsAt(t, row, col);
    // A General number shows the text of its value with the 15 digits the
    // cell shows.
    const char* generalText = shown && numberText != nullptr && link == nullptr && cell->format < u32(t->codes.count) &&
                                      IsGeneralCode(t->codes.data[cell->format])
                                  ? FormatXmlNumberFromExact(v->number, numberText)
                                  : nullptr;
    if (generalText != nullptr && strchr(generalText, 'E') == nullptr) {
        PartWriteAscii(z, "<text:p>");
        PartWriteAscii(z, generalText);
        PartWriteAscii(z, "</text:p>");
    } else if (shown) {
        WriteCellText(t, textValue ? v->text : ShownText(t, cell), link);
    }
    PartWriteAscii(z, merged == 2 ? "</table:covered-table-cell>" : "</table:table-cell>");
    return next;
}

} // namespace

void OdsWriteTable(OdsWrite* w, i32 sheetIndex, i32 validationsBefore) {
    const Sheet* sheet = w->wb->sheets.data[sheetIndex];
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<table:table");
    PartWriteAttrText(z, "table:name", sheet->name);
    PartWriteAscii(z, " table:style-name=\"ta");
    PartWriteInt(z, sheetIndex + 1);
    PartWriteAscii(z, "\"");
    if (IsSheetProtected(sheet)) PartWriteAttr(z, "table:protected", "true");
    StrBuf printRanges{};
    if (OdsPrintRangesText(w, sheetIndex, &printRanges))
        PartWriteAttrText(z, "table:print-ranges", StrBufCStr(&printRanges));
    StrBufClear(&printRanges, 1);
    PartWriteAscii(z, ">");
    const SheetGrid* g = SheetGridOf(sheet);
    if (g == nullptr) {
        // A chart sheet is a table with its name and nothing in it.
        PartWriteAscii(z, "<table:table-column table:number-columns-repeated=\"16384\"/><table:table-row "
                          "table:number-rows-repeated=\"1048576\"><table:table-cell "
                          "table:number-columns-repeated=\"16384\"/></table:table-row></table:table>");
        return;
    }
    TableWriter t{};
    t.w = w;
    t.z = z;
    t.book = w->wb;
    t.sheet = sheet;
    t.sheetIndex = sheetIndex;
    t.g = g;
    t.validationsBefore = validationsBefore;
    OdsBeginRuleSweep(&t.rules, g);
    t.r = -1;
    t.c = -1;
    t.rowFormat = -1;
    t.defaultRow = RowProps{};
    t.defaultRow.height = g->defaultRowHeight;
    t.defaultRow.customHeight = g->defaultRowCustomHeight;
    t.defaultRow.hidden = g->rowsHiddenByDefault;
    Area filtered{};
    t.filterFirst = 1, t.filterLast = 0;
    if (IsAutoFilterMode(g) && IsFilterApplied(g) && GetFilterDatabaseArea(w->book, sheetIndex, &filtered))
        t.filterFirst = filtered.firstRow + 1, t.filterLast = filtered.lastRow;
    AreaArrayCopy(&t.merged, &g->mergedAreas);
    AreaArraySort(&t.merged);
    OdsBeginAreaSweep(&t.merges, t.merged.data, t.merged.count, nullptr);
    OdsBeginCondSweep(&t.conds, g);
    // The sweep answers the smallest id where areas overlap, and the last
    // hyperlink of the list is the one a cell follows.
    OdsStartSweep(&t.links);
    for (i32 i = 0; i < g->hyperlinks.count; ++i)
        OdsAddSweepArea(&t.links, &g->hyperlinks.data[i]->area, g->hyperlinks.count - 1 - i);
    OdsSortSweep(&t.links);
    OdsWriteForms(w, sheetIndex);
    WritePageShapes(w, sheetIndex);
    WriteColumns(&t);
    for (i32 i = 0; i < w->wb->cellFormats.count; ++i)
        GrowArrayAppend(&t.codes, NumberFormatText(&w->wb->numberFormats, w->wb->cellFormats.data[i]->numberFormat));
    for (i32 i = 0; i < w->objects.count; ++i) {
        if (w->objects.data[i].sheet != sheetIndex) continue;
        if (t.notes == nullptr) t.notes = &w->objects.data[i];
        ++t.noteCount;
    }
    for (i32 i = 0; i < g->cells.count;) {
        const Cell* c = g->cells.data[i];
        if (c->row > kLastRow || c->column > kLastColumn) {
            ++i;
            continue;
        }
        WriteNotesBefore(&t, c->row, c->column);
        i = WriteCell(&t, i);
    }
    WriteNotesBefore(&t, kLastRow + 1, 0);
    AdvanceToCell(&t, kLastRow + 1, 0);
    OdsWriteCondFormatList(w, sheetIndex);
    OdsWriteNamedExpressions(w, sheetIndex + 1);
    PartWriteAscii(z, "</table:table>");
    AreaArrayClear(&t.merged, 1);
    OdsEndRuleSweep(&t.rules);
    OdsEndRuleSweep(&t.merges);
    OdsEndRuleSweep(&t.links);
    OdsEndRuleSweep(&t.conds);
    GrowArrayClearPlain(&t.codes, 1);
    StrBufClear(&t.text, 1);
}

i32 OdsObjectOnPage(const DrawingObject* o) { return o->objectType != ObjComment && o->placement == PlaceFixed; }
