// Files this program saves: read back by this program with the same cells,
// formulas, formats, rules and names; read by python3-odf with the same
// cells and formulas; and the package as OpenDocument wants it.
#include <sys/stat.h>

#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "formats/ooxml/docproperties.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "model/cellinput.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "model/valuewords.h"
#include "package/ziparchive.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

// Every stored cell with a value or a formula: "sheet row col" to
// "value | formula | format code".
using CellMap = std::map<std::string, std::string>;

CellMap Cells(OdsTest* t) {
    CellMap out;
    for (i32 s = 0; s < t->book->sheets.count; ++s) {
        SheetGrid* g = t->Grid(s);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            std::string value = t->Value(s, c->row, c->column);
            std::string formula = t->Formula(s, c->row, c->column);
            if (value == "empty" && formula.empty()) continue;
            std::ostringstream key;
            key << s << " " << c->row << " " << c->column;
            out[key.str()] = value + " | " + formula + " | " + OdsTest::Utf8(t->FormatCode(s, c->row, c->column));
        }
    }
    return out;
}

} // namespace

class OdsWriteTest : public OdsTest {
  public:
    // Reads a saved file into a second workbook, made current.
    i32 Reopen(const std::string& name) override {
        first = book;
        return OdsTest::Reopen(name);
    }
    Workbook* first = nullptr;
};

TEST_F(OdsWriteTest, CorpusFilesRoundTripWithTheSameCells) {
    for (const char* name : {"values.ods", "styles.ods", "features.ods"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Read(name), 1);
        CellMap before = Cells(this);
        ASSERT_EQ(Save("out.ods"), 1);
        ASSERT_EQ(Reopen("out.ods"), 1);
        CellMap after = Cells(this);
        EXPECT_EQ(before, after);
        ASSERT_EQ(book->sheets.count, first->sheets.count);
        for (i32 s = 0; s < book->sheets.count; ++s) {
            EXPECT_EQ(Name(s), Utf8(first->sheets.data[s]->name));
            EXPECT_EQ(book->sheets.data[s]->hidden, first->sheets.data[s]->hidden);
        }
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
    }
}

TEST_F(OdsWriteTest, RulesNamesMergesAndFormatsRoundTrip) {
    ASSERT_EQ(Read("features.ods"), 1);
    ASSERT_EQ(Save("f.ods"), 1);
    // The filter range of a sheet is a database range named after the sheet's place.
    std::string content = RunCommand("unzip -p '" + HostPath("f.ods") + "' content.xml");
    EXPECT_NE(content.find("table:name=\"Gridmoor_BuiltIn__FilterDatabase_1\""), std::string::npos);
    ASSERT_EQ(Reopen("f.ods"), 1);
    SheetGrid* g = Grid(0);
    const DataValidation* whole = g->validations.data[FindValidationAt(g, 0, 0)];
    EXPECT_EQ(whole->rule.type, ValidateWhole);
    EXPECT_EQ(whole->areas.data[0]->lastRow, 9);
    const DataValidation* list = g->validations.data[FindValidationAt(g, 3, 1)];
    EXPECT_EQ(list->rule.type, ValidateList);
    EXPECT_EQ(list->rule.explicitList, 1u);
    EXPECT_EQ(Utf8(list->rule.inputMessage), "Pick one");
    EXPECT_EQ(list->rule.alertStyle, 1u);
    EXPECT_GE(DefinedNameArrayIndexOf(&book->names, -1, u"Total"), 0);
    EXPECT_GE(DefinedNameArrayIndexOf(&book->names, -1, u"My_Range"), 0);
    EXPECT_GE(DefinedNameArrayIndexOf(&book->names, -1, u"Twice"), 0);
    EXPECT_TRUE(IsAutoFilterMode(g));
    EXPECT_EQ(Formula(1, 0, 0), "Total*2");
    ASSERT_NE(FindCommentShape(Grid(1), 0, 0), nullptr);
    EXPECT_EQ(Utf8(FindCommentShape(Grid(1), 0, 0)->text), "first line\r\nsecond line");
    EXPECT_EQ(Utf8(FindCommentShape(Grid(1), 0, 0)->author), "Ann");
    ASSERT_NE(FindCommentShape(Grid(1), 1, 2), nullptr);

    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    ASSERT_EQ(Read("styles.ods"), 1);
    ASSERT_EQ(Save("s.ods"), 1);
    ASSERT_EQ(Reopen("s.ods"), 1);
    EXPECT_EQ(Shown(0, 0, 3), "01/05/2024");
    EXPECT_EQ(Shown(0, 0, 4), "13:30");
    EXPECT_EQ(Shown(0, 0, 6), "-€3.50");
    const CellFormat* boxed = Format(0, 1, 1);
    EXPECT_EQ(boxed->topStyle, 1u);
    EXPECT_EQ(boxed->leftStyle, 0u);
    EXPECT_EQ(book->fonts.data[Format(0, 1, 0)->font]->weight, 700);
    EXPECT_EQ(Format(0, 1, 2)->fillPattern, 1u);
    ASSERT_EQ(Grid(0)->condFormats.count, 1);
    const CondFormat* cf = Grid(0)->condFormats.data[0];
    ASSERT_EQ(cf->rules.count, 1);
    EXPECT_EQ(cf->rules.data[0]->op, 7u);
    EXPECT_EQ(cf->rules.data[0]->format.patternColour, 13u);
    ASSERT_EQ(cf->areas.count, 1);
    EXPECT_EQ(cf->areas.data[0]->lastColumn, 1);
    EXPECT_EQ(RowInfoArrayGet(&Grid(0)->rows, 0)->height, 720);
    EXPECT_EQ(Grid(0)->columnRuns.data[0]->props.width, 95 * 256 / 7);

    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    ASSERT_EQ(Read("values.ods"), 1);
    ASSERT_EQ(Save("v.ods"), 1);
    ASSERT_EQ(Reopen("v.ods"), 1);
    ASSERT_EQ(Grid(0)->mergedAreas.count, 1);
    EXPECT_EQ(Grid(0)->mergedAreas.data[0]->lastRow, 7);
    ASSERT_EQ(Grid(0)->hyperlinks.count, 1);
    EXPECT_EQ(Utf8(Grid(0)->hyperlinks.data[0]->text), "Second!B2");
}

