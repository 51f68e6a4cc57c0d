// One table:table of content.xml read into its sheet: the columns as column
// runs, the rows as row records, the cells with their values, formulas,
// formats, merges, array formulas and hyperlinks, the sheet's page setup,
// protection and visibility.
//
// Cells are appended in reading order (row by row, left to right), so the
// cell array stays sorted without an insertion.  OpenDocument fills whole
// rows and columns with repeated empty elements: an empty cell without a
// fill or a border is not stored, so such repeats cost nothing; a repeat of
// a stored cell makes copies, cut at the sheet's last row and column and
// bounded across the workbook (OdsRepeatedCellBudget), so that a few bytes
// of repeats never fill the memory.  Counts and positions are taken in
// 64-bit arithmetic: a repeat of 2^31 - 1 runs past the edge, never round
// it.  Cells with content cut off at the edge, and copies past the bound,
// are counted for the open's message.  Row records are turned into the
// sheet's row list only up to the last row that holds a cell.
#include "formats/ods/odsread.h"

#include "foundation/dates.h"
#include "foundation/memory.h"
#include "model/cell.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/tokenscan.h"
#include "model/selection.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

const char16_t* const kCellAttrs[OdsCellAttrCount] = {
    u"boolean-value",
    u"content-validation-name",
    u"date-value",
    u"formula",
    u"number-columns-repeated",
    u"number-columns-spanned",
    u"number-matrix-columns-spanned",
    u"number-matrix-rows-spanned",
    u"number-rows-spanned",
    u"string-value",
    u"style-name",
    u"time-value",
    u"value",
    u"value-type",
};

const char16_t* const kValueTypes[] = {u"boolean", u"currency", u"date", u"float", u"percentage", u"string", u"time"};

SheetGrid* GridOfRead(const OdsRead* rd) { return SheetGridOf(SheetAt(rd->book, rd->sheet)); }

void NoteNotKept(const OdsRead* rd, u32 what) {
    if (Workbook* b = BookAt(rd->book)) b->contentNotKept |= what;
}

// office:value: a plain decimal of at most 15 digits is an integer over a
// power of ten, both exact in a double, so one division rounds it
// correctly; anything else goes to the reader's full number parser.  The
// plain form of the units from p up to end (or their terminator when end is
// null) into *out; 0 for any other form.
template <class C> i32 PlainDecimal(const C* p, const C* end, double* out) {
    static const double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    auto more = [&p, end] { return end != nullptr ? p < end : *p != 0; };
    const i32 negative = more() && *p == '-';
    if (negative) ++p;
    i64 mantissa = 0;
    i32 digits = 0, decimals = -1;
    for (; more(); ++p) {
        if (*p >= '0' && *p <= '9') {
            mantissa = mantissa * 10 + (*p - '0');
            if (++digits > 15) return 0;
            if (decimals >= 0) ++decimals;
        } else if (*p == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return 0;
        }
    }
    if (digits == 0) return 0;
    double v = double(mantissa);
    if (decimals > 0) v /= kPowers[decimals];
    *out = negative ? -v : v;
    return 1;
}

double ValueNumber(const char16_t* text) {
    double v = 0;
    return PlainDecimal<char16_t>(text, nullptr, &v) ? v : XmlParseNumber(text);
}

// a * b, held below 2^62 so that counts of cut-off cells never overflow.
i64 CappedProduct(i64 a, i64 b) {
    constexpr i64 kCap = i64(1) << 62;
    if (a <= 0 || b <= 0) return 0;
    return a > kCap / b ? kCap : a * b;
}

i64 CappedSum(i64 a, i64 b) {
    constexpr i64 kCap = i64(1) << 62;
    return a > kCap - b ? kCap : a + b;
}

i32 CountAttr(const char16_t* value, i32 absent) {
    if (value == nullptr) return absent;
    i32 n = XmlParseInt(value);
    return n < 1 ? 1 : n;
}

i32 ParseDigits(const char16_t* p, i32 n, i32* out) {
    i32 v = 0;
    for (i32 i = 0; i < n; ++i) {
        if (p[i] < u'0' || p[i] > u'9') return 0;
        v = v * 10 + (p[i] - u'0');
    }
    *out = v;
    return 1;
}

