// One table:table of content.xml read into its sheet: the columns as column
// runs, the rows as row records, the cells with their values, formulas,
// formats, merges, array formulas and hyperlinks, the sheet's page setup,
// protection and visibility.
//
// The cells and rows are stored by read_cells.cpp, as the row scanner's
// are.  Row records are turned into the sheet's row list only up to the
// last row that holds a cell.
#include "formats/ods/odsread.h"

#include "foundation/memory.h"
#include "model/drawinghelpers.h"
#include "model/selection.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// A comment of the cell: its author (the last dc:creator text) and its
// paragraphs with the fonts of their spans, made a hidden comment box
// beside the cell.
void ReadAnnotation(OdsRead* rd, i32 row, i32 col, i32 inSheet) {
    XmlReader* r = rd->xml;
    StrBuf text = {}, author = {};
    // The box's attributes, taken before the children replace them.
    StrBuf box[4] = {};
    static const char16_t* const kBox[4] = {u"x", u"y", u"width", u"height"};
    for (i32 k = 0; k < 4; ++k) StrBufAppend(&box[k], OdsAttr(r, kBox[k]));
    StrBuf style = {};
    StrBufAppend(&style, OdsAttr(r, u"style-name"));
    // office:display says whether the box shows (true or false); the
    // display of shapes, where the box shows: on the screen only, or
    // nowhere, is not printed.
    i32 shown = 0, printed = 1;
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        if (!OdsNameIs(XmlAttrName(r, i), u"display")) continue;
        const char16_t* v = XmlAttrValue(r, i);
        if (wcscmp(v, u"true") == 0 || wcscmp(v, u"false") == 0)
            shown = XmlParseBool(v);
        else if (wcscmp(v, u"screen") == 0 || wcscmp(v, u"none") == 0)
            printed = 0;
    }
    OdsTextRunsRead runs{rd, {}, {}, 0};
    i32 paragraphs = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"annotation")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"creator")) {
            StrBufClear(&author, 0);
            for (;;) {
                i32 k = XmlNextToken(r);
                if (OdsIsEndOf(r, k, u"creator")) break;
                if (k == XmlKindText) {
                    StrBufClear(&author, 0);
                    StrBufAppend(&author, XmlNodeText(r));
                }
            }
        } else if (OdsNameIs(name, u"p")) {
            if (paragraphs++ > 0) StrBufAppend(&text, u"\r\n");
            OdsReadParagraphText(r, &text, nullptr, &runs);
        }
    }
    if (inSheet) {
        DrawingObject* obj = NewDrawingObject();
        if (obj != nullptr) {
            obj->shapeFlags = 0x00000A00;
            obj->noteRow = row;
            obj->noteColumn = col;
            i32 font = GetTahomaFontIndex();
            obj->fontIndex = font > 0 ? font : 0;
            if (text.count == 0) SetWideString(&obj->text, u"");
            OdsSetObjectText(obj, &text, &runs);
            if (author.count > 0) SetWideString(&obj->author, StrBufCStr(&author));
            // The sheet takes the object, or frees it when it cannot.
            const i32 at = CreateCommentShape(rd->book, rd->sheet, obj);
            if (at >= 0 && shown) SetDrawingObjectVisible(obj, 1);
            if (at >= 0 && !printed) obj->objectFlags &= ~ObjectPrintable;
            if (at >= 0 && style.count > 0) OdsApplyCommentStyle(rd, obj, StrBufCStr(&style));
            if (at >= 0 && box[2].count > 0 && box[3].count > 0)
                OdsPlaceComment(rd, at, {StrBufCStr(&box[0]), StrBufCStr(&box[1]), StrBufCStr(&box[2]),
                                                   StrBufCStr(&box[3])});
        }
    }
    for (StrBuf& b : box) StrBufClear(&b, 1);
    StrBufClear(&style, 1);
    TextRunArrayClear(&runs.runs, 1);
    StrBufClear(&author, 1);
    StrBufClear(&text, 1);
}

