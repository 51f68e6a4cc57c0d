// The worksheet part: its elements in order, the row records and column
// runs, the view (panes, selection, zoom, display options), merged areas,
// protection, and the relationship Ids of the drawings for the package
// reader.  The cells and rows are stored by formats/ooxml/sheetcells.h,
// the rows in their plain form scanned by formats/ooxml/sheetrowscan.h.
#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "formats/ooxml/sheetrowscan.h"
#include "formats/ooxml/sheetprotection.h"

#include <algorithm>
#include <new>

#include "formula/recalc.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"


using namespace xlsx_sheet;

namespace {

const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), name) == 0) return XmlAttrValue(r, i);
    return nullptr;
}

void ReadSheetPr(SheetRead* s) {
    const char16_t* code = Attr(s->r, u"codeName");
    if (code != nullptr) XlsxSetText(&s->sheet->codeName, code);
    const char16_t* filter = Attr(s->r, u"filterMode");
    if (filter != nullptr && XmlParseBool(filter)) SetAdvancedFilterMode(s->grid);
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetPr")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"tabColor") == 0) {
            u32 c = 0;
            XlsxReadPaletteColour(s->r, &c, s->theme);
            s->sheet->tabColour = NearestIndexOfRgb(c);
        } else if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"pageSetUpPr") == 0) {
            // Fit to pages is switched on here; the page counts of the page
            // setup that follows are 1 by 1 when it does not give them.
            const char16_t* fit = Attr(s->r, u"fitToPage");
            if (fit != nullptr && XmlParseBool(fit)) {
                SheetPageSetup* p = &s->sheet->pageSetup;
                p->fitToPages = 1;
                p->fitWidth = p->fitHeight = 1;
            }
        }
    }
}

void ReadSheetFormatPr(SheetRead* s) {
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"defaultRowHeight") == 0) {
            s->grid->defaultRowHeight = PointsToTwips(XmlParseNumber(v));
        } else if (wcscmp(name, u"customHeight") == 0) {
            s->grid->defaultRowCustomHeight = u32(XmlParseBool(v) != 0);
        } else if (wcscmp(name, u"zeroHeight") == 0) {
            s->grid->rowsHiddenByDefault = u32(XmlParseBool(v) != 0);
        } else if (wcscmp(name, u"defaultColWidth") == 0) {
            double w = XmlParseNumber(v) * 256;
            s->grid->ownDefaultColumnWidth = w > 0 && w < 65536.0 * 256 ? i32(w) : 0;
            ClearUseBookColumnWidth(s->grid);
        }
    }
}

void ReadColumn(SheetRead* s) {
    i32 first = -1, last = -1;
    ColumnProps p{};
    // A width is the column's width whether or not the file flags it as set
    // by hand: some writers give every column its width and no flag.  Only
    // a flag written as off keeps the sheet's default width.
    bool customNamed = false;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"min") == 0)
            first = XmlParseInt(v) - 1;
        else if (wcscmp(name, u"max") == 0)
            last = XmlParseInt(v) - 1;
        else if (wcscmp(name, u"width") == 0) {
            double w = XmlParseNumber(v) * 256;
            p.width = w > 0 && w < 65536.0 * 256 ? i32(w) : 0;
        } else if (wcscmp(name, u"style") == 0)
            p.format = ValidFormat(s, XmlParseInt(v));
        else if (wcscmp(name, u"hidden") == 0) {
            if (XmlParseBool(v)) p.flags |= ColumnHidden;
        } else if (wcscmp(name, u"customWidth") == 0) {
            customNamed = true;
            if (XmlParseBool(v)) p.flags |= ColumnCustomWidth;
        } else if (wcscmp(name, u"bestFit") == 0) {
            if (XmlParseBool(v)) p.flags |= ColumnBestFit;
        } else if (wcscmp(name, u"outlineLevel") == 0) {
            if (XmlParseInt(v) > 0) XlsxNoteNotKept(ContentNotKeptOutline);
        }
    }
    const i32 sheetDefault = SheetDefaultColumnWidth(s->book, s->grid);
    if (!customNamed && p.width != 0 && sheetDefault > 0 && p.width != sheetDefault) p.flags |= ColumnCustomWidth;
    if (last >= SheetColumns) last = SheetColumns - 1;
    if (first < 0 || last < first) return;
    // The column map keeps its runs sorted and disjoint: a run that does not
    // follow the last one is cut to what lies beyond it.
    const ColumnRun* prev = ColumnRunArrayLast(&s->grid->columnRuns);
    if (prev != nullptr && first <= prev->last) first = prev->last + 1;
    if (first > last) return;
    ColumnRunArrayAddRun(&s->grid->columnRuns, first, last, &p);
}

