// A table's rows are scanned from the bytes of content.xml, on this thread
// or ahead on a thread of their own, and stored in batches.  Whatever the
// form of the rows and wherever the stream's window and the batches end,
// the open must store what the XML reader's walk alone stores: every case
// is read with the reader alone, scanned here and scanned ahead, and the
// workbooks are compared cell by cell.
#include "ods_fixture.h"

#include <filesystem>
#include <vector>

#include "formats/ods/odsread.h"
#include "formats/registry.h"
#include "foundation/memory.h"
#include "model/cell.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/validation.h"

namespace {

// Each byte gives its high four bits first and then its low four, so 0x3f comes out as "3f" and a
// text has exactly two digits for every byte; n of zero gives an empty string.
std::string Hex(const u8* p, i32 n) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (i32 i = 0; i < n; ++i) s += digits[p[i] >> 4], s += digits[p[i] & 15];
    return s;
}

// The ways a read may take its rows: the reader alone, scanned (a table's
// first batch here, a long table ahead), scanned ahead from the first row
// in batches of two cells, scanned in pieces of about 64 bytes on several
// threads from the first row.
struct Way {
    // Shown only in failure messages; nothing is chosen by it.
    const char* label;
    // Goes into OdsScanRows as it is. Zero is the reader alone, and the tests use a nonzero value
    // to tell the ways whose scanned rows are counted.
    i32 scan;
    // Goes into OdsScanBatchCells. A batch of two cells is smaller than most hand-made rows, so
    // batches end often even in a short table.
    i32 batchCells;
};
// The order matters. Entry 0 must stay the reader alone, because the tests take its result as the
// one to match, and entries 2 and 3 are picked by index for the piece sizes and the allocation
// failures.
constexpr Way kWays[] = {{"reader", 0, 1 << 12}, {"scanned", 1, 1 << 12}, {"ahead", 2, 2}, {"pieces", 3, 2}};

