// Numbers keep every bit through the files: a value another program wrote
// with 17 digits opens as that double, and a save in any type opens again
// as the same double.  The cells, the number constants of formulas and of
// rule bounds are compared bit for bit; the formula bar keeps showing 15
// digits.
#include "tests/shell/files_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "formats/biff/biff8format.h"
#include "formats/ods/odsformat.h"
#include "formats/ooxml/xlsxread.h"
#include "formula/formulatext.h"
#include "model/condformat.h"
#include "model/validation.h"
#include "tests/package/run_command.h"

namespace {

// The values of column A, row by row, as the python programs below hold
// them too.
const std::vector<double> kValues = {
    std::sqrt(2.0),     1.0 / 7, 0.1 + 0.2, 1234567.8901234567,  5e-324, 2.2250738585072009e-308,
    9007199254740994.0, -0.0,    1e308,     123456789012345678.0};
const char* const kPythonValues = "vals=[math.sqrt(2),1/7,0.1+0.2,1234567.8901234567,5e-324,"
                                  "2.2250738585072009e-308,2.0**53+2,-0.0,1e308,123456789012345678.0]\n";

// Column B: formulas whose constants need all 17 digits; C1 a validation
// rule and D1 (a cell, which an OpenDocument rule needs) a conditional rule
// with such a bound.
const char* const kFormulaB1 = "0.30000000000000004";
const char* const kFormulaB2 = "SUM({0.1,1.4142135623730951})";
const char* const kBound = "0.30000000000000004";

// The workbook as openpyxl makes it, with column A then written with every
// digit (Python's repr), as the spreadsheet programs write numbers: openpyxl
// itself writes 16 significant digits.
const char* const kWritePeer = "import math,re,sys,zipfile,openpyxl\n"
                               "from openpyxl.worksheet.datavalidation import DataValidation\n"
                               "from openpyxl.formatting.rule import CellIsRule\n"
                               "from openpyxl.styles import Font\n"
                               "wb=openpyxl.Workbook()\n"
                               "ws=wb.active\n"
                               "for i,v in enumerate(vals): ws.cell(row=i+1,column=1,value=v)\n"
                               "ws['B1']='=0.30000000000000004'\n"
                               "ws['B2']='=SUM({0.1,1.4142135623730951})'\n"
                               "dv=DataValidation(type='decimal',operator='lessThan',formula1='0.30000000000000004')\n"
                               "ws.add_data_validation(dv)\n"
                               "dv.add('C1')\n"
                               "ws['D1']=1\n"
                               "ws.conditional_formatting.add('D1',CellIsRule(operator='greaterThan',"
                               "formula=['0.30000000000000004'],font=Font(bold=True)))\n"
                               "wb.save(sys.argv[1]+'.tmp')\n"
                               "src=zipfile.ZipFile(sys.argv[1]+'.tmp')\n"
                               "out=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                               "for n in src.namelist():\n"
                               "  d=src.read(n)\n"
                               "  if n=='xl/worksheets/sheet1.xml':\n"
                               "    d=re.sub(rb'(<c r=\"A(\\d+)\"[^>]*><v>)[^<]*',lambda m:m.group(1)+"
                               "repr(vals[int(m.group(2))-1]).encode(),d)\n"
                               "  out.writestr(n,d)\n"
                               "out.close()\n";

// openpyxl's own file, and the doubles openpyxl reads from it, one hex text
// a line.
const char* const kOwnPeer = "import sys,openpyxl\n"
                             "wb=openpyxl.Workbook()\n"
                             "ws=wb.active\n"
                             "for i,v in enumerate(vals): ws.cell(row=i+1,column=1,value=v)\n"
                             "wb.save(sys.argv[1])\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for i in range(len(vals)): print(float(ws.cell(row=i+1,column=1).value).hex())\n";

// Prints "ok" when every value of column A is the double written, bit for
// bit (negative zero, read by this program as the integer 0, by value), and
// the formula and the validation bound hold their 17 digits.
const char* const kReadPeer = "import math,struct,sys,openpyxl\n"
                              "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                              "bits=lambda x: struct.pack('<d',float(x))\n"
                              "bad=[i for i,v in enumerate(vals) if (bits(ws.cell(row=i+1,column=1).value)!=bits(v)"
                              " if v!=0 else ws.cell(row=i+1,column=1).value!=0)]\n"
                              "ok=not bad and ws['B1'].value=='=0.30000000000000004'\n"
                              "ok=ok and ws['B2'].value=='=SUM({0.1,1.4142135623730951})'\n"
                              "ok=ok and ws.data_validations.dataValidation[0].formula1=='0.30000000000000004'\n"
                              "print('ok' if ok else 'no %s %s %s'%(bad,ws['B1'].value,ws['B2'].value))\n";

bool SameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

class ExactNumbers : public FilesTest {
  protected:
    std::string Python(const char* program, const std::string& file) {
        MakeFile("peer.py", std::string("import math\n") + kPythonValues + program);
        std::string out;
        RunCommand("/usr/bin/python3 '" + root + "/peer.py' '" + root + "/" + file + "'", &out);
        return out;
    }

