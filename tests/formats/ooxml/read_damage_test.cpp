// Damaged packages: a clear failure or a read that skips the damage, the
// other open workbooks untouched, the user's separators back.
#include "ooxml_fixture.h"

#include "formats/registry.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"

namespace {

TEST_F(OoxmlReadTest, PackagesThatDoNotOpenReturnZero) {
    DecimalSeparator = u',';
    ListSeparator = u';';
    EXPECT_EQ(Read("bad_truncated.xlsx"), 0);
    EXPECT_EQ(ReadXlsxFile(WriteFile("empty.xlsx", "").c_str()), 0);
    EXPECT_EQ(ReadXlsxFile(WriteFile("text.xlsx", "just some text, not a zip").c_str()), 0);
    EXPECT_EQ(ReadXlsxFile(u"\\missing.xlsx"), 0);
    EXPECT_EQ(DecimalSeparator, u',');
    EXPECT_EQ(ListSeparator, u';');
    EXPECT_EQ(book->sheets.count, 0);
    DecimalSeparator = u'.';
    ListSeparator = u',';
}

TEST_F(OoxmlReadTest, DamagedPartsAreSkippedNotFatal) {
    // Another open workbook must stay as it was.
    Workbook* first = book;
    Workbook* other = NewBook(FileTypeXlsx);
    ASSERT_EQ(Read("openpyxl_basic.xlsx"), 1);
    i32 otherSheets = other->sheets.count;
    book = first;
    CurrentBook = 0;

    EXPECT_EQ(Read("bad_noworkbook.xlsx"), 1); // no sheets, no crash
    EXPECT_EQ(book->sheets.count, 0);

    EXPECT_EQ(Read("bad_notxml.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 1);
    EXPECT_EQ(Grid(0)->cells.count, 0);

    EXPECT_EQ(Read("bad_sstindex.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 1);
    EXPECT_EQ(Text(0, 0, 2), "abc");
    ASSERT_NE(At(0, 0, 0), nullptr);
    EXPECT_EQ(At(0, 0, 0)->value.tag, ValEmpty); // index 99 of 3 strings
    EXPECT_EQ(At(0, 0, 1)->value.tag, ValEmpty);

    EXPECT_EQ(Read("bad_styleindex.xlsx"), 1);
    EXPECT_EQ(At(0, 0, 0)->format, 0u);
    EXPECT_DOUBLE_EQ(Number(0, 0, 0), 5);
    RowProps rp{};
    GetRowRecord(Grid(0), 0, &rp);
    EXPECT_EQ(rp.format, 0u);
    ASSERT_EQ(Grid(0)->columnRuns.count, 1);
    EXPECT_EQ(Grid(0)->columnRuns.data[0]->props.format, 0);

    EXPECT_EQ(Read("bad_formula.xlsx"), 1);
    const Cell* a1 = At(0, 0, 0);
    ASSERT_NE(a1, nullptr);
    ASSERT_TRUE(CellHasFormula(a1));
    EXPECT_EQ(CellTokens(a1)->bytes.data[0], 0x17); // kept as its text, a string constant
    EXPECT_DOUBLE_EQ(Number(0, 0, 0), 0);

    EXPECT_EQ(Read("bad_refs.xlsx"), 1);
    EXPECT_EQ(Grid(0)->cells.count, 1); // only A1 lies in the grid
    EXPECT_DOUBLE_EQ(Number(0, 0, 0), 4);
    EXPECT_EQ(Grid(0)->mergedAreas.count, 0);

    EXPECT_EQ(other->sheets.count, otherSheets);
    EXPECT_EQ(OpenWorkbooks.count, 2);
}

TEST_F(OoxmlReadTest, MacroSheetsAreRefusedInXlsxOnly) {
    // The reader names its reason and shows nothing; the shell shows it.
    TestClearLog();
    i32 messageId = FormatMessageNone;
    EXPECT_EQ(ReadXlsxFile(Corpus("macro_in_xlsx.xlsx").c_str(), &messageId), 0);
    EXPECT_EQ(messageId, FormatMessageMacroSheets);
    EXPECT_EQ(TestLogCount(), 0u);
    std::string bytes;
    {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/macro_in_xlsx.xlsx", std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(in)), {});
    }
    book->fileType = FileTypeXlsm;
    ASSERT_EQ(ReadXlsxFile(WriteFile("Book1.xlsm", bytes).c_str()), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_TRUE(IsMacroSheet(book->sheets.data[1]));
    EXPECT_EQ(Text(1, 0, 0), "macro");
}

} // namespace

namespace {

// Cells past the grid's last row or column have no place in a sheet: they
// are counted, and the open names them, as the OpenDocument reader does;
// an empty reference there counts nothing.
TEST_F(OoxmlReadTest, CellsPastTheGridAreCountedForTheOpensMessage) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    PackageParts parts = WorkbookParts({"S1"});
    parts.push_back({u"xl/worksheets/sheet1.xml",
                     "<worksheet " + ns +
                         "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"XFE1\"><v>2</v></c>"
                         "<c r=\"XFF1\"/></row><row r=\"1048577\"><c r=\"A1048577\"><f>1+1</f></c></row>"
                         "</sheetData></worksheet>"});
    ASSERT_TRUE(WritePackageParts(u"\\far.xlsx", parts));
    ASSERT_EQ(ReadXlsxFile(u"\\far.xlsx"), 1);
    const Workbook* b = OpenWorkbooks.data[CurrentBook];
    EXPECT_NE(b->contentNotKept & ContentNotKeptCellsPastGrid, 0u);
    EXPECT_EQ(b->cellsPastGrid, 2);
    EXPECT_EQ(Number(0, 0, 0), 1);
}

} // namespace
