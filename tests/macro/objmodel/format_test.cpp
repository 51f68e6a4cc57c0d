// Cell formats from macros: alignment, protection, merging, sizes, the
// outline border, fonts and runs, fills and borders, checked through what
// the macros read back and what the cell formats hold afterwards.
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/richtext.h"
#include "foundation/memory.h"
#include "model/columnruns.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

class CellFormats : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        Put(0, 0, 0, u"abcdef");
        Put(0, 0, 1, u"12345");
        Put(0, 1, 0, u"x");
    }
    SheetGrid* Grid(i32 sheet = 0) { return SheetGridOf(SheetAt(0, sheet)); }
    const CellFormat* FormatAt(i32 row, i32 col) {
        return Book()->cellFormats.data[GetCellFormatIndex(Grid(), row, col)];
    }
    const Font* FontAt(i32 row, i32 col) { return Book()->fonts.data[FormatAt(row, col)->font]; }
};

TEST_F(CellFormats, AlignmentProtectionAndRotation) {
    const MacroCase cases[] = {
        {u"s = Range(\"C3\").HorizontalAlignment", "1", 0},
        {u"Range(\"C3\").HorizontalAlignment = -4108: s = Range(\"C3\").HorizontalAlignment", "-4108", 0},
        {u"Range(\"C3\").HorizontalAlignment = 99: s = Range(\"C3\").HorizontalAlignment", "1", 0},
        {u"Range(\"C3\").VerticalAlignment = 0: s = Range(\"C3\").VerticalAlignment", "-4107", 0},
        {u"Range(\"C3\").VerticalAlignment = -4160: s = Range(\"C3\").VerticalAlignment", "-4160", 0},
        {u"Range(\"C4\").Orientation = -4171: s = Range(\"C4\").Orientation", "45", 0},
        {u"Range(\"C4\").Orientation = 60: s = Range(\"C4\").Orientation", "60", 0},
        {u"Range(\"C4\").Orientation = -45: s = Range(\"C4\").Orientation", "-45", 0},
        {u"Range(\"C4\").Orientation = 200", "", 5},
        {u"s = Range(\"D1\").Locked & Range(\"D1\").FormulaHidden & Range(\"D1\").WrapText", "TRUEFALSEFALSE", 0},
        {u"Range(\"D1:E2\").Locked = False: s = Range(\"E2\").Locked", "FALSE", 0},
        {u"Range(\"D1\").WrapText = True: s = Range(\"D1\").WrapText", "TRUE", 0},
        {u"Range(\"D1\").NumberFormat = \"0.00\": s = Range(\"D1\").NumberFormat", "0.00", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(FormatAt(2, 2)->verticalAlign, 0u);
    EXPECT_EQ(FormatAt(3, 2)->rotation, 135u);
    EXPECT_EQ(FormatAt(1, 4)->flags & CellFormatLocked, 0u);
    EXPECT_TRUE(Book()->dirty);
}

TEST_F(CellFormats, MergingHiddenWidthsAndHeights) {
    // The display text of a cell is its value's text here.
    Host.CellDisplayTextCopy = [](i32, i32, Cell* cell) -> char16_t* {
        char16_t* copy = nullptr;
        SetWideString(&copy, cell->value.tag == ValString && cell->value.text != nullptr ? cell->value.text : u"");
        return copy;
    };
    const MacroCase cases[] = {
        {u"s = Range(\"F1\").MergeCells", "FALSE", 0},
        {u"Range(\"F1:G2\").Merge: s = Range(\"G2\").MergeCells", "TRUE", 0},
        {u"s = IsError(Range(\"F2:H2\").MergeCells)", "TRUE", 0},
        {u"Range(\"G1\").UnMerge: s = Range(\"F1\").MergeCells", "FALSE", 0},
        {u"Range(\"F5:F6\").MergeCells = True: s = Range(\"F5\").MergeArea.Address", "$F$5:$F$6", 0},
        {u"Range(\"B1\").ColumnWidth = 20: s = Range(\"B1\").ColumnWidth", "20", 0},
        {u"Range(\"A7\").RowHeight = 15: s = Range(\"A7\").RowHeight", "15", 0},
        {u"Range(\"A8\").RowHeight = 0: s = Range(\"A8\").Hidden", "TRUE", 0},
        {u"Range(\"C1\").ColumnWidth = 5: Range(\"C1\").ColumnWidth = 0: s = Range(\"C5\").Hidden", "TRUE", 0},
        {u"Range(\"C1\").EntireColumn.Hidden = False: s = Range(\"C5\").Hidden", "FALSE", 0},
        {u"Rows(9).Hidden = True: s = Range(\"B9\").Hidden & Range(\"B10\").Hidden", "TRUEFALSE", 0},
        {u"Range(\"A1\").ColumnWidth = 300", "", 1004},
        {u"s = Range(\"A1\").AutoFit", "", 13},
        {u"s = Range(\"A1\").Columns.AutoFit", "TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(RowHeightStored(Grid(), 6), 300);
    EXPECT_TRUE(IsRowHidden(Grid(), 8));
    EXPECT_EQ(ColumnRunArrayGet(&Grid()->columnRuns, 0)->width, 7 * 256);
}

TEST_F(CellFormats, BorderAround) {
    const MacroCase cases[] = {
        {u"s = Range(\"B2:C3\").BorderAround(Weight:=4)", "TRUE", 0},
        {u"s = Range(\"E2\").BorderAround(1, 2)", "", 5},
        {u"s = Range(\"E2\").BorderAround(Weight:=3)", "", 5},
        {u"s = Range(\"E5\").BorderAround(ColorIndex:=3)", "TRUE", 0},
        {u"s = Range(\"E5\").BorderAround(ColorIndex:=3, Color:=255)", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(FormatAt(1, 1)->topStyle, 5u);
    EXPECT_EQ(FormatAt(1, 1)->leftStyle, 5u);
    EXPECT_EQ(FormatAt(1, 1)->rightStyle, 0u);
    EXPECT_EQ(FormatAt(2, 2)->bottomStyle, 5u);
    EXPECT_EQ(FormatAt(4, 4)->topStyle, 1u);
    EXPECT_EQ(FormatAt(4, 4)->topColour, 10u);
}

// A large range that is neither whole rows nor whole columns gets a cell at
// every position, so that its empty cells show the format too.
TEST_F(CellFormats, ALargeRangeFormatsItsEmptyCells) {
    Check({u"Range(\"H1:S100000\").Interior.ColorIndex = 6: "
           u"s = Range(\"S100000\").Interior.ColorIndex & Range(\"H50000\").Interior.ColorIndex",
           "66", 0});
    EXPECT_NE(FindCell(Grid(), 99999, 18), nullptr);
    EXPECT_EQ(FormatAt(99999, 18)->fillPattern, 1u);
    EXPECT_EQ(FormatAt(99999, 18)->patternColour, FormatAt(0, 7)->patternColour);
    EXPECT_EQ(FormatAt(100000, 18)->fillPattern, 0u);
}

// A range whose format would need more cells than a change may make stops
// with Out of memory and changes nothing, instead of formatting its stored
// cells alone.
TEST_F(CellFormats, ARangeTooLargeToFormatChangesNothing) {
    Put(0, 199999, 25, u"9");
    Check({u"Range(\"A1:Z200000\").Interior.ColorIndex = 6", "", 7});
    Check({u"Range(\"A1:Z200000\").Font.Bold = True", "", 7});
    Check({u"Range(\"A1:Z200000\").HorizontalAlignment = -4108", "", 7});
    EXPECT_EQ(FormatAt(199999, 25)->fillPattern, 0u);
    EXPECT_EQ(FormatAt(0, 0)->horizontalAlign, 0u);
    EXPECT_EQ(FindCell(Grid(), 100000, 3), nullptr);
}

// An empty place shows its column's or row's format, and reads it.
TEST_F(CellFormats, AnEmptyPlaceReadsItsColumnsAndRowsFormat) {
    const MacroCase cases[] = {
        {u"Range(\"C:C\").Interior.Color = RGB(255, 255, 0): s = Range(\"C10\").Interior.Color", "65535", 0},
        {u"Rows(7).Interior.ColorIndex = 3: s = Range(\"F7\").Interior.ColorIndex & \"/\" & "
         u"Range(\"C7\").Interior.Color", "3/255", 0},
        {u"s = Range(\"F8\").Interior.Color", "16777215", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

// The outside edges of whole columns and rows: where the column's or row's
// own format gives them (every side bordered alike), no cell is made on the
// sheet's first or last row or column; an outline alone is drawn by cells on
// the edge, for any number of rows.
TEST_F(CellFormats, WholeColumnsAndRowsCarryTheirOutsideEdges) {
    const MacroCase cases[] = {
        {u"Columns(\"B:D\").Borders.LineStyle = 1: s = ActiveSheet.UsedRange.Address", "$A$1:$B$2", 0},
        {u"Rows(\"3:4\").Borders.LineStyle = 1: s = ActiveSheet.UsedRange.Address", "$A$1:$D$4", 0},
        {u"Rows(\"6:100000\").BorderAround 1: s = Range(\"A100000\").Borders(7).LineStyle & "
         u"Range(\"XFD100000\").Borders(10).LineStyle & Range(\"B100000\").Borders(7).LineStyle",
         "111", 0}, // B keeps its column's edges where the rows cross it
        {u"Columns(\"F:F\").BorderAround 1: s = Range(\"F1\").Borders(8).LineStyle & "
         u"Range(\"F2\").Borders(8).LineStyle",
         "1-4118", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    const ColumnProps* b = ColumnRunArrayGetOrNull(&Grid()->columnRuns, 1);
    const ColumnProps* d = ColumnRunArrayGetOrNull(&Grid()->columnRuns, 3);
    ASSERT_TRUE(b != nullptr && d != nullptr);
    const CellFormat* bf = Book()->cellFormats.data[b->format];
    const CellFormat* df = Book()->cellFormats.data[d->format];
    EXPECT_EQ(bf->topStyle, 1u);
    EXPECT_EQ(bf->bottomStyle, 1u);
    EXPECT_EQ(bf->leftStyle, 1u);
    EXPECT_EQ(df->rightStyle, 1u);
    EXPECT_EQ(FindCell(Grid(), MaxRow, 1), nullptr);
    EXPECT_EQ(FormatAt(MaxRow, 1)->bottomStyle, 1u);
    const RowProps* row = RowInfoArrayGet(&Grid()->rows, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Book()->cellFormats.data[row->format]->leftStyle, 1u);
    EXPECT_EQ(Book()->cellFormats.data[row->format]->rightStyle, 1u);
    EXPECT_EQ(FindCell(Grid(), 2, MaxColumn), nullptr);
}

TEST_F(CellFormats, FontsOfCellsAndRuns) {
    const MacroCase cases[] = {
        {u"s = Range(\"A1\").Font.Bold & Range(\"A1\").Font.Name", "FALSETahoma", 0},
        {u"Range(\"D4\").Font.Bold = True: s = Range(\"D4:E5\").Font.Bold & Range(\"C3:D4\").Font.Bold", "TRUEFALSE",
         0},
        {u"Range(\"D5\").Font.ColorIndex = 3: s = Range(\"D5\").Font.ColorIndex", "3", 0},
        {u"s = Range(\"D6\").Font.ColorIndex", "0", 0},
        {u"Range(\"D5\").Font.ColorIndex = 57: s = Range(\"D5\").Font.ColorIndex", "0", 0},
        {u"Range(\"D7\").Font.Color = 255: s = Range(\"D7\").Font.Color", "255", 0},
        {u"Range(\"D8\").Font.Size = 10.24: s = Range(\"D8\").Font.Size", "10.25", 0},
        {u"Range(\"D9\").Font.Underline = True: s = Range(\"D9\").Font.Underline", "-4142", 0},
        {u"Range(\"D9\").Font.Underline = 2: s = Range(\"D9\").Font.Underline", "2", 0},
        {u"Range(\"D10\").Font.FontStyle = \"bold italic\": s = Range(\"D10\").Font.FontStyle", "Bold Italic", 0},
        {u"Range(\"D10\").Font.FontStyle = \"plain\": s = Range(\"D10\").Font.Italic", "FALSE", 0},
        {u"Range(\"D11\").Font.Superscript = True: Range(\"D11\").Font.Subscript = False: "
         u"s = Range(\"D11\").Font.Superscript",
         "FALSE", 0},
        {u"Range(\"D12\").Font.Name = \"Courier\": s = Range(\"D12\").Font.Name", "Courier", 0},
        {u"s = Range(\"B2:C3\").Font.Parent.Address", "$B$2:$C$3", 0},
        {u"s = Range(\"A1\").Font.Shadow", "", 438},
        {u"s = Range(\"A1\").Font.ThemeColor", "", 5},
        {u"Range(\"A1\").Characters(2, 3).Font.Bold = True: s = Range(\"A1\").Characters(3).Font.Bold & "
         u"Range(\"A1\").Characters(5, 1).Font.Bold & Range(\"A1\").Font.Bold",
         "TRUEFALSEFALSE", 0},
        {u"Range(\"B1\").Characters(2, 3).Font.Italic = True: s = Range(\"B1\").Font.Italic", "TRUE", 0},
        {u"s = Range(\"A1\").Characters(2, 3).Text & Range(\"A1\").Characters.Count", "bcd6", 0},
        {u"s = Range(\"A1\").Characters(2, 3).Font.Parent.Text", "bcd", 0},
        {u"s = Range(\"B1\").Characters.Text", "", 1004},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(FontAt(6, 3)->colour, 10u);
    EXPECT_EQ(FontAt(7, 3)->height, 205);
    // abcdef: b to d bold in one run from position 1 to 4.
    const Cell* a1 = FindCell(Grid(), 0, 0);
    ASSERT_NE(a1, nullptr);
    TextRunArray runs{};
    UnpackTextRuns(CellTextRuns(a1), &runs);
    ASSERT_EQ(runs.count, 2);
    EXPECT_EQ(runs.data[0]->position, 1);
    EXPECT_EQ(Book()->fonts.data[runs.data[0]->font]->weight, 700);
    EXPECT_EQ(runs.data[1]->position, 4);
    TextRunArrayClear(&runs, 1);
}

TEST_F(CellFormats, CharactersEditsMoveTheRuns) {
    const MacroCase cases[] = {
        {u"Range(\"A1\").Characters(4, 3).Font.Bold = True: Range(\"A1\").Characters(1, 2).Text = \"XYZ\": "
         u"s = Range(\"A1\").Value & Range(\"A1\").Characters(5, 1).Font.Bold & "
         u"Range(\"A1\").Characters(4, 1).Font.Bold",
         "XYZcdefTRUEFALSE", 0},
        {u"Range(\"A2\").Characters(1, 1).Delete: s = \"[\" & Range(\"A2\").Value & \"]\"", "[]", 0},
        {u"Range(\"H1\").Characters.Text = \"007\": s = TypeName(Range(\"H1\").Value)", "String", 0},
        {u"Range(\"H2\").Characters.Insert \"q\": s = IsEmpty(Range(\"H2\").Value)", "TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(CellFormats, InteriorAndBorders) {
    const MacroCase cases[] = {
        {u"s = Range(\"J1\").Interior.Color & \"/\" & Range(\"J1\").Interior.ColorIndex", "16777215/-4142", 0},
        {u"s = Range(\"A1\").Interior.ColorIndex", "57", 0},
        {u"Range(\"J2\").Interior.ColorIndex = 3: s = Range(\"J2\").Interior.ColorIndex & "
         u"Range(\"J2\").Interior.Pattern",
         "31", 0},
        {u"Range(\"J3\").Interior.Color = 65535: s = Range(\"J3\").Interior.Color & Range(\"J3\").Interior.Pattern",
         "655351", 0},
        {u"Range(\"J4\").Interior.Pattern = 10: s = Range(\"J4\").Interior.Pattern", "0", 0},
        {u"Range(\"J2\").Interior.ColorIndex = -4142: s = Range(\"J2\").Interior.Pattern", "0", 0},
        {u"Range(\"K1:L2\").Borders(10).LineStyle = -4115: s = Range(\"K1:L2\").Borders(10).LineStyle", "-4115", 0},
        {u"s = Range(\"K1\").Borders(11).LineStyle & \"/\" & Range(\"K1\").Borders(11).Weight", "-4105/0", 0},
        {u"Range(\"K1\").Borders(5).LineStyle = 1: s = Range(\"K1\").Borders(5).LineStyle", "-4105", 0},
        {u"Range(\"K4\").Borders(8).LineStyle = -4142: s = Range(\"K4\").Borders(8).LineStyle", "-4142", 0},
        {u"Range(\"K4\").Borders(8).LineStyle = 99", "", 5},
        {u"Range(\"K4\").Borders(8).Weight = 1: s = Range(\"K4\").Borders(8).Weight", "2", 0},
        {u"Range(\"M1:N2\").Borders.Weight = 1: s = Range(\"M1:N2\").Borders.Weight", "1", 0},
        {u"Range(\"M4\").Borders.ColorIndex = 3: s = Range(\"M4\").Borders.ColorIndex", "3", 0},
        {u"s = Range(\"M4\").Borders.Count & TypeName(Range(\"M4\").Borders.Item(8))", "6Border", 0},
        {u"s = Range(\"M4\").Borders(13).LineStyle", "", 9},
        {u"s = Range(\"M4\").Borders.Item(13).LineStyle", "", 9},
        {u"s = Range(\"B2:C3\").Interior.Parent.Address & Range(\"B2\").Borders(8).Parent.Address", "$B$2:$C$3$B$2", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(FormatAt(1, 9)->fillPattern, 0u);
    EXPECT_EQ(FormatAt(2, 9)->fillPattern, 1u);
    EXPECT_EQ(FormatAt(0, 10)->rightStyle, 0u);
    EXPECT_EQ(FormatAt(3, 10)->topStyle, 1u);
    EXPECT_EQ(FormatAt(0, 12)->rightStyle, 7u);
    EXPECT_EQ(FormatAt(3, 12)->topColour, 3u);
}

TEST_F(CellFormats, StaleObjectsRaise91) {
    const MacroCase cases[] = {
        {u"Set f = Worksheets(2).Range(\"A1\").Font: Application.DisplayAlerts = False: "
         u"Worksheets(2).Delete: s = f.Bold",
         "", 91},
        {u"Set b = Worksheets(1).Range(\"A1\").Borders(8): s = b.LineStyle", "-4118", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace
