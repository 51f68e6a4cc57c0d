// The store of the cells of a table:table, which the reader's walk
// (read_table.cpp) and the row scanner (read_rowscan.cpp) both store
// through: a row begun with its attributes, its cells with their values,
// formulas, formats, merges, array formulas and hyperlinks, and the row
// ended.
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
// are counted for the open's message.
#include "formats/ods/odsread.h"

#include "foundation/dates.h"
#include "model/tokenscan.h"
#include "model/sheetlists.h"
#include "model/textarena.h"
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


void NoteNotKept(const OdsRead* rd, ContentKinds what) {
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
// What each copy of a repeated cell gets: its format, its value (which may
// be moved into the first copy), its formula (null for none) and its
// calculation state.  A cell of no style of its own in a row of none takes
// each column's format: then columns are the sheet's column runs, and
// format is the first column's.
struct RepeatedCell {
    i32 format;
    CellValue* value;
    const TokenArray* tokens;
    u8 calcState;
    const ColumnRunArray* columns = nullptr;
};

// The first copy, appended; null when memory runs out (then noted).  In
// line: most cells of a file are one copy.
inline Cell* AppendFirstCopy(OdsRead* rd, SheetGrid* g, i32 row, i32 col, const RepeatedCell& cell) {
    const i32 format = cell.format;
    CellValue* v = cell.value;
    const TokenArray* tokens = cell.tokens;
    if (rd->outOfMemory) return nullptr;
    Cell* c = nullptr;
    const Cell* last = CellArrayLast(&g->cells);
    if (tokens == nullptr && (last == nullptr || last->row < row || (last->row == row && last->column < col))) {
        // A value in reading order: the value moves into the new cell.
        c = NewCell();
        if (c == nullptr) {
            rd->outOfMemory = 1;
            return nullptr;
        }
        c->row = row;
        c->column = u16(col);
        c->format = u32(format);
        SwapValues(&c->value, v);
        if (!CellArrayAppend(&g->cells, c)) {
            FreeCell(&c);
            rd->outOfMemory = 1;
            return nullptr;
        }
    } else {
        c = CellArrayAppendNew(&g->cells, {row, col}, format, v, tokens, nullptr);
    }
    if (c == nullptr) {
        rd->outOfMemory = 1;
        return nullptr;
    }
    c->calcState = cell.calcState;
    return c;
}

// The copies after the first, the last cell of the grid, for the columns
// after col.
void AppendOtherCopies(OdsRead* rd, SheetGrid* g, i32 col, i32 repeat, const RepeatedCell& cell) {
    const i32 index = g->cells.count - 1;
    const i32 formats = BookAt(rd->book) != nullptr ? BookAt(rd->book)->cellFormats.count : 0;
    for (i32 k = 1; k < repeat; ++k) {
        if (CopyCells(rd, g, index, index + 1, -1, k) == 0) {
            if (!rd->outOfMemory) rd->cellsPastRepeatLimit = CappedSum(rd->cellsPastRepeatLimit, repeat - k);
            break;
        }
        if (cell.columns == nullptr) continue;
        const i32 own = i32(ColumnRunArrayGet(cell.columns, col + k)->format);
        g->cells.data[g->cells.count - 1]->format = u32(own < 0 || own >= formats ? 0 : own);
    }
}

void StoreRepeated(OdsRead* rd, SheetGrid* g, i32 row, i32 col, i32 repeat, const RepeatedCell& cell) {
    if (AppendFirstCopy(rd, g, row, col, cell) != nullptr && repeat > 1) AppendOtherCopies(rd, g, col, repeat, cell);
}

} // namespace

i64 OdsRepeatedCellBudget = OdsMaxRepeatedCells;

SheetGrid* OdsReadGrid(const OdsRead* rd) { return SheetGridOf(SheetAt(rd->book, rd->sheet)); }

i32 OdsCountAttr(const char16_t* value, i32 absent) {
    if (value == nullptr) return absent;
    i32 n = XmlParseInt(value);
    return n < 1 ? 1 : n;
}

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

void OdsAddRowFormat(OdsRead* rd, i32 first, i32 last, i32 format) {
    RowProps formatted{};
    formatted.customFormat = 1;
    formatted.format = u32(format);
    GrowArrayAppend(&rd->rowFormats, OdsRowRecord{first, last, formatted});
}

