// Links to other workbooks as packages name them: the link part's target
// is a URI, relative to the package's folder or absolute, and becomes the
// program's path of that book; the book's path goes back as a URI.
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

// One sheet whose A1 is twice A1 of Sheet1 in the linked book, cached 8;
// target is the link's Target as it stands in the relationships part.
PackageParts LinkPackage(const std::string& target) {
    return LinkedBookParts("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                           "<sheetData><row r=\"1\"><c r=\"A1\"><f>[1]Sheet1!A1*2</f><v>8</v></c></row></sheetData>"
                           "</worksheet>",
                           target, "Sheet1");
}

class ExternalLinkTest : public OoxmlReadTest {
  protected:
    void SetUp() override {
        OoxmlReadTest::SetUp();
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "/dir/in'").c_str()), 0);
    }
    // The first link's Target in a package of the root.
    std::string LinkTarget(const std::string& file) {
        const std::string rels = PartOf(file, "xl/externalLinks/_rels/externalLink1.xml.rels");
        const size_t at = rels.find("Target=\"");
        if (at == std::string::npos) return "<no target>";
        return rels.substr(at + 8, rels.find('"', at + 8) - at - 8);
    }
};

// Each Target as peers write it: the formula compiles with the book's path
// in the program's form (a relative one resolved against the package's
// folder), its cached value stays, nothing is reported lost, and a save in
// the same folder names the book by a URI again.
TEST_F(ExternalLinkTest, LinkTargetsBecomeBookPathsAndGoBackAsUris) {
    struct Case {
        const char* target;
        const char* formula;
        const char* saved;
    };
    const Case cases[] = {
        {"other.xlsx", "[other.xlsx]Sheet1!A1*2", "other.xlsx"},
        // Relative: from the package's folder "\dir\in\".
        {"sub/other.xlsx", "'\\dir\\in\\sub\\[other.xlsx]Sheet1'!A1*2", "sub/other.xlsx"},
        {"../other.xlsx", "'\\dir\\[other.xlsx]Sheet1'!A1*2", "../other.xlsx"},
        {"..\\other.xlsx", "'\\dir\\[other.xlsx]Sheet1'!A1*2", "../other.xlsx"},
        {"./sub/../other.xlsx", "'\\dir\\in\\[other.xlsx]Sheet1'!A1*2", "other.xlsx"},
        {"sub/my%20book%C3%A9.xlsx", "'\\dir\\in\\sub\\[my book\u00e9.xlsx]Sheet1'!A1*2", "sub/my%20book%C3%A9.xlsx"},
        {"../../../up.xlsx", "'..\\..\\..\\[up.xlsx]Sheet1'!A1*2", "../../../up.xlsx"},
        // Rooted: relative to the saved file's folder on the way back.
        {"/abs/path/other.xlsx", "'\\abs\\path\\[other.xlsx]Sheet1'!A1*2", "../../abs/path/other.xlsx"},
        {"/dir/in/sub/other.xlsx", "'\\dir\\in\\sub\\[other.xlsx]Sheet1'!A1*2", "sub/other.xlsx"},
        {"file:///abs/path/other.xlsx", "'\\abs\\path\\[other.xlsx]Sheet1'!A1*2", "../../abs/path/other.xlsx"},
        {"file://localhost/abs/other.xlsx", "'\\abs\\[other.xlsx]Sheet1'!A1*2", "../../abs/other.xlsx"},
        // Another root: a file URI.
        {"file:///C:/data/other.xlsx", "'C:\\data\\[other.xlsx]Sheet1'!A1*2", "file:///C:/data/other.xlsx"},
        {"C:\\data\\other.xlsx", "'C:\\data\\[other.xlsx]Sheet1'!A1*2", "file:///C:/data/other.xlsx"},
        {"file://server/share/other.xlsx", "'\\\\server\\share\\[other.xlsx]Sheet1'!A1*2",
         "file://server/share/other.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        ASSERT_TRUE(WritePackageParts(u"\\dir\\in\\link.xlsx", LinkPackage(c.target)));
        ASSERT_EQ(ReadXlsxFile(u"\\dir\\in\\link.xlsx"), 1);
        const Cell* cell = At(0, 0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(FormulaOf(cell), c.formula);
        EXPECT_EQ(cell->value.tag, ValNumber);
        EXPECT_EQ(cell->value.number, 8);
        EXPECT_EQ(book->contentNotKept & ContentNotKeptFormulas, 0u);
        ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\dir\\in\\back.xlsx", FileTypeXlsx), 1);
        EXPECT_EQ(LinkTarget("dir/in/back.xlsx"), c.saved);
    }
}

} // namespace