// A date value YYYY-MM-DD with an optional time of day THH:MM:SS[.f]; the
// serial of the 1900 system with the time as its fraction.
i32 ParseIsoDate(const char16_t* text, double* serial) {
    if (text == nullptr) return 0;
    const char16_t* p = text;
    i32 negative = *p == u'-';
    if (negative) ++p;
    i32 year = 0, month = 0, day = 0;
    if (!ParseDigits(p, 4, &year) || p[4] != u'-' || !ParseDigits(p + 5, 2, &month) || p[7] != u'-' ||
        !ParseDigits(p + 8, 2, &day) || negative || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return 0;
    double v = DateToSerial(year, month, day);
    p += 10;
    if (*p == u'T') {
        i32 h = 0, m = 0, s = 0;
        if (!ParseDigits(p + 1, 2, &h) || p[3] != u':' || !ParseDigits(p + 4, 2, &m)) return 0;
        p += 6;
        double seconds = 0;
        if (*p == u':') {
            if (!ParseDigits(p + 1, 2, &s)) return 0;
            seconds = s;
            p += 3;
            if (*p == u'.' || *p == u',') {
                double scale = 0.1;
                for (++p; *p >= u'0' && *p <= u'9'; ++p, scale /= 10) seconds += (*p - u'0') * scale;
            }
        }
        v += ((h * 60.0 + m) * 60.0 + seconds) / 86400.0;
    }
    if (v < 0 || v > kMaxDateSerial + 1) return 0;
    *serial = v;
    return 1;
}

// An ISO 8601 duration such as PT12H30M15S, -P1DT2H or PT0.5S, in days.
i32 ParseDuration(const char16_t* text, double* days) {
    if (text == nullptr) return 0;
    const char16_t* p = text;
    i32 negative = *p == u'-';
    if (negative) ++p;
    if (*p++ != u'P') return 0;
    double total = 0;
    i32 inTime = 0, parts = 0;
    while (*p != 0) {
        if (*p == u'T' && !inTime) {
            inTime = 1;
            ++p;
            continue;
        }
        double v = 0;
        i32 digits = 0;
        for (; *p >= u'0' && *p <= u'9' && digits < 12; ++p, ++digits) v = v * 10 + (*p - u'0');
        if (*p == u'.' || *p == u',') {
            double scale = 0.1;
            for (++p; *p >= u'0' && *p <= u'9'; ++p, scale /= 10, ++digits) v += (*p - u'0') * scale;
        }
        if (digits == 0) return 0;
        switch (*p++) {
            case u'D': total += v; break;
            case u'H': total += v / 24; break;
            case u'M':
                if (!inTime) return 0; // months have no fixed length
                total += v / 1440;
                break;
            case u'S': total += v / 86400; break;
            default: return 0;
        }
        ++parts;
    }
    if (parts == 0) return 0;
    *days = negative ? -total : total;
    return 1;
}

// A hyperlink href: the address before '#', the location after it with its
// last '.' turned into '!'.
void AddHyperlink(SheetGrid* g, const char16_t* href, i32 row, i32 col) {
    Hyperlink* h = NewHyperlink();
    if (h == nullptr) return;
    h->kind = 1;
    h->area = {row, row, col, col};
    const char16_t* hash = wcschr(href, u'#');
    StrBuf part = {};
    StrBufAppendN(&part, href, hash != nullptr ? i32(hash - href) : i32(wcslen(href)));
    if (part.count > 0) SetWideString(&h->target, StrBufCStr(&part));
    if (hash != nullptr && hash[1] != 0) {
        StrBufClear(&part, 0);
        StrBufAppend(&part, hash + 1);
        for (i32 i = part.count - 1; i >= 0; --i)
            if (part.data[i] == u'.') {
                part.data[i] = u'!';
                break;
            }
        SetWideString(&h->text, StrBufCStr(&part));
    }
    StrBufClear(&part, 1);
    if (!GrowArrayAppend(&g->hyperlinks, h)) FreeHyperlink(&h);
}

// A comment of the cell: its author (the last dc:creator text) and its
// paragraphs, made a hidden comment box beside the cell.
void ReadAnnotation(OdsRead* rd, i32 row, i32 col, i32 inSheet) {
    XmlReader* r = rd->xml;
    StrBuf text = {}, author = {};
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
            OdsReadParagraphText(r, &text, nullptr);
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
            SetWideString(&obj->text, text.count > 0 ? StrBufCStr(&text) : u"");
            if (author.count > 0) SetWideString(&obj->author, StrBufCStr(&author));
            // The sheet takes the object, or frees it when it cannot.
            CreateCommentShape(rd->book, rd->sheet, obj);
        }
    }
    StrBufClear(&author, 1);
    StrBufClear(&text, 1);
}

