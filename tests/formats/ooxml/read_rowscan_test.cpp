// The rows of a worksheet part are scanned from its streamed bytes; whatever
// the form of the part, the cells, rows and formulas read must be those the
// XML reader makes of it alone.  Each case is read both ways and compared.
#include <filesystem>
#include <string>
#include <vector>

#include "formats/ooxml/xlsxread.h"
#include "foundation/memory.h"
#include "ooxml_fixture.h"

namespace {

constexpr char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

std::string Hex(const u8* p, i32 n) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (i32 i = 0; i < n; ++i) s += digits[p[i] >> 4], s += digits[p[i] & 15];
    return s;
}

// Everything the sheet reader stores, as text.
std::string Describe(const Workbook* b) {
    std::string out = "notkept " + std::to_string(b->contentNotKept) + "\n";
    for (i32 s = 0; s < b->sheets.count; ++s) {
        SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        if (g == nullptr) continue;
        out += "sheet " + std::to_string(s) + " rows " + std::to_string(g->rows.count) + "\n";
        for (i32 i = 0; i < g->rows.count; ++i) {
            const RowInfo* r = g->rows.data[i];
            out += " row " + std::to_string(r->row) + " " + std::to_string(r->props.height) + " " +
                   std::to_string(r->props.customHeight) + std::to_string(r->props.hidden) +
                   std::to_string(r->props.customFormat) + " " + std::to_string(r->props.format) + "\n";
        }
        for (i32 i = 0; i < g->arrayFormulas.count; ++i) {
            const Area& a = g->arrayFormulas.data[i]->area;
            out += " array " + std::to_string(a.firstRow) + "," + std::to_string(a.firstColumn) + ":" +
                   std::to_string(a.lastRow) + "," + std::to_string(a.lastColumn) + "\n";
        }
        for (i32 i = 0; i < g->cells.count; ++i) {
            Cell* c = g->cells.data[i];
            char head[96];
            snprintf(head, sizeof head, " %d,%d f%u s%u t%u ", c->row, c->column, c->format, c->calcState,
                     c->value.tag);
            out += head;
            switch (c->value.tag) {
                case ValNumber: {
                    char n[40];
                    snprintf(n, sizeof n, "%a", c->value.number);
                    out += n;
                    break;
                }
                case ValString: out += Utf16ToUtf8(c->value.text); break;
                case ValBoolean: out += std::to_string(c->value.boolean); break;
                case ValError: out += std::to_string(c->value.error); break;
                default: break;
            }
            const TokenArray* t = CellTokens(c);
            if (t->tokenBytes != 0) out += " =" + Hex(t->bytes.data, t->bytes.count);
            if (const PrecedentRefArray* p = CellPrecedents(c))
                for (i32 k = 0; k < p->count; ++k) {
                    const Area& a = p->data[k].area;
                    out += " p" + std::to_string(p->data[k].externSheet) + ":" + std::to_string(a.firstRow) + "," +
                           std::to_string(a.firstColumn) + ":" + std::to_string(a.lastRow) + "," +
                           std::to_string(a.lastColumn);
                }
            if (const u8* runs = CellTextRuns(c)) out += " runs" + Hex(runs, 2 + 4 * (runs[0] | runs[1] << 8));
            out += "\n";
        }
    }
    return out;
}