void ReadCols(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"cols")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"col") == 0) ReadColumn(s);
    }
}

// Pane and selection names: bottomLeft 0, bottomRight 1, topLeft 2, topRight 3.
i32 PaneFromName(const char16_t* v, i32 current) {
    static const char16_t* const names[] = {u"bottomLeft", u"bottomRight", u"topLeft", u"topRight"};
    i32 i = v != nullptr ? FindSortedName(names, 4, v) : -1;
    return i < 0 ? current : i;
}

using ViewState = XlsxViewState;

CellPos CellPosOf(const char16_t* ref) {
    i32 n = TextLength(ref);
    CellPos p{RowFromCellRef(ref, 0, n), ColumnFromCellRef(ref, 0, n)};
    if (p.row < 0 || p.row >= SheetRows) p.row = 0;
    if (p.column < 0 || p.column >= SheetColumns) p.column = 0;
    return p;
}

void ReadPane(SheetRead* s, ViewState* v) {
    static const char16_t* const states[] = {u"frozen", u"frozenSplit", u"split"};
    v->paneState = 2;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* val = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"state") == 0) {
            i32 k = FindSortedName(states, 3, val);
            if (k >= 0) v->paneState = k;
        } else if (wcscmp(name, u"activePane") == 0) {
            v->activePane = PaneFromName(val, v->activePane);
        } else if (wcscmp(name, u"xSplit") == 0) {
            v->xSplit = XmlParseInt(val);
        } else if (wcscmp(name, u"ySplit") == 0) {
            v->ySplit = XmlParseInt(val);
        } else if (wcscmp(name, u"topLeftCell") == 0) {
            v->paneTopLeft = CellPosOf(val);
        }
    }
}

void ReadSelection(SheetRead* s, ViewState* v) {
    i32 pane = PaneFromName(Attr(s->r, u"pane"), 2);
    if (pane != v->activePane) return;
    const char16_t* active = Attr(s->r, u"activeCell");
    if (active != nullptr) v->activeCell = CellPosOf(active);
    const char16_t* sqref = Attr(s->r, u"sqref");
    if (sqref != nullptr) {
        Area a{};
        ParseAreaRefText(&a, sqref);
        if (AreaInGrid(&a)) v->selection = a;
    }
}

void ReadSheetView(SheetRead* s) {
    ViewState v{-1, 2, 0, 0, {}, {}, {}, {}};
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* val = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"showFormulas") == 0)
            SetShowFormulas(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"showGridLines") == 0)
            SetShowGridlines(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"showRowColHeaders") == 0)
            SetShowHeaders(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"showZeros") == 0)
            SetShowZeros(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"topLeftCell") == 0)
            v.viewTopLeft = CellPosOf(val);
        else if (wcscmp(name, u"rightToLeft") == 0) {
            if (XmlParseBool(val)) XlsxNoteNotKept(ContentNotKeptRightToLeft);
        } else if (wcscmp(name, u"zoomScale") == 0) {
            i32 z = XmlParseInt(val);
            s->sheet->zoom = z < 10 ? 10 : z > 400 ? 400 : z; // the sheet's zoom range
        }
    }
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetView")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (wcscmp(name, u"pane") == 0)
            ReadPane(s, &v);
        else if (wcscmp(name, u"selection") == 0)
            ReadSelection(s, &v);
        else if (wcscmp(name, u"extLst") == 0)
            XmlSkipElement(s->r, u"extLst");
    }
    XlsxApplySheetView(s->grid, &v);
}

void ReadSheetViews(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetViews")) return;
        if (kind != XmlKindStartTag) continue;
        if (wcscmp(XmlNodeName(s->r), u"sheetView") == 0)
            ReadSheetView(s);
        else if (wcscmp(XmlNodeName(s->r), u"extLst") == 0)
            XmlSkipElement(s->r, u"extLst");
    }
}

