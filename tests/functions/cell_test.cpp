#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, CellInformation) {
    Put(2, 1, 7, 1);              // Sheet2!B3
    PutText(0, 0, u"t");          // A1
    Grid(0)->activeCell = {4, 2}; // C5
    static const FormulaCase cases[] = {
        {u"=CELL(\"row\")", "5"},
        {u"=CELL(\"COL\",B7)", "2"},
        {u"=CELL(\"address\",Sheet2!B3)", "\"[Book1.xlsx]Sheet2!$B$3\""},
        {u"=CELL(\"address\",B3)", "\"$B$3\""},
        {u"=CELL(\"contents\",Sheet2!B3)", "7"},
        {u"=CELL(\"contents\",D9)", "0"},
        {u"=CELL(\"type\",D9)", "\"b\""},
        {u"=CELL(\"type\",A1)", "\"l\""},
        {u"=CELL(\"prefix\",A1)", "\"'\""},
        {u"=CELL(\"prefix\",D9)", "\"\""},
        {u"=CELL(\"filename\")", "\"\""},
        {u"=CELL(\"format\",D9)", "\"G\""},
        {u"=CELL(\"protect\",D9)", "1"},
        {u"=CELL(\"zeile\",D9)", "#VALUE!"},
        {u"=CELL(\"nothing\",D9)", "#VALUE!"},
        {u"=CELL(#N/A,D9)", "#N/A"},
        {u"=CELL(\"row\",5)", "#REF!"},
    };
    CHECK_CASES(cases);
    CurrentLanguage = 9; // German
    EXPECT_EQ("10", Eval(u"=CELL(\"Zeile\",D10)", 20, 20));
    EXPECT_EQ("10", Eval(u"=CELL(\"row\",D10)", 20, 20));
    CurrentLanguage = 0;
    book->activeSheet = 3; // the chart sheet
    EXPECT_EQ("#REF!", Eval(u"=CELL(\"row\")", 20, 20));
    book->activeSheet = 0;
}

} // namespace