class RowScanTest : public OoxmlReadTest {
  protected:
    // Reads the file into a fresh book, with the rows scanned (scan 1; 2
    // scanned ahead on a thread, 3 scanned on this one, 4 cut into pieces
    // of a row or two scanned on several threads) or with the reader alone
    // (scan 0).
    void ReadFresh(const std::u16string& path, i32 scan) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        const i32 pieceBytes = XlsxScanPieceBytes;
        XlsxScanRows = scan != 0;
        XlsxScanAhead = scan == 2 || scan == 4 ? 2 : scan == 3 ? 0 : 1;
        XlsxScanPieceBytes = scan == 4 ? 64 : scan == 2 ? 0 : pieceBytes;
        ReadXlsxFile(path.c_str());
        XlsxScanRows = 1;
        XlsxScanAhead = 1;
        XlsxScanPieceBytes = pieceBytes;
    }
    // Reads the file with the rows scanned ahead, scanned on this thread,
    // scanned in pieces and with the reader alone; the descriptions scanned
    // (where the scans differ, each) and read.
    std::pair<std::string, std::string> BothWays(const std::u16string& path) {
        std::string seen[5];
        for (i32 scan : {2, 3, 4, 0}) {
            ReadFresh(path, scan);
            seen[scan] = Describe(book);
        }
        if (seen[2] != seen[3] || seen[2] != seen[4])
            return {"ahead:\n" + seen[2] + "here:\n" + seen[3] + "pieces:\n" + seen[4], seen[0]};
        return {seen[2], seen[0]};
    }
    // A package whose first sheet is worksheet (the whole part's text).
    std::u16string Package(const std::string& name, const std::string& worksheet) {
        PackageParts parts = WorkbookParts({"S1"});
        parts.insert(parts.end(), {
                                      {u"xl/sharedStrings.xml",
                                       std::string("<sst ") + kNs +
                                           "><si><t>first</t></si><si><r><rPr><b/></rPr><t>ri</t></r><r><t>ch</t></r>"
                                           "</si><si><t>third</t></si></sst>"},
                                      {u"xl/styles.xml",
                                       std::string("<styleSheet ") + kNs +
                                           "><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"2\"/></cellXfs>"
                                           "</styleSheet>"},
                                      {u"xl/worksheets/sheet1.xml", worksheet},
                                  });
        const std::u16string path = Utf8ToUtf16("\\" + name);
        EXPECT_TRUE(WritePackageParts(path.c_str(), parts));
        return path;
    }
    static std::string Sheet(const std::string& sheetData) {
        return std::string("<?xml version=\"1.0\"?>\n<worksheet ") + kNs + "><sheetData>" + sheetData +
               "</sheetData><mergeCells><mergeCell ref=\"A1:B1\"/></mergeCells></worksheet>";
    }
};

TEST_F(RowScanTest, CorpusFilesReadTheSameBothWays) {
    i32 files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".xlsx" && entry.path().extension() != ".xlsm") continue;
        auto [scanned, read] = BothWays(Corpus(name));
        EXPECT_EQ(scanned, read) << name;
        ++files;
    }
    EXPECT_GT(files, 10);
}

