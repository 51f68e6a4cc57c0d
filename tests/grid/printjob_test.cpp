// Printed sheets end to end: header and footer codes, page counts under
// scaling, fit-to pages, titles, headings and margins, and the pages the
// printer writes (rendered back with poppler to look at their pixels).
#include "tests/grid/grid_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "foundation/pagesetup.h"
#include "grid/headerfooter.h"
#include "grid/pagedivision.h"
#include "grid/printjob.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/tokens.h"
#include "platform/file.h"
#include "platform/print.h"
#include "platform/timeclock.h"

namespace {

std::string Utf8(const std::u16string& t) {
    std::string s;
    for (char16_t c : t) s += c < 0x80 ? char(c) : '?';
    return s;
}

HeaderFooterFields Fields() {
    HeaderFooterFields f{};
    f.page = 3;
    f.pages = 7;
    f.date = u"12/28/2026";
    f.time = u"5:00 AM";
    f.file = u"Budget.xlsx";
    f.folder = u"\\My Documents\\";
    f.sheet = u"Sheet1";
    f.face = u"Arial";
    f.points = 10;
    return f;
}

TEST(HeaderFooterCodes, ExpandIntoTheirSections) {
    struct Case {
        const char16_t* code;
        const char* left;
        const char* centre;
        const char* right;
    };
    // clang-format off
    const Case cases[] = {
        {u"Plain", "", "Plain", ""},
        {u"&LLeft&CMiddle&RRight", "Left", "Middle", "Right"},
        {u"&CPage &P of &N", "", "Page 3 of 7", ""},
        {u"&P+2 &P-1", "", "5 2", ""},
        {u"&L&D&R&T", "12/28/2026", "", "5:00 AM"},
        {u"&F in &Z, &A", "", "Budget.xlsx in \\My Documents\\, Sheet1", ""},
        {u"Q&&A", "", "Q&A", ""},
        {u"&B&IBold&B &\"Courier New,Bold\"&14X", "", "Bold X", ""},
        {u"&Rright&Lleft&Rmore", "left", "", "rightmore"},
        {u"&Qunknown&", "", "unknown", ""},
        {u"&K00FF00green&KFF", "", "greenFF", ""},
        {u"&999big", "", "big", ""},
        {u"", "", "", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.code));
        HeaderFooterSection s[3];
        ExpandHeaderFooter(c.code, Fields(), s);
        EXPECT_EQ(Utf8(HeaderFooterSectionText(s[0])), c.left);
        EXPECT_EQ(Utf8(HeaderFooterSectionText(s[1])), c.centre);
        EXPECT_EQ(Utf8(HeaderFooterSectionText(s[2])), c.right);
    }
}

TEST(HeaderFooterCodes, FontsSizesAndStylesApplyFromTheirCode) {
    HeaderFooterSection s[3];
    ExpandHeaderFooter(u"a&Bb&\"Times New Roman,Italic\"c&18d&\"-,Regular\"e&Uf&X2&K0000FFg", Fields(), s);
    const auto& runs = s[1].runs;
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(Utf8(runs[0].face), "Arial");
    EXPECT_EQ(runs[0].points, 10);
    EXPECT_EQ(runs[0].bold, 0u);
    EXPECT_EQ(runs[1].bold, 1u);
    EXPECT_EQ(Utf8(runs[2].face), "Times New Roman");
    EXPECT_EQ(runs[2].italic, 1u);
    EXPECT_EQ(runs[2].bold, 0u);
    EXPECT_EQ(runs[3].points, 18);
    EXPECT_EQ(Utf8(runs[4].face), "Times New Roman"); // "-" keeps the face
    EXPECT_EQ(runs[4].italic, 0u);
    EXPECT_EQ(runs[5].underline, 1u);
    EXPECT_EQ(runs[6].script, 1u);
    EXPECT_EQ(runs[7].colour, RGB(0, 0, 0xFF));
    ExpandHeaderFooter(u"&K01+000theme", Fields(), s);
    EXPECT_EQ(Utf8(HeaderFooterSectionText(s[1])), "theme");
}

TEST(MarginUnits, ConvertBothWays) {
    struct Case {
        u32 unit;
        double perInch;
    };
    for (const Case c : {Case{0, 2.54}, Case{1, 1.0}, Case{2, 25.4}, Case{3, 72.0}, Case{9, 1.0}}) {
        EXPECT_DOUBLE_EQ(InchesToMarginUnit(1.0, c.unit), c.perInch);
        EXPECT_DOUBLE_EQ(MarginUnitToInches(c.perInch, c.unit), 1.0);
    }
}

struct Gray {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    int At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // The dark pixels (below 128) in the box.
    int Ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) n += At(x, y) < 128;
        return n;
    }
};

class PrintJob : public GridFixture {
  protected:
    std::string folder;
    PrintUnits units{300, 300, 96, 96, 0};

    void SetUp() override {
        GridFixture::SetUp();
        char pattern[] = "/tmp/gm_printjob_XXXXXX";
        folder = mkdtemp(pattern);
        PlatformSetFileRoot(folder.c_str());
        SetPageSetupDefaults(&PS());
        // Margins of one inch all round, headers and footers half an inch
        // from the edge.
        PS().leftMargin = PS().rightMargin = PS().topMargin = PS().bottomMargin = 1.0;
        PS().headerMargin = PS().footerMargin = 0.5;
        PS().paper = 1;
    }
    void TearDown() override {
        PlatformSetFileRoot("/");
        (void)!system(("rm -rf '" + folder + "'").c_str());
        GridFixture::TearDown();
    }
    SheetPageSetup& PS() { return book->sheets.data[0]->pageSetup; }
    void Fill(i32 rows, i32 columns) {
        for (i32 r = 0; r < rows; ++r)
            for (i32 c = 0; c < columns; ++c) PutNumber(r, c, r + 1);
    }
    // A built-in name of the first sheet; its areas are added with AddArea.
    DefinedName* AddBuiltinName(i32 code) {
        DefinedName* n = NewDefinedName();
        const char16_t name[2] = {char16_t(code + 1), 0};
        SetWideString(&n->name, name);
        n->scope = 1;
        DefinedNameArrayAppend(&book->names, n);
        return n;
    }
    static void AddArea(DefinedName* n, i32 r1, i32 r2, i32 c1, i32 c2) {
        const u8 t[15] = {tArea3d,      0, 0,      u8(r1),      u8(r1 >> 8), u8(r1 >> 16), 0, u8(r2), u8(r2 >> 8),
                          u8(r2 >> 16), 0, u8(c1), u8(c1 >> 8), u8(c2),      u8(c2 >> 8)};
        ByteBufAppendBytes(&n->formula.bytes, t, 15);
        n->formula.tokenBytes = n->formula.bytes.count;
    }
    void SetTitles(i32 firstRow, i32 lastRow, i32 firstColumn, i32 lastColumn) {
        DefinedName* n = AddBuiltinName(BuiltinPrintTitles);
        if (firstRow >= 0) AddArea(n, firstRow, lastRow, 0, MaxColumn);
        if (firstColumn >= 0) AddArea(n, 0, MaxRow, firstColumn, lastColumn);
        if (firstRow >= 0 && firstColumn >= 0) ByteBufAppendByte(&n->formula.bytes, tUnion);
        n->formula.tokenBytes = n->formula.bytes.count;
    }
    void SetPrintArea(i32 r1, i32 r2, i32 c1, i32 c2) { AddArea(AddBuiltinName(BuiltinPrintArea), r1, r2, c1, c2); }
    i32 Pages() { return CountSheetPages(CurrentBook, 0, PrintScopeActiveSheet); }
    // Prints the active sheet to out.pdf; the pages printed.
    i32 Print() {
        HDC dc = PlatformCreatePrinter(DMPAPER_LETTER, u"\\out.pdf");
        EXPECT_NE(dc, nullptr);
        DOCINFOW doc{sizeof(DOCINFOW), u"Gridmoor", nullptr, nullptr, 0};
        EXPECT_GT(StartDocW(dc, &doc), 0);
        const PrinterPage page{GetDeviceCaps(dc, PHYSICALWIDTH),   GetDeviceCaps(dc, PHYSICALHEIGHT),
                               GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY),
                               GetDeviceCaps(dc, HORZRES),         GetDeviceCaps(dc, VERTRES)};
        const i32 n = PrintActiveSheet(dc, PrintScopeActiveSheet, &units, &page);
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
        // GM_KEEP_PRINT names a folder that keeps each printed file to look at.
        if (const char* keep = getenv("GM_KEEP_PRINT"))
            (void)!system(("cp '" + folder + "/out.pdf' '" + keep + "/" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf'")
                              .c_str());
        return n;
    }
    static bool Have(const char* tool) {
        return system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
    }
    // Page n of out.pdf at 72 dots per inch (one pixel a point), in grey.
    Gray Render(int n) {
        Gray g;
        const std::string base = folder + "/page";
        const std::string cmd = "pdftoppm -r 72 -gray -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                " -singlefile '" + folder + "/out.pdf' '" + base + "' 2>&1";
        if (system(cmd.c_str()) != 0) return g;
        std::ifstream in(base + ".pgm", std::ios::binary);
        std::string magic;
        int max = 0;
        in >> magic >> g.width >> g.height >> max;
        in.get();
        g.pixels.resize(size_t(g.width) * size_t(g.height));
        in.read(reinterpret_cast<char*>(g.pixels.data()), std::streamsize(g.pixels.size()));
        return g;
    }
    int PdfPages() {
        std::ifstream in(folder + "/out.pdf", std::ios::binary);
        const std::string pdf((std::istreambuf_iterator<char>(in)), {});
        const size_t at = pdf.find("/Count ");
        return at == std::string::npos ? -1 : std::atoi(pdf.c_str() + at + 7);
    }
};

// Letter with one-inch margins leaves 468 x 648 points; default rows are
// 15 points (43 to a page) and columns 48 points wide (9 to a page).
TEST_F(PrintJob, PageCountsFollowScaleFitTitlesHeadingsAndPaper) {
    Fill(100, 20);
    const double rowPoints = RowHeightPoints(CurrentBook, 0, 0), columnPoints = ColumnWidthPoints(CurrentBook, 0, 0);
    const i32 rowsPerPage = i32(648 / rowPoints), columnsPerPage = i32(468 / columnPoints);
    auto strips = [](i32 n, i32 per) { return (n + per - 1) / per; };
    const i32 plain = strips(100, rowsPerPage) * strips(20, columnsPerPage);
    struct Case {
        const char* what;
        u32 scale, fit, wide, tall, landscape, headings;
        i32 expected;
    };
    // clang-format off
    const Case cases[] = {
        {"as it is", 100, 0, 0, 0, 0, 0, plain},
        {"half size", 50, 0, 0, 0, 0, 0, strips(100, i32(648 / 0.5 / rowPoints)) * strips(20, i32(468 / 0.5 / columnPoints))},
        {"double size", 200, 0, 0, 0, 0, 0, strips(100, i32(324 / rowPoints)) * strips(20, i32(234 / columnPoints))},
        {"fit on one page", 100, 1, 1, 1, 0, 0, 1},
        {"fit one page wide", 100, 1, 1, 0, 0, 0, -1},
        {"fit one page tall", 100, 1, 0, 1, 0, 0, -2},
        {"fit ignored without a count", 100, 1, 0, 0, 0, 0, plain},
        {"landscape", 100, 0, 0, 0, 1, 0, strips(100, i32(468 / rowPoints)) * strips(20, i32(648 / columnPoints))},
        {"headings take room", 100, 0, 0, 0, 0, 1, -3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PS().scale = c.scale;
        PS().fitToPages = c.fit;
        PS().fitWidth = c.wide;
        PS().fitHeight = c.tall;
        PS().landscape = c.landscape;
        PS().printHeadings = c.headings;
        SheetPages p{};
        ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
        const i32 wide = p.columnStarts.count - 1, tall = p.rowStarts.count - 1;
        if (c.expected == -1) {
            // The largest scale that fits: one per cent more does not.
            EXPECT_EQ(wide, 1);
            EXPECT_LT(p.scale, 1.0);
            EXPECT_GT(20 * columnPoints * (p.scale + 0.01), 468.0);
        } else if (c.expected == -2) {
            EXPECT_EQ(tall, 1);
            EXPECT_LT(p.scale, 1.0);
            EXPECT_GT(100 * rowPoints * (p.scale + 0.01), 648.0);
        } else if (c.expected == -3) {
            EXPECT_GT(p.headingWidth, 0);
            EXPECT_GE(SheetPageCount(&p), plain);
            EXPECT_LT(p.rowStarts.data[1], rowsPerPage); // the heading band takes a row's room
        } else {
            EXPECT_EQ(SheetPageCount(&p), c.expected);
        }
        ClearSheetPages(&p);
    }
}

TEST_F(PrintJob, TitleRowsReduceTheRoomAndTheRangeStartsAfterThem) {
    Fill(100, 2);
    const i32 before = Pages();
    SetTitles(0, 1, -1, -1);
    SheetPages p{};
    ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
    EXPECT_EQ(p.range.firstRow, 2);
    EXPECT_DOUBLE_EQ(p.titleHeight, 2 * RowHeightPoints(CurrentBook, 0, 0));
    EXPECT_GE(SheetPageCount(&p), before);
    ClearSheetPages(&p);
    EXPECT_EQ(CountPrintPages(CurrentBook, 0, 1), Pages());
    // An empty sheet and the selection print on one page at least.
    Grid()->selection = Area{3, 4, 0, 0};
    EXPECT_EQ(CountPrintPages(CurrentBook, 0, 0), 1);
}

TEST_F(PrintJob, PageOrderDecidesWhichStripComesSecond) {
    Fill(100, 20);
    SheetPages p{};
    ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
    const i32 columns = p.columnStarts.count - 1;
    ClearSheetPages(&p);
    struct Case {
        u32 order;
        i32 page, rowStrip, columnStrip;
    };
    for (const Case c : {Case{0, 1, 0, 1}, Case{0, columns, 1, 0}, Case{1, 1, 1, 0}, Case{1, 3, 1, 1}}) {
        PS().pageOrder = c.order;
        ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
        i32 r = -1, k = -1;
        SheetPageStrips(&p, c.page, &r, &k);
        EXPECT_EQ(r, c.rowStrip) << c.order << " " << c.page;
        EXPECT_EQ(k, c.columnStrip) << c.order << " " << c.page;
        ClearSheetPages(&p);
    }
}

// The pages written: as many as counted; the header and footer print in
// their bands, the title row on every page, and centring moves the block.
TEST_F(PrintJob, PrintedPagesShowHeaderFooterTitlesAndCentring) {
    if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    CellFormat dark = Plain();
    dark.fillPattern = 1;
    dark.patternColour = 8; // black
    const u32 fDark = AddFormat(dark);
    for (i32 r = 0; r < 120; ++r) PutNumber(r, 0, r + 1, r == 0 ? fDark : 0);
    SetTitles(0, 0, -1, -1);
    const i32 counted = Pages();
    ASSERT_GT(counted, 2);
    EXPECT_EQ(Print(), counted);
    EXPECT_EQ(PdfPages(), counted);
    const int top = 72, left = 72; // one inch
    // Without a header the header band is empty; the title row's black
    // cell is at the top-left of every page.
    for (int n : {1, 2, counted}) {
        SCOPED_TRACE(n);
        const Gray g = Render(n);
        ASSERT_EQ(g.width, 612);
        EXPECT_EQ(g.Ink(0, 0, 612, top - 2), 0);
        EXPECT_LT(g.At(left + 10, top + 5), 64);
    }
    SetWideString(&PS().header, u"&LGridmoor&RPage &P of &N");
    SetWideString(&PS().footer, u"&C&A");
    PS().centreHorizontally = 1;
    EXPECT_EQ(Print(), counted);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const Gray g = Render(n);
        // The header's left and right sections and the footer's centre.
        EXPECT_GT(g.Ink(left, 36, left + 100, top), 10);
        EXPECT_GT(g.Ink(612 - left - 100, 36, 612 - left, top), 10);
        EXPECT_EQ(g.Ink(250, 36, 362, top), 0);
        EXPECT_GT(g.Ink(250, 792 - 36 - 20, 362, 792 - 36), 10);
        // Centred: the one column's black title cell now sits mid-page.
        EXPECT_LT(g.At(300, top + 5), 64);
        EXPECT_GT(g.At(left + 2, top + 5), 192);
    }
}