// The cell element the reader stands on (its start tag): its attributes,
// its paragraphs' text and first link, its comment and objects; then
// stored.
void ReadCell(OdsRead* rd, OdsRowStore* st, i32 covered) {
    XmlReader* r = rd->xml;
    const SheetGrid* g = OdsReadGrid(rd);
    const Workbook* book = BookAt(rd->book);
    const i32 row = st->row, col = st->column;
    const char16_t* own = covered ? u"covered-table-cell" : u"table-cell";
    // Attribute values are copied into the read's pool: the children's
    // nodes replace the reader's.
    StrBuf* pool = &rd->cellAttrPool;
    StrBufClear(pool, 0);
    i32 offsets[OdsCellAttrCount];
    for (i32& o : offsets) o = -1;
    OdsCellInput in{};
    in.covered = covered;
    in.type = OdsTypeNone;
    const i32 attrCount = XmlAttrCount(r);
    for (i32 i = 0; i < attrCount; ++i) {
        i32 k = OdsCellAttrIndex(XmlAttrName(r, i));
        if (k < 0) continue;
        // The value type and the number are taken at once, without a copy.
        if (k == OdsCellValueType) {
            in.type = OdsValueTypeIndex(XmlAttrValue(r, i));
            continue;
        }
        if (k == OdsCellValue) {
            in.number = OdsValueNumber(XmlAttrValue(r, i));
            in.hasNumber = 1;
            continue;
        }
        offsets[k] = pool->count;
        StrBufAppend(pool, XmlAttrValue(r, i));
        StrBufAppendChar(pool, 0);
    }
    for (i32 k = 0; k < OdsCellAttrCount; ++k)
        in.attrs[k] = offsets[k] >= 0 && pool->data != nullptr ? pool->data + offsets[k] : nullptr;
    const i32 inSheet = g != nullptr && book != nullptr && row <= OdsMaxRow && col <= OdsMaxColumn;
    const i32 wantText =
        in.attrs[OdsCellStringValue] == nullptr && (in.type == OdsTypeNone || in.type == OdsTypeString);
    // The text of the paragraphs; objects and comments are not text.
    StrBuf& text = rd->cellText;
    StrBuf& href = rd->cellLink;
    StrBufClear(&text, 0);
    StrBufClear(&href, 0);
    i32 paragraphs = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, own)) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        const i32 paragraph = name[0] == u'p' && name[1] == 0;
        // A comment may stand on a cell that a merged area covers.
        if (!paragraph && OdsNameIs(name, u"annotation")) {
            const OdsObjectMark mark = OdsMarkObject(rd);
            ReadAnnotation(rd, row, col, inSheet);
            OdsPlaceMarkedObjects(rd, mark, 0);
            continue;
        }
        if (!paragraph) {
            i32 object = FindSortedName(OdsCellObjectNames, OdsCellObjectCount, name);
            const OdsObjectMark mark = OdsMarkObject(rd);
            if (object >= 0) OdsReadCellObject(rd, OdsCellObjectNames[object], row, col, inSheet);
            OdsPlaceMarkedObjects(rd, mark, 0);
            continue;
        }
        if (covered) continue;
        // Only a string cell without its own value needs the text itself.
        if (!wantText) {
            OdsReadParagraphText(r, nullptr, &href);
            continue;
        }
        if (paragraphs++ > 0) StrBufAppend(&text, u"\r\n");
        OdsReadParagraphText(r, &text, &href);
    }
    in.text = in.type == OdsTypeString && wantText ? StrBufCStr(&text) : u"";
    in.href = href.count > 0 ? StrBufCStr(&href) : u"";
    OdsStoreCell(rd, st, &in);
}