TEST_F(RowScanTest, EveryFormOfRowsReadsTheSameBothWays) {
    std::string chain;
    for (i32 r = 2; r <= 60; ++r)
        chain += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><f>A" +
                 std::to_string(r - 1) + "+1</f></c><c r=\"B" + std::to_string(r) + "\"><f>$A$1*A" + std::to_string(r) +
                 "</f><v>3</v></c></row>";
    // Rows enough for many pieces, with rows without numbers among them and
    // a row start in a comment, where a piece may be cut.
    std::string unnumbered, commented;
    for (i32 r = 1; r <= 90; ++r) {
        const std::string n = std::to_string(r);
        unnumbered += (r % 30 > 25 ? std::string("<row>") : "<row r=\"" + n + "\">") + "<c r=\"A" + n +
                      "\" s=\"1\"><v>" + n + "</v></c><c t=\"s\"><v>0</v></c></row>";
        commented += "<row r=\"" + n + "\"><c r=\"B" + n + "\"><v>" + n + "</v></c></row>" +
                     (r == 40 ? "<!-- <row r=\"41\"><c r=\"A41\"><v>1</v></c></row> -->" : "");
    }
    struct Case {
        const char* what;
        std::string worksheet;
    };
    const std::vector<Case> cases = {
        {"values of each kind",
         Sheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1.5</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" "
               "t=\"str\"><v>x</v></c><c r=\"D1\" t=\"b\"><v>1</v></c><c r=\"E1\" t=\"e\"><v>#N/A</v></c><c "
               "r=\"F1\" t=\"n\"><v> 1,234.5e2 </v></c><c r=\"G1\" t=\"s\"><v>7</v></c><c r=\"H1\" "
               "s=\"9\"><v>x</v></c></row>")},
        {"entities, escapes and characters beyond ASCII",
         Sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a &amp; b &lt;c&gt; &#x263A; _x000D_ "
               "&#95;x0041_</t></is></c><c r=\"B1\"><f>A1&amp;\"x\"</f></c><c r=\"C1\" t=\"str\"><v>caf\xc3\xa9 "
               "\xf0\x9f\x98\x80 \xff</v></c><c r=\"D1\" t=\"str\"><f>\"a&gt;b\"</f><v>a>b/</v></c></row>")},
        {"inline strings of every form",
         Sheet(
             "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>plain</t></is></c><c r=\"B1\" "
             "t=\"inlineStr\"><is><t xml:space=\"preserve\">  spaced  </t></is></c><c r=\"C1\" "
             "t=\"inlineStr\"><is><t>a &amp; b &#x263A; _x0041_</t></is></c><c r=\"D1\" "
             "t=\"inlineStr\"><is><r><rPr><i/></rPr><t>ri</t></r><r><t>ch</t></r></is></c><c r=\"E1\" "
             "t=\"inlineStr\"><is><t>base</t><rPh sb=\"0\" eb=\"1\"><t>reading</t></rPh><phoneticPr "
             "fontId=\"0\"/></is></c><c r=\"F1\" t=\"inlineStr\"><is><t></t></is></c><c r=\"G1\" "
             "t=\"inlineStr\"><is><t/></is></c><c r=\"H1\" t=\"inlineStr\"><is>\n  <t> in \n side </t>\n</is></c><c "
             "r=\"I1\" t=\"inlineStr\"><is><t>caf\xc3\xa9</t></is></c><c r=\"J1\" "
             "t=\"inlineStr\"><is><t>a&#10;b</t></is></c><c "
             "r=\"K1\" t=\"inlineStr\"><is><t>x</t> </is></c><c r=\"L1\" "
             "t=\"inlineStr\"><is><t>one</t><t>two</t></is></c><c r=\"M1\" t=\"inlineStr\"><is><x:t>pre</x:t></is></c>"
             "<c r=\"N1\" t=\"inlineStr\" s=\"1\"><is><t>styled</t></is></c><c r=\"O1\" "
             "t=\"inlineStr\"><is><t>&lt;t&gt;</t></is></c></row>")},
        {"rich inline strings",
         Sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><rPr><b/><sz val=\"11\"/></rPr><t "
               "xml:space=\"preserve\">bold </t></r><r><t>plain</t></r></is></c></row>")},
        {"white space and single quotes",
         Sheet("\n<row r=\"1\">\n  <c r=\"A1\">\n    <v>2</v>\n  </c>\n</row>\n<row r='2' spans='1:2' ht='30' "
               "customHeight='1'><c r='A2' s='1' t='inlineStr'><is>\n <t> x </t>\n</is></c></row>\n")},
        {"a comment among the cells",
         Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c><!-- note --><c r=\"B1\"><v>2</v></c></row><row "
               "r=\"2\"><c r=\"A2\"><v>3</v></c></row>")},
        {"CDATA and a processing instruction",
         Sheet("<row r=\"1\"><c r=\"A1\" t=\"str\"><v><![CDATA[a<b]]></v></c></row><?pi x?><row r=\"2\"><c "
               "r=\"A2\"><v>4</v></c></row>")},
        {"prefixed names", Sheet("<x:row r=\"1\"><x:c r=\"A1\"><x:v>5</x:v></x:c></x:row><row r=\"2\"><c r=\"B2\" "
                                 "x:t=\"s\"><v>0</v></c></row>")},
        {"empty forms", Sheet("<row r=\"1\"/><row r=\"2\"><c r=\"A2\"/><c r=\"B2\"><v/></c><c r=\"C2\" "
                              "t=\"inlineStr\"><is/></c><c r=\"D2\"><f/></c><c r=\"E2\"><f></f><v>1</v></c></row>")},
        {"rows and cells without references",
         Sheet("<row><c><v>1</v></c><c><v>2</v></c></row><row><c t=\"s\"><v>0</v></c><c r=\"E2\"><v>3</v></c><c><v>"
               "4</v></c></row>")},
        {"rows out of order and repeated",
         Sheet("<row r=\"3\"><c r=\"A3\"><v>1</v></c></row><row r=\"1\" hidden=\"1\"><c r=\"A1\"><v>2</v></c></"
               "row><row r=\"3\" ht=\"20\"><c r=\"A3\"><v>5</v></c></row>")},
        {"references outside the grid",
         Sheet("<row r=\"1\"><c r=\"XFE1\"><f>A1</f><v>1</v></c><c r=\"A1\"><v>1</v></c></row><row "
               "r=\"1048577\"><c r=\"A1048577\"><v>1</v></c><c><f>B1</f></c></row>")},
        {"shared formulas",
         Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">A1*2</f></"
               "c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/></c></row><row "
               "r=\"3\"><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>9</v></c><c r=\"C3\"><f t=\"shared\" "
               "si=\"1\"/></c></row>")},
        {"array formulas", Sheet("<row r=\"1\"><c r=\"A1\"><f t=\"array\" ref=\"A1:B2\">{1,2;3,4}</f></c></row><row "
                                 "r=\"2\"><c r=\"B2\"><v>4</v></c></row>")},
        {"formulas the program cannot hold",
         Sheet("<row r=\"1\"><c r=\"A1\"><f>SUM(</f><v>1</v></c><c r=\"B1\"><f>NOSUCHFUNC(1)</f></c></row>")},
        {"formulas written one by one", Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + chain)},
        {"rows without numbers among many", Sheet(unnumbered)},
        {"a row start in a comment among many rows", Sheet(commented)},
        {"a tag in a form the scanner leaves to the reader",
         Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r = \"2\"><c r=\"A2\"><v>2</v></c></row><row "
               "r=\"3\"><c r=\"A3\"><v>3</v></c></row>")},
        {"other elements among the rows",
         Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v><extLst><ext uri=\"x\"><y/></ext></extLst></c></row><foo/><row "
               "r=\"2\"><c r=\"A2\"><v>2</v></c><bar/></row><row r=\"3\"><c r=\"A3\"><v>3</v></c></row>")},
        {"a part cut short",
         std::string("<worksheet ") + kNs +
             "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2"},
        {"a sheetData in a comment first",
         std::string("<worksheet ") + kNs +
             "><!-- <sheetData> --><sheetViews><sheetView tabSelected=\"1\"/></sheetViews><sheetData><row><c><v>1</"
             "v></c></row></sheetData></worksheet>"},
        {"an empty sheetData", std::string("<worksheet ") + kNs +
                                   "><sheetData/><mergeCells><mergeCell "
                                   "ref=\"A1:B1\"/></mergeCells></worksheet>"},
        {"a sheetData below the root's children",
         std::string("<worksheet ") + kNs +
             "><foo><sheetData><row><c><v>1</v></c></row></sheetData></foo></worksheet>"},
        {"numbers of every form",
         Sheet("<row r=\"1\"><c r=\"A1\"><v>-0</v></c><c r=\"B1\"><v>007</v></c><c r=\"C1\"><v>.5</v></c><c "
               "r=\"D1\"><v>5.</v></c><c r=\"E1\"><v>1234567890123456</v></c><c r=\"F1\"><v>0.30000000000000004</v></"
               "c><c r=\"G1\"><v>1E-5</v></c><c r=\"H1\"><v> 7</v></c><c r=\"I1\"><v>1,234</v></c><c "
               "r=\"J1\"><v>abc</v></c><c r=\"K1\"><v>-</v></c><c r=\"L1\"><v>1e999</v></c><c "
               "r=\"M1\"><v>&#49;.5</v></c><c r=\"N1\"><v>9007199254740993</v></c><c r=\"O1\"><v>+2.5</v></c></row>")},
        {"values in more than one text",
         Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v><v>2</v></c><c r=\"B1\"><v>1</v><v>&#50;</v></c><c "
               "r=\"C1\"><v>&#50;</v><v>3</v></c><c r=\"D1\" t=\"inlineStr\"><v>1</v><is><t>x</t></is></c><c "
               "r=\"E1\"><v></v><v>4</v></c><c r=\"F1\" t=\"s\"><v>0</v><v>1</v></c><c r=\"G1\" "
               "t=\"b\"><v>1</v><v/></c><c r=\"H1\" t=\"str\"><x:v>a</x:v><v>b</v></c></row>")},
        {"kinds and indexes of every form",
         Sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v> 1</v></c><c r=\"B1\" t=\"s\"><v>99</v></c><c r=\"C1\" "
               "t=\"s\"><v>-1</v></c><c r=\"D1\" t=\"s\"><v>00000000001</v></c><c r=\"E1\" t=\"b\"><v>0</v></c><c "
               "r=\"F1\" t=\"b\"><v>11</v></c><c r=\"G1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"H1\" t=\"e\"><v>#nope</"
               "v></c><c r=\"I1\" t=\"S\"><v>0</v></c><c r=\"J1\" t=\"str \"><v>1</v></c><c r=\"K1\" "
               "t=\"inlineStr\"><v>plain</v></c><c r=\"L1\" t=\"x\"><v>2</v></c><c r=\"M1\" t=\"\"><v>3</v></c></"
               "row>")},
        {"attributes of every form",
         Sheet("<row r=\" 2\" spans=\"1:9\"><c r=\"$A$2\" s=\" 1\"><v>1</v></c><c r=\"b2\" s=\"+1\"><v>1</v></c><c "
               "r=\"C02\" s=\"-1\"><v>1</v></c><c r=\"D2\" s=\"99999999999\"><v>1</v></c><c r=\"AAAAAAAA2\"><v>1</"
               "v></c><c r=\"2\"><v>1</v></c><c r=\"F\"><v>1</v></c><c r=\"\"><v>1</v></c><c r=\"G2H3\"><v>1</v></"
               "c><c r=\"I2\" s=\"1\" s=\"0\" x:r=\"J2\" cm=\"1\" vm=\"&amp;\"><v>1</v></c><c r=\"K2\" "
               "t=\"s&#x0;\"><v>1</v></c><c r=\"L&#50;\"><v>1</v></c><c r=\"M2\" \xc3\xa9=\"1\"><v>1</v></c><c "
               "\xc3\xa9:r=\"N2\"><v>1</v></c></row><row r=\"3\" ht=\"15\" x=\"1\"><c><v>1</v></c></row><row "
               "r=\"4\" s=\"1\" customFormat=\"1\"><c><v>1</v></c></row><row r=\"&#53;\"><c><v>1</v></c></row><row "
               "r=\"6\" hidden=\"true\"><c><v>1</v></c></row><row r=\"7\" customHeight=\"1\" ht=\"30\"/></row>")},
        {"cell tags in and near their common form",
         Sheet("<row r=\"1\"><c r=\"A1\" s=\"1\" t=\"n\"><v>1</v></c><c t=\"s\" r=\"B1\"><v>0</v></c><c><v>2</"
               "v></c><c/><c r=\"E1\"/><c r=\"F1\"  s=\"1\"><v>3</v></c><c r=\"G1\"\ts=\"1\"><v>4</v></c><c "
               "r='H1'><v>5</v></c><c r=\"I1\" s=\"1\" ><v>6</v></c><c r=\"J1\" x=\"1\"><v>7</v></c><c "
               "r=\"K&#49;\"><v>8</"
               "v></c><c r=\"L1\" t=\"s_\"><v>0</v></c><c r=\"M1\" s=\"\xc3\xa9\"><v>9</v></c><c r=\"N1\"/ ><c "
               "r=\"O1\" rr=\"1\"><v>1</v></c><c r=\"P1\" r=\"Q1\" s=\"1\" s=\"0\" t=\"str\" t=\"b\"><v>1</v></c><c "
               "r=\"R1\"s=\"1\"><v>1</v></c><c r=\"S1\" t=\"inlineStr\"><is><t>x</t></is></c></row><row "
               "r=\"2\"><c r=\"A2\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" "
               "s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\"><v>1</v></c><c r=\"B2\"><v>1</v></c></row><row "
               "r=\"3\"><c r=\"A3\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" "
               "s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"1\" s=\"0\"><v>1</v></c></row><row r=\"4\"><col/><c "
               "r=\"A4\"><v>1</v></c></row><row r=\"5\"><cx r=\"A5\"/><c r=\"B5\"><v>1</v></c></row>")},
        {"a damaged tag", Sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\" "
                                "t=\"s><v>0</v></c></row>")},
    };
    i32 k = 0;
    i64 scannedRows = 0;
    for (const Case& c : cases) {
        const i64 before = XlsxRowsScanned;
        auto [scanned, read] = BothWays(Package("case" + std::to_string(k++) + ".xlsx", c.worksheet));
        EXPECT_EQ(scanned, read) << c.what;
        scannedRows += XlsxRowsScanned - before;
    }
    // Most of the forms are the scanner's own.
    EXPECT_GT(scannedRows, 70);
}

TEST(CellRefBytes, ReadAsTheTextIsRead) {
    for (const char* ref : {"A1", "XFD1048576", "$A$1", "a1", "A01", "AA10", "", "A", "1", "G2H3", "AAAAAAAAAA1",
                            "A99999999999", "ZZZZZZZ", " A1", "A 1", "@0", "[1"}) {
        const std::u16string text = Utf8ToUtf16(ref);
        const i32 n = i32(text.size());
        i32 row = 0, column = 0;
        CellRefFromBytes(reinterpret_cast<const u8*>(ref), 0, n, &row, &column);
        EXPECT_EQ(row, RowFromCellRef(text.c_str(), 0, n)) << ref;
        EXPECT_EQ(column, ColumnFromCellRef(text.c_str(), 0, n)) << ref;
    }
}

TEST_F(RowScanTest, RowsAcrossManyWindowsReadTheSameBothWays) {
    // Rows that cross the window's edges at every place, and one row longer
    // than a window.
    std::string rows;
    for (i32 r = 0; r < 40000; ++r) {
        const std::string n = std::to_string(r + 1);
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + std::to_string(r * 3) + "</v></c><c r=\"B" + n +
                "\" t=\"inlineStr\"><is><t>text " + n + "</t></is></c><c r=\"C" + n + "\"><f>A" + n +
                "*2</f></c></row>";
    }
    rows += "<row r=\"40001\">";
    const std::string long_(300, 'w');
    for (i32 c = 0; c < 6000; ++c) rows += "<c t=\"inlineStr\"><is><t>" + long_ + std::to_string(c) + "</t></is></c>";
    rows += "</row><row r=\"40002\"><c r=\"A40002\"><v>1</v></c></row>";
    const i64 before = XlsxRowsScanned;
    auto [scanned, read] = BothWays(Package("big.xlsx", Sheet(rows)));
    EXPECT_TRUE(scanned == read);
    EXPECT_EQ(XlsxRowsScanned - before, 3 * 40002); // scanned ahead, here and in pieces
    EXPECT_EQ(Grid(0)->cells.count, 40000 * 3 + 6000 + 1);
    EXPECT_EQ(Text(0, 40000, 5999), long_ + "5999");
}

