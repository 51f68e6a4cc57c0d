// Array formulas read from every file type that keeps them take the same
// way through the calculation as typed ones: a formula whose result is the
// same for every cell of its area is evaluated once for the area, and its
// cells show their own elements.  The first file is written by another
// program (python3-xlsxwriter); the others are our saves of it.
#include "tests/shell/files_fixture.h"

#include "formula/recalc.h"
#include "tests/package/run_command.h"

namespace {

constexpr i32 kRows = 2000;

class ArrayFormulaFiles : public FilesWithFunctionsTest {
  protected:
    void Close() {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    // Opens the file, calculates it whole and checks the cells; the
    // evaluations of array formulas the calculation made.
    u64 OpenAndCalculate(const std::string& file) {
        TestPushAnswer(kModalMessageBox, IDOK);
        EXPECT_TRUE(OpenWorkbookFile(Device(file).c_str(), 0, 1, 1, 0, nullptr)) << file;
        TestClearAnswers();
        if (ActiveGrid() == nullptr) return 0;
        EXPECT_EQ(2, Grid()->arrayFormulas.count) << file;
        const u64 before = ArrayFormulaEvaluations;
        CalculateAllWorkbooks(0);
        const u64 evaluations = ArrayFormulaEvaluations - before;
        for (i32 r : {0, 7, kRows - 1}) {
            const Cell* rows = At(r, 1);
            const Cell* twice = At(r, 2);
            EXPECT_TRUE(rows != nullptr && rows->value.tag == ValNumber && rows->value.number == r + 1) << file;
            EXPECT_TRUE(twice != nullptr && twice->value.tag == ValNumber && twice->value.number == 2 * (r % 10))
                << file;
        }
        return evaluations;
    }
};

TEST_F(ArrayFormulaFiles, EveryTypeEvaluatesAWholeAreaOnce) {
    const std::string script =
        "import xlsxwriter,sys\n"
        "wb=xlsxwriter.Workbook(sys.argv[1]); ws=wb.add_worksheet()\n"
        "n=" + std::to_string(kRows) + "\n"
        "for r in range(n): ws.write_number(r,0,r%10)\n"
        "ws.write_array_formula('B1:B%d'%n,'{=ROW(B1:B%d)}'%n)\n"
        "ws.write_array_formula('C1:C%d'%n,'{=A1:A%d*2}'%n)\n"
        "wb.close()\n";
    MakeFile("make.py", script);
    std::string out;
    ASSERT_EQ(0, RunCommand("/usr/bin/python3 '" + root + "/make.py' '" + root + "/peer.xlsx' 2>&1", &out)) << out;
    EXPECT_EQ(2u, OpenAndCalculate("peer.xlsx"));
    const struct {
        u32 type;
        const char* file;
    } kSaves[] = {{19, "back.xlsx"}, {25, "back.xlsb"}, {17, "back.xls"}, {23, "back.ods"}};
    for (const auto& s : kSaves) {
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(s.file).c_str(), s.type, 0, 0, 0), 1) << s.file;
        TestClearAnswers();
        Close();
        EXPECT_EQ(2u, OpenAndCalculate(s.file)) << s.file;
    }
    Close();
}

} // namespace