// What python3-odf reads of a saved file: "sheet row col" to value type,
// value, formula and shown text.
std::map<std::string, std::array<std::string, 4>> PythonCells(const std::string& path, std::string* dump) {
    *dump = RunCommand("/usr/bin/python3 '" + std::string(GM_SOURCE_DIR) + "/tests/data/ods/dump_cells.py' '" + path +
                       "' 2>&1");
    std::map<std::string, std::array<std::string, 4>> seen;
    std::istringstream lines(*dump);
    for (std::string line; std::getline(lines, line);) {
        std::array<std::string, 7> f;
        std::istringstream fields(line);
        for (auto& x : f) std::getline(fields, x, '\t');
        seen[f[0] + " " + f[1] + " " + f[2]] = {f[3], f[4], f[5], f[6]};
    }
    return seen;
}

TEST_F(OdsWriteTest, SavedFilesReadInPythonOdfWithTheSameCellsAndFormulas) {
    for (const char* name : {"values.ods", "styles.ods", "features.ods"}) {
        SCOPED_TRACE(name);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        ASSERT_EQ(Read(name), 1);
        ASSERT_EQ(Save("py.ods"), 1);
        std::string dump;
        auto seen = PythonCells(HostPath("py.ods"), &dump);
        ASSERT_FALSE(seen.empty()) << dump;
        CellMap ours = Cells(this);
        for (const auto& [key, text] : ours) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(seen.count(key)) << dump;
            const auto& p = seen[key];
            const size_t bar = text.find(" | ");
            const std::string value = text.substr(0, bar);
            if (value.rfind("n:", 0) == 0) {
                EXPECT_EQ(p[0], "float");
                i32 sheet = 0, row = 0, col = 0;
                sscanf(key.c_str(), "%d %d %d", &sheet, &row, &col);
                // The file's value is the cell's double, every digit of it.
                EXPECT_EQ(std::stod(p[1]), At(sheet, row, col)->value.number);
                EXPECT_EQ(p[3], Shown(sheet, row, col));
            } else if (value.rfind("s:", 0) == 0) {
                EXPECT_EQ(p[0], "string");
                std::string expected = value.substr(2);
                for (size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.replace(at, 2, "\\n");
                EXPECT_EQ(p[1], expected);
            } else if (value.rfind("b:", 0) == 0) {
                EXPECT_EQ(p[0], "boolean");
                EXPECT_EQ(p[1], value[2] == '1' ? "true" : "false");
            }
            const bool hasFormula = text.substr(bar + 3, text.rfind(" | ") - bar - 3) != "";
            EXPECT_EQ(!p[2].empty(), hasFormula);
        }
        EXPECT_EQ(seen.size(), ours.size());
        if (std::string(name) == "values.ods") {
            EXPECT_EQ(seen["0 1 0"][2], "of:=SUM([.A1:.A1];[.F3])");
            EXPECT_EQ(seen["0 1 1"][2], "of:=[$Second.A1]*3");
            EXPECT_EQ(seen["0 1 2"][2], "of:=[$'Third one'.$B$2]+1");
            EXPECT_EQ(seen["0 1 6"][2], "of:=IF([.A1]>1;1;0)");
            EXPECT_EQ(seen["0 0 0"][3], "1.5");
        }
        if (std::string(name) == "styles.ods") {
            EXPECT_EQ(seen["0 0 1"][3], "1,235");
            EXPECT_EQ(seen["0 0 3"][3], "01/05/2024");
            EXPECT_EQ(seen["0 0 6"][3], "-€3.50");
        }
    }
}

// A sheet whose content part runs to several megabytes is compressed while
// it is written; the package reads back whole, here and in python3-odf.
TEST_F(OdsWriteTest, LargeSheetsReadBackAfterTheirPartWasCompressedAsItGrew) {
    std::string rows;
    for (int r = 0; r < 12000; ++r)
        rows += "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Row " + std::to_string(r) +
                " \xC3\xA9</text:p></table:table-cell><table:table-cell office:value-type=\"float\" "
                "office:value=\"" +
                std::to_string(r * 3 + 1) + ".25\"/><table:table-cell office:value-type=\"float\" office:value=\"" +
                std::to_string(r % 977) + "\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows)), 1);
    const CellMap before = Cells(this);
    ASSERT_EQ(before.size(), 36000u);
    ASSERT_EQ(Save("big.ods"), 1);
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, DevicePath("big.ods").c_str()));
    ASSERT_TRUE(ZipOpenPart(&a, u"content.xml"));
    EXPECT_GT(a.size, 2u << 20);
    ZipCloseArchive(&a);
    std::string dump;
    auto seen = PythonCells(HostPath("big.ods"), &dump);
    EXPECT_EQ(seen.size(), 36000u) << dump.substr(0, 2000);
    EXPECT_EQ(seen["0 11999 0"][1], "Row 11999 \xC3\xA9");
    EXPECT_EQ(seen["0 2345 1"][1], "7036.25");
    ASSERT_EQ(Reopen("big.ods"), 1);
    EXPECT_TRUE(Cells(this) == before);
}