TEST_F(PrintJob, ScaledPrintCountsFewerPagesAndPrintsSmaller) {
    if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    CellFormat dark = Plain();
    dark.fillPattern = 1;
    dark.patternColour = 8;
    const u32 fDark = AddFormat(dark);
    for (i32 r = 0; r < 200; ++r) PutNumber(r, 0, r + 1, r == 0 ? fDark : 0);
    const i32 full = Pages();
    PS().scale = 50;
    const i32 half = Pages();
    EXPECT_LT(half, full);
    EXPECT_EQ(Print(), half);
    EXPECT_EQ(PdfPages(), half);
    const Gray g = Render(1);
    const double w = ColumnWidthPoints(CurrentBook, 0, 0) / 2, h = RowHeightPoints(CurrentBook, 0, 0) / 2;
    // The black cell is half its size: dark inside, white just beyond.
    EXPECT_LT(g.At(72 + int(w) - 3, 72 + int(h) - 3), 64);
    EXPECT_GT(g.At(72 + int(w) + 4, 72 + 2), 192);
    EXPECT_GT(g.At(72 + 2, 72 + int(h) + 4), 192);
    PS().fitToPages = 1;
    PS().fitWidth = 1;
    PS().fitHeight = 1;
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(Print(), 1);
    EXPECT_EQ(PdfPages(), 1);
    // The largest scale prints as many pages as it counts.
    PS().fitToPages = 0;
    PS().scale = 400;
    EXPECT_EQ(Print(), Pages());
    EXPECT_EQ(PdfPages(), Pages());
}

