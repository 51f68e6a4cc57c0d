// PDF export of a workbook the input describes: a few bytes of page setup,
// then operations that add cells (anywhere up to the grid's last cell),
// formats with fills and borders, merged areas, column and row sizes,
// objects, pictures of any bytes, a print area, print titles, a selection,
// headers and footers and further sheets.  The document is written into a
// folder in memory and checked as cheaply as it can be: the header, the
// end, the cross-reference table and its offsets, and no more pages than
// the content could fill (a page is written only when it holds something).
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/pagesetup.h"
#include "foundation/shellservices.h"
#include "grid/anchoring.h"
#include "grid/defaultwidth.h"
#include "grid/geometry.h"
#include "grid/gridhost.h"
#include "grid/objectview.h"
#include "grid/pagedivision.h"
#include "grid/pdfexport.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

// The input, read from the front; past its end every read gives 0.
struct Bytes {
    const uint8_t* data;
    size_t size, at;
    bool Done() const { return at >= size; }
    u32 U8() { return at < size ? data[at++] : 0; }
    u32 U16() { return U8() | U8() << 8; }
    u32 U24() { return U16() | U8() << 16; }
};

// Rows and columns near the sheet's start unless the top bit asks for any
// of the grid's: a far cell makes every export divide the whole sheet.
i32 Row(Bytes* in) {
    const u32 v = in->U24();
    return i32((v & 0x800000) ? v % u32(MaxRow + 1) : v & 0xFFF);
}
i32 Column(Bytes* in) {
    const u32 v = in->U16();
    return i32((v & 0x8000) ? v % u32(MaxColumn + 1) : v & 0xFF);
}

// A short text of the input's bytes: ASCII, some Latin-1, and a few other
// scripts by the top bits.
std::u16string Text(Bytes* in) {
    static const char16_t kScripts[] = {0, 0x0400, 0x4E00, 0x0E00};
    const u32 n = in->U8() % 24;
    std::u16string s;
    for (u32 i = 0; i < n; ++i) {
        const u32 b = in->U8();
        s += char16_t((b & 0x80) ? kScripts[(b >> 5) & 3] + (b & 0x1F) : (b < 0x20 ? 0x20 + b : b));
    }
    return s;
}

void PutCell(SheetGrid* g, i32 row, i32 column, u32 format, const CellValue* v) {
    i32 index = 0;
    if (FindCellIndex(&g->cells, row, column, &index)) CellArrayDelete(&g->cells, index);
    Cell* c = NewCell();
    if (c == nullptr) return;
    c->row = row;
    c->column = u16(column);
    c->format = format;
    CopyValue(&c->value, v);
    CellArrayInsert(&g->cells, index, c);
}

// The sheet's Print_Area (builtin 6) or Print_Titles (7) over rows and
// columns, on the first sheet.
void AddPrintName(Workbook* b, u32 builtin, const Area& a) {
    DefinedName* n = NewDefinedName();
    const char16_t name[2] = {char16_t(builtin + 1), 0};
    SetWideString(&n->name, name);
    n->scope = 1;
    const u8 tokens[15] = {tArea3d,
                           0,
                           0,
                           u8(a.firstRow),
                           u8(a.firstRow >> 8),
                           u8(a.firstRow >> 16),
                           0,
                           u8(a.lastRow),
                           u8(a.lastRow >> 8),
                           u8(a.lastRow >> 16),
                           0,
                           u8(a.firstColumn),
                           u8(a.firstColumn >> 8),
                           u8(a.lastColumn),
                           u8(a.lastColumn >> 8)};
    ByteBufAppendBytes(&n->formula.bytes, tokens, 15);
    n->formula.tokenBytes = 15;
    DefinedNameArrayAppend(&b->names, n);
}

Area SomeArea(Bytes* in) {
    i32 r1 = Row(in), r2 = Row(in), c1 = Column(in), c2 = Column(in);
    if (r2 < r1) std::swap(r1, r2);
    if (c2 < c1) std::swap(c1, c2);
    return Area{r1, r2, c1, c2};
}

Sheet* AddSheet(Workbook* b) {
    Sheet* s = NewSheet();
    SetSheetName(s, b->sheets.count == 0 ? u"Sheet1" : u"Next");
    s->zoom = 100;
    s->type = SheetWorksheet;
    s->content = NewSheetGrid();
    SheetArrayAppend(&b->sheets, s);
    return s;
}

// The page setup fields from the input, each within what a file can carry.
void ReadPageSetup(Bytes* in, SheetPageSetup* p) {
    p->paper = in->U8();
    p->landscape = in->U8() & 1;
    p->scale = in->U16() % 1000;
    const u32 fit = in->U8();
    p->fitToPages = fit & 1;
    p->fitWidth = (fit >> 1) & 7;
    p->fitHeight = (fit >> 4) & 15;
    const u32 m = in->U8();
    p->leftMargin = (m & 15) * 0.5;
    p->rightMargin = (m >> 4) * 0.5;
    const u32 n = in->U8();
    p->topMargin = (n & 15) * 0.75;
    p->bottomMargin = (n >> 4) * 0.75;
    const u32 flags = in->U8();
    p->centreHorizontally = flags & 1;
    p->centreVertically = (flags >> 1) & 1;
    p->printGridlines = (flags >> 2) & 1;
    p->printHeadings = (flags >> 3) & 1;
    p->pageOrder = (flags >> 4) & 1;
    p->useFirstPageNumber = (flags >> 5) & 1;
    p->blackAndWhite = (flags >> 6) & 1;
    p->firstPageNumber = in->U16();
    p->comments = in->U8() % 3;
    p->cellErrors = in->U8() % 4;
}

// Adds what one operation of the input describes; false at the end.
bool Operation(Bytes* in, Workbook* b, i32* sheet, i32* pageBound) {
    if (in->Done()) return false;
    SheetGrid* g = SheetGridOf(b->sheets.data[*sheet]);
    const u32 op = in->U8();
    switch ((op & 15) % 14) { // the bits above pick among forms of an operation
        case 0: {             // a number
            CellValue v{};
            SetNumber(&v, double(i32(in->U16()) - 30000) / 7);
            const i32 r = Row(in), c = Column(in);
            PutCell(g, r, c, in->U8() % u32(b->cellFormats.count), &v);
            break;
        }
        case 1: { // a text
            const i32 r = Row(in), c = Column(in);
            const u32 format = in->U8() % u32(b->cellFormats.count);
            CellValue v{};
            SetString(&v, Text(in).c_str());
            PutCell(g, r, c, format, &v);
            ClearValue(&v);
            break;
        }
        case 2: { // a format: fill, borders, alignment, wrap, font
            CellFormat f;
            InitCellFormat(&f);
            f.fillPattern = in->U8() % 19;
            f.patternColour = in->U8() % 66;
            f.backgroundColour = in->U8() % 66;
            const u32 borders = in->U16();
            f.topStyle = borders & 15, f.bottomStyle = (borders >> 4) & 15;
            f.leftStyle = (borders >> 8) & 15, f.rightStyle = borders >> 12;
            f.topColour = f.bottomColour = f.leftColour = f.rightColour = in->U8() % 66;
            const u32 align = in->U8();
            f.horizontalAlign = align & 7, f.verticalAlign = (align >> 3) % 5;
            if (align & 0x80) f.flags |= CellFormatWrapText;
            f.rotation = in->U8();
            f.font = in->U8() % u32(b->fonts.count);
            CellFormatArrayIntern(&b->cellFormats, &f);
            break;
        }
        case 3: { // a merged area
            Area a = SomeArea(in);
            AreaArrayAppendCopy(&g->mergedAreas, &a);
            break;
        }
        case 4: { // a column's width, format, hidden flag
            ColumnProps p{};
            p.width = i32(in->U16());
            p.format = i32(in->U8() % u32(b->cellFormats.count));
            p.flags = in->U8() & (ColumnHidden | ColumnCustomWidth);
            ColumnRunArraySet(&g->columnRuns, Column(in), &p);
            // A column that fills or borders its cells has something on
            // every page it runs through.
            const CellFormat* f = b->cellFormats.data[p.format];
            if (f->fillPattern != 0 || f->topStyle != 0 || f->bottomStyle != 0 || f->leftStyle != 0 ||
                f->rightStyle != 0)
                *pageBound = -1;
            break;
        }
        case 5: { // a row's height and format, or hidden rows
            if (op & 16) {
                RowProps p{};
                p.height = i32(in->U16() % 8192);
                p.customHeight = p.height != 0;
                p.customFormat = 1;
                p.format = in->U8() % u32(b->cellFormats.count);
                RowInfoArraySet(&g->rows, Row(in), &p);
                const CellFormat* f = b->cellFormats.data[p.format];
                if (f->fillPattern != 0 || f->topStyle != 0 || f->bottomStyle != 0 || f->leftStyle != 0 ||
                    f->rightStyle != 0)
                    *pageBound = -1;
                break;
            }
            i32 span[2] = {Row(in), 0};
            span[1] = span[0] + i32(in->U16());
            if (span[1] > MaxRow) span[1] = MaxRow;
            HideRowsInSpan(g, span);
            break;
        }
        case 6:
        case 7: { // an object: line, rectangle, oval, text box, comment, picture
            static const i32 kTypes[] = {ObjLine, ObjRectangle, ObjOval, ObjTextBox, ObjComment, ObjPicture};
            DrawingObject* o = NewDrawingObject();
            o->objectType = kTypes[in->U8() % 6];
            o->objectFlags = (in->U8() & 1) ? ObjectPrintable : 0;
            const Area a = SomeArea(in);
            o->anchor[0] = {{a.firstColumn, i32(in->U8()) * 4}, {a.firstRow, i32(in->U8())}};
            o->anchor[1] = {{a.lastColumn, i32(in->U8()) * 4}, {a.lastRow, i32(in->U8())}};
            SetWideString(&o->text, Text(in).c_str());
            if (o->objectType == ObjComment) o->noteRow = a.firstRow, o->noteColumn = a.firstColumn;
            if (o->objectType == ObjPicture) {
                // A picture of the next bytes, whatever they are.
                Picture* p = NewPicture();
                const u32 n = in->U16() % 2048;
                AllocBlock(&p->bytes, n);
                for (u32 i = 0; i < n; ++i) p->bytes[i] = u8(in->U8());
                p->size = n;
                GrowArrayAppend(&b->pictures, p);
                SetPictureIndex(o, b->pictures.count);
            }
            DrawingObjectArrayAppend(&g->drawingObjects, o);
            break;
        }
        case 8: ReadPageSetup(in, &b->sheets.data[*sheet]->pageSetup); break;
        case 9: AddPrintName(b, BuiltinPrintArea, SomeArea(in)); break;
        case 10: { // print titles: whole rows or whole columns
            Area a = SomeArea(in);
            if (in->U8() & 1)
                a.firstColumn = 0, a.lastColumn = MaxColumn;
            else
                a.firstRow = 0, a.lastRow = MaxRow;
            AddPrintName(b, BuiltinPrintTitles, a);
            break;
        }
        case 11: g->selection = SomeArea(in); break;
        case 12: { // a header or footer with its codes
            static const char16_t* const kCodes[] = {
                u"&P",  u"&N", u"&D", u"&T", u"&F", u"&A", u"&L", u"&C", u"&R", u"&B", u"&I", u"&&", u"&\"Arial,Bold\"",
                u"&12", u"&"};
            std::u16string t = Text(in);
            for (u32 k = in->U8() % 6; k > 0; --k) t += kCodes[in->U8() % 15];
            SheetPageSetup* p = &b->sheets.data[*sheet]->pageSetup;
            char16_t** slot = (op & 16) ? &p->footer : &p->header;
            FreeBlock(slot);
            SetWideString(slot, t.c_str());
            break;
        }
        default: { // another sheet, or back to an earlier one
            if (b->sheets.count < 4 && (op & 16)) {
                AddSheet(b);
                *sheet = b->sheets.count - 1;
            } else {
                *sheet = i32(in->U8()) % b->sheets.count;
            }
            break;
        }
    }
    return true;
}

std::string Slurp(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return "";
    std::string s;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
    fclose(f);
    return s;
}

long NumberAt(const std::string& s, size_t at) { return at < s.size() ? std::strtol(s.c_str() + at, nullptr, 10) : -1; }

// The cheap checks of a written document; the number of its pages.
long CheckDocument(const std::string& pdf) {
    if (pdf.compare(0, 8, "%PDF-1.7") != 0) abort();
    if (pdf.size() < 5 || pdf.compare(pdf.size() - 5, 5, "%%EOF") != 0) abort();
    const size_t startxref = pdf.rfind("startxref\r\n");
    if (startxref == std::string::npos) abort();
    const long xref = NumberAt(pdf, startxref + 11);
    if (xref <= 0 || size_t(xref) >= startxref || pdf.compare(size_t(xref), 8, "xref\r\n0 ") != 0) abort();
    const long objects = NumberAt(pdf, size_t(xref) + 8);
    const size_t table = pdf.find("\r\n", size_t(xref) + 8) + 2;
    if (objects < 3 || table + size_t(objects) * 20 > startxref) abort();
    if (pdf.compare(table, 20, "0000000000 65535 f\r\n") != 0) abort();
    for (long n = 1; n < objects; ++n) {
        const size_t entry = table + size_t(n) * 20;
        if (pdf.compare(entry + 10, 10, " 00000 n\r\n") != 0) abort();
        const long offset = NumberAt(pdf, entry);
        const std::string head = std::to_string(n) + " 0 obj\r\n";
        if (offset <= 0 || size_t(offset) >= size_t(xref) || pdf.compare(size_t(offset), head.size(), head) != 0)
            abort();
    }
    const std::string trailer = "trailer\r\n<</Size " + std::to_string(objects) + "/Root 1 0 R>>";
    if (pdf.compare(table + size_t(objects) * 20, trailer.size(), trailer) != 0) abort();
    const size_t pages = pdf.find("<</Type/Pages/Count ");
    if (pages == std::string::npos) abort();
    const long count = NumberAt(pdf, pages + 20);
    if (count < 1 || 3 + 2 * count > objects) abort();
    return count;
}

