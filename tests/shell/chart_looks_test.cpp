// The charts of other programs' files through every save: what a chart,
// its axes and its series read as before a save is what the saved file
// reads as, in each type the program writes.  Automatic fills stay
// automatic, exact colours stay exact, an unstacked chart reads the same
// from every type and a stacked one stays stacked.
#include "tests/shell/files_fixture.h"

#include <vector>

#include "model/chart.h"
#include "model/drawingobject.h"
#include "tests/package/run_command.h"
#include "tests/shell/workbook_snapshot.h"

namespace {

using Lines = std::vector<std::string>;

struct SaveType {
    u32 type;
    const char* suffix;
};
constexpr SaveType kSaveTypes[] = {
    {19, "-saved.xlsx"}, {25, "-saved.xlsb"}, {17, "-saved8.xls"}, {13, "-saved5.xls"}, {23, "-saved.ods"},
};

class ChartLooks : public FilesTest {
  protected:
    // The chart, axis and series lines of a workbook's description.
    static Lines ChartLines(i32 book) {
        Lines out;
        for (const std::string& l : DescribeWorkbook(book))
            if (l.rfind("chart ", 0) == 0 || l.rfind("axis ", 0) == 0 || l.rfind("series ", 0) == 0) out.push_back(l);
        return out;
    }
    // Each save of a file opened from the device root, against the chart
    // lines of its reading: the differences, a line per save type.
    std::string SaveDifferences(const std::string& name) {
        const i32 book = OpenAnswered(name);
        if (book < 0) return name + " not opened: " + Messages();
        const Lines reading = ChartLines(book);
        std::string out;
        if (reading.empty()) out += name + " has no chart\n";
        const std::string stem = name.substr(0, name.rfind('.'));
        for (const SaveType& t : kSaveTypes) {
            const std::string rel = stem + t.suffix;
            AnswerEveryQuestion();
            const i32 saved = SaveWorkbookChecked(book, Device(rel).c_str(), t.type, SaveQuestionsAsked, 0, 0);
            TestClearAnswers();
            const i32 back = saved == 1 ? OpenAnswered(rel) : -1;
            if (back < 0) {
                out += rel + " not saved or not opened\n";
                continue;
            }
            for (const std::string& d : DescriptionDifferences(reading, ChartLines(back))) out += rel + " " + d + "\n";
            RemoveWorkbookAt(back);
            ActivateWorkbook(book);
        }
        RemoveWorkbookAt(book);
        return out;
    }
    void CopyPeerFile(const std::string& name) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/" + name, std::ios::binary);
        MakeFile(name, std::string((std::istreambuf_iterator<char>(in)), {}));
    }
};

// The peers' own files: automatic chart and plot areas, a value axis of
// the binary files, exact series and gridline colours, automatic series
// colours and the markers of column series.
TEST_F(ChartLooks, PeerChartsReadTheSameAfterEverySave) {
    for (const char* name : {"peer_a.xls", "peer_a.ods", "peer_a.xlsx", "peer_b.xls", "peer_b.ods", "peer_b.xlsx"}) {
        CopyPeerFile(name);
        EXPECT_EQ(SaveDifferences(name), "") << name;
    }
}

// Stacked, percent-stacked and unstacked charts of every grouping kind,
// one varying its colours by point, made by another writer.
TEST_F(ChartLooks, GroupingsAndVaryingColoursGoThroughEverySave) {
    MakeFile("make.py", "import openpyxl,sys\n"
                        "from openpyxl.chart import AreaChart, BarChart, LineChart, Reference\n"
                        "wb = openpyxl.Workbook(); ws = wb.active\n"
                        "for i in range(1, 4): ws.cell(i, 1, i); ws.cell(i, 2, 2 * i)\n"
                        "def add(ch, grouping, at):\n"
                        "    ch.grouping = grouping\n"
                        "    ch.add_data(Reference(ws, min_col=1, max_col=2, min_row=1, max_row=3))\n"
                        "    ws.add_chart(ch, at)\n"
                        "    return ch\n"
                        "add(BarChart(), 'stacked', 'D1').overlap = 100\n"
                        "add(BarChart(), 'standard', 'D20').varyColors = True\n"
                        "bar = add(BarChart(), 'percentStacked', 'D40'); bar.type = 'bar'; bar.overlap = 100\n"
                        "add(AreaChart(), 'percentStacked', 'M1')\n"
                        "add(LineChart(), 'stacked', 'M20')\n"
                        "add(AreaChart(), 'standard', 'M40')\n"
                        "wb.save(sys.argv[1])\n");
    std::string out;
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + root + "/make.py' '" + root + "/groups.xlsx' 2>&1", &out), 0) << out;
    const i32 book = OpenAnswered("groups.xlsx");
    ASSERT_GE(book, 0) << Messages();
    // Standard columns draw as clustered ones and read as them.
    std::string groupings;
    for (i32 i = 0; i < Grid()->drawingObjects.count; ++i)
        if (const Chart* c = Grid()->drawingObjects.data[i]->chart)
            groupings +=
                std::to_string(c->type) + "/" + std::to_string(c->grouping) + "/" + std::to_string(c->varyColors) + " ";
    EXPECT_EQ(groupings, "0/1/0 0/3/1 1/2/0 5/2/0 2/1/0 5/0/0 ");
    RemoveWorkbookAt(book);
    EXPECT_EQ(SaveDifferences("groups.xlsx"), "");
}

} // namespace
