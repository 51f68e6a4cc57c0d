// Conditional formats from macros: rules added to a range, read, changed,
// reordered and deleted, with their fonts and fills.
#include "model/condformat.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Adds, reorders, edits and deletes conditional format rules from macros, then inspects the rule
// lists on the sheet's grid. Rules sit in blocks by range, and the tables depend on row order,
// since a later row addresses rules by the position that earlier rows gave them. The last test
// reads the stored format fields directly.
class FormatConditions : public objtest::ObjectModelFixture {
  protected:
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
};

TEST_F(FormatConditions, AddReadAndChangeRules) {
    // "20=A1>5" is type 2, operator 0 and the formula; "=92" is the formula "=9" and priority 2.
    // B2:D3 counts 0 because its range differs from the rules' own. fc is a snapshot and stays at
    // 2 while the sheet has 3. Index 1.9 is cut to 1, and 0.5 to 0, which fails with 9. A priority
    // of 9, beyond the three rules, leaves the order as it was.
    const MacroCase cases[] = {
        {u"s = Range(\"B2:C3\").FormatConditions.Count", "0", 0},
        {u"Range(\"B2:C3\").FormatConditions.Add 1", "", 5},
        {u"Range(\"B2:C3\").FormatConditions.Add 3, 1, \"1\"", "", 5},
        {u"Set f = Range(\"B2:C3\").FormatConditions.Add(2, , \"=A1>5\"): s = f.Type & f.Operator & f.Formula1",
         "20=A1>5", 0},
        {u"Set f = Range(\"B2:C3\").FormatConditions.Add(1, 1, \"1\", \"9\"): s = f.Formula2 & f.Priority", "=92", 0},
        {u"s = Range(\"B2:C3\").FormatConditions.Count & Range(\"B2:D3\").FormatConditions.Count", "20", 0},
        {u"Set fc = Range(\"B2:C3\").FormatConditions: fc.Add 1, 5, \"0\": s = fc.Count & \"/\" & "
         u"Range(\"B2:C3\").FormatConditions.Count",
         "2/3", 0},
        {u"s = Range(\"B2:C3\").FormatConditions(1.9).Type & \"/\" & Range(\"B2:C3\").FormatConditions(3).Operator",
         "2/5", 0},
        {u"s = Range(\"B2:C3\").FormatConditions(0.5).Type", "", 9},
        {u"Range(\"B2:C3\").FormatConditions(3).SetFirstPriority: s = Range(\"B2:C3\").FormatConditions(1).Operator",
         "5", 0},
        {u"Range(\"B2:C3\").FormatConditions(1).Priority = 3: s = Range(\"B2:C3\").FormatConditions(3).Operator", "5",
         0},
        {u"Range(\"B2:C3\").FormatConditions(1).Priority = 9: s = Range(\"B2:C3\").FormatConditions(1).Type", "2", 0},
        {u"Range(\"B2:C3\").FormatConditions(1).Modify 1, 7, \"4\": With Range(\"B2:C3\").FormatConditions(1): "
         u"s = .Type & .Operator & .Formula1: End With",
         "17=4", 0},
        {u"Range(\"B2:C3\").FormatConditions(1).Modify 1, 9", "", 5},
        {u"s = Range(\"B2:C3\").FormatConditions(1).Text", "", 5},
        {u"s = Range(\"B2:C3\").FormatConditions(1).AppliesTo.Address", "$B$2:$C$3", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    // The refused Add calls left nothing behind, so one block holds the three accepted rules.
    ASSERT_EQ(Grid()->condFormats.count, 1);
    EXPECT_EQ(Grid()->condFormats.data[0]->rules.count, 3);
}

TEST_F(FormatConditions, FontAndInteriorOfARule) {
    // A property that the rule does not set reads as an error value, not as False: after Italic =
    // True, Bold is still an error. The font name reads as empty text, so that row gives just
    // "TRUE". An interior index of -4142 reads back as 0.
    const MacroCase cases[] = {
        {u"Set f = Range(\"A1:A4\").FormatConditions.Add(1, 5, \"10\"): s = IsError(f.Font.Bold) & "
         u"IsError(f.Font.Color) "
         u"& f.Font.FontStyle",
         "TRUETRUERegular", 0},
        {u"With Range(\"A1:A4\").FormatConditions(1).Font: .Italic = True: s = .Italic & IsError(.Bold) & .FontStyle: "
         u"End With",
         "TRUETRUEItalic", 0},
        {u"Range(\"A1:A4\").FormatConditions(1).Font.ColorIndex = 3: s = "
         u"Range(\"A1:A4\").FormatConditions(1).Font.ColorIndex",
         "3", 0},
        {u"s = IsError(Range(\"A1:A4\").FormatConditions(1).Font.Size) & "
         u"Range(\"A1:A4\").FormatConditions(1).Font.Name",
         "TRUE", 0},
        {u"s = IsError(Range(\"A1:A4\").FormatConditions(1).Interior.ColorIndex)", "TRUE", 0},
        {u"Range(\"A1:A4\").FormatConditions(1).Interior.ColorIndex = 6: "
         u"s = Range(\"A1:A4\").FormatConditions(1).Interior.ColorIndex",
         "6", 0},
        {u"Range(\"A1:A4\").FormatConditions(1).Interior.ColorIndex = -4142: "
         u"s = Range(\"A1:A4\").FormatConditions(1).Interior.ColorIndex",
         "0", 0},
        {u"Range(\"A1:A4\").FormatConditions(1).Interior.Color = 255: "
         u"s = Range(\"A1:A4\").FormatConditions(1).Interior.Color & TypeName(Range(\"A1:A4\").FormatConditions(1)."
         u"Interior.Parent)",
         "255FormatCondition", 0},
        {u"Set f = Range(\"A1:A4\").FormatConditions(1): f.Delete: s = f.Type", "", 91},
        {u"Range(\"A1:A4\").FormatConditions.Add 2, , \"=TRUE\": s = Range(\"A1:A4\").FormatConditions.Delete & "
         u"Range(\"A1:A4\").FormatConditions.Count",
         "TRUE0", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    // Deleting the last rule must remove the block too, or an empty one would stay on the sheet.
    EXPECT_EQ(Grid()->condFormats.count, 0);
}

TEST_F(FormatConditions, RuleFieldsAreWhatThePainterReads) {
    Check({u"With Range(\"D1:D2\").FormatConditions.Add(1, 5, \"0\"): .Font.Bold = True: .Interior.ColorIndex = 6: "
           u".Interior.PatternColorIndex = 3: End With",
           "", 0});
    ASSERT_EQ(Grid()->condFormats.count, 1);
    const CondDiffFormat& f = Grid()->condFormats.data[0]->rules.data[0]->format;
    // The present flags tell a property that was set from one left alone, so they are checked
    // together with the value.
    EXPECT_TRUE(f.fontPresent && f.boldPresent && f.bold);
    EXPECT_TRUE(f.fillPresent && f.backgroundPresent);
    // Colour indexes are stored 7 higher: 6 becomes 13 here, and the pattern's 3 becomes 10.
    EXPECT_EQ(f.background, 13u);
    EXPECT_EQ(f.patternColour, 10u);
    EXPECT_TRUE(Book()->dirty);
}

} // namespace
