// Saving workbooks as .xlsx: the package is sound (unzip -t), peers read
// back the values, formulas, styles and sheet names (openpyxl), the parts
// name the standard namespaces, and a failed save leaves the old file.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"
#include "formats/registry.h"
#include "model/appoptions.h"
#include "model/columnruns.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/hyperlink.h"
#include "model/externref.h"
#include "formula/compiler.h"
#include "model/cellinput.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "tests/package/package_fixture.h"

namespace {

// Each test builds a workbook in memory, saves it with Save, and looks at the result by up to
// three routes: the raw text of a part through Member, what openpyxl understands through Peer, or
// what this program's own reader makes of it through ReadIntoNewBook. Sheets, rows and columns are
// addressed from 0 in all helpers, so Put(0, 2, 0) is A3 of the first sheet, while expected XML
// and Python scripts count from 1. The workbook lives in the global OpenWorkbooks list and is
// named by its index there, so SetUp must append it before a formula is compiled or a file saved.
// CurrentBook is a separate global that some tests move on purpose.
class XlsxWriteTest : public PackageFileTest {
  protected:
    Workbook* book = nullptr;
    // Place of book in OpenWorkbooks. It stays the same when a test makes another workbook
    // current, and Save and the formula helpers use it rather than CurrentBook.
    i32 bookIndex = -1;

    void SetUp() override {
        PackageFileTest::SetUp();
        book = NewWorkbookRecord();
        ResetWorkbookPalette(book);
        book->hScrollBar = book->vScrollBar = book->sheetTabs = 1;
        // The height is in twips, twentieths of a point, so 220 is 11 points. This font goes in
        // before any font of a test.
        AddFont(u"Calibri", 220, 400);
        CellFormat f;
        InitCellFormat(&f);
        // Tests that intern formats of their own set this same value, so their formats differ from
        // this default one only in the fields they set out to check. That matters where a test
        // counts the formats written.
        f.verticalAlign = 2;
        CellFormatArrayIntern(&book->cellFormats, &f);
        WorkbookArrayAppend(&OpenWorkbooks, book);
        bookIndex = OpenWorkbooks.count - 1;
        CurrentBook = bookIndex;
    }

    void TearDown() override {
        // The whole list goes, including workbooks that a test appended itself or through
        // ReadIntoNewBook, so tests do not free them. CurrentBook is then set to -1 because no
        // index is valid any more.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        // Answers and log of the message-box hooks outlive a test. FailedSaveLeavesThePreviousFile
        // counts log entries, so nothing may carry over.
        TestClearAnswers();
        TestClearLog();
        PackageFileTest::TearDown();
    }

    // Returns the index of the new font, which is what CellFormat::font and
    // DrawingObject::fontIndex hold. The font gets the automatic colour, no style and no underline
    // from here; a test changes those through book->fonts afterwards.
    i32 AddFont(const char16_t* face, i32 twips, i32 weight) {
        Font* font = NewFont();
        SetFontFaceName(font, face);
        font->height = twips;
        font->weight = weight;
        font->colour = FontColourAuto;
        FontArrayAppend(&book->fonts, font);
        return book->fonts.count - 1;
    }

    // The result is the value to store in Cell::format, directly or as the last argument of
    // PutNumber.
    u32 AddFormat(const CellFormat& f) { return u32(CellFormatArrayIntern(&book->cellFormats, &f)); }

    // The first sheet's hidden name of its filter range.
    void AddFilterDatabase(const char16_t* ref) {
        DefinedName* n = NewDefinedName();
        // The name is not the spelled-out word but one character, the built-in name's code plus 1,
        // followed by the terminating zero. The added 1 keeps the character from being the
        // terminator when a code is 0.
        char16_t code[2] = {char16_t(BuiltinFilterDatabase + 1), 0};
        SetWideString(&n->name, code);
        n->flags = NameHidden;
        // Scopes count sheets from 1, and 0 means the whole workbook. So 1 is the first sheet, the
        // one Grid(0) returns, and a filter on another sheet would need a different scope.
        n->scope = 1;
        // Names are compiled with 'R' throughout these tests, while cell formulas in PutFormula
        // use 'V'. A name such as this one has to keep its reference instead of being reduced to a
        // value.
        CompileFormula({0, bookIndex, 0, 0, 0, 1}, ref, 'R', &n->formula);
        DefinedNameArrayAppend(&book->names, n);
    }

    // Gives the sheet a grid whatever its type, so macro sheets can hold cells too. The new sheet
    // takes the next position in book->sheets, which is the number the other helpers expect. The
    // returned pointer lets a test set further fields, such as hidden.
    Sheet* AddSheet(const char16_t* name, u32 type = SheetWorksheet) {
        Sheet* s = NewSheet();
        SetSheetName(s, name);
        s->zoom = 100;
        s->type = type;
        SheetGrid* g = NewSheetGrid();
        g->options = GridShowGridlines | GridShowHeaders | GridShowZeros;
        g->defaultRowHeight = 300;
        s->content = g;
        SheetArrayAppend(&book->sheets, s);
        return s;
    }

    SheetGrid* Grid(i32 sheet) { return SheetGridOf(book->sheets.data[sheet]); }

    // Makes the cell when it is not there yet and otherwise returns the existing one. Tests rely
    // on this to visit a cell twice: once for its formula and again for the cached result. A cell
    // that is only given a format stays empty but exists.
    Cell* Put(i32 sheet, i32 row, i32 col) { return GetOrInsertCell(Grid(sheet), row, col); }
    // Format 0 is the default format interned in SetUp, or an index from AddFormat.
    void PutNumber(i32 sheet, i32 row, i32 col, double v, u32 format = 0) {
        Cell* c = Put(sheet, row, col);
        SetNumber(&c->value, v);
        c->format = format;
    }
    void PutText(i32 sheet, i32 row, i32 col, const char16_t* text) { SetString(&Put(sheet, row, col)->value, text); }
    // Sets the formula alone. A test that wants a calculated cell must set the value afterwards,
    // since nothing here computes one. The language decides which function names and words the
    // text is read with: 0 for English, 9 for German.
    void PutFormula(i32 sheet, i32 row, i32 col, const char16_t* text, i32 language = 0) {
        TokenArray t = {};
        CompileFormula({language, bookIndex, sheet, row, col, 1}, text, 'V', &t);
        SetCellFormula(Put(sheet, row, col), &t);
        // The token array is local to this call, so its buffer is released here once the cell has
        // taken the formula.
        ByteBufClear(&t.bytes, 1);
    }

    // Returns 1 on success and 0 on failure. The workbook saved is the fixture's own, even when
    // CurrentBook names another one. The extension in the name does not choose the format; type
    // does, so an .xlsb needs FileTypeXlsb as well.
    i32 Save(const std::string& name, u32 type = FileTypeXlsx, i32* messageId = nullptr) {
        return WriteXlsxFile(bookIndex, Device(name).c_str(), type, messageId);
    }

    // A saved file read into a new workbook, made current; null when it
    // does not read.
    Workbook* ReadIntoNewBook(const std::string& file) {
        // ReadXlsxFile takes only a path and fills the current workbook, so the new record must be
        // in OpenWorkbooks and be current before the call. It gets a first font and a first cell
        // format beforehand, as the fixture's own workbook does.
        Workbook* second = NewWorkbookRecord();
        ResetWorkbookPalette(second);
        second->fileType = FileTypeXlsx;
        FontArrayAppend(&second->fonts, NewFont());
        CellFormatArrayAppend(&second->cellFormats, NewCellFormat());
        WorkbookArrayAppend(&OpenWorkbooks, second);
        // The new workbook remains current after the return. A test that goes on to save it passes
        // CurrentBook to WriteXlsxFile, because Save would write the fixture's workbook again.
        CurrentBook = OpenWorkbooks.count - 1;
        return ReadXlsxFile(Device(file).c_str()) == 1 ? second : nullptr;
    }

    // The text of one member of a saved package.
    std::string Member(const std::string& file, const std::string& member) {
        // unzip takes member names as patterns: brackets are escaped.
        std::string pattern;
        // For example "[Content_Types].xml" becomes "\[Content_Types\].xml". The single quotes
        // around the pattern in the command keep the shell from taking the backslashes away before
        // unzip sees them.
        for (char c : member) {
            if (c == '[' || c == ']') pattern += '\\';
            pattern += c;
        }
        std::string out;
        // A member that is not in the package gives "", the same as an empty one.
        // WorkbookWithoutTextWritesNoSharedStrings uses this to show that a part was not written.
        if (Run("unzip -p '" + Host(file) + "' '" + pattern + "'", &out) != 0) return "";
        return out;
    }

