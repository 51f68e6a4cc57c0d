// Formats over whole rows of files whose every column has a run of its
// width, as the files of other programs and our own .ods have: the rows'
// format reaches every place without a cell at each.
#include "tests/shell/files_fixture.h"

#include <fstream>
#include <iterator>

#include "editing/rangeformat.h"
#include "foundation/cellformat.h"
#include "grid/navigation.h"
#include "model/columnruns.h"
#include "model/sheetgrid.h"
#include "tests/package/run_command.h"

namespace {

class WholeFormats : public FilesTest {
  protected:
    static std::string DataBytes(const char* rel) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/" + rel, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    u32 FillAt(i32 row, i32 col) {
        return ActiveBook()->cellFormats.data[GetCellFormatIndex(Grid(), row, col)]->fillPattern;
    }
};

// Peer A's .ods files: a run of the columns' width, of the style that sets
// nothing ("Default"), over the first columns or all 16,384 of them.  Rows
// 1:300 filled show the fill in every column, and no cell is made for it.
TEST_F(WholeFormats, RowsOfAPeersSheetFillEveryColumn) {
    const char* const files[] = {"ods/peer_a_two_column_list.ods", "peers/peer_a.ods"};
    for (i32 i = 0; i < 2; ++i) {
        SCOPED_TRACE(files[i]);
        const std::string name = std::to_string(i);
        ASSERT_EQ(Open(name + ".ods", DataBytes(files[i])), 1) << Messages();
        ASSERT_GT(Grid()->columnRuns.count, 0);
        const i32 cells = Grid()->cells.count;
        FormatChange change{};
        SetFormatChange(&change, FmtPattern, 1);
        SetFormatChange(&change, FmtPatternForeground, 13);
        const Area rows{0, 299, 0, MaxColumn};
        EXPECT_EQ(ApplyFormatToRange(CurrentBook, ActiveBook()->activeSheet, &rows, &change), 1);
        ClearFormatChange(&change);
        EXPECT_EQ(Grid()->cells.count, cells);
        for (const CellPos at : {CellPos{0, 0}, CellPos{4, 3}, CellPos{298, 25}, CellPos{299, MaxColumn}})
            EXPECT_EQ(FillAt(at.row, at.column), 1u) << at.row << "," << at.column;
        EXPECT_EQ(FillAt(300, 3), 0u);
        // Saved and opened again, the rows are still filled.
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(name + ".xlsx").c_str(), 19, 0, 0, 0), 1) << Messages();
        TestClearAnswers();
        ASSERT_EQ(OpenWorkbookFile(Device(name + ".xlsx").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
        for (const CellPos at : {CellPos{4, 3}, CellPos{298, 25}}) EXPECT_EQ(FillAt(at.row, at.column), 1u);
        EXPECT_EQ(FillAt(300, 3), 0u);
    }
}

// Peer B's .ods of two cells: every column of a style with a white fill,
// the rows nobody set of a height alone, repeated to the sheet's end, their
// empty places of the columns' style.  The places show the columns' fill
// without a row format or a cell for them, so the saved sheet holds one row.
TEST_F(WholeFormats, APeersEmptyPlacesOfTheirColumnsStyleMakeNoRowFormat) {
    ASSERT_EQ(Open("two.ods", DataBytes("ods/peer_b_two_cells.ods")), 1) << Messages();
    EXPECT_EQ(Grid()->rows.count, 0);
    EXPECT_EQ(Grid()->cells.count, 2);
    // A1's format, the columns' style: a solid fill.
    const auto white = [&](i32 row, i32 col) {
        const i32 index = GetCellFormatIndex(Grid(), row, col);
        return index == GetCellFormatIndex(Grid(), 0, 0) && ActiveBook()->cellFormats.data[index]->fillPattern == 1;
    };
    for (const CellPos at : {CellPos{0, 0}, CellPos{0, 1}, CellPos{0, 2}, CellPos{4, 3}, CellPos{MaxRow, MaxColumn}})
        EXPECT_TRUE(white(at.row, at.column)) << at.row << "," << at.column;
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("two.xlsx").c_str(), 19, 0, 0, 0), 1) << Messages();
    TestClearAnswers();
    MakeFile("rows.py", "import zipfile,sys\n"
                        "print(zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').count(b'<row '))\n");
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 '" + root + "/rows.py' '" + root + "/two.xlsx' 2>&1", &out), 0) << out;
    EXPECT_EQ(out, "1\n");
    ASSERT_EQ(OpenWorkbookFile(Device("two.xlsx").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
    EXPECT_TRUE(white(0, 0));
    EXPECT_TRUE(white(4, 3));
}

// Peer B writes its columns as A, B, C, then D to XFD, each an element of
// the same style: they make one run over every column, which Ctrl+End
// passes over for the last cell, C7.
TEST_F(WholeFormats, APeersColumnsOfOneStyleMakeOneRunCtrlEndPassesOver) {
    ASSERT_EQ(Open("peer_b.ods", DataBytes("peers/peer_b.ods")), 1) << Messages();
    ASSERT_EQ(Grid()->columnRuns.count, 1);
    EXPECT_EQ(Grid()->columnRuns.data[0]->first, 0);
    EXPECT_EQ(Grid()->columnRuns.data[0]->last, MaxColumn);
    EXPECT_EQ(LastUsedColumnForMove(Grid()), 2);
    Area out{};
    CellPos end{};
    NavTargetCtrlEnd(&Grid()->selection, Grid()->activeCell, &out, &end, 0);
    EXPECT_EQ(end.row, 6);
    EXPECT_EQ(end.column, 2);
}

// Column D bordered beside rows of cells in A:C, saved as .ods and opened
// again: the empty places right of C5 are written as one element of no
// style over D and the columns after it, and each shows its own column's
// format, D's border in D alone; no row takes a format of its own.
TEST_F(WholeFormats, AColumnsBorderSavedAsOdsStaysInItsColumn) {
    ASSERT_TRUE(Open("d.csv", "1,2,3\n,,\n,,\n,,\n7,8,9\n"));
    FormatChange change{};
    SetFormatChange(&change, FmtLeftStyle, 1);
    SetFormatChange(&change, FmtRightStyle, 1);
    const Area d{0, MaxRow, 3, 3};
    ASSERT_EQ(ApplyFormatToRange(CurrentBook, 0, &d, &change), 1);
    ClearFormatChange(&change);
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("d.ods").c_str(), 23, 0, 0, 0), 1) << Messages();
    TestClearAnswers();
    ASSERT_EQ(OpenWorkbookFile(Device("d.ods").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
    EXPECT_EQ(Grid()->rows.count, 0);
    const auto sides = [&](i32 row, i32 col) {
        const CellFormat* f = ActiveBook()->cellFormats.data[GetCellFormatIndex(Grid(), row, col)];
        return std::to_string(f->leftStyle) + std::to_string(f->rightStyle);
    };
    for (const CellPos at : {CellPos{0, 3}, CellPos{4, 3}, CellPos{10, 3}})
        EXPECT_EQ(sides(at.row, at.column), "11") << at.row << "," << at.column;
    for (const CellPos at : {CellPos{0, 4}, CellPos{4, 4}, CellPos{4, 5}, CellPos{4, MaxColumn}, CellPos{4, 2}})
        EXPECT_EQ(sides(at.row, at.column), "00") << at.row << "," << at.column;
}

} // namespace