// Opens the same content under different global settings and turns each resulting book into one
// text, so that comparing two reads is comparing two strings. The read helpers replace the book,
// call SetWay and then open, in that order; SetWay leaves OdsReadInOnePass and
// OdsRepeatedCellBudget alone, so a test may set those once and have them hold over many reads.
// All the settings are globals and are put back after each test.
class OdsRowScanTest : public OdsTest {
  protected:
    // The settings outlive the fixture object, so a budget of 1000 or a window of 7 bytes left by
    // one test would change how the next one reads.
    void TearDown() override {
        Reset();
        OdsTest::TearDown();
    }
    // Lists every global that SetWay or a test body writes. A test that changes another setting
    // has to add it here, or the change leaks into the tests that run after it.
    static void Reset() {
        OdsScanRows = 1;
        OdsScanBatchCells = 1 << 12;
        OdsScanPieceBytes = 1 << 17;
        OdsContentWindow = 1 << 20;
        OdsContentReadAhead = 1;
        OdsReadInOnePass = 1;
        OdsRepeatedCellBudget = OdsMaxRepeatedCells;
    }
    // Everything the table reader stores, as one text.
    std::string Describe() {
        // The book's counters come first on a line of their own. The damaged content test relies
        // on that: it cuts the text after the first line break to look at the sheets alone.
        std::string out = "notkept " + std::to_string(book->contentNotKept) + " past " +
                          std::to_string(book->cellsPastGrid) + " repeats " +
                          std::to_string(book->cellsPastRepeatLimit) + " formats " +
                          std::to_string(book->cellFormats.count) + "\n";
        for (i32 s = 0; s < book->sheets.count; ++s) {
            out += "[" + Name(s) + "]";
            // A sheet without a grid gives only its bracketed name, with no line break, so a read
            // that makes the grid and one that does not still differ in the text.
            const SheetGrid* g = Grid(s);
            if (g == nullptr) continue;
            out += " hidden " + std::to_string(book->sheets.data[s]->hidden) + "\n";
            // Row records are written in stored order and without sorting, so two reads that keep
            // the same rows in a different order count as different. The same goes for the lists
            // below.
            for (i32 i = 0; i < g->rows.count; ++i) {
                const RowInfo* r = g->rows.data[i];
                out += " row " + std::to_string(r->row) + " " + std::to_string(r->props.height) + " " +
                       std::to_string(r->props.customHeight) + std::to_string(r->props.hidden) + "\n";
            }
            for (i32 i = 0; i < g->mergedAreas.count; ++i) {
                const Area* a = g->mergedAreas.data[i];
                out += " merged " + std::to_string(a->firstRow) + "," + std::to_string(a->firstColumn) + ":" +
                       std::to_string(a->lastRow) + "," + std::to_string(a->lastColumn) + "\n";
            }
            for (i32 i = 0; i < g->arrayFormulas.count; ++i) {
                const Area& a = g->arrayFormulas.data[i]->area;
                out += " array " + std::to_string(a.firstRow) + "," + std::to_string(a.firstColumn) + ":" +
                       std::to_string(a.lastRow) + "," + std::to_string(a.lastColumn) + "\n";
            }
            for (i32 i = 0; i < g->hyperlinks.count; ++i) {
                const Hyperlink* h = g->hyperlinks.data[i];
                out += " link " + std::to_string(h->area.firstRow) + "," + std::to_string(h->area.firstColumn) + " " +
                       Utf8(h->target) + " " + Utf8(h->text) + "\n";
            }
            // For validations and conditional formats only the number of areas is written, with
            // the rule's type for the former; a difference in the bounds of an area would not show
            // here.
            for (i32 i = 0; i < g->validations.count; ++i) {
                const DataValidation* v = g->validations.data[i];
                out += " valid " + std::to_string(v->rule.type) + " areas " + std::to_string(v->areas.count) + "\n";
            }
            for (i32 i = 0; i < g->condFormats.count; ++i)
                out += " cond areas " + std::to_string(g->condFormats.data[i]->areas.count) + "\n";
            // The note's row and column are written for every object, whatever its type, so a
            // comment attached to the wrong cell shows up as well as a lost one.
            for (i32 i = 0; i < g->drawingObjects.count; ++i) {
                const DrawingObject* o = g->drawingObjects.data[i];
                out += " object " + std::to_string(o->objectType) + " " + std::to_string(o->noteRow) + "," +
                       std::to_string(o->noteColumn) + " " + Utf8(o->text) + "\n";
            }
            for (i32 i = 0; i < g->cells.count; ++i) {
                const Cell* c = g->cells.data[i];
                char head[96];
                // Five 32-bit numbers at their longest and the letters between them take 61
                // characters, which fits the 96 with the terminator. Widen the buffer if a field
                // is added.
                snprintf(head, sizeof head, " %d,%d f%u s%u t%u ", c->row, c->column, c->format, c->calcState,
                         c->value.tag);
                out += head;
                // The tag is already in the head, so a value of a type not listed here is still
                // told apart by its number, though not by its content.
                switch (c->value.tag) {
                    case ValNumber: {
                        char n[40];
                        // Hexadecimal floating point is exact: two doubles that differ in the last
                        // bit give different texts, and minus zero keeps its sign. A decimal form
                        // with few digits would hide a scan that rounds a number differently from
                        // the reader.
                        snprintf(n, sizeof n, "%a", c->value.number);
                        out += n;
                        break;
                    }
                    case ValString: out += Utf8(c->value.text); break;
                    case ValBoolean: out += std::to_string(c->value.boolean); break;
                    case ValError: out += std::to_string(c->value.error); break;
                    default: break;
                }
                // Formulas are compared as their token bytes, not as text. The length test is on
                // tokenBytes, while the whole byte array is written out.
                const TokenArray* t = CellTokens(c);
                if (t->tokenBytes != 0) out += " =" + Hex(t->bytes.data, t->bytes.count);
                out += "\n";
            }
        }
        return out;
    }
    // The piece size is 64 for every way, so a test wanting another size must set it after this
    // call. Reading ahead goes on only with the full window of 1 << 20 bytes; every smaller window
    // is read without it.
    void SetWay(const Way& w, i32 window) {
        OdsScanRows = w.scan;
        OdsScanBatchCells = w.batchCells;
        OdsScanPieceBytes = 64;
        OdsContentWindow = window;
        OdsContentReadAhead = window == 1 << 20;
    }
    // Reads content through ReadParts into a new book, with kStyles beside it so that the named
    // cell styles can be found. A failed open is reported, and the description is still returned,
    // so the caller's comparison shows what was stored.
    std::string ReadContentAs(const std::string& content, const Way& w, i32 window) {
        // Starting from a new book keeps format numbers and counters from carrying over; the
        // description holds both, so leftovers of the last read would look like a difference
        // between the ways.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        SetWay(w, window);
        EXPECT_EQ(ReadParts(content, kStyles), 1) << w.label << " " << window;
        return Describe();
    }
    // The result of the open is not checked, because the damaged file is read through here too and
    // the caller judges by the description.
    std::string ReadFileAs(const std::u16string& path, const Way& w) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        SetWay(w, 1 << 20);
        ReadOdsFile(path.c_str());
        return Describe();
    }
    // The content read every way at each window: each the reader's; the
    // rows the scanned reads took.
    i64 ExpectSameEveryWay(const std::string& content, const std::string& label,
                           std::initializer_list<i32> windows = {1 << 20, 1, 7, 64}) {
        // The one reading all others are held to: the reader alone with the full window, made
        // before any scanning.
        const std::string read = ReadContentAs(content, kWays[0], 1 << 20);
        i64 scanned = 0;
        // With the four default windows and four ways this makes 16 reads besides the first. The
        // reader alone is among them, so a fault of the small windows themselves shows under the
        // label "reader" and is not taken for one of the scan. A window of 1 or 7 bytes is shorter
        // than any row tag.
        for (i32 window : windows)
            for (const Way& w : kWays) {
                // OdsRowsScanned runs on from read to read, so the rows of one read are the
                // difference around it.
                const i64 before = OdsRowsScanned;
                EXPECT_EQ(ReadContentAs(content, w, window), read) << label << ": " << w.label << " " << window;
                // Rows are summed over the scanning ways only. Callers require the sum to be above
                // zero, since equal results alone would also come from a scan that took no row and
                // left everything to the reader.
                if (w.scan != 0) scanned += OdsRowsScanned - before;
            }
        return scanned;
    }
    // The cases name "money" and "boxed" in table:style-name and in a column's default style. One
    // carries a number format and the other a border, so a cell given the wrong one of them
    // differs in its format number.
    static inline const std::string kStyles =
        "<office:document-styles><office:styles><number:number-style style:name=\"N2\"><number:number "
        "number:decimal-places=\"2\"/></number:number-style><style:style style:name=\"money\" "
        "style:family=\"table-cell\" style:data-style-name=\"N2\"/><style:style style:name=\"boxed\" "
        "style:family=\"table-cell\"><style:table-cell-properties fo:border=\"0.06pt solid #000000\"/>"
        "</style:style></office:styles></office:document-styles>";
};

// The value is pasted unescaped both into the attribute and into the paragraph, so "&#49;2"
// reaches the parser as a character reference and stands for 12. Extra attributes must begin with
// a space, as they follow the tag name directly.
std::string Float(const std::string& v, const std::string& extra = "") {
    return "<table:table-cell" + extra + " office:value-type=\"float\" office:value=\"" + v + "\"><text:p>" + v +
           "</text:p></table:table-cell>";
}
// Takes markup, not bare text: the caller writes the text:p elements, which lets a case have
// several, none, or nested ones.
std::string Text(const std::string& paragraphs, const std::string& extra = "") {
    return "<table:table-cell" + extra + " office:value-type=\"string\">" + paragraphs + "</table:table-cell>";
}
// As with the cells, attrs must begin with its own space, as in "
// table:number-rows-repeated=\"2\"".
std::string Row(const std::string& cells, const std::string& attrs = "") {
    return "<table:table-row" + attrs + ">" + cells + "</table:table-row>";
}
// The row style "tall" is in every document, so any case may name it; tables and automatic are
// pasted in as markup.
std::string Document(const std::string& tables, const std::string& automatic = "") {
    return "<?xml version=\"1.0\"?>\n<office:document-content><office:automatic-styles>"
           "<style:style style:name=\"tall\" style:family=\"table-row\"><style:table-row-properties "
           "style:row-height=\"1in\"/></style:style>" +
           automatic + "</office:automatic-styles><office:body><office:spreadsheet>" + tables +
           "</office:spreadsheet></office:body></office:document-content>";
}
// The name goes into an attribute without escaping, so it must hold no quote, ampersand or angle
// bracket.
std::string Table(const std::string& name, const std::string& body) {
    return "<table:table table:name=\"" + name + "\">" + body + "</table:table>";
}

