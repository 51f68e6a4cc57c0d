// Validation rules and inline arrays as another program writes them in
// OpenFormula form (tests/data/ods/rules_arrays.ods, made with python3-odf
// by make_rules_arrays.py): every kind of rule keeps its type, operator and
// bounds when read, saved and read again, here and in python3-odf; the
// arrays keep their rows and columns.
#include "formula/recalc.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

struct RuleCase {
    i32 row; // the validated cell is in column A of this row of sheet Rules
    u32 type, op;
    const char* formula1;
    const char* formula2;
    const char* condition; // as this program writes it; "" for none
};

// clang-format off
const RuleCase kRules[] = {
    {0, ValidateWhole, ValidateBetween, "1", "9",
     "of:cell-content-is-whole-number() and cell-content-is-between(1,9)"},
    {1, ValidateDecimal, ValidateGreaterOrEqual, "2.5", "",
     "of:cell-content-is-decimal-number() and cell-content()>=2.5"},
    {2, ValidateDate, ValidateBetween, "DATE(2024,1,1)", "45657",
     "of:cell-content-is-date() and cell-content-is-between(DATE(2024;1;1),45657)"},
    {3, ValidateTime, ValidateLess, "0.5", "", "of:cell-content-is-time() and cell-content()<0.5"},
    {4, ValidateTextLength, ValidateLessOrEqual, "5", "", "of:cell-content-text-length()<=5"},
    {5, ValidateTextLength, ValidateNotBetween, "2", "4", "of:cell-content-text-length-is-not-between(2,4)"},
    {6, ValidateCustom, ValidateBetween, "MOD(A7,2)=0", "", "of:is-true-formula(MOD([.A7];2)=0)"},
    {7, ValidateWhole, ValidateGreater, "B8", "", "of:cell-content-is-whole-number() and cell-content()>[.B8]"},
    {8, ValidateAny, ValidateBetween, "", "", ""},
    {9, ValidateDecimal, ValidateNotBetween, "-1", "1",
     "of:cell-content-is-decimal-number() and cell-content-is-not-between(-1,1)"},
};
// clang-format on

