// The information functions of macro sheets, with their type numbers:
// each row is one macro cell and the value it holds after the run.
#include "tests/macro/xlm_fixture.h"

#include "functions/names.h"

namespace {

// One formula and the value its cell must hold. There is no description, since the formula itself
// is printed when a row fails. The rows share one run from top to bottom and some rely on those
// before them: Rate is defined, read, deleted and then not found, and CALCULATION(3) changes the
// following GET.DOCUMENT(14) to 3 until CALCULATION(1) sets it back. Keep such rows in order.
struct InfoCase {
    const char16_t* formula;
    // Text stands in quotes and numbers do not. GET.CELL(5) gives the number 5 for B3, while
    // GET.FORMULA gives the same content as the text "5".
    const char16_t* expected;
};

// Sheet1 holds 5 in B3, the text x in D7 and =B3*2 in E1; the active cell
// of Sheet1 is C4.
const InfoCase kInfoCases[] = {
    {u"=GET.CELL(1,Sheet1!B3)", u"\"[Book1.xlsm]Sheet1!$B$3\""},
    {u"=GET.CELL(2)", u"4"},
    {u"=GET.CELL(3)", u"3"},
    {u"=GET.CELL(4,Sheet1!B3)", u"1"},
    {u"=GET.CELL(4,Sheet1!D7)", u"2"},
    {u"=GET.CELL(4,Sheet1!Z99)", u"1"},
    {u"=GET.CELL(5,Sheet1!B3)", u"5"},
    {u"=GET.CELL(5,Sheet1!Z99)", u"0"},
    {u"=GET.CELL(6,Sheet1!E1)", u"\"=B3*2\""},
    {u"=GET.CELL(7,Sheet1!B3)", u"\"General\""},
    {u"=GET.CELL(8,Sheet1!B3)", u"1"},
    {u"=GET.CELL(14,Sheet1!B3)", u"TRUE"},
    {u"=GET.CELL(24,Sheet1!B3)", u"0"},
    {u"=GET.CELL(27)", u"0"},
    {u"=GET.CELL(32,Sheet1!B3)", u"\"[Book1.xlsm]Sheet1\""},
    {u"=GET.CELL(40)", u"\"Normal\""},
    {u"=GET.CELL(48,Sheet1!E1)", u"TRUE"},
    {u"=GET.CELL(48,Sheet1!Z99)", u"FALSE"},
    {u"=GET.CELL(50,Sheet1!B3)", u"3"},
    {u"=GET.CELL(62,Sheet1!B3)", u"\"[Book1.xlsm]Sheet1\""},
    {u"=GET.CELL(66)", u"\"Book1.xlsm\""},
    {u"=GET.CELL(67)", u"#VALUE!"},
    {u"=GET.CELL(0)", u"#VALUE!"},
    {u"=GET.CELL(-3)", u"#VALUE!"},
    {u"=GET.CELL(54)", u"#VALUE!"}, // the macro error, with error checking off
    {u"=GET.FORMULA(Sheet1!E1)", u"\"=R[2]C[-3]*2\""},
    {u"=GET.FORMULA(Sheet1!B3)", u"\"5\""},
    {u"=GET.FORMULA(Sheet1!Z99)", u"\"\""},
    {u"=GET.NAME(\"visible\")", u"\"=Sheet1!$B$3\""},
    {u"=GET.NAME(\"hid\",1)", u"TRUE"},
    {u"=GET.NAME(\"visible\",1)", u"FALSE"},
    {u"=GET.NAME(\"nothing\")", u"#NAME?"},
    {u"=GET.NOTE(Sheet1!B3)", u"\"\""},
    {u"=GET.NOTE(Sheet1!B3,0)", u"#VALUE!"},
    {u"=GET.DOCUMENT(1)", u"\"[Book1.xlsm]Sheet1\""},
    {u"=GET.DOCUMENT(3)", u"1"},
    {u"=GET.DOCUMENT(3,\"Macro1\")", u"3"},
    {u"=GET.DOCUMENT(9)", u"1"},
    {u"=GET.DOCUMENT(10)", u"7"},
    {u"=GET.DOCUMENT(11)", u"2"},
    {u"=GET.DOCUMENT(12)", u"5"},
    {u"=GET.DOCUMENT(14)", u"1"},
    {u"=GET.DOCUMENT(76,\"[Book1.xlsm]Macro1\")", u"\"[Book1.xlsm]Macro1\""},
    {u"=GET.DOCUMENT(87,\"Macro1\")", u"2"},
    {u"=GET.DOCUMENT(89)", u"#VALUE!"},
    {u"=GET.DOCUMENT(1,\"NoSuch\")", u"#VALUE!"},
    {u"=ARRAYTOTEXT(GET.WORKBOOK(1),1)", u"\"{\"[Book1.xlsm]Sheet1\",\"[Book1.xlsm]Macro1\"}\""},
    {u"=ARRAYTOTEXT(GET.WORKBOOK(3),1)", u"\"{\"[Book1.xlsm]Sheet1\"}\""},
    {u"=GET.WORKBOOK(4)", u"2"},
    {u"=GET.WORKBOOK(38)", u"\"Sheet1\""},
    {u"=GET.WORKBOOK(39)", u"#VALUE!"},
    {u"=GET.WORKBOOK(4,\"Other.xlsx\")", u"#VALUE!"},
    {u"=GET.WINDOW(1)", u"\"[Book1.xlsm]Sheet1\""},
    {u"=GET.WINDOW(2)", u"1"},
    {u"=ARRAYTOTEXT(GET.WINDOW(13),1)", u"\"{1,#N/A,#N/A,#N/A}\""},
    {u"=ARRAYTOTEXT(GET.WORKSPACE(33),1)",
     u"\"{\"Worksheet\",\"Chart\",\"Macro Sheet\",\"International Macro Sheet\",\"Dialog Sheet\"}\""},
    {u"=COLUMNS(GET.DOCUMENT(52))", u"4"},
    {u"=GET.DOCUMENT(53)", u"1"},
    {u"=GET.WINDOW(17)", u"1"},
    {u"=GET.WINDOW(32)", u"#VALUE!"},
    {u"=GET.WINDOW(1,\"NoSuch.xlsx\")", u"#VALUE!"},
    {u"=GET.WORKSPACE(2)", u"\"15.0\""},
    {u"=GET.WORKSPACE(38)", u"0"},
    {u"=GET.WORKSPACE(40)", u"TRUE"},
    {u"=GET.WORKSPACE(47)", u"#VALUE!"},
    {u"=GET.WORKSPACE(73)", u"#VALUE!"},
    {u"=GET.WORKSPACE(9)", u"#N/A"},
    // Names, values, references and foreign code.
    {u"=SINGLE(Sheet1!B3)", u"5"},
    {u"=SINGLE()", u"#N/A"},
    {u"=RTD(\"a\",,\"b\")", u"#N/A"},
    {u"=CALL(\"libc.so.6\",\"abs\",\"JJ\",-3)", u"#N/A"}, // not allowed
    {u"=REGISTER(\"libc.so.6\",\"abs\",\"JJ\")", u"#N/A"},
    {u"=EVALUATE(\"1+2*3\")", u"7"},
    {u"=EVALUATE(\"no formula (\")", u"\"no formula (\""},
    {u"=REFTEXT(Sheet1!B3,TRUE)", u"\"[Book1.xlsm]Sheet1!$B$3\""},
    {u"=REFTEXT(Sheet1!B3)", u"\"[Book1.xlsm]Sheet1!R3C2\""},
    {u"=SUM(TEXTREF(\"Sheet1!B3\",TRUE))", u"5"},
    {u"=TEXTREF(\"not a reference\",TRUE)", u"#REF!"},
    {u"=SET.VALUE(B1,42)", u"TRUE"},
    {u"=SET.VALUE(Sheet1!B1,1)", u"#VALUE!"},
    {u"=SET.NAME(\"Sheet1!x\",1)", u"#NAME?"},
    {u"=SET.NAME(\"Macro1!local\",9)", u"TRUE"},
    {u"=local", u"9"},
    {u"=DEFINE.NAME(\"Rate\",0.05)", u"TRUE"},
    {u"=GET.NAME(\"Rate\")", u"\"=0.05\""},
    {u"=DEFINE.NAME(\"Total\",\"=SUM(Sheet1!B3:B4)\")", u"TRUE"},
    {u"=GET.NAME(\"Total\")", u"\"=SUM(Sheet1!B3:B4)\""},
    {u"=DEFINE.NAME(\"Label\",\"hello\")", u"TRUE"},
    {u"=GET.NAME(\"Label\")", u"\"=\"hello\"\""},
    {u"=DEFINE.NAME(\"Other!x\",1)", u"FALSE"},
    {u"=DELETE.NAME(\"Rate\")", u"TRUE"},
    {u"=GET.NAME(\"Rate\")", u"#NAME?"},
    {u"=DELETE.NAME(\"NeverThere\")", u"TRUE"},
    {u"=DEREF(Sheet1!B3)", u"5"},
    {u"=REFTEXT(ABSREF(\"R[-1]C[2]\",Sheet1!B2),TRUE)", u"\"[Book1.xlsm]Sheet1!$D$1\""},
    {u"=ABSREF(\"nonsense\",Sheet1!B2)", u"#VALUE!"},
    {u"=CALCULATION(4)", u"#VALUE!"},
    {u"=CALCULATION(3)", u"TRUE"},
    {u"=GET.DOCUMENT(14)", u"3"},
    {u"=CALCULATION(1)", u"TRUE"},
    {u"=GET.DOCUMENT(14)", u"1"},
    {u"=CALCULATE.DOCUMENT()", u"TRUE"},
};

TEST_F(XlmBook, InformationFunctionsAnswerByTypeNumber) {
    Put(kWork, "B3", u"5");
    Put(kWork, "D7", u"x");
    // With B3 and D7 this makes the used area run from row 1 to 7 and from column 2 to 5, the
    // answers of GET.DOCUMENT(9) to (12). A further cell outside it would change those rows.
    // GET.FORMULA sees B3 from E1 as two rows down and three columns left, R[2]C[-3].
    Put(kWork, "E1", u"=B3*2");
    // Row and column count from zero, so this is C4; GET.CELL(2) and GET.CELL(3) answer 4 and 3,
    // counted from one.
    Grid(kWork)->activeCell = {3, 2};
    TokenArray t = {};
    CompileFormula({0, 0, kWork, 0, 0, 1}, u"=Sheet1!$B$3", 'R', &t);
    DefineName(0, -1, u"visible", &t, {});
    // Same reference as visible, but hidden, so GET.NAME with a second argument of 1 has one name
    // to answer TRUE for and one to answer FALSE.
    DefineName(0, -1, u"hid", &t, {.hidden = 1});
    // Cleared after both names were made, since they are defined from the same tokens.
    ByteBufClear(&t.bytes, 1);
    // Several rows are meant to raise a macro error, such as GET.CELL(54). With error checking off
    // each one just marks its cell and the run goes on to the next row.
    Put(kMacro, "A1", u"=ERROR(FALSE)");
    const i32 n = i32(sizeof kInfoCases / sizeof kInfoCases[0]);
    for (i32 i = 0; i < n; ++i) {
        // Row 0 of the table goes to A2, because A1 holds ERROR(FALSE). The loop that reads the
        // results must use the same shift.
        const std::string cell = "A" + std::to_string(i + 2);
        Put(kMacro, cell.c_str(), kInfoCases[i].formula);
    }
    // One run for the whole column. There is no RETURN, so it ends after the last row, and its
    // result is not looked at; the cells hold the answers.
    Run();
    for (i32 i = 0; i < n; ++i) {
        const std::string cell = "A" + std::to_string(i + 2);
        const std::u16string f(kInfoCases[i].formula);
        // Narrowing the formula for the message works because the table is plain ASCII.
        EXPECT_EQ(At(kMacro, cell.c_str()), kInfoCases[i].expected) << std::string(f.begin(), f.end());
    }
}

// The counterpart of the test above: the same function, but no macro is running.
TEST_F(XlmBook, InformationFunctionsOutsideAMacroGiveFalse) {
    Put(kMacro, "A1", u"=GET.CELL(2)");
    CellValue v = {};
    const EvalContext ctx{0, kMacro, 0, 0, 0};
    // Evaluates A1 by its tokens instead of calling Run. During a run GET.CELL(2) answers with a
    // row number, 4 in the table above; here it must give FALSE.
    CheckEvalStackThenEvaluate(CellTokens(FindCell(Grid(kMacro), 0, 0)), &v, &ctx);
    EXPECT_EQ(XlmValueText(v), u"FALSE");
    ClearValue(&v);
}

} // namespace