TEST_F(OdsRowScanTest, CorpusFilesReadTheSameEveryWay) {
    i32 files = 0;
    i64 scanned = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GM_SOURCE_DIR) + "/tests/data/ods")) {
        // Other files in the directory are passed over, so only workbooks count towards the number
        // required below.
        if (entry.path().extension() != ".ods") continue;
        const std::string name = entry.path().filename().string();
        const std::u16string path = Corpus(name);
        const std::string read = ReadFileAs(path, kWays[0]);
        // The reader is run a second time here and compared with its own first result, which would
        // reveal a description that changes from one read to the next.
        for (const Way& w : kWays) {
            const i64 before = OdsRowsScanned;
            EXPECT_EQ(ReadFileAs(path, w), read) << name << ": " << w.label;
            if (w.scan != 0) scanned += OdsRowsScanned - before;
        }
        ++files;
    }
    // Guards against a missing or nearly empty corpus, with which the loop would compare next to
    // nothing and still pass.
    EXPECT_GE(files, 4);
    EXPECT_GT(scanned, 0);
}

// The forms a row may take, each read every way.  Plain rows are scanned;
// what the scan does not take (comments, objects, unusual tags) goes to
// the reader and the scan takes up again after it.
TEST_F(OdsRowScanTest, HandMadeFormsReadTheSameEveryWay) {
    // Four cells of mixed kinds: a number, a styled number, a text and a negative number. Placed
    // before and after the unusual markup, it shows whether the scan goes on correctly once the
    // reader has handled its part.
    const std::string plain =
        Row(Float("1") + Float("2.5", " table:style-name=\"money\"") + Text("<text:p>a</text:p>") + Float("-3.75"));
    // Made only to be cut. The search finds the opening tag of the third row, since closing tags
    // start with "</". Cutting 30 bytes before it removes the 18 of the second row's end tag and
    // 12 more, leaving "</table" of the last cell's end tag; cutting 5 bytes after it leaves two
    // whole rows and "<tabl".
    const std::string whole = Document(Table("S", plain + plain + plain));
    // In the spans case the first row fills nine columns: 0 to 2 hold 1, 3 and 4 are empty, 5
    // holds 2 and spans over the covered 6, and 7 and 8 are only styled. It repeats three times
    // while its span is two rows high, so merges and row repeats meet. In the edges case the first
    // row asks for 16380 + 1 + 2147483647 columns, which is 2147500028 and more than a signed
    // 32-bit number holds, so repeat counts must be bounded before they are added.
    const struct {
        const char* label;
        // A string with its own length, not a character pointer, because one case has a zero byte
        // in the middle of its text and would end there otherwise.
        std::string content;
    } kCases[] = {
        {"plain rows", Document(Table("S", plain + plain + Row(Float("4"))))},
        {"values of each type",
         Document(Table(
             "S", Row("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
                      "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-05-01T12:00:00\"/>"
                      "<table:table-cell office:value-type=\"time\" office:time-value=\"PT1H30M\"/>"
                      "<table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/>"
                      "<table:table-cell office:value-type=\"currency\" office:currency=\"EUR\" office:value=\"3\"/>"
                      "<table:table-cell office:value-type=\"string\" office:string-value=\"own\"><text:p>p</text:p>"
                      "</table:table-cell><table:table-cell office:value-type=\"bogus\" office:value=\"1\"/>"
                      "<table:table-cell office:value=\"9\"/>")))},
        {"number texts",
         Document(Table("S", Row(Float("1e3") + Float("+5") + Float("-0") + Float("1,000") + Float(".5") + Float("5.") +
                                 Float("1234567890123456") + Float("0.000000000000001") + Float("x") + Float("") +
                                 Float("&#49;2") + Float(" 7"))))},
        {"value types spelled otherwise",
         Document(
             Table("S", Row("<table:table-cell office:value-type=\"&#102;loat\" office:value=\"2\"/>"
                            "<table:table-cell office:value-type=\"Float\" office:value=\"2\"/>"
                            "<table:table-cell office:value-type='string'><text:p>q</text:p></table:table-cell>")))},
        {"texts of paragraphs",
         Document(Table("S", Row(Text("<text:p>a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/>d<text:s/>"
                                      "<text:span text:style-name=\"x\">e</text:span></text:p><text:p/>"
                                      "<text:p>second &amp; &lt;third&gt; \xC3\xA9\xF0\x9F\x98\x80</text:p>") +
                                 Text("<text:p><text:s text:c=\"5000\"/>|</text:p>") +
                                 Text("<text:p><text:p>inner</text:p>outer</text:p>") +
                                 Text("   <text:h>heading</text:h><text:p>after</text:p>  "))))},
        {"links", Document(Table("S", Row(Text("<text:p><text:a xlink:href=\"http://x.test/a?b=1&amp;c=2#Sheet1.A1\">"
                                               "link</text:a><text:a xlink:href=\"second\">2</text:a></text:p>") +
                                          Float("3", "") +
                                          "<table:table-cell office:value-type=\"float\" office:value=\"1\"><text:p>"
                                          "<text:a xlink:href=\"#S.B2\">1</text:a></text:p></table:table-cell>")))},
        {"repeats, spans and covered cells",
         Document(Table(
             "S", "<table:table-column table:number-columns-repeated=\"3\" table:default-cell-style-name=\"boxed\"/>" +
                      Row(Float("1", " table:number-columns-repeated=\"3\"") +
                              "<table:table-cell table:number-columns-repeated=\"2\"/>" +
                              Float("2", " table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\"") +
                              "<table:covered-table-cell><text:p>hidden</text:p></table:covered-table-cell>"
                              "<table:table-cell table:style-name=\"boxed\" table:number-columns-repeated=\"2\"/>",
                          " table:number-rows-repeated=\"3\" table:style-name=\"tall\"") +
                      Row("<table:covered-table-cell table:number-columns-repeated=\"7\"/>"
                          "<table:covered-table-cell table:style-name=\"money\"/>") +
                      Row("<table:table-cell/>", " table:visibility=\"collapse\"") + Row(Float("9"))))},
        {"edges of the sheet",
         Document(Table("S", Row(Float("1", " table:number-columns-repeated=\"16380\"") + Float("2") +
                                     Float("3", " table:number-columns-repeated=\"2147483647\""),
                                 " table:number-rows-repeated=\"2\"") +
                                 Row(Float("4"), " table:number-rows-repeated=\"1048570\"") + Row(Float("5")) +
                                 Row(Float("6"), " table:number-rows-repeated=\"2147483647\"") + Row(Float("7"))))},
        {"formulas", Document(Table("S", Row("<table:table-cell table:formula=\"of:=[.B1]*2\" "
                                             "office:value-type=\"float\" office:value=\"4\"/>" +
                                             Float("2") +
                                             "<table:table-cell table:formula=\"of:=SUM([.A1:.B1])\" "
                                             "table:number-matrix-columns-spanned=\"2\" "
                                             "table:number-matrix-rows-spanned=\"1\" office:value-type=\"float\" "
                                             "office:value=\"6\"/><table:table-cell/>"
                                             "<table:table-cell table:formula=\"of:=FOO(\" office:value-type=\"float\" "
                                             "office:value=\"1\"/><table:table-cell table:formula=\"of:=1+\"/>") +
                                         Row(Float("3") + Text("<text:p>after</text:p>") +
                                             Float("4", " table:style-name=\"money\""))))},
        {"attributes named twice",
         Document(Table("S", Row("<table:table-cell office:value-type=\"string\" office:value-type=\"float\" "
                                 "office:value=\"1\" office:value=\"2\" table:style-name=\"boxed\" "
                                 "table:style-name=\"money\"/>",
                                 " table:style-name=\"tall\" table:style-name=\"none\" table:visibility=\"visible\" "
                                 "table:visibility=\"collapse\"")))},
        {"other prefixes and spacing",
         Document("<t:table t:name=\"S\"><t:table-row\n\tt:style-name='tall' >\n  <t:table-cell o:value-type=\"float\""
                  "\n o:value=\"1\" />\n<t:table-cell o:value-type=\"string\"><x:p>x</x:p></t:table-cell>"
                  "<averyveryverylongprefixnamethatrunsonandonpastanyname:table-cell o:value-type=\"float\" "
                  "o:value=\"3\"/></t:table-row>\n" +
                  Row(Float("2")) + "</t:table>")},
        {"row groups and header rows",
         Document(Table("S", "<table:table-header-rows>" + plain + "</table:table-header-rows><table:table-row-group>" +
                                 plain + "<table:table-row-group/>" + plain + "</table:table-row-group>" + plain))},
        {"elements walked through",
         Document(Table("S", Row("<foo:bar>" + Float("1") + "</foo:bar>" + Float("2")) +
                                 Row(Float("3") + "<table:table-row/>" + Float("4")) +
                                 Row("<table:table-cell office:value-type=\"float\" office:value=\"5\"><text:p>5"
                                     "</text:p><table:table-cell/><text:p>lost</text:p></table:table-cell>" +
                                     Float("6")) +
                                 plain))},
        {"comment and objects in cells",
         Document(Table("S", plain +
                                 Row("<table:table-cell office:value-type=\"float\" office:value=\"1\">"
                                     "<office:annotation><dc:creator>me</dc:creator><text:p>note</text:p>"
                                     "</office:annotation><text:p>1</text:p></table:table-cell>") +
                                 plain +
                                 Row("<table:covered-table-cell><office:annotation><text:p>n</text:p>"
                                     "</office:annotation></table:covered-table-cell>") +
                                 Row("<table:table-cell><draw:frame svg:width=\"1cm\" svg:height=\"1cm\">"
                                     "<draw:text-box><text:p>box</text:p></draw:text-box></draw:frame>"
                                     "</table:table-cell>") +
                                 plain))},
        {"markup the scan leaves to the reader",
         Document(Table("S", plain + "<!-- between -->" + plain + "<?pi x?>" + plain +
                                 Row(Text("<text:p>a<![CDATA[<b>]]>c</text:p>")) +
                                 Row(Text("<text:p>a<!-- c -->b</text:p>")) + "<table:table-row ></table:table-row >" +
                                 Row(Float("1") + "</table:table-cell >") + plain))},
        {"a zero unit in a text",
         Document(Table("S", Row(Text(std::string("<text:p>ab") + '\0' + "cd</text:p>")) +
                                 Row("<table:table-cell office:value-type=\"string\" office:string-value=\"x" +
                                     std::string(1, '\0') + "y\"/>") +
                                 plain))},
        {"text and tags between rows",
         Document(Table("S", "\n  text " + plain + "\n" + "<table:table-column table:number-columns-repeated=\"2\"/>" +
                                 plain + "<table:named-expressions/>" + plain +
                                 "<table:shapes><draw:rect svg:width=\"1cm\" svg:height=\"1cm\"/></table:shapes>" +
                                 plain))},
        {"several tables", Document(Table("First", plain + plain) + Table("Second", Row(Float("8")) + plain) +
                                    "<table:table table:name=\"Empty\"/>" + Table("Last", plain))},
        {"a later sheet named", Document(Table("First", plain +
                                                            Row("<table:table-cell table:formula=\"of:=[$Later.A1]\" "
                                                                "office:value-type=\"float\" office:value=\"1\"/>") +
                                                            plain) +
                                         Table("Later", plain))},
        {"cut short", whole.substr(0, whole.rfind("<table:table-row") - 30)},
        {"cut inside a tag", whole.substr(0, whole.rfind("<table:table-row") + 5)},
        {"empty rows only", Document(Table("S", "<table:table-row/><table:table-row></table:table-row>" +
                                                    Row("<table:table-cell/>", " table:number-rows-repeated=\"9\"")))},
    };
    for (const auto& c : kCases) {
        const i64 scanned = ExpectSameEveryWay(c.content, c.label);
        // Each case has to hold at least one row the scan takes, summed over all windows and ways.
        // A new case made only of markup left to the reader fails here, so put plain rows around
        // it.
        EXPECT_GT(scanned, 0) << c.label;
    }
}