    std::string FileFormula(const TokenArray* t, u32 exact) {
        if (t == nullptr || t->tokenBytes == 0) return "<none>";
        return Utf16ToUtf8(
            FormulaToText(t, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals | exact}));
    }

    // The open workbook holds every value and constant exactly.
    void ExpectExact(const char* what) {
        SCOPED_TRACE(what);
        for (size_t i = 0; i < kValues.size(); ++i) {
            const Cell* c = At(i32(i), 0);
            ASSERT_NE(c, nullptr) << i;
            ASSERT_EQ(c->value.tag, ValNumber) << i;
            EXPECT_TRUE(SameBits(c->value.number, kValues[i]))
                << i << ": " << std::hexfloat << c->value.number << " for " << kValues[i];
        }
        EXPECT_EQ(FileFormula(CellTokens(At(0, 1)), FormulaTextExactNumbers), kFormulaB1);
        EXPECT_EQ(FileFormula(CellTokens(At(1, 1)), FormulaTextExactNumbers), kFormulaB2);
        // What the formula bar shows keeps 15 digits.
        EXPECT_EQ(FileFormula(CellTokens(At(0, 1)), 0), "0.3");
        const SheetGrid* g = Grid();
        ASSERT_EQ(g->validations.count, 1);
        EXPECT_EQ(FileFormula(&g->validations.data[0]->rule.formula1, FormulaTextExactNumbers), kBound);
        ASSERT_EQ(g->condFormats.count, 1);
        ASSERT_EQ(g->condFormats.data[0]->rules.count, 1);
        EXPECT_EQ(FileFormula(&g->condFormats.data[0]->rules.data[0]->formula1, FormulaTextExactNumbers), kBound);
    }
};

TEST_F(ExactNumbers, OpenpyxlFilesReadAsOpenpyxlReadsThem) {
    std::istringstream lines(Python(kOwnPeer, "own.xlsx"));
    ASSERT_TRUE(OpenWorkbookFile(Device("own.xlsx").c_str(), 0, 1, 1, 0, nullptr)) << Messages();
    std::string line;
    for (size_t i = 0; i < kValues.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line)) << i;
        const Cell* c = At(i32(i), 0);
        ASSERT_NE(c, nullptr) << i;
        const double read = std::strtod(line.c_str(), nullptr);
        // Negative zero the program reads back as the integer 0.
        EXPECT_TRUE(SameBits(c->value.number, read) || (read == 0 && c->value.number == 0))
            << i << ": " << std::hexfloat << c->value.number << " for " << line;
    }
}

TEST_F(ExactNumbers, PeerDigitsOpenAndEverySaveKeepsThem) {
    ASSERT_EQ(Python(kWritePeer, "peer.xlsx"), "");
    ASSERT_TRUE(OpenWorkbookFile(Device("peer.xlsx").c_str(), 0, 1, 1, 0, nullptr)) << Messages();
    ExpectExact("peer.xlsx");

    struct Saved {
        u32 type;
        const char* file;
        bool peerReads;
    };
    const Saved kSaved[] = {{FileTypeXlsx, "back.xlsx", true},
                            {FileTypeXlsm, "back.xlsm", true},
                            {FileTypeOds, "back.ods", false},
                            {FileTypeXlsb, "back.xlsb", false},
                            {FileTypeBiff8, "back.xls", false}};
    for (const Saved& s : kSaved) {
        SCOPED_TRACE(s.file);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(OpenWorkbookFile(Device("peer.xlsx").c_str(), 0, 1, 1, 0, nullptr));
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(s.file).c_str(), s.type, 0, 0, 0), 1) << Messages();
        TestClearAnswers();
        if (s.peerReads) {
            EXPECT_EQ(Python(kReadPeer, s.file), "ok\n");
        }
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        TestPushAnswer(kModalMessageBox, IDNO);
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_TRUE(OpenWorkbookFile(Device(s.file).c_str(), 0, 1, 1, 0, nullptr)) << Messages();
        TestClearAnswers();
        ExpectExact(s.file);
    }
}

} // namespace