TEST_F(OdsWriteTest, PackageStartsWithTheStoredMediaTypeAndListsItsParts) {
    ASSERT_EQ(Read("values.ods"), 1);
    ASSERT_EQ(Save("p.ods"), 1);
    std::ifstream in(HostPath("p.ods"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 80u);
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes[8], 0); // stored
    EXPECT_EQ(bytes.substr(38, 46), "application/vnd.oasis.opendocument.spreadsheet");
    std::string test = RunCommand("unzip -t '" + HostPath("p.ods") + "' 2>&1");
    EXPECT_NE(test.find("No errors detected"), std::string::npos) << test;
    std::string manifest = RunCommand("unzip -p '" + HostPath("p.ods") + "' META-INF/manifest.xml");
    for (const char* part : {"\"/\"", "\"styles.xml\"", "\"content.xml\"", "\"meta.xml\""})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    std::string meta = RunCommand("unzip -p '" + HostPath("p.ods") + "' meta.xml");
    EXPECT_NE(meta.find("<meta:generator>Gridmoor</meta:generator>"), std::string::npos) << meta;
}

// Characters XML has no place for (control characters other than tab and
// line ends) are left out of every text, so that each part stays
// well-formed for other readers; the description keeps them as escapes.
TEST_F(OdsWriteTest, TextsWithControlCharactersLeaveEveryPartWellFormed) {
    ASSERT_EQ(Read("features.ods"), 1);
    DrawingObject* note = FindCommentShape(Grid(1), 0, 0);
    ASSERT_NE(note, nullptr);
    FreeBlock(&note->text);
    SetWideString(&note->text, u"line\x0B"
                               u"break");
    FreeBlock(&book->properties[PropTitle]);
    SetWideString(&book->properties[PropTitle], u"a\x01"
                                                u"b");
    FreeBlock(&book->properties[PropComments]);
    SetWideString(&book->properties[PropComments], u"c\x02"
                                                   u"d");
    ValidationRule* rule = &Grid(0)->validations.data[FindValidationAt(Grid(0), 3, 1)]->rule;
    FreeBlock(&rule->inputTitle);
    SetWideString(&rule->inputTitle, u"t\x1F"
                                     u"t");
    FreeBlock(&rule->inputMessage);
    SetWideString(&rule->inputMessage, u"m\x0C"
                                       u"m\uFFFF");
    ASSERT_EQ(Save("control.ods"), 1);
    for (const char* part : {"content.xml", "meta.xml", "styles.xml"}) {
        const std::string parsed = RunCommand("unzip -p '" + HostPath("control.ods") + "' " + part +
                                              " | /usr/bin/python3 -c 'import sys, xml.dom.minidom as m; "
                                              "m.parseString(sys.stdin.buffer.read()); print(\"well-formed\")' 2>&1");
        EXPECT_EQ(parsed, "well-formed\n") << part;
    }
    ASSERT_EQ(Reopen("control.ods"), 1);
    ASSERT_NE(FindCommentShape(Grid(1), 0, 0), nullptr);
    EXPECT_EQ(Utf8(FindCommentShape(Grid(1), 0, 0)->text), "linebreak");
    EXPECT_EQ(Utf8(book->properties[PropTitle]), "ab");
    EXPECT_EQ(Utf8(book->properties[PropComments]), "c\x02"
                                                    "d");
    const ValidationRule* back = &Grid(0)->validations.data[FindValidationAt(Grid(0), 3, 1)]->rule;
    EXPECT_EQ(Utf8(back->inputTitle), "tt");
    EXPECT_EQ(Utf8(back->inputMessage), "mm");
}

// A text turned clockwise (the format's angles 91 to 180) is saved at the
// angle the file turns it, counter-clockwise from 270 on.
TEST_F(OdsWriteTest, ClockwiseTextAnglesAreSavedAsTheFileTurnsThem) {
    ASSERT_EQ(
        ReadParts(Content("<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                          "<table:table-cell office:value-type=\"float\" office:value=\"2\"/></table:table-row>")),
        1);
    for (const auto& [col, rotation] : {std::pair{0, 135u}, std::pair{1, 60u}}) {
        CellFormat f = *book->cellFormats.data[0];
        f.rotation = rotation;
        const_cast<Cell*>(At(0, 0, col))->format = u32(CellFormatArrayIntern(&book->cellFormats, &f));
    }
    ASSERT_EQ(Save("turned.ods"), 1);
    const std::string content = RunCommand("unzip -p '" + HostPath("turned.ods") + "' content.xml");
    EXPECT_NE(content.find("style:rotation-angle=\"315\""), std::string::npos);
    EXPECT_NE(content.find("style:rotation-angle=\"60\""), std::string::npos);
    ASSERT_EQ(Reopen("turned.ods"), 1);
    EXPECT_EQ(Format(0, 0, 0)->rotation, 135u);
    EXPECT_EQ(Format(0, 0, 1)->rotation, 60u);
}

