// The page setup of a worksheet part as other programs write it: fit to
// pages switched on in the sheet's properties with the page counts left at
// their default, and a footer beside the header; both survive a save and
// reach openpyxl.
#include <fstream>
#include <string>

#include "formats/ooxml/write_package.h"
#include "ooxml_fixture.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"

namespace {

constexpr char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

struct PageSetupParts : OoxmlReadTest {
    // One sheet whose part holds the given sheet properties and page elements.
    i32 ReadSheet(const std::string& sheetPr, const std::string& page) {
        const std::u16string path = WriteFile("page.xlsx", "");
        PackageParts parts = WorkbookParts({"S1"});
        parts.insert(parts.end(), {
                                      {u"xl/worksheets/sheet1.xml",
                                       std::string("<worksheet ") + kNs + ">" + sheetPr +
                                           "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>" + page +
                                           "</worksheet>"},
                                  });
        if (!WritePackageParts(path.c_str(), parts)) return 0;
        return ReadXlsxFile(path.c_str());
    }
    const SheetPageSetup& Page() { return book->sheets.data[0]->pageSetup; }
};

TEST_F(PageSetupParts, FitToPageAndTheFooterAreRead) {
    struct Case {
        const char* sheetPr;
        const char* page;
        u32 fit, wide, tall;
    };
    const Case cases[] = {
        // fitToPage with the counts left out: one page by one page.
        {"<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>", "<pageSetup paperSize=\"9\"/>", 1, 1, 1},
        // fitToPage with counts: 0 means as many pages as it takes.
        {"<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>", "<pageSetup fitToWidth=\"1\" fitToHeight=\"0\"/>", 1, 1,
         0},
        {"<sheetPr><tabColor rgb=\"FFFF0000\"/><pageSetUpPr fitToPage=\"0\"/></sheetPr>", "<pageSetup scale=\"80\"/>",
         0, 0, 0},
        {"", "<pageSetup scale=\"80\"/>", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheetPr);
        ASSERT_EQ(ReadSheet(c.sheetPr, c.page), 1);
        EXPECT_EQ(Page().fitToPages, c.fit);
        if (c.fit) {
            EXPECT_EQ(Page().fitWidth, c.wide);
            EXPECT_EQ(Page().fitHeight, c.tall);
        }
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(FileTypeXlsx);
    }
    ASSERT_EQ(ReadSheet("", "<headerFooter><oddHeader>&amp;CTop</oddHeader><oddFooter>Page &amp;P of "
                            "&amp;N</oddFooter><evenFooter>even</evenFooter></headerFooter>"),
              1);
    EXPECT_EQ(Utf8(Page().header), "&CTop");
    EXPECT_EQ(Utf8(Page().footer), "Page &P of &N");
}

TEST_F(PageSetupParts, SavedFitAndFooterReachOpenpyxl) {
    ASSERT_EQ(ReadSheet("<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>",
                        "<pageSetup fitToWidth=\"2\" fitToHeight=\"3\"/><headerFooter><oddHeader>head</oddHeader>"
                        "<oddFooter>&amp;Cfoot</oddFooter></headerFooter>"),
              1);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\saved.xlsx", FileTypeXlsx), 1);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\saved.xlsx"), 1);
    EXPECT_EQ(Page().fitToPages, 1u);
    EXPECT_EQ(Page().fitWidth, 2u);
    EXPECT_EQ(Page().fitHeight, 3u);
    EXPECT_EQ(Utf8(Page().footer), "&Cfoot");
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    const char* script = "import openpyxl,sys\n"
                         "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                         "assert ws.sheet_properties.pageSetUpPr.fitToPage, ws.sheet_properties\n"
                         "assert ws.page_setup.fitToWidth==2 and ws.page_setup.fitToHeight==3, ws.page_setup\n"
                         "assert ws.oddFooter.center.text=='foot', ws.oddFooter\n";
    std::ofstream(folder + "/check.py") << script;
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 '" + folder + "/check.py' '" + folder + "/saved.xlsx'", &out), 0) << out;
}

} // namespace
