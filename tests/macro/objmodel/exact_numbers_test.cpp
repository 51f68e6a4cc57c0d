// Numbers a macro hands to the members that keep a formula (a name's
// definition, a validation bound, a rule's formula, a series' literal
// values) are held as the double itself, bit for bit; a text keeps the
// typed reading, 15 significant digits.
#include <cmath>
#include <cstring>
#include <string>

#include "formula/evaluator.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/validation.h"
#include "platform/wcrt.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

// Feeds numbers and texts to the members that store a formula, evaluates the stored tokens and
// compares the result exactly with a double computed in C++. Small finders return the newest
// validation, rule or series, or the name asked for, and yield null when there is none. Their
// pointers lead into the live model, so they are fetched again after each macro run.
class ExactNumbers : public objtest::ObjectModelFixture {
  protected:
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }

    // The value of a formula the member keeps: the number, or for an
    // array the element at (0, 0).
    static double Evaluated(const TokenArray* t) {
        CellValue v{};
        const EvalContext ctx{0, 0, 0, 0, 1};
        CheckEvalStackThenEvaluate(t, &v, &ctx);
        const CellValue* e = v.tag == ValArray ? ArrayElement(&v, 0, 0) : &v;
        // Anything but a number becomes NaN, which equals nothing, itself included, so the
        // caller's exact comparison fails.
        const double x = e != nullptr && e->tag == ValNumber ? e->number : std::nan("");
        // The number is copied into x first, because e points at v or at one of its elements.
        ClearValue(&v);
        return x;
    }
    const TokenArray* NameFormula(const char16_t* name) {
        for (i32 i = 0; i < Book()->names.count; ++i)
            if (_wcsicmp(Book()->names.data[i]->name, name) == 0) return &Book()->names.data[i]->formula;
        return nullptr;
    }
    const TokenArray* ValidationBound() {
        const auto& list = Grid()->validations;
        return list.count > 0 ? &list.data[list.count - 1]->rule.formula1 : nullptr;
    }
    // The macros keep adding rules to A1 without deleting the old ones, so the rule just made is
    // the last of the last block.
    const TokenArray* RuleFormula() {
        const auto& list = Grid()->condFormats;
        if (list.count == 0 || list.data[list.count - 1]->rules.count == 0) return nullptr;
        const auto& rules = list.data[list.count - 1]->rules;
        return &rules.data[rules.count - 1]->formula1;
    }
    // Searches from the newest object backwards and skips charts without series, since each run
    // leaves another chart on the sheet.
    const ChartSeries* LastSeries() {
        const auto& objects = Grid()->drawingObjects;
        for (i32 i = objects.count - 1; i >= 0; --i)
            if (const Chart* chart = objects.data[i]->chart; chart != nullptr && chart->series.count > 0)
                return chart->series.data[chart->series.count - 1];
        return nullptr;
    }
};

// Where a member keeps what it was given.
enum Keeper { NamedN, Bound, Rule, SeriesValues, SeriesCategories };

