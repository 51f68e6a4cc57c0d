// The reader's rules, each shown on a small package: the OpenFormula
// rewrite, number styles into codes, cell styles into formats, values of
// each type, repeats and the sheet's bounds, damaged and hostile input.
#include "formats/ods/odsread.h"
#include "formats/ods/odsformat.h"
#include "formats/registry.h"
#include "foundation/memory.h"
#include "model/condformat.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

// Exercises the reader on tiny inputs written out in the tests. The formula rewrite is called
// directly through Rewrite, without a workbook; the other tests assemble XML from strings, with
// StylesXml, CellsWithStyles and ValueCell for the recurring pieces, have it read as a package,
// and examine the resulting book. The open workbooks, the current book, the bound on repeated
// cells and the separators are globals. Tests that need a fresh start therefore free the workbooks
// and make a new book between reads, and those that change the bound or the separators set them
// back.
std::string Rewrite(const char16_t* text, OdsFormulaRequest q) {
    StrBuf out = {};
    OdsRewriteFormula(text, 0, i32(std::char_traits<char16_t>::length(text)), q, &out);
    // The text is copied into a string of its own here, since the buffer it comes from is cleared
    // on the next line.
    std::string s = OdsTest::Utf8(StrBufCStr(&out));
    StrBufClear(&out, 1);
    return s;
}

// Cell styles of styles.xml, each giving one cell of row 1 in order.
std::string StylesXml(const std::string& numberStyles, const std::string& cellStyles) {
    // Number styles go before the cell styles that name them. Both land among the named styles of
    // styles.xml, not the automatic ones of content.xml.
    return "<office:document-styles><office:styles>" + numberStyles + cellStyles +
           "</office:styles></office:document-styles>";
}

// Cell i takes the style "s" followed by i, so Format(0, 0, i) is the result of that style. Each
// cell has the value 1, which keeps it stored even when its style draws nothing; an empty cell
// could be left out and have no format to look at.
std::string CellsWithStyles(i32 n) {
    std::string row = "<table:table-row>";
    for (i32 i = 0; i < n; ++i)
        row += "<table:table-cell table:style-name=\"s" + std::to_string(i) +
               "\" office:value-type=\"float\" office:value=\"1\"/>";
    return row + "</table:table-row>";
}

} // namespace

TEST(OdsFormulaRewrite, OpenFormulaBecomesTheProgramsSyntax) {
    // The text brings its own equals sign, and only its syntax is changed. Semicolons between
    // arguments stay semicolons, as in =SUM((A1:A2;B1;'Sheet2'!C1);2).
    const OdsFormulaRequest formula{.rewrite = 1};
    // An address attribute has no brackets, so the rewrite starts as if it were already inside a
    // reference. It adds the equals sign too: $Sheet1.$A$1:.$B$5 becomes ='Sheet1'!$A$1:$B$5.
    const OdsFormulaRequest address{.addEquals = 1, .rewrite = 1, .startInReference = 1};
    // Without the rewrite the text passes through as it is, commas included, and only gains the
    // equals sign.
    const OdsFormulaRequest copied{.addEquals = 1, .rewrite = 0};
    // The union rows depend on where the operands end. In =-[.A1]~[.B1]*2 the new parentheses
    // enclose just the two references, giving =-(A1;B1)*2. In =([.A1]~[.B1]*2) the existing pair
    // holds more than the union, so an inner pair is added: =((A1;B1)*2). Where a pair already
    // encloses exactly the union, as in =SUM(([.A1]~[.B1])), no second one appears.
    struct Case {
        const char16_t* text;
        OdsFormulaRequest q;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {u"=SUM([.A1:.B2])", formula, "=SUM(A1:B2)"},
        {u"=[Sheet2.A1]*2", formula, "='Sheet2'!A1*2"},
        {u"=[.A1]![.B1]", formula, "=A1 B1"},
        // An error literal keeps its '!': no intersection.
        {u"=IF(ISNA([.A1]);#N/A;#DIV/0!)", formula, "=IF(ISNA(A1);#N/A;#DIV/0!)"},
        {u"=#ref!+[.A1]![.B1]&#NAME?", formula, "=#ref!+A1 B1&#NAME?"},
        {u"=\"#NULL!\"&#", formula, "=\"#NULL!\"&#"},
        // A union gets parentheses of its own: one argument, not two.
        {u"=SUM([.A1]~[.B1])", formula, "=SUM((A1;B1))"},
        {u"=SUM([.A1:.A2]~[.B1]~[Sheet2.C1];2)", formula, "=SUM((A1:A2;B1;'Sheet2'!C1);2)"},
        {u"=[.A1]~[.B1]", formula, "=(A1;B1)"},
        {u"=-[.A1]~[.B1]*2", formula, "=-(A1;B1)*2"},
        {u"=SUM([.A1]![.A2]~[.B1])", formula, "=SUM((A1 A2;B1))"},
        {u"=INDEX([.A1:.B2]~[.C1:.D2];1;1;2)", formula, "=INDEX((A1:B2;C1:D2);1;1;2)"},
        {u"=COUNT([.A1]~OFFSET([.B1];1;0))", formula, "=COUNT((A1;OFFSET(B1;1;0)))"},
        // Parentheses around the union already serve (as this program writes it).
        {u"=SUM(([.A1]~[.B1]))", formula, "=SUM((A1;B1))"},
        {u"=(([.A1]~[.B1]))", formula, "=((A1;B1))"},
        {u"=([.A1]~[.B1])*2", formula, "=(A1;B1)*2"},
        {u"=([.A1]~[.B1]*2)", formula, "=((A1;B1)*2)"},
        {u"=LOG10([.A1]~[.B1])", formula, "=LOG10((A1;B1))"},
        {u"=COUNT(IF(1;[.A1])~[.B1])", formula, "=COUNT((IF(1;A1);B1))"},
        {u"=\"~\"&'a~b'", formula, "=\"~\"&'a~b'"},
        {u"=[.A1] + 1", formula, "=A1+1"},
        {u"=1.5", formula, "=1.5"},
        {u"=[$'My Sheet'.$B$3]", formula, "='My Sheet'!$B$3"},
        {u"=['it''s'.A1]", formula, "='it''s'!A1"},
        {u"=$$My Name+1", formula, "=My_Name+1"},
        {u"=Sheet1.$$Rate", formula, "=Sheet1!Rate"},
        {u"=\"[.A1] x\"&'a b'", formula, "=\"[.A1] x\"&'a b'"},
        {u"=IF(A B;1;2)", formula, "=IF(A_B;1;2)"},
        // A producer's prefix of a function name goes; the same text
        // elsewhere, and a dotted name of the program's own, stay.
        {u"=COM.EXAMPLE.CONCAT(\"a\";\"b\")", formula, "=CONCAT(\"a\";\"b\")"},
        {u"=org.example.TEXTJOIN(\"-\";TRUE();[.A1])&COM.EXAMPLE.IFS(1;2)", formula,
         "=TEXTJOIN(\"-\";TRUE();A1)&IFS(1;2)"},
        {u"=\"COM.EXAMPLE.X(\"&[$COM.A1]&XCOM.EXAMPLE.Y(1)&COM.EXAMPLE.Z+CHISQ.DIST.RT(1;2)", formula,
         "=\"COM.EXAMPLE.X(\"&'COM'!A1&XCOM.EXAMPLE.Y(1)&COM.EXAMPLE.Z+CHISQ.DIST.RT(1;2)"},
        {u"$Sheet1.$A$1:.$B$5", address, "='Sheet1'!$A$1:$B$5"},
        {u"Sheet1.A1:Sheet1.D20", address, "='Sheet1'!A1:'Sheet1'!D20"},
        {u"SUM(A1,B1)", copied, "=SUM(A1,B1)"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Rewrite(c.text, c.q), c.expected) << OdsTest::Utf8(c.text);
}

// Adds nothing to the fixture; it gives the tests below a suite name of their own while they use
// the same helpers.
class OdsReadRules : public OdsTest {};

TEST_F(OdsReadRules, CellFormulasByTheirPrefix) {
    // The stored values differ from what the formulas would calculate, for instance 3 beside =1+1,
    // so the expectations below can tell a value taken from the file from a calculated one.
    ASSERT_EQ(ReadParts(Content(
                  "<table:table-row>"
                  "<table:table-cell table:formula=\"of:=FOO(\" office:value-type=\"float\" office:value=\"2\"/>"
                  "<table:table-cell table:formula=\"=1+1\" office:value-type=\"float\" office:value=\"3\"/>"
                  "<table:table-cell table:formula=\"oooc:=[.A1]*2\" office:value-type=\"float\" office:value=\"4\"/>"
                  "<table:table-cell table:formula=\"of:=[.A1]+1\"/>"
                  "<table:table-cell table:formula=\"of:=SUM([.A1:.B1])\" "
                  "table:number-matrix-columns-spanned=\"2\" table:number-matrix-rows-spanned=\"1\" "
                  "office:value-type=\"float\" office:value=\"5\"/><table:table-cell office:value-type=\"float\" "
                  "office:value=\"5\"/></table:table-row>")),
              1);
    // A text the compiler refuses is kept as a string constant; an unknown
    // prefix leaves the stored value without a formula.
    EXPECT_EQ(Formula(0, 0, 0), "\"=FOO(\"");
    // The value from the file stays even though the formula was refused and became a constant.
    EXPECT_EQ(Value(0, 0, 0), "n:2");
    // "=1+1" has no namespace before its equals sign, which makes it one of the texts that are not
    // read as a formula. The flag checked below reports the loss.
    EXPECT_EQ(Formula(0, 0, 1), "");
    EXPECT_EQ(Value(0, 0, 1), "n:3");
    EXPECT_NE(book->contentNotKept & ContentNotKeptFormulas, 0u);
    // The older prefix oooc: uses the same bracketed references, so it goes through the same
    // rewrite as of:.
    EXPECT_EQ(Formula(0, 0, 2), "A1*2");
    // Without a value type a formula cell is an empty text until calculated.
    EXPECT_EQ(Value(0, 0, 3), "s:");
    // Having no stored value, the cell must be marked for calculation, or its empty text would
    // stand as the result.
    EXPECT_EQ(At(0, 0, 3)->calcState, CalcNeeded);
    // The other cell of an array formula carries its tokens.
    EXPECT_EQ(Grid(0)->arrayFormulas.count, 1);
    // F1 has only a value in the file. It gets the formula because E1 declares an array two
    // columns wide and one row high, which is E1:F1.
    EXPECT_EQ(Formula(0, 0, 5), "SUM(A1:B1)");
}

TEST_F(OdsReadRules, ValuesOfEachType) {
    ASSERT_EQ(ReadParts(Content(
                  "<table:table-row>"
                  "<table:table-cell office:value-type=\"time\" office:time-value=\"PT12H30M15S\"/>"
                  "<table:table-cell office:value-type=\"time\" office:time-value=\"PT1H\"/>"
                  "<table:table-cell office:value-type=\"time\" office:time-value=\"PT36H00M00.5S\"/>"
                  "<table:table-cell office:value-type=\"time\" office:time-value=\"bad\"/>"
                  "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-05-01\"/>"
                  "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-05-01T12:00:00\"/>"
                  "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-02-30\"/>"
                  "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\"/>"
                  "<table:table-cell office:value-type=\"float\" office:value=\"x\"/>"
                  "<table:table-cell office:value-type=\"percentage\" office:value=\"1e999\"/>"
                  "<table:table-cell office:value-type=\"string\" office:string-value=\"attr\"><text:p>p</text:p>"
                  "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>a<text:s "
                  "text:c=\"3\"/>b<text:span>c</text:span></text:p><text:p/></table:table-cell>"
                  "</table:table-row>")),
              1);
    // A duration is stored as a fraction of a day: 12:30:15 is 45015 seconds, and 45015 / 86400 =
    // 0.521006944444445.
    EXPECT_EQ(Value(0, 0, 0), "n:0.521006944444445");
    EXPECT_EQ(Value(0, 0, 1), "n:0.0416666666666667");
    // Hours past 24 carry into whole days and seconds may have a fraction: 36 hours are 1.5 days,
    // and half a second adds 0.5 / 86400, about 0.00000578704.
    EXPECT_EQ(Value(0, 0, 2), "n:1.50000578703704");
    // A duration that cannot be parsed still gives a number cell, holding 0.
    EXPECT_EQ(Value(0, 0, 3), "n:0");
    EXPECT_EQ(Value(0, 0, 4), "n:45413");
    // The time of day is added to the date's serial number, so noon on day 45413 is 45413.5.
    EXPECT_EQ(Value(0, 0, 5), "n:45413.5");
    // 30 February is refused as a date and becomes 0; it is not carried over into March.
    EXPECT_EQ(Value(0, 0, 6), "n:0");
    EXPECT_EQ(Value(0, 0, 7), "b:0");
    EXPECT_EQ(Value(0, 0, 8), "n:0");
    // The value attribute wins over the paragraph inside the cell.
    EXPECT_EQ(Value(0, 0, 10), "s:attr");
    // The space element stands for three spaces and the span's text runs on without a gap, which
    // gives "a   bc". The empty second paragraph still adds its line break.
    EXPECT_EQ(Value(0, 0, 11), "s:a   bc\r\n");
}

TEST_F(OdsReadRules, RepeatsCostNothingWhenEmptyAndStopAtTheSheetsEdge) {
    // A million repeated rows of repeated empty cells, then a row past the
    // sheet; a styled empty cell repeated 1000 times; a value repeated over
    // the last column; a valued row repeated over the last row.
    ASSERT_EQ(ReadParts(Content("<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
                                "table:number-columns-repeated=\"16384\"/></table:table-row>"
                                "<table:table-row><table:table-cell table:number-columns-repeated=\"16380\"/>"
                                "<table:table-cell office:value-type=\"float\" office:value=\"7\" "
                                "table:number-columns-repeated=\"9\"/><table:table-cell office:value-type=\"float\" "
                                "office:value=\"8\"/></table:table-row>"
                                "<table:table-row table:number-rows-repeated=\"100\"><table:table-cell "
                                "office:value-type=\"float\" office:value=\"9\"/><table:table-cell "
                                "table:style-name=\"boxed\" table:number-columns-repeated=\"1000\"/></table:table-row>"
                                "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                "</table:table-row>",
                                "<style:style style:name=\"boxed\" style:family=\"table-cell\">"
                                "<style:table-cell-properties fo:border=\"0.06pt solid #000000\"/></style:style>")),
              1);
    // The first row element covers rows 0 to 1048569, so the row with the sevens is row 1048570
    // and the repeat of 100 begins at 1048571. Five rows are left on the sheet for it.
    SheetGrid* g = Grid(0);
    // Row 1048570: columns 16380 to 16383 only; rows 1048571 to 1048575 (the
    // rest of the repeat is cut) with 1001 cells each; nothing after them.
    EXPECT_EQ(g->cells.count, 4 + 5 * 1001);
    // After 16380 empty columns, four of the nine repeated sevens fit, in columns 16380 to 16383.
    // The 8 behind them falls off the sheet and must not overwrite the last column.
    EXPECT_EQ(Value(0, 1048570, 16383), "n:7");
    EXPECT_EQ(Value(0, 1048575, 0), "n:9");
    // Column 1000 is the last of the 1000 bordered cells, which start at column 1. They are empty,
    // but their border makes them worth storing.
    EXPECT_NE(At(0, 1048575, 1000), nullptr);
    // Cells must stay sorted by position. The strict comparison also rules out two cells at the
    // same place, which cut or wrapped repeats could produce.
    for (i32 i = 1; i < g->cells.count; ++i) ASSERT_LT(CompareCells(g->cells.data[i - 1], g->cells.data[i]), 0);
}

// A value cell of the row, repeated when a count is given.
std::string ValueCell(i32 value, const char* repeat = nullptr) {
    std::string cell = "<table:table-cell office:value-type=\"float\" office:value=\"" + std::to_string(value) + "\"";
    // The count is text and goes into the attribute unchanged, so a test can write the number just
    // as a file would. Null leaves the attribute out.
    if (repeat != nullptr) cell += std::string(" table:number-columns-repeated=\"") + repeat + "\"";
    return cell + "/>";
}

// Repeats of the largest count a file can give run past the sheet's edge and
// are cut there: nothing wraps round to the first columns or rows, and the
// cells with content past the edge are counted for the open's message.
TEST_F(OdsReadRules, RepeatsPastTheEdgeAreCutAndCounted) {
    // One input with what must be stored and what must be counted as lost. Cells lost at the
    // sheet's edge and copies lost to the bound have separate counters.
    struct Case {
        const char* what;
        std::string rows;
        i64 budget;
        i32 cells;                  // stored on the sheet
        // Each entry is a row and column with the text that Value must give there; "none" marks a
        // place that has to stay empty.
        std::vector<std::pair<std::pair<i32, i32>, std::string>> values;
        i64 pastGrid, pastRepeats;  // counted for the message
    };
    // The largest signed 32-bit number. It is held in 64 bits like the counters, so the sums in
    // the table are made in that width.
    const i64 big = 2147483647;
    // In the first case the repeat starts in column 1, so 16383 cells fit; big - 16383 are past
    // the edge, and the two cells after them add 2. In the second, rows 1 to 1048575 would fit,
    // but the original and 10 copies fill only rows 1 to 11. That leaves 1048575 - 11 to the bound
    // and big - 1048575 past the edge, plus the row after. In the third, 3 cells lie past the last
    // column and 2 past the last row.
    const Case cases[] = {
        {"a column repeat of 2^31 - 1 after the first column",
         "<table:table-row>" + ValueCell(1) + ValueCell(2, "2147483647") + ValueCell(3) + ValueCell(4) +
             "</table:table-row><table:table-row>" + ValueCell(5) + "</table:table-row>",
         OdsMaxRepeatedCells, 16384 + 1,
         {{{0, 0}, "n:1"}, {{0, 1}, "n:2"}, {{0, 16383}, "n:2"}, {{1, 0}, "n:5"}, {{1, 1}, "none"}},
         big - 16383 + 2, 0},
        {"a row repeat of 2^31 - 1 after the first row, within a small bound on repeats",
         "<table:table-row>" + ValueCell(1) + "</table:table-row><table:table-row table:number-rows-repeated=\"2147483647\">" +
             ValueCell(5) + "</table:table-row><table:table-row>" + ValueCell(6) + "</table:table-row>",
         10, 1 + 11,
         {{{0, 0}, "n:1"}, {{1, 0}, "n:5"}, {{11, 0}, "n:5"}, {{12, 0}, "none"}},
         (big - 1048575) + 1, 1048575 - 11},
        {"a cell past the last column and a row past the last row",
         "<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/>" + ValueCell(7, "3") +
             "</table:table-row><table:table-row table:number-rows-repeated=\"1048575\"/>"
             "<table:table-row>" + ValueCell(8, "2") + "</table:table-row>",
         OdsMaxRepeatedCells, 0, {{{0, 16383}, "none"}}, 3 + 2, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list of workbooks, so cells and counters of the case
        // before cannot enter the comparison.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook();
        // The bound is a global used during the read. It is set for this case only and put back
        // straight after.
        OdsRepeatedCellBudget = c.budget;
        ASSERT_EQ(ReadParts(Content(c.rows)), 1) << c.what;
        OdsRepeatedCellBudget = OdsMaxRepeatedCells;
        SheetGrid* g = Grid(0);
        EXPECT_EQ(g->cells.count, c.cells) << c.what;
        for (const auto& [at, value] : c.values) EXPECT_EQ(Value(0, at.first, at.second), value) << c.what;
        for (i32 i = 1; i < g->cells.count; ++i) ASSERT_LT(CompareCells(g->cells.data[i - 1], g->cells.data[i]), 0);
        EXPECT_EQ(book->cellsPastGrid, c.pastGrid) << c.what;
        // The flag has to agree with the counter both ways: set when cells were lost and clear
        // when none were. The same holds for the repeat bound below.
        EXPECT_EQ((book->contentNotKept & ContentNotKeptCellsPastGrid) != 0, c.pastGrid > 0) << c.what;
        EXPECT_EQ(book->cellsPastRepeatLimit, c.pastRepeats) << c.what;
        EXPECT_EQ((book->contentNotKept & ContentNotKeptRepeatedCells) != 0, c.pastRepeats > 0) << c.what;
    }
}

// A few hundred bytes of tables that each repeat one value over the whole
// sheet: the copies that repeats make are bounded across the workbook, not
// per sheet, and the copies left out are counted.  (The bound is lowered
// here; the full file of 16 such tables opens the same way.)
TEST_F(OdsReadRules, RepeatedValuesAreBoundedAcrossTheWorkbook) {
    // Each table asks for 1048576 rows of 16384 cells, which is 2^20 * 2^14 = 2^34 cells from one
    // short element.
    std::string tables;
    for (i32 t = 0; t < 16; ++t)
        tables += "<table:table table:name=\"T" + std::to_string(t) +
                  "\"><table:table-row table:number-rows-repeated=\"1048576\">" + ValueCell(1, "16384") +
                  "</table:table-row></table:table>";
    const std::string content =
        "<office:document-content><office:body><office:spreadsheet>" + tables +
        "</office:spreadsheet></office:body></office:document-content>";
    // The bound counts copies, not the cells they are made from, so a table whose copies are
    // refused can still store its first cell.
    OdsRepeatedCellBudget = 50000;
    ASSERT_EQ(ReadParts(content), 1);
    OdsRepeatedCellBudget = OdsMaxRepeatedCells;
    ASSERT_EQ(book->sheets.count, 16);
    // The total is needed twice: for the cells kept across the workbook and to work out how many
    // were left out.
    i64 cells = 0;
    for (i32 s = 0; s < 16; ++s) {
        cells += Grid(s)->cells.count;
        EXPECT_EQ(Value(s, 0, 0), "n:1") << s;
    }
    // Each table keeps its first cell; the copies stop at the bound.
    EXPECT_EQ(cells, 50000 + 16);
    // The first table stores its own cell and uses up the 50000 copies. The other 15 keep one cell
    // each, which makes 50001 + 15 = 50016 in all.
    EXPECT_EQ(Grid(0)->cells.count, 50001);
    // Three full rows take 3 * 16384 = 49152 of the 50001 cells, so the copies reach into the
    // fourth row, row 3.
    EXPECT_EQ(Value(0, 3, 0), "n:1");
    EXPECT_EQ(Grid(1)->cells.count, 1);
    // The widening comes before the shift because 16 * 2^34 = 2^38 does not fit in 32 bits.
    EXPECT_EQ(book->cellsPastRepeatLimit, (i64(16) << 34) - cells);
    EXPECT_NE(book->contentNotKept & ContentNotKeptRepeatedCells, 0u);
    // The repeats end exactly at the sheet's last row and column, so the loss is due to the bound
    // alone and must not be reported as cells past the edge.
    EXPECT_EQ(book->contentNotKept & ContentNotKeptCellsPastGrid, 0u);
}

// Memory that runs out while repeats are copied ends the read with the
// out-of-memory message, at once, instead of going on without cells.
TEST_F(OdsReadRules, MemoryThatRunsOutWhileCopyingEndsTheRead) {
    // The archive is written by hand and kept under a fixed name, because the same file is read
    // twice: once with an allocation that fails and once without.
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, u"\\oom.ods"));
    // 20000 rows of two cells make 40000 cells, far more than the 10000 allocations after which
    // the failure comes.
    const std::string content = Content("<table:table-row table:number-rows-repeated=\"20000\">" + ValueCell(1) +
                                        ValueCell(2) + "</table:table-row>");
    ZipBeginPart(&w, u"content.xml", 8);
    PartWriteBytes(&w, content.data(), i32(content.size()));
    ASSERT_TRUE(ZipEndPart(&w));
    ASSERT_TRUE(ZipFinishArchive(&w));
    ByteBufClear(&w.part, 1);
    // The copies are most of the read's allocations: the 10000th is one.
    SetAllocFailureCountdown(10000);
    i32 messageId = 0;
    // The result 0 says that the read failed and the message says why; a result of 1 with cells
    // missing would hide the loss.
    EXPECT_EQ(ReadOdsFile(u"\\oom.ods", &messageId), 0);
    // A countdown of 0 turns the failure off. This comes before the checks and the second read,
    // which need memory of their own.
    SetAllocFailureCountdown(0);
    EXPECT_EQ(messageId, FormatMessageOutOfMemory);
    // Without the failure the same file reads whole.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook();
    ASSERT_EQ(ReadOdsFile(u"\\oom.ods"), 1);
    // The whole count shows that the first read failed because of the allocation and not because
    // of the file.
    EXPECT_EQ(Grid(0)->cells.count, 40000);
}