// A file may hold only the first cell of an array formula (openpyxl writes
// no others): every cell of the area within the grid gets the formula, and
// the open's calculation gives each its element of the result.  Each cell
// given the formula is charged to the read's cell budget, and the fill ends
// where the budget does.  The new cells join the sorted store in one merge,
// so that an area beside other cells costs no insert apiece.
void FillArrayFormulaAreas(SheetRead* s) {
    SheetGrid* g = s->grid;
    GrowArray<Cell*> made{};
    i32 full = 0;
    for (i32 i = 0; i < g->arrayFormulas.count && !full; ++i) {
        const ArrayFormula* af = g->arrayFormulas.data[i];
        if (af->formula.tokenBytes == 0) continue;
        // Every cell of the area reads what the formula reads: its
        // precedents are found once and given to each.
        PrecedentRefArray known{};
        u32 isVolatile = 0;
        ScanTokenPrecedents(&af->formula, &known, &isVolatile);
        Area a = af->area;
        NormalizeArea(&a);
        if (a.firstRow < 0) a.firstRow = 0;
        if (a.firstColumn < 0) a.firstColumn = 0;
        if (a.lastRow >= SheetRows) a.lastRow = SheetRows - 1;
        if (a.lastColumn >= SheetColumns) a.lastColumn = SheetColumns - 1;
        for (i32 r = a.firstRow; r <= a.lastRow && !full; ++r) {
            for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) {
                i32 at = 0;
                Cell* held = FindCellIndex(&g->cells, r, c, &at) ? g->cells.data[at] : nullptr;
                if (held != nullptr && CellHasFormula(held)) continue;
                if (!XlsxTakeCells(s->cells, 1)) {
                    full = 1;
                    break;
                }
                Cell* cell = held;
                if (cell == nullptr) {
                    cell = NewCell();
                    if (cell == nullptr || !GrowArrayAppend(&made, cell)) {
                        FreeCell(&cell);
                        full = 1;
                        break;
                    }
                    cell->row = r;
                    cell->column = u16(c);
                }
                StoreReadFormula(cell, &af->formula, &known, isVolatile);
                cell->calcState = CalcNeeded;
            }
        }
        PrecedentRefArrayClear(&known, 1);
    }
    if (made.count == 0) return;
    // Areas may come in any order and overlap: the first area's cell at a
    // place is kept.
    std::stable_sort(made.data, made.data + made.count, [](const Cell* x, const Cell* y) {
        return x->row != y->row ? x->row < y->row : x->column < y->column;
    });
    GrowArray<Cell*> merged{};
    if (!GrowArrayReserve(&merged, g->cells.count + made.count)) {
        GrowArrayClearRecords(&made, 1, FreeCell);
        return;
    }
    i32 k = 0;
    const Cell* last = nullptr;
    for (i32 j = 0; j < made.count; ++j) {
        Cell* cell = made.data[j];
        if (last != nullptr && CompareCells(last, cell) == 0) {
            FreeCell(&made.data[j]);
            continue;
        }
        while (k < g->cells.count && CompareCells(g->cells.data[k], cell) < 0)
            merged.data[merged.count++] = g->cells.data[k++];
        merged.data[merged.count++] = cell;
        last = cell;
    }
    while (k < g->cells.count) merged.data[merged.count++] = g->cells.data[k++];
    GrowArrayClearPlain(&made, 1);
    GrowArrayClearPlain(&g->cells, 1);
    g->cells.data = merged.data;
    g->cells.capacity = merged.capacity;
    g->cells.count = merged.count;
    ++CellStoreGeneration;
}

void ReadSheetData(SheetRead* s) {
    s->rowCounter = 0;
    // The reader stands at the end of the first window, just after this
    // start tag: the rows are scanned from the bytes that follow.
    if (s->bytes != nullptr && s->sheetDataAt >= 0 && s->r->text == s->bytes->data && s->r->length == s->sheetDataAt &&
        s->r->position == s->sheetDataAt) {
        ScanRows(s);
        s->sheetDataAt = -1;
    }
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetData")) break;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"row") == 0) ReadRow(s);
    }
    FillArrayFormulaAreas(s);
    // Every cell holds its own copy of an array formula's tokens; the
    // records keep only their areas.
    for (i32 i = 0; i < s->grid->arrayFormulas.count; ++i) InitTokenArray(&s->grid->arrayFormulas.data[i]->formula);
    GrowArrayClearRecords(&s->shared, 1, FreeSharedFormula);
    GrowArrayClearPlain(&s->sharedByGroup, 1);
}

