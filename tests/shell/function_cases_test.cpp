// A workbook of worksheet-function cases, written by two outside producers
// (an .xlsx and an .ods of the same cells), opened through the opener and
// calculated: every formula of column A of sheet "Cases" gives the value of
// column B.  The cases are working days with a holiday on the start and the
// weekend from a cell, argument classes that take cells, blanks before a
// closing parenthesis, statistics of data with a large mean, the two-tailed
// F-test and defined names called database and criteria.
#include "tests/shell/files_fixture.h"

#include <cmath>

#include "formula/dispatch.h"
#include "formula/recalc.h"
#include "functions/bodytable.h"
#include "model/definedname.h"

namespace {

class FunctionCasesTest : public FilesTest {
  protected:
    std::string Fixture(const std::string& name) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/functions/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_FALSE(bytes.empty()) << name;
        return bytes;
    }
    static std::string Utf8(const char16_t* s) { return s == nullptr ? "<null>" : Utf16ToUtf8(s); }
    void CheckCases(const std::string& name) {
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
        ASSERT_EQ(Open(name, Fixture(name)), 1) << name;
        Workbook* book = OpenWorkbooks.data[CurrentBook];
        ASSERT_EQ(book->sheets.count, 2);
        CalculateWorkbook(CurrentBook, 0);
        SheetGrid* cases = SheetGridOf(book->sheets.data[0]);
        i32 rows = 0;
        for (i32 row = 0; FindCell(cases, row, 1) != nullptr; ++row, ++rows) {
            const Cell* got = FindCell(cases, row, 0);
            const Cell* want = FindCell(cases, row, 1);
            const Cell* label = FindCell(cases, row, 2);
            const std::string text = label != nullptr && label->value.tag == ValString ? Utf8(label->value.text) : "";
            ASSERT_NE(got, nullptr) << text;
            EXPECT_TRUE(CellHasFormula(got)) << text << ": the formula was kept as text";
            ASSERT_EQ(want->value.tag, ValNumber) << text;
            EXPECT_EQ(got->value.tag, ValNumber) << text << ": value of type " << got->value.tag;
            if (got->value.tag != ValNumber) continue;
            const double w = want->value.number;
            EXPECT_NEAR(got->value.number, w, 1e-12 * std::fabs(w) + 1e-15) << text;
        }
        EXPECT_EQ(rows, 21);
        // The names are names, not the built-in names of those texts.
        for (const char16_t* text : {u"database", u"criteria"}) {
            const DefinedName* n = FindDefinedName(&book->names, -1, text);
            ASSERT_NE(n, nullptr) << Utf8(text);
            EXPECT_EQ(Utf8(n->name), Utf8(text));
        }
    }
};

TEST_F(FunctionCasesTest, FromXlsx) { CheckCases("function_cases.xlsx"); }

TEST_F(FunctionCasesTest, FromOds) { CheckCases("function_cases.ods"); }

} // namespace