// A table long enough to go on ahead on a thread from the reads that scan
// here, in batches of every size: the same cells, the bound on repeated
// cells reached inside a batch, and a later sheet's name met in the middle
// of the table ends the one pass there.
TEST_F(OdsRowScanTest, LongTablesReadTheSameInBatchesOfEverySize) {
    // Each row has three cell elements standing for five cells. Of the 700 rows the 14 whose
    // number divides by 50 are repeated twice, so with the formula row the table covers 715 sheet
    // rows.
    std::string rows;
    for (i32 r = 0; r < 700; ++r) {
        rows += Row(Float(std::to_string(r * 1.25)) + Text("<text:p>row " + std::to_string(r) + "</text:p>") +
                        Float("7", " table:number-columns-repeated=\"3\""),
                    r % 50 == 0 ? " table:number-rows-repeated=\"2\"" : "");
        // The formula row comes after 401 row elements, nine of them doubled, so it lands on the
        // sheet's row 411. It names a sheet whose table has not been reached yet, and that is what
        // forces the second pass checked below.
        if (r == 400)
            rows += Row("<table:table-cell table:formula=\"of:=[$Later.A1]+[.A1]\" office:value-type=\"float\" "
                        "office:value=\"1\"/>");
    }
    const std::string content = Document(Table("Long", rows) + Table("Later", Row(Float("1"))));
    const std::string read = ReadContentAs(content, kWays[0], 1 << 20);
    // The sizes lie on both sides of a single row and go up to 16384 cells, more than the whole
    // table's, so batches are tried both very small and larger than the table.
    for (i32 cells : {1, 2, 3, 5, 64, 1000, 1 << 14})
        for (i32 scan : {1, 2}) {
            const Way w{"batches", scan, cells};
            EXPECT_EQ(ReadContentAs(content, w, 1 << 20), read) << scan << " " << cells;
            // Checked before the next read, which sets the number anew. Two passes show that the
            // early end of the single pass was really met and not skipped by the scan.
            EXPECT_EQ(OdsLastContentPasses, 2) << scan << " " << cells;
            // The window of 100 bytes also turns reading ahead off, through SetWay, and is shorter
            // than one row's markup.
            EXPECT_EQ(ReadContentAs(content, w, 100), read) << scan << " " << cells;
        }
    // In pieces of every size, the window's too; pieces stored whole.
    for (i32 bytes : {1, 64, 1000, 5000})
        for (i32 window : {1 << 20, 100}) {
            // Taken as a running count, like the scanned rows, so that only a rise during this
            // round satisfies the last check.
            const i64 before = OdsRowPiecesStored;
            ReadContentAs(content, kWays[0], 1 << 20);
            SetWay(kWays[3], window);
            // Must follow SetWay, which puts the size to 64. For the same reason the read is made
            // with ReadParts directly: ReadContentAs would call SetWay again and undo the size.
            OdsScanPieceBytes = bytes;
            ReadParts(content, kStyles);
            EXPECT_EQ(Describe(), read) << bytes << " " << window;
            EXPECT_EQ(OdsLastContentPasses, 2) << bytes << " " << window;
            // Equal cells do not prove that pieces were used; the rise of this count does.
            EXPECT_GT(OdsRowPiecesStored, before) << bytes << " " << window;
        }
    // Stays in force for all the reads below, as SetWay does not touch it, until Reset puts it
    // back. The repeated 7s alone make 700 times 3, or 2100 cells, so the bound is met well inside
    // the table.
    OdsRepeatedCellBudget = 1000;
    const std::string bounded = ReadContentAs(content, kWays[0], 1 << 20);
    // Shows that the budget changed the result. Without this the comparisons below could pass with
    // the bound never reached.
    EXPECT_NE(bounded, read);
    // What is dropped past the bound must not depend on where a batch or piece ends, so the
    // bounded reading is compared across very small, odd and very large batches and all three
    // scanning modes.
    for (i32 cells : {1, 7, 1 << 14})
        for (i32 scan : {1, 2, 3}) {
            EXPECT_EQ(ReadContentAs(content, Way{"bounded", scan, cells}, 1 << 20), bounded) << scan << " " << cells;
        }
}