void OdsBeginRow(OdsRead* rd, i32* rowCounter, const OdsRowAttrs& attrs, OdsRowStore* st) {
    const char16_t *repeatedText = attrs.repeated, *styleName = attrs.styleName, *visibility = attrs.visibility;
    SheetGrid* g = OdsReadGrid(rd);
    const i32 row = *rowCounter;
    const i32 repeated = OdsCountAttr(repeatedText, 1);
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
    // A row of optimal height keeps the height it was shown at, and fits its
    // content again when it is edited; a height not said to be optimal is
    // the user's own.
    if (style != nullptr && style->hasSize) {
        props.height = style->size;
        props.customHeight = style->hasOptimal && style->optimal ? 0 : 1;
    }
    // Rows a filter hides are hidden rows; the filter's criteria say why.
    if (visibility != nullptr && (wcscmp(visibility, u"collapse") == 0 || wcscmp(visibility, u"filter") == 0))
        props.hidden = 1;
    // A row's default cell style is its format: its empty places show it.
    i32 rowFormat = -1;
    if (g != nullptr && attrs.defaultCellStyle != nullptr) {
        rowFormat = OdsStyleFormatIndex(rd, attrs.defaultCellStyle);
        const Workbook* book = BookAt(rd->book);
        if (book == nullptr || rowFormat < 0 || rowFormat >= book->cellFormats.count) rowFormat = -1;
    }
    if (rowFormat > 0 && g != nullptr && row <= OdsMaxRow) OdsAddRowFormat(rd, row, row + repeat - 1, rowFormat);
    // Every row with a height is kept until the table ends: its last run of
    // rows may give the sheet its default height (StoreRowRecords).
    if (g != nullptr && row <= OdsMaxRow) {
        rd->lastRowProps = props;
        rd->lastRowRepeat = repeat;
    }
    if (g != nullptr && row <= OdsMaxRow && (props.height != 0 || props.hidden)) {
        // Rows as the row before them lengthen its record.
        OdsRowRecord* before = rd->rowRecords.count > 0 ? &rd->rowRecords.data[rd->rowRecords.count - 1] : nullptr;
        if (before != nullptr && before->last + 1 == row && EqualRowProps(&before->props, &props)) {
            before->last = row + repeat - 1;
        } else {
            OdsRowRecord rec{row, row + repeat - 1, props};
            GrowArrayAppend(&rd->rowRecords, rec);
        }
    }
    *st = OdsRowStore{g, BookAt(rd->book), row, repeated, repeat, g != nullptr ? g->cells.count : 0, 0, rowFormat, 0};
    rd->rowCells = rd->rowCellsPastGrid = 0;
}

namespace {

// The format of the row's cell at col of the style named styleName (null:
// the column's), the style's conditions applied to its repeat columns in
// every row the row element stands for, as its cells are copied to them.
i32 CellStyleFormat(OdsRead* rd, const OdsRowStore* st, const char16_t* styleName, i32 col, i32 repeat) {
    i32 format = 0;
    if (styleName != nullptr) {
        if (rd->lastStyleName.count == 0 || !OdsNameIs(StrBufCStr(&rd->lastStyleName), styleName)) {
            StrBufClear(&rd->lastStyleName, 0);
            StrBufAppend(&rd->lastStyleName, styleName);
            rd->lastStyleFormat = OdsStyleFormatIndex(rd, styleName);
            rd->lastStyle = OdsFindStyle(&rd->cellStyles, styleName);
        }
        format = rd->lastStyleFormat;
        const OdsStyle* style = rd->lastStyle;
        if (style != nullptr && style->conditions.count > 0)
            OdsApplyConditionalStyle(rd, style,
                                     {st->row, st->row + (st->repeat > 1 ? st->repeat : 1) - 1, col, col + repeat - 1});
    } else if (st->rowFormat >= 0) {
        format = st->rowFormat;
    } else {
        format = ColumnRunArrayGet(&st->grid->columnRuns, col)->format;
    }
    return format < 0 || format >= st->book->cellFormats.count ? 0 : format;
}

// Whether every column from first to last has the format by its run (0
// where no run lies).
bool ColumnsHaveFormat(const ColumnRunArray* runs, i32 first, i32 last, i32 format) {
    i32 i = 0;
    ColumnRunArrayFind(runs, first, &i);
    for (i32 col = first; col <= last;) {
        const ColumnRun* run = i < runs->count ? runs->data[i] : nullptr;
        if (run == nullptr || run->first > col) {
            // Columns without a run, up to the next run.
            if (format != 0) return false;
            if (run == nullptr || run->first > last) return true;
            col = run->first;
            continue;
        }
        if (run->props.format != format) return false;
        col = run->last + 1;
        ++i;
    }
    return true;
}

// The covered places from col over repeat columns, of the format, each
// where it does not show that format anyway (its row's, or where the row
// has none its column's), as an empty table cell of that style makes none.
void StoreCoveredCells(OdsRead* rd, const OdsRowStore* st, i32 col, i32 repeat, i32 format) {
    SheetGrid* g = st->grid;
    const i32 last = col + repeat - 1;
    if (st->rowFormat >= 0) {
        CellValue v{};
        if (format != st->rowFormat) StoreRepeated(rd, g, st->row, col, repeat, {format, &v, nullptr, CalcDisplayed});
        return;
    }
    const ColumnRunArray* runs = &g->columnRuns;
    i32 i = 0;
    ColumnRunArrayFind(runs, col, &i);
    for (i32 at = col; at <= last && !rd->outOfMemory;) {
        const ColumnRun* run = i < runs->count ? runs->data[i] : nullptr;
        i32 end = last, shown = 0;
        if (run != nullptr && run->first <= at) {
            end = run->last < last ? run->last : last;
            shown = i32(run->props.format);
            ++i;
        } else if (run != nullptr && run->first - 1 < last) {
            end = run->first - 1;
        }
        CellValue v{};
        if (shown != format) StoreRepeated(rd, g, st->row, at, end - at + 1, {format, &v, nullptr, CalcDisplayed});
        at = end + 1;
    }
}

} // namespace