// The start tag of a row element the reader stands on, its cells, its end.
void ReadRow(OdsRead* rd, i32* rowCounter) {
    XmlReader* r = rd->xml;
    OdsRowStore st{};
    OdsBeginRow(rd, rowCounter,
                {OdsAttr(r, u"number-rows-repeated"), OdsAttr(r, u"style-name"), OdsAttr(r, u"visibility"),
                 OdsAttr(r, u"default-cell-style-name")},
                &st);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"table-row")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"table-cell"))
            ReadCell(rd, &st, 0);
        else if (OdsNameIs(name, u"covered-table-cell"))
            ReadCell(rd, &st, 1);
    }
    OdsEndRow(rd, &st);
}

void ReadColumn(OdsRead* rd, i32* columnCounter) {
    XmlReader* r = rd->xml;
    SheetGrid* g = OdsReadGrid(rd);
    const i32 col = *columnCounter;
    i32 repeat = OdsCountAttr(OdsAttr(r, u"number-columns-repeated"), 1);
    const i64 end = i64(col) + repeat;
    *columnCounter = end > OdsMaxColumn + 1 ? OdsMaxColumn + 1 : i32(end);
    if (g == nullptr || col > OdsMaxColumn) return;
    if (repeat > OdsMaxColumn + 1 - col) repeat = OdsMaxColumn + 1 - col;
    ColumnProps props{};
    const char16_t* cellStyle = OdsAttr(r, u"default-cell-style-name");
    if (cellStyle != nullptr) props.format = OdsStyleFormatIndex(rd, cellStyle);
    const char16_t* styleName = OdsAttr(r, u"style-name");
    for (i32 i = 0; styleName != nullptr && i < rd->columnStyles.count; ++i) {
        const OdsLineStyle* s = rd->columnStyles.data[i];
        if (s->name == nullptr || wcscmp(s->name, styleName) != 0) continue;
        if (s->hasSize) {
            props.width = s->size;
            props.flags |= ColumnCustomWidth;
        }
        if (s->hasOptimal && s->optimal) props.flags |= ColumnBestFit | ColumnCustomWidth;
        break;
    }
    const char16_t* visibility = OdsAttr(r, u"visibility");
    if (visibility != nullptr && wcscmp(visibility, u"collapse") == 0) {
        props.flags |= ColumnHidden | ColumnCustomWidth;
        props.flags &= ~ColumnBestFit;
    }
    // Columns with nothing of their own need no run.
    if (props.format == 0 && props.flags == 0) return;
    ColumnRunArrayAddRun(&g->columnRuns, col, col + repeat - 1, &props);
}

// The page setup that the table style's master page and page layout give.
void ApplyTableStyle(OdsRead* rd, Sheet* sheet, const char16_t* styleName) {
    const OdsTableStyle* t = nullptr;
    for (i32 i = 0; styleName != nullptr && i < rd->tableStyles.count; ++i)
        if (rd->tableStyles.data[i]->name != nullptr && wcscmp(rd->tableStyles.data[i]->name, styleName) == 0) {
            t = rd->tableStyles.data[i];
            break;
        }
    if (t == nullptr) return;
    if (t->hasDisplay) sheet->hidden = t->display ? 0 : 1;
    const OdsMasterPage* m = nullptr;
    for (i32 i = 0; t->masterPage != nullptr && i < rd->masterPages.count; ++i)
        if (rd->masterPages.data[i]->name != nullptr && wcscmp(rd->masterPages.data[i]->name, t->masterPage) == 0) {
            m = rd->masterPages.data[i];
            break;
        }
    if (m != nullptr) {
        FreeBlock(&sheet->pageSetup.header);
        FreeBlock(&sheet->pageSetup.footer);
        if (m->header != nullptr) SetWideString(&sheet->pageSetup.header, m->header);
        if (m->footer != nullptr) SetWideString(&sheet->pageSetup.footer, m->footer);
    }
    const OdsPageLayout* p = nullptr;
    for (i32 i = 0; m != nullptr && m->pageLayout != nullptr && i < rd->pageLayouts.count; ++i)
        if (rd->pageLayouts.data[i]->name != nullptr && wcscmp(rd->pageLayouts.data[i]->name, m->pageLayout) == 0) {
            p = rd->pageLayouts.data[i];
            break;
        }
    if (p == nullptr) return;
    OdsApplyPageLayout(p, &sheet->pageSetup);
}