// A member whose bytes fail their check gives none of its content, however
// many rows were scanned ahead and stored before the check could be made;
// the book is put back as it was.
TEST_F(OdsRowScanTest, DamagedContentGivesNoneOfItEveryWay) {
    std::string rows;
    for (i32 r = 0; r < 300; ++r) rows += Row(Float(std::to_string(r)) + Float("2"));
    // The table's name differs from the new book's "Sheet1", so a sheet that survives the failed
    // read is noticed by its name even if it has no cells.
    const std::string content = Document(Table("Named", rows));
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, u"\\bad.ods"));
    ZipBeginPart(&w, u"content.xml", 8);
    PartWriteBytes(&w, content.data(), i32(content.size()));
    ZipEndPart(&w);
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1);
    std::string bytes;
    {
        // The inner block closes the stream before the same file is written again with its changed
        // byte.
        std::ifstream in(HostPath("bad.ods"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // These four bytes begin an entry of the ZIP central directory, which follows the parts. The
    // byte before it is the last one belonging to the only part, so the damage lies behind all the
    // rows and they can be read before it is met.
    const size_t at = bytes.find("PK\x01\x02") - 1;
    // An exclusive or with a nonzero value changes the byte whatever it was: 0x00 becomes 0x55 and
    // 0x55 becomes 0x00.
    bytes[at] = char(bytes[at] ^ 0x55);
    const std::u16string path = WriteFile("bad.ods", bytes);
    for (const Way& way : kWays) {
        // SetWay leaves this setting as it is, so it holds through ReadFileAs, and each way is
        // tried with the single pass allowed and not allowed.
        for (i32 onePass : {1, 0}) {
            OdsReadInOnePass = onePass;
            const std::string read = ReadFileAs(path, way);
            // The line of counters is cut off and all the rest must be one visible, empty sheet; a
            // single row record, link or cell left behind would add a line.
            EXPECT_EQ(read.substr(read.find('\n') + 1), "[Sheet1] hidden 0\n") << way.label << " " << onePass;
            EXPECT_EQ(book->sheets.count, 1);
        }
    }
}

// Any allocation of an open whose rows are scanned ahead or in pieces may
// fail, the batches' and the pieces' among them: no crash, no leak, a failed open says so, and some
// reads still give every cell.
TEST_F(OdsRowScanTest, EveryAllocationOfAScanAheadMayFail) {
    // Twelve short rows keep the number of allocations small, so that the countdown can run past
    // the last of them within the loop, while batches of two cells and pieces of 64 bytes still
    // split the table many times.
    std::string rows;
    for (i32 r = 0; r < 12; ++r)
        rows += Row(Float(std::to_string(r)) + Text("<text:p>t" + std::to_string(r) + "</text:p>"));
    const std::string content = Document(Table("S", rows));
    for (const Way& way : {kWays[2], kWays[3]}) {
        // Has to come before the loop, which opens parts.ods by name without writing it, and gives
        // the description a complete open must match.
        const std::string whole = ReadContentAs(content, way, 1 << 20);
        i32 same = 0, failed = 0;
        // Each k lets the failure fall on a later allocation. Low values hit the open early; once
        // k is beyond the allocations an open makes, nothing fails and the result is whole.
        for (i32 k = 1; k < 400; ++k) {
            WorkbookArrayFree(&OpenWorkbooks, 1);
            book = NewBook();
            SetWay(way, 1 << 20);
            // Set only after the new book and the settings are in place, so the failure falls
            // within the open and not in the preparation.
            SetAllocFailureCountdown(k);
            i32 messageId = 0;
            const i32 opened = ReadOdsFile(u"\\parts.ods", &messageId);
            // Zero turns the countdown off before Describe runs, so a failure not yet used up
            // cannot strike outside the open.
            SetAllocFailureCountdown(0);
            // Only an open that returns zero and also gives the out-of-memory message is counted;
            // another message does not count as a proper report.
            if (!opened && messageId == FormatMessageOutOfMemory) ++failed;
            // Describe is called only when the open succeeded. An open that succeeds with a
            // different description adds to neither count.
            same += opened && Describe() == whole;
        }
        // Both counts must be above zero for each way: one shows that the range of k goes far
        // enough for a full read, the other that failures really reached the open.
        EXPECT_GT(same, 0) << way.label;
        EXPECT_GT(failed, 0) << way.label;
    }
}

} // namespace