// An error held as a constant is saved as the formula of its literal, so
// that the cell shows it again; an error a formula gives keeps its formula.
TEST_F(OdsWriteTest, ErrorConstantsComeBackAsTheirLiterals) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                "<table:table-cell table:formula=\"of:=1/0\"/></table:table-row>")),
              1);
    SetError(&const_cast<Cell*>(At(0, 0, 0))->value, ErrNA);
    SetError(&const_cast<Cell*>(At(0, 0, 1))->value, ErrDivZero);
    RecalcAll(0);
    ASSERT_EQ(Save("errors.ods"), 1);
    const std::string content = RunCommand("unzip -p '" + HostPath("errors.ods") + "' content.xml");
    EXPECT_NE(content.find("table:formula=\"of:=#N/A\""), std::string::npos) << content;
    EXPECT_NE(content.find("table:formula=\"of:=#DIV/0!\""), std::string::npos);
    ASSERT_EQ(Reopen("errors.ods"), 1);
    RecalcAll(0);
    EXPECT_EQ(Value(0, 0, 0), "e:" + std::to_string(ErrNA));
    EXPECT_EQ(Value(0, 0, 1), "e:" + std::to_string(ErrDivZero));
    EXPECT_EQ(Formula(0, 0, 2), "1/0");
    EXPECT_EQ(Value(0, 0, 2), "e:" + std::to_string(ErrDivZero));
}

TEST_F(OdsWriteTest, SeparatorsOfTheUserAreKept) {
    ASSERT_EQ(Read("values.ods"), 1);
    ListSeparator = u';';
    DecimalSeparator = u',';
    ASSERT_EQ(Save("sep.ods"), 1);
    EXPECT_EQ(ListSeparator, u';');
    EXPECT_EQ(DecimalSeparator, u',');
    std::string content = RunCommand("unzip -p '" + HostPath("sep.ods") + "' content.xml");
    EXPECT_NE(content.find("office:value=\"1.5\""), std::string::npos);
    ListSeparator = u',';
    DecimalSeparator = u'.';
}

// A sheet typed in the German interface is saved with the words of the
// format (TRUE, #N/A, English function names) and read back the same, the
// interface still German.
TEST_F(OdsWriteTest, ASaveFromTheGermanInterfaceKeepsTheEnglishWords) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    CurrentLanguage = 9;
    ListSeparator = u';';
    DecimalSeparator = u',';
    SheetGrid* g = Grid(0);
    u32 b = 0;
    ASSERT_EQ(ParseCellInput({9, CurrentBook, 0, 0, 0, 1}, u"WAHR", {.boolean = &b}), CellInputBoolean);
    SetBoolean(&GetOrInsertCell(g, 0, 0)->value, b);
    auto put = [&](i32 col, const char16_t* text) {
        TokenArray t{};
        CompileFormula({9, CurrentBook, 0, 0, col, 1}, text, 'V', &t);
        Cell* c = GetOrInsertCell(g, 0, col);
        SetCellFormula(c, &t);
        ByteBufClear(&t.bytes, 1);
        return c;
    };
    SetError(&put(1, u"=WENN(WAHR;#NV;1)")->value, ErrNA);
    SetTrue(&put(2, u"=ISTNV(#NV)")->value);
    ASSERT_EQ(Save("de.ods"), 1);
    const std::string content = RunCommand("unzip -p '" + HostPath("de.ods") + "' content.xml");
    for (const char* german : {"WAHR", "WENN", "ISTNV", "#NV"})
        EXPECT_EQ(content.find(german), std::string::npos) << german;
    EXPECT_NE(content.find("office:boolean-value=\"true\"><text:p>TRUE</text:p>"), std::string::npos) << content;
    ASSERT_EQ(Reopen("de.ods"), 1);
    const std::string a1 = Value(0, 0, 0);
    CurrentLanguage = 0;
    ListSeparator = u',';
    DecimalSeparator = u'.';
    EXPECT_EQ(a1, "b:1");
    EXPECT_EQ(Formula(0, 0, 1), "IF(TRUE,#N/A,1)");
    EXPECT_EQ(Formula(0, 0, 2), "ISNA(#N/A)");
}

