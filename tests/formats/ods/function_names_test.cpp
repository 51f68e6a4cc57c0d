// Function names through OpenDocument: every function of the catalogue
// written and read back as itself, the other programs' spellings read as
// the function they mean, with the arguments that change on the way.
#include <string>
#include <vector>

#include "formula/catalogue.h"
#include "formula/compiler.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

class OdsFunctionNames : public OdsTest {
  public:
    // The formula compiled into the cell (English, ',' between arguments);
    // 0 when it does not compile.
    i32 Put(i32 row, i32 col, const std::u16string& text) {
        TokenArray t{};
        CompileFormula({0, CurrentBook, 0, row, col, 1}, text.c_str(), 'V', &t);
        const i32 made = t.tokenBytes > 0;
        if (made) SetCellFormula(GetOrInsertCell(Grid(0), row, col), &t);
        ByteBufClear(&t.bytes, 1);
        return made;
    }
    // The rows of cells whose formulas are given in OpenFormula.
    static std::string FormulaRows(const std::vector<const char*>& formulas) {
        std::string rows;
        for (const char* f : formulas) {
            rows += "<table:table-row><table:table-cell table:formula=\"of:=";
            for (const char* c = f; *c != 0; ++c) rows += *c == '"' ? std::string("&quot;") : std::string(1, *c);
            rows += "\"/></table:table-row>";
        }
        return rows;
    }
};

// A call of the function with its required arguments, each the number 1
// or, where the argument must be a reference, an area.
std::u16string CallWithOnes(const char16_t* name, const char* classes) {
    std::u16string text = u"=";
    text += name;
    text += u"(";
    i32 last = -1;
    for (i32 k = 0; classes[k] != 0; ++k)
        if (classes[k] >= 'A' && classes[k] <= 'Z') last = k;
    for (i32 k = 0; k <= last; ++k) {
        if (k > 0) text += u",";
        text += classes[k] == 'C' || classes[k] == 'c' ? u"B1:C2" : u"1";
    }
    return text + u")";
}

TEST_F(OdsFunctionNames, EveryCatalogueFunctionComesBackAsItself) {
    OneEmptySheet(u"S");
    std::vector<std::string> written;
    i32 row = 0;
    auto add = [&](const FunctionNameEntry* names, i32 count, const FunctionDescriptor* descriptors, i32 (*find)(u32)) {
        for (i32 k = 0; k < count; ++k) {
            const FunctionNameEntry& e = names[k];
            const i32 d = find(e.id);
            // Macro functions belong on macro sheets, whose formulas the
            // file keeps as text.
            if (e.id >= kMacroCommandBase || d < 0 ||
                FunctionDescriptorCategory(&descriptors[d]) == kCategoryMacroCommand ||
                FunctionDescriptorCategory(&descriptors[d]) == kCategoryMacroControl)
                continue;
            if (!Put(row, 0, CallWithOnes(e.name, descriptors[d].classes))) continue;
            written.push_back(Formula(0, row, 0));
            ++row;
        }
    };
    add(FunctionNames[0], kFunctionDescriptorCount, FunctionDescriptors, FindFunctionDescriptor);
    add(AddinFunctionNames[0], kAddinFunctionCount, AddinFunctionDescriptors, FindAddinDescriptor);
    add(NewerFunctionNames[0], kNewerFunctionCount, NewerFunctionDescriptors, FindNewerFunctionById);
    ASSERT_GT(row, 600);
    ASSERT_EQ(Save("all.ods"), 1);
    const std::string content = RunCommand("unzip -p '" + HostPath("all.ods") + "' content.xml");
    EXPECT_EQ(content.find("_xlfn"), std::string::npos);
    ASSERT_EQ(Reopen("all.ods"), 1);
    // NUMBERVALUE comes back with the decimal separator it was written
    // with, which OpenFormula requires.
    for (i32 r = 0; r < row; ++r) {
        const std::string& want = written[size_t(r)];
        EXPECT_EQ(Formula(0, r, 0), want == "NUMBERVALUE(1)" ? "NUMBERVALUE(1,\".\")" : want) << "row " << r + 1;
    }
}