TEST_F(PrintJob, HeadingsPrintLettersAndNumbersAroundTheCells) {
    if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    Fill(3, 2);
    PS().printHeadings = 1;
    EXPECT_EQ(Print(), 1);
    const Gray g = Render(1);
    SheetPages p{};
    ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
    const int hw = int(p.headingWidth), hh = int(p.headingHeight);
    ClearSheetPages(&p);
    // The corner box's frame, letters in the band above and numbers in the
    // band to the left.
    EXPECT_GT(g.Ink(72, 72, 72 + hw, 74), hw / 2);
    EXPECT_GT(g.Ink(72 + hw + 10, 74, 72 + hw + 40, 72 + hh - 2), 3);
    EXPECT_GT(g.Ink(74, 72 + hh + 2, 72 + hw - 2, 72 + 2 * hh - 2), 3);
}

// Centred both ways, a single dark cell sits in the middle of the room
// the margins leave.
TEST_F(PrintJob, CentringBothWaysPutsTheBlockMidPage) {
    if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    CellFormat dark = Plain();
    dark.fillPattern = 1;
    dark.patternColour = 8;
    PutNumber(0, 0, 1, AddFormat(dark));
    PS().centreHorizontally = PS().centreVertically = 1;
    EXPECT_EQ(Print(), 1);
    const Gray g = Render(1);
    EXPECT_LT(g.At(306, 396), 64);
    EXPECT_GT(g.At(80, 80), 192);
    EXPECT_GT(g.At(306, 80), 192);
    EXPECT_GT(g.At(80, 396), 192);
}

// The date, time and file name codes on the day printed.
TEST_F(PrintJob, DocumentTextsGiveTheDateTimeAndFile) {
    PlatformPinLocalTimeOffset(0);
    PlatformPinClockUtc(2026, 12, 28, 17, 5, 0);
    SetWideString(&book->fileName, u"\\My Documents\\Budget.xlsx");
    PrintDocumentTexts texts;
    GetPrintDocumentTexts(nullptr, CurrentBook, &texts);
    PlatformReleaseClock();
    PlatformReleaseLocalTimeOffset();
    EXPECT_EQ(Utf8(texts.date), "12/28/2026");
    EXPECT_EQ(Utf8(texts.time), "17:05");
    EXPECT_EQ(Utf8(texts.file), "Budget.xlsx");
    EXPECT_EQ(Utf8(texts.folder), "\\My Documents\\");
    PS().useFirstPageNumber = 1;
    PS().firstPageNumber = 5;
    const HeaderFooterFields f = HeaderFooterFieldsFor(CurrentBook, 0, 2, 3, texts);
    EXPECT_EQ(f.page, 6);
    EXPECT_EQ(f.pages, 3);
    EXPECT_EQ(Utf8(f.sheet), "Sheet1");
}

