// Borders on whole columns and rows saved: the edges live in the column
// and row formats, so the saved sheet is no larger than its cells, as
// another program (python3-openpyxl) reads it.
#include "tests/shell/files_fixture.h"

#include "editing/rangeformat.h"
#include "model/sheetgrid.h"
#include "tests/package/run_command.h"

namespace {

class FormatEdges : public FilesTest {};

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

} // namespace
