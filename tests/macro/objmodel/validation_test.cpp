// Data validation from macros: rules added, read, modified and deleted,
// and the records the sheet keeps for them.
#include "model/sheetgrid.h"
#include "model/validation.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

class Validations : public objtest::ObjectModelFixture {
  protected:
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
};

TEST_F(Validations, AddReadModifyAndDelete) {
    const MacroCase cases[] = {
        {u"s = IsNull(Range(\"A1\").Validation.Type) & Range(\"A1\").Validation.InputMessage & "
         u"Range(\"A1\").Validation.ShowInput",
         "TRUEFALSE", 0},
        {u"Range(\"A1:A5\").Validation.Add 1, 2, 5, \"10\", \"20\": With Range(\"A2\").Validation: "
         u"s = .Type & .AlertStyle & .Operator & .Formula1 & \"|\" & .Formula2 & .IgnoreBlank & .InCellDropdown: End "
         u"With",
         "125=10|TRUETRUE", 0},
        {u"Range(\"B1:B3\").Validation.Add Type:=3, Formula1:=\"=$D$1:$D$3\": s = Range(\"B2\").Validation.Formula1",
         "=$D$1:$D$3", 0},
        {u"Range(\"B1\").Validation.InputMessage = \"Pick one\": Range(\"B1\").Validation.InCellDropdown = False: "
         u"s = Range(\"B3\").Validation.InputMessage & Range(\"B3\").Validation.InCellDropdown",
         "Pick oneFALSE", 0},
        {u"Range(\"A3\").Validation.Add 0: s = IsNull(Range(\"A3\").Validation.Type) & Range(\"A1\").Validation.Type",
         "TRUE1", 0},
        {u"Range(\"A3\").Validation.InputMessage = \"x\": s = Range(\"A3\").Validation.InputMessage", "", 0},
        {u"Range(\"C1\").Validation.Add 8", "", 5},
        {u"Range(\"C1\").Validation.Add 1, AlertStyle:=4", "", 5},
        {u"Range(\"C1\").Validation.Modify 1", "", 5},
        {u"Range(\"A1\").Validation.Modify Type:=2, Operator:=9", "", 5},
        {u"s = Range(\"A1\").Validation.Type", "2", 0},
        {u"Range(\"A1\").Validation.Add 1, 3, 1, \"1\", \"5\": s = Range(\"A1\").Validation.AlertStyle", "3", 0},
        {u"s = Range(\"H9\").Validation.Delete & Range(\"B1:B3\").Validation.Delete & "
         u"IsNull(Range(\"B2\").Validation.Type)",
         "TRUETRUETRUE", 0},
        {u"s = Range(\"A1\").Validation.IMEMode", "", 5},
        {u"s = Range(\"A1\").Validation.Parent.Address", "$A$1", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    // A1 with its own rule, A2 and A4:A5 with the first, A3 none.
    ASSERT_EQ(Grid()->validations.count, 2);
    const DataValidation* first = Grid()->validations.data[0];
    EXPECT_EQ(first->rule.type, 2u);
    EXPECT_EQ(first->rule.formula2.tokenBytes, 0);
    EXPECT_EQ(first->areas.count, 2);
}

TEST_F(Validations, EqualRulesShareOneRecord) {
    Check({u"Range(\"A1\").Validation.Add 1, 1, 1, \"1\", \"9\": Range(\"C1\").Validation.Add 1, 1, 1, \"1\", \"9\"",
           "", 0});
    ASSERT_EQ(Grid()->validations.count, 1);
    EXPECT_EQ(Grid()->validations.data[0]->areas.count, 2);
}

} // namespace