// Pages that hold nothing (no value, fill, border, merged area's first
// cell or object corner) are neither printed nor counted, whatever the
// division gives: one far cell prints on one page.  The count comes from
// the strips and the cells, the list in page order; both agree with the
// pages the printer writes.  A division of 200 rows by 40 columns is R by
// C pages with something in the last one.
TEST_F(PrintJob, PagesThatHoldNothingAreNeitherPrintedNorCounted) {
    CellFormat dark = Plain();
    dark.fillPattern = 1;
    dark.patternColour = 8;
    CellFormat bordered = Plain();
    bordered.bottomStyle = bordered.rightStyle = 2;
    const auto corner = [this] { PutNumber(199, 39, 2); };
    const auto fillRow = [this](i32 row, u32 format) {
        RowProps props{};
        props.customFormat = 1;
        props.format = format;
        ASSERT_TRUE(RowInfoArraySet(&Grid()->rows, row, &props));
    };
    const auto fillColumn = [this](i32 column, u32 format) {
        ColumnProps props = DefaultColumnProps;
        props.format = i32(format);
        ColumnRunArraySet(&Grid()->columnRuns, column, &props);
    };
    struct Case {
        const char* what;
        std::function<void()> fill;
        std::function<i32(i32 r, i32 c)> pages; // of a division of r by c pages
        bool print;                             // printed and looked at, not only counted
        bool farInk;                            // the printed page shows the far cell's fill
    };
    const auto one = [](i32, i32) { return 1; };
    const Case cases[] = {
        {"an empty sheet", [] {}, one, true, false},
        {"a far cell", [&] { PutNumber(MaxRow, MaxColumn, 7); }, one, true, false},
        {"a far filled cell", [&] { PutText(MaxRow, MaxColumn, u"", AddFormat(dark)); }, one, true, true},
        {"a far border only", [&] { PutText(MaxRow, MaxColumn, u"", AddFormat(bordered)); }, one, true, false},
        {"a far shape", [&] { AddObject(ObjShape, MaxColumn - 1, MaxRow - 1, MaxColumn, MaxRow); }, one, true, false},
        {"a far shape hidden from print",
         [&] { AddObject(ObjShape, MaxColumn - 1, MaxRow - 1, MaxColumn, MaxRow)->objectFlags = 0; }, one, false,
         false},
        {"a print range over nothing", [&] { SetPrintArea(0, 499, 0, 99); }, one, true, false},
        {"a print range with one cell in it",
         [&] {
             SetPrintArea(0, 499, 0, 99);
             PutNumber(450, 90, 1);
             PutNumber(600, 200, 1); // outside it
         },
         one, true, false},
        {"two corners", [&] { PutNumber(0, 0, 1), corner(); }, [](i32, i32) { return 2; }, true, false},
        // A printed page draws the part of an object that lies on it.
        {"a shape across two pages down and across",
         [&] {
             AddObject(ObjShape, 5, 30, 12, 60);
             corner();
         },
         [](i32, i32) { return 4 + 1; }, false, false},
        {"a shape across a page edge beside a cell",
         [&] {
             PutNumber(0, 0, 1);
             AddObject(ObjShape, 7, 0, 12, 3);
         },
         [](i32, i32) { return 2; }, true, false},
        {"an empty text and an empty cell are nothing",
         [&] {
             PutText(0, 0, u"");
             PutText(100, 20, u"");
             corner();
         },
         one, false, false},
        {"a merged area shows at its first cell",
         [&] {
             Area* m = NewArea();
             *m = Area{0, 2, 0, 2};
             AreaArrayAppend(&Grid()->mergedAreas, m);
             corner();
         },
         [](i32, i32) { return 2; }, false, false},
        {"a filled row fills its strip", [&] { fillRow(0, AddFormat(dark)), corner(); },
         [](i32, i32 c) { return c + 1; }, false, false},
        {"a filled column fills its strip", [&] { fillColumn(0, AddFormat(dark)), corner(); },
         [](i32 r, i32) { return r + 1; }, false, false},
        {"a filled row and a filled column",
         [&] {
             fillRow(0, AddFormat(dark));
             fillColumn(0, AddFormat(bordered));
             corner();
         },
         [](i32 r, i32 c) { return c + (r - 1) + 1; }, false, false},
        {"a far cell on rows and columns wider than the page at 400 per cent",
         [&] {
             // More pages than an i32 counts: every row and column a strip.
             Grid()->defaultRowHeight = 409 * 20;
             book->defaultColumnChars = 255;
             PS().scale = 400;
             PutNumber(MaxRow, MaxColumn, 7);
         },
         one, false, false},
        {"a row format without fill or border",
         [&] {
             fillRow(0, 0);
             corner();
         },
         one, false, false},
    };
    for (const bool downThenAcross : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (downThenAcross ? ", down then across" : ""));
            GridFixture::TearDown();
            GridFixture::SetUp();
            SetPageSetupDefaults(&PS());
            PS().leftMargin = PS().rightMargin = PS().topMargin = PS().bottomMargin = 1.0;
            PS().paper = 1;
            PS().pageOrder = downThenAcross;
            c.fill();
            SheetPages p{};
            i32 rows = 1, columns = 1;
            if (DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p)) {
                rows = p.rowStarts.count - 1;
                columns = p.columnStarts.count - 1;
            }
            const i32 expected = c.pages(rows, columns);
            if (PS().scale == 400) {
                EXPECT_GT(SheetPageCount(&p), i64(INT32_MAX));
            }
            EXPECT_EQ(CountPrintPages(CurrentBook, 0, 1), expected);
            if (p.rowStarts.count > 0) {
                EXPECT_EQ(CountSheetPagesWithContent(CurrentBook, 0, &p, ObjectsOnEveryPageMet), expected);
                PagePlaceArray listed{};
                ASSERT_TRUE(SheetPagesWithContent(CurrentBook, 0, &p, ObjectsOnEveryPageMet, &listed));
                ASSERT_EQ(listed.count, expected);
                // In page order: down the rows first, or across first.
                const auto order = [&](PagePlace place) {
                    return downThenAcross ? i64(place.columnStrip) * rows + place.rowStrip
                                          : i64(place.rowStrip) * columns + place.columnStrip;
                };
                for (i32 i = 1; i < listed.count; ++i) EXPECT_LT(order(listed.data[i - 1]), order(listed.data[i]));
                // The last page listed is the one with the corner cell, when
                // there is one.
                const i32 r = listed.data[listed.count - 1].rowStrip, k = listed.data[listed.count - 1].columnStrip;
                i32 at = 0;
                if (expected > 1 && FindCellIndex(&Grid()->cells, 199, 39, &at)) {
                    EXPECT_EQ(p.rowStarts.data[r + 1] - 1, 199);
                    EXPECT_EQ(p.columnStarts.data[k + 1] - 1, 39);
                }
                PagePlaceArrayClear(&listed, 1);
            }
            ClearSheetPages(&p);
            if (!c.print || downThenAcross) continue;
            EXPECT_EQ(Print(), expected);
            EXPECT_EQ(PdfPages(), expected);
            if (c.farInk && Have("pdftoppm")) {
                EXPECT_GT(Render(1).Ink(0, 0, 612, 792), 100);
            }
        }
    }
}