TEST_F(RowScanTest, RunsOfOneFormulaAcrossWindowsAndPiecesReadTheSameBothWays) {
    // Columns of one formula moved down, broken by look-alikes (as long,
    // another key), by a formula the key does not take (a whole column)
    // and by cells without one, over rows that cross the window's edges
    // and the pieces' at every place: each cell holds the tokens its own
    // text gives, however the formula before it was stored.
    std::string rows;
    for (i32 r = 0; r < 30000; ++r) {
        const std::string n = std::to_string(r + 1), m = std::to_string(r + 2);
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + std::to_string(r) + "</v></c>";
        rows += "<c r=\"C" + n + "\"><f>" + (r % 5 == 2 ? "B" : "A") + n + "*2</f></c>";
        if (r % 3 != 1) rows += "<c r=\"D" + n + "\"><f>" + (r % 7 == 4 ? "A" + m : "C" + n) + "+A" + n + "</f></c>";
        rows += "<c r=\"E" + n + "\"><f>" + (r % 11 == 6 ? std::string("SUM(A:A)") : "A" + n + "*2") + "</f></c>";
        rows += "</row>";
    }
    auto [scanned, read] = BothWays(Package("runs.xlsx", Sheet(rows)));
    EXPECT_TRUE(scanned == read);
    EXPECT_EQ(Grid(0)->cells.count, 30000 * 3 + 20000);
}