// Copies cells [from, to) of the array with a changed row or column; the
// number copied, fewer when the workbook's bound on repeated cells is
// reached or memory ran out (the read then marked).
i32 CopyCells(OdsRead* rd, SheetGrid* g, i32 from, i32 to, i32 row, i32 columnShift) {
    for (i32 i = from; i < to; ++i) {
        if (rd->repeatedCells >= OdsRepeatedCellBudget || rd->outOfMemory) return i - from;
        Cell* c = NewCell();
        if (c == nullptr) {
            rd->outOfMemory = 1;
            return i - from;
        }
        CopyCell(c, g->cells.data[i]);
        if (row >= 0) c->row = row;
        c->column = u16(c->column + columnShift);
        if (!CellArrayAppend(&g->cells, c)) {
            FreeCell(&c);
            rd->outOfMemory = 1;
            return i - from;
        }
        ++rd->repeatedCells;
    }
    return to - from;
}

// Appends a cell and its copies for the following columns; the value may be
// taken from v.
void StoreRepeated(OdsRead* rd, SheetGrid* g, i32 row, i32 col, i32 repeat, i32 format, CellValue* v,
                   const TokenArray* tokens, u8 calcState) {
    if (rd->outOfMemory) return;
    Cell* c = nullptr;
    const Cell* last = CellArrayLast(&g->cells);
    if (tokens == nullptr && (last == nullptr || last->row < row || (last->row == row && last->column < col))) {
        // A value in reading order: the value moves into the new cell.
        c = NewCell();
        if (c == nullptr) {
            rd->outOfMemory = 1;
            return;
        }
        c->row = row;
        c->column = u16(col);
        c->format = u32(format);
        SwapValues(&c->value, v);
        if (!CellArrayAppend(&g->cells, c)) {
            FreeCell(&c);
            rd->outOfMemory = 1;
            return;
        }
    } else {
        c = CellArrayAppendNew(&g->cells, {row, col}, format, v, tokens, nullptr);
    }
    if (c == nullptr) {
        rd->outOfMemory = 1;
        return;
    }
    c->calcState = calcState;
    i32 index = g->cells.count - 1;
    for (i32 k = 1; k < repeat; ++k)
        if (CopyCells(rd, g, index, index + 1, -1, k) == 0) {
            if (!rd->outOfMemory) rd->cellsPastRepeatLimit = CappedSum(rd->cellsPastRepeatLimit, repeat - k);
            break;
        }
}