// The PDF export draws a picture on the page of its corner alone, and
// counts an object there only; the printer draws it on every page it meets.
// Memory that runs out while the pages are chosen is said, never taken for
// fewer pages: the list and the count either come whole or fail.
TEST_F(PrintJob, PagesChosenWithoutMemoryFailOpenly) {
    CellFormat dark = Plain();
    dark.fillPattern = 1;
    RowProps props{};
    props.customFormat = 1;
    props.format = AddFormat(dark);
    ASSERT_TRUE(RowInfoArraySet(&Grid()->rows, 0, &props));
    for (i32 r = 0; r < 200; r += 20) PutNumber(r, r / 5, r);
    AddObject(ObjShape, 7, 30, 12, 60);
    SheetPages p{};
    ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
    PagePlaceArray whole{};
    ASSERT_TRUE(SheetPagesWithContent(CurrentBook, 0, &p, ObjectsOnEveryPageMet, &whole));
    ASSERT_GT(whole.count, 3);
    i32 failures = 0;
    for (i32 k = 1; k < 12; ++k) {
        SCOPED_TRACE(k);
        PagePlaceArray listed{};
        SetAllocFailureCountdown(k);
        const i32 ok = SheetPagesWithContent(CurrentBook, 0, &p, ObjectsOnEveryPageMet, &listed);
        SetAllocFailureCountdown(k);
        const i64 count = CountSheetPagesWithContent(CurrentBook, 0, &p, ObjectsOnEveryPageMet);
        SetAllocFailureCountdown(0);
        if (ok) {
            ASSERT_EQ(listed.count, whole.count);
            for (i32 i = 0; i < listed.count; ++i) {
                EXPECT_EQ(listed.data[i].rowStrip, whole.data[i].rowStrip);
                EXPECT_EQ(listed.data[i].columnStrip, whole.data[i].columnStrip);
            }
        } else {
            EXPECT_EQ(listed.count, 0);
            ++failures;
        }
        EXPECT_TRUE(count == whole.count || count == -1) << count;
        PagePlaceArrayClear(&listed, 1);
    }
    EXPECT_GT(failures, 0);
    PagePlaceArrayClear(&whole, 1);
    ClearSheetPages(&p);
}