TEST_F(RowScanTest, AnOpenOutOfMemoryWhileRowsAreScannedInPiecesEndsCleanly) {
    // Memory refused at each allocation in turn, on whichever thread asks:
    // the open ends without a crash or a leak, and an open that was
    // refused nothing reads what it reads whole.
    std::string rows;
    for (i32 r = 1; r <= 300; ++r) {
        const std::string n = std::to_string(r);
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + n + "</v></c><c r=\"B" + n + "\"><f>A" + n +
                "*2</f></c><c r=\"C" + n + "\" t=\"s\"><v>0</v></c></row>";
    }
    const std::u16string path = Package("oom.xlsx", Sheet(rows));
    ReadFresh(path, 4);
    const std::string whole = Describe(book);
    i32 refused = 0;
    bool clean = false;
    for (i32 k = 1; k < 1000000; k += 1 + k / 8) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        const i32 pieceBytes = XlsxScanPieceBytes;
        XlsxScanAhead = 2;
        XlsxScanPieceBytes = 64;
        const i32 reports = OutOfMemoryReports();
        SetAllocFailureCountdown(k);
        ReadXlsxFile(path.c_str());
        SetAllocFailureCountdown(0);
        XlsxScanAhead = 1;
        XlsxScanPieceBytes = pieceBytes;
        if (OutOfMemoryReports() == reports) {
            EXPECT_EQ(Describe(book), whole) << k;
            clean = true;
            break;
        }
        ++refused;
    }
    EXPECT_GT(refused, 10);
    EXPECT_TRUE(clean);
}