// The cell element the reader stands on (its start tag): its attributes,
// its paragraphs' text and first link, its comment and objects; then
// stored.
void ReadCell(OdsRead* rd, OdsRowStore* st, i32 covered) {
    XmlReader* r = rd->xml;
    const SheetGrid* g = GridOfRead(rd);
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
        if (!paragraph && !covered && OdsNameIs(name, u"annotation")) {
            ReadAnnotation(rd, row, col, inSheet);
            continue;
        }
        if (!paragraph) {
            i32 object = FindSortedName(OdsCellObjectNames, OdsCellObjectCount, name);
            if (object >= 0) OdsReadCellObject(rd, OdsCellObjectNames[object], row, col, inSheet);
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
    OdsBeginRow(rd, rowCounter, OdsAttr(r, u"number-rows-repeated"), OdsAttr(r, u"style-name"),
                OdsAttr(r, u"visibility"), &st);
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
    SheetGrid* g = GridOfRead(rd);
    const i32 col = *columnCounter;
    i32 repeat = CountAttr(OdsAttr(r, u"number-columns-repeated"), 1);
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
    const OdsPageLayout* p = nullptr;
    for (i32 i = 0; m != nullptr && m->pageLayout != nullptr && i < rd->pageLayouts.count; ++i)
        if (rd->pageLayouts.data[i]->name != nullptr && wcscmp(rd->pageLayouts.data[i]->name, m->pageLayout) == 0) {
            p = rd->pageLayouts.data[i];
            break;
        }
    if (p == nullptr) return;
    SheetPageSetup* s = &sheet->pageSetup;
    const char16_t* const* f = p->fields;
    if (f[OdsPrintOrientation] != nullptr) {
        if (wcscmp(f[OdsPrintOrientation], u"landscape") == 0) s->landscape = 1;
        if (wcscmp(f[OdsPrintOrientation], u"portrait") == 0) s->landscape = 0;
    }
    if (f[OdsScaleTo] != nullptr) {
        i32 n = i32(wcslen(f[OdsScaleTo]));
        if (n > 1 && f[OdsScaleTo][n - 1] == u'%') {
            StrBuf number = {};
            StrBufAppendN(&number, f[OdsScaleTo], n - 1);
            double v = XmlParseNumber(StrBufCStr(&number));
            StrBufClear(&number, 1);
            if (v >= 10 && v <= 400) s->scale = u32(v);
        }
    }
    if (f[OdsFirstPageNumber] != nullptr && wcscmp(f[OdsFirstPageNumber], u"continue") != 0) {
        s->useFirstPageNumber = 1;
        s->firstPageNumber = u32(XmlParseInt(f[OdsFirstPageNumber]));
    }
    if (f[OdsMarginTop] != nullptr) s->topMargin = OdsParseLength(f[OdsMarginTop]);
    if (f[OdsMarginBottom] != nullptr) s->bottomMargin = OdsParseLength(f[OdsMarginBottom]);
    if (f[OdsMarginLeft] != nullptr) s->leftMargin = OdsParseLength(f[OdsMarginLeft]);
    if (f[OdsMarginRight] != nullptr) s->rightMargin = OdsParseLength(f[OdsMarginRight]);
    if (f[OdsPrintPageOrder] != nullptr) {
        if (wcscmp(f[OdsPrintPageOrder], u"ltr") == 0) s->pageOrder = 0;
        if (wcscmp(f[OdsPrintPageOrder], u"ttb") == 0) s->pageOrder = 1;
    }
}

// The row records become the sheet's row list up to its last used row.
void StoreRowRecords(OdsRead* rd, SheetGrid* g) {
    i32 lastUsed = g->cells.count > 0 ? g->cells.data[g->cells.count - 1]->row : -1;
    for (i32 i = 0; i < rd->rowRecords.count; ++i) {
        const OdsRowRecord& rec = rd->rowRecords.data[i];
        if (rec.first > lastUsed) break;
        i32 last = rec.last < lastUsed ? rec.last : lastUsed;
        for (i32 row = rec.first; row <= last; ++row) RowInfoArraySet(&g->rows, row, &rec.props);
    }
    GrowArrayClearPlain(&rd->rowRecords, 0);
}

} // namespace

const char16_t* const OdsCellObjectNames[OdsCellObjectCount] = {
    u"annotation", u"circle", u"connector", u"control", u"custom-shape", u"ellipse", u"frame", u"g", u"line", u"rect"};

// The common attributes first, by their first letter, then the sorted
// table.
i32 OdsCellAttrIndex(const char16_t* name) {
    if (name[0] == u'v') {
        if (OdsNameIs(name, u"value-type")) return OdsCellValueType;
        if (OdsNameIs(name, u"value")) return OdsCellValue;
    } else if (name[0] == u's' && OdsNameIs(name, u"style-name")) {
        return OdsCellStyleName;
    }
    return FindSortedName(kCellAttrs, OdsCellAttrCount, name);
}

i32 OdsValueTypeIndex(const char16_t* text) {
    return OdsNameIs(text, u"float") ? OdsTypeFloat : FindSortedName(kValueTypes, 7, text);
}

double OdsValueNumber(const char16_t* text) { return ValueNumber(text); }

i32 OdsPlainValueNumber(const u8* text, i32 length, double* out) { return PlainDecimal<u8>(text, text + length, out); }