TEST_F(PrintJob, AnObjectHoldsSomethingWhereItIsDrawn) {
    PutNumber(0, 0, 1);
    AddObject(ObjShape, 7, 30, 12, 60);
    SheetPages p{};
    ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, 0, PrintScopeActiveSheet, &p));
    ASSERT_EQ(SheetPageCount(&p), 4);
    EXPECT_EQ(CountSheetPagesWithContent(CurrentBook, 0, &p, ObjectsAtTheirCorner), 1);
    EXPECT_EQ(CountSheetPagesWithContent(CurrentBook, 0, &p, ObjectsOnEveryPageMet), 4);
    ClearSheetPages(&p);
}

// The header and footer number the pages printed: the second page printed
// of a sheet with something on its first and fourth pages of four reads
// "Page 2 of 2", as the second page of a sheet of two full pages does.
TEST_F(PrintJob, PagesPrintedAreTheOnesNumbered) {
    if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    SetWideString(&PS().header, u"&RPage &P of &N");
    PutNumber(0, 0, 1);
    PutNumber(0, 9, 2);
    ASSERT_EQ(Print(), 2);
    const Gray full = Render(2);
    GridFixture::TearDown();
    GridFixture::SetUp();
    SetPageSetupDefaults(&PS());
    PS().leftMargin = PS().rightMargin = PS().topMargin = PS().bottomMargin = 1.0;
    PS().headerMargin = 0.5;
    PS().paper = 1;
    SetWideString(&PS().header, u"&RPage &P of &N");
    PutNumber(0, 0, 1);
    PutNumber(199, 39, 2);
    ASSERT_EQ(Print(), 2);
    const Gray corners = Render(2);
    ASSERT_EQ(full.width, corners.width);
    // The header's right section, in the band above the top margin.
    const int x0 = 612 - 72 - 150, x1 = 612 - 72, y0 = 30, y1 = 66;
    EXPECT_GT(corners.Ink(x0, y0, x1, y1), 10);
    i32 differ = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) differ += full.At(x, y) != corners.At(x, y);
    EXPECT_EQ(differ, 0);
}

// A chart sheet prints on one page inside its margins, with its header.
TEST_F(PrintJob, ChartSheetPrintsOnePageWithItsHeader) {
    if (!Have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    Sheet* chart = NewSheet();
    SetSheetName(chart, u"Chart1");
    chart->type = SheetChart;
    SetPageSetupDefaults(&chart->pageSetup);
    chart->pageSetup.topMargin = 1.0;
    chart->pageSetup.headerMargin = 0.5;
    SetWideString(&chart->pageSetup.header, u"&C&A");
    SheetArrayAppend(&book->sheets, chart);
    book->activeSheet = 1;
    EXPECT_EQ(CountPrintPages(CurrentBook, 1, 1), 1);
    EXPECT_EQ(Print(), 1);
    EXPECT_EQ(PdfPages(), 1);
    const Gray g = Render(1);
    EXPECT_GT(g.Ink(250, 36, 362, 72), 10);
    // An empty worksheet: one page with its header, no cells.
    book->activeSheet = 0;
    SetWideString(&PS().header, u"&CEmpty");
    EXPECT_EQ(Print(), 1);
    const Gray empty = Render(1);
    EXPECT_GT(empty.Ink(250, 36, 362, 72), 10);
    EXPECT_EQ(empty.Ink(0, 80, 612, 792), 0);
}

} // namespace