TEST_F(RowScanTest, ASheetFoundDamagedKeepsNoCells) {
    // The CRC of the sheet's member is wrong, or its compressed data is
    // damaged half way: the member is not taken, as a whole load would not
    // take it, though rows were scanned (and stored) already.
    std::string rows;
    for (i32 r = 0; r < 30000; ++r) rows += "<row><c><v>" + std::to_string(r) + "</v></c></row>";
    Package("good.xlsx", Sheet(rows));
    std::ifstream in(folder + "/good.xlsx", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    const std::string name = "xl/worksheets/sheet1.xml";
    const size_t central = good.rfind(name) - 46;
    ASSERT_EQ(good.substr(central, 4), std::string("PK\1\2"));
    auto le = [&](size_t at, i32 n) {
        u32 v = 0;
        for (i32 i = n - 1; i >= 0; --i) v = v << 8 | u8(good[at + i]);
        return v;
    };
    const size_t local = le(central + 42, 4);
    const size_t data = local + 30 + le(local + 26, 2) + le(local + 28, 2);
    const size_t compressed = le(central + 20, 4);
    for (const size_t at : {central + 16, data + compressed / 2}) {
        std::string bytes = good;
        bytes[at] ^= 0x5A;
        const std::u16string path = WriteFile("bad.xlsx", bytes);
        for (i32 scan : {2, 3, 4, 0}) {
            ReadFresh(path, scan);
            ASSERT_GT(book->sheets.count, 0);
            EXPECT_EQ(Grid(0)->cells.count, 0) << scan << " " << at;
            EXPECT_EQ(Grid(0)->mergedAreas.count, 0) << scan << " " << at;
        }
    }
}

TEST_F(RowScanTest, CutAndGarbledPartsReadTheSameBothWays) {
    // Every cut of a part, and a byte changed at every place: whatever the
    // reader makes of the damage, the scanner makes the same.
    const std::string whole =
        Sheet("<row r=\"1\" ht=\"20\" customHeight=\"1\"><c r=\"A1\" s=\"1\"><v>1.5</v></c><c r=\"B1\" "
              "t=\"inlineStr\"><is><r><t>a&amp;b</t></r></is></c><c r=\"C1\"><f t=\"shared\" ref=\"C1:C2\" "
              "si=\"0\">A1*2</f></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"C2\"><f "
              "t=\"shared\" si=\"0\"/></c><c r=\"D2\" t=\"str\"><f>\"x\"&amp;A2</f><v>x</v></c></row>");
    const size_t start = whole.find("<sheetData>");
    i32 k = 0;
    for (size_t at = start; at < whole.size(); at += 3) {
        auto [scanned, read] = BothWays(Package("cut" + std::to_string(k++) + ".xlsx", whole.substr(0, at)));
        EXPECT_EQ(scanned, read) << "cut at " << at;
        std::string garbled = whole;
        for (char c : {'<', '>', '"', '/', '&', ' ', '\0', 'x'}) {
            garbled[at] = c;
            auto [s2, r2] = BothWays(Package("garbled" + std::to_string(k++) + ".xlsx", garbled));
            EXPECT_EQ(s2, r2) << "byte " << at << " as " << int(c);
        }
    }
}

} // namespace