TEST_F(OdsReadRules, NumberStylesBecomeCodes) {
    // In the last row three maps and the style's own part become four sections: above zero first,
    // below zero second, equal to zero third, and the text part @ last. A display factor of 1000
    // becomes a trailing comma, and grouping with seven integer digits gives 0,000,000. A style
    // with no content gives ";;".
    struct Case {
        const char* style;
        // Compared character for character, quotes included. Literal text is quoted, and a quote
        // inside it is doubled, so a"b becomes "a""b".
        const char* code;
    };
    // clang-format off
    const Case cases[] = {
        {"<number:number-style style:name=\"n\"><number:number number:min-integer-digits=\"1\"/></number:number-style>", "General"},
        {"<number:number-style style:name=\"n\"><number:number number:decimal-places=\"0\" number:min-integer-digits=\"1\"/></number:number-style>", "0"},
        {"<number:number-style style:name=\"n\"><number:number number:decimal-places=\"2\" number:grouping=\"true\" number:min-integer-digits=\"1\"/></number:number-style>", "#,##0.00"},
        {"<number:number-style style:name=\"n\"><number:number number:display-factor=\"1000\" number:min-integer-digits=\"1\"/></number:number-style>", "General,"},
        {"<number:number-style style:name=\"n\"><number:number number:display-factor=\"1000\" number:decimal-places=\"1\" number:min-integer-digits=\"1\"/></number:number-style>", "0.0,"},
        {"<number:number-style style:name=\"n\"><number:number number:grouping=\"true\" number:min-integer-digits=\"7\"/></number:number-style>", "0,000,000"},
        {"<number:number-style style:name=\"n\"><number:scientific-number number:decimal-places=\"2\" number:min-integer-digits=\"1\" number:min-exponent-digits=\"2\"/></number:number-style>", "0.00E+00"},
        {"<number:number-style style:name=\"n\"><number:fraction number:max-numerator-digits=\"1\" number:min-denominator-digits=\"2\"/></number:number-style>", "?/??"},
        {"<number:number-style style:name=\"n\"><number:text>a\"b</number:text></number:number-style>", "\"a\"\"b\""},
        {"<number:number-style style:name=\"n\"/>", ";;"},
        {"<number:percentage-style style:name=\"n\"><number:number number:decimal-places=\"2\" number:min-integer-digits=\"1\"/><number:text>%</number:text></number:percentage-style>", "0.00%"},
        {"<number:date-style style:name=\"n\"><number:day-of-week number:style=\"LONG\"/><number:text> </number:text><number:month number:textual=\"true\"/><number:year/></number:date-style>", "dddd\" \"mmmyy"},
        {"<number:date-style style:name=\"n\"><number:day/><number:text>.</number:text><number:month/><number:text> </number:text><number:hours number:style=\"long\"/><number:text>:</number:text><number:minutes number:style=\"long\"/></number:date-style>", "d\".\"m\" \"hh\":\"mm"},
        {"<number:time-style style:name=\"n\" number:truncate-on-overflow=\"false\"><number:hours/><number:text>:</number:text><number:minutes number:style=\"long\"/><number:text> </number:text><number:am-pm/></number:time-style>", "[h]\":\"mm\" \"AM/PM"},
        {"<number:number-style style:name=\"p\"><number:number number:min-integer-digits=\"1\" number:decimal-places=\"1\"/></number:number-style>"
         "<number:number-style style:name=\"n\"><number:text>x</number:text><style:map style:condition=\"value()&lt;0\" style:apply-style-name=\"p\"/></number:number-style>", "\"x\""},
        {"<number:number-style style:name=\"p\"><number:number number:min-integer-digits=\"1\" number:decimal-places=\"1\"/></number:number-style>"
         "<number:number-style style:name=\"m\"><number:text>-</number:text><number:number number:min-integer-digits=\"1\" number:decimal-places=\"1\"/></number:number-style>"
         "<number:number-style style:name=\"z\"><number:text>nil</number:text></number:number-style>"
         "<number:text-style style:name=\"n\"><number:text-content/><style:map style:condition=\"value()&gt;0\" style:apply-style-name=\"p\"/>"
         "<style:map style:condition=\"value()&lt;0\" style:apply-style-name=\"m\"/><style:map style:condition=\"value()=0\" style:apply-style-name=\"z\"/></number:text-style>",
         "0.0;\"-\"0.0;\"nil\";@"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The style's XML names the failing case, since the checks are shared by the whole table.
        SCOPED_TRACE(c.style);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        // The number style under test is always called n and is reached through the cell style s0,
        // so what is read back is the format of the one cell in the row.
        ASSERT_EQ(ReadParts(Content(CellsWithStyles(1)),
                            StylesXml(c.style, "<style:style style:name=\"s0\" style:data-style-name=\"n\"/>")),
                  1);
        EXPECT_EQ(Utf8(FormatCode(0, 0, 0)), c.code);
    }
}

// content.xml holds the number styles of the cells' own formats, as other
// writers save them: a currency, and sections that are styles of their own
// joined by a map, with a colour.
TEST_F(OdsReadRules, NumberStylesOfContentXmlKeepCurrencyColourAndSections) {
    // N1 and N2 describe the negative numbers themselves and send values of 0 and above to N1P0
    // and N2P0 through their map.
    const std::string automatic =
        "<number:currency-style style:name=\"N1P0\"><number:currency-symbol>$</number:currency-symbol>"
        "<number:number number:decimal-places=\"2\" number:min-integer-digits=\"1\" number:grouping=\"true\"/>"
        "</number:currency-style><number:currency-style style:name=\"N1\"><style:text-properties "
        "fo:color=\"#ff0000\"/><number:text>-</number:text><number:currency-symbol>$</number:currency-symbol>"
        "<number:number number:decimal-places=\"2\" number:min-integer-digits=\"1\" number:grouping=\"true\"/>"
        "<style:map style:condition=\"value()&gt;=0\" style:apply-style-name=\"N1P0\"/></number:currency-style>"
        "<number:number-style style:name=\"N2P0\"><number:number number:decimal-places=\"2\" "
        "number:min-integer-digits=\"1\"/></number:number-style><number:number-style style:name=\"N2\">"
        "<style:text-properties fo:color=\"#ff0000\"/><number:text>-</number:text><number:number "
        "number:decimal-places=\"2\" number:min-integer-digits=\"1\"/><style:map style:condition=\"value()&gt;=0\" "
        "style:apply-style-name=\"N2P0\"/></number:number-style>"
        "<style:style style:name=\"c1\" style:family=\"table-cell\" style:data-style-name=\"N1\"/>"
        "<style:style style:name=\"c2\" style:family=\"table-cell\" style:data-style-name=\"N2\"/>";
    const std::string rows =
        "<table:table-row><table:table-cell table:style-name=\"c1\" office:value-type=\"currency\" "
        "office:value=\"1234.5\"/><table:table-cell table:style-name=\"c2\" "
        "office:value-type=\"float\" office:value=\"5\"/><table:table-cell table:style-name=\"c2\" "
        "office:value-type=\"float\" office:value=\"-5\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows, automatic)), 1);
    // The mapped style becomes the first section and the style's own content the second, because a
    // format code puts the section for positive numbers first. The red text colour of N1 becomes
    // [Red] in its own section only.
    EXPECT_EQ(Utf8(FormatCode(0, 0, 0)), "$#,##0.00;[Red]\"-\"$#,##0.00");
    EXPECT_EQ(Shown(0, 0, 0), "$1,234.50");
    // The minus stands unquoted in this code, while the currency code above has it quoted.
    EXPECT_EQ(Utf8(FormatCode(0, 0, 1)), "0.00;[Red]-0.00");
    EXPECT_EQ(Shown(0, 0, 1), "5.00");
    // The second section supplies the minus, so the number must be shown without its own sign;
    // otherwise there would be two.
    EXPECT_EQ(Shown(0, 0, 2), "-5.00");
}

// A text turned clockwise is an angle of 270 and up in the file: 270 is the
// format's 180 (straight down), 315 its 135.
TEST_F(OdsReadRules, RotationAnglesBecomeTheFormatsAngles) {
    // Angles from 270 up to, but not including, 360 turn into 450 minus the angle: 315 gives 135
    // and 359 gives 91. A negative angle is first brought into the circle, so -45 counts as 315.
    // The angles listed up to 180 stay as they are, and 200, which has no counterpart, becomes 0.
    const struct {
        i32 angle;
        u32 rotation;
    } cases[] = {{0, 0},     {45, 45},   {90, 90},  {135, 135}, {180, 180}, {200, 0},
                 {270, 180}, {315, 135}, {359, 91}, {360, 0},   {-45, 135}};
    std::string styles, row = "<table:table-row>";
    for (i32 i = 0; i < i32(std::size(cases)); ++i) {
        // Every angle gets a style of its own, so column i of the row holds the result of case i.
        styles += "<style:style style:name=\"r" + std::to_string(i) +
                  "\" style:family=\"table-cell\"><style:table-cell-properties style:rotation-angle=\"" +
                  std::to_string(cases[i].angle) + "\"/></style:style>";
        row += "<table:table-cell table:style-name=\"r" + std::to_string(i) +
               "\" office:value-type=\"float\" office:value=\"1\"/>";
    }
    ASSERT_EQ(ReadParts(Content(row + "</table:table-row>", styles)), 1);
    for (i32 i = 0; i < i32(std::size(cases)); ++i)
        EXPECT_EQ(Format(0, 0, i)->rotation, cases[i].rotation) << cases[i].angle;
    // And back: the clockwise angles are written as the file turns them.
    for (u32 r = 0; r <= 180; ++r) EXPECT_EQ(OdsRotationOfAngle(OdsAngleOfRotation(r)), i32(r)) << r;
    // The same relation the other way round: 450 - 135 = 315.
    EXPECT_EQ(OdsAngleOfRotation(135), 315);
    // 255 is outside the 0 to 180 covered by the loop and is written as no turn.
    EXPECT_EQ(OdsAngleOfRotation(255), 0);
}

// The conditions of a cell style reach every row a repeated row element
// stands for, as its cells do; the bounds of a between condition part
// outside texts and function calls, at ',' or ';'.
TEST_F(OdsReadRules, ConditionalStylesCoverRepeatedRowsAndTheirBounds) {
    // The three styles separate different things: c1 has a single operand, c2 has a comma inside a
    // quoted text, and c3 has a semicolon inside a function call as well as one between its
    // bounds.
    const std::string automatic =
        "<style:style style:name=\"hi\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:background-color=\"#ffff00\"/></style:style>"
        "<style:style style:name=\"c1\" style:family=\"table-cell\"><style:map "
        "style:condition=\"cell-content()&gt;=100\" "
        "style:apply-style-name=\"hi\"/></style:style>"
        "<style:style style:name=\"c2\" style:family=\"table-cell\"><style:map "
        "style:condition=\"cell-content-is-between(&quot;a,b&quot;,&quot;c&quot;)\" style:apply-style-name=\"hi\"/>"
        "</style:style>"
        "<style:style style:name=\"c3\" style:family=\"table-cell\"><style:map "
        "style:condition=\"cell-content-is-not-between(MAX([.A1];2);10)\" style:apply-style-name=\"hi\"/>"
        "</style:style>";
    const std::string rows =
        "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell table:style-name=\"c1\" "
        "table:number-columns-repeated=\"2\" office:value-type=\"float\" office:value=\"1\"/></table:table-row>"
        "<table:table-row><table:table-cell table:style-name=\"c2\" office:value-type=\"float\" office:value=\"1\"/>"
        "<table:table-cell table:style-name=\"c3\" office:value-type=\"float\" office:value=\"1\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows, automatic)), 1);
    const SheetGrid* g = Grid(0);
    // The formats are looked up by position below, in the order in which their styles first appear
    // on the sheet.
    ASSERT_EQ(g->condFormats.count, 3);
    const CondFormat* repeated = g->condFormats.data[0];
    ASSERT_EQ(repeated->areas.count, 1);
    const Area& a = *repeated->areas.data[0];
    // Three repeated rows of two repeated cells form the single area A1:B3, not one area for each
    // cell or row.
    EXPECT_EQ(std::tuple(a.firstRow, a.lastRow, a.firstColumn, a.lastColumn), std::tuple(0, 2, 0, 1));
    const CondFormatRule* texts = g->condFormats.data[1]->rules.data[0];
    // Operator 1 is between, and the 2 further down is not between.
    EXPECT_EQ(texts->op, 1u);
    const CondFormatRule* call = g->condFormats.data[2]->rules.data[0];
    EXPECT_EQ(call->op, 2u);
    const auto text = [&](const TokenArray* t) {
        return Utf8(FormulaToText(t, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
    };
    // The comma inside the quotes belongs to the text; only the one after the closing quote
    // separates the two bounds.
    EXPECT_EQ(text(&texts->formula1), "\"a,b\"");
    EXPECT_EQ(text(&texts->formula2), "\"c\"");
    // The semicolon inside MAX( ) is passed over, and the one after its closing parenthesis splits
    // the bounds. The text form writes the arguments with a comma.
    EXPECT_EQ(text(&call->formula1), "MAX(A1,2)");
    EXPECT_EQ(text(&call->formula2), "10");
}

// A condition in the namespace of a cell formula is the same condition; one
// this reader does not know is named by the open.
TEST_F(OdsReadRules, NamespacedConditionsAreReadAndUnknownOnesNamed) {
    const std::string automatic =
        "<style:style style:name=\"hi\" style:family=\"table-cell\"><style:text-properties "
        "fo:font-weight=\"bold\"/></style:style>"
        "<style:style style:name=\"c1\" style:family=\"table-cell\"><style:map "
        "style:condition=\"of:cell-content()&gt;1\" style:apply-style-name=\"hi\" "
        "style:base-cell-address=\"$Sheet1.$A$1\"/></style:style>";
    // Both halves of the test read this same row. Only the definition of c1 changes between them,
    // so any difference comes from the condition.
    const std::string rows = "<table:table-row><table:table-cell table:style-name=\"c1\" office:value-type=\"float\" "
                             "office:value=\"5\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows, automatic)), 1);
    ASSERT_EQ(Grid(0)->condFormats.count, 1);
    const CondFormatRule* r = Grid(0)->condFormats.data[0]->rules.data[0];
    // Operator 5 stands for greater than, and the bold flag shows that the applied style was found
    // and taken into the rule.
    EXPECT_EQ(std::tuple(r->type, r->op, r->format.bold), std::tuple(u32(CondRuleCellValue), 5u, 1u));
    EXPECT_EQ(book->contentNotKept & ContentNotKeptCondFormats, 0u);

    const std::string unknown =
        "<style:style style:name=\"hi\" style:family=\"table-cell\"/>"
        "<style:style style:name=\"c1\" style:family=\"table-cell\"><style:map "
        "style:condition=\"cell-content-is-odd()\" style:apply-style-name=\"hi\"/></style:style>";
    ASSERT_EQ(ReadParts(Content(rows, unknown)), 1);
    // The unknown condition makes no rule at all, and the flag below is what tells the user that
    // something was left out.
    EXPECT_EQ(Grid(0)->condFormats.count, 0);
    EXPECT_NE(book->contentNotKept & ContentNotKeptCondFormats, 0u);
}

// A border whose style word is none draws nothing, whatever its width and
// colour say, in any order: empty cells of such a style are not stored, so
// a writer that repeats them over the whole grid loses nothing.
TEST_F(OdsReadRules, BordersOfStyleNoneDrawNothing) {
    // The word none stands in a different place on each side: between width and colour, alone, and
    // first. The left side uses hidden, which has the same effect. Style h has one real line, for
    // contrast.
    const std::string automatic =
        "<style:style style:name=\"g\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:background-color=\"transparent\" fo:border-top=\"0.000cm none #c7c7c7\" "
        "fo:border-bottom=\"none\" fo:border-left=\"#c7c7c7 hidden 1pt\" "
        "fo:border-right=\"none 0.5pt #000000\"/></style:style>"
        "<style:style style:name=\"h\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:border-right=\"0.5pt solid #000000\"/></style:style>";
    // The second row element covers every remaining row, with one value and 16383 empty cells in
    // each. Storing those empty cells would mean more than 17 billion of them.
    const std::string rows =
        "<table:table-row><table:table-cell table:style-name=\"h\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048575\"><table:table-cell table:style-name=\"g\" "
        "office:value-type=\"float\" office:value=\"1\"/><table:table-cell table:style-name=\"g\" "
        "table:number-columns-repeated=\"16383\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows, automatic)), 1);
    const CellFormat* f = Format(0, 1, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::tuple(f->topStyle, f->bottomStyle, f->leftStyle, f->rightStyle), std::tuple(0u, 0u, 0u, 0u));
    // This cell is empty as well, but its right border is real, so it must be stored and have a
    // format.
    ASSERT_NE(Format(0, 0, 0), nullptr);
    EXPECT_NE(Format(0, 0, 0)->rightStyle, 0u);
    // The copies of the value cell fit the usual bound. Had the empty cells counted as content,
    // the bound would have been passed and this flag set.
    EXPECT_EQ(book->contentNotKept & ContentNotKeptRepeatedCells, 0u);
}

TEST_F(OdsReadRules, CellStylesBecomeFormats) {
    // s0 to s4 vary the border, s5 and s6 the font, alignment and fill, and s7 and s8 name each
    // other as parent.
    const std::string styles =
        "<style:style style:name=\"s0\"><style:table-cell-properties fo:border=\"2.5pt solid #ff0000\"/></style:style>"
        "<style:style style:name=\"s1\"><style:table-cell-properties fo:border=\"0.74pt solid #ff0000\"/></style:style>"
        "<style:style style:name=\"s2\"><style:table-cell-properties fo:border=\"thick solid #000000\"/></style:style>"
        "<style:style style:name=\"s3\"><style:table-cell-properties fo:border=\"1pt double #000000\"/></style:style>"
        "<style:style style:name=\"s4\"><style:table-cell-properties fo:border=\"1pt dotted #000000\"/></style:style>"
        "<style:style style:name=\"s5\"><style:text-properties fo:font-weight=\"700\"/>"
        "<style:paragraph-properties fo:text-align=\"end\"/></style:style>"
        "<style:style style:name=\"s6\"><style:text-properties fo:font-weight=\"normal\" fo:font-size=\"xpt\"/>"
        "<style:table-cell-properties fo:background-color=\"transparent\"/></style:style>"
        "<style:style style:name=\"s7\" style:parent-style-name=\"s8\"/>"
        "<style:style style:name=\"s8\" style:parent-style-name=\"s7\"><style:text-properties "
        "style:text-underline-style=\"solid\" fo:font-style=\"italic\"/></style:style>";
    ASSERT_EQ(ReadParts(Content(CellsWithStyles(8)), StylesXml("", styles)), 1);
    // For a solid line the width decides: 2.5pt gives 2, 0.74pt gives 1 and the word thick gives
    // 5. A double line of 1pt gives 6, and a dotted one of 1pt gives 1, like the thin solid line.
    const u32 expected[] = {2, 1, 5, 6, 1};
    for (i32 i = 0; i < 5; ++i) EXPECT_EQ(Format(0, 0, i)->topStyle, expected[i]) << i;
    EXPECT_EQ(Format(0, 0, 0)->topColour, 10u);
    EXPECT_EQ(book->fonts.data[Format(0, 0, 5)->font]->weight, 700);
    EXPECT_EQ(Format(0, 0, 5)->horizontalAlign, 3u);
    // A transparent background means no fill, not a fill in some colour.
    EXPECT_EQ(Format(0, 0, 6)->fillPattern, 0u);
    // "xpt" holds no number, so the size is ignored and the font height stays at 200.
    EXPECT_EQ(book->fonts.data[Format(0, 0, 6)->font]->height, 200);
    // A parent chain that returns to itself ends.
    const Font* looped = book->fonts.data[Format(0, 0, 7)->font];
    // s7 sets nothing itself. Italic and underline come from its parent s8, so the properties are
    // inherited even though the chain is circular.
    EXPECT_TRUE(IsFontItalic(looped));
    EXPECT_NE(looped->underline, 0u);
}

TEST_F(OdsReadRules, SheetsFromTablesAndTheActiveSheet) {
    const std::string content =
        "<office:document-content><office:automatic-styles><style:style style:name=\"h\" style:family=\"table\">"
        "<style:table-properties table:display=\"false\"/></style:style></office:automatic-styles><office:body>"
        "<office:spreadsheet><table:table table:name=\"A\" table:style-name=\"h\"><table:table-row><table:table-cell "
        "table:formula=\"of:=[C.A1]\" office:value-type=\"float\" office:value=\"1\"/></table:table-row></table:table>"
        "<table:table table:name=\"0123456789012345678901234567890123456789\"/>"
        "<table:table table:name=\"C\" table:style-name=\"h\"><table:table-row><table:table-cell "
        "office:value-type=\"float\" office:value=\"3\"/></table:table-row></table:table>"
        "</office:spreadsheet></office:body></office:document-content>";
    ASSERT_EQ(ReadParts(content), 1);
    // The table with the 40-character name makes no sheet, so the third table of the file becomes
    // sheet 1.
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(Name(1), "C");
    EXPECT_EQ(Value(1, 0, 0), "n:3");
    // The formula stands in the first table and names a sheet that comes later in the file, so the
    // reference must be resolved although table C has not been reached yet.
    EXPECT_EQ(Formula(0, 0, 0), "C!A1");
    // Every sheet hidden: the first is active.
    EXPECT_EQ(book->activeSheet, 0);
}

// What a file gives twice replaces what it gave before: the last value
// counts, and the earlier one is let go.
TEST_F(OdsReadRules, PropertiesGivenTwiceKeepTheLast) {
    const std::string meta = "<office:document-meta><office:meta><dc:title>first</dc:title><dc:title>second"
                             "</dc:title></office:meta></office:document-meta>";
    const std::string automatic =
        "<style:style style:name=\"c\" style:family=\"table-cell\"><style:text-properties fo:font-weight=\"normal\"/>"
        "<style:text-properties fo:font-weight=\"bold\"/></style:style>";
    // The validation has two help messages that differ in both title and text, so a mix of the two
    // would show in the checks below.
    const std::string content =
        "<office:document-content><office:automatic-styles>" + automatic +
        "</office:automatic-styles><office:body><office:spreadsheet><table:content-validations>"
        "<table:content-validation table:name=\"v\"><table:help-message table:title=\"a\"><text:p>one</text:p>"
        "</table:help-message><table:help-message table:title=\"b\" table:display=\"true\"><text:p>two</text:p>"
        "</table:help-message></table:content-validation></table:content-validations><table:table "
        "table:name=\"S\" table:style-name=\"t\"><table:table-row><table:table-cell table:style-name=\"c\" "
        "table:content-validation-name=\"v\" office:value-type=\"float\" office:value=\"1\"/></table:table-row>"
        "</table:table></office:spreadsheet></office:body></office:document-content>";
    const std::string styles =
        "<office:document-styles><office:automatic-styles><style:page-layout style:name=\"pm\">"
        "<style:page-layout-properties fo:margin-left=\"1in\"/><style:page-layout-properties fo:margin-left=\"2in\"/>"
        "</style:page-layout></office:automatic-styles><office:master-styles><style:master-page style:name=\"mp\" "
        "style:page-layout-name=\"pm\"/></office:master-styles></office:document-styles>";
    // The left margin is reached in steps: the table's style t names the master page mp, which
    // names the page layout pm in styles.xml. If one link is missing, the margin check fails.
    const std::string table = "<style:style style:name=\"t\" style:family=\"table\" style:master-page-name=\"mp\"/>";
    std::string withTable = content;
    // The table style is placed just before the end of the automatic styles, beside the cell style
    // already there.
    withTable.insert(withTable.find("</office:automatic-styles>"), table);
    ASSERT_EQ(ReadParts(withTable, styles, meta), 1);
    EXPECT_EQ(Utf8(book->properties[0]), "second");
    EXPECT_EQ(book->fonts.data[Format(0, 0, 0)->font]->weight, 700);
    const ValidationRule* rule = &Grid(0)->validations.data[FindValidationAt(Grid(0), 0, 0)]->rule;
    EXPECT_EQ(Utf8(rule->inputTitle), "b");
    EXPECT_EQ(Utf8(rule->inputMessage), "two");
    // The margin is held in inches, so the second value, 2in, reads as 2.0.
    EXPECT_DOUBLE_EQ(book->sheets.data[0]->pageSetup.leftMargin, 2.0);
}

TEST_F(OdsReadRules, MetaAndDamagedPackages) {
    const std::string meta = "<office:document-meta><office:meta><dc:title>T</dc:title><dc:description>a_x0009_b"
                             "</dc:description><meta:creation-date>2024-05-01T13:45:00Z</meta:creation-date>"
                             "</office:meta></office:document-meta>";
    ASSERT_EQ(ReadParts(Content(""), "", meta), 1);
    EXPECT_EQ(Utf8(book->properties[0]), "T");
    // The sequence _x0009_ in the file is an escape for the character with that hexadecimal code,
    // a tab.
    EXPECT_EQ(Utf8(book->properties[4]), "a\tb");
    // The creation time is split into two halves; a high half other than 0 shows that a date was
    // read.
    EXPECT_NE(book->created.dwHighDateTime, 0u);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    ASSERT_EQ(ReadParts(Content(""), "",
                        "<office:document-meta><office:meta><meta:creation-date>2024-05-01T13:45:00"
                        "</meta:creation-date></office:meta></office:document-meta>"),
              1);
    // This time stamp lacks the Z of the first one, and without it the creation time stays unset.
    EXPECT_EQ(book->created.dwHighDateTime, 0u);

    // Not a zip archive: 0, the separators as they were.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    // Neither separator has its usual value here, so a failed read that left the usual pair behind
    // would be noticed.
    ListSeparator = u';';
    DecimalSeparator = u',';
    EXPECT_EQ(ReadOdsFile(WriteFile("not.ods", "this is no archive").c_str()), 0);
    EXPECT_EQ(ListSeparator, u';');
    EXPECT_EQ(DecimalSeparator, u',');
    // The separators are global and later tests read numbers and formulas with them, so they go
    // back to the usual pair.
    ListSeparator = u',';
    DecimalSeparator = u'.';

    // Without content.xml the workbook still has a sheet; cut-off XML keeps
    // what came before the damage.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    // The metadata is there but the content is empty; the read still succeeds and makes one sheet,
    // so a workbook does not end up without any.
    ASSERT_EQ(ReadParts("", "", meta), 1);
    EXPECT_EQ(book->sheets.count, 1);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    std::string cut = Content("<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                              "<table:table-cell office:value-type=\"float\" office:value=\"2\"/></table:table-row>");
    // The text stops inside the start tag of the second cell, followed by characters that are no
    // valid markup. Only the first cell is complete, and it must survive.
    ASSERT_EQ(ReadParts(cut.substr(0, cut.find("office:value=\"2\"")) + "<<<"), 1);
    EXPECT_EQ(Value(0, 0, 0), "n:1");
}

TEST_F(OdsReadRules, DocumentTypesAndCommentsAreNoEntrance) {
    // A document type could define entities: the reader refuses it and
    // reads nothing of that part.
    const std::string hostile = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                                "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
                                Content("<table:table-row><table:table-cell office:value-type=\"string\">"
                                        "<text:p>&b;</text:p></table:table-cell></table:table-row>");
    // The read itself succeeds. The refused part counts as having no content, which leaves one
    // sheet without cells, much as for a package with no content.xml.
    ASSERT_EQ(ReadParts(hostile), 1);
    ASSERT_EQ(book->sheets.count, 1);
    EXPECT_EQ(Grid(0)->cells.count, 0);
    // Comments are passed over, also ones that look like tables.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    // The comment holds the start tag of a table with no end tag. If it were taken for markup
    // there would be a sheet named Ghost, which the count below rules out.
    ASSERT_EQ(ReadParts(Content("<!-- <table:table table:name=\"Ghost\"> --><table:table-row><table:table-cell "
                                "office:value-type=\"float\" office:value=\"1\"/></table:table-row>")),
              1);
    ASSERT_EQ(book->sheets.count, 1);
    EXPECT_EQ(Value(0, 0, 0), "n:1");
}

TEST_F(OdsReadRules, NumbersAreReadAsThePackageReaderReadsThem) {
    // The texts include a leading plus, both spellings of the exponent, and more digits than a
    // double can hold. 12345678901234567, for example, is above 2^53 and odd, so it has to be
    // rounded to a neighbouring even number.
    const char* const texts[] = {"0.1",
                                 "123.456",
                                 "-7.25",
                                 "1e3",
                                 "0.30000000000000004",
                                 "999999999999999",
                                 "0.000123456789012",
                                 "12345678901234567",
                                 "+5",
                                 "1.5E-7",
                                 "-0.0000001"};
    std::string row = "<table:table-row>";
    for (const char* t : texts)
        row += std::string("<table:table-cell office:value-type=\"float\" office:value=\"") + t + "\"/>";
    ASSERT_EQ(ReadParts(Content(row + "</table:table-row>")), 1);
    for (i32 i = 0; i < i32(sizeof texts / sizeof texts[0]); ++i) {
        // The cells follow the order of the texts, so column i belongs to texts[i].
        const Cell* c = At(0, 0, i);
        ASSERT_NE(c, nullptr) << texts[i];
        // As the package reader parses numbers: the double nearest to all
        // the digits.
        EXPECT_EQ(c->value.number, XmlParseNumber(Utf8ToUtf16(texts[i]).c_str())) << texts[i];
        // An exact comparison without tolerance: 0.30000000000000004 and 0.3 are different
        // doubles, and a reader that kept only 15 digits would mix them up.
        EXPECT_EQ(c->value.number, std::strtod(texts[i], nullptr)) << texts[i];
    }
}