void OdsBeginRow(OdsRead* rd, i32* rowCounter, const char16_t* repeatedText, const char16_t* styleName,
                 const char16_t* visibility, OdsRowStore* st) {
    SheetGrid* g = GridOfRead(rd);
    const i32 row = *rowCounter;
    const i32 repeated = CountAttr(repeatedText, 1);
    const i64 end = i64(row) + repeated;
    *rowCounter = end > OdsMaxRow + 1 ? OdsMaxRow + 1 : i32(end);
    // The rows of the grid the element covers: none once past the edge.
    const i32 repeat = row > OdsMaxRow ? 0 : repeated > OdsMaxRow + 1 - row ? OdsMaxRow + 1 - row : repeated;
    RowProps props{};
    const OdsLineStyle* style = nullptr;
    for (i32 i = 0; styleName != nullptr && i < rd->rowStyles.count; ++i)
        if (rd->rowStyles.data[i]->name != nullptr && wcscmp(rd->rowStyles.data[i]->name, styleName) == 0) {
            style = rd->rowStyles.data[i];
            break;
        }
    // A row of optimal height keeps the default height: it fits its content.
    if (style != nullptr && style->hasSize && !(style->hasOptimal && style->optimal)) {
        props.height = style->size;
        props.customHeight = 1;
    }
    if (visibility != nullptr && wcscmp(visibility, u"collapse") == 0) props.hidden = 1;
    if (g != nullptr && row <= OdsMaxRow &&
        ((props.height != 0 && props.height != g->defaultRowHeight) || props.hidden)) {
        OdsRowRecord rec{row, row + repeat - 1, props};
        GrowArrayAppend(&rd->rowRecords, rec);
    }
    *st = OdsRowStore{g, BookAt(rd->book), row, repeated, repeat, g != nullptr ? g->cells.count : 0, 0};
    rd->rowCells = rd->rowCellsPastGrid = 0;
}