void ReadMergeCells(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"mergeCells")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"mergeCell") != 0) continue;
        const char16_t* ref = Attr(s->r, u"ref");
        if (ref == nullptr) continue;
        Area a{};
        ParseAreaRefText(&a, ref);
        if (AreaInGrid(&a)) AreaArrayAppendCopy(&s->grid->mergedAreas, &a);
    }
}

// 1 when the UTF-16 name is the ASCII text.
static i32 NameIsAscii(const char16_t* name, const char* text) {
    i32 k = 0;
    while (text[k] != 0 && name[k] == char16_t(u8(text[k]))) ++k;
    return text[k] == 0 && name[k] == 0;
}

void ReadSheetProtection(SheetRead* s) {
    Sheet* sheet = s->sheet;
    // The options absent from the element take the format's defaults.
    u32 allowed = 0;
    for (u32 k = 0; k < ProtectOptionCount; ++k)
        if (!SheetProtectionLockedInXmlByDefault(k)) allowed |= 1u << k;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        // Any of the three set to true protects the sheet; "0" leaves it
        // as it is.
        if (wcscmp(name, u"objects") == 0 || wcscmp(name, u"scenarios") == 0 || wcscmp(name, u"sheet") == 0) {
            if (XmlParseBool(v)) sheet->isProtected = 1;
        }
        else if (wcscmp(name, u"password") == 0)
            sheet->protectionHash = u32(HexToInt(v)) & 0xFFFF;
        for (u32 k = 0; k < ProtectOptionCount; ++k)
            if (NameIsAscii(name, SheetProtectionAttrs[k]))
                allowed = XmlParseBool(v) ? allowed & ~(1u << k) : allowed | (1u << k);
    }
    // The options mean nothing on a sheet the element leaves unprotected;
    // taken there, they would hold once the sheet is protected here.
    if (IsSheetProtected(sheet)) SetSheetProtectionAllowedBits(sheet, allowed);
}

void ReadDrawingId(SheetRead* s, char16_t** slot) {
    const char16_t* id = Attr(s->r, u"id");
    if (id != nullptr) XlsxSetText(slot, id);
}

// A rowBreaks or colBreaks element: the workbook keeps no manual breaks,
// so that only one that holds a break is named.
void NotePageBreaks(SheetRead* s, const char16_t* element) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, element)) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"brk") == 0)
            XlsxNoteNotKept(ContentNotKeptPageBreaks);
    }
}

// The tables of a sheet are not kept; their cells are.
void NoteTables(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"tableParts")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"tablePart") == 0)
            XlsxNoteNotKept(ContentNotKeptTables);
    }
}

void XlsxReadWorksheetBody(SheetRead* s, const char16_t* root) {
    static const char16_t* const children[] = {u"autoFilter",
                                               u"colBreaks",
                                               u"cols",
                                               u"conditionalFormatting",
                                               u"dataValidations",
                                               u"drawing",
                                               u"extLst",
                                               u"headerFooter",
                                               u"hyperlinks",
                                               u"legacyDrawing",
                                               u"mergeCells",
                                               u"pageMargins",
                                               u"pageSetup",
                                               u"printOptions",
                                               u"rowBreaks",
                                               u"sheetData",
                                               u"sheetFormatPr",
                                               u"sheetPr",
                                               u"sheetProtection",
                                               u"sheetViews",
                                               u"tableParts"};
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, root)) return;
        if (kind != XmlKindStartTag) continue;
        // The controls list of the 2009 extensions.
        if (XlsxNameIs(XmlNodeName(s->r), u"AlternateContent")) {
            XlsxReadSheetControls(s->r, &s->out->controlShapeIds, &s->out->controlRelIds);
            continue;
        }
        switch (XlsxFindChild(s->r, children, 21)) {
            case 0: XlsxReadAutoFilter(s->r, s->grid); break;
            case 1: NotePageBreaks(s, u"colBreaks"); break;
            case 2: ReadCols(s); break;
            case 3: XlsxReadConditionalFormatting(s->r, s->grid, s->externBooks, s->diffFormats); break;
            case 4: XlsxReadDataValidations(s->r, s->grid, s->externBooks); break;
            case 5: ReadDrawingId(s, &s->out->drawingId); break;
            case 6: XlsxReadWorksheetExtLst(s->r, s->grid, s->externBooks); break;
            case 7: XlsxReadHeaderFooter(s->r, s->sheet); break;
            case 8: XlsxReadHyperlinks(s->r, s->grid, s->rels); break;
            case 9: ReadDrawingId(s, &s->out->legacyDrawingId); break;
            case 10: ReadMergeCells(s); break;
            case 11: XlsxReadPageMargins(s->r, s->sheet); break;
            case 12: XlsxReadPageSetup(s->r, s->sheet); break;
            case 13: XlsxReadPrintOptions(s->r, s->sheet); break;
            case 14: NotePageBreaks(s, u"rowBreaks"); break;
            case 15: ReadSheetData(s); break;
            case 16: ReadSheetFormatPr(s); break;
            case 17: ReadSheetPr(s); break;
            case 18: ReadSheetProtection(s); break;
            case 19: ReadSheetViews(s); break;
            case 20: NoteTables(s); break;
            default: break;
        }
    }
}

} // namespace