// An empty position under a column of a format of its own shows the
// column's format, not its row's: there a row with a format of its own gets
// an empty cell of that format, as a whole row formatted in the program
// does, so that the row shows whole (a column of its width alone lets the
// row's format through).  The cells count against the workbook's bound on
// repeated cells; those past it are counted for the open's message.  The
// row formats come in reading order, disjoint.
bool HidesTheRowFormat(const ColumnRun* run, i32 rowFormat) {
    return run->props.format != 0 && run->props.format != rowFormat;
}

void ShowRowFormatsThroughColumnRuns(OdsRead* rd, SheetGrid* g) {
    CellArray made{};
    for (i32 i = 0; i < rd->rowFormats.count && !rd->outOfMemory; ++i) {
        const OdsRowRecord& rec = rd->rowFormats.data[i];
        const i32 format = i32(rec.props.format);
        i64 runCells = 0;
        for (i32 k = 0; k < g->columnRuns.count; ++k)
            if (HidesTheRowFormat(g->columnRuns.data[k], format))
                runCells += i64(g->columnRuns.data[k]->last) - g->columnRuns.data[k]->first + 1;
        if (runCells == 0) continue;
        for (i32 row = rec.first; row <= rec.last && !rd->outOfMemory; ++row) {
            if (rd->repeatedCells + runCells > OdsRepeatedCellBudget) {
                rd->cellsPastRepeatLimit += runCells * (i64(rec.last) - row + 1);
                break;
            }
            for (i32 k = 0; k < g->columnRuns.count && !rd->outOfMemory; ++k) {
                const ColumnRun* run = g->columnRuns.data[k];
                if (!HidesTheRowFormat(run, format)) continue;
                for (i32 col = run->first; col <= run->last; ++col) {
                    if (FindCell(g, row, col) != nullptr) continue;
                    if (!AppendEmptyCell(&made, {row, col}, format)) {
                        rd->outOfMemory = 1;
                        break;
                    }
                    ++rd->repeatedCells;
                }
            }
        }
    }
    MergeCellsIntoStore(g, &made);
    CellArrayClear(&made, 1);
}

// The row records become the sheet's row list up to its last used row.
// The run of rows that ends a table (the rows nobody set, which the writers
// repeat to the sheet's end) gives the sheet its default height, and the
// rows as the default need no record.
void StoreRowRecords(OdsRead* rd, SheetGrid* g) {
    const RowProps& last = rd->lastRowProps;
    if (rd->lastRowRepeat > 1 && last.height > 0 && !last.hidden) {
        g->defaultRowHeight = last.height;
        g->defaultRowCustomHeight = last.customHeight;
    }
    rd->lastRowProps = RowProps{};
    rd->lastRowRepeat = 0;
    i32 lastUsed = g->cells.count > 0 ? g->cells.data[g->cells.count - 1]->row : -1;
    // An object's rows are used too: it is placed on their heights; and a
    // merged area's, which it shows over whole, cells in them or not.
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        for (const AnchorCorner& corner : g->drawingObjects.data[i]->anchor)
            if (corner.row.index > lastUsed) lastUsed = corner.row.index;
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (g->mergedAreas.data[i]->lastRow > lastUsed) lastUsed = g->mergedAreas.data[i]->lastRow;
    for (i32 i = 0; i < rd->rowRecords.count; ++i) {
        const OdsRowRecord& rec = rd->rowRecords.data[i];
        if (rec.first > lastUsed) break;
        if (!rec.props.hidden && rec.props.height == g->defaultRowHeight &&
            rec.props.customHeight == g->defaultRowCustomHeight)
            continue;
        i32 last = rec.last < lastUsed ? rec.last : lastUsed;
        for (i32 row = rec.first; row <= last; ++row) RowInfoArraySet(&g->rows, row, &rec.props);
    }
    GrowArrayClearPlain(&rd->rowRecords, 0);
    // A row with a format of its own shows it where it has no cells.
    for (i32 i = 0; i < rd->rowFormats.count; ++i) {
        const OdsRowRecord& rec = rd->rowFormats.data[i];
        for (i32 row = rec.first; row <= rec.last; ++row) {
            const RowProps* had = RowInfoArrayGet(&g->rows, row);
            RowProps p = had != nullptr ? *had : RowProps{};
            p.customFormat = 1;
            p.format = rec.props.format;
            RowInfoArraySet(&g->rows, row, &p);
        }
    }
    ShowRowFormatsThroughColumnRuns(rd, g);
    GrowArrayClearPlain(&rd->rowFormats, 0);
}

} // namespace