class OdsValidationRulesTest : public OdsTest {
  protected:
    std::string Text(const TokenArray* t, i32 row) {
        if (t->tokenBytes == 0) return "";
        return Utf8(FormulaToText(t, {.book = CurrentBook,
                                      .baseRow = row,
                                      .r1c1Row = row,
                                      .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    void ExpectRules() {
        const SheetGrid* g = Grid(0);
        for (const RuleCase& c : kRules) {
            SCOPED_TRACE(c.row);
            const i32 at = FindValidationAt(g, c.row, 0);
            ASSERT_GE(at, 0);
            const ValidationRule* r = &g->validations.data[at]->rule;
            EXPECT_EQ(r->type, c.type);
            if (c.type != ValidateAny && c.type != ValidateCustom) {
                EXPECT_EQ(r->op, c.op);
            }
            EXPECT_EQ(Text(&r->formula1, c.row), c.formula1);
            EXPECT_EQ(Text(&r->formula2, c.row), c.formula2);
            EXPECT_EQ(r->ignoreBlank, 1u);
        }
    }
};

TEST_F(OdsValidationRulesTest, EveryKindOfRuleComesInAndGoesOutWhole) {
    ASSERT_EQ(Read("rules_arrays.ods"), 1);
    ExpectRules();
    // The rule this program has no kind for is named by the open.
    EXPECT_NE(book->contentNotKept & ContentNotKeptValidations, 0u);
    ASSERT_EQ(Save("rules.ods"), 1);
    // Another program reads each condition with its base cell.
    const std::string dump = RunCommand(
        "/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import table\n"
        "for v in load(sys.argv[1]).spreadsheet.getElementsByType(table.ContentValidation):\n"
        "  print((v.getAttribute('condition') or '')+'|'+(v.getAttribute('basecelladdress') or ''))\" '" +
        HostPath("rules.ods") + "' 2>&1");
    for (const RuleCase& c : kRules) {
        if (c.condition[0] == 0) continue;
        EXPECT_NE(dump.find(std::string(c.condition) + "|Rules.A" + std::to_string(c.row + 1) + "\n"),
                  std::string::npos)
            << c.condition << "\n"
            << dump;
    }
    ASSERT_EQ(Reopen("rules.ods"), 1);
    ExpectRules();
    EXPECT_EQ(book->contentNotKept & ContentNotKeptValidations, 0u);
}

// The separators of bounds are either ',' or ';', and one inside a call or
// a string stays in its bound; a condition without its second bound or of
// an unknown kind allows any value and is named.
TEST_F(OdsValidationRulesTest, BoundsPartAtTheirOwnSeparator) {
    const struct {
        const char* condition;
        u32 type;
        const char* formula1;
        const char* formula2;
    } cases[] = {
        {"oooc:cell-content-is-whole-number() and cell-content-is-between(1,10)", ValidateWhole, "1", "10"},
        {"of:cell-content-is-decimal-number() and cell-content-is-between(MAX([.B1];2);LEN(&quot;a;b&quot;))",
         ValidateDecimal, "MAX(B1,2)", "LEN(\"a;b\")"},
        {"of:cell-content-is-date() and cell-content-is-between(DATE(2024;1;1),45657)", ValidateDate, "DATE(2024,1,1)",
         "45657"},
        {"of:cell-content-is-time() and cell-content-is-not-between(0.25;0.75)", ValidateTime, "0.25", "0.75"},
        {"of:cell-content-text-length-is-between(2,4)", ValidateTextLength, "2", "4"},
        {"of:cell-content-is-whole-number() and cell-content-is-between(1)", ValidateAny, "", ""},
        {"of:cell-content-is-whole-number() or something", ValidateAny, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        const std::string content =
            std::string("<office:document-content><office:body><office:spreadsheet><table:content-validations>"
                        "<table:content-validation table:name=\"v\" table:condition=\"") +
            c.condition +
            "\"/></table:content-validations><table:table table:name=\"S\"><table:table-row><table:table-cell "
            "table:content-validation-name=\"v\"/></table:table-row></table:table></office:spreadsheet>"
            "</office:body></office:document-content>";
        ASSERT_EQ(ReadParts(content), 1);
        const SheetGrid* g = Grid(0);
        ASSERT_EQ(g->validations.count, 1);
        const ValidationRule* r = &g->validations.data[0]->rule;
        EXPECT_EQ(r->type, c.type);
        EXPECT_EQ(Text(&r->formula1, 0), c.formula1);
        EXPECT_EQ(Text(&r->formula2, 0), c.formula2);
        EXPECT_EQ((book->contentNotKept & ContentNotKeptValidations) != 0, c.type == ValidateAny);
    }
}

// OpenFormula parts a row's elements with ';' and the rows with '|': the
// arrays keep their rows and columns coming in and going out.  (This
// program has the evaluator's own functions only: SUM calculates, the
// others show the shape in their text.)
TEST_F(OdsValidationRulesTest, InlineArraysKeepTheirRowsAndColumns) {
    const struct {
        const char* formula;
        const char* value;
        const char* saved;
    } cases[] = {
        {"SUM({1,2;3,4})", "n:10", "of:=SUM({1;2|3;4})"},
        {"INDEX({1,2;3,4},2,1)", "", "of:=INDEX({1;2|3;4};2;1)"},
        {"COLUMNS({1,2,3})", "", "of:=COLUMNS({1;2;3})"},
        {"ROWS({1;2})", "", "of:=ROWS({1|2})"},
    };
    ASSERT_EQ(Read("rules_arrays.ods"), 1);
    for (const char* name : {"", "arrays.ods"}) {
        SCOPED_TRACE(name);
        if (name[0] != 0) {
            ASSERT_EQ(Save(name), 1);
            const std::string content = RunCommand("unzip -p '" + HostPath(name) + "' content.xml");
            for (const auto& c : cases) EXPECT_NE(content.find(c.saved), std::string::npos) << c.saved;
            ASSERT_EQ(Reopen(name), 1);
        }
        MarkWorkbookDirty(CurrentBook);
        RecalcAll(0);
        for (i32 i = 0; i < i32(std::size(cases)); ++i) {
            EXPECT_EQ(Formula(1, i, 0), cases[i].formula);
            if (cases[i].value[0] != 0) {
                EXPECT_EQ(Value(1, i, 0), cases[i].value);
            }
        }
    }
}

} // namespace
