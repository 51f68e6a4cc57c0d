// content.xml is read once, each table's sheet made as the table comes;
// whatever a sheet still to come could have changed is read again in two
// passes.  Either way the open gives what the read in two passes gives:
// the same sheets, cells, formula tokens, names, rules and controls.
#include "ods_fixture.h"

#include "formats/ods/odsread.h"
#include "model/cell.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/validation.h"

#include <set>

namespace {

// Two digits a byte keep the byte borders clear: the bytes 01 23 give "0123", where unpadded
// digits would give "123", the same as 12 03. An empty token array gives an empty text.
std::string Hex(const TokenArray& t) {
    std::string out;
    char buf[4];
    for (i32 i = 0; i < t.bytes.count; ++i) {
        snprintf(buf, sizeof buf, "%02x", t.bytes.data[i]);
        out += buf;
    }
    return out;
}

class OdsOnePassTest : public OdsTest {
  protected:
    // The three settings are globals that outlive a test, and ReadAs leaves them as its last call
    // set them. They are put back here, which also happens after a failed assertion, so later
    // tests in the same run read with the default window, in one pass and with the read-ahead.
    void TearDown() override {
        OdsContentWindow = 1 << 20;
        OdsReadInOnePass = 1;
        OdsContentReadAhead = 1;
        OdsTest::TearDown();
    }
    // Everything a formula compiled on the open lands in, as one text.
    std::string Dump() {
        std::string out;
        for (i32 s = 0; s < book->sheets.count; ++s) {
            // The name stands in brackets so that a test can search for a sheet, as with
            // "[First]", without hitting the same word in a cell's text.
            out += "[" + Name(s) + "]";
            const SheetGrid* g = Grid(s);
            // A sheet without a grid still leaves its name in the text, so a sheet that is missing
            // or has changed its place shows.
            if (g == nullptr) continue;
            for (i32 i = 0; i < g->cells.count; ++i) {
                const Cell* c = g->cells.data[i];
                // A cell with 7 in A1 begins "0,0=n:7/", followed by the text it shows. A
                // formula's text comes directly after the value, before the slash.
                out += " " + std::to_string(c->row) + "," + std::to_string(c->column) + "=" +
                       Value(s, c->row, c->column) + Formula(s, c->row, c->column) + "/" + Shown(s, c->row, c->column);
                // The token bytes are added to the formula's text because two token arrays can
                // differ, for instance in how they refer to a sheet, and still print alike.
                if (CellHasFormula(c)) out += "/" + Hex(*CellTokens(c));
            }
            for (i32 i = 0; i < g->validations.count; ++i) {
                const ValidationRule& v = g->validations.data[i]->rule;
                // An empty formula still leaves its colon, so a formula that moved from the first
                // place to the second changes the text.
                out += " valid:" + std::to_string(v.type) + ":" + Hex(v.formula1) + ":" + Hex(v.formula2);
            }
            for (i32 i = 0; i < g->condFormats.count; ++i)
                for (i32 k = 0; k < g->condFormats.data[i]->rules.count; ++k) {
                    const CondFormatRule* r = g->condFormats.data[i]->rules.data[k];
                    out += " cond:" + std::to_string(r->type) + ":" + Hex(r->formula1) + ":" + Hex(r->formula2);
                }
            // Each object writes its label even when the token array is empty, so the number of
            // objects is compared as well.
            for (i32 i = 0; i < g->drawingObjects.count; ++i)
                out += " object:" + Hex(g->drawingObjects.data[i]->formulas[1]);
        }
        for (i32 i = 0; i < book->names.count; ++i) {
            const DefinedName* n = book->names.data[i];
            // The scope is part of the text, because a name local to a sheet and one of the whole
            // workbook can have the same name and formula.
            out += " name:" + Utf8(n->name) + "@" + std::to_string(n->scope) + ":" + Hex(n->formula);
        }
        // These counts catch what no cell points to. A table entry left behind when the content is
        // read a second time would raise a count though each cell still looks right.
        out += " extern:" + std::to_string(book->externSheets.count) +
               " formats:" + std::to_string(book->cellFormats.count) + "/" + std::to_string(book->numberFormats.count);
        return out;
    }
    // Read in one pass or two; a window other than the default one also
    // reads without the read-ahead, so that the table-name scan is handed
    // the window's pieces.
    std::string ReadAs(const std::string& content, i32 onePass, i32 window = 1 << 20) {
        // The settings have to be in place before ReadParts, which does the whole read. The
        // workbook is replaced as well, so two dumps that are compared share nothing.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        OdsReadInOnePass = onePass;
        OdsContentWindow = window;
        // The shift binds tighter than the comparison, and the comparison tighter than the
        // assignment: a window of 1048576 gives 1, and any other gives 0.
        OdsContentReadAhead = window == 1 << 20;
        // A fatal assertion can't be used in a function that returns a value, so a failed read is
        // recorded here and the dump is still made.
        EXPECT_EQ(ReadParts(content), 1);
        return Dump();
    }
};

// The name goes into the attribute as it is, so callers pass it escaped: "It&apos;s" makes a sheet
// called It's.
std::string Table(const std::string& name, const std::string& rows) {
    return "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
}
std::string Row(const std::string& cells) { return "<table:table-row>" + cells + "</table:table-row>"; }
// The stored value is 3 whatever the formula says. The tests compare two reads with each other and
// do not check that a result is right. Quotes and ampersands in the formula have to come as
// entities.
std::string FormulaCell(const std::string& formula) {
    return "<table:table-cell table:formula=\"" + formula + "\" office:value-type=\"float\" office:value=\"3\"/>";
}
const std::string kNumber = "<table:table-cell office:value-type=\"float\" office:value=\"7\"/>";
// Automatic styles stand before the body, so a condition in a cell style is met before any table.
std::string Document(const std::string& spreadsheet, const std::string& automatic = "") {
    return "<office:document-content><office:automatic-styles>" + automatic +
           "</office:automatic-styles><office:body><office:spreadsheet>" + spreadsheet +
           "</office:spreadsheet></office:body></office:document-content>";
}

TEST_F(OdsOnePassTest, EveryPlaceAFormulaIsCompiledReadsAsTwoPasses) {
    // Two filled cells, so that references to Later.A1:.B1 in the cases land on cells that exist.
    const std::string later = Table("Later", Row(kNumber + kNumber));
    // The pair differs in what it refers to: ce1 names the later sheet, while ce2 stays on the
    // sheet of its base cell and tests an own-sheet reference beside it.
    const std::string condStyle = "<style:style style:name=\"ce1\" style:family=\"table-cell\"><style:map "
                                  "style:condition=\"cell-content()=[$Later.A1]\" style:apply-style-name=\"Default\" "
                                  "style:base-cell-address=\"First.A1\"/></style:style>"
                                  "<style:style style:name=\"ce2\" style:family=\"table-cell\"><style:map "
                                  "style:condition=\"is-true-formula([.A1]&gt;1)\" style:apply-style-name=\"Default\" "
                                  "style:base-cell-address=\"First.A1\"/></style:style>";
    // Both rules stand before the tables. v1 takes its list from the later sheet, and v2 from
    // cells given without a sheet name.
    const std::string validations =
        "<table:content-validations><table:content-validation table:name=\"v1\" "
        "table:condition=\"of:cell-content-is-in-list([$Later.A1:.B1])\"/><table:content-validation "
        "table:name=\"v2\" table:condition=\"of:cell-content-is-in-list([.A1:.A3])\"/></table:content-validations>";
    // The label is also the key into kOnePass below, so the two spellings have to agree; a case
    // not found there is expected to take two passes. "backward formula" refers to First when that
    // sheet is already made and needs one pass, while "formula naming a later sheet" is compiled
    // before Later exists and needs two.
    const struct {
        const char* label;
        std::string content;
    } kCases[] = {
        {"backward formula",
         Document(Table("First", Row(kNumber)) + Table("Second", Row(FormulaCell("of:=[$First.A1]+[.B1]") + kNumber)))},
        {"formula naming a later sheet", Document(Table("First", Row(FormulaCell("of:=[$Later.A1]*2"))) + later)},
        {"range into a later sheet",
         Document(Table("First", Row(FormulaCell("of:=SUM([$First.A1:$Later.B1])"))) + later)},
        {"quoted later name with a quote",
         Document(Table("First", Row(FormulaCell("of:=['It''s'.A1]"))) + Table("It&apos;s", Row(kNumber)))},
        {"later name in other case", Document(Table("First", Row(FormulaCell("of:=[$later.A1]"))) + later)},
        {"msoxl formula naming a later sheet", Document(Table("First", Row(FormulaCell("msoxl:=Later!A1+1"))) + later)},
        {"sheets named like cell references",
         Document(Table("B2", Row(FormulaCell("of:=[$C3.A1]+[$B2.A1]"))) + Table("C3", Row(kNumber)))},
        {"backward sheet named like a reference",
         Document(Table("B2", Row(kNumber)) + Table("C3", Row(FormulaCell("of:=[$B2.A1]+B2"))))},
        {"string with a bang", Document(Table("First", Row(FormulaCell("of:=&quot;x!y&quot;&amp;[.A2]"))))},
        {"validation naming a later sheet",
         Document(validations +
                  Table("First", Row("<table:table-cell table:content-validation-name=\"v1\"/>"
                                     "<table:table-cell table:content-validation-name=\"v2\"/>")) +
                  later)},
        {"conditional format naming a later sheet",
         Document(Table("First", Row("<table:table-cell table:style-name=\"ce1\" office:value-type=\"float\" "
                                     "office:value=\"1\"/><table:table-cell table:style-name=\"ce2\"/>")) +
                      later,
                  condStyle)},
        {"local named range naming a later sheet",
         Document(Table("First", Row(kNumber) +
                                     "<table:named-expressions><table:named-range table:name=\"Fwd\" "
                                     "table:base-cell-address=\"$First.$A$1\" "
                                     "table:cell-range-address=\"$Later.$A$1:.$B$1\"/></table:named-expressions>") +
                  later)},
        {"named ranges after the tables",
         Document(Table("First", Row(kNumber)) + later +
                  "<table:named-expressions><table:named-range table:name=\"Back\" "
                  "table:base-cell-address=\"$First.$A$1\" table:cell-range-address=\"$Later.$A$1:.$B$1\"/>"
                  "<table:named-expression table:name=\"Twice\" table:expression=\"of:=[$First.A1]*2\"/>"
                  "</table:named-expressions>")},
        {"named expression before the tables",
         Document("<table:named-expressions><table:named-expression table:name=\"Rel\" "
                  "table:base-cell-address=\"$First.$A$1\" table:expression=\"of:=[.A1]*2\"/>"
                  "</table:named-expressions>" +
                  Table("First", Row(kNumber)) + later)},
        {"database range before the tables",
         Document("<table:database-ranges><table:database-range table:name=\"d\" "
                  "table:target-range-address=\"Later.A1:Later.B1\" table:display-filter-buttons=\"true\"/>"
                  "</table:database-ranges>" +
                  Table("First", Row(kNumber)) + later)},
        {"control linked to a later sheet",
         Document("<table:table table:name=\"First\"><office:forms><form:form><form:checkbox form:id=\"c1\" "
                  "form:linked-cell=\"Later.A1\"/></form:form></office:forms>" +
                  Row("<table:table-cell><draw:control draw:control=\"c1\" svg:width=\"1cm\" "
                      "svg:height=\"1cm\"/></table:table-cell>") +
                  "</table:table>" + later)},
        {"table outside the spreadsheet",
         "<office:document-content><office:body><office:spreadsheet>" + Table("First", Row(kNumber)) +
             "</office:spreadsheet>" + Table("Stray", Row(kNumber)) + "</office:body></office:document-content>"},
        {"table inside a cell", Document(Table("First", Row("<table:table-cell>" + Table("Inner", Row(kNumber)) +
                                                            "</table:table-cell>" + kNumber)))},
        {"unusable names between", Document(Table("", Row(kNumber)) + Table("First", Row(kNumber)) +
                                            Table("A name far too long for any sheet tab", Row(kNumber)) + later)},
        {"no table", Document("<table:named-expressions><table:named-expression table:name=\"N\" "
                              "table:expression=\"of:=[.A1]\"/></table:named-expressions>")},
        {"scripts end the read", "<office:document-content><office:scripts/><office:body><office:spreadsheet>" +
                                     Table("First", Row(kNumber)) +
                                     "</office:spreadsheet></office:body></office:document-content>"},
    };
    // Where nothing a later sheet could change was compiled before it came.
    const std::set<std::string> kOnePass = {"backward formula",
                                            "backward sheet named like a reference",
                                            "string with a bang",
                                            "validation naming a later sheet",
                                            "named ranges after the tables",
                                            "unusable names between",
                                            "scripts end the read"};
    for (const auto& c : kCases) {
        // The read in two passes is the reference that each other read of the same content is held
        // against.
        const std::string twice = ReadAs(c.content, 0);
        EXPECT_EQ(ReadAs(c.content, 1), twice) << c.label;
        // The pass count is a global that tells of the latest read, so it is checked before the
        // smaller windows below read the content again. Without it, a reader that fell back to two
        // passes each time would still match the reference.
        EXPECT_EQ(OdsLastContentPasses, kOnePass.count(c.label) ? 1 : 2) << c.label;
        // These windows cut tags and names into pieces, down to one byte at a time, and ReadAs
        // turns the read-ahead off for them.
        for (i32 window : {1, 7, 64}) EXPECT_EQ(ReadAs(c.content, 1, window), twice) << c.label << " " << window;
    }
}

// The table names gathered on the way must be the name pass's wherever the
// reads' edges fall: look-alike tags in a comment, a processing instruction
// and CDATA, a long prefix, a name with entities, a table after a long
// comment that spans many reads.
TEST_F(OdsOnePassTest, NamesGatheredOnTheWayAtEveryWindow) {
    // Three real tables are hidden among the look-alikes: First, Long>Name under its long prefix,
    // and Third. The formula in Third points back to both others, so it can be compiled on the
    // way, and the whole content should need one pass.
    const std::string content =
        "<?xml version=\"1.0\"?><office:document-content><!-- <table:table table:name=\"InComment\"> -->"
        "<office:body><office:spreadsheet><?pi <table:table table:name=\"InPi\"> ?>" +
        Table("First", Row("<table:table-cell office:value-type=\"string\"><text:p>a<![CDATA[<table:table "
                           "table:name=\"InCdata\">]]></text:p></table:table-cell>")) +
        "<!--" + std::string(300, '-') + " <table:table table:name=\"Long\"> " + std::string(200, 'x') + "-->" +
        "<averyveryverylongprefixname:table table:name=\"Long&gt;Name\">" + Row(kNumber) +
        "</averyveryverylongprefixname:table>" +
        Table("Third", Row(FormulaCell("of:=[$First.A1]&amp;[$Long&gt;Name.A1]"))) +
        "</office:spreadsheet></office:body></office:document-content>";
    const std::string twice = ReadAs(content, 0);
    EXPECT_NE(twice.find("[First]"), std::string::npos);
    EXPECT_NE(twice.find("[Long>Name]"), std::string::npos);
    // "InComment" begins with "InC" too. Had the look-alike in the comment become a sheet, its
    // name would stand in the dump before the text of First's cell, and the first "InC" would no
    // longer be the start of "InCdata".
    EXPECT_EQ(twice.find("InC"), twice.find("InCdata")); // only as the cell's text
    // With a window of n bytes the first edge falls after byte n, so over the loop an edge falls
    // at each place in the text. The last two rounds have a window as long as the content and one
    // byte longer.
    for (i32 window = 1; window <= i32(content.size()) + 1; ++window) {
        // A fatal check stops at the first window that differs, where the rest would mostly repeat
        // the same long dump.
        ASSERT_EQ(ReadAs(content, 1, window), twice) << "window " << window;
        // Asking for one pass proves that the names gathered on the way were used. After a
        // fallback to two passes the dumps would agree whatever the scan had found.
        ASSERT_EQ(OdsLastContentPasses, 1) << "window " << window;
    }
}

} // namespace