TEST_F(OdsWriteTest, FailedSaveKeepsThePreviousFile) {
    ASSERT_EQ(Read("values.ods"), 1);
    // A folder that does not exist: nothing is written, the failure is told.
    i32 message = 0;
    EXPECT_EQ(WriteOdsFile(CurrentBook, u"\\missing\\x.ods", &message), 0);
    EXPECT_EQ(message, FormatMessageCannotOpenOutput);
    // A target that cannot be replaced keeps what it held, and the package
    // written beside it is removed.
    ASSERT_EQ(mkdir(HostPath("old.ods").c_str(), 0755), 0);
    WriteFile("old.ods/inside", "previous");
    EXPECT_EQ(Save("old.ods"), 0);
    std::ifstream in(HostPath("old.ods/inside"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "previous");
    struct stat st {};
    EXPECT_NE(stat(HostPath("old.ods.gmsave").c_str(), &st), 0);
    // A file that can be replaced is, by the complete package.
    WriteFile("new.ods", "previous");
    EXPECT_EQ(Save("new.ods"), 1);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    EXPECT_EQ(ReadOdsFile(DevicePath("new.ods").c_str()), 1);
    EXPECT_EQ(Value(0, 0, 0), "n:1.5");
}

TEST_F(OdsWriteTest, EmptyWorkbookIsOneRunOfRowsAndColumns) {
    ASSERT_EQ(Read("values.ods"), 1);
    OneEmptySheet(u"Empty");
    ASSERT_EQ(Save("e.ods"), 1);
    std::string content = RunCommand("unzip -p '" + HostPath("e.ods") + "' content.xml");
    EXPECT_NE(content.find("table:number-columns-repeated=\"16384\" table:default-cell-style-name=\"Default\"/>"
                           "<table:table-row table:number-rows-repeated=\"1048576\""),
              std::string::npos)
        << content.substr(0, 4000);
    EXPECT_NE(content.find("<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"),
              std::string::npos);
}

TEST_F(OdsWriteTest, RunsSpansBlanksLinksAndHiddenLinesAsWritten) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>abc</text:p>"
                                "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>abc</text:p>"
                                "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>abc"
                                "</text:p></table:table-cell><table:table-cell office:value-type=\"string\"><text:p>"
                                "ABC</text:p></table:table-cell><table:table-cell table:formula=\"of:=1/0\"/>"
                                "<table:table-cell office:value-type=\"string\"><text:p><text:s text:c=\"3\"/>x"
                                "</text:p></table:table-cell><table:table-cell office:value-type=\"string\">"
                                "<text:p><text:a xlink:href=\"#Other.B2\">go</text:a></text:p></table:table-cell>"
                                "</table:table-row>",
                                "", "S") +
                            "",
                        ""),
              1);
    SheetGrid* g = Grid(0);
    Area merge{2, 3, 2, 3}; // C3:D4 without a cell at its top-left
    AreaArrayAppendCopy(&g->mergedAreas, &merge);
    RowProps hidden{};
    hidden.hidden = 1;
    RowInfoArraySet(&g->rows, 0, &hidden);
    // A hidden row after the last cell comes back with the default: rows
    // past the data are not kept.
    RowInfoArraySet(&g->rows, 5, &hidden);
    ColumnProps column{};
    column.width = 2000;
    column.flags = ColumnHidden | ColumnCustomWidth;
    ColumnRunArrayAddRun(&g->columnRuns, 9, 9, &column);
    // Control characters have no place in XML: a tab is kept, others dropped.
    CellValue controls{};
    SetString(&controls, u"a\tb\u0001c");
    CellArrayAppendNew(&g->cells, {0, 20}, 0, &controls, nullptr, nullptr);
    ClearValue(&controls);
    ASSERT_EQ(Save("w.ods"), 1);
    std::string content = RunCommand("unzip -p '" + HostPath("w.ods") + "' content.xml");
    auto has = [&](const std::string& s) { return content.find(s) != std::string::npos; };
    EXPECT_TRUE(has("table:number-columns-repeated=\"3\"><text:p>abc</text:p>")) << content.substr(0, 3000);
    EXPECT_TRUE(has("<text:p>ABC</text:p>"));
    EXPECT_TRUE(has("table:formula=\"of:=1/0\"/>"));
    EXPECT_TRUE(has("<text:p><text:s text:c=\"3\"/>x</text:p>"));
    EXPECT_TRUE(has("<text:a xlink:href=\"#Other.B2\">go</text:a>"));
    // The merge keeps its size although no cell stands at its top-left.
    EXPECT_TRUE(has("<table:table-cell table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\"/>"))
        << content.substr(0, 3000);
    EXPECT_TRUE(has("<table:covered-table-cell table:number-columns-repeated=\"1\"") ||
                has("<table:covered-table-cell/>"));
    EXPECT_TRUE(has("table:visibility=\"collapse\"/>"));
    EXPECT_TRUE(has("table:visibility=\"collapse\">"));

    ASSERT_EQ(Reopen("w.ods"), 1);
    EXPECT_EQ(Value(0, 0, 2), "s:abc");
    EXPECT_EQ(Value(0, 0, 3), "s:ABC");
    EXPECT_EQ(Formula(0, 0, 4), "1/0");
    EXPECT_EQ(Value(0, 0, 5), "s:   x");
    EXPECT_EQ(Value(0, 0, 20), "s:a\tbc");
    EXPECT_EQ(Utf8(Grid(0)->hyperlinks.data[0]->text), "Other!B2");
    ASSERT_EQ(Grid(0)->mergedAreas.count, 1);
    const Area* back = Grid(0)->mergedAreas.data[0];
    EXPECT_EQ(std::vector<i32>({back->firstRow, back->lastRow, back->firstColumn, back->lastColumn}),
              std::vector<i32>({2, 3, 2, 3}));
    ASSERT_NE(RowInfoArrayGet(&Grid(0)->rows, 0), nullptr);
    EXPECT_EQ(RowInfoArrayGet(&Grid(0)->rows, 0)->hidden, 1u);
    EXPECT_EQ(RowInfoArrayGet(&Grid(0)->rows, 5), nullptr);
    const ColumnProps* hiddenColumn = ColumnRunArrayGet(&Grid(0)->columnRuns, 9);
    EXPECT_TRUE(hiddenColumn->flags & ColumnHidden);
}

// A merge whose top-left cell has a format of its own over columns of
// other formats, with no cells at its other places: they are saved naming
// what they show, and read back without cells there.
TEST_F(OdsWriteTest, CoveredPlacesWithoutCellsComeBackWithoutCells) {
    const std::string styles =
        "<style:style style:name=\"bold\" style:family=\"table-cell\"><style:text-properties "
        "fo:font-weight=\"bold\"/></style:style><style:style style:name=\"green\" style:family=\"table-cell\">"
        "<style:table-cell-properties fo:background-color=\"#00ff00\"/></style:style>";
    ASSERT_EQ(ReadParts(Content("<table:table-column table:number-columns-repeated=\"2\"/>"
                                "<table:table-column table:default-cell-style-name=\"green\"/>"
                                "<table:table-row><table:table-cell table:style-name=\"bold\" "
                                "office:value-type=\"string\"><text:p>title</text:p></table:table-cell>"
                                "</table:table-row>",
                                styles, "S"),
                        ""),
              1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->cells.count, 1);
    const u32 bold = g->cells.data[0]->format, green = ColumnRunArrayGet(&g->columnRuns, 2)->format;
    ASSERT_NE(bold, 0u);
    ASSERT_NE(green, 0u);
    Area merge{0, 1, 0, 2}; // A1:C2
    AreaArrayAppendCopy(&g->mergedAreas, &merge);
    ASSERT_EQ(Save("m.ods"), 1);
    ASSERT_EQ(Reopen("m.ods"), 1);
    g = Grid(0);
    ASSERT_EQ(g->mergedAreas.count, 1);
    EXPECT_EQ(g->cells.count, 1);
    EXPECT_EQ(Value(0, 0, 0), "s:title");
    const CellFormat* shown = book->cellFormats.data[GetCellFormatIndex(g, 1, 2)];
    EXPECT_EQ(shown->fillPattern, 1u);
    EXPECT_EQ(GetCellFormatIndex(g, 1, 1), 0);
}

// Every built-in number format, saved and read again, shows each sample
// value as it did.
TEST_F(OdsWriteTest, BuiltinNumberFormatsShowTheSameTexts) {
    ASSERT_EQ(ReadParts(Content("")), 1);
    SheetGrid* g = Grid(0);
    const double samples[] = {1234.5678, -1234.5678, 0, 0.25, 45413.5729166667};
    std::vector<u32> ids;
    // Codes of the usual producers besides the built-in ones.
    for (const char16_t* code : {u"#,##0.00 \"kg\"", u"[Red]0.00;[Blue]-0.00", u"yyyy-mm-dd hh:mm:ss", u"[h]:mm:ss",
                                 u"0.0,", u"#,##0,,\"M\"", u"d mmmm yyyy", u"dddd", u"mmm-yy", u"hh:mm AM/PM", u"# ?/8",
                                 u"0.000%", u"\"Total: \"0", u"0;-0;\"zero\";\"text: \"@"})
        NumberFormatArrayIntern(&book->numberFormats, code);
    // Engineering notation (##0.0E+0) has no OpenDocument form: its exponent
    // steps are lost.
    for (i32 i = 0; i < book->numberFormats.count; ++i)
        if (book->numberFormats.data[i]->id != 0 && book->numberFormats.data[i]->id != 48)
            ids.push_back(book->numberFormats.data[i]->id);
    for (size_t k = 0; k < ids.size(); ++k) {
        CellFormat f;
        InitCellFormat(&f);
        f.numberFormat = ids[k];
        i32 format = CellFormatArrayIntern(&book->cellFormats, &f);
        for (i32 s = 0; s < 5; ++s) {
            CellValue v{};
            SetNumber(&v, samples[s]);
            CellArrayAppendNew(&g->cells, {i32(k), s}, format, &v, nullptr, nullptr);
        }
    }
    std::vector<std::string> before;
    for (size_t k = 0; k < ids.size(); ++k)
        for (i32 s = 0; s < 5; ++s) before.push_back(Shown(0, i32(k), s));
    ASSERT_EQ(Save("n.ods"), 1);
    ASSERT_EQ(Reopen("n.ods"), 1);
    for (size_t k = 0; k < ids.size(); ++k)
        for (i32 s = 0; s < 5; ++s)
            EXPECT_EQ(Shown(0, i32(k), s), before[k * 5 + s])
                << "format " << ids[k] << " " << Utf8(NumberFormatText(&first->numberFormats, ids[k])) << " read as "
                << Utf8(FormatCode(0, i32(k), s));
}