void OdsStoreCell(OdsRead* rd, OdsRowStore* st, const OdsCellInput* in) {
    SheetGrid* g = st->grid;
    Workbook* book = st->book;
    const i32 row = st->row, col = st->column, covered = in->covered, type = in->type, hasNumber = in->hasNumber;
    const double number = in->number;
    const char16_t* const* attrs = in->attrs;
    const i32 repeated = CountAttr(attrs[OdsCellColumnsRepeated], 1);
    const i64 end = i64(col) + repeated;
    st->column = end > OdsMaxColumn + 1 ? OdsMaxColumn + 1 : i32(end);
    const i32 inSheet = g != nullptr && book != nullptr && row <= OdsMaxRow && col <= OdsMaxColumn;
    // The columns of the grid the cell covers: none once past the edge.
    const i32 repeat = col > OdsMaxColumn ? 0 : repeated > OdsMaxColumn + 1 - col ? OdsMaxColumn + 1 - col : repeated;
    // A cell with a value or a formula is content wherever it stands: the
    // row counts it, and what lies past the edge.
    if (!covered && (type != OdsTypeNone || attrs[OdsCellFormula] != nullptr)) {
        rd->rowCells = CappedSum(rd->rowCells, repeated);
        rd->rowCellsPastGrid = CappedSum(rd->rowCellsPastGrid, repeated - repeat);
    }
    if (inSheet && !covered) {
        const char16_t* styleName = attrs[OdsCellStyleName];
        i32 format = 0;
        const OdsStyle* style = nullptr;
        if (styleName != nullptr) {
            if (rd->lastStyleName.count == 0 || !OdsNameIs(StrBufCStr(&rd->lastStyleName), styleName)) {
                StrBufClear(&rd->lastStyleName, 0);
                StrBufAppend(&rd->lastStyleName, styleName);
                rd->lastStyleFormat = OdsStyleFormatIndex(rd, styleName);
                rd->lastStyle = OdsFindStyle(&rd->cellStyles, styleName);
            }
            format = rd->lastStyleFormat;
            style = rd->lastStyle;
            if (style != nullptr && style->conditions.count > 0) OdsApplyConditionalStyle(rd, style, row, col, repeat);
        } else {
            format = ColumnRunArrayGet(&g->columnRuns, col)->format;
        }
        if (format < 0 || format >= book->cellFormats.count) format = 0;
        if (attrs[OdsCellContentValidationName] != nullptr)
            OdsAddCellToValidation(rd, attrs[OdsCellContentValidationName], row, col);
        i32 rows = CountAttr(attrs[OdsCellRowsSpanned], 1), cols = CountAttr(attrs[OdsCellColumnsSpanned], 1);
        if (rows > OdsMaxRow + 1 - row) rows = OdsMaxRow + 1 - row;
        if (cols > OdsMaxColumn + 1 - col) cols = OdsMaxColumn + 1 - col;
        const i32 spans = rows > 1 || cols > 1;
        // A book whose formats could not be made (out of memory) has none to look at.
        const i32 fillOrBorder =
            book->cellFormats.count > 0 && CellFormatHasFillOrBorder(book->cellFormats.data[format]);
        TokenArray tokens{};
        i32 hasFormula = attrs[OdsCellFormula] != nullptr;
        if (hasFormula) OdsCompileCellFormula(rd, attrs[OdsCellFormula], row, col, &tokens);
        if (tokens.tokenBytes == 0) {
            const ArrayFormula* af = ArrayFormulaArrayFindCell(&g->arrayFormulas, row, col);
            if (af != nullptr) CopyTokenArray(&tokens, &af->formula);
        }
        // A formula this reader cannot take keeps the cell's stored value;
        // the open says once that formulas were dropped.
        if (hasFormula && tokens.tokenBytes == 0) NoteNotKept(rd, ContentNotKeptFormulas);
        if (type != OdsTypeNone || hasFormula || spans || fillOrBorder || tokens.tokenBytes != 0) {
            CellValue v{};
            switch (type) {
                case OdsTypeBoolean:
                    SetBoolean(&v, attrs[OdsCellBooleanValue] != nullptr &&
                                       wcscmp(attrs[OdsCellBooleanValue], u"true") == 0);
                    break;
                case OdsTypeCurrency:
                case OdsTypeFloat:
                case OdsTypePercentage: SetNumber(&v, hasNumber ? number : 0); break;
                case OdsTypeDate: {
                    double serial = 0;
                    ParseIsoDate(attrs[OdsCellDateValue], &serial);
                    SetNumber(&v, serial);
                    break;
                }
                case OdsTypeTime: {
                    double days = 0;
                    ParseDuration(attrs[OdsCellTimeValue], &days);
                    SetNumber(&v, days);
                    break;
                }
                case OdsTypeString:
                    SetString(&v, attrs[OdsCellStringValue] != nullptr ? attrs[OdsCellStringValue] : in->text);
                    break;
                default:
                    if (hasFormula) SetEmptyString(&v);
                    break;
            }
            if (v.tag == ValString && v.text == nullptr) SetEmptyString(&v);
            u8 state = v.tag == ValEmpty ? CalcDisplayed : CalcDone;
            if (tokens.tokenBytes != 0 && TokensCallHyperlink(&tokens)) state = CalcNeeded;
            // A formula without a stored result is calculated when it can be.
            if (tokens.tokenBytes != 0 && type == OdsTypeNone) state = CalcNeeded;
            const i32 copies = type != OdsTypeNone || fillOrBorder || tokens.tokenBytes != 0 ? repeat : 1;
            StoreRepeated(rd, g, row, col, copies, format, &v, tokens.tokenBytes != 0 ? &tokens : nullptr, state);
            ClearValue(&v);
            i32 matrixCols =
                attrs[OdsCellMatrixColumnsSpanned] != nullptr ? XmlParseInt(attrs[OdsCellMatrixColumnsSpanned]) : 0;
            i32 matrixRows =
                attrs[OdsCellMatrixRowsSpanned] != nullptr ? XmlParseInt(attrs[OdsCellMatrixRowsSpanned]) : 0;
            if (hasFormula && tokens.tokenBytes != 0 && matrixCols > 0 && matrixRows > 0) {
                ArrayFormula* af = NewArrayFormula();
                if (af != nullptr) {
                    const i64 lastRow = i64(row) + matrixRows - 1, lastColumn = i64(col) + matrixCols - 1;
                    af->area = {row, lastRow > OdsMaxRow ? OdsMaxRow : i32(lastRow), col,
                                lastColumn > OdsMaxColumn ? OdsMaxColumn : i32(lastColumn)};
                    CopyTokenArray(&af->formula, &tokens);
                    if (!ArrayFormulaArrayAppend(&g->arrayFormulas, af)) FreeArrayFormula(&af);
                }
            }
        }
        InitTokenArray(&tokens);
        if (spans) {
            Area a{row, row + rows - 1, col, col + cols - 1};
            AreaArrayAppendCopy(&g->mergedAreas, &a);
        }
        if (in->href[0] != 0) AddHyperlink(g, in->href, row, col);
    } else if (inSheet) {
        // A covered cell: the anchor's format unless it names its own style.
        i32 format = -1;
        if (attrs[OdsCellStyleName] != nullptr) {
            format = OdsStyleFormatIndex(rd, attrs[OdsCellStyleName]);
        } else {
            for (i32 i = 0; i < g->mergedAreas.count; ++i) {
                const Area* a = g->mergedAreas.data[i];
                if (row < a->firstRow || row > a->lastRow || col < a->firstColumn || col > a->lastColumn) continue;
                const Cell* anchor = FindCell(g, a->firstRow, a->firstColumn);
                format = anchor != nullptr ? i32(anchor->format) : 0;
                break;
            }
        }
        if (format >= 0) {
            CellValue v{};
            StoreRepeated(rd, g, row, col, repeat, format, &v, nullptr, CalcDisplayed);
        }
    }
}

