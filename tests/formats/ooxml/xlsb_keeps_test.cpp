// What a binary workbook keeps through a save and an open: array formulas
// stay array formulas, references to other workbooks keep their book and
// sheet, and the page setup, header and footer come back.
#include "formats/ooxml/write_package.h"
#include "formula/recalc.h"
#include "model/externref.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

const std::string kNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// One sheet: 1, 2, 3 in A1:A3, the array formula A1:A3*10 over B1:B3, a
// reference to another workbook in C1, a landscape A4 page at 80 per cent
// with a header and a footer; the link part names other.xlsx.
PackageParts RichPackage() {
    const std::string sheet =
        "<worksheet " + kNs +
        "><sheetData>"
        "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"array\" ref=\"B1:B3\">A1:A3*10</f><v>10</v></c>"
        "<c r=\"C1\"><f>[1]Data!A1*2</f><v>8</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><v>20</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><v>30</v></c></row>"
        "</sheetData>"
        "<pageMargins left=\"0.5\" right=\"0.5\" top=\"1\" bottom=\"1\" header=\"0.3\" footer=\"0.3\"/>"
        "<pageSetup paperSize=\"9\" scale=\"80\" orientation=\"landscape\" firstPageNumber=\"3\" "
        "useFirstPageNumber=\"1\" pageOrder=\"downThenOver\" errors=\"dash\"/>"
        "<headerFooter><oddHeader>&amp;CTitle</oddHeader><oddFooter>Page &amp;P</oddFooter></headerFooter>"
        "</worksheet>";
    return LinkedBookParts(sheet, "other.xlsx", "Data");
}

class XlsbKeeps : public OoxmlReadTest {
  protected:
    static const Workbook* Current() { return OpenWorkbooks.data[CurrentBook]; }
    static const SheetGrid* FirstGrid() { return SheetGridOf(Current()->sheets.data[0]); }
    static double NumberAt(i32 row, i32 col) {
        const Cell* c = FindCell(FirstGrid(), row, col);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -1e300;
    }
    // Saves the current workbook as .xlsb under name and opens it as a new
    // current workbook.
    void SaveAndOpen(const char16_t* name) {
        ASSERT_EQ(WriteXlsxFile(CurrentBook, name, FileTypeXlsb), 1);
        NewBook(FileTypeXlsb);
        ASSERT_EQ(ReadXlsxFile(name), 1);
    }
};

TEST_F(XlsbKeeps, ArrayFormulasReferencesToOtherBooksAndThePageComeBack) {
    ASSERT_TRUE(WritePackageParts(u"\\rich.xlsx", RichPackage()));
    ASSERT_EQ(ReadXlsxFile(u"\\rich.xlsx"), 1);
    ASSERT_EQ(FirstGrid()->arrayFormulas.count, 1);
    ASSERT_EQ(FormulaOf(FindCell(FirstGrid(), 0, 2)), "[other.xlsx]Data!A1*2");
    // Saved twice: a file this program wrote opens and saves again the same.
    for (const char16_t* name : {u"\\first.xlsb", u"\\second.xlsb"}) {
        SCOPED_TRACE(Utf8(name));
        SaveAndOpen(name);
        const SheetGrid* g = FirstGrid();
        ASSERT_EQ(g->arrayFormulas.count, 1);
        const Area& a = g->arrayFormulas.data[0]->area;
        EXPECT_EQ((std::vector<i32>{a.firstRow, a.lastRow, a.firstColumn, a.lastColumn}),
                  (std::vector<i32>{0, 2, 1, 1}));
        EXPECT_EQ(FormulaOf(FindCell(g, 0, 2)), "[other.xlsx]Data!A1*2");
        const Workbook* b = Current();
        ASSERT_EQ(b->externBooks.count, 1);
        ASSERT_EQ(b->externBooks.data[0]->sheetNames.count, 1);
        EXPECT_EQ(Utf8(b->externBooks.data[0]->sheetNames.data[0]), "Data");
        const SheetPageSetup& p = b->sheets.data[0]->pageSetup;
        EXPECT_EQ(p.paper, 9u);
        EXPECT_EQ(p.scale, 80u);
        EXPECT_EQ(p.landscape, 1u);
        EXPECT_EQ(p.firstPageNumber, 3u);
        EXPECT_EQ(p.useFirstPageNumber, 1u);
        EXPECT_EQ(p.pageOrder, 1u);
        EXPECT_EQ(p.cellErrors, 2u);
        EXPECT_EQ(Utf8(p.header), "&CTitle");
        EXPECT_EQ(Utf8(p.footer), "Page &P");
        RecalcAll(0);
        EXPECT_EQ(NumberAt(0, 1), 10);
        EXPECT_EQ(NumberAt(1, 1), 20);
        EXPECT_EQ(NumberAt(2, 1), 30);
    }
}

} // namespace