i32 OdsStorePlainCell(OdsRead* rd, OdsRowStore* st, const OdsPlainCell* in) {
    SheetGrid* g = st->grid;
    const i32 row = st->row, col = st->column;
    if (g == nullptr || st->book == nullptr || row > OdsMaxRow || col > OdsMaxColumn || g->arrayFormulas.count > 0)
        return 0;
    rd->rowCells = CappedSum(rd->rowCells, 1);
    const i32 format = CellStyleFormat(rd, st, in->styleName, col, 1);
    st->column = col + 1;
    CellValue v{};
    if (in->type == OdsTypeString) {
        SwapValues(&v, in->value);
        if (v.tag == ValString && v.text == nullptr) SetEmptyString(&v);
    } else {
        SetNumber(&v, in->number);
    }
    AppendFirstCopy(rd, g, row, col, {format, &v, nullptr, u8(v.tag == ValEmpty ? CalcDisplayed : CalcDone)});
    ClearValue(&v);
    return 1;
}

// The first merged area of the grid's list that holds a covered cell.  The
// table's cells come row by row, and a merge is added when its top-left
// cell is read, before the cells it covers: the areas that ended above the
// row can hold none of the cells still to come and are let go, so that a
// covered cell looks at the few areas still open instead of the whole list.
// A row met again, or a list that shrank, starts the look-up afresh.
const Area* OdsMergedAreaOfCoveredCell(OdsRead* rd, const SheetGrid* g, i32 row, i32 col) {
    const AreaArray* list = &g->mergedAreas;
    if (rd->mergeGrid != g || row < rd->mergeRow || list->count < rd->mergesSeen) {
        rd->mergeGrid = g;
        rd->mergesSeen = 0;
        rd->openMerges.count = 0;
    }
    rd->mergeRow = row;
    for (; rd->mergesSeen < list->count; ++rd->mergesSeen)
        if (!IntArrayAppend(&rd->openMerges, rd->mergesSeen)) {
            // Without room the whole list answers, and the next cell starts afresh.
            rd->mergeGrid = nullptr;
            for (i32 i = 0; i < list->count; ++i)
                if (AreaContainsCell(list->data[i], row, col)) return list->data[i];
            return nullptr;
        }
    i32 kept = 0;
    const Area* found = nullptr;
    for (i32 k = 0; k < rd->openMerges.count; ++k) {
        const i32 i = rd->openMerges.data[k];
        const Area* a = list->data[i];
        if (a->lastRow < row) continue;
        rd->openMerges.data[kept++] = i;
        if (found == nullptr && AreaContainsCell(a, row, col)) found = a;
    }
    rd->openMerges.count = kept;
    return found;
}

