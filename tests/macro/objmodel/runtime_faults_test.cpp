// Object-model values reached through a With block and through variables
// declared As Object: the value read lands in the variable, and a member call
// through the variable reaches the object's class.
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

class ObjectPaths : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        Put(0, 0, 0, u"7");
        Put(0, 0, 1, u"8");
    }
};

TEST_F(ObjectPaths, WithMemberReadAssignedToVariable) {
    const MacroCase cases[] = {
        {u"Dim v\nWith Range(\"A1\"): v = .Value: End With\ns = v", "7", 0},
        {u"Dim v\nWith Range(\"A1:B1\"): v = .Value: End With\ns = v(1, 2)", "8", 0},
        {u"Dim v As Long\nWith Range(\"B1\")\n v = .Value + 1\nEnd With\ns = v", "9", 0},
        {u"Dim v\nWith Range(\"A1\"): v = .Address: End With\ns = v", "$A$1", 0},
        {u"Dim v\nWith Worksheets(1): v = .Range(\"B1\").Value: End With\ns = v", "8", 0},
        {u"Dim v\nWith ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart.SeriesCollection.NewSeries\n"
         u".Values = Array(2, 3, 5)\nv = .Values\nEnd With\ns = LBound(v) & UBound(v) & v(1) & v(3)",
         "1325", 0},
        {u"Dim v\nWith ActiveSheet.ChartObjects.Add(0, 0, 100, 100).Chart.SeriesCollection.NewSeries\n"
         u".Values = Range(\"A1:B1\")\nv = .Values\nEnd With\ns = UBound(v) & v(2) & TypeName(v)",
         "28Variant()", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(ObjectPaths, MemberCallThroughObjectVariable) {
    const MacroCase cases[] = {
        {u"Dim x As Object\nSet x = Range(\"A1\")\ns = x.Value", "7", 0},
        {u"Dim x As Object\nSet x = Range(\"A1\")\nx.Value = 3\ns = Range(\"A1\").Value", "3", 0},
        {u"Dim x As Object\nSet x = Worksheets(1)\ns = x.Range(\"B1\").Value", "8", 0},
        {u"Dim x As Object\nSet x = Range(\"A1:B1\")\ns = x.Cells(1, 2).Value & x.Count", "82", 0},
        {u"Dim x As Object\nSet x = Range(\"A1\")\nx.ClearContents\ns = IsEmpty(Range(\"A1\").Value)", "TRUE", 0},
        {u"Dim x As Object\ns = x.Value", "", 91},
        {u"Dim x As Worksheet\ns = x.Name", "", 91},
        {u"Dim x As Object, r As Range\nSet x = Range(\"B1\")\nSet r = x\ns = r.Value", "8", 0},
        {u"Dim x As Object, w As Worksheet\nSet x = Range(\"B1\")\nSet w = x", "", 13},
        {u"Dim x As Object\nSet x = Range(\"B1\")\nSet x = Nothing\ns = x Is Nothing", "TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace

namespace {

// A variable never assigned holds Empty: it counts as 0 in arithmetic, as
// the empty text in "&", as 0 in comparisons and as 0 in For bounds.
TEST_F(ObjectPaths, NeverAssignedVariablesAreEmpty) {
    const MacroCase cases[] = {
        {u"q = q + 1: s = q & TypeName(q)", "1Double", 0},
        {u"Dim q\nq = q + 1: q = q + 1: s = q", "2", 0},
        {u"Dim v\ns = \"<\" & v & \">\"", "<>", 0},
        {u"Dim v\ns = (v = 0) & (v = \"\") & (v < 1)", "TRUETRUETRUE", 0},
        {u"Dim v, i, n\nFor i = v To 2: n = n + 1: Next\ns = n", "3", 0},
        {u"Dim v\ns = v + \"a\"", "a", 0},
        {u"Dim v, w\ns = TypeName(v + w)", "Integer", 0},
        {u"s = Range(\"Z99\").Value + 1", "1", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace
