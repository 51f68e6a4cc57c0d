// Names of a table, which the format lists after the table's cells: the
// cells that use them take the table's name, with no workbook-level name
// made for them on the way.
#include "formula/recalc.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

std::string Cell(const std::string& formula) {
    return "<table:table-cell table:formula=\"" + formula + "\" office:value-type=\"float\" office:value=\"0\"/>";
}

std::string Table(const std::string& name, const std::string& cells, const std::string& names = "") {
    return "<table:table table:name=\"" + name +
           "\"><table:table-row><table:table-cell office:value-type=\"float\" "
           "office:value=\"" +
           std::to_string(name.size()) + "\"/>" + cells + "</table:table-row>" +
           (names.empty() ? "" : "<table:named-expressions>" + names + "</table:named-expressions>") + "</table:table>";
}

std::string Range(const std::string& name, const std::string& address) {
    return "<table:named-range table:name=\"" + name +
           "\" table:base-cell-address=\"$A.$A$1\" "
           "table:cell-range-address=\"" +
           address + "\"/>";
}

TEST_F(OdsTest, ATablesNamesAreTheNamesItsCellsUse) {
    // "Rate" is A's own; "Top" is A's own and the workbook's; "Rate" on B is
    // no name at all; "Top" on B is the workbook's.
    const std::string content =
        "<office:document-content><office:body><office:spreadsheet>" +
        Table("A", Cell("of:=Rate*2") + Cell("of:=Top"), Range("Rate", "$A.$A$1") + Range("Top", "$A.$A$1")) +
        Table("Bee", Cell("of:=Rate") + Cell("of:=Top")) + "<table:named-expressions>" + Range("Top", "$Bee.$A$1") +
        "</table:named-expressions></office:spreadsheet></office:body></office:document-content>";
    ASSERT_EQ(ReadParts(content), 1);
    std::string names;
    for (i32 i = 0; i < book->names.count; ++i) {
        const DefinedName* n = book->names.data[i];
        names += Utf8(n->name) + "/" + std::to_string(n->scope) + (n->formula.tokenBytes > 0 ? "" : " empty") + " ";
    }
    EXPECT_EQ(names, "Rate/1 Top/1 Rate/0 empty Top/0 ");
    EXPECT_EQ(Formula(0, 0, 1), "Rate*2");
    EXPECT_EQ(Formula(1, 0, 1), "Rate");
    MarkWorkbookDirty(CurrentBook);
    RecalcAll(0);
    EXPECT_EQ(Value(0, 0, 1), "n:2");
    EXPECT_EQ(Value(0, 0, 2), "n:1");
    EXPECT_EQ(Value(1, 0, 1), "e:" + std::to_string(ErrName));
    EXPECT_EQ(Value(1, 0, 2), "n:3");
}

// Another writer puts the expression of a name that is no range in the
// range's address; a sheet name with parentheses is still an address.
TEST_F(OdsTest, ARangeAddressHoldingACallIsReadAsItsExpression) {
    const std::string content =
        "<office:document-content><office:body><office:spreadsheet>" + Table("A", Cell("of:=Joined")) +
        Table("B (2)", "") + "<table:named-expressions>" +
        Range("Joined", "COM.EXAMPLE.CONCAT(&quot;a&quot;;&quot;b&quot;)") +
        Range("Later", "EDATE([$A.$A$1];1)") + Range("Paren", "$'B (2)'.$A$1") +
        "</table:named-expressions></office:spreadsheet></office:body></office:document-content>";
    ASSERT_EQ(ReadParts(content), 1);
    std::string names;
    for (i32 i = 0; i < book->names.count; ++i)
        names += Utf8(book->names.data[i]->name) + "=" +
                 Utf8(FormulaToText(&book->names.data[i]->formula,
                                    {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})) +
                 " ";
    EXPECT_EQ(names, "Joined=CONCAT(\"a\",\"b\") _xlfn.CONCAT=#NAME? Later=EDATE(A!$A$1,1) Paren='B (2)'!$A$1 ");
}

} // namespace

namespace {

// Another sheet's own name, in the two spellings of the peers (Sheet.Name
// and 'Sheet'.$$Name), and the spelling this program's save gives it.
TEST_F(OdsTest, AnotherSheetsOwnNameInEitherSpelling) {
    const std::string content =
        "<office:document-content><office:body><office:spreadsheet>" +
        Table("One", Cell("of:=Two.Loc+1") + Cell("of:='Two'.$$Loc+1") + Cell("of:='Two words'.Other*2") +
                         Cell("of:=Two.Loc.Other") + Cell("of:=[.A1]+Nosheet.Loc")) +
        Table("Two", "", Range("Loc", "$Two.$A$1")) + Table("Two words", "", Range("Other", "$'Two words'.$A$1")) +
        "</office:spreadsheet></office:body></office:document-content>";
    ASSERT_EQ(ReadParts(content), 1);
    EXPECT_EQ(Formula(0, 0, 1), "Two!Loc+1");
    EXPECT_EQ(Formula(0, 0, 2), "Two!Loc+1");
    EXPECT_EQ(Formula(0, 0, 3), "'Two words'!Other*2");
    MarkWorkbookDirty(CurrentBook);
    RecalcAll(0);
    // The tables' first cells hold the lengths of their names: 3, 9.
    EXPECT_EQ(Value(0, 0, 1), "n:4");
    EXPECT_EQ(Value(0, 0, 2), "n:4");
    EXPECT_EQ(Value(0, 0, 3), "n:18");
    // What is no sheet and name stays what it was.
    EXPECT_EQ(Value(0, 0, 4), "e:" + std::to_string(ErrName));
    EXPECT_EQ(Value(0, 0, 5), "e:" + std::to_string(ErrName));

    i32 message = 0;
    ASSERT_EQ(WriteOdsFile(CurrentBook, DevicePath("names.ods").c_str(), &message), 1);
    const std::string saved = RunCommand("unzip -p '" + HostPath("names.ods") + "' content.xml");
    EXPECT_NE(saved.find("table:formula=\"of:=Two.Loc+1\""), std::string::npos);
    EXPECT_NE(saved.find("table:formula=\"of:=&apos;Two words&apos;.Other*2\""), std::string::npos);
    ASSERT_EQ(Reopen("names.ods"), 1);
    MarkWorkbookDirty(CurrentBook);
    RecalcAll(0);
    EXPECT_EQ(Value(0, 0, 1), "n:4");
    EXPECT_EQ(Value(0, 0, 3), "n:18");
}

} // namespace
