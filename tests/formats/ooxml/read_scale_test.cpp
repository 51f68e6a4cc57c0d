// Small packages that ask for much work: a long comment, many comments,
// many sheets, many defined names.  Each reads in time that grows with the
// file, not with its square; the packages are made here.
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "formula/recalc.h"
#include "model/definedname.h"
#include "ooxml_fixture.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"

namespace {

constexpr char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
constexpr char kRelNs[] = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
constexpr char kCommentsType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";

class OoxmlScaleTest : public OoxmlReadTest {
  protected:
    // A package of sheets (with their sheetData bodies); the first sheet may
    // have a comments part; names go into the workbook.
    bool WritePackage(const char16_t* path, i32 sheets, const std::string& firstData, const std::string& comments,
                      const std::string& names) {
        std::string wb = std::string("<workbook ") + kNs + " " + kRelNs + "><sheets>";
        std::string rels = "<Relationships>";
        PackageParts parts;
        for (i32 i = 1; i <= sheets; ++i) {
            const std::string n = std::to_string(i);
            wb += "<sheet name=\"S" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels += "<Relationship Id=\"rId" + n + "\" Type=\"t\" Target=\"worksheets/sheet" + n + ".xml\"/>";
            if (i == 1 || sheets < 50)
                parts.push_back({u"xl/worksheets/sheet" + std::u16string(n.begin(), n.end()) + u".xml",
                                 std::string("<worksheet ") + kNs + "><sheetData>" + (i == 1 ? firstData : "") +
                                     "</sheetData></worksheet>"});
        }
        wb += "</sheets>";
        if (!names.empty()) wb += "<definedNames>" + names + "</definedNames>";
        parts.push_back({u"xl/workbook.xml", wb + "</workbook>"});
        parts.push_back({u"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
        if (!comments.empty()) {
            parts.push_back({u"xl/worksheets/_rels/sheet1.xml.rels",
                             std::string("<Relationships><Relationship Id=\"c1\" Type=\"") + kCommentsType +
                                 "\" Target=\"../comments1.xml\"/></Relationships>"});
            parts.push_back({u"xl/comments1.xml", std::string("<comments ") + kNs +
                                                      "><authors><author>a</author></authors><commentList>" + comments +
                                                      "</commentList></comments>"});
        }
        return WritePackageParts(path, parts);
    }

    // Seconds the read of the package took.  A read whose walk grew with
    // the square of the file would take hours; the limit the tests give it
    // is far above any machine's time (bench/formats_ooxml_scale.cpp
    // measures the reads).
    static constexpr double kLimitSeconds = 300;
    double TimedRead(const char16_t* path) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(ReadXlsxFile(path));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

std::string Comment(i32 row, const std::string& text) {
    return "<comment ref=\"A" + std::to_string(row + 1) + "\" authorId=\"0\"><text><t>" + text +
           "</t></text></comment>";
}

TEST_F(OoxmlScaleTest, ALongCommentReadsInLinearTime) {
    ASSERT_TRUE(WritePackage(u"\\long.xlsx", 1, "", Comment(0, std::string(300000, 'x')), ""));
    EXPECT_LT(TimedRead(u"\\long.xlsx"), kLimitSeconds);
}

TEST_F(OoxmlScaleTest, ManyCommentsReadInLinearTime) {
    std::string comments;
    for (i32 i = 0; i < 100000; ++i) comments += Comment(i, "c");
    ASSERT_TRUE(WritePackage(u"\\many.xlsx", 1, "", comments, ""));
    EXPECT_LT(TimedRead(u"\\many.xlsx"), kLimitSeconds);
}

TEST_F(OoxmlScaleTest, ManySheetsReadInLinearTime) {
    ASSERT_TRUE(WritePackage(u"\\sheets.xlsx", 65000, "", "", ""));
    EXPECT_LT(TimedRead(u"\\sheets.xlsx"), kLimitSeconds);
}

TEST_F(OoxmlScaleTest, ManyNamesReadInLinearTime) {
    std::string names;
    for (i32 i = 0; i < 200000; ++i) names += "<definedName name=\"N" + std::to_string(i) + "\">S1!$A$1</definedName>";
    ASSERT_TRUE(WritePackage(u"\\names.xlsx", 1, "", "", names));
    EXPECT_LT(TimedRead(u"\\names.xlsx"), kLimitSeconds);
    EXPECT_EQ(book->names.count, 200000);
}

// The package read's cell floor lowered for one test.
struct CellFloor {
    explicit CellFloor(i64 floor) { XlsxCellFloor = floor; }
    ~CellFloor() { XlsxCellFloor = kXlsxCellFloor; }
};

i64 FileBytes(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? i64(st.st_size) : -1;
}

// Sheets whose sheetData bodies are given, in a package at path.
bool WriteSheets(const char16_t* path, const std::vector<std::string>& bodies) {
    std::vector<std::string> names;
    for (size_t i = 0; i < bodies.size(); ++i) names.push_back("S" + std::to_string(i + 1));
    PackageParts parts = WorkbookParts(names);
    for (size_t i = 0; i < bodies.size(); ++i)
        parts.push_back({u"xl/worksheets/sheet" + Utf8ToUtf16(std::to_string(i + 1)) + u".xml",
                         std::string("<worksheet ") + kNs + "><sheetData>" + bodies[i] +
                             "</sheetData><mergeCells><mergeCell ref=\"A1:B2\"/></mergeCells></worksheet>"});
    return WritePackageParts(path, parts);
}

// The inflation bomb, scaled: sheets of rows without numbers, each of a
// hundred equal cells without references, a few hundred cells for each byte
// of the file.  The cells stop at the package's budget (a cell for each byte
// with the floor taken away): the first sheet keeps its first cells in
// order, the rest of it and the later sheets are not read, and the read says
// parts were too large.  So with the rows read by the reader, scanned on the
// reading thread and scanned ahead.
TEST_F(OoxmlScaleTest, AnInflationBombStopsAtTheCellBudget) {
    std::string row = "<row>";
    for (i32 i = 0; i < 100; ++i) row += "<c><v>1</v></c>";
    row += "</row>";
    std::string body;
    for (i32 r = 0; r < 3000; ++r) body += row;
    ASSERT_TRUE(WriteSheets(u"\\bomb.xlsx", std::vector<std::string>(4, body)));
    const i64 budget = FileBytes(folder + "/bomb.xlsx");
    ASSERT_GT(budget, 1000);
    ASSERT_LT(budget, 300000);
    const struct {
        const char* how;
        i32 scanRows, scanAhead;
    } modes[] = {{"reader", 0, 0}, {"scanned", 1, 0}, {"scanned ahead", 1, 2}};
    CellFloor floor(0);
    for (const auto& m : modes) {
        SCOPED_TRACE(m.how);
        NewBook(FileTypeXlsx);
        book = OpenWorkbooks.data[CurrentBook];
        XlsxScanRows = m.scanRows;
        XlsxScanAhead = m.scanAhead;
        const i64 scanned = XlsxRowsScanned;
        const i32 ok = ReadXlsxFile(u"\\bomb.xlsx");
        XlsxScanRows = 1;
        XlsxScanAhead = 1;
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(book->sheets.count, 4);
        EXPECT_NE(book->contentNotKept & ContentNotKeptLargeParts, 0u);
        const SheetGrid* g = Grid(0);
        ASSERT_EQ(g->cells.count, budget);
        EXPECT_TRUE(CellArrayIsSorted(&g->cells));
        const Cell* last = g->cells.data[g->cells.count - 1];
        EXPECT_EQ(i64(last->row) * 100 + last->column + 1, budget);
        // What follows the cut is not read: the merged area stands after
        // the rows.
        EXPECT_EQ(g->mergedAreas.count, 0);
        for (i32 k = 1; k < 4; ++k) EXPECT_EQ(Grid(k)->cells.count, 0) << k;
        // The scanner stops within a batch of the cut.
        EXPECT_LE(XlsxRowsScanned - scanned, budget / 100 + (1 << 14) / 100 + 4);
    }
}

// Cells with their references, the densest form real files take (about
// one cell for two bytes of the file), open whole within the same budget;
// so does an array formula over more cells than the file has bytes, within
// the floor.
TEST_F(OoxmlScaleTest, RealCellsOpenWholeWithinTheBudget) {
    std::string body;
    for (i32 r = 0; r < 6000; ++r) {
        const std::string n = std::to_string(r + 1);
        body += "<row r=\"" + n + "\">";
        for (const char* col : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})
            body += std::string("<c r=\"") + col + n + "\"><v>1</v></c>";
        body += "</row>";
    }
    ASSERT_TRUE(WriteSheets(u"\\dense.xlsx", {body}));
    // More than two cells for every five bytes of the file.
    ASSERT_LT(FileBytes(folder + "/dense.xlsx") * 2, 60000 * 5);
    {
        CellFloor floor(0);
        ASSERT_EQ(ReadXlsxFile(u"\\dense.xlsx"), 1);
    }
    EXPECT_EQ(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    EXPECT_EQ(Grid(0)->cells.count, 60000);
    EXPECT_EQ(Grid(0)->mergedAreas.count, 1);
}

// A formula compiled from its text counts as several cells: a sheet of the
// same text at every place (a reference that means another offset at each
// cell, so nothing compiled is moved) stops at a quarter of the cells, while
// a formula filled down a column, compiled once and moved, costs its cell.
TEST_F(OoxmlScaleTest, CompiledFormulasCountAsSeveralCells) {
    std::string row = "<row>";
    for (i32 i = 0; i < 100; ++i) row += "<c><f>A1+1</f></c>";
    row += "</row>";
    std::string body;
    for (i32 r = 0; r < 3000; ++r) body += row;
    ASSERT_TRUE(WriteSheets(u"\\texts.xlsx", {body}));
    const i64 budget = FileBytes(folder + "/texts.xlsx");
    ASSERT_LT(budget, 300000);
    // A shared formula over ten columns, each cell twice the cell to its
    // left: moved to each member, at a cell apiece it fits a floor that
    // four apiece would not.
    std::string chain;
    for (i32 r = 1; r <= 2000; ++r) {
        const std::string n = std::to_string(r);
        chain += "<row r=\"" + n + "\"><c r=\"B" + n + "\">" +
                 (r == 1 ? "<f t=\"shared\" ref=\"B1:K2000\" si=\"0\">A1*2</f>" : "<f t=\"shared\" si=\"0\"/>") +
                 "</c>";
        for (i32 c = 0; c < 9; ++c) chain += "<c><f t=\"shared\" si=\"0\"/></c>";
        chain += "</row>";
    }
    ASSERT_TRUE(WriteSheets(u"\\chain.xlsx", {chain}));
    ASSERT_LT(FileBytes(folder + "/chain.xlsx"), 30000);
    CellFloor floor(0);
    ASSERT_EQ(ReadXlsxFile(u"\\texts.xlsx"), 1);
    EXPECT_NE(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    EXPECT_EQ(Grid(0)->cells.count, budget / kXlsxCellsPerCompiledFormula);

    NewBook(FileTypeXlsx);
    book = OpenWorkbooks.data[CurrentBook];
    XlsxCellFloor = 30000;
    ASSERT_EQ(ReadXlsxFile(u"\\chain.xlsx"), 1);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    EXPECT_EQ(Grid(0)->cells.count, 20000);
    EXPECT_EQ(FormulaOf(At(0, 1999, 10)), "J2000*2");
}

// An array formula over a whole column gets every cell of its area, more
// than the reader once filled (100,000), beside a column of other cells;
// the calculation gives each its element.  An area of the whole sheet is
// filled up to the cell budget, in order, and the read says so.
TEST_F(OoxmlScaleTest, AnArrayFormulaFillsItsAreaUpToTheCellBudget) {
    constexpr i32 rows = 150000;
    std::string body = "<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"B1\"><f t=\"array\" ref=\"B1:B150000\">"
                       "A1:A150000*2+1</f><v>15</v></c></row>";
    for (i32 r = 1; r < rows; r += 1000)
        body += "<row r=\"" + std::to_string(r + 1) + "\"><c r=\"A" + std::to_string(r + 1) + "\"><v>7</v></c></row>";
    ASSERT_TRUE(WriteSheets(u"\\column.xlsx", {body}));
    ASSERT_EQ(ReadXlsxFile(u"\\column.xlsx"), 1);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    const SheetGrid* g = Grid(0);
    EXPECT_EQ(g->cells.count, rows + 1 + rows / 1000);
    EXPECT_TRUE(CellArrayIsSorted(&g->cells));
    RecalcAll(0);
    // Column A holds 7 at rows 1, 2, 1002, 2002 ...
    for (i32 r : {0, 1, 2, 100000, 100001, 149001, rows - 1})
        EXPECT_DOUBLE_EQ(Number(0, r, 1), r < 2 || r % 1000 == 1 ? 15 : 1) << r;

    NewBook(FileTypeXlsx);
    book = OpenWorkbooks.data[CurrentBook];
    ASSERT_TRUE(WriteSheets(u"\\sheet.xlsx", {"<row r=\"3\"><c r=\"C3\"><v>1</v></c></row><row r=\"5\"><c r=\"A5\">"
                                              "<f t=\"array\" ref=\"A5:XFD1048576\">1</f></c></row>"}));
    {
        CellFloor floor(50000);
        ASSERT_EQ(ReadXlsxFile(u"\\sheet.xlsx"), 1);
    }
    EXPECT_NE(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    g = Grid(0);
    // C3 costs a cell, A5's formula compiled from its text four, each cell
    // of the area one.
    const i64 filled = 50000 - 1 - kXlsxCellsPerCompiledFormula;
    EXPECT_EQ(g->cells.count, 2 + filled);
    EXPECT_TRUE(CellArrayIsSorted(&g->cells));
    const Cell* last = g->cells.data[g->cells.count - 1];
    EXPECT_EQ(last->row, 4 + filled / 16384);
    EXPECT_EQ(last->column, filled % 16384);
    EXPECT_EQ(FormulaOf(last), "1");
}

} // namespace
