// content.xml is streamed through a window, twice: once for the table
// names, once for everything.  Wherever the window's edge falls, the open
// gives what a read of the whole text gives; a damaged member gives nothing
// of its content, as a member that fails its check always did.
#include "ods_fixture.h"

#include "formats/ods/odsread.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "foundation/memory.h"

namespace {

class OdsStreamTest : public OdsTest {
  protected:
    void TearDown() override {
        OdsContentWindow = 1 << 20;
        OdsTest::TearDown();
    }
    // The sheets of the current workbook with every cell's value and
    // formula, as one text.
    std::string Summary() {
        std::string out;
        for (i32 s = 0; s < book->sheets.count; ++s) {
            out += "[" + Name(s) + "]";
            const SheetGrid* g = Grid(s);
            for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
                const Cell* c = g->cells.data[i];
                out += " " + std::to_string(c->row) + "," + std::to_string(c->column) + "=" +
                       Value(s, c->row, c->column) + Formula(s, c->row, c->column);
            }
        }
        return out;
    }
    // A package of content.xml alone, deflated.
    void WritePackage(const char16_t* path, const std::string& content) {
        ZipWriter w{};
        InitZipWriter(&w);
        ASSERT_TRUE(ZipCreateArchive(&w, path));
        ZipBeginPart(&w, u"content.xml", 8);
        PartWriteBytes(&w, content.data(), i32(content.size()));
        ZipEndPart(&w);
        ZipFinishArchive(&w);
        ByteBufClear(&w.part, 1);
    }
    std::string ReadWithWindow(const std::string& content, i32 window) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        OdsContentWindow = window;
        EXPECT_EQ(ReadParts(content), 1);
        return Summary();
    }
};

TEST_F(OdsStreamTest, EveryWindowEdgeReadsAsTheWholeText) {
    // Table tags the name pass must tell from look-alikes: in a comment, in
    // a processing instruction, in CDATA, behind a long prefix, with a '>'
    // in the name; a formula that names a later table; text with entities
    // and characters beyond ASCII.
    const std::string content =
        "<?xml version=\"1.0\"?><office:document-content><!-- <table:table table:name=\"InComment\"> -->"
        "<office:body><office:spreadsheet><?pi <table:table table:name=\"InPi\"> ?>"
        "<table:table table:name=\"First\"><table:table-row><table:table-cell table:formula=\"of:=[$Third.A1]*2\" "
        "office:value-type=\"float\" office:value=\"14\"/><table:table-cell office:value-type=\"string\">"
        "<text:p>a&amp;b \xC3\xA9\xF0\x9F\x98\x80<![CDATA[<table:table table:name=\"InCdata\">]]></text:p>"
        "</table:table-cell></table:table-row></table:table>"
        "<averyveryverylongprefixname:table table:name=\"Long&gt;Name\"><table:table-row>"
        "<table:table-cell office:value-type=\"float\" office:value=\"2.5\"><text:p>2.5</text:p>"
        "</table:table-cell></table:table-row></averyveryverylongprefixname:table>"
        "<table:table table:name=\"Third\"><table:table-row><table:table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"7\"/></table:table-row></table:table>"
        "</office:spreadsheet></office:body></office:document-content>";
    const std::string whole = ReadWithWindow(content, 1 << 20);
    EXPECT_EQ(whole, "[First] 0,0=n:14Third!A1*2 0,1=s:a&b \xC3\xA9\xF0\x9F\x98\x80<table:table "
                     "table:name=\"InCdata\">[Long>Name] 0,0=n:2.5[Third] 0,2=n:7");
    for (i32 window = 1; window <= i32(content.size()) + 1; ++window)
        ASSERT_EQ(ReadWithWindow(content, window), whole) << "window " << window;
}

// A declaration ends the name pass where it ends the reader; the member is
// still read to its end for its check.
TEST_F(OdsStreamTest, DeclarationEndsTheNamePassAtEveryWindow) {
    const std::string content = Content("<table:table-row><table:table-cell office:value-type=\"float\" "
                                        "office:value=\"1\"/></table:table-row>",
                                        "", "A") +
                                "<!DOCTYPE x><table:table table:name=\"B\"/>";
    const std::string whole = ReadWithWindow(content, 1 << 20);
    EXPECT_EQ(whole, "[A] 0,0=n:1");
    for (i32 window : {1, 7, 16, 33, 100}) EXPECT_EQ(ReadWithWindow(content, window), whole) << "window " << window;
}

// A member whose bytes do not match its CRC-32 gives none of its content,
// even though most of it streams before the check can be made.
TEST_F(OdsStreamTest, DamagedContentGivesNoneOfIt) {
    const std::string content = Content("<table:table-row><table:table-cell office:value-type=\"float\" "
                                        "office:value=\"1\"/></table:table-row>",
                                        "", "Named");
    for (u32 method : {0u, 8u}) {
        ZipWriter w{};
        InitZipWriter(&w);
        ASSERT_TRUE(ZipCreateArchive(&w, u"\\bad.ods"));
        ZipBeginPart(&w, u"content.xml", method);
        PartWriteBytes(&w, content.data(), i32(content.size()));
        ZipEndPart(&w);
        ZipFinishArchive(&w);
        ByteBufClear(&w.part, 1);
        std::string bytes;
        {
            std::ifstream in(HostPath("bad.ods"), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The last byte of the member's data: the text's last '>' when
        // stored, the deflate stream's end when deflated.
        const size_t at = bytes.find("PK\x01\x02") - 1;
        bytes[at] = char(bytes[at] ^ (method == 0 ? 0x01 : 0x55));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        for (i32 window : {1 << 20, 5}) {
            OdsContentWindow = window;
            ASSERT_EQ(ReadOdsFile(WriteFile("bad.ods", bytes).c_str()), 1);
            EXPECT_EQ(Summary(), "[Sheet1]") << method << " " << window;
            WorkbookArrayFree(&OpenWorkbooks, 1);
            book = NewBook();
        }
    }
}

// Any allocation of the open may fail, the stream's window, pieces and
// read-ahead among them: no crash, no leak, and without the read-ahead's
// pieces the stream is read directly, to the same cells.
TEST_F(OdsStreamTest, EveryAllocationOfTheOpenMayFail) {
    const std::string content = Content("<table:table-row><table:table-cell office:value-type=\"string\">"
                                        "<text:p>t</text:p></table:table-cell><table:table-cell "
                                        "office:value-type=\"float\" office:value=\"2\"/></table:table-row>");
    WritePackage(u"\\oom.ods", content);
    const std::string whole = ReadWithWindow(content, 64);
    EXPECT_EQ(whole, "[S] 0,0=s:t 0,1=n:2");
    i32 same = 0;
    for (i32 k = 1; k < 200; ++k) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        SetAllocFailureCountdown(k);
        ReadOdsFile(u"\\oom.ods");
        SetAllocFailureCountdown(0);
        same += Summary() == whole;
    }
    EXPECT_GT(same, 0);
}

} // namespace