void OdsReadTable(OdsRead* rd) {
    XmlReader* r = rd->xml;
    const char16_t* name = OdsAttr(r, u"name");
    if (name == nullptr || name[0] == 0 || wcslen(name) >= 32) {
        XmlSkipElement(r, u"table");
        return;
    }
    if (rd->onePass) OdsMakeTableSheet(rd, name);
    Workbook* book = BookAt(rd->book);
    Sheet* sheet = SheetAt(rd->book, rd->sheet);
    SheetGrid* g = SheetGridOf(sheet);
    if (book == nullptr || g == nullptr) {
        XmlSkipElement(r, u"table");
        ++rd->sheet;
        return;
    }
    book->activeSheet = rd->sheet;
    rd->tableFirstName = book->names.count;
    const char16_t* protectedText = OdsAttr(r, u"protected");
    if (protectedText != nullptr && protectedText[0] != 0) SetSheetProtected(sheet, XmlParseBool(protectedText));
    ApplyTableStyle(rd, sheet, OdsAttr(r, u"style-name"));
    OdsReadPrintRanges(rd, OdsAttr(r, u"print-ranges"));

    static const char16_t* const kChildren[] = {
        u"conditional-formats", u"forms", u"named-expressions", u"scenario", u"shapes", u"table-column", u"table-row"};
    const i32 firstCondFormat = g->condFormats.count;
    i32 rowCounter = 0, columnCounter = 0;
    while (!rd->outOfMemory) {
        // Rows in their plain form are scanned from the bytes that follow.
        if (OdsScanTableRows(rd, &rowCounter) && rd->outOfMemory) break;
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"table")) break;
        if (kind != XmlKindStartTag) continue;
        i32 k = FindSortedName(kChildren, 7, XmlNodeName(r));
        switch (k) {
            case 0: OdsReadCondFormatList(rd, firstCondFormat); break;
            case 1: OdsReadForms(rd); break;
            case 4: OdsReadShapes(rd); break;
            case 3: XmlSkipElement(r, kChildren[k]); break;
            case 2: OdsReadNamedExpressions(rd, rd->sheet + 1); break;
            case 5: ReadColumn(rd, &columnCounter); break;
            case 6: ReadRow(rd, &rowCounter); break;
            default: break;
        }
    }
    ExpandSelectionToMergedCells(g);
    StoreRowRecords(rd, g);
    OdsFinishTableObjects(rd);
    ++rd->sheet;
}

i32 OdsUsableTableName(const char16_t* name) { return name != nullptr && name[0] != 0 && wcslen(name) < 32; }

void OdsAddSheetForTable(OdsRead* rd, const char16_t* name) {
    Workbook* book = BookAt(rd->book);
    if (book == nullptr || !OdsUsableTableName(name)) return;
    Sheet* s = NewSheet();
    if (s == nullptr) return;
    if (!SheetArrayAppend(&book->sheets, s)) {
        FreeSheet(&s);
        return;
    }
    book->activeSheet = book->sheets.count - 1;
    InitActiveSheet(SheetWorksheet, 0);
    SetSheetName(s, name);
}

void OdsMakeTableSheet(OdsRead* rd, const char16_t* name) {
    const Workbook* book = BookAt(rd->book);
    if (book != nullptr && rd->sheet == book->sheets.count) OdsAddSheetForTable(rd, name);
}