void OdsStoreCell(OdsRead* rd, OdsRowStore* st, const OdsCellInput* in) {
    SheetGrid* g = st->grid;
    Workbook* book = st->book;
    const i32 row = st->row, col = st->column, covered = in->covered, type = in->type, hasNumber = in->hasNumber;
    const double number = in->number;
    const char16_t* const* attrs = in->attrs;
    const i32 repeated = OdsCountAttr(attrs[OdsCellColumnsRepeated], 1);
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
    // The validation reaches every place the element stands for, empty or
    // covered, in each row the row element repeats.
    if (inSheet && attrs[OdsCellContentValidationName] != nullptr && st->repeat > 0 && repeat > 0)
        OdsAddCellToValidation(rd, attrs[OdsCellContentValidationName],
                               Area{row, row + st->repeat - 1, col, col + repeat - 1});
    if (inSheet && !covered) {
        i32 format = CellStyleFormat(rd, st, attrs[OdsCellStyleName], col, repeat);
        i32 rows = OdsCountAttr(attrs[OdsCellRowsSpanned], 1), cols = OdsCountAttr(attrs[OdsCellColumnsSpanned], 1);
        if (rows > OdsMaxRow + 1 - row) rows = OdsMaxRow + 1 - row;
        if (cols > OdsMaxColumn + 1 - col) cols = OdsMaxColumn + 1 - col;
        const i32 spans = rows > 1 || cols > 1;
        // A book whose formats could not be made (out of memory) has none to look at.
        // An empty place of a row's own format is the row's: no cell holds it;
        // in a row without one, nor does a place of no style, which shows
        // the format of its column (a repeated one may stand over columns
        // of several), or one of its columns' style (writers give the empty
        // places the style of their column).
        const bool asItsColumns =
            st->rowFormat < 0 && (attrs[OdsCellStyleName] == nullptr ||
                                  ColumnsHaveFormat(&g->columnRuns, col, col + repeat - 1, format));
        const i32 fillOrBorder = book->cellFormats.count > 0 && format != st->rowFormat && !asItsColumns &&
                                 CellFormatHasFillOrBorder(book->cellFormats.data[format]);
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
                    if (attrs[OdsCellStringValue] != nullptr) {
                        SetStringPacked(&v, attrs[OdsCellStringValue], u32(wcslen(attrs[OdsCellStringValue])));
                    } else if (in->value != nullptr) {
                        SwapValues(&v, in->value);
                    } else if (in->text != nullptr) {
                        SetStringPacked(&v, in->text, u32(wcslen(in->text)));
                    } else {
                        SetString(&v, in->text);
                    }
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
            // Empty places of a fill or border from here to the end of a row
            // whose every place before holds a cell: the row's own format
            // (another writer gives a filled row so), not a cell in each.
            const i32 rowRun = type == OdsTypeNone && !hasFormula && !spans && tokens.tokenBytes == 0 && !st->gaps &&
                               st->rowFormat < 0 && col + repeat - 1 >= OdsMaxColumn && repeat > 1 &&
                               attrs[OdsCellContentValidationName] == nullptr && in->href[0] == 0;
            if (rowRun) {
                OdsAddRowFormat(rd, row, row + (st->repeat > 1 ? st->repeat : 1) - 1, format);
                ClearValue(&v);
                InitTokenArray(&tokens);
                return;
            }
            const i32 copies = type != OdsTypeNone || fillOrBorder || tokens.tokenBytes != 0 ? repeat : 1;
            const ColumnRunArray* columns =
                attrs[OdsCellStyleName] == nullptr && st->rowFormat < 0 ? &g->columnRuns : nullptr;
            StoreRepeated(rd, g, row, col, copies,
                          {format, &v, tokens.tokenBytes != 0 ? &tokens : nullptr, state, columns});
            if (copies < repeat) st->gaps = 1;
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
        if (!(type != OdsTypeNone || hasFormula || spans || fillOrBorder || tokens.tokenBytes != 0)) st->gaps = 1;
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
            if (const Area* a = OdsMergedAreaOfCoveredCell(rd, g, row, col)) {
                const Cell* anchor = FindCell(g, a->firstRow, a->firstColumn);
                format = anchor != nullptr ? i32(anchor->format) : 0;
            }
        }
        if (format >= 0) StoreCoveredCells(rd, st, col, repeat, format);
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