void OdsEndRow(OdsRead* rd, const OdsRowStore* st) {
    SheetGrid* g = st->grid;
    const i32 row = st->row, repeated = st->repeated, repeat = st->repeat, firstCell = st->firstCell;
    // Each row of the grid the element covers loses the cells past the last
    // column; each row past the last row loses all of them.
    if (g != nullptr) {
        const i64 lost =
            CappedSum(CappedProduct(rd->rowCellsPastGrid, repeat), CappedProduct(rd->rowCells, i64(repeated) - repeat));
        rd->cellsPastGrid = CappedSum(rd->cellsPastGrid, lost);
    }
    if (g == nullptr || row > OdsMaxRow) return;
    const i32 lastCell = g->cells.count;
    // A row the bound cut short stands for more cells than it holds.
    const i64 perRow = rd->rowCells - rd->rowCellsPastGrid > lastCell - firstCell ? rd->rowCells - rd->rowCellsPastGrid
                                                                                  : lastCell - firstCell;
    for (i32 k = 1; k < repeat && lastCell > firstCell; ++k) {
        const i32 copied = CopyCells(rd, g, firstCell, lastCell, row + k, 0);
        if (copied < lastCell - firstCell) {
            if (!rd->outOfMemory)
                rd->cellsPastRepeatLimit = CappedSum(rd->cellsPastRepeatLimit,
                                                     CappedSum(CappedProduct(perRow, repeat - k - 1), perRow - copied));
            break;
        }
    }
}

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

    static const char16_t* const kChildren[] = {u"forms",  u"named-expressions", u"scenario",
                                                u"shapes", u"table-column",      u"table-row"};
    i32 rowCounter = 0, columnCounter = 0;
    while (!rd->outOfMemory) {
        // Rows in their plain form are scanned from the bytes that follow.
        if (OdsScanTableRows(rd, &rowCounter) && rd->outOfMemory) break;
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"table")) break;
        if (kind != XmlKindStartTag) continue;
        i32 k = FindSortedName(kChildren, 6, XmlNodeName(r));
        switch (k) {
            case 0: OdsReadForms(rd); break;
            case 3: OdsReadShapes(rd); break;
            case 2: XmlSkipElement(r, kChildren[k]); break;
            case 1: OdsReadNamedExpressions(rd, rd->sheet + 1); break;
            case 4: ReadColumn(rd, &columnCounter); break;
            case 5: ReadRow(rd, &rowCounter); break;
            default: break;
        }
    }
    ExpandSelectionToMergedCells(g);
    StoreRowRecords(rd, g);
    OdsFinishTableObjects(rd);
    ++rd->sheet;
}
