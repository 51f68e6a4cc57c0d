// The functions whose OpenFormula names mean another function compute the
// same through OpenDocument: a workbook of them saved as .ods holds the
// names the peers read as the same functions and gives the same values
// when opened again, and the peers' own .ods files of such formulas
// (tests/data/peers/function_names_peer_*.ods) give the values the peers
// stored.
#include "tests/shell/files_fixture.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "formula/recalc.h"
#include "tests/package/run_command.h"

namespace {

class OdsFunctionValues : public FilesWithFunctionsTest {
  protected:
    // Column A's values after a full calculation, one per row.
    std::vector<const Cell*> Calculated(i32 rows) {
        CalculateWorkbook(CurrentBook, 0);
        std::vector<const Cell*> cells;
        for (i32 r = 0; r < rows; ++r) cells.push_back(At(r, 0));
        return cells;
    }
};

TEST_F(OdsFunctionValues, ValuesAndNamesSurviveASave) {
    struct Case {
        const char* formula;
        const char* written;
        double value;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"FDIST(15.2,6,4)", "LEGACY.FDIST(15.2;6;4)", 0.0100084065079444},
        {"FINV(0.01,6,4)", "LEGACY.FINV(0.01;6;4)", 15.2068648611575},
        {"_xlfn.F.DIST(15.2,6,4,TRUE)", "COM.MICROSOFT.F.DIST(15.2;6;4;TRUE)", 0.989991593492056},
        {"_xlfn.F.INV(0.01,6,4)", "COM.MICROSOFT.F.INV(0.01;6;4)", 0.109309914124579},
        {"FLOOR(-2.5,-2)", "FLOOR(-2.5;-2;1)", -2},
        {"CEILING(-2.5,-2)", "CEILING(-2.5;-2;1)", -4},
        {"_xlfn.FLOOR.MATH(-2.5,2)", "COM.MICROSOFT.FLOOR.MATH(-2.5;2)", -4},
        {"_xlfn.CHISQ.DIST(2,3,FALSE)", "CHISQDIST(2;3;FALSE)", 0.207553748710297},
        {"NORMSDIST(0.5)", "LEGACY.NORMSDIST(0.5)", 0.691462461274013},
        {"_xlfn.DAYS(45100,45000)", "DAYS(45100;45000)", 100},
        {"_xlfn.NUMBERVALUE(\"1.5\")", "NUMBERVALUE(\"1.5\";\".\")", 1.5},
    };
    // clang-format on
    std::string make = "import sys, openpyxl\nwb = openpyxl.Workbook(); ws = wb.active\n";
    for (size_t i = 0; i < cases.size(); ++i)
        make += "ws.cell(row=" + std::to_string(i + 1) + ", column=1, value='=" + cases[i].formula + "')\n";
    make += "wb.save(sys.argv[1])\n";
    MakeFile("make.py", make);
    std::string out;
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + root + "/make.py' '" + root + "/names.xlsx' 2>&1", &out), 0) << out;
    ASSERT_EQ(Open("names.xlsx", Slurp("names.xlsx")), 1);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("names.ods").c_str(), 23, 0, 0, 0), 1) << Messages();
    TestClearAnswers();
    MakeFile("formulas.py",
             "import sys, zipfile, re, html\n"
             "x = zipfile.ZipFile(sys.argv[1]).read('content.xml').decode()\n"
             "for f in re.findall(r'table:formula=\"([^\"]*)\"', x): print(html.unescape(f))\n");
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + root + "/formulas.py' '" + root + "/names.ods' 2>&1", &out), 0) << out;
    for (const Case& c : cases) EXPECT_NE(out.find(std::string("of:=") + c.written + "\n"), std::string::npos) << c.written << "\n" << out;
    EXPECT_EQ(out.find("_xlfn"), std::string::npos) << out;
    ASSERT_EQ(Open("again.ods", Slurp("names.ods")), 1);
    const std::vector<const Cell*> cells = Calculated(i32(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_NE(cells[i], nullptr) << cases[i].written;
        ASSERT_EQ(cells[i]->value.tag, ValNumber) << cases[i].written;
        EXPECT_NEAR(cells[i]->value.number, cases[i].value, 1e-12 * std::fmax(1.0, std::fabs(cases[i].value)))
            << cases[i].written;
    }
}

// Each formula of the peer's file computes here what the peer stored for
// it; the cells where the peer stored no number (a function it lacks) are
// no measure.
TEST_F(OdsFunctionValues, PeerFilesComputeThePeersValues) {
    MakeFile("stored.py",
             "import sys\n"
             "from odf.opendocument import load\n"
             "from odf import table\n"
             "d = load(sys.argv[1])\n"
             "for row in d.getElementsByType(table.TableRow):\n"
             "    cells = row.getElementsByType(table.TableCell)\n"
             "    v = cells[0].getAttribute('value') if cells else None\n"
             "    t = cells[0].getAttribute('valuetype') if cells else None\n"
             "    print(v if t in ('float', 'time') and v is not None else '-')\n");
    for (const char* name : {"function_names_peer_a.ods", "function_names_peer_b.ods"}) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/" + name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty()) << name;
        MakeFile(name, bytes);
        std::string out;
        ASSERT_EQ(RunCommand("/usr/bin/python3 '" + root + "/stored.py' '" + root + "/" + name + "' 2>&1", &out), 0)
            << out;
        std::vector<std::string> stored;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) stored.push_back(line);
        // Peer B repeats its empty cells to the end of its sheet, which the
        // opener says it does not keep.
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(Open(name, bytes), 1) << name;
        TestClearAnswers();
        const std::vector<const Cell*> cells = Calculated(i32(stored.size()));
        i32 compared = 0;
        for (size_t r = 0; r < stored.size(); ++r) {
            if (stored[r] == "-") continue;
            const double want = std::stod(stored[r]);
            ASSERT_NE(cells[r], nullptr) << name << " row " << r + 1;
            EXPECT_EQ(cells[r]->value.tag, ValNumber) << name << " row " << r + 1;
            if (cells[r]->value.tag == ValNumber) {
                EXPECT_NEAR(cells[r]->value.number, want, 1e-9 * std::fmax(1.0, std::fabs(want)))
                    << name << " row " << r + 1;
            }
            ++compared;
        }
        EXPECT_GT(compared, 30) << name;
    }
}

} // namespace