    // Runs a Python script with openpyxl over the saved file; "" and a
    // skipped test when openpyxl is missing.
    std::string Peer(const std::string& file, const std::string& script) {
        // Without openpyxl this only returns "" and skips nothing by itself. Callers therefore
        // start with REQUIRE_OPENPYXL or put the call inside a check of PythonWith.
        std::string python = PythonWith("openpyxl");
        if (python.empty()) return "";
        // The script begins with the workbook already loaded as wb. It is loaded without
        // data_only, so a formula cell prints its formula, not its cached result.
        WriteHost("peer.py", "import openpyxl, sys\nwb = openpyxl.load_workbook(sys.argv[1])\n" + script);
        std::string out;
        int rc = Run(python + " '" + Host("peer.py") + "' '" + Host(file) + "'", &out);
        // An EXPECT and not an ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_EQ(rc, 0) << out;
        return out;
    }
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and let the test run on. It belongs at the top of a test that has nothing to
// check without the peer. Tests with checks of their own guard only the Peer call with a plain if.
#define REQUIRE_OPENPYXL()                                                                                             \
    if (PythonWith("openpyxl").empty())                                                                                \
    GTEST_SKIP() << "python3 -c \"import openpyxl\" fails: "                                                           \
                    "install python3-openpyxl for the peer tests"

TEST_F(XlsxWriteTest, PackagePassesUnzipAndNamesTheStandardParts) {
    AddSheet(u"Sheet1");
    PutNumber(0, 0, 0, 1);
    // A text cell is needed for xl/sharedStrings.xml, one of the parts looked for below, to be
    // written at all.
    PutText(0, 1, 0, u"text");
    ASSERT_EQ(Save("a.xlsx"), 1);
    std::string out;
    // unzip -t checks the CRC of each member and lists its name, so the same output serves to look
    // for the parts.
    ASSERT_EQ(Run("unzip -t '" + Host("a.xlsx") + "'", &out), 0) << out;
    for (const char* member : {"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                               "xl/worksheets/sheet1.xml", "xl/theme/theme1.xml", "xl/sharedStrings.xml",
                               "docProps/core.xml", "docProps/app.xml", "[Content_Types].xml"})
        EXPECT_NE(out.find(member), std::string::npos) << member;
    EXPECT_NE(
        Member("a.xlsx", "xl/workbook.xml").find("xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""),
        std::string::npos);
    EXPECT_NE(Member("a.xlsx", "_rels/.rels")
                  .find("Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                        "Target=\"xl/workbook.xml\""),
              std::string::npos);
    std::string types = Member("a.xlsx", "[Content_Types].xml");
    // rfind with position 0 can only match at the very start, so this checks that the part begins
    // with the declaration and its line end.
    EXPECT_EQ(types.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n", 0), 0u);
    EXPECT_NE(types.find("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"),
              std::string::npos);
    // The default type for "bin" is written only when the package holds such a part.
    // PrinterSettingsAreWrittenBackAsTheirImage checks the opposite case.
    EXPECT_EQ(types.find("Extension=\"bin\""), std::string::npos);
}

TEST_F(XlsxWriteTest, ChartSheetGetsItsPart) {
    AddSheet(u"Sheet1");
    PutNumber(0, 0, 0, 1);
    // Built by hand rather than with AddSheet, so the sheet has no grid. The writer must handle a
    // sheet whose content is not a cell grid. Its part is chartsheets/sheet1.xml although it is
    // the second sheet, since each folder numbers its parts from 1.
    Sheet* chart = NewSheet();
    SetSheetName(chart, u"Chart1");
    chart->type = SheetChart;
    SheetArrayAppend(&book->sheets, chart);
    ASSERT_EQ(Save("c.xlsx"), 1);
    std::string out;
    ASSERT_EQ(Run("unzip -t '" + Host("c.xlsx") + "'", &out), 0) << out;
    // Every part the workbook's relationships name is in the package.
    EXPECT_NE(Member("c.xlsx", "xl/_rels/workbook.xml.rels").find("chartsheets/sheet1.xml"), std::string::npos);
    EXPECT_NE(Member("c.xlsx", "xl/chartsheets/sheet1.xml").find("<chartsheet"), std::string::npos);
    if (!PythonWith("openpyxl").empty()) {
        EXPECT_EQ(Peer("c.xlsx", "print(wb.sheetnames)\n"), "['Sheet1', 'Chart1']\n");
    }
}

TEST_F(XlsxWriteTest, WorkbookWithoutTextWritesNoSharedStrings) {
    AddSheet(u"Sheet1");
    PutNumber(0, 0, 0, 2);
    ASSERT_EQ(Save("n.xlsx"), 1);
    // The part, its relationship and its content type must come and go together. A relationship or
    // type left behind would name a part that is not in the package.
    EXPECT_EQ(Member("n.xlsx", "xl/sharedStrings.xml"), "");
    EXPECT_EQ(Member("n.xlsx", "xl/_rels/workbook.xml.rels").find("sharedStrings"), std::string::npos);
    EXPECT_EQ(Member("n.xlsx", "[Content_Types].xml").find("sharedStrings"), std::string::npos);
}

TEST_F(XlsxWriteTest, PeerReadsValuesAndSheetNames) {
    REQUIRE_OPENPYXL();
    AddSheet(u"Data & <more>");
    // The hidden state must reach the file without dropping the sheet, so the peer still lists it
    // and reads its cell.
    AddSheet(u"Second")->hidden = 1;
    // The values go down column A. 2147483648 is one more than a signed 32-bit integer holds and
    // -2147483648 is its lowest value. 0.1 + 0.2 needs 17 significant digits to come back as the
    // same double; with 15 it would read as 0.3. Python prints whole numbers without ".0" here
    // because openpyxl makes an int of a number text that has no point or exponent.
    struct NumberCase {
        double v;
        const char* expected;
    } numbers[] = {{3, "3"},
                   {2147483648.0, "2147483648"},
                   {-2147483648.0, "-2147483648"},
                   {0.1, "0.1"},
                   {0.1 + 0.2, "0.30000000000000004"},
                   {1.0 / 3, "0.3333333333333333"},
                   {1e300, "1e+300"},
                   {-2.5e-10, "-2.5e-10"}};
    i32 row = 0;
    for (const NumberCase& c : numbers) PutNumber(0, row++, 0, c.v);
    PutText(0, 0, 1, u"a & b < c > d \"q\" 'x'");
    PutText(0, 1, 1, u" leading and trailing ");
    // The characters take two, three and four bytes in UTF-8, and the last one is a surrogate pair
    // in the UTF-16 text. The script prints with ascii() so that the terminal's encoding has no
    // part in the result.
    PutText(0, 2, 1, u"\u00e9\u4e2d\U0001F600");
    // The same text as in row 0, so two cells refer to one shared string.
    PutText(0, 3, 1, u"a & b < c > d \"q\" 'x'");
    // The text contains what looks like the escape for "A". Unless the writer escapes the
    // underscore itself, the peer would read "underAscore".
    PutText(0, 4, 1, u"under_x0041_score");
    SetTrue(&Put(0, 5, 1)->value);
    SetErrDivZero(&Put(0, 6, 1)->value);
    PutNumber(1, 0, 0, 42);
    ASSERT_EQ(Save("v.xlsx"), 1);
    std::string out = Peer("v.xlsx", "print(wb.sheetnames)\n"
                                     "ws = wb.worksheets[0]\n"
                                     "for r in range(1, 9): print(repr(ws.cell(r, 1).value))\n"
                                     "for r in range(1, 8): print(ascii(ws.cell(r, 2).value))\n"
                                     "print(wb.worksheets[1].sheet_state, wb.worksheets[1]['A1'].value)\n");
    std::string expected = "['Data & <more>', 'Second']\n";
    for (const NumberCase& c : numbers) expected += std::string(c.expected) + "\n";
    expected += "'a & b < c > d \"q\" \\'x\\''\n"
                "' leading and trailing '\n"
                "'\\xe9\\u4e2d\\U0001f600'\n"
                "'a & b < c > d \"q\" \\'x\\''\n"
                "'under_x0041_score'\n"
                "True\n"
                "'#DIV/0!'\n"
                "hidden 42\n";
    EXPECT_EQ(out, expected);
}

TEST_F(XlsxWriteTest, TextXmlCannotCarryTravelsInTheEscapeForm) {
    AddSheet(u"S");
    // Three cases in one text. Character 1 becomes _x0001_. The literal _x0041_ gets its first
    // underscore escaped, giving _x005F_x0041_, so a reader decodes it back to the same letters.
    // The tab is allowed in XML and stays as it is.
    PutText(0, 0, 0, u"ctl\x01_x0041_ & tab\t");
    ASSERT_EQ(Save("c.xlsx"), 1);
    EXPECT_NE(Member("c.xlsx", "xl/sharedStrings.xml").find("<t>ctl_x0001__x005F_x0041_ &amp; tab\t</t>"),
              std::string::npos);
}

TEST_F(XlsxWriteTest, SharedStringsAreSortedAndCounted) {
    AddSheet(u"S");
    PutText(0, 0, 0, u"b");
    PutText(0, 1, 0, u"a");
    PutText(0, 2, 0, u"b");
    PutText(0, 3, 0, u"B");
    ASSERT_EQ(Save("s.xlsx"), 1);
    std::string sst = Member("s.xlsx", "xl/sharedStrings.xml");
    // count is the number of cells with text, 4, and uniqueCount the number of different texts, 3.
    // The order is by character code, so "B" comes before "a" and stays apart from "b", whatever
    // order the cells were filled in.
    EXPECT_NE(sst.find("count=\"4\" uniqueCount=\"3\"><si><t>B</t></si><si><t>a</t></si><si><t>b</t></si></sst>"),
              std::string::npos)
        << sst;
}

TEST_F(XlsxWriteTest, PeerReadsFormulasAndUncalculatedFormulasKeepTheirText) {
    REQUIRE_OPENPYXL();
    AddSheet(u"F");
    PutNumber(0, 0, 0, 2);
    PutNumber(0, 1, 0, 3);
    PutFormula(0, 2, 0, u"=SUM(A1:A2)*2"); // never calculated: no value
    // The formula and its result both hold characters that are markup in XML. The result is set
    // separately on the next line, as a calculation would leave it.
    PutFormula(0, 3, 0, u"=IF(A1>1,\"big & <x>\",\"small\")");
    SetString(&Put(0, 3, 0)->value, u"big & <x>");
    // Only the leading equals sign introduces the formula; the second is the comparison and must
    // stay in the text.
    PutFormula(0, 4, 0, u"=A1=2");
    SetTrue(&Put(0, 4, 0)->value);
    ASSERT_EQ(Save("f.xlsx"), 1);
    std::string sheet = Member("f.xlsx", "xl/worksheets/sheet1.xml");
    // A formula without a value has no v element at all, so a reader can tell "not calculated"
    // from a result of 0 or an empty text. The f element leaves out the leading equals sign, and
    // openpyxl puts it back.
    EXPECT_NE(sheet.find("<c r=\"A3\"><f>SUM(A1:A2)*2</f></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("t=\"str\"><f>IF(A1&gt;1,\"big &amp; &lt;x&gt;\",\"small\")</f><v>big &amp; &lt;x&gt;</v>"),
              std::string::npos)
        << sheet;
    std::string out = Peer("f.xlsx", "ws = wb.active\n"
                                     "for r in range(3, 6): print(ws.cell(r, 1).value)\n");
    EXPECT_EQ(out, "=SUM(A1:A2)*2\n=IF(A1>1,\"big & <x>\",\"small\")\n=A1=2\n");
}

// A workbook typed in the German interface (WAHR, #NV, German function
// names and separators) is saved with the words and names of the file
// format: peers read TRUE, #N/A and English formulas.
TEST_F(XlsxWriteTest, ASaveFromTheGermanInterfaceKeepsTheEnglishWords) {
    REQUIRE_OPENPYXL();
    AddSheet(u"F");
    // These are globals of the whole program, not of the workbook. They stand for the German
    // interface during typing, compiling and the save itself, so that a writer which used the
    // interface's words or separators would show it.
    CurrentLanguage = 9;
    ListSeparator = u';';
    DecimalSeparator = u',';
    // The typed words go through the same parser as input in a cell. WAHR and falsch, the latter
    // in lower case, give booleans, and #NV gives an error. Which of b and e holds the result
    // depends on the kind returned.
    for (auto [row, typed] : {std::pair{0, u"WAHR"}, std::pair{1, u"#NV"}, std::pair{2, u"falsch"}}) {
        u32 b = 0, e = 0;
        const i32 kind = ParseCellInput({9, bookIndex, 0, row, 0, 1}, typed, {.boolean = &b, .errorCode = &e});
        ASSERT_TRUE(kind == CellInputBoolean || kind == CellInputError) << row;
        if (kind == CellInputBoolean)
            SetBoolean(&Put(0, row, 0)->value, b);
        else
            SetError(&Put(0, row, 0)->value, e);
    }
    // The German text uses the semicolon between arguments and the comma as decimal sign, so
    // "1,5;2" is two arguments, 1.5 and 2. In the file it reads IF(TRUE,1.5,2).
    PutFormula(0, 0, 1, u"=WENN(WAHR;1,5;2)", 9);
    SetNumber(&Put(0, 0, 1)->value, 1.5);
    PutFormula(0, 1, 1, u"=ISTNV(#NV)", 9);
    SetTrue(&Put(0, 1, 1)->value);
    PutFormula(0, 2, 1, u"=A1&\"\"", 9);
    // This result is a text and not a boolean, so its German word is data and is not translated.
    // The formula that made it is.
    SetString(&Put(0, 2, 1)->value, u"WAHR");
    // The backslash, doubled for C++, separates the columns of an array constant here. The file
    // has a comma in its place: {FALSE,#DIV/0!}.
    PutFormula(0, 3, 1, u"={FALSCH\\#DIV/0!}", 9);
    SetFalse(&Put(0, 3, 1)->value);
    // The result is kept and checked only after the English settings are back. A failed ASSERT
    // leaves the test at once and would otherwise carry the German settings into later tests.
    const i32 saved = Save("de.xlsx");
    CurrentLanguage = 0;
    SetEnglishLocaleDefaults();
    ASSERT_EQ(saved, 1);
    std::string sheet = Member("de.xlsx", "xl/worksheets/sheet1.xml");
    for (const char* part :
         {"<f>IF(TRUE,1.5,2)</f>", "<f>ISNA(#N/A)</f>", "<f>{FALSE,#DIV/0!}</f>", "t=\"e\"><v>#N/A</v>"})
        EXPECT_NE(sheet.find(part), std::string::npos) << part << "\n" << sheet;
    // Column A of row 4 was never filled, so the last line starts with None. A3 comes back as the
    // boolean False and not as the text "falsch".
    std::string out = Peer("de.xlsx", "ws = wb.active\n"
                                      "for r in range(1, 5): print(repr(ws.cell(r, 1).value), ws.cell(r, 2).value)\n");
    // The text a formula gave is its cached result, as the interface showed it.
    EXPECT_EQ(out, "True =IF(TRUE,1.5,2)\n'#N/A' =ISNA(#N/A)\nFalse =A1&\"\"\nNone ={FALSE,#DIV/0!}\n");
}

// Characters XML cannot carry travel as "_xHHHH_" in every text the writer
// puts out (formula results and formula texts too, not only shared
// strings), and a text that looks like such an escape comes back unchanged:
// the saved file is valid XML for a peer, and saving it again gives the
// same parts.
TEST_F(XlsxWriteTest, ControlCharactersAndEscapeLookalikesSurviveSaving) {
    REQUIRE_OPENPYXL();
    AddSheet(u"Esc");
    // The formula text is plain here and only its cached result, set on the next line, holds a
    // control character. The fourth cell has one in the formula text as well, inside a string
    // constant.
    PutFormula(0, 0, 0, u"=CHAR(3)");
    SetString(&Put(0, 0, 0)->value, u"\x03");
    PutText(0, 1, 0, u"a_x0001_b");
    PutText(0, 2, 0, u"tab\there\x02");
    PutFormula(0, 3, 0, u"=\"_x0041_\"&\"\x01\"");
    SetString(&Put(0, 3, 0)->value, u"_x0041_\x01");
    ASSERT_EQ(Save("e.xlsx"), 1);
    std::string sheet = Member("e.xlsx", "xl/worksheets/sheet1.xml");
    // The raw bytes must not appear anywhere in the part, since character references for them are
    // not allowed in XML 1.0 either.
    EXPECT_EQ(sheet.find('\x03'), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find('\x01'), std::string::npos) << sheet;
    // openpyxl refuses a part that is not valid XML; it decodes the
    // underscore escape of shared strings (and leaves other escapes be).
    std::string out = Peer("e.xlsx", "ws = wb.active\n"
                                     "print(ws['A1'].value, ws['A2'].value)\n");
    EXPECT_EQ(out, "=CHAR(3) a_x0001_b\n");

    // Read back, saved again: the same texts and the same parts.
    Workbook* second = ReadIntoNewBook("e.xlsx");
    ASSERT_NE(second, nullptr);
    SheetGrid* g = SheetGridOf(second->sheets.data[0]);
    const char16_t* expected[] = {u"\x03", u"a_x0001_b", u"tab\there\x02", u"_x0041_\x01"};
    for (i32 r = 0; r < 4; ++r) {
        const Cell* c = FindCell(g, r, 0);
        ASSERT_NE(c, nullptr);
        // The tag is checked with an ASSERT before the text is used, because value.text only has a
        // meaning for a string. The comparison converts both sides to UTF-8 so that contents are
        // compared and a failure prints readable text.
        ASSERT_EQ(c->value.tag, ValString) << r;
        EXPECT_EQ(Utf16ToUtf8(c->value.text), Utf16ToUtf8(expected[r])) << r;
    }
    // Calls the writer directly because ReadIntoNewBook has made the second workbook current and
    // Save would write the first one.
    ASSERT_EQ(WriteXlsxFile(CurrentBook, Device("e2.xlsx").c_str(), FileTypeXlsx, nullptr), 1);
    // Equal parts after a round trip show that escapes are neither lost nor added to. If the
    // reader left an escape undecoded, the writer would escape its underscore again and the file
    // would grow with each save.
    EXPECT_EQ(Member("e2.xlsx", "xl/worksheets/sheet1.xml"), sheet);
    EXPECT_EQ(Member("e2.xlsx", "xl/sharedStrings.xml"), Member("e.xlsx", "xl/sharedStrings.xml"));
}

// Empty cells of a fill on the sheet's last column and last row lie
// outside the saved size, but inside every row's span: the span holds each
// cell of its row.  openpyxl and this reader find them with their fill.
TEST_F(XlsxWriteTest, RowSpansHoldTheFormattedCellsOfTheLastColumnAndRow) {
    AddSheet(u"Edges");
    CellFormat f;
    InitCellFormat(&f);
    f.verticalAlign = 2;
    f.fillPattern = 1;
    f.patternColour = 13;
    const u32 filled = AddFormat(f);
    // The only cell with a value, B2, which alone makes up the dimension. The two cells below
    // carry just a format.
    PutNumber(0, 1, 1, 7);
    // MaxColumn and MaxRow are the last valid indexes, counted from 0. In the file they are column
    // 16384, XFD, and row 1048576.
    Put(0, 0, MaxColumn)->format = filled;
    Put(0, MaxRow, 0)->format = filled;
    ASSERT_EQ(Save("e.xlsx"), 1);
    const std::string sheet = Member("e.xlsx", "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<dimension ref=\"B2\"/>"), std::string::npos) << sheet;
    // The spans are the same for each row, wide enough for every cell of the sheet. Row 2 has
    // 1:16384 too, though its only cell is in column B.
    for (const char* row : {"<row r=\"1\" spans=\"1:16384\"", "<row r=\"2\" spans=\"1:16384\"",
                            "<row r=\"1048576\" spans=\"1:16384\""})
        EXPECT_NE(sheet.find(row), std::string::npos) << row << "\n" << sheet;
    if (!PythonWith("openpyxl").empty()) {
        EXPECT_EQ(Peer("e.xlsx", "ws = wb.active\n"
                                 "print(ws['B2'].value, ws['XFD1'].fill.patternType, ws['A1048576'].fill.patternType)\n"),
                  "7 solid solid\n");
    }
    Workbook* second = ReadIntoNewBook("e.xlsx");
    ASSERT_NE(second, nullptr);
    const SheetGrid* g = SheetGridOf(second->sheets.data[0]);
    for (const auto& [row, col] : {std::pair{0, MaxColumn}, std::pair{MaxRow, 0}}) {
        const Cell* c = FindCell(g, row, col);
        ASSERT_NE(c, nullptr) << row << "," << col;
        // The cell's format index belongs to the workbook it was read into, so it is looked up in
        // second->cellFormats. The value of filled is only good for the first workbook.
        EXPECT_EQ(second->cellFormats.data[c->format]->fillPattern, 1u);
    }
}

// Comment authors that differ only in case are one author, spelled as
// first seen.
TEST_F(XlsxWriteTest, CommentAuthorsDifferingInCaseAreWrittenOnce) {
    AddSheet(u"Notes");
    const char16_t* authors[] = {u"Ann", u"ANN", u"Bob"};
    for (i32 i = 0; i < 3; ++i) {
        PutNumber(0, i, 0, i);
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjComment;
        o->noteRow = i;
        o->noteColumn = 0;
        // The second author differs from the first only in case and takes its entry. The list has
        // two authors, and the comment in A2 refers to number 0 while the one in A3 refers to
        // number 1.
        SetWideString(&o->author, authors[i]);
        SetWideString(&o->text, u"note");
        DrawingObjectArrayAppend(&Grid(0)->drawingObjects, o);
    }
    ASSERT_EQ(Save("c.xlsx"), 1);
    std::string part = Member("c.xlsx", "xl/comments1.xml");
    EXPECT_NE(part.find("<authors><author>Ann</author><author>Bob</author></authors>"), std::string::npos) << part;
    EXPECT_EQ(part.find("ANN"), std::string::npos) << part;
    EXPECT_NE(part.find("ref=\"A2\" authorId=\"0\""), std::string::npos) << part;
    EXPECT_NE(part.find("ref=\"A3\" authorId=\"1\""), std::string::npos) << part;
}

// A comment's cell belongs to the used range, and its row is written even
// without cells, in both package kinds.
TEST_F(XlsxWriteTest, CommentCellsWidenTheUsedRangeAndWriteTheirRows) {
    AddSheet(u"OnlyNote");
    AddSheet(u"Mixed");
    auto addNote = [&](i32 sheet, i32 row, i32 col) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjComment;
        o->noteRow = row;
        o->noteColumn = col;
        SetWideString(&o->text, u"note");
        DrawingObjectArrayAppend(&Grid(sheet)->drawingObjects, o);
    };
    // The first sheet has no cell at all. A comment at row 4, column 2 must alone give the
    // dimension C5 and a row 5 without cells.
    addNote(0, 4, 2);
    PutNumber(1, 0, 0, 1);
    PutNumber(1, 2, 1, 2);
    // The comments are added from the bottom up and lie around the cells A1 and B3. F11 widens the
    // range to A1:F11, and D2 falls between the two rows with cells. The writer has to merge
    // comment rows and cell rows in ascending order, as the format wants them.
    addNote(1, 10, 5);
    addNote(1, 1, 3);
    ASSERT_EQ(Save("n.xlsx"), 1);
    const std::string only = Member("n.xlsx", "xl/worksheets/sheet1.xml");
    EXPECT_NE(only.find("<dimension ref=\"C5\"/>"), std::string::npos) << only;
    EXPECT_NE(only.find("<sheetData><row r=\"5\" spans=\"3:3\" x14ac:dyDescent=\"0.25\"/></sheetData>"),
              std::string::npos)
        << only;
    const std::string mixed = Member("n.xlsx", "xl/worksheets/sheet2.xml");
    EXPECT_NE(mixed.find("<dimension ref=\"A1:F11\"/>"), std::string::npos) << mixed;
    EXPECT_NE(mixed.find("</row><row r=\"2\" spans=\"1:6\" x14ac:dyDescent=\"0.25\"/><row r=\"3\""),
              std::string::npos)
        << mixed;
    EXPECT_NE(mixed.find("<row r=\"11\" spans=\"1:6\" x14ac:dyDescent=\"0.25\"/></sheetData>"), std::string::npos)
        << mixed;
    if (!PythonWith("openpyxl").empty()) {
        // C5 has a comment only on the first sheet, so the second prints False.
        EXPECT_EQ(Peer("n.xlsx", "for ws in wb: print(ws.title, ws.calculate_dimension(), ws['C5'].comment is not None)\n"),
                  "OnlyNote C5:C5 True\nMixed A1:F11 False\n");
    }
    // The binary sheet indexes the comment's row: one block record (42)
    // before the end record, where a sheet without rows has the end alone.
    ASSERT_EQ(Save("n.xlsb", FileTypeXlsb), 1);
    const std::string index = Member("n.xlsb", "xl/worksheets/binaryIndex1.bin");
    ASSERT_GE(index.size(), 4u);
    EXPECT_EQ(u8(index[0]), 42);
}

// A drawing that holds shapes alone refers to no other part and so has no
// relationships part.
TEST_F(XlsxWriteTest, DrawingOfShapesAloneHasNoRelationshipsPart) {
    AddSheet(u"Shapes");
    // Only the far corner is set, at column 2 and row 3. The near corner keeps what a new object
    // has.
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjRectangle;
    o->anchor[1].column.index = 2;
    o->anchor[1].row.index = 3;
    DrawingObjectArrayAppend(&Grid(0)->drawingObjects, o);
    ASSERT_EQ(Save("shapes.xlsx"), 1);
    std::string out;
    ASSERT_EQ(Run("unzip -l '" + Host("shapes.xlsx") + "'", &out), 0) << out;
    EXPECT_NE(out.find("xl/drawings/drawing1.xml"), std::string::npos) << out;
    EXPECT_EQ(out.find("xl/drawings/_rels/"), std::string::npos) << out;
    if (!PythonWith("openpyxl").empty()) {
        EXPECT_EQ(Peer("shapes.xlsx", "print(wb.sheetnames)\n"), "['Shapes']\n");
    }
}

// In the binary comments part a comment's run names a font of the binary
// styles part: a font no cell uses is not there, and the run takes the
// default font instead of an index past the styles' fonts.
TEST_F(XlsxWriteTest, BinaryCommentRunNamesAFontOfTheStylesPart) {
    AddSheet(u"Notes");
    // Neither this font nor Tahoma is used by any cell, so the styles part has no place for them
    // and the workbook's index for Tahoma means nothing in the file.
    AddFont(u"Arial", 200, 700);
    const i32 tahoma = AddFont(u"Tahoma", 160, 400);
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjComment;
    o->fontIndex = tahoma;
    SetWideString(&o->text, u"note");
    DrawingObjectArrayAppend(&Grid(0)->drawingObjects, o);
    ASSERT_EQ(Save("c.xlsb", FileTypeXlsb), 1);
    const std::string part = Member("c.xlsb", "xl/comments1.bin");
    // "note" as UTF-16 with the low byte first. The length must be given, since the text contains
    // zero bytes and would otherwise end after the "n".
    const std::string text("n\0o\0t\0e\0", 8);
    const size_t at = part.find(text);
    ASSERT_NE(at, std::string::npos);
    // The text, then the run count 1, the run's first character 0 and its font.
    EXPECT_EQ(part.substr(at + 8, 8), std::string("\1\0\0\0\0\0\0\0", 8));
}

// A comment's box is anchored by the columns of the workbook being saved,
// also while another workbook is current.
i32 WideColumnsBook = -1;
TEST_F(XlsxWriteTest, CommentAnchorMeasuresTheSavedWorkbooksColumns) {
    AddSheet(u"Notes");
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjComment;
    // Offsets within a column are in 1024ths of its width, so 512 is half a column. At 100 pixels
    // that gives 50; measured with the other workbook's 64 pixels it would be 32.
    o->anchor[0].column = {1, 512};
    o->anchor[1].column = {3, 0};
    o->anchor[1].row = {4, 0};
    SetWideString(&o->text, u"note");
    DrawingObjectArrayAppend(&Grid(0)->drawingObjects, o);
    WideColumnsBook = bookIndex;
    // The colons are needed because Host alone is the fixture's function that turns a file name
    // into a host path. The old function is kept and put back before the result is checked, so
    // that a failed ASSERT does not leave the replacement in place.
    const auto savedHost = ::Host.ColumnWidthPixels100;
    ::Host.ColumnWidthPixels100 = [](i32 b, i32, i32) { return b == WideColumnsBook ? 100 : 64; };
    WorkbookArrayAppend(&OpenWorkbooks, NewWorkbookRecord());
    CurrentBook = OpenWorkbooks.count - 1;
    const i32 ok = Save("v.xlsx");
    ::Host.ColumnWidthPixels100 = savedHost;
    ASSERT_EQ(ok, 1);
    const std::string vml = Member("v.xlsx", "xl/drawings/vmlDrawing1.vml");
    // The anchor lists column, pixel offset, row and pixel offset, first for the upper left corner
    // and then for the lower right one.
    EXPECT_NE(vml.find("<x:Anchor>1, 50, 0, 0, 3, 0, 4, 0</x:Anchor>"), std::string::npos) << vml;
}

// A hyperlink address holding characters XML cannot carry still gives a
// sound relationships part: they go as percent escapes, as in any address;
// the ampersand is escaped as markup.
TEST_F(XlsxWriteTest, HyperlinkAddressWithControlCharactersKeepsThePartSound) {
    AddSheet(u"Links");
    PutText(0, 0, 0, u"go");
    Hyperlink* h = NewHyperlink();
    h->kind = 1;
    h->area = {0, 0, 0, 0};
    // The literal is split after \x01 because "b" is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    SetWideString(&h->target, u"http://host/a\x01" u"b?x=1&y=2");
    GrowArrayAppend(&Grid(0)->hyperlinks, h);
    ASSERT_EQ(Save("h.xlsx"), 1);
    const std::string rels = Member("h.xlsx", "xl/worksheets/_rels/sheet1.xml.rels");
    // Two layers of escaping meet here. The control character is changed in the address itself and
    // stays %01 for the peer, while &amp; is XML only and comes back as a plain ampersand.
    EXPECT_NE(rels.find("Target=\"http://host/a%01b?x=1&amp;y=2\" TargetMode=\"External\""), std::string::npos)
        << rels;
    if (!PythonWith("openpyxl").empty()) {
        EXPECT_EQ(Peer("h.xlsx", "print(wb['Links']['A1'].hyperlink.target)\n"), "http://host/a%01b?x=1&y=2\n");
    }
}

TEST_F(XlsxWriteTest, PeerReadsStylesOfUsedFormatsOnly) {
    REQUIRE_OPENPYXL();
    AddSheet(u"Styled");
    // The font is 280 twips, which the peer reports as 14.0 points. Weight 700 is read as bold,
    // and colour 10 comes back as the indexed colour 10.
    i32 bold = AddFont(u"Arial", 280, 700);
    book->fonts.data[bold]->style = FontStyleItalic;
    book->fonts.data[bold]->colour = 10;
    CellFormat f;
    InitCellFormat(&f);
    f.verticalAlign = 2;
    f.font = u32(bold);
    // The peer's output below shows how the numbers map: fill pattern 1 is solid, top border style
    // 2 is medium and horizontal alignment 2 is center.
    f.fillPattern = 1;
    f.patternColour = 13;
    f.backgroundColour = 65;
    f.topStyle = 2;
    f.topColour = 64;
    f.horizontalAlign = 2;
    f.flags |= CellFormatWrapText;
    i32 id = NumberFormatArrayIntern(&book->numberFormats, u"0.000\" m\"");
    f.numberFormat = u32(id);
    u32 styled = AddFormat(f);
    // Interned but used by no cell. It differs from f in the fill pattern only, so writing it
    // would raise the number of cell formats and the number of fills by one each.
    CellFormat unused = f;
    unused.fillPattern = 3;
    AddFormat(unused);
    CellFormat date;
    InitCellFormat(&date);
    date.verticalAlign = 2;
    // 14 is one of the built-in number formats, a date, which readers know by number. The styles
    // part therefore gives no format code for it, and the peer still sees A2 as a date.
    date.numberFormat = 14;
    u32 dated = AddFormat(date);
    PutNumber(0, 0, 0, 1.5, styled);
    PutNumber(0, 1, 0, 45000, dated);
    ASSERT_EQ(Save("st.xlsx"), 1);
    std::string styles = Member("st.xlsx", "xl/styles.xml");
    // The default format, the styled one and the date.
    EXPECT_NE(styles.find("<cellXfs count=\"3\">"), std::string::npos) << styles;
    // The two fills that the format reserves at the start, none and gray125, and the solid one of
    // A1.
    EXPECT_NE(styles.find("<fills count=\"3\">"), std::string::npos) << styles;
    EXPECT_EQ(styles.find("numFmtId=\"14\" formatCode"), std::string::npos);
    std::string out = Peer("st.xlsx", "c = wb.active['A1']\n"
                                      "print(c.font.name, c.font.sz, c.font.b, c.font.i, c.font.color.indexed)\n"
                                      "print(c.fill.patternType, c.fill.fgColor.indexed, c.border.top.style)\n"
                                      "print(c.alignment.horizontal, c.alignment.wrap_text, c.number_format)\n"
                                      "print(wb.active['A2'].is_date)\n");
    EXPECT_EQ(out, "Arial 14.0 True True 10\nsolid 13 medium\ncenter True 0.000\" m\"\nTrue\n");
}

// Each underline kind of a font is written as its own name, so that a
// double or accounting underline is still one when the file is read.
TEST_F(XlsxWriteTest, PeerReadsEveryUnderlineKind) {
    REQUIRE_OPENPYXL();
    AddSheet(u"Lines");
    // In this order the peer reads them as single, double, singleAccounting and doubleAccounting.
    // Each goes in a font of its own, used by one cell in rows 1 to 4.
    const u32 kinds[] = {1, 2, 33, 34};
    for (i32 i = 0; i < 4; ++i) {
        i32 font = AddFont(u"Arial", 200 + 20 * i, 400);
        book->fonts.data[font]->underline = kinds[i];
        CellFormat f;
        InitCellFormat(&f);
        f.verticalAlign = 2;
        f.font = u32(font);
        PutNumber(0, i, 0, i, AddFormat(f));
    }
    ASSERT_EQ(Save("u.xlsx"), 1);
    const std::string styles = Member("u.xlsx", "xl/styles.xml");
    EXPECT_NE(styles.find("<u val=\"double\"/>"), std::string::npos) << styles;
    std::string out = Peer("u.xlsx", "for r in range(1, 5): print(wb.active.cell(r, 1).font.u)\n");
    EXPECT_EQ(out, "single\ndouble\nsingleAccounting\ndoubleAccounting\n");
}

TEST_F(XlsxWriteTest, PeerReadsNamesMergesAndViews) {
    REQUIRE_OPENPYXL();
    AddSheet(u"My Sheet");
    SheetGrid* g = Grid(0);
    PutNumber(0, 0, 0, 1);
    // An area is first row, last row, first column, last column. So {1, 2, 1, 3} is rows 2 to 3
    // and columns B to D, which the peer reads as B2:D3.
    Area* merged = NewArea();
    *merged = {1, 2, 1, 3};
    AreaArrayAppend(&g->mergedAreas, merged);
    // One frozen row: the second pane starts at row 1, column 0, and the visible area starts there
    // too. The peer gives that as A2, the first cell that scrolls.
    g->options |= GridFrozenPanes;
    g->paneOrigins[1] = {1, 0};
    g->visibleArea = {1, 40, 0, 10};
    book->sheets.data[0]->zoom = 150;
    DefinedName* n = NewDefinedName();
    SetWideString(&n->name, u"Total");
    // The sheet name has a space, so the quotes must survive compiling and writing the name as
    // text again.
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"='My Sheet'!$A$1:$A$3", 'R', &n->formula);
    DefinedNameArrayAppend(&book->names, n);
    ASSERT_EQ(Save("m.xlsx"), 1);
    std::string out = Peer("m.xlsx", "ws = wb.active\n"
                                     "print([str(r) for r in ws.merged_cells.ranges])\n"
                                     "print(ws.freeze_panes, ws.sheet_view.zoomScale)\n"
                                     "print(wb.defined_names['Total'].attr_text)\n");
    EXPECT_EQ(out, "['B2:D3']\nA2 150\n'My Sheet'!$A$1:$A$3\n");
}

TEST_F(XlsxWriteTest, FailedSaveLeavesThePreviousFile) {
    AddSheet(u"S");
    PutNumber(0, 0, 0, 1);
    // The old content is not a package at all, so any write to the file would show. The writer
    // builds the new package as "<target>.gmsave" and then replaces the target; a directory of
    // that name, made below, stops it at the first step.
    WriteHost("keep.xlsx", "previous bytes");
    // The new package cannot be created beside the target.
    ASSERT_EQ(std::system(("mkdir '" + Host("keep.xlsx.gmsave") + "'").c_str()), 0);
    // The writer names its reason and shows nothing; the shell shows it.
    TestClearLog();
    // Starts at "no message" so that the value checked below must have come from the writer.
    i32 messageId = FormatMessageNone;
    EXPECT_EQ(Save("keep.xlsx", FileTypeXlsx, &messageId), 0);
    EXPECT_EQ(ReadHost("keep.xlsx"), "previous bytes");
    EXPECT_EQ(messageId, FormatMessageCannotOpenOutput);
    // No message box was asked for during the save. Reporting is left to the caller, which has the
    // message id.
    EXPECT_EQ(TestLogCount(), 0u);
}

TEST_F(XlsxWriteTest, ReadOnlyTargetIsLeftAlone) {
    AddSheet(u"S");
    PutNumber(0, 0, 0, 1);
    WriteHost("ro.xlsx", "previous bytes");
    ASSERT_TRUE(SetFileAttributesW(Device("ro.xlsx").c_str(), FILE_ATTRIBUTE_READONLY));
    // For an account that ignores file permissions, such as root, the attribute does not take
    // hold, and the test would say nothing about the writer.
    if (!(GetFileAttributesW(Device("ro.xlsx").c_str()) & FILE_ATTRIBUTE_READONLY))
        GTEST_SKIP() << "the file stays writable for this account (root): no read-only file to test with";
    i32 messageId = FormatMessageNone;
    // Nothing stands in the way of the temporary package here, so the refusal has to come from the
    // target's own attribute. Checking only that a new file can be made beside it would not be
    // enough.
    EXPECT_EQ(Save("ro.xlsx", FileTypeXlsx, &messageId), 0);
    EXPECT_EQ(ReadHost("ro.xlsx"), "previous bytes");
    EXPECT_EQ(messageId, FormatMessageCannotOpenOutput);
    SetFileAttributesW(Device("ro.xlsx").c_str(), 0);
}

TEST_F(XlsxWriteTest, SuccessfulSaveReplacesThePreviousFileAndLeavesNoTemporary) {
    AddSheet(u"S");
    PutNumber(0, 0, 0, 1);
    WriteHost("r.xlsx", "previous bytes");
    ASSERT_EQ(Save("r.xlsx"), 1);
    // Zip files start with the letters "PK", so the target now holds a package.
    EXPECT_EQ(ReadHost("r.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(ReadHost("r.xlsx.gmsave"), "");
    std::string out;
    // Looks at the folder itself as well, because a temporary file that was left behind empty
    // would also read as "".
    EXPECT_EQ(Run("ls '" + folder + "'", &out), 0);
    EXPECT_EQ(out.find("gmsave"), std::string::npos) << out;
}

TEST_F(XlsxWriteTest, EmptySheetStillWritesItsPageElements) {
    AddSheet(u"Empty");
    ASSERT_EQ(Save("e.xlsx"), 1);
    std::string sheet = Member("e.xlsx", "xl/worksheets/sheet1.xml");
    // Even without cells the dimension names a cell, A1, and the sheetData element is present.
    for (const char* part : {"<dimension ref=\"A1\"/>", "<sheetData/>", "<pageMargins", "<pageSetup", "<headerFooter"})
        EXPECT_NE(sheet.find(part), std::string::npos) << part << "\n" << sheet;
    // The schema does not allow a cols element without a col inside, so a sheet without column
    // settings must leave it out.
    EXPECT_EQ(sheet.find("<cols>"), std::string::npos);
}

TEST_F(XlsxWriteTest, MacroEnabledTypesNameTheirWorkbookContentType) {
    AddSheet(u"S");
    // The second sheet of the workbook but the first macro sheet, so its part is
    // macrosheets/sheet1.xml.
    AddSheet(u"Macro1", SheetMacro);
    ASSERT_EQ(Save("t.xltm", FileTypeXltm), 1);
    std::string types = Member("t.xltm", "[Content_Types].xml");
    EXPECT_NE(types.find("application/vnd.ms-excel.template.macroEnabled.main+xml"), std::string::npos);
    EXPECT_NE(
        types.find("PartName=\"/xl/macrosheets/sheet1.xml\" ContentType=\"application/vnd.ms-excel.macrosheet+xml\""),
        std::string::npos);
    EXPECT_NE(Member("t.xltm", "xl/_rels/workbook.xml.rels")
                  .find("http://schemas.microsoft.com/office/2006/relationships/xlMacrosheet"),
              std::string::npos);
    EXPECT_NE(Member("t.xltm", "xl/macrosheets/sheet1.xml").find("<xm:macrosheet"), std::string::npos);
}

// The structure is written with the size it declares, followed by the driver's extra bytes. With 3
// extra bytes the parts are 188 + 3 = 191 and 220 + 3 = 223 bytes long.
TEST_F(XlsxWriteTest, PrinterSettingsAreWrittenBackAsTheirImage) {
    struct Case {
        u32 size;
        size_t bytes;
    } cases[] = {{188, 188}, {220, 220}};
    i32 n = 0;
    for (const Case& c : cases) {
        Sheet* s = AddSheet(n == 0 ? u"One" : u"Two");
        PrinterSettings* p = NewPrinterSettings();
        SetWideString(&p->deviceName, u"0123456789");
        p->size = c.size;
        // Must equal the number of bytes in extraData, which is allocated on the next line with
        // the same length.
        p->driverExtra = 3;
        AllocBlock(&p->extraData, 3);
        p->extraData[0] = 7, p->extraData[1] = 8, p->extraData[2] = 9;
        p->paperSize = 9;
        s->pageSetup.printerSettings = p;
        ++n;
    }
    ASSERT_EQ(Save("p.xlsx"), 1);
    for (i32 i = 0; i < 2; ++i) {
        std::string part = Member("p.xlsx", "xl/printerSettings/printerSettings" + std::to_string(i + 1) + ".bin");
        ASSERT_EQ(part.size(), cases[i].bytes + 3);
        // Ten characters of the device name in UTF-16 take 20 bytes. Each digit is a literal of
        // its own because "\01" would be read as one octal escape instead of a zero byte and the
        // digit 1.
        EXPECT_EQ(part.substr(0, 20), std::string("0\0"
                                                  "1\0"
                                                  "2\0"
                                                  "3\0"
                                                  "4\0"
                                                  "5\0"
                                                  "6\0"
                                                  "7\0"
                                                  "8\0"
                                                  "9\0",
                                                  20));
        // The name field has room for 32 characters, 64 bytes, and what the name leaves free, 64 -
        // 20 = 44 bytes, is filled with zeros.
        EXPECT_EQ(part.substr(20, 44), std::string(44, '\0'));
        EXPECT_EQ(part.substr(part.size() - 3), "\x07\x08\x09");
        // Relationship ids are local to each sheet, so both sheets use rId1 while the target
        // numbers run on through the package.
        std::string rels = Member("p.xlsx", "xl/worksheets/_rels/sheet" + std::to_string(i + 1) + ".xml.rels");
        EXPECT_NE(rels.find("Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                            "printerSettings\" Target=\"../printerSettings/printerSettings" +
                            std::to_string(i + 1) + ".bin\""),
                  std::string::npos)
            << rels;
        EXPECT_NE(Member("p.xlsx", "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml").find("r:id=\"rId1\"/>"),
                  std::string::npos);
    }
    EXPECT_NE(Member("p.xlsx", "[Content_Types].xml")
                  .find("<Default Extension=\"bin\" ContentType=\"application/vnd.openxmlformats-officedocument."
                        "spreadsheetml.printerSettings\"/>"),
              std::string::npos);
    std::string out;
    EXPECT_EQ(Run("unzip -t '" + Host("p.xlsx") + "'", &out), 0) << out;
}

TEST_F(XlsxWriteTest, PeerReadsTheAutoFilter) {
    REQUIRE_OPENPYXL();
    AddSheet(u"List");
    SheetGrid* g = Grid(0);
    for (i32 r = 0; r < 4; ++r)
        for (i32 c = 0; c < 3; ++c) PutNumber(0, r, c, r * 10 + c);
    // The range in the autoFilter element comes from this name; the grid holds only the mode and
    // the criteria. It must cover the same columns as the criteria below.
    AddFilterDatabase(u"=List!$A$1:$C$4");
    SetAutoFilterMode(g);
    // One record for each column of the range, in order, so the position in the array is the
    // column number within the filter. The middle one gets no criterion and is left out of the
    // file, which therefore has colId 0 and 2.
    for (i32 c = 0; c < 3; ++c) AutoFilterColumnArrayAppend(&g->filterColumns, NewAutoFilterColumn());
    AutoFilterColumn* equals = g->filterColumns.data[0];
    // In these tests kind 6 goes with a text to compare. The expected XML shows the operators: 2
    // is equality, 4 greaterThan and 1 lessThan.
    equals->condition1.kind = 6;
    equals->condition1.op = 2;
    SetWideString(&equals->condition1.text, u"a&b");
    AutoFilterColumn* range = g->filterColumns.data[2];
    range->condition1 = {6, 4, nullptr};
    SetWideString(&range->condition1.text, u"5");
    range->condition2 = {6, 1, nullptr};
    SetWideString(&range->condition2.text, u"30");
    ASSERT_EQ(Save("af.xlsx"), 1);
    std::string sheet = Member("af.xlsx", "xl/worksheets/sheet1.xml");
    // A single equality is written as a plain filter value, while two comparisons become
    // customFilters with and="1". The column numbers are relative to the filter's first column.
    EXPECT_NE(sheet.find("<autoFilter ref=\"A1:C4\"><filterColumn colId=\"0\"><filters><filter val=\"a&amp;b\"/>"
                         "</filters></filterColumn><filterColumn colId=\"2\"><customFilters and=\"1\">"
                         "<customFilter operator=\"greaterThan\" val=\"5\"/><customFilter operator=\"lessThan\" "
                         "val=\"30\"/></customFilters></filterColumn></autoFilter>"),
              std::string::npos)
        << sheet;
    std::string out = Peer("af.xlsx", "af = wb.active.auto_filter\n"
                                      "print(af.ref, [c.colId for c in af.filterColumn])\n"
                                      "print(af.filterColumn[0].filters.filter)\n");
    EXPECT_EQ(out, "A1:C4 [0, 2]\n['a&b']\n");
}

// The sheet's properties say it is filtered only where a filter hides rows:
// the AutoFilter's buttons alone filter nothing, and a sheet marked filtered
// opens in other programs as if some rows were hidden by it.
TEST_F(XlsxWriteTest, OnlyAnAppliedFilterMarksTheSheetFiltered) {
    REQUIRE_OPENPYXL();
    AddSheet(u"List");
    SheetGrid* g = Grid(0);
    for (i32 r = 0; r < 4; ++r) PutNumber(0, r, 0, r);
    AddFilterDatabase(u"=List!$A$1:$A$4");
    SetAutoFilterMode(g);
    AutoFilterColumnArrayAppend(&g->filterColumns, NewAutoFilterColumn());
    // The filter-mode bit of the binary sheet properties (the third byte of
    // the record's body).
    const auto binaryFiltered = [&](const std::string& part) {
        size_t at = 0;
        // Reads a number stored in 7-bit groups, lowest first, where a set high bit means that
        // another byte follows. 0x85 0x01, for example, is 5 + 128 = 133.
        const auto number = [&](i32 bytes) {
            u32 v = 0;
            for (i32 k = 0; k < bytes && at < part.size(); ++k) {
                const u8 b = u8(part[at++]);
                v |= u32(b & 0x7F) << (7 * k);
                if ((b & 0x80) == 0) break;
            }
            return v;
        };
        while (at < part.size()) {
            u32 id = 0;
            for (i32 k = 0; k < 2 && at < part.size(); ++k) {
                const u8 b = u8(part[at++]);
                // The record id is put together from its bytes as they stand, with the
                // continuation bits left in. The bytes 0x93 0x01 thus give 0x0193, the value
                // compared below; without those bits the same id is 147.
                id |= u32(b) << (8 * k);
                if ((b & 0x80) == 0) break;
            }
            const u32 size = number(4);
            // Gives -1 when the record is too short, as does the end of the part when there is no
            // such record. That keeps a missing record apart from a bit that is 0.
            if (id == 0x0193) return at + 2 < part.size() ? (u8(part[at + 2]) & 1) : -1; // BrtWsProp
            at += size;
        }
        return -1;
    };
    // The order matters. The criterion is added to the same grid and is not taken away, so the
    // save with buttons only has to come first.
    for (const bool applied : {false, true}) {
        SCOPED_TRACE(applied ? "a criterion" : "buttons only");
        if (applied) {
            AutoFilterColumn* f = g->filterColumns.data[0];
            f->condition1.kind = 6;
            f->condition1.op = 2;
            SetWideString(&f->condition1.text, u"2");
        }
        ASSERT_EQ(Save("f.xlsx"), 1);
        // With the buttons only, the attribute is not written and the peer prints None, but the
        // filter range is there in both cases.
        EXPECT_EQ(Peer("f.xlsx", "print(wb.active.sheet_properties.filterMode, wb.active.auto_filter.ref)\n"),
                  std::string(applied ? "True" : "None") + " A1:A4\n");
        ASSERT_EQ(Save("f.xlsb", FileTypeXlsb), 1);
        EXPECT_EQ(binaryFiltered(Member("f.xlsb", "xl/worksheets/sheet1.bin")), applied ? 1 : 0);
    }
}

TEST_F(XlsxWriteTest, BinaryPackageHasBinaryPartsAndTheirTypes) {
    AddSheet(u"S");
    PutNumber(0, 0, 0, 1.23);
    // Far down and to the right, so that the binary index needs a second row block.
    PutText(0, 40, 2000, u"far");
    ASSERT_EQ(Save("b.xlsb", FileTypeXlsb), 1);
    std::string out;
    ASSERT_EQ(Run("unzip -l '" + Host("b.xlsb") + "'", &out), 0) << out;
    for (const char* member : {"xl/workbook.bin", "xl/_rels/workbook.bin.rels", "xl/styles.bin", "xl/sharedStrings.bin",
                               "xl/theme/theme1.xml", "xl/worksheets/sheet1.bin", "xl/worksheets/binaryIndex1.bin",
                               "xl/worksheets/_rels/sheet1.bin.rels"})
        EXPECT_NE(out.find(member), std::string::npos) << member;
    std::string types = Member("b.xlsb", "[Content_Types].xml");
    // In a binary package the default for "bin" is the workbook's type. The other binary parts
    // share that extension, so each needs an Override naming its own type.
    EXPECT_NE(
        types.find(
            "<Default Extension=\"bin\" ContentType=\"application/vnd.ms-excel.sheet.binary.macroEnabled.main\"/>"),
        std::string::npos);
    EXPECT_NE(
        types.find(
            "<Override PartName=\"/xl/worksheets/sheet1.bin\" ContentType=\"application/vnd.ms-excel.worksheet\"/>"
            "<Override PartName=\"/xl/worksheets/binaryIndex1.bin\" "
            "ContentType=\"application/vnd.ms-excel.binIndexWs\"/>"),
        std::string::npos)
        << types;
    EXPECT_EQ(types.find("/xl/workbook.xml"), std::string::npos);
    EXPECT_NE(Member("b.xlsb", "xl/worksheets/_rels/sheet1.bin.rels")
                  .find("Id=\"rId1\" Type=\"http://schemas.microsoft.com/office/2006/relationships/xlBinaryIndex\" "
                        "Target=\"binaryIndex1.bin\""),
              std::string::npos);
    // Rows 0 and 40: two row blocks of the index, each a block record
    // (42) and a row record (40), then the end record.
    std::string index = Member("b.xlsb", "xl/worksheets/binaryIndex1.bin");
    ASSERT_GE(index.size(), 2u);
    EXPECT_EQ(u8(index[0]), 42);
    // The end record has no body. Its id takes two bytes, 0x95 0x02, and the third byte is the
    // length 0.
    EXPECT_EQ(index.substr(index.size() - 3), std::string("\x95\x02\x00", 3));
}

TEST_F(XlsxWriteTest, DocumentPropertiesEscapeTheDescriptionAndListNamesSorted) {
    AddSheet(u"My Sheet");
    AddSheet(u"Plain");
    AddSheet(u"Macro1", SheetMacro);
    // Slot 4 is written as the description and slot 0 as the title. Slot 2, left empty here, gives
    // a creator element that is present but empty.
    SetWideString(&book->properties[4], u"a_b\nline & <x>");
    SetWideString(&book->properties[0], u"T&itle");
    // Given in unsorted order and mixed case. Scope 1 ties "Alpha" to the first sheet, the hidden
    // "secret" must not be listed, and the other two belong to the whole workbook.
    struct NameCase {
        const char16_t* name;
        i32 scope;
        i32 hidden;
    } names[] = {{u"zeta", 0, 0}, {u"Alpha", 1, 0}, {u"beta", 0, 0}, {u"secret", 0, 1}};
    for (const NameCase& c : names) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, c.name);
        n->scope = c.scope;
        SetDefinedNameHidden(n, c.hidden);
        CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=Plain!$A$1", 'R', &n->formula);
        DefinedNameArrayAppend(&book->names, n);
    }
    ASSERT_EQ(Save("d.xlsx"), 1);
    std::string core = Member("d.xlsx", "docProps/core.xml");
    EXPECT_NE(core.find("<dc:title>T&amp;itle</dc:title><dc:creator></dc:creator>"), std::string::npos) << core;
    // The description has its own form of escape: each underscore is escaped, even in plain "a_b",
    // the line break becomes _x000a_, and the hexadecimal digits are in lower case. Shared strings
    // escape an underscore only where the text would look like an escape.
    EXPECT_NE(core.find("<dc:description>a_x005f_b_x000a_line &amp; &lt;x&gt;</dc:description>"), std::string::npos)
        << core;
    // The workbook has no creation time. A file time counts from the start of 1601, so zero is
    // written as that date.
    EXPECT_NE(core.find("<dcterms:created xsi:type=\"dcterms:W3CDTF\">1601-01-01T00:00:00Z</dcterms:created>"),
              std::string::npos)
        << core;
    std::string app = Member("d.xlsx", "docProps/app.xml");
    EXPECT_NE(app.find("<Application>Gridmoor</Application>"), std::string::npos) << app;
    EXPECT_NE(app.find("<vt:lpstr>Macro Sheets</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4>"),
              std::string::npos)
        << app;
    // Six titles: three sheets in workbook order and then three names, sorted without regard to
    // case. A name that belongs to a sheet carries the sheet's name in front, quoted because of
    // the space.
    EXPECT_NE(app.find("<TitlesOfParts><vt:vector size=\"6\" baseType=\"lpstr\"><vt:lpstr>My Sheet</vt:lpstr>"
                       "<vt:lpstr>Plain</vt:lpstr><vt:lpstr>Macro1</vt:lpstr><vt:lpstr>&apos;My Sheet&apos;!Alpha</vt:lpstr>"
                       "<vt:lpstr>beta</vt:lpstr><vt:lpstr>zeta</vt:lpstr></vt:vector></TitlesOfParts>"),
              std::string::npos)
        << app;
    EXPECT_NE(app.find("<vt:lpstr>Named Ranges</vt:lpstr></vt:variant><vt:variant><vt:i4>3</vt:i4>"),
              std::string::npos);
}

// The last-printed date a file gave goes back as that date; a workbook
// never printed carries none.
TEST_F(XlsxWriteTest, LastPrintedDateIsWrittenWhenKnown) {
    AddSheet(u"Sheet1");
    ASSERT_EQ(Save("never.xlsx"), 1);
    EXPECT_EQ(Member("never.xlsx", "docProps/core.xml").find("lastPrinted"), std::string::npos);
    // The field named modified is where the last-printed date is kept. The number counts steps of
    // 100 nanoseconds since 1601. While it is zero, as in the first save, the element is left out.
    book->modified = Int64ToFileTime(133540924280000000); // 2024-03-05 06:07:08 UTC
    ASSERT_EQ(Save("printed.xlsx"), 1);
    const std::string core = Member("printed.xlsx", "docProps/core.xml");
    EXPECT_NE(core.find("</cp:lastModifiedBy><cp:lastPrinted>2024-03-05T06:07:08Z</cp:lastPrinted><dcterms:created"),
              std::string::npos)
        << core;
    if (!PythonWith("openpyxl").empty()) {
        EXPECT_EQ(Peer("printed.xlsx", "print(wb.properties.lastPrinted)\n"), "2024-03-05 06:07:08\n");
    }
}

// A linked book stored as "on the workbook's drive" is written on the drive
// of the workbook being saved, also while another workbook is current.
TEST_F(XlsxWriteTest, ExternalLinkOnTheWorkbooksDriveTakesTheSavedWorkbooksDrive) {
    AddSheet(u"Sheet1");
    SetWideString(&book->fileName, u"D:\\work\\Book.xlsx");
    ExternBook* link = NewExternBook();
    // The path is in coded form: \x01 marks it as such, \x02 stands for the drive of the workbook
    // and \x03 separates folder and file. The literal is split after \x02 because "d" is a
    // hexadecimal digit.
    SetWideString(&link->path, u"\x01\x02" u"dir\x03" u"Data.xlsx");
    StrArrayAppendCopy(&link->sheetNames, u"Prices");
    GrowArrayAppend(&book->externBooks, link);
    Workbook* other = NewWorkbookRecord();
    SetWideString(&other->fileName, u"C:\\other\\Else.xlsx");
    WorkbookArrayAppend(&OpenWorkbooks, other);
    // The other workbook is on drive C. If the writer asked the current workbook for its drive,
    // the target would start with C: instead of D:.
    CurrentBook = OpenWorkbooks.count - 1;
    ASSERT_EQ(Save("link.xlsx"), 1);
    const std::string rels = Member("link.xlsx", "xl/externalLinks/_rels/externalLink1.xml.rels");
    EXPECT_NE(rels.find("Target=\"file:///D:/dir/Data.xlsx\" TargetMode=\"External\""), std::string::npos) << rels;
}

// The last to modify the file is this program's user, not the author.
TEST_F(XlsxWriteTest, LastModifiedByIsTheUserName) {
    REQUIRE_OPENPYXL();
    AddSheet(u"Sheet1");
    SetWideString(&book->properties[2], u"First Author");
    char16_t* saved = AppUiState.userName;
    // The pointer is set to null first so that SetWideString makes a new string and leaves alone
    // the one held in saved. After the save the test's string is freed and the old pointer put
    // back.
    AppUiState.userName = nullptr;
    SetWideString(&AppUiState.userName, u"Current User");
    ASSERT_EQ(Save("m.xlsx"), 1);
    FreeBlock(&AppUiState.userName);
    AppUiState.userName = saved;
    EXPECT_EQ(Peer("m.xlsx", "print(wb.properties.creator, '/', wb.properties.lastModifiedBy)\n"),
              "First Author / Current User\n");
}

// Row and column outline levels (as the .xls readers keep them) are saved:
// openpyxl reads the rows', the columns' and the sheet's levels of the
// .xlsx, and the .xlsb rows and columns carry them in their level bits.
TEST_F(XlsxWriteTest, OutlineLevelsOfRowsAndColumnsAreSaved) {
    AddSheet(u"Sheet1");
    PutNumber(0, 0, 0, 1);
    // Rows count from 0, so these are rows 2, 3 and 4 of the file. Only the last is marked
    // collapsed. The peer also looks at row 5, which has no entry and must come out with level 0.
    const struct {
        i32 row;
        u32 level, collapsed;
    } rows[] = {{1, 1, 0}, {2, 2, 0}, {3, 1, 1}};
    for (const auto& r : rows) {
        RowProps p{};
        p.outlineLevel = r.level;
        p.collapsed = r.collapsed;
        ASSERT_TRUE(RowInfoArraySet(&Grid(0)->rows, r.row, &p));
    }
    ColumnProps b{};
    // A column keeps its level as a number inside flags, starting at ColumnOutlineShift, with the
    // collapsed mark as a separate bit. Columns 1 and 2 are B and C, with levels 1 and 3.
    b.flags = 1u << ColumnOutlineShift;
    ColumnProps c{};
    c.flags = (3u << ColumnOutlineShift) | ColumnCollapsed;
    ColumnRunArraySet(&Grid(0)->columnRuns, 1, &b);
    ColumnRunArraySet(&Grid(0)->columnRuns, 2, &c);
    ASSERT_EQ(Save("o.xlsx"), 1);
    if (!PythonWith("openpyxl").empty()) {
        // The last line holds the sheet's deepest levels, 2 for rows and 3 for columns, which must
        // be the maximum over all rows and columns.
        EXPECT_EQ(Peer("o.xlsx", "ws = wb.active\n"
                                 "for r in (2, 3, 4, 5):\n"
                                 "    d = ws.row_dimensions[r]\n"
                                 "    print(r, d.outline_level, int(bool(d.collapsed)))\n"
                                 "for c in 'BC':\n"
                                 "    d = ws.column_dimensions[c]\n"
                                 "    print(c, d.outline_level, int(bool(d.collapsed)))\n"
                                 "print(ws.sheet_format.outlineLevelRow, ws.sheet_format.outlineLevelCol)\n"),
                  "2 1 0\n3 2 0\n4 1 1\n5 0 0\nB 1 0\nC 3 1\n2 3\n");
    }

    // The .xlsb records: each BrtRowHdr's level and collapsed bits, each
    // BrtColInfo's, and the sheet's deepest levels in BrtWsFmtInfo.
    ASSERT_EQ(Save("o.xlsb", FileTypeXlsb), 1);
    // Walks the records with Python's standard library alone, so this half of the test does not
    // need openpyxl. Here the ids are decoded without their continuation bits: 0 is a row, 60 a
    // column and 485 the sheet's format record. The level is in the low three bits of the byte
    // read; the collapsed mark is bit 3 for a row and bit 4 for a column.
    WriteHost("records.py", "import sys, zipfile, struct\n"
                            "s = zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.bin')\n"
                            "def varint(at, most):\n"
                            "    v = 0\n"
                            "    for k in range(most):\n"
                            "        b = s[at]; at += 1\n"
                            "        v |= (b & 0x7F) << (7 * k)\n"
                            "        if not b & 0x80: break\n"
                            "    return v, at\n"
                            "at = 0\n"
                            "while at < len(s):\n"
                            "    t, at = varint(at, 2)\n"
                            "    n, at = varint(at, 4)\n"
                            "    d = s[at:at + n]; at += n\n"
                            "    if t == 0:\n"
                            "        print('row', struct.unpack_from('<I', d)[0], d[11] & 7, (d[11] >> 3) & 1)\n"
                            "    elif t == 60:\n"
                            "        print('col', struct.unpack_from('<I', d)[0], d[17] & 7, (d[17] >> 4) & 1)\n"
                            "    elif t == 485:\n"
                            "        print('levels', d[10], d[11])\n");
    std::string out;
    ASSERT_EQ(Run("python3 '" + Host("records.py") + "' '" + Host("o.xlsb") + "'", &out), 0) << out;
    // Row 0 has a cell but no outline entry, so its line must show level 0 and not collapsed. Rows
    // and columns in these records count from 0.
    for (const char* line : {"levels 2 3\n", "row 0 0 0\n", "row 1 1 0\n", "row 2 2 0\n", "row 3 1 1\n",
                             "col 1 1 0\n", "col 2 3 1\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

} // namespace
