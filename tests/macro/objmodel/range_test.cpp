// Range members in compiled macros: references, navigation, values and
// formulas, checked through what the macros read back and what the sheet
// holds afterwards.
#include <cmath>

#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

class RangeMembers : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        // A block A1:C3 with a corner neighbour D4, a column block F3:F6
        // and B8 holding a formula.
        const char16_t* block[3][3] = {{u"1", u"2", u"3"}, {u"4", u"x", u"6"}, {u"7", u"8", u"9"}};
        for (i32 r = 0; r < 3; ++r)
            for (i32 c = 0; c < 3; ++c) Put(0, r, c, block[r][c]);
        Put(0, 3, 3, u"d");
        for (i32 r = 2; r <= 5; ++r) Put(0, r, 5, u"5");
        Put(0, 7, 1, u"=A1+1");
    }
};

TEST_F(RangeMembers, ReferencesAndPositions) {
    const MacroCase cases[] = {
        {u"s = Range(\"C5\").Row & \",\" & Range(\"C5\").Column", "5,3", 0},
        {u"s = Application.Range(\"A1\").Address = Range(\"A1\").Address", "TRUE", 0},
        {u"s = Range(\"A1:C4\").Count & Range(\"A1:C4\").Columns.Count & Range(\"A1:C4\").Rows.Count", "1234", 0},
        {u"s = Range(\"A1:C4\").EntireRow.Count & \"/\" & Range(\"A1:C4\").EntireRow.Cells.Count", "4/65536", 0},
        {u"s = Range(\"A1\", \"B2\").Address = Range(\"A1:B2\").Address", "TRUE", 0},
        {u"s = Range(\"B2\").Address", "$B$2", 0},
        {u"s = Range(\"B2\").Address(False, False)", "B2", 0},
        {u"s = Range(\"B2\").Address(ReferenceStyle:=-4150)", "R2C2", 0},
        {u"s = Range(\"B2\").Address(False, False, -4150, RelativeTo:=Range(\"A1\"))", "R[1]C[1]", 0},
        {u"s = Columns(1).Address & Rows(3).Address", "$A:$A$3:$3", 0},
        {u"s = Range(\"B2\").Address(ReferenceStyle:=3)", "", 5},
        {u"s = Range(\"A1\").Creator & Application.Application.Application.Creator", "14808036601480803660", 0},
        {u"s = Range(\"A1\").Parent.Name & Range(\"A1\").Worksheet.Index", "Sheet11", 0},
        {u"s = Range(\"1+2\").Row", "", 13},
        {u"s = Range(\"Sheet2!B3\").Parent.Name", "Sheet2", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeMembers, Navigation) {
    const MacroCase cases[] = {
        {u"s = Range(\"B2:D4\").Cells(1, 1).Address & Range(\"B2:D4\").Cells(2, 3).Address", "$B$2$D$3", 0},
        {u"s = Range(\"B2:D4\").Cells(2, \"c\").Address", "$D$3", 0},
        {u"s = Range(\"B2:D4\").Cells(4).Address & Range(\"B2:D4\").Cells(10).Address", "$B$3$B$5", 0},
        {u"s = Range(\"B2:D4\").Cells(0).Address", "", 9},
        {u"s = Cells(3, \"C\").Address & Cells(16385).Address", "$C$3$A$2", 0},
        {u"s = Range(\"B2:D4\").Range(\"A1\").Address & Range(\"B2:D4\").Range(\"B2\").Address", "$B$2$C$3", 0},
        {u"s = Range(\"B2:D4\").Range(\"A1\", \"B2\").Address", "$B$2:$C$3", 0},
        {u"s = Range(\"A1:B2\").Item(1).Address", "$A$1:$B$2", 0},
        {u"s = Range(\"A1:B2\").Item(2).Address", "", 5},
        {u"s = Range(\"A1:C4\").Columns.Offset(0, 1).Count", "3", 0},
        {u"s = Range(\"A1:C4\").Columns(2).Address & Range(\"A1:C4\").Rows(\"2:3\").Address", "$B$1:$B$4$A$2:$C$3", 0},
        {u"s = Range(\"A1\").Columns(\"no\").Address", "", 5},
        {u"s = Range(\"A1\").Rows(\"no\").Address", "", 13},
        {u"s = Range(\"B2\").Resize(2, 3).Address", "$B$2:$D$3", 0},
        {u"s = Range(\"A1\").Offset(-1, 0).Address", "", 1004},
        {u"s = Range(\"B2:C3\").EntireRow.Address & Range(\"B2\").EntireColumn.Address", "$2:$3$B:$B", 0},
        {u"s = Range(\"B2\").CurrentRegion.Address", "$A$1:$D$4", 0},
        {u"s = Range(\"H10\").CurrentRegion.Address", "$H$10", 0},
        {u"s = Range(\"F1\").End(xlDown).Address & Range(\"F3\").End(xlDown).Address", "$F$3$F$6", 0},
        {u"s = Range(\"F6\").End(xlUp).Address & Range(\"A1\").End(xlToRight).Address", "$F$3$C$1", 0},
        {u"s = Range(\"F7\").End(xlDown).Address", "$F$1048576", 0},
        {u"s = Range(\"A1\").End(7).Address", "", 5},
        {u"s = Worksheets(2).Range(\"C3\").SpecialCells(11).Address", "$A$1", 0},
        {u"s = Range(\"A1\").SpecialCells(11).Address", "$F$8", 0},
        {u"s = Range(\"XFD1\").Next.Address", "", 1004},
        {u"s = Range(\"B1\").Previous.Address & Range(\"B1\").Next.Address", "$A$1$C$1", 0},
        {u"s = Intersect(Range(\"A1:C3\"), Range(\"B2:D4\")).Address", "$B$2:$C$3", 0},
        {u"s = Intersect(Range(\"A1\"), Range(\"C3\")) Is Nothing", "TRUE", 0},
        {u"s = Intersect(Range(\"A1\"), Worksheets(2).Range(\"A1\")) Is Nothing", "TRUE", 0},
        {u"s = Intersect(Range(\"A1\"), 5) Is Nothing", "", 13},
        {u"s = Range(\"A1\").MergeArea.Address", "$A$1", 0},
        {u"s = Range(\"A1\").CurrentArray.Address", "", 1004},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeMembers, MembersAndArguments) {
    const MacroCase cases[] = {
        // Known to the class but not built, and unknown to it.
        {u"s = Range(\"A1\").AutoFill", "", 5},
        {u"s = Range(\"A1\").Workbooks", "", 438},
        {u"s = Range(\"A1\").Offset(1, 2, 3).Address", "", 450},
        {u"s = Range(\"A1\").Offset(RowOffset:=1, RowOffset:=2).Address", "", 448},
        {u"s = Range(\"A1\").Offset(ColumnOffset:=2).Address", "$C$1", 0},
        {u"s = Range(\"A1\").Offset(RowOffset:=1, 2).Address", "", 448},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(RangeMembers, ValuesAndFormulas) {
    const MacroCase cases[] = {
        {u"s = Range(\"A1\").Value + Range(\"B1\") + Cells(1, 3).Value2", "6", 0},
        {u"s = Range(\"B8\").Value & Range(\"B8\").Formula & Range(\"A1\").Formula", "2=A1+1", 0},
        {u"s = Range(\"B8\").FormulaR1C1", "=R[-7]C[-1]+1", 0},
        {u"s = Range(\"B8\").HasFormula & IsNull(Range(\"A8:B8\").HasFormula) & Range(\"A1:B1\").HasFormula",
         "TRUETRUEFALSE", 0},
        {u"Dim v: v = Range(\"A1:B3\").Value: s = UBound(v, 1) & \"x\" & UBound(v, 2) & v(2, 1)", "3x24", 0},
        {u"s = Range(\"B2\").Text & Range(\"Z99\").Text & Range(\"A1\").HasArray", "xFALSE", 0},
        {u"s = Range(\"A1\").NumberFormat & Range(\"A1\").PrefixCharacter", "General", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

// Writes: what the cells hold afterwards.
TEST_F(RangeMembers, WritesStoreIntoCells) {
    EXPECT_EQ(RunBody(u"Range(\"H1:I2\").Value = 5").error, 0);
    EXPECT_EQ(CellText(0, 1, 8), "5");
    EXPECT_EQ(RunBody(u"Cells(3, 8).Value = \"=H1+I2\"").error, 0);
    EXPECT_EQ(CellText(0, 2, 7), "10");
    EXPECT_EQ(RunBody(u"Range(\"H4\").FormulaR1C1 = \"=R[-3]C*2\"").error, 0);
    EXPECT_EQ(CellText(0, 3, 7), "10");
    const auto o = RunBody(u"s = Range(\"H4\").Formula");
    EXPECT_EQ(o.text, "=H1*2");
    EXPECT_EQ(RunBody(u"Dim i: For i = 1 To 3: Cells(i, 10).Value = i * i: Next").error, 0);
    EXPECT_EQ(CellText(0, 2, 9), "9");
    EXPECT_EQ(RunBody(u"Range(\"H1:I2\").Value = \"\"").error, 0);
    EXPECT_EQ(CellText(0, 0, 7), "");
    // A range whose sheet is gone raises an error instead of writing.
    const auto gone = RunBody(u"Dim rg: Set rg = Worksheets(2).Range(\"A1\")\n Worksheets(2).Delete\n rg.Value = 1\n"
                              u" s = Err.Number: Err.Clear\n s = s & \"/\" & rg.Row");
    EXPECT_EQ(gone.text, "91");
    EXPECT_EQ(gone.error, 91);
}

// A number a macro writes is the cell's double, bit for bit, whichever
// member writes it and wherever it comes from; a text is read as typed.
TEST_F(RangeMembers, WrittenNumbersKeepEveryBit) {
    Put(0, 10, 0, u"=2^0.5");
    Put(0, 11, 0, u"=1/7");
    Put(0, 12, 0, u"=0.1+0.2");
    const double root2 = std::sqrt(2.0), seventh = 1.0 / 7.0, sum = 0.1 + 0.2;
    CellValue source{};
    GetCellValue(0, 0, 10, 0, &source);
    ASSERT_EQ(source.number, root2);
    const struct {
        const char16_t* body;
        i32 row, column; // the cell written
        double number;
    } cases[] = {
        {u"Range(\"B11\").Value = Sqr(2)", 10, 1, root2},
        {u"Range(\"B11\").Value2 = 1 / 7", 10, 1, seventh},
        {u"Range(\"B11\").Value = 0.1 + 0.2", 10, 1, sum},
        {u"Range(\"B11\") = Sqr(2)", 10, 1, root2},
        {u"Cells(11, 2).Formula = Sqr(2)", 10, 1, root2},
        {u"Range(\"B11\").FormulaR1C1 = 1 / 7", 10, 1, seventh},
        {u"Range(\"B11\").FormulaLocal = Sqr(2)", 10, 1, root2},
        {u"Dim v As Variant: v = Sqr(2): Range(\"B11\").Value = v", 10, 1, root2},
        {u"Dim f As Single: f = 0.1: Range(\"B11\").Value = f", 10, 1, double(0.1f)},
        {u"Range(\"B11\").Value = Range(\"A11\").Value", 10, 1, root2},
        {u"Range(\"B11:B13\").Value = Range(\"A11:A13\").Value", 11, 1, seventh},
        {u"Range(\"B11:B13\").Value = Range(\"A11:A13\").Value", 12, 1, sum},
        {u"Range(\"B11:B13\") = Range(\"A11:A13\")", 12, 1, sum},
        {u"Dim v: v = Range(\"A11:A12\").Value: Range(\"C11:C12\").Value = v", 11, 2, seventh},
        {u"Dim a(1 To 1, 1 To 2): a(1, 1) = Sqr(2): a(1, 2) = 1 / 7: Range(\"C11:D11\").Value = a", 10, 3, seventh},
        // A text keeps the typed reading, 15 significant digits.
        {u"Range(\"B11\").Value = \"1.4142135623730951\"", 10, 1, 1.41421356237309},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(RunBody(c.body).error, 0) << Narrow(c.body);
        CellValue v{};
        GetCellValue(0, 0, c.row, c.column, &v);
        EXPECT_EQ(v.tag, ValNumber) << Narrow(c.body);
        EXPECT_EQ(v.number, c.number) << Narrow(c.body);
        ClearValue(&v);
    }
    // A cell formatted as text takes the number's text.
    EXPECT_EQ(RunBody(u"Range(\"E11\").NumberFormat = \"@\": Range(\"E11\").Value = Sqr(2)").error, 0);
    EXPECT_EQ(CellText(0, 10, 4), "1.4142135623731");
    CellValue text{};
    GetCellValue(0, 0, 10, 4, &text);
    EXPECT_EQ(text.tag, ValString);
    ClearValue(&text);
    // A property passed to a ByRef parameter goes as a copy of its value.
    ASSERT_NE(AddModule(u"Helpers", u"Sub Inc(x)\n x = x + 1\nEnd Sub\n"), nullptr);
    const auto byRef = RunBody(u"Range(\"F11\").Value = 5: Inc Range(\"F11\").Value: s = Range(\"F11\").Value");
    EXPECT_EQ(byRef.text, "5");
    EXPECT_EQ(byRef.error, 0);
}

// A range too large to hold as an array, read into a variable or written
// in one assignment, ends the macro with error 7 (out of memory) before
// any cell is visited, and the sheet keeps what it held; a range within the
// bound is read whole, and a range's values copied into a smaller range
// take only the cells that fit, without an array of the whole.
TEST_F(RangeMembers, RangesTooLargeToHoldAreOutOfMemory) {
    const MacroCase tooLarge[] = {
        {u"Dim v: v = Range(\"A1:XFD1000\").Value", "", 7},
        {u"Dim v: v = Range(\"A:C\").Value2", "", 7},
        {u"Range(\"A1:XFD1000\").Value = 5", "", 7},
        {u"Range(\"A1:XFD1000\").Value2 = Range(\"A1:C3\").Value", "", 7},
    };
    for (const MacroCase& c : tooLarge) {
        Check(c);
        EXPECT_EQ(RunBody(u"s = Range(\"A1\").Value & Range(\"C3\").Value & IsEmpty(Range(\"D2\").Value)").text,
                  "19TRUE")
            << PrintCase(c);
    }
    const MacroCase held[] = {
        {u"Dim v: v = Range(\"A1:C3\").Value: s = UBound(v, 1) * UBound(v, 2) & v(3, 3)", "99", 0},
        {u"Range(\"D1:D3\").Value = Range(\"A1:XFD1000\").Value: s = Range(\"D2\").Value & Range(\"D3\").Value", "47",
         0},
    };
    for (const MacroCase& c : held) Check(c);
}

// A macro's writes read their words in English, whatever the interface
// language; only the Local kinds take the interface language's words.  The
// values a write copies (a Boolean, a Boolean cell, an array, the #N/A of
// the cells the array does not reach, an error value) come back as what
// they were.
TEST_F(RangeMembers, WritesReadTheirWordsInEnglish) {
    constexpr i32 German = 9, French = 8;
    struct Case {
        i32 language;
        const char16_t* body;
        const char* cell; // the kind and value H20 holds afterwards
    } cases[] = {
        {German, u"Range(\"H20\").Value = \"TRUE\"", "TRUE"},
        {German, u"Range(\"H20\").Value2 = \"false\"", "FALSE"},
        {German, u"Range(\"H20\").Formula = \"#N/A\"", "#N/A"},
        {German, u"Range(\"H20\").Value = \"WAHR\"", "\"WAHR\""},
        {German, u"Range(\"H20\").Value = \"#NV\"", "\"#NV\""},
        {German, u"Range(\"H20\").FormulaLocal = \"WAHR\"", "TRUE"},
        {German, u"Range(\"H20\").FormulaLocal = \"TRUE\"", "\"TRUE\""},
        {German, u"Range(\"H20\").FormulaR1C1Local = \"#NV\"", "#N/A"},
        {German, u"Range(\"H20\").Value = True", "TRUE"},
        {German, u"Range(\"G20\").Value = \"TRUE\": Range(\"H20\").Value = Range(\"G20\")", "TRUE"},
        {German, u"Dim a(1 To 1, 1 To 1): a(1, 1) = False: Range(\"H20\").Value = a", "FALSE"},
        {German, u"Dim a(1 To 1, 1 To 1): a(1, 1) = 1: Range(\"G20:H20\").Value = a", "#N/A"},
        {German, u"Range(\"H18:H20\").Value = Range(\"G18:G19\")", "#N/A"},
        {French, u"Range(\"H20\").Value = \"TRUE\"", "TRUE"},
        {French, u"Range(\"H20\").Value = \"VRAI\"", "\"VRAI\""},
        {French, u"Range(\"H20\").FormulaLocal = \"VRAI\"", "TRUE"},
        {French, u"Range(\"H20\").Value = False", "FALSE"},
        // An error value is written as the error, not as its number.
        {LanguageEnglish, u"Range(\"H20\").Value = CVErr(2042)", "#N/A"},
        {German, u"Range(\"H20\").Value = CVErr(2042)", "#N/A"},
        {LanguageEnglish, u"Dim v: v = CVErr(2007): Range(\"H20\").Value2 = v", "#DIV/0!"},
        {French, u"Range(\"H19:H20\").Formula = CVErr(2036)", "#NUM!"},
        {LanguageEnglish, u"Range(\"H20\").Value = CVErr(7)", "#N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(objtest::PrintCase({c.body, "", 0}) + " in language " + std::to_string(c.language));
        CurrentLanguage = c.language;
        const Outcome o = RunBody(c.body);
        CurrentLanguage = LanguageEnglish;
        EXPECT_EQ(o.error, 0);
        CellValue v{};
        GetCellValue(0, 0, 19, 7, &v);
        std::string shown = CellText(0, 19, 7);
        if (v.tag == ValString) shown = "\"" + shown + "\"";
        ClearValue(&v);
        EXPECT_EQ(shown, c.cell);
    }
}

} // namespace

namespace {

class RangeEditing : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        for (i32 r = 0; r < 5; ++r) Put(0, r, 0, Widen(std::to_string(r + 1)).c_str());
    }
};

TEST_F(RangeEditing, InsertAndDeleteShiftCellsAndTheMacrosRanges) {
    auto o = RunBody(u"Set r = Range(\"A5\")\n Rows(\"2:3\").Delete\n s = r.Address & Range(\"A3\").Value");
    EXPECT_EQ(o.text, "$A$3"
                      "5");
    EXPECT_EQ(o.error, 0);
    EXPECT_EQ(CellText(0, 1, 0), "4");
    o = RunBody(u"Set r = Range(\"A1\")\n Rows(1).Insert\n s = r.Address & IsEmpty(Range(\"A1\").Value)");
    EXPECT_EQ(o.text, "$A$2TRUE");
    EXPECT_EQ(CellText(0, 1, 0), "1");
    // Without Shift a wide block deletes upward, a tall one leftward.
    EXPECT_EQ(RunBody(u"Range(\"A2:C2\").Delete").error, 0);
    EXPECT_EQ(CellText(0, 1, 0), "4");
    EXPECT_EQ(RunBody(u"Range(\"A1\").Insert Shift:=xlToRight").error, 0);
    EXPECT_EQ(CellText(0, 0, 1), "");
    EXPECT_EQ(CellText(0, 0, 0), "");
    EXPECT_EQ(RunBody(u"Range(\"A1\").Insert Shift:=5").error, 13);
}

TEST_F(RangeEditing, ClearContentsSelectAndGeometry) {
    EXPECT_EQ(RunBody(u"s = Range(\"A1:A2\").ClearContents").text, "TRUE");
    EXPECT_EQ(CellText(0, 0, 0), "");
    EXPECT_EQ(CellText(0, 2, 0), "3");
    const auto o = RunBody(u"Range(\"B2:C3\").Select: s = Selection.Address & ActiveCell.Address\n"
                           u" Range(\"C3\").Activate: s = s & Selection.Address & ActiveCell.Address");
    EXPECT_EQ(o.text, "$B$2:$C$3$B$2$B$2:$C$3$C$3");
    // Positions come from the sheet's pixel geometry at 96 dots per inch.
    AppHost host = Host;
    host.ColumnToX = [](i32, i32, i32 column, i32) { return column * 64 - 1; };
    host.RowToY = [](i32, i32, i32 row, i32) { return row * 20 - 1; };
    InstallAppHost(host);
    EXPECT_EQ(
        RunBody(u"s = Range(\"B2:C3\").Width & \"/\" & Range(\"B2:C3\").Height & \"/\" & Range(\"B2\").Left").text,
        "96/30/47.25");
}

} // namespace

namespace {

class RecalcAfterWrites : public objtest::ObjectModelFixture {};

// Writes of constants skip the walk for formula cells while there are none;
// a formula entered later, or a sheet with formulas that comes back whole,
// is calculated again.
TEST_F(RecalcAfterWrites, FormulasEnteredOrRestoredLaterStillFollowTheirPrecedents) {
    auto o = RunBody(u"Range(\"C1\").Value = 2: Range(\"D1\").Formula = \"=C1*2\": Range(\"C1\").Value = 5\n"
                     u" s = Range(\"D1\").Value");
    EXPECT_EQ(o.text, "10");
    EXPECT_EQ(RunBody(u"Range(\"D1\").ClearContents").error, 0);
    // A sheet holding a formula leaves the workbook and comes back.
    Put(1, 0, 1, u"=A1+1");
    Sheet* second = Book()->sheets.data[1];
    Book()->sheets.data[1] = nullptr;
    Book()->sheets.count = 1;
    EXPECT_EQ(RunBody(u"Range(\"A1\").Value = 1").error, 0);
    Book()->sheets.data[1] = second;
    Book()->sheets.count = 2;
    EXPECT_EQ(RunBody(u"Worksheets(2).Range(\"A1\").Value = 41").error, 0);
    EXPECT_EQ(CellText(1, 0, 1), "42");
}

} // namespace
