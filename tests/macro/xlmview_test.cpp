// The information functions that read the window and the program: cell
// edges on the screen (GET.CELL 42 to 45, shared with GET.OBJECT), the
// view's size and panes (GET.WINDOW), the printed pages, objects, charts
// and print ranges of a sheet (GET.DOCUMENT), and the options, devices and
// locale of the program (GET.WORKSPACE).
#include <string>

#include "drawing/shapeaccessors.h"
#include "formula/lexer_builtinnames.h"
#include "functions/xlmhost.h"
#include "model/appoptions.h"
#include "model/chart.h"
#include "platform/sysinfo.h"
#include "tests/macro/xlmobj_fixture.h"

namespace {

// The sheet view: headers 30 pixels wide and 18 high, the cells to x 1000
// and y 600, the sheet tabs to x 400, the strip below the cells to 616.
constexpr XlmViewLayout kView{40, 40, 58, 600, 616, 0, 30, 400, 1000, 1024, 0, 0};
std::string PageLog;

struct XlmView : XlmObjectBook {
    u32 options = 0, statusBar = 0, bands[4] = {};
    i32 sheets = 0;
    void SetUp() override {
        XlmObjectBook::SetUp();
        options = AppUiState.appOptionFlags, statusBar = AppUiState.statusBar.shown, sheets = AppUiState.newSheetCount;
        for (i32 i = 0; i < 4; ++i) bands[i] = AppUiState.bandWords[i];
        PageLog.clear();
        XlmCommandTable t;
        t.ViewLayout = [](XlmViewLayout* out) { *out = kView; };
        t.PrintedPageCount = [](i32 book, i32 sheet) {
            PageLog += std::to_string(book) + "," + std::to_string(sheet) + ";";
            return 7;
        };
        InstallXlmCommandTable(t);
    }
    void TearDown() override {
        AppUiState.appOptionFlags = options, AppUiState.statusBar.shown = statusBar, AppUiState.newSheetCount = sheets;
        for (i32 i = 0; i < 4; ++i) AppUiState.bandWords[i] = bands[i];
        ResetXlmCommandTable();
        XlmObjectBook::TearDown();
    }
    static double Points(i32 pixels) { return pixels * 72.0 / 96; }
    static std::u16string Number(double x) {
        CellValue v = {};
        SetNumber(&v, x);
        return XlmValueText(v);
    }
};

TEST_F(XlmView, CellEdgesOnTheScreenCountHeadersFrozenPanesAndScrolling) {
    const i32 row = RowPixels(0, kWork, 0);
    // C5 from the top left of the sheet area: headers, then columns A and
    // B (rows 1 to 4) before it.
    EXPECT_EQ(Steps({u"=GET.CELL(42,Sheet1!C5)", u"=GET.CELL(43,Sheet1!C5)", u"=GET.CELL(44,Sheet1!C5)",
                     u"=GET.CELL(45,Sheet1!C5)"}),
              Number(Points(30 + 2 * 64)) + u"|" + Number(Points(18 + 4 * row)) + u"|" + Number(Points(30 + 3 * 64)) +
                  u"|" + Number(Points(18 + 5 * row)));
    // Scrolled by one column and one row.
    Grid(kWork)->paneOrigins[0] = {1, 1};
    EXPECT_EQ(Steps({u"=GET.CELL(42,Sheet1!C5)", u"=GET.CELL(43,Sheet1!C5)"}),
              Number(Points(30 + 64)) + u"|" + Number(Points(18 + 3 * row)));
    // Frozen at C4 with the scrolling pane showing column E and row 6 first:
    // the frozen columns A:B (rows 1:3) come before the scrolled part.
    SetFrozenPanes(Grid(kWork), 1);
    Grid(kWork)->paneOrigins[0] = {0, 0};
    Grid(kWork)->paneOrigins[1] = {3, 2};
    Grid(kWork)->visibleArea.firstRow = 5;
    Grid(kWork)->visibleArea.firstColumn = 4;
    EXPECT_EQ(Steps({u"=GET.CELL(42,Sheet1!F7)", u"=GET.CELL(45,Sheet1!F7)"}),
              Number(Points(30 + 2 * 64 + 64)) + u"|" + Number(Points(18 + 3 * row + 2 * row)));
    // An object measures the same way: its left edge at column F.
    AddObject(2, {5 * 64, 0, 6 * 64, 40});
    Select(0);
    EXPECT_EQ(Steps({u"=GET.OBJECT(42,1)"}), Number(Points(30 + 2 * 64 + 64)));
}

TEST_F(XlmView, WindowSizeVisiblePanesAndTabShare) {
    // Columns of 64 pixels from x 30 to 1000: 15 whole, then 10 of 64.
    const double columns = 15 + (1000 - 30 - 15 * 64) / 64.0;
    EXPECT_EQ(Steps({u"=GET.WINDOW(5)", u"=GET.WINDOW(6)", u"=GET.WINDOW(28)", u"=ARRAYTOTEXT(GET.WINDOW(15),1)"}),
              Number(Points(1024)) + u"|" + Number(Points(616 - 40)) + u"|" + Number(400.0 / 1000) + u"|\"{" +
                  Number(columns) + u",#N/A,#N/A,#N/A}\"");
    // Frozen at C4: two frozen columns, then the rest from column E; rows
    // likewise, repeated across the panes.
    SetFrozenPanes(Grid(kWork), 1);
    Grid(kWork)->paneOrigins[0] = {0, 0};
    Grid(kWork)->paneOrigins[1] = {3, 2};
    Grid(kWork)->visibleArea.firstRow = 5;
    Grid(kWork)->visibleArea.firstColumn = 4;
    const i32 row = RowPixels(0, kWork, 0);
    const double rest = 13 + (1000 - 30 - 15 * 64) / 64.0;
    const i32 wholeRows = (600 - 58) / row;
    const double rows = wholeRows + double(600 - 58 - wholeRows * row) / row - 3;
    EXPECT_EQ(Steps({u"=ARRAYTOTEXT(GET.WINDOW(15),1)", u"=ARRAYTOTEXT(GET.WINDOW(16),1)"}),
              u"\"{2," + Number(rest) + u",2," + Number(rest) + u"}\"|\"{3,3," + Number(rows) + u"," + Number(rows) +
                  u"}\"");
}

TEST_F(XlmView, DocumentObjectsChartsPagesAndPrintRanges) {
    // Without objects, charts or print ranges.
    EXPECT_EQ(Steps({u"=GET.DOCUMENT(42)", u"=GET.DOCUMENT(72)", u"=GET.DOCUMENT(73)", u"=GET.DOCUMENT(81)",
                     u"=GET.DOCUMENT(82)", u"=GET.DOCUMENT(50)"}),
              u"#N/A|#N/A|#N/A|#N/A|#N/A|7");
    EXPECT_EQ(PageLog, "0,0;");
    AddObject(2);
    AddObject(3);
    const std::u16string first = GetDrawingObjectName(Obj(0));
    const std::u16string second = GetDrawingObjectName(Obj(1));
    ObjLog.chart = NewChart();
    ObjLog.chart->type = ChartPie;
    for (i32 i = 0; i < 3; ++i) ChartSeriesArrayAppend(&ObjLog.chart->series, NewChartSeries());
    StrBuf code = {};
    const std::u16string area = BuiltinNameToCode(u"Print_Area", &code);
    StrBufClear(&code, 1);
    const std::u16string titles = BuiltinNameToCode(u"Print_Titles", &code);
    StrBufClear(&code, 1);
    TokenArray t = {};
    CompileFormula({0, 0, kWork, 0, 0, 1}, u"=Sheet1!$B$2:$D$5", 'R', &t);
    DefineName(0, kWork, area.c_str(), &t, {.scope = kWork});
    ByteBufClear(&t.bytes, 1);
    CompileFormula({0, 0, kWork, 0, 0, 1}, u"=Sheet1!$A:$B,Sheet1!$1:$2", 'R', &t);
    DefineName(0, kWork, titles.c_str(), &t, {.scope = kWork});
    ByteBufClear(&t.bytes, 1);
    EXPECT_EQ(Steps({u"=ARRAYTOTEXT(GET.DOCUMENT(42),1)", u"=GET.DOCUMENT(72)", u"=GET.DOCUMENT(73)",
                     u"=GET.DOCUMENT(81)", u"=ARRAYTOTEXT(GET.DOCUMENT(82),1)"}),
              u"\"{\"" + first + u"\",\"" + second + u"\"}\"|5|3|\"$B$2:$D$5\"|\"{\"$1:$2\",\"$A:$B\"}\"");
    // A chart sheet: its chart's type and series, one page.
    ASSERT_TRUE(InsertSheet(0, 2, u"Chart1", SheetChart, 0, 0));
    Chart* chart = static_cast<Chart*>(SheetAt(0, 2)->content);
    ASSERT_NE(chart, nullptr);
    chart->type = ChartDoughnut;
    ChartSeriesArrayAppend(&chart->series, NewChartSeries());
    EXPECT_EQ(Steps({u"=GET.DOCUMENT(9,\"Chart1\")", u"=GET.DOCUMENT(11,\"Chart1\")", u"=GET.DOCUMENT(50,\"Chart1\")",
                     u"=GET.DOCUMENT(10,\"Chart1\")", u"=GET.DOCUMENT(42,\"Chart1\")"}),
              u"14|1|1|#N/A|#N/A");
}

TEST_F(XlmView, WorkspaceOptionsDevicesAndWindow) {
    AppUiState.statusBar.shown = 0;
    AppUiState.bandWords[0] = 1; // Standard
    AppUiState.bandWords[2] = 0; // the formula bar
    AppUiState.newSheetCount = 4;
    SetFullScreenOption(1);
    SetMoveAfterReturn(0);
    SetEditDirectlyInCell(1);
    PlatformSetWaveDeviceCounts(1, 0);
    SetWideString(&AppUiState.companyName, u"Moor Works");
    EXPECT_EQ(Steps({u"=GET.WORKSPACE(6)", u"=GET.WORKSPACE(7)", u"=GET.WORKSPACE(21)", u"=GET.WORKSPACE(66)",
                     u"=GET.WORKSPACE(50)", u"=GET.WORKSPACE(46)", u"=GET.WORKSPACE(54)", u"=GET.WORKSPACE(42)",
                     u"=GET.WORKSPACE(43)", u"=GET.WORKSPACE(27)", u"=GET.WORKSPACE(11)", u"=GET.WORKSPACE(12)",
                     u"=GET.WORKSPACE(13)", u"=GET.WORKSPACE(14)", u"=GET.WORKSPACE(17)>=GET.WORKSPACE(16)",
                     u"=GET.WORKSPACE(17)>0", u"=ISLOGICAL(GET.WORKSPACE(19))", u"=ISTEXT(GET.WORKSPACE(32))"}),
              u"FALSE|FALSE|TRUE|4|TRUE|FALSE|TRUE|TRUE|FALSE|\"Moor Works\"|1|0|" + Number(Points(1024)) + u"|" +
                  Number(Points(576)) + u"|TRUE|TRUE|TRUE|TRUE");
    FreeBlock(&AppUiState.companyName);
    PlatformSetWaveDeviceCounts(0, 0);
}

TEST_F(XlmView, InternationalSettingsFollowTheLocale) {
    const std::u16string english =
        u"\"{1,1,\".\",\",\",\",\",\"R\",\"C\",\"r\",\"c\",\"[\",\"]\",\"{\",\"}\",\",\",\";\",\"@\",\"/\",\":\",\"y\","
        u"\"m\",\"d\",\"h\",\"m\",\"s\",\"$\",\"General\",2,1,2,3,3,0,TRUE,FALSE,FALSE,FALSE,TRUE,TRUE,TRUE,TRUE,TRUE,"
        u"TRUE,TRUE,TRUE,TRUE}\"";
    const i32 country = LocaleCountryCode, measurement = MeasurementSystem;
    LocaleCountryCode = 1;
    MeasurementSystem = 1;
    EXPECT_EQ(Steps({u"=COLUMNS(GET.WORKSPACE(37))", u"=ARRAYTOTEXT(GET.WORKSPACE(37),1)"}), u"45|" + english);
    // A decimal comma: the list separator becomes ";" and the column
    // separator of arrays "\".
    DecimalSeparator = u',';
    ThousandsSeparator = u'.';
    ListSeparator = u';';
    DateOrder = 1;
    MeasurementSystem = 0;
    const std::u16string got = Steps({u"=INDEX(GET.WORKSPACE(37);1;3)&INDEX(GET.WORKSPACE(37);1;5)&"
                                      u"INDEX(GET.WORKSPACE(37);1;14)&INDEX(GET.WORKSPACE(37);1;32)&"
                                      u"INDEX(GET.WORKSPACE(37);1;35)&INDEX(GET.WORKSPACE(37);1;44)"});
    SetEnglishLocaleDefaults();
    LocaleCountryCode = country;
    MeasurementSystem = measurement;
    EXPECT_EQ(got, u"\",;\\1TRUEFALSE\"");
}

} // namespace
