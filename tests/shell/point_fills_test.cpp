// The fills of a pie's slices through the package files: another program's
// c:dPt elements become the slices' own fills, and a save writes them, so a
// chart from an .ods keeps its look through an .xlsx and back.
#include "tests/shell/files_fixture.h"

#include "model/chart.h"
#include "model/chartseries.h"
#include "model/drawingobject.h"
#include "tests/package/run_command.h"

namespace {

class PointFills : public FilesTest {
  protected:
    const ChartSeries* FirstSeries() {
        const SheetGrid* g = Grid();
        for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
            const Chart* c = g->drawingObjects.data[i]->chart;
            if (c != nullptr && c->series.count > 0) return c->series.data[0];
        }
        return nullptr;
    }
    // pie.xlsx of another writer: a pie of three slices, the slices of the
    // list (a Python list of index and RRGGBB pairs) a c:dPt of that colour.
    i32 MakePie(const std::string& slices, std::string* out) {
        const std::string script = "import openpyxl,sys\n"
                                   "from openpyxl.chart import PieChart, Reference\n"
                                   "from openpyxl.chart.series import DataPoint\n"
                                   "wb = openpyxl.Workbook(); ws = wb.active\n"
                                   "for i, v in enumerate([3, 5, 2], start=1): ws.cell(i, 1, v)\n"
                                   "ch = PieChart(); ch.add_data(Reference(ws, min_col=1, min_row=1, max_row=3))\n"
                                   "for i, col in ";
        MakeFile("make.py", script + slices +
                                ":\n"
                                "    p = DataPoint(idx=i); p.graphicalProperties.solidFill = col\n"
                                "    ch.series[0].dPt.append(p)\n"
                                "ws.add_chart(ch, 'C2'); wb.save(sys.argv[1])\n");
        return RunCommand("/usr/bin/python3 '" + root + "/make.py' '" + root + "/pie.xlsx' 2>&1", out);
    }
    // The slices' colours as RRGGBB, "auto" where a slice has none of its own.
    std::string SliceColours(const ChartSeries* s) {
        std::string out;
        for (i32 i = 0; i < 3; ++i) {
            const i32 fill = SeriesPointFill(s, i);
            char text[16];
            if (fill < 0 || fill >= PaletteSize) {
                snprintf(text, sizeof text, "auto ");
            } else {
                const COLORREF c = ActiveBook()->palette[fill];
                snprintf(text, sizeof text, "%02X%02X%02X ", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            }
            out += text;
        }
        return out;
    }
};

TEST_F(PointFills, SliceColoursGoThroughThePackagesAndOpenDocument) {
    std::string out;
    ASSERT_EQ(MakePie("[(0, 'FF0000'), (1, 'FFFF00'), (2, '00FF00')]", &out), 0) << out;
    ASSERT_EQ(OpenWorkbookFile(Device("pie.xlsx").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
    ASSERT_NE(FirstSeries(), nullptr);
    EXPECT_EQ(SliceColours(FirstSeries()), "FF0000 FFFF00 00FF00 ");
    // Our .xlsx: each slice a c:dPt of its colour, as another reader finds it.
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("again.xlsx").c_str(), 19, SaveQuestionsDefault, 0, 0), 1);
    TestClearAnswers();
    EXPECT_EQ(RunCommand("cd '" + root + "' && unzip -p again.xlsx xl/charts/chart1.xml | grep -o "
                         "'<c:dPt><c:idx val=\"[0-9]\"/><c:spPr><a:solidFill><a:srgbClr val=\"[0-9A-F]*\"' | "
                         "grep -o 'val=\"[0-9A-F]*\"$'",
                         &out),
              0);
    EXPECT_EQ(out, "val=\"FF0000\"\nval=\"FFFF00\"\nval=\"00FF00\"\n");
    // Through an .ods and back to a package, the slices keep their colours.
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("pie.ods").c_str(), 23, SaveQuestionsDefault, 0, 0), 1);
    TestClearAnswers();
    ASSERT_EQ(OpenWorkbookFile(Device("pie.ods").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
    ASSERT_NE(FirstSeries(), nullptr);
    EXPECT_EQ(SliceColours(FirstSeries()), "FF0000 FFFF00 00FF00 ");
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("back.xlsx").c_str(), 19, SaveQuestionsDefault, 0, 0), 1);
    ASSERT_EQ(OpenWorkbookFile(Device("back.xlsx").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
    ASSERT_NE(FirstSeries(), nullptr);
    EXPECT_EQ(SliceColours(FirstSeries()), "FF0000 FFFF00 00FF00 ");
}

// Both binary types write each slice of a colour of its own as a data
// format of its point, which comes back as the slice's fill.
TEST_F(PointFills, SliceColoursGoThroughBothBinaryTypes) {
    std::string out;
    ASSERT_EQ(MakePie("[(0, 'FF0000'), (2, '00FF00')]", &out), 0) << out;
    for (const auto& [type, name] : {std::pair<u32, const char*>{17, "pie8.xls"}, {13, "pie5.xls"}}) {
        ASSERT_EQ(OpenWorkbookFile(Device("pie.xlsx").c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
        ASSERT_NE(FirstSeries(), nullptr);
        ASSERT_EQ(SliceColours(FirstSeries()), "FF0000 auto 00FF00 ");
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(name).c_str(), type, SaveQuestionsDefault, 0, 0), 1) << name;
        TestClearAnswers();
        ASSERT_EQ(OpenWorkbookFile(Device(name).c_str(), 0, 1, 1, 0, nullptr), 1) << Messages();
        ASSERT_NE(FirstSeries(), nullptr) << name;
        EXPECT_EQ(SliceColours(FirstSeries()), "FF0000 auto 00FF00 ") << name;
    }
    // In the workbook stream: a data format of the whole series, then one
    // for each slice of its own colour, by point number.
    MakeFile("points.py", "import olefile,struct,sys\n"
                          "data = olefile.OleFileIO(sys.argv[1]).openstream('Workbook').read()\n"
                          "at = 0\n"
                          "while at + 4 <= len(data):\n"
                          "    rid, n = struct.unpack_from('<HH', data, at)\n"
                          "    if rid == 0x1006: print(hex(struct.unpack_from('<H', data, at + 4)[0]))\n"
                          "    at += 4 + n\n");
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + root + "/points.py' '" + root + "/pie8.xls' 2>&1", &out), 0) << out;
    EXPECT_EQ(out, "0xffff\n0x0\n0x2\n");
}

} // namespace