TEST_F(ExactNumbers, MembersKeepTheDoubleAMacroGives) {
    const double root2 = std::sqrt(2.0), seventh = 1.0 / 7.0, sum = 0.1 + 0.2;
    // Cut to 15 digits this would read 9007199254740990, so a detour through text would show.
    const double big = 9007199254740994.0; // 2^53 + 2: sixteen digits
    const struct {
        const char16_t* value; // the macro expression
        double number;
    } values[] = {
        {u"Sqr(2)", root2},     {u"1.4142135623730951", root2}, {u"1 / 7", seventh},
        {u"0.1 + 0.2", sum},    {u"2 ^ 53 + 2", big},          {u"-(0#)", -0.0},
        {u"CDbl(\"1E-300\") / 3", 1e-300 / 3},
        // A Date is its serial.
        {u"DateSerial(2024, 3, 5)", 45356}, {u"CDate(Sqr(2) * 30000)", root2 * 30000},
    };
    // The body is before, value and after joined, for example "Range("A1").FormatConditions.Add 1,
    // 3, " and "1 / 7". Rows that assign to a name first add it as 0, so an assignment without
    // effect shows as 0. The series rows put the value in a variable or array element first.
    const struct {
        const char16_t* before; // the statement, up to the value
        const char16_t* after;
        Keeper keeper;
    } members[] = {
        {u"ActiveWorkbook.Names.Add Name:=\"N\", RefersTo:=", u"", NamedN},
        {u"ActiveWorkbook.Names.Add \"N\", 0: ActiveWorkbook.Names(\"N\").RefersTo = ", u"", NamedN},
        {u"ActiveWorkbook.Names.Add \"N\", 0: ActiveWorkbook.Names(\"N\").Value = ", u"", NamedN},
        {u"ActiveWorkbook.Names.Add \"N\", 0: ActiveWorkbook.Names(\"N\").RefersToR1C1Local = ", u"", NamedN},
        {u"Range(\"A1\").Validation.Delete: Range(\"A1\").Validation.Add 2, 1, 3, ", u"", Bound},
        {u"Range(\"A1\").Validation.Delete: Range(\"A1\").Validation.Add 2, 1, 3, 5: "
         u"Range(\"A1\").Validation.Modify Formula1:=",
         u"", Bound},
        {u"Range(\"A1\").FormatConditions.Add 1, 3, ", u"", Rule},
        {u"Dim v: v = ", u": ActiveSheet.ChartObjects.Add(0, 0, 90, 90).Chart.SeriesCollection.NewSeries"
                        u".Values = Array(v, 1)",
         SeriesValues},
        {u"Dim a(1 To 1, 1 To 2): a(1, 1) = ", u": a(1, 2) = 2: ActiveSheet.ChartObjects.Add(0, 0, 90, 90).Chart"
                                               u".SeriesCollection.NewSeries.XValues = a",
         SeriesCategories},
    };
    for (const auto& m : members) {
        for (const auto& v : values) {
            const std::u16string body = std::u16string(m.before) + v.value + m.after;
            // Stops the whole test at the first macro that fails, as the finders could otherwise
            // return what an earlier run stored.
            ASSERT_EQ(RunBody(body.c_str()).error, 0) << Narrow(body.c_str());
            const TokenArray* kept = nullptr;
            switch (m.keeper) {
                case NamedN: kept = NameFormula(u"N"); break;
                case Bound: kept = ValidationBound(); break;
                case Rule: kept = RuleFormula(); break;
                case SeriesValues: kept = LastSeries() ? &LastSeries()->valuesFormula : nullptr; break;
                case SeriesCategories: kept = LastSeries() ? &LastSeries()->categoriesFormula : nullptr; break;
            }
            ASSERT_NE(kept, nullptr) << Narrow(body.c_str());
            const double got = Evaluated(kept);
            // Exact equality is intended; a tolerance would hide the loss of the last digits.
            EXPECT_EQ(got, v.number) << Narrow(body.c_str());
            // -0.0 equals 0.0 in the comparison above, so the sign is checked separately for the
            // "-(0#)" row.
            EXPECT_EQ(std::signbit(got), std::signbit(v.number)) << Narrow(body.c_str());
        }
    }
}

// A text is typed input: its number keeps 15 significant digits, in every
// member that reads one.
TEST_F(ExactNumbers, ATextKeepsTheTypedReading) {
    // The text 1.4142135623730951 is cut after its 15th digit, not rounded, which would end in 10
    // instead of 09.
    const double typed = 1.41421356237309; // the digits past the 15th dropped
    ASSERT_EQ(RunBody(u"ActiveWorkbook.Names.Add \"T\", \"1.4142135623730951\"").error, 0);
    EXPECT_EQ(Evaluated(NameFormula(u"T")), typed);
    // With a leading "=" the text is a formula, and its number is read in the same way as the
    // plain text above.
    ASSERT_EQ(RunBody(u"ActiveWorkbook.Names.Add \"U\", \"=1.4142135623730951\"").error, 0);
    EXPECT_EQ(Evaluated(NameFormula(u"U")), typed);
    ASSERT_EQ(RunBody(u"Range(\"A1\").Validation.Add 2, 1, 3, \"1.4142135623730951\"").error, 0);
    EXPECT_EQ(Evaluated(ValidationBound()), typed);
    ASSERT_EQ(RunBody(u"Range(\"B1\").Formula = \"=1.4142135623730951\"").error, 0);
    // Row 0, column 1 is B1; the cell's tokens are evaluated, so the check covers the stored
    // formula and not a cached result.
    EXPECT_EQ(Evaluated(CellTokens(FindCell(Grid(), 0, 1))), typed);
}

} // namespace