i32 XlsxScanRows = 1;

void FreeXlsxSheetLists(XlsxSheetLists* l) {
    FreeBlock(&l->drawingId);
    FreeBlock(&l->legacyDrawingId);
    IntArrayClear(&l->controlShapeIds, 1);
    StrArrayFree(&l->controlRelIds, 1);
}

i32 XlsxReadWorksheetPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target, const XlsxSheetInputs& in,
                          XlsxSheetLists* out) {
    Workbook* book = BookAt(CurrentBook);
    Sheet* sheet = ActiveSheetOf(book);
    SheetGrid* grid = SheetGridOf(sheet);
    if (grid == nullptr) return 0;
    StrBuf name{};
    XlsxTargetPartName(target, &name);
    if (fileType == FileTypeXlsb) {
        i32 opened = ZipOpenPart(a, StrBufCStr(&name));
        StrBufClear(&name, 1);
        if (!opened) return 0;
        XlsbReadSheetRecords(a->data, a->size, in, out);
        ZipClosePart(a);
        return 1;
    }
    // The part streams: the reader takes it up to the sheetData start tag,
    // the row scanner the rows, the reader the rest.
    SheetBytes bytes;
    i32 opened = SheetBytesOpen(&bytes, a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return 0;
    i32 cut = -1;
    if (XlsxScanRows) {
        cut = SheetBytesFindSheetData(&bytes);
    } else {
        i32 from = 0;
        SheetBytesReadAll(&bytes, &from);
    }
    if (bytes.damaged) {
        SheetBytesClose(&bytes);
        return 0;
    }
    // A part found damaged only at its end leaves the grid as it was.
    SheetGrid before{};
    CopySheetGrid(&before, grid);
    SheetRead s{};
    s.r = r;
    s.book = book;
    s.sheet = sheet;
    s.grid = grid;
    s.rels = in.rels;
    s.externBooks = in.externBooks;
    s.sharedStrings = in.sharedStrings;
    s.theme = in.theme;
    s.diffFormats = in.diffFormats;
    s.out = out;
    s.formulas = new (std::nothrow) FormulaCache();
    s.bytes = &bytes;
    s.sheetDataAt = cut;
    s.cells = out != nullptr ? out->cells : nullptr;
    XmlReaderInit(r, bytes.data, cut >= 0 ? cut : bytes.length, 0);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        if (wcscmp(XmlNodeName(r), u"worksheet") == 0)
            XlsxReadWorksheetBody(&s, u"worksheet");
        else if (wcscmp(XmlNodeName(r), u"macrosheet") == 0)
            XlsxReadWorksheetBody(&s, u"macrosheet");
    }
    // The rest of a part whose rows were never reached is still checked
    // (a part cut by the cell budget is not: it is not read further).
    if (!bytes.atEnd && !s.stopped) {
        i32 from = bytes.length;
        SheetBytesReadAll(&bytes, &from);
    }
    const i32 damaged = bytes.damaged;
    XmlReaderInit(r, nullptr, 0, 0);
    SheetBytesClose(&bytes);
    GrowArrayClearRecords(&s.shared, 1, FreeSharedFormula);
    GrowArrayClearPlain(&s.sharedByGroup, 1);
    ClearSharedTextCache(&s.sharedTexts);
    delete s.formulas;
    PrecedentRefArrayClear(&s.precedents.list, 1);
    StrBufClear(&s.valueText, 1);
    StrBufClear(&s.formulaText, 1);
    InitTokenArray(&s.tokens);
    if (damaged) {
        ClearSheetGrid(grid);
        *grid = before;
        return 0;
    }
    ClearSheetGrid(&before);
    return 1;
}