// The spellings OpenFormula and the two peers write, read as the program's
// functions, their arguments changed where the file's list differs.
TEST_F(OdsFunctionNames, OtherProgramsSpellingsReadAsTheFunctionTheyMean) {
    struct Case {
        const char* file;
        const char* program;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"LEGACY.CHIDIST(2;3)", "CHIDIST(2,3)"},
        {"LEGACY.CHIINV(0.3;3)", "CHIINV(0.3,3)"},
        {"LEGACY.CHITEST([.A1:.A2];[.B1:.B2])", "CHITEST(A1:A2,B1:B2)"},
        {"LEGACY.FDIST(15.2;6;4)", "FDIST(15.2,6,4)"},
        {"LEGACY.FINV(0.01;6;4)", "FINV(0.01,6,4)"},
        {"legacy.normsdist(0.5)", "NORMSDIST(0.5)"},
        {"LEGACY.NORMSINV(0.3)", "NORMSINV(0.3)"},
        {"LEGACY.TDIST(1;4;2)", "TDIST(1,4,2)"},
        // OpenFormula's FDIST and FINV are the left tail, its flag optional.
        {"FDIST(2;3;4;FALSE())", "F.DIST(2,3,4,FALSE())"},
        {"FDIST(2;3;4)", "F.DIST(2,3,4,TRUE)"},
        {"FINV(0.01;6;4)", "F.INV(0.01,6,4)"},
        {"FDIST(FINV(0.3;3;4);3;4)", "F.DIST(F.INV(0.3,3,4),3,4,TRUE)"},
        {"COM.MICROSOFT.F.DIST(2;3;4;TRUE())", "F.DIST(2,3,4,TRUE())"},
        {"CHISQDIST(2;3)", "CHISQ.DIST(2,3,TRUE)"},
        {"CHISQINV(0.3;3)", "CHISQ.INV(0.3,3)"},
        {"HYPGEOMDIST(1;4;8;20;FALSE())", "HYPGEOM.DIST(1,4,8,20,FALSE())"},
        {"HYPGEOMDIST(1;4;8;20)", "HYPGEOMDIST(1,4,8,20)"},
        {"LOGNORMDIST(2;0.5;1.2;TRUE())", "LOGNORM.DIST(2,0.5,1.2,TRUE())"},
        {"BETADIST(0.4;2;3;0;1;FALSE())", "BETA.DIST(0.4,2,3,FALSE(),0,1)"},
        {"BETADIST(0.4;2;3)", "BETADIST(0.4,2,3)"},
        // FLOOR and CEILING: with a mode the program's own, without as the
        // functions that round toward minus or plus infinity.
        {"COM.MICROSOFT.FLOOR(-2.5;-2)", "FLOOR(-2.5,-2)"},
        {"floor(-2.5;-2;1)", "FLOOR(-2.5,-2)"},
        {"CEILING(-2.5;-2;TRUE())", "CEILING(-2.5,-2)"},
        {"FLOOR(-2.5;-2)", "FLOOR.MATH(-2.5,-2)"},
        {"FLOOR(-2.5;-2;0)", "FLOOR.MATH(-2.5,-2,0)"},
        {"FLOOR([.A1];2;[.B1])", "FLOOR.MATH(A1,2,B1)"},
        {"CEILING(2.5)", "CEILING.MATH(2.5)"},
        // Peer B's own functions.
        {"ORG.GNUMERIC.R.PF(2;3;4)", "F.DIST(2,3,4,TRUE)"},
        {"ORG.GNUMERIC.R.DF(2;3;4)", "F.DIST(2,3,4,FALSE)"},
        {"ORG.GNUMERIC.R.QF(0.01;6;4)", "F.INV(0.01,6,4)"},
        {"ORG.GNUMERIC.R.QT(0.3;4)", "T.INV(0.3,4)"},
        {"ORG.GNUMERIC.R.QBINOM(0.4;10;0.3)", "BINOM.INV(10,0.3,0.4)"},
        {"ORG.GNUMERIC.R.DLNORM(2;0.5;1.2)", "LOGNORM.DIST(2,0.5,1.2,FALSE)"},
        {"ORG.GNUMERIC.R.PNBINOM(3;4;0.3)", "NEGBINOM.DIST(3,4,0.3,TRUE)"},
        {"ORG.GNUMERIC.SUMPRODUCT({1;2};{3;4})", "SUMPRODUCT({1,2},{3,4})"},
        {"ORG.GNUMERIC.TIME(1;2;3)", "TIME(1,2,3)"},
        // Newer functions under OpenFormula's names or prefixed.
        {"COM.MICROSOFT.CONCAT(\"a\";\"b\")", "CONCAT(\"a\",\"b\")"},
        {"COM.MICROSOFT.NORM.S.INV(0.3)", "NORM.S.INV(0.3)"},
        {"B(10;0.3;2;4)", "BINOM.DIST.RANGE(10,0.3,2,4)"},
        {"SKEWP(1;2;5;9)", "SKEW.P(1,2,5,9)"},
        {"FORMULA([.A1])", "FORMULATEXT(A1)"},
        {"PDURATION(0.1;1;2)", "PDURATION(0.1,1,2)"},
        {"IF([.A1];FDIST(2;3;4);\"FDIST(\")", "IF(A1,F.DIST(2,3,4,TRUE),\"FDIST(\")"},
    };
    // clang-format on
    std::vector<const char*> formulas;
    for (const Case& c : cases) formulas.push_back(c.file);
    ASSERT_EQ(ReadParts(Content(FormulaRows(formulas))), 1);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Formula(0, i32(i), 0), cases[i].program) << cases[i].file;
}

// A prefix before a name that is no function here, and a peer's function
// with an argument list the table does not know, stay what they are.
TEST_F(OdsFunctionNames, UnknownPrefixedNamesAreNotTakenForAnotherFunction) {
    ASSERT_EQ(ReadParts(Content(FormulaRows({"ORG.GNUMERIC.R.PF(2;3;4;FALSE())", "LEGACY.NOSUCH(1)",
                                             "COM.MICROSOFT.NOSUCH(1)"}))),
              1);
    for (i32 r = 0; r < 3; ++r) {
        const std::string f = Formula(0, r, 0);
        EXPECT_EQ(f.find("F.DIST"), std::string::npos) << f;
        EXPECT_TRUE(f.find("NOSUCH") != std::string::npos || f.find("R.PF") != std::string::npos) << f;
    }
}

// Calls whose arguments are rewritten, nested far deeper than formulas
// are, read without running out of stack; a call left unclosed stays text.
TEST_F(OdsFunctionNames, DeeplyNestedAndUnclosedCallsRead) {
    std::string deep;
    for (i32 k = 0; k < 3000; ++k) deep += "FDIST(";
    deep += "1";
    for (i32 k = 0; k < 3000; ++k) deep += ";2;3)";
    const std::string unclosed = "FDIST(1;2;3";
    ASSERT_EQ(ReadParts(Content(FormulaRows({deep.c_str(), unclosed.c_str(), "FLOOR(1;2;3;4)"}))), 1);
    EXPECT_NE(At(0, 0, 0), nullptr);
    EXPECT_EQ(Formula(0, 1, 0).find("F.DIST"), std::string::npos) << Formula(0, 1, 0);
}

} // namespace
