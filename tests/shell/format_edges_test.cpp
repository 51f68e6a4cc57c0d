// Borders on whole columns and rows saved: the edges live in the column
// and row formats, so the saved sheet is no larger than its cells, as
// another program (python3-openpyxl) reads it.
#include "tests/shell/files_fixture.h"

#include <string>
#include <vector>

#include "editing/rangeformat.h"
#include "foundation/cellformat.h"
#include "grid/defaultwidth.h"
#include "grid/navigation.h"
#include "model/sheetgrid.h"
#include "tests/package/run_command.h"

namespace {

class FormatEdges : public FilesTest {
  protected:
    const CellFormat* FormatAt(CellPos at) {
        return ActiveBook()->cellFormats.data[GetCellFormatIndex(Grid(), at.row, at.column)];
    }
    // The used range, the last used row and columns and Ctrl+End's cell.
    std::string UsedExtent() {
        ComputeDefaultColumnWidth();
        Area used{};
        GetUsedRange(Grid(), &used);
        Area out{};
        CellPos end{};
        NavTargetCtrlEnd(&Grid()->selection, Grid()->activeCell, &out, &end, 0);
        return std::to_string(used.firstRow) + "," + std::to_string(used.lastRow) + "," +
               std::to_string(used.firstColumn) + "," + std::to_string(used.lastColumn) + " last " +
               std::to_string(LastUsedRow(Grid())) + "," + std::to_string(LastUsedColumn(Grid())) + "," +
               std::to_string(LastUsedColumnForMove(Grid())) + " end " + std::to_string(end.row) + "," +
               std::to_string(end.column);
    }
};

TEST_F(FormatEdges, BordersOnWholeColumnsAndRowsKeepTheSavedSheetItsSize) {
    ASSERT_TRUE(Open("data.csv", "1,2\n3,4\n"));
    FormatChange change{};
    for (i32 pair :
         {FmtTopStyle, FmtLeftStyle, FmtBottomStyle, FmtRightStyle, FmtInnerVerticalStyle, FmtInnerHorizontalStyle})
        SetFormatChange(&change, pair, 1);
    const Area columns{0, MaxRow, 1, 3}, rows{4, 5, 0, MaxColumn};
    for (const Area& a : {columns, rows}) ApplyFormatToRange(CurrentBook, 0, &a, &change);
    ClearFormatChange(&change);
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("edges.xlsx").c_str(), 19, 0, 0, 0), 1) << Messages();
    TestClearAnswers();
    MakeFile("peer.py", "import openpyxl,sys\n"
                        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                        "print(ws.dimensions, ws.max_row, ws.max_column)\n");
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 '" + root + "/peer.py' '" + root + "/edges.xlsx' 2>&1", &out), 0) << out;
    // Rows 5 and 6 hold cells only under the formatted columns, where the
    // columns' runs would hide the rows' format.
    EXPECT_EQ(out, "A1:D6 6 4\n");
}

// One outside edge on whole columns or rows lies on the sheet's last row
// or column: it shows there, is saved and read back, but the used range,
// Ctrl+End and the saved size stay those of the stored cells (A1:B2 and
// the formatted rows).
TEST_F(FormatEdges, AnEdgeOnTheSheetsFarSideKeepsTheUsedRangeToTheCells) {
    struct Case {
        const char* name;
        Area area;
        std::vector<i32> pairs;
        CellPos edge; // a place on the far side that shows the edge
        bool bottom;  // the edge is that place's bottom border, else its right
        const char* extent;
        const char* peer; // the saved dimension, the place's bottom and right borders
    };
    const Case cases[] = {
        {"bottom of E:E", {0, MaxRow, 4, 4}, {FmtBottomStyle}, {MaxRow, 4}, true, "0,1,0,1 last 1,1,1 end 1,1",
         "A1:B2 thin None"},
        {"outline of 5:6", {4, 5, 0, MaxColumn}, {FmtTopStyle, FmtLeftStyle, FmtBottomStyle, FmtRightStyle},
         {5, MaxColumn}, false, "0,5,0,1 last 5,1,1 end 5,1", "A1:B6 thin thin"},
    };
    MakeFile("dimension.py", "import openpyxl,sys,zipfile,re\n"
                             "x=zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode()\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "b=ws.cell(int(sys.argv[2]),int(sys.argv[3])).border\n"
                             "print(re.search('<dimension ref=\"([^\"]*)\"',x).group(1),b.bottom.style,b.right.style)\n");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string name = k.bottom ? "columns" : "rows";
        ASSERT_TRUE(Open(name + ".csv", "1,2\n3,4\n"));
        FormatChange change{};
        for (const i32 pair : k.pairs) SetFormatChange(&change, pair, 1);
        EXPECT_EQ(ApplyFormatToRange(CurrentBook, 0, &k.area, &change), 1);
        ClearFormatChange(&change);
        EXPECT_EQ(k.bottom ? FormatAt(k.edge)->bottomStyle : FormatAt(k.edge)->rightStyle, 1u);
        EXPECT_EQ(UsedExtent(), k.extent);
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(name + ".xlsx").c_str(), 19, 0, 0, 0), 1) << Messages();
        TestClearAnswers();
        std::string out;
        EXPECT_EQ(RunCommand("/usr/bin/python3 '" + root + "/dimension.py' '" + root + "/" + name + ".xlsx' " +
                                 std::to_string(k.edge.row + 1) + " " + std::to_string(k.edge.column + 1) + " 2>&1",
                             &out),
                  0)
            << out;
        EXPECT_EQ(out, std::string(k.peer) + "\n");
        ASSERT_EQ(OpenWorkbookFile(Device(name + ".xlsx").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
        EXPECT_EQ(k.bottom ? FormatAt(k.edge)->bottomStyle : FormatAt(k.edge)->rightStyle, 1u);
        EXPECT_EQ(UsedExtent(), k.extent);
    }
}

} // namespace
