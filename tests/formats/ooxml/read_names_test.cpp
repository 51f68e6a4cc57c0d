// Defined names read from the workbook part: a name's formula may use a name
// defined after it, and a name of the formula's own sheet is that sheet's
// name; neither makes a workbook-level name without a formula, which the
// binary writers would carry into the saved file.
#include "formats/ooxml/write_package.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

constexpr char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

std::string NameList(const Workbook* b) {
    std::string out;
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        out += (n->name != nullptr ? Utf16ToUtf8(n->name) : std::string()) + "/" + std::to_string(n->scope) +
               (n->formula.tokenBytes > 0 ? "" : " empty") + " ";
    }
    return out;
}

TEST_F(OoxmlReadTest, NamesUseLaterNamesAndTheNamesOfTheirSheet) {
    PackageParts parts = WorkbookParts({"Data", "Other"});
    std::string& workbook = parts[0].second;
    workbook.insert(workbook.rfind("</workbook>"),
                    "<definedNames><definedName name=\"Twice\">Later*2</definedName>"
                    "<definedName name=\"Later\">Data!$A$1</definedName>"
                    "<definedName name=\"Loc\" localSheetId=\"0\">Data!$A$1+1</definedName>"
                    "<definedName name=\"LocUser\" localSheetId=\"0\">Loc*3</definedName>"
                    "<definedName name=\"GlobalUser\">Loc</definedName></definedNames>");
    parts.push_back({u"xl/worksheets/sheet1.xml",
                     std::string("<worksheet ") + kNs +
                         "><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c><c r=\"B1\"><f>Loc+Twice</f></c>"
                         "<c r=\"C1\"><f>GlobalUser+LocUser</f></c></row></sheetData></worksheet>"});
    parts.push_back({u"xl/worksheets/sheet2.xml", std::string("<worksheet ") + kNs +
                                                      "><sheetData><row r=\"1\"><c r=\"A1\"><f>Loc</f></c></row>"
                                                      "</sheetData></worksheet>"});
    ASSERT_TRUE(WritePackageParts(u"\\names.xlsx", parts));
    ASSERT_EQ(ReadXlsxFile(u"\\names.xlsx"), 1);
    // A workbook-level name's formula belongs to no sheet: its "Loc" is the
    // one of the sheet that uses it, through the workbook-level name without
    // a formula, which Other's A1 shares.
    const std::string expected = "Twice/0 Later/0 Loc/1 LocUser/1 GlobalUser/0 Loc/0 empty ";
    EXPECT_EQ(NameList(book), expected);
    EXPECT_EQ(FormulaOf(At(0, 0, 1)), "Loc+Twice");
    MarkWorkbookDirty(CurrentBook);
    RecalcAll(0);
    EXPECT_EQ(Number(0, 0, 1), 16);
    EXPECT_EQ(Number(0, 0, 2), 6 + 18);
    ASSERT_NE(At(1, 0, 0), nullptr);
    EXPECT_EQ(At(1, 0, 0)->value.tag, u32(ValError));
    // The binary package writes every name; it reads back as it was.
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\names.xlsb", FileTypeXlsb), 1);
    book = NewBook(FileTypeXlsb);
    ASSERT_EQ(ReadXlsxFile(u"\\names.xlsb"), 1);
    EXPECT_EQ(NameList(book), expected);
    EXPECT_EQ(FormulaOf(At(0, 0, 1)), "Loc+Twice");
}

// A binary workbook another program wrote (tests/data/ooxml/make_peer_xlsb.js):
// its extern-sheet list starts with entries for no sheet, and its range
// name is two 3-D cells joined by the range operator.
TEST_F(OoxmlReadTest, PeerBinaryWorkbookNames) {
    book->fileType = FileTypeXlsb;
    ASSERT_EQ(Read("peer_names.xlsb"), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(NameList(book), "GlobalRange/0 OtherCell/0 LocalName/1 ");
    struct Expected {
        const char16_t* name;
        i32 scope;
        i32 sheet;
        Area area;
    } cases[] = {
        {u"GlobalRange", -1, 0, {0, 3, 0, 1}}, {u"OtherCell", -1, 1, {1, 1, 0, 0}}, {u"LocalName", 0, 0, {1, 1, 1, 1}}};
    for (const Expected& c : cases) {
        const DefinedName* n = FindDefinedName(&book->names, c.scope, c.name);
        ASSERT_NE(n, nullptr) << Utf8(c.name);
        SheetSpan span{};
        Area a{};
        ASSERT_EQ(EvalTokensToReference({CurrentBook, 0, 0, 0}, &n->formula, &span, &a), 1) << Utf8(c.name);
        EXPECT_EQ(span.firstSheet, c.sheet) << Utf8(c.name);
        EXPECT_EQ(span.lastSheet, c.sheet) << Utf8(c.name);
        EXPECT_EQ(a.firstRow, c.area.firstRow) << Utf8(c.name);
        EXPECT_EQ(a.lastRow, c.area.lastRow) << Utf8(c.name);
        EXPECT_EQ(a.firstColumn, c.area.firstColumn) << Utf8(c.name);
        EXPECT_EQ(a.lastColumn, c.area.lastColumn) << Utf8(c.name);
    }
    EXPECT_EQ(Number(0, 3, 1), 40); // a cell of the short form
}

} // namespace