// The pages with something on them over the sheets the scope exports, and
// the cell boxes they draw (title rows and columns on every page).
void ContentPages(i32 book, i32 scope, i64* pages, i64* boxes) {
    const Workbook* b = BookAt(book);
    *pages = *boxes = 0;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        if (scope != PrintScopeWorkbook && s != b->activeSheet) continue;
        SheetPages p{};
        PagePlaceArray places{};
        if (DivideSheetIntoPages(book, s, scope, &p) && SheetPagesWithContent(book, s, &p, ObjectsAtTheirCorner, &places)) {
            const i64 titleRows = p.titleRows.firstRow >= 0 ? p.titleRows.lastRow - p.titleRows.firstRow + 1 : 0;
            const i64 titleColumns =
                p.titleColumns.firstColumn >= 0 ? p.titleColumns.lastColumn - p.titleColumns.firstColumn + 1 : 0;
            *pages += places.count;
            for (i32 i = 0; i < places.count; ++i) {
                const PagePlace& k = places.data[i];
                const i64 rows = p.rowStarts.data[k.rowStrip + 1] - p.rowStarts.data[k.rowStrip] + titleRows;
                const i64 columns =
                    p.columnStarts.data[k.columnStrip + 1] - p.columnStarts.data[k.columnStrip] + titleColumns;
                *boxes += rows * columns;
            }
        }
        PagePlaceArrayClear(&places, 1);
        ClearSheetPages(&p);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The document goes to a folder in memory where there is one.
    static std::string folder = [] {
        struct stat st;
        const bool shm = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode);
        std::string f = FuzzFileRoot(shm ? "/dev/shm/gm_fuzz_pdf_XXXXXX" : "/tmp/gm_fuzz_pdf_XXXXXX", true);
        TestResetWindowSystem(400, 300);
        ReadScreenDpi();
        AppHost h;
        SetGridViewHost(&h);
        InstallAppHost(h);
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"FuzzPdf";
        RegisterClassW(&wc);
        MainWindow = CreateWindowExW(0, u"FuzzPdf", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                     nullptr, nullptr);
        return f;
    }();
    if (size < 1 || size > 8192) return 0;
    Bytes in{data, size, 0};
    Workbook* b = OpenFuzzBook(0);
    b->defaultColumnChars = 8;
    FontArrayAddFace(&b->fonts, {.face = FontName, .height = FontSize});
    FontArrayAddFace(&b->fonts,
                     {.face = u"Times New Roman", .bold = 1, .italic = 1, .underline = 1, .height = 240, .colour = 10});
    CellFormat plain;
    InitCellFormat(&plain);
    CellFormatArrayIntern(&b->cellFormats, &plain);
    AddSheet(b);
    b->activeSheet = 0;
    ComputeDefaultColumnWidth();
    const u32 scope = in.U8() % 3;
    i32 sheet = 0, operations = 0, pageBound = 0;
    while (operations < 200 && Operation(&in, b, &sheet, &pageBound)) ++operations;
    // Every operation can give a page of its own (and a print area or a
    // selection one more), and every sheet its first page: a bound on the
    // pages written, unless a formatted row or column runs through pages.
    if (pageBound == 0) pageBound = 2 * operations + b->sheets.count;
    b->activeSheet = sheet;
    // Fit to pages divides the sheet at up to nine scales: over a sheet
    // reaching its far rows that is sound, but slow under the sanitizers.
    for (i32 k = 0; k < b->sheets.count; ++k) {
        Area range{};
        if (GetPrintRange(CurrentBook, k, i32(scope), &range) &&
            (range.lastRow - range.firstRow > 100000 || range.lastColumn - range.firstColumn > 4000))
            b->sheets.data[k]->pageSetup.fitToPages = 0;
    }
    // Thousands of pages that each hold something (a formatted row or
    // column through a sheet reaching its far cells), or millions of cell
    // boxes (a small scale, tiny rows): sound, but slow to fuzz.
    i64 pages = 0, boxes = 0;
    ContentPages(CurrentBook, i32(scope), &pages, &boxes);
    if (pages > 300 || boxes > 400000) {
        CloseFuzzBooks();
        return 0;
    }
    const PdfExportOptions options{scope};
    i32 message = 0;
    if (WritePdfDocument(CurrentBook, u"\\out.pdf", &options, &message)) {
        const long written = CheckDocument(Slurp(folder + "/out.pdf"));
        // The pages counted, or the one blank page of a document with none.
        if (written != (pages > 0 ? pages : 1) || (pageBound > 0 && written > pageBound)) abort();
    } else if (message == FormatMessageNone) {
        abort(); // a failure always has its reason
    }
    DeleteFileW(u"\\out.pdf");
    CloseFuzzBooks();
    return 0;
}