// An array formula is saved once, in the first cell of its area with the
// area's size, and opens again as the same array formula giving each cell
// its own element; another reader sees the formula and the size there.
// Two conditional formats that overlap, over cells of two formats: each
// cell takes the rule of the first format of the list that covers it, as
// the sheet's own look-up answers, and the rules come back on their cells.
TEST_F(OdsWriteTest, OverlappingConditionalFormatsKeepTheFirstRuleOfEachCell) {
    std::string rows;
    for (i32 r = 0; r < 6; ++r)
        rows += "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"" + std::to_string(r) +
                "\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows)), 1);
    SheetGrid* g = Grid(0);
    CellFormat bold;
    InitCellFormat(&bold);
    bold.horizontalAlign = 3;
    const u32 right = u32(CellFormatArrayIntern(&book->cellFormats, &bold));
    for (i32 r : {1, 4}) GetOrInsertCell(g, r, 0)->format = right;
    auto add = [&](Area a, u32 op, const char16_t* bound) {
        CondFormat* f = NewCondFormat();
        AreaArrayAppendCopy(&f->areas, &a);
        CondFormatRule* rule = NewCondFormatRule();
        rule->type = CondRuleCellValue;
        rule->op = op;
        CompileFormula({0, CurrentBook, 0, a.firstRow, a.firstColumn, 1}, bound, 'V', &rule->formula1);
        rule->format.fontPresent = rule->format.boldPresent = rule->format.bold = 1;
        GrowArrayAppend(&f->rules, rule);
        GrowArrayAppend(&g->condFormats, f);
    };
    add(Area{0, 3, 0, 0}, 5, u"=1");  // A1:A4 greater than 1
    add(Area{2, 5, 0, 0}, 6, u"=4");  // A3:A6 less than 4
    ASSERT_EQ(Save("cf.ods"), 1);
    ASSERT_EQ(Reopen("cf.ods"), 1);
    g = Grid(0);
    for (i32 r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        const i32 at = [&] {
            for (i32 i = 0; i < g->condFormats.count; ++i)
                if (AreaArrayFindCell(&g->condFormats.data[i]->areas, r, 0) != nullptr) return i;
            return -1;
        }();
        ASSERT_GE(at, 0);
        ASSERT_EQ(g->condFormats.data[at]->rules.count, 1);
        EXPECT_EQ(g->condFormats.data[at]->rules.data[0]->op, r < 4 ? 5u : 6u);
    }
}

// A conditional format over places still empty keeps its whole area: the
// empty places carry its style (made of their column's format), here and
// for another reader.
TEST_F(OdsWriteTest, ConditionalFormatsKeepTheirEmptyPlaces) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/><table:table-cell office:value-type=\"float\" "
                                "office:value=\"1\"/></table:table-row><table:table-row><table:table-cell/>"
                                "<table:table-cell office:value-type=\"float\" office:value=\"7\"/>"
                                "</table:table-row>")),
              1);
    SheetGrid* g = Grid(0);
    CellFormat right;
    InitCellFormat(&right);
    right.horizontalAlign = 3;
    ColumnProps props{};
    props.format = u32(CellFormatArrayIntern(&book->cellFormats, &right));
    ColumnRunArrayAddRun(&g->columnRuns, 4, 4, &props); // column E
    const Area areas[] = {
        {0, 4, 1, 1},             // B1:B5, B3:B5 empty
        {0, SheetRows - 1, 2, 2}, // all of column C
        {1, 2, 3, 5},             // D2:F3 across the formatted column E
    };
    const char16_t* bounds[] = {u"=5", u"=6", u"=7"};
    for (i32 i = 0; i < 3; ++i) {
        const Area& a = areas[i];
        CondFormat* f = NewCondFormat();
        AreaArrayAppendCopy(&f->areas, &a);
        CondFormatRule* rule = NewCondFormatRule();
        rule->type = CondRuleCellValue;
        rule->op = 5;
        CompileFormula({0, CurrentBook, 0, a.firstRow, a.firstColumn, 1}, bounds[i], 'V', &rule->formula1);
        rule->format.fontPresent = rule->format.boldPresent = rule->format.bold = 1;
        GrowArrayAppend(&f->rules, rule);
        GrowArrayAppend(&g->condFormats, f);
    }
    ASSERT_EQ(Save("cf.ods"), 1);
    // Another reader finds the rule's style on every place of B1:B5.
    const std::string dump = RunCommand(
        "/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import table\n"
        "from odf.namespaces import TABLENS\nt = load(sys.argv[1]).spreadsheet.getElementsByType(table.Table)[0]\n"
        "for row, r in enumerate(t.getElementsByType(table.TableRow)[:4]):\n  col = 0\n  for c in r.childNodes:\n"
        "    n = int(c.attributes.get((TABLENS, 'number-columns-repeated')) or 1)\n"
        "    s = c.attributes.get((TABLENS, 'style-name')) or ''\n"
        "    if s.startswith('cf') and col <= 1 < col + n: print(row, int(r.attributes.get((TABLENS, "
        "'number-rows-repeated')) or 1))\n    col += n\" '" +
        HostPath("cf.ods") + "' 2>&1");
    EXPECT_EQ(dump, "0 1\n1 1\n2 1\n3 2\n");
    ASSERT_EQ(Reopen("cf.ods"), 1);
    g = Grid(0);
    ASSERT_EQ(g->condFormats.count, 3);
    for (i32 i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AreaArray* back = &g->condFormats.data[i]->areas;
        ASSERT_EQ(back->count, 1);
        const Area& a = *back->data[0];
        EXPECT_EQ(a.firstRow, areas[i].firstRow);
        EXPECT_EQ(a.lastRow, areas[i].lastRow);
        EXPECT_EQ(a.firstColumn, areas[i].firstColumn);
        EXPECT_EQ(a.lastColumn, areas[i].lastColumn);
    }
    // The places of the formatted column keep its format.
    EXPECT_EQ(book->cellFormats.data[ColumnRunArrayGet(&g->columnRuns, 4)->format]->horizontalAlign, 3u);
    EXPECT_EQ(FindCell(g, 1, 4), nullptr);
}

TEST_F(OdsWriteTest, ArrayFormulasKeepTheirAreaThroughASave) {
    const std::string rows =
        "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
        "<table:table-cell table:formula=\"of:=[.A1:.A3]*10\" table:number-matrix-columns-spanned=\"1\" "
        "table:number-matrix-rows-spanned=\"3\" office:value-type=\"float\" office:value=\"10\"/></table:table-row>"
        "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"2\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"20\"/></table:table-row>"
        "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"3\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"30\"/></table:table-row>";
    ASSERT_EQ(ReadParts(Content(rows)), 1);
    for (const char* name : {"array1.ods", "array2.ods"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Save(name), 1);
        ASSERT_EQ(Reopen(name), 1);
        const SheetGrid* g = Grid(0);
        ASSERT_EQ(g->arrayFormulas.count, 1);
        const Area& a = g->arrayFormulas.data[0]->area;
        EXPECT_EQ((std::vector<i32>{a.firstRow, a.lastRow, a.firstColumn, a.lastColumn}),
                  (std::vector<i32>{0, 2, 1, 1}));
        RecalcAll(0);
        for (i32 r = 0; r < 3; ++r) EXPECT_EQ(Value(0, r, 1), "n:" + std::to_string(10 * (r + 1))) << r;
    }
    std::string dump;
    auto seen = PythonCells(HostPath("array2.ods"), &dump);
    EXPECT_EQ(seen["0 0 1"][2], "of:=[.A1:.A3]*10") << dump;
    EXPECT_EQ(seen["0 1 1"][2], "") << dump;
    const std::string content = RunCommand("unzip -p '" + HostPath("array2.ods") + "' content.xml");
    EXPECT_NE(content.find("table:number-matrix-rows-spanned=\"3\""), std::string::npos);
}

// Row heights come back as they were shown: the sheet's default from the
// rows that run on to its end, a row of optimal height at the height it had
// and fitting its content again, a height the user set as the user's own.
TEST_F(OdsWriteTest, RowHeightsComeBackAsTheyWereShown) {
    const std::string styles =
        "<style:style style:name=\"ro1\" style:family=\"table-row\"><style:table-row-properties "
        "style:row-height=\"15pt\" style:use-optimal-row-height=\"true\"/></style:style>"
        "<style:style style:name=\"ro2\" style:family=\"table-row\"><style:table-row-properties "
        "style:row-height=\"20pt\" style:use-optimal-row-height=\"true\"/></style:style>"
        "<style:style style:name=\"ro3\" style:family=\"table-row\"><style:table-row-properties "
        "style:row-height=\"30pt\" style:use-optimal-row-height=\"false\"/></style:style>";
    const std::string cell = "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>";
    ASSERT_EQ(ReadParts(Content("<table:table-row table:style-name=\"ro1\">" + cell +
                                    "</table:table-row><table:table-row table:style-name=\"ro2\">" + cell +
                                    "</table:table-row><table:table-row table:style-name=\"ro3\">" + cell +
                                    "</table:table-row><table:table-row table:style-name=\"ro1\" "
                                    "table:number-rows-repeated=\"1048573\"><table:table-cell/></table:table-row>",
                                styles)),
              1);
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const SheetGrid* g = Grid(0);
        EXPECT_EQ(g->defaultRowHeight, 300);
        EXPECT_EQ(g->defaultRowCustomHeight, 0u);
        EXPECT_EQ(RowInfoArrayGet(&g->rows, 0), nullptr);
        ASSERT_NE(RowInfoArrayGet(&g->rows, 1), nullptr);
        EXPECT_EQ(RowInfoArrayGet(&g->rows, 1)->height, 400);
        EXPECT_EQ(RowInfoArrayGet(&g->rows, 1)->customHeight, 0u);
        ASSERT_NE(RowInfoArrayGet(&g->rows, 2), nullptr);
        EXPECT_EQ(RowInfoArrayGet(&g->rows, 2)->height, 600);
        EXPECT_EQ(RowInfoArrayGet(&g->rows, 2)->customHeight, 1u);
    };
    check("read");
    ASSERT_EQ(Save("h.ods"), 1);
    ASSERT_EQ(Reopen("h.ods"), 1);
    check("saved and read again");

    // A sheet of another program's default height keeps it through a save.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    ASSERT_EQ(ReadParts(Content("<table:table-row>" + cell + "</table:table-row>")), 1);
    Grid(0)->defaultRowHeight = 300;
    ASSERT_EQ(Save("d.ods"), 1);
    ASSERT_EQ(Reopen("d.ods"), 1);
    EXPECT_EQ(Grid(0)->defaultRowHeight, 300);
    EXPECT_EQ(Grid(0)->rows.count, 0);

    // Past the last cell, the rows down to an object keep their heights: the
    // object is placed on them. Rows past both are the default's.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    const std::string set = "<table:table-row table:style-name=\"ro3\"><table:table-cell/></table:table-row>";
    const std::string plain = "<table:table-row><table:table-cell/></table:table-row>";
    ASSERT_EQ(ReadParts(Content("<table:table-row>" + cell + "</table:table-row>" + plain + set + plain +
                                    "<table:table-row><table:table-cell><draw:rect svg:width=\"1in\" "
                                    "svg:height=\"1in\" svg:x=\"0in\" svg:y=\"0in\"/></table:table-cell>"
                                    "</table:table-row>" + set,
                                styles)),
              1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    ASSERT_NE(RowInfoArrayGet(&Grid(0)->rows, 2), nullptr);
    EXPECT_EQ(RowInfoArrayGet(&Grid(0)->rows, 2)->height, 600);
    EXPECT_EQ(RowInfoArrayGet(&Grid(0)->rows, 5), nullptr);
}
