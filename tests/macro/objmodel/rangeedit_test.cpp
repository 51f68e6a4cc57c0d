// Range editing members from macros: clearing, filling, series, copy, cut
// and paste, recalculation and notes, checked on the sheet afterwards.
#include "editing/clipboard.h"
#include "foundation/cellformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

class RangeEditingMembers : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        Put(0, 0, 0, u"1");
        Put(0, 0, 1, u"=A1*2");
        Put(0, 1, 0, u"5");
    }
    void TearDown() override {
        ClearInternalClipboard();
        ObjectModelFixture::TearDown();
    }
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
};

TEST_F(RangeEditingMembers, FillCopyPasteAndClear) {
    const MacroCase cases[] = {
        {u"s = Range(\"B1:B3\").FillDown & Range(\"B3\").Formula", "TRUE=A3*2", 0},
        {u"s = Range(\"A1:A2\").Copy(Range(\"D1\")) & Range(\"D2\").Value", "TRUE5", 0},
        {u"Range(\"A1:B1\").Copy: s = Range(\"F1\").PasteSpecial(-4163) & Range(\"G1\").Value & "
         u"Range(\"G1\").HasFormula",
         "TRUE2FALSE", 0},
        {u"Range(\"A1:A2\").Copy: s = Range(\"H1\").PasteSpecial(Transpose:=True) & Range(\"I1\").Value", "TRUE5", 0},
        {u"s = Range(\"H1\").PasteSpecial(99)", "", 5},
        {u"s = Range(\"H1\").PasteSpecial(Operation:=7)", "", 5},
        {u"s = Range(\"A1\").Copy(5)", "", 13},
        {u"Range(\"D1\").NumberFormat = \"0.00\": s = Range(\"D1\").ClearFormats & Range(\"D1\").NumberFormat & "
         u"Range(\"D1\").Value",
         "TRUEGeneral1", 0},
        {u"s = Range(\"D1:D2\").Clear & IsEmpty(Range(\"D2\").Value)", "TRUETRUE", 0},
        {u"Range(\"J1\").Value = 1: Range(\"J1:J5\").DataSeries Step:=2, Stop:=9: s = Range(\"J5\").Value", "9", 0},
        {u"Range(\"J1:J5\").DataSeries Rowcol:=3", "", 5},
        {u"s = Range(\"A1\").PrintPreview & Range(\"A1\").AllowEdit & Range(\"A1\").Show", "FALSETRUETRUE", 0},
        {u"Range(\"A1\").Dirty: Range(\"A1\").Calculate: s = Range(\"B1\").Value", "2", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(CellText(0, 0, 5), "1");
    EXPECT_EQ(CellText(0, 0, 8), "5");
}

TEST_F(RangeEditingMembers, CutMovesTheCells) {
    Check(
        {u"s = Range(\"A2\").Cut(Range(\"C5\")) & Range(\"C5\").Value & IsEmpty(Range(\"A2\").Value)", "TRUE5TRUE", 0});
}

TEST_F(RangeEditingMembers, CreateNames) {
    Put(0, 5, 0, u"Price");
    Put(0, 6, 0, u"4");
    Put(0, 7, 0, u"6");
    const MacroCase cases[] = {
        {u"Range(\"A6:A8\").CreateNames Top:=True: s = Names(\"Price\").RefersTo", "=Sheet1!$A$7:$A$8", 0},
        {u"Range(\"A6\").CreateNames Top:=True", "", 5},
        {u"Range(\"A6:A7\").CreateNames Top:=True, Bottom:=True", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeEditingMembers, NoteText) {
    const MacroCase cases[] = {
        {u"s = \"[\" & Range(\"E1\").NoteText & \"]\"", "[]", 0},
        {u"s = Range(\"E1\").NoteText(\"abc\")", "3", 0},
        {u"s = Range(\"E1\").NoteText(\"X\", 2, 1) & Range(\"E1\").NoteText", "3aXc", 0},
        {u"s = Range(\"E1\").NoteText(Start:=2, Length:=1)", "X", 0},
        {u"s = Range(\"E1\").NoteText(\"yz\", 99)", "5", 0},
        {u"s = Range(\"E1\").NoteText(\"\", 1) & (Range(\"E1\").Comment Is Nothing)", "0TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(FindCommentShape(Grid(), 0, 4), nullptr);
}

} // namespace
